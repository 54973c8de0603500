#pragma once

// Model references: the bindings of screen elements to members, rules and components of the
// return model by path.
//
// All elements of one parsed script that name the same member share one reference, counted by
// its users (the controllers bound to it). The references of a script live in a search tree per
// script (GOMREFTree), ordered by a key made of the object and member ids, so that a change of a
// member in the model finds the elements that show it. A reference reads, writes and validates
// in the model root by ids (CGOM::Query, CGOM::ExternalValidate); of the application object it
// asks only the sent-return guard (CAppl::AcceptValue) and the selected person.
//
// A reference is destroyed when its last user releases it; it is then taken out of its tree so
// that every other reference of the tree stays reachable.
//
// GUI thread only.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "runtime/model/MemberTable.h"
#include "runtime/text/TextReplacer.h"
#include "runtime/values/EVariant.h"

class BaseController;
class GOMREFTree;

// A list of pointers in a fixed order; it owns nothing (the owners delete the items).
template <class T>
class PointerList {
public:
    // Adds the item at the end / at the front; returns it.
    T* Append(T* item) {
        mItems.push_back(item);
        return item;
    }
    T* Insert(T* item) {
        mItems.insert(mItems.begin(), item);
        return item;
    }
    // Adds the item before `before`; at the end when `before` is not in the list.
    T* InsertBefore(T* item, T* before) {
        auto at = std::find(mItems.begin(), mItems.end(), before);
        mItems.insert(at, item);
        return item;
    }
    // Unlinks the first occurrence; returns the item, null when it is not in the list.
    T* Remove(T* item) {
        auto at = std::find(mItems.begin(), mItems.end(), item);
        if (at == mItems.end()) return nullptr;
        mItems.erase(at);
        return item;
    }
    void Clear() { mItems.clear(); }
    int Count() const { return static_cast<int>(mItems.size()); }
    bool IsEmpty() const { return mItems.empty(); }
    T* First() const { return mItems.empty() ? nullptr : mItems.front(); }
    T* Last() const { return mItems.empty() ? nullptr : mItems.back(); }
    // Item i counted from 0; null outside the list.
    T* GetItem(int i) const {
        return i >= 0 && i < Count() ? mItems[static_cast<std::size_t>(i)] : nullptr;
    }
    // Position of the first occurrence, -1 when absent.
    int GetPos(const T* item) const {
        auto at = std::find(mItems.begin(), mItems.end(), item);
        return at == mItems.end() ? -1 : static_cast<int>(at - mItems.begin());
    }
    bool Contains(const T* item) const { return GetPos(item) >= 0; }
    auto begin() const { return mItems.begin(); }
    auto end() const { return mItems.end(); }

private:
    std::vector<T*> mItems;
};

class GOMREF;
class CachedGOMREF;

// What a reference asks of the controllers that use it, which lie a layer above the references:
// the controller tree installs the answers (BaseController.cpp) before its first controller is
// made. Without them a reference finds no bound ancestor, updates no user and reads no text.
struct GomRefUsers {
    // The object id of the nearest ancestor of controller that is bound to the model (written
    // to object); false when no ancestor is.
    bool (*boundAncestorObject)(const BaseController* controller, int* object) = nullptr;
    // The user shows the referenced value again (BaseController::Update).
    void (*update)(BaseController* user) = nullptr;
    // The text the controller shows (BaseController::GetText).
    const char* (*text)(const BaseController* controller) = nullptr;
    // The current screen recalculates its menu and its content.
    void (*recalcScreen)() = nullptr;
};

using GOMREFList = PointerList<GOMREF>;
using CachedGOMREFList = PointerList<CachedGOMREF>;

// Which tree and class a new reference gets. Any other value makes no reference.
enum GOMClassType : int {
    GOMClassData = 0,        // GOMDataREF, in the data tree
    GOMClassVisibility = 1,  // GOMVisibilityREF, in the visibility tree
    GOMClassEnabled = 2,     // GOMEnabledREF, in the enabled tree
};

