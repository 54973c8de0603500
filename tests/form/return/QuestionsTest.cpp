// The partner questions, the follow-up question chains, the account questions and display
// sequence of the personal data, and the periods and dates of death with their error rules.

#include <cctype>
#include <string>

#include "form/prefill/Ovix.h"
#include "form/return/Perioden.h"
#include "tests/support/ReturnFixture.h"

namespace {

// A relation as the civil-status section will own it: its questions, periods and dates under
// the names the periods look for.
class TRelatie : public Component {
public:
    ComponentArrayOf<CVraag> heleJaarVraag, deelJaarAdresVraag, heleJaarAdresVraag,
        overlijdensVraag, scheidingsVerzoek;
    ComponentArrayOf<CGetrouwdPeriode> getrouwdPeriode;
    ComponentArrayOf<CAdresPeriode> adresPeriode;
    ComponentArrayOf<CGetrouwdOverlijdensDatum> overlijdensDatum;
    ComponentArrayOf<CScheidingsVerzoekDatum> scheidingsVerzoekDatum;

    // The name given to each array is the same as its member. A period or date finds its questions
    // in its owner by these names, so a changed string still compiles but leaves the period
    // without the question that opens it. One element each is enough, as the tests use only index
    // 0.
    void Create() override {
        heleJaarVraag.Create(this, "heleJaarVraag", 1);
        deelJaarAdresVraag.Create(this, "deelJaarAdresVraag", 1);
        heleJaarAdresVraag.Create(this, "heleJaarAdresVraag", 1);
        overlijdensVraag.Create(this, "overlijdensVraag", 1);
        scheidingsVerzoek.Create(this, "scheidingsVerzoek", 1);
        getrouwdPeriode.Create(this, "getrouwdPeriode", 1);
        adresPeriode.Create(this, "adresPeriode", 1);
        overlijdensDatum.Create(this, "overlijdensDatum", 1);
        scheidingsVerzoekDatum.Create(this, "scheidingsVerzoekDatum", 1);
    }
};

// Partner criteria: three follow-up questions, a notarial-contract question and a choice.
class TCriteria : public Component, public CContractLeeftijd, public CKeuzeRelatie {
public:
    ComponentArrayOf<CVolgVraag> vragen;
    ComponentArrayOf<CNotarielContractVraag> notarielContract;
    ComponentArrayOf<CKeuzeFiscalePartnerVraag> keuze;

    // The test for an empty date comes first, so no year is asked of a date that is not there. The
    // limit is strict: 1980 passes, while 1995 and 1999 do not.
    bool IsOudGenoegVoorContract(const EVariant& geboorte) override {
        return !geboorte.IsNil() && geboorte.Year() < 1995;
    }
    // This and the next method hand out the two plain switches below, so a test can set each half
    // of the condition for the choice question by itself.
    bool keuzeFiscalePartnerVraagADB() override { return adb; }
    bool HulpDeelFiscalePartner() override { return deel; }
    bool adb = false;
    bool deel = false;

