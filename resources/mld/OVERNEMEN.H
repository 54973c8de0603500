#ifndef OVERNEMEN_H
#define OVERNEMEN_H

// Meldingen bij het overnemen van de aangifte van vorig jaar, op nummer.

#define MSG_OVERNEMEN_PARTNER_TITEL 1905 //"Gegevens van uw partner overnemen"
#define MSG_OVERNEMEN_PARTNER 1906 //"Uw aangifte van vorig jaar bevat ook de gegevens van uw fiscale partner %s (burgerservicenummer %s).\n\nWilt u de gegevens van uw partner ook overnemen?"

// Het overnemen van de vooraf ingevulde gegevens wacht op een hulp die nog niet klaar is.
#define MSG_OVERNEMEN_EERST_HULP 1907 //"De vooraf ingevulde gegevens zijn nog niet overgenomen. Maak eerst %s in het menu af en kies daarna opnieuw de taak \"Gegevens overnemen\"."
// Zo gezegd bij de bevestiging die de gegevens net aan de hulpen gaf: hun taken komen pas na het
// bericht in het menu. De eerste %s noemt de taken die erbij komen, de tweede die waarvan er een af moet.
#define MSG_OVERNEMEN_EERST_HULP_NIEUW 1908 //"De vooraf ingevulde gegevens zijn nog niet overgenomen. Zodra u dit bericht sluit, vindt u in het menu onder \"Sparen en beleggen\" %s. Maak eerst %s af en kies daarna opnieuw de taak \"Gegevens overnemen\"."

// Een vooraf ingevulde onroerende zaak zonder bewoning of datums is niet in de aangifte gezet; %s
// noemt de onroerende zaken.
#define MSG_OVERNEMEN_NIET_GEPLAATST 16310 //"In uw vooraf ingevulde gegevens staat niet hoe of wanneer %s werd gebruikt. Het programma heeft die daarom niet in uw aangifte gezet. Was het in 2012 uw eigen woning, vink dan bij \"Werk en woning\" de eigen woning aan en vul haar in bij de taak \"Eigen woning\". Anders vult u haar in bij de taak \"Onroerende zaken (box 3)\" onder \"Sparen en beleggen\"."

// Een vooraf ingevulde premie die niet volledig is (een premie voor een
// arbeidsongeschiktheidsverzekering zonder code) is niet overgenomen; %s noemt de premies.
#define MSG_OVERNEMEN_PREMIE_NIET_OVERGENOMEN 16311 //"In uw vooraf ingevulde gegevens zijn de gegevens van %s niet volledig. Het programma heeft die daarom niet overgenomen. Hebt u de premie betaald, vul haar dan zelf in bij de taak \"Lijfrentepremies\" (voor uw partner: \"Lijfrentepremies partner\")."

// Het overnemen van de vooraf ingevulde gegevens wacht op de persoonlijke gegevens; %s noemt de
// taken die eerst af moeten.
#define MSG_OVERNEMEN_EERST_PERSOONLIJK 16340 //"De vooraf ingevulde gegevens kunnen nog niet worden overgenomen: het programma heeft daarvoor eerst uw persoonlijke gegevens nodig. Maak %s af en kies daarna opnieuw de taak \"Gegevens overnemen\"."

// De hulp (hypotheek)schulden wordt niet gebruikt: de schulden zijn niet in de aangifte gezet; %s
// noemt de schulden.
#define MSG_OVERNEMEN_SCHULDEN_NIET_GEPLAATST 16341 //"U gebruikt de hulp \"(Hypotheek)schulden\" niet. Daarom staan deze schulden niet in uw aangifte: %s. Vul ze zelf in: een schuld voor uw eigen woning bij de taak \"Eigen woning\", een schuld voor overig werk of voor iets wat u ter beschikking stelt bij \"Resultaat overig werk\" of \"Vermogen ter beschikking\", en een andere schuld bij \"Schulden\" onder \"Sparen en beleggen\". Wilt u de hulp toch gebruiken, kies dan de taak \"(Hypotheek)schulden\" en antwoord Ja."

// De hulp onroerende zaken wordt niet gebruikt: de onroerende zaken zijn niet in de aangifte
// gezet; %s noemt ze.
#define MSG_OVERNEMEN_PANDEN_NIET_GEPLAATST 16342 //"U gebruikt de hulp \"Onroerende zaken\" niet. Daarom staan deze onroerende zaken niet in uw aangifte: %s. Vul ze zelf in: uw hoofdverblijf bij de taak \"Eigen woning\", een onroerende zaak die u ter beschikking stelt bij \"Vermogen ter beschikking\", en een andere woning of onroerende zaak bij \"Onroerende zaken (box 3)\" onder \"Sparen en beleggen\". Wilt u de hulp toch gebruiken, kies dan de taak \"Onroerende zaken\" en antwoord Ja."

#endif
