// The template operations of the nodes: copies for repeated elements, filling from the model,
// pruning, progress counting, and checking and reading a data document into the model.

#include <algorithm>
#include <cstdio>
#include <string>

#include "runtime/model/GOM.h"
#include "runtime/model/ModelHost.h"
#include "runtime/text/MessageKinds.h"
#include "runtime/values/EVariant.h"
#include "xml/XmlDocument.h"
#include "xml/XmlDocumentController.h"

namespace {

// Expands, fills, prunes and checks trees of template nodes and moves values between them and the
// model. For output, HandleMultiplicity first copies repeated elements and numbers their model
// paths, ResolveGOMreferences puts the model's values into the text nodes, and
// DeleteEmptyChildNodes drops what stayed empty. For import, Validate (called on the data tree)
// and CheckForMandatoryData (called on the template) need the unexpanded template; after
// expansion, ReadData moves the data texts into it and SetDataInGom writes them to the model.
// CheckValue judges single values for both Validate and ReadData, and refusals go to the
// controller, which keeps the first.
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Exactly count digits at text[at]; their value.
bool Digits(std::string_view text, std::size_t at, std::size_t count, int* value) {
    // Makes the function usable on texts of unknown length: too short a text is a plain false. The
    // caller's value is written only when all digits were read.
    if (at + count > text.size()) return false;
    int v = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (!IsDigit(text[i])) return false;
        v = v * 10 + (text[i] - '0');
    }
    *value = v;
    return true;
}

// The month must already be known to lie in 1 to 12, since it indexes the table. By the century
// rule 1900 has 28 days in February, while 2000 has 29.
int DaysInMonth(int year, int month) {
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month == 2) {
        const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
        return leap ? 29 : 28;
    }
    return kDays[month - 1];
}

// "YYYY-MM-DD" at the start of text, a real day of the calendar; its length or 0.
std::size_t IsoDateAt(std::string_view text) {
    int year = 0, month = 0, day = 0;
    // The length test must stand before text[4] and text[7] are read; the first Digits call checks
    // its own bounds. Text after the tenth character is not looked at, so callers wanting a bare
    // date test the size themselves.
    if (!Digits(text, 0, 4, &year) || text.size() < 10 || text[4] != '-' || text[7] != '-' ||
        !Digits(text, 5, 2, &month) || !Digits(text, 8, 2, &day)) {
        return 0;
    }
    if (month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) return 0;
    return 10;
}

bool IsTime(std::string_view text) {
    int h = 0, m = 0, s = 0;
    // The size test comes first and makes the fixed positions valid. Hours run to 23 and seconds
    // to 59, so 24:00:00 and a leap second are refused.
    return text.size() == 8 && Digits(text, 0, 2, &h) && text[2] == ':' && Digits(text, 3, 2, &m) &&
           text[5] == ':' && Digits(text, 6, 2, &s) && h < 24 && m < 60 && s < 60;
}

// Whether value matches the named pattern; a name the program does not know matches always.
// The date and time patterns accept exactly the texts that read as that form and are written
// back unchanged (four-digit years, two-digit months, days, hours, minutes and seconds).
bool MatchesNamedPattern(std::string_view name, std::string_view value) {
    int year = 0, month = 0, day = 0;
    // IsoDateAt accepts a longer text that merely begins with a date, hence the separate size
    // test.
    if (name == "DATE") return value.size() == 10 && IsoDateAt(value) == 10;
    if (name == "TIME") return IsTime(value);
    // A date and time: the value begins with a date.
    if (name == "DATETIME") return IsoDateAt(value) != 0;
    if (name == "YEAR") return value.size() == 4 && Digits(value, 0, 4, &year);
    if (name == "YEARMONTH") {
        return value.size() == 7 && Digits(value, 0, 4, &year) && value[4] == '-' &&
               Digits(value, 5, 2, &month) && month >= 1 && month <= 12;
    }
    // Whole euros: digits, with a minus sign in front for a negative amount.
    if (name == "EURO") {
        // Only one leading minus sign is taken off, so "-" alone leaves no digits and fails, as
        // does "--5".
        const std::string_view digits = value.substr(!value.empty() && value[0] == '-' ? 1 : 0);
        return !digits.empty() && std::all_of(digits.begin(), digits.end(),
                                              [](char c) { return c >= '0' && c <= '9'; });
    }
    if (name == "MONTHDAY") {
        // 29 February is a day of the calendar's months.
        return value.size() == 7 && value[0] == '-' && value[1] == '-' &&
               Digits(value, 2, 2, &month) && value[4] == '-' && Digits(value, 5, 2, &day) &&
               month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(2000, month);
    }
    return true;
}

