<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="fr_FR">
<context>
    <name>adresse</name>
    <message>
        <source>Adresse refusée, élément %1 « %2 » : %3</source>
        <translation>Address refused, item %1 “%2”: %3</translation>
    </message>
    <message>
        <source>Adresse refusée : plus de %1 caractères.</source>
        <translation>Address refused: over %1 characters.</translation>
    </message>
    <message>
        <source>Adresse refusée : elle ne commence pas par « v1 », ce n&apos;est pas un réglage de harmonie et filtre.</source>
        <translation>Address refused: it does not begin with “v1”, these are not harmonie et filtre settings.</translation>
    </message>
    <message>
        <source>ce n&apos;est pas une paire « clé=valeur » bien codée.</source>
        <translation>this is not a well-encoded “key=value” pair.</translation>
    </message>
    <message>
        <source>une clé ou une valeur ne peut pas contenir de fin de ligne ni de « = » dans la clé.</source>
        <translation>a key or a value cannot contain a line break, nor a key an “=”.</translation>
    </message>
    <message>
        <source>Adresse refusée : %1</source>
        <translation>Address refused: %1</translation>
    </message>
</context>
<context>
    <name>aide</name>
    <message>
        <source>Utilisation : %1 [options] [FICHIER.harmonie]

Part des réglages enregistrés dans FICHIER.harmonie s&apos;il est donné ; les
options l&apos;emportent sur eux. Sans option d&apos;écriture (--enregistre, --mesures,
--temps, --spectre, --bode, --son), ouvre les fenêtres dans l&apos;état donné.
Les nombres s&apos;écrivent avec un point ou une virgule.

Options :
</source>
        <translation>Usage: %1 [options] [FILE.harmonie]

Starts from the settings saved in FILE.harmonie, if given; the options
override them. Without a writing option (--enregistre, --mesures, --temps,
--spectre, --bode, --son), opens the windows in the state given.
Numbers are written with a point or a comma.

Options:
</translation>
    </message>
    <message>
        <source>
Exemples :
  %1 --preset C --filtre B --f0 300 --m 0,2 \
      --mesures mesures.csv --temps carre.svg
  %1 lecon.harmonie --f0 500 --bode bode.pdf
</source>
        <translation>
Examples:
  %1 --preset C --filtre B --f0 300 --m 0.2 \
      --mesures measurements.csv --temps square.svg
  %1 lesson.harmonie --f0 500 --bode bode.pdf
</translation>
    </message>
</context>
<context>
    <name>analyse</name>
    <message>
        <source>Option inconnue : « --%1 ». La liste des options : --help.</source>
        <translation>Unknown option: “--%1”. Run with --help for the list of options.</translation>
    </message>
    <message>
        <source>L&apos;option « %1 » attend une valeur. La liste des options : --help.</source>
        <translation>The option “%1” needs a value. Run with --help for the list of options.</translation>
    </message>
    <message>
        <source>L&apos;option « %1 » ne prend pas de valeur. La liste des options : --help.</source>
        <translation>The option “%1” takes no value. Run with --help for the list of options.</translation>
    </message>
    <message>
        <source>Argument inattendu : « %1 ». La liste des options : --help.</source>
        <translation>Unexpected argument: “%1”. Run with --help for the list of options.</translation>
    </message>
</context>
<context>
    <name>applicationqt</name>
    <message>
        <source>Copier</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Copie vectorielle</source>
        <translation>Vector copy</translation>
    </message>
    <message>
        <source>Graphes temporels</source>
        <translation>Time graphs</translation>
    </message>
    <message>
        <source>Divise l&apos;intervalle de temps par 2</source>
        <translation>Halves the time span</translation>
    </message>
    <message>
        <source>Double l&apos;intervalle de temps</source>
        <translation>Doubles the time span</translation>
    </message>
    <message>
        <source>Spectre(s)</source>
        <translation>Spectra</translation>
    </message>
    <message>
        <source>Valeurs</source>
        <translation>Values</translation>
    </message>
    <message>
        <source>Valeurs des raies</source>
        <translation>Values of the spectral lines</translation>
    </message>
    <message>
        <source>Raies en décibels (20 log de l&apos;amplitude sur la valeur pour 100 %), ou l&apos;échelle d&apos;avant</source>
        <translation>Lines in decibels (20 log of the amplitude over the value for 100%), or back to the previous scale</translation>
    </message>
    <message>
        <source>Réponse du filtre</source>
        <translation>Filter response</translation>
    </message>
    <message>
        <source>&amp;Mesures</source>
        <translation>&amp;Measurements</translation>
    </message>
    <message>
        <source>Tableau des harmoniques, valeurs efficaces et distorsion</source>
        <translation>Table of the harmonics, RMS values and distortion</translation>
    </message>
    <message>
        <source>&amp;Réponse du filtre</source>
        <translation>&amp;Filter response</translation>
    </message>
    <message>
        <source>Diagramme de Bode du filtre, avec les harmoniques du signal</source>
        <translation>Bode plot of the filter, with the signal&apos;s harmonics</translation>
    </message>
    <message>
        <source>&amp;Graphes temporels</source>
        <translation>&amp;Time graphs</translation>
    </message>
    <message>
        <source>Ramène le graphe temporel à l&apos;écran, même réduit ou fermé</source>
        <translation>Brings the time graph back on screen, even when minimized or closed</translation>
    </message>
    <message>
        <source>&amp;Spectre(s)</source>
        <translation>&amp;Spectra</translation>
    </message>
    <message>
        <source>Ramène les spectres à l&apos;écran (un voyant « Spectre » allumé)</source>
        <translation>Brings the spectra back on screen (with a “spectrum” light on)</translation>
    </message>
    <message>
        <source>Ouvre ou ramène Mesures</source>
        <translation>Opens Measurements or brings it back</translation>
    </message>
    <message>
        <source>Ouvre ou ramène la réponse du filtre</source>
        <translation>Opens the filter response or brings it back</translation>
    </message>
    <message>
        <source>&amp;Paramètres</source>
        <translation>S&amp;ettings</translation>
    </message>
    <message>
        <source>Ramène la boîte des paramètres quand elle est ouverte</source>
        <translation>Brings back the settings dialog when it is open</translation>
    </message>
    <message>
        <source>&amp;Disposer</source>
        <translation>&amp;Arrange</translation>
    </message>
    <message>
        <source>Range les fenêtres ouvertes sur l&apos;écran, sans qu&apos;aucune en cache une autre</source>
        <translation>Arranges the open windows on the screen, none hiding another</translation>
    </message>
    <message>
        <source>&amp;Projection</source>
        <translation>&amp;Projection</translation>
    </message>
    <message>
        <source>Graphes et afficheurs agrandis, lisibles du fond d&apos;une salle</source>
        <translation>Larger graphs and displays, readable from the back of a room</translation>
    </message>
    <message>
        <source>Copies pour &amp;impression</source>
        <translation>&amp;Copies for print</translation>
    </message>
    <message>
        <source>Copies sur fond blanc, courbes foncées, légende des courbes</source>
        <translation>Copies on a white background, with dark curves and their legend</translation>
    </message>
    <message>
        <source>Régime &amp;transitoire</source>
        <translation>Switch-on &amp;transient</translation>
    </message>
    <message>
        <source>Le graphe temporel montre le signal appliqué à t = 0, le filtre partant du repos, et le temps d&apos;établissement à 5 % ; « / 2 » et « x 2 » changent le nombre de périodes</source>
        <translation>The time graph shows the signal applied at t = 0, the filter starting from rest, and the 5% settling time; “/ 2” and “x 2” change the number of periods</translation>
    </message>
</context>
<context>
    <name>bode</name>
    <message>
        <source>Gain (dB)</source>
        <translation>Gain (dB)</translation>
    </message>
    <message>
        <source>Déphasage (°)</source>
        <translation>Phase shift (°)</translation>
    </message>
