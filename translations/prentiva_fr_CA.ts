<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_CA" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>About Prentiva</source>
        <translation>À propos de Prentiva</translation>
    </message>
    <message>
        <source>Prentiva is one of the few mortgage programs adapted for
Canadian and U.S. mortgage calculation.

It computes the complete amortization schedule of a personal loan or a mortgage, with semi-annual, monthly, annual or quarterly compounding, monthly, two-weekly or weekly payments, changes of the rate and of the payment, and lump-sum prepayments.</source>
        <translation>Prentiva est l’un des rares programmes adaptés au calcul
hypothécaire canadien et américain.

Il calcule le tableau d’amortissement complet d’un prêt personnel ou d’un prêt hypothécaire, avec des intérêts composés semestriellement, mensuellement, annuellement ou trimestriellement, des versements mensuels, aux deux semaines ou hebdomadaires, des changements de taux et de versement, et des remboursements anticipés par paiements forfaitaires.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Affordability</name>
    <message>
        <source>Enter the gross annual income.</source>
        <translation>Entrez le revenu annuel brut.</translation>
    </message>
    <message>
        <source>The monthly debt payments cannot be negative.</source>
        <translation>Les paiements mensuels des dettes ne peuvent pas être négatifs.</translation>
    </message>
    <message>
        <source>The property tax, heating, fees and insurance cannot be negative.</source>
        <translation>Les taxes foncières, le chauffage, les frais et l’assurance ne peuvent pas être négatifs.</translation>
    </message>
    <message>
        <source>The down payment cannot be negative.</source>
        <translation>La mise de fonds ne peut pas être négative.</translation>
    </message>
    <message>
        <source>The interest rate must be from 0 % to %1 %.</source>
        <translation>Le taux d’intérêt doit être de 0 % à %1 %.</translation>
    </message>
    <message>
        <source>The PMI rate must be from 0 % to %1 %.</source>
        <translation>Le taux de l’assurance hypothécaire privée doit être de 0 % à %1 %.</translation>
    </message>
    <message>
        <source>The amortization must be more than 0 and at most %1 years.</source>
        <translation>La période d’amortissement doit être de plus de 0 an et d’au plus %1 ans.</translation>
    </message>
    <message>
        <source>The compounding is not one the program knows.</source>
        <translation>Le programme ne connaît pas cette capitalisation.</translation>
    </message>
</context>
<context>
    <name>AffordabilityCommand</name>
    <message>
        <source>A&amp;ffordability...</source>
        <translation>Capacité d’emp&amp;runt...</translation>
    </message>
    <message>
        <source>How much you can borrow and the dearest home your down payment buys</source>
        <translation>Combien vous pouvez emprunter et la maison la plus chère que votre mise de fonds permet</translation>
    </message>
    <message>
        <source>No loan can be made of these figures: the loan wizard does not take them. Use File &gt; New... to describe the loan.</source>
        <translation>Aucun prêt ne peut être fait de ces montants&#xa0;: l’assistant ne les accepte pas. Utilisez Fichier &gt; Nouveau... pour décrire le prêt.</translation>
    </message>
</context>
<context>
    <name>AffordabilityDialog</name>
    <message>
        <source>Affordability</source>
        <translation>Capacité d’emprunt</translation>
    </message>
    <message>
        <source>Household</source>
        <translation>Ménage</translation>
    </message>
    <message>
        <source>Gross Annual &amp;Income:</source>
        <translation>&amp;Revenu brut annuel&#xa0;:</translation>
    </message>
    <message>
        <source>Other &amp;Debts a Month:</source>
        <translation>Autres &amp;dettes par mois&#xa0;:</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Logement</translation>
    </message>
    <message>
        <source>Property &amp;Tax a Year:</source>
        <translation>&amp;Impôt foncier par année&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Heating a Month:</source>
        <translation>&amp;Chauffage par mois&#xa0;:</translation>
    </message>
    <message>
        <source>Condo or HOA &amp;Fees a Month:</source>
        <translation>&amp;Frais de copropriété par mois&#xa0;:</translation>
    </message>
    <message>
        <source>Home Insurance a &amp;Year:</source>
        <translation>Assurance &amp;habitation par année&#xa0;:</translation>
    </message>
    <message>
        <source>Loan</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Down &amp;Payment:</source>
        <translation>Mise de fo&amp;nds&#xa0;:</translation>
    </message>
    <message>
        <source>Interest &amp;Rate:</source>
        <translation>&amp;Taux d’intérêt&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Amortization (Years):</source>
        <translation>&amp;Amortissement (années)&#xa0;:</translation>
    </message>
    <message>
        <source>P&amp;MI Rate a Year:</source>
        <translation>Taux de l’assurance &amp;privée par année&#xa0;:</translation>
    </message>
    <message>
        <source>Canada: stress test, GDS 39 %, TDS 44 %</source>
        <translation>Canada&#xa0;: simulation de crise, ABD 39&#xa0;%, ATD 44&#xa0;%</translation>
    </message>
    <message>
        <source>United States, conventional: 28 %, 36 %</source>
        <translation>États-Unis, prêt conventionnel&#xa0;: 28&#xa0;%, 36&#xa0;%</translation>
    </message>
    <message>
        <source>United States, FHA: 31 %, 43 %</source>
        <translation>États-Unis, FHA&#xa0;: 31&#xa0;%, 43&#xa0;%</translation>
    </message>
    <message>
        <source>R&amp;ules:</source>
        <translation>Rè&amp;gles&#xa0;:</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Règles</translation>
    </message>
    <message>
        <source>What You Can Borrow</source>
        <translation>Ce que vous pouvez emprunter</translation>
    </message>
    <message>
        <source>Qualifying Rate:</source>
        <translation>Taux admissible&#xa0;:</translation>
    </message>
    <message>
        <source>Maximum Loan:</source>
        <translation>Prêt maximal&#xa0;:</translation>
    </message>
    <message>
        <source>Maximum Price:</source>
        <translation>Prix maximal&#xa0;:</translation>
    </message>
    <message>
        <source>Housing Ratio:</source>
        <translation>Ratio du logement&#xa0;:</translation>
    </message>
    <message>
        <source>Total Debt Ratio:</source>
        <translation>Ratio d’endettement total&#xa0;:</translation>
    </message>
    <message>
        <source>Limit:</source>
        <translation>Limite&#xa0;:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>%1 (at most %2)</source>
        <translation>%1 (au plus %2)</translation>
    </message>
    <message>
        <source>The gross debt service ratio (GDS)</source>
        <translation>Le coefficient d’amortissement brut de la dette (ABD)</translation>
    </message>
    <message>
        <source>The housing ratio</source>
        <translation>Le ratio du logement</translation>
    </message>
    <message>
        <source>The total debt service ratio (TDS)</source>
        <translation>Le coefficient d’amortissement total de la dette (ATD)</translation>
    </message>
    <message>
        <source>The total debt ratio</source>
        <translation>Le ratio d’endettement total</translation>
    </message>
    <message>
        <source>The minimum down payment</source>
        <translation>La mise de fonds minimale</translation>
    </message>
    <message>
        <source>The largest loan the program takes</source>
        <translation>Le plus gros prêt que le programme accepte</translation>
    </message>
    <message>
        <source>&amp;New Loan from This...</source>
        <translation>&amp;Nouveau prêt d’après ces montants...</translation>
    </message>
</context>
<context>
    <name>Apr</name>
    <message>
        <source>The amount financed must be more than 0 and no larger than any amount the program takes.</source>
        <translation>Le montant financé doit être supérieur à 0 et ne pas dépasser le plus grand montant que le programme accepte.</translation>
    </message>
    <message>
        <source>The loan has no payment periods a year.</source>
        <translation>Le prêt n’a aucune période de versement par année.</translation>
    </message>
    <message>
        <source>A payment or its time is below 0.</source>
        <translation>Un versement, ou le moment où il est dû, est inférieur à 0.</translation>
    </message>
    <message>
        <source>The payments add up to less than the amount financed: no rate of 0 % or more gives them.</source>
        <translation>Les versements totalisent moins que le montant financé&#xa0;: aucun taux de 0 % ou plus ne les donne.</translation>
    </message>
    <message>
        <source>The payments due at the start repay the amount financed: no rate gives the others.</source>
        <translation>Les versements dus au départ remboursent le montant financé&#xa0;: aucun taux ne donne les autres.</translation>
    </message>
    <message>
        <source>No rate repays the amount financed with these payments.</source>
        <translation>Aucun taux ne rembourse le montant financé avec ces versements.</translation>
    </message>
</context>
<context>
    <name>CellEditRules</name>
    <message>
        <source>Rate Change</source>
        <translation>le changement de taux</translation>
    </message>
    <message>
        <source>Payment Change</source>
        <translation>le changement de versement</translation>
    </message>
    <message>
        <source>Lump Sum Change</source>
        <translation>le changement de paiement forfaitaire</translation>
    </message>
</context>
<context>
    <name>CellEditor</name>
    <message>
        <source>Only numeric values are allowed. Previous value will be restored.</source>
        <translation>Seules les valeurs numériques sont permises. La valeur précédente sera rétablie.</translation>
    </message>
    <message>
        <source>Read Only Cell</source>
        <translation>Cellule en lecture seule</translation>
    </message>
    <message>
        <source>Updatable Cell</source>
        <translation>Cellule modifiable</translation>
    </message>
</context>
<context>
    <name>ChartDescription</name>
    <message>
        <source>Balance of each loan over time</source>
        <translation>Solde de chaque prêt au fil du temps</translation>
    </message>
    <message>
        <source>The chart shows one date, %1.</source>
        <translation>Le graphique montre une seule date, le %1.</translation>
    </message>
    <message>
        <source>The chart spans %1, in %2.</source>
        <translation>Le graphique couvre %1, en %2.</translation>
    </message>
    <message>
        <source>The chart spans %1, from %2 to %3.</source>
        <translation>Le graphique couvre %1, du %2 au %3.</translation>
    </message>
    <message>
        <source>No payment has been computed.</source>
        <translation>Aucun versement n’a été calculé.</translation>
    </message>
    <message>
        <source>Interest paid reaches %1.</source>
        <translation>Les intérêts payés atteignent %1.</translation>
    </message>
    <message>
        <source>No loan to show.</source>
        <translation>Aucun prêt à montrer.</translation>
    </message>
    <message>
        <source>%1: from %2 on %3, repaid on %4.</source>
        <translation>%1&#xa0;: de %2 le %3, remboursé le %4.</translation>
    </message>
    <message>
        <source>%1: from %2 on %3 to %4 on %5.</source>
        <translation>%1&#xa0;: de %2 le %3 à %4 le %5.</translation>
    </message>
    <message>
        <source>Balance and interest paid over the loan</source>
        <translation>Solde et intérêts payés sur la durée du prêt</translation>
    </message>
    <message>
        <source>Balance is %1 on %2.</source>
        <translation>Le solde est de %1 le %2.</translation>
    </message>
    <message>
        <source>Balance falls from %1 on %2 to %3 on %4.</source>
        <translation>Le solde baisse de %1 le %2 à %3 le %4.</translation>
    </message>
    <message>
        <source>Balance rises from %1 on %2 to %3 on %4.</source>
        <translation>Le solde monte de %1 le %2 à %3 le %4.</translation>
    </message>
    <message>
        <source>Balance stays at %1 from %2 to %3.</source>
        <translation>Le solde reste à %1 du %2 au %3.</translation>
    </message>
</context>
<context>
    <name>ComparisonCommands</name>
    <message>
        <source>Co&amp;mpare Loans...</source>
        <translation>Co&amp;mparer des prêts...</translation>
    </message>
    <message>
        <source>Compare &amp;with this loan without its changes</source>
        <translation>Comparer &amp;avec ce prêt sans ses changements</translation>
    </message>
    <message>
        <source>Compares the loan with the same loan without its rate, payment and lump-sum changes</source>
        <translation>Compare le prêt avec le même prêt sans ses changements de taux et de versement ni ses paiements forfaitaires</translation>
    </message>
    <message>
        <source>Compare Loans</source>
        <translation>Comparer des prêts</translation>
    </message>
    <message>
        <source>Check two to four loans to compare side by side, or one loan to compare with itself without its rate, payment and lump-sum changes.</source>
        <translation>Cochez de deux à quatre prêts à comparer côte à côte, ou un seul prêt à comparer avec lui-même sans ses changements de taux et de versement ni ses paiements forfaitaires.</translation>
    </message>
    <message>
        <source>Loans to Compare</source>
        <translation>Prêts à comparer</translation>
    </message>
