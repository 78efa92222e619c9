// The main window's fixed layout: background, board pictures, counters, hidden pictures.
#include <QLabel>
#include <QLayout>

#include "platform/colours.h"
#include "platform/fonts.h"
#include "platform/panel.h"
#include "ui/board_layout.h"
#include "ui/main_window.h"

namespace duzuverezur {

namespace {

ScaledBitmap Bitmap(const QString& name) { return ScaledBitmap::Load(QStringLiteral(":/pictures/%1.bmp").arg(name)); }

// A picture that only holds a bitmap for others to copy; it is never shown.
Picture* HiddenPicture(QWidget* parent, const QString& name, QSize size) {
    auto* picture = new Picture(parent, name);
    picture->resize(size);
    picture->setTransparent(true);
    picture->hide();
    return picture;
}

}  // namespace

void MainWindow::CreateLayout() {
    setWindowTitle(QStringLiteral("Duzuverezur V1.0"));
    // The frame has a system menu and a minimise box; the content has one size, so no maximise.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFont(MsSansSerif(11));

    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("client"));
    client_->setFixedSize(layout::ClientWidth, layout::ClientHeight);
    setCentralWidget(client_);
    // The content is drawn for exactly 600 × 450 pixels; the frame follows it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    background_ = new Picture(client_, QStringLiteral("Image1"));
    background_->setGeometry(0, 0, layout::ClientWidth, layout::ClientHeight);
    background_->loadBitmap(Bitmap(QStringLiteral("background")));
    background_->setAttribute(Qt::WA_TransparentForMouseEvents);

    CreateBoardPictures();
    CreateCounters();
    CreateMenu();
}

void MainWindow::CreateBoardPictures() {
    for (int i = 0; i < SymbolCount; ++i) {
        const QString name = QStringLiteral("s%1").arg(i + 1);
        symbolPictures_[static_cast<std::size_t>(i)] = HiddenPicture(this, name, {30, 30});
        symbolPictures_[static_cast<std::size_t>(i)]->loadBitmap(Bitmap(name));
    }
    risingDiagonal_ = HiddenPicture(this, QStringLiteral("dir1"), {50, 50});
    risingDiagonal_->loadBitmap(Bitmap(QStringLiteral("dir1")));
    fallingDiagonal_ = HiddenPicture(this, QStringLiteral("dir2"), {50, 50});
    fallingDiagonal_->loadBitmap(Bitmap(QStringLiteral("dir2")));
    tradeBuffer_ = HiddenPicture(this, QStringLiteral("ibuf"), {30, 30});

    for (int r = 1; r <= BoardSize; ++r) {
        for (int c = 1; c <= BoardSize; ++c) {
            for (int s = 1; s <= 4; ++s) {
                const SlotCode code = MakeSlotCode(r, c, s);
                auto* picture = new Picture(client_, QStringLiteral("i%1").arg(code), code);
                picture->setGeometry(layout::SlotRect({r, c, s}));
                picture->setTransparent(true);
                connect(picture, &Picture::mouseUp, this, &MainWindow::SlotPictureReleased);
            }
        }
    }
    // Swivels are created after the slots so that they lie on top where they meet.
    for (int r = 1; r <= SwivelRows; ++r) {
        for (int c = 1; c <= SwivelRows; ++c) {
            const SwivelCode code = MakeSwivelCode(r, c);
            auto* picture = new Picture(client_, QStringLiteral("d%1").arg(code), code);
            picture->setGeometry(layout::SwivelRect({r, c}));
            picture->setTransparent(true);
            connect(picture, &Picture::mouseUp, this, &MainWindow::SwivelPictureReleased);
        }
    }
}

void MainWindow::CreateCounters() {
    struct Counter {
        const char* labelName;
        const char* caption;
        int labelWidth;
        const char* panelName;
        Panel** panel;
        int top;
    };
    const Counter counters[] = {
        {"Label1", "Züge:", 34, "pzuege", &movesCounter_, 2},
        {"Label2", "Punkte:", 45, "ppunkte", &scoreCounter_, 42},
        {"Label3", "Leben:", 40, "pleben", &livesCounter_, 82},
    };
    for (const Counter& counter : counters) {
        auto* label = new QLabel(QString::fromUtf8(counter.caption), client_);
        label->setObjectName(QString::fromLatin1(counter.labelName));
        label->setFont(MsSansSerif(11, true));
        // White on the picture: labels draw no background of their own.
        SetColour(*label, QPalette::WindowText, Qt::white);
        // The caption may grow past its box to the right, over the calm wall, but never wraps.
        label->setGeometry(512, counter.top, counter.labelWidth, 13);
        label->adjustSize();
        label->move(512, counter.top);

        auto* panel = new Panel(client_, QString::fromLatin1(counter.panelName));
        panel->setGeometry(512, counter.top + 14, 73, 25);
        panel->setFont(Arial(16, true));
        panel->setFaceColour(Qt::black);
        panel->setTextColour(Qt::red);
        panel->setText(QStringLiteral("0"));
        *counter.panel = panel;
    }
}

}  // namespace duzuverezur
