// The wording of a property's screens: dates, the words for what the property is, verbs, and
// which parts of the screens show.

#include "form/return/ZQCACAangifte.h"
#include "form/return/ZQCAangifte.h"
#include "form/return/ZQCGOM.h"
#include "form/return/civil/BurgerlijkeStaat.h"
#include "form/wizards/BoxBepRekenen.h"
#include "form/wizards/BoxBepaling.h"
#include "runtime/blocks/ModelPad.h"
#include "runtime/blocks/RegelKit.h"
#include "runtime/text/TxtRepl.h"

namespace {

using B = eBewoning;

}  // namespace

EVariant ZQCBoxBepBlokOZSituatie::TXTBeginDatumOnbewoond(const EVariant&, bool, bool) {
    return boxbep::DagMndTekst(BeginPeriode(B::kOnbewoond));
}

EVariant ZQCBoxBepBlokOZSituatie::TXTEindDatumOnbewoond(const EVariant&, bool, bool) {
    return boxbep::DagMndTekst(EindPeriode(B::kOnbewoond));
}

EVariant ZQCBoxBepBlokOZSituatie::TXTBeginDatumBewoondAnder(const EVariant&, bool, bool) {
    return boxbep::DagMndTekst(BeginPeriode(B::kBewoondAnder));
}

EVariant ZQCBoxBepBlokOZSituatie::TXTEindDatumBewoondAnder(const EVariant&, bool, bool) {
    return boxbep::DagMndTekst(EindPeriode(B::kBewoondAnder));
}

// HulpPeriodeBox1BijzondereSituatie reads this text and the matching end text back into a
// day-month, so both must keep the "dd-mm" form.
EVariant ZQCBoxBepBlokOZSituatie::TXTBeginDatumBouwterrein(const EVariant&, bool, bool) {
    return boxbep::DagMndTekst(BeginPeriode(B::kTerrein));
}

// The land ends when the home on it is lived in, or, while the new home stands empty, when that
// period ends.
EVariant ZQCBoxBepBlokOZSituatie::TXTEindDatumBouwterrein(const EVariant&, bool, bool) {
    ZQCBoxBepBlokOZSituatie* live = Pand()->Situaties();
    // When each full situation is land there is no later home to look at, and the land's own end
    // applies.
    if (live->AantalWoning(B::kTerrein) == live->AantalVolleRegels())
        return boxbep::DagMndTekst(EindPeriode(B::kTerrein));
    // From here the second row decides. With land from 01-01 to 30-04 and a second row from 01-05
    // to 31-08, a main residence gives "30-04" and an unoccupied home gives "31-08". Another
    // situation in that row gives an empty text.
    ZQCBoxBepRegelOZSituatie* tweede = live->regels(1);
    if (Bool(tweede->WoningHoofdverblijf())) return boxbep::DagMndTekst(EindPeriode(B::kTerrein));
    if (Bool(tweede->WoningOnbewoond())) return boxbep::DagMndTekst(EindPeriode(B::kOnbewoond));
    return EVariant(AD_STRING);
}

// Counts the situations and lets SoortVan choose. The result is used as an index into the four
// wordings, so the order of the enum and of those word lists must stay the same.
int ZQCBoxBepBlokOZSituatie::Soort() {
    boxbep::Aantallen a;
    a.vol = AantalVolleRegels();
    a.onbewoond = AantalWoning(B::kOnbewoond);
    a.bewoondAnder = AantalWoning(B::kBewoondAnder);
    a.geenWoning = AantalWoning(B::kGeenWoning);
    a.terrein = AantalWoning(B::kTerrein);
    return static_cast<int>(boxbep::SoortVan(a));
}

bool ZQCBoxBepBlokOZSituatie::Meervoud() {
    // The number of full situations is left at 0 here, because the plural rule does not read it.
    boxbep::Aantallen a;
    a.onbewoond = AantalWoning(B::kOnbewoond);
    a.bewoondAnder = AantalWoning(B::kBewoondAnder);
    a.geenWoning = AantalWoning(B::kGeenWoning);
    a.terrein = AantalWoning(B::kTerrein);
    return boxbep::Meervoud(a);
}

namespace {

// The four wordings in the order building, land, several, home.
using Woorden = const char* const[4];

}  // namespace

// Generates a text method that picks one of four wordings by Soort(). The arguments must follow
// the enum order, and the validity test comes first so that nothing is counted for a block that is
// not valid. Memo wraps the whole choice, so the text goes through the same caching as the other
// rules that use it.
#define BOXBEP_WOORDREGEL(Regel, pand, terrein, meerdere, woning)                \
    EVariant ZQCBoxBepBlokOZSituatie::Regel(const EVariant&, bool, bool) {       \
        return Memo([&] {                                                        \
            static Woorden woorden = {pand, terrein, meerdere, woning};          \
            return Valid() ? kit::Tekst(woorden[Soort()]) : EVariant(AD_STRING); \
        });                                                                      \
    }

// A property with only land has kind 1 and reads "het terrein"; land together with an unoccupied
// home has kind 2 and reads "de onroerende zaken".
BOXBEP_WOORDREGEL(TXTDeWoningHetPandHetTerreinLower, "het pand", "het terrein",
                  "de onroerende zaken", "de woning")
BOXBEP_WOORDREGEL(TXTDitPandDitTerreinDezeWoning, "Dit pand", "Dit terrein",
                  "Deze onroerende zaken", "Deze woning")
