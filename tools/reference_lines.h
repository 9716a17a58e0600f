#pragma once
// The references of ascending verses as output lines: the full-name form,
// translated for output and in UTF-8. The chapter's part is made once per
// chapter, so that listing the verses of a common word costs little more
// than writing their numbers.

#include <array>
#include <string>

namespace velmora {

class Engine;
class EngineInterface;

class ReferenceLines {
  public:
    // For the current version of engine (its character map stays as it is
    // while the lines are made).
    ReferenceLines(Engine& engine, EngineInterface& ops);

    // Appends the reference of verse, without a line end.
    void Append(int verse, std::string& out);

  private:
    // Starts the chapter of verse; false when its reference does not end in
    // the verse number of a chapter (then it is made whole).
    bool StartChapter(int verse, std::string& reference);
    void AppendNumber(int n, std::string& out) const;

    Engine& engine_;
    EngineInterface& ops_;
    std::array<std::string, 10> digits_;  // each digit as output
    int first_ = 0;
    int last_ = -1;
    std::string prefix_;  // as output
};

}  // namespace velmora
