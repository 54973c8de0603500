#pragma once

// CTransaction: the undo log of value changes, in nested frames.
//
// Member accessors record each change (CTransaction::Add); a frame keeps one entry per changed
// (object, member) with the value before the first change and the latest value. Ending a frame
// keeps its changes (commit: an inner frame's entries join the outer frame; transient members
// get their old value back) or writes the old values back (rollback). Changes made while no frame
// is open are not recorded. Old values are written back through the application's QuerySet
// (ModelHost::HostQuerySet), with logging suspended for exactly that write.

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "runtime/values/EVariant.h"

// One changed member of one frame.
class CTransLog {
public:
    CTransLog(int object, int member, const EVariant& oldValue, const EVariant& newValue);
    virtual ~CTransLog() = default;

    int m_object;
    int m_member;
    EVariant m_old;  // the value before the first change in the frame
    EVariant m_new;  // the latest value set in the frame
};

class CTransaction {
public:
    // Opens a new innermost frame.
    static void Start();
    // Records a change of (object, member) in the innermost frame.
    static void Add(int object, int member, const EVariant& oldValue, const EVariant& newValue);
    // Closes the innermost frame, keeping (commit) or undoing (rollback) its changes.
    static void End(bool commit);
    // Opens a new innermost frame that undoes the changes of the frame below it: their old
    // values are written back (without notification, as a rollback writes them) and recorded in
    // the new frame. Ending the new frame with rollback brings the changes back; the frame below
    // keeps its entries all the while. Used to answer a question on the state a rollback would
    // leave, while the user may still decide to stay with the changes.
    static void StartUndo();
    // No frame open, or the innermost frame has no entries.
    static bool IsEmpty();
    // Whether the innermost frame records a matching change (object -1 and member -1: any
    // change, or with savedOnly any change of a saved member; member -1: a change of the object
    // or of anything inside it; both given: that member).
    static bool HasChanged(int object, int member, bool savedOnly);
    // The value of (object, member) before the innermost frame changed it; none when unchanged.
    static EVariant GetLastValue(int object, int member);
    // Makes HasChanged answer true until the next End.
    static void ForceTransaction(bool on) { m_forceHasChanged = on; }
    // Whether a frame is open.
    static bool InTransaction() { return m_pLast != nullptr; }
    // Work outside the model (files) that belongs to the changes of the innermost frame: done
    // is called with true once those changes are kept for good (the outermost frame commits),
    // with false when they are undone (this frame or an outer one rolls back). Called with true
    // at once while no frame is open.
    static void AtEnd(std::function<void(bool kept)> done);
    // While one lives, changes are not recorded: values the program finds for itself that are
    // no change of the user's (what a screen offering a choice shows).
    class Unlogged {
    public:
        Unlogged() : m_was(m_bSkipLog) { m_bSkipLog = true; }
        ~Unlogged() { m_bSkipLog = m_was; }
        Unlogged(const Unlogged&) = delete;
        Unlogged& operator=(const Unlogged&) = delete;

    private:
        bool m_was;
    };

private:
    CTransaction() = default;

    using Key = std::uint64_t;
    static Key KeyOf(int object, int member);
    CTransLog* Find(int object, int member);
    // Puts an entry at the head (newest end) of this frame.
    void Push(std::unique_ptr<CTransLog> entry);
    // Writes an entry's old value back without logging it.
    static void WriteBack(const CTransLog& entry);

    // Entries oldest first: the newest is at the back. One entry per (object, member).
    std::vector<std::unique_ptr<CTransLog>> m_entries;
    std::unordered_map<Key, CTransLog*> m_byKey;
    std::vector<std::function<void(bool)>> m_atEnd;  // oldest first
    std::unique_ptr<CTransaction> m_outer;

    static CTransaction* m_pLast;
    static std::unique_ptr<CTransaction> m_frames;  // owns the innermost frame (and so all)
    static bool m_bSkipLog;
    static bool m_forceHasChanged;
};
