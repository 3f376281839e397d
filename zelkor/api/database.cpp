// Opening a database for the library: from a file, from text, or the one built in.
#include "layout/io.h"
#include "zelkor/api.h"
#include "zelkor/api/input_files.h"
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

// The database's statements fill a few KB; a source that goes on for
// megabytes (a device, a FIFO, a log file named by mistake) is not one.
constexpr long long kLargestDatabase = 4 << 20;

// Serves the lines of a source until they pass kLargestDatabase bytes.
class BoundedSource final : public layout::Source {
public:
    explicit BoundedSource(layout::Source& in) : in_(in) {}
    bool next(std::string_view& record) override {
        if (tooBig_) return false;
        const bool got = in_.next(record);
        lineNumber_ = in_.lineNumber();
        tooLong_ = in_.lineTooLong();
        if (!got) return false;
        read_ += static_cast<long long>(record.size()) + 1;
        tooBig_ = read_ > kLargestDatabase;
        return !tooBig_;
    }
    void backspace() override {
        in_.backspace();
        lineNumber_ = in_.lineNumber();
    }
    bool tooBig() const { return tooBig_; }

private:
    layout::Source& in_;
    long long read_ = 0;
    bool tooBig_ = false;
};

[[noreturn]] void tooBig(const std::string& name) {
    throw DatabaseError(name + ": more than " + std::to_string(kLargestDatabase >> 20) +
                        " MB, which no database is (ZELKOR.DAT is a few KB)");
}

std::shared_ptr<Database::Loaded> load(layout::Source& source, std::string name) {
    auto loaded = std::make_shared<Database::Loaded>();
    loaded->source = std::move(name);
    RunState s;
    const DatabaseLoad load = loadDatabase(s, source);
    if (source.lineTooLong())
        throw DatabaseError(loaded->source + ": line " + std::to_string(source.lineNumber()) + " is longer than " +
                            std::to_string(layout::kMaxLineLength) + " characters");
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
    return loaded;
}

}  // namespace

Database Database::fromText(std::string_view text, std::string name) {
    layout::StringSource source{std::string(text)};
    return Database(load(source, name.empty() ? "<text>" : std::move(name)));
}

Database Database::fromFile(const std::string& path) {
    layout::FileSource file;
    openForReading(file, path, "the database");
    if (regularFileSize(path) > kLargestDatabase) tooBig(path);
    BoundedSource bounded(file);
    std::shared_ptr<Loaded> loaded;
    try {
        loaded = load(bounded, path);
    } catch (const DatabaseError&) {
        if (bounded.tooBig()) tooBig(path);
        if (file.failed()) throw FileError("cannot read the database " + path);
        throw;
    }
    return Database(std::move(loaded));
}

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
