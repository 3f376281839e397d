// Only the shapes and types are checked here: names and amounts are the
// library's to judge, with the messages the Python module gives.
#include "web/reaction_fields.h"

#include <string>

#include "web/js_values.h"

namespace zelkor_web {

namespace api = zelkor::api;
using emscripten::val;

namespace {

// {name: si} or {name: [si, amount]}; amount null: unlimited.
std::vector<api::MineralTarget> mineralsOf(const val& v) {
    std::vector<api::MineralTarget> out;
    if (missing(v)) return out;
    if (!isObject(v)) bad("minerals", "expected an object {mineral: si or [si, amount]}, got " + shown(v));
    for (const std::string& name : keys(v)) {
        const std::string field = "minerals: " + name;
        api::MineralTarget t;
        t.name = name;
        const val x = v[name];
        if (isArray(x)) {
            if (x["length"].as<int>() != 2) bad(field, "expected [si, amount], got " + shown(x));
            t.si = number(field, x[0]);
            if (!missing(x[1])) t.available = number(field, x[1]);
        } else {
            t.si = number(field, x);
        }
        out.push_back(t);
    }
    return out;
}

std::vector<api::GasTarget> gasesOf(const val& v) {
    std::vector<api::GasTarget> out;
    if (missing(v)) return out;
    if (!isObject(v)) bad("gases", "expected an object {gas: log partial pressure}, got " + shown(v));
    for (const std::string& name : keys(v)) out.push_back({name, number("gases: " + name, v[name])});
    return out;
}

}  // namespace

Equilibrium equilibriumFromOptions(const val& options) {
    Equilibrium e;
    if (missing(options)) return e;
    if (!isObject(options)) bad("options", "expected an object {minerals, gases, temperature}, got " + shown(options));
    for (const std::string& name : keys(options)) {
        const val v = options[name];
        if (name == "minerals")
            e.minerals = mineralsOf(v);
        else if (name == "gases")
            e.gases = gasesOf(v);
        else if (name == "temperature") {
            if (!missing(v)) e.temperature = number(name, v);
        } else
            bad(name, "unknown option of equilibrate (minerals, gases, temperature)");
    }
    return e;
}

}  // namespace zelkor_web
