#pragma once
// The platform's font dialog, with a "next answer" hook: a queued answer is
// returned without showing a dialog (no value stands for Cancel), a queued
// script is run on the dialog shown, and with auto-answer on an unanswered
// dialog is cancelled unseen. The dialog opens on the font as it is shown,
// its style included, and what the person leaves alone stays as it was.

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>

class QFont;
class QFontDialog;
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
    // The next dialog is shown (not as the platform's own) and the script
    // acts on it; a dialog the script leaves open is cancelled.
    using Script = std::function<void(QFontDialog&)>;
    void QueueScript(Script script) { scripts_.push_back(std::move(script)); }
    void SetAutoAnswer(bool on) { autoAnswer_ = on; }
    int asked() const { return asked_; }
    // The font the last dialog was opened with.
    const FontChoice& lastCurrent() const { return lastCurrent_; }

  private:
    std::deque<std::optional<FontChoice>> answers_;
    std::deque<Script> scripts_;
    bool autoAnswer_ = false;
    int asked_ = 0;
    FontChoice lastCurrent_;
};

// The font a choice stands for, with the family's own name of its style
// ("Book", "Oblique") so that the dialog shows that style chosen.
QFont FontOfChoice(const FontChoice& choice);
// What the dialog's font changes of `current`: the name, the size, and the
// style only where the dialog's differs from `shown`, the font it opened on.
FontChoice ChoiceOfFont(const QFont& chosen, const QFont& shown, const FontChoice& current);

}  // namespace velmora
