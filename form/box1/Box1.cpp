/*
 * Builds the parts of one person's box 1 and derives figures, checks and message values from them.
 * Create() hangs one of each part under this section, and the other methods read those parts at
 * index 0, so it has to run first. Valid() is the gate: totals and balance values come back empty,
 * and errors and warnings false, when it fails. Household tick boxes and the own-home list are
 * static and shared by both persons, while the wage, result and benefit parts belong to one
 * person. The balance values run from a message line through Saldo() to one balance, with a
 * threshold applied to the combined amount of two kinds.
 */
#include "form/box1/Box1.h"

#include "form/box1/Box1Rekenen.h"
#include "form/return/ZQCGOM.h"
#include "runtime/blocks/ModelPad.h"
#include "runtime/model/ModelHost.h"
#include "runtime/text/MessageKinds.h"
#include "runtime/values/Valuta.h"

using box1::LeegBedrag;

namespace {

// Message numbers of the question of ACTWRNWoningInconsistent.
constexpr int kMeldingWoningInconsistent = 5755;
// Its text is appended to that of the first message, so the user sees the two as one question.
constexpr int kMeldingDoorgaan = 2404;

// The cast is unchecked: a CBox1 must hang directly under a ZQCACAangifte, or the persons' methods
// below would read the wrong type.
ZQCACAangifte* AangifteVan(const CBox1* box) {
    return static_cast<ZQCACAangifte*>(box->Base());
}

// Reads a rule or member of another section by model path from the root; the empty value when
// the path leads nowhere (the section is not built yet).
EVariant LeesPad(const char* path) {
    return modelpad::LeesVanafRoot(path);
}

}  // namespace

// ---- Construction ----

void CBox1::Create() {
    // The quoted names are the model names of the children. Other code reaches parts by such names
    // through modelpad, so renaming one here also means changing the paths that use it.
    loon.Create(this, "loon", 1);
    loonCheck.Create(this, "loonCheck", 1);
    pensioenCheck.Create(this, "pensioenCheck", 1);
    afkoopsomLijfrenteCheck.Create(this, "afkoopsomLijfrenteCheck", 1);
    loonBuitenlandCheck.Create(this, "loonBuitenlandCheck", 1);
    reisAftrekCheck.Create(this, "reisAftrekCheck", 1);
    reisAftrek.Create(this, "reisAftrek", 1);
    resultaatArbeid.Create(this, "resultaatArbeid", 1);
    resultaatArbeidCheck.Create(this, "resultaatArbeidCheck", 1);
    resultaatVermogen.Create(this, "resultaatVermogen", 1);
    resultaatVermogenCheck.Create(this, "resultaatVermogenCheck", 1);
    perAliment.Create(this, "perAliment", 1);
    perAlimentCheck.Create(this, "perAlimentCheck", 1);
    perUitkering.Create(this, "perUitkering", 1);
    perUitkeringCheck.Create(this, "perUitkeringCheck", 1);
    overig.Create(this, "overig", 1);
    overigCheck.Create(this, "overigCheck", 1);
    inkVoorziening.Create(this, "inkVoorziening", 1);
    inkVoorzieningCheck.Create(this, "inkVoorzieningCheck", 1);
    terugInk.Create(this, "terugInk", 1);
    terugInkCheck.Create(this, "terugInkCheck", 1);
    terugPGA.Create(this, "terugPGA", 1);
    terugPGACheck.Create(this, "terugPGACheck", 1);
    // Box1.h knows CEigenWoningen only as a forward declaration, so the list is made through its
    // maker instead of a direct Create call. From here down to terugPGAVraag the arrays are
    // static: both persons' box 1 pass the same ones.
    maakEigenwoningen.Maak(_eigenwoningen, this, "eigenwoningen", 1);
    _binnenlandVraag.Create(this, "binnenlandVraag", 1);
    _pensioenVraag.Create(this, "pensioenVraag", 1);
    _afkoopsomLijfrenteVraag.Create(this, "afkoopsomLijfrenteVraag", 1);
    _buitenlandVraag.Create(this, "buitenlandVraag", 1);
    _reisaftrekVraag.Create(this, "reisaftrekVraag", 1);
    _resultaatArbeidVraag.Create(this, "resultaatArbeidVraag", 1);
    _eigenWoningVraag.Create(this, "eigenWoningVraag", 1);
    _perAlimentVraag.Create(this, "perAlimentVraag", 1);
    _perUitkeringVraag.Create(this, "perUitkeringVraag", 1);
    _resultaatVermogenVraag.Create(this, "resultaatVermogenVraag", 1);
    _overigVraag.Create(this, "overigVraag", 1);
    _inkVoorzieningVraag.Create(this, "inkVoorzieningVraag", 1);
    _terugInkVraag.Create(this, "terugInkVraag", 1);
    _terugPGAVraag.Create(this, "terugPGAVraag", 1);
    // These three are task groups without amounts; TakenDone() asks their Valid() to decide
    // whether a group counts.
    werk.Create(this, "werk", 1);
    andereInkomsten.Create(this, "andereInkomsten", 1);
    lijfrente.Create(this, "lijfrente", 1);
}

