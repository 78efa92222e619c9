// The main window enlarged: the scene scales uniformly and centred, clicks land on what lies
// under them, every picture comes from the rendering nearest above the scale, and the window
// never gets smaller than the scene's own size.
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QTest>
#include <QWindow>

#include <cmath>

#include "platform/scaled_scene.h"
#include "tests/support/main_window_fixture.h"
#include "ui/board_layout.h"

namespace duzuverezur {
namespace {

using testing::MainWindowTest;

QImage Rendering(const QString& name, int scale) {
    const QString path = scale == 1 ? QStringLiteral(":/pictures/%1.bmp").arg(name)
                                    : QStringLiteral(":/pictures/%1@%2x.bmp").arg(name).arg(scale);
    return QImage(path).convertToFormat(QImage::Format_RGB32);
}

// The mean distance of two images' colour channels, 0 to 255.
double MeanDifference(const QImage& a, const QImage& b) {
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * a.width() * a.height());
}

class ScaledBoardTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        seededRandom.Seed(20261217);
        random = &seededRandom;
        Open();
        choose("Neu1");
        sound.played.clear();
    }

    QWidget& client() const { return *mainWindow->centralWidget(); }

    // Resizes the window so that its client area is `size`, and lets it draw.
    void ResizeClient(QSize size) {
        mainWindow->resize(size + QSize(0, mainWindow->menuBar()->height()));
        ASSERT_TRUE(QTest::qWaitFor([&] { return client().size() == size; }, 3000))
            << "client " << client().width() << "x" << client().height();
        QTest::qWait(0);
    }

    // Where a design point of the 600 × 450 scene lies in a client area of this size.
    static QPointF Scaled(QPointF design, QSize client) {
        const qreal k = std::min(client.width() / 600.0, client.height() / 450.0);
        const QPointF origin((client.width() - 600 * k) / 2, (client.height() - 450 * k) / 2);
        return origin + design * k;
    }

    // A click where the player's pointer would be, through the window's own hit-testing.
    void ClickAt(QPointF inClient, Qt::MouseButton button) {
        const QPoint inWindow = client().mapTo(mainWindow.get(), inClient.toPoint());
        QTest::mouseClick(mainWindow->windowHandle(), button, Qt::NoModifier, inWindow);
    }

    QImage Shot() const { return client().grab().toImage().convertToFormat(QImage::Format_RGB32); }
};

TEST_F(ScaledBoardTest, EveryPartOfTheSceneLiesWhereTheScaleAndTheCentringPutItAndClicksLandThere) {
    const QSize clients[] = {{600, 450}, {900, 675}, {1200, 900}, {1000, 900}, {3840, 2160 - 30}};
    for (const QSize size : clients) {
        SCOPED_TRACE(QStringLiteral("client %1x%2").arg(size.width()).arg(size.height()).toStdString());
        ResizeClient(size);
        const auto expectAt = [&](const QString& name, const QRect& design) {
            const QRectF wanted(Scaled(design.topLeft(), size), Scaled(design.bottomRight() + QPoint(1, 1), size));
            const QRect got = mainWindow->findChild<QWidget*>(name)->geometry();
            EXPECT_LE((QPointF(got.topLeft()) - wanted.topLeft()).manhattanLength(), 1.0) << name.toStdString();
            EXPECT_LE(std::abs(got.width() - wanted.width()) + std::abs(got.height() - wanted.height()), 2.0)
                << name.toStdString();
        };
        expectAt(QStringLiteral("Image1"), {0, 0, 600, 450});
        expectAt(QStringLiteral("i212"), layout::SlotRect({2, 1, 2}));
        expectAt(QStringLiteral("i143"), layout::SlotRect({1, 4, 3}));
        expectAt(QStringLiteral("d22"), layout::SwivelRect({2, 2}));
        expectAt(QStringLiteral("pzuege"), {512, 16, 73, 25});

        // A left click on an inner slot costs a move; a right click turns a swivel for free.
        const int movesBefore = mainWindow->game().counters().MovesLeft;
        ClickAt(Scaled(QRectF(layout::SlotRect({2, 1, 2})).center(), size), Qt::LeftButton);
        EXPECT_EQ(panelText("pzuege"), QString::number(movesBefore - 1));
        const auto arm = shown(QStringLiteral("d22"));
        ClickAt(Scaled(QPointF(220, 225), size), Qt::RightButton);
        EXPECT_NE(shown(QStringLiteral("d22")), arm) << "the right click missed the swivel";
        EXPECT_EQ(panelText("pzuege"), QString::number(movesBefore - 1));
        // Over the background between the pictures, nothing.
        sound.played.clear();
        ClickAt(Scaled(QPointF(40, 110), size), Qt::LeftButton);
        EXPECT_TRUE(sound.played.empty());
    }
}

