#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "ui/pulse_sound_output.h"
#include "ui/sound_effects.h"
#include "ui/wave_pcm.h"

namespace duzuverezur {
namespace {

using namespace std::chrono_literals;

// A minimal file: RIFF header, an 18-byte fmt chunk, a fact chunk, then the data chunk.
QByteArray WaveFile(std::uint16_t bitsPerSample, std::uint32_t rate, const QByteArray& data) {
    auto le16 = [](QByteArray& out, std::uint16_t v) { out.append(char(v & 0xFF)).append(char(v >> 8)); };
    auto le32 = [&](QByteArray& out, std::uint32_t v) {
        le16(out, std::uint16_t(v & 0xFFFF));
        le16(out, std::uint16_t(v >> 16));
    };
    QByteArray body("WAVE");
    body.append("fmt ");
    le32(body, 18);
    le16(body, 1);
    le16(body, 1);
    le32(body, rate);
    le32(body, rate);
    le16(body, 1);
    le16(body, bitsPerSample);
    le16(body, 0);
    body.append("fact");
    le32(body, 4);
    le32(body, std::uint32_t(data.size()));
    body.append("data");
    le32(body, std::uint32_t(data.size()));
    body.append(data);
    if (data.size() % 2) body.append('\0');
    QByteArray file("RIFF");
    le32(file, std::uint32_t(body.size()));
    return file + body;
}

TEST(WaveDecoding, FindsTheSamplesBehindTheFormatAndFactChunks) {
    const QByteArray file = WaveFile(8, 22050, QByteArray("\x80\xFF\x00", 3));
    const auto samples = Wave8BitMonoSamples(file);
    ASSERT_TRUE(samples);
    EXPECT_EQ(samples->toByteArray(), QByteArray("\x80\xFF\x00", 3));
}

TEST(WaveDecoding, RefusesWhatIsNotEightBitMonoAtTheGamesRate) {
    EXPECT_FALSE(Wave8BitMonoSamples(WaveFile(16, 22050, QByteArray(4, '\0'))));
    EXPECT_FALSE(Wave8BitMonoSamples(WaveFile(8, 44100, QByteArray(4, '\0'))));
    EXPECT_FALSE(Wave8BitMonoSamples(QByteArray("RIFF")));
    QByteArray cut = WaveFile(8, 22050, QByteArray(100, '\x80'));
    cut.chop(10);
    EXPECT_FALSE(Wave8BitMonoSamples(cut)) << "a data chunk longer than the file";
}

TEST(SoundEffects, HoldEveryShippedSoundWholeByItsRequestedName) {
    const std::pair<const char*, int> sounds[] = {{"Change", 17690}, {"Fehler", 22040}, {"klick", 5573},
                                                  {"Turn", 26781},   {"Sieg", 106311},  {"Verloren", 21922},
                                                  {"Loose", 96670}};
    const SoundEffects effects;
    for (const auto& [name, samples] : sounds) {
        EXPECT_EQ(effects.Samples(name).size(), samples) << name;
    }
    EXPECT_TRUE(effects.Samples("Applaus").isEmpty());
}

constexpr int Rate = WaveSampleRate;
constexpr qsizetype Samples(std::chrono::milliseconds time) { return time.count() * Rate / 1000; }

// A sound that starts after silence may lose its first few milliseconds in the recording (the
// null sink has sent its monitor that stretch as silence already), so sounds are found and
// compared from 20 ms in.
constexpr qsizetype Skip = Samples(std::chrono::milliseconds(20));

// Where a sound starts in a recording, or -1.
qsizetype FindSound(const QByteArray& recording, QByteArrayView sound, qsizetype from = 0) {
    const qsizetype at = recording.indexOf(sound.sliced(Skip, 400), from + Skip);
    return at < 0 ? -1 : at - Skip;
}

// How many samples of the sound the recording holds unbroken from where it starts.
qsizetype HeardFor(const QByteArray& recording, qsizetype start, QByteArrayView sound) {
    qsizetype i = Skip;
    while (i < sound.size() && start + i < recording.size() && recording[start + i] == sound[i]) ++i;
    return i;
}

// A sound server of its own, with a null sink in the sounds' own format: what is played there
// can be recorded from its monitor sample for sample. While nothing plays, a null sink renders
// ahead in large blocks, which its monitor has taken already when a sound comes; a muted stream
// of silence keeps it running in small ones, as a sound card's output runs.
class SoundServer {
public:
    explicit SoundServer(const QString& dir) : dir_(dir) {}
    ~SoundServer() { Kill(); }
    SoundServer(const SoundServer&) = delete;
    SoundServer& operator=(const SoundServer&) = delete;

