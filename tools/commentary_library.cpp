/*
 * Builds a read-only note set in the data directory from a SWORD commentary module. Run refuses to
 * touch items of a set that has no read-only mark. With onlyWhenOutdated it skips the work when
 * the mark's stamp matches and the map exists. Otherwise it builds into a fresh work directory and
 * swaps the result in. Build exports the module with mod2imp (or reads a given export), converts
 * it against the KJV with ImportCommentary, and writes the store, presence map, description, log
 * and stamp. SwapIn exchanges old and new items with rollback, and the work directory is removed
 * afterwards either way.
 */
#include "tools/commentary_library.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/engine.h"
#include "engine/verse_reference.h"
#include "notes/presence_map.h"
#include "notes/store_builder.h"
#include "notes/store_keys.h"
#include "platform/path_util.h"
#include "tools/commentary_importer.h"
#include "tools/imp_file.h"
#include "tools/library_builder.h"

namespace velmora {
namespace {

// Raised when the importer changes what it writes.
constexpr int kCommentaryFormat = 1;
constexpr int kGroups = 11;  // record directories 00, 03, ... 30

// A key of a SWORD module configuration file ("" when missing).
std::string ConfValue(const std::string& confText, const std::string& key) {
    // The first line starting with "KEY=" wins. A trailing CR is dropped so CRLF files read the
    // same, and a key that is present but empty also gives "".
    std::istringstream in(confText);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.rfind(key + "=", 0) == 0) return line.substr(key.size() + 1);
    }
    return {};
}

// Removes depth first: files, then each directory once it is empty. A path that is not a directory
// goes straight to Remove.
void RemoveTree(FileSystem& fs, const std::string& path) {
    if (!fs.IsDirectory(path)) {
        fs.Remove(path);
        return;
    }
    for (const DirEntry& e : fs.List(path)) RemoveTree(fs, JoinPath(path, e.name));
    fs.RemoveDirectory(path);
}

int64_t TreeSize(FileSystem& fs, const std::string& path) {
    // A missing path counts as 0 bytes.
    if (!fs.IsDirectory(path)) return fs.Exists(path) ? fs.FileSize(path) : 0;
    int64_t total = 0;
    for (const DirEntry& e : fs.List(path)) total += TreeSize(fs, JoinPath(path, e.name));
    return total;
}

// The names (in the data directory) of the files and directories of set N.
std::vector<std::string> SetItems(const std::string& name) {
    // The eleven record directories come first, then the .map, .doc and .log files, and the
    // read-only mark last; SwapIn depends on that order.
    std::vector<std::string> items;
    for (int g = 0; g < kGroups; ++g) {
        items.emplace_back(
            BaseName(StoreDirectory(name, g * kDefaultBlockSize, kDefaultBlockSize)));
    }
    for (const char* ext : {".map", ".doc", ".log", ".readonly"}) items.push_back(name + ext);
    return items;
}

std::string SecondsSince(std::chrono::steady_clock::time_point start) {
    const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
    char text[32];
    std::snprintf(text, sizeof text, "%.1f s", taken.count());
    return text;
}

std::string ReadMe(const LibraryCommentary& c, const std::string& conf) {
    std::string version = ConfValue(conf, "Version");
    std::string licence = ConfValue(conf, "DistributionLicense");
    std::string s = std::string(c.title) + "\n";
    s += "A note set of the Velmora library, one note per verse; read-only.\n\n";
    s += "Source: the SWORD module " + std::string(c.swordModule) +
         (version.empty() ? "" : ", version " + version) + ", from the Debian package " +
         c.package + ", exported with mod2imp and converted by velmora-tool library.\n";
    const std::string text = ConfValue(conf, "TextSource");
    if (!text.empty()) s += "Text source: " + text + "\n";
    s += "Licence: " +
         (licence.empty() ? std::string("see the package's copyright file") : licence) + "\n";
    const std::string description = ConfValue(conf, "Description");
    if (!description.empty()) s += "Module description: " + description + "\n";
    return s;
}

