// TVS.BIN's fighter B (kind bytes 55 and 57) played by the computer, on VS.BIN's controller under the
// map: the controller task (its states, the end test before the hold byte, the target countdown and its
// gaps, the order of the input generators) and the decision routine's tree of distance windows, rolls and
// ground tests, at TVS.BIN's addresses.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"

namespace {

// The controller task, the fighter it plays and its opponent are three separate records in scratch
// RAM: 0x200 bytes are left for the task and 0x400 for the fighter, so the offsets used below stay
// inside their own record.
constexpr uint32_t CTL = GT_SCRATCH, ME = GT_SCRATCH + 0x200, OP = GT_SCRATCH + 0x600;
// These are the callees the controller tests replace with stubs, so that a row fixes what each one
// returns and the call log shows the order. DECIDE is the exception: the decision tests run the
// real routine at that address and stub only what it calls, such as TURN and CHANCE.
const uint32_t RESET = 0x0606DAC0u, PICK = 0x060701C2u, INPUT = 0x0606DBDEu, NEAR = 0x0606FEF8u,
               DECIDE = 0x060A96F0u, GUARD = 0x0606E0C8u, FREE = k0::F_060093FA, TURN = 0x060703CEu,
               CHANCE = 0x06070428u;
constexpr uint32_t T0 = 0x11111111u, N0 = 0x22222222u;  // the target and nearest opponent before the run
// The value is nonzero and differs from every pad value a row expects to be written, so a word
// that was cleared, written or left alone can be told apart.
constexpr uint16_t PADS = 0x0F0F;                       // the pad words before the run

// Random draws are dropped from the log because their number depends on the path taken. What
// remains is the exact order of the other calls, which the rows compare as a whole list, so an
// extra, missing or swapped call fails.
std::vector<uint32_t> called_except_random(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &c : f.calls)
        if (c.addr != k0::F_06012336) v.push_back(c.addr);
    return v;
}

// Every field the controller might write starts with a recognisable nonzero value, except where
// the row itself gives 0. A row that expects "unchanged" therefore fails on a stray clear as well
// as on a wrong store.
void put_task(guest_fixture &f, uint16_t state, int16_t timer, uint16_t me_state, uint16_t me_run) {
    f.put16(CTL + ctl::RUN, 1);
    f.put16(CTL + ctl::STATE, state);
    f.put32(CTL + ctl::ACTOR, ME);
    f.put32(CTL + ctl::TARGET, T0);
    f.put32(CTL + ctl::OPPONENT, N0);
    // The countdown is signed and stored as a 16-bit word: -3 goes in as 0xFFFD, and the check
    // casts it back to int16_t before comparing.
    f.put16(CTL + ctl::RETARGET, (uint16_t)timer);
    f.put16(ME + act::RUN, me_run);
    f.put16(ME + act::STATE, me_state);
    f.put8(ME + act::ACTION, 30);
    f.put8(ME + act::MOTION, 7);
    f.put32(ME + act::VX, 0x5555u);
    f.put32(ME + act::VHEIGHT, 0x6666u);
    for (uint32_t off : {act::HELD, act::PRESSED, act::CHANGED}) f.put16(ME + off, PADS);
}

// ---- The controller task

struct task {
    const char *name;
    uint16_t state;
    int16_t timer;
    uint16_t me_state, me_run;
    uint8_t hold;
    uint32_t picked, nearest, draw;
    uint16_t state_after;
    int16_t timer_after;
    uint32_t target_after, nearest_after;
    bool pads_cleared;
    std::vector<uint32_t> called;
};

