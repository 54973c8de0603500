/*
 * Decides which pre-filled debts count, which row stands for a debt listed with both persons, and
 * what interest is shown. Valid is the gate for the row tests, and the list's count builds on it
 * in turn. Answers wrapped in Memo are remembered, while the others are worked out on each call.
 */
#include "form/prefill/Schulden.h"

#include <string>

#include "form/prefill/Ovix.h"
#include "form/return/ZQCGOM.h"

bool COVIXSchuldStand::QueryValidateValue(int member, const char* text) {
    return ovix::ToetsLid(this, member, text);
}

bool ZQCOVIXSchuld::Valid() {
    return Memo([&] {
        if (sOmschrijving.IsNil() || sBSN.IsNil()) return false;
        // One amount is enough: a row with only an end balance passes, and only a row missing all
        // three is dropped.
        if (beginStand(0)->Saldo().IsNil() && eindStand(0)->Saldo().IsNil() &&
            wRenteBedragInEuro.IsNil())
            return false;
        ZQCOvix* eigen = ovix::RecordVan(this);
        // The row counts only in the record of the person whose number it carries.
        if (!eigen || !(sBSN == eigen->SoFiNummer())) return false;
        const char* type = sRecordType.Text();
        return !sRecordType.IsNil() && type && std::string(type) == "06";
    });
}

bool ZQCOVIXSchuld::QueryValidateValue(int member, const char* text) {
    return ovix::ToetsLid(this, member, text);
}

// The holder is not compared, so the same debt in the other person's list matches too. The first
// match wins.
ZQCOVIXSchuld* ZQCOVIXSchuld::VindMijZelf(ZQCOVIXBlokSchuld* lijst) {
    if (!lijst) return nullptr;
    for (int i = 0; i < lijst->MaxAantalRegels(); ++i) {
        ZQCOVIXSchuld* r = lijst->regels(static_cast<unsigned short>(i));
        if (r->sRekeningNummer == sRekeningNummer && r->sOmschrijving == sOmschrijving) return r;
    }
    return nullptr;
}

// The declarant's list goes first: if a debt is in both lists, both rows find the declarant's one,
// and the partner's row is not unique.
bool ZQCOVIXSchuld::IsUniek() {
    ZQCOvix* a = ovix::RecordAangever();
    ZQCOVIXSchuld* gevonden = a ? VindMijZelf(a->schulden(0)) : nullptr;
    if (!gevonden) {
        ZQCOvix* p = ovix::RecordPartner();
        gevonden = p ? VindMijZelf(p->schulden(0)) : nullptr;
    }
    return gevonden == this;
}

EVariant ZQCOVIXSchuld::IsUniekeSchuld(const EVariant&, bool, bool) {
    return EVariant(Valid() && IsUniek());
}

bool ZQCOVIXSchuld::BepaalOvixSchuldZowelAangeverAlsPartner() {
    if (!Valid()) return false;
    ZQCOvix* ander = ovix::IsVanAangever(this) ? ovix::RecordPartner() : ovix::RecordAangever();
    return ander && VindMijZelf(ander->schulden(0)) != nullptr;
}

bool ZQCOVIXSchuld::HulpIsHypotheek() {
    return Valid() && Soort() == EVariant("51");
}

bool ZQCOVIXSchuld::HulpEnOfRekening() {
    if (!Valid()) return false;
    const EVariant ind = IndicatieGezamenlijkBelang();
    return ind == EVariant("02") || ind == EVariant("03");
}

// The end balance is tested first, so a row with both earlier balances gives "ews", not "box3".
EVariant ZQCOVIXSchuld::HulpTPlus1() {
    if (!Valid()) return EVariant(AD_STRING);
    if (!eindStand(0)->SaldoTMinEen().IsNil()) return EVariant("ews");
    if (!beginStand(0)->SaldoTMinEen().IsNil()) return EVariant("box3");
    return EVariant(AD_STRING);
}

bool ZQCOVIXSchuld::HulpDeSchuldIsEenTPlus1Schuld() {
    if (!ovix::OnveranderdePartnerSituatie()) return false;
    const EVariant code = HulpTPlus1();
    if (code == EVariant("box3")) return true;
    // "box3" needs nothing more, but "ews" also depends on the home of the person owning the list.
    // The cast requires the row to sit directly in a debt list.
    return code == EVariant("ews") &&
           static_cast<ZQCOVIXBlokSchuld*>(Base())->MaxEenEigenWoningTevensHeelJaarHoofdverblijf();
}

EVariant ZQCOVIXSchuld::HLPVerschuldigdeRente(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return EVariant(WS_BEDRAG);
        const EVariant euro = RenteBedragInEuro();
        return euro.IsNil() ? RenteBedragEWS() : euro;
    });
}

// Counts valid rows without asking IsUniek, so a debt held by both persons counts in each list.
int ZQCOVIXBlokSchuld::AantalSchulden() {
    return Memo([&] {
        ZQCOvix* eigen = ovix::RecordVan(this);
        if (!eigen || !eigen->Valid()) return 0;
        int aantal = 0;
        for (int i = 0; i < MaxAantalRegels(); ++i)
            if (regels(static_cast<unsigned short>(i))->Valid()) ++aantal;
        return aantal;
    });
}

bool ZQCOVIXBlokSchuld::MaxEenEigenWoningTevensHeelJaarHoofdverblijf() {
    return Memo([&] {
        ZQCOvix* eigen = ovix::RecordVan(this);
        return eigen && eigen->EenWoningHeelJaarHoofdverblijf();
    });
}

EVariant ZQCOVIXBlokSchuld::VISMinimaalEenSchuldAanwezig(const EVariant&, bool, bool) {
    return Memo([&] {
        ZQCOvix* eigen = ovix::RecordVan(this);
        return eigen && eigen->Valid() && AantalSchulden() > 0;
    });
}

EVariant ZQCOVIXBlokSchuld::TXTDepotrente(const EVariant&, bool, bool) {
    return Memo([&] {
        EVariant totaal(WS_BEDRAG);
        if (!Valid()) return totaal;
        for (ZQCOvix* o : {ovix::RecordAangever(), ovix::RecordPartner()}) {
            if (!o) continue;
            const EVariant rente = o->bezittingen(0)->bankRekening(0)->HulpTotaalDepotrente();
            if (rente.IsNil()) continue;
            // The first amount replaces the empty start value: nothing and 120 give 120, 100 and
            // 20 give 120, and without any amount the total stays empty.
            totaal = totaal.IsNil() ? rente : totaal + rente;
        }
        return totaal;
    });
}

EVariant ZQCOVIXBlokSchuld::VISDepotrente(const EVariant&, bool, bool) {
    return EVariant(TXTDepotrente() > EVariant(0));
}
