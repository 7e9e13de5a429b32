/*
 * Carries a design check from its arguments to an exit status. RunDesignCheck has the request
 * planned, then either prints the NEC deck at once or tests the outputs and passes the plan to
 * RunSwr or RunBestLoad. Those two get their results from RunOnTerminal and print reports to out,
 * while messages go to err. Exceptions that leave them are turned into a message and a status in
 * RunDesignCheck.
 */
#include "cli_design_check.h"

#include <exception>
#include <optional>
#include <ostream>
#include <string_view>
#include <system_error>
#include <vector>

#include "cli_messages.h"
#include "cli_output.h"
#include "design_plan.h"
#include "design_request.h"
#include "exit_status.h"
#include "swr_report.h"
#include "terminal_run.h"
#include "vantor/design/best_load.h"
#include "vantor/design/check_run.h"
#include "vantor/design/design_check.h"
#include "vantor/design/exports.h"
#include "vantor/design/grounds.h"
#include "vantor/design/load_choices.h"
#include "vantor/design/nec_deck.h"
#include "vantor/design/output_file.h"
#include "vantor/design/path_text.h"
#include "vantor/design/pattern_plot.h"
#include "vantor/design/reasons.h"
#include "vantor/design/solver.h"
#include "vantor/design/study.h"
#include "vantor/design/swr_plot.h"
#include "vantor/design/wire_to_cut.h"
#include "vantor/feet_and_inches.h"
#include "vantor/plain_number.h"

