// Member lists the compiler must refuse. Compiled once as it stands (it must compile: the
// harness is sound) and once per refusal with REFUSE_<case> defined (it must not compile).

#include "runtime/model/Component.h"

class CRefusalBase : public Component {
public:
    GOM_MEMBERS(CRefusalBase, Component);
    GOM_SAVED(wBedrag, Bedrag, AD_WAARDE);
    GOM_RULE(Totaal);
    GOM_END_MEMBERS();
    void Create() override {}
};

class CRefusal : public CRefusalBase {
public:
    GOM_MEMBERS(CRefusal, CRefusalBase);
#if defined(REFUSE_REPEATED_FIELD)
    // Repeats the base's field name: writes of either would be logged under one entry.
    GOM_SAVED(wBedrag, EigenBedrag, AD_WAARDE);
#elif defined(REFUSE_FIELD_NAMED_AS_BASE_RULE)
    GOM_SAVED(Totaal, EigenTotaal, AD_WAARDE);
#elif defined(REFUSE_RULE_NAMED_AS_BASE_FIELD)
    GOM_SAVED(wAantal, Aantal, WS_GETAL);
    GOM_RULE_ALIAS(wBedrag, Aantal);
#elif defined(REFUSE_REPEATED_OWN_NAME)
    GOM_SAVED(wAantal, Aantal, WS_GETAL);
    GOM_RULE_ALIAS(wAantal, Aantal);
#elif defined(REFUSE_RULE_BEFORE_VALUE)
    GOM_RULE(Eerst);
    GOM_SAVED(wAantal, Aantal, WS_GETAL);
#elif defined(REFUSE_VALUE_WITHOUT_KIND)
    GOM_SAVED(wAantal, Aantal);
#elif defined(REFUSE_LIST_REPEATS_BASE_FIELD)
// A member list is checked as its lines would be: here it repeats the base's field name.
#define REFUSAL_LIJST(GOM_SAVED, GOM_RULE) \
    GOM_SAVED(wAantal, Aantal, WS_GETAL)   \
    GOM_SAVED(wBedrag, EigenBedrag, AD_WAARDE)
    GOM_LIST(REFUSAL_LIJST);
#elif defined(REFUSE_TWO_ON_ONE_LINE)
    // clang-format off
    GOM_SAVED(wAantal, Aantal, WS_GETAL); GOM_SAVED(wTwee, Twee, WS_GETAL);
    // clang-format on
#else
    GOM_SAVED(wAantal, Aantal, WS_GETAL);
    GOM_RULE(Som);
#endif
    GOM_END_MEMBERS();
};

#if defined(REFUSE_LINE_AFTER_END)
class CNaEinde : public CRefusalBase {
public:
    GOM_MEMBERS(CNaEinde, CRefusalBase);
    GOM_SAVED(wAantal, Aantal, WS_GETAL);
    GOM_END_MEMBERS();
    GOM_SAVED(wLaat, Laat, WS_GETAL);
};
#endif

#if defined(REFUSE_MISSING_END)
class CZonderEinde : public CRefusalBase {
public:
    GOM_MEMBERS(CZonderEinde, CRefusalBase);
    GOM_SAVED(wAantal, Aantal, WS_GETAL);
};
#endif

#if defined(REFUSE_OTHER_CLASS)
class CAndereKlasse : public CRefusalBase {
public:
    GOM_MEMBERS(CRefusal, CRefusalBase);
    GOM_SAVED(wAantal, Aantal, WS_GETAL);
    GOM_END_MEMBERS();
};
#endif

#if defined(REFUSE_EMPTY_LIST)
class CLeeg : public CRefusalBase {
public:
    GOM_MEMBERS(CLeeg, CRefusalBase);
    GOM_END_MEMBERS();
};
#endif

#if defined(REFUSE_BASE_NOT_COMPONENT)
struct NietComponent {};
class CGeenComponent : public CRefusalBase, public NietComponent {
public:
    GOM_MEMBERS(CGeenComponent, NietComponent);
    GOM_SAVED(wAantal, Aantal, WS_GETAL);
    GOM_END_MEMBERS();
};
#endif
