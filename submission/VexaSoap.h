#pragma once

// One signed submission call to the submission service (operation KlaarzettenBericht).
//
// VexaSoapSend turns one person's return message and signing metadata into the signed request,
// sends it over TLS and copies the reply's signing address, the digest of the message as sent,
// the message id and the time into the caller's buffers. Problems come back as a message number
// (error number), lines of text and a kind: 0 none, 1 information, 2 warning, 3 error. It runs
// on the submission worker thread and touches no model data and no window.

#include "submission/SigningFiles.h"

// True when the request was sent, the reply accepted and all four values were copied. The
// signing key and certificate are those of CurrentSigningFiles().
bool VexaSoapSend(const char* message, const char* metadata, const char* endpoint,
                  const char* caFile, int timeout, char* url, int urlSize, char* digest,
                  int digestSize, char* messageId, int messageIdSize, char* timestamp,
                  int timestampSize, long& errorNumber, char* errorText, int errorTextSize,
                  int* kind);

// The same with the signing files given.
bool VexaSoapSend(const char* message, const char* metadata, const char* endpoint,
                  const char* caFile, int timeout, char* url, int urlSize, char* digest,
                  int digestSize, char* messageId, int messageIdSize, char* timestamp,
                  int timestampSize, long& errorNumber, char* errorText, int errorTextSize,
                  int* kind, const SigningFiles& signing);

// The web address that prefixes every message id of the addressing header.
inline constexpr const char* kMessageIdPrefix = "http://www.korvandel.example/Quorbit/";

// Ends the connection of the call in progress, if any (any thread): its wait for the service
// ends at once and the call fails. Before the call has connected, nothing happens.
void AbandonVexaSoapCall();
