/*
 * Reads and writes a desktop's window sections by walking the key tables. Take gives a line to the
 * first section key that reads it, or else to a topic key, and TakeKey stores the value into the
 * working description according to the key's kind. WriteMdiChildSection walks the same table in
 * order, skipping keys whose condition fails. Begin must run at each section start: the topic-line
 * counters and the VL= count otherwise keep counting from the previous section.
 */
#include "config/desktop_section.h"

#include "config/settings_values.h"

namespace velmora {
namespace {

// The line is resolved against the module type already in the target, so that type must already be
// set. The id is stored only through number.i32, so a module key needs a 32-bit field. An id of -1
// is accepted but leaves the stored id unchanged.
template <typename Target>
LineTake TakeModule(const SectionKey<Target>& k, Target& t, const ModuleNameTable& modules,
                    const std::string& line, std::string* reason) {
    int32_t id = ModuleNameToId(modules, t.*k.moduleType, line);
    if (!ModuleIdInRange(id)) {
        *reason = "module id outside -1 to 99";
        return LineTake::Failed;
    }
    if (id != -1) t.*k.number.i32 = id;
    return LineTake::Taken;
}

template <typename Target>
LineTake TakeKey(const SectionKey<Target>& k, Target& t, SectionRead& r, const std::string& line,
                 std::string* reason) {
    // Text and Flag lines cannot fail, so they count as taken and still run the after-read hook.
    LineTake took = LineTake::Taken;
    switch (k.kind) {
        case SectionKind::Number:
            took = k.number.Take(t, ValueOf(line), reason);
            break;
        case SectionKind::Text:
            t.*k.text = Cut(ValueOf(line), k.capacity);
            break;
        case SectionKind::Flag:
            t.*k.flag = k.value;
            break;
        case SectionKind::Module:
            took = TakeModule(k, t, r.modules, line, reason);
            break;
        case SectionKind::Hooked:
            // A hooked key returns here, so its then hook is never called.
            return k.read(r, line, reason);
        case SectionKind::Blank:
        case SectionKind::TopicStack:
            return LineTake::NotMine;
    }
    // The after-read hook runs only on success; a Number line that fails to parse skips it.
    if (took == LineTake::Taken && k.then) k.then(r);
    return took;
}

// The keys every table shares; hooked keys and groups are the section's own.
template <typename Target>
void PutKey(const SectionKey<Target>& k, const Target& t, const ModuleNameTable& modules,
            LineSink& out) {
    // A Flag line is written only when the field equals the key's value, so a key with value false
    // is written when the flag is off. Hooked and topic-stack keys are handled by PutSectionKey.
    switch (k.kind) {
        case SectionKind::Number:
            out.PutNumber(k.key, k.number.Get(t));
            break;
        case SectionKind::Text:
            out.Put(k.key + Cut(t.*k.text, k.capacity));
            break;
        case SectionKind::Flag:
            if (t.*k.flag == k.value) out.Put(k.key);
            break;
        case SectionKind::Module:
            out.Put(k.key + ModuleIdToName(modules, t.*k.moduleType, t.*k.number.i32));
            break;
        case SectionKind::Blank:
            out.Put("");
            break;
        case SectionKind::Hooked:
        case SectionKind::TopicStack:
            break;
    }
}

void PutSectionKey(const SectionKey<WindowDescription>& k, const WindowDescription& w,
                   const ModuleNameTable& modules, LineSink& out) {
    if (k.kind == SectionKind::Hooked) {
        k.write(out, w, modules);
    } else if (k.kind == SectionKind::TopicStack) {
        out.Put(k.key);
        // Entries are written from 12 down to 1, each with all topic keys in table order. The
        // reader sends the first line of each topic key to index 11 (entry 12), which matches this
        // order.
        for (int entry = kTopicStackDepth; entry >= 1; --entry) {
            for (const auto& t : TopicKeys()) PutKey(t, w.topicStack[entry - 1], modules, out);
        }
    } else {
        PutKey(k, w, modules, out);
    }
}

}  // namespace

void WindowSectionReader::Begin() {
    // Only these values are reset; the form id, note fields and geometry carry over from the
    // previous section.
    for (auto& e : current_.topicStack) e = TopicStackEntry{};
    topicLines_.fill(0);
    current_.noteLang.clear();
    // One element, a count of 0, so the list starts empty.
    current_.verseList.assign(1, 0);
    verseListLines_ = 0;
    current_.searchPtr = 0;
    current_.strongs = current_.variants = current_.footNotes = current_.debug = false;
    current_.wordWrap = true;
    current_.xrefVerseNo = 0;
    current_.hasVerseList = current_.formId == kVerseListWindow || current_.formId == kSearchWindow;
}

LineTake WindowSectionReader::Take(const std::string& line, int32_t release, std::string* reason) {
    SectionRead r{current_, modules_, release, searchText_, verseListLines_};
    // Section keys are tried before topic keys, so a line that both would read goes to the section
    // key.
    for (const auto& k : SectionKeys()) {
        if (k.Reads(line)) return TakeKey(k, current_, r, line, reason);
    }
    // The n-th line of a topic key fills entry 13 - n.
    const auto topicKeys = TopicKeys();
    for (size_t i = 0; i < topicKeys.size(); ++i) {
        if (!topicKeys[i].Reads(line)) continue;
        // The 1st line of a key fills index 11 and the 12th fills index 0; a 13th fails rather
        // than writing below index 0.
        if (++topicLines_[i] > kTopicStackDepth) {
            *reason = "more than 12 " + std::string(topicKeys[i].key) + " lines";
            return LineTake::Failed;
        }
        TopicStackEntry& entry = current_.topicStack[kTopicStackDepth - topicLines_[i]];
        return TakeKey(topicKeys[i], entry, r, line, reason);
    }
    return LineTake::NotMine;
}

bool WriteMdiChildSection(FileLayer& files, VBFile* fp, const ModuleNameTable& modules,
                          const WindowDescription& w) {
    LineSink out(files, fp);
    out.Put("[MdiChild Form]");
    for (const auto& k : SectionKeys()) {
        // Keys without a condition are always written.
        if (!k.when || k.when(w)) PutSectionKey(k, w, modules, out);
    }
    out.Put("[MdiChild End]");
    // Reflects every line, the end marker included.
    return out.ok();
}

}  // namespace velmora
