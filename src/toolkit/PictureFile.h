#pragma once
// A surface saved as a picture file: binary PPM, the simplest format every viewer and
// image tool reads, so that snapshots of every port compare byte for byte.
#include <string>

#include "toolkit/Surface.h"

namespace wuselix {

// Writes s to path; false when the file cannot be written whole.
bool writePpm(const std::string& path, const Surface& s);

}  // namespace wuselix
