/*
 * Decides whether the send section, its signature, the partner request and the PIN block apply,
 * and derives the send screen's messages and the PIN block's values from that. The section asks
 * its return and the model root, the signature and the PIN block ask the section, and the screen
 * rules build on these answers. What concerns both persons, such as the signing address and the
 * report that no acknowledgement came, is read from the declarant's section through VanAangever.
 * HulpGezamenlijkVerzenden decides on joint sending, which brings the partner's signature, and
 * with it the partner's PIN data, into play.
 */
#include "submission/model/ZQCVerzend.h"

#include <cstring>

#include "form/return/PartnerVragen.h"
#include "form/return/ZQCGOM.h"
#include "form/return/ZQCModelHost.h"
#include "runtime/files/Base64.h"
#include "runtime/model/ModelHost.h"
#include "runtime/text/TxtRepl.h"
#include "runtime/values/EDatum.h"

namespace {

// The text of a value; empty for an empty value.
std::string Tekst(const EVariant& value) {
    return value.IsNil() ? std::string() : value.Format(nullptr);
}

// The declarant's section after a send to a well-formed signing address; null otherwise.
ZQCACVerzend* NaGeldigAdres(ZQCACVerzend& sectie) {
    // Whether the send went over the internet is asked of the section passed in, but the address
    // comes from the declarant's section, so the partner's screen rules judge the same address.
    ZQCACVerzend* aangever = ZQCACVerzend::VanAangever();
    if (!Bool(sectie.VISViaInternet()) || !aangever) return nullptr;
    return CVerzend::IsOndertekenAdres(Tekst(aangever->Url()).c_str()) ? aangever : nullptr;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// ZQCACVerzend

void ZQCACVerzend::Create() {
    verzoek.Create(this, "verzoek", 1);
    // The element must be made as ZQCACHandtekening: Handtekening() casts to that type with an
    // unchecked static_cast.
    handtekening.Create<ZQCACHandtekening>(this, "handtekening", 1);
    pincodeBekendVraag.Create(this, "pincodeBekendVraag", 1);
    pin.Create(this, "pin", 1);
    CVerzend::Create();
}

bool ZQCACVerzend::Valid() {
    return Memo([&] {
        ZQCAGOM* root = ZQCAGOM::Root();
        return Base()->Valid() && root && root->AangeverPartnerAanwezig();
    });
}

// The answer comes from the return that owns the section; a base that is not a CAangifte counts as
// not the declarant's.
bool ZQCACVerzend::IsAangever() {
    auto* aangifte = dynamic_cast<CAangifte*>(Base());
    return aangifte && Bool(aangifte->IsAangever());
}

// Null without a model, and also when the declarant's send section is not of this income-tax type,
// so callers test the result before using it.
ZQCACVerzend* ZQCACVerzend::VanAangever() {
    CGOM* gom = CGOM::getGOM();
    return gom ? dynamic_cast<ZQCACVerzend*>(VerzendVan(gom->aangever(0))) : nullptr;
}

ZQCACVerzend* ZQCACVerzend::VanPartner() {
    CGOM* gom = CGOM::getGOM();
    return gom ? dynamic_cast<ZQCACVerzend*>(VerzendVan(gom->partner(0))) : nullptr;
}

// Starts from the shared edition and overwrites it with what the host reports. When the host
// reports none, only the supplier code is replaced, and a null code becomes an empty text because
// a std::string cannot be assigned from null.
CVerzend::Editie ZQCACVerzend::ApplicatieEditie() {
    Editie editie = CVerzend::ApplicatieEditie();
    ModelHost::ApplicatieEditie appl;
    if (!ModelHost::get().HostApplicatieEditie(appl)) {
        const char* code = ZQCModelHost::get().HostEDILeverancierCode();
        editie.ediLeverancierCode = code ? code : "";
        return editie;
    }
    editie.minor = appl.minor;
    editie.build = appl.build;
    editie.revision = appl.revision;
    editie.ediLeverancierCode = appl.ediLeverancierCode;
    editie.leverancierCode = appl.leverancierCode;
    editie.operatingSystem = appl.operatingSystem;
    return editie;
}

bool ZQCACVerzend::ApplicatieVerzend() {
    return ModelHost::get().HostVerzend();
}

EVariant ZQCACVerzend::ACTInitVerzenden(const EVariant&, bool, bool) {
    // Type 'P' is what ZQCACPin::Valid compares with, so this switches the PIN block on for a
    // section that applies.
    if (ModelHost::get().IsDranvikVersion()) Handtekening()->HandtekeningType(EVariant('P'), true);
    return EVariant(true);
}

// Does nothing unless the declarant's section is marked as sent. Once that mark is cleared,
// Kenmerk gives an empty text again and Ondertekend falls back to judging the typed PINs.
EVariant ZQCACVerzend::ACTResetVerzenden(const EVariant&, bool, bool) {
    ZQCACVerzend* aangever = VanAangever();
    if (aangever && Bool(aangever->Done())) {
        aangever->Done(EVariant(false));
        aangever->VerzendOk(EVariant(false));
        if (ZQCACVerzend* partner = VanPartner()) partner->VerzendOk(EVariant(false));
    }
    return EVariant(true);
}

bool ZQCACVerzend::HulpGezamenlijkVerzenden() {
    return Memo([&] {
        ZQCAGOM* root = ZQCAGOM::Root();
        if (!Valid() || !root) return false;
        // A joint return settles it at once; the request counts only for a declarant with a fiscal
        // partner.
        if (Bool(root->Aangever()->GezamenlijkeAangifte())) return true;
        return Bool(root->HeeftFiscalePartner()) && verzoek(0)->Valid();
    });
}

EVariant ZQCACVerzend::TXTuwAangifte(const EVariant&, bool, bool) {
    ZQCAGOM* root = ZQCAGOM::Root();
    if (!Valid() || !root) return EVariant(AD_STRING);
    if (!root->Aangever()->gezamenlijkeAangifteVraag(0)->Ja()) return EVariant("uw aangifte");
    const std::string naam = Tekst(root->txt(0)->NaamFiPa());
    return EVariant(("de aangiften van u en " + naam).c_str());
}

// Without a partner digest the reference is the first eight characters of a, or all of a when it
// is shorter. Otherwise the first eight bytes of both are combined with XOR, a shorter text
// counting as zero bytes at its end; 'a' (0x61) with 'b' (0x62) gives 0x03. Because XOR is
// symmetric, swapping two non-empty digests gives the same reference.
std::string ZQCACVerzend::KenmerkVan(const std::string& a, const std::string& b) {
    if (b.empty()) return a.substr(0, 8);
    char bytes[8] = {};
    for (std::size_t i = 0; i < sizeof bytes; ++i) {
        const char x = i < a.size() ? a[i] : '\0';
        const char y = i < b.size() ? b[i] : '\0';
        bytes[i] = static_cast<char>(x ^ y);
    }
    // Eight bytes become twelve Base64 characters, plus one for the terminator. The eight
    // characters kept carry 48 bits, so they represent the first six combined bytes.
    char encoded[13] = {};
    CBase64().Encode(bytes, sizeof bytes, encoded);
    return std::string(encoded, 8);
}

EVariant ZQCACVerzend::Kenmerk(const EVariant&, bool, bool) {
    return Memo([&] {
        ZQCACVerzend* aangever = VanAangever();
        if (!aangever) return EVariant(AD_STRING);
        // The partner's section hands the question to the declarant's, so both persons see one
        // reference; the declarant's own section goes on to compute it.
        if (!IsAangever()) return aangever->Kenmerk();
        if (!Bool(Done())) return EVariant(AD_STRING);
        ZQCACVerzend* partner = VanPartner();
        const std::string a = Tekst(Digest());
        const std::string b = partner ? Tekst(partner->Digest()) : std::string();
        return EVariant(KenmerkVan(a, b).c_str());
    });
}

EVariant ZQCACVerzend::VISBrowserGestart(const EVariant&, bool, bool) {
    ZQCACVerzend* aangever = NaGeldigAdres(*this);
    return EVariant(aangever && !Bool(aangever->BrowserNietGestart()));
}

EVariant ZQCACVerzend::VISBrowserNietGestart(const EVariant&, bool, bool) {
    ZQCACVerzend* aangever = NaGeldigAdres(*this);
    return EVariant(aangever && Bool(aangever->BrowserNietGestart()));
}

EVariant ZQCACVerzend::VISAdresOngeldig(const EVariant&, bool, bool) {
    // NaGeldigAdres also gives null when nothing went over the internet or there is no declarant's
    // section; the first two conditions rule those cases out, leaving an address that is not
    // well-formed.
    return EVariant(Bool(VISViaInternet()) && VanAangever() && !NaGeldigAdres(*this));
}

// The report makes Ondertekend ignore the earlier send, so this stays true until the PIN question
// and both PIN entries are in order again.
EVariant ZQCACVerzend::VISOpnieuwOndertekenen(const EVariant&, bool, bool) {
    ZQCACVerzend* aangever = VanAangever();
    ZQCACHandtekening* handtekening = Handtekening();
    return EVariant(aangever && Bool(aangever->GeenOntvangstbevestigingGekregen()) &&
                    handtekening && handtekening->Valid() && !Ondertekend());
}

// The send clears the PINs, so a PIN that is too short here means that nothing sufficient has been
// typed since. Reporting a missing acknowledgement ends the refusal.
EVariant ZQCACVerzend::ERRVerzondenZonderMelding(const EVariant&, bool, bool) {
    ZQCACHandtekening* handtekening = Handtekening();
    return EVariant(Valid() && IsAangever() && Bool(Done()) && Bool(VerzendOk()) &&
                    !Bool(GeenOntvangstbevestigingGekregen()) && handtekening &&
                    Bool(handtekening->ERRPinTeKort()));
}

EVariant ZQCVerzend::Akkoord() {
    return EVariant(Valid());
}

// ---------------------------------------------------------------------------------------------
// ZQCACHandtekening

bool ZQCACVerzend::Ondertekend() {
    ZQCACHandtekening* handtekening = Handtekening();
    if (!handtekening || !handtekening->Valid()) return false;
    // This person's return went out signed: the send cleared the PINs, the signing stays done
    // until a change makes the return one to send again, or the declarant reports that no
    // acknowledgement of receipt came (sending again starts with signing again).
    ZQCACVerzend* aangever = VanAangever();
    // The report is read from the declarant's section, so it reopens the partner's signing as
    // well; the sent and success flags tested next are this person's own.
    const bool opnieuw = aangever && Bool(aangever->GeenOntvangstbevestigingGekregen());
    if (Bool(Done()) && Bool(VerzendOk()) && !opnieuw) return true;
    // From here the typed PINs decide. This must come after the test for a sent return, whose
    // cleared PINs would otherwise count as not signed.
    if (!pincodeBekendVraag(0)->Ja()) return false;
    return !Bool(handtekening->ERRPinTeKort()) && !Bool(handtekening->ERRPinTeKortPin2()) &&
           !Bool(handtekening->ERRPinOngelijk());
}

// The declarant's signature follows its section; the partner's also needs joint sending, so a
// partner who does not take part is never asked to sign.
bool ZQCACHandtekening::Valid() {
    return Memo([&] {
        auto* sectie = dynamic_cast<ZQCACVerzend*>(Base());
        return sectie && sectie->Valid() &&
               (sectie->IsAangever() || sectie->HulpGezamenlijkVerzenden());
    });
}

// ---------------------------------------------------------------------------------------------
// ZQCACVerzoek

bool ZQCACVerzoek::Valid() {
    return Memo([&] {
        ZQCAGOM* root = ZQCAGOM::Root();
        if (!Base()->Valid() || !root) return false;
        // The choice to be fiscal partners, made by the married or by the cohabiting declarant.
        Component* staat = root->Aangever()->burgerlijkeStaat(0);
        // Both civil states have a question of the same name beneath them; a yes to either is
        // enough, and a state or question that is not found is passed over.
        for (const char* situatie : {"getrouwd", "samenwonend"}) {
            auto* vraag =
                KindVan<CVraag>(KindVan<Component>(staat, situatie), "keuzeFiscalePartnerVraag");
            if (vraag && vraag->Ja()) return true;
        }
        return false;
    });
}

EVariant ZQCACVerzoek::VerzoekFiscPartnerHeelJaar(const EVariant&, bool, bool) {
    return EVariant(Valid());
}

// Gives for example "A en B tekenen" for a declarant A and partner B, and an empty text when the
// partner does not sign along.
EVariant ZQCACVerzoek::TXTNaamAangEnNaamFipaTekenenIkTeken(const EVariant&, bool, bool) {
    auto* sectie = dynamic_cast<ZQCACVerzend*>(Base());
    CGOM* gom = CGOM::getGOM();
    if (!sectie || !gom || !sectie->HulpGezamenlijkVerzenden()) return EVariant(AD_STRING);
    CTxtRepl* txt = gom->txt(0);
    const std::string tekst = Tekst(txt->NaamAang()) + " en " + Tekst(txt->NaamFiPa()) + " tekenen";
    return EVariant(tekst.c_str());
}

// ---------------------------------------------------------------------------------------------
// ZQCACPin

ZQCACVerzend* ZQCACPin::Sectie() const {
    return dynamic_cast<ZQCACVerzend*>(Base());
}

bool ZQCACPin::Valid() {
    return Memo([&] {
        ZQCACVerzend* sectie = Sectie();
        if (!sectie || !sectie->Valid()) return false;
        return Tekst(sectie->Handtekening()->HandtekeningType()) == "P";
    });
}

bool ZQCACPin::IsPinDataAangever(EVariant subject) {
    return Valid() && !subject.IsNil() && Int(subject) == 0;
}

// Index 1 alone is not enough: the partner's signature must apply too, which requires joint
// sending. An empty subject is refused before Int converts it.
bool ZQCACPin::IsPinDataPartner(EVariant subject) {
    if (!Valid() || subject.IsNil() || Int(subject) != 1) return false;
    ZQCACVerzend* partner = ZQCACVerzend::VanPartner();
    return partner && partner->Handtekening()->Valid();
}

bool ZQCACPin::IsPinData(const EVariant& subject) {
    return !subject.IsNil() && Valid() && (IsPinDataAangever(subject) || IsPinDataPartner(subject));
}

// 5 March 2024 at 14:07:09 becomes "20240305140709".
std::string ZQCACPin::DatumTijd(const EVariant& datum, const EVariant& tijd) {
    return datum.Format("JJJJMMDD") + tijd.Format("HHMMSS");
}

EVariant ZQCACPin::BERBerichtSoort(const EVariant&, bool, bool) {
    return EVariant("ZQ");
}

EVariant ZQCACPin::BERGDLNummer(const EVariant&, bool, bool) {
    return EVariant(kGDLNummer);
}

// The period runs from 1 January to 31 December of the model's year; BERTijdVakEind reads the same
// Jaar(), so the two ends stay in one year.
EVariant ZQCACPin::BERTijdVakBegin(const EVariant&, bool, bool) {
    return EVariant(1, 1, ModelHost::get().Jaar());
}

EVariant ZQCACPin::BERTijdVakEind(const EVariant&, bool, bool) {
    return EVariant(31, 12, ModelHost::get().Jaar());
}

EVariant ZQCACPin::BERDatumTijd(const EVariant&, bool, bool) {
    return EVariant(DatumTijd(EDatum::Vandaag(), ETijd::Nu()).c_str());
}

EVariant ZQCACPin::BEROperatingSystem(const EVariant&, bool, bool) {
    ZQCACVerzend* sectie = Sectie();
    // 'L' stands in when the block does not hang under a send section.
    return EVariant(sectie ? sectie->ApplicatieEditie().operatingSystem : 'L');
}

EVariant ZQCACPin::BERPinCode(const EVariant&, bool, bool) {
    // The PIN itself never leaves the signature.
    return EVariant(AD_STRING);
}

// The subject index picks whose number is given: 0 the declarant's, 1 the partner's. Another
// index, or a partner who does not sign, yields an empty text.
EVariant ZQCACPin::BERSofiNr(const EVariant& subject, bool, bool) {
    ZQCAGOM* root = ZQCAGOM::Root();
    if (subject.IsNil() || !root) return EVariant(AD_STRING);
    if (IsPinDataAangever(subject)) return root->Aangever()->soFi(0)->Nr();
    if (IsPinDataPartner(subject)) return root->Partner()->soFi(0)->Nr();
    return EVariant(AD_STRING);
}

// This rule, BERPinProvider and BERPinType share the IsPinData test, so for a given subject they
// are filled or empty together.
EVariant ZQCACPin::BERCustIdType(const EVariant& subject, bool, bool) {
    return EVariant(IsPinData(subject) ? "SOFINR" : "");
}

EVariant ZQCACPin::BERPinProvider(const EVariant& subject, bool, bool) {
    return EVariant(IsPinData(subject) ? "Korvandel" : "");
}

EVariant ZQCACPin::BERPinType(const EVariant& subject, bool, bool) {
    // A fixed label: nothing of the PIN is computed or sent.
    return EVariant(IsPinData(subject) ? "MD5hashed" : "");
}
