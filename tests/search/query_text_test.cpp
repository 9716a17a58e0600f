/*
 * Tests ReplaceFailedTerm, which replaces only the first whole-word occurrence of a failed term in
 * a query and trims the query's outer spaces. It gives nullopt when nothing is replaced or when
 * the term or word is empty. SearchErrorText trims the message and cuts it to 80 characters inside
 * angle brackets.
 */
#include "search/query_text.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(QueryText, TheFailedTermIsReplacedAsAWholeWord) {
    struct Case {
        const char* query;
        const char* term;
        const char* word;
        // nullopt means no whole-word match, so "fireworks" alone is left alone.
        std::optional<std::string> result;
    } cases[] = {
        {"faith & wroks", "wroks", "Works", "faith & Works"},
        {"  wroks  ", "wroks", "Works", "Works"},
        {"wroks wroks", "wroks", "Works", "Works wroks"},
        {"fireworks & works", "works", "deeds", "fireworks & deeds"},
        {"fireworks", "works", "deeds", std::nullopt},
        {"faith", "", "x", std::nullopt},
        {"faith", "faith", "", std::nullopt},
        {"a  faith", "faith", "Fate", "a  Fate"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReplaceFailedTerm(c.query, c.term, c.word), c.result) << c.query;
    // Cut to the 80 characters of the query field.
    EXPECT_EQ(ReplaceFailedTerm(std::string(70, 'a') + " x", "x", std::string(20, 'b'))->size(),
              80u);
}

TEST(QueryText, ErrorBoxText) {
    EXPECT_EQ(SearchErrorText("Search Failure", "  faith "),
              "Search Failure - Dll Error Message <faith>");
    EXPECT_EQ(SearchErrorText("Search Elimination", std::string(100, 'x')),
              "Search Elimination - Dll Error Message <" + std::string(80, 'x') + ">");
    EXPECT_STREQ(kSearchErrorTitle, "Window's Error");
}

}  // namespace
}  // namespace velmora
