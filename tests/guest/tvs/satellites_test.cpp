// Fighter B's satellites at TVS.BIN's addresses: the motion-mode setters, the knock-back reactions, the
// hover of mode 0 and the attacks of modes 1 and 2, run from VS.BIN's bodies under TVS.BIN's map (its
// callees, variables and return points), and the listed entries that resume a step of them.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "interpreted.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t A = GT_SCRATCH;              // the satellite
constexpr uint32_t OWNER = GT_SCRATCH + 0x400;  // fighter B, its owner
constexpr uint32_t FOE = GT_SCRATCH + 0x800;    // the nearest opponent
constexpr uint32_t PARAMS = GT_SCRATCH + 0xC00, FOE_PARAMS = GT_SCRATCH + 0xC80;
constexpr uint32_t NEW = GT_SCRATCH + 0x1000;  // the object the allocation hands out
constexpr uint32_t REQ = 0x060E2324u;          // the effect request record
constexpr uint32_t LEN = 0x00100000u;          // every vector length: 16.0, so d / 8 = 2.0
constexpr uint32_t CLEAR = 0x0606DAE2u, WEIGHT = 0x0606C984u, NEAREST = 0x0606FEF8u, EFFECT = 0x0607959Au,
                   ATTRS = 0x06070904u, SHOT = 0x0607CABAu, COMPANION = 0x0607F510u;
constexpr uint32_t RESETS[5] = {0x0606E1CCu, 0x0606E1D4u, 0x0606E20Au, 0x0606E22Cu, 0x0606E288u};
constexpr uint32_t SET0 = 0x060A9E52u, SET1 = 0x060A9E82u, SET2 = 0x060A9EB8u, SET3 = 0x060A9EEEu;
constexpr uint32_t EVEN = 0x060A9F7Au, ODD = 0x060AA010u, HOVER = 0x060AA0CCu, VOLLEY = 0x060AA29Au,
                   STRIKE = 0x060AA6C2u;

size_t count(const guest_fixture &f, uint32_t addr) {
    size_t n = 0;
    for (const call_rec &c : f.calls) n += c.addr == addr;
    return n;
}
const call_rec *first(const guest_fixture &f, uint32_t addr) {
    for (const call_rec &c : f.calls)
        if (c.addr == addr) return &c;
    return nullptr;
}

// The kernel's arithmetic as recorders, the speed clear and the weight's accelerations as the engine's
// own (0x300000 and 0x480000 over weight + 128, 0 for a zero divisor), the object set-ups (and the setters,
// unless told) as stubs; the satellite at its owner's place, the owner and the opponent 300.0 apart in x,
// heights 32.0.
void world(guest_fixture &f, uint8_t action, uint32_t run = NEW, bool setters = true) {
    f.stub(k0::F_0601BBBC, [](sh2_ctx &x) { x.r[0] = (int32_t)x.r[4] < 0 ? 0u - x.r[4] : x.r[4]; });
    f.stub_ret(k0::F_060115A6, LEN);
    f.stub(k0::F_0601B7A4, [](sh2_ctx &x) { x.r[0] = (uint32_t)((int32_t)x.r[1] % (int32_t)x.r[0]); });
    f.stub(k0::F_0601B86C, [](sh2_ctx &x) { x.r[0] = x.r[1] % x.r[0]; });
    f.stub(k0::F_0601B6A0,
           [](sh2_ctx &x) { x.r[0] = x.r[0] ? (uint32_t)((int32_t)x.r[1] / (int32_t)x.r[0]) : 0u; });
    f.stub_ret(k0::F_060094F4, 3);
    f.stub_ret(k0::F_06009478, run);
    f.stub_ret(k0::F_06009764, 0x40);
    f.stub_ret(k0::F_06009772, 0x20);
    f.stub(k0::F_060082B4);
    f.stub(CLEAR, [](sh2_ctx &x) {
        for (uint32_t o = act::VX; o <= act::MOTION_WORD; o += 4) wr32(x.r[4] + o, 0);
    });
    f.stub(WEIGHT, [](sh2_ctx &x) {
        const int32_t d = (int32_t)rd32(rd32(x.r[4] + act::PARAMS) + 32) + 128;
        wr32(x.r[4] + act::AX, d ? (uint32_t)(0x300000 / d) : 0u);
        wr32(x.r[4] + act::AHEIGHT, d ? (uint32_t)(0x480000 / d) : 0u);
    });
    f.stub_ret(NEAREST, FOE);
    for (uint32_t a : {EFFECT, ATTRS}) f.stub(a);
    if (setters)
        for (uint32_t a : {SET0, SET1, SET2, SET3}) f.stub(a);
    for (uint32_t a : RESETS) f.stub(a);
    f.put32(A + obj::PARENT, OWNER);
    f.put8(A + act::ACTION, action);
    f.put16(A + act::SCALE, 0x100);
    f.put16(A + act::DEPTH_BIAS, 40);
    f.put32(A + act::PARAMS, PARAMS);
    for (uint32_t o = act::AX; o <= act::MOTION_WORD; o += 4) f.put32(A + o, 0x2000);
    f.put32(OWNER + act::X, 0x00640000);
    f.put32(OWNER + act::HEIGHT, 0x00C80000);
    f.put32(OWNER + act::DEPTH, 0x00320000);
    f.put32(OWNER + act::PARAMS, PARAMS);
    f.put16(OWNER + act::GAUGE, 100);
    f.put32(PARAMS + 28, 0x00200000);
    f.put32(FOE + act::X, 0x01900000);
    f.put32(FOE + act::HEIGHT, 0x00C80000);
    f.put32(FOE + act::DEPTH, 0x00320000);
    f.put32(FOE + act::PARAMS, FOE_PARAMS);
    f.put32(FOE_PARAMS + 28, 0x00200000);
    for (uint32_t o = act::X; o <= act::DEPTH; o += 4) f.put32(A + o, f.get32(OWNER + o));
}

// A frame pushed by hand for an entry inside a routine: `saves` words, then `longs` scratch longs.
void frame(guest_fixture &f, int saves, int longs) {
    for (int i = 0; i < saves; ++i)
        f.push_arg(i + 1 == saves ? 0x0A000010u : 0x0A000000u + (uint32_t)(14 - i));
    for (int i = 0; i < longs; ++i) f.push_arg(0);
}

