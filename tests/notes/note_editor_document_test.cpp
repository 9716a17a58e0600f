// The editor's document read and saved as a person's text file: lines kept
// whole, the file's permissions kept, a link's target written, and a file that
// cannot be read whole never saved over.

#include "notes/note_editor.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "notes_fixture.h"

namespace velmora::testing {
namespace {

// Uses NotesFixture's tmp, tp and store.
class EditorDocumentTest : public NotesFixture {
  protected:
    // A plain-file document for a file in the test's temporary folder.
    EditorDocument Plain(const std::string& name) {
        EditorDocument doc;
        doc.type = kEditPlainFile;
        doc.file = tmp.File(name);
        return doc;
    }
    // Loads the file and saves its lines unchanged.
    void LoadAndSave(const EditorDocument& doc) {
        const EditorLoad loaded = document.Load(doc);
        ASSERT_EQ(loaded.problem, "");
        ASSERT_EQ(document.Save(doc, loaded.lines, true).failure, SaveFailure::None);
    }
    // Permission bits including setuid, setgid and sticky, or 0 when stat fails, so a missing file
    // fails the mode comparisons.
    static unsigned Mode(const std::string& path) {
        struct stat st;
        return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
    }

    NoteEditorDocument document{store};
};

// A 10000-character line and CRLF line ends must come back byte for byte after a load and an
// unchanged save.
TEST_F(EditorDocumentTest, ALongLineSavedUnchangedIsKeptWhole) {
    const std::string text = "short\r\n" + std::string(10000, 'x') + " end\r\nlast\r\n";
    tmp.Write("TextFile.Dat", text);
    LoadAndSave(Plain("TextFile.Dat"));
    EXPECT_EQ(tmp.Read("TextFile.Dat"), text);
}

// Two different modes show that saving keeps each file's own mode rather than applying a fixed
// one.
TEST_F(EditorDocumentTest, ASavedFileKeepsItsPermissions) {
    tmp.Write("private.txt", "secret\r\n");
    ASSERT_EQ(::chmod(tmp.File("private.txt").c_str(), 0600), 0);
    LoadAndSave(Plain("private.txt"));
    EXPECT_EQ(Mode(tmp.File("private.txt")), 0600u);
    tmp.Write("shared.txt", "open\r\n");
    ASSERT_EQ(::chmod(tmp.File("shared.txt").c_str(), 0664), 0);
    LoadAndSave(Plain("shared.txt"));
    EXPECT_EQ(Mode(tmp.File("shared.txt")), 0664u);
}

TEST_F(EditorDocumentTest, SavingALinkWritesTheFileItPointsAt) {
    tmp.Write("real/notes.txt", "old\r\n");
    // The relative target resolves from the link's folder, so the link points into real.
    std::filesystem::create_symlink("real/notes.txt", tmp.File("link.txt"));
    const EditorDocument doc = Plain("link.txt");
    ASSERT_EQ(document.Load(doc).lines, std::vector<std::string>{"old"});
    ASSERT_EQ(document.Save(doc, {"new"}, true).failure, SaveFailure::None);
    EXPECT_TRUE(std::filesystem::is_symlink(tmp.File("link.txt")));
    EXPECT_EQ(tmp.Read("real/notes.txt"), "new\r\n");
    // Nothing is left beside either name.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(tmp.File("real")),
                            std::filesystem::directory_iterator()),
              1);
}

// resize_file makes a file one byte over kPersonFileLimit without writing its bytes. Each problem
// is the full path followed by the reason.
TEST_F(EditorDocumentTest, AFileThatCannotBeReadWholeGivesNoLinesAndSaysWhy) {
    std::filesystem::create_directories(tmp.File("folder"));
    std::filesystem::create_symlink("/dev/zero", tmp.File("zero"));
    ASSERT_EQ(::mkfifo(tmp.File("pipe").c_str(), 0600), 0);
    tmp.Write("huge.txt", "");
    std::filesystem::resize_file(tmp.File("huge.txt"), kPersonFileLimit + 1);
    tmp.Write("fine.txt", "one\r\ntwo\r\n");
    struct Case {
        std::string name;
        std::string problem;
    } cases[] = {
        {"folder", " is a folder, not a file"},
        {"zero", " is not a regular file (a device, a pipe or a socket)"},
        {"pipe", " is not a regular file (a device, a pipe or a socket)"},
        {"huge.txt", " is larger than 16 MB, more than a file read here may hold"},
    };
    for (const Case& c : cases) {
        const EditorLoad loaded = document.Load(Plain(c.name));
        EXPECT_TRUE(loaded.lines.empty()) << c.name;
        EXPECT_EQ(loaded.problem, tmp.File(c.name) + c.problem);
    }
    // The second read of fine.txt fails, so a file cut off partway gives no lines at all rather
    // than part of them.
    tp.fs.FailNth(FsOp::Read, 2, "fine.txt");
    const EditorLoad cut = document.Load(Plain("fine.txt"));
    EXPECT_TRUE(cut.lines.empty());
    EXPECT_EQ(cut.problem, tmp.File("fine.txt") + " could not be read: an input/output error");
    // A file that is not there yet is a new file.
    const EditorLoad fresh = document.Load(Plain("new.txt"));
    EXPECT_TRUE(fresh.lines.empty());
    EXPECT_EQ(fresh.problem, "");
}

}  // namespace
}  // namespace velmora::testing
