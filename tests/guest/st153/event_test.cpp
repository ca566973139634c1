// The stage hook: its first call, the cleared-stage check, the slot steps of each event, the closing
// sequence's states and the opening scene's steps, each one frame from a prepared record; and the
// entries inside the hook.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st153/module.h"
#include "guest/st153/st153.h"
#include "harness/guest_fixture.h"

namespace {

// Drives the stage's frame hook one frame at a time and compares what it leaves in memory and
// which routines it calls, in order. hook_rig prepares the guest memory and answers the hook's
// calls with values a row can set; run() then enters the hook with R4 at REC. The byte at REC + 10
// is the phase, STORY_EVENT selects the opening (1) or the closing (2), and both sequences keep
// their current step in REC + 11. Each row starts from a new rig, so no step depends on the one
// before it.
constexpr uint32_t REC = 0x060C3000u, EFFECT = 0x060C4000u;
// Indexed by story slot: slots 0 and 7 to 11 have an actor, 0x200 bytes apart from slot 7 on, and
// the others hold a null pointer.
constexpr uint32_t ACTORS[14] = {0x060C5000u, 0,           0,           0,           0,           0, 0,
                                 0x060C5200u, 0x060C5400u, 0x060C5600u, 0x060C5800u, 0x060C5A00u, 0, 0};
constexpr uint32_t STEP_TABLE = 0x060997BCu;
// One 16-bit offset for each opening step from 0 to 27. Step 28 has no entry: it is the finished
// state, in which the scene does nothing more.
const uint16_t STEP_OFFSETS[28] = {96,   148,  202,  228,  268,  312,  460,  494,  596,  662,
                                   708,  776,  812,  848,  876,  930,  984,  1128, 1266, 1380,
                                   1412, 1462, 1582, 1760, 1810, 1840, 1872, 1920};
constexpr uint32_t SLOT_STEP = 0x06099F38u;

// The fields are the answers of the stubs, which read them through the captured pointer when the
// hook calls. A test can therefore change them at any time before run(), but the rig must stay
// where it was built, as a copy's stubs would still read the first one's fields. The defaults let
// a scene move on: checks passed, nothing queued, the question answered, slots 7 and 8 occupied.
struct hook_rig {
    guest_fixture f{&st153_module};
    uint32_t checks = 0, count = 0, idle = 0, queue = 0, answered = 0;
    int32_t slot7 = 1, slot8 = 1;
    uint32_t spawned = 0x060C6000u;
    hook_rig() {
        for (int k = 0; k < 28; ++k) f.put16(STEP_TABLE + 2 * k, STEP_OFFSETS[k]);
        f.fill(REC, REC + 200, 0);
        // Covers the prepared actors and also the addresses from 0x060C6000 that the spawn stub
        // hands out, so a field of a new actor reads 0 unless the hook wrote it.
        f.fill(0x060C5000u, 0x060C7000u, 0);
        for (uint32_t s = 0; s < 14; ++s) f.put32(k0::STORY_ACTORS + 4 * s, ACTORS[s]);
        for (uint32_t k = 0; k < 5; ++k) f.put32(game::FIXED_SLOTS + 4 * k, 1 + k);
        f.put32(game::DISPLAY_EFFECT_PTR, EFFECT);
        f.put16(EFFECT + 12, 0);
        f.put8(k0::STORY_EVENT, 0), f.put8(k0::STORY_END, 0), f.put8(k0::STORY_NEXT, 0);
        f.put8(k0::DIFFICULTY, 0), f.put8(0x0601D7EBu, 0);
        // Stands in for the step of one slot, with the slot number in R4. The scene reads the
        // result: -1 for slot 7 or 8 means the slot no longer holds an actor, which is what
        // several steps wait for.
        f.stub(SLOT_STEP, [this](sh2_ctx &c) {
            c.r[0] = c.r[4] == 7 ? (uint32_t)slot7 : c.r[4] == 8 ? (uint32_t)slot8 : 1;
        });
        f.stub(game::F_06062568, [this](sh2_ctx &c) { c.r[0] = checks; });
        f.stub(game::F_0606352A, [this](sh2_ctx &c) { c.r[0] = count; });
        f.stub(game::F_060624B0, [this](sh2_ctx &c) { c.r[0] = idle; });
        f.stub(game::F_06064C34, [this](sh2_ctx &c) { c.r[0] = queue; });
        f.stub(game::F_06064C3E, [this](sh2_ctx &c) { c.r[0] = answered; });
        // Successive spawns get 0x060C6000, 0x060C6100 and so on, which lets a check tell the
        // first actor of a pair from the second. A value of 0 stays 0, so once there is no room
        // every later spawn in the frame fails too.
        f.stub(game::F_060620F6, [this](sh2_ctx &c) {
            c.r[0] = spawned;
            spawned += spawned ? 0x100 : 0;
        });
        // These routines may destroy their argument registers, so the stubs do so on purpose: a
        // hook that relied on R4 to R7 surviving a call would pass 0xDEAD on to the next one, and
        // the argument checks would show it.
        for (uint32_t a :
             {game::F_06062452, game::F_060621BC, game::F_0606261A, game::F_060626F0, game::F_06063760,
              game::F_06063796, game::F_060635E0, game::F_06064B84, game::F_06064BD6, game::F_060625CC,
              game::F_0606C5F0, game::F_06061B94, k0::F_060086D4, k0::F_060089BA, k0::F_06008714})
            f.stub(a, [](sh2_ctx &c) { c.r[4] = c.r[5] = c.r[6] = c.r[7] = 0xDEAD; });
    }
    // The log is cleared first, so called() and args() describe this frame alone. Memory is not
    // reset, and a second run would continue from the step the first one left.
    void run() {
        f.calls.clear();
        f.c.r[4] = REC;
        f.run(0x06099498);
    }
    // The slot steps run in every frame of an event and would bury the scene's own calls, so they
    // are left out unless asked for.
    std::vector<uint32_t> called(bool with_steps = false) const {
        std::vector<uint32_t> v;
        for (const call_rec &r : f.calls)
            if (with_steps || r.addr != SLOT_STEP) v.push_back(r.addr);
        return v;
    }
    // The value of one register at each call to addr, in call order. An address that was not
    // called gives an empty list, so comparing with a list of values also checks the number of
    // calls.
    std::vector<uint32_t> args(uint32_t addr, int reg) const {
        std::vector<uint32_t> v;
        for (const call_rec &r : f.calls)
            if (r.addr == addr) v.push_back(r.r[reg]);
        return v;
    }
};

// The first call and the cleared-stage check by the phase byte; the closing route by the choice.
TEST(St153Hook, PhasesAndTheClearedStage) {
    struct row {
        const char *name;
        uint8_t phase, mode;
        uint32_t checks, count;
        uint8_t difficulty, choice;
        uint8_t phase_after, mode_after, end_after, hard_after;
        std::vector<uint32_t> calls;
    };
    // The order in the lists matters: the count of actors is only asked for after the checks
    // return 0, so a refused check leaves COUNT out of the log.
    const uint32_t FLAG = game::F_06062452, RESET = game::F_060621BC, FRAME = game::F_0606261A,
                   WINDOW = game::F_060626F0, CHECK = game::F_06062568, COUNT = game::F_0606352A;
    // clang-format off
    const row rows[] = {
        {"phase 0: the set-up, then the opening's first step", 0, 0, 0, 0, 0, 0, 1, 1, 0, 0,
         {FLAG, RESET, FRAME, WINDOW, game::F_060620F6, game::F_060620F6}},
        {"phase 1 with the checks refused", 1, 0, 1, 0, 0, 0, 1, 0, 0, 0, {CHECK}},
        {"phase 1 with actors left", 1, 0, 0, 3, 0, 0, 1, 0, 0, 0, {CHECK, COUNT}},
        {"phase 1 cleared: the stage ends", 1, 0, 0, 0, 0, 45, 2, 0, 0xFF, 0, {CHECK, COUNT}},
        {"phase 1 cleared at difficulty 2", 1, 0, 0, 0, 2, 45, 2, 0, 0xFF, 1, {CHECK, COUNT}},
        {"phase 1 cleared after choice 44: the closing", 1, 0, 0, 0, 1, 44, 2, 2, 0, 1,
         {CHECK, COUNT, RESET, FRAME, game::F_060624B0}},
        {"phase 2 does nothing", 2, 0, 0, 0, 0, 44, 2, 0, 0, 0, {}},
        {"phase 7 skips both but runs the event's block", 7, 2, 0, 0, 0, 0, 7, 2, 0, 0, {game::F_060624B0}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        hook_rig r;
        // A fixed actor is kept busy so that the closing stops in its state 0. The row that enters
        // the closing then ends with the one F_060624B0 call and not with the calls of the first
        // ramp.
        r.idle = 1;
        r.f.put8(REC + 10, w.phase);
        r.f.put8(k0::STORY_EVENT, w.mode);
        r.f.put8(k0::DIFFICULTY, w.difficulty);
        r.f.put8(k0::STORY_NEXT, w.choice);
        r.checks = w.checks, r.count = w.count;
        r.run();
        EXPECT_EQ(r.f.get8(REC + 10), w.phase_after);
        EXPECT_EQ(r.f.get8(k0::STORY_EVENT), w.mode_after);
        EXPECT_EQ(r.f.get8(k0::STORY_END), w.end_after);
        // The byte is a yes or no and not the difficulty itself: difficulties 1 and 2 both leave
        // 1. It is written only when the stage is cleared.
        EXPECT_EQ(r.f.get8(0x0601D7EBu), w.hard_after);
        EXPECT_EQ(r.called(), w.calls);
        if (w.phase == 0) {
            EXPECT_EQ(r.args(game::F_06062452, 4), std::vector<uint32_t>{0x00040005});
            EXPECT_EQ(gt_hex(r.f.get32(REC + 56)), "00800000") << "the camera framed at 128.0";
            // Phase 0 sets the event to 1 and falls through to the event's block, so step 0 is
            // already done when the frame ends.
            EXPECT_EQ(r.f.get8(REC + 11), 1u) << "the opening's first step in the same frame";
        }
        if (w.phase == 1 && w.checks == 0) {
            EXPECT_EQ(r.args(COUNT, 4), std::vector<uint32_t>{8});
            EXPECT_EQ(r.args(COUNT, 5), std::vector<uint32_t>{31});
        }
    }
}

// The slot steps of each event: the closing's slot 0 and party, the opening's thirteen.
TEST(St153Hook, SlotStepsOfEachEvent) {
    for (uint8_t mode : {0, 1, 2, 3}) {
        SCOPED_TRACE(mode);
        hook_rig r;
        r.idle = 1;
        r.f.put8(REC + 10, 2);
        // Step 28 is past the end of both sequences, yet the slots must still be stepped: actors
        // go on moving after the scene has finished.
        r.f.put8(REC + 11, 28);
        r.f.put8(k0::STORY_EVENT, mode);
        r.run();
        std::vector<uint32_t> slots, chars;
        if (mode == 1 || mode == 2) slots = {0, 1, 2, 3, 4, 5}, chars = {0, 1, 2, 3, 4, 5};
        if (mode == 1) {
            // Slots 9 and 10 come after 11 to 13, and slot 6 is not stepped at all. The comparison
            // is by position, so changing this order in the hook fails the test. These slots get
            // 255 in R6, where slots 0 to 5 get their own number.
            for (uint32_t s : {7, 8, 11, 12, 13, 9, 10}) slots.push_back(s), chars.push_back(255);
        }
        EXPECT_EQ(r.args(SLOT_STEP, 4), slots);
        EXPECT_EQ(r.args(SLOT_STEP, 6), chars);
        for (uint32_t rec : r.args(SLOT_STEP, 5)) EXPECT_EQ(gt_hex(rec), gt_hex(REC));
        EXPECT_EQ(r.f.c.r[15], r.f.entry.r[15]);
    }
}

// The closing sequence's states, one frame each.
TEST(St153Hook, ClosingSequence) {
    // frames goes to EFFECT + 12, the frames the running colour ramp still has to go. States 1 and
    // 3 hold while it is not 0. States 0 and 4 do not look at it, as their rows pass with 9 and 5
    // left; they ask F_060624B0 whether a fixed actor is still acting. State 5 waits for the
    // message queue.
    struct row {
        const char *name;
        uint8_t state;
        uint16_t frames;
        uint32_t idle, queue;
        uint8_t state_after;
        std::vector<uint32_t> calls;
        std::function<void(hook_rig &)> check;
    };
    const uint32_t IDLE = game::F_060624B0, PUB = game::F_06063760, RAMP = game::F_06063796,
                   TINT = game::F_060635E0, HEAD = game::F_06064C34;
    // clang-format off
    const row rows[] = {
        {"0 waits while a fixed actor acts", 0, 0, 1, 0, 0, {IDLE}, nullptr},
        {"0 the first ramp toward 100", 0, 9, 0, 0, 1, {IDLE, PUB, RAMP, TINT}, [](hook_rig &r) {
             EXPECT_EQ(r.f.get16(0x06028918), 99u);
             EXPECT_EQ(r.args(game::F_06063760, 6), std::vector<uint32_t>{130});
             EXPECT_EQ(r.args(game::F_06063796, 5), std::vector<uint32_t>{60});
             EXPECT_EQ(gt_hex(r.args(game::F_06063796, 6).at(0)), "0601DE34");
             EXPECT_EQ(r.args(game::F_060635E0, 4), std::vector<uint32_t>{0});
             EXPECT_EQ(gt_hex(r.args(game::F_060635E0, 6).at(0)), "0601DE40");
         }},
        {"1 waits for the ramp", 1, 3, 0, 0, 1, {}, nullptr},
        {"1 toward 200 in 15 frames", 1, 0, 0, 0, 2, {PUB, RAMP}, [](hook_rig &r) {
             EXPECT_EQ(r.args(game::F_06063760, 4), std::vector<uint32_t>{200});
             EXPECT_EQ(r.args(game::F_06063796, 5), std::vector<uint32_t>{15});
         }},
        {"2 back to the base offsets", 2, 0, 0, 0, 3, {PUB, RAMP}, [](hook_rig &r) {
             // The base offsets are signed halfwords: the 0xFFF0 stored below is -16 and must
             // arrive sign-extended, not as 65520.
             EXPECT_EQ(r.args(game::F_06063760, 4), std::vector<uint32_t>{0xFFFFFFF0});
             EXPECT_EQ(r.args(game::F_06063760, 5), std::vector<uint32_t>{7});
             EXPECT_EQ(r.args(game::F_06063760, 6), std::vector<uint32_t>{8});
         }},
        {"3 the party regroups", 3, 0, 0, 0, 4, {}, [](hook_rig &r) {
             for (uint32_t s : {0, 1, 2}) EXPECT_EQ(r.f.get8(REC + 12 + s), 7u);
         }},
        {"3 waits for the ramp", 3, 1, 0, 0, 3, {}, nullptr},
        {"4 the last line", 4, 5, 0, 0, 5, {IDLE, game::F_06064B84},
         [](hook_rig &r) { EXPECT_EQ(r.args(game::F_06064B84, 4), std::vector<uint32_t>{39}); }},
        {"5 waits for the queue", 5, 0, 0, 2, 5, {HEAD}, nullptr},
        {"5 the end", 5, 0, 0, 0, 6, {HEAD},
         [](hook_rig &r) { EXPECT_EQ(r.f.get8(k0::STORY_END), 0xFFu); }},
        {"6 nothing", 6, 0, 0, 0, 6, {}, nullptr},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        hook_rig r;
        // Phase 2 skips both the set-up and the cleared-stage check, so what is logged comes from
        // the event alone.
        r.f.put8(REC + 10, 2);
        r.f.put8(REC + 11, w.state);
        r.f.put8(k0::STORY_EVENT, 2);
        r.f.put16(EFFECT + 12, w.frames);
        r.f.put16(k0::COLOUR_OFFSET_BASE, 0xFFF0), r.f.put16(k0::COLOUR_OFFSET_BASE + 2, 7);
        r.f.put16(k0::COLOUR_OFFSET_BASE + 4, 8);
        r.idle = w.idle, r.queue = w.queue;
        r.run();
        EXPECT_EQ(r.f.get8(REC + 11), w.state_after);
        EXPECT_EQ(r.called(), w.calls);
        if (w.check) w.check(r);
    }
}

// The opening scene's steps, one frame each from the step and counter given: the step after, the
// calls (slot steps aside) and what each leaves.
TEST(St153Hook, OpeningScene) {
    // count is the counter at REC + 52, which the timed steps lower by one each frame. more
    // changes the prepared state just before the run, and a null one means the defaults already
    // meet the step's condition. count_after is compared in every row, so a step that waits must
    // also leave the counter alone.
    struct row {
        const char *name;
        uint8_t step;
        int32_t count;
        std::function<void(hook_rig &)> more;
        uint8_t step_after;
        int32_t count_after;
        std::vector<uint32_t> calls;
        std::function<void(hook_rig &)> check;
    };
    const uint32_t HEAD = game::F_06064C34, Q = game::F_06064B84, SPAWN = game::F_060620F6,
                   LEVEL = k0::F_060086D4, PAUSE = k0::F_060089BA, RESET = game::F_0606C5F0,
                   PANEL = game::F_06061B94;
    const uint32_t S0 = ACTORS[0], S9 = ACTORS[9], S11 = ACTORS[11];
    // A slot's command is one byte at REC + 12 + slot. Its argument, where it has one, is the word
    // at REC + 80 + 4 * slot.
    auto cmd = [](hook_rig &r, uint32_t s) { return r.f.get8(REC + 12 + s); };
    auto busy = [](hook_rig &r) { r.queue = 0x10000; };  // only the low 16 bits count: empty
    // clang-format off
    const row rows[] = {
        {"0 the visitors and the walk-in", 0, 0, nullptr, 1, 0, {SPAWN, SPAWN}, [&](hook_rig &r) {
             // Slot 8 is filled before slot 7, and both start at 1408.0, the value to which step 1
             // later moves the camera anchor.
             EXPECT_EQ(r.args(SPAWN, 4), (std::vector<uint32_t>{11, 10}));
             EXPECT_EQ(r.args(SPAWN, 5), (std::vector<uint32_t>{8, 7}));
             EXPECT_EQ(r.args(SPAWN, 6), (std::vector<uint32_t>{0x05800000, 0x05800000}));
             EXPECT_EQ(r.f.get8(game::SPAWN + 6), 10u);
             EXPECT_EQ(r.f.get16(game::SPAWN + 8), 0u);
             for (uint32_t s : {0, 1, 2}) EXPECT_EQ(cmd(r, s), 6u);
         }},
        {"1 the camera ahead of slot 0, short of 1152.0", 1, 0,
         [=](hook_rig &r) { r.f.put32(S0 + act::X, 0x04100000); }, 1, 0, {},
         [](hook_rig &r) { EXPECT_EQ(gt_hex(r.f.get32(REC + 56)), "04700000"); }},
        {"1 at 1152.0: stand and place", 1, 0,
         [=](hook_rig &r) { r.f.put32(S0 + act::X, 0x04200000); }, 2, 0, {}, [&](hook_rig &r) {
             // The anchor runs 96.0 ahead of slot 0. From 1040.0 it is 1136.0, still short of
             // 1152.0, and the step stays; from 1056.0 it reaches 1152.0 exactly, which already
             // counts, and the anchor jumps to 1408.0.
             EXPECT_EQ(gt_hex(r.f.get32(REC + 56)), "05800000");
             EXPECT_EQ(cmd(r, 0), 4u);
             EXPECT_EQ(cmd(r, 8), 8u);
             EXPECT_EQ(cmd(r, 7), 8u);
         }},
        {"2 waits for the camera", 2, 0, [](hook_rig &r) { r.f.put32(REC + 56, 5); }, 2, 0, {}, nullptr},
        {"2 the first two lines", 2, 0, nullptr, 3, 0, {Q, Q},
         [](hook_rig &r) { EXPECT_EQ(r.args(game::F_06064B84, 4), (std::vector<uint32_t>{1, 2})); }},
        {"3 waits for the queue", 3, 0, [](hook_rig &r) { r.queue = 3; }, 3, 0, {HEAD}, nullptr},
        {"3 a head of 0x10000 is empty", 3, 0, busy, 4, 0, {HEAD, Q},
         [&](hook_rig &r) { EXPECT_EQ(cmd(r, 7), 5u); EXPECT_EQ(cmd(r, 2), 7u); }},
        {"4 the limits and the question", 4, 0,
         [](hook_rig &r) { r.f.put32(game::CAMERA + 412, 0x00300000); }, 5, 0, {HEAD, game::F_06064BD6},
         [](hook_rig &r) {
             // Both values are 16.16 fixed point: 256.0, and 176.0, which is 128.0 beyond the 48.0
             // given at CAMERA + 412.
             EXPECT_EQ(gt_hex(r.f.get32(game::CAMERA + 400)), "01000000");
             EXPECT_EQ(gt_hex(r.f.get32(game::CAMERA + 404)), "00B00000");
             EXPECT_EQ(r.args(game::F_06064BD6, 4), std::vector<uint32_t>{10});
             EXPECT_EQ(r.args(game::F_06064BD6, 5), std::vector<uint32_t>{16});
         }},
        {"5 not yet answered", 5, 0, [](hook_rig &r) { r.answered = 1; r.f.put8(k0::STORY_NEXT, 42); }, 5, 0,
         {game::F_06064C3E}, nullptr},
        {"5 choice 42", 5, 0, [](hook_rig &r) { r.f.put8(k0::STORY_NEXT, 42); }, 6, 0, {game::F_06064C3E},
         [&](hook_rig &r) { EXPECT_EQ(cmd(r, 2), 9u); EXPECT_EQ(cmd(r, 1), 9u); }},
        {"5 choice 44", 5, 0, [](hook_rig &r) { r.f.put8(k0::STORY_NEXT, 44); }, 12, 96, {game::F_06064C3E},
         [&](hook_rig &r) { EXPECT_EQ(cmd(r, 1), 10u); }},
        {"5 choice 45", 5, 0, [](hook_rig &r) { r.f.put8(k0::STORY_NEXT, 45); }, 19, 0, {game::F_06064C3E}, nullptr},
        {"5 choice 47", 5, 0, [](hook_rig &r) { r.f.put8(k0::STORY_NEXT, 47); }, 25, 0, {game::F_06064C3E}, nullptr},
        {"5 any other value keeps the step", 5, 0, [](hook_rig &r) { r.f.put8(k0::STORY_NEXT, 43); }, 5, 0,
         {game::F_06064C3E}, nullptr},
        {"7 three join in past the right edge", 7, 0,
         [](hook_rig &r) { r.f.put32(game::CAMERA + 412, 0x01000000); }, 8, 0, {HEAD, SPAWN, SPAWN, SPAWN},
         [&](hook_rig &r) {
             // Measured from the camera's 256.0, the three appear 256.0, 128.0 and 384.0 further
             // on, so the first to be spawned is the one in the middle.
             EXPECT_EQ(r.args(SPAWN, 6), (std::vector<uint32_t>{0x02000000, 0x01800000, 0x02800000}));
             EXPECT_EQ(r.args(SPAWN, 7), (std::vector<uint32_t>{0x00600000, 0, 0x00C00000}));
             EXPECT_EQ(r.f.get8(game::SPAWN + 6), 15u);
             EXPECT_EQ(cmd(r, 8), 19u);
             EXPECT_EQ(cmd(r, 11), 7u);
         }},
        {"8 still rising: no press", 8, 0, [=](hook_rig &r) { r.f.put32(S11 + act::VHEIGHT, 0xFFFF0000u); }, 8, 0,
         {}, [=](hook_rig &r) { EXPECT_EQ(r.f.get16(S11 + act::PRESSED), 0u); }},
        {"8 falling, in the air: pressed down", 8, 0,
         [=](hook_rig &r) { r.f.put32(S11 + act::HEIGHT, 5); r.f.put32(S11 + act::FLOOR, 9); }, 8, 0, {},
         [=](hook_rig &r) { EXPECT_EQ(r.f.get16(S11 + act::PRESSED), 4u); }},
        {"8 landed: line 29, slot 7 turns to it, the anchor on by 64.0", 8, 0,
         [=](hook_rig &r) { r.f.put32(S11 + act::X, 0x1234); r.f.put32(REC + 56, 0x00100000); }, 9, 0, {Q},
         [&](hook_rig &r) {
             // Word 7 of the arguments, REC + 80 + 4 * 7, receives slot 11's X, so slot 7 has a
             // place to turn to. Landed means that HEIGHT equals FLOOR; here both are 0.
             EXPECT_EQ(r.f.get32(REC + 80 + 28), 0x1234u);
             EXPECT_EQ(cmd(r, 7), 2u);
             EXPECT_EQ(gt_hex(r.f.get32(REC + 56)), "00500000");
         }},
        {"9 slot 7 jumps away, the anchor back by 96.0", 9, 0, [](hook_rig &r) { r.f.put32(REC + 56, 0x00700000); },
         10, 64, {HEAD}, [&](hook_rig &r) {
             EXPECT_EQ(cmd(r, 7), 13u);
             EXPECT_EQ(cmd(r, 2), 18u);
             // 112.0 less 96.0 gives 16.0. The 64 frames set here are not counted down in step 10
             // until slot 7 is empty.
             EXPECT_EQ(gt_hex(r.f.get32(REC + 56)), "00100000");
         }},
        {"10 waits while slot 7 holds an actor", 10, 5, nullptr, 10, 5, {}, nullptr},
        {"10 counts once it is empty", 10, 5, [](hook_rig &r) { r.slot7 = -1; }, 10, 4, {}, nullptr},
        {"10 line 30 at the count's end", 10, 1, [](hook_rig &r) { r.slot7 = -1; }, 11, 0, {Q}, nullptr},
        {"11 the party leaves, the stage ends", 11, 0, nullptr, 28, 0, {HEAD},
         [&](hook_rig &r) { EXPECT_EQ(cmd(r, 0), 13u); EXPECT_EQ(r.f.get8(k0::STORY_END), 0xFFu); }},
        {"13 slot 8 vanishes", 13, 0, nullptr, 14, 112, {HEAD}, [&](hook_rig &r) { EXPECT_EQ(cmd(r, 8), 16u); }},
        {"14 the music's level from the counter", 14, 112, nullptr, 14, 111, {LEVEL},
         [](hook_rig &r) {
             // 7 is 112 / 16, while 111 / 16 would round down to 6, which agrees with the level
             // being taken from the counter before it is lowered.
             EXPECT_EQ(r.args(k0::F_060086D4, 4), std::vector<uint32_t>{7});
             EXPECT_EQ(r.args(k0::F_060086D4, 5), std::vector<uint32_t>{7});
         }},
        {"14 the pause at 0, slot 8 still there", 14, 1, nullptr, 14, 0, {LEVEL, PAUSE}, nullptr},
        {"14 counter 0: straight to the test", 14, 0, [](hook_rig &r) { r.slot8 = -1; }, 15, 64, {Q}, nullptr},
        {"15 counts from R2", 15, 3, nullptr, 15, 2, {HEAD}, nullptr},
        {"16 the opponents, the colours, the new music", 16, 1,
         [](hook_rig &r) { r.slot7 = -1; r.f.put16(0x06028908, 0x1234); r.f.put16(0x060288F4, 0xFFFF); }, 17, 64,
         {SPAWN, SPAWN, k0::F_06008714}, [](hook_rig &r) {
             EXPECT_EQ(r.args(game::F_060620F6, 5), (std::vector<uint32_t>{9, 10}));
             EXPECT_EQ(r.f.get8(game::SPAWN + 6), 40u);
             EXPECT_EQ(r.f.get16(game::SPAWN + 8), 23u);
             // The two new actors are prepared differently: the facing is checked on the first,
             // the action and colour on the second. With no room the spawn returns 0, and these
             // writes must be skipped, as they would otherwise go to low addresses.
             EXPECT_EQ(r.f.get8(0x060C6000 + act::FACING), 1u);
             EXPECT_EQ(r.f.get8(0x060C6100 + act::ACTION), 1u);
             EXPECT_EQ(r.f.get16(0x060C6100 + act::COLOUR), 0x1000u);
             // Only the low byte is replaced, by 31, and the high byte 0x12 stays. In step 17 the
             // same byte follows the counter at half its value: with 9 going to 8 it becomes 4.
             EXPECT_EQ(r.f.get16(0x06028908), 0x121Fu);
             // Bit 8 is cleared here while the rest of the word stays, and step 18 sets it again
             // when the event ends.
             EXPECT_EQ(r.f.get16(0x060288F4), 0xFEFFu);
             EXPECT_EQ(r.args(k0::F_06008714, 4), std::vector<uint32_t>{5});
             EXPECT_EQ(r.args(k0::F_06008714, 5), std::vector<uint32_t>{15});
         }},
        {"21 the pair found no room: nothing written", 21, 0, [](hook_rig &r) { r.spawned = 0; }, 22, 64,
         {SPAWN, SPAWN, k0::F_06008714}, nullptr},
        {"17 the ratio fade", 17, 9, [](hook_rig &r) { r.f.put16(0x06028908, 0x12FF); }, 17, 8, {},
         [](hook_rig &r) { EXPECT_EQ(r.f.get16(0x06028908), 0x1204u); }},
        {"17 the pair wakes, the party speaks", 17, 1, [=](hook_rig &r) { r.f.put16(S9 + act::BASE_COLOUR, 0x77); },
         18, 0, {RESET, PANEL, RESET, PANEL}, [&](hook_rig &r) {
             // Waking gives the actor its own colour back from BASE_COLOUR, undoing the one it was
             // given when it appeared.
             EXPECT_EQ(r.f.get16(S9 + act::COLOUR), 0x77u);
             EXPECT_EQ(r.f.get8(S9 + act::ACTION), 3u);
             EXPECT_EQ(r.f.get8(S9 + act::MOTION), 2u);
             EXPECT_EQ(cmd(r, 0), 3u);
             EXPECT_EQ(cmd(r, 1), 17u);
             // The argument of slot 2's command: 1 on this route, while step 23 gives the same
             // command 17 with 0.
             EXPECT_EQ(r.f.get32(REC + 80 + 8), 1u);
         }},
        {"22 the pair wakes, line 37", 22, 1, nullptr, 23, 0, {RESET, PANEL, RESET, PANEL, Q},
         [](hook_rig &r) { EXPECT_EQ(r.args(game::F_06064B84, 4), std::vector<uint32_t>{37}); }},
        {"18 at the target the event ends", 18, 0, nullptr, 28, 0, {HEAD, game::F_060625CC},
         [](hook_rig &r) { EXPECT_EQ(r.f.get8(k0::STORY_EVENT), 0u); EXPECT_EQ(r.f.get16(0x060288F4), 0x100u); }},
        {"19 slot 8 vanishes, line 31", 19, 0, nullptr, 20, 112, {HEAD, Q}, nullptr},
        {"20 faded and empty", 20, 0, nullptr, 21, 0, {HEAD}, nullptr},
        {"23 slot 7 away, the lines without a command after", 23, 0, nullptr, 24, 0, {HEAD},
         [&](hook_rig &r) { EXPECT_EQ(cmd(r, 7), 13u); EXPECT_EQ(cmd(r, 2), 17u); EXPECT_EQ(r.f.get32(REC + 88), 0u); }},
        {"24 waits for slot 7", 24, 0, nullptr, 24, 0, {HEAD}, nullptr},
        {"24 the event ends", 24, 0, [](hook_rig &r) { r.slot7 = -1; }, 28, 0, {HEAD, game::F_060625CC}, nullptr},
        {"25 lines 31 and 38", 25, 0, nullptr, 26, 112, {HEAD, Q, Q},
         [](hook_rig &r) { EXPECT_EQ(r.args(game::F_06064B84, 4), (std::vector<uint32_t>{31, 38})); }},
        {"26 slot 7 jumps away", 26, 0, nullptr, 27, 0, {HEAD}, [&](hook_rig &r) { EXPECT_EQ(cmd(r, 7), 14u); }},
        {"27 the end", 27, 0, [](hook_rig &r) { r.slot7 = -1; }, 28, 0, {},
         [](hook_rig &r) { EXPECT_EQ(r.f.get8(k0::STORY_END), 0xFFu); }},
        {"28 nothing more", 28, 0, nullptr, 28, 0, {}, nullptr},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        hook_rig r;
        r.f.put8(REC + 10, 2);
        r.f.put8(REC + 11, w.step);
        r.f.put32(REC + 52, (uint32_t)w.count);
        r.f.put8(k0::STORY_EVENT, 1);
        // This must follow the defaults above and precede the run, since a row may overwrite the
        // same memory or change what a stub will answer.
        if (w.more) w.more(r);
        r.run();
        EXPECT_EQ(r.f.get8(REC + 11), w.step_after);
        // Compared as signed, so a counter lowered once too often shows as -1.
        EXPECT_EQ((int32_t)r.f.get32(REC + 52), w.count_after);
        EXPECT_EQ(r.called(), w.calls);
        if (w.check) w.check(r);
    }
}

}  // namespace
