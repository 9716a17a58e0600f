/*
 * Builds the opening of a rich-text document: a two-entry colour table, a font table and the
 * starting paragraph format. CharsetFontName picks the font for a script, RtfFontEntry describes a
 * font by its measured family, character set and pitch, and BuildRtfHeader joins them in a fixed
 * order: \f1 body, \f2 Hebrew, \f3 Greek, \f4 fixed and, for some versions, \f5. The entries'
 * order and numbers must match the codes the formatting table emits.
 */
#include "display/rtf_header.h"

#include "engine/engine_interface.h"

namespace velmora {
namespace {

constexpr uint8_t kCharsetGreek = 4;
constexpr uint8_t kCharsetHebrew = 5;

// Character sets whose text is set in a font of its own (\f5).
bool HasOwnFont(uint8_t charset) {
    return charset == 2 || charset == 6 || charset == 7;
}

}  // namespace

// Example: 0x008000 gives "\red0\green128\blue0;".
std::string RtfColourEntry(uint32_t colour) {
    return "\\red" + std::to_string(colour & 0xFF) + "\\green" +
           std::to_string((colour >> 8) & 0xFF) + "\\blue" + std::to_string((colour >> 16) & 0xFF) +
           ";";
}

std::string RtfFontEntry(FontMetrics& metrics, const std::string& fontName) {
    FontTextMetrics tm;
    std::string entry;
    // A font that cannot be measured still gets an entry, with no family, character set or pitch
    // words.
    if (!metrics.GetTextMetrics(fontName, tm)) {
        entry = " " + fontName;
    } else {
        // The high nibble picks the family word; 0x00, or 0x60 and above, gives \fnil.
        switch (tm.pitchAndFamily & 0xF0) {
            case 0x10:
                entry = "\\froman";
                break;
            case 0x20:
                entry = "\\fswiss";
                break;
            case 0x30:
                entry = "\\fmodern";
                break;
            case 0x40:
                entry = "\\fscript";
                break;
            case 0x50:
                entry = "\\fdecor";
                break;
            default:
                entry = "\\fnil";
                break;
        }
        entry += "\\fcharset" + std::to_string(tm.charSet);
        const uint8_t pitch = tm.pitchAndFamily & 0x0F;
        int prq = 0;
        // The bits are tested in this order, so the first one listed that is set wins: pitch 0x06
        // has bit 4 and gives \fprq2, 0x09 gives 0, 0x01 gives 1, and 0 gives 0.
        if (pitch & 8) {
            prq = 0;
        } else if (pitch & 4) {
            prq = 2;
        } else if (pitch & 1) {
            prq = 1;
        } else if (pitch & 2) {
            prq = 2;
        }
        entry += "\\fprq" + std::to_string(prq) + " " + fontName;
    }
    // Long font names are cut so that the entry keeps to 64 characters.
    if (entry.size() > kRtfFontEntryCapacity) entry.resize(kRtfFontEntryCapacity);
    return entry;
}

std::string CharsetFontName(EngineInterface& ops, uint8_t charset,
                            const std::string& defaultFontName) {
    // The version's own font is used only for its own code and only when it names one; a version
    // of another code falls through to the font table.
    if (ops.CharsetCode() == charset && !ops.VersionFontName().empty()) {
        return ops.VersionFontName();
    }
    const std::string& listed = ops.ListedFontName(charset);
    if (!listed.empty()) return listed;
    // Greek and Hebrew runs are rewritten for the legacy fonts (the built-in
    // glyph maps); without a version's own font they are set in those, so
    // that a lexicon shows its words in their letters with no Greek or
    // Hebrew version installed.
    if (charset == kCharsetGreek) return "ZURovi";
    if (charset == kCharsetHebrew) return "VUDeva";
    return defaultFontName;
}

std::string BuildRtfHeader(EngineInterface& ops, FontMetrics& metrics,
                           const RtfHeaderSettings& settings) {
    const std::string& fallback = settings.defaultFontName;
    std::string h = "{\\rtf\\ansi {\\colortbl;";
    h += RtfColourEntry(settings.textColour);
    h += RtfColourEntry(settings.highlightColour);
    h += "}\r\n";
    // The body font goes in by name alone, without being measured.
    h += "{\\fonttbl {\\f1 " + settings.bodyFontName;
    h += ";}{\\f2" + RtfFontEntry(metrics, CharsetFontName(ops, kCharsetHebrew, fallback));
    h += ";}{\\f3" + RtfFontEntry(metrics, CharsetFontName(ops, kCharsetGreek, fallback));
    h += ";}{\\f4" + RtfFontEntry(metrics, settings.fixedFontName);
    const uint8_t charset = ops.CharsetCode();
    // Only versions of codes 2, 6 and 7 get an \f5 entry.
    if (HasOwnFont(charset)) {
        h += ";}{\\f5" + RtfFontEntry(metrics, CharsetFontName(ops, charset, fallback));
    }
    // RTF font sizes are in half-points: 10 points gives \fs20.
    h += ";}}\\pard\\plain\\f1\\fs" + std::to_string(2 * settings.sizePoints) + "\\cf1";
    h += settings.bold ? "\\b1 " : "\\b0 ";
    if (h.size() > kRtfHeaderCapacity) h.resize(kRtfHeaderCapacity);
    return h;
}

}  // namespace velmora
