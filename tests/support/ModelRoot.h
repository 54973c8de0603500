#pragma once

// A model root made for a test or a benchmark as the program makes its own: the root built, the
// model registered and initialised by the first CreateNewGOM, and deleted again when it goes.
// The rules' cache, sized once with Cache::Create, is turned on for the model's life where asked.

#include "runtime/model/Cache.h"
#include "runtime/model/GOM.h"

template <class Root>
class ScopedModelRoot {
public:
    explicit ScopedModelRoot(bool cacheOn = false) : root_(new Root), cacheOn_(cacheOn) {
        CGOM::CreateNewGOM(true);
        if (cacheOn_) Cache::On();
    }
    ~ScopedModelRoot() {
        if (cacheOn_) Cache::Off();
        CGOM::DeleteGOM();
    }
    ScopedModelRoot(const ScopedModelRoot&) = delete;
    ScopedModelRoot& operator=(const ScopedModelRoot&) = delete;

    Root* get() const { return root_; }
    Root* operator->() const { return root_; }

private:
    Root* root_;  // owned by the model: CGOM::DeleteGOM deletes it
    bool cacheOn_;
};
