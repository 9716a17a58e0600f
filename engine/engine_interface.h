#pragma once
// The engine as everything above engine/ sees it: the program, its windows
// and dialogs, the configuration, notes and search reach the engine only
// through this class (engine.h and the headers of the engine's state are for
// engine/ itself, the command-line tool and the engine's own tests).
//
// What it offers, grouped for the caller:
//   - the current version's facts: header (book tables), capabilities,
//     character set and tables, font names;
//   - the registry: versions and display slots, and the registration start-up
//     makes;
//   - verse text and references: the finished line of a verse, references,
//     ranges, the Strong's numbers met;
//   - the character translations;
//   - the subsystem objects: the module file layer, the record-store table,
//     and the search's read access to the current version's index.
// Every operation works on the version made current last (SetVOpt), as the
// engine does; a caller makes its version current just before.
//
// One instance for the program (ProgramObjects owns it; the command-line
// tool and start-up without a screen keep their own). It holds the
// verse-mark bitmaps and the timer of ElapsedTime.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/code_translation.h"
#include "engine/engine.h"
#include "engine/index_access.h"
#include "engine/range_parser.h"
#include "engine/standard_verses.h"
#include "engine/verse_alignment.h"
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

// Whether the characters of a character set are shown through map 0 (code 1
// is converted by the engine itself, Greek and Hebrew runs by the decoder).
bool ShowsThroughMap0(int charset);

class EngineInterface {
  public:
    // Without a code translation the verse line keeps its markers (start-up
    // without a screen); the program hands its formatting table over.
    explicit EngineInterface(Engine& engine);
    EngineInterface(Engine& engine, CodeTranslation& codes);
    EngineInterface(const EngineInterface&) = delete;
    EngineInterface& operator=(const EngineInterface&) = delete;
    void SetCodeTranslation(CodeTranslation& codes) { codes_ = &codes; }

    // --- The current version's facts.
    // The version header: counts, book names and the book, chapter and verse
    // tables. Read-only.
    const VersionHeader& Header() const { return engine_.header(); }
    uint8_t Capabilities() const { return engine_.Capabilities(); }
    uint8_t CharsetCode() const { return engine_.header().charset(); }
    bool VerseValid(int verse) const { return engine_.VerseValid(verse); }
    // The version's character tables (maps 0 and 1, case tables).
    const CharTables& CharacterTables() const { return engine_.ctx().tables; }
    // The version's own display font, empty when it names none.
    const std::string& VersionFontName() const { return engine_.ctx().fontName; }
    // The font of a character set as the font maps list it (empty: none),
    // and the display font start-up sets for character set 0.
    const std::string& ListedFontName(uint8_t charset) const {
        return engine_.fontNames().names[charset];
    }
    void SetListedFontName(uint8_t charset, const std::string& name) {
        engine_.fontNames().names[charset] = name;
    }

    // --- The registry: versions and display slots.
    int VersionCount() const { return engine_.registry().Count(); }
    int DisplaySlotCount() const {
        return static_cast<int>(engine_.registry().displaySlots.size());
    }
    // The directory of registered version n (ending in "/"); empty beyond the last.
    const std::string& VersionDirectory(int n) const;
    // Start-up's registration: forgets every version, display slot and
    // record-store module (closing the open versions first); registers a
    // version directory (its number, -1 when the registry is full); adds a
    // display slot for a version (its number); puts the current reference
    // back to its first verse.
    void ClearRegistrations();
    int RegisterVersion(const std::string& directory) {
        return engine_.registry().Register(directory);
    }
    int AddDisplaySlot(int version, int subText) {
        return engine_.registry().AddDisplaySlot(version, subText);
    }
    void ResetReference() { engine_.reference() = ReferenceRecord{}; }
    // Where the engine shows its numbered messages (null: nowhere).
    void SetMessageService(MessageService* messages) { engine_.SetMessageService(messages); }
    MessageService* Messages() const { return engine_.messages(); }

    // --- Subsystem objects.
    // The module file layer: version, module and data files (VBOpen, ...).
    FileLayer& ModuleFiles() { return engine_.files(); }
    // The record-store modules registered at start (lexicons, topics, notes).
    StoreModules& RecordStores() { return engine_.stores(); }
    const StoreModules& RecordStores() const { return engine_.stores(); }
    // The search's read access to the current version's index.
    IndexAccess Index() { return IndexAccess(engine_); }
    // The platform the engine was given.
    Platform& HostPlatform() { return engine_.platform(); }

