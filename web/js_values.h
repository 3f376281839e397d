#pragma once
// Reading values that come from JavaScript, with messages that start with
// the field's name, as the Python module's ValueError does.
#include <emscripten/val.h>

#include <string>
#include <vector>

namespace zelkor_web {

// Throws std::invalid_argument "field: what".
[[noreturn]] void bad(const std::string& field, const std::string& what);

std::string typeOf(const emscripten::val& v);
bool isArray(const emscripten::val& v);
// An object that is not an array nor null.
bool isObject(const emscripten::val& v);
// null, undefined or NaN: a value not given.
bool missing(const emscripten::val& v);
// A value as a message shows it: strings quoted, as JSON writes them.
std::string shown(const emscripten::val& v);
double number(const std::string& field, const emscripten::val& v);
// An object's own enumerable property names, in order.
std::vector<std::string> keys(const emscripten::val& object);

}  // namespace zelkor_web