// Records a refusal with the controller of node's document.
void NoteDataRefusal(const WxXmlNode* node, XmlRefusal::Kind kind, std::string element,
                     long limit = 0) {
    // Does nothing when the node has no document or the document no controller; the caller still
    // returns false, so only the reason is lost.
    WxXmlDocument* document = node ? node->GetDocument() : nullptr;
    if (WxXmlDocumentController* controller = document ? document->GetController() : nullptr)
        controller->NoteRefusal(kind, std::move(element), XmlRefusal::kFaultNone, limit);
}

// The bound member of a model path; false when it does not resolve.
bool Resolve(const std::string& path, int* object, int* member) {
    *object = -1;
    *member = -1;
    return CGOM::Query(path.c_str(), object, member, -1, nullptr) >= 0;
}

}  // namespace

// ---- Bodies shared by text nodes and elements ----

void WxXmlNode::SetGomrefIndex(int i) {
    for (auto& child : mChildren)
        if (!child->IsText()) child->SetGomrefIndex(i);
}

// The factor is the number of copies the enclosing elements will produce; it is passed down
// unchanged here and multiplied by the elements themselves.
void WxXmlNode::CountProgressSteps(unsigned factor) {
    for (auto& child : mChildren)
        child->CountProgressSteps(factor);
}

void WxXmlNode::EmptyDataNodes() {
    // Only text directly under an element bound to the model is cleared; fixed text of the
    // template stays.
    if (IsText() && mParent && mParent->HasGomRef()) mContent.clear();
    for (auto& child : mChildren)
        child->EmptyDataNodes();
}

// Called on a template node with its data node. The check uses the UNOB form, because that is what
// the model will receive, but the node keeps the original UTF-8, and SetDataInGom converts it
// again.
bool WxXmlNode::ReadData(WxXmlNode* data) {
    if (data->IsText()) {
        const std::string value = WxXmlDocumentController::ConvertUTF8ToUNOB(data->GetContent());
        if (mParent && !mParent->CheckValue(value)) return false;
        mContent = data->GetContent();
    }
    // Each template child takes the first remaining data child of its name, so three copies of an
    // element receive the first three data elements in order. Template children without a match
    // keep their content, which is why bound texts have to be emptied beforehand if they should
    // not be imported.
    for (auto& child : mChildren) {
        for (std::size_t k = 0; k < data->GetChildCount(); ++k) {
            if (data->GetChild(k)->GetName() != child->GetName()) continue;
            if (!child->ReadData(data->GetChild(k))) return false;
            // The next template element of this name takes the next data element.
            data->RemoveChild(k);
            // Needed because the removal shifts the later children; the data tree is used up by
            // this pass and cannot be read a second time.
            break;
        }
    }
    return true;
}

// Called on the data node, with the template node as the argument. Text is judged by the element
// around the template's text, since the limits are kept there.
bool WxXmlNode::Validate(WxXmlNode* templateNode) {
    if (templateNode->IsText()) {
        WxXmlNode* parent = templateNode->GetParent();
        return !parent || parent->CheckValue(WxXmlDocumentController::ConvertUTF8ToUNOB(mContent));
    }
    // An element without children counts as the empty value, so a minimum length or a required
    // number of digits also applies when the text is absent.
    if (mChildren.empty()) return templateNode->CheckValue(std::string());
    for (auto& child : mChildren) {
        bool known = false;
        // If the template has several children of the same name, the data child must satisfy every
        // one of them, not just one.
        for (std::size_t k = 0; k < templateNode->GetChildCount(); ++k) {
            WxXmlNode* candidate = templateNode->GetChild(k);
            if (candidate->GetName() != child->GetName()) continue;
            known = true;
            if (!child->Validate(candidate)) return false;
        }
        if (!known) {
            // Stray text has no element name of its own to report, so the path of the element
            // holding it is given.
            NoteDataRefusal(this, XmlRefusal::kUnknownElement,
                            child->IsText() ? ElementPath() : child->ElementPath());
            return false;
        }
    }
    return true;
}

