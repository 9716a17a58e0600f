#pragma once
// Builds real version directories for tests, in one call, through the module
// compiler (docs/source-format.md describes the source text).
//
//   TestPlatform tp;
//   TempDir tmp;
//   std::string dir = BuildVersion(tp.platform, tmp.File("bible1"),
//                                  SourceWithBooks({"Gen 1:1 In the beginning."}));
//   Engine engine(tp.platform);
//   int slot = UseBuiltVersion(engine, dir);       // registered and current
//   GETEXT(engine, 1); ...
//
// BuildVersion reports a compile failure as a test failure and returns "".

#include <string>
#include <vector>

#include "engine/engine.h"
#include "tools/version_compiler.h"

namespace velmora::testing {

// Compiles source into dir; returns dir with a trailing "/" ("" on failure,
// with the compiler's message added to the test's failures, and in *error
// when given).
std::string BuildVersion(Platform& platform, const std::string& dir, const std::string& source,
                         const CompileOptions& options = {}, std::string* error = nullptr);

// A source text: "@name TEST", the extra directives, a book table and the
// verse lines (e.g. "Gen 1:1 In the beginning"). The book table holds those
// of Genesis (Gen), Exodus (Exod) and Matthew (Matt, which starts the New
// Testament) that the verse lines use, in that order.
std::string SourceWithBooks(const std::vector<std::string>& verseLines,
                            const std::vector<std::string>& directives = {});

// Registers dir, adds a display slot of the given sub-text kind and makes the
// version current with SetVOpt (variant and Strong's options as given).
// Returns the display slot, -1 when the version does not open.
int UseBuiltVersion(Engine& engine, const std::string& dir, int subText = 1, bool variantsA = false,
                    bool variantsB = false, bool strongs = false);

// The display line of verse n of the current version: GETEXT, then
// VerseToText with an empty label ("" on a decoding failure).
std::string DecodedLine(Engine& engine, int n);

// The display line of the verse decoded last (VerseToText with an empty
// label), its highlight marks kept.
std::string CurrentLine(Engine& engine);

// The display words of verse n of the current version (GETEXT, NextWord).
std::vector<std::string> DecodedWords(Engine& engine, int n);

}  // namespace velmora::testing
