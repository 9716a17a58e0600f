#pragma once
// What the search subsystem reads of the current version: its dictionary
// (word entries, the token text read last, the Strong's list locations), the
// occurrence lists in xref.dat, the character tables, the decoded verse with
// its highlight marks, and the few decoding switches a verification
// changes for a moment. EngineInterface::Index() hands one out.
//
// A view, not an owner: it stands for the engine it was made from and is
// copied freely. Every accessor is inline and reaches the same state the
// decoder works on, so the search's hot loops cost what they did when they
// held the engine itself. Like every engine call, each works on the version
// made current last.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/dictionary_reader.h"
#include "engine/engine.h"
#include "engine/plain_verses.h"
#include "engine/range_parser.h"
#include "engine/verse_decoder.h"
#include "engine/verse_tokens.h"
#include "engine/xref_layout.h"

namespace velmora {

class IndexAccess {
  public:
    explicit IndexAccess(Engine& engine) : engine_(&engine) {}

    // The current version.
    const VersionHeader& Header() const { return engine_->header(); }
    const CharTables& Tables() const { return engine_->ctx().tables; }
    // The registry number of the current version (below kMaxVersions).
    uint8_t VersionNumber() const { return engine_->ctx().versionNumber; }
    // The sub-texts the current display slot shows (bits 1, 2, 4).
    uint8_t SubText() const { return engine_->ctx().subText; }
    uint16_t SegmentSeparator() const { return engine_->ctx().segmentSeparator; }
    // Whether decoded text keeps the Strong's numbers (1) and the switch
    // itself, which a verification turns on for one decoding.
    uint8_t StrongsOption() const { return engine_->ctx().strongsOption; }
    void SetStrongsOption(uint8_t option) { engine_->ctx().strongsOption = option; }

    // The dictionary: its word count (0 without a word index), word w (from
    // 0) read into the current token, and the entry read last.
    bool HasWordIndex() const { return engine_->ctx().slots.IsOpen(kSlotXrefIndex); }
    uint16_t DictionaryWords() const { return engine_->ctx().extraWordTokens; }
    const std::string& Word(int w, bool keep) {
        ReadWord(*engine_, w, keep);
        return engine_->ctx().currentToken;
    }
    const WordEntry& WordRead() const { return engine_->decoder().word; }
    // Where the occurrence list of Strong's number n lies (ReadStrongsListLocation).
    bool StrongsListLocation(int n, IndexEntry& out) {
        return ReadStrongsListLocation(*engine_, n, out);
    }
    // Verses the word index decides alone.
    const PlainVerses& Plain() { return CurrentPlainVerses(*engine_); }

    // xref.dat, where the occurrence lists lie: whether it is open, its size,
    // a pointer into it when it is mapped (null otherwise), a positioned read.
    bool XrefOpen() const { return engine_->ctx().slots.IsOpen(kSlotXref); }
    int64_t XrefSize() const { return engine_->ctx().slots.Size(kSlotXref); }
    const uint8_t* XrefView(uint32_t offset, int64_t count) const {
        return engine_->ctx().slots.View(kSlotXref, offset, count);
    }
    void ReadXref(int64_t count, void* buffer, int64_t offset) {
        engine_->DREAD(kSlotXref, count, buffer, offset);
    }

    // The decoded verse: decoding verse n (GETEXT) into it, its tokens and
    // highlight marks; and the kept tokens of verse n without decoding it.
    void Decode(int verse) { GETEXT(*engine_, static_cast<int16_t>(verse)); }
    const VerseBuffer& Verse() const { return engine_->decoder().verse; }
    VerseBuffer& Verse() { return engine_->decoder().verse; }
    VerseTokens Tokens(int verse) { return VerseTokens(*engine_, static_cast<int16_t>(verse)); }

    // A range typed by the user (range_parser.h).
    RangeResult ParseRange(std::string_view text, int mode) {
        return velmora::ParseRange(*engine_, text, mode);
    }
    // The numbered messages, null when the program has none.
    MessageService* Messages() const { return engine_->messages(); }
    // The platform the engine runs on (fatal messages, the blank-separated tokens).
    Platform& HostPlatform() const { return engine_->platform(); }

  private:
    Engine* engine_;
};

}  // namespace velmora
