#pragma once
// Splits OSIS markup into text runs and tags, with their attributes and the
// XML character entities resolved. Text stays UTF-8.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velmora {

struct OsisItem {
    enum Kind { Text, Open, Close, Empty } kind = Text;
    std::string text;  // Text: the characters; tags: the element name
    std::vector<std::pair<std::string, std::string>> attributes;

    std::string Attr(std::string_view name) const;
    bool HasAttr(std::string_view name) const;
};

struct OsisScan {
    std::vector<OsisItem> items;
    std::string error;  // empty when the markup was well-formed enough to read
};

OsisScan ScanOsis(std::string_view markup);

// Resolves &amp; &lt; &gt; &quot; &apos; and numeric entities.
std::string DecodeEntities(std::string_view text);

}  // namespace velmora