// Runs one frame per row. The rows pin the order of the tests: an ended fighter frees the task
// even with the hold byte set, and leaves the pad words alone, while a held frame with a live
// fighter changes nothing. State 50 with an ended fighter only clears the pads, so the end test
// does not apply in that state. After a pick the countdown reads draw & 0x4FF: 0xFFFF gives 1279,
// 0x3FF gives 255 and 0x400 gives 1024.
TEST(TvsFighterBCpu, States) {
    const task rows[] = {
        {"waits for the fighter", 0, 5, 0, 1, 0, 0, 0, 0, 0, 5, T0, N0, true, {}},
        {"stands an active fighter", 0, 5, 1, 1, 0, 0, 0, 0, 16, 0, T0, N0, true, {RESET}},
        {"counts down", 16, 5, 1, 1, 0, 0, 0, 0, 16, 4, T0, 0, true, {INPUT, NEAR}},
        {"picks at 0, all run",
         16,
         0,
         1,
         1,
         0,
         OP,
         OP,
         0xFFFF,
         16,
         1279,
         OP,
         OP,
         true,
         {PICK, INPUT, NEAR, DECIDE, GUARD}},
        {"picks below 0",
         16,
         -3,
         1,
         1,
         0,
         OP,
         OP,
         0x3FF,
         16,
         255,
         OP,
         OP,
         true,
         {PICK, INPUT, NEAR, DECIDE, GUARD}},
        {"no opponent at all: no input, timer reloaded",
         16,
         0,
         1,
         1,
         0,
         0,
         0,
         0x400,
         16,
         1024,
         0,
         0,
         true,
         {PICK, NEAR}},
        {"no nearest: no decision, no guard", 16, 2, 1, 1, 0, 0, 0, 0, 16, 1, T0, 0, true, {INPUT, NEAR}},
        {"state 1 only clears", 1, 2, 1, 1, 0, 0, 0, 0, 1, 2, T0, N0, true, {}},
        {"state 17 only clears", 17, 2, 1, 1, 0, 0, 0, 0, 17, 2, T0, N0, true, {}},
        {"state 50 only clears", 50, 2, 2, 1, 0, 0, 0, 0, 50, 2, T0, N0, true, {}},
        {"hold byte", 16, 2, 1, 1, 1, 0, 0, 0, 16, 2, T0, N0, false, {}},
        {"state 49 held", 49, 2, 1, 1, 1, 0, 0, 0, 49, 2, T0, N0, false, {}},
        {"fighter ended, hold set", 16, 2, 2, 1, 1, 0, 0, 0, 49, 2, T0, N0, false, {FREE}},
        {"fighter freed", 0, 2, 1, 0, 0, 0, 0, 0, 49, 2, T0, N0, false, {FREE}},
        {"fighter ending at 47", 47, 2, 3, 1, 0, 0, 0, 0, 49, 2, T0, N0, false, {FREE}},
        {"state 48 frees", 48, 2, 1, 1, 0, 0, 0, 0, 49, 2, T0, N0, true, {FREE}},
        {"state 49 frees", 49, 2, 2, 1, 0, 0, 0, 0, 49, 2, T0, N0, true, {FREE}},
    };
    for (const task &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        // Each callee spends R4, so each call's own R4 is checked.
        for (uint32_t a : {RESET, INPUT, DECIDE, GUARD, FREE})
            f.stub(a, [](sh2_ctx &c) { c.r[4] = 0x0600DEADu; });
        // A pick of 0 leaves the task without a target, and the input call is then skipped. A
        // nearest opponent of 0 skips both the decision and the guard. The two results are
        // separate, so each has its own column.
        f.stub_ret(PICK, r.picked);
        f.stub_ret(NEAR, r.nearest);
        f.random_script({r.draw});
        put_task(f, r.state, r.timer, r.me_state, r.me_run);
        // The hold byte is a global of the program, not a field of the task, so it is set at its
        // own address. Rows with it at 1 show which steps come before its test.
        f.put8(0x0601DD73u, r.hold);
        f.c.r[4] = CTL;
        f.run(0x060A95DEu);
        EXPECT_EQ(f.get16(CTL + ctl::STATE), r.state_after);
        EXPECT_EQ((int16_t)f.get16(CTL + ctl::RETARGET), r.timer_after);
        EXPECT_EQ(gt_hex(f.get32(CTL + ctl::TARGET)), gt_hex(r.target_after));
        EXPECT_EQ(gt_hex(f.get32(CTL + ctl::OPPONENT)), gt_hex(r.nearest_after));
        for (uint32_t off : {act::HELD, act::PRESSED, act::CHANGED})
            EXPECT_EQ(f.get16(ME + off), r.pads_cleared ? 0u : PADS) << off;
        EXPECT_EQ(called_except_random(f), r.called);
        for (const call_rec &c : f.calls) {
            if (c.addr == k0::F_06012336) continue;
            // The reset and the two opponent searches work on the fighter, while the input,
            // decision, guard and free calls take the task. Since the stubs spoil R4, the
            // controller has to load it again before each call.
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(c.addr == RESET || c.addr == PICK || c.addr == NEAR ? ME : CTL));
        }
        // The emptiness test comes first because back() needs an element. In the expected lists
        // GUARD and FREE occur only as the last call, so looking at the last entry is enough to
        // find the rows that leave by a jump.
        if (!r.called.empty() && (r.called.back() == GUARD || r.called.back() == FREE)) {
            // The last step is a jump with the frame popped: it returns to the task runner.
            EXPECT_EQ(f.calls.back().pr, SH2_SENTINEL_PR);
            EXPECT_EQ(f.calls.back().r[15], GT_STACK_TOP);
        }
        // Only the row that moves from state 0 to 16 has RESET as its sole call. The stubbed RESET
        // writes no memory, so action 16, motion 2 and the two zeroed speeds must come from the
        // controller's own code.
        const bool stood = r.called == std::vector<uint32_t>{RESET};
        EXPECT_EQ(f.get8(ME + act::ACTION), stood ? 16u : 30u);
        EXPECT_EQ(f.get8(ME + act::MOTION), stood ? 2u : 7u);
        EXPECT_EQ(f.get32(ME + act::VX), stood ? 0u : 0x5555u);
        EXPECT_EQ(f.get32(ME + act::VHEIGHT), stood ? 0u : 0x6666u);
    }
}

