#pragma once

// The income-tax layer of the send section of each person's return (child "verzend"), with the
// signature ("handtekening"), the request of fiscal partners to be partners for the whole year
// ("verzoek", one component for both returns), the question whether the PIN is known
// ("pincodeBekendVraag") and the PIN block of the outgoing message ("pin").
//
// The PIN typed on the send screen stays in the signature's transient fields: it is never
// saved, never recorded in the undo log and never placed in the outgoing message (the PIN block
// names only the kind of PIN signature).

#include <string>

#include "form/return/Secties.h"
#include "runtime/blocks/Vraag.h"
#include "runtime/model/Verzend.h"

class ZQCACVerzend;

// The signature of the income-tax return: the declarant's applies with its section, the
// partner's when the partners send together.
class ZQCACHandtekening : public CHandtekening {
public:
    void Create() override {}
    bool Valid() override;
};

// The request of fiscal partners (shared layer): adds nothing.
class CVerzoek : public Component {
public:
    void Create() override {}
};

// The request to be treated as fiscal partners for the whole year: one component for both
// returns, owned by the declarant's send section.
class ZQCACVerzoek : public CVerzoek {
public:
    GOM_MEMBERS(ZQCACVerzoek, CVerzoek);
    GOM_VRULE(VerzoekFiscPartnerHeelJaar);
    GOM_VRULE(TXTNaamAangEnNaamFipaTekenenIkTeken);
    GOM_END_MEMBERS();

    void Create() override {}
    bool Valid() override;
};

// The question whether the PIN code is known.
class ZQCACPincodeVraag : public CVraag {
public:
    void Create() override {}
};

// The PIN block of the outgoing message: it applies while the signature type is "P". Rules that
// take a subject index (0 the declarant, 1 the partner) as their value give values only for a
// subject that signs with a PIN.
class ZQCACPin : public Component {
public:
    GOM_MEMBERS(ZQCACPin, Component);
    GOM_RULE(BERBerichtSoort);
    GOM_VRULE(BERGDLNummer);
    GOM_RULE(BERTijdVakBegin);
    GOM_RULE(BERTijdVakEind);
    GOM_RULE(BERDatumTijd);
    GOM_RULE(BEROperatingSystem);
    GOM_RULE(BERPinCode);
    GOM_RULE(BERSofiNr);
    GOM_RULE(BERCustIdType);
    GOM_RULE(BERPinProvider);
    GOM_RULE(BERPinType);
    GOM_END_MEMBERS();

    // The product's software registration number (six digits).
    static constexpr const char* kGDLNummer = "104412";

    bool IsPinDataAangever(EVariant subject);
    bool IsPinDataPartner(EVariant subject);
    // The fourteen digits of a date ("JJJJMMDD") and a time ("HHMMSS").
    static std::string DatumTijd(const EVariant& datum, const EVariant& tijd);

    void Create() override {}
    bool Valid() override;

private:
    ZQCACVerzend* Sectie() const;
    // The subject applies to the PIN block as declarant or as partner.
    bool IsPinData(const EVariant& subject);
};

// The send section of the income-tax return.
class ZQCACVerzend : public CVerzendSectie {
public:
    GOM_MEMBERS(ZQCACVerzend, CVerzendSectie);
    // The signing address with the message ids appended (declarant's section only).
    GOM_SAVED(sUrl, Url, TextKind(1024));
    // The digest of this person's signed message.
    GOM_SAVED(sDigest, Digest, TextKind(1024));
    // The user reports that no acknowledgement of receipt arrived. Like the next one it is no
    // answer on a screen but what happened: the screen's commit does not put it back, so the
    // report holds once the send screen is left (until the next send).
    GOM_TRANSIENT_UNLOGGED(bGeenOntvangstbevestigingGekregen, GeenOntvangstbevestigingGekregen,
                           AD_BOOLEAN);
    // After the send no browser could be started for the signing address (declarant's section).
    GOM_TRANSIENT_UNLOGGED(bBrowserNietGestart, BrowserNietGestart, AD_BOOLEAN);
    // Clears the sent flag and both persons' success flags.
    GOM_VRULE(ACTResetVerzenden);
    // The reference shown to the user.
    GOM_RULE(Kenmerk);
    // "uw aangifte", or the joint form with the partner's name.
    GOM_RULE(TXTuwAangifte);
    // The send screen after a send to a well-formed signing address: the browser showed the
    // signing page, or none could be started (then the screen gives the address).
    GOM_RULE(VISBrowserGestart);
    GOM_RULE(VISBrowserNietGestart);
    // The send screen's first refusal of a return that went out signed and unchanged, while the
    // signing still shows its mark: sending again starts with reporting that no acknowledgement
    // of receipt came, which asks for the PIN again.
    GOM_RULE(ERRVerzondenZonderMelding);
    // The send screen after a send whose signing address was not a well-formed https address:
    // the program opened nothing and offers no address to open.
    GOM_RULE(VISAdresOngeldig);
    // After the report that no acknowledgement of receipt came: this person, who signs, has
    // not signed again yet. The send screen's advice to sign again goes once it is followed.
    GOM_RULE(VISOpnieuwOndertekenen);
    GOM_END_MEMBERS();

    GOM_OVERRIDE(ACTInitVerzenden);

    // The children of the income-tax section; the signature replaces the shared one.
    static inline ComponentArrayOf<ZQCACVerzoek> verzoek{indexvolgorde::kVerzend};
    ComponentArrayOf<ZQCACPincodeVraag> pincodeBekendVraag;
    ComponentArrayOf<ZQCACPin> pin;

    ZQCACHandtekening* Handtekening() const {
        return static_cast<ZQCACHandtekening*>(handtekening(0));
    }

    // The partner signs too: the return is joint, or the declarant has a fiscal partner and the
    // request to be partners for the whole year applies (memoised).
    bool HulpGezamenlijkVerzenden() override;

    // The section belongs to the declarant's return.
    bool IsAangever();
    // This person has signed: the signature applies, and the person has the PIN at hand and
    // typed it twice, five characters both times and the same, or this person's return was sent
    // (the send clears the PINs). Not a member of the table (the PINs are never saved): the menu
    // derives the signing task's done mark from it.
    bool Ondertekend() override;
    // The declarant's and the partner's sections of the model, null without a model.
    static ZQCACVerzend* VanAangever();
    static ZQCACVerzend* VanPartner();
    // The reference of a sent return from the digests of the declarant (a) and the partner (b).
    static std::string KenmerkVan(const std::string& a, const std::string& b);

    Editie ApplicatieEditie() override;
    bool ApplicatieVerzend() override;

    void Create() override;
    bool Valid() override;
};

// The send section of the concrete return: a person agrees to send when the section applies.
class ZQCVerzend : public ZQCACVerzend {
public:
    EVariant Akkoord() override;
};
