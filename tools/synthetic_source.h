#pragma once
// A full-size version source made up from a fixed seed, for benchmarks and
// tests that need the size of a whole Bible (66 books, 1189 chapters, 31102
// verses, about 790,000 words) when no real text is at hand. The words follow
// a Zipf-like frequency over a vocabulary of about 13,000, with capitals at
// sentence starts, punctuation, translators' additions and, optionally,
// Strong's numbers after most words.

#include <cstdint>
#include <string>

namespace velmora {

std::string SyntheticBibleSource(uint32_t seed, bool strongs);

}  // namespace velmora
