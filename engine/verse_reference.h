#pragma once
// Verse references of the current version: an absolute verse number (1..N)
// turned into "Book chapter:verse" and back, through the book, chapter and
// verse tables of the version header. Every call fills the engine's current
// reference record (Engine::reference()).

#include <string>
#include <string_view>

#include "engine/engine.h"
#include "engine/reference_problem.h"

namespace velmora {

// Name forms of a formatted reference.
constexpr int kNameGiven = 0;     // a name the caller supplies
constexpr int kNameAbbrev = 1;    // the version's abbreviation, up to its first blank
constexpr int kNameStandard = 2;  // the standard abbreviation (66-book versions)
constexpr int kNameFull = 3;      // the full name, "1Kings" written "1 Kings"

constexpr int kStandardBookCount = 66;

// The standard abbreviation of a book ("Ge" .. "Re"); empty outside 0..65.
std::string_view StandardAbbreviation(int book);
// The book of one of the extra names accepted when parsing ("jn", "mk", ...;
// lower case), from 0; -1 when the name is not one of them.
int ExtraBookName(std::string_view name);

// The full name of a book as name form 3 writes it ("1 Kings").
std::string FullBookName(const VersionHeader& header, int book);

// Chapters of a book of the current header (0 for a book outside the version).
int ChaptersInBook(const VersionHeader& header, int book);

// Fills the current reference for verse n and formats it with the name form.
// Empty (and the record's verse -1) when n is not a verse of the version.
// givenName is the name used by form 0.
std::string VerseToReference(Engine& engine, int verse, int form, std::string_view givenName = {});
// name + " " + chapter + ":" + verse from the current reference, at most 64
// characters; also stored as the record's text.
std::string FormatReference(Engine& engine, int form, std::string_view givenName = {});

// One attempt to find a book by name (full name prefix, version or standard
// abbreviation, or one of the extra names): its index from 0, or -1.
int BookIndex(Engine& engine, std::string_view name);
// BookIndex, tried once more with the name passed through the version's map 1
// (font characters to internal codes) when the first attempt fails.
int LookupBook(Engine& engine, std::string_view name);

// The text with the words of a book name at its start written as one word
// ("1 cor 13" -> "1cor 13", "song of solomon 2:1" -> "songofsolomon 2:1")
// when they name a book; otherwise the text as it is.
std::string JoinBookWords(Engine& engine, std::string_view text);

// "jn3:16" -> "jn 3:16", "1jn3" -> "1jn 3": a blank put between a book name
// and the chapter written against it (the digits a name begins with stay
// with it). The text as it is when its book name has no number against it.
std::string SeparateChapter(std::string_view text);

// The absolute verse of "book chapter:verse" typed as text, or 0 when it does
// not exist in the version. Fills the current reference.
int ReferenceToVerse(Engine& engine, std::string_view text);
// The same for a book already looked up (chapter and verse as typed, 0 for a
// missing verse: a one-chapter book given as "book n" means verse n).
int VerseInBook(Engine& engine, int book, int chapter, int verse);
// What is wrong with a text that ReferenceToVerse finds no verse in. The
// current reference is left alone.
ReferenceProblem ExplainReference(Engine& engine, std::string_view text);

}  // namespace velmora
