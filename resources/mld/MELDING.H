#ifndef MELDING_H
#define MELDING_H

// Meldingen van Velmora 2012, op nummer.
//
// Vorm van een melding: #define MSG_NAAM nummer //"tekst"
// De tekst staat direct achter de twee schuine strepen, tussen dubbele aanhalingstekens
// (\n is een nieuwe regel, \" een aanhalingsteken, \\ een backslash). Bij een nummer dat twee
// keer voorkomt, geldt de laatste tekst. Een tekst met %s krijgt daar een bestandsnaam of een
// taaknaam ingevuld. Dit bestand is UTF-8; de build zet het om naar code page 1252.

// Editiecode van de installatie (de eerste vier tekens tellen).
#ifdef NOTFINAL_EDITIE
#define MSG_EDITIECODE 1500 //"ONTW"
#else
#define MSG_EDITIECODE 1500 //"KVIB"
#endif

// Code die het verzenden met pincode krijgt in de edities op een verwisselbare schijf.
#define MSG_VERZENDCODE_PIN 15241 //"OEFDMOX4586"

// Invoer van waarden
#define MSG_SOFINR_ONJUIST 1000 //"Het burgerservicenummer is niet juist."
#define MSG_DATUM_ONJUIST 1001 //"De datum is niet juist. Vul de datum in als ddmmjjjj: dag, maand en jaar in acht cijfers."
#define MSG_PERIODE_BEGIN_NA_EINDE 1002 //"De begindatum ligt na de einddatum."
#define MSG_PERIODE_EINDE_VOOR_BEGIN 1003 //"De einddatum ligt vóór de begindatum."
#define MSG_DAGMAAND_ONJUIST 1005 //"De dag en de maand zijn niet juist. Vul ze in als ddmm: dag en maand in vier cijfers."
#define MSG_TIJD_ONJUIST 1010 //"De tijd is niet juist. Vul de tijd in als uu:mm:ss."
#define MSG_JAAR_TE_LAAT 1011 //"Het jaar van de datum ligt te ver in de toekomst."
#define MSG_JAAR_TE_VROEG 1012 //"Het jaar van de datum ligt te ver in het verleden."
#define MSG_GETAL_ONJUIST 1013 //"Het getal is niet juist of te groot."
#define MSG_DATUM_NA_BELASTINGJAAR 1014 //"De datum mag niet na het belastingjaar liggen."
#define MSG_WAARDE_ONJUIST 1016 //"De ingevulde waarde is niet juist."
#define MSG_TEKENS_NIET_OPSLAAN 1017 //"De tekst bevat tekens die het programma niet kan opslaan. Controleer de aangepaste tekst."
#define MSG_TEKST_TE_LANG 1018 //"De tekst is langer dan dit veld toestaat en is ingekort."
#define MSG_TEKST_GEEN_GELDIGE_TEKENS 1020 //"De tekst bevat geen geldige tekens."
#define MSG_GEEN_MINTEKEN 16330 //"In dit veld kan het bedrag niet negatief zijn. Het minteken is niet overgenomen; vul het bedrag zonder minteken in."
// Een datum in de goede vorm die niet bestaat. %s is de maand met het jaar ("februari 2012"), %d het aantal dagen van die maand.
#define MSG_DAG_BESTAAT_NIET 16331 //"Deze datum bestaat niet: %s heeft %d dagen."
#define MSG_MAAND_BESTAAT_NIET 16332 //"Deze datum bestaat niet: een jaar heeft 12 maanden."
// Een berekend bedrag dat niet in zijn veld past; %s is de naam van het veld.
#define MSG_BEDRAG_TE_GROOT_GENOEMD 16333 //"Het bedrag bij \"%s\" is te groot om in het veld te passen.\nControleer de ingevulde bedragen."
// Een geplakte tekst die niet één bedrag is; het veld houdt wat het had.
#define MSG_PLAKKEN_MEER_REGELS 16380 //"De geplakte tekst staat op meer dan één regel of in meer dan één cel en is daarom niet overgenomen: in dit veld past één bedrag. Kopieer één bedrag of typ het in. Het bedrag in het veld is niet veranderd."
#define MSG_PLAKKEN_GEEN_BEDRAG 16381 //"De geplakte tekst is geen bedrag: er staan letters of tekens in die niet in een bedrag horen. De tekst is daarom niet overgenomen. Een bedrag bestaat alleen uit cijfers, met eventueel een punt tussen de duizendtallen en een komma voor de cijfers achter de komma. Het bedrag in het veld is niet veranderd."
#define MSG_PLAKKEN_DECIMALEN 16382 //"Het geplakte bedrag heeft cijfers achter de komma, maar in dit veld kunt u alleen een bedrag zonder cijfers achter de komma invullen. Het bedrag is daarom niet overgenomen. Het bedrag in het veld is niet veranderd."
#define MSG_PLAKKEN_PUNT 16383 //"Het geplakte bedrag is niet overgenomen: er staat een punt of spatie in die geen duizendtallen scheidt. In een bedrag staat een punt alleen tussen groepen van drie cijfers (zoals in 1.500); cijfers achter de komma komen na een komma (zoals in 12,50). Het bedrag in het veld is niet veranderd."

