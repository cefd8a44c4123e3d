// The controls of the report windows FanReport and PumpReport: one set of
// models, two variants. Numbered control families are arrays: Text1[0] is
// Text1(0). The layout is filled by MakeReportForm.
#pragma once

#include <array>
#include <string>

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

// Calls visit(name, control) for every label and value box of the form, in
// the order the window makes them; a numbered family's members are named
// "Label4(0)" and so on. `Form` is ReportForm or const ReportForm.
template <typename Form, typename Visit> void ForEachLabelAndBox(Form& f, Visit&& visit)
{
    const auto family = [&](auto& members, const char* name) {
        for (std::size_t i = 0; i < members.size(); ++i) {
            visit(std::string(name) + "(" + std::to_string(i) + ")", members[i]);
        }
    };
    visit("Label2", f.Label2);
    visit("Label7", f.Label7);
    visit("Label3", f.Label3);
    family(f.Label4, "Label4");
    family(f.Label5, "Label5");
    family(f.Label6, "Label6");
    family(f.Label8, "Label8");
    family(f.Label9, "Label9");
    family(f.Text1, "Text1");
    visit("Label10", f.Label10);
    visit("Label11", f.Label11);
    visit("Label12", f.Label12);
    visit("Label13", f.Label13);
    visit("Label14", f.Label14);
    visit("Label15", f.Label15);
    visit("Label16", f.Label16);
    visit("Label21", f.Label21);
    visit("Label22", f.Label22);
    visit("Label23", f.Label23);
    visit("Label24", f.Label24);
    visit("Label25", f.Label25);
    family(f.Label1, "Label1");
    family(f.Label17, "Label17");
    family(f.Label18, "Label18");
    family(f.Label19, "Label19");
    family(f.Label20, "Label20");
    family(f.Label27, "Label27");
    visit("Text2", f.Text2);
    visit("Text3", f.Text3);
    visit("Text4", f.Text4);
    visit("Text6", f.Text6);
    visit("Text7", f.Text7);
    visit("Text8", f.Text8);
    visit("Text9", f.Text9);
    visit("Text10", f.Text10);
    visit("Text11", f.Text11);
    visit("Text12", f.Text12);
    visit("Text13", f.Text13);
    visit("Text14", f.Text14);
    visit("Text15", f.Text15);
    visit("Text16", f.Text16);
    visit("Text17", f.Text17);
    visit("Text19", f.Text19);
    visit("Text20", f.Text20);
    visit("Text21", f.Text21);
    visit("Text22", f.Text22);
    visit("Text23", f.Text23);
    visit("Text24", f.Text24);
    family(f.Text25, "Text25");
    family(f.Text18, "Text18");
}

} // namespace reports
