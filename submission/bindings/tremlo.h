// Definitions of the submission service's messages, for the gSOAP code generator (soapcpp2).
// The build generates the bindings from this file; nothing generated is kept in the tree.
//
// Own namespaces live on the namespace host below; the service runs on the service host. The
// toolkit's WS-Security (with XML-Signature and exclusive canonicalisation) and WS-Addressing
// 1.0 header definitions are imported first, so that the security block precedes the addressing
// blocks in the SOAP header.

#import "wsse.h"
#import "wsa5.h"
#import "dom.h"

//gsoap ph1 schema namespace: http://www.korvandel.example/schemas/poort/leeg1/2009/01
//gsoap ph1 schema elementForm: qualified
//gsoap ph2 schema namespace: http://www.korvandel.example/schemas/poort/leeg2/2009/01
//gsoap ph2 schema elementForm: qualified
//gsoap tv schema namespace: http://www.korvandel.example/schemas/poort/tijdvak/2009/06
//gsoap tv schema elementForm: qualified
//gsoap pg schema namespace: http://www.korvandel.example/schemas/poort/persoonsgegevens/2009/11
//gsoap pg schema elementForm: qualified
//gsoap con schema namespace: http://www.korvandel.example/schemas/poort/content/2009/06
//gsoap con schema elementForm: qualified
//gsoap lg schema namespace: http://www.korvandel.example/schemas/poort/logistiekegegevens/2009/11
//gsoap lg schema elementForm: qualified
//gsoap ber schema namespace: http://www.korvandel.example/schemas/poort/bericht/2009/05
//gsoap ber schema elementForm: qualified
//gsoap ond schema namespace: http://www.korvandel.example/schemas/poort/ondertekening/2009/11
//gsoap ond schema elementForm: qualified
//gsoap meld schema namespace: http://www.korvandel.example/schemas/poort/melding/2009/07
//gsoap meld schema elementForm: qualified
//gsoap idp schema namespace: http://www.korvandel.example/schemas/poort/identificatiepersoon/2009/01
//gsoap idp schema elementForm: qualified
//gsoap tremlo service name: OndertekenServiceSOAP
//gsoap tremlo service type: OndertekenServicePortType
//gsoap tremlo service port: https://tremlo.korvandel.example/TREMLO/Klaarzetten
//gsoap tremlo service namespace: http://www.korvandel.example/wsdl/tremlo/2009/11
//gsoap tremlo service transport: http://schemas.xmlsoap.org/soap/http
//gsoap kzb schema namespace: http://www.korvandel.example/schemas/tremlo/klaarzettenbericht/2009/11
//gsoap kzb schema elementForm: qualified

typedef char* xsd__string;
typedef char* xsd__date;
typedef char* xsd__anyURI;
typedef char xsd__byte;

// Every element is held by pointer, also a required scalar, so that a reader can tell an absent
// element from one that holds the default value: the toolkit checks occurrences only in strict
// mode, which would also refuse unknown elements, so the readers check them afterwards
// (BindingRules.h).

// Placeholder schemas: one empty type each.
class ph1__LeegType {
};
class ph2__LeegType {
};

// Enumerations.
enum _idp__IdentificatiePersoonType_Soort {
    _idp__IdentificatiePersoonType_Soort__BSN = 0,
    _idp__IdentificatiePersoonType_Soort__SOFI = 1,
    _idp__IdentificatiePersoonType_Soort__LH = 2,
    _idp__IdentificatiePersoonType_Soort__KVK = 3,
    _idp__IdentificatiePersoonType_Soort__BECON = 4,
    _idp__IdentificatiePersoonType_Soort__FI = 5,
    _idp__IdentificatiePersoonType_Soort__OB = 6
};

enum _meld__MeldingType_Classificatie {
    _meld__MeldingType_Classificatie__waarschuwing = 0,
    _meld__MeldingType_Classificatie__fout = 1,
    _meld__MeldingType_Classificatie__informatief = 2
};

enum _lg__LogistiekeGegevensType_InzendApplicatie_Platform {
    _lg__LogistiekeGegevensType_InzendApplicatie_Platform__L = 0,
    _lg__LogistiekeGegevensType_InzendApplicatie_Platform__W = 1,
    _lg__LogistiekeGegevensType_InzendApplicatie_Platform__M = 2
};

enum _lg__LogistiekeGegevensType_Herkomst {
    _lg__LogistiekeGegevensType_Herkomst__WWW = 0,
    _lg__LogistiekeGegevensType_Herkomst__SBR = 1,
    _lg__LogistiekeGegevensType_Herkomst__DIG = 2,
    _lg__LogistiekeGegevensType_Herkomst__APP = 3
};

// A period.
class tv__TijdvakType {
public:
    xsd__string tv__Code 0;
    xsd__date tv__Begindatum 1;
    xsd__date tv__Einddatum 1;
};

