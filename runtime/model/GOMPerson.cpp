// The model root's send status, person data and print rules: what the application object, the
// return file writer, the text placeholders and the submission ask of the two returns without
// walking the tree. Reads go through the members' accessors without raw (a section that does
// not apply reads as nil), writes without raw and without notification (a section that does not
// apply stores nothing).

#include <cstdio>
#include <string>

#include "runtime/model/Aangifte.h"
#include "runtime/model/GOM.h"
#include "runtime/model/ModelHost.h"
#include "runtime/model/Verzend.h"
#include "runtime/values/EDatum.h"

namespace {

// Texts of the print rules.
constexpr int kMeldingDoneWaarschuwing = 16152;
constexpr int kMeldingLabelNaam = 16153;
constexpr int kMeldingLabelBurgerServiceNummer = 16154;

// Gives null both when the return has no Verzend and when handtekening(0) gives none, so callers
// such as PinAangever need only one test before they read from it.
CHandtekening* HandtekeningVan(CAangifte* aangifte) {
    CVerzend* verzend = VerzendVan(aangifte);
    return verzend ? verzend->handtekening(0) : nullptr;
}

// Accepts null, so callers can pass aangever(0), partner(0) or aangifte() straight in and test
// only the result.
CSoFiNp* SofiVan(CAangifte* aangifte) {
    return aangifte ? aangifte->soFi(0) : nullptr;
}

CGeboorte* GeboorteVan(CAangifte* aangifte) {
    return aangifte ? aangifte->geboorte(0) : nullptr;
}

EVariant Melding(int number) {
    const char* text = ModelHost::get().GetMelding(number, nullptr);
    // A number for which the host gives no text yields an empty string, because a null pointer
    // must not reach the EVariant.
    return EVariant(text ? text : "");
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Rules

EVariant CGOM::VersieNummerApplicatie(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(AD_STRING);
    const ModelHost& host = ModelHost::get();
    // Two ints of 32 bits need at most 23 characters with the dot, plus the terminator, so 32
    // bytes hold any version. The minor number is not padded: 3 and 5 give "3.5", not "3.05".
    char text[32];
    std::snprintf(text, sizeof text, "%d.%d", host.MajorVersie(), host.MinorVersie());
    return EVariant(text);
}

// Cannot be true together with PRTBezigPartner, since that one needs the partner to be selected
// and this one needs the opposite. Both are false when the declarant is selected and has no fiscal
// partner.
EVariant CGOM::PRTBezigAangeverHeeftFiscalePartner(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(false);
    return EVariant(!PartnerSelected() && Bool(HeeftFiscalePartner()));
}

EVariant CGOM::PRTBezigPartner(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(false);
    return EVariant(PartnerSelected());
}

EVariant CGOM::PRTVandaag(const EVariant&, bool, bool) {
    // The value gets its date kind first and today's date only when the root is valid, so callers
    // receive the same kind of value in both cases.
    EVariant vandaag(DateKind(true, false));
    if (Valid()) vandaag.Init(EDatum::Vandaag());
    return vandaag;
}

EVariant CGOM::PRTVoorblad(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(false);
    return EVariant(ModelHost::get().IsDranvikVersion());
}

EVariant CGOM::PRTNaam(const EVariant&, bool, bool) {
    // The selected return is looked up only on a valid root, and the lookup may still give null;
    // both cases end in the same string-typed result.
    CAangifte* selected = Valid() ? aangifte() : nullptr;
    return selected ? selected->Naam() : EVariant(AD_STRING);
}

EVariant CGOM::PRTLabelNaam(const EVariant&, bool, bool) {
    return Valid() ? Melding(kMeldingLabelNaam) : EVariant(AD_STRING);
}

EVariant CGOM::PRTBurgerServiceNummer(const EVariant&, bool, bool) {
    CSoFiNp* sofi = Valid() ? SofiVan(aangifte()) : nullptr;
    // Print uses TXTNr, whereas GetSofiAangever and GetSofiPartner hand out Nr.
    return sofi ? sofi->TXTNr() : EVariant(AD_STRING);
}

EVariant CGOM::PRTLabelBurgerServiceNummer(const EVariant&, bool, bool) {
    return Valid() ? Melding(kMeldingLabelBurgerServiceNummer) : EVariant(AD_STRING);
}

EVariant CGOM::PRTDoneWaarschuwing(const EVariant&, bool, bool) {
    return Valid() ? Melding(kMeldingDoneWaarschuwing) : EVariant(AD_STRING);
}

// The declarant must be done, and the partner too if there is one. With the declarant done and the
// partner not, the result is false; without a fiscal partner the declarant alone decides.
EVariant CGOM::VPersoonDone(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(false);
    // The validity test stays outside Memo, so the answer for an invalid root is not computed
    // through it. Every return in the lambda must be a bool, or its return type cannot be deduced.
    return Memo([&] {
        CAangifte* declarant = aangever(0);
        if (!declarant || !Bool(declarant->Done())) return false;
        if (!Bool(HeeftFiscalePartner())) return true;
        CAangifte* fiscalPartner = partner(0);
        // A fiscal partner that is reported but has no return object counts as not done.
        return fiscalPartner && Bool(fiscalPartner->Done());
    });
}

EVariant CGOM::FiscaleDagenInAangifteJaar(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(WS_GETAL);
    return EVariant(fiscaleDagenInAangifteJaar);
}

EVariant CGOM::VISUseScreenReader(const EVariant&, bool, bool) {
    // Constant, and unlike the other rules here it does not depend on Valid().
    return EVariant(false);
}

// ---------------------------------------------------------------------------------------------
// Send status of the selected person

void CGOM::SetVerzendType(eSendType type) {
    if (CVerzend* verzend = VerzendVan(aangifte())) {
        // The enum is stored as a single char, matching the AD_CHAR value that GetVerzendType
        // gives when there is no Verzend.
        verzend->VerzendType(EVariant(static_cast<char>(type)));
    }
}

EVariant CGOM::GetVerzendType() {
    CVerzend* verzend = VerzendVan(aangifte());
    return verzend ? verzend->VerzendType() : EVariant(AD_CHAR);
}

void CGOM::SetVerzendOk(bool ok) {
    if (CVerzend* verzend = VerzendVan(aangifte())) verzend->VerzendOk(EVariant(ok));
}

EVariant CGOM::GetVerzendOk() {
    CVerzend* verzend = VerzendVan(aangifte());
    return verzend ? verzend->VerzendOk() : EVariant(AD_BOOLEAN);
}

void CGOM::SetVerzendTijdstip(const char* time) {
    if (CVerzend* verzend = VerzendVan(aangifte())) {
        verzend->VerzendTijdstip(EVariant(time));
    }
}

EVariant CGOM::GetVerzendTijdstip() {
    CVerzend* verzend = VerzendVan(aangifte());
    return verzend ? verzend->VerzendTijdstip() : EVariant(AD_STRING);
}

// Reads the declarant's time whichever person is selected, while GetVerzendTijdstip follows the
// selection.
EVariant CGOM::GetVerzendTijdstipAangever() {
    CVerzend* verzend = VerzendVan(aangever(0));
    return verzend ? verzend->VerzendTijdstip() : EVariant(AD_STRING);
}

EVariant CGOM::GetVerzendTijdstipPartner() {
    CVerzend* verzend = VerzendVan(partner(0));
    return verzend ? verzend->VerzendTijdstip() : EVariant(AD_STRING);
}

// ---------------------------------------------------------------------------------------------
// Person data

EVariant CGOM::GeboorteDatumAangever() {
    CGeboorte* geboorte = GeboorteVan(aangever(0));
    return geboorte ? geboorte->Geboorte() : EVariant(AD_DATUM);
}

EVariant CGOM::GeboorteDatumPartner() {
    // Without a partner return the helper passes the null on, and the caller gets a date-typed
    // value instead of a failure.
    CGeboorte* geboorte = GeboorteVan(partner(0));
    return geboorte ? geboorte->Geboorte() : EVariant(AD_DATUM);
}

EVariant CGOM::GetSofiAangever() {
    CSoFiNp* sofi = SofiVan(aangever(0));
    return sofi ? sofi->Nr() : EVariant(AD_STRING);
}

EVariant CGOM::GetSofiPartner() {
    CSoFiNp* sofi = SofiVan(partner(0));
    return sofi ? sofi->Nr() : EVariant(AD_STRING);
}

EVariant CGOM::NaamAangever() {
    CAangifte* declarant = aangever(0);
    return declarant ? declarant->Naam() : EVariant(AD_STRING);
}

EVariant CGOM::NaamPartner() {
    CAangifte* fiscalPartner = partner(0);
    return fiscalPartner ? fiscalPartner->Naam() : EVariant(AD_STRING);
}

EVariant CGOM::PinAangever() {
    CHandtekening* handtekening = HandtekeningVan(aangever(0));
    return handtekening ? handtekening->Pin1() : EVariant(AD_STRING);
}

EVariant CGOM::PinPartner() {
    CHandtekening* handtekening = HandtekeningVan(partner(0));
    return handtekening ? handtekening->Pin1() : EVariant(AD_STRING);
}

// Writes to the declarant's Verzend even while the partner is selected.
// VerzondenDoorgaanMetVerzenden tests that same object, so the two must keep using the same
// person.
void CGOM::SetVerzendDone(EVariant done) {
    if (CVerzend* verzend = VerzendVan(aangever(0))) verzend->Done(done);
}

bool CGOM::VerzendenAangever() {
    CVerzend* verzend = VerzendVan(aangever(0));
    // A person without a Verzend counts as not having agreed.
    return verzend && Bool(verzend->Akkoord());
}

bool CGOM::VerzendenPartner() {
    CVerzend* verzend = VerzendVan(partner(0));
    return verzend && Bool(verzend->Akkoord());
}

// Returns true when sending may go on. If the declarant has no Verzend or it is not done, that is
// immediate and the host is not asked.
bool CGOM::VerzondenDoorgaanMetVerzenden() {
    CVerzend* verzend = VerzendVan(aangever(0));
    if (!verzend || !Bool(verzend->Done())) return true;
    ModelHost& host = ModelHost::get();
    // A refusal leaves before either reset, so the done state and the host's flags stay as they
    // were.
    if (!host.HostAcceptValue(false, true)) return false;
    // Both resets belong together: the model's send screen and the host's own send flags are
    // cleared only after the host has accepted.
    verzend->ACTResetVerzendScherm();
    host.ResetVerzendFlags();
    return true;
}
