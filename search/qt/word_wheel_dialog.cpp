#include "search/qt/word_wheel_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/qt/entry_controls.h"
#include "platform/qt/qt_text.h"

namespace velmora {
namespace {

QString Line(const WordWheelModel& m, int line, const char* placeholder) {
    return CaptionLine(m.Caption(line), placeholder);
}

}  // namespace

TWordWheel::TWordWheel(QWidget* parent, const DialogLook& look, WordWheelModel& model)
    : ProgramDialog(parent, look), model_(model) {
    setObjectName("WordWheel");
    setWindowTitle(Line(model, 0, "Word Wheel*"));
    prompt_ = new QLabel(Line(model, 1, "Words*"), this);
    prompt_->setObjectName("WWPrompt");
    text_ = new QLineEdit(this);
    text_->setObjectName("WWText");
    list_ = new QListWidget(this);
    list_->setObjectName("WWList");
    list_->setMinimumSize(260, 160);
    QHBoxLayout* buttons =
        MakeButtons(Line(model, 2, "OK*"), Line(model, 3, "Cancel*"), Line(model, 4, "Help*"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(prompt_);
    layout->addWidget(text_);
    layout->addWidget(list_);
    layout->addLayout(buttons);
    connect(okButton(), &QPushButton::clicked, this, &TWordWheel::PressOk);
    connect(list_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { text_->setText(item->text()); });

    for (const std::string& w : model.words()) list_->addItem(ToQt(w));
    list_->setEnabled(model.listEnabled());
    text_->setText(ToQt(model.InitialText()));
}

void TWordWheel::Pick(int row) {
    if (QListWidgetItem* item = list_->item(row)) {
        list_->setCurrentItem(item);
        text_->setText(item->text());
    }
}

void TWordWheel::PressOk() {
    replaced_ = model_.Ok(FromQt(text_->text()));
    accept();
}

}  // namespace velmora
