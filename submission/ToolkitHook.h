#pragma once

// A plugin that puts a function of ours in place of one of the toolkit's hooks of a context
// (fclose, fparse ...) and keeps the hook it replaced, for ours to call and for the context's end
// to put back.

#include <new>

#include "stdsoap2.h"

namespace toolkit_hook {

template <class Fn>
struct Arg {
    const char* id;
    Fn soap::*member;
    Fn ours;
};

template <class Fn>
struct Data {
    Fn soap::*member;
    Fn ours;
    Fn replaced;
};

template <class Fn>
void Delete(struct soap* ctx, struct soap_plugin* plugin) {
    auto* data = static_cast<Data<Fn>*>(plugin->data);
    // A call after this (the context's own end) is the toolkit's again.
    if (data && ctx->*data->member == data->ours) ctx->*data->member = data->replaced;
    delete data;
    plugin->data = nullptr;
}

template <class Fn>
int Create(struct soap* ctx, struct soap_plugin* plugin, void* arg) {
    const auto& a = *static_cast<const Arg<Fn>*>(arg);
    auto* data = new (std::nothrow) Data<Fn>{a.member, a.ours, ctx->*a.member};
    if (!data) return SOAP_EOM;
    plugin->id = a.id;
    plugin->data = data;
    plugin->fcopy = nullptr;
    plugin->fdelete = Delete<Fn>;
    ctx->*a.member = a.ours;
    return SOAP_OK;
}

}  // namespace toolkit_hook

// Registers the plugin id on ctx, which puts ours in place of the hook ctx->*member (once; a
// second call changes nothing). SOAP_OK, or the toolkit's error when it cannot be registered.
template <class Fn>
int ReplaceToolkitHook(struct soap* ctx, const char* id, Fn soap::*member, Fn ours) {
    if (soap_lookup_plugin(ctx, id)) return SOAP_OK;
    toolkit_hook::Arg<Fn> arg{id, member, ours};
    return soap_register_plugin_arg(ctx, toolkit_hook::Create<Fn>, &arg);
}

// The hook that the plugin id replaced on ctx; null without the plugin.
template <class Fn>
Fn ReplacedToolkitHook(struct soap* ctx, const char* id) {
    const auto* data = static_cast<const toolkit_hook::Data<Fn>*>(soap_lookup_plugin(ctx, id));
    return data ? data->replaced : nullptr;
}
