#include "zelkor/thermo/database.h"

#include "layout/layout.h"
#include "zelkor/int_text.h"
#include "zelkor/thermo/database_location.h"

namespace zelkor {

DatabaseLoad loadDatabase(RunState& s, layout::Source& file) {
    Database& db = s.db;
    DatabaseLoad load;
    const auto stopped = [&](layout::ReadResult r, bool species, int i) {
        return DatabaseLoad{false, species, i, file.lineNumber(), r == layout::ReadResult::End};
    };
    for (int i = 1; i <= s.NUMSP; ++i) {
        const layout::ReadResult r = layout::listRead(file, db.NSPEC(i), db.Z(i), db.GFW(i), db.DHA(i));
        if (r != layout::ReadResult::Ok) return stopped(r, true, i);
    }
    for (int i = 1; i <= s.NUMRX; ++i) {
        const layout::ReadResult r = layout::listRead(file, db.NREACT(i), db.DH(i), db.LOGKTO(i));
        if (r != layout::ReadResult::Ok) return stopped(r, false, i);
    }
    return load;
}

void reportMissingDatabase(layout::Sink& console, const std::vector<std::string>& lookedIn) {
    static const layout::Layout kMissing(
        "(5X,'ERROR ON OPENING FILE ZELKOR.DAT.',/,5X,"
        "'THE THERMOCHEMICAL DATABASE MUST BE IN THE CURRENT DIRECTORY.')");
    static const layout::Layout kNotFound(
        "(5X,'ERROR ON OPENING FILE ZELKOR.DAT.',/,5X,"
        "'THE THERMOCHEMICAL DATABASE WAS LOOKED FOR IN:')");
    static const layout::Layout kPlace("(10X,A)");
    static const layout::Layout kNamedMissing("(5X,'ERROR ON OPENING FILE ',A,'.')");
    if (lookedIn.size() == 1 && lookedIn.front() == kDialogueDatabase) {
        layout::write(console, kMissing);
        return;
    }
    // A database named by the user is the one place looked in: name it.
    if (lookedIn.size() == 1) {
        layout::write(console, kNamedMissing, lookedIn.front());
        return;
    }
    layout::write(console, kNotFound);
    for (const std::string& place : lookedIn) layout::write(console, kPlace, place);
}

// The statement, and the line where reading stopped: a statement missing
// shows as a file that ends too soon, not as the statement number alone.
void reportDatabaseFailure(layout::Sink& console, const DatabaseLoad& load, std::string_view name) {
    static const layout::Layout kFailure("(5X,'ERROR READING ',A,' AT ',A,' STATEMENT ',A,', LINE ',A)");
    static const layout::Layout kEnded(
        "(5X,'ERROR READING ',A,' AT ',A,' STATEMENT ',A,': THE FILE ENDS AFTER LINE ',A)");
    static const layout::Layout kEmpty("(5X,'ERROR READING ',A,' AT ',A,' STATEMENT ',A,': THE FILE IS EMPTY')");
    const std::string_view kind = load.inSpecies ? "SPECIES" : "REACTION";
    const IntText statement(load.statement), line(static_cast<std::int64_t>(load.line));
    if (!load.ended)
        layout::write(console, kFailure, name, kind, statement.view(), line.view());
    else if (load.line > 0)
        layout::write(console, kEnded, name, kind, statement.view(), line.view());
    else
        layout::write(console, kEmpty, name, kind, statement.view());
}

void reportDatabaseFolder(layout::Sink& console, std::string_view folder, std::string_view variable) {
    static const layout::Layout kNamedFolder("(5X,'ERROR --- ',A,' NAMES THE FOLDER ',A,', NOT A DATABASE FILE.')");
    static const layout::Layout kFolder("(5X,'ERROR --- THE DATABASE ',A,' IS A FOLDER, NOT A FILE.')");
    if (!variable.empty())
        layout::write(console, kNamedFolder, variable, folder);
    else
        layout::write(console, kFolder, folder);
}

}  // namespace zelkor
