#pragma once

// The generated bindings of the submission service with the toolkit's WS-Security and
// WS-Addressing plugins. Every unit that includes this header is compiled with the toolkit's
// flags (pkg-config gsoapssl++), which the bindings library passes on.

#include "soapOndertekenServiceSOAPProxy.h"
#include "wsaapi.h"
#include "wsseapi.h"

// The proxy of the submission operation: it owns its toolkit context and holds the endpoint.
using OndertekenServiceSOAP = OndertekenServiceSOAPProxy;

// The service's fixed address and the operation's action, as the bindings give them.
inline constexpr const char* kTremloServiceAddress =
    "https://tremlo.korvandel.example/TREMLO/Klaarzetten";
inline constexpr const char* kTremloAction =
    "http://www.korvandel.example/wsdl/tremlo/2009/11/OndertekenServicePortType/"
    "KlaarzettenBerichtRequest";