class GOMREF {
public:
    GOMREF(const GOMREF&) = delete;
    GOMREF& operator=(const GOMREF&) = delete;

    // --- Virtual operations ---

    // The controller stops using the reference (one of its user entries is removed). When the
    // last user is gone the reference leaves its tree and is destroyed. A controller that is no
    // user changes nothing.
    virtual void Release(BaseController* controller);
    // The member's value as text (empty for the none value). format (when given) receives the
    // letter of the value's kind: '0' none, 'w' amount, 'a' other number, 'd' date, 'm' day and
    // month, 's' text, 'k' character, 'b' yes/no, 't' time; an amount that is not empty is
    // given with 4 decimals and a decimal comma. currency (when given, at least 4 bytes)
    // receives the value's three-letter currency code; printChar its print character.
    virtual std::string GetValue(eFormat* format = nullptr, char* currency = nullptr,
                                 char* printChar = nullptr) const;
    // Stores a typed text in the member (the write road): the model's before-set event; for a
    // saved member the sent-return guard; the write itself; the after-set event (also when
    // nothing was written); when the value changed and a controller is given, the other users
    // are updated and the current screen recalculates. A null text writes nothing. Returns
    // whether the model changed.
    virtual bool SetValue(const char* text, BaseController* controller);
    virtual bool GetValueBool() const;
    // As SetValue with a yes/no value.
    virtual bool SetValueBool(bool value, BaseController* controller);
    // The member holds a value that is neither none nor empty.
    virtual bool HasValue() const;
    // The component applies; false for a path that did not resolve.
    virtual bool IsValid() const;
    // The model's validation of a typed text (it queues its own messages); true for null.
    virtual bool Validate(const char* text, BaseController* controller) const;
    // The current screen transaction holds a change of the member.
    virtual bool IsModified() const;

    // --- Making references ---

    // The data, visibility and enabled references of a controller for a path, in the active
    // tree; null for a null or empty path. The first reference of a tree becomes its root.
    static GOMREF* GetGOMDataRef(BaseController* controller, const char* path);
    static GOMREF* GetGOMVisibilityRef(BaseController* controller, const char* path);
    static GOMREF* GetGOMEnabledRef(BaseController* controller, const char* path);
    // Resolves path and finds or makes its reference below root (none: a reference of its own).
    // A leading '!' asks for the negating companion; '/' starts at the model root; '.' starts at
    // the object of the nearest ancestor of controller that has a data reference; any other
    // path starts at the active tree's scope. "RECALC" gives the recalculation reference. A
    // path that names nothing gets a reference of its own (ids -1, kind 0) outside every tree.
    static GOMREF* GetGOMRef(BaseController* controller, const char* path, GOMREF* root,
                             GOMClassType type);
    // The "RECALC" reference: every recalculation updates its users.
    static GOMREF* GetCalcGOMRef(BaseController* controller, GOMREF* root, GOMClassType type);
    // A new reference of the class type names, child of parent (not linked into the parent:
    // the caller does that), with controller as its only user. Null for an unknown class type.
    static GOMREF* CreateGOMREF(GOMREF* parent, int object, int member, GomRefType kind,
                                BaseController* controller, const char* path, GOMClassType type);
    // The negating companion, made on the first call; for a companion, the reference it negates.
    GOMREF* GetInverse();

    // --- Scope and context ---

    // Makes tree the tree in which new references are made; returns the previous one. The
    // second argument is not used.
    static GOMREFTree* SetActiveTree(GOMREFTree* tree, int unused = -1);
    static GOMREFTree* GetActiveTree() { return sActiveTree; }
    // Installs what the references ask of their users (GomRefUsers).
    static void SetUsers(const GomRefUsers& users) { sUsers = users; }
    // Resolves path from the model root and makes its object the active tree's scope (-1: none,
    // also for a null or empty path). Returns whether that object is a section both persons
    // share.
    static bool SetScope(const char* path);
    // True without scope, else whether the scope's object applies.
    static bool IsScopeValid();
    // The dotted name of the scope's object.
    static std::string GetRootFullName();
    // Selects the declarant (true) or the partner as the person that "aangifte" paths name.
    static void SetContext(bool declarant);
    static bool GetContext();