// ---- Persons and applicability ----

CBox1* CBox1::VanAangever() {
    // The root can be absent, and then the result is null. Callers need a root first, which a true
    // Valid() implies.
    ZQCAGOM* root = ZQCAGOM::Root();
    return root ? root->Aangever()->box1(0) : nullptr;
}

CBox1* CBox1::VanPartner() {
    ZQCAGOM* root = ZQCAGOM::Root();
    return root ? root->Partner()->box1(0) : nullptr;
}

// Asks the declarant's return, whichever person's box 1 is calling. EigenAangifteGezamenlijk()
// asks the person's own return instead, so for the partner the two answers come from different
// objects.
bool CBox1::Gezamenlijk() {
    ZQCAGOM* root = ZQCAGOM::Root();
    return root && Bool(root->Aangever()->GezamenlijkeAangifte());
}

bool CBox1::EigenAangifteGezamenlijk() const {
    return Bool(AangifteVan(this)->GezamenlijkeAangifte());
}

// Example: the household box is ticked and the person's own box is not. In a joint return the part
// does not apply to this person; in a separate return it does, because the person's own box is not
// consulted there.
bool CBox1::DeelGeldt(CBool* eigenVinkje, CBool* huishoudVinkje) {
    if (!Valid()) return false;
    if (EigenAangifteGezamenlijk()) return Bool(eigenVinkje->Geselecteerd());
    return huishoudVinkje->Ja();
}

EVariant CBox1::Geboorte() const {
    return AangifteVan(this)->GeboorteDatum();
}

// ---- The return's view ----

Component* CBox1::EigenWoningen() {
    return eigenwoningen(0);
}

// eigenwoningen(0) is typed as a plain Component here, so the flag is read by its model name.
bool CBox1::EigenWoningenDone() {
    return Bool(modelpad::Lees(eigenwoningen(0), "bDone", true));
}

// A group that does not apply counts as done, so the result is true when none of the three
// applies. The flags are passed as lambdas so that a flag is not evaluated for a group that does
// not apply.
bool CBox1::TakenDone() {
    // Each group: it applies, then its flag decides.
    const auto stap = [](bool applies, auto flag) { return !applies || Bool(flag()); };
    return stap(werk(0)->Valid(), [&] { return TaskDoneWerk(); }) &&
           stap(andereInkomsten(0)->Valid(), [&] { return TaskDoneOverig(); }) &&
           stap(lijfrente(0)->Valid(), [&] { return TaskDoneLijfrente(); });
}

// The declarant's box 1 applies as soon as the base and root conditions hold; the partner's also
// needs a joint return. The root is tested for null before it is used, so the order of the
// conditions matters. The answer is memoised, as nearly all other methods here ask for it.
bool CBox1::Valid() {
    return Memo([&] {
        ZQCAGOM* root = ZQCAGOM::Root();
        if (!Base()->Valid() || !root || !root->AangeverPartnerAanwezig()) return false;
        if (Bool(AangifteVan(this)->IsAangever())) return true;
        return Gezamenlijk();
    });
}

// ---- Totals ----

EVariant CBox1::TotaalNV(const EVariant&, bool, bool) {
    // Adds eight income parts and takes off two deductions. With wages of 30000, a travel
    // deduction of 500 and provisions of 1500 the total is 28000. The own-home result is not in
    // it; TotaalWV() gives that separately.
    return Memo([&] {
        EVariant totaal = LeegBedrag();
        if (!Valid()) return totaal;
        totaal = loon(0)->Totaal();
        totaal += perUitkering(0)->Totaal();
        totaal += perAliment(0)->Totaal();
        totaal += resultaatArbeid(0)->Totaal();
        totaal += resultaatVermogen(0)->Totaal();
        totaal += overig(0)->HulpOverigeInkomsten();
        totaal += terugPGA(0)->Totaal();
        totaal += terugInk(0)->Totaal();
        // Both deductions are held as positive amounts, hence the subtraction.
        totaal -= reisAftrek(0)->Totaal();
        totaal -= inkVoorziening(0)->Totaal();
        return totaal;
    });
}

