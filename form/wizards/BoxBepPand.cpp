// A property of the wizard and the household's list of them: children, applicability, texts,
// deletion, counts and the limits of the places that receive the outcomes.

#include <string>

#include "form/return/ZQCACAangifte.h"
#include "form/return/ZQCGOM.h"
#include "form/return/ZQCModelHost.h"
#include "form/wizards/BoxBepaling.h"
#include "form/wizards/OnrZakenMeldingen.h"
#include "form/wizards/OnrZakenWizard.h"
#include "runtime/blocks/ModelPad.h"
#include "runtime/blocks/RegelKit.h"
#include "runtime/model/Cache.h"
#include "runtime/text/TextReplacer.h"
#include "runtime/text/TxtRepl.h"

// Gives the wizard's properties and the household's list of them their behaviour. A property asks
// its block of situations for the outcome; the list goes through its rows, counts those outcomes
// and compares the counts with the number of rows that the box 1 and box 3 blocks of the
// declarant's return can take. Deleting a property only sets a flag that makes it invalid, and the
// counts and texts follow from that. Several answers are memoized, so a change to that flag has to
// be followed by a cache reset before anything is asked again.
void ZQCBoxBepRegelOnroerendeZaken::Create() {
    // Created explicitly as ZQCBoxBepBlokOZSituatie, the class whose outcome questions the
    // property and the list ask below.
    situatie.Create<ZQCBoxBepBlokOZSituatie>(this, "situatie", 1, 1, 2);
    situatieOrg.Create(this, "situatieOrg", 1, 1, 2);
    onroerendeZaakBijHoofdverblijf.Create(this, "onroerendeZaakBijHoofdverblijf", 1);
    woningVroegerHoofdverblijf.Create(this, "woningVroegerHoofdverblijf", 1);
    vroegerHoofdverblijfTeKoop.Create(this, "vroegerHoofdverblijfTeKoop", 1);
    datumWoningGeenHoofdverblijfBlok1.Create(this, "datumWoningGeenHoofdverblijfBlok1", 1);
    woningBedoeldAlsToekomstigHoofdverblijf.Create(this, "woningBedoeldAlsToekomstigHoofdverblijf",
                                                   1);
    woningVroegerHoofdverblijfVerpleeghuis.Create(this, "woningVroegerHoofdverblijfVerpleeghuis",
                                                  1);
    datumOpnameVerpleeghuis.Create(this, "datumOpnameVerpleeghuis", 1);
    eigendomBlok9.Create(this, "eigendomBlok9", 1);
    woningOnbewoondUitgezonden.Create(this, "woningOnbewoondUitgezonden", 1);
    eigendomBlok12.Create(this, "eigendomBlok12", 1);
    woningVroegerHoofdverblijfBewoondDoorPartner.Create(
        this, "woningVroegerHoofdverblijfBewoondDoorPartner", 1);
    datumWoningGeenHoofdverblijf.Create(this, "datumWoningGeenHoofdverblijf", 1);
    eigendomBlok4.Create(this, "eigendomBlok4", 1);
    pandGebruiktVoorOnderneming.Create(this, "pandGebruiktVoorOnderneming", 1);
    pandGebruiktVoorEigenOnderneming.Create(this, "pandGebruiktVoorEigenOnderneming", 1);
    waardeOnroerendeZaak.Create(this, "waardeOnroerendeZaak", 1);
    box3gewijzigdVraag.Create(this, "box3gewijzigdVraag", 1);
    terreinBedoeldVoorToekomstigHoofdverblijf.Create(
        this, "terreinBedoeldVoorToekomstigHoofdverblijf", 1);
    ZQCRegelOnroerendeZaken::Create();
}

// A deleted property keeps its row and merely stops being valid, so loops over the list must test
// Valid() or IsVol() where deleted rows should not count. The answer is memoized, which is one
// reason why ACTVerwijder resets the cache after setting the flag.
bool ZQCBoxBepRegelOnroerendeZaken::Valid() {
    return Memo([&] { return ZQCRegelOnroerendeZaken::Valid() && !Bool(bVerwijderd); });
}

ZQCBoxBepBlokOnroerendeZaken* ZQCBoxBepRegelOnroerendeZaken::Lijst() const {
    return static_cast<ZQCBoxBepBlokOnroerendeZaken*>(Base());
}

// Counts situations within this one property; the list's method of the same name turns the result
// into a number of rows to fill.
int ZQCBoxBepRegelOnroerendeZaken::AantalWoning(eBewoning c) {
    return Valid() ? Situaties()->AantalWoning(c) : 0;
}

