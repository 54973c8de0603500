#ifndef BOX1_H
#define BOX1_H

// Meldingen van box 1 (werk en woning, andere inkomsten, reisaftrek), op nummer.

// Ingetypte waarden die niet worden opgeslagen
#define MSG_REIS_WEEKDAGEN 5504 //"U kunt minimaal 1 en maximaal 7 dagen per week invullen."
#define MSG_REIS_DAGEN_GEREISD 5508 //"U kunt minimaal 1 dag invullen en niet meer dagen dan het jaar heeft."

// Vraag bij het verlaten van het scherm
#define MSG_WONING_INCONSISTENT 5755 //"U hebt bij uw burgerlijke staat aangegeven dat u samen met uw huisgenoot een eigen woning hebt, maar u hebt geen eigen woning aangevinkt."

// Vragen en meldingen bij inkomensvoorzieningen en vooraf ingevulde gegevens
#define MSG_JAARRUIMTE_DUBBEL_JAAR 5514 //"U hebt dit jaar al gekozen bij een andere jaarruimte. Kies een ander jaar."
#define MSG_JAARRUIMTE_GEEN_HULP 5516 //"Voor dit jaar kunt u geen jaarruimte berekenen, omdat u in dat jaar 66 jaar of ouder was. Kies een ander jaar."
#define MSG_JAARRUIMTE_GEGEVENS_WEG 5517 //"Als u een ander jaar kiest, worden de gegevens die u bij dit jaar hebt ingevuld verwijderd. Wilt u een ander jaar kiezen?"
#define MSG_BETALING_VERWIJDEREN 5525 //"Deze betaling is vooraf ingevuld met gegevens van Korvandel. Wilt u deze betaling verwijderen?"
#define MSG_VOORINGEVULD_UITGEVINKT 5750 //"U hebt een onderdeel uitgevinkt waarvoor vooraf ingevulde gegevens zijn overgenomen. Deze gegevens tellen dan niet meer mee in uw aangifte."

// Fouten en waarschuwingen die de schermen bij de regels van box 1 tonen
#define MSG_BOX1_GEEN_PERSOON 5760 //"U hebt aangegeven dat u of uw partner deze inkomsten had. Vink aan wie deze inkomsten had."
#define MSG_BOX1_MONUMENT_GEEN_WONING 5761 //"U woont in een monumentenpand, maar u hebt geen eigen woning aangevinkt. Controleer uw antwoorden."
#define MSG_LOON_GEEN_ARBEIDSKORTING 5762 //"U hebt loon ingevuld, maar geen arbeidskorting. Controleer het bedrag op uw jaaropgaaf."
#define MSG_LOON_GEEN_LOONHEFFING 5763 //"U hebt loon ingevuld, maar geen ingehouden loonheffing. Controleer het bedrag op uw jaaropgaaf."
#define MSG_ARBEIDSKORTING_NIET_LAGER 5764 //"De arbeidskorting is even hoog als of hoger dan het loon. Controleer de bedragen."
#define MSG_LOONHEFFING_NIET_LAGER 5765 //"De ingehouden loonheffing is even hoog als of hoger dan het loon. Controleer de bedragen."
#define MSG_ARBEIDSKORTING_TE_HOOG 5766 //"De arbeidskorting van uw werkgevers is hoger dan de arbeidskorting waarop u recht hebt."
#define MSG_AFKOOPSOM_GEEN_LOONHEFFING 5767 //"U hebt een afkoopsom ingevuld, maar geen ingehouden loonheffing."
#define MSG_AFKOOPSOM_PERCENTAGE 5768 //"De ingehouden loonheffing is niet gelijk aan 52% van de afkoopsom. Controleer de bedragen."
#define MSG_LEVENSLOOP_MEER_DAN_MAX 5769 //"De levensloopverlofkorting is hoger dan het maximum."
#define MSG_LEVENSLOOP_GEEN_LOON 5770 //"U hebt levensloopverlofkorting ingevuld, maar geen loon."
#define MSG_LEVENSLOOP_GEEN_UITKERING 5771 //"U hebt levensloopverlofkorting ingevuld, maar geen pensioen of uitkering."
#define MSG_LEVENSLOOP_HOGER_DAN_UITKERING 5772 //"De levensloopverlofkorting is hoger dan uw pensioen en uitkeringen."
#define MSG_LEVENSLOOP_GEEN_AOW 5773 //"U hebt nog geen AOW. U kunt de levensloopverlofkorting alleen invullen bij uw loon als u ook een pensioen of uitkering hebt."
#define MSG_REIS_VOOR_GEBOORTE 5774 //"De periode begint vóór uw geboortedatum."
#define MSG_REIS_NA_OVERLIJDEN 5775 //"De periode eindigt op of na de datum van overlijden."
#define MSG_REIS_DAGEN_PER_WEEK_PERIODE 5776 //"U hebt meer dagen per week ingevuld dan de periode dagen heeft."
#define MSG_REIS_DAGEN_GEREISD_PERIODE 5777 //"U hebt meer reisdagen ingevuld dan de periode dagen heeft."
#define MSG_REIS_DAGEN_NIET_PASSEND 5778 //"Het aantal reisdagen past niet bij de periode en het aantal dagen per week."
#define MSG_REIS_DAGEN_PER_JAAR 5779 //"U hebt meer reisdagen ingevuld dan in een jaar mogelijk is bij dit aantal dagen per week."
#define MSG_REIS_MEERDERE_PLAATSEN 5780 //"De perioden van twee werkplaatsen overlappen elkaar. Controleer de data."
#define MSG_ALLEEN_KOSTEN 5781 //"U hebt kosten ingevuld, maar geen inkomsten. Controleer uw gegevens."
#define MSG_RESULTAAT_GEEN_BEZIT 5782 //"Vul bij uw resultaat ten minste één bezitting of schuld in."
#define MSG_RESULTAAT_ARBEID_GEEN_BEZIT 5783 //"U hebt aangegeven dat u bezittingen of schulden had. Vul ten minste één bezitting of schuld in."
#define MSG_BALANS_NIET_VOLLEDIG 5784 //"Vul de waarde op 1 januari en op 31 december in."
#define MSG_BEZIT_VOORINGEVULD 5785 //"In de vooraf ingevulde gegevens staan bank- of beleggingsrekeningen. Vul een rekening hier alleen in als die hierbij hoort, en dan niet ook bij box 3."
#define MSG_SPECIFICATIE_REGEL 5786 //"Vul bij deze regel een omschrijving en een bedrag in, of maak de regel leeg."

#endif
