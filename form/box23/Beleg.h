#pragma once

// The investments of box 3: social investments and investments in venture capital or cultural
// funds, each block exempt up to a limit a year, and all other investments. Only what exceeds
// the limits and the other investments count as box-3 assets; the exempt parts go to the
// credits. The section also answers the message's numbered investment entries.

#include <span>

#include "form/box23/Bank.h"
#include "form/box23/Rekening.h"
#include "runtime/blocks/ModelPad.h"
#include "runtime/blocks/Vraag.h"
#include "runtime/model/Component.h"

class CBlkBelegMetVrijstelling;
class CBlkAndereBeleggingen;

// A block of investment rows.
class CBlokB3Beleg : public CBlokB3Rekening {
public:
    CBlokB3Beleg(int minimum, int maximum) : CBlokB3Rekening(minimum, maximum) {}
    GOM_MEMBERS(CBlokB3Beleg, CBlokB3Rekening);
    GOM_RULE(VISTotaal);
    GOM_END_MEMBERS();
};

// Social investments: exempt up to the limit.
class CBlokB3BelegMaatsch : public CBlokB3Beleg {
public:
    CBlokB3BelegMaatsch(int minimum, int maximum) : CBlokB3Beleg(minimum, maximum) {}
    GOM_MEMBERS(CBlokB3BelegMaatsch, CBlokB3Beleg);
    GOM_RULE(TotaalNietVrijgest);
    GOM_RULE(TotaalVrijgest);
    GOM_RULE(TXTVrijgestBelegging);
    GOM_RULE(VISTotaalNietVrijgest);
    GOM_RULE(VISTotaalVrijgest);
    GOM_END_MEMBERS();
};

// The details of a venture-capital row: the kind of investment and its balance.
class CSpecB3BelegDurfkap : public CSpecB3Rekening {
public:
    GOM_MEMBERS(CSpecB3BelegDurfkap, CSpecB3Rekening);
    GOM_VRULE(HLPSaldo);
    GOM_END_MEMBERS();

    ComponentArrayOf<CVraag> soortBeleggingVraag;

    void Create() override;
    // Its row applies.
    bool Valid() override;
    // The kind letter as answered ("D", "C", …); empty while not answered or not applying.
    std::string Soort();
};

// One venture-capital or cultural-fund investment: its value is the balance of its details.
class CRegelB3BelegDurfkap : public CRegelB3Rekening {
public:
    GOM_MEMBERS(CRegelB3BelegDurfkap, CRegelB3Rekening);
    GOM_RULE(CLKSpecificeer);
    GOM_RULE(ERRSpecificeer);
    GOM_VRULE(ACTVerwijder);
    GOM_VRULE(VISSpecificeer);
    GOM_VRULE(VISWijzig);
    GOM_END_MEMBERS();
    GOM_OVERRIDE(Waarde);
    GOM_OVERRIDE(ERROmschrijving);

    ComponentArrayOf<CSpecB3BelegDurfkap> specificatie;

    void Create() override;
};

// Venture capital and cultural funds: exempt up to the limit; kinds D and C also count for the
// credit.
class CBlokB3BelegDurfkap : public CBlokB3Beleg {
public:
    CBlokB3BelegDurfkap(int minimum, int maximum) : CBlokB3Beleg(minimum, maximum) {}
    GOM_MEMBERS(CBlokB3BelegDurfkap, CBlokB3Beleg);
    GOM_RULE(TotaalNietVrijgest);
    GOM_RULE(TotaalVrijgest);
    GOM_RULE(TotaalVrijgestDirect);
    GOM_RULE(TXTVrijgestBelegging);
    GOM_RULE(VISTotaalNietVrijgest);
    GOM_RULE(VISTotaalVrijgest);
    GOM_END_MEMBERS();

    void Create() override;
    CRegelB3BelegDurfkap* regels(unsigned short i) const {
        return static_cast<CRegelB3BelegDurfkap*>(CBlok::regels(i));
    }
};

