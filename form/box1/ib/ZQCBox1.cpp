// The rules of the income-tax box 1: the income total with the exempt income of officials, the
// warning on exempted foreign wages, the check of the officials' tick boxes, the tests for
// pre-filled data behind the box 1 items and the question before such a tick is cleared.

#include <array>
#include <string>

#include "form/box1/Box1.h"
#include "form/box1/Box1Rekenen.h"
#include "form/box1/ib/Werk.h"
#include "form/return/OvixSectie.h"
#include "form/return/ZQCAangifte.h"
#include "form/return/ZQCGOM.h"
#include "runtime/blocks/ModelPad.h"
#include "runtime/model/FileMessages.h"
#include "runtime/model/ModelHost.h"
#include "runtime/model/Transaction.h"

using box1::LeegBedrag;

namespace {

// A block of the person's pre-filled data has a full row.
bool OvixBlokGevuld(ZQCACAangifte* aangifte, const char* blok) {
    auto* b = dynamic_cast<CBlok*>(modelpad::Kind(aangifte, {"ovix", blok}));
    return b && b->AantalVolleRegels() > 0;
}

// ---- The debts wizard's totals (debtsplit) ----
// A spending total of the debts wizard reports a debt for the declarant or the partner. Its
// presence tests are not in the total's member table: they are called through the wizards'
// view (a test may answer them by path).
bool SchuldBesteed(const char* totaal, CWizardSectie::Besteding soort) {
    ZQCGOM* root = ZQCGOM::Root();
    CWizardSectie* wizard = root ? root->Aangever()->SchuldWizard() : nullptr;
    const std::string pad = std::string("aangever.schuldWizard.") + totaal;
    for (const bool partner : {false, true}) {
        const std::string lid = pad + (partner ? ".HLPAanwezigPartner()" : ".HLPAanwezig()");
        if (Bool(modelpad::RoepVanafRoot(lid.c_str(), [&] {
                return EVariant(wizard && wizard->BestedingAanwezig(soort, partner));
            })))
            return true;
    }
    return false;
}
// A debt of the debts wizard was spent on the main residence.
bool SchuldHoofdverblijfBesteed() {
    ZQCGOM* root = ZQCGOM::Root();
    CWizardSectie* wizard = root ? root->Aangever()->SchuldWizard() : nullptr;
    return Bool(modelpad::RoepVanafRoot(
        "aangever.schuldWizard.HLPBesteedAanHoofdverblijfAanwezig()",
        [&] { return EVariant(wizard && wizard->HoofdverblijfBesteedAanwezig()); }));
}

}  // namespace

// ---- Construction and reset ----

void ZQCBox1::Create() {
    _vrijfuncVraag.Create(this, "vrijfuncVraag", 1);
    vrijfuncCheck.Create(this, "vrijfuncCheck", 1);
    vrijfunc.Create(this, "vrijfunc", 1);
    _reisaftrekVraag.Create<ZQCReisaftrekVraag>(this, "reisaftrekVraag", 1);
    loon.Create<ZQCLoon>(this, "loon", 1);
    resultaatArbeid.Create<ZQCResultaatArbeid>(this, "resultaatArbeid", 1);
    resultaatVermogen.Create<ZQCResultaatVermogen>(this, "resultaatVermogen", 1);
    inkVoorziening.Create<ZQCInkVoorziening>(this, "inkVoorziening", 1);
    maakEigenwoningen.Maak(_eigenwoningen, this, "eigenwoningen", 1);
    CBox1::Create();
}

void ZQCBox1::InitData() {
    CBox1::InitData();
    bVBOX11Bevestigd = false;
    bVBOX12Bevestigd = false;
    bVBOX13Bevestigd = false;
}

// ---- Totals ----

EVariant ZQCBox1::TotaalNV(const EVariant& v, bool raw, bool notify) {
    EVariant totaal = LeegBedrag();
    if (!Valid()) return totaal;
    totaal = CBox1::TotaalNV(v, raw, notify);
    totaal += vrijfunc(0)->Totaal();
    return totaal;
}

