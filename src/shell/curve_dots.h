// The dots of the explanation's two curve pictures, where the window logic
// shows them and the charts draw their curves through them.
#pragma once

#include <array>

#include "forms/controls.h"

namespace shell {

inline constexpr int kDotSize = 105; // twips, the dots' width and height

struct DotPlace {
    int left = 0; // twips inside the picture
    int top = 0;
};

// Two rows of five dots; dot k of one row stands at the flow of dot k of the
// other, and dot 1 of both rows at the maximum flow.
struct CurveDots {
    std::array<DotPlace, 5> firstRow;
    std::array<DotPlace, 5> secondRow;
    forms::Color firstColour;
    forms::Color secondColour;
    bool firstRowOnSystemCurve; // else the first row follows the fan or pump curve

    const std::array<DotPlace, 5>& systemCurveRow() const
    {
        return firstRowOnSystemCurve ? firstRow : secondRow;
    }
    const std::array<DotPlace, 5>& machineCurveRow() const
    {
        return firstRowOnSystemCurve ? secondRow : firstRow;
    }
};

// Picture2: Shape1 to Shape5 along the pump curve, Shape6 to Shape10 along
// the system curve.
inline constexpr CurveDots kPumpDots{
    {{{4560, 1920}, {4080, 1560}, {3600, 1320}, {2880, 960}, {2280, 840}}},
    {{{4560, 2040}, {4080, 2520}, {3600, 2880}, {2880, 3360}, {2280, 3720}}},
    forms::kRed,
    forms::kCyan,
    false,
};

// Picture1: Shape11 to Shape15 along the duct system curve, Shape16 to
// Shape20 along the fan curve.
inline constexpr CurveDots kFanDots{
    {{{4560, 2040}, {4080, 2520}, {3600, 2880}, {2880, 3360}, {2280, 3720}}},
    {{{4560, 1920}, {4080, 1680}, {3600, 1320}, {2880, 1080}, {2280, 840}}},
    forms::kCyan,
    forms::kRed,
    true,
};

} // namespace shell
