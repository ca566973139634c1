// The event script: the opening, the entrance's trigger and steps, the ending's trigger and steps, the
// slots stepped in each phase, and the entries inside the routine.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "guest/st072/st072.h"
#include "st072_rig.h"

namespace {

constexpr uint32_t TASK = 0x060C3000u;  // the event task
// The blocks are spaced so that the 440-byte fills cannot overlap. Spawned records lie 0x200
// apart, so the six of the entrance end at 0x060C4BB8; a ninth spawn in one rig would land on
// PANEL.
constexpr uint32_t BOSS = 0x060C3400u, LEADER = 0x060C3800u, SPAWNED = 0x060C4000u, PANEL = 0x060C5000u;
constexpr uint32_t CHAR1 = 0x060C6000u;  // character 1's actor, in slot 3
// Offsets into the task. CMD holds one byte per slot and VALUE one 32-bit word per slot, so slot 7
// has its command at TASK + 19 and its value at TASK + 108.
constexpr uint32_t STATE = 10, STEP = 11, CMD = 12, TIMER = 52, TARGET = 56, CENTRE = 68, WIDTH_TARGET = 76,
                   VALUE = 80;
// These positions carry 20 fraction bits: the 1.0 in the trigger rows is 0x00100000.
constexpr uint32_t LIMIT_L = game::CAMERA + 400, LIMIT_R = game::CAMERA + 404, EDGE_L = game::CAMERA + 408,
                   EDGE_R = game::CAMERA + 412;

// Holds the guest memory and the stubs' answers. The stubs capture this and read the fields when
// they are called, so a test can change an answer between two frames. For the same reason a rig
// must stay where it was built and not be copied.
struct script_rig {
    guest_fixture f{&st072_module};
    // The script reads 1 as the report it waits for and -1 as an empty slot.
    std::map<uint32_t, int32_t> result;  // the command step's result per slot (default 0)
    // Raw return values of the stubs below. Mind idle: the waiting steps go on when it is 0, and
    // the default 1 holds them. A nonzero busy blocks the entrance, and occupied 0 says that the
    // queried slots are empty.
    uint32_t busy = 0, queued = 0, idle = 1, occupied = 1, choice = 0;
    uint32_t spawns = 0;
    std::vector<call_rec> steps;  // the command steps, in order

