// The printer options dialog.

#include "output/qt/printer_options_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "config/message_file.h"
#include "platform/qt/qt_text.h"

namespace velmora {
namespace {

// Message holding the dialog's captions: line n of it is caption n, and kFallback[n] is used when
// that line is empty.
constexpr int kCaptionMessage = 290;
// First message of the port list; the names are read from this message and the ones after it until
// a title is empty, at most kMaxPorts of them.
constexpr int kPortMessage = 292;
constexpr int kMaxPorts = 32;
// Fallback captions in caption line order: 0 the title, 1 to 4 the option labels, 5 the port
// label, 6 and 7 the set boxes, 8 to 10 the buttons.
constexpr const char* kFallback[] = {"Printer Settings",
                                     "Lines per page",
                                     "Characters per line",
                                     "Top margin (lines)",
                                     "Left margin (characters)",
                                     "Printer",
                                     "English (US Letter)",
                                     "Metric (A4)",
                                     "OK",
                                     "Cancel",
                                     "Help"};
// Suffixes of the widgets' object names in option order, so option 0 gives "BarPageSize" and
// "TxtPageSize".
constexpr const char* kBarNames[kPrinterOptionCount] = {"PageSize", "LineSize", "TopMargin",
                                                        "LeftMargin"};

}  // namespace

TPrintOptions::TPrintOptions(QWidget* parent, const DialogLook& look, MessageFile& messages,
                             const PrinterOptionValues& values)
    : ProgramDialog(parent, look), values_(values) {
    setObjectName("TPrintOptions");
    auto caption = [&](int line) {
        std::string text = messages.GetMessageLine(kCaptionMessage, line);
        return ToQt(text.empty() ? kFallback[line] : text);
    };
    setWindowTitle(caption(0));
    auto* grid = new QGridLayout;
    // Each option takes one grid row: its label in column 0, its bar in column 1 and its field in
    // column 2.
    for (int i = 0; i < kPrinterOptionCount; ++i) {
        auto* bar = new QScrollBar(Qt::Horizontal, this);
        bar->setObjectName(QString("Bar%1").arg(kBarNames[i]));
        bar->setRange(kPrinterOptionRanges[i].low, kPrinterOptionRanges[i].high);
        bar->setMinimumWidth(200);
        auto* field = new QLineEdit(this);
        field->setObjectName(QString("Txt%1").arg(kBarNames[i]));
        field->setMaximumWidth(60);
        bars_[i] = bar;
        fields_[i] = field;
        grid->addWidget(new QLabel(caption(1 + i), this), i, 0);
        grid->addWidget(bar, i, 1);
        grid->addWidget(field, i, 2);
        // Show sets the bars itself, which emits valueChanged; while showing_ is true those
        // signals are ignored, so Show does not call Change and then Show again.
        connect(bar, &QScrollBar::valueChanged, this, [this, i](int v) {
            if (!showing_) Change(i, v);
        });
        // A field edit is applied only when the text parses as an integer within the option's
        // range; otherwise Show writes the current value back into the field.
        connect(field, &QLineEdit::editingFinished, this, [this, i] {
            bool ok = false;
            const int v = fields_[i]->text().trimmed().toInt(&ok);
            if (!ok || !InOptionRange(i, v)) {
                Show();  // refused: the value stays
                return;
            }
            Change(i, v);
        });
    }
    port_ = new QComboBox(this);
    port_->setObjectName("CboPort");
    port_->setEditable(true);
    for (int n = kPortMessage; n < kPortMessage + kMaxPorts; ++n) {
        std::string name = messages.MessageTitle(n);
        if (name.empty()) break;
        port_->addItem(ToQt(name));
    }
    // The stored port goes in as edit text, so it shows even when it is not one of the listed
    // names.
    port_->setEditText(ToQt(values_.port));
    grid->addWidget(new QLabel(caption(5), this), kPrinterOptionCount, 0);
    grid->addWidget(port_, kPrinterOptionCount, 1);
    english_ = new QCheckBox(caption(6), this);
    english_->setObjectName("ChkEnglish");
    metric_ = new QCheckBox(caption(7), this);
    metric_->setObjectName("ChkMetric");
    // clicked comes only from the user, not from setChecked, so Show ticking or unticking a box
    // does not call ChooseSet.
    connect(english_, &QCheckBox::clicked, this,
            [this](bool on) { ChooseSet(EnglishPrinterSet(), on); });
    connect(metric_, &QCheckBox::clicked, this,
            [this](bool on) { ChooseSet(MetricPrinterSet(), on); });
    auto* sets = new QHBoxLayout;
    sets->addWidget(english_);
    sets->addWidget(metric_);
    auto* column = new QVBoxLayout(this);
    column->addLayout(grid);
    column->addLayout(sets);
    column->addLayout(MakeButtons(caption(8), caption(9), caption(10)));
    // OK goes through PressOk so the port text is stored before the dialog is accepted.
    connect(okButton(), &QPushButton::clicked, this, &TPrintOptions::PressOk);
    // Fills every bar, field and box from the values passed in.
    Show();
}

void TPrintOptions::ChooseSet(PrinterOptionValues set, bool on) {
    if (on) {
        // The chosen set replaces all values but the port, which keeps its current text.
        set.port = values_.port;
        values_ = set;
    }
    // Show decides both boxes from the values, so unticking a box whose set still matches the
    // values ticks it again.
    Show();
}

void TPrintOptions::Change(int option, int value) {
    // After the value is stored, Show brings the bar, the field and both set boxes in line; a
    // changed margin, say, can untick a set.
    SetPrinterOption(values_, option, value);
    Show();
}

void TPrintOptions::Show() {
    showing_ = true;
    for (int i = 0; i < kPrinterOptionCount; ++i) {
        bars_[i]->setValue(values_.value[i]);
        fields_[i]->setText(QString::number(values_.value[i]));
    }
    // Each box is ticked exactly when the current values equal its set.
    english_->setChecked(IsEnglishSet(values_));
    metric_->setChecked(IsMetricSet(values_));
    showing_ = false;
}

void TPrintOptions::PressOk() {
    // The port is cut to kPrinterPortCapacity bytes of its converted text.
    values_.port = FromQt(port_->currentText()).substr(0, kPrinterPortCapacity);
    accept();
}

}  // namespace velmora
