#include "Cache.h"

std::unique_ptr<Cache::_CacheSlot[]> Cache::_slots;
unsigned Cache::_MAXSLOTS = 0;
unsigned Cache::_lastslot = 0;
int Cache::_level = 0;

void Cache::Create(unsigned n) {
    if (_slots || n == 0) return;
    _slots = std::make_unique<_CacheSlot[]>(n);
    for (unsigned i = 0; i < n; ++i)
        _slots[i].next = n;
    _MAXSLOTS = n;
}

void Cache::Delete() {
    _slots.reset();
    _MAXSLOTS = 0;
}

void Cache::Reset() {
    const unsigned n = _lastslot < _MAXSLOTS ? _lastslot : _MAXSLOTS;
    for (unsigned i = 0; i < n; ++i)
        _slots[i].valid = false;
}

void Cache::On() {
    if (_level == 0) Reset();
    ++_level;
}

void Cache::Off() {
    --_level;
}

unsigned Cache::New(const Component* object) {
    const unsigned n = _lastslot;
    if (n < _MAXSLOTS) {
        _CacheSlot& slot = _slots[n];
        slot.valid = false;
        slot.object = object;
        slot.next = _MAXSLOTS;
    }
    if (_lastslot + 1 != 0) ++_lastslot;
    return n;
}

unsigned Cache::GetSlot(unsigned handle, const Component* object) {
    if (!IsSlotNr(handle) || !IsOn()) return _MAXSLOTS;
    unsigned n = handle;
    while (_slots[n].object != object && IsSlotNr(_slots[n].next))
        n = _slots[n].next;
    if (_slots[n].object == object) return n;
    if (_lastslot >= _MAXSLOTS) return _MAXSLOTS;
    const unsigned added = New(object);
    _slots[n].next = added;
    return added;
}

const EVariant& Cache::GetValue(unsigned n) {
    if (!IsSlotNr(n)) return EVariant::NULLVariant;
    return _slots[n].value;
}

bool Cache::SetValue(unsigned n, const EVariant& value) {
    if (!IsSlotNr(n) || !IsOn()) return false;
    _slots[n].value.AssignWithValuta(value);
    _slots[n].valid = true;
    return true;
}
