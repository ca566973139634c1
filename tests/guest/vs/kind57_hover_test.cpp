// VS.BIN's type-57 companion: hover mode (the drift after a point above the owner, the attack chance).
#include <gtest/gtest.h>

#include "guest/vs/vs.h"
#include "kind57_rig.h"

namespace {

using namespace p21h;

// The hover point with the rig's owner (height long 32.0) at distance 16.0: 16.0 + 2.0 + 64.0 above it.
constexpr uint32_t HOVER_Y = 0x00C80000u - 0x00520000u;

void setup(guest_fixture &f, uint8_t slot = 252) {
    stub_kernel(f);
    put_world(f, slot);
    f.put16(OWNER + act::GAUGE, 0);  // no attack unless a case gives gauge
    f.put8(A + act::FACING, 1);
    f.random_script({5});
}

// The steering toward the hover point after the move: below the aim the speed grows by k while under
// 2.0, at or past it falls by k while over -2.0; one step may pass the limit. Positions are the new ones.
TEST(VsCompanionHover, Steering) {
    struct Case {
        const char *name;
        int32_t off;    // the companion's offset from the hover point after the move, on every axis
        int32_t speed;  // on every axis
        int32_t want;
    } cases[] = {
        {"on the point, at rest: -k", 0, 0, -0x2000},
        {"one unit below the aim: +k", -1, 0, 0x2000},
        {"below, under the limit: over it", -0x10000, 0x1F000, 0x21000},
        {"below, at the limit: kept", -0x10000, 0x20000, 0x20000},
        {"past, at -limit: kept", 0x10000, -0x20000, -0x20000},
        {"past, over -limit: under it", 0x10000, -0x1F000, -0x21000},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&vs_module);
        setup(f);
        const uint32_t aim[3] = {0x00640000u, HOVER_Y, 0x00320000u};
        for (uint32_t i = 0; i < 3; ++i) {
            f.put32(A + act::VX + 4 * i, (uint32_t)k.speed);
            f.put32(A + act::X + 4 * i, aim[i] + (uint32_t)k.off - (uint32_t)k.speed);
        }
        f.c.r[4] = A;
        f.run(vs::F_060A9CF4);
        for (uint32_t i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(f.get32(A + act::X + 4 * i), aim[i] + (uint32_t)k.off);
            EXPECT_EQ((int32_t)f.get32(A + act::VX + 4 * i), k.want);
        }
        EXPECT_EQ(f.get8(A + act::FACING), 0u);
        f.expect_ram_only({{A + act::X, A + act::VDEPTH + 4}, {A + act::FACING, A + act::FACING + 1}});
    }
}

// The distance: the three absolute differences to the owner, the length of x and y, its absolute
// value, the length with z; the hover point rises by d / 8 (toward zero) and by half the owner's height.
TEST(VsCompanionHover, DistanceRaisesThePoint) {
    struct Case {
        const char *name;
        uint32_t len, height;
        uint32_t aim_y;
    } cases[] = {
        {"d 16.0, h 32.0", LEN, 0x00200000, HOVER_Y},
        {"d 0, h 0: 64.0 above", 0, 0, 0x00C80000u - 0x00400000u},
        {"d 15 units, h -3 units: 1 and -1 toward zero", 15, 0xFFFFFFFDu, 0x00C80000u - 0x00400000u},
        {"d 800.0", 0x03200000, 0x00200000, 0x00C80000u - 0x00100000u - 0x00640000u - 0x00400000u},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&vs_module);
        setup(f);
        f.stub_ret(k0::F_060115A6, k.len);
        f.put32(PARAMS + 28, k.height);
        f.put32(A + act::X, 0x00650000);       // dx = 1.0
        f.put32(A + act::HEIGHT, 0x00C00000);  // dy = -8.0
        f.put32(A + act::DEPTH, 0x00300000);   // dz = -2.0
        f.c.r[4] = A;
        f.run(vs::F_060A9CF4);
        std::vector<const call_rec *> lens;
        for (const call_rec &c : f.calls)
            if (c.addr == k0::F_060115A6) lens.push_back(&c);
        ASSERT_EQ(lens.size(), 2u);
        EXPECT_EQ(lens[0]->r[4], 0x00010000u);
        EXPECT_EQ(lens[0]->r[5], 0x00080000u);
        EXPECT_EQ(lens[1]->r[4], k.len);
        EXPECT_EQ(lens[1]->r[5], 0x00020000u);
        // At the aim on y (y = aim after the move) the y speed falls; one unit above it, it grows.
        EXPECT_EQ(f.get32(A + act::VHEIGHT), (int32_t)0x00C00000 < (int32_t)k.aim_y ? 0x2000u : 0xFFFFE000u);
        guest_fixture g(&vs_module);
        setup(g);
        g.stub_ret(k0::F_060115A6, k.len);
        g.put32(PARAMS + 28, k.height);
        g.put32(A + act::HEIGHT, k.aim_y);
        g.c.r[4] = A;
        g.run(vs::F_060A9CF4);
        EXPECT_EQ(g.get32(A + act::VHEIGHT), 0xFFFFE000u) << "at the aim";
        guest_fixture h(&vs_module);
        setup(h);
        h.stub_ret(k0::F_060115A6, k.len);
        h.put32(PARAMS + 28, k.height);
        h.put32(A + act::HEIGHT, k.aim_y - 1);
        h.c.r[4] = A;
        h.run(vs::F_060A9CF4);
        EXPECT_EQ(h.get32(A + act::VHEIGHT), 0x2000u) << "one unit above the aim";
    }
}

