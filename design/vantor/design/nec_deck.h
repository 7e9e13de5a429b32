// The text of an NEC-2 input deck, as nec2c reads it.
#pragma once

#include <optional>
#include <string>

#include "vantor/design/nec_model.h"
#include "vantor/design/pattern_grid.h"

namespace vantor::design {

// Writes the model as one card per line, fields separated by spaces:
//   CM ... / CE            the comments
//   GW tag segs x1 y1 z1 x2 y2 z2 radius   one per wire, in order
//   GE 1 (over ground) or GE 0 (free space)
//   LD 5 0 0 0 sigma       wire conductivity, all segments (when set)
//   LD 4 tag seg seg R 0   the load as a series impedance R + j0
//   GN 2 0 0 0 epsr sigma  Sommerfeld-Norton ground (when set)
//   EX 0 tag seg 0 1 0     1 V source on the feed segment
//   FR 0 n 0 0 start step  the linear sweep
//   XQ / EN
// Numbers have up to 9 significant digits and '.' whatever the locale, so
// wire ends that are the same double are written the same and join.
// A comment's line breaks are written as spaces.
std::string FormatNecDeck(const NecModel& model);

// The same deck asking for the pattern over the sweep: the RP card of the
// model's grid over the whole turn of phi (PatternGridFor, WholeTurnOf),
// with nec2c's average gain, in place of XQ, before EN; another NEC-2
// program lists the impedances and the whole pattern from it.
std::string FormatNecDeckWithPattern(const NecModel& model, int step_degrees);

// The deck's first part, the structure: the comments, CE, the wires, GE, the
// conductivity, the load and the ground, as FormatNecDeck writes them. The
// solver's runner follows it with cards of its own (below) and "EN".
std::string FormatNecStructure(const NecModel& model);

// "FR 0 1 0 0 mhz 0": one frequency.
std::string FormatFrequencyCard(double mhz);

// "EX 0 tag seg 0 1 0": a 1 V source on one segment, replacing the source
// of the previous run.
std::string FormatSourceCard(const NecSegment& at);

// "PT 0 tag seg seg": the current table lists only this segment; without a
// segment, "PT -1 0 0 0": no current table at all (the listing stays small).
std::string FormatCurrentPrintCard(const std::optional<NecSegment>& at);

// "RP 0 10 19 1000 0 0 10 10" for {10, 90, 180}: the far field over the
// grid's directions, with vertical and horizontal gains. Like XQ, it runs
// the solution.
std::string FormatPatternCard(const PatternGrid& grid);

// The card of the model's pattern as the solver asks it (PatternGridFor):
// all the radiated power, over half a turn of phi when the model is
// mirror-symmetric.
std::string FormatPatternCardFor(const NecModel& model, int step_degrees);

}  // namespace vantor::design
