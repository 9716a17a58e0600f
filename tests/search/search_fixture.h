#pragma once
// A small compiled Bible for the search tests, with an engine, a search
// workspace and a search engine on it, and helpers that run a query and give
// back the verses found.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine_interface.h"
#include "search/search_engine.h"
#include "search/word_index.h"
#include "tests/support/test_platform.h"
#include "tests/support/version_fixture.h"

namespace velmora::testing {

// Verses 1..5 Genesis, 6..8 Exodus, 9..11 Matthew (the New Testament).
inline std::vector<std::string> SearchBibleVerses() {
    return {
        "Gen 1:1 In the beginning God <S430> created the heaven and the earth.",
        "Gen 1:2 The LORD <S3068> saw that faith was good and loved the light.",
        "Gen 1:3 Love worketh no ill; he loveth the Lord.",
        "Gen 1:4 Faith without works is dead, and the lovely works abide.",
        "Gen 1:5 And the evening and the morning were the first day, without form, and void.",
        "Exod 1:1 These are the names of the children, and faith.",
        "Exod 1:2 Reuben, Simeon, Levi, and Judah, who goeth forth.",
        "Exod 1:3 Works of the hand, the LORD <S3068> of hosts.",
        "Matt 1:1 The book of the generation of Jesus Christ <S5547> the son of David, faith in "
        "God <S2316>.",
        "Matt 1:2 Abraham begat Isaac in Bethlehem; and Isaac begat Jacob, and works.",
        "Matt 1:3 And Judas begat Phares <S5329> and the LORD <S3068>.",
    };
}

class SearchFixture : public ::testing::Test {
  protected:
    // Builds the version from the verse lines (and directives) and makes it
    // current.
    void Open(const std::vector<std::string>& verses,
              const std::vector<std::string>& directives = {}, const CompileOptions& options = {}) {
        dir_ = BuildVersion(tp_.platform, tmp_.File("bible" + std::to_string(++builds_)),
                            SourceWithBooks(verses, directives), options);
        ASSERT_FALSE(dir_.empty());
        engine_ = std::make_unique<Engine>(tp_.platform);
        ASSERT_GE(UseBuiltVersion(*engine_, dir_), 0);
        search_ = std::make_unique<SearchEngine>(IndexAccess(*engine_), *workspace_);
    }

    // The verses found (empty with the code in *code on a failure); phrase
    // searches are verified as the result display would.
    std::vector<int> Find(const std::string& query, bool phrase = false, int* code = nullptr) {
        std::vector<int16_t> saved;
        const int r =
            phrase ? search_->PhraseSearch(query, saved) : search_->WordSearch(query, saved);
        if (code) *code = r;
        if (r != kSearchOk) return {};
        std::vector<int> verses;
        for (int i = 1; i <= saved[0]; ++i) {
            const int v = saved[static_cast<size_t>(i)];
            if (search_->state().verifyNow && search_->VerifyVerse(v) != 0) continue;
            verses.push_back(v);
        }
        return verses;
    }
    int Code(const std::string& query, bool phrase = false) {
        int code = -1;
        Find(query, phrase, &code);
        return code;
    }

    // The words that verifying verse v marks, as the decoder shows them.
    std::vector<std::string> Marked(int verse) {
        search_->VerifyVerse(verse);
        const std::string line = CurrentLine(*engine_);
        std::vector<std::string> words;
        for (size_t at = line.find("\\_"); at != std::string::npos;) {
            const size_t end = line.find("\\_", at + 2);
            if (end == std::string::npos) break;
            words.push_back(line.substr(at + 2, end - at - 2));
            at = line.find("\\_", end + 2);
        }
        return words;
    }

    // Overwrites bytes of a file of the version; the version is opened again.
    void Patch(const std::string& file, int64_t offset, const std::vector<uint8_t>& bytes) {
        std::fstream f(dir_ + file, std::ios::in | std::ios::out | std::ios::binary);
        ASSERT_TRUE(f.is_open());
        f.seekp(offset);
        f.write(reinterpret_cast<const char*>(bytes.data()),
                static_cast<std::streamsize>(bytes.size()));
        f.close();
        engine_ = std::make_unique<Engine>(tp_.platform);
        ASSERT_GE(UseBuiltVersion(*engine_, dir_), 0);
        search_ = std::make_unique<SearchEngine>(IndexAccess(*engine_), *workspace_);
    }

    // Word texts that run past the end of tokens.dat: every dictionary block
    // but the last (whose damage the version's open would tell) is made to
    // start far beyond it. The version must have more than one block.
    void DamageEarlierDictionaryBlocks() {
        const std::string index = tmp_.Read(dir_.substr(tmp_.path().size() + 1) + "xrefndx.dat");
        ASSERT_GE(index.size(), 7u);
        const int recordSize = static_cast<uint8_t>(index[1]) + static_cast<uint8_t>(index[2]);
        const int words = static_cast<uint8_t>(index[3]) | (static_cast<uint8_t>(index[4]) << 8);
        ASSERT_GT(words, 32);
        for (int block = 1; block < (words + 31) / 32; ++block) {
            Patch("xrefndx.dat", static_cast<int64_t>(block) * recordSize, {0x00, 0x00, 0x40});
        }
    }

    // Where the occurrence list of a dictionary word lies.
    ListLocation ListOf(const std::string& word) {
        bool found = false;
        const int token = FindWord(IndexAccess(*engine_), word, found);
        EXPECT_TRUE(found) << word;
        WordAt(IndexAccess(*engine_), token - kFirstWordToken);
        return WordListLocation(IndexAccess(*engine_));
    }

    TestPlatform tp_;
    TempDir tmp_;
    std::string dir_;
    int builds_ = 0;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<SearchWorkspace> workspace_ = std::make_unique<SearchWorkspace>();
    std::unique_ptr<SearchEngine> search_;
};

}  // namespace velmora::testing
