#pragma once

// The income-tax exemption section of one person ("vrijstVerm"): the three shared tick boxes,
// the per-person tick boxes of a joint return, the compensation scheme, the double-taxation
// relief and the periods not insured; the errors of a tick assigned to
// nobody, the warning on foreign wages without relief, and the question before a pre-filled
// relief tick is removed.

#include "form/foreign/CompRegeling.h"
#include "form/foreign/DubbelBel.h"
#include "form/foreign/VrijstVermPV.h"
#include "form/return/Secties.h"
#include "form/return/vrijstverm/VrijstVerm.h"
#include "runtime/blocks/ModelPad.h"
#include "runtime/blocks/Vraag.h"

class ZQCACAangifte;

// Shared tick: the compensation scheme applies; only with current foreign wages or a result
// from other work of either person.
class ZQCCompRegelingVraag : public CBool {
public:
    bool Valid() override;
};

// Joint return: this person claims the exemption or reduction of national-insurance premiums.
class ZQCVrijstellingOfVerminderingPVCheck : public CBool {
public:
    bool Valid() override;
};

// Joint return: the compensation scheme concerns this person.
class ZQCCompRegelingCheck : public CBool {
public:
    bool Valid() override;
};

// Joint return: this person claims double-taxation relief.
class ZQCDubbelBelCheck : public CBool {
public:
    bool Valid() override;
};

class ZQCVrijstVerm : public CVrijstVerm {
public:
    GOM_MEMBERS(ZQCVrijstVerm, CVrijstVerm);
    GOM_RULE(ACTVooringevuldeVinkjesVVRIJVERUitgevinkt);
    GOM_RULE(ERRCompRegeling);
    GOM_RULE(ERRDubbelBel);
    GOM_RULE(ERRVrijstellingOfVerminderingPV);
    GOM_RULE(WRNDubbelBel);
    GOM_END_MEMBERS();

    static constexpr int kMeldingVinkjeUit = 5751;
    static constexpr int kMeldingDoorgaan = 2404;

    // ---- Shared by both persons (created by the declarant's section) ----
    static inline ComponentArrayOf<CBool> _vrijstellingOfVerminderingPVVraag{
        indexvolgorde::kVrijstVerm};
    static inline ComponentArrayOf<ZQCCompRegelingVraag> _compRegelingVraag{
        indexvolgorde::kVrijstVerm};
    static inline ComponentArrayOf<CBool> _dubbelBelVraag{indexvolgorde::kVrijstVerm};
    CBool* vrijstellingOfVerminderingPVVraag(unsigned short i) const {
        return _vrijstellingOfVerminderingPVVraag(i);
    }
    ZQCCompRegelingVraag* compRegelingVraag(unsigned short i) const {
        return _compRegelingVraag(i);
    }
    CBool* dubbelBelVraag(unsigned short i) const { return _dubbelBelVraag(i); }

    // ---- The person's own ----
    ComponentArrayOf<ZQCVrijstellingOfVerminderingPVCheck> vrijstellingOfVerminderingPVCheck;
    ComponentArrayOf<ZQCCompRegelingCheck> compRegelingCheck;
    ComponentArrayOf<ZQCDubbelBelCheck> dubbelBelCheck;
    ComponentArrayOf<ZQCCompRegeling> compRegeling;
    ComponentArrayOf<ZQCDubbelBel> dubbelBel;

    ZQCDubbelBel* DubbelBel() const { return dubbelBel(0); }

    // The relief's totals as the computation reads them.
    EVariant TotaalVrijstelling() override;
    EVariant SomVerrekenbareInkomsten(BronBlok blok) override;
    EVariant Bronbelasting(BronBlok blok) override;
    EVariant LoonBedrag() override;
    EVariant DividendBox2Bedrag() override;
    EVariant DividendBox2Bronbelasting() override;
    EVariant TotaalBronBelasting() override;
    EVariant VrijstellingBox3Totaal() override;

    ZQCVrijstVermPV* PV() const { return static_cast<ZQCVrijstVermPV*>(vrijstVermPV(0)); }
    ZQCACAangifte* Aangifte() const;

    // The person's pre-filled income taxed elsewhere has a full row.
    static bool DubbelBelViaOVIXGevuld(ZQCACAangifte* aangifte);
    // The tick's value before the open screen transaction changed it; none when unchanged.
    static EVariant GetGeselecteerdOld(CBool* vinkje);

    // The user confirmed removing pre-filled relief ticks; not saved, cleared by a reset.
    bool Bevestigd() const { return m_bevestigd; }

    void InitData() override;
    void Create() override;

private:
    // The section applies and ticks assigned to nobody: this person's tick box applies and
    // neither person's is ticked.
    bool NiemandAangevinkt(CBool* eigen, CBool* ander);

    bool m_bevestigd = false;
};

// The exemption section of a person's return, typed.
ZQCVrijstVerm* VrijstVermVan(ZQCACAangifte* aangifte);
