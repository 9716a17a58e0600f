/*
 * Turns a token number into display text by checking, in order, the Strong's range, the header's
 * small tokens, the text option table and the dictionary. It then applies the version's
 * first-letter case rules. The result is stored in the context's current-token string and the
 * token in lastToken, so a repeated request returns that string without decoding. The returned
 * reference's content changes on the next call that decodes.
 */
#include "engine/token_text.h"

#include "engine/case_routines.h"
#include "engine/dictionary_layout.h"
#include "engine/dictionary_reader.h"
#include "engine/engine.h"
#include "engine/text_options.h"

namespace velmora {
namespace {

void LowerFirst(const CharTables& tables, std::string& text) {
    if (!text.empty()) text[0] = static_cast<char>(ToLower(tables, static_cast<uint8_t>(text[0])));
}

// The token's entry in the text option table (-1: none), remembered per word.
int TextOptionOf(EngineContext& c, uint16_t t) {
    const int w = static_cast<int>(t) - dictionary_layout::kFirstWordToken;
    int entry = c.wordCache.TextOption(w);
    if (entry == WordCache::kUnknown) {
        entry = FindTextOption(c.textOptions, t);
        c.wordCache.StoreTextOption(w, entry);
    }
    return entry;
}

// Bit 2 of header byte 3: fold "LORD" and "GOD" like every other word.
constexpr uint8_t kFlagFoldLordGod = 0x04;

}  // namespace

const std::string& GetTokenText(Engine& engine, uint16_t t, bool useTextOptions) {
    EngineContext& c = engine.ctx();
    if (t == c.lastToken) return c.currentToken;
    const VersionHeader& h = engine.header();
    const bool caseRules = h.caseRule() == 0;
    std::string text;
    if ((h.flags() & header_layout::kFlagStrongs) && t >= h.firstStrongs()) {
        const int n = t - h.firstStrongs();
        StrongsSets& sets = engine.decoder().strongs;
        const char* prefix;
        const char* suffix;
        // The testament is chosen by the verse being decoded, not by the number. For example, n =
        // 430 before the New Testament start gives "<0430>" and marks Hebrew 430.
        if (engine.decoder().verse.currentVerse < h.ntStart()) {
            const bool usual = n < kHebrewStrongsShown;
            prefix = usual ? "<0" : "(";
            suffix = usual ? ">" : ")";
            sets.MarkHebrew(n);
        } else {
            const bool usual = n < kGreekStrongsShown;
            prefix = usual ? "<" : "(";
            suffix = usual ? ">" : ")";
            sets.MarkGreek(n);
        }
        text = prefix + std::to_string(n) + suffix;
    } else if (t < 128) {
        text = h.SmallTokenText(t);
        if (caseRules && h.SmallTokenCase(t) == 0) LowerFirst(c.tables, text);
    } else if (int entry = useTextOptions ? TextOptionOf(c, t) : -1; entry >= 0) {
        text = TextOptionText(c.textOptions, entry);
        if (caseRules && TextOptionFlag(c.textOptions, entry) == 0) LowerFirst(c.tables, text);
    } else {
        // ReadWord leaves the word in the current-token string. It is copied into text so that
        // every branch ends in the same store below.
        ReadWord(engine, static_cast<int>(t) - dictionary_layout::kFirstWordToken);
        text = c.currentToken;
        if (caseRules && engine.decoder().word.textLength < 0) {
            // Only these two exact spellings are spared, and only while flag bit 2 is clear.
            // "Lord" or "LORDS" is lowered like any other word.
            const bool keepCapital =
                !(h.flags() & kFlagFoldLordGod) && (text == "LORD" || text == "GOD");
            if (!keepCapital) LowerFirst(c.tables, text);
        }
    }
    c.currentToken = std::move(text);
    c.lastToken = t;
    return c.currentToken;
}

}  // namespace velmora
