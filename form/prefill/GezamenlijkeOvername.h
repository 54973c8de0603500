#pragma once

// The pure decisions of the joint take-over of the pre-filled accounts and dividend tax: where a
// domestic account goes in box 3, whether a debt gets its value at 1 January, which foreign
// accounts are bank or investment accounts, and whether a dividend row brings its amount.

#include <string>

namespace gezamenlijk {

// Where a domestic pre-filled account goes in box 3.
enum class Bestemming { kSchuld, kMaatsch, kDurfkap, kAndere, kGeen, kBank };

// The first rule that holds: the debts stream with record type "05" or "07" to the debts; kind
// "01" social, "11"/"12" venture capital; a securities list to the other investments; a
// construction deposit ("21") nowhere; the rest to the bank accounts.
Bestemming Route(bool schuldenStroom, const std::string& recordType, const std::string& soort,
                 bool effectenLijst);

// A debt gets its value at 1 January unless it is a joint account, or it is a joint account with
// indicator "02" that both partners hold in a whole-year fiscal partnership.
bool SchuldWaardeOvernemen(bool enOf, bool enOf2, bool dubbelMetPartner, bool heleJaarPartner);

// A dividend row brings its withheld tax when the parental-authority test holds and it is no
// joint account, or a joint account with indicator "02" held by two persons of the household.
bool DividendBedragOvernemen(bool ouderlijkGezag, bool enOf, bool enOf2, bool dubbel);

}  // namespace gezamenlijk
