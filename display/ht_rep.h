#pragma once
// HTRep, the formatting table: it turns the inline markers of a decoded verse
// line ("||", "\\", "\_", "\~", "[", ...) into the codes of one output form:
// the rich text of a text window, of a topic window, of the clipboard and
// printer, or plain text. Each entry maps a key to an "on" text and an "off"
// text and belongs to one group; the output mode selects the groups that take
// part, and the n-th occurrence of an active key becomes the on text when n is
// odd and the off text when n is even. Footnote marks without a code of their
// own become bracketed notes in the highlight colour.
//
// One table serves the whole program; it is owned by the main window (the
// command-line tool keeps its own) and handed around by reference. Its
// contents depend on the display font (bold or not) and must be reloaded with
// LoadDisplayCodes when that changes.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "display/run_glyphs.h"
#include "engine/code_translation.h"

namespace velmora {

class EngineInterface;
struct Platform;

// Group bits of the entries.
constexpr uint16_t kGroupGlyphs = 0x01;        // glyph remapping of Greek and Hebrew runs
constexpr uint16_t kGroupWindowLayout = 0x02;  // paragraph layout of the window display
constexpr uint16_t kGroupPlain = 0x04;         // markers removed or made plain characters
constexpr uint16_t kGroupRichText = 0x08;      // colours, fonts, underline, italics, braces
constexpr uint16_t kGroupBrackets = 0x10;      // square brackets as italics
constexpr uint16_t kGroupPrinted = 0x20;       // clipboard and printer: underline for colour
constexpr uint16_t kGroupTopicLayout = 0x40;   // paragraph layout of topic windows

constexpr int kCodeEntries = 41;
constexpr size_t kCodeTextCapacity = 34;

struct CodeEntry {
    uint16_t group = 0;  // 0: free
    std::string key;     // each of the three texts holds at most 34 characters
    std::string onText;
    std::string offText;
    uint8_t toggle = 1;  // 1: the next occurrence gets the on text, 2: the off text
};

class HTRep : public CodeTranslation {
  public:
    // The engine tells the current version's character set (and its glyph
    // maps) at translation time; platform receives the fatal messages.
    HTRep(Platform& platform, EngineInterface& ops);

    // Empties the table and fills it with the display codes. The body-font
    // code depends on whether the display font is bold. Leaves the active
    // mask at the rich-text group until an output mode is set.
    void LoadDisplayCodes(bool displayFontBold);

    // Sets the active mask to group; group 0 frees every entry, any other
    // group frees that group's entries.
    void ClearCodes(uint16_t group);
    // Stores the triple in the first free entry, tagged with the active mask.
    // An empty key or a full table ends in FatalMessage.
    void AddCode(std::string_view key, std::string_view onText, std::string_view offText);
    void SetCodeMask(uint16_t mask) { mask_ = mask; }
    // Stores the output mode (kOutput*) and sets its mask; the window mode
    // adds the glyph group when the current version is Greek or Hebrew.
    void SetOutputMode(int mode);

    int OutputMode() const override { return outputMode_; }
    // Translates line in place (see the class comment); the line ends at its
    // first zero byte. Returns the new length. Translation that would reach
    // capacity - 2 bytes (the zero terminator counted) stops replacing keys;
    // codes already placed are still resolved, so the line never keeps
    // internal placeholders.
    int TranslateCodes(std::string& line, int capacity) override;

    uint16_t mask() const { return mask_; }
    int highestUsed() const { return highestUsed_; }
    const CodeEntry& entry(int index) const { return entries_.at(index); }

  private:
    uint8_t ChoosePlaceholder(const std::string& line) const;
    // Footnote marks (kFootnoteMark) that no code took: a bracketed note in
    // the highlight colour when the rich-text codes are active, in brackets
    // alone in plain text, dropped otherwise (and from the first that would
    // reach the capacity on).
    void SetApartFootnotes(std::string& line, int64_t& length, int64_t limit);
    void NoteKeyCharacters();

    Platform& platform_;
    EngineInterface& ops_;
    uint16_t mask_ = 0;
    int32_t highestUsed_ = -1;
    uint8_t outputMode_ = kOutputWindow;
    std::array<CodeEntry, kCodeEntries> entries_;
    // The built-in glyph maps of the Greek and Hebrew fonts, for runs in
    // text that is not itself Greek or Hebrew (definitions, topics).
    GlyphMap greekGlyphs_{};
    GlyphMap hebrewGlyphs_{};
    // The characters of the keys in use (a placeholder must not be one).
    std::array<bool, 256> keyCharacters_{};
    // Work space of TranslateCodes, kept to spare an allocation per line.
    std::string work_;
};

}  // namespace velmora
