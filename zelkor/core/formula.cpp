#include "zelkor/core/formula.h"

#include <array>
#include <cmath>
#include <vector>

#include "format/keynumbers.h"

namespace zelkor::core {

namespace {

// Every element symbol, so that a symbol the model does not carry is told
// apart from one that is no element.
constexpr std::string_view kElements =
    " H He Li Be B C N O F Ne Na Mg Al Si P S Cl Ar K Ca Sc Ti V Cr Mn Fe Co Ni Cu Zn Ga Ge As Se Br Kr Rb Sr"
    " Y Zr Nb Mo Tc Ru Rh Pd Ag Cd In Sn Sb Te I Xe Cs Ba La Ce Pr Nd Pm Sm Eu Gd Tb Dy Ho Er Tm Yb Lu Hf Ta"
    " W Re Os Ir Pt Au Hg Tl Pb Bi Po At Rn Fr Ra Ac Th Pa U Np Pu Am Cm Bk Cf Es Fm Md No Lr Rf Db Sg Bh Hs"
    " Mt Ds Rg Cn Nh Fl Mc Lv Ts Og ";

bool isElement(std::string_view s) {
    const std::string key = " " + std::string(s) + " ";
    return kElements.find(key) != std::string_view::npos;
}

// An element the model carries: the total it goes to in each oxidation state
// the model has for it.
struct Carried {
    std::string_view symbol;
    std::array<std::pair<int, int>, 2> states;  // (oxidation state, total slot); slot 0 unused
};
constexpr Carried kCarried[] = {
    {"H", {{{1, -1}, {0, 0}}}},  {"O", {{{-2, -1}, {0, 0}}}},  // balanced, never a total
    {"Ca", {{{2, species::CA}, {0, 0}}}},     {"Mg", {{{2, species::MG}, {0, 0}}}},
    {"Na", {{{1, species::NA}, {0, 0}}}},     {"K", {{{1, species::K}, {0, 0}}}},
    {"Li", {{{1, species::LI}, {0, 0}}}},     {"Sr", {{{2, species::SR}, {0, 0}}}},
    {"Ba", {{{2, species::BA}, {0, 0}}}},     {"Al", {{{3, species::AL}, {0, 0}}}},
    {"Si", {{{4, species::SIO2_TOT}, {0, 0}}}}, {"B", {{{3, species::B_TOT}, {0, 0}}}},
    {"P", {{{5, species::PO4}, {0, 0}}}},     {"C", {{{4, species::HCO3}, {0, 0}}}},
    {"Cl", {{{-1, species::CL}, {0, 0}}}},    {"F", {{{-1, species::F}, {0, 0}}}},
    {"Br", {{{-1, species::BR}, {0, 0}}}},
    {"S", {{{6, species::SO4}, {-2, species::H2S_TOT}}}},
    {"N", {{{5, species::NO3}, {-3, species::NH4}}}},
    {"Fe", {{{2, species::FE}, {3, species::FE}}}},
    {"Mn", {{{2, species::MN}, {3, species::MN}}}},
};

const Carried* carried(std::string_view s) {
    for (const Carried& c : kCarried)
        if (c.symbol == s) return &c;
    return nullptr;
}

struct Count {
    std::string element;
    double n = 0;
};

class Parser {
public:
    explicit Parser(std::string_view text) : s_(text) {}

    // False on bad syntax or an unknown symbol.
    bool formula(std::vector<Count>& out) {
        skipBlanks();
        if (atEnd()) return false;
        for (;;) {
            // A hydrate or adduct part may lead with its count: "2H2O".
            double lead = 1;
            if (digit()) lead = number();
            std::vector<Count> part;
            if (!groups(part)) return false;
            for (Count& c : part) add(out, c.element, c.n * lead);
            skipBlanks();
            if (atEnd()) return true;
            if (!separator()) return false;
            skipBlanks();
        }
    }

private:
    std::string_view s_;
    std::size_t i_ = 0;

