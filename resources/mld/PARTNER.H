#ifndef PARTNER_H
#define PARTNER_H

// Meldingen bij het wijzigen van de partnersituatie, op nummer.

// Vragen voordat gegevens worden gewist
#define MSG_FIPA_HELE_JAAR_GEWIJZIGD 5400 //"U hebt uw fiscaal partnerschap gewijzigd. De gegevens die u samen met uw partner hebt ingevuld bij box 2, box 3, de aftrekposten en de gegevens van uw partner worden gewist en moeten opnieuw worden ingevuld."
#define MSG_PARTNER_GEWIJZIGD 5405 //"U hebt het burgerservicenummer van uw fiscale partner gewijzigd. De gegevens die u voor uw partner hebt ingevuld, worden gewist en moeten opnieuw worden ingevuld.\n\nWilt u doorgaan?"
#define MSG_PARTNERSOORT_GEWIJZIGD 5407 //"U hebt gewijzigd of uw partner uw echtgenoot of uw huisgenoot is. De gegevens van uw partner worden gewist en moeten opnieuw worden ingevuld.\n\nWilt u doorgaan?"

// Vooraf ingevulde gegevens: is de partner in uw gegevens dezelfde als de partner met een eigen bestand?
#define MSG_OVIX_PARTNER_IS_DOWNLOADPARTNER 5401 //"In uw vooraf ingevulde gegevens staat een partner met een ander burgerservicenummer dan in de vooraf ingevulde gegevens van uw partner zelf.\n\nIs dit toch dezelfde persoon? Kiest u Ja, dan nemen we de gegevens van uw partner over uit het eigen bestand van uw partner. Kiest u Nee, dan nemen we geen gegevens van uw partner over."

// Verdeling tussen fiscale partners: de twee delen van een bedrag tellen niet op tot het hele
// bedrag. De eerste %s is het bedrag dat verdeeld wordt, de tweede het verschil.
#define MSG_VERDELING_NIET_VERDEELD 5402 //"De verdeling van %s telt niet op: er is nog %s euro niet verdeeld. Verdeel het hele bedrag tussen u en uw partner."
#define MSG_VERDELING_TE_VEEL_VERDEELD 5403 //"De verdeling van %s telt niet op: er is %s euro te veel verdeeld. Samen mogen de delen niet meer zijn dan het hele bedrag."

#endif
