#pragma once

// COvernemen: the take-over of last year's return, the model root's child "overnemenGeg". So far
// only the component itself: its members, questions and actions are still to come.

#include "Component.h"

class COvernemen : public Component {
public:
    void Create() override {}
};
