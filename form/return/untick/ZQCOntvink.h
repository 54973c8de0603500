#pragma once

// The untick list of the concrete income-tax model: the rows of the shared income-tax layer and
// then the rows of the screens on foreign income, exemptions and double taxation, the box 1
// questions, boxes 2 and 3, the tax-credit payment, and the questions that add a field to a
// screen that may already be done.

#include <vector>

#include "runtime/model/Ontvink.h"

// The concrete table, in screen order (built once, on first use; its texts live as long as the
// program).
const std::vector<_cOntvink>& OntvinkInkomstenbelasting();

class ZQCOntvink : public ZQCACOntvink {
public:
    ZQCOntvink();
    ~ZQCOntvink() override;
};
