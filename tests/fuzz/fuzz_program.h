// What a fuzz case runs on: a fresh program whose dialogs answer from the
// input, and the checks of every text the program shows.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "catalogue/message_catalogue.h"
#include "forms/ports.h"
#include "fuzz_input.h"
#include "program/comparison_form.h"
#include "program/session.h"
#include "support/scripted.h"

namespace fuzz {

// Why a shown text is wrong: an infinity or a NaN spelled out, a number in
// exponent notation, or a "-0" (any zero with a minus); empty when it is fine.
std::string ShownFault(std::string_view text);

// Ends the case: prints what went wrong and aborts, so that libFuzzer keeps
// the input and the seeded runner stops.
[[noreturn]] void Fail(std::string_view what, std::string_view detail);

// Fails on the first wrong text of the screen: captions, labels, list items,
// the status line and every box but those that hold a text the case typed.
void CheckScreen(const program::ComparisonForm& f, const std::vector<std::string>& typed);

// Dialogs answered from the fuzz input: every answer a box's buttons allow,
// typed texts in the input boxes and keys, OK and the close box in the
// one-value dialog. Each text shown is checked as it is shown.
class RandomDialogs : public forms::Dialogs {
  public:
    explicit RandomDialogs(FuzzInput& in) : in_(in) {}

    forms::Answer messageBox(const std::string& text, const std::string& title,
                             forms::BoxStyle style) override;
    std::string inputBox(const std::string& prompt, const std::string& title,
                         const std::string& defaultText, int leftTwips, int topTwips) override;
    void showOneValueDialog(forms::OneValueDialog& dialog) override;

  private:
    FuzzInput& in_;
};

// Records, ports and session for one case; the catalogue never changes, so
// every case shares one.
struct FuzzProgram {
    explicit FuzzProgram(FuzzInput& in) : dialogs(in) {}

    static const catalogue::MessageCatalogue& Catalogue();

    program::AppState state;
    RandomDialogs dialogs;
    testing_support::ScriptedPlatform platform;
    program::Session session{Catalogue(), state, dialogs, platform};
};

inline engine::SystemKind AnyKind(FuzzInput& in)
{
    return in.oneIn(2) ? engine::SystemKind::Fan : engine::SystemKind::Pump;
}

} // namespace fuzz
