/*
 * Loads the English user-interface text into a message catalogue: captions, menu labels, hints,
 * help pages, list prompts, error messages and tutorial steps. One function does it with plain
 * assignments from string literals, without branching or reading the catalogue, so the assignments
 * do not depend on each other's order and a second call gives the same result. Where fan and pump
 * wording differ, both forms are stored side by side, and the choice between them is left to the
 * code that reads the catalogue.
 */
#include "catalogue/message_catalogue.h"

namespace catalogue {

// Overwrites the fields named below and touches no others, so a caller that wants different
// wording for one of them has to set it after this call, not before. There is no return value, and
// the function itself checks nothing.
void FillMessageCatalogue1(MessageCatalogue& c)
{
    // The fan and pump captions differ only in their first word. The platform and version wording
    // is repeated in both literals, so a change to either part has to be made twice.
    c.MsgScreenCaptionFan = "Fan System Cost Comparison Program -- Windows 95/98/NT Version 1.0";
    c.MsgScreenCaptionPump = "Pump System Cost Comparison Program -- Windows 95/98/NT Version 1.0";
    c.MsgMenuEnableComments = "Enable Comments";
    c.MsgMenuDisableComments = "Disable Comments";
    // In Windows menu text an ampersand marks the next letter as the access key and is not drawn:
    // "E&xit" shows as Exit with x underlined. Two items in the same menu should not mark the same
    // letter, or the key no longer picks one of them directly.
    c.MsgMenuExit = "E&xit";
    c.MsgMenuReset = "&Reset";
    c.MsgMenuLoadSample = "&Load sample file";
    c.MsgMenuHelp = "&Help";
    c.MsgMenuCalculate = "&Calculate Savings";
    // Unlike MsgMenuEnableComments above, this label marks E as an access key. The two literals
    // are therefore not equal, and code that compares a menu's current text with one of them will
    // not match the other.
    c.MsgMenuEnableCommentsPump = "&Enable Comments";
    // The leading space is part of the caption and moves the words slightly to the right. Trimming
    // it changes the layout, and a comparison against the text must include it.
    c.MsgCaptionDataTable = " DATA TABLE";
    c.MsgCaptionEfficiency = "EFFICIENCY";
    c.MsgCaptionFan = "Fan";
    c.MsgCaptionPump = "Pump";
    c.MsgCaptionMotor = "Motor";
    c.MsgCaptionUnitsSelection = "Units Selection";
    c.MsgCaptionDrive = "Drive";
    // The same words are stored again in MsgFieldMotorRating, which serves as a separate field.
    // Several captions in this group have such a twin further down, so rewording one does not
    // carry over to the other.
    c.MsgCaptionMotorRating = "Motor Rating";
    c.MsgCaptionCalcMotorRating = "Calc Motor Rating";
    c.MsgCaptionDensity = "Density";
    c.MsgCaptionSpecificGravity = "Specific Gravity";
    c.MsgCaptionMaxFlow = "Maximum Flow";
    c.MsgCaptionMaxPressure = "Maximum Pressure";
    c.MsgCaptionStaticHead = "Static Head";
    c.MsgCaptionAnnualHours = "Annual Hours";
    c.MsgCaptionCostPerKwh = "Cost/Kwhrs";
    c.MsgCaptionFlowPercent = "% Flow";
    c.MsgCaptionTimePercent = "% Time";
    // The tutorial text below ties Outlet Damper and Inlet Vane to fans and Throttling Valve to
    // pumps. These names also appear inside longer sentences there, so renaming a caption means
    // editing those sentences as well.
    c.MsgCaptionOutletDamper = "Outlet Damper";
    c.MsgCaptionThrottlingValve = "Throttling Valve";
    c.MsgCaptionInletVane = "Inlet Vane";
    // Ends in a space so that the name of the compared method can follow directly, as in "AC DRIVE
    // versus Inlet Vane". Without the space the two words would run together.
    c.MsgCaptionSavingVersus = "Potential Cost Saving --- AC DRIVE versus ";
    // The point numbers are stored as text like the other captions. They are labels only and
    // cannot serve as indexes without conversion; the loops in shaft_power.cpp count their points
    // from 0, whereas these labels start at 1.
    c.MsgCaptionPoint1 = "1";
    c.MsgCaptionPoint2 = "2";
    c.MsgCaptionPoint3 = "3";
    c.MsgCaptionPoint4 = "4";
    c.MsgCaptionPoint5 = "5";
    c.MsgCaptionProfile = "PROFILE";
    c.MsgCaptionUS = "US";
    c.MsgCaptionUK = "UK";
    c.MsgCaptionMetric = "Metric";
    c.MsgHintScreenStart =
        "Click on any button to enter the data required to calculate the energy comparisons.";
    // Neighbouring literals are joined with nothing between them, so the space before the first
    // closing quote is what separates "the" from "energy". Keep such a space whenever one of the
    // long texts in this function is wrapped again.
    c.MsgHintIdle = "Click on one of the buttons to enter the data required to calculate the "
                    "energy comparison.";
    c.MsgHintCalculate = "Click on this button to begin calculations based on entered data.";
    c.MsgHintMetric = "Click on this checkbox to select metric units of measurement.";
    c.MsgHintUK = "Click on this checkbox to select UK/metric units of measurement.";
    c.MsgHintUS = "Click on this checkbox to select US units of measurement.";
    c.MsgHintDrive = "Click on this picture to open entry lists for drive efficiency";
    c.MsgHintMotor = "Click on this picture to open the entry list for the motor.";
    c.MsgHintSystemFan = "Click on this button to open the entry list for fan data.";
    c.MsgHintSystemPump = "Click on this button to open the entry list for pump data.";
    c.MsgHintProfile = "Click on this button to open the entry list for profile data.";
    c.MsgHintCost = "Click on this button to open the entry list for cost data.";
    c.MsgHintHours = "Click on this button to open the entry list for operating hours.";
    // Each help page has its own numbered fields, and the number of texts varies from page to
    // page: this one has two, page 7 has six. Code that shows a page has to know how many of them
    // to use.
    c.MsgHelp1Text1 = "The Energy Comparison Program lets you compare operating costs for various "
                      "methods of controlling airflow.";
    c.MsgHelp1Text2 = "You must enter data which defines the components of the system. You can "
                      "start by clicking on any of the picture buttons.";
    // Page number and page count are written into the title. Adding a ninth page would mean
    // changing "/8" in each of the eight titles, since nothing here works the count out.
    c.MsgHelp1Title = "Energy Comparison Help -- 1/8";
    c.MsgHelp2Text1 = "Clicking the left mouse button on each picture button will cause a list of "
                      "numerical choices to be displayed.";
    c.MsgHelp2Text2 = "You must click the left mouse button on a value in the displayed list per "
                      "the instructions displayed in the upper left corner.";
    c.MsgHelp2Title = "Energy Comparison Help -- 2/8";
    c.MsgHelp3Text1 = "Specific Gravity and Static Head are assigned default values. These values "
                      "can be changed.";
    c.MsgHelp3Text2 =
        "You can click the left mouse button on a field window to activate the choice list.";
    c.MsgHelp3Title = "Energy Comparison Help -- 3/8";
    c.MsgHelp4Text1 = "Clicking the left mouse button on some of the field windows will be the "
                      "same as clicking on the picture.";
    // This rule is only described here and is enforced elsewhere. The messages about missing units
    // and incomplete entry further down state the same conditions, so the wording should stay in
    // step with them.
    c.MsgHelp4Text2 = "You can click on any field window at any time. No calculations are allowed "
                      "until all data is entered and one measurement type is selected.";
    c.MsgHelp4Title = "Energy Comparison Help -- 4/8";
    c.MsgHelp5Text1 = "After you have clicked on a value, it will be displayed in the appropriate "
                      "field on the bottom of the screen.";
    c.MsgHelp5Text2 = "You can change the selected value any time by clicking again on the "
                      "appropriate picture button.";
    c.MsgHelp5Title = "Energy Comparison Help -- 5/8";
    c.MsgHelp6Text1 =
        "Potential energy savings will be displayed in the appropriate field after sufficient data "
        "has been entered and the Calculate Savings button is clicked.";
    c.MsgHelp6Text2 = "The data display fields can only be changed by entering new values from the "
                      "appropriate picture.";
    c.MsgHelp6Title = "Energy Comparison Help -- 6/8";
    // The words before the dots repeat menu labels without their ampersand, here "&Calculate
    // Savings". Relabelling a menu item leaves this page and the tutorial steps that quote it
    // unchanged unless they are edited too.
    c.MsgHelp7Text1 = "Calculate Savings.... Shows potential savings.";
    c.MsgHelp7Text2 = "Report....Loads sample file or go to report screen.";
    c.MsgHelp7Text3 = "Under the Functions menu are the following functions:";
    c.MsgHelp7Text4 = "Reset....Clears all data fields.";
    c.MsgHelp7Text5 = "Enable/Disable Comments...Locks out some of dialog windows.";
    c.MsgHelp7Text6 = "Exit...Returns to the Main menu screen.";
    c.MsgHelp7Title = "Energy Comparison Help -- 7/8";
    c.MsgHelp8Text1 = "The equations used to calculate potential energy savings are:";
    // Everything after the slash belongs to the divisor, with efficiency as a fraction: 6356 CFM
    // at a fan pressure of 1 and an efficiency of 0.5 gives 2 BHP. ComputeShaftPower likewise
    // divides by a constant times the efficiency. This is display text only, so editing it does
    // not alter the calculation.
    c.MsgHelp8Text2Fan = "BHP = CFM x Fan Pressure / Fan efficiency x 6356";
    // The pump form works the same way: 3960 GPM at a head of 10 and an efficiency of 0.8 gives 10
    // / 0.8 = 12.5 BHP.
    c.MsgHelp8Text2Pump = "BHP = GPM x System Head / Pump efficiency x 3960.";
    // With 10 HP and a motor efficiency of 0.9 this comes to 10 x .746 / 0.9, about 8.29 kW.
    // SumEnergy applies the same kind of step for US units, multiplying by kKwPerHp and dividing
    // by an efficiency, then adds the hours.
    c.MsgHelp8Text3 = "Input to Motor in kW = HP x .746 / motor efficiency";
    c.MsgHelp8Title = "Energy Comparison Help -- 8/8";
    // The reset dialog is built from five separate pieces: warning, question, one line for each
    // button, and title. The bracketed [Yes] and [No] must agree with the buttons the dialog
    // really shows, because the user is told to click them by name.
    c.MsgResetWarning = "You have selected the 'RESET' command. Continuing will erase all data and "
                        "clear the data windows.";
    c.MsgResetQuestion = "Are you sure that you want to continue with this 'RESET' operation.";
    c.MsgResetYes = "Click on the [Yes] button to continue the 'RESET' operation.";
    c.MsgResetNo =
        "Click on the [No] button to exit this message and return without a change to the data.";
    c.MsgResetTitle = "Clear all data windows and reset values to zero.";
    c.MsgSamplePrompt =
        "You can load a typical example of an application or go back to the program.";
    c.MsgSampleYes = "To load an example data file, click on the [Yes] button.";
    c.MsgSampleNo = "To get back to the program, click on the [No] button.";
    c.MsgSampleTitle = "Load an application example";
    // The report messages cover two different obstacles, savings not yet calculated and no
    // measurement units selected, and there are two titles to go with them. Keep the cases apart
    // when rewording, since the user has to do something different for each.
    c.MsgReportNeedsCalc = "Calculate Savings before advancing to printout program.";
    c.MsgReportErrorTitle = "Print Form Request Error";
    c.MsgReportNoUnits = "Data entry invalid, no measurement units were selected.";
    c.MsgReportInvalid =
        "Calculations may be invalid and can not be transferred to the report form.";
    c.MsgReportUnitsErrorTitle = "Measurement Units Selection Error";
    c.MsgMenuLoadingForm = "Loading form";
    c.MsgMenuReport = "Report";
    c.MsgListDriveEfficiency =
        "Select a value of drive efficiency from the list by clicking on that value.";
    // The unit in the prompt matters for the result. The calculation takes the motor rating as kW
    // under metric or UK units and as HP under US units, without converting it, so showing the
    // wrong one of these two prompts would lead the user to enter a value in the wrong unit.
    c.MsgListMotorKW = "Select a value of motor kW rating from the list by clicking on that value.";
    c.MsgListMotorHP = "Select a value of motor HP rating from the list by clicking on that value.";
    c.MsgListMotorEfficiency =
        "Select a value of motor efficiency from the list by clicking on that value.";
    // The prompts for cost ask for hundredths of the currency unit, so an entry of 8 means 0.08
    // per kilowatt hour. Whatever turns energy into money has to allow for that factor of 100.
    c.MsgListCostCents = "Select a value of cost per kilowatt hours in cents from the list by "
                         "clicking on that value.";
    c.MsgListCostPence = "Select a value of cost per kilowatt hours in pence from the list by "
                         "clicking on that value.";
    c.MsgListHours = "Select a value of annual operating hours from the list by clicking on a "
                     "number from the list.";
    // Four flow prompts are needed because both the medium and the unit system change the unit.
    // CFM belongs to the fan formula on help page 8 and GPM to the pump formula; CMM and LPM are
    // their metric counterparts.
    c.MsgListMaxFlowCMM =
        "Select a value of maximum flow in CMM from the list by clicking on that value.";
    c.MsgListMaxFlowCFM =
        "Select a value of maximum flow in CFM from the list by clicking on that value.";
    c.MsgListMaxFlowLPM =
        "Select a value of maximum flow in LPM from the list by clicking on that value.";
    c.MsgListMaxFlowGPM =
        "Select a value of maximum flow in GPM from the list by clicking on that value.";
    // Pressure has four prompts for the same reason as flow. The unit named here has to match the
    // list shown with it, since the number picked carries no unit of its own.
    c.MsgListMaxPressureBars =
        "Select a value of maximum pressure in 'bars' from the list by clicking on that value.";
    c.MsgListMaxPressureInches = "Select a value of maximum pressure in INCHES(water) from the "
                                 "list by clicking on that value.";
    c.MsgListMaxPressureMetres =
        "Select a value of maximum pressure in 'metres' from the list by clicking on that value.";
    // The factor in brackets helps users who know their pressure in PSI: a head of 100 feet is
    // about 43.3 PSI, and 43.3 PSI divided by 0.433 leads back to 100 feet.
    c.MsgListMaxHeadFeet = "Select a value of maximum head in FEET from the list by clicking on "
                           "that value. (1Ft = 0.433PSI)";
    // The text is identical to MsgListStaticHead just below, but the two are separate fields. A
    // correction to one has to be repeated in the other if they are to stay the same.
    c.MsgListStaticHeadFan = "Select a value for static head in percent of maximum system pressure "
                             "from the list by clicking on that value.";
    c.MsgListStaticHead = "Select a value for static head in percent of maximum system pressure "
                          "from the list by clicking on that value.";
    c.MsgListEfficiencyFan =
        "Select a value of fan efficiency from the list by clicking on that value.";
    c.MsgListEfficiencyPump =
        "Select a value of pump efficiency from the list by clicking on that value.";
    c.MsgListSpecificGravity =
        "Select a value for specific gravity from the list by clicking on that value.";
    c.MsgListProfilePoints = "Select how many points in the profile by clicking on that value.";
    // The flow and time prompts carry their point number inside the text instead of having it
    // inserted. Supporting a sixth point would need new fields and new literals here, besides any
    // change to the calculation.
    c.MsgListFlow1 = "Select a value for flow1 in percent of maximum flow from the list by "
                     "clicking on that value.";
    c.MsgListFlow2 = "Select a value for flow2 in percent of maximum flow from the list by "
                     "clicking on that value.";
    c.MsgListFlow3 = "Select a value for flow3 in percent of maximum flow from the list by "
                     "clicking on that value.";
    c.MsgListFlow4 = "Select a value for flow4 in percent of maximum flow from the list by "
                     "clicking on that value.";
    c.MsgListFlow5 = "Select a value for flow5 in percent of maximum flow from the list by "
                     "clicking on that value.";
    c.MsgListTime1 = "Select a value for time1 in percent from the list by clicking on that value.";
    c.MsgListTime2 = "Select a value for time2 in percent from the list by clicking on that value.";
    c.MsgListTime3 = "Select a value for time3 in percent from the list by clicking on that value.";
    c.MsgListTime4 = "Select a value for time4 in percent from the list by clicking on that value.";
    c.MsgListTime5 = "Select a value for time5 in percent from the list by clicking on that value.";
    // Has a space at both ends so it can be attached to a time prompt and be followed by a number:
    // with 60% and 30% already assigned, the line would end in "Time remaining = 10".
    c.MsgListTimeRemaining = " Time remaining = ";
    c.MsgCurveQuestionFan = "You can select the fan curve or use the default curve. Click on [Yes] "
                            "to select or [No] for default.";
    c.MsgCurveQuestionPump = "You can select the pump curve or use the default curve. Click on "
                             "[Yes] to select or [No] for default.";
    c.MsgCurveTitleFan = "Select Fan Curve";
    c.MsgCurveTitlePump = "Select Pump Curve";
    c.MsgPeakPressureText1Fan = "Define the Fan curve by selecting the pressure with the Damper or "
                                "Vane in its' closed position.";
    // Names neither fan nor pump, so one wording suits both, unlike the first text and the caption
    // of this dialog, which come in two forms.
    c.MsgPeakPressureText2 = "The value must be a percentage of the maximum pressure at rated flow "
                             "at the maximum operating point.";
    // The limits are only words here. If the accepted range for the closed-position pressure
    // changes, this sentence has to be changed along with the check, or users will be told the
    // wrong bounds.
    c.MsgPeakPressureRange = "Enter a value from 100 to 150.";
    c.MsgPeakPressureCaptionFan = "Fan Pressure - Full Closed Damper or Vane";
    c.MsgPeakPressureCaptionPump = "Pump Head - Closed Throttle Position";
    // This form starts with a space that its fan counterpart does not have, so the two will not
    // line up exactly when shown in the same place.
    c.MsgPeakPressureText1Pump = " Define the Pump curve by selecting the pressure with the "
                                 "Throttling Valve in its' closed position.";
    // The question offers two routes. Answering No leaves only an efficiency to enter, as the two
    // texts below explain; the other route asks for maximum flow and maximum pressure and derives
    // the motor power from them.
    c.MsgMotorPowerQuestionFan =
        "You can enter the efficiency of the fan or calculate the brake(HP/kW) of the motor by "
        "entering maximum flow and maximum pressure.";
    c.MsgMotorPowerNoFan = "Click on the [No] button if you want to enter the fan efficiency only.";
    c.MsgMotorPowerNoPump =
        "Click on the [No] button if you want to enter the pump efficiency only.";
    c.MsgMotorPowerQuestionPump =
        "You can enter the efficiency of the pump or calculate the brake(HP/kW) of the motor by "
        "entering maximum flow and maximum pressure.";
    c.MsgMotorPowerTitle = "Calculate Motor Power rating";
    // Made to enclose a number together with MsgTimePercentSign: "Percent time equals " + 40 + "%"
    // reads "Percent time equals 40%". The trailing space belongs to the text.
    c.MsgTimePercentEquals = "Percent time equals ";
    c.MsgTimePercentSign = "%";
    // The two total messages cover opposite sides of the same limit. Times of 50, 30 and 10 add up
    // to 90 and fall short of 100%, while choosing 30 instead of 10 would bring the total to 110
    // and go over it.
    c.MsgTimeTotalBelow100 = "Total Time is less than 100%";
    c.MsgTimeTotalLimit = "Select Time for a total no greater than 100%";
    c.MsgTimeTotalErrorTitle = "Total Time Error";
    // The entry error titles run from point 2 to point 5, and this function sets none for point 1.
    // Code that picks a title by point number must allow for that gap.
    c.MsgTime2EntryErrorTitle = "Time2 Entry Error";
    c.MsgTime3EntryErrorTitle = "Time3 Entry Error";
    c.MsgTime4EntryErrorTitle = "Time4 Entry Error";
    c.MsgTime5EntryErrorTitle = "Time5 Entry Error";
    // One title serves the four guide pages that follow, and each page has exactly six texts.
    // Unlike the help titles it carries no page number.
    c.MsgDriveEffGuideTitle = "Understanding the characteristics of PWM AC drive efficiency";
    c.MsgDriveEffGuide1Text1 = "The efficiency of PWM AC drives do not cause a loss in the overall "
                               "system efficiency. The impact of PWM drive efficiency would be "
                               "similar to the efficiency of wires used in a distribution system.";
    c.MsgDriveEffGuide1Text2 = "At no load, the only losses are those of the logic power supply "
                               "(Typically 75 to 150 watts).";
    c.MsgDriveEffGuide1Text3 = "At full load, there are losses resulting from the voltage drops "
                               "across the power switches.";
    c.MsgDriveEffGuide1Text4 =
        "These do not cause greater current demands from the distribution system when compared "
        "against the current demand of the ac motor operating direct on line.";
    c.MsgDriveEffGuide1Text5 = "Only AFDs with forced commutation require power. Older version of "
                               "VVI and CSI AFDs used this method.";
    c.MsgDriveEffGuide1Text6 =
        "Using PWM AC drives, with internal bus inductors, typically results in lower line "
        "currents when compared with operating a motor across the line.";
    c.MsgDriveEffGuide2Text1 = "Efficiency is determined from power out divided by power in. This "
                               "works well with motors and transformers.";
    // Begins with a space, which separates it from the preceding sentence if the texts are joined
    // into one paragraph. MsgDriveEffGuide2Text4 does the same.
    c.MsgDriveEffGuide2Text2 = " With PWM AFDs, power ratings are provided only as a reference.";
    c.MsgDriveEffGuide2Text3 =
        "AFDs are rated as having the ability to support a value of current.";
    // The three escaped bytes are the UTF-8 form of a curly apostrophe, so the text displays
    // correctly only where it is treated as UTF-8. A hex escape swallows as many hex digits as
    // follow it; ending the literal after \x99 keeps the next letters out of the escape, which
    // would matter if the following text began with a letter from a to f.
    c.MsgDriveEffGuide2Text4 = " At maximum continuous rating, AFD\xE2\x80\x99"
                               "s supply the current to the motor as a function of motor load, "
                               "applied voltage and motor characteristics.";
    c.MsgDriveEffGuide2Text5 = "It would make no sense to assign an efficiency number based on "
                               "current out divided by current in. ";
    c.MsgDriveEffGuide2Text6 = "Efficiency only makes sense when the Utility has to provide more "
                               "power than the drive/motor load.";
    c.MsgDriveEffGuide3Text1 = "Since the motor power is defined by the power transferred to the "
                               "load via the shaft, watts is a poor method to use.";
    c.MsgDriveEffGuide3Text2 =
        "The work done by the shaft plus the motor losses result in some value of input electrical "
        "watts defined in terms of volts and amps.";
    c.MsgDriveEffGuide3Text3 =
        "The measured value of volts and amps, no matter how accurate, do not accurately define "
        "the work and losses of the motor with horsepower converted to kilowatts.";
    c.MsgDriveEffGuide3Text4 =
        "When properly set up, PWM AFDs, using some form of series inductance, will always result "
        "in lower input phase amps than would exist for a motor operated across the line.";
    c.MsgDriveEffGuide3Text5 = "This does not mean that efficiency increased to more than 100%, it "
                               "means that overall efficiency increased.";
    c.MsgDriveEffGuide3Text6 =
        "A 5% reduction in amps could mean improved efficiency and/or power factor. Either case "
        "results in lower amps and greater system efficiency.";
    c.MsgDriveEffGuide4Text1 =
        "An AFD operating the motor at half speed would have at least a 50% reduction in "
        "horsepower. On fan loads, the reduction would be greater.";
    c.MsgDriveEffGuide4Text2 =
        "Since motor amps decrease with horsepower, the Utility would have to provide fewer amps.";
    // The sentence does not end here: it stops after "Utility's " and continues in
    // MsgDriveEffGuide4Text4 with "need to double the power". The two have to be shown one after
    // the other, and neither makes sense alone.
    c.MsgDriveEffGuide4Text3 = "Although many AFD\xE2\x80\x99"
                               "s supplier advertise efficiency reductions with speed, a 50% AFD "
                               "efficiency at half speed would not result in the Utility's ";
    c.MsgDriveEffGuide4Text4 = "need to double the power. If the motor amps dropped to 50%, then "
                               "the Utility would have to supply 50% less amps.";
    // Also breaks off in mid-sentence; "the high peak " is completed by "amps that occur" in the
    // next field. Rewording either half means checking the join.
    c.MsgDriveEffGuide4Text5 =
        "This advantage only applies to PWM type AFDs. In addition, PWM AFDs, using dc bus "
        "reactors or ac line reactors, reduce the high peak ";
    c.MsgDriveEffGuide4Text6 = "amps that occur at the peak of the applied voltage waveform. VVI "
                               "AFD do not provide this advantage.";
    c.MsgRatingGuide1Text1 =
        "Estimating the rating value to use in the selection of the Motor Power Rating";
    c.MsgRatingGuide1Text2 = "Using the nameplate power rating of the motor usually results in an "
                             "indication of greater savings than is likely.";
    c.MsgRatingGuide1Text3 = "There are two methods to obtain a good estimate of actual power.";
    c.MsgRatingGuide1Text4 = "The first and most accurate method is to compare actual speed to "
                             "nameplate speed. This is called 'slip comparison'. ";
    c.MsgRatingGuide1Text5 =
        "The second and less accurate method is to compare actual motor amps with nameplate amps.";
    c.MsgRatingGuide2Text1 = "Estimating the rated motor value by using the motor slip method.";
    c.MsgRatingGuide2Text2 = "The first method is done by measuring the motor speed.";
    c.MsgRatingGuide2Text3 = "EXAMPLE:";
    // The figures imply a synchronous speed of 1800 rpm: actual slip is 1800 - 1780 = 20 and rated
    // slip is 1800 - 1760 = 40, so the ratio is 1/2. The 50% in the next text follows from this,
    // so the numbers must be changed together.
    c.MsgRatingGuide2Text4 =
        "An actual motor speed of 1780 rpm versus a nameplate speed of 1760 rpm would indicate "
        "that the motor is slipping 1/2 as much as rated slip.";
    c.MsgRatingGuide2Text5 = "This would indicate that the motor is 50 % loaded.";
    c.MsgRatingGuide2Text6 =
        "This method assumes that the line voltage equals the nameplate voltage.";
    c.MsgRatingGuide3Text1 = "Estimating the rated motor value by using the motor current method.";
    c.MsgRatingGuide3Text2 = "The second method is done by measuring the motor amps.";
    c.MsgRatingGuide3Text3 = "EXAMPLE:";
    // The example scales the nameplate power by the current ratio: 9 / 12 = 0.75, and 0.75 x 10 HP
    // = 7.5 HP. MsgRatingGuide3Text5 quotes the 7.5 again and would be wrong if these figures
    // changed alone.
    c.MsgRatingGuide3Text4 = "A measured value of 9 amps compared to the nameplate amps (12amps) "
                             "of a 10HP motor will yield 3/4 of 10 or 7.5.";
    c.MsgRatingGuide3Text5 =
        "Entering 7.5 as the value for motor power rating will yield more accurate results. A "
        "typical, average value for most installations would be 80% of nameplate rating.";
    c.MsgRatingGuide3Text6 =
        "The second method will become less accurate as the load on the motor decreases. This "
        "occurs because of the no-load current requirements for the motor.";
    // These names are worded to fit into the calculation messages below, so they carry no article,
    // colon or full stop. Density, flow and the rest have one form, while the efficiency of the
    // driven machine needs a fan and a pump form.
    c.MsgFieldEfficiencyFan = "Fan Efficiency";
    c.MsgFieldEfficiencyPump = "Pump Efficiency";
    c.MsgFieldMotorEfficiency = "Motor Efficiency";
    c.MsgFieldDriveEfficiency = "Drive Efficiency";
    c.MsgFieldMotorRating = "Motor Rating";
    c.MsgFieldDensity = "Density";
    c.MsgFieldMaxFlow = "Maximum Flow";
    c.MsgFieldMaxPressure = "Maximum Pressure";
    c.MsgFieldStaticHead = "Static Head";
    c.MsgFieldOperatingHours = "Operating Hours";
    c.MsgFieldCostPerKwh = "Cost/kWhr";
    c.MsgFieldFlowPoint = "% flow operating point";
    c.MsgFieldTimePoint = "% time at operating point";
    c.MsgCalcIncomplete = "Complete data entry is required before calculations can be made.";
    // Together with the next text this wraps a field name: "Entry for " + "Static Head" + " is
    // required for calculation." The inner spaces are stored in the two fragments and not in the
    // field names.
    c.MsgCalcEntryFor = "Entry for ";
    c.MsgCalcIsRequired = " is required for calculation.";
    c.MsgCalcErrorTitle = "Saving Calculation Error";
    c.MsgCalcValueError = "Input Value Error";
    // Follows a field name directly, as in "Motor Efficiency exceeds 100%", which is why it starts
    // with a space.
    c.MsgCalcExceeds100 = " exceeds 100%";
    // Equipment and installation costs are asked for separately, each with its own title. Both
    // prompts name the dollar, even though the cost prompts above also have a version in pence.
    c.MsgPaybackCostPrompt = "Enter cost of AFD unit in $.";
    c.MsgPaybackCostTitle = "AFD Equipment Cost";
    c.MsgPaybackInstallPrompt = "Enter the estimated installation costs in $.";
    c.MsgPaybackInstallTitle = "AFD Installation Costs";
    c.MsgPaybackTitle = "Estimated Payback Period";
    c.MsgCapabilityTitle = "Exceeded Program Capability Error";
    c.MsgCapabilityText1 =
        "Calculated Motor Rating exceeds program capability. Calculation terminated.";
    // The advice follows from the power formula: flow and pressure stand in the numerator and
    // efficiency in the divisor, so lowering either of the first two or raising the last brings
    // the calculated rating down.
    c.MsgCapabilityText2 =
        "Select lower values for system pressure or maximum flow or higher value of efficiency.";
    c.MsgTutorTitle = "Tarrowin Electric Program Tutor";
    c.MsgTutorIntroText1 =
        "This tutorial will guide you through how to use this program to enter the data that will "
        "be used to compare Energy Costs for different methods of flow control.";
    c.MsgTutorIntroText2Fan = "The two methods are fixed Fan speed using an Inlet Vane or Outlet "
                              "Damper and Variable speed method using AC Drives.";
    c.MsgTutorIntroText2Pump = "The two methods are fixed Pump speed using a Throttling Valve and "
                               "Variable speed method using AC Drives.";
    // From here the tutorial goes through units, motor, driven system, profile, hours, cost,
    // calculation, report and saving. Most steps tell the user what to click next, so moving a
    // step also means rewriting the instruction in the one before it.
    c.MsgTutorUnitsText1 =
        "To begin this tutorial, exit this dialog box and click on the Unit selection for US, "
        "Metric or UK. These option boxes are located at the bottom-left of the screen. ";
    c.MsgTutorUnitsText2 = "As you go through the program, instructions in the upper left corner "
                           "of the screen will provide assistance on which entries to select.";
    c.MsgTutorMotorText =
        "For the next step, exit this dialog box and click on the picture of the AC Motor.";
    // The 80% is fixed wording here and in the pump form below. If the program's assumed
    // efficiency changes, both texts need the new figure.
    c.MsgTutorAssumedText1Fan =
        "You will notice that an assumed value for Fan efficiency of 80% has been used.";
    c.MsgTutorAssumedText1Pump =
        "You will notice that an assumed value for Pump efficiency of 80% has been used.";
    c.MsgTutorAssumedText2 = "That value is used, temporarily, for some preliminary calculations "
                             "with assumed pressure and flow.";
    c.MsgTutorAssumedText3Fan =
        "Fan efficiency will be replaced when you select the Fan System picture.";
    c.MsgTutorAssumedText3Pump =
        "Pump efficiency will be replaced when you select the Pump System picture.";
    c.MsgTutorSystemText1Fan =
        "The next step in this tutorial will ask for data to be entered for the fan.";
    c.MsgTutorSystemText1Pump =
        "The next step in this tutorial will ask for data to be entered for the pump.";
    c.MsgTutorSystemText2Fan =
        "After clicking on the Fan picture, a message will appear about the type of fan.";
    c.MsgTutorSystemText2Pump =
        "After clicking on the Pump picture, a message will appear about the type of pump.";
    c.MsgTutorSystemText3Fan = "You will have a choice of the default fan or be able to enter the "
                               "peak pressure capabilities.";
    c.MsgTutorSystemText3Pump = "You will have a choice of the default pump or be able to enter "
                                "the peak pressure capabilities.";
    // Ends with a comma and a space because the sentence goes on in MsgTutorSystemText5, "or
    // selecting efficiency only". That ending is shared, so it must read correctly after both the
    // fan and the pump form.
    c.MsgTutorSystemText4Fan =
        "You will also have the choice of selecting pressure, flow, static head and efficiency for "
        "a calculation of power needed to run the fan, ";
    c.MsgTutorSystemText4Pump =
        "You will also have the choice of selecting pressure, flow, static head and efficiency for "
        "a calculation of power needed to run the pump, ";
    c.MsgTutorSystemText5 = "or selecting efficiency only and let the program 'reverse' calculate "
                            "using the motor rating value that was entered.";
    c.MsgTutorSystemText6Fan = "Exit this dialog box and click on the picture of the Fan System.";
    c.MsgTutorSystemText6Pump = "Exit this dialog box and click on the picture of the Pump System.";
    c.MsgTutorProfileText1 =
        "The next step provides for the operating profile. In a typical application, the air flow "
        "and amount of time at that flow will change.";
    // The word "five" is plain text and does not follow kPoints, which sets the loop length in the
    // calculations. The order described, flows first and then times, is also only stated here.
    c.MsgTutorProfileText2 =
        "You can enter up to five operating points. You must enter the flow points first and then "
        "enter the percent time at each of those flow points.";
    c.MsgTutorProfileText3 = "Instructions in the upper left corner of the screen will provide "
                             "assistance on how much percent time remains.";
    // Entry order can be left free because the calculations read the flows from SortedFlowPct and
    // not in the order typed. They stop at the first zero, so unused points have to come last
    // there.
    c.MsgTutorProfileText4 = "Although you do not have to enter flow in any order, it is suggested "
                             "that a descending order be used.";
    c.MsgTutorProfileText5 =
        "Exit this dialog box now and click on the picture of the Profile Graph.";
    c.MsgTutorHoursText = "For the next step, exit this dialog box and click on the picture of the "
                          "Clock (Operating Hours).";
    c.MsgTutorCostText = "For the next step, exit this dialog box and click on the picture of the "
                         "Money (Cost per kilowatt Hours).";
    c.MsgTutorCalcText1 =
        "The next step of the tutorial allow you to make various energy saving calculations.";
    c.MsgTutorCalcText2 = "You can calculate the estimated savings due to changes in demand.";
    // Simple payback is cost divided by yearly saving: 5000 spent to save 2500 a year is recovered
    // in 2 years, with no interest taken into account.
    c.MsgTutorCalcText3 = "You can calculate the simple payback period based on the costs/saving.";
    c.MsgTutorCalcText4 =
        "You can calculate the estimated savings due to changing the method of flow control.";
    // "Command line" here means the menu bar, where the item is labelled by MsgMenuCalculate.
    // MsgTutorReportText2 refers to MsgMenuReport in the same way.
    c.MsgTutorCalcText5 =
        "Exit this dialog box now and click on Calculate Savings on the command line.";
    c.MsgTutorReportText1 =
        "The next step of the tutorial allow you to obtain a report of the calculated data.";
    c.MsgTutorReportText2 = "Exit this dialog box now and click on Report on the command line.";
    c.MsgTutorSaveText1 = "You can view and save a text copy of the data under a unique file name.";
    c.MsgTutorSaveText2 = "The saved file can be viewed and printed by using a Word Processor or "
                          "NotePad from Windows.";
    c.MsgTutorSaveText3 = "Exit this dialog box now and click on the SAVE FILE Button.";
    c.MsgTutorEndText = "This completes the tutorial for this program. Exit this dialog box and "
                        "begin to use the program.";
    // These two labels belong with the menu texts near the top and follow the same ampersand rule,
    // giving P and A as access keys.
    c.MsgMenuProgram = "&Program";
    c.MsgMenuAbout = "&About";
    c.MsgReportCaption = "OPERATIONAL COMPARISON";
}

} // namespace catalogue
