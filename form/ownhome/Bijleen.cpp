/*
 * Opens the questions about selling, buying and borrowing one after another and adds up the
 * amounts they ask for. The stored sale answer opens the purchase question, that one opens the
 * debt question, and only an answer to the last opens the amounts. Each amount then also needs a
 * yes to its own question. The completeness check and the sum read the same children, so a change
 * to a gate affects them too.
 */
#include "form/ownhome/Bijleen.h"

#include "runtime/blocks/RegelKit.h"

namespace {

// Valid only for direct children of CBijleen; the two amounts sit one level deeper and pass their
// Base() instead.
CBijleen* BijleenVan(Component* c) {
    return static_cast<CBijleen*>(c->Base());
}

}  // namespace

bool CEigenWoningGekochtVraag::Valid() {
    return !BijleenVan(this)->EigenWoningVerkocht().IsNil();
}

bool CEigenWoningSchuldVerhoogdVraag::Valid() {
    return BijleenVan(this)->eigenWoningGekochtVraag(0)->Beantwoord();
}

bool CEigenWoningVerkochtSpec::Valid() {
    CBijleen* bijleen = BijleenVan(this);
    return bijleen->eigenWoningSchuldVerhoogdVraag(0)->Beantwoord() && bijleen->Verkocht();
}

// Not cut off at 0: a price of 300000 with a debt of 340000 gives -40000.
EVariant CEigenWoningVerkochtSpec::TotaalOverwaarde(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return kit::LeegBedrag();
        EVariant r = WoningVerkoopPrijs();
        r -= WoningSchuld();
        return r;
    });
}

// Any answer to the debt question opens this group, also a no. With two noes the group applies
// while neither of its amounts does.
bool CWoningGekochtOfVerbeterdSpec::Valid() {
    CBijleen* bijleen = BijleenVan(this);
    return bijleen->Valid() && bijleen->eigenWoningSchuldVerhoogdVraag(0)->Beantwoord();
}

void CWoningGekochtOfVerbeterdSpec::Create() {
    woningGekochtAankoopPrijsBedrag.Create(this, "woningGekochtAankoopPrijsBedrag", 1);
    verbouwOfVerbeterkostenBedrag.Create(this, "verbouwOfVerbeterkostenBedrag", 1);
}

bool CWoningGekochtAankoopPrijsBedrag::Valid() {
    return Base()->Valid() && BijleenVan(Base())->eigenWoningGekochtVraag(0)->Ja();
}

bool CVerbouwOfVerbeterkostenBedrag::Valid() {
    return Base()->Valid() && BijleenVan(Base())->eigenWoningSchuldVerhoogdVraag(0)->Ja();
}

void CBijleen::Create() {
    eigenWoningGekochtVraag.Create(this, "eigenWoningGekochtVraag", 1);
    eigenWoningSchuldVerhoogdVraag.Create(this, "eigenWoningSchuldVerhoogdVraag", 1);
    eigenWoningVerkochtSpec.Create(this, "eigenWoningVerkochtSpec", 1);
    woningGekochtOfVerbeterdSpec.Create(this, "woningGekochtOfVerbeterdSpec", 1);
}

bool CBijleen::Valid() {
    return Memo([&] { return Base()->Valid(); });
}

// An empty answer makes both Verkocht and NietVerkocht false, so one is not the negation of the
// other. The empty test comes first so that Char only reads a filled value.
bool CBijleen::Verkocht() {
    const EVariant antwoord = EigenWoningVerkocht();
    return !antwoord.IsNil() && Char(antwoord) == 'J';
}

bool CBijleen::NietVerkocht() {
    const EVariant antwoord = EigenWoningVerkocht();
    return !antwoord.IsNil() && Char(antwoord) == 'N';
}

CWoningGekochtAankoopPrijsBedrag* CBijleen::aankoopPrijs() const {
    return woningGekochtOfVerbeterdSpec(0)->woningGekochtAankoopPrijsBedrag(0);
}

CVerbouwOfVerbeterkostenBedrag* CBijleen::verbouwKosten() const {
    return woningGekochtOfVerbeterdSpec(0)->verbouwOfVerbeterkostenBedrag(0);
}

// Each step asks for "not no" instead of "yes", so an unanswered question also enters its branch
// and fails there, because its details apply only after a yes. Sale no, purchase yes with 250000
// and debt no gives true; the same answers with the price left empty give false.
bool CBijleen::HulpAlleVragenBeantwoord() {
    if (!NietVerkocht()) {
        CEigenWoningVerkochtSpec* spec = eigenWoningVerkochtSpec(0);
        if (!spec->Valid() || spec->WoningVerkoopPrijs().IsNil() || spec->WoningSchuld().IsNil())
            return false;
    }
    if (!eigenWoningGekochtVraag(0)->Nee()) {
        if (!aankoopPrijs()->Valid() || aankoopPrijs()->Bedrag().IsNil()) return false;
    }
    if (!eigenWoningSchuldVerhoogdVraag(0)->Nee()) {
        if (!verbouwKosten()->Valid() || verbouwKosten()->Bedrag().IsNil()) return false;
    }
    return true;
}

EVariant CBijleen::HulpAankoopprijsEnOnderhoudskosten() {
    return Memo([&] {
        if (!Valid()) return kit::LeegBedrag();
        EVariant r = verbouwKosten()->Bedrag();
        r += aankoopPrijs()->Bedrag();
        return kit::NietNegatief(r);
    });
}
