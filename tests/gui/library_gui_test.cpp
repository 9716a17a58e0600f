// The program on the default library (KJV, WEB, RV1909) when it has been
// built beside the tests (scripts/build-library); skipped otherwise.

#include <gtest/gtest.h>

#include <QTextDocument>
#include "display/qt/passage_kind.h"
#include "tests/gui/program_fixture.h"

namespace velmora {
namespace {

using testing::GuiProgram;
using testing::LibraryDir;
using testing::SaveScreenshot;

class LibraryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        library = LibraryDir();
        if (library.empty()) GTEST_SKIP() << "the default library is not built";
        for (const char* v : {"bibleKJV", "bibleWEB", "bibleRV1909"}) {
            if (std::filesystem::exists(library + "/" + v)) p.LinkVersion(library + "/" + v, v);
        }
        ASSERT_TRUE(p.Start());
    }
    std::string Text(TMdiChild* w) { return w->mwpBox()->document()->toPlainText().toStdString(); }
    std::string library;
    GuiProgram p;
};

TEST_F(LibraryTest, ThreeVersionsSideBySide) {
    const int kjv = p.VersionId("KJV"), web = p.VersionId("WEB"), rv = p.VersionId("RV1909");
    ASSERT_GE(kjv, 0);
    ASSERT_GE(web, 0);
    ASSERT_GE(rv, 0);
    p.objects->settings.window.DefaultVersion = kjv;
    p.objects->settings.modules.Range(kBibleVersion).current = kjv;
    ASSERT_TRUE(p.ViewPassage("John 3:16"));
    TMdiChild* a = p.Windows().at(0);
    EXPECT_EQ(a->windowTitle().toStdString(), "<John 3:16> (KJV)");
    EXPECT_NE(Text(a).find("For God so loved the world"), std::string::npos);
    TMdiChild* b = p.window->OpenPassageWindow(web, a->CurrentVerse(), {});
    TMdiChild* c = p.window->OpenPassageWindow(rv, a->CurrentVerse(), {});
    p.Settle();
    EXPECT_EQ(b->windowTitle().toStdString(), "<John 3:16> (WEB)");
    EXPECT_NE(Text(c).find("Porque de tal manera"), std::string::npos);
    p.window->RunCommand(61);  // side by side
    p.window->RunCommand(64);  // and together
    p.Settle();
    p.Key(a, Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(a->windowTitle().toStdString(), "<John 4:1> (KJV)");
    EXPECT_EQ(b->CurrentVerse(), a->CurrentVerse());
    EXPECT_EQ(c->CurrentVerse(), a->CurrentVerse());
    p.Key(a, Qt::Key_Up);
    EXPECT_EQ(a->windowTitle().toStdString(), "<John 3:36> (KJV)");
    SaveScreenshot(*p.window, "library_three_versions");
}

TEST_F(LibraryTest, Psalm119InOneWindow) {
    const int kjv = p.VersionId("KJV");
    TMdiChild* w = p.window->OpenPassageWindow(kjv, 1, {});
    p.Settle();
    ASSERT_TRUE(p.ViewPassage("Ps 119:105"));
    EXPECT_EQ(w->windowTitle().toStdString(), "<Psalms 119:105> (KJV)");
    const PassageBlock first = PassageOf(w)->blocks()[0];
    EXPECT_EQ(first.last - first.first + 1, 176);
    p.Key(w, Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(w->windowTitle().toStdString(), "<Psalms 120:1> (KJV)");
    p.window->RunCommand(54);  // Strong's numbers, when the KJV has them
    p.Settle();
    SaveScreenshot(*p.window, "library_psalm_120");
}

}  // namespace
}  // namespace velmora
