#pragma once
// plainvrs.dat: what the word index cannot tell about each verse of a
// version. A plain verse holds no variant reading marker and no sub-text
// separator, so that it is all first sub-text and decodes to exactly its
// stored tokens whatever the variant options. Of every other verse the file
// lists its unsure words: the words that stand in it only where a variant
// option or the sub-text shown may hide them. Shown with its first sub-text,
// a verse is found by a word search on the index's word alone when none of
// the words the search looks for is unsure in it (in a plain verse none is);
// the search skips decoding such a verse when it only has to know (not show)
// it.
//
// The compiler writes the file beside text.dat. It names the sizes of the
// text.dat and textndx.dat it describes: a file that does not match them (a
// version rebuilt by another compiler, a damaged file) is not used, and every
// verse is decoded as before.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/file_system.h"

namespace velmora {

class Engine;

namespace plain_verses_layout {
// All little-endian:
//   "VPV2", text.dat size (32-bit), textndx.dat size (32-bit), verse count
//   (16-bit);
//   one bit per verse from verse 0 (unused) up, bit v%8 of byte v/8 set when
//   verse v is plain;
//   the number N of verses with a list (32-bit), then N entries of verse
//   (16-bit, ascending) and offset (32-bit) of its list from the start of
//   the lists;
//   the lists: a count (16-bit), then that many word tokens (16-bit,
//   ascending).
constexpr char kMagic[4] = {'V', 'P', 'V', '2'};
constexpr size_t kTextSize = 4;
constexpr size_t kIndexSize = 8;
constexpr size_t kVerseCount = 12;
constexpr size_t kHeaderSize = 14;
constexpr size_t kEntrySize = 6;
constexpr const char* kFileName = "plainvrs.dat";
}  // namespace plain_verses_layout

// Whether a verse's stored tokens decode to themselves under every option
// (none is the separator 3 or a variant marker of the version's text kind)
// and each Strong's number in them counts where it stands (none is followed
// by the number 0). firstStrongs: the version's first Strong's token, 0 for
// a version without numbers.
bool IsPlainVerse(std::span<const uint16_t> tokens, int textKind, int firstStrongs);

// The word tokens (from 257, below the Strong's numbers) of a verse that
// some variant option or sub-text selection hides wherever they stand in it:
// ascending, each once. A first sub-text shown with every variant option
// shows all the others.
std::vector<uint16_t> UnsureWords(std::span<const uint16_t> tokens, int textKind, int controlTokens,
                                  int firstStrongs);

// The file's contents; plain[i] tells of verse i + 1, unsure[i] lists its
// unsure words when it is not plain.
std::vector<uint8_t> EncodePlainVerses(uint32_t textSize, uint32_t indexSize,
                                       const std::vector<bool>& plain,
                                       const std::vector<std::vector<uint16_t>>& unsure);

class PlainVerses {
  public:
    // Takes the file's contents when they describe these files; otherwise
    // (or when empty) no verse counts as plain and none has a list.
    bool Load(std::span<const uint8_t> file, int64_t textSize, int64_t indexSize, int verseCount);
    // The same from the open file, read through its mapping where it has one.
    bool Load(std::unique_ptr<PlatformFile> file, int64_t textSize, int64_t indexSize,
              int verseCount);
    void Clear();

    bool Has(int verse) const {
        return verse > 0 && static_cast<size_t>(verse / 8) < bitmap_.size() &&
               (bitmap_[static_cast<size_t>(verse / 8)] >> (verse % 8) & 1) != 0;
    }
    // Whether the index alone cannot tell that a word from first to last
    // stands where the first sub-text shows it: some word of the range is
    // unsure in the verse, or the verse is neither plain nor listed.
    bool Unsure(int verse, uint16_t first, uint16_t last) const;

    // The unsure words of a verse that is not plain: count words of two
    // little-endian bytes each, ascending. False when the file does not list
    // the verse.
    struct WordList {
        const uint8_t* bytes = nullptr;
        uint32_t count = 0;
        uint16_t operator[](size_t k) const {
            return static_cast<uint16_t>(bytes[2 * k] | bytes[2 * k + 1] << 8);
        }
    };
    bool Listed(int verse, WordList& words) const;

  private:
    bool Parse(std::span<const uint8_t> file, int64_t textSize, int64_t indexSize, int verseCount);
    uint16_t EntryVerse(size_t i) const;

    std::unique_ptr<PlatformFile> file_;
    std::vector<uint8_t> copy_;
    std::span<const uint8_t> bitmap_;
    std::span<const uint8_t> entries_;
    std::span<const uint8_t> lists_;
    mutable size_t hint_ = 0;  // the entry found last
};

// The plain verses of the current version, read from its directory on first
// use after it was opened.
const PlainVerses& CurrentPlainVerses(Engine& engine);

}  // namespace velmora
