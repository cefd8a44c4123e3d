#include "reports/report_lines.h"

#include "engine/value.h"

namespace reports {

std::string FileNumberText(double value)
{
    const bool negative = value < 0;
    return (negative ? "-" : " ") + engine::NumberText(negative ? -value : value) + " ";
}

} // namespace reports
