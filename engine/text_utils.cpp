/*
 * Most routines cut their input to kMaxText characters before working, so text past 255 characters
 * is ignored. MirrorWord and AllDigits look at the whole text. Token and Translate report misuse
 * through FatalMessage.
 */
#include "engine/text_utils.h"

#include <algorithm>
#include <cstdio>

#include "engine/fatal.h"
#include "platform/path_util.h"

namespace velmora {
namespace {

std::string_view Cut(std::string_view s) {
    return s.substr(0, std::min(s.size(), kMaxText));
}

bool IsSeparator(char c) {
    return c == ' ' || c == '\r' || c == '\n';
}

}  // namespace

std::string Token(Platform& platform, std::string_view s, int n) {
    if (n < 1) FatalMessage(platform, "Token - Tokenid < 1");
    s = Cut(s);
    size_t pos = 0;
    // Each pass skips separators and then takes one token. For example, s = `a "b c" d` with n = 2
    // returns "b c". An empty quoted token "" also returns empty, the same as a missing one.
    for (int index = 1;; ++index) {
        while (pos < s.size() && IsSeparator(s[pos])) ++pos;
        if (pos >= s.size()) return {};
        size_t start = pos;
        size_t end;
        if (s[pos] == '"') {
            start = pos + 1;
            end = s.find('"', start);
            if (end == std::string_view::npos) end = s.size();
            // An unterminated quote runs to the end. After a closing quote, scanning resumes just
            // past it, so `"ab"cd` yields "ab" and then "cd".
            pos = end < s.size() ? end + 1 : end;
        } else {
            end = pos;
            while (end < s.size() && !IsSeparator(s[end])) ++end;
            pos = end;
        }
        if (index == n) return std::string(s.substr(start, end - start));
    }
}

int Verify(std::string_view s, std::string_view set) {
    s = Cut(s);
    for (size_t i = 0; i < s.size(); ++i) {
        // Positions are from 1, so 0 is free to mean that every character matched; an empty s also
        // gives 0.
        if (set.find(s[i]) == std::string_view::npos) return static_cast<int>(i) + 1;
    }
    return 0;
}

std::string Translate(Platform& platform, std::string_view s, std::string_view from,
                      std::string_view to) {
    if (from.size() != to.size()) {
        FatalMessage(platform, "Invalid Translate Lengths *" + std::string(from) + "**" +
                                   std::string(to) + "*");
    }
    std::string out(Cut(s));
    for (char& c : out) {
        // find takes the first position, so a character listed twice in from always maps to the
        // partner of its first occurrence in to.
        size_t at = from.find(c);
        if (at != std::string_view::npos) c = to[at];
    }
    return out;
}

std::string RemoveChars(std::string_view s, std::string_view set) {
    std::string out;
    for (char c : Cut(s)) {
        if (set.find(c) == std::string_view::npos) out += c;
    }
    return out;
}

std::string Reverse(std::string_view s) {
    s = Cut(s);
    return std::string(s.rbegin(), s.rend());
}

void MirrorWord(std::string& word) {
    std::reverse(word.begin(), word.end());
    for (char& c : word) {
        if (c == '{') {
            c = '}';
        } else if (c == '}') {
            c = '{';
        }
    }
}

std::string TrimBlanks(std::string_view s) {
    return std::string(Trim(Cut(s)));
}

std::string SqueezeBlanks(std::string_view s) {
    std::string out;
    for (char c : TrimBlanks(s)) {
        if (c == ' ' && !out.empty() && out.back() == ' ') continue;
        out += c;
    }
    return out;
}

bool AllDigits(std::string_view s) {
    return !s.empty() &&
           std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string PathBaseName(std::string_view path) {
    const std::string directory = WithoutTrailingSlash(Cut(path));
    std::string_view name = BaseName(directory);
    // rfind strips only the last extension: "a.tar.gz" gives "a.tar", and ".profile" gives an
    // empty name.
    size_t dot = name.rfind('.');
    if (dot != std::string_view::npos) name = name.substr(0, dot);
    return std::string(name);
}

std::string FiveDigitNumber(int32_t number) {
    char buffer[16];
    // The width of 5 includes a sign, so -42 gives "-0042". The 16-byte buffer holds any 32-bit
    // value.
    std::snprintf(buffer, sizeof buffer, "%05d", number);
    return buffer;
}

}  // namespace velmora
