// Entries inside the fighter kinds' motion modes: each continues its routine from the registers the
// routine holds at that point, with the routine's frame on the stack.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/eng.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t OBJ = GT_SCRATCH, REQ = vs::SPAWN_REQUEST;
constexpr uint32_t X = 0x00500000, Y = 0x00300000, Z = 0x00100000;

// Pushes a frame of n words (0xC0DE0000 + k, the first pushed highest) and returns the caller's R15.
uint32_t push_frame(guest_fixture &f, int n) {
    const uint32_t sp = f.c.r[15];
    for (int k = 0; k < n; ++k) f.put32(sp - 4 - 4 * k, 0xC0DE0000u + k);
    f.c.r[15] = sp - 4 * n;
    return sp;
}

// The actor at (X, Y, Z) with its facing and its X, Y and depth scales.
void place(guest_fixture &f, uint8_t facing, uint16_t w, uint16_t h, uint16_t s) {
    f.put8(OBJ + 187, facing);
    f.put16(OBJ + 166, w);
    f.put16(OBJ + 168, h);
    f.put16(OBJ + 164, s);
    f.put32(OBJ + 124, X);
    f.put32(OBJ + 128, Y);
    f.put32(OBJ + 132, Z);
}

// Kind A's paid special entered inside its spark path: the point written, the spark requested from
// the spawn request, the frame popped, and the standing tail once the animation has ended.
TEST(VsKindsInner, PaidSpecialSparkPoints) {
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t frame, facing;
        uint16_t w, h, s;
        uint32_t r1, r2, r3;
        uint32_t x, y, z;  // the request's point; 0xEEEEEEEE = left alone
        bool ended;
    };
    const row rows[] = {
        {"frame 6 by the table, facing 0", 0x06080720, 6, 0, 0x100, 0x100, 0x100, 0, 0, 0, X + 0x400000,
         Y - 0x300000, Z, false},
        {"frame 1 by the table, facing 1", 0x06080720, 1, 1, 0x100, 0x100, 0x100, 0, 0, 0, X + 0x400000,
         Y - 0x300000, Z, false},
        {"frame 0 by the table, scales 2.0", 0x06080720, 0, 0, 0x200, 0x200, 0x200, 0, 0, 0, X, Y - 0x600000,
         Z - 0x400000, false},
        {"frame 15: no point", 0x06080720, 15, 0, 0x100, 0x100, 0x100, 0, 0, 0, 0xEEEEEEEE, 0xEEEEEEEE,
         0xEEEEEEEE, false},
        {"frame 1 from R2 + R3", 0x0608077A, 1, 0, 0x100, 0x200, 0x100, 0, 0x123400, 0x700000, 0x823400,
         Y - 0x600000, Z, false},
        {"frame 3 from the side in R2", 0x06080808, 3, 0, 0x200, 0x100, 0x100, 0, 1, 0, X + 0x300000,
         Y - 0x300000, Z + 0x180000, false},
        {"frame 3 from the side, ended", 0x06080808, 3, 1, 0x100, 0x100, 0x80, 0, (uint32_t)-1, 0,
         X - 0x180000, Y - 0x300000, Z + 0xC0000, true},
        {"frame 3's depth from R1 and R3", 0x0608085C, 3, 0, 0x100, 0x100, 0x100, 0x10000, 0, 0x300,
         0xEEEEEEEE, 0xEEEEEEEE, 0x10000 + 0x180000, true},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        f.stub(vs::F_0607989C);
        f.stub(vs::F_0606BAF8);
        for (uint32_t a = 4; a <= 12; a += 4) f.put32(REQ + a, 0xEEEEEEEE);
        f.put16(OBJ + 84, 1);
        f.put8(OBJ + 87, r.frame);
        f.put8(OBJ + 88, r.ended ? 1 : 0);
        place(f, r.facing, r.w, r.h, r.s);
        const uint32_t sp = push_frame(f, 5);
        f.c.r[0] = r.entry == 0x0608077A ? 124 : 187;
        f.c.r[1] = r.r1;
        f.c.r[2] = r.r2;
        f.c.r[3] = r.r3;
        f.c.r[12] = 0;
        f.c.r[13] = REQ;
        f.c.r[14] = OBJ;
        f.run_raw(r.entry);
        EXPECT_EQ(f.get32(REQ + 4), r.x);
        EXPECT_EQ(f.get32(REQ + 8), r.y);
        EXPECT_EQ(f.get32(REQ + 12), r.z);
        ASSERT_GE(f.calls.size(), 1u);
        EXPECT_EQ(f.calls[0].addr, vs::F_0607989C);
        EXPECT_EQ(f.calls[0].r[4], REQ);
        EXPECT_EQ(f.calls.size(), r.ended ? 2u : 1u);
        if (r.ended) {
            EXPECT_EQ(f.calls[1].addr, vs::F_0606BAF8);
            EXPECT_EQ(f.calls[1].r[4], OBJ);
        }
        EXPECT_EQ(f.c.r[15], sp);
        EXPECT_EQ(f.c.r[14], 0xC0DE0000u);
        EXPECT_EQ(f.c.r[13], 0xC0DE0001u);
        EXPECT_EQ(f.c.r[12], 0xC0DE0002u);
    }
}

