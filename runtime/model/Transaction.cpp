/*
 * Logs value changes in a stack of undo frames and, when a frame ends, folds them into the frame
 * outside it or writes the old values back. Start, StartUndo and End move the stack, while Add
 * feeds the innermost frame. All state is static, so the program has one stack, and a Start needs
 * a matching End. HasChanged and GetLastValue look at the entries of the innermost frame only, so
 * changes logged further out do not show there. Callbacks given to AtEnd travel outward with
 * committed changes and run once those are kept for good or undone.
 */
#include "runtime/model/Transaction.h"

#include <utility>

#include "runtime/model/Component.h"
#include "runtime/model/ModelHost.h"

// Equals m_frames.get() except while End walks the closing frame, when it still points at that
// frame.
CTransaction* CTransaction::m_pLast = nullptr;
std::unique_ptr<CTransaction> CTransaction::m_frames;
bool CTransaction::m_bSkipLog = false;
bool CTransaction::m_forceHasChanged = false;

CTransLog::CTransLog(int object, int member, const EVariant& oldValue, const EVariant& newValue)
    : m_object(object), m_member(member), m_old(oldValue), m_new(newValue) {}

CTransaction::Key CTransaction::KeyOf(int object, int member) {
    // Both halves pass through uint32_t because a negative member would otherwise sign-extend and
    // fill the object's half with ones. Object 2 and member 5 give 0x0000000200000005.
    return (static_cast<Key>(static_cast<std::uint32_t>(object)) << 32) |
           static_cast<std::uint32_t>(member);
}

CTransLog* CTransaction::Find(int object, int member) {
    const auto it = m_byKey.find(KeyOf(object, member));
    return it == m_byKey.end() ? nullptr : it->second;
}

void CTransaction::Push(std::unique_ptr<CTransLog> entry) {
    m_byKey[KeyOf(entry->m_object, entry->m_member)] = entry.get();
    m_entries.push_back(std::move(entry));
}

void CTransaction::Start() {
    std::unique_ptr<CTransaction> frame(new CTransaction());
    frame->m_outer = std::move(m_frames);
    m_frames = std::move(frame);
    m_pLast = m_frames.get();
}

void CTransaction::Add(int object, int member, const EVariant& oldValue, const EVariant& newValue) {
    if (!m_pLast || m_bSkipLog || oldValue == newValue) return;
    // The first old value stays: 10 to 20 and then 20 to 30 leaves one entry with old 10 and new
    // 30, so a rollback needs one write per member.
    if (CTransLog* entry = m_pLast->Find(object, member)) {
        entry->m_new.AssignWithValuta(newValue);
        return;
    }
    m_pLast->Push(std::make_unique<CTransLog>(object, member, oldValue, newValue));
}

void CTransaction::WriteBack(const CTransLog& entry) {
    // Logging stays off for exactly the length of the write.
    m_bSkipLog = true;
    ModelHost::get().HostQuerySet(entry.m_object, entry.m_member, entry.m_old, true, nullptr);
    m_bSkipLog = false;
}

void CTransaction::End(bool commit) {
    m_forceHasChanged = false;
    if (!m_pLast) return;
    // The local pointer keeps the frame alive until its callbacks have run, although it has
    // already left the stack.
    std::unique_ptr<CTransaction> frame = std::move(m_frames);
    m_frames = std::move(frame->m_outer);
    CTransaction* outer = m_frames.get();

    for (auto it = frame->m_entries.rbegin(); it != frame->m_entries.rend(); ++it) {
        std::unique_ptr<CTransLog>& entry = *it;
        if (!commit) {
            WriteBack(*entry);
            continue;
        }
        GomRefType kind = GRT_NONE;
        Component::MemberInfo(Component::Index(entry->m_object), entry->m_member, &kind, nullptr);
        if (kind == GRT_TRANSIENT) {
            WriteBack(*entry);
        } else if (outer) {
            // The outer entry keeps its own old value: 1 to 2 outside and 2 to 3 inside become 1
            // to 3.
            if (CTransLog* existing = outer->Find(entry->m_object, entry->m_member)) {
                existing->m_new.AssignWithValuta(entry->m_new);
            } else {
                // The move leaves a null pointer in the closing frame's list, which readers of the
                // entries have to skip.
                outer->Push(std::move(entry));
            }
        }
    }
    m_pLast = outer;
    // An inner commit settles nothing yet, so its callbacks wait for the outer frame's end.
    if (commit && outer) {
        for (auto& done : frame->m_atEnd)
            outer->m_atEnd.push_back(std::move(done));
    } else if (commit) {
        for (auto& done : frame->m_atEnd)
            done(true);
    } else {
        for (auto it = frame->m_atEnd.rbegin(); it != frame->m_atEnd.rend(); ++it)
            (*it)(false);
    }
}

void CTransaction::StartUndo() {
    // Taken before Start, which redirects m_pLast. If this frame logged 1 to 5, writing 1 back is
    // logged in the new frame as 5 to 1, and rolling that one back restores 5.
    CTransaction* below = m_pLast;
    Start();
    if (!below) return;
    // Newest first, as a rollback writes them; recorded (logging stays on) in the new frame.
    for (auto it = below->m_entries.rbegin(); it != below->m_entries.rend(); ++it)
        if (*it)
            ModelHost::get().HostQuerySet((*it)->m_object, (*it)->m_member, (*it)->m_old, true,
                                          nullptr);
}

void CTransaction::AtEnd(std::function<void(bool kept)> done) {
    if (!done) return;
    if (!m_pLast) {
        done(true);
        return;
    }
    m_pLast->m_atEnd.push_back(std::move(done));
}

bool CTransaction::IsEmpty() {
    return !m_pLast || m_pLast->m_entries.empty();
}

bool CTransaction::HasChanged(int object, int member, bool savedOnly) {
    if (m_forceHasChanged) return true;
    if (IsEmpty()) return false;
    // From here on savedOnly matters only to a query without an object; the other two forms ignore
    // it.
    if (object == -1 && member == -1 && !savedOnly) return true;
    for (auto it = m_pLast->m_entries.rbegin(); it != m_pLast->m_entries.rend(); ++it) {
        if (!*it) continue;  // moved to the outer frame by a commit in progress
        const CTransLog& entry = **it;
        if (object == -1) {
            if (member != -1) return false;  // a member without an object matches nothing
            GomRefType kind = GRT_NONE;
            Component::MemberInfo(Component::Index(entry.m_object), entry.m_member, &kind, nullptr);
            if (kind == GRT_SAVED) return true;
        } else if (member == -1) {
            if (entry.m_object == object || Component::ContainsObject(object, entry.m_object)) {
                return true;
            }
        } else if (entry.m_object == object && entry.m_member == member) {
            return true;
        }
    }
    return false;
}

EVariant CTransaction::GetLastValue(int object, int member) {
    if (!m_pLast) return EVariant::NULLVariant;
    const CTransLog* entry = m_pLast->Find(object, member);
    return entry ? entry->m_old : EVariant::NULLVariant;
}
