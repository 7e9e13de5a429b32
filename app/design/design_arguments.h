// vantor-design's arguments read into a request, and the answers that need
// neither the window nor the sheet: the usage, and why the arguments are
// wrong. Qt Core alone, and no application needed: texts are translated once
// one runs with its translation installed, and are the English ones before.
#pragma once

#include <QString>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "sheet/sheet_check.h"
#include "sheet/sheet_content.h"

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

// The same from main's arguments, the program's name left out.
DesignRequest ParseDesignArguments(int argc, char** argv);

// The usage text that --help prints, in the language installed.
QString DesignUsage();

// A line on standard error, after the program's name.
void SayProblem(std::ostream& err, const QString& text);

// Answers a request that needs neither the window nor the sheet: kHelp with
// the usage on `out` (status 0); kUsageError, and anything else, with why on
// `err` (status 2).
int AnswerWithoutSheet(const DesignRequest& request, std::ostream& out, std::ostream& err);

}  // namespace vantor::design_ui