size_t calls_to(const guest_fixture &f, uint32_t addr) {
    size_t n = 0;
    for (const call_rec &r : f.calls) n += r.addr == addr;
    return n;
}

// Kind B's homing fan entered inside its loop (one shot left, sine 0x80 in R8, cosine 0x40 on the
// stack): each entry does the shot's work from its point on, steps the counter and the angle, and
// ends by the end test.
TEST(VsKindsInner, HomingFanLoopEntries) {
    constexpr uint32_t SHOT = GT_SCRATCH + 0x800, LEFT = 0xEEEEEEEEu;
    struct row {
        const char *name;
        uint32_t entry;
        uint32_t run;  // the run the allocator gives, 0 = none free
        size_t allocs, divides, sounds;
        uint32_t kind, x, vx, ax, parent;
    };
    const row rows[] = {
        {"allocation refused", 0x06083760, 0, 1, 0, 0, LEFT, LEFT, LEFT, LEFT, LEFT},
        {"allocation", 0x06083760, SHOT, 1, 2, 1, 1, X + 0x200000 + 0x2000, 0x800, 0x7600, OBJ},
        {"position on", 0x060837CA, SHOT, 0, 2, 1, LEFT, X + 0x200000 + 0x2000, 0x800, 0x7600, OBJ},
        {"rest of the set-up", 0x06083898, SHOT, 0, 0, 1, LEFT, LEFT, LEFT, LEFT, OBJ},
        {"end test", 0x06083938, SHOT, 0, 0, 0, LEFT, LEFT, LEFT, LEFT, LEFT},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        f.stub_ret(k0::F_060094F4, 3);
        f.stub_ret(k0::F_06009478, r.run);
        f.stub(k0::F_0601B6A0, [](sh2_ctx &x) { x.r[0] = (uint32_t)((int32_t)x.r[1] / (int32_t)x.r[0]); });
        for (uint32_t a : {vs::F_0606DDF4, vs::F_0606DDFC, vs::F_0606DE32, vs::F_0606DE54, vs::F_0606DEB0,
                           vs::F_0607052C, k0::F_060082B4, vs::F_060790F4, k0::F_06009764, k0::F_06009772})
            f.stub(a);
        for (uint32_t a = 0; a < 0x100; a += 4) f.put32(SHOT + a, LEFT);
        place(f, 0, 0x100, 0x100, 0);
        f.put8(OBJ + 268, 27);
        const uint32_t sp = push_frame(f, 9);
        f.c.r[15] -= 12;
        const uint32_t locals = f.c.r[15];
        f.put16(locals + 0, 0);
        f.put16(locals + 4, 0x40);
        f.put32(locals + 8, 1);
        f.c.r[8] = 0x80;
        f.c.r[9] = 256;
        f.c.r[10] = 0x100;
        f.c.r[11] = 0;
        f.c.r[12] = OBJ;
        f.c.r[13] = REQ;
        f.c.r[14] = SHOT;
        f.run_raw(r.entry);
        EXPECT_EQ(calls_to(f, k0::F_06009478), r.allocs);
        EXPECT_EQ(calls_to(f, k0::F_0601B6A0), r.divides);
        EXPECT_EQ(calls_to(f, k0::F_060082B4), r.sounds);
        EXPECT_EQ(calls_to(f, vs::F_060790F4), r.sounds);
        EXPECT_EQ(calls_to(f, k0::F_06009764), 0u);  // one shot only: no next angle
        EXPECT_EQ(f.get8(SHOT + 186), r.kind & 0xFF);
        EXPECT_EQ(f.get32(SHOT + 124), r.x);
        EXPECT_EQ(f.get32(SHOT + 136), r.vx);
        EXPECT_EQ(f.get32(SHOT + 148), r.ax);
        EXPECT_EQ(f.get32(SHOT + 8), r.parent);
        EXPECT_EQ(f.get16(locals + 0), r.entry == 0x06083938 ? 0u : 1u);
        EXPECT_EQ(f.c.r[15], sp);
        EXPECT_EQ(f.c.r[14], 0xC0DE0000u);
        EXPECT_EQ(f.c.r[8], 0xC0DE0006u);
    }
}

