// The whole model: the root's and each person's children by name, class and order, the
// sections both persons share, Ander, and the member tables that screens and files address.

#include <cstdint>
#include <string>
#include <typeinfo>

#include "form/box23/Box2.h"
#include "form/box23/Box3.h"
#include "form/computation/assessment/Overzicht.h"
#include "form/computation/assessment/VaJaar.h"
#include "form/computation/credits/ZQCKorting.h"
#include "form/computation/zvw/Zvw.h"
#include "form/deductions/Aftrek.h"
#include "form/foreign/BijzondereSituaties.h"
#include "form/foreign/Verrekenen.h"
#include "form/foreign/Vrijstelling.h"
#include "form/prefill/Gegevens.h"
#include "form/prefill/Ovix.h"
#include "submission/model/ZQCVerzend.h"
#include "tests/support/ReturnFixture.h"

namespace {

// The children of c in object-index order: the shared ones (indexed before the root) first.
std::vector<std::string> Kinderen(const Component* c, bool gedeeld) {
    // Collects by walking the whole object index rather than asking c for its children, so the
    // result shows index order, and a child that moves in the index moves in the expected lists
    // too.
    std::vector<std::string> names;
    for (int i = 0; i < Component::Count(); ++i) {
        const Component* k = Component::Index(i);
        // Empty index slots are skipped, and k != c keeps an object that is its own base out of
        // its own list. The gedeeld flag must match exactly, so one call returns either the shared
        // or the personal children; a full picture of an owner takes two calls.
        if (k && k != c && k->Base() == c && k->IsStatic() == gedeeld) names.push_back(k->Name());
    }
    return names;
}

// Lists the member names of c's concrete class first and then those of each base table in turn.
// The member table test cuts its slices by position and relies on this derived-to-base order.
std::vector<std::string> Tabel(const Component* c) {
    std::vector<std::string> names;
    for (const MemberTable* t = c->ObjectMembers(); t; t = t->base) {
        for (int i = 0; i < t->count; ++i)
            names.push_back(t->entries[i].name);
    }
    return names;
}

// The whole object index as a saved file sees it: per index the owner's index, the name, the
// class and the member table, reduced to a 64-bit FNV-1a digest.
std::uint64_t IndexDigest() {
    // The heading puts the object count and the root's index into the digest, so a shift of the
    // root's place counts as a change even before the individual objects are compared.
    std::string text = std::to_string(Component::Count()) + " root " +
                       std::to_string(Component::RootIndex()) + "\n";
    for (int i = 0; i < Component::Count(); ++i) {
        const Component* c = Component::Index(i);
        // One line per object: an object at index 5 owned by index 2 starts with "5 2 ". An object
        // without an owner writes -1, which keeps it distinct from one owned by index 0, and a
        // missing name becomes an empty field. The class name comes from typeid, whose spelling
        // depends on the compiler, so the expected digest belongs to one naming scheme.
        text += std::to_string(i) + " " + std::to_string(c->Base() ? c->Base()->Item() : -1) + " " +
                (c->Name() ? c->Name() : "") + " " + typeid(*c).name();
        // The member names follow in table order, so swapping two entries changes the digest just
        // as adding or renaming one does.
        for (const std::string& name : Tabel(c))
            text += " " + name;
        text += "\n";
    }
    std::uint64_t hash = 0xcbf29ce484222325u;
    for (const char ch : text) {
        // FNV-1a mixes the byte in before it multiplies; the other order is a different hash. The
        // cast matters where char is signed: a byte of 0x80 or higher would be sign-extended and
        // flip the upper 56 bits as well.
        hash ^= static_cast<unsigned char>(ch);
        // The product wraps modulo 2 to the power 64, which is well defined for an unsigned type
        // and part of the algorithm.
        hash *= 0x100000001b3u;
    }
    return hash;
}

using Structure = ReturnModelTest<>;

// Saved returns name their values by these indexes: the shared sections of every library, the
// sections made from above through their slots and all the rest keep their places. A deliberate
// change of the model (a section's own class, new members) changes the digest: check that what
// stood before keeps its index, then take the new value.
TEST_F(Structure, TheObjectIndexOfTheWholeModelKeepsItsLayout) {
    // A mismatch tells only that something in the layout differs, not where. Comparing the text
    // built in IndexDigest before and after the change shows the first object that moved.
    EXPECT_EQ(IndexDigest(), 0x7b4a542a3c7b8143u);
}

TEST_F(Structure, TheRootBuildsBothReturnsThenItsOwnChildren) {
    EXPECT_EQ(Kinderen(root, false),
              (std::vector<std::string>{"aangever", "partner", "txt", "printOpties", "ontvink",
                                        "settings", "beheer", "overnemenGeg", "printerInst"}));
    // dynamic_cast also accepts a class derived from the one named, so these checks are looser
    // than the typeid comparisons in the next test, which demand the exact class.
    EXPECT_NE(dynamic_cast<ZQCAangifte*>(root->aangever(0)), nullptr);
    EXPECT_NE(dynamic_cast<ZQCPartner*>(root->partner(0)), nullptr);
    EXPECT_NE(dynamic_cast<ZQCTxtRepl*>(root->txt(0)), nullptr);
    EXPECT_NE(dynamic_cast<ZQCPrintOpties*>(root->printOpties(0)), nullptr);
    EXPECT_NE(dynamic_cast<ZQCOntvink*>(root->ontvink(0)), nullptr);
}

TEST_F(Structure, EachReturnHasItsSectionsInCreationOrderWithTheIncomeTaxClasses) {
    // Only sections that each person has separately belong here. Box2, box3 and aftrek are absent
    // because they are shared and appear in the declarant's shared list below.
    const std::vector<std::string> eigen{
        "overzicht", "box1",    "korting", "vrijstVerm",    "teVerrekenenBedragen",
        "verzend",   "persoon", "ovix",    "overzichtTSZ",  "bijzondereSituaties",
        "verdeling", "zvw",     "vaJaar1", "aangifteTekst", "soFi",
        "geboorte"};
    EXPECT_EQ(Kinderen(A(), false), eigen);
    EXPECT_EQ(Kinderen(P(), false), eigen);
    // Shared sections are indexed first, in the order their class-wide arrays exist.
    EXPECT_EQ(Kinderen(A(), true),
              (std::vector<std::string>{
                  "partnerAangifteVraag", "gezamenlijkeAangifteVraag", "partnerInkomenVraag",
                  "burgerlijkeStaat", "hulpInkomenPartner", "box2", "box3", "aftrek", "afsluiting",
                  "gegevens", "onrZakenWizard", "schuldWizard"}));
    // The partner owns no shared section: the partner's accessors hand out the declarant's
    // objects, whose base stays the declarant.
    EXPECT_TRUE(Kinderen(P(), true).empty());

    // The cast to the common base lets one loop hold both returns to the same classes. Typeid on
    // the dereferenced pointer gives the object's real class, so a section built as a base class
    // or as a further derived class fails.
    for (ZQCAangifte* r : {static_cast<ZQCAangifte*>(A()), static_cast<ZQCAangifte*>(P())}) {
        EXPECT_EQ(typeid(*r->overzicht(0)), typeid(ZQCOverzicht));
        EXPECT_EQ(typeid(*r->box1(0)), typeid(ZQCBox1));
        EXPECT_EQ(typeid(*r->korting(0)), typeid(ZQCKorting));
        EXPECT_EQ(typeid(*r->vrijstVerm(0)), typeid(ZQCVrijstVerm));
        EXPECT_EQ(typeid(*r->teVerrekenenBedragen(0)), typeid(ZQCTeVerrekenenBedragen));
        EXPECT_EQ(typeid(*r->verzend(0)), typeid(ZQCVerzend));
        EXPECT_EQ(typeid(*r->persoon(0)), typeid(ZQCPersoon));
        EXPECT_EQ(typeid(*r->overzichtTSZ(0)), typeid(CTSZOverzicht));
        EXPECT_EQ(typeid(*r->bijzondereSituaties(0)), typeid(CBijzondereSituaties));
        EXPECT_EQ(typeid(*r->aangifteTekst(0)), typeid(CAangifteTekst));
        // The becon section is also a child of persoon but is shared, so this list of personal
        // children leaves it out; its class and owner are checked after the loop.
        EXPECT_EQ(Kinderen(r->persoon(0), false),
                  (std::vector<std::string>{"berichtKorvandelVraag", "rekVraag", "rekNieuwVraag",
                                            "rekOvixVraag"}));
        EXPECT_EQ(typeid(*r->persoon(0)->berichtKorvandelVraag(0)),
                  typeid(ZQCBerichtKorvandelVraag));
        EXPECT_EQ(typeid(*r->persoon(0)->rekVraag(0)), typeid(ZQCRekVraag));
        EXPECT_EQ(typeid(*r->persoon(0)->rekNieuwVraag(0)), typeid(ZQCRekNieuwVraag));
    }
    // Shared sections are checked through the declarant alone, since there is one object for both
    // persons.
    EXPECT_EQ(typeid(*A()->box3(0)), typeid(ZQCBox3));
    EXPECT_EQ(typeid(*A()->aftrek(0)), typeid(ZQCAftrek));
    EXPECT_EQ(typeid(*A()->burgerlijkeStaat(0)), typeid(ZQCBurgerlijkeStaat));
    EXPECT_EQ(typeid(*A()->hulpInkomenPartner(0)), typeid(ZQCHulpInkomenPartner));
    EXPECT_EQ(typeid(*A()->box2(0)), typeid(CBox2));
    EXPECT_EQ(typeid(*A()->persoon(0)->becon(0)), typeid(ZQCBecon));
    EXPECT_EQ(A()->persoon(0)->becon(0)->Base(), A()->persoon(0));
}

// Sharing is checked along two routes: the C++ accessors must return the same pointer, and the
// textual paths must resolve to the same object index.
TEST_F(Structure, BothPersonsReachTheSameSharedSectionsOwnedByTheDeclarant) {
    EXPECT_EQ(A()->box2(0), P()->box2(0));
    EXPECT_EQ(A()->burgerlijkeStaat(0), P()->burgerlijkeStaat(0));
    EXPECT_EQ(A()->gegevens(0), P()->gegevens(0));
    EXPECT_EQ(A()->box2(0)->Base(), A());
    for (const char* name : {"box2", "box3", "aftrek", "burgerlijkeStaat", "partnerAangifteVraag",
                             "gegevens", "schuldWizard", "afsluiting"}) {
        // Both start at -1 and viaA must be at least 0, otherwise two paths that both failed to
        // resolve would compare equal and pass.
        int viaA = -1, viaP = -1;
        CGOM::Query((std::string("/aangever.") + name).c_str(), &viaA, nullptr, -1, nullptr);
        // The path goes through the partner although the section's base is the declarant, so
        // resolving a name must not depend on who owns the object.
        CGOM::Query((std::string("/partner.") + name).c_str(), &viaP, nullptr, -1, nullptr);
        EXPECT_GE(viaA, 0) << name;
        EXPECT_EQ(viaA, viaP) << name;
    }
}

TEST_F(Structure, AnderMapsPersonalSectionsAcrossAndSharedSectionsToThemselves) {
    // The qualified call runs Component's own Ander, whatever a derived class declares under the
    // same name.
    EXPECT_EQ(A()->Component::Ander(), P());
    EXPECT_EQ(P()->Component::Ander(), A());
    EXPECT_EQ(A()->box1(0)->Component::Ander(), P()->box1(0));
    // The mapping also holds below the top level: a question inside one persoon leads to the same
    // question inside the other.
    EXPECT_EQ(P()->persoon(0)->rekVraag(0)->Component::Ander(), A()->persoon(0)->rekVraag(0));
    EXPECT_EQ(A()->geboorte(0)->Component::Ander(), P()->geboorte(0));
    EXPECT_EQ(A()->box2(0)->Component::Ander(), A()->box2(0));
    // Becon hangs under a personal section yet maps to itself, because being shared decides the
    // outcome and not the kind of its owner.
    EXPECT_EQ(A()->persoon(0)->becon(0)->Component::Ander(), A()->persoon(0)->becon(0));
    EXPECT_EQ(root->txt(0)->Component::Ander(), root->txt(0));
}

TEST_F(Structure, MemberTablesNameTheEntriesInOrder) {
    const std::vector<std::string> aangifte = Tabel(A());
    // The slices follow the layers of the table chain: entries 0 to 9 here, then the 23 entries 10
    // to 32 below. A member added to the first layer shifts the second slice, so both bounds must
    // move with it.
    const std::vector<std::string> eigen(aangifte.begin(), aangifte.begin() + 10);
    EXPECT_EQ(eigen, (std::vector<std::string>{"MUTNaam", "MUTSofi", "VISOvixGeboorte",
                                               "VISOvixRekNr", "VISAangeverPartnerEnBoxbepwoDone",
                                               "TXTmenuVIWOZ", "TXTmenuVIWLENEN",
                                               "WRN_OvixPersoonlijkeSituatieGewijzigdInOngetrouwd",
                                               "EDIOverlijdensDatumPartner", "ACTResetPartner"}));
    const std::vector<std::string> laag(aangifte.begin() + 10, aangifte.begin() + 33);
    EXPECT_EQ(laag, (std::vector<std::string>{"bAangeverWasDone",
                                              "bPartnerWasDone",
                                              "ERRTeJongVoorSamenwonen",
                                              "ERRvoorGeboortedatum",
                                              "MUTNiet",
                                              "VISAltijdWaar",
                                              "VISDebug",
                                              "VISPartnerBinnenlandBelastPlicht",
                                              "ACTSaveValues",
                                              "ACTResetWasDoneFlag",
                                              "ACTPersoonCheck",
                                              "GezamenlijkeAangifte",
                                              "GeenGezamenlijkeAangifte",
                                              "TXTEinddatum",
                                              "HulpTSZBedrag",
                                              "VISBinnenlandPlicht",
                                              "VISDranvikVersion",
                                              "BERNaamAnder",
                                              "EDISofiNrAnder",
                                              "EDIGebDatumAnder",
                                              "BERIdentificatieSubject",
                                              "bDone",
                                              "sNaam"}));
    const std::vector<std::string> wortel = Tabel(root);
    // Just the first 22 names are compared, so entries further down the root's chain can change
    // without failing here; the digest still notices them.
    EXPECT_EQ(std::vector<std::string>(wortel.begin(), wortel.begin() + 22),
              (std::vector<std::string>{"VWizardsDone",
                                        "EDILevCode",
                                        "VISGebruiktPIN",
                                        "VISGebruiktHTS",
                                        "VISIsStarting",
                                        "VISAangeverEnPartnerDone",
                                        "VISPersoonlijkeGegevensAangeverTonen",
                                        "ACTInitGeenOvernemen",
                                        "VISPersoonlijkeGegevensPartnerTonen",
                                        "HeeftFiscalePartner",
                                        "HeleJaarFiscalePartner",
                                        "NietHeleJaarFiscalePartner",
                                        "GeenFiscalePartner",
                                        "GebruiktPinVerzending",
                                        "EdiTime",
                                        "EdiDate",
                                        "BERVersieNummer",
                                        "IetsTeVerdelen",
                                        "VISToonInCA",
                                        "VDone",
                                        "ACTDoAfdrukken",
                                        "ReturnFalse"}));
    // This compares the complete table, base entries included, so a member added at any level of
    // persoon's classes must be added here as well.
    EXPECT_EQ(Tabel(A()->persoon(0)),
              (std::vector<std::string>{"sRekeningNummer", "VISLetOpOvixRekeningNummerWijzigen",
                                        "ERRRekeningNummerOvixOngewijzigd", "bDone", "sAdres",
                                        "sPostcode", "sPlaats", "sTelThuis", "Wordt65",
                                        "Is65Geworden", "VISLetOpRekeningNummerWijzigen"}));
}

// A script name is used in two steps: the text is resolved to an object and a member index, and a
// second Query with those indexes gives the value. The household with a fiscal partner makes the
// first rule answer true.
TEST_F(Structure, ScriptNamesReachTheConcreteRootsRules) {
    Huishouden(true);
    int object = -1, member = -1;
    ASSERT_GE(CGOM::Query("/HeeftFiscalePartner()", &object, &member, -1, nullptr), 0);
    EXPECT_TRUE(Bool(CGOM::Query(object, member, EVariant::NULLVariant, false, nullptr)));
    // The assertion must stop the test on failure, because object and member are reused and could
    // still hold the indexes of the previous lookup.
    ASSERT_GE(CGOM::Query("/aangever.persoon.Wordt65()", &object, &member, -1, nullptr), 0);
    EXPECT_FALSE(Bool(CGOM::Query(object, member, EVariant::NULLVariant, false, nullptr)));
}

}  // namespace
