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

#include "zelkor/api/water_keywords.h"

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

// Python values read for the keywords of a water.
struct PythonValues {
    const api::Database& db;
    double number(const std::string& f, const py::handle& v) const { return zelkor_python::number(f, v); }
    std::string code(const std::string& f, const py::handle& v) const { return zelkor_python::code(f, v); }
    bool flag(const std::string& f, const py::handle& v) const { return zelkor_python::flag(f, v); }
    std::string text(const std::string& f, const py::handle& v) const {
        if (!py::isinstance<py::str>(v)) badValue(f, "expected text");
        return v.cast<std::string>();
    }
    std::vector<int> keynumbers(const std::string& f, const py::handle& v, bool reaction) const {
        return zelkor_python::keynumbers(f, v, db, reaction);
    }
    template <std::size_t N>
    std::array<double, N> numbers(const std::string& f, const py::handle& v) const {
        return zelkor_python::numbers<N>(f, v);
    }
    std::vector<std::pair<int, double>> numberChanges(const std::string& f, const py::handle& v) const {
        return changes<double>(f, v, db, [&](const py::handle& x) { return number(f, x); });
    }
    std::vector<std::pair<int, std::array<double, 6>>> coefficientChanges(const std::string& f,
                                                                          const py::handle& v) const {
        return changes<std::array<double, 6>>(f, v, db, [&](const py::handle& x) { return numbers<6>(f, x); });
    }
    [[noreturn]] void bad(const std::string& f, const std::string& what) const { badValue(f, what); }
};

void setValue(api::Water& w, const std::string& name, const py::handle& v, const api::Database& db) {
    if (!missing(v)) api::setWaterKeyword(w, name, v, PythonValues{db});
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
