/*
 * Drives the search dialog model and its word wheel against a small built version, with a host
 * that counts callbacks. Model() builds a fresh EngineInterface and dialog model on each call, and
 * Wheel() reuses that interface and the saved query text, so a wheel follows a search. The tests
 * check captions and help contexts, which saved form and query a search leaves, history order,
 * correction of a word through the wheel, messages for refused queries and engine failures, the
 * choice of version, and right-to-left queries.
 */
#include "search/search_dialog_model.h"

#include <gtest/gtest.h>

#include "config/message_file.h"
#include "config/settings_program.h"
#include "search/word_wheel_model.h"
#include "tests/search/search_fixture.h"

namespace velmora::testing {
namespace {

using V = std::vector<int>;

struct RecordingHost : SearchDialogHost {
    int rangeAsked = 0;
    int versionsChosen = 0;
    // These counters let tests see how often the dialog asked for a range or reported a version
    // choice.
    void AskSearchRange() override { ++rangeAsked; }
    void VersionChosen() override { ++versionsChosen; }
    void ShowHelp(int) override {}
};

class SearchDialogModelTest : public SearchFixture {
  protected:
    void SetUp() override {
        Open(SearchBibleVerses());
        messages_.LoadMessageFile(std::string(VELMORA_SOURCE_DIR) + "/data/MESSAGES.ENG");
        settings_.modules.SetNames(kBibleVersion, {"TEST", "OTHER"});
        // The first version slot refers to the fixture's version.
        settings_.options.Versions[0] = 0;
    }
    SearchDialogModel& Model(bool phrase = false) {
        // Any earlier model and interface are replaced, so a reference from an earlier call must
        // not be used afterward.
        ops_ = std::make_unique<EngineInterface>(*engine_);
        model_ = std::make_unique<SearchDialogModel>(*ops_, messages_, settings_, history_,
                                                     *search_, host_, phrase);
        return *model_;
    }
    WordWheelModel Wheel() {
        return WordWheelModel(*ops_, messages_, *search_, settings_.window.SearchText);
    }
    V Verses() const {
        const std::vector<int16_t>& saved = model_->saved();
        V out;
        for (int i = 1; i <= saved[0]; ++i) {
            const int v = saved[static_cast<size_t>(i)];
            // When verification is pending, only verses that pass it count as found; otherwise
            // every listed verse does.
            if (!search_->state().verifyNow || search_->VerifyVerse(v) == 0) out.push_back(v);
        }
        return out;
    }
    const ShownMessage& LastShown() const { return tp_.messages.shown.back(); }

