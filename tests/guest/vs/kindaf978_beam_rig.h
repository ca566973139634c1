// The rig of type AF978's beam and gauge-move tests: the mode rig plus the services the charged beam
// calls (the remainders, the ball spawner, the jagged line, the payment) and a scripted allocator.
#pragma once
#include "guest/vs/vs.h"
#include "kindaf978_rig.h"

namespace {

const uint32_t STAND = vs::F_0606BAF8, TIRED = vs::F_0606D5E4;

struct kindaf978_beam_rig : af_rig {
    explicit kindaf978_beam_rig(int objects = 8) : af_rig(objects) {
        for (uint32_t a : {vs::F_060791C2, vs::F_06070ABA, vs::F_0606E520}) f.stub(a);
        f.stub(k0::F_0601B7A4, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]); });
        f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[1] % c.r[0]; });
    }
    // The allocator hands out these results in turn (0 = no free records).
    void allocations(std::vector<uint32_t> results) {
        f.stub(k0::F_06009478, [this, results, k = size_t(0)](sh2_ctx &c) mutable {
            c.r[0] = k < results.size() ? results[k] : 0;
            ++k;
        });
    }
    // The calls of one routine, in order.
    std::vector<call_rec> calls_to(uint32_t a) const {
        std::vector<call_rec> v;
        for (const call_rec &r : f.calls)
            if (r.addr == a) v.push_back(r);
        return v;
    }
};

// The end of a move: one jump with the frame popped and R4 = the fighter.
inline void expect_end(const kindaf978_beam_rig &g, uint32_t to) {
    ASSERT_EQ(addrs(g.f), std::vector<uint32_t>{to});
    EXPECT_EQ(g.f.calls[0].r[4], A);
    EXPECT_EQ(g.f.calls[0].pr, SH2_SENTINEL_PR);
    EXPECT_EQ(g.f.calls[0].r[15], GT_STACK_TOP);
}

}  // namespace
