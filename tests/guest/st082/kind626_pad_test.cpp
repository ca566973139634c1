// The fighter kind of case 626: its pad movement.
#include <gtest/gtest.h>

#include "kind626_rig.h"

namespace {

// Runs the kind's pad movement on a zeroed actor whose held buttons, action, facing and posture
// come from table rows, and checks which starter it ends in and what facing it leaves. The
// starters are stubs, so a row sees the jump itself and not the movement it would begin. Two
// further tests enter the routine part-way, with the registers and stack words of that point laid
// out by hand, to pin which of them the later rules read. Each case builds its own rig, so nothing
// carries over between rows.
constexpr uint32_t NONE = 0;

// The posture goes into act::CROUCH. The facing is checked inside the starter and again after the
// run, so in a NONE row facing_after has to equal facing.
struct pad_row {
    const char *name;
    uint16_t held;
    uint8_t action, facing, posture;
    uint32_t to;           // the starter jumped to, NONE: a plain return
    uint8_t facing_after;  // as the starter sees it
};

const uint32_t DEPTH = st082::F_0609ECD4, G40 = game::F_0606ADC4, G42 = game::F_0606AE20,
               G44 = game::F_0606AE7C, JUMP = game::F_0606AB4E, TURN = game::F_0606AAAC,
               TURN_1 = game::F_0606AAF4, DOWN = game::F_0606AA5C, UP = game::F_0606AA84,
               WALK = game::F_0606AB1C, STAND = game::F_0606AA00;

// The depth bits come before 0x0002, and 0x0002 before up. A refused rule falls through to the
// next: 0x0050 in action 25 gets no new jump, then 0x0040 against facing 0 turns the actor and
// leaves facing 1.
TEST(St082Kind626Pad, Rules) {
    // A sideways bit walks or turns by the facing: at facing 0, 0x0080 walks and 0x0040 turns, at
    // facing 1 the reverse, and facing 2 does neither. With both held at facing 0 the turn wins.
    const pad_row rows[] = {
        {"0x8002: the depth change first", 0x8002, 16, 0, 0, DEPTH, 0},
        {"0x2000: the depth change", 0x2000, 16, 0, 0, DEPTH, 0},
        {"0x0800: the depth change", 0x0800, 22, 1, 1, DEPTH, 1},
        {"0x0002: action 40", 0x0002, 16, 0, 0, G40, 0},
        {"0x0012: action 42", 0x0012, 16, 0, 0, G42, 0},
        {"0x0022: action 44", 0x0022, 16, 0, 0, G44, 0},
        {"0x0032: action 42, up first", 0x0032, 16, 0, 0, G42, 0},
        {"0x00C2 in action 25: the guard always", 0x00C2, 25, 0, 0, G40, 0},
        {"up: jump", 0x0010, 16, 0, 0, JUMP, 0},
        {"up in the jump: no new jump", 0x0010, 25, 0, 0, NONE, 0},
        {"up and 0x40 in the jump: the turn", 0x0050, 25, 0, 0, TURN, 1},
        {"standing, facing 0: 0x0080 walks", 0x0080, 16, 0, 0, WALK, 0},
        {"standing, facing 0: 0x0090 jumps", 0x0090, 16, 0, 0, JUMP, 0},
        {"standing, facing 0: 0x0040 turns", 0x0040, 16, 0, 0, TURN, 1},
        {"facing 0: 0x00C0 turns (its own bit only)", 0x00C0, 16, 0, 0, TURN, 1},
        {"facing 1: 0x0080 turns", 0x0080, 16, 1, 0, TURN, 0},
        {"facing 1: 0x0040 walks", 0x0040, 16, 1, 0, WALK, 1},
        {"action 1 walks too", 0x0080, 1, 0, 0, WALK, 0},
        {"action 18 does not walk", 0x0080, 18, 0, 0, NONE, 0},
        {"walking on", 0x0080, 22, 0, 0, NONE, 0},
        {"walking, nothing held: stands", 0x0000, 22, 0, 0, STAND, 0},
        {"walking, 0x0100 held: stands", 0x0100, 22, 0, 0, STAND, 0},
        {"walking, 0x0010 held: jumps", 0x0010, 22, 0, 0, JUMP, 0},
        {"facing 2: no turn", 0x0040, 16, 2, 0, NONE, 2},
        {"facing 2: no walk", 0x0080, 16, 2, 0, NONE, 2},
        {"turning (17): no turn", 0x0040, 17, 0, 0, NONE, 0},
        {"turning (17): down still lowers", 0x0060, 17, 0, 0, DOWN, 0},
        {"turning (17) in posture 1: the posture-1 turn", 0x0040, 17, 0, 1, TURN_1, 1},
        {"turning (17) in posture 1, facing 1", 0x0080, 17, 1, 1, TURN_1, 0},
        {"down: posture 1", 0x0020, 16, 0, 0, DOWN, 0},
        {"down in action 20: nothing", 0x0020, 20, 0, 0, NONE, 0},
        {"posture 1, facing 0: 0x0040 turns", 0x0060, 20, 0, 1, TURN_1, 1},
        {"posture 1, facing 1: 0x0080 turns", 0x00A0, 20, 1, 1, TURN_1, 0},
        {"posture 1, facing 1: 0x0040 does not turn", 0x0060, 20, 1, 1, NONE, 1},
        {"posture 1 in its turn (19): no turn, up", 0x0040, 19, 0, 1, UP, 0},
        {"posture 1, facing 2: no turn, up", 0x0040, 16, 2, 1, UP, 2},
        {"posture 1, action 20, down released: up", 0x0000, 20, 0, 1, UP, 0},
        {"posture 1, action 21: neither up nor walk", 0x0000, 21, 0, 1, NONE, 0},
        {"posture 1, down held: stays", 0x0020, 16, 0, 1, NONE, 0},
        {"posture 1, action 16: no walk but up", 0x0080, 16, 0, 1, UP, 0},
        {"posture 0 in the turn 19: the posture-0 turn", 0x0040, 19, 0, 0, TURN, 1},
        {"posture 2, facing 1: no turn", 0x0080, 16, 1, 2, NONE, 1},
        {"posture 2, facing 0: nothing", 0x0080, 16, 0, 2, NONE, 0},
    };
    for (const pad_row &w : rows) {
        SCOPED_TRACE(w.name);
        k626_rig r;
        r.put16(act::HELD, w.held);
        r.put8(act::ACTION, w.action);
        r.put8(act::FACING, w.facing);
        r.put8(act::CROUCH, w.posture);
        // No byte read can give 0xFFFF, so a starter that never ran cannot pass the facing check.
        uint32_t seen_facing = 0xFFFF;
        // Takes the place of the rig's stub for this starter and samples the facing at the moment
        // of the jump: a turn has to store the new facing before its starter runs.
        if (w.to != NONE) r.f.stub(w.to, [&](sh2_ctx &) { seen_facing = r.get8(act::FACING); });
        r.run(st082::F_060A2420);
        if (w.to == NONE) {
            EXPECT_TRUE(r.f.calls.empty());
        } else {
            // Exactly one starter may run; the assertion stops the row here because the checks
            // below index the first call.
            ASSERT_EQ(r.callees(), std::vector<uint32_t>{w.to});
            EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(K626));
            // PR still holds the outermost return address, so the starter returns straight to the
            // routine's caller; a call from inside the routine would have replaced it.
            EXPECT_EQ(gt_hex(r.f.calls[0].pr), gt_hex(SH2_SENTINEL_PR)) << "a tail jump";
            EXPECT_EQ(seen_facing, w.facing_after);
        }
        EXPECT_EQ(r.get8(act::FACING), w.facing_after);
        // The facing is the one byte of the actor the routine may change, even when it turns.
        r.f.expect_ram_only({{K626 + act::FACING, K626 + act::FACING + 1}});
    }
}

