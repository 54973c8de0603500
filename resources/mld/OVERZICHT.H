#ifndef OVERZICHT_H
#define OVERZICHT_H

// Meldingen van het overzicht van de berekening, op nummer.

// Waarschuwing bij het openen van het overzicht, in het overzicht van de aangever en van de partner
#define MSG_OVERZICHT_NIET_VOLLEDIG 5495 //"U hebt nog niet alle onderdelen van uw aangifte ingevuld. De berekening is daarom nog niet volledig: de bedragen in dit overzicht kunnen nog veranderen."
#define MSG_OVERZICHT_NIET_VOLLEDIG_PARTNER 5496 //"U hebt nog niet alle onderdelen van de aangifte van uw partner ingevuld. De berekening is daarom nog niet volledig: de bedragen in dit overzicht kunnen nog veranderen."

#endif
