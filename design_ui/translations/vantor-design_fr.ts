<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CheckTexts</name>
    <message>
        <source>The NEC-2 solver nec2c is not found. Install it, then check again: sudo apt install nec2c</source>
        <translation>Le calculateur NEC-2 nec2c est introuvable. Installez-le, puis relancez la verification : sudo apt install nec2c</translation>
    </message>
    <message>
        <source>NEC-2 solving %1 frequencies, from %2 to %3...</source>
        <translation>Calcul NEC-2 de %1 frequences, de %2 a %3...</translation>
    </message>
    <message>
        <source>Largest VSWR: %1; under 2:1 over %2 of the range, under 3:1 over %3</source>
        <translation>ROS le plus fort : %1 ; sous 2:1 sur %2 de la gamme, sous 3:1 sur %3</translation>
    </message>
    <message>
        <source>The resistor takes from %1 (at %2) to %3 (at %4) of the power fed</source>
        <translation>La resistance prend de %1 (a %2) a %3 (a %4) de la puissance fournie</translation>
    </message>
    <message>
        <source>Resistor&apos;s power for %1: %2 W continuous carrier, %3 W in CW, %4 W in SSB</source>
        <translation>Puissance de la resistance pour %1 : %2 W en porteuse continue, %3 W en CW, %4 W en BLU</translation>
    </message>
    <message>
        <source>Best pair: %1, largest VSWR %2</source>
        <translation>Meilleure paire : %1, ROS le plus fort %2</translation>
    </message>
    <message>
        <source>Load and balun: %1</source>
        <translation>Charge et balun : %1</translation>
    </message>
    <message>
        <source>Largest VSWR from %1 to %2: %3; under 2:1 over %4 of the range</source>
        <translation>ROS le plus fort de %1 a %2 : %3 ; sous 2:1 sur %4 de la gamme</translation>
    </message>
    <message>
        <source>The resistor takes up to %1 of the power fed (at %2)</source>
        <translation>La resistance prend jusqu&apos;a %1 de la puissance fournie (a %2)</translation>
    </message>
    <message>
        <source>%1 (part)</source>
        <comment>a band cut by F or 5F</comment>
        <translation>%1 (partie)</translation>
    </message>
    <message>
        <source>Check done for %1 (nec2c, %2).</source>
        <comment>%2: the ground</comment>
        <translation>Verification faite pour %1 (nec2c, %2).</translation>
    </message>
    <message>
        <source>Load and balun: NEC-2 check (nec2c, %1)</source>
        <comment>%1: the ground</comment>
        <translation>Charge et balun : verification NEC-2 (nec2c, %1)</translation>
    </message>
    <message>
        <source>Load and balun: NEC-2 check (nec2c, %1, tilted %2 degrees)</source>
        <comment>%1: the ground</comment>
        <translation>Charge et balun : verification NEC-2 (nec2c, %1, inclinaison %2 degres)</translation>
    </message>
    <message>
        <source>Voltage across its %1 ohms at %2, in every mode: %3 V RMS, %4 V peak</source>
        <translation>Tension aux bornes de ses %1 ohms a %2, dans tous les modes : %3 V efficaces, %4 V crete</translation>
    </message>
    <message>
        <source>Provisional: not every frequency of this band is solved yet; its figures may still change.</source>
        <translation>Provisoire : les frequences de cette bande ne sont pas encore toutes calculees ; ses chiffres peuvent encore changer.</translation>
    </message>
    <message>
        <source>Vantor antenna for %1: the best pair, named once the whole curve is in</source>
        <translation>Vantor pour %1, meilleure paire nommee une fois toute la courbe calculee</translation>
    </message>