// Called on the template node, because an absent element can only be noticed by walking what is
// expected. Each data element found is checked in depth before the count is judged, so a fault
// inside one is reported ahead of a wrong number.
bool WxXmlNode::CheckForMandatoryData(WxXmlNode* data) {
    if (GetName() != data->GetName()) return false;
    for (auto& child : mChildren) {
        if (child->IsText()) continue;
        const auto& element = static_cast<const WxXmlElement&>(*child);
        long count = 0;
        for (std::size_t k = 0; k < data->GetChildCount(); ++k) {
            WxXmlNode* candidate = data->GetChild(k);
            if (candidate->GetName() != child->GetName()) continue;
            ++count;
            if (!child->CheckForMandatoryData(candidate)) return false;
        }
        const auto minimum = static_cast<std::int32_t>(element.GetMinOccurs());
        const auto maximum = static_cast<std::int32_t>(element.GetMaxOccurs());
        if (count < minimum) {
            NoteDataRefusal(data, XmlRefusal::kMissing, element.ElementPath());
            return false;
        }
        // Copies made by HandleMultiplicity have maxOccurs 0, so one occurrence would already be
        // too many; this check belongs before the expansion.
        if (count > maximum) {
            NoteDataRefusal(data, XmlRefusal::kTooMany, element.ElementPath(), maximum);
            return false;
        }
    }
    return true;
}

// ---- Elements: generation ----

void WxXmlElement::SetGomrefIndex(int i) {
    // Each call fills only the first '#', so nested repeats number a path from the outside in.
    // With outer copy 1 and inner copy 0, "A(#).B(#)" first becomes "A(1).B(#)" and then
    // "A(1).B()" with index 0. A final "(#)" keeps its number in index, which ResolveGomref passes
    // to the query as an argument.
    const std::size_t p = gomRef.find('#');
    if (p != std::string::npos && gomRef.size() > 3) {
        if (p == gomRef.size() - 2 && gomRef.ends_with("(#)")) {
            index = i;
            gomRef.erase(p, 1);
        } else {
            gomRef.replace(p, 1, std::to_string(i));
        }
    }
    WxXmlNode::SetGomrefIndex(i);
}

void WxXmlElement::CountProgressSteps(unsigned factor) {
    // An element allowed 3 times inside one allowed twice counts 6 steps if it is bound. Zero
    // makes the whole subtree count nothing, so this has to run before the expansion sets copies
    // to 0.
    const unsigned n = maxOccurs * factor;
    if (HasGomRef()) {
        if (WxXmlDocumentController* controller = Controller()) controller->AddTotalSteps(n);
    }
    WxXmlNode::CountProgressSteps(n);
}

void WxXmlElement::HandleMultiplicity() {
    auto& children = Children();
    std::size_t i = 0;
    while (i < children.size()) {
        WxXmlNode* child = children[i].get();
        if (child->IsText()) {
            ++i;
            continue;
        }
        auto* element = static_cast<WxXmlElement*>(child);
        if (element->maxOccurs >= 2) {
            // With three copies of the child at position 2, the copies go to 3, 4 and 5, and
            // removing the original moves them to 2, 3 and 4. Setting maxOccurs to 0 keeps a copy
            // from being expanded again without end. Numbers start at 0.
            const std::uint32_t copies = element->maxOccurs;
            for (std::uint32_t k = 0; k < copies; ++k) {
                std::unique_ptr<WxXmlNode> copy = element->Clone();
                copy->SetGomrefIndex(static_cast<int>(k));
                static_cast<WxXmlElement&>(*copy).maxOccurs = 0;
                InsertChild(i + 1 + k, std::move(copy));
            }
            RemoveChild(i);
            continue;  // the first copy is now at i and is handled next
        }
        // Inner repeats are expanded only after the outer copy has its number, which gives the
        // outer element the first '#' of the path.
        element->HandleMultiplicity();
        ++i;
    }
}

