#pragma once

// Cache: the memo of rule results for one evaluation pass.
//
// One process-wide table of slots. A rule keeps a handle (its first slot); each component that
// evaluates the rule gets one slot chained from that handle, for the life of the process. A slot
// holds the rule's last result and the evaluation pass it belongs to. Cache::Reset drops every
// remembered value at once (every write through the model root and every structural action
// calls it) by starting a new pass, so it costs the same for any number of slots; the cache is on
// from the first read or validation onwards. Once the table is full, further (rule, component)
// pairs get no slot and their rules are computed on every call.
//
// A lookup costs the same however many components evaluated the rule: besides the chains, the
// slots are indexed by (handle, component).
//
// A rule memoises itself with one line (Component::Memo, see Component.h):
//
//     EVariant CBlokSpec::Bedrag(const EVariant&, bool, bool) {
//         return Memo([&] { ... compute ...; return total; });
//     }

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <utility>

#include "runtime/values/EVariant.h"

class Component;

class Cache {
public:
    struct _CacheSlot {
        EVariant value;                     // the remembered rule result
        unsigned pass = 0;                  // the pass of the value; valid in the current pass
        const Component* object = nullptr;  // the component the slot belongs to
        unsigned next = 0;                  // next slot of the same rule; a non-slot ends it
    };

    // Allocates n slots when no table exists and n > 0; otherwise nothing.
    static void Create(unsigned n);
    // Frees the table; the count of handed-out slots is kept.
    static void Delete();
    // Makes every remembered value invalid (a new evaluation pass).
    static void Reset();
    // Switches the cache on (resetting it when it was off); Off undoes one On.
    static void On();
    static void Off();
    static bool IsOn() { return _level != 0; }

    // Hands out the next slot number for object (initialised when it lies inside the table);
    // returns it even when it lies beyond the table.
    static unsigned New(const Component* object);
    static bool IsSlotNr(unsigned n) { return n < _lastslot && n < _MAXSLOTS; }
    static bool IsValid(unsigned n) { return IsSlotNr(n) && IsOn() && _slots[n].pass == _pass; }
    // The slot of object in the chain that starts at handle, appended when missing; the table
    // size (no slot) when handle is no slot, the cache is off or the table is full.
    static unsigned GetSlot(unsigned handle, const Component* object);
    // Slot n's value; the none value when n is no slot number.
    static const EVariant& GetValue(unsigned n);
    // Stores a copy of value (currency included) in slot n when n is a slot and the cache is on.
    static bool SetValue(unsigned n, const EVariant& value);

    // A debug build stops the process when a memoised rule is asked again for the same component
    // while it computes: every chain of rules must end at stored values, and a cycle would
    // otherwise recurse until the stack runs out (or, with a stored half result, give a wrong
    // value). Begin registers (handle, object) and stops on a repeat; End removes it.
    class Bezig {
    public:
        Bezig(unsigned handle, const Component* object);
        ~Bezig();
        Bezig(const Bezig&) = delete;
        Bezig& operator=(const Bezig&) = delete;

    private:
        unsigned m_handle;
        const Component* m_object;
    };

    static unsigned MaxSlots() { return _MAXSLOTS; }
    static unsigned LastSlot() { return _lastslot; }

    // The memo protocol of one rule; the function-local handle is per compute type, so per rule
    // (each lambda has its own type). R is EVariant, bool, int, long or double.
    template <class F>
    static auto Memo(const Component* object, F&& compute) -> std::invoke_result_t<F&>;

private:
    template <class R>
    static R As(const EVariant& value);

    // The slot of (handle, object) in the chains.
    struct SlotKey {
        unsigned handle;
        const Component* object;
        bool operator==(const SlotKey&) const = default;
    };
    struct SlotKeyHash {
        std::size_t operator()(const SlotKey& key) const noexcept {
            return std::hash<const void*>()(key.object) * 31u + key.handle;
        }
    };

    // Hands out slot number _lastslot (initialised when it lies inside the table).
    static unsigned NewSlot(const Component* object);
    // The chain walk from a slot that is no handle of New (no index for it).
    static unsigned WalkChain(unsigned start, const Component* object);

    static std::unique_ptr<_CacheSlot[]> _slots;
    static unsigned _MAXSLOTS;
    static unsigned _lastslot;
    static int _level;
    static unsigned _pass;
    static std::unordered_map<SlotKey, unsigned, SlotKeyHash> _bySlotKey;
    static std::unordered_map<unsigned, unsigned> _chainEnd;  // handle -> last slot of its chain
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
    static const unsigned handle = New(object);
    const unsigned slot = GetSlot(handle, object);
    if (IsValid(slot)) return As<R>(GetValue(slot));
#ifndef NDEBUG
    const Bezig bezig(handle, object);
#endif
    R result = compute();
    SetValue(slot, EVariant(result));
    return result;
}
