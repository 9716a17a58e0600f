#include "config/desktop_section.h"

#include <algorithm>
#include <cstdlib>

#include "config/settings_values.h"

namespace velmora {
namespace {

constexpr int32_t kOldSearchWindowRelease = 700;
constexpr size_t kVerseListElements = kStandardVerses + 1;

bool ToInt16(const std::string& line, int16_t& out) {
    int32_t n = 0;
    if (!ParseStrictInt(ValueOf(line), n) || n < -32768 || n > 32767) return false;
    out = static_cast<int16_t>(n);
    return true;
}

// Module ids stored for a window: -1 (leave as it is) to 99.
bool ModuleIdInRange(int32_t id) {
    return id >= -1 && id <= 99;
}

// The topic-stack entry the n-th line of a key fills (n from 1): entry 13 - n.
TopicStackEntry* TopicEntry(WindowDescription& w, int& counter) {
    ++counter;
    if (counter > kTopicStackDepth) return nullptr;
    return &w.topicStack[kTopicStackDepth - counter];
}

}  // namespace

void WindowSectionReader::Begin() {
    for (auto& e : current_.topicStack) e = TopicStackEntry{};
    topicLang_ = topicType_ = topicPtr_ = topicNmbr_ = topicLine_ = 0;
    current_.noteLang.clear();
    current_.verseList.assign(1, 0);
    verseListLines_ = 0;
    current_.searchPtr = 0;
    current_.strongs = current_.variants = current_.footNotes = current_.debug = false;
    current_.wordWrap = true;
    current_.xrefVerseNo = 0;
    current_.hasVerseList = current_.formId == kVerseListWindow || current_.formId == kSearchWindow;
}

LineTake WindowSectionReader::TakeValue(const std::string& key, const std::string& line,
                                        int32_t release, std::string* reason) {
    WindowDescription& w = current_;
    const std::string value = ValueOf(line);
    auto number = [&](int32_t& out) {
        if (ParseStrictInt(value, out)) return LineTake::Taken;
        *reason = "malformed number";
        return LineTake::Failed;
    };
    auto number16 = [&](int16_t& out) {
        if (ToInt16(line, out)) return LineTake::Taken;
        *reason = "malformed number";
        return LineTake::Failed;
    };
    auto topic = [&](int& counter) {
        TopicStackEntry* e = TopicEntry(w, counter);
        if (!e) *reason = "more than 12 " + key + " lines";
        return e;
    };

    if (key == "FormId=") {
        LineTake t = number(w.formId);
        if (t == LineTake::Taken && w.formId == kSearchWindow &&
            release < kOldSearchWindowRelease) {
            w.formId = kVerseListWindow;
        }
        if (w.formId == kVerseListWindow || w.formId == kSearchWindow) w.hasVerseList = true;
        return t;
    }
    if (key == "HelpId=") return number(w.helpId);
    if (key == "NoteLang=") {
        w.noteLang = Cut(value, kNoteLangCapacity);
        return LineTake::Taken;
    }
    if (key == "NoteType=") return number(w.noteType);
    if (key == "NotePtr=") {
        int32_t id = ModuleNameToId(modules_, w.noteType, line);
        if (!ModuleIdInRange(id)) {
            *reason = "module id outside -1 to 99";
            return LineTake::Failed;
        }
        if (id != -1) w.notePtr = id;
        return LineTake::Taken;
    }
    if (key == "NoteNmbr=") return number16(w.noteNmbr);
    if (key == "NoteLine=") return number(w.noteLine);
    if (key == "NoteChar=") return number(w.noteChar);
    if (key == "NoteStack=") return number(w.noteStack);
    if (key == "VersionId=") {
        int32_t id = ModuleNameToId(modules_, kBibleVersion, line);
        // Unknown versions, and ids no registry can hold, leave the value.
        if (id >= 0 && id <= 99) w.versionId = id;
        return LineTake::Taken;
    }
    if (key == "FileName=") {
        w.fileName = Cut(value, kWindowFileNameCapacity);
        return LineTake::Taken;
    }
    if (key == "VertPosn=") return number(w.vertPosn);
    if (key == "Top=") return number(w.top);
    if (key == "Left=") return number(w.left);
    if (key == "Height=") return number(w.height);
    if (key == "Width=") return number(w.width);
    if (key == "SearchPtr=") {
        w.hasVerseList = true;
        return number(w.searchPtr);
    }
    if (key == "XrefVerseNo=") return number16(w.xrefVerseNo);
    if (key == "VL=") {
        int16_t v = 0;
        if (!ToInt16(line, v)) {
            *reason = "malformed number";
            return LineTake::Failed;
        }
        if (verseListLines_ >= kVerseListElements) {
            *reason = "more than 31102 verse list entries";
            return LineTake::Failed;
        }
        if (verseListLines_ < w.verseList.size()) {
            w.verseList[verseListLines_] = v;
        } else {
            w.verseList.push_back(v);
        }
        ++verseListLines_;
        w.hasVerseList = true;
        return LineTake::Taken;
    }
    if (key == "TopicLang=") {
        TopicStackEntry* e = topic(topicLang_);
        if (!e) return LineTake::Failed;
        e->lang = Cut(value, kNoteLangCapacity);
        return LineTake::Taken;
    }
    if (key == "TopicType=") {
        TopicStackEntry* e = topic(topicType_);
        if (!e) return LineTake::Failed;
        return number(e->type);
    }
    if (key == "TopicPtr=") {
        TopicStackEntry* e = topic(topicPtr_);
        if (!e) return LineTake::Failed;
        int32_t id = ModuleNameToId(modules_, e->type, line);
        if (!ModuleIdInRange(id)) {
            *reason = "module id outside -1 to 99";
            return LineTake::Failed;
        }
        if (id != -1) e->module = id;
        return LineTake::Taken;
    }
    if (key == "TopicNmbr=") {
        TopicStackEntry* e = topic(topicNmbr_);
        if (!e) return LineTake::Failed;
        return number16(e->number);
    }
    if (key == "TopicLine=") {
        TopicStackEntry* e = topic(topicLine_);
        if (!e) return LineTake::Failed;
        int32_t n = 0;
        if (!ParseStrictInt(value, n) || n < 0 || n > 65535) {
            *reason = "malformed number";
            return LineTake::Failed;
        }
        e->line = static_cast<uint16_t>(n);
        return LineTake::Taken;
    }
    return LineTake::NotMine;
}

LineTake WindowSectionReader::TakeFlag(const std::string& line) {
    WindowDescription& w = current_;
    if (line == "StrongsFlg=T") {
        w.strongs = true;
    } else if (line == "VariantsFlg=T") {
        w.variants = true;
    } else if (line == "FootNotesFlg=T") {
        w.footNotes = true;
    } else if (line == "ChildWordWrap=F") {
        w.wordWrap = false;
    } else if (line == "DebugFlg=T") {
        w.debug = true;
    } else {
        return LineTake::NotMine;
    }
    return LineTake::Taken;
}

namespace {

// The elements of a window's list that a section stores: 0 to count, and for
// a search window also its second part; never beyond what the list holds.
size_t StoredElements(const WindowDescription& w) {
    const VerseNumbers& list = w.verseList;
    if (list.empty() || list[0] <= 0) return 0;
    size_t n = static_cast<size_t>(list[0]) + 1;
    if (w.formId == kSearchWindow && n < list.size()) {
        n += 1 + static_cast<size_t>(std::max<int16_t>(list[n], 0));
    }
    return std::min(n, list.size());
}

}  // namespace

bool WriteMdiChildSection(FileLayer& files, VBFile* fp, const ModuleNameTable& modules,
                          const WindowDescription& w) {
    bool ok = true;
    auto put = [&](const std::string& line) { ok = files.VBPrint(line, fp) && ok; };
    auto num = [&](const char* key, int32_t value) { put(key + std::to_string(value)); };

    put("[MdiChild Form]");
    put("");
    num("FormId=", w.formId);
    num("HelpId=", w.helpId);
    put("NoteLang=" + Cut(w.noteLang, kNoteLangCapacity));
    num("NoteType=", w.noteType);
    put("NotePtr=" + ModuleIdToName(modules, w.noteType, w.notePtr));
    num("NoteNmbr=", w.noteNmbr);
    num("NoteLine=", w.noteLine);
    num("NoteChar=", w.noteChar);
    num("NoteStack=", w.noteStack);
    put("VersionId=" + ModuleIdToName(modules, kBibleVersion, w.versionId));
    put("FileName=" + Cut(w.fileName, kWindowFileNameCapacity));
    if (w.strongs) put("StrongsFlg=T");
    if (w.variants) put("VariantsFlg=T");
    if (w.footNotes) put("FootNotesFlg=T");
    if (!w.wordWrap) put("ChildWordWrap=F");
    if (w.debug) put("DebugFlg=T");
    if (w.formId == kRecordWindow) num("VertPosn=", w.vertPosn);
    num("Top=", w.top);
    num("Left=", w.left);
    num("Height=", w.height);
    num("Width=", w.width);
    put("");
    if (w.hasVerseList) {
        num("SearchPtr=", w.searchPtr);
        put("SearchText=" + Cut(w.searchText, kSearchTextCapacity));
        num("XrefVerseNo=", w.xrefVerseNo);
        size_t n = StoredElements(w);
        if (n > 0) {
            put("[Mdi Verse List]");
            put("");
            for (size_t i = 0; i < n; ++i) num("VL=", w.verseList[i]);
            put("");
        }
    }
    if (w.formId == kRecordWindow && w.noteType == kTopics) {
        put("[Mdi Topic Stack]");
        for (int entry = kTopicStackDepth; entry >= 1; --entry) {
            const TopicStackEntry& e = w.topicStack[entry - 1];
            put("TopicLang=" + Cut(e.lang, kNoteLangCapacity));
            num("TopicType=", e.type);
            put("TopicPtr=" + ModuleIdToName(modules, e.type, e.module));
            num("TopicNmbr=", e.number);
            num("TopicLine=", e.line);
        }
    }
    put("[MdiChild End]");
    return ok;
}

}  // namespace velmora
