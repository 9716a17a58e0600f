// Printing from the main window onto PDF files, read back with poppler's
// pdftotext (the words, in reading order) and pdftoppm (page images under
// build/screenshots): Psalm 117, a verse list in two columns, the printer
// options, a text window's Print, and outputs that cannot be written.

#include <gtest/gtest.h>

#include <cerrno>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPrintPreviewWidget>
#include <QPrinterInfo>
#include <QScrollBar>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "display/ht_rep.h"
#include "output/print_composer.h"
#include "output/qt/painter_surface.h"
#include "output/qt/print_dialog.h"
#include "output/qt/print_output.h"
#include "output/qt/printer_options_dialog.h"
#include "platform/legacy_fonts.h"
#include "platform/qt/file_dialogs.h"
#include "tests/gui/program_fixture.h"
#include "tests/support/store_fixture.h"

namespace velmora::testing {
namespace {

// The two verses of Psalm 117, used to build the test Bible and then looked for in the printed PDF
// and rich-text files.
const char* kPsalm117[] = {
    "O praise the LORD, all ye nations: praise him, all ye people.",
    "For his merciful kindness is great toward us: and the truth of the LORD endureth for "
    "ever. Praise ye the LORD.",
};

// Psalms 1 to 120, three verses each but Psalm 117 with its two.
std::string PsalmsSource() {
    std::string s = "@name PSA\n@title Psalms Test Version\n@date 2026\n";
    s += "@book Ps | Psalms | Psa\n";
    for (int c = 1; c <= 120; ++c) {
        // Psalm 117 gets two verses and every other psalm three, so the 120 psalms make 119 × 3 +
        // 2 = 359 verses.
        const int verses = c == 117 ? 2 : 3;
        for (int v = 1; v <= verses; ++v) {
            s += "Ps " + std::to_string(c) + ":" + std::to_string(v) + " ";
            s += c == 117 ? kPsalm117[v - 1]
                          : "Psalm " + std::to_string(c) + " verse " + std::to_string(v) +
                                " sings of mercy and of truth for ever.";
            s += "\n";
        }
    }
    return s;
}

std::string Shell(const std::string& command) {
    std::string out;
    // Reads the command's standard output until EOF in 4096-byte chunks. If popen fails the result
    // is empty, which callers treat the same as a missing tool or a blank page.
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return out;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
    pclose(pipe);
    return out;
}

// Words separated by single blanks.
std::string Words(const std::string& text) {
    std::istringstream in(text);
    std::string word, out;
    while (in >> word) out += (out.empty() ? "" : " ") + word;
    return out;
}

std::string ScreenshotDir() {
    // The environment variable wins; the compiled-in folder is used only when it is unset or
    // empty. An empty result means screenshots are not saved.
    const char* dir = std::getenv("VELMORA_SCREENSHOTS");
#ifdef VELMORA_SCREENSHOT_DIR
    if (!dir || !*dir) dir = VELMORA_SCREENSHOT_DIR;
#endif
    return dir ? dir : "";
}

// The pages as PNG images beside the other screenshots.
void SavePages(const std::string& pdf, const std::string& name) {
    const std::string dir = ScreenshotDir();
    if (dir.empty()) return;
    std::filesystem::create_directories(dir);
    // At 50 dpi, pdftoppm writes one PNG per page, each named with the given prefix and a
    // page-number suffix.
    Shell("pdftoppm -png -r 50 '" + pdf + "' '" + dir + "/" + name + "'");
}

class PrintTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Tests are skipped when a printer is installed, because printing would go to that printer
        // instead of to a PDF file the test can read.
        if (!QPrinterInfo::availablePrinters().isEmpty()) {
            GTEST_SKIP() << "a printer is installed: output would not go to a PDF file";
        }
        // command -v prints the tool's path when it is found and nothing otherwise, so empty
        // output means pdftotext is missing.
        if (Shell("command -v pdftotext").empty()) GTEST_SKIP() << "pdftotext (poppler-utils)";
        p.AddVersion("PSA", PsalmsSource());
        ASSERT_TRUE(BuildNoteSet(p.platform, p.data.path(), "notes"));
        ASSERT_TRUE(p.Start());
    }

