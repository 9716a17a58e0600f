#pragma once
// The citation that follows a run of copied verses: "(Genesis 1:1-3 KJV)".
// The first verse is given in full; the last one after a dash in full when
// the book changes, as chapter:verse when the chapter changes, else as its
// verse number alone.

#include <string>

#include "engine/engine_interface.h"

namespace velmora {

constexpr size_t kCitationCapacity = 64;

// The reference of the run first..last in the current version ("Genesis
// 1:1-3"), without parentheses or version name. The pieces are at most 64
// characters each.
std::string RunReference(EngineInterface& ops, int first, int last);

// " (" reference, a blank, shortName, ")": the citation of a run.
std::string RunCitation(EngineInterface& ops, int first, int last, const std::string& shortName);

}  // namespace velmora
