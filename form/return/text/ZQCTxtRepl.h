#pragma once

// The text component of the income-tax model (the root's child "txt"): the wording rules that
// depend on the household. Whose data a text is about (the declarant, addressed as "u", or the
// fiscal partner, named by name), whether there is a fiscal partner, for the whole year, whether
// the return is joint, and what the partner is (housemate or spouse). No rule is memoised: the
// texts are worded afresh at every evaluation.
//
// Names are used as typed. The partner's name of the texts (NaamFiPa) is never empty: without
// one it is "uw huisgenoot". Pieces are joined by text concatenation, which drops empty pieces.

#include "runtime/text/TxtRepl.h"

class ZQCATxtRepl : public CTxtRepl {
public:
    GOM_MEMBERS(ZQCATxtRepl, CTxtRepl);
    GOM_VRULE(HuisgenootOfEchtgenoot);
    GOM_VRULE(HuisOfEchtgenootEnHuisgenoot);
    GOM_VRULE(uwHuisgenootEchtgenootNaamFiPa);
    GOM_VRULE(UwHuisgenootEchtgenootNaamFiPa);
    GOM_RULE(OfNaamFiPaHeleJaarFiPa);
    GOM_RULE(VanNaamAangHeleJaarFiPa);
    GOM_RULE(VanNaamAangeverGezamenlijk);
    GOM_RULE(EnNaamFiPaHeleJaarFiPa);
    GOM_RULE(HadOfHaddenUpperHeleJaarFiPa);
    GOM_RULE(HeeftOfHebbenHeleJaarFiPa);
    GOM_RULE(NaamFiPaHeleJaarFiPa);
    GOM_RULE(NaamAangNaamFiPa);
    GOM_RULE(NaamAangNaamFiPaInvers);
    GOM_RULE(VanNaamAangEnNaamFiPaGezamGeenAangifte);
    GOM_RULE(VanNaamAangEnNaamFiPaHeleJaarFiPa);
    GOM_RULE(VanNaamAangVanNaamFiPa);
    GOM_RULE(VanNaamAangVanNaamFiPaVanBeide);
    GOM_RULE(VanNaamAangVanNaamAangEnNaamFiPa);
    GOM_RULE(DoorNaamAangNaamFiPa);
    GOM_RULE(SamenHeleJaarFiPa);
    GOM_RULE(UNaamAangEnNaamFiPa);
    GOM_RULE(UNaamAang);
    GOM_RULE(UNaamFiPa);
    GOM_RULE(UzelfNaamFiPa);
    GOM_RULE(UNaamFiPaHoofdletter);
    GOM_RULE(UNaamFiPaGezamenlijk);
    GOM_RULE(UNaamFiPaInvers);
    GOM_RULE(UOfNaamFiPaIndienVanToepassing);
    GOM_RULE(UNaamAangNaamFiPaHfdLetter);
    GOM_RULE(UNaamAangNaamFiPa);
    GOM_RULE(LeeftijdWeekendbezoek);
    GOM_RULE(LeeftijdLevensonderhoud);
    GOM_RULE(Box2Negatief);
    GOM_RULE(MaxZvwLoon);
    GOM_RULE(MaxAfkoopsomLijfrente);
    GOM_RULE(MinderjarigeKinderenVanUOfNaamFiPa);
    GOM_RULE(EventueelSamenMetNaamFiPa);
    // Verb forms and phrases, amounts and messages.
    GOM_RULE(AdOfAddenGezamenlijk);
    GOM_RULE(HadHaddenUEnOfFiPaHeleJaarFiPa);
    GOM_RULE(HadHaddenUEnFiPaHeleJaarFiPa);
    GOM_RULE(GezamenlijkGeenPremieVolksVerzek);
    GOM_VRULE(BelastbaarAftrekbaar);
    GOM_RULE(HeeftUHebbenUEnOfNaamFiPa);
    GOM_RULE(HebtHeeft);
    GOM_RULE(HebtHeeftGezamenlijkeAangifte);
    GOM_RULE(HebtHeeftHoofdletter);
    GOM_RULE(Bentu_isNaamFiPa);
    GOM_RULE(EnVerdeling);
    GOM_RULE(UwHet);
    GOM_RULE(PersoonlijkeSituatie);
    GOM_RULE(UBentNaamFiPaIs);
    GOM_RULE(VanEenKind);
    GOM_RULE(HeeftHebbenUenFiPaGezamenlijk);
    GOM_RULE(UhebtNaamFiPaheeft);
    GOM_RULE(HebtuHeeftNaamFiPa);
    GOM_RULE(UHeeftUEnOfNaamFiPaHebben);
    GOM_RULE(UUEnOfNaamFiPa);
    GOM_RULE(UwAandeelHetAandeelVanUEnNaamFiPa);
    GOM_RULE(AangifteAangiftenVanUzelfEnUwPartner);
    GOM_RULE(NulBedrag);
    GOM_RULE(TXTNulEuro);
    GOM_RULE(UwAangifteOfDeAangiftenVanNaamAangEnNaamFiPa);
    GOM_RULE(CurrencySymbol);
    GOM_RULE(VanNaamAangEnNaamFiPa);
    GOM_RULE(UwDe);
    GOM_RULE(UOfLeeg);
    GOM_RULE(WiltuWilNaamFiPa);
    GOM_RULE(TXTaanvullendeInfo);
    GOM_RULE(KuntUKanNaamFiPa);
    GOM_RULE(TXTVoorNaamFiPa);
    GOM_END_MEMBERS();

