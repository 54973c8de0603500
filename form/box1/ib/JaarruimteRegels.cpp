// The annual-margin rows: the chosen year with its change questions, the directly entered margin,
// the row's deductible amount and the block's sums and duplicate-year check.

#include <array>
#include <charconv>
#include <string>

#include "form/box1/Box1.h"
#include "form/box1/Box1Rekenen.h"
#include "form/box1/ib/InkVoorziening.h"
#include "form/return/ZQCModelHost.h"
#include "runtime/blocks/RegelKit.h"
#include "runtime/model/Cache.h"
#include "runtime/model/ModelHost.h"
#include "runtime/text/MessageKinds.h"

using box1::LeegBedrag;

namespace {

// The integer value of a year's text; 0 for a text that is no number.
int JaarUitTekst(const EVariant& tekst) {
    const std::string s = tekst.Get();
    int jaar = 0;
    // On failure from_chars leaves its output untouched, so the 0 set above comes back for empty
    // text, for leading blanks and for a number too large for an int. Digits followed by other
    // characters still parse: "2007x" gives 2007.
    std::from_chars(s.data(), s.data() + s.size(), jaar);
    return jaar;
}

// The row's year counts: it is filled and not 0.
bool GekozenJaar(const EVariant& jaar) {
    // The empty test comes first so that Int() is only taken of a filled year.
    return !jaar.IsNil() && Int(jaar) != 0;
}

}  // namespace

// ---- The year ----

const CKeuzeRegel* CJaarruimteJaar::Lijst() {
    // The blank first entry lets the user clear the year, and the null entry marks the end, since
    // callers get a bare pointer without a count. The years are fixed text, while ERRDubbelJaar
    // and the aid count back from kit::Jaar(), so this list has to move along with the tax year.
    static const CKeuzeRegel lijst[] = {{"", "", ""},         {"2012", "2012", ""},
                                        {"2005", "2005", ""}, {"2006", "2006", ""},
                                        {"2007", "2007", ""}, {"2008", "2008", ""},
                                        {"2009", "2009", ""}, {"2010", "2010", ""},
                                        {"2011", "2011", ""}, {nullptr, nullptr, nullptr}};
    return lijst;
}

void CJaarruimteJaar::InitData() {
    CKeuzelijst::InitData();
    // -1 stands for no year remembered; it can't equal a chosen year in evtAfterSetValue, which
    // has already returned on -1 by then.
    m_laatsteJaar = -1;
}

// Runs before the new answer is stored, the last moment at which the old year can be read.
// m_vorigJaar is the value ZetTerug restores, -1 for empty. m_laatsteJaar keeps the last filled
// year even while the answer is blank: going from 2008 to blank to 2009 leaves m_vorigJaar at -1
// but m_laatsteJaar at 2008, so the data entered for 2008 is still recognised as belonging to
// another year.
void CJaarruimteJaar::evtBeforeSetValue(MemberFn member) {
    CKeuzelijst::evtBeforeSetValue(member);
    if (!Valid() || !Antwoord_CMP(member)) return;
    const EVariant huidig = Antwoord();
    if (huidig.IsNil()) {
        m_vorigJaar = -1;
    } else {
        m_vorigJaar = JaarUitTekst(huidig);
        m_laatsteJaar = m_vorigJaar;
    }
}

// Puts back the year from before the change. The -1 marker has to become an empty string value
// here, otherwise the text "-1" would be stored as the answer.
void CJaarruimteJaar::ZetTerug() {
    Antwoord(
        m_vorigJaar == -1 ? EVariant(AD_STRING) : EVariant(std::to_string(m_vorigJaar).c_str()),
        true, true);
}

