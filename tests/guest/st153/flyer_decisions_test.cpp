// The flyer's five decisions at this module's addresses: which action each pad state and completed
// command slot starts, the facing written before it, the result and the slots consumed.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/st153/module.h"
#include "harness/guest_fixture.h"

namespace {

// Guest address of the actor under test. Fields are reached as A plus an act:: offset, and the 440
// bytes from here are cleared for each row, so a field the row doesn't set reads as zero.
constexpr uint32_t A = 0x060C1000u;
// Heads of the five decisions. The inner entries used further down lie inside two of them:
// 0x0609D4C8 between GROUND and MOVE, and 0x0609D6D2 and 0x0609D718 between SPECIAL and FLAG10.
constexpr uint32_t GROUND = 0x0609D33Au, MOVE = 0x0609D520u, FLAG8 = 0x0609D608u, SPECIAL = 0x0609D6B0u,
                   FLAG10 = 0x0609D764u;
// The kind's starters and GAME.BIN's action setters the decisions reach.
constexpr uint32_t DASH = 0x0609C66Eu, RISE = 0x0609C6A0u, DESCEND = 0x0609C6D2u, HOP = 0x0609C730u,
                   CRAWL = 0x0609C76Au, THROW1 = 0x0609C828u, THROW4 = 0x0609C85Eu;
constexpr uint32_t PLANE = 0x0606C25Cu, A40 = 0x0606ADC4u, A42 = 0x0606AE20u, A44 = 0x0606AE7Cu,
                   JUMP = 0x0606AB4Eu, TURN = 0x0606AAACu, LOW_TURN = 0x0606AAF4u, LOWER = 0x0606AA5Cu,
                   RAISE = 0x0606AA84u, LOW = 0x0606AA36u, STAND = 0x0606AA00u, WALK = 0x0606AB1Cu,
                   A160 = 0x0606AF0Cu, A162 = 0x0606AF70u, A163 = 0x0606AFA2u, A60 = 0x0606AED8u,
                   A176 = 0x0606B0BCu, A177 = 0x0606B0DEu, A178 = 0x0606B100u;
// Every starter and setter named above, stubbed before each run so that a decision's choice is
// recorded without the action being carried out. A new constant has to be added here as well as
// above. JUMP is listed though no row expects it, so a jump started by mistake shows up in the
// call list.
constexpr uint32_t TARGETS[] = {DASH, RISE, DESCEND, HOP,  CRAWL,    THROW1, THROW4, PLANE, A40,
                                A42,  A44,  JUMP,    TURN, LOW_TURN, LOWER,  RAISE,  LOW,   STAND,
                                WALK, A160, A162,    A163, A60,      A176,   A177,   A178};
// Completed-flag bits of the command slots, one per slot: 2, 3, 4, 8, 9, 10, 11.
constexpr uint8_t S2 = 1, S3 = 2, S4 = 4, S8 = 8, S9 = 16, S10 = 32, S11 = 64;
// Slot number for each flag bit, in the same order as S2 to S11: bit i stands for SLOTS[i]. S9 is
// 16, or 1 << 4, and SLOTS[4] is 9. Changing one list without the other would mark and check the
// wrong slots.
constexpr uint32_t SLOTS[] = {2, 3, 4, 8, 9, 10, 11};

// Runs each decision from its head on a cleared actor. Many rows satisfy two rules at once, and
// the single expected call then fixes which rule comes first: held 0x00C0 with facing 0 could walk
// or turn, and TURN is expected.
TEST(St153FlyerDecisions, ByPadAndSlots) {
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t action, facing, crouch;
        // In held, 0x0010 is up, 0x0020 down, and 0x0080 and 0x0040 are the two sides. Facing 0
        // looks toward 0x0080 and facing 1 toward 0x0040, so 0x00A0 means down and forward for
        // facing 0 but down and back for facing 1.
        uint16_t held, pressed, changed;
        // Slots marked completed before the run, as a mask of the S bits.
        uint8_t done;
        std::vector<uint32_t> calls;
        // Facing expected afterwards. The starters are stubbed, so a change here was written by
        // the decision itself.
        uint8_t facing_after;
        // Expected R0: 1 where an action was started, 0 where none was. The ground decision's rows
        // hold -1, which skips the comparison.
        int result;  // -1: none used
        // Slots still marked completed afterwards. Only the slot acted on is consumed: S2 | S3 at
        // the MOVE entry dashes by slot 2 and leaves S3.
        uint8_t done_after;
    } rows[] = {
        {"depth button first", GROUND, 16, 0, 0, 0x2012, 0, 0, 0, {PLANE}, 0, -1, 0},
        {"button 2 with up", GROUND, 16, 0, 0, 0x0012, 0, 0, 0, {A42}, 0, -1, 0},
        {"button 2 with down", GROUND, 16, 0, 0, 0x0022, 0, 0, 0, {A44}, 0, -1, 0},
        {"button 2 alone", GROUND, 16, 0, 0, 0x0002, 0, 0, 0, {A40}, 0, -1, 0},
        {"up in the jump", GROUND, 25, 0, 0, 0x0010, 0, 0, 0, {}, 0, -1, 0},
        {"turn to facing 1", GROUND, 16, 0, 0, 0x0040, 0, 0, 0, {TURN}, 1, -1, 0},
        {"walk the faced way", GROUND, 16, 0, 0, 0x0080, 0, 0, 0, {WALK}, 0, -1, 0},
        {"both ways: the turn first", GROUND, 16, 0, 0, 0x00C0, 0, 0, 0, {TURN}, 1, -1, 0},
        {"down and the faced way", GROUND, 16, 0, 0, 0x00A0, 0, 0, 0, {LOWER}, 0, -1, 0},
        {"down and the back way", GROUND, 16, 1, 0, 0x00A0, 0, 0, 0, {TURN}, 0, -1, 0},
        {"crouching turn", GROUND, 16, 1, 1, 0x0080, 0, 0, 0, {LOW_TURN}, 0, -1, 0},
        {"crouched, down released", GROUND, 18, 0, 1, 0x0000, 0, 0, 0, {RAISE}, 0, -1, 0},
        {"crawl", GROUND, 18, 0, 1, 0x00A0, 0, 0, 0, {CRAWL}, 0, -1, 0},
        {"crawl needs the crouch action", GROUND, 16, 0, 1, 0x00A0, 0, 0, 0, {}, 0, -1, 0},
        {"walk stops", GROUND, 22, 0, 0, 0x0000, 0, 0, 0, {STAND}, 0, -1, 0},
        {"walk goes on", GROUND, 22, 0, 0, 0x0080, 0, 0, 0, {}, 0, -1, 0},
        {"crawl to crouch", GROUND, 49, 0, 1, 0x0020, 0, 0, 0, {LOW}, 0, -1, 0},
        {"facing 2 never turns", GROUND, 16, 2, 0, 0x0040, 0, 0, 0, {}, 2, -1, 0},
        {"slot 2: dash facing 0", MOVE, 16, 1, 0, 0, 0, 0, S2 | S3, {DASH}, 0, 1, S3},
        {"slot 3: dash facing 1", MOVE, 16, 0, 0, 0, 0, 0, S3, {DASH}, 1, 1, 0},
        {"dashing: slot 4 only", MOVE, 23, 0, 0, 0, 0, 0, S2 | S4, {HOP}, 0, 1, S2},
        {"hopping: slot 4 left", MOVE, 24, 0, 0, 0, 0, 0, S4, {}, 0, 0, S4},
        {"no direction, button 1", MOVE, 16, 0, 0, 0, 1, 0, 0, {A162}, 0, 1, 0},
        {"no direction, button 4", MOVE, 16, 0, 0, 0, 4, 0, 0, {A160}, 0, 1, 0},
        {"forward, button 1", MOVE, 16, 0, 0, 0x0080, 1, 0, 0, {A163}, 0, 1, 0},
        {"back, button 4", MOVE, 16, 0, 0, 0x0040, 4, 0, 0, {A160}, 0, 1, 0},
        {"diagonal", MOVE, 16, 0, 0, 0x00A0, 5, 0, 0, {}, 0, 0, 0},
        {"up", MOVE, 16, 0, 0, 0x0010, 5, 0, 0, {}, 0, 0, 0},
        {"button 2 held wins", FLAG8, 16, 0, 0, 0x0002, 5, 0, 0, {A60}, 0, 1, 0},
        {"down, button 4", FLAG8, 16, 0, 0, 0x0020, 4, 0, 0, {A177}, 0, 1, 0},
        {"down, button 1", FLAG8, 16, 0, 0, 0x0020, 5, 0, 0, {A178}, 0, 1, 0},
        {"button 4", FLAG8, 16, 0, 0, 0, 4, 0, 0, {A176}, 0, 1, 0},
        {"nothing pressed", FLAG8, 16, 0, 0, 0, 0, 0, 0, {}, 0, 0, 0},
        {"slot 8 wins over throws", SPECIAL, 16, 1, 0, 0, 0, 1, S8 | S10, {RISE}, 1, 1, S10},
        {"slot 10 wins over 11", SPECIAL, 16, 1, 0, 0, 0, 1, S10 | S11, {THROW1}, 0, 1, S11},
        {"slot 11, bit 1", SPECIAL, 16, 0, 0, 0, 0, 1, S11, {THROW1}, 1, 1, 0},
        {"slot 10, bit 4", SPECIAL, 16, 1, 0, 0, 0, 4, S10, {THROW4}, 0, 1, 0},
        {"slot 11, bit 4", SPECIAL, 16, 0, 0, 0, 0, 4, S11, {THROW4}, 1, 1, 0},
        {"throw slots without a change", SPECIAL, 16, 0, 0, 0, 5, 0, S10 | S11, {}, 0, 0, S10 | S11},
        {"rise before descend", FLAG10, 16, 0, 0, 0, 0, 0, S8 | S9, {RISE}, 0, 1, S9},
        {"descend", FLAG10, 16, 0, 0, 0, 0, 0, S9, {DESCEND}, 0, 1, 0},
        {"no slot", FLAG10, 16, 0, 0, 0, 0, 0, S2 | S10, {}, 0, 0, S2 | S10},
    };
    // Each row gets a fixture of its own, so no memory, stub or recorded call carries over to the
    // next.
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st153_module);
        f.fill(A, A + 440, 0);
        f.put8(A + act::ACTION, w.action);
        f.put8(A + act::FACING, w.facing);
        f.put8(A + act::CROUCH, w.crouch);
        f.put16(A + act::HELD, w.held);
        f.put16(A + act::PRESSED, w.pressed);
        f.put16(A + act::CHANGED, w.changed);
        // A slot's completed byte is the third of its four bytes. For S8 | S10 (8 + 32 = 40) bits
        // 3 and 5 are set, so the bytes at COMMANDS + 34 and COMMANDS + 42 become 1.
        for (uint32_t i = 0; i < 7; ++i)
            if (w.done & (1u << i)) f.put8(A + act::COMMANDS + 4 * SLOTS[i] + 2, 1);
        for (uint32_t t : TARGETS) f.stub(t);
        f.c.r[4] = A;
        f.run(w.entry);
        // The addresses are compared in call order and as a whole, so a second action or a missing
        // one fails, and an empty list demands that nothing was started.
        std::vector<uint32_t> got;
        for (const call_rec &k : f.calls) got.push_back(k.addr);
        EXPECT_EQ(got, w.calls);
        for (const call_rec &k : f.calls) EXPECT_EQ(gt_hex(k.r[4]), gt_hex(A));
        EXPECT_EQ(f.get8(A + act::FACING), w.facing_after);
        // A negative result marks a row whose R0 has no expected value. The test must come before
        // the cast to unsigned, which would turn -1 into 0xFFFFFFFF.
        if (w.result >= 0) {
            EXPECT_EQ(f.c.r[0], (uint32_t)w.result);
        }
        // All seven slots are checked, not just the one used, so clearing a neighbour's flag fails
        // too. With done_after = S3 (2) only i = 1 expects 1.
        for (uint32_t i = 0; i < 7; ++i) {
            SCOPED_TRACE(SLOTS[i]);
            EXPECT_EQ(f.get8(A + act::COMMANDS + 4 * SLOTS[i] + 2), (w.done_after >> i) & 1u);
        }
    }
}

