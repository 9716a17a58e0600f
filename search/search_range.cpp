// The search range: the verses every occurrence list is cut to, from a typed
// range or one of the three keywords (whole version, Old Testament, New
// Testament).

#include "engine/case_routines.h"
#include "engine/range_parser.h"
#include "engine/text_utils.h"
#include "search/search_engine.h"

namespace velmora {

namespace {

// Longer entries are read only by their beginnings: the range by its first 32 characters, the
// keyword line by its first 80.
constexpr size_t kRangeCapacity = 32;
constexpr size_t kKeywordCapacity = 80;
constexpr int kKeywordMessage = 232;
// The order counts: the first keyword stands for the whole version, the second for the Old
// Testament, the third for the New.
constexpr const char* kDefaultKeywords = "ALL OT NT";

}  // namespace

SearchRange SearchEngine::SetSearchRange(std::string_view range, std::string_view keywords) {
    const CharTables& tables = index_.Tables();
    const VersionHeader& h = index_.Header();
    Platform& platform = index_.HostPlatform();
    const std::string text = UpperString(tables, range.substr(0, kRangeCapacity));
    const std::string words = UpperString(tables, keywords.substr(0, kKeywordCapacity));
    SearchRange result;
    const int highest = h.verseCount();
    const int ntStart = h.ntStart();
    // A single typed word is taken as a keyword when it begins one. With the default keywords "O"
    // selects the second, and a word beginning two keywords takes the earlier one.
    if (Token(platform, text, 2).empty()) {
        const std::string typed = Token(platform, text, 1);
        for (int k = 1; k <= 3 && !result.ok; ++k) {
            const std::string keyword = Token(platform, words, k);
            if (keyword.empty() || keyword.compare(0, typed.size(), typed) != 0) {
                continue;
            }
            result.ok = true;
            // With a New Testament start of 100 and 300 verses, the three keywords give 1..300,
            // 1..99 and 100..300.
            result.first = k == 3 ? ntStart : 1;
            result.last = k == 2 ? ntStart - 1 : highest;
        }
    }
    if (!result.ok) {
        const RangeResult r = index_.ParseRange(text, kRangeVerses);
        // A range that parses neither way leaves the stored range as it was and returns ok false.
        if (!r.ok()) return result;
        result = {true, static_cast<int>(r.from), static_cast<int>(r.to)};
    }
    ws_.state.rangeFirst = result.first;
    ws_.state.rangeLast = result.last;
    return result;
}

SearchRange SearchEngine::SetSearchRange(std::string_view range) {
    std::string keywords;
    if (MessageService* messages = index_.Messages()) {
        keywords = messages->GetMessageLine(kKeywordMessage, 0);
    }
    if (keywords.empty()) keywords = kDefaultKeywords;
    return SetSearchRange(range, keywords);
}

}  // namespace velmora