    QString Address() const { return QStringLiteral("unix:%1/native").arg(dir_); }

    bool Start() {
        process_ = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), dir_);
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir_);
        process_->setProcessEnvironment(environment);
        process_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_->start(
            QStringLiteral("pulseaudio"),
            {QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"), QStringLiteral("-n"),
             QStringLiteral("--use-pid-file=no"), QStringLiteral("--log-level=error"),
             QStringLiteral("--load=module-null-sink sink_name=null rate=22050 channels=1 format=u8"),
             QStringLiteral("--load=module-native-protocol-unix auth-anonymous=1 socket=%1/native").arg(dir_)});
        if (!process_->waitForStarted(5000)) return false;
        bool up = false;
        for (int i = 0; i < 100 && !up; ++i) {
            up = Pactl({QStringLiteral("info")}).has_value();
            if (!up) QTest::qWait(50);
        }
        if (!up) return false;
        running_ = std::make_unique<QProcess>();
        running_->start(
            QStringLiteral("pacat"),
            {QStringLiteral("--server=") + Address(), QStringLiteral("--playback"), QStringLiteral("--raw"),
             QStringLiteral("--format=u8"), QStringLiteral("--rate=22050"), QStringLiteral("--channels=1"),
             QStringLiteral("--latency-msec=20"), QStringLiteral("--volume=0"), QStringLiteral("/dev/zero")});
        return running_->waitForStarted(5000);
    }

    // Ends the muted stream: the null sink then runs only as the game's stream has it run.
    void StopKeepingRunning() {
        running_->kill();
        running_->waitForFinished(5000);
    }

    // As a crash would: no goodbye to the clients.
    void Kill() {
        if (running_) {
            running_->kill();
            running_->waitForFinished(5000);
            running_.reset();
        }
        if (process_) {
            process_->kill();
            process_->waitForFinished(5000);
            process_.reset();
        }
        QFile::remove(dir_ + QStringLiteral("/native"));
    }

    // What pactl prints for these arguments, or nothing when it fails.
    std::optional<QString> Pactl(const QStringList& arguments) const {
        QProcess pactl;
        pactl.start(QStringLiteral("pactl"), QStringList{QStringLiteral("--server=") + Address()} + arguments);
        if (!pactl.waitForFinished(5000) || pactl.exitCode() != 0) return std::nullopt;
        return QString::fromLocal8Bit(pactl.readAllStandardOutput());
    }

    // How far ahead of what is heard the null sink renders, as the streams have asked for: the
    // less, the more often the server wakes to render.
    std::optional<std::chrono::microseconds> OutputLatency() const {
        const auto sinks = Pactl({QStringLiteral("list"), QStringLiteral("sinks")});
        if (!sinks) return std::nullopt;
        const auto match = QRegularExpression(QStringLiteral("configured (\\d+) usec")).match(*sinks);
        if (!match.hasMatch()) return std::nullopt;
        return std::chrono::microseconds(match.captured(1).toLongLong());
    }

private:
    QString dir_;
    std::unique_ptr<QProcess> process_;
    std::unique_ptr<QProcess> running_;  // the muted stream that keeps the null sink running
};

// Records the server's null sink as 8-bit samples at the sounds' rate. The recording is read in
// large pieces: with small ones, a busy machine loses some of it on the way.
class Recorder {
public:
    explicit Recorder(const SoundServer& server) {
        parec_.start(QStringLiteral("parec"),
                     {QStringLiteral("--server=") + server.Address(), QStringLiteral("--device=null.monitor"),
                      QStringLiteral("--format=u8"), QStringLiteral("--rate=22050"), QStringLiteral("--channels=1"),
                      QStringLiteral("--raw"), QStringLiteral("--latency-msec=250")});
    }
    ~Recorder() {
        parec_.kill();
        parec_.waitForFinished(5000);
    }
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    // Waits until the recording runs. False if it does not within a few seconds.
    bool Running() {
        for (int i = 0; i < 50 && recording_.isEmpty(); ++i) {
            parec_.waitForReadyRead(100);
            recording_ += parec_.readAllStandardOutput();
        }
        return !recording_.isEmpty();
    }
    // Keeps recording until the recording so far satisfies `done`, or at most `bound` (slack for
    // a loaded machine, not a measure), and hands over the whole recording.
    QByteArray Until(const std::function<bool(const QByteArray&)>& done, std::chrono::milliseconds bound = 20s) {
        QElapsedTimer waited;
        waited.start();
        while (!done(recording_) && !waited.hasExpired(bound.count())) {
            parec_.waitForReadyRead(100);
            recording_ += parec_.readAllStandardOutput();
        }
        return recording_;
    }
    // Keeps recording until it holds the sound, and `after` of whatever follows it.
    QByteArray UntilAfter(QByteArrayView sound, std::chrono::milliseconds after = 0ms, qsizetype from = 0) {
        return Until([=](const QByteArray& recording) {
            const qsizetype at = FindSound(recording, sound, from);
            return at >= 0 && recording.size() >= at + sound.size() + Samples(after);
        });
    }

private:
    QProcess parec_;
    QByteArray recording_;
};