// Every setter, and the listed entries that run a setter from its head: stopped, word +180 and long +212
// 0, the mode and its step on all three axes, +272 cleared, +282 kept by the mode-0 setter only; the
// speed clear called with the satellite and TVS.BIN's return point; a second call changes nothing.
TEST(TvsSatelliteSetter, Fields) {
    struct Case {
        const char *name;
        uint32_t entry, head;
        uint8_t mode, phase;
        uint32_t step;
    } cases[] = {
        {"mode 0", SET0, SET0, 0, 1, 0x2000},
        {"mode 1", SET1, SET1, 1, 0, 0x2000},
        {"mode 2", SET2, SET2, 2, 0, 0x2000},
        {"mode 3", SET3, SET3, 3, 0, 0x2000},
        {"mode 4 from its head", 0x060A9F44u, 0x060A9F44u, 4, 0, 0x8000},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&tvs_module);
        world(f, 253, NEW, false);
        for (uint32_t o = act::VX; o <= act::MOTION_WORD; o += 4) f.put32(A + o, 0x00031000);
        f.put16(A + act::MODE_TIMER, 77);
        f.put32(A + act::CARRY, 0x00050000);
        f.put8(A + act::MOTION, 9);
        f.put8(A + act::CROUCH, 1);
        f.put8(A + act::PHASE, 1);
        f.c.r[4] = A;
        f.run(k.entry);
        ASSERT_EQ(f.calls.size(), 1u);
        EXPECT_EQ(f.calls[0].addr, CLEAR);
        EXPECT_EQ(f.calls[0].r[4], A);
        EXPECT_EQ(f.calls[0].pr, k.head + 0x0Au);
        EXPECT_EQ(f.get8(A + act::MOTION), k.mode);
        for (uint32_t o = act::VX; o <= act::VDEPTH; o += 4) EXPECT_EQ(f.get32(A + o), 0u) << o;
        for (uint32_t o = act::AX; o <= act::MOTION_WORD; o += 4) EXPECT_EQ(f.get32(A + o), k.step) << o;
        EXPECT_EQ(f.get16(A + act::MODE_TIMER), 0u);
        EXPECT_EQ(f.get32(A + act::CARRY), 0u);
        EXPECT_EQ(f.get8(A + act::CROUCH), 0u);
        EXPECT_EQ(f.get8(A + act::PHASE), k.phase);
        EXPECT_EQ(f.get8(A + act::ACTION), 253u);
        EXPECT_EQ(f.get32(A + act::X), 0x00640000u);
        const std::vector<uint8_t> once = f.get_bytes(A, 320);
        f.c.r[4] = A;
        f.run(k.entry);
        EXPECT_EQ(f.get_bytes(A, 320), once);
    }
}

// The mode-0 setter from its head goes on into its second half with R3 = 0x2000 and R4 = 0, which it
// stores from and returns with.
TEST(TvsSatelliteSetter, ModeZeroHeadRegisters) {
    guest_fixture f(&tvs_module);
    f.stub(CLEAR);
    f.put8(A + act::PHASE, 1);
    f.c.r[2] = 0x5555u, f.c.r[3] = 0x7777u;
    f.c.r[4] = A;
    f.run(SET0);
    EXPECT_EQ(f.c.r[3], 0x2000u);
    EXPECT_EQ(f.c.r[4], 0u);
    EXPECT_EQ(f.c.r[15], GT_STACK_TOP);
    EXPECT_EQ(f.get8(A + act::PHASE), 1u);
}

// The mode-4 setter's tail from long +212 (R0 = 180, R2 = 0x8000, R3 = 4) and the mode-2 setter's rest
// from its +212 store (R0 = 212, R2 = 0x2000, R3 = 2), each with R4 = 0 and R14 and PR pushed: +212, the
// mode, the three accelerations, +272 and the phase +282 from the registers; +180 is left as it is.
TEST(TvsSatelliteSetter, ModeFourTail) {
    struct {
        uint32_t entry, r0, accel, mode;
    } rows[] = {{0x060A9F58, 180, 0x8000, 4}, {0x060A9ECE, 212, 0x2000, 2}};
    for (const auto &k : rows) {
        SCOPED_TRACE(gt_hex(k.entry));
        guest_fixture f(&tvs_module);
        f.put32(A + act::CARRY, 0x1234);
        f.put16(A + act::MODE_TIMER, 0x77);
        f.put8(A + act::MOTION, 9);
        f.put8(A + act::CROUCH, 1);
        f.put8(A + act::PHASE, 1);
        f.push_arg(0x0A00000Eu);
        f.push_arg(0x0A000010u);
        f.c.r[14] = A;
        f.c.r[0] = k.r0;
        f.c.r[2] = k.accel;
        f.c.r[3] = k.mode;
        f.c.r[4] = 0;
        EXPECT_EQ(f.run_raw(k.entry), 0x0A000010u);
        EXPECT_EQ(f.c.r[15], GT_STACK_TOP);
        EXPECT_EQ(f.c.r[14], 0x0A00000Eu);
        EXPECT_TRUE(f.calls.empty());
        EXPECT_EQ(f.get32(A + act::CARRY), 0u);
        EXPECT_EQ(f.get16(A + act::MODE_TIMER), 0x77u);
        EXPECT_EQ(f.get8(A + act::MOTION), k.mode);
        for (uint32_t o = act::AX; o <= act::MOTION_WORD; o += 4) EXPECT_EQ(f.get32(A + o), k.accel) << o;
        EXPECT_EQ(f.get8(A + act::CROUCH), 0u);
        EXPECT_EQ(f.get8(A + act::PHASE), 0u);
    }
}

