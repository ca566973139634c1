// The action starters of kinds A and C: the calls each makes in order, the fields it leaves, the
// gauge starters' refusal, and the entries inside the routines.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st222/module.h"
#include "guest/st222/st222.h"
#include "harness/guest_fixture.h"

namespace {

// Runs each starter on an actor filled with marker values, with the game routines it calls
// replaced by stubs, then compares the recorded calls and the actor's fields with a table row. The
// markers make a store of zero visible and show which fields were left alone. One stub really
// clears the motion longwords, so the order of that call and the starter's own stores matters to
// the result. Further tests make the gauge call refuse, and enter routines past their start with
// the stack and registers already prepared.
constexpr uint32_t ACTOR = 0x060C1000u;
constexpr uint32_t OLD = 0x11111111u;  // every motion longword and +212 before the start

// One expected value in the actor. The size in bytes picks the read: 1 and 2 have their own, and
// anything else is read as a longword.
struct want_field {
    uint32_t offset, size, value;
};

// Names the call list a starter must make, which order() spells out. KEEPS_SPEEDS also changes the
// expected motion longwords: without the call to F_0606C612 nothing clears them, so they must
// still hold OLD.
enum calls_kind { PLAIN, MOMENTUM, GAUGE, KEEPS_SPEEDS, CARRIED };

// One row per entry address. The flag is the byte expected at CROUCH, and clears_carry tells
// whether CARRY ends as 0 or keeps OLD.
struct starter_case {
    uint32_t entry;
    calls_kind calls;
    uint8_t action, motion, flag;
    std::vector<want_field> fields;  // besides the action, the mode and the flag; other motion longwords 0
    bool clears_carry;
};

// The lists are compared whole, so a missing, extra or swapped call fails. CARRIED is MOMENTUM
// without the closing F_0606C66E, and GAUGE puts its F_0606D428 call first because its answer
// decides whether the start goes ahead.
std::vector<uint32_t> order(calls_kind k) {
    using namespace game;
    switch (k) {
    case MOMENTUM: return {F_0606C62E, F_0606C5F0, F_0606C612, F_0606C66E};
    case GAUGE: return {F_0606D428, F_0606C5F0, F_0606C612};
    case KEEPS_SPEEDS: return {F_0606C5F0};
    case CARRIED: return {F_0606C62E, F_0606C5F0, F_0606C612};
    default: return {F_0606C5F0, F_0606C612};
    }
}

// Prepares the actor and the stubs. A gauge_r0 of 0 lets a gauge starter go on and a nonzero one
// refuses it; cost is the amount the starter must pass in R5.
void actor_world(guest_fixture &f, uint32_t gauge_r0, uint32_t cost = 64) {
    f.fill(ACTOR, ACTOR + 440, 0);
    for (uint32_t o = act::VX; o <= act::MOTION_WORD; o += 4) f.put32(ACTOR + o, OLD);
    f.put32(ACTOR + act::CARRY, OLD);
    // Floor and height differ on purpose: the action 184 rows expect HEIGHT to become 0x00500000,
    // which shows that the floor was copied over the old 0x00200000.
    f.put32(ACTOR + act::FLOOR, 0x00500000u);
    f.put32(ACTOR + act::HEIGHT, 0x00200000u);
    // These three start nonzero so that a row expecting 0 proves a store. CROUCH starts at 7,
    // which no row expects, so both flag values, 0 and 1, have to be written.
    f.put16(ACTOR + act::MODE_TIMER, 0x3333);
    f.put8(ACTOR + act::AIR_JUMPS, 3);
    f.put8(ACTOR + act::CROUCH, 7);
    f.stub(game::F_0606C5F0, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], ACTOR); });
    // Clears the same longwords that were filled with OLD, VX to MOTION_WORD inclusive. A starter
    // must therefore store its speeds after this call; stored earlier, they would be wiped and
    // read back as 0.
    f.stub(game::F_0606C612, [&f](sh2_ctx &c) {
        EXPECT_EQ(c.r[4], ACTOR);
        for (uint32_t o = act::VX; o <= act::MOTION_WORD; o += 4) f.put32(ACTOR + o, 0);
    });
    f.stub(game::F_0606C62E, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], ACTOR); });
    f.stub(game::F_0606C66E, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], ACTOR); });
    f.stub(game::F_0606D428, [gauge_r0, cost](sh2_ctx &c) {
        EXPECT_EQ(c.r[4], ACTOR);
        EXPECT_EQ(c.r[5], cost);
        c.r[0] = gauge_r0;
    });
}

