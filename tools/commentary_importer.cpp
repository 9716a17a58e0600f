/*
 * Turns the entries of an imp export into verse-note records for the engine's current version.
 * ImportCommentary feeds each entry to a CommentaryBuilder in file order and then calls Finish.
 * Entry maps the key to a verse and renders the body into paragraphs. Distribute splits those
 * paragraphs at verse labels, and Add wraps each into record lines with its section title and "# "
 * reference lines. Verses covered by another verse's note are gathered in leadTo_ and rangeEnd_,
 * and only become "See N:..." lines in Finish, once every entry is known; Finish also cuts records
 * that are too long. NoteLeadWord writes the lead word and LeadTarget reads it back.
 */
#include "tools/commentary_importer.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <tuple>

#include "engine/verse_reference.h"
#include "notes/record_view.h"
#include "platform/path_util.h"
#include "tools/bible_books.h"
#include "tools/commentary_markup.h"
#include "tools/naves_importer.h"

namespace velmora {
namespace {

// Below the 128 characters at which a record stops flowing into paragraphs.
constexpr size_t kReferenceLineWidth = 120;

// A "Verse 3." / "Ver. 3." / "Verses 3-5." / "Verses 3, 4." label at the start of a
// paragraph: the first and last verse; false when the paragraph has none.
bool VerseLabel(const std::string& plain, int& first, int& last) {
    std::string_view s = plain;
    if (s.rfind("Verses ", 0) == 0) {
        s.remove_prefix(7);
    } else if (s.rfind("Verse ", 0) == 0) {
        s.remove_prefix(6);
    } else if (s.rfind("Ver. ", 0) == 0) {
        s.remove_prefix(5);
    } else {
        return false;
    }
    // Reads at most four digits. A prefix with no digit after it makes the paragraph no label at
    // all.
    auto number = [&](int& n) {
        size_t k = 0;
        while (k < s.size() && k < 4 && std::isdigit(static_cast<unsigned char>(s[k]))) ++k;
        if (k == 0) return false;
        n = std::atoi(std::string(s.substr(0, k)).c_str());
        s.remove_prefix(k);
        return true;
    };
    if (!number(first)) return false;
    last = first;
    // Skips separators ('-', ',', a space, "to ", "and ") and keeps the largest number as last.
    // For "Verses 3 to 5:", the space goes first, then "to " (two characters plus one), then 5 is
    // read, giving first 3 and last 5. For "Verses 5, 3.", last stays 5.
    while (!s.empty() && (s[0] == '-' || s[0] == ',' || s[0] == ' ' || s.rfind("to ", 0) == 0 ||
                          s.rfind("and ", 0) == 0)) {
        if (s.rfind("to ", 0) == 0) s.remove_prefix(2);
        if (s.rfind("and ", 0) == 0) s.remove_prefix(3);
        s.remove_prefix(1);
        int n = 0;
        if (!s.empty() && std::isdigit(static_cast<unsigned char>(s[0]))) {
            if (!number(n)) return false;
            last = std::max(last, n);
        }
    }
    // The label must end in '.' or ':', so "Verse 3 is" is not a label.
    return !s.empty() && (s[0] == '.' || s[0] == ':');
}

// The version's book of a book of the 66 (the same index in a whole Bible).
int VersionBook(Engine& engine, int canonBook) {
    // When the version has all 66 books the indexes match. Otherwise the canon name, with its
    // spaces dropped and lowercased, is looked up, so "1 John" becomes "1john". Callers treat a
    // negative result as a book the version lacks.
    if (engine.header().BookCount() == kCanonBooks) return canonBook;
    std::string name;
    for (char c : std::string_view(CanonBookAt(canonBook).name)) {
        if (c != ' ') name += c;
    }
    return BookIndex(engine, AsciiLower(name));
}

// The book's name in references: the standard abbreviation in a whole Bible,
// else the version's own abbreviation. Fills the engine's current reference.
std::string BookName(Engine& engine, int verse) {
    // Besides its return value, VerseToReference fills engine.reference(), which Reference and
    // NoteLeadWord read after this call. In a partial version the name is the reference up to its
    // last space, so "Ps 51:1" gives "Ps".
    std::string ref = VerseToReference(engine, verse, kNameAbbrev);
    if (engine.header().BookCount() == kCanonBooks) {
        return std::string(StandardAbbreviation(engine.reference().book));
    }
    return ref.substr(0, ref.rfind(' '));
}

// The builder keeps state from one entry to the next: the last key order and body seen (to find
// runs of one text), the lead-ins per verse, and the section title last written into each record.
// Finish moves the result out, so it ends the builder's use.
class CommentaryBuilder {
  public:
    CommentaryBuilder(Engine& engine, const CommentaryImportOptions& options)
        : engine_(engine), options_(options) {}

