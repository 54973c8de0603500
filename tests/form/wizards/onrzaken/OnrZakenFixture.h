#pragma once

// The whole return model with the real-estate wizard applying: pre-filled data imported that
// list one property of the declarant, and small writers for the wizard's properties, their
// situations and answers.

#include "form/prefill/Ovix.h"
#include "form/wizards/OnrZakenWizard.h"
#include "runtime/text/MessageKinds.h"
#include "runtime/values/Valuta.h"
#include "tests/support/ReturnFixture.h"

// Answers every question with answer (Yes unless a test says otherwise).
class OnrZakenHost : public ReturnHost {
public:
    int ShowMessage(int, const char*, int, const char*) override {
        ++gevraagd;
        return answer;
    }
    int answer = msg::kAntwoordJa;
    int gevraagd = 0;
};

class OnrZakenTest : public ReturnModelTest<ZQCGOM, OnrZakenHost> {
public:  // the scenario tables fill the model through the fixture's writers
    void SetUp() override {
        ReturnModelTest<ZQCGOM, OnrZakenHost>::SetUp();
        Toepassen();
    }
    // Pre-filled data imported that list one property of the declarant: the wizard applies.
    void Toepassen() {
        Zet(OA(), "bHasOVIX", EVariant(true));
        VoorIngevuld(OA(), 0, "W1", EVariant(1, 1, 2012), EVariant(31, 12, 2012));
    }

    ZQCOvix* OA() const { return A()->ovix(0); }
    ZQCOvix* OP() const { return P()->ovix(0); }
    ZQCOnroerendeZaken* W() const { return A()->onrZakenWizard(0); }
    ZQCBoxBepBlokOnroerendeZaken* L() const { return W()->Lijst(); }
    ZQCBoxBepRegelOnroerendeZaken* Pand(int i) const { return L()->Regel(i); }
    ZQCBoxBepBlokOZSituatie* S(int i) const { return Pand(i)->Situaties(); }

    static void Vul(Component* c, std::initializer_list<std::pair<const char*, EVariant>> waarden) {
        for (const auto& [naam, waarde] : waarden)
            Zet(c, naam, waarde);
        Cache::Reset();
    }

    // A pre-filled property of a person with one situation.
    static ZQCOvixRegelOnroerendeZaken* VoorIngevuld(ZQCOvix* o, int i, const char* nr,
                                                     EVariant begin, EVariant eind,
                                                     int bewoning = 1,
                                                     const char* adres = "1234AB 1",
                                                     int waarde = 250000) {
        ZQCOvixRegelOnroerendeZaken* w =
            o->onroerendeZaken(0)->regels(static_cast<unsigned short>(i));
        Vul(w, {{"wWozWaarde", EVariant(waarde)},
                {"sWozObjectNummer", EVariant(nr)},
                {"sWozAdres", EVariant(adres)},
                {"sGemeenteNaam", EVariant("Utrecht")}});
        Vul(w->situaties()->regels(0),
            {{"wBewoning", EVariant(bewoning)}, {"dBeginDatum", begin}, {"dEindDatum", eind}});
        return w;
    }

    // A property of the wizard with its WOZ data.
    void Woz(int i, int waarde = 250000, const char* adres = "1234AB 1", const char* nr = "") {
        Vul(Pand(i), {{"wWozWaarde", EVariant(waarde)},
                      {"sWozAdres", EVariant(adres)},
                      {"sGemeenteNaam", EVariant("Utrecht")}});
        if (*nr) Vul(Pand(i), {{"sWozObjectNummer", EVariant(nr)}});
    }
    // Situation j of property i (the block shows j + 1 rows at least).
    void Situatie(int i, int j, int code, EVariant begin, EVariant eind) {
        ZQCBoxBepBlokOZSituatie* s = S(i);
        if (Int(s->iAantalZichtbareRegels) < j + 1)
            Vul(s, {{"iAantalZichtbareRegels", EVariant(j + 1)}});
        Vul(s->regels(static_cast<unsigned short>(j)),
            {{"wBewoning", EVariant(code)}, {"dmBeginDagMnd", begin}, {"dmEindDagMnd", eind}});
    }
    // A property with one situation for the whole year.
    void HeelJaar(int i, int code, int waarde = 250000, const char* adres = "1234AB 1") {
        Woz(i, waarde, adres);
        Situatie(i, 0, code, EVariant(1, 1), EVariant(31, 12));
    }
    static void Antwoord(Component* vraag, char a) { Vul(vraag, {{"cAntwoord", EVariant(a)}}); }

    ValutaClass valuta;
};
