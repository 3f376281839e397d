// The pickled state of the result classes.
#include "python/result_state.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "python/description_fields.h"

namespace zelkor_python {

namespace {

// Bumped when a state's layout changes, so an old pickle is refused by name
// rather than read wrong.
constexpr int kStateVersion = 1;

py::bytes bytes(const std::string& s) { return py::bytes(s); }
py::object maybe(const std::optional<double>& v) { return v ? py::object(py::float_(*v)) : py::none(); }

// Reads the fields of one state in order; any mismatch is a ValueError naming the class.
class Reader {
public:
    Reader(const py::handle& state, const char* what, std::size_t size) : what_(what) {
        if (!py::isinstance<py::tuple>(state) || py::len(state) != size) bad();
        state_ = py::reinterpret_borrow<py::tuple>(state);
    }
    py::handle next() { return state_[i_++]; }
    int integer() { return cast<int>(next()); }
    double real() { return cast<double>(next()); }
    std::string text() {
        const py::handle v = next();
        if (!py::isinstance<py::bytes>(v)) bad();
        return v.cast<std::string>();
    }
    std::optional<double> maybeReal() {
        const py::handle v = next();
        if (v.is_none()) return std::nullopt;
        return cast<double>(v);
    }
    template <class T, class From>
    std::vector<T> list(From from) {
        const py::handle v = next();
        if (!py::isinstance<py::list>(v)) bad();
        std::vector<T> out;
        for (const py::handle item : v) {
            if (!py::isinstance<py::tuple>(item)) bad();
            out.push_back(from(py::reinterpret_borrow<py::tuple>(item)));
        }
        return out;
    }
    [[noreturn]] void bad() const { throw py::value_error(std::string("not a pickled state of zelkor.") + what_); }

private:
    template <class T>
    T cast(const py::handle& v) const {
        try {
            return v.cast<T>();
        } catch (const py::cast_error&) {
            bad();
        }
    }
    py::tuple state_;
    const char* what_;
    std::size_t i_ = 0;
};

py::list pairsState(const std::vector<std::pair<std::string, double>>& pairs) {
    py::list out;
    for (const auto& [name, value] : pairs) out.append(py::make_tuple(bytes(name), value));
    return out;
}

std::pair<std::string, double> pairFrom(const py::tuple& state) {
    Reader in(state, "Result", 2);
    std::string name = in.text();
    return {std::move(name), in.real()};
}

py::object descriptionState(const std::optional<api::Description>& d) {
    if (!d) return py::none();
    py::tuple out(std::size(kDescription));
    std::size_t i = 0;
    for (const DescriptionField& f : kDescription)
        out[i++] = f.value ? py::object(py::float_((*d).*f.value)) : maybe((*d).*f.maybe);
    return out;
}

std::optional<api::Description> descriptionFrom(const py::handle& state) {
    if (state.is_none()) return std::nullopt;
    Reader in(state, "Result", std::size(kDescription));
    api::Description d;
    for (const DescriptionField& f : kDescription) {
        if (f.value)
            d.*f.value = in.real();
        else
            d.*f.maybe = in.maybeReal();
    }
    return d;
}

template <class T>
py::list listState(const std::vector<T>& items) {
    py::list out;
    for (const T& x : items) out.append(stateOf(x));
    return out;
}

}  // namespace

py::tuple stateOf(const api::Species& s) {
    return py::make_tuple(s.keynumber, bytes(s.name), s.charge, s.ppm, s.molality, s.activity, s.logActivity,
                          s.gamma);
}

py::tuple stateOf(const api::Mineral& m) {
    return py::make_tuple(m.keynumber, bytes(m.name), m.logIap, m.logKt, maybe(m.iap), maybe(m.kt), maybe(m.si),
                          bytes(m.note));
}

py::tuple stateOf(const api::Total& t) {
    return py::make_tuple(t.keynumber, bytes(t.name), t.charge, t.molality, t.logMolality, t.mgL, t.formulaWeight);
}

py::tuple stateOf(const api::Result& r) {
    py::object ratios = py::none();
    if (r.moleRatios)
        ratios = py::make_tuple(pairsState(r.moleRatios->analytical), pairsState(r.moleRatios->computed),
                                pairsState(r.moleRatios->logActivity));
    return py::make_tuple(kStateVersion, static_cast<int>(r.status), bytes(r.message), bytes(r.title), r.iterations,
                          descriptionState(r.description), listState(r.totals), listState(r.species),
                          listState(r.saturation), ratios, bytes(r.report), bytes(r.console),
                          r.database ? py::object(stateOf(*r.database)) : py::none());
}

py::tuple stateOf(const api::Database& db) {
    const api::Database bundled = api::Database::bundled();
    const bool isBundled = db.source() == bundled.source() && db == bundled;
    const py::object text = isBundled ? py::object(py::none()) : py::object(bytes(db.text()));
    return py::make_tuple(text, bytes(db.source()));
}

api::Database databaseFrom(const py::tuple& state) {
    Reader in(state, "Database", 2);
    const py::handle text = in.next();
    const std::string source = in.text();
    if (text.is_none()) return api::Database::bundled();
    if (!py::isinstance<py::bytes>(text)) in.bad();
    return api::Database::fromText(text.cast<std::string>(), source);
}

api::Species speciesFrom(const py::tuple& state) {
    Reader in(state, "Species", 8);
    api::Species s;
    s.keynumber = in.integer();
    s.name = in.text();
    s.charge = in.integer();
    s.ppm = in.real();
    s.molality = in.real();
    s.activity = in.real();
    s.logActivity = in.real();
    s.gamma = in.real();
    return s;
}

api::Mineral mineralFrom(const py::tuple& state) {
    Reader in(state, "Mineral", 8);
    api::Mineral m;
    m.keynumber = in.integer();
    m.name = in.text();
    m.logIap = in.real();
    m.logKt = in.real();
    m.iap = in.maybeReal();
    m.kt = in.maybeReal();
    m.si = in.maybeReal();
    m.note = in.text();
    return m;
}

api::Total totalFrom(const py::tuple& state) {
    Reader in(state, "Total", 7);
    api::Total t;
    t.keynumber = in.integer();
    t.name = in.text();
    t.charge = in.integer();
    t.molality = in.real();
    t.logMolality = in.real();
    t.mgL = in.real();
    t.formulaWeight = in.real();
    return t;
}

api::Result resultFrom(const py::tuple& state) {
    Reader in(state, "Result", 13);
    if (in.integer() != kStateVersion) in.bad();
    api::Result r;
    const int status = in.integer();
    if (status < 0 || status > static_cast<int>(api::Status::Rejected)) in.bad();
    r.status = static_cast<api::Status>(status);
    r.message = in.text();
    r.title = in.text();
    r.iterations = in.integer();
    r.description = descriptionFrom(in.next());
    r.totals = in.list<api::Total>(totalFrom);
    r.species = in.list<api::Species>(speciesFrom);
    r.saturation = in.list<api::Mineral>(mineralFrom);
    const py::handle ratios = in.next();
    if (!ratios.is_none()) {
        Reader parts(ratios, "Result", 3);
        auto pairs = [&] { return parts.list<std::pair<std::string, double>>(pairFrom); };
        api::MoleRatios m;
        m.analytical = pairs();
        m.computed = pairs();
        m.logActivity = pairs();
        r.moleRatios = std::move(m);
    }
    r.report = in.text();
    r.console = in.text();
    const py::handle database = in.next();
    if (!database.is_none()) {
        if (!py::isinstance<py::tuple>(database)) in.bad();
        r.database = databaseFrom(py::reinterpret_borrow<py::tuple>(database));
    }
    return r;
}

}  // namespace zelkor_python
