/*
 * Turns the texts of the form's boxes into one reading, checks that reading and makes the engine's
 * input from it. ReadDataTable looks at the boxes once, and the later steps work on its result, so
 * the values that were checked are the values computed with. DataTableAccepted stops at the first
 * fault and tells the user about that one entry. LoadCalculationInputs makes no checks of its own
 * and relies on an accepted reading; it sorts the profile and adds the few inputs that come from
 * the records.
 */
#include "calculate/data_table.h"

#include <cmath>
#include <optional>
#include <string_view>
#include <utility>

#include "catalogue/message_catalogue.h"
#include "program/status_line.h"

namespace calculate {

using engine::kPoints;
using program::kCalcRatingBox;
using program::kFirstFlowBox;
using program::kFirstTimeBox;
using program::kSelectedRatingBox;
using program::Session;

namespace {

using catalogue::MessageCatalogue;

// The leading number decides most checks; the two "also read whole" kinds ask in addition that the
// entire text is a number. Where the leading number is 85 but the text has more after it, Positive
// passes and PositiveUpTo100 reports the entry as missing.
enum class Check {
    Positive,          // empty, 0 or below is missing
    PositiveUpTo100,   // also read whole: not a number is missing, over 100 exceeds
    PositiveWhole,     // also read whole: not a number is missing
    NotNegative,       // empty or below 0 is missing
    WithinPercentRange // empty or blank passes; no number or below 0 is missing, over 100 exceeds
};

// Picks both the title and the ending of the message in RefuseEntry.
enum class Fault { Missing, Over100 };

// The names are pointers to catalogue members, not texts, which lets the table be a constant. The
// text is looked up in the session's catalogue only when an entry is refused.
struct ValidationRow {
    int box;
    Check check;
    catalogue::CatalogueText fanName;
    catalogue::CatalogueText pumpName; // null: pumpLiteral
    std::string_view pumpLiteral;
};

// The order of the rows is the order of the checks, and only the first fault is shown. The last
// two rows hold the first profile point to a stricter rule than the others: its flow and time must
// be above 0, while ProfileAccepted lets later points be 0 or blank. The array size has to follow
// the number of rows, because a row too few would leave an empty one without a name.
constexpr std::array<ValidationRow, 12> kValidationTable{{
    {program::kSystemEfficiencyBox,
     Check::PositiveUpTo100,
     &MessageCatalogue::MsgFieldEfficiencyFan,
     &MessageCatalogue::MsgFieldEfficiencyPump,
     {}},
    {program::kMotorEfficiencyBox,
     Check::PositiveUpTo100,
     &MessageCatalogue::MsgFieldMotorEfficiency,
     &MessageCatalogue::MsgFieldMotorEfficiency,
     {}},
    {program::kDriveEfficiencyBox,
     Check::PositiveUpTo100,
     &MessageCatalogue::MsgFieldDriveEfficiency,
     &MessageCatalogue::MsgFieldDriveEfficiency,
     {}},
    {kSelectedRatingBox,
     Check::Positive,
     &MessageCatalogue::MsgFieldMotorRating,
     &MessageCatalogue::MsgFieldMotorRating,
     {}},
    {program::kDensityBox, Check::Positive, &MessageCatalogue::MsgFieldDensity, nullptr,
     "Specific Gravity"},
    {program::kMaxFlowBox,
     Check::Positive,
     &MessageCatalogue::MsgFieldMaxFlow,
     &MessageCatalogue::MsgFieldMaxFlow,
     {}},
    {program::kMaxPressureBox,
     Check::Positive,
     &MessageCatalogue::MsgFieldMaxPressure,
     &MessageCatalogue::MsgFieldMaxPressure,
     {}},
    {program::kStaticHeadBox,
     Check::NotNegative,
     &MessageCatalogue::MsgFieldStaticHead,
     &MessageCatalogue::MsgFieldStaticHead,
     {}},
    {program::kHoursBox,
     Check::PositiveWhole,
     &MessageCatalogue::MsgFieldOperatingHours,
     &MessageCatalogue::MsgFieldOperatingHours,
     {}},
    {program::kCostBox,
     Check::Positive,
     &MessageCatalogue::MsgFieldCostPerKwh,
     &MessageCatalogue::MsgFieldCostPerKwh,
     {}},
    {kFirstFlowBox,
     Check::Positive,
     &MessageCatalogue::MsgFieldFlowPoint,
     &MessageCatalogue::MsgFieldFlowPoint,
     {}},
    {kFirstTimeBox,
     Check::Positive,
     &MessageCatalogue::MsgFieldTimePoint,
     &MessageCatalogue::MsgFieldTimePoint,
     {}},
}};

std::optional<Fault> Test(const BoxReading& box, Check check)
{
    const double number = box.number.leading;
    // Handled before the test for empty, since a blank profile box is allowed and means a point
    // not in use.
    if (check == Check::WithinPercentRange) {
        // A typed text without a number is no point left out.
        if (number < 0 || (!box.number.blank && !box.number.found)) {
            return Fault::Missing;
        }
        // The limit itself passes: 100 is accepted and 100.5 is not.
        return number > 100 ? std::optional(Fault::Over100) : std::nullopt;
    }
    // Decided by the text and not by the number, so that an empty static head is not taken for a
    // typed 0, which NotNegative accepts.
    if (box.empty) {
        return Fault::Missing;
    }
    if (check == Check::NotNegative) {
        return number < 0 ? std::optional(Fault::Missing) : std::nullopt;
    }
    // Also catches a 0 that was typed, which is reported as a missing entry and not as a wrong
    // value.
    if (number <= 0) {
        return Fault::Missing;
    }
    if (check == Check::Positive) {
        return std::nullopt;
    }
    const std::optional<double>& whole = box.number.whole;
    if (!whole) {
        return Fault::Missing;
    }
    if (check == Check::PositiveUpTo100 && *whole > 100) {
        return Fault::Over100;
    }
    return std::nullopt;
}

void ShowCalcError(Session& s, const std::string& text)
{
    s.dialogs.messageBox(text, s.msg.MsgCalcErrorTitle, forms::BoxStyle::Exclamation);
}

// Builds the message from its parts in the scratch record: the title, then a paragraph with the
// field name in quotes between the two halves of the sentence. The title goes inside the text as
// well, since the box has its own.
void RefuseEntry(Session& s, Fault fault, const std::string& name)
{
    program::MessageScratch& m = s.state.scratch;
    const bool missing = fault == Fault::Missing;
    m.MessageTitle = missing ? s.msg.MsgCalcIncomplete : s.msg.MsgCalcValueError;
    m.MessagePart[1] = s.msg.MsgCalcEntryFor;
    m.MissingEntryName = name;
    m.MessagePart[2] = missing ? s.msg.MsgCalcIsRequired : s.msg.MsgCalcExceeds100;
    ShowCalcError(s,
                  forms::Paragraphs({m.MessageTitle, m.MessagePart[1] + "\"" + m.MissingEntryName +
                                                         "\"" + m.MessagePart[2]}));
}

std::string FieldName(const Session& s, const ValidationRow& row)
{
    if (s.isFan()) {
        return s.msg.*row.fanName;
    }
    // A row may have no catalogue text for the pump screen, as with the density row; the literal
    // from the table is used then.
    return row.pumpName != nullptr ? s.msg.*row.pumpName : std::string(row.pumpLiteral);
}

bool TableAccepted(Session& s, const DataTableReading& r)
{
    for (const ValidationRow& row : kValidationTable) {
        if (const std::optional<Fault> fault = Test(r.box[row.box], row.check)) {
            RefuseEntry(s, *fault, FieldName(s, row));
            return false;
        }
    }
    return true;
}

// Every profile box between 0 and 100, and the times of the points in use
// (flow above 0) adding up to 100.
bool ProfileAccepted(Session& s, const DataTableReading& r)
{
    const std::array<std::pair<int, const std::string*>, 2> columns{{
        {kFirstFlowBox, &s.msg.MsgFieldFlowPoint},
        {kFirstTimeBox, &s.msg.MsgFieldTimePoint},
    }};
    // All flow boxes are checked before the first time box, so a fault in the last flow is
    // reported ahead of one in the first time.
    for (const auto& [firstBox, name] : columns) {
        for (int i = 0; i < kPoints; ++i) {
            const BoxReading& box = r.box[firstBox + i];
            if (const std::optional<Fault> fault = Test(box, Check::WithinPercentRange)) {
                // Points are numbered from 1 for the user: index 2 is named as point 3.
                RefuseEntry(s, *fault, *name + " " + std::to_string(i + 1));
                return false;
            }
        }
    }
    double total = 0;
    for (int i = 0; i < kPoints; ++i) {
        // A time beside a flow of 0 or a blank flow does not count. Flows of 100, 50 and 0 with
        // times of 60, 40 and 20 add up to 100 and pass, though the time column itself holds 120.
        if (r.box[kFirstFlowBox + i].number.leading > 0) {
            total += r.box[kFirstTimeBox + i].number.leading;
        }
    }
    // Tolerates the rounding of typed fractions such as 33.3 + 33.3 + 33.4.
    if (std::fabs(total - 100) > 1e-9) {
        ShowCalcError(s, program::TimeTotalText(s, total,
                                                total > 100 ? s.msg.MsgTimeTotalLimit
                                                            : s.msg.MsgTimeTotalBelow100));
        return false;
    }
    return true;
}

// An empty Text6 takes the selected rating before the chain runs.
const BoxReading& RatingUsed(const DataTableReading& r)
{
    // Only an empty box gives way to the selected rating. A typed 0 is kept and then refused by
    // RatingAccepted. The result refers into the reading, so it must not outlive it.
    return r.box[kCalcRatingBox].empty ? r.box[kSelectedRatingBox] : r.box[kCalcRatingBox];
}

// The rating the shaft power steps will read.
bool RatingAccepted(Session& s, const DataTableReading& r)
{
    // TableAccepted has already found the selected rating above 0, so a failure here comes from a
    // rating typed into Text6, and the message names that box.
    if (RatingUsed(r).number.leading > 0) {
        return true;
    }
    RefuseEntry(s, Fault::Missing, s.msg.MsgCaptionCalcMotorRating);
    return false;
}

} // namespace

DataTableReading ReadDataTable(const program::ComparisonForm& f)
{
    DataTableReading r;
    // Indexes match the form's Text array. Entries 0 and 1 are not read and keep their default
    // values, so no check may rely on them.
    for (int n = 2; n < static_cast<int>(r.box.size()); ++n) {
        const std::string& text = f.Text[n].text;
        // Whether the box is empty is taken from the raw text and kept apart from the number,
        // because the checks treat an empty box and a typed 0 differently.
        r.box[n] = {text.empty(), engine::ReadBoxNumber(text)};
    }
    r.metricOrUk = program::MetricOrUkSelected(f);
    return r;
}

bool DataTableAccepted(Session& s, const DataTableReading& r)
{
    // The order counts: && stops at the first refusal, so at most one message appears, and the
    // rating check builds on what the table check has established.
    return TableAccepted(s, r) && ProfileAccepted(s, r) && RatingAccepted(s, r);
}

// The form is not touched here; the texts for its profile boxes are returned in the snapshot, so
// the caller can still refuse the result before anything is rewritten.
Snapshot LoadCalculationInputs(Session& s, const DataTableReading& r)
{
    Snapshot snap;
    engine::CalculationInput& in = snap.input;
    const auto box = [&r](int n) { return r.box[n].number.leading; };
    for (int i = 0; i < kPoints; ++i) {
        in.SortedFlowPct[i] = box(kFirstFlowBox + i);
        in.SortedTimePct[i] = box(kFirstTimeBox + i);
    }
    // Both arrays are sorted in one call because the time at an index belongs to the flow at the
    // same index.
    engine::SortProfilePoints(in.SortedFlowPct, in.SortedTimePct);
    // The chain computes with the profile as its rewritten boxes read.
    for (int i = 0; i < kPoints; ++i) {
        // Each value goes to text and back, so any rounding done in writing the text is already in
        // the number that the engine gets.
        snap.flowTexts[i] = engine::NumberText(in.SortedFlowPct[i]);
        in.SortedFlowPct[i] = engine::ReadLeadingNumber(snap.flowTexts[i]);
        snap.timeTexts[i] = engine::NumberText(in.SortedTimePct[i]);
        in.SortedTimePct[i] = engine::ReadLeadingNumber(snap.timeTexts[i]);
    }
    const program::ComparisonInputs& records = s.state.inputs;
    // The kind of system and the exponents at the end come from the records and not from the
    // reading, so they must be set before this call.
    in.kind = s.state.program.CurrentSystemKind;
    in.metricOrUk = r.metricOrUk;
    in.MotorRatingSelected = box(kSelectedRatingBox);
    // Takes the fallback that RatingAccepted checked: with Text6 empty and a selected rating of
    // 50, the chain computes with 50.
    in.MotorRatingUsed = RatingUsed(r).number.leading;
    in.FanPumpEfficiencyPct = box(program::kSystemEfficiencyBox);
    in.MotorEfficiencyPct = box(program::kMotorEfficiencyBox);
    in.DriveEfficiencyPct = box(program::kDriveEfficiencyBox);
    in.CostPerKwhCents = box(program::kCostBox);
    // The validation has found Text11 wholly a number, so its whole reading,
    // which the hours per point take, is this one.
    in.AnnualHours = box(program::kHoursBox);
    in.StaticHeadPct = box(program::kStaticHeadBox);
    in.DensityRatio = box(program::kDensityBox);
    in.SnapshotMaxPressure = box(program::kMaxPressureBox);
    in.SnapshotMaxFlow = box(program::kMaxFlowBox);
    in.CurveExponent = {records.CurveExponentMethodA.number(),
                        records.CurveExponentMethodB.number(), records.CurveExponentDrive.number()};
    return snap;
}

} // namespace calculate
