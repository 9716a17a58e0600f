#pragma once
// plainvrs.dat: which verses of a version decode to exactly the tokens stored
// for them whatever the variant options, because they hold no variant
// reading marker and no sub-text separator (so that it is all first
// sub-text). For such a verse, shown with its first sub-text, the word index
// alone decides whether a word or Strong's number search finds it; the search
// skips decoding it when it only has to know (not show) the verse.
//
// The compiler writes the file beside text.dat. It names the sizes of the
// text.dat and textndx.dat it describes: a file that does not match them (a
// version rebuilt by another compiler, a damaged file) is not used, and every
// verse is decoded as before.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace velmora {

class Engine;

namespace plain_verses_layout {
// "VPV1", text.dat size (32-bit), textndx.dat size (32-bit), verse count
// (16-bit), all little-endian; then one bit per verse from verse 0 (unused)
// up, bit v%8 of byte v/8 set when verse v is plain.
constexpr char kMagic[4] = {'V', 'P', 'V', '1'};
constexpr size_t kTextSize = 4;
constexpr size_t kIndexSize = 8;
constexpr size_t kVerseCount = 12;
constexpr size_t kHeaderSize = 14;
constexpr const char* kFileName = "plainvrs.dat";
}  // namespace plain_verses_layout

// Whether a verse's stored tokens decode to themselves under every option
// (none is the separator 3 or a variant marker of the version's text kind)
// and each Strong's number in them counts where it stands (none is followed
// by the number 0). firstStrongs: the version's first Strong's token, 0 for
// a version without numbers.
bool IsPlainVerse(std::span<const uint16_t> tokens, int textKind, int firstStrongs);

// The file's contents; plain[i] tells of verse i + 1.
std::vector<uint8_t> EncodePlainVerses(uint32_t textSize, uint32_t indexSize,
                                       const std::vector<bool>& plain);

class PlainVerses {
  public:
    // Takes the file's contents when they describe these files; otherwise
    // (or when empty) no verse counts as plain.
    bool Load(std::span<const uint8_t> file, int64_t textSize, int64_t indexSize, int verseCount);
    void Clear() { bits_.clear(); }
    bool Has(int verse) const {
        return verse > 0 && static_cast<size_t>(verse / 8) < bits_.size() &&
               (bits_[static_cast<size_t>(verse / 8)] >> (verse % 8) & 1) != 0;
    }

  private:
    std::vector<uint8_t> bits_;
};

// The plain verses of the current version, read from its directory on first
// use after it was opened.
const PlainVerses& CurrentPlainVerses(Engine& engine);

}  // namespace velmora
