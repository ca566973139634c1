// The fighter's motion mode 29, the leap with its ring of sparks: the counter's sound and sparks, the
// spark's place and fields, the flight, touch-down and the end; and the entries inside.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st242/module.h"
#include "guest/st242/st242.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = 0x060C1000u, SP = 0x060C2000u, REQ = game::SPAWN_REQUEST;
constexpr int32_t M = 0x10000;

// One fighter in mid-leap, 30 units above the floor and rising by 6 per frame, with the callees
// stubbed. As some stubs capture this, the rig must not be copied or moved.
struct leap_rig {
    guest_fixture f{&st242_module};
    uint32_t spark = SP;
    leap_rig() {
        for (uint32_t s :
             {k0::F_060082B4, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
              game::F_0606CDB8, game::F_0606F434, game::F_0607862C, game::F_0606AA00})
            f.stub(s);
        // Signed on purpose: the counter can be negative, and -64 % 64 must give 0 while -1 % 2
        // must not.
        f.stub(k0::F_0601B7A4, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]); });
        f.stub(k0::F_0601B6A0, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]); });
        // Sine and cosine that only tell angle 0 from the rest: (0, 0x2000) at 0 and (0x1000, 0)
        // elsewhere. One of the two is thus zero each time, and an offset can be traced to its
        // axis.
        f.stub(k0::F_06009764, [](sh2_ctx &c) { c.r[0] = c.r[4] == 0 ? 0u : 0x1000u; });
        f.stub(k0::F_06009772, [](sh2_ctx &c) { c.r[0] = c.r[4] == 0 ? 0x2000u : 0u; });
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = (c.r[4] + 127) / 128; });
        f.stub(k0::F_06009478, [this](sh2_ctx &c) { c.r[0] = spark; });
        f.fill(A, A + 440, 0);
        // A pattern instead of zero, so that a field the code never wrote reads back as 0xEE bytes
        // and differs from one written as 0.
        f.fill(SP, SP + 320, 0xEE);
        f.put32(A + act::X, 100 * M);
        f.put32(A + act::HEIGHT, 50 * M);
        f.put32(A + act::FLOOR, 80 * M);
        f.put32(A + act::DEPTH, 16 * M);
        // The spark's numbers derive from this word: 384 / 32 = 12, four times that is the radius
        // 48, and 384 << 10 is an upward speed of 6 units.
        f.put32(A + act::MOTION_WORD, 384);
        f.put16(A + act::SCALE, 0x100);
        f.put16(A + act::SCALE_X, 0x100);
        f.put16(A + act::SCALE_Y, 0x100);
        f.put16(A + act::DEPTH_BIAS, 9);
        f.put8(A + act::BIT, 3);
        f.put8(A + act::FRAME, 3);
        f.put32(A + act::VHEIGHT, (uint32_t)(-6 * M));
        f.put32(A + act::AHEIGHT, 0x4000);
        f.c.r[4] = A;
    }
    // Counts the recorded calls to addr; each comparison adds 0 or 1.
    size_t count(uint32_t addr) const {
        size_t n = 0;
        for (const call_rec &c : f.calls) n += c.addr == addr;
        return n;
    }
};

