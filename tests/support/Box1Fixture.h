#pragma once

// The whole income-tax model with a household for the box 1 tests: a declarant (and, where the
// test asks, a married partner with a joint return) and helpers to tick and fill box 1.

#include "form/box1/Box1.h"
#include "runtime/values/Valuta.h"
#include "tests/support/ModelPath.h"
#include "tests/support/ReturnFixture.h"

class Box1Test : public ReturnModelTest<> {
protected:
    ValutaClass valuta;  // the tax-year parameters the rules read

    CBox1* BA() const { return A()->box1(0); }
    CBox1* BP() const { return P()->box1(0); }

    // A declarant alone, or married with a joint return.
    void Alleen() { Huishouden(false); }
    void Gezamenlijk() {
        Huishouden(true);
        Zet(P()->persoon(0)->berichtKorvandelVraag(0), "cAntwoord", EVariant('N'));
        Zet(A()->partnerAangifteVraag(0), "cAntwoord", EVariant('J'));
        Zet(A()->gezamenlijkeAangifteVraag(0), "cAntwoord", EVariant('J'));
    }
    static void Vink(CBool* vinkje, bool aan = true) {
        Zet(vinkje, "bGeselecteerd", EVariant(aan));
    }
    static void Bedrag(Component* c, const char* member, const EVariant& bedrag) {
        Zet(c, member, bedrag);
    }
    void Geboren(ZQCAangifte* a, int d, int m, int y) {
        Zet(a->geboorte(0), "dGeboorte", EVariant(d, m, y));
    }
    // Reads a member or rule through a model path, as screens do.
    static EVariant Pad(const char* path) {
        EXPECT_TRUE(modelpath::Names(path)) << path;
        return modelpath::Value(path);
    }
    static EVariant E() { return EVariant(WS_BEDRAG); }
    static EVariant B(long euro) { return EVariant(euro); }
};

// Two amounts are the same value: both empty, or both filled and equal.
inline ::testing::AssertionResult Gelijk(const EVariant& a, const EVariant& b) {
    if (a.IsNil() && b.IsNil()) return ::testing::AssertionSuccess();
    if (a.IsNil() != b.IsNil() || Double(a) != Double(b))
        return ::testing::AssertionFailure()
               << (a.IsNil() ? std::string("<leeg>") : a.Get())
               << " != " << (b.IsNil() ? std::string("<leeg>") : b.Get());
    return ::testing::AssertionSuccess();
}
