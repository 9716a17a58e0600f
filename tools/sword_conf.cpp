/*
 * Reads SWORD module .conf files. SwordConfPath finds a module's file in the mods.d directory, and
 * ParseSwordConf turns its text into the first section name and key/value pairs converted to
 * UTF-8. SwordConfText then decodes the RTF-style escapes that SWORD allows in values.
 * ReadSwordConf chains the lookup and the parse, and yields an empty SwordConf when no file
 * matches.
 */
#include "tools/sword_conf.h"

#include <dirent.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/path_util.h"
#include "platform/text_encoding.h"

namespace velmora {
namespace {

std::string Trim(std::string_view s) {
    size_t a = 0, b = s.size();
    while (a < b && (s[a] == ' ' || s[a] == '\t' || s[a] == '\r')) ++a;
    while (b > a && (s[b - 1] == ' ' || s[b - 1] == '\t' || s[b - 1] == '\r')) --b;
    return std::string(s.substr(a, b - a));
}

// Every byte is taken as the Latin-1 code point of the same value.
std::string Latin1ToUtf8(std::string_view text) {
    std::string out;
    for (unsigned char c : text) AppendUtf8(out, c);
    return out;
}

// Reads the whole file in binary mode; a file that cannot be opened gives an empty string.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

}  // namespace

std::string SwordConf::Get(const std::string& key) const {
    auto it = values.find(key);
    return it == values.end() ? std::string() : it->second;
}

SwordConf ParseSwordConf(std::string_view text) {
    SwordConf conf;
    std::vector<std::pair<std::string, std::string>> lines;
    size_t pos = 0;
    bool continued = false;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string line = Trim(text.substr(pos, end - pos));
        pos = end + 1;
        // A single trailing backslash joins the next line to this one; a doubled backslash does
        // not. For example, "About=Line one\" followed by "  two" gives "Line one two".
        const bool continues = !line.empty() && line.back() == '\\' &&
                               !(line.size() >= 2 && line[line.size() - 2] == '\\');
        if (continues) line.pop_back();
        // A continuation is tested before the section and comment checks, so a continued line is
        // always appended, whatever it starts with.
        if (continued && !lines.empty()) {
            std::string& value = lines.back().second;
            if (!value.empty()) value += ' ';
            value += Trim(line);
        } else if (line.size() > 2 && line.front() == '[' && line.back() == ']') {
            // Only the first section header names the module; later headers are ignored.
            if (conf.module.empty()) conf.module = line.substr(1, line.size() - 2);
        } else if (!line.empty() && line[0] != '#') {
            size_t eq = line.find('=');
            if (eq != std::string::npos && eq > 0) {
                lines.emplace_back(Trim(std::string_view(line).substr(0, eq)),
                                   Trim(std::string_view(line).substr(eq + 1)));
            }
        }
        continued = continues;
    }
    // The values are converted only after every line is read, because the Encoding line may come
    // after them. When there are several Encoding lines, the last one decides.
    bool utf8 = false;  // SWORD takes Latin-1 unless told otherwise
    for (const auto& [key, value] : lines) {
        if (key == "Encoding") utf8 = AsciiLower(value) == "utf-8";
    }
    for (auto& [key, value] : lines) {
        conf.values.emplace(key, utf8 ? value : Latin1ToUtf8(value));
    }
    return conf;
}

std::string SwordConfText(std::string_view value) {
    std::string out;
    for (size_t i = 0; i < value.size();) {
        const char c = value[i];
        if (c != '\\') {
            out += c;
            ++i;
            continue;
        }
        // A backslash followed by a non-letter is an escaped symbol: \\, \{ and \} produce the
        // character, and any other such pair is dropped.
        if (i + 1 < value.size() && !IsLetter(value[i + 1])) {
            const char next = value[i + 1];
            if (next == '\\' || next == '{' || next == '}') out += next;
            i += 2;
            continue;
        }
        size_t j = i + 1;
        while (j < value.size() && IsLetter(value[j])) ++j;
        const std::string word(value.substr(i + 1, j - i - 1));
        size_t digits = j;
        if (digits < value.size() && value[digits] == '-') ++digits;
        while (digits < value.size() && value[digits] >= '0' && value[digits] <= '9') ++digits;
        const std::string number(value.substr(j, digits - j));
        j = digits;
        if (j < value.size() && value[j] == ' ') ++j;  // the control word's delimiter
        if (word == "par" || word == "line") {
            out += '\n';
        } else if (word == "u" && !number.empty()) {
            long cp = std::strtol(number.c_str(), nullptr, 10);
            if (cp < 0) cp += 65536;
            if (cp > 0) AppendUtf8(out, static_cast<char32_t>(cp));
            if (j < value.size() && value[j] == '?') ++j;  // the fallback character
        }
        i = j;
    }
    // Blanks around the line breaks are left from the one-line form.
    std::string trimmed;
    size_t start = 0;
    // The <= also handles the segment after a final line break. For example, "a \n b" becomes
    // "a\nb", and an empty string stays empty.
    while (start <= out.size()) {
        size_t end = out.find('\n', start);
        if (end == std::string::npos) end = out.size();
        trimmed += Trim(std::string_view(out).substr(start, end - start));
        if (end < out.size()) trimmed += '\n';
        start = end + 1;
    }
    return trimmed;
}

std::string SwordConfPath(const std::string& swordPath, const std::string& module) {
    // An empty swordPath means /usr/share/sword.
    const std::string dir = JoinPath(swordPath.empty() ? "/usr/share/sword" : swordPath, "mods.d");
    const std::string lower = AsciiLower(module);
    std::vector<std::string> names;
    if (DIR* d = opendir(dir.c_str())) {
        while (dirent* e = readdir(d)) names.emplace_back(e->d_name);
        closedir(d);
    }
    // A file named <module>.conf, in any case, is taken first. Otherwise every .conf file is
    // parsed and its first section name is compared, ignoring case. Files are checked in readdir
    // order, which is unsorted.
    for (const auto& name : names) {
        if (AsciiLower(name) == lower + ".conf") return JoinPath(dir, name);
    }
    for (const auto& name : names) {
        if (name.size() < 5 || AsciiLower(name.substr(name.size() - 5)) != ".conf") continue;
        const std::string path = JoinPath(dir, name);
        if (AsciiLower(ParseSwordConf(ReadFile(path)).module) == lower) return path;
    }
    return {};
}

SwordConf ReadSwordConf(const std::string& swordPath, const std::string& module) {
    const std::string path = SwordConfPath(swordPath, module);
    return path.empty() ? SwordConf{} : ParseSwordConf(ReadFile(path));
}

}  // namespace velmora
