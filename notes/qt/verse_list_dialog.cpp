/*
 * Builds the verse list editor window around a VerseListEditor model and sends every button, the
 * Enter key and the list selection into that model before redrawing from it. Each change runs
 * through the editor first and then Refresh. Refresh sets the buttons' enabled states, refills the
 * list box with filling_ raised so the box's own row signals do not write back into the model,
 * restores the model's selected row and shows its preview text. The buttons are kept in buttons_
 * in the order they are made, and UpdateButtons depends on that order. Context and Save reach
 * outside the dialog only through onContext and onSave, and only when those are set.
 */
#include "notes/qt/verse_list_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "notes/verse_list_transfer.h"
#include "platform/qt/entry_controls.h"
#include "platform/qt/qt_text.h"

namespace velmora {
namespace {

// Lines of the editor's message block.
enum EditorLine {
    // The values are line numbers in the kVerseListEditorMessage block. From kAddLine on they
    // count up by one, in the same order in which the buttons are made.
    kTitleLine = 0,
    kPromptLine = 1,
    kAddLine = 2,
    kInsertLine,
    kDeleteLine,
    kChangeLine,
    kSortLine,
    kMergeLine,
    kClearLine,
    kContextLine,
    kSaveLine,
    kOkLine,
    kCancelLine,
    kHelpLine,
    kListLine,
    kTextLine,
};

}  // namespace

TVerseLst::TVerseLst(QWidget* parent, const DialogLook& look, MessageService& messages,
                     VerseListEditor& editor)
    : ProgramDialog(parent, look), messages_(messages), editor_(editor) {
    // CaptionLine is given each caption's message line together with a fallback caption, and this
    // lambda is used for the labels and the dialog buttons.
    auto line = [&](int n, const char* fallback) {
        return CaptionLine(messages_.GetMessageLine(kVerseListEditorMessage, n), fallback);
    };
    setObjectName("TVerseLst");
    setWindowTitle(line(kTitleLine, "Edit Verse List*"));
    auto* prompt = new QLabel(line(kPromptLine, "References*"), this);
    txtBox_ = new QLineEdit(this);
    txtBox_->setObjectName("TxtBox");
    txtBox_->setMaxLength(255);
    prompt->setBuddy(txtBox_);
    auto* listLabel = new QLabel(line(kListLine, "Verses*"), this);
    vrsLst_ = new QListWidget(this);
    vrsLst_->setObjectName("VrsLst");
    vrsLst_->setMinimumSize(220, 240);
    auto* textLabel = new QLabel(line(kTextLine, "Text*"), this);
    vrsTxt_ = new QPlainTextEdit(this);
    vrsTxt_->setObjectName("VrsTxt");
    vrsTxt_->setReadOnly(true);
    vrsTxt_->setMinimumSize(300, 240);

    auto* column = new QVBoxLayout;
    // The order of these calls fixes the order of buttons_, which UpdateButtons pairs one to one
    // with add, insert, remove, change, sort, merge, clear, context and save. Changing either
    // order alone would enable the wrong buttons.
    QPushButton* add = AddButton("CmdAdd", kAddLine, "Add*");
    QPushButton* insert = AddButton("CmdInsert", kInsertLine, "Insert*");
    QPushButton* remove = AddButton("CmdDelete", kDeleteLine, "Delete*");
    QPushButton* change = AddButton("CmdChange", kChangeLine, "Change*");
    QPushButton* sort = AddButton("CmdSort", kSortLine, "Sort*");
    QPushButton* merge = AddButton("CmdMerge", kMergeLine, "Merge*");
    QPushButton* clear = AddButton("CmdClear", kClearLine, "Clear*");
    QPushButton* context = AddButton("CmdContext", kContextLine, "Context*");
    QPushButton* save = AddButton("CmdSave", kSaveLine, "Save*");
    for (QPushButton* b : buttons_) column->addWidget(b);
    column->addStretch(1);

    auto* lists = new QGridLayout;
    lists->addWidget(listLabel, 0, 0);
    lists->addWidget(textLabel, 0, 1);
    lists->addWidget(vrsLst_, 1, 0);
    lists->addWidget(vrsTxt_, 1, 1);
    lists->setColumnStretch(1, 1);
    auto* middle = new QHBoxLayout;
    middle->addLayout(lists, 1);
    middle->addLayout(column);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(prompt);
    layout->addWidget(txtBox_);
    layout->addLayout(middle, 1);
    layout->addLayout(
        MakeButtons(line(kOkLine, "OK*"), line(kCancelLine, "Cancel*"), line(kHelpLine, "Help*")));

    // Add, Insert and Change share Edit, which reads the text box. Delete redraws only when the
    // editor reports that it removed something.
    connect(add, &QPushButton::clicked, this, [this] { Edit(VerseListEditor::Edit::Add); });
    connect(insert, &QPushButton::clicked, this, [this] { Edit(VerseListEditor::Edit::Insert); });
    connect(change, &QPushButton::clicked, this, [this] { Edit(VerseListEditor::Edit::Change); });
    connect(remove, &QPushButton::clicked, this, [this] {
        if (editor_.Delete()) Refresh();
    });
    connect(sort, &QPushButton::clicked, this, [this] {
        editor_.Sort();
        Refresh();
    });
    connect(merge, &QPushButton::clicked, this, [this] {
        editor_.Merge();
        Refresh();
    });
    connect(clear, &QPushButton::clicked, this, &TVerseLst::Clear);
    connect(context, &QPushButton::clicked, this, [this] {
        // Context needs both a handler and a selected verse above zero. A double click first moves
        // the model's selection to the clicked row, so it opens that row's verse.
        if (onContext && editor_.SelectedVerse() > 0) onContext(editor_.SelectedVerse());
    });
    connect(save, &QPushButton::clicked, this, [this] {
        if (onSave) onSave(editor_.verses());
    });
    // OK accepts without any further step, because every edit has already gone into the editor
    // model.
    connect(okButton(), &QPushButton::clicked, this, &QDialog::accept);
    // The filter catches Enter in the text box so it adds the typed references instead of pressing
    // the dialog's default button.
    txtBox_->installEventFilter(this);
    connect(vrsLst_, &QListWidget::currentRowChanged, this, &TVerseLst::SelectionChanged);
    connect(vrsLst_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        SelectionChanged(vrsLst_->row(item));
        if (onContext && editor_.SelectedVerse() > 0) onContext(editor_.SelectedVerse());
    });
    // Refresh runs once before the dialog is shown, so the list, the preview and the button states
    // start out matching the model.
    Refresh();
    txtBox_->setFocus();
}

