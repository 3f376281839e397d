#include "web/result_values.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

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

// A JavaScript function that pushes {name: value, ...} onto an array: one
// call into JavaScript a row, where setting each property takes two.
class RowPusher {
public:
    RowPusher(std::initializer_list<const char*> names) : push_(made(names)) {}
    template <class... Values>
    void operator()(val& out, const Values&... values) const {
        push_(out, values...);
    }

private:
    static val made(std::initializer_list<const char*> names) {
        std::string params = "out", body = "out.push({";
        for (const char* n : names) {
            params += std::string(",") + n;
            body += std::string(n) + ":" + n + ",";
        }
        return val::global("Function").new_(val(params), val(body + "});"));
    }
    val push_;
};

val speciesList(const std::vector<api::Species>& items) {
    static const RowPusher push{"keynumber", "name", "charge", "ppm", "molality", "activity", "log_activity", "gamma"};
    val out = val::array();
    for (const auto& s : items)
        push(out, s.keynumber, s.name, s.charge, s.ppm, s.molality, s.activity, s.logActivity, s.gamma);
    return out;
}

val mineralList(const std::vector<api::Mineral>& items) {
    static const RowPusher push{"keynumber", "name", "log_iap", "log_kt", "iap", "kt", "si", "note"};
    val out = val::array();
    for (const auto& m : items)
        push(out, m.keynumber, m.name, m.logIap, m.logKt, maybe(m.iap), maybe(m.kt), maybe(m.si), m.note);
    return out;
}

val totalList(const std::vector<api::Total>& items) {
    static const RowPusher push{"keynumber", "name", "charge", "molality", "log_molality", "mg_l", "formula_weight"};
    val out = val::array();
    for (const auto& t : items)
        push(out, t.keynumber, t.name, t.charge, t.molality, t.logMolality, t.mgL, t.formulaWeight);
    return out;
}

val phaseList(const std::vector<api::Phase>& items) {
    static const RowPusher push{"name", "target", "moles", "reached", "exhausted"};
    val out = val::array();
    for (const auto& p : items) push(out, p.name, p.target, p.moles, p.reached, p.exhausted);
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
        if (!r.description)
            put(o, f.name, val::null());
        else if (f.value)
            put(o, f.name, (*r.description).*f.value);
        else
            put(o, f.name, maybe((*r.description).*f.maybe));
    }
    put(o, "species", speciesList(r.species));
    put(o, "saturation", mineralList(r.saturation));
    put(o, "totals", totalList(r.totals));
    put(o, "mole_ratios", ratios(r));
    put(o, "report", r.report);
    return o;
}

val reactionValue(const api::Result& r) {
    val o = resultValue(r);
    put(o, "phases", phaseList(r.phases));
    return o;
}

}  // namespace zelkor_web
