/*
 * Builds each Bible of the default library in steps. mod2imp exports the installed SWORD module to
 * an IMP file in a work directory. ImportBible turns the entries into version source, and
 * CompileVersion writes a version directory, to which verse marks, a read-me, a stamp and a log
 * are added. Only when all of that has succeeded is the finished directory renamed over the live
 * one, and the old one is kept until that rename works. The stamp records the library format and
 * the module's Version, so a later run with onlyWhenOutdated can skip a build that is still
 * current.
 */
#include "tools/library_builder.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/standard_verses.h"
#include "engine/verse_marks.h"
#include "platform/path_util.h"
#include "tools/bible_importer.h"
#include "tools/module_read_me.h"
#include "tools/sword_conf.h"
#include "tools/version_compiler.h"

extern char** environ;

namespace velmora {
namespace {

// Raised when the importer or compiler changes what they write, so that
// "library --quiet-if-current" rebuilds.
constexpr int kLibraryFormat = 7;

// Two lines: the format number, then "<module> <version>", with "unknown" when the configuration
// has no Version. A change in either line makes the stamp differ from the stored one and forces a
// rebuild.
std::string Stamp(const LibraryBible& bible, const std::string& swordPath) {
    return "velmora-library " + std::to_string(kLibraryFormat) + "\n" + bible.swordModule + " " +
           SwordModuleVersion(bible.swordModule, swordPath) + "\n";
}

// Elapsed time with one decimal, from whole milliseconds: 12345 ms gives "12.3 s".
std::string Seconds(std::chrono::steady_clock::time_point start) {
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                  std::chrono::steady_clock::now() - start)
                  .count();
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f s", static_cast<double>(ms) / 1000.0);
    return buf;
}

}  // namespace

std::string ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Reads the module's configuration under swordPath and maps an empty or missing Version to
// "unknown", so the stamp's second line always has a version word.
std::string SwordModuleVersion(const std::string& module, const std::string& swordPath) {
    std::string version = ReadSwordConf(swordPath, module).Get("Version");
    return version.empty() ? "unknown" : version;
}

// Built once on the first call; each row gives short name, SWORD module, Debian package, language,
// title and date, in LibraryBible's field order.
const std::vector<LibraryBible>& DefaultLibraryBibles() {
    static const std::vector<LibraryBible> kBibles = {
        {"KJV", "engKJV2006eb", "sword-text-kjv", "eng", "King James Version", "1769"},
        {"WEB", "engWEB2015eb", "sword-text-web", "eng", "World English Bible", "2020"},
        {"RV1909", "spaRV1909eb", "sword-text-sparv", "spa", "Reina-Valera 1909", "1909"},
    };
    return kBibles;
}