    void Create() override {
        vragen.Create(this, "vragen", 3);
        notarielContract.Create(this, "notarielContract", 1);
        keuze.Create(this, "keuze", 1);
    }
    // Every question is linked, the first without predecessor, all going on after a no.
    void InitData() override {
        // The second argument is the answer of the predecessor that opens the question. Tests that
        // relink a question put these links back at their end.
        notarielContract(0)->Decessor(nullptr, 'N');
        vragen(0)->Decessor(nullptr, 'N');
        vragen(1)->Decessor(vragen(0), 'N');
        vragen(2)->Decessor(vragen(1), 'N');
    }
};

// Hangs the two test components in the regular object model, so that their questions and dates can
// be tried together with the declarant and the partner.
class TRoot : public ZQCGOM {
public:
    ComponentArrayOf<TRelatie> relatie;
    ComponentArrayOf<TCriteria> criteria;
    void Create() override {
        // The base builds its own part of the model first; the test components are then added next
        // to it.
        ZQCGOM::Create();
        relatie.Create(this, "relatie", 1);
        criteria.Create(this, "criteria", 1);
    }
};

using Questions = ReturnModelTest<TRoot>;

// Follows one branch at a time: the question whether the partner files opens after the partner's
// own account question is answered. A yes there leads to the joint return, a no to the partner's
// income, and the two are never open together in the steps below.
TEST_F(Questions, SharedPartnerQuestionsOpenOneAfterTheOther) {
    CPartnerAangifteVraag* doetAangifte = A()->partnerAangifteVraag(0);
    CGezamenlijkeAangifteVraag* gezamenlijk = A()->gezamenlijkeAangifteVraag(0);
    CPartnerInkomenVraag* inkomen = A()->partnerInkomenVraag(0);
    EXPECT_FALSE(doetAangifte->Valid());
    Huishouden(true);
    // Filling in the household is not enough. The question waits for the partner's account
    // question, which the next line answers with a no.
    EXPECT_FALSE(doetAangifte->Valid());
    Zet(P()->persoon(0)->berichtKorvandelVraag(0), "cAntwoord", EVariant('N'));
    EXPECT_TRUE(doetAangifte->Valid());
    EXPECT_FALSE(gezamenlijk->Valid());
    EXPECT_FALSE(inkomen->Valid());
    Zet(doetAangifte, "cAntwoord", EVariant('J'));
    EXPECT_TRUE(gezamenlijk->Valid());
    EXPECT_FALSE(inkomen->Valid());
    Zet(doetAangifte, "cAntwoord", EVariant('N'));
    EXPECT_FALSE(gezamenlijk->Valid());
    EXPECT_TRUE(inkomen->Valid());
}

// Each row sets the answers of the first two questions and gives which of the last two must then
// be open. The row J, N shows that a stored answer does not count by itself: the second question
// is closed, so the third looks past its N to the J of the first and stays closed.
TEST_F(Questions, FollowUpChains) {
    TCriteria* c = root->criteria(0);
    CVolgVraag* q[3] = {c->vragen(0), c->vragen(1), c->vragen(2)};
    struct Case {
        char a0, a1;
        bool valid1, valid2;
    } cases[] = {
        {0, 0, false, false},   {'N', 0, true, false},    {'N', 'N', true, true},
        {'J', 0, false, false}, {'J', 'N', false, false}, {'N', 'J', true, false},
    };
    for (const Case& k : cases) {
        // A 0 in the table stands for unanswered and is stored as an empty value of the character
        // type. It also wipes the answer of the previous row, as the questions are shared by all
        // rows.
        Zet(q[0], "cAntwoord", k.a0 ? EVariant(k.a0) : EVariant(AD_CHAR));
        Zet(q[1], "cAntwoord", k.a1 ? EVariant(k.a1) : EVariant(AD_CHAR));
        EXPECT_TRUE(q[0]->Valid());
        EXPECT_EQ(q[1]->Valid(), k.valid1) << k.a0 << k.a1;
        EXPECT_EQ(q[2]->Valid(), k.valid2) << k.a0 << k.a1;
    }
    // A question that does not apply is skipped: its predecessor decides. The contract
    // question stands second and is closed while the declarant has no birth date.
    CNotarielContractVraag* dicht = c->notarielContract(0);
    // Puts the contract question between the first and the third and leaves the second out of the
    // chain, so the stored answer of the second no longer plays a part.
    dicht->Decessor(q[0], 'N');
    q[2]->Decessor(dicht, 'N');
    Zet(q[0], "cAntwoord", EVariant(AD_CHAR));
    EXPECT_FALSE(dicht->Valid());
    EXPECT_FALSE(q[2]->Valid());
    Zet(q[0], "cAntwoord", EVariant('N'));
    // The contract question has no answer, yet the third opens: the N of the first is passed on
    // through the closed question.
    EXPECT_TRUE(q[2]->Valid());
    Zet(q[0], "cAntwoord", EVariant('J'));
    EXPECT_FALSE(q[2]->Valid());
    // Restores the two links that were changed, as InitData made them.
    q[2]->Decessor(q[1], 'N');
    dicht->Decessor(nullptr, 'N');
}

// The contract question opens by the age rule of TCriteria and not by a predecessor: closed
// without a birth date, open for 1980, closed again for 1999.
TEST_F(Questions, NotarialContractNeedsTheDeclarantsBirthDate) {
    TCriteria* c = root->criteria(0);
    c->vragen(0)->Decessor(c->notarielContract(0), 'N');
    EXPECT_FALSE(c->notarielContract(0)->Valid());
    // The closed contract question is skipped: the next criterion is asked at once.
    EXPECT_TRUE(c->vragen(0)->Valid());
    Zet(A()->geboorte(0), "dGeboorte", EVariant(1, 1, 1980));
    EXPECT_TRUE(c->notarielContract(0)->Valid());
    // Now that the contract question applies, its missing answer holds back the criterion that was
    // open a moment ago.
    EXPECT_FALSE(c->vragen(0)->Valid());
    Zet(A()->geboorte(0), "dGeboorte", EVariant(1, 1, 1999));
    EXPECT_FALSE(c->notarielContract(0)->Valid());
    c->vragen(0)->Decessor(nullptr, 'N');
}

TEST_F(Questions, ChoiceOfAFiscalPartnerForTheWholeYear) {
    TCriteria* c = root->criteria(0);
    for (bool adb : {false, true}) {
        for (bool deel : {false, true}) {
            c->adb = adb;
            c->deel = deel;
            // The switches are plain members, changed without Zet, so results kept from the
            // previous combination have to be dropped here before Valid is asked again.
            Cache::Reset();
            EXPECT_EQ(c->keuze(0)->Valid(), adb && deel);
        }
    }
}

// Walks through the sequence from the top: both the number and the birth date are needed before
// the first account question opens, and the civil status comes only after the account questions
// are finished.
TEST_F(Questions, TheAccountQuestionsFollowTheDisplaySequence) {
    CPersoon* p = A()->persoon(0);
    EXPECT_FALSE(p->berichtKorvandelVraag(0)->Valid());
    Zet(A()->soFi(0), "sNr", EVariant("111222333"));
    EXPECT_FALSE(p->berichtKorvandelVraag(0)->Valid());
    EXPECT_FALSE(p->becon(0)->Valid());
    Zet(A()->geboorte(0), "dGeboorte", EVariant(1, 1, 1970));
    EXPECT_TRUE(p->berichtKorvandelVraag(0)->Valid());
    EXPECT_TRUE(p->becon(0)->Valid());
    EXPECT_FALSE(p->rekVraag(0)->Valid());
    EXPECT_FALSE(p->rekNieuwVraag(0)->Valid());
    EXPECT_FALSE(A()->burgerlijkeStaat(0)->Valid());
    // A yes leads to the question about the known account, a no to the one about a new account.
    // The civil status stays closed until that follow-up has its answer too.
    Zet(p->berichtKorvandelVraag(0), "cAntwoord", EVariant('J'));
    EXPECT_TRUE(p->rekVraag(0)->Valid());
    EXPECT_FALSE(p->rekNieuwVraag(0)->Valid());
    EXPECT_FALSE(A()->burgerlijkeStaat(0)->Valid());
    Zet(p->rekVraag(0), "cAntwoord", EVariant('N'));
    EXPECT_TRUE(A()->burgerlijkeStaat(0)->Valid());
    EXPECT_TRUE(Bool(p->VISLetOpRekeningNummerWijzigen()));
    // Changing the earlier answer closes the account question, although its N is still stored. The
    // notice that depended on that N goes with it.
    Zet(p->berichtKorvandelVraag(0), "cAntwoord", EVariant('N'));
    EXPECT_FALSE(p->rekVraag(0)->Valid());
    EXPECT_TRUE(p->rekNieuwVraag(0)->Valid());
    EXPECT_FALSE(Bool(p->VISLetOpRekeningNummerWijzigen()));
    // The declarant's statement texts are not in the declarant's sequence.
    EXPECT_FALSE(A()->aangifteTekst(0)->Valid());
}

TEST_F(Questions, APreFilledAccountReplacesTheAccountQuestions) {
    host.ovix = true;
    Huishouden(false);
    // The notices about the pre-filled account are reached through ZQCPersoon. The cast is not
    // checked at run time, so it relies on the model having created that type.
    auto* p = static_cast<ZQCPersoon*>(A()->persoon(0));
    EXPECT_TRUE(p->berichtKorvandelVraag(0)->Valid());
    EXPECT_FALSE(p->rekOvixVraag(0)->Valid());
    Zet(A()->ovix(0), "sBankrekeningNummer", EVariant("NL91ABNA0417164300"));
    EXPECT_TRUE(p->rekOvixVraag(0)->Valid());
    EXPECT_FALSE(p->berichtKorvandelVraag(0)->Valid());
    EXPECT_FALSE(p->rekVraag(0)->Valid());
    EXPECT_FALSE(p->rekNieuwVraag(0)->Valid());
    // An open question alone does not show the notice; it takes a no, as the next test shows.
    EXPECT_FALSE(Bool(p->VISLetOpOvixRekeningNummerWijzigen()));
}

// "Is het rekeningnummer uit de vooraf ingevulde gegevens juist?": a no shows the account field
// and the notice and wants another number than the pre-filled one; a yes hides them and puts the
// pre-filled number back. The same for the declarant and for a partner with pre-filled data of
// her own.
TEST_F(Questions, ANoToThePreFilledAccountAsksForTheRightNumber) {
    host.ovix = true;
    Huishouden(true);
    Zet(A()->ovix(0), "sBankrekeningNummer", EVariant("987654321"));
    // The partner's pre-filled data count only when their number is the partner's own, so it is
    // set before the account.
    Zet(P()->ovix(0), "sSoFiNummer", EVariant("444555666"));
    Zet(P()->ovix(0), "sBankrekeningNummer", EVariant("NL91ABNA0417164300"));
    const struct {
        ZQCAangifte* aangifte;
        const char* vooraf;
        const char* getypt;
    } personen[] = {{A(), "987654321", "123456789"},
                    {P(), "NL91ABNA0417164300", "NL02ABNA0123456789"}};
    for (const auto& persoon : personen) {
        SCOPED_TRACE(persoon.vooraf);
        auto* p = static_cast<ZQCPersoon*>(persoon.aangifte->persoon(0));
        CVraag* vraag = p->rekOvixVraag(0);
        Zet(p, "sRekeningNummer", EVariant(persoon.vooraf));  // as the take-over writes it
        ASSERT_TRUE(vraag->Valid());
        // The screen's change of the answer, as the screen announces it.
        const auto antwoord = [&](char c) {
            Zet(vraag, "cAntwoord", EVariant(c));
            vraag->evtValueSet(false, vraag->MethodID("cAntwoord"));
            Cache::Reset();
        };
        antwoord('J');
        EXPECT_FALSE(Bool(p->VISLetOpOvixRekeningNummerWijzigen()));
        EXPECT_FALSE(Bool(p->VISLetOpRekeningNummerWijzigen()));
        antwoord('N');
        EXPECT_TRUE(Bool(p->VISLetOpOvixRekeningNummerWijzigen()));
        EXPECT_TRUE(Bool(p->VISLetOpRekeningNummerWijzigen()));
        // The number called wrong is refused, also written otherwise; another one is taken.
        EXPECT_TRUE(Bool(p->ERRRekeningNummerOvixOngewijzigd()));
        // The same number with a space in front and in small letters, for example "
        // nl91abna0417164300"; for the number of digits only the space differs. The cast to
        // unsigned char is needed because tolower is not defined for negative character values.
        std::string anders = std::string(" ") + persoon.vooraf;
        for (char& c : anders)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        Zet(p, "sRekeningNummer", EVariant(anders.c_str()));
        EXPECT_TRUE(Bool(p->ERRRekeningNummerOvixOngewijzigd()));
        Zet(p, "sRekeningNummer", EVariant(persoon.getypt));
        EXPECT_FALSE(Bool(p->ERRRekeningNummerOvixOngewijzigd()));
        EXPECT_EQ(p->RekeningNummer().Get(), persoon.getypt);
        // The typed number gives way to the pre-filled one: for the declarant 123456789 becomes
        // 987654321 again.
        antwoord('J');
        EXPECT_FALSE(Bool(p->VISLetOpRekeningNummerWijzigen()));
        EXPECT_EQ(p->RekeningNummer().Get(), persoon.vooraf);
    }
}

TEST_F(Questions, PeriodTests) {
    TRelatie* r = root->relatie(0);
    CGetrouwdPeriode* periode = r->getrouwdPeriode(0);
    Zet(periode, "dmVan", EVariant(1, 1));
    Zet(periode, "dmTot", EVariant(31, 12));
    // The owner question closes it: every test false, whatever is stored.
    EXPECT_FALSE(periode->HeleJaar());
    EXPECT_FALSE(periode->Beantwoord());
    EXPECT_TRUE(periode->TotInclusiefJaar().IsNil());
    // The period opens on a no to the whole-year question; the dates stored above were kept while
    // it was closed and are replaced by the rows below.
    Zet(r->heleJaarVraag(0), "cAntwoord", EVariant('N'));
    struct Case {
        EVariant van, tot;
        bool hele, voor3112, na0101, beantwoord;
    } cases[] = {
        {EVariant(1, 1), EVariant(31, 12), true, false, false, true},
        {EVariant(1, 1), EVariant(AD_DAGMND), false, false, false, false},
        {EVariant(2, 1), EVariant(30, 12), false, true, true, true},
        {EVariant(AD_DAGMND), EVariant(31, 12), false, false, false, false},
    };
    for (const Case& c : cases) {
        Zet(periode, "dmVan", c.van);
        Zet(periode, "dmTot", c.tot);
        EXPECT_EQ(periode->HeleJaar(), c.hele);
        // This is the plain opposite of HeleJaar, so it is also true for a period with only one
        // date. Use Beantwoord to know whether both dates are there.
        EXPECT_EQ(periode->NietHeleJaar(), !c.hele);
        EXPECT_EQ(periode->Voor3112(), c.voor3112);
        EXPECT_EQ(periode->Na0101(), c.na0101);
        EXPECT_EQ(periode->Beantwoord(), c.beantwoord);
    }
    // The last row left the start empty and the end at 31-12. The end alone is enough to get a
    // full date, with the tax year 2012 added to the day and month.
    const EVariant tot = periode->TotInclusiefJaar();
    EXPECT_EQ(tot.Day(), 31);
    EXPECT_EQ(tot.Year(), 2012);
}

// The request may lie from 1-1-2008 up to and including 31-12-2012. The rows take the first and
// last day that pass and the day just outside each.
TEST_F(Questions, DivorceRequestDateRange) {
    TRelatie* r = root->relatie(0);
    CScheidingsVerzoekDatum* datum = r->scheidingsVerzoekDatum(0);
    Zet(datum, "dVerzoekDatum", EVariant(31, 12, 2007));
    EXPECT_FALSE(Bool(datum->ERRNietInRange()));  // not asked
    Zet(r->scheidingsVerzoek(0), "cAntwoord", EVariant('J'));
    struct Case {
        EVariant datum;
        bool fout;
    } cases[] = {{EVariant(1, 1, 2008), false},
                 {EVariant(31, 12, 2007), true},
                 {EVariant(1, 1, 2013), true},
                 {EVariant(31, 12, 2012), false}};
    for (const Case& c : cases) {
        Zet(datum, "dVerzoekDatum", c.datum);
        EXPECT_EQ(Bool(datum->ERRNietInRange()), c.fout) << c.datum.Format(nullptr);
    }
}

// Sets the death at 15-3-2012 and moves the other dates around it, so that each rule is seen to
// change with one date.
TEST_F(Questions, DeathDateChecks) {
    Huishouden(true);
    TRelatie* r = root->relatie(0);
    CGetrouwdOverlijdensDatum* dood = r->overlijdensDatum(0);
    CGetrouwdPeriode* periode = r->getrouwdPeriode(0);
    Zet(r->overlijdensVraag(0), "cAntwoord", EVariant('J'));
    Zet(r->heleJaarVraag(0), "cAntwoord", EVariant('N'));
    // Applicable but empty: not in the tax year.
    EXPECT_TRUE(Bool(dood->ERRNietInBelJaar()));
    Zet(dood, "dDatum", EVariant(15, 3, 2012));
    EXPECT_FALSE(Bool(dood->ERRNietInBelJaar()));
    Zet(periode, "dmVan", EVariant(1, 1));
    // The marriage now ends on 31-3, after the death on 15-3: the error falls on the date of
    // death. With an end on 10-3, before the death, it falls on the period instead.
    Zet(periode, "dmTot", EVariant(31, 3));
    EXPECT_TRUE(Bool(dood->ERRVoorEindeRelatie()));
    EXPECT_FALSE(Bool(periode->ERRVoorOverlijden()));
    Zet(periode, "dmTot", EVariant(10, 3));
    EXPECT_FALSE(Bool(dood->ERRVoorEindeRelatie()));
    EXPECT_TRUE(Bool(periode->ERRVoorOverlijden()));
    // The partner was born after that death.
    EXPECT_FALSE(Bool(dood->ERRVoorGeboortePartner()));
    // One day after the death is already enough for the error.
    Zet(P()->geboorte(0), "dGeboorte", EVariant(16, 3, 2012));
    EXPECT_TRUE(Bool(dood->ERRVoorGeboortePartner()));
    // The shared address ends after the death.
    EXPECT_FALSE(Bool(dood->ERRVoorEindeGBA()));
    // The yes makes the period of the shared address count; its end on 20-3 lies five days after
    // the death.
    Zet(r->deelJaarAdresVraag(0), "cAntwoord", EVariant('J'));
    Zet(r->adresPeriode(0), "dmTot", EVariant(20, 3));
    EXPECT_TRUE(Bool(dood->ERRVoorEindeGBA()));
    // Without the death question nothing is checked.
    Zet(r->overlijdensVraag(0), "cAntwoord", EVariant('N'));
    EXPECT_FALSE(Bool(dood->ERRNietInBelJaar()));
    EXPECT_FALSE(Bool(dood->ERRVoorEindeRelatie()));
}

// For a request within the tax year, the end of the marriage must be the same day: 30-6 against
// 30-6 passes, against 1-7 it does not.
TEST_F(Questions, MarriedPeriodEndAgainstADivorceRequest) {
    TRelatie* r = root->relatie(0);
    CGetrouwdPeriode* periode = r->getrouwdPeriode(0);
    CScheidingsVerzoekDatum* verzoek = r->scheidingsVerzoekDatum(0);
    Zet(r->heleJaarVraag(0), "cAntwoord", EVariant('N'));
    Zet(r->scheidingsVerzoek(0), "cAntwoord", EVariant('J'));
    Zet(periode, "dmTot", EVariant(30, 6));
    Zet(verzoek, "dVerzoekDatum", EVariant(30, 6, 2012));
    EXPECT_FALSE(Bool(periode->ERRScheidingsdatumAnders()));
    Zet(verzoek, "dVerzoekDatum", EVariant(1, 7, 2012));
    EXPECT_TRUE(Bool(periode->ERRScheidingsdatumAnders()));
    // A request of an earlier year with a shared address ends the marriage on 1 January.
    Zet(verzoek, "dVerzoekDatum", EVariant(1, 7, 2011));
    // The request is now of 2011, so its day is no longer compared with the end of the marriage,
    // and without a shared address 1 January is not demanded either.
    EXPECT_FALSE(Bool(periode->ERRScheidingsdatumAnders()));
    EXPECT_FALSE(Bool(periode->ERRDatumNiet0101()));
    Zet(r->heleJaarAdresVraag(0), "cAntwoord", EVariant('J'));
    EXPECT_TRUE(Bool(periode->ERRDatumNiet0101()));
    Zet(periode, "dmTot", EVariant(1, 1));
    EXPECT_FALSE(Bool(periode->ERRDatumNiet0101()));
}

}  // namespace
