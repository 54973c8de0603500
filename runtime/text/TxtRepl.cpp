/*
 * Supplies the words that texts fill in for their references: years counted from the tax year,
 * names, dates, the send deadline and formatted values. Rules that depend on the model give an
 * empty text when the component does not apply or the root is missing. Many results pass through
 * Bewaar into the one buffer m_buffer, so a later result overwrites an earlier one. Money,
 * percentages and citizen numbers are laid out by CTextReplacer.
 */
#include "runtime/text/TxtRepl.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "runtime/blocks/RegelKit.h"
#include "runtime/model/GOM.h"
#include "runtime/model/GomPrinter.h"
#include "runtime/model/ModelHost.h"
#include "runtime/text/TextReplacer.h"
#include "runtime/values/EWaarde.h"

namespace {

// As text the year stays "2012"; a number value would be shown with thousands separators, as
// "2.012".
EVariant JaarAlsTekst(int year) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", year);
    return EVariant(text);
}

// The text of a value in its default form ("" for none and nil).
std::string TekstVan(const EVariant& value) {
    return value.IsNone() ? std::string() : value.Get();
}

bool PartnerGeselecteerd() {
    return ModelHost::get().IsSelectedPartner();
}

}  // namespace

// ---- Helpers ----

EVariant CTxtRepl::JaarTekst(int offset) {
    if (!Valid()) return kit::LeegTekst();
    return JaarAlsTekst(ModelHost::get().Jaar() + offset);
}

// A nested rule may use the same buffer, so callers finish building text first: NaamAangIndienFiPa
// joins ": " and the name in a separate string, then overwrites what NaamAang left here. Text over
// 511 characters is cut to leave room for the zero.
EVariant CTxtRepl::Bewaar(const std::string& text) {
    const std::size_t length = std::min(text.size(), m_buffer.size() - 1);
    std::memcpy(m_buffer.data(), text.data(), length);
    m_buffer[length] = '\0';
    return EVariant(m_buffer.data());
}

// ---- The tax year and the years around it ----

EVariant CTxtRepl::BelJaar(const EVariant&, bool, bool) {
    return JaarTekst(0);
}

EVariant CTxtRepl::BelJaarPlus1(const EVariant&, bool, bool) {
    return JaarTekst(1);
}

EVariant CTxtRepl::BelJaarPlus2(const EVariant&, bool, bool) {
    return JaarTekst(2);
}

EVariant CTxtRepl::BelJaarMin1(const EVariant&, bool, bool) {
    return JaarTekst(-1);
}

EVariant CTxtRepl::BelJaarMin2(const EVariant&, bool, bool) {
    return JaarTekst(-2);
}

EVariant CTxtRepl::BelJaarMin3(const EVariant&, bool, bool) {
    return JaarTekst(-3);
}

EVariant CTxtRepl::BelJaarMin4(const EVariant&, bool, bool) {
    return JaarTekst(-4);
}

EVariant CTxtRepl::BelJaarPlus121(const EVariant&, bool, bool) {
    return JaarTekst(121);
}

EVariant CTxtRepl::BelJaarMin121(const EVariant&, bool, bool) {
    return JaarTekst(-121);
}

// One year further back than the number in the name: with tax year 2012 this is 1999, the birth
// year of someone who turns 13 in 2012.
EVariant CTxtRepl::InBelJaar12(const EVariant&, bool, bool) {
    return JaarTekst(-13);
}

EVariant CTxtRepl::InBelJaar18(const EVariant&, bool, bool) {
    return JaarTekst(-19);
}

EVariant CTxtRepl::InBelJaar27(const EVariant&, bool, bool) {
    return JaarTekst(-28);
}

// Without a root the condition is false and InBelJaar12 is used. For tax year 2012 the two
// outcomes are "1984" and "1999".
EVariant CTxtRepl::DatumJonger27Jonger12(const EVariant&, bool, bool) {
    const CGOM* root = CGOM::getGOM();
    return root && root->KindJongerDan27() ? InBelJaar27() : InBelJaar12();
}

EVariant CTxtRepl::DatumJonger27Jonger18(const EVariant&, bool, bool) {
    const CGOM* root = CGOM::getGOM();
    return root && root->KindJongerDan27() ? InBelJaar27() : InBelJaar18();
}

// ---- Deadline and product ----

EVariant CTxtRepl::UitersteVerzendJaar(const EVariant&, bool, bool) {
    if (!Valid()) return kit::LeegTekst();
    return JaarAlsTekst(ModelHost::get().UitersteVerzendJaar());
}

EVariant CTxtRepl::UitersteVerzendDatum(const EVariant&, bool, bool) {
    if (!Valid()) return kit::LeegTekst();
    // The deadline lies years after the tax year: the date may lie in the future.
    EVariant date = DateKind(true, false);
    date.Set(ModelHost::get().VerzendDatum());
    return Bewaar(date.Format("DD MMMM JJJJ"));
}

EVariant CTxtRepl::KorteProduktNaam(const EVariant&, bool, bool) {
    if (!Valid()) return kit::LeegTekst();
    return Bewaar(std::string(ModelHost::get().ProgrammaCode()) + TekstVan(BelJaar()));
}

EVariant CTxtRepl::DocumentCode(const EVariant&, bool, bool) {
    if (!Valid()) return kit::LeegTekst();
    return Bewaar(ModelHost::get().GetDocumentCode());
}

