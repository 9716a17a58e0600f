#pragma once
// Rewriting a settings file without risking the old one: the lines go into a
// temporary file beside it, which replaces the file by a rename only when
// every line was written and the file closed cleanly. A failure removes the
// temporary file and leaves the previous file whole.
//
// The new file keeps what the person gave the old one: its permissions and
// owner (a private file stays private), and when the name is a symbolic link
// the file it points at is the one replaced; the link stays.

#include <string>

#include "engine/file_layer.h"

namespace velmora {

class SafeTextWriter {
  public:
    // `temp` defaults to the target's name followed by ".$$$"; a given one
    // is taken in the folder of the file finally replaced.
    SafeTextWriter(FileLayer& files, std::string target, std::string temp = {});
    ~SafeTextWriter();
    SafeTextWriter(const SafeTextWriter&) = delete;
    SafeTextWriter& operator=(const SafeTextWriter&) = delete;

    // Creates the temporary file; false when it cannot be created.
    bool Open();
    VBFile* fp() { return fp_; }
    bool Print(const std::string& line);
    // Records a failed write made directly through fp().
    void MarkFailed() { ok_ = false; }
    // Closes the temporary file and, when all went well, renames it over the
    // target. True when the target now holds the new lines.
    bool Commit();
    // Drops the temporary file, leaving the target as it was.
    void Abandon();

    // The file replaced (after symbolic links).
    const std::string& target() const { return target_; }
    const std::string& temp() const { return temp_; }

  private:
    FileLayer& files_;
    std::string target_;
    std::string temp_;
    VBFile* fp_ = nullptr;
    bool ok_ = true;
};

}  // namespace velmora
