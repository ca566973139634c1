// VS.BIN's type-57 companion: the mode switches and the two hit reactions.
#include <gtest/gtest.h>

#include "guest/vs/vs.h"
#include "kind57_rig.h"

namespace {

using namespace p21h;

// A companion in the middle of an attack: moving, timer and phase set, fields the switches leave.
void put_busy(guest_fixture &f) {
    stub_kernel(f);
    f.fill(A, A + 320, 0x11);
    put_world(f, 253);
    for (uint32_t o = act::VX; o <= act::MOTION_WORD; o += 4) f.put32(A + o, 0x00031000);
    f.put16(A + act::MODE_TIMER, 77);
    f.put32(A + act::CARRY, 0x00050000);
    f.put8(A + act::MOTION, 9);
    f.put8(A + act::CROUCH, 1);
    f.put8(A + act::PHASE, 1);
}

struct Switch {
    const char *name;
    uint32_t entry;
    uint8_t mode;
    uint32_t accel;
    uint8_t phase;  // the attack phase after the switch
};

void expect_switched(const guest_fixture &f, const Switch &k) {
    EXPECT_EQ(f.get8(A + act::MOTION), k.mode);
    for (uint32_t o = act::VX; o <= act::VDEPTH; o += 4) EXPECT_EQ(f.get32(A + o), 0u) << o;
    for (uint32_t o = act::AX; o <= act::MOTION_WORD; o += 4) EXPECT_EQ(f.get32(A + o), k.accel) << o;
    EXPECT_EQ(f.get16(A + act::MODE_TIMER), 0u);
    EXPECT_EQ(f.get32(A + act::CARRY), 0u);
    EXPECT_EQ(f.get8(A + act::CROUCH), 0u);
    EXPECT_EQ(f.get8(A + act::PHASE), k.phase);
    // Slot, facing, position and the animation are the companion's own still.
    EXPECT_EQ(f.get8(A + act::ACTION), 253u);
    EXPECT_EQ(f.get8(A + act::FACING), 0x11u);
    EXPECT_EQ(f.get32(A + act::X), 0x00640000u);
    EXPECT_EQ(f.get8(A + act::FRAME), 0x11u);
}

// Each switch: stopped, timer and carried speed 0, the mode and its steering accelerations, +272 cleared,
// the phase cleared by the attack switches and kept by the hover switch; a second call changes nothing.
TEST(VsCompanionSwitch, Fields) {
    const Switch cases[] = {
        {"hover", vs::F_060A9A7A, 0, 0x2000, 1},
        {"volley", vs::F_060A9AAA, 1, 0x2000, 0},
        {"strike", vs::F_060A9AE0, 2, 0x2000, 0},
        {"mode 3", vs::F_060A9B16, 3, 0x2000, 0},
    };
    for (const Switch &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&vs_module);
        put_busy(f);
        f.c.r[4] = A;
        f.run(k.entry);
        ASSERT_EQ(addrs(f), std::vector<uint32_t>{vs::F_0606D70A});
        EXPECT_EQ(f.calls[0].r[4], A);
        EXPECT_EQ(f.calls[0].pr, k.entry + 0x0Au);
        expect_switched(f, k);
        f.expect_ram_only({{A + act::VX, A + act::MOTION_WORD + 4},
                           {A + act::MODE_TIMER, A + act::MODE_TIMER + 2},
                           {A + act::CARRY, A + act::CARRY + 4},
                           {A + act::MOTION, A + act::MOTION + 1},
                           {A + act::CROUCH, A + act::CROUCH + 1},
                           {A + act::PHASE, A + act::PHASE + 1}});
        const std::vector<uint8_t> once = f.get_bytes(A, 320);
        f.c.r[4] = A;
        f.run(k.entry);
        EXPECT_EQ(f.get_bytes(A, 320), once);
    }
}