// Each test has a server of its own, which the game's sound output finds through the same
// variable a desktop session may set.
class PulseSoundOutputTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* tool : {"pulseaudio", "pactl", "parec", "pacat"}) {
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) {
                GTEST_SKIP() << tool << " is not installed (script/bootstrap installs it)";
            }
        }
        ASSERT_TRUE(dir_.isValid());
        qputenv("PULSE_SERVER", server_.Address().toLocal8Bit());
        ASSERT_TRUE(server_.Start()) << "the sound server did not start";
    }
    void TearDown() override { qunsetenv("PULSE_SERVER"); }

    // Records until the sound has started, and tells whether it did within the slack.
    bool Heard(Recorder& recorder, const char* name) const {
        const QByteArrayView sound = effects_.Samples(name);
        return FindSound(recorder.UntilAfter(sound.first(Skip + 400)), sound) >= 0;
    }

    QTemporaryDir dir_;
    SoundServer server_{dir_.path()};
    const SoundEffects effects_;
};

// Sieg, the first sound of the run, is cut off by klick, requested once 300 ms of Sieg have been
// heard: Sieg plays without a gap until klick starts, klick plays whole, and nothing of Sieg
// follows it. How soon
// the sounds start is a figure of bench/sound_gaps and bench/startup; here klick only has to cut
// Sieg off long before Sieg's end, and not wait for what the stream held of it.
TEST_F(PulseSoundOutputTest, TheNewestRequestCutsTheSoundThatPlaysOffAndNothingOfItFollows) {
    const QByteArrayView sieg = effects_.Samples("Sieg");
    const QByteArrayView klick = effects_.Samples("klick");
    Recorder recorder(server_);
    ASSERT_TRUE(recorder.Running());
    PulseSoundOutput sound;
    QElapsedTimer between;
    sound.PlaySound("Sieg");
    between.start();
    const qsizetype siegAt = FindSound(recorder.UntilAfter(sieg.first(Samples(300ms))), sieg);
    ASSERT_GE(siegAt, 0) << "Sieg was not heard";
    sound.PlaySound("klick");
    const auto requestsApart = std::chrono::milliseconds(between.elapsed());
    // Long enough after klick for the rest of Sieg to show, had it stayed in the stream.
    const QByteArray recording = recorder.UntilAfter(klick, 500ms, siegAt);

    const qsizetype klickAt = FindSound(recording, klick, siegAt);
    ASSERT_GE(klickAt, 0) << "klick was not heard";
    const qsizetype siegHeard = HeardFor(recording, siegAt, sieg);
    // A sample or two of klick may equal the next ones of Sieg by chance.
    EXPECT_GE(siegHeard, klickAt - siegAt) << "Sieg plays without a gap until klick cuts it off";
    EXPECT_LT(std::chrono::milliseconds(siegHeard * 1000 / Rate), requestsApart + 1s)
        << "klick waited for what the stream held of Sieg";
    EXPECT_EQ(HeardFor(recording, klickAt, klick), klick.size());
    const QByteArray after = recording.sliced(klickAt + klick.size());
    ASSERT_GE(after.size(), Samples(500ms));
    EXPECT_EQ(after.count('\x80'), after.size()) << "nothing of Sieg comes back after klick";
}

// The game's stream stays with the server for the whole run, playing or paused, and the server
// renders its output as far ahead as the stream with the least latency asks for. The game's
// stream asks for no less than a program that plays with 20 ms of latency (the muted stream),
// so it does not make the server wake more often; alone, it asks for little enough that the
// output's lead, which plays out after a new request, cuts the old sound off within 30 ms.
TEST_F(PulseSoundOutputTest, TheStreamRunsTheServersOutputNoFasterThanAnotherProgramsAndCutsWithin30ms) {
    // The streams the server holds, and whether the game's is among them.
    const auto streams = [&]() -> std::pair<qsizetype, bool> {
        const auto inputs = server_.Pactl({QStringLiteral("list"), QStringLiteral("sink-inputs")});
        if (!inputs) return {-1, false};
        return {inputs->count(QLatin1String("Sink Input #")), inputs->contains(QLatin1String("Soundeffekte"))};
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return streams() == std::pair<qsizetype, bool>(1, false); }, 15000))
        << "the muted stream never came";
    const auto others = server_.OutputLatency();
    ASSERT_TRUE(others);
    PulseSoundOutput sound;
    sound.PlaySound("klick");
    ASSERT_TRUE(QTest::qWaitFor([&] { return streams() == std::pair<qsizetype, bool>(2, true); }, 15000))
        << "the game's stream never came";
    EXPECT_GE(server_.OutputLatency(), others) << "the game's stream makes the server render in smaller pieces";
    server_.StopKeepingRunning();
    ASSERT_TRUE(QTest::qWaitFor([&] { return streams() == std::pair<qsizetype, bool>(1, true); }, 15000))
        << "the muted stream stayed";
    const auto alone = server_.OutputLatency();
    ASSERT_TRUE(alone);
    EXPECT_LE(*alone, 30ms);
}

