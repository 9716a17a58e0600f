#pragma once
// The global keys with rules of their own, each as a read hook and a write
// hook of the key table (settings_keys.h): the main window's geometry
// (settings_frame_keys.cpp) and the repeated and positional lines
// (settings_list_keys.cpp).

#include "config/settings_keys.h"

namespace velmora {

// The side of the screen a geometry key measures (its GlobalKey::value).
enum Axis : int32_t { kVertical = 0, kHorizontal = 1 };

// MdiTop= and MdiLeft=: the main window's position, 0 at least.
LineTake ReadFrameOrigin(GlobalRead& r, const GlobalKey& k, const std::string& line,
                         std::string* reason);
void WriteFrameOrigin(GlobalWrite& w, const GlobalKey& k);
// MdiHeight= and MdiWidth=: the main window's size, fitted into the screen;
// how much of it fitted scales the VLR-style size.
LineTake ReadFrameSize(GlobalRead& r, const GlobalKey& k, const std::string& line,
                       std::string* reason);
void WriteFrameSize(GlobalWrite& w, const GlobalKey& k);
// VlrStyleHeight= and VlrStyleWidth=.
LineTake ReadVlrSize(GlobalRead& r, const GlobalKey& k, const std::string& line,
                     std::string* reason);
void WriteVlrSize(GlobalWrite& w, const GlobalKey& k);
// ScreenHeight= and ScreenWidth=: the screen the file was saved on.
LineTake ReadScreenSize(GlobalRead& r, const GlobalKey& k, const std::string& line,
                        std::string* reason);
void WriteScreenSize(GlobalWrite& w, const GlobalKey& k);

// UL=: one line per entry of the user verse list.
LineTake ReadUserVerse(GlobalRead& r, const GlobalKey& k, const std::string& line,
                       std::string* reason);
void WriteUserVerseList(GlobalWrite& w, const GlobalKey& k);
// FunctionKey=: twelve positional lines, F1 first.
LineTake ReadFunctionKey(GlobalRead& r, const GlobalKey& k, const std::string& line,
                         std::string* reason);
void WriteFunctionKeys(GlobalWrite& w, const GlobalKey& k);
// SpeedKey=: one line per speed key, "command name,keys"; the first line of a
// file replaces the speed keys held until then.
LineTake ReadSpeedKey(GlobalRead& r, const GlobalKey& k, const std::string& line,
                      std::string* reason);
void WriteSpeedKeys(GlobalWrite& w, const GlobalKey& k);
// "[KeyBoard Stack]": the block of the entry history's KeyEntry= lines.
LineTake ReadKeyEntries(GlobalRead& r, const GlobalKey& k, const std::string& line,
                        std::string* reason);
void WriteKeyEntries(GlobalWrite& w, const GlobalKey& k);
// DefaultVersion=.
LineTake ReadDefaultVersion(GlobalRead& r, const GlobalKey& k, const std::string& line,
                            std::string* reason);
void WriteDefaultVersion(GlobalWrite& w, const GlobalKey& k);
// Versions= and Notes=: one line per list entry (module type in the key's value).
LineTake ReadModuleList(GlobalRead& r, const GlobalKey& k, const std::string& line,
                        std::string* reason);
void WriteModuleList(GlobalWrite& w, const GlobalKey& k);
// DefaultNotes=: five positional lines, module type 0 first.
LineTake ReadDefaultNotes(GlobalRead& r, const GlobalKey& k, const std::string& line,
                          std::string* reason);
void WriteDefaultNotes(GlobalWrite& w, const GlobalKey& k);

}  // namespace velmora
