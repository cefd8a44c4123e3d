#include <algorithm>

#include "engine/value.h"
#include "entry/steps.h"
#include "entry/value_lists.h"
#include "program/stages.h"
#include "program/status_line.h"

namespace entry {

namespace {

using C = catalogue::MessageCatalogue;

// Per point 1 to 5 (index 0 = point 1). Point 1 has no duplicate or
// over-100 refusal, so its entries there are unused.
struct PointTexts {
    catalogue::CatalogueText flowPrompt;
    catalogue::CatalogueText timePrompt;
    catalogue::CatalogueText duplicateText;
    catalogue::CatalogueText flowErrorTitle;
    catalogue::CatalogueText timeErrorTitle;
};

// The null entries of point 1 must never be read. StoreFlow returns before its duplicate test for
// point 1, and StoreTime refuses a total only from point 2 on.
constexpr PointTexts kPointTexts[engine::kPoints] = {
    {&C::MsgListFlow1, &C::MsgListTime1, nullptr, nullptr, nullptr},
    {&C::MsgListFlow2, &C::MsgListTime2, &C::MsgFlow2Duplicate, &C::MsgFlow2EntryErrorTitle,
     &C::MsgTime2EntryErrorTitle},
    {&C::MsgListFlow3, &C::MsgListTime3, &C::MsgFlow3Duplicate, &C::MsgFlow3EntryErrorTitle,
     &C::MsgTime3EntryErrorTitle},
    {&C::MsgListFlow4, &C::MsgListTime4, &C::MsgFlow4Duplicate, &C::MsgFlow4EntryErrorTitle,
     &C::MsgTime4EntryErrorTitle},
    {&C::MsgListFlow5, &C::MsgListTime5, &C::MsgFlow5Duplicate, &C::MsgFlow5EntryErrorTitle,
     &C::MsgTime5EntryErrorTitle},
};

int FlowBox(int point)
{
    return program::kFirstFlowBox + point - 1;
}

int TimeBox(int point)
{
    return program::kFirstTimeBox + point - 1;
}

int FlowStep(int point)
{
    // Each point takes two steps, flow and then time, so point 3 lies 4 after StepFlow1. FlowPoint
    // in the dispatcher reverses this and must change with it.
    return program::StepFlow1 + 2 * (point - 1);
}

int TimeStep(int point)
{
    return program::StepTime1 + 2 * (point - 1);
}

bool ValidPoint(int point)
{
    return point >= 1 && point <= engine::kPoints;
}

double TimeTotal(const program::OperatingProfile& p)
{
    double total = 0;
    // Sums all the points; those not entered or not in use count as 0.
    for (const engine::Value& time : p.TimePct) {
        total += time.number();
    }
    return total;
}

// Points from `first` on take no part: their boxes hide, their values are 0.
void MarkPointsUnused(program::Session& s, program::ComparisonForm& f, int first)
{
    program::OperatingProfile& p = s.state.profile;
    for (int point = std::max(first, 1); point <= engine::kPoints; ++point) {
        const auto i = static_cast<std::size_t>(point - 1);
        f.Text[FlowBox(point)].visible = false;
        f.Text[TimeBox(point)].visible = false;
        p.FlowPct[i] = 0;
        p.TimePct[i] = 0;
        p.SortedFlowPct[i] = 0;
        p.SortedTimePct[i] = 0;
    }
}

void CompleteProfile(program::Session& s, program::ComparisonForm& f)
{
    EndEntry(s, f);
    program::StageHandOff(s.state.tutorial, f, program::StageProfile);
}

} // namespace

namespace {

void CheckProfileComplete(program::Session& s, program::ComparisonForm& f)
{
    program::OperatingProfile& p = s.state.profile;
    const double total = TimeTotal(p);
    if (total < 100) {
        p.TimeTotalPct = total;
        s.dialogs.messageBox(program::TimeTotalText(s, total, s.msg.MsgTimeTotalBelow100),
                             s.msg.MsgTimeTotalErrorTitle, forms::BoxStyle::Exclamation);
        p.TimeTotalShort = 1;
        program::ClearValueList(f);
        FillList1(f, ValueList::Time100);
        return;
    }
    CompleteProfile(s, f);
}

// What every accepted time does.
void AcceptTime(program::Session& s, program::ComparisonForm& f, int point)
{
    program::OperatingProfile& p = s.state.profile;
    p.ProfilePointsLeft = std::max(0.0, p.ProfilePointsLeft.number() - 1);
    if (p.ProfilePointsLeft.number() == 0) {
        CheckProfileComplete(s, f);
    }
    if (p.TimeTotalShort == 1) {
        p.TimeTotalShort = 0;
        return;
    }
    f.List1.visible = false;
    forms::TextBox& box = f.Text[TimeBox(point)];
    box.text = p.TimePct[static_cast<std::size_t>(point - 1)].text();
    box.enabled = true;
}

} // namespace

void ClickProfilePicture(program::Session& s, program::ComparisonForm& f)
{
    if (!PictureClickMayBegin(s, f, program::StageProfile)) {
        return;
    }
    program::ClearSavingsAndCloseLists(s, f);
    program::OperatingProfile& p = s.state.profile;
    for (int point = 1; point <= engine::kPoints; ++point) {
        f.Text[FlowBox(point)].text.clear();
        f.Text[TimeBox(point)].text.clear();
        p.FlowPct[static_cast<std::size_t>(point - 1)] = 0;
        p.TimePct[static_cast<std::size_t>(point - 1)] = 0;
    }
    s.state.program.CurrentEntryStep = program::StepPointCount;
    f.List1.clear();
    f.Picture6.rect.height = 1100;
    f.Picture6.visible = true;
    f.List2.clear();
    f.List2.visible = true;
    f.List2.items = ValueListItems(ValueList::PointCount);
    ShowInstruction(s, f, s.msg.MsgListProfilePoints);
}

bool StoreProfilePointCount(program::Session& s, program::ComparisonForm& f)
{
    const std::string* item = SelectedList2Item(f);
    if (item == nullptr) {
        return false;
    }
    program::OperatingProfile& p = s.state.profile;
    p.ProfilePointsLeft = *item;
    const int count =
        std::clamp(static_cast<int>(p.ProfilePointsLeft.number()), 1, engine::kPoints);
    for (int box = FlowBox(1); box <= TimeBox(engine::kPoints); ++box) {
        f.Text[box].visible = true;
    }
    MarkPointsUnused(s, f, count + 1);
    f.List2.visible = false;
    return true;
}

void BeginFlowEntry(program::Session& s, program::ComparisonForm& f, int point)
{
    if (!ValidPoint(point)) {
        return;
    }
    program::OperatingProfile& p = s.state.profile;
    if (point > 1) {
        if (p.TimeTotalOver == 1) {
            p.TimeTotalOver = 0;
            return;
        }
        if (p.ProfilePointsLeft.number() == 0) {
            return;
        }
        if (TimeTotal(p) == 100) {
            // The time is used up: the points not yet entered take no part.
            MarkPointsUnused(s, f, point);
            p.ProfilePointsLeft = 0;
            CompleteProfile(s, f);
            return;
        }
    }
    s.state.program.CurrentEntryStep = FlowStep(point);
    program::ClearValueList(f);
    FillList1(f, point == 1 ? ValueList::Flow100 : ValueList::Flow99);
    ShowInstruction(s, f, s.msg.*kPointTexts[point - 1].flowPrompt);
}

void BeginTimeEntry(program::Session& s, program::ComparisonForm& f, int point)
{
    if (!ValidPoint(point)) {
        return;
    }
    program::OperatingProfile& p = s.state.profile;
    p.TimeTotalPct = TimeTotal(p);
    s.state.program.CurrentEntryStep = TimeStep(point);
    p.TimePct[static_cast<std::size_t>(point - 1)] = 0;
    program::ClearValueList(f);
    FillList1(f, point == 1 ? ValueList::Time100 : ValueList::Time99);
    ShowInstruction(s, f,
                    s.msg.*kPointTexts[point - 1].timePrompt + s.msg.MsgListTimeRemaining +
                        engine::NumberText(100 - p.TimeTotalPct));
}

bool StoreFlow(program::Session& s, program::ComparisonForm& f, int point)
{
    if (!ValidPoint(point)) {
        return false;
    }
    if (point == 1) {
        return StoreAndHideList(f, s.state.profile.FlowPct[0], FlowBox(1));
    }
    const std::string* item = SelectedList1Item(f);
    if (item == nullptr) {
        return false;
    }
    const std::string text = *item;
    program::OperatingProfile& p = s.state.profile;
    p.FlowPct[static_cast<std::size_t>(point - 1)] = text;
    const bool duplicate =
        std::any_of(p.FlowPct.begin(), p.FlowPct.begin() + (point - 1),
                    [&text](const engine::Value& flow) { return flow.text() == text; });
    if (duplicate) {
        const PointTexts& texts = kPointTexts[point - 1];
        s.dialogs.messageBox(s.msg.*texts.duplicateText, s.msg.*texts.flowErrorTitle,
                             forms::BoxStyle::Exclamation);
        p.DuplicateFlowRejected = 1;
        return true;
    }
    f.List1.visible = false;
    f.Text[FlowBox(point)].text = text;
    f.Text[FlowBox(point)].enabled = true;
    return true;
}

bool StoreTime(program::Session& s, program::ComparisonForm& f, int point)
{
    if (!ValidPoint(point)) {
        return false;
    }
    program::OperatingProfile& p = s.state.profile;
    engine::Value& time = p.TimePct[static_cast<std::size_t>(point - 1)];
    if (point == 1 && p.ProfilePointsLeft.number() == 1) {
        time = 100;
        AcceptTime(s, f, point);
        return true;
    }
    const std::string* item = SelectedList1Item(f);
    if (item == nullptr) {
        return false;
    }
    time = *item;
    const double total = TimeTotal(p);
    if (point > 1 && total > 100) {
        p.TimeTotalPct = total;
        s.dialogs.messageBox(program::TimeTotalText(s, total, s.msg.MsgTimeTotalLimit),
                             s.msg.*kPointTexts[point - 1].timeErrorTitle,
                             forms::BoxStyle::Exclamation);
        program::ClearSavingsAndCloseLists(s, f);
        FillList1(f, ValueList::Time100);
        if (point < engine::kPoints) {
            p.TimeTotalOver = 1;
        }
        return true;
    }
    AcceptTime(s, f, point);
    return true;
}

} // namespace entry
