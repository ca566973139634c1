// The stage hook, its scene director and the scene's slot step: the hook's phases and the ten slot
// steps, the director's states and branches, the slot step's orders.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st193/module.h"
#include "guest/st193/st193.h"
#include "harness/guest_fixture.h"

namespace {

// REC is the record the hook works on: phase at +10, director state at +11, one order byte per
// slot from +12, counter at +52 and camera goal at +56. A and A2 are actors and OBJ is the display
// effect object.
constexpr uint32_t REC = 0x060C3000u, A = 0x060C1000u, OBJ = 0x060C5000u, A2 = 0x060C6000u;
constexpr uint32_t SHADOW_EC = 0x060288F4u, SHADOW_RATIO = 0x06028908u, CLEARED_HARD = 0x0601D7EBu;
constexpr uint32_t CAM = game::CAMERA;

// The director's and the slot step's offset tables, as the image holds them.
const uint32_t DIRECTOR_CASES[20] = {0x06099618, 0x06099640, 0x06099674, 0x0609968A, 0x060996A4,
                                     0x0609970C, 0x06099776, 0x060997C6, 0x060997F2, 0x06099848,
                                     0x06099878, 0x06099898, 0x060998BA, 0x060998D6, 0x060998FA,
                                     0x06099918, 0x0609999E, 0x060999DE, 0x060999F6, 0x06099A44};
// The rig writes both tables into guest memory as 16-bit offsets, so these addresses must stay in
// the order of the state and order numbers that index them.
const uint32_t STEP_CASES[18] = {0x06099B24, 0x06099B38, 0x06099B62, 0x06099B6C, 0x06099B94, 0x06099BFE,
                                 0x06099C6E, 0x06099CAE, 0x06099CE4, 0x06099DC0, 0x06099DDC, 0x06099DEE,
                                 0x06099E22, 0x06099EAC, 0x06099EDC, 0x0609A08E, 0x0609A0D0, 0x0609A120};

// Holds a guest in the middle of a scene, with the hook's helpers stubbed to answer from the
// fields below. The stubs read those fields at call time, so a test may change them at any point
// before run(). They also keep a pointer to this rig, so it must not be copied or moved.
struct scene_rig {
    guest_fixture f{&st193_module};
    std::map<uint32_t, uint32_t> results;  // the slot step's result by slot
    uint32_t queue = 0, message = 0, flag = 0, pending = 0, spawn[2] = {A, A2};
    int spawned = 0;
    scene_rig() {
        f.fill(REC, REC + 200, 0);
        for (int k = 0; k < 20; ++k)
            f.put16(0x060995F0u + 2 * k, (uint16_t)(DIRECTOR_CASES[k] - 0x060995B0u));
        // Here the offsets count from the table's own start. The first is 0x24, directly behind
        // the 18 two-byte entries.
        for (int k = 0; k < 18; ++k) f.put16(0x06099B00u + 2 * k, (uint16_t)(STEP_CASES[k] - 0x06099B00u));
        f.stub(st193::F_06099A88, [this](sh2_ctx &c) {
            auto it = results.find(c.r[4]);
            // A slot that the test does not list answers 0xFFFFFFFF, which the director takes as
            // nobody left in it. State 11 shows the difference: it waits while slot 8 answers 16
            // and ends the scene when the slot is not listed.
            c.r[0] = it == results.end() ? 0xFFFFFFFFu : it->second;
        });
        f.stub(game::F_06064C34, [this](sh2_ctx &c) { c.r[0] = queue; });
        f.stub(game::F_06064C3E, [this](sh2_ctx &c) { c.r[0] = message; });
        f.stub(game::F_06062428, [this](sh2_ctx &c) { c.r[0] = flag; });
        f.stub(game::F_06062568, [this](sh2_ctx &c) { c.r[0] = pending; });
        // Hands out A, then A2, then 0 for no free record. A test can put 0 into spawn to make a
        // chosen request fail.
        f.stub(game::F_060620F6, [this](sh2_ctx &c) { c.r[0] = spawned < 2 ? spawn[spawned++] : 0; });
        f.stub_ret(game::F_0606352A, 0);
        for (uint32_t a : {game::F_060621BC, game::F_0606261A, game::F_060626F0, game::F_06064B84,
                           game::F_06064BD6, game::F_06061B94, game::F_060625CC})
            f.stub(a);
        f.fill(A, A + 440, 0);
        f.fill(A2, A2 + 440, 0);
        f.put32(k0::STORY_ACTORS, A);
        f.put32(game::DISPLAY_EFFECT_PTR, OBJ);
        f.put16(OBJ + 12, 0);
        // Phase 1 with the hold set below is the plain running scene, so one run() reaches the
        // director without the first call's reset. The phase test overrides these defaults.
        f.put8(REC + 10, 1);
        pending = 1;
        f.put8(k0::STORY_EVENT, 1);
        for (uint32_t k = 0; k < 5; ++k) f.put32(game::FIXED_SLOTS + 4 * k, 1 + k);
    }
    void run() {
        // Forgets the earlier calls, so that the counts in a test cover exactly one frame of the
        // hook.
        f.calls.clear();
        f.c.r[4] = REC;
        f.run(st193::F_06099498);
    }
    // Gives r4 of each matching call unless another register is named, in call order; an empty
    // result means the address was not called.
    std::vector<uint32_t> calls_to(uint32_t addr, int reg = 4) const {
        std::vector<uint32_t> v;
        for (const call_rec &r : f.calls)
            if (r.addr == addr) v.push_back(r.r[reg]);
        return v;
    }
};

// The hook's phases: the first call's reset and opening camera, the end-of-fight count outside a scene,
// and the ten slot steps while the scene is held (with their slots and indices).
TEST(St193Scene, HookPhasesAndSlotSteps) {
    struct row {
        const char *name;
        uint8_t phase, hold, difficulty;
        uint32_t pending, actors;
        uint8_t phase_after, end, cleared;
        size_t steps;
    };
    const row rows[] = {
        {"the first call: reset, camera, then a scene step", 0, 0, 0, 1, 0, 1, 0, 0, 10},
        {"running inside a scene: no count", 1, 1, 0, 1, 0, 1, 0, 0, 10},
        {"running, actors left", 1, 0, 1, 0, 2, 1, 0, 0, 0},
        {"cleared at difficulty 1", 1, 0, 1, 0, 0, 4, 0xFF, 1, 0},
        {"cleared at difficulty 0: the byte untouched", 1, 0, 0, 0, 0, 4, 0xFF, 0, 0},
        {"phase 4: steps only", 4, 1, 0, 0, 0, 4, 0, 0, 10},
        {"phase 4, the hold off: nothing", 4, 0, 0, 0, 0, 4, 0, 0, 0},
        {"another phase, 2", 2, 0, 0, 0, 0, 2, 0, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        scene_rig r;
        r.f.put8(REC + 10, w.phase);
        // State 20 is the director's finished state, which changes neither state nor counter, so
        // the rows look at the hook's own phases.
        r.f.put8(REC + 11, 20);
        r.f.put8(k0::STORY_EVENT, w.hold);
        r.f.put8(k0::DIFFICULTY, w.difficulty);
        r.f.put8(k0::STORY_END, 0);
        r.f.put8(CLEARED_HARD, 0);
        r.pending = w.pending;
        r.f.stub_ret(game::F_0606352A, w.actors);
        uint32_t goal_at_apply = 0;
        // Replaces the rig's empty stub to read the camera goal during the call. This proves that
        // the goal is already in the record when F_060626F0 runs, which a check after the frame
        // could not.
        r.f.stub(game::F_060626F0, [&](sh2_ctx &) { goal_at_apply = r.f.get32(REC + 56); });
        r.run();
        EXPECT_EQ(r.f.get8(REC + 10), w.phase_after);
        EXPECT_EQ(r.f.get8(k0::STORY_END), w.end);
        // Clearing the stage sets this byte only in the row with difficulty 1; with 0 it keeps the
        // 0 written above, although the phase and the end byte change in the same way.
        EXPECT_EQ(r.f.get8(CLEARED_HARD), w.cleared);
        EXPECT_EQ(r.calls_to(st193::F_06099A88).size(), w.steps);
        if (w.phase == 0) {
            // The row starts with the hold at 0, so the first call raises it itself. That is why
            // its ten slot steps already run in the same frame.
            EXPECT_EQ(r.f.get8(k0::STORY_EVENT), 1u);
            EXPECT_EQ(r.calls_to(game::F_060621BC), std::vector<uint32_t>{REC});
            EXPECT_EQ(gt_hex(goal_at_apply), "00800000");
            // The first call does not go on to the running phase's check for pending work; that
            // starts with the next frame.
            EXPECT_TRUE(r.calls_to(game::F_06062568).empty());
        }
        if (w.phase == 1 && w.pending == 0) {
            // With nothing pending and the hold off, the actors are counted exactly once, with 31
            // in r5. A count of 0 leads to phase 4, a count of 2 stays in phase 1.
            EXPECT_EQ(r.calls_to(game::F_0606352A, 5), std::vector<uint32_t>{31});
        }
        if (w.steps) {
            // Slot 6 is left out: the ten steps take slots 0 to 5 and then 7 to 10.
            EXPECT_EQ(r.calls_to(st193::F_06099A88), (std::vector<uint32_t>{0, 1, 2, 3, 4, 5, 7, 8, 9, 10}));
            EXPECT_EQ(r.calls_to(st193::F_06099A88, 6),
                      (std::vector<uint32_t>{0, 1, 2, 3, 4, 5, 255, 255, 255, 255}));
            for (uint32_t r5 : r.calls_to(st193::F_06099A88, 5)) EXPECT_EQ(gt_hex(r5), gt_hex(REC));
        }
    }
}

// The director's states: each row one frame from a state, the slot steps' results, the answer and the
// queue given; the state, counter and orders after it, and the calls it made.
TEST(St193Scene, DirectorStates) {
    struct row {
        const char *name;
        uint8_t state;
        int32_t counter;
        // What each slot's step answers in this frame. It stands for the actors' progress, so a
        // row can let the director wait or go on without running any real actor.
        std::map<uint32_t, uint32_t> results;
        uint32_t choice, queue, flag;
        uint8_t state_after;
        int32_t counter_after;
        std::vector<uint32_t> messages;
        // Extra setup that runs after the common values are written and can therefore override
        // them; check runs after the common expectations. Either may be null.
        std::function<void(scene_rig &)> more;
        std::function<void(scene_rig &)> check;
    };
    // The order byte that the director left for a slot, which is how it tells the slot steps what
    // to do.
    auto order = [](scene_rig &r, uint32_t s) { return r.f.get8(REC + 12 + s); };
    // clang-format off
    const row rows[] = {
        {"0: the newcomer in slot 7, slots 0-2 walk in", 0, 0, {}, 0, 0, 0, 1, 0, {}, nullptr,
         [&](scene_rig &r) {
             EXPECT_EQ(r.calls_to(game::F_060620F6, 5), std::vector<uint32_t>{7});
             // The newcomer's X is the same 0x05800000 that the camera gets as its goal when state
             // 1 ends.
             EXPECT_EQ(gt_hex(r.calls_to(game::F_060620F6, 6)[0]), "05800000");
             EXPECT_EQ(r.f.get8(game::SPAWN + 6), 50u);
             EXPECT_EQ(order(r, 0) + order(r, 1) + order(r, 2), 18u);
         }},
        {"1: the camera ahead of slot 0", 1, 0, {}, 0, 0, 0, 1, 0, {},
         [](scene_rig &r) { r.f.put32(A + act::X, 0x04000000); },
         [](scene_rig &r) { EXPECT_EQ(gt_hex(r.f.get32(REC + 56)), "04600000"); }},
        {"1: past 0x04800000", 1, 0, {}, 0, 0, 0, 2, 0, {},
         [](scene_rig &r) { r.f.put32(A + act::X, 0x04200000); },
         [&](scene_rig &r) {
             // The camera's lead is 0x600000, so X 0x04200000 gives exactly 0x04800000, and
             // reaching that value is already enough to leave state 1. The goal then jumps on to
             // 0x05800000.
             EXPECT_EQ(gt_hex(r.f.get32(REC + 56)), "05800000");
             EXPECT_EQ(order(r, 7), 8u);
             EXPECT_EQ(order(r, 0), 7u);
         }},
        {"2: camera not there", 2, 0, {}, 0, 0, 0, 2, 0, {}, [](scene_rig &r) { r.f.put32(REC + 68, 1); }, nullptr},
        {"2: camera there: message 1", 2, 0, {}, 0, 0, 0, 3, 0, {1}, nullptr, nullptr},
        {"3: the queue busy", 3, 0, {}, 0, 1, 0, 3, 0, {}, nullptr, nullptr},
        {"3: the choice (only the low half counts)", 3, 0, {}, 0, 0x10000, 0, 4, 0, {}, nullptr,
         [](scene_rig &r) { EXPECT_EQ(r.calls_to(game::F_06064BD6, 5), std::vector<uint32_t>{24}); }},
        {"4: answer 0x33", 4, 0, {}, 0x33, 0, 0, 5, 64, {}, nullptr,
         [&](scene_rig &r) { EXPECT_EQ(order(r, 7), 10u); EXPECT_EQ(r.f.get32(REC + 108), 64u); }},
        {"4: answer 0x35", 4, 0, {}, 0x35, 0, 0, 12, 0, {3}, nullptr, nullptr},
        {"4: answer 0x37", 4, 0, {}, 0x37, 0, 0, 15, 0, {4}, nullptr, nullptr},
        {"4: another answer waits", 4, 0, {}, 0x40, 0, 0, 4, 0, {}, nullptr, nullptr},
        {"5: slot 7 not done", 5, 1, {{7, 0}}, 0, 0, 0, 5, 1, {}, nullptr, nullptr},
        {"5: counting", 5, 5, {{7, 1}}, 0, 0, 0, 5, 4, {}, nullptr, nullptr},
        {"5: kind 11 in slot 8", 5, 1, {{7, 1}}, 0, 0, 0, 6, 63, {}, nullptr,
         [&](scene_rig &r) {
             // The counter runs out in this frame and is 63 afterwards, with the fade already
             // applied once. Without the story flag the kind requested is 11, with it 52.
             EXPECT_EQ(r.calls_to(game::F_060620F6), std::vector<uint32_t>{11});
             EXPECT_EQ(r.f.get8(game::SPAWN + 6), 0x77u) << "byte +6 left as it was";
             // The low byte is half the counter, rounded down: 63 gives 31, or 0x1F. The upper
             // byte keeps the 0xAB written before the run, so only the ratio's low byte changes.
             EXPECT_EQ(r.f.get16(SHADOW_RATIO), 0xAB1Fu);
             // Of the 0x0F00 written before the run, only bit 8 is cleared.
             EXPECT_EQ(r.f.get16(SHADOW_EC), 0x0E00u);
             EXPECT_EQ(order(r, 8), 8u);
         }},
        {"5: kind 52 with the story flag", 5, 1, {{7, 1}}, 0, 0, 1, 6, 63, {}, nullptr,
         [](scene_rig &r) { EXPECT_EQ(r.calls_to(game::F_060620F6), std::vector<uint32_t>{52}); }},
        {"6: the fade", 6, 21, {}, 0, 0, 0, 6, 20, {}, nullptr,
         [](scene_rig &r) { EXPECT_EQ(r.f.get16(SHADOW_RATIO), 0xAB0Au); }},
        {"6: its end without the flag: message 2", 6, 1, {}, 0, 0, 0, 7, 0, {2}, nullptr,
         [&](scene_rig &r) { EXPECT_EQ(r.f.get16(SHADOW_RATIO), 0xAB00u); EXPECT_EQ(order(r, 8), 12u); }},
        {"6: its end with the flag: message 17", 6, 1, {}, 0, 0, 1, 9, 64, {17}, nullptr, nullptr},
        {"7: the special action", 7, 0, {}, 0, 0, 0, 8, 64, {}, nullptr,
         [&](scene_rig &r) { EXPECT_EQ(order(r, 8), 15u); EXPECT_EQ(r.f.get16(SHADOW_EC), 0x0F00u); }},
        {"8: the ramp still running", 8, 1, {{8, 1}}, 0, 0, 0, 8, 1, {}, [](scene_rig &r) { r.f.put16(OBJ + 12, 3); }, nullptr},
        {"8: slot 8 not back", 8, 1, {{8, 2}}, 0, 0, 0, 8, 1, {}, nullptr, nullptr},
        {"8: both: the lines", 8, 1, {{8, 1}}, 0, 0, 0, 9, 64, {}, nullptr,
         [&](scene_rig &r) { EXPECT_EQ(order(r, 1), 17u); EXPECT_EQ(order(r, 2), 17u); }},
        {"9: then message 11", 9, 1, {}, 0, 0, 0, 10, 0, {11}, nullptr,
         [](scene_rig &r) { EXPECT_EQ(r.f.get16(SHADOW_EC), 0x0F00u); }},
        {"10: the power-up", 10, 0, {}, 0, 0, 0, 11, 32, {}, nullptr,
         [&](scene_rig &r) { EXPECT_EQ(order(r, 8), 16u); }},
        {"11: slot 8 still there", 11, 1, {{8, 16}}, 0, 0, 0, 11, 1, {}, nullptr, nullptr},
        {"11: gone: the end", 11, 1, {}, 0, 0, 0, 20, 0, {}, nullptr,
         [](scene_rig &r) { EXPECT_EQ(r.f.get8(k0::STORY_END), 0xFFu); }},
        {"12: slot 7 jumps away", 12, 0, {}, 0, 0, 0, 13, 64, {}, nullptr, [&](scene_rig &r) { EXPECT_EQ(order(r, 7), 13u); }},
        {"13: the walk-off", 13, 1, {}, 0, 0, 0, 14, 96, {}, nullptr, [&](scene_rig &r) { EXPECT_EQ(order(r, 0), 14u); }},
        {"14: the end", 14, 1, {}, 0, 0, 0, 20, 0, {}, nullptr,
         [](scene_rig &r) { EXPECT_EQ(r.f.get8(k0::STORY_END), 0xFFu); }},
        {"15: the two enemies", 15, 0, {}, 0, 0, 0, 16, 64, {}, nullptr,
         [](scene_rig &r) {
             // Both enemies are requested in one frame, the first for slot 9 and the second for
             // slot 10.
             EXPECT_EQ(r.calls_to(game::F_060620F6, 5), (std::vector<uint32_t>{9, 10}));
             EXPECT_EQ(gt_hex(r.calls_to(game::F_060620F6, 7)[1]), "00C00000");
             EXPECT_EQ(r.calls_to(game::F_06061B94), (std::vector<uint32_t>{A, A2}));
             // Each record that was obtained is turned to facing 1 and given action 1 and the
             // colour word. The next row covers a second request that returns 0, where only the
             // first is set up.
             for (uint32_t a : {A, A2}) {
                 EXPECT_EQ(r.f.get8(a + act::FACING), 1u);
                 EXPECT_EQ(r.f.get8(a + act::ACTION), 1u);
                 EXPECT_EQ(r.f.get16(a + act::COLOUR), 0x1000u);
             }
             EXPECT_EQ(r.f.get16(game::SPAWN + 8), 23u);
         }},
        {"15: no record for the second: not set up", 15, 0, {}, 0, 0, 0, 16, 64, {},
         [](scene_rig &r) { r.spawn[1] = 0; },
         [](scene_rig &r) { EXPECT_EQ(r.calls_to(game::F_06061B94), std::vector<uint32_t>{A}); }},
        {"16: the fade's end", 16, 1, {}, 0, 0, 0, 17, 0, {}, [](scene_rig &r) { r.f.put32(CAM + cam::LIMIT_R, 0x07000000); },
         [&](scene_rig &r) {
             // The word at +108, which took the 64 in state 4, now takes the camera's right limit.
             EXPECT_EQ(gt_hex(r.f.get32(REC + 108)), "07000000");
             EXPECT_EQ(order(r, 7), 9u);
             EXPECT_EQ(order(r, 9) + order(r, 10), 24u);
         }},
        {"17: slot 9 not yet", 17, 0, {{9, 12}}, 0, 0, 0, 17, 0, {}, nullptr, nullptr},
        {"17: slot 9 done: message 5", 17, 0, {{9, 1}}, 0, 0, 0, 18, 0, {5}, nullptr,
         [&](scene_rig &r) { EXPECT_EQ(order(r, 9) + order(r, 10), 10u); }},
        {"18: the lines", 18, 0, {}, 0, 0, 0, 19, 0, {}, nullptr,
         [&](scene_rig &r) { EXPECT_EQ(order(r, 7), 13u); EXPECT_EQ(order(r, 1), 18u); }},
        {"19: slot 7 still there", 19, 0, {{7, 13}}, 0, 0, 0, 19, 0, {}, nullptr, nullptr},
        {"19: the scene's end", 19, 0, {}, 0, 0, 0, 20, 0, {},
         [](scene_rig &r) { r.f.put32(CAM + cam::EDGE_R, 0x03000000); },
         [](scene_rig &r) {
             // Dropping the hold ends the scene for the hook too: with it off, the slot steps no
             // longer run and phase 1 can come to its count of the actors.
             EXPECT_EQ(r.f.get8(k0::STORY_EVENT), 0u);
             EXPECT_EQ(gt_hex(r.f.get32(CAM + cam::LIMIT_L)), "01000000");
             // The right limit ends up 0x800000 beyond the camera's right edge: 0x03000000 becomes
             // 0x03800000.
             EXPECT_EQ(gt_hex(r.f.get32(CAM + cam::LIMIT_R)), "03800000");
             EXPECT_EQ(r.calls_to(game::F_060625CC), std::vector<uint32_t>{REC});
         }},
        {"20: finished", 20, 7, {}, 0, 0, 0, 20, 7, {}, nullptr, nullptr},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        scene_rig r;
        r.f.put8(REC + 11, w.state);
        r.f.put32(REC + 52, (uint32_t)w.counter);
        r.results = w.results;
        r.f.put8(k0::STORY_NEXT, w.choice);
        r.queue = w.queue;
        r.flag = w.flag;
        // Recognisable values from before the run: 0x77 shows whether a spawn wrote this byte, and
        // the two shadow words show which of their bits a state changes.
        r.f.put8(game::SPAWN + 6, 0x77);
        r.f.put16(SHADOW_EC, 0x0F00);
        r.f.put16(SHADOW_RATIO, 0xAB55);
        // Must come after the common setup and before the run, since some rows replace values of
        // the rig, such as the second spawn result.
        if (w.more) w.more(r);
        r.run();
        EXPECT_EQ(r.f.get8(REC + 11), w.state_after);
        EXPECT_EQ((int32_t)r.f.get32(REC + 52), w.counter_after);
        // Compares the whole list, so a row with no messages also proves that none was sent.
        EXPECT_EQ(r.calls_to(game::F_06064B84), w.messages);
        if (w.check) w.check(r);
    }
}

}  // namespace