// The gap between two random picks is the reloaded timer + 1 frames: 1 to 256 or 1025 to 1280.
TEST(TvsFighterBCpu, RetargetGaps) {
    struct Case {
        const char *name;
        uint32_t draw;
        int gap;
    } cases[] = {
        {"draw 0", 0x0000, 1},        {"draw 0xFF", 0x00FF, 256},    {"bits 8, 9 dropped", 0x0300, 1},
        {"draw 0x400", 0x0400, 1025}, {"draw 0xFFFF", 0xFFFF, 1280},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&tvs_module);
        for (uint32_t a : {INPUT, DECIDE, GUARD}) f.stub(a);
        // With no nearest opponent the decision and guard are not reached, so each frame does only
        // the countdown and the input.
        f.stub_ret(NEAR, 0);
        int picks = 0;
        f.stub(PICK, [&](sh2_ctx &c) {
            ++picks;
            c.r[0] = OP;
        });
        // The script holds one draw for each of the two picks, and both are the same, so the
        // result does not depend on which of them set the gap.
        f.random_script({k.draw, k.draw});
        put_task(f, 16, 0, 1, 1);
        int frame = 0, second = 0;
        // The limit of 1400 is above the longest case, whose second pick comes at frame 1281. If
        // there is no second pick, second stays 0 and the gap compares as -1, which fails the row.
        for (frame = 1; frame <= 1400 && !second; ++frame) {
            f.c.r[4] = CTL;
            f.run(0x060A95DEu);
            if (picks == 2) second = frame;
        }
        // The countdown starts at 0, so the first pick is made in frame 1 and the distance to the
        // second is its frame number less one.
        EXPECT_EQ(second - 1, k.gap);
    }
}

// ---- The decision

constexpr uint32_t G = 0x04000000u;  // both floors

// One arrangement of the two fighters, A being the one the computer plays and B its opponent.
// Distances are 16.16 fixed point, so 0x480000 is 72.0. The last three fields have defaults, and a
// row names them only when its branch tests them: vy 1 lets the slot 12 request through, for
// instance, where 0 gives nothing.
struct place {
    int32_t dx;      // B.x - A.x
    uint32_t dz;     // B.z - A.z
    int32_t ay, by;  // heights above the floor G (positive = higher)
    uint8_t facing = 0, action = 30;
    int32_t vy = 0;
};

// What one decision must leave behind. flag is the byte offset of a slot's done flag inside the
// fighter, 290 + 4 * slot, so slot 8 is 322. Slots start well above offset 0, which leaves 0 free
// to mean that no flag is set.
struct outcome {
    const char *name;
    place at;
    uint32_t chance;
    std::vector<uint32_t> draws;
    uint16_t held, pressed, changed;  // PADS: unchanged
    uint32_t flag;                    // the done flag written, 0 for none
    bool turned;
};

// Builds the memory the decision reads and passes the task in R4, from which it reaches both
// fighters through the ACTOR and OPPONENT fields. The listed-point tests use it too and then
// overwrite the registers.
void put_pair(guest_fixture &f, const place &p) {
    // The absolute value helper belongs to another module, so a stub stands in for it. It negates
    // by unsigned subtraction, which cannot overflow: 0xFFF00000 (-16.0) becomes 0x00100000.
    f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    f.put32(CTL + ctl::ACTOR, ME);
    f.put32(CTL + ctl::OPPONENT, OP);
    f.put32(ME + act::FLOOR, G);
    f.put32(OP + act::FLOOR, G);
    // Stored heights grow downwards, so a fighter 16.0 above the floor holds G - 0x100000. A
    // height equal to the floor value is what the rows treat as standing.
    f.put32(ME + act::HEIGHT, G - (uint32_t)p.ay);
    f.put32(OP + act::HEIGHT, G - (uint32_t)p.by);
    f.put32(ME + act::X, 0x01000000);
    // The base of 256.0 keeps both positions positive for the negative distances used here:
    // -0x900000 puts B at 0x700000.
    f.put32(OP + act::X, 0x01000000 + (uint32_t)p.dx);
    f.put32(ME + act::DEPTH, 0x00100000);
    f.put32(OP + act::DEPTH, 0x00100000 + p.dz);
    f.put8(ME + act::FACING, p.facing);
    f.put8(ME + act::ACTION, p.action);
    f.put32(ME + act::VHEIGHT, (uint32_t)p.vy);
    for (uint32_t off : {act::HELD, act::PRESSED, act::CHANGED}) f.put16(ME + off, PADS);
    f.c.r[4] = CTL;
}

// Offsets of the done flags by slot number. Slot 13 has no name of its own and is written as S12 +
// 4 where a row needs it.
constexpr uint32_t S8 = 322, S9 = 326, S10 = 330, S11 = 334, S12 = 338, S14 = 346;
constexpr uint16_t K = PADS;
constexpr uint32_t F16 = 0x100000;  // 16.0

