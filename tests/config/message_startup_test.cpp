/*
 * Runs StartMessageFile against a temporary directory holding a good, corrupt, old-revision or
 * missing message file, both for the chosen language and for English. Each case checks the result,
 * the language code left afterwards, and the exact warnings in order, all of Warning kind and
 * titled "Velmor Initialisation". The code ends as "ENG" in every case except when the language's
 * own file loads cleanly.
 */
#include "config/message_startup.h"

#include <gtest/gtest.h>

#include "config/message_checksum.h"
#include "tests/support/test_platform.h"

namespace velmora {
namespace {

using testing::TempDir;
using testing::TestPlatform;

// Revision 00033 is the one startup requires, and the appended checksum makes the file load
// cleanly.
const std::string kGood =
    WithMessageChecksum("$$000 Messages (Rev 00033)\r\n$$001 Velmora Text\r\n");
// The checksum line is written by hand, with a value that the cases expect to fail the check.
const std::string kCorrupt = "$$000 Messages (Rev 00033)\r\n$$001 Velmora Text\r\n$$999 0001\r\n";
// The checksum is right, so only the revision warning is given.
const std::string kOldRevision = WithMessageChecksum("$$000 Messages (Rev 00032)\r\n");

const char kFallback[] = "Message File Corrupted, using English Message File Instead.";
const char kUnable[] = "Unable to Load Message File";
const char kEnglishCorrupt[] = "English Message File Corrupted, Attempting to Continue";
const char kCorrupted[] = "Message File Corrupted, Attempting to Continue.";
const char kRevision[] = "Wrong Revision of Message File, Requires (Rev 00033)";

TEST(MessageStartup, WarningsAndResults) {
    struct Case {
        const char* name;
        std::string language;
        const std::string* own;      // MESSAGES.<language>, null: missing
        const std::string* english;  // MESSAGES.ENG, null: missing
        bool result;
        std::string finalLanguage;
        std::vector<std::string> warnings;
    } cases[] = {
        {"good", "ENG", nullptr, &kGood, true, "ENG", {}},
        {"good other", "FRA", &kGood, nullptr, true, "FRA", {}},
        {"corrupt other, good English", "FRA", &kCorrupt, &kGood, true, "ENG", {kFallback}},
        {"corrupt other, no English",
         "FRA",
         &kCorrupt,
         nullptr,
         false,
         "ENG",
         {kFallback, kUnable}},
        {"corrupt other, corrupt English",
         "FRA",
         &kCorrupt,
         &kCorrupt,
         true,
         "ENG",
         {kFallback, kUnable, kEnglishCorrupt}},
        {"corrupt English", "ENG", nullptr, &kCorrupt, true, "ENG", {kCorrupted}},
        {"missing English", "ENG", nullptr, nullptr, false, "ENG",
         {"Unable to Load Message File {dir}MESSAGES.ENG"}},
        // One wrong letter in the language: the file is named, English is used.
        {"missing other", "FRA", nullptr, &kGood, true, "ENG",
         {"No message file {dir}MESSAGES.FRA for the language \"FRA\"; using the English "
          "message file instead."}},
        {"missing other, no English", "FRA", nullptr, nullptr, false, "ENG",
         {"No message file {dir}MESSAGES.FRA for the language \"FRA\"; using the English "
          "message file instead.",
          "Unable to Load Message File {dir}MESSAGES.ENG"}},
        {"old revision", "ENG", nullptr, &kOldRevision, true, "ENG", {kRevision}},
    };
    for (const auto& c : cases) {
        TestPlatform tp;
        TempDir tmp;
        // The own file is written only when given; for the English cases it is null, and
        // MESSAGES.ENG comes from the english field.
        if (c.own) tmp.Write("MESSAGES." + c.language, *c.own);
        if (c.english) tmp.Write("MESSAGES.ENG", *c.english);
        MessageFile messages(tp.platform);
        LanguageChoice language;
        language.code = c.language;
        // The directory is passed with a trailing slash, and the warnings name files with that
        // same prefix.
        EXPECT_EQ(StartMessageFile(tp.platform, messages, tmp.path() + "/", language), c.result)
            << c.name;
        EXPECT_EQ(language.code, c.finalLanguage) << c.name;
        std::vector<std::string> shown;
        for (const auto& m : tp.messages.shown) {
            EXPECT_EQ(m.title, "Velmor Initialisation") << c.name;
            EXPECT_EQ(m.kind, MessageKind::Warning) << c.name;
            shown.push_back(m.text);
        }
        std::vector<std::string> expected;
        for (std::string w : c.warnings) {
            // Five is the length of "{dir}", so the marker is replaced by the directory that the
            // warnings use.
            if (size_t at = w.find("{dir}"); at != std::string::npos) {
                w.replace(at, 5, tmp.path() + "/");
            }
            expected.push_back(w);
        }
        EXPECT_EQ(shown, expected) << c.name;
        if (c.result) {
            // Every loaded file has a message 1 except the old-revision one, which holds only
            // message 0 and its checksum line, so the first line is empty exactly in that case.
            EXPECT_EQ(messages.GetMessageLine(1, 0).empty(), c.english == &kOldRevision);
        }
    }
}

}  // namespace
}  // namespace velmora
