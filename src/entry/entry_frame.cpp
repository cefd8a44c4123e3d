/*
 * Supplies the steps that the single entries share: the check before an entry begins, reading the
 * selected row, storing it in a field and its box, and the closing of an entry. StorePick and
 * EndEntry write to the open screen, and the status text passes through the session state on its
 * way to the display.
 */
#include "entry/entry.h"
#include "entry/steps.h"
#include "program/comparison_form.h"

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

const std::string* SelectedList1Item(program::Session& s)
{
    program::ComparisonForm* f = s.screen();
    return f == nullptr ? nullptr : SelectedItem(f->List1);
}

const std::string* SelectedList2Item(program::Session& s)
{
    program::ComparisonForm* f = s.screen();
    return f == nullptr ? nullptr : SelectedItem(f->List2);
}

bool PictureClickMayBegin(program::Session& s, program::TutorialStage stage)
{
    if (s.screen() == nullptr || s.state.tutorial.StageLocked[stage] == 1) {
        return false;
    }
    if (s.state.program.UnitsChosen == 0) {
        // The click only brings up the choice of units and is then spent; the entry needs another
        // click.
        program::EnsureUnitsChosen(s);
        return false;
    }
    return true;
}

bool StorePick(program::Session& s, engine::Value& field, int box)
{
    const std::string* item = SelectedList1Item(s);
    if (item == nullptr) {
        return false;
    }
    const std::string text = *item;
    // Kept as text; Value::number() converts it when a calculation needs it. A non-null item also
    // proves that a screen is open, so the access below needs no check.
    field = text;
    forms::TextBox& target = s.screen()->Text[box];
    target.text = text;
    target.enabled = true;
    return true;
}

void EndEntry(program::Session& s)
{
    // The screen is not checked here, so callers must know that one is open.
    program::ComparisonForm* f = s.screen();
    s.state.program.StatusText = s.msg.MsgHintIdle;
    program::ShowStatusText(s);
    f->List1.visible = false;
    f->Picture6.visible = false;
}

void ShowInstruction(program::Session& s, const std::string& text)
{
    s.state.program.StatusText = text;
    program::ShowStatusText(s);
}

} // namespace entry
