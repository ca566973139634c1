// The flyer's flight entered inside its frame, with the stage's own registers there: at the depth
// steering (the held word in R2, its mask in R3) and at the dives' test (the changed word in R4, slot
// 2's byte in R0). Each ends as the flight run from its head ends on the same actor (memory, calls and
// their R4, the frame popped); the single shot's starter runs inside the second, after the jump to it.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st153/module.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = 0x060C1000u;
constexpr uint32_t FLIGHT = 0x0609CFE8u, DEPTH = 0x0609D088u, DIVES = 0x0609D24Cu;
constexpr uint32_t DIVE1 = 0x0609C894u, DIVE2 = 0x0609C8DCu, SHOT = 0x0609C7CCu, STREAM = 0x0609C7F8u,
                   LAND = game::F_0606ACC0;
constexpr uint32_t SLOT2 = act::COMMANDS + 10, SLOT3 = act::COMMANDS + 14;
constexpr int32_t FX(double v) {
    return (int32_t)(v * 65536.0);
}
constexpr uint32_t SAVED[] = {0xA5A5000Eu, 0xA5A5000Du, 0xA5A5000Cu};  // R14, R13, R12 as pushed

struct scene {
    const char *name;
    uint16_t held, pressed, changed;
    uint8_t slot2, slot3, facing;
    int32_t y, vx, vy, vz, z;
};

void set_up(guest_fixture &f, const scene &s) {
    f.fill(A, A + 440, 0x11);
    f.put8(A + act::ACTION, 52);
    f.put8(A + act::FACING, s.facing);
    f.put16(A + act::HELD, s.held);
    f.put16(A + act::PRESSED, s.pressed);
    f.put16(A + act::CHANGED, s.changed);
    f.put8(SLOT2 + A, s.slot2);
    f.put8(SLOT3 + A, s.slot3);
    f.put32(A + act::FLOOR, (uint32_t)FX(200.0));
    f.put32(A + act::X, (uint32_t)FX(50.0));
    f.put32(A + act::HEIGHT, (uint32_t)s.y);
    f.put32(A + act::DEPTH, (uint32_t)s.z);
    f.put32(A + act::VX, (uint32_t)s.vx);
    f.put32(A + act::VHEIGHT, (uint32_t)s.vy);
    f.put32(A + act::VDEPTH, (uint32_t)s.vz);
    for (uint32_t t : {DIVE1, DIVE2, STREAM, LAND}) f.stub(t);
    f.stub(SHOT, [](sh2_ctx &c) { c.r[15] += 8; });  // entered past the single shot's R14, PR pushes
    f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
}

// The flight's frame as the guest has it inside: R14, R13, R12, PR, then the work longword.
void push_frame(guest_fixture &f) {
    for (uint32_t w : SAVED) f.push_arg(w);
    f.push_arg(SH2_SENTINEL_PR);
    f.push_arg(0xCCCCCCCCu);
    f.c.r[14] = A, f.c.r[13] = 0, f.c.r[12] = 1;
}

struct outcome {
    std::vector<uint8_t> actor;
    std::vector<uint32_t> calls;  // address, R4
};

outcome result_of(const guest_fixture &f) {
    outcome o{f.get_bytes(A, 440), {}};
    for (const call_rec &k : f.calls)
        if (k.addr != k0::F_0601BBBC) o.calls.insert(o.calls.end(), {k.addr, k.r[4]});
    return o;
}

void expect_popped(const guest_fixture &f, uint32_t next) {
    EXPECT_EQ(gt_hex(next), gt_hex(SH2_SENTINEL_PR));
    EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(GT_STACK_TOP));
    for (int k = 0; k < 3; ++k) EXPECT_EQ(gt_hex(f.c.r[14 - k]), gt_hex(SAVED[k])) << 14 - k;
}

