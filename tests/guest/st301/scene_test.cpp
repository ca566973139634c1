// The per-frame stage routine: the set-up step (the opening on the first frame, the closing scene once
// slot 7 is empty in the battle), the periodic effect and its shrinking period, and the steps of the
// closing and opening scenes; the scene commands and GAME.BIN's services stubbed.
#include <gtest/gtest.h>

#include <vector>

#include "actor_rig.h"
#include "guest/st301/st301.h"

namespace {

// The record the routine works on. The tests use +10 for the set-up step, +11 for the scene step,
// +12 onward for one command byte per slot, +44 for the effect's period, +48 for its counter, +52
// for the countdown and +56 for the centre.
constexpr uint32_t REC = 0x060C3000u;
// The opening test puts SLOT8_ACTOR at index 7 of the actor table, the opponent's place there. The
// other two go to indexes 1 and 2 in the closing test.
constexpr uint32_t SLOT8_ACTOR = 0x060C5000u, SLOT1_ACTOR = 0x060C5400u, SLOT2_ACTOR = 0x060C5800u;
constexpr uint32_t DISPLAY = 0x060C5C00u;
constexpr uint32_t TASK = 0x060C6000u;  // the companion task the opponent gets

// Returns copies in call order, so [0] is the first call to that address. The list is empty when
// there was none, so a caller must know that a call was made before it indexes.
std::vector<call_rec> calls_to(const guest_fixture &f, uint32_t addr) {
    std::vector<call_rec> v;
    for (const call_rec &r : f.calls)
        if (r.addr == addr) v.push_back(r);
    return v;
}

// A frame of the routine: GAME.BIN's answers as fields, the scene commands answering `slot8` for slot 8.
struct scene_rig {
    guest_fixture f{&st301_module};
    // For all three, 0 is the answer that lets a scene go on: may_run at 0 allows the closing to
    // start, idle at 0 means the party stands, and queue_head at 0 means no message is waiting.
    uint32_t may_run = 0, idle = 0, queue_head = 0;
    // In the closing's step 3 a 1 from slot 8 means done and 0 not yet. The default, all ones, is
    // the answer for an empty slot and must not pass for done.
    uint32_t slot8 = 0xFFFFFFFFu;
    // Added to each random answer and then raised, so that successive draws differ and the tests
    // can tell which draw went into which field.
    uint32_t draws = 0;
    // The arguments choose where the routine enters: setup is the set-up step, mode the story
    // event (0 battle, 1 opening, 2 closing) and step the position within that scene. The answers
    // above and guest memory can still be changed before run().
    scene_rig(uint8_t setup, uint8_t mode, uint8_t step) {
        st301_runtime(f);
        f.fill(REC, REC + 184, 0);
        f.put8(REC + 10, setup);
        f.put8(REC + 11, step);
        f.put8(k0::STORY_EVENT, mode);
        f.put8(k0::STORY_PAUSE, 0);
        f.fill(k0::STORY_ACTORS, k0::STORY_ACTORS + 128, 0);
        // Fills the five fixed slots with 1 to 5, the slot numbers whose commands the opening and
        // closing tests expect between slot 0 and the last one.
        for (uint32_t m = 0; m < 5; ++m) f.put32(game::FIXED_SLOTS + 4 * m, m + 1);
        f.put32(game::DISPLAY_EFFECT_PTR, DISPLAY);
        // Positions are 16.16 fixed point: the edges stand at 64.0 and 384.0 and the camera at
        // 768.0. The periodic effect adds its first draw to the left edge.
        f.put32(game::CAMERA + cam::EDGE_L, 0x00400000);
        f.put32(game::CAMERA + cam::EDGE_R, 0x01800000);
        f.put32(game::CAMERA + cam::X, 0x03000000);
        // These callees only need to be recorded, so their stubs give no answer.
        for (uint32_t a : {game::F_060621BC, game::F_0606261A, game::F_060626F0, game::F_06062BC4,
                           game::F_060620F6, game::F_060625CC, game::F_060780CA, game::F_06064B84,
                           k0::F_060086D4, k0::F_06008714, k0::F_060089BA})
            f.stub(a);
        // The answering stubs read the rig's fields at call time, so a test may set them after
        // construction.
        f.stub(game::F_06062568, [this](sh2_ctx &c) { c.r[0] = may_run; });
        f.stub(game::F_060624B0, [this](sh2_ctx &c) { c.r[0] = idle; });
        f.stub(game::F_06064C34, [this](sh2_ctx &c) { c.r[0] = queue_head; });
        f.stub(game::F_06061B94, [](sh2_ctx &c) { c.r[0] = TASK; });
        f.stub(game::F_06063504, [this](sh2_ctx &c) { c.r[0] = c.r[4] / 2 + draws++; });
        // Only slot 8 gets the configurable answer; the other slots' commands answer 0.
        f.stub(st301::F_0609995C, [this](sh2_ctx &c) { c.r[0] = c.r[4] == 8 ? slot8 : 0; });
    }
    void run() {
        f.c.r[4] = REC;
        f.run(st301::F_06099480);
    }
    uint32_t cmd(uint32_t s) const { return f.get8(REC + 12 + s); }
    uint32_t step() const { return f.get8(REC + 11); }
    uint32_t countdown() const { return f.get32(REC + 52); }
    size_t count(uint32_t a) const { return calls_to(f, a).size(); }
};

// One call must do both the set-up and step 0 of the opening: the record ends with set-up step 1,
// story event 1 and scene step 1.
TEST(St301Scene, FirstFrameOpensTheSceneAndSpawnsTheOpponent) {
    scene_rig r(0, 0, 0);
    r.run();
    EXPECT_EQ(r.f.get8(k0::STORY_EVENT), 1u) << "the opening scene";
    EXPECT_EQ(gt_hex(r.f.get32(REC + 56)), "03000000") << "the centre at 768.0";
    EXPECT_EQ(r.f.get32(REC + 44), 47u);
    EXPECT_EQ(r.f.get32(REC + 48), 0u) << "the effect off";
    EXPECT_EQ(r.f.get8(REC + 10), 1u);
    // Keeps just the three set-up callees, so other calls in between do not disturb the check of
    // their order.
    std::vector<uint32_t> order;
    for (const call_rec &c : r.f.calls)
        if (c.addr == game::F_060621BC || c.addr == game::F_0606261A || c.addr == game::F_060626F0) {
            order.push_back(c.addr);
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(REC));
        }
    EXPECT_EQ(order, (std::vector<uint32_t>{game::F_060621BC, game::F_0606261A, game::F_060626F0}));
    // The opening's step 0 in the same frame: the commands of slot 0, the party and slot 7, the opponent.
    const auto cmds = calls_to(r.f, st301::F_0609995C);
    // Stops the test here if the count is wrong, because the loop below indexes seven entries.
    ASSERT_EQ(cmds.size(), 7u);
    // Slots 0 to 5 are passed with their own number as the index, while the opponent's slot 7 is
    // passed with 0xFF.
    const uint32_t slots[] = {0, 1, 2, 3, 4, 5, 7}, index[] = {0, 1, 2, 3, 4, 5, 0xFF};
    for (size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(cmds[i].r[4], slots[i]);
        EXPECT_EQ(gt_hex(cmds[i].r[5]), gt_hex(REC));
        EXPECT_EQ(cmds[i].r[6], index[i]);
    }
    const auto spawn = calls_to(r.f, game::F_060620F6);
    ASSERT_EQ(spawn.size(), 1u);
    EXPECT_EQ(spawn[0].r[4], 56u);
    EXPECT_EQ(spawn[0].r[5], 7u);
    EXPECT_EQ(gt_hex(spawn[0].r[6]), "03000000");
    EXPECT_EQ(spawn[0].r[7], 0u);
    EXPECT_EQ(r.f.get8(game::SPAWN + 6), 80u) << "level 80";
    EXPECT_EQ(r.f.get16(game::SPAWN + 8), 34u) << "the stage's sub-task 34";
    for (uint32_t s : {0u, 1u, 2u, 7u}) EXPECT_EQ(r.cmd(s), 6u) << "slot " << s;
    EXPECT_EQ(r.step(), 1u);
    EXPECT_EQ(r.count(k0::F_0601B7A4), 0u) << "no effect test while the counter is 0";
}

