#include "web/result_values.h"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "python/description_fields.h"

namespace zelkor_web {

namespace api = zelkor::api;
using emscripten::val;

namespace {

// Property names made once: a name given as text is converted on every set,
// which costs more than the computation for a result of a few hundred values.
const val& key(std::string_view name) {
    static std::unordered_map<std::string_view, val> made;
    auto it = made.find(name);
    if (it == made.end()) it = made.emplace(name, val(std::string(name))).first;
    return it->second;
}

template <class T>
void put(val& o, std::string_view name, const T& value) {
    o.set(key(name), value);
}

val maybe(const std::optional<double>& v) { return v ? val(*v) : val::null(); }

val speciesValue(const api::Species& s) {
    val o = val::object();
    put(o, "keynumber", s.keynumber);
    put(o, "name", s.name);
    put(o, "charge", s.charge);
    put(o, "ppm", s.ppm);
    put(o, "molality", s.molality);
    put(o, "activity", s.activity);
    put(o, "log_activity", s.logActivity);
    put(o, "gamma", s.gamma);
    return o;
}

val mineralValue(const api::Mineral& m) {
    val o = val::object();
    put(o, "keynumber", m.keynumber);
    put(o, "name", m.name);
    put(o, "log_iap", m.logIap);
    put(o, "log_kt", m.logKt);
    put(o, "iap", maybe(m.iap));
    put(o, "kt", maybe(m.kt));
    put(o, "si", maybe(m.si));
    put(o, "note", m.note);
    return o;
}

val totalValue(const api::Total& t) {
    val o = val::object();
    put(o, "keynumber", t.keynumber);
    put(o, "name", t.name);
    put(o, "charge", t.charge);
    put(o, "molality", t.molality);
    put(o, "log_molality", t.logMolality);
    put(o, "mg_l", t.mgL);
    put(o, "formula_weight", t.formulaWeight);
    return o;
}

template <class T, class Convert>
val list(const std::vector<T>& items, Convert convert) {
    val out = val::array();
    for (const T& x : items) out.call<void>("push", convert(x));
    return out;
}

val ratios(const api::Result& r) {
    if (!r.moleRatios) return val::null();
    val out = val::object();
    for (const auto& [part, values] :
         {std::pair{"analytical", &r.moleRatios->analytical}, std::pair{"computed", &r.moleRatios->computed},
          std::pair{"log_activity", &r.moleRatios->logActivity}}) {
        val one = val::object();
        for (const auto& [n, v] : *values) one.set(n, v);
        out.set(part, one);
    }
    return out;
}

}  // namespace

val resultValue(const api::Result& r) {
    val o = val::object();
    put(o, "status", std::string(api::statusName(r.status)));
    put(o, "message", r.message);
    put(o, "title", r.title);
    put(o, "iterations", r.iterations);
    for (const auto& f : zelkor_python::kDescription) {
        if (!r.description) put(o, f.name, val::null());
        else if (f.value) put(o, f.name, (*r.description).*f.value);
        else put(o, f.name, maybe((*r.description).*f.maybe));
    }
    put(o, "species", list(r.species, speciesValue));
    put(o, "saturation", list(r.saturation, mineralValue));
    put(o, "totals", list(r.totals, totalValue));
    put(o, "mole_ratios", ratios(r));
    put(o, "report", r.report);
    return o;
}

}  // namespace zelkor_web
