/*
 * Splits the investments of box 3 into exempt and taxable amounts and answers the message's
 * questions about them. Two exempt blocks and one block of other investments hang under two groups
 * in a section; validity runs down from the box-3 questions through section and group to block,
 * row and details, while amounts run back up. Many results go through Memo, so a change of data or
 * of a validity flag needs a cache reset before they are read again. The income-tax section makes
 * its own groups before the base does, and can be forced to apply while pre-filled totals are
 * read.
 */
#include "form/box23/Beleg.h"

#include <string>
#include <vector>

#include "form/box23/BelegRekenen.h"
#include "form/box23/BelegVoorinvul.h"
#include "form/box23/Box23Rekenen.h"
#include "form/box23/Box3.h"
#include "form/return/KitAangifte.h"
#include "form/return/ZQCGOM.h"
#include "form/return/ZQCModelHost.h"
#include "runtime/blocks/RegelKit.h"
#include "runtime/model/Cache.h"
#include "runtime/model/ModelHost.h"
#include "runtime/text/MessageKinds.h"
#include "runtime/values/Valuta.h"

namespace {

constexpr int kMeldingBelegVerwijder = 5660;
constexpr int kMeldingBelegEerstOmschrijving = 5675;
// The two lengths cut texts for the message entries alone, in BEROmschrijving and BERRekeningNr;
// the rows' own answers are not shortened here.
constexpr int kBelegOmschrijvingLengte = 45;
constexpr int kBelegRekeningNrLengte = 34;

std::string BelegNaamFiPa() {
    return CGOM::mGOM ? CGOM::mGOM->txt(0)->NaamFiPa().Get() : std::string();
}

// The exemption limit of a block for this household.
EVariant BelegGrens() {
    // The two exempt blocks each pass their own total against this limit, so one block's use of
    // the exemption leaves nothing less for the other.
    return box23::BelegVrijstellingsGrens(theValuta->ExemptInvestmentLimit(),
                                          kit::HeleJaarFiscalePartner());
}

// A block total split at the limit; both parts empty while the block does not apply.
box23::BelegVrijstelling Vrijstelling(CBlokB3Beleg* blok) {
    if (!blok->Valid()) return {kit::LeegBedrag(), kit::LeegBedrag()};
    return box23::SplitsBelegVrijstelling(blok->Totaal(), BelegGrens());
}

// The wording of an exempt block: the exempt part of a total above the limit, or the whole.
EVariant VrijgestTekst(CBlokB3Beleg* blok, bool nietVrijgestIsLeeg, const char* deel,
                       const char* geheel) {
    // This test has to come first: a block that does not apply also has no non-exempt part, and
    // would otherwise get the wording for a wholly exempt block.
    if (!blok->Valid()) return EVariant(AD_STRING);
    return EVariant(nietVrijgestIsLeeg ? geheel : deel);
}

}  // namespace

// ---- Blocks ----

EVariant CBlokB3Beleg::VISTotaal(const EVariant&, bool, bool) {
    // Empty and zero differ here: visibility hangs on IsNil(), not on the amount being above zero.
    return Memo([&] { return EVariant(Valid() && !Totaal().IsNil()); });
}

EVariant CBlokB3BelegMaatsch::TotaalNietVrijgest(const EVariant&, bool, bool) {
    return Memo([&] { return Vrijstelling(this).nietVrijgesteld; });
}

EVariant CBlokB3BelegMaatsch::TotaalVrijgest(const EVariant&, bool, bool) {
    return Memo([&] { return Vrijstelling(this).vrijgesteld; });
}

// The choice of wording follows the visibility of the non-exempt part: while that part shows, the
// exempt amount is called a part, otherwise the whole.
EVariant CBlokB3BelegMaatsch::TXTVrijgestBelegging(const EVariant&, bool, bool) {
    return Memo([&] {
        return VrijgestTekst(this, !Bool(VISTotaalNietVrijgest()),
                             "Vrijgesteld deel maatschappelijke beleggingen",
                             "Vrijgestelde maatschappelijke beleggingen");
    });
}

