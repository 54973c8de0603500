/*
 * Derives every form of a yes/no answer from the one stored letter. The screen, printout and
 * message rules all go through Ja() and Nee(), which test that letter for 'J' or 'N'; when it is
 * neither, the EDI and XML rules give an empty value of their own kind and the VIS rules give
 * false. Storing an answer runs the other way, through the change event to Gewijzigd().
 */
#include "runtime/blocks/Vraag.h"
#include "runtime/blocks/RegelKit.h"

// ---------------------------------------------------------------------------------------------
// CVraag

bool CVraag::Ja() {
    return Memo([&] { return Char(Antwoord()) == 'J'; });
}

bool CVraag::Nee() {
    return Memo([&] { return Char(Antwoord()) == 'N'; });
}

bool CVraag::Beantwoord() {
    return Ja() || Nee();
}

// An answer stored while the question does not apply passes without the call, so a derived
// Gewijzigd() can count on Valid() being true when it starts.
void CVraag::evtAfterSetValue(MemberFn member) {
    if (Antwoord_CMP(member) && Valid()) Gewijzigd();
}

EVariant CVraag::EDIAntwoordJ(const EVariant&, bool, bool) {
    return Ja() ? EVariant('J') : EVariant(AD_CHAR);
}

EVariant CVraag::EDIAntwoordN(const EVariant&, bool, bool) {
    return Nee() ? EVariant('N') : EVariant(AD_CHAR);
}

EVariant CVraag::VISAntwoordJ(const EVariant&, bool, bool) {
    return EVariant(Ja());
}

EVariant CVraag::VISAntwoordN(const EVariant&, bool, bool) {
    return EVariant(Nee());
}

EVariant CVraag::VISBeantwoord(const EVariant&, bool, bool) {
    return EVariant(Beantwoord());
}

EVariant CVraag::XMLAntwoordJ(const EVariant&, bool, bool) {
    return Ja() ? EVariant("1") : kit::LeegTekst();
}

EVariant CVraag::XMLAntwoordN(const EVariant&, bool, bool) {
    return Nee() ? EVariant("0") : kit::LeegTekst();
}

EVariant CVraag::XMLAntwoordJN(const EVariant&, bool, bool) {
    if (!Valid()) return kit::LeegTekst();
    if (Ja()) return EVariant("1");
    if (Nee()) return EVariant("0");
    return kit::LeegTekst();
}

EVariant CVraag::XMLAntwoordNotJN(const EVariant&, bool, bool) {
    if (!Valid()) return kit::LeegTekst();
    if (Ja()) return EVariant("0");
    if (Nee()) return EVariant("1");
    return kit::LeegTekst();
}

// ---------------------------------------------------------------------------------------------
// CBool

bool CBool::Ja() {
    return Bool(Geselecteerd());
}

EVariant CBool::EDIGeselecteerdJ(const EVariant&, bool, bool) {
    return Ja() ? EVariant('J') : EVariant(AD_CHAR);
}
