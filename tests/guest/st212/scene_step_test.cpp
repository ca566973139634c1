// The scene step of one slot: the empty slot, the states outside the table, and each order by the
// module's switch table read at run time (its next state, the calls and the fields), with the two
// inner entries.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st212/module.h"
#include "guest/st212/st212.h"
#include "harness/guest_fixture.h"

namespace {

// Runs the scene step on hand-seeded guest memory and compares the state byte, the counter, the
// actor's fields and the ordered calls with expected values. step_rig lays out a scene block at T
// and one actor at A, patches the table entry of the starting state with the wanted case value,
// and stubs the game routines so that their calls are recorded. A row's given hook has to run
// after that seeding and before the step, because it overrides stubs, registers and memory. The
// last test enters midway, so it builds registers and saved frame by hand.
constexpr uint32_t T = 0x060C3000u, A = 0x060C1000u, PART = 0x060C1400u, PARAMS = 0x060C1600u;

struct step_rig {
    guest_fixture f{&st212_module};
    uint32_t slot;
    // The constructor leaves a complete call ready: memory first, then stubs, then the argument
    // registers. A test may change any of it before it calls run.
    step_rig(uint32_t s, int8_t state, int16_t value, uint8_t action) : slot(s) {
        f.fill(T, T + 200, 0);
        f.fill(A, A + 440, 0);
        f.fill(PART, PART + 200, 0);
        // The step finds its actor through this pointer table, one word per slot, so slot 4 reads
        // the word at offset 16.
        f.put32(k0::STORY_ACTORS + 4 * s, A);
        f.put8(T + 12 + s, (uint8_t)state);
        // The table has one halfword per state from 2 to 14: state 5 patches the entry at offset 2
        // * (5 - 2) = 6. Other states have no entry, and the guard keeps the write from landing
        // outside the table.
        if (state >= 2 && state <= 14) f.put16(st212::SCENE_TABLE + 2 * (state - 2), (uint16_t)value);
        f.put8(A + act::ACTION, action);
        f.put32(A + act::PART2, PART);
        f.put32(A + act::PARAMS, PARAMS);
        // The centre that case 176 places actors around; its expected X values below are worked
        // from this 0x02000000.
        f.put32(T + 56, 0x02000000);
        for (uint32_t a :
             {game::F_0606C5F0, game::F_06062810, game::F_0606AB1C, game::F_0606285C, game::F_06062AE8})
            f.stub(a);
        // These answers are the quiet defaults: no block for a new object and an action that has
        // not ended. Rows that need the other outcome stub the routine again in given.
        f.stub_ret(game::F_06077FFC, 0);
        f.stub_ret(game::F_0606EFB8, 0);
        // Case 418 is expected to leave 22 in the counter from this answer, eight less than 30.
        f.stub_ret(game::F_06062876, 30);
        // R6 is 255 here so that it equals no slot; the rows for case 146 replace it with a real
        // one.
        f.c.r[4] = s, f.c.r[5] = T, f.c.r[6] = 255;
    }
    // One word per slot from T + 80, so slot 3 counts at T + 92. Seeding 1 makes the next
    // countdown reach 0.
    uint32_t counter() const { return f.get32(T + 80 + 4 * slot); }
    void set_counter(uint32_t v) { f.put32(T + 80 + 4 * slot, v); }
    uint8_t state() const { return f.get8(T + 12 + slot); }
    // Checks what holds for an occupied slot whatever the case: R0 returns the state byte as it
    // stands after the step, and R8 to R14 come back as they were on entry. An empty slot breaks
    // the first rule, so its test calls the fixture directly.
    void run(uint32_t entry = 0x06099B0C) {
        f.run(entry);
        // The byte is sign-extended before the comparison: a state of 0xFF must come back as
        // FFFFFFFF, not as 000000FF.
        EXPECT_EQ(gt_hex(f.c.r[0]), gt_hex((uint32_t)(int32_t)(int8_t)state())) << "R0 = the state";
        for (int r = 8; r <= 14; r++) EXPECT_EQ(gt_hex(f.c.r[r]), gt_hex(f.entry.r[r])) << "R" << r;
    }
    // Keeps the order of the calls, so comparing it with a row's list also catches a swapped,
    // missing or extra call.
    std::vector<uint32_t> targets() const {
        std::vector<uint32_t> v;
        for (const call_rec &r : f.calls) v.push_back(r.addr);
        return v;
    }
};

TEST(St212SceneStep, EmptySlotAnswersMinusOne) {
    step_rig r(4, 2, 526, 0);
    // Offset 16 is the entry of slot 4. Clearing it after the constructor leaves a valid state 2
    // behind, so only the null pointer can cause the early answer.
    r.f.put32(k0::STORY_ACTORS + 16, 0);
    r.f.run(0x06099B0C);
    EXPECT_EQ(gt_hex(r.f.c.r[0]), "FFFFFFFF");
    EXPECT_EQ(r.state(), 2u);
    EXPECT_EQ(r.f.get16(A + act::PRESSED), 0u) << "no record touched";
}

TEST(St212SceneStep, RestStatesOnlyAnswer) {
    // 1 and 15 sit right beside the table's range of 2 to 14, and -1 shows that a negative state
    // is not taken as a large index.
    for (int8_t s : {0, 1, 15, 16, -1}) {
        SCOPED_TRACE((int)s);
        step_rig r(3, s, 0, 16);
        r.run();
        EXPECT_TRUE(r.f.calls.empty());
        EXPECT_EQ(r.state(), (uint8_t)s);
    }
}

TEST(St212SceneStep, Orders) {
    struct row {
        const char *name;
        uint32_t slot;
        int16_t value;
        uint8_t action;
        // Either hook may be nullptr, which gives an empty function that the loop skips.
        std::function<void(step_rig &)> given;
        // The state expected afterwards. Rows start in state 5, so a 5 here means the step stays
        // in its order and will meet it again next time.
        uint8_t next;
        std::vector<uint32_t> calls;
        std::function<void(step_rig &)> check;
    };
    const row rows[] = {
        {"26: turn once standing",
         3,
         26,
         16,
         [](step_rig &r) { r.set_counter(0x01230000); },
         1,
         {game::F_06062810},
         [](step_rig &r) { EXPECT_EQ(gt_hex(r.f.calls[0].r[5]), "01230000"); }},
        {"26: waits while not standing", 3, 26, 15, nullptr, 5, {}, nullptr},
        {"48: from action 1 up",
         3,
         48,
         1,
         nullptr,
         1,
         {game::F_0606C5F0},
         [](step_rig &r) {
             // The routine called here is a stub, so the 3 and the 2 must have been written by the
             // step itself.
             EXPECT_EQ(r.f.get8(A + act::ACTION), 3u);
             EXPECT_EQ(r.f.get8(A + act::MOTION), 2u);
         }},
        {"48: other actions: state 1 only", 3, 48, 7, nullptr, 1, {}, nullptr},
        {"86: into action 4",
         3,
         86,
         2,
         nullptr,
         5,
         {game::F_0606C5F0},
         [](step_rig &r) { EXPECT_EQ(r.f.get8(A + act::ACTION), 4u); }},
        {"86: action 4 not ended: nothing written",
         3,
         86,
         4,
         nullptr,
         5,
         {game::F_0606EFB8},
         [](step_rig &r) { EXPECT_EQ(r.f.get8(A + act::MOTION), 0u); }},
        {"86: action 4 ended: action 1",
         3,
         86,
         4,
         [](step_rig &r) { r.f.stub_ret(game::F_0606EFB8, 0x101); },
         1,
         {game::F_0606EFB8, game::F_0606C5F0},
         [](step_rig &r) {
             EXPECT_EQ(r.f.get8(A + act::ACTION), 1u);
             EXPECT_EQ(r.f.get8(A + act::MOTION), 1u);
         }},
        {"146: the fifth companion's part loses its bits",
         5,
         146,
         0,
         [](step_rig &r) {
             // R6 has to match the slot under test, here 5, for the part to be considered at all.
             r.f.c.r[6] = 5;
             r.f.put16(PART + act::COLOUR, 0xFFFF);
         },
         1,
         {},
         [](step_rig &r) { EXPECT_EQ(gt_hex(r.f.get16(PART + act::COLOUR)), "0000E3FF"); }},
        {"146: another companion's stays",
         4,
         146,
         0,
         [](step_rig &r) {
             r.f.c.r[6] = 4;
             r.f.put16(PART + act::COLOUR, 0xFFFF);
         },
         1,
         {},
         [](step_rig &r) { EXPECT_EQ(r.f.get16(PART + act::COLOUR), 0xFFFFu); }},
        {"176: slot 0 behind the centre",
         0,
         176,
         0,
         nullptr,
         7,
         {},
         [](step_rig &r) {
             // One 0x01000000 below the centre: 0x02000000 - 0x01000000.
             EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), "01000000");
             EXPECT_EQ(r.f.get32(A + act::DEPTH), 0u);
         }},
        {"176: slot 2 behind and deeper",
         2,
         176,
         0,
         nullptr,
         7,
         {},
         [](step_rig &r) {
             // Nearer to the centre than slot 0, by 0x02000000 - 0x00C00000 = 0x01400000, while
             // the depth moves off 0.
             EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), "01400000");
             EXPECT_EQ(gt_hex(r.f.get32(A + act::DEPTH)), "00600000");
         }},
        {"176: slot 7 ahead, facing left, action 1",
         7,
         176,
         0,
         nullptr,
         1,
         {game::F_0606C5F0},
         [](step_rig &r) {
             // On the other side of the centre: 0x02000000 + 0x00600000.
             EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), "02600000");
             EXPECT_EQ(r.f.get8(A + act::FACING), 1u);
             EXPECT_EQ(r.f.get8(A + act::ACTION), 1u);
         }},
        {"176: slot 11 at its own place",
         11,
         176,
         0,
         nullptr,
         1,
         {},
         [](step_rig &r) {
             EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), "04C00000");
             EXPECT_EQ(gt_hex(r.f.get32(A + act::DEPTH)), "00C00000");
             EXPECT_EQ(r.f.get8(A + act::FACING), 1u);
         }},
        {"176: slots 3 to 6 and 8: state 1 only",
         8,
         176,
         0,
         [](step_rig &r) { r.f.put32(A + act::X, 5); },
         1,
         {},
         [](step_rig &r) { EXPECT_EQ(r.f.get32(A + act::X), 5u); }},
        {"384: walking right",
         3,
         384,
         0,
         nullptr,
         5,
         {game::F_0606AB1C},
         [](step_rig &r) {
             EXPECT_EQ(r.f.get16(A + act::HELD), 0x80u);
             // In 16.16 fixed point this is 1.5 per step.
             EXPECT_EQ(gt_hex(r.f.get32(A + act::VX)), "00018000");
         }},
        {"384: already walking", 3, 384, 22, nullptr, 5, {}, nullptr},
        {"418: the jump away at 0",
         3,
         418,
         0,
         [](step_rig &r) {
             // The step counts down first and tests afterwards, so 1 becomes 0 and the jump starts
             // in this same run. A counter already at 0 goes to FFFFFFFF instead and keeps
             // waiting, as the next row shows.
             r.set_counter(1);
             r.f.put32(A + act::DEPTH, 0x00300000);
         },
         14,
         {game::F_06062876},
         [](step_rig &r) {
             // The target X lies 0x01800000 beyond the centre, and the target depth is the actor's
             // own, so the jump keeps its depth.
             EXPECT_EQ(gt_hex(r.f.calls[0].r[5]), "03800000");
             EXPECT_EQ(gt_hex(r.f.calls[0].r[6]), "00300000");
             EXPECT_EQ(r.f.calls[0].r[7], 0u);
             EXPECT_EQ(r.counter(), 22u);
         }},
        {"418: a counter at 0 wraps",
         3,
         418,
         0,
         nullptr,
         5,
         {},
         [](step_rig &r) { EXPECT_EQ(gt_hex(r.counter()), "FFFFFFFF"); }},
        {"488: slot 10 completed, the button changed",
         3,
         488,
         0,
         [](step_rig &r) { r.set_counter(1); },
         1,
         {game::F_0606285C},
         [](step_rig &r) {
             EXPECT_EQ(r.f.calls[0].r[5], 10u);
             EXPECT_EQ(r.f.get16(A + act::CHANGED), 4u);
         }},
        {"488: counting",
         3,
         488,
         0,
         [](step_rig &r) { r.set_counter(2); },
         5,
         {},
         [](step_rig &r) { EXPECT_EQ(r.counter(), 1u); }},
        {"526: the button pressed",
         3,
         526,
         0,
         nullptr,
         1,
         {},
         [](step_rig &r) { EXPECT_EQ(r.f.get16(A + act::PRESSED), 4u); }},
        {"542: sparks, counting",
         3,
         542,
         0,
         [](step_rig &r) { r.set_counter(3); },
         5,
         {game::F_06062AE8},
         [](step_rig &r) {
             EXPECT_EQ(r.f.calls[0].r[5], 0u);
             EXPECT_EQ(r.f.calls[0].r[6], 2u);
             EXPECT_EQ(r.counter(), 2u);
         }},
        {"542: sparks, then slot 1",
         3,
         542,
         0,
         [](step_rig &r) { r.set_counter(1); },
         12,
         {game::F_06062AE8, game::F_0606285C},
         [](step_rig &r) { EXPECT_EQ(r.f.calls[1].r[5], 1u); }},
        {"660: the counter 0: sparks only", 3, 660, 16, nullptr, 5, {game::F_06062AE8}, nullptr},
        {"660: no block free: tried again",
         3,
         660,
         16,
         [](step_rig &r) { r.set_counter(9); },
         5,
         {game::F_06062AE8, game::F_06077FFC},
         [](step_rig &r) { EXPECT_EQ(r.counter(), 9u); }},
        {"660: the object at the actor's middle",
         3,
         660,
         16,
         [](step_rig &r) {
             // With a counter other than 0 the object is asked for. If the answer is 0 the state
             // and the 9 both stay, so the request is repeated on the next step.
             r.set_counter(9);
             r.f.stub_ret(game::F_06077FFC, 0x060C5000);
             // The request is filled with 0xEE so that a field the step fails to write cannot pass
             // as a 0.
             r.f.fill(game::SPAWN_REQUEST, game::SPAWN_REQUEST + 56, 0xEE);
             r.f.put32(A + act::X, 0x01000000);
             r.f.put32(A + act::HEIGHT, 0x00800000);
             r.f.put32(PARAMS + 28, 0xFFFF0001u);  // -65535: half truncates to -32767
             r.f.put16(A + act::DEPTH_BIAS, 0x33);
             r.f.put8(A + act::FACING, 1);
         },
         13,
         {game::F_06062AE8, game::F_06077FFC},
         [](step_rig &r) {
             constexpr uint32_t Q = game::SPAWN_REQUEST;
             EXPECT_EQ(r.counter(), 16u);
             EXPECT_EQ(gt_hex(r.f.get32(Q + 4)), "01000000");
             // Half of the parameter is subtracted from the height: 0x00800000 - (-32767) =
             // 0x00807FFF. Halving by an arithmetic shift would round to -32768 and give
             // 0x00808000.
             EXPECT_EQ(gt_hex(r.f.get32(Q + 8)), "00807FFF");
             EXPECT_EQ(r.f.get16(Q + 42), 0x200u);
             EXPECT_EQ(r.f.get16(Q + 46), 0x33u);
             EXPECT_EQ(r.f.get16(Q + 50), 0x1440u);
             EXPECT_EQ(r.f.get8(Q + 52), 16u);
             EXPECT_EQ(r.f.get8(Q + 54), 1u);
             EXPECT_EQ(r.f.get8(Q + 55), 1u);
             // These two words must be cleared explicitly, since they held 0xEEEEEEEE before the
             // run.
             EXPECT_EQ(r.f.get32(Q + 16), 0u);
             EXPECT_EQ(r.f.get32(Q + 36), 0u);
         }},
        {"810: sparks, then the removal",
         3,
         810,
         0,
         [](step_rig &r) { r.set_counter(1); },
         15,
         {game::F_06062AE8},
         [](step_rig &r) { EXPECT_EQ(r.f.get16(A + act::STATE), 2u); }},
        {"854: the removal at 0",
         3,
         854,
         0,
         [](step_rig &r) { r.set_counter(1); },
         15,
         {},
         [](step_rig &r) { EXPECT_EQ(r.f.get16(A + act::STATE), 2u); }},
        {"854: counting",
         3,
         854,
         0,
         [](step_rig &r) { r.set_counter(2); },
         5,
         {},
         [](step_rig &r) { EXPECT_EQ(r.f.get16(A + act::STATE), 0u); }},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        // A new rig for each row, so counters, patched table entry and replaced stubs do not carry
        // over to the next one.
        step_rig r(w.slot, 5, w.value, w.action);
        if (w.given) w.given(r);
        r.run();
        EXPECT_EQ(r.state(), w.next);
        EXPECT_EQ(r.targets(), w.calls);
        // Routines that act on the actor get it in R4; the one that creates the object gets the
        // request block instead.
        for (const call_rec &c : r.f.calls)
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(c.addr == game::F_06077FFC ? game::SPAWN_REQUEST : A));
        if (w.check) w.check(r);
    }
}