    // Runs a print command whose dialog the script fills in; the PDF file
    // chooser answers path.
    void PrintCommand(int code, const std::string& path, std::function<void(TPrinter&)> script) {
        // The script is queued before RunCommand, so it runs when the command opens its dialog. A
        // dialog that is not a TPrinter fails the test instead of being scripted.
        p.window->dialogs().QueueScript([&](QDialog& d) {
            auto* printer = dynamic_cast<TPrinter*>(&d);
            ASSERT_NE(printer, nullptr);
            script(*printer);
        });
        // The queued answer is taken by the file chooser that opens after the print dialog is
        // accepted.
        p.window->fileDialogs().QueueAnswer(path);
        EXPECT_TRUE(p.window->RunCommand(code));
        p.Settle();
    }

    // The plain text of a verse: its number and words.
    std::string PlainVerse(int verse) {
        EngineInterface& ops = p.objects->ops;
        // Resets the verse options with all flags false, so the text and verse numbers match what
        // Verse() resolves.
        ops.SetVOpt(0, false, false, false);
        HTRep& codes = p.objects->codes;
        // The display codes are loaded only when none are in use yet. The output mode is switched
        // to plain for this one verse and then restored, so later output is unaffected.
        if (codes.highestUsed() < 0) codes.LoadDisplayCodes(false);
        const int mode = codes.OutputMode();
        codes.SetOutputMode(kOutputPlain);
        std::string line;
        ops.GetVerseText(verse, line, kLabelVerseNumber);
        codes.SetOutputMode(mode);
        return Words(line);
    }

    int Verse(const std::string& reference) {
        p.objects->ops.SetVOpt(0, false, false, false);
        return p.objects->ops.ReferenceToVerse(reference);
    }

    GuiProgram p;
};

TEST_F(PrintTest, Psalm117PrintsToAPdfFileWithItsTitle) {
    const std::string pdf = p.data.File("psalm117.pdf");
    PrintCommand(14, pdf, [](TPrinter& d) {
        d.range()->setText("Ps 117");
        d.title()->setText("Praise");
        EXPECT_EQ(d.windowTitle(), "Print Passage");  // what it does
        SaveScreenshot(d, "print_dialog");
        d.PressOk();
    });
    ASSERT_TRUE(std::filesystem::exists(pdf));
    // Verses of Psalm 117 are numbered consecutively, so the second verse is first + 1.
    const int first = Verse("Ps 117:1");
    std::string heading = p.objects->ops.ReferenceOfVerse(first, 3);
    // The verse part after the last colon is cut off: a reference such as "Ps 117:1" would leave
    // "Ps 117" as the heading.
    heading = heading.substr(0, heading.rfind(':'));
    const std::string expected =
        Words("Praise 1 " + heading + " " + PlainVerse(first) + " " + PlainVerse(first + 1));
    // With -layout the page number stays on the title's line.
    EXPECT_EQ(Words(Shell("pdftotext -layout '" + pdf + "' -")), expected);
    // Guards against a vacuous match, in case PlainVerse returned no text and both sides were
    // nearly empty.
    EXPECT_NE(expected.find(kPsalm117[1]), std::string::npos);
    SavePages(pdf, "print_psalm117");
}

