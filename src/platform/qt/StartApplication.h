#pragma once

#include <QApplication>
#include <memory>

namespace quibbit {

// Raises the limits on the process that the game needs more of where the hard limits allow, and
// checks that the threads the toolkit needs can start; where not, ends the process with exit
// status 1 and one line saying which limit. Call it first, before any thread starts.
void MeetStartLimits();

// Constructs the application. Where its window system cannot start (no display reachable, or
// no connection to it to be had), Qt would abort with a core dump and advice to reinstall;
// instead the process ends with exit status 1 and one line on stderr saying what was asked for
// and, for an X display that is there, what failed. Qt's own messages from the start are
// held back meanwhile, and passed on once it has succeeded.
std::unique_ptr<QApplication> StartApplication(int& argc, char** argv);

} // namespace quibbit
