#include "cli_design_check.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <exception>
#include <fstream>
#include <optional>
#include <ostream>
#include <string_view>

#include "cli_messages.h"
#include "cli_output.h"
#include "exit_status.h"
#include "swr_report.h"
#include "terminal_run.h"
#include "vantor/design/best_load.h"
#include "vantor/design/design_check.h"
#include "vantor/design/exports.h"
#include "vantor/design/load_choices.h"
#include "vantor/design/nec_deck.h"
#include "vantor/design/solver.h"
#include "vantor/design/study.h"
#include "vantor/design/swr_plot.h"
#include "vantor/feet_and_inches.h"
#include "vantor/plain_number.h"

namespace vantor::cli {
namespace {

using namespace vantor::design;

constexpr double kMetresPerMillimetre = 0.001;

struct Request {
    enum class Mode { kNone, kNec, kSwr, kBestLoad } mode = Mode::kNone;
    std::string text;
    std::optional<double> load;
    std::optional<double> balun;
    double wire_radius = kDefaultWireRadius;
    double transmitter_watts = kDefaultTransmitterWatts;
    int region = kDefaultRegion;
    bool imperial = false;
    std::optional<std::string> plot;
    std::optional<std::string> csv;
    std::optional<std::string> touchstone;
    bool use_cache = true;
};

// The whole text as a number, '.' whatever the locale.
std::optional<double> WholeNumber(std::string_view text) {
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<double> PositiveOption(std::string_view text) {
    const std::optional<double> value = WholeNumber(text);
    if (!value || !(*value > 0)) return std::nullopt;
    return value;
}

// Reads the options; on a bad one writes why and returns nothing.
std::optional<Request> ReadRequest(const std::vector<std::string>& args, std::ostream& err) {
    Request request;
    const auto fail = [&err](const std::string& why) {
        err << "vantor-cli: " << why << " (see --help)\n";
        return std::nullopt;
    };
    // No operands here, so "--" is an unknown option like any other.
    arguments::ArgumentReader reader(args, /*double_dash_ends_options=*/false);
    while (const std::optional<arguments::Argument> argument = reader.Next()) {
        const std::string& option = argument->text;
        if (option == "--no-cache") {
            request.use_cache = false;
            continue;
        }
        const std::optional<std::string> value = reader.Value();  // the others take one
        if (IsDesignMode(option)) {
            if (request.mode != Request::Mode::kNone)
                return fail("give only one of --nec, --swr and --best-load");
            if (!value) return fail(option + " needs a frequency");
            request.mode = option == "--nec"   ? Request::Mode::kNec
                           : option == "--swr" ? Request::Mode::kSwr
                                               : Request::Mode::kBestLoad;
            request.text = *value;
        } else if (option == "--load") {
            request.load = value ? WholeNumber(*value) : std::nullopt;
            if (!request.load || *request.load < kLowestLoadOhms ||
                *request.load > kHighestLoadOhms)
                return fail("--load takes the load resistor in ohms, from 50 to 5000");
        } else if (option == "--balun") {
            request.balun = value ? PositiveOption(*value) : std::nullopt;
            if (!request.balun || *request.balun > kHighestBalunRatio)
                return fail(
                    "--balun takes the ratio N of an N:1 balun as a plain number (--balun 9)");
        } else if (option == "--radius") {
            const std::optional<double> radius = value ? PositiveOption(*value) : std::nullopt;
            if (!radius) return fail("--radius takes the wire radius in millimetres, above zero");
            request.wire_radius = *radius * kMetresPerMillimetre;
        } else if (option == "--power") {
            const std::optional<double> watts = value ? PositiveOption(*value) : std::nullopt;
            if (!watts) return fail("--power takes the transmitter's power in watts, above zero");
            request.transmitter_watts = *watts;
        } else if (option == "--region") {
            if (!value || (*value != "1" && *value != "2" && *value != "3"))
                return fail("--region takes the ITU region: 1, 2 or 3");
            request.region = (*value)[0] - '0';
        } else if (option == "--units") {
            if (!value || (*value != "imperial" && *value != "metric"))
                return fail("--units takes metric or imperial");
            request.imperial = *value == "imperial";
        } else if (option == "--plot" || option == "--csv" || option == "--touchstone") {
            if (!value || value->empty()) return fail(option + " needs a file name");
            (option == "--plot"  ? request.plot
             : option == "--csv" ? request.csv
                                 : request.touchstone) = *value;
        } else {
            return fail("unknown or conflicting option '" + EscapeForLine(option) + "'");
        }
    }
    using Mode = Request::Mode;
    if (request.mode == Mode::kNone) return fail("give --nec, --swr or --best-load");
    const bool swr = request.mode == Mode::kSwr;
    if (request.mode == Mode::kNec && !request.use_cache)
        return fail("--no-cache goes with --swr and --best-load");
    if (!swr && (request.plot || request.csv || request.touchstone))
        return fail("--plot, --csv and --touchstone go with --swr");
    if (request.mode == Mode::kBestLoad && (request.load || request.balun))
        return fail(
            "--best-load searches the load and the balun itself: leave out --load and --balun");
    if (request.plot && !PlotFormatOf(*request.plot))
        return fail("the plot's file name must end in .png or .svg");
    return request;
}

bool WriteFile(const std::string& name, const std::string& text, std::ostream& err) {
    std::ofstream file(name, std::ios::binary);
    file << text;
    file.close();
    if (file) return true;
    err << "vantor-cli: cannot write " << EscapeForLine(name) << '\n';
    return false;
}

std::string DimensionsLine(const AntennaDimensions& d, bool imperial) {
    const auto length = [imperial](double metres) {
        return FormatDecimals(metres, 2) + " m" +
               (imperial ? " (" + FeetAndInches(metres) + ")" : std::string());
    };
    return "Antenna: A " + length(d.A) + ", B " + length(d.B) + ", T " + length(d.T) + ", H " +
           length(d.H30) + " for 30 degrees\n";
}

int RunSwr(const Request& request, const PreparedCheck& check, const LoadAndBalun& pair,
           std::ostream& out, std::ostream& err) {
    const AntennaDimensions& d = check.dimensions;
    const int regions[] = {request.region};
    const DesignStudy study = SolveOnTerminal(check.model, regions, request.use_cache, err);
    const StudyFigures figures = FiguresForPair(study, pair, request.region);
    const SwrCurve& curve = figures.curve;

    out << FormatSwrReport({d.F, study.high_mhz, pair, request.wire_radius, GroundDescription(),
                            DimensionsLine(d, request.imperial)},
                           curve);
    out << FormatResistorReport(figures.shares, request.transmitter_watts);
    out << FormatBandReport(figures.bands, request.region);

    const std::string description = CheckDescription(d.F, pair);
    if (request.csv && !WriteFile(*request.csv, FormatCsv(curve), err)) return kExitNoResult;
    if (request.touchstone &&
        !WriteFile(*request.touchstone, FormatTouchstone(curve, pair.balun_ratio, description),
                   err))
        return kExitNoResult;
    if (request.plot) {
        try {
            PlotSwrCurve(curve, CurveTitle(d.F, pair, Language::kEnglish), *request.plot);
        } catch (const std::exception& e) {
            err << "vantor-cli: " << e.what() << '\n';
            return kExitNoResult;
        }
    }
    return kExitOk;
}

int RunBestLoad(const Request& request, const PreparedCheck& check, std::ostream& out,
                std::ostream& err) {
    const AntennaDimensions& d = check.dimensions;
    const DesignStudy study = SolveOnTerminal(check.model, {}, request.use_cache, err);
    std::vector<PairFigures> drawing;
    for (const LoadChoice& choice : kLoadChoices)
        drawing.push_back(FiguresOfPair(study.sweep, {static_cast<double>(choice.load_ohms),
                                                      static_cast<double>(choice.balun_ratio)}));
    out << FormatBestLoadReport({d.F, kRangeFactor * d.F, request.wire_radius, GroundDescription(),
                                 DimensionsLine(d, request.imperial)},
                                BestPairForEachBalun(study.sweep), drawing);
    return kExitOk;
}

}  // namespace

int RunDesignCheck(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const std::optional<Request> request = ReadRequest(args, err);
    if (!request) return kExitUsage;
    const std::string shown = "'" + EscapeForLine(request->text) + "'";

    const Language language = UserLanguage();

    // Step 1: the load and its balun.
    PairProblem problem;
    const std::optional<LoadAndBalun> pair =
        ChooseLoadAndBalun(request->load.value_or(kDefaultLoadOhms), request->balun, problem);
    if (!pair) {
        err << "vantor-cli: " << DescribePairProblem(problem, language) << '\n';
        return kExitUsage;
    }

    // Step 2: the dimensions and the model, refused outside the range the
    // check models or when it breaks one of NEC-2's rules.
    const PreparedCheck check = PrepareCheck(
        request->text, {.wire_radius = request->wire_radius, .load_ohms = pair->load_ohms});
    if (check.refusal == PreparedCheck::Refusal::kBrokenRules) {
        static const Message kBreaks{"the NEC-2 model breaks a rule: ",
                                     "le modele NEC-2 enfreint une regle : "};
        for (const NecRuleBreach& breach : check.broken_rules)
            err << "vantor-cli: " << Say(kBreaks, language) << DescribeBreach(breach, language)
                << '\n';
        return kExitNoResult;
    }
    if (!check.Ready()) {
        err << "vantor-cli: " << DescribeRefusal(check, shown, language) << '\n';
        return kExitNoResult;
    }

    // Step 3: the deck, or its solution.
    if (request->mode == Request::Mode::kNec) {
        out << FormatNecDeck(check.model);
        return kExitOk;
    }
    try {
        if (request->mode == Request::Mode::kBestLoad)
            return RunBestLoad(*request, check, out, err);
        return RunSwr(*request, check, *pair, out, err);
    } catch (const SolverCancelled&) {
        err << "vantor-cli: stopped\n";
        return kExitInterrupted;
    } catch (const std::exception& e) {  // nec2c's failures, and a system's refusals
        err << "vantor-cli: " << e.what() << '\n';
        return kExitNoResult;
    }
}

}  // namespace vantor::cli
