/*
 * Shows the entry dialog over an EntryDialogModel, which supplies the captions, history and module
 * choices and decides on what was typed. The constructor fills the widgets from the model. Keys in
 * the entry line pass through the event filter to PressOk or to the model's history. An entry the
 * model refuses can still be rescued by picking from a child dialog listing topics whose names
 * look like it.
 */
#include "notes/qt/entry_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include "config/settings_program.h"
#include "platform/qt/entry_controls.h"
#include "platform/qt/look_alike_dialog.h"
#include "platform/qt/qt_text.h"

namespace velmora {
namespace {

// Returns caption line n of the model, with the placeholder handed to CaptionLine as its fallback.
QString Line(const EntryDialogModel& m, int line, const char* placeholder) {
    return CaptionLine(m.Caption(line), placeholder);
}

}  // namespace

TDialogBox::TDialogBox(QWidget* parent, const DialogLook& look, EntryDialogModel& model)
    : ProgramDialog(parent, look), model_(model), look_(look) {
    setObjectName("DialogBox");
    setWindowTitle(Line(model, 0, "Entry*"));
    prompt_ = new QLabel(Line(model, 1, "Entry*"), this);
    prompt_->setObjectName("DLPrompt");
    text_ = new QComboBox(this);
    text_->setObjectName("DLText");
    text_->setEditable(true);
    text_->setInsertPolicy(QComboBox::NoInsert);
    text_->setMinimumWidth(360);
    // The new-window box is shown only when the model's info asks for it, but it is checked from
    // the model's preference either way.
    window_ = new QCheckBox(Line(model, 5, "New window*"), this);
    window_->setObjectName("DLWindow");
    QHBoxLayout* buttons =
        MakeButtons(Line(model, 2, "OK*"), Line(model, 3, "Cancel*"), Line(model, 4, "Help*"));
    popup_ = new QMenu(this);
    popup_->setObjectName("Popup");

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(prompt_);
    layout->addWidget(text_);
    layout->addWidget(window_);
    layout->addLayout(buttons);
    connect(okButton(), &QPushButton::clicked, this, &TDialogBox::PressOk);

    window_->setVisible(model.info().showNewWindow);
    window_->setChecked(model.NewWindowPreference());
    text_->setEditText(ToQt(model.InitialText()));
    for (const std::string& e : model.HistoryEntries()) text_->addItem(ToQt(e));
    // The text is set again after the history is added, because the first item added to an empty
    // editable combo box becomes current and replaces the edit text.
    text_->setEditText(ToQt(model.InitialText()));
    // The filter is installed on both the line edit and the combo box, so events of either reach
    // EntryLineEvent.
    text_->lineEdit()->installEventFilter(this);
    text_->installEventFilter(this);
    FillPopup();
}

void TDialogBox::FillPopup() {
    FillModulePopup(*popup_, model_.ModuleItems(), model_.CheckedModule(), ToQt(model_.PopupHint()),
                    [this](int i) {
                        model_.ChooseModule(i);
                        CheckModulePopup(*popup_, model_.CheckedModule());
                    });
}

void TDialogBox::PressOk() {
    const std::string entry = FromQt(text_->currentText());
    // The model judges the entry together with the new-window flag; true means it was taken and
    // the dialog closes.
    if (model_.Ok(entry, window_->isChecked())) {
        accept();
        return;
    }
    // The look-alike list is offered only when the model has topic choices after refusing the
    // entry.
    if (!model_.topicChoices().empty() && ChooseTopic()) {
        accept();
        return;
    }
    // Refused: the entry stays for correction.
    text_->setEditText(ToQt(entry));
    text_->lineEdit()->selectAll();
    text_->setFocus();
}

bool TDialogBox::ChooseTopic() {
    auto line = [this](int n, const char* placeholder) {
        return CaptionLine(model_.TopicChoiceCaption(n), placeholder);
    };
    const LookAlikeDialog::Texts texts{line(0, "Topics*"), line(1, "Topics*"), line(2, "OK*"),
                                       line(3, "Cancel*"), line(4, "Help*"),
                                       "No topic name looks like the one typed."};
    LookAlikeDialog list(this, look_, texts, model_.topicChoices(), {});
    list.setObjectName("TopicWheel");
    list.onHelp = onHelp;
    // The first look-alike is selected before the list is shown.
    list.Pick(0);
    // When set, runDialog lets the program's dialog runner show the list; otherwise the list runs
    // modally through exec.
    const int shown = runDialog ? runDialog(list) : list.exec();
    // A cancel, or a row the model refuses, both count as no topic opened, so the entry stays for
    // correction.
    return shown == QDialog::Accepted && model_.ChooseTopic(list.chosenRow(), window_->isChecked());
}

bool TDialogBox::eventFilter(QObject* watched, QEvent* event) {
    if (EntryLineEvent(
            event, *text_, *popup_, [this] { return model_.NextHistoryEntry(); },
            [this] { PressOk(); })) {
        return true;
    }
    return ProgramDialog::eventFilter(watched, event);
}

}  // namespace velmora