    // --- Questions ---

    // For saved and transient members the maximum length of a text member; otherwise 0.
    int GetSizeOf() const;
    // The dotted name of the member (of the negated reference for a companion).
    std::string GetFullName() const;
    int GetObjectID() const { return mObject; }
    int GetMemberID() const { return mMember; }
    // 0 unresolved, 1 the component itself, 2 saved value, 4 transient value, 8 rule.
    GomRefType GetType() const { return mKind; }
    int GetUserCount() const { return static_cast<int>(mUsers.size()); }
    const std::vector<BaseController*>& GetUsers() const { return mUsers; }
    // The search key: the object id's low 16 bits, the member id's low 16 bits above them.
    unsigned int _getuid() const;
    GOMREF* GetLeft() const { return mLeft; }
    GOMREF* GetRight() const { return mRight; }
    GOMREF* GetParent() const { return mParent; }
    // The tree that holds the reference; null for one outside every tree.
    GOMREFTree* GetTree() const { return mTree; }

    // --- Change notification ---

    // Every user except controller is updated (last user first); then the current screen
    // recalculates.
    void NotifyOthers(BaseController* controller);
    // Updates the users of the data reference of (object, member) in tree (null: the active
    // tree; nothing without one).
    static void NotifyUsers(int object, int member, GOMREFTree* tree);
    // Updates every user, last first.
    void TriggerAllUsers();
    // Updates the users of every rule reference of this subtree; with members, of every
    // reference (values written where this tree was not told, as in a popup over its screen).
    void Recalc(bool members = false);

    // --- Text tests of the input fields ---

    // Digits, ',' and '.', with '+' or '-' only as the first character; null and empty pass.
    static bool IsStringNumeric(const char* text);
    // Only '0' to '9' (empty passes); null passes.
    static bool StringContainsOnlyDigits(const char* text);
    // The number lies strictly between -999999999999 and 9999999999999; null passes.
    static bool IsInInputRange(const char* text);
    // The two fields' texts read as day and month: start not after end when both are filled.
    static bool PeriodValid(BaseController* start, BaseController* end);

protected:
    GOMREF(GOMREF* parent, int object, int member, GomRefType kind, BaseController* controller);
    // Only the last Release destroys a reference (taking it out of its tree).
    virtual ~GOMREF();

    // Adds a user entry at the end.
    void AddUser(BaseController* controller);

    int mObject;
    int mMember;
    GomRefType mKind;

private:
    friend class GOMREFTree;
    friend class GOMREF_inverse;

    // Takes the reference out of its tree, keeping every other reference of the tree reachable
    // and in key order.
    void Unlink();
    // The write road of SetValue and SetValueBool (value null: nothing is written, the events
    // still run). Returns whether the model changed.
    bool Write(const EVariant* value, BaseController* controller);
    // The root field of the class type in tree; null without tree.
    static GOMREF** RootField(GOMREFTree* tree, GOMClassType type);
    // The reference of a class for a path in the active tree: below its root, or as its root.
    static GOMREF* MakeInActiveTree(BaseController* controller, const char* path,
                                    GOMClassType type);

    // The negating companion (owned), or in a companion the reference it negates.
    GOMREF* mInverse = nullptr;
    bool mOwnsInverse = true;
    // The users, first to last; a controller may be a user more than once.
    std::vector<BaseController*> mUsers;
    GOMREF* mLeft = nullptr;
    GOMREF* mRight = nullptr;
    GOMREF* mParent = nullptr;
    GOMREFTree* mTree = nullptr;
    GOMClassType mClass = GOMClassData;

    static GOMREFTree* sActiveTree;
    static inline GomRefUsers sUsers;
};

