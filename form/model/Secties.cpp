#include "form/model/Secties.h"

#include "form/box1/Box1.h"
#include "form/return/ZQCACAangifte.h"

void RegistreerSecties() {
    // ---- Box 1 ----
    ZQCACAangifte::maakBox1.Registreer<ZQCBox1>();
}
