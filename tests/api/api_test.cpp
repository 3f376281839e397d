// The library's front door: statuses, lists, option changes, errors, agreement
// with a file run of the same water, and two computations at once.
#include <gtest/gtest.h>

#include <cstdio>
#include <stdexcept>
#include <thread>

#include "tests/common/blank_lines.h"
#include "tests/common/program_run.h"
#include "zelkor/api.h"

namespace {

using namespace zelkor::api;

// The seawater test case of Nordstrom and others (1979), major ions in ppm.
Water seawater() {
    Water w;
    w.title = "SEAWATER";
    w.temperature = 25;
    w.ph = 8.22;
    w.eh = 0.5;
    w.peSource = "eh";
    w.density = 1.023;
    w.units = "ppm";
    w.constituents = {{"Ca", 412.3}, {"Mg", 1291.8},   {"Na", 10768},  {"K", 399.1}, {"Cl", 19353},
                      {"SO4", 2712}, {"HCO3", 141.68}, {"SiO2", 4.28}, {"Fe", 0.002}};
    return w;
}

const Species* speciesNamed(const Result& r, const std::string& name) {
    for (const Species& s : r.species)
        if (s.name == name) return &s;
    return nullptr;
}

const Mineral* mineralNamed(const Result& r, const std::string& name) {
    for (const Mineral& m : r.saturation)
        if (m.name == name) return &m;
    return nullptr;
}

std::string e(double v, const char* format) {
    char buf[40];
    std::snprintf(buf, sizeof buf, format, v);
    return buf;
}

TEST(Api, SeawaterConvergesAndItsNumbersAreTheReportsDigits) {
    const Result r = speciate(Database::bundled(), seawater());
    ASSERT_EQ(r.status, Status::Converged) << r.message;
    ASSERT_TRUE(r.description);
    EXPECT_GT(r.iterations, 0);
    // Ionic strength of seawater is near 0.7 (Nordstrom and others, 1979).
    EXPECT_NEAR(r.description->ionicStrength, 0.7, 0.07);
    EXPECT_NE(r.report.find(e(r.description->ionicStrength, "%.6E")), std::string::npos);
    EXPECT_EQ(r.description->eh, 0.5);
    ASSERT_TRUE(r.description->pe);
    const Species* ca = speciesNamed(r, "CA");
    ASSERT_NE(ca, nullptr);
    EXPECT_NE(r.report.find(e(ca->molality, "%.4E")), std::string::npos);
    EXPECT_LT(ca->molality, r.totals.front().molality);  // part of the calcium is complexed
    const Mineral* calcite = mineralNamed(r, "CALCITE");
    ASSERT_NE(calcite, nullptr);
    ASSERT_TRUE(calcite->si);
    EXPECT_GT(*calcite->si, 0);  // surface seawater is supersaturated with calcite
    EXPECT_NEAR(*calcite->si, calcite->logIap - calcite->logKt, 1e-9);
    ASSERT_TRUE(r.moleRatios);
    EXPECT_EQ(r.moleRatios->analytical.front().first, "CL/CA");
    EXPECT_TRUE(r.console.find("MODEL RUNNING") != std::string::npos);
}

// 100 (EPMCAT - EPMAN) / (EPMCAT + EPMAN) from the sums the report prints.
TEST(Api, TheChargeBalanceIsThatOfTheAnalyticalSums) {
    const Result r = speciate(Database::bundled(), seawater());
    ASSERT_TRUE(r.description && r.description->chargeBalance);
    const std::size_t at = r.report.find("ANALYTICAL EPMCAT =");
    ASSERT_NE(at, std::string::npos);
    double cat = 0, an = 0;
    ASSERT_EQ(std::sscanf(r.report.c_str() + at, "ANALYTICAL EPMCAT = %lf ANALYTICAL EPMAN = %lf", &cat, &an), 2);
    // The printed sums carry three decimals: the percent is good to about 0.1 / (cat + an).
    EXPECT_NEAR(*r.description->chargeBalance, 100 * (cat - an) / (cat + an), 0.1 / (cat + an) + 1e-9);
}

TEST(Api, AbsentValuesAreEmpty) {
    Water w = seawater();
    w.eh.reset();
    w.peSource = "none";
    w.constituents.pop_back();  // no iron: nothing sets a pe
    const Result r = speciate(Database::bundled(), w);
    ASSERT_EQ(r.status, Status::Converged);
    EXPECT_FALSE(r.description->eh);
    EXPECT_FALSE(r.description->pe);
    EXPECT_FALSE(r.description->equivalentEh);
    // Minerals whose log K the database leaves at its 99 placeholder: their
    // log IAP is returned, no index, and the report has no line for them.
    const std::string table = r.report.substr(r.report.find("LOG IAP/KT"));
    int noConstant = 0;
    for (const Mineral& m : r.saturation)
        if (m.note == "no constant") {
            ++noConstant;
            EXPECT_FALSE(m.si);
            EXPECT_DOUBLE_EQ(m.logKt, 99);
            EXPECT_EQ(table.find(" " + m.name + " "), std::string::npos) << m.name;
        } else {
            EXPECT_NE(table.find(" " + m.name + " "), std::string::npos) << m.name;
        }
    EXPECT_GT(noConstant, 0);
}

TEST(Api, NotConvergedAndRejectedAreResults) {
    // Criteria far below what doubles resolve in the fluoride balance.
    Water tight = seawater();
    tight.constituents.push_back({"F", 1.3});
    tight.options.convergence = std::array<double, 5>{1e-20, 1e-20, 1e-20, 1e-20, 1e-20};
    const Result notConverged = speciate(Database::bundled(), tight);
    EXPECT_EQ(notConverged.status, Status::NotConverged);
    EXPECT_EQ(notConverged.iterations, 25);
    EXPECT_EQ(notConverged.message, "no convergence within 25 iterations");
    EXPECT_FALSE(notConverged.description);

    Water acid = seawater();
    acid.ph = 2;
    acid.checkInput = true;
    const Result rejected = speciate(Database::bundled(), acid);
    EXPECT_EQ(rejected.status, Status::Rejected);
    EXPECT_EQ(rejected.message, "pH or cation-anion balance out of range");

    const std::vector<Result> bad = run(Database::bundled(), "BAD RECORD\n 25.000  x.xxx\n\n\n\n");
    ASSERT_EQ(bad.size(), 1u);
    EXPECT_EQ(bad[0].status, Status::Rejected);
    EXPECT_EQ(bad[0].message, "FAILED AT READ TEMP, ETC.");

    // A negative magnesium in a file's records is named by the database's name.
    Water negative = seawater();
    negative.constituents[1].second = 0;
    std::string records = inputRecords(negative);
    const std::size_t mg = records.find('\n', records.find('\n') + 1) + 1 + 12;  // Mg: second field of the first record
    records.replace(mg, 12, " -1.2918E+03");
    const std::vector<Result> neg = run(Database::bundled(), records);
    ASSERT_EQ(neg.size(), 1u);
    EXPECT_EQ(neg[0].status, Status::Rejected);
    EXPECT_EQ(neg[0].message, "negative concentration of MG");
}

TEST(Api, RestrictedListsAndAnOptionChange) {
    const Database db = Database::bundled();
    const int calcite = db.reactionKeynumber("calcite");
    ASSERT_GT(calcite, 0);
    Water w = seawater();
    w.species = {1, 7};
    w.minerals = {calcite};
    w.options.logK25 = {{calcite, -8.0}};
    const Result r = speciate(db, w);
    ASSERT_EQ(r.status, Status::Converged);
    ASSERT_EQ(r.species.size(), 2u);
    EXPECT_EQ(r.species[0].keynumber, 1);
    EXPECT_EQ(r.species[1].keynumber, 7);
    ASSERT_EQ(r.saturation.size(), 1u);
    // At 25 degrees the van 't Hoff correction leaves the new log K as given.
    EXPECT_EQ(r.saturation[0].logKt, -8.0);
    EXPECT_NE(r.report.find("NEW DATA *** LOGKTO  FOR REACTION"), std::string::npos);
}

TEST(Api, SpeciateAndRunOfTheSameWaterAgree) {
    const Database db = Database::bundled();
    const Water w = seawater();
    const Result direct = speciate(db, w);
    const std::vector<Result> fromFile = run(db, inputRecords(w));
    ASSERT_EQ(fromFile.size(), 1u);
    EXPECT_EQ(fromFile[0].report, direct.report);
    EXPECT_EQ(fromFile[0].description->ionicStrength, direct.description->ionicStrength);
    ASSERT_EQ(fromFile[0].species.size(), direct.species.size());
    for (std::size_t i = 0; i < direct.species.size(); ++i)
        EXPECT_EQ(fromFile[0].species[i].activity, direct.species[i].activity);
}

// A water made a sample directly and the same water read from its records
// give the same report and values, whatever its options, lists and sections
// (values the records hold exactly, so rounding cannot part them).
TEST(Api, SpeciateWithOptionsAgreesWithTheRecordsOfTheSameWater) {
    const Database db = Database::bundled();
    std::vector<Water> waters;
    Water all = seawater();
    all.dataList = true;
    all.species = {1, 2, 7, 18};
    all.minerals = {13, 18, 40};
    all.options.convergence = std::array<double, 5>{0.002, 0.001, 0.001, 0.001, 0.001};
    all.options.enthalpies = {{13, -2.5}, {18, 1.25}};
    all.options.logK25 = {{40, 2.5}};
    all.options.expressions = {{13, {-171.5, -0.078, 2839.5, 0.0, 0.0, 71.5}}, {60, {1.5, 0.0, -500.0, 0, 0, 0}}};
    waters.push_back(all);
    Water oxygen = seawater();
    oxygen.peSource = "dox(sato)";
    oxygen.dissolvedOxygen = 4.5;
    oxygen.iterations = oxygen.moleRatios = false;
    oxygen.activity = "davies";
    oxygen.alkalinity = "correction b";
    waters.push_back(oxygen);
    Water rejected = seawater();
    rejected.checkInput = true;
    rejected.ph = 2.5;
    waters.push_back(rejected);
    for (const Water& w : waters) {
        const Result direct = speciate(db, w);
        if (w.dataList) {
            EXPECT_NE(direct.report.find("NEW DATA *** DELTA H FOR REACTION  13"), std::string::npos);
            EXPECT_NE(direct.report.find("NEW DATA *** LOGKT   FOR REACTION  60"), std::string::npos);
        }
        const std::vector<Result> fromRecords = run(db, inputRecords(w));
        ASSERT_EQ(fromRecords.size(), 1u);
        EXPECT_EQ(direct.status, fromRecords[0].status);
        EXPECT_TRUE(direct.report == fromRecords[0].report) << direct.report << "\n---\n" << fromRecords[0].report;
        EXPECT_EQ(direct.console, fromRecords[0].console);
        ASSERT_EQ(direct.saturation.size(), fromRecords[0].saturation.size());
        for (std::size_t i = 0; i < direct.saturation.size(); ++i)
            EXPECT_EQ(direct.saturation[i].logIap, fromRecords[0].saturation[i].logIap);
    }
}

// The report's sections decide what its text shows, not what the result holds.
TEST(Api, TheReportSwitchesLeaveTheValuesAlone) {
    const Database db = Database::bundled();
    Water quiet = seawater();
    quiet.iterations = quiet.moleRatios = quiet.saturation = false;
    const Result a = speciate(db, seawater());
    const Result b = speciate(db, quiet);
    EXPECT_EQ(b.report.find("MOLE RATIOS"), std::string::npos);
    ASSERT_TRUE(a.moleRatios && b.moleRatios);
    EXPECT_EQ(a.moleRatios->computed, b.moleRatios->computed);
    EXPECT_EQ(a.moleRatios->logActivity, b.moleRatios->logActivity);
    ASSERT_EQ(a.saturation.size(), b.saturation.size());
    ASSERT_FALSE(a.saturation.empty());
    for (std::size_t i = 0; i < a.saturation.size(); ++i) EXPECT_EQ(a.saturation[i].si, b.saturation[i].si);
    ASSERT_EQ(a.species.size(), b.species.size());
    for (std::size_t i = 0; i < a.species.size(); ++i) EXPECT_EQ(a.species[i].logActivity, b.species[i].logActivity);
}

TEST(Api, TheBundledDatabaseIsTheDataFile) {
    const Database file = Database::fromFile(support::sourceFile("data/ZELKOR.DAT").string());
    const Result a = speciate(file, seawater());
    const Result b = speciate(Database::bundled(), seawater());
    EXPECT_EQ(a.report, b.report);
    EXPECT_EQ(Database::bundled().source(), "bundled");
}

TEST(Api, BadInputNamesTheField) {
    struct Case {
        const char* field;
        void (*spoil)(Water&);
    };
    const Case cases[] = {
        {"ph", [](Water& w) { w.ph.reset(); }},
        {"Xx",
         [](Water& w) {
             w.constituents.push_back({"Xx", 1});
         }},
        {"units", [](Water& w) { w.units = "furlongs"; }},
        {"temperature", [](Water& w) { w.temperature = 5000; }},
        {"Ca", [](Water& w) { w.constituents[0].second = -1; }},
        {"calcium",
         [](Water& w) {
             w.constituents.push_back({"calcium", 1});
         }},
        {"species", [](Water& w) { w.species = {200}; }},
        {"title", [](Water& w) { w.title = std::string(81, 'X'); }},
        {"enthalpies",
         [](Water& w) {
             w.options.enthalpies = {{0, 1.0}};
         }},
        // Beyond the 32-bit float the records pass values through (3.4E+38).
        {"Mg", [](Water& w) { w.constituents[1].second = 1e40; }},
        {"logk25",
         [](Water& w) {
             w.options.logK25 = {{1, -1e39}};
         }},
    };
    for (const Case& c : cases) {
        Water w = seawater();
        c.spoil(w);
        try {
            speciate(Database::bundled(), w);
            ADD_FAILURE() << c.field << " accepted";
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(std::string(e.what()).rfind(std::string(c.field) + ": ", 0), 0u) << e.what();
        }
    }
    EXPECT_THROW(Database::fromText("'CA', 2, not a number"), DatabaseError);
    EXPECT_THROW(Database::fromFile("/nonexistent/ZELKOR.DAT"), FileError);
    EXPECT_THROW(runFile(Database::bundled(), "/nonexistent/X.IN"), FileError);
}

TEST(Api, FilesAreReadThroughTheLineBound) {
    const Database db = Database::bundled();
    // /dev/zero is one endless line: refused at its first 64 KiB.
    EXPECT_THROW(runFile(db, "/dev/zero"), FileError);
    EXPECT_THROW(SampleStream(db, "/dev/zero").next(), FileError);
    EXPECT_THROW(Database::fromFile("/dev/zero"), DatabaseError);
    const auto dir = support::scratchDir("api_files");
    for (auto open : {+[](const std::string& p) { runFile(Database::bundled(), p); },
                      +[](const std::string& p) { Database::fromFile(p); }}) {
        try {
            open(dir.string());
            ADD_FAILURE() << "a folder was read";
        } catch (const FileError& e) {
            EXPECT_NE(std::string(e.what()).find(dir.string() + " is a folder"), std::string::npos) << e.what();
        }
        // The part before the NUL names a file that exists.
        EXPECT_THROW(open(dir.string() + std::string(1, '\0') + "x"), std::invalid_argument);
    }
    std::filesystem::remove_all(dir);
}

TEST(Api, AStreamHandsOverEachSampleBeforeReadingTheNext) {
    const Database db = Database::bundled();
    const std::string first = support::readFile(support::sourceFile("examples/SEAWATER.IN"));
    const std::string rest = support::readFile(support::sourceFile("examples/RIVER.IN"));
    const std::vector<Result> whole = run(db, first + rest);
    ASSERT_EQ(whole.size(), 2u);
    // A line past the bound after the first sample: its result comes, then the failure.
    SampleStream stream = SampleStream::ofText(db, first + std::string(70000, 'x') + "\n" + rest);
    const std::optional<Result> r = stream.next();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->report, whole[0].report);
    EXPECT_THROW(stream.next(), FileError);
    EXPECT_THROW(run(db, first + std::string(70000, 'x') + "\n" + rest), FileError);
}

