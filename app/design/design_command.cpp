#include "design_command.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocale>
#include <QString>
#include <iostream>

#include "design_language.h"
#include "sheet/sheet_file.h"
#include "sheet/sheet_page.h"
#include "vantor/overflow.h"

namespace vantor::design_ui {

namespace {

struct DesignCommand {
    Q_DECLARE_TR_FUNCTIONS(DesignCommand)
};

bool HasDisplay() {
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

}  // namespace

int RunSheetRequest(const DesignRequest& request, const QPageSize& page, QDate date,
                    std::ostream& err, const design::TwoPortSolver& solve) {
    const QString file = QString::fromLocal8Bit(request.file);
    const QString frequency = QString::fromLocal8Bit(request.frequency);
    if (!SheetFormatOf(file)) {
        SayProblem(err, DesignCommand::tr("the sheet's file name must end in .pdf, .svg or .png"));
        return 2;  // a usage error, as vantor-cli's --plot x.pdf
    }
    std::optional<SheetContent> content;
    try {
        content = MakeSheetContent(request.frequency, request.units, date);
    } catch (const EOverflow&) {
        SayProblem(
            err,
            DesignCommand::tr("\"%1\": floating-point overflow. No sheet written.").arg(frequency));
        return 1;
    }
    if (!content) {
        SayProblem(err,
                   DesignCommand::tr("\"%1\": no frequency: the text reads as zero or is not a "
                                     "number (the decimal point is '.'). No sheet written.")
                       .arg(frequency));
        return 1;
    }
    if (request.check) {
        std::string why;
        const std::optional<SheetCheckResult> checked =
            CheckForSheet(request.frequency, *request.check, solve, why);
        if (!checked) {
            SayProblem(err,
                       DesignCommand::tr("%1. No sheet written.").arg(QString::fromLocal8Bit(why)));
            return 1;
        }
        content->checked = checked->lines;
        content->bands = checked->bands;
        content->checked_pair = checked->pair;
    }
    const QString problem = WriteSheetFile(file, *content, page);
    if (!problem.isEmpty()) {
        SayProblem(err, problem);
        return 1;
    }
    return 0;
}

int RunWithoutWindow(int& argc, char** argv, const DesignRequest& request) {
    if (request.mode != DesignRequest::Mode::kSheet) {
        QCoreApplication application(argc, argv);
        InstallUserLanguage(application);
        return AnswerWithoutSheet(request, std::cout, std::cerr);
    }
    // The sheet shows nothing on a screen: without a display, draw offscreen.
    if (!HasDisplay() && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    InstallUserLanguage(application);
    return RunSheetRequest(request, SheetPageSizeFor(QLocale::system()), QDate::currentDate(),
                           std::cerr);
}

}  // namespace vantor::design_ui