EVariant ZQCBoxBepRegelOnroerendeZaken::PostcodeGemeenteEigenWoning(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(AD_STRING);
    const std::string tekst = WozAdres().Get() + ", gemeente " + GemeenteNaam().Get();
    return EVariant(tekst.c_str());
}

// Extends the short description, giving "<address>, gemeente <name>, WOZ-waarde <amount>". The
// list also uses this text to point out a property in its messages.
EVariant ZQCBoxBepRegelOnroerendeZaken::PostcodeGemeenteWoningWOZ(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(AD_STRING);
    std::string tekst = PostcodeGemeenteEigenWoning().Get() + ", WOZ-waarde ";
    // The formatter is looked up by path and may be absent; the value then appears unformatted
    // instead of the text failing.
    auto* txt = dynamic_cast<CTxtRepl*>(modelpad::Kind(ZQCGOM::Root(), {"txt"}));
    tekst += txt ? txt->FormatBedrag(WozWaarde()).Get() : WozWaarde().Get();
    return EVariant(tekst.c_str());
}

// The number is shown only when it is needed to tell properties apart: another valid property must
// have the same address, value and municipality, and an object number too. Two garages at one
// address with equal values both show theirs; a property with a value of its own gets an empty
// text. The text starts with a space so that it can follow a description directly.
EVariant ZQCBoxBepRegelOnroerendeZaken::TXTWozObjectnummer(const EVariant&, bool, bool) {
    if (!Valid() || WozObjectNummer().IsNil()) return EVariant(AD_STRING);
    ZQCBoxBepBlokOnroerendeZaken* lijst = Lijst();
    for (int i = 0; i < lijst->MaxAantalRegels(); ++i) {
        ZQCBoxBepRegelOnroerendeZaken* ander = lijst->Regel(i);
        if (ander == this || !ander->Valid()) continue;
        if (ander->WozAdres() == WozAdres() && ander->WozWaarde() == WozWaarde() &&
            ander->GemeenteNaam() == GemeenteNaam() && !ander->WozObjectNummer().IsNil()) {
            const std::string tekst = " WOZ-objectnummer: " + WozObjectNummer().Get();
            return EVariant(tekst.c_str());
        }
    }
    return EVariant(AD_STRING);
}

// Follows the done flag of the situations alone.
EVariant ZQCBoxBepRegelOnroerendeZaken::PRTme(const EVariant&, bool, bool) {
    return EVariant(Bool(Situaties()->Done()));
}

// Asks for confirmation, marks the property deleted and reopens the other properties whose outcome
// changes because of it. An invalid property, such as one already deleted, counts as success
// without a question. Any answer but yes returns false and changes nothing.
EVariant ZQCBoxBepRegelOnroerendeZaken::ACTVerwijder(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(true);
    ModelHost& host = ModelHost::get();
    if (host.ShowMessage(msg::kWaarschuwing,
                         host.GetMelding(onrzaken::kMeldingVerwijderen, nullptr), msg::kStijlJaNee,
                         nullptr) != msg::kAntwoordJa)
        return EVariant(false);
    ZQCBoxBepBlokOnroerendeZaken* lijst = Lijst();
    // Visits the other properties whose situations are valid and done. Both passes below use the
    // same filter, because only a finished property has an outcome to compare and a done flag to
    // withdraw.
    auto anderen = [&](auto&& doe) {
        for (int i = 0; i < lijst->MaxAantalRegels(); ++i) {
            ZQCBoxBepRegelOnroerendeZaken* ander = lijst->Regel(i);
            if (ander == this) continue;
            ZQCBoxBepBlokOZSituatie* blok = ander->Situaties();
            if (blok->Valid() && Bool(blok->Done())) doe(blok);
        }
    };
    // The outcomes must be recorded before the flag is set, since the second pass compares against
    // them.
    anderen(
        [](ZQCBoxBepBlokOZSituatie* blok) { blok->iVorigeUitkomst = blok->UitkomstRekenhulp(); });
    // Written outside the undo log: a deletion is not undone with the screen's other changes.
    bVerwijderd = EVariant(true);
    // The wizard as a whole is no longer done, whether or not another property changes.
    if (auto* wizard = dynamic_cast<ZQCOnroerendeZaken*>(lijst->Base()))
        wizard->Done(EVariant(false), true);
    // Without this reset the second pass could read memoized answers from before the deletion and
    // would then find no difference.
    Cache::Reset();
    // Only a property whose outcome differs loses its done flag; the others stay finished and need
    // not be gone through again.
    anderen([](ZQCBoxBepBlokOZSituatie* blok) {
        if (blok->UitkomstRekenhulp() != blok->iVorigeUitkomst) blok->Done(EVariant(false), true);
    });
    // Comes last, so that the screen is drawn from the new flags and outcomes.
    ZQCModelHost::get().HostRefreshCurrentScreen();
    return EVariant(true);
}

