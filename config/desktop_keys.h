#pragma once
// The keys of a desktop file's window sections as one table, in the order a
// section is written: each key with the field of the window description it
// fills, its kind, its limits and when it is written. A topic-stack entry has
// a table of its own; the section writes its twelve entries as one group,
// and the reader fills entry 13 - n from the n-th line of each topic key.
// The section reader and writer (desktop_section.cpp) are driven by them.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "config/desktop_window.h"
#include "config/settings_lines.h"
#include "config/settings_module_names.h"

namespace velmora {

enum class SectionKind : uint8_t {
    Number,      // a strict decimal number in the range of the field's type
    Text,        // the value cut to `capacity`
    Flag,        // the whole line sets the flag to `value`; written when it holds it
    Module,      // a module name or id of the type in `moduleType`: -1 (leave it) to 99
    Hooked,      // read and written by the key's hooks
    Blank,       // an empty line of the layout; nothing to read
    TopicStack,  // the marker line, then the twelve entries of TopicKeys() from 12 down
};

// What a window-section line works on while a desktop is read.
struct SectionRead {
    WindowDescription& window;
    const ModuleNameTable& modules;
    int32_t release;          // the file's VLRVersion
    std::string& searchText;  // the program's current search text
    size_t& verseListLines;   // VL= lines since the section began
};

using SectionReadHook = LineTake (*)(SectionRead&, const std::string& line, std::string* reason);
using SectionWriteHook = void (*)(LineSink&, const WindowDescription&, const ModuleNameTable&);
using SectionAfterRead = void (*)(SectionRead&);
using SectionCondition = bool (*)(const WindowDescription&);

// A number field of 32, signed 16 or unsigned 16 bits.
template <typename Target>
struct NumberField {
    int32_t Target::*i32 = nullptr;
    int16_t Target::*i16 = nullptr;
    uint16_t Target::*u16 = nullptr;

    constexpr NumberField() = default;
    constexpr NumberField(int32_t Target::*m) : i32(m) {}
    constexpr NumberField(int16_t Target::*m) : i16(m) {}
    constexpr NumberField(uint16_t Target::*m) : u16(m) {}

    LineTake Take(Target& t, std::string_view value, std::string* reason) const {
        if (i32) return TakeNumber(value, t.*i32, reason);
        if (i16) return TakeNumber(value, t.*i16, reason);
        return TakeNumber(value, t.*u16, reason);
    }
    int32_t Get(const Target& t) const { return i32 ? t.*i32 : i16 ? t.*i16 : t.*u16; }
};

template <typename Target>
struct SectionKey {
    const char* key;  // "Key=" for valued keys; the whole line for flags and markers
    SectionKind kind;
    NumberField<Target> number{};           // Number; Module: the module id
    int32_t Target::*moduleType = nullptr;  // Module
    std::string Target::*text = nullptr;    // Text
    size_t capacity = 0;                    // Text
    bool Target::*flag = nullptr;           // Flag
    bool value = false;                     // Flag
    SectionCondition when = nullptr;        // written only when it holds
    SectionReadHook read = nullptr;         // Hooked
    SectionWriteHook write = nullptr;       // Hooked
    SectionAfterRead then = nullptr;        // after the line set its field

    constexpr SectionKey When(SectionCondition c) const {
        SectionKey k = *this;
        k.when = c;
        return k;
    }
    constexpr SectionKey Then(SectionAfterRead hook) const {
        SectionKey k = *this;
        k.then = hook;
        return k;
    }
    bool Reads(std::string_view line) const {
        return kind != SectionKind::Blank && kind != SectionKind::TopicStack &&
               KeyTakesLine(key, line);
    }
};

// The section's keys in written order (between "[MdiChild Form]" and
// "[MdiChild End]").
std::span<const SectionKey<WindowDescription>> SectionKeys();
// The keys of one topic-stack entry, in written order.
constexpr size_t kTopicKeyCount = 5;
std::span<const SectionKey<TopicStackEntry>, kTopicKeyCount> TopicKeys();

}  // namespace velmora
