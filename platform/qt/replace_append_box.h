#pragma once
// The choice an import offers between replacing what is there and adding to
// it: a group box (objectName prefix + "Action") holding the two options
// (prefix + "Replace", checked, and prefix + "Append").

#include <QString>

class QGroupBox;
class QRadioButton;
class QWidget;

namespace velmora {

struct ReplaceAppendBox {
    QGroupBox* box;
    QRadioButton* replace;
    QRadioButton* append;
};

ReplaceAppendBox MakeReplaceAppendBox(QWidget* parent, const QString& prefix,
                                      const QString& caption, const QString& replace,
                                      const QString& append, bool sideBySide);

}  // namespace velmora
