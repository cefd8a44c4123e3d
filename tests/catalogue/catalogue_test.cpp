/*
 * Compares the program's message texts with a table of expected entries. Each table row holds a
 * name, a pointer to the catalogue member, the exact text and the number of the fill function that
 * sets it, so one loop can reach every listed member. The other tests pin down details that are
 * easily lost in editing, such as blanks at the ends, quotes and text length.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "catalogue/expected_entries.h"
#include "catalogue/message_catalogue.h"

namespace {

using catalogue::MessageCatalogue;

TEST(MessageCatalogue, EveryEntryHoldsItsExactText)
{
    const MessageCatalogue c = catalogue::MakeMessageCatalogue();
    for (const auto& e : catalogue_expected::kEntries) {
        EXPECT_EQ(c.*(e.field), e.text) << e.name;
    }
}

TEST(MessageCatalogue, HasAllEntriesUnderDistinctNames)
{
    std::set<std::string> names;
    for (const auto& e : catalogue_expected::kEntries) {
        names.insert(e.name);
    }
    // A repeated name is stored once in the set and would bring the count below 391.
    EXPECT_EQ(names.size(), 391u);
    // The members are strings, so the size of the struct divided by that of one string counts
    // them. A member added without a table row makes the two counts disagree.
    EXPECT_EQ(sizeof(MessageCatalogue) / sizeof(std::string), 391u);
}

TEST(MessageCatalogue, EachFillSetsOnlyItsOwnEntries)
{
    for (int fill : {1, 2}) {
        // Starts with empty strings, so any text found under the other fill's entries was written
        // by the wrong function.
        MessageCatalogue c;
        if (fill == 1) {
            catalogue::FillMessageCatalogue1(c);
        } else {
            catalogue::FillMessageCatalogue2(c);
        }
        for (const auto& e : catalogue_expected::kEntries) {
            if (e.fill == fill) {
                EXPECT_EQ(c.*(e.field), e.text) << e.name;
            } else {
                EXPECT_TRUE((c.*(e.field)).empty()) << e.name << " set by fill " << fill;
            }
        }
    }
}

TEST(MessageCatalogue, KeepsBlanksQuotesAndAmpersands)
{
    const MessageCatalogue c = catalogue::MakeMessageCatalogue();
    // The blanks at the start or end are part of these texts and must not be trimmed.
    EXPECT_EQ(c.MsgCaptionDataTable, " DATA TABLE");
    EXPECT_EQ(c.MsgCaptionSavingVersus, "Potential Cost Saving --- AC DRIVE versus ");
    EXPECT_EQ(c.MsgListTimeRemaining, " Time remaining = ");
    EXPECT_EQ(c.MsgTimePercentEquals, "Percent time equals ");
    EXPECT_EQ(c.MsgMenuExit, "E&xit");
    EXPECT_EQ(c.MsgFileSavedTitleFan, "VIEWING & PRINTING ");
    EXPECT_EQ(c.MsgFileSavedText4Fan, "ou can also print a copy of ");
    EXPECT_EQ(c.MsgFileSavedText4Pump, "You can also print a copy of ");
    EXPECT_EQ(c.MsgReportSavingVsInletVane, "DRIVE vs INLET DAMPER.....");
    EXPECT_EQ(c.MsgReportPeakPressure, "Peak Pressure % :");
}

TEST(MessageCatalogue, RightQuoteIsNotAnAsciiApostrophe)
{
    const MessageCatalogue c = catalogue::MakeMessageCatalogue();
    // The UTF-8 bytes of U+2019, the curly right quote.
    const std::string rightQuote = "\xE2\x80\x99";
    for (const std::string* text : {&c.MsgDriveEffGuide2Text4, &c.MsgDriveEffGuide4Text3}) {
        EXPECT_NE(text->find("AFD" + rightQuote + "s"), std::string::npos);
        EXPECT_EQ(text->find("AFD's"), std::string::npos);
    }
}

TEST(MessageCatalogue, LongestEntriesAreSingleLines)
{
    const MessageCatalogue c = catalogue::MakeMessageCatalogue();
    // size() counts bytes, so a character outside ASCII adds more than one.
    EXPECT_EQ(c.MsgDisclaimerText.size(), 516u);
    EXPECT_EQ(c.MsgStaticHeadHelpPump.size(), 508u);
    for (const auto& e : catalogue_expected::kEntries) {
        EXPECT_EQ((c.*(e.field)).find_first_of("\r\n"), std::string::npos) << e.name;
    }
}

} // namespace