</context>
<context>
    <name>demarrageqt</name>
    <message>
        <source>l&apos;écran « %1 » ne répond pas</source>
        <translation>display “%1” does not respond</translation>
    </message>
    <message>
        <source>aucun écran n&apos;est défini</source>
        <translation>no display is set</translation>
    </message>
    <message>
        <source>%1 : impossible d&apos;ouvrir les fenêtres, %2.
Lancez le programme depuis une session graphique, ou sur un écran virtuel :

  xvfb-run -a -s &quot;-screen 0 1366x900x24&quot; %1

Les exports (--temps, --spectre, --bode, --mesures, --son) n&apos;ont pas besoin d&apos;écran.
</source>
        <translation>%1: cannot open the windows, %2.
Start the program from a graphical session, or on a virtual display:

  xvfb-run -a -s &quot;-screen 0 1366x900x24&quot; %1

The exports (--temps, --spectre, --bode, --mesures, --son) need no display.
</translation>
    </message>
</context>
<context>
    <name>dialogueparametres</name>
    <message>
        <source>« %1 » n&apos;est pas un nombre entier valide</source>
        <translation>“%1” is not a valid whole number</translation>
    </message>
    <message>
        <source>Couleur axes</source>
        <translation>Axes colour</translation>
    </message>
    <message>
        <source>Couleur signal</source>
        <translation>Signal colour</translation>
    </message>
    <message>
        <source>Couleur synthèse</source>
        <translation>Synthesis colour</translation>
    </message>
    <message>
        <source>Couleur sortie</source>
        <translation>Output colour</translation>
    </message>
    <message>
        <source>Couleur harmo11</source>
        <translation>Harmonic 11 colour</translation>
    </message>
    <message>
        <source>Couleur harmo %1</source>
        <translation>Harmonic %1 colour</translation>
    </message>
    <message>
        <source>Couleur spectre Entrée</source>
        <translation>Input spectrum colour</translation>
    </message>
    <message>
        <source>Couleur spectre Sortie</source>
        <translation>Output spectrum colour</translation>
    </message>
    <message>
        <source>Longueur graduations:  %1</source>
        <translation>Tick length: %1</translation>
    </message>
    <message>
        <source>Entrer à nouveau la fréquence</source>
        <translation>Enter the frequency again</translation>
    </message>
    <message>
        <source>Entrer à nouveau l amplitude</source>
        <translation>Enter the amplitude again</translation>
    </message>
    <message>
        <source>Entrer à nouveau le nombre de périodes</source>
        <translation>Enter the number of periods again</translation>
    </message>
    <message>
        <source>Entrer à nouveau le coeff max de la valeur moyenne</source>
        <translation>Enter the mean value&apos;s max coefficient again</translation>
    </message>
    <message>
        <source>Entrer à nouveau le % incrémental</source>
        <translation>Enter the % increment again</translation>
    </message>
    <message>
        <source>Longueur des graduations</source>
        <translation>Tick length</translation>
    </message>
    <message>
        <source>Entrer la longueur des graduations &lt; 30</source>
        <translation>Enter the tick length &lt; 30</translation>
    </message>
    <message>
        <source>Entrer la largeur</source>
        <translation>Enter the width</translation>
    </message>
    <message>
        <source>Largeur en cm &lt; 30</source>
        <translation>Width in cm &lt; 30</translation>
    </message>
    <message>
        <source>Entrer la hauteur</source>
        <translation>Enter the height</translation>
    </message>
    <message>
        <source>Hauteur en cm &lt; 30</source>
        <translation>Height in cm &lt; 30</translation>
    </message>
</context>
<context>
    <name>dialogueparametresqt</name>
    <message>
        <source>Parametres</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Parametres du signal</source>
        <translation>Signal settings</translation>
    </message>
    <message>
        <source>Synthetiseur</source>
        <translation>Synthesizer</translation>
    </message>
    <message>
        <source>Type spectres</source>
        <translation>Spectrum type</translation>
    </message>
    <message>
        <source>Échelle des spectres ; en décibels : bouton « dB » de la fenêtre des spectres</source>
        <translation>Scale of the spectra; in decibels: the “dB” button of the spectrum window</translation>
    </message>
    <message>
        <source>% amp</source>
        <translation>% amp</translation>
    </message>
    <message>
        <source>Ampl</source>
        <translation>Ampl</translation>
    </message>
    <message>
        <source>RMS</source>
        <translation>RMS</translation>
    </message>
    <message>
        <source>Taille graphe copié</source>
        <translation>Copied graph size</translation>
    </message>
    <message>
        <source>Cliquer pour changer</source>
        <translation>Click to change</translation>
    </message>
    <message>
        <source>horiz (cm)</source>
        <translation>horiz (cm)</translation>
    </message>
    <message>
        <source>vertic (cm)</source>
        <translation>vert (cm)</translation>
    </message>
    <message>
        <source>A propos</source>
        <translation>About</translation>
    </message>
    <message>
        <source>harmonie et filtre, version %1</source>
        <translation>harmonie et filtre, version %1</translation>
    </message>
    <message>
        <source>Logiciel libre sous licence MIT</source>
        <translation>Free software under the MIT licence</translation>
    </message>
    <message>
        <source>Parametres graphiques</source>
        <translation>Graph settings</translation>
    </message>
    <message>
        <source>Quadrillage</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>Type de quadrillage</source>
        <translation>Grid type</translation>
    </message>
    <message>
        <source>Plein</source>
        <translation>Solid</translation>
    </message>
    <message>
        <source>Pointillés</source>
        <translation>Dotted</translation>
    </message>
    <message>
        <source>Fond noir</source>
        <translation>Dark background</translation>
    </message>
    <message>
        <source>Type graduations</source>
        <translation>Scale font</translation>
    </message>
    <message>
        <source>Couleurs des courbes:</source>
        <translation>Curve colours:</translation>
    </message>
    <message>
        <source>Cliquer pour choisir la couleur</source>
        <translation>Click to choose the colour</translation>
    </message>
</context>
<context>
    <name>ecouteqt</name>
    <message>
        <source>É&amp;couter</source>
        <translation>&amp;Listen</translation>
    </message>
    <message>
        <source>&amp;Rien</source>
        <translation>&amp;Nothing</translation>
    </message>
    <message>
        <source>&amp;Entrée (le signal synthétisé)</source>
        <translation>&amp;Input (the synthesized signal)</translation>
    </message>
    <message>
        <source>&amp;Sortie (après le filtre)</source>
        <translation>&amp;Output (after the filter)</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Volume de l&apos;écoute, le même pour l&apos;entrée et la sortie</source>
        <translation>Listening volume, the same for input and output</translation>
    </message>
    <message>
        <source>Fréquence inaudible</source>
        <translation>Inaudible frequency</translation>
    </message>
    <message>
        <source>Aucune sortie audio</source>
        <translation>No audio output</translation>
    </message>
    <message>
        <source>Entendre le signal avant ou après le filtre</source>
        <translation>Hear the signal before or after the filter</translation>
    </message>
</context>
<context>
    <name>ecritureatomique</name>
    <message>
        <source>impossible de créer le fichier (disque plein ?)</source>
        <translation>cannot create the file (disk full?)</translation>
    </message>
    <message>
        <source>impossible de créer le fichier (dossier absent ou protégé en écriture)</source>
        <translation>cannot create the file (missing or write-protected folder)</translation>
    </message>
    <message>
        <source>écriture interrompue (disque plein ?)</source>
        <translation>writing interrupted (disk full?)</translation>
    </message>
    <message>
        <source>écriture interrompue (erreur d&apos;entrée-sortie)</source>
        <translation>writing interrupted (input/output error)</translation>
    </message>
    <message>
        <source>c&apos;est un dossier</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>ce n&apos;est pas un fichier ordinaire</source>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <source>le fichier est protégé en écriture, il n&apos;est pas remplacé</source>
        <translation>the file is write-protected, it is not replaced</translation>
    </message>
    <message>
        <source>impossible de remplacer le fichier</source>
        <translation>cannot replace the file</translation>
    </message>
