// The stage's per-frame routine: its set-up and wave-end test, the banner, the next-wave and opening
// scripts with their spawners, and its inner entries.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "guest/st12vs/st12vs.h"
#include "runtime_stubs.h"
#include "stage/intro_step_cases.h"

namespace {

// Runs the stage's per-frame routine inside an emulated guest, with its callees stubbed, and
// checks the memory it leaves and the calls it makes. A test seeds a task record at ER and the
// camera limits, calls frame() once or repeatedly, then reads back the phase, the step at ER + 11,
// the slot commands and the countdown. Phase 0 is the fight, 1 the opening and 2 the wave end;
// both scripts share the step byte, the countdown at ER + 52 and the message sprite at ER + 26 and
// ER + 136. Within a frame the sprite is drawn first, then the slots are polled, then one script
// step runs. The last tests enter the routine part-way, on a stack frame built by hand.
constexpr uint32_t ER = 0x060C4000u;  // the system task record
constexpr uint32_t PHASE = k0::STORY_EVENT;
constexpr uint32_t CAM = game::CAMERA;
constexpr uint32_t EFFECT = 0x060C5000u;  // the display-effect task

// The absolute value routine (R0 = |R4|, T = R4 > 0).
void script_runtime(guest_fixture &f) {
    // Negating as unsigned keeps 0x80000000 defined: it wraps to itself, where a signed negation
    // would overflow. T is set for strictly positive input, so 0 gives T = 0 and R0 = 0.
    f.stub(k0::F_0601BBBC, [](sh2_ctx &c) {
        c.t = (int32_t)c.r[4] > 0;
        c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4];
    });
}

// A script rig: the task record, the camera, the GAME.BIN calls stubbed (their answers settable),
// the slot commands answered per slot, and the message sprite's drawn records captured.
struct script_rig {
    // Declared first because the stubs installed by the constructor reach guest memory through it.
    // Those stubs also capture this rig, so they read its maps at the time of the call, and a test
    // may change an answer between two frames.
    guest_fixture f{&st12vs_module};
    std::map<uint32_t, uint32_t> answer;  // R0 of the stubbed calls
    // Keyed by slot number. A slot without an entry answers with its own command byte,
    // sign-extended, so an untouched slot answers 0, which the scripts' waiting steps treat as
    // still busy. 1 and 0xFFFFFFFF are the answers that let them go on.
    std::map<uint32_t, uint32_t> result;  // slot command result per slot (default: the byte)
    struct drawn {
        uint16_t pattern, a, b;
    };
    std::vector<drawn> draws;
    std::vector<uint32_t> polled;  // slots the interpreter ran for
    // The first enemy actor. Slot 8 gets this address and the next slots follow 0x200 apart, so
    // slot 10 gets 0x060D0400.
    uint32_t next_actor = 0x060D0000u;
    script_rig() {
        script_runtime(f);
        // These callees differ just in the value they return, so one stub serves them. An address
        // without an entry in the answer map returns 0, which for the tests here means idle, empty
        // or zero rolled.
        for (uint32_t a : {game::F_06062568, game::F_0606352A, game::F_060621BC, game::F_0606261A,
                           game::F_060626F0, game::F_060624B0, game::F_06064C34, game::F_06064C3E,
                           game::F_06064BD6, game::F_060625CC, k0::F_060082B4, game::F_06063504})
            f.stub(a, [this, a](sh2_ctx &c) {
                c.r[0] = answer.count(a) ? answer[a] : 0;
                // Destroying R4 to R7 makes a routine that wrongly expects an argument register to
                // survive a call go astray here, as it would with a real callee.
                c.r[4] = c.r[5] = c.r[6] = c.r[7] = 0xDEAD0000u;  // a callee's scratch registers
            });
        // Clears the 60-byte sprite record and sets the halfwords at +16 and +18 to 0x100. The
        // banner rows for states 10 and -1 expect exactly these values, which shows that such
        // states leave the record as it was set up.
        f.stub(k0::F_06005C82, [this](sh2_ctx &c) {
            f.fill(c.r[4], c.r[4] + 60, 0);
            f.put16(c.r[4] + 16, 0x100);
            f.put16(c.r[4] + 18, 0x100);
        });
        // The record lies on the guest's stack and is reused later, so its fields must be copied
        // during the call. The halfword at +8 is the pattern, and those at +16 and +18 are the two
        // sizes that the banner states animate.
        f.stub(k0::F_0600FC9C, [this](sh2_ctx &c) {
            draws.push_back({(uint16_t)f.get16(c.r[4] + 8), (uint16_t)f.get16(c.r[4] + 16),
                             (uint16_t)f.get16(c.r[4] + 18)});
        });
        // Logs the slot, so tests can check the order of the polls, and checks on each poll that
        // R5 still holds the task record.
        f.stub(st12vs::F_06099D12, [this](sh2_ctx &c) {
            polled.push_back(c.r[4]);
            EXPECT_EQ(gt_hex(c.r[5]), gt_hex(ER));
            c.r[0] = result.count(c.r[4]) ? result[c.r[4]] : (uint32_t)(int8_t)f.get8(ER + 12 + c.r[4]);
        });
        // The level is deliberately wider than a byte: the spawn block keeps its low byte, so the
        // spawn tests expect 0x34.
        f.stub(st12vs::F_060994C8, [](sh2_ctx &c) { c.r[0] = 0x1234; });
        f.stub(game::F_060620F6, [this](sh2_ctx &c) { c.r[0] = next_actor + 0x200 * (c.r[5] - 8); });
        // Maps an actor back to its slot index and gives it a task of 0x100 bytes: actor
        // 0x060D0200, slot 9, gets 0x060D4100. The halfword at +128 starts as 7, so that clearing
        // bit 1 shows as 5 while the neighbouring bits are seen to survive.
        f.stub(game::F_06061B94, [this](sh2_ctx &c) {
            const uint32_t task = 0x060D4000u + 0x100 * ((c.r[4] - next_actor) / 0x200);
            f.put16(task + 128, 0x0007);
            c.r[0] = task;
        });
        f.fill(ER, ER + 240, 0);
        // By default the set-up is already done and the step is 9, at which the wave end does
        // nothing. A test that needs the set-up or a certain step overrides these two bytes.
        f.put8(ER + 10, 1);
        f.put8(ER + 11, 9);
        // The left and right limits are 16.16 fixed point: 160.0 and 1760.0. Their centre is (160
        // + 1760) / 2 = 960.0, or 0x03C00000, the value the first-frame test expects at ER + 56.
        f.put32(CAM + 400, 0x00A00000);
        f.put32(CAM + 404, 0x06E00000);
        f.put32(game::DISPLAY_EFFECT_PTR, EFFECT);
        // One status byte is positive and one has its top bit set, so the polls can tell sign
        // extension from zero extension: 3 stays 3, while 0x80 must arrive as 0xFFFFFF80.
        f.put8(k0::STORY_PARTY + 1, 3);
        f.put8(k0::STORY_PARTY + 2, 0x80);
    }
    // The logs are emptied first, so what a test reads afterwards belongs to this frame alone,
    // while guest memory carries over and lets sequences be run frame by frame. R4 has to be
    // loaded again for each run because the stubs overwrite it.
    void frame() {
        draws.clear();
        polled.clear();
        f.calls.clear();
        f.c.r[4] = ER;
        f.run(0x06099508);
    }
    // The command byte of a slot lies at ER + 12 + slot, so the players' slots 1 and 2 use ER + 13
    // and ER + 14, and the enemies' slots 8 to 10 use ER + 20 to ER + 22.
    uint32_t cmd(uint32_t slot) const { return f.get8(ER + 12 + slot); }
};

