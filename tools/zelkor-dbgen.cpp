// zelkor-dbgen: writes ZELKOR.DAT from the database source table.
//   zelkor-dbgen data/zelkor-database.tsv data/ZELKOR.DAT
// With one argument the file text goes to standard output.
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "tools/dbgen_table.h"

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::cerr << "usage: zelkor-dbgen TABLE [OUTPUT]\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::cerr << "zelkor-dbgen: cannot open " << argv[1] << "\n";
        return 1;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::vector<std::string> errors;
    std::string dat = dbgen::generate(text.str(), errors);
    for (const std::string& e : errors) std::cerr << argv[1] << ": " << e << "\n";
    if (!errors.empty()) return 1;
    if (argc == 2) {
        std::cout << dat;
        return 0;
    }
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out << dat;
    out.close();
    if (!out) {
        std::cerr << "zelkor-dbgen: cannot write " << argv[2] << "\n";
        return 1;
    }
    return 0;
}
