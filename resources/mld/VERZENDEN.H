#ifndef VERZENDEN_H
#define VERZENDEN_H

// Meldingen van het verzenden van de aangifte (zie MELDING.H voor de vorm).

#define MSG_VERZENDEN_VOORTGANG 3323 //"Uw aangifte wordt verzonden"
#define MSG_TITEL_VERZENDEN_FOUT 5113 //"Aangifte niet verzonden"
#define MSG_VERZENDEN_GEEN_BERICHT 5115 //"Het aangiftebericht kan niet worden gemaakt. De aangifte is niet verzonden."
#define MSG_VERZENDEN_ADRES_NIET_OPGESLAGEN 5116 //"Het adres om uw aangifte te ondertekenen kan niet worden opgeslagen. Uw aangifte is wel verzonden, maar nog niet ondertekend. Verzend de aangifte opnieuw."

#endif
