#pragma once

// What the real-estate and the debts wizard share: when a wizard over a block of the pre-filled
// data applies, and whether the wizards were filled.

class CRegel;
class CWizardSectie;
class Component;
class ZQCOvix;

namespace wizard {

// Whether a row counts: a full row (properties), a row that applies (debts).
bool VolleRegel(CRegel* regel);
bool GeldendeRegel(CRegel* regel);

// A wizard over the pre-filled block called blok applies: its owner (the declarant's return)
// applies, pre-filled data were imported, and a row of the block counts in the declarant's data
// or in those of a whole-year fiscal partner whose own data the partner's are.
bool VanToepassing(Component* eigenaar, const char* blok, bool (*telt)(CRegel*));

// Both returns are done and the wizards were filled from the declarant's pre-filled data.
bool WizardsGevuld();

// The wizard's screen confirmed: where the pre-filled data are to be taken over again
// (CWizardSectie::OpnieuwOvernemen), the message of that number asks it (Ja/Nee). Ja clears the
// take-over's done flag of the declarant's record and has the task "Gegevens overnemen" open next,
// where Verder places the wizard's outcomes; Nee answers false, and the user stays on the screen.
bool OpnieuwOvernemenToegestaan(CWizardSectie* wizard, ZQCOvix* ovix, int melding);

}  // namespace wizard
