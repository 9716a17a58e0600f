#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/verse_decoder.h"
#include "engine/verse_text.h"
#include "tests/support/test_platform.h"
#include "tests/support/version_fixture.h"
#include "tools/source_render.h"

namespace velmora {
namespace {

using testing::BuildVersion;
using testing::DecodedLine;
using testing::DecodedWords;
using testing::SourceWithBooks;
using testing::TempDir;
using testing::TestPlatform;
using testing::UseBuiltVersion;

class CompilerTest : public ::testing::Test {
  protected:
    TestPlatform tp;
    TempDir tmp;
    Engine engine{tp.platform};

    std::string Build(const std::string& source, const CompileOptions& options = {}) {
        return BuildVersion(tp.platform, tmp.File("bible" + std::to_string(++builds_)), source,
                            options);
    }

  private:
    int builds_ = 0;
};

TEST_F(CompilerTest, PlainVersesDecodeAsWritten) {
    std::string dir = Build(SourceWithBooks({
        "Gen 1:1 In the beginning God created the heaven and the earth.",
        "Gen 1:2 And the earth was without form, and void; and darkness [was] upon the face.",
        "Exod 1:1 Now these [are] the names of the children of Israel, which came into Egypt.",
        "Matt 1:1 The book of the generation of Jesus Christ, the son of David.",
    }));
    ASSERT_FALSE(dir.empty());
    ASSERT_GE(UseBuiltVersion(engine, dir), 0);
    EXPECT_EQ(DecodedLine(engine, 1), "In the beginning God created the heaven and the earth.||");
    EXPECT_EQ(DecodedLine(engine, 2),
              "And the earth was without form, and void; and darkness [was] upon the face.||");
    EXPECT_EQ(DecodedLine(engine, 4),
              "The book of the generation of Jesus Christ, the son of David.||");
}

}  // namespace
}  // namespace velmora
