/*
 * Builds a version's CharTables, either from the lines of its Fonts.Map or, when that file cannot
 * be opened, from the built-in defaults of its character set. LoadFontMap resets the tables and
 * reads the file line by line. It skips blank lines and lines starting with "*", handles the
 * DefaultFont and SetEuropeanDefaults keywords, and passes four-integer entries to applyMapping.
 * applyMapping records every internal code in a bitset and ends with a fatal message when a code
 * comes a second time. The small helpers below fill the case maps, classes and code maps from
 * constant pair tables for ApplyCharsetDefaults.
 */
#include "engine/font_map.h"

#include <bitset>
#include <cctype>
#include <vector>

#include "engine/charset_maps.h"
#include "engine/fatal.h"
#include "engine/file_layer.h"
#include "platform/string_util.h"

namespace velmora {
namespace {

// Two byte codes: LetterPair reads them as capital and small, CharMapping as internal code and
// font character.
struct Pair {
    uint8_t a, b;
};

constexpr Pair kCodePage437Pairs[] = {{128, 135}, {154, 129}, {144, 130}, {142, 132},
                                      {143, 134}, {146, 145}, {153, 148}, {165, 164}};

// Capital first, small second, applied through LetterPair; the equal pair {96, 96} ends as class
// small, because LetterPair sets the small class last.
constexpr Pair kCyrillicPairs[] = {
    {65, 97},   {66, 98},   {86, 118}, {71, 103}, {68, 100}, {69, 101}, {55, 56},
    {90, 122},  {73, 105},  {74, 106}, {75, 107}, {76, 108}, {77, 109}, {78, 110},
    {79, 111},  {80, 112},  {82, 114}, {83, 115}, {84, 116}, {85, 117}, {70, 102},
    {88, 120},  {67, 99},   {72, 104}, {87, 119}, {53, 54},  {92, 48},  {89, 121},
    {172, 57},  {51, 52},   {49, 50},  {81, 113}, {96, 96}};

// Internal code first, font character second; the swapped pairs such as {81, 89} and {89, 81}
// leave map1 the exact inverse of map0 for those codes.
constexpr Pair kGreekOwn[] = {{81, 89},  {89, 81},  {113, 121}, {121, 113},
                              {118, 106}, {96, 39}};
constexpr Pair kHebrewOwn[] = {{85, 35},  {117, 99}, {75, 36},  {77, 126}, {78, 33},
                               {111, 115}, {80, 64}, {115, 118}, {118, 102}, {101, 91}};
// Shared by Greek and Hebrew: code 20 and the punctuation.
constexpr Pair kSharedPunctuation[] = {
    {20, 182},  {40, 191},  {41, 192},  {47, 198},  {58, 199},  {60, 201},
    {62, 203},  {91, 206},  {93, 208},  {38, 189},  {124, 213}, {126, 215},
    {64, 205},  {123, 212}, {125, 214}, {45, 196},  {34, 185}};

// Only lower[a] and upper[b] change, so upper of the capital and lower of the small keep their
// earlier values (identity after Reset).
void LetterPair(CharTables& t, Pair p) {
    t.lower[p.a] = p.b;
    t.upper[p.b] = p.a;
    t.cls[p.a] = kClassCapital;
    t.cls[p.b] = kClassSmall;
}

// The typed key and the internal code a both show font character b, and b reads back as a; when
// two pairs share b, the later one wins in map1.
void CharMapping(CharTables& t, Pair p) {
    t.map0[p.a] = p.b;
    t.keyMap[p.a] = p.b;
    t.map1[p.b] = p.a;
}

// Class small, so it counts as a letter, but case conversion leaves it unchanged.
void SmallWithoutCapital(CharTables& t, uint8_t c) {
    t.lower[c] = c;
    t.upper[c] = c;
    t.cls[c] = kClassSmall;
}

// Blanks, tabs and commas separate words and runs of them collapse, so no word is empty: "65,
// 97,,1" gives three words.
std::vector<std::string> SplitWords(const std::string& line) {
    std::vector<std::string> words;
    std::string cur;
    for (char c : line) {
        if (c == ' ' || c == '\t' || c == ',') {
            if (!cur.empty()) words.push_back(cur), cur.clear();
        } else {
            cur.push_back(c);
        }
    }
    if (!cur.empty()) words.push_back(cur);
    return words;
}

}  // namespace

// Marks no letters at all: letters come only from AsciiDefaults, the defaults or the file.
void CharTables::Reset() {
    for (int i = 0; i < 256; ++i) {
        auto c = static_cast<uint8_t>(i);
        lower[i] = upper[i] = keyMap[i] = map0[i] = map1[i] = c;
        cls[i] = kClassOther;
    }
    for (int d = '0'; d <= '9'; ++d) cls[d] = kClassDigit;
}

// Leaves keyMap, map0 and map1 as they are.
void CharTables::AsciiDefaults() {
    for (int i = 0; i < 256; ++i) {
        lower[i] = upper[i] = static_cast<uint8_t>(i);
        cls[i] = kClassOther;
    }
    for (int c = 'A'; c <= 'Z'; ++c) {
        lower[c] = static_cast<uint8_t>(c - 'A' + 'a');
        cls[c] = kClassCapital;
    }
    for (int c = 'a'; c <= 'z'; ++c) {
        upper[c] = static_cast<uint8_t>(c - 'a' + 'A');
        cls[c] = kClassSmall;
    }
    cls['#'] = kClassSmall;
    for (int d = '0'; d <= '9'; ++d) cls[d] = kClassDigit;
}

// Each case builds on the tables as given, so after Reset, cases 1, 2 and 6 have no ASCII letters
// beyond the pairs they set; any unlisted charset leaves the tables and fontName unchanged.
void ApplyCharsetDefaults(uint8_t charset, CharTables& t, std::string& fontName) {
    switch (charset) {
        case 0:
            t.AsciiDefaults();
            t.keyMap = DosToWindowsMap();
            t.map0 = DosToWindowsMap();
            t.map1 = WindowsToDosMap();
            // Every code in kCodePage437Pairs lies in 128..167, so the loop below only turns the
            // capital of each pair from small to capital; the small one keeps the class set here.
            for (int c = 128; c <= 167; ++c) SmallWithoutCapital(t, static_cast<uint8_t>(c));
            SmallWithoutCapital(t, 225);
            for (Pair p : kCodePage437Pairs) {
                t.lower[p.a] = p.b;
                t.upper[p.b] = p.a;
                t.cls[p.a] = kClassCapital;
            }
            break;
        case 1:
            t.map0[20] = 182;
            t.map1[182] = 20;
            break;
        case 2:
            fontName = "Natasha";
            for (Pair p : kCyrillicPairs) LetterPair(t, p);
            break;
        case 4:
            fontName = "ZURovi";
            t.AsciiDefaults();
            for (Pair p : kGreekOwn) CharMapping(t, p);
            for (Pair p : kSharedPunctuation) CharMapping(t, p);
            break;
        case 5:
            t.AsciiDefaults();
            // These five codes lie in 'A'..'Z', so this overrides the capital class and lower
            // mapping that AsciiDefaults just gave them.
            for (uint8_t c : {75, 77, 78, 80, 85}) SmallWithoutCapital(t, c);
            for (Pair p : kHebrewOwn) CharMapping(t, p);
            for (Pair p : kSharedPunctuation) CharMapping(t, p);
            fontName = "VUDeva";
            break;
        case 6:
            // map1 stays identity here, so font character 32 still reads back as 32, not 20.
            t.map0[20] = 32;
            break;
        default:
            break;
    }
}

// Reset comes first so nothing from a previous version survives; when the file opens, no charset
// defaults are applied apart from the AsciiDefaults of SetEuropeanDefaults.
void LoadFontMap(FileLayer& files, const std::string& dir, uint8_t charset, CharTables& t,
                 std::string& fontName, FontNameTable& fontNames) {
    t.Reset();
    fontName.clear();
    const std::string path = dir + "Fonts.Map";
    VBFile* fp = nullptr;
    // Mode 0 is kTextRead.
    if (!files.VBOpen(path, 0, fp)) {
        ApplyCharsetDefaults(charset, t, fontName);
        return;
    }
    std::bitset<256> mapped;
    std::string line;
    int lineNumber = 0;
    Platform& platform = files.platform();
    // Fields of an entry line in order: typed key k, internal code i, font character f, case field
    // c.
    auto applyMapping = [&](int k, int i, int f, int c) {
        // The file is closed before the fatal message so it does not stay in the layer's open
        // list.
        if (mapped[i]) {
            VBFile* open = fp;
            files.VBClose(open);
            FatalMessage(platform, "Duplicate Font Mapping at line " + std::to_string(lineNumber) +
                                       " for Internal Code " + std::to_string(i) + " for File " +
                                       path);
        }
        mapped[i] = true;
        t.map1[f] = static_cast<uint8_t>(i);
        t.map0[i] = static_cast<uint8_t>(f);
        // Key 0 means the entry maps no typed key.
        if (k > 0) t.keyMap[k] = static_cast<uint8_t>(f);
        // 0 or 995..999 set the class of i; any other value is the capital partner of i: entry "0
        // 97 97 65" makes 97 small with upper 65, and 65 capital with lower 97.
        switch (c) {
            case 0:
            case 995: t.cls[i] = kClassCapital; break;
            case 996: t.cls[i] = kClassSpecial; break;
            case 997: t.cls[i] = kClassSmall; break;
            case 998: t.cls[i] = kClassOther; break;
            case 999: t.cls[i] = kClassDigit; break;
            default:
                t.lower[c] = static_cast<uint8_t>(i);
                t.upper[i] = static_cast<uint8_t>(c);
                t.upper[c] = static_cast<uint8_t>(c);
                t.cls[c] = kClassCapital;
                t.cls[i] = kClassSmall;
        }
    };
    // The loop ends at end of file or on a failed read, a too-long line included.
    while (files.VBLineInput(line, 255, fp)) {
        ++lineNumber;
        std::vector<std::string> words = SplitWords(line);
        // SplitWords yields no empty word, so words[0][0] exists.
        if (words.empty() || words[0][0] == '*') continue;
        if (words[0] == "DefaultFont") {
            // The name is the rest of the trimmed line after the keyword, so it may hold blanks
            // and commas that SplitWords would have split.
            std::string name(Trim(Trim(line, " \t").substr(words[0].size()), " \t"));
            if (name.size() > 32) name.resize(32);
            fontName = name;
            fontNames.names[charset] = name;
            continue;
        }
        if (words[0] == "SetEuropeanDefaults") {
            // Takes the name an earlier DefaultFont line recorded for this charset, empty if none;
            // code 20 is then marked as mapped, so a later entry for it is fatal.
            fontName = fontNames.names[charset];
            t.AsciiDefaults();
            applyMapping(0, 20, 182, 998);
            continue;
        }
        // Extra words after the fourth are ignored.
        int v[4] = {0, 0, 0, 0};
        bool ok = words.size() >= 4;
        for (int n = 0; ok && n < 4; ++n) ok = ParseInteger(words[n], v[n]);
        // Keys, codes and font characters are bytes; the case field is a
        // code or one of 995..999.
        ok = ok && v[0] >= 0 && v[0] < 256 && v[1] >= 0 && v[1] < 256 && v[2] >= 0 &&
             v[2] < 256 && v[3] >= 0 && (v[3] < 256 || (v[3] >= 995 && v[3] <= 999));
        if (!ok) {
            // A bad entry is only warned about and skipped.
            platform.messages.Show(MessageKind::Warning, "", "Invalid Font Entry *" + line);
            continue;
        }
        applyMapping(v[0], v[1], v[2], v[3]);
    }
    files.VBClose(fp);
}

}  // namespace velmora
