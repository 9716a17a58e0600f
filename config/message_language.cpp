/*
 * Works out a data directory's language from its files. MessageFileLanguage chooses among the
 * directory's message files by name. ConfiguredLanguage prefers the LANGUAGE line of the
 * configuration file, then falls back on MessageFileLanguage, and then on English.
 */
#include "config/message_language.h"

#include <algorithm>
#include <vector>

#include "config/bible_ctl.h"
#include "config/settings_values.h"
#include "engine/file_layer.h"
#include "platform/path_util.h"

namespace velmora {
namespace {

std::string AsciiUpper(std::string s) {
    for (char& c : s) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return s;
}

}  // namespace

std::string MessageFileLanguage(FileSystem& fs, const std::string& hdPath) {
    std::vector<std::string> names;
    for (const DirEntry& e : fs.List(hdPath.empty() ? "." : hdPath)) {
        if (e.isDirectory) continue;
        std::string lower = AsciiLower(e.name);
        // A length over 9 needs at least one character after "messages.", and substr(9, 3) takes
        // up to three, so "messages.en" gives "EN".
        if (lower.size() > 9 && lower.rfind("messages.", 0) == 0) names.push_back(lower);
    }
    if (names.empty()) return kNoLanguage;
    // Sorting the lower-cased names makes the choice independent of listing order and of case.
    std::sort(names.begin(), names.end());
    return AsciiUpper(names.front().substr(9, 3));
}

std::string ConfiguredLanguage(Platform& platform, const std::string& hdPath) {
    // The language line of Davuv.Ira, read without judging the rest of the file.
    FileLayer files(platform);
    VBFile* fp = nullptr;
    if (files.VBOpen(JoinPath(hdPath, kConfigFileName), kTextRead, fp)) {
        std::string line, language;
        while (files.VBLineInput(line, kSettingsLineCapacity, fp)) {
            // Each matching line overwrites the last one, so the last LANGUAGE line wins; the code
            // is the three characters from offset 11.
            if (line.find("LANGUAGE") != std::string::npos && line.size() > 11) {
                language = line.substr(11, 3);
            }
        }
        files.VBClose(fp);
        // A stored "***", or a file with no such line, falls through to the message files.
        if (!language.empty() && language != kNoLanguage) return language;
    }
    std::string language = MessageFileLanguage(platform.fs, hdPath);
    return language == kNoLanguage ? "ENG" : language;
}

}  // namespace velmora
