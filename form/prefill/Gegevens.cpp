/*
 * Answers questions about the household by asking the same thing of the declarant's and the
 * partner's pre-filled records. The VIS and TXT rules test Valid() first, then usually go through
 * EenVanBeide, so one person with matching data is enough. The parental-authority helpers are
 * stricter: there a single relation that does not fit gives false. The popup test combines the use
 * of pre-filled data with the flag that ACTDoOkay sets, so confirming once keeps it closed.
 */
#include "form/prefill/Gegevens.h"

#include "form/prefill/Ovix.h"
#include "form/return/ZQCGOM.h"

namespace {

// Each person's record, the declarant's first; a missing one is skipped.
template <class Test>
bool EenVanBeide(Test test) {
    for (ZQCOvix* o : {ovix::RecordAangever(), ovix::RecordPartner()})
        if (o && test(o)) return true;
    return false;
}

// HasOVIX is read from the declarant's record even when eigen is the partner's, so without a
// declarant record the partner's answer is false too. A missing root does not block the answer;
// only a root that is starting does.
bool GebruiktOvix(ZQCOvix* eigen) {
    ZQCOvix* a = ovix::RecordAangever();
    ZQCGOM* root = ZQCGOM::Root();
    return a && eigen && Bool(a->HasOVIX()) && !eigen->SoFiNummer().IsNil() &&
           !(root && Bool(root->VISIsStarting()));
}

// Every partner that the person's pre-filled relations name is the return's whole-year fiscal
// partner, whose citizen number in the return is given.
bool PartnersZijnFiscalePartner(ZQCOvix* eigen, const EVariant& nummerInAangifte) {
    // Callers check eigen for null first, as it is used here without a test.
    ZQCGOM* root = ZQCGOM::Root();
    const bool heelJaar = root && Bool(root->HeleJaarFiscalePartner());
    for (int i = 0; i < eigen->relaties.Count(); ++i) {
        COVIXRelatieGegevens* r = eigen->relaties(static_cast<unsigned short>(i));
        // Relations other than partners are passed over. With two partner relations under
        // different numbers at least one differs from nummerInAangifte, so the result is false.
        if (!Bool(r->IsPartner())) continue;
        if (!heelJaar || !(r->BSN() == nummerInAangifte)) return false;
    }
    // Also reached when no relation is a partner: such a person passes whatever heelJaar holds.
    return true;
}

}  // namespace

EVariant ZQCGegevens::ACTDoOkay(const EVariant&, bool, bool) {
    // Kept outside the undo log: a cancelled screen does not bring the warning back.
    if (!Bool(bPopupDone)) bPopupDone = EVariant(true);
    return EVariant(true);
}

// Falls back from Naam to the addressee's name when the first is nil or empty, and gives an empty
// string when neither has a value.
std::string ZQCOvix::NaamInOverzicht() {
    const EVariant naam = Naam();
    if (!naam.IsNil() && !naam.Get().empty()) return naam.Get();
    const EVariant geadresseerde = NaamGeadresseerde();
    return geadresseerde.IsNil() ? std::string() : geadresseerde.Get();
}

EVariant ZQCGegevens::TXTNaamAangNaamFiPa(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(AD_STRING);
    ZQCOvix* a = ovix::RecordAangever();
    ZQCOvix* p = ovix::RecordPartner();
    std::string tekst = a ? a->NaamInOverzicht() : std::string();
    // The partner is named only when using pre-filled data. That rule needs the declarant's
    // record, so a missing one cannot leave a text that begins with " en ".
    if (p && Bool(VISPartnerGebruiktOVIX())) tekst += " en " + p->NaamInOverzicht();
    return EVariant(tekst.c_str());
}

EVariant ZQCGegevens::TXTEnKinderenGegBank(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(AD_STRING);
    const bool kind = EenVanBeide(
        [](ZQCOvix* o) { return Bool(o->bezittingen(0)->bankRekening(0)->VISRekeningKind()); });
    // The leading space lets the words follow directly on a preceding text.
    return kind ? EVariant(" en kinderen") : EVariant(AD_STRING);
}

EVariant ZQCGegevens::TXTEnKinderenGegBeleg(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(AD_STRING);
    // A child's account may show up only in the dividend list, so both lists are tried, each for
    // both persons.
    const bool kind =
        EenVanBeide([](ZQCOvix* o) {
            return Bool(o->bezittingen(0)->effectenRekening(0)->VISRekeningKind());
        }) ||
        EenVanBeide([](ZQCOvix* o) { return Bool(o->dividendbelasting(0)->VISRekeningKind()); });
    return kind ? EVariant(" en kinderen") : EVariant(AD_STRING);
}

EVariant ZQCGegevens::VISInkomsten(const EVariant&, bool, bool) {
    return EVariant(Memo(
        [&] { return Valid() && EenVanBeide([](ZQCOvix* o) { return o->heeftInkomsten(); }); }));
}

EVariant ZQCGegevens::VISOnroerendeZaken(const EVariant&, bool, bool) {
    return EVariant(Memo([&] {
        return Valid() && EenVanBeide([](ZQCOvix* o) {
                   return Bool(o->onroerendeZaken(0)->VISOnroerendeZaken());
               });
    }));
}

EVariant ZQCGegevens::VISBankrekeningen(const EVariant&, bool, bool) {
    return EVariant(Memo([&] {
        return Valid() && EenVanBeide([](ZQCOvix* o) {
                   return Bool(o->VISBankRekeningen()) || Bool(o->VISBankRekeningenBuitenland());
               });
    }));
}

