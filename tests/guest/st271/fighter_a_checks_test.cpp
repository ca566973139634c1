// Fighter A's movement and attack checks: which action each pad state starts (by its starter or
// GAME.BIN's setter), the facing stores, the completed flags they consume, the attack check's answer,
// and the attack check's inner entries inside their frame.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st271/st271.h"
#include "runtime.h"

namespace {

// Runs guest SH-2 routines on an actor built in memory and checks which starter each input reaches
// and what is left behind. Every table row gets a fresh rig: the actor's fields are set, the
// routine runs, and the log of stubbed calls is compared with the one address expected, or with
// none. The first two tests run a whole check; the third enters the attack check in its middle, so
// it must first build the stack frame and the registers that the skipped instructions would have
// left.
constexpr uint32_t A = 0x060C2000u;
// The command slots are four bytes apart and the byte at +2 is the completed flag that the attack
// check tests and clears: slot 2's lies at COMMANDS + 10, slot 3's at + 14, slot 4's at + 18.
constexpr uint32_t S2 = act::COMMANDS + 4 * 2 + 2, S3 = act::COMMANDS + 4 * 3 + 2,
                   S4 = act::COMMANDS + 4 * 4 + 2;

// A fighter A actor of zeros, R4 = the actor; every starter and setter the checks reach recorded.
struct checks_rig {
    guest_fixture f{&st271_module};
    checks_rig() {
        f.fill(A, A + 448, 0);
        // Each stub answers 0x77, which the attack check must not hand on: its tests expect R0 = 1
        // after a start, so a starter's own answer leaking through would fail.
        for (uint32_t a : {game::F_0606C25C, st271::F_0609FC72, game::F_0606AAAC, game::F_0606AB1C,
                           game::F_0606AA00, st271::F_0609FBE2, st271::F_0609FC14, st271::F_0609FCC0,
                           st271::F_0609FD40, st271::F_0609FC9E, game::F_0606AF0C, game::F_0606AF3E})
            f.stub(a, [](sh2_ctx &c) { c.r[0] = 0x77; });
        f.c.r[4] = A;
    }
    // Keeps order and repeats, so equality with a one-element list proves both the target and that
    // no second stub was called.
    std::vector<uint32_t> addrs() const {
        std::vector<uint32_t> v;
        for (const call_rec &r : f.calls) v.push_back(r.addr);
        return v;
    }
};

TEST(St271FighterAChecks, MovementStartsOneActionByTheHeldWord) {
    // flag goes to the byte at act::CROUCH, which the row names call the action flag. The rows
    // with facing 2 show that such a value blocks turning and walking but not standing up.
    struct row {
        const char *name;
        uint32_t held, action, facing, flag;
        uint32_t to;  // the starter jumped to, 0: nothing
        uint32_t facing_after;
    };
    const uint32_t PLANE = game::F_0606C25C, FLY = st271::F_0609FC72, TURN = game::F_0606AAAC,
                   WALK = game::F_0606AB1C, STAND = game::F_0606AA00;
    // Several rows pin down an order of tests: 0x0810 carries a plane bit and 0x10 yet goes to
    // PLANE, and 0x10 in action 22 goes to FLY although no direction is held, which alone would
    // mean STAND.
    const row rows[] = {
        {"a plane bit wins over every other test", 0x0810, 22, 0, 1, PLANE, 0},
        {"plane bit 0x8000 in action 25", 0x8000, 25, 1, 0, PLANE, 1},
        {"held 0x10 while walking: action 52", 0x0010, 22, 0, 0, FLY, 0},
        {"held 0x10 in action 25 is ignored", 0x0010, 25, 0, 0, 0, 0},
        {"facing 0 holding 0x40 turns in any action", 0x0040, 120, 0, 0, TURN, 1},
        {"facing 1 holding 0x80 turns", 0x0080, 16, 1, 0, TURN, 0},
        {"the action flag set: no turn", 0x0040, 16, 0, 1, 0, 0},
        {"no turn in action 17", 0x0040, 17, 0, 0, 0, 0},
        {"standing, facing 0, 0x80: walk", 0x0080, 16, 0, 0, WALK, 0},
        {"action 1, facing 1, 0x40: walk", 0x0040, 1, 1, 0, WALK, 1},
        {"a diagonal does not walk", 0x00A0, 16, 0, 0, 0, 0},
        {"the action flag set: no walk", 0x0080, 16, 0, 1, 0, 0},
        {"walking, the directions released: stand", 0x0000, 22, 0, 0, STAND, 0},
        {"walking with 0x80 held goes on", 0x0080, 22, 0, 0, 0, 0},
        {"walking, only buttons held: stand", 0x0005, 22, 1, 1, STAND, 1},
        {"facing 2 neither turns nor walks", 0x0040, 16, 2, 0, 0, 2},
        {"facing 2 still stands up from a walk", 0x0000, 22, 2, 0, STAND, 2},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        checks_rig g;
        g.f.put16(A + act::HELD, w.held);
        g.f.put8(A + act::ACTION, w.action);
        g.f.put8(A + act::FACING, w.facing);
        g.f.put8(A + act::CROUCH, w.flag);
        g.f.run(st271::F_060A135A);
        // Must be fatal, because calls[0] is read next and an empty log has no such element. A
        // failure also ends the test, so later rows do not run.
        ASSERT_EQ(g.addrs(), w.to ? std::vector<uint32_t>{w.to} : std::vector<uint32_t>{});
        if (w.to) {
            EXPECT_EQ(gt_hex(g.f.calls[0].r[4]), gt_hex(A));
            // The check leaves PR alone when it jumps, so the starter returns straight to the
            // check's caller.
            EXPECT_EQ(gt_hex(g.f.calls[0].pr), gt_hex(SH2_SENTINEL_PR)) << "a tail jump";
        }
        EXPECT_EQ(g.f.get8(A + act::FACING), w.facing_after);
        // The facing byte is the one RAM change allowed; the action, the flag and the held word
        // must come out as they went in.
        g.f.expect_ram_only({{A + act::FACING, A + act::FACING + 1}});
    }
}

TEST(St271FighterAChecks, AttackByCommandsDirectionAndButtons) {
    // A slot that starts something is cleared and the others stay: flags 1, 1, 1 in action 16 give
    // RUN and become 0, 1, 1.
    struct row {
        const char *name;
        uint32_t action, s2, s3, s4, held, pressed;
        uint32_t to;  // the starter called, 0: none
        uint32_t facing_after, s2_after, s3_after, s4_after;
    };
    const uint32_t RUN = st271::F_0609FBE2, BACK = st271::F_0609FC14, NEAR = st271::F_0609FCC0,
                   FAR = st271::F_0609FD40, LOW = st271::F_0609FC9E, A160 = game::F_0606AF0C,
                   A161 = game::F_0606AF3E;
    // Commands come before buttons. With 0x0005 pressed 0x01 wins over 0x04; 0x00A0 held acts as
    // 0x80 and 0x0060 as 0x40, while 0x80 and 0x40 together start nothing.
    const row rows[] = {
        {"slot 2: the run facing 0", 16, 1, 1, 1, 0, 1, RUN, 0, 0, 1, 1},
        {"slot 3: the run facing 1", 16, 0, 1, 1, 0, 1, RUN, 1, 0, 0, 1},
        {"slot 2 read as 1 exactly", 16, 2, 0, 0, 0, 0, 0, 5, 2, 0, 0},
        {"running: slots 2 and 3 kept, slot 4 taken", 23, 1, 1, 1, 0x80, 1, BACK, 5, 1, 1, 0},
        {"action 24: slot 4 not looked at", 24, 0, 0, 1, 0, 0, 0, 5, 0, 0, 1},
        {"action 24 runs on slot 2", 24, 1, 0, 0, 0, 0, RUN, 0, 0, 0, 0},
        {"slot 4 wins over the buttons", 16, 0, 0, 1, 0, 1, BACK, 5, 0, 0, 0},
        {"no direction, both buttons: 128.0 ahead", 16, 0, 0, 0, 0x0000, 0x0005, NEAR, 5, 0, 0, 0},
        {"no direction, 0x04: action 160", 16, 0, 0, 0, 0x0000, 0x0004, A160, 5, 0, 0, 0},
        {"0x80, 0x01: 256.0 ahead", 16, 0, 0, 0, 0x0080, 0x0001, FAR, 5, 0, 0, 0},
        {"0x40, 0x04: action 161", 16, 0, 0, 0, 0x0040, 0x0004, A161, 5, 0, 0, 0},
        {"0x20, 0x01: action 170", 16, 0, 0, 0, 0x0020, 0x0001, LOW, 5, 0, 0, 0},
        {"0x20, 0x04: action 160", 16, 0, 0, 0, 0x0020, 0x0004, A160, 5, 0, 0, 0},
        {"0xA0, 0x01: 256.0 ahead", 16, 0, 0, 0, 0x00A0, 0x0001, FAR, 5, 0, 0, 0},
        {"0x60, 0x04: action 161", 16, 0, 0, 0, 0x0060, 0x0004, A161, 5, 0, 0, 0},
        {"0xC0 held: nothing", 16, 0, 0, 0, 0x00C0, 0x0005, 0, 5, 0, 0, 0},
        {"only 0x10 held: nothing", 16, 0, 0, 0, 0x0010, 0x0001, 0, 5, 0, 0, 0},
        {"no button: nothing", 16, 0, 0, 0, 0x0000, 0x00F2, 0, 5, 0, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        checks_rig g;
        g.f.put8(A + act::ACTION, w.action);
        // 5 is neither of the facings the check stores, so 0 or 1 afterwards proves a write and 5
        // proves there was none.
        g.f.put8(A + act::FACING, 5);
        g.f.put8(A + S2, w.s2);
        g.f.put8(A + S3, w.s3);
        g.f.put8(A + S4, w.s4);
        g.f.put16(A + act::HELD, w.held);
        g.f.put16(A + act::PRESSED, w.pressed);
        g.f.run(st271::F_060A1468);
        ASSERT_EQ(g.addrs(), w.to ? std::vector<uint32_t>{w.to} : std::vector<uint32_t>{});
        if (w.to) {
            EXPECT_EQ(gt_hex(g.f.calls[0].r[4]), gt_hex(A));
        }
        EXPECT_EQ(g.f.c.r[0], w.to ? 1u : 0u);
        EXPECT_EQ(g.f.get8(A + act::FACING), w.facing_after);
        EXPECT_EQ(g.f.get8(A + S2), w.s2_after);
        EXPECT_EQ(g.f.get8(A + S3), w.s3_after);
        EXPECT_EQ(g.f.get8(A + S4), w.s4_after);
    }
}

TEST(St271FighterAChecks, AttackInnerEntriesInsideTheFrame) {
    // r0 to t are loaded into registers, s2 and s4 into memory. Where the two disagree the
    // register must win: R7 = 0x20 gives F_0609FC9E, although the held word in memory is 0, which
    // would give F_0609FCC0.
    struct row {
        const char *name;
        uint32_t entry;
        uint32_t r0, r3, r5, r7, t;
        uint32_t s2, s4;
        uint32_t to;
        uint32_t r0_after, s2_after, s4_after;
    };
    const row rows[] = {
        {"060A1496: slot 2's run whatever its flag", st271::F_060A1496, 0, 0, 0, 0, 0, 0, 0,
         st271::F_0609FBE2, 1, 0, 0},
        {"060A14CA: the flag at R0", st271::F_060A14CA, S4, 0, 0, 0, 0, 0, 1, st271::F_0609FC14, 1, 0, 0},
        {"060A14CA: then the held word R7, not +418", st271::F_060A14CA, S2, 0, 0, 0x20, 0, 0, 0,
         st271::F_0609FC9E, 1, 0, 0},
        {"060A14F6: T = 0 is the press 0x01", st271::F_060A14F6, 0, 0, 0, 0, 0, 0, 0, st271::F_0609FCC0, 1, 0,
         0},
        {"060A14F6: T = 1 and R5 = 4", st271::F_060A14F6, 0, 0, 4, 0, 1, 0, 0, game::F_0606AF0C, 1, 0, 0},
        {"060A14F6: T = 1 and R5 = 0", st271::F_060A14F6, 0, 0, 0, 0, 1, 1, 1, 0, 0, 1, 1},
        {"060A1522 calls R3", st271::F_060A1522, 0, st271::F_0609FD40, 0, 0, 0, 1, 1, st271::F_0609FD40, 1, 1,
         1},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        checks_rig g;
        g.f.put8(A + S2, w.s2);
        g.f.put8(A + S4, w.s4);
        g.f.put16(A + act::PRESSED, 0x0001);  // the entries past the press reads go by the registers
        // Taken before the frame is pushed, since the exit has to bring R15 back to this value.
        const uint32_t sp = g.f.c.r[15];
        // Push order is R14, R13, R12, PR and one more longword. The three distinct values show
        // that each register gets its own slot back.
        g.f.push_arg(0x1111EEEEu);
        g.f.push_arg(0x2222DDDDu);
        g.f.push_arg(0x3333CCCCu);
        g.f.push_arg(SH2_SENTINEL_PR);
        g.f.push_arg(0);
        g.f.c.r[14] = A;
        g.f.c.r[13] = 0;
        g.f.c.r[12] = 1;
        // A false R4: the starter must still receive the actor, so the routine has to take it from
        // R14.
        g.f.c.r[4] = 0x0BADBAD0u;
        g.f.c.r[0] = w.r0;
        g.f.c.r[3] = w.r3;
        g.f.c.r[5] = w.r5;
        g.f.c.r[7] = w.r7;
        g.f.c.t = w.t;
        // The live PR is false too, so ending at the sentinel proves that the return address came
        // from the frame.
        g.f.c.pr = 0x0F0F0F0Fu;
        EXPECT_EQ(gt_hex(g.f.run_raw(w.entry)), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(gt_hex(g.f.c.r[14]), "1111EEEE");
        EXPECT_EQ(gt_hex(g.f.c.r[13]), "2222DDDD");
        EXPECT_EQ(gt_hex(g.f.c.r[12]), "3333CCCC");
        EXPECT_EQ(gt_hex(g.f.c.r[15]), gt_hex(sp));
        ASSERT_EQ(g.addrs(), w.to ? std::vector<uint32_t>{w.to} : std::vector<uint32_t>{});
        if (w.to) {
            EXPECT_EQ(gt_hex(g.f.calls[0].r[4]), gt_hex(A));
        }
        EXPECT_EQ(g.f.c.r[0], w.r0_after);
        EXPECT_EQ(g.f.get8(A + S2), w.s2_after);
        EXPECT_EQ(g.f.get8(A + S4), w.s4_after);
    }
}

}  // namespace
