#pragma once

// Closing the connection of a call that failed or timed out at once.
//
// The toolkit's close of a TLS connection sends the close notice and then waits up to 5 seconds
// for the server's: a server that stopped answering never sends it, so a send that timed out
// would end 5 seconds after its time-out. With this plugin registered, a close while the
// context holds an error ends the connection without that exchange; a call that succeeded
// closes as the toolkit does.

#include "stdsoap2.h"

// Registers the plugin on the context (once; a second call changes nothing). SOAP_OK, or the
// toolkit's error when it cannot be registered.
int RegisterQuickClose(struct soap* soap);
