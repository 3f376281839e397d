#pragma once
// Reading the user's answers, and keeping the keynumber lists and alteration
// tables of the document in order. Each menu checks ranges itself.
//
// Every read returns false (Answer::Ended) when the console input has ended;
// the caller then returns at once (see console.h).
#include <cstdint>
#include <span>

#include "layout/layout.h"
#include "melvo/console.h"

namespace melvo {

enum class Answer {
    Ok,          // every value was read
    Unreadable,  // the answer was not a number of the kind asked for; values before it may be stored
    Ended,       // the console input has ended
};

// One integer from the next answer line (the first value; further values are
// ignored). An unreadable answer writes the two error lines and asks again.
bool readInteger(Console& console, std::int32_t& value);

// Free-form read of values for a prompt: several may stand on one line,
// separated by commas or blanks; when a line holds fewer than asked for,
// reading goes on in the following lines. Unreadable answers are reported to
// the caller, which shows its own error text.
Answer readReals(Console& console, std::span<float> values);
Answer readReal(Console& console, float& value);
Answer readIntegers(Console& console, std::span<std::int32_t> values);
Answer readOneInteger(Console& console, std::int32_t& value);

// One character with "(A1)": the first character of the answer line, a blank
// for an empty line.
bool readCharacter(Console& console, char& answer);

// Reads any answer line, whatever it holds (for "ENTER ANY CHARACTER" pauses).
bool readAnyLine(Console& console);

// List upkeep. Lists are 1-based: entry k of `list` is list[k - 1].

// Looks `keynumber` up among entries 1..position (position holds the count on
// entry). Found: found = true and position = the entry's index. A count of 0 or
// less finds nothing and is no error; a keynumber outside 1..largest is an error.
// Pass a copy of the count, not the document's count field.
void findKeynumber(std::span<const std::int32_t> list, std::int32_t largest, std::int32_t& position,
                   std::int32_t keynumber, bool& found, bool& error);

// Remove the entry (row) at position: later entries move down one place, the
// last entry in use is set to 0, and count decreases by 1.
void deleteKeynumber(std::span<std::int32_t> list, std::int32_t capacity, std::int32_t& count, std::int32_t position);
void deleteValue(std::span<float> list, std::int32_t capacity, std::int32_t& count, std::int32_t position);
void deleteRow(std::span<float> table, std::int32_t capacity, std::int32_t rowLength, std::int32_t& count,
               std::int32_t position);

// Add at the end: error when the keynumber is outside 1..largest or the table
// is full (count == capacity); then nothing changes.
void appendKeynumber(std::span<std::int32_t> list, std::int32_t largest, std::int32_t capacity, std::int32_t& count,
                     std::int32_t keynumber, bool& error);
void appendValue(std::span<float> list, std::int32_t capacity, std::int32_t& count, float value, bool& error);
void appendRow(std::span<float> table, std::int32_t capacity, std::int32_t rowLength, std::int32_t& count,
               std::span<const float> row, bool& error);

}  // namespace melvo
