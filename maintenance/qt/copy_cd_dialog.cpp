/*
 * Builds the "Copy to Hard Disk" dialog from the lines of message 460 and runs a CopyToDisk in
 * slices, acting as that copy's view for free-space and status text. StartCopy reads the chosen
 * option and list row, locks the options and CmdCopy, sets a busy cursor and calls Begin. A
 * zero-interval single-shot timer then calls RunSlice, which runs one Step, moves the progress bar
 * and restarts the timer while the copy runs. Finished restores the cursor, sets the bar and calls
 * Refresh, which refills the lists and enables only the options still offered. CmdCancel, Esc and
 * Close all end a running copy through CancelCopy.
 */
#include "maintenance/qt/copy_cd_dialog.h"

#include <QApplication>
#include <algorithm>
#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "maintenance/module_source_text.h"
#include "platform/qt/entry_controls.h"
#include "platform/qt/qt_text.h"
#include "platform/size_text.h"

namespace velmora {
namespace {

// Lines of message 460.
enum CopyLine {
    kCaptionLine = 0,
    kFirstOptionLine = 1,  // version, note set, lexicons, topics, pictures
    kVersionsLine = 6,
    kNoteSetsLine = 7,
    kFreeSpaceLine = 8,
    kStatusLine = 9,
    kCopyLine = 10,
    kCancelLine = 11,
    kExitLine = 12,
    kHelpLine = 13,
};

// Both arrays are indexed by radio-button position, and option() and Chosen() convert that
// position to and from CopyOption by value, so their order must follow CopyOption's.
constexpr const char* kOptionNames[] = {"OptVersion", "OptNoteSet", "OptLexicon", "OptTopics",
                                        "OptImages"};
constexpr const char* kOptionPlaceholders[] = {"Version*", "Note set*", "Lexicons*", "Topics*",
                                               "Pictures*"};
// The bar runs from 0 to 1000; for example, 256 KiB copied of 1 MiB shows as 250.
constexpr int kProgressSteps = 1000;

}  // namespace

// haveSource_ only changes the wording Refresh shows when nothing can be copied.
TCopyCD::TCopyCD(QWidget* parent, const DialogLook& look, FileLayer& files, TBibleCtl& ctl,
                 MessageService& messages)
    : ProgramDialog(parent, look),
      copy_(files, ctl, messages,
            FromQt(CaptionLine(messages.GetMessageLine(kCopyDialogMessage, kFreeSpaceLine),
                               "Free space:"))),
      haveSource_(!ctl.CdPath().empty()) {
    setObjectName("CopyCD");
    const auto line = [&](int n, const char* placeholder) {
        return CaptionLine(messages.GetMessageLine(kCopyDialogMessage, n), placeholder);
    };
    freeSpaceCaption_ = FromQt(line(kFreeSpaceLine, "Free space:"));
    setWindowTitle(line(kCaptionLine, "Copy to Hard Disk*"));

    auto* group = new QButtonGroup(this);
    auto* optionColumn = new QVBoxLayout;
    // The group ids equal the positions, and the exclusive QButtonGroup keeps at most one option
    // checked.
    for (int i = 0; i < 5; ++i) {
        auto* o = new QRadioButton(line(kFirstOptionLine + i, kOptionPlaceholders[i]), this);
        o->setObjectName(kOptionNames[i]);
        group->addButton(o, i);
        optionColumn->addWidget(o);
        options_.push_back(o);
    }
    optionColumn->addStretch(1);

    const auto list = [&](const char* name, const char* labelName, int n, const char* placeholder,
                          QVBoxLayout* into) {
        auto* label = new QLabel(line(n, placeholder), this);
        label->setObjectName(labelName);
        auto* l = new QListWidget(this);
        l->setObjectName(name);
        l->setMinimumSize(170, l->fontMetrics().height() * 6);
        label->setBuddy(l);
        into->addWidget(label);
        into->addWidget(l, 1);
        return l;
    };
    auto* versionColumn = new QVBoxLayout;
    versions_ = list("SelVersion", "LabVersions", kVersionsLine, "Versions:", versionColumn);
    auto* noteColumn = new QVBoxLayout;
    noteSets_ = list("SelNotesSet", "LabNotesSets", kNoteSetsLine, "Note sets:", noteColumn);
    // Choosing from a list chooses its option.
    connect(versions_, &QListWidget::itemSelectionChanged, this, [this] {
        // No option is checked while it is disabled (nothing of that kind is left, or a copy is
        // running) or while the list has no current row.
        if (options_[0]->isEnabled() && versions_->currentRow() >= 0) options_[0]->setChecked(true);
    });
    connect(noteSets_, &QListWidget::itemSelectionChanged, this, [this] {
        if (options_[1]->isEnabled() && noteSets_->currentRow() >= 0) options_[1]->setChecked(true);
    });

    auto* top = new QHBoxLayout;
    top->addLayout(optionColumn);
    top->addLayout(versionColumn, 1);
    top->addLayout(noteColumn, 1);

    // The free space of the data directory as it is now; the sizing pass
    // counts it down.
    freeSpace_ = new QLabel(this);
    // The copy later replaces this text through ShowFreeSpace as its sizing pass counts the space
    // down.
    ShowFreeSpace(freeSpaceCaption_ + " " + SizeText(files.platform().fs.FreeSpace(ctl.HdPath())));
    freeSpace_->setObjectName("FreeDiskSpace");
    status_ = new QLabel(line(kStatusLine, "Choose what to copy.*"), this);
    status_->setObjectName("LabStatus");
    status_->setTextFormat(Qt::PlainText);
    status_->setMinimumWidth(480);
    progress_ = new QProgressBar(this);
    progress_->setObjectName("CopyProgress");
    progress_->setRange(0, kProgressSteps);
    progress_->setValue(0);

    copyButton_ = new QPushButton(line(kCopyLine, "Start Copy*"), this);
    copyButton_->setObjectName("CmdCopy");
    cancelButton_ = new QPushButton(line(kCancelLine, "Cancel*"), this);
    cancelButton_->setObjectName("CmdCancel");
    exitButton_ = new QPushButton(line(kExitLine, "Close*"), this);
    exitButton_->setObjectName("CmdExit");
    auto* help = new QPushButton(line(kHelpLine, "Help*"), this);
    help->setObjectName("CmdHelp");
    // Without autoDefault, a focused button does not become the default, so Enter reaches only the
    // default set by SetButtons.
    for (QPushButton* b : {copyButton_, cancelButton_, exitButton_, help}) b->setAutoDefault(false);
    // Enter starts the copy; Esc and Close are handled below.
    SetButtons(copyButton_, nullptr, help);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton* b : {copyButton_, cancelButton_, exitButton_, help}) buttons->addWidget(b);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addWidget(freeSpace_);
    layout->addWidget(status_);
    layout->addWidget(progress_);
    layout->addLayout(buttons);

