#pragma once
// "Copy to Hard Disk" without its dialog: copies one module collection from
// the CD into the data directory, then points its module line in Davuv.Ira
// at the copy. A sizing pass first counts every file in whole 32768-byte
// clusters against the free space of the data directory (which must stay
// above 0); then the copy pass creates the directories and copies the files.
// Failures show their numbered messages, with the file and what went wrong
// ("the disk is full"); a failed or cancelled copy leaves Davuv.Ira as it
// was (files already copied stay, and a failed file leaves the one copied
// before it in place). Only regular files are copied, each no larger than it
// was when the copy was planned.
//
// Use (TCopyCD does the same with its controls as the view):
//     CopyToDisk copy(files, bibleCtl, messages, freeSpaceCaption);
//     copy.OfferedOptions(); copy.Versions(); copy.NoteSets();   // on show
//     copy.Copy(CopyOption::Images, view);                         // CmdCopy
//     copy.Cancel();                                               // CmdCancel
//
// A window that must stay responsive runs the same copy in slices instead:
//     if (copy.Begin(option, view, selection))  // planned; false: over at once
//         while (copy.Step(view)) { /* back to the event loop */ }
//     copy.outcome();
// Each Step sizes a batch of files or copies at most kCopySliceBytes, so the
// user interface is never kept waiting for a whole file.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/bible_ctl.h"
#include "engine/file_layer.h"
#include "engine/message_service.h"
#include "maintenance/copy_collections.h"

namespace velmora {

// The most a Step copies, in bytes, and the files a sizing Step counts.
constexpr int64_t kCopySliceBytes = 512 * 1024;
constexpr int kSizingSliceFiles = 256;

// Where the copy shows its progress (FreeDiskSpace and LabStatus).
class CopyToDiskView {
  public:
    virtual ~CopyToDiskView() = default;
    virtual void ShowFreeSpace(const std::string& text) = 0;
    virtual void ShowStatus(const std::string& text) = 0;
    // Lets the user interface handle what is pending (a press of Cancel).
    virtual void ProcessPendingMessages() {}
};

enum class CopyOutcome {
    Copied,      // files copied, module line rewritten and saved
    NotFound,    // no module line to copy from (the not-found message was shown)
    NoSpace,     // message 992; nothing copied
    CopyFailed,  // message 461 and the copy-failed message
    Cancelled,
    ConfigWriteFailed,  // copied, but Davuv.Ira could not be written (copy-failed message)
};

// A version or note set that can still be copied, for the dialog's lists.
struct CopyableModule {
    std::string name;  // the short name (versions) or the directory's name (note sets)
    CopyModuleLine line;
};

class CopyToDisk {
  public:
    CopyToDisk(FileLayer& files, TBibleCtl& ctl, MessageService& messages,
               std::string freeSpaceCaption);
    // A copy still under way is dropped with its half-written file.
    ~CopyToDisk();

    // The options that have something left to copy.
    std::vector<CopyOption> OfferedOptions() const;
    std::vector<CopyableModule> Versions() const;
    std::vector<CopyableModule> NoteSets() const;

    // Copies the option's collection; for versions and note sets `selection`
    // is the position in Versions() / NoteSets().
    CopyOutcome Copy(CopyOption option, CopyToDiskView& view, int selection = -1);

    // The same copy in slices: Begin plans it (false when it is over at
    // once: nothing to copy), Step does the next slice (false when the copy
    // is over), outcome() tells how it ended.
    bool Begin(CopyOption option, CopyToDiskView& view, int selection = -1);
    bool Step(CopyToDiskView& view);
    bool running() const { return phase_ != Phase::Done; }
    CopyOutcome outcome() const { return outcome_; }
    // Bytes of file content copied so far and in all, for a progress bar.
    int64_t bytesCopied() const { return bytesCopied_; }
    int64_t bytesToCopy() const { return bytesToCopy_; }

    // Stops a running copy before its next file or directory; a file half
    // copied is dropped.
    void Cancel() { cancel_ = true; }
    // The free space left at the end of the last sizing pass.
    int64_t freeSpace() const { return freeSpace_; }
    bool sizing() const { return sizing_; }

  private:
    struct Item {
        std::string source;  // file, or directory to create when isDirectory
        std::string target;
        bool isDirectory = false;
        int64_t size = 0;
    };
    // The directories and files of one module line's collection part.
    void PlanPart(const CopyModuleLine& line, const CollectionPart& part, std::vector<Item>& plan);
    void PlanVersion(const CopyModuleLine& line, std::vector<Item>& plan);
    void PlanNoteSet(const CopyModuleLine& line, std::vector<Item>& plan);
    void PlanDirectory(const std::string& source, std::vector<Item>& plan);
    bool SizingStep(CopyToDiskView& view);
    bool CopyStep(CopyToDiskView& view);
    // Copies a slice of the current file; true when the file is whole. On
    // failure `failure` says why ("the disk is full", ...).
    bool CopySlice(const Item& item, int64_t& budget, std::string& failure);
    void DropPartialFile();
    bool Fail(const std::string& target, const std::string& reason, CopyToDiskView& view);
    bool Finish(CopyOutcome outcome);
    void MoveLines();
    std::string Target(const std::string& name) const;

    enum class Phase { Done, Sizing, Copying };

    FileLayer& files_;
    TBibleCtl& ctl_;
    MessageService& messages_;
    std::string freeSpaceCaption_;
    int64_t freeSpace_ = 0;
    bool sizing_ = false;
    bool cancel_ = false;

    // The copy under way.
    Phase phase_ = Phase::Done;
    CopyOutcome outcome_ = CopyOutcome::NotFound;
    const CollectionKind* kind_ = nullptr;
    std::vector<CopyModuleLine> lines_;
    std::vector<Item> plan_;
    size_t next_ = 0;  // the plan's next item
    std::unique_ptr<PlatformFile> in_, out_;  // the file being copied
    std::string fresh_;                      // where it is written until whole
    int64_t copiedOfItem_ = 0;               // bytes of it copied so far
    int64_t bytesCopied_ = 0, bytesToCopy_ = 0;
};

}  // namespace velmora
