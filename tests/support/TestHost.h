#pragma once

#include "runtime/model/ModelHost.h"

// Installs a model host with a chosen tax year for the life of the object.
class ScopedTestHost : public ModelHost {
public:
    explicit ScopedTestHost(int year = 2012) : year_(year) { ModelHost::install(this); }
    ~ScopedTestHost() override { ModelHost::install(nullptr); }
    ScopedTestHost(const ScopedTestHost&) = delete;
    ScopedTestHost& operator=(const ScopedTestHost&) = delete;

    int Jaar() const override { return year_; }

private:
    int year_;
};
