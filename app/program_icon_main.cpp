// velmora-icon: writes the program's icon as the PNG files of a freedesktop
// icon theme, for the install: DIR/NxN/apps/velmora.png at every size the
// program draws it. Run at build time; paints without a display.
//   velmora-icon DIR

#include <QDir>
#include <QImage>
#include <QString>
#include <cstdio>

#include "app/qt/program_icon.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: velmora-icon DIR\n");
        return 2;
    }
    const QString root = QString::fromLocal8Bit(argv[1]);
    for (int size : velmora::kProgramIconSizes) {
        const QString dir = QStringLiteral("%1/%2x%2/apps").arg(root).arg(size);
        const QString file = dir + QStringLiteral("/velmora.png");
        if (!QDir().mkpath(dir) || !velmora::ProgramIconImage(size).save(file, "PNG")) {
            std::fprintf(stderr, "velmora-icon: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
