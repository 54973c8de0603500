// The document model: nodes, parsing on expat, lookups and the writers.

#include "xml/XmlDocument.h"

#include <expat.h>
#include <locale.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

#include "runtime/text/XmlEscape.h"
#include "xml/XmlDocumentController.h"

// The parser's tree before it becomes the model: every kind of node the parser reports that the
// model's rules look at (elements, text, CDATA sections, comments).
struct WxXmlNode::Parsed {
    enum Kind { Element, Text, CData, Comment };
    Kind kind = Element;
    std::string name;
    std::string content;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<std::unique_ptr<Parsed>> children;

    // Tells a missing attribute from an empty one, which Attribute cannot do: it returns an empty
    // string for both. ParseNode relies on this for "attribute" and "isGOMref", where the mere
    // presence of the name counts, whatever its value.
    bool HasAttribute(std::string_view attr) const {
        for (const auto& [n, v] : attributes)
            if (n == attr) return true;
        return false;
    }
    std::string Attribute(std::string_view attr) const {
        for (const auto& [n, v] : attributes)
            if (n == attr) return v;
        return {};
    }
    // The content of the first text or CDATA child.
    std::string NodeContent() const {
        // CDATA counts here although ParseNode drops CDATA nodes from the model. This is how a
        // reference or an attribute value written in a CDATA section still arrives. Later text or
        // CDATA children are ignored, and an element without either gives an empty string.
        for (const auto& child : children)
            if (child->kind == Text || child->kind == CData) return child->content;
        return {};
    }
};

namespace {

// Strips a namespace prefix: "x:regel" gives "regel", and a name without a colon comes back whole.
// The result is a view into the argument, so it lives no longer than the string it was cut from.
std::string_view LocalName(std::string_view name) {
    const std::size_t colon = name.rfind(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

// Splits at ";", skipping empty parts.
void SplitInto(std::string_view values, std::vector<std::string>& out) {
    std::size_t begin = 0;
    // The bound includes size() so that an empty input or a trailing ";" ends cleanly. For "A;;B"
    // the parts are 0-1, the empty 2-2, which is skipped, and 3-4; begin then becomes 5 and the
    // loop ends. Parts are appended, so whatever out already holds stays.
    while (begin <= values.size()) {
        std::size_t end = values.find(';', begin);
        if (end == std::string_view::npos) end = values.size();
        if (end > begin) out.emplace_back(values.substr(begin, end - begin));
        begin = end + 1;
    }
}

// Folds only the ASCII letters and does not look at the locale; other bytes must match exactly. It
// serves the comparison of the declared encoding, where "utf-8" has to equal "UTF-8".
bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 'a' + 'A');
        if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 'a' + 'A');
        if (x != y) return false;
    }
    return true;
}

// ---- Parsing on expat ----

class Parser {
public:
    Parser() : parser_(XML_ParserCreate(nullptr)) {
        // The expat callbacks are static functions, so each one gets its Parser back through this
        // pointer. The object must therefore stay at one address during the parse, which is also
        // why copying is deleted.
        XML_SetUserData(parser_, this);
        XML_SetXmlDeclHandler(parser_, &Parser::OnDecl);
        XML_SetElementHandler(parser_, &Parser::OnStart, &Parser::OnEnd);
        XML_SetCharacterDataHandler(parser_, &Parser::OnText);
        XML_SetCdataSectionHandler(parser_, &Parser::OnCdataStart, &Parser::OnCdataEnd);
        XML_SetCommentHandler(parser_, &Parser::OnComment);
        // No external entity or external DTD is ever read: parameter entities stay off and no
        // external entity handler is installed. Expat's limits against entity amplification
        // stay at their defaults.
        XML_SetParamEntityParsing(parser_, XML_PARAM_ENTITY_PARSING_NEVER);
    }
    ~Parser() { XML_ParserFree(parser_); }
    Parser(const Parser&) = delete;
    Parser& operator=(const Parser&) = delete;

    bool Parse(std::string_view text) {
        // In pieces: expat copies what it is given into a buffer of its own, so a parse that
        // stops early copies no more than a piece past the fault.
        constexpr std::size_t kPiece = 64 * 1024;
        XML_Status status = XML_STATUS_OK;
        std::size_t at = 0;
        // The loop runs at least once, so an empty text still reaches expat as a final empty piece
        // and is reported as an error. Piece size also keeps the cast to int in range. The last
        // flag must be set on the final piece, otherwise expat would not notice a document that is
        // cut off.
        do {
            const std::size_t n = std::min(kPiece, text.size() - at);
            const bool last = at + n == text.size();
            status = XML_Parse(parser_, text.data() + at, static_cast<int>(n),
                               last ? XML_TRUE : XML_FALSE);
            at += n;
        } while (status == XML_STATUS_OK && at < text.size());
        if (status != XML_STATUS_OK || !root_) {
            // The depth case is tested first because XML_StopParser makes expat report a plain
            // abort, which would hide the real reason. The last case covers a parse that succeeded
            // without keeping a root.
            const char* reason = tooDeep_ ? "elements nested too deeply"
                                 : status != XML_STATUS_OK
                                     ? XML_ErrorString(XML_GetErrorCode(parser_))
                                     : "no element found";
            line_ = static_cast<long>(XML_GetCurrentLineNumber(parser_));
            error_ =
                "XML parsing error: '" + std::string(reason) + "' at line " + std::to_string(line_);
            return false;
        }
        return true;
    }

