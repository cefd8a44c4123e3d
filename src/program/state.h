// The program-wide records that every window and step shares. One AppState
// lives for the whole run; a test builds a fresh one.
#pragma once

#include <array>
#include <string>

#include "engine/kinds.h"
#include "engine/value.h"

namespace program {

using engine::kMethods;
using engine::kPoints;
using engine::PerMethodPoint;
using engine::PerPoint;
using engine::SystemKind;
using engine::Value;

// Which field the next list pick fills.
enum EntryStep {
    StepNone = 0,
    StepDriveEfficiency = 2,
    StepMotorRating = 3,
    StepMotorEfficiency = 4,
    StepMaxFlow = 5,
    StepMaxPressure = 6,
    StepFanPumpEfficiency = 7,
    StepAnnualHours = 8,
    StepCostPerKwh = 9,
    StepFlow1 = 10,
    StepTime1 = 11,
    StepFlow2 = 12,
    StepTime2 = 13,
    StepFlow3 = 14,
    StepTime3 = 15,
    StepFlow4 = 16,
    StepTime4 = 17,
    StepFlow5 = 18,
    StepTime5 = 19,
    StepDensity = 20,
    StepStaticHead = 21,
    StepStaticHeadOnly = 22,
    StepPointCount = 91,
};

struct ProgramState {
    SystemKind CurrentSystemKind = SystemKind::Fan;
    int CurrentEntryStep = StepNone; // unset at start; only begins write it
    std::string StatusText;
    std::string UnitCode; // "US", "UK", "MT" or "" when none is chosen
    int UnitsUS = 0;
    int UnitsUK = 0;
    int UnitsMetric = 0;
    int UnitsChosen = 0;
    int UnitsWarningRepeat = 0;
    int CommentsOff = 1;
    int ReportSaved = 0; // 1 once the shown report has been saved
    // Per hint control: 1 while its hint is the one last shown, so that moving
    // over it again does not write the hint again.
    int HintShownPicture1 = 0;
    int HintShownPicture2 = 0;
    int HintShownPicture3 = 0;
    int HintShownPicture4 = 0;
    int HintShownPicture5 = 0;
    int HintShownPicture8 = 0;
    int HintShownOption1 = 0;
    int HintShownOption2 = 0;
    int HintShownOption3 = 0;
    int HintShownCommand5 = 0;
};

enum TutorialStage {
    StageUnits = 0,
    StageDrive,
    StageMotor,
    StageSystem,
    StageProfile,
    StageHours,
    StageCost,
    StageCalc,
    StageReport,
    StageReset,
};
inline constexpr int kStages = 10;

struct TutorialState {
    int TutorialMode = 0;
    int CurrentTutorialStep = 0;
    // Per stage: 1 while its commands are ignored; 1 while the tutorial waits for it.
    std::array<int, kStages> StageLocked{};
    std::array<int, kStages> StageWaiting{};
};

struct ComparisonInputs {
    Value MotorRatingSelected;
    Value MotorRatingUsed;
    Value DriveEfficiencyPct;
    Value MotorEfficiencyPct;
    Value FanPumpEfficiencyPct;
    Value DensityRatio;
    Value MaxFlow;
    Value MaxPressure;
    Value StaticHeadPct;
    Value AnnualHours;
    Value CostPerKwhCents;
    Value PeakPressurePct;
    Value CurveExponentMethodA;
    Value CurveExponentMethodB;
    Value CurveExponentDrive;
    Value WinterDemandCharge;
    Value SummerDemandCharge;
    Value DriveUnitCost;
    Value InstallationCost;
};

struct OperatingProfile {
    Value ProfilePointsLeft;
    std::array<Value, kPoints> FlowPct;
    std::array<Value, kPoints> TimePct;
    std::array<double, kPoints> SortedFlowPct{};
    std::array<double, kPoints> SortedTimePct{};
    double TimeTotalPct = 0;
    int DuplicateFlowRejected = 0;
    int TimeTotalOver = 0;
    int TimeTotalShort = 0;
};

struct CalculationWork {
    double SnapshotMaxFlow = 0;
    double SnapshotMaxPressure = 0;
    PerPoint PointHours{};
    std::array<double, kMethods> BaseEff{};
    PerMethodPoint PartLoadEff{};
    double StaticPowerUnitFactor = 0;
    PerMethodPoint ShaftPower{};
    PerMethodPoint StaticPower{};
    PerMethodPoint PointKwh{};
    double SummerDemandPart = 0;
    double WinterDemandPart = 0;
    double CrossDemandPart = 0;
};

struct ComparisonResults {
    std::array<double, kMethods> AnnualKwh{};
    std::array<double, kMethods> AnnualCost{};
    std::array<double, kMethods> AvgEfficiency{};
    double SavingsVsMethodA = 0;
    double SavingsVsMethodB = 0;
    int DemandChargesIncluded = 0;
    Value DemandSavings;
    Value TotalSavingsVsMethodA;
    Value TotalSavingsVsMethodB;
    Value PaybackYearsVsMethodA;
    Value PaybackYearsVsMethodB;
    PerPoint ReportPointHours{};
    PerPoint ReportPointFlowHours{};
    double TotalOperatingFlow = 0;
};

struct MessageScratch {
    std::string MessageTitle;
    std::array<std::string, 8> MessagePart; // MessagePart[1] to MessagePart[7]
    std::string MessageAnswer;
    std::string MissingEntryName;
    std::string InputPrompt;
    std::string InputTitle;
    std::string InputDefault;
    Value DialogEntry;
    std::array<std::string, 7> NumberFormat; // the report's patterns, NumberFormat[1] to [6]
};

struct MotorRatingWork {
    double RatingCalcFlow = 0;
    double RatingCalcPressure = 0;
    double RatingCalcEfficiencyPct = 0;
    double RatingCalcDensity = 0;
    double RatingCalcResult = 0;
    Value ShownCalculatedRating;
    Value ShownSelectedRating;
};

struct AppState {
    ProgramState program;
    TutorialState tutorial;
    ComparisonInputs inputs;
    OperatingProfile profile;
    CalculationWork work;
    ComparisonResults results;
    MessageScratch scratch;
    MotorRatingWork ratingWork;
};

} // namespace program
