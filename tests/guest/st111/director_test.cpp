// The scene director: the stage states and the scenes' blocks (their command lists and steps), then the
// entries inside the routine.
#include <gtest/gtest.h>

#include <vector>

#include "director_rig.h"

namespace {

using namespace director;
// Runs the director's routine at 0x06099430 one frame at a time over the rig's stubbed services,
// then checks what it wrote and which calls it made. A frame goes through the stage state at
// RECORD + 10, which may start the next scene, then through the current scene's command list and
// its step at RECORD + 11. StageStates and SceneSteps take these two halves from tables,
// CuesOfTheSteps looks at call arguments and written values, and EntriesInsideTheRoutine starts
// midway with a stack frame and registers built by hand. Each case has its own fixture and world,
// so nothing carries over.
constexpr uint32_t CLEAR = game::F_060621BC, FRAME = game::F_0606261A, APPLY = game::F_060626F0,
                   WAIT = game::F_06062568, COUNT = game::F_0606352A, SETTLED = game::F_060624B0,
                   HEAD = game::F_06064C34, QUEUE = game::F_06064B84, SPAWN = game::F_060620F6,
                   TASKS = game::F_06061B94, MARK = game::F_060625CC, LEVEL = k0::F_060086D4,
                   PAUSE = k0::F_060089BA, MUTED = k0::F_060087F4, PLAY = k0::F_06008714;

// The three command lists as slot x 1000 + role.
const std::vector<uint32_t> LIST3 = {0, 1001, 2002, 3003, 4004, 5005, 7255, 10255, 11255, 12255};
// Scene 2 commands slots 0 to 5 with the slot's own number as role, then slots 7 to 12 with role
// 255, so slot 7 gives 7 x 1000 + 255 = 7255. The order counts, because the vectors are compared
// element by element.
const std::vector<uint32_t> LIST2 = {0, 1001, 2002, 3003, 4004, 5005, 7255, 8255, 9255, 10255, 11255, 12255};
// Unlike scene 2's list, this one has nothing for slots 7, 11 and 12, which leaves nine commands.
const std::vector<uint32_t> LIST1 = {0, 1001, 2002, 3003, 4004, 5005, 8255, 9255, 10255};

// States 1 and 2 ask the scene wait first and stop there while it is not 0. State 1 then needs
// slots 7 to 31 empty. State 2 goes by the phase of slot 7's sub-task: 3 goes on at once, 2 and 4
// count the timer down, 1 leaves it alone. In phase 4 a timer of 1 reaches 0 and scene 3 starts in
// that same frame.
TEST(St111Director, StageStates) {
    struct row {
        const char *name;
        uint8_t state;
        uint32_t wait, count;
        uint16_t phase;
        uint32_t timer;
        uint8_t state_after, scene_after;
        uint32_t timer_after;
        std::vector<uint32_t> calls;  // before the scene block's
    };
    // clang-format off
    const row rows[] = {
        {"state 0: scene 1 at once", 0, 0, 0, 0, 0, 1, 1, 0, {CLEAR, FRAME, APPLY}},
        {"state 1 while a scene runs", 1, 1, 0, 0, 0, 1, 0, 0, {WAIT}},
        {"state 1 with slots 7 to 31 occupied", 1, 0, 2, 0, 0, 1, 0, 0, {WAIT, COUNT}},
        {"state 1: scene 2", 1, 0, 0, 0, 0, 2, 2, 112, {WAIT, COUNT, CLEAR, FRAME}},
        {"state 2 phase 1: not counted", 2, 0, 0, 1, 5, 2, 0, 5, {WAIT}},
        {"state 2 phase 2: counted", 2, 0, 0, 2, 5, 2, 0, 4, {WAIT}},
        {"state 2 phase 4: the timer runs out", 2, 0, 0, 4, 1, 3, 3, 112, {WAIT, CLEAR, FRAME}},
        {"state 2 phase 3: at once", 2, 0, 0, 3, 500, 3, 3, 112, {WAIT, CLEAR, FRAME}},
        {"state 2 while a scene runs", 2, 1, 0, 3, 500, 2, 0, 500, {WAIT}},
        {"state 3: nothing", 3, 0, 0, 3, 7, 3, 0, 7, {}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st111_module};
        // A scene started by the state runs its step in the same frame. Step 9 lies past the steps
        // tabled for scenes 1 and 2, and scene 3's step 9 waits while the queue has a head, so the
        // step does not disturb the values checked here.
        world r(f, w.state, 0, 9);
        // The last two answers mean "not settled" and "queue not empty", which keeps a scene step
        // from going on.
        r.answers(w.wait, w.count, 1, 1);
        f.put16(SUBTASK7 + 2, w.phase);
        f.put32(RECORD + 52, w.timer);
        // The rig zeroes the record, so a value other than 0 is needed here to show that state 0
        // clears this word.
        f.put32(RECORD + 76, 0x1234);
        f.c.r[4] = RECORD;
        f.run(0x06099430);
        EXPECT_EQ(f.get8(RECORD + 10), w.state_after);
        EXPECT_EQ(f.get8(k0::STORY_EVENT), w.scene_after);
        EXPECT_EQ(f.get32(RECORD + 52), w.timer_after);
        std::vector<uint32_t> got = r.calls();
        // Cuts off the calls the scene block makes after the state's own. A run with fewer calls
        // than expected keeps its length and still fails the comparison.
        got.resize(std::min(got.size(), w.calls.size()));
        EXPECT_EQ(got, w.calls);
        for (const call_rec &c : f.calls)
            if (c.addr == CLEAR || c.addr == FRAME || c.addr == APPLY) {
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(RECORD));
            }
        for (const call_rec &c : f.calls)
            if (c.addr == COUNT) {
                // Both arguments are packed in one number: R4 = 7 and R5 = 31 give 7 x 100 + 31 =
                // 731.
                EXPECT_EQ(c.r[4] * 100 + c.r[5], 731u) << "slots 7 to 31";
            }
        if (w.state == 0) {
            // The word at RECORD + 56 is the window's target centre in 16.16 fixed point, so state
            // 0 sets it to 768.0.
            EXPECT_EQ(gt_hex(f.get32(RECORD + 56)), "03000000");
            EXPECT_EQ(f.get32(RECORD + 76), 0u);
        }
        // The scene the state starts runs its list in the same frame.
        const std::vector<uint32_t> *list = w.scene_after == 1   ? &LIST1
                                            : w.scene_after == 2 ? &LIST2
                                            : w.scene_after == 3 ? &LIST3
                                                                 : nullptr;
        // Where no scene was started the scene number stays 0, and then no command step may have
        // run at all.
        EXPECT_EQ(r.step_slots(), list ? *list : std::vector<uint32_t>{});
    }
}

