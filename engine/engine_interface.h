#pragma once
// The engine as the user interface sees it: the verse-text operation, which
// produces the finished line of one verse, and thin forwards to the routines
// of the engine (references, ranges, version options, character translation).
// Every operation works on the current version, made current with SetVOpt
// just before.
//
// One instance for the program (the main window owns it; the command-line
// tool keeps its own). It holds the verse-mark bitmaps and the timer of
// ElapsedTime.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/code_translation.h"
#include "engine/engine.h"
#include "engine/range_parser.h"
#include "engine/standard_verses.h"
#include "engine/verse_marks.h"
#include "engine/verse_note_marker.h"

namespace velmora {

// Results of GetVerseText.
constexpr int kVerseTextOk = 0;
constexpr int kVerseTextNoVerse = 1;
constexpr int kVerseTextFailed = 999;

// Label of a verse line (prefix mode of GetVerseText).
constexpr int kLabelVerseNumber = 0;  // the verse's number within its chapter
constexpr int kLabelAbbrev = 1;       // reference with the version's abbreviation
constexpr int kLabelAbbrev2 = 2;      // the same
constexpr int kLabelFullName = 3;     // reference with the full book name
constexpr int kLabelNone = 4;         // no label

// The paragraph sign placed after the label of a marked verse.
constexpr char kVerseMarkChar = 20;
// Verses of the standard versification (kStandardVerses) up to one less that
// a version lacks still give a line (see GetVerseText).

// Modes of the character translation.
constexpr int kTranslateMap0 = 0;  // the version's map 0: internal code -> font character
constexpr int kTranslateMap1 = 1;  // the version's map 1: font character -> internal code
constexpr int kTranslateDosToWindows = 2;
constexpr int kTranslateWindowsToDos = 3;

class EngineInterface {
  public:
    EngineInterface(Engine& engine, CodeTranslation& codes);

    Engine& engine() { return engine_; }

    // The notes engine's marker of noted verses (may be null: nothing marked).
    void SetNoteMarker(VerseNoteMarker* marker) { notes_ = marker; }
    // Loads dataDir's "versemrk.dat", the verse marks of versions without
    // their own. False when there is none to use.
    bool LoadLibraryVerseMarks(const std::string& dataDir);

    // The finished line of a verse of the current version, in out (at most
    // 32000 characters): the label chosen by prefixMode, the verse's words
    // with the display markers, translated with the formatting table in its
    // current output mode. Returns kVerseTextOk; for a verse the version
    // lacks, a verse from 1 to 31101 gives its number and "\par " with
    // kVerseTextOk, any other kVerseTextNoVerse and an empty line;
    // kVerseTextFailed when the decoder failed.
    int GetVerseText(int verse, std::string& out, int prefixMode);

    // Whether the current version carries the verse mark on verse.
    bool VerseMarked(int verse);

    // Thin forwards.
    int SetVOpt(int displaySlot, bool variantsA, bool variantsB, bool strongs) {
        return engine_.SetVOpt(displaySlot, variantsA, variantsB, strongs);
    }
    uint8_t Capabilities() const { return engine_.Capabilities(); }
    uint8_t CharsetCode() { return engine_.header().charset(); }
    bool VerseValid(int verse) const { return engine_.VerseValid(verse); }
    // The formatted reference of a verse in a name form (0..3); empty when
    // the verse is not in the version.
    std::string ReferenceOfVerse(int verse, int form);
    // The absolute verse of a typed reference, 0 when there is none.
    int ReferenceToVerse(std::string_view text);
    RangeResult ParseRange(std::string_view text, int mode);
    // The Strong's numbers met while decoding (clear, mark, next).
    StrongsSets& StrongsNumbers() { return engine_.decoder().strongs; }

    // The text passed through one of the character maps (kTranslate*); other
    // modes leave it unchanged.
    std::string TranslateCharacters(std::string_view text, int mode);
    // The same on text in place.
    void TranslateInPlace(std::string& text, int mode);
    // Hundredths of a second since the previous call (since construction for
    // the first).
    int64_t ElapsedTime();
    // Closes every version and lets go of the verse marks.
    void Shutdown();
    // Line `line` of message block `number`; empty without a message service.
    std::string MessageLine(int number, int line);

  private:
    const VerseMarks* MarksOfCurrentVersion();

    Engine& engine_;
    CodeTranslation& codes_;
    VerseNoteMarker* notes_ = nullptr;
    VerseMarks libraryMarks_;
    // Each version directory's own bitmap (null entry: it has none).
    std::map<std::string, std::unique_ptr<VerseMarks>> versionMarks_;
    int64_t lastHundredths_ = 0;
};

// Prepares a verse line of a version of character set 1 for the window
// display: every character outside the markers ("||" and the two-character
// "\" codes) is passed through the version's map 0.
void ConvertCharsetOneLine(const CharTables& tables, std::string& line);

}  // namespace velmora
