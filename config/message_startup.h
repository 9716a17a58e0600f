#pragma once
// Loading the message file at start-up, with the four warnings built into
// the program (the only texts that cannot come from a message file).

#include <string>

#include "config/message_file.h"
#include "config/startup_state.h"

namespace velmora {

constexpr char kInitialisationTitle[] = "Velmor Initialisation";
constexpr char kRequiredRevision[] = "(Rev 00033)";

// Loads hdPath + "MESSAGES." + the language code. A corrupt or missing file
// of another language falls back to English (the language becomes "ENG");
// a missing one is named in the warning, with `namedBy` (where the language
// came from, "the LANGUAGE line of /data/Davuv.Ira") when given. Returns false
// when no message file could be opened at all: initialisation ends.
bool StartMessageFile(Platform& platform, MessageFile& messages, const std::string& hdPath,
                      LanguageChoice& language, const std::string& namedBy = {});

}  // namespace velmora