// The mode-0 setter's second half (R0 = 263, R3 = 0x2000, R4 = 0, R14 and PR pushed): the mode, the three
// accelerations and +272 from the registers, the phase +282, +180 and +212 as they are, no call.
TEST(TvsSatelliteSetter, ModeZeroSecondHalf) {
    guest_fixture f(&tvs_module);
    f.put32(A + act::CARRY, 0x1234);
    f.put16(A + act::MODE_TIMER, 0x77);
    f.put8(A + act::MOTION, 9);
    f.put8(A + act::CROUCH, 1);
    f.put8(A + act::PHASE, 1);
    f.push_arg(0x0A00000Eu);
    f.push_arg(0x0A000010u);
    f.c.r[14] = A, f.c.r[0] = 263, f.c.r[3] = 0x2000, f.c.r[4] = 0;
    EXPECT_EQ(f.run_raw(0x060A9E6A), 0x0A000010u);
    EXPECT_EQ(f.c.r[15], GT_STACK_TOP);
    EXPECT_EQ(f.c.r[14], 0x0A00000Eu);
    EXPECT_TRUE(f.calls.empty());
    EXPECT_EQ(f.get8(A + act::MOTION), 0u);
    for (uint32_t o = act::AX; o <= act::MOTION_WORD; o += 4) EXPECT_EQ(f.get32(A + o), 0x2000u) << o;
    EXPECT_EQ(f.get8(A + act::CROUCH), 0u);
    EXPECT_EQ(f.get8(A + act::PHASE), 1u);
    EXPECT_EQ(f.get32(A + act::CARRY), 0x1234u);
    EXPECT_EQ(f.get16(A + act::MODE_TIMER), 0x77u);
}

// The knock-back: k = ((strength << 16) / 6) / 256 twice, x speed k x (+148 / 64) (negated by the even
// reaction), y speed -(k x (+152 / 64)), +148 negated by the odd one; mode 5; a zero divisor gives 0.
TEST(TvsSatelliteReaction, Launch) {
    struct Case {
        const char *name;
        uint32_t entry;
        uint8_t strength;
        uint32_t weight;
        uint32_t vx, vy, ax, ay;
    } cases[] = {
        {"even 6", EVEN, 6, 0, 0xFFFE8000u, 0xFFFDC000u, 0x6000, 0x9000},
        {"odd 6", ODD, 6, 0, 0x18000u, 0xFFFDC000u, 0xFFFFA000u, 0x9000},
        {"even 12", EVEN, 12, 0, 0xFFFD0000u, 0xFFFB8000u, 0x6000, 0x9000},
        {"odd 255", ODD, 255, 0, 0x3FC000u, 0xFFA06000u, 0xFFFFA000u, 0x9000},
        {"even 0", EVEN, 0, 0, 0, 0, 0x6000, 0x9000},
        {"odd, weight -128", ODD, 6, 0xFFFFFF80u, 0, 0, 0, 0},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&tvs_module);
        world(f, 254);
        f.put32(PARAMS + 32, k.weight);
        f.put8(A + act::STRENGTH, k.strength);
        f.put8(A + act::MOTION, 3);
        f.put8(A + act::CROUCH, 1);
        f.put16(A + act::MODE_TIMER, 9);
        f.c.r[4] = A;
        f.run(k.entry);
        ASSERT_GE(f.calls.size(), 2u);
        EXPECT_EQ(f.calls[0].addr, CLEAR);
        EXPECT_EQ(f.calls[0].pr, 0x060A9F88u + (k.entry == ODD ? 0x96u : 0u));
        EXPECT_EQ(f.calls[1].addr, WEIGHT);
        EXPECT_EQ(f.calls[1].r[4], A);
        EXPECT_EQ(count(f, k0::F_0601B6A0), 6u);
        if (k.entry == EVEN) {
            EXPECT_EQ(first(f, k0::F_0601B6A0)->pr, 0x060A9FAEu);
        }
        EXPECT_EQ(f.get32(A + act::VX), k.vx);
        EXPECT_EQ(f.get32(A + act::VHEIGHT), k.vy);
        EXPECT_EQ(f.get32(A + act::AX), k.ax);
        EXPECT_EQ(f.get32(A + act::AHEIGHT), k.ay);
        EXPECT_EQ(f.get8(A + act::MOTION), 5u);
        EXPECT_EQ(f.get8(A + act::CROUCH), 0u);
        EXPECT_EQ(f.get16(A + act::MODE_TIMER), 0u);
        EXPECT_EQ(f.get8(A + act::STRENGTH), k.strength);
    }
}

// The hover's attack switch: with the hold byte clear one draw a frame; a remainder 0 with the owner's
// gauge above 0 starts the attack of the action byte (252 to 254 by a call with TVS.BIN's return point,
// 255 by the mode-4 setter run in place after the frame is popped).
TEST(TvsSatelliteHover, AttackSwitch) {
    struct Case {
        const char *name;
        uint8_t action, hold;
        int16_t gauge;
        uint32_t random;
        uint32_t setter, pr;  // 0: none
        size_t draws;
    } cases[] = {
        {"252", 252, 0, 1, 768, SET1, 0x060AA252u, 1},
        {"253", 253, 0, 5, 0, SET2, 0x060AA260u, 1},
        {"254", 254, 0, 5, 1536, SET3, 0x060AA26Cu, 1},
        {"remainder 1", 252, 0, 5, 769, 0, 0, 1},
        {"gauge 0", 252, 0, 0, 0, 0, 0, 1},
        {"gauge -1", 253, 0, -1, 0, 0, 0, 1},
        {"action 251", 251, 0, 5, 0, 0, 0, 1},
        {"hold byte set", 252, 1, 5, 0, 0, 0, 0},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&tvs_module);
        world(f, k.action);
        f.put8(k0::STORY_EVENT, k.hold);
        f.put16(OWNER + act::GAUGE, (uint16_t)k.gauge);
        f.stub_ret(k0::F_06012336, k.random);
        f.c.r[4] = A;
        f.run(HOVER);
        EXPECT_EQ(count(f, k0::F_06012336), k.draws);
        for (uint32_t s : {SET1, SET2, SET3}) EXPECT_EQ(count(f, s), s == k.setter ? 1u : 0u) << gt_hex(s);
        if (const call_rec *c = k.setter ? first(f, k.setter) : nullptr) {
            EXPECT_EQ(c->r[4], A);
            EXPECT_EQ(c->pr, k.pr);
        }
        EXPECT_EQ(f.get16(OWNER + act::GAUGE), (uint16_t)k.gauge);
        EXPECT_EQ(f.get8(A + act::MOTION), 0u);
    }
    // 255: mode 4 with steps 0x8000, the speed clear under the caller's frame.
    guest_fixture f(&tvs_module);
    world(f, 255);
    f.put8(A + act::PHASE, 1);
    f.stub_ret(k0::F_06012336, 0);
    f.c.r[4] = A;
    f.run(HOVER);
    const call_rec *c = first(f, CLEAR);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->r[4], A);
    EXPECT_EQ(c->r[15], GT_STACK_TOP - 8);
    EXPECT_EQ(c->pr, 0x060A9F4Eu);
    EXPECT_EQ(f.get8(A + act::MOTION), 4u);
    for (uint32_t o = act::AX; o <= act::MOTION_WORD; o += 4) EXPECT_EQ(f.get32(A + o), 0x8000u) << o;
    EXPECT_EQ(f.get8(A + act::PHASE), 0u);
}

