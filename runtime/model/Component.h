#pragma once

// Component: base of every object of the return's data model, and ComponentArray, the fixed
// named arrays of child components.
//
// Components form one tree under the model root. Each has an owner, a name and a signed 16-bit
// object index. After Component::Init the index table holds first the static components (the
// sections both persons share), then the root, then every other component in construction
// order; because both persons' returns are built by the same code, the partner's subtree
// mirrors the declarant's at a fixed distance (Ander). Outside the model, data is addressed as
// (object index, member index) or by dotted name. A model holds at most 32,767 components:
// constructing one more is a fatal error (the process stops with a diagnostic), never a
// wrapped index.
//
// How to write a model class: MemberTable.h and docs/ARCHITECTURE.md ("Writing a model class").

#include <cstddef>
#include <new>
#include <string>
#include <type_traits>
#include <utility>

#include "runtime/model/Cache.h"
#include "runtime/model/MemberTable.h"
#include "runtime/values/EVariant.h"

class BaseController;

class Component {
public:
    // The largest number of live components: object indexes are signed 16-bit.
    static constexpr int MAX_COMPONENTS = 32767;

    Component();
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    // --- Virtual operations, in slot order ---

    // Index of an extra child called name that is not in the index's name scan; -1: none.
    virtual int ResolveObjectID(const char* name);
    // The member table of the object's class.
    virtual const MemberTable* ObjectMembers() const;
    // Sets the initial values after a reset with initial data.
    virtual void InitData();
    // Runs first in ResetData.
    virtual void ResetDataHook();
    // Builds the children (ComponentArrayOf::Create for each child array).
    virtual void Create() = 0;
    virtual bool Beantwoord();
    // Applicability: the root applies; a component whose index is lower than its owner's (the
    // top of a shared section) applies; otherwise the owner's Valid(). A component that does
    // not apply reads as empty through every accessor unless raw.
    virtual bool Valid();
    virtual void evtBeforeSetValue(MemberFn member);
    virtual void evtAfterSetValue(MemberFn member);
    virtual void evtAfterCreate();
    virtual bool QueryValidateValue(int member, const char* text);
    virtual bool Validate(MemberFn member, const EVariant& value, BaseController* controller);

    // The base class's own table: no entries, no base table.
    static const MemberTable& _classmembers();
    // No name is taken by the base class (see NoRepeatedNames in MemberTable.h).
    static consteval bool _gom_named(const char*, bool) { return false; }

    // --- Registration and the object index ---

    // Registers the model with this component as root: names it "GOM", builds the tree with
    // Create, fixes the static components and fills the index table. Returns 0, or the number
    // of child arrays that were never created (the index is then not filled).
    int Init();
    // Copies name when the component has none yet; sets owner whenever one is given.
    void Register(const char* name, Component* owner);
    // The name; null before registration.
    const char* Name() const { return m_name.empty() ? nullptr : m_name.c_str(); }
    // The owner (the root is its own owner).
    Component* Base() const { return m_owner; }
    // The object index.
    int Item() const { return m_index; }
    bool IsStatic() const { return m_static; }

    // The component at index i; null outside the table.
    static Component* Index(int i);
    static int Count() { return _count; }
    // Object index of the model root; -1 when there is none.
    static int RootIndex() { return root; }
    static bool IsStaticObject(int i) { return root >= 0 && i >= 0 && i < root; }
    static bool IsOnLine() { return root >= 0 && _index != nullptr; }
    static bool IsOffLine() { return !IsOnLine(); }
    // Changes whenever the tree's shape changes (a component made, destroyed, registered or
    // numbered): what is derived from the shape may be kept while it stays the same.
    static unsigned ShapeVersion() { return _shapeVersion; }

    // Index of the child called name of the component at index parent (shared sections match
    // by name from either person), else the parent's ResolveObjectID; -1 when not found.
    static int ObjectID(const char* name, int parent);

    // --- Members ---

