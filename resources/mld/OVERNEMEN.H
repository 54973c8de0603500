#ifndef OVERNEMEN_H
#define OVERNEMEN_H

// Meldingen bij het overnemen van de aangifte van vorig jaar, op nummer.

#define MSG_OVERNEMEN_PARTNER_TITEL 1905 //"Gegevens van uw partner overnemen"
#define MSG_OVERNEMEN_PARTNER 1906 //"Uw aangifte van vorig jaar bevat ook de gegevens van uw fiscale partner %s (burgerservicenummer %s).\n\nWilt u de gegevens van uw partner ook overnemen?"

// Het overnemen van de vooraf ingevulde gegevens wacht op een hulp die nog niet klaar is.
#define MSG_OVERNEMEN_EERST_HULP 1907 //"De vooraf ingevulde gegevens zijn nog niet overgenomen. Maak eerst %s in het menu af en kies daarna opnieuw de taak \"Gegevens overnemen\"."

#endif
