#pragma once
// TSearch, the search dialog: the query with the remembered ones in its
// drop-down list and on the Up and Down keys, the choice of word or phrase
// search, a new window for the results, the search range, and a pop-up of
// the versions to search. OK runs the search; a word the dictionary lacks
// goes to the word wheel (wordWheel) and, once corrected, the search runs
// again. The dialog closes only on a search that found verses.

#include <functional>

#include "platform/qt/program_dialog.h"
#include "search/search_dialog_model.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QMenu;

namespace velmora {

class TSearch : public ProgramDialog {
    Q_OBJECT
  public:
    TSearch(QWidget* parent, const DialogLook& look, SearchDialogModel& model);

    // Opens the word wheel over the failed word; true when a word was chosen
    // (the current search text is then corrected).
    std::function<bool()> wordWheel;

    QComboBox* text() const { return text_; }
    QLabel* prompt() const { return prompt_; }
    QCheckBox* phrase() const { return phrase_; }
    QCheckBox* newWindow() const { return window_; }
    QCheckBox* range() const { return range_; }
    QMenu* versionPopup() const { return popup_; }
    // OK as the button does it.
    void PressOk();

  protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void ShowCaptions();
    void FillPopup();
    void FollowVersion();
    bool TypedFromRight(QObject* watched, QEvent* event);

    SearchDialogModel& model_;
    QLabel* prompt_;
    QComboBox* text_;
    QGroupBox* options_;
    QCheckBox* phrase_;
    QCheckBox* window_;
    QCheckBox* range_;
    QMenu* popup_;
    bool rightToLeft_ = false;
};

}  // namespace velmora
