#ifndef AFTREK_H
#define AFTREK_H

// Meldingen van de aftrekposten, op nummer.

// Ingetypte waarden die niet worden opgeslagen
#define MSG_KIND_TE_OUD 5489 //"Dit kind is voor 1991 geboren en werd in 2012 22 jaar of ouder. Voor dit kind kunt u geen kosten voor levensonderhoud aftrekken."
#define MSG_KIND_TE_LAAT_GEBOREN 5490 //"Dit kind is na 30 september 2012 geboren. Voor een kind dat in het laatste kwartaal van 2012 is geboren, kunt u over 2012 geen kosten voor levensonderhoud aftrekken."
#define MSG_GEHANDICAPT_KIND_TE_JONG 5530 //"Weekenduitgaven kunt u alleen aftrekken voor een kind dat in 2012 of eerder 21 jaar is geworden. Controleer de geboortedatum."
#define MSG_GEHANDICAPT_KIND_TE_VEEL_DAGEN 5531 //"U kunt per kind hoogstens 260 dagen invullen."

// Scholingsuitgaven van vorige jaren: het jaar van een regel
#define MSG_STUDIEJAAR_LEEG 5700 //"Kies het jaar waarover u deze studiekosten aftrekt."
#define MSG_STUDIEJAAR_DUBBEL 5701 //"Dit jaar hebt u al op een andere regel gekozen. Kies voor elk jaar maar een regel."
#define MSG_STUDIEJAAR_GEWIJZIGD 5702 //"U hebt het jaar gewijzigd. De gegevens die u voor het vorige jaar had ingevuld, worden dan gewist. Wilt u het jaar wijzigen?"

// Scholingsuitgaven zonder studiefinanciering: een ingetypte vergoeding onder 0
#define MSG_STUDIE_VERGOEDING_NEGATIEF 5703 //"Een ontvangen vergoeding kan niet negatief zijn. Vul het bedrag zonder minteken in, of 0 als u niets ontving."

// Monumentenpanden
#define MSG_MONUMENT_GEEN_OMSCHRIJVING 5753 //"Vul eerst een omschrijving van het pand in. Daarna kunt u de rekenhulp openen."
#define MSG_MONUMENT_VERWIJDEREN 5754 //"Wilt u dit pand met alle gegevens uit de rekenhulp verwijderen?"

#endif
