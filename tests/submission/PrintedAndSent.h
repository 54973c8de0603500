/*
 * Checks that a printed return and the message sent for it hold the same amounts, both brought to
 * whole cents. ExpectSameAmounts is the entry: PrintedAmounts cuts the printout into amounts with
 * their heading, label and column, NamePersons replaces personal names in labels by fixed marks,
 * and RowOf then finds the element paths for an amount. MessageAmounts collects the leaf amounts
 * of the parsed message by the same kind of path, and the two collections are compared in both
 * directions. NamePersons has to run before RowOf, because the table knows the fixed marks only.
 * The tables are constants, so nothing carries over between calls.
 */
#pragma once

// The printed return and the return message compared amount by amount. Every amount the printout
// shows stands on a row (a label, or a row of a table under its column heading) of a section;
// the table below says under which element of the message that row's amount goes. So every
// printed amount must be found in the message under its element, and every amount the message
// carries must be printed on a row of its element, except for the few elements that carry what
// the printout does not show (listed with the reason, as in docs/MESSAGE.md). A printed amount on
// a row the table does not know, and an amount of an element the table does not know, fail too:
// a new row on the printout or a new element in the template must be placed here.

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/submission/MessageShape.h"
#include "tests/support/PrintedSections.h"

namespace printedandsent {

// Where a printed amount goes. kop: the section or sub-heading the row stands under, whole (empty:
// any); label: the start of the row's first text (empty: a row of a table, placed by its column);
// column: the table's first column heading and the heading above the amount, "Werkgever/Loon"
// (empty: any); na: the start of the label of the amount row before it in the section (empty:
// any), for rows such as "Drempel" that several parts print; elements: the message's paths
// (local names below the return element), several separated by "|" when the message carries
// the amount in more than one place; none (empty) for a row that the printout adds to show how
// a block adds up (a subtotal, the amount before a relief or an increase), which the message does
// not carry.
struct Row {
    // Compared whole with the nearest heading and with the section's heading; one match is enough.
    // RowOf looks at the first character of a field to see whether it is set, so an unset field
    // must be "" and not a null pointer.
    const char* kop;
    // Matched as a prefix, in table order. A longer label must therefore stand above a shorter one
    // that it begins with: "Specifieke zorgkosten voor de verhoging" comes before "Specifieke
    // zorgkosten", which would otherwise take both.
    const char* label;
    // Empty means two things. On a row with a label the column is then not looked at; on a row
    // without a label the amount must have no column heading above it.
    const char* column;
    // Also a prefix. It separates rows with the same label: "Min: drempel" after "Totaal andere
    // giften" goes to DrempelAndereGiften, and after "Specifieke zorgkosten" to
    // DrempelSpecifiekeZorgkosten.
    const char* na;
    // With several paths the amount must be found under each of them, not under just one. An
    // amount that the message does not carry still needs a row with an empty string here, since an
    // amount without a row is reported as a failure.
    const char* elements;
};

// clang-format off
inline const std::vector<Row>& Rows() {
    // RowOf takes the first row that fits, so the order matters. "Niet-vrijgesteld deel" stands
    // here three times: the two rows with a na come first, and the one without takes what is left.
    // Moved up, that one would send the social investments' amount to NietVrijgesteldDurfkapitaal.
    // The last row, "Berekening" without label or column, takes the amount there that no labelled
    // row fits. Labelled rows are tried before it in any case, wherever it stands.
    static const std::vector<Row> rows = {
        // Uw deel van de gezamenlijke bedragen (the own home and each deduction's part)
        {"Uw deel van de gezamenlijke bedragen", "Deel van het saldo eigen woning", "", "", "Verdeling/EigenWoning"},
        {"Uw deel van de gezamenlijke bedragen", "Deel van de aftrek geringe eigenwoningschuld", "", "", "Verdeling/AftrekGeringeEigenWoningSchuld"},
        {"Uw deel van de gezamenlijke bedragen", "Deel van de aftrek alimentatie", "", "", "Verdeling/Alimentatie"},
        {"Uw deel van de gezamenlijke bedragen", "Deel van de aftrek levensonderhoud kinderen", "", "", "Verdeling/LevensonderhoudKinderen"},
        {"Uw deel van de gezamenlijke bedragen", "Deel van de aftrek specifieke zorgkosten", "", "", "Verdeling/SpecifiekeZorgkosten"},
        {"Uw deel van de gezamenlijke bedragen", "Deel van de aftrek weekenduitgaven gehandicapten", "", "", "Verdeling/Weekenduitgaven"},
        {"Uw deel van de gezamenlijke bedragen", "Deel van de aftrek scholingsuitgaven", "", "", "Verdeling/Scholingsuitgaven"},
        {"Uw deel van de gezamenlijke bedragen", "Deel van de aftrek giften", "", "", "Verdeling/Giften"},
        {"Uw deel van de gezamenlijke bedragen", "Deel van de aftrek monumentenpanden", "", "", "Verdeling/Monumentenpanden"},
        {"Uw deel van de gezamenlijke bedragen", "Deel van de aftrek durfkapitaal", "", "", "Verdeling/Durfkapitaal"},
        {"Uw deel van de gezamenlijke bedragen", "Deel van de aftrek uit eerdere jaren", "", "", "Verdeling/RestantAftrek"},
        // Box 1: wages, benefits, lump sums, foreign wages
        {"Loon van werkgevers in Nederland", "Totaal loon", "", "", "Box1/TotaalLoon"},
        {"Loon van werkgevers in Nederland", "Fooien en andere inkomsten", "", "", "Box1/FooienEnAndereInkomsten"},
        {"Loon van werkgevers in Nederland", "", "Werkgever/Loon", "", "Box1/LoonWerkgever/Loon"},
        {"Loon van werkgevers in Nederland", "", "Werkgever/Loonheffing", "", "Box1/LoonWerkgever/Loonheffing"},
        {"Loon van werkgevers in Nederland", "", "Werkgever/Arbeidskorting", "", "Box1/LoonWerkgever/Arbeidskorting"},
        {"Uitkeringen en pensioen", "Totaal", "", "", "Box1/TotaalUitkeringenPensioen"},
        {"Uitkeringen en pensioen", "", "Instantie/Uitkering", "", "Box1/UitkeringPensioen/Bedrag"},
        {"Uitkeringen en pensioen", "", "Instantie/Loonheffing", "", "Box1/UitkeringPensioen/Loonheffing"},
        {"Hoge afkoopsommen van een lijfrente", "Totaal", "", "", "Box1/TotaalAfkoopsommenLijfrente"},
        {"Hoge afkoopsommen van een lijfrente", "", "Verzekeraar/Afkoopsom", "", "Box1/AfkoopsomLijfrente/Bedrag"},
        {"Hoge afkoopsommen van een lijfrente", "", "Verzekeraar/Loonheffing", "", "Box1/AfkoopsomLijfrente/Loonheffing"},
        {"", "Levensloopverlofkorting op uw jaaropgaaf", "", "", "Box1/Levensloopverlofkorting"},
        {"Loon uit het buitenland", "Totaal", "", "", "Box1/TotaalLoonBuitenland"},
        {"Loon uit het buitenland", "", "Werkgever en land/Loon", "", "Box1/LoonBuitenland/Loon"},
        {"Uitkeringen en pensioen uit het buitenland", "Totaal", "", "", "Box1/TotaalUitkeringenBuitenland"},
        {"Uitkeringen en pensioen uit het buitenland", "", "Instantie en land/Bedrag", "", "Box1/UitkeringBuitenland/Bedrag"},
        {"Reisaftrek openbaar vervoer", "Min: reiskostenvergoeding van uw werkgever", "", "", "Box1/ReisaftrekOpenbaarVervoer/Vergoeding"},
        {"Reisaftrek openbaar vervoer", "Totaal reiskosten", "", "", ""},
        {"Reisaftrek openbaar vervoer", "Bedrag overige werkplaatsen samen", "", "", ""},
        {"Reisaftrek openbaar vervoer", "Ten hoogste de maximale reisaftrek", "", "", ""},
        {"Reisaftrek openbaar vervoer", "", "Werkplaats/Bedrag", "", ""},
        {"Reisaftrek openbaar vervoer", "Uw reisaftrek", "", "", "Box1/ReisaftrekOpenbaarVervoer/Aftrek"},
        // Box 1: results of other work and of assets made available
        {"Resultaat uit overig werk", "Opbrengsten in één bedrag", "", "", "Box1/ResultaatOverigWerk/OpbrengstenInEenBedrag"},
        {"Resultaat uit overig werk", "Totaal opbrengsten", "", "", "Box1/ResultaatOverigWerk/TotaalOpbrengsten"},
        {"Resultaat uit overig werk", "Kosten in één bedrag", "", "", "Box1/ResultaatOverigWerk/KostenInEenBedrag"},
        {"Resultaat uit overig werk", "Totaal kosten", "", "", "Box1/ResultaatOverigWerk/TotaalKosten"},
        {"Resultaat uit overig werk", "Resultaat", "", "", "Box1/ResultaatOverigWerk/Resultaat"},
        {"Resultaat uit bezittingen ter beschikking gesteld", "Opbrengsten in één bedrag", "", "", "Box1/ResultaatTerBeschikkingStelling/OpbrengstenInEenBedrag"},
        {"Resultaat uit bezittingen ter beschikking gesteld", "Totaal opbrengsten", "", "", "Box1/ResultaatTerBeschikkingStelling/TotaalOpbrengsten"},
        {"Resultaat uit bezittingen ter beschikking gesteld", "Kosten in één bedrag", "", "", "Box1/ResultaatTerBeschikkingStelling/KostenInEenBedrag"},
        {"Resultaat uit bezittingen ter beschikking gesteld", "Totaal kosten", "", "", "Box1/ResultaatTerBeschikkingStelling/TotaalKosten"},
        {"Resultaat uit bezittingen ter beschikking gesteld", "Vrijstelling", "", "", "Box1/ResultaatTerBeschikkingStelling/Vrijstelling"},
        {"Resultaat uit bezittingen ter beschikking gesteld", "Resultaat", "", "", "Box1/ResultaatTerBeschikkingStelling/Resultaat"},
        {"Ontvangen alimentatie", "Alimentatie ontvangen in 2012", "", "", "Box1/OntvangenAlimentatie/Ontvangen"},
        {"Ontvangen alimentatie", "Kosten om de alimentatie te krijgen", "", "", "Box1/OntvangenAlimentatie/Kosten"},
        {"Ontvangen alimentatie", "Belastbare alimentatie", "", "", "Box1/OntvangenAlimentatie/Belastbaar"},
        {"Periodieke uitkeringen", "Bijdrage in de kosten van de woning", "", "", "Box1/PeriodiekeUitkeringen/BijdrageWoning"},
        {"Periodieke uitkeringen", "Andere periodieke uitkeringen", "", "", "Box1/PeriodiekeUitkeringen/AndereUitkeringen"},
        {"Periodieke uitkeringen", "Kosten om de uitkeringen te krijgen", "", "", "Box1/PeriodiekeUitkeringen/Kosten"},
        {"Periodieke uitkeringen", "Belastbare periodieke uitkeringen", "", "", "Box1/PeriodiekeUitkeringen/Belastbaar"},
        {"Uitkering uit een kapitaalverzekering", "Belastbaar bedrag van de uitkering", "", "", "Box1/UitkeringKapitaalverzekering/Bedrag"},
        {"Uitkering uit een kapitaalverzekering", "Vrijgesteld bedrag", "", "", "Box1/UitkeringKapitaalverzekering/VrijgesteldBedrag"},
        {"Uitkering uit een kapitaalverzekering", "Bij het inkomen in box 1", "", "", "Box1/UitkeringKapitaalverzekering/BijInkomenBox1"},
        {"Teruggekregen aftrekposten van eerdere jaren", "Alimentatie en andere onderhoudsverplichtingen", "", "", "Box1/NegatievePersoonsgebondenAftrek/Onderhoudsverplichtingen"},
        {"Teruggekregen aftrekposten van eerdere jaren", "Durfkapitaal", "", "", "Box1/NegatievePersoonsgebondenAftrek/Durfkapitaal"},
        {"Teruggekregen aftrekposten van eerdere jaren", "Uitgaven voor monumentenpanden", "", "", "Box1/NegatievePersoonsgebondenAftrek/UitgavenMonumentenpanden"},
        {"Teruggekregen aftrekposten van eerdere jaren", "Uitgaven voor ziekte en ongevallen", "", "", "Box1/NegatievePersoonsgebondenAftrek/ZiekteEnOngevallen"},
        {"Teruggekregen aftrekposten van eerdere jaren", "Specifieke zorgkosten", "", "", "Box1/NegatievePersoonsgebondenAftrek/TeruggekregenSpecifiekeZorgkosten"},
        {"Teruggekregen aftrekposten van eerdere jaren", "Scholingsuitgaven", "", "", "Box1/NegatievePersoonsgebondenAftrek/Scholingsuitgaven"},
        {"Teruggekregen aftrekposten van eerdere jaren", "Giften", "", "", "Box1/NegatievePersoonsgebondenAftrek/Giften"},
        {"Teruggekregen aftrekposten van eerdere jaren", "Teruggekregen aftrekposten samen", "", "", "Box1/NegatievePersoonsgebondenAftrek/Totaal"},
        {"Afgekochte lijfrenten en teruggekregen premies", "Afkoopsom van een lijfrente", "", "", "Box1/NegatieveUitgavenInkomensvoorzieningen/AfkoopLijfrenten"},
        {"Afgekochte lijfrenten en teruggekregen premies", "Teruggekregen lijfrentepremies", "", "", "Box1/NegatieveUitgavenInkomensvoorzieningen/TerugontvangenPremiesLijfrenten"},
        {"Afgekochte lijfrenten en teruggekregen premies", "Afgekochte lijfrenten en premies samen", "", "", "Box1/NegatieveUitgavenInkomensvoorzieningen/Totaal"},
        // Box 1: income provisions
        {"Lijfrentepremies en andere inkomensvoorzieningen", "Betaalde lijfrentepremies", "", "", "Box1/Inkomensvoorzieningen/BetaaldeLijfrentepremies"},
        {"Lijfrentepremies en andere inkomensvoorzieningen", "Jaarruimte", "", "", "Box1/Inkomensvoorzieningen/JaarruimteJaar/Jaarruimte"},
        {"Lijfrentepremies en andere inkomensvoorzieningen", "Niet-gebruikte jaarruimte", "", "", "Box1/Inkomensvoorzieningen/JaarruimteJaar/Jaarruimte"},
        {"Lijfrentepremies en andere inkomensvoorzieningen", "Aftrekbaar van de jaarruimte", "", "", "Box1/Inkomensvoorzieningen/JaarruimteJaar/Aftrekbaar"},
        {"Lijfrentepremies en andere inkomensvoorzieningen", "Maximale aftrek volgens de premiegrondslag", "", "", "Box1/Inkomensvoorzieningen/MaximaleAftrekPremiegrondslag"},
        {"Lijfrentepremies en andere inkomensvoorzieningen", "Premies arbeidsongeschiktheidsverzekering", "", "", "Box1/Inkomensvoorzieningen/PremiesArbeidsongeschiktheid"},
        {"Lijfrentepremies en andere inkomensvoorzieningen", "Premies lijfrente voor een invalide kind", "", "", "Box1/Inkomensvoorzieningen/PremiesLijfrenteInvalideKind"},
        {"Lijfrentepremies en andere inkomensvoorzieningen", "Vrijwillige bijdragen nabestaandenpensioen", "", "", "Box1/Inkomensvoorzieningen/VrijwilligeBijdragenNabestaandenpensioen"},
        {"Lijfrentepremies en andere inkomensvoorzieningen", "Aftrek lijfrentepremies en andere premies", "", "", "Box1/Inkomensvoorzieningen/Aftrek"},
        // Box 1: own home (the homes' table: main residences, then each special situation)
        {"Vorige woning leeg en te koop", "", "Adres/Tot en met WOZ-waarde", "", "Box1/EigenWoning/VorigeWoningTeKoop/WOZWaarde|Box1/EigenWoning/Woning/WOZWaarde"},
        {"Vorige woning leeg en te koop", "", "Adres/Forfait", "", "Box1/EigenWoning/VorigeWoningTeKoop/Forfait"},
        {"Nieuwe woning nog niet bewoond", "", "Adres/Tot en met WOZ-waarde", "", "Box1/EigenWoning/NieuweWoningNietBewoond/WOZWaarde|Box1/EigenWoning/Woning/WOZWaarde"},
        {"Nieuwe woning nog niet bewoond", "", "Adres/Forfait", "", "Box1/EigenWoning/NieuweWoningNietBewoond/Forfait"},
        {"Vorige woning bewoond door ex-partner", "", "Adres/Tot en met WOZ-waarde", "", "Box1/EigenWoning/VorigeWoningExPartner/WOZWaarde|Box1/EigenWoning/Woning/WOZWaarde"},
        {"Vorige woning bewoond door ex-partner", "", "Adres/Forfait", "", "Box1/EigenWoning/VorigeWoningExPartner/Forfait"},
        {"Vorige woning, zelf in verpleeghuis of verzorgingshuis", "", "Adres/Tot en met WOZ-waarde", "", "Box1/EigenWoning/VorigeWoningVerpleeghuis/WOZWaarde|Box1/EigenWoning/Woning/WOZWaarde"},
        {"Vorige woning, zelf in verpleeghuis of verzorgingshuis", "", "Adres/Forfait", "", "Box1/EigenWoning/VorigeWoningVerpleeghuis/Forfait"},
        {"Woning niet bewoond wegens tijdelijk werk elders", "", "Adres/Tot en met WOZ-waarde", "", "Box1/EigenWoning/WoningTijdelijkElders/WOZWaarde|Box1/EigenWoning/Woning/WOZWaarde"},
        {"Woning niet bewoond wegens tijdelijk werk elders", "", "Adres/Forfait", "", "Box1/EigenWoning/WoningTijdelijkElders/Forfait"},
        // (the main residences last: the special situations stand under the same section)
        {"Eigen woning", "", "Adres/Tot en met WOZ-waarde", "", "Box1/EigenWoning/Hoofdverblijf/WOZWaarde|Box1/EigenWoning/Woning/WOZWaarde"},
        {"Eigen woning", "", "Adres/Forfait", "", "Box1/EigenWoning/Hoofdverblijf/Forfait"},
        {"", "Eigenwoningforfait", "", "", "Box1/EigenWoning/Eigenwoningforfait"},
        {"", "Inkomsten uit tijdelijke verhuur", "", "", "Box1/EigenWoning/InkomstenTijdelijkeVerhuur"},
        {"", "Inkomen uit kapitaalverzekering eigen woning", "", "", "Box1/EigenWoning/InkomenKapitaalverzekering"},
        {"", "Aftrekbare rente en financieringskosten", "", "", "Box1/EigenWoning/RenteEnKostenTotaal"},
        {"", "Betaalde erfpacht", "", "", "Box1/EigenWoning/Erfpacht"},
        {"", "Vrijgestelde kapitaalverzekering eigen woning", "", "", "Box1/EigenWoning/VrijgesteldeKapitaalverzekering"},
        {"", "Saldo eigen woning", "", "", "Box1/EigenWoning/Saldo"},
        {"", "Rente die hoort bij een ander jaar", "", "", "Box1/EigenWoning/RenteAnderJaar"},
        {"", "Rente over 2012 betaald in een ander jaar", "", "", "Box1/EigenWoning/Rente2012BetaaldInAnderJaar"},
        {"", "Voordeel van een lagere rente dan de marktrente", "", "", "Box1/EigenWoning/RenteVoordeel"},
        {"", "Aftrek wegens geen of geringe eigenwoningschuld", "", "", "Box1/EigenWoning/AftrekGeringeEigenWoningSchuld"},
        // The helps: real estate and debts
        {"Onroerende zaken", "", "Adres en gemeente, situaties en uitkomst/WOZ-waarde", "", "OnroerendeZakenHulp/OnroerendeZaak/WOZWaarde"},
        {"Schulden", "Hele schuld", "Schuld/1 januari", "", "SchuldenHulp/Schuld/SaldoBegindatum"},
        {"Schulden", "Hele schuld", "Schuld/31 december", "", "SchuldenHulp/Schuld/SaldoEinddatum"},
        {"Schulden", "Eigen woning: schuld", "", "", "SchuldenHulp/Schuld/EigenWoningSchuldEinddatum"},
        {"Schulden", "Eigen woning: betaalde rente", "", "", "SchuldenHulp/Schuld/EigenWoningRente"},
        {"Schulden", "Box 3: schuld", "", "", "SchuldenHulp/Schuld/Box3SchuldBegindatum"},
        // (these rows name the person: "<name>" read as the declarant or the partner)
        {"Schulden", "Overige werkzaamheden (aangever)", "Schuld/1 januari", "", "SchuldenHulp/Schuld/OverigWerkBegindatum"},
        {"Schulden", "Overige werkzaamheden (aangever)", "Schuld/31 december", "", "SchuldenHulp/Schuld/OverigWerkEinddatum"},
        {"Schulden", "Overige werkzaamheden (partner)", "Schuld/1 januari", "", "SchuldenHulp/Schuld/OverigWerkPartnerBegindatum"},
        {"Schulden", "Overige werkzaamheden (partner)", "Schuld/31 december", "", "SchuldenHulp/Schuld/OverigWerkPartnerEinddatum"},
        {"Schulden", "Ter beschikking gesteld (aangever)", "Schuld/1 januari", "", "SchuldenHulp/Schuld/TerBeschikkingBegindatum"},
        {"Schulden", "Ter beschikking gesteld (aangever)", "Schuld/31 december", "", "SchuldenHulp/Schuld/TerBeschikkingEinddatum"},
        {"Schulden", "Ter beschikking gesteld (partner)", "Schuld/1 januari", "", "SchuldenHulp/Schuld/TerBeschikkingPartnerBegindatum"},
        {"Schulden", "Ter beschikking gesteld (partner)", "Schuld/31 december", "", "SchuldenHulp/Schuld/TerBeschikkingPartnerEinddatum"},
        // Box 2
        {"Aanmerkelijk belang (box 2)", "Regulier voordeel", "", "", "AanmerkelijkBelang/RegulierVoordeel"},
        {"Aanmerkelijk belang (box 2)", "Kosten van het reguliere voordeel", "", "", "AanmerkelijkBelang/RegulierKosten"},
        {"Aanmerkelijk belang (box 2)", "Verkoopprijs van verkochte aandelen", "", "", "AanmerkelijkBelang/Verkoopprijs"},
        {"Aanmerkelijk belang (box 2)", "Verkrijgingsprijs van die aandelen", "", "", "AanmerkelijkBelang/Verkrijgingsprijs"},
        {"Aanmerkelijk belang (box 2)", "Inkomen uit aanmerkelijk belang", "", "", "AanmerkelijkBelang/Inkomen"},
        {"Aanmerkelijk belang (box 2)", "Verlies uit aanmerkelijk belang", "", "", "AanmerkelijkBelang/Verlies"},
        {"Aanmerkelijk belang (box 2)", "Uw deel van het inkomen uit aanmerkelijk belang", "", "", "Verdeling/Box2"},
        // Box 3
        {"Sparen en beleggen (box 3)", "Totaal bank- en spaarrekeningen", "", "", "Box3/TotaalBankrekeningen"},
        {"Sparen en beleggen (box 3)", "Totaal maatschappelijke beleggingen", "", "", "Box3/TotaalMaatschappelijkeBeleggingen"},
        {"Sparen en beleggen (box 3)", "Vrijgesteld deel maatschappelijke beleggingen", "", "", "Box3/VrijgesteldMaatschappelijkeBeleggingen"},
        {"Sparen en beleggen (box 3)", "Niet-vrijgesteld deel", "", "Vrijgesteld deel maatschappelijke", "Box3/NietVrijgesteldMaatschappelijkeBeleggingen|Box3/Belegging/Bedrag"},
        {"Sparen en beleggen (box 3)", "Niet-vrijgesteld deel", "", "Totaal maatschappelijke", "Box3/NietVrijgesteldMaatschappelijkeBeleggingen|Box3/Belegging/Bedrag"},
        {"Sparen en beleggen (box 3)", "Totaal durfkapitaal en cultuurfondsen", "", "", "Box3/TotaalDurfkapitaal"},
        {"Sparen en beleggen (box 3)", "Vrijgesteld deel durfkapitaal", "", "", "Box3/VrijgesteldDurfkapitaal"},
        {"Sparen en beleggen (box 3)", "Niet-vrijgesteld deel", "", "", "Box3/NietVrijgesteldDurfkapitaal|Box3/Belegging/Bedrag"},
        {"Sparen en beleggen (box 3)", "Totaal andere beleggingen", "", "", "Box3/TotaalAndereBeleggingen"},
        {"Sparen en beleggen (box 3)", "Beleggingen in box 3", "", "", "Box3/TotaalBeleggingen"},
        {"Sparen en beleggen (box 3)", "Totaal onroerende zaken", "", "", "Box3/TotaalOnroerendeZaken"},
        {"Sparen en beleggen (box 3)", "Vorderingen en contant geld", "", "", "Box3/VorderingenEnContanten"},
        {"Sparen en beleggen (box 3)", "Kapitaalverzekeringen (niet vrijgesteld deel)", "", "", "Box3/Kapitaalverzekeringen"},
        {"Sparen en beleggen (box 3)", "Rechten op periodieke uitkeringen", "", "", "Box3/PeriodiekeUitkeringen"},
        {"Sparen en beleggen (box 3)", "Overige bezittingen", "", "", "Box3/OverigeBezittingenBedrag"},
        {"Sparen en beleggen (box 3)", "Totaal andere bezittingen", "", "", "Box3/TotaalAndereBezittingen"},
        {"Sparen en beleggen (box 3)", "Totaal schulden", "", "", "Box3/TotaalSchulden"},
        {"Sparen en beleggen (box 3)", "Schulden boven de drempel", "", "", "Box3/SchuldenBovenDrempel"},
        {"Sparen en beleggen (box 3)", "Rendementsgrondslag", "", "", "Box3/Rendementsgrondslag"},
        {"Sparen en beleggen (box 3)", "Heffingvrij vermogen", "", "", "Box3/HeffingvrijVermogenTotaal"},
        {"Sparen en beleggen (box 3)", "Grondslag sparen en beleggen", "", "", "Box3/GrondslagSparenBeleggen"},
        {"Sparen en beleggen (box 3)", "Voordeel uit sparen en beleggen", "", "", "Box3/Voordeel"},
        {"Sparen en beleggen (box 3)", "Uw deel van de grondslag sparen en beleggen", "", "", "Verdeling/GrondslagBox3"},
        {"Sparen en beleggen (box 3)", "", "Bankrekening/Saldo", "", "Box3/Bankrekening/Bedrag"},
        {"Sparen en beleggen (box 3)", "", "Maatschappelijke belegging/Waarde", "", "Box3/MaatschappelijkeBelegging/Waarde"},
        {"Sparen en beleggen (box 3)", "", "Durfkapitaal of cultuurfonds/Waarde", "", "Box3/DurfkapitaalBelegging/Waarde"},
        {"Sparen en beleggen (box 3)", "", "Andere belegging/Waarde", "", "Box3/Belegging/Bedrag"},
        {"Sparen en beleggen (box 3)", "", "Tweede woning/Waarde", "", "Box3/TweedeWoningOnroerendeZaak/Waarde"},
        {"Sparen en beleggen (box 3)", "", "Andere onroerende zaak/Waarde", "", "Box3/OverigeOnroerendeZaak/Waarde"},
        {"Sparen en beleggen (box 3)", "", "Schuld/Bedrag", "", "Box3/Schuld/Bedrag"},
        // Deductions
        {"Aftrekposten", "Specifieke zorgkosten voor de verhoging", "", "", "PersoonsgebondenAftrek/SpecifiekeZorgkosten/UitgavenVoorVerhoging"},
        {"Aftrekposten", "Plus: verhoging", "", "", ""},
        {"Aftrekposten", "Specifieke zorgkosten", "", "", "PersoonsgebondenAftrek/Aftrekposten/UitgavenSpecifiekeZorgkosten"},
        {"Aftrekposten", "Min: drempel", "", "Specifieke zorgkosten", "PersoonsgebondenAftrek/Aftrekposten/DrempelSpecifiekeZorgkosten"},
        {"Aftrekposten", "Aftrek specifieke zorgkosten", "", "", "PersoonsgebondenAftrek/Aftrekposten/AftrekSpecifiekeZorgkosten"},
        {"Aftrekposten", "Periodieke giften", "", "", "PersoonsgebondenAftrek/Aftrekposten/PeriodiekeGiften"},
        {"Aftrekposten", "Giften aan culturele instellingen", "", "", ""},
        {"Aftrekposten", "Culturele giften met de extra aftrek", "", "", ""},
        {"Aftrekposten", "Plus: andere giften", "", "", ""},
        {"Aftrekposten", "Andere giften", "", "", ""},
        {"Aftrekposten", "Drempelinkomen", "", "", ""},
        {"Aftrekposten", "Maximum: ", "", "", ""},
        {"Aftrekposten", "Maximale aftrek andere giften", "", "", ""},
        {"Aftrekposten", "Plus: extra voor culturele giften", "", "", ""},
        {"Aftrekposten", "Totaal andere giften", "", "", "PersoonsgebondenAftrek/Aftrekposten/AndereGiften"},
        {"Aftrekposten", "Min: drempel", "", "Totaal andere giften", "PersoonsgebondenAftrek/Aftrekposten/DrempelAndereGiften"},
        {"Aftrekposten", "Aftrek andere giften", "", "", ""},
        {"Aftrekposten", "Aftrek giften", "", "", "PersoonsgebondenAftrek/Aftrekposten/AftrekGiften"},
        {"Aftrekposten", "Betaalde alimentatie en onderhoudsverplichtingen", "", "", "PersoonsgebondenAftrek/Aftrekposten/Alimentatie"},
        {"Aftrekposten", "Aftrek voor durfkapitaal", "", "", "PersoonsgebondenAftrek/Aftrekposten/AftrekDurfkapitaal"},
        {"Aftrekposten", "Kosten van onderhoud", "", "", ""},
        {"Aftrekposten", "Min: subsidie", "", "", ""},
        {"Aftrekposten", "Kosten na subsidie", "", "", ""},
        {"Aftrekposten", "Kosten met overeenkomst na subsidie", "", "", "PersoonsgebondenAftrek/Monumentenpanden/Monumentenpand/OnderhoudskostenVerplichting"},
        {"Aftrekposten", "Min: drempel", "", "Kosten met overeenkomst na subsidie", "PersoonsgebondenAftrek/Monumentenpanden/Monumentenpand/Drempelkosten"},
        {"Aftrekposten", "Aftrekbaar met overeenkomst", "", "", ""},
        {"Aftrekposten", "Overige kosten van onderhoud", "", "", ""},
        {"Aftrekposten", "Min: overige subsidie", "", "", ""},
        {"Aftrekposten", "Overige kosten na subsidie", "", "", ""},
        {"Aftrekposten", "Aftrekbaar deel: ", "", "", ""},
        {"Aftrekposten", "Plus: aftrekbaar met overeenkomst", "", "", ""},
        {"Aftrekposten", "Aftrek monument", "", "", "PersoonsgebondenAftrek/Aftrekposten/Monument/Aftrek|PersoonsgebondenAftrek/Monumentenpanden/Monumentenpand/AftrekbareUitgaven"},
        {"Aftrekposten", "Aftrek onderhoud monumentenpanden", "", "", "PersoonsgebondenAftrek/Aftrekposten/AftrekMonumentenpanden"},
        {"Aftrekposten", "Kind ", "", "", "PersoonsgebondenAftrek/Aftrekposten/Kind/Aftrek"},
        {"Aftrekposten", "Aftrek levensonderhoud kinderen", "", "", "PersoonsgebondenAftrek/Aftrekposten/AftrekLevensonderhoudKinderen"},
        {"Aftrekposten", "", "Kind/Bedrag", "", ""},
        {"Aftrekposten", "Totaal weekenduitgaven", "", "", ""},
        {"Aftrekposten", "Min: ontvangen vergoeding", "", "", "PersoonsgebondenAftrek/Aftrekposten/VergoedingWeekenduitgaven"},
        {"Aftrekposten", "Aftrek weekenduitgaven gehandicapte kinderen", "", "", "PersoonsgebondenAftrek/Aftrekposten/AftrekWeekenduitgaven"},
        {"Aftrekposten", "Aftrek uit eerdere jaren", "", "", "PersoonsgebondenAftrek/Aftrekposten/AftrekEerdereJaren"},
        // (the study costs' rows name the person: "van <name>" read as the declarant or partner)
        {"Aftrekposten", "Scholingsuitgaven (aangever)", "", "", "PersoonsgebondenAftrek/Aftrekposten/ScholingsuitgavenAangever"},
        {"Aftrekposten", "Min: drempel", "", "Scholingsuitgaven (aangever)", "PersoonsgebondenAftrek/Aftrekposten/DrempelScholingAangever"},
        {"Aftrekposten", "Aftrek scholingsuitgaven (aangever)", "", "", "PersoonsgebondenAftrek/Aftrekposten/AftrekScholingAangever"},
        {"Aftrekposten", "Scholingsuitgaven (partner)", "", "", "PersoonsgebondenAftrek/Aftrekposten/ScholingsuitgavenPartner"},
        {"Aftrekposten", "Min: drempel", "", "Scholingsuitgaven (partner)", "PersoonsgebondenAftrek/Aftrekposten/DrempelScholingPartner"},
        {"Aftrekposten", "Aftrek scholingsuitgaven (partner)", "", "", "PersoonsgebondenAftrek/Aftrekposten/AftrekScholingPartner"},
        // Credits, premiums, foreign income
        {"", "Loon dat u door het verlof minder kreeg", "", "", "Heffingskortingen/MinderLoonOuderschapsverlof"},
        {"", "Verzamelinkomen van ", "", "", "Heffingskortingen/VerzamelinkomenPartner"},
        {"", "Vrijgesteld premie-inkomen verzekerde periode", "", "", "VrijstellingPremies/InkomenVerzekerd"},
        {"", "Premie-inkomen niet-verzekerde periode", "", "", "VrijstellingPremies/InkomenVermindering"},
        {"", "Bedrag van de compensatieregeling", "", "", "VrijstellingPremies/Compensatieregeling/Bedrag"},
        {"Loon, pensioen of uitkering uit het buitenland", "", "Omschrijving/Bedrag", "", "DubbeleBelasting/LoonPensioenUitkering/Bedrag"},
        {"Loon, pensioen of uitkering uit het buitenland", "", "Omschrijving/Belasting", "", "DubbeleBelasting/LoonPensioenUitkering/Bronbelasting"},
        {"Andere inkomsten uit het buitenland", "", "Omschrijving/Bedrag", "", "DubbeleBelasting/OverigInkomen/Bedrag"},
        {"Dividend uit het buitenland", "", "Omschrijving/Bedrag", "", "DubbeleBelasting/DividendBox1/Bedrag"},
        {"Dividend uit het buitenland", "", "Omschrijving/Belasting", "", "DubbeleBelasting/DividendBox1/Bronbelasting"},
        {"Inkomsten als artiest of sporter", "", "Omschrijving/Bedrag", "", "DubbeleBelasting/ArtiestSporter/Bedrag"},
        {"Inkomsten als artiest of sporter", "", "Omschrijving/Belasting", "", "DubbeleBelasting/ArtiestSporter/Bronbelasting"},
        {"", "Inkomsten uit het buitenland uit eerdere jaren", "", "", "DubbeleBelasting/InkomenEerdereJaren"},
        {"Dividend uit aanmerkelijk belang in het buitenland", "", "Omschrijving/Bedrag", "", "DubbeleBelasting/DividendBox2/Bedrag"},
        {"Dividend uit aanmerkelijk belang in het buitenland", "", "Omschrijving/Belasting", "", "DubbeleBelasting/DividendBox2/Bronbelasting"},
        {"Vermogen in het buitenland", "", "Omschrijving/Bezittingen", "", "DubbeleBelasting/VermogenBuitenland/Bezittingen"},
        {"Vermogen in het buitenland", "", "Omschrijving/Schulden", "", "DubbeleBelasting/VermogenBuitenland/Schulden"},
        {"Aandelen met ingehouden buitenlandse belasting", "", "Omschrijving/Bedrag", "", "DubbeleBelasting/AandelenBox3/Bedrag"},
        {"Aandelen met ingehouden buitenlandse belasting", "", "Omschrijving/Belasting", "", "DubbeleBelasting/AandelenBox3/Bronbelasting"},
        {"", "Buitenlandse belasting uit eerdere jaren", "", "", "DubbeleBelasting/BronbelastingEerdereJaren"},
        // Amounts to set off
        {"Ingehouden dividendbelasting", "", "Omschrijving/Bedrag", "", "TeVerrekenen/IngehoudenDividendbelasting/Bedrag"},
        {"", "Totaal ingehouden dividendbelasting", "", "", ""},
        {"", "Uw deel van de ingehouden dividendbelasting", "", "", "Verdeling/Dividendbelasting"},
        {"", "Kansspelbelasting", "", "", "TeVerrekenen/DividendOfKansspelbelasting/Bedrag"},
        {"", "Uw te verrekenen dividend- en kansspelbelasting", "", "", "TeVerrekenen/DividendEnKansspelbelasting"},
        {"", "Verliezen uit werk en woning", "", "", "TeVerrekenen/VerliezenBox1"},
        {"", "Verliezen uit aanmerkelijk belang", "", "", "TeVerrekenen/VerliezenBox2"},
        {"", "Belastingkorting verliezen 2001", "", "", "TeVerrekenen/BelastingkortingBox2In2001"},
        {"", "Voorlopige aanslag 2012", "", "", "TeVerrekenen/VoorlopigeAanslag"},
        {"", "Voorlopige teruggaaf 2012", "", "", "TeVerrekenen/VoorlopigeTeruggaaf"},
        {"", "Voorlopige aanslag bijdrage Zvw 2012", "", "", "TeVerrekenen/VoorlopigeAanslagZvw"},
        {"Ingehouden bronheffing", "", "Land/Bedrag", "", "TeVerrekenen/Bronheffing/Bedrag"},
        {"", "Totaal ingehouden bronheffing", "", "", "TeVerrekenen/BronheffingTotaal"},
        {"", "Revisierente", "", "", "BijzondereSituaties/Revisierente"},
        {"", "Te conserveren inkomen", "", "", "BijzondereSituaties/TeConserverenInkomen"},
        {"", "APV: inkomsten uit werk en woning", "", "", "BijzondereSituaties/Box1Inkomsten"},
        {"", "APV: eigen vermogen", "", "", "BijzondereSituaties/EigenVermogen"},
        {"", "APV: incourante bezittingen", "", "", "BijzondereSituaties/IncouranteBezittingen"},
        {"", "APV: courante bezittingen", "", "", "BijzondereSituaties/CouranteBezittingen"},
        {"", "APV: voordeel uit aanmerkelijk belang", "", "", "BijzondereSituaties/Box2Voordeel"},
        {"", "APV: aanmerkelijk belang op 1 januari", "", "", "BijzondereSituaties/Box2BeginJaar"},
        {"", "APV: sparen en beleggen op 1 januari", "", "", "BijzondereSituaties/Box3BeginJaar"},
        {"", "", "Transactie met het APV/Bedrag", "", "BijzondereSituaties/ApvTransactie/Bedrag"},
        // Zvw
        {"", "Loon voor de Zvw volgens uw jaaropgaven", "", "", "BijdrageZvw/LoonZvw"},
        {"", "Loon uit het buitenland zonder inhouding", "", "", "BijdrageZvw/LoonBuitenlandZonderInhouding"},
        {"", "Vrijgesteld inkomen verzekerde periode", "", "", "BijdrageZvw/InkomenZonderBijdrage"},
        {"", "Inkomen niet-verzekerde periode", "", "", "BijdrageZvw/VerminderingBijdrageInkomen"},
        // The computation
        {"Berekening", "Inkomsten uit werk en woning", "", "", ""},
        {"Berekening", "Min: persoonsgebonden aftrek", "", "", ""},
        {"Berekening", "Min: verrekende verliezen", "", "", ""},
        {"Berekening", "Inkomen uit aanmerkelijk belang", "", "", ""},
        {"Berekening", "Voordeel uit sparen en beleggen", "", "", ""},
        {"Berekening", "Totaal persoonsgebonden aftrek", "", "", ""},
        {"Berekening", "Min: verrekend met box ", "", "", ""},
        {"Berekening", "Niet verrekende persoonsgebonden aftrek", "", "", ""},
        {"Berekening", "Belastbaar inkomen uit werk en woning", "", "", "Aanslag/BelastbaarInkomenBox1"},
        {"Berekening", "Belastbaar inkomen uit aanmerkelijk belang", "", "", "Aanslag/BelastbaarInkomenBox2"},
        {"Berekening", "Belastbaar inkomen uit sparen en beleggen", "", "", "Aanslag/BelastbaarInkomenBox3"},
        {"Berekening", "Verzamelinkomen", "", "", "Aanslag/Verzamelinkomen"},
        {"Berekening", "Belasting box 1 voor voorkoming", "", "", "Aanslag/BelastingBox1VoorVoorkoming"},
        {"Berekening", "Min: vrijstelling buitenlands inkomen", "", "", "Aanslag/VrijstellingBuitenlandsInkomen"},
        {"Berekening", "Min: buitenlandse belasting op loon", "", "", "Aanslag/BuitenlandseBelastingLoon"},
        {"Berekening", "Min: buitenlandse belasting artiest of sporter", "", "", "Aanslag/BuitenlandseBelastingArtiestSporter"},
        {"Berekening", "Min: buitenlandse belasting op dividend", "", "", "Aanslag/BuitenlandseBelastingDividend"},
        {"Berekening", "Min: buitenlandse belasting in box 2", "", "", "Aanslag/BuitenlandseBelastingBox2"},
        {"Berekening", "Min: vrijstelling buitenlands vermogen", "", "", "Aanslag/VrijstellingBuitenlandsVermogen"},
        {"Berekening", "Min: buitenlandse belasting in box 3", "", "", "Aanslag/BuitenlandseBelastingBox3"},
        {"Berekening", "Belasting over box 1", "", "", "Aanslag/BelastingBox1"},
        {"Berekening", "Belasting en premie over box 1", "", "", ""},
        {"Berekening", "Min: belastingkorting verliezen 2001", "", "", ""},
        {"Berekening", "Belasting box 2 voor voorkoming", "", "", ""},
        {"Berekening", "Belasting box 3 voor voorkoming", "", "", ""},
        {"Berekening", "Min: verschil zonder aanslag", "", "", ""},
        {"Inkomensafhankelijke bijdrage Zvw", "Bijdrage Zvw:", "", "", ""},
        {"Berekening", "Belasting over box 2", "", "", "Aanslag/BelastingBox2"},
        {"Berekening", "Belasting over box 3", "", "", "Aanslag/BelastingBox3"},
        {"Berekening", "Premie volksverzekeringen", "", "", "Aanslag/PremieVolksverzekeringen"},
        {"Berekening", "Totaal belasting en premie", "", "", "Aanslag/TotaalBelastingEnPremie"},
        {"Berekening", "Min: heffingskortingen", "", "", "Aanslag/Heffingskortingen"},
        {"Berekening", "Verschuldigde belasting en premie", "", "", "Aanslag/VerschuldigdeBelastingEnPremie"},
        {"Berekening", "Min: ingehouden loonheffing", "", "", "Aanslag/IngehoudenBelasting"},
        {"Berekening", "Min: loonheffing, dividend- en kansspelbelasting", "", "", "Aanslag/IngehoudenBelasting"},
        {"Berekening", "Min: ingehouden bronheffing", "", "", "TeVerrekenen/BronheffingTotaal"},
        {"Berekening", "Plus: voorlopige teruggaaf 2012", "", "", "TeVerrekenen/VoorlopigeTeruggaaf"},
        {"Berekening", "Min: voorlopige aanslag 2012", "", "", "TeVerrekenen/VoorlopigeAanslag"},
        {"Inkomensafhankelijke bijdrage Zvw", "Bijdrage-inkomen Zvw", "", "", "Aanslag/BijdrageInkomenZvw"},
        {"Inkomensafhankelijke bijdrage Zvw", "Min: voorlopige aanslag bijdrage Zvw 2012", "", "", "TeVerrekenen/VoorlopigeAanslagZvw"},
        {"Inkomensafhankelijke bijdrage Zvw", "Te betalen bijdrage Zvw", "", "", "Aanslag/UitkomstBedragZvw"},
        {"Inkomensafhankelijke bijdrage Zvw", "Terug te krijgen bijdrage Zvw", "", "", "Aanslag/UitkomstBedragZvw"},
        {"Berekening", "", "", "", "Aanslag/UitkomstBedrag"},
    };
    // The vector is static and handed out by reference, so the pointer into it that RowOf returns
    // stays valid after the call.
    return rows;
}
// clang-format on

// The elements whose amounts the printout does not show on a row of their own, with the reason
// (docs/MESSAGE.md lists the same). Their amounts are not looked for on the printout; the rows
// that the table above places under them still must be found in them.
inline const std::map<std::string, std::string>& OnlyInTheMessage() {
    // A key without a closing slash must equal the path whole: "Box3/HeffingvrijVermogen" leaves
    // "Box3/HeffingvrijVermogenTotaal" to be compared, and ".../Jaarruimte" leaves
    // ".../JaarruimteJaar/Jaarruimte". In a key with a slash, the slash also marks where the name
    // ends: "PersoonsgebondenAftrek/Scholingsuitgaven/" does not cover ScholingsuitgavenAnder,
    // which has a key of its own. The texts on the right are for the reader and take no part in
    // the comparison.
    static const std::map<std::string, std::string> elements = {
        {"Partner/VerzamelInkomen",
         "the other person's collective income, on that person's printout"},
        {"Aanslag/VerschilPartner", "the other person's result, on that person's printout"},
        {"Box3/HeffingvrijVermogen",
         "the exempt capital without the elderly allowance: a part of the printed total"},
        {"Box3/TussensaldoOuderentoeslag",
         "the person's part of the box-3 base, printed as the part or, undivided, as the base"},
        {"Box3/Ouderentoeslag", "the elderly allowance: a part of the printed exempt capital"},
        {"Box1/EigenWoning/RenteEnKosten/Bedrag",
         "the items of interest and costs whose total is printed"},
        {"AanmerkelijkBelang/Totaal", "the box-2 result with its sign; printed as income or loss"},
        {"Box1/NegatievePersoonsgebondenAftrek/TotaalSpecifiekeZorgkosten",
         "the two healthcare refunds together (the model's message rule); each is printed"},
        {"Verdeling/EigenWoning", "without a division the person's whole own-home result"},
        {"Verdeling/AftrekGeringeEigenWoningSchuld", "without a division the whole deduction"},
        {"Verdeling/Box2", "without a division the person's whole box-2 result"},
        // The parts of the computations that the model's message rules give (a path ending in
        // "/" names every element below it).
        {"PersoonsgebondenAftrek/DrempelinkomenAnder/", "the other person's threshold income"},
        {"PersoonsgebondenAftrek/SpecifiekeZorgkosten/",
         "parts of the healthcare costs' computation"},
        {"PersoonsgebondenAftrek/Giften/", "parts of the gifts' computation"},
        {"PersoonsgebondenAftrek/Scholingsuitgaven/", "parts of the study costs' computation"},
        {"PersoonsgebondenAftrek/ScholingsuitgavenAnder/", "parts of the study costs' computation"},
        {"PersoonsgebondenAftrek/Monumentenpanden/", "parts of the listed buildings' computation"},
        {"Box1/Inkomensvoorzieningen/PremieGrondslag", "the premium base"},
        {"Box1/Inkomensvoorzieningen/Jaarruimte", "the annual room of 2012"},
        {"Box1/Inkomensvoorzieningen/PensioenaangroeiFactorA", "the pension accrual"},
        {"Box1/Inkomensvoorzieningen/OpgebouwdeReserveringsruimte", "the reserve built up"},
        {"Box1/Inkomensvoorzieningen/AftrekbaarBedragBelastingjaar", "the deductible of 2012"},
        {"Box1/Inkomensvoorzieningen/SomAftrekbaarVoorgaandeJaren",
         "the deductible of earlier years"},
        {"Box1/Inkomensvoorzieningen/NietGebruikteJaarruimte/", "the unused room per year"},
        {"Heffingskortingen/AanvullendeCombinatiekorting", "a credit: the printout shows all"},
        {"Heffingskortingen/AlleenstaandeOuderkorting", "a credit: the printout shows all"},
        {"Heffingskortingen/RechtOpUitbetalingAlgemeneHeffingskorting",
         "the general credit paid out: a part of the printed credits"},
        {"Heffingskortingen/VrijstellingMaatschappelijkBeleggen",
         "the exemption the credit for social investments is computed on"},
        {"Heffingskortingen/VrijstellingDurfkapitaal",
         "the exemption the credit for venture capital is computed on"},
        {"TeVerrekenen/DividendOfKansspelbelasting/",
         "the rows of the dividend tax and, as the last, the gambling tax as the model's rules "
         "give them; the printout shows the dividend tax rows (IngehoudenDividendbelasting)"},
        // The help with (mortgage) debts: per debt its total balance, the share and the
        // taxpayer's balance; the printout shows what is placed in each box (SchuldenHulp).
        {"Box1/EigenWoning/EigenWoningSchuld/", "the debts help's breakdown of a debt"},
        {"Box3/Schuld/TotaalSaldoBegindatum", "the debts help's breakdown of a debt"},
        {"Box3/Schuld/BelangBegindatum", "the debts help's breakdown of a debt"},
        {"Box3/Schuld/SaldoBelastingplichtigeBegindatum", "the debts help's breakdown of a debt"},
    };
    return elements;
}

// The Zvw contribution's elements, which the printout leaves out when no contribution is to be
// paid or got back (it prints no zeros there), while the message carries them (docs/MESSAGE.md).
inline const std::vector<std::string>& ZvwWhenSomethingIsDue() {
    // Both elements are let off together, on the result alone: with a contribution income of 30000
    // and a result of 0, neither has to be printed. If a row prints one of them all the same, the
    // amount must still be in the message.
    static const std::vector<std::string> elements = {"Aanslag/BijdrageInkomenZvw",
                                                      "Aanslag/UitkomstBedragZvw"};
    return elements;
}

// What belongs to the household and is printed on the declarant's return only, while both
// persons' messages carry it: the own home, box 2, box 3, the real-estate help, the debts help,
// the deductions and the dividend tax rows.
inline const std::vector<std::string>& OnlyOnTheDeclarantsPrintout() {
    // Compared with the start of the path, closing slash included. "Box3/" therefore covers
    // "Box3/Schuld/Bedrag" but not "Verdeling/GrondslagBox3", which stays compared on the
    // partner's return too.
    static const std::vector<std::string> prefixes = {"Box1/EigenWoning/",
                                                      "AanmerkelijkBelang/",
                                                      "Box3/",
                                                      "OnroerendeZakenHulp/",
                                                      "SchuldenHulp/",
                                                      "PersoonsgebondenAftrek/Aftrekposten/",
                                                      "TeVerrekenen/IngehoudenDividendbelasting/"};
    return prefixes;
}

// Leaves whose text may be digits but is no amount (a period's day and month among them).
inline bool IsNoAmount(const std::string& name) {
    // Catches longer names that end this way. The bare "Van" and "TotMet" do not pass the size
    // test and stand in the set below instead.
    for (const std::string end : {"Van", "TotMet"})
        if (name.size() > end.size() &&
            name.compare(name.size() - end.size(), end.size(), end) == 0)
            return true;
    // Looked up by the element's own name, without its path and with regard to case, hence both
    // "Rekeningnummer" and "RekeningNummer". A numeric leaf that is not listed is read as an
    // amount: a Jaar of 2012 would become 201200 cents and be looked for on the printout. A listed
    // name is skipped wherever it occurs in the message, so an element that does carry an amount
    // must not be given one of these names.
    static const std::set<std::string> names = {"BSN",
                                                "Versie",
                                                "ProductVersie",
                                                "Platform",
                                                "Leverancier",
                                                "Aantal",
                                                "Jaar",
                                                "Km",
                                                "WerkdagenPerWeek",
                                                "Reisdagen",
                                                "UrenOuderschapsverlof",
                                                "PercentageEigendom",
                                                "PercentageGerechtigheid",
                                                "WOZObjectnummer",
                                                "WOZObjectnummerAanhorigheid",
                                                "Rekeningnummer",
                                                "RekeningNummer",
                                                "Postcode",
                                                "Telefoonnummer",
                                                "BECONNummerAdviseur",
                                                "Van",
                                                "Tot",
                                                "TotMet",
                                                "Omschrijving",
                                                "Naam",
                                                "Werkgever",
                                                "Instantie",
                                                "Plaats",
                                                "Bewoning",
                                                "BijzondereSituatie",
                                                "InkomenUitBuitenland",
                                                "Algemeen",
                                                "Bijzonder",
                                                "AndereWerkgever",
                                                "BelastingBetaald"};
    return names.count(name) > 0;
}

// An amount in cents from the printout's form ("-1.234", "1.234,50"); false when it is none.
inline bool PrintedCents(const std::string& t, long long& cents) {
    // An empty text is no problem for t[0], which is then the null character; i becomes 0 and the
    // next line refuses the text. So does a lone "-", where i is 1 and equals the size.
    std::size_t i = t[0] == '-' ? 1 : 0;
    if (i >= t.size() || !std::isdigit(static_cast<unsigned char>(t[i]))) return false;
    long long whole = 0;
    // The number of digits since the last dot, or since the start when there is no dot yet.
    int group = 0;
    bool separator = false;
    for (; i < t.size() && t[i] != ','; ++i) {
        if (t[i] == '.') {
            // A dot needs one to three digits before it, and exactly three when another dot came
            // earlier. "1.234.567" passes, while "1234.567" is refused at its dot with a group of
            // 4.
            if (group == 0 || group > 3 || (separator && group != 3)) return false;
            separator = true;
            group = 0;
        } else if (std::isdigit(static_cast<unsigned char>(t[i]))) {
            whole = whole * 10 + (t[i] - '0');
            ++group;
        } else {
            return false;
        }
    }
    // The last group has no dot behind it and is checked here. "12.34" ends with a group of 2 and
    // is refused, so a dot cannot pass for a decimal sign. A number without dots, such as "1234",
    // is accepted.
    if (separator && group != 3) return false;
    long long fraction = 0;
    if (i < t.size()) {
        // The comma and exactly two digits must be left, which makes 3. "1.234,5" and "12," are
        // refused.
        if (t.size() - i != 3) return false;
        for (std::size_t j = i + 1; j < t.size(); ++j) {
            if (!std::isdigit(static_cast<unsigned char>(t[j]))) return false;
            fraction = fraction * 10 + (t[j] - '0');
        }
    }
    // The sign goes over euros and cents together: "-1.234,50" gives 1234 * 100 + 50 and then
    // -123450. It is read from the text and not from whole, so that "-0,50" becomes -50. This is
    // the one place where cents is written; after a false return it still holds what the caller
    // put in.
    cents = (whole * 100 + fraction) * (t[0] == '-' ? -1 : 1);
    return true;
}

// An amount in cents from the message's form ("-1234", "1234.5"); false when it is none.
inline bool MessageCents(const std::string& t, long long& cents) {
    if (t.empty()) return false;
    char* end = nullptr;
    const double value = std::strtod(t.c_str(), &end);
    // Both tests are needed. The first refuses a text that strtod reads in part, such as "12-3" or
    // a lone "-". The second refuses forms that strtod itself accepts, such as "1e3", "0x10",
    // "inf" or a number with a space before it.
    if (*end != '\0' || t.find_first_not_of("-0123456789.") != std::string::npos) return false;
    // The half moves the value away from zero, so that the cast, which cuts off the fraction,
    // rounds to the nearest cent. 0.29 * 100 comes out just under 29 in binary; with the half
    // added it is about 29.5 and is cut to 29, where the bare product would give 28.
    cents = static_cast<long long>(value * 100 + (value < 0 ? -0.5 : 0.5));
    return true;
}

// One amount of the printout with what RowOf needs to place it. A line with several amounts, such
// as a row of a table, gives several of these, with the same label, na and line but each with its
// own column and cents.
struct Printed {
    // The nearest heading. Under a sub-heading, a line break and the section's heading follow it,
    // and RowOf takes the two apart again.
    std::string kop;
    // The first text of the line; empty when the line begins with an amount.
    std::string label;
    // The table's first heading, a slash and the heading above the amount, in the form the table
    // of rows uses. Empty when no heading stands above it.
    std::string column;
    // The label of the previous line with amounts in this section; empty for the first such line.
    std::string na;
    // The whole trimmed line, used in the failure messages alone.
    std::string line;
    long long cents = 0;
};

// A text of the printed line with where it starts and ends.
struct Cell {
    std::string text;
    // Both positions are columns on the line, and end is one past the last character. Two cells
    // therefore overlap when each begins before the other ends.
    std::size_t begin = 0;
    std::size_t end = 0;
};
// Where a cell starts and ends counts characters, not bytes: the printout is UTF-8 (the euro
// sign and accented letters take more than one byte), and columns line up by character.
inline std::vector<Cell> Cells(const std::string& line) {
    // Turns a byte offset into a column by counting the bytes that do not continue a UTF-8
    // character (those not of the form 10xxxxxx). Behind eight ASCII characters and a euro sign,
    // byte 11 becomes column 9. The line must be UTF-8 already, which AsUtf8 sees to.
    const auto column = [&line](std::size_t byte) {
        std::size_t n = 0;
        for (std::size_t i = 0; i < byte && i < line.size(); ++i)
            if ((static_cast<unsigned char>(line[i]) & 0xC0) != 0x80) ++n;
        return n;
    };
    std::vector<Cell> cells;
    // A line that is empty or has spaces alone gives npos here, and so no cells.
    std::size_t start = line.find_first_not_of(' ');
    while (start != std::string::npos) {
        // Two spaces end a cell and one does not, so "Totaal loon" stays one text. "Totaal  €
        // 1.234" gives three cells: the label at columns 0 to 6, the sign at 8 to 9 and the amount
        // at 11 to 16.
        std::size_t end = line.find("  ", start);
        // The last cell runs to the end of the line. A single space there would become part of its
        // text, so the caller trims the line first.
        if (end == std::string::npos) end = line.size();
        cells.push_back({line.substr(start, end - start), column(start), column(end)});
        // Skips the whole gap, however wide. After the last cell the search finds nothing, and
        // npos ends the loop.
        start = line.find_first_not_of(' ', end);
    }
    return cells;
}

// The amounts of a printout ("€" and the amount, as the printer writes a money field), each with
// the heading it stands under, its row's label, the column heading above it and the label of the
// amount row before it.
// The printout as UTF-8: a printout to a file is written in UTF-8, one made in this process
// holds the model's Windows-1252 bytes (0x80 the euro sign, the rest as Latin-1).
inline std::string AsUtf8(const std::string& text) {
    // The choice is made for the text as a whole: one malformed sequence makes all of it count as
    // Windows-1252. Pure ASCII passes as UTF-8 and is returned unchanged.
    bool utf8 = true;
    for (std::size_t i = 0; i < text.size() && utf8;) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // The length that the first byte announces. A continuation byte in this place, or the
        // first byte of a four-byte character, gives 0 and ends the test. The Windows-1252 "é"
        // (0xE9) looks like the start of three bytes, but an ordinary letter behind it is no
        // continuation byte, and so the text is not taken for UTF-8.
        const std::size_t n = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : 0;
        // The announced bytes must lie within the text before the loop below reads them; that loop
        // is not entered when utf8 is false.
        utf8 = n > 0 && i + n <= text.size();
        for (std::size_t k = 1; utf8 && k < n; ++k)
            utf8 = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
        i += n;
    }
    if (utf8) return text;
    std::string out;
    for (const char ch : text) {
        const unsigned char c = static_cast<unsigned char>(ch);
        if (c < 0x80) {
            out += ch;
        } else if (c == 0x80) {
            // In Windows-1252 the euro sign is byte 0x80, which is not its Unicode number
            // (U+20AC). The shift below would give a control character, so its three UTF-8 bytes
            // are written out.
            out += "\xE2\x82\xAC";
        } else {
            // A Latin-1 byte equals its Unicode number, and two UTF-8 bytes hold it: the upper two
            // bits go into the first, the lower six into the second. 0xE9 gives 0xC0 | 3 = 0xC3
            // and 0x80 | 0x29 = 0xA9, which is "é".
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// Goes through the lines once and carries the section, the nearest heading, the open table's
// headings and the last amount row's label along. A line without amounts can change the headings
// and the table; a line with amounts uses them, and its label then becomes the na of the next one.
// Blank lines count too, because they tell the heading of a section from a sub-heading.
inline std::vector<Printed> PrintedAmounts(const std::string& printout) {
    const std::string text = AsUtf8(printout);
    std::vector<Printed> amounts;
    std::string section;
    std::string kop;
    std::string na;
    // The headings of the table being read, with their positions. Empty outside a table, which
    // leaves the column of an amount empty as well.
    std::vector<Cell> columns;
    // True at the top of the text and after a blank line. A heading met in this state opens a
    // section; any other heading is a sub-heading within the current one.
    bool blockStart = true;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        // On a last line without a newline this goes one past the size, which ends the loop.
        start = end + 1;
        // Takes off trailing spaces and the carriage return of a CRLF line. For a line with
        // nothing else in it the search gives npos, and npos + 1 is 0, so the line is erased whole
        // and counts as blank.
        line.erase(line.find_last_not_of(" \r") + 1);
        if (line.empty()) {
            blockStart = true;
            continue;
        }
        // A ruled line leaves blockStart as it is, so a heading below a rule that follows a blank
        // line still opens a section.
        if (line.find_first_not_of('-') == std::string::npos) continue;
        const std::vector<Cell> cells = Cells(line);
        std::vector<std::pair<Cell, long long>> found;
        std::string label;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            long long cents = 0;
            // The sign and the number must be cells of their own, so at least two spaces apart; a
            // lone "e" is accepted as the sign too. If what follows is no amount, the sign is
            // treated like any other text.
            if ((cells[i].text == "\xE2\x82\xAC" || cells[i].text == "e") && i + 1 < cells.size() &&
                PrintedCents(cells[i + 1].text, cents)) {
                // The cell kept for the amount reaches from the sign to the last digit, so a
                // column heading above either end of the field is found.
                found.push_back({{cells[i + 1].text, cells[i].begin, cells[i + 1].end}, cents});
                // Steps over the number that was just used together with its sign.
                ++i;
            } else if (i == 0) {
                // The label can come from the first cell alone. Other texts on the line are passed
                // over, and a line that begins with an amount keeps an empty label.
                label = cells[i].text;
            }
        }
        if (found.empty()) {
            // Asked first, so that a line of column headings is not taken for a heading of the
            // text. New headings replace those of the table before.
            if (IsColumnHeading(line)) {
                columns = cells;
            } else if (cells.size() == 1 && line.back() != '.') {
                // A single text counts as a heading unless it ends in a full stop, as a sentence
                // of explanation does.
                kop = cells[0].text;
                // A new section drops the open table and na, so neither can place an amount of the
                // next section. A sub-heading keeps both, which lets a table run on below it under
                // the same column headings.
                if (blockStart) {
                    section = kop;
                    na.clear();
                    columns.clear();
                }
            } else if (!columns.empty() && EndsTable(line)) {
                // Without this, an amount further down that happens to stand below an old heading
                // would be given that column.
                columns.clear();
            }
            // Whatever this line was, the block has begun: a heading directly below it is a
            // sub-heading and not a new section.
            blockStart = false;
            continue;
        }
        blockStart = false;
        for (const auto& [cell, cents] : found) {
            std::string column;
            // Starts at 1, since columns[0] heads the row names and serves as the first half of
            // the column's name. A heading at 20 to 24 stands over an amount field at 18 to 26,
            // because 20 < 26 and 18 < 24. When a field reaches under two headings the later one
            // counts, as the loop runs on.
            for (std::size_t c = 1; c < columns.size(); ++c)
                if (columns[c].begin < cell.end && cell.begin < columns[c].end)
                    column = columns[0].text + "/" + columns[c].text;
            // Under a sub-heading the section goes along, so that the amount can be placed by
            // either of them.
            amounts.push_back(
                {kop == section ? kop : kop + "\n" + section, label, column, na, line, cents});
        }
        // Set after the line's amounts are stored, so that they all refer to the line before and
        // not to their own. A line without a label makes na empty for the next one.
        na = label;
    }
    return amounts;
}

inline bool StartsWith(const std::string& text, const char* start) {
    // A text shorter than start simply compares unequal, and an empty start fits any text.
    return text.compare(0, std::strlen(start), start) == 0;
}

// The row of the table for a printed amount; null when there is none.
inline const Row* RowOf(const Printed& a) {
    const std::string kop = a.kop.substr(0, a.kop.find('\n'));
    // Undoes the joining in PrintedAmounts: before the line break stands the nearest heading,
    // behind it the section. Without a break the two are the same.
    const std::string section =
        a.kop.find('\n') == std::string::npos ? kop : a.kop.substr(a.kop.find('\n') + 1);
    // An amount under "Vorige woning leeg en te koop" in the section "Eigen woning" fits the rows
    // of both headings, and the order of the table then decides. A row with an empty kop fits
    // everywhere.
    auto under = [&](const Row& r) { return !*r.kop || kop == r.kop || section == r.kop; };
    // For "Min: drempel" under "Aftrekposten" with "Totaal andere giften" before it, the first row
    // of that label is passed over, since its na is "Specifieke zorgkosten"; the next one fits and
    // gives DrempelAndereGiften. An empty column on the row is not compared, so a total below a
    // table is found even when a heading still stands above its amount.
    for (const Row& r : Rows())  // rows with a label of their own first
        if (*r.label && under(r) && StartsWith(a.label, r.label) &&
            (!*r.column || a.column == r.column) && (!*r.na || StartsWith(a.na, r.na)))
            return &r;
    // Tried after the labels, so that a total printed in a table is not taken for one of its rows.
    // The printed label plays no part here, because in a table it is a name that differs per
    // return. A row without a column wants an amount without one, which keeps the last row of
    // "Berekening" from taking amounts out of tables.
    for (const Row& r : Rows())  // then the rows of a table, or the one amount of a row
        if (!*r.label && under(r) && (*r.column ? a.column == r.column : a.column.empty()) &&
            (!*r.na || StartsWith(a.na, r.na)))
            return &r;
    // The caller turns null into a test failure, so that a row added to the printout cannot go by
    // unnoticed.
    return nullptr;
}

inline std::vector<std::string> Split(const std::string& elements) {
    std::vector<std::string> paths;
    // "A|B" gives "A" with begin moved to 2, then "B" with begin moved to 4, which is past the
    // size of 3. Because of the <=, an empty text gives one empty path and not none;
    // ExpectSameAmounts passes over rows without elements before it comes here.
    for (std::size_t begin = 0; begin <= elements.size();) {
        std::size_t end = elements.find('|', begin);
        if (end == std::string::npos) end = elements.size();
        paths.push_back(elements.substr(begin, end - begin));
        begin = end + 1;
    }
    return paths;
}

// The amounts of the message by element path (local names below the return element).
inline void MessageAmounts(const messageshape::Element& e, const std::string& path,
                           std::map<std::string, std::multiset<long long>>& amounts) {
    // The element passed in adds nothing to the path; its children do. Elements that repeat share
    // one path, so wages of 100 and 200 from two employers come together as 10000 and 20000 under
    // "Box1/LoonWerkgever/Loon".
    for (const messageshape::Element& child : e.children) {
        // Cuts off the namespace prefix. Without a colon, find gives npos and npos + 1 is 0, so
        // the name stays whole.
        const std::string name = child.name.substr(child.name.find(':') + 1);
        const std::string at = path.empty() ? name : path + "/" + name;
        long long cents = 0;
        // An element with children carries no amount of its own here. The name has to be tested as
        // well as the text, because a year or a postcode in digits would read as an amount just as
        // well.
        if (child.children.empty() && !IsNoAmount(name) && MessageCents(child.text, cents))
            amounts[at].insert(cents);
        // Called for leaves too, where there are no children and nothing happens.
        MessageAmounts(child, at, amounts);
    }
}

inline std::string Euro(long long cents) {
    // 1200 gives "12" without decimals. 1205 gives "12" and then ",05": 5 + 100 is 105, and
    // cutting off the first digit keeps the leading zero. llabs keeps a second minus sign out of
    // the decimals.
    return std::to_string(cents / 100) +
           (cents % 100 ? "," + std::to_string(std::llabs(cents % 100) + 100).substr(1) : "");
}

// The rows of the study costs and of the debts help name whose they are: "van <name>" or
// "<name>" of the declarant (aangever) or of the partner, read as "(aangever)" or "(partner)".
inline void NamePersons(std::vector<Printed>& amounts, const std::string& aangever) {
    // Rewrites label and na in place. na matters because "Min: drempel" of the study costs is
    // placed by "Scholingsuitgaven (aangever)" before it. In "Scholingsuitgaven van" the " van" is
    // found at 17 and cut off; "Overige werkzaamheden" has none, so find gives npos and the text
    // stays whole. What follows must equal the declarant's name exactly to become "(aangever)";
    // any other name becomes "(partner)".
    for (Printed& a : amounts)
        for (std::string* label : {&a.label, &a.na})
            for (const std::string kop : {"Scholingsuitgaven van", "Aftrek scholingsuitgaven van",
                                          "Overige werkzaamheden", "Ter beschikking gesteld"})
                if (label->compare(0, kop.size() + 1, kop + " ") == 0)
                    *label =
                        kop.substr(0, kop.find(" van")) +
                        (label->substr(kop.size() + 1) == aangever ? " (aangever)" : " (partner)");
}

// The printout of one person's return and that person's return message agree amount by amount.
// partner: the printout is the partner's, which leaves out what the household declares on the
// declarant's return.
inline void ExpectSameAmounts(const std::string& printout, const std::string& message,
                              bool partner = false) {
    std::string error;
    const auto parsed = messageshape::Parse(message, &error);
    // A message that cannot be parsed ends this function, as the rest works on its elements. The
    // calling test itself runs on after that.
    ASSERT_TRUE(parsed) << error << "\n" << message;
    ASSERT_FALSE(parsed->children.empty()) << message;
    std::map<std::string, std::multiset<long long>> sent;
    // The first child of the root is taken as the return; its own name does not appear in the
    // paths.
    MessageAmounts(parsed->children.front(), "", sent);
    std::map<std::string, std::multiset<long long>> printed;
    std::vector<Printed> amounts = PrintedAmounts(printout);
    // NamePersons wants the declarant's name. In the partner's own message the partner is the
    // Belastingplichtige, so the declarant is named under Partner/Naam there. This has to be done
    // before the first call of RowOf, which would find no row for a label with a name in it.
    NamePersons(amounts, messageshape::ValueAt(
                             *parsed, partner ? "Partner/Naam" : "Belastingplichtige/Naam"));
    // With no amounts read, the loop below would have nothing to check and would pass, so an empty
    // result is a failure in itself.
    EXPECT_FALSE(amounts.empty()) << printout;
    for (const Printed& a : amounts) {
        const Row* row = RowOf(a);
        if (!row) {
            // Recorded without leaving the loop, so that one run reports all the amounts that have
            // no row.
            ADD_FAILURE() << "printed amount without an element: " << a.line << "\n(under " << a.kop
                          << ", column '" << a.column << "')";
            continue;
        }
        // A known row whose amount the message does not carry: it needed a place in the table, and
        // there is nothing to compare.
        if (!*row->elements) continue;
        for (const std::string& path : Split(row->elements)) {
            // Recorded whether or not the message has the amount, for the comparison the other way
            // below. A home's value of 200000 goes under both Hoofdverblijf/WOZWaarde and
            // Woning/WOZWaarde, and each of the two is checked.
            printed[path].insert(a.cents);
            const auto at = sent.find(path);
            // What counts is that the amount occurs, not how often. TeVerrekenen/BronheffingTotaal
            // has two rows in the table, its own and one in the computation, and one element in
            // the message satisfies both.
            EXPECT_TRUE(at != sent.end() && at->second.count(a.cents) > 0)
                << "printed " << Euro(a.cents) << " not in the message under " << path << ": "
                << a.line << "\n"
                << message;
        }
    }
    // The other direction: finds what the message carries and no printed row accounts for. An
    // element that the table does not name has nothing under its path in printed, so it fails here
    // unless it is exempt.
    for (const auto& [path, values] : sent) {
        bool alleen = false;
        // An amount is exempt when its path equals an entry, or lies below an entry that ends in a
        // slash.
        for (const auto& [element, why] : OnlyInTheMessage())
            alleen = alleen || path == element ||
                     (element.back() == '/' && path.compare(0, element.size(), element) == 0);
        // This widens the exemptions for the message's amounts only. A household amount that does
        // stand on the partner's printout has already been looked for in the message above.
        if (partner)
            for (const std::string& prefix : OnlyOnTheDeclarantsPrintout())
                alleen = alleen || path.compare(0, prefix.size(), prefix) == 0;
        // Looked up in the whole message, not in the path at hand. A result that is absent, or
        // carried once as 0, counts as nothing due; with any other result both Zvw elements have
        // to be printed.
        const auto due = sent.find("Aanslag/UitkomstBedragZvw");
        if (due == sent.end() || (due->second.size() == 1 && *due->second.begin() == 0))
            for (const std::string& element : ZvwWhenSomethingIsDue())
                alleen = alleen || path == element;
        if (alleen) continue;
        // Zeros are compared like other amounts: an element that carries 0 and is not exempt needs
        // a printed row that shows 0.
        for (long long cents : values) {
            const auto at = printed.find(path);
            EXPECT_TRUE(at != printed.end() && at->second.count(cents) > 0)
                << path << " carries " << Euro(cents)
                << ", which the printout does not show on a row of that element\n"
                << printout;
        }
    }
}

}  // namespace printedandsent
