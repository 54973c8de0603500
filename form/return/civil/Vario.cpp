// The section-selection snapshot: which tick boxes that both partners share were ticked, and
// which of them the declarant ticked for himself. When the joint return ends, shared ticks that
// were only the partner's are taken away; when it begins, the declarant's own tick boxes take
// the shared answers. The snapshot is held by the program for both returns and never saved;
// every tick and done flag it changes is written through its accessor, so a rolled-back screen
// undoes it.

#include <initializer_list>

#include "form/return/ZQCGOM.h"
#include "runtime/blocks/ModelPad.h"

namespace {

using modelpad::Kind;
using modelpad::NietDone;
using modelpad::ResetKinderen;
using modelpad::Vinkje;
using modelpad::ZetVinkje;

// The groups of rows, in the order in which their done flags are cleared.
enum Groep { kWerk, kAndereInkomsten, kLijfrente, kTeVerrekenen, kBijzondereSituaties, kGroepen };

struct RijDef {
    const char* sectie;  // the declarant's section that holds the own tick box
    const char* vraag;   // the shared question (a child of that section's class)
    const char* check;   // the declarant's own tick box
    Groep groep;
    bool opToepassing;  // the shared state is whether the question applies, not its tick
};

constexpr RijDef kRijen[ZQCACAangifte::kVarioRijen] = {
    {"box1", "binnenlandVraag", "loonCheck", kWerk, false},
    {"box1", "pensioenVraag", "pensioenCheck", kWerk, false},
    {"box1", "afkoopsomLijfrenteVraag", "afkoopsomLijfrenteCheck", kWerk, false},
    {"box1", "buitenlandVraag", "loonBuitenlandCheck", kWerk, false},
    {"box1", "reisaftrekVraag", "reisAftrekCheck", kWerk, false},
    {"box1", "perAlimentVraag", "perAlimentCheck", kAndereInkomsten, false},
    {"box1", "perUitkeringVraag", "perUitkeringCheck", kAndereInkomsten, false},
    {"box1", "resultaatArbeidVraag", "resultaatArbeidCheck", kAndereInkomsten, false},
    {"box1", "resultaatVermogenVraag", "resultaatVermogenCheck", kAndereInkomsten, false},
    {"box1", "overigVraag", "overigCheck", kAndereInkomsten, false},
    {"box1", "terugPGAVraag", "terugPGACheck", kAndereInkomsten, false},
    {"box1", "inkVoorzieningVraag", "inkVoorzieningCheck", kLijfrente, false},
    {"box1", "terugInkVraag", "terugInkCheck", kLijfrente, false},
    {"teVerrekenenBedragen", "kansspelbelastingVraag", "kansspelbelastingCheck", kTeVerrekenen,
     true},
    {"teVerrekenenBedragen", "verliezenVraag", "verliezenCheck", kTeVerrekenen, true},
    {"teVerrekenenBedragen", "voorlopigeAanslagTeruggaafZQPVVraag",
     "voorlopigeAanslagTeruggaafZQPVCheck", kTeVerrekenen, true},
    {"teVerrekenenBedragen", "voorlopigeAanslagTeruggaafZVWVraag",
     "voorlopigeAanslagTeruggaafZVWCheck", kTeVerrekenen, true},
    {"bijzondereSituaties", "apvVraag", "apvCheck", kBijzondereSituaties, false},
    {"bijzondereSituaties", "revisieRenteVraag", "revisieRenteCheck", kBijzondereSituaties, false},
    {"bijzondereSituaties", "teConserverenInkomenVraag", "teConserverenInkomenCheck",
     kBijzondereSituaties, false},
};

// The declarant's component that carries a group's done flag.
Component* GroepDone(ZQCACAangifte* aangever, Groep groep) {
    switch (groep) {
        case kWerk:
            return Kind(aangever, {"box1", "werk"});
        case kAndereInkomsten:
            return Kind(aangever, {"box1", "andereInkomsten"});
        case kLijfrente:
            return Kind(aangever, {"box1", "lijfrente"});
        case kTeVerrekenen:
            return Kind(aangever, {"teVerrekenenBedragen"});
        default:
            return Kind(aangever, {"bijzondereSituaties"});
    }
}

// What joining the returns asks again of the partner, group by group: the rows, the partner's
// parts (below the named section) whose done flags are cleared.
struct SamenvoegGroep {
    Groep groep;
    int van;
    int tot;  // rows van..tot, 0-based
    const char* sectie;
    std::initializer_list<std::initializer_list<const char*>> delen;
};

}  // namespace