    // Owns the whole parsed tree. The pointers in stack_ and cdata_ point into it, and stay good
    // while child vectors grow because each node is a separate heap object.
    std::unique_ptr<WxXmlNode::Parsed> root_;
    std::string version_ = "1.0";
    std::string encoding_ = "UTF-8";
    std::string error_;
    long line_ = 0;

    // A data document's parse is guided by its template (ParseGuided).
    void SetGuide(const WxXmlNode* root, XmlRefusal* refusal) {
        // Both pointers are borrowed: the guide's tree and the refusal must outlive the parse. A
        // null guideRoot_ means a template is being read, and then the element names, occurrence
        // counts and text lengths are not checked.
        guideRoot_ = root;
        refusal_ = refusal;
    }

private:
    using Parsed = WxXmlNode::Parsed;

    // An empty text counts as blank too. The four characters are the white space of XML, so a
    // no-break space is content.
    static bool IsBlank(std::string_view text) {
        return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
    }

    // A run of text ends at the next markup; one that is white space only is dropped.
    void FlushText() {
        // A run of text is over here, so the note that part of it was dropped as white space must
        // not carry over to the next run. It is cleared before the early return, since pending_ is
        // empty right after such a drop.
        droppedBlank_ = false;
        if (pending_.empty()) return;
        if (!stack_.empty() && pending_.find_first_not_of(" \t\r\n") != std::string::npos) {
            auto node = std::make_unique<Parsed>();
            // White space around real content is kept as it stands: " 12 " becomes a text node of
            // four characters, while a line break and indentation between two elements give no
            // node at all.
            node->kind = Parsed::Text;
            node->name = "text";
            node->content = std::move(pending_);
            stack_.back()->children.push_back(std::move(node));
        }
        pending_.clear();
    }

    static void XMLCALL OnDecl(void* data, const XML_Char* version, const XML_Char* encoding, int) {
        auto* self = static_cast<Parser*>(data);
        // Expat passes null for an encoding the declaration does not name. The defaults "1.0" and
        // "UTF-8" then stay in force, as they do when there is no declaration.
        if (version) self->version_ = version;
        if (encoding) self->encoding_ = encoding;
    }

    static void XMLCALL OnStart(void* data, const XML_Char* name, const XML_Char** attributes) {
        auto* self = static_cast<Parser*>(data);
        // This comes before the stopped_ test on purpose: an element past the limits ends the read
        // even after an earlier refusal, when the rest is only being read through.
        if (self->guideRoot_ && !self->WithinLimits(name, attributes)) return;
        if (self->stopped_) {
            // After a refusal nothing more is kept, but the rest is still read through, so that
            // a damaged file is told from a readable one; a document's year mark is noted.
            const std::string_view local = LocalName(name);
            if (local.starts_with("ZQPV") && self->lateMarks_.size() < kMaxLateMarks)
                self->lateMarks_.emplace_back(local);
            return;
        }
        // Text before a child element must become a node first, otherwise the order of text and
        // elements among the parent's children would be lost.
        self->FlushText();
        // The stack holds the open elements, so a document may have kMaxDepth levels and the next
        // one fails. ParseNode, Clone and WriteXmlNode call themselves once per level, so this
        // bound also limits their call depth on a parsed tree.
        if (self->stack_.size() >= static_cast<std::size_t>(WxXmlDocument::kMaxDepth)) {
            self->tooDeep_ = true;
            XML_StopParser(self->parser_, XML_FALSE);
            return;
        }
        std::size_t attributeCount = 0;
        for (const XML_Char** a = attributes; a && a[0]; a += 2)
            ++attributeCount;
        if (attributeCount > WxXmlDocument::kMaxAttributes) {
            self->Stop(XmlRefusal::kTooManyAttributes, name, 0);
            return;
        }
        // Fits pushes the guide of this element when it accepts it, and stack_ is pushed below.
        // The two must grow and shrink together, as OnEnd pops one of each; so nothing between
        // here and the push may return.
        if (self->guideRoot_ && !self->Fits(name)) return;
        auto node = std::make_unique<Parsed>();
        node->name = name;
        for (const XML_Char** a = attributes; a && a[0]; a += 2) {
            node->attributes.emplace_back(a[0], a[1]);
        }
        // The raw pointer is taken before the node is moved into its owner, since node is null
        // afterwards.
        Parsed* raw = node.get();
        if (self->stack_.empty()) {
            self->root_ = std::move(node);
        } else {
            self->stack_.back()->children.push_back(std::move(node));
        }
        self->stack_.push_back(raw);
    }

    static void XMLCALL OnEnd(void* data, const XML_Char*) {
        auto* self = static_cast<Parser*>(data);
        // Elements after a refusal were not pushed, so their end tags must not pop anything. The
        // path of open elements stays as it was at the refusal.
        if (self->stopped_) return;
        // The text has to be flushed before the pop, because FlushText adds it to the element on
        // top of the stack, which is the one closing now.
        self->FlushText();
        if (!self->stack_.empty()) self->stack_.pop_back();
        if (!self->guides_.empty()) self->guides_.pop_back();
    }