    void Entry(const ImpEntry& e) {
        // An empty key or one starting with '[' is skipped without a log line.
        if (e.key.empty() || e.key[0] == '[') return;  // module and testament headings
        BibleKey key;
        if (!ParseBibleKey(e.key, key)) return Log(e, "the key names no verse");
        const int canon = CanonBookIndex(key.book);
        if (canon < 0) return Log(e, "the book is not one of our versions' books");
        const int book = VersionBook(engine_, canon);
        if (book < 0) return Log(e, "the book is not in the version");
        // A chapter or verse of 0 marks an introduction. It is stored on verse 1 of that chapter
        // or book, so Ps 51:0 goes to Ps 51:1.
        const bool intro = key.chapter == 0 || key.verse == 0;
        const int verse =
            VerseInBook(engine_, book, std::max(key.chapter, 1), std::max(key.verse, 1));
        if (verse <= 0) return Log(e, "no such verse in the version");
        // The order compares the raw key values, so an introduction (0) sorts before verse 1 of
        // the same chapter. A key that falls behind the previous one is logged but still imported.
        const auto order = std::make_tuple(book, key.chapter, key.verse);
        if (order < lastOrder_) Log(e, "key out of order (imported all the same)");
        lastOrder_ = order;

        RenderedEntry r = RenderCommentaryEntry(e.body);
        out_.replaced += r.replaced;
        if (r.badUtf8) Log(e, "invalid UTF-8 (its bytes replaced)");
        for (const std::string& p : r.problems) Log(e, p);
        // An introduction with no text is dropped without a log line; any other empty entry is
        // logged.
        if (r.paragraphs.empty()) {
            if (!intro) Log(e, "empty entry");
            return;
        }
        // The same text again on the next verse: an entry over a range.
        if (!intro && e.body == lastBody_ && verse == lastVerse_ + 1) {
            LeadTo(verse, runFirst_);
            lastVerse_ = verse;
            return;
        }
        // An introduction clears lastBody_, so it can never be continued by the next entry.
        lastBody_ = intro ? std::string() : e.body;
        lastVerse_ = verse;
        runFirst_ = verse;
        // Only entries that start a new note are counted, not the continuations of a run.
        ++out_.entries;
        Distribute(e, book, std::max(key.chapter, 1), verse, r.paragraphs);
    }

    CommentaryImport Finish() {
        for (const auto& [verse, target] : leadTo_) {
            std::vector<std::string>& lines = out_.records[verse];
            // The range is written short within one chapter ("Ps 23:1-3") and in full across
            // chapters. These helpers move the engine's current reference as a side effect.
            std::string range = Reference(target);
            const int last = rangeEnd_[target];
            if (last > target) {
                range +=
                    "-" + (SameChapter(target, last) ? VerseNumberText(last) : Reference(last));
            }
            const std::string word = NoteLeadWord(engine_, target);
            // A verse with no note of its own gets only the "See" line, which is the form
            // LeadTarget recognises.
            if (lines.empty()) {
                lines.push_back("See " + word + " for the note on " + range + ".");
            } else {
                // Above the verse's own note, where a cut cannot reach it.
                lines.insert(lines.begin(),
                             {"See also " + word + " for the note on " + range + ".", ""});
            }
            ++out_.leads;
        }
        // A record over kRecordWindowLines keeps kRecordWindowLines - 1 lines plus one notice, so
        // it ends at exactly the limit. With a limit of 1500 and 1600 lines, cut = 1600 - 1499 =
        // 101, and 1499 lines are kept.
        for (auto& [verse, lines] : out_.records) {
            if (lines.size() <= kRecordWindowLines) continue;
            const size_t cut = lines.size() - (kRecordWindowLines - 1);
            lines.resize(kRecordWindowLines - 1);
            lines.push_back("[" + std::to_string(cut) +
                            " more lines are left out: a note holds at most 1500 lines]");
            out_.log.push_back(Reference(verse) + ": cut to 1500 lines (" + std::to_string(cut) +
                               " lines left out)");
        }
        // out_ is moved out, so the builder holds no result afterwards.
        return std::move(out_);
    }

