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

// Serves the lines of a source, keeping each once (a backspace replays a
// line) as the database's text, and with a bound stops once they pass
// kLargestDatabase bytes.
class RecordingSource final : public layout::Source {
public:
    RecordingSource(layout::Source& in, bool bounded) : in_(in), bounded_(bounded) {}
    bool next(std::string_view& record) override {
        if (tooBig_) return false;
        const bool got = in_.next(record);
        lineNumber_ = in_.lineNumber();
        tooLong_ = in_.lineTooLong();
        if (!got) return false;
        if (lineNumber_ > kept_) {
            kept_ = lineNumber_;
            text_.append(record).push_back('\n');
        }
        tooBig_ = bounded_ && text_.size() > static_cast<std::size_t>(kLargestDatabase);
        return !tooBig_;
    }
    void backspace() override {
        in_.backspace();
        lineNumber_ = in_.lineNumber();
    }
    bool tooBig() const { return tooBig_; }
    std::string& text() { return text_; }

private:
    layout::Source& in_;
    bool bounded_;
    std::string text_;
    std::size_t kept_ = 0;
    bool tooBig_ = false;
};

[[noreturn]] void tooBig(const std::string& name) {
    throw DatabaseError(name + ": more than " + std::to_string(kLargestDatabase >> 20) +
                        " MB, which no database is (ZELKOR.DAT is a few KB)");
}

std::shared_ptr<Database::Loaded> load(RecordingSource& source, std::string name) {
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
    loaded->text = std::move(source.text());
    return loaded;
}

}  // namespace

Database Database::fromText(std::string_view text, std::string name) {
    layout::StringSource in{std::string(text)};
    RecordingSource source(in, false);
    return Database(load(source, name.empty() ? "<text>" : std::move(name)));
}

Database Database::fromFile(const std::string& path) {
    layout::FileSource file;
    openForReading(file, path, "the database");
    if (regularFileSize(path) > kLargestDatabase) tooBig(path);
    RecordingSource bounded(file, true);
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

const std::string& Database::text() const { return loaded_->text; }

bool Database::operator==(const Database& other) const {
    return loaded_ == other.loaded_ || text() == other.text();
}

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
