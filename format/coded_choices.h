#pragma once
// The coded choices of the parameter record, each an enum whose values are the
// digits the record holds, with the names the editor shows for them and the
// other spellings zelkor-import and the library accept.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace input_format {

enum class Units : std::int32_t { MmolePerL = 0, MeqPerL = 1, MgPerL = 2, Ppm = 3, MolePerKg = 4 };
enum class Alkalinity : std::int32_t { CorrectionA = 0, NoCorrection = 1, TotalCarbon = 2, CorrectionB = 3 };
enum class PeSource : std::int32_t { None = 0, Eh = 1, Oxygen = 2, OxygenSato = 3, SulfateSulfide = 4 };
enum class ActivityEquation : std::int32_t { DebyeHuckel = 0, Davies = 1 };

// The four section switches, by their place in the record; 0 prints the section.
enum class ReportSection : int { DataList = 1, Iterations = 2, MoleRatios = 3, Saturation = 4 };
inline constexpr std::int32_t kSectionPrinted = 0;

// The code a record holds, as a number.
template <class Code>
constexpr std::int32_t digit(Code c) {
    return static_cast<std::int32_t>(c);
}

// One name of a code. The first name of each code is the editor's.
struct CodeName {
    std::int32_t code;
    std::string_view name;
};

// clang-format off
inline constexpr CodeName kUnitsNames[] = {
    {0, "MMOLE/L"}, {1, "MEQ/L"}, {2, "MG/L"}, {3, "PPM"}, {4, "MOLE/KG"},
    {0, "MMOL/L"}, {4, "MOL/KG"}, {4, "MOLAL"},
};
inline constexpr CodeName kAlkalinityNames[] = {
    {0, "CORRECTION A"}, {1, "NO CORRECTION"}, {2, "TOTAL C"}, {3, "CORRECTION B"},
    {2, "TOTAL CARBON"},
};
inline constexpr CodeName kPeSourceNames[] = {
    {0, "NONE"}, {1, "EH"}, {2, "DOX(THEORETICAL)"}, {3, "DOX(SATO)"}, {4, "SULFATE/SULFIDE"},
};
inline constexpr CodeName kActivityNames[] = {
    {0, "DEBYE-HUCKEL"}, {1, "DAVIES"},
    {0, "DEBYE-HUECKEL"},
};
// clang-format on

// The largest code of each choice: its codes run 0..largest.
inline constexpr std::int32_t kLargestUnits = 4, kLargestAlkalinity = 3, kLargestPeSource = 4, kLargestActivity = 1;

// The editor's name of a code ("MG/L"); empty for a code that is none.
constexpr std::string_view codeName(std::span<const CodeName> names, std::int32_t code) {
    for (const CodeName& n : names)
        if (n.code == code) return n.name;
    return {};
}

// The code a name or a single digit stands for, case-blind, blanks and tabs
// around it ignored; none when it is no code of the choice.
constexpr std::optional<std::int32_t> codeOf(std::span<const CodeName> names, std::int32_t largest,
                                             std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    if (text.size() == 1 && text[0] >= '0' && text[0] <= '9') {
        const std::int32_t c = text[0] - '0';
        if (c > largest) return std::nullopt;
        return c;
    }
    const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
    for (const CodeName& n : names) {
        if (n.name.size() != text.size()) continue;
        bool same = true;
        for (std::size_t i = 0; i < text.size() && same; ++i) same = upper(text[i]) == n.name[i];
        if (same) return n.code;
    }
    return std::nullopt;
}

// One coded choice: its names and its largest code.
struct Choice {
    std::span<const CodeName> names;
    std::int32_t largest;
};

// "0 MMOLE/L, 1 MEQ/L, ...": each code with the editor's name, for messages.
inline std::string codeList(const Choice& c) {
    std::string out;
    for (std::int32_t code = 0; code <= c.largest; ++code) {
        if (!out.empty()) out += ", ";
        out += std::to_string(code) + " " + std::string(codeName(c.names, code));
    }
    return out;
}

}  // namespace input_format