  private:
    void Log(const ImpEntry& e, const std::string& text) {
        out_.log.push_back(e.key + " (line " + std::to_string(e.line) + "): " + text);
    }

    // BookName fills the engine's current reference first, and chapter and verse are then read
    // from that same conversion.
    std::string Reference(int verse) {
        std::string name = BookName(engine_, verse);
        const ReferenceRecord& r = engine_.reference();
        return name + " " + std::to_string(r.chapter) + ":" + std::to_string(r.verse);
    }
    std::string VerseNumberText(int verse) {
        VerseToReference(engine_, verse, kNameAbbrev);
        return std::to_string(engine_.reference().verse);
    }
    // The first verse's book and chapter are copied before the second conversion overwrites the
    // engine's reference.
    bool SameChapter(int a, int b) {
        VerseToReference(engine_, a, kNameAbbrev);
        const int book = engine_.reference().book, chapter = engine_.reference().chapter;
        VerseToReference(engine_, b, kNameAbbrev);
        return engine_.reference().book == book && engine_.reference().chapter == chapter;
    }

    // A verse never leads to itself. A later lead for the same verse replaces the earlier one, and
    // rangeEnd_ keeps the furthest verse each target covers.
    void LeadTo(int verse, int target) {
        if (verse == target) return;
        leadTo_[verse] = target;
        rangeEnd_[target] = std::max(rangeEnd_[target], verse);
    }

    // Paragraphs go to target, which starts at the key's verse. With verseLabels, a heading
    // becomes the section title and resets target. A label paragraph moves target to its first
    // verse and makes the rest lead there, using the key's chapter. For an entry on Ps 23:1 with
    // "Verses 2-4.", the label and what follows go to 23:2, and 23:3 and 23:4 lead to it. Without
    // verseLabels, headings are added as ordinary paragraphs.
    void Distribute(const ImpEntry& e, int book, int chapter, int keyVerse,
                    const std::vector<CommentaryParagraph>& paragraphs) {
        int target = keyVerse;
        std::string section;
        for (const CommentaryParagraph& p : paragraphs) {
            if (p.heading && options_.verseLabels) {
                section = p.Plain();
                target = keyVerse;
                continue;
            }
            int first = 0, last = 0;
            if (options_.verseLabels && !p.heading && VerseLabel(p.Plain(), first, last)) {
                const int from = VerseInBook(engine_, book, chapter, first);
                const int to = VerseInBook(engine_, book, chapter, last);
                // A label whose verses are missing or run backwards leaves target where it was.
                if (from > 0 && to >= from) {
                    target = from;
                    for (int v = from + 1; v <= to; ++v) LeadTo(v, from);
                } else {
                    Log(e, "\"" + p.Plain().substr(0, 12) +
                               "\" names no verse of the chapter (kept with the verse before)");
                }
            }
            Add(e, target, section, p);
        }
    }

    // A section title is written, bold, only when it differs from the last one in this record. A
    // blank line goes before a title and before each paragraph whenever the record already has
    // lines. The paragraph's references are joined by "; " into "# " lines.
    void Add(const ImpEntry& e, int verse, const std::string& section,
             const CommentaryParagraph& p) {
        std::vector<std::string>& lines = out_.records[verse];
        std::string& shown = sections_[verse];
        if (!section.empty() && section != shown) {
            if (!lines.empty()) lines.push_back("");
            std::vector<StyledChar> title;
            for (char c : section) title.push_back({c, kStyleBold});
            for (std::string& l : WrapStyled(title, kCommentaryLineWidth)) lines.push_back(l);
            shown = section;
        }
        if (!lines.empty()) lines.push_back("");
        for (std::string& l : WrapStyled(p.text, kCommentaryLineWidth)) lines.push_back(l);
        std::string refs;
        for (const NaveUnit& u : p.references) {
            const std::string text = UnitText(u);
            if (text.empty()) {
                ++out_.unread;
                Log(e, std::string("a reference to ") + CanonBookAt(u.book).name + " " +
                           std::to_string(u.chapter) + ":" + std::to_string(u.verse) +
                           " names no verse of the version");
                continue;
            }
            ++out_.references;
            // A line is flushed before any reference that would push it past 120 characters. A
            // single reference that is longer than that still gets a line of its own.
            if (!refs.empty() && refs.size() + 2 + text.size() > kReferenceLineWidth) {
                lines.push_back(refs);
                refs.clear();
            }
            refs += refs.empty() ? "# " + text : "; " + text;
        }
        if (!refs.empty()) lines.push_back(refs);
    }