    script_rig(uint8_t state, uint8_t phase = 0, uint8_t step = 0) {
        st072_runtime(f);
        // The fills come first, because the pointers and bytes stored below lie inside the cleared
        // ranges.
        f.fill(TASK, TASK + 240, 0);
        f.fill(k0::STORY_ACTORS, k0::STORY_ACTORS + 128, 0);
        for (uint32_t a : {BOSS, LEADER, CHAR1}) f.fill(a, a + 440, 0);
        f.put32(k0::STORY_ACTORS, LEADER);
        f.put32(k0::STORY_ACTORS + 4 * 7, BOSS);
        f.put32(k0::STORY_ACTORS + 4 * 3, CHAR1);
        // The five characters get slots 3 to 7, which is the run that follows slot 0 in the
        // expected step lists. Slot 7 is also the boss's entry in STORY_ACTORS.
        for (uint32_t i = 0; i < 5; ++i) f.put32(game::FIXED_SLOTS + 4 * i, 3 + i);
        f.put8(TASK + STATE, state);
        f.put8(TASK + STEP, step);
        f.put8(k0::STORY_EVENT, phase);
        f.put8(k0::DIFFICULTY, 0);
        // With these defaults the edge plus 1.0 is 0x01100000, well short of the limit 0x04000000,
        // so a test starts the entrance only by changing them or occupied.
        f.put32(EDGE_R, 0x01000000);
        f.put32(LIMIT_R, 0x04000000);
        // Logs the call in steps instead of running a command. The record's addr field is reused
        // for the slot number from R4, and pr keeps the return address, which tells the call sites
        // apart.
        f.stub(st072::F_06099CC4, [this](sh2_ctx &c) {
            steps.push_back(call_rec{});
            steps.back().addr = c.r[4];
            steps.back().r[6] = c.r[6];
            steps.back().pr = c.pr;
            auto it = result.find(c.r[4]);
            c.r[0] = it == result.end() ? 0u : (uint32_t)it->second;
        });
        f.stub(game::F_06062568, [this](sh2_ctx &c) { c.r[0] = busy; });
        f.stub(game::F_06064C34, [this](sh2_ctx &c) { c.r[0] = queued; });
        f.stub(game::F_06064C3E, [this](sh2_ctx &c) { c.r[0] = choice; });
        f.stub(game::F_060624B0, [this](sh2_ctx &c) { c.r[0] = idle; });
        f.stub(game::F_0606352A, [this](sh2_ctx &c) { c.r[0] = occupied; });
        // Hands out a fresh zeroed record per call, so the n-th spawn of a rig is found at SPAWNED
        // + 0x200 * n and holds only what the script wrote. The counter is not reset by run().
        f.stub(game::F_060620F6, [this](sh2_ctx &c) {
            c.r[0] = SPAWNED + 0x200 * spawns++;
            f.fill(c.r[0], c.r[0] + 440, 0);
        });
        // The halfword starts as all ones so that bits cleared by the script show up: 0xFFFF
        // becomes 0xFFFC.
        f.stub(game::F_06061B94, [this](sh2_ctx &c) {
            c.r[0] = PANEL;
            f.put16(c.r[0] + 128, 0xFFFF);
        });
        // These need no answer; they are stubbed so that the tests can count the calls and look at
        // their arguments.
        for (uint32_t a :
             {game::F_06064B84, game::F_06064BAA, game::F_06064BD6, game::F_060621BC, game::F_0606261A,
              game::F_060625CC, game::F_06061C5E, k0::F_06008714, k0::F_060086D4, k0::F_060089BA})
            f.stub(a);
    }
    // Runs one frame. Both logs are emptied first, so counts and arguments always belong to the
    // latest frame, while guest memory and the stub answers carry over from frame to frame.
    void run(uint32_t entry = st072::F_06099524) {
        f.calls.clear();
        steps.clear();
        f.c.r[4] = TASK;
        f.run(entry);
    }
    // Lists the slots in call order and keeps repeats, since slot 7 is stepped twice during the
    // entrance.
    std::vector<uint32_t> stepped() const {
        std::vector<uint32_t> v;
        for (const call_rec &c : steps) v.push_back(c.addr);
        return v;
    }
    size_t count(uint32_t addr) const { return calls_to(f, addr).size(); }
    uint8_t cmd(uint32_t slot) const { return f.get8(TASK + CMD + slot); }
};

TEST(St072Script, OpeningOnceThenFreePlayWhenSlotZeroReports) {
    script_rig r(0);
    // Values the script would not store itself, so that the setup's writes can be seen here and
    // their absence in the second frame.
    r.f.put32(game::CAMERA + 388, 0x12345678);
    r.f.put32(game::CAMERA + 396, 0x9999);
    r.run();
    EXPECT_EQ(r.f.get8(k0::STORY_EVENT), 1u);
    EXPECT_EQ(gt_hex(r.f.get32(game::CAMERA + 388)), "03000000");
    EXPECT_EQ(r.f.get32(game::CAMERA + 396), 0u);
    for (uint32_t s : {0u, 1u, 2u}) EXPECT_EQ(r.cmd(s), 3u) << s;
    // The state moves on at once, while the phase byte stays 1 until slot 0 reports. It is the
    // phase that keeps the opening's slots being stepped.
    EXPECT_EQ(r.f.get8(TASK + STATE), 1u);
    // The opening's slots are stepped in the same frame: slot 0, then the characters' slots.
    EXPECT_EQ(r.stepped(), (std::vector<uint32_t>{0, 3, 4, 5, 6, 7}));
    // An assert, because the lines below index steps.
    ASSERT_EQ(r.steps.size(), 6u);
    for (uint32_t i = 1; i < 6; ++i) EXPECT_EQ(r.steps[i].r[6], i) << "character " << i;
    // The return addresses show that slot 0 has a call of its own and the characters' slots come
    // from another place in the routine.
    EXPECT_EQ(gt_hex(r.steps[0].pr), "06099C66");
    EXPECT_EQ(gt_hex(r.steps[5].pr), "06099C9A");
    // The next frame sets nothing up again; slot 0 reporting 1 ends the opening.
    r.f.put32(game::CAMERA + 388, 0x12345678);
    // Keeps slots 12 to 15 occupied, so that state 1 does not go on to the entrance while the
    // opening is checked.
    r.occupied = 1;
    r.result[3] = 1;  // another slot's 1 does not count
    r.run();
    EXPECT_EQ(gt_hex(r.f.get32(game::CAMERA + 388)), "12345678");
    EXPECT_EQ(r.f.get8(k0::STORY_EVENT), 1u);
    r.result[0] = 1;
    r.run();
    EXPECT_EQ(r.f.get8(k0::STORY_EVENT), 0u);
    EXPECT_EQ(r.f.get8(TASK + STEP), 1u);
    r.run();
    EXPECT_TRUE(r.steps.empty()) << "free play: no slot stepped";
}

// The entrance starts when the checks are allowed and either slots 12 to 15 are empty or the right
// edge plus 1.0 has reached the right limit. Each row gets a new rig in state 1, so nothing
// carries over.
TEST(St072Script, EntranceTrigger) {
    struct row {
        const char *name;
        uint32_t busy, occupied, edge, limit;
        bool starts;
    };
    // The boundary is inclusive: 0x03F00000 + 0x00100000 equals 0x04000000 and starts, while
    // 0x03EFFFFF gives 0x03FFFFFF and does not. The edge 0x80000000 would pass an unsigned
    // comparison. In the last row both conditions hold, so only busy can stop it.
    const row rows[] = {
        {"slots 12..15 empty", 0, 0, 0x01000000, 0x04000000, true},
        {"edge + 1.0 at the limit", 0, 2, 0x03F00000, 0x04000000, true},
        {"edge + 1.0 past the limit", 0, 2, 0x03F80000, 0x04000000, true},
        {"just short", 0, 2, 0x03EFFFFF, 0x04000000, false},
        {"signed: a negative edge is short", 0, 2, 0x80000000, 0x04000000, false},
        {"the checks not allowed", 1, 0, 0x05000000, 0x04000000, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        script_rig r(1);
        r.busy = w.busy, r.occupied = w.occupied;
        r.f.put32(EDGE_R, w.edge);
        r.f.put32(LIMIT_R, w.limit);
        r.run();
        EXPECT_EQ(r.f.get8(TASK + STATE), w.starts ? 2u : 1u);
        EXPECT_EQ(r.f.get8(k0::STORY_EVENT), w.starts ? 2u : 0u);
        EXPECT_EQ(r.count(game::F_060621BC), w.starts ? 1u : 0u);
        EXPECT_EQ(r.count(game::F_0606261A), w.starts ? 1u : 0u);
        // The query's arguments are checked only where the trigger is allowed; 12 and 15 are the
        // first and last slot asked about.
        if (w.busy == 0) {
            const auto q = calls_to(r.f, game::F_0606352A);
            ASSERT_EQ(q.size(), 1u);
            EXPECT_EQ(q[0].r[4], 12u);
            EXPECT_EQ(q[0].r[5], 15u);
        }
        // The entrance's block runs in the frame of its start.
        EXPECT_EQ(r.steps.size(), w.starts ? 18u : 0u);
    }
}

// Step 0 of the entrance with idle at 0, so the spawns happen in this one frame. It checks the
// order of the stepped slots, the moved limit and target, and the arguments and facing of the six
// spawns.
TEST(St072Script, EntranceSlotsAndSpawns) {
    script_rig r(2, 2, 0);
    r.idle = 0;
    r.f.put32(LIMIT_R, 0x04000000);
    r.f.put32(TASK + WIDTH_TARGET, 77);
    // Nonzero leftovers in the shared spawn request; the script has to clear them, as the checks
    // at the end show.
    r.f.put8(game::SPAWN + 1, 9);
    r.f.put16(game::SPAWN + 8, 9);
    r.result[7] = 5;
    r.run();
    EXPECT_EQ(r.stepped(),
              (std::vector<uint32_t>{0, 3, 4, 5, 6, 7, 7, 8, 9, 10, 12, 13, 14, 15, 16, 17, 18, 19}));
    // Index 6 is the second visit to slot 7. It comes from its own call site and passes 0xFF in
    // R6, where the first visit passed the character number 5.
    EXPECT_EQ(gt_hex(r.steps[6].pr), "0609993A");
    EXPECT_EQ(gt_hex(r.steps[12].pr), "0609996C");
    EXPECT_EQ(r.steps[6].r[6], 0xFFu);
    EXPECT_EQ(gt_hex(r.f.get32(LIMIT_R)), "09000000");
    EXPECT_EQ(gt_hex(r.f.get32(TASK + TARGET)), "0B000000");
    EXPECT_EQ(r.f.get32(TASK + WIDTH_TARGET), 0u);
    struct spawn {
        uint32_t kind, slot, x, z;
        uint8_t facing;
    };
    // In spawn order. The target is 0x0B000000, so the boss stands 0x01000000 past it, the guard
    // 0x00200000, and the two pairs 0x00600000 and 0x01A00000. Within a pair only the depth
    // differs.
    const spawn spawns[] = {{26, 7, 0x0C000000, 0x00600000, 1},  {14, 8, 0x0B200000, 0, 1},
                            {23, 16, 0x0B600000, 0x00600000, 0}, {23, 17, 0x0B600000, 0x00C00000, 0},
                            {23, 18, 0x0CA00000, 0x00600000, 1}, {23, 19, 0x0CA00000, 0x00C00000, 1}};
    const auto got = calls_to(r.f, game::F_060620F6);
    ASSERT_EQ(got.size(), 6u);
    for (size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(got[i].r[4], spawns[i].kind);
        EXPECT_EQ(got[i].r[5], spawns[i].slot);
        EXPECT_EQ(gt_hex(got[i].r[6]), gt_hex(spawns[i].x));
        EXPECT_EQ(gt_hex(got[i].r[7]), gt_hex(spawns[i].z));
        EXPECT_EQ(r.f.get8(SPAWNED + 0x200 * i + act::FACING), spawns[i].facing);
    }
    EXPECT_EQ(r.f.get8(SPAWNED + act::ACTION), 1u) << "the boss's first action";
    EXPECT_EQ(gt_hex(got[0].pr), "06099A3C");
    EXPECT_EQ(gt_hex(got[5].pr), "06099AA6");
    // The spawns share one request block, so after the frame only the last value stored here can
    // be seen.
    EXPECT_EQ(r.f.get8(game::SPAWN + 6), 1u) << "35 for the boss, then 1";
    EXPECT_EQ(r.f.get8(game::SPAWN + 1), 0u);
    EXPECT_EQ(r.f.get16(game::SPAWN + 8), 0u);
    EXPECT_EQ(r.f.get8(TASK + STEP), 1u);
}

// The entrance's steps 1 to 5, driven frame by frame.
TEST(St072Script, EntranceStepsToFreePlay) {
    script_rig r(2, 2, 1);
    // Target and centre start apart to hold step 1; it goes on once they are equal.
    r.f.put32(TASK + TARGET, 0x0B000000);
    r.f.put32(TASK + CENTRE, 0x0A000000);
    r.run();
    EXPECT_EQ(r.f.get8(TASK + STEP), 1u) << "the framing has not arrived";
    r.f.put32(TASK + CENTRE, 0x0B000000);
    r.run();
    for (uint32_t s : {10u, 9u, 2u, 1u, 0u}) EXPECT_EQ(r.cmd(s), 4u) << s;
    for (uint32_t s : {12u, 13u, 14u, 15u}) {
        EXPECT_EQ(r.cmd(s), 11u) << s;
        EXPECT_EQ(r.f.get32(TASK + VALUE + 4 * s), 1u) << s;
    }
    EXPECT_EQ(r.f.get8(TASK + STEP), 2u);
    r.idle = 0;
    r.run();
    const auto msg = calls_to(r.f, game::F_06064B84);
    ASSERT_EQ(msg.size(), 1u);
    EXPECT_EQ(msg[0].r[4], 1u);
    EXPECT_EQ(r.f.get32(TASK + TIMER), 112u);
    EXPECT_EQ(r.f.get8(TASK + STEP), 3u);
    // The fade: level timer / 16, 112 frames, then track 12 and the commands.
    r.queued = 0x10000;  // only the low half counts
    // The timer goes from 112 to 1 here. The log holds just the last of these frames, which began
    // with the timer at 2, hence level 2 / 16 = 0.
    for (int i = 0; i < 111; ++i) r.run();
    EXPECT_EQ(r.f.get8(TASK + STEP), 3u);
    EXPECT_EQ(r.count(k0::F_06008714), 0u);
    const auto lv = calls_to(r.f, k0::F_060086D4);
    ASSERT_EQ(lv.size(), 1u);
    EXPECT_EQ(lv[0].r[4], 0u) << "timer 2: level 0";
    EXPECT_EQ(lv[0].r[5], 0u);
    // Set before the frame that ends the fade, because that frame copies the boss's position into
    // the target.
    r.f.put32(BOSS + act::X, 0x0D000000);
    r.run();
    const auto play = calls_to(r.f, k0::F_06008714);
    ASSERT_EQ(play.size(), 1u);
    EXPECT_EQ(play[0].r[4], 12u);
    EXPECT_EQ(play[0].r[5], 15u);
    EXPECT_EQ(r.cmd(7), 7u);
    EXPECT_EQ(r.f.get32(TASK + VALUE + 4 * 7), 128u);
    for (uint32_t s : {16u, 17u, 18u, 19u}) EXPECT_EQ(r.cmd(s), 6u) << s;
    EXPECT_EQ(r.cmd(8), 5u);
    EXPECT_EQ(gt_hex(r.f.get32(TASK + TARGET)), "0D000000");
    EXPECT_EQ(r.f.get32(TASK + TIMER), 64u);
    EXPECT_EQ(r.f.get8(TASK + STEP), 4u);
    // Step 4 counts only while the boss reports 1.
    r.run();
    EXPECT_EQ(r.f.get32(TASK + TIMER), 64u);
    r.result[7] = 1;
    r.f.put32(LEADER + act::X, 0x05000000);
    // 64 frames with the boss reporting 1 use up the timer. The target is then the leader's
    // position plus 0x00600000: 0x05000000 becomes 0x05600000.
    for (int i = 0; i < 64; ++i) r.run();
    EXPECT_EQ(gt_hex(r.f.get32(TASK + TARGET)), "05600000");
    EXPECT_EQ(r.f.get8(TASK + STEP), 5u);
    // Step 5 on arrival: free play, the boss's task and panel, the new limits.
    r.f.put32(TASK + CENTRE, 0x05600000);
    // With these edges the left limit ends 0x04800000 below the left edge, which wraps to the
    // negative 0xFC800000, and the right limit 0x01800000 above the right edge.
    r.f.put32(EDGE_L, 0x01000000);
    r.f.put32(EDGE_R, 0x02400000);
    r.f.put8(BOSS + 279, 9);
    r.run();
    EXPECT_EQ(r.f.get8(k0::STORY_EVENT), 0u);
    EXPECT_EQ(calls_to(r.f, game::F_060625CC).size(), 1u) << "the listed actors re-marked";
    const auto task = calls_to(r.f, game::F_06061C5E);
    ASSERT_EQ(task.size(), 1u);
    EXPECT_EQ(gt_hex(task[0].r[4]), gt_hex(BOSS));
    EXPECT_EQ(task[0].r[5], 31u);
    EXPECT_EQ(gt_hex(r.f.get16(PANEL + 128)), "0000FFFC");
    EXPECT_EQ(r.f.get8(BOSS + 260), 1u);
    EXPECT_EQ(r.f.get8(BOSS + 279), 0u);
    EXPECT_EQ(gt_hex(r.f.get32(LIMIT_L)), "FC800000");
    EXPECT_EQ(gt_hex(r.f.get32(LIMIT_R)), "03C00000");
    EXPECT_EQ(r.f.get8(TASK + STEP), 6u);
}

// Starts from state 2 in free play with slots 12 to 15 empty, which begins the ending. The fade,
// the wait for the slots and the guard's spawn then all happen within step 0.
TEST(St072Script, EndingTriggerAndFade) {
    script_rig r(2);
    r.occupied = 0;
    r.idle = 1;
    r.run();
    EXPECT_EQ(r.f.get8(k0::STORY_EVENT), 3u);
    EXPECT_EQ(r.f.get8(TASK + STATE), 4u);
    EXPECT_EQ(r.stepped(), (std::vector<uint32_t>{0, 3, 4, 5, 6, 7, 8, 9, 10}));
    // The first frame of the ending already faded once (112 -> 111).
    EXPECT_EQ(r.f.get32(TASK + TIMER), 111u);
    const auto lv = calls_to(r.f, k0::F_060086D4);
    ASSERT_EQ(lv.size(), 1u);
    EXPECT_EQ(lv[0].r[4], 7u) << "level 112 / 16";
    EXPECT_EQ(lv[0].r[5], 7u);
    // 110 frames bring the timer from 111 to 1, so the next one is the frame that ends the fade.
    for (int i = 0; i < 110; ++i) r.run();
    EXPECT_EQ(r.count(k0::F_060089BA), 0u);
    r.run();
    EXPECT_EQ(r.count(k0::F_060089BA), 1u) << "the pause when the fade ends";
    // Track 23 is asked for on every frame until the slots stand idle.
    for (int i = 0; i < 3; ++i) r.run();
    // The log covers one frame, so a count of 1 after three frames means one request per frame.
    EXPECT_EQ(r.count(k0::F_06008714), 1u);
    EXPECT_EQ(calls_to(r.f, k0::F_06008714)[0].r[4], 23u);
    EXPECT_EQ(r.f.get8(TASK + STEP), 0u);
    r.idle = 0;
    r.f.put32(TASK + TARGET, 0x05000000);
    r.f.put32(LIMIT_R, 0x06000000);
    r.run();
    const auto sp = calls_to(r.f, game::F_060620F6);
    ASSERT_EQ(sp.size(), 1u);
    EXPECT_EQ(sp[0].r[4], 14u);
    EXPECT_EQ(sp[0].r[5], 8u);
    EXPECT_EQ(gt_hex(sp[0].r[6]), "06100000");
    EXPECT_EQ(gt_hex(r.f.get32(LIMIT_R)), "0A000000");
    EXPECT_EQ(r.f.get8(SPAWNED + act::FACING), 1u);
    EXPECT_EQ(r.f.get8(TASK + STEP), 1u);
}

// The ending's steps 1 to 8.
TEST(St072Script, EndingStepsToTheStageEnd) {
    struct row {
        const char *name;
        uint8_t difficulty;
        bool char1_there;
    };
    const row rows[] = {{"lowest difficulty, character 1 there", 0, true},
                        {"difficulty 2, spawned", 2, false}};
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        script_rig r(4, 3, 1);
        r.f.put8(k0::DIFFICULTY, w.difficulty);
        // A null entry in STORY_ACTORS is how the script learns that character 1 is absent and
        // must be spawned.
        if (!w.char1_there) r.f.put32(k0::STORY_ACTORS + 4 * 3, 0);
        // Equal values are enough to count as arrived; the 7 itself has no meaning.
        r.f.put32(TASK + TARGET, 7);
        r.f.put32(TASK + CENTRE, 7);
        r.run();
        // Unlike the entrance, the ending also gives the command to slot 3, character 1's.
        for (uint32_t s : {10u, 9u, 2u, 1u, 3u, 0u}) EXPECT_EQ(r.cmd(s), 4u) << s;
        EXPECT_EQ(r.f.get8(TASK + STEP), 2u);
        r.idle = 0;
        r.run();
        EXPECT_EQ(calls_to(r.f, game::F_06064B84).at(0).r[4], 2u);
        r.run();
        EXPECT_EQ(r.f.get8(TASK + STEP), 4u);
        EXPECT_EQ(r.count(game::F_060620F6), w.char1_there ? 0u : 1u);
        if (!w.char1_there) {
            const call_rec s = calls_to(r.f, game::F_060620F6)[0];
            EXPECT_EQ(s.r[4], 1u);
            EXPECT_EQ(s.r[5], 3u);
            // Adding 0xFE800000 wraps around and so subtracts 0x01800000: the spawn is placed left
            // of the screen's left edge.
            EXPECT_EQ(gt_hex(s.r[6]), gt_hex(r.f.get32(EDGE_L) + 0xFE800000u));
            EXPECT_EQ(gt_hex(s.r[7]), "00600000");
            // The spawn stub returns a record but does not enter it in STORY_ACTORS, so the test
            // does that before step 4 looks for the character.
            r.f.put32(k0::STORY_ACTORS + 4 * 3, CHAR1);
        }
        r.result[0] = 1;  // only character 1's result counts
        r.run();
        EXPECT_EQ(r.f.get8(TASK + STEP), 4u);
        r.result[3] = 1;
        r.f.put32(CHAR1 + act::X, 0x02340000);
        r.run();
        EXPECT_EQ(r.cmd(1), 8u);
        EXPECT_EQ(r.cmd(2), 8u);
        EXPECT_EQ(r.cmd(8), 2u);
        // VALUE + 32 is slot 8's word. It receives character 1's position together with command 2,
        // and the next frame replaces them with command 10 and value 0.
        EXPECT_EQ(gt_hex(r.f.get32(TASK + VALUE + 32)), "02340000");
        r.run();
        EXPECT_EQ(r.cmd(8), 10u);
        EXPECT_EQ(r.f.get32(TASK + VALUE + 32), 0u);
        EXPECT_EQ(r.f.get8(TASK + STEP), 6u);
        // Step 6 waits for slot 8 to be empty.
        r.run();
        EXPECT_EQ(r.f.get32(TASK + TIMER), 112u);
        r.result[8] = -1;
        // The timer was already 112 but did not move while slot 8 was in use. Now that it reports
        // empty, 112 frames take it to 0, and the last of them makes the call checked below.
        for (int i = 0; i < 112; ++i) r.run();
        EXPECT_EQ(calls_to(r.f, k0::F_06008714).at(0).r[4], 6u);
        EXPECT_EQ(r.cmd(1), 9u);
        EXPECT_EQ(r.f.get8(TASK + STEP), 7u);
        r.run();
        const auto cur = calls_to(r.f, game::F_06064BD6);
        ASSERT_EQ(cur.size(), 1u);
        EXPECT_EQ(cur[0].r[4], 6u);
        EXPECT_EQ(cur[0].r[5], 24u);
        r.choice = 0x10000;
        // The stage end comes on the 32nd frame, so 31 frames must leave STORY_END at 0.
        for (int i = 0; i < 31; ++i) r.run();
        EXPECT_EQ(r.f.get8(k0::STORY_END), 0u);
        r.run();
        EXPECT_EQ(r.f.get8(k0::STORY_END), 0xFFu);
        EXPECT_EQ(r.f.get8(k0::AVAILABLE + 14), w.difficulty ? 1u : 0u);
        EXPECT_EQ(r.f.get8(k0::AVAILABLE + 26), w.difficulty ? 1u : 0u);
        EXPECT_EQ(r.f.get8(TASK + STEP), 9u);
    }
}

// Entries inside the routine, entered with its frame and registers.
TEST(St072Script, EntriesInsideTheRoutine) {
    // Builds the stack frame the routine expects when entered midway: eight saved words with the
    // return address lowest, then 8 bytes of locals. The exit has to drop the locals and pop all
    // eight words, which leaves R15 at sp + 32. R8 to R14 hold what the skipped start would have
    // loaded.
    auto enter = [](script_rig &r, uint32_t entry, uint32_t r11 = 0xFF) {
        for (int k = 7; k >= 0; --k) r.f.push_arg(0xA5A50000u + k);
        const uint32_t sp = r.f.c.r[15];
        r.f.c.r[15] -= 8;
        r.f.put32(r.f.c.r[15], 0);
        r.f.put32(r.f.c.r[15] + 4, 0);
        r.f.c.r[14] = TASK, r.f.c.r[13] = 1, r.f.c.r[12] = 0, r.f.c.r[8] = game::CAMERA;
        r.f.c.r[9] = k0::STORY_EVENT, r.f.c.r[10] = game::SPAWN, r.f.c.r[11] = r11;
        r.f.run_raw(entry);
        EXPECT_EQ(gt_hex(r.f.c.next), "A5A50000") << "returns through the frame's PR";
        EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(sp + 32));
    };
    // 06099594: R2 at or past R0 starts the entrance.
    script_rig a(1);
    // Equal values test the inclusive side of the comparison.
    a.f.c.r[0] = 5, a.f.c.r[2] = 5;
    enter(a, 0x06099594);
    EXPECT_EQ(a.f.get8(TASK + STATE), 2u);
    // 06099770: R0 into the bytes at R4 + 10, 9, 2, 1, R2 and 0.
    script_rig b(4);
    b.f.c.r[4] = TASK + 12, b.f.c.r[0] = 6, b.f.c.r[2] = 5;
    enter(b, 0x06099770);
    for (uint32_t s : {10u, 9u, 2u, 1u, 5u, 0u}) EXPECT_EQ(b.cmd(s), 6u) << s;
    EXPECT_EQ(b.f.get8(TASK + STEP), 2u);
    // 06099670: the step in R0, not the byte.
    script_rig d(4, 0, 2);
    d.f.c.r[0] = 5;
    enter(d, 0x06099670);
    EXPECT_EQ(d.cmd(8), 10u) << "step 5 ran";
    // 06099A48: the boss's action byte through R4 + R0, then the guard through R2 at target + R3.
    script_rig g(2);
    g.f.put32(TASK + TARGET, 0x01000000);
    g.f.c.r[4] = BOSS, g.f.c.r[0] = 86, g.f.c.r[5] = 8, g.f.c.r[2] = game::F_060620F6;
    g.f.c.r[3] = 0x00300000, g.f.c.r[7] = 0;
    enter(g, 0x06099A48);
    EXPECT_EQ(g.f.get8(BOSS + 86), 1u);
    EXPECT_EQ(g.f.get8(BOSS + act::FACING), 1u);
    const auto sp = calls_to(g.f, game::F_060620F6);
    // Five spawns and not six, because the boss's own spawn lies before this entry. The first
    // guard x is the target 0x01000000 plus R3's 0x00300000.
    ASSERT_EQ(sp.size(), 5u);
    EXPECT_EQ(gt_hex(sp[0].r[6]), "01300000");
    EXPECT_EQ(sp[0].r[4], 14u);
    EXPECT_EQ(gt_hex(sp[0].pr), "06099A5A");
    // 06099B48: the level from R11 / 8.
    script_rig h(2);
    // The timer would give level 0 (9 / 16), so level 10 can only come from R11: 0x50 / 8. The
    // timer still counts down to 8.
    h.f.put32(TASK + TIMER, 9);
    h.f.put8(TASK + STEP, 3);
    enter(h, 0x06099B48, 0x50);
    EXPECT_EQ(calls_to(h.f, k0::F_060086D4).at(0).r[4], 10u);
    EXPECT_EQ(h.f.get32(TASK + TIMER), 8u);
    // 06099BCA: T clear leaves the timer.
    script_rig t(2);
    t.f.put32(TASK + TIMER, 1);
    t.f.c.t = 0;
    enter(t, 0x06099BCA);
    EXPECT_EQ(t.f.get32(TASK + TIMER), 1u);
    // The same rig can be entered again, as the first pass left the stack balanced. With T set,
    // the timer's last tick ends the wait; the step byte was 0, so 5 is stored outright and not
    // counted up.
    t.f.c.t = 1;
    enter(t, 0x06099BCA);
    EXPECT_EQ(t.f.get8(TASK + STEP), 5u);
}

}  // namespace