    static void XMLCALL OnText(void* data, const XML_Char* text, int length) {
        auto* self = static_cast<Parser*>(data);
        if (self->stopped_ || (self->guideRoot_ && self->inCdata_)) return;
        // No value of a data document comes near this length: a longer text ends the read.
        // White space alone between elements may be longer (it is dropped); text after such a
        // run belongs to a value that is too long as well.
        if (self->guideRoot_) {
            const std::string_view piece(text, static_cast<std::size_t>(length));
            const bool blank = IsBlank(piece);
            if (self->droppedBlank_ && !blank) {
                self->StopValue();
                return;
            }
            // The size is tested before appending, so pending_ does not grow past kMaxDataText for
            // a data document. If the collected text and the new piece are both blank, the run is
            // dropped and remembered in droppedBlank_; if either holds content, the value is too
            // long and the document is refused.
            if (self->pending_.size() + piece.size() > WxXmlDocument::kMaxDataText) {
                if (!blank || !IsBlank(self->pending_)) {
                    self->StopValue();
                    return;
                }
                self->pending_.clear();
                self->droppedBlank_ = true;
                return;
            }
        }
        if (self->cdata_) {
            self->cdata_->content.append(text, static_cast<std::size_t>(length));
        } else {
            // Expat may report one run of text in several calls, for instance around a line break
            // or a character reference. Collecting the pieces until the next markup makes them one
            // text node.
            self->pending_.append(text, static_cast<std::size_t>(length));
        }
    }

    static void XMLCALL OnCdataStart(void* data) {
        auto* self = static_cast<Parser*>(data);
        // A data document keeps no CDATA section (the model never reads one there).
        if (self->guideRoot_) {
            // Only a flag is set and the text is not flushed, so what stands before and after the
            // section joins up: "a", a section holding "b", then "c" is read as the value "ac".
            self->inCdata_ = true;
            return;
        }
        self->FlushText();
        if (self->stack_.empty()) return;
        auto node = std::make_unique<Parsed>();
        node->kind = Parsed::CData;
        node->name = "cdata";
        // OnText writes straight into this node until OnCdataEnd clears the pointer. The content
        // therefore skips FlushText, and a section of white space only is kept.
        self->cdata_ = node.get();
        self->stack_.back()->children.push_back(std::move(node));
    }

    static void XMLCALL OnCdataEnd(void* data) {
        auto* self = static_cast<Parser*>(data);
        self->cdata_ = nullptr;
        self->inCdata_ = false;
    }

    static void XMLCALL OnComment(void* data, const XML_Char* text) {
        auto* self = static_cast<Parser*>(data);
        // A data document keeps no comment, and the text around one stays one text.
        if (self->guideRoot_) return;
        self->FlushText();
        if (self->stack_.empty()) return;
        auto node = std::make_unique<Parsed>();
        node->kind = Parsed::Comment;
        node->name = "comment";
        node->content = text;
        self->stack_.back()->children.push_back(std::move(node));
    }

    // A data document's element within the reader's limits; else the parse ends at once with
    // this refusal in place of any earlier one: the file cannot be read, so nothing else it
    // holds matters, not even a year mark.
    bool WithinLimits(const XML_Char* name, const XML_Char** attributes) {
        // Counts name and value pairs: expat hands over one flat array of name, value, name,
        // value, closed by a null name.
        std::size_t attributeCount = 0;
        for (const XML_Char** a = attributes; a && a[0]; a += 2)
            ++attributeCount;
        const std::size_t length = std::char_traits<char>::length(name);
        XmlRefusal::Kind kind = XmlRefusal::kNone;
        if (length > WxXmlDocument::kMaxDataName)
            kind = XmlRefusal::kTooLongName;
        else if (attributeCount > WxXmlDocument::kMaxAttributes)
            kind = XmlRefusal::kTooManyAttributes;
        if (kind == XmlRefusal::kNone) return true;
        if (refusal_) {
            *refusal_ = XmlRefusal{};
            refusal_->kind = kind;
            // A name too long to tell is left out of the path.
            refusal_->element = GuidePath(kind == XmlRefusal::kTooLongName ? "" : name);
        }
        stopped_ = true;
        pastLimit_ = true;
        XML_StopParser(parser_, XML_FALSE);
        return false;
    }

    // Stops the parse with a refusal (the first one counts).
    void Stop(XmlRefusal::Kind kind, std::string_view name, long limit) {
        // The refusal is written once, but stopped_ is set in any case. Expat itself is not
        // stopped here: the remaining text is still checked for well-formedness, and ParseGuided
        // uses that to tell a damaged file from a refused one.
        if (refusal_ && !*refusal_) {
            refusal_->kind = kind;
            refusal_->element = GuidePath(name);
            refusal_->limit = limit;
        }
        stopped_ = true;
    }

    // Stops the parse for a text too long for any value of the open element.
    void StopValue() {
        if (refusal_ && !*refusal_) {
            refusal_->kind = XmlRefusal::kValue;
            refusal_->fault = XmlRefusal::kFaultLength;
            // Starts at 1 because guides_[0] is the root, which paths leave out. With root, "a"
            // and "b" open the element reads "a/b"; a slash follows each name but the last.
            for (std::size_t i = 1; i < guides_.size(); ++i)
                refusal_->element +=
                    std::string(guides_[i].node->GetName()) + (i + 1 < guides_.size() ? "/" : "");
        }
        stopped_ = true;
    }

