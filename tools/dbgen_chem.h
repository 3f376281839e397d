#pragma once
// Chemical formulas and reaction equations as the database source table
// writes them: "CaMg(CO3)2", "Fe(OH)2+", "MgCO3:3H2O", "Na.33Al2.33Si3.67O10(OH)2",
// "SiO2(aq)", and equations such as "CaCO3 = Ca+2 + CO3-2" or
// "0.5 H2O = 0.25 O2 + H+ + e-". Used by the generator and by the tests that
// check every reaction for balance of elements and charge.
#include <cctype>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace dbgen {

// Element amounts of a formula and its charge.
struct Composition {
    std::map<std::string, double> elements;
    double charge = 0;
};

// One side-independent view of an equation: species -> coefficient, products
// positive, reactants negative.
using NetEquation = std::map<std::string, double>;

namespace detail {

inline bool readNumber(const std::string& s, std::size_t& i, double& value) {
    std::size_t start = i;
    while (i < s.size() && (std::isdigit(static_cast<unsigned char>(s[i])) || s[i] == '.')) ++i;
    if (i == start) return false;
    std::string text = s.substr(start, i - start);
    if (text == ".") return false;
    value = std::stod(text);
    return true;
}

// Parses elements and groups up to a closing parenthesis or the end.
inline bool readGroup(const std::string& s, std::size_t& i, std::map<std::string, double>& out, bool nested) {
    while (i < s.size()) {
        char c = s[i];
        if (c == ')') {
            if (!nested) return false;
            return true;
        }
        std::map<std::string, double> part;
        if (c == '(') {
            ++i;
            if (!readGroup(s, i, part, true) || i >= s.size() || s[i] != ')') return false;
            ++i;
        } else if (std::isupper(static_cast<unsigned char>(c))) {
            std::string symbol(1, c);
            ++i;
            while (i < s.size() && std::islower(static_cast<unsigned char>(s[i]))) symbol += s[i++];
            part[symbol] = 1;
        } else {
            return false;
        }
        double n = 1;
        if (i < s.size() && (std::isdigit(static_cast<unsigned char>(s[i])) || s[i] == '.'))
            if (!readNumber(s, i, n)) return false;
        for (const auto& [e, k] : part) out[e] += k * n;
    }
    return !nested;
}

// A trailing "(aq)", "(a)", "(ppt)"... names a state, not a group.
inline std::string stripStateTag(const std::string& s) {
    if (s.size() < 3 || s.back() != ')') return s;
    std::size_t open = s.rfind('(');
    if (open == std::string::npos || open + 2 > s.size() - 1) return s;
    for (std::size_t k = open + 1; k + 1 < s.size(); ++k)
        if (!std::islower(static_cast<unsigned char>(s[k]))) return s;
    return s.substr(0, open);
}

}  // namespace detail

// Elements and charge of one species or mineral formula; nothing on a
// malformed formula. The electron "e-" has a charge and no elements.
inline std::optional<Composition> parseFormula(const std::string& formula) {
    Composition out;
    if (formula == "e-") {
        out.charge = -1;
        return out;
    }
    std::string s = detail::stripStateTag(formula);
    // Charge: a trailing sign with an optional count, e.g. "+2", "-".
    std::size_t end = s.size();
    std::size_t k = end;
    while (k > 0 && std::isdigit(static_cast<unsigned char>(s[k - 1]))) --k;
    if (k > 0 && (s[k - 1] == '+' || s[k - 1] == '-')) {
        double n = k < end ? std::stod(s.substr(k)) : 1.0;
        out.charge = s[k - 1] == '+' ? n : -n;
        s = s.substr(0, k - 1);
    } else if (k < end) {
        k = end;  // digits belong to the last element
    }
    if (s.empty()) return std::nullopt;
    // Hydrates: "MgCO3:3H2O", each part with an optional leading count.
    std::size_t start = 0;
    while (start <= s.size()) {
        std::size_t colon = s.find(':', start);
        std::string part = s.substr(start, colon == std::string::npos ? std::string::npos : colon - start);
        std::size_t i = 0;
        double mult = 1;
        if (!part.empty() && (std::isdigit(static_cast<unsigned char>(part[0])) || part[0] == '.'))
            if (!detail::readNumber(part, i, mult)) return std::nullopt;
        std::map<std::string, double> els;
        if (i >= part.size() || !detail::readGroup(part, i, els, false)) return std::nullopt;
        for (const auto& [e, n] : els) out.elements[e] += mult * n;
        if (colon == std::string::npos) break;
        start = colon + 1;
    }
    return out;
}

