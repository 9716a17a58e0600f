/*
 * Compiles a parsed version source into a version's files in a directory. Compiler::Run calls its
 * steps in a fixed order, and each step fills members the later ones read. Prepare loads the
 * character tables, and ReadMarkup turns verse markup into logical tokens, numbering each distinct
 * text once. PlanTokens then picks the small tokens, the dictionary order and every verse's token
 * numbers; BuildText and BuildIndexFiles encode the text and the occurrence lists, and BuildHeader
 * fills the header and, for revision 7, scrambles it. WriteAll writes everything through
 * VersionFiles, which replaces the old files only when every new one is written.
 */
#include "tools/version_compiler.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <unordered_map>

#include "engine/fatal.h"
#include "engine/file_layer.h"
#include "engine/font_map.h"
#include "engine/index_record.h"
#include "engine/plain_verses.h"
#include "engine/scrambler.h"
#include "engine/text_options.h"
#include "engine/verse_buffer.h"
#include "engine/version_header.h"
#include "engine/xref_layout.h"
#include "platform/path_util.h"
#include "tools/source_markup.h"
#include "tools/source_tokens.h"
#include "tools/word_forms.h"

namespace velmora {
namespace {

using Kind = LogicalToken::Kind;
using Bytes = std::vector<uint8_t>;

// Tokens 0 to 4; small tokens are numbered from here, so the first small text becomes token 5.
constexpr int kControlTokenCount =
    5;  // 0 variant marker, 1 capital, 2 capitals, 3 separator, 4 second-kind marker
constexpr uint16_t kFirstMarker = 0;
constexpr uint16_t kSeparatorToken = 3;
constexpr uint16_t kSecondMarker = 4;
// Small tokens stay below 128, so in byte-token text each one takes a single byte.
constexpr int kSmallTokenLimit = 128;
// Longest small-token text, also the length SetString gets for its header slot.
constexpr int kMaxSmallText = 9;
// Largest token the two-byte form can hold: 32767 gives 128+127=255 and 32767>>7=255.
constexpr int kMaxByteToken = 32767;
constexpr int kStrongsNumbers = xref_layout::kStrongsNumbers;

// A zero-length file skips Write, and a failing Close also counts as failure.
bool WriteFile(Platform& platform, const std::string& path, const void* data, size_t size) {
    auto f = platform.fs.Open(path, OpenMode::Write);
    if (!f) return false;
    bool ok = size == 0 || f->Write(data, static_cast<int64_t>(size)) == static_cast<int64_t>(size);
    return f->Close() && ok;
}

// The files of a version are written beside the old ones first and renamed
// over them only when all are written: a reader that has the old version open
// (or mapped) reads it on whole, and a failed write leaves the old version.
class VersionFiles {
  public:
    VersionFiles(Platform& platform, std::string dir) : platform_(platform), dir_(std::move(dir)) {}
    // After Commit, written_ is empty, so only the files of an unfinished build are removed.
    ~VersionFiles() {
        for (const std::string& name : written_) platform_.fs.Remove(Fresh(name));
    }
    // The name is recorded before writing, so the destructor also removes a partly written file.
    bool Write(const std::string& name, const void* data, size_t size) {
        written_.push_back(name);
        return WriteFile(platform_, Fresh(name), data, size);
    }
    bool Write(const std::string& name, const Bytes& b) { return Write(name, b.data(), b.size()); }
    // Renames in the order the files were written. On the first failed rename it returns false
    // with written_ kept, so the destructor then removes the .new files that remain.
    bool Commit() {
        for (const std::string& name : written_) {
            if (!platform_.fs.Rename(Fresh(name), JoinPath(dir_, name))) return false;
        }
        written_.clear();
        return true;
    }

  private:
    std::string Fresh(const std::string& name) const { return JoinPath(dir_, name + ".new"); }
    Platform& platform_;
    std::string dir_;
    std::vector<std::string> written_;
};

// A logical token with its text kept once for the whole version: a Bible
// holds about a million of them, but only some ten thousand distinct texts.
struct PlannedToken {
    LogicalToken::Kind kind = LogicalToken::Kind::Word;
    bool midWord = false;
    uint32_t value = 0;  // Word and Joiner: the text's number; Strongs: the number
};

// Per verse, what the compiler learnt from its markup.
struct VerseTokens {
    std::vector<PlannedToken> logical;  // until the token numbers are chosen
    // Final token numbers: 0 to 4 control, 5 to 127 small tokens, 257+w for dictionary word w,
    // firstStrongs_+n for Strong's number n; a word token may follow a case token.
    std::vector<uint16_t> tokens;
};

class Compiler {
  public:
    Compiler(Platform& platform, const VersionSource& src, const CompileOptions& opt,
             const std::string& dir, std::string& error)
        : platform_(platform), src_(src), opt_(opt), dir_(WithTrailingSlash(dir)), error_(error) {}