</context>
<context>
    <name>ComparisonView</name>
    <message>
        <source>Comparison</source>
        <translation>Comparaison</translation>
    </message>
    <message>
        <source>Balance of Each Loan</source>
        <translation>Solde de chaque prêt</translation>
    </message>
</context>
<context>
    <name>ComparisonWindow</name>
    <message>
        <source>Comparison: %1</source>
        <translation>Comparaison&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 without changes</source>
        <comment>a loan compared with itself</comment>
        <translation>%1 sans changements</translation>
    </message>
</context>
<context>
    <name>DamagedSave</name>
    <message>
        <source>The file &apos;%1&apos; was damaged: only what could be read of it is open.
Replace the original file with what could be read?

Yes replaces it, No saves the document under another name, Cancel saves nothing.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» était endommagé&#xa0;: seul ce qui a pu en être lu est ouvert.
Remplacer le fichier d’origine par ce qui a pu être lu?

Oui le remplace, Non enregistre le document sous un autre nom, Annuler n’enregistre rien.</translation>
    </message>
</context>
<context>
    <name>DateEdit</name>
    <message>
        <source>Calendar</source>
        <translation>Calendrier</translation>
    </message>
    <message>
        <source>Calendar (F4)</source>
        <translation>Calendrier (F4)</translation>
    </message>
    <message>
        <source>Previous Month</source>
        <translation>Mois précédent</translation>
    </message>
    <message>
        <source>Next Month</source>
        <translation>Mois suivant</translation>
    </message>
    <message>
        <source>Days of the Month</source>
        <translation>Jours du mois</translation>
    </message>
</context>
<context>
    <name>DateEntry</name>
    <message>
        <source>Type a date from %1 to %2, as %3.</source>
        <translation>Tapez une date du %1 au %2, sous la forme %3.</translation>
    </message>
    <message>
        <source>“%1” is not a date. Type a date from %2 to %3, as %4.</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas une date. Tapez une date du %2 au %3, sous la forme %4.</translation>
    </message>
    <message>
        <source>%1 is outside the dates allowed here, %2 to %3.</source>
        <translation>Le %1 est hors des dates permises ici, du %2 au %3.</translation>
    </message>
</context>
<context>
    <name>DatedChart</name>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>Amount (%1)</source>
        <comment>the value axis, in the currency&apos;s symbol</comment>
        <translation>Montant (%1)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a line of the chart and its amount</comment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1: %2 on %3</source>
        <comment>a line of the chart, its amount and its date</comment>
        <translation>%1&#xa0;: %2 le %3</translation>
    </message>
</context>
<context>
    <name>DialogFileChooser</name>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
</context>
<context>
    <name>DisplayFormat</name>
    <message>
        <source>d</source>
        <comment>the letter of the day in a date format, d/M/yyyy</comment>
        <translation>j</translation>
    </message>
    <message>
        <source>M</source>
        <comment>the letter of the month in a date format, d/M/yyyy</comment>
        <translation>m</translation>
    </message>
    <message>
        <source>y</source>
        <comment>the letter of the year in a date format, d/M/yyyy</comment>
        <translation>a</translation>
    </message>
</context>
<context>
    <name>DocumentEditor</name>
    <message>
        <source>Page Setup</source>
        <translation>la mise en page</translation>
    </message>
    <message>
        <source>Lump Sums</source>
        <translation>les paiements forfaitaires</translation>
    </message>
    <message>
        <source>Column Width</source>
        <translation>la largeur de colonne</translation>
    </message>
</context>
<context>
    <name>DocumentFile</name>
    <message>
        <source>Corruption was detected while reading this file</source>
        <translation>Des données endommagées ont été détectées à la lecture de ce fichier</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; does not exist.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» n’existe pas.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; cannot be opened: %2.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» ne peut pas être ouvert&#xa0;: %2.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; cannot be opened, because it is in the wrong format or is corrupted.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» ne peut pas être ouvert, car son format est incorrect ou il est endommagé.</translation>
    </message>
    <message>
        <source>the document holds a value the file cannot keep (%1)</source>
        <translation>le document contient une valeur que le fichier ne peut pas conserver (%1)</translation>
    </message>
</context>
<context>
    <name>DocumentLifecycle</name>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Prentiva Files (*.pva)</source>
        <translation>Fichiers Prentiva (*.pva)</translation>
    </message>
    <message>
        <source>Untitled%1</source>
        <translation>Sans titre %1</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>les propriétés</translation>
    </message>
    <message>
        <source>Do you want to save the changes you made to &apos;%1&apos;?</source>
        <translation>Enregistrer les modifications apportées à «&#xa0;%1&#xa0;»?</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; could not be saved.
%2
The document stays open with its changes.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» n’a pas pu être enregistré.
%2
Le document reste ouvert avec ses modifications.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; already exists.
Do you want to replace it?</source>
        <translation>«&#xa0;%1&#xa0;» existe déjà.
Voulez-vous le remplacer?</translation>
    </message>
</context>
<context>
    <name>DocumentRepair</name>
    <message>
        <source>The %1 of %2 dated %3 %4: the schedule leaves it and every %5 after it out.</source>
        <extracomment>%1 and %5 are a kind of change (&quot;rate change&quot;), %2 its value, %3 its date, %4 what is wrong with it</extracomment>
        <translation>Le %1 de %2 daté du %3 %4&#xa0;: le tableau le laisse de côté, ainsi que chaque %5 qui le suit.</translation>
    </message>
    <message>
        <source>rate change</source>
        <translation>changement de taux</translation>
    </message>
    <message>
        <source>has the due date of the rate change before it</source>
        <translation>a la date d’échéance du changement de taux qui le précède</translation>
    </message>
    <message>
        <source>is not on a due date</source>
        <translation>ne tombe pas sur une date d’échéance</translation>
    </message>
    <message>
        <source>payment change</source>
        <translation>changement de versement</translation>
    </message>
    <message>
        <source>has the due date of the payment change before it</source>
        <translation>a la date d’échéance du changement de versement qui le précède</translation>
    </message>
    <message>
        <source>lump sum</source>
        <translation>paiement forfaitaire</translation>
    </message>
    <message>
        <source>is not after the loan&apos;s start</source>
        <translation>ne tombe pas après le début du prêt</translation>
    </message>
    <message>
        <source>falls on the payment date of the lump sum before it</source>
        <translation>tombe à la date de versement du paiement forfaitaire qui le précède</translation>
    </message>
    <message>
        <source>The column layout could not be used and has been reset to the default layout.</source>
        <translation>La disposition des colonnes était inutilisable et a été remplacée par la disposition par défaut.</translation>
    </message>
    <message>
        <source>Page setup values outside the page setup&apos;s limits have been set to the nearest value within them.</source>
        <translation>Les valeurs de mise en page hors des limites permises ont été ramenées à la valeur permise la plus proche.</translation>
    </message>
</context>
<context>
    <name>EditCommands</name>
    <message>
        <source>Align Left</source>
        <translation>l’alignement à gauche</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>l’alignement à droite</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>le centrage</translation>
    </message>
    <message>
        <source>AutoFit Columns</source>
        <translation>l’ajustement automatique des colonnes</translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>Export Schedule as CSV</source>
        <translation>Exporter le tableau en CSV</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is the document itself: the schedule would replace it. Export it under another name.</source>
        <translation>«&#xa0;%1&#xa0;» est le document lui-même&#xa0;: le tableau le remplacerait. Exportez-le sous un autre nom.</translation>
    </message>
    <message>
        <source>&amp;Export Schedule as CSV...</source>
        <translation>Exporter le &amp;tableau en CSV...</translation>
    </message>
    <message>
        <source>Writes the schedule to a CSV file for a spreadsheet</source>
        <translation>Écrit le tableau dans un fichier CSV pour un tableur</translation>
    </message>
    <message>
        <source>The schedule could not be written to &apos;%1&apos;: %2.</source>
        <translation>Le tableau n’a pas pu être écrit dans «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>For a spreadsheet in this language (*.csv)</source>
        <translation>Pour un tableur dans cette langue (*.csv)</translation>
    </message>
    <message>
        <source>Plain CSV for programs: commas, periods, English titles (*.csv)</source>
        <translation>CSV simple pour les programmes&#xa0;: virgules, points, titres en anglais (*.csv)</translation>
    </message>
</context>
<context>
    <name>FileNameIconProvider</name>
    <message>
        <source>Drive</source>
        <translation>Lecteur</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
</context>
<context>
    <name>Functions</name>
    <message numerus="yes">
        <source>%n Year(s)</source>
        <translation>
            <numerusform>%n an</numerusform>
            <numerusform>%n ans</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Month(s)</source>
        <translation>
            <numerusform>%n mois</numerusform>
            <numerusform>%n mois</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Day(s)</source>
        <translation>
            <numerusform>%n jour</numerusform>
            <numerusform>%n jours</numerusform>
        </translation>
    </message>
    <message>
        <source>Personal Loan</source>
        <translation>Prêt personnel</translation>
    </message>
    <message>
        <source>Mortgage Loan</source>
        <translation>Prêt hypothécaire</translation>
    </message>
    <message>
        <source>Monthly</source>
        <comment>compounding</comment>
        <translation>Mensuellement</translation>
    </message>
    <message>
        <source>Semi-Annually</source>
        <translation>Semestriellement</translation>
    </message>
    <message>
        <source>Annually</source>
        <translation>Annuellement</translation>
    </message>
    <message>
        <source>Quarterly</source>
        <translation>Trimestriellement</translation>
    </message>
    <message>
        <source>Monthly</source>
        <comment>payment frequency</comment>
        <translation>Mensuelle</translation>
    </message>
    <message>
        <source>2 Weeks (accelerated)</source>
        <translation>Aux deux semaines (accélérée)</translation>
    </message>
    <message>
        <source>2 Weeks</source>
        <translation>Aux deux semaines</translation>
    </message>
    <message>
        <source>Weekly (accelerated)</source>
        <translation>Hebdomadaire (accélérée)</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Hebdomadaire</translation>
    </message>
    <message>
        <source>%1 Weeks (%2/%3)</source>
        <comment>periods per year (days a year/between)</comment>
        <translation>%1 semaines (%2/%3)</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>User Guide</source>
        <translation>Guide de l’utilisateur</translation>
    </message>
    <message>
        <source>Prentiva Help</source>
        <translation>Aide de Prentiva</translation>
    </message>
</context>
<context>
    <name>LoanComparison</name>
    <message>
        <source>Basic Payments</source>
        <translation>Versement de base</translation>
    </message>
    <message>
        <source>Frequency of Installment</source>
        <translation>Fréquence des versements</translation>
    </message>
    <message>
        <source>First Annual Rate</source>
        <translation>Premier taux annuel</translation>
    </message>
    <message>
        <source>Number of Periods</source>
        <translation>Nombre de périodes</translation>
    </message>
    <message>
        <source>Last Payment Date</source>
        <translation>Date du dernier versement</translation>
    </message>
    <message>
        <source>Total Payments</source>
        <translation>Total des versements</translation>
    </message>
    <message>
        <source>Interest Paid</source>
        <translation>Intérêts payés</translation>
    </message>
    <message>
        <source>Balance at End of Term</source>
        <translation>Solde à la fin du terme</translation>
    </message>
    <message numerus="yes">
        <source>%n Year(s)</source>
        <translation>
            <numerusform>%n an</numerusform>
            <numerusform>%n ans</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Month(s)</source>
        <translation>
            <numerusform>%n mois</numerusform>
            <numerusform>%n mois</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 Difference</source>
        <translation>Écart&#xa0;: %1</translation>
    </message>
    <message>
        <source>Interest Saved</source>
        <translation>Intérêts économisés</translation>
    </message>
    <message>
        <source>Time Saved</source>
        <translation>Temps économisé</translation>
    </message>
    <message>
        <source>Annual Rate at End of Term</source>
        <translation>Taux annuel à la fin du terme</translation>
    </message>
    <message>
        <source>Payment at End of Term</source>
        <translation>Versement à la fin du terme</translation>
    </message>