// The stream pauses once the sound has ended and the game has been quiet for the time given,
// never before (a loaded machine can only make it later), and the next request plays again.
TEST_F(PulseSoundOutputTest, TheStreamPausesWhenQuietAndPlaysOnTheNextRequest) {
    constexpr auto quiet = 2s;
    constexpr auto klickLasts = 250ms;
    PulseSoundOutput sound(quiet);
    const auto corked = [&]() -> std::optional<bool> {
        const auto inputs = server_.Pactl({QStringLiteral("list"), QStringLiteral("sink-inputs")});
        if (!inputs || !inputs->contains(QLatin1String("Soundeffekte"))) return std::nullopt;  // no stream yet
        return inputs->contains(QLatin1String("Corked: yes"));
    };
    QElapsedTimer sinceRequest;
    sound.PlaySound("klick");
    sinceRequest.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return corked() == false; }, 20000)) << "the stream never played";
    ASSERT_TRUE(QTest::qWaitFor([&] { return corked() == true; }, 20000)) << "the stream never paused";
    // A coarse timer may fire up to 5 % early.
    EXPECT_GE(sinceRequest.elapsed(), (klickLasts + quiet).count() * 95 / 100)
        << "paused before the quiet time was over";

    Recorder recorder(server_);
    ASSERT_TRUE(recorder.Running());
    sound.PlaySound("Turn");
    EXPECT_TRUE(Heard(recorder, "Turn"));
    EXPECT_EQ(corked(), false) << "paused while Turn plays";
}

// The game goes on without a server: requests neither fail nor wait for one, whether the server
// has just gone or a new connection is being tried; and sound comes back with the server. How
// long a request takes is a figure of bench/ui_bench; the bound here is slack for a loaded
// machine, which only a request that waits for the server would exceed.
TEST_F(PulseSoundOutputTest, TheGameGoesOnWhenTheServerDiesAndIsHeardAgainWhenItComesBack) {
    constexpr qint64 noWait = 1000;
    PulseSoundOutput sound;
    {
        Recorder recorder(server_);
        ASSERT_TRUE(recorder.Running());
        sound.PlaySound("Change");
        ASSERT_TRUE(Heard(recorder, "Change"));
    }
    server_.Kill();
    QElapsedTimer timer;
    timer.start();
    for (const char* name : {"Turn", "klick", "Fehler"}) sound.PlaySound(name);
    EXPECT_LT(timer.elapsed(), noWait) << "requests right after the server went waited";
    QTest::qWait(1100);  // a lost server is looked for again at most once a second
    timer.start();
    for (const char* name : {"Turn", "klick", "Fehler"}) sound.PlaySound(name);
    EXPECT_LT(timer.elapsed(), noWait) << "requests that look for the server again waited";

    ASSERT_TRUE(server_.Start());
    Recorder recorder(server_);
    ASSERT_TRUE(recorder.Running());
    QTest::qWait(1100);
    sound.PlaySound("Verloren");
    EXPECT_TRUE(Heard(recorder, "Verloren")) << "no sound after the server came back";
}

// Once prepared (a game has started), requests without a sound server return at once. bench/ui_bench
// times them; the bound here is slack for a loaded machine.
TEST(PulseSoundOutput, RequestsReturnOncePreparedAlsoWithoutASoundServer) {
    QTemporaryDir nowhere;
    qputenv("PULSE_SERVER", QStringLiteral("unix:%1/native").arg(nowhere.path()).toLocal8Bit());
    PulseSoundOutput sound;
    sound.Prepare();
    QElapsedTimer timer;
    timer.start();
    for (const char* name : {"Change", "klick", "Sieg", "Fehler"}) sound.PlaySound(name);
    EXPECT_LT(timer.elapsed(), 1000);
    qunsetenv("PULSE_SERVER");
}

}  // namespace
}  // namespace duzuverezur
