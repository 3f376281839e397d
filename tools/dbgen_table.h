#pragma once
// The database source table (data/zelkor-database.tsv) and the ZELKOR.DAT
// text written from it. Rows are tab-separated and tagged in column 1:
//   el   symbol, atomic weight, source
//   src  id, equation as published, log K, enthalpy, unit (kcal|kJ|none), where
//   sp   keynumber, name, formula, ion size, source of the ion size
//   rx   keynumber, name, equation, recipe, check, note
// A recipe sums published reactions ("p.MgOH - p.OH", "2*l.OH"); log K values
// and enthalpies add as the reactions do. "nodata", "off" and "none" are
// reactions without a published value, switched off, or unused.
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "format/input_format.h"
#include "format/sentinels.h"
#include "tools/dbgen_chem.h"

namespace dbgen {

inline constexpr int kSpecies = input_format::kSpecies;
inline constexpr int kReactions = input_format::kReactions;
inline constexpr double kKjPerKcal = 4.184;
// A mineral without a published constant: far out of range, and the report
// leaves it out of the saturation indices.
inline constexpr double kNoDataLogK = input_format::kPlaceholderLogK;
// A complex switched off: its constant is too small for it ever to form.
inline constexpr double kOffLogK = -38.0;

struct Source {
    std::string id, equation, unit, where;
    double logk = 0, dhKcal = 0;
    int line = 0;
};

struct Species {
    int key = 0, line = 0;
    std::string name, formula, dhaSource;
    double dha = 0, gfw = 0;
    int charge = 0;
};

struct RecipeTerm {
    double factor = 1;
    std::string id;
};

struct Reaction {
    int key = 0, line = 0;
    std::string name, equation, recipe, check, note;
    std::string kind;                        // net, analog, nodata, off, unused
    std::map<std::string, double> residual;  // accepted imbalance, products minus reactants
    std::vector<RecipeTerm> terms;
    double logk = 0, dhKcal = 0;
};

struct Table {
    std::map<std::string, double> weights;
    std::vector<Source> sources;
    std::map<std::string, std::size_t> sourceIndex;
    std::vector<Species> species;
    std::vector<Reaction> reactions;
};

namespace detail {

inline std::vector<std::string> splitTabs(const std::string& line) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (true) {
        std::size_t tab = line.find('\t', start);
        out.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos) break;
        start = tab + 1;
    }
    return out;
}

inline std::optional<double> toNumber(const std::string& s) {
    if (s.empty()) return std::nullopt;
    char* end = nullptr;
    double v = std::strtod(s.c_str(), &end);
    if (end == s.c_str() || *end != '\0') return std::nullopt;
    return v;
}

// "p.MgOH - 2*p.OH + l.CO3"
inline std::optional<std::vector<RecipeTerm>> parseRecipe(const std::string& text) {
    std::vector<RecipeTerm> out;
    std::istringstream in(text);
    std::string token;
    double sign = 1;
    bool expectTerm = true;
    while (in >> token) {
        if (token == "+" || token == "-") {
            sign = token == "-" ? -1 : 1;
            expectTerm = true;
            continue;
        }
        if (!expectTerm) return std::nullopt;
        RecipeTerm t;
        std::size_t star = token.find('*');
        if (star != std::string::npos) {
            auto f = toNumber(token.substr(0, star));
            if (!f) return std::nullopt;
            t.factor = *f;
            t.id = token.substr(star + 1);
        } else {
            t.id = token;
        }
        t.factor *= sign;
        out.push_back(t);
        sign = 1;
        expectTerm = false;
    }
    if (out.empty() || expectTerm) return std::nullopt;
    return out;
}

inline bool validName(const std::string& n) {
    if (n.empty() || n.size() > 8) return false;
    for (char c : n)
        if (c == '\'' || (c >= 'a' && c <= 'z')) return false;
    return true;
}

}  // namespace detail

// Reads the table; every problem found is added to errors with its line.
inline Table readTable(const std::string& text, std::vector<std::string>& errors) {
    Table t;
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    auto fail = [&](const std::string& what) { errors.push_back("line " + std::to_string(lineNo) + ": " + what); };
    while (std::getline(in, line)) {
        ++lineNo;
        if (line.empty() || line[0] == '#') continue;
        auto f = detail::splitTabs(line);
        const std::string& tag = f[0];
        if (tag == "el" && f.size() == 4) {
            auto w = detail::toNumber(f[2]);
            if (!w)
                fail("atomic weight is not a number");
            else
                t.weights[f[1]] = *w;
        } else if (tag == "src" && f.size() == 7) {
            Source s;
            s.id = f[1];
            s.equation = f[2];
            s.unit = f[5];
            s.where = f[6];
            s.line = lineNo;
            auto k = detail::toNumber(f[3]);
            auto h = detail::toNumber(f[4]);
            if (!k || !h) {
                fail("log K or enthalpy of " + s.id + " is not a number");
                continue;
            }
            s.logk = *k;
            if (s.unit == "kcal")
                s.dhKcal = *h;
            else if (s.unit == "kJ")
                s.dhKcal = *h / kKjPerKcal;
            else if (s.unit == "none" && *h == 0)
                s.dhKcal = 0;
            else
                fail("unknown enthalpy unit of " + s.id);
            if (t.sourceIndex.count(s.id)) fail("source " + s.id + " given twice");
            t.sourceIndex[s.id] = t.sources.size();
            t.sources.push_back(s);
        } else if (tag == "sp" && f.size() == 6) {
            Species s;
            s.line = lineNo;
            auto k = detail::toNumber(f[1]);
            auto a = detail::toNumber(f[4]);
            if (!k || !a) {
                fail("keynumber or ion size is not a number");
                continue;
            }
            s.key = static_cast<int>(*k);
            s.name = f[2];
            s.formula = f[3] == "-" ? "" : f[3];
            s.dha = *a;
            s.dhaSource = f[5];
            t.species.push_back(s);
        } else if (tag == "rx" && f.size() == 7) {
            Reaction r;
            r.line = lineNo;
            auto k = detail::toNumber(f[1]);
            if (!k) {
                fail("keynumber is not a number");
                continue;
            }
            r.key = static_cast<int>(*k);
            r.name = f[2];
            r.equation = f[3] == "-" ? "" : f[3];
            r.recipe = f[4];
            r.check = f[5];
            r.note = f[6] == "-" ? "" : f[6];
            std::size_t semi = r.check.find(';');
            r.kind = r.check.substr(0, semi);
            while (semi != std::string::npos) {
                std::size_t next = r.check.find(';', semi + 1);
                std::string item =
                    r.check.substr(semi + 1, next == std::string::npos ? std::string::npos : next - semi - 1);
                std::size_t eq = item.find('=');
                auto v = eq == std::string::npos ? std::nullopt : detail::toNumber(item.substr(eq + 1));
                if (!v)
                    fail("bad accepted imbalance '" + item + "'");
                else
                    r.residual[item.substr(0, eq)] = *v;
                semi = next;
            }
            t.reactions.push_back(r);
        } else {
            fail("unknown row or wrong number of fields");
        }
    }
    return t;
}

