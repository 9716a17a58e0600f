#pragma once
// Engine calls inside event handlers: a fatal engine message has been shown
// already and asked the main window to close; the handler just stops.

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
