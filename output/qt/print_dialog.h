#pragma once
// TPrinter, the print dialog ("Printer Options"): what to print (a range of
// references or entries), the page title, the output ("PRN" for the printer,
// any other name for a rich-text file), the number of copies and the layout
// options. OK prints; Preview shows the pages first. Captions are the lines
// of message 291 where the message file has them.

#include "output/print_composer.h"
#include "platform/qt/program_dialog.h"

class QCheckBox;
class QLineEdit;
class QSpinBox;

namespace velmora {

class MessageFile;

class TPrinter : public ProgramDialog {
    Q_OBJECT
  public:
    TPrinter(QWidget* parent, const DialogLook& look, MessageFile& messages,
             const PrintRequest& request);

    // The request as the fields give it.
    PrintRequest request() const;
    bool previewAsked() const { return preview_; }

    QLineEdit* range() const { return range_; }
    QLineEdit* title() const { return title_; }
    QLineEdit* output() const { return output_; }
    QSpinBox* copies() const { return copies_; }
    QCheckBox* twoColumns() const { return twoColumns_; }
    QCheckBox* doubleSpacing() const { return double_; }
    QCheckBox* exegesis() const { return exegesis_; }
    QCheckBox* verseNotes() const { return verseNotes_; }
    QCheckBox* verseText() const { return verseText_; }
    void PressOk();
    void PressPreview();

  private:
    int what_;
    bool preview_ = false;
    QLineEdit* range_;
    QLineEdit* title_;
    QLineEdit* output_;
    QSpinBox* copies_;
    QCheckBox* twoColumns_;
    QCheckBox* double_;
    QCheckBox* exegesis_;
    QCheckBox* verseNotes_;
    QCheckBox* verseText_;
};

}  // namespace velmora