// True when the home screen of box 1 or the property screen of box 3 was already done, as these
// receive the outcomes. A component that is not found counts as not done. Both are looked up in
// the declarant's return, whichever person the property came from.
EVariant ZQCBoxBepRegelOnroerendeZaken::WRNOpnieuwInvullen(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(false);
    ZQCGOM* root = ZQCGOM::Root();
    if (!root) return EVariant(false);
    ZQCACAangifte* aangever = root->Aangever();
    Component* eigenwoningen = modelpad::Kind(aangever, {"box1", "eigenwoningen"});
    Component* onrzaken = modelpad::Kind(aangever, {"box3", "onrzaken"});
    return EVariant((eigenwoningen && Bool(modelpad::Lees(eigenwoningen, "bDone", true))) ||
                    (onrzaken && Bool(modelpad::Lees(onrzaken, "bDone", true))));
}

EVariant ZQCBoxBepRegelOnroerendeZaken::VISBlok2(const EVariant&, bool, bool) {
    return EVariant(
        Valid() && (Bool(IsVoorgekwalificeerdBox3()) || Bool(IsVoorgekwalificeerdHoofdverblijf())));
}

// A property that is not marked in advance gets this block at once, since VISBlok2 is then false.
// A marked one shows block 2 first, and this block joins it only when box3gewijzigdVraag is
// answered no.
EVariant ZQCBoxBepRegelOnroerendeZaken::VISBlok3(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(false);
    const bool gemerkt =
        Bool(IsVoorgekwalificeerdBox3()) || Bool(IsVoorgekwalificeerdHoofdverblijf());
    return EVariant(!gemerkt || kit::Nee(box3gewijzigdVraag(0)));
}

// The property list.

namespace {

// The maximum number of rows of the block at path below the declarant's return; -1 when the
// block is not in the model (then no limit applies).
int Maximum(std::initializer_list<const char*> pad) {
    ZQCGOM* root = ZQCGOM::Root();
    if (!root) return -1;
    auto* blok = dynamic_cast<CBlok*>(modelpad::Kind(root->Aangever(), pad));
    return blok ? blok->MaxAantalRegels() : -1;
}

// Reaching the limit is still allowed: with a maximum of 3, a count of 3 gives false and 4 gives
// true. A maximum of -1 never gives a warning, while 0 gives one from the first row.
bool BovenMaximum(int aantal, int maximum) {
    return maximum >= 0 && aantal > maximum;
}

}  // namespace

// Counts the rows the return will need, not the situations. Three properties that all have the
// asked kind, one taken over as separate situations, one as a whole and one that cannot be taken
// over, give 2 + 1 + 0 = 3.
int ZQCBoxBepBlokOnroerendeZaken::AantalWoning(eBewoning c) {
    if (!Valid()) return 0;
    int aantal = 0;
    for (int i = 0; i < MaxAantalRegels(); ++i) {
        ZQCBoxBepRegelOnroerendeZaken* pand = Regel(i);
        // The property's own count serves only as a yes or no here; how much it adds is decided
        // below.
        if (!pand->Valid() || pand->AantalWoning(c) <= 0) continue;
        ZQCBoxBepBlokOZSituatie* s = pand->Situaties();
        if (!s->HulpOverneembaar()) continue;
        aantal += s->HulpSituatiesAfzonderlijkOvernemen() ? 2 : 1;
    }
    return aantal;
}

// A property adds at most one, however many of its situations are special. The two counts below
// work the same way.
int ZQCBoxBepBlokOnroerendeZaken::AantalHulpBijzondereSituaties() {
    if (!Valid()) return 0;
    int aantal = 0;
    for (int i = 0; i < MaxAantalRegels(); ++i)
        aantal += Regel(i)->Situaties()->HulpWoningBijzondereSituatie() ? 1 : 0;
    return aantal;
}

int ZQCBoxBepBlokOnroerendeZaken::AantalHulpTweedeWoning() {
    if (!Valid()) return 0;
    int aantal = 0;
    for (int i = 0; i < MaxAantalRegels(); ++i)
        aantal += Regel(i)->Situaties()->HulpTweedeWoning() ? 1 : 0;
    return aantal;
}

