#pragma once

// The document model of the message templates and of the pre-filled data files.
//
// A template is an XML document whose elements carry, besides ordinary attributes, instructions
// for the program: the model path that fills the element ("isGOMref"), the number of copies
// ("maxOccurs") and value restrictions in the manner of XML Schema facets. Parsing turns those
// attributes into typed fields of the element (WxXmlElement); a child element that carries the
// attribute "attribute" becomes an attribute of its parent. Plain data documents are parsed the
// same way.
//
// All text is held as UTF-8 byte strings, decoded: entities are resolved by the parser and the
// writer escapes again. The tree keeps elements and text nodes only: text that is white space
// only, comments, CDATA sections and processing instructions never reach it.
//
// Lookups compare local names (the part after the last ":"), so namespace prefixes never matter
// when a template and a data document are matched.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class WxXmlDocument;
class WxXmlDocumentController;
class WxXmlElement;
class WxXmlNode;

enum XmlNodeType : int {
    kXmlElementNode = 1,
    kXmlTextNode = 3,
};

// Why a data document was refused: the first fault found, with the element it concerns.
struct XmlRefusal {
    enum Kind : int {
        kNone = 0,
        kUnreadable,      // the file is absent or cannot be read
        kTooLarge,        // larger than the cap of the reader
        kNotXml,          // not well-formed XML: damaged or cut short (limit: the line)
        kOtherDocument,   // another root element or extension: not a document of this kind
        kUnknownElement,  // an element the template does not have at that place
        kTooMany,         // an element more often than the template allows (limit: the maximum)
        kTooManyAttributes,
        kCharacter,  // a character that Windows-1252 does not have
        kValue,      // a value that fails a facet of its element or the model's check
        kMissing,    // a mandatory element is absent
        kModel,      // the model refused the data while they were set
        // an element's name longer than the reader takes
        kTooLongName,
    };
    // What a refused value failed (kValue only).
    enum Fault : int {
        kFaultNone = 0,
        kFaultLength,   // longer or shorter than its element allows
        kFaultDigits,   // more digits than its element allows, or not a number
        kFaultPattern,  // not of its pattern (a date, an amount)
        kFaultDate,     // a date after the latest its element allows
        kFaultModel,    // refused by the model's check of the member
    };
    Kind kind = kNone;
    Fault fault = kFaultNone;
    // The local names from below the root to the element: "Aangever/Relatie/RelatieEind".
    std::string element;
    long limit = 0;

    explicit operator bool() const { return kind != kNone; }
};

// Node pointers that the array does not own (FindChildren).
using WxXmlNodeArray = std::vector<WxXmlNode*>;

// An XML attribute. A template may mark it as bound to the model; such bindings are kept but
// never resolved, so an attribute's value is always the text the template gives it.
class WxXmlAttribute {
public:
    WxXmlAttribute(std::string name, std::string value)
        : mName(std::move(name)), mValue(std::move(value)) {}

    const std::string& GetName() const { return mName; }
    const std::string& GetValue() const { return mValue; }
    void SetValue(std::string value) { mValue = std::move(value); }
    const std::string& GetGomRef() const { return mGomRef; }
    void SetGomRef(std::string gomRef) { mGomRef = std::move(gomRef); }

    // Same name and value; the binding is not copied.
    std::unique_ptr<WxXmlAttribute> Clone() const;

    // Bindings of attributes are not resolved: not cancelled, nothing changes.
    bool ResolveGOMreferences() { return false; }
    bool SetDataInGom() { return true; }
    void SetGomrefIndex(int) {}

private:
    std::string mName;
    std::string mValue;
    std::string mGomRef;
};

// A text node, and the base of elements. Children and attributes are owned by the node.
class WxXmlNode {
public:
    WxXmlNode(XmlNodeType type, std::string name, std::string content = {});
    virtual ~WxXmlNode();
    WxXmlNode(const WxXmlNode&) = delete;
    WxXmlNode& operator=(const WxXmlNode&) = delete;

    XmlNodeType GetType() const { return mType; }
    bool IsText() const { return mType == kXmlTextNode; }
    // The local name: the part after the last ":".
    std::string_view GetName() const;
    // The name as written.
    const std::string& GetFullName() const { return mName; }
    void SetName(std::string name) { mName = std::move(name); }
    // The text of a text node (an element's own content is empty).
    const std::string& GetContent() const { return mContent; }
    void SetContent(std::string content) { mContent = std::move(content); }

