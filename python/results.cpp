// Results of the library as Python objects, dicts and pandas frames.
#include "python/results.h"

#include <pybind11/numpy.h>
#include <pybind11/stl.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "python/description_fields.h"
#include "python/iterations_table.h"
#include "python/result_state.h"

namespace zelkor_python {

using namespace pybind11::literals;

py::str text(std::string_view s) {
    PyObject* decoded = PyUnicode_DecodeUTF8(s.data(), static_cast<Py_ssize_t>(s.size()), "strict");
    if (decoded == nullptr) {
        PyErr_Clear();
        decoded = PyUnicode_DecodeLatin1(s.data(), static_cast<Py_ssize_t>(s.size()), nullptr);
    }
    if (decoded == nullptr) throw py::error_already_set();
    return py::reinterpret_steal<py::str>(decoded);
}

namespace {

const std::string kSaturationColumn = "SI ";  // and the mineral's name

// Pickling by the state of result_state.h, and equality of every field.
template <class T, class From>
void valueClass(py::class_<T>& c, From from) {
    c.def(py::pickle([](const T& x) { return stateOf(x); }, [from](const py::tuple& state) { return from(state); }))
        .def(
            "__eq__", [](const T& a, const T& b) { return a == b; }, py::is_operator());
}

py::object optional(const std::optional<double>& v) { return v ? py::object(py::float_(*v)) : py::none(); }

py::dict speciesDict(const api::Species& s) {
    return py::dict("keynumber"_a = s.keynumber, "name"_a = text(s.name), "charge"_a = s.charge, "ppm"_a = s.ppm,
                    "molality"_a = s.molality, "activity"_a = s.activity, "log_activity"_a = s.logActivity,
                    "gamma"_a = s.gamma);
}

py::dict mineralDict(const api::Mineral& m) {
    return py::dict("keynumber"_a = m.keynumber, "name"_a = text(m.name), "log_iap"_a = m.logIap, "log_kt"_a = m.logKt,
                    "iap"_a = optional(m.iap), "kt"_a = optional(m.kt), "si"_a = optional(m.si),
                    "note"_a = text(m.note));
}

py::dict totalDict(const api::Total& t) {
    return py::dict("keynumber"_a = t.keynumber, "name"_a = text(t.name), "charge"_a = t.charge,
                    "molality"_a = t.molality, "log_molality"_a = t.logMolality, "mg_l"_a = t.mgL,
                    "formula_weight"_a = t.formulaWeight);
}

py::object descriptionValue(const api::Result& r, const DescriptionField& f) {
    if (!r.description) return py::none();
    if (f.value) return py::float_((*r.description).*f.value);
    return optional((*r.description).*f.maybe);
}

py::object ratiosDict(const api::Result& r) {
    if (!r.moleRatios) return py::none();
    py::dict ratios;
    for (const auto& [part, values] :
         {std::pair{"analytical", &r.moleRatios->analytical}, std::pair{"computed", &r.moleRatios->computed},
          std::pair{"log_activity", &r.moleRatios->logActivity}}) {
        py::dict one;
        for (const auto& [n, v] : *values) one[text(n)] = v;
        ratios[part] = one;
    }
    return ratios;
}

py::dict resultDict(const api::Result& r) {
    py::dict d("status"_a = std::string(api::statusName(r.status)), "message"_a = text(r.message),
               "title"_a = text(r.title), "iterations"_a = r.iterations);
    for (const DescriptionField& f : kDescription) d[f.name] = descriptionValue(r, f);
    py::list species, saturation, totals;
    for (const auto& s : r.species) species.append(speciesDict(s));
    for (const auto& m : r.saturation) saturation.append(mineralDict(m));
    for (const auto& t : r.totals) totals.append(totalDict(t));
    d["species"] = species;
    d["saturation"] = saturation;
    d["totals"] = totals;
    d["mole_ratios"] = ratiosDict(r);
    d["report"] = text(r.report);
    return d;
}

std::string fmt(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.6g", v);
    return buf;
}

bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// A name the database does not have: a typo must not read as a missing value.
[[noreturn]] void unknownName(const std::string& name, const char* what, const std::vector<std::string>& names) {
    std::string upper = name;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    py::list candidates;
    for (const std::string& n : names) candidates.append(text(n));
    py::list nearest = py::module_::import("difflib").attr("get_close_matches")(upper, candidates, 3, 0.0);
    std::string message = "no " + std::string(what) + " named '" + name + "' in the database; nearest:";
    for (std::size_t i = 0; i < py::len(nearest); ++i) message += (i ? ", " : " ") + nearest[i].cast<std::string>();
    throw py::key_error(message);
}

// The names a lookup may ask for: the database's (keynumbers 1 on, up to the
// first without a name), or without one the result's own.
template <class T>
std::vector<std::string> namesOf(const std::optional<api::Database>& db, const std::vector<T>& own,
                                 std::string (api::Database::*name)(int) const) {
    std::vector<std::string> names;
    if (db) {
        for (int k = 1; !((*db).*name)(k).empty(); ++k) names.push_back(((*db).*name)(k));
    } else {
        for (const T& x : own) names.push_back(x.name);
    }
    return names;
}

const char* kSpeciesNamedDoc = R"doc(species_named(name) -> Species or None

The Species of that database name, in any case ("ca", "CaHCO3+"). None when
the database has the species but this result does not list it (its
constituents not analysed, left out by species=, or the sample not
converged). KeyError, naming the nearest names, when the database has no
species of that name.)doc";

const char* kSaturationIndexDoc = R"doc(saturation_index(name) -> float or None

The saturation index log IAP/KT of that mineral, named in any case
("calcite"). None when the database has no constant for it (its note says
'no constant') or it was not computed (its constituents not analysed, left
out by minerals=, or the sample not converged). KeyError, naming the nearest
names, when the database has no reaction of that name.)doc";

