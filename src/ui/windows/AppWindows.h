#pragma once

#include <QObject>
#include <QPointer>

namespace quibbit {

class AppIdentity;
class Random;
class SoundOutput;
class frmAbout;
class frmInstructions;
class frmSnake;

// The program's three windows: it opens the main window, opens each help window once (an
// open one comes to the front), and says when none of them is open any more.
class AppWindows : public QObject {
    Q_OBJECT

public:
    AppWindows(Random& randoms, SoundOutput& sounds, const AppIdentity& identity,
               QObject* parent = nullptr);

    // The application's name, version, icon and desktop entry, and its own rule for when the
    // process ends: call once, after the QApplication exists.
    static void SetUpApplication(const AppIdentity& identity);

    void Start();
    void OpenInstructions();
    void OpenAbout();
    // Closes every window, and so ends the program.
    void CloseAll();

    // The open windows; null when closed.
    frmSnake* Main() const;
    frmInstructions* Instructions() const;
    frmAbout* About() const;

Q_SIGNALS:
    void AllClosed();

private:
    void Track(QWidget& window);
    void OnWindowGone(QObject* window);

    Random& Randoms;
    SoundOutput& Sounds;
    const AppIdentity& Identity;
    // Watched as plain objects: a window being destroyed is no longer its own type, and a
    // typed QPointer would downcast it.
    QPointer<QObject> Snake;
    QPointer<QObject> InstructionsWindow;
    QPointer<QObject> AboutWindow;
};

} // namespace quibbit