// Taken en vensters
#define MSG_TAAK_NIET_BESCHIKBAAR 1602 //"De taak '%s' is op dit moment niet beschikbaar."
#define MSG_TITEL_WAARSCHUWING 1810 //"Let op!"
#define MSG_VERSIE_UITGEVER 1820 //"Uitgegeven door Korvandel."

// Aangiftes van een ander jaar of een ander programma
#define MSG_ANDER_JAAR 1900 //"Het gekozen bestand is een aangifte van een ander belastingjaar."
#define MSG_ANDER_PROGRAMMA 1901 //"Het gekozen bestand is gemaakt met een ander programma."
#define MSG_ANDER_JAAR_EN_PROGRAMMA 1902 //"Het gekozen bestand is een aangifte van een ander belastingjaar en is gemaakt met een ander programma."
#define MSG_OVERNEMEN_IN_NIEUWE 1903 //"\nDe gegevens worden overgenomen in een nieuwe aangifte voor dit belastingjaar. Het gekozen bestand blijft ongewijzigd."
#define MSG_OVERNEMEN_DOORGAAN 1904 //"\n\nWilt u doorgaan?"

// Aangiftebestanden lezen en schrijven
#define MSG_BESTAND_NIET_OPENEN 2000 //"Het bestand %s kan niet worden geopend."
#define MSG_BESTAND_SCHRIJFFOUT 2002 //"Het bestand %s kan niet worden opgeslagen. Er is een fout opgetreden bij het schrijven."
#define MSG_BESTAND_GEEN_AANGIFTE 2003 //"Het bestand %s is geen aangifte van dit programma of is beschadigd."
#define MSG_BESTAND_LEESFOUT 2004 //"Het bestand %s kan niet worden gelezen."
#define MSG_BESTAND_BESTAAT_NIET 2005 //"De aangifte kan niet worden gevonden."
#define MSG_BESTAND_ANDERE_VERSIE 2010 //"Het bestand %s is gemaakt met een andere versie van het programma en kan niet worden gelezen."
#define MSG_BESTAND_NIET_AANMAKEN 2016 //"Het bestand %s kan niet worden aangemaakt."
#define MSG_BESTAND_BESCHADIGD 2030 //"Het bestand %s is beschadigd."
#define MSG_BESTAND_TE_GROOT 2031 //"Het bestand %s is veel groter dan een aangifte kan zijn en wordt niet gelezen."
#define MSG_BESTAND_ALLEEN_LEZEN 2040 //"Het bestand %s is alleen-lezen en kan niet worden opgeslagen."
#define MSG_LAATSTE_AANGIFTE_ONLEESBAAR 16300 //"De aangifte waarmee u de vorige keer werkte, kan niet worden geopend. U begint met een nieuwe aangifte; het bestand zelf blijft zoals het is."
#define MSG_BESTAND_BESCHADIGD_NIET_OVERSCHRIJVEN 16301 //"Het bestand %s is beschadigd en wordt niet overschreven. De aangifte is niet opgeslagen.\n\nVerplaats of hernoem het beschadigde bestand en sla de aangifte daarna opnieuw op."
#define MSG_BESCHADIGD_BESTAND_APART_ZETTEN 16302 //"Het bestand %s is beschadigd en wordt niet overschreven.\n\nWilt u het beschadigde bestand bewaren als %s en de aangifte daarna opslaan? Kiest u Nee, dan wordt de aangifte niet opgeslagen."
#define MSG_GEEN_BESTAND_LEZEN 16303 //"Op de plaats van het bestand %s staat een map of iets anders dat geen bestand is. Daarin staat geen aangifte."
#define MSG_GEEN_BESTAND_SCHRIJVEN 16304 //"Op de plaats van het bestand %s staat een map of iets anders dat geen bestand is. De aangifte is niet opgeslagen.\n\nGeef die map een andere naam of verplaats hem, en sla de aangifte daarna opnieuw op."
#define MSG_AANGIFTE_VERVANGEN_RESERVEKOPIE 16305 //"\nDie aangifte bewaren wij als reservekopie %s in dezelfde map."
#define MSG_RESERVEKOPIE_MISLUKT 16306 //"Er kon geen reservekopie worden gemaakt van de aangifte die er al staat. De gegevens zijn niet overgenomen; die aangifte is ongewijzigd."
#define MSG_ANDER_JAAR_APART_ZETTEN 16329 //"Het bestand %s bevat een aangifte van het belastingjaar %s en wordt niet overschreven.\n\nWilt u dat bestand bewaren als %s en uw aangifte daarna opslaan? Kiest u Nee, dan wordt uw aangifte niet opgeslagen."
#define MSG_ANDER_PROGRAMMA_APART_ZETTEN 16328 //"Het bestand %s bevat een aangifte die met een ander programma is gemaakt en wordt niet overschreven.\n\nWilt u dat bestand bewaren als %s en uw aangifte daarna opslaan? Kiest u Nee, dan wordt uw aangifte niet opgeslagen."
#define MSG_ANDERE_PERSOON_APART_ZETTEN 16312 //"Het bestand %s bevat de aangifte van iemand met een ander burgerservicenummer en wordt niet overschreven.\n\nWilt u dat bestand bewaren als %s en uw aangifte daarna opslaan? Kiest u Nee, dan wordt uw aangifte niet opgeslagen."
#define MSG_APART_ZETTEN_MISLUKT 16313 //"Er kon geen reservekopie worden gemaakt van het bestand %s. Dat bestand is niet gewijzigd; uw aangifte is niet opgeslagen."
#define MSG_ANDER_JAAR_NIET_OVERSCHRIJVEN 16314 //"Het bestand %s bevat een aangifte van een ander belastingjaar of van een ander programma en wordt niet overschreven. De aangifte is niet opgeslagen."
#define MSG_OORZAAK_SCHIJF_VOL 16315 //"\n\nOorzaak: de schijf is vol."
#define MSG_OORZAAK_MAP_WEG 16316 //"\n\nOorzaak: de map bestaat niet (meer)."
#define MSG_OORZAAK_GEEN_MAP 16317 //"\n\nOorzaak: op de plaats van de map staat een bestand."
#define MSG_OORZAAK_GEEN_TOESTEMMING 16318 //"\n\nOorzaak: u hebt geen toestemming om in deze map bestanden op te slaan."
#define MSG_OORZAAK_ALLEEN_LEZEN 16319 //"\n\nOorzaak: op deze schijf of in deze map kan alleen worden gelezen."
#define MSG_OORZAAK_SCHIJFFOUT 16320 //"\n\nOorzaak: de schijf gaf een fout bij het schrijven."
#define MSG_OORZAAK_ANDERS 16321 //"\n\nOorzaak: het systeem meldde fout %s."
#define MSG_BESTAND_ONGEWIJZIGD 16322 //"\n\nHet bestand op de schijf is niet gewijzigd. Wat u hebt ingevuld, staat nog in het programma."
#define MSG_INGEVULD_IN_PROGRAMMA 16323 //"\n\nWat u hebt ingevuld, staat nog in het programma."
#define MSG_IN_ANDERE_MAP_OPSLAAN 16324 //"\n\nWilt u de aangifte in een andere map opslaan? U kiest de map hierna."
#define MSG_ANDERE_MAP_BESTAND_BESTAAT 16325 //"In de gekozen map staat al een bestand %s.\n\nWilt u dat bestand bewaren als %s en uw aangifte daarna opslaan? Kiest u Nee, dan wordt uw aangifte niet opgeslagen."
#define MSG_AANGIFTE_BESTAAT_AL 2100 //"Er bestaat al een aangifte van deze persoon voor dit belastingjaar."
#define MSG_AANGIFTE_VERVANGEN_DOORGAAN 2102 //"\n\nWilt u doorgaan?"
#define MSG_NIEUWE_AANGIFTE_BEGINNEN 2106 //"\n\nWilt u een nieuwe aangifte beginnen?"
#define MSG_AANGIFTE_WORDT_VERVANGEN 2107 //"\nAls u doorgaat, wordt die aangifte vervangen door de overgenomen gegevens."
#define MSG_GEEN_AANGIFTES_VORIG_JAAR 2109 //"Er zijn geen aangiftes van vorig jaar gevonden.\n\nKies OK om zelf een aangifte van vorig jaar te zoeken."
#define MSG_SOFINR_AANGIFTE_BESTAAT 2110 //"Er bestaat al een aangifte met dit burgerservicenummer. Open die aangifte via Bestanden als u daarin verder wilt werken."
#define MSG_VOORINVUL_AANGIFTE_BESTAAT 2111 //"Er bestaat al een aangifte van deze persoon.\n\nWilt u de vooraf ingevulde gegevens in een nieuwe aangifte overnemen? Kiest u Nee, dan wordt de bestaande aangifte geopend."
#define MSG_VOORINVUL_MEERDERE 2112 //"Er staan meerdere bestanden met vooraf ingevulde gegevens in de map van uw aangiftes.\n\nKies OK om het bestand te kiezen dat u wilt gebruiken."
// Een opgeslagen aangifte die bij de start is meegegeven als bestand met vooraf ingevulde gegevens; %s is het bestand.
#define MSG_AANGIFTE_BIJ_START 16334 //"Het bestand %s is een opgeslagen aangifte, geen bestand met vooraf ingevulde gegevens. Het programma heeft het niet ingelezen en het bestand blijft zoals het is.\n\nEen opgeslagen aangifte opent u in het programma via Bestanden en dan Aangifte openen."
#define MSG_VOORINVUL_ONLEESBAAR 2113 //"Het bestand met vooraf ingevulde gegevens kan niet worden gelezen of is niet geldig."
#define MSG_VOORINVUL_VERKEERD_JAAR 2114 //"Het bestand met vooraf ingevulde gegevens hoort niet bij het belastingjaar van dit programma."
#define MSG_ANDERE_PROGRAMMAVERSIE 2115 //"Deze aangifte is gemaakt met een andere versie van het programma. Controleer alle onderdelen opnieuw voordat u de aangifte verzendt.\n\nKies Annuleren om een nieuwe aangifte te beginnen."
#define MSG_VOORINVUL_OPHALEN 2116 //"U kunt uw vooraf ingevulde gegevens downloaden en in dit programma gebruiken.\n\nWilt u dat nu doen?"
#define MSG_VOORINVUL_WEBSITE 2117 //"Het programma wordt afgesloten en de website voor het downloaden van uw vooraf ingevulde gegevens wordt geopend. Start het programma opnieuw als u het bestand hebt opgeslagen."

