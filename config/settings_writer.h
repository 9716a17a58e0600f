#pragma once
// WriteGlobalSettings: the global lines of a desktop file, in the order of
// the key table (settings_keys.h), which the reader depends on: FontName=
// before the sizes and styles it resets, positional FunctionKey= and
// DefaultNotes= lines, VLRVersion= before any window section, HighlightColour=
// ending the early pass.

#include "config/settings_context.h"

namespace velmora {

// Writes the global settings into an opened text file. The caller raises the
// run number first. False when a line could not be written.
bool WriteGlobalSettings(SettingsContext& ctx, VBFile* fp);

}  // namespace velmora
