// Random click sessions on the fan and the pump screen in free use: the
// events the window forwards, in any order, with random dialog answers. Exit
// and the close box open a screen again, as the start screen would.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "fuzz_input.h"
#include "fuzz_program.h"
#include "screens/comparison_screen.h"

namespace {

using fuzz::FuzzInput;
using screens::ComparisonScreen;
using Typed = std::vector<std::string>;

constexpr int kPictures[] = {1, 2, 3, 4, 5, 8};
constexpr int kKeys[] = {forms::kKeyEscape, forms::kKeyF9, 13, 9, 'A'};
constexpr std::string_view kBoxTexts[] = {"80", "100", "1",    "0",  "16949",
                                          "30", "50",  "2000", "10", ""};

// Gives 2 to 24, the same box numbers that CheckScreen reads.
int Box(FuzzInput& in)
{
    return 2 + static_cast<int>(in.below(23));
}

// A row of the list, or now and then the row just past it.
int Row(FuzzInput& in, const forms::ListBox& list)
{
    // Adding 1 also keeps the argument of below above zero: an empty list gives below(1), so row
    // 0, which is already past its end.
    return static_cast<int>(in.below(list.items.size() + 1));
}

struct Event {
    int weight; // the events a user makes most weigh more: boxes, pictures, picks
    void (*make)(ComparisonScreen&, FuzzInput&, Typed&);
};

// The weights add up to 28, so a pick from List1 comes up about 4 times in 28. AnyEvent sums the
// weights itself, so a new entry needs no change there.
constexpr Event kEvents[] = {
    {3, [](ComparisonScreen& s, FuzzInput& in, Typed&) { s.clickPicture(in.pick(kPictures)); }},
    {3, [](ComparisonScreen& s, FuzzInput& in, Typed&) { s.clickText(Box(in)); }},
    {2,
     [](ComparisonScreen& s, FuzzInput& in, Typed& typed) {
         // Recorded so that CheckScreen does not judge a text the user typed as one the program
         // wrote.
         typed.push_back(fuzz::TypedText(in, kBoxTexts, std::size(kBoxTexts)));
         s.editText(Box(in), typed.back());
     }},
    {4, [](ComparisonScreen& s, FuzzInput& in, Typed&) { s.pickList1(Row(in, s.form().List1)); }},
    {2, [](ComparisonScreen& s, FuzzInput& in, Typed&) { s.pickList2(Row(in, s.form().List2)); }},
    {1, [](ComparisonScreen& s, FuzzInput& in,
           Typed&) { s.clickOption(1 + static_cast<int>(in.below(3))); }},
    {2, [](ComparisonScreen& s, FuzzInput&, Typed&) { s.clickCommand5(); }},
    {1, [](ComparisonScreen& s, FuzzInput&, Typed&) { s.clickMnuCalculate(); }},
    {1, [](ComparisonScreen& s, FuzzInput&, Typed&) { s.clickMnuReset(); }},
    {1, [](ComparisonScreen& s, FuzzInput&, Typed&) { s.clickMnuComments(); }},
    {1, [](ComparisonScreen& s, FuzzInput&, Typed&) { s.clickMnuExit(); }},
    {1, [](ComparisonScreen& s, FuzzInput&, Typed&) { s.closeBox(); }},
    {1, [](ComparisonScreen& s, FuzzInput&, Typed&) { s.clickMnuReport(); }},
    {1, [](ComparisonScreen& s, FuzzInput&, Typed&) { s.clickMnuHelp(); }},
    {1, [](ComparisonScreen& s, FuzzInput& in,
           Typed&) { s.clickMnuBack(1 + static_cast<int>(in.below(6))); }},
    {1, [](ComparisonScreen& s, FuzzInput&, Typed&) { s.tickTimer1(); }},
    {1, [](ComparisonScreen& s, FuzzInput&, Typed&) { s.tickTimer2(); }},
    {1, [](ComparisonScreen& s, FuzzInput& in, Typed&) { s.keyDown(in.pick(kKeys)); }},
};

const Event& AnyEvent(FuzzInput& in)
{
    int total = 0;
    for (const Event& e : kEvents) {
        total += e.weight;
    }
    // The draw is used up along the table: 7 leaves 4, then 1, then -1, so the third entry,
    // editText, is taken. Once the input is spent the draw is 0, which gives the first entry.
    int left = static_cast<int>(in.below(static_cast<std::size_t>(total)));
    for (const Event& e : kEvents) {
        if ((left -= e.weight) < 0) {
            return e;
        }
    }
    return kEvents[0];
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput in(data, size);
    fuzz::FuzzProgram p(in);
    // Declared after p, so it is destroyed first, while the session it was given still exists.
    std::optional<ComparisonScreen> screen;
    Typed typed;

    for (std::size_t events = 1 + in.below(80); events > 0 && p.platform.endProgramCalls == 0;
         --events) {
        // The event before may have closed the screen. The next screen runs on the same session,
        // so state left there carries over, and its kind is drawn anew.
        if (!screen || !screen->isLoaded()) {
            screen.reset();
            screen.emplace(p.session, fuzz::AnyKind(in));
            screen->load();
        }
        AnyEvent(in).make(*screen, in, typed);
        // Runs even when the event closed the screen, since the object stays in place until the
        // next pass.
        fuzz::CheckScreen(screen->form(), typed);
    }
    return 0;
}