// The slots in the order the scripts poll them: both players, then the three enemy slots, whether
// or not an enemy occupies them.
const std::vector<uint32_t> POLLS = {1, 2, 8, 9, 10};

// State 0 at ER + 10 makes the routine do its set-up once: it moves to state 1, selects phase 1,
// centres ER + 56 between the limits and goes straight on into the opening, so a single frame
// shows the results of both.
TEST(St12vsStageFrame, FirstFrameStartsTheOpening) {
    script_rig r;
    r.f.put8(ER + 10, 0);
    r.f.put8(ER + 11, 0);
    // A value other than 0, so that the clearing done by the set-up can be seen.
    r.f.put32(ER + 76, 9);
    r.frame();
    EXPECT_EQ(r.f.get8(PHASE), 1u);
    EXPECT_EQ(r.f.get8(ER + 10), 1u);
    EXPECT_EQ(gt_hex(r.f.get32(ER + 56)), "03C00000") << "960.0 from the limits the entry leaves";
    EXPECT_EQ(r.f.get32(ER + 76), 0u);
    // The three set-up calls are picked out of the whole call log, because other calls may lie
    // between them. Comparing the filtered list then pins their order relative to one another.
    std::vector<uint32_t> order;
    for (const call_rec &c : r.f.calls)
        if (c.addr == game::F_060621BC || c.addr == game::F_0606261A || c.addr == game::F_060626F0) {
            order.push_back(c.addr);
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(ER));
        }
    EXPECT_EQ(order, (std::vector<uint32_t>{game::F_060621BC, game::F_0606261A, game::F_060626F0}));
    // The same frame runs the opening's step 0 (the second frame its step 1).
    EXPECT_EQ(r.polled, POLLS);
    EXPECT_EQ(r.cmd(1), 5u);
    EXPECT_EQ(r.cmd(2), 5u);
    EXPECT_EQ(r.f.get32(ER + 52), 64u);
    EXPECT_EQ(r.f.get8(ER + 11), 1u);
    EXPECT_TRUE(r.draws.empty()) << "no banner";
    // The status polls: the players' status bytes sign-extended, 255 for the enemies.
    const auto polls = st12vs_calls_to(r.f, st12vs::F_06099D12);
    ASSERT_EQ(polls.size(), 5u);
    EXPECT_EQ(polls[0].r[6], 3u);
    EXPECT_EQ(gt_hex(polls[1].r[6]), "FFFFFF80");
    for (int k = 2; k < 5; ++k) EXPECT_EQ(polls[k].r[6], 255u);
    // An odd negative sum of the limits: the centre rounds toward zero.
    script_rig q;
    q.f.put8(ER + 10, 0);
    q.f.put32(CAM + 400, 0x00A00001);
    q.f.put32(CAM + 404, 0xFF6E0000);
    q.frame();
    EXPECT_EQ(gt_hex(q.f.get32(ER + 56)), gt_hex((uint32_t)((int32_t)(0x00A00001 + 0xFF6E0000u) / 2)));
}

// A wave ends when the script state is 1, F_06062568 answers 0 and the count over slots 8 to 10 is
// 0. The tests are made in that order, so the enemies are not even counted when an earlier one
// fails.
TEST(St12vsStageFrame, RunningStartsANextWaveOnlyWhenIdle) {
    struct row {
        const char *name;
        uint8_t state;
        uint32_t suppressed, enemies;
        bool starts;
    };
    const row rows[] = {{"idle", 1, 0, 0, true},
                        {"phase or pause suppresses", 1, 1, 0, false},
                        {"both players out", 1, 0xFFFFFFFDu, 0, false},
                        {"an enemy left", 1, 0, 1, false},
                        {"script state 2: nothing", 2, 0, 0, false}};
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        script_rig r;
        r.f.put8(ER + 10, w.state);
        r.answer[game::F_06062568] = w.suppressed;
        r.answer[game::F_0606352A] = w.enemies;
        // A marker that the start of a wave end replaces with 0xFF. Finding 0x33 afterwards proves
        // that the byte was not touched.
        r.f.put8(ER + 23, 0x33);
        r.frame();
        EXPECT_EQ(r.f.get8(PHASE), w.starts ? 2u : 0u);
        EXPECT_EQ(r.f.get8(ER + 23), w.starts ? 0xFFu : 0x33u);
        // Tells whether the routine gets as far as counting enemies. The row with an enemy left is
        // counted but starts nothing, so this differs from the row's starts field.
        const bool tested = w.state == 1 && w.suppressed == 0;
        ASSERT_EQ(st12vs_calls_to(r.f, game::F_0606352A).size(), tested ? 1u : 0u);
        if (tested) {
            EXPECT_EQ(st12vs_calls_to(r.f, game::F_0606352A)[0].r[4], 8u);
            EXPECT_EQ(st12vs_calls_to(r.f, game::F_0606352A)[0].r[5], 10u);
        }
        ASSERT_EQ(st12vs_calls_to(r.f, game::F_060621BC).size(), w.starts ? 1u : 0u);
        ASSERT_EQ(st12vs_calls_to(r.f, game::F_0606261A).size(), w.starts ? 1u : 0u);
        if (w.starts) {
            EXPECT_EQ(gt_hex(st12vs_calls_to(r.f, game::F_060621BC)[0].r[4]), gt_hex(ER));
            EXPECT_EQ(gt_hex(st12vs_calls_to(r.f, game::F_0606261A)[0].r[4]), gt_hex(ER));
        }
        EXPECT_EQ(r.polled.size(), w.starts ? 5u : 0u) << "the wave end's first step runs in the same frame";
    }
}

