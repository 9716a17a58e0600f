/*
 * Writes verse references cheaply by keeping one chapter at a time. first_..last_ are the
 * chapter's absolute verse numbers, and prefix_ is its reference up to the colon, already
 * translated. While verses stay in that range, Append only adds digits taken from digits_.
 */
#include "tools/reference_lines.h"

#include "engine/engine.h"
#include "engine/engine_interface.h"
#include "engine/verse_reference.h"
#include "tools/tool_context.h"

namespace velmora {

// Each digit goes through the character map once here, so numbers need no translation later.
ReferenceLines::ReferenceLines(Engine& engine, EngineInterface& ops) : engine_(engine), ops_(ops) {
    for (int d = 0; d < 10; ++d) {
        std::string digit(1, static_cast<char>('0' + d));
        ops_.TranslateInPlace(digit, kTranslateMap0);
        AppendText(digits_[static_cast<size_t>(d)], digit);
    }
}

void ReferenceLines::Append(int verse, std::string& out) {
    if (verse < first_ || verse > last_) {
        std::string reference;
        // On failure the whole reference is written out, and last_ stays -1, so the next verse
        // tries again.
        if (!StartChapter(verse, reference)) {
            ops_.TranslateInPlace(reference, kTranslateMap0);
            AppendText(out, reference);
            return;
        }
    }
    out += prefix_;
    AppendNumber(verse - first_ + 1, out);
}

bool ReferenceLines::StartChapter(int verse, std::string& reference) {
    last_ = -1;
    reference = VerseToReference(engine_, verse, kNameFull);
    const ReferenceRecord& r = engine_.reference();
    const VersionHeader& h = engine_.header();
    const size_t colon = reference.rfind(':');
    if (r.absolute != verse || colon == std::string::npos ||
        reference.compare(colon + 1, std::string::npos, std::to_string(r.verse)) != 0) {
        return false;
    }
    // If absolute verse 1005 is verse 5 of its chapter, first_ is 1001; a chapter of 20 verses
    // then gives last_ 1020.
    first_ = verse - (r.verse - 1);
    last_ = first_ + h.ChapterVerses(h.BookFirstChapter(r.book) + r.chapter - 1) - 1;
    std::string prefix = reference.substr(0, colon + 1);
    ops_.TranslateInPlace(prefix, kTranslateMap0);
    prefix_.clear();
    AppendText(prefix_, prefix);
    return true;
}

void ReferenceLines::AppendNumber(int n, std::string& out) const {
    char digits[12];
    int k = 0;
    // Digits are gathered lowest first and written back in reverse: 305 gives 5,0,3 and outputs
    // 3,0,5.
    do {
        digits[k++] = static_cast<char>(n % 10);
        n /= 10;
    } while (n > 0 && k < 11);
    while (k > 0) out += digits_[static_cast<size_t>(digits[--k])];
}

}  // namespace velmora
