#pragma once

// The message numbers of the real-estate wizard; their texts are in the messages archive
// (resources/mld/ONRZAKEN.H).

namespace onrzaken {

// Asked before a property is deleted (Yes/No).
inline constexpr int kMeldingVerwijderen = 5410;
// Asked before the wizard is completed once the tax screens were filled from the pre-filled
// data (Yes/No).
inline constexpr int kMeldingOverschrijven = 5411;
// Shown above the list when it holds properties of both the declarant and the partner.
inline constexpr int kMeldingAangeverEnPartner = 5412;
// The checks of a property's situations and of the list, as the screens report them.
inline constexpr int kMeldingNietBevestigd = 5413;
inline constexpr int kMeldingExclusiviteit = 5414;
inline constexpr int kMeldingOverlap = 5415;
inline constexpr int kMeldingHoofdverblijfNietAansluitend = 5416;
inline constexpr int kMeldingDatumNietInJaar = 5417;
inline constexpr int kMeldingMaxHoofdverblijf = 5418;
inline constexpr int kMeldingMaxBijzondereSituatie = 5419;
inline constexpr int kMeldingMaxTweedeWoning = 5421;
inline constexpr int kMeldingMaxOverige = 5422;

}  // namespace onrzaken