</context>
<context>
    <name>ecrivainqt</name>
    <message>
        <source>écriture impossible sur la sortie standard</source>
        <translation>cannot write to standard output</translation>
    </message>
</context>
<context>
    <name>exports</name>
    <message>
        <source>Impossible d&apos;écrire « %1 » : %2.</source>
        <translation>Cannot write “%1”: %2.</translation>
    </message>
</context>
<context>
    <name>fenetrebode</name>
    <message>
        <source>Réponse du filtre</source>
        <translation>Filter response</translation>
    </message>
</context>
<context>
    <name>fenetremesures</name>
    <message>
        <source>Enregistrer les mesures</source>
        <translation>Save the measurements</translation>
    </message>
    <message>
        <source>mesures.csv</source>
        <translation>measurements.csv</translation>
    </message>
    <message>
        <source>Tableur CSV (*.csv)</source>
        <translation>CSV spreadsheet (*.csv)</translation>
    </message>
    <message>
        <source>Impossible d&apos;enregistrer « %1 » : %2.</source>
        <translation>Could not save “%1”: %2.</translation>
    </message>
</context>
<context>
    <name>fenetremesuresqt</name>
    <message>
        <source>1 / (m ω0) : l&apos;enveloppe du régime libre décroît de e en τ ; pour m &gt; 1, la plus lente des deux</source>
        <translation>1 / (m ω0): the free response&apos;s envelope falls by a factor e in τ; for m &gt; 1, the slower of the two</translation>
    </message>
    <message>
        <source>Pour m &gt; 1 seulement : la plus rapide des deux constantes de temps du régime libre</source>
        <translation>For m &gt; 1 only: the faster of the free response&apos;s two time constants</translation>
    </message>
    <message>
        <source>Pour m &lt; 1 : 2π / (ω0 √(1 − m²)), la période des oscillations du régime libre</source>
        <translation>For m &lt; 1: 2π / (ω0 √(1 − m²)), the period of the free response&apos;s oscillations</translation>
    </message>
    <message>
        <source>Dernier instant où la sortie s&apos;écarte de la sortie permanente de plus de 5 % de son amplitude crête à crête (de sa valeur quand elle est constante)</source>
        <translation>Last instant at which the output differs from the steady-state output by more than 5% of its peak-to-peak amplitude (of its value when it is constant)</translation>
    </message>
    <message>
        <source>Mesures</source>
        <translation>Measurements</translation>
    </message>
    <message>
        <source>Chaque rang : ce que contient l&apos;entrée, ce qu&apos;en fait le filtre, ce qui sort</source>
        <translation>Each rank: what the input holds, what the filter does to it, what comes out</translation>
    </message>
    <message>
        <source>Les signaux entiers, entrée et sortie</source>
        <translation>The whole signals, input and output</translation>
    </message>
    <message>
        <source>Le signal appliqué à t = 0, le filtre partant du repos (avec un filtre)</source>
        <translation>The signal applied at t = 0, the filter starting from rest (with a filter)</translation>
    </message>
    <message>
        <source>&amp;Copier</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>Copie les tableaux (à coller dans un traitement de texte ou un tableur)</source>
        <translation>Copies the tables (to paste into a word processor or a spreadsheet)</translation>
    </message>
    <message>
        <source>&amp;Enregistrer…</source>
        <translation>&amp;Save…</translation>
    </message>
    <message>
        <source>Enregistre les mesures dans un fichier CSV, à ouvrir dans un tableur</source>
        <translation>Saves the measurements in a CSV file, to open in a spreadsheet</translation>
    </message>
    <message>
        <source>&amp;Signaux entiers</source>
        <translation>&amp;Whole signals</translation>
    </message>
    <message>
        <source>&amp;Régime transitoire</source>
        <translation>Switch-on &amp;transient</translation>
    </message>
</context>
<context>
    <name>fenetrespectres</name>
    <message>
        <source>Spectre(s)</source>
        <translation>Spectra</translation>
    </message>
</context>
<context>
    <name>fenetresynthese</name>
    <message>
        <source>Fréquence particulière</source>
        <translation>Custom frequency</translation>
    </message>
    <message>
        <source>Entrer une 1e6&gt;frequence &gt;0 </source>
        <translation>Enter a frequency: 1e6 &gt; f &gt; 0</translation>
    </message>
    <message>
        <source>Mauvaise entrée</source>
        <translation>Invalid input</translation>
    </message>
    <message>
        <source>Bande pass -3dB</source>
        <translation>−3 dB bandwidth</translation>
    </message>
</context>
<context>
    <name>fenetresyntheseqt</name>
    <message>
        <source>Synthese de signaux périodiques et filtrage</source>
        <translation>Periodic signal synthesis and filtering</translation>
    </message>
    <message>
        <source>&amp;Fichier</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Affichage</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Outils</source>
        <translation>&amp;Tools</translation>
    </message>
    <message>
        <source>Fe&amp;nêtres</source>
        <translation>&amp;Windows</translation>
    </message>
    <message>
        <source>Fréquence:</source>
        <translation>Frequency:</translation>
    </message>
    <message>
        <source>Val pour 100%:</source>
        <translation>Value for 100%:</translation>
    </message>
    <message>
        <source>voir signal</source>
        <translation>ideal signal</translation>
    </message>
    <message>
        <source>Parametres</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Synth libre</source>
        <translation>Free synth</translation>
    </message>
    <message>
        <source>Carré       </source>
        <translation>Square</translation>
    </message>
    <message>
        <source>Triangle  </source>
        <translation>Triangle</translation>
    </message>
    <message>
        <source>Monoalt   </source>
        <translation>Half-wave</translation>
    </message>
    <message>
        <source>Bialt        </source>
        <translation>Full-wave</translation>
    </message>
    <message>
        <source>Red tri     </source>
        <translation>3-phase</translation>
    </message>
    <message>
        <source>Valeur moyenne en % de la valeur pour 100%</source>
        <translation>Mean value in % of the value for 100%</translation>
    </message>
    <message>
        <source>Val moyenne</source>
        <translation>Mean value</translation>
    </message>
    <message>
        <source>Cocher pour visualiser cet harmonique</source>
        <translation>Check to show this harmonic</translation>
    </message>
    <message>
        <source>Amplitude de l&apos;harmonique %1 en %</source>
        <translation>Amplitude of harmonic %1 in %</translation>
    </message>
    <message>
        <source>Phase de l&apos;harmonique %1 : -90, 0, 90 ou 180 degrés</source>
        <translation>Phase of harmonic %1: -90, 0, 90 or 180 degrees</translation>
    </message>
    <message>
        <source> d° </source>
        <translation> deg</translation>
    </message>
    <message>
        <source>Rang:</source>
        <translation>Rank:</translation>
    </message>
    <message>
        <source>Définition du signal à l&apos;entrée du filtre</source>
        <translation>Defining the signal at the filter&apos;s input</translation>
    </message>
    <message>
        <source>Type de filtre </source>
        <translation>Filter type </translation>
    </message>
    <message>
        <source>Sans    </source>
        <translation>None</translation>
    </message>
    <message>
        <source>Passe-bas    </source>
        <translation>Low-pass</translation>
    </message>
    <message>
        <source>Passe-haut</source>
        <translation>High-pass</translation>
    </message>
    <message>
        <source>Passe-bande </source>
        <translation>Band-pass</translation>
    </message>
    <message>
        <source>Coupe-bande</source>
        <translation>Band-stop</translation>
    </message>
    <message>
        <source>Bande pass -3dB</source>
        <translation>−3 dB bandwidth</translation>
    </message>
    <message>
        <source>Cliquer pour entrer une valeur </source>
        <translation>Click to enter a value</translation>
    </message>
    <message>
        <source>Tourner pour régler f0 : un tour par décade</source>
        <translation>Turn to set f0: one turn per decade</translation>
    </message>
    <message>
        <source>Amortissement m</source>
        <translation>Damping m</translation>
    </message>
    <message>
        <source>Sortie du filtre</source>
        <translation>Filter output</translation>
    </message>
    <message>
        <source>Superposer sortie et entrée en f (t) </source>
        <translation>Overlay output and input on f (t)</translation>
    </message>
    <message>
        <source>Spectre entrée                    </source>
        <translation>Input spectrum</translation>
    </message>
    <message>
        <source>Spectre sortie                      </source>
        <translation>Output spectrum</translation>
    </message>