EVariant CBlokB3BelegMaatsch::VISTotaalNietVrijgest(const EVariant&, bool, bool) {
    return Memo([&] { return EVariant(Valid() && !TotaalNietVrijgest().IsNil()); });
}

EVariant CBlokB3BelegMaatsch::VISTotaalVrijgest(const EVariant&, bool, bool) {
    return Memo([&] { return EVariant(Valid() && !TotaalVrijgest().IsNil()); });
}

void CBlokB3BelegDurfkap::Create() {
    // The rows must be of this type because regels() downcasts them without a check; they are made
    // before the base Create() runs.
    MaakRegels<CRegelB3BelegDurfkap>();
    CBlokB3Beleg::Create();
}

EVariant CBlokB3BelegDurfkap::TotaalNietVrijgest(const EVariant&, bool, bool) {
    return Memo([&] { return Vrijstelling(this).nietVrijgesteld; });
}

EVariant CBlokB3BelegDurfkap::TotaalVrijgest(const EVariant&, bool, bool) {
    return Memo([&] { return Vrijstelling(this).vrijgesteld; });
}

EVariant CBlokB3BelegDurfkap::TotaalVrijgestDirect(const EVariant&, bool, bool) {
    return Memo([&] {
        // Returns before the row loop, so a block that does not apply never reads its details.
        if (!Valid()) return kit::LeegBedrag();
        // Every allocated row: one that does not apply reads empty and adds nothing.
        std::vector<box23::DurfkapRegel> rijen;
        for (int i = 0; i < MaxAantalRegels(); ++i) {
            // Each row has a single details component, made in CRegelB3BelegDurfkap::Create(), so
            // index 0 is the only one.
            CSpecB3BelegDurfkap* spec = regels(static_cast<unsigned short>(i))->specificatie(0);
            rijen.push_back({spec->Soort(), spec->HLPSaldo()});
        }
        // The kinds travel along with the balances because not every kind counts for this amount;
        // the limit is the same one the ordinary split uses.
        return box23::DurfkapVrijgestDirect(rijen, BelegGrens());
    });
}

EVariant CBlokB3BelegDurfkap::TXTVrijgestBelegging(const EVariant&, bool, bool) {
    return Memo([&] {
        return VrijgestTekst(this, !Bool(VISTotaalNietVrijgest()),
                             "Vrijgesteld deel beleggingen in durfkapitaal of cultuurfondsen",
                             "Vrijgestelde beleggingen in durfkapitaal of cultuurfondsen");
    });
}

EVariant CBlokB3BelegDurfkap::VISTotaalNietVrijgest(const EVariant&, bool, bool) {
    return Memo([&] { return EVariant(Valid() && !TotaalNietVrijgest().IsNil()); });
}

EVariant CBlokB3BelegDurfkap::VISTotaalVrijgest(const EVariant&, bool, bool) {
    return Memo([&] { return EVariant(Valid() && !TotaalVrijgest().IsNil()); });
}

// ---- Venture-capital rows ----

void CSpecB3BelegDurfkap::Create() {
    soortBeleggingVraag.Create(this, "soortBeleggingVraag", 1);
    CSpecB3Rekening::Create();
}

bool CSpecB3BelegDurfkap::Valid() {
    // Details have no condition of their own: they follow the row that holds them, which is their
    // Base().
    return Memo([&] { return Base()->Valid(); });
}

std::string CSpecB3BelegDurfkap::Soort() {
    const EVariant antwoord = soortBeleggingVraag(0)->Antwoord();
    // An unanswered question becomes an empty string, so callers can compare kinds without testing
    // for nil first.
    return antwoord.IsNil() ? std::string() : antwoord.Get();
}

EVariant CSpecB3BelegDurfkap::HLPSaldo(const EVariant&, bool, bool) {
    // Gives an empty amount instead of the stored balance once the row no longer applies, so a
    // leftover entry does not count in the totals.
    return Memo([&] { return Valid() ? saldo(0)->Bedrag() : kit::LeegBedrag(); });
}

void CRegelB3BelegDurfkap::Create() {
    specificatie.Create(this, "specificatie", 1);
    CRegelB3Rekening::Create();
}

