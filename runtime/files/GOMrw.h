#pragma once

// CGOMrw: the return data file, and the keyed-item files that share its record layer.
//
// Return data file, a byte stream:
//   header text   the header of the return-file kind ("Aangifte ZQ2012" CR LF 0x1A)
//   key           one byte K, never 0
//   records       data header, body, trailer
// A record is two fields; each is the scrambled bytes of its text followed by the separator, the
// scrambled TAB. Scrambling exchanges the two 4-bit halves of a byte and XORs it with K. Field 1
// holds at most 255 bytes, field 2 at most 1023, and neither ever holds a TAB.
//   data header   eight records with an empty field 1: the version marker "\n" (version 1), the
//                 declarant's name and citizen number, the partner's name and citizen number,
//                 the two send times and the send type
//   body          the build signature, then per saved member that holds a value
//                 "%5.5d%5.5d" object and member index, the dotted path, "=", the value's text
//   trailer       "32767" and the CRC-32 (started at 0, not inverted) of the scrambled field
//                 bytes of every record before it, as a signed decimal number
//
// Keyed-item file (the history file): the caller's header text, a key, one record per item
// (field 1 the item number, field 2 its text), the trailer and the CRC after the trailer as four
// raw bytes, least significant first.
//
// Both files are written whole to a temporary file in the same directory (created 0600),
// flushed to disk and then renamed over the old file, so a failure leaves the previous file as
// it was. Nothing unreadable is ever written: a TAB in a value is stored as a blank, data header
// texts are cut to their limits, and a record too long for its field refuses the whole write.
// A file is read whole (at most kMaxFileSize bytes; a directory or a device is no file) and
// verified to its trailer before any value is applied. Values read from a file are applied only
// to saved data members (never to rules or transient members), and object indexes from a file
// are checked against the model. A save first removes temporary copies that an interrupted
// earlier save of the same file left behind.

#include <cstdint>
#include <iosfwd>
#include <string>

class CGOM;

class CGOMrw {
public:
    // Error codes (Error(), and the results of Read and Write).
    static constexpr int kOk = 0;
    static constexpr int kErrOpen = 1;       // the file cannot be opened for reading
    static constexpr int kErrHeader = 2;     // header unknown, data header or index malformed
    static constexpr int kErrCrc = 3;        // the trailer's CRC does not match
    static constexpr int kErrRecord = 5;     // unreadable record, early end, bad object index
    static constexpr int kErrNoFile = 7;     // the named file does not exist
    static constexpr int kErrCreate = 10;    // the file cannot be created
    static constexpr int kErrReadOnly = 11;  // the existing file is not writable
    static constexpr int kErrWrite = 12;  // writing failed, or the model holds an unwritable value
    static constexpr int kErrOtherPerson = 13;  // the existing file is another person's return
    static constexpr int kErrTooLarge = 14;     // far larger than any return: not read
    static constexpr int kErrDamaged = 15;      // the existing file is damaged: not written over
    static constexpr int kErrNotAFile = 16;     // a folder (or other non-file) has the file's name
    static constexpr int kErrOtherYear = 17;    // the existing file is a return of another year or
                                                // program

    // Limits of the data header fields.
    static constexpr int kMaxNaam = 72;
    static constexpr int kMaxSofi = 9;
    static constexpr int kMaxTijdstip = 35;
    static constexpr int kMaxVerzendType = 1;
    // Field buffers: the text plus the end (the separator read with it).
    static constexpr int kField1Size = 256;
    static constexpr int kField2Size = 1024;
    // Field 1 of the trailer record.
    static constexpr int kTrailerItem = 32767;

    // Binds the model root; sets theGOMrw.
    explicit CGOMrw(CGOM* root);
    ~CGOMrw();
    CGOMrw(const CGOMrw&) = delete;
    CGOMrw& operator=(const CGOMrw&) = delete;

    // The reader of the latest model root.
    static CGOMrw* theGOMrw;

