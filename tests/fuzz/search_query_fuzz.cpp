// libFuzzer entry point for search queries and saved searches, over two
// small versions compiled at start (one with Strong's numbers and the case
// rules, one case-sensitive in the flat layout). The input is a query, run
// as a word search and a phrase search, then verified; it is also read as a
// search range and, as 16-bit words, as a saved search to reload. Every verse
// a search gives lies in the version, in ascending order.
// Run with scripts/fuzz search_query_fuzz [SECONDS].

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "engine/engine_interface.h"
#include "engine/fatal.h"
#include "search/lazy_elimination.h"
#include "search/search_engine.h"
#include "tests/fuzz/fuzz_platform.h"
#include "tools/version_compiler.h"

namespace {

using namespace velmora;

constexpr const char* kStrongsSource =
    "@name FZS\n@book Gen | Genesis | Gen\n@book Matt | Matthew | Mat\n@nt Matt\n"
    "Gen 1:1 In the beginning <S7225> God <S430> created the heaven and the earth.\n"
    "Gen 1:2 And the earth was without form, and void; and darkness [was] upon the deep.\n"
    "Gen 1:3 And God said, Let there be light: and there was light.\n"
    "Gen 2:1 Thus the heavens and the earth were finished, <fn>Or, made</fn> and all.\n"
    "Matt 1:1 The book of the generation of Jesus <S2424> Christ <S5547>, the son of David.\n"
    "Matt 1:2 Abraham begat Isaac; and Isaac begat Jacob; and Jacob begat Judas.\n";
constexpr const char* kSensitiveSource =
    "@name FZC\n@case sensitive\n@book Gen | Genesis | Gen\n@book Exod | Exodus | Ex\n"
    "Gen 1:1 IN THE BEGINNING God created <alt>the heaven<|>the heavens</alt> and the earth.\n"
    "Gen 1:2 The LORD God said this and that; McDonald's well-pleasing words.\n"
    "Exod 1:1 Now these are the names of the children of Israel, which came into Egypt.\n";

struct Version {
    fuzz::FuzzPlatform p;
    Engine engine{p.platform};
    EngineInterface ops{engine};
    std::unique_ptr<SearchWorkspace> workspace = std::make_unique<SearchWorkspace>();
    SearchEngine search{ops.Index(), *workspace};

    Version(const char* source, DictionaryLayout layout, const char* name) {
        const std::string dir =
            "/tmp/velmora-fuzz-" + std::to_string(getpid()) + "-" + name + "/";
        CompileOptions options;
        options.layout = layout;
        std::string error;
        if (!CompileVersionText(p.platform, source, options, dir, nullptr, error)) std::abort();
        const int slot = ops.AddDisplaySlot(ops.RegisterVersion(dir), 1);
        if (ops.SetVOpt(slot, false, false, true) != kUseOk) std::abort();
    }
};

void CheckList(Version& v, const std::vector<int16_t>& saved) {
    if (saved.empty()) return;
    const int verses = v.engine.header().verseCount();
    if (saved[0] < 0 || static_cast<size_t>(saved[0]) >= saved.size()) std::abort();
    for (int i = 1; i <= saved[0]; ++i) {
        if (saved[i] < 1 || saved[i] > verses) std::abort();
        if (i > 1 && saved[i] <= saved[i - 1]) std::abort();
    }
}

void Run(Version& v, std::string_view text, const uint8_t* data, size_t size) {
    std::vector<int16_t> saved;
    for (bool phrase : {false, true}) {
        try {
            const int r =
                phrase ? v.search.PhraseSearch(text, saved) : v.search.WordSearch(text, saved);
            if (r != kSearchOk) continue;
            CheckList(v, saved);
            int verified = 0;
            EliminateUpTo(v.search, saved.data(), verified, saved[0]);
            CheckList(v, saved);
        } catch (const OperationAbort&) {
        }
    }
    // A range may be empty (the New Testament of a version without one).
    const SearchRange range = v.search.SetSearchRange(text);
    if (range.ok) {
        if (range.first < 1 || range.last > v.engine.header().verseCount() ||
            range.first > range.last + 1) {
            std::abort();
        }
        try {
            if (v.search.WordSearch("the", saved) == kSearchOk) {
                CheckList(v, saved);
                for (int i = 1; i <= saved[0]; ++i) {
                    if (saved[i] < range.first || saved[i] > range.last) std::abort();
                }
            }
        } catch (const OperationAbort&) {
        }
    }
    v.search.SetSearchRange("ALL");
    std::vector<int16_t> words(size / 2);
    if (!words.empty()) std::memcpy(words.data(), data, words.size() * 2);
    try {
        v.search.ReloadSearch(words.data(), words.size(), size % 2 != 0);
    } catch (const OperationAbort&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Version strongs(kStrongsSource, DictionaryLayout::Front, "strongs");
    static Version sensitive(kSensitiveSource, DictionaryLayout::Flat, "sensitive");
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Run(strongs, text, data, size);
    Run(sensitive, text, data, size);
    return 0;
}
