/*
 * Brings a comparison screen and its records to their starting state. InitComparisonScreen runs
 * the full sequence, from the status line through pictures and captions to record defaults, box
 * texts and unit options. Fan and pump share all of it, and the differences come from two-column
 * tables, the form's kind or the screen variant. ZeroComparisonRecords touches only the records
 * and ResetDataTableAndUnits only the form, so code that needs both cleared has to call both.
 */
#include "screens/screen_init.h"

#include <array>

#include "program/screen_variant.h"
#include "program/status_line.h"
#include "screens/hover_hints.h"

namespace screens {

namespace {

using catalogue::MessageCatalogue;

struct LabelCaption {
    // Index into the form's Label array. The table covers 2 to 25, each once.
    int label;
    catalogue::CatalogueText fan;
    catalogue::CatalogueText pump;
};

// Labels 3, 9, 17 and 18 differ between the screens. Labels 17 and 18 name the control methods:
// outlet damper and inlet vane for a fan, throttling valve and eddy current clutch for a pump.
constexpr std::array<LabelCaption, 24> kLabelCaptions{{
    {2, &MessageCatalogue::MsgCaptionEfficiency, &MessageCatalogue::MsgCaptionEfficiency},
    {3, &MessageCatalogue::MsgCaptionFan, &MessageCatalogue::MsgCaptionPump},
    {4, &MessageCatalogue::MsgCaptionMotor, &MessageCatalogue::MsgCaptionMotor},
    {5, &MessageCatalogue::MsgCaptionUnitsSelection, &MessageCatalogue::MsgCaptionUnitsSelection},
    {6, &MessageCatalogue::MsgCaptionDrive, &MessageCatalogue::MsgCaptionDrive},
    {7, &MessageCatalogue::MsgCaptionMotorRating, &MessageCatalogue::MsgCaptionMotorRating},
    {8, &MessageCatalogue::MsgCaptionCalcMotorRating, &MessageCatalogue::MsgCaptionCalcMotorRating},
    {9, &MessageCatalogue::MsgCaptionDensity, &MessageCatalogue::MsgCaptionSpecificGravity},
    {10, &MessageCatalogue::MsgCaptionMaxFlow, &MessageCatalogue::MsgCaptionMaxFlow},
    {11, &MessageCatalogue::MsgCaptionMaxPressure, &MessageCatalogue::MsgCaptionMaxPressure},
    {12, &MessageCatalogue::MsgCaptionStaticHead, &MessageCatalogue::MsgCaptionStaticHead},
    {13, &MessageCatalogue::MsgCaptionAnnualHours, &MessageCatalogue::MsgCaptionAnnualHours},
    {14, &MessageCatalogue::MsgCaptionCostPerKwh, &MessageCatalogue::MsgCaptionCostPerKwh},
    {15, &MessageCatalogue::MsgCaptionFlowPercent, &MessageCatalogue::MsgCaptionFlowPercent},
    {16, &MessageCatalogue::MsgCaptionTimePercent, &MessageCatalogue::MsgCaptionTimePercent},
    {17, &MessageCatalogue::MsgCaptionOutletDamper, &MessageCatalogue::MsgCaptionThrottlingValve},
    {18, &MessageCatalogue::MsgCaptionInletVane, &MessageCatalogue::MsgMethodEddyCurrentClutch},
    {19, &MessageCatalogue::MsgCaptionSavingVersus, &MessageCatalogue::MsgCaptionSavingVersus},
    {20, &MessageCatalogue::MsgCaptionPoint1, &MessageCatalogue::MsgCaptionPoint1},
    {21, &MessageCatalogue::MsgCaptionPoint2, &MessageCatalogue::MsgCaptionPoint2},
    {22, &MessageCatalogue::MsgCaptionPoint3, &MessageCatalogue::MsgCaptionPoint3},
    {23, &MessageCatalogue::MsgCaptionPoint4, &MessageCatalogue::MsgCaptionPoint4},
    {24, &MessageCatalogue::MsgCaptionPoint5, &MessageCatalogue::MsgCaptionPoint5},
    {25, &MessageCatalogue::MsgCaptionProfile, &MessageCatalogue::MsgCaptionProfile},
}};

void SetCaptions(const MessageCatalogue& msg, program::ComparisonForm& f)
{
    const bool fan = f.kind == engine::SystemKind::Fan;
    f.mnuexit.caption = msg.MsgMenuExit;
    f.mnureset.caption = msg.MsgMenuReset;
    // This caption is also state: ReportCommand compares it with MsgMenuReport, and a different
    // caption makes it offer the sample data.
    f.mnudemofile.caption = msg.MsgMenuLoadSample;
    f.mnuhelp.caption = msg.MsgMenuHelp;
    f.mnucalculate.caption = msg.MsgMenuCalculate;
    // The variant holds a pointer to a catalogue member, which has to be applied to `msg` to give
    // the text.
    f.mnucomments.caption = msg.*program::VariantOf(f.kind).commentsCaption;

    f.Frame1.caption = msg.MsgCaptionDataTable;
    for (const LabelCaption& row : kLabelCaptions) {
        f.Label[row.label].caption = msg.*(fan ? row.fan : row.pump);
    }
    f.Option1.caption = msg.MsgCaptionMetric;
    f.Option2.caption = msg.MsgCaptionUK;
    f.Option3.caption = msg.MsgCaptionUS;
}

// The curve exponents are set here and not in ZeroComparisonRecords, so clearing the records on
// its own keeps them. Methods A and B take theirs from the variant, while the drive uses 3 on both
// screens.
void SetRecordDefaults(program::AppState& a)
{
    const program::ScreenVariant& v = program::VariantOf(a.program.CurrentSystemKind);
    program::ComparisonInputs& in = a.inputs;
    in.CurveExponentMethodB = v.curveExponentMethodB;
    in.CurveExponentDrive = 3;
    in.CurveExponentMethodA = v.curveExponentMethodA;
    ZeroComparisonRecords(a);
}

} // namespace

void ZeroComparisonRecords(program::AppState& a)
{
    program::ComparisonInputs& in = a.inputs;
    // The list of addresses lets one loop clear separate fields. A new input that should start at
    // 0 has to be added to it.
    for (engine::Value* field :
         {&in.MotorRatingSelected, &in.MotorRatingUsed, &in.FanPumpEfficiencyPct,
          &in.MotorEfficiencyPct, &in.DriveEfficiencyPct, &in.AnnualHours, &in.CostPerKwhCents,
          &in.StaticHeadPct, &in.MaxFlow, &in.MaxPressure, &in.DriveUnitCost,
          &in.InstallationCost}) {
        *field = 0;
    }
    // The ratio starts at 1, in step with the "1" that ResetDataTableAndUnits writes into the
    // density box. Change the two together.
    in.DensityRatio = 1;
    in.PeakPressurePct = 120;
    a.profile.FlowPct.fill(0);
    a.profile.TimePct.fill(0);

    program::ComparisonResults& r = a.results;
    r.AnnualKwh.fill(0);
    r.AnnualCost.fill(0);
    r.AvgEfficiency.fill(0);
    r.SavingsVsMethodA = 0;
    r.SavingsVsMethodB = 0;
    r.TotalSavingsVsMethodA = 0;
    r.PaybackYearsVsMethodA = 0;
    r.DemandChargesIncluded = 0;

    program::CalculationWork& w = a.work;
    // Only index 0 of each method is cleared; the entries for later points keep their values.
    for (int m = 0; m < engine::kMethods; ++m) {
        w.ShaftPower[m][0] = 0;
        w.PartLoadEff[m][0] = 0;
    }
    w.SummerDemandPart = 0;
    w.WinterDemandPart = 0;
    w.CrossDemandPart = 0;
}

void ResetDataTableAndUnits(program::ComparisonForm& f)
{
    // Relies on the flow and time boxes being numbered in one run: it goes from the first flow box
    // to the last of the kPoints time boxes, and shows every box between.
    for (int n = program::kFirstFlowBox; n < program::kFirstTimeBox + engine::kPoints; ++n) {
        f.Text[n].visible = true;
    }
    for (int n = 2; n <= 24; ++n) {
        f.Text[n].text.clear();
    }
    // Written after the clearing loop so that the loop cannot wipe these defaults. The "0" agrees
    // with the StaticHeadPct of 0 in the records.
    f.Text[program::kDensityBox].text = "1";
    f.Text[program::kStaticHeadBox].text = "0";
    for (forms::OptionButton* o : {&f.Option1, &f.Option2, &f.Option3}) {
        o->enabled = true;
        o->visible = true;
        // None of the three is selected, so the user has to choose a unit afresh.
        o->value = false;
    }
}

void LoadComparisonPictures(program::ComparisonForm& f)
{
    const bool fan = f.kind == engine::SystemKind::Fan;
    f.Picture1.picture = BMPSTORE.Picture1_0;
    f.Picture2.picture = BMPSTORE.Picture2_0;
    // The store's numbers do not always follow the form's: Picture3 takes Picture7_2 on the fan
    // screen, and Picture8 takes the clock from Picture6_0.
    f.Picture3.picture = fan ? BMPSTORE.Picture7_2 : BMPSTORE.Picture3_0;
    f.Picture4.picture = BMPSTORE.Picture4_0;
    f.Picture5.picture = BMPSTORE.Picture5_0;
    f.Picture8.picture = BMPSTORE.Picture6_0;
}

void InitComparisonScreen(program::Session& s, program::ComparisonForm& f)
{
    program::ProgramState& p = s.state.program;
    ClearHoverFlags(p);
    // Must be set before ShowStatusText, which puts this text on the status line.
    p.StatusText = s.msg.MsgHintScreenStart;
    program::ShowStatusText(p, f);
    LoadComparisonPictures(f);
    SetCaptions(s.msg, f);
    SetRecordDefaults(s.state);
    ResetDataTableAndUnits(f);
    // Goes with the options unselected just above, so that the program state does not keep a unit
    // that the form no longer shows.
    program::ClearUnitChoice(p);
}

} // namespace screens
