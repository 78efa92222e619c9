// In-process timings of the main window, offscreen (on a 3840 × 2160 screen) unless
// QT_QPA_PLATFORM says otherwise: from a release on a board picture to the end of the repaint
// of the pictures that moved (with the pointer's mark over the picture, as a real pointer has
// it), the pointer moving onto a picture until its mark is painted, and a full repaint of the
// scene, each at the window's own size and full screen, and a sound request, also without a
// sound server.
//
//   ui_bench [samples]                      (default 2000 per figure)
//   QT_SCALE_FACTOR=3 ui_bench              (the same on a screen of three device pixels to one)
//   QT_QPA_PLATFORM=xcb DISPLAY=:5 ui_bench (on an X server; its screen should be 3840 × 2160)
//
// Prints median, 90th percentile and maximum of each figure in milliseconds, and where a
// figure has a target, the target and whether its 90th percentile meets it.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QScreen>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/random_source.h"
#include "engine/sound_cues.h"
#include "highscore/highscore_file.h"
#include "platform/picture.h"
#include "tests/support/modal.h"
#include "tests/support/offscreen_session.h"
#include "tests/support/temp_working_directory.h"
#include "tests/support/ui_fakes.h"
#include "ui/pulse_sound_output.h"
#include "ui/main_window.h"

namespace {

using namespace duzuverezur;
using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// A 144 Hz frame.
constexpr double FrameMilliseconds = 6.9;

void Report(const std::string& what, std::vector<double> samples, double target = 0) {
    if (samples.empty()) {
        std::printf("%-46s no samples\n", what.c_str());
        return;
    }
    std::sort(samples.begin(), samples.end());
    const auto at = [&](double q) { return samples[static_cast<std::size_t>(q * (samples.size() - 1))]; };
    std::printf("%-46s median %8.4f ms   p90 %8.4f ms   max %8.4f ms   (n=%zu)", what.c_str(), at(0.5), at(0.9),
                samples.back(), samples.size());
    if (target > 0) std::printf("   p90 target <= %.1f ms %s", target, at(0.9) <= target ? "met" : "MISSED");
    std::printf("\n");
}

// Notes which of the watched pictures have been painted.
class PaintWatch final : public QObject {
public:
    QSet<QObject*> pending;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) pending.remove(watched);
        return false;
    }
};

class Bench {
public:
    Bench(int samples) : samples_(samples) {
        highscores_ = std::make_unique<HighscoreFile>();
        mainWindow_ =
            std::make_unique<MainWindow>(MainWindowServices{random_, sound_, helpViewer_, *highscores_, dialogs_});
        {
            // The information dialog of the first activation is closed.
            testing::ModalAnswers answers({[](QWidget* box) { box->close(); }});
            mainWindow_->show();
            if (!QTest::qWaitForWindowExposed(mainWindow_.get()))
                std::fprintf(stderr, "the window was never exposed\n");
            QTest::qWait(200);
        }
        for (int r = 1; r <= 4; ++r)
            for (int c = 1; c <= 4; ++c)
                for (int s = 1; s <= 4; ++s) Watch(QStringLiteral("i%1").arg(MakeSlotCode(r, c, s)));
        for (int r = 1; r <= 3; ++r)
            for (int c = 1; c <= 3; ++c) Watch(QStringLiteral("d%1").arg(MakeSwivelCode(r, c)));
        Watch(QStringLiteral("Image1"));
        NewGame();
    }

    void Run() {
        std::vector<SlotCode> inner;
        std::vector<SlotCode> all;
        for (int r = 1; r <= 4; ++r)
            for (int c = 1; c <= 4; ++c)
                for (int s = 1; s <= 4; ++s) {
                    all.push_back(MakeSlotCode(r, c, s));
                    if (ValidField(MakeSlotCode(r, c, s)) != -1) inner.push_back(MakeSlotCode(r, c, s));
                }
        std::vector<SwivelCode> swivels;
        for (int r = 1; r <= 3; ++r)
            for (int c = 1; c <= 3; ++c) swivels.push_back(MakeSwivelCode(r, c));

        std::printf("device pixel ratio %g, screen %dx%d\n", mainWindow_->devicePixelRatioF(),
                    mainWindow_->screen()->size().width(), mainWindow_->screen()->size().height());
        const struct {
            const char* name;
            bool fullScreen;
            double clickTarget;
        } sizes[] = {{"own size", false, 1.0}, {"full screen", true, 2.0}};
        for (const auto& size : sizes) {
            if (size.fullScreen) {
                mainWindow_->showFullScreen();
                if (!QTest::qWaitFor([&] { return mainWindow_->centralWidget()->height() > 450; }, 5000))
                    std::fprintf(stderr, "the window did not go full screen\n");
                QTest::qWait(200);
            }
            const QWidget* client = mainWindow_->centralWidget();
            const std::string at = std::string(" (") + size.name + ", " + std::to_string(client->width()) + "x" +
                                   std::to_string(client->height()) + ")";
            Report("slot exchange: release->repainted" + at, Clicks("i", inner, Qt::LeftButton), size.clickTarget);
            Report("rotation: release->repainted" + at, Clicks("i", all, Qt::RightButton), size.clickTarget);
            Report("swivel exchange: release->repainted" + at, Clicks("d", swivels, Qt::LeftButton), size.clickTarget);
            Report("swivel turn: release->repainted" + at, Clicks("d", swivels, Qt::RightButton), size.clickTarget);
            Report("pointer onto a picture: move->marked" + at, PointerMoves(inner, swivels));
            FullRepaints(at);
        }
        Sounds();
    }

private:
    void Watch(const QString& name) {
        auto* picture = mainWindow_->findChild<Picture*>(name);
        if (!picture) {
            std::fprintf(stderr, "no picture %s\n", qPrintable(name));
            std::exit(1);
        }
        picture->installEventFilter(&watch_);
        pictures_[name] = picture;
    }

