#ifndef EIGENWONING_H
#define EIGENWONING_H

// Meldingen van de eigen woning, op nummer.

// Vraag na het wijzigen van een vooraf ingevulde WOZ-waarde: eerst " van " met de nieuwe waarde
// (leeg als de waarde is gewist), dan de vooraf ingevulde waarde.
#define MSG_WOZ_VOORINGEVULD_GEWIJZIGD 5475 //"U hebt de vooraf ingevulde WOZ-waarde gewijzigd. Wilt u de nieuwe WOZ-waarde%s gebruiken?\n\nKiest u Nee, dan blijft de vooraf ingevulde WOZ-waarde van %s staan."

// Dezelfde vraag bij een bijzondere situatie: eerst " van " met de nieuwe waarde (leeg als de
// waarde is gewist), dan de vooraf ingevulde waarde.
#define MSG_BIJZSIT_WOZ_VOORINGEVULD_GEWIJZIGD 5476 //"U hebt de vooraf ingevulde WOZ-waarde van deze woning gewijzigd. Wilt u de nieuwe WOZ-waarde%s gebruiken?\n\nKiest u Nee, dan blijft de vooraf ingevulde WOZ-waarde van %s staan."

// Ingetypt deel in eigendom dat niet wordt opgeslagen (met een fiscale partner voor het hele jaar
// is het deel dat van de twee samen)
#define MSG_EIGENDOM_PERCENTAGE 5478 //"U kunt minimaal 1% en maximaal 100% invullen. Vul in welk deel van de woning van u was, in hele procenten; rond een deel dat geen heel procent is af op een heel procent (twee derde: 67). Had u het hele jaar een fiscale partner, vul dan het deel in dat van u en uw partner samen was. Kies Help voor meer uitleg."

// Melding als de woningen uit de vooraf ingevulde gegevens zijn overgenomen
#define MSG_WONINGEN_OVERGENOMEN 5479 //"Het programma heeft de woningen uit de vooraf ingevulde gegevens overgenomen. Controleer bij elke periode het adres, de data en de WOZ-waarde."

#endif
