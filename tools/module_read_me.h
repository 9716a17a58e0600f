#pragma once
// The read-me of a module of the default library ("RV1909.doc" beside the
// version's files, "greek.doc" beside a lexicon's): what the SWORD module it
// was built from says of itself (description, about, copyright, licence) and
// where it came from. Select Versions > Read Me shows a version's.

#include <string>

#include "platform/file_system.h"
#include "tools/sword_conf.h"

namespace velmora {

struct ReadMeOrigin {
    std::string title;        // our module: "RV1909, Reina-Valera 1909"
    std::string swordModule;  // the module exported: "spaRV1909eb"
    std::string package;      // the Debian package that installs it ("" when not known)
};

// The read-me as UTF-8 lines ("\n" between them).
std::string ReadMeText(const SwordConf& conf, const ReadMeOrigin& origin);

// Writes the text as the program's text files are read (code page 1252,
// CR LF line ends). False when the file cannot be written.
bool WriteReadMe(FileSystem& fs, const std::string& path, const std::string& utf8);

}  // namespace velmora