// The investments with an exemption.
class CBlkBelegMetVrijstelling : public Component {
public:
    GOM_MEMBERS(CBlkBelegMetVrijstelling, Component);
    GOM_RULE(Totaal);
    GOM_END_MEMBERS();

    ComponentArrayOf<CBlokB3BelegMaatsch> rekMaatschBelegging;
    ComponentArrayOf<CBlokB3BelegDurfkap> rekDurfkapBelegging;

    void Create() override;
    // The section applies and its question on exempt investments is "J".
    bool Valid() override;
};

// All other investments.
class CBlkAndereBeleggingen : public Component {
public:
    GOM_MEMBERS(CBlkAndereBeleggingen, Component);
    GOM_RULE(TXTAndere);
    GOM_END_MEMBERS();

    ComponentArrayOf<CBlokB3Beleg> rekAndereBelegging;

    void Create() override;
    // The section applies and its question on other investments is "J".
    bool Valid() override;
};

class CBox3Beleg : public Component {
public:
    GOM_MEMBERS(CBox3Beleg, Component);
    GOM_SAVED(bDone, Done, AD_BOOLEAN);
    GOM_RULE(Totaal);
    GOM_RULE(BEROmschrijving);
    GOM_RULE(BERRekeningNr);
    GOM_RULE(BERWaarde);
    GOM_RULE(ERRGeenSpaarBelegIngevuld);
    GOM_RULE(TXTBeleggingenUEnNaamFiPa);
    GOM_RULE(TXTKrijgtKrijgen);
    GOM_RULE(TXTUOfNaamFiPa);
    GOM_RULE(VISTotaalBelegBox3);
    GOM_END_MEMBERS();

    ComponentArrayOf<CBlkBelegMetVrijstelling> blkBelegMetVrijstelling;
    ComponentArrayOf<CBlkAndereBeleggingen> blkAndereBeleggingen;

    void Create() override;
    // Box 3 applies and one of its questions on investments is "J".
    bool Valid() override;

    CBlokB3BelegMaatsch* Maatsch() const {
        return blkBelegMetVrijstelling(0)->rekMaatschBelegging(0);
    }
    CBlokB3BelegDurfkap* Durfkap() const {
        return blkBelegMetVrijstelling(0)->rekDurfkapBelegging(0);
    }
    CBlokB3Beleg* Andere() const { return blkAndereBeleggingen(0)->rekAndereBelegging(0); }

    // The pre-filled totals of the investments (all, and the exempt ones alone) with which the
    // box-3 questions are answered: none until the pre-filled investment rows come.
    virtual EVariant VoorinvulTotaal();
    virtual EVariant VoorinvulTotaalMetVrijstelling();

protected:
    // The full other-investment row that a position of the message's series names; null for
    // none.
    CRegelB3Rekening* VolleRegel(int nummer);
};

// The income-tax investments section: off while box 3 is marked pre-filled; its groups hold
// blocks of pre-filled rows (BelegVoorinvul.h).
class ZQCBox3Beleg : public CBox3Beleg {
public:
    GOM_MEMBERS(ZQCBox3Beleg, CBox3Beleg);
    GOM_SAVED(bVooringevuld, Vooringevuld, AD_BOOLEAN);
    GOM_RULE(BEROnverdeeldeWaarde);
    GOM_RULE(TXTOverigeBeleggingen);
    GOM_END_MEMBERS();

    void Create() override;
    bool Valid() override;
    void InitData() override;
    // The pre-filled balances of all investment rows, and of the exempt ones alone (not capped
    // at the limits), read while the section is made to apply; the evaluation cache is cleared
    // before and after.
    EVariant VoorinvulTotaal() override;
    EVariant VoorinvulTotaalMetVrijstelling() override;

private:
    bool m_voorinvulTotaal = false;
};
