// Searching a version whose words carry accents: a word typed without them
// finds the accented words as well, one typed with them finds exactly
// itself, and the word wheel offers the accented spellings first.

#include <gtest/gtest.h>

#include "config/message_file.h"
#include "search/word_wheel_model.h"
#include "tests/search/search_fixture.h"

namespace velmora::testing {
namespace {

using V = std::vector<int>;
using S = std::vector<std::string>;

// The text in UTF-8; the version holds it in code page 437 (ó is 0xA2).
std::vector<std::string> SpanishVerses() {
    return {
        "Gen 1:1 Amarás con todo tu corazón y con toda tu alma.",
        "Gen 1:2 Los corazones de ellos; esta es la casa de Carchemis.",
        "Gen 1:3 El señor está en su templo; él habla.",
        "Gen 1:4 Corazon sin acento, y esta palabra.",
        "Gen 1:5 Éxodo de los hijos.",
    };
}

class AccentSearchTest : public SearchFixture {
  protected:
    void SetUp() override { Open(SpanishVerses()); }
};

TEST_F(AccentSearchTest, UnaccentedWordsFindTheAccentedOnes) {
    struct Case {
        const char* query;  // in the version's characters
        V verses;
    } cases[] = {
        {"corazon", {1, 4}},     {"Corazon", {1, 4}},     {"coraz\xA2n", {1}},  // corazón: exactly
                                                                                // that word
        {"corazon*", {1, 2, 4}}, {"*razon", {1, 4}},      {"*razo*", {1, 2, 4}}, {"senor", {3}},
        {"se\xA4or", {3}},                          // señor
        {"esta", {2, 3, 4}},     {"est\xA0", {3}},  // está
        {"exodo", {5}},                             // the first letter is the accented one
        {"amaras", {1}},         {"corazon & alma", {1}}, {"#Corazon", {4}},  // "#": the word as
                                                                              // written
    };
    for (const Case& c : cases) {
        int code = -1;
        EXPECT_EQ(Find(c.query, false, &code), c.verses) << c.query;
        EXPECT_EQ(code, kSearchOk) << c.query;
    }
    EXPECT_EQ(Find("tu corazon", true), V{1});
    EXPECT_EQ(Find("el senor esta", true), V{3});
    EXPECT_EQ(Code("c\xA2razon"), kSearchNotFound);  // córazon is no word of the text
}

TEST_F(AccentSearchTest, TheAccentedWordsFoundAreMarked) {
    Find("corazon");
    EXPECT_EQ(Marked(1), S{"coraz\xA2n"});
    EXPECT_EQ(Marked(4), S{"Corazon"});
    Find("esta");
    EXPECT_EQ(Marked(3), S{"est\xA0"});
    Find("tu corazon", true);
    EXPECT_EQ(Marked(1), (S{"tu", "coraz\xA2n"}));
}

TEST_F(AccentSearchTest, TheWordWheelOffersTheAccentedSpellingsFirst) {
    MessageFile messages(tp_.platform);
    EngineInterface ops(*engine_);
    std::string query = "c\xA2razon";  // córazon, in no verse
    std::vector<int16_t> saved;
    ASSERT_EQ(search_->WordSearch(query, saved), kSearchNotFound);
    WordWheelModel wheel(ops, messages, *search_, query);
    // In display characters: ó is 0xF3 there. Then the words that sound alike.
    EXPECT_EQ(wheel.words(), (S{"Corazon", "Coraz\xF3n", "Carchemis", "Corazones"}));
}

}  // namespace
}  // namespace velmora::testing
