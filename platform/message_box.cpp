/*
 * Shows a message by writing one line to standard error and picks an answer from the buttons
 * without asking anyone.
 */
#include "platform/message_box.h"

#include <cstdio>

namespace velmora {

MessageAnswer StderrMessageBox::Show(MessageKind kind, const std::string& title,
                                     const std::string& text, MessageButtons buttons) {
    // Information and Question messages are both labelled "note".
    const char* label = kind == MessageKind::Error     ? "error"
                        : kind == MessageKind::Warning ? "warning"
                                                       : "note";
    // Without a title, the line is just the label and the text.
    if (title.empty()) {
        std::fprintf(stderr, "%s: %s\n", label, text.c_str());
    } else {
        std::fprintf(stderr, "%s: %s: %s\n", label, title.c_str(), text.c_str());
    }
    // Yes-and-no choices answer Yes, RetryCancel answers Cancel, and Ok and OkCancel answer Ok.
    switch (buttons) {
        case MessageButtons::YesNo:
        case MessageButtons::YesNoCancel: return MessageAnswer::Yes;
        case MessageButtons::RetryCancel: return MessageAnswer::Cancel;
        default: return MessageAnswer::Ok;
    }
}

}  // namespace velmora