BOXBEP_WOORDREGEL(TXTDitPandDitTerreinDezeWoningLower, "dit pand", "dit terrein",
                  "deze onroerende zaken", "deze woning")
BOXBEP_WOORDREGEL(TXTPandDatTerreinDatWoningDieLower, "een pand dat", "een terrein dat",
                  "onroerende zaken die", "een woning die")

#undef BOXBEP_WOORDREGEL

EVariant ZQCBoxBepBlokOZSituatie::TXTWerdenOfWerd(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(AD_STRING);
    // Land followed by an unoccupied home gives "werden"; land alone, or a home alone, gives
    // "werd".
    return kit::Tekst(Meervoud() ? "werden" : "werd");
}

EVariant ZQCBoxBepBlokOZSituatie::TXTHoevenOfHoeft(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(AD_STRING);
    return kit::Tekst(Meervoud() ? "hoeven" : "hoeft");
}

EVariant ZQCBoxBepBlokOZSituatie::TXTOverlappenSluitenNietAan(const EVariant&, bool, bool) {
    // Overlap is tested first, so periods that both overlap and leave a gap are reported as
    // overlapping. When neither is the case the text is empty.
    if (PeriodenOverlappend()) return kit::Tekst("overlappen elkaar");
    if (!PeriodenAansluitend()) return kit::Tekst("sluiten niet op elkaar aan");
    return EVariant(AD_STRING);
}

EVariant ZQCBoxBepBlokOZSituatie::TXTSpecificerenWijzigen(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(AD_STRING);
    // The done flag chooses the label, so reopening a block after a change turns "Wijzigen" back
    // into "Specificeren".
    return kit::Tekst(Bool(Done()) ? "Wijzigen" : "Specificeren");
}

EVariant ZQCBoxBepBlokOZSituatie::TXTWasUEnOfNaamFiPaDeEnigeEigenaren(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(AD_STRING);
    ZQCGOM* root = ZQCGOM::Root();
    // Without a root there is no civil status to ask, and the question falls through to the
    // singular form at the end.
    CBurgerlijkeStaat* staat = root ? root->Aangever()->burgerlijkeStaat(0) : nullptr;
    if (staat && Bool(staat->HeleJaarFiscalePartner())) {
        // The partner's name comes from the text component under the root. If that is absent or of
        // another type, an empty text takes its place and the plural question is still asked.
        auto* txt = dynamic_cast<CTxtRepl*>(modelpad::Kind(root, {"txt"}));
        const EVariant naam = txt ? txt->NaamFiPa() : EVariant(AD_STRING);
        return kit::Tekst("Waren u en/of ") + naam + kit::Tekst(" de enige eigenaren");
    }
    return kit::Tekst("Was u de enige eigenaar");
}

EVariant ZQCBoxBepBlokOZSituatie::VISBevatSituatieOnbewoond(const EVariant&, bool, bool) {
    // Land excludes this part of the screen even when an unoccupied period is present; in that
    // combination the empty home belongs to the building land, as in TXTEindDatumBouwterrein.
    return EVariant(Valid() && Bool(Pand()->Situaties()->VISAansluitendGeenOverlap()) &&
                    AantalWoning(B::kOnbewoond) > 0 && AantalWoning(B::kTerrein) == 0);
}

EVariant ZQCBoxBepBlokOZSituatie::VISMeerInvulvelden(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(false);
    // The last row stands for the whole block: more fields are offered only while that row is not
    // valid. A first row that already covers the full year leaves no period to add.
    ZQCBoxBepRegelOZSituatie* laatste = regels(static_cast<unsigned short>(MaxAantalRegels() - 1));
    return EVariant(!laatste->Valid() && !regels(0)->PeriodeIsEenJaar());
}

EVariant ZQCBoxBepBlokOZSituatie::VISSpecificerenWijzigenOfNietZichtbaar(const EVariant&, bool,
                                                                         bool) {
    // One of the four conditions is enough. The last is negated: periods that fail the check on
    // joining up without overlap make this true, as does a block that is already done.
    return EVariant(Valid() && (Bool(Done()) || Bool(VISTXTAlleenSituatieHoofdverblijf()) ||
                                Bool(ERRExclusiviteitGeenWoningEnTerrein()) ||
                                !Bool(VISAansluitendGeenOverlap())));
}

EVariant ZQCBoxBepBlokOZSituatie::VISUitkomstVoorgekwalificeerd(const EVariant&, bool, bool) {
    // True as soon as one of the three preset outcomes applies, whichever it is.
    return EVariant(Valid() && (Bool(VISTXTAlleenSituatieHoofdverblijf()) ||
                                Bool(VISTXTVoorgekwalWoningBox3OverigeOZ()) ||
                                Bool(VISTXTVoorgekwalWoningBox3TweedeWoning())));
}

EVariant ZQCBoxBepBlokOZSituatie::VISOnroerendeGezamenlijk(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(false);
    ZQCGOM* root = ZQCGOM::Root();
    // Joint ownership is considered only for partners for the whole year, and a missing root
    // counts as no partner.
    if (!root || !Bool(root->HeleJaarFiscalePartner())) return EVariant(false);
    // A property that comes from the partner's data alone is joint at once. In the other cases,
    // such as a property known from both sides, the answer depends on whether the partner is a
    // download partner: if so false, otherwise true.
    if (!Bool(Pand()->OvixBronAangever()) && Bool(Pand()->OvixBronPartner())) return EVariant(true);
    return EVariant(!root->Partner()->HLPPartnerIsOVIXDownloadpartner());
}
