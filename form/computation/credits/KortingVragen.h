#pragma once

// The questions of the credit screens, children of the credit section CKorting (Korting.h).
//
// Each question applies only in the situation in which its answer matters and only in its turn:
// the nearest earlier applicable question of the section's display sequence has been answered.
// The first group decides the combination credit, the single-parent credit and the
// parental-leave credit; the second the payout of the general credit to a partner with little
// or no income and its phase-out, the single elderly credit and the young-disabled credit.

#include "runtime/blocks/SimpleValues.h"
#include "runtime/blocks/Vraag.h"

class CKorting;

// The credit section a question belongs to (the nearest owner that is one); null when none.
CKorting* KortingVan(const Component* c);

// ---- Combination credit ----

// Is the declarant's income higher (or lower) than the partner's.
class CHogerLagerVraag : public CVraag {
public:
    bool Valid() override;
};

// Did a child born after the cut-off date live with the person.
class CKindGeborenNaVraag : public CVraag {
public:
    GOM_MEMBERS(CKindGeborenNaVraag, CVraag);
    GOM_RULE(dummyVoorAnder);
    GOM_END_MEMBERS();
    bool Valid() override;
};

// Did that child live at the person's address for at least six months.
class CMinstens6MaandenVraag : public CVraag {
public:
    bool Valid() override;
};

// ---- Single-parent credit ----

// Did children born after the cut-off date live at the same address.
class CZelfdeAdresKinderenGeborenNa : public CVraag {
public:
    bool Valid() override;
};

// Did the person support the (older) youngest child substantially.
class COnderhoudsVraag : public CVraag {
public:
    bool Valid() override;
};

// Did the person keep a joint household with that child.
class CGezamenlijkHuishoudenKindVraag : public CVraag {
public:
    bool Valid() override;
};

// The birth date of the youngest child of a single parent.
class CKind : public Component {
public:
    GOM_MEMBERS(CKind, Component);
    GOM_SAVED(dGeboortedatum, Geboortedatum, AD_DATUM);
    // Born after 30 June of the tax year.
    GOM_RULE(ERRteJong);
    // The child question was answered no, yet the child is born after 31 December of the tax
    // year minus 13.
    GOM_RULE(ERRwelNietNa31DecJaarMin13);
    // Born on or before 31 December of the tax year minus 19.
    GOM_RULE(ERRwelNietNa31DecJaarMin19);
    GOM_END_MEMBERS();

    void Create() override {}
    bool Beantwoord() override;
    bool Valid() override;
};

// The single-parent questions; they apply with fewer than six months of marriage and
// cohabitation in the year.
class CAlleenstaand : public Component {
public:
    ComponentArrayOf<CZelfdeAdresKinderenGeborenNa> zelfdeAdresKinderenGeborenNa;
    ComponentArrayOf<COnderhoudsVraag> onderhoudsVraag;
    ComponentArrayOf<CGezamenlijkHuishoudenKindVraag> gezamenlijkHuishoudenKindVraag;
    ComponentArrayOf<CKind> kind;

    void Create() override;
    bool Valid() override;
};

// ---- Parental-leave credit ----

// Did the person take parental leave.
class COuderschapsverlofOpnameVraag : public CVraag {
public:
    bool Valid() override;
};

// The hours of parental leave.
class COuderschapsverlofUren : public CAantal {
public:
    GOM_MEMBERS(COuderschapsverlofUren, CAantal);
    // More hours than the most a year's leave can have.
    GOM_RULE(WRNUrenGroterDanMax);
    // That most, as a number for the screen's text.
    GOM_RULE(TXTMaxaantalUrenOuderschapsverlof);
    GOM_END_MEMBERS();
};

// The wage lost through the leave.
class COuderschapsverlofTerugvalLoon : public CBedrag {};

// The hours and the lost wage of the parental leave.
class COuderschapsverlof : public Component {
public:
    ComponentArrayOf<COuderschapsverlofUren> uren;
    ComponentArrayOf<COuderschapsverlofTerugvalLoon> terugvalLoon;

    void Create() override;
    bool Beantwoord() override;
    bool Valid() override;
};

// ---- Payout of the general credit ----

// Did the person's parents support him.
class COudersOnderhoudenVraag : public CVraag {
public:
    bool Valid() override;
};

// The income test of the payout.
class CInkomensToetsAHK : public Component {
public:
    ComponentArrayOf<COudersOnderhoudenVraag> oudersOnderhoudenVraag;

    // The person may have a right to the payout: his tax and premiums before credits are lower
    // than his combined credits and he had a fiscal partner for more than six months
    // (memoised).
    virtual bool HLPMogelijkRechtOpAHK();

    void Create() override;
    bool Valid() override;
};

// The payout of the general credit.
class CUitbetalingAHK : public Component {
public:
    ComponentArrayOf<CInkomensToetsAHK> inkomensToetsAHK;

    void Create() override;
};

// ---- Phase-out of the payout ----

// A child born after the cut-off date.
class CAftoppingAHKgeborenNaVraag : public CVraag {
public:
    bool Valid() override;
};

// The child lived with the person for more than six months.
class CAftoppingAHK6MaandenVraag : public CVraag {
public:
    bool Valid() override;
};

// The birth date of the youngest child for the phase-out.
class CAftoppingAHKkind : public Component {
public:
    GOM_MEMBERS(CAftoppingAHKkind, Component);
    GOM_SAVED(dGeboortedatum, Geboortedatum, AD_DATUM);
    // Born after 30 June of the tax year.
    GOM_RULE(ERRteJong);
    // Born on or before 31 December of the tax year minus 7.
    GOM_RULE(ERRnietNa31DecJaarMin7);
    GOM_END_MEMBERS();

    void Create() override {}
    bool Beantwoord() override;
    bool Valid() override;
};

// The phase-out questions of the payout.
class CAftoppingAHK : public Component {
public:
    GOM_MEMBERS(CAftoppingAHK, Component);
    GOM_RULE(dummyVoorAnder);
    GOM_END_MEMBERS();

    ComponentArrayOf<CAftoppingAHKgeborenNaVraag> geborenNaVraag;
    ComponentArrayOf<CAftoppingAHK6MaandenVraag> meerDan6MaandenVraag;
    ComponentArrayOf<CAftoppingAHKkind> kind;

    void Create() override;
    bool Valid() override;
};

// ---- Elderly and young-disabled credits ----

// Does the person count as single for the single elderly credit.
class CAlleenstaandeOuderenKortingVraag : public CVraag {
public:
    bool Valid() override;
};

// Does the person receive the disability benefit for young people.
class CWajongVraag : public CVraag {
public:
    bool Valid() override;
};
