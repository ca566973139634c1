// The stage's actor routine: its state dispatch, the set-up by kind and its attributes, the scales and
// the two arms a running actor goes on to, and the exits (the widened cull, the next state, the
// removal).
#include <gtest/gtest.h>

#include <iterator>

#include "guest/st102/st102.h"
#include "st102_rig.h"

namespace {

constexpr uint32_t A = 0x060C1000u, PARAMS = 0x060C2000u, DIR_ENTRY = 0x060C3000u;
constexpr uint32_t SLOT = 5;

// An actor in slot 5 with the given state and kind; its directory entry, parameter block and the
// placement's stand-in, which puts it at screen (x, y).
void actor(guest_fixture &f, uint16_t state, uint8_t kind, int16_t x = 100, int16_t y = 100) {
    f.fill(A, A + 440, 0);
    f.put16(A + act::STATE, state);
    f.put8(A + act::KIND, kind);
    f.put8(A + act::SLOT, SLOT);
    f.put32(A + act::PARAMS, PARAMS);
    f.put32(PARAMS + 60, 0x12345678u);
    f.put16(A + act::COLOUR, 0x8123);
    f.put8(k0::STORY_PAUSE, 0);
    f.put8(k0::STORY_PARTY + SLOT, 0x80);
    for (int k = 0; k < 3; ++k) f.put32(game::RES_DIR + 16 * kind + 4 * k, DIR_ENTRY + 0x100 * k);
    f.stub(game::F_0606D2BC, [&f, x, y](sh2_ctx &c) {
        f.put16(c.r[4] + 12, (uint16_t)x);
        f.put16(c.r[4] + 14, (uint16_t)y);
    });
    f.stub(k0::F_0600F0A8);
    f.stub(k0::F_060093FA);
    f.stub(k0::F_06005C04);
    f.stub(game::F_0606F0E8);
    f.stub(game::F_0606F474);
    st102_runtime(f);
}

// Runs `entry` inside the routine's frame (the nine words pushed, its PR word 0xA5A50001), R14 the
// actor, R13 0, R12 -1, R11 0x100, and checks that the frame is popped and returned through.
void run_inside(guest_fixture &f, uint32_t entry) {
    for (int k = 8; k >= 0; --k) f.push_arg(0xA5A50000u + k);
    const uint32_t sp = f.c.r[15];
    f.c.r[14] = A, f.c.r[13] = 0, f.c.r[12] = 0xFFFFFFFFu, f.c.r[11] = 0x100;
    f.run_raw(entry);
    EXPECT_EQ(gt_hex(f.c.next), "A5A50001") << "returns through the frame's PR";
    EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp + 36));
    EXPECT_EQ(gt_hex(f.c.r[14]), "A5A50008");
    EXPECT_EQ(gt_hex(f.c.r[8]), "A5A50002");
    EXPECT_EQ(gt_hex(f.c.macl), "A5A50000");
    EXPECT_TRUE(f.misses.empty());
}

