// The send section of the income-tax model: the shared done flag, the reset after a send, the
// visibility rules, the reference, the software values of the message, the signature with its
// PIN checks and message, the request of fiscal partners and the PIN block.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/model/Transaction.h"
#include "submission/model/ZQCVerzend.h"
#include "tests/support/ReturnFixture.h"

namespace {

// Records the messages shown at once; message n reads "M<n>".
class SendHost : public ReturnHost {
public:
    const char* GetMelding(int number, bool* found) override {
        text = "M" + std::to_string(number);
        if (found) *found = true;
        return text.c_str();
    }
    int ShowMessage(int severity, const char* message, int style, const char*) override {
        shown.push_back(message ? message : "");
        styles.push_back(style);
        return 1;
    }
    std::string text;
    std::vector<std::string> shown;
    std::vector<int> styles;
};

std::string Tekst(const EVariant& v) {
    return v.IsNil() ? std::string() : v.Format(nullptr);
}

class SendModelTest : public ReturnModelTest<ZQCGOM, SendHost> {
protected:
    ZQCACVerzend* VA() const { return ZQCACVerzend::VanAangever(); }
    ZQCACVerzend* VP() const { return ZQCACVerzend::VanPartner(); }
    // A declarant with a citizen number; with a partner, married to one who has a number.
    void Huishouden(bool metPartner, bool gezamenlijk = false) {
        Zet(root->Aangever()->soFi(0), "sNr", EVariant("111222333"));
        Zet(root->Aangever()->geboorte(0), "dGeboorte", EVariant(15, 3, 1960));
        Zet(root->Aangever()->persoon(0)->berichtKorvandelVraag(0), "cAntwoord", EVariant('N'));
        Zet(root->Aangever()->persoon(0)->rekNieuwVraag(0), "cAntwoord", EVariant('N'));
        Zet(root->Aangever()->burgerlijkeStaat(0)->getrouwdVraag(0), "cAntwoord",
            EVariant(metPartner ? 'J' : 'N'));
        if (!metPartner) return;
        Zet(root->Aangever()->burgerlijkeStaat(0)->getrouwd(0)->heleJaarVraag(0), "cAntwoord",
            EVariant('J'));
        Zet(root->Partner()->soFi(0), "sNr", EVariant("444555666"));
        Zet(root->Partner()->geboorte(0), "dGeboorte", EVariant(20, 5, 1962));
        Zet(root->Partner()->persoon(0)->berichtKorvandelVraag(0), "cAntwoord", EVariant('N'));
        Zet(root->Aangever()->partnerAangifteVraag(0), "cAntwoord", EVariant('J'));
        Zet(root->Aangever()->gezamenlijkeAangifteVraag(0), "cAntwoord",
            EVariant(gezamenlijk ? 'J' : 'N'));
    }
    void Verzonden(ZQCACVerzend* v, const char* digest) {
        Zet(v, "bVerzendOk", EVariant(true));
        Zet(v, "sVerzendTijdstip", EVariant("2013-03-02 09:05:03"));
        Zet(v, "sDigest", EVariant(digest));
    }
    void KiesPin(ZQCACVerzend* v) {
        CHandtekening* h = v->Handtekening();
        h->HandtekeningType(EVariant('P'));
        h->evtValueSet(false, h->MethodID("cHandtekeningType"));
        Cache::Reset();
    }
};

TEST_F(SendModelTest, SectionsAndChildrenOfBothReturns) {
    ASSERT_NE(VA(), nullptr);
    ASSERT_NE(VP(), nullptr);
    EXPECT_NE(dynamic_cast<ZQCVerzend*>(VA()), nullptr);
    for (ZQCACVerzend* v : {VA(), VP()}) {
        EXPECT_NE(dynamic_cast<ZQCACHandtekening*>(v->handtekening(0)), nullptr);
        EXPECT_NE(v->pincodeBekendVraag(0), nullptr);
        EXPECT_NE(v->pin(0), nullptr);
    }
    // One request for both returns, owned by the declarant's section.
    EXPECT_EQ(VA()->verzoek(0), VP()->verzoek(0));
    EXPECT_EQ(VA()->verzoek(0)->Base(), VA());
    EXPECT_EQ(Component::ObjectID("verzoek", VA()->Item()), VA()->verzoek(0)->Item());
    EXPECT_EQ(Component::ObjectID("handtekening", VP()->Item()), VP()->handtekening(0)->Item());

    // Member tables in their order, own class first.
    const char* const eigen[] = {"sUrl",
                                 "sDigest",
                                 "bGeenOntvangstbevestigingGekregen",
                                 "bBrowserNietGestart",
                                 "ACTResetVerzenden",
                                 "Kenmerk",
                                 "TXTuwAangifte",
                                 "VISBrowserGestart",
                                 "VISBrowserNietGestart",
                                 "ERRVerzondenZonderMelding",
                                 "VISAdresOngeldig",
                                 "VISOpnieuwOndertekenen",
                                 "bDone"};
    for (int i = 0; i < 13; ++i)
        EXPECT_EQ(VA()->MethodID(eigen[i]), i) << eigen[i];
    EXPECT_EQ(VA()->MethodID("BERProductVersie"), 12 + 15);
    EXPECT_EQ(VA()->Handtekening()->MethodID("ERRPinTeKortPin2"), 6);
    EXPECT_EQ(VA()->pin(0)->MethodID("BERPinType"), 10);
}

TEST_F(SendModelTest, SharedDoneFlagAndTheResetAfterASend) {
    Huishouden(true, true);
    VA()->Done(EVariant(true));
    EXPECT_TRUE(Bool(VP()->Done()));
    VA()->Done(EVariant(false));
    VP()->Done(EVariant(true));
    EXPECT_TRUE(Bool(VA()->Done()));

    Verzonden(VA(), "ABCDEFGHIJ");
    Verzonden(VP(), "KLMNOPQRST");
    Cache::Reset();
    EXPECT_TRUE(Bool(VP()->ACTResetVerzenden()));
    Cache::Reset();
    EXPECT_FALSE(Bool(VA()->Done()));
    EXPECT_FALSE(Bool(VA()->VerzendOk()));
    EXPECT_FALSE(Bool(VP()->VerzendOk()));
    // Already reset: nothing changes, still true.
    Zet(VA(), "bVerzendOk", EVariant(true));
    EXPECT_TRUE(Bool(VA()->ACTResetVerzenden()));
    EXPECT_TRUE(Bool(VA()->VerzendOk()));
}

TEST_F(SendModelTest, VisibilityFollowsTheSend) {
    Huishouden(false);
    EXPECT_FALSE(Bool(VA()->VISViaInternet()));
    Verzonden(VA(), "ABCDEFGHIJ");
    Cache::Reset();
    EXPECT_TRUE(Bool(VA()->VISViaInternet()));
    EXPECT_TRUE(Bool(VA()->VISVerzendenIsOK()));
    // After the send the screen says what became of the signing address: a browser showed it,
    // none could be started (the screen gives the address), or it was no well-formed https
    // address and nothing was opened, whatever an earlier send left of the browser's mark.
    struct Adres {
        const char* url;
        bool nietGestart;
        bool gestart, zonderBrowser, ongeldig;
    };
    const char* const goed = "https://teken.korvandel.example/teken?berichtID=BER-0001";
    const Adres adressen[] = {{goed, false, true, false, false},
                              {goed, true, false, true, false},
                              {"http://teken.korvandel.example/teken", false, false, false, true},
                              {"javascript:alert(1)", true, false, false, true},
                              {"", false, false, false, true}};
    for (const Adres& a : adressen) {
        Zet(VA(), "sUrl", EVariant(a.url));
        VA()->BrowserNietGestart(EVariant(a.nietGestart));
        Cache::Reset();
        EXPECT_EQ(Bool(VA()->VISBrowserGestart()), a.gestart) << a.url;
        EXPECT_EQ(Bool(VA()->VISBrowserNietGestart()), a.zonderBrowser) << a.url;
        EXPECT_EQ(Bool(VA()->VISAdresOngeldig()), a.ongeldig) << a.url;
    }
    // Before a send the screen says nothing of an address.
    Zet(VA(), "bVerzendOk", EVariant(false));
    Cache::Reset();
    EXPECT_FALSE(Bool(VA()->VISAdresOngeldig()));
    Zet(VA(), "bVerzendOk", EVariant(true));
    // Sent but not marked done: not shown as sent.
    EXPECT_FALSE(Bool(VA()->VISVerzendenDone()));
    EXPECT_FALSE(Bool(VA()->VISIsVerzonden()));
    EXPECT_EQ(Bool(root->VDone()), false);  // the return is not complete in this fixture
    // The section that does not apply (the partner's, without a partner) shows nothing.
    Zet(VP(), "bVerzendOk", EVariant(true));
    EXPECT_FALSE(Bool(VP()->VISViaInternet()));
}

TEST_F(SendModelTest, ReferenceOfASingleAndOfAJointReturn) {
    Huishouden(false);
    Verzonden(VA(), "ABCDEFGHIJ");
    EXPECT_EQ(Tekst(VA()->Kenmerk()), "");  // not done
    Zet(VA(), "bDone", EVariant(true));
    EXPECT_EQ(Tekst(VA()->Kenmerk()), "ABCDEFGH");
    EXPECT_EQ(Tekst(VP()->Kenmerk()), "ABCDEFGH");
    EXPECT_EQ(Tekst(VA()->TXTuwAangifte()), "uw aangifte");

    // Two digests: 8 characters of Base64 of the byte-wise exclusive-or of their first 8.
    EXPECT_EQ(ZQCACVerzend::KenmerkVan("ABCDEFGHIJ", "ABCDEFGH"), "AAAAAAAA");
    EXPECT_EQ(ZQCACVerzend::KenmerkVan("AB", "ABC"), "AABDAAAA");
    EXPECT_EQ(ZQCACVerzend::KenmerkVan("ABC", ""), "ABC");
}

TEST_F(SendModelTest, SoftwareValuesOfTheMessage) {
    Huishouden(false);
    EXPECT_EQ(Tekst(VA()->BERSoftwareLeverancier()), "TAMQOKVIB");
    EXPECT_EQ(Tekst(VA()->BEROperatingSystem()), "L");
    EXPECT_EQ(Tekst(VA()->pin(0)->BEROperatingSystem()), "L");

    struct Case {
        int major, minor, build, revision;
        const char* code;
        const char* leverancier;
        const char* software;
        const char* product;
    } cases[] = {
        {1, 10, 1406, 843, "ZQ", "KVIB", "ZQ2012110", "ZQ2012-1.10.1406.843-KVIB"},
        {1, 5, 0, 0, "ZQ", "", "ZQ2012105", "ZQ2012-1.5.0.0-"},
        // Codes are cut to their width, the texts to 10 and 32 characters.
        {12, 345, 123456789, 987654321, "ZQX", "KVIBXX", "ZQ20121234",
         "ZQ2012-12.345.123456789.98765432"},
    };
    for (const Case& c : cases) {
        CVerzend::Editie e;
        e.programmaCode = c.code;
        e.jaar = 2012;
        e.major = c.major;
        e.minor = c.minor;
        e.build = c.build;
        e.revision = c.revision;
        e.leverancierCode = c.leverancier;
        EXPECT_EQ(CVerzend::SoftwareVersie(e), c.software);
        EXPECT_EQ(CVerzend::ProductVersie(e), c.product);
    }
}

TEST_F(SendModelTest, PinChecks) {
    Huishouden(true, false);
    ZQCACHandtekening* a = VA()->Handtekening();
    ZQCACHandtekening* p = VP()->Handtekening();
    ASSERT_TRUE(a->Valid());
    // Not joint and no request: the partner does not sign.
    ASSERT_FALSE(p->Valid());
    struct Case {
        const char* pin1;
        const char* pin2;
        bool ongelijk, teKort, teKort2;
    } cases[] = {
        {"12345", "12345", false, false, false},
        {"12345", "12346", true, false, false},
        {"1234", "", false, true, true},
        {"", "", false, true, true},
        {"12345", "1234", false, false, true},  // a short second PIN is no difference
        {"1234", "12345", true, true, false},
        {"123456", "123456", false, false, false},  // the fields hold 5 characters
        {"abcde", "abcde", false, false, false},    // the checks count, they do not read digits
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pin1) + "/" + c.pin2);
        for (CHandtekening* h : {static_cast<CHandtekening*>(a), static_cast<CHandtekening*>(p)}) {
            h->Pin1(EVariant(c.pin1), true);
            h->Pin2(EVariant(c.pin2), true);
        }
        EXPECT_EQ(Bool(a->ERRPinOngelijk()), c.ongelijk);
        EXPECT_EQ(Bool(a->ERRPinTeKort()), c.teKort);
        EXPECT_EQ(Bool(a->ERRPinTeKortPin2()), c.teKort2);
        // A signature that does not apply reports nothing.
        EXPECT_FALSE(Bool(p->ERRPinOngelijk()) || Bool(p->ERRPinTeKort()) ||
                     Bool(p->ERRPinTeKortPin2()));
    }

    // Joint: the partner signs too, and the send screen's reset clears both persons' PINs.
    Zet(root->Aangever()->gezamenlijkeAangifteVraag(0), "cAntwoord", EVariant('J'));
    EXPECT_TRUE(p->Valid());
    EXPECT_TRUE(Bool(VA()->ACTResetVerzendScherm()));
    for (CHandtekening* h : {static_cast<CHandtekening*>(a), static_cast<CHandtekening*>(p)}) {
        EXPECT_TRUE(h->Pin1(EVariant::NULLVariant, true).IsNil());
        EXPECT_TRUE(h->Pin2(EVariant::NULLVariant, true).IsNil());
    }
}

