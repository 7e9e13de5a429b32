// The command line of vantor-design: the window, or the sheet without one.
#pragma once

#include <QDate>
#include <QPageSize>
#include <QString>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "sheet/sheet_check.h"
#include "sheet/sheet_content.h"
#include "vantor/design/solver.h"

namespace vantor::design_ui {

// What is wrong with the arguments, worded once the application and its
// translation are there: `source` is the English text, with %1 standing for
// `argument` when there is one (and only then: Qt warns of a %1 missing).
struct UsageError {
    const char* source = nullptr;
    std::optional<std::string> argument;

    QString Text() const;
};

// What the arguments ask for.
struct DesignRequest {
    enum class Mode { kWindow, kSheet, kHelp, kUsageError };
    Mode mode = Mode::kWindow;
    std::string frequency;  // as typed; empty: the window starts with its default
    std::string file;       // the sheet's file
    Units units = Units::kMetric;
    bool use_cache = true;            // the solver reads and writes the user's cache
    std::optional<SheetCheck> check;  // --check: the sheet carries the NEC-2 check
    UsageError error;                 // what is wrong, for kUsageError
};

// Reads the program's arguments (without the program's name):
//   [--units metric|imperial] [--no-cache] [FREQUENCY]  the window
//   --sheet FREQUENCY FILE [--units metric|imperial]  the sheet, no window
//     [--check [--load OHMS] [--balun N] [--power W]]  with the NEC-2 check
//   --help                                            the usage
// Options may stand in any order; "--" ends them, so that a frequency may
// begin with "--". Anything else is a usage error.
DesignRequest ParseDesignArguments(const std::vector<std::string>& arguments);

// The usage text that --help prints, in the language installed.
QString DesignUsage();

// Writes the sheet a kSheet request asks for, on `page`, dated `date`, with
// no window; with --check, solves first, with `solve` when it is set (a
// test's stand-in), else with nec2c as the request says. Needs a running
// QGuiApplication. Returns the exit status: 0 when the file is written; 1,
// with a message on `err` and no file written, when the frequency gives
// nothing or overflows, the check fails, or the file cannot be written.
int RunSheetRequest(const DesignRequest& request, const QPageSize& page, QDate date,
                    std::ostream& err, const design::TwoPortSolver& solve = {});

// The same from main's arguments, the program's name left out.
DesignRequest ParseDesignArguments(int argc, char** argv);

// Everything the program does without its window, for a request that is not
// kWindow: --sheet (on the offscreen platform when there is no display and
// none is chosen), --help, and usage errors (status 2), all in the user's
// language. Returns the exit status.
int RunWithoutWindow(int& argc, char** argv, const DesignRequest& request);

}  // namespace vantor::design_ui
