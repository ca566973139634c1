// The gauge fighter's charged ring (mode 47) entered inside its charge and at its end: the fourth
// spark from its position copy and from its depth, the second loop's spark test, the end test, the end
// and the release step.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st093/module.h"
#include "stage/type_b_ring_inner.h"

namespace {

using namespace stage_type_b_ring_inner;

TEST(St093GaugeRingInner, ChargeAndItsEnd) {
    const uint32_t SPARK_H = H0 - 0x0100u * 0x3000u + 0x100u - 0x200000u;  // the random 0x100 twice
    const row rows[] = {
        {"060A1522 the fourth spark from its copy of the ring point: both draws, then bodies 5 and 6",
         0x060A1522u,
         3,
         2,
         0,
         {},
         2,
         {RANDOM, ABS, RANDOM, ABS, SPARK},
         {{X, X0 + 0x100u - 0x200000u}, {HEIGHT, SPARK_H}, {W36, 0x0ABCD000u}}},
        {"060A1570 the fourth spark from its depth: no draw",
         0x060A1570u,
         3,
         2,
         0,
         {},
         2,
         {SPARK, SINE},
         {{X, 0x44444444u}, {HEIGHT, 0x44444444u}, {SIZE, 64}}},
        {"060A16CC the second loop's spark test, timer 1: no spark, the last body",
         0x060A16CCu,
         4,
         2,
         1,
         {},
         1,
         {REM, SINE, COSINE},
         {}},
        {"060A16CC the second loop's spark test, timer 0: the spark, then the last body",
         0x060A16CCu,
         4,
         2,
         0,
         {},
         1,
         {REM, RANDOM, ABS, RANDOM, ABS, SPARK, SINE},
         {}},
    };
    for (const row &w : rows) run_row(&st093_module, w);
}

// The charge entered at the points of its loops that the registers there do not name: each run writes
// only what lies past its point (the request's other fields stay as found, 0x44..), then goes on with
// the next positions. The sine 0x40 and the cosine 0x80 at scales 0x100 put a ring object at X0 + 0x6000,
// BASE - Q384, size 0x30.
TEST(St093GaugeRingInner, ChargeAtItsSteps) {
    constexpr uint32_t FOUND = 0x44444444u, RING_X = X0 + 0x40u * 384u, SIZE30 = 0x30;
    constexpr uint32_t SCRAP = 0x060C8000u;  // R3 and R4 as another path might leave them
    const row rows[] = {
        {"060A0FF0 the first ring object from its +50: X, height and size as found",
         0x060A0FF0u,
         0,
         2,
         1,
         {{3, 0}, {4, SCRAP}},
         6,
         {RING, REM, SINE},
         {{X, FOUND}, {HEIGHT, FOUND}, {SIZE, 0x4444}, {W50, 0x1840}}},
        {"060A1056 the first extra spark from its height: one draw, its X as found",
         0x060A1056u,
         0,
         2,
         0,
         {},
         5,
         {RANDOM, ABS, SPARK, SINE},
         {{X, FOUND}, {HEIGHT, H0 - 0x0100u * 0x3000u + 0x100u - 0x200000u}}},
        {"060A1424 the fourth ring object from its X (R4 the cosine)",
         0x060A1424u,
         3,
         2,
         1,
         {{4, 0x80}},
         3,
         {DIV, DIV, DIV, DIV, RING},
         {{X, RING_X}, {HEIGHT, BASE - Q384}, {SIZE, SIZE30}}},
        {"060A1496 the fourth ring object from its height: the X as found",
         0x060A1496u,
         3,
         2,
         1,
         {{4, 0x80}},
         3,
         {DIV, DIV, DIV, RING},
         {{X, FOUND}, {HEIGHT, BASE - Q384}, {SIZE, SIZE30}}},
        {"060A14CA the fourth ring object from its depth: the size divided",
         0x060A14CAu,
         3,
         2,
         1,
         {},
         3,
         {DIV, DIV, RING},
         {{X, FOUND}, {HEIGHT, FOUND}, {SIZE, SIZE30}}},
        {"060A14F6 the fourth ring object from its +50: the size as found",
         0x060A14F6u,
         3,
         2,
         1,
         {{3, 0}, {4, SCRAP}},
         3,
         {RING, REM, SINE},
         {{X, FOUND}, {SIZE, 0x4444}, {W50, 0x1840}}},
        {"060A1616 the second loop at the cosine's slot: R4 = R0, no cosine call",
         0x060A1616u,
         4,
         2,
         1,
         {{0, 0x100}},
         2,
         {DIV, DIV, DIV, DIV, RING, REM, SINE, COSINE},
         {{X, RING_X}, {HEIGHT, BASE - 0x100u * 384u}}},
        {"060A1646 the second loop from the ring object's height",
         0x060A1646u,
         4,
         2,
         1,
         {{4, 0x80}},
         2,
         {DIV, DIV, DIV, RING},
         {{X, FOUND}, {HEIGHT, BASE - Q384}}},
        {"060A169C the second loop past the size divisions (R0 the size word)",
         0x060A169Cu,
         4,
         2,
         1,
         {{0, 0x0123}},
         2,
         {RING, REM, SINE},
         {{X, FOUND}, {SIZE, 0x0123}}},
        {"060A16FC the second loop's extra spark from its X store (R0 = X + the offset)",
         0x060A16FCu,
         4,
         2,
         0,
         {{0, X0 + 0x300u}},
         1,
         {RANDOM, ABS, SPARK, SINE},
         {{X, X0 + 0x300u - 0x200000u}, {HEIGHT, H0 - 0x0100u * 0x3000u + 0x100u - 0x200000u}}},
        {"060A175C the second loop's extra spark from its draw order: nothing drawn",
         0x060A175Cu,
         4,
         2,
         0,
         {},
         1,
         {SPARK, SINE},
         {{X, FOUND}, {HEIGHT, FOUND}}},
    };
    for (const row &w : rows) run_row(&st093_module, w);
    // 060A172C: the second loop's extra spark height from R0 (its offset), the centre on the stack.
    row popped{"060A172C the second loop's extra spark height from its offset and the pushed centre",
               0x060A172Cu,
               4,
               2,
               0,
               {{0, 0x300}},
               1,
               {SPARK, SINE},
               {{X, FOUND}, {HEIGHT, 0x00700300u - 0x200000u}}};
    popped.pushed = {0x00700000u};
    run_row(&st093_module, popped);

    struct end_row {
        const char *name;
        uint32_t entry;
        uint16_t timer, pressed;
        uint32_t frame, timer_after;
    };
    const end_row ends[] = {
        {"060A17EC the end test, timer 2 with 0x1000 pressed: charging ends", 0x060A17ECu, 2, 0x1000, 3,
         0xFFFF},
        {"060A17EC the end test, timer 1: the pad word not looked at", 0x060A17ECu, 1, 0x1000, 2, 1},
        {"060A17FC the end: the next frame, the timer at -1", 0x060A17FCu, 5, 0, 3, 0xFFFF},
        {"060A180A the release step in frame 2: the return", 0x060A180Au, 5, 0, 2, 5},
    };
    for (const end_row &e : ends) {
        row w{e.name, e.entry, 6, 2, e.timer, {}, 0, {}, {}};
        w.charge = 0x00300000u;  // the charge step is not added again
        w.pressed = e.pressed;
        const run_result r = run_row(&st093_module, w);
        EXPECT_TRUE(r.callees.empty()) << e.name;
        EXPECT_EQ(r.frame, e.frame) << e.name;
        EXPECT_EQ(r.timer, e.timer_after) << e.name;
    }
    // In frame 3 at timer 0 the release step releases the six orbs.
    row release{"060A180A in frame 3, timer 0: six allocations",
                0x060A180Au,
                0,
                3,
                0,
                {{14, 0}},
                6,
                {SINE, COSINE},
                {}};
    run_row(&st093_module, release);
}

}  // namespace

