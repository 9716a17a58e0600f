#pragma once
// The operation boundary of the program's event handlers: engine calls made
// from a handler run inside Guarded. A fatal engine message has then been
// shown already and asked the main window to close (OperationAbort); the
// handler just stops.

#include "engine/fatal.h"

namespace velmora {

template <typename F>
void Guarded(F&& f) {
    try {
        f();
    } catch (const OperationAbort&) {
    }
}

}  // namespace velmora