</context>
<context>
    <name>DesignCommand</name>
    <message>
        <source>vantor-design: %1</source>
        <translation>vantor-design : %1</translation>
    </message>
    <message>
        <source>%1 needs a number above zero</source>
        <translation>%1 demande un nombre au-dessus de zero</translation>
    </message>
    <message>
        <source>--load takes the load resistor in ohms, from 50 to 5000</source>
        <translation>--load prend la resistance de charge en ohms, de 50 a 5000</translation>
    </message>
    <message>
        <source>--balun takes the ratio N of an N:1 balun, at most 1000</source>
        <translation>--balun prend le rapport N d&apos;un balun N:1, au plus 1000</translation>
    </message>
    <message>
        <source>--units needs metric or imperial</source>
        <translation>--units demande metric ou imperial</translation>
    </message>
    <message>
        <source>--units takes metric or imperial, not &apos;%1&apos;</source>
        <translation>--units prend metric ou imperial, pas &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unknown or repeated option &apos;%1&apos;</source>
        <translation>option inconnue ou repetee &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--load, --balun and --power go with --check</source>
        <translation>--load, --balun et --power vont avec --check</translation>
    </message>
    <message>
        <source>--check goes with --sheet</source>
        <translation>--check va avec --sheet</translation>
    </message>
    <message>
        <source>--sheet needs a FREQUENCY and a FILE</source>
        <translation>--sheet demande une FREQUENCE et un FICHIER</translation>
    </message>
    <message>
        <source>one FREQUENCY at most</source>
        <translation>une FREQUENCE au plus</translation>
    </message>
    <message>
        <source>the sheet&apos;s file name must end in .pdf, .svg or .png</source>
        <translation>le nom du fichier de la fiche doit finir par .pdf, .svg ou .png</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: floating-point overflow. No sheet written.</source>
        <translation>&quot;%1&quot; : debordement en virgule flottante. Pas de fiche ecrite.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: no frequency: the text reads as zero or is not a number (the decimal point is &apos;.&apos;). No sheet written.</source>
        <translation>&quot;%1&quot; : pas de frequence : le texte vaut zero ou n&apos;est pas un nombre (le point decimal est &apos;.&apos;). Pas de fiche ecrite.</translation>
    </message>
    <message>
        <source>%1. No sheet written.</source>
        <translation>%1. Pas de fiche ecrite.</translation>
    </message>
    <message>
        <source>%1 (see --help)</source>
        <translation>%1 (voir --help)</translation>
    </message>
    <message>
        <source>no sheet asked for</source>
        <translation>pas de fiche demandee</translation>
    </message>
    <message>
        <source>Usage: vantor-design [--units metric|imperial] [--no-cache] [FREQUENCY]
       vantor-design --sheet FREQUENCY FILE [--units metric|imperial]
                     [--check [--load OHMS] [--balun N] [--power W]
                              [--ground KEY] [--tilt 20|30|40] [--region 1|2|3]]

Without --sheet, opens the window that checks the Vantor antenna for the
lowest frequency FREQUENCY in MHz with the NEC-2 solver nec2c: VSWR, the
resistor&apos;s share of the power, load and balun, per-band figures, exports.

  --sheet FREQUENCY FILE  writes the sheet to take to the field: the drawing
                          with its dimensions for FREQUENCY, the load and the
                          balun, the wire to cut for the whole antenna, the
                          date. FILE ends in .pdf, .svg or .png
                          (300 dpi). A4, or Letter in the US and Canada. No
                          window opens and, without --check, the solver does
                          not run.
  --check                 runs the NEC-2 check (nec2c) first: the sheet gives
                          the checked VSWR and the resistor&apos;s share and
                          rating instead of the drawing&apos;s table.
  --load OHMS             with --check: the load resistor, 50 to 5000 ohms
                          (default 650); a load that is not one of the
                          drawing&apos;s (650, 500, 390) needs --balun.
  --balun N               with --check: an N:1 balun (a plain number).
  --power W               with --check: the transmitter&apos;s power for the
                          resistor&apos;s rating (default 100).
  --ground KEY            with --check: the ground under the antenna:
                          average (the default), free-space, perfect, sea,
                          fresh-water, wet, medium-dry or very-dry.
  --tilt DEG              with --check: the tilt, 20, 30 or 40 degrees
                          (default 30).
  --region R              with --check: the ITU region of the band table,
                          1 (Europe, Africa; the default), 2 (the Americas)
                          or 3 (Asia, Pacific).
  --units imperial        adds the lengths in feet and inches.
  --no-cache              solves everything again: what nec2c solved is kept
                          in $XDG_CACHE_HOME/vantor (or ~/.cache/vantor) and
                          read back otherwise.
  --help                  prints this text.

