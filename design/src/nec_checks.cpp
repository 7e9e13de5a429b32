/*
 * Checks an antenna model against rules for its sweep, wires, ground, feed and load. The sweep
 * comes first, because the wire limits divide by its frequencies, and a bad one ends the check.
 * Otherwise all checks append to one list, so a single call can report several breaches; an empty
 * list means none was found.
 */
#include "vantor/design/nec_checks.h"

#include <algorithm>
#include <cmath>

namespace vantor::design {
namespace {

using Rule = NecRuleBreach::Rule;

double Distance(const Point3& a, const Point3& b) {
    return std::hypot(b.x - a.x, b.y - a.y, b.z - a.z);
}

// The pointer leads into model.wires and is valid only as long as that vector is unchanged.
const NecWire* FindWire(const NecModel& model, int tag) {
    for (const NecWire& wire : model.wires)
        if (wire.tag == tag) return &wire;
    return nullptr;
}

// Segments count from 1, so a wire of 21 takes 1 to 21. The caller passes the rules to report,
// which lets the feed and the load share this check.
void CheckSegmentRef(const NecModel& model, const NecSegment& at, Rule no_wire, Rule no_segment,
                     std::vector<NecRuleBreach>& breaches) {
    const NecWire* wire = FindWire(model, at.tag);
    if (wire == nullptr) {
        breaches.push_back({no_wire, at.tag});
    } else if (at.segment < 1 || at.segment > wire->segments) {
        breaches.push_back({no_segment, at.tag, static_cast<double>(at.segment)});
    }
}

void CheckWire(const NecModel& model, const NecWire& wire, std::vector<NecRuleBreach>& breaches) {
    // Returns early, as the segment length below divides by this count.
    if (wire.segments < 1) {
        breaches.push_back({Rule::kNoSegment, wire.tag});
        return;
    }
    if (!(wire.radius > 0)) {
        breaches.push_back({Rule::kRadiusNotAboveZero, wire.tag});
        return;
    }
    const double segment = Distance(wire.start, wire.end) / wire.segments;
    // The upper limit comes from the sweep's last frequency and the lower one from its start: in a
    // rising sweep these have the shortest and the longest wave.
    const double longest = kLongestSegmentInWavelengths * kSpeedOfLight / model.sweep.Last();
    const double shortest = kShortestSegmentInWavelengths * kSpeedOfLight / model.sweep.start_mhz;
    const double shortest_for_radius = kShortestSegmentInRadii * wire.radius;
    if (segment > longest)
        breaches.push_back({Rule::kSegmentTooLong, wire.tag, segment, longest, model.sweep.Last()});
    if (segment < shortest)
        breaches.push_back(
            {Rule::kSegmentTooShort, wire.tag, segment, shortest, model.sweep.start_mhz});
    if (segment < shortest_for_radius)
        breaches.push_back({Rule::kSegmentUnderRadii, wire.tag, segment, shortest_for_radius});
    // A straight wire is lowest at one of its ends. Its axis must lie more than a radius above z =
    // 0, or its surface would touch the ground.
    if (model.ground && std::min(wire.start.z, wire.end.z) <= wire.radius)
        breaches.push_back({Rule::kUnderGround, wire.tag});
}

}  // namespace

std::vector<NecRuleBreach> CheckNecModel(const NecModel& model) {
    std::vector<NecRuleBreach> breaches;
    if (model.sweep.points < 1 || !(model.sweep.start_mhz > 0) || !(model.sweep.Last() > 0)) {
        breaches.push_back({Rule::kSweepNotAboveZero});
        return breaches;
    }
    for (const NecWire& wire : model.wires) CheckWire(model, wire, breaches);
    CheckSegmentRef(model, model.feed, Rule::kFeedOnNoWire, Rule::kFeedOnNoSegment, breaches);
    if (model.load)
        CheckSegmentRef(model, model.load->at, Rule::kLoadOnNoWire, Rule::kLoadOnNoSegment,
                        breaches);
    return breaches;
}

}  // namespace vantor::design
