// Random click sessions on the fan and the pump screen in free use: the
// events the window forwards, in any order, with random dialog answers. Exit
// and the close box open a screen again, as the start screen would.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "fuzz_input.h"
#include "screens/comparison_screen.h"
#include "shown_text.h"
#include "support/scripted.h"

namespace {

using fuzz::FuzzInput;

enum class Event {
    Picture,
    Text,
    Type,
    List1,
    List2,
    Option,
    Calculate,
    MenuCalculate,
    Reset,
    Comments,
    Exit,
    CloseBox,
    Report,
    Help,
    Back,
    Timer1,
    Timer2,
    Key,
};

// Repeats weigh the events a user makes most: boxes, pictures and picks.
constexpr Event kEvents[] = {
    Event::Picture,   Event::Picture,   Event::Picture,       Event::Text,  Event::Text,
    Event::Text,      Event::Type,      Event::Type,          Event::List1, Event::List1,
    Event::List1,     Event::List1,     Event::List2,         Event::List2, Event::Option,
    Event::Calculate, Event::Calculate, Event::MenuCalculate, Event::Reset, Event::Comments,
    Event::Exit,      Event::CloseBox,  Event::Report,        Event::Help,  Event::Back,
    Event::Timer1,    Event::Timer2,    Event::Key,
};

constexpr int kPictures[] = {1, 2, 3, 4, 5, 8};
constexpr int kKeys[] = {forms::kKeyEscape, forms::kKeyF9, 13, 9, 'A'};
constexpr std::string_view kBoxTexts[] = {"80", "100", "1",    "0",  "16949",
                                          "30", "50",  "2000", "10", ""};

// A row of the list, or now and then the row just past it.
int Row(FuzzInput& in, const forms::ListBox& list)
{
    return static_cast<int>(in.below(list.items.size() + 1));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const catalogue::MessageCatalogue msg = catalogue::MakeMessageCatalogue();
    FuzzInput in(data, size);
    program::AppState state;
    fuzz::RandomDialogs dialogs(in);
    testing_support::ScriptedPlatform platform;
    program::Session session(msg, state, dialogs, platform);
    std::optional<screens::ComparisonScreen> screen;
    std::vector<std::string> typed;

    for (std::size_t events = 1 + in.below(80); events > 0 && platform.endProgramCalls == 0;
         --events) {
        if (!screen || !screen->isLoaded()) {
            screen.reset();
            screen.emplace(session,
                           in.oneIn(2) ? engine::SystemKind::Fan : engine::SystemKind::Pump);
            screen->load();
        }
        screens::ComparisonScreen& s = *screen;
        switch (in.pick(kEvents)) {
        case Event::Picture:
            s.clickPicture(in.pick(kPictures));
            break;
        case Event::Text:
            s.clickText(2 + static_cast<int>(in.below(23)));
            break;
        case Event::Type: {
            typed.push_back(fuzz::TypedText(in, kBoxTexts, std::size(kBoxTexts)));
            s.editText(2 + static_cast<int>(in.below(23)), typed.back());
            break;
        }
        case Event::List1:
            s.pickList1(Row(in, s.form().List1));
            break;
        case Event::List2:
            s.pickList2(Row(in, s.form().List2));
            break;
        case Event::Option:
            s.clickOption(1 + static_cast<int>(in.below(3)));
            break;
        case Event::Calculate:
            s.clickCommand5();
            break;
        case Event::MenuCalculate:
            s.clickMnuCalculate();
            break;
        case Event::Reset:
            s.clickMnuReset();
            break;
        case Event::Comments:
            s.clickMnuComments();
            break;
        case Event::Exit:
            s.clickMnuExit();
            break;
        case Event::CloseBox:
            s.closeBox();
            break;
        case Event::Report:
            s.clickMnuReport();
            break;
        case Event::Help:
            s.clickMnuHelp();
            break;
        case Event::Back:
            s.clickMnuBack(1 + static_cast<int>(in.below(6)));
            break;
        case Event::Timer1:
            s.tickTimer1();
            break;
        case Event::Timer2:
            s.tickTimer2();
            break;
        case Event::Key:
            s.keyDown(in.pick(kKeys));
            break;
        }
        fuzz::CheckScreen(s.form(), typed);
    }
    return 0;
}
