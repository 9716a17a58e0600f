#pragma once
// TNewDeskTop without its window: creating a desktop under a new name.

#include <string>

#include "config/settings_context.h"

namespace velmora {

class TNewDeskTop {
  public:
    explicit TNewDeskTop(SettingsContext& ctx) : ctx_(ctx) {}

    // The message whose lines give the caption, the label and the three
    // button captions.
    static constexpr int kCaptionMessage = 578;

    // OK with the typed name: trimmed at both ends (up to 80 characters); an
    // empty name does nothing. Otherwise the first of "Desktop.001" to
    // "Desktop.100" that does not exist becomes the current desktop file, the
    // name the current desktop name, and the state is written there. Returns
    // the path written, empty when nothing was (all 100 exist, or the write
    // failed).
    std::string Ok(const std::string& typedName);

  private:
    SettingsContext& ctx_;
};

}  // namespace velmora
