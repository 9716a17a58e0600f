// The library's maps: GMT's pictures turned into 256-colour bitmaps, and the
// picture step drawing a map into the image collection with its topic.

#include "tools/picture_library.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "display/picture_file.h"
#include "engine/block_decoder.h"
#include "engine/vlr_file.h"
#include "tests/support/picture_files.h"
#include "tests/support/test_platform.h"
#include "tools/map_bitmap.h"

namespace velmora {
namespace {

// The colour of pixel (x, y) of a 256-colour bitmap.
uint32_t PixelOf(const std::vector<uint8_t>& bmp, int width, int height, int x, int y) {
    // The bitmap is read as a standard 256-colour BMP: a 54-byte header, then a 1024-byte table of
    // 256 four-byte colours, then one index byte per pixel.
    const size_t table = 54;
    const size_t pixels = 54 + 1024;
    // Each row is padded to a multiple of four bytes, so a width of 37 gives rows of 40 bytes.
    const size_t row = (static_cast<size_t>(width) + 3) / 4 * 4;
    // Rows are stored bottom-up, so y = 0 is the last row in the file.
    const uint8_t index = bmp[pixels + static_cast<size_t>(height - 1 - y) * row + x];
    const uint8_t* c = &bmp[table + index * 4];
    // Table entries hold blue, green, red in that order, so they are repacked here as 0xRRGGBB to
    // compare with the picture's RGB triples.
    return static_cast<uint32_t>(c[2]) << 16 | static_cast<uint32_t>(c[1]) << 8 | c[0];
}

TEST(MapBitmap, PpmPicturesBecomeBitmapsWithTheirColours) {
    // Few colours: every pixel keeps its colour exactly.
    const RgbPicture pattern = testing::PatternPicture(37, 21);
    const std::vector<uint8_t> bmp = PaletteBitmap(pattern);
    const auto size = ReadBitmapSize(bmp.data(), bmp.size());
    ASSERT_TRUE(size);
    EXPECT_EQ(size->width, 37);
    EXPECT_EQ(size->height, 21);
    EXPECT_EQ(static_cast<int64_t>(bmp.size()), size->leastBytes);
    // The four corners and the centre catch a flipped row order, a wrong row stride or a swapped
    // channel.
    for (const auto& [x, y] : {std::pair{0, 0}, {36, 0}, {0, 20}, {36, 20}, {18, 10}}) {
        // The source picture is packed RGB, three bytes per pixel, row after row with no padding.
        const size_t i = (static_cast<size_t>(y) * 37 + x) * 3;
        const uint32_t want = static_cast<uint32_t>(pattern.rgb[i]) << 16 |
                              static_cast<uint32_t>(pattern.rgb[i + 1]) << 8 | pattern.rgb[i + 2];
        EXPECT_EQ(PixelOf(bmp, 37, 21, x, y), want) << x << "," << y;
    }
    // More than 256 colours: 256 colours on both rows, one more (a step
    // away from colour 100) once; it takes colour 100.
    RgbPicture many;
    many.width = 257;
    many.height = 2;
    for (int y = 0; y < 2; ++y) {
        for (int k = 0; k < 256; ++k) {
            many.rgb.insert(many.rgb.end(), {static_cast<uint8_t>(k), static_cast<uint8_t>(255 - k), 7});
        }
        if (y == 0) {
            many.rgb.insert(many.rgb.end(), {101, 156, 8});
        } else {
            many.rgb.insert(many.rgb.end(), {0, 255, 7});
        }
    }
    const std::vector<uint8_t> reduced = PaletteBitmap(many);
    // The extra pixel is off by one in every channel from k = 100, which is (100,155,7), so that
    // is the nearest colour left in the table.
    EXPECT_EQ(PixelOf(reduced, 257, 2, 256, 0), (100u << 16) | (155u << 8) | 7u);
    // A colour inside the 256 keeps its exact value: k = 42 gives (42, 255-42 = 213, 7).
    EXPECT_EQ(PixelOf(reduced, 257, 2, 42, 1), (42u << 16) | (213u << 8) | 7u);
}

TEST(MapBitmap, OnlyWholePpmPicturesAreRead) {
    const struct {
        const char* what;
        std::string bytes;
        bool ok;
    } cases[] = {
        {"a picture with a comment", "P6\n# made by a test\n2 1\n255\n" + std::string(6, 'a'), true},
        {"cut short", "P6 2 2 255\n" + std::string(11, 'a'), false},
        {"16-bit channels", "P6 1 1 65535\n" + std::string(6, 'a'), false},
        {"a plain (text) PPM", "P3 1 1 255\n1 2 3\n", false},
        {"too wide", "P6 16001 1 255\n" + std::string(48003, 'a'), false},
        {"no size", "P6\n", false},
    };
    for (const auto& c : cases) {
        RgbPicture p;
        std::string error;
        EXPECT_EQ(ReadPpm(c.bytes, p, error), c.ok) << c.what;
        if (!c.ok) {
            // Each rejection must explain itself through the error string as well as the false
            // result.
            EXPECT_FALSE(error.empty()) << c.what;
        }
    }
}

TEST(PictureLibrary, TopicsOfPlacesPointToTheMapsThatShowThem) {
    // This reads the real places file from the source tree, so the expected map keys follow that
    // file's contents.
    std::ifstream in(std::string(VELMORA_SOURCE_DIR) + "/data/BiblePlaces.txt");
    const std::string places((std::istreambuf_iterator<char>(in)), {});
    const auto maps = MapsOfPlaces(places);
    const struct {
        const char* topic;
        std::vector<int> keys;  // empty: no map
    } cases[] = {
        {"JERUSALEM", {0, 1, 2, 3}},  // shown wherever a map covers it
        {"CAPERNAUM", {2, 4}},        // too small a place for the overview maps
        {"EPHESUS", {0, 5, 6}},
        {"MOUNT SINAI", {1}},
        {"ASHER", {}},  // a tribe's land, not a place
        {"BABYLON", {0}},
        {"NOWHERE", {}},
    };
    for (const auto& c : cases) {
        const auto found = maps.find(c.topic);
        // A topic with no entry counts the same as one mapped to an empty list.
        EXPECT_EQ(found == maps.end() ? std::vector<int>{} : found->second, c.keys) << c.topic;
    }
    // Text that is not in the places format yields no maps instead of an error.
    EXPECT_TRUE(MapsOfPlaces("not\ta places file\n").empty());
}

bool HaveGmt() {
    // Both the gmt command and its coastline data directory must be present for drawing.
    return std::system("command -v gmt >/dev/null 2>&1") == 0 &&
           std::filesystem::exists("/usr/share/gmt-gshhg");
}

TEST(PictureLibrary, DrawsAMapIntoTheCollectionAndListsItInTheMapsTopic) {
    if (!HaveGmt()) GTEST_SKIP() << "gmt and gmt-gshhg-low are not installed";
    testing::TempDir dir;
    testing::TestPlatform tp;
    // The topics directory is created beforehand; the maps topic is later read from topics21.
    std::filesystem::create_directories(dir.File("data/topics00"));
    PictureLibraryOptions options;
    options.dataDir = dir.File("data");
    options.placesFile = std::string(VELMORA_SOURCE_DIR) + "/data/BiblePlaces.txt";
    // Only map key 3 is drawn, so the progress line reads 1/1.
    options.only = {3};
    std::vector<std::string> lines;
    std::string error;
    ASSERT_TRUE(BuildPictureLibrary(tp.platform, options,
                                    [&](const std::string& l) { lines.push_back(l); }, error))
        << error;
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines.front(), "maps: drawing 1/1 Jerusalem and Its Region");
    // An rfind from position 0 equal to 0 means the last line starts with this summary prefix.
    EXPECT_EQ(lines.back().rfind("maps: 1 maps, ", 0), 0u) << lines.back();

