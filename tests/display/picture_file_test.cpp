// Finding and preparing an entry's picture: the file of that very name, the
// compressed ".VLR", the plain ".BMP"; TMP.BMP in the data directory; and
// damaged, lying and oversized pictures refused without a trace.

#include "display/picture_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "tests/support/picture_files.h"
#include "tests/support/test_platform.h"

namespace velmora {
namespace {

using testing::BitmapHeader;
using testing::CompressedPicture;
using testing::PatternBitmap;

// Gives each test a temporary directory: entries go under image00, and TMP.BMP goes under data.
class PictureFileTest : public ::testing::Test {
  protected:
    // A new decoder is built on every call, so no decoder state carries from one preparation to
    // the next.
    PreparedPicture Prepare(const std::string& entry) {
        auto decoder = std::make_unique<BlockDecoder>();
        return PreparePicture(tp.platform, *decoder, dir.File("image00/" + entry), data());
    }
    std::string data() const { return dir.File("data"); }
    std::string temp() const { return dir.File("data/TMP.BMP"); }
    // Used to check that a refused picture leaves no TMP.BMP behind.
    bool TempExists() const { return std::filesystem::exists(temp()); }

    testing::TempDir dir;
    testing::TestPlatform tp;
    // A valid 40 by 30 bitmap, reused as the good picture in every form.
    const std::string small = PatternBitmap(40, 30);

