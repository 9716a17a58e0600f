/*
 * Provides Qt dialogs over the TDeskTops and TNewDeskTop models: one lists the desktops for a
 * choice, the other asks for a new desktop's name. Both take their title and button captions from
 * the message service, falling back to built-in English when a line is empty, and both give their
 * widgets object names. Pressing OK hands the chosen row or the typed name to the model, then
 * closes the dialog as accepted. The OK, Cancel and Help buttons are passed to SetButtons.
 */
#include "config/qt/desktops_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/qt/qt_text.h"

namespace velmora {
namespace {

QString Line(MessageService& m, int number, int line, const char* fallback) {
    std::string s = m.GetMessageLine(number, line);
    return s.empty() ? QString::fromLatin1(fallback) : ToQt(s);
}

QHBoxLayout* ButtonRow(QPushButton* ok, QPushButton* cancel, QPushButton* help) {
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(ok);
    row->addWidget(cancel);
    row->addWidget(help);
    return row;
}

}  // namespace

DeskTopsDialog::DeskTopsDialog(QWidget* parent, const DialogLook& look, MessageService& messages,
                               TDeskTops& model)
    : ProgramDialog(parent, look), model_(model) {
    setObjectName("DeskTops");
    // The caption message number comes from the model here, while the new-desktop dialog uses a
    // fixed constant.
    const int m = model.CaptionMessage();
    setWindowTitle(Line(messages, m, 0, "Desktops*"));
    list_ = new QListWidget(this);
    list_->setObjectName("DeskTopList");
    list_->setMinimumSize(320, 200);
    auto* ok = new QPushButton(Line(messages, m, 1, "OK*"), this);
    ok->setObjectName("CmdOK");
    auto* cancel = new QPushButton(Line(messages, m, 2, "Cancel*"), this);
    cancel->setObjectName("CmdCancel");
    auto* help = new QPushButton(Line(messages, m, 3, "Help*"), this);
    help->setObjectName("CmdHelp");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_, 1);
    layout->addLayout(ButtonRow(ok, cancel, help));
    SetButtons(ok, cancel, help);
    connect(ok, &QPushButton::clicked, this, &DeskTopsDialog::PressOk);
    // A double click on an entry does the same as OK.
    connect(list_, &QListWidget::itemDoubleClicked, this, &DeskTopsDialog::PressOk);

    // The model is filled before its entries are copied into the list. A negative selection leaves
    // no row current.
    model_.Fill();
    for (const std::string& e : model_.entries()) list_->addItem(ToQt(e));
    if (model_.selected() >= 0) list_->setCurrentRow(model_.selected());
    ok->setFocus();
}

void DeskTopsDialog::PressOk() {
    // currentRow is -1 when no row is current, and that value is what Select receives.
    model_.Select(list_->currentRow());
    model_.Ok();
    accept();
}

NewDeskTopDialog::NewDeskTopDialog(QWidget* parent, const DialogLook& look,
                                   MessageService& messages, TNewDeskTop& model)
    : ProgramDialog(parent, look), model_(model) {
    setObjectName("NewDeskTop");
    const int m = TNewDeskTop::kCaptionMessage;
    setWindowTitle(Line(messages, m, 0, "New Desktop*"));
    auto* label = new QLabel(Line(messages, m, 1, "Name*"), this);
    label->setObjectName("DeskTopNameLab");
    name_ = new QLineEdit(this);
    name_->setObjectName("DeskTopName");
    // Names longer than 80 characters cannot be typed.
    name_->setMaxLength(80);
    name_->setMinimumWidth(320);
    auto* ok = new QPushButton(Line(messages, m, 2, "OK*"), this);
    ok->setObjectName("CmdOK");
    auto* cancel = new QPushButton(Line(messages, m, 3, "Cancel*"), this);
    cancel->setObjectName("CmdCancel");
    auto* help = new QPushButton(Line(messages, m, 4, "Help*"), this);
    help->setObjectName("CmdHelp");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(name_);
    layout->addLayout(ButtonRow(ok, cancel, help));
    SetButtons(ok, cancel, help);
    connect(ok, &QPushButton::clicked, this, &NewDeskTopDialog::PressOk);
    name_->clear();
}

void NewDeskTopDialog::PressOk() {
    // The model's answer is kept in written_, and the dialog is accepted whatever that answer was.
    written_ = model_.Ok(FromQt(name_->text()));
    accept();
}

}  // namespace velmora
