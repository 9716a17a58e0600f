// The program's registrar of a new note set: Davuv.Ira gains its 2n line,
// the engine its directory and the module name table its name; a failed
// write changes nothing, and the same set is not listed twice.

#include "app/note_set_registrar.h"

#include <gtest/gtest.h>

#include "engine/file_layer.h"
#include "tests/support/test_platform.h"

namespace velmora {
namespace {

using testing::FsOp;

class Registrar : public ::testing::Test {
  protected:
    void SetUp() override {
        dir.Write("Davuv.Ira", "; VLRVersion=703\r\n; HDPATH " + dir.path() +
                                   "/\r\n; LANGUAGE ENG \"A\" \"B\"\r\n;\r\nn=\"" + dir.path() +
                                   "/notes\"\r\n");
        ASSERT_TRUE(ctl.Read(files, dir.path(), "A", "B"));
        stores.Register(kStoreNotes, dir.path() + "/notes");
        names.SetNames(kNoteSet, {"notes"});
    }
    testing::TestPlatform tp;
    testing::TempDir dir;
    FileLayer files{tp.platform};
    TBibleCtl ctl;
    StoreModules stores;
    ModuleNameTable names;
};

TEST_F(Registrar, TheNewSetIsWrittenRegisteredAndNamed) {
    ProgramNoteSetRegistrar r(ctl, files, stores, names);
    const std::string line = NoteSetConfigLine(dir.path() + "/", "study");
    ASSERT_TRUE(r.AddNoteSet(line, dir.path() + "/study"));
    EXPECT_EQ(r.added(), 1);
    EXPECT_NE(dir.Read("Davuv.Ira").find("\r\n2n=\"" + dir.path() + "/study\"\r\n"),
              std::string::npos);
    EXPECT_EQ(stores.Count(kStoreNotes), 2);
    EXPECT_EQ(stores.Get(kStoreNotes, 1)->directory, dir.path() + "/study");
    EXPECT_EQ(names.Count(kNoteSet), 2);
    EXPECT_EQ(names.NameAt(names.Range(kNoteSet).first + 1), "study");
    // Again: listed once.
    ASSERT_TRUE(r.AddNoteSet(line, dir.path() + "/study"));
    EXPECT_EQ(r.added(), 1);
    EXPECT_EQ(ctl.lines().size(), 6u);
    EXPECT_EQ(stores.Count(kStoreNotes), 2);
}

TEST_F(Registrar, AFailedWriteChangesNothing) {
    ProgramNoteSetRegistrar r(ctl, files, stores, names);
    const std::string before = dir.Read("Davuv.Ira");
    tp.fs.FailNth(FsOp::Rename, 1);
    EXPECT_FALSE(r.AddNoteSet(NoteSetConfigLine(dir.path() + "/", "study"), dir.path() + "/study"));
    EXPECT_EQ(dir.Read("Davuv.Ira"), before);
    EXPECT_EQ(ctl.lines().size(), 5u);
    EXPECT_EQ(stores.Count(kStoreNotes), 1);
    EXPECT_EQ(names.Count(kNoteSet), 1);
}

}  // namespace
}  // namespace velmora
