#pragma once

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "tests/runtime/files/ReturnModel.h"
#include "tests/support/ModelRoot.h"

// A fresh model for each test in a temporary data directory, with a fixed key for new files.
class ReturnFileTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { Cache::Create(1000); }
    void SetUp() override;
    void TearDown() override;

    // Rebuilds the model (after changing RPersoon::nieuweBouw), keeping the host.
    void Rebuild();
    // Fills every row of both persons and the shared section with values of every kind, and
    // the person data of the data header.
    void Fill();
    // Every saved member of the model as "path=text" (members that hold a value).
    std::map<std::string, std::string> Snapshot() const;
    RRoot* Root() const { return root; }
    std::string ReturnName(const std::string& base = "123456789") const;

    TempDir dir;
    ReturnHost host;
    std::optional<ScopedModelRoot<RRoot>> model;
    RRoot* root = nullptr;
};
