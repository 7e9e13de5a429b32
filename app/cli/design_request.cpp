/*
 * Turns the command line into a Request in two stages. A loop checks one option and its value at a
 * time, then a run of checks refuses combinations that no single option shows to be wrong. The
 * first failure writes one message to `err` and ends the read with nothing. The load, balun and
 * power are kept as typed once they pass, while the radius, region and tilt are kept converted.
 * The last check compares the files to write two by two, with the pictures' derived names among
 * them.
 */
#include "design_request.h"

#include <filesystem>
#include <string_view>
#include <system_error>
#include <utility>

#include "argument_reader.h"
#include "cli_design_check.h"
#include "cli_messages.h"
#include "cli_output.h"
#include "vantor/design/path_text.h"
#include "vantor/design/swr_plot.h"
#include "vantor/design/tilt_choices.h"
#include "vantor/design/typed_number.h"
#include "vantor/plain_number.h"

namespace vantor::cli {
namespace {

using design::PathOfUtf8;
using design::Utf8Text;

using namespace vantor::design;

// --radius is typed in millimetres but kept in metres: "1.5" becomes 0.0015.
constexpr double kMetresPerMillimetre = 0.001;

// An option's number above zero, read as the check reads it.
std::optional<double> PositiveOption(std::string_view text) {
    const std::optional<double> value = ReadTypedNumber(text);
    // The negated comparison also refuses a NaN, which a test for "zero or less" would let
    // through.
    if (!value || !(*value > 0)) return std::nullopt;
    return value;
}

// Where the file system takes a name: "a.csv", "./a.csv" and "d/../a.csv"
// are one place, and so are a link and what it leads to. Names are UTF-8.
std::filesystem::path PlaceOf(const std::string& name) {
    std::error_code problem;
    const std::filesystem::path absolute = std::filesystem::absolute(PathOfUtf8(name), problem);
    // With no absolute path to start from, only the spelling can be tidied: "d/../a.csv" still
    // becomes "a.csv", but links stay unresolved.
    if (problem) return PathOfUtf8(name).lexically_normal();
    // weakly_canonical follows links in the part of the path that exists and tidies the rest, so
    // an output not yet created has a place too.
    const std::filesystem::path place = std::filesystem::weakly_canonical(absolute, problem);
    return problem ? absolute.lexically_normal() : place;
}

// Two tests, as neither is enough alone: equal places catch names whose file does not exist yet,
// and equivalent() catches hard links, one file under two different paths. Taking an error code,
// equivalent() returns false on failure instead of throwing.
bool SameFile(const std::string& a, const std::string& b) {
    std::error_code problem;  // a file that does not exist yet is no hard link
    return PlaceOf(a) == PlaceOf(b) ||
           std::filesystem::equivalent(PathOfUtf8(a), PathOfUtf8(b), problem);
}

// The first two outputs that would write one file, with their options; the
// second would silently overwrite the first.
std::optional<std::pair<NamedOutput, NamedOutput>> OutputsSharingAFile(
    const std::vector<NamedOutput>& outputs) {
    // Each pair is compared once, in list order, so the first of the result is the output listed
    // earlier, not the option typed earlier.
    for (std::size_t i = 0; i < outputs.size(); ++i)
        for (std::size_t j = i + 1; j < outputs.size(); ++j)
            if (SameFile(outputs[i].file, outputs[j].file))
                return std::pair{outputs[i], outputs[j]};
    return std::nullopt;
}

// A file beside another: ("cuts.png", "-azimuth") -> "cuts-azimuth.png".
std::string Beside(const std::string& file, const std::string& suffix) {
    const std::filesystem::path path = PathOfUtf8(file);
    // stem() drops the last extension alone: "a.b.png" with "-along" gives "a.b-along.png". A name
    // without an extension just gains the suffix.
    std::filesystem::path name = path.stem();
    name += suffix;
    name += path.extension();
    return Utf8Text(path.parent_path() / name);
}

// --elevation's whole number of degrees, digits alone: "20" -> 20;
// "0", "90", "+5", "5.0" and "1e1" -> nothing.
std::optional<int> CutElevation(const std::string& text) {
    // The limit of two characters also bounds the sum below at 99, so it cannot overflow. A
    // leading zero is accepted here: "05" is read as 5 and then meets the range check.
    if (text.empty() || text.size() > 2) return std::nullopt;
    int degrees = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        degrees = degrees * 10 + (c - '0');
    }
    if (degrees < kLowestCutElevation || degrees > kHighestCutElevation) return std::nullopt;
    return degrees;
}

}  // namespace

