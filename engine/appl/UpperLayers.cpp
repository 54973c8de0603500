// The answers of the layers above the application object in force, and their defaults.

#include "engine/appl/ModelReferences.h"
#include "engine/appl/PrintService.h"
#include "engine/appl/ScreenStack.h"
#include "runtime/text/TextReplacer.h"
#include "runtime/values/EVariant.h"

namespace {

ModelReferences gDefaultReferences;
// Null means that nothing is installed. The pointer is constant-initialised, so an install made
// during the static initialisation of another file is not overwritten later.
ModelReferences* gReferences = nullptr;
ScreenStack gDefaultStack;
ScreenStack* gStack = nullptr;
PrintService gDefaultPrint;
PrintService* gPrint = nullptr;

}  // namespace

std::string ModelReferences::ReferenceText(const char* /*path*/, char* letter,
                                           std::string* currency, char* printChar) {
    // The path is ignored. The none value goes through the same formatting as a real value, which
    // also receives the three output arguments.
    return CTextReplacer::ReferenceValueText(EVariant::NULLVariant, letter, currency, printChar);
}

ModelReferences& ModelReferences::get() {
    return gReferences ? *gReferences : gDefaultReferences;
}

void ModelReferences::install(ModelReferences* references) {
    gReferences = references;
}

ScreenStack& ScreenStack::get() {
    return gStack ? *gStack : gDefaultStack;
}

// Only the pointer is kept, so the stack must outlive its use here, or be replaced by
// install(nullptr) before it is destroyed.
void ScreenStack::install(ScreenStack* stack) {
    gStack = stack;
}

bool PrintService::Print(const char* /*script*/, bool /*flag*/, const char* /*file*/,
                         bool /*preview*/, bool* cancelled) {
    // Cleared so that the caller can tell this failure from a cancellation by the user.
    if (cancelled) *cancelled = false;
    return false;
}

PrintService& PrintService::get() {
    return gPrint ? *gPrint : gDefaultPrint;
}

void PrintService::install(PrintService* service) {
    gPrint = service;
}
