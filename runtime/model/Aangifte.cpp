/*
 * Answers the rules of a birth date and of a person's return, and makes the sections each return
 * holds. The helpers fetch the two persons' returns from the model root at each call and give nil
 * text when the root, the return or its number section is absent, so the rules can combine them
 * without null checks. The partner's return inherits these rules and differs in when it applies
 * and in not being the declarant's.
 */
#include "runtime/model/Aangifte.h"

#include <string>

#include "runtime/model/GOM.h"
#include "runtime/model/ModelHost.h"
#include "runtime/text/MessageKinds.h"

namespace {

// Messages of the send-period check.
constexpr int kMeldingVerzendtermijnTitel = 1810;
constexpr int kMeldingVerzendtermijnZonderDatum = 15238;
constexpr int kMeldingVerzendtermijnMetDatum = 15239;

// Message severity and style of the model host.

bool HeeftFiscalePartner() {
    CGOM* gom = CGOM::getGOM();
    return gom && Bool(gom->HeeftFiscalePartner());
}

// The citizen number (sNr, read plainly) of a person's return; nil text when there is none.
EVariant Sofinummer(CAangifte* aangifte) {
    if (!aangifte) return EVariant(AD_STRING);
    CSoFiNp* sofi = aangifte->soFi(0);
    return sofi ? sofi->Nr() : EVariant(AD_STRING);
}

EVariant NaamVan(CAangifte* aangifte) {
    return aangifte ? aangifte->Naam() : EVariant(AD_STRING);
}

CAangifte* Aangever() {
    CGOM* gom = CGOM::getGOM();
    return gom ? gom->aangever(0) : nullptr;
}

CAangifte* Partner() {
    CGOM* gom = CGOM::getGOM();
    return gom ? gom->partner(0) : nullptr;
}

// The text of a message (a copy: the host may hand out one buffer).
std::string MeldingTekst(int number) {
    const char* text = ModelHost::get().GetMelding(number, nullptr);
    return text ? text : "";
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// CGeboorte

EVariant CGeboorte::Geboorte(const EVariant&, bool, bool) {
    const EVariant datum = _Geboorte();
    if (!Valid() || datum.IsNil()) return EVariant(AD_DATUM);
    // Only a date with both day and month 0 is moved: 00-00-1950 becomes 1-7-1950, while
    // 00-05-1950 is returned as typed.
    if (datum.Day() == 0 && datum.Month() == 0 && datum.Year() != 0) {
        EVariant juli(datum);
        juli.Init(EVariant(1, 7, datum.Year()));
        return juli;
    }
    return datum;
}

EVariant CGeboorte::WRNGeboortedatum0000(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(false);
    // Tests the stored date, because Geboorte() has already replaced the zeros by 1 July.
    const EVariant datum = _Geboorte();
    return EVariant(!datum.IsNil() && datum.Day() == 0 && datum.Month() == 0 && datum.Year() != 0);
}

bool CGeboorte::Beantwoord() {
    return Valid() && !Geboorte().IsNil();
}

// ---------------------------------------------------------------------------------------------
// CAangifte

void CAangifte::Create() {
    // With a count of 1 MakeName adds no "(0)", so the sections are found by path under these
    // plain names.
    soFi.Create(this, "soFi", 1);
    geboorte.Create(this, "geboorte", 1);
    verzend.Create(this, "verzend", 1);
}

EVariant CAangifte::IsAangever(const EVariant&, bool, bool) {
    return EVariant(true);
}

EVariant CAangifte::SofinrsZelfde(const EVariant&, bool, bool) {
    if (!Valid() || !HeeftFiscalePartner()) return EVariant(false);
    return EVariant(Sofinummer(Partner()) == Sofinummer(Aangever()));
}

EVariant CAangifte::VISIsWindowsVersie(const EVariant&, bool, bool) {
    return EVariant(false);
}

EVariant CAangifte::ACTAangifteBestaat(const EVariant&, bool, bool) {
    // False keeps the user on the screen: the save would write over that return.
    CGOM* gom = CGOM::getGOM();
    return EVariant(!(gom && gom->AangifteBestaat()));
}

// Only informs: the answer is true whether or not the period has passed.
EVariant CAangifte::ACTCheckVerzendtermijn(const EVariant&, bool, bool) {
    ModelHost& host = ModelHost::get();
    if (host.VerzendtermijnVerstreken()) {
        const char* datum = host.VerzendDatum();
        const int tekst =
            datum && *datum ? kMeldingVerzendtermijnMetDatum : kMeldingVerzendtermijnZonderDatum;
        // Both texts must last until the call below, so the title is copied before the body is
        // fetched.
        const std::string titel = MeldingTekst(kMeldingVerzendtermijnTitel);
        const std::string body = MeldingTekst(tekst);
        host.CreateMessageWithTitle(msg::kInformatie, body.c_str(), msg::kStijlOk, titel.c_str());
    }
    return EVariant(true);
}

EVariant CAangifte::BERBelanghebbendeID(const EVariant& value, bool, bool) {
    if (value.IsNil()) return EVariant(AD_STRING);
    switch (Int(value)) {
        case 0:
            return Sofinummer(Aangever());
        case 1:
            // Nil text here tells the caller that there is no party 1, even when a partner's
            // return with a number exists.
            return PartnerMoetTekenen() ? Sofinummer(Partner()) : EVariant(AD_STRING);
        default:
            return EVariant(AD_STRING);
    }
}

EVariant CAangifte::BERBelanghebbendeNaam(const EVariant& value, bool, bool) {
    if (value.IsNil()) return EVariant(AD_STRING);
    switch (Int(value)) {
        case 0:
            return NaamVan(Aangever());
        case 1:
            return PartnerMoetTekenen() ? NaamVan(Partner()) : EVariant(AD_STRING);
        default:
            return EVariant(AD_STRING);
    }
}

EVariant CAangifte::BERBelanghebbendeSoort(const EVariant& value, bool, bool) {
    // The kind follows the number: a party whose number is nil, such as 1 when the partner need
    // not sign, has no kind either.
    if (BERBelanghebbendeID(value).IsNil()) return EVariant(AD_STRING);
    return EVariant("BSN");
}

// ---------------------------------------------------------------------------------------------
// CPartner

bool CPartner::Valid() {
    // Asks Component::Valid, since CAangifte::Valid is true unconditionally. While this is false,
    // AccessValue answers reads that are not raw without the stored content, which itself stays in
    // place.
    return Component::Valid() && HeeftFiscalePartner();
}

EVariant CPartner::IsAangever(const EVariant&, bool, bool) {
    return EVariant(false);
}
