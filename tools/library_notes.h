#pragma once
// The library step's repair of the person's note sets: notes filed under the
// wrong verse by a version that numbered its verses otherwise are moved to
// the verse they were written on (notes/note_renumbering.h).

#include <functional>
#include <string>

#include "tools/tool_context.h"

namespace velmora {

// Every writable note set of the data directory; progress gets one line per
// set that changed. False (with error) when a set could not be repaired.
bool RenumberLibraryNotes(ToolContext& ctx, const std::function<void(const std::string&)>& progress,
                          std::string& error);

}  // namespace velmora