// Returns true only for a cancel, which every level passes straight up; a value that cannot be
// found is not an error here.
bool WxXmlElement::ResolveGOMreferences() {
    WxXmlDocumentController* controller = Controller();
    if (HasGomRef()) {
        // The order of the conversions is fixed: the UNOB mapping works byte by byte on
        // Windows-1252 text and would tear multi-byte characters apart after the UTF-8 step. An
        // element marked outputInUTF8 skips only the UNOB mapping.
        std::string value = ResolveGomref(gomRef, index);
        if (controller && controller->GetUnobConversion() && !outputInUTF8)
            value = WxXmlDocumentController::ConvertToUNOB(value);
        value = WxXmlDocumentController::ConvertToUTF8(value);
        // The value replaces the content of the first child, so a bound element needs its text
        // node in first place; without a child the value is not stored.
        if (GetChildCount() > 0) GetChild(0)->SetContent(std::move(value));
        if (controller && controller->GetProgressBar() && controller->UpdateProgressBar())
            return true;
    }
    for (std::size_t i = 0; i < GetChildCount(); ++i)
        if (GetChild(i)->ResolveGOMreferences()) return true;
    return false;
}

std::string WxXmlElement::ResolveGomref(const std::string& path, int idx) const {
    int object = -1, member = -1;
    // A path that does not resolve gives an empty text, the same as a nil value, and the pruning
    // can then remove the element. An index of -1 means that the query gets no argument.
    if (!Resolve(path, &object, &member)) return {};
    const EVariant argument = idx == -1 ? EVariant::NULLVariant : EVariant(idx);
    EVariant value;
    value.AssignWithValuta(CGOM::Query(object, member, EVariant(argument), false, nullptr));
    if (value.IsNil()) return {};
    return ConvertValue(value);
}

std::string WxXmlElement::ConvertValue(const EVariant& value) const {
    // A mask decides the whole form of the text, so the change of the decimal comma is not applied
    // to it. Without one, an amount "12,50" becomes "12.50", while commas in other types stay.
    if (!mask.empty()) return value.Format(mask.c_str());
    std::string text = value.Get();
    // Amounts leave the program with a decimal point.
    if (value.Type() == AD_WAARDE) {
        for (char& c : text)
            if (c == ',') c = '.';
    }
    return text;
}

bool WxXmlElement::DeleteEmptyChildNodes() {
    auto& children = Children();
    // Children are pruned before their parent is judged, so a branch whose inner elements all
    // disappear is removed as well. The index stays put after a removal, because the next child
    // has moved into that place.
    for (std::size_t i = 0; i < children.size();) {
        if (children[i]->DeleteEmptyChildNodes()) {
            RemoveChild(i);
        } else {
            ++i;
        }
    }
    if (children.empty()) return true;
    // An empty text in first position marks the element as empty even when other children follow
    // it. Attributes play no part in the decision.
    return children.front()->IsText() && children.front()->GetContent().empty();
}

// ---- Elements: checks and import ----

bool WxXmlElement::MatchesPattern(const std::string& value) const {
    // One matching name is enough. An empty list gives false, so CheckValue asks only when there
    // are patterns.
    for (const std::string& name : pattern)
        if (MatchesNamedPattern(name, value)) return true;
    return false;
}