// The entries inside the switches: the return slot before the hover switch (R14 popped), the mode-3
// stores from R0 = 212, and the slot-255 switch from its mode store (mode 4 at 0x8000) and its last store.
TEST(VsCompanionSwitch, InnerEntries) {
    // The slots before the hover switch and the odd reaction: R14 popped, then the routine.
    for (uint32_t entry : {vs::F_060A9A78, vs::F_060A9C36}) {
        SCOPED_TRACE(gt_hex(entry));
        guest_fixture f(&vs_module);
        put_busy(f);
        f.put32(A + act::PARAMS, PARAMS);
        f.push_arg(0x0A00000Eu);
        f.c.r[14] = 0;
        f.c.r[4] = A;
        f.run_raw(entry);
        EXPECT_EQ(f.c.r[14], 0x0A00000Eu);
        EXPECT_EQ(f.c.r[15], GT_STACK_TOP);
        if (entry == vs::F_060A9A78)
            expect_switched(f, {"9A78", 0, 0, 0x2000, 1});
        else
            EXPECT_EQ(f.get8(A + act::MOTION), 5u);
    }

    struct Mid {
        const char *name;
        uint32_t entry, r0, r2, r3;
        Switch want;
    } mids[] = {
        {"9B2E", vs::F_060A9B2E, 212, 0x2000, 3, {"", 0, 3, 0x2000, 0}},
        {"9B86", vs::F_060A9B86, 263, 0x8000, 4, {"", 0, 4, 0x8000, 0}},
    };
    for (const Mid &k : mids) {
        SCOPED_TRACE(k.name);
        guest_fixture g(&vs_module);
        put_busy(g);
        for (uint32_t o = act::VX; o <= act::VDEPTH; o += 4) g.put32(A + o, 0);
        g.put16(A + act::MODE_TIMER, 0);
        g.put32(A + act::CARRY, 0);
        g.push_arg(0x0A00000Eu);  // R14
        g.push_arg(0x0A000010u);  // PR
        g.c.r[14] = A;
        g.c.r[0] = k.r0;
        g.c.r[2] = k.r2;
        g.c.r[3] = k.r3;
        g.c.r[4] = 0;
        EXPECT_EQ(g.run_raw(k.entry), 0x0A000010u);
        EXPECT_EQ(g.c.r[14], 0x0A00000Eu);
        EXPECT_TRUE(g.calls.empty());
        expect_switched(g, k.want);
    }
}

// The hit reactions with the weight's accelerations of the engine's own routine: f = ((s << 16) / 6) /
// 256, x speed -(f x (+148 / 64)) (odd: +, and +148 negated), y speed -(f x (+152 / 64)), each division
// toward zero; mode 5, timer, carried speed and +272 cleared; phase and link untouched.
TEST(VsCompanionReaction, Launch) {
    struct Case {
        const char *name;
        uint32_t entry;
        uint8_t strength;
        uint32_t weight;
        int32_t vx, vy, ax, ay;
    } cases[] = {
        // w + 128 = 160: +148 = 19660, +152 = 29491; f = 298; 19660 / 64 = 307, 29491 / 64 = 460.
        {"even 7 at 32", vs::F_060A9BA2, 7, 32, -298 * 307, -298 * 460, 19660, 29491},
        {"odd 7 at 32", vs::F_060A9C38, 7, 32, 298 * 307, -298 * 460, -19660, 29491},
        // w + 128 = 128: 0x6000 and 0x9000; f = 512.
        {"even 12 at 0", vs::F_060A9BA2, 12, 0, -512 * 384, -512 * 576, 0x6000, 0x9000},
        {"odd 255 at 0", vs::F_060A9C38, 255, 0, 10880 * 384, -10880 * 576, -0x6000, 0x9000},
        {"strength 0", vs::F_060A9C38, 0, 0, 0, 0, -0x6000, 0x9000},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&vs_module);
        put_busy(f);
        f.put32(A + act::PARAMS, PARAMS);
        f.put32(PARAMS + 32, k.weight);
        f.put8(A + act::STRENGTH, k.strength);
        f.put32(A + obj::LINK, 0x060C3000u);
        f.c.r[4] = A;
        f.run(k.entry);
        ASSERT_FALSE(f.calls.empty());
        EXPECT_EQ(f.calls[0].addr, vs::F_0606D70A);
        EXPECT_EQ(f.calls[0].r[4], A);
        EXPECT_EQ((int32_t)f.get32(A + act::VX), k.vx);
        EXPECT_EQ((int32_t)f.get32(A + act::VHEIGHT), k.vy);
        EXPECT_EQ(f.get32(A + act::VDEPTH), 0u);
        EXPECT_EQ((int32_t)f.get32(A + act::AX), k.ax);
        EXPECT_EQ((int32_t)f.get32(A + act::AHEIGHT), k.ay);
        EXPECT_EQ(f.get32(A + act::MOTION_WORD), 0u);
        EXPECT_EQ(f.get8(A + act::MOTION), 5u);
        EXPECT_EQ(f.get16(A + act::MODE_TIMER), 0u);
        EXPECT_EQ(f.get32(A + act::CARRY), 0u);
        EXPECT_EQ(f.get8(A + act::CROUCH), 0u);
        EXPECT_EQ(f.get8(A + act::PHASE), 1u);
        EXPECT_EQ(f.get32(A + obj::LINK), 0x060C3000u);
        EXPECT_EQ(f.get8(A + act::ACTION), 253u);
        f.expect_ram_only({{A + act::VX, A + act::MOTION_WORD + 4},
                           {A + act::MODE_TIMER, A + act::MODE_TIMER + 2},
                           {A + act::CARRY, A + act::CARRY + 4},
                           {A + act::MOTION, A + act::MOTION + 1},
                           {A + act::CROUCH, A + act::CROUCH + 1}});
    }
}

}  // namespace
