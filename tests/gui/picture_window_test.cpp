// Picture windows on a small image collection: View > Maps and its topic, a
// map fitted to the window and panned to both edges by the mouse, the
// pop-up's copy and both prints (read back with poppler's tools), damaged and
// oversized pictures and a missing collection closing their window, picture
// windows kept by a desktop, and two maps of the default library when it is
// built.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMouseEvent>
#include <QPrinterInfo>
#include <QScrollArea>
#include <QTextBlock>
#include <filesystem>
#include <fstream>

#include "display/qt/picture_kind.h"
#include "display/qt/record_kind.h"
#include "engine/store_modules.h"
#include "platform/qt/file_dialogs.h"
#include "tests/gui/program_fixture.h"
#include "tests/support/picture_files.h"
#include "tests/support/run_command.h"
#include "tests/support/store_fixture.h"

namespace velmora {
namespace {

using testing::GuiProgram;
using testing::SaveScreenshot;

constexpr int kBigWidth = 1500;
constexpr int kBigHeight = 1000;

class PictureWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        p.AddVersion("SEVEN", testing::SevenChapterSource("SEVEN"));
        p.data.Write("image00/i00000.VLR",
                     testing::CompressedPicture(testing::PatternBitmap(kBigWidth, kBigHeight)));
        p.data.Write("image00/i00001.BMP", testing::PatternBitmap(200, 120));
        std::string damaged = testing::CompressedPicture(testing::PatternBitmap(300, 200));
        damaged.resize(damaged.size() * 2 / 3);
        p.data.Write("image00/i00002.VLR", damaged);
        p.data.Write("image00/i00003.BMP", testing::BitmapHeader(20000, 20000, 100));
        std::string error;
        ASSERT_TRUE(testing::BuildStore(
            p.platform, p.data.File("topics"), kStoreTopics,
            {{0, {"1 FAITH"}},
             {1, {"FAITH", "# Gen 1:1"}},
             {22019, {"MAPS", "I00000  The big map", "I00001  The small map"}}},
            &error))
            << error;
        ASSERT_TRUE(p.Start());
    }

    std::vector<TMdiChild*> Pictures() {
        std::vector<TMdiChild*> out;
        for (TMdiChild* w : p.Windows()) {
            if (w->kind() == kPictureWindow && !w->destroying) out.push_back(w);
        }
        return out;
    }
    bool TempLeft() { return std::filesystem::exists(p.data.File("TMP.BMP")); }