TEST(St102Actor, CullOfTheDrawExitWidensBothSidesAndTheTop) {
    struct row {
        const char *name;
        int w, x, y;
        bool drawn;
    } rows[] = {
        {"w0 left edge out", 0, -64, 100, false},
        {"w0 left edge in", 0, -63, 100, true},
        {"w0 right edge in", 0, 383, 100, true},
        {"w0 right edge out", 0, 384, 100, false},
        {"w0 top edge out", 0, 100, -64, false},
        {"w0 bottom edge in", 0, 100, 479, true},
        {"w0 bottom edge out", 0, 100, 480, false},
        {"w32 left out", 32, -96, 100, false},
        {"w32 left in", 32, -95, 100, true},
        {"w32 top out", 32, 100, -96, false},
        {"w32 top in", 32, 100, -95, true},
        {"w32 right in", 32, 415, 100, true},
        {"w32 right out", 32, 416, 100, false},
        {"w53 corner in", 53, -116, -116, true},
        {"w53 right in", 53, 436, 479, true},
        {"w53 left out", 53, -117, 100, false},
        {"w53 right out", 53, 437, 100, false},
        {"w53 top out", 53, 100, -117, false},
        {"w53 bottom stays 480", 53, 100, 480, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f{&st102_module};
        sh2_wide_x = r.w;
        actor(f, 1, 0, (int16_t)r.x, (int16_t)r.y);
        f.c.r[3] = 0xFFFF8123u;
        run_inside(f, st102::F_06099336);
        EXPECT_EQ(calls_to(f, game::F_0606D2BC).size(), 1u) << "placed either way";
        EXPECT_EQ(f.get16(A + act::DRAW_WORD), 0x8123u) << "the draw word either way";
        const auto draws = calls_to(f, k0::F_0600F0A8);
        ASSERT_EQ(draws.size(), r.drawn ? 1u : 0u);
        if (r.drawn) {
            EXPECT_EQ(gt_hex(draws[0].r[4]), gt_hex(A + act::DRAW));
            EXPECT_EQ(gt_hex(draws[0].pr), "A5A50001") << "a tail jump with the frame popped";
        }
    }
    sh2_wide_x = 0;
}

// The task states: the set-up waits while the actors are held, 2 advances (the halfword wraps), 3
// removes the actor, others only return.
TEST(St102Actor, StatesAdvanceRemoveOrReturn) {
    struct row {
        const char *name;
        uint16_t state;
        bool held;
        uint16_t after;
        bool removed;
    } rows[] = {
        {"set-up held waits", 0, true, 0, false}, {"state 2 advances", 2, false, 3, false},
        {"state 2 held too", 2, true, 3, false},  {"state 3 removes", 3, false, 3, true},
        {"state 4 returns", 4, false, 4, false},  {"state 0xFFFF returns", 0xFFFF, false, 0xFFFF, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f{&st102_module};
        actor(f, r.state, 0);
        f.put8(k0::STORY_PAUSE, r.held ? 1 : 0);
        for (uint32_t t : {k0::STORY_PANEL_TABLE, k0::STORY_ACTORS, k0::STORY_SUBTASKS})
            for (uint32_t s = 0; s < 32; ++s) f.put32(t + 4 * s, 0x06070000u + s);
        f.c.r[4] = A;
        f.run(st102::F_06098110);
        EXPECT_EQ(f.get16(A + act::STATE), r.after);
        EXPECT_EQ(calls_to(f, k0::F_06005C04).size(), 0u) << "no set-up";
        const auto freed = calls_to(f, k0::F_060093FA);
        ASSERT_EQ(freed.size(), r.removed ? 1u : 0u);
        for (uint32_t t : {k0::STORY_PANEL_TABLE, k0::STORY_ACTORS, k0::STORY_SUBTASKS})
            for (uint32_t s = 0; s < 32; ++s)
                EXPECT_EQ(f.get32(t + 4 * s), r.removed && s == SLOT ? 0u : 0x06070000u + s) << s;
        if (r.removed) {
            EXPECT_EQ(gt_hex(freed[0].r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(freed[0].pr), gt_hex(SH2_SENTINEL_PR)) << "a tail jump";
            const auto last = calls_to(f, k0::F_0600F0A8);
            ASSERT_EQ(last.size(), 1u);
            EXPECT_EQ(gt_hex(last[0].pr), "060993CA");
            EXPECT_EQ(f.get16(A + act::PATTERN), 0u) << "drawn once more with frame 0";
        }
        EXPECT_EQ(calls_to(f, game::F_0606D2BC).size(), 0u) << "nothing placed";
    }
    // The next state wraps as a halfword; the removal's second half takes R3 and R4 as it finds them.
    guest_fixture f{&st102_module};
    actor(f, 0xFFFF, 0);
    run_inside(f, st102::F_06099378);
    EXPECT_EQ(f.get16(A + act::STATE), 0u);
    actor(f, 0x7FFF, 0);
    run_inside(f, st102::F_06099378);
    EXPECT_EQ(f.get16(A + act::STATE), 0x8000u);
    actor(f, 3, 0);
    f.put32(0x060C4000u, 7);
    f.put32(k0::STORY_SUBTASKS + 8, 7);
    f.c.r[3] = 0x060C4000u;
    f.c.r[4] = 8;
    run_inside(f, 0x060993B8);
    EXPECT_EQ(f.get32(0x060C4000u), 0u);
    EXPECT_EQ(f.get32(k0::STORY_SUBTASKS + 8), 0u);
    EXPECT_EQ(calls_to(f, k0::F_060093FA).size(), 1u);
}

// The set-up by kind: the case the table names (its return point 6 past the case), the common end's
// response word and attributes by the slot's party byte, then state 1.
TEST(St102Actor, SetUpByKindThenAttributes) {
    constexpr uint32_t U = st102::SETUP_BASE, NOTHING = 0;
    struct row {
        const char *name;
        uint8_t kind;
        int16_t value;
        uint32_t callee, ret;
        uint8_t party;
    } rows[] = {
        {"a GAME kind", 0, 186, game::F_0607EEA4, U + 186 + 6, 0x80},
        {"the stage's kind", 1, 296, st102::F_06099AE8, 0, 0x80},
        {"the empty case", 2, 206, st102::EMPTY_STEP, U + 206 + 6, 0},
        {"the case before the end", 3, 872, st102::EMPTY_STEP, 0x0609856E, 0},
        {"the end itself", 4, 878, NOTHING, 0, 0x80},
        {"kind 84, the last entry", 84, 668, game::F_0608403C, U + 668 + 6, 0x7F},
        {"kind 85 skips the table", 85, 186, NOTHING, 0, 0x80},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f{&st102_module};
        actor(f, 0, r.kind);
        f.put8(k0::STORY_PARTY + SLOT, r.party);
        f.put16(st102::SETUP_CASES + 2 * r.kind, (uint16_t)r.value);
        f.put32(st102::KIND_PARAMS + 60, 0x12345678u);
        for (uint32_t a : {game::F_0607EEA4, st102::EMPTY_STEP, game::F_0608403C}) f.stub(a);
        f.c.r[4] = A;
        f.run(st102::F_06098110);
        const auto init = calls_to(f, k0::F_06005C04);
        ASSERT_EQ(init.size(), 1u);
        EXPECT_EQ(gt_hex(init[0].r[4]), gt_hex(A + act::DRAW));
        EXPECT_EQ(gt_hex(init[0].pr), "0609817C");
        if (r.callee == st102::F_06099AE8) {
            EXPECT_EQ(gt_hex(f.get32(A + act::PARAMS)), "0609370C") << "the stage's own set-up ran";
            EXPECT_EQ(f.get16(A + act::SCALE), 0x100u);
        } else if (r.callee != NOTHING) {
            const auto k = calls_to(f, r.callee);
            ASSERT_EQ(k.size(), 1u) << "one call";
            EXPECT_EQ(gt_hex(k[0].r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(k[0].pr), gt_hex(r.ret));
        } else {
            EXPECT_EQ(calls_to(f, st102::EMPTY_STEP).size() + calls_to(f, game::F_0607EEA4).size(), 0u);
        }
        EXPECT_EQ(f.get16(A + act::RESPONSE), 0x5678u) << "the parameter block's longword +60";
        const bool computer = r.party & 0x80;
        const auto attr = calls_to(f, computer ? game::F_0606F474 : game::F_0606F0E8);
        ASSERT_EQ(attr.size(), 1u);
        EXPECT_EQ(calls_to(f, computer ? game::F_0606F0E8 : game::F_0606F474).size(), 0u);
        EXPECT_EQ(gt_hex(attr[0].pr), computer ? "0609858C" : "06098596");
        EXPECT_EQ(f.get16(A + act::STATE), 1u);
        EXPECT_EQ(f.get8(A + act::BIT), SLOT);
        EXPECT_EQ(f.get16(A + act::STRETCH_X), 256u);
        EXPECT_EQ(f.get16(A + act::STRETCH_Y), 256u);
        EXPECT_EQ(f.get16(A + act::FRAME_TIMER), 0xFFFFu);
        EXPECT_EQ(f.get8(A + act::FRAME_LEN), 8u);
        EXPECT_EQ(gt_hex(f.get32(A + act::PATTERN_TABLE)), gt_hex(DIR_ENTRY));
        EXPECT_EQ(gt_hex(f.get32(A + act::ANIM)), gt_hex(DIR_ENTRY + 0x100));
        EXPECT_EQ(gt_hex(f.get32(A + act::BOXES)), gt_hex(DIR_ENTRY + 0x200));
        EXPECT_EQ(calls_to(f, k0::F_0600F0A8).size(), 0u) << "the set-up frame draws nothing";
    }
    // A case the module does not know is the image's own code: a jump to it, inside the frame.
    guest_fixture f{&st102_module};
    actor(f, 0, 6);
    f.put16(st102::SETUP_CASES + 12, 1000);
    st102_frame_exit_stub(f, st102::SETUP_BASE + 1000);
    f.c.r[4] = A;
    f.run(st102::F_06098110);
    EXPECT_EQ(calls_to(f, st102::SETUP_BASE + 1000).size(), 1u);
    EXPECT_EQ(f.get16(A + act::STATE), 0u) << "the common end is the jumped-to code's";
}

// State 1: the scales (rounded toward zero), then while held the frame's look and the drawing, else a
// jump to the frame body's arm by the gauge's sign with the registers it takes.
TEST(St102Actor, RunningScalesThenDrawOnlyOrTheFrameBody) {
    struct row {
        const char *name;
        bool held;
        int16_t gauge;
        uint32_t arm;
    } rows[] = {
        {"held: drawn in place", true, 0, 0},
        {"gauge 0: the first arm", false, 0, st102::F_060985E4},
        {"gauge -1: the second arm", false, -1, st102::F_0609864E},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f{&st102_module};
        actor(f, 1, 0);
        f.put8(k0::STORY_PAUSE, r.held ? 1 : 0);
        f.put16(A + act::SCALE, 0xFFFF);
        f.put16(A + act::STRETCH_X, 255);
        f.put16(A + act::STRETCH_Y, 512);
        f.put16(A + act::STUN, (uint16_t)r.gauge);
        f.put16(A + act::TICKS, 48);
        f.put8(A + act::FACING, 0x01);
        f.put8(A + act::FRAME_FLIP, 0x10);
        f.put8(A + act::BOX_PAT, 0x9A);
        sh2_ctx seen{};
        for (uint32_t a : {st102::F_060985E4, st102::F_0609864E}) st102_frame_exit_stub(f, a, &seen);
        f.c.r[4] = A;
        f.run(st102::F_06098110);
        EXPECT_EQ(f.get16(A + act::SCALE_X), 0u) << "-255 / 256 rounds toward zero";
        EXPECT_EQ(f.get16(A + act::SCALE_Y), 0xFFFEu);
        const auto div = calls_to(f, k0::F_0601B6A0);
        ASSERT_EQ(div.size(), 2u);
        EXPECT_EQ(gt_hex(div[0].pr), "060985AC");
        EXPECT_EQ(gt_hex(div[1].pr), "060985C4");
        if (r.held) {
            EXPECT_EQ(f.get16(A + act::FLIP), 0x110u);
            EXPECT_EQ(f.get16(A + act::PATTERN), 0x9Au);
            EXPECT_EQ(f.get16(A + act::DRAW_WORD), 0x8123u);
            EXPECT_EQ(calls_to(f, k0::F_0600F0A8).size(), 1u);
            continue;
        }
        EXPECT_EQ(calls_to(f, r.arm).size(), 1u);
        EXPECT_EQ(seen.r[4], 48u);
        EXPECT_EQ(seen.r[14], A);
        EXPECT_EQ(seen.r[13], 0u);
        EXPECT_EQ(seen.r[12], 0xFFFFFFFFu);
        EXPECT_EQ(seen.r[11], 0x100u);
        if (r.arm == st102::F_060985E4) {
            EXPECT_EQ(seen.r[1], 48u);
            EXPECT_EQ(gt_hex(seen.r[2]), gt_hex(k0::F_0601B7A4));
            EXPECT_EQ(seen.r[3], 0u);
            EXPECT_EQ(seen.t, 1u);
        } else {
            EXPECT_EQ(gt_hex(seen.r[3]), gt_hex(k0::F_0601B7A4));
            EXPECT_EQ(seen.t, 0u);
        }
        EXPECT_EQ(calls_to(f, k0::F_0600F0A8).size(), 0u);
    }
}

}  // namespace