// A limit of zero or an empty list means that the rule is not set. All rules of form are tried,
// but the first fault found is the one reported. The value is UNOB text with one byte per
// character, so the lengths count characters.
bool WxXmlElement::CheckValue(const std::string& value) {
    XmlRefusal::Fault fault = XmlRefusal::kFaultNone;
    auto fail = [&](XmlRefusal::Fault f) {
        if (fault == XmlRefusal::kFaultNone) fault = f;
    };
    const std::size_t size = value.size();
    if (maxLength != 0 && size > maxLength) fail(XmlRefusal::kFaultLength);
    if (minLength != 0 && size < minLength) fail(XmlRefusal::kFaultLength);
    if (length != 0 && size != length) fail(XmlRefusal::kFaultLength);
    if (!enumeration.empty() && !value.empty()) {
        bool listed = false;
        for (const std::string& allowed : enumeration)
            listed = listed || allowed == value;
        if (!listed) fail(XmlRefusal::kFaultPattern);
    }
    // Signs and separators are allowed but not counted: "-12,50" has 4 digits. An empty value
    // fails whenever totalDigits is set, unlike with an enumeration, which lets it pass.
    if (totalDigits != 0) {
        std::size_t digits = 0;
        bool characters = !value.empty();
        for (const char c : value) {
            if (IsDigit(c)) {
                ++digits;
            } else if (c != '-' && c != '.' && c != ',') {
                characters = false;
            }
        }
        if (!characters || digits > totalDigits) fail(XmlRefusal::kFaultDigits);
    }
    if (!supportsNegative && value.find('-') != std::string::npos) fail(XmlRefusal::kFaultDigits);
    double number = 0;
    // Text that is not a number is left to the other rules; the range limits apply only when the
    // conversion succeeds.
    const bool isNumber = xmlnumber::ToDouble(value, &number);
    if (maxInclusive != 0.0 && isNumber && number > maxInclusive) fail(XmlRefusal::kFaultDigits);
    if (minInclusive != 0.0 && isNumber && number < minInclusive) fail(XmlRefusal::kFaultDigits);
    if (fractionDigits != 0) {
        // Digits are counted from the first separator to the end, so "12,505" has 3 and fails a
        // limit of 2.
        const std::size_t separator = value.find_first_of(".,");
        if (separator != std::string::npos) {
            std::size_t digits = 0;
            for (std::size_t i = separator + 1; i < value.size(); ++i)
                if (IsDigit(value[i])) ++digits;
            if (digits > fractionDigits) fail(XmlRefusal::kFaultDigits);
        }
    }
    if (!pattern.empty() && !MatchesPattern(value)) fail(XmlRefusal::kFaultPattern);
    // Dates of the same form compare as texts: a date after the limit, or a value that is no
    // date at all, is refused.
    if (!maxDate.empty() && (IsoDateAt(value) != 10 || value.size() != 10 || value > maxDate))
        fail(IsoDateAt(value) == 10 ? XmlRefusal::kFaultDate : XmlRefusal::kFaultPattern);
    // The model is asked only about values of the right form. During Validate the paths still hold
    // '#', so the check is made against occurrence 0; this local copy leaves the element's own
    // path ready for numbering.
    if (fault == XmlRefusal::kFaultNone && HasGomRef()) {
        std::string path = gomRef;
        for (char& c : path)
            if (c == '#') c = '0';
        // The model's own check of the member (its import check, then the check of its kind:
        // a date's range, a number's size), so that a file read here is one the import takes.
        // What the check queues is not for the user: the refusal says why.
        ModelHost& host = ModelHost::get();
        // Remembers the length of the queue so that only messages added by this check are dropped
        // and those queued earlier survive.
        const int queued = host.QueuedMessageCount();
        int object = -1, member = -1;
        if (!Resolve(path, &object, &member) ||
            !CGOM::QueryValidateValue(object, member, value.c_str()) ||
            !CGOM::ExternalValidate(object, member, value.c_str(), nullptr)) {
            fail(XmlRefusal::kFaultModel);
        }
        host.DropQueuedMessages(queued);
    }
    if (fault == XmlRefusal::kFaultNone) return true;
    if (WxXmlDocumentController* controller = Controller())
        controller->NoteRefusal(XmlRefusal::kValue, ElementPath(), fault);
    return false;
}

// Writes this element first, then its attributes and children, and stops at the first refusal.
// Earlier writes are not taken back here: the caller must hold a transaction open and roll it
// back.
bool WxXmlElement::SetDataInGom() {
    int object = -1, member = -1;
    // An element without a binding, or with a path that does not resolve, is passed over without
    // failing, and its attributes and children are still written.
    if (HasGomRef() && Resolve(gomRef, &object, &member)) {
        EVariant value = CGOM::Query(object, member, EVariant::NULLVariant, false, nullptr);
        const std::string text = WxXmlDocumentController::ConvertUTF8ToUNOB(GetNodeContent());
        value.Set(text.c_str());
        // The check must come before the write, so a refused value never reaches the member. A
        // written value is also noted with the controller, which needs it to restore transient
        // members after the transaction closes.
        if (!CGOM::ExternalValidate(object, member, text.c_str(), nullptr)) return false;
        CGOM::Query(object, member, value, true, nullptr);
        if (WxXmlDocumentController* controller = Controller())
            controller->NoteImported(object, member, value);
    }
    for (const auto& attribute : GetAttributes())
        if (!attribute->SetDataInGom()) return false;
    for (std::size_t i = 0; i < GetChildCount(); ++i)
        if (!GetChild(i)->SetDataInGom()) return false;
    return true;
}
