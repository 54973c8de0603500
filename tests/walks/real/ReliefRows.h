#pragma once

// The relief screen's rows as the walks choose their country: how many steps down the country
// list of a row a country stands, as the program's own model offers the list.

#include <string>

#include <gtest/gtest.h>

#include "form/foreign/DubbelBel.h"
#include "form/foreign/Vrijstelling.h"
#include "form/return/ZQCGOM.h"

namespace realwalk {

// The declarant's box-1 relief rows of the return model in this process.
inline ZQCDubbelBelBox1* ReliefBox1() {
    auto* root = static_cast<ZQCAGOM*>(CAppl::GetGOM());
    return VrijstVermVan(root->Aangever())->DubbelBel()->dubbelBelBox1(0);
}

// How many steps down the country list of the row the country of the code stands, counted from
// the empty first entry.
inline int CountrySteps(ZQCRegelSpecBuitenland* row, const char* code) {
    ZQCDubbelBelastLand* land = row->land(0);
    land->Init();
    int steps = 0;
    for (std::string item = land->Next().Text(); item != ">"; item = land->Next().Text(), ++steps)
        if (item.compare(0, 4, std::string(">") + code) == 0) return steps;
    ADD_FAILURE() << code << " is not offered";
    return 0;
}

}  // namespace realwalk
