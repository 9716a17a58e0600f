// The print dialog.

#include "output/qt/print_dialog.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "platform/qt/qt_text.h"

namespace velmora {

TPrinter::TPrinter(QWidget* parent, const DialogLook& look, const PrintRequest& request)
    : ProgramDialog(parent, look), what_(request.what) {
    setObjectName("TPrinter");
    setWindowTitle("Printer Options");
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
    copies_->setRange(1, 99);
    copies_->setValue(request.copies);
    auto check = [this](const char* name, const char* caption, bool on) {
        auto* box = new QCheckBox(caption, this);
        box->setObjectName(name);
        box->setChecked(on);
        return box;
    };
    twoColumns_ = check("P_TwoColumnsUp", "Two columns", request.twoColumns);
    double_ = check("P_Double", "Double spacing", request.doubleSpacing);
    exegesis_ = check("P_Exegesis", "Exegesis layout", request.exegesis);
    verseNotes_ = check("P_VerseNotes", "Verse notes", request.verseNotes);
    verseText_ = check("P_VerseText", "Verse text", request.verseText);
    const bool verses = what_ == kPrintPassage || what_ == kPrintVerseList;
    for (QCheckBox* box : {exegesis_, verseNotes_, verseText_}) box->setEnabled(verses);

    auto* form = new QFormLayout;
    form->addRow(what_ == kPrintVerseList ? "Verse list:" : "Print:", range_);
    form->addRow("Title:", title_);
    form->addRow("Output (PRN: printer):", output_);
    form->addRow("Copies:", copies_);
    auto* column = new QVBoxLayout(this);
    column->addLayout(form);
    for (QCheckBox* box : {twoColumns_, double_, exegesis_, verseNotes_, verseText_}) {
        column->addWidget(box);
    }
    QHBoxLayout* buttons = MakeButtons("OK", "Cancel", "Help");
    auto* preview = new QPushButton("Preview", this);
    preview->setObjectName("CmdPreview");
    buttons->insertWidget(1, preview);
    column->addLayout(buttons);
    connect(okButton(), &QPushButton::clicked, this, &TPrinter::PressOk);
    connect(preview, &QPushButton::clicked, this, &TPrinter::PressPreview);
    if (what_ == kPrintVerseList) range_->setReadOnly(true);
}

PrintRequest TPrinter::request() const {
    PrintRequest r;
    r.what = what_;
    r.range = FromQt(range_->text().trimmed());
    r.title = FromQt(title_->text());
    r.output = FromQt(output_->text().trimmed());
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
    preview_ = false;
    accept();
}

void TPrinter::PressPreview() {
    preview_ = true;
    accept();
}

}  // namespace velmora