    // The path of an element named name below the open elements.
    std::string GuidePath(std::string_view name) const {
        std::string path;
        // The root is skipped, as in WxXmlNode::ElementPath, so both give paths of the same form.
        // A refused root itself gives an empty path, since no guide is open yet.
        for (std::size_t i = 1; i < guides_.size(); ++i) {
            path += guides_[i].node->GetName();
            path += '/';
        }
        if (!guides_.empty()) path += LocalName(name);
        return path;
    }

    // Whether an element of that name may open here; opens its guide when it may.
    bool Fits(std::string_view name) {
        const std::string_view local = LocalName(name);
        if (guides_.empty()) {
            // Another root: the document is kept with its root alone (it holds none of this
            // kind's data, which the caller sees).
            if (local != guideRoot_->GetName()) {
                if (stack_.empty()) {
                    root_ = std::make_unique<Parsed>();
                    root_->name = std::string(name);
                }
                Stop(XmlRefusal::kOtherDocument, name, 0);
                return false;
            }
            guides_.push_back(
                {guideRoot_, std::vector<std::uint32_t>(guideRoot_->GetChildCount())});
            return true;
        }
        Open& parent = guides_.back();
        // Matches by local name, so the prefix used in the data document does not matter. The
        // first template child of that name decides. Text children are passed over, which makes
        // the cast below valid: a parsed tree holds only text nodes and elements.
        for (std::size_t k = 0; k < parent.node->GetChildCount(); ++k) {
            const WxXmlNode* child = parent.node->GetChild(k);
            if (child->IsText() || child->GetName() != local) continue;
            // A maxOccurs below 1 still allows one element. With maxOccurs 2 the counter goes 1, 2
            // and then 3; 3 is more than 2, so the third element is refused as kTooMany with limit
            // 2.
            const std::uint32_t most =
                std::max<std::uint32_t>(1, static_cast<const WxXmlElement*>(child)->GetMaxOccurs());
            if (++parent.counts[k] > most) {
                Stop(XmlRefusal::kTooMany, name, static_cast<long>(most));
                return false;
            }
            // Each opened element starts with fresh zero counters, so the maximum holds per
            // parent: two parents may each have their full number of the same child.
            guides_.push_back({child, std::vector<std::uint32_t>(child->GetChildCount())});
            return true;
        }
        Stop(XmlRefusal::kUnknownElement, name, 0);
        return false;
    }

    // One open element of a data document: the template node it matched, and how often each child
    // of that node has been seen in it.
    struct Open {
        const WxXmlNode* node;
        std::vector<std::uint32_t> counts;  // per child of node: the elements of that name seen
    };

    XML_Parser parser_;
    std::vector<Parsed*> stack_;
    std::string pending_;
    Parsed* cdata_ = nullptr;
    bool tooDeep_ = false;
    bool inCdata_ = false;
    bool droppedBlank_ = false;
    const WxXmlNode* guideRoot_ = nullptr;
    XmlRefusal* refusal_ = nullptr;
    std::vector<Open> guides_;

public:
    // The guide refused the document: nothing after the refusal was kept.
    bool stopped_ = false;
    // A data document's element past the reader's limits ended the parse (WithinLimits).
    bool pastLimit_ = false;
    // Year marks ("ZQPV" and a year) among the elements after the refusal.
    static constexpr std::size_t kMaxLateMarks = 4;
    std::vector<std::string> lateMarks_;
};

// The "C" locale for number parsing, made once.
locale_t CLocale() {
    // Made on first use and kept for the whole run. With it strtod_l takes "." as the decimal
    // sign, even when the process runs under a locale that writes a comma.
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}

}  // namespace

// ---- Numbers ----

bool xmlnumber::ToLong(std::string_view text, long* value) {
    const std::string copy(text);
    const char* start = copy.c_str();
    char* end = nullptr;
    // strtol only sets errno on failure and does not clear it, so an old value would make a good
    // number fail.
    errno = 0;
    const long parsed = std::strtol(start, &end, 10);
    // The whole text must be a number that fits: "12" passes, while "12a", an empty text and a
    // value out of range return false and leave *value untouched. HandleElementAttributes counts
    // on that to keep a field's default.
    if (errno != 0 || end == start || *end != '\0') return false;
    *value = parsed;
    return true;
}

bool xmlnumber::ToDouble(std::string_view text, double* value) {
    const std::string copy(text);
    const char* start = copy.c_str();
    char* end = nullptr;
    errno = 0;
    const double parsed = strtod_l(start, &end, CLocale());
    // The same rule as in ToLong: out of range, no digits or anything after the number is refused,
    // and *value is left as it was.
    if (errno != 0 || end == start || *end != '\0') return false;
    *value = parsed;
    return true;
}

// ---- Attributes ----

std::unique_ptr<WxXmlAttribute> WxXmlAttribute::Clone() const {
    return std::make_unique<WxXmlAttribute>(mName, mValue);
}

// ---- Nodes ----

WxXmlNode::WxXmlNode(XmlNodeType type, std::string name, std::string content)
    : mType(type), mName(std::move(name)), mContent(std::move(content)) {}

WxXmlNode::~WxXmlNode() = default;

// Gives the name without its prefix, as a view into mName. It must not be held across a SetName.
std::string_view WxXmlNode::GetName() const {
    return LocalName(mName);
}

