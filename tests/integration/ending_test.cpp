// Every way of ending the program at once, from every window that has one:
// nothing is asked beyond the question that ends it, no window is closed
// and nothing is cleared first.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "shell_fixture.h"

namespace {

using forms::Answer;
using shell_test::ShellProgram;

// One row of the parameter table: what the user is asked, and the call that should then end the
// program.
struct EndCase {
    // Becomes the last part of the test's name, so it must be unique and hold only letters and
    // digits.
    std::string name;
    // Boxes answered before the program ends; their number is the boxes shown.
    std::vector<Answer> answers;
    // Drives a program that has already started up and has its fan screen open.
    std::function<void(ShellProgram&)> end;
};

const EndCase kEnds[] = {
    {"DisclaimerNo", {Answer::No}, [](ShellProgram& o) { o.start->askDisclaimerAcceptance(); }},
    {"ExitYes", {Answer::Yes}, [](ShellProgram& o) { o.start->exitFromStartScreen(); }},
    {"CloseBoxYes",
     {Answer::Yes},
     [](ShellProgram& o) { o.start->confirmProgramExit(forms::CloseReason::CloseBox); }},
    {"StartScreenF9", {}, [](ShellProgram& o) { o.start->quitOnFunctionKey(forms::kKeyF9); }},
    {"ExplanationF9",
     {},
     [](ShellProgram& o) {
         // The explanation window has to be opened before howWork is used.
         o.start->openMethodExplanation();
         o.howWork->showPumpCurvePage();
         o.howWork->quitOnFunctionKey(forms::kKeyF9);
     }},
    {"AboutBoxEsc",
     {},
     [](ShellProgram& o) {
         o.start->openAboutBox();
         o.about->quitOnEscape(forms::kKeyEscape);
     }},
    {"FanScreenEsc", {}, [](ShellProgram& o) { o.fan->keyDown(forms::kKeyEscape); }},
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the raw
// bytes of the struct.
void PrintTo(const EndCase& c, std::ostream* os)
{
    *os << c.name;
}

class EndAtOnce : public ::testing::TestWithParam<EndCase> {};

TEST_P(EndAtOnce, AsksNothingFurtherAndClosesNothing)
{
    ShellProgram o;
    shell::Disclaimer& start = o.startUp();
    start.openFanScreen();
    program::ComparisonForm& fan = o.fan->form();
    // Marks left in a box, the inputs and the program state; if ending cleared any of them, the
    // last checks would show it.
    fan.Text[2].text = "80";
    o.h.state.inputs.MaxFlow = "16949";
    o.h.state.program.UnitCode = "US";
    o.h.platform.shownWindows.clear();
    // Answers are queued before the call because the boxes appear while it runs.
    for (const Answer answer : GetParam().answers) {
        o.h.dialogs.expectMessage(answer);
    }

    GetParam().end(o);

    EXPECT_EQ(o.h.platform.endProgramCalls, 1);
    // An extra question would make this count larger than the number of answers.
    EXPECT_EQ(o.h.dialogs.shown.size(), GetParam().answers.size());
    EXPECT_TRUE(o.h.platform.closedWindows.empty());
    EXPECT_TRUE(o.fan->isLoaded());
    EXPECT_EQ(fan.Text[2].text, "80");
    EXPECT_EQ(o.h.state.inputs.MaxFlow, engine::Value("16949"));
    EXPECT_EQ(o.h.state.program.UnitCode, "US");
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, EndAtOnce, ::testing::ValuesIn(kEnds),
                         [](const auto& info) { return info.param.name; });

} // namespace