</context>
<context>
    <name>fenetretemps</name>
    <message>
        <source>Graphes temporels</source>
        <translation>Time graphs</translation>
    </message>
</context>
<context>
    <name>graphetemps</name>
    <message>
        <source>5 % : %1</source>
        <translation>5%: %1</translation>
    </message>
</context>
<context>
    <name>impression</name>
    <message>
        <source>Signal</source>
        <translation>Signal</translation>
    </message>
    <message>
        <source>Sortie</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>Sortie permanente</source>
        <translation>Steady-state output</translation>
    </message>
    <message>
        <source>Signal idéal</source>
        <translation>Ideal signal</translation>
    </message>
    <message>
        <source>Harmonique %1</source>
        <translation>Harmonic %1</translation>
    </message>
    <message>
        <source>Entrée</source>
        <translation>Input</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Traductions de Qt introuvables : les boîtes standard resteront en anglais.</source>
        <translation>Qt&apos;s own translations were not found: its standard dialogs may show untranslated texts.</translation>
    </message>
</context>
<context>
    <name>menufichierqt</name>
    <message>
        <source>Réglages de harmonie et filtre (*.%1);;Tous les fichiers (*)</source>
        <translation>harmonie et filtre settings (*.%1);;All files (*)</translation>
    </message>
    <message>
        <source>&amp;Nouveau</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>Revient aux réglages de départ</source>
        <translation>Goes back to the start-up settings</translation>
    </message>
    <message>
        <source>&amp;Ouvrir…</source>
        <translation>&amp;Open…</translation>
    </message>
    <message>
        <source>Ouvre des réglages enregistrés</source>
        <translation>Opens saved settings</translation>
    </message>
    <message>
        <source>&amp;Enregistrer</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Enregistre les réglages dans le fichier ouvert</source>
        <translation>Saves the settings in the open file</translation>
    </message>
    <message>
        <source>Enregistrer &amp;sous…</source>
        <translation>Save &amp;as…</translation>
    </message>
    <message>
        <source>Enregistre les réglages dans un nouveau fichier</source>
        <translation>Saves the settings in a new file</translation>
    </message>
    <message>
        <source>Fichiers &amp;récents</source>
        <translation>&amp;Recent files</translation>
    </message>
    <message>
        <source>Ouvrir des réglages</source>
        <translation>Open settings</translation>
    </message>
    <message>
        <source>Impossible d&apos;enregistrer « %1 » : %2.</source>
        <translation>Cannot save “%1”: %2.</translation>
    </message>
    <message>
        <source>Enregistrer les réglages</source>
        <translation>Save settings</translation>
    </message>
    <message>
        <source>leçon.harmonie</source>
        <translation>lesson.harmonie</translation>
    </message>
    <message>
        <source>Réglages modifiés</source>
        <translation>Settings changed</translation>
    </message>
    <message>
        <source>Les réglages de « %1 » ont changé depuis leur enregistrement.</source>
        <translation>The settings of “%1” have changed since they were saved.</translation>
    </message>
    <message>
        <source>Les enregistrer ?</source>
        <translation>Save them?</translation>
    </message>
    <message>
        <source>&amp;Ne pas enregistrer</source>
        <translation>&amp;Don&apos;t save</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Les réglages ont changé et n&apos;ont jamais été enregistrés.</source>
        <translation>The settings have changed and have never been saved.</translation>
    </message>
