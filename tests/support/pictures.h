// Which of a screen's six picture buttons show, for comparing in one go.
#pragma once

#include <array>

#include "program/comparison_form.h"

namespace testing_support {

// Visibility of Picture1, 2, 3, 4, 5 and 8.
using Shown = std::array<bool, 6>;
inline constexpr Shown kAllShown{true, true, true, true, true, true};
inline constexpr Shown kAllHidden{false, false, false, false, false, false};

inline Shown ShownOf(const program::ComparisonForm& f)
{
    return {f.Picture1.visible, f.Picture2.visible, f.Picture3.visible,
            f.Picture4.visible, f.Picture5.visible, f.Picture8.visible};
}

} // namespace testing_support
