#pragma once

// The application object's model facade: class-wide reads, writes, checks and notifications of
// model values by id, the sent-return guard, the screen transactions and the model root's
// lifetime. CAppl offers them as its own (CAppl::QueryGet); code that needs no more of the
// application object includes this part. Program code that needs only the model calls the model
// root and the transaction log (CGOM, CTransaction) directly.

#include "runtime/model/GOM.h"
#include "runtime/values/EVariant.h"

class BaseController;

class ApplModelFacade {
public:
    // --- Model access ---
    // Objects and members are the integer ids of the model root's path queries (CGOM::Query).
    // None of these announces a change to the screens: the caller does that (DoNotifyUsers).

    // Resolves a model path from the object scope (-1: the root); see CGOM::Query.
    static int QueryIds(const char* path, int* object, int* member, int scope, GomRefType* type);
    // The dotted name of the member of object (the object alone for member -1).
    static const char* QueryFullName(int object, int member);
    // Reads the member (raw: also when its object does not apply).
    static EVariant QueryGet(int object, int member, bool raw = false);
    // Calls the member with arg as its argument (a rule takes it as a parameter).
    static EVariant QueryArgGet(int object, int member, const EVariant& arg, bool raw = false);
    // Writes the member; changed (when not null) tells whether the value differed.
    static EVariant QuerySet(int object, int member, const EVariant& value, bool raw = false,
                             bool* changed = nullptr);
    // The maximum length of a text member (read raw); 0 for any other kind.
    static int QueryMaxSize(int object, int member);
    // Whether the object applies.
    static bool QueryValid(int object);
    // The value before the current screen transaction changed it; none when unchanged.
    static EVariant QueryGetLast(int object, int member);
    // The model's check of a typed text, as a yes/no value; a failure has queued its message.
    static EVariant QueryValidate(int object, int member, const char* text, BaseController* field);
    static int QueryValidateValue(int object, int member, const char* text);
    // Updates the screen elements bound to (object, member). True.
    static bool DoNotifyUsers(int object, int member);
    // The current screen refreshes its elements.
    static void RefreshCurrentScreen();
    // The guard against changing a return that was already sent. set true: arms (arg true) or
    // disarms it, true. set false (a saved data member is about to be written, arg true): true
    // unless the guard is armed, a screen transaction is open and the user declines to change
    // the sent return; a yes disarms the guard. With the guard off the answer is arg; with the
    // guard on and arg false, true.
    static bool AcceptValue(bool set, bool arg);

    // --- Screen transactions (the undo log) ---
    static bool TxBeginGom();
    static bool TxCommitGom();
    static bool TxRollbackGom();
    static bool TxHasChangedGom(int object, int member, bool savedOnly);
    static bool TxIsEmpty();
    static bool TxInTransaction();
    static void TxForceTx(bool on);

    // --- Model lifetime and files ---
    static CGOM* GetGOM() { return CGOM::getGOM(); }
    // CGOM::CreateNewGOM(true); whether a model root exists.
    static bool CreateNewGom();
    // Deletes the evaluation cache and the model root. True.
    static bool DeleteGom();
    static bool SaveGOM();
    // While a screen transaction is open, the main controller asks whether to save the changes
    // (its answer); otherwise true.
    static bool HandleChanges();

private:
    // The guard against changing a sent return (AcceptValue), off at start.
    static inline bool sentGuard = false;
};
