/*
 * Converts lines of lexicon and topic records to UTF-8. The Greek and Hebrew tables are built
 * once, in the constructor. LineToUtf8 cuts a line at the script marks into runs, and AppendRun
 * converts each run with the script in force at that point.
 */
#include "tools/record_text.h"

#include "engine/font_map.h"
#include "platform/text_encoding.h"

namespace velmora {
namespace {

constexpr std::string_view kGreekMark = "\\~";
constexpr std::string_view kHebrewMark = "\\^";
constexpr uint8_t kGreekCharset = 4;
constexpr uint8_t kHebrewCharset = 5;

}  // namespace

// Only a backslash followed by @, % or _ is dropped, together with that character: "a\@b" gives
// "ab". Any other backslash, including a final one, is kept.
std::string StripRecordMarks(std::string_view line) {
    std::string out;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '\\' && i + 1 < line.size() &&
            (line[i + 1] == '@' || line[i + 1] == '%' || line[i + 1] == '_')) {
            ++i;
            continue;
        }
        out += line[i];
    }
    return out;
}

RecordTextUtf8::RecordTextUtf8(bool utf8)
    : utf8_(utf8), greek_(ScriptOf(kGreekCharset)), hebrew_(ScriptOf(kHebrewCharset)) {}

// Starts from reset tables, so only the charset's defaults fill map0 and name the legacy font.
RecordTextUtf8::Script RecordTextUtf8::ScriptOf(uint8_t charset) {
    CharTables tables;
    tables.Reset();
    std::string fontName;
    ApplyCharsetDefaults(charset, tables, fontName);
    return {LegacyFontByName(fontName), tables.map0};
}

// Outside a script, the run is read as CP437 unless utf8_ is set. Inside a script, each byte is
// mapped through toFont before the legacy-font decoding.
void RecordTextUtf8::AppendRun(std::string& out, std::string_view run, const Script* script) const {
    if (run.empty()) return;
    if (script == nullptr) {
        out += utf8_ ? std::string(run) : Cp437ToUtf8(run);
        return;
    }
    std::string font(run);
    for (char& c : font) c = static_cast<char>(script->toFont[static_cast<uint8_t>(c)]);
    out += LegacyFontToUtf8(script->font, font);
}

std::string RecordTextUtf8::LineToUtf8(std::string_view line) const {
    std::string out;
    const Script* on = nullptr;
    size_t start = 0;
    size_t i = 0;
    while (i < line.size()) {
        const std::string_view rest = line.substr(i);
        const Script* mark = rest.starts_with(kGreekMark)    ? &greek_
                             : rest.starts_with(kHebrewMark) ? &hebrew_
                                                             : nullptr;
        if (mark == nullptr) {
            ++i;
            continue;
        }
        AppendRun(out, line.substr(start, i - start), on);
        // A mark turns its script on, or off again.
        on = on == mark ? nullptr : mark;
        i += 2;
        start = i;
    }
    AppendRun(out, line.substr(start), on);
    return out;
}

}  // namespace velmora