// 060A2506: the posture-1 turn of facing 0 and the rules after it, on the registers (R5 held, R6
// facing, R7 held & 0x0020, R14 action, the caller's R14 pushed) rather than on the actor's fields.
TEST(St082Kind626Pad, PostureTurnEntry) {
    // R6 has no column because the test always enters with facing 0; only the turn row ends with
    // facing 1.
    struct row {
        const char *name;
        uint32_t r5, r7, r14;
        uint8_t posture;
        uint32_t to;
        uint8_t facing_after;
    };
    // The down row has R5 at 0 and R7 at 0x20, so it passes only if the rule reads the bit already
    // masked into R7.
    const row rows[] = {
        {"0x0040: the turn", 0x0040, 0, 16, 1, TURN_1, 1},
        {"nothing: up (action 16)", 0, 0, 16, 1, UP, 0},
        {"nothing in action 21: no rule", 0, 0, 21, 1, NONE, 0},
        {"R7 set, posture 0: down", 0, 0x20, 16, 0, DOWN, 0},
        {"walk by R5 and R14", 0x0080, 0, 1, 0, WALK, 0},
        {"stop by R14", 0, 0, 22, 0, STAND, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        k626_rig r;
        r.put8(act::CROUCH, w.posture);
        r.put16(act::HELD, 0xFFFF);  // the entry goes by R5, not by the field
        // A decoy like the held field: the action comes from R14, and with 99 read instead the row
        // with R14 at 22 would not reach STAND.
        r.put8(act::ACTION, 99);
        // The word the entry must pop back into R14, both on a plain return and before a jump to a
        // starter.
        r.f.push_arg(0x11111111u);
        r.f.c.r[4] = K626;
        r.f.c.r[5] = w.r5;
        r.f.c.r[6] = 0;
        r.f.c.r[7] = w.r7;
        r.f.c.r[14] = w.r14;
        r.f.calls.clear();
        r.f.run_raw(0x060A2506u);
        if (w.to == NONE) {
            EXPECT_TRUE(r.f.calls.empty());
            EXPECT_EQ(gt_hex(r.f.c.r[14]), gt_hex(0x11111111u));
        } else {
            ASSERT_EQ(r.callees(), std::vector<uint32_t>{w.to});
            EXPECT_EQ(gt_hex(r.f.calls[0].r[14]), gt_hex(0x11111111u));
        }
        // The one pushed word is gone again, whichever way the routine left.
        EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(GT_STACK_TOP));
        EXPECT_EQ(r.get8(act::FACING), w.facing_after);
    }
}

