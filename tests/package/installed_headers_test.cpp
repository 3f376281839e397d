// The installed header compiles on its own: every project header that
// zelkor/api.h includes is installed with it. Compiled against the installed
// headers alone, with no path into the source tree.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/common/program_run.h"
#include "tests/package/package_files.h"

namespace {

namespace fs = std::filesystem;

TEST(InstalledHeaders, ApiHeaderCompilesFromTheInstalledHeadersAlone) {
    const support::ScratchFolder dir("installed-headers");
    const fs::path manifest = packagetest::buildDir() / "install_manifest_headers.txt";
    const bool hadManifest = fs::exists(manifest);
    const support::ProgramRun install = support::runCommand(
        dir.path, {ZELKOR_CMAKE_COMMAND, "--install", packagetest::buildDir().string(), "--component", "headers",
                   "--prefix", (dir.path / "prefix").string()},
        "");
    if (!hadManifest) fs::remove(manifest);
    ASSERT_EQ(install.status, 0) << install.out << install.err;
    ASSERT_TRUE(fs::exists(dir.path / "prefix/include/zelkor/api.h"));

    support::writeFile(dir.path / "consumer.cpp", "#include \"zelkor/api.h\"\nint main() { return 0; }\n");
    const support::ProgramRun compile = support::runCommand(
        dir.path,
        {ZELKOR_CXX_COMPILER, "-std=c++20", "-fsyntax-only", "-I", (dir.path / "prefix/include").string(),
         (dir.path / "consumer.cpp").string()},
        "");
    EXPECT_EQ(compile.status, 0) << "a header that zelkor/api.h includes is not installed: add it to "
                                    "ZELKOR_API_HEADERS in cmake/api_package.cmake\n"
                                 << compile.err;
}

}  // namespace
