#include "maintenance/copy_to_disk.h"

#include <algorithm>

#include "platform/path_util.h"

namespace velmora {
namespace {

// Note sets keep the default 3000 records per directory: 00, 03, ... 30.
constexpr int kNoteSetLastDirectory = 30;
constexpr int kNoteSetDirectoryStep = 3;

}  // namespace

CopyToDisk::CopyToDisk(FileLayer& files, TBibleCtl& ctl, MessageService& messages,
                       std::string freeSpaceCaption)
    : files_(files),
      ctl_(ctl),
      messages_(messages),
      freeSpaceCaption_(std::move(freeSpaceCaption)) {}

std::string CopyToDisk::Target(const std::string& name) const {
    return JoinPath(ctl_.HdPath(), name);
}

std::vector<CopyableModule> CopyToDisk::Versions() const {
    std::vector<CopyableModule> list;
    for (const auto& m :
         LinesToCopy(ctl_.lines(), CollectionFor(CopyOption::Version).keys, ctl_.HdPath())) {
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
    std::string dir = fs.Resolve(source);
    if (!fs.IsDirectory(dir)) return;
    std::string target = Target(std::string(BaseName(dir)));
    plan.push_back({dir, target, true, 0});
    std::vector<DirEntry> entries = fs.List(dir);
    std::sort(entries.begin(), entries.end(),
              [](const DirEntry& a, const DirEntry& b) { return a.name < b.name; });
    for (const DirEntry& e : entries) {
        if (e.isDirectory) continue;
        plan.push_back({JoinPath(dir, e.name), JoinPath(target, e.name), false, e.size});
    }
}

void CopyToDisk::PlanPart(const CopyModuleLine& line, const CollectionPart& part,
                          std::vector<Item>& plan) {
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
    std::string map = fs.Resolve(line.directory + ".map");
    if (fs.Exists(map) && !fs.IsDirectory(map)) {
        plan.push_back({map, Target(std::string(BaseName(map))), false, fs.FileSize(map)});
    }
}

bool CopyToDisk::SizingPass(const std::vector<Item>& plan, CopyToDiskView& view) {
    sizing_ = true;
    freeSpace_ = files_.platform().fs.FreeSpace(ctl_.HdPath());
    auto show = [&] {
        view.ShowFreeSpace(freeSpaceCaption_ + " " + std::to_string(freeSpace_) + " Bytes");
    };
    show();
    for (const Item& item : plan) {
        if (cancel_) break;
        if (item.isDirectory) continue;
        freeSpace_ -= ClusterBytes(item.size);
        show();
        if (freeSpace_ <= 0) {
            sizing_ = false;
            messages_.ShowNumberedMessage(kNoDiskSpaceMessage, "");
            return false;
        }
        view.ProcessPendingMessages();
    }
    sizing_ = false;
    return !cancel_;
}

CopyOutcome CopyToDisk::CopyPass(const std::vector<Item>& plan, const CollectionKind& kind,
                                 CopyToDiskView& view) {
    auto fail = [&](const std::string& target) {
        view.ShowStatus(target);
        messages_.ShowNumberedMessage(kCopyFileFailedMessage, target);
        messages_.ShowNumberedMessage(kind.copyFailedMessage, "");
        return CopyOutcome::CopyFailed;
    };
    for (const Item& item : plan) {
        if (cancel_) return CopyOutcome::Cancelled;
        if (item.isDirectory) {
            if (!files_.ForceDirectories(item.target)) return fail(item.target);
            continue;
        }
        view.ShowStatus(item.source);
        if (!files_.CopyFile(item.source, item.target)) {
            // What reached the disk is no copy.
            files_.platform().fs.Remove(item.target);
            return fail(item.target);
        }
        view.ProcessPendingMessages();
    }
    return cancel_ ? CopyOutcome::Cancelled : CopyOutcome::Copied;
}

CopyOutcome CopyToDisk::Copy(CopyOption option, CopyToDiskView& view, int selection) {
    cancel_ = false;
    const CollectionKind& kind = CollectionFor(option);
    std::vector<CopyModuleLine> lines;
    std::vector<Item> plan;
    if (option == CopyOption::Version || option == CopyOption::NoteSet) {
        auto list = option == CopyOption::Version ? Versions() : NoteSets();
        if (selection >= 0 && selection < static_cast<int>(list.size())) {
            lines.push_back(list[static_cast<size_t>(selection)].line);
            if (option == CopyOption::Version) {
                PlanVersion(lines.back(), plan);
            } else {
                PlanNoteSet(lines.back(), plan);
            }
        }
    } else {
        for (const CollectionPart& part : kind.parts) {
            auto line = FindCollectionLine(ctl_.lines(), kind.keys, part.name, ctl_.HdPath());
            if (!line) continue;
            lines.push_back(*line);
            PlanPart(*line, part, plan);
        }
    }
    // Without a line, or without anything where the line points (no CD in the
    // drive), there is nothing to copy and the line must stay.
    bool anyDirectory =
        std::any_of(plan.begin(), plan.end(), [](const Item& i) { return i.isDirectory; });
    if (lines.empty() || !anyDirectory) {
        messages_.ShowNumberedMessage(kind.notFoundMessage, "");
        return CopyOutcome::NotFound;
    }
    if (!SizingPass(plan, view)) return cancel_ ? CopyOutcome::Cancelled : CopyOutcome::NoSpace;
    CopyOutcome outcome = CopyPass(plan, kind, view);
    if (outcome != CopyOutcome::Copied) return outcome;

    std::vector<std::string> before = ctl_.lines();
    for (const auto& line : lines) {
        ctl_.lines()[static_cast<size_t>(line.index)] = MovedModuleLine(line, kind, ctl_.HdPath());
    }
    if (!ctl_.Write(files_)) {
        ctl_.lines() = before;
        messages_.ShowNumberedMessage(kind.copyFailedMessage, "");
        return CopyOutcome::ConfigWriteFailed;
    }
    return CopyOutcome::Copied;
}

}  // namespace velmora