    bool Run(CompileSummary* summary) {
        if (opt_.revision != 6 && opt_.revision != 7) return Fail("revision is 6 or 7");
        // An index size of 0 lets BuildText choose the smallest record size the verses fit.
        if (opt_.indexSize != 0 && !IsValidIndexRecordSize(opt_.indexSize)) {
            return Fail("index size is 35, 51 or 67");
        }
        if (!Prepare() || !ReadMarkup() || !PlanTokens() || !BuildText() || !BuildIndexFiles() ||
            !BuildHeader() || !WriteAll()) {
            return false;
        }
        if (summary) *summary = summary_;
        return true;
    }

  private:
    bool Fail(const std::string& text) {
        error_ = text;
        return false;
    }

    bool FailVerse(const SourceVerse& v, const std::string& text) {
        error_ = (v.line ? "line " + std::to_string(v.line) + ": " : std::string()) + text;
        return false;
    }

    // dir_ always ends in a slash (WithTrailingSlash), so names are appended directly.
    std::string Path(const char* name) const { return dir_ + name; }

    // The directory, Fonts.Map and the character tables the text is read with.
    bool Prepare() {
        FileSystem& fs = platform_.fs;
        if (!fs.IsDirectory(dir_) && !fs.CreateDirectory(dir_)) {
            return Fail("cannot create directory " + dir_);
        }
        if (!src_.fontsMap.empty()) {
            std::string text;
            // Every line, the last one included, ends with CRLF.
            for (const std::string& line : src_.fontsMap) text += line + "\r\n";
            if (!WriteFile(platform_, Path("Fonts.Map"), text.data(), text.size())) {
                return Fail("cannot write Fonts.Map");
            }
        } else if (fs.Exists(Path("Fonts.Map"))) {
            // A source without a font map removes an earlier build's Fonts.Map, so LoadFontMap
            // below does not read a stale one from dir_.
            fs.Remove(fs.Resolve(Path("Fonts.Map")));
        }
        try {
            FileLayer files(platform_);
            std::string fontName;
            FontNameTable names;
            // Only tables_ is kept; the font name and the name table are read and dropped.
            // LoadFontMap reports problems by throwing OperationAbort, which is caught below.
            LoadFontMap(files, dir_, static_cast<uint8_t>(src_.charset), tables_, fontName, names);
        } catch (const OperationAbort& e) {
            return Fail(std::string("Fonts.Map: ") + e.what());
        }
        const uint8_t backslash = tables_.cls['\\'];
        // Backslash markers apply unless the character set is 3 or the tables class the backslash
        // as a capital or small letter.
        backslashMarkers_ =
            src_.charset != 3 && backslash != kClassCapital && backslash != kClassSmall;
        return true;
    }

    // The markup of every verse, read twice so that only one verse's items
    // are held at a time: first for the features the text kind follows from,
    // then into the verse's logical tokens.
    bool ReadMarkup() {
        // Sized once, so verses_[i] always belongs to src_.verses[i].
        verses_.resize(src_.verses.size());
        std::vector<SourceItem> items;
        bool usesVar = false, usesFn = false, usesAlt = false, usesSep = false;
        for (size_t i = 0; i < src_.verses.size(); ++i) {
            std::string err;
            if (!ParseVerseMarkup(src_.verses[i].text, backslashMarkers_, items, err)) {
                return FailVerse(src_.verses[i], err);
            }
            for (const SourceItem& it : items) {
                usesVar |= it.kind == SourceItemKind::VarOpen;
                usesFn |= it.kind == SourceItemKind::FnOpen;
                usesAlt |= it.kind == SourceItemKind::AltOpen;
                usesSep |= it.kind == SourceItemKind::Separator;
                usesStrongs_ |= it.kind == SourceItemKind::Strongs;
            }
        }
        // An explicit textKind of 0 or more wins. Otherwise <alt> gives 4, a variant or footnote
        // gives 1, and neither gives 0; a source with both <alt> and <var> gets 4.
        textKind_ = src_.textKind >= 0 ? src_.textKind : usesAlt ? 4 : (usesVar || usesFn) ? 1 : 0;
        if (textKind_ == 2 && (usesSep || usesAlt)) {
            return Fail("text kind 2 treats tokens 3 and 4 as variant markers: no <sep> or <alt>");
        }
        flags_ = 0;
        if (usesStrongs_) flags_ |= header_layout::kFlagStrongs;
        if (usesVar || usesFn) flags_ |= header_layout::kFlagVariantsA;
        if (usesAlt) flags_ |= header_layout::kFlagVariantsB;
        if (src_.foldLordGod) flags_ |= 0x04;
        const WordCharacters wordChars(tables_);
        std::vector<LogicalToken> logical;
        for (size_t i = 0; i < src_.verses.size(); ++i) {
            std::string err;
            if (!ParseVerseMarkup(src_.verses[i].text, backslashMarkers_, items, err) ||
                !TokenizeVerse(items, wordChars, backslashMarkers_, textKind_ < 4, logical, err)) {
                return FailVerse(src_.verses[i], err);
            }
            std::vector<PlannedToken>& planned = verses_[i].logical;
            planned.reserve(logical.size());
            for (const LogicalToken& t : logical) {
                PlannedToken p{t.kind, t.midWord, static_cast<uint32_t>(t.number)};
                // Word and joiner texts are replaced by their text number; the other kinds keep
                // LogicalToken::number.
                if (t.kind == Kind::Word || t.kind == Kind::Joiner) p.value = TextNumber(t.text);
                planned.push_back(p);
            }
        }
        return true;
    }

