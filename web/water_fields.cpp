// The same keywords and checks as the Python module's speciate, for values
// that come from JavaScript: numbers, strings, booleans, arrays and objects.
#include "web/water_fields.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "zelkor/api/water_keywords.h"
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

// JavaScript values read for the keywords of a water.
struct JavaScriptValues {
    const api::Database& db;
    double number(const std::string& f, const val& v) const { return zelkor_web::number(f, v); }
    std::string code(const std::string& f, const val& v) const { return zelkor_web::code(f, v); }
    bool flag(const std::string& f, const val& v) const { return zelkor_web::flag(f, v); }
    std::string text(const std::string& f, const val& v) const {
        if (typeOf(v) != "string") bad(f, "expected text");
        return v.as<std::string>();
    }
    std::vector<int> keynumbers(const std::string& f, const val& v, bool reaction) const {
        return zelkor_web::keynumbers(f, v, db, reaction);
    }
    template <std::size_t N>
    std::array<double, N> numbers(const std::string& f, const val& v) const {
        return zelkor_web::numbers<N>(f, v);
    }
    std::vector<std::pair<int, double>> numberChanges(const std::string& f, const val& v) const {
        return changes<double>(f, v, db, [&](const val& x) { return number(f, x); });
    }
    std::vector<std::pair<int, std::array<double, 6>>> coefficientChanges(const std::string& f, const val& v) const {
        return changes<std::array<double, 6>>(f, v, db, [&](const val& x) { return numbers<6>(f, x); });
    }
    [[noreturn]] void bad(const std::string& f, const std::string& what) const { zelkor_web::bad(f, what); }
};

void setValue(api::Water& w, const std::string& name, const val& v, const api::Database& db) {
    if (!missing(v)) api::setWaterKeyword(w, name, v, JavaScriptValues{db});
}

}  // namespace

api::Water waterFromFields(const val& fields, const api::Database& db) {
    if (!isObject(fields)) bad("fields", "expected an object of named values");
    api::Water w;
    for (const std::string& name : keys(fields)) setValue(w, name, fields[name], db);
    return w;
}

}  // namespace zelkor_web