TEST_F(PrintTest, AVerseListPrintsInTwoColumnsOverPages) {
    std::vector<int16_t>& list = p.objects->settings.window.UserVerseList;
    const int from = Verse("Ps 1:1"), to = Verse("Ps 60:3");
    // Element 0 of the list holds the count of verses after it. Ps 1:1 to Ps 60:3 is 60 × 3 = 180
    // consecutive verses, so the list has 181 entries and list[0] is 180.
    list.assign(1, 0);
    for (int v = from; v <= to; ++v) list.push_back(static_cast<int16_t>(v));
    list[0] = static_cast<int16_t>(list.size() - 1);
    const std::string pdf = p.data.File("list.pdf");
    PrintCommand(15, pdf, [](TPrinter& d) {
        // %n in the title stands for the page number: page 2 is expected to begin "Verse list 2".
        d.title()->setText("Verse list %n");
        d.twoColumns()->setChecked(true);
        d.PressOk();
    });
    ASSERT_TRUE(std::filesystem::exists(pdf));
    const std::string pages = Shell("pdfinfo '" + pdf + "' | grep Pages");
    EXPECT_NE(pages.find("Pages:"), std::string::npos);
    // atoi skips the blanks after "Pages:". If grep found nothing, find gives npos, npos + 1 wraps
    // to 0, and the empty string gives 0, which then fails the check that there are at least two
    // pages.
    const int count = std::atoi(pages.substr(pages.find(':') + 1).c_str());
    EXPECT_GE(count, 2);
    // Page by page, the title with its number, then the verses in order.
    std::string all;
    for (int page = 1; page <= count; ++page) {
        const std::string text = Words(Shell("pdftotext -f " + std::to_string(page) + " -l " +
                                             std::to_string(page) + " '" + pdf + "' -"));
        // rfind with position 0 only matches at the start, so each page's text must begin with its
        // own title and number.
        EXPECT_EQ(text.rfind("Verse list " + std::to_string(page), 0), 0u) << text;
        all += " " + text;
    }
    size_t at = 0;
    for (int v = from; v <= to; ++v) {
        const std::string verse = PlainVerse(v);
        // Each search starts where the previous verse ended, so the verses must appear in list
        // order across all pages, not just somewhere in the text.
        const size_t found = all.find(verse, at);
        ASSERT_NE(found, std::string::npos) << verse;
        at = found + verse.size();
    }
    // The second column is used: some line starts right of the page's middle.
    const std::string layout = Shell("pdftotext -layout -f 1 -l 1 '" + pdf + "' -");
    EXPECT_NE(layout.find("Psalm 1 verse 1"), std::string::npos);
    bool right = false;
    std::istringstream lines(layout);
    for (std::string line; std::getline(lines, line);) {
        const size_t word = line.find("Psalm ");
        // In -layout output, a "Psalm " that starts past column 40 is taken to be in the
        // right-hand column.
        if (word != std::string::npos && word > 40) right = true;
    }
    EXPECT_TRUE(right) << layout;
    SavePages(pdf, "print_verse_list");
}

// The notes of the current note set: under their verses, or alone.
TEST_F(PrintTest, NotesPrintUnderTheirVersesOrAlone) {
    const int verse = Verse("Ps 117:2");
    // Stores one note line for Ps 117:2 in the notes store. The return value 0 is asserted as
    // success before anything is printed.
    ASSERT_EQ(p.objects->notes.WriteRecordLines(kStoreNotes, 0, verse,
                                                {"Mercy and truth meet here."}, false),
              0);
    const std::string pdf = p.data.File("notes.pdf");
    PrintCommand(14, pdf, [](TPrinter& d) {
        d.range()->setText("Ps 117");
        d.verseNotes()->setChecked(true);
        d.PressOk();
    });
    std::string text = Words(Shell("pdftotext '" + pdf + "' -"));
    const size_t second = text.find("2 For his merciful kindness");
    const size_t note = text.find("Mercy and truth meet here.");
    ASSERT_NE(second, std::string::npos) << text;
    EXPECT_GT(note, second) << text;
    // find and rfind agree only when the word occurs once, so the note is printed a single time,
    // after verse 2.
    EXPECT_EQ(note, text.rfind("Mercy")) << text;  // once, after its verse
    SavePages(pdf, "print_verse_notes");

    const std::string alone = p.data.File("notes-alone.pdf");
    PrintCommand(16, alone, [](TPrinter& d) {
        // The range Ps 100-120 covers the noted verse. Printing the notes alone must show the note
        // but none of the verse text.
        d.range()->setText("Ps 100-120");
        d.PressOk();
    });
    text = Words(Shell("pdftotext '" + alone + "' -"));
    EXPECT_NE(text.find("Mercy and truth meet here."), std::string::npos) << text;
    EXPECT_EQ(text.find("O praise"), std::string::npos) << text;  // no verse text
}