// The message sprite: one frame of each state from a counter, what is drawn and where it goes next.
TEST(St12vsStageFrame, BannerSubStates) {
    struct row {
        const char *name;
        int8_t state;
        uint32_t counter;
        uint16_t pattern, a, b;
        int8_t next;
        uint32_t after;
        bool sound;
    };
    // clang-format off
    const row rows[] = {
        {"1 opens by 8", 1, 0, 183, 384, 8, 1, 8, false},
        {"1 full at 384", 1, 376, 183, 384, 384, 2, 384, false},
        {"2 holds", 2, 384, 183, 384, 384, 2, 384, false},
        {"3 opens by 8", 3, 100, 184, 384, 108, 3, 108, false},
        {"3 past full", 3, 380, 184, 384, 388, 4, 388, false},
        {"4 holds", 4, 0, 184, 384, 384, 4, 0, false},
        {"5 opens by 6", 5, 0, 181, 384, 6, 5, 6, false},
        {"5 full", 5, 378, 181, 384, 384, 7, 384, false},
        {"6 closes by 12", 6, 24, 181, 384, 12, 6, 12, false},
        {"6 ends at 0", 6, 12, 181, 384, 0, 8, 0, false},
        {"6 past 0 goes on", 6, 6, 181, 384, 0xFFFA, 6, 0xFFFFFFFAu, false},
        {"7 holds while counting down", 7, 384, 181, 384, 384, 7, 368, false},
        {"7 ends with sound 176", 7, 16, 181, 384, 384, 8, 0, true},
        {"8 widens by 24", 8, 0, 182, 24, 384, 8, 24, false},
        {"8 full", 8, 360, 182, 384, 384, 9, 384, false},
        {"9 holds while counting down", 9, 384, 182, 384, 384, 9, 368, false},
        {"9 ends", 9, 16, 182, 384, 384, 0, 0, false},
        {"10: the record as initialised", 10, 5, 0, 0x100, 0x100, 10, 5, false},
        {"negative: likewise", -1, 5, 0, 0x100, 0x100, -1, 5, false},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        script_rig r;
        // Any answer other than 0 keeps the wave-end test from passing, so phase 0 goes on and no
        // script step touches the sprite in the same frame.
        r.answer[game::F_06062568] = 1;
        r.f.put8(ER + 26, (uint8_t)w.state);
        r.f.put32(ER + 136, w.counter);
        r.frame();
        ASSERT_EQ(r.draws.size(), 1u);
        EXPECT_EQ(r.draws[0].pattern, w.pattern);
        EXPECT_EQ(r.draws[0].a, w.a);
        EXPECT_EQ(r.draws[0].b, w.b);
        // The state is a signed byte, so it is read back through int8_t; the row for -1 would
        // otherwise compare 255 with -1.
        EXPECT_EQ((int8_t)r.f.get8(ER + 26), w.next);
        EXPECT_EQ(gt_hex(r.f.get32(ER + 136)), gt_hex(w.after));
        const auto sounds = st12vs_calls_to(r.f, k0::F_060082B4);
        ASSERT_EQ(sounds.size(), w.sound ? 1u : 0u);
        if (w.sound) {
            EXPECT_EQ(sounds[0].r[4], 176u);
        }
    }
    // The record's fixed fields, in the frame.
    script_rig r;
    r.answer[game::F_06062568] = 1;
    r.f.put32(game::DIR_87, 0x06123450);
    // Replaces the capturing stub, so the checks run while the record is still live on the guest's
    // stack. R15 is read inside the call, which places the record 16 bytes above the stack pointer
    // of that moment.
    r.f.stub(k0::F_0600FC9C, [&](sh2_ctx &c) {
        EXPECT_EQ(c.r[4], c.r[15] + 16) << "the record in the script's frame";
        EXPECT_EQ(gt_hex(r.f.get32(c.r[4] + 40)), "06123450");
        EXPECT_EQ(gt_hex(r.f.get32(c.r[4] + 36)), "00068000");
        EXPECT_EQ(r.f.get16(c.r[4] + 2), 0u);
        EXPECT_EQ(r.f.get16(c.r[4] + 12), 160u);
        EXPECT_EQ(r.f.get16(c.r[4] + 14), 112u);
        EXPECT_EQ(r.f.get16(c.r[4] + 28), 0x1FFu);
    });
    r.f.put8(ER + 26, 2);
    r.frame();
    // The record that is set up must be the one that is drawn, so both calls have to receive the
    // same address.
    EXPECT_EQ(st12vs_calls_to(r.f, k0::F_06005C82).at(0).r[4],
              st12vs_calls_to(r.f, k0::F_0600FC9C).at(0).r[4]);
    r.f.put8(ER + 26, 0);
    r.frame();
    EXPECT_TRUE(st12vs_calls_to(r.f, k0::F_0600FC9C).empty()) << "state 0 draws nothing";
    EXPECT_TRUE(st12vs_calls_to(r.f, k0::F_06005C82).empty());
}

// Whole sequences from a counter of 0: 5 opens 181 in 64 frames, holds it 24, opens 182 in 16 (the
// sound on the frame that selects state 8), holds it 24; 3 opens 184 in 48 frames and holds it.
TEST(St12vsStageFrame, BannerSequences) {
    // The lengths follow from the steps up to or down from 384: 384 / 6 = 64 frames, 384 / 16 =
    // 24, 384 / 24 = 16 and again 384 / 16 = 24, together 128. The counter passes from state to
    // state without a reset: the 384 that ends an opening is what the next hold counts down, and
    // its 0 is where state 8 starts.
    script_rig r;
    r.answer[game::F_06062568] = 1;
    r.f.put8(ER + 26, 5);
    std::vector<int> states;
    int sound_frame = -1;
    // The state is noted before the frame runs, so it is counted under the value the frame begins
    // with. The bound of 200 stops the loop if the sprite never returns to state 0.
    for (int n = 0; n < 200 && r.f.get8(ER + 26) != 0; ++n) {
        states.push_back(r.f.get8(ER + 26));
        r.frame();
        if (!st12vs_calls_to(r.f, k0::F_060082B4).empty()) sound_frame = n;
    }
    ASSERT_EQ(states.size(), 128u);
    int count[10] = {};
    for (int s : states) ++count[s];
    EXPECT_EQ(count[5], 64);
    EXPECT_EQ(count[7], 24);
    EXPECT_EQ(count[8], 16);
    EXPECT_EQ(count[9], 24);
    EXPECT_EQ(sound_frame, 64 + 24 - 1) << "the frame that selects state 8";
    EXPECT_EQ(r.f.get8(ER + 26), 0u);

    script_rig q;
    q.answer[game::F_06062568] = 1;
    q.f.put8(ER + 26, 3);
    // State 3 adds 8 a frame, so it needs 384 / 8 = 48 frames to reach state 4. State 4 has no
    // count of its own, and the five further frames confirm that it stays.
    int opening = 0;
    while (q.f.get8(ER + 26) == 3 && opening < 100) q.frame(), ++opening;
    EXPECT_EQ(opening, 48);
    for (int n = 0; n < 5; ++n) q.frame();
    EXPECT_EQ(q.f.get8(ER + 26), 4u) << "held until cleared";
    EXPECT_EQ(q.draws.at(0).pattern, 184u);
}

