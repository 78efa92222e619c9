#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <cstdint>
#include <memory>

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
        process_->start(QStringLiteral("pulseaudio"),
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
        running_->start(QStringLiteral("pacat"),
                        {QStringLiteral("--server=") + Address(), QStringLiteral("--playback"), QStringLiteral("--raw"),
                         QStringLiteral("--format=u8"), QStringLiteral("--rate=22050"), QStringLiteral("--channels=1"),
                         QStringLiteral("--latency-msec=20"), QStringLiteral("--volume=0"), QStringLiteral("/dev/zero")});
        return running_->waitForStarted(5000);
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
    // Keeps recording for a while, then hands over the whole recording.
    QByteArray After(std::chrono::milliseconds time) {
        QTest::qWait(static_cast<int>(time.count()));
        recording_ += parec_.readAllStandardOutput();
        return recording_;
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

    QTemporaryDir dir_;
    SoundServer server_{dir_.path()};
    const SoundEffects effects_;
};

// Sieg, the first sound of the run, is cut off by klick. The stretch of Sieg in the recording is
// the time between the two requests, plus the time klick took to start, less the time Sieg took
// to start: the first sound may start at most 50 ms later than a sound on a ready stream, and
// the newest request cuts the sound still playing within 30 ms.
TEST_F(PulseSoundOutputTest, TheFirstSoundStartsAtOnceAndTheNewestRequestCutsItOffAtOnce) {
    Recorder recorder(server_);
    ASSERT_TRUE(recorder.Running());
    PulseSoundOutput sound;
    QElapsedTimer between;
    sound.PlaySound("Sieg");
    between.start();
    QTest::qWait(300);
    sound.PlaySound("klick");
    const auto requestsApart = std::chrono::milliseconds(between.elapsed());
    const QByteArray recording = recorder.After(1500ms);

    const QByteArrayView sieg = effects_.Samples("Sieg");
    const QByteArrayView klick = effects_.Samples("klick");
    const qsizetype siegAt = FindSound(recording, sieg);
    ASSERT_GE(siegAt, 0) << "Sieg was not heard";
    const qsizetype klickAt = FindSound(recording, klick, siegAt);
    ASSERT_GE(klickAt, 0) << "klick was not heard";
    const qsizetype siegHeard = HeardFor(recording, siegAt, sieg);
    EXPECT_EQ(siegHeard, klickAt - siegAt) << "Sieg plays without a gap until klick cuts it off";
    const auto heardFor = std::chrono::milliseconds(siegHeard * 1000 / Rate);
    EXPECT_GT(heardFor, requestsApart - 50ms) << "the first sound started late";
    EXPECT_LT(heardFor, requestsApart + 30ms) << "klick came late";
    EXPECT_EQ(HeardFor(recording, klickAt, klick), klick.size());
    const QByteArray after = recording.sliced(klickAt + klick.size());
    EXPECT_EQ(after.count('\x80'), after.size()) << "nothing of Sieg comes back after klick";
}

TEST_F(PulseSoundOutputTest, TheStreamPausesWhenQuietAndPlaysOnTheNextRequest) {
    PulseSoundOutput sound(200ms);
    const auto corked = [&] {
        const auto inputs = server_.Pactl({QStringLiteral("list"), QStringLiteral("sink-inputs")});
        return inputs && inputs->contains(QLatin1String("Corked: yes"));
    };
    sound.PlaySound("klick");  // 250 ms
    QTest::qWait(200);
    EXPECT_FALSE(corked()) << "paused while the sound plays";
    QTest::qWait(800);
    EXPECT_TRUE(corked()) << "still running 550 ms after the sound ended";

    Recorder recorder(server_);
    ASSERT_TRUE(recorder.Running());
    sound.PlaySound("Turn");
    const QByteArray recording = recorder.After(400ms);
    EXPECT_FALSE(corked());
    EXPECT_GE(FindSound(recording, effects_.Samples("Turn")), 0) << "Turn was not heard";
}

TEST_F(PulseSoundOutputTest, TheGameGoesOnWhenTheServerDiesAndIsHeardAgainWhenItComesBack) {
    PulseSoundOutput sound;
    sound.PlaySound("Change");
    QTest::qWait(300);
    server_.Kill();
    QTest::qWait(200);
    QElapsedTimer timer;
    timer.start();
    for (const char* name : {"Turn", "klick", "Fehler"}) sound.PlaySound(name);
    EXPECT_LT(timer.nsecsElapsed(), 4'000'000) << "requests without a server take too long";

    ASSERT_TRUE(server_.Start());
    Recorder recorder(server_);
    ASSERT_TRUE(recorder.Running());
    QTest::qWait(1100);  // a lost server is looked for again at most once a second
    sound.PlaySound("Verloren");
    const QByteArray recording = recorder.After(1500ms);
    EXPECT_GE(FindSound(recording, effects_.Samples("Verloren")), 0) << "no sound after the server came back";
}

// Once prepared (a game has started), not even the first request waits for the library to load
// or for the server to answer.
TEST(PulseSoundOutput, RequestsReturnAtOnceOncePreparedAlsoWithoutASoundServer) {
    QTemporaryDir nowhere;
    qputenv("PULSE_SERVER", QStringLiteral("unix:%1/native").arg(nowhere.path()).toLocal8Bit());
    PulseSoundOutput sound;
    sound.Prepare();
    QElapsedTimer timer;
    timer.start();
    for (const char* name : {"Change", "klick", "Sieg", "Fehler"}) sound.PlaySound(name);
    EXPECT_LT(timer.nsecsElapsed(), 4'000'000);
    qunsetenv("PULSE_SERVER");
}

}  // namespace
}  // namespace duzuverezur
