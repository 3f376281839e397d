// Where the database is looked for, in order, and where the search stops.
#include "zelkor/thermo/database_location.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/common/program_run.h"

namespace {

namespace fs = std::filesystem;
using zelkor::DatabaseLocation;
using zelkor::DatabaseSearch;

// The search runs in a scratch folder that holds, or not, each candidate file.
struct Location : ::testing::Test {
    fs::path dir = support::scratchDir("database-location");
    fs::path before = fs::current_path();
    void SetUp() override { fs::current_path(dir); }
    void TearDown() override {
        fs::current_path(before);
        fs::remove_all(dir);
    }
    std::string file(const std::string& name) {
        support::writeFile(dir / name, "x");
        return (dir / name).string();
    }
    std::string absent(const std::string& name) { return (dir / name).string(); }
};

TEST_F(Location, TheFirstPlaceThatHoldsAFileIsRead) {
    const std::string here = "./ZELKOR.DAT";
    struct Case {
        const char* what;
        bool inCurrentFolder;
        std::string explicitPath, environment, installed;
        std::string read;
        std::vector<std::string> lookedIn;
    };
    const std::string mine = file("MINE.DAT"), named = file("NAMED.DAT"), installed = file("INSTALLED.DAT");
    const std::string noMine = absent("NO-MINE.DAT"), noNamed = absent("NO-NAMED.DAT");
    const std::string noInstalled = absent("NO-INSTALLED.DAT");
    const Case cases[] = {
        {"the current folder first", true, "", named, installed, here, {here}},
        {"then ZELKOR_DATABASE", false, "", named, installed, named, {here, named}},
        {"then the installed copy", false, "", "", installed, installed, {here, installed}},
        {"none at all", false, "", "", noInstalled, "", {here, noInstalled}},
        {"no installed copy known", false, "", "", "", "", {here}},
        {"a missing ZELKOR_DATABASE stops the search", false, "", noNamed, installed, "", {here, noNamed}},
        {"a file named by the user is the only place", true, mine, named, installed, mine, {mine}},
        {"even when it is missing", true, noMine, named, installed, "", {noMine}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(dir / "ZELKOR.DAT");
        if (c.inCurrentFolder) file("ZELKOR.DAT");
        const DatabaseLocation found =
            zelkor::findDatabaseIn(DatabaseSearch{c.explicitPath, c.environment, c.installed});
        EXPECT_EQ(found.path, c.read);
        EXPECT_EQ(found.lookedIn, c.lookedIn);
    }
}

TEST_F(Location, TheInstalledCopyIsFoundFromTheProgramsFolder) {
    EXPECT_EQ(zelkor::installedDatabaseFor("/opt/zelkor/bin/zelkor"), "/opt/zelkor/share/zelkor/ZELKOR.DAT");
    EXPECT_EQ(zelkor::installedDatabaseFor("/usr/bin/zelkor"), "/usr/share/zelkor/ZELKOR.DAT");
    EXPECT_EQ(zelkor::installedDatabaseFor(""), "");
}

TEST_F(Location, AProgramOfTheBuildTreeReadsTheSourceTreesDatabase) {
    const support::ScopedEnvironment unset("ZELKOR_DATABASE", std::nullopt);
    const DatabaseLocation found = zelkor::findDatabase();
    ASSERT_EQ(found.lookedIn.size(), 2u);
    EXPECT_EQ(found.lookedIn[1], found.path);
    EXPECT_EQ(fs::canonical(found.path), fs::canonical(support::sourceFile("data/ZELKOR.DAT")));
}

}  // namespace
