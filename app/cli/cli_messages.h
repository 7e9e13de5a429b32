// The words of vantor-cli's design check in English and in French (without
// accents, as the calculator's window writes), in one table, and the user's
// language read from the environment. The calculator's own texts and the data
// files (CSV, Touchstone, JSON, TSV) are not worded here: they stay as they are.
#pragma once

#include <initializer_list>
#include <string>

#include "vantor/design/figures.h"
#include "vantor/design/wording.h"

namespace vantor::cli {

using design::Language;

// A message with its places {1}, {2}... for the figures, in both languages;
// the design check's reasons are worded in design/ (reasons.h).
using design::Message;
using design::Say;

// The words of the reports (--swr and --best-load). The English ones are
// those vantor-cli has always written.
namespace words {
inline constexpr Message kSwrTitle{"VSWR of the Vantor antenna from {1} to {2} MHz",
                                   "ROS de l'antenne Vantor de {1} a {2} MHz"};
inline constexpr Message kBestTitle{
    "Best load and balun for the Vantor antenna from {1} to {2} MHz",
    "Meilleure charge et meilleur balun de l'antenne Vantor de {1} a {2} MHz"};
inline constexpr Message kLoadLine{"Load {1} ohms, balun {2}: VSWR referred to {3} ohms",
                                   "Charge {1} ohms, balun {2} : ROS rapporte a {3} ohms"};
inline constexpr Message kModelLine{"NEC-2 model (nec2c): {1}, copper wire of {2} mm radius",
                                    "Modele NEC-2 (nec2c) : {1}, fil de cuivre de {2} mm de rayon"};
// H is the tall mast's height for the tilt {5}, the calculator's; {6} the
// model's highest wire end, which the rope triangle leaves below or above it.
inline constexpr Message kAntennaLine{
    "Antenna: A {1}, B {2}, T {3}, H {4} for {5} degrees\n"
    "  H is the tall mast's apex; the model's highest wire end is at {6}",
    "Antenne : A {1}, B {2}, T {3}, H {4} pour {5} degres\n"
    "  H est le sommet du grand mat ; le plus haut bout de fil du modele est a {6}"};
// The wire the whole antenna takes, beside the calculator's figure.
inline constexpr Message kWireLines{
    "Wire: the calculator's {1} (2 x {2}) is one conductor and its two end spacers.\n"
    "  The whole antenna: two conductors of {3}, two end spacers of {4},\n"
    "  {5} in all; twice the calculator's total leaves {6} over for the joints.",
    "Fil : les {1} du calculateur (2 x {2}) font un conducteur et ses deux ecarteurs.\n"
    "  L'antenne entiere : deux conducteurs de {3}, deux ecarteurs de {4},\n"
    "  {5} en tout ; deux fois le total du calculateur laisse {6} pour les jonctions."};
inline constexpr Message kLargest{"Largest VSWR: {1} at {2} MHz",
                                  "ROS le plus haut : {1} a {2} MHz"};
inline constexpr Message kUnder{"Under {1}: {2} of the range", "Sous {1} : {2} de la gamme"};
inline constexpr Message kResistorTitle{
    "Load resistor (\"{1}\": its share of the power fed to the antenna):",
    "Resistance de charge (\"{1}\" : sa part de la puissance fournie a l'antenne) :"};
inline constexpr Message kResistorRange{"  largest {1} at {2} MHz, smallest {3} at {4} MHz",
                                        "  au plus {1} a {2} MHz, au moins {3} a {4} MHz"};
inline constexpr Message kRating{"  rating for {1}: at least {2} W",
                                 "  puissance a prevoir pour {1} : au moins {2} W"};
inline constexpr Message kContinuous{
    "  continuous modes (FM, RTTY, FT8, a tuning carrier), 100 % duty: {1} W for as long as "
    "they last",
    "  modes continus (FM, RTTY, FT8, porteuse d'accord), 100 % du temps : {1} W tant qu'ils "
    "durent"};
inline constexpr Message kAverages{
    "  averages over a transmission: CW about {1} W ({2} % duty), SSB about {3} W ({4} %)",
    "  moyennes sur une emission : CW environ {1} W ({2} % du temps), BLU environ {3} W ({4} %)"};
// The voltage at the transmitter's full power, which every mode reaches.
inline constexpr Message kVoltage{
    "  voltage across its {1} ohms at {2}, in every mode: {3} V RMS, {4} V peak",
    "  tension aux bornes de ses {1} ohms a {2}, dans tous les modes : {3} V efficaces, {4} V "
    "crete"};
inline constexpr Message kBandsTitle{
    "Amateur bands in the range (ITU Region {1}; edges and centre solved as well):",
    "Bandes amateur dans la gamme (Region UIT {1} ; bords et centre calcules aussi) :"};
inline constexpr Message kNone{"  none", "  aucune"};
inline constexpr Message kBand{"Band", "Bande"};
inline constexpr Message kFromMhz{"From MHz", "De MHz"};
inline constexpr Message kToMhz{"To MHz", "A MHz"};
inline constexpr Message kLargestVswr{"Largest VSWR", "ROS max"};
inline constexpr Message kLoadUpTo{"Load % up to", "Charge % max"};
// After a band row that an end of the range cuts: the band's whole edges.
inline constexpr Message kPartOf{"  (part of {1}-{2})", "  (partie de {1}-{2})"};
inline constexpr Message kLoadOhms{"Load ohms", "Charge ohms"};
inline constexpr Message kBalun{"Balun", "Balun"};
inline constexpr Message kLineOhms{"Line ohms", "Ligne ohms"};
inline constexpr Message kUnder2{"Under 2:1", "Sous 2:1"};
inline constexpr Message kSearched{
    "Searched: loads from {1} to {2} ohms in steps of {3}, baluns {4}:1;\n"
    "the best load for each balun, ranked by the largest VSWR over the range.",
    "Cherche : charges de {1} a {2} ohms par pas de {3}, baluns {4}:1 ;\n"
    "la meilleure charge pour chaque balun, classee par le ROS le plus haut sur la gamme."};
inline constexpr Message kAtSearchLimit{
    "Note: the best pair lies at the edge of the search ({1}); a better one may lie beyond it.",
    "Note : la meilleure paire est au bord de la recherche ({1}) ; une meilleure peut se "
    "trouver au-dela."};
inline constexpr Message kLowestLoad{"the lowest load searched",
                                     "la charge cherchee la plus basse"};
inline constexpr Message kHighestLoad{"the highest load searched",
                                      "la charge cherchee la plus haute"};
inline constexpr Message kSmallestBalun{"the smallest balun searched",
                                        "le plus petit balun cherche"};
inline constexpr Message kLargestBalun{"the largest balun searched", "le plus grand balun cherche"};
inline constexpr Message kAnd{" and ", " et "};
inline constexpr Message kDrawingsLoads{"The drawing's loads:", "Les charges du dessin :"};

// Where the power goes and how the antenna radiates (--swr).
inline constexpr Message kBudgetTitle{
    "Power budget at each band's centre (shares of the power fed to the antenna):",
    "Bilan de puissance au centre de chaque bande (parts de la puissance fournie a "
    "l'antenne) :"};
inline constexpr Message kCentreMhz{"Centre MHz", "Centre MHz"};
inline constexpr Message kBudgetRange{
    "Across the range: radiated from {1} at {2} MHz to {3} at {4} MHz",
    "Sur la gamme : rayonne de {1} a {2} MHz a {3} a {4} MHz"};
inline constexpr Message kGainsTitle{
    "Gains at each band's centre (dBi, the largest over azimuth at each elevation):",
    "Gains au centre de chaque bande (dBi, le plus fort en azimut a chaque elevation) :"};
inline constexpr Message kAtElevation{"{1} deg", "{1} degres"};
inline constexpr Message kPeak{"Peak", "Max"};
inline constexpr Message kElevation{"Elev.", "Elev."};
inline constexpr Message kCostTitle{
    "The resistor's cost at each band's centre (dB, against the same wire shorted and matched):",
    "Cout de la resistance au centre de chaque bande (dB, par rapport au meme fil court-circuite "
    "et adapte) :"};
inline constexpr Message kCostAtElevation{"Gain at {1} deg", "Gain a {1} degres"};
inline constexpr Message kCostRadiated{"Radiated power", "Puissance rayonnee"};
inline constexpr Message kAzimuth{"Azim.", "Azim."};
}  // namespace words

// The design check's usage errors; vantor-cli adds " (see --help)".
namespace usage {
inline constexpr Message kOneMode{"give only one of --nec, --swr and --best-load",
                                  "donnez un seul de --nec, --swr et --best-load"};
inline constexpr Message kNeedsFrequency{"{1} needs a frequency", "{1} demande une frequence"};
inline constexpr Message kOneFrequency{"{1} takes one frequency: '{2}' is one too many",
                                       "{1} prend une seule frequence : '{2}' est de trop"};
inline constexpr Message kLoad{"--load takes the load resistor in ohms, from {1} to {2}",
                               "--load prend la resistance de charge en ohms, de {1} a {2}"};
inline constexpr Message kBalun{
    "--balun takes the ratio N of an N:1 balun as a plain number (--balun 9)",
    "--balun prend le rapport N d'un balun N:1, un simple nombre (--balun 9)"};
inline constexpr Message kRadius{
    "--radius takes the wire radius in millimetres, above zero",
    "--radius prend le rayon du fil en millimetres, au-dessus de zero"};
inline constexpr Message kPower{"--power takes the transmitter's power in watts, above zero",
                                "--power prend la puissance de l'emetteur en watts, au-dessus de "
                                "zero"};
inline constexpr Message kRegion{"--region takes the ITU region: 1, 2 or 3",
                                 "--region prend la region UIT : 1, 2 ou 3"};
inline constexpr Message kUnits{"--units takes metric or imperial",
                                "--units prend metric ou imperial"};
inline constexpr Message kNeedsFile{"{1} needs a file name", "{1} demande un nom de fichier"};
inline constexpr Message kUnknown{"unknown or conflicting option '{1}'",
                                  "option inconnue ou en conflit '{1}'"};
inline constexpr Message kNoMode{"give --nec, --swr or --best-load",
                                 "donnez --nec, --swr ou --best-load"};
inline constexpr Message kNoCache{"--no-cache goes with --swr and --best-load",
                                  "--no-cache va avec --swr et --best-load"};
inline constexpr Message kFilesWithSwr{"--plot, --csv and --touchstone go with --swr",
                                       "--plot, --csv et --touchstone vont avec --swr"};
// The resistor's rating and the band table are --swr's alone.
inline constexpr Message kPowerRegionWithSwr{"--power and --region go with --swr",
                                             "--power et --region vont avec --swr"};
inline constexpr Message kBestLoadSearches{
    "--best-load searches the load and the balun itself: leave out --load and --balun",
    "--best-load cherche lui-meme la charge et le balun : omettez --load et --balun"};
// The radiation's outputs (--bands-csv, --pattern).
inline constexpr Message kRadiationWithSwr{"--bands-csv and --pattern go with --swr",
                                           "--bands-csv et --pattern vont avec --swr"};
inline constexpr Message kPatternNeedsBand{
    "--pattern takes a band and a file name (--pattern 40m pattern.png)",
    "--pattern prend une bande et un nom de fichier (--pattern 40m diagramme.png)"};
inline constexpr Message kCutElevation{
    "--elevation takes the azimuth cut's take-off angle, whole degrees from {1} to {2}",
    "--elevation prend l'angle de depart de la coupe en azimut, en degres entiers de {1} a {2}"};
inline constexpr Message kElevationWithPattern{"--elevation goes with --pattern",
                                               "--elevation va avec --pattern"};
inline constexpr Message kUnknownBand{"no band '{1}' in the range; the bands: {2}",
                                      "pas de bande '{1}' dans la gamme ; les bandes : {2}"};
// Two outputs naming one file: the second would overwrite the first.
inline constexpr Message kOneFileTwice{"{1} and {2} would both write the file '{3}'",
                                       "{1} et {2} ecriraient tous deux le fichier '{3}'"};
inline constexpr Message kPlotName{"the plot's file name must end in .png or .svg",
                                   "le nom du fichier du trace doit finir par .png ou .svg"};
// The ground and the tilt the model is built with; {1} lists the choices.
inline constexpr Message kGroundKey{"--ground takes one of: {1}", "--ground prend l'un de : {1}"};
inline constexpr Message kTilt{"--tilt takes the tilt in degrees: {1}",
                               "--tilt prend l'inclinaison en degres : {1}"};
inline constexpr Message kGroundTiltWithSolve{"--ground and --tilt go with --swr and --best-load",
                                              "--ground et --tilt vont avec --swr et --best-load"};
inline constexpr Message kSeeHelp{" (see --help)", " (voir --help)"};
}  // namespace usage

// The user's language as gettext picks it: the first of LC_ALL, LC_MESSAGES
// and LANG that is set and not empty; French when it is "fr" or starts with
// "fr_", "fr." or "fr@", English otherwise (and when none is set).
//   ("", "", "fr_FR.UTF-8") -> kFrench     ("C", "", "fr_FR.UTF-8") -> kEnglish
//   ("", "fr_CA", "en_GB") -> kFrench       (null, null, null) -> kEnglish
Language LanguageOfLocale(const char* lc_all, const char* lc_messages, const char* lang);

// The user's language from this process's environment; on Windows, from the
// user's interface language.
Language UserLanguage();

}  // namespace vantor::cli
