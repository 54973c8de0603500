/*
 * Keeps rule results in a vector of slots, reached through an open-addressing index of slot
 * numbers. A lookup finds or adds the slot of a pair, the rule computes when that slot's pass is
 * not the current one, and the result is stored under the current pass. Computing one rule can ask
 * for others, which may renumber the slots; the generation counter then makes the store look its
 * pair up again. The shared static state has no locking, so calls must not overlap between
 * threads.
 */
#include "runtime/model/Cache.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstdlib>
#include <unordered_map>
#include <utility>

std::vector<Cache::Plaats> Cache::_index;
std::vector<Cache::Slot> Cache::_slots;
unsigned Cache::_room = 0;
// Reindex sets the real shift before its first use: Find returns early while _room is 0.
unsigned Cache::_shift = 64;
unsigned Cache::_generation = 0;
unsigned Cache::_rules = 0;
int Cache::_level = 0;
// Slots start in pass 0, so nothing is valid before the first value is stored.
unsigned Cache::_pass = 1;

namespace {

// The memoised rules computing now, by (rule, object).
std::unordered_map<const Component*, std::vector<unsigned>>& InBerekening() {
    static std::unordered_map<const Component*, std::vector<unsigned>> bezig;
    return bezig;
}

// The index's length to start with (a power of two); it doubles as pairs are added.
constexpr std::size_t kEersteIndex = 1024;

}  // namespace

Cache::Bezig::Bezig(unsigned rule, const Component* object) : m_rule(rule), m_object(object) {
    std::vector<unsigned>& rules = InBerekening()[object];
    // The same rule may be computing for another component; only a repeat for this object is a
    // cycle.
    if (std::find(rules.begin(), rules.end(), rule) != rules.end()) {
        std::fprintf(stderr,
                     "a memoised rule (number %u) was asked again while it computes: the rules "
                     "form a cycle\n",
                     rule);
        std::abort();
    }
    rules.push_back(rule);
}

Cache::Bezig::~Bezig() {
    auto it = InBerekening().find(m_object);
    if (it == InBerekening().end()) return;
    std::vector<unsigned>& rules = it->second;
    rules.erase(std::remove(rules.begin(), rules.end(), m_rule), rules.end());
    if (rules.empty()) InBerekening().erase(it);
}

void Cache::Create(unsigned n) {
    if (_room != 0 || n == 0) return;
    // The cap of 2^30 lets MakeRoom double once more, to 2^31, without overflowing the unsigned
    // room.
    _room = std::min(n, 1u << 30);
    Reindex(kEersteIndex);
}

void Cache::Delete() {
    _room = 0;
    std::vector<Plaats>().swap(_index);
    std::vector<Slot>().swap(_slots);
    // A rule still computing sees the new generation in Store, and its second lookup gives kGeen
    // instead of a freed slot.
    ++_generation;
}

void Cache::Reset() {
    if (++_pass != 0) return;
    // The pass number went round: forget every pass, once in four billion resets.
    for (Slot& slot : _slots)
        slot.pass = slot.asked = 0;
    _pass = 1;
}

void Cache::On() {
    // Only the outermost On starts a new pass; a nested one keeps the values already computed.
    if (_level == 0) Reset();
    ++_level;
}

void Cache::Off() {
    --_level;
}

unsigned Cache::NewRule() {
    return ++_rules;
}

std::uint64_t Cache::Hash(unsigned rule, const Component* object) {
    // Fibonacci hashing of the pair: the top bits of the product pick the place, the bits below
    // them make the tag.
    const auto key = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(object)) ^
                     (static_cast<std::uint64_t>(rule) << 44);
    return key * 0x9E3779B97F4A7C15ull;
}

unsigned Cache::Find(unsigned rule, const Component* object) {
    if (!IsOn() || _room == 0) return kGeen;
    const std::uint64_t hash = Hash(rule, object);
    const auto tag = static_cast<unsigned>(hash >> 16);
    const std::size_t mask = _index.size() - 1;
    auto i = static_cast<std::size_t>(hash >> _shift);
    for (;; i = (i + 1) & mask) {
        const Plaats p = _index[i];
        // A free place proves the pair absent, as places are not freed singly; at least half the
        // index is free, so the probe ends.
        if (p.slot == 0) break;
        if (p.tag != tag) continue;
        Slot& slot = _slots[p.slot - 1];
        if (slot.object == object && slot.rule == rule) {
            slot.asked = _pass;
            return p.slot - 1;
        }
    }
    if (_slots.size() >= _room) {
        MakeRoom();
        // Only a table of a billion pairs, all asked in this pass, stays full.
        return _slots.size() < _room ? Find(rule, object) : kGeen;
    }
    // With 1024 places the 513th pair gives 1026 and doubles the index. The place in i is then
    // outdated, so the lookup starts again.
    if (2 * (_slots.size() + 1) > _index.size()) {
        Reindex(2 * _index.size());
        return Find(rule, object);
    }
    _slots.push_back(Slot{EVariant(), object, rule, 0, _pass});
    _index[i] = Plaats{static_cast<unsigned>(_slots.size()), tag};
    return static_cast<unsigned>(_slots.size() - 1);
}

void Cache::Store(unsigned rule, const Component* object, unsigned slot, unsigned generation,
                  const EVariant& value) {
    if (!IsOn()) return;
    if (generation != _generation) slot = Find(rule, object);
    if (slot == kGeen) return;
    _slots[slot].value.AssignWithValuta(value);
    _slots[slot].pass = _pass;
}

void Cache::MakeRoom() {
    std::vector<Slot> kept;
    for (Slot& slot : _slots)
        if (slot.asked == _pass) kept.push_back(std::move(slot));
    // Room 1000 with 600 pairs kept becomes 2000, since 600 exceeds 500; with 400 kept it stays
    // 1000.
    while (kept.size() > _room / 2 && _room <= (1u << 30))
        _room *= 2;
    _slots = std::move(kept);
    ++_generation;
    Reindex(kEersteIndex);
}

void Cache::Reindex(std::size_t places) {
    while (places < 2 * (_slots.size() + 1))
        places *= 2;
    _index.assign(places, Plaats{});
    // For 1024 places the shift is 54, so the top 10 hash bits give a place from 0 to 1023.
    _shift = 64 - static_cast<unsigned>(std::countr_zero(places));
    const std::size_t mask = places - 1;
    for (std::size_t n = 0; n < _slots.size(); ++n) {
        const std::uint64_t hash = Hash(_slots[n].rule, _slots[n].object);
        auto i = static_cast<std::size_t>(hash >> _shift);
        while (_index[i].slot != 0)
            i = (i + 1) & mask;
        _index[i] = Plaats{static_cast<unsigned>(n + 1), static_cast<unsigned>(hash >> 16)};
    }
}
