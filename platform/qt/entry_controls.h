#pragma once
// What the entry dialogs (one line to type, a history, a pop-up of modules)
// share: their captions from the message file, the keys of the entry line
// and the pop-up of modules.

#include <QString>
#include <functional>
#include <string>
#include <vector>

class QComboBox;
class QEvent;
class QMenu;

namespace velmora {

// A caption line of the message file; the dialog's placeholder (ending in
// "*") when the file has none.
QString CaptionLine(const std::string& line, const char* placeholder);

// The entry line's keys and context menu: Up and Down put the next
// remembered entry (nextEntry, empty: none) into text, Enter without a
// modifier runs ok, the menu key, Shift+F10 and a right click open the
// pop-up. True when the event was taken.
bool EntryLineEvent(QEvent* event, QComboBox& text, QMenu& popup,
                    const std::function<std::string()>& nextEntry, const std::function<void()>& ok);

// Fills the pop-up with items Entry0.. (an empty name is hidden), the
// checked one ticked; chosen(i) runs when item i is picked.
void FillModulePopup(QMenu& popup, const std::vector<std::string>& items, int checked,
                     const QString& hint, const std::function<void(int)>& chosen);

// Moves the tick to item checked (-1: none). The items stay: a pick's own
// action is still running when this is called.
void CheckModulePopup(QMenu& popup, int checked);

}  // namespace velmora
