// VS.BIN's fighter kind 9FAB8: ground control (the held pad word's rules, first match wins), the moves
// of sequence slots 8 to 11, the common-sequence and button moves, and the end of the flight control
// (the shots on a newly pressed button).
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"

namespace {

// Runs single routines of the fighter on a record at A and checks which starter, a routine that
// begins a move, each one calls. Ground control has its own table; the four sequence and button
// routines share flags_row and run_flags; the flight control's end is entered mid-routine on a
// frame built by hand. The starters are stubbed, and started reads the fixture's call log after
// the run, so each case needs a new fixture.
constexpr uint32_t A = GT_SCRATCH;
// Each slot takes 4 bytes with its done flag in the third, so slot 2's flag is at COMMANDS + 10
// and slot 11's at COMMANDS + 46.
constexpr uint32_t DONE2 = act::COMMANDS + 4 * 2 + 2, DONE3 = act::COMMANDS + 4 * 3 + 2;
constexpr uint32_t DONE4 = act::COMMANDS + 4 * 4 + 2, DONE8 = act::COMMANDS + 4 * 8 + 2;
constexpr uint32_t DONE9 = act::COMMANDS + 4 * 9 + 2, DONE10 = act::COMMANDS + 4 * 10 + 2;
constexpr uint32_t DONE11 = act::COMMANDS + 4 * 11 + 2;

// The starters a routine may end in, recorded; returns the one called (0: none).
uint32_t started(const guest_fixture &f) {
    uint32_t s = 0;
    for (const call_rec &c : f.calls) {
        // Tested before s is set, so the first call passes and a second one fails.
        EXPECT_EQ(s, 0u) << "a second start";
        EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        s = c.addr;
    }
    return s;
}

// The walk needs its key alone: with facing 1 and action 16, 0x0040 walks, but 0x0050 jumps and
// 0x0060 lowers. 0x0012 gives action 42 and not the jump, so button 0x0002 is decided before the
// jump.
TEST(VsKind9FAB8GroundControl, GroundControl) {
    struct row {
        const char *name;
        uint16_t held;
        // Key 0x0080 belongs to facing 0 and 0x0040 to facing 1. A facing of 2 matches neither,
        // which shuts off both turns and walk.
        uint8_t action, posture, facing;
        uint32_t want;
        uint8_t facing_after;
    } rows[] = {
        {"0x0802: depth line, button 2 never tested", 0x0802, 16, 0, 0, vs::F_0606D354, 0},
        {"0x0012: action 42, not the jump", 0x0012, 16, 0, 0, vs::F_0606BF18, 0},
        {"0x0022: action 44", 0x0022, 16, 0, 0, vs::F_0606BF74, 0},
        {"0x0002: action 40", 0x0002, 16, 0, 0, vs::F_0606BEBC, 0},
        {"0x0010: the jump", 0x0010, 16, 0, 0, vs::F_0606BC46, 0},
        {"0x0010 in action 25: no jump", 0x0010, 25, 0, 0, 0, 0},
        {"0x0090 in action 25, facing 1: the turn to 0", 0x0090, 25, 0, 1, vs::F_0606BBA4, 0},
        {"0x0040, facing 0: the turn to 1", 0x0040, 16, 0, 0, vs::F_0606BBA4, 1},
        {"0x0080 in action 17: no turn", 0x0080, 17, 0, 1, 0, 1},
        {"posture 1, facing 0, 0x0040: turn 19 to 1", 0x0040, 18, 1, 0, vs::F_0606BBEC, 1},
        {"posture 1, facing 1, 0x0080: turn 19 to 0", 0x0080, 18, 1, 1, vs::F_0606BBEC, 0},
        {"posture 1, facing 0, 0x0080: no turn, raising", 0x0080, 18, 1, 0, vs::F_0606BB7C, 0},
        {"posture 1, facing 2, 0x0080: no turn, raising", 0x0080, 18, 1, 2, vs::F_0606BB7C, 2},
        {"posture 2, action 18, 0x00A0: nothing", 0x00A0, 18, 2, 0, 0, 0},
        {"posture 1 in action 19: no turn", 0x0080, 19, 1, 1, vs::F_0606BB7C, 1},
        {"facing 1, action 16, exactly 0x0040: walk", 0x0040, 16, 0, 1, vs::F_0606BC14, 1},
        {"0x0050: the jump first", 0x0050, 16, 0, 1, vs::F_0606BC46, 1},
        {"0x0060: lowering first", 0x0060, 16, 0, 1, vs::F_0606BB54, 1},
        {"facing 2, action 1, 0x0080: no walk", 0x0080, 1, 0, 2, 0, 2},
        {"facing 0, action 1, exactly 0x0080: walk", 0x0080, 1, 0, 0, vs::F_0606BC14, 0},
        {"action 21, facing 1, 0x0040: nothing", 0x0040, 21, 0, 1, 0, 1},
        {"action 20, posture 0, 0x0020: not lowered again", 0x0020, 20, 0, 0, 0, 0},
        {"posture 1, 0x0020 not held: raising", 0x0000, 20, 1, 0, vs::F_0606BB7C, 0},
        {"action 18, posture 1, facing 0, 0x00A0: low walk", 0x00A0, 18, 1, 0, vs::F_0609FBC2, 0},
        {"action 18, posture 1, facing 1, 0x0060: low walk", 0x0060, 18, 1, 1, vs::F_0609FBC2, 1},
        {"action 18, posture 1, 0x0020 alone: nothing", 0x0020, 18, 1, 0, 0, 0},
        {"action 22, nibble 0: stand", 0x0000, 22, 0, 0, vs::F_0606BAF8, 0},
        {"action 22, nibble 0x40, facing 0: nothing", 0x0040, 22, 0, 2, 0, 2},
        {"action 49, nibble 0x20, posture 1: up to 18", 0x0020, 49, 1, 2, vs::F_0606BB2E, 2},
        {"facing 2 disables the turns", 0x0040, 16, 0, 2, 0, 2},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        // The stubs leave the record alone, so facing_after shows what ground control itself wrote
        // before handing over.
        for (uint32_t a : {vs::F_0606D354, vs::F_0606BEBC, vs::F_0606BF18, vs::F_0606BF74, vs::F_0606BC46,
                           vs::F_0606BBA4, vs::F_0606BBEC, vs::F_0606BB54, vs::F_0606BB7C, vs::F_0606BC14,
                           vs::F_0609FBC2, vs::F_0606BAF8, vs::F_0606BB2E})
            f.stub(a);
        f.put16(A + act::HELD, r.held);
        f.put8(A + act::ACTION, r.action);
        f.put8(A + act::CROUCH, r.posture);
        f.put8(A + act::FACING, r.facing);
        f.c.r[4] = A;
        f.run(vs::F_060A0792);
        EXPECT_EQ(gt_hex(started(f)), gt_hex(r.want));
        // Only the turns change the facing, and ground control stores the new side itself: 0x0090
        // in action 25 with facing 1 skips the jump and turns to 0.
        EXPECT_EQ(f.get8(A + act::FACING), r.facing_after);
    }
}

// A case for the routines run through run_flags. The done lists hold record offsets such as DONE8,
// not slot numbers.
struct flags_row {
    const char *name;
    uint8_t action;
    std::vector<uint32_t> done;  // the done flags set to 1 before
    uint16_t held, pressed, changed;
    uint32_t want;
    // 1 when a move started, else 0. The check step ends on a non-zero low byte from three of
    // these routines, so a stray 0 would let it run on after a move has started.
    uint32_t r0;
    // The flags still set afterwards: a used slot must be cleared, a slot passed over must stay.
    std::vector<uint32_t> done_after;
    int facing_after;  // -1: left at 2
};

void run_flags(uint32_t entry, const flags_row &r) {
    SCOPED_TRACE(r.name);
    guest_fixture f(&vs_module);
    // One set of stubs serves all four routines, so a starter belonging to another routine shows
    // up as a wrong address.
    for (uint32_t a : {vs::F_0609FAF8, vs::F_0609FB2A, vs::F_0609FC80, vs::F_0609FCB6, vs::F_0609FAC6,
                       vs::F_0609FB88, vs::F_0606C004, vs::F_0606C068, vs::F_0606C09A, vs::F_0606BFD0,
                       vs::F_0606C1B4, vs::F_0606C1D6, vs::F_0606C1F8})
        f.stub(a);
    f.put8(A + act::ACTION, r.action);
    f.put8(A + act::FACING, 2);
    for (uint32_t d : r.done) f.put8(A + d, 1);
    f.put8(A + act::COMMANDS + 4 * 5 + 2, 2);  // a flag of 2 is not done
    f.put16(A + act::HELD, r.held);
    f.put16(A + act::PRESSED, r.pressed);
    f.put16(A + act::CHANGED, r.changed);
    f.c.r[4] = A;
    f.run(entry);
    EXPECT_EQ(gt_hex(started(f)), gt_hex(r.want));
    EXPECT_EQ(f.c.r[0], r.r0);
    // All seven flags are read, including those the row did not set, so a change to an unrelated
    // slot fails too.
    for (uint32_t d : {DONE2, DONE3, DONE4, DONE8, DONE9, DONE10, DONE11}) {
        bool want = false;
        for (uint32_t w : r.done_after) want = want || w == d;
        EXPECT_EQ(f.get8(A + d), want ? 1u : 0u) << "done flag at +" << d;
    }
    EXPECT_EQ((int)f.get8(A + act::FACING), r.facing_after < 0 ? 2 : r.facing_after);
}

// Slots 8, 10 and 11: slot 8 wins; a change of 0x0001 dashes 222, of 0x0004 dashes 223; slot 10 gives
// facing 0 and wins over slot 11 (facing 1). Slots 8 and 9 of the other routine: 8 wins.
TEST(VsKind9FAB8GroundControl, SequenceSlots) {
    // In the second row 5 holds both 0x0001 and 0x0004: the first bit wins and starts 222, slot 10
    // sets facing 0, and only DONE10 is cleared. A change of 2 starts nothing and must leave
    // DONE10 set.
    const flags_row rows[] = {
        {"8 and 10 done, changed 1: only 8", 16, {DONE8, DONE10}, 0, 0, 1, vs::F_0609FAF8, 1, {DONE10}, -1},
        {"10 and 11, changed 5: 222 facing 0", 16, {DONE10, DONE11}, 0, 0, 5, vs::F_0609FC80, 1, {DONE11}, 0},
        {"11, changed 1: 222 facing 1", 16, {DONE11}, 0, 0, 1, vs::F_0609FC80, 1, {}, 1},
        {"11, changed 4: 223 facing 1", 16, {DONE11}, 0, 0, 4, vs::F_0609FCB6, 1, {}, 1},
        {"10, changed 4: 223 facing 0", 16, {DONE10}, 0, 0, 4, vs::F_0609FCB6, 1, {}, 0},
        {"10, changed 2: nothing", 16, {DONE10}, 0, 0, 2, 0, 0, {DONE10}, -1},
    };
    for (const flags_row &r : rows) run_flags(vs::F_060A0B08, r);
    // The pad words are all 0 here: slots 8 and 9 start their moves without a button.
    const flags_row rows9[] = {
        {"8 and 9: only 8", 16, {DONE8, DONE9}, 0, 0, 0, vs::F_0609FAF8, 1, {DONE9}, -1},
        {"9: the descent", 16, {DONE9}, 0, 0, 0, vs::F_0609FB2A, 1, {}, -1},
        {"none: 0", 16, {}, 0, 0, 0, 0, 0, {}, -1},
    };
    for (const flags_row &r : rows9) run_flags(vs::F_060A0BBC, r);
}

// The common slots 2 and 3 outside action 23, slot 4 outside action 24, then the pressed buttons with
// the nibble; and the button routine: 60 while 0x0002 is held, else 176 to 178.
TEST(VsKind9FAB8GroundControl, CommonAndButtons) {
    // Action 23 passes over slot 2, so slot 4 starts and DONE2 stays set. Pressed 5 with nibble
    // 0x40 gives 163, so 0x0001 counts before 0x0004, which gives 160 in other rows.
    const flags_row rows[] = {
        {"2 and 3, action 16: 23 facing 0", 16, {DONE2, DONE3}, 0, 0, 0, vs::F_0609FAC6, 1, {DONE3}, 0},
        {"3: 23 facing 1", 16, {DONE3}, 0, 0, 0, vs::F_0609FAC6, 1, {}, 1},
        {"action 23 with 2 and 4: slot 4", 23, {DONE2, DONE4}, 0, 0, 0, vs::F_0609FB88, 1, {DONE2}, -1},
        {"action 23, slot 4 not done, nothing pressed: 0", 23, {DONE2}, 0, 0, 0, 0, 0, {DONE2}, -1},
        {"action 24 with 4, nothing pressed: 0", 24, {DONE4}, 0, 0, 0, 0, 0, {DONE4}, -1},
        {"nibble 0x40, pressed 5: 163", 16, {}, 0x40, 5, 0, vs::F_0606C09A, 1, {}, -1},
        {"nibble 0x80, pressed 4: 160", 16, {}, 0x80, 4, 0, vs::F_0606C004, 1, {}, -1},
        {"nibble 0, pressed 1: 162", 16, {}, 0, 1, 0, vs::F_0606C068, 1, {}, -1},
        {"nibble 0, pressed 4: 160", 16, {}, 0, 4, 0, vs::F_0606C004, 1, {}, -1},
        {"nibble 0x60, pressed 1: nothing", 16, {}, 0x60, 1, 0, 0, 0, {}, -1},
    };
    for (const flags_row &r : rows) run_flags(vs::F_060A0978, r);
    // 0x0002 comes before 0x0020 in the held word: 0x22 with 1 pressed gives 60, while 0x20 gives
    // 178. For pressed 4, holding 0x20 selects 177 instead of 176; for 0x0001 it makes no
    // difference.
    const flags_row buttons[] = {
        {"held 0x22, pressed 1: 60", 16, {}, 0x22, 1, 0, vs::F_0606BFD0, 1, {}, -1},
        {"held 0x20, pressed 4: 177", 16, {}, 0x20, 4, 0, vs::F_0606C1D6, 1, {}, -1},
        {"held 0, pressed 4: 176", 16, {}, 0, 4, 0, vs::F_0606C1B4, 1, {}, -1},
        {"held 0x20, pressed 1: 178", 16, {}, 0x20, 1, 0, vs::F_0606C1F8, 1, {}, -1},
        {"held 0, pressed 5: 178", 16, {}, 0, 5, 0, vs::F_0606C1F8, 1, {}, -1},
        {"held 0x20, nothing pressed: 0", 16, {}, 0x20, 0, 0, 0, 0, {}, -1},
    };
    for (const flags_row &r : buttons) run_flags(vs::F_060A0A60, r);
}

// The flight control's end, entered at 060A070C with its frame: pressed 0x0005 starts the single shot
// (its body run with R14 and PR pushed in place of the frame), 0x0004 the burst, 0x0002 nothing.
TEST(VsKind9FAB8GroundControl, FlightShots) {
    struct row {
        const char *name;
        uint16_t pressed;
        uint32_t want;
    } rows[] = {
        {"0x0005: the single shot only", 0x0005, vs::F_0609FC24},
        {"0x0004: the burst", 0x0004, vs::F_0609FC50},
        {"0x0002: nothing", 0x0002, 0},
        {"0x8000: nothing", 0x8000, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        std::vector<uint32_t> seen;  // R12, R13, R14 and the two words at R15 when the starter runs
        // The single shot is entered past its own pushes, with PR at R15 and R14 above it, so this
        // stub must pop both and go on at PR. Otherwise R15 would stay 8 bytes low and the check
        // against top would fail.
        f.stub(vs::F_0609FC24, [&](sh2_ctx &c) {
            seen = {c.r[12], c.r[13], c.r[14], f.get32(c.r[15]), f.get32(c.r[15] + 4)};
            c.r[14] = f.get32(c.r[15] + 4);
            c.pr = f.get32(c.r[15]);
            c.r[15] += 8;
            c.next = c.pr;
        });
        f.stub(vs::F_0609FC50, [&](sh2_ctx &c) { seen = {c.r[12], c.r[13], c.r[14]}; });
        f.put16(A + act::PRESSED, r.pressed);
        // the frame of the flight control: R14, R13, R12, PR, then the local word
        const uint32_t caller[] = {0x14141414u, 0x13131313u, 0x12121212u};
        const uint32_t top = f.c.r[15];
        // The stack grows down: the local word ends up at R15, PR just above it and the caller's
        // R14 highest.
        for (uint32_t v : {caller[0], caller[1], caller[2], (uint32_t)SH2_SENTINEL_PR, 0u}) f.push_arg(v);
        // The run starts in the middle of the routine, so registers its earlier part would have
        // loaded are set by hand. R12 and R7 equal the two button bits, 1 and 4.
        f.c.r[14] = A;
        f.c.r[12] = 1;
        f.c.r[13] = 0;
        f.c.r[7] = 4;
        f.c.r[0] = act::PRESSED;
        // Unlike the return address in the frame: the run must end at SH2_SENTINEL_PR, so PR has
        // to come from the stack.
        f.c.pr = 0xA5A5A5A4u;
        const uint32_t next = f.run_raw(vs::F_060A070C);
        EXPECT_EQ(gt_hex(started(f)), gt_hex(r.want));
        // the frame released: the caller's registers, stack and return
        EXPECT_EQ(gt_hex(next), gt_hex((uint32_t)SH2_SENTINEL_PR));
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(top));
        EXPECT_EQ(f.c.r[14], caller[0]);
        EXPECT_EQ(f.c.r[13], caller[1]);
        EXPECT_EQ(f.c.r[12], caller[2]);
        // seen is empty when nothing starts and must not be indexed then. Finding the caller's
        // values in it proves that the frame is released before the starter runs.
        if (r.want) {
            EXPECT_EQ(seen[0], caller[2]);
            EXPECT_EQ(seen[1], caller[1]);
            EXPECT_EQ(seen[2], caller[0]);
        }
        // The burst's stub records only three words, so entries 3 and 4 exist for the single shot
        // alone.
        if (r.want == vs::F_0609FC24) {
            EXPECT_EQ(gt_hex(seen[3]), gt_hex((uint32_t)SH2_SENTINEL_PR));
            EXPECT_EQ(gt_hex(seen[4]), gt_hex(caller[0]));
        }
    }
}

}  // namespace
