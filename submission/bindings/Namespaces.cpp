// The namespace table of the submission service, generated with the bindings.
#include "OndertekenServiceSOAP.nsmap"