FREQUENCY is read as the calculator reads its field, with &quot;.&quot; as the decimal
point: a text that reads as zero or is not a number (&quot;&quot;, &quot;0&quot;, &quot;7,1&quot;) gives no
sheet. Exit status: 0 done, 1 no sheet (nothing written), 2 wrong arguments.
</source>
        <translation>Usage : vantor-design [--units metric|imperial] [--no-cache] [FREQUENCE]
        vantor-design --sheet FREQUENCE FICHIER [--units metric|imperial]
                      [--check [--load OHMS] [--balun N] [--power W]
                               [--ground CLE] [--tilt 20|30|40] [--region 1|2|3]]

Sans --sheet, ouvre la fenetre qui verifie l&apos;antenne Vantor pour la
frequence la plus basse FREQUENCE en MHz avec le calculateur NEC-2 nec2c :
ROS, part de la puissance dans la resistance, charge et balun, chiffres par
bande, exports.

  --sheet FREQUENCE FICHIER  ecrit la fiche a emporter sur le terrain : le
                          dessin avec ses cotes pour FREQUENCE, la charge et
                          le balun, le fil a couper pour toute l&apos;antenne, la
                          date. FICHIER finit par .pdf, .svg ou .png
                          (300 dpi). A4, ou Letter aux Etats-Unis et au
                          Canada. Aucune fenetre ne s&apos;ouvre et, sans --check,
                          le calculateur ne tourne pas.
  --check                 fait d&apos;abord la verification NEC-2 (nec2c) : la
                          fiche donne le ROS verifie, la part de la
                          resistance et sa puissance au lieu du tableau du
                          dessin.
  --load OHMS             avec --check : la resistance de charge, de 50 a
                          5000 ohms (650 par defaut) ; une charge qui n&apos;est
                          pas une de celles du dessin (650, 500, 390) demande
                          --balun.
  --balun N               avec --check : un balun N:1 (un nombre simple).
  --power W               avec --check : la puissance de l&apos;emetteur pour celle
                          de la resistance (100 par defaut).
  --ground CLE            avec --check : le sol sous l&apos;antenne : average
                          (sol moyen, par defaut), free-space, perfect, sea,
                          fresh-water, wet, medium-dry ou very-dry.
  --tilt DEG              avec --check : l&apos;inclinaison, 20, 30 ou 40 degres
                          (30 par defaut).
  --region R              avec --check : la region UIT du tableau par bande,
                          1 (Europe, Afrique ; par defaut), 2 (Ameriques) ou
                          3 (Asie, Pacifique).
  --units imperial        ajoute les cotes en pieds et pouces.
  --no-cache              calcule tout de nouveau : ce que nec2c a calcule est
                          garde dans $XDG_CACHE_HOME/vantor (ou
                          ~/.cache/vantor) et relu sinon.
  --help                  ecrit ce texte.

FREQUENCE se lit comme le calculateur lit son champ, avec &quot;.&quot; pour les
decimales : un texte qui vaut zero ou n&apos;est pas un nombre (&quot;&quot;, &quot;0&quot;, &quot;7,1&quot;)
ne donne pas de fiche. Code de sortie : 0 fait, 1 pas de fiche (rien
d&apos;ecrit), 2 arguments faux.
</translation>
    </message>
    <message>
        <source>--ground takes one of: %1</source>
        <translation>--ground prend l&apos;un de : %1</translation>
    </message>
    <message>
        <source>--tilt takes the tilt in degrees: %1</source>
        <translation>--tilt prend l&apos;inclinaison en degres : %1</translation>
    </message>
    <message>
        <source>--region takes the ITU region: 1, 2 or 3</source>
        <translation>--region prend la region UIT : 1, 2 ou 3</translation>
    </message>
    <message>
        <source>--region goes with --check</source>
        <translation>--region va avec --check</translation>
    </message>
    <message>
        <source>--ground and --tilt go with --check</source>
        <translation>--ground et --tilt vont avec --check</translation>
    </message>
