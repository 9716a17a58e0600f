#pragma once
// The table of installed modules by short name, filled by module discovery at
// start-up, and the two conversions between a module id (a position within
// its type) and the name under which settings files store it.
//
// Module types: 0 Greek lexicon, 1 Hebrew lexicon, 2 topics, 3 image
// collections, 4 note sets, 5 Bible versions.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace velmora {

constexpr int kModuleTypeCount = 6;
constexpr int kModuleNameSlots = 151;
constexpr size_t kModuleNameCapacity = 8;
constexpr size_t kModuleIdTextCapacity = 16;

enum ModuleType : int {
    kGreekLexicon = 0,
    kHebrewLexicon = 1,
    kTopics = 2,
    kImageCollection = 3,
    kNoteSet = 4,
    kBibleVersion = 5,
};

struct ModuleTypeRange {
    int first = 0;  // index of the type's first name in the table
    int last = -1;  // index of its last name (first - 1 when it has none)
    int count = 0;
    int current = 0;  // the current module of the type (an id)
};

class ModuleNameTable {
  public:
    // Replaces the names of one type (each cut to 8 characters). The table keeps
    // the types in order 0 to 5, each type's names together; names beyond the
    // 151 slots are dropped. The type's current module is kept.
    void SetNames(int type, const std::vector<std::string>& names);
    void Clear();

    const ModuleTypeRange& Range(int type) const { return ranges_[Clamp(type)]; }
    ModuleTypeRange& Range(int type) { return ranges_[Clamp(type)]; }
    int Count(int type) const {
        return type >= 0 && type < kModuleTypeCount ? ranges_[type].count : 0;
    }
    // Name at a table index ("" outside the table).
    std::string NameAt(int index) const;
    int Size() const { return static_cast<int>(names_.size()); }

  private:
    static int Clamp(int type) {
        return type < 0 ? 0 : type >= kModuleTypeCount ? kModuleTypeCount - 1 : type;
    }
    void Rebuild();

    std::array<std::vector<std::string>, kModuleTypeCount> byType_;
    std::vector<std::string> names_;
    std::array<ModuleTypeRange, kModuleTypeCount> ranges_{};
};

// The name settings files store for a module id (up to 16 characters). The
// decimal text of the id when id is -1 or the type is not 0 to 5; the type's
// name at that position otherwise, its first name for an id outside the type.
// A type without any installed name gives the decimal id, so that the value
// reads back unchanged.
std::string ModuleIdToName(const ModuleNameTable& table, int type, int32_t id);

// The module id named by the text after the first "=" of a settings line.
// Type -1 gives -1. For types 0 to 5 the type's names are compared exactly, in
// order; the first match gives its position. Otherwise (no match, or another
// type) the text is read as a decimal number, -1 when it is none.
int32_t ModuleNameToId(const ModuleNameTable& table, int type, const std::string& line);

// The module ids a settings line may give: -1 (none, or leave as it is) to 99.
inline bool ModuleIdInRange(int32_t id) {
    return id >= -1 && id <= 99;
}

}  // namespace velmora
