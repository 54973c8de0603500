#ifndef AFTREK_H
#define AFTREK_H

// Meldingen van de aftrekposten, op nummer.

// Ingetypte waarden die niet worden opgeslagen
#define MSG_KIND_TE_OUD 5489 //"Dit kind is meer dan 21 jaar voor 2012 geboren. Voor dit kind kunt u geen kosten voor levensonderhoud aftrekken."
#define MSG_KIND_TE_LAAT_GEBOREN 5490 //"Dit kind is na 30 september 2012 geboren. Voor dit kind kunt u geen kosten voor levensonderhoud over 2012 aftrekken."
#define MSG_GEHANDICAPT_KIND_TE_JONG 5530 //"Weekenduitgaven kunt u alleen aftrekken voor een kind dat in 2012 21 jaar of ouder was. Controleer de geboortedatum."
#define MSG_GEHANDICAPT_KIND_TE_VEEL_DAGEN 5531 //"U kunt niet meer dan 260 dagen invullen."

// Monumentenpanden
#define MSG_MONUMENT_GEEN_OMSCHRIJVING 5753 //"Vul eerst een omschrijving van het pand in. Daarna kunt u de rekenhulp openen."
#define MSG_MONUMENT_VERWIJDEREN 5754 //"Wilt u dit pand met alle gegevens uit de rekenhulp verwijderen?"

#endif
