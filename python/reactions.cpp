// The reactions as Python functions: dicts of minerals, gases and reactants
// in, Results out; the C++ checks' messages as ValueError.
#include "python/reactions.h"

#include <pybind11/stl.h>

#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "python/lab_sheet.h"
#include "python/results.h"
#include "python/water_values.h"

namespace zelkor_python {

namespace {

template <class F>
auto checked(F&& f) {
    try {
        py::gil_scoped_release unlocked;
        return f();
    } catch (const std::invalid_argument& e) {
        throw py::value_error(e.what());
    }
}

std::optional<double> temperatureOf(const py::object& t) {
    if (t.is_none()) return std::nullopt;
    return t.cast<double>();
}

// {name: si} or {name: (si, amount)}.
std::vector<api::MineralTarget> mineralsOf(const py::object& minerals) {
    std::vector<api::MineralTarget> out;
    if (minerals.is_none()) return out;
    for (const auto& [k, v] : minerals.cast<py::dict>()) {
        api::MineralTarget t;
        t.name = py::str(k).cast<std::string>();
        if (py::isinstance<py::tuple>(v) || py::isinstance<py::list>(v)) {
            const py::sequence s = py::reinterpret_borrow<py::sequence>(v);
            if (s.size() != 2) throw py::value_error("minerals: " + t.name + ": (si, amount) expected");
            t.si = s[0].cast<double>();
            if (!s[1].is_none()) t.available = s[1].cast<double>();
        } else {
            t.si = v.cast<double>();
        }
        out.push_back(t);
    }
    return out;
}

std::vector<api::GasTarget> gasesOf(const py::object& gases) {
    std::vector<api::GasTarget> out;
    if (gases.is_none()) return out;
    for (const auto& [k, v] : gases.cast<py::dict>()) out.push_back({py::str(k).cast<std::string>(), v.cast<double>()});
    return out;
}

const char* kEquilibrateDoc = R"doc(equilibrate(water, minerals=None, gases=None, temperature=None) -> Result

Brings a converged Result (of speciate, run or an earlier reaction) to
equilibrium with minerals and gases, at temperature (degrees C) when given.
  minerals  {name: si} or {name: (si, amount)}: a mineral of the saturation
            indices (any case) at a target SI; amount is the mol per kg of water
            that can dissolve (None: unlimited). One that runs out dissolves
            whole and stays undersaturated.
  gases     {"CO2": log_p, "O2": log_p}: log10 partial pressure in atm; oxygen
            sets the pe.
The result has every field of a speciation result (totals: the reacted water's
total molalities, carbon as total carbon in the HCO3 row; co2_total) and
phases: one Phase (name, target, moles, reached, exhausted) per mineral and gas,
moles dissolved (+) or precipitated or given off (-) per kg of water.
The pH follows from the charge balance, kept as the starting water's
speciation gave it. Bad names or amounts raise ValueError; a solve that does
not converge is a result with status 'not converged' and a message.)doc";

}  // namespace

api::Result computeBalanced(const api::Database& db, const api::Water& w, const std::string& by) {
    return checked([&] { return api::speciate(db, w, by); });
}

