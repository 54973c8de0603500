/*
 * Unticks sections that were marked done when data they depend on changes while a screen is in
 * use. A table of rows becomes a linked list of actions; a row gives a screen, a done flag, and
 * optionally a value to watch and a condition. InitOntvinkLijst turns the paths of one screen's
 * actions into ids and takes a snapshot of the watched values. DoOntvink, called later with the
 * same screen name, compares the live values with those snapshots and clears flags. The order
 * matters, because DoOntvink skips an action that was never initialised. Reads go directly to
 * CGOM::Query, while flag writes go through ModelHost::HostQuerySet.
 */
#include "runtime/model/Ontvink.h"

#include <cstring>

#include "runtime/model/GOM.h"
#include "runtime/model/ModelHost.h"

// The strings are kept as pointers and not copied, so the table behind them must outlive the list;
// string literals do. Both watched and condition may be null, which DoOntvink takes as nothing to
// compare and no extra test. m_map is not in this initialiser list and so starts from its own
// defaults; a watchedObject of -2 in it is the mark for paths that are not yet resolved.
OntvinkActie::OntvinkActie(const char* screen, const char* watched, const char* done,
                           bool resetParents, const char* condition, OntvinkActie* next)
    : m_screen(screen),
      m_watched(watched),
      m_done(done),
      m_resetParents(resetParents),
      m_condition(condition),
      m_next(next) {}

COntvink::~COntvink() {
    // Iteratively, so that a long list cannot exhaust the stack.
    while (m_first) {
        // The link has to be read before the delete, because the node that holds it is gone
        // afterwards. m_first itself moves along the list, so it ends as null.
        OntvinkActie* next = m_first->m_next;
        delete m_first;
        m_first = next;
    }
}

// size counts bytes, not rows, so the caller passes sizeof of the whole array: if a row takes 40
// bytes, 4320 bytes give a count of 108. The integer division drops a partial row, and a size of
// zero or less gives 0 and adds nothing. A list that already exists is not cleared: new actions go
// in front of it, while m_count is overwritten with the count of the latest table.
void COntvink::CreateLijst(const _cOntvink* table, int size) {
    m_count = size > 0 ? size / static_cast<int>(sizeof(_cOntvink)) : 0;
    if (!table || m_count == 0) return;
    // Holds the screen name in force while the rows are walked. If the first row has no name it
    // starts as null, and rows up to the first named one then match no screen, because IsScreen
    // rejects null.
    const char* screen = table[0].screen;
    for (int i = 0; i < m_count; ++i) {
        const _cOntvink& row = table[i];
        // In kOntvinkAangifte, row 1 sets AANGEVER and rows 2 to 15 inherit it; row 16 switches to
        // PARTNER, which holds up to row 32. Moving a row without a name, or inserting a named
        // one, therefore changes the screen of the unnamed rows that follow.
        if (row.screen) screen = row.screen;
        // The new action becomes the head and the old head its successor, so the list runs
        // opposite to the table: rows 1, 2, 3 are visited as 3, 2, 1. This matters where rows
        // share a done flag, since the lowest row in the table is then handled first.
        m_first = new OntvinkActie(screen, row.watched, row.done, row.resetParents, row.condition,
                                   m_first);
    }
}

namespace {

// The match is exact and case-sensitive. Both null tests are needed because strcmp may not be
// given a null pointer. One screen's rows need not be adjacent: BOX2 occurs at rows 76 to 79 and
// again at row 106, which is why both callers walk the whole list and do not stop at the first
// mismatch.
bool IsScreen(const OntvinkActie& action, const char* screen) {
    return action.m_screen && screen && std::strcmp(action.m_screen, screen) == 0;
}

// Both ids are set to -1 before the lookup, so a null path gives -1 and -1. That differs from the
// -2 mark, which lets InitOntvinkLijst call this for absent paths too and still have the action
// count as initialised.
void Resolve(const char* path, int* object, int* member) {
    *object = -1;
    *member = -1;
    if (path) CGOM::Query(path, object, member, -1, nullptr);
}

// Reads by passing NULLVariant in the slot where ClearFlag passes a real value. DoOntvink asks for
// the done flag with raw set, matching the raw write in ClearFlag, and for watched values and
// conditions without it. Snapshot and later comparison must use the same raw setting, or they
// could differ without a change in the data.
EVariant Get(int object, int member, bool raw) {
    return CGOM::Query(object, member, EVariant::NULLVariant, raw, nullptr);
}

// The null last argument means that nobody learns whether the write changed the flag. DoOntvink
// only gets here after it has read the flag as true, whereas ResetParents calls this without
// looking at the flag first.
void ClearFlag(int object, int member) {
    ModelHost::get().HostQuerySet(object, member, EVariant(false), true, nullptr);
}

}  // namespace