int ZQCBoxBepBlokOnroerendeZaken::AantalHulpOverigeOnroerendeZaken() {
    if (!Valid()) return 0;
    int aantal = 0;
    for (int i = 0; i < MaxAantalRegels(); ++i)
        aantal += Regel(i)->Situaties()->HulpOverigeOnroerendeZaken() ? 1 : 0;
    return aantal;
}

// One property can count twice in AantalWoning, so the limit can be passed by fewer properties
// than its number: with a maximum of 3, two properties taken over separately give 4.
EVariant ZQCBoxBepBlokOnroerendeZaken::WRNMaxAantalWoningHoofdverblijf(const EVariant&, bool,
                                                                       bool) {
    return EVariant(BovenMaximum(AantalWoning(eBewoning::kHoofdverblijf),
                                 Maximum({"box1", "eigenwoningen", "eigenwoning", "woningHoofd"})));
}

EVariant ZQCBoxBepBlokOnroerendeZaken::WRNMaxAantalWoningBijzondereSituatie(const EVariant&, bool,
                                                                            bool) {
    // Five separate counts, because each kind of special situation goes to its own block with its
    // own limit. A property can add to more than one of them.
    int teKoop = 0, toekomstig = 0, partner = 0, verzorging = 0, uitzending = 0;
    for (int i = 0; i < MaxAantalRegels(); ++i) {
        ZQCBoxBepRegelOnroerendeZaken* pand = Regel(i);
        if (!pand->IsVol()) continue;
        ZQCBoxBepBlokOZSituatie* s = pand->Situaties();
        teKoop += s->HulpWoningTeKoopHoofdverblijf() ? 1 : 0;
        // Building land shares the block of the future home, so it shares the count; a property
        // for which both hold is counted once.
        toekomstig +=
            (s->HulpWoningToekomstigHoofdverblijf() || s->HulpWoningBouwterrein()) ? 1 : 0;
        partner += s->HulpWoningVroegerePartner() ? 1 : 0;
        verzorging += s->HulpWoningVerzorgingshuis() ? 1 : 0;
        uitzending += s->HulpWoningUitzending() ? 1 : 0;
    }
    auto max = [](const char* blok) {
        return Maximum({"box1", "eigenwoningen", "eigenwoning", "bijzSit", blok});
    };
    // The limits are not added up. If each block takes 2 rows, two homes for sale plus two future
    // homes give no warning, but three homes for sale do.
    return EVariant(BovenMaximum(teKoop, max("vroegerHoofdLeegEnTeKoop")) ||
                    BovenMaximum(toekomstig, max("toekomstigHoofdLeeg")) ||
                    BovenMaximum(partner, max("vroegerHoofdBewoondDoorPartner")) ||
                    BovenMaximum(verzorging, max("vroegerHoofdAWBZ")) ||
                    BovenMaximum(uitzending, max("woningOnbewoond")));
}

// Second homes and other property have separate blocks in box 3, so this rule and the next each
// test their own count.
EVariant ZQCBoxBepBlokOnroerendeZaken::WRNMaxAantalWoningTweedeWoning(const EVariant&, bool, bool) {
    return EVariant(
        BovenMaximum(AantalHulpTweedeWoning(), Maximum({"box3", "onrzaken", "tweedeWoningen"})));
}

EVariant ZQCBoxBepBlokOnroerendeZaken::WRNMaxAantalOverigeOnroerendeZaak(const EVariant&, bool,
                                                                         bool) {
    return EVariant(BovenMaximum(AantalHulpOverigeOnroerendeZaken(),
                                 Maximum({"box3", "onrzaken", "overigeOnroerendeZaken"})));
}

// True when no row is valid, which includes a list without rows. A row that was never valid is not
// told apart from a deleted one.
EVariant ZQCBoxBepBlokOnroerendeZaken::VISAlleOnroerendeZakenVerwijderd(const EVariant&, bool,
                                                                        bool) {
    return Memo([&] {
        if (!Valid()) return false;
        for (int i = 0; i < MaxAantalRegels(); ++i) {
            if (Regel(i)->Valid()) return false;
        }
        return true;
    });
}

