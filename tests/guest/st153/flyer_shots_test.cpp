// The flyer's shooting modes at this module's addresses: their ends, the projectile each makes and the
// calls around it (allocation, stats copy, sound, the launch effect).
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st153/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = 0x060C1000u, P = 0x060C3000u, REQUEST = 0x060978D0u;
constexpr uint32_t SINGLE = 0x0609C99Eu, STREAM = 0x0609CBC0u, THROW = 0x0609CDDCu;
constexpr uint32_t TO_FLIGHT = 0x0609C704u, STAND = 0x0606AA00u;
constexpr int32_t FX(double v) {
    return (int32_t)(v * 65536.0);
}
// Kernel helpers given their results here and left out of the call lists.
constexpr uint32_t HELPERS[] = {k0::F_06012336, k0::F_06009764, k0::F_06009772, k0::F_060094F4,
                                k0::F_06009478, k0::F_0601B6A0, k0::F_0601B7A4};
constexpr uint32_t CLEARS[] = {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
                               game::F_0606CDB8};

// The shooter A on animation frame `frame` (`end` its end flag) with unit factors, and the helpers'
// results: random 0x1245, sine 100, cosine 200, 3 records and `rec` from the allocation.
void shooter(guest_fixture &f, uint8_t frame, uint8_t end, uint32_t rec) {
    f.fill(A, A + 440, 0);
    f.fill(P, P + 3 * 128, 0);
    f.fill(REQUEST, REQUEST + 64, 0);
    f.put8(A + act::FRAME, frame);
    f.put8(A + act::ANIM_END, end);
    f.put16(A + act::SCALE, 0x100);
    f.put16(A + 166, 0x100);
    f.put16(A + 168, 0x100);
    f.put16(A + 174, 7);
    f.put32(A + act::X, (uint32_t)FX(100));
    f.put32(A + act::HEIGHT, (uint32_t)FX(-10));
    f.put32(A + act::VX, (uint32_t)FX(2.5));
    f.stub(k0::F_06012336, [](sh2_ctx &c) { c.r[0] = 0x1245; });
    f.stub(k0::F_06009764, [](sh2_ctx &c) { c.r[0] = 100; });
    f.stub(k0::F_06009772, [](sh2_ctx &c) { c.r[0] = 200; });
    f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = 3; });
    f.stub(k0::F_06009478, [rec](sh2_ctx &c) { c.r[0] = rec; });
    f.stub(k0::F_0601B6A0, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]); });
    f.stub(k0::F_0601B7A4, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]); });
    for (uint32_t t : CLEARS) f.stub(t);  // the record is cleared already
    for (uint32_t t : {TO_FLIGHT, STAND, game::F_0606F434, k0::F_060082B4, game::F_06077FFC}) f.stub(t);
}

