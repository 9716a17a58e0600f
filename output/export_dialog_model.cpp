/*
 * Drives the copy-to-clipboard dialog through the services bundle: captions and entry history come
 * from the message and history services, and the version pop-up comes from the settings' Versions.
 * Ok makes version_ current with UseVersion and turns the reference or user verse list into verse
 * numbers with ReadList. It then loads the display codes if needed, composes the text with
 * ComposeVerseExport and puts it on the clipboard as rich text or as text converted to UTF-8.
 * Last, it reports any verses that did not fit. version_ starts as the current Bible version and
 * changes only through ChooseVersion.
 */
#include "output/export_dialog_model.h"

#include <algorithm>

#include "config/settings_module_names.h"
#include "display/copied_verse.h"
#include "display/rtf_header.h"
#include "engine/verse_reference.h"
#include "output/run_citation.h"
#include "output/verse_export.h"
#include "output/verse_runs.h"
#include "platform/clipboard_layer.h"
#include "platform/string_util.h"
#include "platform/text_encoding.h"
#include "search/reference_list_reader.h"

namespace velmora {
namespace {

// The loops below fill at most the first 25 items, so the last item always stays empty.
constexpr int kVersionItems = 26;
// The left-out verses named in the message (the rest are counted).
constexpr size_t kLeftOutNamed = 20;

}  // namespace

ExportDialogModel::ExportDialogModel(const ExportDialogServices& services, int currentVerse)
    : s_(services), version_(services.settings.modules.Range(kBibleVersion).current) {
    s_.history.ResetCursors();
    // The entry starts empty when there is no current verse or the version cannot be used.
    if (currentVerse > 0 && UseVersion()) {
        initialText_ = s_.ops.ShownText(s_.ops.ReferenceOfVerse(currentVerse, kNameFull));
    }
}

std::string ExportDialogModel::Caption(int line) const {
    return s_.messages.GetMessageLine(kExportMessage, line);
}

std::vector<std::string> ExportDialogModel::HistoryEntries() {
    return s_.history.Entries(kExportHistoryCode);
}

std::string ExportDialogModel::NextHistoryEntry() {
    return s_.history.Next(kExportHistoryCode);
}

bool ExportDialogModel::UserListAvailable() const {
    const VerseNumbers& list = s_.settings.window.UserVerseList;
    // user[0] holds the count (ReadList reads it so), so a list whose count is 0 is not offered.
    return !list.empty() && list[0] > 0;
}

std::vector<std::string> ExportDialogModel::VersionItems() const {
    std::vector<std::string> items(kVersionItems);
    const auto& versions = s_.settings.options.Versions;
    // Negative ids leave their item as an empty string.
    for (int i = 0; i < kVersionItems - 1 && i < static_cast<int>(versions.size()); ++i) {
        if (versions[i] >= 0) {
            items[i] = ModuleIdToName(s_.settings.modules, kBibleVersion, versions[i]);
        }
    }
    return items;
}

int ExportDialogModel::CheckedVersion() const {
    const auto& versions = s_.settings.options.Versions;
    for (int i = 0; i < kVersionItems - 1 && i < static_cast<int>(versions.size()); ++i) {
        // Gives the first item that matches; -1 when version_ is not among the first 25 items.
        if (versions[i] >= 0 && versions[i] == version_) return i;
    }
    return -1;
}

void ExportDialogModel::ChooseVersion(int item) {
    const auto& versions = s_.settings.options.Versions;
    if (item < 0 || item >= static_cast<int>(versions.size()) || versions[item] < 0) return;
    version_ = versions[item];
}

bool ExportDialogModel::UseVersion() {
    const MainWindowSettings& w = s_.settings.window;
    // version_ must lie within the engine's display slots. It is then made current with the
    // window's default footnote, variant and Strong's settings, and only kUseOk counts as usable.
    return version_ >= 0 && version_ < s_.ops.DisplaySlotCount() &&
           s_.ops.SetVOpt(version_, w.DefaultFootNotes, w.DefaultVariants, w.DefaultStrongs) ==
               kUseOk;
}

std::string ExportDialogModel::ShortName() const {
    // With no version modules registered, the engine header's short name is used, trimmed.
    if (s_.settings.modules.Count(kBibleVersion) > 0) {
        return ModuleIdToName(s_.settings.modules, kBibleVersion, version_);
    }
    return std::string(Trim(s_.ops.Header().ShortName()));
}

bool ExportDialogModel::ReadList(const std::string& reference, bool userList,
                                 std::vector<int>& list) {
    if (userList) {
        const VerseNumbers& user = s_.settings.window.UserVerseList;
        // count is the smaller of the stored count and the entries present: {5, 10, 11, 12} gives
        // 3.
        const int count = user.empty() ? 0 : std::min<int>(user[0], user.size() - 1);
        // A list that is too long is reported, but its first kExportListCapacity verses are still
        // copied.
        if (count > kExportListCapacity) {
            s_.messages.ShowNumberedMessage(kExportListTooLong, "");
        }
        for (int i = 1; i <= std::min(count, kExportListCapacity); ++i) list.push_back(user[i]);
        return !list.empty();
    }
    // The reference is remembered before it is read, so a reference that fails to read also enters
    // the history.
    s_.history.Remember(reference, kExportHistoryCode);
    // The "# " prefix makes the entry read as a verse list line; the cut at kExportEntryCapacity
    // counts the prefix.
    std::string line = "# " + reference;
    if (line.size() > kExportEntryCapacity) line.resize(kExportEntryCapacity);
    std::string error;
    ReferenceListOptions options;
    options.rangesAsTriples = true;
    ReferenceProblem problem;
    const bool read = ReadReferenceLine(s_.ops, line, list, &error, options, &problem);
    if (read && !list.empty()) return true;
    // There are two failures. A reference that reads but yields no verses is named whole, with no
    // reason. A reference that fails to read names the failing word and the engine's reason for
    // the problem.
    s_.messages.ShowRefusedEntry(kExportBadReference, read ? reference : error,
                                 read ? std::string() : s_.ops.ReferenceReason(problem));
    return false;
}

bool ExportDialogModel::Ok(const std::string& reference, bool richText, bool userList) {
    if (!UseVersion()) return false;
    std::vector<int> list;
    if (!ReadList(reference, userList, list)) return false;
    // The formatting table is filled when the first text window opens.
    if (s_.codes.highestUsed() < 0) {
        s_.codes.LoadDisplayCodes(s_.settings.options.FontStyle & kFontBold);
    }
    VerseExportOptions options;
    options.richText = richText;
    options.shortName = ShortName();
    if (richText) {
        // Only rich text gets the printer-style header.
        options.header = BuildRtfHeader(s_.ops, s_.fonts, PrinterHeaderSettings(s_.settings));
    }
    const VerseExport out = ComposeVerseExport(s_.ops, s_.codes, list, options);
    if (richText) {
        ClipboardPutRtf(s_.clipboard, out.text);
    } else {
        // Plain text is converted from Windows-1252 to UTF-8; rich text goes out as composed.
        ClipboardPutText(s_.clipboard, Cp1252ToUtf8(out.text), false);
    }
    // The copy still counts as done when some verses were left out.
    if (!out.leftOut.empty()) ReportLeftOut(out.leftOut);
    return true;
}

void ExportDialogModel::ReportLeftOut(const std::vector<int>& leftOut) {
    // Neighbouring verses are named as one range.
    const std::vector<VerseRun> runs = SplitIntoRuns(leftOut);
    std::string names;
    // At most 20 runs are named, and the count appended is of verses, not runs: 25 runs of 40
    // verses give 20 names, then ", ... (40)".
    for (size_t i = 0; i < runs.size() && i < kLeftOutNamed; ++i) {
        if (i > 0) names += ", ";
        names += RunReference(s_.ops, runs[i].first, runs[i].last);
    }
    if (runs.size() > kLeftOutNamed) names += ", ... (" + std::to_string(leftOut.size()) + ")";
    s_.messages.ShowNumberedMessage(kExportVersesLeftOut, names);
}

}  // namespace velmora
