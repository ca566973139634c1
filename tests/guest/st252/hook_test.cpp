// The frame hook: the palette animation and the flicker, the phases, the three scenes with their steps,
// and the entries inside the routine.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st252/module.h"
#include "guest/st252/st252.h"
#include "harness/guest_fixture.h"

namespace {

// The record takes 256 bytes. The actor-sized blocks below it are 0x400 apart and 440 bytes long,
// so none reaches into the next.
constexpr uint32_t REC = 0x060C3C00u;  // the event record
constexpr uint32_t OPP = 0x060C1000u;  // the opponent in slot 7
// PANEL and NEWCOMER are the addresses that the stubbed panel lookup and spawn return; CHAR1 and
// CHAR2 are placed in slots 1 and 2 by the closing scene's test.
constexpr uint32_t PANEL = 0x060C1400u, NEWCOMER = 0x060C1800u, CHAR1 = 0x060C1C00u, CHAR2 = 0x060C2000u;
constexpr uint32_t EFFECT = 0x060C2400u;
constexpr uint32_t CAM = game::CAMERA;
constexpr uint32_t SCENE = k0::STORY_EVENT;
// Offsets from st252::SCENE2_BASE, one for each step from 0 to 17. They do not rise throughout:
// step 15 holds 1078, the offset that does nothing, while 16 and 17 go back to 902 and 1006.
constexpr int16_t MIDDLE_STEPS[18] = {74,  152, 168, 204, 328, 414, 490,  516, 532,
                                      570, 664, 754, 794, 830, 866, 1078, 902, 1006};

// Keeps the order of the calls, so the tests can check the first, second and later calls to one
// address by index.
std::vector<call_rec> calls_to(const guest_fixture &f, uint32_t addr) {
    std::vector<call_rec> v;
    for (const call_rec &r : f.calls)
        if (r.addr == addr) v.push_back(r);
    return v;
}

// The hook with every callee stubbed: the script step answers `slot_result` per slot, the message queue's
// head `head`, the current message `current`, the no-wait reads `done`.
struct hook_rig {
    guest_fixture f{&st252_module};
    // Keyed by slot number. A slot without an entry answers 0xFFFFFFFF, which differs from both
    // the 0 and the 1 that the tests enter here.
    std::map<uint32_t, uint32_t> slot_result;
    // By default nothing blocks the hook except slot 7 being occupied: the queue is empty, updates
    // are not held, each read is done at once and a load reports two files.
    uint32_t head = 0, current = 0, busy = 0, suppress = 0, occupied = 1, done = 1, files = 2;
    std::vector<uint32_t> queued;
    // The stubs capture this rig's address, so a rig has to stay where it was built; a copy's
    // stubs would still read the original's members.
    hook_rig() {
        // Returns the absolute value. The subtraction is done unsigned, so 0x80000000 maps to
        // itself without a signed overflow.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        // The divisor comes in R0 and the dividend in R1; the remainder goes back in R0. A zero
        // divisor gives 0, where the C++ operator would be undefined.
        f.stub(k0::F_0601B7A4,
               [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]) : 0; });
        // Shifts R0 left by R1. Counts of 32 and more are caught first, since C++ leaves such a
        // shift undefined; read as unsigned, a negative count also lands here and gives 0.
        f.stub(k0::F_0601B944, [](sh2_ctx &c) { c.r[0] = c.r[1] >= 32 ? 0 : c.r[0] << c.r[1]; });
        f.stub(game::F_06063B00, [](sh2_ctx &c) { c.r[3] = 0xDEAD0003; });  // R3 is the callee's to change
        for (uint32_t a : {game::F_060621BC, game::F_0606261A, game::F_060626F0, game::F_06062BC4,
                           game::F_060625CC, game::F_06064BD6, game::F_0606327A, k0::F_060086D4,
                           k0::F_060089BA, k0::F_06008714, k0::F_06009362})
            f.stub(a);
        // Stands in for the slot script, so the scenes are tested by the results they get for each
        // slot and not by what the scripts do.
        f.stub(st252::F_06099F9C, [this](sh2_ctx &c) {
            auto it = slot_result.find(c.r[4]);
            c.r[0] = it == slot_result.end() ? 0xFFFFFFFFu : it->second;
        });
        // The answers are read from the members at each call, so a test can change head or done
        // between two frames of the same rig.
        f.stub(game::F_06064C34, [this](sh2_ctx &c) { c.r[0] = head; });
        f.stub(game::F_06064C3E, [this](sh2_ctx &c) { c.r[0] = current; });
        f.stub(game::F_060624B0, [this](sh2_ctx &c) { c.r[0] = busy; });
        f.stub(game::F_06062568, [this](sh2_ctx &c) { c.r[0] = suppress; });
        f.stub(game::F_0606352A, [this](sh2_ctx &c) { c.r[0] = occupied; });
        // Collects the message numbers in the order they are queued, for comparison with a whole
        // list.
        f.stub(game::F_06064B84, [this](sh2_ctx &c) { queued.push_back(c.r[4]); });
        f.stub(k0::F_060092C2, [this](sh2_ctx &c) { c.r[0] = done; });
        f.stub(game::F_06062F68, [this](sh2_ctx &c) { c.r[0] = files; });
        f.stub(game::F_060620F6, [](sh2_ctx &c) { c.r[0] = NEWCOMER; });
        f.stub(game::F_06061B94, [](sh2_ctx &c) { c.r[0] = PANEL; });
        f.fill(REC, REC + 256, 0);
        for (uint32_t a : {OPP, PANEL, NEWCOMER, CHAR1, CHAR2, EFFECT}) f.fill(a, a + 440, 0);
        f.fill(k0::STORY_ACTORS, k0::STORY_ACTORS + 128, 0);
        f.fill(k0::STORY_PANEL_TABLE, k0::STORY_PANEL_TABLE + 128, 0);
        // Slot 7's pointer lies at 7 x 4 = 28 bytes, in the actor table as in the panel table.
        f.put32(k0::STORY_ACTORS + 28, OPP);
        f.put32(k0::STORY_PANEL_TABLE + 28, PANEL);
        f.put32(game::DISPLAY_EFFECT_PTR, EFFECT);
        for (uint32_t s = 0; s < 5; ++s) f.put32(game::FIXED_SLOTS + 4 * s, 1 + s);
        // The counter stays at 1 from frame to frame, as nothing in the rig advances it.
        f.put32(k0::STORY_FRAMES, 1);
        f.put8(SCENE, 0);
        // 0xFF in bytes 1 and 2 of the party stands for no player.
        f.put8(k0::STORY_PARTY + 1, 0xFF);
        f.put8(k0::STORY_PARTY + 2, 0xFF);
        f.put8(k0::DIFFICULTY, 0);
        f.put8(REC + 10, 3);  // past the phases unless a test sets one
        // The middle scene's step table as the file holds it.
        for (int k = 0; k < 18; ++k) f.put16(st252::SCENE2_STEPS + 2 * k, (uint16_t)MIDDLE_STEPS[k]);
    }
    // Sets the scene and its step only. The phase stays at 3 from the constructor, so no phase
    // starts another scene on top.
    void scene(uint8_t s, uint8_t step) {
        f.put8(SCENE, s);
        f.put8(REC + 11, step);
    }
    void frame() {
        // Both logs are cleared first, so counts and queued messages always belong to the last
        // frame run.
        f.calls.clear();
        queued.clear();
        // R4 is loaded anew each time, because the previous run may have changed it.
        f.c.r[4] = REC;
        f.run(st252::F_0609946C);
    }
    size_t count(uint32_t a) const { return calls_to(f, a).size(); }
    // Reads the slot's command byte; the slots' bytes follow each other from byte 12 of the
    // record.
    uint32_t cmd(int slot) const { return f.get8(REC + 12 + slot); }
};

