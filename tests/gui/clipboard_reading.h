#pragma once
// Reading back what the program put on the clipboard: the words of a text,
// and the text unrtf (a reader independent of the program) finds in rich text.

#include <gtest/gtest.h>

#include <QByteArray>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/run_command.h"

namespace velmora::testing {

// Words separated by single blanks.
inline std::string Words(const std::string& text) {
    std::istringstream in(text);
    std::string word, out;
    while (in >> word) out += (out.empty() ? "" : " ") + word;
    return out;
}

// The text unrtf reads from a rich-text document (its own header lines left out).
inline std::string UnrtfText(const QByteArray& rtf, const std::string& path) {
    std::ofstream(path, std::ios::binary).write(rtf.constData(), rtf.size());
    const CommandResult r = RunProgram("/usr/bin/unrtf", {"--text", path});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    const size_t rule = r.out.find("-----------------\n");
    return rule == std::string::npos ? r.out : r.out.substr(rule + 18);
}

}  // namespace velmora::testing
