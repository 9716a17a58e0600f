#include "notes/qt/entry_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include "config/settings_program.h"
#include "platform/qt/qt_text.h"

namespace velmora {
namespace {

QString Line(const EntryDialogModel& m, int line, const char* fallback) {
    std::string s = m.Caption(line);
    return s.empty() ? QString::fromLatin1(fallback) : ToQt(s);
}

}  // namespace

TDialogBox::TDialogBox(QWidget* parent, const DialogLook& look, EntryDialogModel& model)
    : ProgramDialog(parent, look), model_(model) {
    setObjectName("DialogBox");
    setWindowTitle(Line(model, 0, "Entry*"));
    prompt_ = new QLabel(Line(model, 1, "Entry*"), this);
    prompt_->setObjectName("DLPrompt");
    text_ = new QComboBox(this);
    text_->setObjectName("DLText");
    text_->setEditable(true);
    text_->setInsertPolicy(QComboBox::NoInsert);
    text_->setMinimumWidth(360);
    window_ = new QCheckBox(Line(model, 5, "New window*"), this);
    window_->setObjectName("DLWindow");
    auto* ok = new QPushButton(Line(model, 2, "OK*"), this);
    ok->setObjectName("CmdOK");
    auto* cancel = new QPushButton(Line(model, 3, "Cancel*"), this);
    cancel->setObjectName("CmdCancel");
    auto* help = new QPushButton(Line(model, 4, "Help*"), this);
    help->setObjectName("CmdHelp");
    popup_ = new QMenu(this);
    popup_->setObjectName("Popup");

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addWidget(help);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(prompt_);
    layout->addWidget(text_);
    layout->addWidget(window_);
    layout->addLayout(buttons);
    SetButtons(ok, cancel, help);
    connect(ok, &QPushButton::clicked, this, &TDialogBox::PressOk);

    window_->setVisible(model.info().showNewWindow);
    window_->setChecked(model.NewWindowPreference());
    text_->setEditText(ToQt(model.InitialText()));
    for (const std::string& e : model.HistoryEntries()) text_->addItem(ToQt(e));
    text_->setEditText(ToQt(model.InitialText()));
    text_->lineEdit()->installEventFilter(this);
    text_->installEventFilter(this);
    FillPopup();
}

void TDialogBox::FillPopup() {
    popup_->clear();
    std::vector<std::string> items = model_.ModuleItems();
    const int checked = model_.CheckedModule();
    QString hint = ToQt(model_.PopupHint());
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        QAction* a = popup_->addAction(ToQt(items[i]));
        a->setObjectName(QString("Entry%1").arg(i));
        a->setCheckable(true);
        a->setChecked(i == checked);
        a->setVisible(!items[i].empty());
        a->setToolTip(hint);
        connect(a, &QAction::triggered, this, [this, i] {
            model_.ChooseModule(i);
            FillPopup();
        });
    }
    popup_->setToolTipsVisible(!hint.isEmpty());
}

void TDialogBox::PressOk() {
    const std::string entry = FromQt(text_->currentText());
    if (model_.Ok(entry, window_->isChecked())) {
        accept();
        return;
    }
    // Refused: the entry stays for correction.
    text_->setEditText(ToQt(entry));
    text_->lineEdit()->selectAll();
    text_->setFocus();
}

bool TDialogBox::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) {
            std::string next = model_.NextHistoryEntry();
            if (!next.empty()) text_->setEditText(ToQt(next));
            return true;
        }
        if (key->modifiers() == Qt::NoModifier &&
            (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            PressOk();
            return true;
        }
        if (key->key() == Qt::Key_Menu ||
            (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier)) {
            popup_->popup(text_->mapToGlobal(text_->rect().bottomLeft()));
            return true;
        }
    } else if (event->type() == QEvent::ContextMenu) {
        popup_->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    }
    return ProgramDialog::eventFilter(watched, event);
}

}  // namespace velmora
