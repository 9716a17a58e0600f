/*
 * Table cases for joining paths, for adding or removing a trailing slash, and for splitting a path
 * at its last slash.
 */
#include "platform/path_util.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

// Exactly one slash joins the parts: leading slashes of the name are dropped and its trailing
// slash is kept. An empty directory adds nothing, and an empty name leaves dir/.
TEST(PathUtil, JoinTakesADirectoryInEitherForm) {
    struct Case {
        std::string_view dir, name, joined;
    };
    const Case cases[] = {
        {"/data", "kjv", "/data/kjv"},
        {"/data/", "kjv", "/data/kjv"},
        {"/data/", "/kjv", "/data/kjv"},
        {"/data", "//kjv/", "/data/kjv/"},
        {"/", "kjv", "/kjv"},
        {"", "kjv", "kjv"},
        {"data", "", "data/"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(JoinPath(c.dir, c.name), c.joined) << c.dir << " " << c.name;
}

// When adding, existing trailing slashes are left as they are. Removing strips them all but never
// the root, and an empty path gains / only when adding.
TEST(PathUtil, TrailingSlashAddedOrRemovedTheRootKept) {
    struct Case {
        std::string_view path, with, without;
    };
    const Case cases[] = {
        {"/data/kjv", "/data/kjv/", "/data/kjv"},
        {"/data/kjv/", "/data/kjv/", "/data/kjv"},
        {"/data/kjv///", "/data/kjv///", "/data/kjv"},
        {"/", "/", "/"},
        {"//", "//", "/"},
        {"kjv", "kjv/", "kjv"},
        {"", "/", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WithTrailingSlash(c.path), c.with) << c.path;
        EXPECT_EQ(WithoutTrailingSlash(c.path), c.without) << c.path;
    }
}

// A path with no slash has an empty directory, one ending in a slash has an empty name, and
// /text.dat has the root as its directory.
TEST(PathUtil, DirectoryAndNameSplitAtTheLastSlash) {
    struct Case {
        std::string_view path, dir, base;
    };
    const Case cases[] = {
        {"/data/kjv/text.dat", "/data/kjv", "text.dat"},
        {"/text.dat", "/", "text.dat"},
        {"text.dat", "", "text.dat"},
        {"/data/kjv/", "/data/kjv", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DirName(c.path), c.dir) << c.path;
        EXPECT_EQ(BaseName(c.path), c.base) << c.path;
    }
}

}  // namespace
}  // namespace velmora