WxXmlNode* WxXmlNode::GetChildren() const {
    return mChildren.empty() ? nullptr : mChildren.front().get();
}

// Needs a parent; GetNext checks that first. The position is searched for rather than stored, so
// inserting or removing siblings needs no renumbering, at the cost of a scan per call.
std::size_t WxXmlNode::IndexInParent() const {
    const auto& siblings = mParent->mChildren;
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return i;
    return siblings.size();
}

WxXmlNode* WxXmlNode::GetNext() const {
    if (!mParent) return nullptr;
    const std::size_t i = IndexInParent() + 1;
    return i < mParent->mChildren.size() ? mParent->mChildren[i].get() : nullptr;
}

// The first attribute of the name wins. AddProperty does not look for duplicates, so adding a name
// a second time does not change what is returned here.
std::string WxXmlNode::GetPropVal(std::string_view name, std::string_view fallback) const {
    for (const auto& attribute : mAttributes)
        if (attribute->GetName() == name) return attribute->GetValue();
    return std::string(fallback);
}

void WxXmlNode::AddChild(std::unique_ptr<WxXmlNode> child) {
    InsertChild(mChildren.size(), std::move(child));
}

void WxXmlNode::InsertChild(std::size_t position, std::unique_ptr<WxXmlNode> child) {
    // A null child is silently ignored. ParseNode depends on this: it returns null for comments
    // and CDATA sections and passes the result straight to AddChild.
    if (!child) return;
    child->mParent = this;
    // A position past the end means append, so the call does not fail on a large index.
    if (position > mChildren.size()) position = mChildren.size();
    mChildren.insert(mChildren.begin() + static_cast<std::ptrdiff_t>(position), std::move(child));
}

std::unique_ptr<WxXmlNode> WxXmlNode::RemoveChild(std::size_t i) {
    if (i >= mChildren.size()) return nullptr;
    // The child is moved out before the erase, which would otherwise destroy it. The caller then
    // owns it, and the cleared parent keeps it from pointing at a node it no longer belongs to. An
    // index out of range gives null.
    std::unique_ptr<WxXmlNode> child = std::move(mChildren[i]);
    mChildren.erase(mChildren.begin() + static_cast<std::ptrdiff_t>(i));
    child->mParent = nullptr;
    return child;
}

void WxXmlNode::AddProperty(std::string name, std::string value) {
    mAttributes.push_back(std::make_unique<WxXmlAttribute>(std::move(name), std::move(value)));
}

void WxXmlNode::AddProperty(std::unique_ptr<WxXmlAttribute> attribute) {
    if (attribute) mAttributes.push_back(std::move(attribute));
}

// Looks at the direct children only and stops at the first text: later texts and texts inside
// child elements are not included.
std::string WxXmlNode::GetNodeContent() const {
    for (const auto& child : mChildren)
        if (child->IsText()) return child->mContent;
    return {};
}

std::string WxXmlNode::GetNodeText() const {
    std::string out;
    // Written without escaping, so a "&" in the content comes out as "&" and child elements appear
    // as markup. The node's own tag is not part of the result.
    for (const auto& child : mChildren)
        xmlwriter::WriteXmlNode(out, *child, 0, false);
    return out;
}

std::string WxXmlNode::ElementPath() const {
    std::string path;
    // Climbs to the top and puts each name in front. The loop ends at the node without a parent,
    // so the root is left out: for "b" in "a" below the root the path is "a/b", and for the root
    // it is empty. A text node gives the path of its element.
    for (const WxXmlNode* node = this; node && node->mParent; node = node->mParent) {
        if (node->IsText()) continue;
        path.insert(0, std::string(node->GetName()) + (path.empty() ? "" : "/"));
    }
    return path;
}

WxXmlDocument* WxXmlNode::GetDocument() const {
    const WxXmlNode* node = this;
    while (node->mParent)
        node = node->mParent;
    // The top node's pointer is the one used, and SetRoot is what sets it. Nodes further down need
    // no update when a subtree is moved to another document.
    return node->mDocument;
}

void WxXmlNode::CopyNodePart(const WxXmlNode& source) {
    mType = source.mType;
    mName = source.mName;
    mContent = source.mContent;
    // Children and attributes are added to those already present, so the target should be a fresh
    // node, as it is in both Clone methods. Parent and document are not copied; the copy belongs
    // nowhere until it is inserted.
    for (const auto& child : source.mChildren)
        AddChild(child->Clone());
    for (const auto& attribute : source.mAttributes)
        AddProperty(attribute->Clone());
}

void WxXmlNode::Copy(const WxXmlNode& source) {
    CopyNodePart(source);
}

std::unique_ptr<WxXmlNode> WxXmlNode::Clone() const {
    auto node = std::make_unique<WxXmlNode>(mType, std::string());
    node->Copy(*this);
    return node;
}

void WxXmlNode::FindChildren(WxXmlNodeArray* array, std::string_view name, int index) const {
    for (const auto& child : mChildren) {
        // Copies numbered for a rule argument are found only by their own number.
        const int own = child->IsText() ? -1 : static_cast<const WxXmlElement&>(*child).GetIndex();
        // Unnumbered nodes, with index -1, match for any index asked. A copy numbered 2 matches
        // only when index is 2, so a search with -1 leaves out the numbered copies.
        if ((own == -1 || own == index) && child->GetName() == name) array->push_back(child.get());
        // The search goes on below every child, matched or not, also below a numbered copy that
        // was passed over. Results come in document order, parents before their descendants. The
        // starting node itself is not tested.
        child->FindChildren(array, name, index);
    }
}

