#pragma once
// Which keyword of a water sets which field of an api::Water, for the bindings
// that take keywords (Python's speciate and frames, the page's speciate). Each
// reads values of its own language through a Reader:
//   number, code, flag, text, keynumbers(name, v, reaction), numbers<N>,
//   numberChanges, coefficientChanges (a dict of reactions to one number or
//   to six), and bad(name, what), which does not return.
#include <string>

#include "format/analysis_names.h"
#include "zelkor/api.h"

namespace zelkor::api {

template <class Reader, class Value>
void setWaterKeyword(Water& w, const std::string& name, const Value& v, const Reader& r) {
    using input_format::Field;
    if (name == "alkalinity") return void(w.alkalinity = r.code(name, v));
    if (name == "check_input") return void(w.checkInput = r.flag(name, v));
    if (name == "data_list") return void(w.dataList = r.flag(name, v));
    if (name == "iterations") return void(w.iterations = r.flag(name, v));
    if (name == "mole_ratios") return void(w.moleRatios = r.flag(name, v));
    if (name == "saturation") return void(w.saturation = r.flag(name, v));
    if (name == "species") return void(w.species = r.keynumbers(name, v, false));
    if (name == "minerals") return void(w.minerals = r.keynumbers(name, v, true));
    if (name == "convergence") return void(w.options.convergence = r.template numbers<5>(name, v));
    if (name == "enthalpies") return void(w.options.enthalpies = r.numberChanges(name, v));
    if (name == "logk25") return void(w.options.logK25 = r.numberChanges(name, v));
    if (name == "expressions") return void(w.options.expressions = r.coefficientChanges(name, v));
    const auto role = input_format::columnRole(name);
    if (!role) r.bad(name, "unknown constituent or option");
    switch (role->field) {
        case Field::Title: return void(w.title = r.text(name, v));
        case Field::Temperature: return void(w.temperature = r.number(name, v));
        case Field::Ph: return void(w.ph = r.number(name, v));
        case Field::Eh: return void(w.eh = r.number(name, v));
        case Field::EhCalomel: return void(w.ehCalomel = r.number(name, v));
        case Field::Zobell: return void(w.zobell = r.number(name, v));
        case Field::Density: return void(w.density = r.number(name, v));
        case Field::DissolvedOxygen: return void(w.dissolvedOxygen = r.number(name, v));
        case Field::Units: return void(w.units = r.code(name, v));
        case Field::Alkalinity: return void(w.alkalinity = r.code(name, v));
        case Field::PeSource: return void(w.peSource = r.code(name, v));
        case Field::Activity: return void(w.activity = r.code(name, v));
        case Field::Constituent: return void(w.constituents.emplace_back(name, r.number(name, v)));
        case Field::Note: return;
    }
}

}  // namespace zelkor::api
