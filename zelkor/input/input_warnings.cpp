#include "zelkor/input/input_warnings.h"

#include "layout/layout.h"
#include "zelkor/int_text.h"

namespace zelkor {

void warnKeynumberOutOfRange(RunState& s, std::string_view where, std::int64_t key) {
    static const layout::Layout kLine("(1X,'WARNING--- KEYNUMBER ',A,' IN ',A,' IS OUT OF RANGE, IGNORED')");
    layout::write(*s.files.report, kLine, IntText(key).view(), where);
}

void warnTooManyChanges(RunState& s, std::string_view what, int limit, int key) {
    static const layout::Layout kLine("(1X,'WARNING--- MORE THAN ',A,1X,A,' IN THIS RUN, KEYNUMBER ',A,' IGNORED')");
    layout::write(*s.files.report, kLine, IntText(limit).view(), what, IntText(key).view());
}

void warnListTooLong(RunState& s, std::string_view list, int count, int limit) {
    static const layout::Layout kLine("(1X,'WARNING--- ',A,' HOLDS ',A,' KEYNUMBERS, ONLY THE FIRST ',A,' ARE USED')");
    layout::write(*s.files.report, kLine, list, IntText(count).view(), IntText(limit).view());
}

}  // namespace zelkor
