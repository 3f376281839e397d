#pragma once
// The layouts of the report lines that a reader of the report looks for: the
// title, the blocks of a sample in the order they come and every message that
// ends a sample. The report writer writes through them and zelkor-export
// finds headings and columns from them (layout/layout_places.h), so the two
// cannot drift apart.
namespace zelkor::report_layouts {

// A sample's title, with the carriage-control 1 in column 1; its repetition
// above the description and above the saturation indices.
inline constexpr char kTitle[] = "(1H1,(A80),//)";
inline constexpr char kTitleAgain[] = "(/1X,A80)";

// The data list that heads a run's first report.
inline constexpr char kDataListHeading[] =
    "(//,37X,'----',/,37X,'DATA',/,37X,'----',//,3X,'I',1X,'NREACT',8X,'DH',7X,'LOGKTO',10X,'I',1X,"
    "'NSPEC',6X,'Z',2X,'DHA',5X,'GFW',/)";

// Initial solution: temperature, pH and the analytical sums.
inline constexpr char kConditions[] =
    "(10X,'TEMPERATURE = ',F6.2,' DEGREES C    PH = ',F6.3,/,10X,'ANALYTICAL EPMCAT = ',F8.3,"
    "'    ANALYTICAL EPMAN = ',F8.3,//)";

inline constexpr char kIterationHeading[] =
    "(22X,'*** CONVERGENCE ITERATIONS ***',//,1X,'ITERATION',2X ,'S1-ANALCO3',3X,'S2-SO4TOT',4X,'S3-FTOT',5X,"
    "'S4-PTOT',4X,'S5-CLTOT',/)";
inline constexpr char kIterationLine[] = "(1H ,3X,I3,5X,5(1PE10.3,2X))";

inline constexpr char kDescription[] =
    "(//,22X,'****DESCRIPTION OF SOLUTION ****',//,10X,'ANAL.'  ,5X,'COMP.',9X,'PH',11X,"
    "'ACTIVITY H2O = ',F7.4,/,1X,'EPMCAT ',    F8.2,2X,F8.2,6X,F6.3,9X,'PCO2= ',1PE13.6,/,"
    "1X,'EPMAN  ',0PF8.2    ,2X,F8.2,21X,'LOG PCO2 = ',F8.4,/,30X,'TEMPERATURE',6X,'PO2 = ',"
    "  1PE13.6,/,1X,'EH = ',0PF6.4,2X,'PE = ',F7.3,4X,F6.2,' DEG C',5X,  'PCH4 = ',1PE13.6,/,"
    "1X,'PE CALC S = ',0PF8.3,26X,'CO2 TOT = ',1PE13.6,/,1X,'PE CALC DOX=',0PF7.3,9X,"
    "'IONIC STRENGTH',4X,'DENSITY = ',F8.4,/,1X,'PE SATO DOX=',F7.3,9X,1PE13.6,5X,"
    "'TDS = '0PF9.1,      'MG/L',/,1X,'TOT ALK = ',1PE10.3,' MEQ',22X,'CARB ALK',           "
    "' = ',E10.3,' MEQ',/,1X,'ELECT   = ',E10.3,' MEQ',/)";
// The items of the description, in the order they are written.
enum DescriptionItem {
    kAH2O,
    kEPMCAT,
    kEPMCATC,
    kPH,
    kPCO2,
    kEPMAN,
    kEPMANC,
    kLOGPCO2,
    kPO2,
    kEH,
    kPE,
    kTEMP,
    kPCH4,
    kPES,
    kCO2TOT,
    kPEDOX,
    kDENS,
    kPESATO,
    kMU,
    kTDS,
    kTOTALK,
    kCARBALK,
    kELECT,
    kDescriptionItems
};
inline constexpr char kPeLine[] =
    "(1X,'IN COMPUTING THE DISTRIBUTION OF SPECIES,'/,1X,'PE = ',F7.3,5X,"
    "'EQUIVALENT EH =',F7.3,'VOLTS',//)";

inline constexpr char kSpeciesHeading[] =
    "(///,25X,'-----------------------',/,25X,'DISTRIBUTION OF SPECIES',/,25X,"
    "'-----------------------',//,2X,'I',2X,'SPECIES',9X ,'PPM',7X,'MOLALITY',3X,"
    "'ACTIVITY',4X,'LOG ACT',4X,'GAMMA',/)";
// Keynumber, name, charge, ppm, molality, activity, log activity, gamma.
inline constexpr char kSpeciesLine[] =
    "(1H ,I3,1X,A8,I3,1X,1PE11.4,1X,E11.4,1X,1PE11.4             ,1X,0PF7.3,1X,1PE11.4)";

inline constexpr char kSaturationHeading[] =
    "(//,6X,'PHASE',6X,'IAP',7X,'KT',6X,'LOG IAP',2X,'LOG KT',  4X,'IAP/KT',2X,"
    "'LOG IAP/KT',/)";
// Keynumber, name, IAP, KT, log IAP, log KT, IAP/KT, log IAP/KT.
inline constexpr char kSaturationLine[] = "(1H ,I3,1X,A8,2(1PE10.3),2(1X,0PF8.3),1X,1PE10.3,           1X,0PF8.3)";
// Keynumber, name, log IAP, log KT, log IAP/KT: when a power of ten would not fit.
inline constexpr char kSaturationShortLine[] = "(1H ,I3,1X,A8,21X,2(F8.3,1X),9X,F10.3)";
inline constexpr char kDisregarded[] =
    "(///,1X,'PE IS GREATER THAN 20 OR LESS THAN -20',/,1X,'AN','D THE FOLLOWING MINERAL "
    "REACTIONS HAVE BEEN DISREGARDED',/)";
inline constexpr char kDisregardedName[] = "(1H ,20X,A8)";

// The messages after which a sample has no more report.
inline constexpr char kUnknownUnits[] = "(1X,'INPUT ERROR---UNITS OF CONCENTRATION ARE NOT KNOWN',/ //)";
inline constexpr char kNoDensity[] = "(1X,'INPUT ERROR---DENSITY IS NOT POSITIVE',/ //)";
inline constexpr char kNoWater[] = "(1X,'INPUT ERROR---DISSOLVED SOLIDS LEAVE NO WATER',/ //)";
// The name of the constituent.
inline constexpr char kNegativeConcentration[] = "(1X,'INPUT ERROR---CONCENTRATION OF ',A,' IS NEGATIVE',/ //)";
inline constexpr char kCheckFailed[] =
    "(/,2X,'WARNING---CHECK INPUT PH AND/OR CATION-ANION BALANCE',/12X,'...CALCULATION TERMINATED')";
inline constexpr char kWaterNotPositive[] =
    "(/,2X,'WARNING---ACTIVITY OF WATER IS NOT POSITIVE',/12X,'...CALCULATION TERMINATED')";
inline constexpr char kNoConvergence[] =
    "(4X,'CONVERGENCE DID NOT OCCUR WITHIN 25  ITERATIONS,'/4X  ,'CALCULATION TERMINATED',///)";

// A reaction applied to each sample (--equilibrate, --temperature): its
// heading with the temperature, a line per phase, or why it was not computed;
// the reacted water's report follows in the layouts above.
inline constexpr char kReactionHeading[] =
    "(///,5X,'***** REACTION: EQUILIBRIUM WITH THE PHASES BELOW AT ',F6.2,' DEGREES C *****',/)";
inline constexpr char kReactionPhaseHeading[] = "(6X,'PHASE',7X,'TARGET',6X,'MOLES MOVED',3X,'REACHED',/)";
inline constexpr char kReactionPhaseLine[] = "(1H ,5X,A8,F10.3,3X,1PE12.4,1X,0PF9.3)";
inline constexpr char kReactionNotComputed[] = "(/,5X,'REACTION NOT COMPUTED: ',A,/)";

}  // namespace zelkor::report_layouts
