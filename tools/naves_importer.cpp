/*
 * Reads the topics of an IMP export into topics, sub-entries and verse units, then lays them out
 * as line records for a topics module and a per-verse cross-reference module. ReadNaveTopics walks
 * each entry's markup pieces and gathers prose and parsed OSIS references into sub-entries.
 * NaveTopicRecords renders each topic through SubEntryLines and ReferenceLines, then re-cuts
 * oversized records with SplitIndex and SplitLongTopic, handing out new keys above the highest key
 * in use. NaveCrossReferences takes the same topics and files each sub-entry's title and other
 * references under every verse its units cover, within CrossReferenceLimits.
 */
#include "tools/naves_importer.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <set>

#include "engine/verse_reference.h"
#include "notes/record_view.h"
#include "tools/bible_books.h"
#include "tools/study_text.h"

namespace velmora {
namespace {

// Width of the reference lines in cross-reference records.
constexpr size_t kReferenceWidth = 200;
// Width at which a cross-reference group's title is wrapped.
constexpr size_t kProseWidth = 76;
// A sub-entry's line: its prose and references.
constexpr size_t kItemWidth = 200;
// References go on a line of their own when less room than this is left.
constexpr size_t kLeastReferenceRoom = 24;
// Indent of list items; SubEntryLines takes its length off the item width.
constexpr const char* kItemIndent = "  ";

// Linear search over the canon's codes. It returns -1 for an unknown code, and ParseOsisPoint then
// rejects the point.
int OsisBook(const std::string& code) {
    for (int b = 0; b < kCanonBooks; ++b) {
        if (code == CanonBookAt(b).code) return b;
    }
    return -1;
}

// "Exod.6.16" -> book, chapter, verse (verse 0 when absent).
bool ParseOsisPoint(const std::string& s, int& book, int& chapter, int& verse) {
    // Traced for "Exod.6.16": a = 4, book = OsisBook("Exod"), b = 6, chapter = atoi("6") = 6,
    // verse = atoi("16") = 16. For "Exod.6" there is no second dot, so verse is 0. atoi gives 0
    // for text without digits, so a chapter like "Exod.x" fails the chapter > 0 test.
    size_t a = s.find('.');
    if (a == std::string::npos) return false;
    book = OsisBook(s.substr(0, a));
    size_t b = s.find('.', a + 1);
    chapter =
        std::atoi(s.substr(a + 1, b == std::string::npos ? std::string::npos : b - a - 1).c_str());
    verse = b == std::string::npos ? 0 : std::atoi(s.substr(b + 1).c_str());
    return book >= 0 && chapter > 0;
}

// The prose of a sub-entry: text with letters, without the leading arrow
// and the punctuation between references.
std::string CleanProse(const std::string& text) {
    // Leading " -;,.:" and trailing " ;," are trimmed, so "- Lineage of ;" becomes "Lineage of".
    std::string s = SqueezeWhitespace(text);
    size_t start = s.find_first_not_of(" -;,.:");
    s = start == std::string::npos ? std::string() : s.substr(start);
    while (!s.empty() && std::string(" ;,").find(s.back()) != std::string::npos) s.pop_back();
    // A prose line starting with '#' would be taken for a reference line by IsReferenceLine and by
    // the reader of the module.
    for (char& c : s) {
        if (c == '\\' || c == '#') c = ' ';  // no escapes, no reference lines
    }
    return s;
}

// Gives "6" for a whole chapter, "6:16-20" for a range inside one chapter, and "6:16-7:2" across
// chapters. withBook prefixes the standard abbreviation.
std::string UnitText(const NaveUnit& u, bool withBook) {
    std::string s;
    if (withBook) s = std::string(StandardAbbreviation(u.book)) + " ";
    s += std::to_string(u.chapter);
    if (u.verse == 0) return s;
    s += ':';
    s += std::to_string(u.verse);
    if (u.toChapter != u.chapter) {
        s += '-';
        s += std::to_string(u.toChapter);
        s += ':';
        s += std::to_string(u.toVerse);
    } else if (u.toVerse != u.verse) {
        s += '-';
        s += std::to_string(u.toVerse);
    }
    return s;
}

// The initial of an index line "KEY NAME": its name's first letter in
// capitals, "#" for a name that starts otherwise.
char InitialOf(const std::string& line) {
    // For a line without a blank, npos + 1 wraps to 0 and the first character is used. Index lines
    // are "key name", so normally the name's first letter is taken.
    const size_t blank = line.find(' ');
    const char c = blank + 1 < line.size() ? line[blank + 1] : '#';
    if (c >= 'a' && c <= 'z') return static_cast<char>(c - 'a' + 'A');
    return c >= 'A' && c <= 'Z' ? c : '#';
}

}  // namespace

// The unit is split at the first '-'. Without one, both ends are the same point. Both ends must
// name the same book and must not run backwards. Either both ends carry a verse or neither does,
// so "Exod.6-Exod.7.2" is rejected. The fields of unit are written even when false is returned.
bool ParseOsisUnit(const std::string& osisRef, NaveUnit& unit) {
    size_t dash = osisRef.find('-');
    std::string from = osisRef.substr(0, dash);
    std::string to = dash == std::string::npos ? from : osisRef.substr(dash + 1);
    int b2 = 0;
    if (!ParseOsisPoint(from, unit.book, unit.chapter, unit.verse)) return false;
    if (!ParseOsisPoint(to, b2, unit.toChapter, unit.toVerse)) return false;
    if (b2 != unit.book || unit.toChapter < unit.chapter) return false;
    if ((unit.verse == 0) != (unit.toVerse == 0)) return false;
    if (unit.verse == 0) {
        // A run of whole chapters is kept as its first chapter.
        unit.toChapter = unit.chapter;
        return true;
    }
    // Inside one chapter the range must not run backwards: "Exod.6.20-Exod.6.16" gives false.
    return unit.toChapter > unit.chapter || unit.toVerse >= unit.verse;
}

// A key that cleans to an empty name drops the whole entry. A topic is kept even when it has no
// sub-entries.
std::vector<NaveTopic> ReadNaveTopics(const ImpReadResult& imp) {
    std::vector<NaveTopic> topics;
    for (const ImpEntry& e : imp.entries) {
        NaveTopic topic;
        topic.name = CleanProse(ToDosText(e.key));
        if (topic.name.empty()) continue;
        NaveSubEntry current;
        std::string prose;
        bool inRef = false;
        std::string osis;
        // Closes the sub-entry being built. It is kept only if it has prose or units, and the
        // builder is then reset for the next one.
        auto flush = [&]() {
            current.prose = CleanProse(ToDosText(prose));
            if (!current.prose.empty() || !current.units.empty()) {
                topic.entries.push_back(std::move(current));
            }
            current = NaveSubEntry{};
            prose.clear();
        };
        for (const MarkupPiece& p : SplitMarkup(e.body)) {
            if (p.isTag) {
                // A line break, a list and each of its items begin a sub-entry.
                if (p.name == "lb" || p.name == "list" || p.name == "item") {
                    flush();
                    // Only an opening <item> marks a list item; </item>, </list> and <lb> begin
                    // plain sub-entries.
                    current.listItem = p.name == "item" && !p.closing;
                } else if (p.name == "ref" && !p.closing) {
                    // A verse reference becomes a unit; a reference to another
                    // topic ("See NEBO") keeps its text.
                    osis = p.Attribute("osisRef");
                    // A <ref> without an osisRef leaves inRef false, so its text (a topic name)
                    // flows into the prose.
                    inRef = !osis.empty();
                } else if (p.name == "ref" && p.closing) {
                    NaveUnit u;
                    // A reference that cannot be parsed is dropped, together with its text, which
                    // the inRef test below skipped.
                    if (inRef && ParseOsisUnit(osis, u)) current.units.push_back(u);
                    inRef = false;
                }
                continue;
            }
            if (inRef) continue;
            // Text between references is punctuation unless it holds letters.
            bool letters = std::any_of(p.text.begin(), p.text.end(), [](char c) {
                return std::isalpha(static_cast<unsigned char>(c));
            });
            // Once a unit has been seen, text without letters (the "; " between references) is
            // dropped. Before the first unit it is kept, and CleanProse trims it.
            if (letters || current.units.empty()) prose += p.text;
        }
        // Flushes whatever followed the last break tag.
        flush();
        topics.push_back(std::move(topic));
    }
    return topics;
}

// Each line begins "# " and pieces are joined by "; ". The book is named at a line start, on a
// change of book, and before a whole chapter. The header's example units give "# Ex 6:16-20; Jos
// 21:4; 21:10".
std::vector<std::string> ReferenceLines(const std::vector<NaveUnit>& units, size_t width,
                                        size_t firstWidth) {
    std::vector<std::string> lines;
    std::string line;
    int book = -1;
    for (const NaveUnit& u : units) {
        bool withBook = line.empty() || u.book != book || u.verse == 0;
        std::string piece = UnitText(u, withBook);
        // firstWidth applies only until the first line is finished.
        const size_t limit = lines.empty() && firstWidth > 0 ? firstWidth : width;
        // A piece that alone exceeds the limit still gets a line, since an empty line is never
        // broken.
        if (!line.empty() && line.size() + 2 + piece.size() > limit) {
            lines.push_back(line);
            line.clear();
            // A continuation line must name its book again.
            piece = UnitText(u, true);
        }
        line += line.empty() ? "# " + piece : "; " + piece;
        book = u.book;
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

std::vector<std::string> SubEntryLines(const NaveSubEntry& entry) {
    const std::string indent = entry.listItem ? kItemIndent : "";
    const size_t width = kItemWidth - indent.size();
    std::vector<std::string> lines;
    for (std::string& l : WrapWords(entry.prose, width)) lines.push_back(indent + l);
    if (entry.units.empty()) return lines;
    // The references follow the prose on its last line when there is room.
    const size_t used = lines.empty() ? 0 : lines.back().size() - indent.size() + 1;
    // References go on the prose line only when at least kLeastReferenceRoom is left. For prose
    // "Lineage of", used is 11, so the first reference line may take 200 - 11 = 189 characters. A
    // sub-entry with no prose has used 0, so all its references go on their own lines.
    const bool sameLine = used > 0 && used + kLeastReferenceRoom <= width;
    std::vector<std::string> refs =
        ReferenceLines(entry.units, width, sameLine ? width - used : width);
    for (size_t i = 0; i < refs.size(); ++i) {
        if (i == 0 && sameLine) {
            // The indent is already part of lines.back().
            lines.back() += ' ' + refs[0];
        } else {
            lines.push_back(indent + refs[i]);
        }
    }
    return lines;
}

namespace {

// Leading blanks are skipped, so the indented reference lines of list items also count.
bool IsReferenceLine(const std::string& line) {
    const size_t first = line.find_first_not_of(' ');
    return first != std::string::npos && line[first] == '#';
}

// Cuts a topic's lines into records of at most a window's lines, each but the
// last ending in the line that names the next ("continued in T5400"), which
// begins with the topic's name; the cuts fall between sub-entries.
void SplitLongTopic(std::map<int, std::vector<std::string>>& records, int key, int& nextKey) {
    std::vector<std::string> lines = std::move(records[key]);
    const std::string name = lines.empty() ? std::string() : lines.front();
    // Each pass puts at most kRecordWindowLines - 1 lines plus the "continued in" line into the
    // record.
    while (lines.size() > kRecordWindowLines) {
        // The cut is moved back past reference lines, so the continuation starts at a prose line.
        // It never goes below 2. Since cut is at least 2 and the rest gains only its "(continued)"
        // heading, rest is shorter than lines, and the loop ends.
        size_t cut = kRecordWindowLines - 1;
        while (cut > 2 && IsReferenceLine(lines[cut])) --cut;
        std::vector<std::string> rest{name + " (continued)"};
        rest.insert(rest.end(), lines.begin() + static_cast<ptrdiff_t>(cut), lines.end());
        lines.resize(cut);
        lines.push_back("continued in T" + std::to_string(nextKey));
        records[key] = std::move(lines);
        // The continuation gets a fresh key, and later passes chain onward from it.
        key = nextKey++;
        lines = std::move(rest);
    }
    records[key] = std::move(lines);
}

// The index in record 0, or, when it is too long for one window, split by
// initial letters into records from firstKey on.
void SplitIndex(std::map<int, std::vector<std::string>>& records, std::vector<std::string> index,
                int firstKey) {
    // A fitting index is record 0 itself.
    if (index.size() <= kRecordWindowLines) {
        records[0] = std::move(index);
        return;
    }
    // Too long for one window: record 0 lists the initial letters, each with
    // the index record of its topics after the last topic ("5323 A").
    int key = firstKey;
    size_t from = 0;
    while (from < index.size()) {
        const char letter = InitialOf(index[from]);
        size_t to = from;
        while (to < index.size() && InitialOf(index[to]) == letter) ++to;
        // This rounds up. Were the window 20 lines, a run of 45 "A" lines gives (45 + 19) / 20 = 3
        // parts: "A 1", "A 2" and "A 3", holding 20, 20 and 5 lines.
        const size_t parts = (to - from + kRecordWindowLines - 1) / kRecordWindowLines;
        for (size_t part = 0; part < parts; ++part) {
            const size_t a = from + part * kRecordWindowLines;
            const size_t b = std::min(to, a + kRecordWindowLines);
            records[key].assign(index.begin() + static_cast<ptrdiff_t>(a),
                                index.begin() + static_cast<ptrdiff_t>(b));
            std::string name(1, letter);
            if (parts > 1) {
                name += ' ';
                name += std::to_string(part + 1);
            }
            records[0].push_back(std::to_string(key) + " " + name);
            ++key;
        }
        from = to;
    }
}

}  // namespace

std::map<int, std::vector<std::string>> NaveTopicRecords(const std::vector<NaveTopic>& topics) {
    std::map<int, std::vector<std::string>> records;
    std::vector<std::string> index;
    std::vector<int> longTopics;
    for (size_t t = 0; t < topics.size(); ++t) {
        // Topic t is stored under key t + 1, since key 0 is the index.
        int key = static_cast<int>(t) + 1;
        index.push_back(std::to_string(key) + " " + topics[t].name);
        // The reference stays valid while other keys are inserted, because std::map does not move
        // its elements.
        std::vector<std::string>& lines = records[key];
        lines.push_back(topics[t].name);
        for (const NaveSubEntry& e : topics[t].entries) {
            for (std::string& l : SubEntryLines(e)) lines.push_back(std::move(l));
        }
        // Long topics are split only after the index, so their continuation keys come after the
        // index records.
        if (lines.size() > kRecordWindowLines) longTopics.push_back(key);
    }
    SplitIndex(records, std::move(index), static_cast<int>(topics.size()) + 1);
    // records always holds key 0 here, even with no topics, so rbegin is valid.
    int nextKey = records.rbegin()->first + 1;
    for (int key : longTopics) SplitLongTopic(records, key, nextKey);
    return records;
}

std::map<int, std::vector<std::string>> NaveCrossReferences(Engine& engine,
                                                            const std::vector<NaveTopic>& topics,
                                                            const CrossReferenceLimits& limits) {
    std::map<int, std::vector<std::string>> records;
    std::map<int, size_t> groups;
    const VersionHeader& h = engine.header();
    // Turns a unit into verse numbers from VerseInBook. A whole chapter runs from verse 1 through
    // the chapter's verse count. A range end that cannot be resolved leaves only the first verse.
    // The result is capped at maxVersesPerUnit.
    auto verses = [&](const NaveUnit& u) {
        std::vector<int> out;
        int first = VerseInBook(engine, u.book, u.chapter, u.verse == 0 ? 1 : u.verse);
        if (first <= 0) return out;
        int last = first;
        if (u.verse == 0) {
            last = first + h.ChapterVerses(h.BookFirstChapter(u.book) + u.chapter - 1) - 1;
        } else {
            int end = VerseInBook(engine, u.book, u.toChapter, u.toVerse);
            last = end > 0 ? end : first;
        }
        for (int v = first; v <= last && static_cast<int>(out.size()) < limits.maxVersesPerUnit;
             ++v) {
            out.push_back(v);
        }
        return out;
    };
    for (const NaveTopic& topic : topics) {
        for (const NaveSubEntry& e : topic.entries) {
            // A lone unit has nothing to relate to, and sub-entries with too many units are
            // skipped.
            if (e.units.size() < 2 || e.units.size() > limits.maxUnitsPerEntry) continue;
            std::string title = topic.name;
            if (!e.prose.empty()) title += ": " + e.prose;
            // The title is cut at 120 bytes.
            if (title.size() > 120) title.resize(120);
            for (size_t i = 0; i < e.units.size(); ++i) {
                std::vector<NaveUnit> others;
                for (size_t j = 0; j < e.units.size(); ++j) {
                    // The unit itself and any duplicates of it are left out of its own group.
                    if (j != i && !(e.units[j] == e.units[i])) others.push_back(e.units[j]);
                }
                if (others.empty()) continue;
                // The reference lines are built once per unit and shared by all of that unit's
                // verses.
                std::vector<std::string> refLines = ReferenceLines(others, kReferenceWidth);
                for (int v : verses(e.units[i])) {
                    // The cap counts groups, not lines. A verse that is full ignores further
                    // sub-entries, in topic order.
                    if (groups[v] >= limits.maxGroupsPerVerse) continue;
                    ++groups[v];
                    std::vector<std::string>& lines = records[v];
                    for (std::string& l : WrapWords(title, kProseWidth))
                        lines.push_back(std::move(l));
                    lines.insert(lines.end(), refLines.begin(), refLines.end());
                }
            }
        }
    }
    return records;
}

}  // namespace velmora
