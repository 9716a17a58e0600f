/*
 * Holds a whole message file in memory and serves its lines by message number. LoadMessageFile
 * reads the bytes and judges the checksum on them as stored. It then translates them, rewrites '%'
 * and carriage returns, and indexes each "$$nnn" header as an Entry in file order. The
 * one-argument GetMessageLine shares cursor_ and end_ between calls. The two-argument form,
 * MessageLines, MessageTitle and MessageText read without moving that cursor. The Show methods
 * build a message box from a message's title and text.
 */
#include "config/message_file.h"

#include <algorithm>
#include <cstdlib>

#include "config/message_checksum.h"
#include "platform/string_util.h"

namespace velmora {
namespace {

bool IsLineEnd(char c) {
    // '\0' stands for a former carriage return, so LineAt treats "\r\n" as a single line end.
    return c == '\0' || c == '\n';
}

}  // namespace

void MessageFile::Unload() {
    loaded_ = false;
    buffer_.clear();
    entries_.clear();
    cursor_ = 0;
    end_ = true;
    message5Read_ = false;
}

int MessageFile::LoadMessageFile(const std::string& path,
                                 const std::array<uint8_t, 256>* translation) {
    if (loaded_) return kMessageFileLoaded;
    auto file = platform_.fs.Open(path, OpenMode::Read);
    if (!file) return kMessageFileNotOpened;
    int64_t size = file->Size();
    // A negative size is refused in the same way as a file that is too large.
    if (size < 0 || size > kMaxMessageFileSize) return kMessageFileNotOpened;
    std::string bytes(static_cast<size_t>(size), '\0');
    int64_t got = 0;
    while (got < size) {
        int64_t n = file->Read(bytes.data() + got, size - got);
        if (n < 0) return kMessageFileNotOpened;
        // A read that returns nothing ends the loop, and the buffer is then cut to the bytes that
        // arrived.
        if (n == 0) break;
        got += n;
    }
    bytes.resize(static_cast<size_t>(got));
    file->Close();

    // The checksum is judged before translation and rewriting, on the bytes as they are stored.
    int result = CheckMessageChecksum(bytes).ok() ? kMessageFileLoaded : kMessageFileChecksumWrong;

    if (translation) {
        for (char& c : bytes) c = static_cast<char>((*translation)[static_cast<uint8_t>(c)]);
    }
    // "%" reads as "$"; carriage returns end lines.
    for (char& c : bytes) {
        // The rewrite runs before indexing, so "%%" also opens a message.
        if (c == '%') c = '$';
        if (c == '\r') c = '\0';
    }
    buffer_ = std::move(bytes);
    entries_.clear();
    // Headers after kMaxMessages are not indexed, so their numbers are never found.
    for (size_t i = 0; i + 1 < buffer_.size() && entries_.size() < kMaxMessages; ++i) {
        if (buffer_[i] != '$' || buffer_[i + 1] != '$') continue;
        int number = 0;
        for (size_t k = i + 2; k < i + 5; ++k) {
            if (k >= buffer_.size() || buffer_[k] < '0' || buffer_[k] > '9') {
                number = -1;
                break;
            }
            number = number * 10 + (buffer_[k] - '0');
        }
        // The text starts behind "$$nnn "; a shorter header line has an empty
        // first line rather than taking the next line's characters.
        size_t text = i + 2;
        while (text < buffer_.size() && text < i + 6 && !IsLineEnd(buffer_[text])) ++text;
        entries_.push_back(Entry{number, text});
        // Together with ++i, the scan resumes two bytes on, so the second '$' of a header is never
        // taken as the start of another header.
        i += 1;
    }
    loaded_ = true;
    cursor_ = 0;
    end_ = true;
    message5Read_ = false;
    return result;
}

bool MessageFile::StartsMessage(size_t pos) const {
    return pos + 1 < buffer_.size() && buffer_[pos] == '$' && buffer_[pos + 1] == '$';
}

std::string MessageFile::LineAt(size_t pos, size_t* next) const {
    size_t end = pos;
    while (end < buffer_.size() && !IsLineEnd(buffer_[end])) ++end;
    std::string line = buffer_.substr(pos, end - pos);
    while (!line.empty() && line.back() == ' ') line.pop_back();
    size_t after = end;
    if (after < buffer_.size()) {
        // A former "\r\n" is stepped over as one line end.
        if (buffer_[after] == '\0' && after + 1 < buffer_.size() && buffer_[after + 1] == '\n') {
            after += 2;
        } else {
            after += 1;
        }
    }
    *next = after;
    return line;
}

const MessageFile::Entry* MessageFile::Find(int number) const {
    for (const Entry& e : entries_) {
        // The scan stops at the first number not below the one sought, so it relies on messages
        // being in rising order; -1 entries are passed over for any number of 1 or more.
        if (e.number >= number) return e.number == number ? &e : nullptr;
    }
    return nullptr;
}

std::string MessageFile::GetMessageLine(int n) {
    if (!loaded_) {
        end_ = true;
        return {};
    }
    if (n >= 1) {
        const Entry* e = Find(n);
        if (!e) {
            end_ = true;
            return {};
        }
        if (n == 5) message5Read_ = true;
        end_ = false;
        // The cursor is left behind the first line, ready for calls with n == 0.
        return LineAt(e->text, &cursor_);
    }
    if (end_) return {};
    // Reaching the next header ends the message, and end_ stays set until a call with n >= 1.
    if (cursor_ >= buffer_.size() || StartsMessage(cursor_)) {
        end_ = true;
        return {};
    }
    return LineAt(cursor_, &cursor_);
}

std::string MessageFile::GetMessageLine(int number, int line) {
    if (!loaded_ || line < 0) return {};
    const Entry* e = Find(number);
    if (!e) return {};
    if (number == 5) message5Read_ = true;
    size_t pos = e->text;
    std::string text = LineAt(pos, &pos);
    for (int i = 0; i < line; ++i) {
        // Asking past the last line of a message gives empty text, never a line of the next
        // message.
        if (pos >= buffer_.size() || StartsMessage(pos)) return {};
        text = LineAt(pos, &pos);
    }
    return text;
}

std::vector<std::string> MessageFile::MessageLines(int number) const {
    std::vector<std::string> lines;
    if (!loaded_) return lines;
    const Entry* e = Find(number);
    if (!e) return lines;
    size_t pos = e->text;
    lines.push_back(LineAt(pos, &pos));
    while (pos < buffer_.size() && !StartsMessage(pos)) lines.push_back(LineAt(pos, &pos));
    return lines;
}

std::string MessageFile::MessageTitle(int number) const {
    std::vector<std::string> lines = MessageLines(number);
    if (lines.empty()) return {};
    return lines[0].substr(0, std::min(lines[0].size(), kMessageTitleCapacity));
}

std::string MessageFile::MessageText(int number) const {
    std::vector<std::string> lines = MessageLines(number);
    std::string text;
    for (size_t i = 1; i < lines.size(); ++i) {
        std::string part(Trim(lines[i]));
        // An empty trimmed line ends the text, so lines after a blank line are left out.
        if (part.empty()) break;
        if (!text.empty()) text += ' ';
        text += part;
    }
    return text;
}

void MessageFile::ShowNumberedMessage(int number, const std::string& detail) {
    ShowRefusedEntry(number, detail, std::string());
}

void MessageFile::ShowRefusedEntry(int number, const std::string& detail,
                                   const std::string& reason) {
    // INT32_MIN has no positive counterpart, so it maps to INT32_MAX, which no three-digit header
    // can match.
    int which = number < 0 ? (number == INT32_MIN ? INT32_MAX : -number) : number;
    if (which == 5) message5Read_ = true;
    std::string title = MessageTitle(which);
    std::string text = MessageText(which);
    if (!detail.empty() && detail != " ") text += " ->" + detail + "<-";
    if (!reason.empty()) text += " (" + reason + ")";
    // The sign chooses the kind of box, while the message is looked up by its absolute value.
    platform_.messages.Show(number < 0 ? MessageKind::Information : MessageKind::Warning, title,
                            text);
}

}  // namespace velmora