// Replaces the base row's value: the amount is entered in the details, so the row has none of its
// own to fall back on.
EVariant CRegelB3BelegDurfkap::Waarde(const EVariant&, bool, bool) {
    if (!Valid()) return kit::LeegBedrag();
    return specificatie(0)->HLPSaldo();
}

EVariant CRegelB3BelegDurfkap::ERROmschrijving(const EVariant&, bool, bool) {
    // Either a description or an account number is enough to identify the row. A balance of 500
    // with both missing is an error; the same balance with just an account number is not.
    return EVariant(Valid() && Omschrijving().IsNil() && RekeningNr().IsNil() &&
                    !specificatie(0)->HLPSaldo().IsNil());
}

EVariant CRegelB3BelegDurfkap::VISSpecificeer(const EVariant&, bool, bool) {
    // Together with VISWijzig this gives exactly one true answer for a row that applies: specify
    // until the details are done, change afterwards. A row that does not apply shows neither.
    return EVariant(Valid() && !Bool(specificatie(0)->Done()));
}

EVariant CRegelB3BelegDurfkap::VISWijzig(const EVariant&, bool, bool) {
    return EVariant(Valid() && Bool(specificatie(0)->Done()));
}

EVariant CRegelB3BelegDurfkap::ERRSpecificeer(const EVariant&, bool, bool) {
    // A row left empty raises no error; only one with something filled in must have its details
    // completed.
    return EVariant(Valid() && Bool(VISSpecificeer()) && !IsLeeg());
}

EVariant CRegelB3BelegDurfkap::CLKSpecificeer(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(false);
    // The same identification rule as in ERROmschrijving, but tested before any balance exists:
    // without a description or number the click is refused with a message.
    if (Omschrijving().IsNil() && RekeningNr().IsNil()) {
        ModelHost& host = ModelHost::get();
        host.ShowMessage(msg::kFout, host.GetMelding(kMeldingBelegEerstOmschrijving, nullptr),
                         msg::kStijlOk, nullptr);
        return EVariant(false);
    }
    return EVariant(true);
}

EVariant CRegelB3BelegDurfkap::ACTVerwijder(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(false);
    ModelHost& host = ModelHost::get();
    const int antwoord =
        host.ShowMessage(msg::kWaarschuwing, host.GetMelding(kMeldingBelegVerwijder, nullptr),
                         msg::kStijlJaNee, nullptr);
    // Any answer other than yes leaves the row untouched.
    if (antwoord != msg::kAntwoordJa) return EVariant(false);
    // The order matters: first the data is cleared, then the cached results that still include the
    // old row, and only then is the screen redrawn from fresh values.
    Reset();
    Cache::Reset();
    ZQCModelHost::get().HostRefreshCurrentScreen();
    return EVariant(true);
}

// ---- Groups ----

void CBlkBelegMetVrijstelling::Create() {
    // The count test lets a derived class put its own kind of block here beforehand. The closing 2
    // and 41 are the minimum and maximum of the block's constructor.
    if (rekMaatschBelegging.Count() == 0)
        rekMaatschBelegging.Create(this, "rekMaatschBelegging", 1, 2, 41);
    if (rekDurfkapBelegging.Count() == 0)
        rekDurfkapBelegging.Create(this, "rekDurfkapBelegging", 1, 2, 41);
}

bool CBlkBelegMetVrijstelling::Valid() {
    return Memo([&] {
        // Both casts are unchecked and rely on the fixed nesting: group within section, section
        // within box 3. Placing this group under another parent would break them.
        auto* beleg = static_cast<CBox3Beleg*>(Base());
        auto* box3 = static_cast<CBox3*>(beleg->Base());
        return beleg->Valid() && box3->belegMetVrijstellingVraag(0)->Ja();
    });
}

// Adds the full block totals, with no exemption taken off: 70 social and 30 venture capital give
// 100 whatever the limit is. CBox3Beleg::Totaal() is the one that counts only the non-exempt
// parts.
EVariant CBlkBelegMetVrijstelling::Totaal(const EVariant&, bool, bool) {
    return Memo([&] {
        EVariant totaal = kit::LeegBedrag();
        if (!Valid()) return totaal;
        totaal += rekMaatschBelegging(0)->Totaal();
        totaal += rekDurfkapBelegging(0)->Totaal();
        return totaal;
    });
}

