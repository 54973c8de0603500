#ifndef SCHERMEN_H
#define SCHERMEN_H

// Meldingen die de schermen en vensters van het programma zelf gebruiken: hulpteksten bij
// invoervelden en knoppen, de bestandenlijst, de mapkeuze en het afdrukken naar een bestand.
// Vorm en tekenset als in MELDING.H.

// Invoervelden.
#define MSG_GEEN_DECIMALEN 1019 //"In dit veld kunt u geen bedrag met cijfers achter de komma invullen."
#define MSG_VELD_VOL 1021 //"In dit veld passen ten hoogste %d tekens. De tekens die er niet meer in pasten, zijn niet overgenomen."
#define MSG_VELD_VOL_EEN 1023 //"In dit veld past ten hoogste 1 teken. De tekens die er niet meer in pasten, zijn niet overgenomen."
#define MSG_BEDRAG_PAST_NIET 1022 //"Dit bedrag past niet in het veld: het veld neemt alleen cijfers, ten hoogste %d voor de komma. Het bedrag in het veld is niet veranderd."
#define MSG_TIP_SOFINR 1301 //"Burgerservicenummer: 9 cijfers"
#define MSG_TIP_BEDRAG_HEEL 1302 //" in hele euro's"
#define MSG_TIP_BEDRAG_CENTEN 1303 //" in euro's en centen"
#define MSG_TIP_BEREKEND 1304 //"Berekend bedrag; dit kunt u niet wijzigen"
#define MSG_TIP_GEEN_CENTEN 1305 //", zonder centen"

// De bestandenlijst: de kop van de kolom met het burgerservicenummer (de tweede kolom) en die
// met de naam (de derde).
#define MSG_KOLOM_BSN 1401 //"Burgerservicenummer"
#define MSG_KOLOM_NAAM 1402 //"Naam"
#define MSG_GEEN_AANGIFTEN 1405 //"In de map %s staan geen aangiften."
#define MSG_STATUS_ANDER_JAAR 16326 //"Aangifte %s"
#define MSG_BESTANDEN_GEEN_AANGIFTE 16327 //"Bestanden met de extensie %s in deze map die dit programma niet als aangifte kan openen: %s."
#define MSG_BESTAND_OPENEN_FOUT 2006 //"Het bestand %s kan niet worden geopend om in te schrijven."
#define MSG_MAP_KIEZEN 2101 //"Kies de map voor uw aangiftebestanden"
#define MSG_BESTAND_VERWIJDEREN 2103 //"Wilt u dit bestand echt verwijderen?"
#define MSG_OPEN_BESTAND_VERWIJDEREN 2104 //"Deze aangifte is nu geopend en kan daarom niet worden verwijderd."
#define MSG_TITEL_BESTANDEN 2201 //"Aangifte openen"
#define MSG_TITEL_VOORINVUL 2202 //"Bestand met vooraf ingevulde gegevens openen"
#define MSG_STATUS_VERZONDEN 2540 //"Verzonden: "
#define MSG_STATUS_VERZONDEN_ANDERS 2541 //"Verzonden: "
#define MSG_STATUS_VERZONDEN_INTERNET 2542 //"Via internet verzonden: "

// Hulpteksten bij de knoppen.
#define MSG_TIP_BEVESTIGEN 2501 //"Uw gegevens bevestigen"
#define MSG_TIP_AFDRUKKEN 2502 //"Afdruk maken voor eigen gebruik"
#define MSG_TIP_REKENMACHINE 2503 //"Rekenmachine gebruiken"
#define MSG_TIP_HELP 2504 //"Aanvullende informatie (F1)"
#define MSG_TIP_BESTANDEN 2505 //"Nieuwe of bestaande aangifte openen (F5)"
#define MSG_TIP_STOPPEN 2506 //"Programma stoppen"
#define MSG_TIP_ONDERTEKENEN 2508 //"Uw gegevens ondertekenen"
#define MSG_TIP_INSTELLINGEN 2509 //"Instellingen en (versie-)informatie (F2)"
#define MSG_TIP_TOELICHTING_TONEN 2510 //"Toelichting weergeven"
#define MSG_TIP_TOELICHTING_VERBERGEN 2511 //"Toelichting verbergen"

// Afdrukken naar een bestand.
#define MSG_BESTAND_BESTAAT 2918 //"Het bestand bestaat al. Wilt u het overschrijven?"

#endif