</context>
<context>
    <name>LoanDocument</name>
    <message>
        <source>LoanType: %1 is not a loan type code</source>
        <translation>LoanType&#xa0;: %1 n’est pas un code de type de prêt</translation>
    </message>
    <message>
        <source>Compounding: %1 is not a compounding code</source>
        <translation>Compounding&#xa0;: %1 n’est pas un code de capitalisation</translation>
    </message>
    <message>
        <source>FrequencyOfInstallment: %1 is not a payment frequency code</source>
        <translation>FrequencyOfInstallment&#xa0;: %1 n’est pas un code de fréquence des versements</translation>
    </message>
    <message>
        <source>PeriodsPerYearIndex: %1 is not a periods-per-year choice</source>
        <translation>PeriodsPerYearIndex&#xa0;: %1 n’est pas un choix de périodes par année</translation>
    </message>
    <message>
        <source>AmortizationUnit: %1 is not an amortization unit code</source>
        <translation>AmortizationUnit&#xa0;: %1 n’est pas un code d’unité d’amortissement</translation>
    </message>
    <message>
        <source>%1: the value is not a finite number</source>
        <translation>%1&#xa0;: la valeur n’est pas un nombre fini</translation>
    </message>
    <message>
        <source>NumberOfPeriods: %1 is outside 0 to %2 periods</source>
        <translation>NumberOfPeriods&#xa0;: %1 est hors de l’intervalle de 0 à %2 périodes</translation>
    </message>
    <message>
        <source>%1: %2 is outside 0 to %3</source>
        <translation>%1&#xa0;: %2 est hors de l’intervalle de 0 à %3</translation>
    </message>
    <message>
        <source>Title: longer than %1 characters</source>
        <translation>Title&#xa0;: plus long que %1 caractères</translation>
    </message>
    <message>
        <source>Comments: longer than %1 characters</source>
        <translation>Comments&#xa0;: plus long que %1 caractères</translation>
    </message>
    <message>
        <source>FirstPaymentDue: the date is outside the years 100 to 9999</source>
        <translation>FirstPaymentDue&#xa0;: la date est hors des années 100 à 9999</translation>
    </message>
    <message>
        <source>NumberOfPeriods: the term ends after the year 9999</source>
        <translation>NumberOfPeriods&#xa0;: le terme finit après l’année 9999</translation>
    </message>
    <message>
        <source>%1: record %2 has a date the program cannot handle</source>
        <translation>%1&#xa0;: l’enregistrement %2 a une date que le programme ne peut pas traiter</translation>
    </message>
    <message>
        <source>%1: record %2 has an amount that is not a finite number</source>
        <translation>%1&#xa0;: l’enregistrement %2 a un montant qui n’est pas un nombre fini</translation>
    </message>
    <message>
        <source>%1: record %2 has %3, outside %4 to %5</source>
        <translation>%1&#xa0;: l’enregistrement %2 a %3, hors de l’intervalle de %4 à %5</translation>
    </message>
</context>
<context>
    <name>LoanLimits</name>
    <message>
        <source>The file cannot store these characters, left out: %1</source>
        <translation>Le fichier ne peut pas conserver ces caractères, laissés de côté&#xa0;: %1</translation>
    </message>
    <message>
        <source>The text is cut at %1 characters, the most this box holds</source>
        <translation>Le texte est coupé à %1 caractères, le maximum que cette case contient</translation>
    </message>
    <message>
        <source>The text is cut at %1 characters, the most a document keeps</source>
        <translation>Le texte est coupé à %1 caractères, le maximum qu’un document conserve</translation>
    </message>
</context>
<context>
    <name>LoanToolsCommands</name>
    <message>
        <source>Prepayment &amp;Penalty...</source>
        <translation>&amp;Pénalité de remboursement anticipé...</translation>
    </message>
    <message>
        <source>&amp;Refinance...</source>
        <translation>&amp;Refinancer...</translation>
    </message>
    <message>
        <source>Shows what repaying the mortgage before the end of its term costs</source>
        <translation>Montre ce que coûte le remboursement de l’hypothèque avant la fin de son terme</translation>
    </message>
    <message>
        <source>Shows whether a new loan of the balance, the penalty and the fees pays</source>
        <translation>Montre si un nouveau prêt du solde, de la pénalité et des frais est avantageux</translation>
    </message>
</context>
<context>
    <name>LoanWizardDialog</name>
    <message>
        <source>Step %1 of 4</source>
        <translation>Étape %1 sur 4</translation>
    </message>
    <message>
        <source>Down Payment in Percent</source>
        <translation>Mise de fonds en pourcentage</translation>
    </message>
    <message>
        <source>Down Payment in Dollar Amount</source>
        <translation>Mise de fonds en dollars</translation>
    </message>
    <message>
        <source>Amortization Unit</source>
        <translation>Unité de la période d’amortissement</translation>
    </message>
    <message>
        <source>Term Length in Years</source>
        <translation>Durée du terme en années</translation>
    </message>
    <message>
        <source>Term Length in Months</source>
        <translation>Durée du terme en mois</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; Précé&amp;dent</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>&amp;Suivant &gt;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Tip: Mortgages in Canada are compounded
semi-annually, while in the U.S. interest is
compounded each month.</source>
        <translation>Conseil&#xa0;: au Canada, les intérêts des prêts
hypothécaires sont composés semestriellement,
alors qu’aux États-Unis ils le sont chaque mois.</translation>
    </message>
    <message>
        <source>Loan Type:</source>
        <translation>Type de prêt&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Personal Loan</source>
        <translation>Prêt &amp;personnel</translation>
    </message>
    <message>
        <source>&amp;Mortgage Loan</source>
        <translation>Prêt &amp;hypothécaire</translation>
    </message>
    <message>
        <source>Interest &amp;Compounded:</source>
        <translation>Intérêts &amp;composés&#xa0;:</translation>
    </message>
    <message>
        <source>Tip: Use Shift-Enter to go to the next line.</source>
        <translation>Conseil&#xa0;: utilisez Maj+Entrée pour passer à la ligne suivante.</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Titre&#xa0;:</translation>
    </message>
    <message>
        <source>C&amp;omments:</source>
        <translation>C&amp;ommentaires&#xa0;:</translation>
    </message>
    <message>
        <source>P&amp;urchase Price:</source>
        <translation>Pri&amp;x d’achat&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Down Payment:</source>
        <translation>&amp;Mise de fonds&#xa0;:</translation>
    </message>
    <message>
        <source>CM&amp;HC Premium:</source>
        <translation>Prime de la SC&amp;HL&#xa0;:</translation>
    </message>
    <message>
        <source>Canada Mortgage and Housing Corporation</source>
        <translation>Société canadienne d’hypothèques et de logement</translation>
    </message>
    <message>
        <source>&amp;Amount Borrowed:</source>
        <translation>Montant &amp;emprunté&#xa0;:</translation>
    </message>
    <message>
        <source>Calculated field:</source>
        <translation>Champ calculé&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Loan Amount:</source>
        <translation>Montant du &amp;prêt&#xa0;:</translation>
    </message>
    <message>
        <source>Calculate Loan Amount</source>
        <translation>Calculer le montant du prêt</translation>
    </message>
    <message>
        <source>Interest &amp;Rate:</source>
        <translation>&amp;Taux d’intérêt&#xa0;:</translation>
    </message>
    <message>
        <source>Calculate Interest Rate</source>
        <translation>Calculer le taux d’intérêt</translation>
    </message>
    <message>
        <source>A&amp;mortization:</source>
        <translation>A&amp;mortissement&#xa0;:</translation>
    </message>
    <message>
        <source>Calculate Amortization</source>
        <translation>Calculer l’amortissement</translation>
    </message>
    <message>
        <source>&amp;Frequency of Installment:</source>
        <translation>&amp;Fréquence des versements&#xa0;:</translation>
    </message>
    <message>
        <source>Basic &amp;Payments:</source>
        <translation>&amp;Versement de base&#xa0;:</translation>
    </message>
    <message>
        <source>Calculate Basic Payment</source>
        <translation>Calculer le versement de base</translation>
    </message>
    <message>
        <source>Periodic Rate:</source>
        <translation>Taux périodique&#xa0;:</translation>
    </message>
    <message>
        <source>Periods per &amp;Year:</source>
        <translation>Périodes par &amp;année&#xa0;:</translation>
    </message>
    <message>
        <source>1. Enter the Date of the First Payment due.

2. Change the Number of Periods to match the length of
your term.</source>
        <translation>1. Entrez la date du premier versement.

2. Changez le nombre de périodes pour qu’il corresponde
à la durée de votre terme.</translation>
    </message>
    <message>
        <source>Term:</source>
        <translation>Terme&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;First Payment Due:</source>
        <translation>P&amp;remier versement le&#xa0;:</translation>
    </message>
    <message>
        <source>Number of &amp;Periods:</source>
        <translation>&amp;Nombre de périodes&#xa0;:</translation>
    </message>
    <message>
        <source>Term Length:</source>
        <translation>Durée du terme&#xa0;:</translation>
    </message>
    <message>
        <source>Last Payment Due:</source>
        <translation>Dernier versement le&#xa0;:</translation>
    </message>
    <message>
        <source>%</source>
        <comment>the unit beside the down payment in percent</comment>
        <translation>%</translation>
    </message>
    <message>
        <source>Round each period to the &amp;cent</source>
        <translation>Arrondir chaque période au &amp;cent près</translation>
    </message>
    <message>
        <source>Each period&apos;s interest is rounded to the cent, as a lender&apos;s statement rounds it, and the last payment of the amortization pays what is left.</source>
        <translation>Les intérêts de chaque période sont arrondis au cent près, comme sur le relevé d’un prêteur, et le dernier versement de l’amortissement règle ce qui reste.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
</context>
<context>
    <name>LoanWizardModel</name>
    <message>
        <source>Rate change on %1: %2</source>
        <translation>Changement de taux le %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Payment change on %1: %2</source>
        <translation>Changement de versement le %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Lump sum on %1: %2</source>
        <translation>Paiement forfaitaire le %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>et %1 de plus</translation>
    </message>
    <message>
        <source>The changed loan leaves out these changes of its schedule (they fall before its start, after its last payment or off its payment dates):</source>
        <translation>Le prêt modifié laisse de côté ces changements de son tableau (ils tombent avant son début, après son dernier versement ou hors de ses dates de versement)&#xa0;:</translation>
    </message>
    <message>
        <source>Continue removes them; Go Back returns to the wizard and changes nothing.</source>
        <translation>Continuer les supprime; Revenir retourne à l’assistant sans rien changer.</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Continuer</translation>
    </message>
    <message>
        <source>Go &amp;Back</source>
        <translation>&amp;Revenir</translation>
    </message>
    <message>
        <source>Monthly</source>
        <comment>payment frequency</comment>
        <translation>Mensuelle</translation>
    </message>
    <message>
        <source>2 Weeks (accelerated)</source>
        <translation>Aux deux semaines (accélérée)</translation>
    </message>
    <message>
        <source>2 Weeks</source>
        <translation>Aux deux semaines</translation>
    </message>
    <message>
        <source>Weekly (accelerated)</source>
        <translation>Hebdomadaire (accélérée)</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Hebdomadaire</translation>
    </message>
    <message>
        <source>Years</source>
        <translation>ans</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>mois</translation>
    </message>
    <message>
        <source>Loan Data Wizard - Step %1 of 4</source>
        <translation>Assistant des données du prêt — Étape %1 sur 4</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>&amp;Suivant &gt;</translation>
    </message>
    <message>
        <source>Monthly</source>
        <comment>compounding</comment>
        <translation>Mensuellement</translation>
    </message>
    <message>
        <source>Annually</source>
        <translation>Annuellement</translation>
    </message>
    <message>
        <source>Semi-Annually (Canada)</source>
        <translation>Semestriellement (Canada)</translation>
    </message>
    <message>
        <source>Quarterly</source>
        <translation>Trimestriellement</translation>
    </message>
    <message>
        <source>Monthly (United States)</source>
        <translation>Mensuellement (États-Unis)</translation>
    </message>
    <message>
        <source>F&amp;inish</source>
        <translation>&amp;Terminer</translation>
    </message>
    <message>
        <source>Below the minimum down payment, %1: a home of %2 or more cannot be insured, so 20 % of its price is needed.</source>
        <translation>Sous la mise de fonds minimale, %1&#xa0;: une propriété de %2 ou plus ne peut pas être assurée, il faut donc 20&#xa0;% de son prix.</translation>
    </message>
    <message>
        <source>Below the minimum down payment, %1: 5 % of the first %2 of the price and 10 % of the rest.</source>
        <translation>Sous la mise de fonds minimale, %1&#xa0;: 5&#xa0;% des premiers %2 du prix et 10&#xa0;% du reste.</translation>
    </message>
    <message>
        <source>%1 years — did you mean months?</source>
        <translation>%1 ans — vouliez-vous dire des mois?</translation>
    </message>
