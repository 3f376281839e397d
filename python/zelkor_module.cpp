// The Python package zelkor, its compiled part zelkor._zelkor: a thin layer
// over zelkor/api.h. Names follow Python's conventions; the C++ library does the work.
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "python/lab_sheet.h"
#include "python/result_state.h"
#include "python/reactions.h"
#include "python/results.h"
#include "python/runs.h"
#include "python/water_values.h"
#include "zelkor/api.h"

namespace py = pybind11;
namespace api = zelkor::api;
using namespace zelkor_python;

namespace {

const char* kModuleDoc = R"doc(Aqueous speciation with the zelkor model, in-process.

    import zelkor
    r = zelkor.speciate(ph=8.22, units="ppm", temperature=25, density=1.023,
                        Ca=412.3, Mg=1291.8, Na=10768, K=399.1, Cl=19353,
                        SO4=2712, HCO3=141.682)
    r.status                       # 'converged'
    r.saturation_index("CALCITE")  # log IAP/KT
    r.species_named("CA").molality

Functions: speciate (one water), run (every sample of an input file),
iter_run (the same, one sample at a time), speciate_frame (one water per
row of a pandas DataFrame), results_frame (Results as such a frame).
Results hold the doubles the model computed; the report text
(result.report) prints them rounded.
Values that are not there (no pe, Eh not measured, a mineral without a log K)
are None. Lookups by name (species_named, saturation_index) take any case;
a name the database does not have raises KeyError listing the nearest names. Bad input raises ValueError naming the field; a sample that does not
converge or is rejected is a result with that status.

Texts that come back (titles, messages, reports, names) are str decoded as
UTF-8 when they are valid UTF-8 and as Latin-1 otherwise, so an input file
written with an 8-bit code page never raises UnicodeDecodeError.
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
  pe_source        "none", "eh", "dox(theoretical)", "dox(sato)", "sulfate/sulfide" or 0-4;
                   not given: "eh" when an Eh is given, else "none". A source the
                   water cannot serve ("eh" without an Eh, "dox" without dissolved
                   oxygen) is "none", which leaves no pe unless iron or manganese set it to 0
  activity         "debye-huckel" (default), "davies" or 0-1
  check_input      True: reject a pH outside 3..11 or a charge imbalance over 30 %
  data_list, iterations, mole_ratios, saturation   report sections (True/False)
  species, minerals   keynumbers or database names to report (default all)
  convergence      five criteria (carbonate, sulfate, fluoride, phosphate, chloride)
  enthalpies, logk25   {reaction: value}: enthalpy (kcal/mol), log K at 25 C
  expressions      {reaction: (A, B, C, D, E, F)}: analytical log K expression
  database         a zelkor.Database, a path, or None for the bundled one
  charge_balance   "Cl", "Na", "SO4", "HCO3", ... (a constituent) or "pH": the
                   water with its computed charge balance made zero by that one
Every other keyword is a constituent in the given units, named as zelkor-import
accepts it (Ca, calcium, HCO3, Fe, SiO2, NO3, ...); column names of zelkor-import
for the fields above are accepted too. The model's input records hold 5
significant digits, but speciate computes with the values as given.
Raises ValueError naming the field for bad input.)doc";

}  // namespace