// Call this when the screen's data is in the state that later changes are to be measured against.
// It may be called again for the same screen: the ids are kept, but the snapshots are taken anew,
// so a change that DoOntvink has not yet acted on is then no longer seen as one.
void COntvink::InitOntvinkLijst(const char* screen) {
    for (OntvinkActie* action = m_first; action; action = action->m_next) {
        if (!IsScreen(*action, screen)) continue;
        _cOntvinkMap& map = action->m_map;
        // Paths are resolved once per action, on the first call for its screen. Afterwards
        // watchedObject is no longer -2, even for a row such as row 1 that watches nothing,
        // because Resolve has put -1 there. The ids are not looked up again, so they must stay
        // valid as long as this list is used.
        if (map.watchedObject == -2) {
            Resolve(action->m_watched, &map.watchedObject, &map.watchedMember);
            Resolve(action->m_condition, &map.conditionObject, &map.conditionMember);
            Resolve(action->m_done, &map.doneObject, &map.doneMember);
        }
        if (action->m_watched) {
            // The read needs the ids from the block above, so this step cannot move ahead of it.
            // Rows without a watched path have no snapshot, and DoOntvink does not look at one for
            // them.
            map.watchedValue.AssignWithValuta(Get(map.watchedObject, map.watchedMember, false));
        }
    }
}

// An action clears its flag when the flag is set, the condition (if there is one) is true, and the
// watched value has changed or its section no longer applies. Values are read live for one action
// after another, so a flag cleared early in the walk is already seen as cleared by later ones.
// Rows 3 to 7 share a flag: if row 7 clears it, rows 6 down to 3 stop at the flag test and keep
// their old snapshots.
void COntvink::DoOntvink(const char* screen) {
    const EVariant yes(true);
    for (OntvinkActie* action = m_first; action; action = action->m_next) {
        if (!IsScreen(*action, screen)) continue;
        _cOntvinkMap& map = action->m_map;
        // Never armed: nothing to compare with.
        if (map.watchedObject == -2) continue;
        // A flag that is not set leaves nothing to untick. The snapshot is deliberately outside
        // this path: if it holds 100 and the value becomes 200 while the flag is off, the 100
        // remains, and a call after the flag has been set again still finds a difference and
        // clears it.
        if (!(Get(map.doneObject, map.doneMember, true) == yes)) continue;
        // The condition limits which changes count. In row 70 the watched total may go from 500 to
        // 0, but the flag goes only if the warning is true as well; otherwise the snapshot stays
        // at 500 and the change can still count in a later call. Rows 12 and 13 share a watched
        // value and a flag but have different conditions, so either condition is enough.
        if (action->m_condition && !(Get(map.conditionObject, map.conditionMember, false) == yes)) {
            continue;
        }
        // With nothing to watch, the flag is cleared on each call that finds it set and the
        // condition true. Row 1 thus keeps partner.bDone from staying ticked for as long as its
        // error condition holds.
        if (!action->m_watched) {
            ClearFlag(map.doneObject, map.doneMember);
        } else {
            const EVariant value = Get(map.watchedObject, map.watchedMember, false);
            Component* done = Component::Index(map.doneObject);
            const bool applies = done && done->Valid();
            // An equal value protects the flag only while the section that owns it exists and is
            // valid. If Index gives null or Valid() is false, the flag is cleared even without a
            // change. Row 3 uses one path as both watched value and condition: for a valid
            // section, false to true clears the flag, while true to false already fails the
            // condition test.
            if (applies && value == map.watchedValue) continue;
            ClearFlag(map.doneObject, map.doneMember);
            // Moving the snapshot makes one change count once: after 100 became 200 and the flag
            // was cleared, a user who ticks the section again keeps the tick while the value stays
            // 200. The value stored is the one read before the clear, so if clearing the flag
            // itself alters the watched value, the next call sees that as a new change.
            map.watchedValue.AssignWithValuta(value);
        }
        // Reached only when this action has just cleared its own flag, since the earlier tests
        // leave through continue.
        if (action->m_resetParents) ResetParents(map);
    }
}

// Carries an untick upwards: sections that contain the cleared one cannot stay done either. The
// walk starts at the owner, not at the section itself, whose flag DoOntvink has already cleared.
// For a valid chain root, S1, S2, S3, section, it clears S3 and S2 and leaves S1 alone.
void COntvink::ResetParents(const _cOntvinkMap& map) {
    Component* component = Component::Index(map.doneObject);
    if (!component) return;
    const int root = Component::RootIndex();
    // Remembers whether a part that does not apply has been met on the way up, beginning with the
    // section itself. Once it is true it stays true, and from then on no further flag is cleared.
    bool notApplying = !component->Valid();
    for (Component* owner = component->Base(); owner && owner->Item() != root;
         owner = owner->Base()) {
        // Looks one level ahead, because whether an owner sits directly below the root shows only
        // in its own owner. An owner with no owner of its own also ends the walk.
        Component* next = owner->Base();
        // The sections directly below the root keep their marks.
        if (!next || next->Item() == root) break;
        // An owner that does not apply keeps its flag, and the walk goes on past it only to find
        // the next valid one, where it ends.
        if (!owner->Valid()) {
            notApplying = true;
        } else if (notApplying) {
            // A valid owner is not unticked on account of a part that does not apply. In the chain
            // root, S1, S2, S3, section, an invalid section stops the walk at a valid S3 with
            // nothing cleared; an invalid S3 below a valid S2 does so at S2.
            break;
        } else {
            // The member id is looked up per owner, because owners may be of different types. A
            // negative id means that this owner has no such saved member; it is passed over and
            // the walk continues with the next one.
            const int member = owner->MethodID("bDone", GRT_SAVED);
            if (member >= 0) ClearFlag(owner->Item(), member);
        }
    }
}