    // "Ps 51:1", "Ps 51:1-3", "Ps 51:1-52:2", "Ps 51"; "" when the version
    // lacks the verse.
    std::string UnitText(NaveUnit u) {
        const int book = VersionBook(engine_, u.book);
        // A chapter-only reference in a one-chapter book is read as a verse: "Jude 3" with chapter
        // 3 and verse 0 becomes 1:3.
        if (book >= 0 && u.verse == 0 && ChaptersInBook(engine_.header(), book) == 1) {
            // "Jude 3": in a book of one chapter, a verse.
            u.verse = u.toVerse = u.chapter;
            u.chapter = u.toChapter = 1;
        }
        // A chapter-only reference is checked against its first verse and printed without a verse
        // number.
        const int first =
            book < 0 ? 0 : VerseInBook(engine_, book, u.chapter, u.verse == 0 ? 1 : u.verse);
        if (first <= 0) return {};
        std::string s = BookName(engine_, first) + " " + std::to_string(u.chapter);
        if (u.verse == 0) return s;
        s += ":" + std::to_string(u.verse);
        // The end is written only when it lies after the first verse in the version. It takes the
        // "51:1-52:2" form across chapters and the "51:1-3" form within one.
        const int last = VerseInBook(engine_, book, u.toChapter, u.toVerse);
        if (last <= first) return s;
        if (u.toChapter != u.chapter) {
            s += "-" + std::to_string(u.toChapter) + ":" + std::to_string(u.toVerse);
        } else {
            s += "-" + std::to_string(u.toVerse);
        }
        return s;
    }

    Engine& engine_;
    const CommentaryImportOptions& options_;
    CommentaryImport out_;
    // The book -1 places the first key after this start, so it is never logged as out of order.
    std::tuple<int, int, int> lastOrder_{-1, 0, 0};
    std::string lastBody_;
    // -1 matches no verse + 1, so the first entry can never be taken as a continuation.
    int lastVerse_ = -1;
    int runFirst_ = -1;
    std::map<int, int> leadTo_;    // verse -> the verse whose note covers it
    std::map<int, int> rangeEnd_;  // verse -> the last verse its note covers
    // The section title last written into each verse's record.
    std::map<int, std::string> sections_;
};

}  // namespace

// Entries must come in file order, because run detection compares each one with the entry just
// before it.
CommentaryImport ImportCommentary(Engine& engine, const ImpReadResult& imp,
                                  const CommentaryImportOptions& options) {
    CommentaryBuilder builder(engine, options);
    for (const ImpEntry& e : imp.entries) builder.Entry(e);
    return builder.Finish();
}

// BookName also fills the engine's reference, from which the chapter and verse are read, giving
// "N:Ps.23.1".
std::string NoteLeadWord(Engine& engine, int verse) {
    const std::string name = BookName(engine, verse);
    const ReferenceRecord& r = engine.reference();
    return std::string(kLeadWord) + name + "." + std::to_string(r.chapter) + "." +
           std::to_string(r.verse);
}

// Leading spaces are skipped, and only a first line that starts with "See N:" counts, so a "See
// also" line returns 0. The word after "See N:" up to the next space, such as "Ps.23.1", is handed
// to ReferenceToVerse.
int LeadTarget(Engine& engine, const std::vector<std::string>& lines) {
    if (lines.empty()) return 0;
    std::string_view first = lines.front();
    while (!first.empty() && first.front() == ' ') first.remove_prefix(1);
    const std::string see = "See " + std::string(kLeadWord);
    if (first.rfind(see, 0) != 0) return 0;
    std::string_view word = first.substr(see.size());
    word = word.substr(0, word.find(' '));
    return ReferenceToVerse(engine, word);
}

}  // namespace velmora