    bool atEnd() const { return i_ >= s_.size(); }
    bool digit() const { return !atEnd() && s_[i_] >= '0' && s_[i_] <= '9'; }
    void skipBlanks() {
        while (!atEnd() && s_[i_] == ' ') ++i_;
    }
    bool separator() {
        if (s_[i_] == ':' || s_[i_] == '*' || s_[i_] == '.') {
            ++i_;
            return true;
        }
        // The middle dot, in UTF-8.
        if (s_.substr(i_, 2) == "\xC2\xB7") {
            i_ += 2;
            return true;
        }
        return false;
    }
    // Whole counts only: a dot is the hydrate separator ("CaSO4.2H2O").
    double number() {
        double v = 0;
        while (digit()) v = v * 10 + (s_[i_++] - '0');
        return v;
    }
    static void add(std::vector<Count>& to, const std::string& e, double n) {
        for (Count& c : to)
            if (c.element == e) {
                c.n += n;
                return;
            }
        to.push_back({e, n});
    }
    // One or more elements or bracketed groups, up to the closing bracket or a separator.
    bool groups(std::vector<Count>& out) {
        bool any = false;
        while (!atEnd()) {
            const char c = s_[i_];
            if (c == '(' || c == '[') {
                ++i_;
                std::vector<Count> inner;
                if (!groups(inner)) return false;
                if (atEnd() || s_[i_] != (c == '(' ? ')' : ']')) return false;
                ++i_;
                const double n = digit() ? number() : 1;
                for (Count& x : inner) add(out, x.element, x.n * n);
            } else if (c >= 'A' && c <= 'Z') {
                std::string e(1, c);
                ++i_;
                if (!atEnd() && s_[i_] >= 'a' && s_[i_] <= 'z') e += s_[i_++];
                if (!isElement(e)) return false;
                const double n = digit() ? number() : 1;
                add(out, e, n);
            } else {
                break;
            }
            any = true;
        }
        return any;
    }
};

}  // namespace

FormulaReading readFormula(std::string_view text) {
    FormulaReading r;
    std::vector<Count> counts;
    Parser p(text);
    if (!p.formula(counts)) {
        r.problem = FormulaProblem::Unreadable;
        return r;
    }
    std::vector<const Carried*> elements;
    for (const Count& c : counts) {
        const Carried* e = carried(c.element);
        if (e == nullptr) {
            r.problem = FormulaProblem::NotCarried;
            r.element = c.element;
            return r;
        }
        elements.push_back(e);
    }
    // The oxidation states that make the formula neutral; the elements with
    // two states are tried in each, and exactly one choice must fit.
    const std::size_t n = counts.size();
    int fits = 0;
    std::vector<int> chosen(n, 0), choice(n, 0);
    const std::size_t combos = std::size_t{1} << n;
    for (std::size_t mask = 0; mask < combos; ++mask) {
        bool valid = true;
        double charge = 0;
        for (std::size_t i = 0; i < n && valid; ++i) {
            const int pick = static_cast<int>((mask >> i) & 1);
            if (pick == 1 && elements[i]->states[1].second == 0) valid = false;
            choice[i] = pick;
            charge += counts[i].n * elements[i]->states[static_cast<std::size_t>(pick)].first;
        }
        if (!valid || std::abs(charge) > 1e-9) continue;
        // Iron and manganese go to the same total in both states: one fit.
        bool same = fits > 0;
        for (std::size_t i = 0; i < n && same; ++i)
            same = elements[i]->states[static_cast<std::size_t>(choice[i])].second ==
                   elements[i]->states[static_cast<std::size_t>(chosen[i])].second;
        if (same) continue;
        ++fits;
        chosen = choice;
    }
    if (fits != 1) {
        r.problem = FormulaProblem::NotNeutral;
        return r;
    }
    for (std::size_t i = 0; i < n; ++i) {
        const int slot = elements[i]->states[static_cast<std::size_t>(chosen[i])].second;
        if (slot > 0) r.adds(slot) += counts[i].n;
    }
    return r;
}

}  // namespace zelkor::core