// A reference bound to a value (or rule) shown by an element.
class GOMDataREF : public GOMREF {
public:
    GOMDataREF(GOMREF* parent, int object, int member, GomRefType kind, BaseController* controller)
        : GOMREF(parent, object, member, kind, controller) {}
};

// A reference that decides whether an element shows. A number, date, day and month or text
// counts as true while it has a value (an amount of 0 included); other kinds by their yes/no.
class GOMVisibilityREF : public GOMREF {
public:
    GOMVisibilityREF(GOMREF* parent, int object, int member, GomRefType kind,
                     BaseController* controller)
        : GOMREF(parent, object, member, kind, controller) {}
    bool GetValueBool() const override;
};

// A reference that decides whether an element is enabled.
class GOMEnabledREF : public GOMREF {
public:
    GOMEnabledREF(GOMREF* parent, int object, int member, GomRefType kind,
                  BaseController* controller)
        : GOMREF(parent, object, member, kind, controller) {}
};

// The negating companion of a reference ("!path"): its yes/no reads and writes are negated;
// everything else passes to the reference it negates, which holds the users. Its own ids are -1.
class GOMREF_inverse : public GOMREF {
public:
    explicit GOMREF_inverse(GOMREF* target);
    void Release(BaseController* controller) override;
    std::string GetValue(eFormat* format = nullptr, char* currency = nullptr,
                         char* printChar = nullptr) const override;
    bool SetValue(const char* text, BaseController* controller) override;
    bool GetValueBool() const override;
    bool SetValueBool(bool value, BaseController* controller) override;
    bool HasValue() const override;
    bool IsValid() const override;
    bool Validate(const char* text, BaseController* controller) const override;
    bool IsModified() const override;

    GOMREF* GetTarget() const { return mTarget; }

protected:
    ~GOMREF_inverse() override;

private:
    GOMREF* mTarget;
};

// The references of one parsed script: the roots of its data, visibility and enabled trees and
// the scope object that relative paths start from (-1: the model root). The tree does not own
// its references (their users release them); references still alive when the tree goes are
// detached from it.
class GOMREFTree {
public:
    GOMREFTree() = default;
    ~GOMREFTree();
    GOMREFTree(const GOMREFTree&) = delete;
    GOMREFTree& operator=(const GOMREFTree&) = delete;

    GOMREF* GetDataRoot() const { return mDataRoot; }
    GOMREF* GetVisibilityRoot() const { return mVisibilityRoot; }
    GOMREF* GetEnabledRoot() const { return mEnabledRoot; }
    int GetScope() const { return mScope; }
    void SetScope(int object) { mScope = object; }

    // Updates the users of every rule reference of the data tree (with members, of every one).
    void Recalc(bool members = false);
    // The data reference of (object, member); null when the tree has none.
    GOMREF* Find(int object, int member) const;

private:
    friend class GOMREF;

    GOMREF* mDataRoot = nullptr;
    GOMREF* mVisibilityRoot = nullptr;
    GOMREF* mEnabledRoot = nullptr;
    int mScope = -1;
};

// A reference that remembers the last value it saw of a saved member, to tell whether it
// changed since. Not shared and in no tree.
class CachedGOMREF {
public:
    // Owned by the caller. Null for an empty path or one that does not resolve (a transient
    // member does not count).
    static std::unique_ptr<CachedGOMREF> Create(const char* path);

    // Resolves the path from the model root while the ids are unresolved (a transient member is
    // refused). True when it names an object.
    bool Resolve(const char* path);
    // Whether the member's value differs from the one remembered; remembers the new one. A
    // member whose component does not apply counts as changed once (the remembered value is
    // dropped).
    bool IsChanged();
    // Forgets the remembered value.
    void Reset() { mValue.Clear(); }

    int GetObjectID() const { return mObject; }
    int GetMemberID() const { return mMember; }

private:
    CachedGOMREF() = default;

    int mObject = -1;
    int mMember = -1;
    EVariant mValue;
};