    // Numbers texts in order of first appearance: the first new text gets 0, and a repeated text
    // gets its earlier number.
    uint32_t TextNumber(const std::string& text) {
        auto [it, added] = textNumbers_.try_emplace(text, static_cast<uint32_t>(texts_.size()));
        if (added) texts_.push_back(text);
        return it->second;
    }

    // Chooses the dictionary, the small tokens and every verse's token numbers.
    bool PlanTokens() {
        // Case rules apply only to case-insensitive sources with the front dictionary layout, and
        // WordForms is built with this choice.
        caseRules_ = !src_.caseSensitive && opt_.layout == DictionaryLayout::Front;
        WordForms forms(tables_, caseRules_, src_.foldLordGod);
        const size_t textCount = texts_.size();
        std::vector<bool> isWord(textCount, false);
        std::vector<int> joinerCount(textCount, 0);
        // A text can be both a word and a joiner, and the two uses are counted apart.
        for (const VerseTokens& v : verses_) {
            for (const PlannedToken& t : v.logical) {
                if (t.kind == Kind::Word) isWord[t.value] = true;
                if (t.kind == Kind::Joiner) ++joinerCount[t.value];
            }
        }
        // How a word is stored does not depend on the order the words come in.
        for (size_t k = 0; k < textCount; ++k) {
            if (isWord[k]) forms.Add(texts_[k]);
        }
        // The most frequent short joiners go into the header's small tokens
        // (among joiners as frequent, in the order of their texts).
        std::vector<std::pair<std::string, int>> joiners;
        std::vector<uint32_t> joinerText;
        for (size_t k = 0; k < textCount; ++k) {
            if (joinerCount[k] > 0) joiners.emplace_back(texts_[k], joinerCount[k]);
        }
        // Sorted by text first and then, stably, by count descending, so equal counts stay in text
        // order: two joiners each used 500 times come out alphabetically.
        std::sort(joiners.begin(), joiners.end());
        std::stable_sort(joiners.begin(), joiners.end(),
                         [](const auto& a, const auto& b) { return a.second > b.second; });
        int next = kControlTokenCount;
        std::map<std::string, std::string> dictionary;  // stored -> sort key
        for (const auto& [text, count] : joiners) {
            // A joiner gets a small token while numbers below 128 remain (at most 123) and its
            // text has at most 9 characters; every other joiner becomes a dictionary word.
            if (next < kSmallTokenLimit && text.size() <= static_cast<size_t>(kMaxSmallText)) {
                smallTokens_[text] = static_cast<uint16_t>(next);
                smallTexts_.push_back(text);
                ++next;
            } else {
                dictionary.emplace(text, forms.ReadBack(text));
            }
        }
        // Every word's stored form and case token, chosen once for each text
        // (and whether it continues a word), at its first use.
        std::vector<WordForms::Choice> choices;
        // Index 0 is for word starts and 1 for mid-word uses; -1 means not yet chosen, so each
        // text gets at most one choice per position.
        std::vector<int32_t> choiceOf[2] = {std::vector<int32_t>(textCount, -1),
                                            std::vector<int32_t>(textCount, -1)};
        for (size_t i = 0; i < verses_.size(); ++i) {
            for (const PlannedToken& t : verses_[i].logical) {
                if (t.kind != Kind::Word) continue;
                int32_t& choice = choiceOf[t.midWord ? 1 : 0][t.value];
                if (choice >= 0) continue;
                WordForms::Choice c;
                if (!forms.Choose(texts_[t.value], t.midWord, c)) {
                    return FailVerse(src_.verses[i], "the word '" + texts_[t.value] +
                                                         "' cannot be kept with its case");
                }
                // emplace keeps the first entry, so a stored form shared by several texts appears
                // once in the dictionary.
                dictionary.emplace(c.stored, forms.ReadBack(c.stored));
                choice = static_cast<int32_t>(choices.size());
                choices.push_back(std::move(c));
            }
        }
        // Sorted as the word index compares: by what ReadWord delivers.
        std::vector<std::pair<std::string, std::string>> order;  // (key, stored)
        for (const auto& [stored, key] : dictionary) order.emplace_back(key, stored);
        // Sorted by read-back key, then by stored form for equal keys; a word's position in this
        // order is its number w, with token 257+w.
        std::sort(order.begin(), order.end());
        for (const auto& [key, stored] : order) {
            wordNumber_[stored] = static_cast<int>(words_.size());
            words_.push_back(stored);
            wordSmall_.push_back(caseRules_ && forms.StoredSmall(stored));
            readBack_.push_back(key);
        }
        const int count = static_cast<int>(words_.size());
        // Strong's tokens follow the last word: with 1000 words, the words take 257 to 1256,
        // Strong's numbers start at 1257, and the highest token is 1257+8853=10110.
        firstStrongs_ = usesStrongs_ ? 257 + count : 0;
        const int highest = usesStrongs_ ? firstStrongs_ + 8853 : 256 + count;
        // Keeps every token within 16 bits: with Strong's numbers, at most 65535-257-8854=56424
        // words.
        if (count > 65535 - 257 - (usesStrongs_ ? 8854 : 0))
            return Fail("too many dictionary words");
        // Byte tokens are kept unless word tokens are asked for, or allowed when needed and the
        // highest token passes 32767.
        wordTokens_ = opt_.wordTokens || (opt_.wordTokensWhenNeeded && highest > kMaxByteToken);
        if (!wordTokens_ && highest > kMaxByteToken) {
            return Fail("too many dictionary words for byte tokens (use --tokens words)");
        }
        // The token of each choice and of each joiner: a small token or a word.
        std::vector<int> choiceWord(choices.size());
        for (size_t c = 0; c < choices.size(); ++c) choiceWord[c] = wordNumber_.at(choices[c].stored);
        // Word 0 is stored as -1, word 5 as -6.
        std::vector<int32_t> joinerToken(textCount, -1);  // small token, or -(word + 1)
        for (size_t k = 0; k < textCount; ++k) {
            if (joinerCount[k] == 0) continue;
            auto it = smallTokens_.find(texts_[k]);
            // A joiner without a small token was put in the dictionary above, so at() finds it.
            joinerToken[k] = it != smallTokens_.end() ? it->second : -(wordNumber_.at(texts_[k]) + 1);
        }

        wordVerses_.assign(words_.size(), {});
        strongsVerses_.assign(kStrongsNumbers, {});
        wordUses_.assign(words_.size(), 0);
        for (size_t i = 0; i < verses_.size(); ++i) {
            const int verse = static_cast<int>(i) + 1;
            std::vector<uint16_t>& out = verses_[i].tokens;
            out.reserve(verses_[i].logical.size());
            auto word = [&](int w) {
                ++wordUses_[static_cast<size_t>(w)];
                auto& list = wordVerses_[static_cast<size_t>(w)];
                // Verses are visited in ascending order, so each list stays sorted and holds a
                // verse once, however often the word occurs in it.
                if (list.empty() || list.back() != verse) list.push_back(verse);
                out.push_back(static_cast<uint16_t>(257 + w));
            };
            for (const PlannedToken& t : verses_[i].logical) {
                switch (t.kind) {
                    case Kind::Word: {
                        const int32_t c = choiceOf[t.midWord ? 1 : 0][t.value];
                        const uint16_t caseToken = choices[static_cast<size_t>(c)].caseToken;
                        // The case token, when the choice has one, goes just before the word's
                        // token.
                        if (caseToken != kNoCaseToken) out.push_back(caseToken);
                        word(choiceWord[static_cast<size_t>(c)]);
                        break;
                    }
                    case Kind::Joiner:
                        if (const int32_t j = joinerToken[t.value]; j >= 0) {
                            out.push_back(static_cast<uint16_t>(j));
                        } else {
                            word(-j - 1);
                        }
                        break;
                    case Kind::Strongs: {
                        auto& list = strongsVerses_[t.value];
                        if (list.empty() || list.back() != verse) list.push_back(verse);
                        out.push_back(static_cast<uint16_t>(firstStrongs_ + static_cast<int>(t.value)));
                        break;
                    }
                    case Kind::FirstMarker:
                        out.push_back(kFirstMarker);
                        break;
                    case Kind::SecondMarker:
                        out.push_back(kSecondMarker);
                        break;
                    case Kind::Separator:
                        out.push_back(kSeparatorToken);
                        break;
                }
            }
            // Frees each verse's logical tokens once its numbers are written, so both forms are
            // never held for the whole version.
            std::vector<PlannedToken>().swap(verses_[i].logical);  // no longer needed
            if (out.size() > static_cast<size_t>(kMaxVerseTokens)) {
                return FailVerse(src_.verses[i], "verse longer than 8000 tokens");
            }
        }
        summary_.dictionaryWords = count;
        summary_.smallTokens = static_cast<int>(smallTexts_.size());
        return true;
    }

