#include "tests/runtime/blocks/BlocksModel.h"

#include <cstring>

const CKeuzeRegel TLijst::LANDEN[] = {{"", "", nullptr},
                                      {"ALB", "Albani\xEB", "EU"},
                                      {"AND", "Andorra", nullptr},
                                      {nullptr, nullptr, nullptr}};

bool TLijst::NextIsInFilter() {
    if (weigerAlles) return false;
    if (!alleenExtra) return true;
    const CKeuzeRegel* regel = HuidigeRegel();
    return regel && regel->extra && std::strcmp(regel->extra, alleenExtra) == 0;
}

bool TReeksVraag::Valid() {
    auto* eigenaar = static_cast<TReeks*>(Base());
    return aan && CVraag::Valid() && eigenaar->reeks.Display(this);
}

void TReeks::Create() {
    vraag.Create(this, "vraag", 3);
    for (unsigned short i = 0; i < 3; ++i)
        reeks.Add(vraag(i), i + 1);
}

void TRoot::Create() {
    blok0.Create(this, "blok0", 1, 0, 17);
    blok1.Create(this, "blok1", 1, 1, 17);
    blok2.Create(this, "blok2", 1, 2, 17);
    klein.Create(this, "klein", 1, 1, 4);
    kaal.Create(this, "kaal", 1);
    hulp.Create(this, "hulp", 1);
    balans.Create(this, "balans", 1);
    balanshulp.Create(this, "balanshulp", 1, 1, 3);
    vraag.Create(this, "vraag", 1);
    vink.Create(this, "vink", 1);
    bedrag.Create(this, "bedrag", 1);
    lijst.Create(this, "lijst", 1);
    perc.Create(this, "perc", 1);
    perc0.Create(this, "perc0", 1);
    beheer.Create(this, "beheer", 1);
    sofi.Create(this, "sofi", 1);
    sofiNnp.Create(this, "sofiNnp", 1);
    sofiBeide.Create(this, "sofiBeide", 1);
    becon.Create(this, "becon", 1);
    rekening.Create(this, "rekening", 1);
    reeks.Create(this, "reeks", 1);
}

void BlocksTest::SetUp() {
    ASSERT_EQ(Component::Count(), 0) << "a model of an earlier test is still alive";
    tree.emplace(10000);
    ASSERT_EQ(tree->InitResult(), 0);
    root = tree->get();
    host.notified.clear();
}

void BlocksTest::TearDown() {
    tree.reset();
    root = nullptr;
    EXPECT_EQ(Component::Count(), 0);
}

void Zet(Component* c, const char* member, const EVariant& value) {
    const int m = c->MethodID(member);
    ASSERT_GE(m, 0) << member;
    Cache::Reset();
    c->Method(m, value, false);
    c->evtValueSet(false, m);
    Cache::Reset();
}

void ZetRaw(Component* c, const char* member, const EVariant& value) {
    const int m = c->MethodID(member);
    ASSERT_GE(m, 0) << member;
    c->Method(m, value, true);
    Cache::Reset();
}

EVariant Lees(Component* c, const char* member) {
    const int m = c->MethodID(member);
    EXPECT_GE(m, 0) << member;
    return c->Method(m, EVariant::NULLVariant, false);
}

EVariant Bedrag(double value) {
    return value == LEEG ? EVariant(WS_BEDRAG) : EVariant(value);
}
