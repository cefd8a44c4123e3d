/*
 * Keeps written files in a map, checking the failure switch before the name.
 */
#include "support/memory_files.h"

namespace testing_support {

forms::FileWrite MemoryFiles::writeWholeFile(const std::string& name, std::string_view bytes)
{
    ++writes;
    if (failWith) {
        return {false, *failWith};
    }
    if (name.empty() || name.find('/') != std::string::npos ||
        name.find('\\') != std::string::npos) {
        return {false, "not a file name in the current folder"};
    }
    // A second write under the same name replaces the first.
    folder[name] = std::string(bytes);
    return {true, {}};
}

} // namespace testing_support
