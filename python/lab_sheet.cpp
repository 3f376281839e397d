// Lab-sheet frames: the import's header and cell rules, values at double precision.
#include "python/lab_sheet.h"

#include <optional>
#include <utility>

#include "format/analysis_names.h"
#include "python/water_values.h"
#include "zelkor/api/sheet_cells.h"
#include "zelkor/api/sheet_headers.h"

namespace zelkor_python {

namespace {

using input_format::Field;
using lab_sheet::Conversion;

// speciate's keywords that are no analysis's field; "alkalinity" spelt so is
// the option, as speciate takes it.
constexpr std::string_view kKeywords[] = {"alkalinity", "check_input", "data_list", "iterations",
                                          "mole_ratios", "saturation", "species", "minerals",
                                          "convergence", "enthalpies", "logk25", "expressions"};

enum class Kind { Keyword, Analysis };

struct Column {
    int position = 0;
    std::string header;
    Kind kind = Kind::Analysis;
    input_format::ColumnRole role;
    Conversion conversion = Conversion::None;
};

// The name setValue knows a field or constituent by.
std::string canonical(const input_format::ColumnRole& role) {
    for (const input_format::Names& n : input_format::kNames)
        if (n.role.field == role.field && n.role.constituent == role.constituent) return std::string(n.names[0]);
    return {};
}

[[noreturn]] void badCell(std::size_t row, const std::string& header, const std::string& what) {
    throw py::value_error("row " + std::to_string(row) + ", " + header + ": " + what);
}

// Two columns of one field may both be in a frame; a row gives it in one.
void onceInRow(std::vector<const Column*>& given, const Column& c, std::size_t row) {
    for (const Column* before : given)
        if (before->role.field == c.role.field && before->role.constituent == c.role.constituent)
            badCell(row, c.header, "the same as column " + before->header + ", which this row gives too");
    given.push_back(&c);
}

std::string unitsName(int code) {
    const std::string_view list = lab_sheet::codeList(Field::Units);
    const std::size_t at = list.find(std::to_string(code) + " ");
    const std::size_t end = list.find(',', at);
    return std::string(list.substr(at, end == std::string_view::npos ? end : end - at));
}

class Cells {
public:
    Cells() {
        py::module_ pandas = py::module_::import("pandas");
        na_ = pandas.attr("NA");
        nat_ = pandas.attr("NaT");
    }
    // None, NaN, pandas' NA and NaT.
    bool missing(const py::handle& v) const {
        if (v.is_none() || v.is(na_) || v.is(nat_)) return true;
        return PyFloat_Check(v.ptr()) && PyFloat_AsDouble(v.ptr()) != PyFloat_AsDouble(v.ptr());
    }

private:
    py::object na_, nat_;
};

// A number held as a string, by the import's rule; empty for an empty cell.
std::optional<double> numberText(std::string_view text, std::size_t row, const std::string& header) {
    double v = 0;
    switch (lab_sheet::readNumber(text, v)) {
        case lab_sheet::NumberForm::Number: return v;
        case lab_sheet::NumberForm::OutOfRange: badCell(row, header, "'" + std::string(text) + "' is out of range");
        case lab_sheet::NumberForm::NotANumber: break;
    }
    badCell(row, header, "expected a number, got '" + std::string(text) + "'");
}

}  // namespace

SheetOptions sheetOptions(py::kwargs& keywords) {
    SheetOptions o;
    if (keywords.contains("below_detection")) {
        const py::object v = keywords["below_detection"];
        PyDict_DelItemString(keywords.ptr(), "below_detection");
        const std::string s = py::isinstance<py::str>(v) ? v.cast<std::string>() : "";
        if (s != "zero" && s != "half")
            badValue("below_detection", "expected \"zero\" or \"half\", got " + std::string(py::repr(v)));
        o.halfBelowDetection = s == "half";
    }
    if (keywords.contains("alkalinity_as")) {
        const py::object v = keywords["alkalinity_as"];
        PyDict_DelItemString(keywords.ptr(), "alkalinity_as");
        const std::string s = py::isinstance<py::str>(v) ? input_format::normalHeader(v.cast<std::string>()) : "";
        if (s != "hco3" && s != "caco3")
            badValue("alkalinity_as", "expected \"hco3\" or \"caco3\", got " + std::string(py::repr(v)));
        o.alkalinityAs = s;
    }
    return o;
}

SheetWaters sheetWaters(const py::object& df, const py::kwargs& defaults, const SheetOptions& options,
                        const api::Database& db) {
    SheetWaters out;
    std::vector<Column> columns;
    std::optional<int> headerUnits;
    std::string unitsHeader;
    int position = 0;
    for (const py::handle key : df.attr("columns")) {
        Column c;
        c.position = position++;
        c.header = py::str(key).cast<std::string>();
        bool keyword = false;
        for (std::string_view k : kKeywords) keyword = keyword || c.header == k;
        if (keyword) {
            c.kind = Kind::Keyword;
            columns.push_back(c);
            continue;
        }
        lab_sheet::HeaderColumn h;
        std::string why;
        const lab_sheet::HeaderRead read = lab_sheet::readHeader(c.header, h, why);
        if (read == lab_sheet::HeaderRead::Refused) badValue("column '" + c.header + "'", why);
        if (read == lab_sheet::HeaderRead::Unknown || h.role.field == Field::Note) {
            out.passed.push_back(c.position);
            continue;
        }
        if (h.conversion == Conversion::AlkalinityUnstated) {
            if (options.alkalinityAs.empty())
                badValue("column '" + c.header + "'",
                         "is it alkalinity as HCO3 or as CaCO3? Name the column \"Alkalinity as HCO3\" or "
                         "\"Alkalinity (as CaCO3)\", or give alkalinity_as=\"hco3\" or \"caco3\"");
            h.conversion = options.alkalinityAs == "caco3" ? Conversion::AlkalinityAsCaCO3 : Conversion::None;
        }
        if (h.units) {
            if (headerUnits && *headerUnits != *h.units)
                badValue("column '" + c.header + "'", "its units are not those of column '" + unitsHeader +
                                                          "'; a sample's concentrations are all in one unit");
            headerUnits = h.units;
            unitsHeader = c.header;
        }
        c.role = h.role;
        c.conversion = h.conversion;
        columns.push_back(c);
    }

    const Cells cells;
    std::size_t row = 0;
    for (const py::handle tuple : df.attr("itertuples")(py::arg("index") = false, py::arg("name") = py::none())) {
        const py::tuple values = py::reinterpret_borrow<py::tuple>(tuple);
        api::Water& w = out.waters.emplace_back();
        w.units = headerUnits ? std::to_string(*headerUnits) : "mg/L";
        try {
            for (const auto& [k, v] : defaults) setValue(w, k.cast<std::string>(), v, db);
        } catch (const py::value_error& e) {
            throw py::value_error("row " + std::to_string(row) + ", " + e.what());
        }
        std::vector<const Column*> given;
        // The fields first: the units decide what a constituent's conversion is.
        for (const Column& c : columns) {
            const py::handle v = values[static_cast<std::size_t>(c.position)];
            if (cells.missing(v) || (c.kind == Kind::Analysis && c.role.field == Field::Constituent)) continue;
            try {
                if (c.kind == Kind::Keyword) {
                    setValue(w, c.header, v, db);
                    continue;
                }
            } catch (const py::value_error& e) {
                throw py::value_error("row " + std::to_string(row) + ", " + e.what());
            }
            py::object value = py::reinterpret_borrow<py::object>(v);
            if (py::isinstance<py::str>(v)) {
                const std::string_view text = lab_sheet::trimmedCell(v.cast<std::string_view>());
                if (text.empty()) continue;
                value = py::str(std::string(text));
                const bool coded = input_format::choiceOf(c.role.field).has_value();
                if (!coded && c.role.field != Field::Title) value = py::float_(*numberText(text, row, c.header));
            } else if (c.role.field == Field::Title) {
                value = py::str(v);
            }
            onceInRow(given, c, row);
            try {
                setValue(w, canonical(c.role), value, db);
            } catch (const py::value_error& e) {
                const std::string what = e.what();
                badCell(row, c.header, what.substr(what.find(": ") + 2));
            }
        }
        int units = 0;
        if (!lab_sheet::parseCode(Field::Units, w.units, units))
            badCell(row, "units", "'" + w.units + "' is not one of " + std::string(lab_sheet::codeList(Field::Units)));
        if (headerUnits && units != *headerUnits)
            badCell(row, unitsHeader,
                    "the header gives the units " + unitsName(*headerUnits) + ", but the row's are " +
                        unitsName(units));
        for (const Column& c : columns) {
            const py::handle v = values[static_cast<std::size_t>(c.position)];
            if (cells.missing(v) || c.kind != Kind::Analysis || c.role.field != Field::Constituent) continue;
            double value = 0;
            if (py::isinstance<py::str>(v)) {
                const std::string_view text = lab_sheet::trimmedCell(v.cast<std::string_view>());
                if (text.empty()) continue;
                float limit = 0;
                if (lab_sheet::belowDetection(text, limit))
                    value = options.halfBelowDetection ? double(limit) / 2 : 0.0;
                else
                    value = *numberText(text, row, c.header);
            } else {
                if (py::isinstance<py::bool_>(v)) badCell(row, c.header, "expected a number, got " + std::string(py::repr(v)));
                try {
                    value = py::float_(py::reinterpret_borrow<py::object>(v)).cast<double>();
                } catch (const py::error_already_set&) {
                    badCell(row, c.header, "expected a number, got " + std::string(py::repr(v)));
                }
            }
            onceInRow(given, c, row);
            w.constituents.emplace_back(canonical(c.role), value * lab_sheet::conversionFactor(c.conversion, units));
        }
        ++row;
    }
    return out;
}

py::object withPassedColumns(const py::object& out, const py::object& df, const std::vector<int>& passed) {
    out.attr("index") = df.attr("index");
    const py::object keys = df.attr("columns");
    const py::object computed = out.attr("columns");
    const py::object iloc = df.attr("iloc");
    int at = 0;
    for (int j : passed) {
        const py::object key = keys[py::int_(j)];
        if (computed.attr("__contains__")(key).cast<bool>())
            badValue("column '" + py::str(key).cast<std::string>() + "'",
                     "the result has a column of that name; rename it to keep it");
        const py::object column = iloc[py::make_tuple(py::slice(py::none(), py::none(), py::none()), j)];
        out.attr("insert")(at++, key, column.attr("array"));
    }
    return out;
}

}  // namespace zelkor_python
