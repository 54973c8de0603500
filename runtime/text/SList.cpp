/*
 * Implements two singly linked ring lists, one of strings and one of untyped pointers, on
 * templates shared over the link type. Each list stores just its last link, whose successor is the
 * first, so both ends are reached without a walk; a null last link means an empty list. The
 * templates that add or remove links take that pointer by reference and keep it right. An iterator
 * reads it again at each call and holds its own current link, null standing for "before the first
 * item".
 */
#include "runtime/text/SList.h"

#include <cstring>
#include <new>

namespace {

// Shared operations of both lists over their link type.
template <class Link, class Item>
Item* AppendLink(Link*& last, Item* item, bool atFront) {
    Link* link = new Link{nullptr, item};
    if (!last) {
        // A lone link is its own successor. This closes the ring, on which the do-while walks rely
        // to come to an end.
        link->next = link;
        last = link;
    } else {
        // Front and end share one insertion point, between last and first. The new link becomes
        // the end if last moves on to it, and the front if last stays.
        link->next = last->next;
        last->next = link;
        if (!atFront) last = link;
    }
    return item;
}

template <class Link>
int CountLinks(const Link* last) {
    if (!last) return 0;
    int count = 0;
    const Link* link = last;
    // The starting link is also the stop mark, so the test has to follow the step; testing first
    // would count nothing.
    do {
        ++count;
        link = link->next;
    } while (link != last);
    return count;
}

// Unlinks the link after previous.
template <class Link>
auto UnlinkAfter(Link*& last, Link* previous) {
    Link* link = previous->next;
    auto item = link->item;
    // A link that follows itself is the only one, so the list becomes empty. Otherwise last must
    // step back when the link it points to goes.
    if (link == previous) {
        last = nullptr;
    } else {
        previous->next = link->next;
        if (link == last) last = previous;
    }
    delete link;
    return item;
}

template <class Link, class Item>
Item* RemoveItem(Link*& last, const Item* item) {
    if (!last) return nullptr;
    // Starting at last makes the first link the first one tested, and keeps at hand the
    // predecessor that UnlinkAfter needs.
    Link* previous = last;
    do {
        if (previous->next->item == item) return UnlinkAfter(last, previous);
        previous = previous->next;
    } while (previous != last);
    return nullptr;
}

template <class Link>
auto ItemAt(const Link* last, int i) -> decltype(last->item) {
    if (!last || i < 0) return nullptr;
    const Link* link = last->next;
    // The end is checked before each step, so the walk can't wrap round. With three items, i = 3
    // reaches last at pos 2 and gives null.
    for (int pos = 0; pos < i; ++pos) {
        if (link == last) return nullptr;
        link = link->next;
    }
    return link->item;
}

template <class Link, class Delete>
void ClearLinks(Link*& last, Delete deleteItem) {
    if (!last) return;
    Link* link = last->next;
    // Cutting the ring makes it a null-ended chain, so the loop below never has to compare with a
    // link already freed. This must come before last is set to null.
    last->next = nullptr;
    last = nullptr;
    while (link) {
        Link* next = link->next;
        deleteItem(link->item);
        delete link;
        link = next;
    }
}

template <class Link>
auto Advance(Link*& current, Link* last) -> decltype(current->item) {
    if (!last) {
        // The list may have been emptied since the previous call, so the old link is dropped
        // without being read.
        current = nullptr;
        return nullptr;
    }
    if (!current) {
        current = last->next;
    } else if (current == last) {
        current = nullptr;
        return nullptr;
    } else {
        current = current->next;
    }
    return current->item;
}

}  // namespace

// ---- SList ------------------------------------------------------------------------------------

SList::SList() : mCompare(std::strcmp) {}

SList::~SList() {
    Clear(0);
}

char* SList::Insert(char* item) {
    return AppendLink(mLast, item, true);
}

char* SList::Append(char* item) {
    return AppendLink(mLast, item, false);
}

