#pragma once
// What the key tables of the settings files share: how a key finds its
// lines, the outcome of taking one, numbers checked against the range of the
// field they go into, and the writer of lines.

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "config/settings_values.h"
#include "engine/file_layer.h"

namespace velmora {

enum class LineTake { NotMine, Taken, Failed };

// A key ending in "=" takes the lines that start with it (its value follows);
// any other key is a whole line: a flag such as "WordWrap=F", or a marker
// such as "[KeyBoard Stack]".
inline bool KeyTakesLine(std::string_view key, std::string_view line) {
    if (!key.empty() && key.back() == '=') return line.starts_with(key);
    return line == key;
}

// A strict decimal number that fits a field of type N; anything else fails
// as a malformed number and leaves the field as it is.
template <typename N>
LineTake TakeNumber(std::string_view value, N& field, std::string* reason) {
    int32_t n = 0;
    if (!ParseStrictInt(value, n) || n < std::numeric_limits<N>::min() ||
        n > std::numeric_limits<N>::max()) {
        *reason = "malformed number";
        return LineTake::Failed;
    }
    field = static_cast<N>(n);
    return LineTake::Taken;
}

// Writes lines into an opened text file; after a failed line the rest are
// still tried, and ok() stays false.
class LineSink {
  public:
    LineSink(FileLayer& files, VBFile* fp) : files_(files), fp_(fp) {}

    void Put(const std::string& line) { ok_ = files_.VBPrint(line, fp_) && ok_; }
    void PutNumber(const std::string& key, int64_t value) { Put(key + std::to_string(value)); }
    bool ok() const { return ok_; }

  private:
    FileLayer& files_;
    VBFile* fp_;
    bool ok_ = true;
};

}  // namespace velmora
