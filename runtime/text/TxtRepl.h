#pragma once

// CTxtRepl: the text placeholder component, the model root's child "txt".
//
// Screen, print and message texts use the same words in many places (the tax year and the years
// around it, the send deadline, the product name, the names of declarant and partner); this
// component provides them as rules that texts name in "@@" references ("/txt.BelJaar()", see
// TextReplacer.h). Its formatting operations also format amounts, percentages, dates and citizen
// numbers for the text rules of other model classes. The product's text component derives from
// it, overrides the virtual rules and adds wording rules of its own.
//
// Every rule ignores its arguments and returns a text (numbers in their text form), or the empty
// text while the component does not apply (which for a child of the root does not happen).

#include <array>
#include <cstddef>

#include "runtime/model/Component.h"

class CTxtRepl : public Component {
public:
    // Size of the buffer in which the formatting operations build their results.
    static constexpr std::size_t kBufferSize = 512;

    GOM_MEMBERS(CTxtRepl, Component);
    // The tax year, and the years around it.
    GOM_RULE(BelJaar);
    GOM_RULE(BelJaarPlus1);
    GOM_RULE(BelJaarPlus2);
    GOM_RULE(BelJaarMin1);
    GOM_RULE(BelJaarMin2);
    GOM_RULE(BelJaarMin3);
    GOM_RULE(BelJaarMin4);
    GOM_RULE(BelJaarPlus121);
    GOM_RULE(BelJaarMin121);
    // The birth years of those who turn 12, 18 and 27 in the tax year's rules: tax year - 13,
    // - 19 and - 28.
    GOM_RULE(InBelJaar12);
    GOM_RULE(InBelJaar18);
    GOM_RULE(InBelJaar27);
    // InBelJaar27 when the root says a child younger than 27 counts, else InBelJaar12 / 18.
    GOM_RULE(DatumJonger27Jonger12);
    GOM_RULE(DatumJonger27Jonger18);
    // The last year in which the return can be sent, and the send deadline as "31 januari 2018".
    GOM_RULE(UitersteVerzendJaar);
    GOM_RULE(UitersteVerzendDatum);
    // The program code and the tax year ("ZQ2012"), the document code and the program title.
    GOM_RULE(KorteProduktNaam);
    GOM_RULE(DocumentCode);
    GOM_RULE(Programmanaam);
    // The declarant's name; ": " and a name when there is a fiscal partner (else empty).
    GOM_VRULE(NaamAang);
    GOM_VRULE(NaamAangIndienFiPa);
    GOM_VRULE(NaamFiPaIndienFiPa);
    // The number 0 here; the product's text component gives the partner's name and the rest.
    GOM_VRULE(NaamFiPa);
    GOM_VRULE(SofiNr);
    GOM_VRULE(GebJaarAangever);
    GOM_VRULE(GebJaarPartner);
    GOM_VRULE(NaamAangGezamenlijk);
    GOM_VRULE(NaamFiPaGezamenlijk);
    // The selected person's birth date as "DD-MM-JJJJ".
    GOM_RULE(Geboortedatum);
    // The send time of declarant and partner.
    GOM_RULE(VerzendTijdAangever);
    GOM_RULE(VerzendTijdPartner);
    // The currency sign of the current format style and a non-breaking space.
    GOM_RULE(EuroTeken);
    // The full path of the print file of the print settings.
    GOM_VRULE(PrintBestand);
    GOM_END_MEMBERS();

    void Create() override {}

    // Formatting for the text rules of other model classes; each builds its result in the
    // component's buffer and returns it as a text value.
    // An amount in the money format ("€ 1.234").
    EVariant FormatBedrag(EVariant value);
    // A rate as a percentage (0,125 gives "12,5%").
    EVariant FormatPercentage(EVariant value);
    // A date as "DD-MM-JJJJ".
    EVariant FormatDatum(EVariant value);
    // A citizen number as "1234.56.789".
    EVariant FormatSoFiNr(EVariant value);

    // The declarant's and the partner's name as text ("" when empty); valid until the next
    // formatting operation.
    const char* GetNaamAang();
    const char* GetNaamFiPa();

protected:
    // A text value of the tax year plus offset.
    EVariant JaarTekst(int offset);
    // The text in the buffer (cut to kBufferSize - 1 characters), as a text value.
    EVariant Bewaar(const std::string& text);

    std::array<char, kBufferSize> m_buffer{};
};
