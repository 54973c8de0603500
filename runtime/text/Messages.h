#pragma once

#include <memory>
#include <string>
#include <vector>

// Message texts by number.
//
// Every message the program shows has a number; the texts live in the entry "MELDING.H" of the
// message archive ("MLD"), written as preprocessor-style definitions:
//
//   #ifndef MELDING_H                      (the first three tokens are skipped)
//   #define MELDING_H
//   #define MSG_NAME 1000 //"text"        (the text directly behind the two slashes)
//   #include "OTHER.H"                     (another entry of the same archive, parsed in place)
//   #ifdef NOTFINAL_...                    (definitions up to #else are skipped; those after
//   #else                                   #else, up to #endif, are used)
//   #endif
//
// A number defined twice takes its last text. A number without a text gives the text of message
// 4100, and when that is missing too, kMeldingNietGevonden.

// The text for a missing message when message 4100 has none either.
extern const char* const kMeldingNietGevonden;

// One message: number and text, in a list newest first.
struct Melding {
    Melding(int number, const char* text, std::unique_ptr<Melding> next);
    // Frees the rest of the list one record after the other (no recursion).
    ~Melding();
    Melding(const Melding&) = delete;
    Melding& operator=(const Melding&) = delete;

    int number;
    std::string text;
    std::unique_ptr<Melding> next;
};

// The table of message texts, parsed once from the message archive.
class Meldingen {
public:
    // Parses the entry "MELDING.H" of the message archive.
    Meldingen();

    // Parses entry (null: "MELDING.H") of the message archive into the table; an entry that
    // cannot be found adds nothing. An entry that is already being parsed is not included again.
    void Parse(const char* entry);

    // The text of number (the newest definition wins); otherwise the text of 4100 with *found
    // false, and kMeldingNietGevonden when 4100 is missing too. found may be null.
    const char* GetMelding(int number, bool* found) const;

    // Texts added at run time; they come before the archive's texts.
    void AddSchermMelding(int number, const char* text);
    void DeleteSchermMeldingen();

private:
    const Melding* Find(int number) const;

    std::unique_ptr<Melding> mSchermMeldingen;
    std::unique_ptr<Melding> mFileMeldingen;
    // Entries being parsed, against an entry that includes itself.
    std::vector<std::string> mParsing;
};

// Puts value in place of the first "%s" of a message text. Message texts are data, not format
// strings: nothing else in the text is interpreted, and a text without "%s" is returned as it
// stands.
std::string FormatMeldingText(const char* text, const char* value);
