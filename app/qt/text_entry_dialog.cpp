#include "app/qt/text_entry_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/qt/entry_controls.h"

namespace velmora {

TextEntryDialog::TextEntryDialog(QWidget* parent, const DialogLook& look,
                                 MessageService& messages, int captionMessage,
                                 const std::string& text)
    : ProgramDialog(parent, look) {
    setObjectName("TextEntry");
    const auto line = [&](int n, const char* placeholder) {
        return CaptionLine(messages.GetMessageLine(captionMessage, n), placeholder);
    };
    setWindowTitle(line(0, "Entry*"));
    auto* prompt = new QLabel(line(1, "Text*"), this);
    prompt->setObjectName("EntryPrompt");
    // The starting text is read as UTF-8 and typed() writes UTF-8 back, so non-ASCII text survives
    // the round trip.
    text_ = new QLineEdit(QString::fromStdString(text), this);
    text_->setObjectName("EntryText");
    text_->setMinimumWidth(320);
    text_->selectAll();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(prompt);
    layout->addWidget(text_);
    layout->addLayout(MakeButtons(line(2, "OK*"), line(3, "Cancel*"), line(4, "Help*")));
    connect(okButton(), &QPushButton::clicked, this, &QDialog::accept);
    okButton()->setDefault(true);
}

std::string TextEntryDialog::typed() const {
    return text_->text().toStdString();
}

}  // namespace velmora
