#pragma once

// The main-residence block of the home (child "woningHoofd"): up to four periods in which the
// home was the main residence, each with address, WOZ value and, when the home is not wholly
// owned, the ownership percentage; each period's notional rental value, their total, the
// overlap checks between periods, the pre-fill of the first period and the confirmation of a
// changed pre-filled WOZ value.

#include <vector>

#include "form/ownhome/WoningRekenen.h"
#include "form/ownhome/WozLeden.h"
#include "runtime/blocks/Blok.h"

class CEigenWoning;

// The owner's percentage of the home in a period; asked only when the home is not wholly owned.
class CPercentageEigendom : public Component {
public:
    GOM_MEMBERS(CPercentageEigendom, Component);
    GOM_SAVED(pcEigendom, Eigendom, WS_GETAL);
    GOM_END_MEMBERS();

    // Message of a percentage outside 1 to 100, and its help topic.
    static constexpr int kMeldingBuitenBereik = 5478;
    static constexpr int kHelpOnderwerp = 1200;

    void Create() override {}
    // The row applies and the home is not wholly owned (memoised).
    bool Valid() override;
    // Refuses a typed percentage whose whole part lies outside 1 to 100.
    bool Validate(MemberFn member, const EVariant& value, BaseController* controller) override;
};

class CWoningHoofdRegel : public CRegel {
public:
    GOM_MEMBERS(CWoningHoofdRegel, CRegel);
    GOM_LIST(WOZ_PERIODE_LEDEN);
    // The period's notional rental value in whole euros, rounded down (memoised).
    GOM_VRULE(Forfait);
    // For the printout: the share owned, 100 for a home owned alone (as the message has it).
    GOM_RULE(PRTDeel);
    GOM_END_MEMBERS();

    ComponentArrayOf<CPercentageEigendom> percentageEigendom;

    void Create() override;
    bool IsVol() override;
    bool IsLeeg() override;

    // The period as the computations take it.
    eigenwoning::Periode Periode();
};

class ZQCWoningHoofdRegel : public CWoningHoofdRegel {
public:
    GOM_MEMBERS(ZQCWoningHoofdRegel, CWoningHoofdRegel);
    GOM_LIST(WOZ_VOORINVUL_LEDEN);
    GOM_END_MEMBERS();

    // The message that asks whether a changed pre-filled WOZ value is meant.
    static constexpr int kMeldingWozGewijzigd = 5475;

    // A typed WOZ value of a pre-filled row that differs from the value before this screen asks
    // whether it is meant: yes keeps it and drops the pre-filled mark, no puts it back.
    void evtAfterSetValue(MemberFn member) override;
    // The WOZ object numbers for the outgoing message (empty once the address was changed).
    EVariant BERWOZObjectnum();
    EVariant BERWOZObjectNumAanhorigheid();
};

class CWoningHoofdBlok : public CBlok {
public:
    CWoningHoofdBlok(int minimum, int maximum) : CBlok(minimum, maximum) {}

    GOM_MEMBERS(CWoningHoofdBlok, CBlok);
    // The sum of the rows' notional rental values; empty when none has one (memoised).
    GOM_RULE(TotaalHoofd);
    // The WOZ value of the only row that has one; empty otherwise.
    GOM_RULE(GetEerstGevuldeWozWaarde);
    GOM_END_MEMBERS();

    void Create() override;
    CWoningHoofdRegel* regels(unsigned short i) const {
        return static_cast<CWoningHoofdRegel*>(CBlok::regels(i));
    }
    CEigenWoning* Woning() const;

    // The complete visible rows in row order.
    std::vector<eigenwoning::Periode> VolleZichtbarePerioden();
    bool HeelJaarHoofdverblijf();
    bool OverlapHoofdWoningen();
    bool OverlapHoofdWoningenPcdKleinerBedrag();
    bool OverlapHoofdWoningenInPeriodeGBA();
    bool OpEnigMomentMaxTweePeriodenOverlapHoofdWoningen();
};

class ZQCWoningHoofdBlok : public CWoningHoofdBlok {
public:
    using CWoningHoofdBlok::CWoningHoofdBlok;

    GOM_MEMBERS(ZQCWoningHoofdBlok, CWoningHoofdBlok);
    GOM_RULE(ACTbDone);
    GOM_RULE(ACTVoorinvullen);
    GOM_RULE(ERRBlokNietOK);
    GOM_RULE(VISSpecificeer);
    GOM_RULE(VISWijzig);
    GOM_RULE(ERROverlapIsAanhorigheid);
    GOM_RULE(ERROverlapMetFipa);
    GOM_RULE(ERROverlapNietHeleJaarFipa);
    GOM_RULE(WRNOverlapMaxTweePerioden);
    GOM_END_MEMBERS();

    void Create() override;

private:
    // The overlap with a fiscal partner as the errors and the warning share it (all but the
    // last condition of ERROverlapMetFipa).
    bool OverlapMetFipa();
};
