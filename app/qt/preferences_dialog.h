#pragma once
// TPreferences: the general preferences (wrapping, hints, the tool bar and
// its layout, notes in the DOS character set, menu captions and book names).
// The dialog shows and gives back the choices; the main window applies them.

#include "engine/message_service.h"
#include "platform/qt/program_dialog.h"

class QCheckBox;

namespace velmora {

constexpr int kPreferencesMessage = 580;

struct PreferenceChoices {
    bool wrap = true;
    bool hints = true;
    bool toolBar = true;
    bool iconToolBar = false;
    bool translateNotes = true;
    bool menuCaptions = false;  // standard abbreviations in menus
    bool bookNames = true;      // full book names
};

class TPreferences : public ProgramDialog {
    Q_OBJECT
  public:
    TPreferences(QWidget* parent, const DialogLook& look, MessageService& messages,
                 const PreferenceChoices& current, bool iconToolBarAllowed);

    PreferenceChoices choices() const;
    QCheckBox* box(const char* name) const;

  private:
    QCheckBox* wrap_;
    QCheckBox* hints_;
    QCheckBox* toolBar_;
    QCheckBox* iconToolBar_;
    QCheckBox* translateNotes_;
    QCheckBox* menuCaptions_;
    QCheckBox* bookNames_;
};

}  // namespace velmora
