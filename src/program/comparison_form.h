// The controls of the fan screen FanPrg and the pump screen PumpPrg: one set
// of models, two variants. The layout is filled by MakeComparisonForm.
#pragma once

#include <array>

#include "forms/controls.h"
#include "program/state.h"

namespace program {

// The data table boxes by what they hold.
inline constexpr int kSystemEfficiencyBox = 2;  // Text2, FanPumpEfficiencyPct
inline constexpr int kMotorEfficiencyBox = 3;   // Text3, MotorEfficiencyPct
inline constexpr int kDriveEfficiencyBox = 4;   // Text4, DriveEfficiencyPct
inline constexpr int kSelectedRatingBox = 5;    // Text5, MotorRatingSelected
inline constexpr int kCalcRatingBox = 6;        // Text6, MotorRatingUsed
inline constexpr int kDensityBox = 7;           // Text7, DensityRatio
inline constexpr int kMaxFlowBox = 8;           // Text8, MaxFlow
inline constexpr int kMaxPressureBox = 9;       // Text9, MaxPressure
inline constexpr int kStaticHeadBox = 10;       // Text10, StaticHeadPct
inline constexpr int kHoursBox = 11;            // Text11, AnnualHours
inline constexpr int kCostBox = 12;             // Text12, CostPerKwhCents
inline constexpr int kFirstFlowBox = 13;        // Text13 to Text17: FlowPct[0] to FlowPct[4]
inline constexpr int kFirstTimeBox = 18;        // Text18 to Text22: TimePct[0] to TimePct[4]
inline constexpr int kSavingsVsMethodABox = 23; // Text23
inline constexpr int kSavingsVsMethodBBox = 24; // Text24

struct ComparisonForm {
    engine::SystemKind kind = engine::SystemKind::Fan;
    forms::Window window;

    forms::Label lblText1; // status line

    forms::PictureButton Picture1; // AC drive
    forms::PictureButton Picture2; // motor
    forms::PictureButton Picture3; // fan or pump system
    forms::PictureButton Picture4; // operating profile graph
    forms::PictureButton Picture5; // money
    forms::PictureButton Picture7; // logo, no click
    forms::PictureButton Picture8; // clock

    forms::Panel Picture6; // value-list panel holding List1 and List2
    forms::ListBox List1;  // place relative to Picture6
    forms::ListBox List2;

    forms::Frame Frame1;                 // data table
    std::array<forms::TextBox, 25> Text; // Text[2] to Text[24]; place relative to Frame1
    std::array<forms::Label, 26> Label;  // Label[2] to Label[25]; Label[5] outside Frame1
    forms::Line profileRule;             // under "PROFILE", in Frame1
    forms::Line savingsRule;             // under the savings heading, in Frame1
    forms::Line unitsRule;               // under "Units Selection"

    forms::OptionButton Option1; // "Metric"
    forms::OptionButton Option2; // "UK"
    forms::OptionButton Option3; // "US"
    forms::OptionButton Option4; // pump screen only, beside the savings row; in Frame1
    forms::OptionButton Option5;

    forms::CommandButton Command5; // "Calculate"

    forms::Timer Timer1; // tutorial sequencer
    forms::Timer Timer2; // units label blink

    forms::MenuItem mnufunctions;
    forms::MenuItem mnudemofile; // never visible: holds the results marker
    forms::MenuItem mnureset;
    forms::MenuItem mnucomments;
    forms::MenuItem mnuexit;
    forms::MenuItem mnucalculate;
    forms::MenuItem mnureport;
    forms::MenuItem mnuback;
    forms::MenuItem mnudrveff;
    forms::MenuItem mnumotor;
    forms::MenuItem mnusystem; // mnufansys or mnupumpsys
    forms::MenuItem mnuprofile;
    forms::MenuItem mnuophours;
    forms::MenuItem mnucosts; // mnucosts or mnucost
    forms::MenuItem mnuhelp;
};

// The designed controls of a screen, before its load runs.
ComparisonForm MakeComparisonForm(engine::SystemKind kind);

} // namespace program