namespace vantor::cli {
namespace {

using namespace vantor::design;

// Used both by the test before the run and by the write after it, so the two failures read alike.
// {2} is the system's own text, whatever the language.
const Message kCannotWrite{"cannot write {1}: {2}", "impossible d'ecrire {1} : {2}"};

// Reports a failed write on err and returns false, leaving the exit status to the caller. Only
// std::system_error is caught; another exception goes on to RunDesignCheck's handlers.
bool WriteFile(const std::string& name, const std::string& text, Language language,
               std::ostream& err) {
    try {
        ReplaceFile(PathOfUtf8(name), text);
        return true;
    } catch (const std::system_error& error) {
        err << "vantor-cli: "
            << Say(kCannotWrite, language, {FileNameForLine(name), error.code().message()}) << '\n';
        return false;
    }
}

// Every file asked for can be written, and gnuplot is there for --plot:
// said before the sweep, not after it.
bool OutputsCanBeWritten(const Request& request, Language language, std::ostream& err) {
    // Stops at the first output with a problem, so one message is printed even when several files
    // have one.
    for (const NamedOutput& output : OutputsOf(request)) {
        if (const std::error_code problem = OutputPathProblem(PathOfUtf8(output.file))) {
            err << "vantor-cli: "
                << Say(kCannotWrite, language, {FileNameForLine(output.file), problem.message()})
                << '\n';
            return false;
        }
    }
    // --pattern draws with the same plotter, so either option requires it; a run with neither does
    // not look for it.
    if ((request.plot || request.pattern) && !FindPlotter()) {
        err << "vantor-cli: " << Say(kPlotterMissing, language) << '\n';
        return false;
    }
    return true;
}

// Metres are given in both unit systems; imperial adds feet and inches in brackets, worked out
// from the unrounded metres.
std::string Length(double metres, int decimals, bool imperial) {
    return FormatDecimals(metres, decimals) + " m" +
           (imperial ? " (" + FeetAndInches(metres) + ")" : std::string());
}

// The calculator's dimensions, and how high the model's wire reaches.
std::string DimensionsLine(const PreparedCheck& check, int tilt_degrees, bool imperial,
                           Language language) {
    const AntennaDimensions& d = check.dimensions;
    const auto length = [imperial](double metres) { return Length(metres, 2, imperial); };
    // The order fills {1} to {6} of kAntennaLine. {4} comes from the dimensions and the tilt, {6}
    // from the model's wires, so the two heights can differ.
    return Say(words::kAntennaLine, language,
               {length(d.A), length(d.B), length(d.T), length(MastHeightForTilt(d, tilt_degrees)),
                std::to_string(tilt_degrees), length(HighestWireHeight(check.model))}) +
           '\n';
}

// The wire to cut for the whole antenna, beside the calculator's "Fil
// conducteur" (wire lengths with the calculator's 3 decimals).
std::string WireLines(const AntennaDimensions& d, bool imperial, Language language) {
    const WireToCut wire = WireForWholeAntenna(d);
    const auto length = [imperial](double metres) { return Length(metres, 3, imperial); };
    // The order fills {1} to {6} of kWireLines. The total is halved for {2} because the text reads
    // "{1} (2 x {2})": 50 m is shown as 2 x 25 m.
    return Say(words::kWireLines, language,
               {length(wire.calculator_total), length(wire.calculator_total / 2),
                length(wire.conductor), length(wire.spacer), length(wire.total),
                length(wire.spare)}) +
           '\n';
}

// Prints all the reports before writing any file, so a failed write still leaves the full text on
// out. The first failure ends the run: the outputs that come later in this order are not
// attempted, and nothing here removes those already written.
int RunSwr(const Request& request, const CheckPlan& plan, Language language, std::ostream& out,
           std::ostream& err) {
    const AntennaDimensions& d = plan.check.dimensions;
    const LoadAndBalun& pair = plan.pair;
    const CheckResult result = RunOnTerminal(plan, err, language);
    const DesignStudy& study = result.study;
    // curve below refers into this object, so it has to stay a named local until the last output
    // is done.
    const StudyFigures figures = result.Figures();
    const SwrCurve& curve = figures.curve;

    // The dimensions and the wire lines travel as one text, each part ending its own line;
    // RunBestLoad passes the dimensions alone.
    out << FormatSwrReport(
        {d.F, study.high_mhz, pair, request.wire_radius,
         GroundDescription(*FindGroundChoice(request.ground_key), language),
         DimensionsLine(plan.check, request.tilt_degrees, request.imperial, language) +
             WireLines(d, request.imperial, language)},
        curve, language);
    out << FormatResistorReport(figures.shares, plan.transmitter_watts, pair.load_ohms, language);
    out << FormatBandReport(figures.bands, request.region, language);
    out << FormatRadiationReport(figures.bands, figures.radiation, curve, figures.budget, language);

    // The && keeps an option that was not given from being dereferenced, and its text from being
    // formatted.
    if (request.csv && !WriteFile(*request.csv, FormatCsv(curve, figures.budget), language, err))
        return kExitWriteFailed;
    if (request.bands_csv &&
        !WriteFile(*request.bands_csv, FormatBandsCsv(figures.bands, figures.radiation), language,
                   err))
        return kExitWriteFailed;
    if (request.touchstone &&
        !WriteFile(*request.touchstone,
                   TouchstoneOfCheck(curve, d.F, pair, request.ground_key, request.tilt_degrees),
                   language, err))
        return kExitWriteFailed;
    if (request.plot) {
        // A std::exception from the drawing ends in kExitNoResult, whereas a failed data file
        // above ends in kExitWriteFailed.
        try {
            PlotSwrCurve(curve, StudyBands(study, request.region), CurveTitle(d.F, pair, language),
                         PathOfUtf8(*request.plot), language);
        } catch (const std::exception& e) {
            err << "vantor-cli: " << e.what() << '\n';
            return kExitNoResult;
        }
    }
    if (request.pattern) {
        // The loop reads this list and figures.radiation with one index, so both must hold the
        // same bands in the same order.
        const std::vector<AmateurBand> bands = StudyBands(study, request.region);
        const std::optional<AmateurBand> band = BandNamed(bands, request.pattern->band);
        for (std::size_t i = 0; i < figures.radiation.size(); ++i) {
            // Testing band first also guards the band->name reads below against an empty optional.
            if (!band || bands[i].name != band->name) continue;
            const BandRadiation& r = figures.radiation[i];
            const PatternSetting setting{
                band->name, r.centre_mhz,
                GroundName(*FindGroundChoice(request.ground_key), language), request.tilt_degrees};
            const int elevation = request.pattern->elevation_deg;
            // One option gives three pictures: the elevation cut across the wire under the name
            // given, then the azimuth cut and the cut along the wire under names derived from it.
            // They share one try, so a failure skips those that follow.
            try {
                PlotPattern(ElevationPicture(ElevationPlane::kAcrossWire, r.across_wire_cut,
                                             r.figures, setting, language),
                            PathOfUtf8(request.pattern->file));
                PlotPattern(AzimuthPicture(AzimuthCutAt(r, elevation), elevation, r.figures,
                                           setting, language),
                            PathOfUtf8(AzimuthCutFile(request.pattern->file)));
                PlotPattern(ElevationPicture(ElevationPlane::kAlongWire, r.along_wire_cut,
                                             r.figures, setting, language),
                            PathOfUtf8(AlongWireCutFile(request.pattern->file)));
            } catch (const std::exception& e) {
                err << "vantor-cli: " << e.what() << '\n';
                return kExitNoResult;
            }
        }
    }
    return kExitOk;
}

// Runs the plan once and takes both the drawing's pairs and the best pair for each balun from that
// single sweep. It writes no files, so a run that returns normally gives kExitOk.
int RunBestLoad(const Request& request, const CheckPlan& plan, Language language, std::ostream& out,
                std::ostream& err) {
    const AntennaDimensions& d = plan.check.dimensions;
    const DesignStudy study = RunOnTerminal(plan, err, language).study;
    // Keeps the order of kLoadChoices, which is the order the report receives.
    std::vector<PairFigures> drawing;
    for (const LoadChoice& choice : kLoadChoices)
        drawing.push_back(FiguresOfPair(study.sweep, {static_cast<double>(choice.load_ohms),
                                                      static_cast<double>(choice.balun_ratio)}));
    out << FormatBestLoadReport(
        {d.F, kRangeFactor * d.F, request.wire_radius,
         GroundDescription(*FindGroundChoice(request.ground_key), language),
         DimensionsLine(plan.check, request.tilt_degrees, request.imperial, language)},
        BestPairForEachBalun(study.sweep), drawing, language);
    return kExitOk;
}

}  // namespace

int RunDesignCheck(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const Language language = UserLanguage();
    // Steps 1 and 2: the options, the load and its balun, the dimensions and
    // the model.
    const DesignPlan planned = PlanDesignCheck(args, language, err);
    // The status is passed on with no message added here; the request is dereferenced only past
    // this point.
    if (planned.status != kExitOk) return planned.status;
    // request and plan refer into planned, which must live until the run ends.
    const Request& request = *planned.request;
    const CheckPlan& plan = planned.plan;

    // Step 3: the deck, or its solution, once the files asked for can be
    // written.
    if (request.mode == Request::Mode::kNec) {
        // Printing the deck needs the model but no run, so this mode returns before the output
        // test and the solver's handlers.
        out << FormatNecDeckWithPattern(plan.check.model, StudyGridsFor(plan.check.model).sweep);
        return kExitOk;
    }
    // The same status covers a missing plotter, since the test answers only yes or no.
    if (!OutputsCanBeWritten(request, language, err)) return kExitWriteFailed;
    // Handlers are tried in order, so std::exception has to stay last: placed first, it would take
    // whichever of the others derives from it, and their own wording or status would be lost.
    try {
        if (request.mode == Request::Mode::kBestLoad)
            return RunBestLoad(request, plan, language, out, err);
        return RunSwr(request, plan, language, out, err);
    } catch (const SolverCancelled&) {
        static const Message kStopped{"stopped", "arrete"};
        err << "vantor-cli: " << Say(kStopped, language) << '\n';
        return kExitInterrupted;
    } catch (const NecRunError& e) {
        err << "vantor-cli: " << DescribeRunError(e, language) << '\n';
        return kExitNoResult;
    } catch (const std::exception& e) {  // a system's refusals
        // Printed as the exception words it, without regard to the user's language.
        err << "vantor-cli: " << e.what() << '\n';
        return kExitNoResult;
    }
}

}  // namespace vantor::cli