// Runs the whole decision once per row, with rows placed on and beside the edges of each distance
// window. The draw lists show which rolls were reached. At dx 48.0 and dz 0 two numbers are used:
// 1 fails roll 4a, 4b is not tried because dx must be above 48.0, and the second 1 makes the
// ground draw odd. At dx 64.0 the second number is roll 4b itself, and 0x20 wins it.
TEST(TvsFighterBCpu, Outcomes) {
    const outcome rows[] = {
        {"chance fails", {0x100000, 0, 0, 0}, 0, {}, K, K, K, 0, false},
        {"dz above 16.0: nothing", {0x100000, F16 + 1, 0, 0}, 1, {}, K, K, K, 0, false},
        {"dz 16.0 skips the rolls, keeps the tactics", {0x300000, F16, 0, 0}, 1, {1}, 0x80, 4, K, 0, true},
        {"equal x gives 0x40", {0, F16, 0, 0}, 1, {1}, 0x40, 4, K, 0, true},
        {"B to the left gives 0x40", {-0x300000, F16, 0, 0}, 1, {1}, 0x40, 4, K, 0, true},
        // 4: the rolls for slot 14 (dz below 16.0, A standing).
        {"4a close", {0x100000, 0, 0, 0}, 1, {0x10}, K, K, 0x1000, S14, true},
        {"4a fails, 4b rolls", {0x400000, 0, 0, 0}, 1, {1, 0x20}, K, K, 2, S14, true},
        {"4b needs more than 48.0", {0x300000, 0, 0, 0}, 1, {1, 1}, 0x80, 4, K, 0, true},
        {"4c", {0xC00000, 0, 0, 0}, 1, {0}, K, K, 1, S14, true},
        {"4c needs more than 176.0", {0xB00000, 0, 0, 0}, 1, {1}, K, K, 1, S10, false},
        {"4c needs less than 208.0", {0xD00000, 0, 0, 0}, 1, {2}, K, K, 4, S8, false},
        {"4d", {0x1400000, 0, 0, 0}, 1, {0x30}, K, K, 4, S14, true},
        {"4d fails: the odd table", {0x1400000, 0, 0, 0}, 1, {1, 1}, K, K, 4, S10, false},
        {"4 with A in the air: no rolls", {0x100000, 0, 0x10000, 0x10000}, 1, {}, K, K, K, 0, false},
        {"dx 128.0 skips 4a, slot 10 with 1", {0x800000, 0, 0, 0}, 1, {1}, K, K, 1, S10, false},
        {"facing 1: slot 11", {0x800000, 0, 0, 0, 1}, 1, {1}, K, K, 1, S11, false},
        // 5: both standing (dz 16.0).
        {"5a: 0x90", {0x900000, F16, 0, 0}, 1, {0}, 0x90, K, K, 0, false},
        {"5a: 0x50 to the left", {-0x900000, F16, 0, 0}, 1, {0}, 0x50, K, K, 0, false},
        {"5a at 160.0 does not roll", {0xA00000, F16, 0, 0}, 1, {1}, K, K, 1, S10, false},
        {"odd, 72.0", {0x480000, F16, 0, 0}, 1, {1}, 0, 1, K, 0, true},
        {"odd, 96.0", {0x600000, F16, 0, 0}, 1, {1}, 0x80, 1, K, 0, true},
        {"odd, 192.0", {0xC00000, F16, 0, 0}, 1, {1}, K, K, 4, S10, false},
        {"odd, 512.0: on to the air cases", {0x2000000, F16, 0, 0}, 1, {1}, K, K, K, 0, false},
        {"even, 64.0", {0x400000, F16, 0, 0}, 1, {0}, 0x20, 1, K, 0, true},
        {"even, 128.0", {0x800000, F16, 0, 0}, 1, {2}, 0xA0, 4, K, 0, true},
        {"even, 208.0", {0xD00000, F16, 0, 0}, 1, {2}, K, K, 4, S8, false},
        {"even, 208.0 facing 1", {0xD00000, F16, 0, 0, 1}, 1, {2}, K, K, 4, S9, false},
        {"even, 384.0", {0x1800000, F16, 0, 0}, 1, {2}, 0x20, 4, K, 0, true},
        {"even, 512.0", {0x2000000, F16, 0, 0}, 1, {2}, K, K, K, 0, false},
        // 6: the air cases.
        {"6a: action 221 above B", {0x100000, F16, 0x100000, 0, 0, 221}, 1, {}, 0x20, K, K, 0, false},
        {"6a: action 221 below B", {0x100000, F16, 0x100000, 0x200000, 0, 221}, 1, {}, 0x10, K, K, 0, false},
        {"6b: slot 8", {0x100000, F16, 0, 0x700000}, 1, {}, K, K, 1, S8, false},
        {"6b: slot 9", {0x100000, F16, 0, 0x700000, 1}, 1, {}, K, K, 1, S9, false},
        {"6b needs dy above 96.0", {0x100000, F16, 0, 0x600000}, 1, {}, K, K, K, 0, false},
        {"6c i", {0x400000, F16, 0x400000, 0}, 1, {}, 0x20, 1, K, 0, true},
        {"6c ii", {0x600000, F16, 0x400000, 0}, 1, {}, 0x20, 4, K, 0, true},
        {"6c ii needs dy below 128.0", {0x600000, F16, 0x800000, 0, 0, 30, 1}, 1, {}, K, K, 1, S12, false},
        {"6c iii", {0x900000, F16, 0x400000, 0, 0, 30, 1}, 1, {}, K, K, 1, S12, false},
        {"6c iii rising: nothing", {0x900000, F16, 0x400000, 0, 0, 30, 0}, 1, {}, K, K, K, 0, false},
        {"6c iv", {0x1100000, F16, 0x400000, 0, 1, 30, 1}, 1, {}, K, K, 4, S12 + 4, false},
        {"6c at 256.0: nothing", {0x1000000, F16, 0x400000, 0, 0, 30, 1}, 1, {}, K, K, K, 0, false},
        // 7: both in the air, A lower.
        {"7: close", {0x100000, F16, 0x100000, 0x200000}, 1, {}, 0, 1, K, 0, true},
        {"7: dy 96.0", {0x100000, F16, 0x100000, 0x700000}, 1, {}, 0, 4, K, 0, true},
        {"7: dy 128.0", {0x100000, F16, 0x100000, 0x900000}, 1, {}, K, K, K, 0, false},
        {"7: dx 96.0", {0x600000, F16, 0x100000, 0x200000}, 1, {}, 0, 4, K, 0, true},
        {"7: dx 128.0", {0x800000, F16, 0x100000, 0x200000}, 1, {}, K, K, K, 0, false},
    };
    for (const outcome &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        f.stub(TURN);
        f.stub_ret(CHANCE, r.chance);
        std::vector<uint32_t> draws = r.draws;
        size_t next = 0;
        // Hands out the row's numbers in order. The counter goes on rising after the list is used
        // up, so a draw too many shows in the count below as clearly as one too few.
        f.stub(k0::F_06012336, [&](sh2_ctx &c) {
            c.r[0] = next < draws.size() ? draws[next] : 0xDEAD;
            ++next;
        });
        put_pair(f, r.at);
        f.run(0x060A96F0u);
        // This check ties a row to its path: two branches can end in the same request, but a roll
        // that should have been skipped changes the number of draws.
        EXPECT_EQ(next, draws.size());
        EXPECT_EQ(gt_hex(f.get16(ME + act::HELD)), gt_hex(r.held));
        EXPECT_EQ(gt_hex(f.get16(ME + act::PRESSED)), gt_hex(r.pressed));
        EXPECT_EQ(gt_hex(f.get16(ME + act::CHANGED)), gt_hex(r.changed));
        // All seven slots are read, not just the expected one, so marking a second slot fails too.
        // With flag 0 no offset matches and every slot must stay clear.
        for (uint32_t s = 8; s <= 14; ++s)
            EXPECT_EQ(f.get8(ME + 290 + 4 * s), 290 + 4 * s == r.flag ? 1u : 0u) << "slot " << s;
        bool turned = false;
        for (const call_rec &c : f.calls) {
            if (c.addr == CHANCE) {
                EXPECT_EQ(c.r[4], ME);
            }
            if (c.addr != TURN) continue;
            turned = true;
            EXPECT_EQ(c.r[4], ME);
            EXPECT_EQ(c.r[5], OP);
            // Every branch that turns the fighter is expected to make the call from the same
            // place, so the return address is the same for all the rows that turn.
            EXPECT_EQ(gt_hex(c.pr), gt_hex(0x060A9B50u));
        }
        EXPECT_EQ(turned, r.turned);
        // The decision may change only the command records and the pad words. The task, the
        // opponent and the fighter's position and speed must come out as they went in. The second
        // range ends two bytes past CHANGED because that word is the last one.
        std::vector<ram_range> ok = {{ME + act::COMMANDS, ME + act::COMMANDS + 64},
                                     {ME + act::HELD, ME + act::CHANGED + 2}};
        f.expect_ram_only(ok);
    }
}

