#pragma once

// A joint return with pre-filled data for both persons, and the pre-filled account, foreign
// account and dividend rows written as an import writes them, for the tests of the joint
// take-over.

#include <string>

#include "tests/form/prefill/fiscal/FiscalFixture.h"

class JointTest : public FiscaalTest {
public:
    static constexpr const char* kA = "111222333";
    static constexpr const char* kP = "444555666";
    static constexpr const char* kK = "100000001";

    struct Rek {
        const char* nr;
        const char* bsn = kA;
        const char* soort = "";
        const char* indicatie = "01";
        const char* recordType = "05";
        bool schuld = false;
        int saldo = 1000;
    };
    // Row i of a person's bank (or securities) list.
    static COVIXRekening* Rekening(ZQCOvix* o, int i, const Rek& r, bool effecten = false) {
        ZQCOvixBankEnBeleg* b = o->bezittingen(0);
        ZQCOvixBlokRekening* lijst = effecten
                                         ? static_cast<ZQCOvixBlokRekening*>(b->effectenRekening(0))
                                         : b->bankRekening(0);
        COVIXRekening* rij = lijst->regels(static_cast<unsigned short>(i));
        Vul(rij, {{"sOmschrijving", EVariant((std::string("Rekening ") + r.nr).c_str())},
                  {"sRekeningNummer", EVariant(r.nr)},
                  {"sBSN", EVariant(r.bsn)},
                  {"sSoort", EVariant(r.soort)},
                  {"sIndicatieGezamenlijkBelang", EVariant(r.indicatie)},
                  {"sRecordType", EVariant(r.recordType)},
                  {"bIndicatieSchuldenStroom", EVariant(r.schuld)}});
        Vul(rij->beginStand(0), {{"wSaldo", EVariant(r.saldo)}});
        return rij;
    }
    // Row i of a person's foreign accounts.
    static void Buitenland(ZQCOvix* o, int i, const char* nr, const char* code,
                           const char* bsn = kA, int rente = 0) {
        Vul(o->bezittingen(0)->bankRekeningBuitenland(0)->regels(static_cast<unsigned short>(i)),
            {{"sNaamBank", EVariant("Banco")},
             {"sRekeningNummer", EVariant(nr)},
             {"sBSN", EVariant(bsn)},
             {"sSoortRente", EVariant(code)},
             {"sLandCode", EVariant("ESP")},
             {"wRenteBedrag", EVariant(rente)}});
    }
    // Row i of a person's dividend tax.
    static void Dividend(ZQCOvix* o, int i, const char* nr, const char* bsn, int bedrag,
                         const char* indicatie = "01") {
        Vul(o->dividendbelasting(0)->regels(static_cast<unsigned short>(i)),
            {{"sBank", EVariant("Effectenbank")},
             {"sRekeningnummer", EVariant(nr)},
             {"sBSN", EVariant(bsn)},
             {"sIndicatieGezamenlijkBelang", EVariant(indicatie)},
             {"wIngehoudenBelasting", EVariant(bedrag)}});
    }
    // A child of both, known to both persons' pre-filled relations (or to one person's only).
    void Kind(bool vanAangever = true, bool vanPartner = true) {
        for (ZQCOvix* o : {OA(), OP()})
            if (o == OA() ? vanAangever : vanPartner)
                Vul(o->relaties(0), {{"sBSN", EVariant(kK)},
                                     {"sNaam", EVariant("Kees")},
                                     {"dGeboorteDatum", EVariant(1, 6, 2005)},
                                     {"wRelatieCode", EVariant(1)},
                                     {"dRelatieBegin", EVariant(1, 6, 2005)},
                                     {"dRelatieEind", EVariant(31, 12, 2012)}});
    }

    Component* Box3() const { return modelpad::KindOp(A(), "box3"); }
    // The account numbers of the visible rows of a box-3 block, joined by spaces.
    static std::string Nummers(Component* start, const char* pad) {
        std::string s;
        const int n = Zichtbaar(start, pad);
        for (int i = 0; i < n; ++i) {
            const std::string nr = Raw(Rij(start, pad, i), "sRekeningNr");
            if (nr.empty()) continue;
            if (!s.empty()) s += " ";
            s += nr;
        }
        return s;
    }
    // The joint step as the fiscal stage runs it, after its clearing of box 3 and dividends.
    void NeemGezamenlijkOver() {
        OA()->Poets_VI_DIVI();
        OA()->Poets_VI_BEZIT();
        Cache::Reset();
        OA()->NeemOvixGegevensOverInGezamenlijkeGom();
    }
};
