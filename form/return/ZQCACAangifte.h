#pragma once

// ZQCACAangifte: the income-tax layer of one person's return, between the shared CAangifte and
// the concrete returns ZQCAangifte (declarant) and ZQCPartner (partner). It builds the person's
// sections and, once for both persons, the sections fiscal partners share (class-wide arrays,
// created and owned by the first return, the declarant's); it answers the partner and
// joint-filing questions, gives the message the values about the other person, and carries the
// operations on birth, death and day-months (ages, the 65th birthday, month counts) that the
// rules of other sections call.

#include "form/return/PartnerVragen.h"
#include "form/return/Persoon.h"
#include "form/return/Secties.h"
#include "form/return/standins/StandIns.h"
#include "runtime/blocks/DisplaySequence.h"
#include "runtime/model/Aangifte.h"
#include "runtime/model/SectieMaker.h"

class CBox1;
class CBox2;
class CBox3;
class CKorting;
class COverzicht;
class CVaJaar1;
class CZvw;
class CAftrek;
// The special situations and the amounts to set off (stand-ins, made through their slots).
class CBijzondereSituaties;
class CTeVerrekenenBedragen;

class ZQCACAangifte : public CAangifte {
public:
    ZQCACAangifte();
    ~ZQCACAangifte() override;

    GOM_MEMBERS(ZQCACAangifte, CAangifte);
    GOM_SAVED(bAangeverWasDone, AangeverWasDone, AD_BOOLEAN);
    GOM_SAVED(bPartnerWasDone, PartnerWasDone, AD_BOOLEAN);
    GOM_VRULE(ERRTeJongVoorSamenwonen);
    GOM_VRULE(ERRvoorGeboortedatum);
    GOM_VRULE(MUTNiet);
    GOM_VRULE(VISAltijdWaar);
    GOM_VRULE(VISDebug);
    GOM_VRULE(VISPartnerBinnenlandBelastPlicht);
    GOM_VRULE(ACTSaveValues);
    GOM_VRULE(ACTResetWasDoneFlag);
    // The person check of the personal-data screens (civil/PersoonCheck.cpp).
    GOM_RULE(ACTPersoonCheck);
    GOM_VRULE(GezamenlijkeAangifte);
    GOM_VRULE(GeenGezamenlijkeAangifte);
    GOM_VRULE(TXTEinddatum);
    // The compensation for specific healthcare costs (civil/Zorgkosten.cpp).
    GOM_RULE(HulpTSZBedrag);
    GOM_VRULE(VISBinnenlandPlicht);
    GOM_VRULE(VISDranvikVersion);
    GOM_VRULE(BERNaamAnder);
    GOM_VRULE(EDISofiNrAnder);
    GOM_VRULE(EDIGebDatumAnder);
    GOM_VRULE(BERIdentificatieSubject);
    GOM_END_MEMBERS();

    GOM_OVERRIDE(BERBelanghebbendeNaam);
    bool PartnerMoetTekenen() override;

    // ---- The person's own sections (one element each) ----
    ComponentArrayOf<CPersoon> persoon;
    ComponentArrayOf<CAangifteTekst> aangifteTekst;
    // Made through maakBox1; box1(i) is typed where CBox1 is known (form/box1 and above), the
    // return itself asks it through Box1Sectie.
    ComponentArrayOf<CBox1> box1;
    ComponentArrayOf<CKorting> korting;
    ComponentArrayOf<COverzicht> overzicht;
    ComponentArrayOf<CVrijstVerm> vrijstVerm;
    ComponentArrayOf<CBijzondereSituaties> bijzondereSituaties;
    ComponentArrayOf<CTeVerrekenenBedragen> teVerrekenenBedragen;
    ComponentArrayOf<CVerdeling> verdeling;
    ComponentArrayOf<CZvw> zvw;
    ComponentArrayOf<CVaJaar1> vaJaar1;
    ComponentArrayOf<COverzicht> overzichtTSZ;

    // ---- The sections both persons share (created by the declarant's return) ----
    static inline ComponentArrayOf<CPartnerAangifteVraag> _partnerAangifteVraag{
        indexvolgorde::kAangifte};
    static inline ComponentArrayOf<CGezamenlijkeAangifteVraag> _gezamenlijkeAangifteVraag{
        indexvolgorde::kAangifte};
    static inline ComponentArrayOf<CPartnerInkomenVraag> _partnerInkomenVraag{
        indexvolgorde::kAangifte};
    static inline ComponentArrayOf<CBurgerlijkeStaat> _burgerlijkeStaat{indexvolgorde::kAangifte};
    static inline ComponentArrayOf<CHulpInkomenPartner> _hulpInkomenPartner{
        indexvolgorde::kAangifte};
    static inline ComponentArrayOf<CBox2> _box2{indexvolgorde::kAangifte};
    static inline ComponentArrayOf<CBox3> _box3{indexvolgorde::kAangifte};
    static inline ComponentArrayOf<CAftrek> _aftrek{indexvolgorde::kAangifte};
    static inline ComponentArrayOf<CAfsluiting> _afsluiting{indexvolgorde::kAangifte};