    // Writes the whole model to the root's file name; returns the error code. An existing file
    // that the model was neither read from nor saved to is not written over when it is a return
    // of another tax year or program (17) or of another person (13), nor when it is damaged
    // (15), unless keptAsCopy (its bytes were kept elsewhere first).
    int Write(bool keptAsCopy = false);
    // The system's error number of the last write that failed to create, write or replace the
    // file (10, 11, 12, 16), 0 when it gave none.
    int Cause() const { return m_cause; }
    // Reads the root's file into the model; returns the error code. With checkOnly the file is
    // read to its end and verified, and nothing is stored in the model or the data header.
    int Read(bool checkOnly);

    // The first two steps of a read, on the stream handed over by SetReadStream (Read does that
    // itself). CanRead accepts the header text when a file kind has it (outside check mode it
    // keeps that kind's year and product type); ReadDataHeader reads the key and the data header
    // (outside check mode into the data header fields).
    bool CanRead(bool checkOnly);
    bool ReadDataHeader(bool checkOnly);
    // Between data header and body: true.
    bool CanTranslate() const { return true; }
    // Hands a stream opened elsewhere to CanRead and ReadDataHeader; null takes it back.
    void SetReadStream(std::istream* in) { m_in = in; }

    // --- Record layer, shared with the keyed-item files ---

    // Reads bytes into field 2 up to and including the first 0x1A (at most 1023) and ends the
    // text there; false when the stream fails first.
    bool ReadHeader(std::istream* in);
    // Writes the header text and a new key byte; derives the separator and sets the CRC to 0.
    // False (error 12) when the stream fails.
    bool WriteHeader(const char* text, std::ostream* out);
    // Reads one record into field 1 and field 2 (adding the scrambled bytes to the CRC when
    // withCrc) and unscrambles them. False with error 5 when the stream fails or a field has no
    // separator within its limit.
    bool ReadCRCBuffer(std::istream* in, bool withCrc);
    // Scrambles field 2 and field 1 in place and writes them, each followed by the separator
    // (adding the scrambled bytes to the CRC when withCrc). False with error 12 when the stream
    // fails. The fields are left scrambled.
    bool WriteCRCBuffer(std::ostream* out, bool withCrc);
    // Reads bytes until the separator (which becomes the end of the text) or until max bytes
    // were read; the number of bytes read including the separator, -1 when the stream ends first.
    int getline(std::istream* in, char* buffer, int max);
    // Scrambles or unscrambles length bytes in place with the current key.
    void EncryptBuffer(char* buffer, bool scramble, unsigned length);
    // The separator: the scrambled TAB of the current key.
    void SetSep();
    // Adds length bytes to the running CRC.
    void CalcCrc(char* buffer, int length);

    char* Field1() { return m_field1; }
    char* Field2() { return m_field2; }

    // --- Keyed-item files ---

    // Reads item from file into result (at most size - 1 characters; the empty text when the
    // file has no such item). False with error 1 (cannot open), 5 (header differs, a record
    // cannot be read or the trailer is missing) or 3 (CRC mismatch).
    bool ReadDataItem(const char* file, const char* header, int item, char* result, int size);
    // Rewrites file with item set to value (the other items kept, this one last). False, with
    // the old file left as it was, when the old file cannot be read, the value holds a TAB or
    // is too long, or the new file cannot be written.
    bool WriteDataItem(const char* file, const char* header, int item, const char* value);

    // The data header of a return file, with the tax year and product type of its header text.
    struct DataHeader {
        int version = 0;
        std::string naamAangever;
        std::string sofiAangever;
        std::string naamPartner;
        std::string sofiPartner;
        std::string tijdstipAangever;
        std::string tijdstipPartner;
        std::string verzendType;  // empty or one character
        int year = 0;
        int productType = 0;
    };

    // Reads the header text and data header of file into header (its year and product type
    // with them), leaving the reader as it was. False when the file is no readable return.
    bool PeekDataHeader(const char* file, DataHeader* header);

