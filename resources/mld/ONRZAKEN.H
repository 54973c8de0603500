#ifndef ONRZAKEN_H
#define ONRZAKEN_H

// Meldingen van de hulp bij onroerende zaken (scherm VIWOZ en de schermen per onroerende zaak),
// op nummer. Het deel in eigendom gebruikt melding 5420 (BOX3.H).

#define MSG_ONRZAKEN_VERWIJDEREN 5410 //"Wilt u deze onroerende zaak verwijderen? De antwoorden die u bij deze onroerende zaak hebt gegeven, worden dan niet meer gebruikt."
#define MSG_ONRZAKEN_OVERSCHRIJVEN 5411 //"U hebt de vooraf ingevulde gegevens al overgenomen in uw aangifte. Kiest u Ja, dan opent het programma de taak \"Gegevens overnemen\". Kiest u daar Verder, dan neemt het programma de vooraf ingevulde gegevens opnieuw over, nu met de uitkomsten van deze hulp voor uw eigen woning en box 3. Wat u zelf hebt veranderd in de overgenomen gegevens, zoals op de schermen van uw eigen woning en box 3, kan dan worden overschreven. Kiest u Nee, dan blijft u in deze hulp.\n\nWilt u verdergaan?"
#define MSG_ONRZAKEN_AANGEVER_EN_PARTNER 5412 //"Deze lijst bevat de onroerende zaken uit de vooraf ingevulde gegevens van u en van @@<txt.NaamFiPa()>. Een onroerende zaak die u samen hebt, staat maar één keer in de lijst."
#define MSG_ONRZAKEN_NIET_BEVESTIGD 5413 //"U hebt de uitkomst van deze onroerende zaak nog niet bevestigd. Kies Specificeren en rond de vragen af."
#define MSG_ONRZAKEN_EXCLUSIVITEIT 5414 //"Een onroerende zaak kan niet eerst een woning zijn en daarna een terrein of een pand dat geen woning is. Controleer de situaties."
#define MSG_ONRZAKEN_OVERLAP 5415 //"De perioden van de twee situaties overlappen elkaar. Controleer de datums."
#define MSG_ONRZAKEN_HOOFDVERBLIJF_NIET_AANSLUITEND 5416 //"Tussen de twee perioden waarin deze woning uw hoofdverblijf was, zit een onderbreking. Controleer de datums."
#define MSG_ONRZAKEN_DATUM_NIET_IN_JAAR 5417 //"Deze datum moet vóór 1 januari @@<txt.BelJaar()> liggen."
#define MSG_ONRZAKEN_MAX_HOOFDVERBLIJF 5418 //"U hebt meer hoofdverblijven dan er in uw aangifte passen. Controleer de situaties van uw woningen."
#define MSG_ONRZAKEN_MAX_BIJZONDERE_SITUATIE 5419 //"U hebt meer woningen in een bijzondere situatie van één soort dan er in uw aangifte passen. Controleer de antwoorden bij uw woningen."
#define MSG_ONRZAKEN_MAX_TWEEDE_WONING 5421 //"U hebt meer tweede woningen dan er in box 3 passen. Controleer de situaties van uw woningen."
#define MSG_ONRZAKEN_MAX_OVERIGE 5422 //"U hebt meer andere onroerende zaken dan er in box 3 passen. Controleer de situaties van uw onroerende zaken."

#endif
