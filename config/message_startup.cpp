/*
 * Loads the message file of the chosen language at start-up and warns about every problem. When
 * the language's file is missing or fails its checksum, it falls back on English. It may rewrite
 * language.code to "ENG", so the caller's choice names the file actually loaded. Finally it checks
 * the file's revision text against kRequiredRevision.
 */
#include "config/message_startup.h"

#include "engine/charset_maps.h"
#include "platform/path_util.h"

namespace velmora {
namespace {

void Warn(Platform& platform, const std::string& text) {
    platform.messages.Show(MessageKind::Warning, kInitialisationTitle, text);
}

}  // namespace

bool StartMessageFile(Platform& platform, MessageFile& messages, const std::string& hdPath,
                      LanguageChoice& language, const std::string& namedBy) {
    // The same map is kept for the English fallback.
    const std::array<uint8_t, 256>* map = language.translate ? &DosToWindowsMap() : nullptr;
    const std::string own = JoinPath(hdPath, "MESSAGES." + language.code);
    int result = messages.LoadMessageFile(own, map);
    // Not opened covers both a missing file and one that is too large or unreadable.
    if (result == kMessageFileNotOpened && language.code != "ENG") {
        // A language without its message file (one wrong letter in the
        // configuration, say): name the file and go on in English.
        std::string text = "No message file " + own + " for the language \"" + language.code + "\"";
        if (!namedBy.empty()) text += " named in " + namedBy;
        Warn(platform, text + "; using the English message file instead.");
        language.code = "ENG";
        const std::string english = JoinPath(hdPath, "MESSAGES.ENG");
        result = messages.LoadMessageFile(english, map);
        if (result == kMessageFileNotOpened) {
            Warn(platform, "Unable to Load Message File " + english);
        } else if (result != kMessageFileLoaded) {
            Warn(platform, "English Message File Corrupted, Attempting to Continue");
        }
    } else if (result == kMessageFileChecksumWrong && language.code != "ENG") {
        language.code = "ENG";
        Warn(platform, "Message File Corrupted, using English Message File Instead.");
        // The corrupt file was loaded; it must go for the English one to load.
        messages.Unload();
        result = messages.LoadMessageFile(JoinPath(hdPath, "MESSAGES.ENG"), map);
        if (result != kMessageFileLoaded) Warn(platform, "Unable to Load Message File");
        if (result == kMessageFileChecksumWrong) {
            Warn(platform, "English Message File Corrupted, Attempting to Continue");
        }
    } else if (result == kMessageFileNotOpened) {
        Warn(platform, "Unable to Load Message File " + own);
    } else if (result != kMessageFileLoaded) {
        Warn(platform, "Message File Corrupted, Attempting to Continue.");
    }
    // A file that loaded with a bad checksum still counts as started; only a file that never
    // opened fails.
    if (result == kMessageFileNotOpened) return false;
    messages.GetMessageLine(1);  // the program's title line
    std::string revision = messages.GetMessageLine(0, 0).substr(0, kMessageTitleCapacity);
    // A mismatch only warns, and the loaded file is still used.
    if (revision.find(kRequiredRevision) == std::string::npos) {
        Warn(platform, "Wrong Revision of Message File, Requires (Rev 00033)");
    }
    return true;
}

}  // namespace velmora
