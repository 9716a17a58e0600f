// Showing a picture: the entry's file (display/picture_file.h), the window
// fitted to it, panning by the mouse (display/picture_panning.h) and the
// PopImg commands.

#include "display/qt/picture_kind.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QImageReader>
#include <QLayout>
#include <QMdiArea>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <memory>

#include "display/picture_file.h"
#include "display/qt/mwp_box.h"
#include "engine/charset_maps.h"
#include "engine/store_modules.h"
#include "notes/store_keys.h"
#include "notes/topic_names.h"
#include "platform/qt/qt_text.h"

namespace velmora {

// Picture windows take no pop-up separator, and their text scrolls.
constexpr WindowKindTraits kPictureTraits{
    .formId = kPictureWindow, .popupSeparator = false, .textScrolls = true};
// The caption shows at most 8 characters of the collection's short name.
constexpr int kShortNameLength = 8;

// The picture itself, at its own size inside the scroll area; it tells its
// kind where the mouse is and when it is clicked.
class PictureCanvas : public QWidget {
  public:
    // Mouse tracking delivers moves with no button held, which panning needs. The opaque flag
    // holds because the pixmap covers the whole widget.
    PictureCanvas(PictureKind& kind, QWidget* parent) : QWidget(parent), kind_(kind) {
        setObjectName("Image");
        setMouseTracking(true);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    // The widget is resized to the image because the area is not widget-resizable, so the area's
    // scroll bars cover the rest.
    void SetPicture(const QImage& image) {
        pixmap_ = QPixmap::fromImage(image);
        resize(image.size());
        update();
    }

  protected:
    // Only the exposed rectangle is copied, at the same coordinates in the pixmap.
    void paintEvent(QPaintEvent* event) override {
        QPainter p(this);
        p.drawPixmap(event->rect(), pixmap_, event->rect());
    }
    // The canvas is exactly the picture's size, so these are picture coordinates.
    void mouseMoveEvent(QMouseEvent* event) override {
        const QPoint at = event->position().toPoint();
        kind_.MouseMoved(at.x(), at.y());
    }
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton) kind_.Clicked();
    }
    void contextMenuEvent(QContextMenuEvent* event) override {
        kind_.popImg()->popup(event->globalPos());
    }

  private:
    PictureKind& kind_;
    QPixmap pixmap_;
};

PictureKind::PictureKind(TMdiChild& window) : TextWindowKind(window, kPictureTraits) {
    BuildView();
}

// Deleting the area also deletes the canvas, which the area owns through setWidget.
PictureKind::~PictureKind() {
    delete area_;
    delete popImg_;
}

PictureKind* PictureOf(TMdiChild* window) {
    return window ? dynamic_cast<PictureKind*>(&window->behaviour()) : nullptr;
}

// The area stays hidden until a picture loads. Both the area and the canvas pass their events
// through the window's event filter as well.
void PictureKind::BuildView() {
    QWidget* body = window_.widget();
    area_ = new QScrollArea(body);
    area_->setObjectName("PictureArea");
    area_->setFrameShape(QFrame::NoFrame);
    area_->setBackgroundRole(QPalette::Dark);
    area_->setWidgetResizable(false);
    canvas_ = new PictureCanvas(*this, area_);
    area_->setWidget(canvas_);
    area_->hide();  // until a picture is shown
    area_->installEventFilter(&window_);
    canvas_->installEventFilter(&window_);
    body->layout()->addWidget(area_);

    popImg_ = new QMenu(&window_);
    popImg_->setObjectName("PopImg");
    const struct {
        int tag;
        const char* name;
        const char* caption;
    } items[] = {{kPopImgCopy, "PopImgCopy", "Copy to Clipboard"},
                 {kPopImgPrint, "PopImgPrint", "Print"},
                 {kPopImgPrintAsIs, "PopImgPrintAsIs", "Print As Is"},
                 {kPopImgHelp, "PopImgHelp", "Help"}};
    // Each action carries its tag as data and runs Command with that tag.
    for (const auto& item : items) {
        QAction* a = popImg_->addAction(item.caption);
        a->setObjectName(item.name);
        a->setData(item.tag);
        const int tag = item.tag;
        QObject::connect(a, &QAction::triggered, popImg_, [this, tag] { Command(tag); });
    }
}

QWidget* PictureKind::View() {
    return area_;
}

