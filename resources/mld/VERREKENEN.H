#ifndef VERREKENEN_H
#define VERREKENEN_H

// Meldingen van de te verrekenen bedragen en de bijzondere situaties, op nummer. Bij het
// uitvinken van een vooraf ingevuld vinkje vraagt het programma 5750 gevolgd door 2404.

// Een landcode van een afgezonderd particulier vermogen die langer is dan drie letters
#define MSG_APV_LANDCODE_TE_LANG 5790 //"Een landcode heeft drie letters. Vul de code van het land in met drie letters, bijvoorbeeld NLD."

#endif
