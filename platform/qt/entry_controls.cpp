/*
 * Shared helpers for the entry dialogs: caption text with a fallback, an event handler for the
 * entry line, and the building and re-ticking of the module pop-up. FillModulePopup and
 * CheckModulePopup agree by position: action i in the menu is item i, so the pop-up must hold only
 * the actions FillModulePopup added.
 */
#include "platform/qt/entry_controls.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>

#include "platform/qt/qt_text.h"

namespace velmora {

// An empty line gives the placeholder, read as Latin-1; any other line goes through ToQt.
QString CaptionLine(const std::string& line, const char* placeholder) {
    return line.empty() ? QString::fromLatin1(placeholder) : ToQt(line);
}

bool EntryLineEvent(QEvent* event, QComboBox& text, QMenu& popup,
                    const std::function<std::string()>& nextEntry,
                    const std::function<void()>& ok) {
    // A right click arrives as a ContextMenu event and opens the pop-up at the pointer.
    if (event->type() == QEvent::ContextMenu) {
        popup.popup(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    }
    if (event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    // Up and Down are taken with any modifier, even when nextEntry gives nothing; in that case the
    // text stays as it was.
    if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) {
        std::string next = nextEntry();
        if (!next.empty()) text.setEditText(ToQt(next));
        return true;
    }
    // Only an unmodified Enter runs ok; any other Enter returns false and is left to whatever
    // handles it next.
    if (key->modifiers() == Qt::NoModifier &&
        (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
        ok();
        return true;
    }
    if (key->key() == Qt::Key_Menu ||
        (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier)) {
        // From the keyboard the pop-up opens at the field's bottom-left corner rather than at the
        // pointer.
        popup.popup(text.mapToGlobal(text.rect().bottomLeft()));
        return true;
    }
    return false;
}

void FillModulePopup(QMenu& popup, const std::vector<std::string>& items, int checked,
                     const QString& hint, const std::function<void(int)>& chosen) {
    // Clearing first keeps a refill from adding to the old items.
    popup.clear();
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        QAction* a = popup.addAction(ToQt(items[i]));
        a->setObjectName(QString("Entry%1").arg(i));
        a->setCheckable(true);
        a->setChecked(i == checked);
        // Empty names are hidden, not skipped, so that action i still stands for item i, as
        // CheckModulePopup and chosen(i) need.
        a->setVisible(!items[i].empty());
        a->setToolTip(hint);
        // chosen is copied into the lambda, so the caller's function need not outlive this call;
        // the popup is the connection's context.
        QObject::connect(a, &QAction::triggered, &popup, [chosen, i] { chosen(i); });
    }
    // Tooltips show only when a hint is given.
    popup.setToolTipsVisible(!hint.isEmpty());
}

void CheckModulePopup(QMenu& popup, int checked) {
    const QList<QAction*> actions = popup.actions();
    // A checked of -1, or any index past the end, leaves every item unticked.
    for (int i = 0; i < actions.size(); ++i) actions[i]->setChecked(i == checked);
}

}  // namespace velmora
