#pragma once
// The versions known to the program (at most 75) and the display slots of the
// text windows, each showing one version and sub-text.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine_context.h"
#include "engine/version_header.h"

namespace velmora {

constexpr int kMaxVersions = 75;

// The saved copy of an open version: its context followed by its header.
struct SavedVersion {
    EngineContext context;
    VersionHeader header;
};

struct RegisteredVersion {
    int useCount = 0;
    std::unique_ptr<SavedVersion> saved;
    uint8_t kind = 0;
    uint8_t subCount = 0;
    std::string directory;  // ending in "/"
};

// A text window's sub-view ("MDSubPtr").
struct DisplaySlot {
    int version = 0;
    int subText = 1;  // 1, 2 or 4
};

struct VersionRegistry {
    int lastIndex = -1;  // index of the last registered version, -1 when none
    std::array<RegisteredVersion, kMaxVersions> versions;
    std::vector<DisplaySlot> displaySlots;

    int Count() const { return lastIndex + 1; }
    // Registers a version directory; -1 when all 75 places are taken.
    int Register(const std::string& directory);
    // A new display slot for the version; returns its number.
    int AddDisplaySlot(int version, int subText);
};

}  // namespace velmora