    connect(copyButton_, &QPushButton::clicked, this, [this] { StartCopy(); });
    connect(cancelButton_, &QPushButton::clicked, this, [this] { CancelCopy(); });
    connect(exitButton_, &QPushButton::clicked, this, [this] { reject(); });
    // A zero-interval single-shot timer fires once pending events are handled, so each slice
    // returns to the event loop before the next one, and only RunSlice restarts it.
    timer_.setSingleShot(true);
    timer_.setInterval(0);
    connect(&timer_, &QTimer::timeout, this, [this] { RunSlice(); });
    // Sets the lists and the enabled options before the dialog is first shown.
    Refresh();
}

TCopyCD::~TCopyCD() {
    // Stopping the timer keeps a slice from running on a dialog being destroyed; override cursors
    // stack, so a cursor still set is popped here.
    timer_.stop();
    if (cursorSet_) QApplication::restoreOverrideCursor();
}

QRadioButton* TCopyCD::option(CopyOption o) const {
    // Relies on options_ holding the buttons in CopyOption order.
    return options_[static_cast<size_t>(o)];
}

CopyOption TCopyCD::Chosen() const {
    for (size_t i = 0; i < options_.size(); ++i) {
        if (options_[i]->isChecked()) return static_cast<CopyOption>(i);
    }
    // When no option is checked, the answer is Images.
    return CopyOption::Images;
}

