/*
 * Builds the colour dialog. Three horizontal scroll bars each pick an index of the colour table,
 * and two sample labels show, through their style sheets, the chosen text and highlight colours
 * over the chosen background. The constructor and every bar change call RefreshSamples. A mouse
 * release on either sample is caught by the event filter and puts the bars back to the defaults.
 * choice() reads the three bar values back as a ColourChoice.
 */
#include "app/qt/colours_dialog.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "config/user_options.h"
#include "display/colour_index.h"
#include "platform/qt/entry_controls.h"

namespace velmora {
namespace {

// The packed value holds red in the low byte, green in the next byte and blue in bits 16 to 23.
// For example, 0x0000FF gives "#ff0000".
QString CssColour(uint32_t rgb) {
    return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF).name();
}

}  // namespace

TSetColours::TSetColours(QWidget* parent, const DialogLook& look, MessageService& messages,
                         const ColourChoice& current, const SystemColours& system)
    : ProgramDialog(parent, look), system_(system) {
    setObjectName("SetColours");
    const auto line = [&](int n, const char* placeholder) {
        return CaptionLine(messages.GetMessageLine(kColoursMessage, n), placeholder);
    };
    setWindowTitle(line(0, "Colours*"));
    auto* grid = new QGridLayout;
    const auto bar = [&](const char* name, int row, const char* placeholder, int last, int value) {
        auto* label = new QLabel(line(row + 1, placeholder), this);
        label->setObjectName(QString(name) + "Lab");
        auto* b = new QScrollBar(Qt::Horizontal, this);
        b->setObjectName(name);
        b->setRange(0, last);
        b->setPageStep(1);
        // A stored index outside the bar's range is clamped. A text value of 20 on a bar whose
        // last index is 15 shows as 15.
        b->setValue(std::clamp(value, 0, last));
        b->setMinimumWidth(260);
        grid->addWidget(label, row, 0);
        grid->addWidget(b, row, 1);
        connect(b, &QScrollBar::valueChanged, this, [this] { RefreshSamples(); });
        return b;
    };
    // Text and highlight can use only indexes 0 to 15, while the background can use the table up
    // to kColourIndexLast.
    text_ = bar("TextColour", 0, "Text*", 15, current.text);
    highlight_ = bar("HighLightColour", 1, "Highlight*", 15, current.highlight);
    background_ = bar("BackGroundColour", 2, "Background*", kColourIndexLast, current.background);
    const auto sample = [&](const char* name, int n, const char* placeholder) {
        auto* s = new QLabel(line(n, placeholder), this);
        s->setObjectName(name);
        s->setAutoFillBackground(true);
        s->setMargin(8);
        s->setAlignment(Qt::AlignCenter);
        s->installEventFilter(this);
        return s;
    };
    sample1_ = sample("TxtBox1", 4, "Text*");
    sample2_ = sample("TxtBox2", 5, "Highlight*");
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(sample1_);
    layout->addWidget(sample2_);
    layout->addLayout(MakeButtons(line(6, "OK*"), line(7, "Cancel*"), line(8, "Help*")));
    connect(okButton(), &QPushButton::clicked, this, &QDialog::accept);
    okButton()->setDefault(true);
    RefreshSamples();
}

ColourChoice TSetColours::choice() const {
    return {text_->value(), highlight_->value(), background_->value()};
}

QScrollBar* TSetColours::bar(const char* name) const {
    return findChild<QScrollBar*>(name);
}

// setValue emits valueChanged only when the value really changes. The explicit refresh covers the
// case where every bar already held its default.
void TSetColours::RestoreDefaults() {
    text_->setValue(kDefaultTextColour);
    highlight_->setValue(kDefaultHighlightColour);
    background_->setValue(kDefaultBackgroundColour);
    RefreshSamples();
}

void TSetColours::RefreshSamples() {
    // Only the background lookup is given the system colours; the text and highlight lookups use
    // the one-argument form.
    const QString background = CssColour(ColourIndexRgb(background_->value(), &system_));
    sample1_->setStyleSheet(QString("background-color: %1; color: %2;")
                                .arg(background, CssColour(ColourIndexRgb(text_->value()))));
    sample2_->setStyleSheet(QString("background-color: %1; color: %2;")
                                .arg(background, CssColour(ColourIndexRgb(highlight_->value()))));
}

bool TSetColours::eventFilter(QObject* watched, QEvent* event) {
    // Only a release on one of the two samples is handled. Returning true consumes it, and every
    // other event goes on to the base dialog.
    if ((watched == sample1_ || watched == sample2_) &&
        event->type() == QEvent::MouseButtonRelease) {
        RestoreDefaults();
        return true;
    }
    return ProgramDialog::eventFilter(watched, event);
}

}  // namespace velmora
