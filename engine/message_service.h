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
    // The same with what is wrong with the detail ("Genesis 50 has 26
    // verses"), for an entry that was refused. A service that shows no
    // reasons shows the message alone.
    virtual void ShowRefusedEntry(int number, const std::string& detail,
                                  const std::string& reason) {
        ShowNumberedMessage(number, detail);
        (void)reason;
    }
    // Line `line` of block `number` (0 = the title line); empty when missing.
    virtual std::string GetMessageLine(int number, int line) = 0;
};

}  // namespace velmora
