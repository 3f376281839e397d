// The JavaScript face of the page's WebAssembly: speciate (one water, the
// Python module's keywords and result fields) and sheet (a pasted lab sheet).
// Errors come back as {error} for the page's script to turn into rejected
// Promises: an exception must not cross into JavaScript.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <exception>
#include <string>

#include "web/lab_sheet.h"
#include "web/result_values.h"
#include "web/water_fields.h"
#include "zelkor/api.h"

namespace {

using emscripten::val;
namespace api = zelkor::api;

const api::Database& database() {
    static const api::Database db = api::Database::bundled();
    return db;
}

val failure(const char* message) {
    val o = val::object();
    o.set("error", std::string(message));
    return o;
}

val speciate(val fields) {
    try {
        return zelkor_web::resultValue(api::speciate(database(), zelkor_web::waterFromFields(fields, database())));
    } catch (const std::exception& e) {
        return failure(e.what());
    }
}

val sheet(std::string csv, val options) {
    try {
        return zelkor_web::computeSheet(database(), csv, options);
    } catch (const std::exception& e) {
        return failure(e.what());
    }
}

}  // namespace

EMSCRIPTEN_BINDINGS(zelkor) {
    emscripten::function("speciate", &speciate);
    emscripten::function("sheet", &sheet);
}
