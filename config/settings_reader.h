#pragma once
// ReadDeskTopFile: reads an opened desktop file to its end, taking the global
// settings into the ProgramSettings of the context and handing each window
// section to the context's window registry.
//
// Until start-up has finished (settings.window.Initialised false) the read is
// the early pass: it stops right after the HighlightColour= line and runs none
// of the end-of-file steps. With merge, DeskTop= and the paths are ignored.

#include <string>

#include "config/settings_context.h"

namespace velmora {

enum class ReadStatus {
    Complete,        // read to the end, end-of-file steps done
    EarlyPassEnd,    // early pass stopped at HighlightColour=
    WindowRefused,   // a window could not be created: rest unread, no end-of-file steps
    Abandoned,       // a malformed value or a list overflow: the file is to be deleted
    InvalidKeyword,  // a line matching nothing: reported, main window closing, file to be deleted
    ReadError,       // the platform failed to read the file (the file is kept)
    NotOpened,       // LoadDeskTopFile could not open the file (nothing was read)
};

struct DeskTopReadResult {
    ReadStatus status = ReadStatus::Complete;
    int lineNumber = 0;  // of the failing line (from 1)
    std::string line;    // the failing line
    std::string reason;  // why it failed
    // The window verse list last read (after the end-of-file exchange with
    // the user verse list).
    VerseNumbers windowVerseList{0};

    bool Failed() const {
        return status == ReadStatus::Abandoned || status == ReadStatus::InvalidKeyword ||
               status == ReadStatus::ReadError;
    }
    // The file is bad and to be deleted.
    bool DeletesFile() const {
        return status == ReadStatus::Abandoned || status == ReadStatus::InvalidKeyword;
    }
};

// A line that matches nothing shows, through FatalMessage, the text
// "Invalid KeyWord=" + "\"" + key part + "\"" + "**" + "\"" + line + "\""
// (which also asks the main window to close); the result reports it.
DeskTopReadResult ReadDeskTopFile(SettingsContext& ctx, VBFile* fp, bool merge);

// The text of the message for a line that matches nothing.
std::string InvalidKeywordText(const std::string& line);

}  // namespace velmora
