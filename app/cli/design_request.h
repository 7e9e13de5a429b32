// vantor-cli's design options read into one request: the mode, the texts
// that the check reads itself, the model's choices and the files to write.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "vantor/antenna_facts.h"
#include "vantor/design/bands.h"
#include "vantor/design/figures.h"
#include "vantor/design/grounds.h"
#include "vantor/design/nec_model.h"
#include "vantor/design/pattern_picture.h"

namespace vantor::cli {

struct Request {
    enum class Mode { kNone, kNec, kSwr, kBestLoad } mode = Mode::kNone;
    std::string text;
    // As typed; read again, by the same rule, by the check.
    std::optional<std::string> load;
    std::optional<std::string> balun;
    std::string power;
    double wire_radius = design::kDefaultWireRadius;
    int region = design::kDefaultRegion;
    bool imperial = false;
    std::optional<std::string> plot;
    std::optional<std::string> csv;
    std::optional<std::string> touchstone;
    bool use_cache = true;
    std::string ground_key{design::kDefaultGroundKey};
    int tilt_degrees = kTiltDegrees;
    // The radiation's outputs.
    std::optional<std::string> bands_csv;
    struct Pattern {
        std::string band;  // "40m" or "40 m"
        std::string file;  // the elevation cut across the wire; the others beside it
        int elevation_deg = design::kDefaultCutElevation;  // the azimuth cut's
    };
    std::optional<Pattern> pattern;
};

// The azimuth cut's file beside the elevation cut's: "cuts.png" ->
// "cuts-azimuth.png".
std::string AzimuthCutFile(const std::string& elevation_file);
// The elevation cut along the wire beside it: "cuts.png" -> "cuts-along.png".
std::string AlongWireCutFile(const std::string& elevation_file);

// A file the request writes, with the option that names it.
struct NamedOutput {
    std::string option;
    std::string file;
};

// Every file the request writes: --csv, --bands-csv, --plot, --touchstone,
// then --pattern's three pictures.
std::vector<NamedOutput> OutputsOf(const Request& request);

// Reads the design options; on a bad one, or two outputs naming one file,
// writes why (with " (see --help)") to `err` and returns nothing.
std::optional<Request> ReadRequest(const std::vector<std::string>& args, design::Language language,
                                   std::ostream& err);

}  // namespace vantor::cli
