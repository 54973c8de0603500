#pragma once

// What the model runtime asks of the application object.
//
// The application object (CAppl) lives in the screen engine, which builds on the runtime; the
// runtime reaches it only through this interface so that the runtime builds and is tested on
// its own. CAppl derives from ModelHost and installs itself; tests install a fake.
class ModelHost {
public:
    virtual ~ModelHost() = default;

    // The tax year of the program (2012).
    virtual int Jaar() const = 0;

    // The host in force: the installed one, else a default with tax year 2012. Never null.
    static ModelHost& get();
    // Installs a host (null restores the default). The caller keeps ownership.
    static void install(ModelHost* host);
};
