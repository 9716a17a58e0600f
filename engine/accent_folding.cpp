/*
 * Folds the accented letters of character set 0 to plain ones by looking up codes from 128 in a
 * table, leaving other character sets and codes beyond the table unchanged. The same table answers
 * the reverse question of whether a plain letter has accented forms, and the text helpers apply
 * the single-code fold to each byte.
 */
#include "engine/accent_folding.h"

namespace velmora {
namespace {

// Code page 437 from 128 up: the plain letter of each, 0 for none.
constexpr char kCodePage437[] = {
    'C', 'u', 'e', 'a', 'a', 'a', 'a', 'c', 'e', 'e', 'e', 'i', 'i', 'i', 'A', 'A',  // 128
    'E', 0,   0,   'o', 'o', 'o', 'u', 'u', 'y', 'O', 'U', 0,   0,   0,   0,   0,    // 144
    'a', 'i', 'o', 'u', 'n', 'N',                                                    // 160
};

}  // namespace

bool FoldsAccents(uint8_t charset) {
    return charset == 0;
}

uint8_t FoldAccent(uint8_t charset, uint8_t c) {
    // Codes below 128, codes past the table's end and table entries of 0 all keep their own value.
    if (!FoldsAccents(charset) || c < 128 || c - 128 >= static_cast<int>(sizeof kCodePage437))
        return c;
    const char plain = kCodePage437[c - 128];
    return plain != 0 ? static_cast<uint8_t>(plain) : c;
}

bool HasAccentedForms(uint8_t charset, uint8_t c) {
    // Code 0 is excluded because the table's 0 entries would match it.
    if (!FoldsAccents(charset) || c == 0 || c >= 128) return false;
    for (char plain : kCodePage437) {
        if (static_cast<uint8_t>(plain) == c) return true;
    }
    return false;
}

bool HasAccents(uint8_t charset, std::string_view text) {
    for (char c : text) {
        // True at the first code that folding changes.
        if (FoldAccent(charset, static_cast<uint8_t>(c)) != static_cast<uint8_t>(c)) return true;
    }
    return false;
}

std::string FoldAccents(uint8_t charset, std::string_view text) {
    std::string out(text);
    // The result has the same length as the input, one byte for each byte.
    for (char& c : out) c = static_cast<char>(FoldAccent(charset, static_cast<uint8_t>(c)));
    return out;
}

}  // namespace velmora
