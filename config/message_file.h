#pragma once
// The loaded message file: the words of the user interface, addressed by
// message number. A file ("MESSAGES." + language code, in the data
// directory) is a series of messages; a message starts with "$$", its three
// digit number and a blank, the rest of that line being its first line (the
// title or caption); the lines up to the next "$$" are its further lines.
// A "%" reads as "$". The last message, "$$999", carries the file's checksum.
//
// One instance for the program, created at start-up; it is the program's
// MessageService.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/message_service.h"
#include "platform/platform.h"

namespace velmora {

// Results of LoadMessageFile.
constexpr int kMessageFileLoaded = 0;
constexpr int kMessageFileNotOpened = 1;
constexpr int kMessageFileChecksumWrong = 3;  // loaded and used all the same

constexpr int kMaxMessages = 254;
constexpr size_t kMessageTitleCapacity = 80;
// Larger files are not message files; they are refused as unreadable.
constexpr int64_t kMaxMessageFileSize = 4 << 20;

class MessageFile : public MessageService {
  public:
    explicit MessageFile(Platform& platform) : platform_(platform) {}

    // Loads the file whole. When translation is given, every byte passes
    // through it (the DOS-to-Windows map for languages that ask for it).
    // Nothing is done, and 0 returned, while a file is loaded.
    int LoadMessageFile(const std::string& path,
                        const std::array<uint8_t, 256>* translation = nullptr);
    void Unload();
    bool IsLoaded() const { return loaded_; }
    int MessageCount() const { return static_cast<int>(entries_.size()); }

    // Line-by-line reading with one cursor: n >= 1 gives the first line of
    // message n and puts the cursor behind it; 0 gives the next line of the
    // current message. Trailing blanks are removed. Empty, with AtEnd() true,
    // when there is no such message or line.
    std::string GetMessageLine(int n);
    bool AtEnd() const { return end_; }
    // Set once message 5 has been read.
    bool Message5Read() const { return message5Read_; }

    // MessageService: line `line` of message `number` (0 = its first line),
    // without moving the cursor.
    std::string GetMessageLine(int number, int line) override;
    // Every line of the message, the first line included (empty when missing).
    std::vector<std::string> MessageLines(int number) const;
    // The first line cut to 80 characters, and the text: the following lines,
    // trimmed and joined with single blanks, up to the first empty one.
    std::string MessageTitle(int number) const;
    std::string MessageText(int number) const;

    // Shows message |number| in a message box: an information box for a
    // negative number, a warning box otherwise. A detail other than "" or " "
    // is appended to the text as " ->detail<-".
    void ShowNumberedMessage(int number, const std::string& detail) override;
    // The same with the reason after the detail, in brackets: " ->Gen 50:27<-
    // (Genesis 50 has 26 verses)".
    void ShowRefusedEntry(int number, const std::string& detail,
                          const std::string& reason) override;

  private:
    struct Entry {
        int number;   // -1 when the three characters after "$$" are not digits
        size_t text;  // offset of the first text character
    };
    const Entry* Find(int number) const;
    // The line starting at pos (trailing blanks removed); *next receives the
    // offset behind its line end.
    std::string LineAt(size_t pos, size_t* next) const;
    bool StartsMessage(size_t pos) const;

    Platform& platform_;
    bool loaded_ = false;
    std::string buffer_;
    std::vector<Entry> entries_;
    size_t cursor_ = 0;
    bool end_ = true;
    bool message5Read_ = false;
};

}  // namespace velmora
