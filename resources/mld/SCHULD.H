#ifndef SCHULD_H
#define SCHULD_H

// Meldingen van de wizard (hypotheek)schulden, op nummer: de vragen bij verwijderen en opnieuw
// overnemen, de tekst bij schulden van u en uw partner, en de controles van de schermen
// VIWLENEN, VIWLNRH1 en VIWLNRH2.

// Vragen en teksten van de wizard
#define MSG_SCHULD_VERWIJDEREN 5430 //"Wilt u deze schuld verwijderen? U geeft de schuld dan niet op in uw aangifte."
#define MSG_SCHULD_OPNIEUW_OVERNEMEN 5431 //"De vooraf ingevulde gegevens zijn al overgenomen in uw aangifte. Kiest u Ja, dan opent het programma de taak \"Gegevens overnemen\". Kiest u daar Verder, dan neemt het programma de vooraf ingevulde gegevens opnieuw over, nu met de uitkomsten van deze hulp voor uw eigen woning, box 1 en box 3. Wijzigingen die u zelf in de overgenomen gegevens hebt gemaakt, gaan dan verloren. Kiest u Nee, dan blijft u in deze hulp.\n\nWilt u verdergaan?"
#define MSG_SCHULD_AANGEVER_EN_PARTNER 5432 //"Hieronder staan de schulden van u en van uw partner (@@<txt.NaamFiPa()>). Een schuld die u samen hebt, staat er maar een keer."

// Controles bij een schuld
#define MSG_SCHULD_SPECIFICEREN 5433 //"U hebt deze schuld nog niet gespecificeerd. Klik op Specificeren."
#define MSG_SCHULD_GEEN_DOEL 5434 //"U hebt op alle vragen nee geantwoord. Geef aan waaraan u het geld van deze schuld hebt besteed."
#define MSG_SCHULD_GEEN_ANDER_DOEL 5450 //"U hebt geantwoord dat u deze schuld ook voor iets anders hebt gebruikt, maar u hebt hier geen doel gekozen. Kies waarvoor. Past geen van deze doelen, zoals bij aandelen, spaargeld of een boot, dan zijn het consumptieve uitgaven: antwoord dan Ja bij de vraag over consumptieve uitgaven en Nee bij de vraag of u de schuld ook voor iets anders hebt gebruikt."
#define MSG_SCHULD_NIET_HELEMAAL 5451 //"U hebt geantwoord dat u deze schuld niet helemaal voor het hoofddoel hebt gebruikt, maar u hebt geen ander doel gekozen. Kies waarvoor u de rest hebt gebruikt. Hebt u de schuld toch helemaal voor het hoofddoel gebruikt? Antwoord dan Ja bij die vraag."
#define MSG_SCHULD_DEEL_BEGIN 5435 //"Dit deel van de schuld op 1 januari is hoger dan de schuld op de rekening. Verbeter het bedrag."
#define MSG_SCHULD_DEEL_EINDE 5436 //"Dit deel van de schuld op 31 december is hoger dan de schuld op de rekening. Verbeter het bedrag."
#define MSG_SCHULD_DEEL_RENTE 5437 //"Dit deel van de betaalde rente is hoger dan de rente op de rekening (min de vooruitbetaalde rente en de depotrente). Verbeter het bedrag."
#define MSG_SCHULD_VOORUITBETAALD 5438 //"De vooruitbetaalde rente is hoger dan de betaalde rente. Verbeter het bedrag."
#define MSG_SCHULD_DEPOTRENTE 5439 //"De depotrente is hoger dan de betaalde rente min de vooruitbetaalde rente. Verbeter het bedrag."
#define MSG_SCHULD_SPLIT_BEGIN_HOGER 5452 //"Het deel voor uw eigen woning en het @@<verdelingBox1Box3.TXTOmschrijvingSchuldDoelKleineLetter()> op 1 januari zijn samen meer dan de schuld op 1 januari (bij een en/of-rekening het deel hierboven). Samen mogen ze niet meer zijn dan @@<HulpPlafondSchuldBegin()>. Verbeter de bedragen."
#define MSG_SCHULD_SPLIT_EINDE_HOGER 5453 //"Het deel voor uw eigen woning en het @@<verdelingBox1Box3.TXTOmschrijvingSchuldDoelKleineLetter()> op 31 december zijn samen meer dan de schuld op 31 december (bij een en/of-rekening het deel hierboven). Samen mogen ze niet meer zijn dan @@<HulpPlafondSchuldEinde()>. Verbeter de bedragen."
#define MSG_SCHULD_SPLIT_RENTE_HOGER 5454 //"De rente voor uw eigen woning en voor het @@<verdelingBox1Box3.TXTOmschrijvingSchuldDoelKleineLetter()> zijn samen meer dan @@<TXTTeVerdelenRente()> van deze schuld. Samen mogen ze niet meer zijn dan @@<HulpPlafondBetaaldeRente()>. Verbeter de bedragen."
#define MSG_SCHULD_VERDELING_DOEL 5440 //"Vul bij de verdeling ook het deel voor het andere doel in."
#define MSG_SCHULD_VERDELING_LAGER 5441 //"De delen samen zijn lager dan de schuld op de rekening (of uw deel daarvan). Samen moeten ze @@<verdelingDoelen.TXTTeVerdelenSchuld()> zijn. Verdeel de hele schuld."
#define MSG_SCHULD_VERDELING_HOGER 5442 //"De delen samen zijn hoger dan de schuld op de rekening (of uw deel daarvan). Samen mogen ze niet meer zijn dan @@<verdelingDoelen.TXTTeVerdelenSchuld()>. Verbeter de bedragen."
#define MSG_SCHULD_RENTE_HOGER 5443 //"De rente voor uw eigen woning is hoger dan @@<TXTTeVerdelenRente()> van deze schuld. Die rente mag niet meer zijn dan @@<HulpPlafondBetaaldeRente()>. Verbeter het bedrag."

