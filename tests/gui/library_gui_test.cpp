// The program on the default library (KJV, WEB, RV1909) when it has been
// built beside the tests (scripts/build-library); skipped otherwise.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <algorithm>
#include "app/qt/select_version_dialog.h"
#include "display/qt/list_kind.h"
#include "display/qt/passage_kind.h"
#include "display/qt/record_kind.h"
#include "notes/qt/entry_dialog.h"
#include "output/qt/export_dialog.h"
#include "platform/qt/look_alike_dialog.h"
#include "search/qt/search_dialog.h"
#include "search/qt/word_wheel_dialog.h"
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
    // Starts again with the library's modules of these names beside the versions.
    void RestartWithModules(std::initializer_list<const char*> stems) {
        p.Stop();
        for (const auto& entry : std::filesystem::directory_iterator(library)) {
            const std::string name = entry.path().filename().string();
            for (const char* stem : stems) {
                if (name.rfind(stem, 0) == 0) p.LinkModule(entry.path().string());
            }
        }
        std::filesystem::remove(p.data.File("Davuv.Ira"));  // the modules are looked for again
        ASSERT_TRUE(p.Start());
    }
    // The entry dialog of a View command, with this entry, in a new window.
    TMdiChild* View(int command, const std::string& entry) {
        p.window->dialogs().QueueScript([&](QDialog& d) {
            auto& box = static_cast<TDialogBox&>(d);
            box.text()->setEditText(QString::fromStdString(entry));
            box.newWindow()->setChecked(true);
            box.PressOk();
        });
        p.window->RunCommand(command);
        p.Settle();
        return p.Current();
    }
    static std::string Caption(TMdiChild* w) { return w->windowTitle().toStdString(); }
    // The names a look-alike list offers; `name` picked, the list
    // photographed, OK pressed.
    static std::vector<std::string> PickLookAlike(LookAlikeDialog& list, const QString& name,
                                                  const char* screenshot) {
        std::vector<std::string> offered;
        for (int i = 0; i < list.list()->count(); ++i) {
            offered.push_back(list.list()->item(i)->text().toStdString());
        }
        const auto found = list.list()->findItems(name, Qt::MatchExactly);
        if (!found.empty()) list.Pick(list.list()->row(found[0]));
        SaveScreenshot(list, screenshot);
        list.PressOk();
        return offered;
    }
    std::string library;
    GuiProgram p;
};

TEST_F(LibraryTest, SelectVersionsShowsAVersionsReadMe) {
    const int rv = p.VersionId("RV1909");
    ASSERT_GE(rv, 0);
    std::string shown;
    p.window->dialogs().QueueScript([&](QDialog& d) {
        auto& dialog = static_cast<TSelectVersion&>(d);
        dialog.ClickEntry(rv);
        if (dialog.list()->item(rv)->checkState() != Qt::Checked) dialog.ClickEntry(rv);
        // The read-me comes in a dialog of its own: read it, photograph it, close it.
        QTimer::singleShot(0, [&] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (w->objectName() != "TextFile" || !w->isVisible()) continue;
                if (auto* view = w->findChild<QPlainTextEdit*>()) {
                    shown = view->toPlainText().toStdString();
                }
                SaveScreenshot(*w, "read_me_rv1909");
                static_cast<QDialog*>(w)->accept();
            }
        });
        dialog.findChild<QPushButton*>("CmdInfo")->click();
        dialog.reject();
    });
    p.window->RunCommand(40);
    p.Settle();
    EXPECT_EQ(shown.rfind("RV1909, Reina-Valera 1909\n\nReina Valera 1909\n", 0), 0u) << shown;
    EXPECT_NE(shown.find("Santa Biblia — Reina Valera 1909"), std::string::npos) << shown;
    EXPECT_NE(shown.find("Licence: Public Domain"), std::string::npos) << shown;
    EXPECT_NE(shown.find("Origin: the SWORD module spaRV1909eb"), std::string::npos) << shown;
}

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

// The WEB and the RV1909 number Revelation alike: synchronised, each shows
// the verse the other does (the WEB's export has a 3 John 1:15 of its own).
TEST_F(LibraryTest, SynchronisedWebAndRv1909AtRevelation) {
    const int web = p.VersionId("WEB"), rv = p.VersionId("RV1909");
    ASSERT_GE(web, 0);
    ASSERT_GE(rv, 0);
    EngineInterface& ops = p.objects->ops;
    ASSERT_EQ(ops.SetVOpt(web, false, false, false), kUseOk);
    const int verse = ops.ReferenceToVerse("Re 1:1");
    TMdiChild* a = p.window->OpenPassageWindow(rv, verse, {});
    TMdiChild* b = p.window->OpenPassageWindow(web, verse, {});
    p.window->RunCommand(61);  // side by side
    p.window->RunCommand(64);  // and together
    p.Settle();
    p.Key(a, Qt::Key_Down);
    p.Key(a, Qt::Key_Up);
    EXPECT_EQ(a->windowTitle().toStdString(), "<Apocalipsis 1:1> (RV1909)");
    EXPECT_EQ(b->windowTitle().toStdString(), "<Revelation 1:1> (WEB)");
    EXPECT_NE(Text(b).find("This is the Revelation of Jesus Christ"), std::string::npos);
    SaveScreenshot(*p.window, "library_web_rv1909_revelation");
}