py::object speciesNamed(const api::Result& r, const std::string& name) {
    for (const auto& s : r.species)
        if (sameName(s.name, name)) return py::cast(s);
    if (r.database && r.database->speciesKeynumber(name) != 0) return py::none();
    unknownName(name, "species", namesOf(r.database, r.species, &api::Database::speciesName));
}

py::object saturationIndex(const api::Result& r, const std::string& name) {
    for (const auto& x : r.saturation)
        if (sameName(x.name, name)) return optional(x.si);
    if (r.database && r.database->reactionKeynumber(name) != 0) return py::none();
    unknownName(name, "reaction", namesOf(r.database, r.saturation, &api::Database::reactionName));
}

}  // namespace

py::dict frameRow(const api::Result& r) {
    py::dict row("title"_a = text(r.title), "status"_a = std::string(api::statusName(r.status)),
                 "message"_a = text(r.message), "iterations"_a = r.iterations);
    for (const DescriptionField& f : kDescription) row[f.name] = descriptionValue(r, f);
    for (const auto& x : r.saturation) row[text(kSaturationColumn + x.name)] = optional(x.si);
    return row;
}

py::object frame(const py::object& data, const char* what, const py::object& columns) {
    py::object pandas;
    try {
        pandas = py::module_::import("pandas");
    } catch (const py::error_already_set&) {
        throw py::import_error(std::string(what) + " needs pandas, which is not installed");
    }
    return pandas.attr("DataFrame")(data, "columns"_a = columns);
}

void ResultRows::add(const api::Result& r) {
    constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
    titles_.append(text(r.title));
    statuses_.append(py::str(std::string(api::statusName(r.status))));
    messages_.append(text(r.message));
    iterations_.push_back(r.iterations);
    description_.resize(std::size(kDescription));
    for (std::size_t i = 0; i < std::size(kDescription); ++i) {
        const DescriptionField& f = kDescription[i];
        std::optional<double> v;
        if (r.description) v = f.value ? (*r.description).*f.value : (*r.description).*f.maybe;
        description_[i].push_back(v.value_or(kNone));
    }
    for (const auto& x : r.saturation) {
        Mineral& m = minerals_[x.keynumber];
        if (m.name.empty()) m.name = x.name;
        m.si.resize(count_, kNone);
        m.si.push_back(x.si.value_or(kNone));
    }
    ++count_;
}

