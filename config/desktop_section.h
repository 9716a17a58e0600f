#pragma once
// The window sections of a desktop file: the working values a section's lines
// fill while a desktop is read, and the writer of one section. Both follow
// the key tables of desktop_keys.h.

#include <array>
#include <string>

#include "config/desktop_keys.h"
#include "config/desktop_window.h"
#include "config/settings_lines.h"
#include "config/settings_module_names.h"
#include "engine/file_layer.h"

namespace velmora {

// Window-section keys are accepted anywhere in a desktop file; each fills the
// working values of the section being read. Values not reset by Begin() carry
// over from the previous section.
class WindowSectionReader {
  public:
    // `searchText` is the program's current search text, which SearchText=
    // lines set.
    WindowSectionReader(const ModuleNameTable& modules, std::string& searchText)
        : modules_(modules), searchText_(searchText) {}

    // "[MdiChild Form]": resets the values every section starts with.
    void Begin();
    // A line of a section's keys. `release` is the file's VLRVersion. On
    // Failed, *reason says why; NotMine for a line of no section key.
    LineTake Take(const std::string& line, int32_t release, std::string* reason);

    WindowDescription& current() { return current_; }

  private:
    const ModuleNameTable& modules_;
    std::string& searchText_;
    WindowDescription current_;
    size_t verseListLines_ = 0;  // VL= lines since the section began
    // Lines seen of each topic key since the section began.
    std::array<int, kTopicKeyCount> topicLines_{};
};

// Writes one window section. False when a line could not be written.
bool WriteMdiChildSection(FileLayer& files, VBFile* fp, const ModuleNameTable& modules,
                          const WindowDescription& window);

}  // namespace velmora
