// The Python module zelkor: a thin layer over zelkor/api.h. Names follow
// Python's conventions; the work is done by the C++ library.
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tools/zelkor-import/column_names.h"
#include "zelkor/api.h"

namespace py = pybind11;
using namespace pybind11::literals;
namespace api = zelkor::api;

namespace {

[[noreturn]] void badValue(const std::string& field, const std::string& what) {
    throw py::value_error(field + ": " + what);
}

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

// One named value of a water: a keyword of speciate, or a column name that
// zelkor-import accepts (fields and constituents). Empty cells (None, NaN) are skipped.
void setValue(api::Water& w, const std::string& name, const py::handle& v, const api::Database& db) {
    using zelkor_import::Field;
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
    const auto role = zelkor_import::columnRole(name);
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

// The C++ checks name fields as C++ spells them; Python users see them as given.
api::Result computeOne(const api::Database& db, const api::Water& w) {
    try {
        py::gil_scoped_release unlocked;
        return api::speciate(db, w);
    } catch (const std::invalid_argument& e) {
        throw py::value_error(e.what());
    }
}

api::Database databaseOr(const py::object& database) {
    if (database.is_none()) return api::Database::bundled();
    if (py::isinstance<api::Database>(database)) return database.cast<api::Database>();
    if (py::isinstance<py::str>(database)) return api::Database::fromFile(database.cast<std::string>());
    badValue("database", "expected a zelkor.Database, a path or None");
}

py::object optional(const std::optional<double>& v) { return v ? py::object(py::float_(*v)) : py::none(); }

py::dict speciesDict(const api::Species& s) {
    return py::dict("keynumber"_a = s.keynumber, "name"_a = s.name, "charge"_a = s.charge, "ppm"_a = s.ppm,
                    "molality"_a = s.molality, "activity"_a = s.activity, "log_activity"_a = s.logActivity,
                    "gamma"_a = s.gamma);
}

py::dict mineralDict(const api::Mineral& m) {
    return py::dict("keynumber"_a = m.keynumber, "name"_a = m.name, "log_iap"_a = m.logIap, "log_kt"_a = m.logKt,
                    "iap"_a = optional(m.iap), "kt"_a = optional(m.kt), "si"_a = optional(m.si), "note"_a = m.note);
}

py::dict totalDict(const api::Total& t) {
    return py::dict("keynumber"_a = t.keynumber, "name"_a = t.name, "charge"_a = t.charge, "molality"_a = t.molality,
                    "log_molality"_a = t.logMolality, "mg_l"_a = t.mgL);
}

// The description of solution under its Python names, None for every value
// of a sample that did not converge.
struct DescriptionField {
    const char* name;
    double api::Description::*value = nullptr;
    std::optional<double> api::Description::*maybe = nullptr;
    const char* doc;
};

const DescriptionField kDescription[] = {
    {"water_activity", &api::Description::waterActivity, nullptr, "activity of water"},
    {"epmcat_analytical", &api::Description::epmcatAnalytical, nullptr,
     "cations from the analysis, meq/kg of solution"},
    {"epmcat_computed", &api::Description::epmcatComputed, nullptr, "cations of the computed speciation, meq/kg"},
    {"epman_analytical", &api::Description::epmanAnalytical, nullptr, "anions from the analysis, meq/kg of solution"},
    {"epman_computed", &api::Description::epmanComputed, nullptr, "anions of the computed speciation, meq/kg"},
    {"ph", &api::Description::ph, nullptr, "pH"},
    {"temperature", &api::Description::temperature, nullptr, "temperature, degrees C"},
    {"density", &api::Description::density, nullptr, "density, g/mL"},
    {"pco2", &api::Description::pco2, nullptr, "partial pressure of CO2, atm"},
    {"log_pco2", &api::Description::logPco2, nullptr, "log10 of the partial pressure of CO2"},
    {"po2", &api::Description::po2, nullptr, "partial pressure of O2, atm"},
    {"pch4", &api::Description::pch4, nullptr, "partial pressure of CH4, atm"},
    {"co2_total", &api::Description::co2Total, nullptr, "dissolved carbonate, mol/kg of water"},
    {"ionic_strength", &api::Description::ionicStrength, nullptr, "ionic strength, mol/kg"},
    {"tds", &api::Description::tds, nullptr, "dissolved solids, mg/L"},
    {"total_alkalinity", &api::Description::totalAlkalinity, nullptr, "total alkalinity, meq"},
    {"carbonate_alkalinity", &api::Description::carbonateAlkalinity, nullptr, "carbonate alkalinity, meq"},
    {"electrical_balance", &api::Description::electricalBalance, nullptr, "electrical balance, meq per kg of water"},
    {"charge_balance", nullptr, &api::Description::chargeBalance,
     "100 (EPMCAT - EPMAN) / (EPMCAT + EPMAN) of the analytical sums, percent (None: both 0)"},
    {"eh", nullptr, &api::Description::eh, "Eh as given, volts (None: not measured)"},
    {"pe", nullptr, &api::Description::pe, "the pe of the speciation (None: no pe)"},
    {"equivalent_eh", nullptr, &api::Description::equivalentEh, "the Eh of that pe, volts (None: no pe)"},
    {"pe_sulfide", nullptr, &api::Description::peSulfide, "pe from sulfate/sulfide (None: not computed)"},
    {"pe_dissolved_oxygen", nullptr, &api::Description::peDissolvedOxygen,
     "pe from dissolved oxygen (None: not computed)"},
    {"pe_sato", nullptr, &api::Description::peSato, "pe from dissolved oxygen after Sato (None: not computed)"},
};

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
        for (const auto& [n, v] : *values) one[py::str(n)] = v;
        ratios[part] = one;
    }
    return ratios;
}

