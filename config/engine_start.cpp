/*
 * Interprets engine start commands: first the start command, then each line of the configuration
 * file in the user directory. Each line is split into a keyword and a value, and the keyword is
 * matched by prefix. Versions and record stores are registered with the engine, and the remaining
 * values go into ModuleCatalog. EngineStart resets the catalog and registrations first, so the
 * user directory must come from the start command for the configuration to be found.
 * FillModuleNames then builds display names from what was registered.
 */
#include "config/engine_start.h"

#include "config/bible_ctl.h"
#include "engine/text_utils.h"
#include "platform/path_util.h"

namespace velmora {
namespace {

// The order decides abbreviations, because the first keyword that begins with the word wins: "d"
// is directory, not dp, and "2" is 2directory. The indexes equal the EngineKeyword values.
const char* const kKeywords[] = {"directory", "2directory", "dp",     "user",    "notes", "2notes",
                                 "lexicon",   "2lexicon",   "topics", "2topics", "image", "2image"};

constexpr size_t kCommandLineCapacity = 255;

// Splits "keyword value", "keyword=value" or "keyword=\"value\" ; comment".
bool SplitCommand(const std::string& line, std::string& word, std::string& value) {
    // Example: `2d="/data/x/|KJV"` gives word "2d"; the '=' is skipped, and the value is
    // "/data/x/|KJV". An unquoted value ends at its first space, and an unclosed quote runs to the
    // end of the line. Blank lines, lines starting with ';', and lines that start with '=' or '"'
    // (an empty word) return false.
    size_t i = 0;
    while (i < line.size() && line[i] == ' ') ++i;
    if (i >= line.size() || line[i] == ';') return false;
    size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '=' && line[i] != '"') ++i;
    word = line.substr(start, i - start);
    while (i < line.size() && (line[i] == ' ' || line[i] == '=')) ++i;
    if (i < line.size() && line[i] == '"') {
        size_t end = line.find('"', i + 1);
        value = line.substr(i + 1, end == std::string::npos ? std::string::npos : end - i - 1);
    } else {
        size_t end = line.find(' ', i);
        value = line.substr(i, end == std::string::npos ? std::string::npos : end - i);
    }
    return !word.empty();
}

// The directory of a store value, without a "|..." part.
std::string StoreDirectory(const std::string& value) {
    // The value is cut at the first '|', and a trailing slash is dropped.
    size_t bar = value.find('|');
    return WithoutTrailingSlash(bar == std::string::npos ? value : value.substr(0, bar));
}

void RegisterVersion(EngineInterface& ops, const std::string& value, ModuleCatalog& catalog) {
    // The value is split at the last '|'. Failing that, it is split at the last '~', but only when
    // no '/' follows it. So "/d/kjv~KJV" gives the name "KJV", while "/a~b/c" is not split.
    size_t split = value.rfind('|');
    if (split == std::string::npos) {
        size_t tilde = value.rfind('~');
        if (tilde != std::string::npos && value.find('/', tilde) == std::string::npos)
            split = tilde;
    }
    std::string dir = split == std::string::npos ? value : value.substr(0, split);
    std::string name = split == std::string::npos ? std::string() : value.substr(split + 1);
    name = TrimBlanks(name);
    // The name is cut to 16 characters before the "YLT" check.
    if (name.size() > kEngineShortNameCapacity) name.resize(kEngineShortNameCapacity);
    if (name == "YLT") name = "Y";
    // A blank directory registers nothing.
    if (TrimBlanks(dir).empty()) return;
    int n = ops.RegisterVersion(dir);
    // A negative index means the engine refused the directory; no name is stored.
    if (n < 0) return;
    // The vector grows to the engine's index, and any gap is left as an empty name.
    if (catalog.versionNames.size() <= static_cast<size_t>(n)) {
        catalog.versionNames.resize(static_cast<size_t>(n) + 1);
    }
    catalog.versionNames[static_cast<size_t>(n)] = name;
    if (n == 0) catalog.defaultVersionDirectory = ops.VersionDirectory(0);
}

}  // namespace