    // text.dat and textndx.dat.
    bool BuildText() {
        std::vector<uint32_t> units;
        for (size_t i = 0; i < verses_.size(); ++i) {
            const size_t start = text_.size();
            for (uint16_t t : verses_[i].tokens) {
                if (wordTokens_) {
                    // Word tokens take two bytes, low byte first.
                    text_.push_back(static_cast<uint8_t>(t & 0xFF));
                    text_.push_back(static_cast<uint8_t>(t >> 8));
                } else if (t < 128) {
                    text_.push_back(static_cast<uint8_t>(t));
                } else {
                    // A token from 128 up takes two bytes, 128 plus its low seven bits and then
                    // the rest: token 300 gives 172 and 2.
                    text_.push_back(static_cast<uint8_t>(128 + (t & 127)));
                    text_.push_back(static_cast<uint8_t>(t >> 7));
                }
            }
            const size_t bytes = text_.size() - start;
            if (bytes > static_cast<size_t>(kMaxVerseBytes)) {
                return FailVerse(src_.verses[i], "verse longer than 16002 bytes of text.dat");
            }
            // Index lengths count tokens when word tokens are used and bytes otherwise.
            units.push_back(static_cast<uint32_t>(wordTokens_ ? bytes / 2 : bytes));
            plain_.push_back(IsPlainVerse(verses_[i].tokens, textKind_, firstStrongs_));
            // A plain verse needs no list of unsure words, so its list stays empty.
            unsure_.push_back(plain_.back() ? std::vector<uint16_t>{}
                                            : UnsureWords(verses_[i].tokens, textKind_,
                                                          kControlTokenCount, firstStrongs_));
        }
        int size = opt_.indexSize ? opt_.indexSize : SmallestRecordSizeFor(units);
        // A size given by the options must still hold the longest verse; a result of 0 from
        // SmallestRecordSizeFor means no size does.
        if (size == 0 || SmallestRecordSizeFor(units) > size) {
            return Fail("a verse is too long for index records of size " + std::to_string(size));
        }
        // The first record-sized block holds the token width (1 or 2) and the record size, and the
        // rest of it is zero.
        textIndex_.assign(static_cast<size_t>(size), 0);
        textIndex_[0] = wordTokens_ ? 2 : 1;
        textIndex_[1] = static_cast<uint8_t>(size);
        uint32_t offset = 0;
        // Each record covers 32 verses: their base offset in text.dat and their lengths. The last
        // record pads missing lengths with 0.
        for (size_t first = 0; first < units.size(); first += 32) {
            uint32_t lengths[32] = {};
            // The base offset of every record must fit in 24 bits.
            if (offset > 0xFFFFFF) return Fail("text.dat too large for the text index");
            const uint32_t base = offset;
            for (size_t p = 0; p < 32 && first + p < units.size(); ++p) {
                lengths[p] = units[first + p];
                offset += lengths[p];
            }
            Bytes rec = EncodeIndexRecord(size, base, lengths);
            textIndex_.insert(textIndex_.end(), rec.begin(), rec.end());
        }
        summary_.indexSize = size;
        summary_.textBytes = static_cast<int64_t>(text_.size());
        return true;
    }

