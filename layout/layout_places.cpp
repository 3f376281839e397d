#include "layout/layout_places.h"

#include "layout/layout_walker.h"

namespace layout {

namespace {

class PlaceEvents final : public WalkerEvents {
public:
    explicit PlaceEvents(LayoutPlaces& places) : places_(places) {}
    void literal(std::string_view text) override {
        places_.literals.push_back({record, column, std::string(text)});
        column += int(text.size());
    }
    void skip(int n) override { column += n; }
    bool nextRecord() override {
        ++record;
        column = 1;
        return true;
    }
    int record = 0, column = 1;

private:
    LayoutPlaces& places_;
};

}  // namespace

LayoutPlaces placesOf(const Layout& layout, std::size_t items) {
    LayoutPlaces places;
    PlaceEvents events(places);
    Walker walker(layout, events);
    for (std::size_t i = 0; i < items; ++i) {
        const Edit* e = walker.next(true);
        if (e == nullptr) break;
        places.fields.push_back({events.record, events.column, e->width});
        events.column += e->width;
    }
    walker.next(false);
    places.records = events.record + 1;
    return places;
}

std::string LayoutPlaces::recordText(int record) const {
    std::string text;
    for (const LiteralPlace& l : literals) {
        if (l.record != record) continue;
        const std::size_t at = std::size_t(l.column - 1);
        if (text.size() < at + l.text.size()) text.resize(at + l.text.size(), ' ');
        text.replace(at, l.text.size(), l.text);
    }
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

std::string_view LayoutPlaces::field(std::string_view line, std::size_t item) const {
    if (item >= fields.size()) return {};
    const std::size_t start = std::size_t(fields[item].column - 1);
    if (start >= line.size()) return {};
    return line.substr(start, std::size_t(fields[item].width));
}

bool LayoutPlaces::literalsMatch(std::string_view line, int record) const {
    for (const LiteralPlace& l : literals) {
        if (l.record != record) continue;
        const std::size_t at = std::size_t(l.column - 1);
        std::string_view here = at < line.size() ? line.substr(at, l.text.size()) : std::string_view();
        // Blanks of a literal may stand beyond the end of a line cut at its last character.
        std::string_view want = l.text;
        if (here.size() < want.size()) {
            if (want.substr(here.size()).find_first_not_of(' ') != std::string_view::npos) return false;
            want = want.substr(0, here.size());
        }
        if (here != want) return false;
    }
    return true;
}

}  // namespace layout
