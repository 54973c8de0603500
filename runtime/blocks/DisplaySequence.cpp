/*
 * Keeps components sorted by number and decides whether one may be displayed: the nearest
 * applicable component with a lower number must have been answered. Without such a predecessor it
 * may be displayed; a component that was never added may not.
 */
#include "runtime/blocks/DisplaySequence.h"

#include <algorithm>

#include "runtime/model/Component.h"

void CDisplaySequence::Add(Component* component, int number) {
    const auto listed = [&](const Entry& e) { return e.component == component; };
    // Adding a component again keeps its first number.
    if (std::any_of(m_entries.begin(), m_entries.end(), listed)) return;
    // Searching for a strictly higher number puts equal numbers in order of adding.
    const auto after = std::find_if(m_entries.begin(), m_entries.end(),
                                    [&](const Entry& e) { return e.number > number; });
    m_entries.insert(after, Entry{component, number});
}

bool CDisplaySequence::Display(Component* component) const {
    const auto it = std::find_if(m_entries.begin(), m_entries.end(),
                                 [&](const Entry& e) { return e.component == component; });
    if (it == m_entries.end()) return false;
    const int number = it->number;
    for (auto prev = std::make_reverse_iterator(it); prev != m_entries.rend(); ++prev) {
        // Entries with an equal number do not hold each other back, and ones that do not apply are
        // skipped.
        if (prev->number < number && prev->component->Valid()) return prev->component->Beantwoord();
    }
    return true;
}