// The fourth kind's charges entered inside (charge +156 = 0x4000000, scales 1.0, facing 0): the
// glow in front from R1 and R2, the release test (a press from the third tick on, or a negative
// gauge), the glow by the frame, and the held-charge object's fields and strength, ending by sound
// effect 31.
TEST(VsKindsInner, FourthKindChargeEntries) {
    constexpr uint32_t PROJ = GT_SCRATCH + 0x800, LEFT = 0xEEEEEEEEu, CHARGE = 0x4000000;
    struct row {
        const char *name;
        uint32_t entry, locals;
        uint8_t frame;
        uint16_t timer, press, gauge;
        uint32_t r1, r2;
        uint8_t frame_after;
        uint32_t req_x, req_y;  // the glow's point, LEFT = no glow
        uint32_t p_x, p_strength;
    };
    const uint32_t IN_FRONT_X = X + 0x80000, IN_FRONT_Y = Y - 0x400000;
    const uint32_t NEAR_X = X - 0xC0000, NEAR_Y = Y - 0x480000;
    const row rows[] = {
        {"ring: glow in front from R1, R2", 0x0608883C, 16, 2, 0, 0, 0, 0x100, (uint32_t)-1, 2, IN_FRONT_X,
         IN_FRONT_Y, LEFT, LEFT},
        {"hold: a press at tick 5 releases", 0x0608911C, 4, 1, 5, 0x0001, 0, 0, 0, 2, IN_FRONT_X, IN_FRONT_Y,
         LEFT, LEFT},
        {"hold: a press at tick 1 does not", 0x0608911C, 4, 1, 1, 0x1000, 0, 0, 0, 1, NEAR_X, NEAR_Y, LEFT,
         LEFT},
        {"hold: no press, gauge kept", 0x0608911C, 4, 1, 5, 0x0002, 0, 0, 0, 1, NEAR_X, NEAR_Y, LEFT, LEFT},
        {"hold: a negative gauge releases", 0x0608911C, 4, 1, 0, 0, 0xFFFF, 0, 0, 2, IN_FRONT_X, IN_FRONT_Y,
         LEFT, LEFT},
        {"glow: frame 0, no release test", 0x06089186, 4, 0, 5, 0x0001, 0xFFFF, 0, 0, 0, NEAR_X, NEAR_Y, LEFT,
         LEFT},
        {"glow: frame 3, none", 0x06089186, 4, 3, 5, 0, 0, 0, 0, 3, LEFT, LEFT, LEFT, LEFT},
        {"held object: fields", 0x060892C0, 4, 3, 0, 0, 0, 0, 0, 3, LEFT, LEFT, X + 0x280000, 0x80},
        {"held object: negative charge in R1", 0x06089322, 4, 3, 0, 0, 0, (uint32_t)-0x4000001, 0, 3, LEFT,
         LEFT, LEFT, 0xFFFFFF80u},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        f.stub(k0::F_0601B6A0,
               [](sh2_ctx &x) { x.r[0] = x.r[0] == 0 ? 0 : (uint32_t)((int32_t)x.r[1] / (int32_t)x.r[0]); });
        for (uint32_t a : {vs::F_060791C2, vs::F_0607052C, k0::F_060082B4}) f.stub(a);
        for (uint32_t a = 4; a <= 8; a += 4) f.put32(REQ + a, LEFT);
        for (uint32_t a = 0; a < 0x100; a += 4) f.put32(PROJ + a, LEFT);
        f.put8(OBJ + 87, r.frame);
        f.put16(OBJ + 84, r.timer);
        f.put16(OBJ + 420, r.press);
        f.put16(OBJ + 246, r.gauge);
        place(f, 0, 0x100, 0x100, 0x100);
        f.put32(OBJ + 156, CHARGE);
        const uint32_t sp = push_frame(f, 9);
        f.c.r[15] -= r.locals;
        f.put32(f.c.r[15], 0);
        f.c.r[1] = r.r1;
        f.c.r[2] = r.r2;
        f.c.r[11] = 256;
        f.c.r[12] = 0;
        f.c.r[13] = r.entry == 0x0608883C ? 256 : r.entry >= 0x060892C0 ? PROJ : REQ;
        f.c.r[14] = OBJ;
        f.run_raw(r.entry);
        EXPECT_EQ(f.get8(OBJ + 87), r.frame_after);
        if (r.frame_after != r.frame) {
            EXPECT_EQ(f.get16(OBJ + 84), 0xFFFFu);
        }
        EXPECT_EQ(f.get32(REQ + 4), r.req_x);
        EXPECT_EQ(f.get32(REQ + 8), r.req_y);
        EXPECT_EQ(calls_to(f, vs::F_060791C2), r.req_x == LEFT ? 0u : 1u);
        if (r.req_x != LEFT) {
            EXPECT_EQ(f.get16(REQ + 42), CHARGE / 0x100 / 256);
        }
        EXPECT_EQ(f.get32(PROJ + 124), r.p_x);
        EXPECT_EQ(f.get32(PROJ + 156), r.p_strength);
        const bool held = r.p_strength != LEFT;
        EXPECT_EQ(calls_to(f, vs::F_0607052C), held ? 1u : 0u);
        ASSERT_EQ(calls_to(f, k0::F_060082B4), held ? 1u : 0u);
        if (held) {
            EXPECT_EQ(f.calls.back().addr, k0::F_060082B4);
            EXPECT_EQ(f.calls.back().r[4], 31u);
            EXPECT_EQ(f.get16(PROJ + 164), CHARGE / 0x100 / 256);
        }
        EXPECT_EQ(f.c.r[15], sp);
        EXPECT_EQ(f.c.r[14], 0xC0DE0000u);
        EXPECT_EQ(f.c.r[13], 0xC0DE0001u);
    }
}

}  // namespace
