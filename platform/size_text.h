#pragma once
// A number of bytes as people read it: "512 bytes", "76.2 GB".

#include <cstdint>
#include <string>

namespace velmora {

// Below 1024: the bytes ("1 byte", "0 bytes"); above, one decimal of the
// largest unit of 1024 that gives at least 1 (KB, MB, GB, TB). Negative
// sizes read as 0 bytes.
std::string SizeText(int64_t bytes);

}  // namespace velmora