</context>
<context>
    <name>options</name>
    <message>
        <source>synthèse libre</source>
        <translation>free synthesis</translation>
    </message>
    <message>
        <source>carré</source>
        <translation>square</translation>
    </message>
    <message>
        <source>triangle</source>
        <translation>triangle</translation>
    </message>
    <message>
        <source>monoalternance</source>
        <translation>half-wave rectified</translation>
    </message>
    <message>
        <source>bialternance</source>
        <translation>full-wave rectified</translation>
    </message>
    <message>
        <source>redressement triphasé</source>
        <translation>three-phase rectified</translation>
    </message>
    <message>
        <source>% de la valeur pour 100 %</source>
        <translation>% of the value for 100%</translation>
    </message>
    <message>
        <source>pourcentage</source>
        <translation>percentage</translation>
    </message>
    <message>
        <source>amplitude</source>
        <translation>amplitude</translation>
    </message>
    <message>
        <source>valeur efficace</source>
        <translation>RMS value</translation>
    </message>
    <message>
        <source>décibels</source>
        <translation>decibels</translation>
    </message>
    <message>
        <source>sans</source>
        <translation>none</translation>
    </message>
    <message>
        <source>sans filtre</source>
        <translation>no filter</translation>
    </message>
    <message>
        <source>passe-bas</source>
        <translation>low-pass</translation>
    </message>
    <message>
        <source>passe-haut</source>
        <translation>high-pass</translation>
    </message>
    <message>
        <source>passe-bande</source>
        <translation>band-pass</translation>
    </message>
    <message>
        <source>coupe-bande</source>
        <translation>band-stop</translation>
    </message>
    <message>
        <source>une lettre parmi %1</source>
        <translation>one of the letters %1</translation>
    </message>
    <message>
        <source>Forme prédéfinie : %1.</source>
        <translation>Preset waveform: %1.</translation>
    </message>
    <message>
        <source>Harmonique de rang N (1 à %1) d&apos;amplitude AMP (nombre entier de 0 à 100 %) et de phase PHASE (%2 ou %3 °). Se répète.</source>
        <translation>Harmonic of rank N (1 to %1) with amplitude AMP (whole number from 0 to 100%) and phase PHASE (%2 or %3°). Repeatable.</translation>
    </message>
    <message>
        <source>N=AMP ou N=AMP@PHASE, avec le rang N de 1 à %1, l&apos;amplitude AMP, nombre entier de 0 à 100 (%), et la phase PHASE parmi %2, %3 (°)</source>
        <translation>N=AMP or N=AMP@PHASE, with rank N from 1 to %1, amplitude AMP a whole number from 0 to 100 (%), and phase PHASE one of %2, %3 (°)</translation>
    </message>
    <message>
        <source>Valeur moyenne en % de la valeur pour 100 % (nombre entier de %1 à %2).</source>
        <translation>Mean value in % of the value for 100% (whole number from %1 to %2).</translation>
    </message>
    <message>
        <source>Fréquence du fondamental en Hz (nombre entier de 1 à %1).</source>
        <translation>Frequency of the fundamental in Hz (whole number from 1 to %1).</translation>
    </message>
    <message>
        <source>un nombre entier de 1 à %1 (Hz)</source>
        <translation>a whole number from 1 to %1 (Hz)</translation>
    </message>
    <message>
        <source>Valeur pour 100 % (supérieure à 0, au plus %1).</source>
        <translation>Value for 100% (greater than 0, at most %1).</translation>
    </message>
    <message>
        <source>un nombre supérieur à 0 et au plus %1</source>
        <translation>a number greater than 0 and at most %1</translation>
    </message>
    <message>
        <source>Nombre de périodes affichées (supérieur à 0, inférieur à %1).</source>
        <translation>Number of periods shown (greater than 0, less than %1).</translation>
    </message>
    <message>
        <source>un nombre supérieur à 0 et inférieur à %1</source>
        <translation>a number greater than 0 and less than %1</translation>
    </message>
    <message>
        <source>Filtre : %1.</source>
        <translation>Filter: %1.</translation>
    </message>
    <message>
        <source>Fréquence caractéristique du filtre en Hz (plus de %1, au plus %2 ; arrondie au hertz).</source>
        <translation>Characteristic frequency of the filter in Hz (over %1, at most %2; rounded to the nearest hertz).</translation>
    </message>
    <message>
        <source>un nombre supérieur à %1 et au plus %2 (Hz)</source>
        <translation>a number greater than %1 and at most %2 (Hz)</translation>
    </message>
    <message>
        <source>Amortissement du filtre (%1 à %2 ; par pas de %3).</source>
        <translation>Damping of the filter (%1 to %2; in steps of %3).</translation>
    </message>
    <message>
        <source>un nombre de %1 à %2</source>
        <translation>a number from %1 to %2</translation>
    </message>
    <message>
        <source>Régime transitoire sur N périodes (%1 à %2) : le graphe temporel montre le signal appliqué à t = 0 et le filtre partant du repos.</source>
        <translation>Switch-on transient over N periods (%1 to %2): the time graph shows the signal applied at t = 0 and the filter starting from rest.</translation>
    </message>
    <message>
        <source>un nombre de %1 à %2 (périodes)</source>
        <translation>a number from %1 to %2 (periods)</translation>
    </message>
    <message>
        <source>Échelle des spectres : %1 (20 log de l&apos;amplitude sur la valeur pour 100 %, à partir de %2 dB).</source>
        <translation>Scale of the spectra: %1 (20 log of the amplitude over the value for 100%, from %2 dB up).</translation>
    </message>
    <message>
        <source>LxH</source>
        <translation>WxH</translation>
    </message>
    <message>
        <source>Taille des images écrites en pixels (%1 à %2 chacune ; %3x%4 sinon).</source>
        <translation>Size of the pictures written, in pixels (%1 to %2 each; %3x%4 otherwise).</translation>
    </message>
    <message>
        <source>LxH en pixels, chacun un nombre entier de %1 à %2 (moins de 30 cm)</source>
        <translation>WxH in pixels, each a whole number from %1 to %2 (under 30 cm)</translation>
    </message>
    <message>
        <source>FICHIER</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>un fichier .svg, .pdf ou .png</source>
        <translation>a .svg, .pdf or .png file</translation>
    </message>
    <message>
        <source>Écrit les réglages (ceux du fichier ouvert, changés par les options) dans un fichier .harmonie, sans ouvrir de fenêtre.</source>
        <translation>Writes the settings (those of the file opened, changed by the options) to a .harmonie file, without opening a window.</translation>
    </message>
    <message>
        <source>un fichier .harmonie</source>
        <translation>a .harmonie file</translation>
    </message>
    <message>
        <source>Écrit le tableau des mesures sans ouvrir de fenêtre : .csv, .html, ou - pour du CSV sur la sortie standard.</source>
        <translation>Writes the table of measurements without opening a window: .csv, .html, or - for CSV on standard output.</translation>
    </message>
    <message>
        <source>un fichier .csv ou .html, ou - pour la sortie standard</source>
        <translation>a .csv or .html file, or - for standard output</translation>
    </message>
    <message>
        <source>Écrit le graphe temporel sans ouvrir de fenêtre : .svg, .pdf ou .png ; ou .csv pour ses courbes en nombres (instant, entrée, sortie, et en régime transitoire la sortie permanente).</source>
        <translation>Writes the time graph without opening a window: .svg, .pdf or .png; or .csv for its curves as numbers (time, input, output, and for a switch-on transient the steady-state output).</translation>
    </message>
    <message>
        <source>un fichier .svg, .pdf, .png ou .csv</source>
        <translation>a .svg, .pdf, .png or .csv file</translation>
    </message>
    <message>
        <source>Écrit les spectres d&apos;entrée et de sortie sans ouvrir de fenêtre : .svg, .pdf ou .png.</source>
        <translation>Writes the input and output spectra without opening a window: .svg, .pdf or .png.</translation>
    </message>
    <message>
        <source>Écrit la réponse du filtre (diagramme de Bode) sans ouvrir de fenêtre : .svg, .pdf ou .png.</source>
        <translation>Writes the filter response (Bode plot) without opening a window: .svg, .pdf or .png.</translation>
    </message>
    <message>
        <source>FICHIER.wav</source>
        <translation>FILE.wav</translation>
    </message>
    <message>
        <source>Écrit 2 s du signal en son (48 kHz, 16 bits, mono) sans ouvrir de fenêtre.</source>
        <translation>Writes 2 s of the signal as sound (48 kHz, 16 bits, mono) without opening a window.</translation>
    </message>
    <message>
        <source>un fichier .wav</source>
        <translation>a .wav file</translation>
    </message>
    <message>
        <source>Ce que --son fait entendre : l&apos;entrée (par défaut) ou la sortie du filtre.</source>
        <translation>What --son plays: the input (by default) or the filter&apos;s output.</translation>
    </message>
    <message>
        <source>entree ou sortie</source>
        <translation>entree or sortie</translation>
    </message>
    <message>
        <source>Écrit les nombres de --mesures, --temps, --spectre et --bode comme on les lit dans la langue du système (en français : virgule décimale, « ; » entre les champs du CSV) ; sinon, point décimal et virgules.</source>
        <translation>Writes the numbers of --mesures, --temps, --spectre and --bode as they read in the system&apos;s language (in French: decimal comma, “;” between the CSV&apos;s fields); otherwise, decimal point and commas.</translation>
    </message>
    <message>
        <source>Ouvre les fenêtres en projection : textes, traits et repères des graphes agrandis, lisibles du fond d&apos;une salle.</source>
        <translation>Opens the windows for projection: the graphs&apos; texts, lines and marks enlarged, readable from the back of a room.</translation>
    </message>
    <message>
        <source>Copies et images écrites pour l&apos;impression : courbes foncées sur fond blanc, légende des courbes du graphe temporel.</source>
        <translation>Copies and pictures written for print: dark curves on a white background, a legend for the time graph&apos;s curves.</translation>
    </message>
    <message>
        <source>Langue des textes du programme : fr (français) ou en (anglais). Par défaut, celle du système (anglais quand LC_ALL, LC_MESSAGES ou LANG commence par en, français sinon).</source>
        <translation>Language of the program&apos;s texts: fr (French) or en (English). By default, the system&apos;s (English when LC_ALL, LC_MESSAGES or LANG begins with en, French otherwise).</translation>
    </message>
    <message>
        <source>fr (français) ou en (anglais)</source>
        <translation>fr (French) or en (English)</translation>
    </message>
    <message>
        <source>Affiche cette aide.</source>
        <translation>Shows this help.</translation>
    </message>
    <message>
        <source>un nombre entier de %1 à %2 (% de la valeur pour 100 %)</source>
        <translation>a whole number from %1 to %2 (% of the value for 100%)</translation>
    </message>
    <message>
        <source>Valeur refusée pour --%1 : « %2 ». Attendu : %3.</source>
        <translation>Value refused for --%1: “%2”. Expected: %3.</translation>
    </message>