// The rotating spray from its angle (the even tick's branch): the angle from the timer, the sine and
// cosine, the allocation; no sound and no remainder again.
TEST(St093GaugeSprayInner, FromTheAngle) {
    for (const uint16_t timer : {2, 30, 33}) {
        SCOPED_TRACE(timer);
        guest_fixture f(&st093_module);
        f.fill(A, A + 440, 0);
        f.put8(A + act::FRAME, 2);
        f.put16(A + act::FRAME_TIMER, timer);
        for (uint32_t fn : {k0::F_06009764, k0::F_06009772, k0::F_060094F4}) f.stub(fn);
        f.stub_ret(k0::F_06009478, 0);
        for (uint32_t k = 0; k < 8; ++k) f.push_arg(0x06001000u + k);
        const uint32_t sp = f.c.r[15] + 32;
        f.c.r[11] = 256, f.c.r[12] = 256, f.c.r[13] = A;
        EXPECT_EQ(gt_hex(f.run_raw(0x060A0D06u)), "06001004");
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
        std::vector<uint32_t> callees;
        for (const call_rec &c : f.calls) callees.push_back(c.addr);
        EXPECT_EQ(callees,
                  (std::vector<uint32_t>{k0::F_06009764, k0::F_06009772, k0::F_060094F4, k0::F_06009478}));
        EXPECT_EQ(f.calls.at(0).r[4], (uint32_t)(timer * 32u) & 0x3FFu);
    }
}