// The wave end, one step per frame: what it waits for and what it does.
TEST(St12vsStageFrame, NextWaveSteps) {
    struct row {
        const char *name;
        uint8_t step;
        uint32_t countdown;
        std::map<uint32_t, uint32_t> answers;
        std::map<uint32_t, uint32_t> results;
        uint8_t next;
        uint32_t countdown_after;
        std::map<uint32_t, uint8_t> codes;  // command bytes after
    };
    // F_060624B0 answers nonzero while the fixed slots are busy. For F_06064C34 just the low 16
    // bits count, so 0x10000 passes as empty while 0x8003 waits. F_06064C3E answers nonzero while
    // a message is current.
    const uint32_t BUSY = game::F_060624B0, QUEUE = game::F_06064C34, CURRENT = game::F_06064C3E;
    // clang-format off
    const std::vector<row> rows = {
        {"0 waits for the fixed slots", 0, 0, {{BUSY, 1}}, {}, 0, 0, {}},
        {"0 saves and opens the limits", 0, 0, {}, {}, 1, 48, {{1, 7}, {2, 7}}},
        {"1 waits for the fixed slots without counting", 1, 5, {{BUSY, 1}}, {}, 1, 5, {}},
        {"1 counts", 1, 5, {}, {}, 1, 4, {}},
        {"1 ends its count", 1, 1, {}, {}, 2, 64, {{1, 8}, {2, 8}}},
        {"2 waits for the queue", 2, 1, {{QUEUE, 0x8003}}, {}, 2, 1, {}},
        {"2 tests the low half of the queue word", 2, 1, {{QUEUE, 0x10000}}, {}, 3, 0, {{1, 4}, {2, 4}}},
        {"3 waits for the message", 3, 0, {{CURRENT, 2}}, {}, 3, 0, {}},
        {"4 waits for the enemies", 4, 0, {}, {{8, 1}, {9, 6}, {10, 0xFFFFFFFFu}}, 4, 0, {}},
        {"4 waits for slot 10", 4, 0, {}, {{8, 1}, {9, 1}, {10, 2}}, 4, 0, {}},
        {"4 waits for the fixed slots", 4, 0, {{BUSY, 1}}, {{8, 1}, {9, 1}, {10, 1}}, 4, 0, {}},
        {"4 done, empty slots count", 4, 0, {}, {{8, 1}, {9, 0xFFFFFFFFu}, {10, 0xFFFFFFFFu}}, 5, 0, {{1, 9}, {2, 9}, {8, 9}, {9, 9}, {10, 9}}},
        {"5 starts the message sprite", 5, 0, {}, {}, 6, 0, {}},
        {"7 waits for the queue", 7, 3, {{QUEUE, 1}}, {}, 7, 3, {}},
        {"7 counts", 7, 3, {}, {}, 7, 2, {}},
        {"8 does nothing", 8, 3, {}, {}, 8, 3, {}},
        {"9 does nothing", 9, 3, {}, {}, 9, 3, {}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        script_rig r;
        r.answer = w.answers;
        // Set after the row's answers are copied in, since that copy replaces the whole map. It
        // matches phase 2 and, not being 0, also keeps a new wave end from starting.
        r.answer[game::F_06062568] = 2;
        r.result = w.results;
        r.f.put8(PHASE, 2);
        r.f.put8(ER + 11, w.step);
        r.f.put32(ER + 52, w.countdown);
        // The values 77 and 5 are markers: the sprite counter must change in step 5 alone, and the
        // four words at ER + 44, 48, 84 and 88 must be cleared just when step 0 completes.
        r.f.put32(ER + 136, 77);
        r.f.put32(ER + 44, 5);
        r.f.put32(ER + 48, 5);
        r.f.put32(ER + 84, 5);
        r.f.put32(ER + 88, 5);
        r.frame();
        EXPECT_EQ(r.polled, POLLS);
        EXPECT_EQ(r.f.get8(ER + 11), w.next);
        EXPECT_EQ(r.f.get32(ER + 52), w.countdown_after);
        for (uint32_t s : {1u, 2u, 8u, 9u, 10u}) {
            const uint8_t want = w.codes.count(s) ? w.codes.at(s) : 0;
            EXPECT_EQ(r.cmd(s), want) << "slot " << s;
        }
        // When step 0 completes, it copies the camera limits to ER + 128 and ER + 132 and then
        // opens them to 0 and 0x70000000. Saving must come first, because step 3 places enemies by
        // the saved limits and step 6 puts them back.
        const bool began = w.step == 0 && w.next == 1;
        EXPECT_EQ(gt_hex(r.f.get32(ER + 128)), began ? "00A00000" : "00000000");
        EXPECT_EQ(gt_hex(r.f.get32(ER + 132)), began ? "06E00000" : "00000000");
        EXPECT_EQ(gt_hex(r.f.get32(CAM + 400)), began ? "00000000" : "00A00000");
        EXPECT_EQ(gt_hex(r.f.get32(CAM + 404)), began ? "70000000" : "06E00000");
        for (uint32_t o : {44u, 48u, 84u, 88u}) EXPECT_EQ(r.f.get32(ER + o), began ? 0u : 5u) << o;
        const auto m = st12vs_calls_to(r.f, game::F_06064BD6);
        ASSERT_EQ(m.size(), w.step == 2 && w.next == 3 ? 1u : 0u);
        if (!m.empty()) {
            EXPECT_EQ(m[0].r[4], 2u);
            EXPECT_EQ(m[0].r[5], 28u);
        }
        // Step 5 sets the sprite to state 5 with a counter of 0 and plays sound 175. The counter
        // still reads 0 after the frame because drawing came before the step; its first advance,
        // to 6, belongs to the next frame.
        const bool sprite = w.step == 5;
        EXPECT_EQ(r.f.get8(ER + 26), sprite ? 5u : 0u);
        EXPECT_EQ(r.f.get32(ER + 136), sprite ? 0u : 77u);
        ASSERT_EQ(st12vs_calls_to(r.f, k0::F_060082B4).size(), sprite ? 1u : 0u);
        if (sprite) {
            EXPECT_EQ(st12vs_calls_to(r.f, k0::F_060082B4)[0].r[4], 175u);
        }
    }
    // Step 1 clears the message sprite.
    script_rig c;
    c.answer[game::F_06062568] = 2;
    c.f.put8(PHASE, 2);
    c.f.put8(ER + 11, 1);
    c.f.put32(ER + 52, 1);
    // State 4 holds until something clears it, and the end of step 1 is what does so here. The one
    // drawing still seen comes from earlier in the same frame.
    c.f.put8(ER + 26, 4);
    c.frame();
    EXPECT_EQ(c.f.get8(ER + 26), 0u);
    EXPECT_EQ(c.draws.size(), 1u) << "drawn once more in that frame";
    // 6: nothing while the sprite runs; then the fight again with the limits back.
    for (uint8_t sprite : {3, 0}) {
        SCOPED_TRACE(sprite);
        script_rig r;
        r.answer[game::F_06062568] = 2;
        r.f.put8(PHASE, 2);
        r.f.put8(ER + 11, 6);
        r.f.put8(ER + 26, sprite);
        r.f.put32(ER + 128, 0x00100000);
        r.f.put32(ER + 132, 0x00900000);
        r.frame();
        EXPECT_EQ(r.f.get8(ER + 11), sprite ? 6u : 8u);
        EXPECT_EQ(r.f.get8(PHASE), sprite ? 2u : 0u);
        EXPECT_EQ(gt_hex(r.f.get32(CAM + 400)), sprite ? "00A00000" : "00100000");
        EXPECT_EQ(gt_hex(r.f.get32(CAM + 404)), sprite ? "06E00000" : "00900000");
        ASSERT_EQ(st12vs_calls_to(r.f, game::F_060625CC).size(), sprite ? 0u : 1u);
        if (!sprite) {
            EXPECT_EQ(gt_hex(st12vs_calls_to(r.f, game::F_060625CC)[0].r[4]), gt_hex(ER));
        }
        EXPECT_TRUE(r.polled.size() == 5) << "the intro does not run in phase 0";
    }
    // 7's count ends the stage.
    script_rig e;
    e.answer[game::F_06062568] = 2;
    e.f.put8(PHASE, 2);
    e.f.put8(ER + 11, 7);
    e.f.put32(ER + 52, 1);
    e.frame();
    EXPECT_EQ(e.f.get8(k0::STORY_NEXT), 29u);
    EXPECT_EQ(e.f.get8(k0::STORY_END), 0xFFu);
    EXPECT_EQ(e.f.get8(ER + 11), 8u);
    EXPECT_EQ(e.f.get8(PHASE), 2u);
}

// The countdown of wave-end step 1 counts only frames in which the fixed slots are idle.
TEST(St12vsStageFrame, CountdownCountsGuardedFramesOnly) {
    script_rig r;
    r.answer[game::F_06062568] = 2;
    r.f.put8(PHASE, 2);
    r.f.put8(ER + 11, 0);
    int frames = 0;
    for (; frames < 200 && r.f.get8(ER + 11) != 2; ++frames) {
        r.answer[game::F_060624B0] = frames % 2;  // busy every other frame
        r.frame();
    }
    EXPECT_EQ(frames, 1 + 2 * 48);
}

// Wave-end step 3: the final branch, or one to three enemies from 256.0 beyond the saved right limit.
TEST(St12vsStageFrame, NextWaveSpawns) {
    script_rig z;
    z.answer[game::F_06062568] = 2;
    z.f.put8(PHASE, 2);
    z.f.put8(ER + 11, 3);
    // A nonzero STORY_NEXT selects the final branch: no enemy is spawned, the players get command
    // 11, and step 7 starts with a countdown of 64.
    z.f.put8(k0::STORY_NEXT, 1);
    z.frame();
    EXPECT_EQ(z.f.get8(ER + 11), 7u);
    EXPECT_EQ(z.f.get32(ER + 52), 64u);
    EXPECT_EQ(z.cmd(1), 11u);
    EXPECT_EQ(z.cmd(2), 11u);
    EXPECT_TRUE(st12vs_calls_to(z.f, game::F_060620F6).empty());
    for (uint32_t n : {0u, 1u, 2u}) {
        SCOPED_TRACE(n);
        script_rig r;
        r.answer[game::F_06062568] = 2;
        r.f.put8(PHASE, 2);
        r.f.put8(ER + 11, 3);
        // The saved limits are 256.0 and 768.0. Enemies must then appear at 768 + 256 = 1024.0, or
        // 0x04000000, and the centre becomes (256 + 768) / 2 = 512.0. The camera word at +412 is
        // given a different value, to show that this script does not place enemies by it.
        r.f.put32(ER + 128, 0x01000000);
        r.f.put32(ER + 132, 0x03000000);
        r.f.put32(CAM + 412, 0x00500000);
        // Both tables are filled so that the index can be read from the value: kind 63 and word
        // 0x103 both mean index 3. That lets the test show that one roll selects from both tables.
        for (uint32_t j = 0; j < 5; ++j) {
            r.f.put32(st12vs::WAVE_KINDS + 4 * j, 60 + j);
            r.f.put16(st12vs::WAVE_WORDS + 2 * j, 0x100 + j);
        }
        // The count's roll (its absolute value counts), then each pass's kind roll.
        std::vector<uint32_t> rolls = {n == 1 ? 1u : 0u - n, 0xFFFFFFFDu, 1, 4};
        size_t at = 0;
        r.f.stub(game::F_06063504, [&](sh2_ctx &c) { c.r[0] = rolls.at(at++); });
        std::vector<uint8_t> flags, levels;
        std::vector<uint16_t> words;
        // The spawn block is shared by the passes of the loop and overwritten by the next one, so
        // its fields are recorded while the call is being made.
        r.f.stub(game::F_060620F6, [&](sh2_ctx &c) {
            flags.push_back((uint8_t)r.f.get8(game::SPAWN + 1));
            levels.push_back((uint8_t)r.f.get8(game::SPAWN + 6));
            words.push_back((uint16_t)r.f.get16(game::SPAWN + 8));
            EXPECT_EQ(r.f.get8(game::SPAWN + 5), 16u);
            c.r[0] = r.next_actor + 0x200 * (c.r[5] - 8);
        });
        r.frame();
        const auto spawns = st12vs_calls_to(r.f, game::F_060620F6);
        ASSERT_EQ(spawns.size(), n + 1);
        EXPECT_EQ(st12vs_calls_to(r.f, game::F_06063504).at(0).r[4], 3u);
        EXPECT_EQ(st12vs_calls_to(r.f, st12vs::F_060994C8).size(), n + 1);
        const uint32_t kinds[] = {63, 61, 64};
        for (uint32_t k = 0; k <= n; ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(st12vs_calls_to(r.f, game::F_06063504).at(k + 1).r[4], 5u);
            EXPECT_EQ(spawns[k].r[4], kinds[k]);
            EXPECT_EQ(spawns[k].r[5], 8 + k);
            EXPECT_EQ(gt_hex(spawns[k].r[6]), "04000000") << "the saved limit, not the screen edge";
            EXPECT_EQ(gt_hex(spawns[k].r[7]), "00600000");
            EXPECT_EQ(flags[k], 2u);
            EXPECT_EQ(levels[k], 0x34u);
            EXPECT_EQ(words[k], 0x100 + kinds[k] - 60);
            EXPECT_EQ(r.f.get16(0x060D4000u + 0x100 * k + 128), 0x0005u)
                << "the display task's bit 1 cleared";
            EXPECT_EQ(gt_hex(st12vs_calls_to(r.f, game::F_06061B94).at(k).r[4]),
                      gt_hex(r.next_actor + 0x200 * k));
        }
        // The five slots get command 6 even when fewer than three enemies were spawned, since an
        // empty slot later answers -1 and does not hold up step 4.
        for (uint32_t s : {1u, 2u, 8u, 9u, 10u}) EXPECT_EQ(r.cmd(s), 6u) << s;
        EXPECT_EQ(gt_hex(r.f.get32(ER + 56)), "02000000");
        EXPECT_EQ(r.f.get8(ER + 11), 4u);
    }
}

// A spawn without free work blocks: no display task for a missing actor, nothing written through a
// missing task; the loop goes on with the next slot.
TEST(St12vsStageFrame, SpawnWithoutFreeBlocks) {
    struct row {
        const char *name;
        uint8_t phase, step;
        bool no_actor;  // else the display task is missing
    };
    const row rows[] = {{"intro: no actor", 1, 2, true},
                        {"intro: no display task", 1, 2, false},
                        {"wave end: no actor", 2, 3, true},
                        {"wave end: no display task", 2, 3, false}};
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        script_rig r;
        r.answer[game::F_06062568] = w.phase;
        r.f.put8(PHASE, w.phase);
        r.f.put8(ER + 11, w.step);
        std::vector<uint32_t> rolls = {1, 0, 0};
        size_t at = 0;
        r.f.stub(game::F_06063504, [&](sh2_ctx &c) { c.r[0] = rolls.at(at++); });
        r.f.stub(game::F_060620F6, [&](sh2_ctx &c) {
            c.r[0] = w.no_actor && c.r[5] == 8 ? 0 : r.next_actor + 0x200 * (c.r[5] - 8);
        });
        r.f.stub(game::F_06061B94, [&](sh2_ctx &c) {
            const uint32_t task = 0x060D4000u + 0x100 * ((c.r[4] - r.next_actor) / 0x200);
            r.f.put16(task + 128, 0x0007);
            // In the missing-task case the stub has already written 7 into the task's memory but
            // returns 0. The halfword must therefore still read 7 afterwards; a 5 would mean that
            // bit 1 was cleared in a task the script was never given.
            c.r[0] = !w.no_actor && c.r[4] == r.next_actor ? 0 : task;
        });
        r.frame();
        EXPECT_EQ(st12vs_calls_to(r.f, game::F_060620F6).size(), 2u);
        const auto tasks = st12vs_calls_to(r.f, game::F_06061B94);
        ASSERT_EQ(tasks.size(), w.no_actor ? 1u : 2u);
        EXPECT_EQ(gt_hex(tasks.back().r[4]), gt_hex(r.next_actor + 0x200));
        EXPECT_EQ(r.f.get16(0x060D4100u + 128), 0x0005u) << "the second enemy's task";
        EXPECT_EQ(r.f.get16(0x060D4000u + 128), w.no_actor ? 0u : 0x0007u);
        EXPECT_EQ(r.f.get8(ER + 11), w.step + 1u);
        // A store made through a missing actor or task would use an address near 0, outside these
        // ranges, so this check catches it even though the slot 9 enemy looks right.
        r.f.expect_ram_only({{ER, ER + 240}, {game::SPAWN, game::SPAWN + 24}, {0x060D4000u, 0x060D4200u}});
    }
}

