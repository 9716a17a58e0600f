#pragma once
// A version directory whose verses are made of the header's small tokens
// only (no dictionary): enough for tests of what is built around the decoder
// (verse lines, labels, marks, formatting) without the module compiler.

#include <map>
#include <string>
#include <vector>

#include "tests/support/header_fixture.h"
#include "tests/support/raw_version_fixture.h"

namespace velmora::testing {

struct SmallTokenVersion {
    HeaderSpec spec = StandardHeaderSpec();
    uint8_t rightToLeft = 0;
    // Small token number (4..127) -> its text (up to 9 characters).
    std::map<int, std::string> words;
    // Absolute verse -> the bytes of its text.dat entry (tokens below 128 are
    // one byte each); verses not listed are empty.
    std::map<int, std::string> verses;
    std::string fontsMap;

    // A version of the 66 standard books whose Genesis 1:1 reads "In the
    // beginning" (tokens 10, 11, 12) and John 3:16 "For God so" (13, 14, 15).
    static SmallTokenVersion Standard();
    // Writes into dir; returns it with a trailing "/".
    std::string WriteTo(const std::string& dir) const;
};

}  // namespace velmora::testing
