#pragma once
// The program-wide path and state values that start-up fixes before the main
// window runs: where the data directory and the module source are, what the
// command line asked for, and the user-interface language with its fonts.
// One instance, owned with the program's other state and passed by reference.

#include <string>
#include <vector>

namespace velmora {

// The results of the language selection (and of the configuration's
// "; LANGUAGE" line).
struct LanguageChoice {
    std::string code = "***";  // message-file language, 3 characters; "***" when none
    std::string secondCode;    // the language's second code
    std::string displayFont;   // up to 32 characters
    std::string fixedFont;     // up to 32 characters
    bool translate = false;    // texts of the language are in the DOS character set
};

struct StartupState {
    std::string hdPath;      // the data directory, ending in "/"
    std::string cdPath;      // the module source folder ("vlr/"), ending in "/"; empty: none
    std::string sourcePath;  // where the program's own data files (message files...) are
    std::vector<std::string> parameters;  // the command-line parameters
    std::string commandLine;              // parameters joined by blanks, lower case, at most 128
    std::string firstParameter;           // the first parameter as a directory ("/" at the end)
    bool uninstallMode = false;           // the command line began with "$"
    bool cdCheckFlag = false;             // the module source holds "_FileChk.Bat"
    bool rebuildFlag = false;             // Davuv.Ira must be written anew
    bool rebuiltThisStart = false;        // this start wrote Davuv.Ira anew
    bool seedFirstDesktop = true;         // a first start opens a Bible (StartupOptions)
    LanguageChoice language;
    std::string applicationTitle;
    std::string helpFile;  // "Help." + language code, or "Help.Eng"
};

}  // namespace velmora