// Judges a year that is already stored, and undoes it through ZetTerug when it is refused. The
// order of the tests counts: a duplicate year or a year without an aid is refused before the user
// is asked to give up data for it.
void CJaarruimteJaar::evtAfterSetValue(MemberFn member) {
    CKeuzelijst::evtAfterSetValue(member);
    if (!Valid() || !Antwoord_CMP(member)) return;
    const EVariant nieuw = Antwoord();
    const int jaar = nieuw.IsNil() ? -1 : JaarUitTekst(nieuw);
    // Clearing the year asks nothing and wipes nothing; the row's data stays until a different
    // year is chosen.
    if (jaar == -1 || jaar == m_vorigJaar) return;

    auto* regel = static_cast<CRegelJaarruimte*>(Base());
    ModelHost& host = ModelHost::get();
    auto melding = [&](int nummer, int soort, int stijl) {
        const std::string tekst = host.GetMelding(nummer, nullptr);
        return host.ShowMessage(soort, tekst.c_str(), stijl, nullptr);
    };
    if (Bool(regel->Blok()->ERRDubbelJaar())) {
        melding(kMeldingDubbelJaar, msg::kFout, msg::kStijlOk);
        ZetTerug();
    } else if (!regel->jaarruimteRekenhulp(0)->Valid()) {
        melding(kMeldingGeenHulp, msg::kFout, msg::kStijlOk);
        ZetTerug();
    } else if (jaar == m_laatsteJaar) {
        // Reached only when the answer was blank in between, as an unchanged year has returned
        // above. Choosing 2008, blank and 2008 again therefore keeps the data without a question.
        return;
    } else if (Bool(regel->jaarruimteRekenhulp(0)->IsGevuld()) ||
               !regel->jaarruimteInvoer(0)->Bedrag().IsNil()) {
        // The aid's answers and the typed margin belong to the old year. Yes wipes both and keeps
        // the new year; any other answer keeps both and restores the previous choice, which may be
        // blank.
        if (melding(kMeldingGegevensWeg, msg::kWaarschuwing, msg::kStijlJaNee) ==
            msg::kAntwoordJa) {
            regel->jaarruimteRekenhulp(0)->Reset();
            regel->jaarruimteInvoer(0)->Reset();
        } else {
            ZetTerug();
        }
    } else {
        return;
    }
    // Rules memoised before these writes must see them.
    Cache::Reset();
    ZQCModelHost::get().HostRefreshCurrentScreen();
}

// The margin can be typed only while the aid is empty. Once the aid's first question is answered
// this input closes, and HLPJaarruimte of the row turns to the aid, so the two sources never count
// together.
bool CJaarruimteInvoer::Valid() {
    return Memo([&] {
        auto* regel = static_cast<CRegelJaarruimte*>(Base());
        CJaarruimteRekenhulp* hulp = regel->jaarruimteRekenhulp(0);
        return regel->Valid() && hulp->Valid() && hulp->IsLeeg();
    });
}

// ---- The row ----

CBlokJaarruimte* CRegelJaarruimte::Blok() const {
    return static_cast<CBlokJaarruimte*>(Base());
}

void CRegelJaarruimte::Create() {
    jaar.Create(this, "jaar", 1);
    jaarruimteInvoer.Create(this, "jaarruimteInvoer", 1);
    jaarruimteRekenhulp.Create(this, "jaarruimteRekenhulp", 1);
}

void ZQCRegelJaarruimte::Create() {
    // The aid is made as the ZQC class before the base Create asks for the plain class under the
    // same name; the order decides which class the row gets.
    jaarruimteRekenhulp.Create<ZQCJaarruimteRekenhulp>(this, "jaarruimteRekenhulp", 1);
    CRegelJaarruimte::Create();
}

EVariant CRegelJaarruimte::Jaar() {
    const EVariant antwoord = jaar(0)->Antwoord();
    if (antwoord.IsNil()) return LeegBedrag();
    return box1::Bedrag(JaarUitTekst(antwoord));
}

// An invalid row is neither IsLeeg nor IsGevuld, so one is not simply the opposite of the other.
// The typed margin needs no test here: its input is valid only with a valid aid, which in turn
// needs a year.
bool CRegelJaarruimte::IsLeeg() {
    return Memo([&] { return Valid() && Jaar().IsNil() && jaarruimteRekenhulp(0)->IsLeeg(); });
}

bool CRegelJaarruimte::IsGevuld() {
    return Memo([&] { return Valid() && !IsLeeg(); });
}

// Full once a year is chosen and the row has a margin of its own: typed in, or taken from its aid
// once confirmed. A typed margin counts in the deduction, so it must also let the screen be left.
bool CRegelJaarruimte::IsVol() {
    return Memo([&] { return Valid() && !Jaar().IsNil() && !HLPJaarruimte().IsNil(); });
}

EVariant CRegelJaarruimte::HLPJaarruimte(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return LeegBedrag();
        CJaarruimteInvoer* invoer = jaarruimteInvoer(0);
        if (invoer->Valid()) return invoer->Bedrag();
        CJaarruimteRekenhulp* hulp = jaarruimteRekenhulp(0);
        // An aid that is filled but not yet confirmed yields an empty margin, so unfinished
        // figures stay out of the deduction.
        if (Bool(hulp->IsGevuld()) && Bool(hulp->Done())) return hulp->HLPJaarruimte();
        return LeegBedrag();
    });
}

