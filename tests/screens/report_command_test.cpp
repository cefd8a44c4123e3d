// The Report command's gates, and the sample application it loads before
// any results exist.
#include <gtest/gtest.h>

#include <string>

#include "program/sample_data.h"
#include "program/stages.h"
#include "screen_fixture.h"

namespace {

using engine::SystemKind;
using forms::Answer;
using forms::BoxStyle;
using forms::WindowId;
using program::StageReport;
using screens_test::OpenScreen;

// Captions of mnudemofile double as the state the Report command reads: this one means no results,
// the next that results exist.
constexpr const char* kNoResults = "&Load sample file";
constexpr const char* kReady = "Report";
// Set while a report window is being opened. A command that finds it on arrival treats it like
// kNoResults.
constexpr const char* kLoading = "Loading form";

constexpr const char* kSampleText =
    "You can load a typical example of an application or go back to the program.\n\n"
    "To load an example data file, click on the [Yes] button.\n\n"
    "To get back to the program, click on the [No] button.";
constexpr const char* kNeedsCalcText = "Calculate Savings before advancing to printout program.";
constexpr const char* kNoUnitsText =
    "Data entry invalid, no measurement units were selected.\n\n"
    "Calculations may be invalid and can not be transferred to the report form.";

// The message box a case expects. With None no answer is queued and the dialog log must stay
// empty.
enum class Box { None, Sample, NeedsCalc, NoUnits };

// One starting state of the form and the report stage, with the outcome the command must give. The
// fields up to option are set before the click, answer feeds the box, and the rest is checked
// afterwards.
struct GateCase {
    const char* name;
    SystemKind kind;
    int locked;
    const char* marker;
    // Only emptiness counts: "No Savings" passes the gate just as "7,326" does.
    const char* savingA;
    const char* savingB;
    int option; // 0: no unit option selected
    Box box;
    // Used only where box is not None; the Ok in the other rows has no effect.
    Answer answer;
    bool opensReport;
    const char* unitCode; // after the command
    bool loadsSample;
};

constexpr SystemKind kFan = SystemKind::Fan;
constexpr SystemKind kPump = SystemKind::Pump;

// clang-format off
const GateCase kGates[] = {
    {"LockedStageSkipsAll",        kFan,  1, kReady,     "7,326", "3,712", 3, Box::None,      Answer::Ok,  false, "",   false},
    {"NoResultsAnsweredNo",        kFan,  0, kNoResults, "",      "",      0, Box::Sample,    Answer::No,  false, "",   false},
    {"NoResultsAnsweredYes",       kFan,  0, kNoResults, "",      "",      0, Box::Sample,    Answer::Yes, false, "US", true},
    {"NoResultsOneSavingEmpty",    kPump, 0, kNoResults, "1",     "",      0, Box::Sample,    Answer::No,  false, "",   false},
    {"NoResultsBothSavingsHeld",   kFan,  0, kNoResults, "1",     "2",     0, Box::None,      Answer::Ok,  false, "US", true},
    {"LoadingCountsAsNoResults",   kFan,  0, kLoading,   "",      "",      2, Box::Sample,    Answer::No,  false, "",   false},
    {"ResultsSavingAEmpty",        kFan,  0, kReady,     "",      "3,712", 3, Box::NeedsCalc, Answer::Ok,  false, "",   false},
    {"ResultsSavingBEmpty",        kPump, 0, kReady,     "7,326", "",      3, Box::NeedsCalc, Answer::Ok,  false, "",   false},
    {"ResultsNoUnitOption",        kFan,  0, kReady,     "7,326", "3,712", 0, Box::NoUnits,   Answer::Ok,  false, "",   false},
    {"ResultsMetric",              kFan,  0, kReady,     "7,326", "3,712", 1, Box::None,      Answer::Ok,  true,  "MT", false},
    {"ResultsUK",                  kFan,  0, kReady,     "7,326", "3,712", 2, Box::None,      Answer::Ok,  true,  "UK", false},
    {"ResultsUS",                  kFan,  0, kReady,     "No Savings", "No Savings", 3, Box::None, Answer::Ok, true, "US", false},
    {"PumpResultsMetric",          kPump, 0, kReady,     "7,326", "3,712", 1, Box::None,      Answer::Ok,  true,  "MT", false},
};
// clang-format on

void PrintTo(const GateCase& c, std::ostream* os)
{
    *os << c.name;
}

class ReportGates : public ::testing::TestWithParam<GateCase> {};

// Sets the gates from one row, clicks the Report command once and checks box, window, unit code,
// sample and tutorial stage. The rows also pin down the order of the gates: ResultsSavingAEmpty
// has option 3 selected yet ends with an empty unit code, because the savings check stops the
// command before a code is stored.
TEST_P(ReportGates, BoxWindowUnitsSampleAndHandOff)
{
    const GateCase& c = GetParam();
    OpenScreen o;
    o.open(c.kind, 1);
    program::TutorialState& t = o.h.state.tutorial;
    // Loading in tutorial mode locks the stages, so they are opened here to let c.locked alone
    // decide for the report stage.
    program::UnlockAllStages(t);
    t.StageLocked[StageReport] = c.locked;
    t.StageWaiting[StageReport] = 1;
    program::ComparisonForm& f = o.form();
    f.mnudemofile.caption = c.marker;
    f.Text[23].text = c.savingA;
    f.Text[24].text = c.savingB;
    // Slot 0 is a filler that makes the option number the index; the test for 0 below keeps it
    // from being dereferenced.
    forms::OptionButton* options[] = {nullptr, &f.Option1, &f.Option2, &f.Option3};
    if (c.option != 0) {
        options[c.option]->value = true;
    }
    // The answer has to be queued before the click, because the box is shown and answered inside
    // it.
    if (c.box != Box::None) {
        o.h.dialogs.expectMessage(c.answer);
    }
    std::string markerAtLoad;
    std::string unitCodeAtLoad;
    // The marker says "Loading form" only while the window is being shown and is back to "Report"
    // when the click returns, so both values are caught in the callback.
    o.h.platform.onShow = [&](WindowId) {
        markerAtLoad = f.mnudemofile.caption;
        unitCodeAtLoad = o.h.state.program.UnitCode;
    };

    o.screen->clickMnuReport();

    const auto& shown = o.h.dialogs.shown;
    switch (c.box) {
    case Box::None:
        EXPECT_TRUE(shown.empty());
        break;
    case Box::Sample:
        // ASSERT ends the test here on a wrong count, so shown[0] is not read from an empty list.
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].text, kSampleText);
        EXPECT_EQ(shown[0].title, "Load an application example");
        EXPECT_EQ(shown[0].style, BoxStyle::YesNo);
        EXPECT_EQ(o.h.state.scratch.MessageAnswer, c.answer == Answer::Yes ? "Yes" : "No");
        break;
    case Box::NeedsCalc:
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].text, kNeedsCalcText);
        EXPECT_EQ(shown[0].title, "Print Form Request Error");
        EXPECT_EQ(shown[0].style, BoxStyle::Exclamation);
        break;
    case Box::NoUnits:
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].text, kNoUnitsText);
        EXPECT_EQ(shown[0].title, "Measurement Units Selection Error");
        EXPECT_EQ(shown[0].style, BoxStyle::QuestionOk);
        break;
    }

    const WindowId report = c.kind == kFan ? WindowId::FanReport : WindowId::PumpReport;
    if (c.opensReport) {
        // Comparing the whole list also rules out a second window.
        EXPECT_EQ(o.h.platform.shownWindows, std::vector<WindowId>{report});
        EXPECT_EQ(markerAtLoad, kLoading);
        EXPECT_EQ(unitCodeAtLoad, c.unitCode);
        EXPECT_EQ(f.mnudemofile.caption, kReady);
    } else {
        EXPECT_TRUE(o.h.platform.shownWindows.empty());
        // A refusal or the sample leaves the marker as it was.
        EXPECT_EQ(f.mnudemofile.caption, c.marker);
    }
    EXPECT_EQ(o.h.state.program.UnitCode, c.unitCode);
    // Text[8] tells whether the sample came in, and which one: 16949 for the fan, 10560 for the
    // pump.
    EXPECT_EQ(f.Text[8].text, c.loadsSample ? program::SampleBoxText(c.kind, 8) : "");
    // Every path that opens no window hands the report stage on; an open
    // report moves the tutorial on from its own load.
    EXPECT_EQ(t.StageWaiting[StageReport], c.opensReport ? 1 : 0);
    EXPECT_EQ(t.StageLocked[StageReport], c.opensReport ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(, ReportGates, ::testing::ValuesIn(kGates),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SampleData, FillsTheRecordsAndBoxesAndSelectsUs)
{
    OpenScreen o;
    program::ComparisonForm& f = o.open(SystemKind::Fan, 0).form();
    program::AppState& a = o.h.state;
    // Just one of the two savings is filled. With both held the command would load the sample
    // without asking, and the Yes queued below would go unused.
    f.Text[23].text = "earlier";
    f.Picture6.visible = true;
    f.List1.visible = true;
    f.List1.add("5");
    // These two differ from what the load set, 1 and 1.94, so a sample that reset them would be
    // noticed below.
    a.profile.ProfilePointsLeft = 3;
    a.inputs.CurveExponentMethodB = 1.5;
    o.h.dialogs.expectMessage(Answer::Yes);
    o.screen->clickMnuReport();

    const char* boxes[] = {"80",  "90", "98", "100", "100", "1", "16949", "30", "0",  "2000", "10",
                           "100", "90", "80", "70",  "60",  "5", "10",    "20", "40", "25"};
    // Box n takes entry n - 2: Text[8] is boxes[6], 16949, and Text[22] is boxes[20], 25.
    for (int n = 2; n <= 22; ++n) {
        EXPECT_EQ(f.Text[n].text, boxes[n - 2]) << "Text" << n;
    }
    EXPECT_EQ(a.inputs.MaxFlow, engine::Value(16949));
    EXPECT_EQ(a.inputs.AnnualHours, engine::Value(2000));
    EXPECT_EQ(a.inputs.PeakPressurePct, engine::Value(120));
    // The record counts from 0 while its boxes start at Text[18]: the shares are 5, 10, 20, 40,
    // 25, so entry 3 is 40 and sits in Text[21].
    EXPECT_EQ(a.profile.TimePct[3], engine::Value(40));
    EXPECT_EQ(a.program.UnitCode, "US");
    EXPECT_EQ(a.program.UnitsUS, 1);
    EXPECT_EQ(a.program.UnitsUK, 0);
    EXPECT_EQ(a.program.UnitsMetric, 0);
    EXPECT_TRUE(f.Option3.value);
    EXPECT_TRUE(f.Option3.visible);
    EXPECT_FALSE(f.Option1.visible);
    EXPECT_FALSE(f.Option2.visible);
    EXPECT_EQ(a.tutorial.StageLocked[program::StageUnits], 0);
    // No unit choice is committed.
    EXPECT_EQ(a.program.UnitsChosen, 0);
    // What the loader leaves alone.
    EXPECT_EQ(f.Text[23].text, "earlier");
    EXPECT_EQ(a.profile.ProfilePointsLeft, engine::Value(3));
    EXPECT_EQ(a.inputs.CurveExponentMethodB, engine::Value(1.5));
    // The value lists were closed first.
    EXPECT_FALSE(f.Picture6.visible);
    EXPECT_TRUE(f.List1.items.empty());
    EXPECT_EQ(a.program.StatusText, o.h.msg.MsgHintIdle);

    // The sample produces no results: the next Report asks again.
    EXPECT_EQ(f.mnudemofile.caption, kNoResults);
    // The dialog log keeps the first box, so the count of 2 proves that this click asked again.
    o.h.dialogs.expectMessage(Answer::No);
    o.screen->clickMnuReport();
    EXPECT_EQ(o.h.dialogs.shown.size(), 2u);
}

TEST(SampleData, SelectsUsEvenWhereAnotherUnitWasChosen)
{
    OpenScreen o;
    program::ComparisonForm& f = o.open(SystemKind::Pump, 0).form();
    // Choosing UK hides Option3, which sets up the case where the sample selects an option that is
    // not on view.
    o.screen->clickOption(2);
    ASSERT_FALSE(f.Option3.visible);
    o.h.dialogs.expectMessage(Answer::Yes);
    o.screen->clickMnuReport();
    EXPECT_EQ(f.Text[8].text, "10560");
    EXPECT_TRUE(f.Option3.value);
    EXPECT_FALSE(f.Option2.value);
    // Its visibility is not the loader's business.
    EXPECT_FALSE(f.Option3.visible);
    EXPECT_EQ(o.h.state.program.UnitCode, "US");
    // The sample's own unit flags replace the chosen one's.
    EXPECT_EQ(o.h.state.program.UnitsUK, 0);
    EXPECT_EQ(o.h.state.program.UnitsUS, 1);
}

} // namespace