</context>
<context>
    <name>LumpSumBalance</name>
    <message>
        <source>A lump sum of %1 on %2 is more than the loan owes: %3 repays it then, and the schedule would end with a negative balance.

Enter %3 instead, or keep %1?</source>
        <translation>Un paiement forfaitaire de %1 le %2 dépasse ce que le prêt doit&#xa0;: %3 le rembourse à cette date, et le tableau finirait sur un solde négatif.

Entrer %3 à la place, ou garder %1?</translation>
    </message>
    <message>
        <source>&amp;Enter %1</source>
        <translation>&amp;Entrer %1</translation>
    </message>
    <message>
        <source>&amp;Keep %1</source>
        <translation>&amp;Garder %1</translation>
    </message>
</context>
<context>
    <name>LumpSumList</name>
    <message>
        <source>Date is out of range</source>
        <translation>La date est hors des limites permises</translation>
    </message>
</context>
<context>
    <name>LumpSumsDialog</name>
    <message>
        <source>Lump Sums</source>
        <translation>Paiements forfaitaires</translation>
    </message>
    <message>
        <source>To add a Lump Sum, enter the date, the
amount, and then click add.

To remove a Lump Sum, select the row
you wish to remove, then click remove.</source>
        <translation>Pour ajouter un paiement forfaitaire, entrez
la date et le montant, puis cliquez sur Ajouter.

Pour supprimer un paiement forfaitaire,
choisissez sa ligne, puis cliquez sur Supprimer.</translation>
    </message>
    <message>
        <source>&amp;Add &gt;</source>
        <translation>&amp;Ajouter &gt;</translation>
    </message>
    <message>
        <source>&lt; &amp;Remove</source>
        <translation>&lt; &amp;Supprimer</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Montant</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>&amp;Date&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Lump Sum:</source>
        <translation>&amp;Paiement forfaitaire&#xa0;:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Add &amp;Plan...</source>
        <translation>Ajouter un pla&amp;n...</translation>
    </message>
    <message>
        <source>Prepayment privileges</source>
        <translation>Privilèges de remboursement anticipé</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>MainStatusBar</name>
    <message>
        <source>Current Date</source>
        <translation>Date du jour</translation>
    </message>
    <message>
        <source>Current Time</source>
        <translation>Heure actuelle</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>&amp;Aperçu avant impression</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>Export to P&amp;DF...</source>
        <translation>Exporter en P&amp;DF...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Co&amp;ller</translation>
    </message>
    <message>
        <source>&amp;Lump Sums...</source>
        <translation>&amp;Paiements forfaitaires...</translation>
    </message>
    <message>
        <source>&amp;Details</source>
        <translation>&amp;Détails</translation>
    </message>
    <message>
        <source>&amp;Summary</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Barre d’outils</translation>
    </message>
    <message>
        <source>Status &amp;Bar</source>
        <translation>Barre d’é&amp;tat</translation>
    </message>
    <message>
        <source>T&amp;ime Left to Amortize...</source>
        <translation>Temps &amp;restant à amortir...</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Options...</translation>
    </message>
    <message>
        <source>Align &amp;Left</source>
        <translation>Aligner à &amp;gauche</translation>
    </message>
    <message>
        <source>&amp;Center</source>
        <translation>&amp;Centrer</translation>
    </message>
    <message>
        <source>Align &amp;Right</source>
        <translation>Aligner à &amp;droite</translation>
    </message>
    <message>
        <source>&amp;AutoFit Columns</source>
        <translation>&amp;Ajustement automatique des colonnes</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>&amp;Cascade</translation>
    </message>
    <message>
        <source>Tile &amp;Horizontal</source>
        <translation>Mosaïque &amp;horizontale</translation>
    </message>
    <message>
        <source>Tile &amp;Vertical</source>
        <translation>Mosaïque &amp;verticale</translation>
    </message>
    <message>
        <source>&amp;Arrange Icons</source>
        <translation>&amp;Réorganiser les icônes</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenu de l’aide</translation>
    </message>
    <message>
        <source>&amp;About Prentiva...</source>
        <translation>À &amp;propos de Prentiva...</translation>
    </message>
    <message>
        <source>Toggle Hidden Grids</source>
        <translation>Afficher ou masquer les grilles cachées</translation>
    </message>
    <message>
        <source>&amp;Detailed View</source>
        <translation>&amp;Vue détaillée</translation>
    </message>
    <message>
        <source>&amp;Summary View</source>
        <translation>Vue &amp;sommaire</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>F&amp;ormat</source>
        <translation>F&amp;ormat</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>Fe&amp;nêtre</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aid&amp;e</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Débogage</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barre d’outils</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Detailed View</source>
        <translation>Vue détaillée</translation>
    </message>
    <message>
        <source>Summary View</source>
        <translation>Vue sommaire</translation>
    </message>
    <message>
        <source>Unable to display Help Contents. There is no Help associated with this project.</source>
        <translation>Impossible d’afficher le contenu de l’aide. Aucune aide n’est associée à ce programme.</translation>
    </message>
    <message>
        <source>&amp;AutoFit Columns</source>
        <comment>pop-up menu</comment>
        <translation>A&amp;justement automatique des colonnes</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Nouveau...</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <source>Propert&amp;ies...</source>
        <translation>&amp;Propriétés...</translation>
    </message>
    <message>
        <source>Page Set&amp;up...</source>
        <translation>&amp;Mise en page...</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Tout &amp;sélectionner</translation>
    </message>
    <message>
        <source>&amp;Tabs</source>
        <translation>&amp;Onglets</translation>
    </message>
    <message>
        <source>Help on This &amp;Window</source>
        <translation>Aide sur cette &amp;fenêtre</translation>
    </message>
    <message>
        <source>&amp;Lump Sum...</source>
        <translation>&amp;Paiement forfaitaire...</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>Ou&amp;tils</translation>
    </message>
    <message>
        <source>Show the pages as they will print</source>
        <translation>Afficher les pages telles qu’elles seront imprimées</translation>
    </message>
    <message>
        <source>Align the selected columns left</source>
        <translation>Aligner à gauche les colonnes choisies</translation>
    </message>
    <message>
        <source>Center the selected columns</source>
        <translation>Centrer les colonnes choisies</translation>
    </message>
    <message>
        <source>Align the selected columns right</source>
        <translation>Aligner à droite les colonnes choisies</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>NumericFormat</name>
    <message>
        <source>Type a whole number: digits, with a leading minus sign if it is negative.</source>
        <translation>Tapez un nombre entier&#xa0;: des chiffres, précédés du signe moins s’il est négatif.</translation>
    </message>
    <message>
        <source>Type a whole number: digits only.</source>
        <translation>Tapez un nombre entier&#xa0;: des chiffres seulement.</translation>
    </message>
    <message>
        <source>Type digits and the decimal sign %1, with a leading minus sign if it is negative.</source>
        <translation>Tapez des chiffres et le séparateur décimal %1, précédés du signe moins si le nombre est négatif.</translation>
    </message>
    <message>
        <source>Type digits and the decimal sign %1 only.</source>
        <translation>Tapez des chiffres et le séparateur décimal %1 seulement.</translation>
    </message>
    <message>
        <source>The decimal sign here is %1; “%2” groups digits, and is not typed.</source>
        <translation>Le séparateur décimal est ici %1; «&#xa0;%2&#xa0;» sépare les milliers et ne se tape pas.</translation>
    </message>
    <message>
        <source>Type a whole number without “%1”.</source>
        <translation>Tapez un nombre entier sans «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>The number already has its decimal sign %1.</source>
        <translation>Le nombre a déjà son séparateur décimal %1.</translation>
    </message>
    <message>
        <source>At most one decimal here.</source>
        <translation>Une décimale au plus ici.</translation>
    </message>
    <message>
        <source>At most %1 decimals here.</source>
        <translation>%1 décimales au plus ici.</translation>
    </message>
    <message>
        <source>The largest value here is %1.</source>
        <translation>La plus grande valeur permise ici est %1.</translation>
    </message>
    <message>
        <source>The smallest value here is %1.</source>
        <translation>La plus petite valeur permise ici est %1.</translation>
    </message>
    <message>
        <source>“%1”</source>
        <extracomment>the decimal sign quoted in the notes below</extracomment>
        <translation>«&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>The decimal sign here is %1, not “%2”.</source>
        <translation>Le séparateur décimal est ici %1, et non «&#xa0;%2&#xa0;».</translation>
    </message>
</context>
<context>
    <name>OptionsCommand</name>
    <message>
        <source>Column Options</source>
        <translation>les options des colonnes</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Visible Columns</source>
        <translation>Colonnes visibles</translation>
    </message>
    <message>
        <source>Hidden Columns</source>
        <translation>Colonnes masquées</translation>
    </message>
    <message>
        <source>Hide Column</source>
        <translation>Masquer la colonne</translation>
    </message>
    <message>
        <source>Show Column</source>
        <translation>Afficher la colonne</translation>
    </message>
    <message>
        <source>Hide Column (%1)</source>
        <translation>Masquer la colonne (%1)</translation>
    </message>
    <message>
        <source>Show Column (%1)</source>
        <translation>Afficher la colonne (%1)</translation>
    </message>
    <message>
        <source>Shading Color</source>
        <translation>Couleur de l’ombrage</translation>
    </message>
    <message>
        <source>Automatic</source>
        <comment>language</comment>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Langue&#xa0;:</translation>
    </message>
    <message>
        <source>Takes effect at the next start.</source>
        <translation>Prend effet au prochain démarrage.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Colonnes&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>Mon&amp;ter</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>Descen&amp;dre</translation>
    </message>
    <message>
        <source>&amp;Visible Columns:</source>
        <translation>Colonnes &amp;visibles&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Hidden Columns:</source>
        <translation>Colonnes &amp;masquées&#xa0;:</translation>
    </message>
    <message>
        <source>Formatting Options:</source>
        <translation>Options de mise en forme&#xa0;:</translation>
    </message>
    <message>
        <source>Grid Options:</source>
        <translation>Options de la grille&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Color</source>
        <translation>&amp;Couleur</translation>
    </message>
    <message>
        <source>&amp;Row Interval:</source>
        <translation>&amp;Intervalle des lignes&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Scroll Track:</source>
        <translation>&amp;Défilement continu&#xa0;:</translation>
    </message>
    <message>
        <source>Sample:</source>
        <translation>Exemple&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Date Format:</source>
        <translation>&amp;Format de date&#xa0;:</translation>
    </message>
    <message>
        <source>Columns Properties</source>
        <translation>Propriétés des colonnes</translation>
    </message>
    <message>
        <source>Formatting</source>
        <translation>Mise en forme</translation>
    </message>
    <message>
        <source>Prepayment privileges:</source>
        <translation>Privilèges de remboursement anticipé&#xa0;:</translation>
    </message>
    <message>
        <source>Lump su&amp;ms a year:</source>
        <translation>Paiements forfaitaires par a&amp;nnée&#xa0;:</translation>
    </message>
    <message>
        <source>Payment &amp;increase:</source>
        <translation>Augmentation du &amp;versement&#xa0;:</translation>
    </message>
    <message>
        <source>Of the loan amount, and above the original payment. 0 checks nothing; beyond a privilege the editing warns, never refuses.</source>
        <translation>Du montant du prêt, et au-dessus du versement d’origine. 0 ne vérifie rien; au-delà d’un privilège, la saisie avertit sans jamais refuser.</translation>
    </message>
    <message>
        <source>&amp;New documents round each period to the cent</source>
        <translation>&amp;Arrondir chaque période au cent près dans les nouveaux documents</translation>
    </message>
    <message>
        <source>As a lender&apos;s statement: each period&apos;s interest rounded to the cent, and the last payment of the amortization paying what is left. Each document keeps its own setting (Properties, last step).</source>
        <translation>Comme sur le relevé d’un prêteur&#xa0;: les intérêts de chaque période arrondis au cent près, et le dernier versement de l’amortissement réglant ce qui reste. Chaque document garde son propre réglage (Propriétés, dernière étape).</translation>
    </message>
    <message>
        <source>Deduct the privilege not yet used from a prepayment &amp;penalty</source>
        <translation>Déduire le privilège non utilisé d’une &amp;pénalité de remboursement anticipé</translation>
    </message>
    <message>
        <source>Move Column Up</source>
        <translation>Monter la colonne</translation>
    </message>
    <message>
        <source>Move Column Down</source>
        <translation>Descendre la colonne</translation>
    </message>
    <message>
        <source>The columns the schedule shows, their order and titles</source>
        <translation>Les colonnes que montre le tableau, leur ordre et leurs titres</translation>
    </message>
    <message>
        <source>The grid&apos;s shading, the date format, the sample and the prepayment privileges</source>
        <translation>L’ombrage de la grille, le format des dates, l’exemple et les privilèges de remboursement anticipé</translation>
    </message>
    <message>
        <source>Red %1, green %2, blue %3</source>
        <translation>Rouge %1, vert %2, bleu %3</translation>
    </message>
