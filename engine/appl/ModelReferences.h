#pragma once

// The model references as the application object sees them.
//
// GUI thread only.

#include <string>

class GOMREFTree;

// What the application object asks of the model references, which lie a layer above it: the
// text of the value a text reference names and the update of the elements that show a member.
// The reference layer installs its answers before main (engine/gomref/ReferenceAnswers.cpp).
// The default has no references: it reads the none value and updates nothing.
class ModelReferences {
public:
    virtual ~ModelReferences() = default;

    // The value of the member or rule path names, as text (CTextReplacer::ReferenceValueText),
    // read through a model reference made without a controller in the active reference tree:
    // a path without a leading "/" starts at that tree's scope.
    virtual std::string ReferenceText(const char* path, char* letter, std::string* currency,
                                      char* printChar);
    // The elements of tree that show (object, member) show it again (GOMREF::NotifyUsers).
    virtual void NotifyUsers(int object, int member, GOMREFTree* tree) {}

    // The answers in force: the installed ones, else the default. Never null.
    static ModelReferences& get();
    // Installs answers (null restores the default). The caller keeps ownership.
    static void install(ModelReferences* references);
};