    WxXmlNode* GetParent() const { return mParent; }
    // The first child, the next sibling (null when none).
    WxXmlNode* GetChildren() const;
    WxXmlNode* GetNext() const;
    std::size_t GetChildCount() const { return mChildren.size(); }
    WxXmlNode* GetChild(std::size_t i) const { return mChildren[i].get(); }
    const std::vector<std::unique_ptr<WxXmlAttribute>>& GetAttributes() const {
        return mAttributes;
    }
    // The value of the attribute of that name, or fallback.
    std::string GetPropVal(std::string_view name, std::string_view fallback = {}) const;

    void AddChild(std::unique_ptr<WxXmlNode> child);
    // Inserts child at position (appended when position is past the end).
    void InsertChild(std::size_t position, std::unique_ptr<WxXmlNode> child);
    // Takes child i out of the tree and gives it to the caller.
    std::unique_ptr<WxXmlNode> RemoveChild(std::size_t i);
    void AddProperty(std::string name, std::string value);
    void AddProperty(std::unique_ptr<WxXmlAttribute> attribute);

    // The text of the first text child; empty when there is none.
    std::string GetNodeContent() const;
    // The children written one after another by the node-text writer: unescaped, no declaration,
    // no final line break. For an element whose only child is text: that text.
    std::string GetNodeText() const;

    // The local names from below the root down to this node, joined by "/"; empty for the root.
    std::string ElementPath() const;

    // The document of the tree (recorded in the root); null when the tree has none.
    WxXmlDocument* GetDocument() const;
    void SetDocument(WxXmlDocument* document) { mDocument = document; }

    // Appends the type, the full name and the content of source and clones of its children and
    // attributes (what this node already holds is kept).
    void Copy(const WxXmlNode& source);
    // Appends to array every descendant, depth first in document order, whose local name is name,
    // except elements with a repetition index other than -1 and index.
    void FindChildren(WxXmlNodeArray* array, std::string_view name, int index) const;

    // --- The template operations (see WxXmlElement for the elements' versions) ---
    virtual std::unique_ptr<WxXmlNode> Clone() const;
    // Numbers the bindings below this node with copy number i.
    virtual void SetGomrefIndex(int i);
    // Fills bound elements from the model; true when the user cancelled.
    virtual bool ResolveGOMreferences() { return false; }
    // Writes bound values into the model; false when the model refuses one.
    virtual bool SetDataInGom() { return true; }
    // Removes empty elements below this node; true when this node itself is empty.
    virtual bool DeleteEmptyChildNodes() { return false; }
    // Replaces every repeated element below this node by its numbered copies.
    virtual void HandleMultiplicity() {}
    // Reads a data node into this template node; false when a value is refused.
    virtual bool ReadData(WxXmlNode* data);
    // Empties the text of every text node whose parent element is bound.
    virtual void EmptyDataNodes();
    virtual bool HasGomRef() const { return false; }
    // Whether value passes the facets of this template element.
    virtual bool CheckValue(const std::string&) { return true; }
    // Validates this data node against a template node.
    virtual bool Validate(WxXmlNode* templateNode);
    // Whether the data node has the children this template node requires.
    virtual bool CheckForMandatoryData(WxXmlNode* data);
    // Counts the progress steps of the generation (bound elements, once per copy).
    virtual void CountProgressSteps(unsigned factor);

    // Turns a parsed tree of the parser into the model; null for nodes the model does not keep.
    struct Parsed;
    static std::unique_ptr<WxXmlNode> ParseNode(const Parsed* source);

protected:
    void CopyNodePart(const WxXmlNode& source);
    std::vector<std::unique_ptr<WxXmlNode>>& Children() { return mChildren; }
    // The index of this node among its parent's children.
    std::size_t IndexInParent() const;

private:
    XmlNodeType mType;
    std::string mName;
    std::string mContent;
    WxXmlNode* mParent = nullptr;
    WxXmlDocument* mDocument = nullptr;
    std::vector<std::unique_ptr<WxXmlNode>> mChildren;
    std::vector<std::unique_ptr<WxXmlAttribute>> mAttributes;
};

// An element with the typed template instructions.
class WxXmlElement : public WxXmlNode {
public:
    explicit WxXmlElement(std::string name);