// Each frame: 11 colours from the ring at fixed distances from the counter / 8 (toward zero), one
// colour per copy, then the flicker's five colours by the counter's parity.
TEST(St252Hook, PaletteRingAndFlicker) {
    struct row {
        const char *name;
        int32_t counter;
        uint32_t base;
    };
    // The base is the counter divided by 8, rounded toward zero, with its sign dropped: -9 gives
    // -1 and then 1, while -1 gives 0. Counter 191 gives 23, the ring's length, which wraps to
    // entry 0.
    const row rows[] = {{"counter 0", 0, 0},     {"counter 7", 7, 0},   {"counter 8", 8, 1},
                        {"counter -8", -8, 1},   {"counter -1", -1, 0}, {"counter -9", -9, 1},
                        {"counter 191", 191, 23}};
    // Distances from the base for colours 576 to 586, in that order. Several exceed 23, so the
    // remainder has to be taken after the base is added.
    const uint32_t offsets[] = {0, 3, 11, 20, 24, 26, 31, 37, 38, 45, 52};
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        hook_rig h;
        h.f.put32(k0::STORY_FRAMES, (uint32_t)w.counter);
        h.frame();
        const auto copies = calls_to(h.f, game::F_06063B00);
        ASSERT_EQ(copies.size(), 12u);
        for (size_t i = 0; i < 11; ++i) {
            SCOPED_TRACE(i);
            // Ring entries are two bytes wide. For counter 8 the last copy takes entry (1 + 52) %
            // 23 = 7, which is 14 bytes into the ring.
            EXPECT_EQ(gt_hex(copies[i].r[4]), gt_hex(st252::RING + 2 * ((w.base + offsets[i]) % 23)));
            EXPECT_EQ(copies[i].r[5], 576 + i);
            EXPECT_EQ(copies[i].r[6], 0u) << "one colour";
        }
        // The lowest bit decides, so -1 counts as odd as well. The two sources lie one colour
        // apart, and the five colours shift by one from frame to frame.
        const bool odd = (w.counter & 1) != 0;
        EXPECT_EQ(gt_hex(copies[11].r[4]), gt_hex(odd ? 0x060A044Eu : 0x060A0450u));
        EXPECT_EQ(copies[11].r[5], 587u);
        EXPECT_EQ(copies[11].r[6], 4u) << "five colours";
    }
}