// The child's standard output goes to outPath (created or truncated, mode 0644) and its standard
// input comes from /dev/null; posix_spawnp searches PATH for program, and argv[0] is the name as
// given.
int RunToFile(const std::string& program, const std::vector<std::string>& args,
              const std::string& outPath, const std::vector<std::string>& extraEnv) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<std::string> envStrings;
    // The child gets this process's environment with extraEnv appended after it; the strings live
    // in envStrings until the spawn returns, which keeps envp's pointers valid.
    for (char** e = environ; *e; ++e) envStrings.emplace_back(*e);
    for (const auto& e : extraEnv) envStrings.push_back(e);
    std::vector<char*> envp;
    for (auto& e : envStrings) envp.push_back(e.data());
    envp.push_back(nullptr);
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // -1 covers a failed start, a failed wait and a child that did not exit normally; otherwise
    // the child's own exit code is returned.
    if (rc != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) < 0) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool BuildLibraryBible(Platform& platform, const LibraryBible& bible, const LibraryOptions& options,
                       const LibraryProgress& progress, std::string& error) {
    FileSystem& fs = platform.fs;
    const std::string dir = JoinPath(options.dataDir, std::string("bible") + bible.shortName);
    const std::string stampPath = JoinPath(dir, "import.stamp");
    const std::string stamp = Stamp(bible, options.swordPath);
    // A build is skipped only when the previous one is present (its version.dat) and its stamp
    // matches byte for byte; a missing stamp reads as "" and does not match.
    if (options.onlyWhenOutdated && fs.Exists(JoinPath(dir, "version.dat")) &&
        ReadWholeFile(fs.Resolve(stampPath)) == stamp) {
        return true;
    }
    auto start = std::chrono::steady_clock::now();
    // The build happens in a ".import-" directory beside the live one, in the same data directory,
    // so the last step can be a rename.
    const std::string work = JoinPath(options.dataDir, std::string(".import-") + bible.shortName);
    fs.CreateDirectory(options.dataDir);
    fs.CreateDirectory(work);
    // The check is by existence, so a work directory left from an earlier run is reused rather
    // than failing the build.
    if (!fs.IsDirectory(work)) {
        error = std::string(bible.shortName) + ": cannot create " + work;
        return false;
    }
    const std::string impPath = JoinPath(work, "export.imp");

    progress(std::string(bible.shortName) + ": exporting " + bible.swordModule);
    std::vector<std::string> env;
    if (!options.swordPath.empty()) env.push_back("SWORD_PATH=" + options.swordPath);
    // env carries SWORD_PATH only when one is set; otherwise mod2imp finds modules the system's
    // way.
    int rc = RunToFile(options.mod2imp, {bible.swordModule}, impPath, env);
    ImpReadResult imp = rc == 0 ? ReadImpFile(impPath) : ImpReadResult{};
    // An export that ran but produced no entries also fails. A negative rc gets the message that
    // mod2imp is missing; any other failure points at the package.
    if (rc != 0 || imp.entries.empty()) {
        error = std::string(bible.shortName) + ": could not export " + bible.swordModule +
                (rc < 0 ? " (mod2imp is missing: install libsword-utils)"
                        : " (is the Debian package " + std::string(bible.package) + " installed?)");
        return false;
    }

    progress(std::string(bible.shortName) + ": converting " + std::to_string(imp.entries.size()) +
             " entries");
    BibleImportOptions importOptions;
    importOptions.shortName = bible.shortName;
    importOptions.title = bible.title;
    importOptions.date = bible.date;
    importOptions.lang = bible.lang;
    BibleImportResult imported = ImportBible(imp, importOptions);
    // Swapping with an empty vector frees the entries' memory before compiling, which matters for
    // exports of tens of megabytes.
    std::vector<ImpEntry>().swap(imp.entries);  // the export is done with
    // Every warning goes to the import log; the first few are shown.
    std::string log;
    for (const auto& w : imported.warnings) log += w + "\n";
    // mapping lists the verses renumbered onto the standard scheme; the log gets the full list,
    // and progress gets one summary line.
    if (!imported.mapping.empty()) {
        log += "Numbered as the standard numbers its verses (" +
               std::to_string(imported.mapping.size()) + " changes):\n";
        for (const auto& m : imported.mapping) log += "  " + m + "\n";
        progress("  " + std::to_string(imported.mapping.size()) +
                 " verses mapped onto the standard numbering (listed in " +
                 JoinPath(dir, "import.log") + ")");
    }
    for (size_t i = 0; i < imported.warnings.size() && i < 3; ++i) {
        progress("  warning: " + imported.warnings[i]);
    }
    if (imported.warnings.size() > 3) {
        progress("  ... " + std::to_string(imported.warnings.size() - 3) + " more warnings in " +
                 JoinPath(dir, "import.log"));
    }
    // The warnings above are reported even when the import failed, so the cause can be seen.
    if (!imported.ok) {
        error = std::string(bible.shortName) + ": " + imported.error;
        return false;
    }
    // source.txt in the work directory keeps the generated source; it is removed after a
    // successful swap.
    std::ofstream(fs.Resolve(JoinPath(work, "source.txt")), std::ios::binary) << imported.source;

    progress(std::string(bible.shortName) + ": compiling " + std::to_string(imported.verses) +
             " verses");
    const std::string built = JoinPath(work, "version");
    CompileSummary summary;
    CompileOptions compileOptions;
    compileOptions.wordTokensWhenNeeded = true;  // a large vocabulary needs 16-bit tokens
    VersionSource source;
    bool compiled = ParseVersionSource(imported.source, source, error);
    // The source text is freed once parsed. The parse result is combined with the compile, so a
    // parse error skips compiling and keeps its own message.
    std::string().swap(imported.source);
    compiled = compiled && CompileVersion(platform, source, compileOptions, built, &summary, error);
    if (!compiled) {
        error = std::string(bible.shortName) + ": " + error;
        return false;
    }
    // Marks are written only for a text with exactly the standard verse count, and only when some
    // verse is marked; otherwise the version gets no marks file.
    if (imported.verses == kStandardVerses) {
        VerseMarks marks;
        for (int v : imported.marked) marks.Set(v, true);
        if (!imported.marked.empty() &&
            !marks.Save(fs, JoinPath(built, verse_mark_layout::kFileName))) {
            error = std::string(bible.shortName) + ": could not write the verse marks";
            return false;
        }
    }
    const ReadMeOrigin origin{std::string(bible.shortName) + ", " + bible.title, bible.swordModule,
                              bible.package};
    const std::string readMe = JoinPath(built, std::string(bible.shortName) + ".doc");
    if (!WriteReadMe(fs, readMe,
                     ReadMeText(ReadSwordConf(options.swordPath, bible.swordModule), origin))) {
        error = std::string(bible.shortName) + ": could not write " + readMe;
        return false;
    }
    // Stamp and log go into the new directory before the swap, so they arrive together with it;
    // neither write is checked.
    std::ofstream(fs.Resolve(JoinPath(built, "import.stamp")), std::ios::binary) << stamp;
    std::ofstream(fs.Resolve(JoinPath(built, "import.log")), std::ios::binary) << log;

    // Swap the new directory in only when it is complete.
    const std::string old = JoinPath(work, "previous");
    // The live directory is first moved aside into the work directory. If the new one then cannot
    // take its place, the old one is moved back so a usable version remains.
    if (fs.Exists(dir) && !fs.Rename(dir, old)) {
        error = std::string(bible.shortName) + ": cannot replace " + dir;
        return false;
    }
    if (!fs.Rename(built, dir)) {
        if (fs.Exists(old)) fs.Rename(old, dir);
        error = std::string(bible.shortName) + ": cannot move the new version into " + dir;
        return false;
    }
    // Cleanup removes the old version's files one level deep and then its directory; the work
    // directory is removed last.
    for (const char* leftover : {"export.imp", "source.txt"}) fs.Remove(JoinPath(work, leftover));
    if (fs.Exists(old)) {
        for (const auto& e : fs.List(old)) fs.Remove(JoinPath(old, e.name));
        fs.RemoveDirectory(old);
    }
    fs.RemoveDirectory(work);
    progress(std::string(bible.shortName) + ": done, " + std::to_string(summary.dictionaryWords) +
             " words, in " + Seconds(start));
    return true;
}

}  // namespace velmora
