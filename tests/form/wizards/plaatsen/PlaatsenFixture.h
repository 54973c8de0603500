#pragma once

// The real-estate wizard's fixture with readers of the places its outcomes go: the own home,
// box 1's ticks and box 3's real estate and questions, each read raw by member name.

#include <string>

#include "form/prefill/Overnemen.h"
#include "runtime/blocks/ModelPad.h"
#include "tests/form/wizards/onrzaken/OnrZakenFixture.h"

class PlaatsenTest : public OnrZakenTest {
public:
    Component* EW() const { return modelpad::KindOp(A(), "box1.eigenwoningen"); }
    Component* Woning() const { return modelpad::KindOp(EW(), "eigenwoning"); }
    CBlok* Hoofd() const { return overname::Blok(Woning(), "woningHoofd"); }
    CBlok* BijzSit(const char* lijst) const {
        return overname::Blok(modelpad::KindOp(Woning(), "bijzSit"), lijst);
    }
    CBlok* Box3(const char* lijst) const {
        return overname::Blok(modelpad::KindOp(A(), "box3.onrzaken"), lijst);
    }
    static Component* Rij(CBlok* blok, int k) {
        return blok->regels(static_cast<unsigned short>(k));
    }
    // A member read raw, as text ("" for empty).
    static std::string T(Component* c, const char* lid) {
        const EVariant v = modelpad::Lees(c, lid, true);
        return v.IsNil() ? std::string() : std::string(v.Get());
    }
    static std::string T(Component* start, const char* pad, const char* lid) {
        return T(modelpad::KindOp(start, pad), lid);
    }
    static bool B(Component* c, const char* lid) { return Bool(modelpad::Lees(c, lid, true)); }
    static int Zichtbaar(CBlok* blok) {
        return Int(modelpad::Lees(blok, "iAantalZichtbareRegels", true));
    }
    // A number read raw at pad below start.
    static int N(Component* start, const char* pad, const char* lid) {
        return Int(modelpad::Lees(modelpad::KindOp(start, pad), lid, true));
    }

    std::string Gekocht() const { return T(EW(), "bijleen.eigenWoningGekochtVraag", "cAntwoord"); }
    std::string Verkocht() const { return T(EW(), "bijleen", "cEigenWoningVerkocht"); }
    bool EigenWoningVink() const {
        return B(modelpad::KindOp(A(), "box1.eigenWoningVraag"), "bGeselecteerd");
    }
    // A property unoccupied all year that is in no special situation: a second home.
    void TweedeWoning(int i, const char* adres) {
        HeelJaar(i, 2, 180000, adres);
        ZQCBoxBepRegelOnroerendeZaken* p = Pand(i);
        for (Component* vraag :
             {static_cast<Component*>(p->woningVroegerHoofdverblijf(0)),
              static_cast<Component*>(p->woningBedoeldAlsToekomstigHoofdverblijf(0)),
              static_cast<Component*>(p->woningVroegerHoofdverblijfVerpleeghuis(0)),
              static_cast<Component*>(p->woningOnbewoondUitgezonden(0)),
              static_cast<Component*>(p->pandGebruiktVoorOnderneming(0))})
            Antwoord(vraag, 'N');
    }
    // Land all year not meant for a future home, with the value entered in the wizard.
    void Grond(int i, int waarde) {
        HeelJaar(i, 5, 60000, "7000AA 1");
        Antwoord(Pand(i)->terreinBedoeldVoorToekomstigHoofdverblijf(0), 'N');
        Antwoord(Pand(i)->pandGebruiktVoorOnderneming(0), 'N');
        Vul(Pand(i)->waardeOnroerendeZaak(0), {{"wBedrag", EVariant(waarde)}});
    }
    // A home let to a tenant all year.
    void Verhuurd(int i) {
        HeelJaar(i, 3, 220000, "8000AA 1");
        Antwoord(Pand(i)->woningVroegerHoofdverblijf(0), 'N');
        Antwoord(Pand(i)->pandGebruiktVoorOnderneming(0), 'N');
    }
    // A building of the person's own business.
    void EigenBedrijf(int i) {
        HeelJaar(i, 4, 150000, "6000AA 1");
        Antwoord(Pand(i)->pandGebruiktVoorOnderneming(0), 'J');
        Antwoord(Pand(i)->pandGebruiktVoorEigenOnderneming(0), 'J');
    }
};