    // Index of the member called name over the table chain (own class first); -1 when not
    // found or off line. With a kind: GRT_SAVED or GRT_TRANSIENT find value members,
    // GRT_RULE finds rules, any other kind finds nothing.
    int MethodID(const char* name) const;
    int MethodID(const char* name, GomRefType kind) const;
    // True when the entry called name holds fn (virtual members compare by slot).
    bool MethodCMP(const char* name, MemberFn fn) const;
    // Kind and name of a member of object; nothing is written for an index outside the chain.
    // Returns whether the member exists.
    static bool MemberInfo(const Component* object, int member, GomRefType* kind,
                           const char** name);
    // The dotted path of an object below the root, with ".member" (and "()" for a rule)
    // appended; member -1: the path alone. The result is overwritten by the next call.
    static const char* FullName(int object, int member);
    // Calls member (value, raw, notify) on this object; with changed, a value member first
    // reports whether value differs from the stored one. A copy of none outside the chain.
    EVariant Method(int member, const EVariant& value, bool raw, bool* changed = nullptr,
                    bool notify = false);
    // Validates text typed for a member: kind check, range check of a rule's amount, then
    // Validate. Failures are queued as error messages; returns false on failure.
    bool QueryValidate(int member, const char* text, BaseController* controller);
    // Calls evtBeforeSetValue (before) or evtAfterSetValue with the member's function.
    void evtValueSet(bool before, int member);

    // --- Reset, copy and the shape of the tree ---

    // Empties every value member (logged and notified), then InitData when asked. Returns the
    // number of members reset.
    int ResetData(bool withInitData);
    // ResetData(true) on everything this component contains, in descending index order, then
    // on itself. Returns the number of components reset.
    int Reset();
    // Whether every value member of this component and of everything below it (on its side of
    // the root) reads empty, raw: a Reset would then change no value.
    bool HoldsOnlyEmptyValues() const;
    // Copies every value member from an object of the same class. Returns the number copied.
    int CopyData(Component* from);
    // Copies a whole subtree from another of the same shape (rows of a block). Returns the
    // number of components copied.
    int Copy(Component* from);
    // Whether the component at inner lies below the one at outer (shared sections lie below
    // both persons' sections).
    static bool ContainsObject(int outer, int inner);
    // The counterpart in the other person's return; itself outside both persons.
    Component* Ander() const;
    static int AnderIndex(int index);

protected:
    // The accessor protocol of every data member (GOM_SAVED, GOM_TRANSIENT ...); log Skip keeps
    // the write out of the undo log (GOM_TRANSIENT_UNLOGGED).
    EVariant AccessValue(EVariant& stored, const char* name, const EVariant& value, bool raw,
                         bool notify, UndoLog log = UndoLog::Record);

    // Memoises a rule's result for the evaluation pass: return Memo([&] { ... });
    template <class F>
    auto Memo(F&& compute) const -> std::invoke_result_t<F&> {
        return Cache::Memo(this, std::forward<F>(compute));
    }

    // Markers the member-table macros expect on every class.
    using _gom_self = Component;
    using _gom_closed = Component;
    static constexpr int _gom_begin = 0;
    static constexpr int _gom_end = 0;

private:
    friend class ComponentArray;

    struct Shape;
    // The lookup structures of the tree as it stands (child names, subtree ranges), rebuilt
    // after any change of the tree's shape.
    static const Shape& CurrentShape();
    // The unindexed name scan of ObjectID (static parents, and as the definition).
    static int ScanObjectID(const char* name, int parent);

    const MemberEntry* EntryAt(int member) const;
    const MemberEntry* EntryNamed(const char* name) const;
    static void AllocateIndex();
    // The components of the construction chain by owner, in chain order (built once for a
    // numbering pass, so that numbering a subtree costs in proportion to its size).
    struct Eigendom;
    // Numbers this component and, depth first in construction order, everything constructed
    // after it that it owns.
    void MakeStatic(const Eigendom& eigendom);

    // Fields in the order of the data model; m_prev and m_serial keep the construction chain
    // sound when components go away.
    Component* m_next = nullptr;
    Component* m_prev = nullptr;
    bool m_static = false;
    bool m_createdStatics = false;  // created a static child array (released with this)
    Component* m_owner = nullptr;
    std::string m_name;
    short m_index = -1;
    int m_serial = 0;

    // Class-wide data; all of it trivially destructible so that components destroyed at exit
    // (elements of shared sections) find it intact.
    static Component** _index;
    static int _indexSize;
    static short _count;
    static short root;
    static Component* _first;
    static Component* _last;
    static short _total;
    static int _serials;
    // Bumped by every change of the tree's shape (construction, destruction, registration,
    // numbering); the lookup structures belong to one value of it.
    static unsigned _shapeVersion;
};

// Kind and name of a member (member -1: kind GRT_OBJECT and the object's name). Returns whether
// anything was found.
bool QueryInfo(int object, int member, GomRefType* kind, const char** name);