// The intro's steps 1 to 7.
TEST(St12vsStageFrame, OpeningSteps) {
    struct row {
        const char *name;
        uint8_t step;
        uint32_t countdown;
        uint16_t effect;  // the display effect's halfword +12
        std::map<uint32_t, uint32_t> answers;
        std::map<uint32_t, uint32_t> results;
        uint8_t sprite;
        uint8_t next;
        uint32_t countdown_after;
        uint8_t phase_after;
    };
    const uint32_t QUEUE = game::F_06064C34, CURRENT = game::F_06064C3E;
    // clang-format off
    const std::vector<row> rows = {
        {"1 waits for the display effect without counting", 1, 5, 3, {}, {}, 0, 1, 5, 1},
        {"1 counts", 1, 5, 0, {}, {}, 0, 1, 4, 1},
        {"1 ends with message 1", 1, 1, 0, {}, {}, 0, 2, 0, 1},
        {"2 waits for the message", 2, 0, 0, {{CURRENT, 1}}, {}, 0, 2, 0, 1},
        {"3 waits for the enemies", 3, 0, 0, {}, {{8, 6}}, 0, 3, 0, 1},
        {"3 waits for slot 10", 3, 0, 0, {}, {{8, 1}, {9, 1}, {10, 0}}, 0, 3, 0, 1},
        {"3 settled", 3, 0, 0, {}, {{8, 1}, {9, 0xFFFFFFFFu}, {10, 0xFFFFFFFFu}}, 0, 4, 0, 1},
        {"4 starts the message sprite", 4, 0, 0, {}, {}, 0, 5, 0, 1},
        {"5 waits for the sprite", 5, 0, 0, {{game::F_06062568, 1}}, {}, 4, 5, 0, 1},
        {"5 begins the fight", 5, 0, 0, {{game::F_06062568, 1}}, {}, 0, 7, 0, 0},
        {"6 waits for the queue", 6, 2, 0, {{QUEUE, 1}}, {}, 0, 6, 2, 1},
        {"6 counts", 6, 2, 0, {}, {}, 0, 6, 1, 1},
        {"7 does nothing", 7, 2, 0, {}, {}, 0, 7, 2, 1},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        script_rig r;
        r.answer = w.answers;
        // Fills in the answer that matches phase 1 unless the row has given one. It is not 0, so
        // the frame in which step 5 returns to phase 0 cannot also start a wave end.
        if (!r.answer.count(game::F_06062568)) r.answer[game::F_06062568] = 1;
        r.result = w.results;
        r.f.put8(PHASE, 1);
        r.f.put8(ER + 11, w.step);
        r.f.put8(ER + 26, w.sprite);
        r.f.put32(ER + 136, 99);
        r.f.put32(ER + 52, w.countdown);
        r.f.put16(EFFECT + 12, w.effect);
        r.frame();
        EXPECT_EQ(r.polled, POLLS);
        EXPECT_EQ(r.f.get8(ER + 11), w.next);
        EXPECT_EQ(r.f.get32(ER + 52), w.countdown_after);
        EXPECT_EQ(r.f.get8(PHASE), w.phase_after);
        const auto m = st12vs_calls_to(r.f, game::F_06064BD6);
        ASSERT_EQ(m.size(), w.step == 1 && w.next == 2 ? 1u : 0u);
        if (!m.empty()) {
            EXPECT_EQ(m[0].r[4], 1u);
            EXPECT_EQ(m[0].r[5], 28u);
        }
        const bool settled = w.step == 3 && w.next == 4;
        for (uint32_t s : {8u, 9u, 10u}) EXPECT_EQ(r.cmd(s), settled ? 9u : 0u) << s;
        // When the enemies have settled, step 3 gives the players the same command 9 as the enemy
        // slots. Step 4 then gives command 3 to the players alone, and in the other rows their
        // bytes stay 0.
        const uint32_t players = settled ? 9u : w.step == 4 ? 3u : 0u;
        EXPECT_EQ(r.cmd(1), players);
        EXPECT_EQ(r.cmd(2), players);
        const bool sprite = w.step == 4;
        if (sprite) {
            EXPECT_EQ(r.f.get8(ER + 26), 5u);
            EXPECT_EQ(r.f.get32(ER + 136), 0u);
            EXPECT_EQ(st12vs_calls_to(r.f, k0::F_060082B4).at(0).r[4], 175u);
        }
        ASSERT_EQ(st12vs_calls_to(r.f, game::F_060625CC).size(), w.step == 5 && w.next == 7 ? 1u : 0u);
        for (const call_rec &c : st12vs_calls_to(r.f, game::F_060625CC))
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(ER));
    }
    // 6's count ends the stage.
    script_rig e;
    e.answer[game::F_06062568] = 1;
    e.f.put8(PHASE, 1);
    e.f.put8(ER + 11, 6);
    e.f.put32(ER + 52, 1);
    e.frame();
    EXPECT_EQ(e.f.get8(k0::STORY_NEXT), 29u);
    EXPECT_EQ(e.f.get8(k0::STORY_END), 0xFFu);
    EXPECT_EQ(e.f.get8(ER + 11), 7u);
}

