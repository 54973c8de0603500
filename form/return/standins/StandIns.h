#pragma once

// The sections of the return whose own classes come with their own subsystems (box 1, the tax
// computation, submission, own home, deductions, boxes 2 and 3, the wizards, exemptions, the
// pre-filled data, civil status, division, wording, print options and unticking). Each class
// here has the exact class name, and its creator gives it the child name and place the return
// needs, so that object indexes and the return data file already have their final order; it
// holds only what the return root and the persons' returns read of it. Every class is marked as
// a stand-in: the section's own work replaces it in place.

#include "form/return/civil/Afsluiting.h"
#include "form/return/civil/BurgerlijkeStaat.h"
#include "form/return/civil/HulpInkomenPartner.h"
#include "form/return/division/Verdeling.h"
#include "form/return/lists/PrintOpties.h"
#include "form/return/text/ZQCTxtRepl.h"
#include "form/return/untick/ZQCOntvink.h"
#include "runtime/blocks/Keuze.h"
#include "runtime/blocks/ModelPad.h"
#include "runtime/blocks/SimpleValues.h"
#include "runtime/blocks/Vraag.h"
#include "runtime/model/Component.h"
#include "runtime/model/Ontvink.h"
#include "runtime/text/TxtRepl.h"

// A section that applies while its owner applies and the model root reports the declarant (and
// a partner where there is one) identified (ZQCAGOM::AangeverPartnerAanwezig).
class CAanwezigSectie : public Component {
public:
    bool Valid() override;
};

// ---- Box 1: CBox1 and ZQCBox1 are made through ZQCACAangifte::maakBox1 (form/box1) ----

// ---- Tax computation (CKorting, COverzicht, CZvw, CVaJaar1) and the send section
// (ZQCACVerzend) are made through the slots of ZQCACAangifte (form/computation,
// submission/model) ----

// ---- Deductions (subsystem 9) ----

// Stand-in for the shared deductions section.
class CAftrek : public CAanwezigSectie, public modelpad::StandIn {
public:
    std::span<const char* const> KomendeNamen() const override;
    // Stand-in: the sum of the nine deductions (an operation outside the member table); empty
    // until the section is built.
    virtual EVariant Totaal() { return EVariant(WS_BEDRAG); }
    GOM_MEMBERS(CAftrek, CAanwezigSectie);
    GOM_SAVED(bDone, Done, AD_BOOLEAN);
    GOM_TRANSIENT(bTaskDone, TaskDone, AD_BOOLEAN);
    GOM_END_MEMBERS();
    void Create() override {}
};
// Stand-in for the income-tax deductions.
class ZQCAftrek : public CAftrek {};

// ---- Boxes 2 and 3 (subsystem 10) ----

// Stand-in for the shared box 2 section.
class CBox2 : public CAanwezigSectie, public modelpad::StandIn {
public:
    std::span<const char* const> KomendeNamen() const override;
    GOM_MEMBERS(CBox2, CAanwezigSectie);
    GOM_SAVED(bDone, Done, AD_BOOLEAN);
    GOM_END_MEMBERS();
    void Create() override {}
};

// Stand-in for the shared box 3 section.
class CBox3 : public CAanwezigSectie, public modelpad::StandIn {
public:
    std::span<const char* const> KomendeNamen() const override;
    GOM_MEMBERS(CBox3, CAanwezigSectie);
    GOM_SAVED(bDone, Done, AD_BOOLEAN);
    GOM_TRANSIENT(bTaskDone, TaskDone, AD_BOOLEAN);
    GOM_END_MEMBERS();
    void Create() override {}
};
// Stand-in for the income-tax box 3.
class ZQCBox3 : public CBox3 {};

// ---- Wizards (subsystem 11) ----

