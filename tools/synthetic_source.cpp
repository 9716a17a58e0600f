/*
 * Generates a whole version source in memory from a Mersenne Twister seeded with seed, so the same
 * seed and strongs flag always give the same text. It first builds a vocabulary of the common
 * words plus distinct made-up words. Then it writes the header lines, one "@book" line per canon
 * book and the "@nt" line. Last comes one line per verse: the book code, "c:v", and a random
 * number of words with capitals, brackets, punctuation and, optionally, "<Sn>" markers. Every draw
 * comes from the one generator in a fixed order, so adding or moving a draw changes all later text
 * for a seed.
 */
#include "tools/synthetic_source.h"

#include <cmath>
#include <random>
#include <set>
#include <vector>

#include "engine/standard_verses.h"
#include "tools/bible_books.h"

namespace velmora {
namespace {

// Chapters per canon book, in canon order; kTotalChapters must equal their sum, since the verse
// spread below divides by it.
constexpr int kChapters[kCanonBooks] = {
    50, 40, 27, 36, 34, 24, 21, 4, 31, 24, 22, 25, 29, 36, 10, 13, 10, 42, 150, 31, 12, 8,
    66, 52, 5,  48, 12, 14, 3,  9, 1,  4,  7,  3,  3,  3,  2,  14, 4,  28, 16,  24, 21, 28,
    16, 16, 13, 6,  6,  4,  4,  5, 3,  6,  4,  3,  1,  13, 5,  5,  3,  5,  1,   1,  1,  22};
constexpr int kTotalChapters = 1189;

const char* const kCommon[] = {
    "the",  "and",  "of",  "to",    "that", "in",   "he",   "shall", "unto", "I",
    "his",  "a",    "for", "they",  "be",   "is",   "him",  "LORD",  "not",  "them",
    "it",   "with", "all", "thou",  "thy",  "was",  "God",  "which", "my",   "me",
    "said", "but",  "ye",  "their", "have", "will", "thee", "from",  "as",   "are",
    "when", "this", "out", "were",  "upon", "by",   "you",  "man",   "king", "Israel"};

// Joins one to four syllables from the 22 below; pick's range 0..21 must match the size of that
// table. The result is all lowercase, and a repeated word is dropped by the caller's set.
std::string MadeUpWord(std::mt19937& rng) {
    static const char* const kSyllables[] = {"ab", "el",  "on",  "ar",  "im", "ur", "eth", "ah",
                                             "is", "ber", "dan", "gil", "ho", "ka", "mel", "na",
                                             "or", "pa",  "ri",  "sha", "tu", "zo"};
    std::uniform_int_distribution<int> count(1, 4), pick(0, 21);
    std::string w;
    for (int i = count(rng); i > 0; --i) w += kSyllables[pick(rng)];
    return w;
}

}  // namespace

std::string SyntheticBibleSource(uint32_t seed, bool strongs) {
    std::mt19937 rng(seed);
    std::vector<std::string> vocabulary(std::begin(kCommon), std::end(kCommon));
    std::set<std::string> seen(vocabulary.begin(), vocabulary.end());
    // Ends at exactly 13000 words, since each pass adds at most one.
    while (vocabulary.size() < 13000) {
        std::string w = MadeUpWord(rng);
        if (seen.insert(w).second) vocabulary.push_back(w);
    }
    // Zipf-like: index = floor(N^u) - 1 for uniform u.
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::uniform_int_distribution<size_t> anyWord(0, vocabulary.size() - 1);
    auto word = [&] {
        // Mostly the frequent words, now and then any word of the vocabulary.
        if (unit(rng) < 0.08) return vocabulary[anyWord(rng)];
        const double n = static_cast<double>(vocabulary.size());
        // u=0 gives floor(1)-1=0, the first common word; u=0.5 with 13000 words gives
        // floor(114.0)-1=113, so low indices dominate. The min keeps the index inside the
        // vocabulary.
        size_t i = static_cast<size_t>(std::pow(n, unit(rng))) - 1;
        return vocabulary[std::min(i, vocabulary.size() - 1)];
    };
    std::uniform_int_distribution<int> length(14, 38), percent(0, 99), strongsNumber(1, 5600);

    std::string s = "@name SYNTH\n@title Synthetic full-size version\n@date 2026\n";
    for (int b = 0; b < kCanonBooks; ++b) {
        const CanonBook& book = CanonBookAt(b);
        s += std::string("@book ") + book.code + " | " + book.name + " | " + book.abbrev + "\n";
    }
    s += std::string("@nt ") + CanonBookAt(kFirstNewTestamentBook).code + "\n";
    int chapterIndex = 0;
    for (int b = 0; b < kCanonBooks; ++b) {
        for (int c = 1; c <= kChapters[b]; ++c, ++chapterIndex) {
            // 26 verses a chapter, 27 in the first chapters, 31102 in all.
            const int verses = kStandardVerses / kTotalChapters +
                               (chapterIndex < kStandardVerses % kTotalChapters ? 1 : 0);
            for (int v = 1; v <= verses; ++v) {
                s += CanonBookAt(b).code;
                s += ' ' + std::to_string(c) + ':' + std::to_string(v) + ' ';
                const int words = length(rng);
                bool sentenceStart = true;
                for (int i = 0; i < words; ++i) {
                    std::string w = word();
                    // Only a lowercase ASCII first letter is raised by 32 to its capital; words
                    // such as "LORD" or "I" are left as they are.
                    if (sentenceStart && w[0] >= 'a' && w[0] <= 'z')
                        w[0] = static_cast<char>(w[0] - 32);
                    sentenceStart = false;
                    // One draw r decides the bracket, the punctuation and the Strong's number: r=2
                    // brackets the word and adds a comma, and r from 30 on (70 values of 100) adds
                    // a Strong's number. The last word ends with ":" when r%3==0, else with ".".
                    const int r = percent(rng);
                    if (r < 4) w = "[" + w + "]";
                    if (i + 1 == words) {
                        w += r % 3 == 0 ? ":" : ".";
                    } else if (r < 12) {
                        w += ",";
                    } else if (r < 14) {
                        w += ";";
                    } else if (r < 15) {
                        w += ".";
                        sentenceStart = true;
                    }
                    if (i) s += ' ';
                    s += w;
                    if (strongs && r >= 30) s += " <S" + std::to_string(strongsNumber(rng)) + ">";
                }
                s += '\n';
            }
        }
    }
    return s;
}

}  // namespace velmora
