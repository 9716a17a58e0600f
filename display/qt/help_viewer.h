#pragma once
// Our help viewer: a top-level window that shows one page of a help file
// (display/help_file.h) and follows its links. One viewer serves the program;
// ShowContext brings it forward at a page.

#include <QWidget>
#include <string>
#include <vector>

#include "display/help_file.h"

class QTextBrowser;
class QPushButton;
class QLabel;

namespace velmora {

class HelpViewer : public QWidget {
    Q_OBJECT
  public:
    explicit HelpViewer(FileSystem& fs, QWidget* parent = nullptr);

    // The two files; they are read again when the path changes.
    void SetFiles(const std::string& helpPath, const std::string& manualPath);
    // Shows the page of the help file (manual false) or of the manual.
    // False when the file or the page is missing (the viewer then says so).
    bool ShowContext(int context, bool manual);

    int currentContext() const { return context_; }
    bool showingManual() const { return manual_; }
    QString currentTitle() const;
    QString currentText() const;

  private:
    void Render(const HelpPage* page, int context, bool manual);
    void OnLink(const QUrl& url);
    void Back();
    const HelpFile* FileOf(bool manual);

    FileSystem& fs_;
    std::string helpPath_, manualPath_;
    HelpFile help_, manualFile_;
    bool helpLoaded_ = false, manualLoaded_ = false;
    int context_ = -1;
    bool manual_ = false;
    std::vector<std::pair<int, bool>> history_;
    QTextBrowser* browser_;
    QPushButton* back_;
    QPushButton* contents_;
};

}  // namespace velmora
