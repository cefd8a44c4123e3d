// Save File and Print of a report window: the gates before the file, the boxes
// and their texts, names that are refused, writes that fail, and printing.
#include <string>
#include <vector>

#include "report_fixture.h"

namespace reports_test {
namespace {

using forms::Answer;
using forms::BoxStyle;
using testing_support::BoxKind;

// The sample's report, with the boxes that led to it forgotten.
reports::SummaryReport& SampleReport(ReportedScreen& o, SystemKind kind)
{
    o.open(kind);
    reports::SummaryReport& report = o.reportSample();
    // Must come after reportSample, whose own boxes would otherwise shift the counts and indexes
    // that the tests apply to the shown boxes. The report stays owned by o, so the returned
    // reference must not outlive it.
    o.h.dialogs.shown.clear();
    return report;
}

// What the gate test compares of a shown box. The message texts are left to the tests further
// down.
struct Box {
    BoxKind kind;
    std::string title;
    BoxStyle style;
};

// One click on Save File: the state before it, the answers given, and the boxes, flag and file
// expected after it.
struct GateCase {
    const char* name;
    SystemKind kind;
    bool noData;                 // Text14 shows nothing
    int reportSaved;             // before the click
    // The name box has no entry here, because its answer is the typed text. A run that reaches it
    // has two message answers, one before it and one after.
    std::vector<Answer> answers; // message boxes, in order
    const char* typed;           // the name box, when it comes (nullptr: it does not)
    std::vector<Box> boxes;
    // Becomes 1 after a successful save, stays 0 when the user backs out, and stays 1 when the
    // report was saved already.
    int reportSavedAfter;
    const char* written; // the file in the folder afterwards, or nullptr
};

const Box kConfirmFan{BoxKind::Message, "SAVE DATA in FANDATA.TXT?", BoxStyle::QuestionYesNo};
const Box kConfirmPump{BoxKind::Message, "SAVE DATA in PUMPDATA.TXT?", BoxStyle::QuestionYesNo};
const Box kName{BoxKind::Input, "Filename Selection", BoxStyle::PlainOk};
// Expected when the name box comes back empty: the user is told that no copy exists.
const Box kNotSaved{BoxKind::Message, "SAVING A COPY OF THE DATA", BoxStyle::Critical};

// The rows follow the order of the gates: no data, already saved, confirmation, name. The third
// row meets the first two conditions at once to pin which one wins. A typed name is put in upper
// case and always gets .TXT added, so "data" becomes DATA.TXT and "Data.txt" becomes DATA.TXT.TXT.
// The rows copy the Box constants during initialisation, which runs in order of definition within
// a file, so those constants have to stay above.
const GateCase kGates[] = {
    {"no data",
     SystemKind::Fan,
     true,
     0,
     {Answer::Ok},
     nullptr,
     {{BoxKind::Message, "Print Request", BoxStyle::Exclamation}},
     0,
     nullptr},
    {"already saved",
     SystemKind::Fan,
     false,
     1,
     {Answer::Ok},
     nullptr,
     {{BoxKind::Message, "Save File to Directory Request", BoxStyle::Critical}},
     1,
     nullptr},
    {"no data comes before already saved",
     SystemKind::Pump,
     true,
     1,
     {Answer::Ok},
     nullptr,
     {{BoxKind::Message, "Print Request", BoxStyle::Exclamation}},
     1,
     nullptr},
    {"No to the confirmation",
     SystemKind::Fan,
     false,
     0,
     {Answer::No},
     nullptr,
     {kConfirmFan},
     0,
     nullptr},
    {"Cancel in the name box",
     SystemKind::Fan,
     false,
     0,
     {Answer::Yes, Answer::Ok},
     "",
     {kConfirmFan, kName, kNotSaved},
     0,
     nullptr},
    {"a lower-case name",
     SystemKind::Fan,
     false,
     0,
     {Answer::Yes, Answer::Ok},
     "data",
     {kConfirmFan, kName, {BoxKind::Message, "VIEWING & PRINTING DATA.TXT", BoxStyle::Information}},
     1,
     "DATA.TXT"},
    {"a name with its own suffix",
     SystemKind::Pump,
     false,
     0,
     {Answer::Yes, Answer::Ok},
     "Data.txt",
     {kConfirmPump,
      kName,
      {BoxKind::Message, "VIEWING & PRINTING DATA.TXT.TXT", BoxStyle::Information}},
     1,
     "DATA.TXT.TXT"},
    {"the pump's default",
     SystemKind::Pump,
     false,
     0,
     {Answer::Yes, Answer::Ok},
     "PUMPDATA",
     {kConfirmPump,
      kName,
      {BoxKind::Message, "VIEWING & PRINTING PUMPDATA.TXT", BoxStyle::Information}},
     1,
     "PUMPDATA.TXT"},
};

TEST(SaveFile, GatesBeforeTheFile)
{
    for (const GateCase& c : kGates) {
        SCOPED_TRACE(c.name);
        // A new screen for each row, so that no flag, file or queued answer carries over from the
        // row before.
        ReportedScreen o;
        reports::SummaryReport& report = SampleReport(o, c.kind);
        if (c.noData) {
            // Emptying this one box is enough to count as no data; the calculated results stay in
            // the state. The gate therefore goes by what the window shows.
            report.form().Text14.text.clear();
        }
        // Has to follow SampleReport, because opening the report sets the flag to 0.
        o.h.state.program.ReportSaved = c.reportSaved;
        for (std::size_t i = 0; i < c.answers.size(); ++i) {
            // Queues the typed name between the two message answers. For "data" the order is Yes,
            // then the name, then Ok.
            if (i == 1 && c.typed != nullptr) {
                o.h.dialogs.expectInput(c.typed);
            }
            o.h.dialogs.expectMessage(c.answers[i]);
        }
        report.clickSaveFile();

        // An ASSERT, since the loop below indexes the shown boxes by the expected count and would
        // run past the end if fewer had come.
        ASSERT_EQ(o.h.dialogs.shown.size(), c.boxes.size());
        for (std::size_t i = 0; i < c.boxes.size(); ++i) {
            EXPECT_EQ(o.h.dialogs.shown[i].kind, c.boxes[i].kind) << "box " << i;
            EXPECT_EQ(o.h.dialogs.shown[i].title, c.boxes[i].title) << "box " << i;
            EXPECT_EQ(o.h.dialogs.shown[i].style, c.boxes[i].style) << "box " << i;
        }
        EXPECT_EQ(o.h.state.program.ReportSaved, c.reportSavedAfter);
        // Without a written file the button has to keep its caption, so that the window does not
        // claim a save.
        if (c.written == nullptr) {
            EXPECT_TRUE(o.h.files.folder.empty());
            EXPECT_EQ(report.form().Command2.caption, "&Save File");
        } else {
            ASSERT_EQ(o.h.files.folder.size(), 1u);
            EXPECT_EQ(o.h.files.folder.begin()->first, c.written);
            // The new caption ends in a space and carries no file name.
            EXPECT_EQ(report.form().Command2.caption, "File Saved as ");
        }
    }
}

TEST(SaveFile, EachReportSaysWhatItShould)
{
    // The wording is pinned in full for each kind, including line breaks and double spaces, so any
    // edit to the messages has to be made here too.
    const struct {
        SystemKind kind;
        const char* confirm;
        const char* defaultName;
        const char* saved;
        const char* already;
    } cases[] = {
        {SystemKind::Fan,
         "You can save a copy of the data or continue.\n\n"
         "Click on [Yes] to save the data. Click on [No] to cancel saving this data. \n\n"
         "You should be able to recover FANDATA.TXT with most word processors.",
         "FANDATA",
         "You can view or print FANDATA.TXT by running NOTEPAD.EXE from your Windows  "
         "directory and opening FANDATA.TXT.\n\n"
         "ou can also print a copy of FANDATA.TXT",
         "This data has already been saved to the directory where the Energy Comparison "
         "Program resides.\n\n"
         "You can return to the Fan Data Entry Screen and adjust any values."},
        {SystemKind::Pump,
         "You can save a copy of the data or continue.\n\n"
         "Click on [Yes] to save the data. Click on [No] to cancel saving this data. \n\n"
         "You should be able to recover PUMPDATA.TXT with most word processors.",
         "PUMPDATA",
         "You can view or print PUMPDATA.TXT by running NOTEPAD.EXE from your Windows  "
         "directory and opening PUMPDATA.TXT.\n\n"
         "You can also print a copy of PUMPDATA.TXT",
         "This data has already been saved to the directory where the Energy Comparison "
         "Program resides.\n\n"
         "You can return to the Pump Data Entry Screen and adjust any values."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.defaultName);
        ReportedScreen o;
        reports::SummaryReport& report = SampleReport(o, c.kind);
        o.saveAs(c.defaultName);
        // A reference to the live list, which grows again with the second click below.
        const auto& shown = o.h.dialogs.shown;
        // The three are the confirmation, the name box and the saved message, in that order.
        ASSERT_EQ(shown.size(), 3u);
        EXPECT_EQ(shown[0].text, c.confirm);
        EXPECT_EQ(shown[1].text, "Enter the name of the file where you want the data saved.\n\n"
                                 "Do not enter any suffixes or directory paths.\n\n"
                                 "The file will be stored in the directory where the Energy "
                                 "Comparison Program resides.");
        // The name is offered without a suffix, as the prompt asks for none.
        EXPECT_EQ(shown[1].defaultText, c.defaultName);
        EXPECT_EQ(shown[1].left, 500);
        EXPECT_EQ(shown[1].top, 500);
        EXPECT_EQ(shown[2].text, c.saved);

        // One save per showing of the report.
        o.h.dialogs.expectMessage(Answer::Ok);
        report.clickSaveFile();
        EXPECT_EQ(o.h.dialogs.last().text, c.already);
        // Still one write after two clicks: the second ended at the message and did not reach the
        // file.
        EXPECT_EQ(o.h.files.writes, 1);
    }
}

TEST(SaveFile, NoDataAndNotSavedSayWhyAndLeaveSaveFileReady)
{
    ReportedScreen o;
    reports::SummaryReport& report = SampleReport(o, SystemKind::Fan);
    // Clears the box by hand to reach the no-data gate on a report that does have results.
    report.form().Text14.text.clear();
    o.h.dialogs.expectMessage(Answer::Ok);
    report.clickSaveFile();
    EXPECT_EQ(o.h.dialogs.last().text, "There is no data to print");
    // Fills the boxes again in the same window, so that the next attempt gets past the no-data
    // gate.
    report.fill();

    // An empty name stands for Cancel in the name box.
    o.saveAs("");
    EXPECT_EQ(o.h.dialogs.last().text,
              "You have not saved a copy of your data.\n\n"
              "You can save a copy by clicking on the save file button.\n\n"
              "If you exit the program without saving, all data will be lost.");

    // Save File asks again, and this time it saves.
    o.saveAs("fandata");
    // The Information style marks the saved message; the refusals and failures of a save use
    // Critical.
    EXPECT_EQ(o.h.dialogs.last().style, BoxStyle::Information);
    EXPECT_EQ(o.h.files.folder.count("FANDATA.TXT"), 1u);
}

TEST(SaveFile, ANewShowingOfTheReportSavesAgain)
{
    ReportedScreen o;
    o.open(SystemKind::Fan);
    o.reportSample();
    o.saveAs("FIRST");
    // Exit closes the report and leaves o.report null, so the check after the menu click proves
    // that a new one was opened.
    o.report->clickCommand1();

    o.screen->clickMnuReport();
    ASSERT_NE(o.report, nullptr);
    // The caption starts afresh with the new window, and the flag no longer blocks a save.
    EXPECT_EQ(o.report->form().Command2.caption, "&Save File");
    o.saveAs("SECOND");
    EXPECT_EQ(o.h.files.folder.size(), 2u);
    // The chosen file name is also written into the report text, so the second file must carry its
    // own name and not the first one's.
    EXPECT_NE(o.h.files.folder.at("SECOND.TXT").find("REPORT NAME: SECOND.TXT    "),
              std::string::npos);
}

TEST(SaveFile, RefusedNamesWriteNothingAndNameTheRule)
{
    // Each name is paired with a fragment that the refusal has to contain. Where a name breaks
    // more than one rule the row pins which is named: "../DATA" is refused for its slash, and ".."
    // for the two dots rather than for beginning with one. In the last name the escape ends before
    // the M, which is not a hexadecimal digit.
    const struct {
        const char* typed;
        const char* rule;
    } cases[] = {
        {"../DATA", "slash"},
        {"sub/data", "slash"},
        {"sub\\data", "backslash"},
        {"..", "two dots"},
        {"C:DATA", "drive letter"},
        {".hidden", "begin with a dot"},
        {"tab\tname", "control characters"},
        {"what?", "< > : \" | ? *"},
        {"\xCE\xA9MEGA", "Windows-1252"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        ReportedScreen o;
        reports::SummaryReport& report = SampleReport(o, SystemKind::Fan);
        // A file under the default name is already there, so the test would notice if a refused
        // name fell back to the default and replaced it.
        o.h.files.folder["FANDATA.TXT"] = "old";
        o.saveAs(c.typed);

        const testing_support::ShownBox& refusal = o.h.dialogs.last();
        EXPECT_EQ(refusal.style, BoxStyle::Critical);
        EXPECT_EQ(refusal.title, "Filename Selection");
        EXPECT_NE(refusal.text.find(c.rule), std::string::npos) << refusal.text;
        EXPECT_EQ(o.h.files.writes, 0);
        // Compares the whole folder, which catches a stray new file as well as a change to the old
        // one.
        EXPECT_EQ(o.h.files.folder, (std::map<std::string, std::string>{{"FANDATA.TXT", "old"}}));
        EXPECT_EQ(o.h.state.program.ReportSaved, 0);
        EXPECT_EQ(report.form().Command2.caption, "&Save File");

        // The user may try again at once.
        o.h.dialogs.expectMessage(Answer::No);
        report.clickSaveFile();
        // The confirmation comes first again and not the already-saved message, which shows that a
        // refusal leaves the report unsaved.
        EXPECT_EQ(o.h.dialogs.last().title, "SAVE DATA in FANDATA.TXT?");
    }
}

TEST(SaveFile, AFailedWriteIsNeverReportedAsSaved)
{
    ReportedScreen o;
    reports::SummaryReport& report = SampleReport(o, SystemKind::Pump);
    o.h.files.folder["PUMPDATA.TXT"] = "old";
    // The reason set here has to reach the user word for word, as the middle paragraph of the
    // failure box.
    o.h.files.failWith = "No space left on device";
    o.saveAs("PUMPDATA");

    ASSERT_EQ(o.h.dialogs.shown.size(), 3u);
    const testing_support::ShownBox& failure = o.h.dialogs.last();
    EXPECT_EQ(failure.style, BoxStyle::Critical);
    EXPECT_EQ(failure.title, "SAVING A COPY OF THE DATA");
    EXPECT_EQ(failure.text, "The file PUMPDATA.TXT could not be written.\n\n"
                            "No space left on device\n\n"
                            "You have not saved a copy of your data.");
    // A failed write must leave the earlier file whole.
    EXPECT_EQ(o.h.files.folder.at("PUMPDATA.TXT"), "old");
    // With the flag still 0 the already-saved gate stays open, which the retry below depends on.
    EXPECT_EQ(o.h.state.program.ReportSaved, 0);
    EXPECT_EQ(report.form().Command2.caption, "&Save File");

    // Once the disk has room the same showing saves.
    o.h.files.failWith.reset();
    o.saveAs("PUMPDATA");
    EXPECT_EQ(o.h.dialogs.last().style, BoxStyle::Information);
    EXPECT_TRUE(o.h.files.folder.at("PUMPDATA.TXT").starts_with("REPORT SUBJECT: "));
}

TEST(SaveFile, AnExistingFileIsReplacedWithoutAQuestion)
{
    ReportedScreen o;
    SampleReport(o, SystemKind::Fan);
    // The old content is long and uniform, so bytes left over from it would spoil the check of the
    // file's end.
    o.h.files.folder["FANDATA.TXT"] = std::string(10000, 'x');
    o.saveAs("FANDATA");
    const std::string& bytes = o.h.files.folder.at("FANDATA.TXT");
    EXPECT_TRUE(bytes.starts_with("REPORT SUBJECT: "));
    // The last figure line is followed by one empty line, and lines end in a carriage return and a
    // line feed.
    EXPECT_TRUE(bytes.ends_with(" Peak Pressure % :   120 \r\n\r\n"));
    // Confirmation, name and saved message, with no fourth box that asks about replacing the file.
    EXPECT_EQ(o.h.dialogs.shown.size(), 3u);
}

TEST(Print, ThePageShowsTheWindowWithoutItsButtonsAndTheyComeBack)
{
    // Both outcomes run through the same checks, because the buttons have to come back whether or
    // not the page was printed.
    for (const bool printerWorks : {true, false}) {
        SCOPED_TRACE(printerWorks ? "printed" : "printer failed");
        ReportedScreen o;
        reports::SummaryReport& report = SampleReport(o, SystemKind::Pump);
        const std::string before = report.form().Text14.text;
        o.h.platform.printSucceeds = printerWorks;
        int prints = 0;
        // Runs in the middle of printing, when the buttons are expected to be hidden; after
        // clickPrint returns that state is gone. It captures locals by reference, so it must not
        // be called after this pass of the loop.
        o.h.platform.onPrint = [&](WindowId id) {
            ++prints;
            const reports::ReportForm& f = report.form();
            EXPECT_EQ(id, WindowId::PumpReport);
            EXPECT_FALSE(f.Command1.visible);
            EXPECT_FALSE(f.Command2.visible);
            EXPECT_FALSE(f.Command3.visible);
            EXPECT_FALSE(f.Label3.visible);
        };
        // Only a failure shows a box, so an answer is queued for that case alone.
        if (!printerWorks) {
            o.h.dialogs.expectMessage(Answer::Ok);
        }
        report.clickPrint();
        EXPECT_EQ(prints, 1);
        if (!printerWorks) {
            ASSERT_EQ(o.h.dialogs.shown.size(), 1u);
            EXPECT_EQ(o.h.dialogs.last().text, "The form can't be printed.");
            EXPECT_EQ(o.h.dialogs.last().title, "");
            EXPECT_EQ(o.h.dialogs.last().style, BoxStyle::PlainOk);
        } else {
            EXPECT_TRUE(o.h.dialogs.shown.empty());
        }
        const reports::ReportForm& f = report.form();
        EXPECT_TRUE(f.Command1.visible);
        EXPECT_TRUE(f.Command2.visible);
        EXPECT_TRUE(f.Command3.visible);
        // Label3 was hidden before printing too, so making everything visible afterwards would be
        // wrong.
        EXPECT_FALSE(f.Label3.visible);
        EXPECT_EQ(f.Text14.text, before);
        // Printing does not count as saving, so Save File remains available afterwards.
        EXPECT_EQ(o.h.state.program.ReportSaved, 0);

        // It needs no save and can be repeated.
        if (!printerWorks) {
            o.h.dialogs.expectMessage(Answer::Ok);
        }
        report.clickPrint();
        // The count rises with each click, also after a failure.
        EXPECT_EQ(prints, 2);
    }
}

} // namespace
} // namespace reports_test
