#pragma once

// The read and write errors of the return data file and the questions around opening one,
// made from the message texts of the host (GetMelding, CreateMessage, ShowMessage) so that every
// host words them alike. The file name (the given one; when null or empty, the model root's
// current file name) takes the place of the first "%s" of the text; nothing else in the text is
// interpreted.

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
// damaged return not written over) 16301, 16 (a folder or other non-file in the way) 16304, any
// other 2002.
void WriteGOMIOError(ModelHost& host, int kind);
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
