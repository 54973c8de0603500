/*
 * Builds the table of message texts from archive entries and looks texts up by number. Parse reads
 * an entry token by token and calls itself for includes, adding records at the front of one list,
 * so a later definition hides an earlier one. Texts added at run time sit in a second list that
 * Find searches first, and deleting them brings the archive's texts back into view.
 */
#include "runtime/text/Messages.h"

#include <algorithm>
#include <cstring>

#include "runtime/text/Tokenizer.h"

const char* const kMeldingNietGevonden = "Foutmelding(of ~bestand) niet gevonden.";

namespace {

constexpr const char* kMeldingEntry = "MELDING.H";
constexpr const char* kMeldingArchive = "MLD";
constexpr int kMissingMelding = 4100;

}  // namespace

Melding::Melding(int number_, const char* text_, std::unique_ptr<Melding> next_)
    : number(number_), text(text_ ? text_ : ""), next(std::move(next_)) {}

Melding::~Melding() {
    // The loop detaches each successor before its record is destroyed, so a nested destructor
    // finds next empty and a long list does not deepen the stack.
    std::unique_ptr<Melding> rest = std::move(next);
    while (rest)
        rest = std::move(rest->next);
}

Meldingen::Meldingen() {
    Parse(nullptr);
}

void Meldingen::Parse(const char* entry) {
    const std::string name = entry ? entry : kMeldingEntry;
    // Only entries still being parsed are refused; one that has finished can be included again.
    if (std::find(mParsing.begin(), mParsing.end(), name) != mParsing.end()) return;

    Tokenizer tokens;
    if (!tokens.OpenFile(name.c_str(), kMeldingArchive)) return;
    // Pushed only after the entry has opened, so the early returns need no matching pop.
    mParsing.push_back(name);

    // "#define MSG_NAME number //"text"": the text is the token right behind the two slashes.
    auto readDefine = [&] {
        tokens.GetToken();  // the name
        tokens.GetToken();  // the number
        const int number = tokens.GetIntDigit();
        tokens.ReadCommentStart();
        tokens.GetToken();
        tokens.ReadCommentEnd();
        mFileMeldingen =
            std::make_unique<Melding>(number, tokens.GetSymbol(), std::move(mFileMeldingen));
    };

    // The include guard: "#ifndef", its name and "#define".
    for (int i = 0; i < 3; ++i)
        tokens.GetToken();

    // The guard's name is the first token here and is ignored. Had its "#define" been left for
    // this loop, readDefine would have taken the guard for a message.
    for (int token = tokens.GetToken(); token != TOKEN_END; token = tokens.GetToken()) {
        if (token == TOKEN_DEFINE) {
            readDefine();
        } else if (token == TOKEN_INCLUDE) {
            tokens.GetToken();
            const std::string path = tokens.GetSymbol();
            // Only the part behind the last slash names the entry: "text/OTHER.H" becomes
            // "OTHER.H".
            const size_t slash = path.find_last_of('/');
            Parse((slash == std::string::npos ? path : path.substr(slash + 1)).c_str());
        } else if (token == TOKEN_IFDEF) {
            tokens.GetToken();
            // Comparing 8 characters matches any name that begins with NOTFINAL. Under other names
            // the definitions are read as usual.
            if (std::strncmp(tokens.GetSymbol(), "NOTFINAL", 8) != 0) continue;
            // Skip the definitions meant for builds that are not final, up to "#else"; a block
            // without "#else" ends at its "#endif".
            do {
                token = tokens.GetToken();
            } while (token != TOKEN_END && token != TOKEN_ELSE && token != TOKEN_ENDIF);
            if (token != TOKEN_ELSE) continue;
            // Only definitions count in this part, and the first "#endif" closes it.
            for (token = tokens.GetToken(); token != TOKEN_END && token != TOKEN_ENDIF;
                 token = tokens.GetToken()) {
                if (token == TOKEN_DEFINE) readDefine();
            }
        }
        // Any other token is ignored.
    }
    mParsing.pop_back();
}

const Melding* Meldingen::Find(int number) const {
    for (const Melding* m = mSchermMeldingen.get(); m; m = m->next.get()) {
        if (m->number == number) return m;
    }
    for (const Melding* m = mFileMeldingen.get(); m; m = m->next.get()) {
        if (m->number == number) return m;
    }
    return nullptr;
}

const char* Meldingen::GetMelding(int number, bool* found) const {
    if (found) *found = true;
    const Melding* m = Find(number);
    if (!m) {
        if (found) *found = false;
        // The fallback also searches the run-time texts first. The returned pointer refers to the
        // record's own string, so a run-time text is valid only until DeleteSchermMeldingen.
        m = Find(kMissingMelding);
    }
    return m ? m->text.c_str() : kMeldingNietGevonden;
}

void Meldingen::AddSchermMelding(int number, const char* text) {
    mSchermMeldingen = std::make_unique<Melding>(number, text, std::move(mSchermMeldingen));
}

void Meldingen::DeleteSchermMeldingen() {
    mSchermMeldingen.reset();
}

std::string FormatMeldingText(const char* text, const char* value) {
    std::string result = text ? text : "";
    const size_t at = result.find("%s");
    // A null value removes the "%s". Only the first one is replaced: "%s of %s" with "A" gives "A
    // of %s".
    if (at != std::string::npos) result.replace(at, 2, value ? value : "");
    return result;
}