// The signing task is done while the person has the PIN at hand and typed it twice alike, and
// once the person's return was sent (the send screen's reset clears the PINs); a person who does
// not sign never is.
TEST_F(SendModelTest, SignedWhileThePinIsTypedTwiceAlike) {
    Huishouden(true, true);
    const auto teken = [](ZQCACVerzend* v, char bijDeHand, const char* pin1, const char* pin2) {
        Zet(v->pincodeBekendVraag(0), "cAntwoord", EVariant(bijDeHand));
        v->Handtekening()->Pin1(EVariant(pin1), true);
        v->Handtekening()->Pin2(EVariant(pin2), true);
        Cache::Reset();
        return v->Ondertekend();
    };
    struct Case {
        char bijDeHand;
        const char* pin1;
        const char* pin2;
        bool getekend;
    } cases[] = {
        {'J', "12345", "12345", true},  {'J', "12345", "12346", false},
        {'J', "12345", "", false},      {'J', "1234", "1234", false},
        {'N', "12345", "12345", false}, {' ', "12345", "12345", false},
    };
    for (ZQCACVerzend* v : {VA(), VP()})
        for (const Case& c : cases)
            EXPECT_EQ(teken(v, c.bijDeHand, c.pin1, c.pin2), c.getekend)
                << (v == VA() ? "aangever " : "partner ") << c.bijDeHand << " " << c.pin1 << "/"
                << c.pin2;
    // Both signed; the send screen's reset after a send clears both PINs and so both marks.
    ASSERT_TRUE(teken(VA(), 'J', "12345", "12345"));
    ASSERT_TRUE(teken(VP(), 'J', "54321", "54321"));
    EXPECT_TRUE(Bool(VA()->ACTResetVerzendScherm()));
    Cache::Reset();
    EXPECT_FALSE(VA()->Ondertekend());
    EXPECT_FALSE(VP()->Ondertekend());
    // Once both returns went out, both stay signed without PINs; a change that makes the return
    // one to send again takes the marks away.
    VA()->Done(EVariant(true));
    for (ZQCACVerzend* v : {VA(), VP()})
        v->VerzendOk(EVariant(true));
    Cache::Reset();
    EXPECT_TRUE(VA()->Ondertekend());
    EXPECT_TRUE(VP()->Ondertekend());
    // Sending again is refused first with the way to go: report that no acknowledgement of
    // receipt came. Once reported, sending again starts with signing again, for both, and the
    // refusal is the PIN's.
    EXPECT_TRUE(Bool(VA()->ERRVerzondenZonderMelding()));
    VA()->GeenOntvangstbevestigingGekregen(EVariant(true));
    Cache::Reset();
    EXPECT_FALSE(VA()->Ondertekend());
    EXPECT_FALSE(VP()->Ondertekend());
    EXPECT_FALSE(Bool(VA()->ERRVerzondenZonderMelding()));
    EXPECT_TRUE(Bool(VA()->Handtekening()->ERRPinTeKort()));
    // The send screen's advice to sign again stands for each until that person signed again.
    auto advies = [&] {
        Cache::Reset();
        return std::make_pair(Bool(VA()->VISOpnieuwOndertekenen()),
                              Bool(VP()->VISOpnieuwOndertekenen()));
    };
    EXPECT_EQ(advies(), std::make_pair(true, true));
    ASSERT_TRUE(teken(VA(), 'J', "12345", "12345"));
    EXPECT_EQ(advies(), std::make_pair(false, true));
    ASSERT_TRUE(teken(VP(), 'J', "54321", "54321"));
    EXPECT_EQ(advies(), std::make_pair(false, false));
    EXPECT_TRUE(Bool(VA()->ACTResetVerzendScherm()));
    EXPECT_EQ(advies(), std::make_pair(true, true));
    VA()->GeenOntvangstbevestigingGekregen(EVariant(false));
    Cache::Reset();
    EXPECT_TRUE(VA()->Ondertekend());
    EXPECT_TRUE(Bool(VA()->ACTResetVerzenden()));
    Cache::Reset();
    EXPECT_FALSE(VA()->Ondertekend());
    EXPECT_FALSE(VP()->Ondertekend());
    // Not joint and no request: the partner does not sign, whatever was typed.
    Zet(root->Aangever()->gezamenlijkeAangifteVraag(0), "cAntwoord", EVariant('N'));
    EXPECT_FALSE(teken(VP(), 'J', "12345", "12345"));
}

