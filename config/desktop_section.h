#pragma once
// The window sections of a desktop file: the working values a section's lines
// fill while a desktop is read, and the writer of one section.

#include <string>

#include "config/desktop_window.h"
#include "config/settings_host.h"
#include "config/settings_module_names.h"
#include "engine/file_layer.h"

namespace velmora {

enum class LineTake { NotMine, Taken, Failed };

// Window-section keys are accepted anywhere in a desktop file; each fills the
// working values of the section being read. Values not reset by Begin() carry
// over from the previous section.
class WindowSectionReader {
  public:
    explicit WindowSectionReader(const ModuleNameTable& modules) : modules_(modules) {}

    // "[MdiChild Form]": resets the values every section starts with.
    void Begin();
    // A valued line whose key part (up to and including "=") is `key`.
    // `release` is the file's VLRVersion. On Failed, *reason says why.
    LineTake TakeValue(const std::string& key, const std::string& line, int32_t release,
                       std::string* reason);
    // A whole flag line of a window section.
    LineTake TakeFlag(const std::string& line);

    WindowDescription& current() { return current_; }

  private:
    const ModuleNameTable& modules_;
    WindowDescription current_;
    // Lines seen of each topic-stack key since the section began.
    size_t verseListLines_ = 0;  // VL= lines since the section began
    int topicLang_ = 0, topicType_ = 0, topicPtr_ = 0, topicNmbr_ = 0, topicLine_ = 0;
};

// Writes one window section. False when a line could not be written.
bool WriteMdiChildSection(FileLayer& files, VBFile* fp, const ModuleNameTable& modules,
                          const WindowDescription& window);

}  // namespace velmora
