// Python values to the fields of a Water.
#include "python/water_values.h"

#include <pybind11/stl.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <exception>
#include <system_error>
#include <thread>
#include <cmath>
#include <span>
#include <utility>
#include <vector>

#include "format/analysis_names.h"

namespace zelkor_python {

[[noreturn]] void badValue(const std::string& field, const std::string& what) {
    throw py::value_error(field + ": " + what);
}

namespace {

// A whole number, also one of numpy's; not a bool.
bool isWhole(const py::handle& v) { return !py::isinstance<py::bool_>(v) && PyIndex_Check(v.ptr()); }

double number(const std::string& field, const py::handle& v) {
    if (py::isinstance<py::str>(v) || py::isinstance<py::bytes>(v) || py::isinstance<py::bool_>(v))
        badValue(field, "expected a number, got " + std::string(py::repr(v)));
    try {
        return py::float_(py::reinterpret_borrow<py::object>(v)).cast<double>();
    } catch (const py::error_already_set&) {
        badValue(field, "expected a number, got " + std::string(py::repr(v)));
    }
}

// A coded choice: its name or its code.
std::string code(const std::string& field, const py::handle& v) {
    if (py::isinstance<py::str>(v)) return v.cast<std::string>();
    if (isWhole(v)) return std::to_string(py::int_(py::reinterpret_borrow<py::object>(v)).cast<long>());
    badValue(field, "expected a name or a code, got " + std::string(py::repr(v)));
}

bool flag(const std::string& field, const py::handle& v) {
    if (py::isinstance<py::bool_>(v)) return v.cast<bool>();
    if (isWhole(v)) return py::int_(py::reinterpret_borrow<py::object>(v)).cast<long>() != 0;
    badValue(field, "expected True or False, got " + std::string(py::repr(v)));
}

// A keynumber given as a number or as its database name.
int keynumber(const std::string& field, const py::handle& v, const api::Database& db, bool reaction) {
    if (py::isinstance<py::str>(v)) {
        const std::string name = v.cast<std::string>();
        const int k = reaction ? db.reactionKeynumber(name) : db.speciesKeynumber(name);
        if (k == 0) badValue(field, "no " + std::string(reaction ? "reaction" : "species") + " named " + name);
        return k;
    }
    if (isWhole(v)) return py::int_(py::reinterpret_borrow<py::object>(v)).cast<int>();
    badValue(field, "expected a keynumber or a name, got " + std::string(py::repr(v)));
}

std::vector<int> keynumbers(const std::string& field, const py::handle& v, const api::Database& db, bool reaction) {
    std::vector<int> out;
    if (py::isinstance<py::str>(v)) badValue(field, "expected a list of keynumbers or names");
    for (const py::handle item : py::iter(v)) out.push_back(keynumber(field, item, db, reaction));
    return out;
}

template <class Value, class Convert>
std::vector<std::pair<int, Value>> changes(const std::string& field, const py::handle& v, const api::Database& db,
                                           Convert convert) {
    if (!py::isinstance<py::dict>(v)) badValue(field, "expected a dict {reaction: value}");
    std::vector<std::pair<int, Value>> out;
    for (const auto& [k, value] : py::reinterpret_borrow<py::dict>(v))
        out.emplace_back(keynumber(field, k, db, true), convert(value));
    return out;
}

template <std::size_t N>
std::array<double, N> numbers(const std::string& field, const py::handle& v) {
    if (py::isinstance<py::str>(v)) badValue(field, "expected " + std::to_string(N) + " numbers");
    std::array<double, N> out{};
    std::size_t n = 0;
    for (const py::handle item : py::iter(v)) {
        if (n == N) badValue(field, "expected " + std::to_string(N) + " numbers");
        out[n++] = number(field, item);
    }
    if (n != N) badValue(field, "expected " + std::to_string(N) + " numbers");
    return out;
}

bool missing(const py::handle& v) {
    if (v.is_none()) return true;
    if (PyFloat_Check(v.ptr())) return std::isnan(PyFloat_AsDouble(v.ptr()));
    return false;
}

}  // namespace

void setValue(api::Water& w, const std::string& name, const py::handle& v, const api::Database& db) {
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
    auto value = [&](const py::handle& x) { return number(name, x); };
    if (name == "enthalpies") return void(w.options.enthalpies = changes<double>(name, v, db, value));
    if (name == "logk25") return void(w.options.logK25 = changes<double>(name, v, db, value));
    if (name == "expressions")
        return void(w.options.expressions = changes<std::array<double, 6>>(
                        name, v, db, [&](const py::handle& x) { return numbers<6>(name, x); }));
    const auto role = input_format::columnRole(name);
    if (!role) badValue(name, "unknown constituent or option");
    switch (role->field) {
        case Field::Title:
            if (!py::isinstance<py::str>(v)) badValue(name, "expected text");
            return void(w.title = v.cast<std::string>());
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

api::Result computeOne(const api::Database& db, const api::Water& w) {
    try {
        py::gil_scoped_release unlocked;
        return api::speciate(db, w);
    } catch (const std::invalid_argument& e) {
        throw py::value_error(e.what());
    }
}

int threadCount(int jobs) {
    if (jobs == 0) badValue("jobs", "0 threads cannot compute anything (1 or more, or -1 for all cores)");
    if (jobs > 0) return jobs;
    const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    return std::max(1, cores + 1 + jobs);
}

std::vector<api::Result> computeValues(const api::Database& db, std::span<const api::Water> waters,
                                       std::size_t firstRow, int threads) {
    std::vector<api::Result> results(waters.size());
    std::vector<std::exception_ptr> errors(waters.size());
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i = next++; i < waters.size(); i = next++) {
            try {
                results[i] = api::speciateValues(db, waters[i]);
            } catch (...) {
                errors[i] = std::current_exception();
            }
        }
    };
    {
        py::gil_scoped_release unlocked;
        std::vector<std::thread> pool;
        const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(threads), waters.size());
        try {
            for (std::size_t k = 1; k < n; ++k) pool.emplace_back(work);
        } catch (const std::system_error&) {
            // Fewer threads than asked: the ones there are do the work.
        }
        work();
        for (std::thread& t : pool) t.join();
    }
    for (std::size_t i = 0; i < waters.size(); ++i) {
        if (!errors[i]) continue;
        try {
            std::rethrow_exception(errors[i]);
        } catch (const std::invalid_argument& e) {
            throw py::value_error("row " + std::to_string(firstRow + i) + ", " + e.what());
        }
    }
    return results;
}

api::Database databaseOr(const py::object& database) {
    if (database.is_none()) return api::Database::bundled();
    if (py::isinstance<api::Database>(database)) return database.cast<api::Database>();
    if (py::isinstance<py::str>(database)) return api::Database::fromFile(database.cast<std::string>());
    badValue("database", "expected a zelkor.Database, a path or None");
}

}  // namespace zelkor_python
