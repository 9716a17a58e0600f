#include "engine/engine_interface.h"

#include "engine/charset_maps.h"
#include "engine/verse_reference.h"
#include "platform/path_util.h"

namespace velmora {

EngineInterface::EngineInterface(Engine& engine, CodeTranslation& codes)
    : engine_(engine), codes_(codes) {
    lastHundredths_ = static_cast<int64_t>((engine_.platform().clock.Ticks() + 5) / 10);
}

bool EngineInterface::LoadLibraryVerseMarks(const std::string& dataDir) {
    return libraryMarks_.Load(engine_.platform().fs,
                              JoinPath(dataDir, verse_mark_layout::kFileName));
}

const VerseMarks* EngineInterface::MarksOfCurrentVersion() {
    const std::string& dir = engine_.ctx().directory;
    auto it = versionMarks_.find(dir);
    if (it == versionMarks_.end()) {
        auto own = std::make_unique<VerseMarks>();
        if (dir.empty() || !own->Load(engine_.platform().fs, dir + verse_mark_layout::kFileName)) {
            own.reset();
        }
        it = versionMarks_.emplace(dir, std::move(own)).first;
    }
    if (it->second) return it->second.get();
    return libraryMarks_.loaded() ? &libraryMarks_ : nullptr;
}

std::string EngineInterface::ReferenceOfVerse(int verse, int form) {
    return VerseToReference(engine_, verse, form);
}

int EngineInterface::ReferenceToVerse(std::string_view text) {
    return velmora::ReferenceToVerse(engine_, text);
}

RangeResult EngineInterface::ParseRange(std::string_view text, int mode) {
    return velmora::ParseRange(engine_, text, mode);
}

std::string EngineInterface::TranslateCharacters(std::string_view text, int mode) {
    std::string out(text);
    TranslateInPlace(out, mode);
    return out;
}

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

int64_t EngineInterface::ElapsedTime() {
    const auto now = static_cast<int64_t>((engine_.platform().clock.Ticks() + 5) / 10);
    const int64_t elapsed = now - lastHundredths_;
    lastHundredths_ = now;
    return elapsed;
}

void EngineInterface::Shutdown() {
    engine_.CloseAllVersions();
    versionMarks_.clear();
    libraryMarks_.Clear();
}

std::string EngineInterface::MessageLine(int number, int line) {
    MessageService* messages = engine_.messages();
    return messages ? messages->GetMessageLine(number, line) : std::string();
}

}  // namespace velmora
