// The walkers' entries inside their walk steps, entered with their frame (R14, R13 and PR pushed) and
// the registers their guest code holds there.
#include <gtest/gtest.h>

#include "fighter_rig.h"

namespace {

constexpr uint32_t A = FT, P = 0x060C2000u;

struct inner_rig : fighter_rig {
    uint32_t sp = 0, pr = 0, r13 = 0, r14 = 0;
    inner_rig() {
        f.put32(A + act::PARAMS, P);
        f.put32(P + 4, 0x18000);
        f.stub(game::F_0606AA00);
        sh2_ctx &c = f.c;
        pr = c.pr;
        r13 = c.r[13];
        r14 = c.r[14];
        sp = c.r[15];
        c.r[15] -= 12;
        f.put32(c.r[15], c.pr);
        f.put32(c.r[15] + 4, c.r[13]);
        f.put32(c.r[15] + 8, c.r[14]);
        c.r[14] = A;
        c.r[13] = 0;
    }
    void run_inner(uint32_t entry) {
        EXPECT_EQ(gt_hex(f.run_raw(entry)), gt_hex(pr));
        EXPECT_EQ(f.c.r[15], sp);
        EXPECT_EQ(f.c.r[13], r13);
        EXPECT_EQ(f.c.r[14], r14);
    }
};

TEST(St071WalkersInner, WalkStepPieces) {
    struct {
        const char *name;
        uint32_t entry;
        uint32_t r0, r2, r4;
        uint32_t t;
        uint8_t action;
        uint16_t held;
        int32_t depth;
        uint32_t vx, vz;
        uint8_t facing, action_after;
        int32_t depth_after;
        bool resets, stands;
    } rows[] = {
        // Walker 3 past its -X speed store: only the facing, the speed stays.
        {"walker 3 facing 1", 0x060A0D16, 136, 0, 0, 0, 22, 0x0040, 0, 0x1234, 0, 1, 22, 0, false, false},
        // The walker kind's -X branch takes the speed from R2.
        {"walker -X from R2", 0x060A1C08, 136, 0x5555, 0, 0, 22, 0x0040, 0, 0x5555, 0, 1, 22, 0, false,
         false},
        // The walker kind's clamp takes its lower bound from R4.
        {"walker clamp by R4", 0x060A1BC4, 132, 0, 0x00100000, 0, 22, 0x0080, 0, 0x18000, 0, 0, 22,
         0x00100000, false, false},
        // Walker 4 from action 1 starts the walk.
        {"walker 4 from action 1", 0x060A1464, 1, 0, 0, 0, 1, 0x0080, 0, 0x18000, 0, 0, 22, 0, true, false},
        // Walker 4's end with T set: no X speed, the depth speed kept while 0x0800 is held.
        {"walker 4 end, T", 0x060A1522, 0, 0, 0, 1, 22, 0x0800, 0, 0, 0x7777, 0xEE, 22, 0, false, false},
        // Walker 4's end with nothing held stands the walker up.
        {"walker 4 end, nothing", 0x060A1522, 0, 0, 0, 0, 22, 0x0000, 0, 0x1234, 0, 0xEE, 22, 0, false, true},
        // Walker 4's action-22 test with T clear returns at once.
        {"walker 4 not walking", 0x060A1496, 0, 0, 0, 0, 22, 0x0080, 0, 0x1234, 0x7777, 0xEE, 22, 0, false,
         false},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        inner_rig g;
        g.f.c.r[0] = r.r0;
        g.f.c.r[2] = r.r2;
        g.f.c.r[4] = r.r4;
        g.f.c.t = r.t;
        g.f.put8(A + act::ACTION, r.action);
        g.f.put16(A + act::HELD, r.held);
        g.f.put32(A + act::DEPTH, (uint32_t)r.depth);
        g.f.put32(A + act::VX, 0x1234);
        g.f.put32(A + act::VDEPTH, 0x7777);
        g.run_inner(r.entry);
        EXPECT_EQ(gt_hex(g.f.get32(A + act::VX)), gt_hex(r.vx));
        EXPECT_EQ(gt_hex(g.f.get32(A + act::VDEPTH)), gt_hex(r.vz));
        EXPECT_EQ(g.f.get8(A + act::FACING), r.facing);
        EXPECT_EQ(g.f.get8(A + act::ACTION), r.action_after);
        EXPECT_EQ((int32_t)g.f.get32(A + act::DEPTH), r.depth_after);
        EXPECT_EQ(calls_to(g.f, game::F_0606C5F0).size(), r.resets ? 1u : 0u);
        EXPECT_EQ(calls_to(g.f, game::F_0606AA00).size(), r.stands ? 1u : 0u);
    }
}

}  // namespace