std::unique_ptr<WxXmlNode> WxXmlNode::ParseNode(const Parsed* source) {
    if (!source) return nullptr;
    std::unique_ptr<WxXmlNode> result;
    if (source->kind == Parsed::Element) {
        auto element = std::make_unique<WxXmlElement>(source->name);
        element->SetContent(source->content);
        WxXmlElement::HandleElementAttributes(source, element.get());
        result = std::move(element);
    } else if (source->kind == Parsed::Text) {
        result = std::make_unique<WxXmlNode>(kXmlTextNode, source->name, source->content);
    } else {
        return nullptr;  // CDATA sections and comments do not reach the model
    }
    for (const auto& child : source->children) {
        // A child element marked "attribute" describes an attribute of its parent rather than a
        // child. An element named "xmlns" with prefix "x" and content "urn:a" becomes the
        // attribute xmlns:x with value "urn:a" on the parent.
        if (child->kind == Parsed::Element && child->HasAttribute("attribute")) {
            std::string name = child->name;
            const std::string prefix = child->Attribute("prefix");
            if (name == "xmlns" && !prefix.empty()) name = "xmlns:" + prefix;
            auto attribute =
                std::make_unique<WxXmlAttribute>(std::move(name), child->NodeContent());
            // For a reference the content is kept twice: as the attribute's current value and as
            // the reference.
            if (child->HasAttribute("isGOMref")) attribute->SetGomRef(child->NodeContent());
            result->AddProperty(std::move(attribute));
        } else {
            result->AddChild(ParseNode(child.get()));
        }
    }
    return result;
}

// ---- Elements ----

WxXmlElement::WxXmlElement(std::string name) : WxXmlNode(kXmlElementNode, std::move(name)) {}

// Adds to the present list instead of replacing it, so a second call extends the allowed values.
// SetPattern does the same.
void WxXmlElement::SetEnumeration(std::string_view values) {
    SplitInto(values, enumeration);
}

void WxXmlElement::SetPattern(std::string_view values) {
    SplitInto(values, pattern);
}

void WxXmlElement::HandleElementAttributes(const WxXmlNode::Parsed* source, WxXmlElement* target) {
    auto asLong = [](const std::string& text, auto apply) {
        long value = 0;
        if (xmlnumber::ToLong(text, &value)) apply(value);
    };
    auto asDouble = [](const std::string& text, auto apply) {
        double value = 0;
        if (xmlnumber::ToDouble(text, &value)) apply(value);
    };
    auto u32 = [](long v) { return static_cast<std::uint32_t>(v); };
    WxXmlElement& t = *target;
    // Sorts the attributes: the names known here set fields of the element and are not written out
    // again, and all others stay ordinary attributes. A number that does not parse leaves its
    // field at the default.
    for (const auto& [name, value] : source->attributes) {
        if (name == "mask") {
            t.mask = value;
        } else if (name == "isGOMref") {
            t.gomRef = source->NodeContent();
        } else if (name == "maxLength") {
            asLong(value, [&](long v) { t.maxLength = u32(v); });
        } else if (name == "minLength") {
            asLong(value, [&](long v) { t.minLength = u32(v); });
        } else if (name == "length") {
            asLong(value, [&](long v) { t.length = u32(v); });
        } else if (name == "enumeration") {
            t.SetEnumeration(value);
        } else if (name == "totalDigits") {
            asLong(value, [&](long v) { t.totalDigits = u32(v); });
        } else if (name == "supportsNegative") {
            asLong(value, [&](long v) {
                // Only 0 and 1 are accepted; any other number leaves the flag as it was.
                if (v == 0 || v == 1) t.supportsNegative = v == 1;
            });
        } else if (name == "maxInclusive") {
            asDouble(value, [&](double v) { t.maxInclusive = v; });
        } else if (name == "maxExclusive") {
            asDouble(value, [&](double v) { t.maxInclusive = v >= 0 ? v - 1 : v + 1; });
        } else if (name == "minInclusive") {
            asDouble(value, [&](double v) { t.minInclusive = v; });
        } else if (name == "minExclusive") {
            asDouble(value, [&](double v) { t.minInclusive = v >= 0 ? v + 1 : v - 1; });
        } else if (name == "maxOccurs") {
            asLong(value, [&](long v) { t.maxOccurs = u32(v); });
        } else if (name == "minOccurs") {
            asLong(value, [&](long v) { t.minOccurs = u32(v); });
        } else if (name == "fractionDigits") {
            asLong(value, [&](long v) { t.fractionDigits = u32(v); });
        } else if (name == "pattern") {
            t.SetPattern(value);
        } else if (name == "maxDate") {
            t.maxDate = value;
        } else if (name == "prefix") {
            // GetName gives the name without prefix, so an existing prefix is replaced, not
            // stacked: prefix "x" turns "y:a" into "x:a". The view is copied into a string before
            // SetName changes the name it points into.
            t.SetName(value + ":" + std::string(t.GetName()));
        } else if (name == "outputInUTF8") {
            asLong(value, [&](long v) {
                if (v == 0 || v == 1) t.outputInUTF8 = v == 1;
            });
        } else {
            t.AddProperty(name, value);
        }
    }
}

