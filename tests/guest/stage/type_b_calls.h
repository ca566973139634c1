// The calls a test's fixture logged to one address, for the type B character's shared cases.
#pragma once
#include <stdint.h>

#include <vector>

#include "harness/guest_fixture.h"

// The calls to `addr`, in order, with the registers they were entered with.
inline std::vector<call_rec> tb_calls_to(const guest_fixture &f, uint32_t addr) {
    std::vector<call_rec> v;
    for (const call_rec &r : f.calls)
        if (r.addr == addr) v.push_back(r);
    return v;
}
