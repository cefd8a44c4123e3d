/*
 * Checks how the tutorial's per-stage flags and a screen's Timer1 change together when a stage
 * hands off. Two tables of start values and expected results are run through StageHandOff and
 * UnitsStageHandOff; single tests cover which form's timer starts, the re-arm tied to the report
 * window and the helpers that set or clear the flags in bulk. The hand-off and re-arm tests build
 * a fresh Harness, whose state holds the flags and whose session holds the form pointers. The bulk
 * helpers run on a bare TutorialState instead.
 */
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>

#include "program/stages.h"
#include "support/harness.h"

namespace {

using engine::SystemKind;

struct HandOffCase {
    std::string name;
    int tutorialMode;
    int waiting;
    int lockedBefore;
    bool timerStarts;
    int lockedAfter;
    int waitingAfter;
};

// Only a waiting stage in the tutorial changes: waiting goes 1 to 0, locked 0 to 1, and the timer
// starts. The other rows must end with the flags they began with, which is why the last one starts
// locked.
const HandOffCase kHandOffs[] = {
    {"TutorialWaiting", 1, 1, 0, true, 1, 0},
    {"TutorialNotWaiting", 1, 0, 0, false, 0, 0},
    {"FreeUseWaiting", 0, 1, 0, false, 0, 1},
    {"FreeUseNotWaiting", 0, 0, 1, false, 1, 0},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of its
// type. Failures then print the row's name instead of raw bytes.
void PrintTo(const HandOffCase& c, std::ostream* os)
{
    *os << c.name;
}

class StageHandOffCases : public ::testing::TestWithParam<HandOffCase> {};

TEST_P(StageHandOffCases, RearmsTheTimerOnlyForAWaitingStageInTheTutorial)
{
    const HandOffCase& c = GetParam();
    // Each stage gets its own harness, so a timer started or a flag set in one pass cannot satisfy
    // the checks of the next.
    for (int stage = 0; stage < program::kStages; ++stage) {
        testing_support::Harness h;
        program::ComparisonForm& f = h.useBareForm(SystemKind::Pump);
        f.Timer1.intervalMs = 200;
        h.state.tutorial.TutorialMode = c.tutorialMode;
        h.state.tutorial.StageWaiting[stage] = c.waiting;
        h.state.tutorial.StageLocked[stage] = c.lockedBefore;
        // auto deduces a value here, so this is a copy that the call below cannot change.
        const auto tutorialBefore = h.state.tutorial;

        program::StageHandOff(h.state.tutorial, f, static_cast<program::TutorialStage>(stage));

        EXPECT_EQ(f.Timer1.enabled, c.timerStarts) << "stage " << stage;
        EXPECT_EQ(f.Timer1.intervalMs, 200);
        EXPECT_EQ(h.state.tutorial.StageLocked[stage], c.lockedAfter) << "stage " << stage;
        EXPECT_EQ(h.state.tutorial.StageWaiting[stage], c.waitingAfter) << "stage " << stage;
        // The neighbours are compared with the copy, which catches a hand-off that writes to the
        // wrong index.
        for (int other = 0; other < program::kStages; ++other) {
            if (other != stage) {
                EXPECT_EQ(h.state.tutorial.StageLocked[other], tutorialBefore.StageLocked[other]);
                EXPECT_EQ(h.state.tutorial.StageWaiting[other], tutorialBefore.StageWaiting[other]);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, StageHandOffCases, ::testing::ValuesIn(kHandOffs),
                         [](const auto& info) { return info.param.name; });

TEST(StageHandOffTarget, StartsTheTimerOfTheScreenThatIsOpen)
{
    testing_support::Harness h;
    program::ComparisonForm& fan = h.useBareForm(SystemKind::Fan);
    // Two forms exist at once. The pump is registered by hand because it is a local and not the
    // harness's own form.
    program::ComparisonForm pump = program::MakeComparisonForm(SystemKind::Pump);
    h.session.PumpPrg = &pump;
    h.state.program.CurrentSystemKind = SystemKind::Pump;
    h.state.tutorial.TutorialMode = 1;
    h.state.tutorial.StageWaiting[program::StageCost] = 1;

    program::StageHandOff(h.state.tutorial, pump, program::StageCost);

    EXPECT_TRUE(pump.Timer1.enabled);
    EXPECT_FALSE(fan.Timer1.enabled);
}

TEST(StageHandOffTarget, ChangesTheFlagsWhenNoScreenIsOpen)
{
    testing_support::Harness h;
    // This form is never put into the session, so the flags have to change without a registered
    // screen.
    program::ComparisonForm closed = program::MakeComparisonForm(SystemKind::Fan);
    h.state.tutorial.TutorialMode = 1;
    h.state.tutorial.StageWaiting[program::StageHours] = 1;
    program::StageHandOff(h.state.tutorial, closed, program::StageHours);
    EXPECT_EQ(h.state.tutorial.StageLocked[program::StageHours], 1);
    EXPECT_EQ(h.state.tutorial.StageWaiting[program::StageHours], 0);
}

struct UnitsCase {
    std::string name;
    int tutorialMode;
    int waiting;
    bool timerStarts;
    int lockedAfter;
    int waitingAfter;
};

// Unlike the general hand-off, the second row expects a locked stage to open (1 to 0) when the
// tutorial is not waiting for it.
const UnitsCase kUnitsHandOffs[] = {
    {"TutorialWaiting", 1, 1, true, 1, 0},
    {"TutorialNotWaitingOpensTheStage", 1, 0, false, 0, 0},
    {"FreeUseKeepsTheLock", 0, 1, false, 1, 1},
};

void PrintTo(const UnitsCase& c, std::ostream* os)
{
    *os << c.name;
}

class UnitsHandOff : public ::testing::TestWithParam<UnitsCase> {};

TEST_P(UnitsHandOff, FollowsTheTutorialAndTheWait)
{
    const UnitsCase& c = GetParam();
    testing_support::Harness h;
    program::ComparisonForm& f = h.useBareForm(SystemKind::Fan);
    h.state.tutorial.TutorialMode = c.tutorialMode;
    h.state.tutorial.StageWaiting[program::StageUnits] = c.waiting;
    // Every row starts locked, so a 0 afterwards can only come from the call.
    h.state.tutorial.StageLocked[program::StageUnits] = 1;

    program::UnitsStageHandOff(h.state.tutorial, f);

    EXPECT_EQ(f.Timer1.enabled, c.timerStarts);
    EXPECT_EQ(h.state.tutorial.StageLocked[program::StageUnits], c.lockedAfter);
    EXPECT_EQ(h.state.tutorial.StageWaiting[program::StageUnits], c.waitingAfter);
}

INSTANTIATE_TEST_SUITE_P(Cases, UnitsHandOff, ::testing::ValuesIn(kUnitsHandOffs),
                         [](const auto& info) { return info.param.name; });

TEST(ReportWindowRearm, ArmsTheTimerAt200MsWithoutTouchingAStage)
{
    testing_support::Harness h;
    program::ComparisonForm& f = h.useBareForm(SystemKind::Pump);
    // Starting at 1000 proves that the call itself writes the 200 checked below.
    f.Timer1.intervalMs = 1000;
    h.state.tutorial.TutorialMode = 1;
    h.state.tutorial.StageWaiting[program::StageReport] = 1;
    const auto before = h.state.tutorial;

    program::ReportWindowRearm(h.session);

    EXPECT_TRUE(f.Timer1.enabled);
    EXPECT_EQ(f.Timer1.intervalMs, 200);
    EXPECT_EQ(h.state.tutorial.StageLocked, before.StageLocked);
    EXPECT_EQ(h.state.tutorial.StageWaiting, before.StageWaiting);
}

TEST(ReportWindowRearm, DoesNothingInFreeUseOrWithoutAScreen)
{
    testing_support::Harness h;
    program::ComparisonForm& f = h.useBareForm(SystemKind::Fan);
    f.Timer1.intervalMs = 1000;
    // TutorialMode is not set before this call, so the first half relies on the harness starting
    // outside the tutorial.
    program::ReportWindowRearm(h.session);
    EXPECT_FALSE(f.Timer1.enabled);
    EXPECT_EQ(f.Timer1.intervalMs, 1000);

    h.state.tutorial.TutorialMode = 1;
    // Now the mode is on but the pointer is gone. The form itself still exists, so a stray start
    // of its timer would show.
    h.session.FanPrg = nullptr;
    program::ReportWindowRearm(h.session);
    EXPECT_FALSE(f.Timer1.enabled);
}

TEST(StageFlags, LockUnlockAndClearWaitsTouchOnlyTheirFlags)
{
    program::TutorialState t;
    t.TutorialMode = 1;
    t.CurrentTutorialStep = 5;
    // Alternating values differ from both all ones and all zeros, so a lock helper that overwrote
    // the waits would be noticed.
    t.StageWaiting = {1, 0, 1, 0, 1, 0, 1, 0, 1, 0};
    const auto waits = t.StageWaiting;
    const std::array<int, program::kStages> ones{1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    const std::array<int, program::kStages> zeros{};

    program::LockAllStages(t);
    EXPECT_EQ(t.StageLocked, ones);
    EXPECT_EQ(t.StageWaiting, waits);

    program::UnlockAllStages(t);
    EXPECT_EQ(t.StageLocked, zeros);
    EXPECT_EQ(t.StageWaiting, waits);

    // The stages are locked again first; with the locks at zero, a ClearStageWaits that also
    // cleared them would pass unnoticed.
    program::LockAllStages(t);
    program::ClearStageWaits(t);
    EXPECT_EQ(t.StageWaiting, zeros);
    EXPECT_EQ(t.StageLocked, ones);
    EXPECT_EQ(t.TutorialMode, 1);
    EXPECT_EQ(t.CurrentTutorialStep, 5);
}

} // namespace