TEST_F(PrintTest, PreviewShowsThePagesWithoutPrinting) {
    std::vector<int16_t>& list = p.objects->settings.window.UserVerseList;
    list.assign(1, 0);
    // Ps 1:1 to Ps 40:3 is 120 verses, enough to fill at least two pages. As in the two-column
    // test, list[0] then holds the count.
    for (int v = Verse("Ps 1:1"); v <= Verse("Ps 40:3"); ++v)
        list.push_back(static_cast<int16_t>(v));
    list[0] = static_cast<int16_t>(list.size() - 1);
    int pages = 0;
    // The two scripts are used in order: the first answers the print dialog by pressing Preview,
    // and the second answers the preview dialog that this opens.
    p.window->dialogs().QueueScript([](QDialog& d) {
        auto& printer = dynamic_cast<TPrinter&>(d);
        printer.PressPreview();
    });
    p.window->dialogs().QueueScript([&](QDialog& d) {
        auto* preview = d.findChild<QPrintPreviewWidget*>();
        ASSERT_NE(preview, nullptr);
        // Laying out the preview first makes pageCount reflect the real pages.
        preview->updatePreview();
        pages = preview->pageCount();
        SaveScreenshot(d, "print_preview");
    });
    // The file-dialog count is compared before and after the command, so previewing must not open
    // the PDF file chooser.
    const int asked = p.window->fileDialogs().asked();
    EXPECT_TRUE(p.window->RunCommand(15));
    EXPECT_GE(pages, 2);
    EXPECT_EQ(p.window->fileDialogs().asked(), asked);  // no file was asked for
}

TEST_F(PrintTest, OutputsThatCannotBeWrittenLeaveEverythingAsItWas) {
    // A PDF file in a folder that does not exist.
    const std::string missing = p.data.File("no-such-folder/out.pdf");
    p.messages.ClearShown();
    // A target inside a folder that does not exist must produce exactly one message and no file.
    PrintCommand(14, missing, [](TPrinter& d) {
        d.range()->setText("Ps 117");
        d.PressOk();
    });
    EXPECT_FALSE(std::filesystem::exists(missing));
    ASSERT_EQ(p.messages.shown().size(), 1u);
    EXPECT_NE(p.messages.LastText().find("cannot be written"), std::string::npos);
    // A rich-text file there, and then one that can be written.
    p.messages.ClearShown();
    // The file chooser is given no answer here, because the output field of the dialog is filled
    // in directly.
    PrintCommand(14, "", [&](TPrinter& d) {
        d.range()->setText("Ps 117");
        d.output()->setText(QString::fromStdString(p.data.File("no-such-folder/out")));
        d.PressOk();
    });
    EXPECT_EQ(p.messages.shown().size(), 1u);
    // A failed rich-text write must not create the missing folder along the way.
    EXPECT_FALSE(std::filesystem::exists(p.data.File("no-such-folder")));
    p.messages.ClearShown();
    PrintCommand(14, "", [&](TPrinter& d) {
        d.range()->setText("Ps 117");
        d.output()->setText(QString::fromStdString(p.data.File("psalm.txt")));
        d.PressOk();
    });
    // A name ending in .txt is written as a .RTF file, and the message shown names that file.
    EXPECT_NE(p.messages.LastText().find("psalm.RTF"), std::string::npos);
    std::ifstream in(p.data.File("psalm.RTF"), std::ios::binary);
    std::string rtf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The file must start with the RTF header and end with a closing brace followed by CR LF.
    EXPECT_EQ(rtf.rfind("{\\rtf\\ansi", 0), 0u);
    EXPECT_NE(rtf.find(kPsalm117[0]), std::string::npos);
    EXPECT_EQ(rtf.substr(rtf.size() - 3), "}\r\n");
}

// On a full disk a rich-text file is not reported written: the message says
// what failed and the file printed before stays as it was.
TEST_F(PrintTest, AFullDiskKeepsTheOldFileAndSaysSo) {
    // A PDF file cut short (as a full disk leaves one) is no finished file.
    const std::string pdf = p.data.File("psalm117.pdf");
    PrintCommand(14, pdf, [](TPrinter& d) {
        d.range()->setText("Ps 117");
        d.PressOk();
    });
    // The complete print is the baseline; half of its bytes must then be judged incomplete.
    ASSERT_TRUE(PdfComplete(*p.fs, pdf));
    std::string whole;
    {
        std::ifstream f(pdf, std::ios::binary);
        whole.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    }
    p.data.Write("cut.pdf", whole.substr(0, whole.size() / 2));
    EXPECT_FALSE(PdfComplete(*p.fs, p.data.File("cut.pdf")));

    // On a full disk a rich-text file is not reported written: the message
    // says what failed and the file printed before stays as it was.
    const std::string rtf = p.data.Write("psalm.RTF", "the document printed before");
    // Arranges a disk-full error (ENOSPC) for a write to psalm.RTF, so the print command reaches
    // that failure.
    p.fs->FailNth(testing::FsOp::Write, 1, "psalm.RTF", ENOSPC);
    p.messages.ClearShown();
    PrintCommand(14, "", [&](TPrinter& d) {
        d.range()->setText("Ps 117");
        d.output()->setText(QString::fromStdString(p.data.File("psalm.txt")));
        d.PressOk();
    });
    ASSERT_EQ(p.messages.shown().size(), 1u);
    EXPECT_EQ(p.messages.LastText(), "The file " + rtf +
                                         " cannot be written: the disk is full. The old file is "
                                         "kept.");
    std::ifstream in(rtf, std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()),
              "the document printed before");
    // No file whose name holds ".$$$" may be left in the data folder after the failed write.
    for (const auto& entry : std::filesystem::directory_iterator(p.data.path())) {
        EXPECT_EQ(entry.path().string().find(".$$$"), std::string::npos) << entry.path();
    }
}