// The owner must be valid as well as the list. The first full property that gives the notice
// settles the answer.
EVariant ZQCBoxBepBlokOnroerendeZaken::VISLetOpAanhorigheid(const EVariant&, bool, bool) {
    if (!Valid() || !Base()->Valid()) return EVariant(false);
    for (int i = 0; i < MaxAantalRegels(); ++i) {
        ZQCBoxBepRegelOnroerendeZaken* pand = Regel(i);
        if (pand->IsVol() &&
            Bool(pand->Situaties()->VISTXTWoningInBox1WOZBijHoofdverblijfHandmatig()))
            return EVariant(true);
    }
    return EVariant(false);
}

// The two sources need not meet in one property: one row from the declarant and another from the
// partner are enough. The loop stops as soon as both have been seen, and otherwise the text stays
// empty.
EVariant ZQCBoxBepBlokOnroerendeZaken::TXTOnrZakenUitAangeverEnPartnerBericht(const EVariant&, bool,
                                                                              bool) {
    return Memo([&] {
        if (!Valid()) return EVariant(AD_STRING);
        bool aangever = false;
        bool partner = false;
        for (int i = 0; i < MaxAantalRegels(); ++i) {
            aangever = aangever || Bool(Regel(i)->OvixBronAangever());
            partner = partner || Bool(Regel(i)->OvixBronPartner());
            if (aangever && partner) {
                // The message is copied because the placeholders are replaced inside the buffer
                // itself. Passing it through "%s" keeps percent signs in the message from being
                // read as formats, and a message that is too long is cut off but still terminated.
                char tekst[ModelHost::kMaxMelding];
                std::snprintf(
                    tekst, sizeof tekst, "%s",
                    ModelHost::get().GetMelding(onrzaken::kMeldingAangeverEnPartner, nullptr));
                CTextReplacer::ReplaceDynamicText(tekst, static_cast<int>(sizeof tekst));
                return EVariant(tekst);
            }
        }
        return EVariant(AD_STRING);
    });
}

namespace {

// The description of the first full property whose situations give the check.
EVariant EersteMet(ZQCBoxBepBlokOnroerendeZaken* lijst,
                   EVariant (ZQCBoxBepBlokOZSituatie::*check)(const EVariant&, bool, bool)) {
    // Rows are searched in list order, so with several matches the first one is described. An
    // empty text means that none matched, and the two yes/no rules at the end depend on that.
    for (int i = 0; i < lijst->MaxAantalRegels(); ++i) {
        ZQCBoxBepRegelOnroerendeZaken* pand = lijst->Regel(i);
        // All three arguments are written out because a call through a member pointer cannot use
        // default arguments.
        if (pand->IsVol() && Bool((pand->Situaties()->*check)(EVariant::NULLVariant, false, false)))
            return pand->PostcodeGemeenteWoningWOZ();
    }
    return EVariant(AD_STRING);
}

}  // namespace

EVariant
ZQCBoxBepBlokOnroerendeZaken::TXTOmschrijvingWoningMetNietAansluitendeHoofdverblijfSituaties(
    const EVariant&, bool, bool) {
    return Memo([&] {
        return EersteMet(this, &ZQCBoxBepBlokOZSituatie::WRNNietAansluitendeHoofdverblijfSituaties);
    });
}

// Memoized because the text and the error rule that tests it would otherwise each search the whole
// list.
EVariant ZQCBoxBepBlokOnroerendeZaken::TXTOmschrijvingOnroerendeZaakExclusiviteitFout(
    const EVariant&, bool, bool) {
    return Memo([&] {
        return EersteMet(this, &ZQCBoxBepBlokOZSituatie::ERRExclusiviteitGeenWoningEnTerrein);
    });
}

// Derived from the description, so the warning and the property it names cannot disagree. This
// works because a valid property's description always contains some fixed text and is never empty.
EVariant ZQCBoxBepBlokOnroerendeZaken::WRNNietAansluitendeHoofdverblijfSituaties(const EVariant&,
                                                                                 bool, bool) {
    return EVariant(!TXTOmschrijvingWoningMetNietAansluitendeHoofdverblijfSituaties().IsNil());
}

EVariant ZQCBoxBepBlokOnroerendeZaken::ERRExclusiviteitGeenWoningEnTerrein(const EVariant&, bool,
                                                                           bool) {
    // Checked on the answer whether the help is used: a declined help asks nothing of its
    // properties, so its "Nee" is taken.
    auto* wizard = dynamic_cast<ZQCOnroerendeZaken*>(Base());
    // Only the error is held back here; the description rule above still names the property. With
    // an owner of another class the check simply goes on.
    if (wizard && wizard->HulpAfgewezen()) return EVariant(false);
    return EVariant(!TXTOmschrijvingOnroerendeZaakExclusiviteitFout().IsNil());
}