EVariant CTxtRepl::Programmanaam(const EVariant&, bool, bool) {
    if (!Valid()) return kit::LeegTekst();
    return Bewaar(ModelHost::get().ProgrammaTitel());
}

// ---- Names ----

EVariant CTxtRepl::NaamAang(const EVariant&, bool, bool) {
    if (!Valid()) return kit::LeegTekst();
    CGOM* root = CGOM::getGOM();
    return root ? Bewaar(TekstVan(root->NaamAangever())) : kit::LeegTekst();
}

// The root must be tested before HeeftFiscalePartner is called on it. NaamAang is virtual, so an
// override changes the name here too.
EVariant CTxtRepl::NaamAangIndienFiPa(const EVariant&, bool, bool) {
    CGOM* root = CGOM::getGOM();
    if (!Valid() || !root || !Bool(root->HeeftFiscalePartner())) return kit::LeegTekst();
    return Bewaar(": " + TekstVan(NaamAang()));
}

// Takes the name from the rule NaamFiPa, not from the root, so a derived class that overrides
// NaamFiPa decides what follows the colon.
EVariant CTxtRepl::NaamFiPaIndienFiPa(const EVariant&, bool, bool) {
    CGOM* root = CGOM::getGOM();
    if (!Valid() || !root || !Bool(root->HeeftFiscalePartner())) return kit::LeegTekst();
    return Bewaar(": " + TekstVan(NaamFiPa()));
}

EVariant CTxtRepl::NaamFiPa(const EVariant&, bool, bool) {
    return EVariant(0);
}

EVariant CTxtRepl::SofiNr(const EVariant&, bool, bool) {
    return EVariant(0);
}

EVariant CTxtRepl::GebJaarAangever(const EVariant&, bool, bool) {
    return EVariant(0);
}

EVariant CTxtRepl::GebJaarPartner(const EVariant&, bool, bool) {
    return EVariant(0);
}

EVariant CTxtRepl::NaamAangGezamenlijk(const EVariant&, bool, bool) {
    return EVariant(0);
}

EVariant CTxtRepl::NaamFiPaGezamenlijk(const EVariant&, bool, bool) {
    return EVariant(0);
}

// ---- Person data ----

EVariant CTxtRepl::Geboortedatum(const EVariant&, bool, bool) {
    CGOM* root = CGOM::getGOM();
    if (!Valid() || !root) return kit::LeegTekst();
    const EVariant date =
        PartnerGeselecteerd() ? root->GeboorteDatumPartner() : root->GeboorteDatumAangever();
    return FormatDatum(date);
}

EVariant CTxtRepl::VerzendTijdAangever(const EVariant&, bool, bool) {
    CGOM* root = CGOM::getGOM();
    if (!Valid() || !root) return kit::LeegTekst();
    return root->GetVerzendTijdstipAangever();
}

EVariant CTxtRepl::VerzendTijdPartner(const EVariant&, bool, bool) {
    CGOM* root = CGOM::getGOM();
    if (!Valid() || !root) return kit::LeegTekst();
    return root->GetVerzendTijdstipPartner();
}

EVariant CTxtRepl::EuroTeken(const EVariant&, bool, bool) {
    // Without the applicability test: the sign of an empty amount.
    return Bewaar(CTextReplacer::FormatEuro(std::string(), eFormatBedrag));
}

EVariant CTxtRepl::PrintBestand(const EVariant&, bool, bool) {
    CGOM* root = CGOM::getGOM();
    // IsNotCreated has to be tested before printerInst(0) is used, since the print settings may
    // not exist yet.
    if (!Valid() || !root || root->printerInst.IsNotCreated()) return kit::LeegTekst();
    return root->printerInst(0)->GetFullPath();
}

// ---- Formatting for other model classes ----

EVariant CTxtRepl::FormatBedrag(EVariant value) {
    // A currency the value carries is not passed on: FormatEuro receives a number text and treats
    // it as euros. Like the other Format operations this does not test Valid.
    return Bewaar(CTextReplacer::FormatEuro(value.Format("N"), eFormatBedrag));
}

// The value is the fraction and eFormatPercentage multiplies it by 100, so a caller passes 0,125
// and not 12,5. Nil is caught before Double is asked for a number and goes on as an empty text.
EVariant CTxtRepl::FormatPercentage(EVariant value) {
    const std::string number =
        value.IsNil() ? std::string() : etconvert::EWaarde2String(Double(value), 5);
    return Bewaar(CTextReplacer::FormatEuro(number, eFormatPercentage));
}

EVariant CTxtRepl::FormatDatum(EVariant value) {
    return Bewaar(value.Format("DD-MM-JJJJ"));
}

EVariant CTxtRepl::FormatSoFiNr(EVariant value) {
    return Bewaar(CTextReplacer::FormatEuro(TekstVan(value), eFormatSofi));
}

// Emptied first, so that without a root the result is "" and not the previous text. GetNaamFiPa
// returns the same address, so a caller that needs both names must copy the first before asking
// for the second.
const char* CTxtRepl::GetNaamAang() {
    m_buffer[0] = '\0';
    if (CGOM* root = CGOM::getGOM()) Bewaar(TekstVan(root->NaamAangever()));
    return m_buffer.data();
}

// Reads the partner's name from the root directly; the rule NaamFiPa gives 0 unless a derived
// class overrides it.
const char* CTxtRepl::GetNaamFiPa() {
    m_buffer[0] = '\0';
    if (CGOM* root = CGOM::getGOM()) Bewaar(TekstVan(root->NaamPartner()));
    return m_buffer.data();
}
