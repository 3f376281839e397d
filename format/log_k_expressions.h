#pragma once
// The reactions whose log K the model computes by default from an analytical
// expression, log K = A + B*T + C/T + D*T**2 + E/T**2 + F*log10(T) with T in kelvin,
// and their coefficients A to F. The model, the editor and the tests read this table.
#include <cstdint>

#include "format/keynumbers.h"

namespace input_format {

// The coefficients are single-precision numbers, as the input file holds them.
struct LogKExpression {
    std::int32_t reaction;
    float coefficients[6];  // A, B, C, D, E, F
};

inline constexpr int kBuiltInExpressionCount = 22;

// clang-format off
inline constexpr LogKExpression kBuiltInExpressions[kBuiltInExpressionCount] = {
    {reaction::CALCITE,    {-171.9065f, -0.077993f, 2839.319f, 0.0f, 0.0f, 71.595f}},
    {reaction::H3SIO4_M,   {6.368f, -0.016346f, -3405.9f, 0.0f, 0.0f, 0.0f}},
    {reaction::H2SIO4_M2,  {39.478f, -0.065927f, -12355.1f, 0.0f, 0.0f, 0.0f}},
    {reaction::GYPSUM,     {82.0904f, 0.0f, -3853.936f, 0.0f, 0.0f, -29.81148f}},
    {reaction::ARAGONIT,   {-171.9773f, -0.077993f, 2903.293f, 0.0f, 0.0f, 71.595f}},
    {reaction::MGOH_P,     {0.684f, 0.0051295f, 0.0f, 0.0f, 0.0f, 0.0f}},
    {reaction::H2BO3_M,    {28.6059f, 0.012078f, 1573.21f, 0.0f, 0.0f, -13.2258f}},
    {reaction::NH3,        {0.6322f, -0.001225f, -2835.76f, 0.0f, 0.0f, 0.0f}},
    {reaction::H2CO3,      {356.3094f, 0.06091964f, -21834.37f, 0.0f, 1684915.0f, -126.8339f}},
    {reaction::HCO3,       {107.8871f, 0.03252849f, -5151.79f, 0.0f, 563713.9f, -38.92561f}},
    {reaction::KSO4_M,     {3.106f, 0.0f, -673.6f, 0.0f, 0.0f, 0.0f}},
    {reaction::MGCO3,      {0.991f, 0.00667f, 0.0f, 0.0f, 0.0f, 0.0f}},
    {reaction::MGHCO3_P,   {2.319f, -0.011056f, 0.0f, 2.2981e-5f, 0.0f, 0.0f}},
    {reaction::CAHCO3_P,   {1209.12f, 0.31294f, -34765.05f, 0.0f, 0.0f, -478.782f}},
    {reaction::CACO3,      {-1228.732f, -0.29944f, 35512.75f, 0.0f, 0.0f, 485.818f}},
    {reaction::HSO4_M,     {-5.3505f, 0.0183412f, 557.2461f, 0.0f, 0.0f, 0.0f}},
    {reaction::HS_M,       {11.17f, -0.02386f, -3279.0f, 0.0f, 0.0f, 0.0f}},
    {reaction::STRONTIA,   {155.0305f, 0.0f, -7239.594f, 0.0f, 0.0f, -56.58638f}},
    {reaction::CELESTIT,   {73.415f, 0.0f, -3603.341f, 0.0f, 0.0f, -27.4437f}},
    {reaction::SRHCO3_P,   {-3.248f, 0.014867f, 0.0f, 0.0f, 0.0f, 0.0f}},
    {reaction::H2O,        {-606.522f, -0.097611f, 31286.0f, 0.0f, -2.17087e6f, 218.68434f}},
    {reaction::SRCO3,      {-1.019f, 0.012826f, 0.0f, 0.0f, 0.0f, 0.0f}},
};
// clang-format on

}  // namespace input_format
