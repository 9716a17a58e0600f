#pragma once
// Message boxes of the platform. Texts are in the program's 8-bit Windows
// character set; the GUI converts them at its boundary.

#include <string>

namespace velmora {

enum class MessageKind { Information, Warning, Error, Question };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class MessageAnswer { Ok, Cancel, Yes, No, Retry };

class MessageBox {
public:
    virtual ~MessageBox() = default;
    virtual MessageAnswer Show(MessageKind kind, const std::string& title, const std::string& text,
                               MessageButtons buttons = MessageButtons::Ok) = 0;
};

// For programs without a screen: writes each message to standard error and
// gives the default answer (the first button).
class StderrMessageBox : public MessageBox {
public:
    MessageAnswer Show(MessageKind kind, const std::string& title, const std::string& text,
                       MessageButtons buttons) override;
};

}  // namespace velmora
