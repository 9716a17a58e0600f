/*
 * Converts between the settings' FontChoice and QFont, and runs the font dialog. FontOfChoice
 * builds the font the dialog opens on and picks a real style name through StyleNameOf. Choose then
 * returns a queued answer, runs a queued script on a non-native dialog, or shows the dialog.
 * ChoiceOfFont folds the picked font back into the current choice, comparing it with the font
 * shown so that only changed style bits move.
 */
#include "platform/qt/font_chooser.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontDialog>
#include <cstdlib>
#include <tuple>

#include "platform/qt/qt_text.h"

namespace velmora {
namespace {

// Bit values of FontChoice::style, matching the header's list.
constexpr uint8_t kBold = 1, kItalic = 2, kUnderline = 4, kStrikeOut = 8;

// The family's style nearest to a weight and slant: the slant must match,
// then the weight comes closest, then the width ("Book" for a plain DejaVu
// Sans, not "ExtraLight" or "Condensed"); the plainer name wins a tie.
QString StyleNameOf(const QString& family, bool bold, bool italic) {
    const int target = bold ? QFont::Bold : QFont::Normal;
    QString best;
    std::tuple<int, int, qsizetype> bestRank;
    for (const QString& style : QFontDatabase::styles(family)) {
        // The size of 10 only serves to build a font whose slant can be read.
        const QFont font = QFontDatabase::font(family, style, 10);
        // An oblique style slants as an italic one does.
        if ((font.style() != QFont::StyleNormal) != italic) continue;
        const bool narrowed = style.contains("Condensed", Qt::CaseInsensitive) ||
                              style.contains("Expanded", Qt::CaseInsensitive) ||
                              style.contains("Narrow", Qt::CaseInsensitive);
        // Ranks compare in order: weight distance, then narrowed (0 before 1), then name length.
        // If both have the target weight, Book (0,0,4) beats Condensed (0,1,9), and Book beats
        // Regular (0,0,7) by length.
        const std::tuple<int, int, qsizetype> rank{
            std::abs(QFontDatabase::weight(family, style) - target), narrowed ? 1 : 0,
            style.size()};
        // The first matching style is taken outright, since bestRank starts unset; a family with
        // no style of the wanted slant gives an empty name.
        if (best.isEmpty() || rank < bestRank) {
            best = style;
            bestRank = rank;
        }
    }
    return best;
}

// Packs the four QFont flags into the same bits FontOfChoice reads.
uint8_t StyleOf(const QFont& f) {
    return static_cast<uint8_t>((f.bold() ? kBold : 0) | (f.italic() ? kItalic : 0) |
                                (f.underline() ? kUnderline : 0) |
                                (f.strikeOut() ? kStrikeOut : 0));
}

}  // namespace

QFont FontOfChoice(const FontChoice& choice) {
    // A size of zero or less falls back to 10 points.
    QFont font(ToQt(choice.name), choice.size > 0 ? choice.size : 10);
    font.setBold(choice.style & kBold);
    font.setItalic(choice.style & kItalic);
    font.setUnderline(choice.style & kUnderline);
    font.setStrikeOut(choice.style & kStrikeOut);
    const QString style = StyleNameOf(font.family(), font.bold(), font.italic());
    // With no style found, the style name is left unset.
    if (!style.isEmpty()) font.setStyleName(style);
    return font;
}

FontChoice ChoiceOfFont(const QFont& chosen, const QFont& shown, const FontChoice& current) {
    FontChoice out = current;
    out.name = FromQt(chosen.family());
    // A font sized in pixels reports a point size of -1, so the current size is kept.
    if (chosen.pointSize() > 0) out.size = chosen.pointSize();
    // was^now marks the bits the person changed. With current 5 (bold, underline), was 5 and now
    // 4, the mask is 1 and the result is (5 & ~1) | (4 & 1) = 4. With current 2 but was and now
    // both 0, the mask is 0 and italic stays.
    const uint8_t was = StyleOf(shown), now = StyleOf(chosen);
    // Each style bit the person changed, and only those.
    out.style = static_cast<uint8_t>((current.style & ~(was ^ now)) | (now & (was ^ now)));
    // The same style list entry with another family: its weight and slant.
    if (chosen.family() != shown.family()) {
        out.style = static_cast<uint8_t>((out.style & ~(kBold | kItalic)) |
                                         (now & (kBold | kItalic)));
    }
    return out;
}

std::optional<FontChoice> FontChooser::Choose(QWidget* parent, const std::string& title,
                                              const FontChoice& current) {
    ++asked_;
    // Recorded before any answer is taken, so it is kept even for queued and automatic answers.
    lastCurrent_ = current;
    if (!answers_.empty()) {
        std::optional<FontChoice> answer = std::move(answers_.front());
        answers_.pop_front();
        return answer;
    }
    // Auto-answer cancels only when no script waits; a queued script still gets its dialog.
    if (autoAnswer_ && scripts_.empty()) return std::nullopt;

    const QFont shown = FontOfChoice(current);
    QFontDialog dialog(shown, parent);
    dialog.setWindowTitle(ToQt(title));
    bool ok = false;
    if (!scripts_.empty()) {
        Script script = std::move(scripts_.front());
        scripts_.pop_front();
        // A non-native dialog has Qt widgets the script can reach.
        dialog.setOption(QFontDialog::DontUseNativeDialog);
        bool finished = false;
        QObject::connect(&dialog, &QDialog::finished, [&finished] { finished = true; });
        dialog.show();
        QCoreApplication::processEvents();
        script(dialog);
        // A dialog left open is rejected, so result() reads Rejected and the call returns no
        // value.
        if (!finished) dialog.reject();
        ok = dialog.result() == QDialog::Accepted;
    } else {
        ok = dialog.exec() == QDialog::Accepted;
    }
    if (!ok) return std::nullopt;
    // shown, not current, is what the dialog opened on, so it is the base that ChoiceOfFont
    // compares against.
    return ChoiceOfFont(dialog.selectedFont(), shown, current);
}

}  // namespace velmora
