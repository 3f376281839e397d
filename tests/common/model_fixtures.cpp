#include "tests/common/model_fixtures.h"

#include <cstdio>
#include <vector>

#include "zelkor/run/driver.h"
#include "tests/common/program_run.h"

namespace spine {

int fixtureZ(int i) { return i % 3 - 1; }
double fixtureGfw(int i) { return i + 0.5; }
double fixtureDH(int i) { return i % 7 - 3; }
double fixtureLogKto(int i) { return -(i % 13) - 0.5; }

std::string fixtureDatabase() {
    std::string text;
    char buf[96];
    for (int i = 1; i <= zelkor::kSpecies; ++i) {
        std::snprintf(buf, sizeof buf, "'S%d', %d, %.1f, 4.0\n", i, fixtureZ(i), fixtureGfw(i));
        text += buf;
    }
    for (int i = 1; i <= zelkor::kReactions; ++i) {
        std::snprintf(buf, sizeof buf, "'R%d' %.1f %.1f\n", i, fixtureDH(i), fixtureLogKto(i));
        text += buf;
    }
    return text;
}

void fillFixtureDatabase(zelkor::RunState& s) {
    for (int i = 1; i <= zelkor::kSpecies; ++i) {
        s.db.NSPEC(i) = zelkor::Name("S" + std::to_string(i));
        s.db.Z(i) = fixtureZ(i);
        s.db.GFW(i) = fixtureGfw(i);
        s.db.DHA(i) = 4.0;
    }
    for (int i = 1; i <= zelkor::kReactions; ++i) {
        s.db.NREACT(i) = zelkor::Name("R" + std::to_string(i));
        s.db.DH(i) = fixtureDH(i);
        s.db.LOGKTO(i) = fixtureLogKto(i);
    }
}

std::string parameterRecord(double temp, double ph, const std::string& flags, int nsrest, int nmrest) {
    char buf[128];
    std::snprintf(buf, sizeof buf, "%7.3f%7.3f%7.3f%7.3f%7.3f%7.4f%7.4f %9.9s%3d%3d%15s\n", temp, ph, 99.0, 99.0, 99.0,
                  1.0, 0.0, flags.c_str(), nsrest, nmrest, "");
    return buf;
}

std::string concentrationRecord(std::initializer_list<double> values) {
    std::string text;
    char buf[32];
    for (double v : values) {
        std::snprintf(buf, sizeof buf, "%12.5E", v);
        text += buf;
    }
    text.resize(80, ' ');
    return text + "\n";
}

std::string optionRecord(const std::string& key, std::initializer_list<std::pair<int, double>> pairs) {
    std::string text = key;
    text.resize(5, ' ');
    char buf[32];
    for (const auto& [k, v] : pairs) {
        std::snprintf(buf, sizeof buf, "%3d%12.5E", k, v);
        text += buf;
    }
    if (text.size() < 80) text.resize(80, ' ');
    return text + "\n";
}

std::string endRecord() { return std::string(80, ' ') + "\n"; }

std::string sample(const std::string& title, const std::string& parameters, const std::string& extra) {
    return title + "\n" + parameters + concentrationRecord({0, 0, 0, 0, 0, 0}) +
           concentrationRecord({0, 0, 0, 0, 0, 0}) + extra + endRecord();
}

Bench::Bench(const std::string& inputText) : input(inputText) {
    zelkor::initRun(s);
    fillFixtureDatabase(s);
    s.files.input = &input;
    s.files.report = &report;
    s.files.console = &console;
    s.files.INFILE = layout::Text<11>("TEST.DAT");
}

std::string line(const std::string& text, std::size_t index) {
    const auto all = support::splitLines(text);
    return index < all.size() ? all[index] : std::string("<no line>");
}

int countLines(const std::string& text, const std::string& wanted) {
    int n = 0;
    for (const auto& l : support::splitLines(text)) n += l == wanted;
    return n;
}

bool hasLine(const std::string& text, const std::string& wanted) { return findLine(text, wanted) >= 0; }

long findLine(const std::string& text, const std::string& wanted) {
    const auto all = support::splitLines(text);
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i] == wanted) return static_cast<long>(i);
    return -1;
}

long findLineWith(const std::string& text, const std::string& part) {
    const auto all = support::splitLines(text);
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i].find(part) != std::string::npos) return static_cast<long>(i);
    return -1;
}

}  // namespace spine