// A fixed, named array of child components of one class.
//
// Element i is named "%s(%d)" with the array's name, except in an array of one element, which
// bears the plain name. Elements are built element 0 first; then each element, last to first,
// builds its own children (Create), is registered under its name and gets evtAfterCreate.
// Arrays that exist before the model root is allocated (class-level static arrays) are static:
// their elements become static components shared by both persons, created by the first owner
// whose Create finds them not yet created and destroyed together with that owner.
//
// Static components are numbered first in the object index, array by array. Class-wide arrays
// are constructed by the static initialisers of whichever files include their headers, in an
// order the linker decides, so an array of a model whose indexes are saved gives its place
// explicitly (indexOrder): ranked arrays are numbered by rank, then the unranked ones; arrays of
// one rank in construction order (the order of their declarations within one header).
class ComponentArray {
public:
    static constexpr int kUnranked = 1 << 30;

    ComponentArray() : ComponentArray(kUnranked) {}
    explicit ComponentArray(int indexOrder);
    virtual ~ComponentArray();
    ComponentArray(const ComponentArray&) = delete;
    ComponentArray& operator=(const ComponentArray&) = delete;

    // Binds count elements of elementSize bytes starting at first (not owned by the array),
    // then creates, names and registers them last to first.
    void Create(Component* first, int elementSize, int count, const char* name, Component* owner);
    // Element i; the last element for any i at or beyond the count; null before Create.
    Component* Item(unsigned short i) const;
    int Count() const { return m_count; }
    bool IsNotCreated() const { return m_elements == nullptr; }
    bool IsStatic() const { return m_static; }
    // The name of element i, whole (a shared buffer, overwritten by the next call).
    const char* MakeName(const char* name, int i) const;

    // Walks all arrays in construction order (from Component::Init): makes the elements of
    // static arrays static. Returns the number of arrays never created.
    static int Init();
    // Arrays constructed from now on are not static (the model root's allocation does this).
    static void StaticsOff() { _createStatics = false; }
    static int Total() { return _total; }

protected:
    // Builds count elements of E (element 0 first, each with args), owned by this array, and
    // creates them; nothing when the array is already created.
    template <class E, class... Args>
    void Build(Component* owner, const char* name, int count, Args&&... args);

private:
    friend class Component;
    void ReleaseElements();
    static void ReleaseStaticsOf(const Component* owner);

    bool m_static;
    int m_indexOrder;
    ComponentArray* m_nextArray = nullptr;
    ComponentArray* m_prevArray = nullptr;
    Component* m_elements = nullptr;
    int m_elementSize = 0;
    int m_count = 0;
    Component* m_owner = nullptr;  // the owner the elements were registered with
    void* m_storage = nullptr;     // owned elements, destroyed with m_destroy
    void (*m_destroy)(void* storage, int count) = nullptr;

    static bool _createStatics;
    static int _total;
    static ComponentArray* _first;
    static ComponentArray* _last;
};

// A ComponentArray whose elements are of class T (or of a class derived from it): the
// declaration of a child array of a model class.
//
//     ComponentArrayOf<CRegel> regels;   // member: regels(i) is element i
//     void Create() override { regels.Create(this, "regels", 17); }
template <class T>
class ComponentArrayOf : public ComponentArray {
public:
    ComponentArrayOf() = default;
    // A class-wide array with its place among the static arrays (ComponentArray).
    explicit ComponentArrayOf(int indexOrder) : ComponentArray(indexOrder) {}

    // Element i, typed; the last one for i at or beyond the count.
    T* operator()(unsigned short i) const { return static_cast<T*>(Item(i)); }

    // Builds count elements of E (default T) with args and creates them under name with owner;
    // nothing when already created (the second person's owner of a shared section).
    template <class E = T, class... Args>
    void Create(Component* owner, const char* name, int count, Args&&... args) {
        static_assert(std::is_base_of_v<T, E>, "elements must derive from the array's class");
        Build<E>(owner, name, count, std::forward<Args>(args)...);
    }
};

template <class E, class... Args>
void ComponentArray::Build(Component* owner, const char* name, int count, Args&&... args) {
    static_assert(std::is_base_of_v<Component, E>, "elements must be components");
    if (!IsNotCreated() || count <= 0) return;
    void* storage =
        ::operator new (sizeof(E) * static_cast<std::size_t>(count), std::align_val_t{alignof(E)});
    E* elements = static_cast<E*>(storage);
    for (int i = 0; i < count; ++i)
        new (elements + i) E(args...);
    m_storage = storage;
    m_destroy = [](void* p, int n) {
        E* e = static_cast<E*>(p);
        for (int i = n - 1; i >= 0; --i)
            e[i].~E();
        ::operator delete (p, std::align_val_t{alignof(E)});
    };
    ComponentArray::Create(elements, static_cast<int>(sizeof(E)), count, name, owner);
}
