#pragma once
// A one-line dialog whose captions come from a message of the message file
// (caption, prompt, OK, Cancel, Help): the note editor's search and
// replacement texts, and the key a record is edited or saved under.

#include <string>

#include "engine/message_service.h"
#include "platform/qt/program_dialog.h"

class QLineEdit;

namespace velmora {

class TextEntryDialog : public ProgramDialog {
    Q_OBJECT
  public:
    TextEntryDialog(QWidget* parent, const DialogLook& look, MessageService& messages,
                    int captionMessage, const std::string& text);
    QLineEdit* text() const { return text_; }
    // The typed text (UTF-8).
    std::string typed() const;

  private:
    QLineEdit* text_;
};

}  // namespace velmora
