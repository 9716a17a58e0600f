#pragma once
// The engine's two ways of giving up: FatalMessage for an internal
// inconsistency, FatalError for a failed open or read that leaves the
// program unable to go on. Both show a message box, ask for the main window
// to close and abandon the current operation by throwing OperationAbort,
// which the operation boundaries (event handlers, tool commands) catch.
// Nothing else in the engine throws across a boundary.

#include <exception>
#include <string>
#include <string_view>

#include "platform/platform.h"

namespace velmora {

// The silent abort: already reported to the user, so the boundary that catches
// it shows nothing more.
class OperationAbort : public std::exception {
public:
    explicit OperationAbort(std::string text) : text_(std::move(text)) {}
    const char* what() const noexcept override { return text_.c_str(); }
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

[[noreturn]] void FatalMessage(Platform& platform, std::string_view text);

// Shows "Fatal Error No. " and the number when ok is false.
void FatalError(Platform& platform, int number, bool ok);
// The same followed by ": " and what went wrong with which file.
void FatalError(Platform& platform, int number, bool ok, const std::string& detail);

}  // namespace velmora
