// The controls of the report windows FanReport and PumpReport: one set of
// models, two variants. Numbered control families are arrays: Text1[0] is
// Text1(0). The layout is filled by MakeReportForm.
#pragma once

#include <array>

#include "engine/kinds.h"
#include "forms/controls.h"

namespace reports {

struct ReportForm {
    engine::SystemKind kind = engine::SystemKind::Fan;
    forms::Window window;

    // Heading
    forms::Label Label2; // heading
    forms::Label Label7; // unit system
    forms::Label Label3; // the note; never visible

    // Method names: [0] the method row, [1] the energy and cost block,
    // [2] the average efficiency block.
    std::array<forms::Label, 3> Label4; // method A
    std::array<forms::Label, 3> Label6; // method B
    std::array<forms::Label, 3> Label8; // the drive
    std::array<forms::Label, 2> Label5; // "vs" between the method names

    // System data
    std::array<forms::Label, 2> Label9;  // [0] pressure, [1] maximum flow
    std::array<forms::TextBox, 3> Text1; // [0] pressure, [1] maximum flow, [2] static head
    forms::Label Label13;                // static head
    forms::Label Label10;                // fan or pump efficiency
    forms::TextBox Text2;
    forms::Label Label11; // motor efficiency
    forms::TextBox Text3;
    forms::Label Label12; // drive efficiency
    forms::TextBox Text4;
    forms::Label Label14; // cost per kWh
    forms::TextBox Text6;
    forms::Label Label15; // annual hours
    forms::TextBox Text7;
    forms::Line systemRule; // under the system data

    // Energy and cost per method
    std::array<forms::Label, 3> Label17; // "Total kilowatt Hours" in the rows of A, B, drive
    forms::TextBox Text8;                // kWh, method A
    forms::TextBox Text10;               // kWh, method B
    forms::TextBox Text12;               // kWh, drive
    std::array<forms::Label, 1> Label1;  // the cost column's heading
    forms::TextBox Text9;                // cost, method A
    forms::TextBox Text11;               // cost, method B
    forms::TextBox Text13;               // cost, drive

    // Average operating efficiency
    std::array<forms::Label, 1> Label27;
    forms::TextBox Text22; // method A
    forms::TextBox Text23; // method B
    forms::TextBox Text24; // drive

    // Savings
    forms::Label Label16;                // "Projected Annual Saving using AC Drives:"
    std::array<forms::Label, 2> Label18; // [0] against method A, [1] against method B
    forms::TextBox Text14;
    forms::TextBox Text15;

    // Motor
    forms::Label Label23; // calculated rating
    forms::TextBox Text16;
    forms::Label Label24; // selected rating
    forms::TextBox Text17;
    forms::Label Label25; // peak pressure
    forms::TextBox Text19;

    // Totals
    forms::Label Label21; // total operating flow
    forms::TextBox Text20;
    forms::Label Label22; // total operating time
    forms::TextBox Text21;

    // Profile: [0] the row's caption, [1] to [5] the column numbers "#1" to "#5".
    std::array<forms::Label, 6> Label19;
    std::array<forms::Label, 2> Label20;  // [0] selected flows, [1] selected hours
    std::array<forms::TextBox, 5> Text25; // flow of points 1 to 5
    std::array<forms::TextBox, 5> Text18; // hours of points 1 to 5

    // Foot
    forms::Line footRule;
    forms::PictureButton Picture1; // drawn picture, no click
    forms::CommandButton Command1; // Exit
    forms::CommandButton Command2; // Save File
    forms::CommandButton Command3; // Print
};

// The designed controls of a report window, before its load runs.
ReportForm MakeReportForm(engine::SystemKind kind);

} // namespace reports