std::string AzimuthCutFile(const std::string& elevation_file) {
    return Beside(elevation_file, "-azimuth");
}

std::string AlongWireCutFile(const std::string& elevation_file) {
    return Beside(elevation_file, "-along");
}

std::vector<NamedOutput> OutputsOf(const Request& request) {
    std::vector<NamedOutput> outputs;
    // A plain string converts to a filled optional, so the pattern's names can go through the same
    // lambda as the optional files.
    const auto add = [&outputs](const char* option, const std::optional<std::string>& file) {
        if (file) outputs.push_back({option, *file});
    };
    add("--csv", request.csv);
    add("--bands-csv", request.bands_csv);
    add("--plot", request.plot);
    add("--touchstone", request.touchstone);
    // The two derived names are listed as well, so that a clash with a name the user never typed
    // is found: --pattern 40m cuts.png with --csv cuts-azimuth.png.
    if (request.pattern) {
        add("--pattern", request.pattern->file);
        add("--pattern", AzimuthCutFile(request.pattern->file));
        add("--pattern", AlongWireCutFile(request.pattern->file));
    }
    return outputs;
}

std::optional<Request> ReadRequest(const std::vector<std::string>& args, Language language,
                                   std::ostream& err) {
    using namespace usage;
    Request request;
    // Returns nullopt, which converts to the function's own result, so `return fail(...)` both
    // reports and stops.
    const auto fail = [&err, language](const Message& why,
                                       std::initializer_list<std::string> figures = {}) {
        err << "vantor-cli: " << Say(why, language, figures) << Say(kSeeHelp, language) << '\n';
        return std::nullopt;
    };
    // Region, ground and tilt have defaults in Request, so their values cannot show whether the
    // option was given. These flags remember it for the checks on the mode, which may come later
    // on the command line.
    bool power_or_region = false;
    bool ground_or_tilt = false;
    // Held apart because --elevation may come before --pattern, when there is no Pattern to put it
    // in.
    std::optional<int> cut_elevation;
    std::string mode_option;
    // No operands here, so "--" is an unknown option like any other.
    arguments::ArgumentReader reader(args, /*double_dash_ends_options=*/false);
    while (const std::optional<arguments::Argument> argument = reader.Next()) {
        const std::string& option = argument->text;
        // Handled before the shared Value() call below, since this option takes no value and must
        // leave the next argument alone.
        if (option == "--no-cache") {
            request.use_cache = false;
            continue;
        }
        // A bare word after the mode is reported together with that mode. One that comes before
        // any mode falls through to the unknown-option refusal.
        if (!argument->option && request.mode != Request::Mode::kNone)
            return fail(kOneFrequency, {mode_option, EscapeForMessage(option)});
        const std::optional<std::string> value = reader.Value();  // the others take one
        if (IsDesignMode(option)) {
            // Refused even when it repeats the first mode. The other options may be repeated, and
            // the last value wins.
            if (request.mode != Request::Mode::kNone) return fail(kOneMode);
            if (!value) return fail(kNeedsFrequency, {option});
            // Whatever IsDesignMode accepts besides --nec and --swr becomes the best-load search,
            // so a new mode needs its own case here.
            request.mode = option == "--nec"   ? Request::Mode::kNec
                           : option == "--swr" ? Request::Mode::kSwr
                                               : Request::Mode::kBestLoad;
            request.text = *value;
            mode_option = option;
        } else if (option == "--load") {
            const std::optional<double> load = value ? ReadTypedNumber(*value) : std::nullopt;
            if (!load || *load < kLowestLoadOhms || *load > kHighestLoadOhms)
                return fail(kLoad,
                            {FormatPlain(kLowestLoadOhms, 6), FormatPlain(kHighestLoadOhms, 6)});
            request.load = *value;
        } else if (option == "--balun") {
            const std::optional<double> balun = value ? PositiveOption(*value) : std::nullopt;
            if (!balun || *balun > kHighestBalunRatio) return fail(kBalun);
            request.balun = *value;
        } else if (option == "--radius") {
            const std::optional<double> radius = value ? PositiveOption(*value) : std::nullopt;
            // A radius below the smallest double in metres ("5e-324") is none.
            if (!radius || !(*radius * kMetresPerMillimetre > 0)) return fail(kRadius);
            request.wire_radius = *radius * kMetresPerMillimetre;
        } else if (option == "--power") {
            if (!value || !PositiveOption(*value)) return fail(kPower);
            request.power = *value;
            power_or_region = true;
        } else if (option == "--region") {
            const std::optional<int> region = value ? ReadRegionChoice(*value) : std::nullopt;
            if (!region) return fail(kRegion);
            request.region = *region;
            power_or_region = true;
        } else if (option == "--ground") {
            if (!value || !FindGroundChoice(*value)) return fail(kGroundKey, {GroundKeyList()});
            request.ground_key = *value;
            ground_or_tilt = true;
        } else if (option == "--tilt") {
            const std::optional<int> tilt = value ? ReadTiltChoice(*value) : std::nullopt;
            if (!tilt) return fail(kTilt, {TiltChoiceList()});
            request.tilt_degrees = *tilt;
            ground_or_tilt = true;
        } else if (option == "--units") {
            if (!value || (*value != "imperial" && *value != "metric")) return fail(kUnits);
            // Assigned in both cases, so a later "metric" undoes an earlier "imperial".
            request.imperial = *value == "imperial";
        } else if (option == "--plot" || option == "--csv" || option == "--touchstone") {
            // The three options differ only in the field they fill: the conditional below yields
            // the field itself, not a copy, and the assignment goes to it.
            if (!value || value->empty()) return fail(kNeedsFile, {option});
            (option == "--plot"  ? request.plot
             : option == "--csv" ? request.csv
                                 : request.touchstone) = *value;
        } else if (option == "--bands-csv") {
            if (!value || value->empty()) return fail(kNeedsFile, {option});
            request.bands_csv = *value;
        } else if (option == "--pattern") {
            // The second of two values: the shared Value() call above has already taken the band.
            const std::optional<std::string> file = reader.Value();
            if (!value || value->empty() || !file || file->empty()) return fail(kPatternNeedsBand);
            request.pattern = Request::Pattern{*value, *file};
        } else if (option == "--elevation") {
            cut_elevation = value ? CutElevation(*value) : std::nullopt;
            if (!cut_elevation)
                return fail(kCutElevation, {std::to_string(kLowestCutElevation),
                                            std::to_string(kHighestCutElevation)});
        } else {
            return fail(kUnknown, {EscapeForMessage(option)});
        }
    }
    using Mode = Request::Mode;
    // From here on the checks need the whole command line, because options come in any order.
    // Their own order decides which message a request with several mistakes gets.
    if (request.mode == Mode::kNone) return fail(kNoMode);
    const bool swr = request.mode == Mode::kSwr;
    if (request.mode == Mode::kNec && !request.use_cache) return fail(kNoCache);
    if (!swr && (request.plot || request.csv || request.touchstone)) return fail(kFilesWithSwr);
    if (!swr && power_or_region) return fail(kPowerRegionWithSwr);
    // --nec alone refuses a ground or tilt; the sweep and the best-load search both take them.
    if (request.mode == Mode::kNec && ground_or_tilt) return fail(kGroundTiltWithSolve);
    if (request.mode == Mode::kBestLoad && (request.load || request.balun))
        return fail(kBestLoadSearches);
    if (request.plot && !PlotFormatOf(*request.plot)) return fail(kPlotName);
    if (!swr && (request.bands_csv || request.pattern)) return fail(kRadiationWithSwr);
    // The two derived pictures keep this file's extension, so the given name is the one checked.
    if (request.pattern && !PlotFormatOf(request.pattern->file)) return fail(kPlotName);
    // Has to come before the next line, which writes into request.pattern and needs it to be
    // there.
    if (cut_elevation && !request.pattern) return fail(kElevationWithPattern);
    if (cut_elevation) request.pattern->elevation_deg = *cut_elevation;
    // Comes last, when the names are final. The message shows the second output's file, which may
    // be one of the derived pictures.
    if (const auto shared = OutputsSharingAFile(OutputsOf(request)))
        return fail(kOneFileTwice, {shared->first.option, shared->second.option,
                                    FileNameForLine(shared->second.file)});
    return request;
}

}  // namespace vantor::cli
