#include "app/version_selection.h"

#include <algorithm>

#include "config/settings_module_names.h"
#include "platform/message_box.h"
#include "platform/path_util.h"

namespace velmora {

VersionSelection::VersionSelection(EngineInterface& ops, MessageService& messages,
                                   ProgramSettings& settings, VersionSelectionHost& host)
    : ops_(ops), messages_(messages), settings_(settings), host_(host) {}

std::string VersionSelection::Name(int id) const {
    std::string name = settings_.modules.NameAt(settings_.modules.Range(kBibleVersion).first + id);
    // Names longer than 16 characters are cut to 16, and that short name is the one used for the
    // description match and the .doc file.
    return name.size() > 16 ? name.substr(0, 16) : name;
}

std::string VersionSelection::Directory(int id) const {
    return ops_.VersionDirectory(id);
}

void VersionSelection::Show() {
    const int count = settings_.modules.Count(kBibleVersion);
    entries_.assign(count, {});
    marked_.assign(count, false);
    markedAtOpening_.assign(count, false);
    clickOrder_.assign(count, 0);
    clicks_ = 0;
    lastClicked_ = -1;
    std::vector<std::string> descriptions;
    for (int line = 1;; ++line) {
        std::string d = messages_.GetMessageLine(kVersionDescriptions, line);
        if (d.empty()) break;
        descriptions.push_back(d);
    }
    for (int id = 0; id < count; ++id) {
        const std::string name = Name(id);
        entries_[id] = name;
        // A description belongs to a version when it starts with the name and a space, ignoring
        // ASCII case: "ABC" matches "abc Some text" but not "ABCD Some text".
        const std::string prefix = AsciiLower(name + " ");
        for (const std::string& d : descriptions) {
            if (AsciiLower(d.substr(0, prefix.size())) == prefix) {
                entries_[id] = d;
                break;
            }
        }
    }
    for (int v : settings_.options.Versions) {
        // Stored ids outside 0..count-1, including the -1 of an empty slot, are skipped.
        if (v >= 0 && v < count) marked_[v] = markedAtOpening_[v] = true;
    }
}

void VersionSelection::Click(int id) {
    if (id < 0 || id >= Count()) return;
    marked_[id] = !marked_[id];
    ++clicks_;
    if (marked_[id]) {
        // clicks_ only grows, so a later mark always has a higher order. Unmarking clears the
        // order and lastClicked_, so Read Me has nothing to show until another mark is made.
        clickOrder_[id] = clicks_;
        lastClicked_ = id;
    } else {
        clickOrder_[id] = 0;
        lastClicked_ = -1;
    }
}

std::string VersionSelection::ReadMePath() const {
    if (lastClicked_ < 0) return {};
    std::string dir = Directory(lastClicked_);
    if (dir.empty()) return {};
    return JoinPath(dir, Name(lastClicked_) + ".doc");
}

void VersionSelection::ReadMe() {
    std::string path = ReadMePath();
    if (!path.empty()) host_.ShowReadMe(path);
}

void VersionSelection::Ok(const std::string& dialogCaption) {
    MainWindowSettings& w = settings_.window;
    auto& versions = settings_.options.Versions;
    // The list is rebuilt from scratch, starting with every slot at -1.
    versions.fill(-1);
    int candidate = -1;
    int best = 0;
    const int slots = ops_.DisplaySlotCount();
    for (int id = 0; id < Count(); ++id) {
        if (!marked_[id]) continue;
        // A version beyond the display slots, or one that SetVOpt refuses, shows message 955 with
        // the caption and name and is left out of the list.
        if (id >= slots ||
            ops_.SetVOpt(id, w.DefaultFootNotes, w.DefaultVariants, w.DefaultStrongs) != kUseOk) {
            messages_.ShowNumberedMessage(955, dialogCaption + " \"" + Name(id) + "\"");
            continue;
        }
        // The most recently clicked version wins. Marks kept from opening have order 0, so among
        // them the lowest id wins unless one was clicked.
        if (candidate < 0 || clickOrder_[id] > best) {
            candidate = id;
            best = clickOrder_[id];
        }
        if (!markedAtOpening_[id]) {
            std::string notice = JoinPath(Directory(id), "copyrite.dat");
            if (ops_.HostPlatform().fs.Exists(ops_.HostPlatform().fs.Resolve(notice))) {
                host_.ShowNotice(ops_.HostPlatform().fs.Resolve(notice));
            }
            markedAtOpening_[id] = true;
        }
        // Each id is taken out if present and then pushed to the front, so marks 1 and 3 give {3,
        // 1, -1, ...}; with more marks than slots, the earliest ids fall off the end.
        auto it = std::find(versions.begin(), versions.end(), id);
        if (it != versions.end()) {
            std::move(it + 1, versions.end(), it);
            versions.back() = -1;
        }
        std::move_backward(versions.begin(), versions.end() - 1, versions.end());
        versions[0] = id;
    }
    // With nothing usable marked, version 0 becomes the default.
    const int chosen = candidate < 0 ? 0 : candidate;
    w.DefaultVersion = chosen;
    settings_.modules.Range(kBibleVersion).current = chosen;
    if (chosen < slots)
        ops_.SetVOpt(chosen, w.DefaultFootNotes, w.DefaultVariants, w.DefaultStrongs);
    if (w.DefaultRange.empty()) w.DefaultRange = kWholeVersionRange;
    // A range that the chosen version does not hold is reset to the whole version, and the user is
    // told which range was dropped.
    if (w.DefaultRange != kWholeVersionRange && !host_.RangeHolds(w.DefaultRange)) {
        const std::string lost = w.DefaultRange;
        w.DefaultRange = kWholeVersionRange;
        ops_.HostPlatform().messages.Show(
            MessageKind::Information, dialogCaption,
            "The search range [" + lost + "] is not in " + Name(chosen) +
                ", the version now in use. Searches cover the whole version [" +
                kWholeVersionRange + "] until another range is set.");
    }
    host_.SaveDeskTop();
    host_.VersionsChanged(chosen);
}

}  // namespace velmora