</context>
<context>
    <name>OptionsEditor</name>
    <message>
        <source>The row interval must be a whole number from 0 to %1.</source>
        <translation>L’intervalle des lignes doit être un nombre entier de 0 à %1.</translation>
    </message>
    <message>
        <source>A prepayment privilege must be from 0 to %1 %.</source>
        <translation>Un privilège de remboursement anticipé doit être de 0 à %1&#xa0;%.</translation>
    </message>
</context>
<context>
    <name>OwningCosts</name>
    <message>
        <source>The loan amount must be zero or more and no larger than any amount the program takes.</source>
        <translation>Le montant du prêt doit être de zéro ou plus et ne pas dépasser le plus grand montant que le programme accepte.</translation>
    </message>
    <message>
        <source>The home&apos;s value must be zero or more and no larger than any price the program takes.</source>
        <translation>La valeur de la maison doit être de zéro ou plus et ne pas dépasser le plus grand prix que le programme accepte.</translation>
    </message>
    <message>
        <source>The PMI rate must be from 0 % to %1 %.</source>
        <translation>Le taux de l’assurance hypothécaire privée doit être de 0 % à %1 %.</translation>
    </message>
    <message>
        <source>The payment, property tax, insurance and fees must be zero or more and no larger than any amount the program takes.</source>
        <translation>Le versement, les taxes foncières, l’assurance et les frais doivent être de zéro ou plus et ne pas dépasser le plus grand montant que le programme accepte.</translation>
    </message>
    <message>
        <source>The loan has no payments a year.</source>
        <translation>Le prêt n’a aucun versement par année.</translation>
    </message>
</context>
<context>
    <name>OwningSummary</name>
    <message>
        <source>Monthly Housing Payment</source>
        <translation>Coût mensuel du logement</translation>
    </message>
    <message>
        <source>PMI Ends</source>
        <translation>Fin de l’assurance hypothécaire privée</translation>
    </message>
    <message>
        <source>PMI Removal on Request</source>
        <translation>Retrait de l’assurance privée sur demande</translation>
    </message>
    <message>
        <source>Total PMI</source>
        <translation>Total de l’assurance privée</translation>
    </message>
    <message>
        <source>APR</source>
        <translation>Taux annuel du coût d’emprunt (TAC)</translation>
    </message>
</context>
<context>
    <name>PageComposer</name>
    <message>
        <source>The rows do not fit on the page. Make the margins or the header and footer space smaller, or print at a smaller scale.</source>
        <translation>Les lignes ne tiennent pas sur la page. Réduisez les marges ou l’espace de l’en-tête et du pied de page, ou imprimez à une plus petite échelle.</translation>
    </message>
    <message>
        <source>The first column is wider than the page. Make the left and right margins smaller, or print at a smaller scale.</source>
        <translation>La première colonne est plus large que la page. Réduisez les marges de gauche et de droite, ou imprimez à une plus petite échelle.</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Page %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 de %2</translation>
    </message>
    <message>
        <source>%1 (columns %2 to %3 of %4; the rest continue on the next page)</source>
        <translation>%1 (colonnes %2 à %3 sur %4; les autres se poursuivent à la page suivante)</translation>
    </message>
    <message>
        <source>%1 (columns %2 to %3 of %4, continued from the page before)</source>
        <translation>%1 (colonnes %2 à %3 sur %4, à la suite de la page précédente)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>PageSetupDialog</name>
    <message>
        <source>Landscape sheet</source>
        <translation>Feuille en paysage</translation>
    </message>
    <message>
        <source>Portrait sheet</source>
        <translation>Feuille en portrait</translation>
    </message>
    <message>
        <source>Percent of Normal Size</source>
        <translation>Pourcentage de la taille normale</translation>
    </message>
    <message>
        <source>Top Margin</source>
        <translation>Marge du haut</translation>
    </message>
    <message>
        <source>Bottom Margin</source>
        <translation>Marge du bas</translation>
    </message>
    <message>
        <source>Left Margin</source>
        <translation>Marge de gauche</translation>
    </message>
    <message>
        <source>Right Margin</source>
        <translation>Marge de droite</translation>
    </message>
    <message>
        <source>Header Distance from Edge</source>
        <translation>Distance de l’en-tête au bord</translation>
    </message>
    <message>
        <source>Footer Distance from Edge</source>
        <translation>Distance du pied de page au bord</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Header Sample</source>
        <translation>Aperçu de l’en-tête</translation>
    </message>
    <message>
        <source>Footer Sample</source>
        <translation>Aperçu du pied de page</translation>
    </message>
    <message>
        <source>Fewer rows to the left, more to the right</source>
        <translation>Moins de lignes à gauche, plus à droite</translation>
    </message>
    <message>
        <source>Page Setup</source>
        <translation>Mise en page</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Marges</translation>
    </message>
    <message>
        <source>Header / Footer</source>
        <translation>En-tête / pied de page</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>Feuille</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>Print Previe&amp;w</source>
        <translation>Aperç&amp;u</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientation</translation>
    </message>
    <message>
        <source>Portrai&amp;t</source>
        <translation>Portrai&amp;t</translation>
    </message>
    <message>
        <source>L&amp;andscape</source>
        <translation>P&amp;aysage</translation>
    </message>
    <message>
        <source>&amp;Scaling</source>
        <translation>&amp;Échelle</translation>
    </message>
    <message>
        <source>% normal size</source>
        <translation>% de la taille normale</translation>
    </message>
    <message>
        <source>Paper Si&amp;ze:</source>
        <translation>Format du pa&amp;pier&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Top:</source>
        <translation>&amp;Haut&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Bottom:</source>
        <translation>&amp;Bas&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Left:</source>
        <translation>&amp;Gauche&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Right:</source>
        <translation>&amp;Droite&#xa0;:</translation>
    </message>
    <message>
        <source>From Edge</source>
        <translation>Depuis le bord</translation>
    </message>
    <message>
        <source>H&amp;eader:</source>
        <translation>&amp;En-tête&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Footer:</source>
        <translation>&amp;Pied de page&#xa0;:</translation>
    </message>
    <message>
        <source>Center on Page</source>
        <translation>Centrer sur la page</translation>
    </message>
    <message>
        <source>Hori&amp;zontally</source>
        <translation>Hori&amp;zontalement</translation>
    </message>
    <message>
        <source>&amp;Vertically</source>
        <translation>&amp;Verticalement</translation>
    </message>
    <message>
        <source>&amp;Header:</source>
        <translation>&amp;En-tête&#xa0;:</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>&amp;Gridlines</source>
        <translation>&amp;Quadrillage</translation>
    </message>
    <message>
        <source>&amp;Black and White</source>
        <translation>&amp;Noir et blanc</translation>
    </message>
    <message>
        <source>Repeat &amp;Columns Heading</source>
        <translation>Répéter les &amp;titres des colonnes</translation>
    </message>
    <message>
        <source>&amp;Title and Comments</source>
        <translation>Titre et co&amp;mmentaires</translation>
    </message>
    <message>
        <source>&amp;Number of Rows per Page:</source>
        <translation>Nom&amp;bre de lignes par page&#xa0;:</translation>
    </message>
    <message>
        <source>Fewer</source>
        <translation>Moins</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a margin and its unit</comment>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>PageSetupModel</name>
    <message>
        <source>Page 1</source>
        <translation>Page 1</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>The Margins are too Big</source>
        <translation>Les marges sont trop grandes</translation>
    </message>
    <message>
        <source>cm</source>
        <comment>centimetres</comment>
        <translation>cm</translation>
    </message>
    <message>
        <source>in</source>
        <comment>inches</comment>
        <translation>po</translation>
    </message>
</context>
<context>
    <name>PdfExport</name>
    <message>
        <source>the pages could not be drawn</source>
        <translation>les pages n’ont pas pu être dessinées</translation>
    </message>
</context>
<context>
    <name>PenaltyDialog</name>
    <message>
        <source>Prepayment Penalty</source>
        <translation>Pénalité de remboursement anticipé</translation>
    </message>
    <message>
        <source>Repayment &amp;Date:</source>
        <translation>&amp;Date du remboursement&#xa0;:</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Taux</translation>
    </message>
    <message>
        <source>&amp;Fixed: the larger of three months&apos; interest and the differential</source>
        <translation>Fi&amp;xe&#xa0;: le plus élevé des trois mois d’intérêts et de l’écart de taux</translation>
    </message>
    <message>
        <source>&amp;Variable: three months&apos; interest</source>
        <translation>&amp;Variable&#xa0;: trois mois d’intérêts</translation>
    </message>
    <message>
        <source>Comparison Rate</source>
        <translation>Taux de comparaison</translation>
    </message>
    <message>
        <source>The lender&apos;s rate &amp;now for the rest of the term:</source>
        <translation>Taux du prêteur aujourd’&amp;hui pour le reste du terme&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Posted rates, less the discount received at signing:</source>
        <translation>Taux &amp;affichés, moins l’escompte reçu à la signature&#xa0;:</translation>
    </message>
    <message>
        <source>Posted at &amp;signing:</source>
        <translation>Affiché à la &amp;signature&#xa0;:</translation>
    </message>
    <message>
        <source>Posted n&amp;ow for the rest of the term:</source>
        <translation>Affiché &amp;maintenant pour le reste du terme&#xa0;:</translation>
    </message>
    <message>
        <source>Deduct the lump-sum privilege not yet used this loan &amp;year</source>
        <translation>Déduire le privilège de paiement forfaitaire non utilisé cette ann&amp;ée du prêt</translation>
    </message>
    <message>
        <source>The Penalty</source>
        <translation>La pénalité</translation>
    </message>
    <message>
        <source>Balance on Date:</source>
        <translation>Solde à la date&#xa0;:</translation>
    </message>
    <message>
        <source>Months Left in Term:</source>
        <translation>Mois restants au terme&#xa0;:</translation>
    </message>
    <message>
        <source>Contract Rate:</source>
        <translation>Taux du contrat&#xa0;:</translation>
    </message>
    <message>
        <source>Three Months&apos; Interest:</source>
        <translation>Trois mois d’intérêts&#xa0;:</translation>
    </message>
    <message>
        <source>Interest Rate Differential:</source>
        <translation>Écart de taux d’intérêt&#xa0;:</translation>
    </message>
    <message>
        <source>Privilege Deducted:</source>
        <translation>Privilège déduit&#xa0;:</translation>
    </message>
    <message>
        <source>Penalty:</source>
        <translation>Pénalité&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>&amp;Use This Penalty</source>
        <translation>&amp;Utiliser cette pénalité</translation>
    </message>
    <message>
        <source>Type a date within the term.</source>
        <translation>Tapez une date dans le terme.</translation>
    </message>
    <message>
        <source>Five years after a mortgage of a longer term was given, the Interest Act limits the penalty to three months&apos; interest.</source>
        <translation>Cinq ans après l’octroi d’une hypothèque d’un terme plus long, la Loi sur l’intérêt limite la pénalité à trois mois d’intérêts.</translation>
    </message>
