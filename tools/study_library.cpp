/*
 * Builds the study stores from SWORD modules: a note set, the Greek and Hebrew Strong's lexicons,
 * Nave's topics and cross references drawn from them. ImportStudyModules makes a StudyBuilder and
 * runs its steps in a fixed order. The builder holds an engine, a work directory under the data
 * directory and the map of place names to map keys. Each module is exported with mod2imp into a
 * temporary IMP file, then converted and written as a store with a read-me beside it. A stamp of
 * the format, the places and the module versions lets a later run skip the work when nothing
 * changed.
 */
#include "tools/study_library.h"

#include <fstream>
#include <sstream>

#include "engine/engine.h"
#include "engine/verse_reference.h"
#include "notes/note_sets.h"
#include "notes/presence_map.h"
#include "notes/store_builder.h"
#include "notes/store_keys.h"
#include "platform/path_util.h"
#include "platform/string_util.h"
#include "tools/imp_file.h"
#include "tools/library_builder.h"
#include "tools/module_read_me.h"
#include "tools/naves_importer.h"
#include "tools/picture_library.h"
#include "tools/strongs_importer.h"

namespace velmora {
namespace {

// Raised when the importers change what they write.
constexpr int kStudyFormat = 4;

class StudyBuilder {
  public:
    // options and progress are held by reference, so the builder must not outlive the caller's
    // arguments.
    StudyBuilder(Platform& platform, const StudyLibraryOptions& options,
                 const std::function<void(const std::string&)>& progress)
        : platform_(platform), options_(options), progress_(progress), engine_(platform) {
        if (!options.placesFile.empty()) {
            mapsOfPlaces_ = MapsOfPlaces(ReadWholeFile(options.placesFile));
        }
        work_ = JoinPath(options.dataDir, ".import-study");
        platform.fs.CreateDirectory(options.dataDir);
        platform.fs.CreateDirectory(work_);
    }

    bool Export(const std::string& module, ImpReadResult& imp, std::string& error) {
        progress_("study: exporting " + module);
        // Directory creation in the constructor is unchecked, so a missing work directory is
        // reported here instead.
        if (!platform_.fs.IsDirectory(work_)) {
            error = "study: cannot create " + work_;
            return false;
        }
        std::string path = JoinPath(work_, AsciiLower(module) + ".imp");
        std::vector<std::string> env;
        if (!options_.swordPath.empty()) env.push_back("SWORD_PATH=" + options_.swordPath);
        // A negative result is reported as mod2imp missing and any other non-zero one as the
        // module missing. A run yielding no entries fails too, and the temporary file is removed
        // in every case.
        int rc = RunToFile(options_.mod2imp, {module}, path, env);
        imp = rc == 0 ? ReadImpFile(path) : ImpReadResult{};
        platform_.fs.Remove(path);
        if (rc != 0 || imp.entries.empty()) {
            error = "study: could not export " + module +
                    (rc < 0 ? " (mod2imp is missing: install libsword-utils)"
                            : " (is its Debian package installed?)");
            return false;
        }
        return true;
    }

    // The module's read-me, NAME.doc beside its files.
    bool ReadMe(const std::string& name, const std::string& title, const std::string& module,
                const std::string& package, std::string& error) {
        const std::string path = JoinPath(options_.dataDir, name + ".doc");
        const ReadMeOrigin origin{name + ", " + title, module, package};
        if (WriteReadMe(platform_.fs, path,
                        ReadMeText(ReadSwordConf(options_.swordPath, module), origin))) {
            return true;
        }
        error = "study: could not write " + path;
        return false;
    }

    bool Lexicon(const std::string& module, bool hebrew, std::string& error) {
        ImpReadResult imp;
        if (!Export(module, imp, error)) return false;
        if (!ReadMe(hebrew ? "hebrew" : "greek",
                    hebrew ? "Strong's Hebrew lexicon" : "Strong's Greek lexicon", module,
                    hebrew ? "sword-dict-strongs-hebrew" : "sword-dict-strongs-greek", error)) {
            return false;
        }
        LexiconImport lex = ImportStrongsLexicon(imp, hebrew);
        progress_("study: writing " + std::to_string(lex.records.size()) +
                  (hebrew ? " Hebrew" : " Greek") + " lexicon entries");
        StoreBuild build;
        build.moduleDir = JoinPath(options_.dataDir, hebrew ? "hebrew" : "greek");
        build.kind = hebrew ? kStoreHebrew : kStoreGreek;
        build.records = std::move(lex.records);
        return WriteStore(engine_.files(), build, &error);
    }

    bool Naves(std::string& error) {
        ImpReadResult imp;
        // The steps short-circuit, so a failed export or read-me stops before any store is
        // written.
        if (!Export("Nave", imp, error) ||
            !ReadMe("topics", "Nave's Topical Bible", "Nave", "sword-dict-naves", error) ||
            !ReadMe("tsk", "cross references drawn from the verses of Nave's topics", "Nave",
                    "sword-dict-naves", error)) {
            return false;
        }
        std::vector<NaveTopic> topics = ReadNaveTopics(imp);
        progress_("study: writing " + std::to_string(topics.size()) + " topics");
        StoreBuild build;
        build.moduleDir = JoinPath(options_.dataDir, "topics");
        build.kind = kStoreTopics;
        build.records = NaveTopicRecords(topics);
        AddMapLines(build.records, topics.size());
        if (!WriteStore(engine_.files(), build, &error)) return false;
        return CrossReferences(topics, error);
    }

