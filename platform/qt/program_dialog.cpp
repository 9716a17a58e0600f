#include "platform/qt/program_dialog.h"

#include <QKeyEvent>
#include <QPushButton>

namespace velmora {

ProgramDialog::ProgramDialog(QWidget* parent, const DialogLook& look)
    : QDialog(parent), look_(look) {
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}

void ProgramDialog::SetButtons(QPushButton* ok, QPushButton* cancel, QPushButton* help) {
    ok_ = ok;
    cancel_ = cancel;
    help_ = help;
    if (ok_) ok_->setDefault(true);
    if (cancel_) connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    if (help_) {
        connect(help_, &QPushButton::clicked, this, [this] {
            if (onHelp) onHelp();
        });
    }
}

void ProgramDialog::ApplyLook() {
    if (!look_.valid) return;
    QList<QWidget*> controls = findChildren<QWidget*>();
    controls.prepend(this);
    for (QWidget* w : controls) {
        w->setFont(look_.font);
        QPalette p = w->palette();
        p.setColor(QPalette::Window, look_.background);
        p.setColor(QPalette::WindowText, look_.text);
        p.setColor(QPalette::Base, look_.background);
        p.setColor(QPalette::Text, look_.text);
        p.setColor(QPalette::ButtonText, look_.text);
        w->setPalette(p);
    }
}

void ProgramDialog::showEvent(QShowEvent* event) {
    ApplyLook();
    QDialog::showEvent(event);
}

void ProgramDialog::keyPressEvent(QKeyEvent* event) {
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
                    reject();
                }
                return;
            case Qt::Key_F1:
                if (help_) help_->click();
                return;
            default:
                break;
        }
    }
    QDialog::keyPressEvent(event);
}

}  // namespace velmora