    // xref.dat, tokens.dat, xrefndx.dat, xrefndxs.dat.
    bool BuildIndexFiles() {
        const uint32_t start = RequiredOccurrenceStart(opt_.layout);
        // The first start bytes of xref.dat are zeros; occurrence lists follow in dictionary word
        // order.
        xref_.assign(start, 0);
        std::vector<uint32_t> wordLengths;
        for (const auto& verses : wordVerses_) {
            Bytes list = EncodeOccurrenceList(verses);
            wordLengths.push_back(static_cast<uint32_t>(list.size()));
            xref_.insert(xref_.end(), list.begin(), list.end());
        }
        // The record size that fits the longest word list, or 0 when none does.
        const int occurrencePart = SmallestRecordSizeFor(wordLengths);
        if (occurrencePart == 0) return Fail("an occurrence list is longer than 65535 bytes");
        std::string err;
        if (!BuildDictionaryFiles(opt_.layout, words_, wordLengths, start, occurrencePart,
                                  dictionary_, &err)) {
            return Fail(err);
        }
        if (usesStrongs_) {
            // The Strong's lists follow the word lists from strongsStart, one per Strong's number,
            // unused numbers included.
            const uint32_t strongsStart = static_cast<uint32_t>(xref_.size());
            std::vector<uint32_t> lengths;
            for (const auto& verses : strongsVerses_) {
                Bytes list = EncodeOccurrenceList(verses);
                lengths.push_back(static_cast<uint32_t>(list.size()));
                xref_.insert(xref_.end(), list.begin(), list.end());
            }
            const int size = SmallestRecordSizeFor(lengths);
            if (size == 0) return Fail("a Strong's occurrence list is longer than 65535 bytes");
            strongsIndex_ = BuildStrongsIndex(lengths, strongsStart, size);
        }
        if (xref_.size() > 0xFFFFFF) return Fail("xref.dat larger than 16 MB");
        summary_.xrefBytes = static_cast<int64_t>(xref_.size());
        return true;
    }