// Both persons read the same shared list, so this is a household figure and not one person's
// share. A list total of 5000 with a deduction of 1200 gives 3800.
EVariant CBox1::TotaalWV(const EVariant&, bool, bool) {
    EVariant totaal = LeegBedrag();
    if (!Valid()) return totaal;
    // The list's result less the deduction for little own-home debt, read by model path.
    totaal = modelpad::Lees(eigenwoningen(0), "Totaal");
    // LeesPad follows a dotted path into a child of the list, where Lees above reads a member of
    // the list itself.
    totaal -= modelpad::LeesPad(eigenwoningen(0), "aftrekGeringeEWS.Totaal");
    return totaal;
}

// A narrower sum than TotaalNV(): other income, the two negative items and both deductions stay
// out. A new income part therefore has to be considered for each of the two sums.
EVariant CBox1::MaxInkVerminderingPV(const EVariant&, bool, bool) {
    return Memo([&] {
        EVariant totaal = LeegBedrag();
        if (!Valid()) return totaal;
        totaal = loon(0)->Totaal();
        totaal += resultaatArbeid(0)->Totaal();
        totaal += resultaatVermogen(0)->Totaal();
        totaal += perAliment(0)->Totaal();
        totaal += perUitkering(0)->Totaal();
        return totaal;
    });
}

// Tests for emptiness, not for size: an amount of 0 that is not nil counts as income being
// present. The domestic block for former employment has no Totaal rule, so its Loon is read where
// the others give a Totaal.
EVariant CBox1::InkomstenAanwezig(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(false);
    CBinnenland* binnen = loon(0)->binnenland(0);
    CBuitenland* buiten = loon(0)->buitenland(0);
    const bool aanwezig =
        !binnen->loonTegenwoordig(0)->Totaal().IsNil() || !binnen->loonVroeger(0)->Loon().IsNil() ||
        !binnen->afkoopsommenLijfrenteHoog(0)->Afkoopsom().IsNil() ||
        !buiten->loonTegenwoordig(0)->Totaal().IsNil() ||
        !buiten->loonVroeger(0)->Totaal().IsNil() || !resultaatArbeid(0)->Totaal().IsNil();
    return EVariant(aanwezig);
}

// An amount that is present is enough, even 0, since the test is on nil.
EVariant CBox1::RevisieRenteVerplicht(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return false;
        return !terugInk(0)->AfkoopLijfrenten().IsNil() ||
               !loon(0)->binnenland(0)->afkoopsommenLijfrenteHoog(0)->Afkoopsom().IsNil();
    });
}

// Excludes the case where RevisieRenteVerplicht() already holds, so the two rules are not true
// together. What remains are low domestic annuity lump sums or foreign income from former
// employment.
EVariant CBox1::RevisieRenteUitvragen(const EVariant&, bool, bool) {
    if (!Valid() || Bool(RevisieRenteVerplicht())) return EVariant(false);
    return EVariant(loon(0)->binnenland(0)->HLPLageAfkoopsommenLijfrente() ||
                    !loon(0)->buitenland(0)->loonVroeger(0)->Totaal().IsNil());
}

EVariant CBox1::OntvinkLoonIndividueel(const EVariant&, bool, bool) {
    return Memo([&] { return Valid() && !Gezamenlijk(); });
}

EVariant CBox1::TXTTitelVbox13(const EVariant&, bool, bool) {
    return EVariant("uitgaven lijfrenten en andere inkomensvoorzieningen");
}

// At this level there is nothing to confirm, so clearing ticks is allowed. ZQCBox1 overrides this
// rule and the next one.
EVariant CBox1::ACTVooringevuldeVinkjesVBOX12Uitgevinkt(const EVariant&, bool, bool) {
    return EVariant(true);
}

EVariant CBox1::ACTVooringevuldeVinkjesVBOX13Uitgevinkt(const EVariant&, bool, bool) {
    return EVariant(true);
}

// ---- Checks and warnings ----