TEST(Api, TwoThreadsComputeDifferentWatersAtOnce) {
    const Database db = Database::bundled();
    Water warm = seawater();
    warm.temperature = 35;
    Water river;
    river.title = "RIVER";
    river.ph = 7.0;
    river.constituents = {{"Ca", 15}, {"Mg", 4.1}, {"Na", 6.3}, {"K", 2.3}, {"Cl", 7.8}, {"SO4", 11.2}, {"HCO3", 58.4}};
    const Result warmAlone = speciate(db, warm);
    const Result riverAlone = speciate(db, river);
    bool warmSame = true, riverSame = true;
    std::thread a([&] {
        for (int i = 0; i < 20; ++i) warmSame = warmSame && speciate(db, warm).report == warmAlone.report;
    });
    std::thread b([&] {
        for (int i = 0; i < 20; ++i) riverSame = riverSame && speciate(db, river).report == riverAlone.report;
    });
    a.join();
    b.join();
    EXPECT_TRUE(warmSame);
    EXPECT_TRUE(riverSame);
    EXPECT_NE(warmAlone.report, riverAlone.report);
}

TEST(Api, EverySampleOfAFileInOrderAsOneRun) {
    const Database db = Database::bundled();
    std::string text;
    for (const char* name : {"SEAWATER.IN", "RIVER.IN", "SIERRA.IN"})
        text += support::readFile(support::sourceFile(std::string("examples/") + name));
    const std::vector<Result> results = run(db, text);
    ASSERT_EQ(results.size(), 4u);  // two Sierra Nevada springs
    EXPECT_EQ(results[0].title.rfind("SEAWATER", 0), 0u);
    EXPECT_EQ(results[1].title.rfind("MEAN WORLD RIVER", 0), 0u);
    EXPECT_EQ(results[2].title.rfind("SIERRA NEVADA EPHEMERAL", 0), 0u);
    EXPECT_EQ(results[3].title.rfind("SIERRA NEVADA PERENNIAL", 0), 0u);
    std::string joined;
    for (const Result& r : results) {
        EXPECT_EQ(r.status, Status::Converged) << r.title;
        joined += r.report;
    }
    // The parts are the whole report the program writes for the same file.
    const auto dir = support::scratchDir("api_run");
    support::writeFile(dir / "ALL.IN", text);
    support::writeFile(dir / "ZELKOR.DAT", support::readFile(support::sourceFile("data/ZELKOR.DAT")));
    const support::ProgramRun p = support::runIn(dir, support::binary("zelkor"), "ALL.IN\n");
    const std::string report = support::readFile(dir / "ALL.OUT");
    std::filesystem::remove_all(dir);
    EXPECT_EQ(p.status, 0);
    EXPECT_TRUE(joined == report) << "the parts differ from the program's report";
}

// Lines of other blank characters as the end record, between the samples and
// after them leave the samples as they are.
TEST(Api, OtherBlankCharactersCountAsBlanks) {
    const Database db = Database::bundled();
    const std::string seawater = support::readFile(support::sourceFile("examples/SEAWATER.IN"));
    const std::string river = support::readFile(support::sourceFile("examples/RIVER.IN"));
    const std::vector<Result> plain = run(db, seawater + river);
    ASSERT_EQ(plain.size(), 2u);
    // The example's last line is its end record.
    const std::string withoutEnd = seawater.substr(0, seawater.rfind('\n', seawater.size() - 2) + 1);
    for (const std::string& line : support::kLinesOfOtherBlanks) {
        SCOPED_TRACE(line.size());
        const std::string mixed = line + "\n";
        const std::vector<Result> results = run(db, withoutEnd + mixed + mixed + mixed + river + mixed + line);
        ASSERT_EQ(results.size(), 2u);
        for (std::size_t i = 0; i < 2; ++i) EXPECT_TRUE(results[i].report == plain[i].report) << i;
    }
}

}  // namespace
