#include "form/prefill/OnroerendeZakenBasis.h"

#include <string>

namespace {

bool IsCode(const EVariant& bewoning, eBewoning code) {
    return !bewoning.IsNil() && bewoning == EVariant(static_cast<int>(code));
}

}  // namespace

bool ZQCRegelOZSituatie::HeeftBewoning(eBewoning code) {
    return Valid() && IsCode(Bewoning(), code);
}

EVariant ZQCRegelOZSituatie::Periode(const EVariant&, bool, bool) {
    const EVariant begin = BERBeginDatum();
    const EVariant eind = BEREindDatum();
    if (begin.IsNil() && eind.IsNil()) return EVariant(AD_STRING);
    const std::string tekst = begin.Get() + " t/m " + eind.Get();
    return EVariant(tekst.c_str());
}

EVariant ZQCRegelOZSituatie::WoningOnbewoond(const EVariant&, bool, bool) {
    return EVariant(Memo([&] { return HeeftBewoning(eBewoning::kOnbewoond); }));
}

EVariant ZQCRegelOZSituatie::WoningBewoondAnder(const EVariant&, bool, bool) {
    return EVariant(Memo([&] { return HeeftBewoning(eBewoning::kBewoondAnder); }));
}

EVariant ZQCRegelOZSituatie::WoningHoofdverblijf(const EVariant&, bool, bool) {
    return EVariant(Memo([&] { return HeeftBewoning(eBewoning::kHoofdverblijf); }));
}

EVariant ZQCRegelOZSituatie::WoningGeen(const EVariant&, bool, bool) {
    return EVariant(Memo([&] { return HeeftBewoning(eBewoning::kGeenWoning); }));
}

EVariant ZQCRegelOZSituatie::WoningTerrein(const EVariant&, bool, bool) {
    return EVariant(Memo([&] { return HeeftBewoning(eBewoning::kTerrein); }));
}

EVariant ZQCRegelOZSituatie::TXTBewoning(const EVariant&, bool, bool) {
    return EVariant::NULLVariant;
}

EVariant ZQCRegelOZSituatie::BERBeginDatum(const EVariant&, bool, bool) {
    return EVariant::NULLVariant;
}

EVariant ZQCRegelOZSituatie::BEREindDatum(const EVariant&, bool, bool) {
    return EVariant::NULLVariant;
}

EVariant ZQCRegelOZSituatie::BERBeginDagMnd(const EVariant&, bool, bool) {
    return EVariant::NULLVariant;
}

EVariant ZQCRegelOZSituatie::BEREindDagMnd(const EVariant&, bool, bool) {
    return EVariant::NULLVariant;
}

bool ZQCRegelOZSituatie::PeriodeIsEenJaar() {
    return Memo([&] {
        return Valid() && BERBeginDagMnd() == EVariant(1, 1) && BEREindDagMnd() == EVariant(31, 12);
    });
}

int ZQCBlokOZSituatie::AantalWoning(eBewoning code) {
    int aantal = 0;
    for (int i = 0; i < MaxAantalRegels(); ++i) {
        ZQCRegelOZSituatie* r = regels(static_cast<unsigned short>(i));
        if (!r->Valid()) continue;
        if (code == eBewoning::kAlle || IsCode(r->Bewoning(), code)) ++aantal;
    }
    return aantal;
}

EVariant ZQCBlokOZSituatie::BeginPeriode(eBewoning code) {
    EVariant begin(31, 12);
    bool gevonden = false;
    for (int i = 0; i < MaxAantalRegels(); ++i) {
        ZQCRegelOZSituatie* r = regels(static_cast<unsigned short>(i));
        if (!r->Valid()) continue;
        if (code != eBewoning::kAlle && !IsCode(r->Bewoning(), code)) continue;
        const EVariant dm = r->BERBeginDagMnd();
        if (!dm.IsNil() && dm <= begin) {
            begin = dm;
            gevonden = true;
        }
    }
    return gevonden ? begin : EVariant(AD_DAGMND);
}

EVariant ZQCBlokOZSituatie::EindPeriode(eBewoning code) {
    EVariant eind(1, 1);
    bool gevonden = false;
    for (int i = 0; i < MaxAantalRegels(); ++i) {
        ZQCRegelOZSituatie* r = regels(static_cast<unsigned short>(i));
        if (!r->Valid()) continue;
        if (code != eBewoning::kAlle && !IsCode(r->Bewoning(), code)) continue;
        const EVariant dm = r->BEREindDagMnd();
        if (!dm.IsNil() && dm >= eind) {
            eind = dm;
            gevonden = true;
        }
    }
    return gevonden ? eind : EVariant(AD_DAGMND);
}

bool ZQCRegelOnroerendeZaken::Valid() {
    return Memo([&] { return Base()->Valid() && IsVol(); });
}

bool ZQCRegelOnroerendeZaken::IsVol() {
    return !wWozWaarde.IsNil() && !sWozAdres.IsNil() && !sGemeenteNaam.IsNil();
}

bool ZQCRegelOnroerendeZaken::IsLeeg() {
    return wWozWaarde.IsNil() && sWozAdres.IsNil() && sGemeenteNaam.IsNil() &&
           situatie(0)->AantalVolleRegels() == 0;
}
