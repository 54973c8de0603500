#pragma once

// The personal data of one person (section "persoon" of each return): the home address and
// telephone number (one set for both persons), the done flag, the three questions about the
// refund account, the tax adviser's number (one for both persons) and the age tests around the
// 65th birthday. ZQCPersoon adds the refund account number and the question on a pre-filled
// account.

#include "form/return/Secties.h"
#include "runtime/blocks/Numbers.h"
#include "runtime/blocks/Vraag.h"
#include "runtime/model/Component.h"

class ZQCACAangifte;

// Did the person receive a message from the tax administration.
class CBerichtKorvandelVraag : public CVraag {
public:
    bool Valid() override;
};

// The account question asked after a yes to the message question.
class CRekVraag : public CVraag {
public:
    bool Valid() override;
};

// The new-account question asked after a no to the message question.
class CRekNieuwVraag : public CVraag {
public:
    bool Valid() override;
};

class CPersoon : public Component {
public:
    CPersoon();

    GOM_MEMBERS(CPersoon, Component);
    GOM_SAVED(bDone, Done, AD_BOOLEAN);
    GOM_CLASS_SAVED(sAdres, Adres, TextKind(35));
    GOM_CLASS_SAVED(sPostcode, Postcode, TextKind(9));
    GOM_CLASS_SAVED(sPlaats, Plaats, TextKind(24));
    GOM_CLASS_SAVED(sTelThuis, TelThuis, TextKind(14));
    GOM_RULE(Wordt65);
    GOM_RULE(Is65Geworden);
    GOM_VRULE(VISLetOpRekeningNummerWijzigen);
    GOM_END_MEMBERS();

    ComponentArrayOf<CBerichtKorvandelVraag> berichtKorvandelVraag;
    ComponentArrayOf<CRekVraag> rekVraag;
    ComponentArrayOf<CRekNieuwVraag> rekNieuwVraag;
    // The adviser's number: one for both persons, created by the first person.
    static inline ComponentArrayOf<CBecon> _becon{indexvolgorde::kPersoon};
    CBecon* becon(unsigned short i) const { return static_cast<CBecon*>(_becon.Item(i)); }

    // The person's date of death (memoised): the fiscal partner's date of death on the
    // partner's return, always empty on the declarant's.
    virtual EVariant DatumOverlijden();

    // Age tests on the birth year (B is the return's birth date, Y the tax year). Each is false
    // (or 0) without a birth date.
    EVariant Jonger65(const EVariant& = EVariant::NULLVariant, bool = false, bool = false);
    EVariant Ouder65();
    EVariant Ouder65(const EVariant& datum);
    bool IsOfWordt65();
    EVariant Ouder55(const EVariant& = EVariant::NULLVariant, bool = false, bool = false);
    EVariant Tussen55En65();
    EVariant Tussen55En65(const EVariant& datum);
    bool Is65Voor(const EVariant& dm);
    bool Is65Na(const EVariant& dm);
    int AantalMaanden65();
    EVariant AantalMaandenJongerDan65();
    bool NetGeen65Geworden();

    // The return this section belongs to.
    ZQCACAangifte* Aangifte() const;

    void Create() override;

protected:
    // The person's birth date (1 July when only the year is known); empty without one.
    EVariant GeboorteDatum() const;
};

// ---- Income-tax layer ----

// The adviser's number: asked where the declarant's display sequence shows it.
class ZQCBecon : public CBecon {
public:
    bool Valid() override;
};

class ZQCBerichtKorvandelVraag : public CBerichtKorvandelVraag {
public:
    bool Valid() override;
};

class ZQCRekVraag : public CRekVraag {
public:
    bool Valid() override;
};

class ZQCRekNieuwVraag : public CRekNieuwVraag {
public:
    bool Valid() override;
};

// Is the pre-filled refund account the right one: asked while the return shows a pre-filled
// account. A no asks for the right number; a yes puts the pre-filled number back.
class ZQCRekOvixVraag : public CVraag {
public:
    bool Valid() override;
    void Gewijzigd() override;
};

class ZQCPersoon : public CPersoon {
public:
    GOM_MEMBERS(ZQCPersoon, CPersoon);
    GOM_SAVED(sRekeningNummer, RekeningNummer, TextKind(34));
    GOM_VRULE(VISLetOpOvixRekeningNummerWijzigen);
    // The number typed after a no to the pre-filled account is still the one called wrong.
    GOM_RULE(ERRRekeningNummerOvixOngewijzigd);
    GOM_END_MEMBERS();

    ComponentArrayOf<ZQCRekOvixVraag> rekOvixVraag;

    // The account field and its notice show also after a no to the pre-filled account.
    GOM_OVERRIDE(VISLetOpRekeningNummerWijzigen);
    // The refund account of this person's pre-filled data while the return shows it, else empty.
    EVariant OvixRekeningNummer();

    void Create() override;
};