</context>
<context>
    <name>PenaltyQuote</name>
    <message>
        <source>The date must be from %1 to %2, within the term.</source>
        <translation>La date doit être du %1 au %2, dans le terme.</translation>
    </message>
</context>
<context>
    <name>PrepaymentCommand</name>
    <message>
        <source>Prepay&amp;ment Plan...</source>
        <translation>Plan de re&amp;mboursement anticipé...</translation>
    </message>
    <message>
        <source>Adds a recurring lump sum or payment increase</source>
        <translation>Ajoute un paiement forfaitaire ou une augmentation du versement récurrents</translation>
    </message>
</context>
<context>
    <name>PrepaymentPenalty</name>
    <message>
        <source>The balance must be zero or more and no larger than any amount the program takes.</source>
        <translation>Le solde doit être de zéro ou plus et ne pas dépasser le plus grand montant que le programme accepte.</translation>
    </message>
    <message>
        <source>The contract rate must be from 0 % to %1 %.</source>
        <translation>Le taux du contrat doit être de 0 % à %1 %.</translation>
    </message>
    <message>
        <source>The months left in the term cannot be negative.</source>
        <translation>Les mois qui restent au terme ne peuvent pas être négatifs.</translation>
    </message>
    <message>
        <source>The privilege left must be zero or more and no larger than any amount the program takes.</source>
        <translation>Le privilège qui reste doit être de zéro ou plus et ne pas dépasser le plus grand montant que le programme accepte.</translation>
    </message>
    <message>
        <source>The comparison rate must be from 0 % to %1 %.</source>
        <translation>Le taux de comparaison doit être de 0 % à %1 %.</translation>
    </message>
    <message>
        <source>The posted rate at signing must be from 0 % to %1 %.</source>
        <translation>Le taux affiché à la signature doit être de 0 % à %1 %.</translation>
    </message>
    <message>
        <source>The posted rate now must be from 0 % to %1 %.</source>
        <translation>Le taux affiché actuel doit être de 0 % à %1 %.</translation>
    </message>
    <message>
        <source>The discount at signing is larger than the posted rate now: the comparison rate would be below 0 %.</source>
        <translation>Le rabais obtenu à la signature dépasse le taux affiché actuel&#xa0;: le taux de comparaison serait inférieur à 0 %.</translation>
    </message>
</context>
<context>
    <name>PrepaymentPlan</name>
    <message>
        <source>Lump sums: %1, %2 of them after the loan is paid off.</source>
        <translation>Paiements forfaitaires&#xa0;: %1, dont %2 après le remboursement du prêt.</translation>
    </message>
    <message>
        <source>Payment increases: %1.</source>
        <translation>Augmentations du versement&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Left out: %1 (no lump sum allowed or no payment due then).</source>
        <translation>Laissés de côté&#xa0;: %1 (aucun paiement forfaitaire permis ou aucun versement dû à cette date).</translation>
    </message>
    <message>
        <source>Interest saved: %1</source>
        <translation>Intérêts économisés&#xa0;: %1</translation>
    </message>
    <message>
        <source>Time saved: %1</source>
        <translation>Temps économisé&#xa0;: %1</translation>
    </message>
    <message>
        <source>The lump sum of %1 repays the loan: %2, what it owes then.</source>
        <translation>Le paiement forfaitaire de %1 rembourse le prêt&#xa0;: %2, ce qu’il doit alors.</translation>
    </message>
    <message>
        <source>Prepayment Plan</source>
        <translation>le plan de remboursement anticipé</translation>
    </message>
    <message numerus="yes">
        <source>Adds %n record(s).</source>
        <translation>
            <numerusform>Ajoute %n enregistrement.</numerusform>
            <numerusform>Ajoute %n enregistrements.</numerusform>
        </translation>
    </message>
    <message>
        <source>The payment of %1 repays the loan: its lump sum is left out.</source>
        <translation>Le versement du %1 rembourse le prêt&#xa0;: son paiement forfaitaire est omis.</translation>
    </message>
</context>
<context>
    <name>PrepaymentPlanDialog</name>
    <message>
        <source>Prepayment Plan</source>
        <translation>Plan de remboursement anticipé</translation>
    </message>
    <message>
        <source>&amp;Lump sums</source>
        <translation>Paiements &amp;forfaitaires</translation>
    </message>
    <message>
        <source>&amp;Payment increases</source>
        <translation>&amp;Augmentations du versement</translation>
    </message>
    <message>
        <source>A&amp;mount:</source>
        <translation>&amp;Montant&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;First date:</source>
        <translation>&amp;Première date&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Every (months):</source>
        <translation>&amp;Tous les … mois&#xa0;:</translation>
    </message>
    <message>
        <source>La&amp;st date:</source>
        <translation>&amp;Dernière date&#xa0;:</translation>
    </message>
    <message>
        <source>Pe&amp;rcent:</source>
        <translation>Pour&amp;centage&#xa0;:</translation>
    </message>
    <message>
        <source>F&amp;irst date:</source>
        <translation>P&amp;remière date&#xa0;:</translation>
    </message>
    <message>
        <source>Every (mo&amp;nths):</source>
        <translation>Tous les … m&amp;ois&#xa0;:</translation>
    </message>
    <message>
        <source>Las&amp;t date:</source>
        <translation>Dernièr&amp;e date&#xa0;:</translation>
    </message>
    <message>
        <source>What the plan does</source>
        <translation>Ce que fait le plan</translation>
    </message>
    <message>
        <source>Prepayment privileges</source>
        <translation>Privilèges de remboursement anticipé</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>PrepaymentPrivileges</name>
    <message>
        <source>Loan year %1 (%2 to %3)</source>
        <translation>Année de prêt %1 (du %2 au %3)</translation>
    </message>
    <message>
        <source>%1: lump sums exceed the %2 % privilege by %3</source>
        <translation>%1&#xa0;: les paiements forfaitaires dépassent de %3 le privilège de %2&#xa0;%</translation>
    </message>
    <message>
        <source>%1: the payment of %2 exceeds the %3 % increase privilege by %4</source>
        <translation>%1&#xa0;: le versement de %2 dépasse de %4 le privilège d’augmentation de %3&#xa0;%</translation>
    </message>
    <message>
        <source>…and 1 more loan year beyond a privilege.</source>
        <translation>…et 1 autre année de prêt au-delà d’un privilège.</translation>
    </message>
    <message>
        <source>…and %1 more loan years beyond a privilege.</source>
        <translation>…et %1 autres années de prêt au-delà d’un privilège.</translation>
    </message>
    <message>
        <source>Within the prepayment privileges.</source>
        <translation>Dans les limites des privilèges de remboursement anticipé.</translation>
    </message>
</context>
<context>
    <name>PrintCommands</name>
    <message>
        <source>Export to PDF</source>
        <translation>Exporter en PDF</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is the document itself: the PDF would replace it. Export the PDF under another name.</source>
        <translation>«&#xa0;%1&#xa0;» est le document lui-même&#xa0;: le PDF le remplacerait. Exportez le PDF sous un autre nom.</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; already exists.
Do you want to replace it?</source>
        <translation>«&#xa0;%1&#xa0;» existe déjà.
Voulez-vous le remplacer?</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; cannot be written: %2.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» ne peut pas être écrit&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>PrintOptions</name>
    <message>
        <source>Letter, 8 1/2 x 11 in.</source>
        <translation>Lettre, 8 1/2 x 11 po</translation>
    </message>
    <message>
        <source>Legal, 8 1/2 x 14 in.</source>
        <translation>Légal, 8 1/2 x 14 po</translation>
    </message>
    <message>
        <source>Executive, 7 1/2 x 10 1/2 in.</source>
        <translation>Exécutif, 7 1/2 x 10 1/2 po</translation>
    </message>
    <message>
        <source>Tabloid, 11 x 17 in.</source>
        <translation>Tabloïd, 11 x 17 po</translation>
    </message>
    <message>
        <source>Ledger, 17 x 11 in.</source>
        <translation>Grand livre, 17 x 11 po</translation>
    </message>
    <message>
        <source>Statement, 5 1/2 x 8 1/2 in.</source>
        <translation>Relevé, 5 1/2 x 8 1/2 po</translation>
    </message>
    <message>
        <source>Folio, 8 1/2 x 13 in.</source>
        <translation>Folio, 8 1/2 x 13 po</translation>
    </message>
    <message>
        <source>A3, 297 x 420 mm</source>
        <translation>A3, 297 x 420 mm</translation>
    </message>
    <message>
        <source>A4, 210 x 297 mm</source>
        <translation>A4, 210 x 297 mm</translation>
    </message>
    <message>
        <source>A5, 148 x 210 mm</source>
        <translation>A5, 148 x 210 mm</translation>
    </message>
    <message>
        <source>B4, 250 x 354 mm</source>
        <translation>B4, 250 x 354 mm</translation>
    </message>
    <message>
        <source>B5, 182 x 257 mm</source>
        <translation>B5, 182 x 257 mm</translation>
    </message>
    <message>
        <source>Quarto, 215 x 275 mm</source>
        <translation>Quarto, 215 x 275 mm</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(aucun)</translation>
    </message>
    <message>
        <source>Page 1</source>
        <translation>Page 1</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>File Name,Page 1</source>
        <translation>Nom du fichier,Page 1</translation>
    </message>
    <message>
        <source>Page 1,File Name</source>
        <translation>Page 1,Nom du fichier</translation>
    </message>
    <message>
        <source>Page 1,Date</source>
        <translation>Page 1,Date</translation>
    </message>
    <message>
        <source>Date,Page 1</source>
        <translation>Date,Page 1</translation>
    </message>
</context>
<context>
    <name>PrintPreviewWindow</name>
    <message>
        <source>&amp;First</source>
        <translation>&amp;Première</translation>
    </message>
    <message>
        <source>&amp;Last</source>
        <translation>&amp;Dernière</translation>
    </message>
    <message>
        <source>Pa&amp;ge:</source>
        <translation>Pa&amp;ge&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Zoom:</source>
        <translation>&amp;Zoom&#xa0;:</translation>
    </message>
    <message>
        <source> of %1</source>
        <translation> de %1</translation>
    </message>
    <message>
        <source>Print Preview: %1</source>
        <translation>Aperçu avant impression&#xa0;: %1</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Suivante</translation>
    </message>
    <message>
        <source>Pre&amp;vious</source>
        <translation>Pré&amp;cédente</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>&amp;Mise en page</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Fe&amp;rmer</translation>
    </message>
</context>
<context>
    <name>RateChange</name>
    <message>
        <source>At %1 a month on %2 the balance stops falling above %3.</source>
        <translation>À %1 par mois sur %2, le solde cesse de baisser au-dessus de %3.</translation>
    </message>
    <message>
        <source>At %1 every two weeks on %2 the balance stops falling above %3.</source>
        <translation>À %1 aux deux semaines sur %2, le solde cesse de baisser au-dessus de %3.</translation>
    </message>
    <message>
        <source>At %1 a week on %2 the balance stops falling above %3.</source>
        <translation>À %1 par semaine sur %2, le solde cesse de baisser au-dessus de %3.</translation>
    </message>
    <message>
        <source>No payment is due on %1.</source>
        <translation>Aucun versement n’est dû le %1.</translation>
    </message>
    <message>
        <source>The annual rate must be from %1 to %2.</source>
        <translation>Le taux annuel doit être de %1 à %2.</translation>
    </message>
    <message>
        <source>The payment must be from %1 to %2.</source>
        <translation>Le versement doit être de %1 à %2.</translation>
    </message>
    <message>
        <source>The schedule already has that rate and payment.</source>
        <translation>Le tableau a déjà ce taux et ce versement.</translation>
    </message>