TEST(St153FlyerShots, ByMode) {
    struct field {
        uint32_t off;
        int width;
        uint32_t value;
    };
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t frame, end;
        uint32_t record;  // the allocation's result
        std::vector<uint32_t> calls;
        std::vector<field> fields;  // of the projectile, or of the shooter for +180
        uint32_t sound, angle;      // 0: none looked at
    } rows[] = {
        {"single shot ends", SINGLE, 2, 1, P, {TO_FLIGHT}, {}, 0, 0},
        {"single shot, other frame", SINGLE, 3, 0, P, {}, {}, 0, 0},
        {"single shot",
         SINGLE,
         2,
         0,
         P,
         {game::F_0606F434, k0::F_060082B4, game::F_06077FFC},
         {{8, 4, A},
          {86, 1, 7},
          {263, 1, 4},
          {160, 2, 96},
          {124, 4, (uint32_t)FX(120)},
          {128, 4, (uint32_t)FX(-66)},
          {136, 4, 100 * 32},
          {140, 4, (uint32_t) - (200 * 32)},
          {164, 2, 0x100},
          {174, 2, 8},
          {182, 2, 64},
          {186, 1, 1},
          {REQUEST - P + 52, 1, 16}},
         29,
         325},
        {"single shot, no record", SINGLE, 2, 0, 0, {}, {}, 0, 0},
        {"stream ends", STREAM, 0, 1, P, {TO_FLIGHT}, {}, 0, 0},
        {"stream",
         STREAM,
         6,
         0,
         P,
         {k0::F_060082B4, game::F_0606F434},
         {{8, 4, 0},
          {86, 1, 1},
          {263, 1, 10},
          {160, 2, 0x1860},
          {136, 4, 2000},
          {140, 4, (uint32_t)-4000},
          {164, 2, 320},
          {174, 2, 7},
          {A - P + act::MODE_TIMER, 2, 32}},
         54,
         384},
        {"stream, no record", STREAM, 6, 0, 0, {}, {{A - P + act::MODE_TIMER, 2, 32}}, 0, 384},
        {"throw ends", THROW, 3, 1, P, {STAND}, {}, 0, 0},
        {"throw",
         THROW,
         3,
         0,
         P,
         {game::F_0606F434, k0::F_060082B4},
         {{8, 4, A},
          {86, 1, 10},
          {263, 1, 35},
          {160, 2, 0x1880},
          {124, 4, (uint32_t)FX(140)},
          {128, 4, (uint32_t)FX(-78)},
          {136, 4, (uint32_t)FX(2.5)},
          {164, 2, 0x180},
          {176, 2, 960},
          {182, 2, 64}},
         34,
         0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st153_module);
        shooter(f, w.frame, w.end, w.record);
        f.c.r[4] = A;
        f.run(w.entry);
        std::vector<uint32_t> got;
        uint32_t sound = 0, angle = 0;
        for (const call_rec &k : f.calls) {
            if (k.addr == k0::F_06009764 && angle == 0) angle = k.r[4];
            bool helper = false;
            for (uint32_t h : HELPERS) helper = helper || h == k.addr;
            for (uint32_t h : CLEARS) helper = helper || h == k.addr;
            if (helper) continue;
            got.push_back(k.addr);
            if (k.addr == k0::F_060082B4) sound = k.r[4];
            if (k.addr == game::F_0606F434) {
                EXPECT_EQ(gt_hex(k.r[4]), gt_hex(A));
                EXPECT_EQ(gt_hex(k.r[5]), gt_hex(P));
            }
            if (k.addr == game::F_06077FFC) {
                EXPECT_EQ(gt_hex(k.r[4]), gt_hex(REQUEST));
            }
        }
        EXPECT_EQ(got, w.calls);
        if (w.sound) {
            EXPECT_EQ(sound, w.sound);
        }
        if (w.angle) {
            EXPECT_EQ(angle, w.angle);
        }
        for (const field &x : w.fields) {
            SCOPED_TRACE(x.off);
            const uint32_t a = P + x.off;
            const uint32_t v = x.width == 1 ? f.get8(a) : x.width == 2 ? f.get16(a) : f.get32(a);
            EXPECT_EQ(gt_hex(v), gt_hex(x.value));
        }
    }
}

// Entered at its cosine's call inside the frame (R14, R13, R12, PR, MACL, then the 8-byte area with the
// sine in its second halfword): the cosine of R14 through R3, the sine taken from the stack, and the
// shot made and launched as from the head.
TEST(St153FlyerShots, SingleShotFromTheCosineCall) {
    guest_fixture f(&st153_module);
    shooter(f, 2, 0, P);
    const sh2_saves &frame = vs::SAVES_0606E5E0;
    f.c.r[15] -= 4 * frame.n + 8;
    for (int i = 0; i < frame.n; ++i)
        f.put32(f.c.r[15] + 8 + 4 * (frame.n - 1 - i), frame.code[i] == SH2_PR ? SH2_SENTINEL_PR : 0);
    f.put16(f.c.r[15], 0);
    f.put16(f.c.r[15] + 4, 77);
    f.c.r[3] = k0::F_06009772, f.c.r[4] = 0, f.c.r[13] = A, f.c.r[14] = 330;
    EXPECT_EQ(gt_hex(f.run_raw(0x0609C9FEu)), gt_hex(SH2_SENTINEL_PR));
    EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(GT_STACK_TOP));
    std::vector<uint32_t> got;
    for (const call_rec &k : f.calls) {
        if (k.addr == k0::F_06009772) {
            EXPECT_EQ(k.r[4], 330u);
        }
        bool clear = false;
        for (uint32_t h : CLEARS) clear = clear || h == k.addr;
        if (!clear) got.push_back(k.addr);
    }
    const std::vector<uint32_t> want = {k0::F_06009772,   k0::F_060094F4, k0::F_06009478,
                                        game::F_0606F434, k0::F_060082B4, game::F_06077FFC};
    EXPECT_EQ(got, want);
    EXPECT_EQ(gt_hex(f.get32(P + 136)), gt_hex(77u * 32));
    EXPECT_EQ(gt_hex(f.get32(P + 140)), gt_hex((uint32_t) - (200 * 32)));
    EXPECT_EQ(gt_hex(f.get32(P + 8)), gt_hex(A));
    EXPECT_EQ(f.get16(P + 160), 96u);
}

