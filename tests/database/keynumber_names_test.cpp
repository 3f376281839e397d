// The names the code gives keynumbers are the bundled database's names for them.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "format/input_format.h"
#include "tests/common/program_run.h"

namespace {

// The quoted name that opens each statement of ZELKOR.DAT, in order.
std::vector<std::string> statementNames() {
    std::istringstream in(support::readFile(support::sourceFile("data/ZELKOR.DAT")));
    std::vector<std::string> names;
    for (std::string line; std::getline(in, line);) {
        const auto open = line.find('\'');
        const auto close = line.find('\'', open + 1);
        if (open != std::string::npos && close != std::string::npos)
            names.push_back(line.substr(open + 1, close - open - 1));
    }
    return names;
}

struct Named {
    int key;
    const char* name;
};

#define ZELKOR_NAMED(constant, key, text) {key, text},
const Named kSpeciesNames[] = {ZELKOR_SPECIES(ZELKOR_NAMED)};
const Named kReactionNames[] = {ZELKOR_REACTIONS(ZELKOR_NAMED)};
#undef ZELKOR_NAMED

TEST(KeynumberNames, MatchTheDatabaseStatements) {
    const std::vector<std::string> names = statementNames();
    ASSERT_EQ(names.size(), static_cast<std::size_t>(input_format::kSpecies + input_format::kReactions));
    for (const Named& n : kSpeciesNames) EXPECT_EQ(names.at(n.key - 1), n.name) << n.key;
    for (const Named& n : kReactionNames) EXPECT_EQ(names.at(input_format::kSpecies + n.key - 1), n.name) << n.key;
    // Every keynumber but the unused ones has its name.
    EXPECT_EQ(std::size(kSpeciesNames), 115u - 3u);
    EXPECT_EQ(std::size(kReactionNames), 193u - 2u);
    EXPECT_EQ(species::FE_P3, 9);
    EXPECT_EQ(species::AL_OH_4_M, 54);
    EXPECT_EQ(reaction::K_FELDSP, 40);
}

}  // namespace