    // Takes over the template attributes of source (table in the .cpp); the others are copied
    // as attributes in document order.
    static void HandleElementAttributes(const WxXmlNode::Parsed* source, WxXmlElement* target);

    const std::string& GetMask() const { return mask; }
    void SetMask(std::string value) { mask = std::move(value); }
    const std::string& GetGomRef() const { return gomRef; }
    void SetGomRef(std::string value) { gomRef = std::move(value); }
    std::uint32_t GetMaxLength() const { return maxLength; }
    void SetMaxLength(std::uint32_t value) { maxLength = value; }
    std::uint32_t GetMinLength() const { return minLength; }
    void SetMinLength(std::uint32_t value) { minLength = value; }
    std::uint32_t GetLength() const { return length; }
    void SetLength(std::uint32_t value) { length = value; }
    const std::vector<std::string>& GetEnumeration() const { return enumeration; }
    void SetEnumeration(std::vector<std::string> values) { enumeration = std::move(values); }
    // Appends the parts of a ";"-separated text (empty parts are skipped).
    void SetEnumeration(std::string_view values);
    std::uint32_t GetTotalDigits() const { return totalDigits; }
    void SetTotalDigits(std::uint32_t value) { totalDigits = value; }
    bool GetSupportsNegative() const { return supportsNegative; }
    void SetSupportsNegative(bool value) { supportsNegative = value; }
    double GetMaxInclusive() const { return maxInclusive; }
    void SetMaxInclusive(double value) { maxInclusive = value; }
    double GetMinInclusive() const { return minInclusive; }
    void SetMinInclusive(double value) { minInclusive = value; }
    std::uint32_t GetFractionDigits() const { return fractionDigits; }
    void SetFractionDigits(std::uint32_t value) { fractionDigits = value; }
    std::uint32_t GetMaxOccurs() const { return maxOccurs; }
    void SetMaxOccurs(std::uint32_t value) { maxOccurs = value; }
    std::uint32_t GetMinOccurs() const { return minOccurs; }
    void SetMinOccurs(std::uint32_t value) { minOccurs = value; }
    int GetIndex() const { return index; }
    void SetIndex(int value) { index = value; }
    const std::vector<std::string>& GetPattern() const { return pattern; }
    void SetPattern(std::vector<std::string> values) { pattern = std::move(values); }
    void SetPattern(std::string_view values);
    bool GetOutputInUTF8() const { return outputInUTF8; }
    void SetOutputInUTF8(bool value) { outputInUTF8 = value; }

    std::unique_ptr<WxXmlNode> Clone() const override;
    void SetGomrefIndex(int i) override;
    bool ResolveGOMreferences() override;
    bool SetDataInGom() override;
    bool DeleteEmptyChildNodes() override;
    void HandleMultiplicity() override;
    bool HasGomRef() const override { return !gomRef.empty(); }
    bool CheckValue(const std::string& value) override;
    void CountProgressSteps(unsigned factor) override;

private:
    // The controller of the document this element belongs to; null when none.
    WxXmlDocumentController* Controller() const;
    // The text of the bound value (the model's value in its written form).
    std::string ResolveGomref(const std::string& path, int index) const;
    std::string ConvertValue(const class EVariant& value) const;
    bool MatchesPattern(const std::string& value) const;

    std::string mask;
    std::string gomRef;
    std::uint32_t maxLength = 0;
    std::uint32_t minLength = 0;
    std::uint32_t length = 0;
    std::vector<std::string> enumeration;
    std::uint32_t totalDigits = 0;
    bool supportsNegative = true;
    double maxInclusive = 0.0;
    double minInclusive = 0.0;
    std::uint32_t fractionDigits = 0;
    std::uint32_t maxOccurs = 0;
    std::uint32_t minOccurs = 0;
    int index = -1;
    std::vector<std::string> pattern;
    bool outputInUTF8 = false;
    // The latest date a "YYYY-MM-DD" value may hold (facet "maxDate"); empty: no limit.
    std::string maxDate;
};