    GOM_OVERRIDE(NaamFiPaIndienFiPa);
    GOM_OVERRIDE(NaamFiPa);
    GOM_OVERRIDE(GebJaarAangever);
    GOM_OVERRIDE(GebJaarPartner);
    GOM_OVERRIDE(NaamAangGezamenlijk);
    GOM_OVERRIDE(NaamFiPaGezamenlijk);

    // Text helpers for the text rules of other sections.
    // " (" + the amount 0 + " bij een negatieve uitkomst)" for a value below 0, else empty.
    EVariant TekstMinimale(const EVariant& value);
    // "(minimaal " + the amount 0 + ")" for a value below 0, else empty.
    EVariant MinimaalNulEuro(const EVariant& value);
    // The two texts joined by one space; an empty one is dropped without a space.
    EVariant TekstSamenvoegenMetSpatie(const EVariant& first, const EVariant& second);
    // The text without its leading, trailing or both spaces (character 32 only); an empty text
    // is returned unchanged.
    EVariant LeftTrim(const EVariant& value);
    EVariant RightTrim(const EVariant& value);
    EVariant Trim(const EVariant& value);

    // Whether a text counts as empty: absent, no characters or only white space (a character
    // above 127 makes it non-empty).
    static bool IsLeeg(const EVariant& tekst);

protected:
    // The household tests the rules are built from, read afresh at every call. Joint and joint
    // answered no are always the declarant's answers.
    static bool PartnerGekozen();
    static bool FiscalePartner();
    virtual bool Gezamenlijk();
    virtual bool GeenGezamenlijk();
    virtual bool PartnerDoetGeenAangifte();
    // The partner's name as the root gives it (no substitute).
    static EVariant PartnerNaam();

    // What the shared sections say: the housemate or the spouse is the
    // fiscal partner, the fiscal-partner question of the married or the cohabiting relation is
    // answered no, the declarant's or the partner's part of the study costs applies, box 2 is
    // negative (the last two read by model path).
    virtual bool FipaIsHuisgenoot();
    virtual bool FipaIsEchtgenoot();
    virtual bool KeuzeFiscalePartnerNee(bool getrouwd);
    virtual bool ScholingDeelGeldt(bool partner);
    virtual bool Box2IsNegatief();
};

// The concrete text component: phrases that depend on the pre-filled data and a few more verb
// forms, the declarant's name also once the partner's pre-filled data are done, and the text of
// a message with its references filled in.
class ZQCTxtRepl : public ZQCATxtRepl {
public:
    GOM_MEMBERS(ZQCTxtRepl, ZQCATxtRepl);
    GOM_RULE(BentUIsNaamFiPa);
    GOM_RULE(HetGezamenlijkUw);
    GOM_RULE(OntvingenUenNaamFiPa);
    GOM_RULE(HebtEnOfNaamFiPaHeeft);
    GOM_RULE(OfNaamFiPa);
    GOM_RULE(UwGegevensGegevensVanUEnNaamFipa);
    GOM_RULE(UwOVIXGegevensOVIXGegevensVanUEnNaamFipa);
    GOM_RULE(VanNaamOvixAangever);
    GOM_RULE(OVIXNaam);
    GOM_RULE(OVIXNaamFiPa);
    GOM_RULE(kanKunt);
    GOM_RULE(UhebtNaamFiPaheeftLower);
    GOM_RULE(WilWilt);
    GOM_RULE(HebtHeeftGezamelijk);
    GOM_RULE(VanUenNaamFiPaOfSpatie);
    GOM_END_MEMBERS();

    GOM_OVERRIDE(NaamAangIndienFiPa);

    // The text of message number with its "@@" references filled in (at most 1023 characters).
    EVariant ReplaceDynamicText(int number);

protected:
    // The declarant's pre-filled data name a partner, or else the partner has pre-filled data
    // with a citizen number.
    virtual bool OvixPartnerGegevens();
    // The partner's return applies and the partner files no return of his own.
    virtual bool PartnerDoetGeenEigenAangifte();
};
