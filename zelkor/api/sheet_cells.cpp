#include "zelkor/api/sheet_cells.h"

#include <system_error>
#include <cmath>
#include <optional>
#include <span>
#include <string>

#include "format/analysis_names.h"
#include "format/coded_choices.h"
#include "layout/decimal_real.h"

namespace lab_sheet {

namespace {

using input_format::Choice;
using input_format::choiceOf;

bool isDigit(char c) { return c >= '0' && c <= '9'; }
char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

std::string_view trimmedCell(std::string_view cell) {
    while (!cell.empty() && (cell.front() == ' ' || cell.front() == '\t')) cell.remove_prefix(1);
    while (!cell.empty() && (cell.back() == ' ' || cell.back() == '\t')) cell.remove_suffix(1);
    return cell;
}


namespace {

template <class Real>
NumberForm readReal(std::string_view cell, Real& value) {
    std::string_view t = trimmedCell(cell);
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    // Only plain decimal forms: digits, one point, an exponent with digits.
    std::size_t i = 0;
    if (i < t.size() && t[i] == '-') ++i;
    std::size_t digits = 0;
    while (i < t.size() && isDigit(t[i])) ++i, ++digits;
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && isDigit(t[i])) ++i, ++digits;
    }
    if (digits == 0) return NumberForm::NotANumber;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        std::size_t expDigits = 0;
        while (i < t.size() && isDigit(t[i])) ++i, ++expDigits;
        if (expDigits == 0) return NumberForm::NotANumber;
    }
    if (i != t.size()) return NumberForm::NotANumber;
    Real v = 0;
    auto [end, ec] = layout::decimalToReal(t.data(), t.data() + t.size(), v);
    if (ec == std::errc::result_out_of_range || (ec == std::errc() && !std::isfinite(v))) return NumberForm::OutOfRange;
    if (ec != std::errc() || end != t.data() + t.size()) return NumberForm::NotANumber;
    value = v;
    return NumberForm::Number;
}

}  // namespace

bool parseNumber(std::string_view cell, float& value) { return readNumber(cell, value) == NumberForm::Number; }
NumberForm readNumber(std::string_view cell, float& value) { return readReal(cell, value); }
NumberForm readNumber(std::string_view cell, double& value) { return readReal(cell, value); }

bool belowDetection(std::string_view cell, float& limit) {
    std::string_view t = trimmedCell(cell);
    if (!t.empty() && t.front() == '<') {
        t.remove_prefix(1);
        return readNumber(t, limit) == NumberForm::Number && limit >= 0;
    }
    for (std::string_view word : {"n.d.", "nd", "bdl", "b.d.l.", "n.d", "<dl"}) {
        bool same = word.size() == t.size();
        for (std::size_t i = 0; same && i < t.size(); ++i) same = lower(t[i]) == word[i];
        if (same) {
            limit = 0;
            return true;
        }
    }
    return false;
}

bool parseCode(Field field, std::string_view cell, int& code) {
    const std::optional<Choice> choice = choiceOf(field);
    if (!choice) return false;
    const std::optional<std::int32_t> c = input_format::codeOf(choice->names, choice->largest, cell);
    if (!c) return false;
    code = *c;
    return true;
}

std::string_view codeList(Field field) {
    using input_format::codeList;
    static const std::string kLists[] = {codeList(*choiceOf(Field::Units)), codeList(*choiceOf(Field::Alkalinity)),
                                         codeList(*choiceOf(Field::PeSource)), codeList(*choiceOf(Field::Activity))};
    switch (field) {
        case Field::Units: return kLists[0];
        case Field::Alkalinity: return kLists[1];
        case Field::PeSource: return kLists[2];
        case Field::Activity: return kLists[3];
        default: return "";
    }
}

}  // namespace lab_sheet
