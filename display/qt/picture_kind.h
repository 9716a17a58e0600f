#pragma once
// Kind 3, a picture window: one entry of an image collection (a map), shown
// as a picture instead of text. Showing an entry finds its file (a bitmap, or
// a compressed ".VLR" expanded into TMP.BMP in the data directory, which goes
// again once loaded), fits the window to the picture, and closes the window
// when there is no picture to show. A picture larger than the window is
// panned: moving the mouse chooses the place (the pointer's place across the
// visible part picks the same fraction of the hidden part) and a click moves
// the picture there; the scroll bars move it too. The pop-up menu (PopImg)
// copies the picture to the clipboard and prints it scaled to the page or as
// it is.

#include <QImage>
#include <string>

#include "display/picture_panning.h"
#include "display/qt/text_window_kind.h"

class QMenu;
class QScrollArea;

namespace velmora {

class PictureCanvas;

// The tags of the pop-up's commands.
enum PopImgTag : int {
    kPopImgCopy = 513,
    kPopImgPrint = 514,
    kPopImgPrintAsIs = 515,
    kPopImgHelp = 516,
};

class PictureKind : public TextWindowKind {
  public:
    explicit PictureKind(TMdiChild& window);
    ~PictureKind() override;

    // Shows entry `item` of the window's image collection.
    void Refresh(int item) override;
    QWidget* View() override;

    // The picture shown (null until one is).
    const QImage& picture() const { return picture_; }
    // Where the picture is (left, top: 0 or negative) and where a click
    // would move it.
    PicturePosition position() const;
    PicturePosition pending() const { return pending_; }
    // The visible part of the window (the scroll area's viewport).
    QSize clientSize() const;
    QScrollArea* area() const { return area_; }
    QMenu* popImg() const { return popImg_; }

    // The mouse at (x, y) in picture coordinates; a click.
    void MouseMoved(int x, int y);
    void Clicked();
    // The pop-up's commands, by tag.
    void Command(int tag);

  private:
    void BuildView();
    // Loads the prepared file; false when it is not a picture.
    bool Load(const std::string& file);
    void FitWindow();
    void MoveTo(PicturePosition p);

    QScrollArea* area_ = nullptr;
    PictureCanvas* canvas_ = nullptr;
    QMenu* popImg_ = nullptr;
    QImage picture_;
    PicturePosition pending_;
};

// The picture behaviour of a window; null for the other kinds.
PictureKind* PictureOf(TMdiChild* window);

}  // namespace velmora
