// What the calculation and every window agree on: the two system kinds, the
// three methods and the five operating points.
#pragma once

#include <array>

namespace engine {

// Numbered families (point 1 to 5) are arrays indexed from 0: FlowPct[0] is
// the flow of point 1.
inline constexpr int kPoints = 5;

// The three methods of flow control; per-method fields are arrays indexed by it.
enum Method { MethodA = 0, MethodB = 1, Drive = 2 };
inline constexpr int kMethods = 3;

enum class SystemKind { Fan = 0, Pump = 1 };

using PerPoint = std::array<double, kPoints>;
using PerMethodPoint = std::array<PerPoint, kMethods>;

} // namespace engine
