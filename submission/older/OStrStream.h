#pragma once

// Streams of the older channels: an output string stream that can write its text to a file, and
// an input file stream that copies itself into an output stream.

#include <fstream>
#include <sstream>
#include <string>

class COstrstream : public std::ostringstream {
public:
    // Writes the text (up to its end or its first zero character) to the file, created or
    // truncated: an XML declaration first unless the text begins with "<?", and a line break
    // after every ">" directly followed by "<". Nothing when the stream is not good or empty.
    void dump(const char* fileName);
    // The text up to its first zero character.
    std::string Text() const;
};

class CIfstream : public std::ifstream {
public:
    explicit CIfstream(const char* fileName) : std::ifstream(fileName, std::ios::binary) {}
    // Copies characters to out until the end, a zero character or a stream that is no longer
    // good; true when a zero character ended the copy.
    bool copyToOutputStream(std::ostream& out);
};
