// A bare screen with a unit system chosen, and helpers to pick list items by
// their text and to check the boxes that were shown.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "entry/entry.h"
#include "support/harness.h"

namespace engine {

// Field values in failure messages: the kind and the value.
inline void PrintTo(const Value& v, std::ostream* os)
{
    if (v.isNothing()) {
        *os << "nothing";
    } else if (v.isNumber()) {
        *os << "number " << v.text();
    } else {
        *os << "text \"" << v.text() << "\"";
    }
}

} // namespace engine

namespace entry_testing {

enum class Units { None, US, UK, Metric };

inline const char* const kIdle =
    "Click on one of the buttons to enter the data required to calculate the energy comparison.";

inline const char* const kNoUnitsTitle = "Metric, UK or English Measurement Unit Selection";

// The no-units warning with the first line it alternates.
inline std::string NoUnitsText(const catalogue::MessageCatalogue& msg, bool repeat)
{
    return (repeat ? msg.MsgNoUnitsText1Alt : msg.MsgNoUnitsText1) + "\n\n" + msg.MsgNoUnitsText2 +
           "\n\nYou should not change units after data has been entered.";
}

struct EntryFixture : ::testing::Test {
    testing_support::Harness h;
    program::Session& s = h.session;
    program::ComparisonForm* f = nullptr;

    // A fresh screen of the kind, its unit option selected and the choice made.
    program::ComparisonForm& open(engine::SystemKind kind, Units units = Units::US)
    {
        f = &h.useBareForm(kind);
        f->Option1.value = units == Units::Metric;
        f->Option2.value = units == Units::UK;
        f->Option3.value = units == Units::US;
        h.state.program.UnitsChosen = units == Units::None ? 0 : 1;
        return *f;
    }

    // Clicks the List1 row that shows the text; fails when it is not there.
    void pick(const std::string& text)
    {
        const auto& items = f->List1.items;
        const auto it = std::find(items.begin(), items.end(), text);
        ASSERT_TRUE(it != items.end()) << "no item \"" << text << "\" in List1";
        entry::PickList1(s, *f, static_cast<int>(it - items.begin()));
    }

    void pickCount(const std::string& text)
    {
        const auto& items = f->List2.items;
        const auto it = std::find(items.begin(), items.end(), text);
        ASSERT_TRUE(it != items.end()) << "no item \"" << text << "\" in List2";
        entry::PickList2(s, *f, static_cast<int>(it - items.begin()));
    }

    const testing_support::ShownBox& box(std::size_t i) const { return h.dialogs.shown.at(i); }

    void expectBox(std::size_t i, const std::string& title, const std::string& text,
                   forms::BoxStyle style) const
    {
        ASSERT_LT(i, h.dialogs.shown.size()) << "box " << i << " was not shown";
        EXPECT_EQ(box(i).title, title) << "box " << i;
        EXPECT_EQ(box(i).text, text) << "box " << i;
        EXPECT_EQ(box(i).style, style) << "box " << i;
    }

    // The list is offered and the status line shows the instruction in blue.
    void expectOffered(int step, const std::string& status) const
    {
        EXPECT_EQ(h.state.program.CurrentEntryStep, step);
        EXPECT_TRUE(f->Picture6.visible);
        EXPECT_TRUE(f->List1.visible);
        EXPECT_EQ(f->lblText1.caption, status);
        EXPECT_EQ(f->lblText1.foreColor, forms::kBlue);
    }

    // A sequence ended: no list, the idle hint in blue.
    void expectIdle() const
    {
        EXPECT_FALSE(f->Picture6.visible);
        EXPECT_FALSE(f->List1.visible);
        EXPECT_FALSE(f->List2.visible);
        EXPECT_EQ(f->lblText1.caption, kIdle);
        EXPECT_EQ(f->lblText1.foreColor, forms::kBlue);
    }

    // The tutorial runs and waits for the stage, which is open.
    void waitFor(program::TutorialStage stage)
    {
        h.state.tutorial.TutorialMode = 1;
        h.state.tutorial.StageLocked.fill(1);
        h.state.tutorial.StageLocked[stage] = 0;
        h.state.tutorial.StageWaiting[stage] = 1;
        f->Timer1.enabled = false;
        f->Timer1.intervalMs = 200;
    }
};

} // namespace entry_testing
