#pragma once

// A model root that holds one of each building block, for the block tests. Test classes add an
// applicability switch (aan) and record the change hooks they receive.

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "runtime/blocks/Balans.h"
#include "runtime/blocks/Blok.h"
#include "runtime/blocks/DisplaySequence.h"
#include "runtime/blocks/Itemisation.h"
#include "runtime/blocks/Keuze.h"
#include "runtime/blocks/Numbers.h"
#include "runtime/blocks/SimpleValues.h"
#include "runtime/blocks/Vraag.h"
#include "runtime/model/Cache.h"
#include "runtime/model/Component.h"
#include "runtime/model/Transaction.h"
#include "tests/support/ModelRoot.h"
#include "tests/support/RecordingHost.h"
#include "tests/support/TestHost.h"

// A building block with a switch that makes it stop applying.
template <class T>
class Aan : public T {
public:
    using T::T;
    bool aan = true;
    bool Valid() override { return aan && T::Valid(); }
};

// A block of plain rows.
class TKaleBlok : public CBlok {
public:
    TKaleBlok() : CBlok(1, 3) {}
    void Create() override {
        MaakRegels<CRegel>();
        CBlok::Create();
    }
};

class TRekenhulpSpec : public Aan<CRekenhulpSpec> {
public:
    TRekenhulpSpec() : Aan<CRekenhulpSpec>(1, 5) {}
    void OmschrijvingGewijzigd() override { ++omschrijvingGewijzigd; }
    void BedragGewijzigd() override { ++bedragGewijzigd; }
    int omschrijvingGewijzigd = 0;
    int bedragGewijzigd = 0;
};

class TVraag : public Aan<CVraag> {
public:
    void Gewijzigd() override { ++gewijzigd; }
    int gewijzigd = 0;
};

// A choice list over a table of the test's choice; a filter may offer only the rows whose
// extra column equals alleenExtra, or no row at all.
class TLijst : public Aan<CKeuzelijst> {
public:
    static const CKeuzeRegel LANDEN[];
    const CKeuzeRegel* tabel = LANDEN;
    bool weigerAlles = false;
    const char* alleenExtra = nullptr;

    const CKeuzeRegel* Lijst() override { return tabel; }
    bool NextIsInFilter() override;
};

class TPercentage : public CPercentage {
public:
    void Create() override {}
};

// A question of a series: it applies while switched on and the series displays it.
class TReeksVraag : public CVraag {
public:
    bool aan = true;
    bool Valid() override;
};

class TReeks : public Component {
public:
    CDisplaySequence reeks;
    ComponentArrayOf<TReeksVraag> vraag;
    void Create() override;
};

class TRoot : public Component {
public:
    static void* operator new(std::size_t size) {
        ComponentArray::StaticsOff();
        return ::operator new(size);
    }
    static void operator delete(void* p) { ::operator delete(p); }

    ComponentArrayOf<Aan<CBlokSpec>> blok0, blok1, blok2;  // CBlokSpec(0 / 1 / 2, 17)
    ComponentArrayOf<Aan<CBlokSpec>> klein;                // CBlokSpec(1, 4)
    ComponentArrayOf<TKaleBlok> kaal;
    ComponentArrayOf<TRekenhulpSpec> hulp;
    ComponentArrayOf<Aan<CBalans>> balans;
    ComponentArrayOf<Aan<CRekenhulpBalans>> balanshulp;  // (1, 3)
    ComponentArrayOf<TVraag> vraag;
    ComponentArrayOf<Aan<CBool>> vink;
    ComponentArrayOf<Aan<CBedrag>> bedrag;
    ComponentArrayOf<TLijst> lijst;
    ComponentArrayOf<TPercentage> perc;
    ComponentArrayOf<CPercentage0_100> perc0;
    ComponentArrayOf<CBeheer> beheer;
    ComponentArrayOf<CSoFiNp> sofi;
    ComponentArrayOf<CSoFiNnp> sofiNnp;
    ComponentArrayOf<CSoFiNpEnNnp> sofiBeide;
    ComponentArrayOf<CBecon> becon;
    ComponentArrayOf<Aan<CRekening>> rekening;
    ComponentArrayOf<TReeks> reeks;

    void Create() override;
};

// Records queued messages and notifications; message n has the text "M<n>".
class BlocksHost : public RecordingHost {
public:
    bool SupportsVoorinvullen() const override { return voorinvullen; }
    bool voorinvullen = false;
};

// Builds the model, reset to an empty return, with the evaluation cache on.
class BlocksTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    BlocksHost host;
    std::optional<ScopedComponentTree<TRoot>> tree;
    TRoot* root = nullptr;
};

// Writes a member as the model root does: the cache is dropped, the accessor runs (not raw,
// without notification) and the component hears of the change.
void Zet(Component* c, const char* member, const EVariant& value);
// Writes a member directly (raw): stored even where the component does not apply.
void ZetRaw(Component* c, const char* member, const EVariant& value);
// Reads a member or rule plainly, by name through the member table.
EVariant Lees(Component* c, const char* member);
inline std::string Tekst(Component* c, const char* member) {
    return Lees(c, member).Get();
}

// An optional amount for tables of cases: LEEG stands for the empty amount.
constexpr double LEEG = 1e300;
EVariant Bedrag(double value);