// One build of one commentary. The set's name, work directory, conf text and stamp are fixed in
// the constructor. Build and SwapIn share the work directory, and notes_ is filled by Build for
// Run's final report.
class CommentaryBuild {
  public:
    CommentaryBuild(Platform& platform, const LibraryCommentary& c,
                    const CommentaryLibraryOptions& options,
                    const std::function<void(const std::string&)>& progress)
        : platform_(platform), fs_(platform.fs), c_(c), options_(options), progress_(progress) {
        name_ = c.shortName;
        work_ = JoinPath(options.dataDir, ".import-" + name_);
        conf_ = ReadWholeFile(JoinPath(options.confDir, AsciiLower(c.swordModule) + ".conf"));
        // The stamp holds the importer format and the module's name and version. A new
        // kCommentaryFormat or a new module version makes it differ from the mark, which makes the
        // set outdated.
        stamp_ = "velmora-commentary " + std::to_string(kCommentaryFormat) + "\n" + c.swordModule +
                 " " + ConfValue(conf_, "Version") + "\n";
    }

    bool Run(std::string& error) {
        const std::string marker = JoinPath(options_.dataDir, name_ + ".readonly");
        // Without the mark, any item of the set already in the data directory counts as a person's
        // own set and stops the build.
        const bool ours = fs_.Exists(marker);
        for (const std::string& item : SetItems(name_)) {
            if (!ours && fs_.Exists(JoinPath(options_.dataDir, item))) {
                error = name_ + ": " + JoinPath(options_.dataDir, item) +
                        " belongs to a note set of your own; it is left as it is";
                return false;
            }
        }
        // A set is up to date only when it is marked, its mark holds exactly this stamp, and its
        // map exists.
        if (options_.onlyWhenOutdated && ours && ReadWholeFile(fs_.Resolve(marker)) == stamp_ &&
            fs_.Exists(JoinPath(options_.dataDir, name_ + ".map"))) {
            return true;
        }
        const auto start = std::chrono::steady_clock::now();
        // Any work directory left from an earlier run is cleared first, so the build starts empty.
        RemoveTree(fs_, work_);
        fs_.CreateDirectory(work_);
        if (!fs_.IsDirectory(work_)) {
            error = name_ + ": cannot create " + work_;
            return false;
        }
        // SwapIn runs only after a complete build, and the work directory is removed whether or
        // not either step succeeded.
        bool ok = Build(error) && SwapIn(error);
        RemoveTree(fs_, work_);
        if (ok) {
            progress_(name_ + ": done, " + std::to_string(notes_) + " notes, " +
                      std::to_string(TreeSizeOfSet() / 1024) + " KB, in " + SecondsSince(start));
        }
        return ok;
    }

  private:
    bool Export(ImpReadResult& imp, std::string& error) {
        // With exportFile set, mod2imp is not run; an export with no entries counts as unreadable.
        if (!options_.exportFile.empty()) {
            imp = ReadImpFile(options_.exportFile);
            if (imp.entries.empty()) error = name_ + ": cannot read " + options_.exportFile;
            return !imp.entries.empty();
        }
        progress_(name_ + ": exporting " + c_.swordModule);
        const std::string path = JoinPath(work_, "export.imp");
        std::vector<std::string> env;
        if (!options_.swordPath.empty()) env.push_back("SWORD_PATH=" + options_.swordPath);
        // A negative result is reported as mod2imp missing; any other nonzero result points to the
        // module's package.
        const int rc = RunToFile(options_.mod2imp, {c_.swordModule}, path, env);
        imp = rc == 0 ? ReadImpFile(path) : ImpReadResult{};
        // The export file is removed as soon as it has been read, success or not.
        fs_.Remove(path);
        if (rc != 0 || imp.entries.empty()) {
            error =
                name_ + ": could not export " + c_.swordModule +
                (rc < 0 ? " (mod2imp is missing: install libsword-utils)"
                        : " (is the Debian package " + std::string(c_.package) + " installed?)");
            return false;
        }
        return true;
    }