    void NewGame() {
        // A running game is abandoned only after a Yes to the question.
        testing::ModalAnswers answers({[](QWidget* box) { testing::ClickButton(box, QStringLiteral("&Ja")); }});
        mainWindow_->findChild<QAction*>(QStringLiteral("Neu1"))->trigger();
        QCoreApplication::processEvents();
        sound_.played.clear();
    }

    // The pictures whose symbol or arm differs between two boards.
    QSet<QObject*> Moved(const Board& before, const Board& after) {
        QSet<QObject*> moved;
        for (int r = 1; r <= 4; ++r)
            for (int c = 1; c <= 4; ++c)
                for (int s = 1; s <= 4; ++s)
                    if (before.Symbols[r][c][s] != after.Symbols[r][c][s])
                        moved.insert(pictures_[QStringLiteral("i%1").arg(MakeSlotCode(r, c, s))]);
        for (int r = 1; r <= 3; ++r)
            for (int c = 1; c <= 3; ++c)
                if (before.Diagonals[r][c] != after.Diagonals[r][c])
                    moved.insert(pictures_[QStringLiteral("d%1").arg(MakeSwivelCode(r, c))]);
        return moved;
    }

    // Spins the event loop until every picture in `pending` has been painted.
    bool WaitForPaints(Clock::time_point deadline) {
        while (!watch_.pending.isEmpty()) {
            QCoreApplication::processEvents();
            if (Clock::now() > deadline) return false;
        }
        return true;
    }

    std::vector<double> Clicks(const char* prefix, const std::vector<SlotCode>& codes, Qt::MouseButton button) {
        std::vector<double> times;
        std::mt19937 pick(42);
        int unpainted = 0;
        for (int i = 0; i < samples_; ++i) {
            if (mainWindow_->game().counters().MovesLeft <= 2) NewGame();
            Picture* target =
                pictures_[QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(codes[pick() % codes.size()])];
            PointAt(*target);
            QCoreApplication::processEvents();
            const Board before = mainWindow_->game().board();
            QTest::mousePress(target, button, Qt::NoModifier, QPoint(15, 15));
            const auto start = Clock::now();
            QTest::mouseRelease(target, button, Qt::NoModifier, QPoint(15, 15));
            watch_.pending = Moved(before, mainWindow_->game().board());
            if (watch_.pending.isEmpty()) continue;  // two equal symbols traded: nothing to repaint
            if (!WaitForPaints(start + std::chrono::seconds(1))) {
                ++unpainted;
                continue;
            }
            times.push_back(Milliseconds(Clock::now() - start));
            if (sound_.played.size() > 1000) sound_.played.clear();
        }
        if (unpainted) std::printf("  (%d releases never repainted their pictures)\n", unpainted);
        return times;
    }

    void PointAt(const QWidget& picture) {
        QTest::mouseMove(mainWindow_->windowHandle(), picture.mapTo(mainWindow_.get(), picture.rect().center()));
    }

    // The pointer moving from one board picture onto another, to the end of the marks' repaint.
    std::vector<double> PointerMoves(const std::vector<SlotCode>& slotCodes, const std::vector<SwivelCode>& swivels) {
        auto* marks = mainWindow_->findChild<QWidget*>(QStringLiteral("boardMarks"));
        marks->installEventFilter(&watch_);
        std::vector<Picture*> targets;
        for (SlotCode code : slotCodes) targets.push_back(pictures_[QStringLiteral("i%1").arg(code)]);
        for (SwivelCode code : swivels) targets.push_back(pictures_[QStringLiteral("d%1").arg(code)]);
        std::mt19937 pick(7);
        std::vector<double> times;
        int unpainted = 0;
        Picture* last = nullptr;
        for (int i = 0; i < samples_; ++i) {
            Picture* target = targets[pick() % targets.size()];
            if (target == last) continue;
            last = target;
            QCoreApplication::processEvents();
            watch_.pending = {marks};
            const auto start = Clock::now();
            PointAt(*target);
            if (!WaitForPaints(start + std::chrono::seconds(1))) {
                ++unpainted;
                continue;
            }
            times.push_back(Milliseconds(Clock::now() - start));
        }
        marks->removeEventFilter(&watch_);
        if (unpainted) std::printf("  (%d moves never repainted the marks)\n", unpainted);
        return times;
    }