    MessageFile messages_{tp_.platform};
    ProgramSettings settings_;
    EntryHistory history_;
    RecordingHost host_;
    std::unique_ptr<EngineInterface> ops_;
    std::unique_ptr<SearchDialogModel> model_;
};

TEST_F(SearchDialogModelTest, CaptionsAndHelpFollowThePhraseChoice) {
    SearchDialogModel& m = Model(false);
    EXPECT_EQ(m.Caption(kSearchCaptionTitle), "Word Search");
    EXPECT_EQ(m.Caption(kSearchCaptionPhrase), "Phrase search");
    // The help context changes with the phrase choice, 22 for word search and 23 for phrase
    // search.
    EXPECT_EQ(m.HelpContext(), 22);
    m.SetPhrase(true);
    EXPECT_EQ(m.Caption(kSearchCaptionTitle), "Phrase Search");
    EXPECT_EQ(m.Caption(kSearchCaptionPrompt), "Phrase to find:");
    EXPECT_EQ(m.HelpContext(), 23);
}

TEST_F(SearchDialogModelTest, FoundSearchesLeaveTheirSavedFormAndTheQuery) {
    struct Case {
        const char* query;
        bool phrase;
        V verses;
    } cases[] = {
        {"faith", false, {2, 4, 6, 9}},
        {"the morning", true, {5}},
        {"faith & works", false, {4}},
        {"works ~ faith", false, {8, 10}},
    };
    for (const Case& c : cases) {
        SearchDialogModel& m = Model(c.phrase);
        EXPECT_EQ(m.Search(c.query, true), SearchOutcome::Found) << c.query;
        EXPECT_EQ(Verses(), c.verses) << c.query;
        // Each found query is kept as the dialog's search text.
        EXPECT_EQ(settings_.window.SearchText, c.query);
        EXPECT_EQ(search_->state().phrase, c.phrase);
        EXPECT_TRUE(m.newWindow());
    }
    EXPECT_TRUE(tp_.messages.shown.empty());
    EXPECT_TRUE(settings_.window.NewSearchWindow);
    // A new model starts from the last query kept.
    EXPECT_EQ(Model().InitialText(), "works ~ faith");
}

TEST_F(SearchDialogModelTest, QueriesAreRememberedOnceNewestFirst) {
    SearchDialogModel& m = Model();
    m.Search("faith", false);
    m.Search("works", false);
    m.Search("faith", false);
    // Searching faith again moves it to the front instead of adding it twice.
    EXPECT_EQ(m.HistoryEntries(), (std::vector<std::string>{"works", "faith"}));
    EXPECT_EQ(m.NextHistoryEntry(), "works");
    EXPECT_EQ(m.NextHistoryEntry(), "faith");
    // Past the last entry, an empty string is returned.
    EXPECT_EQ(m.NextHistoryEntry(), "");
}

TEST_F(SearchDialogModelTest, AMisspeltWordIsCorrectedThroughTheWordWheel) {
    SearchDialogModel& m = Model();
    // A word not found leads to the wheel, not to a message box.
    ASSERT_EQ(m.Search("faith wroks", false), SearchOutcome::WordNotFound);
    EXPECT_TRUE(tp_.messages.shown.empty());
    WordWheelModel wheel = Wheel();
    EXPECT_EQ(wheel.word(), "wroks");
    EXPECT_EQ(wheel.Caption(0), "Word Not Found <wroks>");
    EXPECT_EQ(wheel.Caption(1), "Words that sound alike:");
    EXPECT_EQ(wheel.Caption(4), "Help");
    EXPECT_EQ(wheel.words(), (std::vector<std::string>{"Works"}));  // not Worketh
    EXPECT_TRUE(wheel.listEnabled());
    EXPECT_EQ(wheel.InitialText(), "");
    // Choosing Works replaces the misspelt word in both the saved text and the engine's query.
    ASSERT_TRUE(wheel.Ok("Works"));
    EXPECT_EQ(settings_.window.SearchText, "faith Works");
    EXPECT_EQ(search_->state().queryText, "faith Works");
    EXPECT_EQ(m.QueryForDisplay(), "faith Works");
    ASSERT_EQ(m.Retry(), SearchOutcome::Found);
    EXPECT_EQ(Verses(), V{4});
}

TEST_F(SearchDialogModelTest, WordsTheWheelCannotOfferStayInItsField) {
    struct Case {
        const char* query;
        const char* word;
    } cases[] = {{"faith 2717", "2717"}, {"*xyz", "*xyz"}, {"zzzz", "zzzz"}};
    for (const Case& c : cases) {
        SearchDialogModel& m = Model();
        ASSERT_EQ(m.Search(c.query, false), SearchOutcome::WordNotFound) << c.query;
        WordWheelModel wheel = Wheel();
        EXPECT_TRUE(wheel.words().empty()) << c.query;
        EXPECT_FALSE(wheel.listEnabled());
        EXPECT_EQ(wheel.InitialText(), c.word);
        // A word that is not in the query as a whole word changes nothing.
        EXPECT_FALSE(wheel.Ok("")) << c.query;
        EXPECT_EQ(settings_.window.SearchText, c.query);
    }
}

TEST_F(SearchDialogModelTest, RefusedQueriesShowTheirMessage) {
    SearchDialogModel& m = Model();
    EXPECT_EQ(m.Search("& |", false), SearchOutcome::NothingFound);
    EXPECT_EQ(LastShown().title, "Nothing Found");
    // The message quotes the query between the arrows.
    EXPECT_EQ(LastShown().text, "No verse matches this search: ->& |<-");
    EXPECT_EQ(settings_.window.SearchText, "& |");
    EXPECT_EQ(search_->state().descriptorCount, 0);

    // The field holds 80 characters; the rest is not searched, here from
    // inside a word.
    std::string longQuery;
    while (longQuery.size() < 300) longQuery += "faith ";
    // The field keeps 80 characters, which is 13 * 6 + 2, so the last term is "fa".
    EXPECT_EQ(m.Search(longQuery, false), SearchOutcome::WordNotFound);
    EXPECT_EQ(search_->currentTerm(), "fa");
    EXPECT_EQ(settings_.window.SearchText.size(), 80u);
    // The history keeps the cut text too.
    EXPECT_EQ(history_.Cell(0, 0).size(), 80u);
}

TEST_F(SearchDialogModelTest, EngineFailuresShowTheErrorBoxWithTheTerm) {
    const ListLocation faith = ListOf("Faith");
    Patch("xref.dat", faith.offset, {0xFF, 0xFF});  // a verse beyond the version
    EXPECT_EQ(Model().Search("works | faith", false), SearchOutcome::Refused);
    EXPECT_EQ(LastShown().kind, MessageKind::Error);
    EXPECT_EQ(LastShown().title, "Window's Error");
    // The engine's error message is shown with the failing term appended.
    EXPECT_EQ(LastShown().text, "Too Many Verses - Dll Error Message <faith>");
    // The workspace has been reset.
    EXPECT_EQ(workspace_->words[0], -1);

    // Word texts that run past the end of the dictionary file.
    DamageEarlierDictionaryBlocks();
    EXPECT_EQ(Model().Search("works", false), SearchOutcome::Refused);
    EXPECT_EQ(LastShown().text, "Search Failure - Dll Error Message <works>");
}

TEST_F(SearchDialogModelTest, TheVersionPopupChoosesTheVersionToSearch) {
    const std::string other =
        BuildVersion(tp_.platform, tmp_.File("other"),
                     SourceWithBooks({"Gen 1:1 Zion and faith.", "Gen 1:2 Zion again."}));
    ASSERT_FALSE(other.empty());
    const int version = engine_->registry().Register(other);
    // The new version is put in display slot 1, which Versions[1] then names.
    ASSERT_EQ(engine_->registry().AddDisplaySlot(version, 1), 1);
    settings_.options.Versions[1] = 1;
    SearchDialogModel& m = Model();
    std::vector<std::string> items = m.VersionItems();
    // The popup always has 26 items, and those without a name are empty.
    ASSERT_EQ(items.size(), 26u);
    EXPECT_EQ(items[0], "TEST");
    EXPECT_EQ(items[1], "OTHER");
    EXPECT_EQ(items[2], "");
    EXPECT_EQ(m.CheckedVersion(), 0);
    m.ChooseVersion(1);
    EXPECT_EQ(m.version(), 1);
    EXPECT_EQ(m.CheckedVersion(), 1);
    EXPECT_EQ(host_.versionsChosen, 1);
    // Choosing an empty item keeps the current version.
    m.ChooseVersion(2);  // an empty item
    EXPECT_EQ(m.version(), 1);
    ASSERT_EQ(m.Search("zion", false), SearchOutcome::Found);
    // Zion appears only in the second version, so finding it in both verses shows that that
    // version was searched.
    EXPECT_EQ(Verses(), (V{1, 2}));
}

TEST_F(SearchDialogModelTest, RightToLeftQueriesAreTypedBackToFront) {
    // The version is built with a right-to-left charset.
    Open({"Gen 1:1 bra alhym", "Gen 1:2 whars"}, {"@charset 5", "@rtl yes"});
    SearchDialogModel& m = Model();
    EXPECT_TRUE(m.RightToLeft());
    // The typed query is reversed before searching, so "myhla arb" looks for "bra alhym".
    ASSERT_EQ(m.Search("myhla arb", false), SearchOutcome::Found);  // "bra alhym"
    EXPECT_EQ(Verses(), V{1});
    ASSERT_EQ(m.Search("myhla arbx", false), SearchOutcome::WordNotFound);
    WordWheelModel wheel = Wheel();
    // The wheel shows the missing word in text order, "xbra".
    EXPECT_EQ(wheel.word(), "xbra");
    ASSERT_TRUE(wheel.Ok("bra"));
    // The corrected word goes back into the search text in typed order.
    EXPECT_EQ(settings_.window.SearchText, "myhla arb");
    EXPECT_EQ(m.Retry(), SearchOutcome::Found);
}

}  // namespace
}  // namespace velmora::testing