// The special-move decision's two inner entries, its frame and local in place (R12 = 1, R13 = 0, R14 =
// the actor): 0609D6D2 from its step 2 (the changed word read once; slot 8 lies behind it), 0609D718 at
// slot 11's bit-1 throw past its facing; the flag consumed, R0, and the calls returning past the entry.
TEST(St153FlyerDecisions, SpecialMoveInnerEntries) {
    struct row {
        const char *name;
        uint32_t entry;
        uint16_t changed;
        uint8_t done;
        std::vector<uint32_t> calls;
        uint32_t r0;
        uint8_t done_after;
    };
    // Slot 8 stays completed in the first row because its check lies before the entry; from the
    // decision's head the same slot would win and be consumed.
    const row rows[] = {
        {"0609D6D2: slot 8 behind it, slot 10 with bit 1", 0x0609D6D2, 1, S8 | S10, {THROW1}, 1, S8},
        {"0609D6D2: slot 11 with bit 4", 0x0609D6D2, 4, S11, {THROW4}, 1, 0},
        {"0609D6D2: no change", 0x0609D6D2, 0, S10, {}, 0, S10},
        {"0609D718: slot 11's throw", 0x0609D718, 1, S11, {THROW1}, 1, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st153_module);
        f.fill(A, A + 440, 0);
        f.put8(A + act::FACING, 1);
        f.put16(A + act::CHANGED, w.changed);
        for (uint32_t i = 0; i < 7; ++i)
            if (w.done & (1u << i)) f.put8(A + act::COMMANDS + 4 * SLOTS[i] + 2, 1);
        for (uint32_t t : TARGETS) f.stub(t);
        // Taken before the frame is pushed, for comparison with R15 once the routine has popped
        // everything.
        const uint32_t sp = f.c.r[15];
        // The saved R14, R13 and R12 and then PR, each a recognisable value, so the checks after
        // the run can tell which longword landed where. With the local pushed next, the frame is
        // five longwords, 20 bytes.
        for (uint32_t v : {0x11110014u, 0x11110013u, 0x11110012u, 0xA5A50001u}) f.push_arg(v);
        f.push_arg(0);
        f.c.r[14] = A, f.c.r[12] = 1, f.c.r[13] = 0;
        // The entry is in the middle of the routine, so nothing before it sets up the frame or the
        // registers; both must be in place by now.
        f.run_raw(w.entry);
        std::vector<uint32_t> got;
        for (const call_rec &k : f.calls) got.push_back(k.addr);
        EXPECT_EQ(got, w.calls);
        for (const call_rec &k : f.calls) {
            EXPECT_EQ(gt_hex(k.r[4]), gt_hex(A));
            // PR at a call is the address it returns to. A value above the entry shows that the
            // call was made from the code after it.
            EXPECT_GT(k.pr, w.entry) << "returns past the entry";
        }
        EXPECT_EQ(f.c.r[0], w.r0);
        // The run has to end at the planted PR. Together with R15 and R14 below, this shows that
        // the local was dropped and the frame popped in the right order.
        EXPECT_EQ(gt_hex(f.c.next), "A5A50001");
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
        EXPECT_EQ(gt_hex(f.c.r[14]), "11110014");
        for (uint32_t i = 0; i < 7; ++i) {
            SCOPED_TRACE(SLOTS[i]);
            EXPECT_EQ(f.get8(A + act::COMMANDS + 4 * SLOTS[i] + 2), (w.done_after >> i) & 1u);
        }
    }
}