EVariant ZQCBox1::InkomstenAanwezig(const EVariant& v, bool raw, bool notify) {
    if (!Valid()) return EVariant(false);
    if (Bool(CBox1::InkomstenAanwezig(v, raw, notify))) return EVariant(true);
    return EVariant(!vrijfunc(0)->Totaal().IsNil());
}

EVariant ZQCBox1::WRNVrijstellingInkomstenbelasting(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(false);
    const EVariant geclaimd = static_cast<ZQCACAangifte*>(Base())->vrijstVerm(0)->LoonBedrag();
    if (geclaimd.IsNil()) return EVariant(false);
    EVariant ingevuld = loon(0)->buitenland(0)->Totaal();
    if (ingevuld.IsNil()) ingevuld = EVariant(0L);
    return EVariant(geclaimd > ingevuld);
}

EVariant ZQCBox1::ERRVrijfunc(const EVariant&, bool, bool) {
    if (!Valid() || !_vrijfuncVraag(0)->Ja()) return EVariant(false);
    auto* aangever = static_cast<ZQCBox1*>(VanAangever());
    auto* partner = static_cast<ZQCBox1*>(VanPartner());
    CBool* d = aangever->vrijfuncCheck(0);
    CBool* p = partner->vrijfuncCheck(0);
    if (!d->Valid() && !p->Valid()) return EVariant(true);
    return EVariant(!Bool(d->Geselecteerd()) && !Bool(p->Geselecteerd()));
}

// ---- Pre-filled data behind the items ----

bool ZQCBox1::LoonViaOVIXGevuld(ZQCACAangifte* aangifte) {
    return OvixBlokGevuld(aangifte, "loon");
}

bool ZQCBox1::LoonVroegerViaOVIXGevuld(ZQCACAangifte* aangifte) {
    return OvixBlokGevuld(aangifte, "pensioen");
}

bool ZQCBox1::AfkoopsommenViaOVIXGevuld(ZQCACAangifte* aangifte) {
    return OvixBlokGevuld(aangifte, "afkoopsommen");
}

bool ZQCBox1::LoonBuitenlandViaOVIXGevuld(ZQCACAangifte* aangifte) {
    return OvixBlokGevuld(aangifte, "buitlndPensioen");
}

bool ZQCBox1::InkVoorzieningViaOVIXGevuld(ZQCACAangifte* aangifte) {
    Component* blok = modelpad::Kind(aangifte, {"ovix", "lijfrentepremies"});
    return blok && blok->Valid();
}

bool ZQCBox1::EigenWoningViaOVIXGevuld() {
    // The real-estate wizard first: a main residence, then a special own-home situation.
    ZQCGOM* root = ZQCGOM::Root();
    if (root && root->Aangever()->OnrZakenWizard()->EigenWoningTePlaatsen()) return true;
    // Then the debts wizard's main-residence total (third in the order).
    return SchuldHoofdverblijfBesteed();
}

bool ZQCBox1::ResultaatArbeidViaOVIXGevuld(ZQCACAangifte*) {
    return SchuldBesteed("besteedAanOverigWerkTotaal", CWizardSectie::Besteding::OverigWerk);
}

bool ZQCBox1::ResultaatVermogenViaOVIXGevuld(ZQCACAangifte*) {
    if (SchuldBesteed("besteedAanTBSOnroerendeZaakTotaal",
                      CWizardSectie::Besteding::TBSOnroerendeZaak))
        return true;
    // A visible property of the real-estate wizard taken over from either person's data.
    ZQCGOM* root = ZQCGOM::Root();
    return root && root->Aangever()->OnrZakenWizard()->PandUitVoorinvulling();
}

EVariant ZQCBox1::GetGeselecteerdOld(CBool* vinkje) {
    return CTransaction::GetLastValue(vinkje->Item(), vinkje->MethodID("bGeselecteerd"));
}

// ---- The question before a pre-filled tick is cleared ----

struct ZQCBox1::Item {
    bool (*test)(ZQCACAangifte*);  // null: the own-home test, without a person
    CBool* (*vraag)();
    CBool* (*check)(CBox1*);  // null: no per-person check
};

