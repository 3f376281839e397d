#pragma once
// The one page the menus compose and show: 23 lines of 78 characters, lines
// and columns counted from 1.
#include <cstddef>
#include <string_view>

#include "layout/layout.h"
#include "melvo/console.h"
#include "layout/keyed.h"

namespace melvo {

using layout::Keyed;

inline constexpr int kScreenLines = 23;
inline constexpr int kScreenColumns = 78;

// The two standard texts every menu sets on entry.
inline constexpr std::string_view kStandardPrompt = "TYPE A RESPONSE OR ENTER A ZERO FOR MASTER MENU.";
inline constexpr std::string_view kErrorText = "*** ERROR -- YOUR RESPONSE WAS NOT UNDERSTOOD; TRY AGAIN *  ";

struct MenuScreen {
    Keyed<layout::Text<kScreenColumns>, kScreenLines> page{};
    layout::Text<80> blankTemplate;  // copied into every line by clearScreen
};

// Every page line gets the first 78 characters of blankTemplate.
void clearScreen(MenuScreen& screen);
// Two empty lines, then the 23 page lines, each padded to 78 columns.
void showScreen(const MenuScreen& screen, Console& console);

// Writes text into the line from the column on and blanks the rest of the line.
// Text past column 78, or a line or column off the page, is dropped.
void putText(MenuScreen& screen, int line, int column, std::string_view text);
// Writes only the text's own columns, leaving the rest of the line as it is.
void overwriteText(MenuScreen& screen, int line, int column, std::string_view text);

// A formatted record kept in a fixed buffer (only its first record), so that
// composing a screen line never allocates.
class LineBuffer final : public layout::Sink {
public:
    static constexpr std::size_t kCapacity = 256;
    void put(std::string_view text, bool endLine) override;
    std::string_view text() const { return {buffer_, length_}; }
    void clear() {
        length_ = 0;
        done_ = false;
    }

private:
    char buffer_[kCapacity];
    std::size_t length_ = 0;
    bool done_ = false;
};

// Formats the items through the layout and places the record as putText does.
template <class... Items>
void putFormatted(MenuScreen& screen, int line, int column, const layout::Layout& format, const Items&... items) {
    LineBuffer buffer;
    layout::write(buffer, format, items...);
    putText(screen, line, column, buffer.text());
}

}  // namespace melvo
