/*
 * Shows a message box through QMessageBox, with hooks. Every call is recorded in shown_; then a
 * queued answer is returned, or with auto-answer the DefaultAnswer for the button set, and only
 * otherwise is a real box shown. MessageKind and MessageButtons map to Qt's icon and button flags,
 * and the clicked button maps back to a MessageAnswer.
 */
#include "platform/qt/qt_message_box.h"

#include <QMessageBox>

#include "platform/qt/qt_text.h"

namespace velmora {

// The answer auto-answer gives: Yes for both Yes/No sets, Retry for Retry/Cancel, and Ok
// otherwise, OkCancel included.
MessageAnswer DefaultAnswer(MessageButtons buttons) {
    switch (buttons) {
        case MessageButtons::YesNo:
        case MessageButtons::YesNoCancel:
            return MessageAnswer::Yes;
        case MessageButtons::RetryCancel:
            return MessageAnswer::Retry;
        default:
            return MessageAnswer::Ok;
    }
}

MessageAnswer QtMessageBox::Show(MessageKind kind, const std::string& title,
                                 const std::string& text, MessageButtons buttons) {
    // Recorded before any answer, so a queued or automatic answer is still logged.
    shown_.push_back({kind, title, text});
    if (!answers_.empty()) {
        MessageAnswer a = answers_.front();
        answers_.pop_front();
        return a;
    }
    if (autoAnswer_) return DefaultAnswer(buttons);

    // Any kind other than Information, Warning and Error gets the question icon.
    QMessageBox::Icon icon = kind == MessageKind::Information ? QMessageBox::Information
                             : kind == MessageKind::Warning   ? QMessageBox::Warning
                             : kind == MessageKind::Error     ? QMessageBox::Critical
                                                              : QMessageBox::Question;
    // Starts at Ok, so a value the switch does not list still gives a box with one button.
    QMessageBox::StandardButtons set = QMessageBox::Ok;
    switch (buttons) {
        case MessageButtons::Ok:
            set = QMessageBox::Ok;
            break;
        case MessageButtons::OkCancel:
            set = QMessageBox::Ok | QMessageBox::Cancel;
            break;
        case MessageButtons::YesNo:
            set = QMessageBox::Yes | QMessageBox::No;
            break;
        case MessageButtons::YesNoCancel:
            set = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
            break;
        case MessageButtons::RetryCancel:
            set = QMessageBox::Retry | QMessageBox::Cancel;
            break;
    }
    QMessageBox box(icon, ToQt(title), ToQt(text), set, parent_);
    switch (box.exec()) {
        case QMessageBox::Cancel:
            return MessageAnswer::Cancel;
        case QMessageBox::Yes:
            return MessageAnswer::Yes;
        case QMessageBox::No:
            return MessageAnswer::No;
        case QMessageBox::Retry:
            return MessageAnswer::Retry;
        case QMessageBox::Ok:
            return MessageAnswer::Ok;
        // A YesNo box closed this way comes back No; OkCancel, YesNoCancel and RetryCancel come
        // back Cancel.
        default:
            // Closed with Esc or the close box: the "no" of the set.
            return buttons == MessageButtons::Ok      ? MessageAnswer::Ok
                   : buttons == MessageButtons::YesNo ? MessageAnswer::No
                                                      : MessageAnswer::Cancel;
    }
}

}  // namespace velmora
