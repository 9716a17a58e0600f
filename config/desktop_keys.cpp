/*
 * Builds the key tables that drive reading and writing of a desktop window section and of its
 * topic stack entries. Each SectionKey binds a line prefix to a field of WindowDescription or
 * TopicStackEntry. When makes a key depend on the window read so far, Then runs a step after the
 * key is taken, and hooked keys supply their own read and write. AfterFormId, MarkVerseList and
 * ReadVerseListLine set hasVerseList, the flag that the verse-list keys test.
 */
#include "config/desktop_keys.h"

#include <algorithm>

#include "config/settings_values.h"

namespace velmora {
namespace {

// Older releases had no search windows: their kind 7 is a verse list window.
constexpr int32_t kOldSearchWindowRelease = 700;
// Element 0 holds the count and the verses follow it; this is the cap that ReadVerseListLine
// enforces.
constexpr size_t kVerseListElements = kStandardVerses + 1;

template <typename Target, typename N>
constexpr SectionKey<Target> Number(const char* key, N Target::*field) {
    return {.key = key, .kind = SectionKind::Number, .number = field};
}

template <typename Target>
constexpr SectionKey<Target> Text(const char* key, std::string Target::*field, size_t capacity) {
    return {.key = key, .kind = SectionKind::Text, .text = field, .capacity = capacity};
}

template <typename Target>
constexpr SectionKey<Target> Module(const char* key, int32_t Target::*type, int32_t Target::*id) {
    return {.key = key, .kind = SectionKind::Module, .number = id, .moduleType = type};
}

constexpr SectionKey<WindowDescription> Flag(const char* line, bool WindowDescription::*field,
                                             bool value) {
    return {.key = line, .kind = SectionKind::Flag, .flag = field, .value = value};
}

constexpr SectionKey<WindowDescription> Hooked(const char* key, SectionReadHook read,
                                               SectionWriteHook write) {
    return {.key = key, .kind = SectionKind::Hooked, .read = read, .write = write};
}

constexpr SectionKey<WindowDescription> Blank() {
    return {.key = "", .kind = SectionKind::Blank};
}

bool IsRecordWindow(const WindowDescription& w) {
    return w.formId == kRecordWindow;
}

bool HasVerseList(const WindowDescription& w) {
    return w.hasVerseList;
}

bool HasTopicStack(const WindowDescription& w) {
    return w.formId == kRecordWindow && w.noteType == kTopics;
}

void AfterFormId(SectionRead& r) {
    WindowDescription& w = r.window;
    // In a file of a release before 700, this kind number means a verse list window, so the
    // section is re-kinded before hasVerseList is set.
    if (w.formId == kSearchWindow && r.release < kOldSearchWindowRelease) {
        w.formId = kVerseListWindow;
    }
    if (w.formId == kVerseListWindow || w.formId == kSearchWindow) w.hasVerseList = true;
}

void MarkVerseList(SectionRead& r) {
    r.window.hasVerseList = true;
}

// The search text of a section is the program's current one.
void ShareSearchText(SectionRead& r) {
    r.searchText = r.window.searchText;
}

// Unknown versions, and ids no registry can hold, leave the value.
LineTake ReadVersionId(SectionRead& r, const std::string& line, std::string*) {
    // An id outside 0 to 99 leaves versionId as it was. The line is taken either way, so a version
    // that is not found never fails the section.
    int32_t id = ModuleNameToId(r.modules, kBibleVersion, line);
    if (id >= 0 && id <= 99) r.window.versionId = id;
    return LineTake::Taken;
}

void WriteVersionId(LineSink& out, const WindowDescription& w, const ModuleNameTable& modules) {
    out.Put("VersionId=" + ModuleIdToName(modules, kBibleVersion, w.versionId));
}

// The n-th VL= line of a section is element n - 1 of the window's list.
LineTake ReadVerseListLine(SectionRead& r, const std::string& line, std::string* reason) {
    int16_t v = 0;
    if (TakeNumber(ValueOf(line), v, reason) == LineTake::Failed) return LineTake::Failed;
    VerseNumbers& list = r.window.verseList;
    // This is checked after parsing, so a bad number reports its own reason first.
    if (r.verseListLines >= kVerseListElements) {
        *reason = "more than 31102 verse list entries";
        return LineTake::Failed;
    }
    // Elements already present are overwritten in order, and the list grows only once the lines
    // outnumber them, so a list read again is reused without clearing.
    if (r.verseListLines < list.size()) {
        list[r.verseListLines] = v;
    } else {
        list.push_back(v);
    }
    ++r.verseListLines;
    r.window.hasVerseList = true;
    return LineTake::Taken;
}

// The elements of a window's list that a section stores: 0 to count, and for
// a search window also its second part; never beyond what the list holds.
size_t StoredElements(const WindowDescription& w) {
    const VerseNumbers& list = w.verseList;
    if (list.empty() || list[0] <= 0) return 0;
    // Example: search window list {3, a, b, c, 2, d, e}: n = 4, element 4 is the second part's
    // count, so n = 4 + 1 + 2 = 7. A negative second count adds only its own element.
    size_t n = static_cast<size_t>(list[0]) + 1;
    if (w.formId == kSearchWindow && n < list.size()) {
        n += 1 + static_cast<size_t>(std::max<int16_t>(list[n], 0));
    }
    // Capped at the list size, so a count larger than the stored elements never reads past the
    // end.
    return std::min(n, list.size());
}

void WriteVerseList(LineSink& out, const WindowDescription& w, const ModuleNameTable&) {
    const size_t n = StoredElements(w);
    // An empty or zero-count list writes no verse list block at all.
    if (n == 0) return;
    out.Put("[Mdi Verse List]");
    out.Put("");
    for (size_t i = 0; i < n; ++i) out.PutNumber("VL=", w.verseList[i]);
    out.Put("");
}

using W = WindowDescription;
using T = TopicStackEntry;

// Flag entries match a whole line: "StrongsFlg=T" sets strongs to true, and "ChildWordWrap=F" sets
// wordWrap to false.
const SectionKey<W> kSectionKeys[] = {
    Blank(),
    Number("FormId=", &W::formId).Then(AfterFormId),
    Number("HelpId=", &W::helpId),
    Text("NoteLang=", &W::noteLang, kNoteLangCapacity),
    Number("NoteType=", &W::noteType),
    Module("NotePtr=", &W::noteType, &W::notePtr),
    Number("NoteNmbr=", &W::noteNmbr),
    Number("NoteLine=", &W::noteLine),
    Number("NoteChar=", &W::noteChar),
    Number("NoteStack=", &W::noteStack),
    Hooked("VersionId=", ReadVersionId, WriteVersionId),
    Text("FileName=", &W::fileName, kWindowFileNameCapacity),
    Flag("StrongsFlg=T", &W::strongs, true),
    Flag("VariantsFlg=T", &W::variants, true),
    Flag("FootNotesFlg=T", &W::footNotes, true),
    Flag("ChildWordWrap=F", &W::wordWrap, false),
    Flag("DebugFlg=T", &W::debug, true),
    Number("VertPosn=", &W::vertPosn).When(IsRecordWindow),
    Number("Top=", &W::top),
    Number("Left=", &W::left),
    Number("Height=", &W::height),
    Number("Width=", &W::width),
    Blank(),
    Number("SearchPtr=", &W::searchPtr).When(HasVerseList).Then(MarkVerseList),
    Text("SearchText=", &W::searchText, kSearchTextCapacity)
        .When(HasVerseList)
        .Then(ShareSearchText),
    Number("XrefVerseNo=", &W::xrefVerseNo).When(HasVerseList),
    Hooked("VL=", ReadVerseListLine, WriteVerseList).When(HasVerseList),
    SectionKey<W>{.key = "[Mdi Topic Stack]", .kind = SectionKind::TopicStack}.When(HasTopicStack),
};

// TopicPtr= pairs the module field with the type field, as NotePtr= pairs notePtr with noteType.
const SectionKey<T> kTopicKeys[kTopicKeyCount] = {
    Text("TopicLang=", &T::lang, kNoteLangCapacity),
    Number("TopicType=", &T::type),
    Module("TopicPtr=", &T::type, &T::module),
    Number("TopicNmbr=", &T::number),
    Number("TopicLine=", &T::line),
};

}  // namespace

std::span<const SectionKey<WindowDescription>> SectionKeys() {
    return kSectionKeys;
}

std::span<const SectionKey<TopicStackEntry>, kTopicKeyCount> TopicKeys() {
    return kTopicKeys;
}

}  // namespace velmora
