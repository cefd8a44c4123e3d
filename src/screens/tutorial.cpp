/*
 * Runs an eleven-step tutorial from timer ticks. TutorialTick uses CurrentTutorialStep to pick a
 * row from the fan or pump step table and carries it out by its kind: steps 1 to 9 open a stage
 * for the user to complete, step 10 shows a closing hint, and step 11 resets the screen and leaves
 * tutorial mode. Each tick stops Timer1 and does not start it again, so the next step waits until
 * other code enables the timer, as ChooseTutorialStep does. The step counter and the per-stage
 * lock and wait flags are the state shared with the rest of the program.
 */
#include "screens/tutorial.h"

#include <array>
#include <string>

#include "program/stages.h"
#include "program/status_line.h"
#include "screens/picture_presets.h"
#include "screens/screen_init.h"

namespace screens {

namespace {

using M = catalogue::MessageCatalogue;
using catalogue::CatalogueText;

// Steps count from 1. A counter above this value means that the tutorial is over.
constexpr int kLastStep = 11;
constexpr int kBlinkIntervalMs = 500;
// Shared by step 1 and UnitsBlinkTick, so that each blink writes the same words that the step put
// there.
constexpr const char* kUnitsInstruction = "Select a unit of measure to be used when entering data.";

// One paragraph of a box; `joined` follows its text without a line feed.
struct Paragraph {
    // The first null text ends the box; a paragraph placed after a gap would not be shown.
    CatalogueText text = nullptr;
    CatalogueText joined = nullptr;
};

// A message box of the tutorial; no paragraphs means no box.
struct Box {
    std::array<Paragraph, 5> paragraphs{};
};

enum class Change { Unchanged, On, Off };

enum class StepKind {
    OpensStage,       // steps 1 to 9
    AwaitsReportExit, // step 10: the report window's exit brings the last step
    EndsTutorial,     // step 11
};

using Preset = void (*)(program::ComparisonForm&);

struct Step {
    StepKind kind = StepKind::OpensStage;
    Change back = Change::Unchanged; // On before everything else, Off with the menus
    Box leadBox{};                   // before the pictures all show
    bool showsAllPictures = true;    // before the boxes (OpensStage only)
    std::array<Box, 2> boxes{};
    program::TutorialStage stage = program::StageUnits;
    // OpenStageStep calls this without a null test, so each OpensStage step must name a preset.
    // The other two kinds leave it null.
    Preset preset = nullptr;
    bool startsBlink = false;
    const char* instruction = nullptr;
    Change command5 = Change::Unchanged;
    // Unlike command5, this and reportEnabled have no "unchanged" state: a step that leaves them
    // out disables both menu items.
    bool calculateEnabled = false;
    bool reportEnabled = false;
};

using Steps = std::array<Step, kLastStep>;

// The nested braces are, from the outside in, the Box, its std::array, the plain array inside
// that, and each Paragraph.
constexpr Step kProfileStep{
    .boxes = {Box{{{{&M::MsgTutorProfileText1},
                    {&M::MsgTutorProfileText2},
                    {&M::MsgTutorProfileText3},
                    {&M::MsgTutorProfileText4},
                    {&M::MsgTutorProfileText5}}}}},
    .stage = program::StageProfile,
    .preset = ShowOnlyProfilePicture,
    .instruction = "Click on the picture of the Operating Profile.",
    .command5 = Change::Off,
};

constexpr Step kHoursStep{
    .boxes = {Box{{{{&M::MsgTutorHoursText}}}}},
    .stage = program::StageHours,
    .preset = ShowOnlyClockPicture,
    .instruction = "Click on the picture of the Clock.",
    .command5 = Change::Off,
};

constexpr Step kCostStep{
    .boxes = {Box{{{{&M::MsgTutorCostText}}}}},
    .stage = program::StageCost,
    .preset = ShowOnlyCostPicture,
    .instruction = "Click on the picture of the Operating Cost.",
    .command5 = Change::Off,
};

// The only stage step that shows Command5 and enables the Calculate menu item. Step 9 takes both
// away again.
constexpr Step kCalculateStep{
    .boxes = {Box{{{{&M::MsgTutorCalcText1},
                    {&M::MsgTutorCalcText2},
                    {&M::MsgTutorCalcText3},
                    {&M::MsgTutorCalcText4},
                    {&M::MsgTutorCalcText5}}}}},
    .stage = program::StageCalc,
    .preset = HideAllPictures,
    .instruction = "Click on Calculate or Select Calculate Savings on the command line.",
    .command5 = Change::On,
    .calculateEnabled = true,
};

// Naming neither menu flag leaves Calculate and Report disabled while the hint is read.
constexpr Step kSaveHintStep{
    .kind = StepKind::AwaitsReportExit,
    .boxes = {Box{{{{&M::MsgTutorSaveText1}, {&M::MsgTutorSaveText2}, {&M::MsgTutorSaveText3}}}}},
};

// Gives the user Calculate and Report for free use, and takes the Back menu away.
constexpr Step kEndStep{
    .kind = StepKind::EndsTutorial,
    .back = Change::Off,
    .boxes = {Box{{{{&M::MsgTutorEndText}}}}},
    .command5 = Change::On,
    .calculateEnabled = true,
    .reportEnabled = true,
};

// What tells the two screens' tutorials apart.
struct VariantSteps {
    CatalogueText introText2;
    Box motorBox;
    CatalogueText assumedText1;
    CatalogueText assumedText3;
    // Text 5 is joined to text 4 in MakeSteps, which is why six texts make five paragraphs.
    std::array<CatalogueText, 5> systemTexts; // 1 to 4 and 6; 5 follows 4 directly
    const char* systemInstruction;
    const char* reportInstruction;
    Change driveStepCommand5;
};

// The position in this list is the step number: the first entry is step 1. Inserting or moving a
// row also affects kLastStep and the item numbers in ChooseTutorialStep.
constexpr Steps MakeSteps(const VariantSteps& v)
{
    const std::array<CatalogueText, 5>& system = v.systemTexts;
    return {{
        {.showsAllPictures = false,
         .boxes = {Box{{{{&M::MsgTutorIntroText1}, {v.introText2}}}},
                   Box{{{{&M::MsgTutorUnitsText1}, {&M::MsgTutorUnitsText2}}}}},
         .stage = program::StageUnits,
         .preset = HideAllPictures,
         .startsBlink = true,
         .instruction = kUnitsInstruction},
        {.back = Change::On,
         .stage = program::StageDrive,
         .preset = ShowOnlyDrivePicture,
         .instruction = "Click on the picture of the AC Drive.",
         .command5 = v.driveStepCommand5},
        {.boxes = {v.motorBox},
         .stage = program::StageMotor,
         .preset = ShowOnlyMotorPicture,
         .instruction = "Click on the picture of the AC Motor.",
         .command5 = Change::Off},
        {.leadBox = Box{{{{v.assumedText1}, {&M::MsgTutorAssumedText2}, {v.assumedText3}}}},
         .boxes = {Box{{{{system[0]},
                         {system[1]},
                         {system[2]},
                         {system[3], &M::MsgTutorSystemText5},
                         {system[4]}}}}},
         .stage = program::StageSystem,
         .preset = ShowOnlySystemPicture,
         .instruction = v.systemInstruction,
         .command5 = Change::Off},
        kProfileStep,
        kHoursStep,
        kCostStep,
        kCalculateStep,
        {.boxes = {Box{{{{&M::MsgTutorReportText1}, {&M::MsgTutorReportText2}}}}},
         .stage = program::StageReport,
         .preset = HideAllPictures,
         .instruction = v.reportInstruction,
         .command5 = Change::Off,
         .reportEnabled = true},
        kSaveHintStep,
        kEndStep,
    }};
}

// With an empty motorBox, the fan's motor step goes straight to the picture; the pump's step shows
// a box first.
constexpr Steps kFanSteps = MakeSteps({
    .introText2 = &M::MsgTutorIntroText2Fan,
    .motorBox = {},
    .assumedText1 = &M::MsgTutorAssumedText1Fan,
    .assumedText3 = &M::MsgTutorAssumedText3Fan,
    .systemTexts = {&M::MsgTutorSystemText1Fan, &M::MsgTutorSystemText2Fan,
                    &M::MsgTutorSystemText3Fan, &M::MsgTutorSystemText4Fan,
                    &M::MsgTutorSystemText6Fan},
    .systemInstruction = "Click on the picture of the Fan System.",
    .reportInstruction = "Select Report on the command line.",
    // The button stays when the drive entry is chosen again from the Back
    // menu while the Calculate stage waits.
    .driveStepCommand5 = Change::Unchanged,
});

constexpr Steps kPumpSteps = MakeSteps({
    .introText2 = &M::MsgTutorIntroText2Pump,
    .motorBox = Box{{{{&M::MsgTutorMotorText}}}},
    .assumedText1 = &M::MsgTutorAssumedText1Pump,
    .assumedText3 = &M::MsgTutorAssumedText3Pump,
    .systemTexts = {&M::MsgTutorSystemText1Pump, &M::MsgTutorSystemText2Pump,
                    &M::MsgTutorSystemText3Pump, &M::MsgTutorSystemText4Pump,
                    &M::MsgTutorSystemText6Pump},
    .systemInstruction = "Click on the picture of the Pump System.",
    .reportInstruction = "Click on Report on the command line.",
    .driveStepCommand5 = Change::Off,
});

// Unchanged leaves the flag as an earlier step set it, which a plain bool in the table could not
// express.
void Apply(Change change, bool& flag)
{
    if (change != Change::Unchanged) {
        flag = change == Change::On;
    }
}

void ShowBox(program::Session& s, const Box& box)
{
    std::string text;
    bool any = false;
    for (const Paragraph& p : box.paragraphs) {
        if (p.text == nullptr) {
            break;
        }
        // The blank line goes before every paragraph but the first, so three paragraphs get two
        // separators and the text has none at either end.
        if (any) {
            text += "\n\n";
        }
        any = true;
        text += s.msg.*p.text;
        if (p.joined != nullptr) {
            text += s.msg.*p.joined;
        }
    }
    // Many steps fill only one of their two boxes or have no lead box, so empty ones regularly end
    // here without a dialog.
    if (any) {
        s.dialogs.messageBox(text, s.msg.MsgTutorTitle, forms::BoxStyle::Information);
    }
}

void ShowBoxes(program::Session& s, const Step& step)
{
    for (const Box& box : step.boxes) {
        ShowBox(s, box);
    }
}

void SetButtonAndMenus(program::ComparisonForm& f, const Step& step)
{
    Apply(step.command5, f.Command5.visible);
    f.mnucalculate.enabled = step.calculateEnabled;
    f.mnureport.enabled = step.reportEnabled;
    if (step.back == Change::Off) {
        f.mnuback.enabled = false;
    }
}

void OpenStageStep(program::Session& s, program::ComparisonForm& f, const Step& step)
{
    if (step.back == Change::On) {
        f.mnuback.enabled = true;
    }
    ShowBox(s, step.leadBox);
    if (step.showsAllPictures) {
        // The single-picture presets only hide the other five buttons, so the one they leave must
        // be made visible first.
        ShowAllPictures(f);
    }
    ShowBoxes(s, step);
    // Comes after the boxes, so the stage is opened and the counter moves on only when the user
    // has answered them.
    OpenTutorialStage(s, f, step.stage);
    step.preset(f);
    if (step.startsBlink) {
        f.Timer2.intervalMs = kBlinkIntervalMs;
        f.Timer2.enabled = true;
    }
    // Straight into the label: StatusText and the colour stay.
    f.lblText1.caption = step.instruction;
    SetButtonAndMenus(f, step);
}

void EndTutorial(program::Session& s, program::ComparisonForm& f, const Step& step)
{
    // Shown before the clearing below, so the user's last results are still on the screen behind
    // the box.
    ShowBoxes(s, step);
    ShowAllPictures(f);
    // A list left open would write its pick into the cleared table.
    program::ClearSavingsAndCloseLists(s, f);
    s.state.program.CurrentEntryStep = program::StepNone;
    InitComparisonScreen(s, f);
    program::TutorialState& t = s.state.tutorial;
    program::ClearStageWaits(t);
    program::UnlockAllStages(t);
    t.TutorialMode = 0;
    // The value 12 lies past the table, so a late tick returns without doing anything.
    t.CurrentTutorialStep = kLastStep + 1;
    SetButtonAndMenus(f, step);
}

} // namespace

void OpenTutorialStage(program::Session& s, program::ComparisonForm& f,
                       program::TutorialStage stage)
{
    program::TutorialState& t = s.state.tutorial;
    // The counter moves on when a stage opens, not when it is completed. Step 4 opens the system
    // stage and leaves 5, so the next tick runs the profile step.
    ++t.CurrentTutorialStep;
    // Sets only the delay; the timer stays stopped until the stage's completion or a menu choice
    // enables it.
    f.Timer1.intervalMs = program::kStageIntervalMs;
    t.StageLocked[stage] = 0;
    t.StageWaiting[stage] = 1;
}

void TutorialTick(program::Session& s, program::ComparisonForm& f)
{
    // Stopped before anything else, because the boxes below can stay open for longer than the
    // interval and another tick must not start a step meanwhile.
    f.Timer1.enabled = false;
    program::TutorialState& t = s.state.tutorial;
    // Zero or less is taken as step 1, which also keeps the table index from going negative.
    const int number = t.CurrentTutorialStep <= 0 ? 1 : t.CurrentTutorialStep;
    if (number > kLastStep) {
        return;
    }
    const Steps& steps = f.kind == engine::SystemKind::Fan ? kFanSteps : kPumpSteps;
    const Step& step = steps[static_cast<std::size_t>(number - 1)];
    switch (step.kind) {
    case StepKind::OpensStage:
        OpenStageStep(s, f, step);
        break;
    case StepKind::AwaitsReportExit:
        // The menus change before the box here, whereas the other kinds show their boxes first.
        SetButtonAndMenus(f, step);
        ShowBoxes(s, step);
        // This kind opens no stage, so OpenTutorialStage does not advance the counter and it is
        // set to 11 here.
        t.CurrentTutorialStep = kLastStep;
        break;
    case StepKind::EndsTutorial:
        EndTutorial(s, f, step);
        break;
    }
}

void UnitsBlinkTick(program::ComparisonForm& f)
{
    // Written on each tick, so any other text in the label gives way to the instruction while the
    // blink runs.
    f.lblText1.caption = kUnitsInstruction;
    f.Timer2.enabled = false;
    forms::Color& color = f.Label[5].foreColor;
    // Any colour other than red turns red, so a black label goes red on the first tick.
    color = color == forms::kRed ? forms::kBlack : forms::kRed;
    f.Timer2.intervalMs = kBlinkIntervalMs;
    f.Timer2.enabled = true;
}

void ChooseTutorialStep(program::TutorialState& t, program::ComparisonForm& f, int item)
{
    // Items 1 to 6 lead to steps 2 to 7, from the drive to the operating cost: item 3 gives step
    // 4, the system. Other numbers change nothing.
    if (item < 1 || item > 6) {
        return;
    }
    t.CurrentTutorialStep = item + 1;
    // The step is not run here; the next Timer1 tick picks up the new number.
    f.Timer1.enabled = true;
}

} // namespace screens
