#pragma once

// Specific healthcare costs ("specZorgKosten" of the deductions section): ten cost amounts, the
// threshold of the extra family help, the increase for low incomes and the threshold against the
// joint threshold income. One object for both partners.

#include "runtime/model/Component.h"

class CAftrek;

// The base of the increase: seven of the amounts and the family help above its threshold.
class CGrondslVerhogingSpecZorgksten : public Component {
public:
    GOM_MEMBERS(CGrondslVerhogingSpecZorgksten, Component);
    GOM_RULE(Totaal);
    // For the printout: the rate of the increase (HulpPercentageVerhoging) and the base as a
    // number, named in the row of the increase.
    GOM_RULE(PRTPercentage);
    GOM_RULE(PRTGrondslag);
    GOM_END_MEMBERS();

    // The rate of the increase: the higher one when the declarant, or a whole-year partner, is
    // over 65; empty while the base does not apply.
    EVariant HulpPercentageVerhoging();
    void Create() override {}
    bool Valid() override;
};

// The increase of the base for low incomes.
class CVerhogingUitgSpecZorgkstn : public Component {
public:
    GOM_MEMBERS(CVerhogingUitgSpecZorgkstn, Component);
    GOM_RULE(Totaal);
    GOM_END_MEMBERS();

    void Create() override {}
    bool Valid() override;
};

class CSpecZorgKstn : public Component {
public:
    GOM_MEMBERS(CSpecZorgKstn, Component);
    GOM_SAVED(bDone, Done, AD_BOOLEAN);
    GOM_SAVED(wGeneesEnHeelKunde, GeneesEnHeelKunde, AD_WAARDE);
    GOM_SAVED(wReiskostenZiekenBezoek, ReiskostenZiekenBezoek, AD_WAARDE);
    GOM_SAVED(wVoorgeschrMedicijnen, VoorgeschrMedicijnen, AD_WAARDE);
    GOM_SAVED(wHulpMiddelen, HulpMiddelen, AD_WAARDE);
    GOM_SAVED(wVervoerZiekeOfInvalide, VervoerZiekeOfInvalide, AD_WAARDE);
    GOM_SAVED(wDieetOpDoktersvrschrift, DieetOpDoktersvrschrift, AD_WAARDE);
    GOM_SAVED(wExtrUitgKledingEnBeddenGoed, ExtrUitgKledingEnBeddenGoed, AD_WAARDE);
    GOM_SAVED(wAanpassingenAanWoning, AanpassingenAanWoning, AD_WAARDE);
    GOM_SAVED(wAndereAanpassingen, AndereAanpassingen, AD_WAARDE);
    GOM_SAVED(wUitgavenExtraGezinshulp, UitgavenExtraGezinshulp, AD_WAARDE);
    GOM_RULE(DrempelUitgavenExtraGezinshulp);
    GOM_RULE(TotaalUitgavenExtrGezHulpNaDrempel);
    GOM_RULE(TotaalSpecifiekUitgaven);
    GOM_RULE(TotaalSpecifiekeZorgkstn);
    GOM_RULE(DrempelSpecZorgkstn);
    GOM_RULE(Totaal);
    GOM_RULE(BERdrempelUitgavenExtraGezinshulp);
    GOM_RULE(BERtotaalUitgavenExtraGezinshulpNaDrempel);
    GOM_RULE(BERDrempelSpecZorgkstn);
    GOM_RULE(EDIUitgSpecZorgKstnVoorVerhoging);
    // For the printout: " (niet lager dan 0)" when the threshold is more than the costs.
    GOM_RULE(TXTNietLagerDanNul);
    GOM_END_MEMBERS();

    ComponentArrayOf<CGrondslVerhogingSpecZorgksten> grondslVerhogingSpecZorgksten;
    ComponentArrayOf<CVerhogingUitgSpecZorgkstn> verhogingUitgSpecZorgkstn;

    // The sum of the seven amounts that the increase raises and the family help above its
    // threshold (empty when all are empty).
    EVariant HulpTeVerhogen();
    // The joint threshold income of the owning section.
    EVariant DrempelInkomen();
    CAftrek* Sectie() const;

    void Create() override;
    bool Valid() override;
};