char* SList::InsertSorted(char* item) {
    if (!mLast) return Append(item);
    SLink* previous = mLast;
    do {
        // Walking with the predecessor allows insertion in front of link. The new link always
        // precedes an existing one, so mLast needs no change here.
        SLink* link = previous->next;
        if (mCompare(link->item, item) >= 0) {
            previous->next = new SLink{link, item};
            return item;
        }
        previous = link;
    } while (previous != mLast);
    return Append(item);
}

int SList::Count() const {
    return CountLinks(mLast);
}

char* SList::Remove(char* item) {
    return RemoveItem(mLast, item);
}

bool SList::Replace(char* oldItem, char* newItem) {
    if (!mLast) return false;
    SLink* link = mLast;
    do {
        link = link->next;
        if (link->item == oldItem) {
            link->item = newItem;
            return true;
        }
    } while (link != mLast);
    return false;
}

char* SList::First() const {
    return mLast ? mLast->next->item : nullptr;
}

char* SList::Last() const {
    return mLast ? mLast->item : nullptr;
}

char* SList::PopFirst() {
    // The link after the last is the first, so last serves as its own "previous".
    return mLast ? UnlinkAfter(mLast, mLast) : nullptr;
}

char* SList::PopLast() {
    if (!mLast) return nullptr;
    SLink* previous = mLast;
    // With one link the loop doesn't run and previous is the last link itself, which UnlinkAfter
    // takes as the list becoming empty.
    while (previous->next != mLast)
        previous = previous->next;
    return UnlinkAfter(mLast, previous);
}

void SList::Clear(int deleteItems) {
    ClearLinks(mLast, [deleteItems](char* item) {
        if (deleteItems) delete[] item;
    });
}

SList* SList::Reverse() const {
    auto* reversed = new SList;
    if (mLast) {
        const SLink* link = mLast;
        do {
            link = link->next;
            // Inserting each item at the front turns the order round. The items are shared by both
            // lists, so at most one of them may be cleared with deletion.
            reversed->Insert(link->item);
        } while (link != mLast);
    }
    return reversed;
}

char* SList::Search(const char* item) const {
    if (!mLast || !item) return nullptr;
    const SLink* link = mLast;
    do {
        link = link->next;
        if (link->item && mCompare(link->item, item) == 0) return link->item;
    } while (link != mLast);
    return nullptr;
}

char* SList::GetItem(int i) const {
    return ItemAt(mLast, i);
}

int SList::GetPos(const char* item) const {
    if (!mLast) return -1;
    const SLink* link = mLast;
    int pos = 0;
    do {
        link = link->next;
        if (link->item == item) return pos;
        ++pos;
    } while (link != mLast);
    return -1;
}

char* SListIterator::operator()() {
    return Advance(mCurrent, mList ? mList->mLast : nullptr);
}

// ---- SFList -----------------------------------------------------------------------------------

SFList::SFList(int itemSize) : mCompare(std::memcmp), mItemSize(itemSize) {}

SFList::~SFList() {
    Clear(0);
}

void* SFList::Append(void* item) {
    return AppendLink(mLast, item, false);
}

int SFList::InsertBefore(void* item, SFListIterator& it) {
    SFLink* current = it.mCurrent;
    if (!current || !mLast) return 0;
    // The iterator stays on its current item, so the new one isn't returned until a later pass.
    // Before the first item, the new link becomes mLast's successor and thus the new first.
    SFLink* previous = mLast;
    do {
        if (previous->next == current) {
            previous->next = new SFLink{current, item};
            return 0;
        }
        previous = previous->next;
    } while (previous != mLast);
    return 0;
}

int SFList::Count() const {
    return CountLinks(mLast);
}

void* SFList::Remove(void* item) {
    return RemoveItem(mLast, item);
}

void* SFList::First() const {
    return mLast ? mLast->next->item : nullptr;
}

void* SFList::Last() const {
    return mLast ? mLast->item : nullptr;
}

void SFList::Clear(int deleteItems) {
    ClearLinks(mLast, [deleteItems](void* item) {
        if (deleteItems) ::operator delete(item);
    });
}

void* SFList::GetItem(int i) const {
    return ItemAt(mLast, i);
}

void* SFListIterator::operator()() {
    return Advance(mCurrent, mList ? mList->mLast : nullptr);
}
