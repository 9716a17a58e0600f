#pragma once
// Small text routines around a search: correcting the query with a word the
// word wheel offered, and the text of the error box a failed search (or
// cross-reference display) shows.

#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// The query text holds at most this many characters (the search dialog's field).
constexpr size_t kQueryTextCapacity = 80;

// The query with the failed term replaced by the chosen word: the query is
// trimmed and surrounded by single blanks, the term is looked for as a whole
// word (surrounded by single blanks) and the word spliced in its place; the
// result is trimmed again and cut to 80 characters. Nothing when the term or
// the word is empty, or the term does not stand in the query as a word.
std::optional<std::string> ReplaceFailedTerm(std::string_view query, std::string_view term,
                                             std::string_view word);

// The error box of a search failure (999): titled "Window's Error", its text
// the context ("Search Failure", "Search Elimination", ...), then
// " - Dll Error Message <", the current term trimmed (at most 80 characters)
// and ">".
constexpr const char* kSearchErrorTitle = "Window's Error";
std::string SearchErrorText(std::string_view context, std::string_view currentTerm);

}  // namespace velmora
