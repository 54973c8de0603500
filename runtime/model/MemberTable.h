#pragma once

// Member tables: how a model class names its data members and rules.
//
// Every model class lists its data members and rules once, in table order, between
// GOM_MEMBERS(Class, Base) and GOM_END_MEMBERS(), one line each:
//
//     class CRegelSpec : public CRegel {
//     public:
//         GOM_MEMBERS(CRegelSpec, CRegel);
//         GOM_SAVED(sOmschrijving, Omschrijving, TextKind(60));  // field, accessor, kind
//         GOM_SAVED(wBedrag, Bedrag, AD_WAARDE);
//         GOM_TRANSIENT(bTaskDone, TaskDone, AD_BOOLEAN);
//         GOM_TRANSIENT_UNLOGGED(sPin, Pin, TextKind(5));        // never in the undo log
//         GOM_VRULE(EDIOmschrijving);                             // virtual rule
//         GOM_RULE(TXTRegel);                                      // plain rule
//         GOM_END_MEMBERS();
//         ...
//     };
//
// A value line declares the stored EVariant field (initialised to the given kind), its virtual
// accessor (the generic protocol of Component::AccessValue) and its _CMP companion, and adds the
// table entry under the field's name. A rule line declares the rule (to be defined in the .cpp)
// and adds its entry. The table is assembled at compile time in line order; the compiler refuses
// a table whose rules precede a value member, a class whose GOM_MEMBERS names another class, a
// member line outside the block (or two on one line), a missing GOM_END_MEMBERS(), a value line
// without a kind, a base that is no Component, an empty list, and a name that repeats a data
// member's name of the class or of a base class (or a data member under a name a base already
// uses): member indexes of writes are found by name, so a repeat would log, compare and roll
// back the wrong member. GOM_OVERRIDE(Name) declares the override of an inherited
// member-signature function (rule or accessor) with the same default arguments. See the section
// "Writing a model class" of docs/ARCHITECTURE.md.
//
// Sibling classes whose tables hold the same run of members define that run once, as a member
// list macro whose two parameters are named as the lines they stand for, and place it on one line
// of each class's list with GOM_LIST(List); its members enter the table there, in the list's
// order. The macro (its lines joined by backslashes) reads
//
//     #define WOZ_LEDEN(GOM_SAVED, GOM_RULE)
//         GOM_SAVED(sWozObjectNummer, WozObjectNummer, TextKind(12))
//         GOM_RULE(VISWozVooringevuld)
//
// and a class lists GOM_LIST(WOZ_LEDEN); between its other member lines. A list holds saved data
// members and plain rules; every check above holds for its members.

#include <array>
#include <cstddef>
#include <type_traits>
#include <utility>

#include "runtime/values/EVariant.h"

class Component;

// The kind of a member-table entry (and of a resolved model path).
enum GomRefType : int {
    GRT_NONE = 0,       // nothing (an unresolved path)
    GRT_OBJECT = 1,     // an object, not a member
    GRT_SAVED = 2,      // data member saved in the return data file
    GRT_TRANSIENT = 4,  // data member that is not saved and is restored when its undo frame commits
    GRT_RULE = 8,       // rule: a computed value, an action, a text, a check
};

// Whether a write of a data member is recorded in the undo log of the open transaction.
enum class UndoLog : bool { Record, Skip };

// A data member's accessor or a rule: (value, raw, notify) -> value. The none value reads, any
// other value sets; raw skips the applicability test; notify announces a change to the screens.
using MemberFn = EVariant (Component::*)(const EVariant& value, bool raw, bool notify);

struct MemberEntry {
    const char* name;
    MemberFn fn;
    GomRefType kind;
};

// One class's own entries and the table of its base class (null ends the chain).
struct MemberTable {
    const MemberEntry* entries;
    int count;
    const MemberTable* base;
};

