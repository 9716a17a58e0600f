#pragma once
// Numbered messages of the message file, as the engine needs them. The
// configuration code provides the real one; without it a plain fallback
// shows the number and detail.

#include <string>

namespace velmora {

class MessageService {
public:
    virtual ~MessageService() = default;
    // Shows block `number` (negative: information box) with an optional detail.
    virtual void ShowNumberedMessage(int number, const std::string& detail) = 0;
    // Line `line` of block `number` (0 = the title line); empty when missing.
    virtual std::string GetMessageLine(int number, int line) = 0;
};

}  // namespace velmora
