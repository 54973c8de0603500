#ifndef KORTING_H
#define KORTING_H

// Meldingen van de heffingskortingen, op nummer.

// Informatie bij een overleden kind volgens de vooraf ingevulde gegevens
#define MSG_KORTING_KIND_OVERLEDEN_COMBINATIE 5602 //"Volgens de vooraf ingevulde gegevens is het kind of de fiscale partner overleden. Kijk of uw antwoord over het kind klopt: dat bepaalt of u recht hebt op de inkomensafhankelijke combinatiekorting."
#define MSG_KORTING_KIND_OVERLEDEN_ALLEENSTAANDE_OUDER 5603 //"Volgens de vooraf ingevulde gegevens is het kind of de fiscale partner overleden. Kijk of uw antwoord over de kinderen op uw adres klopt: dat bepaalt of u recht hebt op de alleenstaande-ouderkorting."

#endif
