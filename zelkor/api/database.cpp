// Opening a database for the library: from a file, from text, or the one built in.
#include <fstream>
#include <sstream>

#include "layout/io.h"
#include "zelkor/api.h"
#include "zelkor/api/loaded_database.h"
#include "zelkor/thermo/database.h"

namespace zelkor::api {

namespace {

std::string upper(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

template <int N>
int keynumberOf(const Keyed<Name, N>& names, int count, std::string_view name) {
    const std::string wanted = upper(name);
    for (int k = 1; k <= count; ++k)
        if (names(k).trimmed() == wanted) return k;
    return 0;
}

}  // namespace

Database Database::fromText(std::string_view text, std::string name) {
    auto loaded = std::make_shared<Loaded>();
    loaded->source = name.empty() ? "<text>" : std::move(name);
    RunState s;
    layout::StringSource source{std::string(text)};
    const DatabaseLoad load = loadDatabase(s, source);
    if (!load.ok) {
        // The model's own message, without its leading blanks.
        layout::StringSink message;
        reportDatabaseFailure(message, load);
        std::string why = message.text();
        while (!why.empty() && (why.back() == '\n' || why.back() == ' ')) why.pop_back();
        why.erase(0, why.find_first_not_of(' '));
        throw DatabaseError(loaded->source + ": " + why);
    }
    loaded->db = s.db;
    return Database(std::move(loaded));
}

std::string readWholeFile(const std::string& path, std::string_view what) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw FileError("cannot open " + std::string(what) + " " + path);
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) throw FileError("cannot read " + std::string(what) + " " + path);
    return text.str();
}

Database Database::fromFile(const std::string& path) { return fromText(readWholeFile(path, "the database"), path); }

Database Database::bundled() {
    // Loaded once; every copy shares it, and it never changes.
    static const Database kBundled = fromText(bundledDatabaseText(), "bundled");
    return kBundled;
}

const std::string& Database::source() const { return loaded_->source; }

std::string Database::speciesName(int keynumber) const {
    if (keynumber < 1 || keynumber > kSpecies) return {};
    return std::string(loaded_->db.NSPEC(keynumber).trimmed());
}

std::string Database::reactionName(int keynumber) const {
    if (keynumber < 1 || keynumber > kReactions) return {};
    return std::string(loaded_->db.NREACT(keynumber).trimmed());
}

int Database::speciesKeynumber(std::string_view name) const { return keynumberOf(loaded_->db.NSPEC, kSpecies, name); }

int Database::reactionKeynumber(std::string_view name) const {
    return keynumberOf(loaded_->db.NREACT, kReactions, name);
}

}  // namespace zelkor::api
