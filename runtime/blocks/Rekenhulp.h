#pragma once

// Calculation aids: one figure given either in detail, as a block of rows, or directly.
//
// The aid (CRekenhulp) owns a block and a direct part (CRekenhulpInvoer). The direct part
// applies only while the aid's block is empty; as soon as the block has a filled row it stops
// applying and its values are emptied (through the undo log, so undoing the screen brings them
// back). CRekenhulpSpec and CRekenhulpBalans are the concrete aids.

#include "runtime/model/Component.h"

class CRekenhulp : public Component {
public:
    CRekenhulp(int minimum, int maximum);

    GOM_MEMBERS(CRekenhulp, Component);
    GOM_SAVED(bDone, Done, AD_BOOLEAN);
    // Whether the aid's block is empty; here simply Valid(), the concrete aids ask their block.
    GOM_VRULE(BlokIsLeeg);
    GOM_END_MEMBERS();

    void Create() override {}

    // The row counts of the aid's block.
    int MinAantalRegels() const { return m_minimum; }
    int MaxAantalRegels() const { return m_maximum; }

private:
    int m_minimum;
    int m_maximum;
};

// The direct part of an aid. It has no members of its own; the concrete direct parts add them.
class CRekenhulpInvoer : public Component {
public:
    void Create() override {}
    // Applies while the owner chain applies and the aid's block is empty. When the block is
    // filled, the direct part is emptied (Component::Reset) before false is returned, unless it
    // holds nothing but empty values already.
    bool Valid() override;

    // The owning aid.
    CRekenhulp* Base() const { return static_cast<CRekenhulp*>(Component::Base()); }
};