// Schermen verlaten en vragen
#define MSG_SCHERM_VERLATEN 2402 //"De wijzigingen in dit scherm gaan verloren.\n\nWilt u het scherm toch verlaten?"
#define MSG_WIJZIGINGEN_BEWAREN 2403 //"Wilt u de wijzigingen in dit scherm bewaren?"
#define MSG_DOORGAAN 2404 //"\n\nWilt u doorgaan?"
#define MSG_AANGIFTE_NIET_OPGESLAGEN 2405 //"De aangifte is nog niet opgeslagen, omdat het opslaan is mislukt.\n\nWilt u de aangifte nu opnieuw opslaan?"
#define MSG_OPSLAAN_MISLUKT 2406 //"De aangifte kon niet worden opgeslagen."
#define MSG_F1_MEER_INFORMATIE 2408 //"\n\nDruk op F1 voor meer informatie."
#define MSG_BEDRAG_TE_GROOT 2410 //"Het bedrag is te groot"
#define MSG_BEDRAG_TE_GROOT_VELD 2411 //" voor dit veld."
#define MSG_BEDRAG_TE_GROOT_CONTROLE 2412 //"\nControleer de ingevulde bedragen."

// Opschriften van de knoppen
#include "KNOPPEN.H"

// Box 1
#include "BOX1.H"

