#pragma once
// Names for the keynumbers of the species and reactions, taken from the
// database's own names: "FE+3" is species::FE_P3, "AL(OH)4-" species::AL_OH_4_M,
// "K-FELDSP" reaction::K_FELDSP. A charge ending a name becomes _P or _M and its
// count; brackets, blanks, slashes and inner hyphens become one underscore.
// Keynumbers left unused in the database have no name.
//
// Each list is X(name, keynumber, database name), so the names, the numbers and
// the check against the database come from one place.
#include <cstdint>

// clang-format off
#define ZELKOR_SPECIES(X) \
    X(CA, 1, "CA") \
    X(MG, 2, "MG") \
    X(NA, 3, "NA") \
    X(K, 4, "K") \
    X(CL, 5, "CL") \
    X(SO4, 6, "SO4") \
    X(HCO3, 7, "HCO3") \
    X(FE, 8, "FE") \
    X(FE_P3, 9, "FE+3") \
    X(FEOH_P2, 10, "FEOH+2") \
    X(FEOH_P, 11, "FEOH+") \
    X(FE_OH_3_M, 12, "FE(OH)3-") \
    X(FEHPO4_P, 13, "FEHPO4+") \
    X(H2S, 14, "H2S") \
    X(FESO4_P, 15, "FESO4+") \
    X(FECL_P2, 16, "FECL+2") \
    X(H2S_TOT, 17, "H2S TOT") \
    X(CO3, 18, "CO3") \
    X(MGOH_P, 19, "MGOH+") \
    X(MGF_P, 20, "MGF+") \
    X(MGCO3, 21, "MGCO3") \
    X(MGHCO3_P, 22, "MGHCO3+") \
    X(MGSO4, 23, "MGSO4") \
    X(H4SIO4, 24, "H4SIO4") \
    X(H3SIO4_M, 25, "H3SIO4-") \
    X(H2SIO4_M2, 26, "H2SIO4-2") \
    X(OH, 27, "OH") \
    X(FECL2_P, 28, "FECL2+") \
    X(CAOH_P, 29, "CAOH+") \
    X(CAHCO3_P, 30, "CAHCO3+") \
    X(CACO3, 31, "CACO3") \
    X(CASO4, 32, "CASO4") \
    X(FECL3, 33, "FECL3") \
    X(FESO4, 34, "FESO4") \
    X(SIO2_TOT, 35, "SIO2 TOT") \
    X(H3BO3, 36, "H3BO3") \
    X(H2BO3_M, 37, "H2BO3-") \
    X(NH3, 38, "NH3") \
    X(NH4, 39, "NH4") \
    X(MGPO4_M, 40, "MGPO4-") \
    X(MGH2PO4_P, 41, "MGH2PO4+") \
    X(NACO3_M, 42, "NACO3-") \
    X(NAHCO3, 43, "NAHCO3") \
    X(NASO4_M, 44, "NASO4-") \
    X(PO4, 45, "PO4") \
    X(KSO4_M, 46, "KSO4-") \
    X(HPO4, 47, "HPO4") \
    X(H2PO4, 48, "H2PO4") \
    X(CAF_P, 49, "CAF+") \
    X(NAHPO4_M, 50, "NAHPO4-") \
    X(AL, 51, "AL") \
    X(ALOH_P2, 52, "ALOH+2") \
    X(AL_OH_2_P, 53, "AL(OH)2+") \
    X(AL_OH_4_M, 54, "AL(OH)4-") \
    X(ALF_P2, 55, "ALF+2") \
    X(ALF2_P, 56, "ALF2+") \
    X(ALF3, 57, "ALF3") \
    X(ALF4_M, 58, "ALF4-") \
    X(ALSO4_P, 59, "ALSO4+") \
    X(AL_SO4_2, 60, "AL(SO4)2") \
    X(KHPO4_M, 61, "KHPO4-") \
    X(F, 62, "F") \
    X(HSO4_M, 63, "HSO4-") \
    X(H, 64, "H") \
    X(FEH2PO4_P, 65, "FEH2PO4+") \
    X(HS_M, 67, "HS-") \
    X(S_M2, 68, "S-2") \
    X(SRHCO3_P, 69, "SRHCO3+") \
    X(O2, 70, "O2") \
    X(CH4, 71, "CH4") \
    X(MGHPO4, 73, "MGHPO4") \
    X(CAHPO4, 74, "CAHPO4") \
    X(CAPO4_M, 75, "CAPO4-") \
    X(CAH2PO4_P, 76, "CAH2PO4+") \
    X(FE_OH_2_P, 77, "FE(OH)2+") \
    X(FE_OH_3, 78, "FE(OH)3") \
    X(FE_OH_4_M, 79, "FE(OH)4-") \
    X(FE_OH_2, 80, "FE(OH)2") \
    X(LI, 81, "LI") \
    X(LIOH, 82, "LIOH") \
    X(LISO4_M, 83, "LISO4-") \
    X(NO3, 85, "NO3") \
    X(H2CO3, 86, "H2CO3") \
    X(B_TOT, 87, "B TOT") \
    X(SR, 88, "SR") \
    X(SROH_P, 89, "SROH+") \
    X(BA, 90, "BA") \
    X(BAOH_P, 91, "BAOH+") \
    X(NH4SO4_M, 92, "NH4SO4-") \
    X(HCL, 93, "HCL") \
    X(NACL, 94, "NACL") \
    X(KCL, 95, "KCL") \
    X(H2SO4, 96, "H2SO4") \
    X(SRCO3, 97, "SRCO3") \
    X(BR, 98, "BR") \
    X(FEH2PO4, 99, "FEH2PO4") \
    X(FEHPO4, 100, "FEHPO4") \
    X(MN, 101, "MN") \
    X(MN_P3, 102, "MN+3") \
    X(MNCL_P, 103, "MNCL+") \
    X(MNCL2, 104, "MNCL2") \
    X(MNCL3_M, 105, "MNCL3-") \
    X(MNOH_P, 106, "MNOH+") \
    X(MN_OH_3_M, 107, "MN(OH)3-") \
    X(MNF_P, 108, "MNF+") \
    X(MNSO4, 109, "MNSO4") \
    X(MN_NO3_2, 110, "MN(NO3)2") \
    X(MNHCO3_P, 111, "MNHCO3+") \
    X(MNO4_M, 112, "MNO4-") \
    X(MNO4_M2, 113, "MNO4-2") \
    X(SRSO4, 114, "SRSO4") \
    X(HMNO2_M, 115, "HMNO2-")

