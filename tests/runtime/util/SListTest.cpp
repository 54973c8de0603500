/*
 * Keeps pointers in order in two kinds of list, SList for texts and SFList for untyped items, and
 * walks them with iterators. The lists store the caller's pointers and do not copy what they point
 * to, so most checks compare addresses. Items are released only when Clear is asked to do so;
 * otherwise they remain the caller's, which lets the tests use local arrays. An iterator remembers
 * its place between calls, and SFList can insert at that place.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/text/SList.h"

namespace {

std::vector<std::string> Items(SList& list) {
    std::vector<std::string> items;
    SListIterator it(&list);
    // A call on the iterator returns the next item, and null ends the walk.
    while (char* item = it())
        items.emplace_back(item);
    return items;
}

using Texts = std::vector<std::string>;

TEST(SList, EmptyListGivesNullEverywhere) {
    SList list;
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.First(), nullptr);
    EXPECT_EQ(list.Last(), nullptr);
    EXPECT_EQ(list.PopFirst(), nullptr);
    EXPECT_EQ(list.PopLast(), nullptr);
    EXPECT_EQ(list.GetItem(0), nullptr);
    EXPECT_EQ(list.GetPos(nullptr), -1);
    SListIterator it(&list);
    EXPECT_EQ(it(), nullptr);
    SListIterator none;
    // An iterator without a list behaves like one on an empty list.
    EXPECT_EQ(none(), nullptr);
}

TEST(SList, InsertAppendAndPositions) {
    char a[] = "a", b[] = "b", c[] = "c";
    SList list;
    list.Append(b);
    list.Append(c);
    EXPECT_EQ(list.Insert(a), a);
    EXPECT_EQ(Items(list), (Texts{"a", "b", "c"}));
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(list.First(), a);
    EXPECT_EQ(list.Last(), c);
    EXPECT_EQ(list.GetItem(2), c);
    EXPECT_EQ(list.GetItem(3), nullptr);
    // Indexes outside the list, on either side, give null.
    EXPECT_EQ(list.GetItem(-1), nullptr);
    EXPECT_EQ(list.GetPos(c), 2);

    // Makes a new list that the caller must delete. It holds the same pointers, and deleting it
    // must leave the items alone, as they are local arrays here.
    SList* reversed = list.Reverse();
    EXPECT_EQ(Items(*reversed), (Texts{"c", "b", "a"}));
    delete reversed;
}

TEST(SList, InsertSortedGoesBeforeEqualItems) {
    char a[] = "a", b[] = "b", c[] = "c", newB[] = "b", z[] = "z";
    SList list;
    list.Append(a);
    list.Append(b);
    list.Append(c);
    // The new "b" has the same text as the one present, so only the addresses on the next two
    // lines show that it went in front.
    list.InsertSorted(newB);
    EXPECT_EQ(list.GetItem(1), newB);
    EXPECT_EQ(list.GetItem(2), b);
    list.InsertSorted(z);
    EXPECT_EQ(list.Last(), z);
    EXPECT_EQ(Items(list), (Texts{"a", "b", "b", "c", "z"}));
}

TEST(SList, RemoveComparesPointersAndTakesTheFirstOccurrence) {
    char a[] = "a", b[] = "b", otherB[] = "b";
    SList list;
    list.Append(a);
    list.Append(b);
    list.Append(a);
    // The text is equal but the address is not, so nothing is removed.
    EXPECT_EQ(list.Remove(otherB), nullptr);
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(list.Search(otherB), b);  // Search compares texts

    // The same pointer is in the list twice, and one call removes one occurrence: "a", "b", "a"
    // becomes "b", "a".
    EXPECT_EQ(list.Remove(a), a);
    EXPECT_EQ(Items(list), (Texts{"b", "a"}));
    // Removing the last item makes its predecessor the last.
    EXPECT_EQ(list.Remove(a), a);
    EXPECT_EQ(list.Last(), b);
    EXPECT_EQ(list.Remove(b), b);
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.First(), nullptr);
}

TEST(SList, PopAndReplace) {
    char a[] = "a", b[] = "b", c[] = "c";
    SList list;
    list.Append(a);
    EXPECT_EQ(list.PopLast(), a);
    EXPECT_EQ(list.Count(), 0);
    // Popping the only item must clear both ends of the list, or this append would link to an item
    // that is gone.
    list.Append(a);
    list.Append(b);
    EXPECT_TRUE(list.Replace(b, c));
    // The first call already took b out, so there is nothing left to replace.
    EXPECT_FALSE(list.Replace(b, c));
    EXPECT_EQ(list.PopLast(), c);
    EXPECT_EQ(list.PopFirst(), a);
    EXPECT_EQ(list.PopFirst(), nullptr);
}

TEST(SList, IteratorStartsOverAfterTheEnd) {
    char a[] = "a", b[] = "b";
    SList list;
    list.Append(a);
    list.Append(b);
    SListIterator it(&list);
    EXPECT_EQ(it(), a);
    EXPECT_EQ(it(), b);
    EXPECT_EQ(it(), nullptr);
    // The null that marks the end also rewinds, so a loop must stop at the first null or it goes
    // round again.
    EXPECT_EQ(it(), a);
    it.reset();
    EXPECT_EQ(it(), a);
}

TEST(SList, ClearDeletesItemsOnlyWhenAsked) {
    SList list;
    list.Append(new char[2]{'x', '\0'});
    list.Append(new char[2]{'y', '\0'});
    list.Clear(1);  // LeakSanitizer reports the items if they are not deleted
    EXPECT_EQ(list.Count(), 0);
    char kept[] = "k";
    list.Append(kept);
    // Must not delete: the item is a local array that was never allocated.
    list.Clear(0);
    EXPECT_STREQ(kept, "k");
}

TEST(SFList, AppendCountAndRemove) {
    int one = 1, two = 2, three = 3;
    SFList list(4);
    list.Append(&one);
    list.Append(&two);
    list.Append(&three);
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(list.First(), &one);
    EXPECT_EQ(list.Last(), &three);
    EXPECT_EQ(list.GetItem(1), &two);
    EXPECT_EQ(list.Remove(&three), &three);
    // Taking away the last item moves the end back to the one before it.
    EXPECT_EQ(list.Last(), &two);
    EXPECT_EQ(list.Remove(&three), nullptr);
}

TEST(SFList, ClearReleasesRawItemsOnlyWhenAsked) {
    SFList list(4);
    // Raw memory without a type: the list knows only addresses, so releasing an item cannot run a
    // destructor.
    list.Append(::operator new(16));
    list.Append(::operator new(32));
    list.Clear(1);  // LeakSanitizer reports the blocks if they are not released
    EXPECT_EQ(list.Count(), 0);
    int kept = 5;
    list.Append(&kept);
    list.Clear(0);
    EXPECT_EQ(list.First(), nullptr);
}

TEST(SFList, InsertBeforeTheIteratorsItem) {
    int one = 1, two = 2, three = 3, four = 4;
    SFList list(4);
    list.Append(&two);
    list.Append(&four);
    SFListIterator it(&list);
    // Before the first item: nothing happens.
    EXPECT_EQ(list.InsertBefore(&one, it), 0);
    EXPECT_EQ(list.Count(), 2);

    EXPECT_EQ(it(), &two);
    // The iterator's item is the one it returned last, here two. The list becomes one, two, four,
    // and the iterator keeps its place, so its next call gives four and not two again.
    list.InsertBefore(&one, it);
    EXPECT_EQ(list.First(), &one);
    EXPECT_EQ(it(), &four);
    list.InsertBefore(&three, it);
    EXPECT_EQ(list.GetItem(2), &three);
    EXPECT_EQ(list.Last(), &four);
    EXPECT_EQ(it(), nullptr);
    // Past the end: nothing happens.
    list.InsertBefore(&one, it);
    EXPECT_EQ(list.Count(), 4);

    // An iterator of another list.
    SFList other(4);
    other.Append(&one);
    SFListIterator otherIt(&other);
    otherIt();
    // The item on which otherIt stands is not in this list, so there is no place to insert and the
    // count stays at 4.
    list.InsertBefore(&one, otherIt);
    EXPECT_EQ(list.Count(), 4);
}

}  // namespace
