#pragma once
// "Copy to Hard Disk" without its dialog: copies one module collection from
// the CD into the data directory, then points its module line in Davuv.Ira
// at the copy. A sizing pass first counts every file in whole 32768-byte
// clusters against the free space of the data directory (which must stay
// above 0); then the copy pass creates the directories and copies the files.
// Failures show their numbered messages; a failed or cancelled copy leaves
// Davuv.Ira as it was (files already copied stay).
//
// Use (TCopyCD does the same with its controls as the view):
//     CopyToDisk copy(files, bibleCtl, messages, freeSpaceCaption);
//     copy.OfferedOptions(); copy.Versions(); copy.NoteSets();   // on show
//     copy.Copy(CopyOption::Images, view);                         // CmdCopy
//     copy.Cancel();                                               // CmdCancel

#include <cstdint>
#include <string>
#include <vector>

#include "config/bible_ctl.h"
#include "engine/file_layer.h"
#include "engine/message_service.h"
#include "maintenance/copy_collections.h"

namespace velmora {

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

    // The options that have something left to copy.
    std::vector<CopyOption> OfferedOptions() const;
    std::vector<CopyableModule> Versions() const;
    std::vector<CopyableModule> NoteSets() const;

    // Copies the option's collection; for versions and note sets `selection`
    // is the position in Versions() / NoteSets().
    CopyOutcome Copy(CopyOption option, CopyToDiskView& view, int selection = -1);

    // Stops a running copy before its next file or directory.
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
    bool SizingPass(const std::vector<Item>& plan, CopyToDiskView& view);
    CopyOutcome CopyPass(const std::vector<Item>& plan, const CollectionKind& kind,
                         CopyToDiskView& view);
    std::string Target(const std::string& name) const;

    FileLayer& files_;
    TBibleCtl& ctl_;
    MessageService& messages_;
    std::string freeSpaceCaption_;
    int64_t freeSpace_ = 0;
    bool sizing_ = false;
    bool cancel_ = false;
};

}  // namespace velmora
