// What the print commands compose, on a small compiled version, and the
// composed document read back by the print interpreter.

#include "output/print_composer.h"

#include <gtest/gtest.h>

#include "config/settings_program.h"
#include "display/ht_rep.h"
#include "engine/engine_interface.h"
#include "notes/note_sets.h"
#include "notes/note_store.h"
#include "output/print_rtf.h"
#include "platform/font_metrics.h"
#include "platform/text_encoding.h"
#include "tests/support/test_platform.h"
#include "tests/support/version_fixture.h"

namespace velmora {
namespace {

using testing::BuildVersion;
using testing::SourceWithBooks;
using testing::TempDir;
using testing::TestPlatform;

// Compiles a version of three verses in two chapters of Genesis, registers it and shows it in a
// display slot, so ComposeVerses has verses 1 to 3 to read.
class PrintComposeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ops.SetCodeTranslation(codes);
        const std::string dir =
            BuildVersion(tp.platform, tmp.File("bibleT"),
                         SourceWithBooks({"Gen 1:1 In the {beginning} [God] created.",
                                          "Gen 1:2 And the earth was void.",
                                          "Gen 2:1 Thus the heavens were finished."}));
        ASSERT_FALSE(dir.empty());
        const int n = ops.RegisterVersion(dir);
        ASSERT_EQ(ops.SetVOpt(ops.AddDisplaySlot(n, 1), false, false, false), kUseOk);
        // The size is in points; the font table carries it in half points, so 11 appears as \fs22.
        settings.options.PrinterFontName = "Printer Body";
        settings.options.PrinterFontSize = 11;
    }
    // Composes verses 1 to 3 into a SourceSink and cuts its text at each CRLF, dropping the
    // separators, so lines[i] is the i-th line the composer wrote.
    std::vector<std::string> Lines(const PrintRequest& request) {
        SourceSink sink;
        PrintSources sources{ops, codes, fonts, settings, notes};
        EXPECT_TRUE(ComposeVerses(sources, {1, 2, 3}, request, sink));
        std::vector<std::string> lines;
        const std::string& s = sink.source();
        for (size_t at = 0; at < s.size();) {
            const size_t end = s.find("\r\n", at);
            lines.push_back(s.substr(at, end - at));
            at = end + 2;
        }
        return lines;
    }

    TempDir tmp;
    TestPlatform tp;
    Engine engine{tp.platform};
    EngineInterface ops{engine};
    HTRep codes{tp.platform, ops};
    NoFontMetrics fonts;
    ProgramSettings settings;
    NoteStore notes{ops};
};

TEST_F(PrintComposeTest, VersesUnderChapterHeadingsInThePrinterFont) {
    const std::vector<std::string> lines = Lines(PrintRequest{});
    ASSERT_GE(lines.size(), 8u);
    EXPECT_EQ(lines[0].rfind("{\\rtf\\ansi {\\colortbl;", 0), 0u);
    EXPECT_NE(lines[1].find("{\\f1 Printer Body;}"), std::string::npos) << lines[1];
    EXPECT_NE(lines[1].find("\\fs22"), std::string::npos) << lines[1];
    EXPECT_EQ(lines[2], "\\li0\\fi0 \\par \\ul1 Genesis 1\\ul0 \\par ");
    // Clipboard and printer rich text: brackets in italics, braces escaped.
    EXPECT_NE(lines[3].find("1 In the \\{beginning\\} \\i1 God\\i0  created."), std::string::npos)
        << lines[3];
    // Each verse line ends its own paragraph.
    EXPECT_EQ(lines[3].substr(lines[3].size() - 5), "\\par ");
    EXPECT_EQ(lines[5], "\\li0\\fi0 \\par \\ul1 Genesis 2\\ul0 \\par ");
    EXPECT_EQ(lines.back(), "}");
    EXPECT_EQ(codes.OutputMode(), kOutputWindow);  // the mode is given back
}

TEST_F(PrintComposeTest, HeadingsAloneOrTheExegesisLayout) {
    PrintRequest request;
    request.verseText = false;
    std::vector<std::string> lines = Lines(request);
    ASSERT_EQ(lines.size(), 5u);  // header (2 lines), two headings, "}"
    request.verseText = true;
    // The exegesis layout hangs each verse: \li720\fi-720 indents the following lines half an inch
    // while the first starts at the margin, and each verse is closed by three \par.
    request.exegesis = true;
    lines = Lines(request);
    EXPECT_EQ(lines[3].rfind("\\li720\\fi-720 ", 0), 0u) << lines[3];
    EXPECT_EQ(lines[3].substr(lines[3].size() - 15), "\\par \\par \\par ");
}

