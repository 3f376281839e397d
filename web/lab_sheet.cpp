#include "web/lab_sheet.h"

#include <exception>
#include <vector>

#include "format/coded_choices.h"
#include "tools/zelkor-export/csv_tables.h"
#include "tools/zelkor-export/report_reader.h"
#include "tools/zelkor-export/si_chart.h"
#include "tools/zelkor-import/analysis_import.h"

namespace zelkor_web {

namespace api = zelkor::api;
using emscripten::val;

namespace {

val failure(const std::string& message) {
    val o = val::object();
    o.set("error", message);
    return o;
}

std::string option(const val& options, const char* name) {
    const val v = options[name];
    return v.isString() ? v.as<std::string>() : std::string();
}

bool importOptions(const val& options, zelkor_import::ImportOptions& out, std::string& error) {
    const std::string units = option(options, "units");
    if (!units.empty()) {
        out.units = input_format::codeOf(input_format::kUnitsNames, input_format::kLargestUnits, units);
        if (!out.units) return error = "units " + units + ": not a unit of the model", false;
    }
    out.belowDetection = option(options, "below_detection") == "half" ? zelkor_import::BelowDetection::HalfLimit
                                                                      : zelkor_import::BelowDetection::NotAnalysed;
    out.ignoreUnknown = options["ignore_unknown"].isTrue();
    const std::string as = option(options, "alkalinity_as");
    if (as == "hco3") out.alkalinityAs = zelkor_import::AlkalinityAs::HCO3;
    if (as == "caco3") out.alkalinityAs = zelkor_import::AlkalinityAs::CaCO3;
    return true;
}

val outcomeName(zelkor_export::Outcome o) {
    switch (o) {
        case zelkor_export::Outcome::Converged: return val("converged");
        case zelkor_export::Outcome::NotConverged: return val("not converged");
        case zelkor_export::Outcome::Rejected: break;
    }
    return val("rejected");
}

val sampleValue(const zelkor_export::SampleReport& s) {
    val o = val::object();
    o.set("title", s.title);
    o.set("outcome", outcomeName(s.outcome));
    o.set("reason", s.reason);
    val description = val::array();
    for (int i = 0; i < zelkor_export::kDescriptionValues; ++i) {
        val d = val::object();
        d.set("name", std::string(zelkor_export::descriptionColumn(i)));
        d.set("value", s.description[i]);
        description.call<void>("push", d);
    }
    o.set("description", description);
    val species = val::array();
    for (const auto& x : s.species) {
        val line = val::object();
        line.set("keynumber", x.keynumber);
        line.set("name", x.name);
        line.set("charge", x.charge);
        line.set("ppm", x.ppm);
        line.set("molality", x.molality);
        line.set("activity", x.activity);
        line.set("log_activity", x.logActivity);
        line.set("gamma", x.gamma);
        species.call<void>("push", line);
    }
    o.set("species", species);
    val saturation = val::array();
    for (const auto& x : s.saturation) {
        val line = val::object();
        line.set("keynumber", x.keynumber);
        line.set("name", x.name);
        line.set("log_iap", x.logIap);
        line.set("log_kt", x.logKt);
        line.set("si", x.logRatio);
        line.set("reason", x.reason);
        saturation.call<void>("push", line);
    }
    o.set("saturation", saturation);
    return o;
}

}  // namespace

val computeSheet(const api::Database& db, const std::string& csv, const val& options) {
    std::string error;
    zelkor_import::ImportOptions importWith;
    if (!importOptions(options, importWith, error)) return failure(error);
    zelkor_import::ImportResult imported;
    if (!zelkor_import::importAnalyses(csv, importWith, imported, error)) return failure(error);

    std::string reportText;
    try {
        for (const api::Result& r : api::run(db, imported.input)) reportText += r.report;
    } catch (const std::exception& e) {
        return failure(e.what());
    }
    zelkor_export::Report report;
    if (!zelkor_export::readReport(reportText, report, error)) return failure(error);

    val out = val::object();
    val notes = val::array();
    for (const std::string& n : imported.notes) notes.call<void>("push", n);
    out.set("notes", notes);
    val samples = val::array();
    std::string tables[3] = {zelkor_export::samplesHeader(), zelkor_export::speciesHeader(),
                             zelkor_export::saturationHeader()};
    for (const auto& s : report.samples) {
        samples.call<void>("push", sampleValue(s));
        zelkor_export::addSampleRow(tables[0], s);
        zelkor_export::addSpeciesRows(tables[1], s);
        zelkor_export::addSaturationRows(tables[2], s);
    }
    out.set("samples", samples);
    val csvTables = val::object();
    csvTables.set("samples", tables[0]);
    csvTables.set("species", tables[1]);
    csvTables.set("saturation", tables[2]);
    out.set("tables", csvTables);
    std::vector<std::string> minerals;
    // No common mineral in any sample (a sheet without calcium, say): no chart.
    const bool drawable = zelkor_export::chooseMinerals(report, {}, minerals, error) && !minerals.empty();
    out.set("chart", drawable ? zelkor_export::saturationChart(report, minerals) : std::string());
    return out;
}

}  // namespace zelkor_web