TEST_F(ScaledBoardTest, TheCountersTextGrowsWithTheSceneAndTheMenuBarKeepsItsSize) {
    const int menuHeight = mainWindow->menuBar()->height();
    const int captionHeight = mainWindow->findChild<QLabel*>(QStringLiteral("Label1"))->fontMetrics().height();
    const int digitHeight = mainWindow->findChild<Panel*>(QStringLiteral("pzuege"))->fontMetrics().height();
    ResizeClient({1200, 900});
    EXPECT_EQ(mainWindow->menuBar()->height(), menuHeight);
    EXPECT_NEAR(mainWindow->findChild<QLabel*>(QStringLiteral("Label1"))->fontMetrics().height(), 2 * captionHeight, 2);
    EXPECT_NEAR(mainWindow->findChild<Panel*>(QStringLiteral("pzuege"))->fontMetrics().height(), 2 * digitHeight, 2);
}

TEST_F(ScaledBoardTest, AtTwiceAndThreeTimesTheSizeTheSceneIsItsRenderingsPixelForPixel) {
    for (const int scale : {2, 3}) {
        SCOPED_TRACE(scale);
        ResizeClient(QSize(600, 450) * scale);
        const QImage shot = Shot();
        const QImage background = Rendering(QStringLiteral("background"), scale);
        // A stretch of the board's frame and plate, and of the wall, with no picture over it.
        for (const QRect design : {QRect(0, 0, 440, 20), QRect(440, 300, 160, 150)}) {
            const QRect r(design.topLeft() * scale, design.size() * scale);
            EXPECT_EQ(shot.copy(r), background.copy(r)) << design.x() << "," << design.y();
        }
        // A slot's pictogram over the plate, its black leaving the plate showing.
        const int symbol = mainWindow->game().board().Symbols[2][2][1];
        const QImage pictogram = Rendering(QStringLiteral("s%1").arg(symbol), scale);
        EXPECT_EQ(testing::MismatchesOverBackground(shot, picture(QStringLiteral("i221")).geometry().topLeft(),
                                                    pictogram, background),
                  0);
    }
}

TEST_F(ScaledBoardTest, BetweenWholeScalesTheSceneIsTheFinerRenderingScaledDownNotTheCoarserBlownUp) {
    ResizeClient({900, 675});  // one and a half times
    const QImage shot = Shot();
    const QRect wall(QPoint(440, 300) * 3 / 2, QSize(160, 150) * 3 / 2);
    const QImage fromFiner = Rendering(QStringLiteral("background"), 2)
                                 .scaled(900, 675, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                 .copy(wall);
    const QImage fromCoarser = Rendering(QStringLiteral("background"), 1)
                                   .scaled(900, 675, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                   .copy(wall);
    const double nearFiner = MeanDifference(shot.copy(wall), fromFiner);
    const double nearCoarser = MeanDifference(shot.copy(wall), fromCoarser);
    EXPECT_LT(nearFiner, 1.0);
    EXPECT_LT(nearFiner * 3, nearCoarser) << nearFiner << " against " << nearCoarser;
}

TEST_F(ScaledBoardTest, WhereTheShapesDifferAQuietBorderFramesTheCentredScene) {
    ResizeClient({1200, 700});  // wider than the scene at the height's scale
    const QImage shot = Shot();
    const int left = qRound(Scaled({0, 0}, {1200, 700}).x());
    ASSERT_GT(left, 10);
    for (const QPoint at : {QPoint(0, 0), QPoint(left - 2, 350), QPoint(1199, 699), QPoint(1200 - left + 1, 10)})
        EXPECT_EQ(shot.pixel(at), ScaledScene::BorderColour.rgb()) << at.x() << "," << at.y();
    EXPECT_NE(shot.pixel(left + 5, 350), ScaledScene::BorderColour.rgb()) << "the scene does not start there";
}

TEST_F(ScaledBoardTest, TheWindowGetsNoSmallerThanTheSceneAndComesBackToItExactly) {
    mainWindow->resize(300, 200);
    QTest::qWait(0);
    EXPECT_EQ(client().size(), QSize(600, 450));
    ResizeClient({1500, 1000});
    ResizeClient({600, 450});
    EXPECT_EQ(picture(QStringLiteral("Image1")).geometry(), QRect(0, 0, 600, 450));
    EXPECT_EQ(picture(QStringLiteral("i311")).geometry(), QRect(56, 224, 30, 30));
    ExpectPicturesMatchBoard();
}

TEST_F(ScaledBoardTest, F11MakesTheWindowFullScreenAndF11OrEscapeBringItBack) {
    for (const Qt::Key back : {Qt::Key_F11, Qt::Key_Escape}) {
        SCOPED_TRACE(back == Qt::Key_F11 ? "F11" : "Escape");
        press(Qt::Key_F11);
        ASSERT_TRUE(QTest::qWaitFor([&] { return mainWindow->isFullScreen(); }, 3000));
        press(back);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !mainWindow->isFullScreen(); }, 3000));
    }
    // Escape in a window of its own size does nothing of the sort.
    press(Qt::Key_Escape);
    QTest::qWait(0);
    EXPECT_EQ(mainWindow->windowState(), Qt::WindowNoState);
}

}  // namespace
}  // namespace duzuverezur
