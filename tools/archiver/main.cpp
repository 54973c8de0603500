// velmora_archiver: builds the program's installed resource files from their sources.
//
//   velmora_archiver pack --output FILE --description TEXT --code XX --year YYYY SOURCE...
//       Packs the source files into one resource archive. Each file becomes an entry named after
//       its file name (stored in upper case). Text sources are UTF-8 and are stored in code page
//       1252 with a terminating zero byte; pictures (.bmp, .png, .gif, .jpg, .jpeg, .ico) are
//       stored as they stand, followed by the same zero byte. The archive's header carries the
//       file-version header "TEXT XXYYYY\r\n\x1a".
//
//   velmora_archiver header --output FILE --description TEXT --code XX --year YYYY [--body FILE]
//       Writes a file that starts with that file-version header, followed by the body file's
//       bytes as they stand.
//
// Exit status 0 on success; 1 with a message on standard error otherwise.

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "runtime/files/RepositoryWriter.h"

namespace {

struct Options {
    std::string command;
    std::string output;
    std::string description;
    std::string code;
    std::string year;
    std::string body;
    std::vector<std::string> sources;
};

int Fail(const std::string& message) {
    std::fprintf(stderr, "velmora_archiver: %s\n", message.c_str());
    return 1;
}

bool ReadFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::in | std::ios::binary);
    if (!in.is_open()) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    out = buffer.str();
    return !in.bad();
}

std::string BaseName(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool IsPicture(const std::string& name) {
    const size_t dot = name.find_last_of('.');
    if (dot == std::string::npos) return false;
    std::string ext = name.substr(dot + 1);
    for (char& c : ext) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return ext == "bmp" || ext == "png" || ext == "gif" || ext == "jpg" || ext == "jpeg" ||
           ext == "ico";
}

// The code page 1252 byte of a code point, or -1 when the code page has none.
int Cp1252(unsigned codePoint) {
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) {
        return static_cast<int>(codePoint);
    }
    static const std::map<unsigned, int> kHigh = {
        {0x20AC, 0x80}, {0x201A, 0x82}, {0x0192, 0x83}, {0x201E, 0x84}, {0x2026, 0x85},
        {0x2020, 0x86}, {0x2021, 0x87}, {0x02C6, 0x88}, {0x2030, 0x89}, {0x0160, 0x8A},
        {0x2039, 0x8B}, {0x0152, 0x8C}, {0x017D, 0x8E}, {0x2018, 0x91}, {0x2019, 0x92},
        {0x201C, 0x93}, {0x201D, 0x94}, {0x2022, 0x95}, {0x2013, 0x96}, {0x2014, 0x97},
        {0x02DC, 0x98}, {0x2122, 0x99}, {0x0161, 0x9A}, {0x203A, 0x9B}, {0x0153, 0x9C},
        {0x017E, 0x9E}, {0x0178, 0x9F},
    };
    const auto it = kHigh.find(codePoint);
    return it == kHigh.end() ? -1 : it->second;
}

// Converts UTF-8 text to code page 1252; false with the line of the fault in *line.
bool Utf8ToCp1252(const std::string& in, std::string& out, int* line) {
    out.clear();
    *line = 1;
    size_t i = 0;
    if (in.compare(0, 3, "\xEF\xBB\xBF") == 0) i = 3;  // byte-order mark
    while (i < in.size()) {
        const auto c = static_cast<unsigned char>(in[i]);
        if (c == '\n') ++*line;
        unsigned codePoint;
        int extra;
        if (c < 0x80) {
            codePoint = c;
            extra = 0;
        } else if ((c & 0xE0) == 0xC0) {
            codePoint = c & 0x1F;
            extra = 1;
        } else if ((c & 0xF0) == 0xE0) {
            codePoint = c & 0x0F;
            extra = 2;
        } else if ((c & 0xF8) == 0xF0) {
            codePoint = c & 0x07;
            extra = 3;
        } else {
            return false;
        }
        if (i + static_cast<size_t>(extra) >= in.size()) return false;  // cut-off sequence
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(in[i + static_cast<size_t>(k)]);
            if ((next & 0xC0) != 0x80) return false;
            codePoint = (codePoint << 6) | (next & 0x3F);
        }
        const int byte = Cp1252(codePoint);
        if (byte < 0 || (extra > 0 && codePoint < 0x80)) return false;
        out.push_back(static_cast<char>(byte));
        i += 1 + static_cast<size_t>(extra);
    }
    return true;
}

std::string Identifier(const Options& options) {
    return options.description + " " + options.code + options.year + "\r\n\x1a";
}

bool ParseOptions(int argc, char** argv, Options& options, std::string& error) {
    if (argc < 2) {
        error =
            "usage: velmora_archiver pack|header --output FILE --description TEXT --code XX "
            "--year YYYY [--body FILE] [SOURCE...]";
        return false;
    }
    options.command = argv[1];
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&](std::string& target) {
            if (i + 1 >= argc) {
                error = arg + " needs a value";
                return false;
            }
            target = argv[++i];
            return true;
        };
        if (arg == "--output") {
            if (!value(options.output)) return false;
        } else if (arg == "--description") {
            if (!value(options.description)) return false;
        } else if (arg == "--code") {
            if (!value(options.code)) return false;
        } else if (arg == "--year") {
            if (!value(options.year)) return false;
        } else if (arg == "--body") {
            if (!value(options.body)) return false;
        } else if (arg.rfind("--", 0) == 0) {
            error = "unknown option " + arg;
            return false;
        } else {
            options.sources.push_back(arg);
        }
    }
    if (options.output.empty() || options.description.empty() || options.code.size() != 2 ||
        options.year.size() != 4) {
        error = "--output, --description, a two-letter --code and a four-digit --year are needed";
        return false;
    }
    return true;
}

int Pack(const Options& options) {
    CArchiveWriter writer(Identifier(options));
    for (const std::string& source : options.sources) {
        std::string bytes;
        if (!ReadFile(source, bytes)) return Fail("cannot read " + source);
        const std::string name = BaseName(source);
        if (IsPicture(name)) {
            // Every entry ends in a zero byte, pictures too (the reader hands out an entry as a
            // text of L bytes whose last one is that zero).
            if (!writer.AddData(name, bytes + '\0')) return Fail("cannot add " + source);
            continue;
        }
        std::string text;
        int line = 0;
        if (!Utf8ToCp1252(bytes, text, &line)) {
            return Fail(source + ":" + std::to_string(line) +
                        ": not UTF-8 text or a character outside code page 1252");
        }
        if (!writer.AddText(name, text)) {
            return Fail("cannot add " + source +
                        " (name longer than 39 characters, used twice, or a zero byte)");
        }
    }
    std::string error;
    if (!writer.Write(options.output, &error)) return Fail(error);
    return 0;
}

int Header(const Options& options) {
    std::string bytes = Identifier(options);
    if (!options.body.empty()) {
        std::string body;
        if (!ReadFile(options.body, body)) return Fail("cannot read " + options.body);
        bytes += body;
    }
    std::ofstream out(options.output, std::ios::out | std::ios::binary | std::ios::trunc);
    if (out.is_open()) out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out.is_open() || !out.good()) return Fail("cannot write " + options.output);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    std::string error;
    if (!ParseOptions(argc, argv, options, error)) return Fail(error);
    if (options.command == "pack") return Pack(options);
    if (options.command == "header") return Header(options);
    return Fail("unknown command " + options.command);
}