TEST(St222Starters, EachWritesItsAction) {
    const uint32_t VX = act::VX, VH = act::VHEIGHT, AX = act::AX, AH = act::AHEIGHT;
    // Speeds are signed with the whole part in the upper 16 bits: 0x60000 is 6, 0xFFFA0000 is -6
    // and 0xFFFB8000 is -4.5. Several entries share an action and differ in one value, as the two
    // for action 221 with motion 39 do, with VX 6 and 12.
    const starter_case cases[] = {
        {0x0609AA0Au, PLAIN, 23, 19, 0, {{VX, 4, 0x60000}}, true},
        {0x0609AA3Cu, PLAIN, 24, 21, 0, {{VX, 4, 0xFFFA0000u}, {VH, 4, 0xFFFB8000u}, {AH, 4, 0x6000}}, false},
        {0x0609AA76u,
         MOMENTUM,
         161,
         21,
         0,
         {{VX, 4, 0x30000}, {VH, 4, 0xFFFE0000u}, {AH, 4, 0x1400}, {act::AIR_JUMPS, 1, 0}},
         false},
        {0x0609AABEu, PLAIN, 184, 2, 0, {{act::HEIGHT, 4, 0x00500000u}}, true},
        {0x0609AAF2u,
         MOMENTUM,
         216,
         26,
         0,
         {{VX, 4, 0x40000}, {VH, 4, 0xFFFB0000u}, {AX, 4, 0xFFFFC000u}, {AH, 4, 0x4000}},
         false},
        {0x0609AB84u,
         MOMENTUM,
         217,
         26,
         0,
         {{VX, 4, 0x80000}, {VH, 4, 0xFFF80000u}, {AX, 4, 0xFFFFC000u}, {AH, 4, 0x3800}},
         false},
        {0x0609ABCEu, PLAIN, 218, 27, 0, {{VX, 4, 0xC0000}, {AX, 4, 0xFFFFC000u}}, false},
        {0x0609AC02u, PLAIN, 219, 27, 0, {{VX, 4, 0xC0000}, {AX, 4, 0xFFFFC000u}}, false},
        {0x0609AC36u, PLAIN, 222, 28, 0, {{VX, 4, 0x30000}}, false},
        {0x0609AC64u, PLAIN, 222, 28, 0, {{VX, 4, 0x60000}}, false},
        {0x0609ACC8u, GAUGE, 221, 29, 0, {{act::MOTION_WORD, 4, 64}}, false},
        {0x0609C10Au, PLAIN, 184, 2, 0, {{act::HEIGHT, 4, 0x00500000u}}, true},
        {0x0609C13Eu, MOMENTUM, 161, 26, 0, {}, false},
        {0x0609C170u, KEEPS_SPEEDS, 176, 27, 0, {}, false},
        {0x0609C192u, GAUGE, 216, 28, 1, {{act::MOTION_WORD, 4, 0x00800000u}}, true},
        {0x0609DE38u, PLAIN, 23, 26, 0, {{AX, 4, 0x6000}}, true},
        {0x0609DE6Au, PLAIN, 220, 27, 0, {{VX, 4, 0x80000}}, true},
        {0x0609DE9Cu, PLAIN, 24, 26, 0, {{AX, 4, 0xFFFFA000u}}, true},
        {0x0609DECEu, PLAIN, 184, 2, 0, {{act::HEIGHT, 4, 0x00500000u}}, true},
        {0x0609DF02u, MOMENTUM, 160, 28, 0, {{act::MODE_TIMER, 2, 0}}, false},
        {0x0609DF6Cu, MOMENTUM, 161, 29, 0, {}, false},
        {0x0609DF9Eu, MOMENTUM, 162, 30, 0, {}, false},
        {0x0609DFD0u, MOMENTUM, 168, 31, 1, {}, false},
        {0x0609E002u, MOMENTUM, 169, 32, 1, {}, false},
        {0x0609E034u, MOMENTUM, 170, 33, 1, {}, false},
        {0x0609E066u, KEEPS_SPEEDS, 178, 34, 0, {}, false},
        {0x0609E0A8u,
         PLAIN,
         216,
         35,
         0,
         {{act::MODE_TIMER, 2, 0}, {VX, 4, 0x80000}, {AX, 4, 0xFFFFC000u}},
         true},
        {0x0609E0E4u, PLAIN, 217, 36, 0, {}, true},
        {0x0609E110u,
         PLAIN,
         218,
         37,
         0,
         {{act::MODE_TIMER, 2, 0}, {VX, 4, 0x20000}, {VH, 4, 0xFFF80000u}, {AH, 4, 0x4000}},
         false},
        {0x0609E14Eu, PLAIN, 219, 38, 0, {{VX, 4, 0xC0000}, {VH, 4, 0xFFFD0000u}, {AH, 4, 0x3000}}, false},
        {0x0609E188u, PLAIN, 221, 39, 0, {{VX, 4, 0x60000}}, true},
        {0x0609E1BAu, PLAIN, 221, 39, 0, {{VX, 4, 0xC0000}}, true},
        {0x0609E220u, PLAIN, 222, 40, 0, {{AX, 4, 0}}, true},
        {0x0609E250u, PLAIN, 222, 40, 0, {{AX, 4, 1}}, true},
        {0x0609E282u, PLAIN, 222, 40, 0, {{AX, 4, 2}}, true},
        {0x0609E2B4u, GAUGE, 223, 41, 0, {}, true},
        {0x060A32AAu, PLAIN, 64, 26, 0, {}, true},
        {0x060A32D6u, PLAIN, 23, 19, 0, {{VX, 4, 0x50000}}, true},
        {0x060A3308u, PLAIN, 24, 21, 0, {{VX, 4, 0xFFFB0000u}, {VH, 4, 0xFFFD0000u}, {AH, 4, 0x4000}}, false},
        {0x060A3342u, PLAIN, 184, 2, 0, {{act::HEIGHT, 4, 0x00500000u}}, true},
        {0x060A3376u,
         MOMENTUM,
         161,
         21,
         0,
         {{VX, 4, 0x28000}, {VH, 4, 0xFFFE0000u}, {AH, 4, 0x1400}, {act::AIR_JUMPS, 1, 0}},
         false},
        {0x060A33F8u,
         CARRIED,
         216,
         27,
         0,
         {{act::MODE_TIMER, 2, 0},
          {VX, 4, 0x50000},
          {AX, 4, 0xFFFFC000u},
          {VH, 4, 0xFFFA0000u},
          {AH, 4, 0x4000}},
         false},
        {0x060A3442u,
         CARRIED,
         217,
         27,
         0,
         {{act::MODE_TIMER, 2, 0},
          {VX, 4, 0x80000},
          {AX, 4, 0xFFFFC000u},
          {VH, 4, 0xFFF60000u},
          {AH, 4, 0x3800}},
         false},
        {0x060A348Cu, PLAIN, 218, 28, 0, {{VX, 4, 0x80000}, {act::MOTION_WORD, 4, 10}}, true},
        {0x060A34C4u, PLAIN, 219, 28, 0, {{VX, 4, 0x80000}, {act::MOTION_WORD, 4, 18}}, true},
        {0x060A34FCu, PLAIN, 220, 2, 0, {}, true},
        {0x060A3558u, PLAIN, 221, 30, 0, {{VX, 4, 0x80000}, {act::MODE_TIMER, 2, 0}}, true},
        {0x060A358Eu, PLAIN, 225, 31, 0, {{VX, 4, 0x10000}, {VH, 4, 0xFFFA0000u}, {AH, 4, 0x4000}}, true},
        {0x060A35D0u, GAUGE, 222, 32, 0, {}, true},
        {0x060A360Au, GAUGE, 223, 33, 0, {{act::MOTION_WORD, 4, 0x00900000u}}, true},
    };
    for (const starter_case &k : cases) {
        SCOPED_TRACE(gt_hex(k.entry));
        guest_fixture f(&st222_module);
        // The starter at 0x060A35D0 asks for 32 points and the other gauge starters for 64; the
        // stub checks this in R5. For rows that never call the gauge routine the cost has no
        // effect.
        actor_world(f, 0, k.entry == 0x060A35D0u ? 32 : 64);
        f.c.r[4] = ACTOR;
        f.run(k.entry);
        std::vector<uint32_t> calls;
        for (const call_rec &r : f.calls) calls.push_back(r.addr);
        EXPECT_EQ(calls, order(k.calls));
        EXPECT_EQ(f.get8(ACTOR + act::ACTION), k.action);
        EXPECT_EQ(f.get8(ACTOR + act::MOTION), k.motion);
        EXPECT_EQ(f.get8(ACTOR + act::CROUCH), k.flag);
        EXPECT_EQ(gt_hex(f.get32(ACTOR + act::CARRY)), gt_hex(k.clears_carry ? 0 : OLD));
        // Checks every motion longword, listed or not, so a stray store fails. For 0x0609AA3C the
        // listed VX, VHEIGHT and AHEIGHT take their row values and the rest must be 0; for
        // 0x0609C170 nothing is listed and all must still be OLD.
        for (uint32_t o = act::VX; o <= act::MOTION_WORD; o += 4) {
            uint32_t want = k.calls == KEEPS_SPEEDS ? OLD : 0;
            for (const want_field &w : k.fields)
                if (w.offset == o) want = w.value;
            EXPECT_EQ(gt_hex(f.get32(ACTOR + o)), gt_hex(want)) << "+" << o;
        }
        // Covers the listed fields the longword loop does not reach, such as the one-byte
        // AIR_JUMPS. A field outside that loop is compared only if its row lists it.
        for (const want_field &w : k.fields) {
            const uint32_t got = w.size == 1   ? f.get8(ACTOR + w.offset)
                                 : w.size == 2 ? f.get16(ACTOR + w.offset)
                                               : f.get32(ACTOR + w.offset);
            EXPECT_EQ(gt_hex(got), gt_hex(w.value)) << "+" << w.offset;
        }
    }
}

