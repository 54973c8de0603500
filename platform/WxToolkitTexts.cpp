#include "platform/WxToolkitTexts.h"

#include <wx/intl.h>
#include <wx/translation.h>

void UseDutchToolkitCatalogue() {
    if (wxTranslations::Get()) return;
    auto* translations = new wxTranslations;
    wxTranslations::Set(translations);  // owned by the toolkit from here on
    translations->SetLanguage(wxLANGUAGE_DUTCH);
    translations->AddStdCatalog();
}
