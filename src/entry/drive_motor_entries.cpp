#include <span>

#include "entry/steps.h"
#include "entry/value_lists.h"
#include "program/stages.h"
#include "program/status_line.h"

namespace entry {

namespace {

using C = catalogue::MessageCatalogue;

// One catalogue text and what follows it in the box.
struct Piece {
    // A pointer to a catalogue member and not the text itself, so the tables can be constexpr
    // while Compose reads the wording from the session's catalogue.
    catalogue::CatalogueText entry;
    const char* after;
};

// The three ways to go on after a piece: a blank line, a new line, or directly with the next
// piece.
constexpr const char* kPara = "\n\n";
constexpr const char* kLine = "\n";
constexpr const char* kJoined = "";

// The last piece of each table ends with kJoined, so that no blank lines trail in the box. Pieces
// 3 and 4 here form one paragraph, because nothing is put between them.
constexpr Piece kDriveBox1[] = {
    {&C::MsgDriveEffGuide1Text1, kPara},   {&C::MsgDriveEffGuide1Text2, kPara},
    {&C::MsgDriveEffGuide1Text3, kJoined}, {&C::MsgDriveEffGuide1Text4, kPara},
    {&C::MsgDriveEffGuide1Text5, kPara},   {&C::MsgDriveEffGuide1Text6, kJoined}};
constexpr Piece kDriveBox2[] = {
    {&C::MsgDriveEffGuide2Text1, kJoined}, {&C::MsgDriveEffGuide2Text2, kPara},
    {&C::MsgDriveEffGuide2Text3, kJoined}, {&C::MsgDriveEffGuide2Text4, kPara},
    {&C::MsgDriveEffGuide2Text5, kPara},   {&C::MsgDriveEffGuide2Text6, kJoined}};
constexpr Piece kDriveBox3[] = {
    {&C::MsgDriveEffGuide3Text1, kPara}, {&C::MsgDriveEffGuide3Text2, kPara},
    {&C::MsgDriveEffGuide3Text3, kPara}, {&C::MsgDriveEffGuide3Text4, kPara},
    {&C::MsgDriveEffGuide3Text5, kPara}, {&C::MsgDriveEffGuide3Text6, kJoined}};
constexpr Piece kDriveBox4[] = {
    {&C::MsgDriveEffGuide4Text1, kPara},   {&C::MsgDriveEffGuide4Text2, kPara},
    {&C::MsgDriveEffGuide4Text3, kJoined}, {&C::MsgDriveEffGuide4Text4, kPara},
    {&C::MsgDriveEffGuide4Text5, kJoined}, {&C::MsgDriveEffGuide4Text6, kJoined}};

constexpr Piece kRatingBox1[] = {{&C::MsgRatingGuide1Text1, kPara},
                                 {&C::MsgRatingGuide1Text2, kPara},
                                 {&C::MsgRatingGuide1Text3, kPara},
                                 {&C::MsgRatingGuide1Text4, kPara},
                                 {&C::MsgRatingGuide1Text5, kJoined}};
// Here kLine puts piece 4 on the line right below piece 3, without a blank line between them.
constexpr Piece kRatingBox2[] = {
    {&C::MsgRatingGuide2Text1, kPara}, {&C::MsgRatingGuide2Text2, kPara},
    {&C::MsgRatingGuide2Text3, kLine}, {&C::MsgRatingGuide2Text4, kPara},
    {&C::MsgRatingGuide2Text5, kPara}, {&C::MsgRatingGuide2Text6, kJoined}};
constexpr Piece kRatingBox3[] = {
    {&C::MsgRatingGuide3Text1, kPara}, {&C::MsgRatingGuide3Text2, kPara},
    {&C::MsgRatingGuide3Text3, kLine}, {&C::MsgRatingGuide3Text4, kPara},
    {&C::MsgRatingGuide3Text5, kPara}, {&C::MsgRatingGuide3Text6, kJoined}};

// Joins the pieces in table order. The span carries the length, so tables of five and of six
// pieces can share this function.
std::string Compose(const C& msg, std::span<const Piece> pieces)
{
    std::string text;
    for (const Piece& piece : pieces) {
        text += msg.*piece.entry;
        text += piece.after;
    }
    return text;
}

void Inform(program::Session& s, const std::string& text, const std::string& title)
{
    // The answer is dropped, since an information box offers no choice to act on.
    s.dialogs.messageBox(text, title, forms::BoxStyle::Information);
}

// A store that ends its sequence and hands its stage on.
bool StoreAndEndEntry(program::Session& s, program::ComparisonForm& f, engine::Value& field,
                      int box, program::TutorialStage stage)
{
    if (!StorePick(f, field, box)) {
        return false;
    }
    EndEntry(s, f);
    program::StageHandOff(s.state.tutorial, f, stage);
    return true;
}

} // namespace

void ShowDriveEfficiencyAdvice(program::Session& s)
{
    const std::string& title = s.msg.MsgDriveEffGuideTitle;
    // The boxes appear one after the other. The count in the titles is written by hand and must
    // change together with the number of calls.
    Inform(s, Compose(s.msg, kDriveBox1), title + " 1/4");
    Inform(s, Compose(s.msg, kDriveBox2), title + " 2/4");
    Inform(s, Compose(s.msg, kDriveBox3), title + " 3/4");
    Inform(s, Compose(s.msg, kDriveBox4), title + " 4/4");
}

void ShowMotorRatingAdvice(program::Session& s)
{
    const std::string& title = s.msg.MsgRatingGuideTitle;
    Inform(s, Compose(s.msg, kRatingBox1), title);
    Inform(s, Compose(s.msg, kRatingBox2), title);
    Inform(s, Compose(s.msg, kRatingBox3), title);
}

void ClickDrivePicture(program::Session& s, program::ComparisonForm& f)
{
    if (!PictureClickMayBegin(s, f, program::StageDrive)) {
        return;
    }
    program::ClearSavingsAndCloseLists(s, f);
    s.state.program.CurrentEntryStep = program::StepDriveEfficiency;
    if (s.state.program.CommentsOff != 1) {
        ShowDriveEfficiencyAdvice(s);
    }
    FillList1(f, ValueList::DriveEfficiency);
    ShowInstruction(s, f, s.msg.MsgListDriveEfficiency);
}

void ClickMotorPicture(program::Session& s, program::ComparisonForm& f)
{
    if (!PictureClickMayBegin(s, f, program::StageMotor)) {
        return;
    }
    program::ClearSavingsAndCloseLists(s, f);
    s.state.program.CurrentEntryStep = program::StepMotorRating;
    for (int box : {program::kCalcRatingBox, program::kMaxFlowBox, program::kMaxPressureBox}) {
        f.Text[box].text.clear();
    }
    if (s.state.program.CommentsOff != 1) {
        ShowMotorRatingAdvice(s);
    }
    const bool kw = program::MetricOrUkSelected(f);
    FillList1(f, kw ? ValueList::MotorKw : ValueList::MotorHp);
    ShowInstruction(s, f, kw ? s.msg.MsgListMotorKW : s.msg.MsgListMotorHP);
}

void BeginMotorEfficiencyEntry(program::Session& s, program::ComparisonForm& f)
{
    s.state.program.CurrentEntryStep = program::StepMotorEfficiency;
    program::ClearValueList(f);
    FillList1(f, ValueList::MotorEfficiency);
    ShowInstruction(s, f, s.msg.MsgListMotorEfficiency);
}

void ClickClockPicture(program::Session& s, program::ComparisonForm& f)
{
    if (!PictureClickMayBegin(s, f, program::StageHours)) {
        return;
    }
    program::ClearSavingsAndCloseLists(s, f);
    s.state.program.CurrentEntryStep = program::StepAnnualHours;
    FillList1(f, ValueList::AnnualHours);
    ShowInstruction(s, f, s.msg.MsgListHours);
}

void ClickCostPicture(program::Session& s, program::ComparisonForm& f)
{
    if (!PictureClickMayBegin(s, f, program::StageCost)) {
        return;
    }
    program::ClearSavingsAndCloseLists(s, f);
    s.state.program.CurrentEntryStep = program::StepCostPerKwh;
    FillList1(f, ValueList::EnergyCost);
    const bool pence = f.Option2.value;
    ShowInstruction(s, f, pence ? s.msg.MsgListCostPence : s.msg.MsgListCostCents);
}

bool StoreDriveEfficiency(program::Session& s, program::ComparisonForm& f)
{
    return StoreAndEndEntry(s, f, s.state.inputs.DriveEfficiencyPct, program::kDriveEfficiencyBox,
                            program::StageDrive);
}

bool StoreMotorRating(program::Session& s, program::ComparisonForm& f)
{
    if (!StoreAndHideList(f, s.state.inputs.MotorRatingSelected, program::kSelectedRatingBox)) {
        return false;
    }
    f.Text[program::kCalcRatingBox].text = f.Text[program::kSelectedRatingBox].text;
    return true;
}

bool StoreMotorEfficiency(program::Session& s, program::ComparisonForm& f)
{
    if (!StorePick(f, s.state.inputs.MotorEfficiencyPct, program::kMotorEfficiencyBox)) {
        return false;
    }
    ShowInstruction(s, f, s.msg.MsgHintIdle);
    program::ClearSavingsAndCloseLists(s, f);
    program::StageHandOff(s.state.tutorial, f, program::StageMotor);
    return true;
}

bool StoreOperatingHours(program::Session& s, program::ComparisonForm& f)
{
    return StoreAndEndEntry(s, f, s.state.inputs.AnnualHours, program::kHoursBox,
                            program::StageHours);
}

bool StoreKwhCost(program::Session& s, program::ComparisonForm& f)
{
    return StoreAndEndEntry(s, f, s.state.inputs.CostPerKwhCents, program::kCostBox,
                            program::StageCost);
}

} // namespace entry