std::unique_ptr<WxXmlNode> WxXmlElement::Clone() const {
    auto element = std::make_unique<WxXmlElement>(std::string());
    // Name, content, children and attributes come from CopyNodePart; the fields of the element
    // follow one by one. A new field has to be added to this list, or a clone silently falls back
    // to its default.
    element->CopyNodePart(*this);
    element->mask = mask;
    element->gomRef = gomRef;
    element->maxLength = maxLength;
    element->minLength = minLength;
    element->length = length;
    element->enumeration = enumeration;
    element->totalDigits = totalDigits;
    element->supportsNegative = supportsNegative;
    element->maxInclusive = maxInclusive;
    element->minInclusive = minInclusive;
    element->fractionDigits = fractionDigits;
    element->maxOccurs = maxOccurs;
    element->minOccurs = minOccurs;
    element->index = index;
    element->pattern = pattern;
    element->outputInUTF8 = outputInUTF8;
    element->maxDate = maxDate;
    return element;
}

WxXmlDocumentController* WxXmlElement::Controller() const {
    WxXmlDocument* document = GetDocument();
    // Found through the top of the tree, so the result is null for an element whose tree has no
    // document; callers have to allow for that.
    return document ? document->GetController() : nullptr;
}

// ---- Writers ----

void xmlwriter::WriteXmlNode(std::string& out, const WxXmlNode& node, int depth, bool escape) {
    if (node.IsText()) {
        // Quotes stay as they are in text but are escaped in attribute values below, because there
        // a double quote would end the value.
        out += escape ? EscapeXml(node.GetContent(), XmlQuote::Keep) : node.GetContent();
        return;
    }
    out += '<';
    out += node.GetFullName();
    for (const auto& attribute : node.GetAttributes()) {
        out += ' ';
        out += attribute->GetName();
        out += "=\"";
        out += escape ? EscapeXml(attribute->GetValue(), XmlQuote::Escape) : attribute->GetValue();
        out += '"';
    }
    const std::size_t count = node.GetChildCount();
    if (count == 0) {
        out += "/>";
        return;
    }
    out += '>';
    for (std::size_t i = 0; i < count; ++i) {
        const WxXmlNode& child = *node.GetChild(i);
        // An element child starts on its own line, indented two spaces per level; text follows
        // directly. So an element with only a text stays on one line and its value gains no white
        // space.
        if (!child.IsText()) {
            out += '\n';
            out.append(static_cast<std::size_t>(2 * (depth + 1)), ' ');
        }
        WriteXmlNode(out, child, depth + 1, escape);
    }
    // The closing tag goes on a new line only after an element. After a text it must follow at
    // once, otherwise the line break would become part of the value when read back.
    if (!node.GetChild(count - 1)->IsText()) {
        out += '\n';
        out.append(static_cast<std::size_t>(2 * depth), ' ');
    }
    out += "</";
    out += node.GetFullName();
    out += '>';
}

// ---- Documents ----

WxXmlDocument::WxXmlDocument(WxXmlDocumentController* controller) : mController(controller) {}

WxXmlDocument::~WxXmlDocument() = default;

void WxXmlDocument::SetRoot(std::unique_ptr<WxXmlNode> root) {
    mRoot = std::move(root);
    // Without this GetDocument, and with it Controller, would not find this document from any node
    // of the tree. A null root simply empties the document.
    if (mRoot) mRoot->SetDocument(this);
}

bool WxXmlDocument::ParseTemplate(std::string_view text) {
    mParseError.clear();
    // The old tree goes first, so a parse that fails leaves a document without a root and not one
    // with earlier content.
    mRoot.reset();
    if (text.size() > kMaxDocumentSize) {
        mParseError = "XML parsing error: 'document too large' at line 0";
        return false;
    }
    Parser parser;
    if (!parser.Parse(text)) {
        mParseError = parser.error_;
        return false;
    }
    mVersion = parser.version_;
    mFileEncoding = parser.encoding_;
    // An encoding other than UTF-8 fails with an empty parse error, since the text itself was well
    // formed. The check comes after the parse because the encoding is known only from the
    // declaration.
    if (!EqualsNoCase(mFileEncoding, "UTF-8")) return false;
    SetRoot(WxXmlNode::ParseNode(parser.root_.get()));
    return mRoot != nullptr;
}

