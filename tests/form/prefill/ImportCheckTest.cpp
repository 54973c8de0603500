// The import check of every pre-filled value: lengths of amounts and texts, and a date of
// death that the declarant's own record refuses.

#include <string>

#include "tests/form/prefill/PrefillFixture.h"

namespace {

using ImportCheck = PrefillTest;

// Asks the check of member naam of c, as the import does through the model root.
bool Toets(Component* c, const char* naam, const std::string& tekst) {
    return c->QueryValidateValue(c->MethodID(naam), tekst.c_str());
}

TEST_F(ImportCheck, LengthsAtTheirLimits) {
    struct Geval {
        Component* c;
        const char* lid;
        std::string tekst;
        bool goed;
    };
    const std::vector<Geval> gevallen = {
        {OA()->loon(0)->regels(0), "wLoon", "12345678", true},
        {OA()->loon(0)->regels(0), "wLoon", "123456789", false},
        {OA()->loon(0)->regels(0), "wLoon", "-12345678", true},
        {OA()->loon(0)->regels(0), "wLoon", "1234-5678", true},
        {OA()->loon(0)->regels(0), "wLoon", "-123456789", false},
        {OA()->loon(0)->regels(0), "sWerkgever", std::string(35, 'w'), true},
        {OA()->loon(0)->regels(0), "sWerkgever", std::string(36, 'w'), false},
        {OA(), "sNaam", std::string(72, 'n'), true},
        {OA(), "sNaam", std::string(73, 'n'), false},
        {OA(), "sSoFiNummer", "1234567890", false},
        {OA(), "sBankrekeningNummer", std::string(34, '1'), true},
        {OA(), "cJonggehandicaptenKorting", "JJJJJJJJJJ", true},
        {OA(), "dGeboorteDatum", "00-00-1950 en meer tekst", true},
        {OA()->niad(0), "sTekst", std::string(73, 't'), false},
        {OA()->niad(0), "sTekst", std::string(72, 't'), true},
        {OA()->niad(0), "wBedrag", "123456789", false},
        {OA()->bezittingen(0)->bankRekening(0)->regels(0), "sOmschrijving", std::string(60, 'o'),
         false},
        {OA()->bezittingen(0)->bankRekening(0)->regels(0)->beginStand(0), "sSaldoOrigineleValuta",
         std::string(17, '1'), false},
        {OA()->bezittingen(0)->bankRekening(0)->regels(0)->beginStand(0), "wSaldo", "123456789",
         false},
        {OA()->schulden(0)->regels(0)->beginStand(0), "wSaldoTMinEen", "-99999999", true},
        {OA()->relaties(0), "sBSN", "1234567890", false},
        {OA()->kindInkAfhankCombKorting(0), "sBSN", "111222333", true},
        {OA()->VAVT(0)->regels(0), "sMiddel", std::string(36, 'Z'), false},
        {OA()->jaarruimte(0), "wTotReisaftrek", "999999999", false},
        {OA()->onroerendeZaken(0)->regels(0), "sWozAdres", std::string(16, 'a'), false},
        {OA()->studieFinanciering(0)->beursVorigeJaren(0)->regels(0), "sJaar", "20111", false},
        {OA()->dividendbelasting(0)->regels(0), "sBank", std::string(70, 'b'), true},
        // Of foreign accounts only the holder's number is checked.
        {OA()->bezittingen(0)->bankRekeningBuitenland(0)->regels(0), "sLandCode", "ABCDEFG", true},
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(Toets(g.c, g.lid, g.tekst), g.goed) << g.lid << " " << g.tekst;
}

// Every citizen number of the records, the person's own and each holder's, is nine digits that
// pass the 11-test; an empty one is not checked.
TEST_F(ImportCheck, CitizenNumbersPassTheElevenTest) {
    Component* const leden[] = {OA(),
                                OP(),
                                OA()->relaties(3),
                                OA()->alleenstaandeOuderKorting(0),
                                OA()->bezittingen(0)->bankRekening(0)->regels(0),
                                OA()->bezittingen(0)->effectenRekening(0)->regels(39),
                                OA()->bezittingen(0)->bankRekeningBuitenland(0)->regels(0),
                                OA()->schulden(0)->regels(0),
                                OA()->dividendbelasting(0)->regels(0)};
    struct Geval {
        const char* nummer;
        bool goed;
    };
    const Geval gevallen[] = {{"111222333", true},  {"123456782", true},  {"", true},
                              {"123456789", false}, {"111222334", false}, {"11122233a", false},
                              {" 11222333", false}, {"-11222333", false}, {"11122233", false}};
    for (Component* c : leden) {
        const char* lid = c->MethodID("sBSN") >= 0 ? "sBSN" : "sSoFiNummer";
        for (const Geval& g : gevallen)
            EXPECT_EQ(Toets(c, lid, g.nummer), g.goed) << lid << " '" << g.nummer << "'";
    }
}

TEST_F(ImportCheck, ADateOfDeathIsRefusedInTheDeclarantsOwnRecordOnly) {
    EXPECT_FALSE(Toets(OA(), "dOverlijdensDatum", "01-03-2012"));
    EXPECT_TRUE(Toets(OP(), "dOverlijdensDatum", "01-03-2012"));
    EXPECT_TRUE(Toets(OA()->relaties(0), "dOverlijdensDatum", "01-03-2012"));
    // The check reads the member raw: a record that does not apply is checked all the same.
    host.ovix = false;
    Cache::Reset();
    EXPECT_FALSE(Toets(OA(), "sNaam", std::string(73, 'n')));
    EXPECT_FALSE(Toets(OA(), "dOverlijdensDatum", "01-03-2012"));
}

}  // namespace
