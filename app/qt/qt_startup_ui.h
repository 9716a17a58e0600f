#pragma once
// What start-up asks of the screen: the single-instance check, the language
// dialog, the opening screen and the screen height.

#include <QObject>
#include <QString>
#include <memory>
#include <string>

#include "config/startup.h"

class QWidget;

namespace velmora {

class SingleInstance;

class QtStartupUi : public QObject, public StartupUi {
    Q_OBJECT
  public:
    // Two copies on the same data directory are the same program; the
    // directory is known once start-up has found it.
    explicit QtStartupUi(const StartupState& state);
    ~QtStartupUi() override;

    // Keyed on the data directory as the system resolves it; when another
    // copy holds it, says which (runningCopy(), also on standard error).
    bool SignalRunningCopy() override;
    const std::string& runningCopy() const { return runningCopy_; }
    void ChooseLanguage(LanguageList& list, LanguageChoice& choice) override;
    void ShowOpeningScreen() override;
    int ScreenHeight() override;

    // Called when a later copy asks this one to come forward.
    void SetWindowToRaise(QWidget* window) { window_ = window; }
    void CloseOpeningScreen();

  private:
    const StartupState& state_;
    std::unique_ptr<SingleInstance> instance_;
    QWidget* window_ = nullptr;
    std::unique_ptr<QWidget> opening_;
    std::string runningCopy_;
};

}  // namespace velmora
