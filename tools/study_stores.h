#pragma once
// The keyed record stores of the data directory for velmora-tool commands,
// found where module discovery finds them: the lexicons "greek" and "hebrew",
// the topics module "topics", the cross-reference module (a directory whose
// name begins with "tsk") and the note sets named by their ".map" files.

#include <string>

#include "engine/engine.h"
#include "tools/tool_context.h"

namespace velmora {

// Registers the lexicons, the topics module and the cross-reference module.
void RegisterStudyStores(ToolContext& ctx, Engine& engine);

// Registers note set SET (the data directory's SET, with SET.map) as the
// first note set; false when its map is missing.
bool RegisterNoteSet(ToolContext& ctx, Engine& engine, const std::string& set);

// Makes the version the current one: the given one, else KJV, else the first
// version directory of the data directory. False (reported) when none opens.
bool OpenDefaultVersion(ToolContext& ctx, Engine& engine, const std::string& version);

// Text of the current version (its book names, say) for printing: through
// the version's map for character sets other than Greek and Hebrew.
std::string PrintableText(Engine& engine, std::string_view text);

// A reference of the current version for printing (name form 3), shown through
// the version's map for character sets other than Greek and Hebrew.
std::string PrintableReference(Engine& engine, int verse);

}  // namespace velmora
