/*
 * Turns a verse's parsed markup items into logical tokens appended to one output vector.
 * TokenizeVerse walks the items, emitting variant markers, separators and Strong's numbers itself
 * and handing each text fragment to a Tokenizer. The Tokenizer splits the fragment into word and
 * punctuation runs and emits words and joiners. It keeps one piece of state, the Shown value set
 * by the last variant tag, and stamps it on every word, joiner and Strong's number emitted
 * afterwards. Punctuation next to a tag is placed by looking back over tokens already emitted, so
 * items must arrive in markup order.
 */
#include "tools/source_tokens.h"

#include <cstddef>

namespace velmora {
namespace {

using Kind = LogicalToken::Kind;
constexpr int kMaxWordChars = 31;

struct Piece {
    bool word;
    std::string text;
};

class Tokenizer {
  public:
    Tokenizer(const WordCharacters& wordChars, bool backslashMarkers,
              std::vector<LogicalToken>& out)
        : wordChars_(wordChars), markers_(backslashMarkers), out_(out) {}

    void SetShown(Shown s) { shown_ = s; }
    void Marker(Kind kind) { out_.push_back({kind, {}, 0, Shown::Always, false}); }
    void Strongs(int n) { out_.push_back({Kind::Strongs, {}, n, shown_, false}); }

    // The after-tag case is tested first, so a lone punctuation run lying between two tags joins
    // the word before rather than opening the word after.
    bool Fragment(const std::string& f, bool tagBefore, bool tagAfter, std::string& error) {
        std::vector<Piece> pieces = Split(f);
        const bool punctOnly = pieces.size() == 1 && !pieces[0].word;
        if (punctOnly && tagBefore) {
            AfterTag(f);
            return true;
        }
        if (punctOnly && tagAfter) {
            Joiners('-', f);
            return true;
        }
        if (punctOnly) {
            Joiners('-', f);
            Joiner("  ");
            return true;
        }
        bool joined = false;  // the first word continues the word before the tag
        for (size_t i = 0; i < pieces.size(); ++i) {
            const Piece& p = pieces[i];
            if (p.word) {
                if (p.text.size() > static_cast<size_t>(kMaxWordChars)) {
                    error = "word longer than 31 characters: " + p.text;
                    return false;
                }
                // A word continues the one before when a "+" joiner precedes it. From index 2 on,
                // a middle punctuation run always lies before it. The first word, at index 0 or 1,
                // continues only when its leading punctuation was joined.
                out_.push_back({Kind::Word, p.text, 0, shown_, i > 1 || joined});
            } else if (i == 0) {
                // Directly between a word's Strong's number and the next
                // word ("day <G4521>'s", "him <H>\"--that"), an apostrophe or
                // a dash joins the two words.
                const bool linking = p.text.find('-') != std::string::npos ||
                                     p.text.find_first_not_of('\'') == std::string::npos;
                // Leading punctuation containing a dash, or made only of apostrophes, glues onto
                // the earlier word only when it directly follows a tag and the tokens so far end
                // in Strong's numbers right after a bare word.
                joined = tagBefore && linking && AfterStrongsOfWord();
                Joiners(joined ? '+' : '-', p.text);
            } else if (i + 1 == pieces.size()) {
                Trailing(p.text);
            } else {
                Joiners('+', p.text);
            }
        }
        return true;
    }

