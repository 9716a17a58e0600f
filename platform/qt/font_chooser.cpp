#include "platform/qt/font_chooser.h"

#include <QFontDialog>

#include "platform/qt/qt_text.h"

namespace velmora {

std::optional<FontChoice> FontChooser::Choose(QWidget* parent, const std::string& title,
                                              const FontChoice& current) {
    ++asked_;
    lastCurrent_ = current;
    if (!answers_.empty()) {
        std::optional<FontChoice> answer = std::move(answers_.front());
        answers_.pop_front();
        return answer;
    }
    if (autoAnswer_) return std::nullopt;

    QFont initial(ToQt(current.name), current.size > 0 ? current.size : 10);
    initial.setBold(current.style & 1);
    initial.setItalic(current.style & 2);
    initial.setUnderline(current.style & 4);
    initial.setStrikeOut(current.style & 8);
    bool ok = false;
    const QFont f = QFontDialog::getFont(&ok, initial, parent, ToQt(title));
    if (!ok) return std::nullopt;
    FontChoice chosen;
    chosen.name = FromQt(f.family());
    chosen.size = f.pointSize() > 0 ? f.pointSize() : current.size;
    chosen.style = static_cast<uint8_t>((f.bold() ? 1 : 0) | (f.italic() ? 2 : 0) |
                                        (f.underline() ? 4 : 0) | (f.strikeOut() ? 8 : 0));
    return chosen;
}

}  // namespace velmora