// Box 2 en box 3
#include "BOX3.H"
// Eigen woning (section ownhome)
#include "EIGENWONING.H"

// Aftrekposten (section deductions)
#include "AFTREK.H"

// Heffingskortingen, overzicht van de berekening en bijdrage Zvw
#include "KORTING.H"
#include "OVERZICHT.H"
#include "ZVW.H"

// Vrijstelling premies, compensatieregeling en dubbele belasting
#include "VRIJSTELLING.H"

// Te verrekenen bedragen en bijzondere situaties
#include "VERREKENEN.H"

// Partnersituatie, overnemen van vorig jaar, de schermen en vensters zelf en het verzenden
#include "PARTNER.H"
#include "OVERNEMEN.H"
#include "SCHERMEN.H"
#include "VERZENDEN.H"

// Hulp bij onroerende zaken
#include "ONRZAKEN.H"

// Hulp bij (hypotheek)schulden
#include "SCHULD.H"

// Map voor de aangiftes
#define MSG_MAP_ONGEWIJZIGD 2600 //"U hebt geen andere map gekozen. De map voor uw aangiftes blijft ongewijzigd."
#define MSG_MAP_TE_LANG 2601 //"De naam van de gekozen map is te lang (maximaal 240 tekens). De map voor uw aangiftes blijft ongewijzigd."
#define MSG_MAP_BESTAAT_NIET 2602 //"De map voor uw aangiftes bestaat niet meer. Kies bij Instellingen een andere map."
#define MSG_MAP_GEEN_RECHTEN 2604 //"U mag in de gekozen map geen bestanden lezen of opslaan. De map voor uw aangiftes blijft ongewijzigd."

