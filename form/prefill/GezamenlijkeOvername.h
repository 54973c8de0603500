#pragma once

// The pure decisions of the joint take-over of the pre-filled accounts and dividend tax: where a
// domestic account goes in box 3, whether a debt gets its value at 1 January, which foreign
// accounts are bank or investment accounts, and whether a dividend row brings its amount.

#include <string>
#include <vector>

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

// An account as the user reads it in the notice of those not taken over: "rekening <number> bij
// <bank>", without the bank when it has no name, its description when it has no number.
std::string RekeningTekst(const std::string& nummer, const std::string& bank,
                          const std::string& omschrijving);

// The accounts joined as a list: "a", "a en b", "a, b en c".
std::string Opsomming(const std::vector<std::string>& delen);

// The text of the message of that number with its %s the list of wat, followed by the texts of
// the messages vervolg, each on a line of its own; as long as a message box shows it whole: where
// the whole list would not fit, its first parts and "nog <n> andere".
std::string NietOvergenomenTekst(int melding, const std::vector<std::string>& wat,
                                 const std::vector<int>& vervolg = {});

// Tells the user in an information message (NietOvergenomenTekst) what the take-over left out,
// when it left out something.
void MeldNietOvergenomen(int melding, const std::vector<std::string>& wat,
                         const std::vector<int>& vervolg = {});

}  // namespace gezamenlijk