#define ZELKOR_REACTIONS(X) \
    X(FE_P3, 1, "FE+3") \
    X(FEOH_P2, 2, "FEOH+2") \
    X(FEOH_P, 3, "FEOH+") \
    X(FE_OH_3_M, 4, "FE(OH)3-") \
    X(FESO4_P, 5, "FESO4+") \
    X(FECL_P2, 6, "FECL+2") \
    X(FECL2_P, 7, "FECL2+") \
    X(FECL3, 8, "FECL3") \
    X(FESO4, 9, "FESO4") \
    X(SIDERITE, 10, "SIDERITE") \
    X(MAGNESIT, 11, "MAGNESIT") \
    X(DOLOMITE, 12, "DOLOMITE") \
    X(CALCITE, 13, "CALCITE") \
    X(H3SIO4_M, 14, "H3SIO4-") \
    X(H2SIO4_M2, 15, "H2SIO4-2") \
    X(HPO4, 16, "HPO4") \
    X(H2PO4, 17, "H2PO4") \
    X(ANHYDRIT, 18, "ANHYDRIT") \
    X(GYPSUM, 19, "GYPSUM") \
    X(BRUCITE, 20, "BRUCITE") \
    X(CHRYSOTL, 21, "CHRYSOTL") \
    X(ARAGONIT, 22, "ARAGONIT") \
    X(MGF_P, 23, "MGF+") \
    X(CASO4, 24, "CASO4") \
    X(MGOH_P, 25, "MGOH+") \
    X(H2BO3_M, 26, "H2BO3-") \
    X(NH3, 27, "NH3") \
    X(FORSTERT, 28, "FORSTERT") \
    X(DIOPSIDE, 29, "DIOPSIDE") \
    X(ENSTATIT, 30, "ENSTATIT") \
    X(NAHPO4_M, 31, "NAHPO4-") \
    X(TREMOLIT, 32, "TREMOLIT") \
    X(KHPO4_M, 33, "KHPO4-") \
    X(MGHPO4, 34, "MGHPO4") \
    X(CAHPO4, 35, "CAHPO4") \
    X(H2CO3, 36, "H2CO3") \
    X(SEPIOLIT, 37, "SEPIOLIT") \
    X(TALC, 38, "TALC") \
    X(HYDRMGNS, 39, "HYDRMGNS") \
    X(K_FELDSP, 40, "K-FELDSP") \
    X(ALBITE, 41, "ALBITE") \
    X(ANORTHIT, 42, "ANORTHIT") \
    X(ANALCIME, 43, "ANALCIME") \
    X(K_MICA, 44, "K-MICA") \
    X(PHLOGOPT, 45, "PHLOGOPT") \
    X(ILLITE, 46, "ILLITE") \
    X(KAOLINIT, 47, "KAOLINIT") \
    X(HALLOYST, 48, "HALLOYST") \
    X(BEIDELLT, 49, "BEIDELLT") \
    X(CHLORITE, 50, "CHLORITE") \
    X(ALUNITE, 51, "ALUNITE") \
    X(GIBBSITE, 52, "GIBBSITE") \
    X(BOEHMITE, 53, "BOEHMITE") \
    X(PYROPHYL, 54, "PYROPHYL") \
    X(PHILLIPS, 55, "PHILLIPS") \
    X(ERIONITE, 56, "ERIONITE") \
    X(CLINOPTL, 57, "CLINOPTL") \
    X(MORDENIT, 58, "MORDENIT") \
    X(NAHCOLIT, 59, "NAHCOLIT") \
    X(TRONA, 60, "TRONA") \
    X(NATRON, 61, "NATRON") \
    X(THRMNATR, 62, "THRMNATR") \
    X(FLUORITE, 63, "FLUORITE") \
    X(MONT_CA, 64, "MONT CA") \
    X(HALITE, 65, "HALITE") \
    X(THENARDT, 66, "THENARDT") \
    X(MIRABILT, 67, "MIRABILT") \
    X(MACKINAW, 68, "MACKINAW") \
    X(HCO3, 69, "HCO3") \
    X(NACO3_M, 70, "NACO3-") \
    X(NAHCO3, 71, "NAHCO3") \
    X(NASO4_M, 72, "NASO4-") \
    X(KSO4_M, 73, "KSO4-") \
    X(MGCO3, 74, "MGCO3") \
    X(MGHCO3_P, 75, "MGHCO3+") \
    X(MGSO4, 76, "MGSO4") \
    X(CAOH_P, 77, "CAOH+") \
    X(CAHCO3_P, 78, "CAHCO3+") \
    X(CACO3, 79, "CACO3") \
    X(CAF_P, 80, "CAF+") \
    X(ALOH_P2, 81, "ALOH+2") \
    X(AL_OH_2_P, 82, "AL(OH)2+") \
    X(AL_OH_4_M, 83, "AL(OH)4-") \
    X(ALF_P2, 84, "ALF+2") \
    X(ALF2_P, 85, "ALF2+") \
    X(ALF3, 86, "ALF3") \
    X(ALF4_M, 87, "ALF4-") \
    X(ALSO4_P, 88, "ALSO4+") \
    X(AL_SO4_2, 89, "AL(SO4)2") \
    X(HSO4_M, 90, "HSO4-") \
    X(SO4_H2S, 91, "SO4/H2S") \
    X(HS_M, 92, "HS-") \
    X(S_M2, 93, "S-2") \
    X(O2_H2O, 94, "O2/H2O") \
    X(HCO3_CH4, 95, "HCO3/CH4") \
    X(HYDRXAPT, 96, "HYDRXAPT") \
    X(FLUORAPT, 97, "FLUORAPT") \
    X(CHALCEDY, 98, "CHALCEDY") \
    X(MAGADIIT, 99, "MAGADIIT") \
    X(CRISTOBL, 100, "CRISTOBL") \
    X(SILICGEL, 101, "SILICGEL") \
    X(QUARTZ, 102, "QUARTZ") \
    X(FE_OH_2_P, 103, "FE(OH)2+") \
    X(FE_OH_3, 104, "FE(OH)3") \
    X(FE_OH_4_M, 105, "FE(OH)4-") \
    X(FE_OH_2, 106, "FE(OH)2") \
    X(VIVIANIT, 107, "VIVIANIT") \
    X(MAGNETIT, 108, "MAGNETIT") \
    X(HEMATITE, 109, "HEMATITE") \
    X(MAGHEMIT, 110, "MAGHEMIT") \
    X(GOETHITE, 111, "GOETHITE") \
    X(GREENALT, 112, "GREENALT") \
    X(FE_OH_3A, 113, "FE(OH)3A") \
    X(ANNITE, 114, "ANNITE") \
    X(PYRITE, 115, "PYRITE") \
    X(MONT_BF, 116, "MONT BF") \
    X(MONT_AB, 117, "MONT AB") \
    X(HUNTITE, 118, "HUNTITE") \
    X(GREIGITE, 119, "GREIGITE") \
    X(FES_PPT, 120, "FES PPT") \
    X(FEH2PO4_P, 121, "FEH2PO4+") \
    X(CAPO4_M, 122, "CAPO4-") \
    X(CAH2PO4_P, 123, "CAH2PO4+") \
    X(MGPO4_M, 124, "MGPO4-") \
    X(MGH2PO4_P, 125, "MGH2PO4+") \
    X(LIOH, 126, "LIOH") \
    X(LISO4_M, 127, "LISO4-") \
    X(LAUMONTT, 129, "LAUMONTT") \
    X(SROH_P, 130, "SROH+") \
    X(BAOH_P, 131, "BAOH+") \
    X(NH4SO4_M, 132, "NH4SO4-") \
    X(HCL, 133, "HCL") \
    X(NACL, 134, "NACL") \
    X(KCL, 135, "KCL") \
    X(H2SO4, 136, "H2SO4") \
    X(SATO, 137, "SATO") \
    X(FEHPO4, 139, "FEHPO4") \
    X(FEHPO4_P, 140, "FEHPO4+") \
    X(AL_OH_3A, 141, "AL(OH)3A") \
    X(PREHNITE, 142, "PREHNITE") \
    X(STRONTIA, 143, "STRONTIA") \
    X(CELESTIT, 144, "CELESTIT") \
    X(BARITE, 145, "BARITE") \
    X(WITHERIT, 146, "WITHERIT") \
    X(STRENGIT, 147, "STRENGIT") \
    X(LEONHARD, 148, "LEONHARD") \
    X(SRHCO3_P, 149, "SRHCO3+") \
    X(NESQUEHN, 150, "NESQUEHN") \
    X(ARTINITE, 151, "ARTINITE") \
    X(DOX_PE, 152, "DOX PE") \
    X(H2O, 153, "H2O") \
    X(SEPIOL_D, 154, "SEPIOL D") \
    X(DIASPORE, 155, "DIASPORE") \
    X(WAIRAKIT, 156, "WAIRAKIT") \
    X(FEH2PO4, 157, "FEH2PO4") \
    X(MN_P3, 158, "MN+3") \
    X(MNCL_P, 159, "MNCL+") \
    X(MNCL2, 160, "MNCL2") \
    X(MNCL3_M, 161, "MNCL3-") \
    X(MNOH_P, 162, "MNOH+") \
    X(MN_OH_3_M, 163, "MN(OH)3-") \
    X(MNF_P, 164, "MNF+") \
    X(MNSO4, 165, "MNSO4") \
    X(MN_NO3_2, 166, "MN(NO3)2") \
    X(MNHCO3_P, 167, "MNHCO3+") \
    X(MNO4_M, 168, "MNO4-") \
    X(MNO4_M2, 169, "MNO4-2") \
    X(SRCO3, 170, "SRCO3") \
    X(HMNO2_M, 171, "HMNO2-") \
    X(MANGANOS, 172, "MANGANOS") \
    X(PYROLUST, 173, "PYROLUST") \
    X(BIRNESST, 174, "BIRNESST") \
    X(NSUTITE, 175, "NSUTITE") \
    X(BIXBYITE, 176, "BIXBYITE") \
    X(HAUSMANT, 177, "HAUSMANT") \
    X(PYROCHRT, 178, "PYROCHRT") \
    X(MN_OH_3, 179, "MN(OH)3") \
    X(MANGANIT, 180, "MANGANIT") \
    X(RHODOCHR, 181, "RHODOCHR") \
    X(SRSO4, 182, "SRSO4") \
    X(SCACCHIT, 183, "SCACCHIT") \
    X(MNCL2_1W, 184, "MNCL2 1W") \
    X(MNCL2_2W, 185, "MNCL2 2W") \
    X(MNCL2_4W, 186, "MNCL2 4W") \
    X(TEPHROIT, 187, "TEPHROIT") \
    X(RHODONIT, 188, "RHODONIT") \
    X(ALABANDT, 189, "ALABANDT") \
    X(MNSO4_S, 190, "MNSO4(S)") \
    X(MN2SO43, 191, "MN2SO43") \
    X(MN3PO42, 192, "MN3PO42") \
    X(MNHPO4, 193, "MNHPO4")
// clang-format on

#define ZELKOR_KEYNUMBER_CONSTANT(name, key, text) inline constexpr std::int32_t name = key;

namespace species {
ZELKOR_SPECIES(ZELKOR_KEYNUMBER_CONSTANT)
}  // namespace species

namespace reaction {
ZELKOR_REACTIONS(ZELKOR_KEYNUMBER_CONSTANT)
}  // namespace reaction

#undef ZELKOR_KEYNUMBER_CONSTANT
