#include "cli_design_check.h"

#include <charconv>
#include <cmath>
#include <exception>
#include <optional>
#include <ostream>
#include <string_view>

#include "cli_output.h"
#include "cli_run.h"
#include "nec_solver.h"
#include "swr_plot.h"
#include "swr_report.h"
#include "vantor/load_choices.h"
#include "vantor/nec_checks.h"
#include "vantor/nec_deck.h"
#include "vantor/nec_model.h"
#include "vantor/overflow.h"
#include "vantor/plain_number.h"
#include "vantor/result_texts.h"

namespace vantor::cli {
namespace {

constexpr double kMetresPerMillimetre = 0.001;
// The usable range reaches five times the lowest frequency.
constexpr double kRangeFactor = 5.0;

struct Request {
    enum class Mode { kNone, kNec, kSwr } mode = Mode::kNone;
    std::string text;
    LoadChoice load = *FindLoadChoice(kDefaultLoadOhms);
    double wire_radius = kDefaultWireRadius;
    std::optional<std::string> plot;
};

// The whole text as a number, '.' whatever the locale.
std::optional<double> WholeNumber(std::string_view text) {
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<LoadChoice> LoadOption(std::string_view text) {
    const std::optional<double> ohms = WholeNumber(text);
    if (!ohms || *ohms != std::trunc(*ohms) || std::abs(*ohms) > 1e6) return std::nullopt;
    return FindLoadChoice(static_cast<int>(*ohms));
}

std::optional<double> RadiusOption(std::string_view text) {
    const std::optional<double> millimetres = WholeNumber(text);
    if (!millimetres || !std::isfinite(*millimetres) || !(*millimetres > 0)) return std::nullopt;
    return *millimetres * kMetresPerMillimetre;
}

// Reads the options; on a bad one writes why and returns nothing.
std::optional<Request> ReadRequest(const std::vector<std::string>& args, std::ostream& err) {
    Request request;
    const auto fail = [&err](const std::string& why) {
        err << "vantor-cli: " << why << " (see --help)\n";
        return std::nullopt;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& option = args[i];
        const bool has_value = i + 1 < args.size();
        if (option == "--nec" || option == "--swr") {
            if (request.mode != Request::Mode::kNone)
                return fail("give only one of --nec and --swr");
            if (!has_value) return fail(option + " needs a frequency");
            request.mode = option == "--nec" ? Request::Mode::kNec : Request::Mode::kSwr;
            request.text = args[++i];
        } else if (option == "--load") {
            const std::optional<LoadChoice> load = has_value ? LoadOption(args[++i]) : std::nullopt;
            if (!load) return fail("--load takes 650, 500 or 390 (ohms)");
            request.load = *load;
        } else if (option == "--radius") {
            const std::optional<double> radius = has_value ? RadiusOption(args[++i]) : std::nullopt;
            if (!radius) return fail("--radius takes the wire radius in millimetres, above zero");
            request.wire_radius = *radius;
        } else if (option == "--plot") {
            if (!has_value || args[i + 1].empty()) return fail("--plot needs a file name");
            request.plot = args[++i];
        } else {
            return fail("unknown or conflicting option '" + EscapeForLine(option) + "'");
        }
    }
    if (request.mode == Request::Mode::kNone) return fail("give --nec or --swr");
    if (request.plot && request.mode != Request::Mode::kSwr) return fail("--plot goes with --swr");
    if (request.plot && !PlotFormatOf(*request.plot))
        return fail("the plot's file name must end in .png or .svg");
    return request;
}

std::string GroundText() {
    return "average ground (relative permittivity " +
           FormatPlain(kAverageGround.relative_permittivity, 6) + ", " +
           FormatPlain(kAverageGround.conductivity, 6) + " S/m)";
}

std::string PlotTitle(double lowest_mhz, const LoadChoice& load) {
    return "Vantor antenna for " + FormatDecimals(lowest_mhz, 3) + " MHz: load " +
           std::to_string(load.load_ohms) + " ohms, balun " + std::to_string(load.balun_ratio) +
           ":1 (" + std::to_string(kCableOhms * load.balun_ratio) + " ohms)";
}

int RunSwr(const Request& request, const NecModel& model, double lowest_mhz, std::ostream& out,
           std::ostream& err) {
    SwrCurve curve;
    try {
        curve = MakeSwrCurve(SolveWithNec2c(model), request.load);
    } catch (const std::exception& e) {  // nec2c's failures, and a system's refusals
        err << "vantor-cli: " << e.what() << '\n';
        return kExitNoResult;
    }
    out << FormatSwrReport(
        {lowest_mhz, kRangeFactor * lowest_mhz, request.load, request.wire_radius, GroundText()},
        curve);
    if (!request.plot) return kExitOk;
    try {
        PlotSwrCurve(curve, PlotTitle(lowest_mhz, request.load), *request.plot);
    } catch (const std::exception& e) {
        err << "vantor-cli: " << e.what() << '\n';
        return kExitNoResult;
    }
    return kExitOk;
}

}  // namespace

bool AsksForDesignCheck(const std::vector<std::string>& args) {
    for (const std::string& arg : args) {
        if (arg == "--") return false;
        if (arg == "--nec" || arg == "--swr") return true;
    }
    return false;
}

int RunDesignCheck(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const std::optional<Request> request = ReadRequest(args, err);
    if (!request) return kExitUsage;
    const std::string shown = "'" + EscapeForLine(request->text) + "'";

    // Step 1: the frequency and the dimensions, as the calculation reads them.
    AntennaDimensions dimensions{};
    try {
        const std::optional<double> lowest = ReadFrequency(request->text);
        if (!lowest || !(*lowest > 0)) {
            err << "vantor-cli: " << shown << " gives no frequency above zero\n";
            return kExitNoResult;
        }
        dimensions = ComputeDimensions(*lowest);
    } catch (const EOverflow& e) {
        err << "vantor-cli: " << shown << ": " << MessageWithFullStop(e.what()) << '\n';
        return kExitNoResult;
    }

    // Step 2: the model, refused when it breaks one of NEC-2's rules.
    const NecModel model =
        BuildAntennaModel(dimensions, {.wire_radius = request->wire_radius,
                                       .load_ohms = static_cast<double>(request->load.load_ohms)});
    const std::vector<std::string> problems = CheckNecModel(model);
    for (const std::string& problem : problems)
        err << "vantor-cli: the NEC-2 model breaks a rule: " << problem << '\n';
    if (!problems.empty()) return kExitNoResult;

    // Step 3: the deck, or its solution.
    if (request->mode == Request::Mode::kNec) {
        out << FormatNecDeck(model);
        return kExitOk;
    }
    return RunSwr(*request, model, dimensions.F, out, err);
}

}  // namespace vantor::cli