// Waarschuwingen
#define MSG_SCHULD_RENTE_GELIJK 5444 //"Let op: u hebt alle betaalde rente toegerekend aan uw hoofdverblijf."
#define MSG_SCHULD_OVERWAARDE 5445 //"Let op: de overwaarde van uw vorige woning hebt u niet gebruikt voor uw nieuwe woning. Daardoor kan een deel van de schuld niet in box 1 vallen."
#define MSG_SCHULD_BIJLEEN_HOOFDVERBLIJF 5446 //"Let op: voor het deel van de schuld voor uw hoofdverblijf kan de bijleenregeling gelden."
#define MSG_SCHULD_BIJLEEN_ANDER 5447 //"Let op: voor het andere deel van de schuld kan de bijleenregeling gelden."
#define MSG_SCHULD_RENTE_HOOFDVERBLIJF 5448 //"Let op: u hebt alle betaalde rente aan uw hoofdverblijf toegerekend."
#define MSG_SCHULD_RENTE_ANDER 5449 //"Let op: u hebt alle betaalde rente aan het andere deel toegerekend."
#define MSG_SCHULD_SPLIT_BEGIN_LAGER 5455 //"Het deel voor uw eigen woning en het @@<verdelingBox1Box3.TXTOmschrijvingSchuldDoelKleineLetter()> op 1 januari zijn samen minder dan de schuld op 1 januari (bij een en/of-rekening het deel hierboven). Samen horen ze @@<HulpPlafondSchuldBegin()> te zijn. Controleer de bedragen."
#define MSG_SCHULD_SPLIT_EINDE_LAGER 5456 //"Het deel voor uw eigen woning en het @@<verdelingBox1Box3.TXTOmschrijvingSchuldDoelKleineLetter()> op 31 december zijn samen minder dan de schuld op 31 december (bij een en/of-rekening het deel hierboven). Samen horen ze @@<HulpPlafondSchuldEinde()> te zijn. Controleer de bedragen."
#define MSG_SCHULD_SPLIT_RENTE_LAGER 5457 //"De rente voor uw eigen woning en voor het @@<verdelingBox1Box3.TXTOmschrijvingSchuldDoelKleineLetter()> zijn samen minder dan @@<TXTTeVerdelenRente()> van deze schuld. Samen horen ze @@<HulpPlafondBetaaldeRente()> te zijn. Controleer de bedragen."

#endif
