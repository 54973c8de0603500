#include "tests/xml/XmlFixtures.h"

// The amount plus the argument (the copy number of a repeated element).
EVariant XPersoon::Plus(const EVariant& value, bool, bool) {
    return Bedrag() + value;
}
