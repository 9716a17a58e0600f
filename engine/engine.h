#pragma once
// The module engine: owns the file layer, the version registry and the one
// current engine context with its version header. Every engine call works on
// the version made current last (UseVersion / SetVOpt), so callers make their
// version current immediately before each group of calls.
//
// Who may use it: engine/ itself, the command-line tool (tools/), the
// engine's own tests and the test fixtures, and the benchmarks. Everything
// above the engine (the program, windows, dialogs, config, notes, search)
// works through EngineInterface (engine_interface.h) and what it hands out;
// an owner (ProgramObjects, HeadlessProgram, a test fixture) constructs the
// Engine and hands that interface on, never the Engine itself. The check
// tests/architecture/engine_boundary.py enforces this.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/decoder_state.h"
#include "engine/engine_context.h"
#include "engine/file_layer.h"
#include "engine/font_map.h"
#include "engine/index_record.h"
#include "engine/message_service.h"
#include "engine/reference_record.h"
#include "engine/scrambler.h"
#include "engine/store_modules.h"
#include "engine/version_header.h"
#include "engine/version_registry.h"
#include "platform/platform.h"

namespace velmora {

// Results of OpenVersion.
constexpr int kOpenOk = 0;
constexpr int kOpenMissingFile = 301;
constexpr int kOpenRefused = 302;
constexpr int kOpenBadRevision = 303;
// A file of the version is empty or shorter than its header or index says
// (a partial copy); OpenProblem() names it.
constexpr int kOpenDamagedFile = 304;

// Results of UseVersion.
constexpr int kUseOk = 0;
constexpr int kUseFailed = 1;
constexpr int kUseNoMemory = 2;
constexpr int kUseRefused = 3;

class Engine {
public:
    explicit Engine(Platform& platform);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    Platform& platform() { return platform_; }
    FileLayer& files() { return files_; }
    EngineContext& ctx() { return *current_; }
    VersionHeader& header() { return *currentHeader_; }
    VersionRegistry& registry() { return registry_; }
    FontNameTable& fontNames() { return fontNames_; }
    Scrambler& scrambler() { return scrambler_; }
    // The keyed record stores registered at engine start (lexicons, topics, notes).
    StoreModules& stores() { return stores_; }
    // The current reference (verse references and their parsing).
    ReferenceRecord& reference() { return reference_; }
    // The decoded verse, dictionary entry and Strong's sets (verse_decoder.h).
    DecoderState& decoder() { return *decoder_; }

    // Opens the version in dir (ending in "/") into the current context.
    int OpenVersion(const std::string& dir);
    // What was wrong with the files when OpenVersion last gave
    // kOpenDamagedFile (empty otherwise).
    const std::string& OpenProblem() const { return openProblem_; }
    void SwitchVersion(int n);
    int UseVersion(int n);
    void CloseVersion(int n);
    void CloseAllVersions();
    int SetVOpt(int displaySlot, bool variantsA, bool variantsB, bool strongs);
    // Reads dir's version.dat into the current header without opening the
    // version (descrambled and adjusted as an open would). False when unreadable.
    bool ReadVersionHeader(const std::string& dir);
    uint8_t Capabilities() const { return currentHeader_->Capabilities(); }
    bool VerseValid(int verse) const {
        return verse >= 1 && verse <= currentHeader_->verseCount();
    }

    // Positioned read of a module slot of the current version.
    void DREAD(int slot, int64_t count, void* buffer, int64_t offset) {
        current_->slots.DREAD(platform_, slot, count, buffer, offset);
    }
    // Item n of the index file in a memory slot, checking the record size as
    // the engine requires (invalid sizes end in FatalMessage). False when the
    // record lies past the end of the file.
    bool ReadNdx(int slot, uint32_t n, bool lowFiveBits, IndexEntry& out);

    // The program-wide largest verse count of the versions opened so far.
    uint16_t maxVerseCount() const { return maxVerseCount_; }

    void SetMessageService(MessageService* messages) { messages_ = messages; }
    MessageService* messages() { return messages_; }
    void ShowNumberedMessage(int number, const std::string& detail);

private:
    int OpenByNumber(int n);
    void UseScratch(int versionNumber);
    void AdjustHeader(const std::string& dir);

    Platform& platform_;
    FileLayer files_;
    FontNameTable fontNames_;
    Scrambler scrambler_;
    VersionRegistry registry_;
    StoreModules stores_;
    ReferenceRecord reference_;
    std::unique_ptr<DecoderState> decoder_ = std::make_unique_for_overwrite<DecoderState>();
    // The context and header used while no registered version is current.
    SavedVersion scratch_;
    EngineContext* current_;
    VersionHeader* currentHeader_;
    uint16_t maxVerseCount_ = 0;
    MessageService* messages_ = nullptr;
    std::string openProblem_;
};

}  // namespace velmora