// Caps the row's margin at what the section still allows. With a limit of 7,000 for earlier years,
// a 2006 margin of 3,000 is deducted in full; a 2008 margin of 5,000 then meets a limit of 7,000 -
// 3,000 and yields 4,000. Without a year both margin and limit are empty, and so is the result.
EVariant CRegelJaarruimte::AftrekbaarBedrag(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return LeegBedrag();
        const EVariant gekozen = Jaar();
        EVariant grens = LeegBedrag();
        if (!gekozen.IsNil()) {
            CInkVoorziening* sectie = Blok()->Sectie();
            if (Int(gekozen) == kit::Jaar()) {
                grens = kit::KleinsteNietLeeg(sectie->HLPRestantVoorJaarruimteVanBetPremies(),
                                              sectie->HLPNormBedrag());
            } else {
                // This leads back to AftrekbaarBedrag of other rows through the block. The
                // recursion ends because only rows with a strictly earlier year are asked.
                grens = sectie->HLPKleinsteBedragNGJ() -
                        Blok()->EerderAfgetrokkenBedragen(Int(gekozen));
            }
        }
        const EVariant ruimte = HLPJaarruimte();
        return ruimte > grens ? grens : ruimte;
    });
}

EVariant CRegelJaarruimte::TXTGekozenJaar(const EVariant&, bool, bool) {
    return Valid() ? jaar(0)->Antwoord() : EVariant(AD_STRING);
}

// ---- The block ----

CInkVoorziening* CBlokJaarruimte::Sectie() const {
    return static_cast<CInkVoorziening*>(Base());
}

void CBlokJaarruimte::Create() {
    MaakRegels<CRegelJaarruimte>();
    CBlok::Create();
}

void ZQCBlokJaarruimte::Create() {
    // As in the row, the ZQC rows must be made before the base Create makes plain ones.
    MaakRegels<ZQCRegelJaarruimte>();
    CBlokJaarruimte::Create();
}

bool CBlokJaarruimte::Valid() {
    // The block opens only after the amount in betaaldeLijfrente is filled in; until then its sums
    // stay empty and its checks return false.
    return Memo(
        [&] { return Sectie()->Valid() && !Sectie()->betaaldeLijfrente(0)->Bedrag().IsNil(); });
}

EVariant CBlokJaarruimte::Bedrag(const EVariant&, bool, bool) {
    return Memo([&] {
        EVariant som = LeegBedrag();
        if (!Valid()) return som;
        const int zichtbaar = AantalZichtbaar();
        for (int i = 0; i < zichtbaar; ++i)
            som += regels(static_cast<unsigned short>(i))->jaarruimteRekenhulp(0)->HLPJaarruimte();
        return som;
    });
}

EVariant CBlokJaarruimte::AftrekbaarBedrag(const EVariant&, bool, bool) {
    return Memo([&] {
        // Starts empty rather than at 0, so that a block without visible rows shows no amount.
        EVariant som = LeegBedrag();
        if (!Valid()) return som;
        const int zichtbaar = AantalZichtbaar();
        for (int i = 0; i < zichtbaar; ++i)
            som += regels(static_cast<unsigned short>(i))->AftrekbaarBedrag();
        return som;
    });
}

EVariant CBlokJaarruimte::EerderAfgetrokkenBedragen(int jaar) {
    // Starts at 0, unlike the other sums, because the result is subtracted from a limit even when
    // no row has an earlier year.
    EVariant som(0L);
    const int zichtbaar = AantalZichtbaar();
    for (int i = 0; i < zichtbaar; ++i) {
        CRegelJaarruimte* regel = regels(static_cast<unsigned short>(i));
        const EVariant gekozen = regel->Jaar();
        // The comparison must stay strict: with <= a row would ask for its own deduction while
        // computing it.
        if (GekozenJaar(gekozen) && Int(gekozen) < jaar) som += regel->AftrekbaarBedrag();
    }
    return som;
}

EVariant CBlokJaarruimte::ERRDubbelJaar(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(false);
    // One flag per selectable year; a stored year outside them has no flag and is passed over,
    // so no year can reach outside the table.
    std::array<bool, kJaren> gezien{};
    // The oldest year gets index 0 and the tax year index kJaren - 1.
    const int eerste = kit::Jaar() - (kJaren - 1);
    const int zichtbaar = AantalZichtbaar();
    for (int i = 0; i < zichtbaar; ++i) {
        const EVariant gekozen = regels(static_cast<unsigned short>(i))->Jaar();
        // Rows without a year are skipped, so two blank rows are no duplicates.
        if (!GekozenJaar(gekozen)) continue;
        const int index = Int(gekozen) - eerste;
        if (index < 0 || index >= kJaren) continue;
        if (gezien[static_cast<std::size_t>(index)]) return EVariant(true);
        gezien[static_cast<std::size_t>(index)] = true;
    }
    return EVariant(false);
}

EVariant CBlokJaarruimte::VISMinEenGekozenJaar(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(false);
    const int zichtbaar = AantalZichtbaar();
    for (int i = 0; i < zichtbaar; ++i) {
        if (GekozenJaar(regels(static_cast<unsigned short>(i))->Jaar())) return EVariant(true);
    }
    return EVariant(false);
}