// Reads the caption from the same message block as the other captions, and appends the button to
// buttons_ in the order of the calls.
QPushButton* TVerseLst::AddButton(const char* name, int line, const char* fallback) {
    auto* b = new QPushButton(
        CaptionLine(messages_.GetMessageLine(kVerseListEditorMessage, line), fallback), this);
    b->setObjectName(name);
    // With autoDefault off, a focused button does not become the default button, so Enter in the
    // dialog does not click it.
    b->setAutoDefault(false);
    buttons_.push_back(b);
    return b;
}

QPushButton* TVerseLst::button(const char* name) const {
    for (QPushButton* b : buttons_) {
        // A linear search by object name. An unknown name gives nullptr, so callers must pass only
        // names made in the constructor.
        if (b->objectName() == QLatin1String(name)) return b;
    }
    return nullptr;
}

void TVerseLst::Edit(VerseListEditor::Edit edit) {
    const std::string text = FromQt(txtBox_->text());
    std::string failing, reason;
    // On refusal the typed text stays and is selected so it can be corrected. A message is shown
    // only when the editor names a failing piece.
    if (!editor_.Apply(edit, text, &failing, &reason)) {
        if (!failing.empty()) messages_.ShowRefusedEntry(kInvalidReferenceMessage, failing, reason);
        txtBox_->selectAll();
        txtBox_->setFocus();
        return;
    }
    // After a successful edit the box is emptied, ready for the next entry.
    txtBox_->clear();
    Refresh();
    txtBox_->setFocus();
}

bool TVerseLst::eventFilter(QObject* watched, QEvent* event) {
    // Enter in the text box adds what was typed; it does not close the dialog.
    if (watched == txtBox_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Enter is consumed even when Add is disabled, so it never reaches the dialog's
            // default button.
            if (button("CmdAdd")->isEnabled()) Edit(VerseListEditor::Edit::Add);
            return true;
        }
    }
    return ProgramDialog::eventFilter(watched, event);
}

void TVerseLst::Clear() {
    editor_.Clear();
    txtBox_->clear();
    vrsTxt_->clear();
    Refresh();
    txtBox_->setFocus();
}

void TVerseLst::Refresh() {
    // The buttons first: they select the first entry when none is.
    UpdateButtons();
    // clear, addItems and setCurrentRow all emit currentRowChanged, with in-between rows such as
    // -1 after clear. filling_ makes SelectionChanged ignore those signals; without it they would
    // overwrite the model's selection.
    filling_ = true;
    QStringList entries;
    for (const std::string& entry : editor_.Entries()) entries.append(ToQt(entry));
    vrsLst_->clear();
    vrsLst_->addItems(entries);
    vrsLst_->setCurrentRow(editor_.selected());
    filling_ = false;
    ShowPreview();
}

void TVerseLst::SelectionChanged(int row) {
    if (filling_) return;
    editor_.Select(row);
    ShowPreview();
}

void TVerseLst::UpdateButtons() {
    const VerseListButtons b = editor_.Buttons();
    // The order here must match buttons_. The loop below indexes states by the button's position,
    // with nine entries each.
    const bool states[] = {b.add,   b.insert, b.remove,  b.change, b.sort,
                           b.merge, b.clear,  b.context, b.save};
    for (size_t i = 0; i < buttons_.size(); ++i) buttons_[i]->setEnabled(states[i]);
}

void TVerseLst::ShowPreview() {
    vrsTxt_->setPlainText(ToQt(editor_.Preview()));
}

}  // namespace velmora