    bool CrossReferences(const std::vector<NaveTopic>& topics, std::string& error) {
        std::string kjv = JoinPath(options_.dataDir, "bibleKJV");
        int n = engine_.registry().Register(kjv);
        // The cross references are resolved against the KJV in the data directory, which must open
        // and hold verses.
        if (engine_.UseVersion(n) != kUseOk || engine_.header().verseCount() == 0) {
            error = "study: the cross references need the KJV (" + kjv + ")";
            return false;
        }
        std::map<int, std::vector<std::string>> byVerse = NaveCrossReferences(engine_, topics);
        progress_("study: writing cross references of " + std::to_string(byVerse.size()) +
                  " verses");
        const int maxVerse = engine_.header().verseCount();
        const int ntStart = engine_.header().ntStart();
        StoreBuild build;
        build.moduleDir = JoinPath(options_.dataDir, "tsk");
        build.kind = kStoreNotes;
        PresenceMap map;
        // The map lands at tsk.map in the data directory, the file ImportStudyModules checks
        // before skipping. It is written only after the store.
        map.path = build.moduleDir + ".map";
        for (auto& [verse, lines] : byVerse) {
            int record = VerseToRecord(verse, maxVerse, ntStart);
            map.Set(record, true);
            build.records[record] = std::move(lines);
        }
        // Turns a record back into its abbreviated verse name. It captures locals by reference,
        // which holds because build ends with this method.
        build.keyReference = [&](int record) {
            return VerseToReference(engine_, RecordToVerse(record, maxVerse, ntStart), kNameAbbrev);
        };
        if (!WriteStore(engine_.files(), build, &error)) return false;
        if (!WritePresenceMap(platform_.fs, map)) {
            error = "study: cannot write " + map.path;
            return false;
        }
        return true;
    }

    bool NoteSet(std::string& error) {
        // An existing note set is kept as it is; only a failure to create one is an error.
        CreateResult r = CreateNoteSet(engine_.files(), WithTrailingSlash(options_.dataDir),
                                       "notes", kRadixCode50, true, nullptr);
        if (r == CreateResult::Failed) {
            error = "study: cannot create the note set " + JoinPath(options_.dataDir, "notes");
            return false;
        }
        progress_(r == CreateResult::Created ? "study: created the note set \"notes\""
                                             : "study: the note set \"notes\" is kept as it is");
        return true;
    }

    // "Maps: I00002 I00003" under the name of a topic named like a place on a map.
    void AddMapLines(std::map<int, std::vector<std::string>>& records, size_t topics) const {
        int linked = 0;
        // Topic records are keyed 1 to topics, with the name as the first line. A name that
        // matches the places file, once trimmed and upper-cased, gets its map line inserted as the
        // second line.
        for (size_t t = 1; t <= topics; ++t) {
            auto record = records.find(static_cast<int>(t));
            if (record == records.end() || record->second.empty()) continue;
            auto maps = mapsOfPlaces_.find(AsciiUpper(Trim(record->second.front())));
            if (maps == mapsOfPlaces_.end()) continue;
            std::string line = "Maps:";
            for (int key : maps->second) line += " I" + FiveDigits(key);
            // Under the name, where it is seen even in a long topic.
            record->second.insert(record->second.begin() + 1, line);
            ++linked;
        }
        if (linked > 0) progress_("study: " + std::to_string(linked) + " topics point to maps");
    }

    std::string Stamp() const {
        // Any change to the format number, the places and their keys, or a module's version
        // changes the stamp and so forces a rebuild.
        std::string s = "velmora-study " + std::to_string(kStudyFormat) + "\n";
        for (const auto& [name, keys] : mapsOfPlaces_) {
            s += name;
            for (int key : keys) s += " " + std::to_string(key);
        }
        s += "\n";
        for (const char* m : {"StrongsGreek", "StrongsHebrew", "Nave"}) {
            s += std::string(m) + " " + SwordModuleVersion(m, options_.swordPath) + "\n";
        }
        return s;
    }

    const std::string& work() const { return work_; }

  private:
    Platform& platform_;
    const StudyLibraryOptions& options_;
    const std::function<void(const std::string&)>& progress_;
    Engine engine_;
    std::string work_;
    std::map<std::string, std::vector<int>> mapsOfPlaces_;
};

}  // namespace

bool ImportStudyModules(Platform& platform, const StudyLibraryOptions& options,
                        const std::function<void(const std::string&)>& progress,
                        std::string& error) {
    StudyBuilder builder(platform, options, progress);
    const std::string stampPath = JoinPath(builder.work(), "study.stamp");
    const std::string stamp = builder.Stamp();
    // The note set is ensured on every run, even one that skips the rest, and its result is what a
    // skipped run returns.
    bool ok = builder.NoteSet(error);
    // The work is skipped only when asked, when the stored stamp matches, and when the
    // cross-reference map from the last step exists.
    if (options.onlyWhenOutdated && ReadWholeFile(platform.fs.Resolve(stampPath)) == stamp &&
        platform.fs.Exists(JoinPath(options.dataDir, "tsk.map"))) {
        return ok;
    }
    std::string e;
    // All three steps run even after a failure. Each failure overwrites error, so the last one is
    // reported.
    if (!builder.Lexicon("StrongsGreek", false, e)) {
        ok = false;
        error = e;
    }
    if (!builder.Lexicon("StrongsHebrew", true, e)) {
        ok = false;
        error = e;
    }
    if (!builder.Naves(e)) {
        ok = false;
        error = e;
    }
    // The stamp is written only when every step, the note set included, succeeded, so a failed run
    // is redone next time.
    if (ok) std::ofstream(platform.fs.Resolve(stampPath), std::ios::binary) << stamp;
    return ok;
}

}  // namespace velmora
