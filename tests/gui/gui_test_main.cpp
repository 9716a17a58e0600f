// The GUI test program's entry. It ends with _Exit: the one QApplication of
// the tests is never destroyed (widgets of the fixtures may outlive any
// test), and Qt's own exit-time teardown would then crash.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    int rc = RUN_ALL_TESTS();
    std::fflush(nullptr);
    std::_Exit(rc);
}