    // ---- The makers of the sections above the return model (Secties.h) ----
    static constinit inline SectieMaker<CBox1> maakBox1{"box1"};
    static constinit inline SectieMaker<CKorting> maakKorting{"korting"};
    static constinit inline SectieMaker<COverzicht> maakOverzicht{"overzicht"};
    static constinit inline SectieMaker<CZvw> maakZvw{"zvw"};
    static constinit inline SectieMaker<CVaJaar1> maakVaJaar1{"vaJaar1"};
    static constinit inline SectieMaker<COverzicht> maakOverzichtTSZ{"overzichtTSZ"};
    static constinit inline SectieMaker<CVerzend> maakVerzend{"verzend"};
    static constinit inline SectieMaker<CBox2> maakBox2{"box2"};
    static constinit inline SectieMaker<CBox3> maakBox3{"box3"};
    static constinit inline SectieMaker<CAftrek> maakAftrek{"aftrek"};
    // The exemption section (form/foreign); its shared layer CVrijstVerm is the return's own.
    static constinit inline SectieMaker<CVrijstVerm> maakVrijstVerm{"vrijstVerm"};
    // The special situations and the amounts to set off (stand-ins until their own sections).
    static constinit inline SectieMaker<CBijzondereSituaties> maakBijzondereSituaties{
        "bijzondereSituaties"};
    static constinit inline SectieMaker<CTeVerrekenenBedragen> maakTeVerrekenenBedragen{
        "teVerrekenenBedragen"};

    CPartnerAangifteVraag* partnerAangifteVraag(unsigned short i) const {
        return _partnerAangifteVraag(i);
    }
    CGezamenlijkeAangifteVraag* gezamenlijkeAangifteVraag(unsigned short i) const {
        return _gezamenlijkeAangifteVraag(i);
    }
    CPartnerInkomenVraag* partnerInkomenVraag(unsigned short i) const {
        return _partnerInkomenVraag(i);
    }
    CBurgerlijkeStaat* burgerlijkeStaat(unsigned short i) const { return _burgerlijkeStaat(i); }
    CHulpInkomenPartner* hulpInkomenPartner(unsigned short i) const {
        return _hulpInkomenPartner(i);
    }
    // Typed where CBox2 and CBox3 are known (form/box23 and above); the return itself asks them
    // through Box2Sectie and Box3Sectie.
    template <class T = CBox2>
    T* box2(unsigned short i) const {
        return static_cast<T*>(_box2.Item(i));
    }
    template <class T = CBox3>
    T* box3(unsigned short i) const {
        return static_cast<T*>(_box3.Item(i));
    }
    // The shared deductions, typed where CAftrek is known (form/deductions and above); the
    // return itself asks them through their view.
    CAftrekSectie* aftrek(unsigned short) const { return SectieVan<CAftrekSectie>(_aftrek); }
    CAfsluiting* afsluiting(unsigned short i) const { return _afsluiting(i); }
    // The typed views of the sections made from above (Secties.h).
    CVerzendSectie* Verzend() const { return dynamic_cast<CVerzendSectie*>(verzend(0)); }
    CBox1Sectie* Box1Sectie() const { return SectieVan<CBox1Sectie>(box1); }
    CBox2Sectie* Box2Sectie() const { return SectieVan<CBox2Sectie>(_box2); }
    CBox3Sectie* Box3Sectie() const { return SectieVan<CBox3Sectie>(_box3); }
    CKortingSectie* KortingSectie() const { return SectieVan<CKortingSectie>(korting); }
    COverzichtSectie* OverzichtSectie() const { return SectieVan<COverzichtSectie>(overzicht); }
    // The special situations and the amounts to set off, through their views.
    CBijzondereSituatiesSectie* BijzondereSituatiesSectie() const {
        return SectieVan<CBijzondereSituatiesSectie>(bijzondereSituaties);
    }
    CTeVerrekenenSectie* TeVerrekenenSectie() const {
        return SectieVan<CTeVerrekenenSectie>(teVerrekenenBedragen);
    }
    CZvwSectie* ZvwSectie() const { return SectieVan<CZvwSectie>(zvw); }
    CVaJaar1Sectie* VaJaar1Sectie() const { return SectieVan<CVaJaar1Sectie>(vaJaar1); }

    // The order in which the return's questions are shown; filled by the concrete return.
    CDisplaySequence toonVolgorde;

    // ---- Virtual operations of this layer ----
    virtual EVariant PartnerDoetAangifte();
    EVariant PartnerDoetGeenAangifte();
    virtual bool MUTSofi(const EVariant& = EVariant::NULLVariant, bool = false, bool = false);
    virtual bool VISOvixRekeningen() { return false; }
    virtual bool VISOvixEffectenRekeningen() { return false; }
    // Resets the partner's return (whichever return runs it): done flag, name, citizen number,
    // birth date and the three shared partner questions.
    virtual void DataResetPartner();
    // The partner's task data (with alles also the partner's box 1 data and boxes 2 and 3).
    virtual void TakenResetPartner(bool alles);
    // DataResetPartner when ookGegevens, TakenResetPartner(ookVario), DoResetVario when ookVario.
    virtual void ResetPartner(bool ookVario, bool ookGegevens);