// A dialog that offers the reference of an RV1909 window shows its book as
// the window's caption does, and reads it back.
TEST_F(LibraryTest, ADialogOffersAReferenceInTheVersionsLetters) {
    const int rv = p.VersionId("RV1909");
    ASSERT_GE(rv, 0);
    p.objects->settings.modules.Range(kBibleVersion).current = rv;
    TMdiChild* w = p.window->OpenPassageWindow(rv, 1, {});
    p.Settle();
    ASSERT_EQ(w->windowTitle().toStdString(), "<G\u00e9nesis 1:1> (RV1909)");
    SaveScreenshot(*p.window, "rv1909_caption");
    std::string offered;
    bool copied = false;
    p.window->dialogs().QueueScript([&](QDialog& d) {
        auto& box = static_cast<TExport2ClipBoard&>(d);
        offered = box.verseReference()->currentText().toStdString();
        box.copyRtfMode()->setChecked(false);
        copied = box.PressOk();
    });
    p.window->RunCommand(12);
    EXPECT_EQ(offered, "G\u00e9nesis 1:1");
    EXPECT_TRUE(copied);
    const std::string onBoard = p.clipboard.Text();  // UTF-8, as the system has it
    EXPECT_NE(onBoard.find("el principio"), std::string::npos);
    EXPECT_NE(onBoard.find("(G\u00e9nesis 1:1 RV1909)"), std::string::npos);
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

TEST_F(LibraryTest, AMisspeltWordOfTheKjvThroughTheWordWheel) {
    const int kjv = p.VersionId("KJV");
    ASSERT_GE(kjv, 0);
    p.objects->settings.modules.Range(kBibleVersion).current = kjv;
    SearchWorkspace workspace;
    SearchEngine search(p.objects->ops.Index(), workspace);
    std::vector<std::string> offered;
    p.window->dialogs().QueueScript([](QDialog& d) {
        auto& dialog = static_cast<TSearch&>(d);
        dialog.text()->setEditText("beleive | sinners");
        dialog.PressOk();
    });
    p.window->dialogs().QueueScript([&](QDialog& d) {
        offered = PickLookAlike(static_cast<TWordWheel&>(d), "Believe", "word_wheel_kjv");
    });
    SearchDialogResult r = p.window->SearchDialog(false, search);
    // The words of the letter B that sound alike.
    EXPECT_EQ(offered, (std::vector<std::string>{"Behalf", "Belief", "Believe"}));
    ASSERT_TRUE(r.ready);
    EXPECT_EQ(p.objects->settings.window.SearchText, "Believe | sinners");
    EXPECT_GT(r.saved[0], 0);
}

// The lexicons and Nave's topics of the library, reached from a KJV passage
// with Strong's numbers, from the View menu and through the topic index.
TEST_F(LibraryTest, LexiconEntriesAndTopics) {
    RestartWithModules({"greek", "hebrew", "topics"});
    auto followAt = [](TMdiChild* w, const QString& text) {
        QTextCursor c = w->mwpBox()->document()->find(text);
        if (c.isNull()) return false;
        c.setPosition(c.selectionStart() + 1);
        w->mwpBox()->setTextCursor(c);
        return w->behaviour().Activate();
    };
    auto view = [&](int command, const std::string& entry) { return View(command, entry); };
    auto caption = [](TMdiChild* w) { return Caption(w); };

    const int kjv = p.VersionId("KJV");
    p.objects->settings.modules.Range(kBibleVersion).current = kjv;
    TMdiChild* passage = p.window->OpenPassageWindow(kjv, 1, {true, false, false});
    ASSERT_TRUE(p.ViewPassage("John 3:16"));
    ASSERT_TRUE(followAt(passage, "<2316>"));
    p.Settle();
    TMdiChild* greek = p.Current();
    EXPECT_EQ(caption(greek), "2316 (greek)");
    EXPECT_EQ(Text(greek).rfind(" θεος", 0), 0u) << Text(greek);
    SaveScreenshot(*p.window, "library_lexicon_greek");

    TMdiChild* hebrew = view(35, "0430");
    EXPECT_EQ(caption(hebrew), "0430 (hebrew)");
    EXPECT_EQ(Text(hebrew).rfind(" אלהים", 0), 0u) << Text(hebrew);
    SaveScreenshot(*p.window, "library_lexicon_hebrew");

    // The index lists the initials; S lists the topics of S.
    TMdiChild* topics = view(36, "INDEX");
    EXPECT_EQ(caption(topics), "INDEX (topics)");
    ASSERT_TRUE(followAt(topics, "5341 S"));
    EXPECT_EQ(caption(topics), "INDEX S (topics)");
    ASSERT_TRUE(followAt(topics, "SABBATIC YEAR"));
    EXPECT_EQ(caption(topics), "SABBATIC YEAR (topics)");
    SaveScreenshot(*p.window, "library_topic");
    ASSERT_TRUE(followAt(topics, "# "));
    p.Settle();
    TMdiChild* list = p.Current();
    ASSERT_EQ(list->kind(), kVerseListWindow);
    EXPECT_GT(ListOf(list)->count(), 1);
    list->close();
    p.Settle();
    p.Key(topics, Qt::Key_Escape);
    p.Key(topics, Qt::Key_Escape);
    EXPECT_EQ(caption(topics), "INDEX (topics)");
}

// Nave's GALILEE, asked for by a part of its name: the caption names it,
// each item stands on its line under its heading with its own references,
// and a double click on an item's reference opens that item's verses alone;
// its map opens under the map's name.
TEST_F(LibraryTest, TheGalileeTopicItemByItem) {
    RestartWithModules({"topics", "image"});
    const int kjv = p.VersionId("KJV");
    p.objects->settings.modules.Range(kBibleVersion).current = kjv;
    TMdiChild* topic = View(36, "galil");
    ASSERT_NE(topic, nullptr);
    EXPECT_EQ(Caption(topic), "GALILEE (topics)");
    const std::string text = Text(topic);
    // Each line with the blank the record store keeps before it.
    for (const char* line :
         {"\n 1. The northern district of Palestine\n   A city of refuge in # Jos 20:7; 21:32; "
          "1Ch 6:76\n   Cities in, given to Hiram # 1Ki 9:11; 9:12\n",
          "\n 2. Sea (Lake) of Galilee\n   Called SEA OF TIBERIAS # Joh 21:1\n"}) {
        EXPECT_NE(text.find(line), std::string::npos) << text.substr(0, 600);
    }
    p.window->showMaximized();
    p.Settle();
    SaveScreenshot(*p.window, "library_topic_galilee");

    // A double click on "9:12" of Hiram's line.
    QTextCursor c = topic->mwpBox()->document()->find("given to Hiram # 1Ki 9:11; 9:12");
    ASSERT_FALSE(c.isNull());
    c.setPosition(c.selectionEnd() - 2);
    const size_t before = p.Windows().size();
    QTest::mouseDClick(topic->mwpBox()->viewport(), Qt::LeftButton, Qt::NoModifier,
                       topic->mwpBox()->cursorRect(c).center());
    p.Settle();
    ASSERT_EQ(p.Windows().size(), before + 1);
    TMdiChild* list = p.Current();
    ASSERT_EQ(list->kind(), kVerseListWindow);
    ASSERT_EQ(ListOf(list)->count(), 2);
    EXPECT_EQ(ListOf(list)->VerseAt(1), p.objects->ops.ReferenceToVerse("1Ki 9:11"));
    EXPECT_EQ(ListOf(list)->VerseAt(2), p.objects->ops.ReferenceToVerse("1Ki 9:12"));
    list->close();
    p.Settle();

    // The map the topic names, by the map's name.
    QTextCursor map = topic->mwpBox()->document()->find("I00004");
    ASSERT_FALSE(map.isNull());
    map.setPosition(map.selectionStart() + 1);
    topic->mwpBox()->setTextCursor(map);
    ASSERT_TRUE(RecordOf(topic)->Follow());
    p.Settle();
    ASSERT_EQ(p.Current()->kind(), kPictureWindow);
    EXPECT_EQ(Caption(p.Current()), "Galilee in the Time of Jesus (image)");
}

// A name that is no topic's brings up the topics whose names look like it;
// the one picked opens.
TEST_F(LibraryTest, ATopicNameLikeNoneOffersThoseThatLookLikeIt) {
    RestartWithModules({"topics"});
    std::vector<std::string> offered;
    p.window->dialogs().QueueScript([](QDialog& d) {
        auto& box = static_cast<TDialogBox&>(d);
        box.text()->setEditText("Galilea");
        box.newWindow()->setChecked(true);
        box.PressOk();
    });
    p.window->dialogs().QueueScript([&](QDialog& d) {
        ASSERT_EQ(d.objectName(), "TopicWheel");
        offered = PickLookAlike(static_cast<LookAlikeDialog&>(d), "GALILEE", "topic_wheel_galilea");
    });
    p.window->RunCommand(36);
    p.Settle();
    EXPECT_NE(std::find(offered.begin(), offered.end(), "GALILEE"), offered.end());
    ASSERT_NE(p.Current(), nullptr);
    EXPECT_EQ(Caption(p.Current()), "GALILEE (topics)");
}

}  // namespace
}  // namespace velmora
