#pragma once

// The yes/no questions of the partner situation that are not tied to one period: the three
// questions both persons share (does the partner file, is the return joint, the partner's
// income), the follow-up question that is asked only while the question before it allows it,
// its two specialisations of the housemate criteria and the choice of a fiscal partner for the
// whole year. Each only adds its own applicability to CVraag; every Valid is memoised.

#include "runtime/blocks/ModelPad.h"
#include "runtime/blocks/Vraag.h"

// What a notarial-contract question asks of the partner criteria that own it.
class CContractLeeftijd {
public:
    // Whether a person with that birth date was old enough for a notarial cohabitation contract.
    virtual bool IsOudGenoegVoorContract(const EVariant& geboorte) = 0;

protected:
    ~CContractLeeftijd() = default;
};

// What the choice of a fiscal partner for the whole year asks of the relation that owns it.
class CKeuzeRelatie {
public:
    // Every earlier question of the relation is answered where it applies.
    virtual bool keuzeFiscalePartnerVraagADB() = 0;
    // The relation makes a fiscal partner for part of the year.
    virtual bool HulpDeelFiscalePartner() = 0;

protected:
    ~CKeuzeRelatie() = default;
};

// Does the partner file a return: asked when the partner answered no to the question on a
// message from the tax administration.
class CPartnerAangifteVraag : public CVraag {
public:
    bool Valid() override;
};

// Is the return joint: asked when the partner files.
class CGezamenlijkeAangifteVraag : public CVraag {
public:
    bool Valid() override;
};

// The partner's income: asked when the partner does not file.
class CPartnerInkomenVraag : public CVraag {
public:
    bool Valid() override;
};

// A question asked only while the question before it (when it applies) was answered with the
// continue answer; a question that does not apply hands the decision to its own predecessor.
class CVolgVraag : public CVraag {
public:
    // Links the question before this one and the answer of this one that lets the next go on.
    virtual void Decessor(CVolgVraag* previous, char answer);
    virtual CVolgVraag* VorigeVraag();
    // Whether the question after this one may be asked.
    bool MagVerder();
    bool Valid() override;

protected:
    // The owner applies and the predecessor (if any) lets this question be asked.
    bool VolgVraagValid();

private:
    CVolgVraag* pVorigeVraag = nullptr;  // not owned
    char cVerderAntwoord = 0;
};

// The notarial cohabitation contract: asked only when the declarant was old enough for one.
class CNotarielContractVraag : public CVolgVraag {
public:
    bool Valid() override;
};

// Was the housemate an earlier fiscal partner: not asked when the married relation of the
// civil-status section has a partner after the marriage.
class CEerderFipaVraag : public CVolgVraag {
public:
    bool Valid() override;
};

// Do the partners choose to be fiscal partners for the whole year.
class CKeuzeFiscalePartnerVraag : public CVraag {
public:
    bool Valid() override;
};

// The child called name of owner (null when absent or of another class).
template <class T>
T* KindVan(Component* owner, const char* name) {
    return dynamic_cast<T*>(modelpad::Kind(owner, {name}));
}