// Schijffouten
#define MSG_SCHIJF_GEEN_TOEGANG 2902 //"U hebt geen toegang tot het bestand."
#define MSG_SCHIJF_ONGELDIG_BESTAND 2903 //"Het bestand kan niet worden gebruikt."
#define MSG_SCHIJF_BESTAND_BESTAAT 2904 //"Het bestand bestaat al."
#define MSG_SCHIJF_TE_VEEL_BESTANDEN 2905 //"Er zijn te veel bestanden geopend."
#define MSG_SCHIJF_NIET_GEVONDEN 2906 //"Het bestand of de map is niet gevonden."
#define MSG_SCHIJF_NIET_LEESBAAR 2907 //"De schijf kan niet worden gelezen."
#define MSG_SCHIJF_NIET_SCHRIJVEN 2908 //"Er kan niet naar de schijf worden geschreven."
#define MSG_SCHIJF_GEEN_SCHIJF 2910 //"Er zit geen schijf in het station."
#define MSG_SCHIJF_GEHEUGEN 2911 //"Er is onvoldoende geheugen beschikbaar."
#define MSG_SCHIJF_VOL 2912 //"De schijf is vol."
#define MSG_SCHIJF_TE_WEINIG_RUIMTE 2913 //"Er is te weinig ruimte op de schijf."
#define MSG_SCHIJF_BEVEILIGD 2920 //"De schijf is beveiligd tegen schrijven."
#define MSG_SCHIJF_ONBRUIKBAAR 3009 //"De schijf is niet geformatteerd of is beschadigd."

