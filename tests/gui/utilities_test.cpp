// The Utilities menu: the calendar calculator with its examples typed into
// the dialog, the check of a module source with every kind of fault, and the
// copy of a collection to the data directory with its progress, a cancel and
// a full disk.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <set>

#include "app/command_table.h"
#include "calendar/qt/calendar_dialog.h"
#include "display/qt/help_viewer.h"
#include "maintenance/cd_check_value.h"
#include "maintenance/qt/copy_cd_dialog.h"
#include "maintenance/module_source_text.h"
#include "maintenance/qt/verify_cd_dialog.h"
#include "platform/temporary_name.h"
#include "tests/gui/program_fixture.h"

namespace velmora {
namespace {

using testing::FsOp;
using testing::GuiProgram;
using testing::SaveScreenshot;
using testing::SevenChapterSource;
using testing::TempDir;

// Runs the event loop until the condition holds (or a generous limit of
// passes, so that a fault shows as a failed check rather than a hang).
template <typename Condition>
void PumpUntil(Condition done) {
    // The condition is checked before every pass, so one already met costs no event processing.
    // Each pass lets pending events run for at most 5 ms, and the 200000-pass bound makes the
    // caller's checks fail rather than wait forever.
    for (int i = 0; i < 200000 && !done(); ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
}

// SetUp only registers the version and leaves Start to each test, so a test can set options such
// as cdOption, which must be in place before the program starts.
class UtilitiesTest : public ::testing::Test {
  protected:
    void SetUp() override { p.AddVersion("ALPHA", SevenChapterSource("ALPHA")); }
    GuiProgram p;
};

TEST_F(UtilitiesTest, TheThreeCommandsOpenTheirDialogsWithTheirHelp) {
    ASSERT_TRUE(p.Start());
    // help is the context F1 must open and helpTitle is that topic's title. For the calendar the
    // help title differs from the dialog title, and the source check's context is an absolute
    // number rather than an offset from kMenuHelpBase.
    const struct {
        int code;
        const char* title;  // from the message file
        int help;           // F1
        const char* helpTitle;
    } cases[] = {
        {kCopyToDiskCommand, "Copy Modules to Disk", kMenuHelpBase + 75, "Copy Modules to Disk"},
        {kVerifyCdCommand, "Verify Module Source", 244, "Verify Module Source"},
        {kCalendarCommand, "Calendar Calculator", kMenuHelpBase + 94, "Calendar"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_TRUE(p.window->MenuItem(c.code)->isEnabled());
        bool shown = false;
        // The script is queued before RunCommand so it runs inside the dialog once it is shown. F1
        // is pressed there, and the help viewer is inspected only after the command returns.
        p.window->dialogs().QueueScript([&](QDialog& d) {
            shown = true;
            EXPECT_EQ(d.windowTitle().toStdString(), c.title);
            QTest::keyClick(&d, Qt::Key_F1);
        });
        EXPECT_TRUE(p.window->RunCommand(c.code));
        EXPECT_TRUE(shown);
        HelpViewer* help = p.window->helpViewer();
        EXPECT_EQ(help->currentContext(), c.help);
        EXPECT_EQ(help->currentTitle().toStdString(),
                  std::string(c.helpTitle) + " - Velmora Text Help");
    }
}

// ---------------------------------------------------------------- calendar

TEST_F(UtilitiesTest, CalendarExamplesThroughTheDialog) {
    ASSERT_TRUE(p.Start());
    // A null input leaves that field as the dialog has it, so each case sets only what its
    // calculation reads; the three cycles are either all given or, written as {}, all null. In the
    // examples, 1 July 1998 in the PM gives Julian Day 2450996 and in the AM one less, 2450995. 2
    // and 14 September 1752 are consecutive days, 2361221 and 2361222, and cycles 1, 1, 1 lead
    // back to Julian Day 0, 1 January 4713 BC.
    struct Case {
        const char* button;  // the calculation
        const char* month;   // typed (nullptr: left as it is)
        const char* day;
        const char* year;
        const char* time;
        const char* julianDay;
        const char* cycles[3];
        // Expected.
        const char* wantMonth;
        const char* wantDay;
        const char* wantYear;
        const char* wantJulianDay;
        const char* wantDayOfWeek;
        const char* wantCycles[3];
        const char* wantFirstEra;
    } cases[] = {
        {"CalculateFromJulianDay", nullptr, nullptr, nullptr, nullptr, "0", {}, "January", "1",
         "4713 BC", "0", "Monday", {"1", "1", "1"}, "Julian Period - 1 JP"},
        {"CalculateFromCalendar", "July", "1", "1998", "PM", nullptr, {}, "July", "1", "1998 AD",
         "2450996", "Wednesday", {"4", "19", "6"}, "Julian Period - 6711 JP"},
        // A morning belongs to the Julian Day before; the month may be a number.
        {"CalculateFromCalendar", "7", "1", "1998", "am", nullptr, {}, "July", "1", "1998 AD",
         "2450995", "Wednesday", {"4", "19", "6"}, "Julian Period - 6711 JP"},
        // The last Julian-calendar day and the first Gregorian one.
        {"CalculateFromCalendar", "september", "2", "1752", "PM", nullptr, {}, "September", "2",
         "1752 AD", "2361221", "Wednesday", {"5", "25", "15"}, "Julian Period - 6465 JP"},
        {"CalculateFromCalendar", "September", "14", "1752", "PM", nullptr, {}, "September", "14",
         "1752 AD", "2361222", "Thursday", {"5", "25", "15"}, "Julian Period - 6465 JP"},
        {"CalculateFromCalendar", "February", "29", "2000", "PM", nullptr, {}, "February", "29",
         "2000 AD", "2451604", "Tuesday", {"6", "21", "8"}, "Julian Period - 6713 JP"},
        {"CalculateFromCycles", "January", nullptr, nullptr, nullptr, nullptr, {"1", "1", "1"},
         "January", "1", "4713 BC", "0", "Monday", {"1", "1", "1"}, "Julian Period - 1 JP"},
    };
    for (const Case& c : cases) {
        // The trace names the button with the year or Julian Day typed, so a failing case can be
        // told apart; the cycles case shows only its button.
        SCOPED_TRACE(std::string(c.button) + " " + (c.year ? c.year : "") +
                     (c.julianDay ? c.julianDay : ""));
        // A fresh script is queued for every case because each RunCommand opens a new dialog. All
        // checks are made inside it, while the dialog still exists.
        p.window->dialogs().QueueScript([&](QDialog& d) {
            auto& cal = static_cast<TCalendarCalculator&>(d);
            if (c.month) cal.month()->setEditText(c.month);
            if (c.day) cal.field("CCDay")->setText(c.day);
            if (c.year) cal.field("CCYear")->setText(c.year);
            if (c.time) cal.time()->setEditText(c.time);
            if (c.julianDay) cal.field("ccJulianDay")->setText(c.julianDay);
            // Only the first cycle is tested, since a case gives the three together or none.
            if (c.cycles[0]) {
                cal.field("CCLunar")->setText(c.cycles[0]);
                cal.field("CCSolar")->setText(c.cycles[1]);
                cal.field("CCInterdiction")->setText(c.cycles[2]);
            }
            // The click calculates at once, so the fields read next hold its results.
            cal.button(c.button)->click();
            const CalendarFields f = cal.fields();
            EXPECT_EQ(f.month, c.wantMonth);
            EXPECT_EQ(f.day, c.wantDay);
            EXPECT_EQ(f.year, c.wantYear);
            EXPECT_EQ(f.julianDay, c.wantJulianDay);
            EXPECT_EQ(f.dayOfWeek, c.wantDayOfWeek);
            EXPECT_EQ(f.lunar, c.wantCycles[0]);
            EXPECT_EQ(f.solar, c.wantCycles[1]);
            EXPECT_EQ(f.indiction, c.wantCycles[2]);
            ASSERT_FALSE(f.timePeriods.empty());
            EXPECT_EQ(f.timePeriods[0], c.wantFirstEra);
            // The wanted Julian Day singles out the 1 July 1998 PM case; the AM case, at 2450995,
            // does not take this branch.
            if (std::string(c.wantJulianDay) == "2450996") {
                // The era labels come from the message file.
                EXPECT_EQ(f.timePeriods[1], "Calendar Year - 1998 AD");
                EXPECT_EQ(f.timePeriods.back(), "Next Sabbatical Year - 2000 AD");
                SaveScreenshot(cal, "calendar_1_july_1998");
            }
        });
        p.window->RunCommand(kCalendarCommand);
    }
    // No case may have raised a message box.
    EXPECT_TRUE(p.messages.shown().empty());
}

TEST_F(UtilitiesTest, CalendarRefusesADateThatDoesNotExist) {
    ASSERT_TRUE(p.Start());
    p.window->dialogs().QueueScript([&](QDialog& d) {
        auto& cal = static_cast<TCalendarCalculator&>(d);
        // A valid calculation comes first, so that there are results to compare once the
        // impossible date is refused.
        cal.field("ccJulianDay")->setText("2450996");
        cal.button("CalculateFromJulianDay")->click();
        const CalendarFields before = cal.fields();
        // 1900 is divisible by 100 and not by 400, so it is no leap year in the Gregorian calendar
        // and 29 February does not exist.
        cal.month()->setEditText("February");
        cal.field("CCDay")->setText("29");
        cal.field("CCYear")->setText("1900");
        // Enter in the date fields calculates from the date.
        cal.field("CCYear")->setFocus();
        QTest::keyClick(cal.field("CCYear"), Qt::Key_Return);
        // Exactly one message, the refusal, is expected.
        ASSERT_EQ(p.messages.shown().size(), 1u);
        EXPECT_EQ(p.messages.shown()[0].title, "Date Does Not Exist");
        // The results stay those of the last calculation.
        EXPECT_EQ(cal.fields().julianDay, before.julianDay);
        EXPECT_EQ(cal.fields().timePeriods, before.timePeriods);
        // Enter in the Julian Day calculates from it.
        cal.field("ccJulianDay")->setText("2361222");
        cal.field("ccJulianDay")->setFocus();
        QTest::keyClick(cal.field("ccJulianDay"), Qt::Key_Return);
        EXPECT_EQ(cal.fields().day, "14");
        EXPECT_EQ(cal.fields().month, "September");
        EXPECT_TRUE(cal.isVisible());
    });
    p.window->RunCommand(kCalendarCommand);
}

// ---------------------------------------------------------------- the module source check

// The check value Filechk.CRC holds for a file of these bytes.
uint16_t CheckValue(const std::string& line, const std::string& bytes) {
    // The CRC runs over the name part of the list line and then carries on over the file's bytes
    // from the value reached, so the result depends on both. It is passed through FoldToDosTime
    // before being stored.
    const std::string name(CheckNamePart(line));
    uint16_t crc = Crc16Arc(kCheckValueStart, reinterpret_cast<const uint8_t*>(name.data()),
                            name.size());
    crc = Crc16Arc(crc, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    return FoldToDosTime(crc);
}

// A module source holding a file of each kind of fault, with its check files.
struct FaultySource {
    // The temporary folder is the module source; root is its vlr folder, the path given to the
    // program.
    TempDir cd;
    std::string root = cd.File("vlr");
    // list and values grow with each Entry in the same order and reach the disk only in Finish.
    std::string list;
    std::string values;

    // A list line for the file (written unless bytes is null).
    void Entry(const std::string& line, const char* bytes, const std::string& listed = "") {
        // With null bytes no file is written, yet the line is still listed and its check value is
        // taken over empty content, which makes a listed file that is absent.
        std::string content = bytes ? bytes : "";
        if (bytes) {
            // List lines use backslashes and begin with one, so once they become slashes "vlr" +
            // path gives a path such as vlr/bible/bibleab/text.dat.
            std::string path = line;
            for (char& ch : path) {
                if (ch == '\\') ch = '/';
            }
            cd.Write("vlr" + path, content);
        }
        list += line + "\r\n";
        // listed lets the check value come from another spelling of the name than the one written
        // into the list.
        const uint16_t v = CheckValue(listed.empty() ? line : listed, content);
        // The value is stored low byte first: 0x1234 becomes 0x34, then 0x12.
        values += static_cast<char>(v & 0xFF);
        values += static_cast<char>(v >> 8);
    }
    // Finish must follow the last Entry, since only it writes Filechk.Lst and Filechk.CRC.
    void Finish() {
        cd.Write("vlr/Filechk.Lst", list);
        cd.Write("vlr/Filechk.CRC", values);
    }
};

TEST_F(UtilitiesTest, ModuleSourceCheckListsEachFault) {
    FaultySource s;
    s.Entry("\\bible\\bibleab\\text.dat", "good text");
    // The check value is taken over "original". The file is then rewritten with "changed!", which
    // has the same eight-byte length, so only its content differs from the summary.
    s.Entry("\\bible\\bibleab\\damaged.dat", "original");
    s.cd.Write("vlr/bible/bibleab/damaged.dat", "changed!");  // after the summary
    s.Entry("\\bible\\bibleab\\missing.dat", nullptr);
    s.Entry("\\bible\\bibleab\\bad name!.dat", "x");
    s.Entry("\\bible\\odd dir\\fine.dat", "y");
    s.Entry("\\bible\\bibleab\\locked.dat", "secret");
    ::chmod(s.cd.File("vlr/bible/bibleab/locked.dat").c_str(), 0);
    s.Entry("\\bible\\bibleab\\pipe.dat", nullptr);
    // A named pipe takes the place of a file; the test cannot go on without it.
    ASSERT_EQ(::mkfifo(s.cd.File("vlr/bible/bibleab/pipe.dat").c_str(), 0600), 0);
    s.Entry("\\bible\\bibleab\\loop.dat", nullptr);
    // The link points to its own name, so opening it can only loop.
    std::filesystem::create_symlink("loop.dat", s.cd.File("vlr/bible/bibleab/loop.dat"));
    // 70 characters: the list holds only the first 64.
    const std::string longLine = "\\bible\\bibleab\\" + std::string(51, 'n') + ".dat";
    s.Entry(longLine, "long");
    // A sound file after the faults shows the check goes on past them; with it the list has ten
    // lines.
    s.Entry("\\bible\\bibleab\\last.dat", "last");
    s.Finish();
    p.cdOption = s.root;
    ASSERT_TRUE(p.Start());
    // Root may read anything: the locked file is made unreadable through the
    // file-system seam as well.
    p.fs->FailNth(FsOp::Open, 1, "locked.dat");

    const std::string root = s.root;
    // Turns a list line into the path on disk the way Entry does, so the expected messages name
    // the same files.
    const auto full = [&](const std::string& line) {
        std::string path = line;
        for (char& ch : path) {
            if (ch == '\\') ch = '/';
        }
        return root + path;
    };
    // The messages are in list order. text.dat and last.dat are sound and not named, while the bad
    // file name is expected twice.
    const std::vector<std::string> expected = {
        "File damaged: " + full("\\bible\\bibleab\\damaged.dat"),
        "Cannot open: " + full("\\bible\\bibleab\\missing.dat"),
        "Bad character in file name: " + full("\\bible\\bibleab\\bad name!.dat"),
        "Bad character in file name: " + full("\\bible\\bibleab\\bad name!.dat"),
        "Bad character in folder name: " + full("\\bible\\odd dir\\fine.dat"),
        "Cannot open: " + full("\\bible\\bibleab\\locked.dat"),
        "Cannot open: " + full("\\bible\\bibleab\\pipe.dat"),
        "Cannot open: " + full("\\bible\\bibleab\\loop.dat"),
        "Cannot open: " + full(longLine.substr(0, 64)),
    };
    bool ran = false;
    p.window->dialogs().QueueScript([&](QDialog& d) {
        auto& check = static_cast<TVerifyCD&>(d);
        EXPECT_EQ(check.windowTitle().toStdString(), "Verify Module Source");
        // The click runs the whole check before returning, so its results can be read at once.
        check.okButton()->click();
        ran = true;
        const std::string text = check.errorList()->toPlainText().toStdString();
        std::vector<std::string> lines;
        // A trailing newline would leave an empty last element after the split, so this expects
        // the lines joined without one.
        for (const QString& l : check.errorList()->toPlainText().split('\n')) {
            lines.push_back(l.toStdString());
        }
        EXPECT_EQ(lines, expected);
        EXPECT_EQ(check.status()->text().toStdString(), "Some files are damaged or missing.");
        // Every list line counts, faulty or not: ten in all.
        EXPECT_EQ(check.result().entriesChecked, 10);
        EXPECT_FALSE(check.result().cancelled);
        SaveScreenshot(check, "verify_cd_faults");
    });
    p.window->RunCommand(kVerifyCdCommand);
    EXPECT_TRUE(ran);
}

TEST_F(UtilitiesTest, ModuleSourceCheckWithoutFaults) {
    FaultySource s;
    s.Entry("\\bible\\bibleab\\text.dat", "good text");
    // Read and compared in lower case.
    s.Entry("\\bible\\bibleab\\More.DAT", "more text", "\\bible\\bibleab\\more.dat");
    s.Finish();
    p.cdOption = s.root;
    ASSERT_TRUE(p.Start());
    p.window->dialogs().QueueScript([&](QDialog& d) {
        auto& check = static_cast<TVerifyCD&>(d);
        QTest::keyClick(&check, Qt::Key_Return);  // Enter starts the check
        EXPECT_EQ(check.errorList()->toPlainText().toStdString(), "");
        EXPECT_EQ(check.status()->text().toStdString(), "All files are correct.");
        // Both entries are checked and none is reported.
        EXPECT_EQ(check.result().entriesChecked, 2);
        SaveScreenshot(check, "verify_cd_correct");
    });
    p.window->RunCommand(kVerifyCdCommand);
}

TEST_F(UtilitiesTest, ModuleSourceCheckWithoutASource) {
    ASSERT_TRUE(p.Start());
    // No cdOption was set, so the program starts without a module source.
    ASSERT_TRUE(p.objects->state.cdPath.empty());
    p.window->dialogs().QueueScript([&](QDialog& d) {
        auto& check = static_cast<TVerifyCD&>(d);
        // Said at once, in words; Start has nothing to start.
        EXPECT_EQ(check.status()->text().toStdString(), kNoModuleSourceText);
        EXPECT_EQ(check.errorList()->toPlainText().toStdString(), "");
        EXPECT_FALSE(check.okButton()->isEnabled());
        SaveScreenshot(check, "verify_cd_without_a_source");
    });
    p.window->RunCommand(kVerifyCdCommand);
    // Copy Modules to Disk says why nothing can be chosen.
    p.window->dialogs().QueueScript([&](QDialog& d) {
        auto& copy = static_cast<TCopyCD&>(d);
        const std::string status = copy.status()->text().toStdString();
        // rfind from position 0 tests that the status begins with these words; the status must
        // also carry the no-source text.
        EXPECT_EQ(status.rfind("Nothing can be copied", 0), 0u) << status;
        EXPECT_NE(status.find(kNoModuleSourceText), std::string::npos) << status;
        // Free space is still shown, in gigabytes.
        EXPECT_NE(copy.freeSpace()->text().toStdString().find(" GB"), std::string::npos);
        SaveScreenshot(copy, "copy_to_disk_without_a_source");
    });
    p.window->RunCommand(kCopyToDiskCommand);
}

// ---------------------------------------------------------------- copy to the disk

// A module source with a picture collection: a big file (several slices of
// the copy) and two small ones in two numbered folders.
class CopyTest : public UtilitiesTest {
  protected:
    // The big file is five slices and 123 bytes, so copying it takes six slices. The program
    // starts only after the files exist. The configuration read then is kept, so the tests can
    // check that a failed or cancelled copy leaves it unchanged; it must point i= at the source's
    // image folder.
    void SetUp() override {
        UtilitiesTest::SetUp();
        cd.Write("vlr/bible/image00/i00000.VLR", std::string(5 * kCopySliceBytes + 123, 'p'));
        cd.Write("vlr/bible/image00/i00001.VLR", "small");
        cd.Write("vlr/bible/image02/i00200.VLR", "other");
        p.cdOption = cd.File("vlr");
        ASSERT_TRUE(p.Start());
        config = Config();
        ASSERT_NE(config.find("i=\"" + cd.File("vlr/bible/image") + "\""), std::string::npos)
            << config;
    }
    std::string Config() { return p.data.Read("Davuv.Ira"); }
    bool InData(const std::string& name) { return std::filesystem::exists(p.data.File(name)); }
    // The copy's own file of the first picture, written until it is whole.
    bool PartOfTheCopyLeft() {
        // If this name still exists after a copy ends, a partial file was left behind.
        return std::filesystem::exists(OwnTemporaryName(p.data.File("image00/i00000.VLR")));
    }
    // Runs the dialog: chooses the pictures, presses Start Copy, calls
    // during(dialog) whenever the progress bar moves and runs the event loop
    // until the copy is over.
    void RunCopy(const std::function<void(TCopyCD&)>& during,
                 const std::function<void(TCopyCD&)>& after) {
        bool ran = false;
        p.window->dialogs().QueueScript([&](QDialog& d) {
            auto& copy = static_cast<TCopyCD&>(d);
            ran = true;
            // The source holds only pictures, so only the Images option can be chosen.
            EXPECT_TRUE(copy.option(CopyOption::Images)->isEnabled());
            EXPECT_FALSE(copy.option(CopyOption::Lexicon)->isEnabled());
            copy.option(CopyOption::Images)->setChecked(true);
            if (during) {
                // The dialog is the connection's context, so the slot goes with it. during is
                // taken by reference, which holds because RunCopy's frame outlives the dialog.
                QObject::connect(copy.progress(), &QProgressBar::valueChanged, &copy,
                                 [&] { during(copy); });
            }
            copy.findChild<QPushButton*>("CmdCopy")->click();
            // Start Copy returns while the copy goes on in slices from the event loop, so the loop
            // is pumped until it stops; after then sees the finished state.
            PumpUntil([&] { return !copy.running(); });
            if (after) after(copy);
        });
        p.window->RunCommand(kCopyToDiskCommand);
        EXPECT_TRUE(ran);
    }
    TempDir cd;
    std::string config;
};

// Presses a button from the event loop, as a user does, at the first move
// of the progress bar; records whether the copy was still running then.
struct PressWhileCopying {
    const char* button;
    bool pressed = false;
    bool whileRunning = false;
    void operator()(TCopyCD& copy) {
        // A value change to 0 is skipped. pressed makes the press happen once, however often the
        // bar moves.
        if (pressed || copy.progress()->value() == 0) return;
        pressed = true;
        // The click is deferred to the event loop, outside the valueChanged handler, as a user's
        // would be. The captured this must still exist when the timer fires.
        QTimer::singleShot(0, &copy, [this, &copy] {
            whileRunning = copy.running();
            copy.findChild<QPushButton*>(button)->click();
        });
    }
};

TEST_F(CopyTest, CopyShowsItsProgressThenTheLineMoves) {
    // A set keeps each distinct bar value once.
    std::set<int> progress;
    bool shot = false;
    RunCopy(
        [&](TCopyCD& copy) {
            progress.insert(copy.progress()->value());
            // At the first move of the bar, Start Copy is off and Cancel is on while the copy
            // runs.
            if (!shot && copy.progress()->value() > 0) {
                EXPECT_FALSE(copy.findChild<QPushButton*>("CmdCopy")->isEnabled());
                EXPECT_TRUE(copy.findChild<QPushButton*>("CmdCancel")->isEnabled());
                SaveScreenshot(copy, "copy_to_disk_running");
                shot = true;
            }
        },
        [&](TCopyCD& copy) {
            EXPECT_EQ(copy.outcome(), CopyOutcome::Copied);
            EXPECT_EQ(copy.progress()->value(), copy.progress()->maximum());
            // Nothing left to copy: the option and Start Copy go.
            EXPECT_FALSE(copy.option(CopyOption::Images)->isEnabled());
            EXPECT_FALSE(copy.findChild<QPushButton*>("CmdCopy")->isEnabled());
            // The big file took several slices, each a pass of the event loop.
            EXPECT_GE(copy.slices(), 6);
            SaveScreenshot(copy, "copy_to_disk_done");
        });
    // The bar moved through the big file.
    EXPECT_GE(std::count_if(progress.begin(), progress.end(),
                            [](int v) { return v > 0 && v < 1000; }),
              4);
    EXPECT_TRUE(shot);
    EXPECT_EQ(p.data.Read("image00/i00000.VLR"), std::string(5 * kCopySliceBytes + 123, 'p'));
    EXPECT_EQ(p.data.Read("image02/i00200.VLR"), "other");
    EXPECT_FALSE(PartOfTheCopyLeft());
    // The i= line now points at the data directory's image folder with the note appended, and
    // keeps its CRLF ending.
    const std::string moved = " i=\"" + p.data.path() + "/image\" ; Moved to Hard Disk\r\n";
    EXPECT_NE(Config().find(moved), std::string::npos) << Config();
    EXPECT_TRUE(p.messages.shown().empty());
}

TEST_F(CopyTest, CancelOrCloseHalfWayLeavesNoPartOfAFile) {
    // Cancel is expected to leave the dialog open and Exit to close it; either way the outcome is
    // Cancelled. The second round runs on the same program, which the first round has left
    // unchanged.
    for (const char* button : {"CmdCancel", "CmdExit"}) {
        SCOPED_TRACE(button);
        PressWhileCopying press{button};
        // std::ref keeps std::function from copying press, so pressed and whileRunning are set on
        // the object checked below.
        RunCopy(std::ref(press), [&](TCopyCD& copy) {
            EXPECT_TRUE(press.whileRunning);
            EXPECT_EQ(copy.outcome(), CopyOutcome::Cancelled);
            EXPECT_EQ(copy.isVisible(), std::string(button) == "CmdCancel");
            // Still there to copy.
            EXPECT_TRUE(copy.option(CopyOption::Images)->isEnabled());
            EXPECT_TRUE(copy.findChild<QPushButton*>("CmdCopy")->isEnabled());
            if (copy.isVisible()) SaveScreenshot(copy, "copy_to_disk_cancelled");
        });
        EXPECT_FALSE(PartOfTheCopyLeft());
        EXPECT_FALSE(InData("image00/i00000.VLR"));
        EXPECT_FALSE(InData("image02"));
        // The configuration must be exactly as read in SetUp.
        EXPECT_EQ(Config(), config);
    }
    EXPECT_TRUE(p.messages.shown().empty());
}

TEST_F(CopyTest, AFullDiskStopsWithItsMessage) {
    // With 100000 free, the copy is expected to be refused before it starts, with one message.
    // With 1 << 40 free the space check passes, and the third write to i00000.VLR fails. That
    // gives two Copy Failed messages: the first names the target file and the second says the
    // pictures could not be copied.
    struct Case {
        const char* what;
        int64_t freeSpace;
        bool failWrite;  // the disk fills up during the copy
        std::vector<std::string> titles;
    } cases[] = {
        {"no room for the collection", 100000, false, {"Not Enough Disk Space"}},
        {"the disk fills up half way", int64_t{1} << 40, true, {"Copy Failed", "Copy Failed"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case compares only its own messages.
        p.messages.ClearShown();
        p.fs->freeSpaceOverride = c.freeSpace;
        if (c.failWrite) p.fs->FailNth(FsOp::Write, 3, "i00000.VLR");
        RunCopy(nullptr, [&](TCopyCD& copy) {
            EXPECT_EQ(copy.outcome(), c.failWrite ? CopyOutcome::CopyFailed : CopyOutcome::NoSpace);
            EXPECT_TRUE(copy.option(CopyOption::Images)->isEnabled());
            SaveScreenshot(copy,
                           c.failWrite ? "copy_to_disk_write_failed" : "copy_to_disk_no_space");
        });
        std::vector<std::string> titles;
        for (const auto& m : p.messages.shown()) titles.push_back(m.title);
        EXPECT_EQ(titles, c.titles);
        if (c.failWrite) {
            const std::string target = p.data.File("image00/i00000.VLR");
            EXPECT_NE(p.messages.shown()[0].text.find(target), std::string::npos);
            EXPECT_NE(p.messages.shown()[1].text.find("pictures could not be copied"),
                      std::string::npos);
        }
        EXPECT_FALSE(PartOfTheCopyLeft());
        EXPECT_FALSE(InData("image00/i00000.VLR"));
        EXPECT_EQ(Config(), config);
        // The write fault is cleared so it cannot reach the next case; free space is set anew in
        // each case.
        p.fs->ClearFaults();
    }
}

}  // namespace
}  // namespace velmora