// The income-tax untick table. Rows without a screen continue the screen above them.
// clang-format off
const _cOntvink kOntvinkAangifte[108] = {
    /*   1 */ {"AANGEVER", nullptr, "partner.bDone", false, "partner.ERRvoorGeboortedatum()"},
    /*   2 */ {nullptr, nullptr, "partner.bDone", false, "partner.ERRTeJongVoorSamenwonen()"},
    /*   3 */ {nullptr, "aangever.aftrek.levensOnderhoud.blok.regels(0).WRNGebDatumNietUniek()", "aangever.aftrek.levensOnderhoud.bDone", false, "aangever.aftrek.levensOnderhoud.blok.regels(0).WRNGebDatumNietUniek()"},
    /*   4 */ {nullptr, "aangever.aftrek.levensOnderhoud.blok.regels(1).WRNGebDatumNietUniek()", "aangever.aftrek.levensOnderhoud.bDone", false, "aangever.aftrek.levensOnderhoud.blok.regels(1).WRNGebDatumNietUniek()"},
    /*   5 */ {nullptr, "aangever.aftrek.levensOnderhoud.blok.regels(2).WRNGebDatumNietUniek()", "aangever.aftrek.levensOnderhoud.bDone", false, "aangever.aftrek.levensOnderhoud.blok.regels(2).WRNGebDatumNietUniek()"},
    /*   6 */ {nullptr, "aangever.aftrek.levensOnderhoud.blok.regels(3).WRNGebDatumNietUniek()", "aangever.aftrek.levensOnderhoud.bDone", false, "aangever.aftrek.levensOnderhoud.blok.regels(3).WRNGebDatumNietUniek()"},
    /*   7 */ {nullptr, "aangever.aftrek.levensOnderhoud.blok.regels(4).WRNGebDatumNietUniek()", "aangever.aftrek.levensOnderhoud.bDone", false, "aangever.aftrek.levensOnderhoud.blok.regels(4).WRNGebDatumNietUniek()"},
    /*   8 */ {nullptr, nullptr, "aangever.vrijstVerm.vrijstVermPV.bDone", false, "aangever.vrijstVerm.vrijstVermPV.verplichtVerzekerdAOWANW.ERRVerplichtVerzekerdVanGeboorteOK()"},
    /*   9 */ {nullptr, nullptr, "aangever.vrijstVerm.vrijstVermPV.bDone", false, "aangever.vrijstVerm.vrijstVermPV.verplichtVerzekerdAOWANW.ERRVerplichtVerzekerdTotOverlijdenOK()"},
    /*  10 */ {nullptr, nullptr, "aangever.vrijstVerm.vrijstVermPV.bDone", false, "aangever.vrijstVerm.vrijstVermPV.verplichtVerzekerdAWBZZVW.ERRVerplichtVerzekerdVanGeboorteOK()"},
    /*  11 */ {nullptr, nullptr, "aangever.vrijstVerm.vrijstVermPV.bDone", false, "aangever.vrijstVerm.vrijstVermPV.verplichtVerzekerdAWBZZVW.ERRVerplichtVerzekerdTotOverlijdenOK()"},
    /*  12 */ {nullptr, "aangever.geboorte.dGeboorte", "aangever.zvw.bDone", false, "aangever.zvw.militairPeriodeZvw.ERRVanDatumVoorGeboortedatum()"},
    /*  13 */ {nullptr, "aangever.geboorte.dGeboorte", "aangever.zvw.bDone", false, "aangever.zvw.militairPeriodeZvw.ERRTotDatumOpOfNa65eVerjaardag()"},
    /*  14 */ {nullptr, "aangever.burgerlijkeStaat.OverlijdensDatumPartner()", "partner.zvw.bDone", false, "partner.zvw.militairPeriodeZvw.ERRTotDatumNaOverlijdensdatum()"},
    /*  15 */ {nullptr, "aangever.burgerlijkeStaat.samenwonend.partnerCriterium.eigenWoning.VISAntwoordJ()", "aangever.box1.werk.bDone", false, "aangever.box1.WRNWoningInconsistent()"},
    /*  16 */ {"PARTNER", "partner.gezamenlijkeAangifteVraag.VISAntwoordJ()", "aangever.box1.werk.bDone", false, nullptr},
    /*  17 */ {nullptr, "partner.gezamenlijkeAangifteVraag.VISAntwoordJ()", "aangever.box1.andereInkomsten.bDone", false, nullptr},
    /*  18 */ {nullptr, "partner.gezamenlijkeAangifteVraag.VISAntwoordJ()", "aangever.box1.lijfrente.bDone", false, nullptr},
    /*  19 */ {nullptr, "partner.aftrek.levensOnderhoud.blok.regels(0).WRNGebDatumNietUniek()", "partner.aftrek.levensOnderhoud.bDone", false, "partner.aftrek.levensOnderhoud.blok.regels(0).WRNGebDatumNietUniek()"},
    /*  20 */ {nullptr, "partner.aftrek.levensOnderhoud.blok.regels(1).WRNGebDatumNietUniek()", "partner.aftrek.levensOnderhoud.bDone", false, "partner.aftrek.levensOnderhoud.blok.regels(1).WRNGebDatumNietUniek()"},
    /*  21 */ {nullptr, "partner.aftrek.levensOnderhoud.blok.regels(2).WRNGebDatumNietUniek()", "partner.aftrek.levensOnderhoud.bDone", false, "partner.aftrek.levensOnderhoud.blok.regels(2).WRNGebDatumNietUniek()"},
    /*  22 */ {nullptr, "partner.aftrek.levensOnderhoud.blok.regels(3).WRNGebDatumNietUniek()", "partner.aftrek.levensOnderhoud.bDone", false, "partner.aftrek.levensOnderhoud.blok.regels(3).WRNGebDatumNietUniek()"},
    /*  23 */ {nullptr, "partner.aftrek.levensOnderhoud.blok.regels(4).WRNGebDatumNietUniek()", "partner.aftrek.levensOnderhoud.bDone", false, "partner.aftrek.levensOnderhoud.blok.regels(4).WRNGebDatumNietUniek()"},
    /*  24 */ {nullptr, "partner.gezamenlijkeAangifteVraag.VISAntwoordJ()", "aangever.vrijstVerm.bDone", false, nullptr},
    /*  25 */ {nullptr, "partner.gezamenlijkeAangifteVraag.VISAntwoordJ()", "aangever.bijzondereSituaties.bDone", false, nullptr},
    /*  26 */ {nullptr, "partner.gezamenlijkeAangifteVraag.VISAntwoordJ()", "aangever.teVerrekenenBedragen.bDone", false, nullptr},
    /*  27 */ {nullptr, nullptr, "partner.vrijstVerm.vrijstVermPV.bDone", false, "partner.vrijstVerm.vrijstVermPV.verplichtVerzekerdAOWANW.ERRVerplichtVerzekerdVanGeboorteOK()"},
    /*  28 */ {nullptr, nullptr, "partner.vrijstVerm.vrijstVermPV.bDone", false, "partner.vrijstVerm.vrijstVermPV.verplichtVerzekerdAOWANW.ERRVerplichtVerzekerdTotOverlijdenOK()"},
    /*  29 */ {nullptr, nullptr, "partner.vrijstVerm.vrijstVermPV.bDone", false, "partner.vrijstVerm.vrijstVermPV.verplichtVerzekerdAWBZZVW.ERRVerplichtVerzekerdVanGeboorteOK()"},
    /*  30 */ {nullptr, nullptr, "partner.vrijstVerm.vrijstVermPV.bDone", false, "partner.vrijstVerm.vrijstVermPV.verplichtVerzekerdAWBZZVW.ERRVerplichtVerzekerdTotOverlijdenOK()"},
    /*  31 */ {nullptr, "partner.geboorte.dGeboorte", "partner.zvw.bDone", false, "partner.zvw.militairPeriodeZvw.ERRVanDatumVoorGeboortedatum()"},
    /*  32 */ {nullptr, "partner.geboorte.dGeboorte", "partner.zvw.bDone", false, "partner.zvw.militairPeriodeZvw.ERRTotDatumOpOfNa65eVerjaardag()"},
    /*  33 */ {"VBOX11", "aangever.aftrek.monumentenPanden.WRNEigenWoningNietBox1()", "aangever.aftrek.monumentenPanden.bDone", false, "aangever.aftrek.monumentenPanden.WRNEigenWoningNietBox1()"},
    /*  34 */ {nullptr, "aangever.aftrek.monumentenPanden.regels(0).monumentenPand.WRNEigenWoningNietBox1()", "aangever.aftrek.monumentenPanden.regels(0).monumentenPand.bDone", false, "aangever.aftrek.monumentenPanden.regels(0).monumentenPand.WRNEigenWoningNietBox1()"},
    /*  35 */ {nullptr, "aangever.aftrek.monumentenPanden.regels(1).monumentenPand.WRNEigenWoningNietBox1()", "aangever.aftrek.monumentenPanden.regels(1).monumentenPand.bDone", false, "aangever.aftrek.monumentenPanden.regels(1).monumentenPand.WRNEigenWoningNietBox1()"},
    /*  36 */ {nullptr, "aangever.aftrek.monumentenPanden.regels(2).monumentenPand.WRNEigenWoningNietBox1()", "aangever.aftrek.monumentenPanden.regels(2).monumentenPand.bDone", false, "aangever.aftrek.monumentenPanden.regels(2).monumentenPand.WRNEigenWoningNietBox1()"},
    /*  37 */ {nullptr, "aangever.box1.InkomstenAanwezig()", "aangever.korting.bDone", false, "aangever.box1.InkomstenAanwezig()"},
    /*  38 */ {nullptr, "partner.box1.InkomstenAanwezig()", "partner.korting.bDone", false, "partner.box1.InkomstenAanwezig()"},
    /*  39 */ {nullptr, "aangever.box1.RevisieRenteUitvragen()", "aangever.bijzondereSituaties.revisieRente.bDone", false, nullptr},
    /*  40 */ {nullptr, "partner.box1.RevisieRenteUitvragen()", "partner.bijzondereSituaties.revisieRente.bDone", false, nullptr},
    /*  41 */ {nullptr, "aangever.box1.RevisieRenteUitvragen()", "aangever.bijzondereSituaties.bDone", false, nullptr},
    /*  42 */ {nullptr, "partner.box1.RevisieRenteUitvragen()", "aangever.bijzondereSituaties.bDone", false, nullptr},
    /*  43 */ {"INKWERK", "aangever.box1.RevisieRenteUitvragen()", "aangever.bijzondereSituaties.revisieRente.bDone", false, nullptr},
    /*  44 */ {nullptr, "partner.box1.RevisieRenteUitvragen()", "partner.bijzondereSituaties.revisieRente.bDone", false, nullptr},
    /*  45 */ {nullptr, "aangever.box1.RevisieRenteUitvragen()", "aangever.bijzondereSituaties.bDone", false, nullptr},
    /*  46 */ {nullptr, "partner.box1.RevisieRenteUitvragen()", "aangever.bijzondereSituaties.bDone", false, nullptr},
    /*  47 */ {nullptr, "aangever.bijzondereSituaties.revisieRente.WRNRevisierenteGroterDanAfkoopsom()", "aangever.bijzondereSituaties.revisieRente.bDone", false, "aangever.bijzondereSituaties.revisieRente.WRNRevisierenteGroterDanAfkoopsom()"},
    /*  48 */ {nullptr, "partner.bijzondereSituaties.revisieRente.WRNRevisierenteGroterDanAfkoopsom()", "partner.bijzondereSituaties.revisieRente.bDone", false, "partner.bijzondereSituaties.revisieRente.WRNRevisierenteGroterDanAfkoopsom()"},
    /*  49 */ {nullptr, "aangever.box1.InkomstenAanwezig()", "aangever.korting.bDone", false, "aangever.box1.InkomstenAanwezig()"},
    /*  50 */ {nullptr, "partner.box1.InkomstenAanwezig()", "partner.korting.bDone", false, "partner.box1.InkomstenAanwezig()"},
    /*  51 */ {"INKWERKB", "aangever.box1.InkomstenAanwezig()", "aangever.korting.bDone", false, "aangever.box1.InkomstenAanwezig()"},
    /*  52 */ {nullptr, "partner.box1.InkomstenAanwezig()", "partner.korting.bDone", false, "partner.box1.InkomstenAanwezig()"},
    /*  53 */ {nullptr, "aangever.bijzondereSituaties.revisieRente.WRNRevisierenteGroterDanAfkoopsom()", "aangever.bijzondereSituaties.revisieRente.bDone", false, "aangever.bijzondereSituaties.revisieRente.WRNRevisierenteGroterDanAfkoopsom()"},
    /*  54 */ {nullptr, "partner.bijzondereSituaties.revisieRente.WRNRevisierenteGroterDanAfkoopsom()", "partner.bijzondereSituaties.revisieRente.bDone", false, "partner.bijzondereSituaties.revisieRente.WRNRevisierenteGroterDanAfkoopsom()"},
    /*  55 */ {"WONING", "aangever.box1.eigenwoningen.Totaal()", "aangever.verdeling.bDone", false, nullptr},
    /*  56 */ {nullptr, "aangever.aftrek.monumentenPanden.WRNEigenWoningNietBox1()", "aangever.aftrek.monumentenPanden.bDone", false, "aangever.aftrek.monumentenPanden.WRNEigenWoningNietBox1()"},
    /*  57 */ {nullptr, "aangever.aftrek.monumentenPanden.regels(0).monumentenPand.WRNEigenWoningNietBox1()", "aangever.aftrek.monumentenPanden.regels(0).monumentenPand.bDone", false, "aangever.aftrek.monumentenPanden.regels(0).monumentenPand.WRNEigenWoningNietBox1()"},
    /*  58 */ {nullptr, "aangever.aftrek.monumentenPanden.regels(1).monumentenPand.WRNEigenWoningNietBox1()", "aangever.aftrek.monumentenPanden.regels(1).monumentenPand.bDone", false, "aangever.aftrek.monumentenPanden.regels(1).monumentenPand.WRNEigenWoningNietBox1()"},
    /*  59 */ {nullptr, "aangever.aftrek.monumentenPanden.regels(2).monumentenPand.WRNEigenWoningNietBox1()", "aangever.aftrek.monumentenPanden.regels(2).monumentenPand.bDone", false, "aangever.aftrek.monumentenPanden.regels(2).monumentenPand.WRNEigenWoningNietBox1()"},
    /*  60 */ {nullptr, "aangever.aftrek.monumentenPanden.WRNWozWaardeMonupand()", "aangever.aftrek.monumentenPanden.bDone", false, "aangever.aftrek.monumentenPanden.WRNWozWaardeMonupand()"},
    /*  61 */ {nullptr, "aangever.aftrek.monumentenPanden.regels(0).monumentenPand.WRNWozWaardeMonupand()", "aangever.aftrek.monumentenPanden.regels(0).monumentenPand.bDone", false, "aangever.aftrek.monumentenPanden.regels(0).monumentenPand.WRNWozWaardeMonupand()"},
    /*  62 */ {nullptr, "aangever.aftrek.monumentenPanden.regels(1).monumentenPand.WRNWozWaardeMonupand()", "aangever.aftrek.monumentenPanden.regels(1).monumentenPand.bDone", false, "aangever.aftrek.monumentenPanden.regels(1).monumentenPand.WRNWozWaardeMonupand()"},
    /*  63 */ {nullptr, "aangever.aftrek.monumentenPanden.regels(2).monumentenPand.WRNWozWaardeMonupand()", "aangever.aftrek.monumentenPanden.regels(2).monumentenPand.bDone", false, "aangever.aftrek.monumentenPanden.regels(2).monumentenPand.WRNWozWaardeMonupand()"},
    /*  64 */ {nullptr, "aangever.aftrek.monumentenPanden.WRNEigenWoningWOZWaardeKomtNietOvereen()", "aangever.aftrek.monumentenPanden.bDone", false, "aangever.aftrek.monumentenPanden.WRNEigenWoningWOZWaardeKomtNietOvereen()"},
    /*  65 */ {nullptr, "aangever.aftrek.monumentenPanden.regels(0).monumentenPand.WRNEigenWoningWOZWaardeKomtNietOvereen()", "aangever.aftrek.monumentenPanden.regels(0).monumentenPand.bDone", false, "aangever.aftrek.monumentenPanden.regels(0).monumentenPand.WRNEigenWoningWOZWaardeKomtNietOvereen()"},
    /*  66 */ {nullptr, "aangever.aftrek.monumentenPanden.regels(1).monumentenPand.WRNEigenWoningWOZWaardeKomtNietOvereen()", "aangever.aftrek.monumentenPanden.regels(1).monumentenPand.bDone", false, "aangever.aftrek.monumentenPanden.regels(1).monumentenPand.WRNEigenWoningWOZWaardeKomtNietOvereen()"},
    /*  67 */ {nullptr, "aangever.aftrek.monumentenPanden.regels(2).monumentenPand.WRNEigenWoningWOZWaardeKomtNietOvereen()", "aangever.aftrek.monumentenPanden.regels(2).monumentenPand.bDone", false, "aangever.aftrek.monumentenPanden.regels(2).monumentenPand.WRNEigenWoningWOZWaardeKomtNietOvereen()"},
    /*  68 */ {"BIJVERD", "aangever.box1.InkomstenAanwezig()", "aangever.korting.bDone", false, "aangever.box1.InkomstenAanwezig()"},
    /*  69 */ {nullptr, "partner.box1.InkomstenAanwezig()", "partner.korting.bDone", false, "partner.box1.InkomstenAanwezig()"},
    /*  70 */ {nullptr, "aangever.box1.resultaatArbeid.Totaal()", "aangever.bijzondereSituaties.apv.bDone", false, "aangever.bijzondereSituaties.apv.apvBlok.economischeVerkeerBlok.WRNGeenOverigeBox1()"},
    /*  71 */ {nullptr, "partner.box1.resultaatArbeid.Totaal()", "partner.bijzondereSituaties.apv.bDone", false, "partner.bijzondereSituaties.apv.apvBlok.economischeVerkeerBlok.WRNGeenOverigeBox1()"},
    /*  72 */ {"PERUITK", "aangever.box1.perUitkering.SubTotaal()", "aangever.bijzondereSituaties.apv.bDone", false, "aangever.bijzondereSituaties.apv.apvBlok.economischeVerkeerBlok.WRNGeenOverigeBox1()"},
    /*  73 */ {nullptr, "partner.box1.perUitkering.SubTotaal()", "partner.bijzondereSituaties.apv.bDone", false, "partner.bijzondereSituaties.apv.apvBlok.economischeVerkeerBlok.WRNGeenOverigeBox1()"},
    /*  74 */ {"RESVERM", "aangever.box1.resultaatVermogen.Totaal()", "aangever.bijzondereSituaties.apv.bDone", false, "aangever.bijzondereSituaties.apv.apvBlok.economischeVerkeerBlok.WRNGeenOverigeBox1()"},
    /*  75 */ {nullptr, "partner.box1.resultaatVermogen.Totaal()", "partner.bijzondereSituaties.apv.bDone", false, "partner.bijzondereSituaties.apv.apvBlok.economischeVerkeerBlok.WRNGeenOverigeBox1()"},
    /*  76 */ {"BOX2", "aangever.box2.Totaal()", "aangever.bijzondereSituaties.apv.bDone", false, "aangever.bijzondereSituaties.apv.apvBlok.economischeVerkeerBlok.box2Voordeel.WRNGeenBox2()"},
    /*  77 */ {nullptr, "partner.box2.Totaal()", "partner.bijzondereSituaties.apv.bDone", false, "partner.bijzondereSituaties.apv.apvBlok.economischeVerkeerBlok.box2Voordeel.WRNGeenBox2()"},
    /*  78 */ {nullptr, "aangever.box2.aanmBelang.HeeftAandelen()", "aangever.bijzondereSituaties.apv.bDone", false, "aangever.bijzondereSituaties.apv.apvBlok.economischeVerkeerBlok.box2BeginBelJaar.WRNGeenBox2Aandelen()"},
    /*  79 */ {nullptr, "partner.box2.aanmBelang.HeeftAandelen()", "partner.bijzondereSituaties.apv.bDone", false, "partner.bijzondereSituaties.apv.apvBlok.economischeVerkeerBlok.box2BeginBelJaar.WRNGeenBox2Aandelen()"},
    /*  80 */ {"B3BANK", "aangever.bijzondereSituaties.apv.apvBlok.economischeVerkeerBlok.box3BeginBelJaar.WRNGeenBox3()", "aangever.bijzondereSituaties.apv.bDone", false, "aangever.bijzondereSituaties.apv.apvBlok.economischeVerkeerBlok.box3BeginBelJaar.WRNGeenBox3()"},
    /*  81 */ {nullptr, "partner.bijzondereSituaties.apv.apvBlok.economischeVerkeerBlok.box3BeginBelJaar.WRNGeenBox3()", "partner.bijzondereSituaties.apv.bDone", false, "partner.bijzondereSituaties.apv.apvBlok.economischeVerkeerBlok.box3BeginBelJaar.WRNGeenBox3()"},
    /*  82 */ {"VBOX12", "aangever.box1.InkomstenAanwezig()", "aangever.korting.bDone", false, "aangever.box1.InkomstenAanwezig()"},
    /*  83 */ {nullptr, "partner.box1.InkomstenAanwezig()", "partner.korting.bDone", false, "partner.box1.InkomstenAanwezig()"},
    /*  84 */ {nullptr, "aangever.box1.perUitkeringVraag.bGeselecteerd", "aangever.bijzondereSituaties.apv.bDone", false, "aangever.bijzondereSituaties.apv.apvBlok.economischeVerkeerBlok.WRNGeenOverigeBox1()"},
    /*  85 */ {nullptr, "aangever.box1.perUitkeringVraag.bGeselecteerd", "partner.bijzondereSituaties.apv.bDone", false, "partner.bijzondereSituaties.apv.apvBlok.economischeVerkeerBlok.WRNGeenOverigeBox1()"},
    /*  86 */ {nullptr, "aangever.box1.perUitkeringCheck.bGeselecteerd", "aangever.bijzondereSituaties.apv.bDone", false, "aangever.bijzondereSituaties.apv.apvBlok.economischeVerkeerBlok.WRNGeenOverigeBox1()"},
    /*  87 */ {nullptr, "partner.box1.perUitkeringCheck.bGeselecteerd", "partner.bijzondereSituaties.apv.bDone", false, "partner.bijzondereSituaties.apv.apvBlok.economischeVerkeerBlok.WRNGeenOverigeBox1()"},
    /*  88 */ {nullptr, "aangever.box1.resultaatArbeidVraag.bGeselecteerd", "aangever.bijzondereSituaties.apv.bDone", false, "aangever.bijzondereSituaties.apv.apvBlok.economischeVerkeerBlok.WRNGeenOverigeBox1()"},
    /*  89 */ {nullptr, "aangever.box1.resultaatArbeidVraag.bGeselecteerd", "partner.bijzondereSituaties.apv.bDone", false, "partner.bijzondereSituaties.apv.apvBlok.economischeVerkeerBlok.WRNGeenOverigeBox1()"},
    /*  90 */ {nullptr, "aangever.box1.resultaatArbeidCheck.bGeselecteerd", "aangever.bijzondereSituaties.apv.bDone", false, "aangever.bijzondereSituaties.apv.apvBlok.economischeVerkeerBlok.WRNGeenOverigeBox1()"},
    /*  91 */ {nullptr, "partner.box1.resultaatArbeidCheck.bGeselecteerd", "partner.bijzondereSituaties.apv.bDone", false, "partner.bijzondereSituaties.apv.apvBlok.economischeVerkeerBlok.WRNGeenOverigeBox1()"},
    /*  92 */ {nullptr, "aangever.box1.resultaatVermogenVraag.bGeselecteerd", "aangever.bijzondereSituaties.apv.bDone", false, "aangever.bijzondereSituaties.apv.apvBlok.economischeVerkeerBlok.WRNGeenOverigeBox1()"},
    /*  93 */ {nullptr, "aangever.box1.resultaatVermogenVraag.bGeselecteerd", "partner.bijzondereSituaties.apv.bDone", false, "partner.bijzondereSituaties.apv.apvBlok.economischeVerkeerBlok.WRNGeenOverigeBox1()"},
    /*  94 */ {nullptr, "aangever.box1.resultaatVermogenCheck.bGeselecteerd", "aangever.bijzondereSituaties.apv.bDone", false, "aangever.bijzondereSituaties.apv.apvBlok.economischeVerkeerBlok.WRNGeenOverigeBox1()"},
    /*  95 */ {nullptr, "partner.box1.resultaatVermogenCheck.bGeselecteerd", "partner.bijzondereSituaties.apv.bDone", false, "partner.bijzondereSituaties.apv.apvBlok.economischeVerkeerBlok.WRNGeenOverigeBox1()"},
    /*  96 */ {"VBOX13", "aangever.box1.RevisieRenteUitvragen()", "aangever.bijzondereSituaties.revisieRente.bDone", false, nullptr},
    /*  97 */ {nullptr, "partner.box1.RevisieRenteUitvragen()", "partner.bijzondereSituaties.revisieRente.bDone", false, nullptr},
    /*  98 */ {nullptr, "aangever.box1.RevisieRenteUitvragen()", "aangever.bijzondereSituaties.bDone", false, nullptr},
    /*  99 */ {nullptr, "partner.box1.RevisieRenteUitvragen()", "aangever.bijzondereSituaties.bDone", false, nullptr},
    /* 100 */ {"TERUGINK", "aangever.box1.RevisieRenteUitvragen()", "aangever.bijzondereSituaties.revisieRente.bDone", false, nullptr},
    /* 101 */ {nullptr, "partner.box1.RevisieRenteUitvragen()", "partner.bijzondereSituaties.revisieRente.bDone", false, nullptr},
    /* 102 */ {nullptr, "aangever.box1.RevisieRenteUitvragen()", "aangever.bijzondereSituaties.bDone", false, nullptr},
    /* 103 */ {nullptr, "partner.box1.RevisieRenteUitvragen()", "aangever.bijzondereSituaties.bDone", false, nullptr},
    /* 104 */ {nullptr, "aangever.bijzondereSituaties.revisieRente.WRNRevisierenteGroterDanAfkoopsom()", "aangever.bijzondereSituaties.revisieRente.bDone", false, "aangever.bijzondereSituaties.revisieRente.WRNRevisierenteGroterDanAfkoopsom()"},
    /* 105 */ {nullptr, "partner.bijzondereSituaties.revisieRente.WRNRevisierenteGroterDanAfkoopsom()", "partner.bijzondereSituaties.revisieRente.bDone", false, "partner.bijzondereSituaties.revisieRente.WRNRevisierenteGroterDanAfkoopsom()"},
    /* 106 */ {"BOX2", "aangever.box2.Totaal()", "aangever.verdeling.bDone", false, nullptr},
    /* 107 */ {"MONUPAND", nullptr, "aangever.box1.werk.bDone", false, "aangever.aftrek.monumentenPanden.WRNEigenWoningNietBox1()"},
    /* 108 */ {nullptr, nullptr, "aangever.box1.eigenwoningen.bDone", false, "aangever.aftrek.monumentenPanden.WRNEigenWoningNietBox1()"},
};
// clang-format on

ZQCACOntvink::ZQCACOntvink() {
    // sizeof gives the size of the whole table only because the array itself is named here; a
    // pointer to it would give the size of the pointer. The bound of 108 in the definition has to
    // follow the rows: more rows than that do not compile, while fewer leave null-filled rows at
    // the end, which would still become actions under the last screen named.
    CreateLijst(kOntvinkAangifte, static_cast<int>(sizeof(kOntvinkAangifte)));
}