    // The mouse moved to (x, y) of the window's visible part, as the picture
    // under it receives it.
    void MouseAt(TMdiChild* w, int x, int y) {
        PictureKind* k = PictureOf(w);
        QWidget* canvas = w->findChild<QWidget*>("Image");
        ASSERT_NE(canvas, nullptr);
        const QPointF at(x - k->position().left, y - k->position().top);
        QMouseEvent move(QEvent::MouseMove, at, canvas->mapToGlobal(at), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(canvas, &move);
    }
    void Click(TMdiChild* w) {
        QWidget* canvas = w->findChild<QWidget*>("Image");
        const QPointF at(1, 1);
        QMouseEvent press(QEvent::MouseButtonPress, at, canvas->mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(canvas, &press);
        QApplication::processEvents();
    }

    GuiProgram p;
};

TEST_F(PictureWindowTest, ViewMapsListsTheMapsAndAMapNumberOpensIt) {
    QAction* maps = p.window->MenuItem(37);
    ASSERT_NE(maps, nullptr);
    EXPECT_TRUE(maps->isVisible());
    EXPECT_TRUE(maps->isEnabled());
    ASSERT_TRUE(p.window->RunCommand(37));
    p.Settle();
    TMdiChild* topic = p.Current();
    ASSERT_NE(topic, nullptr);
    EXPECT_EQ(topic->kind(), kRecordWindow);
    EXPECT_EQ(topic->state().noteNmbr, 22019);
    // The caret on the small map's number, then Enter.
    QTextCursor caret(topic->mwpBox()->document());
    const QTextBlock line = topic->mwpBox()->document()->findBlockByNumber(2);
    ASSERT_TRUE(line.text().trimmed().startsWith("I00001")) << line.text().toStdString();
    caret.setPosition(line.position() + 2);
    topic->mwpBox()->setTextCursor(caret);
    ASSERT_TRUE(RecordOf(topic)->Follow());
    p.Settle();
    ASSERT_EQ(Pictures().size(), 1u);
    TMdiChild* w = Pictures()[0];
    EXPECT_EQ(w->caption().toStdString(), "The small map (image)");
    EXPECT_EQ(w->state().helpId, 99);
    EXPECT_EQ(w->state().noteType, 3);
    EXPECT_EQ(PictureOf(w)->picture().size(), QSize(200, 120));
    // A plain bitmap is shown from where it is: nothing to remove.
    EXPECT_FALSE(TempLeft());
    EXPECT_TRUE(std::filesystem::exists(p.data.File("image00/i00001.BMP")));
    SaveScreenshot(*p.window, "picture_from_maps_topic");
}

TEST_F(PictureWindowTest, ABigMapIsFittedAndPannedToBothEdges) {
    TMdiChild* w = p.window->OpenPictureWindow(0, 0);
    ASSERT_NE(w, nullptr);
    p.Settle();
    PictureKind* k = PictureOf(w);
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->picture().size(), QSize(kBigWidth, kBigHeight));
    EXPECT_FALSE(TempLeft());  // expanded into TMP.BMP, loaded, removed
    EXPECT_EQ(w->caption().toStdString(), "The big map (image)");
    // Larger than the window area both ways: the window fills the area, the
    // scroll ranges are the picture's.
    const QSize client = k->clientSize();
    EXPECT_LT(client.width(), kBigWidth);
    EXPECT_LT(client.height(), kBigHeight);
    EXPECT_LE(w->geometry().right(), w->mdiArea()->viewport()->width());
    EXPECT_EQ(k->area()->horizontalScrollBar()->maximum(), kBigWidth - client.width());
    EXPECT_EQ(k->area()->verticalScrollBar()->maximum(), kBigHeight - client.height());
    EXPECT_EQ(k->position().left, 0);
    SaveScreenshot(*p.window, "picture_big_map_left");

    const int hiddenW = kBigWidth - client.width();
    const int hiddenH = kBigHeight - client.height();
    // The pointer at the right and bottom edges: the whole hidden part.
    MouseAt(w, client.width(), client.height());
    EXPECT_EQ(k->pending().left, -hiddenW);
    EXPECT_EQ(k->pending().top, -hiddenH);
    EXPECT_EQ(k->position().left, 0);  // only a click moves it
    Click(w);
    EXPECT_EQ(k->position().left, -hiddenW);
    EXPECT_EQ(k->position().top, -hiddenH);
    SaveScreenshot(*p.window, "picture_big_map_right");
    // Half way across: half the hidden part (rounded toward zero).
    MouseAt(w, client.width() / 2, 0);
    EXPECT_EQ(k->pending().left, -(hiddenW * (client.width() / 2) / client.width()));
    EXPECT_EQ(k->pending().top, 0);
    // The left and top edges: back to the start.
    MouseAt(w, 0, 0);
    EXPECT_EQ(k->pending().left, 0);
    EXPECT_EQ(k->pending().top, 0);
    Click(w);
    EXPECT_EQ(k->position().left, 0);
    EXPECT_EQ(k->position().top, 0);

    // A small picture: the window's client is the picture, which never moves.
    TMdiChild* small = p.window->OpenPictureWindow(0, 1);
    ASSERT_NE(small, nullptr);
    p.Settle();
    PictureKind* s = PictureOf(small);
    EXPECT_EQ(s->clientSize(), QSize(200, 120));
    for (const auto& [x, y] : {std::pair{0, 0}, {199, 119}, {100, 60}}) {
        MouseAt(small, x, y);
        Click(small);
        EXPECT_EQ(s->position().left, 0);
        EXPECT_EQ(s->position().top, 0);
    }
}

TEST_F(PictureWindowTest, PopImgCopiesAndPrintsTheMap) {
    if (!QPrinterInfo::availablePrinters().isEmpty()) {
        GTEST_SKIP() << "a printer is installed: output would not go to a PDF file";
    }
    if (!std::filesystem::exists("/usr/bin/pdfimages")) GTEST_SKIP() << "poppler-utils";
    TMdiChild* w = p.window->OpenPictureWindow(0, 0);
    ASSERT_NE(w, nullptr);
    p.Settle();
    QMenu* pop = PictureOf(w)->popImg();
    ASSERT_NE(pop, nullptr);
    std::vector<std::string> captions;
    for (QAction* a : pop->actions()) captions.push_back(a->text().toStdString());
    EXPECT_EQ(captions,
              (std::vector<std::string>{"Copy to Clipboard", "Print", "Print As Is", "Help"}));

    QApplication::clipboard()->clear();
    pop->findChild<QAction*>("PopImgCopy")->trigger();
    EXPECT_EQ(QApplication::clipboard()->image().size(), QSize(kBigWidth, kBigHeight));

    for (const char* item : {"PopImgPrint", "PopImgPrintAsIs"}) {
        const std::string pdf = p.data.File(std::string(item) + ".pdf");
        p.window->fileDialogs().QueueAnswer(pdf);
        pop->findChild<QAction*>(item)->trigger();
        ASSERT_TRUE(std::filesystem::exists(pdf)) << item;
        const std::string info = testing::RunProgram("/usr/bin/pdfinfo", {pdf}).out;
        const size_t pages = info.find("Pages:");
        ASSERT_NE(pages, std::string::npos) << info;
        EXPECT_EQ(std::stoi(info.substr(pages + 6)), 1) << info;
        // The one picture on the page, at its own size in pixels.
        const std::string images = testing::RunProgram("/usr/bin/pdfimages", {"-list", pdf}).out;
        EXPECT_NE(images.find(" 1500  1000 "), std::string::npos) << item << "\n" << images;
        const std::string dir = testing::ScreenshotDirectory();
        if (!dir.empty()) {
            testing::RunProgram("/usr/bin/pdftoppm", {"-png", "-r", "40", pdf, dir + "/print_" + item});
        }
    }
    // Cancelling the printer dialog prints nothing.
    auto files = [&] {
        return std::distance(std::filesystem::directory_iterator(p.data.path()),
                             std::filesystem::directory_iterator());
    };
    const auto before = files();
    const int asked = p.window->fileDialogs().asked();
    p.window->fileDialogs().QueueAnswer("");
    pop->findChild<QAction*>("PopImgPrint")->trigger();
    EXPECT_EQ(p.window->fileDialogs().asked(), asked + 1);
    EXPECT_EQ(files(), before);
}

TEST_F(PictureWindowTest, PicturesThatCannotBeShownCloseTheirWindow) {
    const struct {
        const char* what;
        int key;
    } cases[] = {
        {"a damaged compressed picture", 2},
        {"a bitmap of 20000 x 20000 pixels", 3},
        {"an entry with no picture", 9},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(p.window->OpenPictureWindow(0, c.key), nullptr) << c.what;
        p.Settle();
        EXPECT_TRUE(Pictures().empty()) << c.what;
        EXPECT_FALSE(TempLeft()) << c.what;
    }
    // The collection's folder gone: the same.
    std::filesystem::rename(p.data.File("image00"), p.data.File("elsewhere"));
    EXPECT_EQ(p.window->OpenPictureWindow(0, 0), nullptr);
    p.Settle();
    EXPECT_TRUE(Pictures().empty());
    // The program goes on: a good picture still opens.
    std::filesystem::rename(p.data.File("elsewhere"), p.data.File("image00"));
    EXPECT_NE(p.window->OpenPictureWindow(0, 1), nullptr);
}

TEST_F(PictureWindowTest, ADesktopKeepsItsPictureWindows) {
    p.window->OpenPassageWindow(p.VersionId("SEVEN"), 3, {});
    ASSERT_NE(p.window->OpenPictureWindow(0, 1), nullptr);
    ASSERT_NE(p.window->OpenPictureWindow(0, 0), nullptr);  // a compressed one
    p.Settle();
    const std::string file = p.objects->settings.window.DeskTopFileName;
    p.Stop();  // ending the program writes the current desktop
    std::ifstream in(file);
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_NE(text.find("FormId=3"), std::string::npos) << text;

    ASSERT_TRUE(p.Start());
    p.Settle();
    ASSERT_EQ(Pictures().size(), 2u);
    TMdiChild* w = Pictures()[0];
    EXPECT_EQ(w->state().noteNmbr, 1);
    EXPECT_EQ(PictureOf(w)->picture().size(), QSize(200, 120));
    EXPECT_EQ(PictureOf(Pictures()[1])->picture().size(), QSize(kBigWidth, kBigHeight));
    EXPECT_EQ(p.Windows().size(), 3u);
    // Kind 3 windows come after the others.
    EXPECT_EQ(p.Windows()[0]->kind(), kPassageWindow);
    EXPECT_FALSE(TempLeft());
}

TEST(LibraryMaps, TwoMapsOfTheLibrary) {
    const std::string library = testing::LibraryDir();
    if (library.empty() || !std::filesystem::exists(library + "/image00/i00000.VLR")) {
        GTEST_SKIP() << "the default library with its maps is not built";
    }
    GuiProgram p;
    p.AddVersion("SEVEN", testing::SevenChapterSource("SEVEN"));
    p.LinkModule(library + "/image00");
    ASSERT_TRUE(p.Start());
    for (const auto& [key, name] : {std::pair{2, "library_map_tribes"}, {5, "library_map_paul"}}) {
        TMdiChild* w = p.window->OpenPictureWindow(0, key);
        ASSERT_NE(w, nullptr) << name;
        p.Settle();
        EXPECT_GT(PictureOf(w)->picture().width(), 900) << name;
        SaveScreenshot(*p.window, name);
        w->close();
        p.Settle();
    }
}

}  // namespace
}  // namespace velmora