    bool Build(std::string& error) {
        ImpReadResult imp;
        if (!Export(imp, error)) return false;
        Engine engine(platform_);
        const std::string kjv = JoinPath(options_.dataDir, "bibleKJV");
        const int n = engine.registry().Register(kjv);
        // Conversion needs the KJV at "bibleKJV" in the data directory. Failing to register it,
        // failing to use it, or finding no verses fails the build.
        if (n < 0 || engine.UseVersion(n) != kUseOk || engine.header().verseCount() == 0) {
            error = name_ + ": the commentaries need the KJV (" + kjv + ")";
            return false;
        }
        progress_(name_ + ": converting " + std::to_string(imp.entries.size()) + " entries");
        CommentaryImportOptions importOptions;
        importOptions.verseLabels = c_.verseLabels;
        CommentaryImport imported = ImportCommentary(engine, imp, importOptions);
        imp = ImpReadResult{};  // the export's text is no longer needed

        std::string log;
        for (const std::string& line : imported.log) log += line + "\n";
        log += std::to_string(imported.entries) + " entries, " +
               std::to_string(imported.records.size()) + " notes (" +
               std::to_string(imported.leads) + " lead to another verse's note), " +
               std::to_string(imported.references) + " references, " +
               std::to_string(imported.unread) + " references not placed, " +
               std::to_string(imported.replaced) +
               " characters the DOS character set lacks (shown as \xC2\xBF)\n";
        // Only the first three warnings are shown as progress; the full log goes into the set's
        // .log file.
        for (size_t i = 0; i < imported.log.size() && i < 3; ++i) {
            progress_("  warning: " + imported.log[i]);
        }
        if (imported.log.size() > 3) {
            progress_("  ... " + std::to_string(imported.log.size() - 3) + " more warnings in " +
                      JoinPath(options_.dataDir, name_ + ".log"));
        }
        if (imported.replaced > 0) {
            progress_("  " + std::to_string(imported.replaced) +
                      " characters the DOS character set lacks were replaced");
        }

        progress_(name_ + ": writing " + std::to_string(imported.records.size()) + " notes");
        const int maxVerse = engine.header().verseCount();
        const int ntStart = engine.header().ntStart();
        StoreBuild build;
        build.moduleDir = JoinPath(work_, name_);
        build.kind = kStoreNotes;
        PresenceMap map;
        map.path = build.moduleDir + ".map";
        for (auto& [verse, lines] : imported.records) {
            // Records are numbered from verses with the version's verse count and New Testament
            // start, and the presence map marks each record that has a note.
            const int record = VerseToRecord(verse, maxVerse, ntStart);
            map.Set(record, true);
            build.records[record] = std::move(lines);
        }
        notes_ = static_cast<int>(build.records.size());
        // The lambda refers to this function's engine, so it is only valid during WriteStore
        // below.
        build.keyReference = [&](int record) {
            return VerseToReference(engine, RecordToVerse(record, maxVerse, ntStart), kNameAbbrev);
        };
        if (!WriteStore(engine.files(), build, &error)) {
            error = name_ + ": " + error;
            return false;
        }
        for (int g = 0; g < kGroups; ++g) {
            // Every record directory, so that the set looks like one made by hand.
            fs_.CreateDirectory(
                StoreDirectory(build.moduleDir, g * kDefaultBlockSize, kDefaultBlockSize));
        }
        // Each write runs only if the ones before it succeeded, and the read-only mark is written
        // last.
        bool ok = WritePresenceMap(fs_, map);
        ok = ok && Write(name_ + ".doc", ReadMe(c_, conf_));
        ok = ok && Write(name_ + ".log", log);
        ok = ok && Write(name_ + ".readonly", stamp_);
        if (!ok) error = name_ + ": cannot write into " + work_;
        return ok;
    }

