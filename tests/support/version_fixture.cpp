/*
 * Helpers that turn a source text into a compiled version, open it in an Engine and read decoded
 * verses back as strings. BuildVersion and SourceWithBooks come first, UseBuiltVersion needs the
 * compiled directory, and the decoding helpers need a version made current by it.
 */
#include "tests/support/version_fixture.h"

#include <gtest/gtest.h>

#include "engine/fatal.h"
#include "engine/verse_decoder.h"
#include "engine/verse_text.h"
#include "platform/path_util.h"

namespace velmora::testing {

std::string BuildVersion(Platform& platform, const std::string& dir, const std::string& source,
                         const CompileOptions& options, std::string* error) {
    std::string message;
    if (!CompileVersionText(platform, source, options, dir, nullptr, message)) {
        if (error) *error = message;
        // ADD_FAILURE does not stop the test, so callers must check for the empty result.
        ADD_FAILURE() << "compiling the test version failed: " << message;
        return {};
    }
    return WithTrailingSlash(dir);
}

std::string SourceWithBooks(const std::vector<std::string>& verseLines,
                            const std::vector<std::string>& directives) {
    std::string s = "@name TEST\n@date 2026\n";
    for (const std::string& d : directives) s += d + "\n";
    // True when some verse line starts with the code and a space, so "Gen" matches "Gen 1:1" but
    // not "Genesis 1:1".
    auto used = [&](const std::string& code) {
        for (const std::string& v : verseLines) {
            if (v.compare(0, code.size() + 1, code + " ") == 0) return true;
        }
        return false;
    };
    if (used("Gen")) s += "@book Gen | Genesis | Gen\n";
    if (used("Exod")) s += "@book Exod | Exodus | Exo\n";
    if (used("Matt")) s += "@book Matt | Matthew | Mat\n@nt Matt\n";
    for (const std::string& v : verseLines) s += v + "\n";
    return s;
}

int UseBuiltVersion(Engine& engine, const std::string& dir, int subText, bool variantsA,
                    bool variantsB, bool strongs) {
    const int version = engine.registry().Register(dir);
    if (version < 0) return -1;
    const int slot = engine.registry().AddDisplaySlot(version, subText);
    // A SetVOpt answer other than kUseOk gives -1, as a failed Register does.
    if (engine.SetVOpt(slot, variantsA, variantsB, strongs) != kUseOk) return -1;
    return slot;
}

std::string CurrentLine(Engine& engine) {
    std::string out;
    VerseToText(engine, out, "");
    return out;
}

std::string DecodedLine(Engine& engine, int n) {
    // GETEXT reports a decoding failure by throwing OperationAbort; that and a nonzero VerseToText
    // result both give the empty string.
    try {
        GETEXT(engine, static_cast<int16_t>(n));
    } catch (const OperationAbort&) {
        return {};
    }
    std::string out;
    if (VerseToText(engine, out, "") != 0) return {};
    return out;
}

std::vector<std::string> DecodedWords(Engine& engine, int n) {
    // Unlike DecodedLine, this does not catch OperationAbort. i is the cursor that NextWord
    // advances, and empty words it returns are skipped.
    GETEXT(engine, static_cast<int16_t>(n));
    std::vector<std::string> words;
    std::string w;
    int i = 0;
    while (NextWord(engine, i, w)) {
        if (!w.empty()) words.push_back(w);
    }
    return words;
}

}  // namespace velmora::testing
