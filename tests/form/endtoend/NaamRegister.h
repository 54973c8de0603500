#pragma once

// Records every read by name (a child, a member or rule, a path from the root) that leads
// nowhere while it is installed, so that a test can fail on a rule that can only read empty. A
// read below a section that stands in for one still to come (modelpad::StandIn) counts as found
// only where the stand-in lists the path as a name of the section to come.

#include <set>
#include <string>

#include <gtest/gtest.h>

#include "runtime/blocks/ModelPad.h"
#include "runtime/model/Component.h"

class NaamRegister : public modelpad::NaamWaarnemer {
public:
    NaamRegister() : m_scope(this) {}

    void Gevraagd(Component* owner, const std::string& naam, bool gevonden, bool kind) override {
        ++m_gevraagd;
        if (gevonden) {
            if (owner) m_laatste = {};
            return;
        }
        std::string pad = naam;
        if (!owner) {
            // A read on nothing follows the lookup that led nowhere: the same path, longer.
            if (!m_laatste.owner) {
                m_missers.insert("(niets) : " + naam);
                return;
            }
            owner = m_laatste.owner;
            pad = m_laatste.pad + "." + naam;
        } else if (owner->Item() == Component::RootIndex()) {
            VanafWortel(&owner, &pad);
        }
        // Only a child that leads nowhere is the start of what is asked of nothing next.
        if (kind) m_laatste = {owner, pad};
        auto* standIn = dynamic_cast<modelpad::StandIn*>(owner);
        if (standIn && standIn->KomtNog(pad)) return;
        const char* vol = Component::FullName(owner->Item(), -1);
        m_missers.insert(std::string(vol && *vol ? vol : "GOM") + " : " + pad);
    }

    // How many names were asked for.
    int Gevraagd() const { return m_gevraagd; }

    // Succeeds when every name asked for led to a child, member or rule (or to a name a stand-in
    // lists); else lists the misses, each as the component asked and the path below it.
    ::testing::AssertionResult AllesGevonden() const {
        if (m_missers.empty()) return ::testing::AssertionSuccess();
        ::testing::AssertionResult r = ::testing::AssertionFailure();
        r << m_missers.size() << " names lead nowhere:";
        for (const std::string& m : m_missers)
            r << "\n  " << m;
        return r;
    }

private:
    // A path from the root: the deepest component it reaches and the rest of the path below it
    // (without the parentheses of a rule).
    static void VanafWortel(Component** owner, std::string* pad) {
        std::string rest = *pad;
        if (rest.size() > 2 && rest.compare(rest.size() - 2, 2, "()") == 0)
            rest.resize(rest.size() - 2);
        Component* c = *owner;
        for (std::size_t punt = rest.find('.');; punt = rest.find('.')) {
            const std::string naam = rest.substr(0, punt);
            const int id = Component::ObjectID(naam.c_str(), c->Item());
            if (id < 0) break;
            c = Component::Index(id);
            if (punt == std::string::npos) {
                rest.clear();
                break;
            }
            rest.erase(0, punt + 1);
        }
        *owner = c;
        *pad = rest;
    }

    struct Laatste {
        Component* owner = nullptr;
        std::string pad;
    };
    modelpad::ScopedNaamWaarnemer m_scope;
    std::set<std::string> m_missers;
    Laatste m_laatste;
    int m_gevraagd = 0;
};
