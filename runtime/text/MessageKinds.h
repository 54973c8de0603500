#pragma once

// Severities, button styles and replies of the messages the program shows or queues
// (ModelHost::ShowMessage, ModelHost::CreateMessage and the message stack): the numbers the
// application object and the message texts agree on.

namespace msg {

// Severity: decides the icon and the title when none is given.
inline constexpr int kInformatie = 1;
inline constexpr int kWaarschuwing = 2;
inline constexpr int kFout = 3;

// Buttons: by severity, OK, Yes/No, OK/Cancel, Yes/No/Cancel.
inline constexpr int kStijlStandaard = 0;
inline constexpr int kStijlOk = 1;
inline constexpr int kStijlJaNee = 2;
inline constexpr int kStijlOkAnnuleren = 3;
inline constexpr int kStijlJaNeeAnnuleren = 4;

// The button the user chose.
inline constexpr int kAntwoordOk = 1;
inline constexpr int kAntwoordJa = 2;
inline constexpr int kAntwoordNee = 3;
inline constexpr int kAntwoordAnnuleren = 4;

}  // namespace msg
