#pragma once

// What an import of pre-filled data asks of the host, for the import's fuzz targets and its
// benchmark: the edition with pre-filled data, the real mapping template served as the
// "ovixtempl.txt" entry of the "EFR" archive, a data directory of the run's own, no history file
// (runs would leave one behind), a Yes to every question (a return that exists already) and a
// queue of messages that the import may drop. Base is the host the caller builds on (it installs
// itself).

#include <cstddef>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "runtime/model/ModelHost.h"
#include "runtime/text/MessageKinds.h"

// A host's queue of messages: their severities, so that an import sees its own validation
// errors, and the import may drop the ones it raised.
template <class Base>
class QueuedMessagesHost : public Base {
public:
    using Base::Base;

    void CreateMessage(int severity, const char*, BaseController*, int) override {
        queued.push_back(severity);
    }
    int QueuedMessageCount() const override { return static_cast<int>(queued.size()); }
    void DropQueuedMessages(int keep) override {
        if (keep >= 0 && static_cast<std::size_t>(keep) < queued.size()) queued.resize(keep);
    }
    int QueuedMessageSeverity() const override {
        int worst = 0;
        for (int severity : queued)
            worst = severity > worst ? severity : worst;
        return worst;
    }

    std::vector<int> queued;
};

template <class Base>
class PrefillImportHost : public QueuedMessagesHost<Base> {
public:
    template <class... A>
    explicit PrefillImportHost(const char* templateFile, A&&... args)
        : QueuedMessagesHost<Base>(std::forward<A>(args)...) {
        std::ifstream in(templateFile, std::ios::binary);
        sjabloon.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    bool SupportsVoorinvullen() const override { return true; }
    const char* GetDatDir() const override { return datDir.c_str(); }
    bool WriteHistoryGom() override { return true; }
    char* GetReposStream(const char* name, const char* type, long* size) override {
        if (std::string(type) != "EFR" || std::string(name) != "ovixtempl.txt") return nullptr;
        uitgegeven = sjabloon;
        if (size) *size = static_cast<long>(uitgegeven.size() + 1);
        return uitgegeven.data();
    }
    int ShowMessage(int, const char*, int, const char*) override { return msg::kAntwoordJa; }

    std::string sjabloon, uitgegeven, datDir;
};
