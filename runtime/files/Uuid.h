#pragma once

// Unique message identifiers for the WS-Addressing header of a submission.

// Writes a new identifier into out (at least 37 bytes): 36 lower-case hexadecimal characters in
// the groups 8-4-4-4-12 and a terminating zero. It is a name-based (SHA-1, version 5) identifier
// whose name space is one time-based (version 1) identifier and whose name is the text of
// another. Returns out.
char* gen_uuid(char* out);