void ZQCACAangifte::WisVarioInfo() {
    for (VarioRij& rij : varioInfo)
        rij = VarioRij{};
    varioOpgenomen = false;
}

void ZQCACAangifte::ResetDataHook() {
    bWasAlDone = false;
    // What was recorded belongs to the return that was being edited: a new or another return
    // must never be compared with it, nor split or joined after it.
    bOpgenomen = false;
    bBewaardHeleJaarFiscalePartner = false;
    bBewaardGezamenlijkeAangifte = false;
    iBewaardPartnerType = 0;
    WisVarioInfo();
}

void ZQCACAangifte::GetVarioInfo() {
    ZQCAGOM* root = ZQCAGOM::Root();
    if (!root) return;
    ZQCACAangifte* aangever = root->Aangever();
    for (int i = 0; i < kVarioRijen; ++i) {
        const RijDef& def = kRijen[i];
        auto* vraag = dynamic_cast<CBool*>(Kind(aangever, {def.sectie, def.vraag}));
        CBool* eigen = Vinkje(aangever, def.sectie, def.check);
        VarioRij& rij = varioInfo[i];
        rij.gedeeld = vraag && (def.opToepassing ? vraag->Valid() : vraag->Ja());
        rij.eigen = eigen && eigen->Valid() ? Bool(eigen->Geselecteerd()) : rij.gedeeld;
    }
    varioOpgenomen = true;
}

void ZQCACAangifte::DoResetVario() {
    ZQCAGOM* root = ZQCAGOM::Root();
    if (!root || !varioOpgenomen) return;
    ZQCACAangifte* aangever = root->Aangever();
    bool gemarkeerd[kGroepen] = {};
    for (int i = 0; i < kVarioRijen; ++i) {
        if (!varioInfo[i].gedeeld || varioInfo[i].eigen) continue;
        const RijDef& def = kRijen[i];
        ZetVinkje(dynamic_cast<CBool*>(Kind(aangever, {def.sectie, def.vraag})), false);
        gemarkeerd[def.groep] = true;
    }
    for (int g = 0; g < kGroepen; ++g) {
        if (gemarkeerd[g]) NietDone(GroepDone(aangever, static_cast<Groep>(g)));
    }
}

void ZQCACAangifte::DoSetVario() {
    ZQCAGOM* root = ZQCAGOM::Root();
    if (!root || !varioOpgenomen) return;
    ZQCACAangifte* aangever = root->Aangever();
    ZQCACAangifte* partner = root->Partner();
    const SamenvoegGroep groepen[] = {
        {kWerk, 0, 4, "box1", {{"loon", "binnenland"}, {"loon", "buitenland"}, {"reisAftrek"}}},
        {kAndereInkomsten,
         5,
         10,
         "box1",
         {{"perAliment"},
          {"perUitkering"},
          {"resultaatArbeid"},
          {"resultaatVermogen"},
          {"overig"},
          {"terugPGA"}}},
        {kLijfrente, 11, 12, "box1", {{"inkVoorziening"}, {"terugInk"}}},
        {kBijzondereSituaties,
         17,
         19,
         "bijzondereSituaties",
         {{"apv"}, {"revisieRente"}, {"teConserverenInkomen"}}},
        {kTeVerrekenen,
         13,
         16,
         "teVerrekenenBedragen",
         {{"teVerrekenenVerliezen"}, {"teVerrekenenVAT"}}},
    };
    for (const SamenvoegGroep& groep : groepen) {
        for (int i = groep.van; i <= groep.tot; ++i) {
            ZetVinkje(Vinkje(aangever, kRijen[i].sectie, kRijen[i].check), varioInfo[i].gedeeld);
        }
        Component* sectie = Kind(partner, {groep.sectie});
        // The shared dividend and gambling-tax part is asked again with the set-off amounts.
        if (groep.groep == kTeVerrekenen) {
            NietDone(Kind(sectie, {"teVerrekenenDividendOfKansspelbelasting"}));
        }
        for (const auto& pad : groep.delen) {
            Component* deel = sectie;
            for (const char* naam : pad)
                deel = Kind(deel, {naam});
            NietDone(deel);
        }
        NietDone(GroepDone(aangever, groep.groep));
    }
}