py::dict resultDict(const api::Result& r) {
    py::dict d("status"_a = std::string(api::statusName(r.status)), "message"_a = r.message, "title"_a = r.title,
               "iterations"_a = r.iterations);
    for (const DescriptionField& f : kDescription) d[f.name] = descriptionValue(r, f);
    py::list species, saturation, totals;
    for (const auto& s : r.species) species.append(speciesDict(s));
    for (const auto& m : r.saturation) saturation.append(mineralDict(m));
    for (const auto& t : r.totals) totals.append(totalDict(t));
    d["species"] = species;
    d["saturation"] = saturation;
    d["totals"] = totals;
    d["mole_ratios"] = ratiosDict(r);
    d["report"] = r.report;
    return d;
}

py::object frame(const py::list& rows, const char* what) {
    py::object pandas;
    try {
        pandas = py::module_::import("pandas");
    } catch (const py::error_already_set&) {
        throw py::import_error(std::string(what) + " needs pandas, which is not installed");
    }
    return pandas.attr("DataFrame")(rows);
}

std::string fmt(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.6g", v);
    return buf;
}

const char* kModuleDoc = R"doc(Aqueous speciation with the zelkor model, in-process.

    import zelkor
    r = zelkor.speciate(ph=8.22, units="ppm", temperature=25, density=1.023,
                        Ca=412.3, Mg=1291.8, Na=10768, K=399.1, Cl=19353,
                        SO4=2712, HCO3=141.682)
    r.status                       # 'converged'
    r.saturation_index("CALCITE")  # log IAP/KT
    r.species_named("CA").molality

Functions: speciate (one water), run (every sample of an input file),
speciate_frame (one water per row of a pandas DataFrame). Results hold the
doubles the model computed; the report text (result.report) prints them rounded.
Values that are not there (no pe, Eh not measured, a mineral without a log K)
are None. Bad input raises ValueError naming the field; a sample that does not
converge or is rejected is a result with that status.
)doc";

const char* kSpeciateDoc = R"doc(speciate(temperature=25, ph=None, units="mg/L", database=None, **values) -> Result

Computes one water. Keywords:
  title            text of at most 80 characters
  temperature      degrees C (default 25)
  ph               required
  eh               Eh on the hydrogen scale, volts
  eh_calomel, zobell   Eh against a calomel electrode, and the ZoBell reading
  density          g/mL (default 1)
  dissolved_oxygen mg/L (default 0: not measured)
  units            "mmole/L", "meq/L", "mg/L", "ppm", "mole/kg" or the code 0-4
  alkalinity       "correction a" (default), "no correction", "total c", "correction b" or 0-3
  pe_source        "none" (default), "eh", "dox(theoretical)", "dox(sato)", "sulfate/sulfide" or 0-4
  activity         "debye-huckel" (default), "davies" or 0-1
  check_input      True: reject a pH outside 3..11 or a charge imbalance over 30 %
  data_list, iterations, mole_ratios, saturation   report sections (True/False)
  species, minerals   keynumbers or database names to report (default all)
  convergence      five criteria (carbonate, sulfate, fluoride, phosphate, chloride)
  enthalpies, logk25   {reaction: value}: enthalpy (kcal/mol), log K at 25 C
  expressions      {reaction: (A, B, C, D, E, F)}: analytical log K expression
  database         a zelkor.Database, a path, or None for the bundled one
Every other keyword is a constituent in the given units, named as zelkor-import
accepts it (Ca, calcium, HCO3, Fe, SiO2, NO3, ...); column names of zelkor-import
for the fields above are accepted too. The model's input records hold 5
significant digits, but speciate computes with the values as given.
Raises ValueError naming the field for bad input.)doc";

}  // namespace