EVariant CBox1::GeenPersoonAangevinkt(CBool* huishoudVinkje, CBool* (*vinkje)(CBox1*)) {
    // vinkje picks the same tick box from either person's box 1, which lets one routine serve the
    // whole ERR family. The Valid() test comes first because it guarantees the root that
    // VanAangever() and VanPartner() need; their results are used without a null check.
    if (!Valid() || !huishoudVinkje->Ja()) return EVariant(false);
    CBool* aangever = vinkje(VanAangever());
    CBool* partner = vinkje(VanPartner());
    if (!aangever->Valid() && !partner->Valid()) return EVariant(true);
    // One selected person is enough: with the declarant's box off and the partner's on, there is
    // no error.
    return EVariant(!Bool(aangever->Geselecteerd()) && !Bool(partner->Geselecteerd()));
}

// The lambda captures nothing, so it converts to the function pointer GeenPersoonAangevinkt()
// takes. Its return type is spelled out because the tick boxes have different classes, and a
// deduced type would not match that pointer.
#define BOX1_ERR_FAMILIE(Rule, vraag, vinkje)                                                    \
    EVariant CBox1::Rule(const EVariant&, bool, bool) {                                          \
        return GeenPersoonAangevinkt(vraag(0), [](CBox1* b) -> CBool* { return b->vinkje(0); }); \
    }

// Each line pairs a household question with the persons' tick box for the same kind of income. All
// of them are CBool underneath, so a wrong pairing would still compile.
BOX1_ERR_FAMILIE(ERRLoon, _binnenlandVraag, loonCheck)
BOX1_ERR_FAMILIE(ERRLoonBuitenland, _buitenlandVraag, loonBuitenlandCheck)
BOX1_ERR_FAMILIE(ERRPensioen, _pensioenVraag, pensioenCheck)
BOX1_ERR_FAMILIE(ERRAfkoopsommen, _afkoopsomLijfrenteVraag, afkoopsomLijfrenteCheck)
BOX1_ERR_FAMILIE(ERRReisAftrek, _reisaftrekVraag, reisAftrekCheck)
BOX1_ERR_FAMILIE(ERRResultaatArbeid, _resultaatArbeidVraag, resultaatArbeidCheck)
BOX1_ERR_FAMILIE(ERRPerAliment, _perAlimentVraag, perAlimentCheck)
BOX1_ERR_FAMILIE(ERRPerUitkering, _perUitkeringVraag, perUitkeringCheck)
BOX1_ERR_FAMILIE(ERRResultaatVermogen, _resultaatVermogenVraag, resultaatVermogenCheck)
BOX1_ERR_FAMILIE(ERROverig, _overigVraag, overigCheck)
BOX1_ERR_FAMILIE(ERRInkVoorziening, _inkVoorzieningVraag, inkVoorzieningCheck)
BOX1_ERR_FAMILIE(ERRTerugPGA, _terugPGAVraag, terugPGACheck)
BOX1_ERR_FAMILIE(ERRTerugInk, _terugInkVraag, terugInkCheck)

#undef BOX1_ERR_FAMILIE

EVariant CBox1::WRNEigenWoningNietBox1(const EVariant&, bool, bool) {
    // The path starts at the declarant, also when the partner's box 1 asks. The own-home question
    // is shared too, so the warning concerns the household and not one person.
    if (!Valid()) return EVariant(false);
    const bool monument =
        Bool(LeesPad("aangever.aftrek.monumentenPanden.WRNEigenWoningNietBox1()"));
    return EVariant(monument && !Bool(eigenWoningVraag(0)->Geselecteerd()));
}

// Compares an answer given in the partner criterion with the own-home tick box: a yes there
// without the tick here is inconsistent.
EVariant CBox1::WRNWoningInconsistent(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(false);
    const bool samenEigenWoning = Bool(LeesPad(
        "aangever.burgerlijkeStaat.samenwonend.partnerCriterium.eigenWoning.VISAntwoordJ()"));
    return EVariant(samenEigenWoning && !Bool(eigenWoningVraag(0)->Geselecteerd()));
}