    bool BuildHeader() {
        using namespace header_layout;
        VersionHeader& h = header_;
        // Cleared first, so every field not set below is zero.
        h.Clear();
        h.SetByte(kRevision, static_cast<uint8_t>(opt_.revision));
        h.SetByte(kTextKind, static_cast<uint8_t>(textKind_));
        h.SetByte(kCharset, static_cast<uint8_t>(src_.charset));
        h.SetByte(kFlags, flags_);
        h.SetByte(kRightToLeft, src_.rtl ? 1 : 0);
        h.SetByte(kWordTokens, wordTokens_ ? 1 : 0);
        // Stored inverted: 0 when case rules apply, 1 when they don't.
        h.SetByte(kCaseRule, caseRules_ ? 0 : 1);
        h.SetWord(kFirstStrongs, static_cast<uint16_t>(firstStrongs_));
        const int verses = static_cast<int>(src_.verses.size());
        h.SetWord(kVerseCount, static_cast<uint16_t>(verses));
        h.SetWord(header_layout::kControlTokens, kControlTokenCount);
        // The case byte of every small-token slot, used or not, is set to 1.
        for (int t = 0; t < kSmallTokenLimit; ++t) h.SetByte(kSmallTokenCase + t, 1);
        for (size_t i = 0; i < smallTexts_.size(); ++i) {
            // Small text i goes in slot 5+i, the slot of its token.
            h.SetString(
                kSmallTokenText + (kControlTokenCount + static_cast<int>(i)) * kSmallTokenStride,
                kMaxSmallText, smallTexts_[i]);
        }
        // Books and chapters.
        const int books = static_cast<int>(src_.books.size());
        std::vector<int> chapterVerses;
        // Stays at verses+1 when no verse lies in ntBook.
        int ntStart = verses + 1;
        int lastBook = -1, lastChapter = 0;
        // Verses must come grouped by book and then by chapter. A new book always starts a new
        // chapter, even when its chapter number equals the last one. A book's entries hold its
        // 1-based first verse and first chapter.
        for (int i = 0; i < verses; ++i) {
            const SourceVerse& v = src_.verses[static_cast<size_t>(i)];
            if (v.book != lastBook) {
                h.SetWord(kBookFirstVerse + 2 * v.book, static_cast<uint16_t>(i + 1));
                h.SetWord(kBookFirstChapter + 2 * v.book,
                          static_cast<uint16_t>(chapterVerses.size() + 1));
                if (v.book == src_.ntBook) ntStart = i + 1;
                lastBook = v.book;
                lastChapter = 0;
            }
            if (v.chapter != lastChapter) {
                chapterVerses.push_back(0);
                lastChapter = v.chapter;
            }
            ++chapterVerses.back();
        }
        const int chapters = static_cast<int>(chapterVerses.size());
        // A closing entry after the last book, so each book's verse and chapter counts are the
        // next entry minus its own.
        h.SetWord(kBookFirstVerse + 2 * books, static_cast<uint16_t>(verses + 1));
        h.SetWord(kBookFirstChapter + 2 * books, static_cast<uint16_t>(chapters + 1));
        h.SetWord(kNtStart, static_cast<uint16_t>(ntStart));
        h.SetWord(kBookCount, static_cast<uint16_t>(books));
        h.SetWord(kChapterCount, static_cast<uint16_t>(chapters));
        for (int b = 0; b < books; ++b) {
            const SourceBook& book = src_.books[static_cast<size_t>(b)];
            h.SetString(kBookNames + b * kBookNameStride, 15, book.name);
            std::string abbrev = book.abbrev;
            // Padded with blanks or cut to exactly 4 bytes.
            abbrev.resize(4, ' ');
            for (int k = 0; k < 4; ++k)
                h.SetByte(kBookAbbrevs + 4 * b + k,
                          static_cast<uint8_t>(abbrev[static_cast<size_t>(k)]));
        }
        // Up to kMaxWordChapters chapters store their verse counts as words; more chapters use one
        // signed byte each, holding the count less 100.
        if (chapters <= kMaxWordChapters) {
            h.SetByte(kChapterMode, 0);
            for (int c = 0; c < chapters; ++c) {
                h.SetWord(kChapterWords + 2 * c,
                          static_cast<uint16_t>(chapterVerses[static_cast<size_t>(c)]));
            }
        } else {
            if (chapters > kMaxByteChapters) return Fail("more than 1189 chapters");
            for (int c = 0; c < chapters; ++c) {
                const int n = chapterVerses[static_cast<size_t>(c)];
                // The byte form holds counts up to 227 (227-100=127), and a count of 26 is stored
                // as -74, byte 182. The first chapter may not have exactly 100 verses, which would
                // store 0.
                if (n > 227 || (c == 0 && n == 100)) {
                    return Fail("chapter verse counts do not fit the chapter table");
                }
                h.SetByte(kChapterBytes + c, static_cast<uint8_t>(static_cast<int8_t>(n - 100)));
            }
        }
        h.SetString(kShortName, 10, src_.name);
        h.SetString(kDate, 25, src_.date);
        summary_.verses = verses;
        summary_.books = books;
        summary_.chapters = chapters;

        if (opt_.revision == 7) {
            BuildTextOptions();
            // Any skip count will do; derive it from the name so builds repeat.
            uint8_t skip = static_cast<uint8_t>(
                std::accumulate(src_.name.begin(), src_.name.end(), 17u) % 200);
            h.SetByte(kSkipCount, skip);
            Scrambler s;
            s.Reseed(skip);
            // Bytes 0 and kSize-1 of the header are left unscrambled.
            s.ScrambleBlock(h.raw.data() + 1, kSize - 2);
            // The same Scrambler goes on from the header into the text options, so these two calls
            // must stay in this order.
            s.ScrambleBlock(textOptions_.data(), textOptions_.size());
        }
        return true;
    }