</context>
<context>
    <name>RateChangeCommand</name>
    <message>
        <source>C&amp;hange Rate...</source>
        <translation>Changer le &amp;taux...</translation>
    </message>
    <message>
        <source>Changes the annual rate on a payment date, the payment kept, recomputed or given</source>
        <translation>Change le taux annuel à une date de versement, le versement gardé, recalculé ou fixé</translation>
    </message>
</context>
<context>
    <name>RateChangeDialog</name>
    <message>
        <source>Change Rate</source>
        <translation>Changer le taux</translation>
    </message>
    <message>
        <source>Payment &amp;Date:</source>
        <translation>&amp;Date du versement&#xa0;:</translation>
    </message>
    <message>
        <source>New Annual &amp;Rate:</source>
        <translation>Nouveau &amp;taux annuel&#xa0;:</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Versement</translation>
    </message>
    <message>
        <source>Re&amp;compute it to end the loan with its amortization</source>
        <translation>Le re&amp;calculer pour finir le prêt avec son amortissement</translation>
    </message>
    <message>
        <source>&amp;Give it:</source>
        <translation>Le &amp;fixer à&#xa0;:</translation>
    </message>
    <message>
        <source>Given Payment</source>
        <translation>Versement fixé</translation>
    </message>
    <message>
        <source>What Changes</source>
        <translation>Ce qui change</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd’hui</translation>
    </message>
    <message>
        <source>After the Change</source>
        <translation>Après le changement</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Différence</translation>
    </message>
    <message>
        <source>&amp;Payment:</source>
        <translation>&amp;Versement&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Balance at End of Term:</source>
        <translation>&amp;Solde à la fin du terme&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Interest over the Rest of the Loan:</source>
        <translation>&amp;Intérêts sur le reste du prêt&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Last Payment Date:</source>
        <translation>Date du dernier v&amp;ersement&#xa0;:</translation>
    </message>
    <message>
        <source>Balance at End of Term</source>
        <translation>Solde à la fin du terme</translation>
    </message>
    <message>
        <source>Interest over the Rest of the Loan</source>
        <translation>Intérêts sur le reste du prêt</translation>
    </message>
    <message>
        <source>Last Payment Date</source>
        <translation>Date du dernier versement</translation>
    </message>
    <message>
        <source>%1 Today</source>
        <extracomment>The accessible name of a figure: &quot;Payment Today&quot;, &quot;Payment after the Change&quot;, &quot;Payment Difference&quot;.</extracomment>
        <translation>%1 aujourd’hui</translation>
    </message>
    <message>
        <source>%1 after the Change</source>
        <translation>%1 après le changement</translation>
    </message>
    <message>
        <source>%1 Difference</source>
        <translation>%1, différence</translation>
    </message>
    <message>
        <source>Trigger Rate</source>
        <translation>Taux de déclenchement</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Type a payment date.</source>
        <translation>Tapez une date de versement.</translation>
    </message>
    <message>
        <source>&amp;Keep it (%1)</source>
        <translation>Le &amp;garder (%1)</translation>
    </message>
    <message>
        <source>&amp;Keep it</source>
        <translation>Le &amp;garder</translation>
    </message>
</context>
<context>
    <name>RateReset</name>
    <message>
        <source>Nothing is owed on that date.</source>
        <translation>Rien n’est dû à cette date.</translation>
    </message>
    <message>
        <source>The annual rate must be from 0 % to %1 %.</source>
        <translation>Le taux annuel doit être de 0 % à %1 %.</translation>
    </message>
    <message>
        <source>No payment is left before the end of the amortization.</source>
        <translation>Il ne reste aucun versement avant la fin de la période d’amortissement.</translation>
    </message>
    <message>
        <source>The payment would be larger than any payment the program takes: choose a lower rate.</source>
        <translation>Le versement dépasserait le plus grand versement que le programme accepte&#xa0;: choisissez un taux plus bas.</translation>
    </message>
</context>
<context>
    <name>Refinance</name>
    <message>
        <source>The penalty and the fees must be zero or more and no larger than any amount the program takes.</source>
        <translation>La pénalité et les frais doivent être de zéro ou plus et ne pas dépasser le plus grand montant que le programme accepte.</translation>
    </message>
    <message>
        <source>The interest of a loan could not be computed.</source>
        <translation>L’intérêt d’un prêt n’a pas pu être calculé.</translation>
    </message>
</context>
<context>
    <name>RefinanceDialog</name>
    <message>
        <source>Refinance</source>
        <translation>Refinancer</translation>
    </message>
    <message>
        <source>New Loan</source>
        <translation>Nouveau prêt</translation>
    </message>
    <message>
        <source>Refinancing &amp;Date:</source>
        <translation>&amp;Date du refinancement&#xa0;:</translation>
    </message>
    <message>
        <source>New Annual &amp;Rate:</source>
        <translation>Nouveau &amp;taux annuel&#xa0;:</translation>
    </message>
    <message>
        <source>What is left</source>
        <translation>Ce qui reste</translation>
    </message>
    <message>
        <source>&amp;Amortization (years):</source>
        <translation>&amp;Amortissement (années)&#xa0;:</translation>
    </message>
    <message>
        <source>The payments left in the term</source>
        <translation>Les versements qui restent au terme</translation>
    </message>
    <message>
        <source>&amp;Term (payments):</source>
        <translation>T&amp;erme (versements)&#xa0;:</translation>
    </message>
    <message>
        <source>Prepayment P&amp;enalty...</source>
        <translation>Pénalité de rem&amp;boursement anticipé...</translation>
    </message>
    <message>
        <source>&amp;Penalty:</source>
        <translation>&amp;Pénalité&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Fees:</source>
        <translation>Frai&amp;s&#xa0;:</translation>
    </message>
    <message>
        <source>Over the New Term</source>
        <translation>Sur le nouveau terme</translation>
    </message>
    <message>
        <source>Old Loan</source>
        <translation>Ancien prêt</translation>
    </message>
    <message>
        <source>Pa&amp;yment:</source>
        <translation>&amp;Versement&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Interest over the New Term:</source>
        <translation>&amp;Intérêts sur le nouveau terme&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Balance at End of Term:</source>
        <translation>S&amp;olde à la fin du terme&#xa0;:</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Versement</translation>
    </message>
    <message>
        <source>Interest over the New Term</source>
        <translation>Intérêts sur le nouveau terme</translation>
    </message>
    <message>
        <source>Balance at End of Term</source>
        <translation>Solde à la fin du terme</translation>
    </message>
    <message>
        <source>%1 of the Old Loan</source>
        <extracomment>The accessible name of a figure: &quot;Payment of the Old Loan&quot;.</extracomment>
        <translation>%1 de l’ancien prêt</translation>
    </message>
    <message>
        <source>%1 of the New Loan</source>
        <translation>%1 du nouveau prêt</translation>
    </message>
    <message>
        <source>New Loan Amount:</source>
        <translation>Montant du nouveau prêt&#xa0;:</translation>
    </message>
    <message>
        <source>Interest Saved over the Term:</source>
        <translation>Intérêts épargnés sur le terme&#xa0;:</translation>
    </message>
    <message>
        <source>Break-Even Date:</source>
        <translation>Date de rentabilité&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Co&amp;mpare</source>
        <translation>Co&amp;mparer</translation>
    </message>
    <message>
        <source>Type a date within the term.</source>
        <translation>Tapez une date dans le terme.</translation>
    </message>
    <message>
        <source>Never within the term</source>
        <translation>Jamais dans le terme</translation>
    </message>
</context>
<context>
    <name>RefinancePlan</name>
    <message>
        <source>Nothing is owed on that date: there is nothing to refinance.</source>
        <translation>Rien n’est dû à cette date&#xa0;: il n’y a rien à refinancer.</translation>
    </message>
    <message>
        <source>The penalty and the fees must be zero or more and no larger than any amount the program takes.</source>
        <translation>La pénalité et les frais doivent être de zéro ou plus et ne pas dépasser le plus grand montant que le programme accepte.</translation>
    </message>
    <message>
        <source>The amortization must be more than 0 and at most %1 years.</source>
        <translation>L’amortissement doit être de plus de 0 et d’au plus %1 ans.</translation>
    </message>
    <message>
        <source>No amortization is left on that date: give the new loan&apos;s amortization.</source>
        <translation>Il ne reste aucun amortissement à cette date&#xa0;: donnez l’amortissement du nouveau prêt.</translation>
    </message>
    <message>
        <source>The new term must be from 1 to %1 payments.</source>
        <translation>Le nouveau terme doit être de 1 à %1 versements.</translation>
    </message>
    <message>
        <source>The new loan would be larger than any amount the program takes.</source>
        <translation>Le nouveau prêt dépasserait tout montant que le programme accepte.</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>a folder on its path cannot be entered (permission denied)</source>
        <translation>un dossier de son chemin n’est pas accessible (permission refusée)</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>c’est un dossier</translation>
    </message>
    <message>
        <source>it is not a regular file (a FIFO, a device or a socket)</source>
        <translation>ce n’est pas un fichier ordinaire (un FIFO, un périphérique ou un socket)</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
</context>
<context>
    <name>RenewCommand</name>
    <message>
        <source>Re&amp;new at End of Term...</source>
        <translation>Re&amp;nouveler à la fin du terme...</translation>
    </message>
    <message>
        <source>Renews the loan for a new term at a new rate</source>
        <translation>Renouvelle le prêt pour un nouveau terme à un nouveau taux</translation>
    </message>
</context>
<context>
    <name>Renewal</name>
    <message>
        <source>Renewal</source>
        <extracomment>The name of the change in Edit &gt; Undo and Redo (&quot;Undo Renewal&quot;).</extracomment>
        <translation>le renouvellement</translation>
    </message>
    <message>
        <source>The loan is repaid within its term: nothing is owed at the end of the term to renew.</source>
        <translation>Le prêt est remboursé pendant son terme&#xa0;: rien n’est dû à la fin du terme, il n’y a rien à renouveler.</translation>
    </message>
    <message>
        <source>The annual rate must be from %1 to %2.</source>
        <translation>Le taux annuel doit être de %1 à %2.</translation>
    </message>
    <message>
        <source>The schedule already has %1 payments, the most a loan can have: it cannot be renewed.</source>
        <translation>Le tableau compte déjà %1 versements, le maximum qu’un prêt peut avoir&#xa0;: il ne peut pas être renouvelé.</translation>
    </message>
    <message>
        <source>The new term must be from 1 to %1 payments (a loan has at most %2).</source>
        <translation>Le nouveau terme doit compter de 1 à %1 versements (un prêt en a au plus %2).</translation>
    </message>
    <message>
        <source>The new term would end after %1, the last date the program handles.</source>
        <translation>Le nouveau terme finirait après le %1, la dernière date que le programme traite.</translation>
    </message>
    <message>
        <source>The payment must be from %1 to %2.</source>
        <translation>Le versement doit être de %1 à %2.</translation>
    </message>
    <message>
        <source>The payment that keeps the amortization would be more than %1: choose another rate or term.</source>
        <translation>Le versement qui garde la période d’amortissement dépasserait %1&#xa0;: choisissez un autre taux ou un autre terme.</translation>
    </message>
    <message>
        <source>The payment of %1 does not cover the interest of %2: the balance grows to %3 by the end of the term.</source>
        <translation>Le versement de %1 ne couvre pas les intérêts de %2&#xa0;: le solde atteint %3 à la fin du terme.</translation>
    </message>
