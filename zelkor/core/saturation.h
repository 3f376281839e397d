#pragma once
// Saturation indices: the ion activity product of each mineral or gas
// reaction (zelkor/core/reactions.h) against its equilibrium constant.
#include "zelkor/core/constants.h"
#include "zelkor/core/speciation.h"
#include "zelkor/core/water.h"

namespace zelkor::core {

// Log IAP of every reaction of the formula table. The pe-dependent reactions
// get -6000 when |pe| is 20 or more; the result tells whether that happened.
bool logIonActivityProducts(double PH, const Speciation& sp, Keyed<double, kReactions>& LOGIAP);

// One line of the saturation-index table: the full line when every power of
// ten it forms fits an E field, the short one (log IAP, log KT, their
// difference) while the log IAP is within 5000, else none. A mineral whose
// log KT prints as the database's placeholder has no constant: the table
// leaves it out, as it leaves out one with an absent constituent.
struct SaturationLine {
    enum class Form { Full, Short, None };
    Form form = Form::None;
    double IAP = 0, KT = 0, LOGIAP = 0, LOGKT = 0, RATIO = 0;
    double SI = 0;  // LOG IAP/KT as the line prints it
    bool noConstant = false;
};
SaturationLine saturationLine(const Constants& k, const Keyed<double, kReactions>& LOGIAP, int r);

// True when the saturation-index table lists reaction r (given a line).
bool mineralListed(const Water& w, int r);

}  // namespace zelkor::core
