#pragma once
// Desktop files: "DeskTop.000" (the default) and "Desktop.001" to
// "Desktop.100" in the data directory, each the global settings followed by
// one section per saved window. This file chooses, loads and writes them.

#include <string>
#include <vector>

#include "config/settings_context.h"
#include "config/settings_reader.h"

namespace velmora {

constexpr int kMaxDeskTops = 100;
constexpr char kDefaultDeskTopFile[] = "DeskTop.000";
constexpr char kDefaultDeskTopName[] = "Velmora Text DeskTop";
constexpr char kDeskTopPattern[] = "DeskTop.*";
constexpr int32_t kDeskTopRelease = 703;

// dataDir/"Desktop." followed by n in three digits (1 to 100).
std::string NumberedDeskTopPath(const std::string& dataDir, int n);
// A desktop file's name: "DeskTop." (any case) and three digits at the end.
bool IsDeskTopFileName(const std::string& name);

// Raises the run number and writes the settings and the open windows into
// the file (through a temporary file: a failure leaves the old file whole).
// Windows of kinds 4 to 7 in registry order with the active one held back
// to the end, then the picture windows (kind 3); other kinds are not saved.
// False when the file could not be written.
bool WriteDeskTopFile(SettingsContext& ctx, const std::string& path);

// Reads a desktop file. Load mode (merge false) closes every window first and
// makes the path the current desktop file; merge adds the file's windows.
// A file found bad while reading is set aside (SetAsideDeskTop). A failed
// open is silent.
DeskTopReadResult LoadDeskTopFile(SettingsContext& ctx, const std::string& path, bool merge);

// Makes dataDir/"DeskTop.000" the current file and "Velmora Text DeskTop"
// the current name; nothing is written.
void ResetToDefaultDeskTop(SettingsContext& ctx);

// Picks the desktop at start and loads it (early or full pass by
// settings.window.Initialised). `params` are the command-line parameters
// without the program name: the wanted desktop name is params[1], or
// params[2] when params[0] is "$". The file saved last wins; a file named as
// wanted is taken unless a file scanned after it has a higher run number.
// Files whose names do not end in three digits are left alone; files of a
// release below 703 (or without a readable release line) are set aside.
// Without any usable file the default desktop is made
// current (nothing is read).
DeskTopReadResult SelectStartupDeskTop(SettingsContext& ctx,
                                       const std::vector<std::string>& params);

// Renames a desktop file the program cannot use to a name that is no desktop
// name (platform/set_aside.h) and tells the person why (`why` follows the
// path: "could not be read") and where it went. The new path, empty when it
// could not be renamed.
std::string SetAsideDeskTop(SettingsContext& ctx, const std::string& path,
                            const std::string& why);

// The first three lines of a desktop file, as the start-up scan and the
// desktop list read them. False when the file cannot be opened.
struct DeskTopHead {
    std::string line1, line2, line3;
};
// False when the file cannot be read (a folder, a device, a pipe, larger
// than kPersonFileLimit, a read error), with *problem saying so ("is not a
// regular file ...", to follow the file's name).
bool ReadDeskTopHead(FileLayer& files, const std::string& path, DeskTopHead& head,
                     std::string* problem = nullptr);

}  // namespace velmora
