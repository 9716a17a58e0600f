/*
 * Runs the dialog that binds one function key to a menu command. Each list item stores its
 * command's code in its user data, and the key's current command starts selected. OK, a
 * double-click and Clear each ask a yes/no question first. Only a Yes records the action and code
 * and accepts the dialog, so the caller reads action() and chosenCode() after the run.
 */
#include "app/qt/configure_button_dialog.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/qt/entry_controls.h"
#include "platform/qt/qt_text.h"

namespace velmora {

TToolBar::TToolBar(QWidget* parent, const DialogLook& look, MessageService& messages,
                   MessageBox& boxes, int key, int currentCode,
                   const std::vector<CommandEntry>& commands)
    : ProgramDialog(parent, look), messages_(messages), boxes_(boxes), key_(key) {
    setObjectName("ToolBar");
    const auto line = [&](int n, const char* placeholder) {
        return CaptionLine(messages.GetMessageLine(kConfigureButtonMessage, n), placeholder);
    };
    setWindowTitle(line(0, "Configure Button*") + QString(" F%1").arg(key));
    list_ = new QListWidget(this);
    list_->setObjectName("MenuList");
    list_->setMinimumSize(300, 320);
    for (const CommandEntry& c : commands) {
        auto* item = new QListWidgetItem(ToQt(c.text), list_);
        item->setData(Qt::UserRole, c.code);
        // If no command has currentCode, no item starts current, and OK does nothing until the
        // user picks one.
        if (c.code == currentCode) list_->setCurrentItem(item);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_, 1);
    QHBoxLayout* row = MakeButtons(line(1, "OK*"), line(2, "Cancel*"), line(4, "Help*"));
    clear_ = new QPushButton(line(3, "Clear*"), this);
    clear_->setObjectName("CmdClear");
    // Clear goes directly after Cancel in the button row built by MakeButtons.
    row->insertWidget(row->indexOf(cancelButton()) + 1, clear_);
    layout->addLayout(row);
    connect(okButton(), &QPushButton::clicked, this, &TToolBar::PressOk);
    connect(clear_, &QPushButton::clicked, this, &TToolBar::PressClear);
    connect(list_, &QListWidget::itemDoubleClicked, this, &TToolBar::PressOk);
    okButton()->setDefault(true);
}

bool TToolBar::Confirmed() {
    const std::string title = messages_.GetMessageLine(kChangeButtonMessage, 0);
    const std::string text = messages_.GetMessageLine(kChangeButtonMessage, 1);
    const std::string caption = "F" + std::to_string(key_);
    // Empty message lines fall back to the key caption. For key 5 with neither line present, the
    // title is "F5" and the text is "F5"; with a text line, the text becomes that line, a space
    // and "F5".
    return boxes_.Show(MessageKind::Question, title.empty() ? caption : title,
                       (text.empty() ? std::string() : text + " ") + caption,
                       MessageButtons::YesNo) == MessageAnswer::Yes;
}

void TToolBar::PressOk() {
    // A double-click also lands here, and with no current item the dialog stays open.
    const QListWidgetItem* item = list_->currentItem();
    if (!item) return;
    if (!Confirmed()) return;
    action_ = ButtonAction::Assign;
    chosenCode_ = item->data(Qt::UserRole).toInt();
    accept();
}

void TToolBar::PressClear() {
    if (!Confirmed()) return;
    action_ = ButtonAction::Clear;
    // Clear reports code 0 together with ButtonAction::Clear.
    chosenCode_ = 0;
    accept();
}

}  // namespace velmora
