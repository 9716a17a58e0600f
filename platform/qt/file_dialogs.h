#pragma once
// The platform's file choosers, with a "next answer" hook: a queued answer is
// returned without showing a dialog (an empty answer stands for Cancel), and
// with auto-answer on an unanswered chooser is cancelled unseen.

#include <deque>
#include <string>

class QWidget;

namespace velmora {

class FileDialogs {
  public:
    // Paths are in the local file system's encoding; empty when cancelled.
    // filter as Qt writes it ("Verse lists (*.lst);;All files (*)").
    std::string OpenFile(QWidget* parent, const std::string& title, const std::string& dir,
                         const std::string& filter);
    std::string SaveFile(QWidget* parent, const std::string& title, const std::string& dir,
                         const std::string& filter);
    std::string Directory(QWidget* parent, const std::string& title, const std::string& dir);

    void QueueAnswer(const std::string& path) { answers_.push_back(path); }
    void SetAutoAnswer(bool on) { autoAnswer_ = on; }
    int asked() const { return asked_; }

  private:
    // True when the answer comes from the queue or auto-answer.
    bool Scripted(std::string& answer);

    std::deque<std::string> answers_;
    bool autoAnswer_ = false;
    int asked_ = 0;
};

}  // namespace velmora