// Kinds for GOM_SAVED and GOM_TRANSIENT beyond the plain ones (AD_WAARDE is an amount with 0
// decimals, WS_GETAL a plain number, AD_STRING a text without maximum, AD_DATUM a date with
// both flags off, AD_BOOLEAN, AD_CHAR, AD_DAGMND, AD_TIJD, AD_NONE).
EVariant TextKind(int maxLength);
EVariant AmountKind(int decimals);
EVariant NumberKind(int decimals);
EVariant DateKind(bool futureAllowed, bool partialAllowed);

namespace gom_detail {

template <int Line>
struct At {};

constexpr bool SameName(const char* a, const char* b) {
    while (*a && *a == *b) {
        ++a;
        ++b;
    }
    return *a == *b;
}

// Whether entries (one class's own) repeat a name of a value member of Base's chain, or hold a
// value member under a name Base's chain already uses, or name two entries alike. A repeated
// value-member name would make a write of the base's member be logged, compared and rolled back
// under the derived class's entry. A rule may repeat a rule's name (the derived one hides it).
template <class Base>
consteval bool NoRepeatedNames(const MemberEntry* entries, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        const bool value = entries[i].kind != GRT_RULE;
        if (Base::_gom_named(entries[i].name, !value)) return false;
        for (std::size_t k = 0; k < i; ++k) {
            if (SameName(entries[k].name, entries[i].name)) return false;
        }
    }
    return true;
}

// A member line gives one entry, or a member list's run of entries (GOM_LIST).
constexpr std::size_t EntryCount(const MemberEntry&) {
    return 1;
}
template <std::size_t N>
constexpr std::size_t EntryCount(const std::array<MemberEntry, N>&) {
    return N;
}
template <std::size_t N>
constexpr void Append(std::array<MemberEntry, N>& out, std::size_t& n, const MemberEntry& entry) {
    out[n++] = entry;
}
template <std::size_t N, std::size_t M>
constexpr void Append(std::array<MemberEntry, N>& out, std::size_t& n,
                      const std::array<MemberEntry, M>& entries) {
    for (const MemberEntry& entry : entries)
        out[n++] = entry;
}

constexpr bool ValuesFirst(const MemberEntry* entries, std::size_t count) {
    bool rules = false;
    for (std::size_t i = 0; i < count; ++i) {
        if (entries[i].kind == GRT_RULE) {
            rules = true;
        } else if (rules) {
            return false;
        }
    }
    return true;
}

}  // namespace gom_detail

// Opens the member list of Self, whose direct base is Base. Also gives Self its typed Ander(): the
// counterpart in the other person's return (Component::Ander), as a Self.
#define GOM_MEMBERS(Self, Base)                        \
    using _gom_self = Self;                            \
    using _gom_base = Base;                            \
    static constexpr int _gom_begin = __LINE__;        \
    Self* Ander() const {                              \
        return static_cast<Self*>(Component::Ander()); \
    }                                                  \
    static_assert(std::is_base_of_v<Component, Base>, "GOM_MEMBERS: base is no Component")

// Checks made by every member line once the class is complete.
#define GOM_CHECK_LINE_()                                                       \
    static_assert(std::is_same_v<_gom_closed, _gom_self>,                       \
                  "a member list needs GOM_END_MEMBERS() after its last line"); \
    static_assert(__LINE__ > _gom_begin && __LINE__ < _gom_end,                 \
                  "member lines belong between GOM_MEMBERS and GOM_END_MEMBERS, one a line")