    // The most used dictionary words of up to 9 characters.
    void BuildTextOptions() {
        std::vector<int> order(words_.size());
        std::iota(order.begin(), order.end(), 0);
        // Most used words first; the stable sort keeps equal counts in word-number order.
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            return wordUses_[static_cast<size_t>(a)] > wordUses_[static_cast<size_t>(b)];
        });
        std::vector<TextOptionEntry> entries;
        for (int w : order) {
            const auto i = static_cast<size_t>(w);
            if (static_cast<int>(entries.size()) >= text_option_layout::kMaxEntries) break;
            // Skips unused words and read-back texts longer than kMaxText; the loop ends once
            // kMaxEntries entries are taken.
            if (wordUses_[i] == 0 ||
                readBack_[i].size() > static_cast<size_t>(text_option_layout::kMaxText))
                continue;
            // Case byte 0 for a word stored with a small first letter, 1 otherwise.
            entries.push_back({static_cast<uint16_t>(257 + w),
                               static_cast<uint8_t>(wordSmall_[i] ? 0 : 1), readBack_[i]});
        }
        // Entries are chosen by use but stored in token order.
        std::sort(
            entries.begin(), entries.end(),
            [](const TextOptionEntry& a, const TextOptionEntry& b) { return a.token < b.token; });
        textOptions_ = velmora::BuildTextOptions(entries);
        summary_.textOptions = static_cast<int>(entries.size());
    }