TEST_F(SendModelTest, PinNeverEntersTheUndoLog) {
    Huishouden(false);
    CHandtekening* h = VA()->Handtekening();
    CTransaction::Start();
    h->Pin1(EVariant("12345"));
    h->Pin2(EVariant("12345"));
    EXPECT_TRUE(CTransaction::IsEmpty());
    EXPECT_FALSE(CTransaction::HasChanged(h->Item(), -1, false));
    CTransaction::End(true);
    // Kept until the reset (a transient member would otherwise be restored at the commit).
    EXPECT_EQ(Tekst(h->Pin1()), "12345");
    EXPECT_TRUE(Bool(h->ResetPin()));
    EXPECT_EQ(Tekst(h->Pin1()), "");
    // Other members are logged as before.
    CTransaction::Start();
    VA()->Url(EVariant("https://x"));
    EXPECT_FALSE(CTransaction::IsEmpty());
    CTransaction::End(false);
}

TEST_F(SendModelTest, ChoosingPinSignatureShowsItsMessageOnce) {
    Huishouden(true, false);
    // Through the partner's signature, which does not apply: no message, and nothing stored.
    KiesPin(VP());
    EXPECT_TRUE(host.shown.empty());
    EXPECT_EQ(Tekst(VA()->Handtekening()->HandtekeningType()), "");

    KiesPin(VA());
    ASSERT_EQ(host.shown, std::vector<std::string>{"M5510"});
    EXPECT_EQ(host.styles[0], 1);
    // The type is one value for both signatures; one that does not apply reads it as empty.
    EXPECT_EQ(Tekst(VA()->Handtekening()->HandtekeningType()), "P");
    EXPECT_EQ(Tekst(VP()->Handtekening()->HandtekeningType()), "");
    EXPECT_EQ(Tekst(VP()->Handtekening()->HandtekeningType(EVariant::NULLVariant, true)), "P");
    // Another type shows nothing.
    VA()->Handtekening()->HandtekeningType(EVariant('D'));
    VA()->Handtekening()->evtValueSet(false, VA()->Handtekening()->MethodID("cHandtekeningType"));
    EXPECT_EQ(host.shown.size(), 1u);
}

