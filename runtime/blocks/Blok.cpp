/*
 * Manages a fixed set of rows by changing the visible count and the row contents, never the rows
 * themselves. A row compares its own index with the block's count to decide whether it applies,
 * and the block's emptiness test builds on that answer. Create() therefore has to number the rows
 * before their validity means anything.
 */
#include "runtime/blocks/Blok.h"

#include <algorithm>
#include <string>

// ---------------------------------------------------------------------------------------------
// CRegel

CBlok* CRegel::Base() const {
    return static_cast<CBlok*>(Component::Base());
}

bool CRegel::Valid() {
    if (!Component::Valid()) return false;
    CBlok* blok = Base();
    if (!blok) return false;
    // An empty count (or a block that does not apply) makes the comparison false.
    return EVariant(m_regelIndex) < blok->AantalZichtbareRegels();
}

bool CRegel::IsVol() {
    return false;
}

bool CRegel::IsLeeg() {
    return false;
}

bool CRegel::IsGevuld() {
    return Valid() && !IsLeeg();
}

int CRegel::GetIndex() {
    // The first row also gives 0, so a caller that must tell it from a row that does not apply has
    // to ask Valid().
    return Valid() ? m_regelIndex : 0;
}

EVariant CRegel::TXTIndexPlus1(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(AD_STRING);
    return EVariant(std::to_string(m_regelIndex + 1).c_str());
}

EVariant CRegel::ERRRegelOK(const EVariant&, bool, bool) {
    return EVariant(Valid() && (IsLeeg() || IsVol()));
}

EVariant CRegel::VISEersteRegel(const EVariant&, bool, bool) {
    return EVariant(Valid() && m_regelIndex == 0);
}

// ---------------------------------------------------------------------------------------------
// CBlok

CBlok::CBlok(int minimum, int maximum)
    : m_minimum(std::max(0, minimum)), m_maximum(std::max(0, maximum)) {}

void CBlok::InitData() {
    iAantalZichtbareRegels = EVariant(m_minimum);
}

void CBlok::Create() {
    // Until this runs every row has index 0 and would pass for the first one.
    for (int i = 0; i < regels.Count(); ++i)
        regels(static_cast<unsigned short>(i))->SetIndex(i);
}

bool CBlok::IsLeeg() {
    if (!Valid() || m_maximum < 1) return true;
    for (int i = 0; i < regels.Count(); ++i) {
        // IsGevuld() includes Valid(), so contents left in a row beyond the visible count do not
        // make the block filled.
        if (regels(static_cast<unsigned short>(i))->IsGevuld()) return false;
    }
    return true;
}

bool CBlok::IsGevuld() {
    return Valid() && !IsLeeg();
}

int CBlok::AantalZichtbaar() {
    const EVariant aantal = AantalZichtbareRegels();
    if (aantal.IsNil()) return 0;
    return std::clamp(Int(aantal), 0, regels.Count());
}

int CBlok::AantalVolleRegels() {
    int vol = 0;
    for (int i = 0; i < regels.Count(); ++i) {
        // Whether hidden rows count depends on the row's own IsVol(): CRegelBalans tests Valid()
        // there, so its hidden rows are left out.
        if (regels(static_cast<unsigned short>(i))->IsVol()) ++vol;
    }
    return vol;
}

EVariant CBlok::ERRBlokOK(const EVariant&, bool, bool) {
    return EVariant(Valid());
}

EVariant CBlok::ERRIsLeeg(const EVariant&, bool, bool) {
    return EVariant(Valid() && IsLeeg());
}

EVariant CBlok::RGLSchonen(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(true);
    const EVariant aantal = AantalZichtbareRegels();
    if (aantal.IsNil()) return EVariant(true);
    const int n = Int(aantal);
    if (n <= m_minimum) return EVariant(true);

    // Rows past the allocated ones (a count beyond the maximum read from a file) do not exist
    // and count as empty.
    int i = std::min(n, regels.Count()) - 1;
    while (i >= 0 && regels(static_cast<unsigned short>(i))->IsLeeg())
        --i;
    // With minimum 1, count 5 and rows 3 and 4 empty, i stops at 2 and the count becomes 3; with
    // all rows empty, i ends at -1 and the minimum 1 is stored. If the last counted row is filled,
    // nothing is written.
    if (i != n - 1) {
        AantalZichtbareRegels(EVariant(std::max(i + 1, m_minimum)), true, false);
        Cache::Reset();
    }
    return EVariant(true);
}

void CBlok::RemoveAt(int index) {
    if (!Valid()) return;
    const int count = regels.Count();
    if (index < 0 || index >= count) return;
    // Each row from index on takes the contents of the next one; the last one is emptied.
    for (int i = index; i < count; ++i) {
        CRegel* regel = regels(static_cast<unsigned short>(i));
        // Going upwards matters: row i + 1 still has its own contents when it is copied, whereas
        // going down would spread the emptied last row. Removing index 1 from A, B, C, D leaves A,
        // C, D and an empty row.
        regel->Reset();
        if (i + 1 < count) regel->Copy(regels(static_cast<unsigned short>(i + 1)));
    }
    Cache::Reset();
}
