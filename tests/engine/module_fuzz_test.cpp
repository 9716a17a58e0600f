// Broken module files must end in the engine's fatal messages or decode to
// something, never read outside what was read from disk: random damage to
// every file of compiled versions, decoded in full. Run under the sanitizers.

#include <gtest/gtest.h>

#include <random>

#include "engine/dictionary_reader.h"
#include "engine/engine.h"
#include "engine/fatal.h"
#include "engine/token_text.h"
#include "engine/verse_decoder.h"
#include "engine/verse_text.h"
#include "engine/xref_layout.h"
#include "tests/support/test_platform.h"
#include "tests/support/version_fixture.h"

namespace velmora {
namespace {

using testing::TempDir;
using testing::TestPlatform;

// Every file of a compiled version; the fuzz loop damages one or two of them each round.
const char* const kFiles[] = {"text.dat",    "textndx.dat",  "tokens.dat", "xref.dat",
                              "xrefndx.dat", "xrefndxs.dat", "version.dat"};

// The first verses carry Strong's numbers, variants, separators, notes and escapes. Matt 1:2 to
// 1:40 add numbered words so the text and dictionary span more than a few entries.
std::string Source() {
    std::vector<std::string> verses = {
        "Gen 1:1 In the beginning <S7225> God <S430> created the heaven and the earth.",
        "Gen 1:2 And the LORD said, <var>Let<|>let</var> there be light: and there was light.",
        "Gen 1:3 THE first <sep> second, (sub-text) <sep> third [part] of it.",
        "Gen 2:1 Thus <fn>Or, so</fn> the heavens were finished; \\@all\\@ the host of them.",
        "Matt 1:1 The book of the generation of Jesus <S2424> Christ <S5547>.",
    };
    for (int i = 2; i <= 40; ++i) {
        verses.push_back("Matt 1:" + std::to_string(i) + " word" + std::to_string(i) +
                         " and more words here, w" + std::to_string(i * 7) + ".");
    }
    return testing::SourceWithBooks(verses);
}

// Decodes everything the version offers; fatal messages are fine.
void DecodeEverything(Engine& engine, const std::string& xref) {
    // options takes 0, 3 and 6, giving three mixes of variant, Strong's and sub-text settings.
    // Verses run from 0 to one past the count, so both out-of-range ends are tried.
    const int verses = engine.header().verseCount();
    for (int options = 0; options < 8; options += 3) {
        engine.ctx().variantOptions = static_cast<uint8_t>(options & 3);
        engine.ctx().strongsOption = (options & 4) ? 1 : 0;
        engine.ctx().subText = static_cast<uint8_t>(options == 0 ? 1 : options == 3 ? 2 : 7);
        for (int v = 0; v <= verses + 1; ++v) {
            try {
                GETEXT(engine, static_cast<int16_t>(v));
                std::string line;
                VerseToText(engine, line, "|| ");
            } catch (const OperationAbort&) {
            }
        }
    }
    // Word numbers start at -1 to try a refused number, and the count is capped at 400 however
    // large a damaged header makes it.
    const int words = std::min<int>(engine.ctx().extraWordTokens + 2, 400);
    for (int w = -1; w < words; ++w) {
        try {
            ReadWord(engine, w);
            const WordEntry& e = engine.decoder().word;
            std::vector<int16_t> list;
            // The bounds check against the damaged xref.dat bytes keeps DecodeOccurrenceList from
            // being handed bytes beyond the string.
            if (static_cast<size_t>(e.occurrenceOffset) + e.occurrenceLength <= xref.size()) {
                DecodeOccurrenceList(
                    reinterpret_cast<const uint8_t*>(xref.data()) + e.occurrenceOffset,
                    e.occurrenceLength, verses, 31102, list);
            }
            GetTokenText(engine, static_cast<uint16_t>(257 + w), true);
        } catch (const OperationAbort&) {
        }
    }
    // Every 97th Strong's number is sampled, and numbers without a list location are skipped.
    for (int n = 0; n < xref_layout::kStrongsNumbers; n += 97) {
        IndexEntry where;
        if (!ReadStrongsListLocation(engine, n, where)) continue;
        std::vector<int16_t> list;
        if (static_cast<size_t>(where.offset) + where.length <= xref.size()) {
            DecodeOccurrenceList(reinterpret_cast<const uint8_t*>(xref.data()) + where.offset,
                                 where.length, verses, 31102, list);
        }
    }
}

class ModuleFuzzTest : public ::testing::TestWithParam<int> {};

TEST_P(ModuleFuzzTest, DamagedFilesNeverCrashTheDecoder) {
    TestPlatform tp;
    TempDir tmp;
    CompileOptions options;
    // Parameters 0 to 5 cover the three layouts, each without (0 to 2) and with (3 to 5) word
    // tokens.
    options.layout = static_cast<DictionaryLayout>(GetParam() % 3);
    options.wordTokens = GetParam() >= 3;
    const std::string clean =
        testing::BuildVersion(tp.platform, tmp.File("clean"), Source(), options);
    ASSERT_FALSE(clean.empty());
    std::map<std::string, std::string> original;
    for (const char* f : kFiles) original[f] = tmp.Read(std::string("clean/") + f);

    // The seed depends only on the parameter, so each run repeats the same damage.
    std::mt19937 rng(static_cast<uint32_t>(20261212 + GetParam()));
    // below(n) draws from 0 to n - 1, and returns 0 for n == 0, where n - 1 would wrap around.
    auto below = [&](size_t n) {
        return n == 0 ? 0 : std::uniform_int_distribution<size_t>(0, n - 1)(rng);
    };
    int opened = 0;
    for (int round = 0; round < 60; ++round) {
        std::map<std::string, std::string> files = original;
        // One or two damages per round; both may hit the same file.
        const int damaged = 1 + static_cast<int>(below(2));
        for (int d = 0; d < damaged; ++d) {
            std::string& bytes = files[kFiles[below(std::size(kFiles))]];
            switch (below(4)) {
                case 0:  // a few bytes changed anywhere
                    for (size_t k = below(8) + 1; k > 0 && !bytes.empty(); --k) {
                        bytes[below(bytes.size())] = static_cast<char>(below(256));
                    }
                    break;
                case 1:  // cut short
                    bytes.resize(below(bytes.size() + 1));
                    break;
                case 2:  // the file's header or first record changed
                    for (size_t k = 0; k < 12 && k < bytes.size(); ++k) {
                        if (below(3) == 0) bytes[k] = static_cast<char>(below(256));
                    }
                    break;
                default:  // random bytes, of any length
                    bytes.assign(below(600), '\0');
                    for (char& c : bytes) c = static_cast<char>(below(256));
            }
        }
        const std::string name = "bible" + std::to_string(round);
        // Each round writes to its own folder, starting from the undamaged bytes.
        for (const auto& [file, bytes] : files) tmp.Write(name + "/" + file, bytes);
        Engine engine(tp.platform);
        try {
            const int version = engine.registry().Register(tmp.File(name) + "/");
            const int slot = engine.registry().AddDisplaySlot(version, 1);
            // A version that does not open is skipped and not counted in opened.
            if (engine.SetVOpt(slot, false, false, true) != kUseOk) continue;
        } catch (const OperationAbort&) {
            continue;
        }
        ++opened;
        DecodeEverything(engine, files["xref.dat"]);
    }
    EXPECT_GT(opened, 20);  // most damage leaves a version that opens
}

INSTANTIATE_TEST_SUITE_P(Layouts, ModuleFuzzTest, ::testing::Range(0, 6));

}  // namespace
}  // namespace velmora