// The scenes' steps: each row one frame of one scene at one step.
TEST(St111Director, SceneSteps) {
    // In the answer columns 1 means the slot's command is done and 0xFFFFFFFF that the slot is
    // gone; 2 stands for a command still under way. Slot 10's answer of 1 therefore ends the wait
    // of step 3.6 but not that of 1.3, which needs the slot gone.
    struct row {
        const char *name;
        uint8_t scene, step;
        // Settled is 0 when the party has settled. Of the head just the low 16 bits count: 0x10000
        // is an empty queue and 0x1000A is message 10.
        uint32_t settled, head;               // the party's settling and the queue's head
        uint32_t answer7, answer8, answer10;  // the command step's results of slots 7, 8 and 10
        uint32_t timer;
        uint8_t action7;
        uint16_t phase;
        uint32_t centre;  // the window's current centre (its target is 0x00400000)
        uint8_t step_after, scene_after;
        uint32_t timer_after;
        std::vector<uint32_t> calls;
    };
    // This is 64.0 in 16.16 fixed point. Step 3.1 needs the centre to equal it exactly: T goes on,
    // while T + 1, the smallest possible difference, keeps waiting.
    const uint32_t T = 0x00400000;
    // clang-format off
    const row rows[] = {
        {"1.0 the spawns and placings", 1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, {SPAWN, TASKS, SPAWN, TASKS, SPAWN}},
        {"1.1 the effect's ramp run out", 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 2, 1, 0, {}},
        {"1.2 not settled", 1, 2, 1, 1, 0, 0, 0, 0, 0, 0, 0, 2, 1, 0, {SETTLED}},
        {"1.2 settled", 1, 2, 0, 1, 0, 0, 0, 0, 0, 0, 0, 3, 1, 0, {SETTLED}},
        {"1.3 slot 10 present", 1, 3, 0, 1, 0, 0, 1, 0, 0, 0, 0, 3, 1, 0, {}},
        {"1.3 slot 10 gone: the scene ends", 1, 3, 0, 1, 0, 0, 0xFFFFFFFF, 0, 0, 0, 0, 4, 0, 0, {MARK}},
        {"1.4 nothing", 1, 4, 0, 1, 0, 0, 0xFFFFFFFF, 0, 0, 0, 0, 4, 1, 0, {}},
        {"2.0 fading", 2, 0, 0, 1, 0, 0, 0, 112, 0, 0, 0, 0, 2, 111, {LEVEL}},
        {"2.0 faded out, settled: message 1", 2, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 2, 0, {LEVEL, PAUSE, SETTLED, QUEUE}},
        {"2.0 faded, not settled", 2, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, {SETTLED}},
        {"2.1 the queue empty: six spawns, track 3", 2, 1, 0, 0x10000, 0, 0, 0, 0, 0, 0, 0, 2, 2, 8, {HEAD, SPAWN, SPAWN, SPAWN, SPAWN, SPAWN, SPAWN, PLAY}},
        {"2.2 settled, counting", 2, 2, 0, 1, 0, 0, 0, 8, 0, 0, 0, 2, 2, 7, {SETTLED}},
        {"2.2 counted, slot 7 not done", 2, 2, 0, 1, 2, 0, 0, 0, 0, 0, 0, 2, 2, 0, {SETTLED}},
        {"2.2 slot 7 done", 2, 2, 0, 1, 1, 0, 0, 0, 0, 0, 0, 3, 2, 0, {SETTLED}},
        {"2.3 message 10 at the head", 2, 3, 0, 0x1000A, 0, 0, 0, 0, 0, 0, 0, 4, 2, 0, {HEAD}},
        {"2.4 still 10", 2, 4, 0, 10, 0, 0, 0, 0, 0, 0, 0, 4, 2, 0, {HEAD}},
        {"2.4 another head", 2, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5, 2, 0, {HEAD}},
        {"2.5 slot 8 gone, the actor standing", 2, 5, 0, 0, 0, 0xFFFFFFFF, 0, 0, 16, 0, 0, 6, 0, 512, {HEAD, MARK, TASKS}},
        {"2.5 the actor not standing", 2, 5, 0, 0, 0, 0xFFFFFFFF, 0, 0, 17, 0, 0, 5, 2, 0, {HEAD}},
        {"3.0 faded, settled, actor in 101: the camera opened", 3, 0, 0, 1, 0, 0, 0, 0, 101, 0, 0, 1, 3, 0, {SETTLED, MUTED}},
        {"3.0 actor in another action: started again", 3, 0, 0, 1, 0, 0, 0, 0, 16, 0, 0, 0, 3, 0, {SETTLED, MUTED}},
        {"3.1 fading in", 3, 1, 0, 1, 0, 0, 0, 5, 0, 0, T, 1, 3, 6, {LEVEL}},
        {"3.1 faded in, the window not there", 3, 1, 0, 1, 0, 0, 0, 112, 0, 0, T + 1, 1, 3, 112, {}},
        {"3.1 the window there: three spawns", 3, 1, 0, 1, 0, 0, 0, 112, 0, 0, T, 2, 3, 112, {SPAWN, SPAWN, SPAWN}},
        {"3.2 settled, phase 2", 3, 2, 0, 1, 0, 0, 0, 0, 0, 2, 0, 3, 3, 32, {SETTLED}},
        {"3.2 settled, phase 3", 3, 2, 0, 1, 0, 0, 0, 0, 0, 3, 0, 6, 3, 0, {SETTLED}},
        {"3.3 slot 10 not done: no count", 3, 3, 0, 1, 0, 0, 2, 5, 0, 0, 0, 3, 3, 5, {}},
        {"3.3 counted out: message 17", 3, 3, 0, 1, 0, 0, 1, 1, 0, 0, 0, 4, 3, 0, {QUEUE}},
        {"3.4 the queue empty", 3, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5, 3, 0, {HEAD}},
        {"3.5 slot 10 gone", 3, 5, 0, 0, 0, 0, 0xFFFFFFFF, 0, 0, 0, 0, 9, 3, 0, {}},
        {"3.6 slot 10 done", 3, 6, 0, 0, 0, 0, 1, 0, 0, 0, 0, 7, 3, 144, {}},
        {"3.7 counted out", 3, 7, 0, 0, 0, 0, 0, 1, 0, 0, 0, 8, 3, 96, {}},
        {"3.8 counting", 3, 8, 0, 0, 0, 0, 0, 2, 0, 0, 0, 8, 3, 1, {}},
        {"3.8 counted out: message 18", 3, 8, 0, 0, 0, 0, 0, 1, 0, 0, 0, 9, 3, 0, {QUEUE}},
        {"3.9 the queue empty: the result", 3, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 10, 3, 0, {HEAD}},
        {"3.10 nothing", 3, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 10, 3, 0, {}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st111_module};
        // Stage state 3 does nothing of its own, so whatever is recorded comes from the scene
        // block.
        world r(f, 3, w.scene, w.step);
        r.answers(0, 0, w.settled, w.head);
        r.step_answer[7] = w.answer7, r.step_answer[8] = w.answer8, r.step_answer[10] = w.answer10;
        // The timer runs both ways: step 2.0 fades out by counting down, 112 to 111, and step 3.1
        // fades in by counting up, 5 to 6, and rests at 112.
        f.put32(RECORD + 52, w.timer);
        f.put32(RECORD + 56, T);
        f.put32(RECORD + 68, w.centre);
        f.put8(ACTOR7 + act::ACTION, w.action7);
        f.put32(ACTOR7 + act::X, 0x00200000);
        f.put16(SUBTASK7 + 2, w.phase);
        f.put8(k0::DIFFICULTY, 1);
        // A slot's command byte lies at RECORD + 12 + slot, so slot 10's is at RECORD + 22.
        for (const uint32_t s : {7u, 8u, 10u}) f.put8(RECORD + 12 + s, 0x7E);
        f.c.r[4] = RECORD;
        f.run(0x06099430);
        EXPECT_EQ(f.get8(RECORD + 11), w.step_after);
        EXPECT_EQ(f.get8(k0::STORY_EVENT), w.scene_after);
        EXPECT_EQ(f.get32(RECORD + 52), w.timer_after);
        // Here the whole call list must match, unlike in StageStates, so an extra call fails the
        // row too.
        EXPECT_EQ(r.calls(), w.calls);
        // The list goes by the scene the frame began with. Steps 1.3 and 2.5 end their scene and
        // leave the scene number 0, yet their commands have run by then.
        const std::vector<uint32_t> &list = w.scene == 1 ? LIST1 : w.scene == 2 ? LIST2 : LIST3;
        EXPECT_EQ(r.step_slots(), list);
    }
}