// 060A25B6: the first word popped is the action the stop test reads; the second restores R14.
TEST(St082Kind626Pad, LateStopEntry) {
    struct row {
        uint32_t action_word, r5;
        uint32_t to;
    };
    // In action 22, 0x0100 is no sideways bit and the actor stands, while 0x0040 keeps it walking.
    // The last row pops 16 and must not stop.
    for (const row &w : {row{22, 0x0100, STAND}, row{22, 0x0040, NONE}, row{16, 0, NONE}}) {
        SCOPED_TRACE(w.action_word);
        k626_rig r;
        // The field says 22 in each row, so the row that pops 16 with nothing held would wrongly
        // stand if the field were read.
        r.put8(act::ACTION, 22);
        // Pushed first, so it lies under the action word and is popped second.
        r.f.push_arg(0x11111111u);
        r.f.push_arg(w.action_word);
        r.f.c.r[4] = K626;
        r.f.c.r[5] = w.r5;
        r.f.c.r[14] = 0x33333333u;
        r.f.calls.clear();
        r.f.run_raw(0x060A25B6u);
        if (w.to == NONE) {
            EXPECT_TRUE(r.f.calls.empty());
        } else {
            ASSERT_EQ(r.callees(), std::vector<uint32_t>{w.to});
            EXPECT_EQ(gt_hex(r.f.calls[0].r[14]), gt_hex(0x11111111u));
            // Both words are off the stack before the jump, so the starter sees the stack as the
            // routine's caller left it.
            EXPECT_EQ(gt_hex(r.f.calls[0].r[15]), gt_hex(GT_STACK_TOP));
        }
        EXPECT_EQ(gt_hex(r.f.c.r[14]), gt_hex(0x11111111u));
        EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(GT_STACK_TOP));
    }
}

}  // namespace