// The hover point: h / 2 + d / 8 + 64.0 above the owner (here 16.0 + 2.0 + 64.0); a position equal to
// the aim lowers the speed; a speed of 1.9375 below the aim passes 2.0 once by a step and then stays.
TEST(TvsSatelliteHover, Steering) {
    constexpr uint32_t AIM_Y = 0x00C80000u - 0x00520000u;
    struct Case {
        const char *name;
        int32_t dx;
        uint32_t y, vx;
        uint32_t want_vx, want_vy;
    } cases[] = {
        {"on the owner", 0, 0x00C80000u, 0, 0xFFFFE000u, 0xFFFFE000u},
        {"at the aim", 0, AIM_Y, 0, 0xFFFFE000u, 0xFFFFE000u},
        {"one unit above the aim", 0, AIM_Y - 1, 0, 0xFFFFE000u, 0x2000u},
        {"1.9375 below the aim", -0x100000, AIM_Y, 0x1F000u, 0x21000u, 0xFFFFE000u},
        {"2.0625 below the aim", -0x100000, AIM_Y, 0x21000u, 0x21000u, 0xFFFFE000u},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&tvs_module);
        world(f, 252);
        f.put8(k0::STORY_EVENT, 1);
        f.put32(A + act::X, f.get32(OWNER + act::X) + (uint32_t)k.dx);
        f.put32(A + act::HEIGHT, k.y);
        f.put32(A + act::VX, k.vx);
        f.put8(A + act::FACING, 1);
        f.c.r[4] = A;
        f.run(HOVER);
        EXPECT_EQ(f.get32(A + act::X), f.get32(OWNER + act::X) + (uint32_t)k.dx + k.vx);
        EXPECT_EQ(f.get32(A + act::VX), k.want_vx);
        EXPECT_EQ(f.get32(A + act::VHEIGHT), k.want_vy);
        EXPECT_EQ(f.get32(A + act::VDEPTH), 0xFFFFE000u);
        EXPECT_EQ(f.get8(A + act::FACING), 0u);
    }
}

// The attacks of modes 1 and 2 without an opponent: the frame popped, then the mode-0 setter by a jump.
TEST(TvsSatelliteAttack, NoOpponent) {
    for (uint32_t entry : {VOLLEY, STRIKE}) {
        SCOPED_TRACE(gt_hex(entry));
        guest_fixture f(&tvs_module);
        world(f, 253);
        f.stub_ret(NEAREST, 0);
        f.put8(A + act::FACING, 1);
        f.c.r[4] = A;
        f.run(entry);
        ASSERT_EQ(f.calls.size(), 2u);
        EXPECT_EQ(f.calls[0].addr, NEAREST);
        EXPECT_EQ(f.calls[1].addr, SET0);
        EXPECT_EQ(f.calls[1].r[4], A);
        EXPECT_EQ(f.calls[1].r[15], GT_STACK_TOP);
        EXPECT_EQ(f.calls[1].pr, SH2_SENTINEL_PR);
        EXPECT_EQ(f.get8(A + act::FACING), 0u);
    }
}

// The approach: mode 1 arms within 128.0 on all three axes, mode 2 within 64.0 in x and z whatever the
// height; the arming frame only sets phase 1 and word +180 = 0.
TEST(TvsSatelliteAttack, Approach) {
    struct Case {
        const char *name;
        uint32_t entry;
        int32_t dx, dy, dz;
        bool arms;
    } cases[] = {
        {"mode 1 127.5 away", VOLLEY, 0x7F8000, 0x7F8000, -0x7F8000, true},
        {"mode 1 x at 128.0", VOLLEY, 0x800000, 0, 0, false},
        {"mode 1 y at 128.0", VOLLEY, 0, -0x800000, 0, false},
        {"mode 2 63.5 away, 200.0 above", STRIKE, 0x3F8000, -0xC80000, 0x3F8000, true},
        {"mode 2 x at 64.0", STRIKE, -0x400000, 0, 0, false},
        {"mode 2 z at 64.0", STRIKE, 0, 0, 0x400000, false},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&tvs_module);
        world(f, 252);
        f.put16(A + act::MODE_TIMER, 77);
        const int32_t d[3] = {k.dx, k.dy, k.dz};
        for (uint32_t i = 0; i < 3; ++i) {
            f.put32(A + act::X + 4 * i, f.get32(FOE + act::X + 4 * i) + (uint32_t)d[i]);
            f.put32(A + act::VX + 4 * i, 0);
        }
        f.c.r[4] = A;
        f.run(k.entry);
        EXPECT_EQ(f.get8(A + act::PHASE), k.arms ? 1u : 0u);
        EXPECT_EQ(f.get16(A + act::MODE_TIMER), k.arms ? 0u : 77u);
        EXPECT_EQ(count(f, EFFECT), 0u);
        EXPECT_EQ(count(f, k0::F_06009478), 0u);
        EXPECT_EQ(f.get16(OWNER + act::GAUGE), 100u);
    }
}