// The first roll of slot 14 makes its draw with PR at 060A978A, the point listed after it; entered there
// with the number in R0 (R3 the absolute value, R4 = 15) the low four bits decide slot 14's request. The
// even draw's slot-9 point 060A99C6 marks slot 9 whatever the facing, then +422 = 4 and no turn. Both
// inside the decision's frame (the eight saves, then dy, the direction and the direction + 0x20).
TEST(TvsFighterBCpu, ListedInnerEntries) {
    {
        guest_fixture f(&tvs_module);
        f.stub(TURN);
        f.stub_ret(CHANCE, 1);
        uint32_t pr = 0;
        f.stub(k0::F_06012336, [&](sh2_ctx &c) {
            // Only the first draw matters, so later ones must not overwrite the recorded return
            // address. The 0x10 returned has its low four bits clear, which wins the roll.
            if (!pr) pr = c.pr;
            c.r[0] = 0x10;
        });
        put_pair(f, {0x100000, 0, 0, 0});
        f.run(0x060A96F0u);
        EXPECT_EQ(gt_hex(pr), gt_hex(0x060A978Au));
    }
    // Each case enters at an inner address with the state the code before it would have left. Of
    // the two rolls, 0x30 has its low four bits clear and wins, while 0x31 leaves 1 and goes on to
    // the ground draw, which the stub makes odd: at dx 16.0 that gives 0x80 held and 4 pressed.
    const struct {
        const char *name;
        uint32_t entry, r0;
        uint8_t facing;
        uint16_t held, pressed, changed;
        uint32_t flag;
        bool turned;
    } cases[] = {
        {"roll wins", 0x060A978Au, 0x30, 0, K, K, 0x1000, S14, true},
        {"roll fails: on to the ground tactics", 0x060A978Au, 0x31, 0, 0x80, 4, K, 0, true},
        {"slot 9, facing 1", 0x060A99C6u, 0, 1, K, K, 4, S9, false},
        {"slot 9, facing 0", 0x060A99C6u, 0, 0, K, K, 4, S9, false},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&tvs_module);
        f.stub(TURN);
        f.stub_ret(k0::F_06012336, 1);  // the ground tactics' draw: odd
        put_pair(f, {0x100000, 0, 0, 0, k.facing});
        // Each saved register gets its own value, so a restore in the wrong order is caught. They
        // are pushed from R14 down to R8, then PR, which is why saved[i] is later compared with
        // R14 - i.
        const uint32_t saved[] = {0xE0E0E0E0u, 0xD0D0D0D0u, 0xC0C0C0C0u, 0xB0B0B0B0u,
                                  0xA0A0A0A0u, 0x90909090u, 0x80808080u, SH2_SENTINEL_PR};
        for (uint32_t v : saved) f.push_arg(v);
        // The locals go on last, so the vertical distance, 0 here, is on top of the stack with the
        // direction 0x80 and then 0xA0 beneath it.
        for (uint32_t v : {0xA0u, 0x80u, 0u}) f.push_arg(v);
        // The entered code relies on these registers without loading them again: both fighters,
        // the horizontal distance, the limit 128.0, the turn routine's address and the constants 4
        // and 1 that it stores as requests.
        f.c.r[14] = ME;
        f.c.r[11] = OP;
        f.c.r[13] = 0x100000;
        f.c.r[8] = 0x800000;
        f.c.r[9] = 4;
        f.c.r[10] = TURN;
        f.c.r[12] = 1;
        f.c.r[0] = k.r0;
        f.c.r[3] = k0::F_0601BBBC;
        f.c.r[4] = 15;
        f.run_raw(k.entry);
        // All eleven words, eight saves and three locals, must be popped on the way out, whichever
        // branch was taken.
        EXPECT_EQ(f.c.r[15], GT_STACK_TOP);
        for (int i = 0; i < 7; ++i) EXPECT_EQ(f.c.r[14 - i], saved[i]);
        EXPECT_EQ(gt_hex(f.get16(ME + act::HELD)), gt_hex(k.held));
        EXPECT_EQ(gt_hex(f.get16(ME + act::PRESSED)), gt_hex(k.pressed));
        EXPECT_EQ(gt_hex(f.get16(ME + act::CHANGED)), gt_hex(k.changed));
        for (uint32_t s = 8; s <= 14; ++s)
            EXPECT_EQ(f.get8(ME + 290 + 4 * s), 290 + 4 * s == k.flag ? 1u : 0u) << "slot " << s;
        bool turned = false;
        for (const call_rec &c : f.calls) turned |= c.addr == TURN;
        EXPECT_EQ(turned, k.turned);
    }
}

