#pragma once

// The question after a pre-filled WOZ value was changed on a screen, shared by the main-residence
// rows and the special-situation rows: yes keeps the new value and drops the pre-filled mark, no
// puts the value from before the screen back.

#include <array>
#include <string>

#include "form/ownhome/WoningRekenen.h"
#include "runtime/model/ModelHost.h"
#include "runtime/model/Transaction.h"
#include "runtime/text/MessageKinds.h"

namespace eigenwoning {

// An amount as the screens show it.
std::string Bedragtekst(const EVariant& bedrag);

// True while the question is open: the reply, or a focus change under the modal box, leads
// back through the screen's store of the value, which must not ask again.
inline bool wozVraagOpen = false;

// After the member was set on the row: when it is the WOZ value of a pre-filled row that applies
// and it differs from the value before the screen, asks message melding (first "%s" " van " and
// the new value, or nothing when it was cleared; second the old value), filled as plain text.
template <class Regel>
void BevestigGewijzigdeWoz(Regel& regel, MemberFn member, int melding) {
    if (wozVraagOpen || !regel.Valid() || !regel.Woz_CMP(member) || !Bool(regel.Vooringevuld()))
        return;
    const EVariant vorige = CTransaction::GetLastValue(regel.Item(), regel.MethodID("wWoz"));
    const EVariant nieuw = regel.Woz();
    if (vorige.IsNone() || vorige == nieuw) return;
    wozVraagOpen = true;
    const std::string nieuwTekst = nieuw.IsNil() ? std::string() : " van " + Bedragtekst(nieuw);
    const std::array<std::string, 2> teksten = {nieuwTekst, Bedragtekst(vorige)};
    ModelHost& host = ModelHost::get();
    const std::string tekst = VulIn(host.GetMelding(melding, nullptr), teksten, 1023);
    const int antwoord =
        host.ShowMessage(msg::kWaarschuwing, tekst.c_str(), msg::kStijlJaNee, nullptr);
    if (antwoord == msg::kAntwoordJa)
        regel.Vooringevuld(EVariant(false), true, false);
    else
        regel.Woz(vorige, true, true);
    wozVraagOpen = false;
}

// The WOZ object number (or that of the appurtenance) of a row for the outgoing message: only
// while the row applies and its address is still the pre-filled one.
template <class Regel>
EVariant WozObjectNummerVoorBericht(Regel& regel, bool aanhorigheid) {
    if (!regel.Valid() || !(regel.AdresOvix() == regel.Adres())) return EVariant(AD_STRING);
    return aanhorigheid ? regel.WozObjectNrAanhorigheid() : regel.WozObjectNummer();
}

}  // namespace eigenwoning
