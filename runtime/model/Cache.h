#pragma once

// Cache: the memo of rule results for one evaluation pass.
//
// One process-wide table of (rule, component) pairs. Each memoised rule gets a number the first
// time it runs; each component that evaluates the rule gets an entry for the pair, found by one
// probe of a flat open-addressing index. An entry holds the rule's last result and the
// evaluation pass it belongs to. Cache::Reset drops every remembered value at once (every write
// through the model root and every structural action calls it) by starting a new pass, so it
// costs the same for any number of entries; the cache is on from the first read or validation
// onwards.
//
// The table cannot fill up. Create sizes it for a start; when it is full, the entries that the
// current pass has not asked for are dropped (their values are stale anyway, and components of
// a return that was closed are never asked again), and when that leaves less than half of it
// free, it doubles. So every pair a pass asks for is remembered however many returns and models
// a session opens; a pair without an entry would be computed on every call, and every rule that
// reads it again.
//
// A rule memoises itself with one line (Component::Memo, see Component.h):
//
//     EVariant CBlokSpec::Bedrag(const EVariant&, bool, bool) {
//         return Memo([&] { ... compute ...; return total; });
//     }

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "runtime/values/EVariant.h"

class Component;

class Cache {
public:
    // Makes a table with room for n pairs when none exists and n > 0; otherwise nothing.
    static void Create(unsigned n);
    // Frees the table: until the next Create nothing is remembered.
    static void Delete();
    // Makes every remembered value invalid (a new evaluation pass).
    static void Reset();
    // Switches the cache on (resetting it when it was off); Off undoes one On.
    static void On();
    static void Off();
    static bool IsOn() { return _level != 0; }

    // The number of pairs the table holds before it makes room (0 without a table), and the
    // number it holds now.
    static unsigned MaxSlots() { return _room; }
    static unsigned Pairs() { return static_cast<unsigned>(_slots.size()); }

    // A new rule number (never 0).
    static unsigned NewRule();

    // A debug build stops the process when a memoised rule is asked again for the same component
    // while it computes: every chain of rules must end at stored values, and a cycle would
    // otherwise recurse until the stack runs out (or, with a stored half result, give a wrong
    // value). Begin registers (rule, object) and stops on a repeat; End removes it.
    class Bezig {
    public:
        Bezig(unsigned rule, const Component* object);
        ~Bezig();
        Bezig(const Bezig&) = delete;
        Bezig& operator=(const Bezig&) = delete;

    private:
        unsigned m_rule;
        const Component* m_object;
    };

    // The memo protocol of one rule; the function-local rule number is per compute type, so per
    // rule (each lambda has its own type). R is EVariant, bool, int, long or double.
    template <class F>
    static auto Memo(const Component* object, F&& compute) -> std::invoke_result_t<F&>;

private:
    static constexpr unsigned kGeen = ~0u;  // no entry

    struct Slot {
        EVariant value;                     // the remembered rule result
        const Component* object = nullptr;  // the pair
        unsigned rule = 0;
        unsigned pass = 0;   // the pass of the value; valid in the current pass
        unsigned asked = 0;  // the last pass that asked for the pair
    };
    // One place of the index: the pair's slot number plus one (0: a free place) and bits of its
    // hash, so that a probe reads a slot only when they match. Eight bytes a place keep the
    // index of a whole return within the processor's cache.
    struct Plaats {
        unsigned slot = 0;
        unsigned tag = 0;
    };

    template <class R>
    static R As(const EVariant& value);

    // The slot of the pair, added when missing and marked as asked in this pass; kGeen without a
    // table or when the cache is off.
    static unsigned Find(unsigned rule, const Component* object);
    // Stores the result of the pair that Find gave slot (found again when the slots were
    // renumbered since, as generation tells).
    static void Store(unsigned rule, const Component* object, unsigned slot, unsigned generation,
                      const EVariant& value);
    static std::uint64_t Hash(unsigned rule, const Component* object);
    // Drops the pairs the current pass has not asked for (renumbering the slots) and doubles the
    // room until at least half of it is free.
    static void MakeRoom();
    // Makes the index at least twice as long as the pairs it holds and enters every slot.
    static void Reindex(std::size_t places);

    static std::vector<Plaats> _index;  // a power of two long, at most half of it in use
    static std::vector<Slot> _slots;    // by slot number, in the order the pairs were added
    static unsigned _room;
    static unsigned _shift;       // 64 less the index length's power of two
    static unsigned _generation;  // counts renumberings of the slots
    static unsigned _rules;
    static int _level;
    static unsigned _pass;
};

template <class R>
R Cache::As(const EVariant& value) {
    if constexpr (std::is_same_v<R, EVariant>) {
        return value;
    } else if constexpr (std::is_same_v<R, bool>) {
        return Bool(value);
    } else if constexpr (std::is_same_v<R, int>) {
        return Int(value);
    } else if constexpr (std::is_same_v<R, long>) {
        return Long(value);
    } else {
        static_assert(std::is_same_v<R, double>,
                      "a memoised rule returns EVariant, bool, int, "
                      "long or double");
        return Double(value);
    }
}

template <class F>
auto Cache::Memo(const Component* object, F&& compute) -> std::invoke_result_t<F&> {
    using R = std::invoke_result_t<F&>;
    static const unsigned rule = NewRule();
    const unsigned slot = Find(rule, object);
    if (slot != kGeen && _slots[slot].pass == _pass) return As<R>(_slots[slot].value);
#ifndef NDEBUG
    const Bezig bezig(rule, object);
#endif
    const unsigned generation = _generation;
    R result = compute();
    if (slot != kGeen) Store(rule, object, slot, generation, EVariant(result));
    return result;
}
