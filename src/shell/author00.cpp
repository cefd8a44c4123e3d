/*
 * Fills and places the about box, then leads on to the disclaimer. The constructor sets the basic
 * layout; load picks the text, caption and positions by today's date, sets the label and moves the
 * lower controls down if the text needs more room. Closing goes through closeAboutBox, which shows
 * the disclaimer window, whereas Escape ends the whole program.
 */
#include "shell/author00.h"

#include <cctype>
#include <string>

#include "shell/placement.h"

namespace shell {

namespace {

// The people and addresses are placeholders on reserved example domains.
constexpr const char* kAuthorName = "Pat Example";
constexpr const char* kAuthorDomain = "example.com";
constexpr const char* kAuthorEmail = "author@example.com";
constexpr const char* kAuthorFax = "Fax: 555-0142";
constexpr const char* kAuthorWeb = "http://www.example.com";
constexpr const char* kMakerWeb = "http://www.example.org";

constexpr int kTextGap = 120; // twips between the text and the OK button

std::string MakerText()
{
    return std::string("This program is provided by Tarrowin Electric as a service and aid to "
                       "promote understanding of Adjustable Frequency Drives, in the areas of "
                       "energy saving applications. ") +
           "This program is part of the Brenlowe Automation software series." + "\n\n" +
           "Energy Comparison Program  Windows 95/98/NT Version 1.0 -- January, 2001" + "\n" + " " +
           "\n" + kMakerWeb;
}

std::string CreditsText()
{
    const std::string indent(5, ' ');
    return std::string("This program was produced for Tarrowin Electric by ") + kAuthorName + "." +
           "\r\n\r\n" +
           "This program is provided as a service and aid to promote understanding of "
           "Adjustable Frequency Drives." +
           "\n\n" + "This program is part of the " + kAuthorName + " software series." + "\n\n" +
           indent + kAuthorDomain + std::string(22, ' ') +
           "Windows 95 Version 1.0 -- January, 2001" + "\n" + indent + kAuthorEmail + "\n" +
           indent + kAuthorFax + "\n" + indent + kAuthorWeb;
}

// The cast to unsigned char is needed because toupper is undefined for negative values, which a
// plain char can hold for non-ASCII text.
std::string Capitals(std::string text)
{
    for (char& c : text) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return text;
}

} // namespace

Author00::Author00(program::Session& session) : session_(session)
{
    Form& f = form_;
    f.window.caption = "ENERGY COMPARISON";
    f.window.rect = {2565, 3240, 7650, 2715};
    f.window.backColor = forms::kTeal;
    f.Label1.foreColor = forms::kWhite;
    f.Label1.fontTwips = 195;
    f.Label1.wordWrap = true;
    // The height starts at 0, so makeRoomForText is meaningful only after the caption has been
    // set.
    f.Label1.rect = {240, 120, 7170, 0};
    f.Picture1 = Picture(forms::Artwork::AboutLogo, true, {4680, 1800, 2685, 705});
    f.Command1.caption = "OK";
    f.Command1.rect = {240, 2160, 1695, 375};
}

void Author00::load()
{
    loaded_ = true;
    Form& f = form_;
    const forms::Date today = session_.platform.today();
    std::string text = MakerText();
    if (today.year > 2000 && today.month > 6) {
        // Fixed positions for the longer text; they must be set before makeRoomForText, which
        // measures against the button's top.
        f.Picture1.rect.top = 2500;
        f.Command1.rect.top = 3000;
        f.window.rect.height = 4000;
        f.window.caption = Capitals(kAuthorDomain);
        text = CreditsText();
    } else if (today.year > 2000) {
        f.window.caption = session_.msg.MsgAboutCaption;
    }
    SetLabelCaption(f.Label1, std::move(text), session_.platform);
    makeRoomForText();
    // The presentations after 2000 are centred with the size they end with.
    if (today.year > 2000) {
        CentreOnScreen(f.window, session_.platform);
    }
}

// Moves by exactly the overflow, so a second call with the same text finds 0 and changes nothing.
void Author00::makeRoomForText()
{
    // A font wider or taller than the designed one would run the text into
    // the OK button: the logo, the button and the window's bottom then move
    // down together.
    Form& f = form_;
    // With the label at 120 and the button at 2160, text up to 1920 twips high fits (120 + 1920 +
    // 120 = 2160); a height of 2000 moves everything down by 80.
    const int overflow = f.Label1.rect.top + f.Label1.rect.height + kTextGap - f.Command1.rect.top;
    if (overflow <= 0) {
        return;
    }
    f.Picture1.rect.top += overflow;
    f.Command1.rect.top += overflow;
    f.window.rect.height += overflow;
}

void Author00::closeAboutBox()
{
    if (!loaded_) {
        return;
    }
    // Cleared before the window calls, so a close that arrives during or after them returns at the
    // test above and the disclaimer is not shown twice.
    loaded_ = false;
    session_.platform.closeWindow(forms::WindowId::Author00);
    session_.platform.showWindow(forms::WindowId::Disclaimer);
}

void Author00::closeBox()
{
    closeAboutBox();
}

// Ends the program without closing the box first, so the disclaimer is not shown; other keys are
// ignored.
void Author00::quitOnEscape(int key)
{
    if (key == forms::kKeyEscape) {
        session_.platform.endProgram();
    }
}

} // namespace shell