EVariant ZQCGegevens::VISBeleggingen(const EVariant&, bool, bool) {
    return EVariant(Memo([&] {
        return Valid() &&
               (EenVanBeide([](ZQCOvix* o) { return Bool(o->VISEffectenRekeningen()); }) ||
                EenVanBeide([](ZQCOvix* o) { return Bool(o->VISDividendbelasting()); }) ||
                EenVanBeide(
                    [](ZQCOvix* o) { return Bool(o->VISBeleggingsRekeningenBuitenland()); }));
    }));
}

EVariant ZQCGegevens::VISSchulden(const EVariant&, bool, bool) {
    return EVariant(Valid() && EenVanBeide([](ZQCOvix* o) {
                        return Bool(o->schulden(0)->VISMinimaalEenSchuldAanwezig());
                    }));
}

EVariant ZQCGegevens::VISBouwdepots(const EVariant&, bool, bool) {
    return EVariant(Valid() && EenVanBeide([](ZQCOvix* o) {
                        return Bool(o->bezittingen(0)->bankRekening(0)->VISBouwdepot());
                    }));
}

// A building deposit is held among the bank accounts, yet it opens the debt overview as well: no
// debts and one deposit still gives true.
EVariant ZQCGegevens::VISSchuldenOverzicht(const EVariant&, bool, bool) {
    return EVariant(Valid() && (Bool(VISSchulden()) || Bool(VISBouwdepots())));
}

EVariant ZQCGegevens::VISUitgavenLijfrente(const EVariant&, bool, bool) {
    return EVariant(Memo([&] {
        return Valid() && EenVanBeide([](ZQCOvix* o) { return o->heeftUitgavenLijfrente(); });
    }));
}

EVariant ZQCGegevens::VISStudiefinanciering(const EVariant&, bool, bool) {
    return EVariant(Memo([&] {
        return Valid() && EenVanBeide([](ZQCOvix* o) { return o->studieFinanciering(0)->Valid(); });
    }));
}

EVariant ZQCGegevens::VISTeVerrekenenBedragen(const EVariant&, bool, bool) {
    return EVariant(Memo([&] {
        return Valid() &&
               EenVanBeide([](ZQCOvix* o) { return o->VAVT(0)->AantalVolleRegels() > 0; });
    }));
}

EVariant ZQCGegevens::VISAangeverGebruiktOVIX(const EVariant&, bool, bool) {
    return EVariant(Memo([&] { return Valid() && GebruiktOvix(ovix::RecordAangever()); }));
}

EVariant ZQCGegevens::VISPartnerGebruiktOVIX(const EVariant&, bool, bool) {
    return EVariant(Memo([&] { return Valid() && GebruiktOvix(ovix::RecordPartner()); }));
}

EVariant ZQCGegevens::VISHeeftOvixKinderen(const EVariant&, bool, bool) {
    // Looking at the first place is enough, because VoegKinderenToe fills the places from 0
    // upward.
    return EVariant(Memo([&] { return Valid() && kinderen(0)->Valid(); }));
}

EVariant ZQCGegevens::WRNOvixGegevensNietBekeken(const EVariant&, bool, bool) {
    return EVariant(Valid() && !Bool(PopupDone()));
}

bool ZQCGegevens::OvixPopupTonen() {
    const bool inGebruik = Bool(VISAangeverGebruiktOVIX()) || Bool(VISPartnerGebruiktOVIX());
    return inGebruik && Bool(WRNOvixGegevensNietBekeken());
}

// One pass does both the duplicate check and the placing. Filled places come first, so a known
// number is met before a free place: with places 0 and 1 taken, a child equal to place 1 stops at
// i = 1, and a new one lands in place 2.
void ZQCGegevens::VoegKinderenToe(COVIXRelatieGegevens* kind) {
    for (int i = 0; i < kMaxKinderen; ++i) {
        COVIXRelatieGegevens* plaats = kinderen(static_cast<unsigned short>(i));
        if (!plaats->Valid()) {
            plaats->NeemOver(kind);
            return;
        }
        if (plaats->BSN() == kind->BSN()) return;
    }
}

bool ZQCGegevens::HulpAangeverHeeftVolledigOuderlijkGezag() {
    return Memo([&] {
        ZQCGOM* root = ZQCGOM::Root();
        ZQCOvix* a = ovix::RecordAangever();
        if (!Valid() || !root || !a) return false;
        // The comparison crosses over: the declarant's relations are held against the partner's
        // number in the return, and the partner's helper does the reverse.
        return PartnersZijnFiscalePartner(a, root->Partner()->soFi(0)->Nr());
    });
}

bool ZQCGegevens::HulpPartnerHeeftVolledigOuderlijkGezag() {
    return Memo([&] {
        ZQCGOM* root = ZQCGOM::Root();
        ZQCOvix* p = ovix::RecordPartner();
        if (!Valid() || !root || !p) return false;
        return PartnersZijnFiscalePartner(p, root->Aangever()->soFi(0)->Nr());
    });
}

bool ZQCGegevens::HulpVolledigOuderlijkGezag() {
    if (!Valid()) return false;
    ZQCOvix* p = ovix::RecordPartner();
    // Without a partner record the partner's helper would give false, so it is asked only when
    // that record exists and carries a citizen number; otherwise the declarant's result decides
    // alone.
    if (p && !p->SoFiNummer().IsNil())
        return HulpAangeverHeeftVolledigOuderlijkGezag() &&
               HulpPartnerHeeftVolledigOuderlijkGezag();
    return HulpAangeverHeeftVolledigOuderlijkGezag();
}