int MatchEngineKeyword(const std::string& word) {
    if (word.empty()) return -1;
    // Case is ignored, and the word must be a prefix of the keyword: "US" matches user, but
    // "users" matches nothing and gives -1.
    std::string lower = AsciiLower(word);
    for (int k = 0; k < static_cast<int>(std::size(kKeywords)); ++k) {
        if (std::string(kKeywords[k]).rfind(lower, 0) == 0) return k;
    }
    return -1;
}

void RunEngineCommand(EngineInterface& ops, const std::string& line, ModuleCatalog& catalog) {
    std::string word, value;
    if (!SplitCommand(line, word, value)) return;
    StoreModules& stores = ops.RecordStores();
    switch (MatchEngineKeyword(word)) {
        case kKeyDirectory:
        case kKey2Directory:
            RegisterVersion(ops, value, catalog);
            break;
        case kKeyDp:
            catalog.paragraphMap = value;
            break;
        case kKeyUser:
            catalog.userDirectory = value;
            break;
        case kKeyNotes:
        case kKey2Notes:
            stores.Register(kStoreNotes, StoreDirectory(value));
            break;
        case kKeyLexicon:
        case kKey2Lexicon: {
            std::string dir = StoreDirectory(value);
            // A base name starting with "hebrew" in any case, such as "HebrewLex", gives a Hebrew
            // lexicon; every other name gives a Greek one.
            bool hebrew = AsciiLower(std::string(BaseName(dir))).rfind("hebrew", 0) == 0;
            stores.Register(hebrew ? kStoreHebrew : kStoreGreek, dir);
            break;
        }
        case kKeyTopics:
        case kKey2Topics:
            stores.Register(kStoreTopics, StoreDirectory(value));
            break;
        case kKeyImage:
        case kKey2Image:
            stores.Register(kStoreImages, StoreDirectory(value));
            break;
        default:
            break;  // a word that begins no keyword
    }
}

int EngineStart(EngineInterface& ops, const std::string& command, ModuleCatalog& catalog) {
    // Resetting here keeps a second start from adding to the first one's registrations.
    catalog = ModuleCatalog{};
    catalog.startTicks = ops.HostPlatform().clock.Ticks();
    ops.ClearRegistrations();

    RunEngineCommand(ops, command, catalog);
    int result = kEngineStartOk;
    FileLayer& files = ops.ModuleFiles();
    VBFile* fp = nullptr;
    // 100 when the start command gave no user directory or the file cannot be opened.
    // Registrations made by the start command remain in place.
    if (catalog.userDirectory.empty() ||
        !files.VBOpen(JoinPath(catalog.userDirectory, kConfigFileName), kTextRead, fp)) {
        result = kModuleListUnreadable;
    } else {
        std::string line;
        while (files.VBLineInput(line, kCommandLineCapacity, fp)) {
            RunEngineCommand(ops, line, catalog);
        }
        files.VBClose(fp);
    }
    // Runs whether or not the configuration was read.
    ops.ResetReference();
    // Checked only after a successful read, so 100 takes precedence over 301.
    if (result == kEngineStartOk && ops.VersionCount() == 0) result = kNoVersionRegistered;
    return result;
}

std::string EngineStartCommand(const std::string& hdPath) {
    // SplitCommand reads the quoted value back whole, spaces included.
    return "u \"" + hdPath + "\"";
}

void FillModuleNames(EngineInterface& ops, const ModuleCatalog& catalog, ModuleNameTable& table) {
    table.Clear();
    const StoreModules& stores = ops.RecordStores();
    for (int kind = kStoreGreek; kind <= kStoreNotes; ++kind) {
        std::vector<std::string> names;
        for (int i = 0; i < stores.Count(kind); ++i) {
            const StoreSlot* slot = stores.Get(kind, i);
            // A missing slot gets an empty name, so each name keeps its store's index.
            names.push_back(slot ? PathBaseName(slot->directory) : std::string());
        }
        table.SetNames(kind, names);
    }
    std::vector<std::string> versions;
    for (int i = 0; i < ops.VersionCount(); ++i) {
        std::string name = static_cast<size_t>(i) < catalog.versionNames.size()
                               ? catalog.versionNames[static_cast<size_t>(i)]
                               : std::string();
        // A version with no short name, or with none recorded, shows the base name of its
        // directory.
        if (name.empty()) name = PathBaseName(ops.VersionDirectory(i));
        versions.push_back(name);
    }
    table.SetNames(kBibleVersion, versions);
}

}  // namespace velmora
