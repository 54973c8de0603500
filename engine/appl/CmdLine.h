#pragma once

#include <string>
#include <vector>

class ModelHost;

// Whether a file named on the command line is a saved return of this program (of this year or
// of the last, purposes 1 and 2 of the host's file kinds): a file that is there whose name ends
// in a return file's extension, or that begins with a return file's header. The program reads a
// file named at the start as pre-filled data; a saved return is opened through the file manager
// instead.
bool IsSavedReturnFile(ModelHost& host, const std::string& file);

// A table of command-line arguments of the form name=value, checked against lists of allowed
// and required names. (The program's own command line is read by the toolkit's parser.)
class CCmdLine {
public:
    // usage: the text DisplayUsage prints; null for none.
    explicit CCmdLine(const char* usage = nullptr);

    // Prints the usage text and a newline to standard output, when there is one.
    void DisplayUsage() const;
    // Takes the arguments after the program name. allowed and required are lists of names,
    // each followed by ";" (a name that takes a value includes its "="). Stores every allowed
    // argument and reports on standard output: -1 an argument "name=" without a value, -2 an
    // argument that is not allowed, -3 a required name that is missing (the last problem found
    // decides); 0 when all is well. A negative result also prints the usage.
    int SetArguments(int argc, const char* const* argv, const char* allowed, const char* required);
    // Whether some stored argument equals name.
    bool IsArgumentPassed(const char* name) const;
    // The text after "=" of the first stored argument named name (an "=" is added to name when
    // it lacks one), or null.
    const char* GetArgValue(const char* name) const;

private:
    std::string mUsage;
    bool mHasUsage;
    std::vector<std::string> mArguments;
};
