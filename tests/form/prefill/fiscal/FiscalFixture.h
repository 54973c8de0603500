#pragma once

// A joint return with pre-filled data, and reads and writes of the receiving sections by path,
// for the tests of the wizard and fiscal stages.

#include <initializer_list>
#include <string>
#include <utility>

#include "form/prefill/Ovix.h"
#include "runtime/blocks/Blok.h"
#include "runtime/blocks/ModelPad.h"
#include "runtime/values/Valuta.h"
#include "tests/support/ReturnFixture.h"

class FiscaalTest : public ReturnModelTest<ZQCGOM, ReturnHost> {
public:
    ZQCOvix* OA() const { return A()->ovix(0); }
    ZQCOvix* OP() const { return P()->ovix(0); }

    // Fills members of a component the way a screen does.
    static void Vul(Component* c, std::initializer_list<std::pair<const char*, EVariant>> waarden) {
        for (const auto& [naam, waarde] : waarden)
            Zet(c, naam, waarde);
    }
    static Component* Op(Component* start, const char* pad) {
        Component* c = modelpad::KindOp(start, pad);
        EXPECT_NE(c, nullptr) << pad;
        return c;
    }
    static CBlok* Blok(Component* start, const char* pad) {
        auto* b = dynamic_cast<CBlok*>(Op(start, pad));
        EXPECT_NE(b, nullptr) << pad;
        return b;
    }
    static Component* Rij(Component* start, const char* pad, int i) {
        CBlok* b = Blok(start, pad);
        return b ? b->regels(static_cast<unsigned short>(i)) : nullptr;
    }
    // A member read raw, as its text ("" when empty).
    static std::string Raw(Component* c, const char* lid) {
        if (!c) return "<none>";
        EXPECT_GE(c->MethodID(lid), 0) << lid;
        const EVariant v = modelpad::Lees(c, lid, true);
        return v.IsNil() ? std::string() : v.Get();
    }
    static std::string Raw(Component* start, const char* pad, const char* lid) {
        return Raw(Op(start, pad), lid);
    }
    static int Zichtbaar(Component* start, const char* pad) {
        CBlok* b = Blok(start, pad);
        return b ? Int(modelpad::Lees(b, "iAantalZichtbareRegels", true)) : -1;
    }
    static bool Vinkje(Component* start, const char* pad) {
        return Raw(start, pad, "bGeselecteerd") == EVariant(true).Get();
    }

    // The declarant has imported pre-filled data; both returns are for a couple filing jointly
    // with the partner's own pre-filled data, and both persons' personal data are done.
    void Gegevens(bool metPartner = true) {
        Huishouden(metPartner);
        OA()->HasOVIX(EVariant(true), true, false);
        Vul(OA(), {{"sSoFiNummer", EVariant("111222333")}, {"sNaam", EVariant("J. de Vries")}});
        if (!metPartner) return;
        Zet(P()->persoon(0)->berichtKorvandelVraag(0), "cAntwoord", EVariant('N'));
        Zet(A()->partnerAangifteVraag(0), "cAntwoord", EVariant('J'));
        Zet(ZQCACAangifte::_gezamenlijkeAangifteVraag(0), "cAntwoord", EVariant('J'));
        Vul(OP(), {{"sSoFiNummer", EVariant("444555666")}, {"sNaam", EVariant("M. Jansen")}});
        Zet(A(), "bDone", EVariant(true));
        Zet(P(), "bDone", EVariant(true));
    }

    ValutaClass valuta;
};
