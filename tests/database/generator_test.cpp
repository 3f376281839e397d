// The committed ZELKOR.DAT is exactly what the generator writes from the
// committed source table.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "tests/common/program_run.h"
#include "tools/dbgen_table.h"

namespace {

TEST(GeneratorTest, CommittedFileEqualsGeneratedText) {
    std::string table = support::readFile(support::sourceFile("data/zelkor-database.tsv"));
    std::vector<std::string> errors;
    std::string generated = dbgen::generate(table, errors);
    for (const std::string& e : errors) ADD_FAILURE() << e;
    EXPECT_EQ(generated, support::readFile(support::sourceFile("data/ZELKOR.DAT")));
}

TEST(GeneratorTest, ProgramWritesTheSameFile) {
    std::string program = support::binary("zelkor-dbgen");
    if (!std::filesystem::exists(program)) GTEST_SKIP() << "zelkor-dbgen not built";
    auto dir = support::scratchDir("dbgen");
    std::string cmd = "'" + program + "' '" + support::sourceFile("data/zelkor-database.tsv").string() + "' '" +
                      (dir / "ZELKOR.DAT").string() + "'";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    EXPECT_EQ(support::readFile(dir / "ZELKOR.DAT"), support::readFile(support::sourceFile("data/ZELKOR.DAT")));
}

TEST(GeneratorTest, OneStatementPerLineInListForm) {
    // species: name, charge, gram formula weight, ion size; reactions: name, enthalpy, log K
    std::string table =
        "el\tCa\t40.08\tx\nel\tC\t12.0111\tx\nel\tO\t16.0\tx\n"
        "src\tp.Cc\tCaCO3 = Ca+2 + CO3-2\t-8.45\t-3.15\tkcal\tx\n"
        "src\tp.kj\tCaCO3 = Ca+2 + CO3-2\t1\t4.184\tkJ\tx\n"
        "sp\t1\tCA\tCa+2\t5.0\tx\nsp\t2\tCO3\tCO3-2\t5.4\tx\n"
        "rx\t1\tCALCITE\tCaCO3 = Ca+2 + CO3-2\tp.Cc\tnet\t-\n"
        "rx\t2\tTWICE\tCaCO3 = Ca+2 + CO3-2\t2*p.Cc - p.kj\tanalog\t-\n"
        "rx\t3\tNONE\t-\tnodata\tnodata\t-\n";
    std::vector<std::string> errors;
    std::string text = dbgen::generate(table, errors);
    // 2 x (-8.45) - 1 = -17.9; 2 x (-3.15) - 4.184/4.184 = -7.3 kcal
    EXPECT_EQ(text,
              "'CA', 2, 40.0800, 5.00\n'CO3', -2, 60.0111, 5.40\n"
              "'CALCITE', -3.1500, -8.4500\n'TWICE', -7.3000, -17.9000\n'NONE', 0.0000, 99.0000\n");
    // the counts are short of 115 and 193
    EXPECT_EQ(errors.size(), 2u);
}

TEST(GeneratorTest, ProblemsOfTheTableAreReported) {
    std::string table =
        "sp\t2\tca\tCa+2\t5.0\tx\n"             // out of order, lower-case name
        "rx\t1\tR\tA = B\tp.missing\tnet\t-\n"  // unknown source
        "src\tq\tA = B\tabc\t0\tnone\tx\n"      // log K not a number
        "zz\tjunk\n";
    std::vector<std::string> errors;
    dbgen::generate(table, errors);
    auto has = [&](const std::string& part) {
        for (const std::string& e : errors)
            if (e.find(part) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(has("no source p.missing"));
    EXPECT_TRUE(has("not a number"));
    EXPECT_TRUE(has("unknown row"));
    EXPECT_TRUE(has("out of keynumber order"));
    EXPECT_TRUE(has("bad species name"));
}

}  // namespace
