/*
 * TWordWheel builds a LookAlikeDialog from the model's caption lines, word list and initial text.
 * On OK it passes the typed text to the model and records whether the model replaced the word in
 * the query.
 */
#include "search/qt/word_wheel_dialog.h"

#include <QLineEdit>

#include "platform/qt/entry_controls.h"
#include "platform/qt/qt_text.h"

namespace velmora {
namespace {

LookAlikeDialog::Texts WheelTexts(const WordWheelModel& m) {
    auto line = [&m](int line, const char* placeholder) {
        return CaptionLine(m.Caption(line), placeholder);
    };
    return {line(0, "Word Wheel*"), line(1, "Words*"), line(2, "OK*"), line(3, "Cancel*"),
            line(4, "Help*"),
            "No word of this version looks like \u201C" + ToQt(m.word()) +
                "\u201D. Type another word, or Cancel to change the search."};
}

}  // namespace

TWordWheel::TWordWheel(QWidget* parent, const DialogLook& look, WordWheelModel& model)
    : LookAlikeDialog(parent, look, WheelTexts(model), model.words(), model.InitialText()),
      model_(model) {
    setObjectName("WordWheel");
}

// replaced_ is set before accept(), so the runner's caller reads the model's answer through
// replaced() once the box closes.
void TWordWheel::PressOk() {
    replaced_ = model_.Ok(FromQt(text()->text()));
    accept();
}

}  // namespace velmora