    // ---- The section-selection snapshot (civil/Vario.cpp) ----
    // Records, per tick box that both partners share, its state and the declarant's own tick.
    virtual void GetVarioInfo();
    // The joint return has ended: shared tick boxes the declarant did not tick himself are
    // unticked and their tasks must be done again.
    virtual void DoResetVario();
    // The joint return has begun: the declarant's own tick boxes take the shared answers and
    // the partner's matching tasks must be done again.
    virtual void DoSetVario();
    // Forgets the snapshot (a new or another return is started).
    static void WisVarioInfo();
    // The snapshot was recorded since it was last forgotten.
    static bool VarioOpgenomen() { return varioOpgenomen; }

    // ---- The partner's income (civil/PartnerInkomen.cpp) ----
    EVariant PartnerHeeftInkomen(const EVariant& = EVariant::NULLVariant, bool = false,
                                 bool = false);
    virtual EVariant HulpPartnerHeeftGeenInkomen();
    // This return cannot know the partner's income from its own data (memoised).
    virtual bool HulpFunctiePartnerInkomenOnbekend();
    // The return holds no figure of the partner's income and did not ask for it (memoised).
    bool HLPPartnerInkomenIsNietUitgevraagd();
    // The standard credits the partner's return claims when the partner has no income.
    virtual EVariant HulpKortingenAlsPartnerHeeftGeenInkomen();
    virtual bool HulpFiscalePartnerSituatieGeldigVoorAHK();

    // ---- The compensation for specific healthcare costs (civil/Zorgkosten.cpp) ----
    // The person's collective income (memoised); an empty figure counts as 0.
    virtual EVariant VerzamelInkomen();
    bool HulpSprakeVanTSZ();
    bool KrijgtTSZ();
    virtual EVariant HulpTSZTotaalZQPVInclZorgkosten();
    virtual EVariant HulpTSZTotaalZQPVExclZorgkosten();
    virtual EVariant HulpTSZTotaalHeffingskortingen();

    // A figure of another part of this return by model path below it (sections, then a member
    // or rule: "overzicht.overzichtAanslag.AanslagInkTotaal"); the none value while the path
    // leads nowhere. The credits, overviews, deductions and division are read this way, through
    // modelpad::LeesPad, so a test answers these reads with its installed path reader.
    EVariant Cijfer(const char* pad);

    bool WasAlDone() const { return bWasAlDone; }
    // The person checks of ACTPersoonCheck (civil/PersoonCheck.cpp): false when the user
    // refused the reset that a changed partner situation needs.
    bool PersoonCheckAangever();
    bool PersoonCheckPartner();

    // ---- Dates, ages and month counts (not rules; called by the rules of other sections) ----
    // The age on that day of the tax year; the empty number when the return does not apply or
    // no birth date is known.
    EVariant LeeftijdOp(int dag, int maand);
    EVariant LeeftijdGrens65(const EVariant& voor, const EVariant& vanaf);
    EVariant Datum65eVerjaardag();
    bool DatumVoorGeboortedatum(const EVariant& dm);
    bool DatumOpOfNa65eVerjaardag(const EVariant& dm);
    bool DatumNaOverlijdensdatum(const EVariant& dm);
    bool DatumOpOfNaOverlijdensdatum(const EVariant& dm);
    static bool IsPeriodeAansluitend(const EVariant& a, const EVariant& b);
    static EVariant AantalMaandenOnafgerond(const EVariant& van, const EVariant& tot);
    static EVariant Sommeer_AantalMaandenOnafgerond(const EVariant& x, const EVariant& y);

    // The person's birth date (rule Geboorte of "geboorte"); empty without one.
    EVariant GeboorteDatum();
    // The person's date of death (DatumOverlijden of "persoon").
    EVariant OverlijdensDatum();
    // The first and last day of the person's tax liability in the tax year: the later of
    // 1 January and the birth date, the earlier of 31 December and the date of death.
    EVariant BeginBelastingplicht();
    EVariant EindeBelastingplicht();

    void Create() override;
    bool Valid() override { return false; }
    void ResetDataHook() override;

    // One row of the section-selection snapshot: the shared question's state and the
    // declarant's own tick.
    struct VarioRij {
        bool gedeeld;
        bool eigen;
    };
    static constexpr int kVarioRijen = 20;

private:
    // Held by the program for both returns, not saved.
    static inline VarioRij varioInfo[kVarioRijen] = {};
    static inline bool varioOpgenomen = false;

    bool bWasAlDone = false;
    bool bBewaardHeleJaarFiscalePartner = false;
    bool bBewaardGezamenlijkeAangifte = false;
    int iBewaardPartnerType = 0;
    // ACTSaveValues recorded the situation of the return now in the model.
    bool bOpgenomen = false;
};

// The partner's return of the income-tax layer (used where no concrete class fills "partner").
class ZQCACPartner : public ZQCACAangifte {
public:
    GOM_OVERRIDE(IsAangever);
};
