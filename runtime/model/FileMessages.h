#pragma once

// The read and write errors of the return data file and the questions around opening one,
// made from the message texts of the host (GetMelding, CreateMessage, ShowMessage) so that every
// host words them alike. The file name (the given one; when null or empty, the model root's
// current file name) takes the place of the first "%s" of the text; nothing else in the text is
// interpreted.

#include <functional>
#include <initializer_list>
#include <span>
#include <string>

#include "runtime/model/ModelHost.h"

// The text for read error kind: 1 and 7 message 2000, 2 2003, 3 2030, 8 2010, 14 (a file far too
// large) 2031, 16 (a folder or other non-file) 16303, any other 2004; written into buffer (size
// bytes, cut to fit) and returned.
char* GetGOMReadError(ModelHost& host, int kind, char* buffer, const char* file,
                      unsigned size = ModelHost::kMaxMelding);
// Whether read error kind says a file is damaged: 2 (a malformed data header or index), 3 (a
// wrong checksum), 5 (an unreadable record or an early end: cut short). A file that cannot be
// opened, is gone or is far too large is not damaged.
bool IsBeschadigd(int kind);
// Queues that text as an error.
void MsgBoxGOMError(ModelHost& host, int kind, const char* file);
// Queues the write error of kind with the current file name: 10 message 2016, 11 2040, 15 (a
// damaged return not written over) 16301, 16 (a folder or other non-file in the way) 16304, 17
// (a return of another year or program not written over) 16314, any other 2002.
void WriteGOMIOError(ModelHost& host, int kind);
// The text of the write error of kind with that file name (as WriteGOMIOError words it).
std::string WriteGOMIOErrorText(ModelHost& host, int kind, const char* file);
// What the system's error number of a failed save says, in the user's words: a full disk
// (16315), a folder that is gone (16316), a file where a folder should be (16317), no permission
// (16318), a disk that can only be read (16319), a fault of the disk (16320), else the number
// (16321). Empty for 0.
std::string OorzaakTekst(ModelHost& host, int cause);
// The text with the values in place of its first "%s", "%s", ... in turn (a value's own "%s"
// stays as it is); surplus values are dropped.
std::string MetWaarden(const char* text, std::initializer_list<std::string> values);
// Joins the texts of the message numbers (0 is skipped) without separator, at most
// (count + 1) * 400 characters, and shows them at once as a warning with Yes and No. True on Yes.
bool MsgBoxGOMInfo(ModelHost& host, std::span<const int> numbers);

// Before a return file is replaced: asks the question (a warning with Yes and No; its first "%s"
// becomes the file name of the copy, in the same folder) and after Yes keeps the file as a new
// copy under the first free name of "<file>.bak", "<file>.bak2", ... (CopyToFreeName: made
// exclusively, never through a link, never over another copy). True once the copy is made; false
// after No, or when no copy could be made (then the failure text is shown as an error).
bool ReservekopieNaVraag(ModelHost& host, const std::string& file, const std::string& question,
                         const char* failure);
// The same with the question made from the name of the copy (its file name, without folder).
bool ReservekopieNaVraag(ModelHost& host, const std::string& file,
                         const std::function<std::string(const std::string& kopie)>& question,
                         const char* failure);
// Whether file is, unchanged, the file whose bytes ReservekopieNaVraag last kept as a copy (the
// same file, size and time of change), so that a save may now replace it without asking again.
bool IsBewaardAlsKopie(const std::string& file);
