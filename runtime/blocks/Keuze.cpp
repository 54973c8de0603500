/*
 * Walks a fixed table of codes and texts to list its offered rows, count them and find the one
 * that was answered. All walks share one cursor, m_positie, and NextIsInFilter judges the row
 * under it. Counting, looking up the answer and EersteCode move that cursor, so a screen that is
 * filling a list should finish its Init and Next calls before asking for them.
 */
#include "runtime/blocks/Keuze.h"

#include <algorithm>
#include <cstring>
#include <string>

// ---------------------------------------------------------------------------------------------
// CKeuze

EVariant CKeuze::Beantwoord(const EVariant&, bool, bool) {
    return EVariant(Valid() && !Antwoord().IsNil());
}

// ---------------------------------------------------------------------------------------------
// CKeuzelijst

bool CKeuzelijst::NextIsInFilter() {
    return true;
}

const CKeuzeRegel* CKeuzelijst::HuidigeRegel() {
    const CKeuzeRegel* lijst = Lijst();
    if (!lijst) return nullptr;
    // The index stays within the table because the cursor moves on only from a row with a code;
    // the closing row with a null code stops it.
    const CKeuzeRegel* regel = &lijst[m_positie];
    return regel->code ? regel : nullptr;
}

const CKeuzeRegel* CKeuzelijst::VolgendeInFilter() {
    for (const CKeuzeRegel* regel = HuidigeRegel(); regel; regel = HuidigeRegel()) {
        // The cursor stays on the row found, so the caller has to step past it.
        if (NextIsInFilter()) return regel;
        ++m_positie;
    }
    return nullptr;
}

std::string CKeuzelijst::EersteCode() {
    m_positie = 0;
    const CKeuzeRegel* rij = VolgendeInFilter();
    // The row found points into the table, so rewinding the cursor leaves it intact; a walk in
    // progress starts again.
    m_positie = 0;
    return rij ? rij->code : "";
}

EVariant CKeuzelijst::Init(const EVariant&, bool, bool) {
    m_positie = 0;
    return EVariant(true);
}

EVariant CKeuzelijst::Next(const EVariant&, bool, bool) {
    std::string regel = ">";
    if (const CKeuzeRegel* rij = VolgendeInFilter()) {
        // The '>' and TAB leave a code at most 253 of the 255 characters; "ALB" leaves 250 for the
        // text.
        const std::size_t codeLengte = std::strlen(rij->code);
        // The code and its TAB must fit; a code that does not ends the list here.
        if (regel.size() + codeLengte + 1 <= MAX_REGEL) {
            regel += rij->code;
            regel += '\t';
            if (rij->tekst) {
                // A text that does not fit is cut, and the row is passed all the same: the
                // screen asks for lines until ">" alone and would otherwise get this one forever.
                regel.append(rij->tekst,
                             std::min(std::strlen(rij->tekst), MAX_REGEL - regel.size()));
            }
            // Without this step the next call would return the same row. A code that is too long
            // skips it, so later calls keep returning ">" until Init.
            ++m_positie;
        }
    }
    return EVariant(regel.c_str());
}

EVariant CKeuzelijst::AantalItems(const EVariant&, bool, bool) {
    return Memo([&] {
        Init();
        int aantal = 0;
        for (; HuidigeRegel(); ++m_positie) {
            if (NextIsInFilter()) ++aantal;
        }
        EVariant resultaat(WS_GETAL);
        resultaat = EVariant(aantal);
        return resultaat;
    });
}

const CKeuzeRegel* CKeuzelijst::GekozenRegel() {
    if (!Valid() || !Bool(Beantwoord())) return nullptr;
    const EVariant antwoord = Antwoord();
    Init();
    for (const CKeuzeRegel* rij = HuidigeRegel(); rij; rij = HuidigeRegel()) {
        // A stored code whose row is now filtered out finds nothing; of two offered rows with the
        // same code the first wins.
        if (NextIsInFilter() && antwoord == EVariant(rij->code)) return rij;
        ++m_positie;
    }
    return nullptr;
}

EVariant CKeuzelijst::Tekst(const EVariant&, bool, bool) {
    return Memo([&] {
        const CKeuzeRegel* rij = GekozenRegel();
        // A row without text reads the same as no row; IsInLijst tells the two apart.
        return EVariant(rij && rij->tekst ? rij->tekst : "");
    });
}

EVariant CKeuzelijst::IsInLijst(const EVariant&, bool, bool) {
    return Memo([&] { return EVariant(GekozenRegel() != nullptr); });
}
