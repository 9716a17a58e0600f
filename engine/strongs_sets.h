#pragma once
// The Strong's numbers met while decoding (printing collects the numbers it
// showed): a Hebrew set for 0..9000 and a Greek set for 0..6000, each walked
// with a cursor. Numbers outside a set are not recorded.

#include <bitset>

namespace velmora {

class StrongsSets {
  public:
    static constexpr int kHebrewLast = 9000;
    static constexpr int kGreekLast = 6000;

    // Empties both sets and puts both cursors before the first number.
    void Clear();
    void MarkHebrew(int n);
    void MarkGreek(int n);
    // The next marked number after the cursor; the cursor moves to it. False
    // (cursor unchanged) when there is none.
    bool NextHebrew(int& n);
    bool NextGreek(int& n);

  private:
    std::bitset<kHebrewLast + 1> hebrew_;
    std::bitset<kGreekLast + 1> greek_;
    int hebrewCursor_ = -1;
    int greekCursor_ = -1;
};

}  // namespace velmora
