/*
 * Assigns the English wording of prompts, help texts, report labels and file messages to a
 * MessageCatalogue, and builds a complete catalogue from two fill steps. FillMessageCatalogue2
 * reads nothing back and sets each member once, so the order of its lines does not matter. Several
 * sentences are stored in pieces whose leading or trailing blanks belong to the text. Fan and pump
 * wordings, and the labels for different units, sit in separate members, so the choice between
 * them is left to the reader of the catalogue. MakeMessageCatalogue runs both steps over one
 * object and returns it by value.
 */
#include "catalogue/message_catalogue.h"

namespace catalogue {

// Each assignment overwrites whatever the member held, so a text customised before this call is
// lost. Members not named here stay as they were.
void FillMessageCatalogue2(MessageCatalogue& c)
{
    c.MsgRatingChoiceTitle = "Use Calculated Motor Rating?";
    // The pieces leave room for two numbers: with 40 and 50 HP they read "The Calculated motor
    // rating of 40 HP is less than the Selected motor rating of 50".
    c.MsgRatingChoiceText1 = "The Calculated motor rating of ";
    // The unit and the blanks around it are inside the piece, hence one member for HP and one for
    // kW. The wording is true only when the calculated rating is the smaller one.
    c.MsgRatingChoiceText2HP = " HP is less than the Selected motor rating of ";
    c.MsgRatingChoiceText2KW = " kW is less than the Selected motor rating of ";
    c.MsgRatingChoiceText3 = "Do you want to use Calculated motor rating?";
    // The letters tie Yes to the calculated rating and No to the selected one, so this text and
    // the handling of the answer have to change together.
    c.MsgRatingChoiceText4 = "[Y] for Calculated motor rating, [N] for Selected motor rating.";
    // Adjacent literals are joined with nothing between them, so the blank at the end of a row is
    // what separates the words; without it this would read "areUS".
    c.MsgNoUnitsText1 = "No measurement units have been selected for this program. The choices are "
                        "US, Metric or UK units.";
    // The text describes where the option buttons are on the screen, so moving them means
    // rewording it.
    c.MsgNoUnitsText2 = "You can select one of these units by clicking on the appropriate option "
                        "buttons located at the bottom-left of the screen.";
    c.MsgNoUnitsText3 = "You should not change units after data has been entered.";
    c.MsgNoUnitsTitle = "Metric, UK or English Measurement Unit Selection";
    // A separate wording for the same subject; it does not replace MsgNoUnitsText1, and both stay
    // available.
    c.MsgNoUnitsText1Alt =
        "Please select the desired measurement unit before clicking on a picture or field window.";
    // The flow number is part of the literal, so the matching member has to be picked for flows 2
    // to 5 rather than a number inserted. The titles further down follow the same scheme.
    c.MsgFlow2Duplicate = "Duplicate entry in flow2. Change value to different flow percentage.";
    c.MsgFlow3Duplicate = "Duplicate entry in flow3. Change value to different flow percentage.";
    c.MsgFlow4Duplicate = "Duplicate entry in flow4. Change value to different flow percentage.";
    c.MsgFlow5Duplicate = "Duplicate entry in flow5. Change value to different flow percentage.";
    c.MsgFlow2EntryErrorTitle = "Flow2 Entry Error";
    c.MsgFlow3EntryErrorTitle = "Flow3 Entry Error";
    c.MsgFlow4EntryErrorTitle = "Flow4 Entry Error";
    c.MsgFlow5EntryErrorTitle = "Flow5 Entry Error";
    // The value asked for is a share of the fan's maximum pressure, not a pressure in a unit: a
    // minimum of 2 against a maximum of 8 is entered as 25. The text has no line breaks, so
    // whatever shows it must wrap it.
    c.MsgStaticHeadHelpFan =
        "The static head for fans is determined by the minimum percentage of pressure that must be "
        "developed under all operating conditions. A fan exhausting into an open space required no "
        "static head. However, in an office building, a positive pressure may have to exist, even "
        "at low flow rates. Exit this dialog box and enter a percentage value based on the maximum "
        "pressure developed by the fan.";
    // For pumps the share comes mainly from the lift: raising fluid 30 feet with a pump that
    // develops at most 100 feet gives 30 percent.
    c.MsgStaticHeadHelpPump =
        "The static head for pumps is determined by the minimum percentage of pressure that must "
        "be developed under all operating conditions. A pump pushing fluids along a horizontal "
        "plane requires only sufficent pressure to overcome the losses due to friction along the "
        "pipe surface. However, if fluid must be pumped uphill, then a pressure equal to the "
        "height that the fluid must be raised to must be maintained. Exit this dialog box and "
        "enter a percentage value based on the maximum pressure developed by the pump.";
    c.MsgRatingGuideTitle = "Estimating the motor rating";
    // The payback texts end in a colon and a blank, so a value can be appended directly.
    c.MsgPaybackVsOutletDamper =
        "The estimated payback comparing Outlet Damper with AC Drives is: ";
    c.MsgPaybackVsInletVane = "The estimated payback comparing Inlet Vane with AC Drives is: ";
    c.MsgPaybackVsThrottlingValve =
        "The estimated payback comparing Throttling Valve with AC Drives is: ";
    c.MsgPaybackVsEddyCurrentClutch =
        "The estimated payback comparing Eddy Current Clutch with AC Drives is: ";
    c.MsgReportExitCaption = "Exit";
    c.MsgReportSaveCaption = "Save File";
    // The file name is written out here, in MsgSaveConfirmTitleFan and in MsgSaveConfirmText4Fan.
    // These texts only mention the name, so renaming the file means editing all three as well as
    // the code that writes it.
    c.MsgReportNoteFan =
        "The contents of this form can be saved to a directory as a file called FANDATA.TXT. This "
        "ASCII file can be recovered by using many types of word processor programs.";
    // PUMPDATA.TXT is likewise repeated in MsgSaveConfirmTitlePump and MsgSaveConfirmText4Pump.
    c.MsgReportNotePump =
        "The contents of this form can be saved to a directory as a file called PUMPDATA.TXT. This "
        "ASCII file can be recovered by using many types of word processor programs.";
    c.MsgReportHeadingFan =
        "OPERATING COST COMPARISON FOR CONSTANT SPEED FAN vs VARIABLE SPEED FAN";
    c.MsgReportHeadingPump =
        "OPERATING COST COMPARISON FOR CONSTANT SPEED PUMP vs VARIABLE SPEED PUMP";
    // Two labels cover the three unit choices, as Metric and UK share one.
    c.MsgReportUnitsUS = "US";
    c.MsgReportUnitsMetricUK = "Metric and UK Units";
    c.MsgMethodOutletDamper = "OUTLET DAMPER";
    c.MsgMethodThrottlingValve = "THROTTLING VALVE";
    c.MsgMethodInletVane = "INLET VANE";
    c.MsgMethodEddyCurrentClutch = "EDDY CURRENT CLUTCH";
    c.MsgMethodACDrive = "AC DRIVE";
    // This piece has no blanks of its own, so the spacing between two method names must come from
    // the code that joins or places them.
    c.MsgReportVersus = "vs";
    // The unit is part of the label and nothing is converted here, so picking the wrong member
    // mislabels a number without changing it.
    c.MsgReportPressureInches = "System Pressure [inches]";
    c.MsgReportPressureBars = "System Pressure [bars]";
    c.MsgReportPressureFeet = "System Pressure [feet]";
    c.MsgReportPressureMeters = "System Pressure [meters]";
    c.MsgReportMaxFlowCFM = "Maximum Flow [CFM]";
    c.MsgReportMaxFlowGPM = "Maximum Flow [GPM]";
    c.MsgReportMaxFlowLPM = "Maximum Flow [LPM]";
    c.MsgReportMaxFlowCMM = "Maximum Flow [CMM]";
    c.MsgReportStaticHead = "Static Head";
    c.MsgReportCostPerKwh = "Cost/kWhrs";
    c.MsgReportAnnualHours = "Annual Hours";
    c.MsgReportTotalKwh = "Total kilowatt Hours";
    c.MsgReportProjectedSaving = "Projected Annual Saving using AC Drives:";
    // The dots are ordinary characters of the text and their count varies between the labels, so
    // they do not line the amounts up by themselves.
    c.MsgReportSavingVsOutletDamper = "DRIVE vs OUTLET DAMPER....";
    c.MsgReportSavingVsThrottlingValve = "DRIVE vs THROTTLING VALVE....";
    c.MsgReportSavingVsInletVane = "DRIVE vs INLET DAMPER.....";
    c.MsgReportSavingVsEddyCurrentClutch = "DRIVE vs EDDY CURRENT CLUTCH...";
    c.MsgReportAnnualCost = "ANNUAL COST of OPERATION for SPECIFIED PROFILE:";
    c.MsgReportMaxCalcRating = "Maximum Calculated Motor Rating:";
    c.MsgReportSelectedRating = "Motor Rating Selected:";
    c.MsgReportAvgEfficiency = "Total Operating Efficiency [Average]:";
    c.MsgReportPeakPressure = "Peak Pressure % :";
    // These totals are volumes, not rates like the maximum flow labels: 100 gallons per minute
    // held for 2 hours makes 12000 gallons.
    c.MsgReportTotalFlowCubicFt = "Total Operating Flow [Cubic Ft]:";
    c.MsgReportTotalFlowGallons = "Total Operating Flow [Gallons]:";
    c.MsgReportTotalFlowLiters = "Total Operating Flow [Liters]:";
    c.MsgReportTotalFlowCubicMetres = "Total Operating Flow [Cubic Metres]:";
    c.MsgReportTotalTime = "Total Operating Time [Hours]:";
    c.MsgReportSelectedProfile = "Selected Profile:";
    // The points are numbered from 1, so an index that starts at 0 is one behind its label: index
    // 4 belongs to "#5".
    c.MsgReportPoint1 = "#1";
    c.MsgReportPoint2 = "#2";
    c.MsgReportPoint3 = "#3";
    c.MsgReportPoint4 = "#4";
    c.MsgReportPoint5 = "#5";
    c.MsgReportSelectedFlowsCFM = "Selected Flows [CFM]:";
    c.MsgReportSelectedFlowsGPM = "Selected Flows [GPM]:";
    c.MsgReportSelectedFlowsLPM = "Selected Flows [LPM]:";
    c.MsgReportSelectedFlowsCMM = "Selected Flows [CMM]:";
    c.MsgReportSelectedHours = "Selected Operating Hours:";
    c.MsgNoSavings = "No Savings";
    c.MsgSaveNoData = "There is no data to print";
    c.MsgSaveNoDataTitle = "Print Request";
    c.MsgAlreadySavedTitle = "Save File to Directory Request";
    // Continues in MsgAlreadySavedText2; the blank at the end keeps "directory" and "where" apart
    // when the two are joined.
    c.MsgAlreadySavedText1 = "This data has already been saved to the directory ";
    c.MsgAlreadySavedText2 = "where the Energy Comparison Program resides.";
    c.MsgAlreadySavedText3Fan =
        "You can return to the Fan Data Entry Screen and adjust any values.";
    c.MsgSaveConfirmTitleFan = "SAVE DATA in FANDATA.TXT?";
    c.MsgSaveConfirmText1Fan = "You can save a copy of the data or continue.";
    // This text and MsgSaveConfirmText3 have no fan or pump version, so an edit here changes the
    // prompt for both.
    c.MsgSaveConfirmText2 = "Click on [Yes] to save the data. ";
    c.MsgSaveConfirmText3 = "Click on [No] to cancel saving this data. ";
    c.MsgSaveConfirmText4Fan =
        "You should be able to recover FANDATA.TXT with most word processors.";
    c.MsgFileSavedTitleFan = "VIEWING & PRINTING ";
    // A file name fits between this piece and the next, which supplies the blank after it: "You
    // can view or print FANDATA.TXT by running NOTEPAD.EXE".
    c.MsgFileSavedText1Fan = "You can view or print ";
    c.MsgFileSavedText2Fan = " by running NOTEPAD.EXE from your Windows ";
    c.MsgFileSavedText3Fan = " directory and opening ";
    c.MsgFileSavedText4Fan = "ou can also print a copy of ";
    c.MsgNotSavedTitleFan = "SAVING A COPY OF THE DATA";
    c.MsgNotSavedText1Fan = "You have not saved a copy of your data.";
    c.MsgNotSavedText2Fan = "You can save a copy by clicking on the save file button.";
    // The sentence ends in MsgNotSavedText4Fan, so the two have to be shown in this order.
    c.MsgNotSavedText3Fan = "If you exit the program without saving, all data ";
    c.MsgNotSavedText4Fan = "will be lost.";
    c.MsgAlreadySavedText3Pump =
        "You can return to the Pump Data Entry Screen and adjust any values.";
    c.MsgSaveConfirmTitlePump = "SAVE DATA in PUMPDATA.TXT?";
    c.MsgSaveConfirmText1Pump = "You can save a copy of the data or continue.";
    c.MsgSaveConfirmText4Pump =
        "You should be able to recover PUMPDATA.TXT with most word processors.";
    // Ends in a blank so that the file name can follow.
    c.MsgReportSavedCaption = "File Saved as ";
    c.MsgFileSavedTitlePump = "VIEWING & PRINTING ";
    c.MsgFileSavedText1Pump = "You can view or print ";
    c.MsgFileSavedText2Pump = " by running NOTEPAD.EXE from your Windows ";
    c.MsgFileSavedText3Pump = " directory and opening ";
    c.MsgFileSavedText4Pump = "You can also print a copy of ";
    // The pump texts from here to MsgNotSavedText4Pump repeat the fan wording exactly, so a change
    // meant for both has to be made twice.
    c.MsgNotSavedTitlePump = "SAVING A COPY OF THE DATA";
    c.MsgNotSavedText1Pump = "You have not saved a copy of your data.";
    c.MsgNotSavedText2Pump = "You can save a copy by clicking on the save file button.";
    c.MsgNotSavedText3Pump = "If you exit the program without saving, all data ";
    c.MsgNotSavedText4Pump = "will be lost.";
    c.MsgFileNameText1 = "Enter the name of the file where you want the data saved.";
    // A plain name such as REPORT1 is wanted, not REPORT1.TXT or a name with a folder in front.
    c.MsgFileNameText2 = "Do not enter any suffixes or directory paths.";
    c.MsgFileNameText3 =
        "The file will be stored in the directory where the Energy Comparison Program resides.";
    c.MsgFileNameTitle = "Filename Selection";
    c.MsgStartCaption = "Saving Energy with Tarrowin Electric Motors and Drives";
    // One long paragraph without line breaks; the control that shows it has to wrap it.
    c.MsgDisclaimerText =
        "This program is offered as an aid to understanding the benefits and characteristics of AC "
        "drives. The use of any information or results of this program are the sole responsibility "
        "of the user. This program is offered free of charge and is not intended for resale. This "
        "program may be copied freely and distributed under the conditions that no unauthorized "
        "changes occur. By continuing, the user accepts these terms and conditions and accepts "
        "that there are no warranties or guarantees for the results of any program.";
    c.MsgAboutCaption = "ENERGY COMPARISON PROGRAM";
}

// Where both steps set the same member, the text from FillMessageCatalogue2 wins because it runs
// last.
MessageCatalogue MakeMessageCatalogue()
{
    // A member that neither step assigns keeps the value it gets from this default construction.
    MessageCatalogue c;
    FillMessageCatalogue1(c);
    FillMessageCatalogue2(c);
    return c;
}

} // namespace catalogue
