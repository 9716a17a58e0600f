/*
 * Shows the error text in an Ok box, asks the platform to close when it has a close handler, then
 * throws OperationAbort with the same text. FatalError does nothing when ok is true.
 */
#include "engine/fatal.h"

namespace velmora {

void FatalMessage(Platform& platform, std::string_view text) {
    std::string message(text);
    platform.messages.Show(MessageKind::Error, "", message, MessageButtons::Ok);
    if (platform.close) platform.close->RequestClose();
    throw OperationAbort(message);
}

void FatalError(Platform& platform, int number, bool ok) {
    if (!ok) FatalMessage(platform, "Fatal Error No. " + std::to_string(number));
}

void FatalError(Platform& platform, int number, bool ok, const std::string& detail) {
    if (!ok) FatalMessage(platform, "Fatal Error No. " + std::to_string(number) + ": " + detail);
}

}  // namespace velmora
