/*
 * Builds the rich text of a document range by copying the source and cutting out the span of each
 * document character outside [docBegin, docEnd). The spans are sorted by start, because reversed
 * Hebrew lists them backwards. A span starting before the copy point is skipped. Characters past
 * sources().size() have no span and are never removed. Example: in "{\rtf1 abc}", dropping 'a'
 * (bytes [7, 8)) gives "{\rtf1 bc}".
 */
#include "display/qt/rich_text_slice.h"

#include <algorithm>
#include <vector>

namespace velmora {

std::string RichTextSlice(std::string_view source, const RichTextMap& map, int docBegin,
                          int docEnd) {
    const std::vector<SourceSpan>& sources = map.sources();
    std::vector<SourceSpan> dropped;
    for (size_t doc = 0; doc < sources.size(); ++doc) {
        const int at = static_cast<int>(doc);
        if (at < docBegin || at >= docEnd) dropped.push_back(sources[doc]);
    }
    // Right-to-left words list their letters backwards.
    std::sort(dropped.begin(), dropped.end(),
              [](const SourceSpan& a, const SourceSpan& b) { return a.begin < b.begin; });
    std::string out;
    out.reserve(source.size());
    size_t at = 0;
    for (const SourceSpan& span : dropped) {
        const size_t begin = std::min(span.begin, source.size());
        if (begin < at) continue;
        out.append(source.substr(at, begin - at));
        at = std::min(std::max(span.end, begin), source.size());
    }
    if (at < source.size()) out.append(source.substr(at));
    return out;
}

}  // namespace velmora