py::object ResultRows::frame(const char* what) const {
    constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
    const auto floats = [&](std::vector<double> v) {
        v.resize(count_, kNone);
        return py::array_t<double>(static_cast<py::ssize_t>(v.size()), v.data());
    };
    // The fixed columns in the order of a row; texts stay objects, whole
    // numbers int64, values (or None) float64.
    // Texts as object arrays, so that a frame of no rows keeps their dtype too.
    const py::object array = py::module_::import("numpy").attr("array");
    const auto texts = [&](const py::list& v) { return array(v, "dtype"_a = "object"); };
    py::dict data;
    data["title"] = texts(titles_);
    data["status"] = texts(statuses_);
    data["message"] = texts(messages_);
    data["iterations"] = py::array_t<std::int64_t>(static_cast<py::ssize_t>(iterations_.size()), iterations_.data());
    for (std::size_t i = 0; i < std::size(kDescription); ++i)
        data[kDescription[i].name] = floats(i < description_.size() ? description_[i] : std::vector<double>{});
    py::list columns;
    for (const auto& [name, value] : frameRow(api::Result{})) columns.append(name);
    for (const auto& [keynumber, m] : minerals_) {
        const py::str column = text(kSaturationColumn + m.name);
        columns.append(column);
        data[column] = floats(m.si);
    }
    return zelkor_python::frame(data, what, columns);
}

