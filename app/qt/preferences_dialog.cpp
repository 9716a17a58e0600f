/*
 * Builds a dialog of seven check boxes, each captioned from a line of message kPreferencesMessage
 * and started from the matching field of the given PreferenceChoices. After OK accepts the dialog,
 * choices() reads the boxes back into a new PreferenceChoices. The hints box is hidden and
 * disabled but still returns its starting value. The icon tool bar box is shown and usable only
 * when the caller allows it. box() finds a box by the object name given here.
 */
#include "app/qt/preferences_dialog.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/qt/entry_controls.h"

namespace velmora {

TPreferences::TPreferences(QWidget* parent, const DialogLook& look, MessageService& messages,
                           const PreferenceChoices& current, bool iconToolBarAllowed)
    : ProgramDialog(parent, look) {
    setObjectName("Preferences");
    // Lines are numbered from 0 within the message: 0 is the title, 1 to 7 are the boxes in the
    // order they are added, and 8 to 10 are the buttons.
    const auto line = [&](int n, const char* placeholder) {
        return CaptionLine(messages.GetMessageLine(kPreferencesMessage, n), placeholder);
    };
    setWindowTitle(line(0, "Preferences*"));
    auto* layout = new QVBoxLayout(this);
    // Each box is parented to the dialog and added to the vertical layout in call order, so the
    // order of the calls below is the order on screen.
    const auto box = [&](const char* name, int n, const char* placeholder, bool on) {
        auto* b = new QCheckBox(line(n, placeholder), this);
        b->setObjectName(name);
        b->setChecked(on);
        layout->addWidget(b);
        return b;
    };
    wrap_ = box("PreferencesWrap", 1, "Wrap*", current.wrap);
    hints_ = box("PreferencesHints", 2, "Hints*", current.hints);
    toolBar_ = box("PreferencesToolBar", 3, "Tool Bar*", current.toolBar);
    iconToolBar_ = box("PreferencesIconToolBar", 4, "Icon Tool Bar*", current.iconToolBar);
    translateNotes_ =
        box("PreferencesTranslateNotes", 5, "Translate Notes*", current.translateNotes);
    menuCaptions_ = box("PreferencesMenuCaptions", 6, "Menu Captions*", current.menuCaptions);
    bookNames_ = box("PreferencesMenuBookNames", 7, "Book Names*", current.bookNames);
    // Hints are always shown on this platform: the box keeps its value unseen.
    hints_->setVisible(false);
    hints_->setEnabled(false);
    // A hidden box keeps current.iconToolBar as its checked state, so choices() still returns that
    // value.
    iconToolBar_->setVisible(iconToolBarAllowed);
    iconToolBar_->setEnabled(iconToolBarAllowed);
    layout->addLayout(MakeButtons(line(8, "OK*"), line(9, "Cancel*"), line(10, "Help*")));
    connect(okButton(), &QPushButton::clicked, this, &QDialog::accept);
    okButton()->setDefault(true);
}

PreferenceChoices TPreferences::choices() const {
    PreferenceChoices c;
    c.wrap = wrap_->isChecked();
    c.hints = hints_->isChecked();
    c.toolBar = toolBar_->isChecked();
    c.iconToolBar = iconToolBar_->isChecked();
    c.translateNotes = translateNotes_->isChecked();
    c.menuCaptions = menuCaptions_->isChecked();
    c.bookNames = bookNames_->isChecked();
    return c;
}

// Looks up the dialog's children by object name, such as "PreferencesWrap"; a name not set in the
// constructor gives null.
QCheckBox* TPreferences::box(const char* name) const {
    return findChild<QCheckBox*>(name);
}

}  // namespace velmora
