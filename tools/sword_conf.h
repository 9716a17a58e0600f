#pragma once
// The configuration file (mods.d/NAME.conf) of an installed SWORD module:
// "Key=Value" lines under a "[Module]" line, a value continued on the next
// line after a trailing backslash, and a few rich-text codes ("\par") in the
// longer texts. Read for the read-me of the modules we build from them and to
// notice updated packages.

#include <map>
#include <string>
#include <string_view>

namespace velmora {

struct SwordConf {
    std::string module;                         // the name in brackets
    std::map<std::string, std::string> values;  // the first value of each key, UTF-8

    // The value of key ("" when there is none).
    std::string Get(const std::string& key) const;
};

// Reads the text of a .conf file; values of a module whose Encoding is not
// UTF-8 are taken as Latin-1.
SwordConf ParseSwordConf(std::string_view text);

// A value's rich-text codes made plain: "\par" ends a line, other control
// words are dropped, "\u8212?" is the character it names, "\\" "\{" "\}"
// are the characters themselves. Blanks at line ends are trimmed.
std::string SwordConfText(std::string_view value);

// The path of an installed module's .conf in the mods.d folder of swordPath
// (the system's /usr/share/sword when empty): the file named after the
// module, in any case, or the one whose section names it; "" when none does.
std::string SwordConfPath(const std::string& swordPath, const std::string& module);

// The installed module's configuration (empty when it has none).
SwordConf ReadSwordConf(const std::string& swordPath, const std::string& module);

}  // namespace velmora
