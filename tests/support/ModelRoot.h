#pragma once

// A model root made for a test or a benchmark as the program makes its own: the root built, the
// model registered and initialised by the first CreateNewGOM, and deleted again when it goes.
// The rules' cache, sized once with Cache::Create, is turned on for the model's life where asked.

#include <memory>

#include "runtime/model/Cache.h"
#include "runtime/model/Component.h"
#include "runtime/model/GOM.h"
#include "runtime/model/Transaction.h"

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

// A tree of components without a model root, for tests of building blocks that need no model:
// the rules' cache sized and on, the tree made, initialised and every component's data reset;
// when it goes, transactions a test left open are rolled back and the tree is deleted.
template <class Root>
class ScopedComponentTree {
public:
    explicit ScopedComponentTree(int cacheSize) {
        Cache::Create(cacheSize);
        if (!Cache::IsOn()) Cache::On();
        root_ = std::make_unique<Root>();
        initResult_ = root_->Init();
        for (int i = 0; i < Component::Count(); ++i)
            Component::Index(i)->ResetData(true);
        Cache::Reset();
    }
    ~ScopedComponentTree() {
        while (CTransaction::InTransaction())
            CTransaction::End(false);
        root_.reset();
    }
    ScopedComponentTree(const ScopedComponentTree&) = delete;
    ScopedComponentTree& operator=(const ScopedComponentTree&) = delete;

    // What the tree's Init answered (0 when every component was made).
    int InitResult() const { return initResult_; }
    Root* get() const { return root_.get(); }
    Root* operator->() const { return root_.get(); }

private:
    std::unique_ptr<Root> root_;
    int initResult_ = 0;
};
