#pragma once
// The services of the platform that the Qt-free code uses, handed around by
// reference. The desktop program fills it with Qt-backed services; tests and
// the command-line tool with headless ones.

#include "platform/clock.h"
#include "platform/file_system.h"
#include "platform/message_box.h"

namespace velmora {

// Asked to close the main window (after a fatal message, say). Headless
// programs ignore it.
class CloseRequest {
public:
    virtual ~CloseRequest() = default;
    virtual void RequestClose() = 0;
};

struct Platform {
    FileSystem& fs;
    MessageBox& messages;
    Clock& clock;
    CloseRequest* close = nullptr;
};

}  // namespace velmora
