#include <gtest/gtest.h>

#include <QFile>

#include <cstdint>
#include <vector>

#include "effect_stream.h"
#include "wave_pcm.h"

namespace duzuverezur {
namespace {

// 8-bit unsigned samples, as the sound files hold them; 128 is silence.
const QByteArray SoundA("\x81\x82\x83\x84\x85", 5);
const QByteArray SoundB("\x7F\x00", 2);

std::vector<std::int16_t> Pull(EffectStream& stream, int samples) {
    QByteArray bytes = stream.read(samples * 2);
    const auto* begin = reinterpret_cast<const std::int16_t*>(bytes.constData());
    return {begin, begin + bytes.size() / 2};
}

TEST(EffectStream, PlaysASoundThenSilenceAndTheNewestRequestCutsTheOldOneOff) {
    EffectStream stream;
    EXPECT_EQ(Pull(stream, 3), (std::vector<std::int16_t>{0, 0, 0})) << "silence before any sound";

    stream.Start(SoundA);
    EXPECT_EQ(Pull(stream, 2), (std::vector<std::int16_t>{256, 512}));
    stream.Start(SoundB);
    EXPECT_EQ(Pull(stream, 4), (std::vector<std::int16_t>{-256, -32768, 0, 0})) << "nothing of the old sound queues";
    EXPECT_EQ(Pull(stream, 2), (std::vector<std::int16_t>{0, 0}));

    stream.Start(SoundB);
    EXPECT_EQ(Pull(stream, 1), (std::vector<std::int16_t>{-256})) << "a repeated sound starts from the top";
}

TEST(EffectStream, WidensEightBitSamplesToSixteenBit) {
    EXPECT_EQ(ToPcm16(128), 0);
    EXPECT_EQ(ToPcm16(255), 127 * 256);
    EXPECT_EQ(ToPcm16(0), -128 * 256);
}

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

TEST(WaveDecoding, ReadsEveryShippedSoundWhole) {
    const std::pair<const char*, int> sounds[] = {{"CHANGE", 17690}, {"FEHLER", 22040},   {"KLICK", 5573},
                                                  {"TURN", 26781},   {"SIEG", 106311},    {"VERLOREN", 21922},
                                                  {"LOOSE", 96670}};
    for (const auto& [name, samples] : sounds) {
        QFile file(QStringLiteral(":/sounds/%1.wav").arg(QLatin1String(name)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        const QByteArray bytes = file.readAll();
        const auto found = Wave8BitMonoSamples(bytes);
        ASSERT_TRUE(found) << name;
        EXPECT_EQ(found->size(), samples) << name;
    }
}

}  // namespace
}  // namespace duzuverezur
