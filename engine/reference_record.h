#pragma once
// The current reference: the verse last turned into a reference or read from
// one, with its book, chapter and verse and the formatted text. One for the
// program, owned by the Engine; valid until the next reference call.

#include <cstdint>
#include <string>

namespace velmora {

constexpr size_t kMaxReferenceText = 64;

struct ReferenceRecord {
    int32_t absolute = -1;  // absolute verse; -1 when the last reference was invalid
    int32_t book = 0;       // from 0
    int32_t chapter = 1;    // within the book, from 1
    int32_t verse = 1;      // within the chapter, from 1
    uint8_t flag = 0;
    std::string text;       // formatted reference, up to 64 characters
};

}  // namespace velmora
