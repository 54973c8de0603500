#pragma once

// Members of the model reached by their path from the root ("aangever.box1.loon.wLoon",
// "/printerInst.aangifte"), for tests and benchmarks that fill in or read a return without its
// screens.

#include <string>

#include "runtime/model/GOM.h"
#include "runtime/values/EVariant.h"

namespace modelpath {

namespace detail {
struct Ids {
    int object = -1;
    int member = -1;
};
inline Ids Resolve(const std::string& path) {
    Ids ids;
    CGOM::Query(path.c_str(), &ids.object, &ids.member, -1, nullptr);
    return ids;
}
}  // namespace detail

// Whether the path leads to a component of the model (a member of it or the component itself).
inline bool Reaches(const std::string& path) {
    return detail::Resolve(path).object >= 0;
}
// Whether the path names a member or rule.
inline bool Names(const std::string& path) {
    const detail::Ids ids = detail::Resolve(path);
    return ids.object >= 0 && ids.member >= 0;
}
// Writes the value as a screen stores a typed one: through the root, plainly (not raw), which
// resets the rules' cache. False, and nothing written, when the path names no member.
inline bool Set(const std::string& path, const EVariant& value) {
    const detail::Ids ids = detail::Resolve(path);
    if (ids.object < 0 || ids.member < 0) return false;
    CGOM::Query(ids.object, ids.member, value, false, nullptr);
    return true;
}
// The member or rule at the path, read plainly (a path to a component reads whether it is
// valid); the null value when the path leads nowhere.
inline EVariant Value(const std::string& path) {
    const detail::Ids ids = detail::Resolve(path);
    if (ids.object < 0) return EVariant::NULLVariant;
    return CGOM::Query(ids.object, ids.member, EVariant::NULLVariant, false, nullptr);
}
// The text of the member or rule at the path; "?" when the path names no member.
inline std::string Text(const std::string& path) {
    const detail::Ids ids = detail::Resolve(path);
    if (ids.object < 0 || ids.member < 0) return "?";
    return CGOM::Query(ids.object, ids.member, EVariant::NULLVariant, false, nullptr).Get();
}

}  // namespace modelpath
