#pragma once
// The dictionary entry of a word (ReadWord) and a version's cache of the
// entries already read, so that a word is rebuilt from tokens.dat only once
// while its version stays open, and of where each word stands in the text
// option table. Each EngineContext holds one; opening a version empties it.
//
// The cache is kept in small pages made on first use: words read from all
// over the dictionary touch a page each, not an array as long as the
// dictionary, and a context that never keeps a word holds no table at all.

#include <array>
#include <cstdint>
#include <memory>
#include <string>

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

    void Clear() { pages_.reset(); }

    // The kept entry and text of word w, null when it has not been read.
    const WordEntry* Find(int w, const std::string** text) const {
        const Cached* c = Slot(w);
        if (c == nullptr || !c->filled) return nullptr;
        *text = &c->text;
        return &c->entry;
    }
    void Store(int w, const WordEntry& entry, const std::string& text) {
        Cached* c = Grow(w);
        if (c == nullptr) return;
        c->entry = entry;
        c->text = text;
        c->filled = true;
    }

    // Word w's entry in the text option table, -1 for none, kUnknown until stored.
    int TextOption(int w) const {
        const Cached* c = Slot(w);
        return c == nullptr ? kUnknown : c->textOption;
    }
    void StoreTextOption(int w, int entry) {
        if (Cached* c = Grow(w)) c->textOption = static_cast<int16_t>(entry);
    }

  private:
    struct Cached {
        WordEntry entry;
        std::string text;
        bool filled = false;
        int16_t textOption = kUnknown;
    };
    static constexpr int kPageWords = 64;
    using Page = std::array<Cached, kPageWords>;

    const Cached* Slot(int w) const {
        if (w < 0 || w >= kLimit || !pages_) return nullptr;
        const Page* page = (*pages_)[static_cast<size_t>(w / kPageWords)].get();
        return page == nullptr ? nullptr : &(*page)[static_cast<size_t>(w % kPageWords)];
    }
    Cached* Grow(int w) {
        if (w < 0 || w >= kLimit) return nullptr;
        if (!pages_) pages_ = std::make_unique<PageTable>();
        auto& page = (*pages_)[static_cast<size_t>(w / kPageWords)];
        if (!page) page = std::make_unique<Page>();
        return &(*page)[static_cast<size_t>(w % kPageWords)];
    }

    using PageTable = std::array<std::unique_ptr<Page>, kLimit / kPageWords>;
    // Made with the first word kept.
    std::unique_ptr<PageTable> pages_;
};

}  // namespace velmora