  private:
    // Cuts the fragment into alternating word and punctuation runs, with neighbouring characters
    // of one class sharing a run. "Lord's," gives the word "Lord's" and then ","; "(see" gives "("
    // and then "see". A backslash marker counts as two punctuation characters.
    std::vector<Piece> Split(const std::string& f) const {
        std::vector<Piece> pieces;
        auto add = [&](bool word, std::string_view s) {
            if (pieces.empty() || pieces.back().word != word) pieces.push_back({word, {}});
            pieces.back().text.append(s);
        };
        size_t i = 0;
        while (i < f.size()) {
            const uint8_t c = static_cast<uint8_t>(f[i]);
            if (markers_ && c == '\\' && i + 1 < f.size()) {
                add(false, std::string_view(f).substr(i, 2));
                i += 2;
                continue;
            }
            bool word = wordChars_(c);
            // An apostrophe between two letters belongs to the word ("Lord's").
            if (!word && c == '\'' && !pieces.empty() && pieces.back().word && i + 1 < f.size() &&
                wordChars_(static_cast<uint8_t>(f[i + 1])) && !(markers_ && f[i + 1] == '\\')) {
                word = true;
            }
            add(word, std::string_view(f).substr(i, 1));
            ++i;
        }
        return pieces;
    }

    void Joiner(std::string text) {
        out_.push_back({Kind::Joiner, std::move(text), 0, shown_, false});
    }

    // Every part opens or continues the word: " -x" or " +x".
    void Joiners(char kind, const std::string& p) {
        // Chunks of 29 characters, each led by a blank and the kind, keep every joiner within 31
        // characters. For example, 60 characters of kind '-' give three " -" joiners of 29, 29 and
        // 2 characters.
        for (size_t at = 0; at < p.size(); at += kMaxJoinerChars) {
            Joiner(std::string(" ") + kind + p.substr(at, kMaxJoinerChars));
        }
    }

    // Appends to the word and ends it: " +x" ... "  z".
    void Trailing(const std::string& p) {
        for (auto& j : TrailingJoiners(p)) out_.push_back(std::move(j));
    }

    std::vector<LogicalToken> TrailingJoiners(const std::string& p) const {
        std::vector<LogicalToken> joiners;
        for (size_t at = 0; at < p.size(); at += kMaxJoinerChars) {
            // Only the last chunk ends the word. 30 characters give " +" with 29 of them, then "
            // " with the last one; an empty p gives no joiner.
            const bool last = at + kMaxJoinerChars >= p.size();
            joiners.push_back(
                {Kind::Joiner,
                 std::string(" ") + (last ? ' ' : '+') + p.substr(at, kMaxJoinerChars), 0, shown_,
                 false});
        }
        return joiners;
    }

    // The tokens end in Strong's numbers that follow a word without
    // punctuation of its own.
    bool AfterStrongsOfWord() const {
        // True only when at least one Strong's number ends the tokens and the token just before
        // those numbers is a word, not a joiner.
        size_t end = out_.size();
        while (end > 0 && out_[end - 1].kind == Kind::Strongs) --end;
        return end < out_.size() && end > 0 && out_[end - 1].kind == Kind::Word;
    }

    // Punctuation written directly after a tag belongs to the word before the
    // tag. When that word already ends in punctuation of its own ("day\"" in
    // `"day" <H3117>,`), the two runs are one: its ending joiner goes on
    // into this one, which comes before the word's Strong's numbers, so that
    // no blank shows between them.
    void AfterTag(const std::string& p) {
        size_t end = out_.size();
        while (end > 0 && out_[end - 1].kind == Kind::Strongs) --end;
        if (end == out_.size() || end == 0) {
            Trailing(p);
            return;
        }
        LogicalToken& before = out_[end - 1];
        // The run is appended as a plain trailing run in three cases: no Strong's numbers end the
        // tokens, nothing lies before them, or the token before them is not an ending joiner ("
        // x") in the same Shown state.
        if (before.kind != Kind::Joiner || before.text.size() < 2 || before.text[1] != ' ' ||
            before.shown != shown_) {
            Trailing(p);
            return;
        }
        // The old ending joiner becomes a "+" joiner. The new run is inserted at end, ahead of the
        // numbers, so the two runs display as one ending of the word.
        before.text[1] = '+';
        std::vector<LogicalToken> joiners = TrailingJoiners(p);
        out_.insert(out_.begin() + static_cast<ptrdiff_t>(end), joiners.begin(), joiners.end());
    }

