// The report's fill and its captions for the unit system.
#include <cmath>
#include <string>

#include "reports/summary_report.h"

namespace reports {

namespace {

using catalogue::MessageCatalogue;
using Text = catalogue::CatalogueText;

// Texts that differ between the fan and the pump report; the unit-dependent
// ones come as US and as Metric and UK.
struct ReportVariant {
    // Each entry is a pointer to a catalogue member, so a table holds no text itself; the wording
    // is read from the session's catalogue when a caption is set.
    Text heading;
    Text note;
    Text methodA;
    Text methodB;
    // The Us entry of a pair also serves when no unit flag is set, see setLabels.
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

// The entries are matched to ReportVariant by position and all have the same type, so a swapped
// pair would compile and show the wrong caption. Keep both tables in the order of the struct.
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

// Indexed from 0 by profile point, with one entry for each of the kPoints points that setLabels
// walks through.
constexpr Text kPointNumbers[] = {
    &MessageCatalogue::MsgReportPoint1, &MessageCatalogue::MsgReportPoint2,
    &MessageCatalogue::MsgReportPoint3, &MessageCatalogue::MsgReportPoint4,
    &MessageCatalogue::MsgReportPoint5,
};

// The unit code raises its flag; no flag is cleared.
constexpr struct {
    const char* code;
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
    // The percentage decides, not the value: a point with a share above 0 is shown even if its own
    // figure comes out as 0.
    return pct.number() == 0 ? std::string() : engine::NumberText(value);
}

// The fill's writes in their order. A figure that is not finite (an overflow)
// ends the fill there: that box or record and every one after it keep what
// they hold.
class FillRun {
  public:
    bool ended() const { return ended_; }

    // Whether the fill may go on with this figure.
    bool takes(double figure)
    {
        // Once set, ended_ stays set, so a finite figure that follows a refused one is refused
        // too. NaN ends the run as infinity does.
        ended_ = ended_ || !std::isfinite(figure);
        return !ended_;
    }
    // The caller builds the text before the figure is checked, so formatting also runs for a
    // figure that is then refused.
    void put(forms::TextBox& box, double figure, std::string text)
    {
        if (takes(figure)) {
            box.text = std::move(text);
        }
    }
    // For results that other code reads from the shared state; a refused figure leaves the old
    // record in place.
    void put(double& record, double figure)
    {
        if (takes(figure)) {
            record = figure;
        }
    }

