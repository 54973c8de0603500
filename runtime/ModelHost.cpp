/*
 * Gives the fallback answers of the host interface and holds the one pointer through which the
 * runtime finds its host. install() stores that pointer, and get() reads it on each call and turns
 * to the static default object when it is null. A host that overrides a method replaces its answer
 * here.
 */
#include "ModelHost.h"

#include <cstdio>

#include "Cache.h"
#include "Component.h"
#include "EVariant.h"

namespace {

class DefaultHost final : public ModelHost {
public:
    int Jaar() const override { return 2012; }
};

DefaultHost gDefaultHost;
ModelHost* gHost = nullptr;

}  // namespace

int ModelHost::ProgrammaType() const {
    return ('Z' << 8) | 'Q';
}

const char* ModelHost::ProgrammaCode() const {
    return "ZQ";
}

const char* ModelHost::GetBinDir() const {
    return "";
}

const char* ModelHost::GetResDir() const {
    return "";
}

const char* ModelHost::GetDatDir() const {
    return "";
}

const char* ModelHost::GetAppDatDir() {
    return "";
}

char* ModelHost::GetReposStream(const char* /*name*/, const char* /*type*/, long* size) {
    // Size 0 goes with the null result; an entry that exists but is empty would report 1.
    if (size) *size = 0;
    return nullptr;
}

void ModelHost::FreeReposBuffer(const char* /*type*/) {}

const char* ModelHost::GetMelding(int /*number*/, bool* found) {
    if (found) *found = false;
    return "Foutmelding(of ~bestand) niet gevonden.";
}

int ModelHost::ShowMessage(int /*severity*/, const char* text, int /*style*/, const char* title) {
    std::fprintf(stderr, "%s\n%s\n", title ? title : "", text ? text : "");
    std::fflush(stderr);
    return 1;
}

void ModelHost::CreateMessage(int /*severity*/, const char* /*text*/, BaseController* /*focus*/,
                              int /*style*/) {}

bool ModelHost::DoNotifyUsers(int /*object*/, int /*member*/) {
    return true;
}

EVariant ModelHost::QuerySet(int object, int member, const EVariant& value, bool raw,
                             bool* changed) {
    Cache::Reset();
    // An unknown object and a negative member both return before changed is written, so a caller
    // that reads changed must set it beforehand.
    Component* component = Component::Index(object);
    if (!component) return EVariant::NULLVariant;
    if (member < 0) return EVariant(component->Valid());
    return component->Method(member, value, raw, changed, false);
}

ModelHost& ModelHost::get() {
    return gHost ? *gHost : gDefaultHost;
}

void ModelHost::install(ModelHost* host) {
    // The pointer is stored as is: a host must outlive its installation, or be replaced before it
    // is destroyed.
    gHost = host;
}
