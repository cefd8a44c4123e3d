/*
 * Saves a report window as a text file and prints the window's image. A save passes three gates in
 * RequestReportSave (data present, not yet saved, user confirms), then WriteReportFile asks for a
 * name, builds the bytes, writes them and tells the user the result. Both share the session's
 * ReportSaved flag, which is set before the writing starts and taken back by NotSaved wherever the
 * writing gives up.
 */
#include "reports/report_save.h"

#include "program/comparison_form.h"
#include "program/screen_variant.h"
#include "reports/report_file_name.h"
#include "reports/report_lines.h"

namespace reports {

namespace {

using program::CatalogueText;
using C = catalogue::MessageCatalogue;

// Holds pointers to catalogue members, not the texts themselves: the tables can be constants, and
// msg.*t.member reads the wording from the session's catalogue at the moment of use.
struct SaveTexts {
    CatalogueText alreadySaved3;
    CatalogueText confirmTitle;
    CatalogueText confirm1;
    CatalogueText confirm4;
    CatalogueText notSavedTitle;
    CatalogueText notSaved1;
    CatalogueText notSaved2;
    CatalogueText notSaved3;
    CatalogueText notSaved4;
    CatalogueText savedTitle;
    CatalogueText saved1;
    CatalogueText saved2;
    CatalogueText saved3;
    CatalogueText saved4;
    const char* defaultName;
};

// Filled by position, so the order must follow SaveTexts. The catalogue entries share one type,
// and two swapped ones would still compile and show the wrong message.
constexpr SaveTexts kFanTexts{
    &C::MsgAlreadySavedText3Fan, &C::MsgSaveConfirmTitleFan, &C::MsgSaveConfirmText1Fan,
    &C::MsgSaveConfirmText4Fan,  &C::MsgNotSavedTitleFan,    &C::MsgNotSavedText1Fan,
    &C::MsgNotSavedText2Fan,     &C::MsgNotSavedText3Fan,    &C::MsgNotSavedText4Fan,
    &C::MsgFileSavedTitleFan,    &C::MsgFileSavedText1Fan,   &C::MsgFileSavedText2Fan,
    &C::MsgFileSavedText3Fan,    &C::MsgFileSavedText4Fan,   "FANDATA",
};

constexpr SaveTexts kPumpTexts{
    &C::MsgAlreadySavedText3Pump, &C::MsgSaveConfirmTitlePump, &C::MsgSaveConfirmText1Pump,
    &C::MsgSaveConfirmText4Pump,  &C::MsgNotSavedTitlePump,    &C::MsgNotSavedText1Pump,
    &C::MsgNotSavedText2Pump,     &C::MsgNotSavedText3Pump,    &C::MsgNotSavedText4Pump,
    &C::MsgFileSavedTitlePump,    &C::MsgFileSavedText1Pump,   &C::MsgFileSavedText2Pump,
    &C::MsgFileSavedText3Pump,    &C::MsgFileSavedText4Pump,   "PUMPDATA",
};

// Where the file name box stands, in twips from the screen's top left.
constexpr int kNameBoxLeft = 500;
constexpr int kNameBoxTop = 500;

// The result refers to a constant table, so callers may keep the reference.
const SaveTexts& TextsOf(const ReportForm& form)
{
    return form.kind == engine::SystemKind::Fan ? kFanTexts : kPumpTexts;
}

ReportFileFacts FactsOf(program::Session& s, const ReportForm& form, std::string fileName)
{
    const std::string& unit = s.state.program.UnitCode;
    ReportFileFacts facts;
    facts.fileName = std::move(fileName);
    facts.date = s.platform.todayShortDate();
    // Read from the inputs as a number, not from the window's box, because FileNumberText does its
    // own formatting.
    facts.peakPressurePct = s.state.inputs.PeakPressurePct.number();
    if (form.kind == engine::SystemKind::Fan) {
        // The fan file asks the fan screen's unit options, not the unit code.
        const program::ComparisonForm* screen = s.FanPrg;
        // With the fan screen closed there are no options to ask, and the rating falls back to "
        // HP".
        facts.ratingInKw = screen != nullptr && (screen->Option1.value || screen->Option2.value);
    } else {
        // "US" gives HP and cents, "UK" gives kW and pence, and any other code gives kW and cents.
        facts.ratingInKw = unit != "US";
        facts.costInPence = unit == "UK";
    }
    return facts;
}

// The save did not happen: the report may be saved again.
void NotSaved(program::Session& s, const std::string& text, const std::string& title)
{
    // Takes back the 1 that RequestReportSave set; otherwise the next try would stop at the
    // already-saved notice.
    s.state.program.ReportSaved = 0;
    s.dialogs.messageBox(text, title, forms::BoxStyle::Critical);
}

// WriteFanReportFile / WritePumpReportFile.
void WriteReportFile(program::Session& s, ReportForm& form, std::string& reportFileName)
{
    const C& msg = s.msg;
    const SaveTexts& t = TextsOf(form);
    const std::string answer = s.dialogs.inputBox(
        forms::Paragraphs({msg.MsgFileNameText1, msg.MsgFileNameText2, msg.MsgFileNameText3}),
        msg.MsgFileNameTitle, t.defaultName, kNameBoxLeft, kNameBoxTop);
    // An empty answer counts as a save that did not happen, so it goes through NotSaved too.
    if (answer.empty()) {
        NotSaved(s,
                 forms::Paragraphs(
                     {msg.*t.notSaved1, msg.*t.notSaved2, msg.*t.notSaved3 + msg.*t.notSaved4}),
                 msg.*t.notSavedTitle);
        return;
    }
    // From here on file.name is used in place of the typed answer, so the report's own name line,
    // the file written and the messages all agree.
    const ReportFileName file = ReportFileNameOf(answer);
    if (file.fault != NameFault::None) {
        NotSaved(s,
                 forms::Paragraphs({"The file name " + file.name + " cannot be used.",
                                    std::string(NameRule(file.fault)), msg.*t.notSaved1}),
                 msg.MsgFileNameTitle);
        return;
    }
    // The whole content is ready before the file is touched, and it is written in one call.
    const std::string bytes = ReportFileBytes(ReportFileLines(form, FactsOf(s, form, file.name)));
    const forms::FileWrite written = s.files.writeWholeFile(file.name, bytes);
    if (!written.written) {
        NotSaved(s,
                 forms::Paragraphs({"The file " + file.name + " could not be written.",
                                    written.reason, msg.*t.notSaved1}),
                 msg.*t.notSavedTitle);
        return;
    }
    // Recorded only after a successful write: a failed try leaves the earlier name and the
    // button's caption as they were.
    reportFileName = file.name;
    form.Command2.caption = msg.MsgReportSavedCaption;
    s.dialogs.messageBox(forms::Paragraphs({msg.*t.saved1 + reportFileName + msg.*t.saved2 +
                                                msg.*t.saved3 + reportFileName + ".",
                                            msg.*t.saved4 + reportFileName}),
                         msg.*t.savedTitle + reportFileName, forms::BoxStyle::Information);
}

} // namespace

void RequestReportSave(program::Session& s, ReportForm& form, std::string& reportFileName)
{
    const C& msg = s.msg;
    const SaveTexts& t = TextsOf(form);
    // The first saving's box stands for the whole report: while it is empty there is nothing to
    // save, and the flag stays untouched.
    if (form.Text14.text.empty()) {
        s.dialogs.messageBox(msg.MsgSaveNoData, msg.MsgSaveNoDataTitle,
                             forms::BoxStyle::Exclamation);
        return;
    }
    // SummaryReport::load sets the flag back to 0, so this blocks a second save only until the
    // report is loaded again.
    if (s.state.program.ReportSaved == 1) {
        s.dialogs.messageBox(forms::Paragraphs({msg.MsgAlreadySavedText1 + msg.MsgAlreadySavedText2,
                                                msg.*t.alreadySaved3}),
                             msg.MsgAlreadySavedTitle, forms::BoxStyle::Critical);
        return;
    }
    const forms::Answer answer = s.dialogs.messageBox(
        forms::Paragraphs(
            {msg.*t.confirm1, msg.MsgSaveConfirmText2 + msg.MsgSaveConfirmText3, msg.*t.confirm4}),
        msg.*t.confirmTitle, forms::BoxStyle::QuestionYesNo);
    if (answer != forms::Answer::Yes) {
        return;
    }
    // Must come before the call: WriteReportFile resets the flag to 0 on failure, and setting it
    // afterwards would mark a failed save as done.
    s.state.program.ReportSaved = 1;
    WriteReportFile(s, form, reportFileName);
}

void PrintReport(program::Session& s, ReportForm& form)
{
    // The image is taken from the window itself, so the buttons are hidden first to keep them off
    // the paper.
    form.Command1.visible = false;
    form.Command2.visible = false;
    form.Command3.visible = false;
    form.Label3.visible = false;
    // A failed print only shows a notice and does not return early, because the buttons must come
    // back either way.
    if (!s.platform.printWindowImage(program::VariantOf(form.kind).reportWindow)) {
        s.dialogs.messageBox("The form can't be printed.", "", forms::BoxStyle::PlainOk);
    }
    form.Command1.visible = true;
    form.Command2.visible = true;
    form.Command3.visible = true;
}

} // namespace reports
