#ifndef ZVW_H
#define ZVW_H

// Meldingen van de inkomensafhankelijke bijdrage Zorgverzekeringswet (Zvw), op nummer.

// Ingetypte waarden die niet worden opgeslagen
#define MSG_ZVW_LOON_TE_HOOG 5518 //"Het loon waarover al een inkomensafhankelijke bijdrage Zvw is berekend, kan niet hoger zijn dan @@<txt.MaxZvwLoon()>. Vul een lager bedrag in, of beantwoord de vraag over uw loon voor de Zvw met Ja."

#endif
