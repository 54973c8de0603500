#pragma once

// The sections of the return whose own classes come with their own subsystems (box 1, the tax
// computation, submission, own home, deductions, boxes 2 and 3, the wizards, exemptions, the
// pre-filled data, civil status, division, wording, print options and unticking). Each class
// here has the exact class name, and its creator gives it the child name and place the return
// needs, so that object indexes and the return data file already have their final order; it
// holds only what the return root and the persons' returns read of it. Every class is marked as
// a stand-in: the section's own work replaces it in place.

#include "form/return/civil/Afsluiting.h"
#include "form/return/civil/BurgerlijkeStaat.h"
#include "form/return/civil/HulpInkomenPartner.h"
#include "form/return/division/Verdeling.h"
#include "form/return/lists/PrintOpties.h"
#include "form/return/text/ZQCTxtRepl.h"
#include "form/return/untick/ZQCOntvink.h"
#include "form/return/vrijstverm/VrijstVerm.h"
#include "runtime/blocks/Keuze.h"
#include "runtime/blocks/ModelPad.h"
#include "runtime/blocks/SimpleValues.h"
#include "runtime/blocks/Vraag.h"
#include "runtime/model/Component.h"
#include "runtime/model/Ontvink.h"
#include "runtime/text/TxtRepl.h"

// ---- Box 1: CBox1 and ZQCBox1 are made through ZQCACAangifte::maakBox1 (form/box1) ----

// ---- Tax computation (CKorting, COverzicht, CZvw, CVaJaar1) and the send section
// (ZQCACVerzend) are made through the slots of ZQCACAangifte (form/computation,
// submission/model) ----

// ---- Deductions: CAftrek and ZQCAftrek are made through ZQCACAangifte::maakAftrek
// (form/deductions) ----

// ---- Boxes 2 and 3: made from above (form/box23), see Secties.h ----

// ---- The wizards: made through ZQCAangifte::maakOnrZakenWizard and maakSchuldWizard
// (form/wizards) ----

// ---- Exemptions and foreign income (subsystem 12) ----

// The exemption section's shared layer CVrijstVerm comes from vrijstverm/VrijstVerm.h.

// The special situations and the amounts to set off come from form/foreign (made through the
// return's slots).

// ---- Pre-filled data: ZQCOvix, its records and ZQCGegevens come from form/prefill/ ----

// ---- Return root and personal data: civil status, the non-filing partner's income and the
// closing step come from BurgerlijkeStaat.h, HulpInkomenPartner.h and Afsluiting.h ----

// ---- Division between fiscal partners: CVerdeling comes from Verdeling.h ----