// Intro step 2: the final branch when the message data has ended the stage before the first wave, or
// the first wave from 256.0 beyond the current right screen edge.
TEST(St12vsStageFrame, OpeningSpawns) {
    script_rig z;
    z.answer[game::F_06062568] = 1;
    z.f.put8(PHASE, 1);
    z.f.put8(ER + 11, 2);
    // 0x80 is negative as a signed byte, so the final branch must be chosen by any nonzero value
    // and not just by a positive one.
    z.f.put8(k0::STORY_NEXT, 0x80);
    z.frame();
    EXPECT_EQ(z.f.get8(ER + 11), 6u);
    EXPECT_EQ(z.f.get32(ER + 52), 64u);
    EXPECT_EQ(z.cmd(1), 10u);
    EXPECT_EQ(z.cmd(2), 10u);
    EXPECT_TRUE(st12vs_calls_to(z.f, game::F_060620F6).empty());
    for (uint32_t n : {0u, 2u}) {
        SCOPED_TRACE(n);
        script_rig s;
        s.answer[game::F_06062568] = 1;
        s.f.put8(PHASE, 1);
        s.f.put8(ER + 11, 2);
        s.f.put32(CAM + 412, 0x00500000);
        // A decoy: if the opening used the saved right limit as the wave end does, the enemies
        // would appear at 0x04000000 and the check on R6 would fail.
        s.f.put32(ER + 132, 0x03000000);
        for (uint32_t j = 0; j < 5; ++j) {
            s.f.put32(st12vs::WAVE_KINDS + 4 * j, 70 + j);
            s.f.put16(st12vs::WAVE_WORDS + 2 * j, 0x200 + j);
        }
        // For n = 2 the count roll is -2, giving three enemies, and the kind rolls 4, -2 and 0
        // select indices 4, 2 and 0, hence kinds 74, 72 and 70. For n = 0 just the first two rolls
        // are used.
        std::vector<uint32_t> rolls = {0u - n, 4, 0xFFFFFFFEu, 0};
        size_t at = 0;
        s.f.stub(game::F_06063504, [&](sh2_ctx &c) { c.r[0] = rolls.at(at++); });
        std::vector<uint16_t> words;
        s.f.stub(game::F_060620F6, [&](sh2_ctx &c) {
            words.push_back((uint16_t)s.f.get16(game::SPAWN + 8));
            EXPECT_EQ(s.f.get8(game::SPAWN + 1), 2u);
            EXPECT_EQ(s.f.get8(game::SPAWN + 5), 16u);
            EXPECT_EQ(s.f.get8(game::SPAWN + 6), 0x34u) << "the rolled level's low byte";
            c.r[0] = s.next_actor + 0x200 * (c.r[5] - 8);
        });
        s.frame();
        const auto spawns = st12vs_calls_to(s.f, game::F_060620F6);
        ASSERT_EQ(spawns.size(), n + 1);
        const auto draws = st12vs_calls_to(s.f, game::F_06063504);
        ASSERT_EQ(draws.size(), n + 2);
        EXPECT_EQ(draws[0].r[4], 3u) << "the count's bound";
        for (uint32_t k = 1; k <= n + 1; ++k) EXPECT_EQ(draws[k].r[4], 5u) << "the kind's bound";
        const uint32_t kinds[] = {74, 72, 70};
        for (uint32_t k = 0; k <= n; ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(spawns[k].r[4], kinds[k]);
            EXPECT_EQ(spawns[k].r[5], 8 + k);
            EXPECT_EQ(gt_hex(spawns[k].r[6]), "01500000");
            EXPECT_EQ(gt_hex(spawns[k].r[7]), "00600000");
            EXPECT_EQ(words[k], 0x200 + kinds[k] - 70);
            EXPECT_EQ(s.f.get16(0x060D4000u + 0x100 * k + 128), 0x0005u);
        }
        EXPECT_EQ(s.f.get8(ER + 11), 3u);
        for (uint32_t slot : {8u, 9u, 10u}) EXPECT_EQ(s.cmd(slot), 6u) << slot;
        EXPECT_EQ(s.cmd(1), 0u);
        EXPECT_EQ(s.cmd(2), 0u);
    }
}

