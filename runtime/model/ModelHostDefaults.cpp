// The defaults of ModelHost that reach the model root: without an application object, the
// runtime's own operations of CGOM serve (tests, tools).

#include <string>

#include "runtime/model/GOM.h"
#include "runtime/model/ModelHost.h"
#include "runtime/text/TextReplacer.h"

EVariant ModelHost::HostQuerySet(int object, int member, const EVariant& value, bool raw,
                                 bool* changed) {
    return CGOM::Query(object, member, value, raw, changed);
}

bool ModelHost::HostOpenNieuweAangifte() {
    CGOM* gom = CGOM::getGOM();
    return gom && gom->OpenNieuweAangifte();
}

bool ModelHost::HostOpenBestaandeAangifte(const char* file, bool ask) {
    CGOM* gom = CGOM::getGOM();
    // Needed only to satisfy the call: whatever it holds afterwards is dropped, and the caller
    // sees just the bool.
    bool startedNew = false;
    return gom && gom->OpenBestaandeAangifte(file, startedNew, ask);
}

int ModelHost::HostImportVoorinvulGegevens(const char* file) {
    CGOM* gom = CGOM::getGOM();
    // A result of 0 can also mean that there is no model root or that prefilling is not supported;
    // in both cases the file is not touched.
    if (!gom || !SupportsVoorinvullen()) return 0;
    return gom->ImportVoorinvulGegevens(file);
}

// Without a model root the call is skipped and *error stays unwritten, so the caller should set it
// beforehand.
bool ModelHost::ReadGom(int* error) {
    CGOM* gom = CGOM::getGOM();
    return gom && gom->Read(error);
}

bool ModelHost::VoorinvulBestand_GetInfo(const char* file, char* name, char* number,
                                         char* partnerName, char* partnerNumber, int& year,
                                         int& productType, char* sendTime, char* partnerSendTime,
                                         char* sendType) {
    CGOM* gom = CGOM::getGOM();
    return gom && gom->VIB_GetInfo(file, name, number, partnerName, partnerNumber, year,
                                   productType, sendTime, partnerSendTime, sendType);
}

std::string ModelHost::GetReferenceText(const char* path, char* letter, std::string* currency,
                                        char* printChar) {
    int object = -1;
    int member = -1;
    // A null or empty path skips the lookup, and the value is then queried with -1 for both ids.
    if (path && *path) CGOM::Query(path, &object, &member, -1, nullptr);
    const EVariant value = CGOM::Query(object, member, EVariant::NULLVariant, false, nullptr);
    return CTextReplacer::ReferenceValueText(value, letter, currency, printChar);
}

bool ModelHost::WriteHistoryGom() {
    CGOM* gom = CGOM::getGOM();
    return gom && gom->WriteHistory();
}