// The stream entered at its projectile's X (R0 = 124, R1 the shooter's X, R2 = 0x3800, R3 the offset,
// R4 = 1, the frame R14, R13, PR, MACL and the 8-byte area with the cosine and the sine): the fields as
// the head writes them, the stats copy, the phase and the end, for either facing and with the
// animation's end (then the flight's starter).
TEST(St153FlyerShots, StreamFromTheProjectilesX) {
    struct row {
        const char *name;
        uint8_t facing, end;
    } rows[] = {{"facing 0", 0, 0}, {"facing 1: the X speed negated", 1, 0}, {"the animation's end", 0, 1}};
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        std::vector<uint8_t> proj, actor;
        std::vector<uint32_t> tail;
        auto scene = [&w](guest_fixture &f) {
            shooter(f, 6, w.end, P);
            f.fill(P, P + 3 * 128, 0xEE);  // a field left unwritten shows
            f.put8(A + act::FACING, w.facing);
            f.put16(A + act::SCALE_X, 0x0180);
            f.put16(A + act::SCALE_Y, 0x00C0);
            f.put16(A + act::SCALE, 0x0140);
            f.put8(A + act::BIT, 3);
            f.put8(A + act::SAVED_SIDE, 9);
            f.put16(A + act::MODE_TIMER, 64);
        };
        auto calls_after_clears = [](const guest_fixture &f) {
            std::vector<uint32_t> v;
            for (const call_rec &k : f.calls) {
                v.push_back(k.addr);
                for (uint32_t h : CLEARS)
                    if (h == k.addr) v.clear();  // from the last clear on
            }
            return v;
        };
        {
            guest_fixture f(&st153_module);
            scene(f);
            f.c.r[4] = A;
            EXPECT_EQ(gt_hex(f.run_raw(STREAM)), gt_hex(SH2_SENTINEL_PR));
            proj = f.get_bytes(P, 3 * 128);
            actor = f.get_bytes(A, 440);
            tail = calls_after_clears(f);
        }
        guest_fixture f(&st153_module);
        scene(f);
        f.put8(P + 186, 1), f.put8(P + 86, 1), f.put8(P + 263, 10), f.put16(P + 160, 0x1860);
        const sh2_saves &frame = vs::SAVES_0606E520;
        f.c.r[15] -= 4 * frame.n + 8;
        for (int i = 0; i < frame.n; ++i)
            f.put32(f.c.r[15] + 8 + 4 * (frame.n - 1 - i), frame.code[i] == SH2_PR ? SH2_SENTINEL_PR : 0);
        f.put16(f.c.r[15], 200);      // the cosine of the angle (the stub's)
        f.put16(f.c.r[15] + 4, 100);  // its sine
        const int32_t side = w.facing ? 1 : -1;
        f.c.r[0] = 124, f.c.r[1] = (uint32_t)FX(100), f.c.r[2] = 0x3800;
        f.c.r[3] = (uint32_t)(side * 0x0180 * 5120), f.c.r[4] = 1, f.c.r[13] = A, f.c.r[14] = P;
        EXPECT_EQ(gt_hex(f.run_raw(0x0609CCB0u)), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(GT_STACK_TOP));
        EXPECT_EQ(f.get_bytes(P, 3 * 128), proj);
        EXPECT_EQ(f.get_bytes(A, 440), actor);
        std::vector<uint32_t> got;
        for (const call_rec &k : f.calls) got.push_back(k.addr);
        EXPECT_EQ(got, tail);
        EXPECT_EQ(f.calls.back().addr, w.end ? TO_FLIGHT : game::F_0606F434);
    }
}

// The throw entered past its block clears (R0 = 186, R2 = 1, R3 = 10, the frame R14, R13, PR, MACL
// pushed): the fields from the type byte on, the stats copy and the sound by the jump.
TEST(St153FlyerShots, ThrowPastTheClears) {
    guest_fixture f(&st153_module);
    shooter(f, 3, 0, P);
    const sh2_saves &frame = vs::SAVES_0606E520;
    f.c.r[15] -= 4 * frame.n;
    for (int i = 0; i < frame.n; ++i)
        f.put32(f.c.r[15] + 4 * (frame.n - 1 - i), frame.code[i] == SH2_PR ? SH2_SENTINEL_PR : 0);
    f.c.r[0] = 186, f.c.r[2] = 1, f.c.r[3] = 10, f.c.r[13] = A, f.c.r[14] = P;
    EXPECT_EQ(gt_hex(f.run_raw(0x0609CE74u)), gt_hex(SH2_SENTINEL_PR));
    EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(GT_STACK_TOP));
    std::vector<uint32_t> got;
    for (const call_rec &k : f.calls) got.push_back(k.addr);
    const std::vector<uint32_t> want = {game::F_0606F434, k0::F_060082B4};
    EXPECT_EQ(got, want);
    EXPECT_EQ(f.calls.back().r[4], 34u);
    EXPECT_EQ(f.get8(P + 186), 1u);
    EXPECT_EQ(f.get8(P + 86), 10u);
    EXPECT_EQ(f.get8(P + 263), 35u);
    EXPECT_EQ(f.get16(P + 160), 0x1880u);
    EXPECT_EQ(gt_hex(f.get32(P + 124)), gt_hex((uint32_t)FX(140)));
    EXPECT_EQ(f.get16(P + 176), 960u);
    EXPECT_EQ(gt_hex(f.get32(P + 8)), gt_hex(A));
}

}  // namespace
