/*
 * Builds a dialog with a prompt, an editable field, a list of names and a note that shows in place
 * of the list when there are none, above the standard button row. Clicking a name or calling Pick
 * copies it into the field; after OK, chosenRow maps the field back to a row. The object names
 * give each control a fixed name to be found by.
 */
#include "platform/qt/look_alike_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/qt/qt_text.h"

namespace velmora {
namespace {

constexpr int kNoneWidth = 260;  // the list's width

}  // namespace

LookAlikeDialog::LookAlikeDialog(QWidget* parent, const DialogLook& look, const Texts& texts,
                                 const std::vector<std::string>& names, const std::string& initial)
    : ProgramDialog(parent, look) {
    setWindowTitle(texts.caption);
    prompt_ = new QLabel(texts.prompt, this);
    prompt_->setObjectName("WWPrompt");
    text_ = new QLineEdit(this);
    text_->setObjectName("WWText");
    list_ = new QListWidget(this);
    list_->setObjectName("WWList");
    list_->setMinimumSize(260, 160);
    none_ = new QLabel(texts.none, this);
    none_->setObjectName("WWNone");
    none_->setWordWrap(true);
    none_->setMinimumWidth(kNoneWidth);
    QHBoxLayout* buttons = MakeButtons(texts.ok, texts.cancel, texts.help);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(prompt_);
    layout->addWidget(text_);
    layout->addWidget(none_);
    layout->addWidget(list_);
    layout->addLayout(buttons);
    // OK goes through the virtual PressOk, so a subclass can override what OK does before closing.
    connect(okButton(), &QPushButton::clicked, this, [this] { PressOk(); });
    connect(list_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { text_->setText(item->text()); });

    // With names, the field starts empty and initial is unused; with none, the list is hidden and
    // the note shows.
    for (const std::string& n : names) list_->addItem(ToQt(n));
    list_->setEnabled(!names.empty());
    none_->setVisible(names.empty());
    list_->setVisible(!names.empty());
    text_->setText(ToQt(names.empty() ? initial : std::string()));
}

void LookAlikeDialog::showEvent(QShowEvent* event) {
    ProgramDialog::showEvent(event);
    // A wrapped label does not make its dialog tall enough by itself: the
    // whole text is kept in view, in the font the dialog shows it in.
    if (!none_->isHidden()) {
        // This runs after ProgramDialog::showEvent, which sets the font the height depends on;
        // adjustSize then grows the dialog to fit.
        none_->setMinimumHeight(none_->heightForWidth(kNoneWidth));
        adjustSize();
    }
}

void LookAlikeDialog::Pick(int row) {
    // An out-of-range row gives no item and changes nothing.
    if (QListWidgetItem* item = list_->item(row)) {
        list_->setCurrentItem(item);
        text_->setText(item->text());
    }
}

void LookAlikeDialog::PressOk() {
    accept();
}

int LookAlikeDialog::chosenRow() const {
    // Matching trims the field, ignores case and takes the first equal row, so " genesis " finds
    // Genesis; an empty list or no match gives -1.
    const QString typed = text_->text().trimmed();
    for (int row = 0; row < list_->count(); ++row) {
        if (list_->item(row)->text().compare(typed, Qt::CaseInsensitive) == 0) return row;
    }
    return -1;
}

}  // namespace velmora
