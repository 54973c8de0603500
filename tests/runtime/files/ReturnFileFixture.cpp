/*
 * Builds a model in a temporary directory, fills it with recognisable values and flattens it to
 * text, so that two states can be compared. SetUp sets the host folders and the static switches
 * before Rebuild creates the model. Fill and Snapshot work on that live model, and TearDown drops
 * it before clearing the fixed key.
 */
#include "tests/runtime/files/ReturnFileFixture.h"

#include <filesystem>

#include "runtime/blocks/Numbers.h"
#include "runtime/model/Verzend.h"

// ---------------------------------------------------------------------------------------------
// Fixture

void ReturnFileTest::SetUp() {
    // The closing slash is needed: file names are simply appended, as in ReturnName.
    host.datDir = dir.path() + "/";
    host.appDatDir = dir.path() + "/app/";
    std::filesystem::create_directories(host.appDatDir);
    CGOMrw::SetFixedKey(0x5A);
    RWaarden::actions = 0;
    RPersoon::nieuweBouw = false;
    RRoot::fiscalePartner = true;
    RRoot::overnemen = false;
    Rebuild();
}

void ReturnFileTest::Rebuild() {
    model.reset();
    model.emplace();
    // Borrowed from model, so it must be fetched again after each rebuild; row pointers taken
    // earlier are no longer valid either.
    root = model->get();
    ASSERT_NE(root, nullptr);
    ASSERT_TRUE(Component::IsOnLine());
}

void ReturnFileTest::TearDown() {
    model.reset();
    root = nullptr;
    CGOMrw::SetFixedKey(0);
    RPersoon::nieuweBouw = false;
}

void ReturnFileTest::Fill() {
    // n sets the rows apart: 0 to 2 for A, 3 to 5 for P and 6 for the shared section, whose Bedrag
    // becomes 1240.56 and Teken 'G'.
    auto fill = [](RWaarden* w, int n) {
        w->Bedrag(EVariant(1234.56 + n), true);
        w->Heel(EVariant(-987654321 - n), true);
        w->Getal(EVariant(3.125 + n), true);
        w->Tekst(EVariant(("Tekst met = en ; " + std::to_string(n) + " \xe9\xeb").c_str()), true);
        w->Lang(EVariant(std::string(300 + n, 'x').c_str()), true);
        w->Datum(EVariant(29, 2, 2012), true);
        w->DagMnd(EVariant(31, 12), true);
        w->Teken(EVariant(static_cast<char>('A' + n)), true);
        w->JaNee(EVariant(true), true);
        w->Tijd(EVariant("12:34:56", AD_TIJD), true);
        w->Vluchtig(EVariant("weg"), true);
    };
    int n = 0;
    for (RPersoon* p : {root->A(), root->P()}) {
        for (unsigned short i = 0; i < 3; ++i)
            fill(p->waarden(i), n++);
        // n has moved past the rows by now, giving 50003 for A and 50006 for P.
        p->Inkomen(EVariant(50000 + n), true);
    }
    fill(RPersoon::gedeeld(0), n);
    root->A()->Naam(EVariant("J. de Vries"), true);
    root->A()->soFi(0)->Nr(EVariant("123456789"), true);
    root->P()->Naam(EVariant("M. de Vries-Bakker"), true);
    root->P()->soFi(0)->Nr(EVariant("987654321"), true);
    root->A()->verzend(0)->VerzendTijdstip(EVariant("2013-03-01T10:00:00"), true);
    root->A()->verzend(0)->VerzendType(EVariant('I'), true);
}

std::map<std::string, std::string> ReturnFileTest::Snapshot() const {
    std::map<std::string, std::string> values;
    for (int i = 0; i < Component::Count(); ++i) {
        Component* c = Component::Index(i);
        if (!c) continue;
        int offset = 0;
        // Goes from the object's own table down to its bases. With 2 members in the first table,
        // entry 1 of the next has number 3.
        for (const MemberTable* t = c->ObjectMembers(); t; t = t->base) {
            for (int k = 0; k < t->count; ++k) {
                // Skipped entries still use up a number, since k and count include them.
                if (t->entries[k].kind != GRT_SAVED) continue;
                const EVariant v = (c->*t->entries[k].fn)(EVariant::NULLVariant, true, false);
                // Nil members are left out, so a missing path means an empty value.
                if (!v.IsNil()) values[Component::FullName(i, offset + k)] = v.Format(nullptr);
            }
            offset += t->count;
        }
    }
    return values;
}

std::string ReturnFileTest::ReturnName(const std::string& base) const {
    return host.datDir + base + ".ZQD";
}