PYBIND11_MODULE(zelkor, m) {
    m.doc() = kModuleDoc;
    m.attr("__version__") = ZELKOR_VERSION;
    py::register_exception<api::FileError>(m, "FileError", PyExc_OSError);
    py::register_exception<api::DatabaseError>(m, "DatabaseError", PyExc_ValueError);
    m.attr("FileError").attr("__doc__") = "A file could not be opened or read (a subclass of OSError).";
    m.attr("DatabaseError").attr("__doc__") =
        "A text that is not a thermochemical database (a subclass of ValueError).";

    py::class_<api::Database>(m, "Database", "A thermochemical database, loaded once and shared by computations.")
        .def(py::init([](std::optional<std::string> path) {
                 return path ? api::Database::fromFile(*path) : api::Database::bundled();
             }),
             py::arg("path") = py::none(),
             "Database(path=None): the database file at path, or the bundled one when None.")
        .def_static(
            "from_text", [](const std::string& text) { return api::Database::fromText(text); }, py::arg("text"),
            "A database given as the text of a ZELKOR.DAT file.")
        .def_property_readonly("source", &api::Database::source, "'bundled', the path, or '<text>'.")
        .def("species_name", &api::Database::speciesName, py::arg("keynumber"), "Name of species 1..115.")
        .def("reaction_name", &api::Database::reactionName, py::arg("keynumber"), "Name of reaction 1..193.")
        .def("species_keynumber", &api::Database::speciesKeynumber, py::arg("name"),
             "Keynumber of a species by name (0 when none).")
        .def("reaction_keynumber", &api::Database::reactionKeynumber, py::arg("name"),
             "Keynumber of a reaction by name (0 when none).")
        .def("__repr__", [](const api::Database& d) { return "zelkor.Database('" + d.source() + "')"; });

    py::class_<api::Species>(m, "Species", "One line of the distribution of species.")
        .def_readonly("keynumber", &api::Species::keynumber)
        .def_readonly("name", &api::Species::name)
        .def_readonly("charge", &api::Species::charge)
        .def_readonly("ppm", &api::Species::ppm, "mg per kg of solution")
        .def_readonly("molality", &api::Species::molality)
        .def_readonly("activity", &api::Species::activity)
        .def_readonly("log_activity", &api::Species::logActivity)
        .def_readonly("gamma", &api::Species::gamma, "activity coefficient")
        .def("to_dict", &speciesDict, "The fields as a dict.")
        .def("__repr__", [](const api::Species& s) {
            return "Species(" + std::to_string(s.keynumber) + " " + s.name + ", molality=" + fmt(s.molality) +
                   ", activity=" + fmt(s.activity) + ")";
        });

    py::class_<api::Mineral>(m, "Mineral", "One line of the saturation indices.")
        .def_readonly("keynumber", &api::Mineral::keynumber, "reaction keynumber")
        .def_readonly("name", &api::Mineral::name)
        .def_readonly("log_iap", &api::Mineral::logIap)
        .def_readonly("log_kt", &api::Mineral::logKt, "log K at the sample temperature")
        .def_readonly("iap", &api::Mineral::iap, "IAP, when the report prints it")
        .def_readonly("kt", &api::Mineral::kt, "K at temperature, when the report prints it")
        .def_readonly("si", &api::Mineral::si, "saturation index log IAP/KT (None: see note)")
        .def_readonly("note", &api::Mineral::note, "'no constant' when the database has no log K (99)")
        .def("to_dict", &mineralDict, "The fields as a dict.")
        .def("__repr__", [](const api::Mineral& x) {
            return "Mineral(" + std::to_string(x.keynumber) + " " + x.name + ", si=" + (x.si ? fmt(*x.si) : "None") +
                   (x.note.empty() ? "" : ", " + x.note) + ")";
        });

    py::class_<api::Total>(m, "Total", "A total concentration of an input species.")
        .def_readonly("keynumber", &api::Total::keynumber)
        .def_readonly("name", &api::Total::name)
        .def_readonly("charge", &api::Total::charge)
        .def_readonly("molality", &api::Total::molality)
        .def_readonly("log_molality", &api::Total::logMolality)
        .def_readonly("mg_l", &api::Total::mgL, "mg/L (ppm for MOLE/KG input)")
        .def("to_dict", &totalDict, "The fields as a dict.")
        .def("__repr__", [](const api::Total& t) { return "Total(" + t.name + ", molality=" + fmt(t.molality) + ")"; });

    auto result = py::class_<api::Result>(m, "Result", "The result of one sample.");
    result
        .def_property_readonly(
            "status", [](const api::Result& r) { return std::string(api::statusName(r.status)); },
            "'converged', 'not converged' or 'rejected'")
        .def_property_readonly("converged", [](const api::Result& r) { return r.status == api::Status::Converged; })
        .def_readonly("message", &api::Result::message, "why the sample was not computed")
        .def_readonly("title", &api::Result::title)
        .def_readonly("iterations", &api::Result::iterations)
        .def_readonly("species", &api::Result::species, "list of Species, in the report's order")
        .def_readonly("saturation", &api::Result::saturation, "list of Mineral, in the report's order; those with note 'no constant' have no report line")
        .def_readonly("totals", &api::Result::totals, "list of Total of the analysed input species")
        .def_readonly("report", &api::Result::report, "this sample's part of the report")
        .def_readonly("console", &api::Result::console, "what the model would have said on the console")
        .def_property_readonly("mole_ratios", &ratiosDict,
                               "dict of the mole ratios ({'analytical': {...}, 'computed': ..., 'log_activity': ...})")
        .def(
            "species_named",
            [](const api::Result& r, const std::string& name) -> py::object {
                for (const auto& s : r.species)
                    if (s.name == name) return py::cast(s);
                return py::none();
            },
            py::arg("name"), "The Species of that database name, or None.")
        .def(
            "saturation_index",
            [](const api::Result& r, const std::string& name) -> py::object {
                for (const auto& x : r.saturation)
                    if (x.name == name) return optional(x.si);
                return py::none();
            },
            py::arg("name"), "The saturation index of that mineral, or None.")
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
            return s + ")";
        });
    for (const DescriptionField& f : kDescription)
        result.def_property_readonly(
            f.name, [&f](const api::Result& r) { return descriptionValue(r, f); }, f.doc);

    m.def(
        "speciate",
        [](py::object temperature, py::object ph, py::object units, py::object database, py::kwargs values) {
            const api::Database db = databaseOr(database);
            api::Water w;
            setValue(w, "temperature", temperature, db);
            setValue(w, "ph", ph, db);
            if (units.is_none()) badValue("units", "no value (the units are required)");
            setValue(w, "units", units, db);
            for (const auto& [k, v] : values) setValue(w, k.cast<std::string>(), v, db);
            return computeOne(db, w);
        },
        py::arg("temperature") = 25.0, py::arg("ph") = py::none(), py::arg("units") = "mg/L",
        py::arg("database") = py::none(), kSpeciateDoc);

    m.def(
        "run",
        [](const std::string& pathOrText, py::object database) {
            const api::Database db = databaseOr(database);
            py::gil_scoped_release unlocked;
            if (pathOrText.find('\n') != std::string::npos) return api::run(db, pathOrText);
            return api::runFile(db, pathOrText);
        },
        py::arg("path_or_text"), py::arg("database") = py::none(),
        "run(path_or_text, database=None) -> list of Result\n\n"
        "Every sample of an input file, in order, as one run of the model (option\n"
        "records carry over to later samples). A text holding a line break is the\n"
        "file's contents, anything else its path. Raises zelkor.FileError (an OSError)\n"
        "when the file cannot be read.");

    m.def(
        "speciate_frame",
        [](py::object df, py::object database, py::kwargs defaults) {
            const api::Database db = databaseOr(database);
            py::list rows;
            py::list records = df.attr("to_dict")("records");
            std::size_t index = 0;
            for (const py::handle rec : records) {
                api::Water w;
                setValue(w, "units", py::str("mg/L"), db);
                for (const auto& [k, v] : defaults) setValue(w, k.cast<std::string>(), v, db);
                try {
                    for (const auto& [k, v] : py::reinterpret_borrow<py::dict>(rec))
                        setValue(w, py::str(k).cast<std::string>(), v, db);
                } catch (const py::value_error& e) {
                    throw py::value_error("row " + std::to_string(index) + ", " + e.what());
                }
                api::Result r;
                try {
                    r = computeOne(db, w);
                } catch (const py::value_error& e) {
                    throw py::value_error("row " + std::to_string(index) + ", " + e.what());
                }
                py::dict row("title"_a = r.title, "status"_a = std::string(api::statusName(r.status)),
                             "message"_a = r.message, "iterations"_a = r.iterations);
                for (const DescriptionField& f : kDescription) row[f.name] = descriptionValue(r, f);
                for (const auto& x : r.saturation) row[py::str("SI " + x.name)] = optional(x.si);
                rows.append(row);
                ++index;
            }
            py::object out = frame(rows, "speciate_frame");
            out.attr("index") = df.attr("index");
            return out;
        },
        py::arg("df"), py::arg("database") = py::none(),
        "speciate_frame(df, database=None, **defaults) -> pandas.DataFrame\n\n"
        "One water per row of df, its columns named as zelkor-import accepts them\n"
        "(title, temperature, pH, units, Ca, HCO3, ...) or as speciate's keywords; empty\n"
        "cells are not given. defaults fill in for every row (units defaults to mg/L);\n"
        "database is a zelkor.Database, a path, or None for the bundled one.\n"
        "Returns one row per sample: title, status, message, iterations, the\n"
        "description values and one column 'SI <mineral>' per saturation index.\n"
        "Raises ValueError naming the row and the field.");
}
