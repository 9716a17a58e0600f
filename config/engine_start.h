#pragma once
// Engine start: the command interpreter that registers the installed
// modules with the engine, fed first with the start command ("u" and the
// data directory) and then with the module lines of the configuration
// (Davuv.Ira in that user directory).
//
// A command is a keyword and a value: `u "/data/"` or `2d="/data/biblekjv/|KJV"`.
// Keywords, in the order in which an abbreviation is matched (the first one
// beginning with the word given, case ignored: u is "user", l "lexicon", 2d
// "2directory"): directory, 2directory, dp, user, notes, 2notes, lexicon,
// 2lexicon, topics, 2topics, image, 2image. Words that begin no keyword, and
// comment lines (";" first), are skipped.
//   directory, 2directory  a version: the directory, "|" (or "~") and a short
//                          name of up to 16 characters ("YLT" is kept as "Y")
//   lexicon, 2lexicon      a lexicon directory; one named "hebrew..." is a
//                          Hebrew lexicon, any other a Greek one
//   topics, image, notes   (and their "2" forms) a topics, picture or note-set
//                          directory; a "|..." after the directory is ignored
//   user                   the user directory, where the configuration lives
//   dp                     the paragraph map

#include <cstdint>
#include <string>
#include <vector>

#include "config/settings_module_names.h"
#include "engine/engine_interface.h"

namespace velmora {

constexpr int kEngineStartOk = 0;
constexpr int kModuleListUnreadable = 100;
constexpr int kNoVersionRegistered = 301;
constexpr size_t kEngineShortNameCapacity = 16;

enum EngineKeyword : int {
    kKeyDirectory = 0,
    kKey2Directory,
    kKeyDp,
    kKeyUser,
    kKeyNotes,
    kKey2Notes,
    kKeyLexicon,
    kKey2Lexicon,
    kKeyTopics,
    kKey2Topics,
    kKeyImage,
    kKey2Image,
};

// What engine start found besides the registrations held by the engine.
struct ModuleCatalog {
    std::vector<std::string> versionNames;  // short name of each registered version, by index
    std::string defaultVersionDirectory;    // the first registered version
    std::string userDirectory;
    std::string paragraphMap;
    uint64_t startTicks = 0;
};

// The keyword a word stands for, -1 when it begins none.
int MatchEngineKeyword(const std::string& word);

// Interprets one command line.
void RunEngineCommand(EngineInterface& ops, const std::string& line, ModuleCatalog& catalog);

// Starts the engine with the command: 0, 100 when the configuration's module
// lines cannot be read, 301 when no version was registered.
int EngineStart(EngineInterface& ops, const std::string& command, ModuleCatalog& catalog);

// The start command for the data directory: u and the directory in quotes.
std::string EngineStartCommand(const std::string& hdPath);

// The module name table from what engine start registered: the directory
// names of the lexicons, topics, picture collections and note sets, and the
// versions' short names.
void FillModuleNames(EngineInterface& ops, const ModuleCatalog& catalog, ModuleNameTable& table);

}  // namespace velmora
