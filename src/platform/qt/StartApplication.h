#pragma once

#include <QApplication>
#include <memory>

namespace quibbit {

// Constructs the application. Where its window system cannot start (no display reachable, or
// no connection to it to be had), Qt would abort with a core dump and advice to reinstall;
// instead the process ends with exit status 1 and one line on stderr saying what was asked for
// and, for an X display that is there, what failed. Qt's own messages from the start are
// held back meanwhile, and passed on once it has succeeded.
std::unique_ptr<QApplication> StartApplication(int& argc, char** argv);

} // namespace quibbit
