#pragma once
// From the decoded verse (GETEXT) to the verse string the display consumes.
//
// NextWord glues tokens into display words: control tokens set a capital or
// all capitals for the next word, tokens whose text begins with a blank are
// joiners ("<blank>-x" opens a word with x, "<blank>+x" joins x and lets the
// next word continue, "<blank><blank>x" appends x and ends the word, any other
// second character appends and goes on), highlighted positions are enclosed
// in "\_" (right-to-left: "_\"), right-to-left words are reversed.
//
// VerseToText joins the words with blanks (none before a word beginning with
// ")", ">", "]" or "}"), encloses Greek and Hebrew runs in "\~" and "\^",
// puts "\=" around the label of versions with a font of their own, and ends
// the verse with "||", and marks shown footnotes.

#include <string>

#include "engine/code_translation.h"

namespace velmora {

class Engine;

// Where the words read so far stand towards a shown footnote.
enum class FootnoteRun { Outside, Marked, OwnCodes };

// The next display word of the verse buffer from position i (advanced past
// it) into word; false when i is already at the end. The word may be empty
// (a stretch holding only control tokens). With footnote given (where the
// words before stood; updated), the word gets kFootnoteMark where a shown
// footnote begins or ends, unless the footnote opens with a code of the
// module text ("\%", "\@", "\-") that sets it apart already.
bool NextWord(Engine& engine, int& i, std::string& word, FootnoteRun* footnote = nullptr);

// Appends the decoded verse to out, after the reference text (the label the
// caller built), as the display line: 0, or 999 when decoding failed (the
// failure has been reported through FatalMessage). The line stops short of
// 32000 characters.
int VerseToText(Engine& engine, std::string& out, const std::string& reference);

constexpr int kVerseLineLimit = 32000;

}  // namespace velmora
