/*
 * Tests opening a version directory with Engine::OpenVersion and reading from it afterwards.
 * RawVersionFiles::Minimal supplies a small set of data files that open, whose header can be
 * patched and whose contents can be scrambled before WriteTo puts them in a TempDir subdirectory.
 * The returned directory string ends so that file names are appended to it directly. OpenVersion
 * reports most problems as return codes. Some damage found during opening, and damage found in
 * later reads, instead throws OperationAbort after posting a message that tests read back from
 * tp.messages. Failures injected through tp.fs.FailNth steer the engine between mapping a file and
 * reading it.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/fatal.h"
#include "tests/support/raw_version_fixture.h"
#include "tests/support/test_platform.h"
#include "tests/support/version_fixture.h"

namespace velmora {
namespace {

using namespace header_layout;
using testing::FsOp;
using testing::RawVersionFiles;
using testing::TempDir;
using testing::TestPlatform;

class VersionOpenTest : public ::testing::Test {
  protected:
    TestPlatform tp;
    Engine engine{tp.platform};
    TempDir tmp;
    // The name picks the subdirectory, so one test can write several versions side by side.
    std::string Write(const RawVersionFiles& f, const std::string& name = "bibletest") {
        return f.WriteTo(tmp.File(name));
    }
};

TEST_F(VersionOpenTest, MinimalVersionOpens) {
    auto f = RawVersionFiles::Minimal();
    f.writeXrefndxs = false;  // the second word index is optional
    std::string dir = Write(f);
    ASSERT_EQ(engine.OpenVersion(dir), kOpenOk);
    EXPECT_EQ(engine.header().verseCount(), 5);
    EXPECT_EQ(engine.header().BookName(1), "Matthew");
    EXPECT_EQ(engine.header().BookAbbrev(0), "Gen");
    EXPECT_EQ(engine.header().firstStrongs(), 65535);  // no Strong's numbers
    // Opening fills these context values. Afterwards the header file's slot is closed, while the
    // tokens slot stays open for reading.
    EXPECT_EQ(engine.ctx().textIndexRecordSize, 35);
    EXPECT_EQ(engine.ctx().segmentSeparator, 3);
    EXPECT_FALSE(engine.ctx().slots.IsOpen(kSlotHeader));
    EXPECT_TRUE(engine.ctx().slots.IsOpen(kSlotTokens));
}

TEST_F(VersionOpenTest, OpenResults) {
    // Each row damages the minimal version in one way: header runs on the RawVersionFiles before
    // writing, and files runs on the written directory after.
    struct Case {
        const char* name;
        void (*header)(RawVersionFiles&);       // before writing
        void (*files)(const std::string& dir);  // after writing
        int expected;
    };
    // Captureless lambdas convert to the plain function pointers the Case fields hold, which is
    // why no lambda in the table may capture.
    auto none = [](RawVersionFiles&) {};
    auto untouched = [](const std::string&) {};
    const Case cases[] = {
        {"missing xref.dat", none,
         [](const std::string& d) { std::remove((d + "xref.dat").c_str()); }, kOpenMissingFile},
        {"revision 5", [](RawVersionFiles& f) { f.header.SetByte(kRevision, 5); }, untouched,
         kOpenBadRevision},
        {"one-byte version.dat", none,
         [](const std::string& d) {
             // Replaces version.dat with a single byte.
             std::FILE* fp = std::fopen((d + "version.dat").c_str(), "wb");
             std::fputc(6, fp);
             std::fclose(fp);
         },
         kOpenDamagedFile},
        {"revision 7 without textopt.dat",
         [](RawVersionFiles& f) {
             // This scrambled revision 7 without textopt.dat is refused, and so is the minimal
             // version given a zeroed textopt.dat. The round-trip test below opens revision 7 when
             // textopt.dat is present.
             f.header.SetByte(kRevision, 7);
             f.scramble = true;
         },
         untouched, kOpenRefused},
        {"revision 6 with textopt.dat",
         [](RawVersionFiles& f) {
             f.writeTextopt = true;
             f.textopt = std::string(11650, '\0');
         },
         untouched, kOpenRefused},
        {"67 books", [](RawVersionFiles& f) { f.header.SetWord(kBookCount, 67); }, untouched,
         kOpenBadRevision},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto f = RawVersionFiles::Minimal();
        c.header(f);
        // &c - cases is the row index, so each row gets its own directory. A fresh Engine per row
        // keeps one row's open state from reaching the next.
        std::string dir = Write(f, std::string("bible") + std::to_string(&c - cases));
        c.files(dir);
        Engine e(tp.platform);
        EXPECT_EQ(e.OpenVersion(dir), c.expected);
    }
}

TEST_F(VersionOpenTest, APartialCopyIsToldAtOpen) {
    // A compiled version in each dictionary layout, each file cut to half and to nothing.
    for (DictionaryLayout layout :
         {DictionaryLayout::Front, DictionaryLayout::Plain, DictionaryLayout::Flat}) {
        // Each layout is built in its own directory, named after the layout's integer value.
        const std::string sub = "src" + std::to_string(static_cast<int>(layout));
        const std::string source = tmp.File(sub);
        CompileOptions options;
        options.layout = layout;
        testing::BuildVersion(tp.platform, source,
                              testing::SourceWithBooks({"Gen 1:1 In the beginning God created",
                                                        "Gen 1:2 And the earth was without form",
                                                        "Matt 1:1 The book of the generation"}),
                              options);
        // The untouched build must open before any file is cut.
        ASSERT_EQ(Engine(tp.platform).OpenVersion(source + "/"), kOpenOk);
        for (const char* name :
             {"version.dat", "textndx.dat", "text.dat", "xrefndx.dat", "tokens.dat", "xref.dat"}) {
            const std::string whole = tmp.Read(sub + "/" + name);
            for (size_t keep : {whole.size() / 2, size_t{0}}) {
                SCOPED_TRACE(sub + "/" + name + " cut to " + std::to_string(keep));
                tmp.Write(sub + "/" + name, whole.substr(0, keep));
                Engine e(tp.platform);
                // Both cuts, to half and to nothing, must give kOpenDamagedFile, and OpenProblem
                // must name the full path of the cut file.
                EXPECT_EQ(e.OpenVersion(source + "/"), kOpenDamagedFile);
                EXPECT_NE(e.OpenProblem().find(source + "/" + name), std::string::npos)
                    << e.OpenProblem();
            }
            // The whole file goes back before the next one is cut, so each failure comes from one
            // file. The open after the loop checks that every file was restored.
            tmp.Write(sub + "/" + name, whole);
        }
        ASSERT_EQ(Engine(tp.platform).OpenVersion(source + "/"), kOpenOk);
    }
}

TEST_F(VersionOpenTest, RefusalShowsMessage852WithTheDirectory) {
    auto f = RawVersionFiles::Minimal();
    f.header.SetByte(kRevision, 7);
    f.scramble = true;
    std::string dir = Write(f);
    EXPECT_EQ(engine.OpenVersion(dir), kOpenRefused);
    // Besides the return code, a refusal sets ctx().refused and posts a message naming the
    // directory.
    EXPECT_TRUE(engine.ctx().refused);
    EXPECT_NE(tp.messages.LastText().find(dir), std::string::npos);
}

TEST_F(VersionOpenTest, ScrambledRevision7RoundTrips) {
    auto f = RawVersionFiles::Minimal();
    f.header.SetByte(kRevision, 7);
    f.header.SetByte(kSkipCount, 13);
    f.header.SetByte(kFlags, kFlagStrongs);
    f.writeTextopt = true;
    f.textopt = std::string(11650, '\0');
    // Markers sit at the first and last byte of the 11650-byte textopt area. Finding both in
    // ctx().textOptions shows that the whole area came through scrambling intact.
    f.textopt[0] = 5;
    f.textopt[11649] = 9;
    f.scramble = true;
    std::string dir = Write(f);
    ASSERT_EQ(engine.OpenVersion(dir), kOpenOk);
    EXPECT_EQ(engine.header().BookName(0), "Genesis");
    EXPECT_EQ(engine.header().ShortName(), "TEST");
    EXPECT_EQ(engine.header().firstStrongs(), 24000);  // Strong's present, word 0
    EXPECT_EQ(engine.ctx().textOptions[0], 5);
    EXPECT_EQ(engine.ctx().textOptions[11649], 9);
    // Capabilities holds exactly the Strong's bit here.
    EXPECT_EQ(engine.Capabilities(), kCapStrongs);
}

TEST_F(VersionOpenTest, GntPathForcesGreek) {
    auto f = RawVersionFiles::Minimal();
    std::string dir = f.WriteTo(tmp.File("GNT"));
    // The directory name alone makes the version open with character set 4 and this font name.
    ASSERT_EQ(engine.OpenVersion(dir), kOpenOk);
    EXPECT_EQ(engine.header().charset(), 4);
    EXPECT_EQ(engine.ctx().fontName, "ZURovi");
}

TEST_F(VersionOpenTest, XrefIndexHeader) {
    auto f = RawVersionFiles::Minimal();
    // The seven-byte header of xrefndx.dat sets the first three sizes checked below, and that of
    // xrefndxs.dat sets the last.
    f.xrefndx = std::string("\x02\x05\x06\x10\x00\x20\x00", 7);
    f.xrefndxs = std::string("\x00\x09\0\0\0\0\0", 7);
    ASSERT_EQ(engine.OpenVersion(Write(f)), kOpenOk);
    EXPECT_EQ(engine.ctx().xrefIndexRecordSize, 11);
    EXPECT_EQ(engine.ctx().extraWordTokens, 16);
    EXPECT_EQ(engine.ctx().tokenWorkSize, 64);
    EXPECT_EQ(engine.ctx().xrefsIndexRecordSize, 3);

    auto big = RawVersionFiles::Minimal();
    big.xrefndx = std::string("\x02\x05\x06\x10\x00\x01\x01", 7);  // 257 words = 514 bytes
    Engine e(tp.platform);
    // This header asks for more token work than 512 bytes allow, so OpenVersion itself throws
    // rather than returning a code.
    EXPECT_THROW(e.OpenVersion(Write(big, "bigwork")), OperationAbort);
    EXPECT_EQ(tp.messages.LastText(), "XREFNDX TokenWork > 512 bytes");
}

TEST_F(VersionOpenTest, ReadNdxChecksTheRecordSize) {
    struct Case {
        std::string header;
        const char* message;
    };
    const Case cases[] = {
        {std::string("\x01\x00\0\0\0\0\0", 7), "ReadNdx-Invalid Recsize"},
        {std::string("\x01\x44\0\0\0\0\0", 7), "ReadNdx-Invalid Recsize"},  // 68
        {std::string("\x01\xFF\0\0\0\0\0", 7), "ReadNdx-Invalid Recsize"},  // 255
        {std::string("\x00\x23\0\0\0\0\0", 7), "Module Compile Failed, TextOpt.Dat not optimized"},
        {std::string("\x01\x24\0\0\0\0\0", 7), "Invalid Indexsize for TEST - 36"},
    };
    // Every header here still lets OpenVersion succeed. The record size is checked only when
    // ReadNdx reads, and each bad header throws OperationAbort with the message listed in its row.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        auto f = RawVersionFiles::Minimal();
        f.textndx = c.header;
        Engine e(tp.platform);
        ASSERT_EQ(e.OpenVersion(Write(f, "ndx" + std::to_string(&c - cases))), kOpenOk);
        IndexEntry entry;
        EXPECT_THROW(e.ReadNdx(kSlotTextIndex, 1, false, entry), OperationAbort);
        EXPECT_EQ(tp.messages.LastText(), c.message);
    }
}

TEST_F(VersionOpenTest, ReadNdxPastTheFileFailsQuietly) {
    auto f = RawVersionFiles::Minimal();
    ASSERT_EQ(engine.OpenVersion(Write(f)), kOpenOk);
    IndexEntry entry;
    EXPECT_TRUE(engine.ReadNdx(kSlotTextIndex, 1, false, entry));
    // Record 33 lies past the end of the minimal text index, and ReadNdx returns false instead of
    // throwing.
    EXPECT_FALSE(engine.ReadNdx(kSlotTextIndex, 33, false, entry));
}

// DREAD takes slot, byte count, buffer and offset, and bytes past the end of a file come back as
// zeros. For example, 16 bytes at offset 10 of the 20-byte tokens.dat give "ABCDEFGHIJ" and six
// zeros. 6 bytes at offset 7 of text.dat give "hij" and three zeros.
TEST_F(VersionOpenTest, DreadOnMemoryAndDiskSlotsMappedOrRead) {
    auto f = RawVersionFiles::Minimal();
    f.tokens = "0123456789ABCDEFGHIJ";  // memory slot 3, 20 bytes
    f.text = "abcdefghij";              // disk slot 1
    // Mapped where the platform can, and read through the file where it cannot.
    for (bool mapped : {true, false}) {
        SCOPED_TRACE(mapped ? "mapped" : "read");
        if (!mapped) {
            // Failing the first map of each file makes the engine read it through the file
            // instead. The same engine opens the second directory.
            tp.fs.FailNth(FsOp::Map, 1, "tokens.dat");
            tp.fs.FailNth(FsOp::Map, 1, "text.dat");
        }
        ASSERT_EQ(engine.OpenVersion(Write(f, mapped ? "biblemap" : "bibleread")), kOpenOk);
        char buf[16];
        engine.DREAD(kSlotTokens, 16, buf, 10);
        EXPECT_EQ(std::string(buf, 16), std::string("ABCDEFGHIJ\0\0\0\0\0\0", 16));
        engine.DREAD(kSlotTokens, 16, buf, 40);
        EXPECT_EQ(std::string(buf, 16), std::string(16, '\0'));
        engine.DREAD(kSlotText, 6, buf, 7);
        EXPECT_EQ(std::string(buf, 6), std::string("hij\0\0\0", 6));
        engine.DREAD(kSlotText, 4, buf, 20);
        EXPECT_EQ(std::string(buf, 4), std::string(4, '\0'));
        // A negative offset throws OperationAbort with "Seek Error".
        EXPECT_THROW(engine.DREAD(kSlotText, 4, buf, -1), OperationAbort);
        EXPECT_EQ(tp.messages.LastText(), "Seek Error");
        // text.dat is read through the file at first and mapped once read
        // often: the bytes are the same on both sides of the change.
        const std::string padded = f.text + std::string(4, '\0');
        // kReadsBeforeMapping + 2 reads run past the point where text.dat switches from reading to
        // mapping.
        for (int i = 0; i < ModuleSlots::kReadsBeforeMapping + 2; ++i) {
            engine.DREAD(kSlotText, 4, buf, i % 8);
            ASSERT_EQ(std::string(buf, 4), padded.substr(static_cast<size_t>(i % 8), 4)) << i;
        }
    }
}

TEST_F(VersionOpenTest, AMemorySlotThatCannotBeReadIsFatal) {
    auto f = RawVersionFiles::Minimal();
    f.tokens = "0123456789";
    tp.fs.FailNth(FsOp::Map, 1, "tokens.dat");
    tp.fs.FailNth(FsOp::Read, 1, "tokens.dat");
    // With both the map and the read of tokens.dat failing, OpenVersion throws instead of
    // returning a code.
    EXPECT_THROW(engine.OpenVersion(Write(f)), OperationAbort);
    EXPECT_EQ(tp.messages.LastText(), "Cache Read Error");
}

}  // namespace
}  // namespace velmora