// A negative notePtr means module 0. With no module, a negative item, no directory or no file
// name, the window is left as it was.
void PictureKind::Refresh(int item) {
    state_.helpId = kHelpPicture;
    const int module = state_.notePtr < 0 ? 0 : state_.notePtr;
    const StoreSlot* slot = services_.notes.Module(kStoreImages, module);
    if (!slot || item < 0 || slot->directory.empty()) return;  // not installed: unchanged
    const std::string name = StoreFileName(slot->directory, kStoreImages, item, slot->radix,
                                           slot->blockSize);
    if (name.empty()) return;
    state_.notePtr = module;
    state_.noteNmbr = static_cast<int16_t>(item);
    // Named as the maps topic lists it, else by its number.
    std::string title =
        PictureTitle(services_.notes, MapsTopicNumber(services_.messages), module, item);
    title = DosToWindows(title);
    if (title.empty()) title = std::to_string(item);
    // For example, a title "Jerusalem" from a collection named "MAPSCOLLECTION" gives "Jerusalem
    // (MAPSCOLL)".
    SetCaptionText(title + " (" + slot->shortName.substr(0, kShortNameLength) + ")");

    auto decoder = std::make_unique<BlockDecoder>();
    const PreparedPicture prepared =
        PreparePicture(services_.platform, *decoder, name, host().DataDirectory());
    const bool loaded = !prepared.file.empty() && Load(prepared.file);
    // The temporary file is removed whether or not it loaded.
    if (prepared.temporary) services_.platform.fs.Remove(prepared.file);
    if (!loaded) {
        window_.close();
        return;
    }
    // The text box gives way to the picture. The window is fitted before scrolling to the origin,
    // and pending_ is reset so a click before any mouse move does not jump.
    window_.mwpBox()->hide();
    area_->show();
    FitWindow();
    MoveTo({0, 0});
    pending_ = {0, 0};
    // As every window does once it has shown its item: a desktop's picture
    // windows, made after the others, thus come out on top as well.
    window_.StartDisplayTimer(300);
}

// The picture is kept as stored, with no orientation transform. A picture whose width or height
// exceeds kMaxPictureSide is refused.
bool PictureKind::Load(const std::string& file) {
    QImageReader reader(PathToQt(file));
    reader.setAutoTransform(false);
    QImage image = reader.read();
    if (image.isNull() || image.width() > kMaxPictureSide || image.height() > kMaxPictureSide) {
        return false;
    }
    // Painted often while panning: once into the screen's form.
    if (image.format() != QImage::Format_RGB32) image = image.convertToFormat(QImage::Format_RGB32);
    // The conversion can fail and give a null image.
    if (image.isNull()) return false;
    picture_ = std::move(image);
    canvas_->SetPicture(picture_);
    return true;
}

// The room is the main window's viewport less the frame, but never less than the body already has.
// The scroll bar width goes to FitPicture so it can allow for bars.
void PictureKind::FitWindow() {
    QMdiArea* mdi = window_.mdiArea();
    QWidget* body = window_.widget();
    if (!mdi || !body || picture_.isNull()) return;
    // The frame around the body: title bar and borders.
    const QSize frame = window_.size() - body->size();
    // The room the window may take: the main window's client area, or what
    // the window already has where that is more (a desktop's windows are
    // made before the main window has its size).
    const QSize room = (mdi->viewport()->size() - frame).expandedTo(body->size());
    const int bar = area_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, area_);
    const PictureFit fit =
        FitPicture(picture_.width(), picture_.height(), room.width(), room.height(), bar);
    QRect r = window_.geometry();
    r.setSize(QSize(fit.clientWidth, fit.clientHeight) + frame);
    // Kept inside the main window's client area.
    const QSize space = mdi->viewport()->size();
    // For example, in an 800-wide viewport a window at x 600 with width 300 has its right edge at
    // 899, so it moves left to x 500.
    if (r.right() >= space.width()) r.moveLeft(std::max(0, space.width() - r.width()));
    if (r.bottom() >= space.height()) r.moveTop(std::max(0, space.height() - r.height()));
    window_.setGeometry(r);
    // The bars are fixed on or off as the fit decided, rather than shown as needed.
    area_->setHorizontalScrollBarPolicy(fit.scrollsAcross ? Qt::ScrollBarAlwaysOn
                                                          : Qt::ScrollBarAlwaysOff);
    area_->setVerticalScrollBarPolicy(fit.scrollsDown ? Qt::ScrollBarAlwaysOn
                                                      : Qt::ScrollBarAlwaysOff);
}

QSize PictureKind::clientSize() const {
    return area_->viewport()->size();
}

// Scroll values are negated, so scrolling 120 pixels right gives left = -120.
PicturePosition PictureKind::position() const {
    return {-area_->horizontalScrollBar()->value(), -area_->verticalScrollBar()->value()};
}

void PictureKind::MoveTo(PicturePosition p) {
    area_->horizontalScrollBar()->setValue(-p.left);
    area_->verticalScrollBar()->setValue(-p.top);
}

// A move only records where a click would move the picture. It does nothing with no picture or
// with the area hidden.
void PictureKind::MouseMoved(int x, int y) {
    if (picture_.isNull() || !area_->isVisible()) return;
    const QSize client = clientSize();
    pending_ = PendingPicturePosition(position(), picture_.width(), picture_.height(),
                                      client.width(), client.height(), x, y);
}

void PictureKind::Clicked() {
    if (picture_.isNull()) return;
    MoveTo(pending_);
}

// Commands do nothing with no picture. Print and Print As Is differ only in the flag passed to
// PrintPicture.
void PictureKind::Command(int tag) {
    if (picture_.isNull()) return;
    switch (tag) {
        case kPopImgCopy:
            QApplication::clipboard()->setImage(picture_);
            break;
        case kPopImgPrint:
        case kPopImgPrintAsIs:
            host().PrintPicture(picture_, FromQt(window_.caption()), tag == kPopImgPrintAsIs);
            break;
        case kPopImgHelp:
            host().ShowHelp(kHelpPicture);
            break;
        default:
            break;
    }
}

}  // namespace velmora