// The phases: each scene starts with the scene byte, the record's clearing and the camera's framing;
// phase 0's scene runs its first step in the same frame.
TEST(St252Hook, PhasesStartTheScenes) {
    // A 0 in the scene column means that no scene may start in that row, and the checks below rely
    // on it.
    struct row {
        const char *name;
        uint8_t phase;
        int16_t vitality, maximum;
        uint32_t suppress, occupied;
        uint8_t scene, after;
        int16_t vitality_after;
    };
    // Phase 1 compares the opponent's points with a quarter of the maximum: for 4000 the limit is
    // 1000, so 1000 starts the scene and 1001 waits. Lower points are raised to the limit. For a
    // maximum of -6 the quarter is rounded toward zero to -1, where an arithmetic shift would give
    // -2.
    const row rows[] = {
        {"phase 0: the opening scene", 0, 0, 0, 0, 1, 1, 1, 0},
        {"phase 1, a quarter left", 1, 1000, 4000, 0, 1, 2, 2, 1000},
        {"phase 1, one more: it waits", 1, 1001, 4000, 0, 1, 0, 1, 1001},
        {"phase 1, below: brought up to the quarter", 1, -50, 4000, 0, 1, 2, 2, 1000},
        {"phase 1, maximum -6: limit -1", 1, -1, -6, 0, 1, 2, 2, -1},
        {"phase 1 while updates are held", 1, 10, 4000, 1, 1, 0, 1, 10},
        {"phase 2, slot 7 empty", 2, 0, 0, 0, 0, 3, 3, 0},
        {"phase 2, slot 7 occupied", 2, 0, 0, 0, 1, 0, 2, 0},
        {"phase 9 does nothing", 9, 0, 0, 0, 0, 0, 9, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        hook_rig h;
        h.suppress = w.suppress;
        h.occupied = w.occupied;
        // Replaces the 3 from the constructor, so that the phase under test is the one that runs.
        h.f.put8(REC + 10, w.phase);
        h.f.put16(OPP + act::POINTS, (uint16_t)w.vitality);
        h.f.put16(OPP + act::POINTS_MAX, (uint16_t)w.maximum);
        // A filler value in the fade counter: the check for phase 2 then shows that the 112 was
        // really written before the first decrement.
        h.f.put8(REC + 9, 0x55);
        h.frame();
        EXPECT_EQ(h.f.get8(REC + 10), w.after);
        EXPECT_EQ(h.f.get8(SCENE), w.scene);
        EXPECT_EQ((int16_t)h.f.get16(OPP + act::POINTS), w.vitality_after);
        const bool started = w.scene != 0;
        // The framing calls must come exactly once when a scene starts and not at all while the
        // phase waits.
        EXPECT_EQ(h.count(game::F_060621BC), started ? 1u : 0u);
        EXPECT_EQ(h.count(game::F_0606261A), started ? 1u : 0u);
        if (w.phase == 0) {
            // The position stored in the record is the same value the spawn receives in R6 below.
            EXPECT_EQ(gt_hex(h.f.get32(REC + 56)), "04000000");
            EXPECT_EQ(h.count(game::F_060626F0), 1u);
            // R4 is the kind to spawn and R5 the slot it goes to.
            const auto spawn = calls_to(h.f, game::F_060620F6);
            ASSERT_EQ(spawn.size(), 1u) << "the opponent spawned in the same frame";
            EXPECT_EQ(spawn[0].r[4], 14u);
            EXPECT_EQ(spawn[0].r[5], 7u);
            EXPECT_EQ(gt_hex(spawn[0].r[6]), "04000000");
            EXPECT_EQ(h.f.get8(game::SPAWN + 6), 80u);
            EXPECT_EQ(h.f.get16(game::SPAWN + 8), 37u);
        }
        if (w.phase == 2 && started) {
            // Starting the scene and the first fade step happen in one frame, so the 112 is never
            // seen from outside.
            EXPECT_EQ(h.f.get8(REC + 9), 111u) << "112, and the fade's first frame at once";
        }
    }
}

// The closing scene's load: the fade over 112 frames, the mask without the players' characters, the
// reads polled until none is loading, then closed, registered and track 14.
TEST(St252Hook, ClosingSceneFadesAndLoads) {
    struct fade_row {
        uint8_t counter;
        uint32_t level;
        bool pauses;
    };
    for (const fade_row &w :
         {fade_row{112, 7, false}, fade_row{96, 6, false}, fade_row{15, 0, false}, fade_row{1, 0, true}}) {
        SCOPED_TRACE(w.counter);
        hook_rig h;
        // Step 6 rests, so the calls seen here come from the fade and the load and not from the
        // scene's steps.
        h.scene(3, 6);
        h.f.put8(REC + 9, w.counter);
        h.frame();
        const auto level = calls_to(h.f, k0::F_060086D4);
        ASSERT_EQ(level.size(), 1u);
        EXPECT_EQ(level[0].r[4], w.level);
        EXPECT_EQ(level[0].r[5], w.level);
        EXPECT_EQ(h.count(k0::F_060089BA), w.pauses ? 1u : 0u);
        EXPECT_EQ(h.count(game::F_06062F68), w.pauses ? 1u : 0u) << "the load starts in the pause's frame";
    }
    struct mask_row {
        const char *name;
        uint8_t p1, p2;
        uint32_t mask;
    };
    // Each character from 1 to 5 owns one hex digit of the mask, counted from the right.
    // Characters 1 and 3 clear the first and third digits of 0x88888 and leave 0x88080; 4 clears
    // the fourth and leaves 0x80888. Numbers outside 1 to 5 must leave all five digits standing.
    const mask_row masks[] = {
        {"players 1 and 3", 1, 3, 0x00088080},
        {"no players", 0xFF, 0xFF, 0x00088888},
        {"character 0 clears nothing", 0, 0xFF, 0x00088888},
        {"6 and 7: outside the mask", 6, 7, 0x00088888},
        {"8 or more: no shift left", 8, 9, 0x00088888},
        {"player 2 alone", 0xFF, 4, 0x00080888},
    };
    for (const mask_row &w : masks) {
        SCOPED_TRACE(w.name);
        hook_rig h;
        h.scene(3, 6);
        h.f.put8(k0::STORY_PARTY + 1, w.p1);
        h.f.put8(k0::STORY_PARTY + 2, w.p2);
        // The fade counter is 0 and the load state 0 here, so the load starts in this very frame.
        h.frame();
        const auto load = calls_to(h.f, game::F_06062F68);
        ASSERT_EQ(load.size(), 1u);
        EXPECT_EQ(gt_hex(load[0].r[4]), gt_hex(REC));
        EXPECT_EQ(gt_hex(load[0].r[5]), "00258000");
        EXPECT_EQ(gt_hex(load[0].r[6]), gt_hex(w.mask));
        EXPECT_EQ(gt_hex(h.f.get32(REC + 44)), gt_hex(w.mask));
        // The fade is over by now, and the same byte takes the number of files that the load call
        // returned, 2 from the stub.
        EXPECT_EQ(h.f.get8(REC + 9), 2u) << "the files being read";
        EXPECT_EQ(h.f.get8(REC + 8), 1u);
    }
    // Polled: a read still going keeps the state; when all are done, closed in order, registered, 14.
    for (const uint32_t files : {2u, 0u}) {
        SCOPED_TRACE(files);
        hook_rig h;
        h.scene(3, 6);
        h.f.put8(REC + 8, 1);
        h.f.put8(REC + 9, files);
        // The file handles are kept as words from byte 176 on, one per file; the two differ so
        // that the order of closing can be checked.
        h.f.put32(REC + 176, 0x11);
        h.f.put32(REC + 180, 0x22);
        h.f.put32(REC + 44, 0x00088080);
        h.done = 0;
        h.frame();
        // Each file is polled even when the first one is not done yet, so the count equals the
        // number of files.
        EXPECT_EQ(h.count(k0::F_060092C2), files);
        // With no files there is nothing to wait for, and the state turns to done in the first
        // frame although done is 0.
        EXPECT_EQ(h.f.get8(REC + 8), files ? 1u : 0xFFu) << "still loading";
        h.done = 1;
        h.frame();
        const auto closes = calls_to(h.f, k0::F_06009362);
        ASSERT_EQ(closes.size(), files);
        // With no files the load had already finished in the frame before, whose calls were
        // cleared, so there is nothing left to check.
        if (!files) continue;
        EXPECT_EQ(closes[1].r[4], 0x22u);
        EXPECT_EQ(h.f.get8(REC + 8), 0xFFu);
        const auto reg = calls_to(h.f, game::F_0606327A);
        ASSERT_EQ(reg.size(), 1u);
        // The mask stored in the record when the load started is handed on for the registration.
        EXPECT_EQ(gt_hex(reg[0].r[5]), "00088080");
        const auto music = calls_to(h.f, k0::F_06008714);
        ASSERT_EQ(music.size(), 1u);
        EXPECT_EQ(music[0].r[4], 14u);
        EXPECT_EQ(music[0].r[5], 15u);
    }
}

// The closing scene's steps: the cast's commands, the spawn of the missing characters once loaded, the
// messages by the two script results and the score sum, the stage's end.
TEST(St252Hook, ClosingSceneSteps) {
    struct row {
        const char *name;
        uint8_t step;
        // Signed so that -1 can be written for done; it is stored as 0xFF in the load state.
        int8_t load;
        uint32_t head, busy, r4, r5;  // results: slot 4's and slot 5's script step
        int16_t score1, score2;
        uint8_t difficulty;
        uint8_t next;
        std::vector<uint32_t> queued;
    };
    // clang-format off
    const std::vector<row> rows = {
        {"0 waits for the fixed slots", 0, -1, 0, 1, 0, 0, 0, 0, 0, 0, {}},
        {"0: the limits and command 13", 0, -1, 0, 0, 0, 0, 0, 0, 0, 1, {}},
        {"1 waits for the load", 1, 2, 0, 0, 0, 0, 0, 0, 0, 1, {}},
        {"1: the missing cast", 1, -1, 0, 0, 0, 0, 0, 0, 0, 2, {}},
        {"2 waits for the fifth's script", 2, -1, 0, 0, 0, 0, 0, 0, 0, 2, {}},
        {"2: message 7", 2, -1, 0, 0, 0, 1, 0, 0, 0, 3, {7}},
        {"3 waits for the queue", 3, -1, 5, 0, 1, 0, 0, 0, 0, 3, {}},
        {"3 waits for the fourth's script", 3, -1, 0, 0, 0, 0, 0, 0, 0, 3, {}},
        {"3: message 8", 3, -1, 0, 0, 1, 0, 0, 0, 0, 4, {8}},
        {"4: sum 0", 4, -1, 0, 0, 0, 0, 5, -5, 0, 5, {9, 10, 11, 12}},
        {"4: sum below 0", 4, -1, 0, 0, 0, 0, 5, -6, 0, 5, {13, 14, 15, 16}},
        {"5 at difficulty 0", 5, -1, 0, 0, 0, 0, 0, 0, 0, 6, {}},
        {"5 at difficulty 2", 5, -1, 0, 0, 0, 0, 0, 0, 2, 6, {}},
        {"6 rests", 6, -1, 0, 0, 0, 0, 0, 0, 0, 6, {}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        hook_rig h;
        h.scene(3, w.step);
        h.f.put8(REC + 8, (uint8_t)w.load);
        h.head = w.head, h.busy = w.busy;
        // Step 2 depends on slot 5's result and step 3 on slot 4's; the other slots answer
        // 0xFFFFFFFF.
        h.slot_result = {{4, w.r4}, {5, w.r5}};
        h.f.put32(k0::STORY_ACTORS + 4, CHAR1);
        h.f.put32(k0::STORY_ACTORS + 8, CHAR2);
        // Only the sum of the two scores counts: 5 and -5 give 0 and bring messages 9 to 12, while
        // 5 and -6 give -1 and bring 13 to 16.
        h.f.put16(CHAR1 + act::SCORE, (uint16_t)w.score1);
        h.f.put16(CHAR2 + act::SCORE, (uint16_t)w.score2);
        h.f.put8(k0::DIFFICULTY, w.difficulty);
        h.f.put32(CAM + cam::EDGE_L, 0x03000000);
        h.frame();
        EXPECT_EQ(h.f.get8(REC + 11), w.next);
        EXPECT_EQ(h.queued, w.queued);
        // The six script steps: slot 0, then the five characters' slots, tags 0 to 5.
        const auto steps = calls_to(h.f, st252::F_06099F9C);
        // The scripts run in each row, also in those where the scene itself waits.
        ASSERT_EQ(steps.size(), 6u);
        for (uint32_t i = 0; i < 6; ++i) {
            EXPECT_EQ(steps[i].r[4], i);
            EXPECT_EQ(steps[i].r[6], i);
            EXPECT_EQ(gt_hex(steps[i].r[5]), gt_hex(REC));
        }
        if (w.step == 0 && w.next == 1) {
            // Opens the camera's limits as far as the values go, so that the old limits no longer
            // hold it.
            EXPECT_EQ(h.f.get32(CAM + cam::LIMIT_L), 0u);
            EXPECT_EQ(gt_hex(h.f.get32(CAM + cam::LIMIT_R)), "7FFF0000");
            for (int s = 0; s < 6; ++s) EXPECT_EQ(h.cmd(s), 13u);
        }
        if (w.step == 1 && w.next == 2) {
            const auto cast = calls_to(h.f, game::F_06062BC4);
            ASSERT_EQ(cast.size(), 1u);
            // The left edge set above is 0x03000000, so the first position lies 0x01000000 to the
            // left of it.
            EXPECT_EQ(gt_hex(cast[0].r[4]), "02000000");
            EXPECT_EQ(gt_hex(cast[0].r[5]), "00C00000");
        }
        if (w.step == 5) {
            // Any difficulty above 0 would fit this test, but the rows try only 0 and 2; the three
            // marks always agree.
            const uint32_t mark = w.difficulty ? 1 : 0;
            EXPECT_EQ(h.f.get8(k0::STORY_MARK_E5), mark);
            EXPECT_EQ(h.f.get8(k0::STORY_MARK_E0), mark);
            EXPECT_EQ(h.f.get8(k0::MARK_802), mark);
            EXPECT_EQ(h.f.get8(k0::STORY_END), 0xFFu) << "the stage ends";
        }
    }
}

// The opening scene: the opponent's spawn and commands, the countdown to message 1, then the countdown
// on frames with an empty queue to the scene's end.
TEST(St252Hook, OpeningScene) {
    hook_rig h;
    h.scene(1, 0);
    h.frame();
    EXPECT_EQ(h.cmd(7), 6u);
    EXPECT_EQ(h.cmd(0), 6u);
    EXPECT_EQ(h.cmd(2), 6u);
    // The wait is stored by step 0 and first counted down in the next frame.
    EXPECT_EQ(h.f.get32(REC + 52), 144u);
    EXPECT_EQ(h.f.get8(REC + 11), 1u);
    const auto steps = calls_to(h.f, st252::F_06099F9C);
    // The usual six script steps and then slot 7, whose tag is 255 and not its slot number.
    ASSERT_EQ(steps.size(), 7u);
    EXPECT_EQ(steps[6].r[4], 7u);
    EXPECT_EQ(steps[6].r[6], 255u);
    // 143 frames bring the 144 down to 1; the frame after the check uses it up and queues the
    // message.
    for (int n = 1; n < 144; ++n) h.frame();
    EXPECT_EQ(h.f.get8(REC + 11), 1u) << "one frame short";
    h.frame();
    EXPECT_EQ(h.queued, std::vector<uint32_t>{1});
    EXPECT_EQ(h.cmd(1), 4u);
    // The step goes from 1 straight to 3, without a frame in step 2.
    EXPECT_EQ(h.f.get8(REC + 11), 3u);
    // Step 3: frames with a message at the head do not count.
    h.head = 1;
    // 40 frames are more than the 32 to be counted, so a counter that ran despite the waiting
    // message would show.
    for (int n = 0; n < 40; ++n) h.frame();
    EXPECT_EQ(h.f.get32(REC + 52), 32u);
    h.head = 0;
    // 31 frames leave 1 on the counter. The camera, the panel and the opponent's limits are set up
    // next, just before the frame that ends the scene.
    for (int n = 1; n < 32; ++n) h.frame();
    EXPECT_EQ(h.f.get8(SCENE), 1u);
    h.f.put32(CAM + cam::X, 0x05000000);
    h.f.put16(PANEL + 128, 0xFFFF);
    h.f.put8(OPP + act::LIMITS, 0xC0);
    h.frame();
    EXPECT_EQ(h.f.get8(SCENE), 0u) << "the scene is over";
    EXPECT_EQ(h.count(game::F_060625CC), 1u);
    const auto panel = calls_to(h.f, game::F_06061B94);
    ASSERT_EQ(panel.size(), 1u);
    EXPECT_EQ(gt_hex(panel[0].r[4]), gt_hex(OPP));
    // One bit is cleared, 0xFFFF to 0xFFFD; the end of the middle scene clears the lowest bit as
    // well.
    EXPECT_EQ(h.f.get16(PANEL + 128), 0xFFFDu);
    EXPECT_EQ(h.f.get8(OPP + act::CAMERA_MARK), 1u);
    EXPECT_EQ(h.f.get8(OPP + act::LIMITS), 0u);
    // The limits come back at 0x02000000 to either side of the camera's X of 0x05000000.
    EXPECT_EQ(gt_hex(h.f.get32(CAM + cam::LIMIT_L)), "03000000");
    EXPECT_EQ(gt_hex(h.f.get32(CAM + cam::LIMIT_R)), "07000000");
    EXPECT_EQ(h.f.get8(REC + 11), 4u);
}

// The middle scene's steps through the step table of the image, one frame each.
TEST(St252Hook, MiddleSceneSteps) {
    struct row {
        const char *name;
        uint8_t step;
        uint32_t count;              // +52 before
        uint32_t head, current, l0;  // queue head, current message, slot 7's script result
        uint8_t answer, action;
        int32_t to, at;  // +56, +68
        uint8_t next;
        uint32_t count_after;
        std::vector<uint32_t> queued;
    };
    // clang-format off
    const std::vector<row> rows = {
        {"0 waits for standing", 0, 0, 0, 0, 0, 0, 15, 0, 0, 0, 0, {}},
        {"0: the camera to the opponent", 0, 0, 0, 0, 0, 0, 16, 0, 0, 1, 0, {}},
        {"1 waits for the camera", 1, 0, 0, 0, 0, 0, 0, 5, 6, 1, 0, {}},
        {"1: message 2", 1, 0, 0, 0, 0, 0, 0, 5, 5, 2, 0, {2}},
        {"2: message 19 made current", 2, 0, 0, 0, 0, 0, 0, 0, 0, 3, 32, {}},
        {"3 waits for the current message", 3, 5, 0, 1, 0, 1, 0, 0, 0, 3, 5, {}},
        {"3: answer 1", 3, 5, 0, 0, 0, 1, 0, 0, 0, 3, 4, {}},
        {"3: answer 4", 3, 5, 0, 0, 0, 4, 0, 0, 0, 3, 4, {}},
        {"3: answer 2 leaves the slots", 3, 5, 0, 0, 0, 2, 0, 0, 0, 3, 4, {}},
        {"3: the countdown's end", 3, 1, 0, 0, 0, 2, 0, 0, 0, 4, 192, {}},
        {"4 counts", 4, 2, 0, 0, 0, 0, 0, 0, 0, 4, 1, {}},
        {"4: message 3", 4, 1, 0, 0, 0, 0, 0, 0, 0, 5, 0, {3}},
        {"5: the second actor", 5, 0, 0, 0, 0, 0, 0, 0, 0, 6, 48, {}},
        {"6: the camera on", 6, 1, 0, 0, 0, 0, 0, 0, 0, 7, 0, {}},
        {"7 waits for the camera", 7, 0, 0, 0, 0, 0, 0, 1, 2, 7, 0, {}},
        {"8 waits for slot 7's script", 8, 0, 0, 0, 0, 0, 0, 0, 0, 8, 0, {}},
        {"8: messages 4 and 5", 8, 0, 0, 0, 1, 0, 0, 0, 0, 9, 112, {4, 5}},
        {"9 waits while message 4 shows", 9, 112, 4, 0, 0, 0, 0, 0, 0, 9, 112, {}},
        {"9 fades during message 5", 9, 112, 5, 0, 0, 0, 0, 0, 0, 9, 111, {}},
        {"9 after the fade: on with an empty queue", 9, 0, 0, 0, 0, 0, 0, 0, 0, 10, 96, {}},
        {"10 counts only with slot 7's result 1", 10, 5, 0, 0, 0, 0, 0, 0, 0, 10, 5, {}},
        {"10: track 21", 10, 1, 0, 0, 1, 0, 0, 0, 0, 11, 96, {}},
        {"11: slot 8 to the opponent", 11, 1, 0, 0, 0, 0, 0, 0, 0, 12, 32, {}},
        {"12: the camera on", 12, 1, 0, 0, 0, 0, 0, 0, 0, 13, 256, {}},
        {"13: message 6", 13, 1, 0, 0, 0, 0, 0, 0, 0, 14, 32, {6}},
        {"14 counts only with an empty queue", 14, 1, 6, 0, 0, 0, 0, 0, 0, 14, 1, {}},
        {"14: on to 16", 14, 1, 0, 0, 0, 0, 0, 0, 0, 16, 112, {}},
        {"15: the end offset does nothing", 15, 1, 0, 0, 0, 0, 0, 0, 0, 15, 1, {}},
        {"16 waits for slot 7 after the fade", 16, 0, 0, 0, 0, 0, 0, 0, 0, 16, 0, {}},
        {"16: track 13", 16, 0, 0, 0, 1, 0, 0, 0x100000, 0, 17, 0, {}},
        {"17: the scene's end", 17, 0, 0, 0, 0, 0, 0, 7, 7, 18, 0, {}},
        {"18 and above: nothing", 18, 9, 0, 0, 0, 0, 0, 0, 0, 18, 9, {}},
        {"a negative step: nothing", 0xF0, 9, 0, 0, 0, 0, 0, 0, 0, 0xF0, 9, {}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        hook_rig h;
        h.scene(2, w.step);
        h.f.put32(REC + 52, w.count);
        h.head = w.head, h.current = w.current;
        // Only slot 7 gets a result in this scene; steps 8, 10 and 16 move on or count when it is
        // 1.
        h.slot_result = {{7, w.l0}};
        h.f.put8(k0::STORY_NEXT, w.answer);
        h.f.put8(OPP + act::ACTION, w.action);
        h.f.put32(OPP + act::X, 0x02000000);
        // 10 of 4000 points is far below the maximum, so the last step's restoring of the points
        // is visible.
        h.f.put16(OPP + act::POINTS, 10);
        h.f.put16(OPP + act::POINTS_MAX, 4000);
        h.f.put32(REC + 56, (uint32_t)w.to);
        h.f.put32(REC + 68, (uint32_t)w.at);
        h.f.put32(NEWCOMER + act::X, 0x03300000);
        // The right edge is the base for the second actor's place: the spawn in step 5 goes
        // 0x00800000 beyond it.
        h.f.put32(CAM + cam::EDGE_R, 0x04000000);
        h.f.put32(CAM + cam::X, 0x05000000);
        h.f.put16(PANEL + 128, 0xFFFF);
        h.frame();
        EXPECT_EQ(h.f.get8(REC + 11), w.next);
        EXPECT_EQ(h.f.get32(REC + 52), w.count_after);
        EXPECT_EQ(h.queued, w.queued);
        const auto steps = calls_to(h.f, st252::F_06099F9C);
        // Slot 8 is stepped before slot 7, so the opponent's script comes last in the frame.
        ASSERT_EQ(steps.size(), 8u) << "slot 0, the five characters, 8 and 7";
        EXPECT_EQ(steps[6].r[4], 8u);
        EXPECT_EQ(steps[7].r[4], 7u);
        const auto music = calls_to(h.f, k0::F_06008714);
        switch (w.step) {
        case 0:
            if (w.next == 1) {
                // The target lies 0x00700000 to the left of the opponent's X of 0x02000000.
                EXPECT_EQ(gt_hex(h.f.get32(REC + 56)), "01900000");
                EXPECT_EQ(h.cmd(7), 10u);
                EXPECT_EQ(h.cmd(0), 7u);
                EXPECT_EQ(gt_hex(h.f.get32(CAM + cam::LIMIT_R)), "7FFF0000");
            }
            break;
        case 2: {
            const auto cur = calls_to(h.f, game::F_06064BD6);
            ASSERT_EQ(cur.size(), 1u);
            EXPECT_EQ(cur[0].r[4], 19u);
            EXPECT_EQ(cur[0].r[5], 16u);
            EXPECT_EQ(h.cmd(7), 3u);
            break;
        }
        case 3:
            // While a message is current the step does nothing, so only the checks above the
            // switch apply to that row.
            if (w.current) break;
            if (w.next == 4) {
                EXPECT_EQ(h.cmd(7), 11u);
                EXPECT_EQ(h.cmd(1), 8u);
                EXPECT_EQ(h.f.get32(REC + 60), 0x14000u);
                EXPECT_EQ(gt_hex(h.f.get32(REC + 56)), "01000000");
            } else {
                // Answers 1 and 4 give the same amount with opposite signs, 0x1000 and -0x1000, to
                // both +84 and +88. Answer 2 gives 0 and leaves the command bytes of slots 1 and 2
                // alone.
                const uint32_t p = w.answer == 1 ? 0x1000 : w.answer == 4 ? 0xFFFFF000u : 0;
                EXPECT_EQ(gt_hex(h.f.get32(REC + 84)), gt_hex(p));
                EXPECT_EQ(gt_hex(h.f.get32(REC + 88)), gt_hex(p));
                EXPECT_EQ(h.cmd(1), p ? 24u : 0u);
                EXPECT_EQ(h.cmd(2), p ? 24u : 0u);
                // Slot 0 gets no command from an answer, whichever it is.
                EXPECT_EQ(h.cmd(0), 0u);
            }
            break;
        case 4:
            if (w.next == 5) {
                EXPECT_EQ(h.cmd(7), 4u);
                EXPECT_EQ(h.cmd(0), 4u);
            }
            break;
        case 8:
            if (w.next == 9) {
                EXPECT_EQ(h.cmd(2), 7u);
                EXPECT_EQ(h.cmd(0), 7u);
            }
            break;
        case 5: {
            const auto spawn = calls_to(h.f, game::F_060620F6);
            ASSERT_EQ(spawn.size(), 1u);
            EXPECT_EQ(spawn[0].r[4], 10u);
            EXPECT_EQ(spawn[0].r[5], 8u);
            EXPECT_EQ(gt_hex(spawn[0].r[6]), "04800000");
            EXPECT_EQ(h.f.get8(game::SPAWN + 6), 1u);
            EXPECT_EQ(h.f.get8(NEWCOMER + act::FACING), 1u);
            EXPECT_EQ(h.f.get8(NEWCOMER + act::ACTION), 1u);
            // The position is taken from the actor that the spawn returned, not from the one asked
            // for in R6, so the two differ here on purpose of the set values.
            EXPECT_EQ(gt_hex(h.f.get32(REC + 108)), "03300000");
            EXPECT_EQ(h.cmd(7), 2u);
            break;
        }
        case 9:
            if (w.head == 5) {
                const auto level = calls_to(h.f, k0::F_060086D4);
                ASSERT_EQ(level.size(), 1u);
                // The fade follows the same rule as in the closing scene: 112 divided by 16 before
                // the decrement.
                EXPECT_EQ(level[0].r[4], 7u);
            }
            if (w.next == 10) {
                EXPECT_EQ(h.cmd(8), 16u);
            }
            break;
        case 10:
            if (w.next == 11) {
                ASSERT_EQ(music.size(), 1u);
                EXPECT_EQ(music[0].r[4], 21u);
                EXPECT_EQ(h.cmd(7), 18u);
            }
            break;
        // Slot 8's target is the opponent's current X.
        case 11: EXPECT_EQ(gt_hex(h.f.get32(REC + 112)), "02000000"); break;
        case 16:
            if (w.next == 17) {
                ASSERT_EQ(music.size(), 1u);
                EXPECT_EQ(music[0].r[4], 13u);
                EXPECT_EQ(gt_hex(h.f.get32(REC + 56)), "FFB00000");
            } else {
                EXPECT_TRUE(music.empty());
            }
            break;
        case 17:
            EXPECT_EQ(h.f.get8(SCENE), 0u);
            EXPECT_EQ(h.f.get16(OPP + act::POINTS), 4000u) << "the vitality restored";
            // The two lowest bits are cleared, 0xFFFF to 0xFFFC.
            EXPECT_EQ(h.f.get16(PANEL + 128), 0xFFFCu);
            EXPECT_EQ(gt_hex(h.f.get32(CAM + cam::LIMIT_L)), "03000000");
            EXPECT_EQ(gt_hex(h.f.get32(CAM + cam::LIMIT_R)), "07000000");
            EXPECT_EQ(h.count(game::F_060625CC), 1u);
            break;
        default: break;
        }
    }
    // Step 16 with the display effect busy waits; a step offset outside the list runs in the interpreter.
    hook_rig b;
    b.scene(2, 16);
    b.slot_result = {{7, 1}};
    // A word other than 0 at byte 12 of the display effect marks it as busy and holds the step,
    // although slot 7's result is 1.
    b.f.put16(EFFECT + 12, 1);
    b.frame();
    EXPECT_EQ(b.f.get8(REC + 11), 16u);
    hook_rig u;
    u.scene(2, 4);
    // Step 4's entry is the halfword at byte 8. The offset 100 is none of the table's own, so the
    // jump must be reported as a miss at SCENE2_BASE + 100; allow_miss announces it beforehand.
    u.f.put16(st252::SCENE2_STEPS + 8, 100);
    u.f.allow_miss(st252::SCENE2_BASE + 100);
    // R4 is set by hand because run_raw is called directly and not through frame().
    u.f.c.r[4] = REC;
    u.f.run_raw(st252::F_0609946C);
    ASSERT_EQ(u.f.misses.size(), 1u);
    EXPECT_EQ(gt_hex(u.f.misses[0]), gt_hex(st252::SCENE2_BASE + 100));
}

// Entries inside the routine with the registers each finds, run to the hook's return.
TEST(St252Hook, EntriesInsideTheRoutine) {
    struct row {
        const char *name;
        uint32_t entry;
        int pushed;  // the frame's words already pushed (8 with the locals)
        void (*set)(hook_rig &);
        void (*check)(hook_rig &);
    };
    // The scene byte and the step are 0 unless a row sets them, as the entries lie past the code
    // that picks the scene. A step of 5 or 6 afterwards therefore shows that the routine stores
    // the new step outright and does not add to the old one.
    const row rows[] = {
        {"06099482: the counter in R2", 0x06099482, 7,
         [](hook_rig &h) {
             h.f.c.r[2] = k0::STORY_FRAMES;
             // A counter of 16 gives base 2, which is 4 bytes into the ring. The next row reaches
             // the same entry from -16, because the sign is dropped.
             h.f.put32(k0::STORY_FRAMES, 16);
         },
         [](hook_rig &h) {
             EXPECT_EQ(gt_hex(calls_to(h.f, game::F_06063B00)[0].r[4]), gt_hex(st252::RING + 4));
         }},
        {"0609948E: a negative counter in R4", 0x0609948E, 8, [](hook_rig &h) { h.f.c.r[4] = (uint32_t)-16; },
         [](hook_rig &h) {
             EXPECT_EQ(gt_hex(calls_to(h.f, game::F_06063B00)[0].r[4]), gt_hex(st252::RING + 4));
         }},
        {"060994C4: colour 577's index in R4", 0x060994C4, 8,
         [](hook_rig &h) { h.f.c.r[4] = 5, h.f.c.r[5] = 577, h.f.c.r[11] = 3; },
         [](hook_rig &h) {
             const auto copies = calls_to(h.f, game::F_06063B00);
             // One copy fewer than a full frame's 12, as colour 576 lies before this entry. R11 is
             // the distance 3 of colour 577, and the next copy takes distance 11.
             ASSERT_EQ(copies.size(), 11u);
             EXPECT_EQ(gt_hex(copies[0].r[4]), gt_hex(st252::RING + 10));
             EXPECT_EQ(gt_hex(copies[1].r[4]), gt_hex(st252::RING + 2 * 11));
         }},
        {"060994FE: colour 580 from R11", 0x060994FE, 8,
         [](hook_rig &h) { h.f.c.r[11] = 24, h.f.c.r[5] = 580, h.f.c.r[3] = k0::F_0601B7A4; },
         [](hook_rig &h) {
             const auto copies = calls_to(h.f, game::F_06063B00);
             // Seven colours from 580 to 586 and the flicker. The first index is 24 % 23 = 1,
             // which is 2 bytes into the ring.
             ASSERT_EQ(copies.size(), 8u);
             EXPECT_EQ(gt_hex(copies[0].r[4]), gt_hex(st252::RING + 2));
             EXPECT_EQ(copies[0].r[5], 580u);
         }},
        {"0609956C: colour 585 from R11", 0x0609956C, 8,
         [](hook_rig &h) { h.f.c.r[11] = 45, h.f.c.r[5] = 585, h.f.c.r[3] = k0::F_0601B7A4; },
         [](hook_rig &h) { EXPECT_EQ(calls_to(h.f, game::F_06063B00).size(), 3u); }},
        {"06099594: the flicker from R3 and R11", 0x06099594, 8,
         [](hook_rig &h) { h.f.c.r[3] = k0::STORY_FRAMES, h.f.c.r[11] = st252::FLICKER; },
         [](hook_rig &h) { EXPECT_EQ(calls_to(h.f, game::F_06063B00).size(), 1u); }},
        {"06099670: phase 2", 0x06099670, 8,
         [](hook_rig &h) {
             h.occupied = 0;
             h.f.c.r[10] = game::F_060621BC, h.f.c.r[11] = game::F_0606261A;
         },
         [](hook_rig &h) { EXPECT_EQ(h.f.get8(REC + 10), 3u); }},
        {"06099770: the mask's last AND", 0x06099770, 8,
         [](hook_rig &h) {
             h.f.put8(SCENE, 3);
             h.f.put8(REC + 11, 6);
             // R0 and R2 are two masks that each clear one hex digit, the second and the fourth,
             // so 0x88888 becomes 0x80808.
             h.f.c.r[0] = 0xFFFFFF0F, h.f.c.r[2] = 0xFFFF0FFF;
         },
         [](hook_rig &h) { EXPECT_EQ(gt_hex(h.f.get32(REC + 44)), "00080808"); }},
        {"060997F2: after a poll that is not done", 0x060997F2, 8,
         [](hook_rig &h) {
             h.f.put8(SCENE, 3), h.f.put8(REC + 8, 1), h.f.put8(REC + 9, 1), h.f.put8(REC + 11, 6);
             // R0 is the answer of the poll just made, 0 for a read still going; the first word of
             // the locals is the number of the file polled.
             h.f.c.r[0] = 0;
             h.f.put32(h.f.c.r[15], 0);  // file 0 polled
             h.f.put32(h.f.c.r[15] + 4, 0);
         },
         [](hook_rig &h) { EXPECT_EQ(h.f.get8(REC + 8), 1u) << "still loading"; }},
        {"06099866: the closing scene's step 0", 0x06099866, 8, [](hook_rig &h) { h.f.put8(REC + 11, 0); },
         [](hook_rig &h) { EXPECT_EQ(h.f.get8(REC + 11), 1u); }},
        {"0609996C: the end with R3", 0x0609996C, 8, [](hook_rig &h) { h.f.c.r[3] = 0xFFFFFFFF; },
         [](hook_rig &h) {
             EXPECT_EQ(h.f.get8(k0::STORY_MARK_E5), 1u);
             EXPECT_EQ(h.f.get8(k0::STORY_END), 0xFFu);
             EXPECT_EQ(h.f.get8(REC + 11), 6u);
         }},
        {"06099A48: step 0 with R0 the fixed slots' answer", 0x06099A48, 8,
         [](hook_rig &h) {
             h.f.put8(OPP + act::ACTION, 16);
             // 0 in R0 says that the fixed slots are not busy, and action 16 is the one that step
             // 0 waits for.
             h.f.c.r[0] = 0;
         },
         [](hook_rig &h) { EXPECT_EQ(h.f.get8(REC + 11), 1u); }},
        {"06099AF0: answer 1's commands", 0x06099AF0, 8,
         [](hook_rig &h) {
             h.f.put32(REC + 52, 5);
             h.f.c.r[0] = 24, h.f.c.r[4] = 24, h.f.c.r[6] = REC + 12, h.f.c.r[5] = k0::STORY_NEXT;
         },
         [](hook_rig &h) {
             EXPECT_EQ(h.cmd(1), 24u);
             EXPECT_EQ(h.cmd(2), 24u);
             EXPECT_EQ(h.f.get32(REC + 52), 4u);
         }},
        {"06099B48: step 4's countdown expired", 0x06099B48, 8,
         [](hook_rig &h) {
             h.f.c.r[3] = 0;
             // The SH-2's DT instruction sets T when its count reaches 0, so T and the register
             // have to agree for the branch that follows.
             h.f.c.t = 1;
         },
         [](hook_rig &h) {
             EXPECT_EQ(h.queued, std::vector<uint32_t>{3});
             EXPECT_EQ(h.f.get8(REC + 11), 5u);
         }},
        {"06099BCA: the new actor in R4", 0x06099BCA, 8,
         [](hook_rig &h) {
             h.f.put32(NEWCOMER + act::X, 0x00120000);
             h.f.c.r[4] = NEWCOMER, h.f.c.r[2] = 2, h.f.c.r[0] = act::FACING;
         },
         [](hook_rig &h) {
             EXPECT_EQ(h.f.get8(NEWCOMER + act::FACING), 1u);
             EXPECT_EQ(gt_hex(h.f.get32(REC + 108)), "00120000");
             EXPECT_EQ(h.f.get8(REC + 11), 6u);
         }},
        {"06099EC8: the opening's countdown expired", 0x06099EC8, 8,
         [](hook_rig &h) {
             h.f.c.r[2] = 0;
             h.f.c.t = 1;
         },
         [](hook_rig &h) {
             EXPECT_EQ(h.queued, std::vector<uint32_t>{1});
             EXPECT_EQ(h.f.get32(REC + 52), 32u);
             EXPECT_EQ(h.f.get8(REC + 11), 3u);
         }},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        hook_rig h;
        // The frame as the routine pushed it: the saves' words, then the locals when PR is in.
        for (int k = 0; k < w.pushed; ++k) h.f.push_arg(0xA5A50000u + k);
        // The 16 bytes of locals exist only once PR has been pushed; the entry with seven words
        // makes room for them itself.
        if (w.pushed == 8) h.f.c.r[15] -= 16;
        const uint32_t sp = h.f.c.r[15];
        h.f.c.r[14] = REC, h.f.c.r[12] = 0, h.f.c.r[13] = 1, h.f.c.r[9] = 23;
        // The addresses below 0x06099670 belong to the palette part, which keeps other pointers in
        // R8 and R10 than the event flow does.
        const bool palette = w.entry < 0x06099670;  // the palette's registers, else the event flow's
        h.f.c.r[8] = palette ? st252::RING : game::F_06064C34;
        h.f.c.r[10] = palette ? game::F_06063B00 : CAM;
        h.f.c.r[11] = game::F_06064B84;
        // The row's own values come last, so they can replace the common registers set above.
        w.set(h);
        h.f.run_raw(w.entry);
        // With seven words PR is not on the stack yet. The entry pushes the live one, so the hook
        // returns to the sentinel.
        EXPECT_EQ(gt_hex(h.f.c.next), w.pushed == 8 ? "A5A50007" : gt_hex(SH2_SENTINEL_PR))
            << "returns through the frame's PR";
        // 48 is the 16 bytes of locals and eight words of 4; 28 is the seven words alone. The
        // stack pointer is thus back above the whole frame in both cases.
        EXPECT_EQ(gt_hex(h.f.c.r[15]), gt_hex(sp + (w.pushed == 8 ? 48 : 28)));
        w.check(h);
    }
}

}  // namespace