// What a few steps write: scene 2 step 1's spawns, scene 3's step 0 camera and step 9's result, and the
// level a fade sets.
TEST(St111Director, CuesOfTheSteps) {
    {
        guest_fixture f{&st111_module};
        world r(f, 3, 2, 1);
        // Spawn positions are taken from this target: 64.0 + 384.0 = 448.0, which is the
        // 0x01C00000 expected below.
        f.put32(RECORD + 56, 0x00400000);
        f.c.r[4] = RECORD;
        f.run(0x06099430);
        std::vector<uint32_t> kinds, slots, xs, zs;
        for (const call_rec &c : f.calls)
            if (c.addr == SPAWN)
                kinds.push_back(c.r[4]), slots.push_back(c.r[5]), xs.push_back(c.r[6]), zs.push_back(c.r[7]);
        // The six spawns fill slots 7 to 12 in order, one of kind 54 first and then five of kind
        // 15.
        EXPECT_EQ(kinds, (std::vector<uint32_t>{54, 15, 15, 15, 15, 15}));
        EXPECT_EQ(slots, (std::vector<uint32_t>{7, 8, 9, 10, 11, 12}));
        EXPECT_EQ(xs, std::vector<uint32_t>(6, 0x01C00000u)) << "384.0 past the target";
        // R7 cycles through 0, 96.0 and 192.0, twice over the six spawns.
        EXPECT_EQ(zs, (std::vector<uint32_t>{0, 0x600000, 0xC00000, 0, 0x600000, 0xC00000}));
        EXPECT_EQ(f.get16(game::SPAWN + 8), 0u) << "the sub-task selector cleared after the first";
        EXPECT_EQ(f.get8(game::SPAWN + 6), 45u);
        // These are command bytes: the step leaves 10 for slots 0 to 2 and 11 for the slots it has
        // just spawned.
        for (uint32_t s : {0u, 1u, 2u}) EXPECT_EQ(f.get8(RECORD + 12 + s), 10u);
        for (uint32_t s : {7u, 8u, 12u}) EXPECT_EQ(f.get8(RECORD + 12 + s), 11u);
    }
    {
        guest_fixture f{&st111_module};
        world r(f, 3, 3, 0);
        // Action 9 is not the 101 that lets step 0 go on, and the camera limits and the target are
        // expected all the same: they do not hang on the action.
        f.put8(ACTOR7 + act::ACTION, 9);
        f.put32(ACTOR7 + act::X, 0x00200000);
        f.put32(RECORD + 76, 5);
        f.c.r[4] = RECORD;
        f.run(0x06099430);
        EXPECT_EQ(gt_hex(f.get32(game::CAMERA + cam::LIMIT_L)), "00010000");
        EXPECT_EQ(gt_hex(f.get32(game::CAMERA + cam::LIMIT_R)), "70000000");
        EXPECT_EQ(gt_hex(f.get32(RECORD + 56)), "00A00000");
        EXPECT_EQ(f.get32(RECORD + 76), 0u);
        for (const call_rec &c : f.calls)
            if (c.addr == MUTED) {
                // Packs three arguments: R4 = 10, R5 = 15 and R6 = 0x898 (2200) give 1000000 +
                // 150000 + 2200 = 1152200.
                EXPECT_EQ(c.r[4] * 100000 + c.r[5] * 10000 + c.r[6], 10u * 100000 + 15u * 10000 + 0x898u);
            }
    }
    // Step 9 writes the byte at 0x0601D808 on difficulty 2 but not on 0; the other two results are
    // written on both.
    for (uint8_t difficulty : {0, 2}) {
        SCOPED_TRACE(difficulty);
        guest_fixture f{&st111_module};
        world r(f, 3, 3, 9);
        f.put8(k0::DIFFICULTY, difficulty);
        // Set to neither 0 nor 1, so that a byte left alone can be told from one that was written.
        f.put8(0x0601D808, 0x55);
        f.c.r[4] = RECORD;
        f.run(0x06099430);
        EXPECT_EQ(f.get8(0x0601D808), difficulty ? 1u : 0x55u);
        EXPECT_EQ(f.get8(0x0601D80F), 1u);
        EXPECT_EQ(f.get8(k0::STORY_END), 0xFFu);
    }
    {
        guest_fixture f{&st111_module};
        world r(f, 3, 2, 0);
        // The level comes from the timer before it is counted down: 0x30 >> 4 is 3, whereas 0x2F
        // >> 4 would be 2.
        f.put32(RECORD + 52, 0x30);
        f.c.r[4] = RECORD;
        f.run(0x06099430);
        // Scene 2's twelve command steps are recorded first, at 0 to 11, so the step's own first
        // call is number 12.
        const auto &c = f.calls[12];
        EXPECT_EQ(gt_hex(c.addr), gt_hex(LEVEL));
        EXPECT_EQ(c.r[4] * 10 + c.r[5], 33u) << "0x30 >> 4 on both channels";
    }
}

