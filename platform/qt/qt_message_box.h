#pragma once
// Message boxes shown with Qt. Tests (and scripted runs) queue the answers of
// the next boxes: a queued answer is returned without showing anything, and
// with auto-answer on every box answers with its first button unseen. Every
// box asked for is recorded.

#include <deque>
#include <string>
#include <vector>

#include "platform/message_box.h"

class QWidget;

namespace velmora {

class QtMessageBox : public MessageBox {
  public:
    struct Shown {
        MessageKind kind;
        std::string title;
        std::string text;
    };

    MessageAnswer Show(MessageKind kind, const std::string& title, const std::string& text,
                       MessageButtons buttons = MessageButtons::Ok) override;

    // The window the boxes belong to (may be null).
    void SetParent(QWidget* parent) { parent_ = parent; }
    // The next box gives this answer without being shown.
    void QueueAnswer(MessageAnswer answer) { answers_.push_back(answer); }
    // Every box answers with its default at once (for tests).
    void SetAutoAnswer(bool on) { autoAnswer_ = on; }
    const std::vector<Shown>& shown() const { return shown_; }
    std::string LastText() const { return shown_.empty() ? std::string() : shown_.back().text; }
    void ClearShown() { shown_.clear(); }

  private:
    QWidget* parent_ = nullptr;
    std::deque<MessageAnswer> answers_;
    bool autoAnswer_ = false;
    std::vector<Shown> shown_;
};

// The answer of the first button of a set.
MessageAnswer DefaultAnswer(MessageButtons buttons);

}  // namespace velmora
