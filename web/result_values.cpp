#include "web/result_values.h"

#include <optional>
#include <string>

#include "python/description_fields.h"

namespace zelkor_web {

namespace api = zelkor::api;
using emscripten::val;

namespace {

val maybe(const std::optional<double>& v) { return v ? val(*v) : val::null(); }

val speciesValue(const api::Species& s) {
    val o = val::object();
    o.set("keynumber", s.keynumber);
    o.set("name", s.name);
    o.set("charge", s.charge);
    o.set("ppm", s.ppm);
    o.set("molality", s.molality);
    o.set("activity", s.activity);
    o.set("log_activity", s.logActivity);
    o.set("gamma", s.gamma);
    return o;
}

val mineralValue(const api::Mineral& m) {
    val o = val::object();
    o.set("keynumber", m.keynumber);
    o.set("name", m.name);
    o.set("log_iap", m.logIap);
    o.set("log_kt", m.logKt);
    o.set("iap", maybe(m.iap));
    o.set("kt", maybe(m.kt));
    o.set("si", maybe(m.si));
    o.set("note", m.note);
    return o;
}

val totalValue(const api::Total& t) {
    val o = val::object();
    o.set("keynumber", t.keynumber);
    o.set("name", t.name);
    o.set("charge", t.charge);
    o.set("molality", t.molality);
    o.set("log_molality", t.logMolality);
    o.set("mg_l", t.mgL);
    o.set("formula_weight", t.formulaWeight);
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
    o.set("status", std::string(api::statusName(r.status)));
    o.set("message", r.message);
    o.set("title", r.title);
    o.set("iterations", r.iterations);
    for (const auto& f : zelkor_python::kDescription) {
        if (!r.description) o.set(f.name, val::null());
        else if (f.value) o.set(f.name, (*r.description).*f.value);
        else o.set(f.name, maybe((*r.description).*f.maybe));
    }
    o.set("species", list(r.species, speciesValue));
    o.set("saturation", list(r.saturation, mineralValue));
    o.set("totals", list(r.totals, totalValue));
    o.set("mole_ratios", ratios(r));
    o.set("report", r.report);
    return o;
}

}  // namespace zelkor_web