// The controller's listed points, inside its frame (R14 = the task, R13 = the fighter, R12 = 0): the
// decision returns at 060A96C4; 060A95F8 is the gone test on R3 = 2 and R4 = 48 (the state test before
// it not made again: a state of 50 with the fighter gone goes to 48 and on to the free), 060A966A stores
// R0 - 1 as the countdown and runs the target's input, the nearest opponent, the decision and the
// guard; 060A96C4 jumps to the guard; 060A96D2 adds 1 to the state and frees the task.
TEST(TvsFighterBCpu, ControllerListedPoints) {
    {
        guest_fixture f(&tvs_module);
        for (uint32_t a : {INPUT, GUARD}) f.stub(a);
        uint32_t pr = 0;
        f.stub(DECIDE, [&](sh2_ctx &c) { pr = c.pr; });
        // An opponent must be found here, since the controller calls the decision only when the
        // nearest search returns one.
        f.stub_ret(NEAR, OP);
        put_task(f, 16, 5, 1, 1);
        f.c.r[4] = CTL;
        f.run(0x060A95DEu);
        EXPECT_EQ(gt_hex(pr), gt_hex(0x060A96C4u));
    }
    struct Case {
        const char *name;
        uint32_t entry, r0;
        uint16_t state, me_state;
        uint16_t state_after;
        int16_t timer_after;
        bool pads_cleared;
        std::vector<uint32_t> called;
    } cases[] = {
        {"gone test, fighter alive: stands it", 0x060A95F8u, 0, 0, 1, 16, 0, true, {RESET}},
        {"gone test, fighter ended", 0x060A95F8u, 0, 16, 2, 49, 9, false, {FREE}},
        {"gone test past the state test", 0x060A95F8u, 0, 50, 2, 49, 9, false, {FREE}},
        {"countdown from R0", 0x060A966Au, 5, 16, 1, 16, 4, false, {INPUT, NEAR, DECIDE, GUARD}},
        {"on to the guard", 0x060A96C4u, 0, 16, 1, 16, 9, false, {GUARD}},
        {"state 48 + 1", 0x060A96D2u, 0, 48, 1, 49, 9, false, {FREE}},
        {"state 16 + 1", 0x060A96D2u, 0, 16, 1, 17, 9, false, {FREE}},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&tvs_module);
        for (uint32_t a : {RESET, INPUT, DECIDE, GUARD, FREE})
            f.stub(a, [](sh2_ctx &c) { c.r[4] = 0x0600DEADu; });
        f.stub_ret(NEAR, OP);
        // The countdown starts at 9, a value no path here should produce, so 9 afterwards means it
        // was not stored. The entry that takes R0 = 5 must leave 4, and the one that stands the
        // fighter must leave 0.
        put_task(f, k.state, 9, k.me_state, 1);
        const uint32_t saved[] = {0xE0E0E0E0u, 0xD0D0D0D0u, 0xC0C0C0C0u, SH2_SENTINEL_PR};
        for (uint32_t v : saved) f.push_arg(v);
        f.c.r[14] = CTL;
        f.c.r[13] = ME;
        f.c.r[12] = 0;
        f.c.r[3] = 2;
        f.c.r[4] = 48;
        // R0 matters only to the countdown entry. R3 and R4 carry the two numbers the gone test
        // compares with, the fighter's ended state and the task state it moves to.
        f.c.r[0] = k.r0;
        f.run_raw(k.entry);
        EXPECT_EQ(f.get16(CTL + ctl::STATE), k.state_after);
        EXPECT_EQ((int16_t)f.get16(CTL + ctl::RETARGET), k.timer_after);
        for (uint32_t off : {act::HELD, act::PRESSED, act::CHANGED})
            EXPECT_EQ(f.get16(ME + off), k.pads_cleared ? 0u : PADS) << off;
        EXPECT_EQ(called_except_random(f), k.called);
        for (const call_rec &c : f.calls)
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(c.addr == RESET || c.addr == NEAR ? ME : CTL)) << gt_hex(c.addr);
        // This stops the test instead of only noting a failure, because the next line reads the
        // last call and needs one to exist.
        ASSERT_FALSE(f.calls.empty());
        const call_rec &last = f.calls.back();
        // When the last step is a jump, the frame has to be gone before it: the callee already
        // sees the caller's R14, R12, stack and return address. The row that ends with RESET
        // returns normally instead, so there only the final stack pointer is checked.
        if (last.addr == GUARD || last.addr == FREE) {
            EXPECT_EQ(last.pr, SH2_SENTINEL_PR);
            EXPECT_EQ(last.r[15], GT_STACK_TOP);
            EXPECT_EQ(last.r[14], saved[0]);
            EXPECT_EQ(last.r[12], saved[2]);
        } else {
            EXPECT_EQ(f.c.r[15], GT_STACK_TOP);
        }
    }
}

