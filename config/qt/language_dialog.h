#pragma once
// TLanguage, the language selection shown at the first start: its caption
// is in four languages, every other text comes from the list file.
// Closing the dialog in any way takes the selected language.

#include "config/language_list.h"
#include "platform/qt/program_dialog.h"

class QListWidget;

namespace velmora {

class TLanguage : public ProgramDialog {
    Q_OBJECT
  public:
    TLanguage(QWidget* parent, LanguageList& list, LanguageChoice& choice);
    QListWidget* languages() const { return list_; }
    // Shows the dialog unless the list offers exactly one language, and
    // takes the choice.
    void Run();

  protected:
    void done(int result) override;

  private:
    LanguageList& model_;
    LanguageChoice& choice_;
    QListWidget* list_;
};

}  // namespace velmora
