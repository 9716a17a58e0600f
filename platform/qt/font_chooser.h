#pragma once
// The platform's font dialog, with a "next answer" hook: a queued answer is
// returned without showing a dialog (no value stands for Cancel), and with
// auto-answer on an unanswered dialog is cancelled unseen.

#include <cstdint>
#include <deque>
#include <optional>
#include <string>

class QWidget;

namespace velmora {

// A font as the settings keep it: name (in the program's 8-bit text), size
// in points and style bits (bold 1, italic 2, underline 4, strike-out 8).
struct FontChoice {
    std::string name;
    int32_t size = 10;
    uint8_t style = 0;
};

class FontChooser {
  public:
    std::optional<FontChoice> Choose(QWidget* parent, const std::string& title,
                                     const FontChoice& current);

    void QueueAnswer(std::optional<FontChoice> answer) { answers_.push_back(std::move(answer)); }
    void SetAutoAnswer(bool on) { autoAnswer_ = on; }
    int asked() const { return asked_; }
    // The font the last dialog was opened with.
    const FontChoice& lastCurrent() const { return lastCurrent_; }

  private:
    std::deque<std::optional<FontChoice>> answers_;
    bool autoAnswer_ = false;
    int asked_ = 0;
    FontChoice lastCurrent_;
};

}  // namespace velmora
