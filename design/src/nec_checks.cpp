#include "vantor/design/nec_checks.h"

#include <algorithm>
#include <cmath>

#include "vantor/plain_number.h"

namespace vantor::design {
namespace {

// Enough digits to tell a value from its limit in a message.
constexpr int kMessageDigits = 4;

std::string Metres(double value) { return FormatPlain(value, kMessageDigits) + " m"; }

double Distance(const Point3& a, const Point3& b) {
    return std::hypot(b.x - a.x, b.y - a.y, b.z - a.z);
}

const NecWire* FindWire(const NecModel& model, int tag) {
    for (const NecWire& wire : model.wires)
        if (wire.tag == tag) return &wire;
    return nullptr;
}

void CheckSegmentRef(const NecModel& model, const NecSegment& at, const std::string& what,
                     std::vector<std::string>& problems) {
    const NecWire* wire = FindWire(model, at.tag);
    if (wire == nullptr) {
        problems.push_back(what + ": no wire has tag " + std::to_string(at.tag));
    } else if (at.segment < 1 || at.segment > wire->segments) {
        problems.push_back(what + ": wire " + std::to_string(at.tag) + " has no segment " +
                           std::to_string(at.segment));
    }
}

void CheckWire(const NecModel& model, const NecWire& wire, std::vector<std::string>& problems) {
    const std::string name = "wire " + std::to_string(wire.tag) + ": ";
    if (wire.segments < 1) {
        problems.push_back(name + "has no segment");
        return;
    }
    if (!(wire.radius > 0)) {
        problems.push_back(name + "the radius must be above zero");
        return;
    }
    const double segment = Distance(wire.start, wire.end) / wire.segments;
    const double longest = kLongestSegmentInWavelengths * kSpeedOfLight / model.sweep.Last();
    const double shortest = kShortestSegmentInWavelengths * kSpeedOfLight / model.sweep.start_mhz;
    const double shortest_for_radius = kShortestSegmentInRadii * wire.radius;
    if (segment > longest)
        problems.push_back(name + "segments of " + Metres(segment) +
                           " are longer than 0.1 wavelength (" + Metres(longest) + ") at " +
                           FormatPlain(model.sweep.Last(), kMessageDigits) + " MHz");
    if (segment < shortest)
        problems.push_back(name + "segments of " + Metres(segment) +
                           " are shorter than 0.001 wavelength (" + Metres(shortest) + ") at " +
                           FormatPlain(model.sweep.start_mhz, kMessageDigits) + " MHz");
    if (segment < shortest_for_radius)
        problems.push_back(name + "segments of " + Metres(segment) +
                           " are shorter than 8 wire radii (" + Metres(shortest_for_radius) + ")");
    if (model.ground && std::min(wire.start.z, wire.end.z) <= wire.radius)
        problems.push_back(name + "does not clear the ground");
}

}  // namespace

std::vector<std::string> CheckNecModel(const NecModel& model) {
    std::vector<std::string> problems;
    if (model.sweep.points < 1 || !(model.sweep.start_mhz > 0) || !(model.sweep.Last() > 0)) {
        problems.push_back("sweep: the frequencies must be above zero");
        return problems;
    }
    for (const NecWire& wire : model.wires) CheckWire(model, wire, problems);
    CheckSegmentRef(model, model.feed, "feed", problems);
    if (model.load) CheckSegmentRef(model, model.load->at, "load", problems);
    return problems;
}

}  // namespace vantor::design
