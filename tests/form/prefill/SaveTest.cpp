// Saving and reopening a return keeps every saved member of the pre-filled records; the answer
// record is transient.

#include <filesystem>

#include "tests/form/prefill/PrefillFixture.h"
#include "tests/support/TestFiles.h"

namespace {

using Save = PrefillTest;

// The test fills members by name, writes the file, replaces the model, reads the file back and
// compares each member raw. The component pointers gathered at the start are used again after the
// model is replaced, so it relies on the same components staying in place while their values are
// emptied.
TEST_F(Save, ReopenKeepsEveryRecordAndEmptiesTheAnswerRecord) {
    Huishouden(true);
    struct Lid {
        Component* c;
        const char* naam;
        EVariant waarde;
    };
    // The rows mix text, boolean, date, character and number values, a negative amount (-8000)
    // among them, and reach into nested lists and higher rows. Indices count from zero, so
    // kinderen(29) holds "Kind 30".
    const std::vector<Lid> leden = {
        {OA(), "sNaam", EVariant("J. Jansen")},
        {OA(), "bHasOVIX", EVariant(true)},
        {OP(), "dOverlijdensDatum", EVariant(3, 4, 2012)},
        {OA(), "cJonggehandicaptenKorting", EVariant('J')},
        {OA()->relaties(14), "wRelatieCode", EVariant(4)},
        {OP()->partner(0), "sBSN", EVariant("123456782")},
        {OA()->VAVT(0)->regels(1), "dDagtekening", EVariant(1, 3, 2013)},
        {OA()->loon(0)->regels(16), "wLevensloopverlofKorting", EVariant(120)},
        {OP()->pensioen(0)->regels(0), "sWerkgever", EVariant("Pensioenfonds")},
        {OA()->afkoopsommen(0)->regels(4), "wAfkoopsommen", EVariant(900)},
        {OA()->buitlndPensioen(0)->regels(14), "sUitkeringsinstantie", EVariant("Rente")},
        {OA()->overigWerk(0)->regels(9), "sBudgethouder", EVariant("Zorgkantoor")},
        {OA()->lijfrentepremies(0)->regels(4), "sPolisnummer", EVariant("P-1")},
        {OA()->jaarruimte(0), "wTotReisaftrek", EVariant(700)},
        {OP()->premiesAov(0)->regels(0), "wPremie", EVariant(1200)},
        {OA()->onroerendeZaken(0)->regels(9), "sWozObjectNrAanhorigheid", EVariant("A1")},
        {OA()->onroerendeZaken(0)->regels(9)->situaties()->regels(1), "dEindDatum",
         EVariant(30, 6, 2012)},
        {OA()->onroerendeZaken(0)->regels(9)->situaties()->regels(1)->kwalificatie(0), "wIndicatie",
         EVariant(3)},
        {OA()->bezittingen(0)->bankRekening(0)->regels(39), "bIndicatieSchuldenStroom",
         EVariant(true)},
        {OA()->bezittingen(0)->bankRekening(0)->regels(39)->beginStand(0), "sSaldoOrigineleValuta",
         EVariant("1234,56")},
        {OA()->bezittingen(0)->bankRekeningBuitenland(0)->regels(6), "sLandCode", EVariant("SWE")},
        {OP()->bezittingen(0)->effectenRekening(0)->regels(0)->beginStand(0), "wSaldoBelang",
         EVariant(500)},
        {OA()->schulden(0)->regels(19)->eindStand(0), "wSaldoTMinEen", EVariant(-8000)},
        {OA()->schulden(0)->regels(19), "cIndicatieTweeStromen", EVariant('X')},
        {OA()->studieFinanciering(0)->beursAangifteJaar(0), "wOntvangenBeurs", EVariant(3000)},
        {OA()->studieFinanciering(0)->beursVorigeJaren(0)->regels(9)->periodes(11), "dPeriodeEind",
         EVariant(31, 12, 2010)},
        {OA()->kindInkAfhankCombKorting(0), "sBSN", EVariant("111111110")},
        {OP()->alleenstaandeOuderKorting(0), "sBSN", EVariant("222222220")},
        {OA()->dividendbelasting(0)->regels(9), "wIngehoudenBelasting", EVariant(15)},
        {OA()->eldersBelast(0)->regels(14), "sLand", EVariant("BES1")},
        {G(), "bPopupDone", EVariant(true)},
        {G()->kinderen(29), "sNaam", EVariant("Kind 30")},
    };
    for (const Lid& l : leden)
        Zet(l.c, l.naam, l.waarde);
    // Both persons' answer records get a value before the save; had they been left empty, the nil
    // checks at the end would pass even if these records were written to the file.
    Zet(OA()->niad(0), "sTekst", EVariant("tijdelijk"));
    Zet(OP()->niad(0), "wBedrag", EVariant(5));

    TempDir dir;
    const std::string file = (std::filesystem::path(dir.path()) / "ovix.zqd").string();
    root->SetBestandNaam(file.c_str());
    ASSERT_TRUE(root->Write());
    // Empties the model, so that whatever is found after Read can only have come from the file.
    CGOM::CreateNewGOM(true);
    // Proves the emptying worked: with "J. Jansen" still in place, a Read that did nothing would
    // pass the comparison below.
    EXPECT_TRUE(OA()->Naam(EVariant::NULLVariant, true).IsNil());
    // Whatever the file leaves of the partner's stream, reading turns it on again.
    Zet(OA(), "bPartnerStroomMeenemen", EVariant(false));
    root->SetBestandNaam(file.c_str());
    int error = -1;
    ASSERT_TRUE(root->Read(&error)) << error;
    // Drops results cached before the read, which would otherwise still reflect the emptied model.
    Cache::Reset();

    for (const Lid& l : leden) {
        // NULLVariant makes the call a read, and the final true asks for the stored value itself,
        // not the one that depends on whether the record applies.
        const EVariant terug = l.c->Method(l.c->MethodID(l.naam), EVariant::NULLVariant, true);
        EXPECT_EQ(terug.Get(), l.waarde.Get())
            << Component::FullName(l.c->Item(), -1) << '.' << l.naam;
    }
    // Set to false through the declarant's record and read here through the partner's: both share
    // one value, so true shows that Read switched it on.
    EXPECT_TRUE(Bool(OP()->PartnerStroomMeenemen()));
    EXPECT_TRUE(OA()->niad(0)->Tekst(EVariant::NULLVariant, true).IsNil());
    EXPECT_TRUE(OP()->niad(0)->Bedrag(EVariant::NULLVariant, true).IsNil());
}

}  // namespace