namespace {

// A current value is not set when it is empty or false; the none value does not count.
bool NietGezet(const EVariant& waarde) {
    return !waarde.IsNone() && !Bool(waarde);
}

}  // namespace

EVariant ZQCBox1::VraagBijUitvinken(const Item* items, int aantal, bool& bevestigd) {
    if (!Valid() || bevestigd) return EVariant(true);
    ZQCAGOM* root = ZQCAGOM::Root();
    if (!root) return EVariant(true);
    ZQCACAangifte* d = root->Aangever();
    ZQCACAangifte* p = root->Partner();
    bool uitgevinkt = false;
    for (int i = 0; i < aantal && !uitgevinkt; ++i) {
        const Item& item = items[i];
        const bool testD = item.test ? item.test(d) : EigenWoningViaOVIXGevuld();
        const bool testP = item.test ? item.test(p) : false;
        if (!testD && !testP) continue;
        CBool* vraag = item.vraag();
        const bool vraagVoor = Bool(GetGeselecteerdOld(vraag));
        bool dVoor = false;
        bool pVoor = false;
        CBool* checkD = item.check ? item.check(d->box1(0)) : nullptr;
        CBool* checkP = item.check ? item.check(p->box1(0)) : nullptr;
        if (checkD && testD) dVoor = Bool(GetGeselecteerdOld(checkD));
        if (checkP && testP) pVoor = Bool(GetGeselecteerdOld(checkP));
        uitgevinkt = (vraagVoor && NietGezet(vraag->Geselecteerd())) ||
                     (dVoor && NietGezet(checkD->Geselecteerd())) ||
                     (pVoor && NietGezet(checkP->Geselecteerd()));
    }
    if (!uitgevinkt) return EVariant(true);
    const std::array<int, 2> meldingen = {kMeldingVinkjeUit, kMeldingDoorgaan};
    if (!MsgBoxGOMInfo(ModelHost::get(), meldingen)) return EVariant(false);
    bevestigd = true;
    return EVariant(true);
}

EVariant ZQCBox1::ACTVooringevuldeVinkjesVBOX11Uitgevinkt(const EVariant&, bool, bool) {
    static const Item items[] = {
        {&LoonViaOVIXGevuld, [] { return _binnenlandVraag(0); },
         [](CBox1* b) -> CBool* { return b->loonCheck(0); }},
        {&LoonVroegerViaOVIXGevuld, [] { return _pensioenVraag(0); },
         [](CBox1* b) -> CBool* { return b->pensioenCheck(0); }},
        {&AfkoopsommenViaOVIXGevuld, [] { return _afkoopsomLijfrenteVraag(0); },
         [](CBox1* b) -> CBool* { return b->afkoopsomLijfrenteCheck(0); }},
        {&LoonBuitenlandViaOVIXGevuld, [] { return _buitenlandVraag(0); },
         [](CBox1* b) -> CBool* { return b->loonBuitenlandCheck(0); }},
        {nullptr, [] { return _eigenWoningVraag(0); }, nullptr},
    };
    return VraagBijUitvinken(items, 5, bVBOX11Bevestigd);
}

EVariant ZQCBox1::ACTVooringevuldeVinkjesVBOX12Uitgevinkt(const EVariant&, bool, bool) {
    static const Item items[] = {
        {&ResultaatArbeidViaOVIXGevuld, [] { return _resultaatArbeidVraag(0); },
         [](CBox1* b) -> CBool* { return b->resultaatArbeidCheck(0); }},
        {&ResultaatVermogenViaOVIXGevuld, [] { return _resultaatVermogenVraag(0); },
         [](CBox1* b) -> CBool* { return b->resultaatVermogenCheck(0); }},
    };
    return VraagBijUitvinken(items, 2, bVBOX12Bevestigd);
}

EVariant ZQCBox1::ACTVooringevuldeVinkjesVBOX13Uitgevinkt(const EVariant&, bool, bool) {
    static const Item items[] = {
        {&InkVoorzieningViaOVIXGevuld, [] { return _inkVoorzieningVraag(0); },
         [](CBox1* b) -> CBool* { return b->inkVoorzieningCheck(0); }},
    };
    return VraagBijUitvinken(items, 1, bVBOX13Bevestigd);
}