// Entered at the ground decision's tail (R5 the held word, R6 the facing, R14 the action, the caller's
// R14 pushed): only the low walk, stopping and standing up from the low walk remain; the turns and the
// walk before it are not looked at again.
TEST(St153FlyerDecisions, GroundTail) {
    struct row {
        const char *name;
        uint8_t action, facing, crouch;
        // The low walk needs down together with the faced side: 0x0020 + 0x0080 = 0x00A0 for
        // facing 0, and 0x0020 + 0x0040 = 0x0060 for facing 1. Facing 2 matches neither.
        uint16_t held;
        std::vector<uint32_t> calls;
    } rows[] = {
        {"low walk facing 0", 18, 0, 1, 0x00A0, {CRAWL}},
        {"low walk facing 1", 18, 1, 1, 0x0060, {CRAWL}},
        {"low walk the other way", 18, 0, 1, 0x0060, {}},
        {"low walk needs the crouch", 18, 0, 0, 0x00A0, {}},
        {"facing 2: no low walk", 18, 2, 1, 0x00A0, {}},
        {"walk stops", 22, 0, 0, 0x0000, {STAND}},
        {"walk goes on", 22, 0, 0, 0x0080, {}},
        {"low walk to crouch", 49, 0, 1, 0x0020, {LOW}},
        {"a walk is not started here", 16, 0, 0, 0x0080, {}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st153_module);
        f.fill(A, A + 440, 0);
        f.put8(A + act::ACTION, w.action);
        f.put8(A + act::FACING, w.facing);
        f.put8(A + act::CROUCH, w.crouch);
        f.put16(A + act::HELD, w.held);
        for (uint32_t t : TARGETS) f.stub(t);
        // At this point only the caller's R14 is on the stack, one longword. PR is still in its
        // register, which is why it is set to the sentinel below and not pushed.
        f.c.r[15] -= 4;
        f.put32(f.c.r[15], 0x5A5A0001u);
        // The registers repeat what was just written to the actor, as they would after the code
        // before the tail had loaded them. The two copies must agree, or the row would describe a
        // state the head can't produce.
        f.c.r[4] = A, f.c.r[5] = w.held, f.c.r[6] = w.facing, f.c.r[14] = w.action;
        f.c.pr = SH2_SENTINEL_PR;
        // Return to the sentinel, R15 back at the top of the stack and R14 restored prove that the
        // pushed longword was popped exactly once on every path, whether or not an action was
        // started.
        EXPECT_EQ(gt_hex(f.run_raw(0x0609D4C8u)), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(GT_STACK_TOP));
        EXPECT_EQ(gt_hex(f.c.r[14]), gt_hex(0x5A5A0001u));
        std::vector<uint32_t> got;
        for (const call_rec &k : f.calls) got.push_back(k.addr);
        EXPECT_EQ(got, w.calls);
    }
}

}  // namespace
