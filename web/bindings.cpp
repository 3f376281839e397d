// The JavaScript face of the page's WebAssembly: speciate (one water, the
// Python module's keywords and result fields), equilibrate and sheet (a
// pasted lab sheet).
// Errors come back as {error} for the page's script to turn into rejected
// Promises: an exception must not cross into JavaScript.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <exception>
#include <string>

#include "web/lab_sheet.h"
#include "web/reaction_fields.h"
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

val failure(const std::string& message) {
    val o = val::object();
    o.set("error", message);
    return o;
}

val speciate(val fields) {
    try {
        return zelkor_web::resultValue(api::speciate(database(), zelkor_web::waterFromFields(fields, database())));
    } catch (const std::exception& e) {
        return failure(e.what());
    }
}

// A result holds its computed water in C++, which a JavaScript object cannot
// carry: the water is computed again from its fields, then equilibrated
// with each step's options in turn, the last being the one asked for.
val equilibrate(val fields, val steps) {
    try {
        api::Result r = api::speciate(database(), zelkor_web::waterFromFields(fields, database()));
        const int n = steps["length"].as<int>();
        for (int i = 0; i < n; ++i) {
            const zelkor_web::Equilibrium e = zelkor_web::equilibriumFromOptions(steps[i]);
            if (r.status != api::Status::Converged)
                return failure("water: " + std::string(api::statusName(r.status)) + " (" + r.message +
                               "); equilibrate needs a converged water");
            r = api::equilibrate(r, e.minerals, e.gases, e.temperature);
        }
        return zelkor_web::reactionValue(r);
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
    emscripten::function("equilibrate", &equilibrate);
    emscripten::function("sheet", &sheet);
}
