#ifndef BOX3_H
#define BOX3_H

// Meldingen van box 2 (aanmerkelijk belang) en box 3 (sparen en beleggen), op nummer: de fouten
// en waarschuwingen die de schermen BOX2, BOX3, B3ONRGD, B3OVERIG en B3SCHULD tonen.

// Box 2
#define MSG_BOX2_ANTWOORD 5900 //"Geef antwoord op de vraag over een aanmerkelijk belang."
#define MSG_BOX2_AANDEEL_REGEL 5901 //"Vul bij deze regel het aantal aandelen en een omschrijving in, of maak de regel leeg."
#define MSG_BOX2_BEIDE_PRIJZEN 5902 //"Vul bij verkochte aandelen zowel de verkoopprijs als de verkrijgingsprijs in."
#define MSG_BOX2_NIET_AANGEVINKT 5903 //"U hebt een voordeel ingevuld. Vink aan dat u het voordeel volledig hebt ingevuld."
#define MSG_BOX2_GEEN_AANDELEN 5904 //"U hebt een voordeel ingevuld, maar geen aandelen. Vul uw aandelen in."

// Box 3: vragen en vooraf ingevulde antwoorden
#define MSG_BOX3_BEZIT_VOORINGEVULD 5910 //"Volgens de vooraf ingevulde gegevens had u wel bezittingen. Controleer uw antwoord."
#define MSG_BOX3_VRIJSTELLING_VOORINGEVULD 5911 //"Volgens de vooraf ingevulde gegevens waren uw bezittingen meer waard dan het heffingvrij vermogen. Controleer uw antwoord."
#define MSG_BOX3_BELEG_VOORINGEVULD 5912 //"Volgens de vooraf ingevulde gegevens had u wel zulke beleggingen. Controleer uw antwoord."
#define MSG_BOX3_ANDERE_VOORINGEVULD 5913 //"Volgens de vooraf ingevulde gegevens had u wel andere beleggingen. Controleer uw antwoord."
#define MSG_BOX3_INKOMEN_PARTNER 5914 //"Geef antwoord op de vraag over het inkomen van uw partner."

// Box 3: andere bezittingen en schulden
#define MSG_BOX3_CONTANT_GELD 5920 //"Vul contant geld alleen in voor zover het meer is dan het vrijgestelde bedrag."
#define MSG_BOX3_SCHULD_OMSCHRIJVING 5921 //"Vul bij deze schuld een omschrijving of een rekeningnummer in."
#define MSG_BOX3_SCHULD_BEDRAG 5922 //"Vul bij deze schuld het bedrag in."

// Box 3: bankrekeningen
#define MSG_BOX3_BANK_VERWIJDER 5660 //"Wilt u deze rekening verwijderen? De gegevens van deze rekening worden dan leeggemaakt."

// Box 3: onroerende zaken (tweede woningen en andere onroerende zaken)
#define MSG_BOX3_ONR_PERCENTAGE 5420 //"U kunt voor het deel in eigendom minimaal 1% en maximaal 100% invullen."
#define MSG_BOX3_ONR_OMSCHRIJVING_WONING 5680 //"Vul eerst een omschrijving van deze woning in. Daarna kunt u de gegevens invullen."
#define MSG_BOX3_ONR_OMSCHRIJVING_OVERIG 5681 //"Vul eerst een omschrijving van deze onroerende zaak in. Daarna kunt u de gegevens invullen."

// Box 3: beleggingen
#define MSG_BOX3_BELEG_OMSCHRIJVING 5675 //"Vul eerst de omschrijving of het rekeningnummer van deze belegging in."
#define MSG_BOX3_BELEG_MAATSCH_MEER 5676 //"Niet alle maatschappelijke beleggingen uit de vooraf ingevulde gegevens passen op dit scherm. Tel de beleggingen die niet zijn overgenomen bij elkaar op en vul ze samen op een eigen regel in."
#define MSG_BOX3_BELEG_DURFKAP_MEER 5677 //"Niet alle beleggingen in durfkapitaal of cultuurfondsen uit de vooraf ingevulde gegevens passen op dit scherm. Tel de beleggingen die niet zijn overgenomen bij elkaar op en vul ze samen op een eigen regel in."
#define MSG_BOX3_BELEG_ANDERE_MEER 5678 //"Niet alle beleggingen in het buitenland uit de vooraf ingevulde gegevens passen op dit scherm. Tel de beleggingen die niet zijn overgenomen bij elkaar op en vul ze samen op een eigen regel in."

// Box 3: rekeningen uit de vooraf ingevulde gegevens waarvoor geen regel meer vrij was; %s noemt ze.
#define MSG_BOX3_OVIX_NIET_OVERGENOMEN 5679 //"Niet alle rekeningen uit de vooraf ingevulde gegevens passen in uw aangifte. Het programma heeft daarom %s niet overgenomen. Vul die zelf in bij de taken onder \"Sparen en beleggen\": tel de bedragen van de rekeningen die in dezelfde lijst horen bij elkaar op en vul het totaal in op de laatste, lege regel van die lijst."

#endif
