/*
 * Ties the maker slots of the return to the concrete section classes, so that the return can build
 * its sections without naming those classes itself. The slots are static members of the classes
 * that own the sections: a person's return, the return as a whole and box 1. No section is built
 * here; each Registreer call passes on a type, and one plain pointer is set beside them. A new
 * section with a maker slot needs its class named here too, before a root is made.
 */
#include "form/model/Secties.h"

#include "form/box1/Box1.h"
#include "form/box23/Box2.h"
#include "form/box23/Box3.h"
#include "form/computation/assessment/Overzicht.h"
#include "form/computation/assessment/VaJaar.h"
#include "form/computation/credits/ZQCKorting.h"
#include "form/computation/zvw/Zvw.h"
#include "form/deductions/Aftrek.h"
#include "form/foreign/BijzondereSituaties.h"
#include "form/foreign/Verrekenen.h"
#include "form/foreign/Vrijstelling.h"
#include "form/ownhome/EigenWoningen.h"
#include "form/prefill/Gegevens.h"
#include "form/prefill/Import.h"
#include "form/prefill/Ovix.h"
#include "form/return/ZQCACAangifte.h"
#include "form/return/ZQCAangifte.h"
#include "form/return/ZQCGOM.h"
#include "form/wizards/Wizards.h"
#include "submission/model/ZQCVerzend.h"

void RegistreerSecties() {
    // ---- Box 1 ----
    ZQCACAangifte::maakBox1.Registreer<ZQCBox1>();

    // ---- The own home (section ownhome) ----
    CBox1::maakEigenwoningen.Registreer<ZQCEigenWoningen>();

    // ---- The computation ----
    ZQCACAangifte::maakKorting.Registreer<ZQCKorting>();
    ZQCACAangifte::maakOverzicht.Registreer<ZQCOverzicht>();
    ZQCACAangifte::maakZvw.Registreer<CZvw>();
    ZQCACAangifte::maakVaJaar1.Registreer<CVaJaar1>();
    ZQCACAangifte::maakOverzichtTSZ.Registreer<CTSZOverzicht>();

    // ---- The pre-filled data ----
    ZQCAangifte::maakOvix.Registreer<ZQCOvix>();
    ZQCAangifte::maakGegevens.Registreer<ZQCGegevens>();
    // Not a maker slot but a pointer to one object that Get() hands out, so all users of ZQCGOM
    // share the same import and it has to outlive them.
    ZQCGOM::voorinvulImport = &ZQCVoorinvulImport::Get();
    // ---- The real-estate and debts wizards ----
    ZQCAangifte::maakOnrZakenWizard.Registreer<ZQCOnroerendeZaken>();
    ZQCAangifte::maakSchuldWizard.Registreer<ZQCSchulden>();

    // ---- The send section ----
    ZQCACAangifte::maakVerzend.Registreer<ZQCVerzend>();

    // ---- Boxes 2 and 3 ----
    ZQCACAangifte::maakBox2.Registreer<CBox2>();
    ZQCACAangifte::maakBox3.Registreer<ZQCBox3>();
    // ---- The deductions ----
    ZQCACAangifte::maakAftrek.Registreer<ZQCAftrek>();
    // ---- The exemption section ----
    ZQCACAangifte::maakVrijstVerm.Registreer<ZQCVrijstVerm>();
    // ---- The special situations and the amounts to set off (form/foreign) ----
    ZQCACAangifte::maakBijzondereSituaties.Registreer<CBijzondereSituaties>();
    ZQCACAangifte::maakTeVerrekenenBedragen.Registreer<ZQCTeVerrekenenBedragen>();
}