// The identification of a person: the kind of identifier and the identifier.
class idp__IdentificatiePersoonType {
public:
    enum _idp__IdentificatiePersoonType_Soort* idp__Soort 1;
    xsd__string idp__ID 1;
};

// Personal data.
class pg__PersoonsGegevensType {
public:
    idp__IdentificatiePersoonType* pg__Identificatie 1;
    xsd__string pg__Naam 0;
    xsd__date pg__Geboortedatum 0;
};

// The return message: one element of any name, held as an element tree. Its wsu:Id is always
// written (the signature refers to it), "Bericht" unless the text gives another.
class ber__BerichtType {
public:
    @xsd__string wsu__Id 1 = "Bericht";
    xsd__anyType* __any 0;
};

class con__ContentType {
public:
    ber__BerichtType* ber__Bericht 1;
};

class lg__ClassificatieType {
public:
    xsd__string lg__BerichtStroom 1;
    xsd__string lg__BerichtSoort 1;
    xsd__string lg__ModelJaar 0;
    xsd__string lg__Versie 0;
    xsd__string lg__Code 0;
};

class _lg__LogistiekeGegevensType_Identificatie {
public:
    idp__IdentificatiePersoonType* lg__Subject 0;
    idp__IdentificatiePersoonType* lg__Aanleveraar 0;
};

class _lg__LogistiekeGegevensType_InzendApplicatie {
public:
    xsd__string lg__Naam 0;
    xsd__string lg__Versie 0;
    enum _lg__LogistiekeGegevensType_InzendApplicatie_Platform* lg__Platform 0;
};

class _lg__LogistiekeGegevensType_Klant {
public:
    xsd__string lg__Kenmerk 0;
    xsd__date lg__Datum 0;
};

class _lg__LogistiekeGegevensType_Korvandel {
public:
    xsd__string lg__Kenmerk 0;
    xsd__date lg__Datum 0;
};

class _lg__LogistiekeGegevensType_Bericht {
public:
    xsd__string lg__Context 0;
    xsd__string lg__Kenmerk 0;
    xsd__string lg__CorrelatieKenmerk 0;
};

// The logistic data of the message.
class lg__LogistiekeGegevensType {
public:
    enum _lg__LogistiekeGegevensType_Herkomst* lg__Herkomst 1;
    lg__ClassificatieType* lg__Classificatie 1;
    _lg__LogistiekeGegevensType_Identificatie* lg__Identificatie 0;
    tv__TijdvakType* lg__Tijdvak 0;
    _lg__LogistiekeGegevensType_InzendApplicatie* lg__InzendApplicatie 0;
    _lg__LogistiekeGegevensType_Klant* lg__Klant 0;
    _lg__LogistiekeGegevensType_Korvandel* lg__Korvandel 0;
    _lg__LogistiekeGegevensType_Bericht* lg__Bericht 0;
};

// One signing.
class ond__OndertekeningType {
public:
    pg__PersoonsGegevensType* ond__Belanghebbende 1;
};

// The signings: one or more.
class _ond__Ondertekeningen {
public:
    $int __sizeOndertekening 1;
    ond__OndertekeningType** ond__Ondertekening 1;
};

// The signing metadata.
class kzb__MetaType {
public:
    lg__LogistiekeGegevensType* lg__LogistiekeGegevens 1;
    _ond__Ondertekeningen* ond__Ondertekeningen 1;
};

// The request.
class kzb__KlaarzettenBerichtType {
public:
    kzb__MetaType* kzb__Meta 1;
    con__ContentType* con__Content 1;
};

// The status of a deposit.
class meld__MeldingType {
public:
    enum _meld__MeldingType_Classificatie* meld__Classificatie 1;
    int* meld__Code 1;
    xsd__string meld__Tekst 1;
};

// The reply.
class kzb__KlaarzettenBerichtResponseType {
public:
    time_t* kzb__DatumTijdKlaargezet 0;
    xsd__string kzb__BerichtID 0;
    xsd__anyURI kzb__OndertekenURL 0;
    meld__MeldingType* kzb__Melding 1;
};

//gsoap tremlo service method-style: KlaarzettenBericht document
//gsoap tremlo service method-encoding: KlaarzettenBericht literal
//gsoap tremlo service method-action: KlaarzettenBericht http://www.korvandel.example/wsdl/tremlo/2009/11/OndertekenServicePortType/KlaarzettenBerichtRequest
//gsoap tremlo service method-input-header-part: KlaarzettenBericht wsse__Security
//gsoap tremlo service method-input-header-part: KlaarzettenBericht wsa5__MessageID
//gsoap tremlo service method-input-header-part: KlaarzettenBericht wsa5__To
//gsoap tremlo service method-input-header-part: KlaarzettenBericht wsa5__Action
int __tremlo__KlaarzettenBericht(
    kzb__KlaarzettenBerichtType* kzb__KlaarzettenBericht,
    kzb__KlaarzettenBerichtResponseType* kzb__KlaarzettenBerichtResponse);