// More of the decision's listed points, inside its frame (the eight saves, then dy, the direction and
// the direction + 0x20; R13 = dx). The roll of 176..208 draws with PR at 060A9816 and takes the number
// from R0 there, and the ground draw, the call that 060A98D6 starts with, returns past its slot (060A9814,
// the slot before, the same); 060A9828 stores +422 = R12 and turns; 060A9874 is the air cases from their
// start; 060A98D6 the ground draw and its parity; 060A9924 the odd draw's slot pair from R4 / R5 + 40, tested
// on R3 = 192.0; 060A9A26 the near air case with A standing; 060A9A3A its request by the facing; 060A9B2E the
// press's +420 = R12 after +418 and the turn.
TEST(TvsFighterBCpu, DecisionListedPoints) {
    // PR holds the address of the call plus 4, past the call and its delay slot. The ground draw
    // called at 060A98D6 therefore returns to 060A98DA, and the point 060A9816 belongs to a call
    // at 060A9812.
    const struct {
        place at;
        uint32_t pr, flag;
    } draws_from_head[] = {
        {{0xC00000, 0, 0, 0}, 0x060A9816u, S14},   // the roll of 176..208
        {{0xD00000, F16, 0, 0}, 0x060A98DAu, S8},  // the ground draw: past the call and its slot
    };
    for (const auto &k : draws_from_head) {
        guest_fixture f(&tvs_module);
        f.stub(TURN);
        f.stub_ret(CHANCE, 1);
        std::vector<uint32_t> prs;
        f.stub(k0::F_06012336, [&](sh2_ctx &c) {
            prs.push_back(c.pr);
            c.r[0] = 0;
        });
        put_pair(f, k.at);
        f.run(0x060A96F0u);
        // Comparing the whole list also proves that just one draw was made. The number 0 wins the
        // roll at 192.0 and is even for the ground draw at 208.0, which is why the flags are those
        // of slots 14 and 8.
        EXPECT_EQ(prs, std::vector<uint32_t>{k.pr});
        EXPECT_EQ(f.get8(ME + k.flag), 1u);
    }
    // r0 is the number just drawn for the entries after a roll, and a field offset, 422 or 418,
    // for the two that begin at a store. Entries that read neither get 0. The roll at 176..208
    // wins with 0x7FF0 and fails with 0x7FF1.
    const struct {
        const char *name;
        uint32_t entry;
        place at;
        uint32_t r0;
        std::vector<uint32_t> draws;
        uint16_t held, pressed, changed;
        uint32_t flag;
        bool turned;
    } cases[] = {
        {"176..208 roll wins", 0x060A9816u, {0xC00000, 0, 0, 0}, 0x7FF0, {}, K, K, 1, S14, true},
        {"the slot before it", 0x060A9814u, {0xC00000, 0, 0, 0}, 0x7FF0, {}, K, K, 1, S14, true},
        {"176..208 roll fails: the odd table",
         0x060A9816u,
         {0xC00000, 0, 0, 0},
         0x7FF1,
         {1},
         K,
         K,
         4,
         S10,
         false},
        {"+422 = R12, the turn", 0x060A9828u, {0xC00000, 0, 0, 0}, 422, {}, K, K, 1, 0, true},
        {"air cases: action 221",
         0x060A9874u,
         {0x100000, 0, 0x100000, 0, 0, 221},
         0,
         {},
         0x20,
         K,
         K,
         0,
         false},
        {"air cases: slot 8", 0x060A9874u, {0x100000, 0, 0, 0x700000}, 0, {}, K, K, 1, S8, false},
        {"ground draw odd, 72.0", 0x060A98D6u, {0x480000, F16, 0, 0}, 0, {1}, 0, 1, K, 0, true},
        {"ground draw even, 208.0", 0x060A98D6u, {0xD00000, F16, 0, 0}, 0, {2}, K, K, 4, S8, false},
        {"odd pair, 144.0: slot 10", 0x060A9924u, {0x900000, F16, 0, 0}, 0, {}, K, K, 1, S10, false},
        {"odd pair, 144.0 facing 1: slot 11",
         0x060A9924u,
         {0x900000, F16, 0, 0, 1},
         0,
         {},
         K,
         K,
         1,
         S11,
         false},
        {"odd pair, 208.0: slot 10 with 4", 0x060A9924u, {0xD00000, F16, 0, 0}, 0, {}, K, K, 4, S10, false},
        {"A standing, B high", 0x060A9A26u, {0x100000, F16, 0, 0x700000, 1}, 0, {}, K, K, 1, S9, false},
        {"A standing, B standing: nothing", 0x060A9A26u, {0x100000, F16, 0, 0}, 0, {}, K, K, K, 0, false},
        {"request, facing 0", 0x060A9A3Au, {0x100000, F16, 0, 0}, 0, {}, K, K, 1, S8, false},
        {"request, facing 1", 0x060A9A3Au, {0x100000, F16, 0, 0, 1}, 0, {}, K, K, 1, S9, false},
        {"+420 = R12, the turn", 0x060A9B2Eu, {0x100000, F16, 0x100000, 0x200000}, 418, {}, K, 1, K, 0, true},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&tvs_module);
        f.stub(TURN);
        std::vector<uint32_t> draws = k.draws;
        size_t next = 0;
        f.stub(k0::F_06012336, [&](sh2_ctx &c) {
            c.r[0] = next < draws.size() ? draws[next] : 0xDEAD;
            ++next;
        });
        put_pair(f, k.at);
        const int32_t dy = k.at.ay - k.at.by;
        // Only a B strictly to the right gives 0x80. Equal positions count as left and give 0x40,
        // the same as in the full decision.
        const uint32_t dir = k.at.dx > 0 ? 0x80u : 0x40u;
        const uint32_t saved[] = {0xE0E0E0E0u, 0xD0D0D0D0u, 0xC0C0C0C0u, 0xB0B0B0B0u,
                                  0xA0A0A0A0u, 0x90909090u, 0x80808080u, SH2_SENTINEL_PR};
        for (uint32_t v : saved) f.push_arg(v);
        // The frame holds the size of the height difference, not its sign. With A at 16.0 and B at
        // 32.0, dy is -16.0 and 0x100000 is pushed, so which fighter is higher has to be read from
        // the records.
        for (uint32_t v : {dir + 0x20u, dir, (uint32_t)(dy < 0 ? -dy : dy)}) f.push_arg(v);
        f.c.r[14] = ME;
        f.c.r[11] = OP;
        f.c.r[13] = (uint32_t)(k.at.dx < 0 ? -k.at.dx : k.at.dx);
        f.c.r[8] = 0x800000;
        f.c.r[9] = 4;
        f.c.r[10] = TURN;
        f.c.r[12] = 1;
        f.c.r[0] = k.r0;
        // The ground draw makes its call through R3, so that entry needs the random routine's
        // address there. For the slot pair R3 is the limit 192.0: a distance of 144.0 is below it
        // and requests 1, and 208.0 is not and requests 4.
        f.c.r[3] = k.entry == 0x060A98D6u ? k0::F_06012336 : 0xC00000u;
        // Slot s starts at 288 + 4 * s with its flag two bytes in. ME + 332 is thus slot 11, and
        // ME + 288 + 40 is slot 10, whose flags are at 334 and 330. Other entries get 0x0BAD in
        // both registers, so any use of a leftover value would show.
        f.c.r[4] = k.entry == 0x060A9924u ? ME + 332 : 0x0BADu;
        f.c.r[5] = k.entry == 0x060A9924u ? ME + 288 : 0x0BADu;
        f.run_raw(k.entry);
        // Entries placed after a draw have an empty list, so drawing again there fails the row.
        EXPECT_EQ(next, draws.size());
        EXPECT_EQ(f.c.r[15], GT_STACK_TOP);
        for (int i = 0; i < 7; ++i) EXPECT_EQ(f.c.r[14 - i], saved[i]);
        EXPECT_EQ(gt_hex(f.get16(ME + act::HELD)), gt_hex(k.held));
        EXPECT_EQ(gt_hex(f.get16(ME + act::PRESSED)), gt_hex(k.pressed));
        EXPECT_EQ(gt_hex(f.get16(ME + act::CHANGED)), gt_hex(k.changed));
        for (uint32_t s = 8; s <= 14; ++s)
            EXPECT_EQ(f.get8(ME + 290 + 4 * s), 290 + 4 * s == k.flag ? 1u : 0u) << "slot " << s;
        bool turned = false;
        for (const call_rec &c : f.calls) {
            if (c.addr != TURN) continue;
            turned = true;
            EXPECT_EQ(c.r[4], ME);
            EXPECT_EQ(c.r[5], OP);
        }
        EXPECT_EQ(turned, k.turned);
    }
}

}  // namespace
