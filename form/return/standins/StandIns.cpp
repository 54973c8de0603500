#include "StandIns.h"

#include "ZQCGOM.h"
#include "ZQCModelHost.h"

namespace {

bool PersonenAanwezig() {
    ZQCAGOM* root = ZQCAGOM::Root();
    return root && root->AangeverPartnerAanwezig();
}

ZQCAangifte* AangeverVan() {
    ZQCGOM* root = ZQCGOM::Root();
    return root ? root->Aangever() : nullptr;
}

}  // namespace

bool CAanwezigSectie::Valid() {
    return Memo([&] { return Base()->Valid() && PersonenAanwezig(); });
}

EVariant ZQCOnroerendeZaken::VISOnrZakenWizardZichtbaar(const EVariant&, bool, bool) {
    return EVariant(Valid());
}

EVariant ZQCSchulden::VISSchuldWizardZichtbaar(const EVariant&, bool, bool) {
    return EVariant(Valid());
}

bool ZQCOvix::Valid() {
    return Base()->Valid() && ZQCModelHost::get().HostIsOvixVersion();
}

EVariant ZQCGegevens::VISAangeverGebruiktOVIX(const EVariant&, bool, bool) {
    ZQCAangifte* aangever = AangeverVan();
    return EVariant(aangever && Bool(aangever->ovix(0)->HasOVIX()) &&
                    !aangever->ovix(0)->SoFiNummer().IsNil() &&
                    !ZQCModelHost::get().HostStartingGUI());
}

EVariant ZQCGegevens::VISPartnerGebruiktOVIX(const EVariant&, bool, bool) {
    ZQCGOM* root = ZQCGOM::Root();
    ZQCAangifte* partner = root ? root->Partner() : nullptr;
    return EVariant(partner && Bool(partner->ovix(0)->HasOVIX()) &&
                    !partner->ovix(0)->SoFiNummer().IsNil() &&
                    !ZQCModelHost::get().HostStartingGUI());
}

// ---- The names of the sections to come that other sections already read ----

std::span<const char* const> CAftrek::KomendeNamen() const {
    static constexpr const char* kNamen[] = {
        "alimentatie.Totaal",
        "durfKapitaal.Totaal",
        "giften.Totaal",
        "levensOnderhoud.Totaal",
        "weekendBezoek.Totaal",
        "specZorgKosten.Totaal",
        "scholing.Totaal",
        "monumentenPanden.Totaal",
        "restantPGA.Totaal",
        "giftenCheck.bGeselecteerd",
        "specZorgKostenCheck.bGeselecteerd",
        "monumentenPanden.WRNEigenWoningNietBox1",
        "scholing.scholingAangever",
        "scholing.scholingPartner",
        "scholingAangeverCheck",
        "scholingPartnerCheck",
    };
    return kNamen;
}

std::span<const char* const> CBox2::KomendeNamen() const {
    static constexpr const char* kNamen[] = {
        "VISWelAanmerkelijkBelang",
        "Totaal",
        "TotaalDisplay",
        "TotaalNegatief",
    };
    return kNamen;
}

std::span<const char* const> CBox3::KomendeNamen() const {
    static constexpr const char* kNamen[] = {
        "TotaalVermogen",
        "HeffingvrijVermogen",
        "GrondslagVoordeelSparenBeleggen",
        "heffingvrijVermogen.Bedrag",
        "ouderenToeslagAangever.Bedrag",
        "ouderenToeslagPartner.Bedrag",
        "beleg.blkBelegMetVrijstelling.rekMaatschBelegging.TotaalVrijgest",
        "beleg.blkBelegMetVrijstelling.rekDurfkapBelegging.TotaalVrijgestDirect",
    };
    return kNamen;
}

std::span<const char* const> CVrijstVerm::KomendeNamen() const {
    static constexpr const char* kNamen[] = {
        "vrijstVermPV.verzekerdAowAnwVraag",
        "vrijstVermPV.verzekerdAWBZVraag",
        "vrijstVermPV.verplichtVerzekerdAOWANW.PeriodeVan",
        "vrijstVermPV.verplichtVerzekerdAOWANW.PeriodeTot",
        "vrijstVermPV.verplichtVerzekerdAWBZZVW.PeriodeVan",
        "vrijstVermPV.verplichtVerzekerdAWBZZVW.PeriodeTot",
        "vrijstVermPV.bDone",
        "compRegeling.bDone",
        "dubbelBel.bDone",
        "dubbelBel.inkomenUitBuitenlandVraag",
        "vrijstellingOfVerminderingPVCheck",
        "compRegelingCheck",
        "dubbelBelCheck",
    };
    return kNamen;
}

std::span<const char* const> CBijzondereSituaties::KomendeNamen() const {
    return {};
}

std::span<const char* const> CTeVerrekenenBedragen::KomendeNamen() const {
    static constexpr const char* kNamen[] = {
        "teVerrekenenVerliezen.wVerliezenBox1",
        "teVerrekenenVerliezen.wVerliezenBox2",
        "teVerrekenenVerliezen.wBelastingkortingBox2In2001",
        "teVerrekenenBronheffing.Totaal",
        "teVerrekenenBronheffing.bDone",
        "teVerrekenenVAT.teVerrekenenVATZQPV.wBedragVA",
        "teVerrekenenVAT.teVerrekenenVATZQPV.wBedragVT",
        "teVerrekenenVAT.teVerrekenenVATZVW.wBedrag",
        "teVerrekenenDividendOfKansspelbelasting.dividendbelasting.Bedrag",
        "teVerrekenenDividendOfKansspelbelasting.bDone",
        "bronheffingCheck",
    };
    return kNamen;
}

std::span<const char* const> COVIXRelatieGegevens::KomendeNamen() const {
    static constexpr const char* kNamen[] = {
        "sBSN",
    };
    return kNamen;
}

std::span<const char* const> ZQCOvix::KomendeNamen() const {
    static constexpr const char* kNamen[] = {
        "kindInkAfhankCombKorting",
        "alleenstaandeOuderKorting",
    };
    return kNamen;
}