// The attack chance: with the hold byte clear, a roll of random % 768 (unsigned) equal to 0 and the
// owner's gauge above 0, the slot's switch: 252 to 254 called, 255 run in place (its return the caller's).
TEST(VsCompanionHover, Chance) {
    struct Case {
        const char *name;
        uint8_t slot, hold;
        uint32_t roll;
        int16_t gauge;
        uint32_t call;  // 0: none
        uint8_t mode;
    } cases[] = {
        {"252 volley", 252, 0, 768 * 7, 1, vs::F_060A9AAA, 0},
        {"253 strike", 253, 0, 0, 50, vs::F_060A9AE0, 0},
        {"254 mode 3", 254, 0, 0, 50, vs::F_060A9B16, 0},
        {"255 mode 4 in place", 255, 0, 0, 50, vs::F_0606D70A, 4},
        {"other slot", 251, 0, 0, 50, 0, 0},
        {"roll 767", 252, 0, 767, 50, 0, 0},
        {"roll 0xFFFFFFFF is 255", 252, 0, 0xFFFFFFFFu, 50, 0, 0},
        {"gauge 0", 252, 0, 0, 0, 0, 0},
        {"gauge -1", 253, 0, 0, -1, 0, 0},
        {"held", 252, 1, 0, 50, 0, 0},
        {"held, negative byte", 255, 0x80, 0, 50, 0, 0},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&vs_module);
        setup(f, k.slot);
        f.random_script({k.roll});
        f.put16(OWNER + act::GAUGE, (uint16_t)k.gauge);
        f.put8(k0::STORY_EVENT, k.hold);
        f.put8(A + act::MOTION, 0);
        f.put8(A + act::PHASE, 1);
        f.stub(vs::F_060A9AAA);
        f.stub(vs::F_060A9AE0);
        f.stub(vs::F_060A9B16);
        f.c.r[4] = A;
        f.run(vs::F_060A9CF4);
        EXPECT_EQ(f.draws(), k.hold ? 0 : 1);
        const call_rec *c = k.call ? first(f, k.call) : nullptr;
        size_t switches = count(f, vs::F_060A9AAA) + count(f, vs::F_060A9AE0) + count(f, vs::F_060A9B16) +
                          count(f, vs::F_0606D70A);
        EXPECT_EQ(switches, k.call ? 1u : 0u);
        if (k.call) {
            ASSERT_NE(c, nullptr);
            EXPECT_EQ(c->r[4], A);
            if (k.mode == 4) {
                EXPECT_EQ(c->r[15], GT_STACK_TOP - 8) << "hover's frame popped, the switch's own pushed";
                EXPECT_EQ(c->pr, 0x060A9B76u);
            } else {
                EXPECT_EQ(c->r[15], GT_STACK_TOP - 28) << "a call under hover's frame";
            }
        }
        EXPECT_EQ(f.get8(A + act::MOTION), k.mode);
        if (k.mode == 4) {
            for (uint32_t o = act::AX; o <= act::MOTION_WORD; o += 4) EXPECT_EQ(f.get32(A + o), 0x8000u);
            EXPECT_EQ(f.get8(A + act::PHASE), 0u);
        }
        EXPECT_EQ(f.get16(OWNER + act::GAUGE), (uint16_t)k.gauge) << "the chance spends nothing";
    }
}

}  // namespace
