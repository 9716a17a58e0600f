/*
 * Translates a line's inline markers through a table of up to 41 entries, each holding a key, an
 * on text and an off text and tagged with a group bit. LoadDisplayCodes fills the table group by
 * group: ClearCodes sets the tag and AddCode takes the first free entry. SetOutputMode picks the
 * groups that count. TranslateCodes then works in two passes. First every active key becomes a
 * two-byte pair: a placeholder byte found in neither the line nor the keys, then the entry index
 * plus one. Next the pairs are resolved to on or off texts in line order, while a running length
 * keeps the result under the caller's capacity.
 */
#include "display/ht_rep.h"

#include <algorithm>

#include "display/run_glyphs.h"
#include "engine/engine_interface.h"
#include "engine/fatal.h"

namespace velmora {
namespace {

constexpr uint8_t kCharsetGreek = 4;
constexpr uint8_t kCharsetHebrew = 5;
// In versions of this character set "\" is an ordinary character of the text.
constexpr uint8_t kCharsetLiteralBackslash = 3;
// Backslashes of such a version turn into this byte before matching and back at the end, so no key
// holding a backslash matches them.
constexpr char kBackslashStandIn = 1;

// Keeps at most kCodeTextCapacity (34) bytes; a longer key or text is shortened without notice.
std::string Cut(std::string_view text) {
    return std::string(text.substr(0, kCodeTextCapacity));
}

// A freshly reset table with the charset's defaults applied; only map0 is kept and the font name
// is dropped.
GlyphMap DefaultGlyphs(uint8_t charset) {
    CharTables tables;
    tables.Reset();
    std::string fontName;
    ApplyCharsetDefaults(charset, tables, fontName);
    return tables.map0;
}

}  // namespace

HTRep::HTRep(Platform& platform, EngineInterface& ops)
    : platform_(platform),
      ops_(ops),
      greekGlyphs_(DefaultGlyphs(kCharsetGreek)),
      hebrewGlyphs_(DefaultGlyphs(kCharsetHebrew)) {}

// highestUsed_ shrinks only when group 0 clears everything; freeing one group leaves the bound,
// and the freed entries, now with empty keys, are skipped by TranslateCodes.
void HTRep::ClearCodes(uint16_t group) {
    mask_ = group;
    for (CodeEntry& e : entries_) {
        if (group == 0 || e.group == group) e = CodeEntry{};
    }
    if (group == 0) highestUsed_ = -1;
    NoteKeyCharacters();
}

// Rebuilt from scratch after every change, over entries 0..highestUsed_; free entries have empty
// keys and add nothing.
void HTRep::NoteKeyCharacters() {
    keyCharacters_.fill(false);
    for (int i = 0; i <= highestUsed_; ++i) {
        for (char c : entries_[i].key) keyCharacters_[static_cast<uint8_t>(c)] = true;
    }
}

// Entries keep insertion order, and that order decides which of two entries sharing a key wins in
// TranslateCodes.
void HTRep::AddCode(std::string_view key, std::string_view onText, std::string_view offText) {
    if (key.empty()) FatalMessage(platform_, "HTRep - null input key");
    for (int i = 0; i < kCodeEntries; ++i) {
        CodeEntry& e = entries_[i];
        if (e.group != 0) continue;
        e.group = mask_;
        e.key = Cut(key);
        e.onText = Cut(onText);
        e.offText = Cut(offText);
        e.toggle = 1;
        if (i > highestUsed_) highestUsed_ = i;
        NoteKeyCharacters();
        return;
    }
    FatalMessage(platform_, "HTRep - Out of String Space");
}

void HTRep::LoadDisplayCodes(bool displayFontBold) {
    const std::string body = displayFontBold ? "\\f1 \\b1 " : "\\f1 \\b0 ";
    // Once loaded the table holds 31 of its 41 entries; within each group the order of the AddCode
    // calls is the matching order.
    ClearCodes(0);

    ClearCodes(kGroupWindowLayout);
    AddCode("||", "\\li360\\fi-360 ", "\\par ");

    ClearCodes(kGroupPrinted);
    AddCode("||", "", "");
    AddCode("\\\\", "\\ul1 ", "\\ul0 ");
    AddCode("\\_", "\\ul1 \\b1 ", "\\ul0 \\b0 ");

    ClearCodes(kGroupTopicLayout);
    AddCode("||", "", "\\par ");

    ClearCodes(kGroupPlain);
    AddCode("||", "", "");
    AddCode("\\_", "", "");
    AddCode("\\\\", "'", "'");
    AddCode("\\~", "~", "~");
    AddCode("\\^", "^", "^");
    AddCode("\\n", " ", " ");
    AddCode("\\m", "", "");
    AddCode("\\=", "", "");
    AddCode("\\+", "", "");
    AddCode("\\-", "", "");

    ClearCodes(kGroupBrackets);
    // Both texts of each bracket are the same, so the toggle makes no difference to brackets.
    AddCode("[", "\\i1 ", "\\i1 ");
    AddCode("]", "\\i0 ", "\\i0 ");

    ClearCodes(kGroupRichText);
    AddCode("\\\\", "\\cf2 ", "\\cf1 ");
    AddCode("\\_", "\\ul1 \\cf2 ", "\\cf1 \\ul0 ");
    AddCode("\\~", "\\f3 \\b0 ", body);
    AddCode("\\^", "\\f2 \\b0 ", body);
    AddCode("{", "\\{", "\\{");
    AddCode("}", "\\}", "\\}");
    AddCode("\\%", "\\ul1 ", " \\ul0 ");
    AddCode("\\@", "\\i1 ", "\\i0 ");
    AddCode("\\=", "\\f5 ", body);
    AddCode("\\-", "\\f4 ", "\\f4 ");
    AddCode("\\+", body, body);

    // A backslash as a person wrote it ("\/" in record text), in every output
    // that shows text; after the highlight code "\\", which goes first.
    SetCodeMask(kGroupPrinted);
    AddCode("\\/", "\\\\", "\\\\");
    SetCodeMask(kGroupPlain);
    AddCode("\\/", "\\", "\\");
    SetCodeMask(kGroupRichText);
    AddCode("\\/", "\\\\", "\\\\");
}

void HTRep::SetOutputMode(int mode) {
    const uint8_t charset = ops_.CharsetCode();
    switch (mode) {
        case kOutputWindow:
            // 0x1B is glyphs, window layout, rich text and brackets (0x01|0x02|0x08|0x10); 0x1A is
            // the same without the glyph group.
            mask_ = (charset == kCharsetGreek || charset == kCharsetHebrew) ? 0x1B : 0x1A;
            break;
        case kOutputTopic:
            // 0x49: glyphs, rich text and topic layout.
            mask_ = 0x49;
            break;
        case kOutputRichText:
            // 0x39: glyphs, rich text, brackets and the printed group, whose entries come before
            // the rich-text ones and so take "\\" and "\_" first.
            mask_ = 0x39;
            break;
        case kOutputPlain:
            // 0x05: glyphs and plain.
            mask_ = 0x05;
            break;
        default:
            return;  // not an output mode: nothing changes
    }
    outputMode_ = static_cast<uint8_t>(mode);
}

// Alternate marks open and close a note: with rich text active, "a<mark>x<mark>" becomes "a\cf2
// [x]\cf1 ". length is the caller's running count; each mark's size comes off it and the new
// text's size goes on. Once one mark would reach limit, it and every later mark are dropped,
// though open keeps alternating.
void HTRep::SetApartFootnotes(std::string& line, int64_t& length, int64_t limit) {
    size_t pos = line.find(kFootnoteMark);
    if (pos == std::string::npos) return;
    const bool rich = (mask_ & kGroupRichText) != 0;
    const bool plain = (mask_ & kGroupPlain) != 0;
    const std::string_view on = rich ? "\\cf2 [" : plain ? "[" : "";
    const std::string_view off = rich ? "]\\cf1 " : plain ? "]" : "";
    const size_t markSize = std::char_traits<char>::length(kFootnoteMark);
    std::string& work = work_;
    work.clear();
    size_t from = 0;
    bool open = false;
    bool full = false;
    for (; pos != std::string::npos; pos = line.find(kFootnoteMark, from)) {
        work.append(line, from, pos - from);
        from = pos + markSize;
        const std::string_view text = open ? off : on;
        open = !open;
        const int64_t growth = static_cast<int64_t>(text.size()) - static_cast<int64_t>(markSize);
        full = full || length + growth >= limit;
        if (full) {
            length -= static_cast<int64_t>(markSize);  // no room: the marks are dropped
            continue;
        }
        work += text;
        length += growth;
    }
    work.append(line, from, std::string::npos);
    line.swap(work);
}

// Returns 0 when every byte value from 1 to 255 is a key character or occurs in the line;
// TranslateCodes then replaces no key.
uint8_t HTRep::ChoosePlaceholder(const std::string& line) const {
    // A placeholder that is part of a key could combine with its neighbours
    // into a false match, so key characters are never taken.
    if (!keyCharacters_[255] && line.find('\xff') == std::string::npos) return 255;
    std::array<bool, 256> taken = keyCharacters_;
    for (char c : line) taken[static_cast<uint8_t>(c)] = true;
    for (int v = 255; v >= 1; --v) {
        if (!taken[v]) return static_cast<uint8_t>(v);
    }
    return 0;
}

int HTRep::TranslateCodes(std::string& line, int capacity) {
    // Anything after the first zero byte is cut off before translation.
    if (size_t end = line.find('\0'); end != std::string::npos) line.resize(end);
    const uint8_t charset = ops_.CharsetCode();
    if (charset == kCharsetLiteralBackslash) {
        std::replace(line.begin(), line.end(), '\\', kBackslashStandIn);
    }
    // For a Greek or Hebrew version, its own glyph map serves its own script; the built-in map
    // serves the other script.
    if (mask_ & kGroupGlyphs) {
        const CharTables& own = ops_.CharacterTables();
        RemapRunGlyphs(line, charset == kCharsetGreek ? own.map0 : greekGlyphs_,
                       charset == kCharsetHebrew ? own.map0 : hebrewGlyphs_);
    }

    const uint8_t placeholder = ChoosePlaceholder(line);
    // length counts the zero terminator: a 10-byte line starts at 11, and with capacity 40 the
    // limit is 38.
    const int64_t limit = static_cast<int64_t>(capacity) - 2;
    int64_t length = static_cast<int64_t>(line.size()) + 1;
    bool full = false;
    bool placed = false;

    // Key pass: every occurrence of an active key becomes the placeholder
    // followed by (entry index + 1). Entries go in index order, so an earlier
    // entry takes the occurrences of a key that a later entry shares.
    std::string& work = work_;
    for (int i = 0; i <= highestUsed_; ++i) {
        CodeEntry& e = entries_[i];
        // Every entry's toggle is reset here, active or not, so each line starts with on texts.
        e.toggle = 1;
        if (full || placeholder == 0 || !(e.group & mask_) || e.key.empty()) continue;
        size_t pos = line.find(e.key);
        if (pos == std::string::npos) continue;
        const int64_t growth = 2 - static_cast<int64_t>(e.key.size());
        // Example: "||" at position 5, with placeholder 255 and entry 0, becomes the bytes 255 and
        // 1 there; the line keeps its length.
        if (growth == 0) {
            // A two-character key: the pair takes its place.
            while (pos != std::string::npos) {
                if (length >= limit) {
                    full = true;
                    break;
                }
                line[pos] = static_cast<char>(placeholder);
                line[pos + 1] = static_cast<char>(i + 1);
                placed = true;
                pos = line.find(e.key, pos + 2);
            }
            continue;
        }
        // Keys of other lengths rebuild the line in work_: a one-byte key such as "[" grows the
        // line by one per occurrence. On reaching the limit, the rest, occurrences included, is
        // copied unchanged.
        work.clear();
        size_t from = 0;
        while (pos != std::string::npos) {
            if (length + growth >= limit) {
                full = true;
                break;
            }
            work.append(line, from, pos - from);
            work.push_back(static_cast<char>(placeholder));
            work.push_back(static_cast<char>(i + 1));
            length += growth;
            placed = true;
            from = pos + e.key.size();
            pos = line.find(e.key, from);
        }
        work.append(line, from, std::string::npos);
        line.swap(work);
    }

    // Code pass: each placeholder pair becomes its entry's on or off text in
    // turn. Once the capacity is reached the remaining pairs are dropped.
    if (placed) {
        const char mark = static_cast<char>(placeholder);
        work.clear();
        size_t from = 0;
        // The loop stops at a placeholder byte in the last position, which then stays.
        for (size_t k = line.find(mark); k != std::string::npos && k + 1 < line.size();
             k = line.find(mark, from)) {
            work.append(line, from, k - from);
            from = k + 2;
            // A pair whose index byte is outside the used entries vanishes without text.
            const int index = static_cast<uint8_t>(line[k + 1]) - 1;
            if (index < 0 || index > highestUsed_) continue;
            CodeEntry& e = entries_[index];
            // The toggle alternates per entry in line order: in window mode "\\word\\" becomes
            // "\cf2 word\cf1 ". The texts go into work_ and are never scanned for keys again, so
            // "{" giving "\{" does not repeat.
            const std::string& text = e.toggle == 1 ? e.onText : e.offText;
            const int64_t growth = static_cast<int64_t>(text.size()) - 2;
            if (!full && length + growth >= limit) full = true;
            if (full) {
                // Dropped pairs still take their two bytes off length.
                length -= 2;
                continue;
            }
            work += text;
            length += growth;
            e.toggle = e.toggle == 1 ? 2 : 1;
        }
        work.append(line, from, std::string::npos);
        line.swap(work);
    }

    // Works on the marks that no key took, carrying on the same running length and limit.
    SetApartFootnotes(line, length, limit);

    // Bytes equal to kBracketStandIn become "[" only after the key pass, so the "[" key never took
    // them.
    if ((mask_ & kGroupGlyphs) && line.find(kBracketStandIn) != std::string::npos) {
        std::replace(line.begin(), line.end(), kBracketStandIn, '[');
    }
    if (charset == kCharsetLiteralBackslash) {
        std::replace(line.begin(), line.end(), kBackslashStandIn, '\\');
    }
    return static_cast<int>(line.size());
}

}  // namespace velmora
