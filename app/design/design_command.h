// The command line of vantor-design: the window, or the sheet without one.
#pragma once

#include <QDate>
#include <QPageSize>
#include <ostream>

#include "design_arguments.h"
#include "vantor/design/solver.h"

namespace vantor::design_ui {

// Writes the sheet a kSheet request asks for, on `page`, dated `date`, with
// no window; with --check, solves first, with `solve` when it is set (a
// test's stand-in), else with nec2c as the request says. Needs a running
// QGuiApplication. Returns the exit status: 0 when the file is written; 1,
// with a message on `err` and no file written, when the frequency gives
// nothing or overflows, the check fails, or the file cannot be written.
int RunSheetRequest(const DesignRequest& request, const QPageSize& page, QDate date,
                    std::ostream& err, const design::TwoPortSolver& solve = {});

// Everything the program does without its window, for a request that is not
// kWindow: --sheet (on the offscreen platform when there is no display and
// none is chosen), --help, and usage errors (status 2), all in the user's
// language. Returns the exit status.
int RunWithoutWindow(int& argc, char** argv, const DesignRequest& request);

}  // namespace vantor::design_ui
