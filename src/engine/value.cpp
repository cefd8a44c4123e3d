#include "engine/value.h"

namespace engine {

// Placeholder bodies until the readings and formats land.
double Value::number() const { return isNumber() ? std::get<double>(value_) : 0; }
std::string Value::text() const { return isText() ? std::get<std::string>(value_) : ""; }
double ReadLeadingNumber(std::string_view) { return 0; }
std::optional<double> ReadWholeNumber(std::string_view) { return std::nullopt; }
std::string NumberText(double) { return {}; }
std::string FormatNumber(double, std::string_view) { return {}; }

} // namespace engine
