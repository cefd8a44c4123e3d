// The file port on Qt: QSaveFile writes a temporary file beside the target and
// renames it over only once every byte is on disk.
#pragma once

#include "forms/files.h"

namespace desktop {

class QtFiles : public forms::Files {
  public:
    forms::FileWrite writeWholeFile(const std::string& name, std::string_view bytes) override;
};

} // namespace desktop