TEST_F(SendModelTest, PinBlockOfASingleAndOfAJointReturn) {
    Huishouden(true, false);
    ZQCACPin* pin = VA()->pin(0);
    EXPECT_FALSE(pin->Valid());
    EXPECT_EQ(Tekst(pin->BERSofiNr(EVariant(0))), "");
    KiesPin(VA());
    ASSERT_TRUE(pin->Valid());

    // Not joint: only the declarant signs with a PIN.
    EXPECT_EQ(Tekst(pin->BERSofiNr(EVariant(0))), "111222333");
    EXPECT_EQ(Tekst(pin->BERCustIdType(EVariant(0))), "SOFINR");
    EXPECT_EQ(Tekst(pin->BERPinProvider(EVariant(0))), "Korvandel");
    EXPECT_EQ(Tekst(pin->BERPinType(EVariant(0))), "MD5hashed");
    for (const EVariant& subject : {EVariant(1), EVariant(2), EVariant(WS_GETAL)}) {
        EXPECT_EQ(Tekst(pin->BERSofiNr(subject)), "");
        EXPECT_EQ(Tekst(pin->BERCustIdType(subject)), "");
        EXPECT_EQ(Tekst(pin->BERPinType(subject)), "");
    }
    EXPECT_FALSE(VP()->pin(0)->Valid());

    // Joint: the partner signs too.
    Zet(root->Aangever()->gezamenlijkeAangifteVraag(0), "cAntwoord", EVariant('J'));
    EXPECT_EQ(Tekst(pin->BERSofiNr(EVariant(1))), "444555666");
    EXPECT_EQ(Tekst(pin->BERCustIdType(EVariant(1))), "SOFINR");
    EXPECT_TRUE(VP()->pin(0)->Valid());
    EXPECT_EQ(Tekst(VP()->pin(0)->BERSofiNr(EVariant(1))), "444555666");

    // The PIN itself is never part of the message.
    VA()->Handtekening()->Pin1(EVariant("12345"));
    VA()->Handtekening()->Pin2(EVariant("12345"));
    EXPECT_EQ(Tekst(pin->BERPinCode(EVariant(0))), "");

    EXPECT_EQ(Tekst(pin->BERBerichtSoort()), "ZQ");
    EXPECT_EQ(Tekst(pin->BERGDLNummer()).size(), 6u);
    EXPECT_TRUE(pin->BERTijdVakBegin() == EVariant(1, 1, 2012));
    EXPECT_TRUE(pin->BERTijdVakEind() == EVariant(31, 12, 2012));
    EXPECT_EQ(Tekst(pin->BERDatumTijd()).size(), 14u);
    EXPECT_EQ(ZQCACPin::DatumTijd(EVariant(2, 3, 2013), EVariant("09:05:03", AD_TIJD)),
              "20130302090503");
}