// The closing needs both conditions at once: the checks not suppressed and slot 7 empty. Each of
// the other two rows breaks one of them and must leave the event, the set-up step and the
// countdown alone.
TEST(St301Scene, ClosingSceneStartsOnlyWhenTheBattleRunsWithSlot7Empty) {
    struct row {
        const char *name;
        uint32_t may_run;
        bool opponent;
        bool closes;
    };
    const row rows[] = {
        {"battle running, slot 7 empty", 0, false, true},
        {"slot 7 still held", 0, true, false},
        {"checks suppressed", 1, false, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        scene_rig r(1, 0, 0);
        r.may_run = w.may_run;
        // The constructor cleared the actor table, so without this write slot 7 is empty.
        if (w.opponent) r.f.put32(k0::STORY_ACTORS + 4 * 7, 0x060C7000);
        r.run();
        EXPECT_EQ(r.f.get8(k0::STORY_EVENT), w.closes ? 2u : 0u);
        EXPECT_EQ(r.f.get8(REC + 10), w.closes ? 4u : 1u);
        EXPECT_EQ(r.countdown(), w.closes ? 111u : 0u) << "112, and the fade's first frame at once";
        EXPECT_EQ(r.count(k0::F_060086D4), w.closes ? 1u : 0u);
        EXPECT_EQ(r.count(game::F_060621BC), w.closes ? 1u : 0u);
        EXPECT_EQ(r.count(game::F_0606261A), w.closes ? 1u : 0u);
        // The closing scene's frame runs at once: its commands for slot 0, the party and slot 8.
        EXPECT_EQ(r.count(st301::F_0609995C), w.closes ? 7u : 0u);
    }
}

// The counter is tested against the period before it is raised. At 47 with period 47 the effect
// fires, the period drops to 46 and the counter goes to 48, so the next multiple comes at 92. The
// period stops shrinking at 7, and a counter of 0 stays 0, which keeps the effect off.
TEST(St301Scene, PeriodicEffectFiresAtMultiplesOfItsPeriod) {
    struct row {
        const char *name;
        uint32_t counter, period;
        uint8_t frozen;
        bool fires;
        uint32_t period_after, counter_after;
    };
    const row rows[] = {
        {"counter 0: off", 0, 47, 0, false, 47, 0},
        {"not a multiple", 46, 47, 0, false, 47, 47},
        {"a multiple: fires, the period shrinks", 47, 47, 0, true, 46, 48},
        {"period 8 still shrinks", 16, 8, 0, true, 7, 17},
        {"period 7 stays", 14, 7, 0, true, 7, 15},
        {"frozen: nothing, the counter stands", 47, 47, 1, false, 47, 47},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        scene_rig r(9, 0, 0);
        r.f.put32(REC + 48, w.counter);
        r.f.put32(REC + 44, w.period);
        r.f.put8(k0::STORY_PAUSE, w.frozen);
        // Marks the whole request with 0xEE, so the checks below can tell a field written as 0
        // from one never written.
        r.f.fill(game::SPAWN_REQUEST, game::SPAWN_REQUEST + 56, 0xEE);
        r.run();
        EXPECT_EQ(r.f.get32(REC + 44), w.period_after);
        EXPECT_EQ(r.f.get32(REC + 48), w.counter_after);
        EXPECT_EQ(r.count(k0::F_0601B7A4), (w.counter != 0 && !w.frozen) ? 1u : 0u);
        EXPECT_EQ(r.count(game::F_060780CA), w.fires ? 1u : 0u);
        // A frame that does not fire must not draw random numbers either; the request checks below
        // apply only to a frame that fires.
        if (!w.fires) {
            EXPECT_EQ(r.count(game::F_06063504), 0u);
            continue;
        }
        const auto draws = calls_to(r.f, game::F_06063504);
        ASSERT_EQ(draws.size(), 3u);
        EXPECT_EQ(gt_hex(draws[0].r[4]), "01C00000");
        EXPECT_EQ(gt_hex(draws[1].r[4]), "01200000");
        EXPECT_EQ(draws[2].r[4], 0u) << "a third draw, not used";
        const uint32_t d = game::SPAWN_REQUEST;
        // The first answer is 0x01C00000 / 2 + 0 = 0x00E00000, and with the left edge the sum is
        // 0x01200000, or 288.0.
        EXPECT_EQ(gt_hex(r.f.get32(d + 4)), gt_hex(0x00400000 + 0x00E00000)) << "left edge + the draw";
        EXPECT_EQ(r.f.get32(d + 8), 0u);
        // The second answer is 0x01200000 / 2 + 1; the extra 1 proves that this field took the
        // second draw and not a repeat of the first.
        EXPECT_EQ(gt_hex(r.f.get32(d + 12)), gt_hex(0x00900000 + 1));
        for (uint32_t o = 16; o <= 36; o += 4) EXPECT_EQ(r.f.get32(d + o), 0u) << "+" << o;
        EXPECT_EQ(r.f.get16(d + 42), 0x200u);
        EXPECT_EQ(r.f.get8(d + 52), 6u);
        EXPECT_EQ(r.f.get8(d + 54), 1u);
        EXPECT_EQ(r.f.get16(d + 50), 0x1850u);
        EXPECT_EQ(r.f.get8(d + 55), 0u);
        EXPECT_EQ(r.f.get16(d + 46), 0u);
        EXPECT_EQ(r.f.get8(d + 53), 0xEEu) << "fields the routine does not write keep the last use";
        EXPECT_EQ(r.f.get16(d + 48), 0xEEEEu);
        EXPECT_EQ(gt_hex(calls_to(r.f, game::F_060780CA)[0].r[4]), gt_hex(d));
    }
}

// Each row runs one frame from a given step. When the fade ends while the party still walks, the
// step stays at 0 with the countdown at 0; the later frame then starts the track without calling
// level or pause again. In step 1 a walking party holds the countdown at 1 instead of letting it
// run out.
TEST(St301Scene, ClosingSteps) {
    struct row {
        const char *name;
        uint8_t step;
        uint32_t countdown, idle, queue, slot8;
        // The two values are added and only the sign of the sum matters: 5 and -6 give -1 and
        // messages 16 and 17, while 5 and -5 give 0 and the same pair as empty slots.
        int16_t p1, p2;  // +254 of the actors of slots 1 and 2 (0x7FFF: the slot empty)
        uint8_t difficulty;
        uint8_t step_after;
        uint32_t countdown_after;
        std::vector<uint32_t> called;  // of level, pause, play, cast spawn, spawn, messages, in order
    };
    const uint32_t LV = k0::F_060086D4, PA = k0::F_060089BA, PL = k0::F_06008714, CAST = game::F_06062BC4,
                   SP = game::F_060620F6, MSG = game::F_06064B84;
    // Marks a slot to be left empty, so 0x7FFF itself cannot be used as a value in the table.
    const int16_t NONE = 0x7FFF;
    // clang-format off
    const std::vector<row> rows = {
        {"fade: the first level", 0, 112, 0, 0, 0, NONE, NONE, 0, 0, 111, {LV}},
        {"fade's last frame, the party standing: track 14", 0, 1, 0, 0, 0, NONE, NONE, 0, 1, 32, {LV, PA, PL}},
        {"fade's last frame, the party walking", 0, 1, 1, 0, 0, NONE, NONE, 0, 0, 0, {LV, PA}},
        {"fade already done: no level, no pause", 0, 0, 0, 0, 0, NONE, NONE, 0, 1, 32, {PL}},
        {"the party counts down", 1, 5, 0, 0, 0, NONE, NONE, 0, 1, 4, {}},
        {"the party spawned at the end", 1, 1, 0, 0, 0, NONE, NONE, 0, 2, 0, {CAST}},
        {"the wait holds while the party walks", 1, 1, 1, 0, 0, NONE, NONE, 0, 1, 1, {}},
        {"kind 12 in slot 8", 2, 0, 0, 0, 0, NONE, NONE, 0, 3, 64, {SP}},
        {"slot 8 not done", 3, 1, 0, 0, 0, NONE, NONE, 0, 3, 1, {}},
        {"slot 8 done, the last frame", 3, 1, 0, 0, 1, NONE, NONE, 0, 4, 0, {}},
        {"slot 8 empty keeps the step", 3, 1, 0, 0, 0xFFFFFFFF, NONE, NONE, 0, 3, 1, {}},
        {"messages wait for the queue", 4, 0, 0, 0x8001, 0, NONE, NONE, 0, 4, 0, {}},
        {"both slots empty: 14 and 15", 4, 0, 0, 0, 0, NONE, NONE, 0, 5, 0, {MSG, MSG}},
        {"a sum below 0: 16 and 17", 4, 0, 0, 0, 0, 5, -6, 0, 5, 0, {MSG, MSG}},
        {"a sum of 0: 14 and 15", 4, 0, 0, 0, 0, 5, -5, 0, 5, 0, {MSG, MSG}},
        {"the exit at difficulty 0", 5, 0, 0, 0, 0, NONE, NONE, 0, 6, 0, {}},
        {"the exit at difficulty 2", 5, 0, 0, 0, 0, NONE, NONE, 2, 6, 0, {}},
        {"the exit waits for the queue", 5, 0, 0, 3, 0, NONE, NONE, 2, 5, 0, {}},
        {"step 6: nothing", 6, 7, 0, 0, 0, NONE, NONE, 0, 6, 7, {}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        scene_rig r(4, 2, w.step);
        r.f.put32(REC + 52, w.countdown);
        r.idle = w.idle, r.queue_head = w.queue, r.slot8 = w.slot8;
        r.f.put8(k0::DIFFICULTY, w.difficulty);
        // 0x55 is neither 0 nor 1, so it shows whether the exit wrote the mark at all; at
        // difficulty 0 it must not.
        r.f.put8(k0::CLOSING_MARK_0601D80A, 0x55);
        r.f.put8(k0::STORY_END, 0);
        if (w.p1 != NONE) {
            r.f.put32(k0::STORY_ACTORS + 4, SLOT1_ACTOR);
            r.f.put16(SLOT1_ACTOR + 254, (uint16_t)w.p1);
        }
        if (w.p2 != NONE) {
            r.f.put32(k0::STORY_ACTORS + 8, SLOT2_ACTOR);
            r.f.put16(SLOT2_ACTOR + 254, (uint16_t)w.p2);
        }
        r.run();
        EXPECT_EQ(r.step(), w.step_after);
        EXPECT_EQ(r.countdown(), w.countdown_after);
        std::vector<uint32_t> called;
        // Keeps only the six callees that the table names, in call order; the slot commands and
        // the party test are left out.
        for (const call_rec &c : r.f.calls)
            if (c.addr == LV || c.addr == PA || c.addr == PL || c.addr == CAST || c.addr == SP ||
                c.addr == MSG)
                called.push_back(c.addr);
        EXPECT_EQ(called, w.called);
        // The rows that enter step 0 with the countdown already at 0 make no level call, so the
        // list is looked at before the first call is read.
        if (w.step == 0 && !w.called.empty() && w.called[0] == LV) {
            const call_rec lv = calls_to(r.f, LV)[0];
            // The level is the countdown before this frame's decrement, divided by 16: 112 gives 7
            // and 1 gives 0, so it falls by one every sixteen frames.
            EXPECT_EQ(lv.r[4], w.countdown >> 4);
            EXPECT_EQ(lv.r[5], w.countdown >> 4);
        }
        if (w.step_after == 1 && w.step == 0) {
            EXPECT_EQ(calls_to(r.f, PL)[0].r[4], 14u);
            EXPECT_EQ(calls_to(r.f, PL)[0].r[5], 15u);
            for (uint32_t s = 0; s <= 5; ++s) EXPECT_EQ(r.cmd(s), 8u);
        }
        if (w.step == 1 && w.step_after == 2) {
            // The party is spawned at 640.0 and 192.0 in 16.16 fixed point.
            EXPECT_EQ(gt_hex(calls_to(r.f, CAST)[0].r[4]), "02800000");
            EXPECT_EQ(gt_hex(calls_to(r.f, CAST)[0].r[5]), "00C00000");
        }
        if (w.step == 2) {
            const call_rec s = calls_to(r.f, SP)[0];
            EXPECT_EQ(s.r[4], 12u);
            EXPECT_EQ(s.r[5], 8u);
            EXPECT_EQ(gt_hex(s.r[6]), "02000000");
            EXPECT_EQ(r.f.get8(game::SPAWN + 6), 1u);
            EXPECT_EQ(r.f.get16(game::SPAWN + 8), 0u);
            EXPECT_EQ(r.cmd(8), 11u);
            for (uint32_t k = 1; k <= 5; ++k) EXPECT_EQ(r.cmd(k), 5u);
        }
        if (w.step == 3 && w.step_after == 4) {
            EXPECT_EQ(r.cmd(1), 10u);
            EXPECT_EQ(r.cmd(2), 10u);
        }
        if (w.step == 4 && w.step_after == 5) {
            const auto m = calls_to(r.f, MSG);
            // Rows fill both slots or neither, so testing p1 is enough. The sum is made in int and
            // cannot wrap at 16 bits.
            const bool low = w.p1 != NONE && w.p1 + w.p2 < 0;
            EXPECT_EQ(m[0].r[4], low ? 16u : 14u);
            EXPECT_EQ(m[1].r[4], low ? 17u : 15u);
        }
        if (w.step == 5) {
            const bool done = w.step_after == 6;
            EXPECT_EQ(r.f.get8(k0::STORY_END), done ? 0xFFu : 0u);
            // The mark becomes 1 only when the exit is taken at a nonzero difficulty; while the
            // queue is busy neither this byte nor the end flag changes.
            EXPECT_EQ(r.f.get8(k0::CLOSING_MARK_0601D80A), done && w.difficulty ? 1u : 0x55u);
        }
    }
}

// Each row is one frame of the opening from a given step, on either side of the condition that
// step waits for: the display ramp at 0, the party standing while the count runs out, the queue
// empty, and a last count. The slots' command goes from 7 to 4 on the way to the battle.
TEST(St301Scene, OpeningStepsThenTheBattle) {
    struct row {
        const char *name;
        uint8_t step;
        uint32_t countdown, idle, queue;
        uint16_t ramp;
        uint8_t step_after;
        uint32_t countdown_after;
    };
    const row rows[] = {
        {"the ramp still runs", 1, 0, 0, 0, 3, 1, 0},
        {"the ramp over: commands 7", 1, 0, 0, 0, 0, 2, 64},
        {"the party walks: no count", 2, 5, 1, 0, 0, 2, 5},
        {"the party stands: count", 2, 5, 0, 0, 0, 2, 4},
        {"the dialogue", 2, 1, 0, 0, 0, 3, 0},
        {"the queue busy", 3, 0, 0, 1, 0, 3, 0},
        {"the queue empty: commands 4", 3, 0, 0, 0, 0, 4, 32},
        {"the wait", 4, 2, 0, 0, 0, 4, 1},
        {"the battle", 4, 1, 0, 0, 0, 5, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        scene_rig r(1, 1, w.step);
        r.f.put32(REC + 52, w.countdown);
        r.idle = w.idle, r.queue_head = w.queue;
        r.f.put16(DISPLAY + 12, w.ramp);
        r.f.put32(k0::STORY_ACTORS + 4 * 7, SLOT8_ACTOR);
        // Fills the opponent with 0x77, so the 1 at +260 and the 0 at +279 must come from the
        // routine.
        r.f.fill(SLOT8_ACTOR, SLOT8_ACTOR + 440, 0x77);
        // Starting from all ones shows exactly which bits are cleared: 0xFFFC means the two lowest
        // and no others.
        r.f.put16(TASK + 128, 0xFFFF);
        r.run();
        EXPECT_EQ(r.step(), w.step_after);
        EXPECT_EQ(r.countdown(), w.countdown_after);
        if (w.step == 1 && w.step_after == 2) {
            for (uint32_t s : {0u, 1u, 2u}) EXPECT_EQ(r.cmd(s), 7u);
        }
        if (w.step == 2 && w.step_after == 3) {
            for (uint32_t s : {1u, 2u}) EXPECT_EQ(r.cmd(s), 9u);
        }
        if (w.step == 3 && w.step_after == 4) {
            for (uint32_t s : {0u, 1u, 2u, 7u}) EXPECT_EQ(r.cmd(s), 4u);
        }
        const bool battle = w.step == 4 && w.step_after == 5;
        // The story event stays 1 until the last step ends; the change to 0 is what hands over to
        // the battle.
        EXPECT_EQ(r.f.get8(k0::STORY_EVENT), battle ? 0u : 1u);
        if (battle) {
            // at(0) throws when the call is missing, so the test fails cleanly instead of reading
            // past an empty vector.
            EXPECT_EQ(gt_hex(calls_to(r.f, game::F_060625CC).at(0).r[4]), gt_hex(REC));
            EXPECT_EQ(gt_hex(calls_to(r.f, game::F_06061B94).at(0).r[4]), gt_hex(SLOT8_ACTOR));
            EXPECT_EQ(gt_hex(r.f.get16(TASK + 128)), "0000FFFC");
            EXPECT_EQ(r.f.get8(SLOT8_ACTOR + 260), 1u);
            EXPECT_EQ(r.f.get8(SLOT8_ACTOR + 279), 0u);
            // The camera's limits open to 256.0 on the left and 1280.0 on the right.
            EXPECT_EQ(gt_hex(r.f.get32(game::CAMERA + cam::LIMIT_L)), "01000000");
            EXPECT_EQ(gt_hex(r.f.get32(game::CAMERA + cam::LIMIT_R)), "05000000");
            EXPECT_EQ(r.f.get32(REC + 48), 1u) << "the effect on, tested from the next frame";
            EXPECT_EQ(r.count(k0::F_0601B7A4), 0u);
        }
    }
}

}  // namespace