// Log K, enthalpy, gram formula weight and charge from the rows; reports what
// cannot be worked out.
inline void evaluate(Table& t, std::vector<std::string>& errors) {
    for (Species& s : t.species) {
        if (s.formula.empty()) continue;
        auto c = parseFormula(s.formula);
        if (!c) {
            errors.push_back("species " + std::to_string(s.key) + ": formula does not parse");
            continue;
        }
        double gfw = 0;
        for (const auto& [el, n] : c->elements) {
            auto w = t.weights.find(el);
            if (w == t.weights.end())
                errors.push_back("species " + std::to_string(s.key) + ": no weight for " + el);
            else
                gfw += n * w->second;
        }
        s.gfw = gfw;
        s.charge = static_cast<int>(std::lround(c->charge));
    }
    for (Reaction& r : t.reactions) {
        r.logk = r.dhKcal = 0;
        if (r.kind == "unused") continue;
        if (r.kind == "nodata") {
            r.logk = kNoDataLogK;
            continue;
        }
        if (r.kind == "off") {
            r.logk = kOffLogK;
            continue;
        }
        auto terms = detail::parseRecipe(r.recipe);
        if (!terms) {
            errors.push_back("reaction " + std::to_string(r.key) + ": recipe does not parse");
            continue;
        }
        r.terms = *terms;
        for (const RecipeTerm& term : r.terms) {
            auto it = t.sourceIndex.find(term.id);
            if (it == t.sourceIndex.end()) {
                errors.push_back("reaction " + std::to_string(r.key) + ": no source " + term.id);
                continue;
            }
            r.logk += term.factor * t.sources[it->second].logk;
            r.dhKcal += term.factor * t.sources[it->second].dhKcal;
        }
    }
}

// The net equation a recipe adds up to; nothing when a source is missing or
// does not parse.
inline std::optional<NetEquation> recipeNet(const Table& t, const Reaction& r) {
    NetEquation sum;
    for (const RecipeTerm& term : r.terms) {
        auto it = t.sourceIndex.find(term.id);
        if (it == t.sourceIndex.end()) return std::nullopt;
        auto e = parseEquation(t.sources[it->second].equation);
        if (!e) return std::nullopt;
        accumulate(sum, net(*e, term.factor));
    }
    return sum;
}

namespace detail {

inline std::string fixed(double v, int decimals) {
    if (std::fabs(v) < 0.5 * std::pow(10.0, -decimals)) v = 0;  // no "-0.0000"
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    return buf;
}

}  // namespace detail

// ZELKOR.DAT: 115 species statements, then 193 reaction statements, one line each.
inline std::string writeDat(const Table& t) {
    std::string out;
    for (const Species& s : t.species) {
        out += "'" + s.name + "', " + std::to_string(s.charge) + ", " + detail::fixed(s.gfw, 4) + ", " +
               detail::fixed(s.dha, 2) + "\n";
    }
    for (const Reaction& r : t.reactions) {
        out += "'" + r.name + "', " + detail::fixed(r.dhKcal, 4) + ", " + detail::fixed(r.logk, 4) + "\n";
    }
    return out;
}

// Reads and evaluates the table and returns the file text; errors stay empty
// when the table is complete and in keynumber order.
inline std::string generate(const std::string& tableText, std::vector<std::string>& errors) {
    Table t = readTable(tableText, errors);
    evaluate(t, errors);
    if (static_cast<int>(t.species.size()) != kSpecies) errors.push_back("the table must hold 115 species");
    if (static_cast<int>(t.reactions.size()) != kReactions) errors.push_back("the table must hold 193 reactions");
    for (std::size_t i = 0; i < t.species.size(); ++i) {
        if (t.species[i].key != static_cast<int>(i) + 1)
            errors.push_back("species out of keynumber order at line " + std::to_string(t.species[i].line));
        if (!detail::validName(t.species[i].name))
            errors.push_back("bad species name at line " + std::to_string(t.species[i].line));
    }
    for (std::size_t i = 0; i < t.reactions.size(); ++i) {
        if (t.reactions[i].key != static_cast<int>(i) + 1)
            errors.push_back("reaction out of keynumber order at line " + std::to_string(t.reactions[i].line));
        if (!detail::validName(t.reactions[i].name))
            errors.push_back("bad reaction name at line " + std::to_string(t.reactions[i].line));
    }
    return writeDat(t);
}

}  // namespace dbgen
