// What the joint take-over of the pre-filled accounts (form/prefill) asks of box 3 through its
// typed view: one more row in each account block, the questions answered as pre-filled, and the
// foreign investment rows removed again when they did not all fit (the rows themselves are
// written by member name by the take-over); and the bank list's notice of the pre-filled
// accounts that did not fit.

#include "form/box23/Box3Voorinvul.h"

#include <string>

#include "form/box23/BelegVoorinvul.h"
#include "form/box23/Box3.h"
#include "form/return/ZQCAangifte.h"
#include "form/return/ZQCGOM.h"

int ZQCBox3::OvixZichtbareRegels(OvixBlok blok) {
    auto* b = static_cast<ZQCBox3Bank*>(bank(0));
    CBlokB3Rekening* doel = nullptr;
    switch (blok) {
        case OvixBlok::kNederland:
            doel = b->Nederland();
            break;
        case OvixBlok::kBuitenland:
            doel = b->Buitenland();
            break;
        case OvixBlok::kMaatsch:
            doel = beleg(0)->Maatsch();
            break;
        case OvixBlok::kDurfkap:
            doel = beleg(0)->Durfkap();
            break;
        case OvixBlok::kAndere:
            doel = beleg(0)->Andere();
            break;
    }
    return doel ? doel->VulOVIXZichtbareRegels() : 0;
}

void ZQCBox3::OvixVraagJa(OvixVraag vraag) {
    CVraag* v = vraag == OvixVraag::kSchulden ? schuldenVraag(0) : bank(0)->rekInBuitenlandVraag(0);
    if (auto* ovix = dynamic_cast<COvixVraag*>(v)) ovix->SetVoorinvulAntwoord(EVariant('J'));
}

void ZQCBox3::OvixWisBuitenlandseBeleggingen(int vanaf) {
    if (auto* andere = dynamic_cast<ZQCBlokB3BelegAndere*>(beleg(0)->Andere()))
        andere->WisBuitenlandseRegels(vanaf);
}

std::string box23::TekstNietOvergenomen(int teNemen, int genomen, bool lijstVol) {
    const int missend = teNemen - genomen;
    if (!lijstVol || missend <= 0) return {};
    if (missend == 1)
        return "1 rekening uit de vooraf ingevulde gegevens past niet meer in deze lijst. Vul het "
               "saldo van die rekening zelf in op de laatste regel.";
    return std::to_string(missend) +
           " rekeningen uit de vooraf ingevulde gegevens passen niet meer in deze lijst. Tel hun "
           "saldo's op en vul het totaal zelf in op de laatste regel.";
}

EVariant ZQCBox3Bank::TXTRekeningenNietOvergenomen(const EVariant&, bool, bool) {
    return Memo([&] {
        ZQCGOM* root = ZQCGOM::Root();
        ZQCBlokB3Bank* blok = Nederland();
        // Not tied to the section applying: box 3 stays marked pre-filled until its screen opens.
        if (!root || !blok) return EVariant(AD_STRING);
        // The accounts the take-over had to place: the declarant's, and the partner's while the
        // partner's stream is taken along.
        int teNemen = 0;
        if (COvixSectie* a = root->Aangever()->Ovix()) teNemen += a->OvixBankRekeningenVoorBox3();
        ZQCPartner* partner = root->Partner();
        if (partner && Bool(root->HeleJaarFiscalePartner()) &&
            partner->HLPPartnerIsOVIXDownloadpartner())
            if (COvixSectie* p = partner->Ovix()) teNemen += p->OvixBankRekeningenVoorBox3();
        int genomen = 0;
        for (int i = 0; i < blok->MaxAantalRegels(); ++i)
            if (Bool(blok->regels(static_cast<unsigned short>(i))
                         ->Vooringevuld(EVariant::NULLVariant, true)))
                ++genomen;
        const int zichtbaar = Int(blok->AantalZichtbareRegels(EVariant::NULLVariant, true));
        const std::string tekst =
            box23::TekstNietOvergenomen(teNemen, genomen, zichtbaar >= blok->MaxAantalRegels() - 1);
        return tekst.empty() ? EVariant(AD_STRING) : EVariant(tekst.c_str());
    });
}

EVariant ZQCBox3Bank::VISRekeningenNietOvergenomen(const EVariant&, bool, bool) {
    return EVariant(!TXTRekeningenNietOvergenomen().IsNil());
}