// One attack frame of mode 1 at t = 36: the effect request (colour 0x1840), the moving object of the
// angle 576 with TVS.BIN's handler, its speeds 24 x (sine, -cosine) and scale 1.5 x, one gauge unit.
TEST(TvsSatelliteAttack, RotatingSpawn) {
    guest_fixture f(&tvs_module);
    world(f, 252);
    for (uint32_t o = act::X; o <= act::DEPTH; o += 4) f.put32(A + o, f.get32(FOE + o));
    f.put8(A + act::PHASE, 1);
    f.put16(A + act::MODE_TIMER, 36);
    f.c.r[4] = A;
    f.run(VOLLEY);
    const call_rec *e = first(f, EFFECT);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->r[4], REQ);
    EXPECT_EQ(e->pr, 0x060AA4CCu);
    EXPECT_EQ(f.get16(REQ + 50), 0x1840u);
    EXPECT_EQ(f.get16(REQ + 42), 0x80u);
    EXPECT_EQ(f.get16(REQ + 46), 41u);
    EXPECT_EQ(first(f, k0::F_06009764)->r[4], 576u);
    const call_rec *run = first(f, k0::F_06009478);
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(run->r[7], SHOT);
    EXPECT_EQ(first(f, k0::F_060082B4)->r[4], 54u);
    for (uint32_t i = 0; i < 5; ++i) EXPECT_EQ(first(f, RESETS[i])->pr, 0x060AA540u + 8 * i) << i;
    EXPECT_EQ(f.get8(NEW + act::KIND), 1u);
    EXPECT_EQ(f.get8(NEW + act::ACTION), 1u);
    EXPECT_EQ(f.get8(NEW + act::MOTION), 10u);
    EXPECT_EQ(f.get16(NEW + act::COLOUR), 0x1840u);
    EXPECT_EQ(f.get32(NEW + act::VX), 0x600u);
    EXPECT_EQ(f.get32(NEW + act::VHEIGHT), 0xFFFFFD00u);
    EXPECT_EQ(f.get16(NEW + act::SCALE), 0x180u);
    const call_rec *attrs = first(f, ATTRS);
    ASSERT_NE(attrs, nullptr);
    EXPECT_EQ(attrs->r[4], A);
    EXPECT_EQ(attrs->r[5], NEW);
    EXPECT_EQ(f.get16(OWNER + act::GAUGE), 99u);
    EXPECT_EQ(f.get16(A + act::MODE_TIMER), 37u);
}

// Attack frames by t: mode 1's moving objects on t a multiple of 4 above 32 at angle (t << 4) & 1023 (64
// apart), its effect requests on even t; the owner's gauge spent while above 0, never below it.
TEST(TvsSatelliteAttack, FramesAndGauge) {
    struct Case {
        const char *name;
        uint32_t entry;
        int16_t t, gauge;
        bool effect;
        int32_t angle;  // -1: no moving object
    } cases[] = {
        {"mode 1 t 32", VOLLEY, 32, 10, true, -1},       {"mode 1 t 37", VOLLEY, 37, 10, false, -1},
        {"mode 1 t 40", VOLLEY, 40, 1, true, 640},       {"mode 1 t 288", VOLLEY, 288, 0, true, 512},
        {"mode 1 t 99", VOLLEY, 99, -3, false, -1},      {"mode 2 t 5", STRIKE, 5, 1, false, -1},
        {"mode 2 t 6, gauge 0", STRIKE, 6, 0, true, -1},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&tvs_module);
        world(f, 252);
        for (uint32_t o = act::X; o <= act::DEPTH; o += 4) f.put32(A + o, f.get32(FOE + o));
        f.put8(A + act::PHASE, 1);
        f.put16(A + act::MODE_TIMER, (uint16_t)k.t);
        f.put16(OWNER + act::GAUGE, (uint16_t)k.gauge);
        f.c.r[4] = A;
        f.run(k.entry);
        EXPECT_EQ(count(f, EFFECT), k.effect ? 1u : 0u);
        EXPECT_EQ(count(f, k0::F_06009478), k.angle >= 0 ? 1u : 0u);
        if (k.angle >= 0) {
            EXPECT_EQ(first(f, k0::F_06009764)->r[4], (uint32_t)k.angle);
        }
        EXPECT_EQ((int16_t)f.get16(OWNER + act::GAUGE), k.gauge > 0 ? k.gauge - 1 : k.gauge);
        EXPECT_EQ((int16_t)f.get16(A + act::MODE_TIMER), k.t + 1);
    }
}

// Frames of mode 2 by t: the companion at t = 32 (handler, link, fields) placed on the satellite; the
// link dropped after the last copy once the companion's state is 2; a failed allocation; the end past 96.
TEST(TvsSatelliteAttack, Companion) {
    struct Case {
        const char *name;
        int16_t t;
        uint32_t run, link;
        uint16_t state;
        uint32_t want_link;
        bool copied, ends;
    } cases[] = {
        {"t 32", 32, NEW, 0, 0, NEW, true, false},
        {"t 32, no run free", 32, 0, 0, 0, 0, false, false},
        {"t 40, state 1", 40, NEW, NEW, 1, NEW, true, false},
        {"t 40, state 2", 40, NEW, NEW, 2, 0, true, false},
        {"t 31 keeps an old link", 31, NEW, NEW, 0, NEW, false, false},
        {"t 97", 97, NEW, NEW, 0, NEW, true, true},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&tvs_module);
        world(f, 253, k.run);
        for (uint32_t o = act::X; o <= act::DEPTH; o += 4) f.put32(A + o, f.get32(FOE + o));
        f.put8(A + act::PHASE, 1);
        f.put16(A + act::MODE_TIMER, (uint16_t)k.t);
        f.put32(A + obj::LINK, k.link);
        f.put16(NEW + obj::STATE, k.state);
        f.c.r[4] = A;
        f.run(STRIKE);
        EXPECT_EQ(count(f, k0::F_06009478), k.t == 32 ? 1u : 0u);
        if (k.t == 32) {
            EXPECT_EQ(first(f, k0::F_06009478)->r[7], COMPANION);
            EXPECT_EQ(f.get16(REQ + 50), 0x1850u);
            EXPECT_EQ(first(f, EFFECT)->pr, 0x060AA8F0u);
        }
        if (k.t == 32 && k.run) {
            EXPECT_EQ(f.get16(NEW + act::COLOUR), 0x1850u);
            EXPECT_EQ(f.get16(NEW + act::DEPTH_BIAS), 36u);
            EXPECT_EQ(f.get16(NEW + act::MODE_TIMER), 64u);
            EXPECT_EQ(f.get16(NEW + obj::HEADING), 512u);
            EXPECT_EQ(f.get32(NEW + obj::PARENT), A);
            EXPECT_EQ(first(f, ATTRS)->r[5], NEW);
        }
        EXPECT_EQ(f.get32(A + obj::LINK), k.want_link);
        EXPECT_EQ(f.get32(NEW + act::X), k.copied ? f.get32(A + act::X) : 0u);
        EXPECT_EQ(f.get16(OWNER + act::GAUGE), 99u);
        EXPECT_EQ(count(f, SET0), k.ends ? 1u : 0u);
        EXPECT_EQ((int16_t)f.get16(A + act::MODE_TIMER), k.ends ? k.t : k.t + 1);
    }
}