</context>
<context>
    <name>page</name>
    <message>
        <source>Synthèse de signaux périodiques et filtrage</source>
        <translation>Periodic signal synthesis and filtering</translation>
    </message>
    <message>
        <source>Ouvrir…</source>
        <translation>Open…</translation>
    </message>
    <message>
        <source>Ouvrir un fichier de réglages (.harmonie), comme le programme de bureau les écrit</source>
        <translation>Open a settings file (.harmonie), as the desktop program writes them</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Enregistrer les réglages dans un fichier que le programme de bureau ouvre</source>
        <translation>Save the settings in a file the desktop program opens</translation>
    </message>
    <message>
        <source>Paramètres</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Mesures</source>
        <translation>Measurements</translation>
    </message>
    <message>
        <source>Réponse du filtre</source>
        <translation>Filter response</translation>
    </message>
    <message>
        <source>Partager</source>
        <translation>Share</translation>
    </message>
    <message>
        <source>Copier l&apos;adresse de la page : elle garde le signal, le filtre et l&apos;affichage</source>
        <translation>Copy the page&apos;s address: it keeps the signal, the filter and the display</translation>
    </message>
    <message>
        <source>Langue de la page</source>
        <translation>Page language</translation>
    </message>
    <message>
        <source>Définition du signal à l&apos;entrée du filtre</source>
        <translation>The signal at the filter&apos;s input</translation>
    </message>
    <message>
        <source>Signaux préréglés</source>
        <translation>Preset signals</translation>
    </message>
    <message>
        <source>voir signal</source>
        <translation>ideal signal</translation>
    </message>
    <message>
        <source>Filtre</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Type de filtre</source>
        <translation>Filter type</translation>
    </message>
    <message>
        <source>Cliquer pour entrer une valeur</source>
        <translation>Click to enter a value</translation>
    </message>
    <message>
        <source>f0, un tour par décade</source>
        <translation>f0, one turn per decade</translation>
    </message>
    <message>
        <source>Tourner pour régler f0 : un tour par décade, la décade suivante en passant par le haut (flèches, Page préc./suiv., molette de la souris)</source>
        <translation>Turn to set f0: one turn per decade, on into the next decade past the top (arrows, Page Up/Down, mouse wheel)</translation>
    </message>
    <message>
        <source>Bande passante à -3 dB :</source>
        <translation>−3 dB bandwidth:</translation>
    </message>
    <message>
        <source>Écouter</source>
        <translation>Listen</translation>
    </message>
    <message>
        <source>Entendre le signal avant ou après le filtre</source>
        <translation>Hear the signal before or after the filter</translation>
    </message>
    <message>
        <source>Rien</source>
        <translation>Nothing</translation>
    </message>
    <message>
        <source>Entrée (le signal synthétisé)</source>
        <translation>Input (the synthesized signal)</translation>
    </message>
    <message>
        <source>Sortie (après le filtre)</source>
        <translation>Output (after the filter)</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Volume de l&apos;écoute, le même pour l&apos;entrée et la sortie</source>
        <translation>Listening volume, the same for input and output</translation>
    </message>
    <message>
        <source>Fréquence inaudible</source>
        <translation>Inaudible frequency</translation>
    </message>
    <message>
        <source>Sortie du filtre</source>
        <translation>Filter output</translation>
    </message>
    <message>
        <source>Superposer sortie et entrée en f (t)</source>
        <translation>Overlay output and input on f (t)</translation>
    </message>
    <message>
        <source>Spectre entrée</source>
        <translation>Input spectrum</translation>
    </message>
    <message>
        <source>Spectre sortie</source>
        <translation>Output spectrum</translation>
    </message>
    <message>
        <source>Signal en fonction du temps</source>
        <translation>Signal versus time</translation>
    </message>
    <message>
        <source>Diviser par 2 la durée montrée</source>
        <translation>Halve the time shown</translation>
    </message>
    <message>
        <source>Doubler la durée montrée</source>
        <translation>Double the time shown</translation>
    </message>
    <message>
        <source>Copier</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Télécharger PNG</source>
        <translation>Download PNG</translation>
    </message>
    <message>
        <source>Télécharger l&apos;image (PNG)</source>
        <translation>Download the picture (PNG)</translation>
    </message>
    <message>
        <source>Télécharger le dessin vectoriel (SVG), net à toute taille</source>
        <translation>Download the vector drawing (SVG), sharp at any size</translation>
    </message>
    <message>
        <source>Copier le graphe du signal</source>
        <translation>Copy the signal graph</translation>
    </message>
    <message>
        <source>Télécharger le graphe du signal en PNG</source>
        <translation>Download the signal graph as PNG</translation>
    </message>
    <message>
        <source>Télécharger le graphe du signal en SVG</source>
        <translation>Download the signal graph as SVG</translation>
    </message>
    <message>
        <source>Copies pour impression</source>
        <translation>Copies for print</translation>
    </message>
    <message>
        <source>Copies sur fond blanc, courbes foncées, légende des courbes</source>
        <translation>Copies on white, dark curves, a legend of the curves</translation>
    </message>
    <message>
        <source>Régime transitoire</source>
        <translation>Switch-on transient</translation>
    </message>
    <message>
        <source>Le signal appliqué à t = 0, le filtre partant du repos, et le temps d&apos;établissement à 5 % ; « / 2 » et « x 2 » changent le nombre de périodes</source>
        <translation>The signal applied at t = 0, the filter starting from rest, and the 5% settling time; “/ 2” and “x 2” change the number of periods</translation>
    </message>
    <message>
        <source>Spectres</source>
        <translation>Spectra</translation>
    </message>
    <message>
        <source>Copier les spectres</source>
        <translation>Copy the spectra</translation>
    </message>
    <message>
        <source>Télécharger les spectres en PNG</source>
        <translation>Download the spectra as PNG</translation>
    </message>
    <message>
        <source>Télécharger les spectres en SVG</source>
        <translation>Download the spectra as SVG</translation>
    </message>
    <message>
        <source>Copier la réponse du filtre</source>
        <translation>Copy the filter response</translation>
    </message>
    <message>
        <source>Télécharger la réponse du filtre en PNG</source>
        <translation>Download the filter response as PNG</translation>
    </message>
    <message>
        <source>Télécharger la réponse du filtre en SVG</source>
        <translation>Download the filter response as SVG</translation>
    </message>
    <message>
        <source>Paramètres du signal</source>
        <translation>Signal settings</translation>
    </message>
    <message>
        <source>Fréquence: (&lt;1MHz)</source>
        <translation>Frequency: (&lt;1MHz)</translation>
    </message>
    <message>
        <source>Amplitude max des harmoniques</source>
        <translation>Max amplitude of the harmonics</translation>
    </message>
    <message>
        <source>Nb de périodes visualisées&lt;10</source>
        <translation>Periods shown (&lt;10)</translation>
    </message>
    <message>
        <source>Synthétiseur</source>
        <translation>Synthesizer</translation>
    </message>
    <message>
        <source>Coeff max valmoy&lt;=10</source>
        <translation>Max mean coeff&lt;=10</translation>
    </message>
    <message>
        <source>Incrément (%) avec touches</source>
        <translation>Increment (%) with keys</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Paramètres graphiques</source>
        <translation>Graph settings</translation>
    </message>
    <message>
        <source>Quadrillage</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>Quadrillage en pointillés</source>
        <translation>Dotted grid</translation>
    </message>
    <message>
        <source>Fond noir</source>
        <translation>Dark background</translation>
    </message>
    <message>
        <source>Type spectres</source>
        <translation>Spectrum type</translation>
    </message>
    <message>
        <source>Type spectres :</source>
        <translation>Spectrum type:</translation>
    </message>
    <message>
        <source>% amp</source>
        <translation>% amp</translation>
    </message>
    <message>
        <source>Ampl</source>
        <translation>Ampl</translation>
    </message>
    <message>
        <source>20 log de l&apos;amplitude sur la valeur pour 100 %, à partir de -80 dB</source>
        <translation>20 log of the amplitude over the value for 100%, from -80 dB</translation>
    </message>
    <message>
        <source>Couleurs des courbes</source>
        <translation>Curve colours</translation>
    </message>
    <message>
        <source>Copier les mesures</source>
        <translation>Copy the measurements</translation>
    </message>
    <message>
        <source>Télécharger le CSV</source>
        <translation>Download the CSV</translation>
    </message>
    <message>
        <source>Synth libre</source>
        <translation>Free synth</translation>
    </message>
    <message>
        <source>Carré</source>
        <translation>Square</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Triangle</translation>
    </message>
    <message>
        <source>Monoalt</source>
        <translation>Half-wave</translation>
    </message>
    <message>
        <source>Bialt</source>
        <translation>Full-wave</translation>
    </message>
    <message>
        <source>Red tri</source>
        <translation>3-phase</translation>
    </message>
    <message>
        <source>Sans</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Sans filtre</source>
        <translation>No filter</translation>
    </message>
    <message>
        <source>Passe-bas</source>
        <translation>Low-pass</translation>
    </message>
    <message>
        <source>Filtre passe-bas</source>
        <translation>Low-pass filter</translation>
    </message>
    <message>
        <source>Passe-haut</source>
        <translation>High-pass</translation>
    </message>
    <message>
        <source>Filtre passe-haut</source>
        <translation>High-pass filter</translation>
    </message>
    <message>
        <source>Passe-bande</source>
        <translation>Band-pass</translation>
    </message>
    <message>
        <source>Filtre passe-bande</source>
        <translation>Band-pass filter</translation>
    </message>
    <message>
        <source>Coupe-bande</source>
        <translation>Band-stop</translation>
    </message>
    <message>
        <source>Filtre coupe-bande</source>
        <translation>Band-stop filter</translation>
    </message>
    <message>
        <source>signal</source>
        <translation>signal</translation>
    </message>
    <message>
        <source>spectres</source>
        <translation>spectra</translation>
    </message>
    <message>
        <source>reponse-du-filtre</source>
        <translation>filter-response</translation>
    </message>
    <message>
        <source>Cliquer pour choisir la couleur</source>
        <translation>Click to choose the colour</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>f0 : %1</source>
        <translation>f0: %1</translation>
    </message>
    <message>
        <source>m : %1</source>
        <translation>m: %1</translation>
    </message>
    <message>
        <source>Fermer ce message</source>
        <translation>Close this message</translation>
    </message>
    <message>
        <source>La page s&apos;ouvre sur l&apos;état de départ.</source>
        <translation>The page opens in its starting state.</translation>
    </message>
    <message>
        <source>Rien n&apos;a changé.</source>
        <translation>Nothing has changed.</translation>
    </message>
    <message>
        <source>Moy</source>
        <translation>Mean</translation>
    </message>
    <message>
        <source>Valeur moyenne</source>
        <translation>Mean value</translation>
    </message>
    <message>
        <source>Valeur moyenne en % de la valeur pour 100%</source>
        <translation>Mean value in % of the value for 100%</translation>
    </message>
    <message>
        <source>Harmonique %1</source>
        <translation>Harmonic %1</translation>
    </message>
    <message>
        <source>Amplitude de l&apos;harmonique %1 en %</source>
        <translation>Amplitude of harmonic %1 in %</translation>
    </message>
    <message>
        <source>Phase de l&apos;harmonique %1</source>
        <translation>Phase of harmonic %1</translation>
    </message>
    <message>
        <source>Voir l&apos;harmonique %1 seul</source>
        <translation>Show harmonic %1 alone</translation>
    </message>
    <message>
        <source>Cocher pour visualiser cet harmonique</source>
        <translation>Check to show this harmonic</translation>
    </message>
    <message>
        <source>Amortissement m</source>
        <translation>Damping m</translation>
    </message>
    <message>
        <source>lecon</source>
        <translation>lesson</translation>
    </message>
    <message>
        <source>Image copiée.</source>
        <translation>Picture copied.</translation>
    </message>
    <message>
        <source>Copie refusée par le navigateur : utilisez « Télécharger ».</source>
        <translation>Copy refused by the browser: use “Download”.</translation>
    </message>
    <message>
        <source>Mesures copiées.</source>
        <translation>Measurements copied.</translation>
    </message>
    <message>
        <source>Copie refusée par le navigateur : utilisez « Télécharger le CSV ».</source>
        <translation>Copy refused by the browser: use “Download the CSV”.</translation>
    </message>
    <message>
        <source>mesures</source>
        <translation>measurements</translation>
    </message>
    <message>
        <source>Adresse copiée : qui l&apos;ouvre voit ce signal, ce filtre et cet affichage.</source>
        <translation>Address copied: whoever opens it sees this signal, this filter and this display.</translation>
    </message>
    <message>
        <source>Copie refusée par le navigateur : copiez l&apos;adresse de la page.</source>
        <translation>Copy refused by the browser: copy the page&apos;s address.</translation>
    </message>
