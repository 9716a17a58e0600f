#pragma once
// A message service for tests: records each numbered message shown as
// "number:detail"; the message file has no lines.

#include <string>
#include <vector>

#include "engine/message_service.h"

namespace velmora::testing {

class RecordingMessages : public MessageService {
  public:
    void ShowNumberedMessage(int number, const std::string& detail) override {
        shown.push_back(std::to_string(number) + ":" + detail);
    }
    std::string GetMessageLine(int, int) override { return {}; }
    std::vector<std::string> shown;
};

}  // namespace velmora::testing
