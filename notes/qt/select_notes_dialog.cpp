/*
 * Shows four module lists side by side (notes, topics, Greek and Hebrew) over a SelectNotesModel.
 * The notes list lets several sets be marked, and each change goes to the model at once, which may
 * refuse it. Each of the other lists has one current row, sent to the model as it moves. The
 * filling_ flag keeps selection changes made by code from being handed back to the model. OK only
 * closes the dialog, since the model has already been updated.
 */
#include "notes/qt/select_notes_dialog.h"

#include <algorithm>

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/qt/entry_controls.h"
#include "platform/qt/qt_text.h"

namespace velmora {
namespace {

// These are line numbers of kSelectNotesMessage. The four prompt lines must stay consecutive,
// because the loop reaches them as kNotesLine + i.
enum SelectLine {
    kTitleLine = 0,
    kNotesLine,
    kTopicsLine,
    kGreekLine,
    kHebrewLine,
    kOkLine,
    kCancelLine,
    kHelpLine,
};

}  // namespace

TSelectNotes::TSelectNotes(QWidget* parent, const DialogLook& look, MessageService& messages,
                           SelectNotesModel& model)
    : ProgramDialog(parent, look), model_(model) {
    auto line = [&](int n, const char* fallback) {
        return CaptionLine(messages.GetMessageLine(kSelectNotesMessage, n), fallback);
    };
    setObjectName("TSelectNotes");
    setWindowTitle(line(kTitleLine, "Select Notes*"));
    const char* const promptNames[4] = {"NtsPrompt", "TpcPrompt", "GrkPrompt", "HebPrompt"};
    const char* const listNames[4] = {"NtsList", "TpcList", "GrkList", "HebList"};
    const char* const fallbacks[4] = {"Notes*", "Topics*", "Greek*", "Hebrew*"};
    auto* grid = new QGridLayout;
    // Column i holds prompt i in row 0 above list i in row 1.
    for (int i = 0; i < 4; ++i) {
        auto* prompt = new QLabel(line(kNotesLine + i, fallbacks[i]), this);
        prompt->setObjectName(promptNames[i]);
        lists_[i] = new QListWidget(this);
        lists_[i]->setObjectName(listNames[i]);
        lists_[i]->setMinimumSize(140, 180);
        prompt->setBuddy(lists_[i]);
        grid->addWidget(prompt, 0, i);
        grid->addWidget(lists_[i], 1, i);
    }
    notes()->setSelectionMode(QAbstractItemView::MultiSelection);
    Fill(notes(), model_.notes());
    Fill(topics(), model_.topics());
    Fill(greek(), model_.greek());
    Fill(hebrew(), model_.hebrew());
    filling_ = true;
    // The model's marked sets are selected while filling_ is set, so NoteSetsChanged does not send
    // them back.
    for (int i : model_.marked()) notes()->item(i)->setSelected(true);
    filling_ = false;
    // NoUpdate makes the model's selected note set current without changing which rows are
    // selected.
    notes()->setCurrentRow(model_.notes().selected, QItemSelectionModel::NoUpdate);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid, 1);
    layout->addLayout(
        MakeButtons(line(kOkLine, "OK*"), line(kCancelLine, "Cancel*"), line(kHelpLine, "Help*")));
    connect(okButton(), &QPushButton::clicked, this, &QDialog::accept);
    // These connections are made after the lists are filled, so the current rows set in Fill do
    // not call the model's Select methods.
    connect(notes(), &QListWidget::itemSelectionChanged, this, &TSelectNotes::NoteSetsChanged);
    connect(topics(), &QListWidget::currentRowChanged, this,
            [this](int row) { model_.SelectTopics(row); });
    connect(greek(), &QListWidget::currentRowChanged, this,
            [this](int row) { model_.SelectGreek(row); });
    connect(hebrew(), &QListWidget::currentRowChanged, this,
            [this](int row) { model_.SelectHebrew(row); });
}

void TSelectNotes::Fill(QListWidget* list, const ModuleList& modules) {
    filling_ = true;
    for (const std::string& n : modules.names) list->addItem(ToQt(n));
    // The notes list is skipped here; the constructor sets its current row with NoUpdate after the
    // marked rows are selected.
    if (list != notes() && modules.selected >= 0) list->setCurrentRow(modules.selected);
    filling_ = false;
}

void TSelectNotes::NoteSetsChanged() {
    // Returns early for the selection changes that the constructor, Fill and this method make
    // themselves.
    if (filling_) return;
    filling_ = true;
    for (int i = 0; i < notes()->count(); ++i) {
        QListWidgetItem* item = notes()->item(i);
        const bool shown = item->isSelected();
        // marked is read again for each row, because MarkNoteSet may change it.
        const auto& marked = model_.marked();
        const bool inModel = std::find(marked.begin(), marked.end(), i) != marked.end();
        // Only rows whose shown state differs from the model are sent. When the model refuses one,
        // that row is deselected.
        if (shown != inModel && !model_.MarkNoteSet(i, shown)) item->setSelected(false);
    }
    filling_ = false;
}

}  // namespace velmora