// Each row enters at a different state of the leap. The landing mark is tested first, then the
// frame, then the byte at 92, which separates the counting phase from the flight.
TEST(St242FighterLeap, Frames) {
    struct row {
        const char *name;
        uint8_t landings, frame, byte92, end;
        int16_t counter;
        int32_t vx, ax, height;
        bool sound, spark;
        // The counter moves on only in the counting phase. The sound plays on multiples of 64,
        // negative ones included; the spark comes on even counts, as Spark shows with 2.
        int16_t counter_after;
        // The acceleration goes in before the position: 0x1000 - 0x3000 leaves a speed of -0x2000,
        // and X moves by that new speed in the same frame.
        int32_t vx_after, x_after;
        uint32_t tail;  // 0: none
    };
    const row rows[] = {
        {"counter 0: sound and a spark", 0, 3, 0, 0, 0, 0x1000, -0x3000, 50 * M, true, true, 1, -0x2000,
         100 * M - 0x2000, 0},
        {"counter 1: no spark", 0, 3, 0, 0, 1, 0, 0, 50 * M, false, false, 2, 0, 100 * M, 0},
        {"counter 64: the sound again", 0, 3, 0, 0, 64, 0, 0, 50 * M, true, true, 65, 0, 100 * M, 0},
        {"counter -64: the sound too", 0, 3, 0, 0, -64, 0, 0, 50 * M, true, true, -63, 0, 100 * M, 0},
        {"counter -1: no spark", 0, 3, 0, 0, -1, 0, 0, 50 * M, false, false, 0, 0, 100 * M, 0},
        {"frame 2: nothing at all", 0, 2, 0, 0, 0, 2 * M, 0, 50 * M, false, false, 0, 2 * M, 100 * M, 0},
        {"after touch-down: the end test only", 1, 3, 0, 1, 0, 2 * M, 0, 50 * M, false, false, 0, 2 * M,
         100 * M, game::F_0606AA00},
        {"byte 255 in the air: the flight only", 0, 3, 255, 0, 0, 2 * M, 0, 50 * M, false, false, 0, 2 * M,
         102 * M, 0},
        {"byte 255 at the floor: touch-down", 0, 3, 255, 1, 0, 2 * M, 0, 86 * M, false, false, 0, 2 * M,
         102 * M, game::F_0607862C},
        {"at the floor, byte not 255: no touch-down", 0, 3, 0, 0, 1, 0, 0, 79 * M, false, false, 2, 0,
         100 * M, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        leap_rig h;
        h.f.put8(A + 282, w.landings);
        h.f.put8(A + act::FRAME, w.frame);
        // 255 here selects the flight, which moves the fighter and leaves the counter alone.
        h.f.put8(A + 92, w.byte92);
        h.f.put8(A + act::ANIM_END, w.end);
        h.f.put16(A + 180, (uint16_t)w.counter);
        h.f.put32(A + act::VX, (uint32_t)w.vx);
        h.f.put32(A + act::AX, (uint32_t)w.ax);
        // The touch-down row starts at 86, and the rise of 6 brings it to exactly 80, the floor,
        // so equality must already count as landed.
        h.f.put32(A + act::HEIGHT, (uint32_t)w.height);
        h.f.run(st242::F_060A1C74);
        EXPECT_EQ(h.count(k0::F_060082B4), w.sound ? 1u : 0u);
        EXPECT_EQ(h.count(k0::F_06009478), w.spark ? 1u : 0u);
        EXPECT_EQ((int16_t)h.f.get16(A + 180), w.counter_after);
        EXPECT_EQ(gt_hex(h.f.get32(A + act::VX)), gt_hex((uint32_t)w.vx_after));
        EXPECT_EQ(gt_hex(h.f.get32(A + act::X)), gt_hex((uint32_t)w.x_after));
        if (w.tail) {
            EXPECT_EQ(h.f.calls.back().addr, w.tail);
            // The return address is the one the routine was entered with, so the last call is a
            // jump and not a call.
            EXPECT_EQ(h.f.calls.back().pr, h.f.entry.pr);
        }
        // Landing fixes the height to the floor, goes from frame 3 to 4 and sets the mark at 282,
        // so that the next run takes the end test. The effect request gets the floor's height.
        if (w.tail == game::F_0607862C) {
            EXPECT_EQ(h.f.get32(A + act::HEIGHT), (uint32_t)(80 * M));
            EXPECT_EQ(h.f.get8(A + act::FRAME), 4u);
            EXPECT_EQ(h.f.get8(A + 282), 1u);
            EXPECT_EQ(h.f.get32(REQ + 8), (uint32_t)(80 * M));
            EXPECT_EQ(h.f.calls.back().r[4], REQ);
            // The row sets ANIM_END as well, so this shows that the end test waits for a later
            // frame.
            EXPECT_EQ(h.count(game::F_0606AA00), 0u) << "the effect instead of the end test";
        }
        if (w.frame > 2 && !w.landings && w.byte92 != 255) {
            EXPECT_EQ(gt_hex(h.f.get32(A + act::AHEIGHT)), "00004000") << "rising: the acceleration kept";
        }
    }
}

// The spark: q = 384 / 32 = 12, r = 48; at angle 0 the sine 0 and the cosine 0x2000, at angle 64 the
// sine 0x1000 (each times the scale 0x100, over 256).
TEST(St242FighterLeap, Spark) {
    // The two counters give the two angles described above, so each moves the spark along one
    // axis: 48 * 0x1000 is 3 units in X, 48 * 0x2000 is 6 units in depth.
    for (int16_t counter : {0, 2}) {
        SCOPED_TRACE(counter);
        leap_rig h;
        h.f.put16(A + 180, (uint16_t)counter);
        h.f.run(st242::F_060A1C74);
        EXPECT_EQ(h.f.get8(SP + obj::KIND), 1u);
        EXPECT_EQ(h.f.get8(SP + act::ACTION), 10u);
        EXPECT_EQ(h.f.get8(SP + act::MOTION), 35u);
        EXPECT_EQ(h.f.get16(SP + obj::COLOUR), 0x1880u);
        EXPECT_EQ(gt_hex(h.f.get32(SP + obj::X)), gt_hex((uint32_t)(100 * M + (counter ? 48 * 0x1000 : 0))));
        EXPECT_EQ(h.f.get32(SP + obj::HEIGHT), (uint32_t)(80 * M)) << "on the floor";
        EXPECT_EQ(gt_hex(h.f.get32(SP + obj::DEPTH)),
                  gt_hex((uint32_t)(16 * M - (counter ? 0 : 48 * 0x2000))));
        // Minus 6 units per frame: 384 << 10 is 0x60000.
        EXPECT_EQ(gt_hex(h.f.get32(SP + obj::VHEIGHT)), gt_hex(0u - (384u << 10)));
        EXPECT_EQ(h.f.get32(SP + obj::VX), 0u);
        EXPECT_EQ(h.f.get16(SP + obj::SCALE), 384u);
        EXPECT_EQ(h.f.get16(SP + 182), 32u);
        EXPECT_EQ(h.f.get16(SP + 176), 0u);
        EXPECT_EQ(h.f.get8(SP + act::BIT), 0xFFu) << "3 - 4 wraps";
        EXPECT_EQ(h.f.get16(SP + obj::DEPTH_BIAS), 9u);
        EXPECT_EQ(h.f.get32(SP + 8), 0xEEEEEEEEu) << "no parent written";
        EXPECT_EQ(h.count(game::F_0606F434), 1u);
    }
    // With no room for a spark the setup is skipped, but the counter still advances, so later
    // sparks keep their timing.
    leap_rig h;
    h.spark = 0;
    h.f.run(st242::F_060A1C74);
    EXPECT_EQ(h.count(game::F_0606F434), 0u);
    EXPECT_EQ(h.f.get16(A + 180), 1u) << "the counter moves on";
}

// The entries inside with the frame built (R14, R13, R12, R11, PR, MACL, two words).
TEST(St242FighterLeap, EntriesInside) {
    struct row {
        const char *name;
        uint32_t entry;
        // How many words are already on the stack. The first row has only R14 there, because the
        // code after that entry pushes the rest itself.
        int pushed;
        uint32_t r0, r2, r3, r4, r5, r6, r7, r13, macl;
        size_t allocs, stats;
        uint32_t x;  // the spark's X after
    };
    // The value X keeps when the entry lies behind the code that stores it, or on a path without a
    // spark.
    const uint32_t E = 0xEEEEEEEEu;
    const row rows[] = {
        {"060A1C78: on from R14's push", 0x060A1C78, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1,
         100 * M + 48 * 0x1000},
        {"060A1CA0: the end test", 0x060A1CA0, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, E},
        {"060A1CE0: the spark of counter 2", 0x060A1CE0, 8, 0, 0, 0, 0, 0, 0, 0, 2, 0, 1, 1,
         100 * M + 48 * 0x1000},
        {"060A1D16: its blocks", 0x060A1D16, 8, 0, 0, 0, 0, 0, 0, 0, SP, 0, 0, 1, 100 * M},
        {"060A1D4C: its motion mode", 0x060A1D4C, 8, 86, 35, 10, 0, 0, 32, 0, SP, 0, 0, 1, 100 * M},
        {"060A1D82: its X", 0x060A1D82, 8, 0, 0, 0x00640000, 48, 0, 0, 256, SP, 0x100, 0, 1, 0x00640100},
        {"060A1DA4: its depth", 0x060A1DA4, 8, 0x20, 0, 0, 48, 0, 0, 0, SP, 0, 0, 1, E},
        {"060A1DBE: its speeds", 0x060A1DBE, 8, obj::VX, 0, 0xFFFA0000u, 0, 0, 0, 0, SP, 0, 0, 1, E},
        {"060A1E3A: its size on", 0x060A1E3A, 8, obj::DEPTH_BIAS, 0, 0, 0, SP, 32, 0, SP, 0, 0, 1, E},
        {"060A1E7A: the X speed stopped", 0x060A1E7A, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, E},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        leap_rig h;
        // Nonzero, so that the last row can show the speed being stopped.
        h.f.put32(A + act::VX, 2 * M);
        h.f.put16(A + 180, 2);
        // Index of PR in the push order. A row with one pushed word never reaches it, and PR is
        // then saved by the routine.
        const int pr_at = 4;  // R14, R13, R12, R11, PR, MACL
        for (int i = 0; i < w.pushed; ++i) h.f.push_arg(i == 0 ? 0x0A000000u : i == pr_at ? 0x06001230u : 0u);
        h.f.c.r[0] = w.r0, h.f.c.r[2] = w.r2, h.f.c.r[3] = w.r3, h.f.c.r[4] = w.r4, h.f.c.r[5] = w.r5;
        // R11 holds 384, the motion word, and R12 zero, as the skipped head would have set them.
        h.f.c.r[6] = w.r6, h.f.c.r[7] = w.r7, h.f.c.r[11] = 384, h.f.c.r[12] = 0, h.f.c.r[13] = w.r13;
        h.f.c.r[14] = A, h.f.c.macl = w.macl;
        h.f.run_raw(w.entry);
        EXPECT_EQ(gt_hex(h.f.c.r[14]), "0A000000");
        EXPECT_EQ(gt_hex(h.f.c.r[15]), gt_hex(GT_STACK_TOP));
        EXPECT_EQ(h.count(k0::F_06009478), w.allocs);
        EXPECT_EQ(h.count(game::F_0606F434), w.stats);
        // In the 060A1D82 row X is R3 plus the 0x100 given in MACL, 0x00640100, so the sum is made
        // from the registers and not worked out again.
        EXPECT_EQ(gt_hex(h.f.get32(SP + obj::X)), gt_hex(w.x));
        if (w.entry == 0x060A1E7A) {
            EXPECT_EQ(h.f.get32(A + act::VX), 0u);
        }
        // From the registers alone: 48 * 0x20 is 0x600, taken from the fighter's depth of 16
        // units.
        if (w.entry == 0x060A1DA4) {
            EXPECT_EQ(gt_hex(h.f.get32(SP + obj::DEPTH)), gt_hex((uint32_t)(16 * M - 48 * 0x20)));
        }
        // R3 comes in as 0xFFFA0000, minus 6 units, and is stored as the spark's vertical speed.
        if (w.entry == 0x060A1DBE) {
            EXPECT_EQ(h.f.get32(SP + obj::VHEIGHT), 0xFFFA0000u);
        }
    }
}

}  // namespace
