// What a person types into an entry line is what is taken: a remembered entry
// that begins the same way is offered, never written into the line, and a
// suggested text is selected so that typing replaces it. Real key events.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "notes/qt/entry_dialog.h"
#include "output/qt/export_dialog.h"
#include "tests/gui/program_fixture.h"

namespace velmora {
namespace {

using testing::GuiProgram;
using testing::SevenChapterSource;

class TypedEntryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        p.AddVersion("ALPHA", SevenChapterSource("ALPHA"));
        ASSERT_TRUE(p.Start());
    }
    // Opens View Passage, types keys into its line and presses Enter; the
    // caption of the window it leads to.
    std::string TypeIntoPassage(const QString& keys, bool clearFirst) {
        p.window->dialogs().QueueScript([&](QDialog& d) {
            auto& box = static_cast<TDialogBox&>(d);
            QLineEdit* line = box.text()->lineEdit();
            line->setFocus();
            if (clearFirst) line->clear();
            QTest::keyClicks(line, keys);
            typed = line->text().toStdString();
            QTest::keyClick(line, Qt::Key_Return);
        });
        p.window->RunCommand(32);
        p.Settle();
        return p.Current() ? p.Current()->windowTitle().toStdString() : std::string();
    }
    GuiProgram p;
    std::string typed;
};

TEST_F(TypedEntryTest, ARememberedEntryIsNotWrittenIntoTheLine) {
    ASSERT_TRUE(p.ViewPassage("Exod 2:3"));  // remembered
    EXPECT_EQ(TypeIntoPassage("Exod 2", true), "<Exodus 2:1> (ALPHA)");
    EXPECT_EQ(typed, "Exod 2");
}

TEST_F(TypedEntryTest, TypingReplacesTheSuggestedText) {
    ASSERT_TRUE(p.ViewPassage("Gen 2:3"));
    // Copy Verses opens with the window's verse suggested.
    std::string suggested, taken;
    p.window->dialogs().QueueScript([&](QDialog& d) {
        auto& box = static_cast<TExport2ClipBoard&>(d);
        QLineEdit* line = box.verseReference()->lineEdit();
        suggested = line->text().toStdString();
        line->setFocus();
        QTest::keyClicks(line, "Exod 1:2");
        taken = line->text().toStdString();
        d.reject();
    });
    p.window->RunCommand(12);
    EXPECT_EQ(suggested, "Genesis 2:3");
    EXPECT_EQ(taken, "Exod 1:2");
}

}  // namespace
}  // namespace velmora
