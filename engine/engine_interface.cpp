/*
 * Holds the parts of EngineInterface that are not inline: registry lookup and reset, verse marks
 * loaded per version directory, verse alignment between display slots, forwards to the reference
 * functions, byte translation through 256-entry maps, and a hundredths timer. Each call reads the
 * engine's version that was made current last. AlignerBetween changes which version is current.
 * ReferenceReason saves the current reference and puts it back. versionMarks_ also caches failed
 * loads, as null entries, so a directory's file is tried once until Shutdown clears the cache.
 */
#include "engine/engine_interface.h"

#include "engine/charset_maps.h"
#include "engine/verse_reference.h"
#include "platform/path_util.h"

namespace velmora {

EngineInterface::EngineInterface(Engine& engine) : engine_(engine) {
    // Adding 5 before dividing by 10 rounds to the nearest tenth of the tick count: 1234 gives 123
    // and 1235 gives 124. The first ElapsedTime counts from this value.
    lastHundredths_ = static_cast<int64_t>((engine_.platform().clock.Ticks() + 5) / 10);
}

EngineInterface::EngineInterface(Engine& engine, CodeTranslation& codes) : EngineInterface(engine) {
    codes_ = &codes;
}

// kNone is static, so the reference returned for a negative n or an n beyond lastIndex stays valid
// after the call.
const std::string& EngineInterface::VersionDirectory(int n) const {
    static const std::string kNone;
    const VersionRegistry& r = engine_.registry();
    return n >= 0 && n <= r.lastIndex ? r.versions[static_cast<size_t>(n)].directory : kNone;
}

// Versions are closed while the registry still lists them. Setting lastIndex to -1 makes
// VersionDirectory return empty for every n. The cached verse marks are left untouched.
void EngineInterface::ClearRegistrations() {
    engine_.CloseAllVersions();
    engine_.registry().lastIndex = -1;
    engine_.registry().displaySlots.clear();
    engine_.stores().Clear();
}

bool EngineInterface::LoadLibraryVerseMarks(const std::string& dataDir) {
    return libraryMarks_.Load(engine_.platform().fs,
                              JoinPath(dataDir, verse_mark_layout::kFileName));
}

// The directory is the cache key. A failed or skipped load is stored as a null entry, so a version
// without its own file falls back to the library marks without touching the disk again. The result
// is null when neither is available.
const VerseMarks* EngineInterface::MarksOfCurrentVersion() {
    const std::string& dir = engine_.ctx().directory;
    auto it = versionMarks_.find(dir);
    if (it == versionMarks_.end()) {
        auto own = std::make_unique<VerseMarks>();
        // Plain concatenation is enough because registered directories end in "/".
        if (dir.empty() || !own->Load(engine_.platform().fs, dir + verse_mark_layout::kFileName)) {
            own.reset();
        }
        it = versionMarks_.emplace(dir, std::move(own)).first;
    }
    if (it->second) return it->second.get();
    return libraryMarks_.loaded() ? &libraryMarks_ : nullptr;
}

// When the slots are equal or either slot is out of range, the result is a default aligner, which
// passes verses through unchanged.
VerseAligner EngineInterface::AlignerBetween(int fromSlot, int toSlot) {
    if (fromSlot == toSlot) return {};
    if (fromSlot < 0 || toSlot < 0 || fromSlot >= DisplaySlotCount() ||
        toSlot >= DisplaySlotCount()) {
        return {};
    }
    if (engine_.SetVOpt(fromSlot, false, false, false) != kUseOk) return {};
    // The header is copied because the next SetVOpt replaces the header the engine holds.
    const VersionHeader from = engine_.header();
    if (engine_.SetVOpt(toSlot, false, false, false) != kUseOk) return {};
    return VerseAligner(from, engine_.header());
}

std::string EngineInterface::ReferenceOfVerse(int verse, int form) {
    return VerseToReference(engine_, verse, form);
}

std::string EngineInterface::FormatCurrentReference(int form) {
    return FormatReference(engine_, form);
}

int EngineInterface::ReferenceToVerse(std::string_view text) {
    return velmora::ReferenceToVerse(engine_, text);
}

int EngineInterface::LookupBook(std::string_view name) {
    return velmora::LookupBook(engine_, name);
}

int EngineInterface::VerseInBook(int book, int chapter, int verse) {
    return velmora::VerseInBook(engine_, book, chapter, verse);
}

RangeResult EngineInterface::ParseRange(std::string_view text, int mode) {
    return velmora::ParseRange(engine_, text, mode);
}

ReferenceProblem EngineInterface::ExplainReference(std::string_view text) {
    return velmora::ExplainReference(engine_, text);
}

// The names are the book's full name when the book index is valid, plus, for a reversed range, the
// references of both ends. VerseToReference overwrites the current reference, so that reference is
// saved before the loop and restored after it.
std::string EngineInterface::ReferenceReason(const ReferenceProblem& problem) {
    std::vector<std::string> names;
    const VersionHeader& h = Header();
    if (problem.book >= 0 && problem.book < h.BookCount()) {
        names.push_back(ShownText(FullBookName(h, problem.book)));
    }
    if (problem.fault == ReferenceFault::Reversed) {
        const ReferenceRecord kept = engine_.reference();
        for (int verse : {problem.from, problem.to}) {
            names.push_back(ShownText(VerseToReference(engine_, verse, kNameFull)));
        }
        engine_.reference() = kept;
    }
    return ReferenceProblemText(problem, names, engine_.messages());
}

// Returns false only for character sets 1, 4 and 5.
bool ShowsThroughMap0(int charset) {
    return charset != 1 && charset != 4 && charset != 5;
}

std::string EngineInterface::ShownText(std::string_view text) {
    return ShowsThroughMap0(Header().charset()) ? TranslateCharacters(text, kTranslateMap0)
                                                : std::string(text);
}

std::string EngineInterface::TranslateCharacters(std::string_view text, int mode) {
    std::string out(text);
    TranslateInPlace(out, mode);
    return out;
}

// The maps for modes 0 and 1 belong to the current version, so the same text can translate
// differently after SetVOpt. Each char is cast to uint8_t before indexing, so bytes 128 to 255 use
// the upper half of the map rather than a negative index.
void EngineInterface::TranslateInPlace(std::string& text, int mode) {
    const std::array<uint8_t, 256>* map = nullptr;
    switch (mode) {
        case kTranslateMap0:
            map = &engine_.ctx().tables.map0;
            break;
        case kTranslateMap1:
            map = &engine_.ctx().tables.map1;
            break;
        case kTranslateDosToWindows:
            map = &DosToWindowsMap();
            break;
        case kTranslateWindowsToDos:
            map = &WindowsToDosMap();
            break;
        default:
            return;
    }
    for (char& c : text) c = static_cast<char>((*map)[static_cast<uint8_t>(c)]);
}

// Returns the difference from the previous reading and stores the new one. Example: a stored 100
// and a current 350 give 250.
int64_t EngineInterface::ElapsedTime() {
    const auto now = static_cast<int64_t>((engine_.platform().clock.Ticks() + 5) / 10);
    const int64_t elapsed = now - lastHundredths_;
    lastHundredths_ = now;
    return elapsed;
}

// Clearing versionMarks_ means the next MarksOfCurrentVersion loads each directory's file again.
void EngineInterface::Shutdown() {
    engine_.CloseAllVersions();
    versionMarks_.clear();
    libraryMarks_.Clear();
}

std::string EngineInterface::MessageLine(int number, int line) {
    MessageService* messages = engine_.messages();
    return messages ? messages->GetMessageLine(number, line) : std::string();
}

// A separate Engine on the same platform reads the header, so the caller's engine keeps its
// current version. out is written only on success.
bool ProbeVersionHeader(Platform& platform, const std::string& dir, VersionHeader& out) {
    Engine probe(platform);
    if (!probe.ReadVersionHeader(dir)) return false;
    out = probe.header();
    return true;
}

}  // namespace velmora