</context>
<context>
    <name>reglagesdecrits</name>
    <message>
        <source>Fréquence: (&lt;1MHz)</source>
        <translation>Frequency: (&lt;1MHz)</translation>
    </message>
    <message>
        <source>Amplitude max des harmoniques</source>
        <translation>Max amplitude of the harmonics</translation>
    </message>
    <message>
        <source>Nb de périodes visualisées&lt;10</source>
        <translation>Periods shown (&lt;10)</translation>
    </message>
    <message>
        <source>Coeff max valmoy&lt;=10</source>
        <translation>Max mean coeff&lt;=10</translation>
    </message>
    <message>
        <source>Incrément (%) avec touches</source>
        <translation>Increment (%) with keys</translation>
    </message>
</context>
<context>
    <name>reglagesfichier</name>
    <message>
        <source>un nombre entier de %1 à %2</source>
        <translation>a whole number from %1 to %2</translation>
    </message>
    <message>
        <source>un nombre de %1 à %2</source>
        <translation>a number from %1 to %2</translation>
    </message>
    <message>
        <source>oui ou non</source>
        <translation>oui or non</translation>
    </message>
    <message>
        <source>une lettre parmi %1</source>
        <translation>one of the letters %1</translation>
    </message>
    <message>
        <source>une couleur #RRGGBB (rouge, vert, bleu en chiffres hexadécimaux)</source>
        <translation>a colour #RRGGBB (red, green, blue in hexadecimal digits)</translation>
    </message>
    <message>
        <source>-90, 0, 90 ou 180 (degrés)</source>
        <translation>-90, 0, 90 or 180 (degrees)</translation>
    </message>
    <message>
        <source>un nombre supérieur à 0 et au plus %1</source>
        <translation>a number greater than 0 and at most %1</translation>
    </message>
    <message>
        <source>un nombre supérieur à 0 et inférieur à %1</source>
        <translation>a number greater than 0 and less than %1</translation>
    </message>
    <message>
        <source>non, ou un nombre supérieur à %1 et au plus %2</source>
        <translation>non, or a number greater than %1 and at most %2</translation>
    </message>
    <message>
        <source>un nom de police non vide d&apos;au plus %1 octets</source>
        <translation>a non-empty font name of at most %1 bytes</translation>
    </message>
    <message>
        <source>Ligne %1 : %2</source>
        <translation>Line %1: %2</translation>
    </message>
    <message>
        <source>ligne trop longue (plus de %1 octets).</source>
        <translation>line too long (over %1 bytes).</translation>
    </message>
    <message>
        <source>caractère nul.</source>
        <translation>null character.</translation>
    </message>
    <message>
        <source>caractère de contrôle (code %1).</source>
        <translation>control character (code %1).</translation>
    </message>
    <message>
        <source>texte qui n&apos;est pas de l&apos;UTF-8 valide.</source>
        <translation>text that is not valid UTF-8.</translation>
    </message>
    <message>
        <source>« %1 »</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>« %1… »</source>
        <translation>“%1…”</translation>
    </message>
    <message>
        <source>valeur refusée pour %1 : %2. Attendu : %3.</source>
        <translation>value refused for %1: %2. Expected: %3.</translation>
    </message>
    <message>
        <source>« version = %1 » attendu avant %2.</source>
        <translation>“version = %1” expected before %2.</translation>
    </message>
    <message>
        <source>version %1 inconnue. Attendu : %2 (un fichier d&apos;une version plus récente du programme ne s&apos;ouvre pas ici).</source>
        <translation>unknown version %1. Expected: %2 (a file from a newer version of the program does not open here).</translation>
    </message>
    <message>
        <source>« = » manquant dans %1. Attendu : clé = valeur.</source>
        <translation>“=” missing in %1. Expected: key = value.</translation>
    </message>
    <message>
        <source>clé inconnue %1.</source>
        <translation>unknown key %1.</translation>
    </message>
    <message>
        <source>clé %1 déjà donnée ligne %2.</source>
        <translation>key %1 already given on line %2.</translation>
    </message>
    <message>
        <source>« version = %1 » manquant.</source>
        <translation>“version = %1” missing.</translation>
    </message>
    <message>
        <source>%1 avec coefmoyenne = %2</source>
        <translation>%1 with coefmoyenne = %2</translation>
    </message>
    <message>
        <source>Fichier refusé : plus de %1 octets, ce n&apos;est pas un fichier de réglages.</source>
        <translation>File refused: over %1 bytes, it is not a settings file.</translation>
    </message>
    <message>
        <source>ce n&apos;est pas un fichier de réglages de harmonie et filtre : la première ligne doit être « %1 ».</source>
        <translation>this is not a harmonie et filtre settings file: the first line must be “%1”.</translation>
    </message>
    <message>
        <source>%1 après la dernière ligne « %2 » (ligne %3).</source>
        <translation>%1 after the last line “%2” (line %3).</translation>
    </message>
    <message>
        <source>le fichier s&apos;arrête avant sa dernière ligne « %1 » qu&apos;il annonce : il semble coupé.</source>
        <translation>the file stops before its last line “%1”, which it announces: it seems cut short.</translation>
    </message>
    <message>
        <source>la clé %1 manque</source>
        <translation>the key %1 is missing</translation>
    </message>
    <message>
        <source>%1 clés manquent, dont %2</source>
        <translation>%1 keys are missing, %2 among them</translation>
    </message>
    <message>
        <source>le fichier semble coupé : %1, et sa dernière ligne « %2 » aussi.</source>
        <translation>the file seems cut short: %1, and so is its last line “%2”.</translation>
    </message>