// storage is empty for a field of each component, or "static inline" for a value held once for
// the class (every instance reads and writes the same value); log says whether writes are
// recorded in the undo log.
#define GOM_VALUE_DECL_(storage, log, field, Accessor, ...)                                    \
    static_assert(sizeof(#__VA_ARGS__) > 1, "give the kind of member " #field);                \
    storage EVariant field{__VA_ARGS__};                                                       \
    virtual EVariant Accessor(const EVariant& value = EVariant::NULLVariant, bool raw = false, \
                              bool notify = false) {                                           \
        return AccessValue(field, #field, value, raw, notify, log);                            \
    }                                                                                          \
    bool Accessor##_CMP(MemberFn fn) const {                                                   \
        return MethodCMP(#field, fn);                                                          \
    }
#define GOM_VALUE_(storage, kindtag, log, field, Accessor, ...)                \
    GOM_VALUE_DECL_(storage, log, field, Accessor, __VA_ARGS__)                \
    static constexpr MemberEntry _gom_entry(gom_detail::At<__LINE__>) {        \
        GOM_CHECK_LINE_();                                                     \
        return {#field, static_cast<MemberFn>(&_gom_self::Accessor), kindtag}; \
    }                                                                          \
    static_assert(true)

// A data member saved in the return data file: GOM_SAVED(field, Accessor, kind).
#define GOM_SAVED(field, Accessor, ...) \
    GOM_VALUE_(, GRT_SAVED, UndoLog::Record, field, Accessor, __VA_ARGS__)
// A transient data member: GOM_TRANSIENT(field, Accessor, kind).
#define GOM_TRANSIENT(field, Accessor, ...) \
    GOM_VALUE_(, GRT_TRANSIENT, UndoLog::Record, field, Accessor, __VA_ARGS__)
// A transient data member whose writes are never recorded in the undo log, so that no copy of
// its values is kept there (a PIN): GOM_TRANSIENT_UNLOGGED(field, Accessor, kind). A rollback
// leaves it as it is, and a commit does not put it back.
#define GOM_TRANSIENT_UNLOGGED(field, Accessor, ...) \
    GOM_VALUE_(, GRT_TRANSIENT, UndoLog::Skip, field, Accessor, __VA_ARGS__)
// The same for a value held once for the class instead of once per component.
#define GOM_CLASS_SAVED(field, Accessor, ...) \
    GOM_VALUE_(static inline, GRT_SAVED, UndoLog::Record, field, Accessor, __VA_ARGS__)
#define GOM_CLASS_TRANSIENT(field, Accessor, ...) \
    GOM_VALUE_(static inline, GRT_TRANSIENT, UndoLog::Record, field, Accessor, __VA_ARGS__)

#define GOM_RULE_(virt, Name)                                                           \
    virt EVariant Name(const EVariant& value = EVariant::NULLVariant, bool raw = false, \
                       bool notify = false);                                            \
    static constexpr MemberEntry _gom_entry(gom_detail::At<__LINE__>) {                 \
        GOM_CHECK_LINE_();                                                              \
        return {#Name, static_cast<MemberFn>(&_gom_self::Name), GRT_RULE};              \
    }                                                                                   \
    static_assert(true)

// A rule that derived classes may override (reached through this entry on the dynamic type).
#define GOM_VRULE(Name) GOM_RULE_(virtual, Name)
// A rule that is not virtual.
#define GOM_RULE(Name) GOM_RULE_(, Name)

// A rule entry called Name that leads to an existing member function Accessor (a second name
// under which screens reach the same accessor or rule).
#define GOM_RULE_ALIAS(Name, Accessor)                                         \
    static constexpr MemberEntry _gom_entry(gom_detail::At<__LINE__>) {        \
        GOM_CHECK_LINE_();                                                     \
        return {#Name, static_cast<MemberFn>(&_gom_self::Accessor), GRT_RULE}; \
    }                                                                          \
    static_assert(true)

// The members of a member list macro List(GOM_SAVED, GOM_RULE) on one line of the list (see the
// top of this file).
#define GOM_LIST_SAVED_DECL_(field, Accessor, ...) \
    GOM_VALUE_DECL_(, UndoLog::Record, field, Accessor, __VA_ARGS__)
#define GOM_LIST_RULE_DECL_(Name)                                                  \
    EVariant Name(const EVariant& value = EVariant::NULLVariant, bool raw = false, \
                  bool notify = false);
#define GOM_LIST_SAVED_ENTRY_(field, Accessor, ...) \
    MemberEntry{#field, static_cast<MemberFn>(&_gom_self::Accessor), GRT_SAVED},
#define GOM_LIST_RULE_ENTRY_(Name) \
    MemberEntry{#Name, static_cast<MemberFn>(&_gom_self::Name), GRT_RULE},
#define GOM_LIST(List)                                                                          \
    List(GOM_LIST_SAVED_DECL_, GOM_LIST_RULE_DECL_) static constexpr auto _gom_entry(           \
        gom_detail::At<__LINE__>) {                                                             \
        GOM_CHECK_LINE_();                                                                      \
        return std::to_array<MemberEntry>({List(GOM_LIST_SAVED_ENTRY_, GOM_LIST_RULE_ENTRY_)}); \
    }                                                                                           \
    static_assert(true)

// Declares the override of an inherited accessor or virtual rule, keeping the defaults.
#define GOM_OVERRIDE(Name)                                                         \
    EVariant Name(const EVariant& value = EVariant::NULLVariant, bool raw = false, \
                  bool notify = false) override

// Closes the member list: builds the class's table _classmembers() and ObjectMembers().
#define GOM_END_MEMBERS()                                                                          \
    using _gom_closed = _gom_self;                                                                 \
    static constexpr int _gom_end = __LINE__;                                                      \
    template <int L>                                                                               \
    static consteval std::size_t _gom_count_at() {                                                 \
        if constexpr (requires { _gom_entry(gom_detail::At<L>{}); }) {                             \
            return gom_detail::EntryCount(_gom_entry(gom_detail::At<L>{}));                        \
        } else {                                                                                   \
            return 0;                                                                              \
        }                                                                                          \
    }                                                                                              \
    template <int... I>                                                                            \
    static consteval std::size_t _gom_count(std::integer_sequence<int, I...>) {                    \
        return (std::size_t{0} + ... + _gom_count_at<_gom_begin + I>());                           \
    }                                                                                              \
    template <std::size_t N, int... I>                                                             \
    static consteval std::array<MemberEntry, N> _gom_collect(std::integer_sequence<int, I...>) {   \
        std::array<MemberEntry, N> out{};                                                          \
        std::size_t n = 0;                                                                         \
        (                                                                                          \
            [&] {                                                                                  \
                if constexpr (requires { _gom_entry(gom_detail::At<_gom_begin + I>{}); }) {        \
                    gom_detail::Append(out, n, _gom_entry(gom_detail::At<_gom_begin + I>{}));      \
                }                                                                                  \
            }(),                                                                                   \
            ...);                                                                                  \
        return out;                                                                                \
    }                                                                                              \
    /* Whether this class's chain has an entry called name (valuesOnly: a value member). */        \
    static consteval bool _gom_named(const char* name, bool valuesOnly) {                          \
        using lines = std::make_integer_sequence<int, _gom_end - _gom_begin>;                      \
        constexpr std::size_t count = _gom_count(lines{});                                         \
        constexpr std::array<MemberEntry, count> entries = _gom_collect<count>(lines{});           \
        for (const MemberEntry& entry : entries) {                                                 \
            if ((!valuesOnly || entry.kind != GRT_RULE) && gom_detail::SameName(entry.name, name)) \
                return true;                                                                       \
        }                                                                                          \
        return _gom_base::_gom_named(name, valuesOnly);                                            \
    }                                                                                              \
    static const MemberTable& _classmembers() {                                                    \
        using lines = std::make_integer_sequence<int, _gom_end - _gom_begin>;                      \
        static constexpr std::size_t count = _gom_count(lines{});                                  \
        static_assert(count > 0, "a member list holds at least one member");                       \
        static constexpr std::array<MemberEntry, count> entries = _gom_collect<count>(lines{});    \
        static_assert(gom_detail::ValuesFirst(entries.data(), count),                              \
                      "list the data members before the rules");                                   \
        static_assert(gom_detail::NoRepeatedNames<_gom_base>(entries.data(), count),               \
                      "a member name repeats a data member's name of this class or a base class"); \
        static const MemberTable table{entries.data(), static_cast<int>(count),                    \
                                       &_gom_base::_classmembers()};                               \
        return table;                                                                              \
    }                                                                                              \
    const MemberTable* ObjectMembers() const override {                                            \
        static_assert(std::is_same_v<_gom_self, std::remove_cvref_t<decltype(*this)>>,             \
                      "GOM_MEMBERS names another class");                                          \
        return &_classmembers();                                                                   \
    }                                                                                              \
    static_assert(true)