// The entries inside the routine, each in its frame (two locals below the eight saves) with the
// registers the scenes keep.
TEST(St111Director, EntriesInsideTheRoutine) {
    // An entry takes over values that the code before it would have left in registers, so R0, R2
    // and R3 are given per row. The other columns say what the rest of the routine must do with
    // them.
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t state, scene, step;
        uint32_t r0, r2, r3;
        uint8_t state_after, step_after;
        std::vector<uint32_t> calls;  // the calls besides the command steps
        size_t steps;                 // command-step calls
    };
    // clang-format off
    const row rows[] = {
        {"0609944C: the dispatch", 0x0609944C, 3, 0, 0, 0, 0, 0, 3, 0, {}, 0},
        {"06099482: state 1 past the wait, R0 = 1", 0x06099482, 1, 0, 0, 1, 0, 0, 1, 0, {}, 0},
        {"06099482: state 1 past the wait, R0 = 0", 0x06099482, 1, 0, 9, 0, 0, 0, 2, 9, {COUNT, CLEAR, FRAME}, 12},
        {"0609948E: the count's answer in R0", 0x0609948E, 1, 0, 9, 0, 0, 0, 2, 9, {CLEAR, FRAME}, 12},
        {"060994C4: state 2", 0x060994C4, 2, 0, 0, 0, 0, 0, 2, 0, {WAIT}, 0},
        {"060994FE: state 3 set, scene 3's list", 0x060994FE, 2, 3, 10, 0, 0, 0, 3, 10, {}, 10},
        {"0609956C: past the last call", 0x0609956C, 3, 3, 10, 0, 0, 0, 3, 10, {}, 0},
        {"06099670: the window there", 0x06099670, 3, 3, 1, 0, 5, 5, 3, 2, {SPAWN, SPAWN, SPAWN}, 0},
        {"06099670: the window not there", 0x06099670, 3, 3, 1, 0, 5, 6, 3, 1, {}, 0},
        {"06099770: R0 as the command", 0x06099770, 3, 3, 3, 2, 0, 0, 3, 4, {QUEUE}, 0},
        {"060997F2: R0 at R4 + 2 and + 1", 0x060997F2, 3, 3, 5, 14, 0, 0, 3, 9, {}, 0},
        {"06099866: R2 stored, not 0", 0x06099866, 3, 3, 8, 0, 5, 0, 3, 8, {}, 0},
        {"06099866: R2 stored, 0", 0x06099866, 3, 3, 8, 0, 0, 0, 3, 9, {QUEUE}, 0},
        {"06099A48: past the slot-10 spawn", 0x06099A48, 3, 2, 1, 0, 0, 0, 3, 2, {SPAWN, SPAWN, PLAY}, 0},
        {"06099AF0: step 4's cues", 0x06099AF0, 3, 2, 4, 0, 0, 0, 3, 5, {}, 0},
        {"06099BCA: scene 1's list past C1", 0x06099BCA, 3, 1, 4, 0, 0, 0, 3, 4, {}, 7},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st111_module};
        world r(f, w.state, w.scene, w.step);
        r.answers(0, 0, 0, 0);
        r.step_answer[10] = 1;
        // Builds the eight saves, R14 down to R8 and then the return address. Each holds a value
        // of its own, so a restore from the wrong place shows up: R14 must come back as
        // 0xA5A5000E.
        for (uint32_t v : {14u, 13u, 12u, 11u, 10u, 9u, 8u}) f.push_arg(0xA5A50000u + v);
        f.push_arg(0xA5A50001u);
        // Taken above the two locals. On return the stack must stand 32 bytes higher, the eight
        // saves of 4 bytes, with the locals dropped as well.
        const uint32_t sp = f.c.r[15];
        f.push_arg(0);
        f.push_arg(0);
        f.c.r[14] = RECORD, f.c.r[13] = 0, f.c.r[9] = 2, f.c.r[8] = k0::STORY_EVENT;
        // The entries from 0x0609956C on lie in the scenes' part, where R10 to R12 hold other
        // values than in the stage states' part before it. A new row needs the set that belongs to
        // its address.
        const bool scenes = w.entry >= 0x0609956C;
        f.c.r[10] = scenes ? game::SPAWN : 0xBAD;
        f.c.r[11] = scenes ? 255 : game::F_060621BC;
        f.c.r[12] = scenes ? game::F_060620F6 : game::F_0606261A;
        // At 0x06099670, for instance, R2 and R3 are the two sides of the window comparison: 5 and
        // 5 go on to step 2 with three spawns, 5 and 6 stay at step 1.
        f.c.r[0] = w.r0, f.c.r[2] = w.r2, f.c.r[3] = w.r3;
        // R4 points at slot 0's command byte, so a store at R4 + 2 is slot 2's.
        f.c.r[4] = RECORD + 12;
        f.put32(RECORD + 52, 0);
        f.run_raw(w.entry);
        EXPECT_EQ(gt_hex(f.c.next), "A5A50001");
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp + 32));
        EXPECT_EQ(gt_hex(f.c.r[14]), "A5A5000E");
        EXPECT_EQ(f.get8(RECORD + 10), w.state_after);
        EXPECT_EQ(f.get8(RECORD + 11), w.step_after);
        EXPECT_EQ(r.calls(), w.calls);
        // Shows how much of a list was still ahead: the entry inside scene 1's list runs 7 of its
        // 9 commands, and an entry past the list runs none.
        EXPECT_EQ(r.step_slots().size(), w.steps);
        if (w.entry == 0x06099770) {
            for (uint32_t s : {0u, 1u, 2u}) EXPECT_EQ(f.get8(RECORD + 12 + s), 2u);
        }
        if (w.entry == 0x060997F2) {
            EXPECT_EQ(f.get8(RECORD + 14), 14u);
            EXPECT_EQ(f.get8(RECORD + 13), 14u);
            EXPECT_EQ(f.get8(RECORD + 12), 0u) << "slot 0's was written before";
        }
        // R2 is the timer already counted down. It is stored as it comes, 5 staying 5, and 0 moves
        // on to step 9 and queues the message.
        if (w.entry == 0x06099866) {
            EXPECT_EQ(f.get32(RECORD + 52), w.r2);
        }
    }
}

}  // namespace