PYBIND11_MODULE(_zelkor, m) {
    m.doc() = kModuleDoc;
    m.attr("__version__") = ZELKOR_VERSION;
    py::register_exception<api::FileError>(m, "FileError", PyExc_OSError);
    py::register_exception<api::DatabaseError>(m, "DatabaseError", PyExc_ValueError);
    m.attr("FileError").attr("__doc__") = "A file could not be opened or read (a subclass of OSError).";
    m.attr("DatabaseError").attr("__doc__") =
        "A text that is not a thermochemical database (a subclass of ValueError).";

    py::class_<api::Database>(m, "Database",
                              "A thermochemical database, loaded once and shared by computations. Databases "
                              "pickle by their text, and are equal when their texts are.")
        .def(py::init([](std::optional<std::string> path) {
                 return path ? api::Database::fromFile(*path) : api::Database::bundled();
             }),
             py::arg("path") = py::none(),
             "Database(path=None): the database file at path, or the bundled one when None.")
        .def_static(
            "from_text", [](const std::string& text) { return api::Database::fromText(text); }, py::arg("text"),
            "A database given as the text of a ZELKOR.DAT file.")
        .def_property_readonly(
            "source", [](const api::Database& d) { return text(d.source()); }, "'bundled', the path, or '<text>'.")
        .def_property_readonly(
            "text", [](const api::Database& d) { return py::bytes(d.text()); },
            "The lines its statements were read from, as bytes: Database.from_text of them is this database.")
        .def(py::pickle([](const api::Database& d) { return stateOf(d); },
                        [](const py::tuple& state) { return databaseFrom(state); }))
        .def(
            "__eq__", [](const api::Database& a, const api::Database& b) { return a == b; },
            py::is_operator())
        .def("__hash__", [](const api::Database& d) { return py::hash(py::bytes(d.text())); })
        .def(
            "species_name", [](const api::Database& d, int k) { return text(d.speciesName(k)); }, py::arg("keynumber"),
            "Name of species 1..115 ('' outside).")
        .def(
            "reaction_name", [](const api::Database& d, int k) { return text(d.reactionName(k)); },
            py::arg("keynumber"), "Name of reaction 1..193 ('' outside).")
        .def("species_keynumber", &api::Database::speciesKeynumber, py::arg("name"),
             "Keynumber of a species by name (0 when none).")
        .def("reaction_keynumber", &api::Database::reactionKeynumber, py::arg("name"),
             "Keynumber of a reaction by name (0 when none).")
        .def("__repr__", [](const api::Database& d) { return text("zelkor.Database('" + d.source() + "')"); });

    bindResults(m);

    m.def(
        "speciate",
        [](py::object temperature, py::object ph, py::object units, py::object database, py::kwargs values) {
            const api::Database db = databaseOr(database);
            api::Water w;
            setValue(w, "temperature", temperature, db);
            setValue(w, "ph", ph, db);
            if (units.is_none()) badValue("units", "no value (the units are required)");
            setValue(w, "units", units, db);
            py::object balance = py::none();
            for (const auto& [k, v] : values) {
                const std::string key = k.cast<std::string>();
                if (key == "charge_balance")
                    balance = py::reinterpret_borrow<py::object>(v);
                else
                    setValue(w, key, v, db);
            }
            if (!balance.is_none()) return computeBalanced(db, w, py::str(balance).cast<std::string>());
            return computeOne(db, w);
        },
        py::arg("temperature") = 25.0, py::arg("ph") = py::none(), py::arg("units") = "mg/L",
        py::arg("database") = py::none(), kSpeciateDoc);

    bindRuns(m);
    bindReactions(m);

    m.def(
        "speciate_frame",
        [](py::object df, py::object database, int jobs, py::kwargs defaults) {
            const SheetOptions sheet = sheetOptions(defaults);
            const api::Database db = databaseOr(database);
            const int threads = threadCount(jobs);
            const SheetWaters waters = sheetWaters(df, defaults, sheet, db);
            // A block of results at a time: its memory is reused, not all rows' held at once.
            const std::span<const api::Water> all(waters.waters);
            const std::size_t block = 64 * static_cast<std::size_t>(threads);
            ResultRows rows;
            for (std::size_t at = 0; at < all.size(); at += block) {
                const std::vector<api::Result> results =
                    computeValues(db, all.subspan(at, std::min(block, all.size() - at)), at, threads);
                for (const api::Result& r : results) rows.add(r);
            }
            return withPassedColumns(rows.frame("speciate_frame"), df, waters.passed);
        },
        py::arg("df"), py::arg("database") = py::none(), py::arg("jobs") = 1,
        "speciate_frame(df, database=None, jobs=1, below_detection=\"zero\", alkalinity_as=None, **defaults)\n"
        "    -> pandas.DataFrame\n\n"
        "One water per row of df, a lab sheet as pandas reads it: headers and cells\n"
        "are read as zelkor-import reads a CSV. Headers name a field or constituent\n"
        "(title, temperature, pH, units, Ca, HCO3, ...; or speciate's keywords), also\n"
        "with units (\"Ca (mg/L)\", \"Temperature (\u00b0C)\"), and NO3-N or alkalinity\n"
        "as CaCO3 are converted to NO3 and HCO3. Cells may be numbers or numbers held\n"
        "as strings; empty cells, None, NaN and pandas' NA are not given; a cell below\n"
        "detection (\"<0.01\", \"n.d.\") is 0 (below_detection=\"zero\") or half its\n"
        "limit (\"half\"). A column headed only \"Alkalinity\" needs alkalinity_as=\n"
        "\"hco3\" or \"caco3\". defaults fill in for every row (units defaults to the\n"
        "headers' units, else mg/L); database is a zelkor.Database, a path, or None\n"
        "for the bundled one. jobs: the threads that compute the rows, with the\n"
        "interpreter's lock released (-1 all cores, -2 all but one, as scikit-learn\n"
        "counts); no report text is made.\n"
        "Returns one row per sample, with df's index: first the columns that are not\n"
        "analyses (dates, ids, coordinates, notes), unchanged and in their order; then\n"
        "title, status, message, iterations, the description values (float64, NaN\n"
        "where a value is None) and one column 'SI <mineral>' per mineral of any row,\n"
        "in the order of the reactions.\n"
        "Raises ValueError naming the row and the column.");

    m.def(
        "read_lab_sheet",
        [](const std::string& path, py::kwargs options) {
            const SheetOptions sheet = sheetOptions(options);
            py::object database = options.contains("database") ? py::object(options["database"]) : py::none();
            if (options.contains("database")) PyDict_DelItemString(options.ptr(), "database");
            const api::Database db = databaseOr(database);
            py::object pandas = py::module_::import("pandas");
            py::object df = pandas.attr("read_csv")(path, py::arg("dtype") = py::str("string"),
                                                    py::arg("keep_default_na") = false, py::arg("na_values") = py::make_tuple(""),
                                                    py::arg("encoding") = "utf-8");
            sheetWaters(df, options, sheet, db);  // its rows are waters, or ValueError now
            return df;
        },
        py::arg("path"),
        "read_lab_sheet(path, below_detection=\"zero\", alkalinity_as=None, database=None, **defaults)\n"
        "    -> pandas.DataFrame\n\n"
        "The CSV lab sheet at path as a frame of text cells (pandas' string dtype,\n"
        "empty cells NA), checked by the rules speciate_frame and equilibrate_frame\n"
        "read it by, with the same keywords: a header or cell they would refuse\n"
        "raises ValueError naming the row and the column here. Pass the frame to\n"
        "either, with the same keywords.");

    m.def(
        "results_frame",
        [](const std::vector<api::Result>& results) {
            ResultRows rows;
            for (const api::Result& r : results) rows.add(r);
            return rows.frame("results_frame");
        },
        py::arg("results"),
        "results_frame(results) -> pandas.DataFrame\n\n"
        "One row per Result (of run, iter_run or speciate), with the columns of\n"
        "speciate_frame: title, status, message, iterations, the description values\n"
        "and one column 'SI <mineral>' per mineral of any result.");
}