TEST_F(PrintTest, ThePrinterOptionsDialogRefusesValuesOutOfRangeAndStoresTheRest) {
    // Starting values set before the dialog opens, so the checks below can see how the dialog
    // changes each of them.
    p.objects->settings.options.PrinterPageSize = 59;
    p.objects->settings.options.PrinterLineSize = 65;
    p.objects->settings.options.PrinterTopMargin = 6;
    p.objects->settings.options.PrinterLeftMargin = 6;
    p.window->dialogs().QueueScript([](QDialog& d) {
        auto& o = dynamic_cast<TPrintOptions&>(d);
        EXPECT_TRUE(o.english()->isChecked());
        // The value 17 is refused when editing finishes, and the field goes back to the stored 6.
        o.field(kOptTopMargin)->setText("17");  // refused
        Q_EMIT o.field(kOptTopMargin)->editingFinished();
        EXPECT_EQ(o.field(kOptTopMargin)->text(), "6");
        // Moving the scroll bar updates its text field and unchecks the English choice.
        o.bar(kOptLeftMargin)->setValue(10);
        EXPECT_EQ(o.field(kOptLeftMargin)->text(), "10");
        EXPECT_FALSE(o.english()->isChecked());
        // After the switch to metric, the test expects a page size of 70 and a left margin of 6.
        o.metric()->click();
        EXPECT_EQ(o.field(kOptPageSize)->text(), "70");
        EXPECT_EQ(o.field(kOptLeftMargin)->text(), "6");
        o.port()->setEditText("LPT1");
        EXPECT_EQ(o.windowTitle(), "Printer Settings");  // message 290
        SaveScreenshot(o, "printer_options_dialog");
        o.PressOk();
    });
    EXPECT_TRUE(p.window->RunCommand(44));
    // The stored settings are the values shown after the metric switch, plus the typed port.
    EXPECT_EQ(p.objects->settings.options.PrinterPageSize, 70);
    EXPECT_EQ(p.objects->settings.options.PrinterLeftMargin, 6);
    EXPECT_EQ(p.objects->settings.options.Printer, "LPT1");
}

TEST_F(PrintTest, ATextWindowPrintsItsOwnDocument) {
    ASSERT_TRUE(p.ViewPassage("Ps 117"));
    TMdiChild* w = p.Current();
    ASSERT_NE(w, nullptr);
    // The popup is prepared first, so the PopMenuPrint action exists and its enabled state matches
    // this window.
    w->PreparePopup();
    QAction* print = w->findChild<QAction*>("PopMenuPrint");
    ASSERT_NE(print, nullptr);
    ASSERT_TRUE(print->isEnabled());
    // A name typed without an extension is written as a PDF file should be.
    const std::string pdf = p.data.File("window.pdf");
    // The answer has no extension. The checks below expect no file under that bare name and a PDF
    // with .pdf appended.
    p.window->fileDialogs().QueueAnswer(p.data.File("window"));
    print->trigger();
    EXPECT_FALSE(std::filesystem::exists(p.data.File("window")));
    ASSERT_TRUE(std::filesystem::exists(pdf));
    const std::string text = Words(Shell("pdftotext '" + pdf + "' -"));
    EXPECT_NE(text.find(kPsalm117[0]), std::string::npos) << text;
    SavePages(pdf, "print_window");
}

}  // namespace
}  // namespace velmora::testing