  private:
    bool ended_ = false;
};

} // namespace

// Raises the unit flag first because setLabels reads it, then writes the input and result boxes,
// derives hours and flow per point into the shared results, sets the captions and fills the
// remaining boxes. One FillRun goes through all of it, so the order of the writes decides what is
// still filled after an overflow.
void SummaryReport::fill()
{
    program::AppState& a = session_.state;
    program::ProgramState& p = a.program;
    const program::ComparisonInputs& in = a.inputs;
    const program::OperatingProfile& profile = a.profile;
    program::ComparisonResults& r = a.results;
    ReportForm& f = form_;

    for (const auto& unit : kUnitFlags) {
        if (p.UnitCode == unit.code) {
            p.*unit.flag = 1;
        }
    }

    std::array<std::string, 7>& pattern = a.scratch.NumberFormat;
    // Kept in the shared scratch record and picked by index below. Entry 4 is not set here, and no
    // write in this fill uses it.
    pattern[1] = "###,###,###,###,###";
    pattern[2] = "###,###,###,###";
    pattern[3] = "###,###,###,###";
    pattern[5] = "##";
    pattern[6] = ".##";

    FillRun run;
    const auto put = [&run, &pattern](forms::TextBox& box, double value, int n) {
        run.put(box, value, engine::FormatNumber(value, pattern[static_cast<std::size_t>(n)]));
    };
    // Shows the value's own text without a pattern; the number serves only for the finite check.
    const auto plain = [&run](forms::TextBox& box, const engine::Value& value) {
        run.put(box, value.number(), value.text());
    };
    const auto saving = [&](forms::TextBox& box, double value) {
        // Only an exact 0 gives the no-savings text; a negative saving is formatted as a number.
        run.put(box, value,
                value == 0 ? session_.msg.MsgNoSavings : engine::FormatNumber(value, pattern[3]));
    };

    // Pattern 6 keeps two decimals for pressures outside US units, where a value such as 2.45
    // would lose its meaning as a whole number. An empty unit code takes this pattern too.
    put(f.Text1[0], in.MaxPressure.number(), p.UnitCode == "US" ? 1 : 6);
    put(f.Text1[1], in.MaxFlow.number(), 1);
    // The pattern alone would show nothing for 0.
    if (in.StaticHeadPct.number() == 0) {
        run.put(f.Text1[2], 0, "0");
    } else {
        put(f.Text1[2], in.StaticHeadPct.number(), 1);
    }
    put(f.Text2, in.FanPumpEfficiencyPct.number(), 5);
    put(f.Text3, in.MotorEfficiencyPct.number(), 5);
    put(f.Text4, in.DriveEfficiencyPct.number(), 5);
    plain(f.Text6, in.CostPerKwhCents);
    plain(f.Text7, in.AnnualHours);
    put(f.Text8, r.AnnualKwh[engine::MethodA], 2);
    put(f.Text10, r.AnnualKwh[engine::MethodB], 2);
    put(f.Text12, r.AnnualKwh[engine::Drive], 2);
    put(f.Text9, r.AnnualCost[engine::MethodA], 3);
    put(f.Text11, r.AnnualCost[engine::MethodB], 3);
    put(f.Text13, r.AnnualCost[engine::Drive], 3);
    saving(f.Text14, r.SavingsVsMethodA);
    saving(f.Text15, r.SavingsVsMethodB);
    plain(f.Text16, in.MotorRatingUsed);
    plain(f.Text17, in.MotorRatingSelected);

    const double annualHours = in.AnnualHours.number();
    const double maxFlow = in.MaxFlow.number();
    const auto flowOf = [&](std::size_t i) {
        // FlowPct is a percentage of MaxFlow: 60 with a maximum of 20000 gives 12000.
        return maxFlow * (profile.FlowPct[i].number() * 0.01);
    };
    for (std::size_t i = 0; i < engine::kPoints; ++i) {
        // The year's hours are shared out by TimePct: 4000 hours at 25 % give 1000.
        run.put(r.ReportPointHours[i], (annualHours * profile.TimePct[i].number()) * 0.01);
        // The box shows the record just stored, so it is skipped when that record was refused.
        if (!run.ended()) {
            f.Text18[i].text = PointText(r.ReportPointHours[i], profile.TimePct[i]);
        }
    }
    // Sums flow times hours over the points: 12000 per minute for 1000 hours adds 12,000,000,
    // which the factor 60 below turns into a volume of 720,000,000.
    double flowHours = 0;
    for (std::size_t i = 0; i < engine::kPoints; ++i) {
        run.put(r.ReportPointFlowHours[i], flowOf(i) * r.ReportPointHours[i]);
        // After the run has ended this may add records of an earlier fill, but the sum is then
        // refused as well and goes nowhere.
        flowHours += r.ReportPointFlowHours[i];
    }
    // The flows are per minute: the volume moved in a year.
    run.put(r.TotalOperatingFlow, 60 * flowHours);

    // The captions stand on every load, also after a fill that has ended.
    setLabels();

    // These boxes come after the derived records, so an overflow in the hours or the total flow
    // leaves them as they were.
    plain(f.Text19, in.PeakPressurePct);
    put(f.Text20, r.TotalOperatingFlow, 1);
    // The same hours as in Text7, here with grouped digits instead of the entry's own text.
    put(f.Text21, annualHours, 1);
    put(f.Text22, r.AvgEfficiency[engine::MethodA], 6);
    put(f.Text23, r.AvgEfficiency[engine::MethodB], 6);
    put(f.Text24, r.AvgEfficiency[engine::Drive], 6);
    for (std::size_t i = 0; i < engine::kPoints; ++i) {
        // Blank by FlowPct, while the hours box of the same point goes by TimePct, so one of the
        // two can be empty alone.
        run.put(f.Text25[i], flowOf(i), PointText(flowOf(i), profile.FlowPct[i]));
    }
}

// Takes no part in the FillRun, so every caption is written whatever the figures were.
void SummaryReport::setLabels()
{
    const MessageCatalogue& msg = session_.msg;
    const program::ProgramState& p = session_.state.program;
    const ReportVariant& v = VariantOf(form_.kind);
    // Goes by the flags, not by UnitCode, so they must be raised before this runs. With neither
    // flag set the US captions are used.
    const bool metricOrUk = p.UnitsMetric == 1 || p.UnitsUK == 1;
    const auto units = [&msg, metricOrUk](Text us, Text metricUk) {
        // Picks the member pointer first and then reads that text from the catalogue.
        return msg.*(metricOrUk ? metricUk : us);
    };
    ReportForm& f = form_;

    f.Label2.caption = msg.*v.heading;
    f.Label7.caption =
        units(&MessageCatalogue::MsgReportUnitsUS, &MessageCatalogue::MsgReportUnitsMetricUK);
    // The method names stand in several places on the report, so each group of labels gets the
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
        // Label19[0] holds the heading, so point i sits one place further on: the first point is
        // Label19[1].
        f.Label19[i + 1].caption = msg.*kPointNumbers[i];
    }
    f.Label20[0].caption = units(v.selectedFlowsUs, v.selectedFlowsMetricUk);
    f.Label20[1].caption = msg.MsgReportSelectedHours;
}

const std::string& SummaryReport::noteText() const
{
    // Refers to the catalogue's own text, so the result is valid only as long as that catalogue
    // lives.
    return session_.msg.*VariantOf(form_.kind).note;
}

} // namespace reports
