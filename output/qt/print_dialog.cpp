// The print dialog.

#include "output/qt/print_dialog.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <iterator>

#include "config/message_file.h"
#include "platform/qt/qt_text.h"

namespace velmora {
namespace {

// Each caption is a line of message 291, indexed by Caption. A missing or empty line falls back to
// kFallback.
constexpr int kCaptionMessage = 291;
enum Caption {
    kTitle,
    kRange,
    kListRange,
    kPageTitle,
    kOutput,
    kCopies,
    kTwoColumns,
    kDouble,
    kExegesis,
    kVerseNotes,
    kVerseText,
    kOk,
    kCancel,
    kHelp,
    kPreview,
    kCaptionCount,
};
// kFallback needs one entry for each Caption before kCaptionCount, in the same order, because
// caption() indexes it by that value.
constexpr const char* kFallback[kCaptionCount] = {"Printer Options",
                                                  "Print:",
                                                  "Verse list:",
                                                  "Title:",
                                                  "Output (PRN: printer):",
                                                  "Copies:",
                                                  "Two columns",
                                                  "Double spacing",
                                                  "Exegesis layout",
                                                  "Verse notes",
                                                  "Verse text",
                                                  "OK",
                                                  "Cancel",
                                                  "Help",
                                                  "Preview"};

}  // namespace

TPrinter::TPrinter(QWidget* parent, const DialogLook& look, MessageFile& messages,
                   const PrintRequest& request)
    : ProgramDialog(parent, look), what_(request.what) {
    setObjectName("TPrinter");
    auto caption = [&](int line) {
        std::string text = messages.GetMessageLine(kCaptionMessage, line);
        return ToQt(text.empty() ? kFallback[line] : text);
    };
    // Titled by what it prints, as the File > Print menu names it; the
    // message file's caption is for the printer's own options.
    static constexpr const char* kTitles[] = {"Print Passage", "Print Verse List", "Print Notes",
                                              "Print Definitions", "Print Topics"};
    // This indexes kTitles by mode, so it relies on the PrintWhat values 0 to 4 running Passage,
    // Verse List, Notes, Definitions, Topics. Any other mode takes the message's title line
    // instead.
    const bool known = request.what >= 0 && request.what < static_cast<int>(std::size(kTitles));
    setWindowTitle(known ? QString(kTitles[request.what]) : caption(kTitle));
    auto line = [this](const char* name, const std::string& text) {
        auto* edit = new QLineEdit(ToQt(text), this);
        edit->setObjectName(name);
        return edit;
    };
    range_ = line("P_RangeTxt", request.range);
    title_ = line("P_TitleTxt", request.title);
    output_ = line("P_OutputTxt", request.output);
    copies_ = new QSpinBox(this);
    copies_->setObjectName("P_Copies");
    // A copies value in the request outside 1 to 99 is clamped by the spin box to the nearer end.
    copies_->setRange(1, 99);
    copies_->setValue(request.copies);
    auto check = [&](const char* name, int text, bool on) {
        auto* box = new QCheckBox(caption(text), this);
        box->setObjectName(name);
        box->setChecked(on);
        return box;
    };
    twoColumns_ = check("P_TwoColumnsUp", kTwoColumns, request.twoColumns);
    double_ = check("P_Double", kDouble, request.doubleSpacing);
    exegesis_ = check("P_Exegesis", kExegesis, request.exegesis);
    verseNotes_ = check("P_VerseNotes", kVerseNotes, request.verseNotes);
    verseText_ = check("P_VerseText", kVerseText, request.verseText);
    // The exegesis, verse notes and verse text boxes apply only to verse output, so they are
    // disabled for notes, definitions and topics. Their checked states still go into request().
    const bool verses = what_ == kPrintPassage || what_ == kPrintVerseList;
    for (QCheckBox* box : {exegesis_, verseNotes_, verseText_}) box->setEnabled(verses);

    auto* form = new QFormLayout;
    // In verse-list mode the range row is labelled "Verse list:" instead of "Print:".
    form->addRow(caption(what_ == kPrintVerseList ? kListRange : kRange), range_);
    form->addRow(caption(kPageTitle), title_);
    form->addRow(caption(kOutput), output_);
    form->addRow(caption(kCopies), copies_);
    auto* column = new QVBoxLayout(this);
    column->addLayout(form);
    for (QCheckBox* box : {twoColumns_, double_, exegesis_, verseNotes_, verseText_}) {
        column->addWidget(box);
    }
    QHBoxLayout* buttons = MakeButtons(caption(kOk), caption(kCancel), caption(kHelp));
    auto* preview = new QPushButton(caption(kPreview), this);
    preview->setObjectName("CmdPreview");
    // Preview is placed at position 1 of the row that MakeButtons built.
    buttons->insertWidget(1, preview);
    column->addLayout(buttons);
    // PressOk clears preview_ before accepting. This matters because the same dialog object could
    // have been accepted through Preview earlier.
    connect(okButton(), &QPushButton::clicked, this, &TPrinter::PressOk);
    connect(preview, &QPushButton::clicked, this, &TPrinter::PressPreview);
    // The range is read-only for verse lists because Compose prints the context's verses whatever
    // the field says.
    if (what_ == kPrintVerseList) range_->setReadOnly(true);
}

PrintRequest TPrinter::request() const {
    PrintRequest r;
    r.what = what_;
    // The range and output are trimmed, but the title is kept exactly as typed.
    r.range = FromQt(range_->text().trimmed());
    r.title = FromQt(title_->text());
    r.output = FromQt(output_->text().trimmed());
    // A blank output field means the printer.
    if (r.output.empty()) r.output = "PRN";
    r.copies = copies_->value();
    r.twoColumns = twoColumns_->isChecked();
    r.doubleSpacing = double_->isChecked();
    r.exegesis = exegesis_->isChecked();
    r.verseNotes = verseNotes_->isChecked();
    r.verseText = verseText_->isChecked();
    return r;
}

void TPrinter::PressOk() {
    // preview_ is set before accept, so previewAsked() is correct once the dialog has returned.
    preview_ = false;
    accept();
}

void TPrinter::PressPreview() {
    preview_ = true;
    accept();
}

}  // namespace velmora
