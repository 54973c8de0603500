#include "runtime/model/Component.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "runtime/model/ModelHost.h"
#include "runtime/model/Transaction.h"
#include "runtime/text/MessageKinds.h"
#include "runtime/values/EDatum.h"

Component** Component::_index = nullptr;
int Component::_indexSize = 0;
short Component::_count = 0;
short Component::root = -1;
Component* Component::_first = nullptr;
Component* Component::_last = nullptr;
short Component::_total = 0;
int Component::_serials = 0;
unsigned Component::_shapeVersion = 0;

bool ComponentArray::_createStatics = true;
int ComponentArray::_total = 0;
ComponentArray* ComponentArray::_first = nullptr;
ComponentArray* ComponentArray::_last = nullptr;

namespace {

// Message numbers of QueryValidate.
constexpr int kMeldingBereik = 1013;
constexpr int kMeldingTeGroot[] = {2410, 2411, 2412};
// Composed message texts stay below this length.
constexpr std::size_t kMaxMessage = 1024;
// Full paths are cut to this length.
constexpr std::size_t kMaxFullName = 255;

// Distance between the two persons' returns (Ander), found once for the process.
struct AnderRange {
    bool known = false;
    int aangever = -1;
    int partner = -1;
    int distance = 0;
};
AnderRange gAnder;

int OwnerIndex(const Component* c) {
    return c && c->Base() ? c->Base()->Item() : -1;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Construction and destruction

Component::Component() {
    if (_count >= MAX_COMPONENTS) {
        std::fprintf(stderr,
                     "Velmora: fatal: the model exceeds %d components; the object index is "
                     "signed 16-bit and cannot number component %d.\n",
                     MAX_COMPONENTS, static_cast<int>(_count) + 1);
        std::fflush(stderr);
        std::abort();
    }
    m_index = _count++;
    m_serial = _serials++;
    ++_shapeVersion;
    m_prev = _last;
    if (_last) _last->m_next = this;
    _last = this;
    if (!_first) _first = this;
}

Component::~Component() {
    // Shared sections this component created go with it (their other owner only borrowed them).
    if (m_createdStatics) ComponentArray::ReleaseStaticsOf(this);

    if (m_owner == this) root = -1;
    ++_shapeVersion;
    m_name.clear();
    if (m_index >= 0 && m_index < _total && m_index < _indexSize && _index[m_index] == this) {
        _index[m_index] = nullptr;
    }
    m_owner = nullptr;
    m_index = -1;
    --_count;
    if (m_prev) m_prev->m_next = m_next;
    if (m_next) m_next->m_prev = m_prev;
    if (_first == this) _first = m_next;
    if (_last == this) _last = m_prev;
    if (_count == 0) {
        // The model is gone: the index table and its numbering start afresh.
        delete[] _index;
        _index = nullptr;
        _indexSize = 0;
        _total = 0;
        _first = _last = nullptr;
    }
}

// ---------------------------------------------------------------------------------------------
// Default virtual operations

int Component::ResolveObjectID(const char* /*name*/) {
    return -1;
}

const MemberTable* Component::ObjectMembers() const {
    return &_classmembers();
}

const MemberTable& Component::_classmembers() {
    static const MemberTable table{nullptr, 0, nullptr};
    return table;
}

void Component::InitData() {}

void Component::ResetDataHook() {}

bool Component::Beantwoord() {
    return false;
}

bool Component::Valid() {
    if (!m_owner || m_owner == this) return true;  // the root, or not (yet) in the tree
    if (m_index < m_owner->m_index) return true;   // the top of a shared section
    return m_owner->Valid();
}

void Component::evtBeforeSetValue(MemberFn /*member*/) {}

void Component::evtAfterSetValue(MemberFn /*member*/) {}

void Component::evtAfterCreate() {}

bool Component::QueryValidateValue(int /*member*/, const char* /*text*/) {
    return true;
}

bool Component::Validate(MemberFn /*member*/, const EVariant& /*value*/,
                         BaseController* /*controller*/) {
    return true;
}

// ---------------------------------------------------------------------------------------------
// Registration and the object index

void Component::Register(const char* name, Component* owner) {
    if (m_name.empty() && name) m_name = name;
    if (owner) m_owner = owner;
    ++_shapeVersion;
}

Component* Component::Index(int i) {
    if (!_index || i < 0 || i >= _indexSize) return nullptr;
    return _index[i];
}

void Component::AllocateIndex() {
    if (_index) return;
    _indexSize = _count;
    _index = new Component*[static_cast<std::size_t>(_indexSize)]();
}

int Component::Init() {
    m_owner = this;
    m_name = "GOM";
    root = m_index;

    Create();

    const int notCreated = ComponentArray::Init();
    if (notCreated > 0) return notCreated;

    AllocateIndex();
    root = _total;
    int numbered = 0;
    for (Component* c = _first; c && numbered < _count; c = c->m_next) {
        if (c->m_static || _total >= _indexSize) continue;
        _index[_total] = c;
        c->m_index = _total;
        ++_total;
        ++numbered;
    }
    ++_shapeVersion;
    return 0;
}

struct Component::Eigendom {
    std::unordered_map<const Component*, std::vector<Component*>> kinderen;
};

void Component::MakeStatic(const Eigendom& eigendom) {
    if (m_static) return;
    m_static = true;
    ++_shapeVersion;
    AllocateIndex();
    if (_total < _indexSize) {
        _index[_total] = this;
        m_index = _total;
        ++_total;
    }
    // Then every component constructed after this one that this one owns, depth first (the
    // serial number gives the place in the construction chain).
    const auto eigen = eigendom.kinderen.find(this);
    if (eigen == eigendom.kinderen.end()) return;
    for (Component* c : eigen->second) {
        if (c->m_serial > m_serial) c->MakeStatic(eigendom);
    }
}

// What the tree's shape gives the lookups, built once per shape in one pass over the index.
struct Component::Shape {
    struct ChildKey {
        int owner;
        std::string_view name;
        bool operator==(const ChildKey&) const = default;
    };
    struct ChildKeyHash {
        std::size_t operator()(const ChildKey& key) const noexcept {
            return std::hash<std::string_view>()(key.name) * 31u + static_cast<unsigned>(key.owner);
        }
    };

    unsigned version = ~0u;
    int indexSize = -1;
    // Components after the root by (owner index, name), in ascending index order.
    std::unordered_map<ChildKey, std::vector<int>, ChildKeyHash> children;
    // The result of ObjectID's scan through the shared sections, by name (it does not depend
    // on the parent when the parent lies after the root).
    std::unordered_map<std::string_view, int> shared;
    // Per index, the lowest and highest index of the components it owns, directly or not, on
    // its own side of the root (lo > hi: none).
    std::vector<int> lo;
    std::vector<int> hi;
    // The components after the root that own the top of a shared section.
    std::vector<int> hosts;
};

const Component::Shape& Component::CurrentShape() {
    static Shape shape;
    if (shape.version == _shapeVersion && shape.indexSize == _indexSize) return shape;
    shape = Shape();
    shape.version = _shapeVersion;
    shape.indexSize = _indexSize;
    if (IsOffLine()) return shape;
    shape.lo.assign(static_cast<std::size_t>(_indexSize), _indexSize);
    shape.hi.assign(static_cast<std::size_t>(_indexSize), -1);
    for (int i = root + 1; i < _indexSize; ++i) {
        const Component* c = _index[i];
        if (c && c->m_owner) shape.children[{c->m_owner->m_index, c->m_name}].push_back(i);
    }
    // The scan through the shared sections, as ScanObjectID walks it.
    int expected = root > 0 ? OwnerIndex(_index[0]) : -1;
    for (int i = 0; i < root; ++i) {
        const Component* c = _index[i];
        if (!c) continue;
        const Component* owner = c->m_owner;
        if (owner && !owner->m_static && owner->m_index != root) {
            expected = owner->m_index;
            shape.hosts.push_back(expected);
        }
        if (owner && owner->m_index == expected) shape.shared.emplace(c->m_name, i);
    }
    std::sort(shape.hosts.begin(), shape.hosts.end());
    shape.hosts.erase(std::unique(shape.hosts.begin(), shape.hosts.end()), shape.hosts.end());
    for (int i = 0; i < _indexSize; ++i) {
        const Component* c = _index[i];
        if (!c || i == root) continue;
        const bool isStatic = i < root;
        int depth = 0;
        for (const Component* a = c->m_owner; a && depth < MAX_COMPONENTS;
             a = a->m_owner, ++depth) {
            const int at = a->m_index;
            if (at < 0 || at >= _indexSize || (at < root) != isStatic) break;
            shape.lo[static_cast<std::size_t>(at)] =
                std::min(shape.lo[static_cast<std::size_t>(at)], i);
            shape.hi[static_cast<std::size_t>(at)] =
                std::max(shape.hi[static_cast<std::size_t>(at)], i);
            if (a->m_owner == a) break;  // the root
        }
    }
    return shape;
}

int Component::ObjectID(const char* name, int parent) {
    if (IsOffLine() || !name || parent < 0 || parent >= _indexSize) return -1;
    // A parent among the shared sections scans them (its answers remembered while the tree keeps
    // its shape); any other looks up its children and then the shared sections by name, as the
    // scan would find them.
    if (parent < root) return ScanObjectID(name, parent);
    const Shape& shape = CurrentShape();
    const auto children = shape.children.find({parent, name});
    if (children != shape.children.end()) {
        for (int i : children->second) {
            if (i > parent) return i;
        }
    }
    if (root > 0) {
        const auto shared = shape.shared.find(name);
        if (shared != shape.shared.end()) return shared->second;
    }
    Component* p = _index[parent];
    const int resolved = p ? p->ResolveObjectID(name) : -1;
    return resolved >= 0 && resolved < _count ? resolved : -1;
}

int Component::ScanObjectID(const char* name, int parent) {
    if (IsOffLine() || !name || parent < 0 || parent >= _indexSize) return -1;
    // The scan's answers for this shape by (parent, name): rules read the same names below the
    // shared sections in every evaluation pass, and each scan walks every shared section after
    // the parent. The names of the keys are kept in the set.
    struct Scans {
        unsigned version = ~0u;
        int indexSize = -1;
        std::unordered_map<Shape::ChildKey, int, Shape::ChildKeyHash> found;
        std::unordered_set<std::string> names;
    };
    static Scans scans;
    // The scan: from the parent onwards, then through the shared sections, where the top of one
    // matches by name alone.
    const auto scan = [name, parent] {
        int expected = parent;
        int i = parent + 1;
        for (int steps = 0; steps < _indexSize; ++steps) {
            if (i >= _indexSize) {
                if (root == 0) break;
                i = 0;
                expected = OwnerIndex(_index[0]);
            }
            if (i == root) break;
            const Component* c = _index[i];
            if (c) {
                if (i < root) {
                    const Component* owner = c->m_owner;
                    if (owner && !owner->m_static && owner->m_index != root)
                        expected = owner->m_index;
                }
                if (c->m_owner && c->m_owner->m_index == expected && c->m_name == name) return i;
            }
            ++i;
        }
        return -1;
    };
    if (scans.version != _shapeVersion || scans.indexSize != _indexSize) {
        scans.found.clear();
        scans.names.clear();
        scans.version = _shapeVersion;
        scans.indexSize = _indexSize;
    }
    auto known = scans.found.find({parent, name});
    if (known == scans.found.end()) {
        const std::string_view kept = *scans.names.emplace(name).first;
        known = scans.found.emplace(Shape::ChildKey{parent, kept}, scan()).first;
    }
    if (known->second >= 0) return known->second;
    Component* p = _index[parent];
    const int resolved = p ? p->ResolveObjectID(name) : -1;
    return resolved >= 0 && resolved < _count ? resolved : -1;
}

// ---------------------------------------------------------------------------------------------
// Members

const MemberEntry* Component::EntryAt(int member) const {
    if (member < 0) return nullptr;
    for (const MemberTable* t = ObjectMembers(); t; t = t->base) {
        if (member < t->count) return &t->entries[member];
        member -= t->count;
    }
    return nullptr;
}

const MemberEntry* Component::EntryNamed(const char* name) const {
    if (!name) return nullptr;
    for (const MemberTable* t = ObjectMembers(); t; t = t->base) {
        for (int i = 0; i < t->count; ++i) {
            if (std::strcmp(t->entries[i].name, name) == 0) return &t->entries[i];
        }
    }
    return nullptr;
}

int Component::MethodID(const char* name) const {
    if (IsOffLine() || !name) return -1;
    int offset = 0;
    for (const MemberTable* t = ObjectMembers(); t; t = t->base) {
        for (int i = 0; i < t->count; ++i) {
            if (std::strcmp(t->entries[i].name, name) == 0) return offset + i;
        }
        offset += t->count;
    }
    return -1;
}

int Component::MethodID(const char* name, GomRefType kind) const {
    if (IsOffLine() || !name) return -1;
    const bool values = kind == GRT_SAVED || kind == GRT_TRANSIENT;
    if (!values && kind != GRT_RULE) return -1;
    int offset = 0;
    for (const MemberTable* t = ObjectMembers(); t; t = t->base) {
        if (values) {
            for (int i = 0; i < t->count && t->entries[i].kind != GRT_RULE; ++i) {
                if (std::strcmp(t->entries[i].name, name) == 0) return offset + i;
            }
        } else {
            for (int i = t->count - 1; i >= 0 && t->entries[i].kind == GRT_RULE; --i) {
                if (std::strcmp(t->entries[i].name, name) == 0) return offset + i;
            }
        }
        offset += t->count;
    }
    return -1;
}

bool Component::MethodCMP(const char* name, MemberFn fn) const {
    const MemberEntry* entry = EntryNamed(name);
    // Pointers to virtual members compare by vtable slot (Itanium C++ ABI), so an override is
    // the same member as the entry of the class that declared it.
    return entry && entry->fn == fn;
}

bool Component::MemberInfo(const Component* object, int member, GomRefType* kind,
                           const char** name) {
    const MemberEntry* entry = object ? object->EntryAt(member) : nullptr;
    if (!entry) return false;
    if (kind) *kind = entry->kind;
    if (name) *name = entry->name;
    return true;
}

bool QueryInfo(int object, int member, GomRefType* kind, const char** name) {
    const Component* c = Component::Index(object);
    if (!c) return false;
    if (member == -1) {
        if (kind) *kind = GRT_OBJECT;
        if (name) *name = c->Name();
        return true;
    }
    return Component::MemberInfo(c, member, kind, name);
}

const char* Component::FullName(int object, int member) {
    static std::string result;
    result.clear();
    const Component* c = Index(object);
    if (!c) return result.c_str();

    // Kept between calls (as the result is): the return file's writer names every saved value.
    static std::vector<const Component*> path;
    path.clear();
    for (const Component* p = c; p && p->m_owner && p->m_owner != p; p = p->m_owner) {
        path.push_back(p);
        if (path.size() > static_cast<std::size_t>(MAX_COMPONENTS)) break;  // a broken tree
    }
    for (auto it = path.rbegin(); it != path.rend(); ++it) {
        if (!result.empty()) result += '.';
        result += (*it)->m_name;
    }
    if (const MemberEntry* entry = c->EntryAt(member)) {
        if (!result.empty()) result += '.';
        result += entry->name;
        if (entry->kind == GRT_RULE) result += "()";
    }
    if (result.size() > kMaxFullName) result.resize(kMaxFullName);
    return result.c_str();
}

EVariant Component::Method(int member, const EVariant& value, bool raw, bool* changed,
                           bool notify) {
    const MemberEntry* entry = EntryAt(member);
    if (!entry) return EVariant::NULLVariant;
    if (changed && entry->kind != GRT_RULE) {
        *changed = (this->*entry->fn)(EVariant::NULLVariant, true, false) != value;
    }
    return (this->*entry->fn)(value, raw, notify);
}

EVariant Component::AccessValue(EVariant& stored, const char* name, const EVariant& value, bool raw,
                                bool notify, UndoLog log) {
    if (!raw && !Valid()) return EVariant(stored.Type(), stored.GetValuta());
    if (!value.IsNone()) {
        const int member = MethodID(name);
        if (log == UndoLog::Record) CTransaction::Add(m_index, member, stored, value);
        stored.TakeKindOf(value);
        stored.Init(value);
        if (notify) ModelHost::get().HostDoNotifyUsers(m_index, member);
    }
    return stored;
}

namespace {

// A nil value of value's kind with its amount subtype and decimals, or its date flags.
EVariant TemplateOf(const EVariant& value) {
    EVariant result;
    result.TakeKindOf(value);
    return result;
}

// The texts of the given messages joined, each left out whole when it would not fit.
std::string JoinMeldingen(const int* numbers, std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) {
        const char* part = ModelHost::get().GetMelding(numbers[i], nullptr);
        if (!part) continue;
        if (text.size() + std::strlen(part) < kMaxMessage) text += part;
    }
    return text;
}

}  // namespace

bool Component::QueryValidate(int member, const char* text, BaseController* controller) {
    const MemberEntry* entry = EntryAt(member);
    if (!entry) return false;
    const EVariant current = (this->*entry->fn)(EVariant::NULLVariant, true, false);
    ModelHost& host = ModelHost::get();

    if (entry->kind == GRT_RULE) {
        // A rule's field cannot take a value too large for it.
        if (current.Type() == AD_WAARDE && current.TeVeelTeWeinig()) {
            const std::string message = JoinMeldingen(kMeldingTeGroot, std::size(kMeldingTeGroot));
            host.CreateMessage(msg::kFout, message.c_str(), nullptr, msg::kStijlStandaard);
            return false;
        }
        return Validate(entry->fn, current, controller);
    }

    EVariant typed = TemplateOf(current);
    typed.Set(text ? text : "");
    if (typed.IsNil()) return true;
    int number = 0;
    if (!typed.Validate(number)) {
        if (number < 1) number = kMeldingBereik;
        // A date's message may name its month and that month's days.
        const char* melding = host.GetMelding(number, nullptr);
        const std::string message = EDatum::MeldingTekst(typed, melding ? melding : "");
        host.CreateMessage(msg::kFout, message.c_str(), controller, msg::kStijlStandaard);
        return false;
    }
    return Validate(entry->fn, typed, controller);
}

void Component::evtValueSet(bool before, int member) {
    const MemberEntry* entry = EntryAt(member);
    if (!entry) return;
    if (before) {
        evtBeforeSetValue(entry->fn);
    } else {
        evtAfterSetValue(entry->fn);
    }
}

// ---------------------------------------------------------------------------------------------
// Reset and copy

int Component::ResetData(bool withInitData) {
    ResetDataHook();
    const EVariant empty("");
    int reset = 0;
    for (const MemberTable* t = ObjectMembers(); t; t = t->base) {
        for (int i = 0; i < t->count; ++i) {
            if (t->entries[i].kind == GRT_RULE) continue;
            (this->*t->entries[i].fn)(empty, true, true);
            ++reset;
        }
    }
    if (withInitData) InitData();
    return reset;
}

int Component::Reset() {
    int reset = 0;
    const int self = m_index;
    auto visit = [&](int i) {
        if (!ContainsObject(self, i)) return;
        if (Component* c = Index(i)) {
            c->ResetData(true);
            ++reset;
        }
    };
    if (IsOnLine() && self >= 0 && self < _indexSize) {
        // Only what this component contains is visited: the shared sections when it holds the
        // section that registered one (or its counterpart), then its own subtree, which lies
        // between the lowest and highest index it owns.
        const Shape& shape = CurrentShape();
        const std::size_t at = static_cast<std::size_t>(self);
        if (!IsStaticObject(self)) {
            // The root holds the shared sections it owns itself.
            bool holdsShared = self == root;
            for (int host : shape.hosts) {
                for (int x : {host, AnderIndex(host)}) {
                    holdsShared = holdsShared || x == self || ContainsObject(self, x);
                }
            }
            if (holdsShared) {
                for (int i = root - 1; i >= 0; --i)
                    visit(i);
            }
        }
        for (int i = shape.hi[at]; i >= shape.lo[at] && i > self; --i)
            visit(i);
    }
    ResetData(true);
    return reset + 1;
}

bool Component::HoldsOnlyEmptyValues() const {
    auto empty = [](const Component* c) {
        for (const MemberTable* t = c->ObjectMembers(); t; t = t->base) {
            for (int i = 0; i < t->count && t->entries[i].kind != GRT_RULE; ++i) {
                Component* self = const_cast<Component*>(c);
                if (!(self->*t->entries[i].fn)(EVariant::NULLVariant, true, false).IsNil()) {
                    return false;
                }
            }
        }
        return true;
    };
    if (!empty(this)) return false;
    if (IsOffLine() || m_index < 0 || m_index >= _indexSize) return true;
    const Shape& shape = CurrentShape();
    const std::size_t at = static_cast<std::size_t>(m_index);
    for (int i = shape.lo[at]; i <= shape.hi[at]; ++i) {
        const Component* c = Index(i);
        if (c && ContainsObject(m_index, i) && !empty(c)) return false;
    }
    return true;
}

int Component::CopyData(Component* from) {
    if (!from) return 0;
    int copied = 0;
    for (const MemberTable* t = ObjectMembers(); t; t = t->base) {
        for (int i = 0; i < t->count; ++i) {
            if (t->entries[i].kind == GRT_RULE) continue;
            const MemberFn fn = t->entries[i].fn;
            (this->*fn)((from->*fn)(EVariant::NULLVariant, true, false), true, true);
            ++copied;
        }
    }
    return copied;
}

int Component::Copy(Component* from) {
    if (!from) return 0;
    int copied = 0;
    const int self = m_index;
    const int source = from->m_index;
    auto firstInside = [](int outer) {
        // The lowest index it owns on its own side of the root (the shared sections a person's
        // section holds lie before it).
        if (outer < 0 || outer >= _indexSize) return -1;
        const int lo = CurrentShape().lo[static_cast<std::size_t>(outer)];
        return lo > outer && lo < _count && ContainsObject(outer, lo) ? lo : -1;
    };
    const int first = IsOnLine() ? firstInside(self) : -1;
    const int firstFrom = IsOnLine() ? firstInside(source) : -1;
    if (first >= 0 && firstFrom >= 0) {
        const int offset = firstFrom - first;
        // A subtree below the root is numbered contiguously (built within its owner's Create),
        // so the walk ends with the first index after it that it does not contain.
        for (int i = first; i < _count && ContainsObject(self, i); ++i) {
            Component* target = Index(i);
            Component* origin = Index(i + offset);
            if (target && origin) target->CopyData(origin);
            ++copied;
        }
    }
    CopyData(from);
    return copied + 1;
}

bool Component::ContainsObject(int outer, int inner) {
    if (outer < 0 || inner < 0 || outer == inner) return false;
    if (IsStaticObject(outer) && !IsStaticObject(inner)) return false;
    const Component* c = Index(inner);
    if (!c || !Index(outer)) return false;

    if (!IsStaticObject(outer) && IsStaticObject(inner)) {
        // Climb to the person's section that registered the shared subtree, then take it or its
        // counterpart, whichever lies at or after outer and nearer to it.
        while (c && c->m_static)
            c = c->m_owner;
        if (!c) return false;
        const int x = c->m_index;
        const int y = AnderIndex(x);
        const int dx = x - outer;
        const int dy = y - outer;
        if (dx < 0 && dy < 0) return false;
        int from;
        if (dx < 0) {
            from = y;
        } else if (dy < 0) {
            from = x;
        } else {
            from = dx <= dy ? x : y;
        }
        if ((from < root) != (outer < root)) return false;
        c = Index(from);
    }

    while (c && c->m_index > outer && c->m_index != root)
        c = c->m_owner;
    return c && c->m_index == outer;
}

int Component::AnderIndex(int index) {
    if (!gAnder.known) {
        if (IsOffLine()) return index;
        gAnder.aangever = ObjectID("aangever", root);
        gAnder.partner = ObjectID("partner", root);
        gAnder.distance = gAnder.partner - gAnder.aangever;
        if (gAnder.distance < 0) gAnder.distance = -gAnder.distance;
        gAnder.known = true;
    }
    const int a = gAnder.aangever;
    const int p = gAnder.partner;
    const int d = gAnder.distance;
    if (a >= 0 && index >= a && index < a + d) return index + d;
    if (p >= 0 && index >= p && index < p + d) return index - d;
    return index;
}

Component* Component::Ander() const {
    return Index(AnderIndex(m_index));
}

// ---------------------------------------------------------------------------------------------
// Member kinds

EVariant TextKind(int maxLength) {
    EVariant v(AD_STRING);
    v.SetMaxLength(maxLength);
    return v;
}

EVariant AmountKind(int decimals) {
    EVariant v(WS_BEDRAG);
    v.SetDecimals(static_cast<unsigned char>(decimals));
    return v;
}

EVariant NumberKind(int decimals) {
    EVariant v(WS_GETAL);
    v.SetDecimals(static_cast<unsigned char>(decimals));
    return v;
}

EVariant DateKind(bool futureAllowed, bool partialAllowed) {
    EVariant v(AD_DATUM);
    v.SetFutureAllowed(futureAllowed);
    v.SetPartialAllowed(partialAllowed);
    return v;
}

// ---------------------------------------------------------------------------------------------
// ComponentArray

ComponentArray::ComponentArray(int indexOrder)
    : m_static(_createStatics), m_indexOrder(indexOrder) {
    ++_total;
    m_prevArray = _last;
    if (_last) _last->m_nextArray = this;
    _last = this;
    if (!_first) _first = this;
}

ComponentArray::~ComponentArray() {
    ReleaseElements();
    if (m_prevArray) m_prevArray->m_nextArray = m_nextArray;
    if (m_nextArray) m_nextArray->m_prevArray = m_prevArray;
    if (_first == this) _first = m_nextArray;
    if (_last == this) _last = m_prevArray;
    m_nextArray = m_prevArray = nullptr;
    if (--_total == 0) _first = _last = nullptr;
}

void ComponentArray::Create(Component* first, int elementSize, int count, const char* name,
                            Component* owner) {
    m_elements = first;
    m_elementSize = elementSize;
    m_count = count;
    m_owner = owner;
    if (m_static && owner) owner->m_createdStatics = true;
    for (int i = count - 1; i >= 0; --i) {
        Component* element = Item(static_cast<unsigned short>(i));
        element->Create();
        element->Register(MakeName(name, i), owner);
        element->evtAfterCreate();
    }
}

Component* ComponentArray::Item(unsigned short i) const {
    if (!m_elements || m_count <= 0) return nullptr;
    const int n = i < m_count ? i : m_count - 1;
    // Elements are laid out m_elementSize bytes apart, each with its Component at the same
    // offset as the first.
    char* base = reinterpret_cast<char*>(m_elements);
    return reinterpret_cast<Component*>(base + static_cast<std::ptrdiff_t>(n) * m_elementSize);
}

const char* ComponentArray::MakeName(const char* name, int i) const {
    // Element names are kept whole: the model has child names of 32 characters and more, and a
    // cut name could not be reached by its path.
    static std::string buffer;
    buffer = name ? name : "";
    if (m_count != 1) buffer += "(" + std::to_string(i) + ")";
    return buffer.c_str();
}

int ComponentArray::Init() {
    int notCreated = 0;
    std::vector<ComponentArray*> statics;
    for (ComponentArray* a = _first; a; a = a->m_nextArray) {
        if (a->IsNotCreated()) {
            ++notCreated;
            continue;
        }
        if (a->m_static) statics.push_back(a);
    }
    std::stable_sort(statics.begin(), statics.end(),
                     [](const ComponentArray* x, const ComponentArray* y) {
                         return x->m_indexOrder < y->m_indexOrder;
                     });
    if (statics.empty()) return notCreated;
    // One pass over the construction chain instead of one per component numbered.
    Component::Eigendom eigendom;
    for (Component* c = Component::_first; c; c = c->m_next) {
        if (c->m_owner) eigendom.kinderen[c->m_owner].push_back(c);
    }
    for (ComponentArray* a : statics) {
        for (int i = 0; i < a->m_count; ++i)
            a->Item(static_cast<unsigned short>(i))->MakeStatic(eigendom);
    }
    return notCreated;
}

void ComponentArray::ReleaseElements() {
    if (m_storage && m_destroy) m_destroy(m_storage, m_count);
    m_storage = nullptr;
    m_destroy = nullptr;
    m_elements = nullptr;
    m_elementSize = 0;
    m_count = 0;
    m_owner = nullptr;
}

void ComponentArray::ReleaseStaticsOf(const Component* owner) {
    for (ComponentArray* a = _first; a; a = a->m_nextArray) {
        if (a->m_static && a->m_owner == owner) a->ReleaseElements();
    }
}