// Recorded draws of the printed document: its words in order, the
// translators' word in italics.
class WordSurface : public PrintSurface {
  public:
    int ResolutionX() const override { return 300; }
    int ResolutionY() const override { return 300; }
    int PageHeight() const override { return 0; }
    // A fixed 25 pixels per character makes widths depend only on length.
    int TextWidth(const PrintFont&, std::string_view t) override {
        return 25 * static_cast<int>(t.size());
    }
    // Twice the half points, so the 22 half points of an 11-point font give 44-pixel lines.
    int LineHeight(const PrintFont& f) override { return f.halfPoints * 2; }
    // Positions are ignored; words and fonts grow together, so fonts[i] is the font words[i] was
    // drawn in.
    void DrawText(const PrintFont& f, int, int, std::string_view t) override {
        words.push_back(std::string(t));
        fonts.push_back(f);
    }
    bool NewPage() override { return true; }
    std::vector<std::string> words;
    std::vector<PrintFont> fonts;
};

TEST_F(PrintComposeTest, TheComposedDocumentPrints) {
    SourceSink sink;
    PrintSources sources{ops, codes, fonts, settings, notes};
    ComposeVerses(sources, {1}, PrintRequest{}, sink);
    WordSurface surface;
    TPrintRTF printer(surface, PrintLayout{});
    printer.PrintSource(sink.source());
    printer.Finish();
    // An escaped brace is a word of its own, drawn against the next.
    EXPECT_EQ(surface.words, (std::vector<std::string>{"Genesis", " ", "1", "1", "In", "the", "{",
                                                       "beginning", "}", "God", "created."}));
    // The heading is drawn first, in the printer font from the settings at 22 half points; index 9
    // is "God", from the bracketed word, and index 10 the word after it.
    EXPECT_EQ(surface.fonts[0].name, "Printer Body");
    EXPECT_EQ(surface.fonts[0].halfPoints, 22);
    EXPECT_TRUE(surface.fonts[9].italic);
    EXPECT_FALSE(surface.fonts[10].italic);
    // Depth 0 means every group the composer opened was closed by the end.
    EXPECT_EQ(printer.groupDepth(), 0);
}

// A note of a set whose records are UTF-8 prints as typed: characters the
// printer's 8-bit text has are in it, the others reach the surface by code.
TEST_F(PrintComposeTest, ANoteOfAUtf8SetPrintsAsTyped) {
    // café naïve ἀγάπη “love” — Zürich שָׁלוֹם
    const std::string typed =
        "caf\xC3\xA9 na\xC3\xAFve \xE1\xBC\x80\xCE\xB3\xCE\xAC\xCF\x80\xCE\xB7 "
        "\xE2\x80\x9Clove\xE2\x80\x9D \xE2\x80\x94 Z\xC3\xBCrich "
        "\xD7\xA9\xD7\x81\xD6\xB8\xD7\x9C\xD7\x95\xD6\xB9\xD7\x9D";
    // A new note set in the temporary directory, registered as a notes store, takes the typed text
    // as record 2.
    ASSERT_EQ(CreateNoteSet(engine.files(), tmp.path() + "/", "typed", kRadixCode50, true, nullptr),
              CreateResult::Created);
    const int set = ops.RecordStores().Register(kStoreNotes, tmp.File("typed"));
    ASSERT_EQ(notes.WriteRecordLines(kStoreNotes, set, 2, {typed}, false), kWriteOk);
    SourceSink sink;
    PrintSources sources{ops, codes, fonts, settings, notes};
    // Composing records 2 to 2 reports one record.
    ASSERT_EQ(ComposeRecords(sources, kStoreNotes, set, 2, 2, sink), 1);
    WordSurface surface;
    TPrintRTF printer(surface, PrintLayout{});
    printer.PrintSource(sink.source());
    printer.Finish();
    std::string printed;
    // Each drawn word is turned back into UTF-8 and joined by single blanks; the typed text has
    // single blanks between its words, so it reappears whole only if every character survived
    // printing.
    for (const std::string& w : surface.words) printed += DisplayTextToUtf8(w) + " ";
    EXPECT_NE(printed.find(typed), std::string::npos) << sink.source();
}

}  // namespace
}  // namespace velmora
