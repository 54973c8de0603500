// Model references: binding by path, the shared reference trees of the scripts, reading,
// writing and validating in the model root, and change notification.

#include "engine/gomref/GomRef.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>

#include "engine/appl/Appl.h"
#include "runtime/model/GOM.h"
#include "runtime/model/Transaction.h"
#include "runtime/text/TextReplacer.h"
#include "runtime/values/EWaarde.h"

// Binds script paths to object and member ids of the model and hands out shared references to
// them. Each GOMREFTree holds one binary search tree per reference class, ordered by KeyOf; the
// makers work in the active tree, so SetActiveTree and SetScope come before them. A reference
// holds ids but no value: reads and writes go to CGOM::Query, and a write that changed something
// updates the other users and then has the screen recalculated. A reference lives until its last
// user releases it. CachedGOMREF stands apart from the trees and keeps a snapshot to detect
// changes.
GOMREFTree* GOMREF::sActiveTree = nullptr;

namespace {

// The key of the recalculation reference (object and member -1): the greatest key.
constexpr unsigned int kRecalcKey = 0xFFFFFFFFu;

// The member fills the high 16 bits and the object the low 16, so the trees sort by member first.
// Object 5 with member 2 gives 0x00020005, and -1 with -1 gives 0xFFFFFFFF. Just the low 16 bits
// of an id count, so ids must fit in them to stay distinct.
unsigned int KeyOf(int object, int member) {
    return (static_cast<unsigned int>(object) & 0xFFFFu) |
           ((static_cast<unsigned int>(member) & 0xFFFFu) << 16);
}

bool KnownClass(GOMClassType type) {
    return type == GOMClassData || type == GOMClassVisibility || type == GOMClassEnabled;
}

// Calls f on every reference of the subtree, each node before its left and then its right
// subtree.
template <class F>
void PreOrder(GOMREF* top, F f) {
    // An explicit stack instead of recursion: the trees are not balanced, so their depth can come
    // near their number of nodes.
    std::vector<GOMREF*> pending;
    if (top) pending.push_back(top);
    while (!pending.empty()) {
        GOMREF* node = pending.back();
        pending.pop_back();
        // The right child goes on the stack first, so that the left one is taken off before it.
        if (node->GetRight()) pending.push_back(node->GetRight());
        if (node->GetLeft()) pending.push_back(node->GetLeft());
        f(node);
    }
}

// The null variant as new value makes the query a plain read; member -1 asks for the object
// itself.
EVariant Read(int object, int member, bool raw) {
    return CGOM::Query(object, member, EVariant::NULLVariant, raw, nullptr);
}

// Whether the object applies.
bool Applies(int object) {
    return Bool(Read(object, -1, false));
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Life of a reference

GOMREF::GOMREF(GOMREF* parent, int object, int member, GomRefType kind, BaseController* controller)
    : mObject(object), mMember(member), mKind(kind), mParent(parent) {
    // The constructor takes over the parent's tree but does not link the node; the caller stores
    // it in the parent's child field. A node without parent belongs to no tree until
    // MakeInActiveTree makes it a root.
    if (parent) mTree = parent->mTree;
    AddUser(controller);
}

GOMREF::~GOMREF() {
    // Just the target of a negating companion owns it; the companion's own link back to its target
    // must not delete.
    if (mOwnsInverse) delete mInverse;
    Unlink();
}

// A controller is entered once per request, also twice for the same path, so each request needs
// its own Release. A null controller counts as a user too.
void GOMREF::AddUser(BaseController* controller) {
    mUsers.push_back(controller);
}

// Takes out one entry of the controller; an unknown controller changes nothing. The reference
// deletes itself with its last entry, so the caller must not use the pointer afterwards.
void GOMREF::Release(BaseController* controller) {
    if (mUsers.empty()) return;
    if (mUsers.front() == controller) {
        mUsers.erase(mUsers.begin());
    } else {
        // Searches from the back: with users A, B, A, B, releasing B removes the last entry. The
        // base of a reverse iterator lies one past its element, hence the step by std::next before
        // erasing.
        auto at = std::find(mUsers.rbegin(), mUsers.rend(), controller);
        if (at == mUsers.rend()) return;
        mUsers.erase(std::next(at).base());
    }
    if (mUsers.empty()) delete this;
}

// Returns the address of the root field, not the root, so that callers can fill an empty tree or
// replace its root. Null without a tree or for another class.
GOMREF** GOMREF::RootField(GOMREFTree* tree, GOMClassType type) {
    if (!tree) return nullptr;
    switch (type) {
        case GOMClassData:
            return &tree->mDataRoot;
        case GOMClassVisibility:
            return &tree->mVisibilityRoot;
        case GOMClassEnabled:
            return &tree->mEnabledRoot;
    }
    return nullptr;
}

void GOMREF::Unlink() {
    // The node that takes this one's place: a single child, or with two children the smallest
    // reference of the right subtree. Nodes are relinked, never copied, because controllers hold
    // them.
    GOMREF* replacement = nullptr;
    if (!mLeft) {
        replacement = mRight;
    } else if (!mRight) {
        replacement = mLeft;
    } else {
        GOMREF* successor = mRight;
        while (successor->mLeft)
            successor = successor->mLeft;
        // A successor deeper down first hands its right subtree to its old parent, then takes over
        // this node's right child. For 5 with children 3 and 9, where 9 has left child 7 and 7 has
        // right child 8: 8 moves under 9, and 7 takes the place of 5. When the successor is the
        // right child itself, it keeps its own right subtree.
        if (successor != mRight) {
            successor->mParent->mLeft = successor->mRight;
            if (successor->mRight) successor->mRight->mParent = successor->mParent;
            successor->mRight = mRight;
            mRight->mParent = successor;
        }
        successor->mLeft = mLeft;
        mLeft->mParent = successor;
        replacement = successor;
    }
    if (replacement) replacement->mParent = mParent;
    // A node without parent replaces the root only when it really is the root; references kept
    // outside the tree also have no parent and must leave the root alone.
    if (mParent) {
        if (mParent->mLeft == this) {
            mParent->mLeft = replacement;
        } else if (mParent->mRight == this) {
            mParent->mRight = replacement;
        }
    } else if (GOMREF** root = RootField(mTree, mClass); root && *root == this) {
        *root = replacement;
    }
    mLeft = nullptr;
    mRight = nullptr;
    mParent = nullptr;
    mTree = nullptr;
}

unsigned int GOMREF::_getuid() const {
    return KeyOf(mObject, mMember);
}

// Made at the first request and then shared by the users of the negated path.
GOMREF* GOMREF::GetInverse() {
    if (!mInverse) mInverse = new GOMREF_inverse(this);
    return mInverse;
}

// ---------------------------------------------------------------------------------------------
// Making references

GOMREF* GOMREF::CreateGOMREF(GOMREF* parent, int object, int member, GomRefType kind,
                             BaseController* controller, const char* /*path*/, GOMClassType type) {
    GOMREF* ref = nullptr;
    switch (type) {
        case GOMClassData:
            ref = new GOMDataREF(parent, object, member, kind, controller);
            break;
        case GOMClassVisibility:
            ref = new GOMVisibilityREF(parent, object, member, kind, controller);
            break;
        case GOMClassEnabled:
            ref = new GOMEnabledREF(parent, object, member, kind, controller);
            break;
        default:
            return nullptr;
    }
    // Needed before the reference can be unlinked: Unlink finds the root field through the class.
    ref->mClass = type;
    return ref;
}

// The kind is GRT_RULE, so users of this reference are also updated by a Recalc that leaves out
// the members. Without a root the new reference stands alone, and MakeInActiveTree makes it the
// root.
GOMREF* GOMREF::GetCalcGOMRef(BaseController* controller, GOMREF* root, GOMClassType type) {
    if (!KnownClass(type)) return nullptr;
    if (!root) return CreateGOMREF(nullptr, -1, -1, GRT_RULE, controller, "RECALC", type);
    // The greatest key sits on the rightmost path.
    GOMREF* node = root;
    for (;;) {
        if (node->_getuid() == kRecalcKey) {
            node->AddUser(controller);
            return node;
        }
        // No key can be greater, so a missing right child is the place for the new node and the
        // left subtrees need no search.
        if (!node->mRight) {
            node->mRight = CreateGOMREF(node, -1, -1, GRT_RULE, controller, "RECALC", type);
            return node->mRight;
        }
        node = node->mRight;
    }
}

// Resolves the path to ids first and searches by those ids, so different paths to the same member
// share one node. The prefix '!' must come before '/' or '.'. A null or empty path or an unknown
// class gives null; a path that names nothing still gives a reference, with ids -1.
GOMREF* GOMREF::GetGOMRef(BaseController* controller, const char* path, GOMREF* root,
                          GOMClassType type) {
    if (!path || !*path || !KnownClass(type)) return nullptr;

    // The tree's scope is the starting point; '/' resets it to -1, and '.' replaces it when a
    // bound ancestor is found. Unlike '/', the dot stays in the path for the query.
    int scope = sActiveTree ? sActiveTree->mScope : -1;
    bool inverse = false;
    if (*path == '!') {
        inverse = true;
        ++path;
        if (!*path) return nullptr;
    }
    if (*path == '/') {
        ++path;
        scope = -1;
    } else if (*path == '.') {
        // Relative to the object of the nearest ancestor that is bound to the model.
        int object = -1;
        if (controller && sUsers.boundAncestorObject &&
            sUsers.boundAncestorObject(controller, &object))
            scope = object;
    }
    if (std::strcmp(path, "RECALC") == 0) return GetCalcGOMRef(controller, root, type);

    int object = -1;
    int member = -1;
    GomRefType kind = GRT_NONE;
    CGOM::Query(path, &object, &member, scope, &kind);
    if (object < 0) {
        object = -1;
        member = -1;
        kind = GRT_NONE;
    }

    GOMREF* ref = nullptr;
    if (!root || kind == GRT_NONE) {
        // A path that names nothing gets a reference of its own outside the tree: its ids
        // (-1, -1) would share the key of the recalculation reference.
        ref = CreateGOMREF(nullptr, object, member, kind, controller, path, type);
    } else {
        const unsigned int key = KeyOf(object, member);
        GOMREF* node = root;
        while (!ref) {
            const unsigned int nodeKey = node->_getuid();
            if (key == nodeKey) {
                node->AddUser(controller);
                ref = node;
            } else {
                // A reference to the child field itself, so assigning to it links the new node.
                // From a root with key 0x00020005, object 7 with member 1 (0x00010007) goes to the
                // left although its object id is greater.
                GOMREF*& next = key < nodeKey ? node->mLeft : node->mRight;
                if (!next) {
                    next = CreateGOMREF(node, object, member, kind, controller, path, type);
                    ref = next;
                } else {
                    node = next;
                }
            }
        }
    }
    // The user was entered with the target, also for a negated path; the companion's Release
    // passes on to it.
    return inverse ? ref->GetInverse() : ref;
}

GOMREF* GOMREF::GetGOMDataRef(BaseController* controller, const char* path) {
    return MakeInActiveTree(controller, path, GOMClassData);
}

GOMREF* GOMREF::GetGOMVisibilityRef(BaseController* controller, const char* path) {
    return MakeInActiveTree(controller, path, GOMClassVisibility);
}

GOMREF* GOMREF::GetGOMEnabledRef(BaseController* controller, const char* path) {
    return MakeInActiveTree(controller, path, GOMClassEnabled);
}

// Without an active tree nothing is shared: each call makes a separate reference that belongs to
// no tree.
GOMREF* GOMREF::MakeInActiveTree(BaseController* controller, const char* path, GOMClassType type) {
    if (!path || !*path) return nullptr;
    GOMREF** root = RootField(sActiveTree, type);
    if (root && *root) return GetGOMRef(controller, path, *root, type);
    GOMREF* ref = GetGOMRef(controller, path, nullptr, type);
    if (!ref || !root) return ref;
    // The first reference of the tree becomes its root (for "!path" the negated reference).
    GOMREF* node = ref->mOwnsInverse ? ref : ref->mInverse;
    // An unresolved reference must not become the root, because its key equals that of the
    // recalculation reference and would be found in its place.
    if (node->mKind != GRT_NONE && !node->mParent) {
        *root = node;
        // Set before the root gets children, since these copy the tree from their parent.
        node->mTree = sActiveTree;
    }
    return ref;
}

// ---------------------------------------------------------------------------------------------
// Scope and context

GOMREFTree* GOMREF::SetActiveTree(GOMREFTree* tree, int /*unused*/) {
    GOMREFTree* previous = sActiveTree;
    sActiveTree = tree;
    return previous;
}

// The scope is stored in the active tree, as -1 for an empty or unknown path. The result tells
// whether the object is static, not whether the scope was set.
bool GOMREF::SetScope(const char* path) {
    int object = -1;
    if (path && *path) CGOM::Query(path, &object, nullptr, -1, nullptr);
    if (object < 0) object = -1;
    if (sActiveTree) sActiveTree->mScope = object;
    return object >= 0 && CGOM::IsStaticObject(object);
}

// Scope -1 counts as valid without asking the model.
bool GOMREF::IsScopeValid() {
    const int scope = sActiveTree ? sActiveTree->mScope : -1;
    return scope == -1 || Applies(scope);
}

std::string GOMREF::GetRootFullName() {
    const int scope = sActiveTree ? sActiveTree->mScope : -1;
    const char* name = CGOM::QueryFullName(scope, -1);
    return name ? name : "";
}

void GOMREF::SetContext(bool declarant) {
    if (declarant) {
        CAppl::GOM::SelectAangever();
    } else {
        CAppl::GOM::SelectPartner();
    }
}

bool GOMREF::GetContext() {
    return CAppl::GOM::IsSelectedAangever();
}

// ---------------------------------------------------------------------------------------------
// Reading and writing

std::string GOMREF::GetValue(eFormat* format, char* currency, char* printChar) const {
    // The currency buffer needs room for four characters: at most three of the code and the
    // closing zero. With a null currency the code is not asked for.
    const EVariant value = Read(mObject, mMember, false);
    std::string code;
    char kind = eFormatNone;
    std::string text =
        CTextReplacer::ReferenceValueText(value, &kind, currency ? &code : nullptr, printChar);
    if (currency) {
        const std::size_t n = std::min<std::size_t>(code.size(), 3);
        code.copy(currency, n);
        currency[n] = '\0';
    }
    if (format) *format = static_cast<eFormat>(kind);
    return text;
}

// Null text writes nothing and gives false; an empty text is passed on as a value.
bool GOMREF::SetValue(const char* text, BaseController* controller) {
    if (!text) return Write(nullptr, controller);
    const EVariant value(text);
    return Write(&value, controller);
}

bool GOMREF::GetValueBool() const {
    return Bool(Read(mObject, mMember, false));
}

bool GOMREF::SetValueBool(bool value, BaseController* controller) {
    const EVariant variant(value);
    return Write(&variant, controller);
}

// True only when the model reports a change; a refused and an unchanged value both give false.
// Without a controller a change is written but no user is notified.
bool GOMREF::Write(const EVariant* value, BaseController* controller) {
    // The two evtValueSet calls enclose the write and are made in pairs, also when the value is
    // null or refused.
    CGOM::evtValueSet(true, mObject, mMember);
    bool changed = false;
    // Changing a saved member of a return that was already sent asks first.
    if (value && (mKind != GRT_SAVED || CAppl::AcceptValue(false, true)))
        CGOM::Query(mObject, mMember, *value, true, &changed);
    CGOM::evtValueSet(false, mObject, mMember);
    if (changed && controller) NotifyOthers(controller);
    return changed;
}

bool GOMREF::HasValue() const {
    return !Read(mObject, mMember, false).IsNil();
}

// The object id is tested first, so an unresolved reference is invalid without a query.
bool GOMREF::IsValid() const {
    return mObject >= 0 && Applies(mObject);
}

bool GOMREF::Validate(const char* text, BaseController* controller) const {
    if (!text) return true;
    return CGOM::ExternalValidate(mObject, mMember, text, controller);
}

bool GOMREF::IsModified() const {
    return CTransaction::HasChanged(mObject, mMember, false);
}

// Gives 0 for rules, unresolved references and values that are not strings.
int GOMREF::GetSizeOf() const {
    if (mKind != GRT_SAVED && mKind != GRT_TRANSIENT) return 0;
    const EVariant value = Read(mObject, mMember, true);
    return value.Type() == AD_STRING ? value.MaxLength() : 0;
}

std::string GOMREF::GetFullName() const {
    // A reference that has an inverse but does not own it is the companion; its own ids are -1, so
    // the name comes from the target.
    if (!mOwnsInverse && mInverse) return mInverse->GetFullName();
    const char* name = CGOM::QueryFullName(mObject, mMember);
    return name ? name : "";
}

// For the listed types having a value is enough; other types are judged by their truth, so a
// boolean false hides.
bool GOMVisibilityREF::GetValueBool() const {
    const EVariant value = Read(mObject, mMember, false);
    switch (value.Type()) {
        case AD_WAARDE:
        case AD_DATUM:
        case AD_DAGMND:
        case AD_STRING:
            // Shown while it has a value: an amount of 0 counts.
            return !value.IsNil();
        default:
            return Bool(value);
    }
}

// ---------------------------------------------------------------------------------------------
// The negating companion

GOMREF_inverse::GOMREF_inverse(GOMREF* target)
    : GOMREF(nullptr, -1, -1, GRT_NONE, nullptr), mTarget(target) {
    // The base constructor has entered a null user; the companion keeps no users of its own.
    mUsers.clear();
    mInverse = target;
    // Also marks this object as the companion: MakeInActiveTree and GetFullName tell the two apart
    // by this flag.
    mOwnsInverse = false;
}

GOMREF_inverse::~GOMREF_inverse() = default;

void GOMREF_inverse::Release(BaseController* controller) {
    // The users are the target's; the target deletes this companion with itself.
    mTarget->Release(controller);
}

std::string GOMREF_inverse::GetValue(eFormat* format, char* currency, char* printChar) const {
    return mTarget->GetValue(format, currency, printChar);
}

bool GOMREF_inverse::SetValue(const char* text, BaseController* controller) {
    return mTarget->SetValue(text, controller);
}

bool GOMREF_inverse::GetValueBool() const {
    return !mTarget->GetValueBool();
}

// Negated on the way in as GetValueBool is on the way out: setting true stores false in the
// target, which reads back here as true. The text methods pass their value through unchanged.
bool GOMREF_inverse::SetValueBool(bool value, BaseController* controller) {
    return mTarget->SetValueBool(!value, controller);
}

bool GOMREF_inverse::HasValue() const {
    return mTarget->HasValue();
}

bool GOMREF_inverse::IsValid() const {
    return mTarget->IsValid();
}

bool GOMREF_inverse::Validate(const char* text, BaseController* controller) const {
    return mTarget->Validate(text, controller);
}

bool GOMREF_inverse::IsModified() const {
    return mTarget->IsModified();
}

// ---------------------------------------------------------------------------------------------
// Change notification

void GOMREF::NotifyOthers(BaseController* controller) {
    for (std::size_t i = mUsers.size(); i-- > 0;) {
        // An update may release users and shorten the list, so the index is tested again: with
        // five users, if the update at index 4 removes three, index 3 and 2 are passed over and 1
        // is next.
        if (i >= mUsers.size()) continue;
        BaseController* user = mUsers[i];
        if (user && user != controller && sUsers.update) sUsers.update(user);
    }
    if (sUsers.recalcScreen) sUsers.recalcScreen();
}

// Unlike NotifyOthers it leaves nobody out and does not recalculate the screen.
void GOMREF::TriggerAllUsers() {
    for (std::size_t i = mUsers.size(); i-- > 0;) {
        if (i >= mUsers.size()) continue;
        BaseController* user = mUsers[i];
        if (user && sUsers.update) sUsers.update(user);
    }
}

// A null tree means the active one. Find searches the data references, so users of visibility and
// enabled references are not updated by this call.
void GOMREF::NotifyUsers(int object, int member, GOMREFTree* tree) {
    if (!tree) tree = sActiveTree;
    if (!tree) return;
    if (GOMREF* ref = tree->Find(object, member)) ref->TriggerAllUsers();
}

// Covers the subtree below this node, so the whole tree when called on its root. With members
// false just the GRT_RULE nodes are triggered, the recalculation reference among them.
void GOMREF::Recalc(bool members) {
    PreOrder(this, [members](GOMREF* node) {
        if (members || node->mKind == GRT_RULE) node->TriggerAllUsers();
    });
}

// ---------------------------------------------------------------------------------------------
// Text tests

bool GOMREF::IsStringNumeric(const char* text) {
    if (!text) return true;
    for (std::size_t i = 0; text[i]; ++i) {
        const char c = text[i];
        if ((c >= '0' && c <= '9') || c == ',' || c == '.') continue;
        if (i == 0 && (c == '+' || c == '-')) continue;
        return false;
    }
    return true;
}

bool GOMREF::StringContainsOnlyDigits(const char* text) {
    if (!text) return true;
    for (; *text; ++text) {
        if (*text < '0' || *text > '9') return false;
    }
    return true;
}

// Both bounds are excluded: 9999999999998 passes and 9999999999999 does not; below zero
// -999999999998 passes and -999999999999 does not. Null text passes.
bool GOMREF::IsInInputRange(const char* text) {
    if (!text) return true;
    constexpr double kUpper = 9999999999999.0;
    constexpr double kLower = -999999999999.0;
    constexpr double kEpsilon = 2.220446049250313e-16;
    const double value = etconvert::atod(text, true);
    return value < kUpper && value > kLower && std::fabs(value - kUpper) > kEpsilon &&
           std::fabs(value - kLower) > kEpsilon;
}

// Judges the order only when both texts give a value; a missing or unreadable side passes, and so
// do equal start and end.
bool GOMREF::PeriodValid(BaseController* start, BaseController* end) {
    if (!start || !end || !sUsers.text) return true;
    const std::string startText = sUsers.text(start);
    const std::string endText = sUsers.text(end);
    const EVariant from(startText.c_str(), AD_DAGMND);
    const EVariant to(endText.c_str(), AD_DAGMND);
    if (!from.IsNil() && !to.IsNil()) return from <= to;
    return true;
}

// ---------------------------------------------------------------------------------------------
// The reference tree of a script

GOMREFTree::~GOMREFTree() {
    // References still in use outlive the tree: they forget it.
    for (GOMREF* root : {mDataRoot, mVisibilityRoot, mEnabledRoot}) {
        // Otherwise the last release of a root would write into a root field of the deleted tree.
        // The nodes themselves are left to their users.
        PreOrder(root, [](GOMREF* node) { node->mTree = nullptr; });
    }
    if (GOMREF::sActiveTree == this) GOMREF::sActiveTree = nullptr;
}

// Starts from the data root, so visibility and enabled references are not triggered.
void GOMREFTree::Recalc(bool members) {
    if (mDataRoot) mDataRoot->Recalc(members);
}

GOMREF* GOMREFTree::Find(int object, int member) const {
    const unsigned int key = KeyOf(object, member);
    GOMREF* node = mDataRoot;
    while (node) {
        const unsigned int nodeKey = node->_getuid();
        if (key == nodeKey) return node;
        node = key < nodeKey ? node->GetLeft() : node->GetRight();
    }
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Cached references

std::unique_ptr<CachedGOMREF> CachedGOMREF::Create(const char* path) {
    if (!path || !*path) return nullptr;
    std::unique_ptr<CachedGOMREF> ref(new CachedGOMREF);
    if (!ref->Resolve(path)) return nullptr;
    return ref;
}

// Resolves once: with ids already set the path is ignored. The scope is -1, so the active tree has
// no influence, and transient members are refused.
bool CachedGOMREF::Resolve(const char* path) {
    if (mObject < 0 && path) {
        GomRefType kind = GRT_NONE;
        CGOM::Query(path, &mObject, &mMember, -1, &kind);
        if (mObject < 0 || kind == GRT_TRANSIENT) {
            mObject = -1;
            mMember = -1;
        }
    }
    return mObject >= 0;
}

// Compares with the snapshot and renews it, so a change is reported once. With the values 100,
// 100, 120, 120 on successive calls the results are true, false, true, false: the first read
// counts as a change, and callers that want a baseline must make that call first.
bool CachedGOMREF::IsChanged() {
    // An object that no longer applies is a change only when a value had been noted before.
    if (!Applies(mObject)) {
        if (mValue.IsNone()) return false;
        Reset();
        return true;
    }
    const EVariant value = Read(mObject, mMember, true);
    if (!mValue.IsNone() && mValue == value) return false;
    // A none value takes the kind of the first value assigned to it.
    mValue = value;
    if (value.IsValuta()) mValue.SetValuta(value.GetValuta());
    return true;
}