void bindResults(py::module_& m) {
    auto species = py::class_<api::Species>(m, "Species", "One line of the distribution of species.");
    valueClass(species, speciesFrom);
    species.def_readonly("keynumber", &api::Species::keynumber)
        .def_property_readonly("name", [](const api::Species& x) { return text(x.name); })
        .def_readonly("charge", &api::Species::charge)
        .def_readonly("ppm", &api::Species::ppm, "mg per kg of solution")
        .def_readonly("molality", &api::Species::molality)
        .def_readonly("activity", &api::Species::activity)
        .def_readonly("log_activity", &api::Species::logActivity)
        .def_readonly("gamma", &api::Species::gamma, "activity coefficient")
        .def("to_dict", &speciesDict, "The fields as a dict.")
        .def("__repr__", [](const api::Species& s) {
            return text("Species(" + std::to_string(s.keynumber) + " " + s.name + ", molality=" + fmt(s.molality) +
                        ", activity=" + fmt(s.activity) + ")");
        });

    auto mineral = py::class_<api::Mineral>(m, "Mineral", "One line of the saturation indices.");
    valueClass(mineral, mineralFrom);
    mineral.def_readonly("keynumber", &api::Mineral::keynumber, "reaction keynumber")
        .def_property_readonly("name", [](const api::Mineral& x) { return text(x.name); })
        .def_readonly("log_iap", &api::Mineral::logIap)
        .def_readonly("log_kt", &api::Mineral::logKt, "log K at the sample temperature")
        .def_readonly("iap", &api::Mineral::iap, "IAP, when the report prints it")
        .def_readonly("kt", &api::Mineral::kt, "K at temperature, when the report prints it")
        .def_readonly("si", &api::Mineral::si, "saturation index log IAP/KT (None: see note)")
        .def_property_readonly(
            "note", [](const api::Mineral& x) { return text(x.note); },
            "'no constant' when the database has no log K (99)")
        .def("to_dict", &mineralDict, "The fields as a dict.")
        .def("__repr__", [](const api::Mineral& x) {
            return text("Mineral(" + std::to_string(x.keynumber) + " " + x.name +
                        ", si=" + (x.si ? fmt(*x.si) : "None") + (x.note.empty() ? "" : ", " + x.note) + ")");
        });

    auto total = py::class_<api::Total>(m, "Total", "A total concentration of an input species.");
    valueClass(total, totalFrom);
    total.def_readonly("keynumber", &api::Total::keynumber)
        .def_property_readonly("name", [](const api::Total& x) { return text(x.name); })
        .def_readonly("charge", &api::Total::charge)
        .def_readonly("molality", &api::Total::molality)
        .def_readonly("log_molality", &api::Total::logMolality)
        .def_readonly("mg_l", &api::Total::mgL, "mg/L (ppm for MOLE/KG input)")
        .def_readonly("formula_weight", &api::Total::formulaWeight, "g/mol, the database's")
        .def("to_dict", &totalDict, "The fields as a dict.")
        .def("__repr__",
             [](const api::Total& t) { return text("Total(" + t.name + ", molality=" + fmt(t.molality) + ")"); });

    auto result = py::class_<api::Result>(m, "Result",
                                          "The result of one sample. Results pickle, and are equal when every "
                                          "field is (values, species, minerals, totals, texts, database).");
    valueClass(result, resultFrom);
    result
        .def_property_readonly(
            "status", [](const api::Result& r) { return std::string(api::statusName(r.status)); },
            "'converged', 'not converged' or 'rejected'")
        .def_property_readonly("converged", [](const api::Result& r) { return r.status == api::Status::Converged; })
        .def_property_readonly(
            "message", [](const api::Result& x) { return text(x.message); },
            "why the sample was not computed, in a few words ('' when it converged)")
        .def_property_readonly(
            "iterations_table",
            [](const api::Result& x) -> py::object {
                const auto t = iterationsTable(x.report);
                return t ? py::object(text(*t)) : py::object(py::none());
            },
            "the report's table of convergence iterations (heading, columns, one line per\n"
            "iteration), or None when the report has none (iterations=False, a frame's\n"
            "rows, a sample rejected before iterating)")
        .def_property_readonly(
            "title", [](const api::Result& x) { return text(x.title); },
            "the sample's title, decoded as UTF-8, or as Latin-1 when it is not valid UTF-8")
        .def_readonly("iterations", &api::Result::iterations)
        .def_readonly("species", &api::Result::species, "list of Species, in the report's order")
        .def_readonly("saturation", &api::Result::saturation,
                      "list of Mineral, in the report's order; those with note 'no constant' have no report line")
        .def_readonly("totals", &api::Result::totals, "list of Total of the analysed input species")
        .def_property_readonly(
            "report", [](const api::Result& x) { return text(x.report); },
            "this sample's part of the report (UTF-8, or Latin-1 when not valid UTF-8)")
        .def_property_readonly(
            "console", [](const api::Result& x) { return text(x.console); },
            "what the model would have said on the console")
        .def_property_readonly("mole_ratios", &ratiosDict,
                               "dict of the mole ratios ({'analytical': {...}, 'computed': ..., 'log_activity': ...})")
        .def_readonly("database", &api::Result::database,
                      "the zelkor.Database it was computed with (names for species_named and saturation_index)")
        .def("species_named", &speciesNamed, py::arg("name"), kSpeciesNamedDoc)
        .def("saturation_index", &saturationIndex, py::arg("name"), kSaturationIndexDoc)
        .def("to_dict", &resultDict, "Every field as plain Python values (species as dicts).")
        .def(
            "species_frame",
            [](const api::Result& r) {
                py::list rows;
                for (const auto& s : r.species) rows.append(speciesDict(s));
                return frame(rows, "species_frame");
            },
            "The distribution of species as a pandas DataFrame.")
        .def(
            "saturation_frame",
            [](const api::Result& r) {
                py::list rows;
                for (const auto& x : r.saturation) rows.append(mineralDict(x));
                return frame(rows, "saturation_frame");
            },
            "The saturation indices as a pandas DataFrame.")
        .def("__repr__", [](const api::Result& r) {
            std::string s = "Result('" + r.title + "', " + std::string(api::statusName(r.status));
            if (r.description) {
                s += ", iterations=" + std::to_string(r.iterations) +
                     ", ionic_strength=" + fmt(r.description->ionicStrength) +
                     ", species=" + std::to_string(r.species.size()) +
                     ", minerals=" + std::to_string(r.saturation.size());
            } else if (!r.message.empty()) {
                s += ", '" + r.message + "'";
            }
            return text(s + ")");
        });
    for (const DescriptionField& f : kDescription)
        result.def_property_readonly(
            f.name, [&f](const api::Result& r) { return descriptionValue(r, f); }, f.doc);
}

}  // namespace zelkor_python
