#include <QTest>
#include <QTime>

#include "engine/deal.h"
#include "tests/support/main_window_fixture.h"
#include "ui/seed_clock.h"

namespace duzuverezur {
namespace {

class SeedingTest : public testing::MainWindowTest {};

// Start-up seeds the generator once, with the milliseconds of the day; new games then draw on
// from there, so each deal is the next one of that one seeding.
TEST_F(SeedingTest, StartUpSeedsOnceWithTheClocksMillisecondsAndNewGamesDrawOn) {
    constexpr std::uint32_t TwelveThirtyFourFiftySixPoint789 = ((12 * 60 + 34) * 60 + 56) * 1000 + 789;
    testing::SeedRecordingRandom recording;
    random = &recording;
    seedClock = [] { return TwelveThirtyFourFiftySixPoint789; };
    Open();
    EXPECT_EQ(recording.seeds, std::vector<std::uint32_t>{TwelveThirtyFourFiftySixPoint789});

    SeededRandom reference;
    reference.Seed(TwelveThirtyFourFiftySixPoint789);
    Board expected;
    choose("Neu1");
    DealBoard(expected, reference);
    EXPECT_EQ(mainWindow->game().board(), expected) << "the first deal";
    choose("Neu1", QStringLiteral("&Ja"));
    DealBoard(expected, reference);
    EXPECT_EQ(mainWindow->game().board(), expected) << "the second deal";
    EXPECT_EQ(recording.seeds.size(), 1u) << "a new game seeded again";
}

// The program's clock counts milliseconds, not whole seconds, of the local day.
TEST(MillisecondsSinceMidnight, ReadsTheLocalTimeToTheMillisecond) {
    bool betweenSeconds = false;
    for (int reading = 0; reading < 50 && !betweenSeconds; ++reading) {
        const int before = QTime::currentTime().msecsSinceStartOfDay();
        const auto value = static_cast<int>(MillisecondsSinceMidnight());
        const int after = QTime::currentTime().msecsSinceStartOfDay();
        if (after < before) {
            continue;  // midnight came in between
        }
        EXPECT_GE(value, before);
        EXPECT_LE(value, after);
        betweenSeconds = value % 1000 != 0;
        QTest::qSleep(7);
    }
    EXPECT_TRUE(betweenSeconds) << "every reading fell on a whole second";
}

}  // namespace
}  // namespace duzuverezur