// Stand-in for the shared real-estate wizard (applies with imported pre-filled properties).
class ZQCOnroerendeZaken : public Component {
public:
    GOM_MEMBERS(ZQCOnroerendeZaken, Component);
    GOM_SAVED(bDone, Done, AD_BOOLEAN);
    // Shown once both returns are done and the wizards were filled from the pre-filled data.
    GOM_VRULE(VISOnrZakenWizardZichtbaar);
    GOM_END_MEMBERS();
    bool SchermWordtGebruikt() { return Valid(); }
    void Create() override {}
    // The declarant's return applies, pre-filled data were imported and they list a property
    // (the declarant's, or a whole-year partner's own).
    bool Valid() override;
};

// Stand-in for the shared debts wizard (applies with imported pre-filled debts).
class ZQCSchulden : public Component {
public:
    GOM_MEMBERS(ZQCSchulden, Component);
    GOM_SAVED(bDone, Done, AD_BOOLEAN);
    // Shown once both returns are done and the wizards were filled from the pre-filled data.
    GOM_VRULE(VISSchuldWizardZichtbaar);
    GOM_END_MEMBERS();
    void Create() override {}
    // As the real-estate wizard, with the pre-filled debts.
    bool Valid() override;
};

// ---- Exemptions and foreign income (subsystem 12) ----

// Stand-in for the exemption section of one person.
class CVrijstVerm : public CAanwezigSectie, public modelpad::StandIn {
public:
    std::span<const char* const> KomendeNamen() const override;

    // Stand-in: the operations outside the member tables of its children (vrijstVermPV and the
    // double-taxation relief dubbelBel per box) that other sections call; empty until built.
    enum class BronBlok { kLoon, kSport, kDividend };  // the blocks of dubbelBelBox1
    // vrijstVermPV: not insured under AWBZ all year; the insured income and the income for the
    // premium reduction.
    virtual bool HeleJaarVrijgesteldAWBZZVW() { return false; }
    virtual EVariant InkVerzekerdBedrag() { return EVariant(WS_BEDRAG); }
    virtual EVariant InkVerminderingBedrag() { return EVariant(WS_BEDRAG); }
    // dubbelBelBox1: the foreign income to exempt; of a block the income under the credit method
    // and the foreign tax withheld on it; the total of the wages block.
    virtual EVariant TotaalVrijstelling() { return EVariant(WS_BEDRAG); }
    virtual EVariant SomVerrekenbareInkomsten(BronBlok) { return EVariant(WS_BEDRAG); }
    virtual EVariant Bronbelasting(BronBlok) { return EVariant(WS_BEDRAG); }
    virtual EVariant LoonBedrag() { return EVariant(WS_BEDRAG); }
    // dubbelBelBox2: the dividend block's total and the foreign tax withheld on it.
    virtual EVariant DividendBox2Bedrag() { return EVariant(WS_BEDRAG); }
    virtual EVariant DividendBox2Bronbelasting() { return EVariant(WS_BEDRAG); }
    // dubbelBelBox3: the foreign source tax to credit and the foreign assets to exempt.
    virtual EVariant TotaalBronBelasting() { return EVariant(WS_BEDRAG); }
    virtual EVariant VrijstellingBox3Totaal() { return EVariant(WS_BEDRAG); }
    GOM_MEMBERS(CVrijstVerm, CAanwezigSectie);
    GOM_SAVED(bDone, Done, AD_BOOLEAN);
    GOM_TRANSIENT(bTaskDone, TaskDone, AD_BOOLEAN);
    GOM_END_MEMBERS();
    void Create() override {}
};
// Stand-in for the income-tax exemption section.
class ZQCVrijstVerm : public CVrijstVerm {};

// Stand-in for the special situations of one person.
class CBijzondereSituaties : public CAanwezigSectie, public modelpad::StandIn {
public:
    std::span<const char* const> KomendeNamen() const override;
    GOM_MEMBERS(CBijzondereSituaties, CAanwezigSectie);
    GOM_SAVED(bDone, Done, AD_BOOLEAN);
    GOM_TRANSIENT(bTaskDone, TaskDone, AD_BOOLEAN);
    GOM_END_MEMBERS();
    void Create() override {}
};

