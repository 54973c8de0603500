#include "form/model/Secties.h"

#include "form/box1/Box1.h"
#include "form/computation/assessment/Overzicht.h"
#include "form/computation/assessment/VaJaar.h"
#include "form/computation/credits/ZQCKorting.h"
#include "form/computation/zvw/Zvw.h"
#include "form/ownhome/EigenWoningen.h"
#include "form/return/ZQCACAangifte.h"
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

    // ---- The send section ----
    ZQCACAangifte::maakVerzend.Registreer<ZQCVerzend>();
}
