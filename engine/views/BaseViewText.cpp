#include "engine/views/BaseViewText.h"

#include <cstring>
#include <vector>

#include "engine/appl/ApplTexts.h"
#include "platform/api/PlatformControl.h"

void BaseViewText::SetText(const char* text) {
    if (!text || !*text) return;
    KeptText().assign(text, std::min(std::strlen(text), kMaxText));
}

const char* BaseViewText::GetText() {
    return KeptText().c_str();
}

std::string BaseViewText::ShownText() {
    const std::string& text = KeptText();
    if (!Owner() || !Owner()->DynTextRef()) return text;
    std::vector<char> buffer(kDynamicBuffer, '\0');
    std::memcpy(buffer.data(), text.data(), std::min(text.size(), buffer.size() - 1));
    ApplTexts::ReplaceDynamicText(buffer.data(), kDynamicBuffer, true);
    return std::string(buffer.data());
}

void BaseViewText::Update() {
    if (!Control() || KeptText().empty()) return;
    Control()->SetText(ShownText().c_str());
}