    // --- Verse text and references.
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
    // The same line with the words that the last verification of this verse
    // marked (SearchEngine::VerifyVerse) shown highlighted.
    int GetMarkedVerseText(int verse, std::string& out, int prefixMode);

    // Whether the current version carries the verse mark on verse.
    bool VerseMarked(int verse);

    int SetVOpt(int displaySlot, bool variantsA, bool variantsB, bool strongs) {
        return engine_.SetVOpt(displaySlot, variantsA, variantsB, strongs);
    }
    // Verses of one display slot's version as verses of another's at the same
    // reference (book, chapter, verse). Leaves `to`'s version current with
    // its display options off; a slot that cannot be used passes verses as
    // they are.
    VerseAligner AlignerBetween(int fromSlot, int toSlot);
    // The same for one verse.
    int VerseInSlot(int fromSlot, int verse, int toSlot) {
        return AlignerBetween(fromSlot, toSlot).Align(verse);
    }
    // The formatted reference of a verse in a name form (0..3); empty when
    // the verse is not in the version. Fills the current reference.
    std::string ReferenceOfVerse(int verse, int form);
    // The current reference formatted again in a name form (FormatReference).
    std::string FormatCurrentReference(int form);
    // The current reference: the verse last turned into a reference or read
    // from one, with its book, chapter and verse.
    const ReferenceRecord& CurrentReference() const { return engine_.reference(); }
    // The absolute verse of a typed reference, 0 when there is none.
    int ReferenceToVerse(std::string_view text);
    // A book by name (-1: none) and a verse in it (0: none); see verse_reference.h.
    int LookupBook(std::string_view name);
    int VerseInBook(int book, int chapter, int verse);
    RangeResult ParseRange(std::string_view text, int mode);
    // What is wrong with a text ReferenceToVerse found no verse in, and a
    // problem of a reference in words for a message ("Genesis 50 has 26
    // verses"), in display characters; empty for no problem. Neither
    // changes the current reference.
    ReferenceProblem ExplainReference(std::string_view text);
    std::string ReferenceReason(const ReferenceProblem& problem);
    // The Strong's numbers met while decoding (clear, mark, next).
    StrongsSets& StrongsNumbers() { return engine_.decoder().strongs; }

    // --- Character translation.
    // The text passed through one of the character maps (kTranslate*); other
    // modes leave it unchanged.
    std::string TranslateCharacters(std::string_view text, int mode);
    // The same on text in place.
    void TranslateInPlace(std::string& text, int mode);
    // Plain text of the current version (a reference, a book name) as its
    // font shows it, for a dialog or a caption: through map 0 where the
    // version's characters are shown that way.
    std::string ShownText(std::string_view text);

    // --- The rest.
    // Hundredths of a second since the previous call (since construction for
    // the first).
    int64_t ElapsedTime();
    // Closes every version and lets go of the verse marks.
    void Shutdown();
    // Line `line` of message block `number`; empty without a message service.
    std::string MessageLine(int number, int line);
    // Shows numbered message `number` with detail through the message service.
    void ShowNumberedMessage(int number, const std::string& detail) {
        engine_.ShowNumberedMessage(number, detail);
    }

  private:
    const VerseMarks* MarksOfCurrentVersion();
    int VerseLine(int verse, std::string& out, int prefixMode, bool keepMarks);

    Engine& engine_;
    CodeTranslation* codes_ = nullptr;
    VerseNoteMarker* notes_ = nullptr;
    VerseMarks libraryMarks_;
    // Each version directory's own bitmap (null entry: it has none).
    std::map<std::string, std::unique_ptr<VerseMarks>> versionMarks_;
    int64_t lastHundredths_ = 0;
};

// Reads the header of the version in dir (ending in "/") without opening
// the version or touching any engine's current version; false when it
// cannot be read.
bool ProbeVersionHeader(Platform& platform, const std::string& dir, VersionHeader& out);

// Prepares a verse line of a version of character set 1 for the window
// display: every character outside the markers ("||" and the two-character
// "\" codes) is passed through the version's map 0.
void ConvertCharsetOneLine(const CharTables& tables, std::string& line);

}  // namespace velmora