// The shot burst's shot entered once obtained (R0 the record) and from its depth speed (R14 the record):
// the frame's sine 0x40 and cosine 0x80 at K = 176 give the speeds 176 x 8 and 176 x 16; the fields
// before the depth speed are written only from the first entry.
TEST(St093GaugeShotInner, TheShotAtItsSteps) {
    constexpr uint32_t SHOT = 0x060C3000u;
    const struct {
        const char *name;
        uint32_t entry;
        std::vector<uint32_t> calls;
        uint32_t x, vx;  // the shot's X and X speed afterwards
    } rows[] = {
        {"060A0B34 once obtained: the blocks, both divisions, the stats, the sound",
         0x060A0B34u,
         {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8, DIV, DIV,
          game::F_0606F434, SOUND},
         X0 + 0x100u * 0x2400u,
         176u * 8u},
        {"060A0C18 from the depth speed: one division",
         0x060A0C18u,
         {DIV, game::F_0606F434, SOUND},
         0x55555555u,
         0x55555555u},
    };
    for (const auto &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st093_module);
        f.fill(A, A + 440, 0);
        f.fill(SHOT, SHOT + 320, 0x55);
        f.put32(A + act::X, X0);
        f.put16(A + act::SCALE_X, 0x100);
        f.put8(A + act::FRAME, 2);
        f.stub(DIV, [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
        for (uint32_t fn : {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
                            game::F_0606CDB8, game::F_0606F434, SOUND})
            f.stub(fn);
        for (uint32_t k = 0; k < 8; ++k) f.push_arg(0x06001000u + k);
        const uint32_t sp = f.c.r[15] + 32;
        f.put16(f.c.r[15] + 0, 0x80);
        f.put16(f.c.r[15] + 4, 0x40);
        f.c.r[11] = 176, f.c.r[12] = 176, f.c.r[13] = A, f.c.r[0] = f.c.r[14] = SHOT;
        EXPECT_EQ(gt_hex(f.run_raw(w.entry)), "06001004");
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
        std::vector<uint32_t> callees;
        for (const call_rec &c : f.calls) callees.push_back(c.addr);
        EXPECT_EQ(callees, w.calls);
        EXPECT_EQ(f.calls.back().r[4], 32u);
        EXPECT_EQ(gt_hex(f.get32(SHOT + obj::X)), gt_hex(w.x));
        EXPECT_EQ(gt_hex(f.get32(SHOT + obj::VX)), gt_hex(w.vx));
        EXPECT_EQ(f.get32(SHOT + obj::VDEPTH), 176u * 16u);
        EXPECT_EQ(f.get16(SHOT + obj::COUNTER), 16u);
        EXPECT_EQ(gt_hex(f.get32(SHOT + obj::PARENT)), gt_hex(A));
    }
}

// The rotating spray from its angle's mask: the angle is R14 & R3 as found, not the timer's.
TEST(St093GaugeSprayInner, FromTheMask) {
    guest_fixture f(&st093_module);
    f.fill(A, A + 440, 0);
    f.put8(A + act::FRAME, 2);
    f.put16(A + act::FRAME_TIMER, 6);
    for (uint32_t fn : {k0::F_06009764, k0::F_06009772, k0::F_060094F4}) f.stub(fn);
    f.stub_ret(k0::F_06009478, 0);
    for (uint32_t k = 0; k < 8; ++k) f.push_arg(0x06001000u + k);
    f.c.r[11] = 256, f.c.r[12] = 256, f.c.r[13] = A, f.c.r[14] = 0x1234, f.c.r[3] = 0x3FF;
    EXPECT_EQ(gt_hex(f.run_raw(0x060A0D16u)), "06001004");
    std::vector<uint32_t> callees;
    for (const call_rec &c : f.calls) callees.push_back(c.addr);
    EXPECT_EQ(callees,
              (std::vector<uint32_t>{k0::F_06009764, k0::F_06009772, k0::F_060094F4, k0::F_06009478}));
    EXPECT_EQ(f.calls.at(0).r[4], 0x234u);
    EXPECT_EQ(f.calls.at(1).r[4], 0x234u);
}
