/*
 * Builds the dialog that imports or exports the verse list file, taking its message block and
 * default wording from the mode. Load mode adds a replace or append choice, while Save mode leaves
 * replace_ and append_ null. Browse opens the open or save chooser, starting from the typed path.
 * OK trims the path and hands it, with the load mode, to onOk. The dialog closes only when no onOk
 * is set or onOk reports success.
 */
#include "notes/qt/verse_list_file_dialog.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/qt/entry_controls.h"
#include "platform/qt/file_dialogs.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/replace_append_box.h"

namespace velmora {
namespace {

// Lines of the two message blocks (the last three in load mode only).
enum FileDialogLine {
    // The values are line numbers in whichever block block_ holds, so the load and save blocks
    // share this numbering.
    kTitleLine = 0,
    kPromptLine,
    kBrowseLine,
    kOkLine,
    kCancelLine,
    kHelpLine,
    kStatusLine,
    kActionLine,
    kReplaceLine,
    kAppendLine,
};

// The filter is in Qt's "name (patterns)" form with ";;" between entries, and is used for both
// choosers.
constexpr char kVerseListFilter[] = "Verse lists (*.lst);;All files (*)";

}  // namespace

TVL::TVL(QWidget* parent, const DialogLook& look, MessageService& messages, FileDialogs& files,
         Mode mode, const std::string& path, int verses)
    : ProgramDialog(parent, look),
      files_(files),
      mode_(mode),
      block_(mode == Mode::Load ? kVerseListLoadMessage : kVerseListSaveMessage) {
    auto line = [&](int n, const char* fallback) {
        return CaptionLine(messages.GetMessageLine(block_, n), fallback);
    };
    setObjectName("TVL");
    const bool load = mode == Mode::Load;
    setWindowTitle(line(kTitleLine, load ? "Import Verse List*" : "Export Verse List*"));
    auto* prompt = new QLabel(line(kPromptLine, "File*"), this);
    prompt->setObjectName("VL_Prompt");
    file_ = new QLineEdit(PathToQt(path), this);
    file_->setObjectName("File1");
    file_->setMinimumWidth(360);
    prompt->setBuddy(file_);
    browse_ = new QPushButton(line(kBrowseLine, "Browse*"), this);
    browse_->setObjectName("Dir1");
    browse_->setAutoDefault(false);
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(file_, 1);
    fileRow->addWidget(browse_);
    // The verse count follows the status caption after a blank.
    status_ = new QLabel(line(kStatusLine, "Verses*") + " " + QString::number(verses), this);
    status_->setObjectName("VL_Status");

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(prompt);
    layout->addLayout(fileRow);
    if (load) {
        ReplaceAppendBox action =
            MakeReplaceAppendBox(this, "VL_", line(kActionLine, "Action*"),
                                 line(kReplaceLine, "Replace*"), line(kAppendLine, "Append*"), false);
        replace_ = action.replace;
        append_ = action.append;
        layout->addWidget(action.box);
    }
    layout->addWidget(status_);
    layout->addLayout(
        MakeButtons(line(kOkLine, "OK*"), line(kCancelLine, "Cancel*"), line(kHelpLine, "Help*")));
    connect(okButton(), &QPushButton::clicked, this, &TVL::PressOk);
    connect(browse_, &QPushButton::clicked, this, &TVL::Browse);
}

void TVL::Browse() {
    const std::string current = PathFromQt(file_->text());
    const std::string title = FromQt(windowTitle());
    const std::string chosen = mode_ == Mode::Load
                                   ? files_.OpenFile(this, title, current, kVerseListFilter)
                                   : files_.SaveFile(this, title, current, kVerseListFilter);
    // An empty result from the chooser leaves the typed path as it was.
    if (!chosen.empty()) file_->setText(PathToQt(chosen));
}

void TVL::PressOk() {
    // Trimming makes a path of blanks count as empty. An empty path keeps the dialog open and puts
    // the focus in the field.
    const std::string path = PathFromQt(file_->text().trimmed());
    if (path.empty()) {
        file_->setFocus();
        return;
    }
    // In save mode append_ is null, so how is Replace there; onOk receives it anyway.
    const VerseListLoadMode how =
        append_ && append_->isChecked() ? VerseListLoadMode::Append : VerseListLoadMode::Replace;
    // Without an onOk the dialog accepts directly. A false result keeps the dialog open with the
    // path selected for correction.
    if (onOk && !onOk(path, how)) {
        file_->selectAll();
        file_->setFocus();
        return;
    }
    accept();
}

}  // namespace velmora
