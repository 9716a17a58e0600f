#pragma once
// A message service for tests: records each numbered message shown as
// "number:detail", and the reasons given with them; the message file has no
// lines.

#include <string>
#include <vector>

#include "engine/message_service.h"

namespace velmora::testing {

class RecordingMessages : public MessageService {
  public:
    void ShowNumberedMessage(int number, const std::string& detail) override {
        shown.push_back(std::to_string(number) + ":" + detail);
    }
    void ShowRefusedEntry(int number, const std::string& detail,
                          const std::string& reason) override {
        ShowNumberedMessage(number, detail);
        reasons.push_back(reason);
    }
    std::string GetMessageLine(int, int) override { return {}; }
    std::vector<std::string> shown;
    std::vector<std::string> reasons;
};

}  // namespace velmora::testing