// Elektronisch verzenden: de verbinding met de ontvangende dienst
#define MSG_VERZENDEN_AFGEBROKEN 3517 //"U hebt het verzenden afgebroken. De aangifte is niet verzonden."
#define MSG_VERZENDEN_MISLUKT 3630 //"Het verzenden van de aangifte is niet gelukt."
#define MSG_VERZENDEN_GEEN_BERICHT 3631 //"Het aangiftebericht ontbreekt. De aangifte is niet verzonden."
#define MSG_VERZENDEN_GEEN_METAGEGEVENS 3632 //"De gegevens voor het ondertekenen ontbreken. De aangifte is niet verzonden."
#define MSG_VERZENDEN_GEEN_ADRES 3634 //"Het adres van de ontvangende dienst ontbreekt of is geen beveiligd adres (https). De aangifte is niet verzonden."
#define MSG_VERZENDEN_GEEN_CERTIFICATEN 3635 //"Het bestand met certificaten is niet opgegeven. De aangifte is niet verzonden."
#define MSG_VERZENDEN_GEEN_WACHTTIJD 3636 //"De wachttijd voor het verzenden is niet goed ingesteld. De aangifte is niet verzonden."
#define MSG_VERZENDEN_GEEN_RUIMTE 3637 //"Er is geen ruimte voor het antwoord van de ontvangende dienst. De aangifte is niet verzonden."
#define MSG_VERZENDEN_BERICHT_ONJUIST 3638 //"Het aangiftebericht of de gegevens voor het ondertekenen zijn niet volledig of niet juist. De aangifte is niet verzonden."
#define MSG_VERZENDEN_ONDERTEKENEN_MISLUKT 3639 //"Het bericht kan niet worden ondertekend. De aangifte is niet verzonden."
#define MSG_VERZENDEN_BEVEILIGING_MISLUKT 3640 //"De beveiligde verbinding kan niet worden voorbereid. Het bestand met certificaten is niet leesbaar of niet juist."
#define MSG_VERZENDEN_ANTWOORD_ONVOLLEDIG 3641 //"Het antwoord van de ontvangende dienst is niet volledig. Het is niet zeker dat uw aangifte is ontvangen."
#define MSG_VERZENDEN_GEEN_ONDERTEKENADRES 3642 //"Het antwoord van de ontvangende dienst bevat geen adres om de aangifte te ondertekenen."
#define MSG_VERZENDEN_GEEN_TIJDSTIP 3643 //"Het antwoord van de ontvangende dienst bevat geen tijdstip."
#define MSG_VERZENDEN_GEEN_CONTROLECODE 3644 //"De controlecode van het verzonden bericht ontbreekt."
#define MSG_VERZENDEN_GEEN_KENMERK 3645 //"Het antwoord van de ontvangende dienst bevat geen kenmerk van het bericht."
#define MSG_VERZENDEN_DIENST_WEIGERT 3646 //"De ontvangende dienst kan uw aangifte nu niet aannemen. Probeer het later opnieuw."
#define MSG_VERZENDEN_TIJDSTIP_TE_LANG 3647 //"Het tijdstip in het antwoord van de ontvangende dienst kan niet worden opgeslagen."
#define MSG_VERZENDEN_ADRESSERING_MISLUKT 3648 //"Het bericht kan niet worden geadresseerd. De aangifte is niet verzonden."
#define MSG_VERZENDEN_BEZET 3649 //"Het verzenden kan nu niet beginnen omdat het programma nog met een andere verzending bezig is. Probeer het opnieuw."
#define MSG_VERZENDEN_GEEN_VERBINDING 3650 //"Er kan geen verbinding worden gemaakt met de ontvangende dienst. De aangifte is niet verzonden.\n\nControleer of uw computer verbinding heeft met internet en of het adres van de ontvangende dienst in de verbindingsinstellingen van het programma juist is. Probeer het daarna opnieuw."
#define MSG_VERZENDEN_INSTELLINGEN_ONLEESBAAR 5010 //"Het bestand met de verbindingsinstellingen kan niet worden gelezen. De aangifte is niet verzonden."
#define MSG_VERZENDEN_CERTIFICATEN_NIET_GEVONDEN 5011 //"Het bestand met certificaten is niet gevonden. De aangifte is niet verzonden."
#define MSG_VERZENDEN_NIET_GESTART 5012 //"Het verzenden kan niet worden gestart."
#define MSG_TITEL_VERZENDEN_MISLUKT 5013 //"Verzenden niet gelukt"
#define MSG_TITEL_VERZENDEN 5014 //"Verzenden"
#define MSG_VERZENDEN_PINCODE_GEKOZEN 5510 //"U ondertekent uw aangifte met uw pincode. Houd de pincode bij de hand die u van Korvandel hebt gekregen."