void TCopyCD::Refresh() {
    const auto fill = [](QListWidget* list, const std::vector<CopyableModule>& modules) {
        const int row = list->currentRow();
        list->clear();
        for (const CopyableModule& m : modules) list->addItem(ToQt(m.name));
        // Keeps the previous row where it can. A row of 3 in a list that shrinks to two items
        // becomes 1, and a row of -1 becomes 0.
        if (list->count() > 0) list->setCurrentRow(std::clamp(row, 0, list->count() - 1));
    };
    fill(versions_, copy_.Versions());
    fill(noteSets_, copy_.NoteSets());
    const std::vector<CopyOption> offered = copy_.OfferedOptions();
    bool checkedOffered = false;
    for (size_t i = 0; i < options_.size(); ++i) {
        const bool on =
            std::find(offered.begin(), offered.end(), static_cast<CopyOption>(i)) != offered.end();
        options_[i]->setEnabled(on);
        checkedOffered = checkedOffered || (on && options_[i]->isChecked());
    }
    // If the checked option is no longer offered, the first offered option is checked instead.
    if (!checkedOffered && !offered.empty()) option(offered.front())->setChecked(true);
    copyButton_->setEnabled(!offered.empty());
    // The explanation appears only when nothing is offered and no copy is running, so it never
    // overwrites the status of a copy under way.
    if (offered.empty() && !copy_.running()) {
        std::string why = "Nothing can be copied: every module in use is already on this disk.";
        if (!haveSource_) why += std::string(" ") + kNoModuleSourceText;
        status_->setText(ToQt(why));
        status_->setWordWrap(true);
    }
}

void TCopyCD::StartCopy() {
    // Guards against Enter reaching the default button while a copy runs or while nothing is
    // offered.
    if (copy_.running() || !copyButton_->isEnabled()) return;
    const CopyOption chosen = Chosen();
    if (!option(chosen)->isEnabled()) return;
    // Only the version and note-set options pass a list row; every other option passes -1.
    const int selection = chosen == CopyOption::Version   ? versions_->currentRow()
                          : chosen == CopyOption::NoteSet ? noteSets_->currentRow()
                                                          : -1;
    copyButton_->setEnabled(false);
    // The options stay disabled for the whole copy; Refresh re-enables the offered ones in
    // Finished.
    for (QRadioButton* o : options_) o->setEnabled(false);
    progress_->setValue(0);
    QApplication::setOverrideCursor(Qt::BusyCursor);
    cursorSet_ = true;
    // When Begin returns false the copy is already over, so Finished runs at once to restore the
    // cursor and the controls.
    if (copy_.Begin(chosen, *this, selection)) {
        timer_.start();
    } else {
        Finished();
    }
}

void TCopyCD::RunSlice() {
    ++slices_;
    copy_.Step(*this);
    const int64_t total = copy_.bytesToCopy();
    // The product is taken in 64 bits before dividing. For example, 3 MiB of 12 MiB gives 3 × 1000
    // / 12 = 250, and a total of 0 leaves the bar at 0.
    progress_->setValue(total > 0 ? static_cast<int>(copy_.bytesCopied() * kProgressSteps / total)
                                  : 0);
    // (A cancel while the progress was shown has ended the copy already.)
    if (copy_.running()) {
        timer_.start();
    } else {
        Finished();
    }
}

void TCopyCD::Finished() {
    if (cursorSet_) {
        QApplication::restoreOverrideCursor();
        cursorSet_ = false;
    }
    // A copy that did not end leaves nothing behind: the bar starts again.
    progress_->setValue(copy_.outcome() == CopyOutcome::Copied ? kProgressSteps : 0);
    Refresh();
}

void TCopyCD::CancelCopy() {
    // The flag is set first. If the copy has already ended there is nothing more to do.
    copy_.Cancel();
    if (!copy_.running()) return;
    // The copy stops at once: its next step only drops the file half copied.
    timer_.stop();
    copy_.Step(*this);
    Finished();
}

// A running copy is cancelled before the dialog closes, so no slice runs after it.
void TCopyCD::reject() {
    if (copy_.running()) CancelCopy();
    ProgramDialog::reject();
}

void TCopyCD::keyPressEvent(QKeyEvent* event) {
    // Esc stops a running copy; with none running it closes the dialog.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && copy_.running()) {
        CancelCopy();
        return;
    }
    // Other keys, and Esc with a modifier or with no copy running, keep the dialog's usual
    // handling.
    ProgramDialog::keyPressEvent(event);
}

// Called by CopyToDisk during sizing.
void TCopyCD::ShowFreeSpace(const std::string& text) {
    freeSpace_->setText(ToQt(text));
}

// Called by CopyToDisk for each step it reports.
void TCopyCD::ShowStatus(const std::string& text) {
    status_->setText(ToQt(text));
}

}  // namespace velmora
