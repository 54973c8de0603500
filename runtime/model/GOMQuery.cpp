// Path queries of the model root, reads and writes by ids, and validation.

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/model/Cache.h"
#include "runtime/model/GOM.h"
#include "runtime/model/ModelHost.h"

namespace {

// Only the first 255 characters of a path are resolved.
constexpr std::size_t kMaxPath = 255;

// The names of a path: the text between "." separators, empty names skipped.
std::vector<std::string> SplitNames(std::string_view path) {
    std::vector<std::string> names;
    std::size_t from = 0;
    while (from <= path.size()) {
        std::size_t to = path.find('.', from);
        if (to == std::string_view::npos) to = path.size();
        if (to > from) names.emplace_back(path.substr(from, to - from));
        from = to + 1;
    }
    return names;
}

// Switches the evaluation cache on for a read or validation pass; it stays on.
void CacheOn() {
    if (!Cache::IsOn()) Cache::On();
}

}  // namespace

void CGOM::KnowPersonIds() {
    if (sPersonIdsKnown) return;
    sAangeverId = ObjectID("aangever", RootIndex());
    sPartnerId = ObjectID("partner", RootIndex());
    sPersonIdsKnown = true;
}

int CGOM::Query(const char* path, int* object, int* member, int start, GomRefType* kind) {
    if (IsOffLine()) return -1;

    std::string_view text = path ? std::string_view(path) : std::string_view();
    if (text.size() > kMaxPath) text = text.substr(0, kMaxPath);

    KnowPersonIds();
    const int rootIndex = RootIndex();
    if (start < 0 || start >= Count()) start = rootIndex;

    int foundObject = -1;
    int foundMember = -1;
    int result = -1;

    if (!text.empty() && text.front() == '/') {
        start = rootIndex;
        text.remove_prefix(1);
    }
    const std::vector<std::string> names = SplitNames(text);
    std::size_t next = 0;

    // The two persons are named relative to the selected one, at the root only.
    if (start == rootIndex && next < names.size()) {
        if (names[next] == "aangifte") {
            start = PartnerSelected() ? sPartnerId : sAangeverId;
            result = start;
            ++next;
        } else if (names[next] == "ander") {
            start = PartnerSelected() ? sAangeverId : sPartnerId;
            result = start;
            ++next;
        }
    }

    int current = start;
    for (; next < names.size(); ++next) {
        const std::string& name = names[next];
        if (next + 1 < names.size()) {
            // A name followed by another is a child of the current object.
            foundObject = ObjectID(name.c_str(), current);
            if (foundObject < 0) break;
            current = foundObject;
            continue;
        }
        // The last name: a member (a rule when it ends in "()"), else a child of that name.
        std::string last = name;
        GomRefType wanted = GRT_SAVED;
        if (last.size() >= 3 && last.compare(last.size() - 2, 2, "()") == 0) {
            last.resize(last.size() - 2);
            wanted = GRT_RULE;
        }
        const Component* c = Index(current);
        const int id = c ? c->MethodID(last.c_str(), wanted) : -1;
        if (id >= 0) {
            foundObject = current;
            foundMember = id;
            result = id;
        } else {
            foundObject = ObjectID(last.c_str(), current);
            if (foundObject >= 0) result = foundObject;
        }
    }

    if (object) *object = foundObject;
    if (member) *member = foundMember;
    if (kind) {
        GomRefType found = GRT_NONE;
        if (foundObject >= 0) {
            found = GRT_OBJECT;
            if (foundMember >= 0) MemberInfo(Index(foundObject), foundMember, &found, nullptr);
        }
        *kind = found;
    }
    return result;
}

EVariant CGOM::Query(int object, int member, const EVariant& value, bool raw, bool* changed) {
    if (value.IsNone()) {
        CacheOn();
    } else {
        // A write can change any rule.
        Cache::Reset();
    }
    Component* c = object >= 0 ? Index(object) : nullptr;
    if (!c) return EVariant::NULLVariant;
    if (member < 0) return EVariant(c->Valid());
    return c->Method(member, value, raw, changed, false);
}

bool CGOM::ExternalValidate(int object, int member, const char* text, BaseController* controller) {
    CacheOn();
    Component* c = Index(object);
    return c && c->QueryValidate(member, text, controller);
}

bool CGOM::QueryValidateValue(int object, int member, const char* text) {
    CacheOn();
    Component* c = Index(object);
    return c && c->QueryValidateValue(member, text);
}

void CGOM::evtValueSet(bool before, int object, int member) {
    if (Component* c = Index(object)) c->evtValueSet(before, member);
}
