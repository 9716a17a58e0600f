#pragma once
// A clipboard in memory for tests: what was put last, as plain text or as a
// rich-text document with the text form a test gives it.

#include <string>

#include "platform/clipboard.h"

namespace velmora::testing {

class MemoryClipboard : public Clipboard {
  public:
    void Clear() override {
        text_.clear();
        rich_.clear();
        ++clears;
    }
    std::string Text() override { return text_; }
    void PutText(const std::string& text) override {
        text_ = text;
        rich_.clear();
    }
    void PutRichText(const std::string& source) override {
        rich_ = source;
        text_ = richTextForm;
    }
    // A rich-text document already on the clipboard, with its text form.
    void HoldRichText(const std::string& source, const std::string& textForm) {
        rich_ = source;
        text_ = textForm;
    }

    const std::string& text() const { return text_; }
    const std::string& rich() const { return rich_; }
    // The text form that the next rich-text put gets.
    std::string richTextForm;
    int clears = 0;

  private:
    std::string text_;
    std::string rich_;
};

}  // namespace velmora::testing
