#pragma once
// The module compiler: a version source (docs/source-format.md) into a
// complete version directory (version.dat, textndx.dat, text.dat, tokens.dat,
// xrefndx.dat, xref.dat, xrefndxs.dat when the text has Strong's numbers,
// textopt.dat for revision 7, id.dat, Fonts.Map when asked for).

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/dictionary_layout.h"
#include "platform/platform.h"
#include "tools/version_source.h"

namespace velmora {

struct CompileOptions {
    int revision = 6;         // 6 plain, 7 scrambled with textopt.dat
    int indexSize = 0;        // textndx.dat record size 35, 51 or 67; 0: the smallest that fits
    bool wordTokens = false;  // 16-bit tokens in text.dat
    // 16-bit tokens when the dictionary is too large for byte tokens (instead
    // of failing).
    bool wordTokensWhenNeeded = false;
    DictionaryLayout layout = DictionaryLayout::Front;
};

struct CompileSummary {
    int verses = 0;
    int books = 0;
    int chapters = 0;
    int dictionaryWords = 0;
    int smallTokens = 0;  // joiners held in the header
    int textOptions = 0;  // entries of textopt.dat
    int indexSize = 0;
    int64_t textBytes = 0;
    int64_t xrefBytes = 0;
};

// Compiles into dir (created when missing; files of an earlier build that
// this one does not write are removed). False with error on any fault.
bool CompileVersion(Platform& platform, const VersionSource& source, const CompileOptions& options,
                    const std::string& dir, CompileSummary* summary, std::string& error);

// Parses the source text and compiles it.
bool CompileVersionText(Platform& platform, std::string_view sourceText,
                        const CompileOptions& options, const std::string& dir,
                        CompileSummary* summary, std::string& error);

}  // namespace velmora
