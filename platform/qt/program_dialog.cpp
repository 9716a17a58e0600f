/*
 * Base of the program's dialogs. A subclass builds its controls, then registers its OK, Cancel and
 * Help buttons through MakeButtons or SetButtons. Those pointers drive both the click wiring and
 * the keyboard shortcuts in keyPressEvent. The look is applied at each show, so it reaches only
 * the controls that exist by then.
 */
#include "platform/qt/program_dialog.h"

#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>

namespace velmora {

ProgramDialog::ProgramDialog(QWidget* parent, const DialogLook& look)
    : QDialog(parent), look_(look) {
    // Drops the title bar's context-help button; help comes from the Help button and F1 instead.
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}

void ProgramDialog::SetButtons(QPushButton* ok, QPushButton* cancel, QPushButton* help) {
    ok_ = ok;
    cancel_ = cancel;
    help_ = help;
    // OK is only made the default; connecting its click is left to the subclass, as
    // LookAlikeDialog does.
    if (ok_) ok_->setDefault(true);
    if (cancel_) connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    if (help_) {
        connect(help_, &QPushButton::clicked, this, [this] {
            // onHelp is read at click time, so it may be set after the buttons.
            if (onHelp) onHelp();
        });
    }
}

QHBoxLayout* ProgramDialog::MakeButtons(const QString& ok, const QString& cancel,
                                        const QString& help) {
    auto* okButton = new QPushButton(ok, this);
    okButton->setObjectName("CmdOK");
    auto* cancelButton = new QPushButton(cancel, this);
    cancelButton->setObjectName("CmdCancel");
    auto* helpButton = new QPushButton(help, this);
    helpButton->setObjectName("CmdHelp");
    // The row has no parent until the caller adds it to a layout; the stretch pushes the buttons
    // to the right.
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(okButton);
    row->addWidget(cancelButton);
    row->addWidget(helpButton);
    SetButtons(okButton, cancelButton, helpButton);
    return row;
}

void ProgramDialog::ApplyLook() {
    // An invalid look leaves the platform's own font and colours.
    if (!look_.valid) return;
    QList<QWidget*> controls = findChildren<QWidget*>();
    // The dialog itself is included, so its own background changes too.
    controls.prepend(this);
    for (QWidget* w : controls) {
        w->setFont(look_.font);
        QPalette p = w->palette();
        p.setColor(QPalette::Window, look_.background);
        p.setColor(QPalette::Base, look_.background);
        // A disabled control keeps the theme's grey text, so that it looks disabled.
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            p.setColor(group, QPalette::WindowText, look_.text);
            p.setColor(group, QPalette::Text, look_.text);
            p.setColor(group, QPalette::ButtonText, look_.text);
        }
        w->setPalette(p);
    }
}

void ProgramDialog::showEvent(QShowEvent* event) {
    // The look is applied before the base handler, so subclass showEvents that run afterwards,
    // such as LookAlikeDialog's, measure with the look's font.
    ApplyLook();
    QDialog::showEvent(event);
    // What a person types is what is taken: remembered entries are offered in
    // a list under the line, never written into it, and a suggested text is
    // selected, so that typing replaces it.
    for (QComboBox* box : findChildren<QComboBox*>()) {
        // Non-editable boxes and those without a line edit are left alone.
        if (!box->isEditable() || !box->lineEdit()) continue;
        if (QCompleter* c = box->completer()) c->setCompletionMode(QCompleter::PopupCompletion);
        box->lineEdit()->selectAll();
    }
}

void ProgramDialog::keyPressEvent(QKeyEvent* event) {
    // KeypadModifier is accepted so that the keypad's Enter counts as well.
    if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
        switch (event->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
                if (ok_) ok_->click();
                return;
            case Qt::Key_Escape:
                if (cancel_) {
                    cancel_->click();
                } else {
                    // With no Cancel button, Esc still closes the dialog as rejected.
                    reject();
                }
                return;
            case Qt::Key_F1:
                // F1 without a Help button is swallowed, not passed on.
                if (help_) help_->click();
                return;
            default:
                break;
        }
    }
    // Other keys, and any of these pressed with a modifier held, get QDialog's handling.
    QDialog::keyPressEvent(event);
}

}  // namespace velmora
