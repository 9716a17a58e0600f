#pragma once
// The dictionary entry of a word (ReadWord) and a version's cache of the
// entries already read, so that a word is rebuilt from tokens.dat only once
// while its version stays open, and of where each word stands in the text
// option table. Each EngineContext holds one; opening a version empties it.

#include <cstdint>
#include <string>
#include <vector>

namespace velmora {

struct WordEntry {
    uint32_t occurrenceOffset = 0;  // of its occurrence list in xref.dat
    uint16_t occurrenceLength = 0;  // bytes
    // Characters of the text; negative when the stored word begins with a
    // small letter (front-coded dictionaries only).
    int16_t textLength = 0;
    uint32_t textOffset = 0;  // in tokens.dat
};

class WordCache {
  public:
    // Words at or past this number are not kept.
    static constexpr int kLimit = 65536;
    // TextOption before it is known.
    static constexpr int kUnknown = -2;

    void Clear() { words_.clear(); }

    // The kept entry and text of word w, null when it has not been read.
    const WordEntry* Find(int w, const std::string** text) const {
        if (w < 0 || w >= static_cast<int>(words_.size()) ||
            !words_[static_cast<size_t>(w)].filled) {
            return nullptr;
        }
        const Cached& c = words_[static_cast<size_t>(w)];
        *text = &c.text;
        return &c.entry;
    }
    void Store(int w, const WordEntry& entry, const std::string& text) {
        if (!Grow(w)) return;
        Cached& c = words_[static_cast<size_t>(w)];
        c.entry = entry;
        c.text = text;
        c.filled = true;
    }

    // Word w's entry in the text option table, -1 for none, kUnknown until stored.
    int TextOption(int w) const {
        return w >= 0 && w < static_cast<int>(words_.size())
                   ? words_[static_cast<size_t>(w)].textOption
                   : kUnknown;
    }
    void StoreTextOption(int w, int entry) {
        if (Grow(w)) words_[static_cast<size_t>(w)].textOption = static_cast<int16_t>(entry);
    }

  private:
    struct Cached {
        WordEntry entry;
        std::string text;
        bool filled = false;
        int16_t textOption = kUnknown;
    };
    bool Grow(int w) {
        if (w < 0 || w >= kLimit) return false;
        if (w >= static_cast<int>(words_.size())) words_.resize(static_cast<size_t>(w) + 1);
        return true;
    }

    std::vector<Cached> words_;
};

}  // namespace velmora
