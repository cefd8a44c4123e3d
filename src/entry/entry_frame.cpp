#include <string>

#include "entry/steps.h"
#include "program/status_line.h"

namespace entry {

namespace {

const std::string* SelectedItem(const forms::ListBox& list)
{
    if (list.selected < 0 || list.selected >= static_cast<int>(list.items.size())) {
        return nullptr;
    }
    // Points into the list itself, so it must be used or copied before the items change.
    return &list.items[static_cast<std::size_t>(list.selected)];
}

} // namespace

const std::string* SelectedList1Item(const program::ComparisonForm& f)
{
    return SelectedItem(f.List1);
}

const std::string* SelectedList2Item(const program::ComparisonForm& f)
{
    return SelectedItem(f.List2);
}

bool PictureClickMayBegin(program::Session& s, const program::ComparisonForm& f,
                          program::TutorialStage stage)
{
    if (s.state.tutorial.StageLocked[stage] == 1) {
        return false;
    }
    if (s.state.program.UnitsChosen == 0) {
        program::EnsureUnitsChosen(s, f);
        return false;
    }
    return true;
}

bool StorePick(program::ComparisonForm& f, engine::Value& field, int box)
{
    const std::string* item = SelectedList1Item(f);
    if (item == nullptr) {
        return false;
    }
    const std::string text = *item;
    field = text;
    forms::TextBox& target = f.Text[box];
    target.text = text;
    target.enabled = true;
    return true;
}

bool StoreAndHideList(program::ComparisonForm& f, engine::Value& field, int box)
{
    if (!StorePick(f, field, box)) {
        return false;
    }
    f.List1.visible = false;
    return true;
}

void EndEntry(program::Session& s, program::ComparisonForm& f)
{
    s.state.program.StatusText = s.msg.MsgHintIdle;
    program::ShowStatusText(s.state.program, f);
    f.List1.visible = false;
    f.Picture6.visible = false;
}

void ShowInstruction(program::Session& s, program::ComparisonForm& f, const std::string& text)
{
    s.state.program.StatusText = text;
    program::ShowStatusText(s.state.program, f);
}

} // namespace entry