</context>
<context>
    <name>DesignControls</name>
    <message>
        <source>Sheet in metres</source>
        <translation>Fiche en metres</translation>
    </message>
    <message>
        <source>Sheet in metres, feet and inches</source>
        <translation>Fiche en metres, pieds et pouces</translation>
    </message>
    <message>
        <source>ITU Region 1 (Europe, Africa)</source>
        <translation>Region UIT 1 (Europe, Afrique)</translation>
    </message>
    <message>
        <source>ITU Region 2 (Americas)</source>
        <translation>Region UIT 2 (Ameriques)</translation>
    </message>
    <message>
        <source>ITU Region 3 (Asia, Pacific)</source>
        <translation>Region UIT 3 (Asie, Pacifique)</translation>
    </message>
    <message>
        <source>Band</source>
        <translation>Bande</translation>
    </message>
    <message>
        <source>From (%1)</source>
        <translation>De (%1)</translation>
    </message>
    <message>
        <source>To (%1)</source>
        <translation>A (%1)</translation>
    </message>
    <message>
        <source>%1 max</source>
        <comment>the largest VSWR</comment>
        <translation>%1 max</translation>
    </message>
    <message>
        <source>Ground</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>Tilt</source>
        <translation>Inclinaison</translation>
    </message>
    <message>
        <source>%1 degrees</source>
        <translation>%1 degres</translation>
    </message>
    <message>
        <source>&amp;Ground:</source>
        <translation>&amp;Sol :</translation>
    </message>
    <message>
        <source>T&amp;ilt:</source>
        <translation>&amp;Inclinaison :</translation>
    </message>
    <message>
        <source>The largest share of the power fed to the antenna that the load resistor takes in the band</source>
        <translation>La plus grande part de la puissance fournie a l&apos;antenne que prend la resistance de charge dans la bande</translation>
    </message>
</context>
<context>
    <name>DesignDialogs</name>
    <message>
        <source>Export as CSV</source>
        <translation>Exporter en CSV</translation>
    </message>
    <message>
        <source>Export as Touchstone</source>
        <translation>Exporter en Touchstone</translation>
    </message>
    <message>
        <source>Save the sheet</source>
        <translation>Enregistrer la fiche</translation>
    </message>
    <message>
        <source>vantor-sheet.pdf</source>
        <translation>vantor-fiche.pdf</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossible d&apos;ecrire %1 : %2</translation>
    </message>
    <message>
        <source>Curve written to %1.</source>
        <translation>Courbe ecrite dans %1.</translation>
    </message>
    <message>
        <source>The sheet was not written: %1</source>
        <translation>La fiche n&apos;a pas ete ecrite : %1</translation>
    </message>
    <message>
        <source>Sheet written to %1.</source>
        <translation>Fiche ecrite dans %1.</translation>
    </message>
    <message>
        <source>Print the sheet</source>
        <translation>Imprimer la fiche</translation>
    </message>
    <message>
        <source>Printing could not start.</source>
        <translation>L&apos;impression n&apos;a pas pu commencer.</translation>
    </message>
    <message>
        <source>Sheet sent to %1.</source>
        <translation>Fiche envoyee a %1.</translation>
    </message>
    <message>
        <source>Save the NEC-2 deck</source>
        <translation>Enregistrer le fichier NEC-2</translation>
    </message>
    <message>
        <source>NEC-2 deck (*.nec)</source>
        <translation>Fichier NEC-2 (*.nec)</translation>
    </message>
    <message>
        <source>NEC-2 deck written to %1.</source>
        <translation>Fichier NEC-2 ecrit dans %1.</translation>
    </message>
</context>
<context>
    <name>DesignLanguage</name>
    <message>
        <source>English</source>
        <comment>The language of this translation, in English</comment>
        <translation>French</translation>
    </message>