bool WxXmlDocument::ParseGuided(std::string_view text, const WxXmlDocument& guide,
                                XmlRefusal* refusal) {
    XmlRefusal own;
    XmlRefusal& why = refusal ? *refusal : own;
    why = XmlRefusal{};
    mParseError.clear();
    mRoot.reset();
    if (!guide.GetRoot()) {
        why.kind = XmlRefusal::kOtherDocument;
        return false;
    }
    if (text.size() > kMaxDocumentSize) {
        why.kind = XmlRefusal::kTooLarge;
        return false;
    }
    Parser parser;
    parser.SetGuide(guide.GetRoot(), &why);
    mLateMarks.clear();
    if (!parser.Parse(text)) {
        mParseError = parser.error_;
        // Here the refusal already names the limit that was passed, so it must be kept, unlike the
        // guide's refusals, which the next step clears.
        if (parser.pastLimit_) return false;
        // A refusal of the guide reads the rest through, so a failed parse is a damaged file
        // whatever the guide said before.
        if (parser.stopped_) why = XmlRefusal{};
        if (!why) {
            // Text that does not even begin with markup is no XML document at all.
            std::size_t begin = text.starts_with("\xEF\xBB\xBF") ? 3 : 0;
            while (begin < text.size() && std::strchr(" \t\r\n", text[begin]))
                ++begin;
            // After a byte-order mark and white space the first character decides: "<" means
            // damaged XML, reported with its line, and anything else means a different sort of
            // file, reported without one.
            const bool markup = begin < text.size() && text[begin] == '<';
            why.kind = markup ? XmlRefusal::kNotXml : XmlRefusal::kOtherDocument;
            why.limit = markup ? parser.line_ : 0;
        }
        return false;
    }
    // Refused by the guide: what was read before the refusal stays, and the year marks after
    // it are known, so that the caller can still tell a document of another year; the refusal
    // says it is not valid.
    mLateMarks = std::move(parser.lateMarks_);
    mVersion = parser.version_;
    mFileEncoding = parser.encoding_;
    if (!EqualsNoCase(mFileEncoding, "UTF-8")) {
        // Takes the place of the kind the guide may have set: a document in another encoding is
        // not handed on, whatever its elements were.
        why.kind = XmlRefusal::kCharacter;
        return false;
    }
    SetRoot(WxXmlNode::ParseNode(parser.root_.get()));
    if (!mRoot) why.kind = XmlRefusal::kNotXml;
    return mRoot != nullptr;
}

bool WxXmlDocument::HasNode(std::string_view name) const {
    if (!mRoot) return false;
    // A year mark after a refusal is not in the tree, so the list kept by the parser is asked as
    // well. The root's own name is not looked at here, while GetNode does test it.
    for (const std::string& mark : mLateMarks)
        if (mark == name) return true;
    WxXmlNodeArray found;
    mRoot->FindChildren(&found, name, -1);
    return !found.empty();
}

WxXmlNode* WxXmlDocument::GetNode(std::string_view name) const {
    if (!mRoot) return nullptr;
    if (mRoot->GetName() == name) return mRoot.get();
    WxXmlNodeArray found;
    mRoot->FindChildren(&found, name, -1);
    // Null means either no such node or more than one; an ambiguous name is not resolved to the
    // first match. Use HasNode to ask only whether one exists.
    return found.size() == 1 ? found.front() : nullptr;
}

std::string WxXmlDocument::GetTextFromNodes(std::string_view name, std::string_view separator,
                                            std::size_t n) const {
    if (!mRoot) return {};
    WxXmlNodeArray found;
    mRoot->FindChildren(&found, name, -1);
    // Without a separator n picks a single node, counted from 1; with one, it is how many to join.
    // For nodes "a", "b" and "c", n = 2 gives "b" without a separator and "a,b" with ",". An n of
    // 0 or above 3 gives an empty text in the first case and "a,b,c" in the second.
    if (separator.empty()) {
        if (n == 0 || n > found.size()) return {};
        return found[n - 1]->GetNodeText();
    }
    const std::size_t last = n == 0 || n > found.size() ? found.size() : n;
    std::string out;
    for (std::size_t i = 0; i < last; ++i) {
        if (i > 0) out += separator;
        out += found[i]->GetNodeText();
    }
    return out;
}

std::string WxXmlDocument::Save() const {
    std::string out = "<?xml version=\"" + mVersion + "\" encoding=\"" + mFileEncoding + "\"?>\n";
    // Escaping is on here, unlike in GetNodeText, so that the saved text can be parsed again.
    if (mRoot) xmlwriter::WriteXmlNode(out, *mRoot, 0, true);
    out += '\n';
    return out;
}

bool WxXmlDocument::ResolveGOMreferences() {
    // No root counts as failure here, while SetDataInGom reports success for an empty document,
    // having nothing to do.
    return mRoot ? mRoot->ResolveGOMreferences() : false;
}

void WxXmlDocument::DeleteEmptyChildNodes() {
    if (mRoot) mRoot->DeleteEmptyChildNodes();
}

void WxXmlDocument::HandleMultiplicity() {
    if (mRoot) mRoot->HandleMultiplicity();
}

void WxXmlDocument::CountProgressSteps() {
    if (mRoot) mRoot->CountProgressSteps(1);
}

bool WxXmlDocument::SetDataInGom() {
    return mRoot ? mRoot->SetDataInGom() : true;
}

bool WxXmlDocument::ParseDataDocument(WxXmlDocument* data) {
    if (!mRoot || !data || !data->mRoot) return false;
    // Has to come before ReadData, which then fills this tree from the data document. Here the
    // receiver is the template and the argument the data.
    mRoot->EmptyDataNodes();
    return mRoot->ReadData(data->mRoot.get());
}

bool WxXmlDocument::Validate(WxXmlDocument* templateDocument) {
    if (!mRoot || !templateDocument || !templateDocument->mRoot) return false;
    // The roles are the other way round than in ParseDataDocument and CheckForMandatoryData: the
    // receiver is checked against the template passed in. A missing document or root on either
    // side fails the check.
    return mRoot->Validate(templateDocument->mRoot.get());
}

bool WxXmlDocument::CheckForMandatoryData(WxXmlDocument* data) {
    if (!mRoot || !data || !data->mRoot) return false;
    return mRoot->CheckForMandatoryData(data->mRoot.get());
}