</context>
<context>
    <name>reglagesouverts</name>
    <message>
        <source>C&apos;est un dossier, pas un fichier.</source>
        <translation>This is a folder, not a file.</translation>
    </message>
    <message>
        <source>Fichier introuvable.</source>
        <translation>File not found.</translation>
    </message>
    <message>
        <source>Lecture non permise.</source>
        <translation>Reading not allowed.</translation>
    </message>
    <message>
        <source>Lecture impossible.</source>
        <translation>Cannot be read.</translation>
    </message>
    <message>
        <source>Impossible d&apos;ouvrir « %1 ». %2</source>
        <translation>Cannot open “%1”. %2</translation>
    </message>
    <message>
        <source>Sans titre</source>
        <translation>Untitled</translation>
    </message>
</context>
<context>
    <name>servicesqt</name>
    <message>
        <source>Erreur</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Choisir une couleur</source>
        <translation>Choose a colour</translation>
    </message>
</context>
<context>
    <name>servicesweb</name>
    <message>
        <source>pas de fichier dans le navigateur</source>
        <translation>no files in the browser</translation>
    </message>
</context>
<context>
    <name>spectre</name>
    <message>
        <source>Entree</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>Sortie</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>AMP</source>
        <translation>AMP</translation>
    </message>
    <message>
        <source>RMS</source>
        <translation>RMS</translation>
    </message>
    <message>
        <source>plancher %1 dB</source>
        <translation>floor %1 dB</translation>
    </message>
</context>
<context>
    <name>tablesmesures</name>
    <message>
        <source>Rang</source>
        <translation>Harmonic</translation>
    </message>
    <message>
        <source>Valeur efficace sans la moyenne (u)</source>
        <translation>RMS value without the mean (u)</translation>
    </message>
    <message>
        <source>Constante de temps rapide τ₂ (s)</source>
        <translation>Fast time constant τ₂ (s)</translation>
    </message>
    <message>
        <source>Entrée (%)</source>
        <translation>Input (%)</translation>
    </message>
    <message>
        <source>Entrée crête (u)</source>
        <translation>Input peak (u)</translation>
    </message>
    <message>
        <source>Entrée eff. (u)</source>
        <translation>Input RMS (u)</translation>
    </message>
    <message>
        <source>Phase entrée (°)</source>
        <translation>Input phase (°)</translation>
    </message>
    <message>
        <source>Gain |T|</source>
        <translation>Gain |T|</translation>
    </message>
    <message>
        <source>Gain (dB)</source>
        <translation>Gain (dB)</translation>
    </message>
    <message>
        <source>Déphasage (°)</source>
        <translation>Phase shift (°)</translation>
    </message>
    <message>
        <source>Sortie (%)</source>
        <translation>Output (%)</translation>
    </message>
    <message>
        <source>Sortie crête (u)</source>
        <translation>Output peak (u)</translation>
    </message>
    <message>
        <source>Sortie eff. (u)</source>
        <translation>Output RMS (u)</translation>
    </message>
    <message>
        <source>Phase sortie (°)</source>
        <translation>Output phase (°)</translation>
    </message>
    <message>
        <source>Puissance entrée (%)</source>
        <translation>Input power (%)</translation>
    </message>
    <message>
        <source>Puissance sortie (%)</source>
        <translation>Output power (%)</translation>
    </message>
    <message>
        <source>Grandeur</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Entrée</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>Sortie</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>Valeur moyenne (u)</source>
        <translation>Mean value (u)</translation>
    </message>
    <message>
        <source>Valeur efficace (u)</source>
        <translation>RMS value (u)</translation>
    </message>
    <message>
        <source>Distorsion harmonique (%)</source>
        <translation>Harmonic distortion (%)</translation>
    </message>
    <message>
        <source>Valeur crête (u)</source>
        <translation>Peak value (u)</translation>
    </message>
    <message>
        <source>Crête à crête (u)</source>
        <translation>Peak to peak (u)</translation>
    </message>
    <message>
        <source>Facteur de crête</source>
        <translation>Crest factor</translation>
    </message>
    <message>
        <source>Facteur de forme</source>
        <translation>Form factor</translation>
    </message>
    <message>
        <source>Puissance sortie / entrée (dB)</source>
        <translation>Output / input power (dB)</translation>
    </message>
    <message>
        <source>Régime transitoire</source>
        <translation>Switch-on transient</translation>
    </message>
    <message>
        <source>Constante de temps τ (s)</source>
        <translation>Time constant τ (s)</translation>
    </message>
    <message>
        <source>Pseudo-période (s)</source>
        <translation>Pseudo-period (s)</translation>
    </message>
    <message>
        <source>Établissement à 5 % (s)</source>
        <translation>5% settling time (s)</translation>
    </message>
    <message>
        <source>u : l&apos;unité de la valeur pour 100 % (100 % = %1 u)</source>
        <translation>u: the unit of the value for 100% (100% = %1 u)</translation>
    </message>
    <message>
        <source>Mesures</source>
        <translation>Measurements</translation>
    </message>
</context>
</TS>
