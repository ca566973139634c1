// VS.BIN's computer players of types 8360, 8760, 89E0 and 8460: the tactic routines' frame (the chance
// test, the depth gate, the toward bit, the aim), their ground bands by the parity of the draw, their
// rolls (drawn only once a rule's other conditions hold) and their reach regions.
#include "guest/vs/vs.h"
#include "kinds_b7b58_tactics_rig.h"

namespace {

using namespace p23f;

// Negating 0x80000000 in 32 bits gives 0x80000000 again, so the stubbed ABS hands back a distance
// that is still negative as a signed word. The 8360 row with this dx therefore expects the result
// of the nearest odd band, held 0 and pressed 1, and not that of a far target.
constexpr int32_t LOW = INT32_MIN;  // a target 0x80000000 away: dx reads as negative where compared signed

// The frame every tactic routine starts with: a failed chance test measures nothing and writes nothing.
TEST(VsKindsB7B58Tactic, ChanceFails) {
    // The stub returns 0x100: the register as a whole is not zero, but its low byte is, and that
    // must count as a failure. At dx 16.0 on the same depth line the routines would otherwise go
    // on to draw; the empty draw list makes a single draw fail the row.
    const outcome rows[] = {
        {"chance low byte 0", {0x100000, 0, 0, 0}, {}, K, K, K, 0, false, 0x100},
    };
    // One row serves all six entries because the gate comes before anything that differs between
    // the types. The last two entries are run in this file only here.
    for (uint32_t e :
         {vs::F_060BA6A4, vs::F_060BC662, vs::F_060BE10C, vs::F_060C05E0, vs::F_060C2978, vs::F_060C3E48}) {
        // 0x800 is a loose upper bound shared by all six routines, used only to check where calls
        // return to. The four tests below pass tighter ends.
        run_tactic(e, e + 0x800, rows, std::size(rows));
    }
}

// Distances are 16.16 fixed point, and most edges are tested from both sides: 63.9 in a name means
// 0x3FFFFF, the last value below 64.0 (0x400000). The first draw picks the odd or even bands,
// unless dx lies strictly between 128.0 and 160.0, where an aim draw comes first. With either
// figure off the floor the rows expect no draw at all, and height and distance alone decide.
TEST(VsKindsB7B58Tactic, Type8360) {
    // TU in the row names is the toward bit with 0x20: 0xA0 for a target to the right, 0x60 for
    // one to the left or at equal x. The aim adds 0x10 instead, giving 0x90 or 0x50. In the
    // aim-miss row the draws {1, 1} are used one after the other: the first misses the aim, the
    // second is odd and selects slot 8 at 144.0. K means the word must still hold 0x0F0F, which is
    // different from a written 0.
    const outcome rows[] = {
        {"dz 16.0 runs", {0x100000, F16, 0, 0}, {1}, 0, 1, K, 0, true},
        {"dz 16.0 and a bit returns", {0x100000, F16 + 1, 0, 0}, {}, K, K, K, 0, false},
        {"equal x: toward 0x40", {0, 0, 0, 0}, {2}, 0x60, 1, K, 0, true},
        {"aim 0x90", {0x900000, 0, 0, 0}, {0x10}, 0x90, K, K, 0, false},
        {"aim to the left 0x50", {-0x900000, 0, 0, 0}, {0x20}, 0x50, K, K, 0, false},
        {"aim misses: the band draw", {0x900000, 0, 0, 0}, {1, 1}, 0, K, K, 8, true},
        {"dx 128.0: no aim draw", {0x800000, 0, 0, 0}, {1}, 0, K, K, 8, true},
        {"dx 160.0: no aim draw", {0xA00000, 0, 0, 0}, {3}, 0, K, K, 8, true},
        {"dx 0x80000000 is below the signed bands", {LOW, 0, 0, 0}, {1}, 0, 1, K, 0, true},
        {"odd 63.9: 0/1", {0x3FFFFF, 0, 0, 0}, {1}, 0, 1, K, 0, true},
        {"odd 64.0: hold 4 only", {0x400000, 0, 0, 0}, {1}, 4, K, K, 0, true},
        {"odd 96.0: hold toward | 4", {0x600000, 0, 0, 0}, {1}, 0x84, K, K, 0, true},
        {"odd to the left: 0x44", {-0x7FFFFF, 0, 0, 0}, {1}, 0x44, K, K, 0, true},
        {"odd 191.9: slot 8, held 0", {0xBFFFFF, 0, 0, 0}, {1}, 0, K, K, 8, true},
        {"odd 192.0: on to the regions", {0xC00000, 0, 0, 0}, {1}, K, K, K, 0, false},
        {"odd 288.0: nothing", {0x1200000, 0, 0, 0}, {1}, K, K, K, 0, false},
        {"odd 288.0 and a bit: slot 9 with 2", {0x1200001, 0, 0, 0}, {1}, K, K, 2, 9, true},
        {"odd 351.9: slot 9 with 2", {0x15FFFFF, 0, 0, 0}, {1}, K, K, 2, 9, true},
        {"odd 352.0: nothing", {0x1600000, 0, 0, 0}, {1}, K, K, K, 0, false},
        {"even 63.9: TU/1", {0x3FFFFF, 0, 0, 0}, {2}, 0xA0, 1, K, 0, true},
        {"even 64.0: TU/4", {0x400000, 0, 0, 0}, {2}, 0xA0, 4, K, 0, true},
        {"even 96.0: slot 9 with 1", {0x600000, 0, 0, 0}, {2}, K, K, 1, 9, true},
        {"even 192.0: on", {0xC00000, 0, 0, 0}, {2}, K, K, K, 0, false},
        // Reach regions: on the ground against an airborne target, me higher, both up.
        {"A 31.9/95.9: TU/1", {0x1FFFFF, 0, 0, 0x5FFFFF}, {}, 0xA0, 1, K, 0, true},
        {"A 31.9, dy 96.0: 0/4", {0x1FFFFF, 0, 0, 0x600000}, {}, 0, 4, K, 0, true},
        {"A 48.0, dy 127.9: 0/4", {0x300000, 0, 0, 0x7FFFFF}, {}, 0, 4, K, 0, true},
        {"A 80.0, dy above 96.0: 0x20/4", {0x500000, 0, 0, 0x600001}, {}, 0x20, 4, K, 0, true},
        {"A 80.0, dy 96.0: nothing", {0x500000, 0, 0, 0x600000}, {}, K, K, K, 0, false},
        {"B 47.9/79.9: 0x20/1", {0x2FFFFF, 0, 0x4FFFFF, 0}, {}, 0x20, 1, K, 0, true},
        {"B 48.0: 0x20/4", {0x300000, 0, 0x100000, 0}, {}, 0x20, 4, K, 0, true},
        {"B 96.0: nothing", {0x600000, 0, 0x100000, 0}, {}, K, K, K, 0, false},
        {"C 0/1", {0x100000, 0, 0x100000, 0x200000}, {}, 0, 1, K, 0, true},
        {"C dy 80.0: 0/4", {0x100000, 0, 0x100000, 0x600000}, {}, 0, 4, K, 0, true},
        {"C 96.0: nothing", {0x600000, 0, 0x100000, 0x200000}, {}, K, K, K, 0, false},
        {"both up and level: nothing", {0x100000, 0, 0x100000, 0x100000}, {}, K, K, K, 0, false},
    };
    // The second argument is the exclusive end of the routine: every recorded call must return to
    // an address from the entry up to, but not including, this one. TURN does nothing in
    // run_tactic, so the pad words in the rows are those the routine wrote itself, and the last
    // column only tells whether the correction was called.
    run_tactic(vs::F_060BC662, 0x060BC96Cu, rows, std::size(rows));
}

// What this type adds is the gauge rule in the odd bands. It needs a gauge above 64 and a distance
// below 512.0, and only then takes a second draw, which hits when its low four bits are zero.
// Facing selects between two neighbouring slots, 16 for facing 0 and 17 for facing 1.
TEST(VsKindsB7B58Tactic, Type8760) {
    // The draw lists prove the order of the conditions. With gauge 64 at 100.0 the list is {1}, so
    // a roll made before the gauge check would fail the count. In the aim-miss row {1, 2} the
    // second draw is even and gives toward/4 at 144.0; reusing the first, odd one would leave the
    // pad words unchanged.
    const outcome rows[] = {
        {"dz 16.0 runs", {0x100000, F16, 0, 0}, {1}, 0x80, 4, K, 0, true},
        {"dz 16.0 and a bit returns", {0x100000, F16 + 1, 0, 0}, {}, K, K, K, 0, false},
        {"equal x: toward 0x40", {0, 0, 0, 0}, {1}, 0x40, 4, K, 0, true},
        {"aim 0x90", {0x900000, 0, 0, 0}, {0}, 0x90, K, K, 0, false},
        {"aim misses: even 144.0 toward/4", {0x900000, 0, 0, 0}, {1, 2}, 0x80, 4, K, 0, true},
        {"dx 128.0: no aim draw", {0x800000, 0, 0, 0}, {2}, 0x80, 4, K, 0, true},
        {"dx 160.0: no aim draw", {0xA00000, 0, 0, 0}, {2}, 0x80, 4, K, 0, true},
        {"odd 39.9: toward/4", {0x27FFFF, 0, 0, 0}, {1}, 0x80, 4, K, 0, true},
        {"odd 40.0: 0/1", {0x280000, 0, 0, 0}, {1}, 0, 1, K, 0, true},
        {"odd 95.9: 0/1", {0x5FFFFF, 0, 0, 0}, {1}, 0, 1, K, 0, true},
        {"odd 100.0, gauge 64: no special", {0x640000, 0, 0, 0, 0, 30, 64}, {1}, K, K, K, 0, false},
        {"odd gauge 65: slot 16", {0x640000, 0, 0, 0, 0, 30, 65}, {1, 0x10}, K, K, 0x1000, 16, false},
        {"odd gauge 65, facing 1: slot 17",
         {0x640000, 0, 0, 0, 1, 30, 65},
         {1, 0x20},
         K,
         K,
         0x1000,
         17,
         false},
        {"odd special misses: the regions", {0x1FFFFFF, 0, 0, 0, 0, 30, 65}, {1, 1}, K, K, K, 0, false},
        {"odd 512.0: no special draw", {0x2000000, 0, 0, 0, 0, 30, 65}, {1}, K, K, K, 0, false},
        {"even 39.9: 0/4", {0x27FFFF, 0, 0, 0}, {2}, 0, 4, K, 0, true},
        {"even 40.0: TU/1", {0x280000, 0, 0, 0}, {2}, 0xA0, 1, K, 0, true},
        {"even 64.0: toward/4", {0x400000, 0, 0, 0}, {2}, 0x80, 4, K, 0, true},
        {"even 191.9 to the left: toward/4", {-0xBFFFFF, 0, 0, 0}, {2}, 0x40, 4, K, 0, true},
        {"even 192.0: on", {0xC00000, 0, 0, 0}, {2}, K, K, K, 0, false},
        {"A 95.9/95.9: 0/1", {0x5FFFFF, 0, 0, 0x5FFFFF}, {}, 0, 1, K, 0, true},
        {"A dy 96.0: 0/4", {0x100000, 0, 0, 0x600000}, {}, 0, 4, K, 0, true},
        {"A 191.9/127.9: 0/4", {0xBFFFFF, 0, 0, 0x7FFFFF}, {}, 0, 4, K, 0, true},
        {"A 192.0: nothing", {0xC00000, 0, 0, 0x100000}, {}, K, K, K, 0, false},
        {"B 95.9/95.9: 0/1", {0x5FFFFF, 0, 0x5FFFFF, 0}, {}, 0, 1, K, 0, true},
        {"B dy 96.0: nothing", {0x100000, 0, 0x600000, 0}, {}, K, K, K, 0, false},
        {"C 0/1", {0x100000, 0, 0x100000, 0x200000}, {}, 0, 1, K, 0, true},
        {"C 191.9: 0/4", {0xBFFFFF, 0, 0x100000, 0x200000}, {}, 0, 4, K, 0, true},
        {"C 192.0: nothing", {0xC00000, 0, 0x100000, 0x200000}, {}, K, K, K, 0, false},
    };
    run_tactic(vs::F_060BE10C, 0x060BE678u, rows, std::size(rows));
}

// Two rolls come before the parity draw here. Action 220 rolls first, whatever the depth, and a
// draw of 4 hits because its low two bits are zero. A depth difference above 16.0 then does not
// simply return as in 8360 and 8760, but rolls for slot 9.
TEST(VsKindsB7B58Tactic, Type89e0) {
    // Rolls follow each other in a fixed order, and a miss falls through to the next rule. Even at
    // 80.0 with {2, 1, 0}: 2 selects the even bands, 1 misses slot 9, 0 hits slot 8. At exactly
    // 64.0 the slot 9 roll is not made, so {2, 0x10} already sets slot 8; one unit further, at
    // 0x400001, the second draw belongs to slot 9.
    const outcome rows[] = {
        {"action 220, one in four: slot 8", {0x100000, 0, 0, 0, 0, 220}, {4}, K, K, 0x1000, 8, true},
        {"action 220 misses: on", {0x100000, 0, 0, 0, 0, 220}, {1, 1}, 0, 4, K, 0, true},
        {"action 221: no roll", {0x100000, 0, 0, 0, 0, 221}, {1}, 0, 4, K, 0, true},
        {"action 220, other line: two draws, slot 9",
         {0x100000, F16 + 1, 0, 0, 0, 220},
         {1, 0x10},
         K,
         K,
         0x1000,
         9,
         true},
        {"dz 16.0 goes on", {0x100000, F16, 0, 0}, {1}, 0, 4, K, 0, true},
        {"dz above 16.0: slot 9", {0x100000, F16 + 1, 0, 0}, {0x10}, K, K, 0x1000, 9, true},
        {"dz above 16.0, miss: nothing", {0x100000, F16 + 1, 0, 0}, {1}, K, K, K, 0, false},
        {"aim", {0x900000, 0, 0, 0}, {0}, 0x90, K, K, 0, false},
        {"dx 160.0: no aim draw", {0xA00000, 0, 0, 0}, {1, 1}, K, K, K, 0, false},
        {"odd 63.9: 0/4", {0x3FFFFF, 0, 0, 0}, {1}, 0, 4, K, 0, true},
        {"odd 64.0: toward/4 uncorrected", {0x400000, 0, 0, 0}, {1}, 0x80, 4, K, 0, false},
        {"odd 127.9 facing away: uncorrected", {0x7FFFFF, 0, 0, 0, 1}, {1}, 0x80, 4, K, 0, false},
        {"odd 128.0: slot 10 with 4", {0x800000, 0, 0, 0}, {1, 0x10}, K, K, 4, 10, false},
        {"odd 128.0 facing 1: slot 11", {0x800000, 0, 0, 0, 1}, {1, 0}, K, K, 4, 11, false},
        {"odd roll misses: nothing", {0xBFFFFF, 0, 0, 0}, {1, 1}, K, K, K, 0, false},
        {"odd 192.0: no roll", {0xC00000, 0, 0, 0}, {1}, K, K, K, 0, false},
        {"even 32.0: slot 8", {0x200000, 0, 0, 0}, {2, 0}, K, K, 0x1000, 8, true},
        {"even 64.0: no slot-9 roll, slot 8", {0x400000, 0, 0, 0}, {2, 0x10}, K, K, 0x1000, 8, true},
        {"even 64.0, slot 8 misses: 0x20/4", {0x400000, 0, 0, 0}, {2, 1}, 0x20, 4, K, 0, true},
        {"even 64.0 and a bit: slot 9", {0x400001, 0, 0, 0}, {2, 0}, K, K, 0x1000, 9, true},
        {"even 80.0: slot 9 misses, slot 8", {0x500000, 0, 0, 0}, {2, 1, 0}, K, K, 0x1000, 8, true},
        {"even 80.0: both miss, 0x20/4", {0x500000, 0, 0, 0}, {2, 1, 1}, 0x20, 4, K, 0, true},
        {"even 96.0: slot 10 with 1", {0x600000, 0, 0, 0}, {2, 1, 0}, K, K, 1, 10, false},
        {"even 96.0 facing 1: slot 11", {0x600000, 0, 0, 0, 1}, {2, 1, 0}, K, K, 1, 11, false},
        {"even 128.0: slot-9 miss, on", {0x800000, 0, 0, 0}, {2, 1}, K, K, K, 0, false},
        {"A 95.9/127.9: slot 8", {0x5FFFFF, 0, 0, 0x7FFFFF}, {}, K, K, 0x1000, 8, true},
        {"A 96.0: nothing", {0x600000, 0, 0, 0x100000}, {}, K, K, K, 0, false},
        {"B 47.9/79.9: 0x20/1", {0x2FFFFF, 0, 0x4FFFFF, 0}, {}, 0x20, 1, K, 0, true},
        {"B 48.0: 0x20/4", {0x300000, 0, 0x100000, 0}, {}, 0x20, 4, K, 0, true},
        {"B 96.0: nothing", {0x600000, 0, 0x100000, 0}, {}, K, K, K, 0, false},
        {"C 0/1", {0x100000, 0, 0x100000, 0x200000}, {}, 0, 1, K, 0, true},
        {"C 48.0: 0/4", {0x300000, 0, 0x100000, 0x200000}, {}, 0, 4, K, 0, true},
        {"C 96.0: nothing", {0x600000, 0, 0x100000, 0x200000}, {}, K, K, K, 0, false},
    };
    // All 32 flag bytes are compared for each row, so setting slot 8 where slot 9 is due fails
    // twice: once for the missing flag and once for the extra one.
    run_tactic(vs::F_060BA6A4, 0x060BA9ECu, rows, std::size(rows));
}

// The far special is tested before the depth gate: beyond 384.0 with a gauge above 64 it draws
// even when the target stands on another depth line. Moving it behind the gate would break the
// first row, which has a depth difference just above 16.0 and still expects slot 18.
TEST(VsKindsB7B58Tactic, Type8460) {
    // Rows with K in all three words and a slot expect the flag byte alone to change, as with 14,
    // 15 and 12. The second near roll is rarer than the first: it needs the low five bits zero, so
    // 0x20 hits and 0x10 misses. At 80.0 the draws {1, 1, 1, 0} are the parity, two misses and a
    // hit that sets slot 18 with 4.
    const outcome rows[] = {
        {"special beyond 384.0, other line",
         {0x1800001, F16 + 1, 0, 0, 0, 30, 65},
         {0},
         K,
         K,
         0x1000,
         18,
         true},
        {"special at 384.0: no draw", {0x1800000, F16 + 1, 0, 0, 0, 30, 65}, {}, K, K, K, 0, false},
        {"special, gauge 64: no draw", {0x1800001, F16 + 1, 0, 0, 0, 30, 64}, {}, K, K, K, 0, false},
        {"special misses, other line: nothing",
         {0x1800001, F16 + 1, 0, 0, 0, 30, 65},
         {1},
         K,
         K,
         K,
         0,
         false},
        {"dz 16.0 runs", {0x100000, F16, 0, 0}, {1, 1, 1}, 0x80, 4, K, 0, true},
        {"dz 16.0 and a bit returns", {0x100000, F16 + 1, 0, 0}, {}, K, K, K, 0, false},
        {"aim", {0x900000, 0, 0, 0}, {0x10}, 0x90, K, K, 0, false},
        {"odd 47.9: flag 14 only", {0x2FFFFF, 0, 0, 0}, {1, 0x10}, K, K, K, 14, false},
        {"odd 47.9 facing 1: flag 15", {0x2FFFFF, 0, 0, 0, 1}, {1, 0}, K, K, K, 15, false},
        {"odd 47.9, second roll: flag 12 only", {0x2FFFFF, 0, 0, 0}, {1, 1, 0x20}, K, K, K, 12, false},
        {"odd second roll of 32: 0x10 misses", {0x200000, 0, 0, 0}, {1, 1, 0x10}, 0, 1, K, 0, true},
        {"odd 31.9: toward/4", {0x1FFFFF, 0, 0, 0}, {1, 1, 1}, 0x80, 4, K, 0, true},
        {"odd 48.0: one roll, toward/1", {0x300000, 0, 0, 0}, {1, 1}, 0x80, 1, K, 0, true},
        {"odd 64.0: toward/4", {0x400000, 0, 0, 0}, {1, 1}, 0x80, 4, K, 0, true},
        {"odd 80.0: slot 18 with 1", {0x500000, 0, 0, 0}, {1, 1, 0x20}, K, K, 1, 18, false},
        {"odd 80.0: slot 18 with 4", {0x500000, 0, 0, 0}, {1, 1, 1, 0}, K, K, 4, 18, false},
        {"odd 128.0: slot 18 with 4", {0x800000, 0, 0, 0}, {1, 0}, K, K, 4, 18, false},
        {"odd 256.0, gauge 65: slot 20", {0x1000000, 0, 0, 0, 0, 30, 65}, {1, 0x10}, K, K, 0x1000, 20, false},
        {"odd 256.0 facing 1: slot 21", {0x1000000, 0, 0, 0, 1, 30, 65}, {1, 0}, K, K, 0x1000, 21, false},
        {"odd 256.0, gauge 64: nothing", {0x1000000, 0, 0, 0, 0, 30, 64}, {1}, K, K, K, 0, false},
        {"odd 512.0: the special misses, nothing",
         {0x2000000, 0, 0, 0, 0, 30, 65},
         {1, 1},
         K,
         K,
         K,
         0,
         false},
        {"even 47.9: slot 16 with 4", {0x2FFFFF, 0, 0, 0}, {2, 0x10}, K, K, 4, 16, false},
        {"even 47.9 facing 1: slot 17", {0x2FFFFF, 0, 0, 0, 1}, {2, 0}, K, K, 4, 17, false},
        {"even 31.9 misses: 0/4", {0x1FFFFF, 0, 0, 0}, {2, 1}, 0, 4, K, 0, true},
        {"even 32.0 misses: TU/1", {0x200000, 0, 0, 0}, {2, 1}, 0xA0, 1, K, 0, true},
        {"even 48.0: 0x20/4, no roll", {0x300000, 0, 0, 0}, {2}, 0x20, 4, K, 0, true},
        {"even 80.0: slot 10 with 1", {0x500000, 0, 0, 0}, {2}, K, K, 1, 10, false},
        {"even 80.0 facing 1: slot 11", {0x500000, 0, 0, 0, 1}, {2}, K, K, 1, 11, false},
        {"even 128.0: TU/4", {0x800000, 0, 0, 0}, {2}, 0xA0, 4, K, 0, true},
        {"even 160.0: on", {0xA00000, 0, 0, 0}, {2}, K, K, K, 0, false},
        {"A 31.9/95.9: 0/4", {0x1FFFFF, 0, 0, 0x5FFFFF}, {}, 0, 4, K, 0, true},
        {"A 32.0: slot 8 with 1", {0x200000, 0, 0, 0x5FFFFF}, {}, K, K, 1, 8, false},
        {"A facing 1: slot 9 with 1", {0x200000, 0, 0, 0x5FFFFF, 1}, {}, K, K, 1, 9, false},
        {"A dy 96.0: none of the three", {0x300000, 0, 0, 0x600000}, {}, K, K, K, 0, false},
        {"A dy above 96.0: slot 8 with 4", {0x5FFFFF, 0, 0, 0x600001}, {}, K, K, 4, 8, false},
        {"B 47.9/79.9: 0/1", {0x2FFFFF, 0, 0x4FFFFF, 0}, {}, 0, 1, K, 0, true},
        {"B 79.9: 0x20/4", {0x4FFFFF, 0, 0x100000, 0}, {}, 0x20, 4, K, 0, true},
        {"B 80.0: nothing", {0x500000, 0, 0x100000, 0}, {}, K, K, K, 0, false},
        {"C 47.9: 0/1", {0x2FFFFF, 0, 0x100000, 0x200000}, {}, 0, 1, K, 0, true},
        {"C 79.9: 0/4", {0x4FFFFF, 0, 0x100000, 0x200000}, {}, 0, 4, K, 0, true},
        {"C 80.0: nothing", {0x500000, 0, 0x100000, 0x200000}, {}, K, K, K, 0, false},
    };
    run_tactic(vs::F_060C05E0, 0x060C0ACCu, rows, std::size(rows));
}

// The facing correction replaces +418 and +420 of a press or a signal made while facing away, never the
// flag byte or +422; the aim is never corrected.
TEST(VsKindsB7B58Tactic, FacingCorrectionKeepsFlagAndChanged) {
    // There is no turned column, since the correction really writes here and shows in held and
    // pressed. A slot of 0 means that no flag is checked.
    struct row {
        const char *name;
        uint32_t entry;
        place at;
        std::vector<uint32_t> draws;
        uint16_t held, pressed, changed;
        uint32_t slot;
    };
    // The press rows differ only in facing. The target is to the left, so the routine writes 0x60
    // and 1; facing 0 turns that into 0x40 and 0, while facing 1 leaves it. This also fixes the
    // order: a correction made before the routine's own writes would be overwritten. The aim row
    // faces away too, yet keeps 0x90 and the old pressed word.
    const row rows[] = {
        {"8360 slot 9 facing away", vs::F_060BC662, {0x600000, 0, 0, 0, 1}, {2}, 0x80, 0, 1, 9},
        {"89E0 slot 8 facing away", vs::F_060BA6A4, {0x200000, 0, 0, 0, 1}, {2, 0}, 0x80, 0, 0x1000, 8},
        {"8460 slot 18 facing away",
         vs::F_060C05E0,
         {-0x1800001, 0, 0, 0, 0, 30, 65},
         {0},
         0x40,
         0,
         0x1000,
         18},
        {"8360 press facing away", vs::F_060BC662, {-0x100000, 0, 0, 0, 0}, {2}, 0x40, 0, K, 0},
        {"8360 press facing the target", vs::F_060BC662, {-0x100000, 0, 0, 0, 1}, {2}, 0x60, 1, K, 0},
        {"8360 aim facing away", vs::F_060BC662, {0x900000, 0, 0, 0, 1}, {0}, 0x90, K, K, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        // A new fixture for each row keeps flags and pad words of one row from reaching the next.
        guest_fixture f(&vs_module);
        // The correction as the engine states it.
        f.stub(TURN, [](sh2_ctx &c) {
            // The positions must be compared as signed. In the slot 18 row the target lies at
            // 0x01000000 - 0x1800001, which is below zero; read as unsigned it would seem far to
            // the right.
            const int32_t ax = (int32_t)sh2_bus_rd32(c.r[4] + act::X),
                          ox = (int32_t)sh2_bus_rd32(c.r[5] + act::X);
            const uint8_t facing = sh2_bus_rd8(c.r[4] + act::FACING);
            // Facing 1 with the target to the right, or facing 0 with it to the left, counts as
            // facing away. At equal x neither branch applies and the words stay as they are.
            if (ox > ax && facing == 1) {
                sh2_bus_wr16(c.r[4] + act::HELD, 0x80);
                sh2_bus_wr16(c.r[4] + act::PRESSED, 0);
            } else if (ox < ax && facing == 0) {
                sh2_bus_wr16(c.r[4] + act::HELD, 0x40);
                sh2_bus_wr16(c.r[4] + act::PRESSED, 0);
            }
        });
        // Any value with a nonzero low byte passes the gate that ChanceFails tests.
        f.stub_ret(CHANCE, 1);
        size_t next = 0;
        // Once the script is used up, further draws return 0xDEAD, which is odd and has nonzero
        // low bits, so it misses the rolls that need those bits zero. The number of draws is not
        // compared here, as run_tactic does that.
        f.stub(RANDOM, [&](sh2_ctx &c) { c.r[0] = next < r.draws.size() ? r.draws[next++] : 0xDEAD; });
        // This must come before the run: it stubs ABS, fills the three pad words with 0x0F0F and
        // puts the control record's address in R4.
        put_pair(f, r.at);
        f.run(r.entry);
        EXPECT_EQ(gt_hex(f.get16(ME + act::HELD)), gt_hex(r.held));
        EXPECT_EQ(gt_hex(f.get16(ME + act::PRESSED)), gt_hex(r.pressed));
        EXPECT_EQ(gt_hex(f.get16(ME + act::CHANGED)), gt_hex(r.changed));
        if (r.slot) {
            // Flags lie four bytes apart from +290, so slot 9 is the byte at +326 and slot 18 the
            // one at +362.
            EXPECT_EQ(f.get8(ME + 290 + 4 * r.slot), 1u);
        }
    }
}

}  // namespace
