#pragma once
// A data directory with one note set ("mynotes", radix 50), a Greek and a
// Hebrew lexicon and a topics module, over the standard 66-book header.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine_interface.h"
#include "engine/verse_reference.h"
#include "notes/note_store.h"
#include "notes/presence_map.h"
#include "tests/support/header_fixture.h"
#include "tests/support/test_platform.h"

namespace velmora::testing {

class NotesFixture : public ::testing::Test {
  protected:
    NotesFixture() {
        InstallHeader(engine, StandardHeader());
        notesDir = tmp.path() + "/mynotes";
        PresenceMap map;
        map.path = notesDir + ".map";
        EXPECT_TRUE(WritePresenceMap(tp.fs, map));
        ops.RecordStores().Register(kStoreGreek, tmp.path() + "/greek");
        ops.RecordStores().Register(kStoreHebrew, tmp.path() + "/hebrew");
        ops.RecordStores().Register(kStoreTopics, tmp.path() + "/topics");
        ops.RecordStores().Register(kStoreNotes, notesDir);
        store.SetReferenceFormatter(
            [this](int verse) { return ops.ReferenceOfVerse(verse, kNameAbbrev); });
    }

    // Verse of a typed reference in the standard header.
    int Verse(const std::string& ref) { return ops.ReferenceToVerse(ref); }

    // The record file of a note on a verse, relative to the temporary directory.
    std::string NoteFile(int verse) {
        std::string file;
        store.RecordFile(kStoreNotes, 0, verse, file);
        return file;
    }

    std::vector<std::string> Lines(int kind, int index, int key) {
        std::vector<std::string> lines;
        store.ReadRecord(kind, index, key, lines);
        return lines;
    }

    TestPlatform tp;
    TempDir tmp;
    // The fixture owns the engine; the code under test reaches it through ops.
    Engine engine{tp.platform};
    EngineInterface ops{engine};
    NoteStore store{ops};
    std::string notesDir;
};

// Reads a whole file through the real file system ("" when missing).
inline std::string Slurp(const std::string& path) {
    auto fs = MakePosixFileSystem();
    auto f = fs->Open(path, OpenMode::Read);
    if (!f) return {};
    std::string out;
    char buf[4096];
    for (int64_t n; (n = f->Read(buf, sizeof buf)) > 0;) out.append(buf, static_cast<size_t>(n));
    return out;
}

inline bool FileExists(const std::string& path) {
    return MakePosixFileSystem()->Exists(path);
}

}  // namespace velmora::testing
