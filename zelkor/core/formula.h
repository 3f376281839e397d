#pragma once
// A reactant given by its chemical formula ("HCl", "CaSO4:2H2O", "Al2(SO4)3"),
// read as the totals it adds to a water. Hydrogen and oxygen follow from the
// water and the charge balance; every other element must be one the model
// carries, in an oxidation state it carries, and the formula must be neutral.
#include <string>
#include <string_view>

#include "zelkor/core/phases.h"

namespace zelkor::core {

enum class FormulaProblem {
    None,
    Unreadable,   // not a formula: bad syntax or no such element
    NotCarried,   // an element the model has no total for
    NotNeutral,   // no oxidation states the model carries make it neutral
};

struct FormulaReading {
    FormulaProblem problem = FormulaProblem::None;
    std::string element;  // the element not carried
    Composition adds;     // per mole of the formula
};

FormulaReading readFormula(std::string_view formula);

}  // namespace zelkor::core
