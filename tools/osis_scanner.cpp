/*
 * Splits OSIS markup into a flat list of text runs and tags, decoding XML character entities in
 * the text and in attribute values. ScanOsis walks the input once: each text run and each tag
 * becomes an OsisItem, and tags get a kind (open, close or empty), a name and their quoted
 * attributes. Comments and declarations are skipped. Malformed spots set scan.error, which keeps
 * only the last message, and scanning goes on where it can. Attr and HasAttr then look attributes
 * up by name on each item.
 */
#include "tools/osis_scanner.h"

#include "platform/text_encoding.h"

namespace velmora {

// Returns the first match, or an empty string when the name is absent. HasAttr tells an absent
// attribute from an empty one.
std::string OsisItem::Attr(std::string_view name) const {
    for (const auto& [k, v] : attributes) {
        if (k == name) return v;
    }
    return {};
}

bool OsisItem::HasAttr(std::string_view name) const {
    for (const auto& kv : attributes) {
        if (kv.first == name) return true;
    }
    return false;
}

// An unknown or malformed entity keeps its '&' literally and scanning resumes at the next
// character, so the rest is copied as it stands.
std::string DecodeEntities(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '&') {
            out.push_back(text[i]);
            continue;
        }
        size_t semi = text.find(';', i);
        // A ';' more than 10 characters away is not taken as ending an entity.
        if (semi == std::string_view::npos || semi - i > 10) {
            out.push_back('&');
            continue;
        }
        std::string_view name = text.substr(i + 1, semi - i - 1);
        if (name == "amp")
            out.push_back('&');
        else if (name == "lt")
            out.push_back('<');
        else if (name == "gt")
            out.push_back('>');
        else if (name == "quot")
            out.push_back('"');
        else if (name == "apos")
            out.push_back('\'');
        else if (name.size() > 1 && name[0] == '#') {
            char32_t cp = 0;
            bool hex = name[1] == 'x' || name[1] == 'X';
            bool ok = name.size() > (hex ? 2u : 1u);
            // Traced for "&#x41;": hex is true and the digits '4' and '1' give cp = 0x41, so "A"
            // is appended.
            for (size_t k = hex ? 2 : 1; ok && k < name.size(); ++k) {
                char c = name[k];
                int d = c >= '0' && c <= '9'          ? c - '0'
                        : hex && c >= 'a' && c <= 'f' ? c - 'a' + 10
                        : hex && c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                      : -1;
                // Stops accumulating once past the Unicode limit, so a long run of digits cannot
                // overflow cp.
                if (d < 0 || cp > 0x10FFFF)
                    ok = false;
                else
                    cp = cp * (hex ? 16 : 10) + static_cast<char32_t>(d);
            }
            if (!ok || cp == 0 || cp > 0x10FFFF) {
                out.push_back('&');
                continue;
            }
            AppendUtf8(out, cp);
        } else {
            out.push_back('&');
            continue;
        }
        // The loop's ++i then steps past the ';'.
        i = semi;
    }
    return out;
}

OsisScan ScanOsis(std::string_view s) {
    OsisScan scan;
    size_t i = 0;
    while (i < s.size()) {
        if (s[i] != '<') {
            size_t next = s.find('<', i);
            if (next == std::string_view::npos) next = s.size();
            // A text run reaches up to the next '<', or to the end of the input.
            scan.items.push_back({OsisItem::Text, DecodeEntities(s.substr(i, next - i)), {}});
            i = next;
            continue;
        }
        size_t end = s.find('>', i);
        if (end == std::string_view::npos) {
            scan.error = "unclosed tag";
            // Keep the rest as text rather than dropping it.
            scan.items.push_back({OsisItem::Text, DecodeEntities(s.substr(i)), {}});
            break;
        }
        std::string_view tag = s.substr(i + 1, end - i - 1);
        i = end + 1;
        OsisItem item;
        if (!tag.empty() && (tag[0] == '!' || tag[0] == '?')) continue;  // comments, declarations
        if (!tag.empty() && tag[0] == '/') {
            item.kind = OsisItem::Close;
            tag.remove_prefix(1);
        } else if (!tag.empty() && tag.back() == '/') {
            item.kind = OsisItem::Empty;
            tag.remove_suffix(1);
        } else {
            item.kind = OsisItem::Open;
        }
        size_t p = 0;
        while (p < tag.size() && tag[p] != ' ' && tag[p] != '\t' && tag[p] != '\n') ++p;
        item.text = std::string(tag.substr(0, p));
        // A tag with no name is dropped, and scanning goes on after it.
        if (item.text.empty()) {
            scan.error = "empty tag";
            continue;
        }
        while (p < tag.size()) {
            while (p < tag.size() && (tag[p] == ' ' || tag[p] == '\t' || tag[p] == '\n')) ++p;
            size_t eq = tag.find('=', p);
            // A word without '=' ends the attribute scan, and the attributes already read are
            // kept.
            if (eq == std::string_view::npos) break;
            std::string name(tag.substr(p, eq - p));
            while (!name.empty() && name.back() == ' ') name.pop_back();
            size_t q = eq + 1;
            while (q < tag.size() && tag[q] == ' ') ++q;
            if (q >= tag.size() || (tag[q] != '"' && tag[q] != '\'')) {
                scan.error = "attribute without quotes";
                // On an attribute error, the item is still pushed with the attributes read so far.
                break;
            }
            char quote = tag[q];
            size_t close = tag.find(quote, q + 1);
            if (close == std::string_view::npos) {
                scan.error = "unclosed attribute";
                break;
            }
            item.attributes.emplace_back(name, DecodeEntities(tag.substr(q + 1, close - q - 1)));
            p = close + 1;
        }
        scan.items.push_back(std::move(item));
    }
    return scan;
}

}  // namespace velmora