// Mode 2's trail request, a point of the held attack's own code entered with its frame: it reaches the
// body's step and leaves through the frame.
TEST(TvsSatelliteAttack, ResumedEntries) {
    struct Case {
        const char *name;
        uint32_t entry;
        int saves;
        void (*regs)(guest_fixture &);
        void (*check)(const guest_fixture &);
    } cases[] = {
        {"mode 2 trail 060AA8C4", 0x060AA8C4u, 6,
         [](guest_fixture &f) {
             f.c.r[0] = 52;
             f.c.r[3] = 11;
             f.c.r[4] = REQ;
         },
         [](const guest_fixture &f) {
             EXPECT_EQ(f.get8(REQ + 52), 11u);
             EXPECT_EQ(f.get16(REQ + 50), 0x1850u);
         }},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&tvs_module);
        world(f, 252);
        f.put8(k0::STORY_EVENT, 1);
        f.put8(A + act::PHASE, 1);
        f.put16(A + act::MODE_TIMER, 2);
        frame(f, k.saves, 3);
        f.c.r[14] = A;
        f.c.r[13] = FOE;
        f.c.r[12] = k0::F_0601BBBC;
        f.c.r[11] = 0;
        k.regs(f);
        EXPECT_EQ(f.run_raw(k.entry), 0x0A000010u);
        EXPECT_EQ(f.c.r[15], GT_STACK_TOP);
        EXPECT_EQ(f.c.r[14], 0x0A00000Eu);
        k.check(f);
    }
}

