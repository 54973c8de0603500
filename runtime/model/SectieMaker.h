#pragma once

// SectieMaker: the slot through which an owner makes a child section whose class lives in a
// library above the owner's. The owner declares the child array of the section's class (only
// forward-declared where the owner is compiled) and a slot beside it; the section's library fills
// the slot from above with the class to make (Registreer<E>), and the owner's Create makes the
// child through the slot, in its own order and under its own name, as it would make any child.
//
//     class CBox1;                                              // the owner's header
//     ComponentArrayOf<CBox1> box1;
//     static constinit inline SectieMaker<CBox1> maakBox1{"box1"};
//     void Create() override { maakBox1.Maak(box1, this, "box1", 1); }
//
//     ZQCACAangifte::maakBox1.Registreer<ZQCBox1>();             // from above, before any model
//
// The slot is constant-initialised, so a registration made by another file's static
// initialiser or at start-up finds it ready. A slot that nobody filled stops the process with a
// diagnostic naming it when the owner makes the child: a model without one of its sections
// must never be built, saved or read.

#include <cstdio>
#include <cstdlib>
#include <type_traits>

#include "runtime/model/Component.h"

template <class T>
class SectieMaker {
public:
    using Maker = void (*)(ComponentArrayOf<T>& array, Component* owner, const char* name,
                           int count);

    constexpr explicit SectieMaker(const char* naam) : m_naam(naam) {}
    SectieMaker(const SectieMaker&) = delete;
    SectieMaker& operator=(const SectieMaker&) = delete;

    // The section's library: the child is made of class E (a later registration replaces an
    // earlier one, so a section's own class replaces a stand-in).
    template <class E>
    void Registreer() {
        static_assert(std::is_base_of_v<T, E>, "the section's class must derive from the slot's");
        m_maker = [](ComponentArrayOf<T>& array, Component* owner, const char* name, int count) {
            array.template Create<E>(owner, name, count);
        };
    }
    // Fills the slot only when nobody did: the stand-in that a section's own class replaces.
    template <class E>
    void RegistreerStandIn() {
        if (!m_maker) Registreer<E>();
    }
    bool Gevuld() const { return m_maker != nullptr; }
    const char* Naam() const { return m_naam; }

    // Makes count elements of the registered class under name (nothing when the array is
    // already made: the second person's owner of a shared section).
    void Maak(ComponentArrayOf<T>& array, Component* owner, const char* name, int count) const {
        if (!m_maker) {
            std::fprintf(stderr,
                         "Velmora: fatal: no class registered for the section \"%s\"; the "
                         "library of that section was not linked or registered "
                         "(form/model: RegistreerSecties).\n",
                         m_naam);
            std::fflush(stderr);
            std::abort();
        }
        m_maker(array, owner, name, count);
    }

private:
    const char* m_naam;
    Maker m_maker = nullptr;
};
