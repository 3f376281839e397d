// The same keywords and checks as the Python module's speciate, for values
// that come from JavaScript: numbers, strings, booleans, arrays and objects.
#include "web/water_fields.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "format/analysis_names.h"
#include "web/js_values.h"

namespace zelkor_web {

namespace api = zelkor::api;
using emscripten::val;

namespace {

bool whole(const val& v) { return typeOf(v) == "number" && val::global("Number").call<bool>("isInteger", v); }

std::string code(const std::string& field, const val& v) {
    if (typeOf(v) == "string") return v.as<std::string>();
    if (whole(v)) return std::to_string(v.as<long>());
    bad(field, "expected a name or a code, got " + shown(v));
}

bool flag(const std::string& field, const val& v) {
    if (typeOf(v) == "boolean") return v.as<bool>();
    if (whole(v)) return v.as<long>() != 0;
    bad(field, "expected true or false, got " + shown(v));
}

// A keynumber as a number, a digit string (an object's key) or a database name.
int keynumber(const std::string& field, const val& v, const api::Database& db, bool reaction) {
    if (whole(v)) return v.as<int>();
    if (typeOf(v) == "string") {
        const std::string name = v.as<std::string>();
        if (!name.empty() && name.find_first_not_of("0123456789") == std::string::npos && name.size() < 9)
            return std::stoi(name);
        const int k = reaction ? db.reactionKeynumber(name) : db.speciesKeynumber(name);
        if (k == 0) bad(field, "no " + std::string(reaction ? "reaction" : "species") + " named " + name);
        return k;
    }
    bad(field, "expected a keynumber or a name, got " + shown(v));
}

std::vector<int> keynumbers(const std::string& field, const val& v, const api::Database& db, bool reaction) {
    if (!isArray(v)) bad(field, "expected a list of keynumbers or names");
    std::vector<int> out;
    const int n = v["length"].as<int>();
    for (int i = 0; i < n; ++i) out.push_back(keynumber(field, v[i], db, reaction));
    return out;
}

template <std::size_t N>
std::array<double, N> numbers(const std::string& field, const val& v) {
    if (!isArray(v) || v["length"].as<std::size_t>() != N) bad(field, "expected " + std::to_string(N) + " numbers");
    std::array<double, N> out{};
    for (std::size_t i = 0; i < N; ++i) out[i] = number(field, v[i]);
    return out;
}

template <class Value, class Convert>
std::vector<std::pair<int, Value>> changes(const std::string& field, const val& v, const api::Database& db,
                                           Convert convert) {
    if (!isObject(v)) bad(field, "expected an object {reaction: value}");
    std::vector<std::pair<int, Value>> out;
    for (const std::string& k : keys(v)) out.emplace_back(keynumber(field, val(k), db, true), convert(v[k]));
    return out;
}

void setValue(api::Water& w, const std::string& name, const val& v, const api::Database& db) {
    using input_format::Field;
    if (missing(v)) return;
    if (name == "alkalinity") return void(w.alkalinity = code(name, v));
    if (name == "check_input") return void(w.checkInput = flag(name, v));
    if (name == "data_list") return void(w.dataList = flag(name, v));
    if (name == "iterations") return void(w.iterations = flag(name, v));
    if (name == "mole_ratios") return void(w.moleRatios = flag(name, v));
    if (name == "saturation") return void(w.saturation = flag(name, v));
    if (name == "species") return void(w.species = keynumbers(name, v, db, false));
    if (name == "minerals") return void(w.minerals = keynumbers(name, v, db, true));
    if (name == "convergence") return void(w.options.convergence = numbers<5>(name, v));
    auto value = [&](const val& x) { return number(name, x); };
    if (name == "enthalpies") return void(w.options.enthalpies = changes<double>(name, v, db, value));
    if (name == "logk25") return void(w.options.logK25 = changes<double>(name, v, db, value));
    if (name == "expressions")
        return void(w.options.expressions =
                        changes<std::array<double, 6>>(name, v, db, [&](const val& x) { return numbers<6>(name, x); }));
    const auto role = input_format::columnRole(name);
    if (!role) bad(name, "unknown constituent or option");
    switch (role->field) {
        case Field::Title:
            if (typeOf(v) != "string") bad(name, "expected text");
            return void(w.title = v.as<std::string>());
        case Field::Temperature: return void(w.temperature = number(name, v));
        case Field::Ph: return void(w.ph = number(name, v));
        case Field::Eh: return void(w.eh = number(name, v));
        case Field::EhCalomel: return void(w.ehCalomel = number(name, v));
        case Field::Zobell: return void(w.zobell = number(name, v));
        case Field::Density: return void(w.density = number(name, v));
        case Field::DissolvedOxygen: return void(w.dissolvedOxygen = number(name, v));
        case Field::Units: return void(w.units = code(name, v));
        case Field::Alkalinity: return void(w.alkalinity = code(name, v));
        case Field::PeSource: return void(w.peSource = code(name, v));
        case Field::Activity: return void(w.activity = code(name, v));
        case Field::Constituent: return void(w.constituents.emplace_back(name, number(name, v)));
        case Field::Note: return;
    }
}

}  // namespace

api::Water waterFromFields(const val& fields, const api::Database& db) {
    if (!isObject(fields)) bad("fields", "expected an object of named values");
    api::Water w;
    for (const std::string& name : keys(fields)) setValue(w, name, fields[name], db);
    return w;
}

}  // namespace zelkor_web
