#include "runtime/model/Cache.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

std::unique_ptr<Cache::_CacheSlot[]> Cache::_slots;
unsigned Cache::_MAXSLOTS = 0;
unsigned Cache::_lastslot = 0;
int Cache::_level = 0;
// Slots start in pass 0, so nothing is valid before the first value is stored.
unsigned Cache::_pass = 1;
std::unordered_map<Cache::SlotKey, unsigned, Cache::SlotKeyHash> Cache::_bySlotKey;
std::unordered_map<unsigned, unsigned> Cache::_chainEnd;

namespace {

// The memoised rules computing now, by (handle, object).
std::unordered_map<const Component*, std::vector<unsigned>>& InBerekening() {
    static std::unordered_map<const Component*, std::vector<unsigned>> bezig;
    return bezig;
}

}  // namespace

Cache::Bezig::Bezig(unsigned handle, const Component* object) : m_handle(handle), m_object(object) {
    std::vector<unsigned>& handles = InBerekening()[object];
    if (std::find(handles.begin(), handles.end(), handle) != handles.end()) {
        std::fprintf(stderr,
                     "a memoised rule (handle %u) was asked again while it computes: the rules "
                     "form a cycle\n",
                     handle);
        std::abort();
    }
    handles.push_back(handle);
}

Cache::Bezig::~Bezig() {
    auto it = InBerekening().find(m_object);
    if (it == InBerekening().end()) return;
    std::vector<unsigned>& handles = it->second;
    handles.erase(std::remove(handles.begin(), handles.end(), m_handle), handles.end());
    if (handles.empty()) InBerekening().erase(it);
}

void Cache::Create(unsigned n) {
    if (_slots || n == 0) return;
    _slots = std::make_unique<_CacheSlot[]>(n);
    for (unsigned i = 0; i < n; ++i)
        _slots[i].next = n;
    _MAXSLOTS = n;
    _bySlotKey.clear();
    _chainEnd.clear();
}

void Cache::Delete() {
    _slots.reset();
    _MAXSLOTS = 0;
    _bySlotKey.clear();
    _chainEnd.clear();
}

void Cache::Reset() {
    if (++_pass != 0) return;
    // The pass number went round: forget every pass, once in four billion resets.
    const unsigned n = _lastslot < _MAXSLOTS ? _lastslot : _MAXSLOTS;
    for (unsigned i = 0; i < n; ++i)
        _slots[i].pass = 0;
    _pass = 1;
}

void Cache::On() {
    if (_level == 0) Reset();
    ++_level;
}

void Cache::Off() {
    --_level;
}

unsigned Cache::NewSlot(const Component* object) {
    const unsigned n = _lastslot;
    if (n < _MAXSLOTS) {
        _CacheSlot& slot = _slots[n];
        slot.pass = 0;
        slot.object = object;
        slot.next = _MAXSLOTS;
    }
    if (_lastslot + 1 != 0) ++_lastslot;
    return n;
}

unsigned Cache::New(const Component* object) {
    const unsigned n = NewSlot(object);
    if (n < _MAXSLOTS) {
        // A new handle: the first slot of a chain.
        _bySlotKey[SlotKey{n, object}] = n;
        _chainEnd[n] = n;
    }
    return n;
}

unsigned Cache::WalkChain(unsigned start, const Component* object) {
    unsigned n = start;
    while (_slots[n].object != object && IsSlotNr(_slots[n].next))
        n = _slots[n].next;
    if (_slots[n].object == object) return n;
    if (_lastslot >= _MAXSLOTS) return _MAXSLOTS;
    const unsigned added = NewSlot(object);
    _slots[n].next = added;
    return added;
}

unsigned Cache::GetSlot(unsigned handle, const Component* object) {
    if (!IsSlotNr(handle) || !IsOn()) return _MAXSLOTS;
    const auto end = _chainEnd.find(handle);
    if (end == _chainEnd.end()) return WalkChain(handle, object);
    const auto found = _bySlotKey.find(SlotKey{handle, object});
    if (found != _bySlotKey.end()) return found->second;
    if (_lastslot >= _MAXSLOTS) return _MAXSLOTS;
    // Appended to the chain, as the walk would.
    const unsigned added = NewSlot(object);
    _slots[end->second].next = added;
    end->second = added;
    _bySlotKey.emplace(SlotKey{handle, object}, added);
    return added;
}

const EVariant& Cache::GetValue(unsigned n) {
    if (!IsSlotNr(n)) return EVariant::NULLVariant;
    return _slots[n].value;
}

bool Cache::SetValue(unsigned n, const EVariant& value) {
    if (!IsSlotNr(n) || !IsOn()) return false;
    _slots[n].value.AssignWithValuta(value);
    _slots[n].pass = _pass;
    return true;
}
