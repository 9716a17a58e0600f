#pragma once
// Verification of the installation CD without its dialog: Filechk.Lst in the
// CD's root lists the files (one path per line, from the CD's root, at most
// 64 characters; "/" or "\" between names), Filechk.CRC holds their check
// values (16-bit little endian, in the same order). The run checks every
// file's name characters and check value and reports an error line for each
// fault; nothing on disk is changed. A list whose line count differs from the
// number of check values is an error, and so is a line that leads out of the
// checked folder (that file is not read).
//
// Use (the dialog does the same with its controls as the view):
//     CdVerification check(files, cdRoot, LoadCdVerificationTexts(messages));
//     check.CountEntries();           // on show
//     auto result = check.Run(view);  // CmdOK; view.ProcessPendingMessages may Cancel()

#include <cstdint>
#include <string>

#include "engine/file_layer.h"
#include "engine/message_service.h"

namespace velmora {

constexpr char kCheckListName[] = "Filechk.Lst";
constexpr char kCheckValuesName[] = "Filechk.CRC";
constexpr size_t kCheckLineCapacity = 64;
constexpr size_t kCheckStatusCapacity = 80;
constexpr int kCheckErrorLimit = 100;
// A big file gives the user interface a chance to handle what is pending
// every this many chunks (about half a megabyte); a cancel stops its reading.
constexpr int kCheckChunksBetweenPending = 64;
constexpr int kVerifyCdMessage = 581;
constexpr int kVerifyCdHelpContext = 244;

// The lines of message 581, in order.
struct CdVerificationTexts {
    std::string caption, errorListLabel, okButton, cancelButton, helpButton;
    std::string noErrors;       // verdict without errors
    std::string errorsFound;    // verdict with errors
    std::string badNameChar;    // prefix: a bad character in a file name
    std::string badDirChar;     // prefix: a bad character in a directory name
    std::string checkMismatch;  // prefix: the check value differs
    std::string cannotOpen;     // prefix: the file cannot be opened
    // Not in message 581: the list and the values disagree in number, and a
    // list line that leads out of the checked folder.
    std::string listMismatch = "The check list does not match its check values:";
    std::string outsideRoot = "Path leaves the checked folder:";
};
CdVerificationTexts LoadCdVerificationTexts(MessageService& messages);
// English words for programs without a message file.
CdVerificationTexts DefaultCdVerificationTexts();

// Where the run shows its progress (the dialog's Status and ErrorList).
class CdVerificationView {
  public:
    virtual ~CdVerificationView() = default;
    virtual void ShowStatus(const std::string& text) = 0;
    virtual void AddErrorLine(const std::string& line) = 0;
    // Lets the user interface handle what is pending (a press of Cancel).
    virtual void ProcessPendingMessages() {}
};

struct CdVerificationResult {
    bool ran = false;  // both check files opened
    int entriesChecked = 0;
    int errors = 0;
    bool cancelled = false;
    bool stoppedAtLimit = false;  // more than 100 errors
};

// The characters a checked path may hold: letters A-Z and a-z, digits, ".",
// ":", "_" and the separator "/" ("\\" is read as "/"). The summary writes
// no path with any other.
bool AllowedInCdName(char c);
// A list line (separators "/") that names a place outside the checked
// folder: one with a ".." name (a leading "/" means the folder itself).
bool PathLeavesRoot(const std::string& line);

class CdVerification {
  public:
    CdVerification(FileLayer& files, std::string cdRoot, CdVerificationTexts texts);

    // Entries = size of Filechk.CRC / 2 (0 when it cannot be sized).
    int CountEntries();
    int entryCount() const { return entryCount_; }

    // Stops a running check before its next file.
    void Cancel() { cancel_ = true; }

    CdVerificationResult Run(CdVerificationView& view);

    // The full path of a list line on this platform: the CD's root and the line.
    std::string FullPath(const std::string& line) const;

  private:
    FileLayer& files_;
    std::string root_;
    CdVerificationTexts texts_;
    int entryCount_ = 0;
    bool cancel_ = false;
};

}  // namespace velmora