TEST_F(SendModelTest, JointWording) {
    Huishouden(true, true);
    Zet(root->Partner(), "sNaam", EVariant("Anna"));
    Zet(root->Aangever(), "sNaam", EVariant("Jan"));
    EXPECT_TRUE(VA()->HulpGezamenlijkVerzenden());
    EXPECT_EQ(Tekst(VA()->TXTuwAangifte()).rfind("de aangiften van u en ", 0), 0u);
    EXPECT_EQ(Tekst(VA()->verzoek(0)->TXTNaamAangEnNaamFipaTekenenIkTeken()).find(" tekenen"),
              Tekst(VA()->verzoek(0)->TXTNaamAangEnNaamFipaTekenenIkTeken()).size() - 8);
    // No choice to be fiscal partners was made: the request does not apply.
    EXPECT_FALSE(VA()->verzoek(0)->Valid());
    EXPECT_FALSE(Bool(VA()->verzoek(0)->VerzoekFiscPartnerHeelJaar()));
}

TEST_F(SendModelTest, InitAgreementAndSend) {
    Huishouden(true, true);
    // Outside the removable-disk edition the screen's start leaves the signature type alone.
    EXPECT_TRUE(Bool(VA()->ACTInitVerzenden()));
    EXPECT_EQ(Tekst(VA()->Handtekening()->HandtekeningType()), "");
    host.dranvik = true;
    EXPECT_TRUE(Bool(VA()->ACTInitVerzenden()));
    EXPECT_EQ(Tekst(VA()->Handtekening()->HandtekeningType()), "P");
    EXPECT_TRUE(host.shown.empty());

    // Both persons agree to send while their sections apply; the partner sends with a joint
    // return.
    EXPECT_TRUE(Bool(VA()->Akkoord()));
    EXPECT_TRUE(root->VerzendenPartner());
    // Without an application object nothing is sent.
    EXPECT_FALSE(Bool(VA()->ACTVerzend()));
}

TEST_F(SendModelTest, ANewModelBuildsTheSharedRequestAfresh) {
    Component* eerste = VA()->verzoek(0);
    ASSERT_NE(eerste, nullptr);
    model.reset();
    EXPECT_EQ(ZQCACVerzend::verzoek(0), nullptr);
    NewModel();
    ASSERT_NE(VA()->verzoek(0), nullptr);
    EXPECT_EQ(VA()->verzoek(0)->Base(), VA());
    EXPECT_FALSE(VA()->verzoek(0)->Valid());
}

}  // namespace