</context>
<context>
    <name>PairChoiceTexts</name>
    <message>
        <source>%1 ohms, balun %2:1 (drawing)</source>
        <translation>%1 ohms, balun %2:1 (dessin)</translation>
    </message>
    <message>
        <source>Other pair</source>
        <translation>Autre paire</translation>
    </message>
    <message>
        <source>Best pair</source>
        <translation>Meilleure paire</translation>
    </message>
    <message>
        <source>Best pair: %1</source>
        <translation>Meilleure paire : %1</translation>
    </message>
    <message>
        <source>The best pair comes with the check.</source>
        <translation>La meilleure paire vient avec la verification.</translation>
    </message>
</context>
<context>
    <name>SheetBandTexts</name>
    <message>
        <source>Band (ITU region %1)</source>
        <translation>Bande (region UIT %1)</translation>
    </message>
    <message>
        <source>Largest VSWR</source>
        <translation>ROS max</translation>
    </message>
    <message>
        <source>Radiated</source>
        <translation>Rayonne</translation>
    </message>
    <message>
        <source>Gain at 20 deg</source>
        <translation>Gain a 20 degres</translation>
    </message>
</context>
<context>
    <name>SheetCheckTexts</name>
    <message>
        <source>the NEC-2 check failed: %1</source>
        <translation>la verification NEC-2 a echoue : %1</translation>
    </message>
</context>
<context>
    <name>SheetContentTexts</name>
    <message>
        <source>A (spacing of the conductors)</source>
        <translation>A (ecartement des conducteurs)</translation>
    </message>
    <message>
        <source>B (half the length of a conductor)</source>
        <translation>B (demi-longueur d&apos;un conducteur)</translation>
    </message>
    <message>
        <source>T (overall length)</source>
        <translation>T (longueur totale)</translation>
    </message>
    <message>
        <source>H for 30 degrees</source>
        <translation>H pour 30 degres</translation>
    </message>
    <message>
        <source>H for 20 degrees</source>
        <translation>H pour 20 degres</translation>
    </message>
    <message>
        <source>H for 40 degrees</source>
        <translation>H pour 40 degres</translation>
    </message>
    <message>
        <source>Conductors (2B): 2 x</source>
        <translation>Conducteurs (2B) : 2 x</translation>
    </message>
    <message>
        <source>Wire for the whole antenna</source>
        <translation>Fil pour toute l&apos;antenne</translation>
    </message>
</context>
<context>
    <name>SheetFileTexts</name>
    <message>
        <source>the sheet&apos;s file name must end in .pdf, .svg or .png</source>
        <translation>le nom du fichier de la fiche doit finir par .pdf, .svg ou .png</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossible d&apos;ecrire %1 : %2</translation>
    </message>
</context>
<context>
    <name>SheetPainterTexts</name>
    <message>
        <source>Load and balun: the drawing&apos;s table (the NEC-2 check was not run)</source>
        <translation>Charge et balun : tableau du dessin (la verification NEC-2 n&apos;a pas ete faite)</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Charge</translation>
    </message>
    <message>
        <source>Impedance</source>
        <translation>Impedance</translation>
    </message>
    <message>
        <source>Balun</source>
        <translation>Balun</translation>
    </message>
    <message>
        <source>Load&apos;s power: at least 35% of the power fed to the antenna</source>
        <translation>Puissance de la charge :  minimum 35% de la puissance fournie a l&apos;antenne</translation>
    </message>
    <message>
        <source>Lengths in feet and inches (to the nearest 1/8 in)</source>
        <translation>Cotes en pieds et pouces (au 1/8 de pouce pres)</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>Date : %1</translation>
    </message>
    <message>
        <source>vantor-design: calculations for Vantor antennas</source>
        <translation>vantor-design : calculs pour antennes Vantor</translation>
    </message>
    <message>
        <source>Vantor building sheet</source>
        <translation>Fiche de construction de la Vantor</translation>
    </message>