// Ontbrekende melding
#define MSG_MELDING_NIET_GEVONDEN 4100 //"Foutmelding niet gevonden."

// Verzenden en afsluiten
#define MSG_VERZENDTERMIJN_VERSTREKEN 15238 //"De termijn voor het elektronisch verzenden van deze aangifte is verstreken. U kunt de aangifte niet meer met dit programma verzenden."
#define MSG_VERZENDDATUM_VERSTREKEN 15239 //"De uiterste datum voor het elektronisch verzenden van deze aangifte is verstreken. U kunt de aangifte niet meer met dit programma verzenden."
#define MSG_ONDERTEKENADRES_ONGELDIG 15240 //"Uw aangifte is verzonden, maar het adres van de pagina om te ondertekenen is niet geldig. Het programma opent die pagina daarom niet in uw browser."
#define MSG_AFSLUITEN 15343 //"Wilt u het programma afsluiten?"
#define MSG_AFSLUITEN_KLAAR 15350 //"Uw aangifte is klaar, maar nog niet verzonden.\n\n"
#define MSG_AFSLUITEN_KLAAR_GEZAMENLIJK 15351 //"Uw gezamenlijke aangifte is klaar, maar nog niet verzonden.\n\n"
#define MSG_AFSLUITEN_NIET_KLAAR 15353 //"Uw aangifte is nog niet klaar.\n\n"
#define MSG_AFSLUITEN_NIET_KLAAR_GEZAMENLIJK 15354 //"Uw gezamenlijke aangifte is nog niet klaar.\n\n"
#define MSG_OPGESLAGEN_WIJZIGEN 15390 //"Deze aangifte is al opgeslagen om in te leveren. Als u iets wijzigt, moet u de aangifte opnieuw opslaan.\n\nWilt u de aangifte wijzigen?"
#define MSG_OPGESLAGEN_WIJZIGEN_GEZAMENLIJK 15395 //"Deze gezamenlijke aangifte is al opgeslagen om in te leveren. Als u iets wijzigt, moet u de aangifte opnieuw opslaan.\n\nWilt u de aangifte wijzigen?"
#define MSG_VERZONDEN_WIJZIGEN 15398 //"Deze aangifte is al verzonden. Als u iets wijzigt, moet u de aangifte opnieuw verzenden.\n\nWilt u de aangifte wijzigen?"
#define MSG_VERZONDEN_WIJZIGEN_GEZAMENLIJK 15399 //"Deze gezamenlijke aangifte is al verzonden. Als u iets wijzigt, moet u de aangifte opnieuw verzenden.\n\nWilt u de aangifte wijzigen?"

// Afdrukken
#define MSG_AFDRUK_OPMAAK_FOUT 16119 //"Het afdrukken is mislukt: de opmaak van de afdruk kan niet worden gelezen."
#define MSG_AFDRUK_TITEL 16151 //"Afdrukken"
#define MSG_AFDRUK_GEEN_AANGIFTE 16152 //"Let op: deze afdruk is voor uw eigen administratie en is geen aangifte."
#define MSG_AFDRUK_LABEL_NAAM 16153 //"Naam"
#define MSG_AFDRUK_LABEL_BSN 16154 //"Burgerservicenummer"
#define MSG_AFDRUK_IN_BESTAND 16155 //"De afdruk staat in het bestand:\n%s"
#define MSG_AFDRUK_VOORBEREIDEN_FOUT 16217 //"Het afdrukken kan niet worden voorbereid."

#endif
