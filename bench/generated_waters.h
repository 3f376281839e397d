#pragma once
// The benchmark waters: an input of n varied samples generated record by
// record (so a long input costs no memory), and the database they run on.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "layout/io.h"
#include "tests/common/balanced_water.h"
#include "zelkor/run_state.h"

namespace bench {

// Small deterministic generator, so every run sees the same waters.
struct Lcg {
    unsigned long long x;
    double next(double lo, double hi) {
        x = x * 6364136223846793005ULL + 1442695040888963407ULL;
        return lo + (hi - lo) * static_cast<double>(x >> 11) / 9007199254740992.0;
    }
};

// The input file of n samples, produced one sample at a time: title, parameter
// record, two concentration records (mg/L) and the end record.
class GeneratedInput final : public layout::Source {
public:
    explicit GeneratedInput(int samples) : samples_(samples) {}

    bool next(std::string_view& record) override {
        if (record_ == kRecords) {
            if (sample_ + 1 >= samples_) return false;
            ++sample_;
            generate();
        }
        record = std::string_view(text_[record_], length_[record_]);
        ++record_;
        return true;
    }
    void backspace() override {
        if (record_ > 0) --record_;
    }

private:
    static constexpr int kRecords = 5;

    void put(int r, int length) { length_[r] = static_cast<std::size_t>(length); }

    void generate() {
        Lcg g{0x9E3779B97F4A7C15ULL ^ static_cast<unsigned long long>(sample_ + 1) * 0xBF58476D1CE4E5B9ULL};
        const double temp = g.next(5, 35), ph = g.next(6.5, 8.5);
        const bool withEh = g.next(0, 1) < 0.35;
        const double eh = withEh ? g.next(0.05, 0.45) : 99.0;
        const double ca = g.next(5, 120), mg = g.next(1, 40), na = g.next(2, 150), k = g.next(0.5, 12);
        double hco3 = g.next(30, 350), so4 = g.next(2, 150);
        const double sio2 = g.next(3, 40), sr = g.next(0.02, 1.5), f = g.next(0.05, 1.5);
        const double fe = g.next(0, 1) < 0.3 ? g.next(0.005, 0.5) : 0.0;
        const double po4 = g.next(0, 1) < 0.3 ? g.next(0.01, 0.3) : 0.0;
        // Chloride closes the charge balance within a few per cent.
        const double cl = support::balancingChloride(ca, mg, na, k, hco3, so4, g.next(0.95, 1.05));

        put(0, std::snprintf(text_[0], kWidth, "GENERATED WATER %-64d", sample_ + 1));
        // TEMP PH EH EHCAL ZOBELL DENS DOX, units 2 (mg/L), correction A, pe
        // from Eh or none, checks on, data list and iterations left out.
        put(1, std::snprintf(text_[1], kWidth, "%7.3f%7.3f%7.3f%7.3f%7.3f%7.4f%7.4f %d%d%d%d%d%d%d%d%d%3d%3d%15s", temp,
                             ph, eh, 99.0, 99.0, 1.0, 0.0, 2, 0, withEh ? 1 : 0, 0, 1, 1, 0, 0, 0, 0, 0, ""));
        put(2, std::snprintf(text_[2], kWidth, "%12.5E%12.5E%12.5E%12.5E%12.5E%12.5E%8s", ca, mg, na, k, cl, so4, ""));
        put(3,
            std::snprintf(text_[3], kWidth, "%12.5E%12.5E%12.5E%12.5E%12.5E%12.5E%8s", hco3, sio2, fe, po4, sr, f, ""));
        put(4, std::snprintf(text_[4], kWidth, "%80s", ""));
        record_ = 0;
    }

    static constexpr int kWidth = 96;
    int samples_;
    int sample_ = -1;
    int record_ = kRecords;
    char text_[kRecords][kWidth] = {};
    std::size_t length_[kRecords] = {};
};

// A database of the right form when the project's own is not at hand: the 22
// input species with their charges and formula weights, every other species
// and every reaction neutral and weak.
inline std::string generatedDatabase() {
    struct Known {
        int key, z;
        double gfw;
    };
    const Known known[] = {{1, 2, 40.08},   {2, 2, 24.305},  {3, 1, 22.99},    {4, 1, 39.098},   {5, -1, 35.453},
                           {6, -2, 96.06},  {7, -1, 61.017}, {8, 2, 55.847},   {18, -2, 60.009}, {35, 0, 60.084},
                           {45, -3, 94.97}, {51, 3, 26.98},  {62, -1, 18.998}, {64, 1, 1.008},   {88, 2, 87.62},
                           {90, 2, 137.33}, {101, 2, 54.938}};
    std::ostringstream out;
    for (int i = 1; i <= zelkor::kSpecies; ++i) {
        int z = 0;
        double gfw = 100;
        for (const Known& k : known)
            if (k.key == i) z = k.z, gfw = k.gfw;
        out << "'SP" << i << "' " << z << ' ' << gfw << " 4.0\n";
    }
    for (int i = 1; i <= zelkor::kReactions; ++i) out << "'RX" << i << "' 0.0 -2.0\n";
    return out.str();
}

inline std::string databaseText() {
    std::ifstream file(std::string(ZELKOR_SOURCE_DIR) + "/data/ZELKOR.DAT", std::ios::binary);
    if (!file) return generatedDatabase();
    std::ostringstream s;
    s << file.rdbuf();
    return s.str();
}

}  // namespace bench