// This rule opens a dialog, so evaluating it has a visible effect and its result is not memoised.
// Once the work group is done the question is no longer put, and the result is true, as it is when
// there is no inconsistency.
EVariant CBox1::ACTWRNWoningInconsistent(const EVariant&, bool, bool) {
    if (Valid() && Bool(WRNWoningInconsistent()) && !Bool(werk(0)->Done())) {
        ModelHost& host = ModelHost::get();
        std::string tekst = host.GetMelding(kMeldingWoningInconsistent, nullptr);
        // The texts are joined as they are; spacing or a line break between them has to come from
        // the messages.
        tekst += host.GetMelding(kMeldingDoorgaan, nullptr);
        const int antwoord =
            host.ShowMessage(msg::kWaarschuwing, tekst.c_str(), msg::kStijlJaNee, nullptr);
        // An answer other than yes gives 0.
        return EVariant(antwoord == msg::kAntwoordJa ? 1 : 0);
    }
    return EVariant(true);
}

// ---- Balance values of the return message ----

namespace {

// The values serve as the row index of kOmschrijving, so the two must keep the same order.
enum SaldoSoort { kOnrZaken = 0, kRoerZaken = 1, kSchulden = 2 };

// The column is the message line: 0 for other work, 1 for assets made available. Thus
// [kSchulden][1] is "Schuld ivm res. uit vermogen.". The longest text has 38 characters, within
// the 45 that SaldoOmschrijving() sets.
constexpr const char* kOmschrijving[3][2] = {
    {"Onroerende zaak ivm res. uit arbeid.", "Onroerende zaak ivm res. uit vermogen."},
    {"Roerende zaak ivm res. uit arbeid.", "Roerende zaak ivm res. uit vermogen."},
    {"Schuld ivm res. uit arbeid.", "Schuld ivm res. uit vermogen."},
};

// The message line of a value argument: 0 or 1, else -1.
int Regel(const EVariant& line) {
    // Nil is tested before the conversion, so an empty argument is rejected and not converted to a
    // line number.
    if (line.IsNil()) return -1;
    const int n = Int(line);
    return n == 0 || n == 1 ? n : -1;
}

}  // namespace

// Does no range check: a line other than 0 selects the assets, and a kind other than the first two
// selects the debts. Callers therefore turn a message argument into a line with Regel() first and
// drop -1.
CBalans* CBox1::Saldo(int kind, int line) const {
    if (line == 0) {
        CResultaatArbeidBalans* balans = resultaatArbeid(0)->resArbBalans(0);
        return kind == kOnrZaken    ? balans->saldoOnrZaken(0)
               : kind == kRoerZaken ? balans->saldoRoerZaken(0)
                                    : balans->saldoSchulden(0);
    }
    CResultaatVermogen* vermogen = resultaatVermogen(0);
    return kind == kOnrZaken    ? vermogen->saldoOnrZaken(0)
           : kind == kRoerZaken ? vermogen->saldoRoerZaken(0)
                                : vermogen->saldoSchulden(0);
}

// Adds the balances of both lines, at the end or the beginning of the period. With drempel, the
// threshold is held against the sum and not against each line. With a threshold of, say, 2500,
// balances of 1500 and 800 make 2300 and become 0, while 1500 and 1200 stay 2700; a sum equal to
// the threshold is kept. An empty sum stays empty.
EVariant CBox1::SaldoTotaal(int kind, bool einde, bool drempel) {
    EVariant totaal = LeegBedrag();
    if (!Valid()) return totaal;
    for (int line = 0; line < 2; ++line) {
        CBalans* saldo = Saldo(kind, line);
        totaal += einde ? saldo->Einde() : saldo->Begin();
    }
    if (drempel && !totaal.IsNil() &&
        totaal < EVariant(static_cast<long>(theValuta->WorkAssetsReportingThreshold()))) {
        totaal = EVariant(0);
    }
    return totaal;
}

// Gives one line's amount, kept consistent with the total of its kind. If the threshold turned
// that total into 0, the line becomes 0 as well: in the example of 1500 and 800, both lines report
// 0 although each balance has an amount.
EVariant CBox1::SaldoRegel(int kind, bool einde, const EVariant& value) {
    const int line = Regel(value);
    if (!Valid() || line < 0) return LeegBedrag();
    // The section behind the line must apply as well as box 1 itself; otherwise the line stays
    // empty instead of 0.
    if (line == 0 ? !resultaatArbeid(0)->resArbBalans(0)->Valid()
                  : !resultaatVermogen(0)->Valid()) {
        return LeegBedrag();
    }
    CBalans* saldo = Saldo(kind, line);
    EVariant bedrag = einde ? saldo->Einde() : saldo->Begin();
    // Immovable property has no threshold, and an empty amount must remain empty, so both leave
    // before the total is looked up.
    if (kind == kOnrZaken || bedrag.IsNil()) return bedrag;
    const EVariant totaal = kind == kRoerZaken
                                ? (einde ? EDIRoerZakenTotaalEind() : EDIRoerZakenTotaalBegin())
                                : (einde ? EDISchuldenTotaalEind() : EDISchuldenTotaalBegin());
    if (!totaal.IsNil() && totaal == EVariant(0)) return EVariant(0);
    return bedrag;
}

