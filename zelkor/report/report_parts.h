#pragma once
// The blocks of the report of a converged sample, in the order
// writeSolutionReport and writeSaturationIndices write them, and the values
// they print (computed in zelkor/core/) as read from a run state.

#include "zelkor/core/mole_ratios.h"
#include "zelkor/core/saturation.h"
#include "zelkor/core/solution_description.h"
#include "zelkor/run_state.h"

namespace zelkor {

using core::SolutionDescription;
SolutionDescription describeSolution(const RunState& s);

// Title, description of solution and the pe line.
void writeDescription(RunState& s);

// A species' mg per kg of solution at molality m; 0 below MINMOL.
double speciesPpm(const RunState& s, int k, double m);

// True when the distribution of species lists species k at molality m.
bool speciesListed(const RunState& s, int k, double m);

using core::listedLogActivity;

// Distribution of species; refreshes LOGACT for every species at or above MINMOL.
void writeSpeciesDistribution(RunState& s);

using core::MoleRatios;

// Raises copies of ANALM and M of the ratio species to at least 1e-30, so
// that every divisor is positive; the raised copies stay for the saturation
// indices.
void raiseRatioSpecies(RunState& s);
MoleRatios moleRatios(const RunState& s);

// Mole ratios; raises the ratio species first.
void writeMoleRatios(RunState& s);

// Log IAP of every reaction of the formula table, from the molalities the
// mole ratios raised when they were written. The pe-dependent reactions
// get -6000 when |pe| is 20 or more; the result tells whether that happened.
bool logIonActivityProducts(const RunState& s, Keyed<double, kReactions>& LOGIAP);

using core::SaturationLine;
SaturationLine saturationLine(const RunState& s, const Keyed<double, kReactions>& LOGIAP, int r);

// True when the saturation-index table lists reaction r (given a line).
bool mineralListed(const RunState& s, int r);

using core::inRestriction;

}  // namespace zelkor
