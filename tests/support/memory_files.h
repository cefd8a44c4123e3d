// The file port as a folder in memory: a test reads back exactly the bytes a
// save wrote, and can make the next writes fail with a reason of its choice.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "forms/files.h"

namespace testing_support {

class MemoryFiles : public forms::Files {
  public:
    // The folder: file name to its bytes.
    std::map<std::string, std::string> folder;
    // While set, every write fails with this reason and changes nothing.
    std::optional<std::string> failWith;
    int writes = 0; // calls, failed ones included

    forms::FileWrite writeWholeFile(const std::string& name, std::string_view bytes) override;
};

} // namespace testing_support
