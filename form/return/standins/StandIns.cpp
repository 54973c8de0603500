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