// The listed points inside the hover and the attacks, entered with the routine's frame (its saves, then
// three longs) and the registers listed with each; R3 holds garbage, as none of them takes it.
TEST(TvsSatelliteAttack, ListedPoints) {
    constexpr uint32_t HL = GT_STACK_TOP - 28;  // the hover's three longs under its four saves
    constexpr uint32_t AL = GT_STACK_TOP - 36;  // the attacks' under their six
    struct Case {
        const char *name;
        uint32_t entry;
        int saves;
        void (*prep)(guest_fixture &);
        void (*check)(const guest_fixture &);
    } cases[] = {
        {"hover: the aim y from R1, R2 and d >> 1", 0x060AA14Au, 4,
         [](guest_fixture &f) {
             f.put32(HL, 0x00640001);  // aim x one unit right of the satellite
             f.put32(A + act::HEIGHT, 0x0075FFFF);
             f.c.r[1] = 0x00B80000;  // the owner's y - 16.0
             f.c.r[2] = 0xFFC00000u;
             f.c.r[4] = 0x00080000;  // d = 16.0, shifted once
         },
         [](const guest_fixture &f) {
             EXPECT_EQ(gt_hex(f.get32(HL + 4)), gt_hex(0x00760000u));
             EXPECT_EQ(f.get32(A + act::VX), 0x2000u);
             EXPECT_EQ(f.get32(A + act::VHEIGHT), 0x2000u) << "one unit above the aim: raised";
             EXPECT_EQ(f.get32(A + act::VDEPTH), 0xFFFFE000u);
             EXPECT_EQ(count(f, k0::F_06012336), 0u);
         }},
        {"hover: the raised y speed's store, then z from R5 to R7", 0x060AA1C2u, 4,
         [](guest_fixture &f) {
             f.put32(A + act::VX, 0x5000);
             f.c.r[0] = 140;
             f.c.r[4] = 0x00012000;
             f.c.r[5] = 0x20000;
             f.c.r[6] = 0xFFFE0000u;
             f.c.r[7] = 0x00320001;
         },
         [](const guest_fixture &f) {
             EXPECT_EQ(f.get32(A + act::VHEIGHT), 0x12000u);
             EXPECT_EQ(f.get32(A + act::VDEPTH), 0x2000u);
             EXPECT_EQ(f.get32(A + act::VX), 0x5000u);
             EXPECT_EQ(f.get32(A + act::X), 0x00640000u) << "moved before the point";
         }},
        {"hover: after the mode-1 setter, slot 254", 0x060AA252u, 4,
         [](guest_fixture &f) { f.put8(A + act::ACTION, 254); },
         [](const guest_fixture &f) {
             EXPECT_EQ(count(f, SET1) + count(f, SET2), 0u);
             ASSERT_EQ(count(f, SET3), 1u);
             EXPECT_EQ(first(f, SET3)->r[4], A);
             EXPECT_EQ(first(f, SET3)->pr, 0x060AA26Cu);
         }},
        {"hover: after the mode-1 setter, slot 252", 0x060AA252u, 4, [](guest_fixture &) {},
         [](const guest_fixture &f) { EXPECT_EQ(count(f, SET1) + count(f, SET2) + count(f, SET3), 0u); }},
        {"hover: after the mode-1 setter, slot 255", 0x060AA252u, 4,
         [](guest_fixture &f) { f.put8(A + act::ACTION, 255); },
         [](const guest_fixture &f) {
             EXPECT_EQ(f.get8(A + act::MOTION), 4u);
             EXPECT_EQ(f.get32(A + act::AX), 0x8000u);
             ASSERT_NE(first(f, CLEAR), nullptr);
             EXPECT_EQ(first(f, CLEAR)->r[15], GT_STACK_TOP - 8);
         }},
        {"mode 1: the aim from R2 and R4 = d", 0x060AA33Eu, 6,
         [](guest_fixture &f) {
             f.put8(A + act::PHASE, 2);
             f.c.r[2] = 0x01900000;
             f.c.r[4] = LEN;
         },
         [](const guest_fixture &f) {
             EXPECT_EQ(f.get32(AL), 0x01900000u);
             EXPECT_EQ(gt_hex(f.get32(AL + 4)), gt_hex(0x00B60000u));
             EXPECT_EQ(f.get32(AL + 8), LEN);
             EXPECT_EQ(f.get32(A + act::VX), 0x2000u);
             EXPECT_EQ(f.get32(A + act::VHEIGHT), 0xFFFFE000u);
             EXPECT_EQ(count(f, k0::F_060115A6), 0u);
         }},
        {"mode 1: the approach on T, 127.5 away", 0x060AA428u, 6,
         [](guest_fixture &f) {
             f.put32(A + act::X, 0x01900000 - 0x7F8000);
             f.c.t = 1;
         },
         [](const guest_fixture &f) {
             EXPECT_EQ(f.get8(A + act::PHASE), 1u);
             EXPECT_EQ(count(f, k0::F_0601BBBC), 3u);
         }},
        {"mode 1: the approach with T clear", 0x060AA428u, 6,
         [](guest_fixture &f) {
             f.put32(A + act::X, 0x01900000 - 0x7F8000);
             f.c.t = 0;
         },
         [](const guest_fixture &f) {
             EXPECT_EQ(f.get8(A + act::PHASE), 0u);
             EXPECT_EQ(count(f, k0::F_0601BBBC), 0u);
         }},
        {"mode 1: the approach on T, 128.0 away", 0x060AA428u, 6,
         [](guest_fixture &f) {
             f.put32(A + act::X, 0x01900000 - 0x800000);
             f.put16(A + act::MODE_TIMER, 5);
             f.c.t = 1;
         },
         [](const guest_fixture &f) {
             EXPECT_EQ(f.get8(A + act::PHASE), 0u);
             EXPECT_EQ(f.get16(A + act::MODE_TIMER), 5u);
             EXPECT_EQ(f.get16(OWNER + act::GAUGE), 100u);
         }},
        {"mode 1: the attack, odd t", 0x060AA470u, 6,
         [](guest_fixture &f) {
             f.put8(A + act::PHASE, 1);
             f.put16(A + act::MODE_TIMER, 3);
         },
         [](const guest_fixture &f) {
             EXPECT_EQ(count(f, EFFECT) + count(f, k0::F_06009478), 0u);
             EXPECT_EQ(f.get16(OWNER + act::GAUGE), 99u);
             EXPECT_EQ(f.get16(A + act::MODE_TIMER), 4u);
         }},
        {"mode 1: the attack, phase 2", 0x060AA470u, 6,
         [](guest_fixture &f) {
             f.put8(A + act::PHASE, 2);
             f.put16(A + act::MODE_TIMER, 3);
         },
         [](const guest_fixture &f) {
             EXPECT_EQ(f.get16(OWNER + act::GAUGE), 100u);
             EXPECT_EQ(f.get16(A + act::MODE_TIMER), 3u);
         }},
        {"mode 1: the trail request from +12", 0x060AA48Eu, 6,
         [](guest_fixture &f) {
             f.put8(A + act::PHASE, 1);
             f.put16(A + act::MODE_TIMER, 2);
             f.c.r[4] = REQ;
         },
         [](const guest_fixture &f) {
             EXPECT_EQ(f.get32(REQ + 12), 0x00320000u);
             EXPECT_EQ(f.get16(REQ + 42), 0x80u);
             EXPECT_EQ(f.get8(REQ + 52), 11u);
             EXPECT_EQ(f.get16(REQ + 50), 0x1840u);
             EXPECT_EQ(count(f, EFFECT), 1u);
             EXPECT_EQ(f.get16(A + act::MODE_TIMER), 3u);
         }},
        {"mode 1: the moving object after its first reset", 0x060AA540u, 6,
         [](guest_fixture &f) {
             f.put8(A + act::PHASE, 1);
             f.put16(A + act::MODE_TIMER, 36);
             f.put16(AL, 0x20);      // C
             f.put16(AL + 4, 0x40);  // S
             f.c.r[13] = NEW;
         },
         [](const guest_fixture &f) {
             EXPECT_EQ(count(f, RESETS[0]), 0u);
             ASSERT_NE(first(f, RESETS[1]), nullptr);
             EXPECT_EQ(first(f, RESETS[1])->r[4], NEW + 76);
             EXPECT_EQ(first(f, RESETS[1])->pr, 0x060AA548u);
             EXPECT_EQ(f.get8(NEW + act::KIND), 1u);
             EXPECT_EQ(f.get32(NEW + act::X), 0x00640000u);
             EXPECT_EQ(f.get32(NEW + act::VX), 0x600u);
             EXPECT_EQ(f.get32(NEW + act::VHEIGHT), 0xFFFFFD00u);
             EXPECT_EQ(f.get16(NEW + act::SCALE), 0x180u);
             EXPECT_EQ(f.get16(A + act::MODE_TIMER), 37u);
         }},
        {"mode 1: the moving object's speeds from R0 = S", 0x060AA58Au, 6,
         [](guest_fixture &f) {
             f.put8(A + act::PHASE, 1);
             f.put16(A + act::MODE_TIMER, 36);
             f.put16(AL, 0x20);
             f.c.r[0] = 0x40;
             f.c.r[4] = 1;
             f.c.r[13] = NEW;
         },
         [](const guest_fixture &f) {
             EXPECT_EQ(f.get32(NEW + act::VX), 0x600u);
             EXPECT_EQ(f.get32(NEW + act::VHEIGHT), 0xFFFFFD00u);
             EXPECT_EQ(f.get8(NEW + act::KIND), 0u) << "set before the point";
             EXPECT_EQ(f.get16(NEW + act::SCALE), 0x180u);
             ASSERT_NE(first(f, ATTRS), nullptr);
             EXPECT_EQ(first(f, ATTRS)->r[5], NEW);
         }},
        {"mode 1: the moving object's scale from R0", 0x060AA666u, 6,
         [](guest_fixture &f) {
             f.put8(A + act::PHASE, 1);
             f.put16(A + act::MODE_TIMER, 36);
             f.put8(A + act::BIT, 3);
             f.c.r[0] = 0x155;
             f.c.r[1] = 164;
             f.c.r[5] = NEW;
             f.c.r[13] = NEW;
         },
         [](const guest_fixture &f) {
             EXPECT_EQ(f.get16(NEW + act::SCALE), 0x155u);
             EXPECT_EQ(f.get8(NEW + act::BIT), 3u);
             EXPECT_EQ(f.get32(NEW + act::VX), 0u);
             ASSERT_NE(first(f, ATTRS), nullptr);
             EXPECT_EQ(first(f, ATTRS)->r[4], A);
             EXPECT_EQ(first(f, ATTRS)->r[5], NEW);
             EXPECT_EQ(f.get16(A + act::MODE_TIMER), 37u);
             EXPECT_EQ(f.get16(OWNER + act::GAUGE), 99u);
         }},
        {"mode 2: after the nearest opponent's call", 0x060AA6DCu, 6,
         [](guest_fixture &f) {
             f.put8(A + act::PHASE, 2);
             f.put8(A + act::FACING, 1);
             f.c.r[0] = FOE;
             f.c.r[13] = 0;
         },
         [](const guest_fixture &f) {
             EXPECT_EQ(count(f, NEAREST), 0u);
             EXPECT_EQ(f.get8(A + act::FACING), 1u) << "cleared before the point";
             EXPECT_EQ(gt_hex(f.get32(AL + 4)), gt_hex(0x00560000u));
             EXPECT_EQ(f.get32(A + act::VX), 0x2000u);
         }},
        {"mode 2: no opponent after the call", 0x060AA6DCu, 6, [](guest_fixture &f) { f.c.r[0] = 0; },
         [](const guest_fixture &f) {
             ASSERT_NE(first(f, SET0), nullptr);
             EXPECT_EQ(first(f, SET0)->r[4], A);
             EXPECT_EQ(first(f, SET0)->r[15], GT_STACK_TOP);
             EXPECT_EQ(count(f, k0::F_0601BBBC), 0u);
         }},
        {"mode 2: the z steering from R0 = 132", 0x060AA80Eu, 6,
         [](guest_fixture &f) {
             f.put8(A + act::PHASE, 2);
             f.c.r[0] = 132;
             f.c.r[4] = 0x1000;
             f.c.r[5] = 0x20000;
             f.c.r[6] = 0xFFFE0000u;
             f.c.r[7] = 0x00320001;
             f.c.r[10] = 0x3000;
         },
         [](const guest_fixture &f) {
             EXPECT_EQ(f.get32(A + act::VDEPTH), 0x4000u);
             EXPECT_EQ(f.get32(A + act::VX), 0u);
             EXPECT_EQ(f.get32(A + act::VHEIGHT), 0u);
         }},
        {"mode 2: the exit of a phase not 1", 0x060AA896u, 6,
         [](guest_fixture &f) {
             f.put8(A + act::PHASE, 1);
             f.put16(A + act::MODE_TIMER, 2);
         },
         [](const guest_fixture &f) {
             EXPECT_TRUE(f.calls.empty());
             EXPECT_EQ(f.get16(A + act::MODE_TIMER), 2u);
             EXPECT_EQ(f.get16(OWNER + act::GAUGE), 100u);
         }},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&tvs_module);
        world(f, 252);
        f.put8(k0::STORY_EVENT, 1);
        frame(f, k.saves, 3);
        f.c.r[14] = A;
        f.c.r[13] = k.saves == 4 ? OWNER : FOE;
        f.c.r[12] = k0::F_0601BBBC;
        f.c.r[11] = 0;
        f.c.r[3] = 0xDEAD0000u;
        k.prep(f);
        f.calls.clear();
        EXPECT_EQ(f.run_raw(k.entry), 0x0A000010u);
        EXPECT_EQ(f.c.r[15], GT_STACK_TOP);
        EXPECT_EQ(f.c.r[14], 0x0A00000Eu);
        k.check(f);
    }
}