</context>
<context>
    <name>SheetWireTexts</name>
    <message>
        <source>Wire to cut for the whole antenna</source>
        <translation>Fil a couper pour toute l&apos;antenne</translation>
    </message>
    <message>
        <source>The calculator&apos;s &quot;%1&quot;</source>
        <translation>Le &quot;%1&quot; du calculateur</translation>
    </message>
    <message>
        <source>is one conductor (2B) with its two end spacers (2A), not the whole antenna.</source>
        <translation>est un conducteur (2B) avec ses deux fils d&apos;extremite (2A), pas toute l&apos;antenne.</translation>
    </message>
    <message>
        <source>Two conductors of 2B: 2 x %1; two end spacers of A: 2 x %2</source>
        <translation>Deux conducteurs de 2B : 2 x %1 ; deux fils d&apos;extremite de A : 2 x %2</translation>
    </message>
    <message>
        <source>The whole antenna, 4B + 2A: %1</source>
        <translation>Toute l&apos;antenne, 4B + 2A : %1</translation>
    </message>
    <message>
        <source>The calculator&apos;s total taken twice, 4 x (A + B), leaves 2A = %1 over for the joints.</source>
        <translation>Le total du calculateur pris deux fois, 4 x (A + B), laisse 2A = %1 pour les jonctions.</translation>
    </message>
</context>
<context>
    <name>vantor::design_ui::BandRadiationView</name>
    <message>
        <source>Elevation pattern</source>
        <translation>Diagramme en elevation</translation>
    </message>
    <message>
        <source>Azimuth pattern</source>
        <translation>Diagramme en azimut</translation>
    </message>
    <message>
        <source>Pattern figures</source>
        <translation>Chiffres du diagramme</translation>
    </message>
    <message>
        <source>At %1:</source>
        <translation>A %1 :</translation>
    </message>
    <message>
        <source>Peak gain %1 at %2 deg elevation, azimuth %3 deg</source>
        <translation>Gain max %1 a %2 degres d&apos;elevation, azimut %3 degres</translation>
    </message>
    <message>
        <source>Gain at %1 deg elevation: %2 dBi</source>
        <translation>Gain a %1 degres d&apos;elevation : %2 dBi</translation>
    </message>
    <message>
        <source>Front to side: %1 dB</source>
        <translation>Rapport avant/cote : %1 dB</translation>
    </message>
    <message>
        <source>Radiated %1, resistor %2, ground and wire %3</source>
        <translation>Rayonne %1, resistance %2, sol et fil %3</translation>
    </message>
    <message>
        <source>Radiated %</source>
        <translation>Rayonne %</translation>
    </message>
    <message>
        <source>dBi %1 deg</source>
        <comment>gain at an elevation</comment>
        <translation>dBi
%1 degres</translation>
    </message>
    <message>
        <source>Elevation across the wire</source>
        <translation>Elevation en travers du fil</translation>
    </message>
    <message>
        <source>Elevation along the wire</source>
        <translation>Elevation le long du fil</translation>
    </message>
    <message>
        <source>Elevation cut</source>
        <translation>Coupe en elevation</translation>
    </message>
    <message>
        <source> deg</source>
        <comment>degrees after the take-off angle</comment>
        <translation> degres</translation>
    </message>
    <message>
        <source>Azimuth cut at elevation:</source>
        <translation>Coupe en azimut a l&apos;elevation :</translation>
    </message>
</context>
<context>
    <name>vantor::design_ui::CacheMenuButton</name>
    <message>
        <source>Solver cache</source>
        <translation>Cache du calcul</translation>
    </message>
    <message>
        <source>Clear the solver cache</source>
        <translation>Vider le cache du calcul</translation>
    </message>
    <message>
        <source>There is no solver cache to clear.</source>
        <translation>Il n&apos;y a pas de cache du calcul a vider.</translation>
    </message>
    <message>
        <source>Solver cache cleared: the next check solves every frequency again.</source>
        <translation>Cache du calcul vide : la prochaine verification recalcule chaque frequence.</translation>
    </message>
