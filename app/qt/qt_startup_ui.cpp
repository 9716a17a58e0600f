/*
 * Supplies the Qt side of start-up: the single-instance check on the data directory, the language
 * dialog, a timed opening screen and the primary screen's height. Requests to come forward from
 * later copies are handled only once SetWindowToRaise has given a window; requests that arrive
 * before that are ignored. state_ is held by reference, so the StartupState must outlive this
 * object.
 */
#include "app/qt/qt_startup_ui.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <cstdio>

#include "config/qt/language_dialog.h"
#include "platform/qt/single_instance.h"

namespace velmora {

QtStartupUi::QtStartupUi(const StartupState& state) : state_(state) {}

QtStartupUi::~QtStartupUi() = default;

bool QtStartupUi::SignalRunningCopy() {
    // Keyed on the directory itself, however the data option spelt it.
    const QString dir =
        SingleInstance::DirectoryKey(QString::fromLocal8Bit(state_.hdPath.c_str()));
    // The SingleInstance is kept in a member so that its activation signal stays connected after
    // this call returns.
    instance_ = std::make_unique<SingleInstance>(dir);
    connect(instance_.get(), &SingleInstance::activationRequested, this, [this] {
        if (!window_) return;
        window_->showNormal();
        window_->raise();
        window_->activateWindow();
    });
    if (!instance_->AnotherIsRunning()) return false;
    // A pid of 0 or less leaves the process part out of the message.
    const qint64 pid = instance_->runningProcess();
    runningCopy_ = "Velmora Text is already running on the data directory " +
                   dir.toLocal8Bit().toStdString() +
                   (pid > 0 ? " (process " + std::to_string(pid) + ")" : std::string()) +
                   "; that copy was asked to come forward.";
    std::fprintf(stderr, "velmora: %s\n", runningCopy_.c_str());
    return true;
}

void QtStartupUi::ChooseLanguage(LanguageList& list, LanguageChoice& choice) {
    TLanguage dialog(nullptr, list, choice);
    dialog.Run();
}

void QtStartupUi::ShowOpeningScreen() {
    auto* label = new QLabel;
    label->setObjectName("OpeningScreen");
    label->setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    label->setText(QStringLiteral("<h1>Velmora Text</h1><p>Bible study</p>"));
    label->setAlignment(Qt::AlignCenter);
    label->setMargin(40);
    label->setStyleSheet("background: #f4efe2; color: #3a2c14; border: 1px solid #8a7650;");
    label->adjustSize();
    if (const QScreen* s = QGuiApplication::primaryScreen()) {
        label->move(s->availableGeometry().center() - label->rect().center());
    }
    label->show();
    // opening_ owns the label, so CloseOpeningScreen deletes it whether the timer or the caller
    // calls it; a second call finds opening_ empty and does nothing. The timer is tied to the
    // label, so an earlier close cancels the timed one.
    opening_.reset(label);
    QTimer::singleShot(1500, label, [this] { CloseOpeningScreen(); });
}

void QtStartupUi::CloseOpeningScreen() {
    opening_.reset();
}

int QtStartupUi::ScreenHeight() {
    const QScreen* s = QGuiApplication::primaryScreen();
    // Returns 0 when there is no primary screen, and uses the screen's full geometry rather than
    // its available area.
    return s ? s->geometry().height() : 0;
}

}  // namespace velmora
