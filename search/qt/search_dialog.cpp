/*
 * Qt dialog that takes a search query, passes it to SearchDialogModel, and shows the model's
 * captions, history and version menu. The constructor builds the widgets and wires the checkboxes
 * to the model. It also installs the dialog as event filter on the combo box and its line edit.
 * eventFilter sends history keys, the popup and Enter through EntryLineEvent, and for
 * right-to-left versions puts typed characters at the front of the text. FollowVersion must run
 * whenever the version changes, because it sets rightToLeft_ and the query font from the model.
 */
#include "search/qt/search_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/qt/entry_controls.h"
#include "platform/qt/qt_text.h"
#include "search/query_text.h"

namespace velmora {
namespace {

QString Line(const SearchDialogModel& m, int line, const char* placeholder) {
    return CaptionLine(m.Caption(line), placeholder);
}

// The hourglass while a search runs.
class BusyCursor {
  public:
    // The override is pushed in the constructor and popped in the destructor, so the cursor is
    // restored at every exit from the scope that holds one.
    BusyCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
};

}  // namespace

TSearch::TSearch(QWidget* parent, const DialogLook& look, SearchDialogModel& model)
    : ProgramDialog(parent, look), model_(model) {
    setObjectName("Search");
    prompt_ = new QLabel(this);
    prompt_->setObjectName("DLPrompt");
    text_ = new QComboBox(this);
    text_->setObjectName("DLText");
    text_->setEditable(true);
    // NoInsert keeps typed queries out of the list, so its entries come only from the model's
    // history.
    text_->setInsertPolicy(QComboBox::NoInsert);
    text_->setMinimumWidth(360);
    text_->lineEdit()->setMaxLength(static_cast<int>(kQueryTextCapacity));
    options_ = new QGroupBox(this);
    options_->setObjectName("RadioGroup1");
    phrase_ = new QCheckBox(options_);
    phrase_->setObjectName("DLSearch");
    window_ = new QCheckBox(options_);
    window_->setObjectName("SchWindow");
    range_ = new QCheckBox(options_);
    range_->setObjectName("DLRange");
    QHBoxLayout* buttons = MakeButtons({}, {}, {});
    popup_ = new QMenu(this);
    popup_->setObjectName("Popup");

    auto* boxes = new QVBoxLayout(options_);
    boxes->addWidget(phrase_);
    boxes->addWidget(window_);
    boxes->addWidget(range_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(prompt_);
    layout->addWidget(text_);
    layout->addWidget(options_);
    layout->addLayout(buttons);
    connect(okButton(), &QPushButton::clicked, this, &TSearch::PressOk);

    phrase_->setChecked(model.phrase());
    window_->setChecked(model.NewWindowPreference());
    connect(phrase_, &QCheckBox::toggled, this, [this](bool on) {
        model_.SetPhrase(on);
        ShowCaptions();
    });
    // The range box acts as a button: checking it asks the model for a range and unchecks it at
    // once. The resulting toggled(false) returns here without doing anything.
    connect(range_, &QCheckBox::toggled, this, [this](bool on) {
        if (!on) return;
        model_.AskSearchRange();
        range_->setChecked(false);
    });
    for (const std::string& e : model.HistoryEntries()) text_->addItem(ToQt(e));
    text_->setEditText(ToQt(model.InitialText()));
    text_->lineEdit()->installEventFilter(this);
    text_->installEventFilter(this);
    ShowCaptions();
    FillPopup();
    FollowVersion();
}

void TSearch::ShowCaptions() {
    setWindowTitle(Line(model_, kSearchCaptionTitle, "Search*"));
    prompt_->setText(Line(model_, kSearchCaptionPrompt, "Search*"));
    okButton()->setText(Line(model_, kSearchCaptionOk, "OK*"));
    cancelButton()->setText(Line(model_, kSearchCaptionCancel, "Cancel*"));
    helpButton()->setText(Line(model_, kSearchCaptionHelp, "Help*"));
    options_->setTitle(Line(model_, kSearchCaptionOptions, "Options*"));
    phrase_->setText(Line(model_, kSearchCaptionPhrase, "Phrase Search*"));
    window_->setText(Line(model_, kSearchCaptionNewWindow, "New Search Window*"));
    range_->setText(Line(model_, kSearchCaptionRange, "Limit Search Range*"));
}

void TSearch::FillPopup() {
    FillModulePopup(*popup_, model_.VersionItems(), model_.CheckedVersion(),
                    ToQt(model_.PopupHint()), [this](int i) {
                        model_.ChooseVersion(i);
                        CheckModulePopup(*popup_, model_.CheckedVersion());
                        FollowVersion();
                    });
}

void TSearch::showEvent(QShowEvent* event) {
    ProgramDialog::showEvent(event);
    FollowVersion();  // the query's font is the version's, not the dialog's
}

void TSearch::FollowVersion() {
    rightToLeft_ = model_.RightToLeft();
    const std::string font = model_.VersionFont();
    QFont f = text_->font();
    if (!font.empty()) f.setFamily(SystemFontFamily(font));
    text_->setFont(f);
}

void TSearch::PressOk() {
    SearchOutcome outcome;
    {
        // Each BusyCursor lives only around one search, so wordWheel is always called with the
        // normal cursor.
        BusyCursor busy;
        outcome = model_.Search(FromQt(text_->currentText()), window_->isChecked());
    }
    // When a word is not found, the word wheel may offer a replacement. Each time it returns true,
    // the model's corrected query is shown and the search is retried. This repeats until a search
    // finds something, or the wheel is declined or unset.
    while (outcome == SearchOutcome::WordNotFound && wordWheel && wordWheel()) {
        text_->setEditText(ToQt(model_.QueryForDisplay()));
        BusyCursor busy;
        outcome = model_.Retry();
    }
    if (outcome == SearchOutcome::Found) {
        accept();
        return;
    }
    // The query stays for correction.
    text_->lineEdit()->selectAll();
    text_->setFocus();
}

bool TSearch::TypedFromRight(QObject* watched, QEvent* event) {
    if (!rightToLeft_ || watched != text_->lineEdit()) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    // Empty or non-printing text and Control or Alt chords go on to normal handling, so shortcuts
    // and cursor keys are not reversed.
    if (key->text().isEmpty() || !key->text()[0].isPrint() ||
        (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        return false;
    }
    QLineEdit* edit = text_->lineEdit();
    // Each new character goes in front of the text with the cursor kept at 0: typing a then b
    // gives "ba". A key that would pass the length limit is swallowed.
    const QString typed = key->text() + edit->text();
    if (typed.size() > edit->maxLength()) return true;
    edit->setText(typed);
    edit->setCursorPosition(0);
    return true;
}

bool TSearch::eventFilter(QObject* watched, QEvent* event) {
    if (EntryLineEvent(
            event, *text_, *popup_, [this] { return model_.NextHistoryEntry(); },
            [this] { PressOk(); })) {
        return true;
    }
    if (event->type() == QEvent::KeyPress && TypedFromRight(watched, event)) return true;
    return ProgramDialog::eventFilter(watched, event);
}

}  // namespace velmora