void CBlkAndereBeleggingen::Create() {
    if (rekAndereBelegging.Count() == 0)
        rekAndereBelegging.Create(this, "rekAndereBelegging", 1, 2, 41);
}

bool CBlkAndereBeleggingen::Valid() {
    return Memo([&] {
        auto* beleg = static_cast<CBox3Beleg*>(Base());
        auto* box3 = static_cast<CBox3*>(beleg->Base());
        return beleg->Valid() && box3->andereBeleggingenVraag(0)->Ja();
    });
}

EVariant CBlkAndereBeleggingen::TXTAndere(const EVariant&, bool, bool) {
    return Memo([&] {
        auto* beleg = static_cast<CBox3Beleg*>(Base());
        const bool beide = Valid() && beleg->blkBelegMetVrijstelling(0)->Valid();
        // The leading space belongs to the text, so it can be joined to the word before it; the
        // word appears only if the exempt group applies as well.
        return beide ? EVariant(" andere") : EVariant(AD_STRING);
    });
}

// ---- Section ----

void CBox3Beleg::Create() {
    // ZQCBox3Beleg::Create() fills both arrays with its own group types before calling this;
    // without the count tests they would be created a second time.
    if (blkBelegMetVrijstelling.Count() == 0)
        blkBelegMetVrijstelling.Create(this, "blkBelegMetVrijstelling", 1);
    if (blkAndereBeleggingen.Count() == 0)
        blkAndereBeleggingen.Create(this, "blkAndereBeleggingen", 1);
}

bool CBox3Beleg::Valid() {
    return Memo([&] {
        auto* box3 = static_cast<CBox3*>(Base());
        return box3->Valid() &&
               (box3->belegMetVrijstellingVraag(0)->Ja() || box3->andereBeleggingenVraag(0)->Ja());
    });
}

EVariant CBox3Beleg::Totaal(const EVariant&, bool, bool) {
    return Memo([&] {
        EVariant totaal = kit::LeegBedrag();
        if (!Valid()) return totaal;
        // Other investments count in full, the two exempt blocks only with what is above the
        // limit. With 1000 in other investments, 200 non-exempt social and no non-exempt venture
        // capital, the total is 1200.
        totaal += Andere()->Totaal();
        totaal += Maatsch()->TotaalNietVrijgest();
        totaal += Durfkap()->TotaalNietVrijgest();
        return totaal;
    });
}

// Counts full rows from 1 and skips the rest. If the rows at index 0, 2 and 3 are full, number 2
// gives the row at index 2; number 0 or 4 gives null.
CRegelB3Rekening* CBox3Beleg::VolleRegel(int nummer) {
    CBlokB3Beleg* blok = Andere();
    int geteld = 0;
    for (int i = 0; i < blok->MaxAantalRegels(); ++i) {
        CRegelB3Rekening* regel = blok->regels(static_cast<unsigned short>(i));
        if (regel->IsVol() && ++geteld == nummer) return regel;
    }
    return nullptr;
}

EVariant CBox3Beleg::BEROmschrijving(const EVariant& positie, bool, bool) {
    if (!Valid()) return EVariant(AD_STRING);
    // BEROmschrijving, BERRekeningNr and BERWaarde resolve a position in the same way, from the
    // same count of full rows. Keep them in step, or one entry would mix data of different
    // investments.
    const box23::BelegPositie p = box23::BelegPositieVan(positie, Andere()->AantalVolleRegels());
    switch (p.soort) {
        case box23::BelegPositie::kRegel: {
            CRegelB3Rekening* regel = VolleRegel(p.volleRegel);
            return regel ? box23::Ingekort(regel->Omschrijving(), kBelegOmschrijvingLengte)
                         : EVariant(AD_STRING);
        }
        case box23::BelegPositie::kMaatsch:
            // Without a non-exempt amount the text stays empty too, so the entry has no
            // description without a value.
            return Maatsch()->TotaalNietVrijgest().IsNil()
                       ? EVariant(AD_STRING)
                       : EVariant("Niet-vrijgestelde beleggingen");
        case box23::BelegPositie::kDurfkap:
            return Durfkap()->TotaalNietVrijgest().IsNil()
                       ? EVariant(AD_STRING)
                       : EVariant("Niet-vrijgestelde beleggingen");
        default:
            return EVariant(AD_STRING);
    }
}