// Mode 2 from after its first two pushes (R14 the satellite, R0 = 187): the rest of the frame, the facing
// cleared, the nearest opponent's call returning two bytes past its slot; the even reaction from its first
// quotient in R0 (R4, R5, R6 the divisors, R13 = 0; R3 garbage): the rest of both speeds and mode 5.
TEST(TvsSatelliteAttack, ListedHeadPoints) {
    {
        guest_fixture f(&tvs_module);
        world(f, 253);
        f.put8(A + act::PHASE, 2);
        f.put8(A + act::FACING, 1);
        f.push_arg(0x0A00000Eu);
        f.push_arg(0x0A00000Du);
        f.c.r[14] = A;
        f.c.r[0] = 187;
        EXPECT_EQ(f.run_raw(0x060AA6CAu), SH2_SENTINEL_PR);
        EXPECT_EQ(f.c.r[15], GT_STACK_TOP);
        EXPECT_EQ(f.c.r[14], 0x0A00000Eu);
        EXPECT_EQ(f.c.r[13], 0x0A00000Du);
        EXPECT_EQ(f.get8(A + act::FACING), 0u);
        ASSERT_NE(first(f, NEAREST), nullptr);
        EXPECT_EQ(first(f, NEAREST)->r[4], A);
        EXPECT_EQ(first(f, NEAREST)->pr, 0x060AA6DEu);
        EXPECT_EQ(first(f, NEAREST)->r[15], GT_STACK_TOP - 36);
        EXPECT_EQ(f.get32(A + act::VX), 0x2000u);
    }
    {
        guest_fixture f(&tvs_module);
        world(f, 254);
        f.put8(A + act::STRENGTH, 6);
        f.put32(A + act::AX, 0x6000);
        f.put32(A + act::AHEIGHT, 0x9000);
        for (uint32_t v : {0x0A00000Eu, 0x0A00000Du, 0x0A000010u, 0x0A00000Fu}) f.push_arg(v);
        f.c.r[14] = A;
        f.c.r[13] = 0;
        f.c.r[0] = 0x10000;  // (6 << 16) / 6
        f.c.r[3] = 0xDEAD0000u;
        f.c.r[4] = 256;
        f.c.r[5] = 6;
        f.c.r[6] = 64;
        EXPECT_EQ(f.run_raw(0x060A9FAEu), 0x0A000010u);
        EXPECT_EQ(f.c.r[15], GT_STACK_TOP);
        EXPECT_EQ(f.c.r[14], 0x0A00000Eu);
        EXPECT_EQ(f.c.macl, 0x0A00000Fu);
        EXPECT_EQ(count(f, k0::F_0601B6A0), 5u);
        EXPECT_EQ(count(f, CLEAR) + count(f, WEIGHT), 0u);
        EXPECT_EQ(f.get32(A + act::VX), 0xFFFE8000u);
        EXPECT_EQ(f.get32(A + act::VHEIGHT), 0xFFFDC000u);
        EXPECT_EQ(f.get8(A + act::MOTION), 5u);
    }
}

// The listed entries between the routines' points have no row: they run interpreted.
TEST(TvsSatelliteSetter, InterpretedBetweenPoints) {
    expect_interpreted({0x060AA3EC, 0x060AA4EC});
}

}  // namespace