// One term of an equation.
struct Term {
    double coefficient = 1;
    std::string species;
};

struct Equation {
    std::vector<Term> reactants;
    std::vector<Term> products;
};

namespace detail {

inline std::string trim(const std::string& s) {
    std::size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    std::size_t b = s.find_last_not_of(' ');
    return s.substr(a, b - a + 1);
}

// "2 H+", "0.25 O2", "H2O": terms are joined by " + ".
inline bool readSide(const std::string& side, std::vector<Term>& out) {
    std::string rest = side;
    while (true) {
        std::size_t plus = rest.find(" + ");
        std::string term = trim(rest.substr(0, plus));
        if (term.empty()) return false;
        Term t;
        std::size_t space = term.find(' ');
        if (space != std::string::npos) {
            std::size_t i = 0;
            std::string count = term.substr(0, space);
            if (!readNumber(count, i, t.coefficient) || i != count.size()) return false;
            t.species = trim(term.substr(space + 1));
        } else {
            t.species = term;
        }
        if (t.species.empty() || t.species.find(' ') != std::string::npos) return false;
        out.push_back(t);
        if (plus == std::string::npos) break;
        rest = rest.substr(plus + 3);
    }
    return true;
}

}  // namespace detail

inline std::optional<Equation> parseEquation(const std::string& text) {
    std::size_t eq = text.find(" = ");
    if (eq == std::string::npos || text.find(" = ", eq + 3) != std::string::npos) return std::nullopt;
    Equation out;
    if (!detail::readSide(text.substr(0, eq), out.reactants)) return std::nullopt;
    if (!detail::readSide(text.substr(eq + 3), out.products)) return std::nullopt;
    return out;
}

inline NetEquation net(const Equation& e, double factor = 1) {
    NetEquation out;
    for (const Term& t : e.reactants) out[t.species] -= factor * t.coefficient;
    for (const Term& t : e.products) out[t.species] += factor * t.coefficient;
    return out;
}

// Adds b into a and drops entries that cancel.
inline void accumulate(NetEquation& a, const NetEquation& b) {
    for (const auto& [s, c] : b) a[s] += c;
    for (auto it = a.begin(); it != a.end();) {
        if (std::fabs(it->second) < 1e-9)
            it = a.erase(it);
        else
            ++it;
    }
}

// Products minus reactants, per element and for the charge (key "charge");
// entries that balance are left out. Nothing when a formula does not parse.
inline std::optional<std::map<std::string, double>> imbalance(const Equation& e) {
    std::map<std::string, double> out;
    auto add = [&](const std::vector<Term>& side, double sign) {
        for (const Term& t : side) {
            auto c = parseFormula(t.species);
            if (!c) return false;
            for (const auto& [el, n] : c->elements) out[el] += sign * t.coefficient * n;
            out["charge"] += sign * t.coefficient * c->charge;
        }
        return true;
    };
    if (!add(e.reactants, -1) || !add(e.products, 1)) return std::nullopt;
    for (auto it = out.begin(); it != out.end();) {
        if (std::fabs(it->second) < 1e-9)
            it = out.erase(it);
        else
            ++it;
    }
    return out;
}

}  // namespace dbgen
