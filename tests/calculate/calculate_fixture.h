// A bare comparison screen with the sample data in its boxes, and checks of
// the boxes that a run showed.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "program/sample_data.h"
#include "support/harness.h"

namespace engine {
inline void PrintTo(const Value& value, std::ostream* os)
{
    *os << (value.isText() ? "text \"" + value.text() + "\""
                           : (value.isNumber() ? "number " + value.text() : "nothing"));
}
} // namespace engine

namespace calculate_tests {

struct SampleScreen : ::testing::Test {
    testing_support::Harness h;
    program::ComparisonForm* form = nullptr;

    void open(engine::SystemKind kind)
    {
        form = &h.useBareForm(kind);
        program::WriteSampleBoxes(*form);
    }
    void openFan() { open(engine::SystemKind::Fan); }
    void openPump() { open(engine::SystemKind::Pump); }

    std::string& text(int box) { return form->Text[box].text; }

    // Points beyond the list are not in use (flow and time emptied).
    void setProfile(std::initializer_list<const char*> flows,
                    std::initializer_list<const char*> times)
    {
        for (int i = 0; i < 5; ++i) {
            text(13 + i).clear();
            text(18 + i).clear();
        }
        int i = 0;
        for (const char* flow : flows) {
            text(13 + i++) = flow;
        }
        i = 0;
        for (const char* time : times) {
            text(18 + i++) = time;
        }
    }

    // No to the demand question, Cancel at the drive cost when the payback is offered.
    void answerNoDemandNoPayback(bool paybackOffered = true)
    {
        h.dialogs.expectMessage(forms::Answer::No);
        if (paybackOffered) {
            h.dialogs.expectInput("");
        }
    }
};

inline void ExpectBox(const testing_support::ShownBox& box, const std::string& text,
                      const std::string& title, forms::BoxStyle style)
{
    EXPECT_EQ(box.kind, testing_support::BoxKind::Message);
    EXPECT_EQ(box.text, text);
    EXPECT_EQ(box.title, title);
    EXPECT_EQ(box.style, style);
}

inline void ExpectInputBox(const testing_support::ShownBox& box, const std::string& prompt,
                           const std::string& title, const std::string& defaultText)
{
    EXPECT_EQ(box.kind, testing_support::BoxKind::Input);
    EXPECT_EQ(box.text, prompt);
    EXPECT_EQ(box.title, title);
    EXPECT_EQ(box.defaultText, defaultText);
    EXPECT_EQ(box.left, 500);
    EXPECT_EQ(box.top, 500);
}

inline void ExpectDemandQuestion(const testing_support::ShownBox& box)
{
    ExpectBox(box, "Do you want to include Demand Charges as part of the calculations?",
              "Calculate Payback Period?", forms::BoxStyle::QuestionYesNoDefaultNo);
}

} // namespace calculate_tests
