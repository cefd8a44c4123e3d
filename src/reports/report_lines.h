// The report's text file: 53 lines built from what the report window shows.
#pragma once

#include <string>

namespace reports {

// A number as the file writes it after a caption: a blank in the place of the
// sign (the minus of a negative number), its shortest form, one trailing blank.
std::string FileNumberText(double value);

} // namespace reports
