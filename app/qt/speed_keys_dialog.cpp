/*
 * Builds the speed-key dialog. The list holds the main-menu commands, each with its command code
 * in Qt::UserRole, followed by the pop-up commands with 0. A label shows the last key combination
 * typed. The list and the buttons never take focus, so keys typed in the dialog reach
 * keyPressEvent, which stores them in portable text in keys_. Choosing a row loads the keys
 * already bound to its code from the dialog's own copy of the bindings. EnableButtons then decides
 * whether Add and Remove are usable, and either button records the action and code before
 * accepting.
 */
#include "app/qt/speed_keys_dialog.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/qt/qt_text.h"

namespace velmora {

TShortCut::TShortCut(QWidget* parent, const DialogLook& look,
                     const std::vector<CommandEntry>& mainCommands,
                     const std::vector<std::string>& popupCommands,
                     const std::vector<SpeedKey>& current)
    : ProgramDialog(parent, look), current_(current) {
    setObjectName("ShortCut");
    setWindowTitle("Speed Keys");
    auto* itemsLabel = new QLabel("Commands", this);
    itemsLabel->setObjectName("MenuItemsLab");
    list_ = new QListWidget(this);
    list_->setObjectName("MenuItems");
    list_->setMinimumSize(360, 300);
    list_->setFocusPolicy(Qt::NoFocus);  // typed keys go to the dialog
    for (const CommandEntry& c : mainCommands) {
        auto* item = new QListWidgetItem("Main " + ToQt(c.text), list_);
        item->setData(Qt::UserRole, c.code);
    }
    for (const std::string& c : popupCommands) {
        auto* item = new QListWidgetItem("Popup " + ToQt(c), list_);
        // Pop-up commands get code 0, so they can never be chosen for Add.
        item->setData(Qt::UserRole, 0);
    }
    auto* keyLabel = new QLabel("Shortcut key", this);
    keyLabel->setObjectName("ShortCutKeyLab");
    keyText_ = new QLabel(this);
    keyText_->setObjectName("ShortCutKeyText");
    keyText_->setMinimumWidth(160);
    keyText_->setFrameShape(QFrame::StyledPanel);
    auto* keyRow = new QHBoxLayout;
    keyRow->addWidget(keyLabel);
    keyRow->addWidget(keyText_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(itemsLabel);
    layout->addWidget(list_, 1);
    layout->addLayout(keyRow);
    QHBoxLayout* buttons = MakeButtons("Add", "Cancel", "Help");
    remove_ = new QPushButton("Remove", this);
    remove_->setObjectName("CmdRemove");
    buttons->insertWidget(buttons->indexOf(cancelButton()), remove_);
    layout->addLayout(buttons);
    // The buttons take no focus either, so Space or Enter typed as a shortcut is recorded instead
    // of pressing a button.
    for (QPushButton* b : {okButton(), remove_, cancelButton(), helpButton()}) {
        b->setFocusPolicy(Qt::NoFocus);
    }
    connect(okButton(), &QPushButton::clicked, this, [this] { Close(SpeedKeyAction::Add); });
    connect(remove_, &QPushButton::clicked, this, [this] { Close(SpeedKeyAction::Remove); });
    connect(list_, &QListWidget::currentRowChanged, this, &TShortCut::Chosen);
    setFocusPolicy(Qt::StrongFocus);
    EnableButtons();
}

// Choosing a command shows the keys it has, if any.
void TShortCut::Chosen() {
    const QListWidgetItem* item = list_->currentItem();
    const int code = item ? item->data(Qt::UserRole).toInt() : 0;
    keys_.clear();
    for (const SpeedKey& k : current_) {
        // If several bindings share the code, the last one found wins; with code 0, keys_ stays
        // empty.
        if (code != 0 && k.code == code) keys_ = k.keys;
    }
    // Portable text is what is stored and returned; native text is only what the label shows.
    keyText_->setText(QKeySequence(ToQt(keys_), QKeySequence::PortableText)
                          .toString(QKeySequence::NativeText));
    EnableButtons();
}

// Add needs a main-menu command and keys; Remove keys or a command that has some.
void TShortCut::EnableButtons() {
    const QListWidgetItem* item = list_->currentItem();
    const int code = item ? item->data(Qt::UserRole).toInt() : 0;
    okButton()->setEnabled(code != 0 && !keys_.empty());
    bool removable = false;
    for (const SpeedKey& k : current_) {
        // Remove is enabled when any binding has exactly the typed keys or the chosen command's
        // code; for example, typed keys that are already bound still enable it while a pop-up row
        // is chosen.
        removable = removable || k.keys == keys_ || (code != 0 && k.code == code);
    }
    remove_->setEnabled(removable);
}

void TShortCut::Close(SpeedKeyAction action) {
    const QListWidgetItem* item = list_->currentItem();
    chosenCode_ = item ? item->data(Qt::UserRole).toInt() : 0;
    // Add with no main-menu command or no keys leaves the dialog open; Remove always closes, and
    // chosenCode_ may be 0.
    if (action == SpeedKeyAction::Add && (chosenCode_ == 0 || keys_.empty())) return;
    action_ = action;
    accept();
}

void TShortCut::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    const bool modifierOnly = key == Qt::Key_Shift || key == Qt::Key_Control ||
                              key == Qt::Key_Alt || key == Qt::Key_Meta;
    // Plain Escape and F1 go to the base dialog's handling instead of being recorded; with a
    // modifier they are recorded as keys.
    if (event->modifiers() == Qt::NoModifier &&
        (key == Qt::Key_Escape || key == Qt::Key_F1)) {
        return ProgramDialog::keyPressEvent(event);
    }
    // A lone Shift, Ctrl, Alt or Meta press is not recorded, so pressing Ctrl and then S records
    // Ctrl+S rather than Ctrl alone.
    if (!modifierOnly) {
        const QKeySequence typed(event->keyCombination());
        keys_ = FromQt(typed.toString(QKeySequence::PortableText));
        keyText_->setText(typed.toString(QKeySequence::NativeText));
        EnableButtons();
    }
    // The press is accepted in every case that reaches here, so it does not travel on to the
    // parent window.
    event->accept();
}

}  // namespace velmora
