/*
 * Points the session and state at one newly made form and sets the texts and inputs that differ by
 * system.
 */
#include "support/harness.h"

namespace testing_support {

program::ComparisonForm& Harness::useBareForm(engine::SystemKind kind)
{
    bareForm = std::make_unique<program::ComparisonForm>(program::MakeComparisonForm(kind));
    state.program.CurrentSystemKind = kind;
    const bool fan = kind == engine::SystemKind::Fan;
    // The other system's pointer is cleared because a second call destroys the earlier form, which
    // that pointer may still name.
    session.FanPrg = fan ? bareForm.get() : nullptr;
    session.PumpPrg = fan ? nullptr : bareForm.get();
    bareForm->Text[7].text = "1";
    bareForm->Text[10].text = "0";
    state.inputs.CurveExponentMethodA = fan ? 0.97 : 0.92;
    state.inputs.CurveExponentMethodB = fan ? 1.94 : 2.8;
    state.inputs.CurveExponentDrive = 3;
    state.inputs.PeakPressurePct = 120;
    state.inputs.DensityRatio = 1;
    return *bareForm;
}

} // namespace testing_support
