/*
 * Wraps the three Qt file choosers so that each first asks Scripted for an answer: a queued path
 * first, then an empty auto-answer, and only then the real dialog. Every call counts in asked_,
 * scripted or not. Queued answers are returned as given, without the PathFromQt conversion that a
 * real dialog's result gets.
 */
#include "platform/qt/file_dialogs.h"

#include <QFileDialog>

#include "platform/qt/qt_text.h"

namespace velmora {

bool FileDialogs::Scripted(std::string& answer) {
    ++asked_;
    if (!answers_.empty()) {
        answer = answers_.front();
        answers_.pop_front();
        return true;
    }
    // Auto-answer clears answer, so the caller sees a Cancel.
    if (autoAnswer_) {
        answer.clear();
        return true;
    }
    return false;
}

std::string FileDialogs::OpenFile(QWidget* parent, const std::string& title, const std::string& dir,
                                  const std::string& filter) {
    std::string answer;
    if (Scripted(answer)) return answer;
    return PathFromQt(
        QFileDialog::getOpenFileName(parent, ToQt(title), PathToQt(dir), ToQt(filter)));
}

std::string FileDialogs::SaveFile(QWidget* parent, const std::string& title, const std::string& dir,
                                  const std::string& filter) {
    std::string answer;
    if (Scripted(answer)) return answer;
    return PathFromQt(
        QFileDialog::getSaveFileName(parent, ToQt(title), PathToQt(dir), ToQt(filter)));
}

std::string FileDialogs::Directory(QWidget* parent, const std::string& title,
                                   const std::string& dir) {
    std::string answer;
    if (Scripted(answer)) return answer;
    return PathFromQt(QFileDialog::getExistingDirectory(parent, ToQt(title), PathToQt(dir)));
}

}  // namespace velmora