void bindReactions(py::module_& m) {
    py::class_<api::Phase>(m, "Phase", "What a reaction moved of one mineral or gas.")
        .def_readonly("name", &api::Phase::name)
        .def_readonly("target", &api::Phase::target, "target SI, or log10 partial pressure (atm)")
        .def_readonly("moles", &api::Phase::moles, "dissolved (+) or precipitated or given off (-), mol/kg of water")
        .def_readonly("reached", &api::Phase::reached, "the SI or log partial pressure at the end")
        .def_readonly("exhausted", &api::Phase::exhausted, "all that was available dissolved")
        .def("__repr__", [](const api::Phase& p) {
            return "Phase(" + p.name + ", target=" + std::to_string(p.target) + ", moles=" + std::to_string(p.moles) +
                   ")";
        });
    auto result = py::reinterpret_borrow<py::class_<api::Result>>(m.attr("Result"));
    result.def_readonly("phases", &api::Result::phases,
                        "list of Phase after a reaction (empty for a speciation; not kept by pickling)");

    m.def(
        "equilibrate",
        [](const api::Result& water, py::object minerals, py::object gases, py::object temperature) {
            const auto ms = mineralsOf(minerals);
            const auto gs = gasesOf(gases);
            const auto t = temperatureOf(temperature);
            return checked([&] { return api::equilibrate(water, ms, gs, t); });
        },
        py::arg("water"), py::arg("minerals") = py::none(), py::arg("gases") = py::none(),
        py::arg("temperature") = py::none(), kEquilibrateDoc);

    m.def(
        "react",
        [](const api::Result& water, const py::dict& reactants, std::vector<double> amounts, py::object temperature) {
            std::vector<api::Reactant> rs;
            for (const auto& [k, v] : reactants) rs.push_back({py::str(k).cast<std::string>(), v.cast<double>()});
            const auto t = temperatureOf(temperature);
            return checked([&] { return api::react(water, rs, amounts, t); });
        },
        py::arg("water"), py::arg("reactants"), py::arg("amounts"), py::arg("temperature") = py::none(),
        "react(water, reactants, amounts, temperature=None) -> list of Result\n\n"
        "Adds reactants ({formula: coefficient}, e.g. {\"HCl\": 1} or {\"CaCO3\": 1,\n"
        "\"CO2\": 1}) to a converged Result: one result per amount, each the\n"
        "reactants times that amount in mol per kg of water. Formulas use the elements\n"
        "the model carries; hydrogen and oxygen follow from the balances. A titration\n"
        "curve is one call. Unknown formulas, elements not carried and amounts that\n"
        "would make a total negative raise ValueError.");

    m.def(
        "mix",
        [](const std::vector<std::pair<api::Result, double>>& parts, py::object temperature) {
            const auto t = temperatureOf(temperature);
            return checked([&] { return api::mix(parts, t); });
        },
        py::arg("parts"), py::arg("temperature") = py::none(),
        "mix([(water, fraction), ...], temperature=None) -> Result\n\n"
        "Converged Results mixed by fractions of their water mass, which must sum\n"
        "to 1; the temperature is the fraction-weighted mean unless given. The mix\n"
        "keeps the mixed electrical balance.");

    m.def(
        "equilibrate_frame",
        [](py::object data, py::object minerals, py::object gases, py::object temperature, py::kwargs speciate) {
            const auto ms = mineralsOf(minerals);
            const auto gs = gasesOf(gases);
            const auto t = temperatureOf(temperature);
            std::vector<api::Result> waters;
            std::vector<int> passed;
            if (py::hasattr(data, "itertuples")) {
                const SheetOptions sheet = sheetOptions(speciate);
                py::object database = py::none();
                if (speciate.contains("database")) {
                    database = speciate["database"];
                    PyDict_DelItemString(speciate.ptr(), "database");
                }
                std::string balance;  // speciate's charge_balance=, for every row
                if (speciate.contains("charge_balance")) {
                    balance = py::str(speciate["charge_balance"]).cast<std::string>();
                    PyDict_DelItemString(speciate.ptr(), "charge_balance");
                }
                const api::Database db = databaseOr(database);
                SheetWaters sheetRows = sheetWaters(data, speciate, sheet, db);
                passed = std::move(sheetRows.passed);
                for (const api::Water& w : sheetRows.waters)
                    waters.push_back(balance.empty() ? computeOne(db, w) : computeBalanced(db, w, balance));
            } else {
                for (const py::handle r : data) waters.push_back(r.cast<api::Result>());
            }
            py::list rows;
            for (const api::Result& w : waters) {
                api::Result r;
                if (w.status == api::Status::Converged) {
                    r = checked([&] { return api::equilibrate(w, ms, gs, t); });
                } else {
                    r = w;
                }
                py::dict row = frameRow(r);
                for (const api::Phase& p : r.phases) row[py::str("moles " + p.name)] = p.moles;
                rows.append(row);
            }
            py::object out = frame(rows, "equilibrate_frame");
            // Computed values float64 (NaN for None), whatever the rows that have them.
            py::dict dtypes;
            for (const py::handle c : out.attr("columns")) {
                const std::string name = py::str(c).cast<std::string>();
                if (name != "title" && name != "status" && name != "message" && name != "iterations")
                    dtypes[c] = "float64";
            }
            out = out.attr("astype")(dtypes);
            if (py::hasattr(data, "itertuples")) return withPassedColumns(out, data, passed);
            return out;
        },
        py::arg("data"), py::arg("minerals") = py::none(), py::arg("gases") = py::none(),
        py::arg("temperature") = py::none(),
        "equilibrate_frame(data, minerals=None, gases=None, temperature=None, **speciate) -> pandas.DataFrame\n\n"
        "Many waters at once: data is a lab sheet as speciate_frame reads it (its\n"
        "headers, cells, below_detection= and alkalinity_as=; keywords fill in) or a\n"
        "list of Results. Each is equilibrated as equilibrate does; one row per water\n"
        "with the columns of results_frame and 'moles <phase>' per mineral and gas\n"
        "(float64, NaN where a value is None),\n"
        "after a sheet's columns that are not analyses, unchanged and in their order.");
}

}  // namespace zelkor_python