EVariant CBox3Beleg::BERRekeningNr(const EVariant& positie, bool, bool) {
    if (!Valid()) return EVariant(AD_STRING);
    const box23::BelegPositie p = box23::BelegPositieVan(positie, Andere()->AantalVolleRegels());
    switch (p.soort) {
        case box23::BelegPositie::kRegel: {
            CRegelB3Rekening* regel = VolleRegel(p.volleRegel);
            return regel ? box23::Ingekort(regel->RekeningNr(), kBelegRekeningNrLengte)
                         : EVariant(AD_STRING);
        }
        case box23::BelegPositie::kMaatsch:
            // The description is the same for both exempt blocks; this word in place of an account
            // number tells the two entries apart.
            return Maatsch()->TotaalNietVrijgest().IsNil() ? EVariant(AD_STRING)
                                                           : EVariant("Maatschappelijk");
        case box23::BelegPositie::kDurfkap:
            return Durfkap()->TotaalNietVrijgest().IsNil() ? EVariant(AD_STRING)
                                                           : EVariant("Durfkapitaal");
        default:
            return EVariant(AD_STRING);
    }
}

EVariant CBox3Beleg::BERWaarde(const EVariant& positie, bool, bool) {
    if (!Valid()) return kit::LeegBedrag();
    const box23::BelegPositie p = box23::BelegPositieVan(positie, Andere()->AantalVolleRegels());
    switch (p.soort) {
        case box23::BelegPositie::kRegel: {
            CRegelB3Rekening* regel = VolleRegel(p.volleRegel);
            return regel ? regel->Waarde() : kit::LeegBedrag();
        }
        case box23::BelegPositie::kMaatsch:
            return Maatsch()->TotaalNietVrijgest();
        case box23::BelegPositie::kDurfkap:
            return Durfkap()->TotaalNietVrijgest();
        default:
            return kit::LeegBedrag();
    }
}

EVariant CBox3Beleg::ERRGeenSpaarBelegIngevuld(const EVariant&, bool, bool) {
    auto* box3 = static_cast<CBox3*>(Base());
    // Raised only when the bank section does not apply and the box-3 base is still above zero. Not
    // held in Memo at this level.
    return EVariant(Valid() && !box3->bank(0)->Valid() &&
                    box3->GrondslagVoordeelSparenBeleggen() > EVariant(0));
}

EVariant CBox3Beleg::TXTBeleggingenUEnNaamFiPa(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(AD_STRING);
    // The partner's name is used only with a partner for the whole year; in other cases the text
    // addresses the taxpayer alone.
    return kit::HeleJaarFiscalePartner() ? kit::Tekst("de beleggingen van u en " + BelegNaamFiPa())
                                         : EVariant("uw beleggingen");
}

EVariant CBox3Beleg::TXTKrijgtKrijgen(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(AD_STRING);
    // Plural verb for two partners, singular for one person, on the same condition as the other
    // texts.
    return EVariant(kit::HeleJaarFiscalePartner() ? "krijgen" : "krijgt");
}

EVariant CBox3Beleg::TXTUOfNaamFiPa(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return EVariant(AD_STRING);
        return kit::HeleJaarFiscalePartner() ? kit::Tekst("u of " + BelegNaamFiPa())
                                             : EVariant("u");
    });
}

EVariant CBox3Beleg::VISTotaalBelegBox3(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return EVariant(false);
        // Each test adds 1 or 0, so this counts the parts that have an amount. Other investments
        // plus non-exempt venture capital give 2 and show the total; a single part gives 1 and
        // hides it, as the total would only repeat it.
        const int gevuld = !Andere()->Totaal().IsNil() + !Maatsch()->TotaalNietVrijgest().IsNil() +
                           !Durfkap()->TotaalNietVrijgest().IsNil();
        return EVariant(gevuld > 1);
    });
}

