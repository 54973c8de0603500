#pragma once

// Blocks of rows: the repeating parts of the return (employers, benefits, accounts, gifts, ...).
//
// A block (CBlok) owns a fixed array "regels" of rows, allocated at its maximum size when the
// model tree is built; its saved count iAantalZichtbareRegels says how many of them are in use.
// A row (CRegel) applies only while its index is below that count, so every value and rule of a
// row beyond the count reads as empty and a block that sums a column simply reads every row.
// Rows are never created or destroyed after the tree is built: adding a row raises the count,
// RemoveAt shifts the later rows up, RGLSchonen gives trailing empty rows back.
//
// A section's own block derives from CBlok (or CBlokSpec, CBlokBalans), creates its rows in
// Create() with MaakRegels<ItsRow>() and then runs the base Create():
//
//     class CBlokGiften : public CBlok {
//     public:
//         CBlokGiften() : CBlok(1, 10) {}
//         ...
//         void Create() override {
//             MaakRegels<CRegelGift>();
//             CBlok::Create();
//         }
//         CRegelGift* regels(unsigned short i) const {
//             return static_cast<CRegelGift*>(CBlok::regels(i));
//         }
//     };
//
// The derived row defines IsLeeg and IsVol (what an empty and a full row is).

#include <utility>

#include "runtime/model/Component.h"

class CBlok;

class CRegel : public Component {
public:
    GOM_MEMBERS(CRegel, Component);
    GOM_SAVED(bDone, Done, AD_BOOLEAN);
    // The row number as text ("1" for the first row); empty when the row does not apply.
    GOM_VRULE(TXTIndexPlus1);
    // The row applies and is either empty or full.
    GOM_VRULE(ERRRegelOK);
    // The row applies and is the first one.
    GOM_VRULE(VISEersteRegel);
    GOM_END_MEMBERS();

    // What a full and an empty row is: false here, derived rows define them.
    virtual bool IsVol();
    virtual bool IsLeeg();
    // Applies and is not empty.
    virtual bool IsGevuld();
    // The row index when the row applies, else 0.
    virtual int GetIndex();

    void Create() override {}
    // The owner chain applies and the index is below the block's visible row count.
    bool Valid() override;

    // Set once by the block (CBlok::Create).
    void SetIndex(int index) { m_regelIndex = index; }
    // The owning block.
    CBlok* Base() const;

private:
    int m_regelIndex = 0;
};

class CBlok : public Component {
public:
    CBlok(int minimum, int maximum);

    GOM_MEMBERS(CBlok, Component);
    GOM_SAVED(bDone, Done, AD_BOOLEAN);
    GOM_SAVED(iAantalZichtbareRegels, AantalZichtbareRegels, WS_GETAL);
    // Drops the trailing empty rows from the visible count (never below the minimum). True.
    GOM_VRULE(RGLSchonen);
    // The block applies.
    GOM_VRULE(ERRBlokOK);
    // The block applies and is empty.
    GOM_VRULE(ERRIsLeeg);
    GOM_END_MEMBERS();

    // True when the block does not apply, has no rows or no row is filled.
    virtual bool IsLeeg();
    virtual bool IsGevuld();

    // A reset block shows its minimum number of rows (set without the undo log).
    void InitData() override;
    // Numbers the rows; a derived block creates them first (MaakRegels).
    void Create() override;

    int MinAantalRegels() const { return m_minimum; }
    int MaxAantalRegels() const { return m_maximum; }
    // The visible row count as a row bound: the stored count cut to 0..the number of allocated
    // rows (0 when empty). The stored count comes from the return data file and is not trusted
    // to lie within the block's bounds.
    int AantalZichtbaar();
    // The number of allocated rows (visible or not) that are full.
    int AantalVolleRegels();
    // Removes row index: every later row moves up one place, the last allocated row ends empty;
    // the visible count is left as it is. Nothing for an index outside the rows.
    void RemoveAt(int index);

    // The allocated rows; regels(i) is row i.
    ComponentArrayOf<CRegel> regels;

protected:
    // Creates the block's rows of class Row (constructed with args), one for each allocated row;
    // nothing when they exist already.
    template <class Row, class... Args>
    void MaakRegels(Args&&... args) {
        regels.Create<Row>(this, "regels", m_maximum, std::forward<Args>(args)...);
    }

private:
    int m_minimum;
    int m_maximum;
};
