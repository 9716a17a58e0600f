/*
 * Builds the replace-or-append group box in one call; the caller adds the returned box to its own
 * layout and reads which option is checked.
 */
#include "platform/qt/replace_append_box.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QRadioButton>

namespace velmora {

ReplaceAppendBox MakeReplaceAppendBox(QWidget* parent, const QString& prefix,
                                      const QString& caption, const QString& replace,
                                      const QString& append, bool sideBySide) {
    ReplaceAppendBox r;
    r.box = new QGroupBox(caption, parent);
    r.box->setObjectName(prefix + "Action");
    // Both options are children of the box, so Qt deletes them with it and treats them as one
    // exclusive pair of radio buttons.
    r.replace = new QRadioButton(replace, r.box);
    r.replace->setObjectName(prefix + "Replace");
    r.append = new QRadioButton(append, r.box);
    r.append->setObjectName(prefix + "Append");
    r.replace->setChecked(true);
    auto* layout =
        new QBoxLayout(sideBySide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, r.box);
    layout->addWidget(r.replace);
    layout->addWidget(r.append);
    return r;
}

}  // namespace velmora
