/*
 * Keeps each module type's names apart and, on every change, lays them out in one flat list in
 * type order, recording where each type's names start and end and how many there are. An id is a
 * position within its type, so id i of a type sits at flat index first + i. ModuleIdToName and
 * ModuleNameToId both go through these ranges.
 */
#include "config/settings_module_names.h"

#include "config/settings_values.h"

namespace velmora {

void ModuleNameTable::SetNames(int type, const std::vector<std::string>& names) {
    if (type < 0 || type >= kModuleTypeCount) return;
    auto& list = byType_[type];
    list.clear();
    for (const auto& n : names) list.push_back(n.substr(0, kModuleNameCapacity));
    Rebuild();
}

void ModuleNameTable::Clear() {
    for (auto& list : byType_) list.clear();
    for (auto& r : ranges_) r.current = 0;
    Rebuild();
}

void ModuleNameTable::Rebuild() {
    names_.clear();
    for (int type = 0; type < kModuleTypeCount; ++type) {
        ModuleTypeRange& r = ranges_[type];
        r.first = static_cast<int>(names_.size());
        for (const auto& n : byType_[type]) {
            // Once all 151 slots are filled, each later type gets a count of 0 and a last of first
            // - 1.
            if (static_cast<int>(names_.size()) >= kModuleNameSlots) break;
            names_.push_back(n);
        }
        r.count = static_cast<int>(names_.size()) - r.first;
        r.last = r.first + r.count - 1;
    }
}

std::string ModuleNameTable::NameAt(int index) const {
    if (index < 0 || index >= static_cast<int>(names_.size())) return {};
    return names_[index];
}

std::string ModuleIdToName(const ModuleNameTable& table, int type, int32_t id) {
    if (id == -1 || type < 0 || type >= kModuleTypeCount) return std::to_string(id);
    const ModuleTypeRange& r = table.Range(type);
    if (r.count <= 0) return std::to_string(id);
    int index = r.first + id;
    if (id < 0 || index > r.last) index = r.first;
    return table.NameAt(index).substr(0, kModuleIdTextCapacity);
}

int32_t ModuleNameToId(const ModuleNameTable& table, int type, const std::string& line) {
    if (type == -1) return -1;
    std::string text = ValueOf(line);
    if (type >= 0 && type < kModuleTypeCount) {
        const ModuleTypeRange& r = table.Range(type);
        for (int i = 0; i < r.count; ++i) {
            // Names are tried before numbers, so a module named "3" gives its own position, not 3.
            if (table.NameAt(r.first + i) == text) return i;
        }
    }
    int32_t n = 0;
    return ParseStrictInt(text, n) ? n : -1;
}

}  // namespace velmora