    // --- Data header of the last read ---
    const DataHeader& LastDataHeader() const { return m_header; }
    const char* NaamAangever() const { return m_header.naamAangever.c_str(); }
    const char* SofiAangever() const { return m_header.sofiAangever.c_str(); }
    const char* TijdstipAangever() const { return m_header.tijdstipAangever.c_str(); }
    const char* NaamPartner() const { return m_header.naamPartner.c_str(); }
    const char* SofiPartner() const { return m_header.sofiPartner.c_str(); }
    const char* TijdstipPartner() const { return m_header.tijdstipPartner.c_str(); }
    char VerzendType() const {
        return m_header.verzendType.empty() ? '\0' : m_header.verzendType[0];
    }
    int FileYear() const { return m_header.year; }
    int FileProgramType() const { return m_header.productType; }
    int Error() const { return m_error; }

    // The build signature written as the first body record: the application's signature and a
    // digest of the model's shape (component names, owners and member tables). A file is applied
    // by index only when its signature equals this exactly.
    std::string BuildSignature() const;

    // Forgets which return file this model was read from or last saved to; the next save to an
    // existing file that holds another citizen number is refused (error 13). The model root
    // calls it whenever it starts another return.
    void ForgetFile();
    // The return file this model was read from or last saved to; empty for a return that was
    // never read nor saved.
    const std::string& BoundFile() const { return m_boundFile; }

    // Removes the temporary copies that saves cut short (the program killed before its rename)
    // left in directory: plain files named as a return file of that extension (in any letter
    // case) followed by ".tmp-" and six letters or digits. Nothing else is touched. Returns how
    // many were removed.
    static int RemoveLeftCopies(const std::string& directory, const std::string& extension);

    // A value of a return of another build: the saved member at that model path takes it (raw,
    // without notification); a path this model does not have is skipped.
    static void ApplyByPath(const char* path, const char* value);

    // Test seam: every new file gets this key (0: a new random key per file, the default).
    static void SetFixedKey(unsigned char key);

private:
    // The content of the file to read; false with the error code set when there is none.
    bool LoadReadFile(const char* name, bool checkOnly, std::string* bytes);
    // One pass over the bytes: header, data header and body; returns the error code.
    int ReadPass(const std::string& bytes, bool checkOnly);
    bool ParseDataHeader(DataHeader* header);
    int ReadBody(bool checkOnly);
    // Applies the body record in field 2 (which holds an "="); returns the error code.
    int ApplyRecord(bool sameBuild, bool& tookOver);
    int BuildFile(std::string& out, std::string& sofi);
    // The field texts for the next WriteCRCBuffer; false when either is too long or has a TAB.
    bool SetFields(const char* field1, const char* field2);
    // A field of at most max bytes: false at the end of the stream or without separator.
    bool ReadField(std::istream* in, char* buffer, int max, int* length);
    // Whether the file at name holds another person's return than the model.
    bool IsOtherPersonsFile(const char* name, const std::string& sofi);
    // Whether the file at name, which the model neither came from nor was saved in, is a return
    // of another tax year or program.
    bool IsOtherYearsFile(const std::string& name);
    // Whether the file at name exists and cannot be read as a whole return (cut short, changed,
    // no return at all), while the model neither came from it nor was saved in it.
    bool IsDamagedFile(const std::string& name);

    CGOM* m_root;
    std::uint32_t m_crc = 0;
    unsigned char m_key = 0;
    unsigned char m_sep = 0;
    DataHeader m_header;
    char m_field1[kField1Size] = {};
    char m_field2[kField2Size] = {};
    std::istream* m_in = nullptr;
    int m_error = kOk;
    int m_cause = 0;

    // The return file this model was read from or saved to, and its declarant's number then.
    std::string m_boundFile;
    std::string m_boundSofi;
};

// The passport item file: the same header and key, binary records (item number, length, data
// scrambled with the key), a trailer record and the CRC of every record byte as four raw bytes.
// Nothing in the program uses it.
extern unsigned char thePasXOR;
// result holds at least 1025 bytes (an item's data is at most 1024).
bool ReadPaspoortItem(const char* file, const char* header, int item, char* result);
bool WritePaspoortItem(const char* file, const char* header, int item, const char* value);