TEST(St153FlyerFlightEntries, EndAsFromTheHead) {
    const scene depth_rows[] = {
        {"0x8000 held: depth speed down", 0x8000, 0, 0, 0, 0, 0, FX(100), 0, 0, FX(1.0), FX(10)},
        {"0x8000 held at -4.0: no change", 0x8000, 0, 0, 0, 0, 0, FX(100), 0, 0, FX(-4.0), FX(10)},
        {"0x0800 held: depth speed up, X braked", 0x0800, 0, 0, 0, 0, 1, FX(100), FX(3.0), FX(0.125), 0,
         FX(10)},
        {"both depth keys: down then up", 0x8800, 0, 0, 0, 0, 0, FX(100), FX(-0.125), 0, FX(2.0), FX(10)},
        {"nothing held: all three braked, fast X shows 53", 0, 0, 0, 0, 0, 0, FX(100), FX(2.5), FX(-1.0),
         FX(0.5), FX(10)},
        {"the ceiling and the far depth bound", 0, 0, 0, 0, 0, 0, FX(-390), 0, FX(-4.0), FX(4.0), FX(1023)},
        {"the near depth bound, depth speed above 2.0: 54", 0x0800, 0, 0, 0, 0, 0, FX(100), 0, 0, FX(2.5),
         FX(-255)},
        {"depth speed below -2.0: 55", 0x8000, 0, 0, 0, 0, 0, FX(100), 0, 0, FX(-2.5), FX(10)},
        {"the floor reached: landing", 0, 0, 0, 0, 0, 0, FX(199), 0, FX(2.0), 0, FX(10)},
        {"bit 1 with slot 2: first dive toward greater X", 0, 0, 1, 1, 1, 1, FX(100), 0, 0, 0, FX(10)},
        {"bit 1 with slot 3: first dive toward smaller X", 0, 0, 1, 0, 1, 0, FX(100), 0, 0, 0, FX(10)},
        {"bits 1 and 4 with slot 2: bit 1's dive", 0, 0, 5, 1, 0, 1, FX(100), 0, 0, 0, FX(10)},
        {"bit 4 with slot 2: second dive toward greater X", 0, 0, 4, 1, 0, 1, FX(100), 0, 0, 0, FX(10)},
        {"bit 4 with slot 3: second dive", 0, 0, 4, 0, 1, 0, FX(100), 0, 0, 0, FX(10)},
        {"a changed bit without a slot, the stream pressed", 0, 4, 1, 0, 0, 0, FX(100), 0, 0, 0, FX(10)},
        {"nothing pressed: the return", 0, 0, 0, 0, 0, 0, FX(100), 0, 0, 0, FX(10)},
    };
    for (const scene &s : depth_rows) {
        SCOPED_TRACE(s.name);
        outcome head;
        {
            guest_fixture f(&st153_module);
            set_up(f, s);
            f.c.r[4] = A;
            EXPECT_EQ(gt_hex(f.run_raw(FLIGHT)), gt_hex(SH2_SENTINEL_PR));
            head = result_of(f);
        }
        // At the depth steering: the X and height keys are not held in these scenes.
        {
            guest_fixture f(&st153_module);
            set_up(f, s);
            push_frame(f);
            f.c.r[2] = (uint32_t)(int32_t)(int16_t)s.held, f.c.r[3] = 0x8000;
            f.c.r[4] = 0x4000, f.c.r[5] = 0xFFFFC000u, f.c.r[6] = 0x20;
            expect_popped(f, f.run_raw(DEPTH));
            const outcome in = result_of(f);
            EXPECT_EQ(in.actor, head.actor);
            EXPECT_EQ(in.calls, head.calls);
        }
        // At the dives' test, on the actor the head leaves before it (the speeds at rest, action 52).
        if (s.vx == 0 && s.vy == 0 && s.vz == 0 && s.y == FX(100) && s.z == FX(10)) {
            guest_fixture f(&st153_module);
            set_up(f, s);
            push_frame(f);
            f.c.r[0] = s.slot2, f.c.r[3] = A + 288, f.c.r[4] = s.changed, f.c.r[7] = A + 296;
            expect_popped(f, f.run_raw(DIVES));
            const outcome in = result_of(f);
            EXPECT_EQ(in.actor, head.actor);
            EXPECT_EQ(in.calls, head.calls);
        }
    }
}

// Bit 1 newly pressed at the dives' test (no dive): the flight's frame popped, then the single shot's
// starter: R14 and PR pushed, both resets of the actor, action 216 in mode 29 with +180, the crouch flag
// and +212 cleared, and the return to the flight's caller.
TEST(St153FlyerFlightEntries, SingleShotStarter) {
    guest_fixture f(&st153_module);
    const scene s{"", 0, 1, 0, 0, 0, 0, FX(100), 0, 0, 0, FX(10)};
    set_up(f, s);
    f.stub(game::F_0606C5F0);
    f.stub(game::F_0606C612);
    f.put8(A + act::CROUCH, 1);
    push_frame(f);
    f.c.r[0] = 0, f.c.r[3] = A + 288, f.c.r[4] = 0, f.c.r[7] = A + 296;
    expect_popped(f, f.run_raw(DIVES));
    const outcome in = result_of(f);
    EXPECT_EQ(in.calls, (std::vector<uint32_t>{game::F_0606C5F0, A, game::F_0606C612, A}));
    // Both calls inside the starter's own frame: R14 and the flight's caller's PR pushed.
    for (const call_rec &k : f.calls) {
        EXPECT_EQ(gt_hex(f.get32(k.r[15])), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(gt_hex(f.get32(k.r[15] + 4)), gt_hex(SAVED[0]));
        EXPECT_EQ(gt_hex(k.r[14]), gt_hex(A));
    }
    EXPECT_EQ(f.get8(A + act::ACTION), 216u);
    EXPECT_EQ(f.get8(A + act::MOTION), 29u);
    EXPECT_EQ(f.get16(A + act::MODE_TIMER), 0u);
    EXPECT_EQ(f.get8(A + act::CROUCH), 0u);
    EXPECT_EQ(f.get32(A + act::CARRY), 0u);
    EXPECT_EQ(gt_hex(f.get32(GT_STACK_TOP - 20)), gt_hex(A + 300));  // the work longword
}

}  // namespace
