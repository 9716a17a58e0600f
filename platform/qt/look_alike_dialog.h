#pragma once
// A list of names that look like one a person typed, to pick one from or to
// type another in its field: the word wheel of a search, the topics whose
// names look like a typed topic name.

#include <string>
#include <vector>

#include "platform/qt/program_dialog.h"

class QLabel;
class QLineEdit;
class QListWidget;

namespace velmora {

class LookAlikeDialog : public ProgramDialog {
    Q_OBJECT
  public:
    struct Texts {
        QString caption, prompt, ok, cancel, help;
        // Said in place of the list when it has nothing to offer.
        QString none;
    };
    // With no names the list is disabled, `texts.none` says so beside it,
    // and the field holds `initial`.
    LookAlikeDialog(QWidget* parent, const DialogLook& look, const Texts& texts,
                    const std::vector<std::string>& names, const std::string& initial);

    QLabel* prompt() const { return prompt_; }
    QLineEdit* text() const { return text_; }
    QListWidget* list() const { return list_; }
    // The words that say the list is empty (hidden while it offers names).
    QLabel* none() const { return none_; }
    // Picks entry row of the list, as a click does.
    void Pick(int row);
    // OK as the button does it; closes the dialog.
    virtual void PressOk();
    // The row of the list whose name the field holds, -1 for none.
    int chosenRow() const;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    QLabel* prompt_;
    QLineEdit* text_;
    QListWidget* list_;
    QLabel* none_;
};

}  // namespace velmora
