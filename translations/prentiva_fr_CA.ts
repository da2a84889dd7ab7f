<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_CA" sourcelanguage="en">
<context>
    <name>ChartDescription</name>
    <message>
        <source>Principal and interest over the loan</source>
        <translation>Capital et intérêts sur la durée du prêt</translation>
    </message>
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
        <source>Principal is %1 on %2.</source>
        <translation>Le capital est de %1 le %2.</translation>
    </message>
    <message>
        <source>Principal falls from %1 on %2 to %3 on %4.</source>
        <translation>Le capital baisse de %1 le %2 à %3 le %4.</translation>
    </message>
    <message>
        <source>Principal rises from %1 on %2 to %3 on %4.</source>
        <translation>Le capital monte de %1 le %2 à %3 le %4.</translation>
    </message>
    <message>
        <source>Principal stays at %1 from %2 to %3.</source>
        <translation>Le capital reste à %1 du %2 au %3.</translation>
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
</context>
<context>
    <name>ComparisonView</name>
    <message>
        <source>Comparison</source>
        <translation>Comparaison</translation>
    </message>
</context>
<context>
    <name>ComparisonWindow</name>
    <message>
        <source>Comparison: %1</source>
        <translation>Comparaison&#xa0;: %1</translation>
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
    <name>DialogFileChooser</name>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
</context>
<context>
    <name>DocumentEditor</name>
    <message>
        <source>Page Setup</source>
        <translation>Mise en page</translation>
    </message>
</context>
<context>
    <name>DocumentLifecycle</name>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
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
    <name>HelpWindow</name>
    <message>
        <source>User Guide</source>
        <translation>Guide de l’utilisateur</translation>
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
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Loans to Compare</source>
        <translation>Prêts à comparer</translation>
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
    <name>frmAbout</name>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
</context>
<context>
    <name>frmLoanData</name>
    <message>
        <source>Step %1 of 4</source>
        <translation>Étape %1 de 4</translation>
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
</context>
<context>
    <name>frmLumpSums</name>
    <message>
        <source>Lump Sums</source>
        <translation>Paiements forfaitaires</translation>
    </message>
</context>
<context>
    <name>frmOptions</name>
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
</context>
<context>
    <name>frmPageSetup</name>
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
</context>
<context>
    <name>frmPrintPreview</name>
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
</context>
<context>
    <name>frmTimeLeft</name>
    <message>
        <source>No row of the schedule falls on %1: choose one of the dates in the list.</source>
        <translation>Aucune ligne du tableau ne tombe le %1&#xa0;: choisissez une des dates de la liste.</translation>
    </message>
</context>
</TS>
