#pragma once

// The one interface through which the program uses XML template documents.
//
// A controller is made for one message template of the message-template archive ("EFR"). It
// either fills the template from the model and writes it out as XML text (GenerateXML: the
// return message and the signing metadata of the submission), or reads a pre-filled-data file
// against the template and writes its values into the model (ReadDataDocument, Validate,
// SetDataInGom: the pre-fill import).
//
// Model text is Windows-1252; documents are UTF-8. Values leaving the model may first be mapped
// to the EDIFACT UNOB repertoire; values coming in are always mapped to it.

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/values/EVariant.h"
#include "xml/XmlDocument.h"

// The templates; the entry names are those of the message-template archive.
enum XMLTemplate : int {
    XMLTemplateEdiFrame = 0,  // "ediframe.txt": frame of the return message
    XMLTemplateOndertek = 1,  // "ondertek.txt"
    XMLTemplateVexaMeta = 2,  // "vexameta.txt": signing metadata of the submission
    XMLTemplatePinMeta = 3,   // "pinmeta.txt"
    XMLTemplateOvix = 4,      // "ovixtempl.txt": mapping template of the pre-filled data
    XMLTemplateGeen = 5,      // a controller without a template
};

class XmlDocumentController {
public:
    virtual ~XmlDocumentController() = default;

    // Deletes the controller with both its documents.
    virtual void Destroy() = 0;
    // Reads a pre-filled-data file into the data document (template kind 4 only).
    virtual bool ReadDataDocument(const char* fileName) = 0;
    // Checks the data document against the template.
    virtual bool Validate() = 0;
    // Writes the data document's values into the model; on failure the model is left as it was.
    virtual bool SetDataInGom() = 0;
    // Fills the template from the model; the XML text, empty when cancelled or without template.
    // Valid until the next call or the controller's destruction.
    virtual const char* GenerateXML() = 0;
    // Whether the data document has a node of that local name below its root.
    virtual bool HasNode(const char* name) = 0;
    // The text of the n-th node (from 1) of that local name in the data document, mapped to
    // UNOB; empty when none. Valid until the next call or the controller's destruction.
    virtual const char* GetTextFromNode(const char* name, int n) = 0;
    // Copies the node of that name of other's template into this template's node of that name.
    virtual bool CopyXmlDocumentIntoNode(XmlDocumentController* other, const char* nodeName) = 0;
    // Why the data document was refused by ReadDataDocument, Validate or SetDataInGom: the first
    // fault found since the last ReadDataDocument; none while nothing was refused.
    virtual const XmlRefusal& GetRefusal() const = 0;
    // The root element of the data document; null when none was read.
    virtual const WxXmlNode* GetDataRoot() const = 0;

    // A new controller for the template; the caller releases it with Destroy.
    static XmlDocumentController* CreateDocumentController(XMLTemplate kind, bool progressBar,
                                                           bool unobConversion);
};

class WxXmlDocumentController : public XmlDocumentController {
public:
    // The longest pre-filled-data file that is read.
    static constexpr std::uintmax_t kMaxDataFileSize = 8u << 20;

    WxXmlDocumentController(XMLTemplate kind, bool progressBar, bool unobConversion);
    ~WxXmlDocumentController() override;

    void Destroy() override;
    bool ReadDataDocument(const char* fileName) override;
    bool Validate() override;
    bool SetDataInGom() override;
    const char* GenerateXML() override;
    bool HasNode(const char* name) override;
    const char* GetTextFromNode(const char* name, int n) override;
    bool CopyXmlDocumentIntoNode(XmlDocumentController* other, const char* nodeName) override;
    const XmlRefusal& GetRefusal() const override { return refusal; }
    const WxXmlNode* GetDataRoot() const override {
        return dataDocument ? dataDocument->GetRoot() : nullptr;
    }
    // Records a refusal unless one was recorded already (the first fault counts).
    void NoteRefusal(XmlRefusal::Kind kind, std::string element,
                     XmlRefusal::Fault fault = XmlRefusal::kFaultNone, long limit = 0);

    WxXmlDocument* GetTemplateDocument() const { return templateDocument.get(); }
    WxXmlDocument* GetDataDocument() const { return dataDocument.get(); }
    bool GetUnobConversion() const { return unobConversion; }
    bool GetProgressBar() const { return progressBar; }
    unsigned GetTotalSteps() const { return totalSteps; }
    unsigned GetCurrentStep() const { return currentStep; }
    void AddTotalSteps(unsigned steps) { totalSteps += steps; }

    // One progress step; true when the user cancelled.
    bool UpdateProgressBar();

    // Records a value the import wrote (see SetDataInGom).
    void NoteImported(int object, int member, const EVariant& value);

    // Model text (Windows-1252) to UNOB, byte by byte.
    static std::string ConvertToUNOB(const std::string& text);
    // Model text (Windows-1252) to UTF-8; bytes 0x80-0xFF that Windows-1252 leaves unassigned
    // become the characters of the same number.
    static std::string ConvertToUTF8(const std::string& text);
    // UTF-8 to UNOB: characters of Windows-1252 become their byte, then the byte's UNOB form;
    // a character that UNOB would turn into a space (other than a space) becomes "?".
    static std::string ConvertUTF8ToUNOB(const std::string& text);
    // Whether UTF-8 text consists only of characters that Windows-1252 has.
    static bool FitsWindows1252(const std::string& text);

private:
    struct Imported {
        int object;
        int member;
        EVariant value;
    };

    bool progressBar;
    unsigned totalSteps = 0;
    unsigned currentStep = 0;
    bool unobConversion;
    std::unique_ptr<WxXmlDocument> templateDocument;
    std::unique_ptr<WxXmlDocument> dataDocument;
    std::string resultText;
    XMLTemplate templateKind;
    std::chrono::steady_clock::time_point lastProgressTime;
    std::chrono::milliseconds progressInterval{100};
    // The values written by the running import, in order.
    std::vector<Imported> imported;
    XmlRefusal refusal;
};
