/*
 * Runs the method explanation window: a home page of three labels and two curve pages that share
 * Label[1] for their text and show one picture each. A Page record names the timer, menu item,
 * picture and dots of a curve page, so the fan and the pump go through the same code. Showing a
 * curve page lights its first dot and starts its timer; each tick then moves the light one place
 * along both rows. Label sizes come from SetLabelCaption, so texts must be set before the layout
 * reads them. Leaving stops both timers and enables the start screen again.
 */
#include "shell/how_work.h"

#include <algorithm>

#include "shell/curve_dots.h"
#include "shell/placement.h"

namespace shell {

namespace {

using forms::Rect;

// The least size of the window: layoutMethodExplanation takes the larger of this and what the
// texts need.
constexpr Rect kDesignedWindow{0, 0, 6945, 6360};
constexpr int kLabelLeft = 240;
constexpr int kLabel1Top = 50;
constexpr int kTextGap = 200;
// Both pictures start at this top, and showCurvePage moves one down only when its text reaches too
// far.
constexpr int kChartTop = 1320;
// The least room between a curve page's text and its chart.
constexpr int kChartGap = 120;

constexpr const char* kHomeText1 =
    "\r\n"
    "Energy savings is calculated by determining the power at each operating\r\n"
    "flow point, for all methods of flow control. The percent time at each\r\n"
    "operating point determines the consumed power at that flow point.\r\n"
    "The total power, based on the sum of power at each point of flow\r\n"
    "controlled, is then compared against the alternate methods of control.\r\n";

constexpr const char* kHomeText2 =
    "   Determining the power at each operating point begins by calculating the\n"
    "    power at the maximum operating point. By using:\n"
    "\n"
    "            BHP = CFM x Fan Pressure/Fan efficiency x 6356 for the fan\n"
    "       or\n"
    "            BHP = GPM x System Head/Pump efficiency x 3960 for the pump.\n"
    "\n"
    "    Determining power at other operating point requires some assumptions.\n"
    "    The program assumes that the curve is continuous and that its slope is\n"
    "    controlled by the intersection point at the Y axis or when flow = 0.\n"
    "\n"
    "    If an operating point of 80% of maximum is selected, that point on the\n"
    "    curve is determined by using an exponential factor that approximates\n"
    "    the shape of the fan or pump curve. From the estimated shape, each \n"
    "    operating point can be selected. If there are concerns about the curve\n"
    "    accuracy, program calculated values can be checked against actual\n"
    "    values determined from the manufacturer's fan or pump data sheets.";

constexpr const char* kHomeText3 =
    "\n"
    "    On the next pages, you will see fan and pump curves which show that\n"
    "    flow operation changes drastically between restrictive and variable speed\n"
    "    operation. Following the fan or pump curve versus following the system\n"
    "    curves will result in a large difference in pressure or head. It is this\n"
    "    difference which accounts for the potential energy savings.";

constexpr const char* kFanPageText =
    "   In following the fan curve from high to low flow, you can see that as\n"
    "    the flow decreases, pressure increases. Although power decreases,\n"
    "    it does not decrease as rapidly when compared with the results\n"
    "    achieved when following the curve from point 1 to point 2a. A greater\n"
    "    reduction in power consumption occurs following the duct system curve.";

constexpr const char* kPumpPageText =
    "   In following the pump curve from high to low flow, you can see that as\n"
    "    the flow decreases, pressure increases. Although power decreases,\n"
    "    it does not decrease as rapidly when compared with the results\n"
    "    achieved when following the curve from point 1 to point 2a. A greater\n"
    "    reduction in power consumption occurs following the system curve.";

// Needs firstDot + 9 to stay within the array's last index, 20. For the fan, firstDot is 11, so k
// = 2 sets Shape[13] to {3600, 2880} and Shape[18] to {3600, 1320}: the same left, hence the same
// flow, on two curves.
void PlaceDots(std::array<forms::Shape, 21>& shapes, int firstDot, const CurveDots& dots)
{
    for (int k = 0; k < 5; ++k) {
        forms::Shape& first = shapes[firstDot + k];
        forms::Shape& second = shapes[firstDot + 5 + k];
        first.fillColor = dots.firstColour;
        first.rect = {dots.firstRow[k].left, dots.firstRow[k].top, kDotSize, kDotSize};
        second.fillColor = dots.secondColour;
        second.rect = {dots.secondRow[k].left, dots.secondRow[k].top, kDotSize, kDotSize};
        first.visible = false;
        second.visible = false;
    }
}

} // namespace

// One page variant: its dots Shape[firstDot] to Shape[firstDot + 9] (the
// first row, then the second), its timer, its menu item and its picture.
struct HowWork::Page {
    int firstDot;
    // These are member pointers, not addresses of controls, so one constant Page can be applied to
    // the form_ of whichever window object runs the code.
    forms::Timer Form::*timer;
    forms::Timer Form::*otherTimer;
    forms::MenuItem Form::*item;
    forms::PictureButton Form::*picture;
    forms::PictureButton Form::*otherPicture;
    const char* text;
};

namespace {

using Form = HowWork::Form;

} // namespace

const HowWork::Page& HowWork::FanPage()
{
    // Static storage keeps the returned reference valid after the call. Timer and picture are each
    // given with their opposite number, which showCurvePage turns off.
    static constexpr Page kFan{kFanFirstDot,    &Form::Timer2,   &Form::Timer1, &Form::mnufan,
                               &Form::Picture1, &Form::Picture2, kFanPageText};
    return kFan;
}

const HowWork::Page& HowWork::PumpPage()
{
    static constexpr Page kPump{kPumpFirstDot,   &Form::Timer1,   &Form::Timer2, &Form::mnupump,
                                &Form::Picture2, &Form::Picture1, kPumpPageText};
    return kPump;
}

HowWork::HowWork(program::Session& session) : session_(session)
{
    Form& f = form_;
    f.window.caption = "Method used for Calculating Savings";
    f.window.rect = kDesignedWindow;
    f.window.backColor = forms::kDarkGreen;
    const int tops[] = {120, 600, 960};
    for (int n = 1; n <= 3; ++n) {
        forms::Label& label = f.Label[n];
        label.foreColor = forms::kWhite;
        label.fontTwips = 195;
        // Width and height stay 0 until SetLabelCaption measures a text, and the layout later
        // replaces these tops.
        label.rect = {kLabelLeft, tops[n - 1], 0, 0};
    }
    f.Picture1 = Picture(forms::Artwork::FanCurves, false, {120, kChartTop, 6750, 4875});
    f.Picture2 = Picture(forms::Artwork::PumpCurves, false, {120, kChartTop, 6795, 4920});
    PlaceDots(f.Shape, kFanFirstDot, kFanDots);
    PlaceDots(f.Shape, kPumpFirstDot, kPumpDots);
    f.Shape[0].visible = false;
    f.Timer1 = {500, false};
    f.Timer2 = {500, false};
    f.mnuhome.caption = "&Home Page";
    f.mnufan.caption = "&Fan";
    f.mnupump.caption = "&Pump";
    f.mnuback.caption = "&Back to Program";
}

void HowWork::load()
{
    loaded_ = true;
    form_.Picture1.visible = false;
    form_.Picture2.visible = false;
    // The texts come first because the layout works from the label sizes that they produce.
    setExplanationHomeTexts();
    layoutMethodExplanation();
}

void HowWork::resize()
{
    layoutMethodExplanation();
}

void HowWork::setExplanationHomeTexts()
{
    forms::Platform& platform = session_.platform;
    SetLabelCaption(form_.Label[1], kHomeText1, platform);
    SetLabelCaption(form_.Label[2], kHomeText2, platform);
    SetLabelCaption(form_.Label[3], kHomeText3, platform);
    form_.mnuhome.enabled = false;
}

void HowWork::layoutMethodExplanation()
{
    Form& f = form_;
    std::array<forms::Label, 4>& label = f.Label;
    // The window grows to hold its texts, which are taller (and in some
    // fonts wider) than the designed window; it never shrinks below it.
    int widest = 0;
    for (int n = 1; n <= 3; ++n) {
        widest = std::max(widest, label[n].rect.width);
    }
    // Sums the top margin, the three heights and a gap after each text. Heights of 1400, 3400 and
    // 1200 give 50 + 1400 + 200 + 3400 + 200 + 1200 + 200 = 6650, which is above the designed
    // 6360, so the window grows.
    const int textHeight = kLabel1Top + label[1].rect.height + kTextGap + label[2].rect.height +
                           kTextGap + label[3].rect.height + kTextGap;
    // A widest label of 6800 asks for 6800 + 480 = 7280 and widens the window; one of 6000 asks
    // for 6480 and leaves it at 6945.
    f.window.rect.width = std::max(kDesignedWindow.width, widest + 2 * kLabelLeft);
    f.window.rect.height = std::max(kDesignedWindow.height, textHeight);

    for (int n = 1; n <= 3; ++n) {
        // Uses the width just set. In a window of 7280 a label of 6800 starts at 240, which is
        // kLabelLeft again.
        label[n].rect.left = (f.window.rect.width - label[n].rect.width) / 2;
    }
    label[1].rect.top = kLabel1Top;
    label[2].rect.top = label[1].rect.top + label[1].rect.height + kTextGap;
    label[3].rect.top = label[2].rect.top + label[2].rect.height + kTextGap;
    // Comes last, since centring depends on the final width and height.
    CentreOnScreen(f.window, session_.platform);
}

void HowWork::showExplanationHome()
{
    Form& f = form_;
    // Both timers stop, as either curve page may have been on show.
    f.Timer2.enabled = false;
    f.Timer1.enabled = false;
    f.mnuhome.enabled = false;
    f.mnupump.enabled = true;
    f.mnufan.enabled = true;
    f.Picture1.visible = false;
    f.Picture2.visible = false;
    setExplanationHomeTexts();
    f.Label[2].visible = true;
    f.Label[3].visible = true;
    layoutMethodExplanation();
}

void HowWork::showFanCurvePage()
{
    showCurvePage(FanPage());
}

void HowWork::showPumpCurvePage()
{
    showCurvePage(PumpPage());
}

// Switches from any page to the given one. The chart's top follows the text: with the label at 50,
// a height of 1000 gives 50 + 1000 + 120 = 1170 and the chart stays at 1320, while a height of
// 1300 moves it to 1470.
void HowWork::showCurvePage(const Page& page)
{
    Form& f = form_;
    hideDots(page);
    // stepCurveDots needs a lit dot in the first row to start from; without this one its ticks
    // would change nothing. The fan page opens with Shape[11] alone, and its first tick lights
    // Shape[12] and Shape[17].
    f.Shape[page.firstDot].visible = true;
    (f.*page.timer).enabled = true;
    (f.*page.otherTimer).enabled = false;
    // Enabling all three items first frees the one of the page being left; the page's own item is
    // then disabled.
    f.mnuhome.enabled = true;
    f.mnufan.enabled = true;
    f.mnupump.enabled = true;
    (f.*page.item).enabled = false;
    f.Label[2].visible = false;
    f.Label[3].visible = false;
    (f.*page.picture).visible = true;
    (f.*page.otherPicture).visible = false;
    // The label keeps the place of the last layout and takes its new size.
    SetLabelCaption(f.Label[1], page.text, session_.platform);
    // The chart keeps its designed place where the text leaves room for it,
    // else it stands under the text's last line; the window's inside grows
    // to hold it.
    const forms::Rect& text = f.Label[1].rect;
    (f.*page.picture).rect.top = std::max(kChartTop, text.top + text.height + kChartGap);
}

void HowWork::hideDots(const Page& page)
{
    for (int n = page.firstDot; n < page.firstDot + 10; ++n) {
        form_.Shape[n].visible = false;
    }
}

void HowWork::stepPumpCurveDots()
{
    stepCurveDots(PumpPage());
}

void HowWork::stepFanCurveDots()
{
    stepCurveDots(FanPage());
}

// Finds its place from the visible dots, so there is no counter to keep in step. It ends with the
// page's timer running whatever its state before, so it must be called just for the page on show.
void HowWork::stepCurveDots(const Page& page)
{
    Form& f = form_;
    forms::Timer& timer = f.*page.timer;
    timer.enabled = false;
    // The second row needs no search, because its dot is set from the same position as the first
    // row's.
    int lit = 0; // the first visible dot of the first row, 1 to 5
    for (int k = 1; k <= 5 && lit == 0; ++k) {
        if (f.Shape[page.firstDot + k - 1].visible) {
            lit = k;
        }
    }
    if (lit != 0) {
        // After dot 5 the light returns to dot 1: on the pump page Shape[5] and Shape[10] give way
        // to Shape[1] and Shape[6].
        const int next = lit == 5 ? 1 : lit + 1;
        hideDots(page);
        f.Shape[page.firstDot + next - 1].visible = true;
        f.Shape[page.firstDot + 5 + next - 1].visible = true;
    }
    timer.enabled = true;
}

void HowWork::leaveMethodExplanation()
{
    // A second call does nothing, so the menu item and the window manager's close can both come
    // here.
    if (!loaded_) {
        return;
    }
    // The start screen is enabled before this window closes, so there is a window ready to take
    // over.
    session_.platform.enableWindow(forms::WindowId::Disclaimer, true);
    // Clears loaded_ before closeWindow, so a close request raised by that call would end at the
    // check above.
    unload();
    session_.platform.closeWindow(forms::WindowId::HowWork);
}

void HowWork::closeBox()
{
    leaveMethodExplanation();
}

void HowWork::quitOnFunctionKey(int key)
{
    // F9 ends the program from here directly, without passing through leaveMethodExplanation;
    // other keys are ignored.
    if (key == forms::kKeyF9) {
        session_.platform.endProgram();
    }
}

// Only the timers and the flag change. The form keeps its texts, and load sets the home page's
// texts again.
void HowWork::unload()
{
    form_.Timer1.enabled = false;
    form_.Timer2.enabled = false;
    loaded_ = false;
}

} // namespace shell
