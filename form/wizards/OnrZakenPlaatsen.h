#pragma once

// The decisions of placing the real-estate wizard's outcomes in the return, as pure functions:
// the visible rows of a list after placing, the bought and sold answers, the special-situation
// list a property goes to.

#include "runtime/values/EVariant.h"

class CBlok;
class Component;
class ZQCBoxBepRegelOnroerendeZaken;

namespace onrzaken::plaatsen {

// Row k of the block, or null when k lies outside its rows (the row array itself would hand
// out its last row).
Component* Rij(CBlok* blok, int k);

// Writes the main-residence rows of one property into the list hoofd from row k on (two rows
// when its two main-residence periods are taken separately) and returns the next free row. A
// row past the list's maximum is not written: the own-home section eigenWoningen then shows
// message 5479.
int PlaatsHoofdverblijf(CBlok* hoofd, Component* eigenWoningen, ZQCBoxBepRegelOnroerendeZaken* pand,
                        int k);

// The visible-row count of a list after k rows were placed: k + 1 (one empty row for the user
// while there is room), k when the list is full; 0 (leave the count alone) below the minimum.
int ZichtbareRegels(int k, int minimum, int maximum);

// A home was bought in the year: the earliest situation begins after 1 January.
bool Gekocht(const EVariant& begin);
// A home was sold in the year: the latest situation ends before 31 December.
bool Verkocht(const EVariant& eind);

// The special own-home lists, in the order of their blocks.
enum class BijzSitLijst : int {
    kGeen = -1,
    kLeegEnTeKoop = 0,
    kToekomstigLeeg = 1,
    kBewoondDoorPartner = 2,
    kVerzorgingshuis = 3,
    kOnbewoond = 4,
};
constexpr int kBijzSitLijsten = 5;

// The outcome tests of a property in a special situation.
struct BijzSitTests {
    bool teKoop = false;
    bool toekomstig = false;
    bool bouwterrein = false;
    bool vroegerePartner = false;
    bool verzorgingshuis = false;
    bool uitzending = false;
};

struct BijzSitKeuze {
    BijzSitLijst lijst = BijzSitLijst::kGeen;
    // The row is marked pre-filled with its WOZ data (not for a plot only meant to be built on).
    bool vooringevuld = false;
    // The row carries the ownership share.
    bool eigendom = false;
};

// The list by the first test that holds.
BijzSitKeuze KiesBijzSit(const BijzSitTests& t);

}  // namespace onrzaken::plaatsen
