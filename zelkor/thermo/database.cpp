#include "zelkor/thermo/database.h"

#include "layout/layout.h"
#include "zelkor/int_text.h"
#include "zelkor/thermo/database_location.h"

namespace zelkor {

DatabaseLoad loadDatabase(RunState& s, layout::Source& file) {
    Database& db = s.db;
    DatabaseLoad load;
    for (int i = 1; i <= s.NUMSP; ++i) {
        if (layout::listRead(file, db.NSPEC(i), db.Z(i), db.GFW(i), db.DHA(i)) != layout::ReadResult::Ok) {
            load = {false, true, i};
            return load;
        }
    }
    for (int i = 1; i <= s.NUMRX; ++i) {
        if (layout::listRead(file, db.NREACT(i), db.DH(i), db.LOGKTO(i)) != layout::ReadResult::Ok) {
            load = {false, false, i};
            return load;
        }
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

void reportDatabaseFailure(layout::Sink& console, const DatabaseLoad& load, std::string_view name) {
    static const layout::Layout kFailure("(5X,'ERROR READING ',A,' AT ',A,' STATEMENT ',A)");
    layout::write(console, kFailure, name, load.inSpecies ? "SPECIES" : "REACTION", IntText(load.statement).view());
}

}  // namespace zelkor
