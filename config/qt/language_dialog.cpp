/*
 * Builds the language list from the LanguageList model, preselects its current entry and hands the
 * selection to the LanguageChoice when the dialog closes. The taking happens in done(), so OK, a
 * double-click, closing the window and Run's direct finish all go through the same step.
 */
#include "config/qt/language_dialog.h"

#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/qt/qt_text.h"

namespace velmora {

TLanguage::TLanguage(QWidget* parent, LanguageList& list, LanguageChoice& choice)
    : ProgramDialog(parent, DialogLook{}), model_(list), choice_(choice) {
    setObjectName("Language");
    setWindowTitle(QString::fromLatin1(kLanguageDialogCaption));
    list_ = new QListWidget(this);
    list_->setObjectName("Languages");
    for (const std::string& name : model_.names()) list_->addItem(ToQt(name));
    // A row is preselected only when the model's index lies inside the list, so -1 or a stale
    // index leaves no row current.
    if (model_.selected() >= 0 && model_.selected() < list_->count()) {
        list_->setCurrentRow(model_.selected());
    }
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName("Command1");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_, 1);
    layout->addWidget(ok);
    SetButtons(ok, nullptr, nullptr);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(list_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
}

void TLanguage::Run() {
    // When the model says the list closes at once, the dialog is never shown, but done() still
    // runs so a language is taken.
    if (!model_.ClosesAtOnce()) exec();
    done(QDialog::Accepted);
}

void TLanguage::done(int result) {
    // taken() stops a second take: after exec() has ended through done(), Run calls done() again.
    if (!model_.taken()) {
        if (list_->currentRow() >= 0) model_.Select(list_->currentRow());
        model_.Take(choice_);
    }
    QDialog::done(result);
}

}  // namespace velmora
