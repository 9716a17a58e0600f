/*
 * Builds two fixed 256-entry code-page maps at compile time and applies them byte by byte to whole
 * strings, with no length limit.
 */
#include "engine/charset_maps.h"

namespace velmora {
namespace {

constexpr std::array<uint8_t, 256> BuildDosToWindows() {
    std::array<uint8_t, 256> m{};
    // Bytes not set below map to themselves.
    for (int i = 0; i < 256; ++i) m[i] = static_cast<uint8_t>(i);
    m[20] = 182;
    constexpr uint8_t high[48] = {
        199, 252, 233, 226, 228, 224, 229, 231, 234, 235, 232, 239, 238, 236, 196, 197,
        201, 230, 198, 244, 246, 242, 251, 249, 255, 214, 220, 248, 163, 165, 158, 159,
        225, 237, 243, 250, 241, 209, 170, 186, 191, 169, 170, 171, 172, 173, 171, 187};
    // The table covers positions 128..175; the single assignments after it take precedence, as the
    // one for 173 does.
    for (int i = 0; i < 48; ++i) m[128 + i] = high[i];
    m[224] = 224;
    m[225] = 223;
    m[255] = 160;
    // DOS 173 is the inverted exclamation mark; without this Spanish text
    // could not show it at all.
    m[173] = 161;
    return m;
}

constexpr std::array<uint8_t, 256> BuildWindowsToDos() {
    std::array<uint8_t, 256> m{};
    for (int i = 0; i < 256; ++i) m[i] = static_cast<uint8_t>(i);
    constexpr uint8_t high[96] = {
        255, 161, 162, 156, 164, 157, 166, 167, 168, 169, 166, 174, 172, 173, 174, 175,
        176, 177, 178, 179, 180, 181, 20,  183, 184, 185, 167, 175, 188, 189, 190, 168,
        192, 193, 194, 195, 142, 143, 146, 128, 200, 144, 202, 203, 204, 205, 206, 207,
        208, 165, 210, 211, 212, 213, 153, 215, 216, 217, 218, 219, 154, 221, 222, 225,
        133, 160, 131, 227, 132, 134, 145, 135, 138, 130, 136, 137, 141, 161, 140, 139,
        240, 164, 149, 162, 147, 245, 148, 247, 155, 151, 163, 150, 129, 253, 254, 152};
    // The table covers positions 160..255; positions 0..159 keep the identity values from the loop
    // above.
    for (int i = 0; i < 96; ++i) m[160 + i] = high[i];
    m[161] = 173;  // the inverted exclamation mark, not DOS 161 (a small i with acute)
    return m;
}

// Evaluated at compile time, so the accessors return references to constant data with no setup at
// run time.
constexpr std::array<uint8_t, 256> kDosToWindows = BuildDosToWindows();
constexpr std::array<uint8_t, 256> kWindowsToDos = BuildWindowsToDos();

// Copies the text and replaces every byte through the map, embedded NUL bytes included.
std::string Apply(const std::array<uint8_t, 256>& map, std::string_view text) {
    std::string out(text);
    for (auto& c : out) c = static_cast<char>(map[static_cast<uint8_t>(c)]);
    return out;
}

}  // namespace

const std::array<uint8_t, 256>& DosToWindowsMap() { return kDosToWindows; }
const std::array<uint8_t, 256>& WindowsToDosMap() { return kWindowsToDos; }
std::string DosToWindows(std::string_view text) { return Apply(kDosToWindows, text); }
std::string WindowsToDos(std::string_view text) { return Apply(kWindowsToDos, text); }

}  // namespace velmora