// Returns an empty text unless the section behind the line applies and its balance is filled in,
// so a description does not appear for an unused line.
EVariant CBox1::SaldoOmschrijving(int kind, const EVariant& value) {
    EVariant tekst(AD_STRING);
    tekst.SetMaxLength(45);
    const int line = Regel(value);
    if (!Valid() || line < 0) return tekst;
    const bool geldt =
        line == 0 ? resultaatArbeid(0)->resArbBalans(0)->Valid() : resultaatVermogen(0)->Valid();
    if (geldt && Saldo(kind, line)->IsGevuld()) tekst.Set(kOmschrijving[kind][line]);
    return tekst;
}

// The last argument is false: immovable property is reported in full, whatever its size.
EVariant CBox1::EDIOnrZakenTotaalBegin(const EVariant&, bool, bool) {
    return SaldoTotaal(kOnrZaken, false, false);
}
EVariant CBox1::EDIOnrZakenTotaalEind(const EVariant&, bool, bool) {
    return SaldoTotaal(kOnrZaken, true, false);
}
// Memoised because SaldoRegel() asks for this total again for each line. The same goes for the
// three totals below.
EVariant CBox1::EDIRoerZakenTotaalBegin(const EVariant&, bool, bool) {
    return Memo([&] { return SaldoTotaal(kRoerZaken, false, true); });
}
EVariant CBox1::EDIRoerZakenTotaalEind(const EVariant&, bool, bool) {
    return Memo([&] { return SaldoTotaal(kRoerZaken, true, true); });
}
EVariant CBox1::EDISchuldenTotaalBegin(const EVariant&, bool, bool) {
    return Memo([&] { return SaldoTotaal(kSchulden, false, true); });
}
EVariant CBox1::EDISchuldenTotaalEind(const EVariant&, bool, bool) {
    return Memo([&] { return SaldoTotaal(kSchulden, true, true); });
}
EVariant CBox1::EDIOnrZakenOmsch(const EVariant& value, bool, bool) {
    return SaldoOmschrijving(kOnrZaken, value);
}
EVariant CBox1::EDIRoerZakenOmsch(const EVariant& value, bool, bool) {
    return SaldoOmschrijving(kRoerZaken, value);
}
EVariant CBox1::EDISchuldenOmsch(const EVariant& value, bool, bool) {
    return SaldoOmschrijving(kSchulden, value);
}

// value is the message line here, not an amount; anything but 0 or 1 gives an empty amount.
EVariant CBox1::EDIOnrZakenBegin(const EVariant& value, bool, bool) {
    const int line = Regel(value);
    if (!Valid() || line < 0) return LeegBedrag();
    return Saldo(kOnrZaken, line)->Begin();
}
EVariant CBox1::EDIOnrZakenEind(const EVariant& value, bool, bool) {
    const int line = Regel(value);
    if (!Valid() || line < 0) return LeegBedrag();
    return Saldo(kOnrZaken, line)->Einde();
}
// Goes through SaldoRegel() so that the threshold on the combined total also reaches the single
// line.
EVariant CBox1::EDIRoerZakenBegin(const EVariant& value, bool, bool) {
    return SaldoRegel(kRoerZaken, false, value);
}
EVariant CBox1::EDIRoerZakenEind(const EVariant& value, bool, bool) {
    return SaldoRegel(kRoerZaken, true, value);
}
EVariant CBox1::EDISchuldenBegin(const EVariant& value, bool, bool) {
    return SaldoRegel(kSchulden, false, value);
}
EVariant CBox1::EDISchuldenEind(const EVariant& value, bool, bool) {
    return SaldoRegel(kSchulden, true, value);
}

// A yes in either result section is enough. Without one the value is an empty character, not 'N'.
EVariant CBox1::EDIdoorschuivenStakenWerkJ(const EVariant&, bool, bool) {
    if (Valid() && (resultaatArbeid(0)->doorgeschovenVraag(0)->Ja() ||
                    resultaatVermogen(0)->doorgeschovenVraag(0)->Ja())) {
        return EVariant('J');
    }
    return EVariant(AD_CHAR);
}