// The inner entries, each with the frame of the routine on the stack: where each resumes.
struct inner_rig : script_rig {
    uint32_t locals = 0;
    inner_rig() {
        const uint32_t saves[] = {14, 13, 12, 11, 10, 9, 8};
        // Each saved register holds a value that contains its own number, so a register restored
        // from the wrong stack word shows up by name in enter().
        for (uint32_t r : saves) f.push_arg(0xA5A50000u + r);
        f.push_arg(0xA5A50010u);  // PR
        f.c.r[15] -= 76;
        locals = f.c.r[15];
        for (uint32_t k = 0; k < 76; k += 4) f.put32(locals + k, 0);
        // The registers that the body expects to be loaded already: the task record, the camera,
        // zero and the spawn block. R8 equals the R7 passed to spawns, R9 is the 256.0 added to a
        // limit, and R10 has every bit but bit 1 set, the mask that turns 7 into 5.
        f.c.r[14] = ER, f.c.r[11] = CAM, f.c.r[13] = 0;
        f.c.r[8] = 0x00600000u, f.c.r[9] = 0x01000000u, f.c.r[10] = 0xFFFFFFFDu, f.c.r[12] = game::SPAWN;
    }
    // Checks the exit as well as the run: control must go to the saved PR, R8 to R14 must hold
    // their saved values, and the stack must have risen by 76 bytes of locals plus 32 for the
    // eight saved words.
    void enter(uint32_t addr) {
        f.calls.clear();
        f.run_raw(addr);
        EXPECT_EQ(gt_hex(f.c.next), "A5A50010");
        for (uint32_t r = 8; r <= 14; ++r) EXPECT_EQ(gt_hex(f.c.r[r]), gt_hex(0xA5A50000u + r)) << "R" << r;
        EXPECT_EQ(f.c.r[15], locals + 76 + 32);
    }
};