    // The picture file expands into a whole bitmap of the drawn size.
    std::ifstream in(dir.File("data/image00/i00003.VLR"), std::ios::binary);
    const std::string vlr((std::istreambuf_iterator<char>(in)), {});
    auto decoder = std::make_unique<BlockDecoder>();
    // The stored VLR file is expanded back into bitmap bytes, so the test checks the written file
    // itself and not an in-memory copy.
    const std::vector<uint8_t> bmp =
        ExpandVlrBytes(*decoder, reinterpret_cast<const uint8_t*>(vlr.data()), vlr.size());
    const auto size = ReadBitmapSize(bmp.data(), bmp.size());
    ASSERT_TRUE(size);
    EXPECT_EQ(static_cast<int64_t>(bmp.size()), size->leastBytes);
    // 20 cm is about 7.87 inches, which at 150 dots an inch is about 1181 pixels, inside these
    // bounds.
    EXPECT_GT(size->width, 1000);  // 20 cm at 150 dots an inch
    EXPECT_LT(size->width, 1300);
    // Only the picture files and the stamp stay.
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir.File("data/image00"))) {
        names.push_back(e.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"i00003.VLR", "maps.stamp"}));
    // No staging directory is left behind once the build succeeds.
    EXPECT_FALSE(std::filesystem::exists(dir.File("data/image00.new")));
    // The maps topic, record 22019 of the topics module, lists it.
    std::ifstream topic(dir.File("data/topics21/t22000"), std::ios::binary);
    const std::string record((std::istreambuf_iterator<char>(topic)), {});
    EXPECT_NE(record.find("I00003  Jerusalem and Its Region"), std::string::npos) << record;
}

TEST(PictureLibrary, AMapThatCannotBeDrawnLeavesTheCollectionAsItWas) {
    testing::TempDir dir;
    testing::TestPlatform tp;
    // An existing picture file is seeded; every failing case must leave it byte for byte
    // unchanged.
    dir.Write("data/image00/i00000.VLR", "old");
    const struct {
        const char* what;
        std::string places;
        std::string gmt;
    } cases[] = {
        {"a place of a journey is missing", "1\tcity\t31.7\t35.2\tJerusalem\n", "gmt"},
        {"no places", "# nothing\n", "gmt"},
        {"gmt fails", std::string(), "false"},
    };
    for (const auto& c : cases) {
        PictureLibraryOptions options;
        options.dataDir = dir.File("data");
        // An empty places string selects the real places file, so only the gmt command can make
        // that case fail.
        options.placesFile = c.places.empty()
                                 ? std::string(VELMORA_SOURCE_DIR) + "/data/BiblePlaces.txt"
                                 : dir.Write("places.txt", c.places);
        options.gmt = c.gmt;
        options.only = {0};
        std::string error;
        EXPECT_FALSE(BuildPictureLibrary(tp.platform, options, [](const std::string&) {}, error))
            << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
        EXPECT_EQ(dir.Read("data/image00/i00000.VLR"), "old") << c.what;
    }
}

}  // namespace
}  // namespace velmora