// The inner entries: the switch from R0, and case 854's end.
TEST(St212SceneStep, InnerEntries) {
    // The saved frame in push order: R14 first, then R13 down to R8, and the return address last.
    // The step pops in reverse, so 0x06004440 comes off first and 0x0600E000 ends up in R14.
    const uint32_t words[8] = {0x0600E000u, 13, 12, 11, 10, 9, 8, 0x06004440u};
    step_rig r(3, 5, 526, 0);
    for (uint32_t w : words) r.f.push_arg(w);
    // What the skipped first part would have left: the actor, the scene block twice, slot 3, the
    // offset 12 of the state bytes, and in R0 the state 5 that selects the patched entry.
    r.f.c.r[14] = A, r.f.c.r[8] = r.f.c.r[13] = T, r.f.c.r[12] = 3, r.f.c.r[10] = 12, r.f.c.r[0] = 5;
    // run_raw returns the address at which control left the step, which is the one pushed above
    // only if the whole frame was popped correctly.
    EXPECT_EQ(gt_hex(r.f.run_raw(0x06099B48)), "06004440");
    EXPECT_EQ(r.f.get16(A + act::PRESSED), 4u);
    EXPECT_EQ(r.f.c.r[0], 1u);
    EXPECT_EQ(gt_hex(r.f.c.r[14]), "0600E000");

    step_rig e(3, 5, 854, 0);
    for (uint32_t w : words) e.f.push_arg(w);
    // R0 is not set up, because this entry lies past the switch. The counter stays 0 as well, and
    // the removal still happens.
    e.f.c.r[14] = A, e.f.c.r[8] = e.f.c.r[13] = T, e.f.c.r[12] = 3, e.f.c.r[10] = 12;
    EXPECT_EQ(gt_hex(e.f.run_raw(0x06099EC8)), "06004440");
    EXPECT_EQ(e.f.get16(A + act::STATE), 2u);
    EXPECT_EQ(e.state(), 15u);
    EXPECT_EQ(e.f.c.r[0], 15u);
}

}  // namespace
