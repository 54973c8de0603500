// The model references' answers to the application object (ModelReferences), installed before
// main.

#include "engine/appl/ModelReferences.h"
#include "engine/gomref/GomRef.h"
#include "runtime/values/CValuta.h"

namespace {

class ReferenceAnswers : public ModelReferences {
public:
    std::string ReferenceText(const char* path, char* letter, std::string* currency,
                              char* printChar) override {
        GOMREF* ref = GOMREF::GetGOMDataRef(nullptr, path);
        if (!ref) return ModelReferences::ReferenceText(path, letter, currency, printChar);
        eFormat format = eFormatNone;
        char code[4] = "";
        char sign = CValuta::EURO_PRINT_CHAR;
        const std::string text = ref->GetValue(&format, code, &sign);
        ref->Release(nullptr);
        if (letter) *letter = format;
        if (currency) *currency = code;
        if (printChar) *printChar = sign;
        return text;
    }
    void NotifyUsers(int object, int member, GOMREFTree* tree) override {
        GOMREF::NotifyUsers(object, member, tree);
    }
};

ReferenceAnswers gAnswers;

}  // namespace

// Every program that links the engine keeps this object (engine/CMakeLists.txt), so the answers
// are in force before anything reads a text reference.
extern "C" const bool velmora_gomref_answers_installed = [] {
    ModelReferences::install(&gAnswers);
    return true;
}();