    const WordCharacters& wordChars_;
    const bool markers_;
    std::vector<LogicalToken>& out_;
    Shown shown_ = Shown::Always;
};

}  // namespace

// Letters of either case and digits, by the tables' classes, are word characters. "#" never counts
// as a letter for the fallback test. With no letter at all, ASCII letters, digits and codes from
// 128 are added, and then "#" and 255 are cleared in every case.
WordCharacters::WordCharacters(const CharTables& tables) {
    bool anyLetter = false;
    for (int c = 0; c < 256; ++c) {
        const uint8_t cls = tables.cls[static_cast<size_t>(c)];
        const bool letter = cls == kClassCapital || cls == kClassSmall;
        if (letter && c != '#') anyLetter = true;
        word_[c] = letter || cls == kClassDigit;
    }
    if (!anyLetter) {
        for (int c = 0; c < 256; ++c) {
            if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                c >= 128) {
                word_[c] = true;
            }
        }
    }
    word_['#'] = false;
    word_[255] = false;
}

bool TokenizeVerse(const std::vector<SourceItem>& items, const WordCharacters& wordChars,
                   bool backslashMarkers, bool threeState, std::vector<LogicalToken>& out,
                   std::string& error) {
    out.clear();
    Tokenizer t(wordChars, backslashMarkers, out);
    // Holds the variant kind last opened. It is not reset at a close, and a bar reads it to tell
    // <alt> from <var> and <fn>.
    SourceItemKind open = SourceItemKind::Blank;
    for (size_t k = 0; k < items.size(); ++k) {
        const SourceItem& it = items[k];
        if (it.kind == SourceItemKind::VarOpen || it.kind == SourceItemKind::FnOpen ||
            it.kind == SourceItemKind::AltOpen) {
            open = it.kind;
        }
        switch (it.kind) {
            case SourceItemKind::Blank:
                break;
            case SourceItemKind::Text: {
                // A tag counts as adjacent only when no blank item lies between it and the text.
                const bool before = k > 0 && IsTag(items[k - 1].kind);
                const bool after = k + 1 < items.size() && IsTag(items[k + 1].kind);
                if (!t.Fragment(it.text, before, after, error)) return false;
                break;
            }
            case SourceItemKind::Strongs:
                t.Strongs(it.number);
                break;
            case SourceItemKind::VarOpen:
                // A <var> open emits one FirstMarker, a <fn> open one or, in three-state versions,
                // two, and each close emits one. <var> text shows when first-kind variants are
                // off, <fn> text when they are on.
                if (!threeState) {
                    error = "<var> needs a text kind below 4 (use <alt>)";
                    return false;
                }
                t.Marker(Kind::FirstMarker);
                t.SetShown(Shown::FirstOff);
                break;
            case SourceItemKind::FnOpen:
                t.Marker(Kind::FirstMarker);
                if (threeState) t.Marker(Kind::FirstMarker);
                t.SetShown(Shown::FirstOn);
                break;
            case SourceItemKind::AltOpen:
                if (threeState) {
                    error = "<alt> needs a text kind of 4 or more";
                    return false;
                }
                t.Marker(Kind::SecondMarker);
                t.SetShown(Shown::SecondOff);
                break;
            // After "<|>" the second half shows in the opposite state. "<var>A<|>B</var>" shows A
            // with first-kind variants off and B with them on.
            case SourceItemKind::Bar: {
                const bool second = open == SourceItemKind::AltOpen;
                t.Marker(second ? Kind::SecondMarker : Kind::FirstMarker);
                t.SetShown(second ? Shown::SecondOn : Shown::FirstOn);
                break;
            }
            case SourceItemKind::VarClose:
            case SourceItemKind::FnClose:
                t.Marker(Kind::FirstMarker);
                t.SetShown(Shown::Always);
                break;
            case SourceItemKind::AltClose:
                t.Marker(Kind::SecondMarker);
                t.SetShown(Shown::Always);
                break;
            case SourceItemKind::Separator:
                t.Marker(Kind::Separator);
                break;
        }
    }
    return true;
}

}  // namespace velmora