// Stand-in for the amounts to be set off of one person.
class CTeVerrekenenBedragen : public CAanwezigSectie, public modelpad::StandIn {
public:
    std::span<const char* const> KomendeNamen() const override;
    // Stand-in: the dividend and gaming tax to set off (an operation outside the member table);
    // empty until the section is built.
    virtual EVariant HLPTeVerrekenenDividendEnKansspelbelasting() { return EVariant(WS_BEDRAG); }
    GOM_MEMBERS(CTeVerrekenenBedragen, CAanwezigSectie);
    GOM_SAVED(bDone, Done, AD_BOOLEAN);
    GOM_TRANSIENT(bTaskDone, TaskDone, AD_BOOLEAN);
    GOM_END_MEMBERS();
    void Create() override {}
};
// Stand-in for the income-tax amounts to be set off.
class ZQCTeVerrekenenBedragen : public CTeVerrekenenBedragen {};

// ---- Pre-filled data (subsystem 13) ----

// Stand-in for the pre-filled partner record; it holds no record yet.
class COVIXRelatieGegevens : public Component, public modelpad::StandIn {
public:
    std::span<const char* const> KomendeNamen() const override;
    bool IsHuwelijksPartner() { return false; }
    // The pre-filled partner's date of death: none until the records exist.
    EVariant OverlijdensDatum() { return EVariant(AD_DATUM); }
    void Create() override {}
};

// Stand-in for one person's pre-filled data: the values the return reads. It applies in an
// edition that supports pre-filled data, whether or not its person's return applies.
class ZQCOvix : public Component, public modelpad::StandIn {
public:
    std::span<const char* const> KomendeNamen() const override;
    GOM_MEMBERS(ZQCOvix, Component);
    GOM_CLASS_SAVED(bHasOVIX, HasOVIX, AD_BOOLEAN);
    GOM_SAVED(bDone, Done, AD_BOOLEAN);
    GOM_SAVED(sNaam, Naam, TextKind(72));
    GOM_SAVED(sSoFiNummer, SoFiNummer, TextKind(9));
    GOM_SAVED(dGeboorteDatum, GeboorteDatum, AD_DATUM);
    GOM_SAVED(sBankrekeningNummer, BankrekeningNummer, TextKind(34));
    GOM_SAVED(bVoorinvullenWizardsDone, VoorinvullenWizardsDone, AD_BOOLEAN);
    GOM_SAVED(bVoorinvullenAlleFiscaleSchermenDone, VoorinvullenAlleFiscaleSchermenDone,
              AD_BOOLEAN);
    GOM_END_MEMBERS();

    ComponentArrayOf<COVIXRelatieGegevens> partner;

    // Stand-in: the date of death of the relation row that the pre-filled child
    // kindInkAfhankCombKorting or alleenstaandeOuderKorting finds (an operation, not a member);
    // none until the records exist.
    enum class Relatie { kKindInkAfhankCombKorting, kAlleenstaandeOuderKorting };
    virtual EVariant OverlijdensDatum(Relatie) { return EVariant(AD_DATUM); }

    EVariant GetNaam() { return Naam(); }
    EVariant GetSoFiNr() { return SoFiNummer(); }
    EVariant GetGeboorteDatum() { return GeboorteDatum(); }
    // Pre-filled bank and securities accounts: none until the records exist.
    bool VISBankRekeningen() { return false; }
    bool VISEffectenRekeningen() { return false; }

    void Create() override { partner.Create(this, "partner", 1); }
    bool Valid() override;
};

// Stand-in for the shared overview of the pre-filled data.
class ZQCGegevens : public Component {
public:
    GOM_MEMBERS(ZQCGegevens, Component);
    GOM_SAVED(bDone, Done, AD_BOOLEAN);
    GOM_VRULE(VISAangeverGebruiktOVIX);
    GOM_VRULE(VISPartnerGebruiktOVIX);
    GOM_END_MEMBERS();
    void Create() override {}
};

// ---- Return root and personal data: civil status, the non-filing partner's income and the
// closing step come from BurgerlijkeStaat.h, HulpInkomenPartner.h and Afsluiting.h ----

// ---- Division between fiscal partners: CVerdeling comes from Verdeling.h ----
