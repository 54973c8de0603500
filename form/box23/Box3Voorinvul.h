#pragma once

// The pure part of what box 3 says about the joint take-over of the pre-filled accounts.

#include <string>

namespace box23 {

// The notice of the bank list when pre-filled accounts did not fit: teNemen unique accounts
// belonged there, genomen rows were taken over; empty when none is missing or the list is not
// full.
std::string TekstNietOvergenomen(int teNemen, int genomen, bool lijstVol);

}  // namespace box23
