#pragma once
// TSelectVersion without its window: the list of installed versions with
// their descriptions, the marks and the order of the clicks, and what OK
// does: the marked versions become the version list (most recently used
// first) and the version clicked last the default version. The search range
// stays unless the default version cannot hold it; then it becomes the whole
// version and the person is told.

#include <string>
#include <vector>

#include "config/settings_program.h"
#include "engine/engine_interface.h"
#include "engine/message_service.h"

namespace velmora {

constexpr int kSelectVersionsMessage = 410;
constexpr int kVersionDescriptions = 411;
constexpr int kSelectVersionsHelp = 410;
// The range searches fall back to: the whole version.
inline constexpr const char* kWholeVersionRange = "ge - re";

class VersionSelectionHost {
  public:
    virtual ~VersionSelectionHost() = default;
    // Shows a version's notice file ("copyrite.dat") in a text dialog.
    virtual void ShowNotice(const std::string& path) = 0;
    // Shows a version's read-me document.
    virtual void ShowReadMe(const std::string& path) = 0;
    virtual void SaveDeskTop() = 0;
    // The default version changed: the windows follow.
    virtual void VersionsChanged(int defaultVersion) = 0;
    // Whether a search range can be read in the default version (made
    // current just before).
    virtual bool RangeHolds(const std::string& range) = 0;
};

class VersionSelection {
  public:
    VersionSelection(EngineInterface& ops, MessageService& messages, ProgramSettings& settings,
                     VersionSelectionHost& host);

    // On show: the entries and marks.
    void Show();
    const std::vector<std::string>& entries() const { return entries_; }
    bool marked(int id) const { return id >= 0 && id < Count() && marked_[id]; }
    int Count() const { return static_cast<int>(entries_.size()); }
    int lastClicked() const { return lastClicked_; }

    // A click on entry id: toggles its mark.
    void Click(int id);
    // Read Me: the document of the version clicked last (empty when none).
    std::string ReadMePath() const;
    void ReadMe();
    // OK.
    void Ok(const std::string& dialogCaption);

  private:
    std::string Directory(int id) const;
    std::string Name(int id) const;

    EngineInterface& ops_;
    MessageService& messages_;
    ProgramSettings& settings_;
    VersionSelectionHost& host_;
    std::vector<std::string> entries_;
    std::vector<bool> marked_, markedAtOpening_;
    std::vector<int> clickOrder_;
    int clicks_ = 0;
    int lastClicked_ = -1;
};

}  // namespace velmora
