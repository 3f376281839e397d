// The Debian package: what it holds, its control fields, and its zelkor,
// unpacked anywhere, computing an example from a folder without a database.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <set>
#include <sstream>
#include <string>

#include "tests/common/program_run.h"
#include "tests/package/package_files.h"

namespace {

namespace fs = std::filesystem;
using packagetest::buildDir;

// CPack rewrites the build tree's install_manifest.txt; the test leaves it as it was.
class ManifestKept {
public:
    ManifestKept() {
        if (fs::exists(path_)) before_ = support::readFile(path_);
    }
    ~ManifestKept() {
        if (before_)
            support::writeFile(path_, *before_);
        else
            fs::remove(path_);
    }

private:
    fs::path path_ = buildDir() / "install_manifest.txt";
    std::optional<std::string> before_;
};

// The files a package under /usr must hold, from the source tree.
std::set<std::string> expectedFiles() {
    std::set<std::string> files{"./usr/share/zelkor/ZELKOR.DAT",
                                "./usr/share/doc/zelkor/README.md",
                                "./usr/share/doc/zelkor/copyright",
                                "./usr/share/doc/zelkor/changelog.gz",
                                "./usr/include/zelkor/api.h",
                                std::string("./usr/lib/libzelkor_api.so.") + ZELKOR_VERSION,
                                "./usr/lib/libzelkor_api.a",
                                "./usr/lib/pkgconfig/zelkor.pc",
                                "./usr/lib/cmake/zelkor/zelkorConfig.cmake",
                                "./usr/lib/cmake/zelkor/zelkorConfigVersion.cmake",
                                "./usr/lib/cmake/zelkor/zelkorTargets.cmake"};
    for (const char* program : packagetest::kInstalledPrograms) {
        files.insert(std::string("./usr/bin/") + program);
        files.insert(std::string("./usr/share/man/man1/") + program + ".1.gz");
    }
    for (const auto& [folder, into] :
         {std::pair{"docs", "./usr/share/doc/zelkor/docs/"}, std::pair{"examples", "./usr/share/doc/zelkor/examples/"}})
        for (const fs::directory_entry& e : fs::recursive_directory_iterator(support::sourceFile(folder)))
            if (e.is_regular_file()) files.insert(into + fs::relative(e.path(), support::sourceFile(folder)).string());
    return files;
}

// The regular files of `dpkg-deb -c` (a listing like ls -l; the name comes last).
std::set<std::string> packagedFiles(const std::string& listing) {
    std::set<std::string> files;
    std::istringstream in(listing);
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] == '-') files.insert(line.substr(line.rfind(' ') + 1));
    return files;
}

std::string field(const fs::path& dir, const fs::path& deb, const std::string& name) {
    const support::ProgramRun r = support::runCommand(dir, {"dpkg-deb", "-f", deb.string(), name}, "");
    EXPECT_EQ(r.status, 0) << r.err;
    return r.out;
}

// The report of the seawater example computed by the program in a fresh folder.
std::string seawaterReport(const fs::path& folder, const std::string& program, bool withDatabase) {
    fs::create_directories(folder);
    fs::copy_file(support::sourceFile("examples/SEAWATER.IN"), folder / "SEAWATER.IN");
    if (withDatabase) fs::copy_file(support::sourceFile("data/ZELKOR.DAT"), folder / "ZELKOR.DAT");
    const support::ProgramRun r = support::runIn(folder, program, "SEAWATER.IN\n");
    EXPECT_EQ(r.status, 0) << r.out;
    return support::readFile(folder / "SEAWATER.OUT");
}

TEST(DebianPackage, HoldsTheInstalledFilesAndItsZelkorRunsFromAnyFolder) {
    for (const char* tool : {"cpack", "dpkg", "dpkg-deb"})
        if (!packagetest::onPath(tool))
            GTEST_SKIP() << tool << " is not installed, so the Debian package is not checked";
    const fs::path dir = support::scratchDir("debian-package");
    {
        const ManifestKept kept;
        const support::ProgramRun r =
            support::runCommand(dir,
                                {"cpack", "-G", "DEB", "--config", (buildDir() / "CPackConfig.cmake").string(), "-B",
                                 (dir / "out").string()},
                                "", 240);
        ASSERT_EQ(r.status, 0) << r.out << r.err;
    }
    std::string architecture = support::runCommand(dir, {"dpkg", "--print-architecture"}, "").out;
    architecture = architecture.substr(0, architecture.find('\n'));
    const fs::path deb = dir / "out" / (std::string("zelkor_") + ZELKOR_VERSION + "_" + architecture + ".deb");
    ASSERT_TRUE(fs::exists(deb)) << deb;

    const support::ProgramRun listing = support::runCommand(dir, {"dpkg-deb", "-c", deb.string()}, "");
    ASSERT_EQ(listing.status, 0) << listing.err;
    std::set<std::string> extra = packagedFiles(listing.out);
    for (const std::string& f : expectedFiles()) EXPECT_EQ(extra.erase(f), 1u) << f << " is not in the package";
    // Nothing else but the Python module, when it is built, the build type's
    // part of the CMake package and headers that api.h includes: no tests,
    // benchmarks or zelkor-dbgen.
    for (const std::string& f : extra)
        EXPECT_TRUE(f.rfind("./usr/lib/python3/dist-packages/", 0) == 0 ||
                    f.rfind("./usr/lib/cmake/zelkor/zelkorTargets-", 0) == 0 || f.rfind("./usr/include/zelkor/", 0) == 0)
            << f << " should not be in the package";

    EXPECT_EQ(field(dir, deb, "Package"), "zelkor\n");
    EXPECT_EQ(field(dir, deb, "Version"), std::string(ZELKOR_VERSION) + "\n");
    EXPECT_NE(field(dir, deb, "Maintainer"), "\n");
    EXPECT_NE(field(dir, deb, "Description").find("speciation"), std::string::npos);
    EXPECT_NE(field(dir, deb, "Depends").find("libc6"), std::string::npos);
    if (fs::exists(buildDir() / "python")) {
        for (const char* module : {"python3-pandas", "python3-matplotlib"}) {
            EXPECT_NE(field(dir, deb, "Recommends").find(module), std::string::npos) << module;
        }
    }

    // Debian's own checks find no error (its warnings are of one package
    // holding what Debian splits into library, development and program packages).
    if (packagetest::onPath("lintian")) {
        const support::ProgramRun lint = support::runCommand(dir, {"lintian", "--fail-on", "error", deb.string()}, "", 240);
        EXPECT_EQ(lint.status, 0) << lint.out << lint.err;
        EXPECT_EQ(lint.out.find("E: "), std::string::npos) << lint.out;
    }

    // Unpacked into a folder of its own, as if that were /, with no ZELKOR_DATABASE.
    ASSERT_EQ(support::runCommand(dir, {"dpkg-deb", "-x", deb.string(), (dir / "root").string()}, "").status, 0);
    const support::ScopedEnvironment unset("ZELKOR_DATABASE", std::nullopt);
    const std::string installed = seawaterReport(dir / "empty", (dir / "root/usr/bin/zelkor").string(), false);
    EXPECT_FALSE(fs::exists(dir / "empty" / "ZELKOR.DAT"));
    EXPECT_EQ(installed, seawaterReport(dir / "reference", support::binary("zelkor"), true));
    EXPECT_NE(installed.find("SEAWATER TEST CASE"), std::string::npos);
    fs::remove_all(dir);
}

}  // namespace
