// The stored members of the box 1 items in their table order (the layout of the return data
// file) and the accessor rules every stored member shares.

#include <vector>

#include "runtime/model/Transaction.h"
#include "tests/form/box1/ib/IbFixture.h"

namespace {

// The names of the member table of c from index 0 on, as many as expected.
std::vector<std::string> Namen(const Component* c, std::size_t aantal) {
    std::vector<std::string> namen;
    // Reads at most aantal entries by index and stops at the first one the table refuses or leaves
    // unnamed. A table that is too short therefore gives a shorter list, and the caller's
    // comparison fails on it.
    for (std::size_t i = 0; i < aantal; ++i) {
        GomRefType soort = GRT_NONE;
        const char* naam = nullptr;
        // The null check must come before emplace_back, because building a std::string from a null
        // pointer is undefined.
        if (!Component::MemberInfo(c, static_cast<int>(i), &soort, &naam) || !naam) break;
        namen.emplace_back(naam);
    }
    return namen;
}

// Compares the start of each member table with a literal list, name by name and in order.
// Renaming, removing, swapping or inserting a member within the listed part fails; one appended
// after it goes unnoticed, since Namen reads no further than the list.
TEST_F(IbTest, MemberTablesKeepTheFileLayout) {
    Alleen();
    CInkVoorziening* iv = IV();
    CPremieGrondslag* pg = iv->premieGrondslag(0);
    CRegelJaarruimte* rij = Regel(0);
    CJaarruimteRekenhulp* hulp = rij->jaarruimteRekenhulp(0);
    CRegelBetaaldInBeljaar* betaling = iv->betaaldeLijfrente(0)->betaaldInBeljaar(0)->regels(0);
    struct Geval {
        const Component* c;
        std::vector<std::string> namen;
    };
    // Position in a list is the member's index, and fields and methods share one numbering. For
    // terugInk, wPremiesLijfrenten is 2 and Totaal is 3; a new member placed before
    // wPremiesLijfrenten would move them to 3 and 4.
    const std::vector<Geval> gevallen = {
        {BA()->overig(0), {"bDone", "HulpOverigeInkomsten", "PRTme", "TXTuwVan"}},
        {BA()->overig(0)->vrijstUitkeringKapVerz(0), {"wVrijstelling"}},
        {BA()->overig(0)->vrijstellingVraag(0), {"ERRVerplicht", "cAntwoord"}},
        {BA()->terugInk(0), {"bDone", "wAfkoopLijfrenten", "wPremiesLijfrenten", "Totaal"}},
        {BA()->terugPGA(0),
         {"bDone", "wOnderhVerpl", "wDurfkapitaal", "wMonumentenUitg", "wZiekteUitg",
          "wSpecZorgKosten", "wScholingUitg", "wGiften", "Totaal", "BERTotaalSpecZorgKosten"}},
        {iv, {"bDone", "wLijfrenteInvalideKind", "Totaal", "PRTme", "MaxNGJaarruimte"}},
        {pg,
         {"bOVIXvoorgevuld", "bDone", "HLPNormBedrag", "TXTPremieGrondSlagPercentage",
          "VISKlikOpTekst", "ACTOkay"}},
        {pg->blkPremieGrondslag(0),
         {"wHuidigeDienst", "wVroegereDienst", "wBuitenlandseDienst", "wOverigeInk", "wInkVermogen",
          "wUitkeringen", "wReisaftrekOV", "HLPPremiegrondslag", "HLPNormBedrag",
          "TXTMinMaxPremiegrondslag"}},
        {betaling, {"bOVIXvoorgevuld", "ACTVerwijder", "sOmschrijving", "wBedrag", "bDone"}},
        {iv->betaaldeLijfrente(0),
         {"bDone", "ACTOkay", "IsLeeg", "VISSpecificeer", "VISWijzig", "Bedrag",
          "WRNBankOfNummerIsLeeg", "ERRSpecificeer"}},
        {hulp, {"bVooringevuld", "bDone", "bOvergenomen", "IsGevuld", "ACTInitJarenEnBedragen"}},
        {hulp->blkJaarruimte(0),
         {"wHuidigeDienst", "wVroegereDienst", "wBuitenlandseDienst", "wOverigeInk", "wInkVermogen",
          "wUitkeringen", "wReisaftrekOV"}},
        {rij, {"AftrekbaarBedrag", "HLPJaarruimte", "TXTGekozenJaar", "bDone"}},
        {Blok(),
         {"Bedrag", "AftrekbaarBedrag", "ERRDubbelJaar", "VISMinEenGekozenJaar", "bDone",
          "iAantalZichtbareRegels"}},
        {ZA(),
         {"WRNVrijstellingInkomstenbelasting", "ERRVrijfunc",
          "ACTVooringevuldeVinkjesVBOX11Uitgevinkt", "bTaskDoneWerk"}},
        {ZA()->vrijfunc(0), {"bDone", "Totaal", "TXTvanNaamAangVanNaamFiPa"}},
        {ZA()->vrijfunc(0)->tegenwoordig(0)->regels(0), {"sNaam", "wBedrag", "bDone"}},
        {BA()->loon(0)->binnenland(0)->loonVroeger(0),
         {"bVroegerVooringevuld", "ACTVoorinvullenVroegereDienstbetrekking", "Loonheffing"}},
        {BA()->resultaatArbeid(0),
         {"bVooringevuld", "WRNBezitVooringevuld", "VISSpecificeer", "VISWijzig", "VISRekenhulp",
          "ACTOkay", "bDone", "bWrnAlleenAftrekGetoond", "wLoonhArtiest"}},
        {BA()->perAliment(0), {"bDone", "wOntvangen", "wKosten", "bWrnAlleenAftrekGetoond"}},
    };
    // The first name labels a failure, so no list may be empty: front() needs an element.
    for (const Geval& g : gevallen)
        EXPECT_EQ(Namen(g.c, g.namen.size()), g.namen) << g.namen.front();
}

// Follows one amount through the accessor: hidden while its question is not ticked, then written
// and rolled back inside transactions. The last part checks that the text limit belongs to the row
// type.
TEST_F(IbTest, AccessorsDropWritesToInapplicableItemsAndCutTexts) {
    Alleen();
    CTerugInk* ink = BA()->terugInk(0);
    Bedrag(ink, "wAfkoopLijfrenten", B(400));  // raw: stored although not ticked
    EXPECT_TRUE(ink->AfkoopLijfrenten().IsNil());
    EXPECT_TRUE(ink->AfkoopLijfrenten().IsBedrag());  // empty of the member's kind
    EXPECT_TRUE(Gelijk(ink->AfkoopLijfrenten(EVariant::NULLVariant, true), B(400)));
    // The empty log proves that the write of 900 was dropped and not merely hidden. The tick
    // follows that check and is kept by End(true), because the writes below need an applicable
    // item.
    CTransaction::Start();
    ink->AfkoopLijfrenten(B(900));  // without raw: dropped
    EXPECT_TRUE(CTransaction::IsEmpty());
    Vink(BA()->terugInkVraag(0));
    CTransaction::End(true);
    // A separate transaction, so that rolling it back undoes the amounts but leaves the tick in
    // place.
    CTransaction::Start();
    ink->AfkoopLijfrenten(B(400));  // the value already stored: nothing logged
    EXPECT_TRUE(CTransaction::IsEmpty());
    // Two writes to the same member: the rollback must return to 400, not to the intermediate 500.
    ink->AfkoopLijfrenten(B(500));
    ink->AfkoopLijfrenten(B(600));
    CTransaction::End(false);  // back to the value before the first write
    EXPECT_TRUE(Gelijk(ink->AfkoopLijfrenten(), B(400)));

    // Werkgever() is read below without the raw argument, so both kinds of wages are ticked first.
    Vink(BA()->binnenlandVraag(0));
    Vink(BA()->buitenlandVraag(0));
    // 80 characters exceed both limits, so each row has to cut the same text: to 35 for binnenland
    // and 70 for buitenland.
    const std::string lang(80, 'x');
    auto* binnen = BA()->loon(0)->binnenland(0)->loonTegenwoordig(0)->regels(0);
    auto* buiten = BA()->loon(0)->buitenland(0)->loonTegenwoordig(0)->regels(0);
    Zet(binnen, "sWerkgever", EVariant(lang.c_str()));
    Zet(buiten, "sWerkgever", EVariant(lang.c_str()));
    EXPECT_EQ(binnen->Werkgever().Get().size(), 35u);
    EXPECT_EQ(buiten->Werkgever().Get().size(), 70u);
}

}  // namespace