</context>
<context>
    <name>vantor::design_ui::DesignWindow</name>
    <message>
        <source>Vantor design check</source>
        <translation>Verification de la Vantor</translation>
    </message>
    <message>
        <source>Type the lowest frequency, then Enter.</source>
        <translation>Tapez la frequence la plus basse, puis Entree.</translation>
    </message>
    <message>
        <source>Lowest frequency:</source>
        <translation>Frequence la plus basse :</translation>
    </message>
    <message>
        <source>MHz</source>
        <translation>MHz</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Verifier</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Load and balun</source>
        <translation>Charge et balun</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>Paire</translation>
    </message>
    <message>
        <source>Load (ohms):</source>
        <translation>Charge (ohms) :</translation>
    </message>
    <message>
        <source>Balun (N for N:1):</source>
        <translation>Balun (N pour N:1) :</translation>
    </message>
    <message>
        <source>Transmitter (W):</source>
        <translation>Emetteur (W) :</translation>
    </message>
    <message>
        <source>Per band</source>
        <translation>Par bande</translation>
    </message>
    <message>
        <source>Export as CSV...</source>
        <translation>Exporter en CSV...</translation>
    </message>
    <message>
        <source>Export as Touchstone...</source>
        <translation>Exporter en Touchstone...</translation>
    </message>
    <message>
        <source>Save the sheet...</source>
        <translation>Enregistrer la fiche...</translation>
    </message>
    <message>
        <source>Print the sheet...</source>
        <translation>Imprimer la fiche...</translation>
    </message>
    <message>
        <source>Check cancelled.</source>
        <translation>Verification annulee.</translation>
    </message>
    <message>
        <source>The NEC-2 solving failed: %1</source>
        <translation>Le calcul NEC-2 a echoue : %1</translation>
    </message>
    <message>
        <source>NEC-2 solving...</source>
        <translation>Calcul NEC-2 en cours...</translation>
    </message>
    <message>
        <source>Stopping the solver...</source>
        <translation>Arret du calcul...</translation>
    </message>
    <message>
        <source>Nothing to export: run the check.</source>
        <translation>Rien a exporter : lancez la verification.</translation>
    </message>
    <message>
        <source>No sheet: the frequency gives nothing.</source>
        <translation>Pas de fiche : la frequence ne donne rien.</translation>
    </message>
    <message>
        <source>VSWR and power</source>
        <translation>ROS et puissance</translation>
    </message>
    <message>
        <source>Band patterns</source>
        <translation>Diagrammes par bande</translation>
    </message>
    <message>
        <source>The check gave no patterns.</source>
        <translation>La verification n&apos;a pas donne de diagrammes.</translation>
    </message>
    <message>
        <source>Choose a band in the table.</source>
        <translation>Choisissez une bande dans le tableau.</translation>
    </message>
    <message>
        <source>Export as NEC-2...</source>
        <translation>Exporter en NEC-2...</translation>
    </message>
    <message>
        <source>%1 The sheet was not written to %2: the check did not end.</source>
        <translation>%1 La fiche n&apos;a pas ete ecrite dans %2 : la verification n&apos;a pas abouti.</translation>
    </message>
    <message>
        <source>The sheet goes to %1 once the check is done.</source>
        <translation>La fiche sera ecrite dans %1 une fois la verification faite.</translation>
    </message>
    <message>
        <source>%1 It carries no check: the check was still running.</source>
        <translation>%1 Elle ne porte aucune verification : la verification tournait encore.</translation>
    </message>
</context>
<context>
    <name>vantor::design_ui::SwrChart</name>
    <message>
        <source>Frequency (MHz)</source>
        <translation>Frequence (MHz)</translation>
    </message>
    <message>
        <source>VSWR</source>
        <translation>ROS</translation>
    </message>
    <message>
        <source>Share of the power in the resistor</source>
        <translation>Part de la puissance dans la resistance</translation>
    </message>
    <message>
        <source>Radiated</source>
        <translation>Rayonne</translation>
    </message>
    <message>
        <source>Resistor</source>
        <translation>Resistance</translation>
    </message>
    <message>
        <source>Ground and wire</source>
        <translation>Sol et fil</translation>
    </message>
</context>
</TS>
