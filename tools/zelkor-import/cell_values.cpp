#include "tools/zelkor-import/cell_values.h"

#include <charconv>
#include <cmath>

namespace zelkor_import {

namespace {

struct CodeName {
    Field field;
    int code;
    std::string_view name;  // lower case
};

// The editor's names first, then common spellings.
constexpr CodeName kCodeNames[] = {
    {Field::Units, 0, "mmole/l"},
    {Field::Units, 1, "meq/l"},
    {Field::Units, 2, "mg/l"},
    {Field::Units, 3, "ppm"},
    {Field::Units, 4, "mole/kg"},
    {Field::Units, 0, "mmol/l"},
    {Field::Units, 4, "mol/kg"},
    {Field::Units, 4, "molal"},
    {Field::Alkalinity, 0, "correction a"},
    {Field::Alkalinity, 1, "no correction"},
    {Field::Alkalinity, 2, "total c"},
    {Field::Alkalinity, 3, "correction b"},
    {Field::Alkalinity, 2, "total carbon"},
    {Field::PeSource, 0, "none"},
    {Field::PeSource, 1, "eh"},
    {Field::PeSource, 2, "dox(theoretical)"},
    {Field::PeSource, 3, "dox(sato)"},
    {Field::PeSource, 4, "sulfate/sulfide"},
    {Field::Activity, 0, "debye-huckel"},
    {Field::Activity, 1, "davies"},
    {Field::Activity, 0, "debye-hueckel"},
};

int largestCode(Field field) {
    switch (field) {
        case Field::Units: return 4;
        case Field::Alkalinity: return 3;
        case Field::PeSource: return 4;
        case Field::Activity: return 1;
        default: return -1;
    }
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }
char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

std::string_view trimmedCell(std::string_view cell) {
    while (!cell.empty() && (cell.front() == ' ' || cell.front() == '\t')) cell.remove_prefix(1);
    while (!cell.empty() && (cell.back() == ' ' || cell.back() == '\t')) cell.remove_suffix(1);
    return cell;
}

bool parseNumber(std::string_view cell, float& value) { return readNumber(cell, value) == NumberForm::Number; }

NumberForm readNumber(std::string_view cell, float& value) {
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
    float v = 0;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (ec == std::errc::result_out_of_range || (ec == std::errc() && !std::isfinite(v))) return NumberForm::OutOfRange;
    if (ec != std::errc() || end != t.data() + t.size()) return NumberForm::NotANumber;
    value = v;
    return NumberForm::Number;
}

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
    const std::string_view t = trimmedCell(cell);
    if (t.size() == 1 && isDigit(t[0])) {
        const int c = t[0] - '0';
        if (c > largestCode(field)) return false;
        code = c;
        return true;
    }
    for (const CodeName& n : kCodeNames) {
        if (n.field != field || n.name.size() != t.size()) continue;
        bool same = true;
        for (std::size_t i = 0; i < t.size() && same; ++i) same = lower(t[i]) == n.name[i];
        if (same) {
            code = n.code;
            return true;
        }
    }
    return false;
}

std::string_view codeList(Field field) {
    switch (field) {
        case Field::Units: return "0 MMOLE/L, 1 MEQ/L, 2 MG/L, 3 PPM, 4 MOLE/KG";
        case Field::Alkalinity: return "0 CORRECTION A, 1 NO CORRECTION, 2 TOTAL C, 3 CORRECTION B";
        case Field::PeSource: return "0 NONE, 1 EH, 2 DOX(THEORETICAL), 3 DOX(SATO), 4 SULFATE/SULFIDE";
        case Field::Activity: return "0 DEBYE-HUCKEL, 1 DAVIES";
        default: return "";
    }
}

}  // namespace zelkor_import
