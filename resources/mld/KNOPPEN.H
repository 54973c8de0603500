#ifndef KNOPPEN_H
#define KNOPPEN_H

// Opschriften van de knoppen, op soort knop.
#define MSG_KNOP_MEER_INFO 2520 //"Meer info"
#define MSG_KNOP_VOLGENDE 2521 //"Volgende"
#define MSG_KNOP_VORIGE 2522 //"Vorige"
#define MSG_KNOP_ANNULEREN 2523 //"Annuleren"
#define MSG_KNOP_VERDER 2524 //"Verder"
#define MSG_KNOP_OK 2525 //"OK"
#define MSG_KNOP_STOPPEN 2526 //"Stoppen"
#define MSG_KNOP_ONDERTEKENEN 2527 //"Ondertekenen"
#define MSG_KNOP_VERZENDEN 2528 //"Verzenden"
#define MSG_KNOP_AFDRUKKEN 2529 //"Afdrukken"
#define MSG_KNOP_INSTELLINGEN 2530 //"Instellingen"
#define MSG_KNOP_HELP 2531 //"Help"
#define MSG_KNOP_BESTANDEN 2532 //"Bestanden"
#define MSG_KNOP_REKENMACHINE 2533 //"Rekenmachine"
#define MSG_KNOP_AFSLUITEN 2534 //"Afsluiten"

#endif