</context>
<context>
    <name>RenewalDialog</name>
    <message>
        <source>Renew at End of Term</source>
        <translation>Renouveler à la fin du terme</translation>
    </message>
    <message>
        <source>End of the Term</source>
        <translation>Fin du terme</translation>
    </message>
    <message>
        <source>Balance at End of Term:</source>
        <translation>Solde à la fin du terme&#xa0;:</translation>
    </message>
    <message>
        <source>End of Term:</source>
        <translation>Fin du terme&#xa0;:</translation>
    </message>
    <message>
        <source>First Payment of the New Term:</source>
        <translation>Premier versement du nouveau terme&#xa0;:</translation>
    </message>
    <message>
        <source>New Term</source>
        <translation>Nouveau terme</translation>
    </message>
    <message>
        <source>New Annual &amp;Rate:</source>
        <translation>Nouveau &amp;taux annuel&#xa0;:</translation>
    </message>
    <message>
        <source>Number of &amp;Payments:</source>
        <translation>Nombre de &amp;versements&#xa0;:</translation>
    </message>
    <message>
        <source>Term Length:</source>
        <translation>Durée du terme&#xa0;:</translation>
    </message>
    <message>
        <source>Term Length in Years</source>
        <translation>Durée du terme en années</translation>
    </message>
    <message>
        <source>Term Length in Months</source>
        <translation>Durée du terme en mois</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Versement</translation>
    </message>
    <message>
        <source>Recompute it to &amp;keep the amortization</source>
        <translation>Le recalculer pour &amp;garder la période d’amortissement</translation>
    </message>
    <message>
        <source>Keep it as it &amp;is (%1)</source>
        <translation>Le garder tel &amp;quel (%1)</translation>
    </message>
    <message>
        <source>&amp;Give it:</source>
        <translation>Le &amp;fixer à&#xa0;:</translation>
    </message>
    <message>
        <source>Given Payment</source>
        <translation>Versement fixé</translation>
    </message>
    <message>
        <source>After the Renewal</source>
        <translation>Après le renouvellement</translation>
    </message>
    <message>
        <source>Payment:</source>
        <translation>Versement&#xa0;:</translation>
    </message>
    <message>
        <source>Balance at End of New Term:</source>
        <translation>Solde à la fin du nouveau terme&#xa0;:</translation>
    </message>
    <message>
        <source>Interest over the New Term:</source>
        <translation>Intérêts sur le nouveau terme&#xa0;:</translation>
    </message>
    <message>
        <source>Last Payment Date:</source>
        <translation>Date du dernier versement&#xa0;:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ScheduleColumn</name>
    <message>
        <source>No.</source>
        <translation>Nº</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Opening Balance</source>
        <translation>Solde initial</translation>
    </message>
    <message>
        <source>Annual Rate</source>
        <translation>Taux annuel</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Intérêts</translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Capital</translation>
    </message>
    <message>
        <source>Ending Balance</source>
        <translation>Solde final</translation>
    </message>
    <message>
        <source>Percent Paid</source>
        <translation>Pourcentage payé</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Versement</translation>
    </message>
    <message>
        <source>Lump Sums</source>
        <translation>Paiements forfaitaires</translation>
    </message>
    <message>
        <source>Cumulative Payments</source>
        <translation>Versements cumulés</translation>
    </message>
    <message>
        <source>Cumulative Interest</source>
        <translation>Intérêts cumulés</translation>
    </message>
    <message>
        <source>Cumulative Principal</source>
        <translation>Capital cumulé</translation>
    </message>
</context>
<context>
    <name>ScheduleExport</name>
    <message>
        <source>Day Number</source>
        <translation>Numéro du jour</translation>
    </message>
</context>
<context>
    <name>ScheduleGrid</name>
    <message>
        <source>Schedule</source>
        <translation>Tableau d’amortissement</translation>
    </message>
</context>
<context>
    <name>ScheduleModel</name>
    <message>
        <source>The balance grows: the payment does not cover the interest.</source>
        <translation>Le solde augmente&#xa0;: le versement ne couvre pas les intérêts.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a schedule row&apos;s header: its period number and date</comment>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>SpreadsheetExport</name>
    <message>
        <source>No temporary folder can be made: %1.</source>
        <translation>Aucun dossier temporaire ne peut être créé&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The workbook cannot be made.</source>
        <translation>Le classeur ne peut pas être créé.</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Tableau d’amortissement</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>The workbook cannot be written: %1.</source>
        <translation>Le classeur ne peut pas être écrit&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>SpreadsheetExportCommand</name>
    <message>
        <source>Export Schedule as Spreads&amp;heet...</source>
        <translation>Exporter le tableau en &amp;classeur...</translation>
    </message>
    <message>
        <source>Writes the schedule and the summary to a workbook for a spreadsheet</source>
        <translation>Écrit le tableau et le sommaire dans un classeur pour un tableur</translation>
    </message>
    <message>
        <source>Workbook of the schedule&apos;s figures (*.xlsx)</source>
        <translation>Classeur des montants du tableau (*.xlsx)</translation>
    </message>
    <message>
        <source>Workbook with live formulas: a change carries down the schedule (*.xlsx)</source>
        <translation>Classeur à formules actives&#xa0;: une modification se répercute dans le tableau (*.xlsx)</translation>
    </message>
    <message>
        <source>Export Schedule as Spreadsheet</source>
        <translation>Exporter le tableau en classeur</translation>
    </message>
</context>
<context>
    <name>StaleSave</name>
    <message>
        <source>The file has been changed by another program since it was opened. Overwrite it, Save As, or Cancel?</source>
        <translation>Le fichier a été modifié par un autre programme depuis son ouverture. L’écraser, l’enregistrer sous un autre nom ou annuler?</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>É&amp;craser</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>Enregistrer &amp;sous</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has been changed by another program since it was opened.
Reload it from the file?</source>
        <translation>«&#xa0;%1&#xa0;» a été modifié par un autre programme depuis son ouverture.
Le recharger à partir du fichier?</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Recharger</translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation>&amp;Garder</translation>
    </message>
</context>
<context>
    <name>StartPanel</name>
    <message>
        <source>Start</source>
        <translation>Démarrage</translation>
    </message>
    <message>
        <source>Describe a loan, or open one you have saved.</source>
        <translation>Décrivez un prêt, ou ouvrez-en un que vous avez enregistré.</translation>
    </message>
    <message>
        <source>&amp;New Loan...</source>
        <translation>Nouveau &amp;prêt...</translation>
    </message>
    <message>
        <source>O&amp;pen...</source>
        <translation>Ou&amp;vrir...</translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation>Fichiers récents</translation>
    </message>
    <message>
        <source>Examples</source>
        <translation>Exemples</translation>
    </message>
    <message>
        <source>How Much Can I &amp;Borrow...</source>
        <translation>&amp;Combien puis-je emprunter...</translation>
    </message>
</context>
<context>
    <name>Summary</name>
    <message>
        <source>Loan Type</source>
        <translation>Type de prêt</translation>
    </message>
    <message>
        <source>Interest Compounded</source>
        <translation>Intérêts composés</translation>
    </message>
    <message>
        <source>Loan Amount</source>
        <translation>Montant du prêt</translation>
    </message>
    <message>
        <source>Annual Rate</source>
        <translation>Taux annuel</translation>
    </message>
    <message>
        <source>Amortization</source>
        <translation>Amortissement</translation>
    </message>
    <message>
        <source>Frequency of Installment</source>
        <translation>Fréquence des versements</translation>
    </message>
    <message>
        <source>Basic Payments</source>
        <translation>Versement de base</translation>
    </message>
    <message>
        <source>Periodic Rate</source>
        <translation>Taux périodique</translation>
    </message>
    <message>
        <source>Periods per Year</source>
        <translation>Périodes par année</translation>
    </message>
    <message>
        <source>First Payment Date</source>
        <translation>Date du premier versement</translation>
    </message>
    <message>
        <source>Last Payment Date</source>
        <translation>Date du dernier versement</translation>
    </message>
    <message>
        <source>Number of Periods</source>
        <translation>Nombre de périodes</translation>
    </message>
    <message>
        <source>Total Payments</source>
        <translation>Total des versements</translation>
    </message>
    <message>
        <source>Interest Paid</source>
        <translation>Intérêts payés</translation>
    </message>
    <message>
        <source>Balance at End of Term</source>
        <translation>Solde à la fin du terme</translation>
    </message>
    <message>
        <source>Annual Rate at End of Term</source>
        <translation>Taux annuel à la fin du terme</translation>
    </message>
    <message>
        <source>Payment at End of Term</source>
        <translation>Versement à la fin du terme</translation>
    </message>
    <message>
        <source>%1 Month</source>
        <comment>an amortization</comment>
        <translation>%1 mois</translation>
    </message>
    <message>
        <source>%1 Months</source>
        <comment>an amortization</comment>
        <translation>%1 mois</translation>
    </message>
    <message>
        <source>%1 Year</source>
        <comment>an amortization</comment>
        <translation>%1 an</translation>
    </message>
    <message>
        <source>%1 Years</source>
        <comment>an amortization</comment>
        <translation>%1 ans</translation>
    </message>
    <message>
        <source>Negative Amortization From</source>
        <translation>Amortissement négatif à partir du</translation>
    </message>
</context>
<context>
    <name>SummaryChart</name>
    <message>
        <source>Balance</source>
        <comment>what is still owed</comment>
        <translation>Solde</translation>
    </message>
    <message>
        <source>Interest Paid</source>
        <translation>Intérêts payés</translation>
    </message>
    <message>
        <source>Balance and Interest Paid</source>
        <translation>Solde et intérêts payés</translation>
    </message>
</context>
<context>
    <name>SummaryModel</name>
    <message>
        <source>Item</source>
        <translation>Élément</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
</context>
<context>
    <name>SummaryView</name>
    <message>
        <source>Summary</source>
        <translation>Sommaire</translation>
    </message>
</context>
<context>
    <name>TimeLeft</name>
    <message>
        <source>Basic Payment is too low. This amount will never be amortized.</source>
        <translation>Le versement de base est trop bas. Ce montant ne sera jamais amorti.</translation>
    </message>
</context>
<context>
    <name>TimeLeftDialog</name>
    <message>
        <source>No row of the schedule falls on %1: choose one of the dates in the list.</source>
        <translation>Aucune ligne du tableau ne tombe le %1&#xa0;: choisissez une des dates de la liste.</translation>
    </message>
    <message>
        <source>Number of Years/Payments Left</source>
        <translation>Nombre d’années et de versements restants</translation>
    </message>
    <message>
        <source>Number of years/payments Left to Amortize the Loan</source>
        <translation>Nombre d’années et de versements restants pour amortir le prêt</translation>
    </message>
    <message>
        <source>&amp;Select the starting date:</source>
        <translation>&amp;Choisissez la date de départ&#xa0;:</translation>
    </message>
    <message>
        <source>Payments Left:</source>
        <translation>Versements restants&#xa0;:</translation>
    </message>
    <message>
        <source>Years Left:</source>
        <translation>Années restantes&#xa0;:</translation>
    </message>
    <message>
        <source>Last Payment Due:</source>
        <translation>Dernier versement le&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>The payment and the rate of that date kept; later changes are not counted.</source>
        <translation>Le versement et le taux de cette date maintenus; les changements ultérieurs ne sont pas comptés.</translation>
    </message>
    <message>
        <source>Payments Left in the Schedule:</source>
        <translation>Versements restants au tableau&#xa0;:</translation>
    </message>
    <message>
        <source>Last Payment in the Schedule:</source>
        <translation>Dernier versement au tableau&#xa0;:</translation>
    </message>
    <message>
        <source>Balance on Date:</source>
        <translation>Solde à cette date&#xa0;:</translation>
    </message>
    <message>
        <source>%1 is not a payment date: the time left is counted from the payment of %2.</source>
        <translation>Le %1 n’est pas une date de versement&#xa0;: le temps restant est compté à partir du versement du %2.</translation>
    </message>
    <message>
        <source>%1 is not a payment date, and no payment follows it in the schedule.</source>
        <translation>Le %1 n’est pas une date de versement, et aucun versement ne le suit au tableau.</translation>
    </message>
</context>
<context>
    <name>TriggerRate</name>
    <message>
        <source>Nothing is owed, so no rate can outgrow the payment.</source>
        <translation>Rien n’est dû&#xa0;: aucun taux ne peut dépasser ce que le versement couvre.</translation>
    </message>
    <message>
        <source>The payment cannot be negative.</source>
        <translation>Le versement ne peut pas être négatif.</translation>
    </message>
    <message>
        <source>The payment covers the interest at every rate up to %1 %.</source>
        <translation>Le versement couvre l’intérêt à tout taux jusqu’à %1 %.</translation>
    </message>
</context>
</TS>
