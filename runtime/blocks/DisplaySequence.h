#pragma once

// CDisplaySequence: a series of questions shown one at a time.
//
// A component that asks a series of questions registers them with sequence numbers when it
// creates them; each question's Valid() asks Display() whether it may be shown. A question is
// shown when the nearest earlier question (smaller number) that applies has been answered, or
// when no earlier question applies. Questions with the same number are shown together.

#include <vector>

class Component;

class CDisplaySequence {
public:
    CDisplaySequence() = default;
    ~CDisplaySequence() = default;

    // Registers component with its number, after the entries with the same or a smaller number.
    // A component that is listed already is left where it is.
    void Add(Component* component, int number);
    // Whether component may be displayed; false for a component that is not listed.
    bool Display(Component* component) const;
    // Forgets every entry.
    void EmptyList() { m_entries.clear(); }

private:
    struct Entry {
        Component* component;  // not owned
        int number;
    };
    // In ascending order of number; equal numbers in the order they were added.
    std::vector<Entry> m_entries;
};
