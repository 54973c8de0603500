#pragma once

// The whole income-tax model with a household for the credit tests. The sections of other
// subsystems that the credits read (the premium components and the collective income of the
// assessment overview, the tax before credits, box 3 and its division) are answered by a small
// table per person that the test fills in; everything else is written into the model the way
// the screens write it.

#include <map>
#include <memory>
#include <string>

#include "form/computation/credits/KortingHulp.h"
#include "form/computation/credits/ZQCKorting.h"
#include "runtime/blocks/ModelPad.h"
#include "tests/support/Box1Fixture.h"

class CreditsTest : public Box1Test {
protected:
    // What the other sections of one person answer.
    struct Anders {
        bool aow = true, anw = true, awbz = true;  // premium-liable days in the year
        double aowPercentage = 0.179;
        std::map<std::string, EVariant> waarden;  // "path|member" (member "" for applies)
    };

    void SetUp() override {
        Box1Test::SetUp();
        lezer = std::make_unique<modelpad::ZetPadLezer>(&andere);
    }
    void TearDown() override {
        lezer.reset();
        Box1Test::TearDown();
    }

    // The answers of the declarant's (0) or the partner's (1) other sections; call Vernieuw
    // after a change so that the next read computes again.
    Anders& Overig(int persoon) { return anders[persoon]; }
    static void Vernieuw() { Cache::Reset(); }
    void Premies(int persoon, bool aow, bool anw, bool awbz) {
        anders[persoon].aow = aow;
        anders[persoon].anw = anw;
        anders[persoon].awbz = awbz;
        Vernieuw();
    }
    void Waarde(int persoon, const std::string& pad, const std::string& lid, const EVariant& v) {
        anders[persoon].waarden[pad + "|" + lid] = v;
        Vernieuw();
    }
    void VerzamelInkomen(int persoon, long euro) {
        Waarde(persoon, korting::pad::kVerzamelInkomen, "VerzamelInkomen", B(euro));
    }

    // Married all year with a joint return, a declarant whose tax before credits (500) is lower
    // than his combined credits and a partner with a collective income of 10,000: the payout of
    // the general credit is tested and its phase-out questions may be asked.
    void Uitbetaling() {
        Gezamenlijk();
        Waarde(0, korting::pad::kAanslag, "AanslagInkTotaal", B(500));
        VerzamelInkomen(1, 10000);
    }

    // Married all year without a joint return and without questions on the partner's income.
    void NietGezamenlijk() {
        Huishouden(true);
        Zet(P()->persoon(0)->berichtKorvandelVraag(0), "cAntwoord", EVariant('N'));
        Zet(A()->partnerAangifteVraag(0), "cAntwoord", EVariant('J'));
        Zet(A()->gezamenlijkeAangifteVraag(0), "cAntwoord", EVariant('N'));
        Waarde(0, korting::pad::kHulpInkomenPartner, "", EVariant(false));
    }

    ZQCKorting* KA() const { return static_cast<ZQCKorting*>(A()->korting(0)); }
    ZQCKorting* KP() const { return static_cast<ZQCKorting*>(P()->korting(0)); }

    // A declarant born 15-03-1960 alone, or married all year to a partner born 20-05-1962
    // (Box1Test::Alleen, Box1Test::Gezamenlijk, which makes the return joint).
    void GeenGeboortedatum(ZQCAangifte* a) { Zet(a->geboorte(0), "dGeboorte", EVariant(AD_DATUM)); }
    static void Vraag(CVraag* v, char c) { Zet(v, "cAntwoord", EVariant(c)); }

    // Current domestic wages of a person (first row), with the labour credit the payer applied.
    void Loon(ZQCAangifte* a, const EVariant& loon, const EVariant& arbeidskorting = E()) {
        CBox1* box1 = a->box1(0);
        Vink(box1->binnenlandVraag(0));
        Vink(box1->loonCheck(0));
        CRegel* rij = box1->loon(0)->binnenland(0)->loonTegenwoordig(0)->regels(0);
        Zet(rij, "wLoon", loon);
        Zet(rij, "wArbeidskorting", arbeidskorting);
    }

    Anders anders[2];

private:
    // Answers for the other sections of the two persons' returns.
    class AndereSecties : public modelpad::PadLezer {
    public:
        explicit AndereSecties(CreditsTest* t) : m_t(t) {}
        EVariant Lid(Component* start, const std::string& pad, const std::string& lid) override {
            const Anders* a = Van(start);
            if (!a) return EVariant();
            if (const auto it = a->waarden.find(pad + "|" + lid); it != a->waarden.end())
                return it->second;
            const auto premie = [&](bool plicht, double percentage) {
                if (lid == "PremiePlichtDagen") return plicht ? EVariant(360) : EVariant(0);
                if (lid == "Percentage") return EVariant(percentage);
                return EVariant();
            };
            if (pad == korting::pad::kPremieAOW) return premie(a->aow, a->aowPercentage);
            if (pad == korting::pad::kPremieANW) return premie(a->anw, 0.011);
            if (pad == korting::pad::kPremieAWBZ) return premie(a->awbz, 0.1215);
            return EVariant();
        }
        EVariant Geldt(Component* start, const std::string& pad) override {
            const Anders* a = Van(start);
            if (!a) return EVariant();
            const auto it = a->waarden.find(pad + "|");
            return it == a->waarden.end() ? EVariant() : it->second;
        }

    private:
        const Anders* Van(Component* start) const {
            if (start == m_t->A()) return &m_t->anders[0];
            if (start == m_t->P()) return &m_t->anders[1];
            return nullptr;
        }
        CreditsTest* m_t;
    };
    AndereSecties andere{this};
    std::unique_ptr<modelpad::ZetPadLezer> lezer;
};
