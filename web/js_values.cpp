#include "web/js_values.h"

#include <cmath>
#include <stdexcept>

namespace zelkor_web {

using emscripten::val;

void bad(const std::string& field, const std::string& what) { throw std::invalid_argument(field + ": " + what); }

std::string typeOf(const val& v) { return v.typeOf().as<std::string>(); }

bool isArray(const val& v) { return val::global("Array").call<bool>("isArray", v); }

bool isObject(const val& v) { return typeOf(v) == "object" && !v.isNull() && !isArray(v); }

bool missing(const val& v) {
    if (v.isNull() || v.isUndefined()) return true;
    return typeOf(v) == "number" && std::isnan(v.as<double>());
}

std::string shown(const val& v) {
    const val json = val::global("JSON").call<val>("stringify", v);
    return json.isString() ? json.as<std::string>() : val::global("String")(v).as<std::string>();
}

double number(const std::string& field, const val& v) {
    if (typeOf(v) != "number") bad(field, "expected a number, got " + shown(v));
    return v.as<double>();
}

std::vector<std::string> keys(const val& object) {
    const val names = val::global("Object").call<val>("keys", object);
    std::vector<std::string> out;
    const int n = names["length"].as<int>();
    for (int i = 0; i < n; ++i) out.push_back(names[i].as<std::string>());
    return out;
}

}  // namespace zelkor_web
