// The report's fill and its captions for the unit system.
#include <string>

#include "reports/summary_report.h"

namespace reports {

namespace {

using catalogue::MessageCatalogue;
using Text = catalogue::CatalogueText;

// Texts that differ between the fan and the pump report; the unit-dependent
// ones come as US and as Metric and UK.
struct ReportVariant {
    // kFan and kPump fill these members by position. They all have one type, so two swapped
    // entries would still compile and put the wrong caption on the report.
    Text heading;
    Text note;
    Text methodA;
    Text methodB;
    Text pressureUs;
    Text pressureMetricUk;
    Text maxFlowUs;
    Text maxFlowMetricUk;
    Text efficiency;
    Text savingVsA;
    Text savingVsB;
    Text totalFlowUs;
    Text totalFlowMetricUk;
    Text selectedFlowsUs;
    Text selectedFlowsMetricUk;
};

constexpr ReportVariant kFan{
    &MessageCatalogue::MsgReportHeadingFan,
    &MessageCatalogue::MsgReportNoteFan,
    &MessageCatalogue::MsgMethodOutletDamper,
    &MessageCatalogue::MsgMethodInletVane,
    &MessageCatalogue::MsgReportPressureInches,
    &MessageCatalogue::MsgReportPressureBars,
    &MessageCatalogue::MsgReportMaxFlowCFM,
    &MessageCatalogue::MsgReportMaxFlowCMM,
    &MessageCatalogue::MsgFieldEfficiencyFan,
    &MessageCatalogue::MsgReportSavingVsOutletDamper,
    &MessageCatalogue::MsgReportSavingVsInletVane,
    &MessageCatalogue::MsgReportTotalFlowCubicFt,
    &MessageCatalogue::MsgReportTotalFlowCubicMetres,
    &MessageCatalogue::MsgReportSelectedFlowsCFM,
    &MessageCatalogue::MsgReportSelectedFlowsCMM,
};

// Same order as kFan. Method A is the throttling valve here and method B the eddy current clutch.
constexpr ReportVariant kPump{
    &MessageCatalogue::MsgReportHeadingPump,
    &MessageCatalogue::MsgReportNotePump,
    &MessageCatalogue::MsgMethodThrottlingValve,
    &MessageCatalogue::MsgMethodEddyCurrentClutch,
    &MessageCatalogue::MsgReportPressureFeet,
    &MessageCatalogue::MsgReportPressureMeters,
    &MessageCatalogue::MsgReportMaxFlowGPM,
    &MessageCatalogue::MsgReportMaxFlowLPM,
    &MessageCatalogue::MsgFieldEfficiencyPump,
    &MessageCatalogue::MsgReportSavingVsThrottlingValve,
    &MessageCatalogue::MsgReportSavingVsEddyCurrentClutch,
    &MessageCatalogue::MsgReportTotalFlowGallons,
    &MessageCatalogue::MsgReportTotalFlowLiters,
    &MessageCatalogue::MsgReportSelectedFlowsGPM,
    &MessageCatalogue::MsgReportSelectedFlowsLPM,
};

// Point 1 is at index 0. setLabels reads engine::kPoints entries, so the list must have at least
// that many.
constexpr Text kPointNumbers[] = {
    &MessageCatalogue::MsgReportPoint1, &MessageCatalogue::MsgReportPoint2,
    &MessageCatalogue::MsgReportPoint3, &MessageCatalogue::MsgReportPoint4,
    &MessageCatalogue::MsgReportPoint5,
};

// The unit code raises its flag; no flag is cleared.
constexpr struct {
    const char* code;
    // A pointer to a member: fill applies it to the program state to reach the flag that belongs
    // to the code.
    int program::ProgramState::*flag;
} kUnitFlags[] = {
    {"MT", &program::ProgramState::UnitsMetric},
    {"UK", &program::ProgramState::UnitsUK},
    {"US", &program::ProgramState::UnitsUS},
};

const ReportVariant& VariantOf(engine::SystemKind kind)
{
    return kind == engine::SystemKind::Fan ? kFan : kPump;
}

// Shown plain, or nothing while its % is 0.
std::string PointText(double value, const engine::Value& pct)
{
    // The percentage decides, not the value: 90 % of a maximum flow of 0 still gives a number,
    // while a point at 0 % stays blank.
    return pct.number() == 0 ? std::string() : engine::NumberText(value);
}

} // namespace

// Copies inputs and results into the report's boxes. The annual kWh, costs, savings and average
// efficiencies must already be in the results; the hours and flow of each point and the total flow
// are worked out here and stored with them. It also writes the unit flags and the number patterns
// to the shared state.
void SummaryReport::fill()
{
    program::AppState& a = session_.state;
    program::ProgramState& p = a.program;
    const program::ComparisonInputs& in = a.inputs;
    const program::OperatingProfile& profile = a.profile;
    program::ComparisonResults& r = a.results;
    ReportForm& f = form_;

    // Must come before setLabels, which chooses the unit captions from these flags. An empty unit
    // code raises none.
    for (const auto& unit : kUnitFlags) {
        if (p.UnitCode == unit.code) {
            p.*unit.flag = 1;
        }
    }

    // Slots 0 and 4 are not set here, so format must not be asked for them.
    std::array<std::string, 7>& pattern = a.scratch.NumberFormat;
    pattern[1] = "###,###,###,###,###";
    pattern[2] = "###,###,###,###";
    pattern[3] = "###,###,###,###";
    pattern[5] = "##";
    pattern[6] = ".##";
    const auto format = [&pattern](const engine::Value& value, int n) {
        return engine::FormatNumber(value.number(), pattern[static_cast<std::size_t>(n)]);
    };
    // Only a saving of exactly 0 is replaced by the text; a negative one is shown as a number.
    const auto saving = [&](double value) {
        return value == 0 ? session_.msg.MsgNoSavings : engine::FormatNumber(value, pattern[3]);
    };

    // US pressures use a whole-number pattern, the other units one with decimals, so that a small
    // figure such as 2.5 keeps its fraction.
    f.Text1[0].text = format(in.MaxPressure, p.UnitCode == "US" ? 1 : 6);
    f.Text1[1].text = format(in.MaxFlow, 1);
    // The pattern alone would show nothing for 0.
    f.Text1[2].text = in.StaticHeadPct.number() == 0 ? "0" : format(in.StaticHeadPct, 1);
    f.Text2.text = format(in.FanPumpEfficiencyPct, 5);
    f.Text3.text = format(in.MotorEfficiencyPct, 5);
    f.Text4.text = format(in.DriveEfficiencyPct, 5);
    // Cost and hours are shown as the value's own text, without a pattern. The hours appear again
    // in Text21 with pattern 1.
    f.Text6.text = in.CostPerKwhCents.text();
    f.Text7.text = in.AnnualHours.text();
    f.Text8.text = format(r.AnnualKwh[engine::MethodA], 2);
    f.Text10.text = format(r.AnnualKwh[engine::MethodB], 2);
    f.Text12.text = format(r.AnnualKwh[engine::Drive], 2);
    f.Text9.text = format(r.AnnualCost[engine::MethodA], 3);
    f.Text11.text = format(r.AnnualCost[engine::MethodB], 3);
    f.Text13.text = format(r.AnnualCost[engine::Drive], 3);
    f.Text14.text = saving(r.SavingsVsMethodA);
    f.Text15.text = saving(r.SavingsVsMethodB);
    f.Text16.text = in.MotorRatingUsed.text();
    f.Text17.text = in.MotorRatingSelected.text();

    const double annualHours = in.AnnualHours.number();
    const double maxFlow = in.MaxFlow.number();
    // Starts from 0 on each fill, so filling the report again does not add to the earlier total.
    double flowHours = 0;
    // With the fan sample, point 2 has 90 % flow and 10 % time: 16949 * 0.9 = 15254.1 per minute
    // for 2000 * 10 * 0.01 = 200 hours, so 3050820 flow-hours. The five points sum to 24745540,
    // and 60 times that gives a yearly volume of 1484732400.
    for (std::size_t i = 0; i < engine::kPoints; ++i) {
        const double flow = maxFlow * (profile.FlowPct[i].number() * 0.01);
        r.ReportPointHours[i] = (annualHours * profile.TimePct[i].number()) * 0.01;
        r.ReportPointFlowHours[i] = flow * r.ReportPointHours[i];
        flowHours += r.ReportPointFlowHours[i];
        // Each box is blanked by its own percentage: a point with flow but no time shows its flow
        // and leaves its hours empty.
        f.Text18[i].text = PointText(r.ReportPointHours[i], profile.TimePct[i]);
        f.Text25[i].text = PointText(flow, profile.FlowPct[i]);
    }
    // The flows are per minute: the volume moved in a year.
    r.TotalOperatingFlow = 60 * flowHours;

    setLabels();

    f.Text19.text = in.PeakPressurePct.text();
    // Needs the total from the loop above.
    f.Text20.text = format(r.TotalOperatingFlow, 1);
    f.Text21.text = format(in.AnnualHours, 1);
    f.Text22.text = format(r.AvgEfficiency[engine::MethodA], 6);
    f.Text23.text = format(r.AvgEfficiency[engine::MethodB], 6);
    f.Text24.text = format(r.AvgEfficiency[engine::Drive], 6);
}

// Chooses captions in three ways: the same for every report, by system kind through the variant,
// or by both kind and unit system through units. It reads the unit flags and not the unit code, so
// it relies on fill having raised them.
void SummaryReport::setLabels()
{
    const MessageCatalogue& msg = session_.msg;
    const program::ProgramState& p = session_.state.program;
    const ReportVariant& v = VariantOf(form_.kind);
    // US captions are the default when no flag is set. If a Metric or UK flag is set beside the US
    // one, the Metric and UK captions win.
    const bool metricOrUk = p.UnitsMetric == 1 || p.UnitsUK == 1;
    // Picks one of two catalogue members first, then reads it from this session's catalogue.
    const auto units = [&msg, metricOrUk](Text us, Text metricUk) {
        return msg.*(metricOrUk ? metricUk : us);
    };
    ReportForm& f = form_;

    f.Label2.caption = msg.*v.heading;
    f.Label7.caption =
        units(&MessageCatalogue::MsgReportUnitsUS, &MessageCatalogue::MsgReportUnitsMetricUK);
    // The method names appear in several places on the report, so each label of the array gets the
    // same text.
    for (forms::Label& label : f.Label4) {
        label.caption = msg.*v.methodA;
    }
    for (forms::Label& label : f.Label6) {
        label.caption = msg.*v.methodB;
    }
    for (forms::Label& label : f.Label8) {
        label.caption = msg.MsgMethodACDrive;
    }
    for (forms::Label& label : f.Label5) {
        label.caption = msg.MsgReportVersus;
    }
    f.Label9[0].caption = units(v.pressureUs, v.pressureMetricUk);
    f.Label9[1].caption = units(v.maxFlowUs, v.maxFlowMetricUk);
    f.Label10.caption = msg.*v.efficiency;
    f.Label11.caption = msg.MsgFieldMotorEfficiency;
    f.Label12.caption = msg.MsgFieldDriveEfficiency;
    f.Label13.caption = msg.MsgReportStaticHead;
    f.Label14.caption = msg.MsgReportCostPerKwh;
    f.Label15.caption = msg.MsgReportAnnualHours;
    for (forms::Label& label : f.Label17) {
        label.caption = msg.MsgReportTotalKwh;
    }
    f.Label1[0].caption = msg.MsgReportAnnualCost;
    f.Label16.caption = msg.MsgReportProjectedSaving;
    f.Label18[0].caption = msg.*v.savingVsA;
    f.Label18[1].caption = msg.*v.savingVsB;
    f.Label27[0].caption = msg.MsgReportAvgEfficiency;
    f.Label23.caption = msg.MsgReportMaxCalcRating;
    f.Label24.caption = msg.MsgReportSelectedRating;
    f.Label25.caption = msg.MsgReportPeakPressure;
    f.Label21.caption = units(v.totalFlowUs, v.totalFlowMetricUk);
    f.Label22.caption = msg.MsgReportTotalTime;
    f.Label19[0].caption = msg.MsgReportSelectedProfile;
    for (std::size_t i = 0; i < engine::kPoints; ++i) {
        // Label19[0] holds the heading, so the points are shifted by one: point 1, at i = 0, goes
        // to Label19[1]. The array needs one element more than there are points.
        f.Label19[i + 1].caption = msg.*kPointNumbers[i];
    }
    f.Label20[0].caption = units(v.selectedFlowsUs, v.selectedFlowsMetricUk);
    f.Label20[1].caption = msg.MsgReportSelectedHours;
}

// Depends on the system kind only, not on the units. The result refers to the catalogue's own
// string, so it must not outlive the catalogue.
const std::string& SummaryReport::noteText() const
{
    return session_.msg.*VariantOf(form_.kind).note;
}

} // namespace reports
