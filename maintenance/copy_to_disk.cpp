/*
 * Copies a chosen module collection from where its module lines point into the data directory,
 * then repoints those lines. Begin builds a plan of items, each folder before its files, and reads
 * the free space. Step runs the sizing phase, which subtracts each file's cluster cost, and then
 * the copying phase; both work in slices, so a caller can run Step repeatedly, while Copy simply
 * loops. A file in progress lives in in_, out_ and fresh_ across slices, and DropPartialFile
 * closes them and removes the unfinished copy. The lines are rewritten and the control file
 * written only after every item is copied.
 */
#include "maintenance/copy_to_disk.h"

#include <algorithm>
#include <cerrno>

#include "platform/error_text.h"
#include "platform/path_util.h"
#include "platform/size_text.h"
#include "platform/temporary_name.h"

namespace velmora {
namespace {

// Note sets keep the default 3000 records per directory: 00, 03, ... 30.
constexpr int kNoteSetLastDirectory = 30;
// With last 30 and step 3, the directories are 00, 03, ..., 30: eleven in all.
constexpr int kNoteSetDirectoryStep = 3;

}  // namespace

CopyToDisk::CopyToDisk(FileLayer& files, TBibleCtl& ctl, MessageService& messages,
                       std::string freeSpaceCaption)
    : files_(files),
      ctl_(ctl),
      messages_(messages),
      freeSpaceCaption_(std::move(freeSpaceCaption)) {}

CopyToDisk::~CopyToDisk() { DropPartialFile(); }

std::string CopyToDisk::Target(const std::string& name) const {
    return JoinPath(ctl_.HdPath(), name);
}

std::vector<CopyableModule> CopyToDisk::Versions() const {
    std::vector<CopyableModule> list;
    for (const auto& m :
         LinesToCopy(ctl_.lines(), CollectionFor(CopyOption::Version).keys, ctl_.HdPath())) {
        // The name is the "|" part without its bar when there is one, so "|KJV" gives "KJV";
        // otherwise it is the module directory's own name.
        std::string name =
            m.rest.size() > 1 ? m.rest.substr(1) : std::string(BaseName(m.directory));
        list.push_back({name, m});
    }
    return list;
}

std::vector<CopyableModule> CopyToDisk::NoteSets() const {
    std::vector<CopyableModule> list;
    for (const auto& m :
         LinesToCopy(ctl_.lines(), CollectionFor(CopyOption::NoteSet).keys, ctl_.HdPath())) {
        list.push_back({std::string(BaseName(m.directory)), m});
    }
    return list;
}

// Versions and note sets are offered when any of their lines is left to copy, and a fixed
// collection when any one of its parts has such a line.
std::vector<CopyOption> CopyToDisk::OfferedOptions() const {
    std::vector<CopyOption> offered;
    if (!Versions().empty()) offered.push_back(CopyOption::Version);
    if (!NoteSets().empty()) offered.push_back(CopyOption::NoteSet);
    for (CopyOption option : {CopyOption::Lexicon, CopyOption::Topics, CopyOption::Images}) {
        const CollectionKind& kind = CollectionFor(option);
        bool any = std::any_of(kind.parts.begin(), kind.parts.end(), [&](const auto& part) {
            return FindCollectionLine(ctl_.lines(), kind.keys, part.name, ctl_.HdPath())
                .has_value();
        });
        if (any) offered.push_back(option);
    }
    return offered;
}

void CopyToDisk::PlanDirectory(const std::string& source, std::vector<Item>& plan) {
    FileSystem& fs = files_.platform().fs;
    // The source is resolved first, and a missing folder, such as a numbered one that does not
    // exist, plans nothing. The target takes the resolved folder's name, and the folder item goes
    // first so the copy makes the folder before its files.
    std::string dir = fs.Resolve(source);
    if (!fs.IsDirectory(dir)) return;
    std::string target = Target(std::string(BaseName(dir)));
    plan.push_back({dir, target, true, 0});
    std::vector<DirEntry> entries = fs.List(dir);
    // Sorting by name gives a fixed copy order. Subfolders are skipped, so only the folder's own
    // files are copied.
    std::sort(entries.begin(), entries.end(),
              [](const DirEntry& a, const DirEntry& b) { return a.name < b.name; });
    for (const DirEntry& e : entries) {
        if (e.isDirectory) continue;
        // Only regular files are module files: not a device, a pipe, or a
        // link to one (a link to /dev/zero would copy until the disk is full).
        const std::string source = JoinPath(dir, e.name);
        if (e.kind == EntryKind::Special) continue;
        if (e.kind == EntryKind::Link && fs.KindOf(fs.FinalPath(source)) != EntryKind::Regular) {
            continue;
        }
        plan.push_back({source, JoinPath(target, e.name), false, e.size});
    }
}

void CopyToDisk::PlanPart(const CopyModuleLine& line, const CollectionPart& part,
                          std::vector<Item>& plan) {
    // The numbered folders are siblings of the module directory. For ".../bible/image" with last
    // 28 and step 2, this plans .../bible/image00, image02, ... image28, then the index folder
    // when the part has one.
    std::string root(DirName(line.directory));
    std::string name(BaseName(line.directory));
    for (int n = 0; n <= part.last; n += part.step) {
        PlanDirectory(JoinPath(root, NumberedDirectory(name, n)), plan);
    }
    if (!part.indexDir.empty()) PlanDirectory(JoinPath(root, part.indexDir), plan);
}

void CopyToDisk::PlanVersion(const CopyModuleLine& line, std::vector<Item>& plan) {
    PlanDirectory(line.directory, plan);
}

void CopyToDisk::PlanNoteSet(const CopyModuleLine& line, std::vector<Item>& plan) {
    CollectionPart part{std::string(BaseName(line.directory)), kNoteSetLastDirectory,
                        kNoteSetDirectoryStep, ""};
    PlanPart(line, part, plan);
    FileSystem& fs = files_.platform().fs;
    // The map file is taken only when it, or what a link to it leads to, is a regular file.
    std::string map = fs.Resolve(line.directory + ".map");
    if (fs.KindOf(fs.FinalPath(map)) == EntryKind::Regular) {
        plan.push_back({map, Target(std::string(BaseName(map))), false, fs.FileSize(map)});
    }
}

bool CopyToDisk::Begin(CopyOption option, CopyToDiskView& view, int selection) {
    // Every earlier state is cleared, including an unfinished copy from a previous run.
    DropPartialFile();
    cancel_ = false;
    sizing_ = false;
    kind_ = &CollectionFor(option);
    lines_.clear();
    plan_.clear();
    next_ = 0;
    bytesCopied_ = bytesToCopy_ = 0;
    if (option == CopyOption::Version || option == CopyOption::NoteSet) {
        auto list = option == CopyOption::Version ? Versions() : NoteSets();
        // A selection out of range leaves lines_ empty, which ends as NotFound below.
        if (selection >= 0 && selection < static_cast<int>(list.size())) {
            lines_.push_back(list[static_cast<size_t>(selection)].line);
            if (option == CopyOption::Version) {
                PlanVersion(lines_.back(), plan_);
            } else {
                PlanNoteSet(lines_.back(), plan_);
            }
        }
    } else {
        for (const CollectionPart& part : kind_->parts) {
            auto line = FindCollectionLine(ctl_.lines(), kind_->keys, part.name, ctl_.HdPath());
            if (!line) continue;
            lines_.push_back(*line);
            PlanPart(*line, part, plan_);
        }
    }
    // Without a line, or without anything where the line points (no CD in the
    // drive), there is nothing to copy and the line must stay.
    bool anyDirectory =
        std::any_of(plan_.begin(), plan_.end(), [](const Item& i) { return i.isDirectory; });
    // Finish returns false, so a false from Begin means the run is over and outcome_ holds why.
    if (lines_.empty() || !anyDirectory) {
        messages_.ShowNumberedMessage(kind_->notFoundMessage, "");
        return Finish(CopyOutcome::NotFound);
    }
    // bytesToCopy_ sums the planned file sizes; freeSpace_ starts from the disk's free space, and
    // sizing lowers it.
    for (const Item& item : plan_) bytesToCopy_ += item.isDirectory ? 0 : item.size;
    phase_ = Phase::Sizing;
    sizing_ = true;
    freeSpace_ = files_.platform().fs.FreeSpace(ctl_.HdPath());
    view.ShowFreeSpace(freeSpaceCaption_ + " " + SizeText(freeSpace_));
    return true;
}

bool CopyToDisk::Step(CopyToDiskView& view) {
    switch (phase_) {
        case Phase::Sizing:
            return SizingStep(view);
        case Phase::Copying:
            return CopyStep(view);
        case Phase::Done:
            break;
    }
    return false;
}

bool CopyToDisk::Finish(CopyOutcome outcome) {
    DropPartialFile();
    sizing_ = false;
    phase_ = Phase::Done;
    outcome_ = outcome;
    return false;
}

bool CopyToDisk::SizingStep(CopyToDiskView& view) {
    // Only files count toward the kSizingSliceFiles slice; folder items pass without cost. For
    // example, with 100000 bytes free, files of 1 and 40000 bytes leave 100000 − 32768 − 65536 =
    // 1696, which passes; a result of 0 or less stops with NoSpace.
    for (int counted = 0; counted < kSizingSliceFiles && next_ < plan_.size(); ++next_) {
        if (cancel_) return Finish(CopyOutcome::Cancelled);
        const Item& item = plan_[next_];
        if (item.isDirectory) continue;
        ++counted;
        freeSpace_ -= ClusterBytes(item.size);
        view.ShowFreeSpace(freeSpaceCaption_ + " " + SizeText(freeSpace_));
        if (freeSpace_ <= 0) {
            sizing_ = false;
            messages_.ShowNumberedMessage(kNoDiskSpaceMessage, "");
            return Finish(CopyOutcome::NoSpace);
        }
        view.ProcessPendingMessages();
    }
    if (cancel_) return Finish(CopyOutcome::Cancelled);
    if (next_ < plan_.size()) return true;
    // Once every item is sized, next_ goes back to 0 so that copying starts at the plan's first
    // item.
    phase_ = Phase::Copying;
    sizing_ = false;
    next_ = 0;
    return true;
}

void CopyToDisk::DropPartialFile() {
    // A set out_ means its file is an unfinished copy under fresh_, so that name is removed. After
    // a whole copy, out_ has already been reset and the renamed file stays.
    if (in_) in_->Close();
    if (out_) {
        out_->Close();
        files_.platform().fs.Remove(fresh_);
    }
    in_.reset();
    out_.reset();
}

bool CopyToDisk::Fail(const std::string& target, const std::string& reason,
                      CopyToDiskView& view) {
    // Only the copy's own file goes: a file at the target is the one copied
    // before (a copy made again fails over it), and stays.
    DropPartialFile();
    view.ShowStatus(target);
    messages_.ShowNumberedMessage(kCopyFileFailedMessage, target + ": " + reason);
    messages_.ShowNumberedMessage(kind_->copyFailedMessage, "");
    return Finish(CopyOutcome::CopyFailed);
}

// Returns true when the item is wholly copied and put in place, and false with failure set on an
// error. It also returns false with failure empty when the budget runs out mid-file, leaving in_
// and out_ open for the next slice.
bool CopyToDisk::CopySlice(const Item& item, int64_t& budget, std::string& failure) {
    FileSystem& fs = files_.platform().fs;
    if (!in_) {
        // Written beside the target under a name of this copy's own and
        // renamed over it when whole, as FileLayer::CopyFile does.
        fresh_ = OwnTemporaryName(item.target);
        // When one of the opens fails, whatever was opened is left for Fail's DropPartialFile to
        // close.
        copiedOfItem_ = 0;
        int error = 0;
        in_ = fs.Open(item.source, OpenMode::Read, &error);
        if (!in_) {
            failure = item.source + " cannot be read: " + FailureReason(error);
            return false;
        }
        out_ = fs.Open(fresh_, OpenMode::Write, &error);
        if (!out_) {
            failure = FailureReason(error);
            return false;
        }
    }
    std::vector<char> block(64 * 1024);
    while (budget > 0) {
        int64_t n = in_->Read(block.data(), static_cast<int64_t>(block.size()));
        if (n < 0) {
            failure = item.source + " cannot be read: " + FailureReason(in_->LastError());
            return false;
        }
        // A file is copied as large as it was planned, not larger: one that
        // grows as it is read has no end to copy to.
        if (copiedOfItem_ + n > item.size) {
            failure = item.source + " is larger than the " + std::to_string(item.size) +
                      " bytes it had when the copy was planned";
            return false;
        }
        // A short write that leaves no error code is reported as a full disk (ENOSPC).
        if (n > 0 && out_->Write(block.data(), n) != n) {
            failure = FailureReason(out_->LastError() != 0 ? out_->LastError() : ENOSPC);
            return false;
        }
        // At end of file the output is closed before the rename, so a failed close and the error
        // it leaves are caught; the temporary file is removed when either the close or the rename
        // fails. The source's modified time is copied when it can be read, and otherwise left as
        // is.
        if (n == 0) {
            in_->Close();
            in_.reset();
            bool ok = out_->Close();
            const int error = out_->LastError();
            out_.reset();
            if (!ok || !fs.Rename(fresh_, item.target)) {
                fs.Remove(fresh_);
                failure = ok ? "the copy could not be put in place"
                             : FailureReason(error != 0 ? error : EIO);
                return false;
            }
            int64_t seconds = 0;
            if (fs.GetModified(item.source, &seconds)) fs.SetModified(item.target, seconds);
            return true;
        }
        copiedOfItem_ += n;
        budget -= n;
        bytesCopied_ += n;
    }
    return false;
}

bool CopyToDisk::CopyStep(CopyToDiskView& view) {
    // The budget counts bytes read. Folders are made without cost, and each finished file costs a
    // further 4096 bytes.
    int64_t budget = kCopySliceBytes;
    while (budget > 0 && next_ < plan_.size()) {
        if (cancel_) return Finish(CopyOutcome::Cancelled);
        const Item& item = plan_[next_];
        if (item.isDirectory) {
            if (!files_.ForceDirectories(item.target)) {
                return Fail(item.target, "the folder cannot be made", view);
            }
            ++next_;
            continue;
        }
        if (!in_) view.ShowStatus(item.source);
        std::string failure;
        // A false with no failure means the current file goes on in the next Step, with next_
        // unchanged.
        if (!CopySlice(item, budget, failure)) {
            if (!failure.empty()) return Fail(item.target, failure, view);
            return true;  // the file goes on in the next slice
        }
        ++next_;
        view.ProcessPendingMessages();
        // A file opened and closed costs time even when it is empty.
        budget -= 4096;
    }
    if (cancel_) return Finish(CopyOutcome::Cancelled);
    if (next_ < plan_.size()) return true;
    // Only here, with every item copied, are the lines rewritten.
    MoveLines();
    return false;
}

void CopyToDisk::MoveLines() {
    // The line indices come from Begin, so the line list must not change in between. The old lines
    // are kept so that after a failed write the lines in memory still match the file.
    std::vector<std::string> before = ctl_.lines();
    for (const auto& line : lines_) {
        ctl_.lines()[static_cast<size_t>(line.index)] =
            MovedModuleLine(line, *kind_, ctl_.HdPath());
    }
    if (!ctl_.Write(files_)) {
        ctl_.lines() = before;
        messages_.ShowNumberedMessage(kind_->copyFailedMessage, "");
        Finish(CopyOutcome::ConfigWriteFailed);
        return;
    }
    Finish(CopyOutcome::Copied);
}

CopyOutcome CopyToDisk::Copy(CopyOption option, CopyToDiskView& view, int selection) {
    if (Begin(option, view, selection)) {
        // Runs every slice within this one call; when Begin returns false, outcome_ already holds
        // NotFound.
        while (Step(view)) {
        }
    }
    return outcome_;
}

}  // namespace velmora
