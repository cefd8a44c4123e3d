// Writing a file in the current folder. A write is whole or nothing: the
// desktop writes a temporary file beside the target and renames it over, so a
// failure never destroys an old file or leaves part of a new one.
#pragma once

#include <string>
#include <string_view>

namespace forms {

struct FileWrite {
    bool written = false;
    std::string reason; // the system's words when not written
};

class Files {
  public:
    virtual ~Files() = default;
    // Writes `bytes` as the whole file `name` in the current folder, replacing a
    // file of that name without a question. A name with a folder part is refused.
    virtual FileWrite writeWholeFile(const std::string& name, std::string_view bytes) = 0;
};

} // namespace forms
