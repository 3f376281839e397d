// Typed file names with a NUL byte in them (input piped from a file, a stray
// control key): the system's calls would take the name as ending at the NUL,
// so a program must never open or write a file under that shorter name.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "tests/common/program_run.h"

namespace {

namespace fs = std::filesystem;

std::set<std::string> namesIn(const fs::path& dir) {
    std::set<std::string> out;
    for (const auto& e : fs::directory_iterator(dir)) out.insert(e.path().filename().string());
    return out;
}

// The model: "AB\0CD" must not run on the file AB, nor write its report over it.
TEST(NulInAFileName, TheModelOpensNoOtherFile) {
    const fs::path dir = support::scratchDir("robustness-nul-model");
    fs::copy_file(support::sourceFile("data/ZELKOR.DAT"), dir / "ZELKOR.DAT");
    const std::string sierra = support::readFile(support::sourceFile("examples/SIERRA.IN"));
    support::writeFile(dir / "AB", sierra);
    const std::string nul(1, '\0');
    for (const std::string& typed : {"AB" + nul + "CD", "AB" + nul + ".IN"}) {
        const support::ProgramRun r = support::runIn(dir, support::binary("zelkor"), typed + "\n");
        EXPECT_NE(r.status, 0);
        EXPECT_TRUE(r.out.ends_with("Stop - Program terminated.\n"));
        EXPECT_EQ(r.out.find("MODEL RUNNING"), std::string::npos);
        EXPECT_EQ(support::readFile(dir / "AB"), sierra);
        EXPECT_EQ(namesIn(dir), (std::set<std::string>{"AB", "ZELKOR.DAT"}));
    }
    fs::remove_all(dir);
}

// The editor: a base name typed as NUL followed by blanks must not create the
// file "NUL" (the name without its ".IN"), nor replace a file of that name.
TEST(NulInAFileName, TheEditorWritesNoFileUnderAShorterName) {
    const fs::path dir = support::scratchDir("robustness-nul-editor");
    support::writeFile(dir / "KEEP", "NOT AN INPUT FILE\n");
    const std::string nul(1, '\0');
    // Create, default title, close (anyway, with information missing), replace if asked, exit.
    const std::string script = "A\nNUL" + nul + "\n\nN\n0\n0\n0\nA\n";
    const std::string keep = "A\nKEEP" + nul + "\n\nN\n0\n0\n0\nY\nA\n";
    for (const std::string& s : {script, keep}) {
        const support::ProgramRun r = support::runIn(dir, support::binary("melvo"), s, 20);
        EXPECT_TRUE(r.out.ends_with("Stop - Program terminated.\n"));
        EXPECT_EQ(support::readFile(dir / "KEEP"), "NOT AN INPUT FILE\n");
        for (const std::string& name : namesIn(dir))
            EXPECT_TRUE(name == "KEEP" || name.ends_with(".IN")) << "a file named '" << name << "' was written";
    }
    fs::remove_all(dir);
}

}  // namespace