// Each block gives the registers and locals that its entry point reads and then checks what
// follows from them. A value that the skipped code would have produced must be supplied here, or
// the resumed code works on zeros or stale registers.
TEST(St12vsStageFrame, InnerEntries) {
    for (const bool t : {true, false}) {
        SCOPED_TRACE("06099594: the suppression test's T, then the opponent count");
        inner_rig r;
        r.f.c.t = t;
        r.enter(0x06099594);
        EXPECT_EQ(st12vs_calls_to(r.f, game::F_0606352A).size(), t ? 1u : 0u);
        EXPECT_EQ(r.f.get8(PHASE), t ? 2u : 0u);
    }
    {
        SCOPED_TRACE("06099770: the end of sub-state 8, then the drawing");
        inner_rig r;
        r.f.put8(ER + 26, 8);
        r.enter(0x06099770);
        EXPECT_EQ(r.f.get8(ER + 26), 9u);
        EXPECT_EQ(r.draws.size(), 1u);
    }
    {
        SCOPED_TRACE("060997F2: the results of slots 8, 9 and 10 in the frame, then the step");
        inner_rig r;
        r.f.put8(PHASE, 2);
        r.f.put8(ER + 11, 4);
        // This entry lies after the polls, so the results are read from the locals at +8, +0 and
        // +4 and no slot is polled again. 1 and -1 let step 4 complete, while the 2 in the second
        // rig's +4 holds it back.
        r.f.put32(r.locals + 8, 1);
        r.f.put32(r.locals + 0, 0xFFFFFFFFu);
        r.f.put32(r.locals + 4, 1);
        r.enter(0x060997F2);
        EXPECT_EQ(r.f.get8(ER + 11), 5u);
        EXPECT_TRUE(r.polled.empty());
        inner_rig w;
        w.f.put8(PHASE, 2);
        w.f.put8(ER + 11, 4);
        w.f.put32(w.locals + 8, 1);
        w.f.put32(w.locals + 0, 1);
        w.f.put32(w.locals + 4, 2);
        w.enter(0x060997F2);
        EXPECT_EQ(w.f.get8(ER + 11), 4u) << "slot 10's result, at +4, still busy";
    }
    {
        SCOPED_TRACE("06099866: the end of step 0 from R4, R0 and R3");
        inner_rig r;
        r.f.put8(PHASE, 2);
        r.f.put32(ER + 44, 9);
        // R4 points at the command bytes, so the 7 in R0 is stored for slots 1 and 2, at R4 + 1
        // and R4 + 2. The 48 in R3 becomes the countdown.
        r.f.c.r[4] = ER + 12, r.f.c.r[0] = 7, r.f.c.r[3] = 48;
        r.enter(0x06099866);
        EXPECT_EQ(r.cmd(1), 7u);
        EXPECT_EQ(r.cmd(2), 7u);
        EXPECT_EQ(r.f.get32(ER + 52), 48u);
        EXPECT_EQ(r.f.get32(ER + 44), 0u);
        EXPECT_EQ(r.f.get8(ER + 11), 1u);
    }
    {
        SCOPED_TRACE("0609996C: the spawn of the pick at +0, the loop's end");
        inner_rig r;
        r.f.put8(PHASE, 2);
        r.f.put16(st12vs::WAVE_WORDS + 6, 0x4321);
        r.f.put32(st12vs::WAVE_KINDS + 12, 66);
        // The pick is 3, so the word comes from WAVE_WORDS + 2 * 3 and the kind from WAVE_KINDS +
        // 4 * 3. The local at +4 holds the slot number, 8, and with zeros at +8 and +12 the loop
        // ends after this one spawn.
        r.f.put32(r.locals + 0, 3);
        r.f.put32(r.locals + 4, 8);
        r.f.put32(r.locals + 8, 0);
        r.f.put32(r.locals + 12, 0);
        r.f.put32(ER + 128, 0x00100000);
        r.f.put32(ER + 132, 0x00200000);
        r.f.c.r[7] = 0x00600000u;
        r.enter(0x0609996C);
        EXPECT_EQ(r.f.get16(game::SPAWN + 8), 0x4321u);
        const auto s = st12vs_calls_to(r.f, game::F_060620F6);
        ASSERT_EQ(s.size(), 1u);
        EXPECT_EQ(s[0].r[4], 66u);
        EXPECT_EQ(s[0].r[5], 8u);
        EXPECT_EQ(gt_hex(s[0].r[6]), "01200000");
        EXPECT_EQ(gt_hex(s[0].r[7]), "00600000");
        EXPECT_EQ(gt_hex(r.f.get32(ER + 56)), "00180000") << "the centre of the saved limits";
        EXPECT_EQ(r.f.get8(ER + 11), 4u);
    }
    {
        SCOPED_TRACE("06099A48: step 5 with the sub-state in R3");
        inner_rig r;
        r.f.put8(PHASE, 2);
        r.f.put32(ER + 136, 40);
        r.f.c.r[3] = 5;
        r.enter(0x06099A48);
        EXPECT_EQ(r.f.get8(ER + 26), 5u);
        EXPECT_EQ(r.f.get32(ER + 136), 0u);
        EXPECT_EQ(r.f.get8(ER + 11), 6u);
    }
    {
        SCOPED_TRACE("06099AF0: slot 8's result R0, the commands of 9 and 10, then the step");
        inner_rig r;
        r.f.put8(PHASE, 1);
        r.f.put8(ER + 11, 3);
        r.result = {{9, 1}, {10, 1}};
        // R5 must hold the task record because the poll of slot 9 takes it from there, and the
        // stub checks it. Slot 8 is not polled again: its result comes in R0.
        r.f.c.r[0] = 1, r.f.c.r[5] = ER;
        r.enter(0x06099AF0);
        EXPECT_EQ(r.polled, (std::vector<uint32_t>{9, 10}));
        EXPECT_EQ(r.f.get8(ER + 11), 4u);
    }
    {
        SCOPED_TRACE("06099B48: step 1's tests");
        inner_rig r;
        // The phase is left at 0 and step 1 still runs, so this entry lies beyond the choice of
        // script by phase. With the display effect's halfword at 0, the countdown of 1 ends and
        // message 1 is sent.
        r.f.put8(ER + 11, 1);
        r.f.put32(ER + 52, 1);
        r.enter(0x06099B48);
        EXPECT_EQ(st12vs_calls_to(r.f, game::F_06064BD6).size(), 1u);
        EXPECT_EQ(r.f.get8(ER + 11), 2u);
    }
    {
        SCOPED_TRACE("06099BCA: the spawner from its start, the random routine in R3");
        inner_rig r;
        r.f.put32(CAM + 412, 0x00500000);
        std::vector<uint32_t> rolls = {0, 2};
        size_t at = 0;
        r.f.stub(game::F_06063504, [&](sh2_ctx &c) { c.r[0] = rolls.at(at++); });
        // The first call to the random routine goes through R3, so the register must hold its
        // address on entry. The rolls 0 and 2 then give one enemy of table index 2, while the
        // three enemy slots still get command 6.
        r.f.c.r[3] = game::F_06063504;
        r.enter(0x06099BCA);
        const auto s = st12vs_calls_to(r.f, game::F_060620F6);
        ASSERT_EQ(s.size(), 1u);
        EXPECT_EQ(s[0].r[5], 8u);
        EXPECT_EQ(gt_hex(s[0].r[6]), "01500000");
        EXPECT_EQ(r.f.get8(ER + 11), 3u);
        for (uint32_t slot : {8u, 9u, 10u}) EXPECT_EQ(r.cmd(slot), 6u) << slot;
    }
}

// Runs the step 1 cases of stage/intro_step_cases.h against this module, so a change to those
// cases also changes what is required here.
TEST(St12vsStageFrame, IntroStepOne) {
    stage_intro_step_cases::step_1(&st12vs_module);
}

}  // namespace
