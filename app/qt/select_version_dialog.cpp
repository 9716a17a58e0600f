/*
 * Shows the versions of a VersionSelection as a list of check boxes. Every click, and Space on the
 * current entry, goes to the model, and the check marks are then redrawn from the model's marks.
 * The constructor calls Show() on the model before building the list, so entries and marks line up
 * by row. OK runs the model's Ok with the dialog caption under a wait cursor and then accepts;
 * Read Me asks the model to show its file. ShowTextFile is a separate read-only viewer for one
 * text file.
 */
#include "app/qt/select_version_dialog.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "platform/qt/qt_text.h"

namespace velmora {
namespace {

QString Line(MessageService& m, int line, const char* fallback) {
    std::string s = m.GetMessageLine(kSelectVersionsMessage, line);
    return s.empty() ? QString::fromLatin1(fallback) : ToQt(s);
}

}  // namespace

TSelectVersion::TSelectVersion(QWidget* parent, const DialogLook& look, MessageService& messages,
                               VersionSelection& model)
    : ProgramDialog(parent, look), model_(model) {
    setObjectName("SelectVersion");
    caption_ = Line(messages, 0, "Select Versions*");
    setWindowTitle(caption_);
    auto* prompt = new QLabel(Line(messages, 1, "Versions*"), this);
    prompt->setObjectName("SVPrompt");
    list_ = new QListWidget(this);
    list_->setObjectName("SVList");
    list_->setSelectionMode(QAbstractItemView::NoSelection);
    list_->setMinimumSize(420, 240);
    auto* ok = new QPushButton(Line(messages, 2, "OK*"), this);
    ok->setObjectName("CmdOk");
    auto* cancel = new QPushButton(Line(messages, 3, "Cancel*"), this);
    cancel->setObjectName("CmdCancel");
    auto* help = new QPushButton(Line(messages, 4, "Help*"), this);
    help->setObjectName("CmdHelp");
    auto* info = new QPushButton(Line(messages, 5, "Read Me*"), this);
    info->setObjectName("CmdInfo");
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(info);
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addWidget(help);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(prompt);
    layout->addWidget(list_, 1);
    layout->addLayout(buttons);
    SetButtons(ok, cancel, help);
    connect(ok, &QPushButton::clicked, this, &TSelectVersion::PressOk);
    connect(info, &QPushButton::clicked, this, [this] { model_.ReadMe(); });
    connect(list_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { ClickEntry(list_->row(item)); });
    // Space marks the entry with the focus (a platform that activates an
    // item on a single click would otherwise count every click twice).
    list_->installEventFilter(this);

    model_.Show();
    for (const std::string& e : model_.entries()) {
        auto* item = new QListWidgetItem(ToQt(e), list_);
        // Items are only enabled, not user-checkable, so a check box changes only through
        // ClickEntry and ShowMarks and never through the list's own toggling.
        item->setFlags(Qt::ItemIsEnabled);
    }
    ShowMarks();
    list_->scrollToTop();
}

void TSelectVersion::ShowMarks() {
    // The scroll position is saved before the check states are rewritten and restored afterwards,
    // so a click far down the list leaves the view where it was.
    const int top = list_->verticalScrollBar()->value();
    for (int i = 0; i < list_->count(); ++i) {
        QListWidgetItem* item = list_->item(i);
        const bool on = model_.marked(i);
        // The check box alone shows the mark: a highlighted entry reads as
        // one to click, and a click takes the mark off.
        item->setData(Qt::CheckStateRole, on ? Qt::Checked : Qt::Unchecked);
    }
    list_->verticalScrollBar()->setValue(top);
}

void TSelectVersion::ClickEntry(int row) {
    model_.Click(row);
    ShowMarks();
}

bool TSelectVersion::eventFilter(QObject* watched, QEvent* event) {
    if (watched == list_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space &&
        static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier) {
        // With no current row, Space is still consumed but does nothing.
        if (list_->currentRow() >= 0) ClickEntry(list_->currentRow());
        return true;
    }
    return ProgramDialog::eventFilter(watched, event);
}

void TSelectVersion::PressOk() {
    // Each override cursor set here is paired with one restore before accept(), so the cursor is
    // back to normal once the dialog closes.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    model_.Ok(FromQt(caption_));
    QGuiApplication::restoreOverrideCursor();
    accept();
}

void ShowTextFile(QWidget* parent, const DialogLook& look, const std::string& path,
                  const QString& title) {
    QFile file(PathToQt(path));
    QString text;
    if (file.open(QIODevice::ReadOnly)) {
        // At most 1 MiB (1 << 20 bytes) is read, so a longer file is shown cut off; a file that
        // fails to open is shown empty.
        QByteArray bytes = file.read(1 << 20);
        text = ToQt(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
    }
    ProgramDialog dialog(parent, look);
    dialog.setObjectName("TextFile");
    dialog.setWindowTitle(title);
    auto* view = new QPlainTextEdit(&dialog);
    view->setReadOnly(true);
    view->setPlainText(text);
    auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(view, 1);
    layout->addWidget(ok, 0, Qt::AlignRight);
    dialog.SetButtons(ok, nullptr, nullptr);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    dialog.resize(560, 420);
    // exec() runs the dialog modally, so the stack-allocated dialog and its children live until it
    // is closed.
    dialog.exec();
}

}  // namespace velmora
