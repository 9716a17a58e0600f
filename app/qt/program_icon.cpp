/*
 * Paints the program icon as an open book on a transparent square, and bundles the picture at each
 * listed size into one QIcon.
 */
#include "app/qt/program_icon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace velmora {

QImage ProgramIconImage(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Drawing uses a 64 by 64 grid scaled to the requested size: at 16 pixels each unit is 0.25
    // pixel, and at 256 it is 4.
    p.scale(size / 64.0, size / 64.0);
    // The cover.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x5a, 0x2a, 0x1e));
    p.drawRoundedRect(QRectF(3, 12, 58, 42), 4, 4);
    // Two pages curving up from the spine.
    const QColor page(0xfb, 0xf6, 0xe9);
    for (int side : {-1, 1}) {
        QPainterPath leaf;
        leaf.moveTo(32, 50);
        // side is -1 for the left page and 1 for the right, so one path mirrored about x = 32
        // draws both; each page spans 27 units from the spine, from x = 5 to x = 59.
        leaf.cubicTo(32 + side * 10, 44, 32 + side * 20, 44, 32 + side * 27, 48);
        leaf.lineTo(32 + side * 27, 14);
        leaf.cubicTo(32 + side * 20, 10, 32 + side * 10, 10, 32, 16);
        leaf.closeSubpath();
        p.setBrush(page);
        p.drawPath(leaf);
    }
    // Lines of text, and a ribbon.
    p.setPen(QPen(QColor(0x8a, 0x7f, 0x6a), 1.6));
    for (int side : {-1, 1}) {
        // Each page gets four text lines, at y = 21, 27, 33 and 39, each dropping one unit over
        // its length.
        for (int y = 21; y <= 39; y += 6) {
            p.drawLine(QPointF(32 + side * 6, y), QPointF(32 + side * 22, y + 1));
        }
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xb3, 0x1b, 0x1b));
    p.drawRect(QRectF(30.5, 44, 3, 16));
    p.end();
    return image;
}

QIcon ProgramIcon() {
    QIcon icon;
    for (int size : kProgramIconSizes) icon.addPixmap(QPixmap::fromImage(ProgramIconImage(size)));
    return icon;
}

}  // namespace velmora