// The plain section has no pre-filled rows; ZQCBox3Beleg overrides this and the next method.
EVariant CBox3Beleg::VoorinvulTotaal() {
    return kit::LeegBedrag();
}

EVariant CBox3Beleg::VoorinvulTotaalMetVrijstelling() {
    return kit::LeegBedrag();
}

// ---- Income-tax section ----

void ZQCBox3Beleg::Create() {
    // These come before the base Create(), which then finds the arrays filled and leaves them
    // alone. The static casts in the two pre-fill totals rely on these types.
    blkBelegMetVrijstelling.Create<ZQCBlkBelegMetVrijstelling>(this, "blkBelegMetVrijstelling", 1);
    blkAndereBeleggingen.Create<ZQCBlkAndereBeleggingen>(this, "blkAndereBeleggingen", 1);
    CBox3Beleg::Create();
}

EVariant ZQCBox3Beleg::VoorinvulTotaal() {
    EVariant totaal = kit::LeegBedrag();
    {
        // Lives only within the braces. While it does, Valid() answers true even if box 3 is
        // marked pre-filled; the sum is kept in a local outside the block, so it survives the
        // return to normal validity.
        const GeforceerdLezen lezen(m_voorinvulTotaal);
        totaal +=
            static_cast<ZQCBlkBelegMetVrijstelling*>(blkBelegMetVrijstelling(0))->VoorinvulTotaal();
        totaal += static_cast<ZQCBlkAndereBeleggingen*>(blkAndereBeleggingen(0))->VoorinvulTotaal();
    }
    return totaal;
}

EVariant ZQCBox3Beleg::VoorinvulTotaalMetVrijstelling() {
    EVariant totaal = kit::LeegBedrag();
    {
        const GeforceerdLezen lezen(m_voorinvulTotaal);
        // Same forced reading as in VoorinvulTotaal(), but of the exempt group alone, so the
        // result is one of the two terms added there.
        totaal =
            static_cast<ZQCBlkBelegMetVrijstelling*>(blkBelegMetVrijstelling(0))->VoorinvulTotaal();
    }
    return totaal;
}

bool ZQCBox3Beleg::Valid() {
    // Goes ahead of the pre-filled test and the box-3 questions, since the totals that serve to
    // answer those questions cannot wait for the answers.
    if (m_voorinvulTotaal) return true;
    auto* box3 = static_cast<ZQCBox3*>(Base());
    // Apart from a forced reading, a box 3 marked pre-filled switches this section off whatever
    // the questions say.
    return !box3->IsVooringevuld() && CBox3Beleg::Valid();
}

void ZQCBox3Beleg::InitData() {
    CBox3Beleg::InitData();
    // Forced reading is a passing state, so it starts off whenever the data is initialised.
    m_voorinvulTotaal = false;
}

EVariant ZQCBox3Beleg::BEROnverdeeldeWaarde(const EVariant& positie, bool, bool) {
    if (!Valid()) return kit::LeegBedrag();
    const box23::BelegPositie p = box23::BelegPositieVan(positie, Andere()->AantalVolleRegels());
    // The non-exempt sums of the two blocks are not single accounts, so they get an empty amount
    // here although BERWaarde gives them a value.
    if (p.soort != box23::BelegPositie::kRegel) return kit::LeegBedrag();
    // Only a joint account taken over from the pre-filled data has an undivided balance.
    auto* regel = dynamic_cast<VoorinvulRij*>(VolleRegel(p.volleRegel));
    if (!regel || !box23::Gezamenlijk(regel->Indicatie().c_str())) return kit::LeegBedrag();
    // The balance comes from the details of the pre-filled row, not from Waarde(), which BERWaarde
    // reports for the same position.
    return regel->Details()->Saldo()->Bedrag();
}

EVariant ZQCBox3Beleg::TXTOverigeBeleggingen(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(AD_STRING);
    // A text about investments: it speaks of investments, not of accounts.
    return kit::HeleJaarFiscalePartner()
               ? kit::Tekst("de overige beleggingen van u en " + BelegNaamFiPa())
               : EVariant("uw overige beleggingen");
}
