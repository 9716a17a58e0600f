// Checking a verse for a word search without decoding it whole: its kept
// tokens are read only until every term of the group has been met, which for
// the words a search asks about most often is within the first few.

#include "search/search_engine.h"
#include "search/word_index.h"

namespace velmora {

using namespace search_layout;

namespace {

constexpr int kMaxScannedTerms = 64;

}  // namespace

// 0 when the verse holds every term of the group, 1 when not, -1 when the
// query is not one this check covers (a phrase, a Strong's search, more than
// one group or more terms than it counts) and the verse must be verified.
int SearchEngine::ScanVerse(int verse, int firstDescriptor) {
    const SearchState& s = ws_.state;
    if (s.phrase || s.strongsSearch || firstDescriptor == 0) return -1;
    // The group stays loaded from one verse to the next.
    if (groupFrom_ != firstDescriptor || groupGeneration_ != descriptorGeneration_) {
        int d = firstDescriptor;
        int steps = 0;
        groupTerms_ = LoadGroup(d, steps);
        groupNext_ = d;
        groupFrom_ = firstDescriptor;
        groupGeneration_ = descriptorGeneration_;
    }
    const int terms = groupTerms_;
    if (terms < 0) return 1;  // not a chain this search made, as verifying finds
    if (groupNext_ != 0 || terms > kMaxScannedTerms) return -1;
    // Terms of one word or range are compared directly.
    uint64_t need = 0;
    uint64_t ranged = 0;
    uint16_t low[kMaxScannedTerms];
    uint16_t high[kMaxScannedTerms];
    for (int t = 0; t < terms; ++t) {
        if (TermIsGap(t)) continue;
        need |= uint64_t{1} << t;
        const int first = termStarts_[static_cast<size_t>(t)];
        if (termStarts_[static_cast<size_t>(t) + 1] - first != 1) continue;
        const int desc = groupDescs_[static_cast<size_t>(first)];
        low[t] = static_cast<uint16_t>(ws_.words[static_cast<size_t>(desc + kFirstToken)]);
        high[t] = static_cast<uint16_t>(ws_.words[static_cast<size_t>(desc + kLastToken)]);
        if (low[t] >= kFirstWordToken) ranged |= uint64_t{1} << t;
    }
    if (need == 0) return 0;

    const ModuleLimits& limits = Limits();
    const uint8_t switches = index_.SubText();
    const uint16_t separator = index_.SegmentSeparator();
    // Only the sub-texts the display shows count.
    int segment = 0;
    bool shown = (switches & 1) != 0;
    VerseTokens tokens = index_.Tokens(verse);
    uint16_t token;
    while (need != 0 && tokens.Next(token)) {
        if (token == separator) {
            ++segment;
            shown = segment < 3 && ((switches >> segment) & 1) != 0;
            continue;
        }
        if (!shown) continue;
        for (uint64_t left = need; left != 0; left &= left - 1) {
            const int t = __builtin_ctzll(left);
            if (ranged >> t & 1) {
                if (token >= low[t] && token <= high[t]) need &= ~(uint64_t{1} << t);
                continue;
            }
            bool any = false;
            if (!TermMatchesToken(t, token, any)) continue;
            if (any && Ignorable(token, limits)) continue;
            need &= ~(uint64_t{1} << t);
        }
    }
    return need == 0 ? 0 : 1;
}

}  // namespace velmora