    bool Write(const std::string& file, const std::string& text) {
        // Binary mode keeps the text's bytes as they are. The result is the stream's state after
        // the write.
        std::ofstream out(fs_.Resolve(JoinPath(work_, file)), std::ios::binary);
        out << text;
        return static_cast<bool>(out);
    }

    // The new set's items replace the old ones; on a failure the old ones go
    // back. While any item of the set is in the data directory, its read-only
    // mark is there too (moved out last, moved in first), so that a swap cut
    // short never leaves what looks like a person's own note set.
    bool SwapIn(std::string& error) {
        const std::string previous = JoinPath(work_, "previous");
        fs_.CreateDirectory(previous);
        std::vector<std::string> movedOut, movedIn;
        // Undoes in reverse order: new items go back to the work directory first, then the old
        // items come back from "previous".
        auto rollBack = [&]() {
            for (auto it = movedIn.rbegin(); it != movedIn.rend(); ++it) {
                fs_.Rename(JoinPath(options_.dataDir, *it), JoinPath(work_, *it));
            }
            for (auto it = movedOut.rbegin(); it != movedOut.rend(); ++it) {
                fs_.Rename(JoinPath(previous, *it), JoinPath(options_.dataDir, *it));
            }
        };
        const std::vector<std::string> items = SetItems(name_);  // the mark last
        for (const std::string& item : items) {
            const std::string from = JoinPath(options_.dataDir, item);
            // Items that do not exist are skipped, so a first build moves nothing out.
            if (!fs_.Exists(from)) continue;
            if (!fs_.Rename(from, JoinPath(previous, item))) {
                rollBack();
                error = name_ + ": cannot replace " + from;
                return false;
            }
            movedOut.push_back(item);
        }
        for (auto it = items.rbegin(); it != items.rend(); ++it) {
            const std::string from = JoinPath(work_, *it);
            // Only items the build produced are moved in; the others stay absent.
            if (!fs_.Exists(from)) continue;
            if (!fs_.Rename(from, JoinPath(options_.dataDir, *it))) {
                rollBack();
                error = name_ + ": cannot move the new " + *it + " into " + options_.dataDir;
                return false;
            }
            movedIn.push_back(*it);
        }
        return true;
    }

    // Totals the set's items as they now stand in the data directory, for the final progress line.
    int64_t TreeSizeOfSet() {
        int64_t total = 0;
        for (const std::string& item : SetItems(name_)) {
            total += TreeSize(fs_, JoinPath(options_.dataDir, item));
        }
        return total;
    }

    Platform& platform_;
    FileSystem& fs_;
    const LibraryCommentary& c_;
    const CommentaryLibraryOptions& options_;
    const std::function<void(const std::string&)>& progress_;
    std::string name_, work_, conf_, stamp_;
    int notes_ = 0;
};

}  // namespace

const std::vector<LibraryCommentary>& DefaultLibraryCommentaries() {
    // A static list built on the first call and returned by reference for the rest of the run.
    static const std::vector<LibraryCommentary> kCommentaries = {
        {"Scofield", "Scofield", "sword-comm-scofield", "Scofield Reference Notes (1917 edition)",
         false},
        {"TDavid", "TDavid", "sword-comm-tdavid", "C. H. Spurgeon, The Treasury of David", true},
    };
    return kCommentaries;
}

bool BuildLibraryCommentary(Platform& platform, const LibraryCommentary& commentary,
                            const CommentaryLibraryOptions& options,
                            const std::function<void(const std::string&)>& progress,
                            std::string& error) {
    // Builds one commentary. On failure it returns false with error set, and status lines go to
    // progress as it works.
    return CommentaryBuild(platform, commentary, options, progress).Run(error);
}

}  // namespace velmora
