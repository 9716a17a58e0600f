/*
 * Shows pages of two help files, the help and the manual, in a window with Contents and Back
 * buttons. ShowContext finds a page through FileOf, which loads a file lazily once SetFiles has
 * named it. Render then turns the page's plain lines into HTML, with links of the form help:N or
 * manual:N. Clicking a link, or Contents, pushes the current topic and file onto history_ before
 * the next page is shown, and Back pops it again without pushing.
 */
#include "display/qt/help_viewer.h"

#include <QApplication>

#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "platform/qt/qt_text.h"

namespace velmora {

HelpViewer::HelpViewer(FileSystem& fs, QWidget* parent) : QWidget(parent, Qt::Window), fs_(fs) {
    setObjectName("HelpViewer");
    setWindowTitle(tr("Velmora Text Help"));
    browser_ = new QTextBrowser(this);
    // The browser does not follow links itself; OnLink reads them as topics.
    browser_->setOpenLinks(false);
    back_ = new QPushButton(tr("&Back"), this);
    contents_ = new QPushButton(tr("&Contents"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(contents_);
    buttons->addWidget(back_);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(browser_, 1);
    connect(browser_, &QTextBrowser::anchorClicked, this, &HelpViewer::OnLink);
    connect(back_, &QPushButton::clicked, this, &HelpViewer::Back);
    connect(contents_, &QPushButton::clicked, this, [this] {
        history_.emplace_back(context_, manual_);
        ShowContext(0, true);
    });
    resize(640, 520);
    back_->setEnabled(false);
}

void HelpViewer::SetFiles(const std::string& helpPath, const std::string& manualPath) {
    // A changed path only marks its file unloaded; FileOf reads it on next use.
    if (helpPath != helpPath_) {
        helpPath_ = helpPath;
        helpLoaded_ = false;
    }
    if (manualPath != manualPath_) {
        manualPath_ = manualPath;
        manualLoaded_ = false;
    }
}

const HelpFile* HelpViewer::FileOf(bool manual) {
    HelpFile& file = manual ? manualFile_ : help_;
    bool& loaded = manual ? manualLoaded_ : helpLoaded_;
    const std::string& path = manual ? manualPath_ : helpPath_;
    if (!loaded) {
        file = HelpFile();
        // An empty path or a failed load leaves loaded false, so the next call tries again.
        loaded = !path.empty() && file.Load(fs_, path);
    }
    return loaded ? &file : nullptr;
}

bool HelpViewer::ShowContext(int context, bool manual) {
    const HelpFile* file = FileOf(manual);
    const HelpPage* page = file ? file->Find(context) : nullptr;
    Render(page, context, manual);
    // Asked for from a dialog that holds the program (Search Range > Help):
    // modal too, so that it comes above that dialog and can be used.
    const Qt::WindowModality modality =
        QApplication::activeModalWidget() && QApplication::activeModalWidget() != this
            ? Qt::ApplicationModal
            : Qt::NonModal;
    // Qt applies a modality change only to a hidden window, so the window is hidden before the
    // change and shown again below.
    if (modality != windowModality()) {
        hide();
        setWindowModality(modality);
    }
    show();
    raise();
    activateWindow();
    // True only when the topic was found; a missing page still shows a notice.
    return page != nullptr;
}

void HelpViewer::Render(const HelpPage* page, int context, bool manual) {
    context_ = context;
    manual_ = manual;
    // Enabled while history_ holds a topic to go back to.
    back_->setEnabled(!history_.empty());
    QString html;
    if (!page) {
        const std::string& path = manual ? manualPath_ : helpPath_;
        html = "<p>" +
               tr("No help is available for topic %1 in %2.")
                   .arg(context)
                   .arg(PathToQt(path).toHtmlEscaped()) +
               "</p>";
        setWindowTitle(tr("Velmora Text Help"));
        browser_->setHtml(html);
        return;
    }
    html += "<h2>" + ToQt(page->title).toHtmlEscaped() + "</h2>";
    bool inList = false;
    bool inPara = false;
    bool inItem = false;
    // Closes the open item, paragraph and list, in that order, so the tags nest properly.
    auto closeBlocks = [&] {
        if (inItem) html += "</li>";
        if (inPara) html += "</p>";
        if (inList) html += "</ul>";
        inPara = inList = inItem = false;
    };
    auto inline_ = [&](std::string_view text) {
        QString out;
        for (const HelpSpan& s : SplitHelpLine(text)) {
            QString t = ToQt(s.text).toHtmlEscaped();
            if (s.isLink) {
                // Link targets are "help:N" or "manual:N", which OnLink splits into scheme and
                // path; for example, context 12 in the manual gives "manual:12".
                out += QString("<a href=\"%1:%2\">%3</a>")
                           .arg(s.toManual ? "manual" : "help")
                           .arg(s.context)
                           .arg(t);
            } else {
                out += t;
            }
        }
        return out;
    };
    // Line markup: a blank line ends every block, "== " starts a heading, and "* " starts a list
    // item. An indented line inside an item continues it, and any other line joins the current
    // paragraph with a space.
    for (const std::string& raw : page->lines) {
        std::string_view line = raw;
        const size_t first = line.find_first_not_of(" \t");
        if (first == std::string_view::npos) {
            closeBlocks();
        } else if (line.starts_with("== ")) {
            closeBlocks();
            html += "<h3>" + inline_(line.substr(3)) + "</h3>";
        } else if (line.starts_with("* ")) {
            // A new item closes an open paragraph and the previous item but keeps the list open.
            if (inPara) html += "</p>";
            if (inItem) html += "</li>";
            inPara = false;
            if (!inList) html += "<ul>";
            inList = inItem = true;
            html += "<li>" + inline_(line.substr(2));
        } else if (inItem && first > 0) {
            // An indented line continues the item above.
            html += " " + inline_(line.substr(first));
        } else {
            // A plain line ends any list before starting or extending a paragraph.
            if (inItem) html += "</li>";
            if (inList) html += "</ul>";
            inList = inItem = false;
            if (!inPara)
                html += "<p>";
            else
                html += " ";
            inPara = true;
            html += inline_(line);
        }
    }
    closeBlocks();
    setWindowTitle(ToQt(page->title) + " - " + tr("Velmora Text Help"));
    browser_->setHtml(html);
}

QString HelpViewer::currentTitle() const {
    return windowTitle();
}

QString HelpViewer::currentText() const {
    return browser_->toPlainText();
}

void HelpViewer::OnLink(const QUrl& url) {
    bool ok = false;
    // A path that is not a number is ignored, and nothing is pushed.
    int context = url.path().toInt(&ok);
    if (!ok) return;
    history_.emplace_back(context_, manual_);
    ShowContext(context, url.scheme() == "manual");
}

void HelpViewer::Back() {
    if (history_.empty()) return;
    // Back pops without pushing, so going back shrinks the history until Render disables the
    // button.
    auto [context, manual] = history_.back();
    history_.pop_back();
    ShowContext(context, manual);
}

}  // namespace velmora
