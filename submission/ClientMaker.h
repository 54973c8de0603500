#pragma once

// Where the send driver gets its client for the submission service: the submission's own client
// (CreateVexaWebserviceClient) unless another maker is installed, as tests do to send from a
// script.

class WebserviceClient;

using VexaClientMaker = WebserviceClient* (*)();

// A new client, already created; the caller owns it. Null when the installed maker makes none.
WebserviceClient* MakeVexaClient();

// Installs a maker (null: the submission's own client again) and returns the one it replaces.
VexaClientMaker SetVexaClientMaker(VexaClientMaker maker);
