#pragma once
// The description of solution under its Python names: the Result's
// attributes, the columns of the frames and the order a pickle keeps them in.
#include <optional>

#include "zelkor/api.h"

namespace zelkor_python {

namespace api = zelkor::api;

// None for every value of a sample that did not converge.
struct DescriptionField {
    const char* name;
    double api::Description::*value = nullptr;
    std::optional<double> api::Description::*maybe = nullptr;
    const char* doc;
};

inline constexpr DescriptionField kDescription[] = {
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
    {"log_pco2", &api::Description::logPco2, nullptr, "log10 of the partial pressure of CO2 in atm"},
    {"po2", &api::Description::po2, nullptr, "partial pressure of O2, atm"},
    {"pch4", &api::Description::pch4, nullptr, "partial pressure of CH4, atm"},
    {"co2_total", &api::Description::co2Total, nullptr, "dissolved carbonate, mol/kg of water"},
    {"ionic_strength", &api::Description::ionicStrength, nullptr, "ionic strength, mol/kg"},
    {"tds", &api::Description::tds, nullptr, "dissolved solids, mg/L"},
    {"total_alkalinity", &api::Description::totalAlkalinity, nullptr, "total alkalinity, meq"},
    {"carbonate_alkalinity", &api::Description::carbonateAlkalinity, nullptr, "carbonate alkalinity, meq"},
    {"electrical_balance", &api::Description::electricalBalance, nullptr, "electrical balance, meq per kg of water"},
    {"specific_conductance", &api::Description::specificConductance, nullptr,
     "specific conductance at 25 degrees C, uS/cm (McCleskey and others, 2012)"},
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

}  // namespace zelkor_python