    // The whole scene painted again, from the request to the last picture painted: the
    // background, and with it every picture over it and the counters.
    void FullRepaints(const std::string& at) {
        Picture* background = pictures_[QStringLiteral("Image1")];
        background->update();  // the pictures for this size are made on the first paint
        QCoreApplication::processEvents();
        std::vector<double> times;
        int unpainted = 0;
        for (int i = 0; i < samples_; ++i) {
            QCoreApplication::processEvents();
            watch_.pending.clear();
            for (Picture* p : pictures_) watch_.pending.insert(p);
            const auto start = Clock::now();
            background->update();
            if (!WaitForPaints(start + std::chrono::seconds(1))) {
                ++unpainted;
                continue;
            }
            times.push_back(Milliseconds(Clock::now() - start));
        }
        if (unpainted) std::printf("  (%d repaints left pictures unpainted)\n", unpainted);
        Report("scene: full repaint" + at, times, FrameMilliseconds);
    }

    void Sounds() {
        PulseSoundOutput real;
        const auto first = Clock::now();
        real.PlaySound(CueChange);  // the first request finds the sounds and connects to the server
        std::printf("%-34s %8.4f ms (includes connecting)\n", "sound: first request",
                    Milliseconds(Clock::now() - first));
        QTest::qWait(1000);  // the connection is made in the background
        std::vector<double> times;
        const std::string_view names[] = {CueChange, CueKlick, CueTurn, CueFehler};
        for (int i = 0; i < samples_; ++i) {
            const auto start = Clock::now();
            real.PlaySound(names[i % 4]);
            times.push_back(Milliseconds(Clock::now() - start));
            QCoreApplication::processEvents();
        }
        Report("sound: request returns", times);
        SoundsWithoutAServer();
    }

    // Once prepared, as a new game does, without any server to play to: the first request and
    // every one after, some of which look for the server again.
    void SoundsWithoutAServer() {
        const QByteArray server = qgetenv("PULSE_SERVER");
        const QTemporaryDir nowhere;
        qputenv("PULSE_SERVER", QStringLiteral("unix:%1/native").arg(nowhere.path()).toLocal8Bit());
        {
            PulseSoundOutput silent;
            silent.Prepare();
            const auto first = Clock::now();
            silent.PlaySound("Change");
            std::printf("%-34s %8.4f ms\n", "sound, no server: first request", Milliseconds(Clock::now() - first));
            std::vector<double> times;
            const char* names[] = {"Change", "klick", "Turn", "Fehler"};
            for (int i = 0; i < samples_; ++i) {
                const auto start = Clock::now();
                silent.PlaySound(names[i % 4]);
                times.push_back(Milliseconds(Clock::now() - start));
                QTest::qWait(1);
            }
            Report("sound, no server: request returns", times);
        }
        if (server.isNull()) {
            qunsetenv("PULSE_SERVER");
        } else {
            qputenv("PULSE_SERVER", server);
        }
    }

    int samples_;
    SeededRandom random_;
    testing::RecordingSound sound_;
    testing::RecordingHelpViewer helpViewer_;
    testing::NamingDialogs dialogs_;
    std::unique_ptr<HighscoreFile> highscores_;
    std::unique_ptr<MainWindow> mainWindow_;
    PaintWatch watch_;
    QHash<QString, Picture*> pictures_;
};

}  // namespace

int main(int argc, char** argv) {
    // The offscreen platform's complaints about window hints say nothing about the game.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type != QtDebugMsg && !message.contains(QLatin1String("This plugin does not support")))
            std::fprintf(stderr, "%s\n", qPrintable(message));
    });
    // Offscreen, the screen is as large as a large monitor, for the full-screen figures.
    const QTemporaryDir screens;
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        const QString config = screens.filePath(QStringLiteral("screens.json"));
        QFile file(config);
        if (file.open(QIODevice::WriteOnly)) file.write(R"({ "screens": [ { "width": 3840, "height": 2160 } ] })");
        qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toLocal8Bit());
    }
    const testing::OffscreenSession session;
    QApplication app(argc, argv);
    const testing::TempWorkingDirectory workingDirectory;  // the window makes its highscore file here
    const int samples = argc > 1 ? std::atoi(argv[1]) : 2000;
    std::printf(
        "QPA platform: %s, sound server: %s\n", qPrintable(QGuiApplication::platformName()),
        qEnvironmentVariableIsSet("PULSE_SERVER") ? qPrintable(qEnvironmentVariable("PULSE_SERVER")) : "default");
    Bench bench(samples);
    bench.Run();
    return 0;
}
