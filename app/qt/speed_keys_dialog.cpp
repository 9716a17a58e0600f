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
                     const std::vector<std::string>& mainCommands,
                     const std::vector<std::string>& popupCommands)
    : ProgramDialog(parent, look) {
    setObjectName("ShortCut");
    setWindowTitle("Speed Keys");
    auto* itemsLabel = new QLabel("Commands", this);
    itemsLabel->setObjectName("MenuItemsLab");
    list_ = new QListWidget(this);
    list_->setObjectName("MenuItems");
    list_->setMinimumSize(320, 300);
    list_->setFocusPolicy(Qt::NoFocus);  // typed keys go to the dialog
    for (const std::string& c : mainCommands) list_->addItem("Main " + ToQt(c));
    for (const std::string& c : popupCommands) list_->addItem("Popup " + ToQt(c));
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
    auto* remove = new QPushButton("Remove", this);
    remove->setObjectName("CmdRemove");
    buttons->insertWidget(buttons->indexOf(cancelButton()), remove);
    layout->addLayout(buttons);
    for (QPushButton* b : {okButton(), remove, cancelButton(), helpButton()}) {
        b->setFocusPolicy(Qt::NoFocus);
    }
    connect(okButton(), &QPushButton::clicked, this, &QDialog::accept);
    connect(remove, &QPushButton::clicked, this, &QDialog::accept);
    setFocusPolicy(Qt::StrongFocus);
}

void TShortCut::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    const bool modifierOnly = key == Qt::Key_Shift || key == Qt::Key_Control ||
                              key == Qt::Key_Alt || key == Qt::Key_Meta;
    if (event->modifiers() == Qt::NoModifier &&
        (key == Qt::Key_Escape || key == Qt::Key_F1)) {
        return ProgramDialog::keyPressEvent(event);
    }
    if (!modifierOnly) {
        keyText_->setText(
            QKeySequence(event->keyCombination()).toString(QKeySequence::NativeText));
    }
    event->accept();
}

}  // namespace velmora