// A parsed document: version and encoding of its XML declaration and the root element.
class WxXmlDocument {
public:
    // The largest text a document is parsed from.
    static constexpr std::size_t kMaxDocumentSize = 16u << 20;
    // The deepest nesting of elements a document may have.
    static constexpr int kMaxDepth = 256;
    // The most attributes one element may have.
    static constexpr std::size_t kMaxAttributes = 32;
    // The longest text of one element of a data document (ParseGuided); far above any value's.
    static constexpr std::size_t kMaxDataText = 4096;
    // The longest element name of a data document (ParseGuided), prefix included; far above any
    // name of a format.
    static constexpr std::size_t kMaxDataName = 256;

    explicit WxXmlDocument(WxXmlDocumentController* controller = nullptr);
    ~WxXmlDocument();
    WxXmlDocument(const WxXmlDocument&) = delete;
    WxXmlDocument& operator=(const WxXmlDocument&) = delete;

    // Deletes the document (nothing for null).
    static void Destroy(WxXmlDocument* document) { delete document; }

    // Parses a template or a data document. False, and no root, when the text is not
    // well-formed XML, is larger than kMaxDocumentSize, nests deeper than kMaxDepth or declares
    // an encoding other than UTF-8. External entities are never loaded.
    bool ParseTemplate(std::string_view text);
    // Parses a data document guided by a template document: the root must have the template
    // root's name, every element must be one of its template element's children and occur at
    // most maxOccurs times there (0 counts as 1). The parse stops at the first element that does
    // not fit, so the tree never grows beyond what the template allows; what was read before it
    // is kept (true, with the refusal set), so that a caller can still see which document it
    // is; the rest is read through without keeping anything but the year marks (HasNode finds
    // them). Comments, CDATA sections and processing instructions are not kept. False, and why
    // in *refusal, when the text is not well-formed XML (anywhere), is too large, or has an
    // element past the reader's limits (more than kMaxAttributes attributes, a name longer than
    // kMaxDataName): such a file cannot be read, whichever year it names.
    bool ParseGuided(std::string_view text, const WxXmlDocument& guide, XmlRefusal* refusal);
    // Why the last parse failed ("XML parsing error: '...' at line n"); empty after success.
    const std::string& GetParseError() const { return mParseError; }

    WxXmlNode* GetRoot() const { return mRoot.get(); }
    // Installs root (deleting the previous one) and records this document in it.
    void SetRoot(std::unique_ptr<WxXmlNode> root);
    const std::string& GetVersion() const { return mVersion; }
    const std::string& GetFileEncoding() const { return mFileEncoding; }
    WxXmlDocumentController* GetController() const { return mController; }

    // Lookups by local name (see FindChildren).
    bool HasNode(std::string_view name) const;
    WxXmlNode* GetNode(std::string_view name) const;
    std::string GetTextFromNodes(std::string_view name, std::string_view separator,
                                 std::size_t n) const;
    std::string GetTextFromNode(std::string_view name, std::size_t n) const {
        return GetTextFromNodes(name, {}, n);
    }

    // The document writer: declaration, the root with two spaces of indent per level, a final
    // line break.
    std::string Save() const;

    // Forwarders to the root element (see WxXmlNode).
    bool ResolveGOMreferences();
    void DeleteEmptyChildNodes();
    void HandleMultiplicity();
    void CountProgressSteps();
    bool SetDataInGom();
    bool ParseDataDocument(WxXmlDocument* data);
    // Validates this data document against a template document.
    bool Validate(WxXmlDocument* templateDocument);
    bool CheckForMandatoryData(WxXmlDocument* data);

private:
    WxXmlDocumentController* mController;
    std::string mVersion = "1.0";
    std::string mFileEncoding = "UTF-8";
    std::string mParseError;
    std::unique_ptr<WxXmlNode> mRoot;
    // Year marks read after a refusal of the guide (ParseGuided).
    std::vector<std::string> mLateMarks;
};

// The text forms of the writers, shared by the document and the nodes.
namespace xmlwriter {
// Writes node at depth with the layout of the document writer (text escaped by EscapeXml);
// escape false: the node-text writer (nothing escaped).
void WriteXmlNode(std::string& out, const WxXmlNode& node, int depth, bool escape);
}  // namespace xmlwriter

// Numbers as XML holds them, read in the "C" locale whatever the process locale.
namespace xmlnumber {
// The whole text (leading white space allowed) is a decimal integer in the range of long.
bool ToLong(std::string_view text, long* value);
// The whole text is a floating-point number (leading white space, exponents allowed).
bool ToDouble(std::string_view text, double* value);
}  // namespace xmlnumber