    bool WriteAll() {
        FileSystem& fs = platform_.fs;
        // id.dat holds the name and the title, each ending in CRLF.
        const std::string id = src_.name + "\r\n" + src_.title + "\r\n";
        VersionFiles files(platform_, dir_);
        // The && chain stops at the first failed write; the .new files already written are removed
        // when files goes out of scope.
        bool ok = files.Write("version.dat", h().raw.data(), h().raw.size()) &&
                  files.Write("textndx.dat", textIndex_) && files.Write("text.dat", text_) &&
                  files.Write("tokens.dat", dictionary_.tokens) &&
                  files.Write("xrefndx.dat", dictionary_.xrefndx) &&
                  files.Write("xref.dat", xref_) && files.Write("id.dat", id.data(), id.size());
        if (ok && usesStrongs_) ok = files.Write("xrefndxs.dat", strongsIndex_);
        if (ok) {
            ok = files.Write(plain_verses_layout::kFileName,
                             EncodePlainVerses(static_cast<uint32_t>(text_.size()),
                                               static_cast<uint32_t>(textIndex_.size()), plain_,
                                               unsure_));
        }
        if (ok && opt_.revision == 7) {
            ok = files.Write("textopt.dat", textOptions_.data(), textOptions_.size());
        }
        // Commit runs only when every write succeeded.
        ok = ok && files.Commit();
        if (!ok) return Fail("cannot write the version files in " + dir_);
        // Files an earlier build left that would change how this one reads.
        if (!usesStrongs_ && fs.Exists(Path("xrefndxs.dat")))
            fs.Remove(fs.Resolve(Path("xrefndxs.dat")));
        // These removals come after the commit, so a failed build still leaves the old version's
        // files.
        if (opt_.revision == 6 && fs.Exists(Path("textopt.dat")))
            fs.Remove(fs.Resolve(Path("textopt.dat")));
        return true;
    }

    const VersionHeader& h() const { return header_; }

    Platform& platform_;
    const VersionSource& src_;
    const CompileOptions& opt_;
    const std::string dir_;
    std::string& error_;
    CompileSummary summary_;

    CharTables tables_;
    // Set by Prepare and used by both markup passes.
    bool backslashMarkers_ = true;
    int textKind_ = 0;
    std::vector<bool> plain_;                     // per verse: IsPlainVerse
    std::vector<std::vector<uint16_t>> unsure_;  // per verse: UnsureWords
    uint8_t flags_ = 0;
    // Set in the first markup pass; it decides firstStrongs_, the Strong's lists and whether
    // xrefndxs.dat is written.
    bool usesStrongs_ = false;
    bool caseRules_ = true;
    bool wordTokens_ = false;  // 16-bit tokens in text.dat
    std::vector<VerseTokens> verses_;

    // Indexed by the number TextNumber hands out.
    std::vector<std::string> texts_;  // the distinct word and joiner texts
    std::unordered_map<std::string, uint32_t> textNumbers_;
    // Joiner text to its small token, 5 to 127.
    std::map<std::string, uint16_t> smallTokens_;
    std::vector<std::string> smallTexts_;  // small token 5 on
    // Stored form to word number, whose token is 257 plus that number.
    std::map<std::string, int> wordNumber_;
    std::vector<std::string> words_;     // stored forms, dictionary order
    std::vector<bool> wordSmall_;        // stored with a small first letter (case rules)
    std::vector<std::string> readBack_;  // what ReadWord delivers
    // Uses of each word token over the whole text, read by BuildTextOptions.
    std::vector<int> wordUses_;
    // Per word, ascending 1-based verse numbers without repeats.
    std::vector<std::vector<int>> wordVerses_;
    // Per Strong's number, ascending 1-based verse numbers without repeats.
    std::vector<std::vector<int>> strongsVerses_;
    // 0 when the source has no Strong's numbers.
    int firstStrongs_ = 0;

    Bytes text_;
    Bytes textIndex_;
    Bytes xref_;
    DictionaryFiles dictionary_;
    Bytes strongsIndex_;
    VersionHeader header_;
    TextOptionArea textOptions_{};
};

}  // namespace

// Runs a fresh Compiler; when it returns false, error holds the message.
bool CompileVersion(Platform& platform, const VersionSource& source, const CompileOptions& options,
                    const std::string& dir, CompileSummary* summary, std::string& error) {
    return Compiler(platform, source, options, dir, error).Run(summary);
}

bool CompileVersionText(Platform& platform, std::string_view sourceText,
                        const CompileOptions& options, const std::string& dir,
                        CompileSummary* summary, std::string& error) {
    VersionSource source;
    // A parse failure returns false with the parser's message before anything is written to dir.
    if (!ParseVersionSource(sourceText, source, error)) return false;
    return CompileVersion(platform, source, options, dir, summary, error);
}

}  // namespace velmora