// ---- Resetting the partner ----

void ZQCACAangifte::ResetPartner(bool ookVario, bool ookGegevens) {
    if (ookGegevens) DataResetPartner();
    TakenResetPartner(ookVario);
    if (ookVario) DoResetVario();
}

void ZQCACAangifte::TakenResetPartner(bool alles) {
    ZQCAGOM* root = ZQCAGOM::Root();
    if (!root) return;
    ZQCACAangifte* aangever = root->Aangever();
    ZQCACAangifte* partner = root->Partner();
    Component* pBox1 = partner->Box1Sectie();
    if (alles) {
        ResetKinderen(pBox1, {"loon", "loonCheck", "pensioenCheck", "afkoopsomLijfrenteCheck",
                              "loonBuitenlandCheck", "reisAftrek", "reisAftrekCheck"});
        ResetKinderen(pBox1, {"eigenwoningen"});
        ResetKinderen(
            pBox1, {"perAliment", "perAlimentCheck", "perUitkering", "perUitkeringCheck",
                    "resultaatArbeid", "resultaatArbeidCheck", "resultaatVermogen",
                    "resultaatVermogenCheck", "overig", "overigCheck", "terugPGA", "terugPGACheck",
                    "inkVoorziening", "inkVoorzieningCheck", "terugInk", "terugInkCheck"});
        Box2Sectie()->Reset();
        Box3Sectie()->Reset();
    }
    hulpInkomenPartner(0)->Reset();
    Component* aftrekSectie = aftrek(0);
    NietDone(aftrekSectie);
    ResetKinderen(aftrekSectie, {"levensOnderhoud", "levensOnderhoudCheck", "weekendBezoek",
                                 "weekendBezoekCheck", "specZorgKosten", "specZorgKostenCheck"});
    if (Component* deel = Kind(aftrekSectie, {"scholing", "scholingPartner"})) deel->Reset();
    ResetKinderen(aftrekSectie,
                  {"scholingPartnerCheck", "giften", "giftenCheck", "monumentenPanden",
                   "monumentenPandenCheck", "alimentatie", "alimentatieCheck", "durfKapitaal",
                   "durfKapitaalCheck", "restantPGA", "restantPGACheck"});
    ResetKinderen(partner->bijzondereSituaties.Item(0),
                  {"apv", "apvCheck", "revisieRente", "revisieRenteCheck", "teConserverenInkomen",
                   "teConserverenInkomenCheck"});
    Component* pVerrekenen = partner->teVerrekenenBedragen.Item(0);
    ResetKinderen(pVerrekenen, {"teVerrekenenDividendOfKansspelbelasting"});
    ResetKinderen(pVerrekenen, {"kansspelbelastingCheck", "teVerrekenenVerliezen", "verliezenCheck",
                                "teVerrekenenVAT", "voorlopigeAanslagTeruggaafZQPVCheck",
                                "voorlopigeAanslagTeruggaafZVWCheck"});
    aangever->KortingSectie()->Reset();
    partner->KortingSectie()->Reset();
    aangever->verdeling(0)->Reset();
    partner->verdeling(0)->Reset();
    partner->ZvwSectie()->Reset();
    aangever->VaJaar1Sectie()->Reset();
    partner->VaJaar1Sectie()->Reset();
}
