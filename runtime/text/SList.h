#pragma once

// Circular singly linked lists that keep a pointer to their last link (the first link is the
// last link's successor). The lists never own their items unless Clear is asked to delete them.
// Changing a list invalidates an iterator whose current link is removed.

#include <cstddef>

// SList: a list of zero-terminated strings; "equal" means the same pointer unless the
// comparison function (strcmp) is named.
struct SLink {
    SLink* next;
    char* item;
};

class SList {
public:
    using CompareFunction = int (*)(const char*, const char*);

    SList();
    // Unlinks all items without deleting them.
    ~SList();
    SList(const SList&) = delete;
    SList& operator=(const SList&) = delete;

    // Adds the item at the front / at the end; returns it.
    char* Insert(char* item);
    char* Append(char* item);
    // Adds the item before the first item that compares equal or greater (after the smaller
    // items and before equal ones), else at the end; returns it.
    char* InsertSorted(char* item);
    int Count() const;
    // Unlinks the first link holding that pointer (the item is not freed); returns the item.
    char* Remove(char* item);
    // Puts newItem in the first link holding oldItem; true when found.
    bool Replace(char* oldItem, char* newItem);
    char* First() const;
    char* Last() const;
    // Unlink the first / last link and return its item; null when empty.
    char* PopFirst();
    char* PopLast();
    // Unlinks all links; with deleteItems set, also deletes every item with delete[] (the items
    // must then have been made with new char[]).
    void Clear(int deleteItems);
    // A new list, owned by the caller, with the same items in reverse order.
    SList* Reverse() const;
    // The first item that compares equal to item, or null.
    char* Search(const char* item) const;
    // Item i counted from 0, or null outside the list.
    char* GetItem(int i) const;
    // Position of the first link holding that pointer, or -1.
    int GetPos(const char* item) const;

private:
    friend class SListIterator;

    SLink* mLast = nullptr;
    CompareFunction mCompare;
};

class SListIterator {
public:
    SListIterator() = default;
    explicit SListIterator(SList* list) : mList(list) {}
    // Advances and returns the item. After the last item it returns null and goes back before
    // the first item, so the next call starts over. Null at once without a list or items.
    char* operator()();
    void reset() { mCurrent = nullptr; }

private:
    SLink* mCurrent = nullptr;
    SList* mList = nullptr;
};

// SFList: a list of untyped pointers.
struct SFLink {
    SFLink* next;
    void* item;
};

class SFListIterator;

class SFList {
public:
    explicit SFList(int itemSize);
    ~SFList();
    SFList(const SFList&) = delete;
    SFList& operator=(const SFList&) = delete;

    void* Append(void* item);
    // Adds the item in front of the iterator's current item. Nothing when the iterator stands
    // before the first item or past the end, or its current link is not in this list. 0.
    int InsertBefore(void* item, SFListIterator& it);
    int Count() const;
    void* Remove(void* item);
    void* First() const;
    void* Last() const;
    // Unlinks all links. The list does not know its items' type: with deleteItems set, the items
    // are released as raw storage (::operator delete); items of a class type are deleted by
    // their owner through their own type before Clear(0).
    void Clear(int deleteItems);
    void* GetItem(int i) const;

private:
    friend class SFListIterator;

    SFLink* mLast = nullptr;
    int (*mCompare)(const void*, const void*, std::size_t);
    int mItemSize;
};

class SFListIterator {
public:
    SFListIterator() = default;
    explicit SFListIterator(SFList* list) : mList(list) {}
    void* operator()();
    void reset() { mCurrent = nullptr; }

private:
    friend class SFList;

    SFLink* mCurrent = nullptr;
    SFList* mList = nullptr;
};
