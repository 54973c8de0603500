#ifndef VRIJSTELLING_H
#define VRIJSTELLING_H

// Meldingen van vrijstelling of vermindering van premies volksverzekeringen, de
// compensatieregeling en de vinkjes voor dubbele belasting, op nummer.

// Vraag bij het uitvinken van een vooraf ingevuld vinkje (gevolgd door 2404)
#define MSG_VOORINGEVULD_DUBBELBEL_UITGEVINKT 5751 //"U hebt bij dubbele belasting een vinkje weggehaald voor inkomsten die in het buitenland zijn belast. Daarvoor zijn vooraf ingevulde gegevens overgenomen. Deze gegevens tellen dan niet meer mee in uw aangifte."

// Vraag bij het uitvinken van een vooraf ingevuld vinkje bij voorkoming van dubbele belasting in
// box 1 (gevolgd door 2404)
#define MSG_VOORINGEVULD_DUBBEL_BOX1_UITGEVINKT 5752 //"U hebt bij voorkoming van dubbele belasting in box 1 een vinkje weggehaald voor loon dat in het buitenland is belast. Daarvoor zijn vooraf ingevulde gegevens overgenomen. Deze gegevens tellen dan niet meer mee in uw aangifte."

#endif
