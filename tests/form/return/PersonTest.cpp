// The rules of one person's return around pre-filled data, the recorded partner situation and
// the reset of the partner's data.

#include "form/prefill/Ovix.h"
#include "tests/support/ReturnFixture.h"

namespace {

using Person = ReturnModelTest<>;

TEST_F(Person, PreFilledValuesDecideWhatMayStillBeEdited) {
    Huishouden(true);
    EXPECT_TRUE(Bool(A()->MUTNaam()));
    EXPECT_FALSE(Bool(A()->VISOvixGeboorte()));
    // The number typed in this screen is not stored yet; committed it is.
    EXPECT_EQ(A()->MUTSofi(), !Bool(A()->soFi(0)->VISIsOpgeslagen()));
    host.ovix = true;
    Zet(A()->ovix(0), "sNaam", EVariant("P. de Vries"));
    Zet(A()->ovix(0), "dGeboorteDatum", EVariant(15, 3, 1960));
    Zet(A()->ovix(0), "sSoFiNummer", EVariant("111222333"));
    EXPECT_FALSE(Bool(A()->MUTNaam()));
    EXPECT_TRUE(Bool(A()->VISOvixGeboorte()));
    EXPECT_FALSE(A()->MUTSofi());
    // Outside the pre-fill edition the pre-filled data read as empty.
    host.ovix = false;
    Cache::Reset();
    EXPECT_TRUE(Bool(A()->MUTNaam()));
}

TEST_F(Person, APartnersPreFilledAccountCountsOnlyForThePartnersOwnRecord) {
    host.ovix = true;
    Huishouden(true);
    Zet(P()->ovix(0), "sSoFiNummer", EVariant("444555666"));
    EXPECT_FALSE(Bool(P()->VISOvixRekNr()));
    Zet(P()->ovix(0), "sBankrekeningNummer", EVariant("NL02ABNA0123456789"));
    EXPECT_TRUE(Bool(P()->VISOvixRekNr()));
    EXPECT_TRUE(P()->HLPPartnerIsOVIXDownloadpartner());
    Zet(P()->ovix(0), "sSoFiNummer", EVariant("999888777"));
    EXPECT_FALSE(Bool(P()->VISOvixRekNr()));
    EXPECT_FALSE(P()->HLPPartnerIsOVIXDownloadpartner());
}

// The partner's own pre-filled data without an account: the partner's refund account typed
// after a no to the letter's account is no pre-filled one. The account questions stay, the joint
// return stands, and the typed number is the partner's refund account.
TEST_F(Person, APartnersTypedAccountKeepsTheJointReturn) {
    host.ovix = true;
    Huishouden(true);
    Zet(P()->ovix(0), "sSoFiNummer", EVariant("444555666"));
    auto* persoon = static_cast<ZQCPersoon*>(P()->persoon(0));
    Zet(persoon->berichtKorvandelVraag(0), "cAntwoord", EVariant('J'));
    Zet(A()->partnerAangifteVraag(0), "cAntwoord", EVariant('J'));
    Zet(A()->gezamenlijkeAangifteVraag(0), "cAntwoord", EVariant('J'));
    Zet(persoon->rekVraag(0), "cAntwoord", EVariant('N'));
    ASSERT_TRUE(Bool(persoon->VISLetOpRekeningNummerWijzigen()));
    Zet(persoon, "sRekeningNummer", EVariant("444555666"));
    EXPECT_FALSE(Bool(P()->VISOvixRekNr()));
    EXPECT_FALSE(persoon->rekOvixVraag(0)->Valid());
    EXPECT_TRUE(persoon->rekVraag(0)->Valid());
    EXPECT_TRUE(Bool(persoon->VISLetOpRekeningNummerWijzigen()));
    EXPECT_TRUE(A()->gezamenlijkeAangifteVraag(0)->Valid());
    EXPECT_TRUE(Bool(P()->GezamenlijkeAangifte()));
    EXPECT_TRUE(Bool(A()->GezamenlijkeAangifte()));
    EXPECT_EQ(persoon->RekeningNummer().Get(), "444555666");
}

TEST_F(Person, MenuTextsAndDeathDayMonth) {
    Huishouden(true);
    EXPECT_TRUE(A()->TXTmenuVIWOZ().IsNil());
    EXPECT_TRUE(A()->TXTmenuVIWLENEN().IsNil());
    ZQCAangifte::bOnrZakenWizard = true;
    ZQCAangifte::bSchuldWizard = true;
    EXPECT_EQ(A()->TXTmenuVIWOZ().Get(), " 'Onroerende zaken',");
    EXPECT_EQ(P()->TXTmenuVIWLENEN().Get(), " '(Hypotheek)schulden',");
    ZQCAangifte::bOnrZakenWizard = false;
    ZQCAangifte::bSchuldWizard = false;
    const EVariant dm = P()->EDIOverlijdensDatumPartner();
    EXPECT_EQ(dm.Type(), AD_DAGMND);
    EXPECT_TRUE(dm.IsNil());
    EXPECT_FALSE(Bool(A()->WRN_OvixPersoonlijkeSituatieGewijzigdInOngetrouwd()));
}

TEST_F(Person, SavedSituationAndPartnerDataReset) {
    Huishouden(true);
    Zet(A(), "bDone", EVariant(true));
    EXPECT_TRUE(Bool(A()->ACTSaveValues()));
    EXPECT_TRUE(A()->WasAlDone());
    EXPECT_TRUE(Bool(A()->ACTResetWasDoneFlag()));
    EXPECT_FALSE(A()->WasAlDone());

    Zet(P(), "sNaam", EVariant("Els"));
    Zet(P(), "bDone", EVariant(true));
    Zet(P()->persoon(0)->berichtKorvandelVraag(0), "cAntwoord", EVariant('N'));
    Zet(A()->partnerAangifteVraag(0), "cAntwoord", EVariant('J'));
    Zet(A()->gezamenlijkeAangifteVraag(0), "cAntwoord", EVariant('J'));
    // Whichever return runs it, the partner's data are reset.
    A()->DataResetPartner();
    EXPECT_TRUE(P()->Naam(EVariant::NULLVariant, true).IsNil());
    EXPECT_FALSE(Bool(P()->Done(EVariant::NULLVariant, true)));
    EXPECT_TRUE(P()->soFi(0)->Nr(EVariant::NULLVariant, true).IsNil());
    EXPECT_TRUE(P()->geboorte(0)->_Geboorte(EVariant::NULLVariant, true).IsNil());
    EXPECT_TRUE(A()->partnerAangifteVraag(0)->Antwoord(EVariant::NULLVariant, true).IsNil());
    EXPECT_TRUE(A()->gezamenlijkeAangifteVraag(0)->Antwoord(EVariant::NULLVariant, true).IsNil());
    // The declarant's data stay; the partner's own questions go with the partner's data.
    EXPECT_EQ(A()->soFi(0)->Nr().Get(), "111222333");
    EXPECT_TRUE(
        P()->persoon(0)->berichtKorvandelVraag(0)->Antwoord(EVariant::NULLVariant, true).IsNil());
}

}  // namespace
