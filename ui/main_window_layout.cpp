// The main window's layout: background, board pictures and counters, laid out for one size
// and scaled with the window; the hidden pictures.
#include <QAction>
#include <QLabel>

#include "platform/colours.h"
#include "platform/desktop_window.h"
#include "platform/fonts.h"
#include "platform/panel.h"
#include "ui/board_marks.h"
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
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    setFont(MsSansSerif(11));

    // The content is drawn for 600 × 450 pixels and scales with a larger window.
    client_ = new ScaledScene(this, {layout::ClientWidth, layout::ClientHeight});
    client_->setObjectName(QStringLiteral("client"));
    setCentralWidget(client_);

    background_ = new Picture(client_, QStringLiteral("Image1"));
    client_->place(*background_, {0, 0, layout::ClientWidth, layout::ClientHeight});
    background_->loadBitmap(Bitmap(QStringLiteral("background")));
    background_->setAttribute(Qt::WA_TransparentForMouseEvents);

    CreateBoardPictures();
    CreateCounters();
    CreateMenu();
    CreateFullScreenKeys();
}

void MainWindow::CreateFullScreenKeys() {
    // F11 on every desktop (most give the standard key no binding), and the desktop's own keys.
    QList<QKeySequence> keys{QKeySequence(Qt::Key_F11)};
    for (const QKeySequence& key : QKeySequence::keyBindings(QKeySequence::FullScreen)) {
        if (!keys.contains(key)) {
            keys.append(key);
        }
    }
    auto* fullScreen = new QAction(this);
    fullScreen->setObjectName(QStringLiteral("fullScreen"));
    fullScreen->setShortcuts(keys);
    connect(fullScreen, &QAction::triggered, this, [this] { SetFullScreen(*this, !isFullScreen()); });
    addAction(fullScreen);
    // Escape leaves full screen, wherever the keyboard is in the window; it is on only then.
    leaveFullScreen_ = new QAction(this);
    leaveFullScreen_->setObjectName(QStringLiteral("leaveFullScreen"));
    leaveFullScreen_->setShortcut(QKeySequence(Qt::Key_Escape));
    leaveFullScreen_->setEnabled(false);
    connect(leaveFullScreen_, &QAction::triggered, this, [this] { SetFullScreen(*this, false); });
    addAction(leaveFullScreen_);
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
                auto* picture = new Picture(client_, layout::SlotObjectName(code), code);
                client_->place(*picture, layout::SlotRect({r, c, s}));
                picture->setTransparent(true);
                picture->setMouseTracking(true);
                picture->installEventFilter(this);
                connect(picture, &Picture::mouseUp, this, &MainWindow::SlotPictureReleased);
            }
        }
    }
    // Swivels are created after the slots so that they lie on top where they meet.
    for (int r = 1; r <= SwivelRows; ++r) {
        for (int c = 1; c <= SwivelRows; ++c) {
            const SwivelCode code = MakeSwivelCode(r, c);
            auto* picture = new Picture(client_, layout::SwivelObjectName(code), code);
            client_->place(*picture, layout::SwivelRect({r, c}));
            picture->setTransparent(true);
            picture->setMouseTracking(true);
            picture->installEventFilter(this);
            connect(picture, &Picture::mouseUp, this, &MainWindow::SwivelPictureReleased);
        }
    }
    // The marks lie over all the board's pictures; the scene reports the pointer between them.
    marks_ = new BoardMarks(client_);
    client_->place(*marks_, BoardMarks::DesignRect());
    client_->setMouseTracking(true);
    client_->installEventFilter(this);
}

void MainWindow::CreateCounters() {
    struct Counter {
        const char* labelName;
        const char* caption;
        const char* panelName;
        Panel** panel;
        int top;
    };
    const Counter counters[] = {
        {"Label1", "Züge:", "pzuege", &movesCounter_, 2},
        {"Label2", "Punkte:", "ppunkte", &scoreCounter_, 42},
        {"Label3", "Leben:", "pleben", &livesCounter_, 82},
    };
    for (const Counter& counter : counters) {
        auto* label = new QLabel(QString::fromUtf8(counter.caption), client_);
        label->setObjectName(QString::fromLatin1(counter.labelName));
        label->setFont(MsSansSerif(11, true));
        // White on the picture: labels draw no background of their own.
        SetColour(*label, QPalette::WindowText, Qt::white);
        // The caption may run past its width to the right, over the calm wall, but never wraps.
        client_->place(*label, {512, counter.top, layout::ClientWidth - 512, 14});

        auto* panel = new Panel(client_, QString::fromLatin1(counter.panelName));
        panel->setFont(Arial(16, true));
        client_->place(*panel, {512, counter.top + 14, 73, 25});
        panel->setFaceColour(Qt::black);
        panel->setTextColour(Qt::red);
        panel->setText(QStringLiteral("0"));
        label->setBuddy(panel);  // the caption names the counter for screen readers
        *counter.panel = panel;
    }
}

}  // namespace duzuverezur
