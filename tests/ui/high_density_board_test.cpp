// The board on a screen of device pixel ratio 2 (this binary runs with QT_SCALE_FACTOR=2): every
// picture is drawn from its rendering at twice the size, not pixel-doubled, with its black still
// showing the finer background, and the pictures still lie under the clicks that move them.
#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QTest>
#include <QWindow>

#include "highscore/highscore_dialog.h"
#include "tests/support/main_window_fixture.h"
#include "ui/info_dialog.h"

namespace duzuverezur {
namespace {

using testing::MainWindowTest;

constexpr int Ratio = 2;

QImage Rendering(const QString& name) {
    return QImage(QStringLiteral(":/pictures/%1@2x.bmp").arg(name)).convertToFormat(QImage::Format_RGB32);
}

class HighDensityBoardTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        ASSERT_EQ(qApp->devicePixelRatio(), Ratio) << "run this test with QT_SCALE_FACTOR=2";
        background = Rendering(QStringLiteral("background"));
        ASSERT_EQ(background.size(), QSize(600, 450) * Ratio);
        seededRandom.Seed(20261216);
        random = &seededRandom;
        Open();
        choose("Neu1");
    }

    // The client area as the screen gets it, in device pixels.
    QImage Shot() const { return mainWindow->centralWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    // Device pixels of the picture `name` that differ from `rendering` drawn over the background
    // without its lower-left colour.
    int Mismatches(const QImage& shot, const QString& name, const QImage& rendering) const {
        return testing::MismatchesOverBackground(shot, picture(name).geometry().topLeft() * Ratio, rendering,
                                                 background);
    }

    // Every slot shows the finer rendering of its symbol's pictogram, every swivel its arm's.
    void ExpectFinerPicturesMatchBoard() const {
        const QImage shot = Shot();
        ASSERT_EQ(shot.size(), QSize(600, 450) * Ratio);
        const Board& board = mainWindow->game().board();
        for (int r = 1; r <= 4; ++r)
            for (int c = 1; c <= 4; ++c)
                for (int s = 1; s <= 4; ++s) {
                    const QImage pictogram = Rendering(QStringLiteral("s%1").arg(board.Symbols[r][c][s]));
                    const SlotCode code = MakeSlotCode(r, c, s);
                    EXPECT_EQ(Mismatches(shot, QStringLiteral("i%1").arg(code), pictogram), 0) << code;
                }
        for (int r = 1; r <= 3; ++r)
            for (int c = 1; c <= 3; ++c) {
                const QImage arm = Rendering(board.Diagonals[r][c] == DiagonalRising ? QStringLiteral("dir1")
                                                                                     : QStringLiteral("dir2"));
                const SwivelCode code = MakeSwivelCode(r, c);
                EXPECT_EQ(Mismatches(shot, QStringLiteral("d%1").arg(code), arm), 0) << code;
            }
    }

    // A click at the middle of a picture, placed by the window as a player's pointer is.
    void ClickOnScreen(const QString& name, Qt::MouseButton button) {
        const QPoint inWindow = mainWindow->centralWidget()->mapTo(mainWindow.get(), picture(name).geometry().center());
        QTest::mouseClick(mainWindow->windowHandle(), button, Qt::NoModifier, inWindow);
        // Away from the board, so that no target mark lies over the pictures the test reads.
        QTest::mouseMove(mainWindow->windowHandle(),
                         mainWindow->centralWidget()->mapTo(mainWindow.get(), QPoint(590, 440)));
    }

    QImage background;
};

TEST_F(HighDensityBoardTest, TheBoardIsDrawnFromTheFinerRenderingsNotPixelDoubled) {
    const QImage shot = Shot();
    // Pixel-doubled, every aligned 2 × 2 block of the board (lattice, plate, pictograms) would
    // be one colour.
    int blocks = 0, uniform = 0;
    for (int y = 0; y < 440 * Ratio; y += 2)
        for (int x = 0; x < 440 * Ratio; x += 2, ++blocks) {
            const QRgb p = shot.pixel(x, y);
            uniform += shot.pixel(x + 1, y) == p && shot.pixel(x, y + 1) == p && shot.pixel(x + 1, y + 1) == p;
        }
    EXPECT_LT(uniform, blocks / 2) << uniform << " of " << blocks << " blocks are one colour";
    ExpectFinerPicturesMatchBoard();
}

TEST_F(HighDensityBoardTest, MovesTradeTheFinerPicturesUnderTheClicksThatMadeThem) {
    struct Click {
        const char* picture;
        Qt::MouseButton button;
        int movesLeft;
    };
    const Click clicks[] = {
        {"i212", Qt::LeftButton, 69},   // two facing slots
        {"i333", Qt::RightButton, 69},  // a cell turns
        {"d22", Qt::RightButton, 69},   // a swivel turns
        {"d22", Qt::LeftButton, 68},    // two cells trade
        {"i143", Qt::RightButton, 68},  // the one taller slot
    };
    for (const Click& click : clicks) {
        SCOPED_TRACE(std::string(click.picture) + (click.button == Qt::LeftButton ? " left" : " right"));
        ClickOnScreen(QString::fromLatin1(click.picture), click.button);
        EXPECT_EQ(panelText("pzuege"), QString::number(click.movesLeft));
        EXPECT_FALSE(sound.played.empty()) << "the click missed the board";
        sound.played.clear();
        ExpectFinerPicturesMatchBoard();
    }
}

// The dialogs' pictures and the window icon come in the finer rendering too.
TEST_F(HighDensityBoardTest, DialogPicturesAndTheIconAreTheFinerRenderings) {
    InfoDialog info;
    HighscoreDialog table(*highscores);
    const struct {
        const QWidget* dialog;
        QString rendering;
    } dialogs[] = {{&info, QStringLiteral("title")}, {&table, QStringLiteral("highscore")}};
    for (const auto& [dialog, rendering] : dialogs) {
        const Picture* image = dialog->findChild<Picture*>(QStringLiteral("Image1"));
        ASSERT_NE(image, nullptr) << rendering.toStdString();
        EXPECT_EQ(image->drawn().convertToFormat(QImage::Format_RGB32), Rendering(rendering))
            << rendering.toStdString();
    }
    // The program sets its icon from the 32 × 32 picture; the icon finds the finer one beside it.
    const QIcon icon(QStringLiteral(":/pictures/mainicon.png"));
    EXPECT_EQ(icon.pixmap(QSize(32, 32)).size(), QSize(32, 32) * Ratio);
}

}  // namespace
}  // namespace duzuverezur