namespace velmora::testing {
namespace {

// Words of the legacy fonts print as the Unicode letters the screen shows;
// Hebrew words, stored letter-reversed, come back in reading order.
TEST(PrintUnicodeTest, LegacyFontWordsBecomeUnicode) {
    const std::string word = "abgd";
    const struct {
        const char* font;
        LegacyFont legacy;
        bool reversed;
    } cases[] = {{"ZURovi", LegacyFont::Greek, false},
                 {"VUDeva", LegacyFont::Hebrew, true},
                 {"Natasha", LegacyFont::Cyrillic, false},
                 {"DejaVu Sans", LegacyFont::None, false}};
    for (const auto& c : cases) {
        PrintFont font;
        font.name = c.font;
        QString expected = QString::fromStdString(LegacyFontToUtf8(c.legacy, word));
        // With the last argument false, Hebrew comes back reversed; with true it stays in the
        // order LegacyFontToUtf8 gives.
        if (c.reversed) std::reverse(expected.begin(), expected.end());
        EXPECT_EQ(PainterSurface::ToUnicode(font, word, false), expected) << c.font;
        // Records keep Hebrew in reading order.
        EXPECT_EQ(PainterSurface::ToUnicode(font, word, true),
                  QString::fromStdString(LegacyFontToUtf8(c.legacy, word)))
            << c.font;
        // For the legacy fonts the conversion must actually change the word. For DejaVu Sans this
        // check is skipped.
        if (c.legacy != LegacyFont::None) {
            EXPECT_NE(expected, QString("abgd")) << c.font;
        }
    }
}

}  // namespace
}  // namespace velmora::testing

namespace velmora::testing {
namespace {

// On the default library: Psalm 117 of the KJV, and lexicon entries whose
// Greek and Hebrew words print as Unicode letters.
class LibraryPrintTest : public ::testing::Test {
  protected:
    void SetUp() override {
        library = LibraryDir();
        // The tests are skipped when no default library is found or a printer is installed.
        if (library.empty()) GTEST_SKIP() << "the default library is not built";
        if (!QPrinterInfo::availablePrinters().isEmpty()) GTEST_SKIP() << "a printer is installed";
        p.LinkVersion(library + "/bibleKJV", "bibleKJV");
        for (const auto& entry : std::filesystem::directory_iterator(library)) {
            const std::string name = entry.path().filename().string();
            // Links every library entry whose name starts with "greek" or "hebrew".
            for (const char* stem : {"greek", "hebrew"}) {
                if (name.rfind(stem, 0) == 0) p.LinkModule(entry.path().string());
            }
        }
        ASSERT_TRUE(p.Start());
    }
    // Prints the given range through the named command to name.pdf, saves the page images, and
    // returns the words of the layout text.
    std::string Print(int command, const std::string& range, const std::string& name) {
        const std::string pdf = p.data.File(name + ".pdf");
        p.window->dialogs().QueueScript([&](QDialog& d) {
            auto& printer = dynamic_cast<TPrinter&>(d);
            printer.range()->setText(QString::fromStdString(range));
            printer.PressOk();
        });
        p.window->fileDialogs().QueueAnswer(pdf);
        EXPECT_TRUE(p.window->RunCommand(command));
        SavePages(pdf, name);
        return Words(Shell("pdftotext -layout '" + pdf + "' -"));
    }
    std::string library;
    GuiProgram p;
};

TEST_F(LibraryPrintTest, Psalm117OfTheKjv) {
    const std::string text = Print(14, "Ps 117", "print_library_psalm117");
    EXPECT_NE(text.find("1 O praise the LORD, all ye nations: praise him, all ye people."),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("and the truth of the LORD endureth for ever. Praise ye the LORD."),
              std::string::npos)
        << text;
}

TEST_F(LibraryPrintTest, GreekAndHebrewEntriesPrintTheirOwnLetters) {
    // Each check passes only if the printed entry shows Unicode Greek or Hebrew letters, not the
    // letters of a legacy font.
    const std::string greek = Print(17, "2316", "print_library_greek");
    EXPECT_NE(greek.find("θεος"), std::string::npos) << greek;
    const std::string hebrew = Print(17, "0430", "print_library_hebrew");
    EXPECT_NE(hebrew.find("אלהים"), std::string::npos) << hebrew;
}

}  // namespace
}  // namespace velmora::testing