    // The data directory must exist before a preparation can write TMP.BMP into it.
    void SetUp() override { std::filesystem::create_directories(data()); }
};

TEST_F(PictureFileTest, EachFormOfAPictureIsFoundInItsTurn) {
    // A file of the very name is copied; a compressed one is expanded; a
    // bitmap is shown where it is.
    dir.Write("image00/i00001", small);
    // A file with no extension is copied byte for byte into TMP.BMP, and the result is marked
    // temporary.
    PreparedPicture p = Prepare("i00001");
    EXPECT_EQ(p.file, temp());
    EXPECT_TRUE(p.temporary);
    EXPECT_EQ(dir.Read("data/TMP.BMP"), small);

    dir.Write("image00/i00002.VLR", CompressedPicture(small));
    p = Prepare("i00002");
    EXPECT_EQ(p.file, temp());
    EXPECT_TRUE(p.temporary);
    EXPECT_EQ(dir.Read("data/TMP.BMP"), small);

    dir.Write("image00/i00003.BMP", small);
    // A plain .BMP is used where it lies, so the path points into image00 and nothing is
    // temporary.
    p = Prepare("i00003");
    EXPECT_EQ(p.file, dir.File("image00/i00003.BMP"));
    EXPECT_FALSE(p.temporary);

    // Both: the compressed one wins.
    const std::string other = PatternBitmap(20, 10);
    // Both forms hold different pictures, so the contents of TMP.BMP show which form was chosen.
    dir.Write("image00/i00004.VLR", CompressedPicture(other));
    dir.Write("image00/i00004.BMP", small);
    p = Prepare("i00004");
    EXPECT_TRUE(p.temporary);
    EXPECT_EQ(dir.Read("data/TMP.BMP"), other);

    // The extension in any case.
    dir.Write("image00/i00005.vlr", CompressedPicture(small));
    EXPECT_TRUE(Prepare("i00005").temporary);

    // TMP.BMP is removed first, so the following check can see that a missing entry creates no
    // file.
    std::filesystem::remove(temp());
    EXPECT_TRUE(Prepare("i00009").file.empty());
    EXPECT_FALSE(TempExists());
}

TEST_F(PictureFileTest, BadPicturesAreRefusedAndLeaveNoTemporaryFile) {
    std::string cut = CompressedPicture(small);
    cut.resize(cut.size() / 2);
    std::string garbled = CompressedPicture(small);
    // Flips bits in every third byte, starting at index 2, so the first two bytes stay as written.
    for (size_t i = 2; i < garbled.size(); i += 3) garbled[i] = static_cast<char>(garbled[i] ^ 0x5A);
    // A tiny stream that expands far beyond the size its header gives.
    std::string runaway = BitmapHeader(2, 2);
    // Five million filler bytes follow a 2 by 2 header, far more than that header accounts for.
    runaway.append(5 * 1000 * 1000, 'x');
    const struct {
        const char* what;
        std::string name;
        std::string bytes;
    } cases[] = {
        {"a compressed picture cut in half", "i00010.VLR", cut},
        {"a garbled compressed picture", "i00011.VLR", garbled},
        {"a compressed file that is no bitmap", "i00012.VLR", CompressedPicture("not a picture at all")},
        {"a compressed bitmap wider than 16000 pixels", "i00013.VLR",
         CompressedPicture(BitmapHeader(16001, 10, 4096))},
        {"a compressed bitmap higher than 16000 pixels", "i00014.VLR",
         CompressedPicture(BitmapHeader(10, -16001, 4096))},
        {"a compressed bitmap that runs on past its size", "i00015.VLR", CompressedPicture(runaway)},
        {"an empty compressed file", "i00016.VLR", ""},
        {"a bitmap wider than 16000 pixels", "i00017.BMP", BitmapHeader(20000, 20000)},
        {"a bitmap larger than its header says", "i00018.BMP", runaway},
        {"a bitmap of no width", "i00019.BMP", BitmapHeader(0, 10)},
        {"a bitmap cut short of its rows", "i00021.BMP", small.substr(0, small.size() - 100)},
        {"a file of the very name that is no bitmap", "i00020", "hello"},
    };
    for (const auto& c : cases) {
        dir.Write("image00/" + c.name, c.bytes);
        // Every entry name is six characters long, so cutting off any extension leaves the bare
        // entry name. The lookup must then find the extensionless, .VLR or .BMP form by itself.
        const PreparedPicture p = Prepare(c.name.substr(0, 6));
        EXPECT_TRUE(p.file.empty()) << c.what;
        // Checked for every case, so a refused decode must not leave a partial copy in the data
        // directory.
        EXPECT_FALSE(TempExists()) << c.what;
    }
}

TEST_F(PictureFileTest, BitmapSizesAreReadFromTheHeader) {
    const struct {
        const char* what;
        std::string bytes;
        bool ok;
        // A negative height in the header means rows are stored from the top, and it is reported
        // here as a positive height.
        int width, height;
    } cases[] = {
        {"our 256-colour bitmap", small, true, 40, 30},
        {"rows from the top (negative height)", BitmapHeader(100, -50), true, 100, 50},
        {"the largest picture", BitmapHeader(16000, 16000), true, 16000, 16000},
        {"one pixel too wide", BitmapHeader(16001, 1), false, 0, 0},
        {"negative width", BitmapHeader(-5, 5), false, 0, 0},
        {"not a bitmap", std::string(60, 'A'), false, 0, 0},
        {"cut within the header", small.substr(0, 20), false, 0, 0},
    };
    for (const auto& c : cases) {
        const auto size =
            ReadBitmapSize(reinterpret_cast<const uint8_t*>(c.bytes.data()), c.bytes.size());
        // The ASSERT ends the test at the first case whose acceptance is wrong, before any fields
        // of an absent value are read.
        ASSERT_EQ(size.has_value(), c.ok) << c.what;
        if (!size) continue;
        EXPECT_EQ(size->width, c.width) << c.what;
        EXPECT_EQ(size->height, c.height) << c.what;
        // A size is reported as valid only if fileBytes covers at least the whole buffer given and
        // leastBytes does not exceed fileBytes.
        EXPECT_GE(size->fileBytes, static_cast<int64_t>(c.bytes.size())) << c.what;
        EXPECT_LE(size->leastBytes, size->fileBytes) << c.what;
    }
}

}  // namespace
}  // namespace velmora