// Short of points, a gauge starter changes nothing at all.
TEST(St222Starters, GaugeStartersShortOfPointsWriteNothing) {
    for (uint32_t entry : {0x0609ACC8u, 0x0609C192u, 0x0609E2B4u, 0x060A35D0u, 0x060A360Au}) {
        SCOPED_TRACE(gt_hex(entry));
        guest_fixture f(&st222_module);
        // The nonzero answer is the refusal. The starter must then return after this single call,
        // before the action or any other field is written.
        actor_world(f, 0x101, entry == 0x060A35D0u ? 32 : 64);
        f.c.r[4] = ACTOR;
        f.run(entry);
        ASSERT_EQ(f.calls.size(), 1u);
        EXPECT_EQ(f.calls[0].addr, game::F_0606D428);
        f.expect_ram_only({});
    }
}

// The entries inside the routines: each runs on from its point with the frame as it finds it.
TEST(St222Starters, InnerEntries) {
    // Each entry lies 2 bytes, one instruction, before a starter in the table: 0x0609AC00 before
    // 0x0609AC02 and 0x060A32D4 before 0x060A32D6. The extra instruction pops R14, then control
    // runs on into that starter, hence its action number.
    for (const auto &[entry, action] : {std::pair{0x0609AC00u, 219u}, std::pair{0x060A32D4u, 23u}}) {
        SCOPED_TRACE(gt_hex(entry) + " pops R14 first");
        guest_fixture f(&st222_module);
        actor_world(f, 0);
        f.push_arg(0x0ABC0000u);
        f.c.r[4] = ACTOR;
        // The stack level above the pushed longword, which R15 must return to once the leading pop
        // has taken it.
        const uint32_t top = f.c.r[15] + 4;
        f.c.r[15] = top - 4;
        f.run_raw(entry);
        EXPECT_EQ(f.get8(ACTOR + act::ACTION), action);
        EXPECT_EQ(gt_hex(f.c.r[14]), "0ABC0000");
        EXPECT_EQ(f.c.r[15], top);
    }
    {
        SCOPED_TRACE("060A35FC: the byte at R14 + R0 + 9 and the longword at R14 + R0 - 51 = R4");
        guest_fixture f(&st222_module);
        actor_world(f, 0);
        const uint32_t top = f.c.r[15];
        // R14 goes down first and the return address last, so the tail pops the return address and
        // then R14.
        f.push_arg(0x0C0C0C0Eu);
        f.push_arg(0x06005678u);
        // Both stores are addressed from MOTION. With CARRY at +212, R0 is 263: 263 - 51 gives 212
        // for the longword and 263 + 9 gives 272 for CROUCH. R4 holds 0x5A instead of 0 to show
        // that the tail stores the register's value.
        f.c.r[14] = ACTOR, f.c.r[0] = act::MOTION, f.c.r[4] = 0x5A;
        f.run_raw(0x060A35FCu);
        EXPECT_EQ(f.get8(ACTOR + act::CROUCH), 0x5Au);
        EXPECT_EQ(gt_hex(f.get32(ACTOR + act::CARRY)), "0000005A");
        EXPECT_TRUE(f.calls.empty());
        EXPECT_EQ(f.c.r[15], top);
        EXPECT_EQ(gt_hex(f.c.r[14]), "0C0C0C0E");
        EXPECT_EQ(gt_hex(f.c.next), "06005678");
    }
    struct inner {
        uint32_t entry;
        int pushed;  // saves already on the stack: R14 (1) or R14 and PR (2)
        std::vector<uint32_t> calls;
        uint8_t action;
    };
    // The calls are those still ahead of the entry. 0x0609DEA8 is 12 bytes into the starter at
    // 0x0609DE9C, past its first call, so only F_0606C612 remains; 0x060A3318 is past both calls
    // of its starter and only finishes the stores.
    const inner rows[] = {
        {0x0609AC66u, 1, {game::F_0606C5F0, game::F_0606C612}, 222},
        {0x0609DEA8u, 2, {game::F_0606C612}, 24},
        {0x0609DFD6u, 2, {game::F_0606C62E, game::F_0606C5F0, game::F_0606C612, game::F_0606C66E}, 168},
        {0x0609E0E8u, 2, {game::F_0606C5F0, game::F_0606C612}, 217},
        {0x060A3318u, 2, {}, 24},
    };
    for (const inner &k : rows) {
        SCOPED_TRACE(gt_hex(k.entry));
        guest_fixture f(&st222_module);
        actor_world(f, 0);
        const uint32_t top = f.c.r[15];
        f.push_arg(0x0C0C0C0Eu);  // the caller's R14
        // With one save on the stack the routine still has to save PR itself; with two it finds PR
        // there. Both places hold 0x06005678, so the return check is the same for every row.
        if (k.pushed == 2) f.push_arg(0x06005678u);
        f.c.pr = 0x06005678u;
        f.c.r[4] = ACTOR;
        // An entry past the start can miss the instructions that load these registers, so they are
        // set beforehand. The first call expected from 0x0609DFD6 is the address in R3, and the
        // one from 0x0609DEA8 is the address in R2.
        f.c.r[14] = ACTOR;
        f.c.r[2] = game::F_0606C612;
        f.c.r[3] = game::F_0606C62E;
        f.run_raw(k.entry);
        std::vector<uint32_t> calls;
        for (const call_rec &r : f.calls) calls.push_back(r.addr);
        EXPECT_EQ(calls, k.calls);
        EXPECT_EQ(f.get8(ACTOR + act::ACTION), k.action);
        EXPECT_EQ(f.c.r[15], top);
        EXPECT_EQ(gt_hex(f.c.r[14]), "0C0C0C0E");
        EXPECT_EQ(gt_hex(f.c.next), "06005678");
    }
}

}  // namespace
