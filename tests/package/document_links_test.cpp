// The README and docs/ link to each other; every relative link must name a
// file of the source tree, and a #fragment one of that file's headings.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "tests/common/program_run.h"

namespace {

namespace fs = std::filesystem;

// A heading's anchor as GitHub forms it: lower case, punctuation dropped, blanks as hyphens.
std::string anchor(const std::string& heading) {
    std::string a;
    for (const unsigned char c : heading) {
        if (std::isalnum(c) || c == '-' || c == '_')
            a += static_cast<char>(std::tolower(c));
        else if (c == ' ')
            a += '-';
    }
    return a;
}

std::set<std::string> anchors(const fs::path& markdown) {
    std::set<std::string> found;
    bool inCode = false;
    for (const std::string& line : support::splitLines(support::readFile(markdown))) {
        if (line.rfind("```", 0) == 0) inCode = !inCode;
        if (inCode || line.empty() || line[0] != '#') continue;
        const std::size_t text = line.find_first_not_of("# ");
        if (text != std::string::npos) found.insert(anchor(line.substr(text)));
    }
    return found;
}

std::vector<fs::path> documents() {
    std::vector<fs::path> files{support::sourceFile("README.md")};
    for (const fs::directory_entry& e : fs::directory_iterator(support::sourceFile("docs")))
        if (e.path().extension() == ".md") files.push_back(e.path());
    std::sort(files.begin(), files.end());
    return files;
}

TEST(DocumentLinks, EveryRelativeLinkNamesAFileAndHeadingThatExist) {
    const std::regex link(R"(\]\(([^)\s]+)\))");
    std::size_t checked = 0;
    for (const fs::path& doc : documents()) {
        const std::string text = support::readFile(doc);
        for (std::sregex_iterator m(text.begin(), text.end(), link), end; m != end; ++m) {
            const std::string target = (*m)[1];
            if (target.find("://") != std::string::npos || target.rfind("mailto:", 0) == 0) continue;
            SCOPED_TRACE(doc.filename().string() + ": " + target);
            const std::size_t hash = target.find('#');
            const std::string file = target.substr(0, hash);
            const fs::path path = file.empty() ? doc : doc.parent_path() / file;
            ASSERT_TRUE(fs::exists(path));
            if (hash != std::string::npos) {
                EXPECT_EQ(anchors(path).count(target.substr(hash + 1)), 1u);
            }
            ++checked;
        }
    }
    // The README links the pages its reference detail lives in.
    EXPECT_GE(checked, 5u);
}

TEST(DocumentLinks, AnchorsAreFormedAsGitHubFormsThem) {
    EXPECT_EQ(anchor("Tables in, tables out: `zelkor-import` and `zelkor-export`"),
              "tables-in-tables-out-zelkor-import-and-zelkor-export");
    EXPECT_EQ(anchor("From C++"), "from-c");
}

}  // namespace
