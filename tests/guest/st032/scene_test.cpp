// The scene routine: the section states that start the four scenes, the command steps of each phase
// block, and the phase scripts frame by frame (waits, countdowns, spawns, messages, music, the camera).
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st032/module.h"
#include "guest/st032/st032.h"
#include "harness/guest_fixture.h"

namespace {

// The scene record handed to the routine in R4. The offsets used here are +10 the section state,
// +11 the step, +12 one command byte per slot, +48 a second countdown, +52 the timer, +56 the X
// the camera is sent to and +80 one 32-bit operand per slot. With slots 0-16 the operands end at
// +148, inside the 240 bytes the rig clears.
constexpr uint32_t REC = 0x060C4000u;
constexpr uint32_t OBJ39 = 0x060C4800u;   // the stage object of actor slot 39
constexpr uint32_t POOL = 0x060C8000u;    // spawned actors, 0x200 apart
constexpr uint32_t TASKS = 0x060D0000u;   // display tasks, 0x100 apart
constexpr uint32_t BLOCK = 0x060D8000u;   // phase 2's scenery object
constexpr uint32_t PLACED = 0x060DA000u;  // actors a test puts in a slot, 0x200 apart
// X positions are 16.16 fixed point, so these are a right screen edge of 384.0 and a camera X of
// 256.0. They differ on purpose: a spawn measured from the edge cannot pass for one measured from
// the camera.
constexpr uint32_t EDGE = 0x01800000u, CAM_X = 0x01000000u;
// The phase number sits in a global of the kernel module, not in the record; 0 means that no phase
// is running.
constexpr uint32_t PHASE = k0::STORY_EVENT;

// The stage's phase-4 and phase-2 tables: step -> body.
constexpr uint32_t P4_BODIES[13] = {0x060997DA, 0x060998A0, 0x06099998, 0x060999F0, 0x06099A52,
                                    0x06099A88, 0x06099ABE, 0x06099B64, 0x06099B24, 0x06099B8C,
                                    0x06099BAC, 0x06099BE8, 0x06099C20};
// Entries 16 and 18 name the same body. Step 15 goes straight to 17, so PhaseTwoTalkAndExit
// reaches that body through entry 18 alone.
constexpr uint32_t P2_BODIES[19] = {0x0609A0C6, 0x0609A234, 0x0609A2B2, 0x0609A2EC, 0x0609A378,
                                    0x0609A3F0, 0x0609A550, 0x0609A5D6, 0x0609A624, 0x0609A6D8,
                                    0x0609A71C, 0x0609A78C, 0x0609A7CE, 0x0609A806, 0x0609A858,
                                    0x0609A8CE, 0x0609A9BC, 0x0609A928, 0x0609A9BC};

struct scene_rig {
    guest_fixture f{&st032_module};
    // An entry here wins over the command byte. The tests use -1 for a slot without an actor and 1
    // for a finished command; erasing the entry brings back the default, which is the command last
    // given to that slot.
    std::map<uint32_t, int32_t> status;  // command-step result by slot (default: the command byte)
    std::vector<std::pair<uint32_t, uint32_t>> steps;  // (slot, cast) of the command steps
    std::vector<uint32_t> queued, levels, tracks;
    // These are the raw R0 values the stubs return. For head and message the routine looks at the
    // low 16 bits alone, so 0xFFFF0000 counts as empty and 0x00010005 does not.
    uint32_t head = 0, busy = 0, held = 0, char1 = 0, others = 0, message = 0, pauses = 0;
    uint32_t block = BLOCK;
    int spawned = 0, tasks = 0;
    std::vector<std::vector<uint32_t>> spawns;  // kind, slot, X, Z

    // Starts the routine in the middle of a scene: section and phase choose the block, step the
    // table entry, timer the frames left. Section 5 reacts to nothing further, which is why the
    // phase tests pass it: the section states cannot then start another phase underneath them.
    scene_rig(uint8_t section, uint8_t phase, uint8_t step, uint32_t timer = 0) {
        // The jump tables hold 16-bit offsets from a base, not addresses. They are written into
        // guest memory because the routine looks its bodies up there; PhaseFourEndings relies on
        // that when it redirects one entry.
        for (int i = 0; i < 13; ++i) f.put16(st032::P4_CASES + 2 * i, P4_BODIES[i] - st032::P4_BASE);
        for (int i = 0; i < 19; ++i) f.put16(st032::P2_CASES + 2 * i, P2_BODIES[i] - st032::P2_BASE);
        f.fill(REC, REC + 240, 0);
        // 160 bytes are 40 actor pointers, slots 0 to 39, so the stage object's slot 39 is the
        // last one cleared. A zero pointer means an empty slot.
        f.fill(k0::STORY_ACTORS, k0::STORY_ACTORS + 160, 0);
        f.fill(POOL, POOL + 0x4000, 0);
        // 0x2200 bytes make 17 blocks of 0x200, one for each of slots 0 to 16. A higher slot given
        // to place() would land in memory that was not cleared.
        f.fill(PLACED, PLACED + 0x2200, 0);
        f.fill(TASKS, TASKS + 0x1000, 0);
        f.put8(REC + 10, section);
        f.put8(PHASE, phase);
        f.put8(REC + 11, step);
        f.put32(REC + 52, timer);
        f.put32(game::CAMERA + cam::EDGE_R, EDGE);
        f.put32(game::CAMERA + cam::X, CAM_X);
        // Five words naming the slots of the fixed characters, here 1 to 5. PARTY expects the same
        // numbers, and a test that changes a word must change its expected slots too.
        for (uint32_t i = 0; i < 5; ++i) f.put32(game::FIXED_SLOTS + 4 * i, 1 + i);
        // Stands in for the command step of one slot and logs the slot in R4 and the cast in R6.
        // The command byte is sign-extended, as the results are signed: a byte of 0xFF would read
        // as -1, the answer for an empty slot.
        f.stub(st032::F_0609ADBA, [this](sh2_ctx &c) {
            steps.push_back({c.r[4], c.r[6]});
            auto it = status.find(c.r[4]);
            c.r[0] = it != status.end() ? (uint32_t)it->second : (uint32_t)(int8_t)f.get8(REC + 12 + c.r[4]);
        });
        for (uint32_t a : {game::F_060621BC, game::F_0606261A, game::F_060626F0, game::F_060625CC,
                           game::F_06064BD6, game::F_06063B00, game::F_060620D0, game::F_0606F06C})
            f.stub(a);
        f.stub(game::F_06062568, [this](sh2_ctx &c) { c.r[0] = held; });
        f.stub(game::F_0606352A, [this](sh2_ctx &c) { c.r[0] = others; });
        f.stub(game::F_060624B0, [this](sh2_ctx &c) { c.r[0] = busy; });
        f.stub(game::F_06062588, [this](sh2_ctx &c) { c.r[0] = char1; });
        f.stub(game::F_06064C34, [this](sh2_ctx &c) { c.r[0] = head; });
        f.stub(game::F_06064C3E, [this](sh2_ctx &c) { c.r[0] = message; });
        f.stub(game::F_06064B84, [this](sh2_ctx &c) { queued.push_back(c.r[4]); });
        // Logs the level passed at each fade call. The check inside ties R4 to R5, so one number
        // per call is enough for the vectors the tests compare.
        f.stub(k0::F_060086D4, [this](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], c.r[5]);
            levels.push_back(c.r[4]);
        });
        f.stub(k0::F_06008714, [this](sh2_ctx &c) {
            EXPECT_EQ(c.r[5], 15u);
            tracks.push_back(c.r[4]);
        });
        f.stub(k0::F_060089BA, [this](sh2_ctx &) { ++pauses; });
        f.stub_ret(k0::F_060094F4, 3);
        f.stub(k0::F_06009478, [this](sh2_ctx &c) { c.r[0] = block; });
        // Hands out zeroed actors 0x200 apart and enters them in the slot table, replacing the
        // slot's former actor. Kind, slot, X and Z are logged but not stored in the actor, so its
        // X stays 0 unless the routine or the test writes it. The pool has room for 32 spawns.
        f.stub(game::F_060620F6, [this](sh2_ctx &c) {
            const uint32_t a = POOL + 0x200 * (uint32_t)spawned++;
            spawns.push_back({c.r[4], c.r[5], c.r[6], c.r[7]});
            f.put32(k0::STORY_ACTORS + 4 * (c.r[5] & 0xFF), a);
            c.r[0] = a;
        });
        // Display tasks come from TASKS in order of the calls. A test can therefore fill the first
        // task's words beforehand and see afterwards which bits the routine changed.
        f.stub(game::F_06061B94, [this](sh2_ctx &c) { c.r[0] = TASKS + 0x100 * (uint32_t)tasks++; });
    }
    // R4 is set again for each frame because a run leaves its own values in the registers.
    void frame() {
        f.c.r[4] = REC;
        f.run(st032::F_06099554);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    uint32_t step() const { return f.get8(REC + 11); }
    uint32_t cmd(uint32_t slot) const { return f.get8(REC + 12 + slot); }
    uint32_t operand(uint32_t slot) const { return f.get32(REC + 80 + 4 * slot); }
    uint32_t timer() const { return f.get32(REC + 52); }
    uint32_t phase() const { return f.get8(PHASE); }
    uint32_t actor(uint32_t slot) const { return f.get32(k0::STORY_ACTORS + 4 * slot); }
    // Puts an actor in a slot without a spawn, at a known X. It is not logged in spawns, and
    // placing the same slot again keeps the memory and changes just the X.
    void place(uint32_t slot, uint32_t x) {
        const uint32_t a = PLACED + 0x200 * slot;
        f.put32(k0::STORY_ACTORS + 4 * slot, a);
        f.put32(a + act::X, x);
    }
    int count(uint32_t addr) const {
        int n = 0;
        for (const call_rec &c : f.calls) n += c.addr == addr;
        return n;
    }
    std::vector<call_rec> calls_to(uint32_t addr) const {
        std::vector<call_rec> out;
        for (const call_rec &c : f.calls)
            if (c.addr == addr) out.push_back(c);
        return out;
    }
};

using slots = std::vector<std::pair<uint32_t, uint32_t>>;
// The expected order of the command steps: slot 0 with cast 0, then the five fixed slots with
// casts 1 to 5. The comparison covers the order as well as the pairs.
const slots PARTY = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}};
// Appends a phase's own slots, which are stepped after the party with cast 255. The order of the
// arguments matters: phases 3 and 4 step slot 9 before slot 7.
slots party_and(std::vector<uint32_t> more) {
    slots v = PARTY;
    for (uint32_t s : more) v.push_back({s, 255});
    return v;
}

TEST(St032Scene, SectionStatesStartThePhases) {
    // State 0: phase 1 at once, the camera placed, and phase 1's step 0 in the same frame.
    scene_rig r(0, 0, 0);
    r.frame();
    EXPECT_EQ(r.f.get8(REC + 10), 1u);
    EXPECT_EQ(r.phase(), 1u);
    EXPECT_EQ(gt_hex(r.f.get32(REC + 56)), "06000000");
    // Phases 2 to 4 still show their starting timer of 112 after the frame that starts them. Phase
    // 1 has already run step 0 by then, which set 272 and moved on to step 1.
    EXPECT_EQ(r.timer(), 272u) << "step 0 ran in the same frame";
    EXPECT_EQ(r.step(), 1u);
    EXPECT_EQ(r.count(game::F_060626F0), 1);
    EXPECT_EQ(r.steps, party_and({7, 10, 11, 12, 13, 14, 15, 16}));

    struct row {
        const char *name;
        uint8_t section;
        uint32_t held, obj_state, others;
        uint8_t waves;
        bool obj;
        uint8_t section_after, phase_after;
    };
    // clang-format off
    const row rows[] = {
        {"1: object at state 4 starts phase 2", 1, 0, 4, 0, 0, true, 2, 2},
        {"1: a scene still runs", 1, 1, 4, 0, 0, true, 1, 0},
        {"1: no object yet", 1, 0, 4, 0, 0, false, 1, 0},
        {"1: object in another state", 1, 0, 3, 0, 0, true, 1, 0},
        {"2: waves at 2, nobody in 8-31", 2, 0, 0, 0, 2, true, 3, 3},
        {"2: waves not 2", 2, 0, 0, 0, 1, true, 2, 0},
        {"2: actors left in 8-31", 2, 0, 0, 1, 2, true, 2, 0},
        {"2: a scene still runs", 2, 1, 0, 0, 2, true, 2, 0},
        {"3: the object appears", 3, 1, 0, 0, 0, true, 4, 0},
        {"3: no object", 3, 0, 0, 0, 0, false, 3, 0},
        {"3: the object at state 3: phase 4 a frame later", 3, 0, 3, 0, 0, true, 4, 0},
        {"4: object at state 3 starts phase 4", 4, 0, 3, 0, 0, true, 5, 4},
        {"4: object at state 4", 4, 0, 4, 0, 0, true, 4, 0},
        {"4: a scene still runs", 4, 1, 3, 0, 0, true, 4, 0},
        {"5: nothing more", 5, 0, 3, 0, 2, true, 5, 0},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        // Phase 0 with step 0x7F: no phase block runs unless the section state starts one, and the
        // step is outside the tables. A timer of 112 after the frame therefore comes from the
        // phase start.
        scene_rig s(w.section, 0, 0x7F);
        s.held = w.held;
        s.others = w.others;
        s.f.put8(k0::STORY_WAVES, w.waves);
        s.f.fill(OBJ39, OBJ39 + 8, 0);
        s.f.put16(OBJ39 + act::STATE, w.obj_state);
        // Without this write slot 39 holds a null pointer, the "no object" case. The object's
        // memory exists in both cases, so the routine has to judge by the pointer and not by the
        // state word.
        if (w.obj) s.f.put32(k0::STORY_ACTORS + 4 * 39, OBJ39);
        s.frame();
        EXPECT_EQ(s.f.get8(REC + 10), w.section_after);
        EXPECT_EQ(s.phase(), w.phase_after);
        if (w.phase_after != 0) {
            EXPECT_EQ(s.timer(), 112u);
            EXPECT_EQ(s.count(game::F_060621BC), 1);
            EXPECT_EQ(s.count(game::F_0606261A), 1);
        }
        // The question whether actors are left is checked where the other conditions for phase 3
        // hold. The range is inclusive, slots 8 to 31, and leaves out both the party and the stage
        // object in slot 39.
        if (w.section == 2 && w.waves == 2 && w.held == 0) {
            const call_rec *q = nullptr;
            for (const call_rec &c : s.f.calls)
                if (c.addr == game::F_0606352A) q = &c;
            ASSERT_NE(q, nullptr);
            EXPECT_EQ(q->r[4], 8u);
            EXPECT_EQ(q->r[5], 31u);
        }
    }
}

TEST(St032Scene, PhaseBlocksStepTheirSlotsAndIgnoreOtherSteps) {
    struct row {
        const char *name;
        uint8_t phase, step;
        slots want;
    };
    // Steps 5, 19, 4 and 13 are the values that phases 1, 2, 3 and 4 leave behind when their
    // scripts are done. 0x80 is -128 as a signed byte, so the lower bound is tested as well;
    // without a bound such a step would index outside the offset table.
    const row rows[] = {
        {"phase 4, step 13", 4, 13, party_and({9, 7})},
        {"phase 4, negative step", 4, 0x80, party_and({9, 7})},
        {"phase 3, step 4", 3, 4, party_and({9, 7})},
        {"phase 2, step 19", 2, 19, party_and({7, 8, 9, 10, 11, 12})},
        {"phase 1, step 5", 1, 5, party_and({7, 10, 11, 12, 13, 14, 15, 16})},
        {"no phase", 0, 0, {}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        scene_rig r(5, w.phase, w.step, 9);
        // Word 2 of the fixed slots is the fourth pair of the expected list, after the pair for
        // slot 0. That is why want[3] changes its slot while its cast stays 3.
        r.f.put32(game::FIXED_SLOTS + 8, 0);  // a fixed slot naming slot 0 is stepped as slot 0
        slots want = w.want;
        if (!want.empty()) want[3].first = 0;
        r.frame();
        EXPECT_EQ(r.steps, want);
        EXPECT_EQ(r.step(), w.step);
        // The timer of 9 must survive: a step outside the table may not count down, spawn, queue a
        // message or change the track, although the command steps of the slots still run.
        EXPECT_EQ(r.timer(), 9u);
        EXPECT_EQ(r.queued.size() + r.spawns.size() + r.tracks.size(), 0u);
    }
    // The results land in the frame: phase 1 reads slot 10's from its own place.
    scene_rig r(5, 1, 2);
    // The result is set before the frame, and step 2 acts on it in that same frame. The command
    // steps must therefore run before the phase body, which reads what they have just stored.
    r.status[10] = -1;
    r.frame();
    EXPECT_EQ(r.step(), 3u);
    ASSERT_EQ(r.spawns.size(), 1u);
    EXPECT_EQ(r.spawns[0], (std::vector<uint32_t>{33, 7, EDGE + 0x800000, 0}));
}

TEST(St032Scene, PhaseOne) {
    scene_rig r(5, 1, 1, 272);
    // The second countdown normally begins at 32 beside the 272 of the first. This test enters at
    // step 1, so it has to supply both.
    r.f.put32(REC + 48, 32);
    // 271 frames of waiting, the first shake on the 272nd with the party's command 7.
    r.frames(271);
    EXPECT_EQ(r.count(game::F_0606F06C), 0);
    r.frame();
    ASSERT_EQ(r.count(game::F_0606F06C), 1);
    EXPECT_EQ(r.cmd(1), 7u);
    // The frame that brings the first timer to 0 also takes the first tick from the second, 32 to
    // 31. The wave then comes 31 frames later, on frame 272 + 31 = 303.
    EXPECT_EQ(r.f.get32(REC + 48), 31u) << "the second countdown starts in the same frame";
    r.frames(30);
    EXPECT_EQ(r.spawns.size(), 0u);
    r.frame();
    // The expected count is 1 again, not 2, which fits a call log that covers the latest frame.
    // The rig's own vectors, by contrast, keep growing.
    EXPECT_EQ(r.count(game::F_0606F06C), 1) << "the second shake";
    const call_rec *second = nullptr;
    for (const call_rec &c : r.f.calls)
        if (c.addr == game::F_0606F06C) second = &c;
    EXPECT_EQ(second->r[6], 96u);
    EXPECT_EQ(gt_hex(second->r[4]), gt_hex(game::SHAKE));
    // Offsets from the right edge in 16.16: 0x600000 is 96.0 and 0x2900000 is 656.0. All seven
    // actors start off screen, and the last column spreads them in Z from 0 to 144.0. The order of
    // the rows is part of the check.
    const std::vector<std::vector<uint32_t>> wave = {
        {36, 10, EDGE + 0x600000, 0x600000},  {36, 11, EDGE + 0xC00000, 0},
        {36, 12, EDGE + 0x1800000, 0xC00000}, {36, 13, EDGE + 0x1A00000, 0x300000},
        {36, 14, EDGE + 0x2000000, 0x900000}, {36, 15, EDGE + 0x2400000, 0x600000},
        {36, 16, EDGE + 0x2900000, 0}};
    EXPECT_EQ(r.spawns, wave);
    for (uint32_t s = 10; s <= 16; ++s) EXPECT_EQ(r.cmd(s), 12u) << s;
    EXPECT_EQ(r.cmd(0), 7u);
    EXPECT_EQ(r.cmd(2), 6u);
    EXPECT_EQ(r.step(), 2u);
    // Step 2: kind 33 once slot 10 is empty, with the request preset.
    r.status[10] = 5;
    r.frame();
    EXPECT_EQ(r.step(), 2u);
    r.status[10] = -1;
    r.frame();
    EXPECT_EQ(r.f.get8(game::SPAWN + 1), 0u);
    EXPECT_EQ(r.f.get8(game::SPAWN + 6), 50u);
    EXPECT_EQ(r.f.get16(game::SPAWN + 8), 49u);
    const uint32_t a33 = r.actor(7);
    EXPECT_EQ(r.f.get8(a33 + act::FACING), 1u);
    EXPECT_EQ(r.cmd(7), 10u);
    EXPECT_EQ(r.step(), 3u);
    // Step 3 waits for slot 7 to hold an actor, then 64 frames of step 4.
    r.status[7] = -1;
    r.frame();
    EXPECT_EQ(r.step(), 3u);
    // With the override gone the stub answers with the command byte, 10 from the spawn in step 2.
    // That is not -1, so the slot counts as holding an actor again.
    r.status.erase(7);
    r.frame();
    EXPECT_EQ(r.step(), 4u);
    EXPECT_EQ(r.timer(), 64u);
    EXPECT_EQ(r.cmd(1), 9u);
    // Step 4 counts only while slot 7's command is done and no shake runs.
    r.f.put8(REC + 12 + 7, 10);
    r.frames(3);
    EXPECT_EQ(r.timer(), 64u);
    r.f.put8(REC + 12 + 7, 1);
    // A negative value with a zero low half: the shake test has to look at the whole word for
    // non-zero, not at its sign or its low half.
    r.f.put32(game::SHAKE, 0xFFFF0000u);
    r.frames(3);
    EXPECT_EQ(r.timer(), 64u);
    r.f.put32(game::SHAKE, 0);
    r.frames(63);
    EXPECT_EQ(r.phase(), 1u);
    r.frame();
    EXPECT_EQ(r.phase(), 0u);
    // The step moves past the last body while the phase returns to 0. The phase byte is what ends
    // the block; step 5 would do nothing if the phase ran again without a reset.
    EXPECT_EQ(r.step(), 5u);
    EXPECT_EQ(r.count(game::F_060625CC), 1);
    EXPECT_EQ(r.f.get8(a33 + 260), 1u);
    EXPECT_EQ(r.tasks, 1);
}

TEST(St032Scene, PhaseOneTaskKeepsBitZero) {
    scene_rig r(5, 1, 4, 1);
    r.f.put8(REC + 12 + 7, 1);
    r.place(7, 0);
    // All bits are set beforehand so that a cleared one shows. 0xFFFF becomes 0xFFFD here, with
    // bit 1 gone and bit 0 kept; phase 3 clears both and leaves 0xFFFC.
    r.f.put16(TASKS + 128, 0xFFFF);
    r.frame();
    EXPECT_EQ(r.f.get16(TASKS + 128), 0xFFFDu);
}

TEST(St032Scene, PhaseThree) {
    // Step 0: the fade over the countdown's frames, then the arrivals once the party is idle.
    scene_rig r(5, 3, 0, 3);
    // The party is kept busy past the end of the countdown, which separates the two conditions:
    // the pause call comes when the timer runs out, the arrivals wait for the party.
    r.busy = 1;
    r.frames(3);
    EXPECT_EQ(r.levels, (std::vector<uint32_t>{0, 0, 0}));
    EXPECT_EQ(r.pauses, 1u);
    EXPECT_EQ(r.step(), 0u);
    r.busy = 0;
    r.char1 = 1;
    r.frame();
    EXPECT_EQ(r.tracks, (std::vector<uint32_t>{3}));
    // 32767.0, the largest whole value in 16.16, which in effect opens the right limit while the
    // newcomers arrive from beyond the edge.
    EXPECT_EQ(r.f.get32(game::CAMERA + cam::LIMIT_R), 0x7FFF0000u);
    ASSERT_EQ(r.spawns.size(), 2u);
    EXPECT_EQ(r.spawns[0], (std::vector<uint32_t>{10, 9, EDGE + 0x1000000, 0}));
    EXPECT_EQ(r.spawns[1], (std::vector<uint32_t>{13, 7, EDGE + 0xC00000, 0}));
    EXPECT_EQ(r.f.get8(r.actor(9) + act::FACING), 1u);
    EXPECT_EQ(r.f.get8(r.actor(7) + act::FACING), 1u);
    EXPECT_EQ(r.f.get8(game::SPAWN + 6), 40u);
    EXPECT_EQ(r.f.get16(game::SPAWN + 8), 50u);
    EXPECT_EQ(r.queued, (std::vector<uint32_t>{45, 46}));
    // The meeting point lies 64.0 to the left of slot 7's actor. It is computed from the actor's
    // own X after the frame because the spawn stub does not store the X it was given.
    const uint32_t centre = r.f.get32(r.actor(7) + act::X) - 0x400000;
    EXPECT_EQ(gt_hex(r.f.get32(REC + 56)), gt_hex(centre));
    for (uint32_t s : {0u, 1u, 2u}) {
        EXPECT_EQ(r.cmd(s), 33u);
        EXPECT_EQ(gt_hex(r.operand(s)), gt_hex(centre));
    }
    EXPECT_EQ(r.cmd(7), 7u);
    EXPECT_EQ(r.cmd(9), 7u);
    EXPECT_EQ(r.step(), 1u);
    // Step 1: the line by who plays character 1 at that moment, once the queue is empty.
    r.queued.clear();
    r.head = 0x10000 | 3;
    r.frame();
    EXPECT_EQ(r.step(), 1u) << "a head with low half 3 is not empty";
    r.head = 0xFFFF0000u;
    r.char1 = 0;
    r.frame();
    EXPECT_EQ(r.queued, (std::vector<uint32_t>{23}));
    EXPECT_EQ(r.cmd(7), 6u);
    EXPECT_EQ(r.step(), 2u);
    // Step 2 and step 3.
    r.head = 0;
    r.frame();
    EXPECT_EQ(r.operand(9), 1u);
    EXPECT_EQ(r.cmd(9), 50u);
    EXPECT_EQ(r.step(), 3u);
    r.status[9] = -1;
    // Slot 9 is already empty but slot 7 reports 2, not 1. The phase ends when both conditions
    // hold in the same frame.
    r.status[7] = 2;
    r.frame();
    EXPECT_EQ(r.phase(), 3u) << "slot 7 not done yet";
    r.status[7] = 1;
    r.f.put16(TASKS + 128, 0xFFFF);
    r.frame();
    EXPECT_EQ(r.phase(), 0u);
    EXPECT_EQ(r.step(), 4u);
    const auto ends = r.calls_to(game::F_060625CC);
    ASSERT_EQ(ends.size(), 1u) << "the scene's end call, in the completing frame only";
    EXPECT_EQ(gt_hex(ends[0].r[4]), gt_hex(REC));
    EXPECT_EQ(r.f.get16(TASKS + 128), 0xFFFCu);
    EXPECT_EQ(r.f.get8(r.actor(7) + 260), 1u);
    // The limits end up 512.0 to either side of the camera: 256.0 - 512.0 = -256.0, stored as
    // 0xFF000000, and 256.0 + 512.0 = 768.0. This closes the limit that step 0 had opened.
    EXPECT_EQ(gt_hex(r.f.get32(game::CAMERA + cam::LIMIT_L)), gt_hex(CAM_X - 0x2000000));
    EXPECT_EQ(gt_hex(r.f.get32(game::CAMERA + cam::LIMIT_R)), gt_hex(CAM_X + 0x2000000));
}

TEST(St032Scene, PhaseTwoOpening) {
    // Step 0: a failed block keeps step 0 and retries the music and limits.
    scene_rig r(5, 2, 0, 0);
    // A null block is the failure of the allocation. Step 0 has no saved progress, so the next
    // frame runs it from its start and track 23 appears twice in the log.
    r.block = 0;
    r.frame();
    EXPECT_EQ(r.step(), 0u);
    r.block = BLOCK;
    // The 0xEE pattern shows which fields the step writes itself. Fields expected to be 0 must be
    // cleared by the routine, since the block arrives dirty; +200 keeps the pattern because the
    // step does not touch it.
    r.f.fill(BLOCK, BLOCK + 320, 0xEE);
    r.frame();
    EXPECT_EQ(r.tracks, (std::vector<uint32_t>{23, 23}));
    EXPECT_EQ(r.step(), 1u);
    EXPECT_EQ(r.f.get16(BLOCK + 160), 0x1460u);
    EXPECT_EQ(gt_hex(r.f.get32(BLOCK + act::X)), "07000000");
    EXPECT_EQ(r.f.get32(BLOCK + act::HEIGHT), 0u);
    EXPECT_EQ(gt_hex(r.f.get32(BLOCK + act::DEPTH)), "00600000");
    EXPECT_EQ(r.f.get8(BLOCK + act::FACING), 1u);
    EXPECT_EQ(r.f.get16(BLOCK + act::SCALE), 0x100u);
    EXPECT_EQ(r.f.get8(BLOCK + 259), 8u);
    EXPECT_EQ(r.f.get16(BLOCK + 180), 48u);
    EXPECT_EQ(r.f.get32(BLOCK + 8), 0u);
    EXPECT_EQ(r.f.get8(BLOCK + 261), 0u);
    EXPECT_EQ(r.f.get16(BLOCK + 176), 0u);
    EXPECT_EQ(r.f.get8(BLOCK + 200), 0xEEu) << "the rest as the last user left it";
    const call_rec *take = nullptr;
    for (const call_rec &c : r.f.calls)
        if (c.addr == k0::F_06009478) take = &c;
    EXPECT_EQ(take->r[4], 0xB0u);
    EXPECT_EQ(take->r[5], 0x210u);
    EXPECT_EQ(take->r[6], 3u);
    EXPECT_EQ(gt_hex(take->r[7]), gt_hex(game::F_0607D306));
    EXPECT_EQ(r.timer(), 63u);
    // Step 1 after 63 frames: kind 32 in slot 8.
    r.frames(62);
    EXPECT_EQ(r.step(), 1u);
    r.frame();
    ASSERT_EQ(r.spawns.size(), 1u);
    EXPECT_EQ(r.spawns[0], (std::vector<uint32_t>{32, 8, 0x07000000, 0x600000}));
    // -8 as a signed 16-bit bias. Phase 4 spawns the same kind in the same slot with +2, so the
    // value belongs to the phase and not to the kind.
    EXPECT_EQ(r.f.get16(r.actor(8) + act::DEPTH_BIAS), 0xFFF8u);
    EXPECT_EQ(r.cmd(0), 13u);
    EXPECT_EQ(r.step(), 2u);
    // Step 2 counts only while the party is idle.
    r.busy = 1;
    r.frames(70);
    EXPECT_EQ(r.timer(), 60u);
    r.busy = 0;
    r.frames(60);
    EXPECT_EQ(r.step(), 3u);
    EXPECT_EQ(r.cmd(2), 8u);
    // Step 3: empty player slots count as ready; an actor elsewhere than action 1 holds it.
    r.place(1, 0);
    r.f.put8(r.actor(1) + act::ACTION, 16);
    r.frame();
    EXPECT_EQ(r.step(), 3u);
    r.f.put8(r.actor(1) + act::ACTION, 1);
    r.frame();
    EXPECT_EQ(r.step(), 4u);
    EXPECT_EQ(r.cmd(1), 14u);
    // Step 4: slot 8 is given the right limit.
    r.f.put32(game::CAMERA + cam::LIMIT_R, 0x05000000);
    r.frame();
    EXPECT_EQ(gt_hex(r.operand(8)), "05000000");
    EXPECT_EQ(r.cmd(8), 15u);
    EXPECT_EQ(r.cmd(0), 16u);
    EXPECT_EQ(r.timer(), 256u);
    EXPECT_EQ(r.step(), 5u);
}

TEST(St032Scene, PhaseTwoColoursAndArrivals) {
    scene_rig r(5, 2, 5, 112);
    // 144.0 to the right of the camera, which is 16.0 beyond the 128.0 margin. The camera target
    // becomes the actor's X less 128.0, that is CAM_X + 0x100000.
    r.place(8, CAM_X + 0x900000);
    // The colour offset is a signed 16-bit word. It must be sign-extended before it is added:
    // 0x400 - 16 is 0x3F0 and 0x410 - 16 is 0x400, where a zero-extended word would give 0x103F0.
    r.f.put16(game::KIND33_COLOURS, 0xFFF0);  // -16
    r.f.put32(game::COLOURS_65, 0x06070000);
    r.f.put32(game::COLOURS_66, 0x06071000);
    // The camera follows slot 8 beyond 128.0; the fade only in the last 112 frames.
    r.frame();
    EXPECT_EQ(gt_hex(r.f.get32(REC + 56)), gt_hex(CAM_X + 0x100000));
    EXPECT_TRUE(r.levels.empty());
    // The timer is 112 before the first frame, which makes no fade call, and 111 before the
    // second, where 111 / 16 gives level 6. The last frame starts from 1 and gives level 0.
    r.frame();
    EXPECT_EQ(r.levels, (std::vector<uint32_t>{6}));
    r.frames(109);
    EXPECT_EQ(r.step(), 5u);
    r.frame();
    EXPECT_EQ(r.levels.back(), 0u);
    EXPECT_EQ(r.pauses, 1u);
    std::vector<const call_rec *> colours;
    for (const call_rec &c : r.f.calls)
        if (c.addr == game::F_06063B00) colours.push_back(&c);
    ASSERT_EQ(colours.size(), 2u);
    EXPECT_EQ(gt_hex(colours[0]->r[4]), "06070020");
    EXPECT_EQ(colours[0]->r[5], 0x400u - 16);
    EXPECT_EQ(colours[0]->r[6], 15u);
    EXPECT_EQ(gt_hex(colours[1]->r[4]), "06071020");
    EXPECT_EQ(colours[1]->r[5], 0x410u - 16);
    const call_rec *kind = nullptr;
    for (const call_rec &c : r.f.calls)
        if (c.addr == game::F_060620D0) kind = &c;
    EXPECT_EQ(kind->r[4], 49u);
    EXPECT_EQ(kind->r[5], (uint32_t)-16);
    EXPECT_EQ(kind->r[6], 0u);
    EXPECT_EQ(kind->r[7], 0u);
    // The two arrivals are placed 192.0 beyond slot 8's actor, not beyond the screen edge as in
    // the other phases.
    const uint32_t x = CAM_X + 0x900000 + 0xC00000;
    EXPECT_EQ(r.spawns, (std::vector<std::vector<uint32_t>>{{10, 9, x, 0}, {16, 10, x, 0x600000}}));
    EXPECT_EQ(r.cmd(8), 7u);
    EXPECT_EQ(r.cmd(9), 17u);
    EXPECT_EQ(r.cmd(10), 18u);
    EXPECT_EQ(r.step(), 6u);
    // Step 6: the five character slots in their order; a slot number 0 ends with 6 in slot 0.
    r.f.put32(game::FIXED_SLOTS + 0, 0);
    r.status[9] = 1;
    r.frame();
    EXPECT_EQ(r.cmd(0), 6u);
    EXPECT_EQ(r.cmd(2), 6u);
    EXPECT_EQ(r.cmd(8), 19u);
    EXPECT_EQ(r.queued, (std::vector<uint32_t>{15}));
    EXPECT_EQ(r.tracks, (std::vector<uint32_t>{19}));
    // Steps 7 and 8.
    r.frame();
    EXPECT_EQ(r.cmd(10), 21u);
    r.status[10] = -1;
    // Leftovers from an earlier spawn request. The step has to reset both bytes before it spawns,
    // or the newcomers would take over 5 and 77.
    r.f.put8(game::SPAWN + 1, 5);
    r.f.put8(game::SPAWN + 6, 77);
    r.frame();
    EXPECT_EQ(r.step(), 9u);
    EXPECT_EQ(r.f.get8(game::SPAWN + 1), 0u);
    ASSERT_EQ(r.spawns.size(), 5u);
    EXPECT_EQ(r.spawns[2], (std::vector<uint32_t>{13, 10, EDGE + 0xC00000, 0}));
    EXPECT_EQ(r.spawns[3], (std::vector<uint32_t>{49, 11, EDGE + 0x1000000, 0x600000}));
    EXPECT_EQ(r.spawns[4], (std::vector<uint32_t>{49, 12, EDGE + 0x1400000, 0xC00000}));
    // Slot 10 now holds the kind 13 actor of this step. The kind 16 actor from step 5 was replaced
    // in the table, so actor(10) reads the new one.
    EXPECT_EQ(r.f.get8(r.actor(10) + 285), 1u);
    EXPECT_EQ(r.f.get8(game::SPAWN + 6), 15u);
    EXPECT_EQ(r.f.get16(game::SPAWN + 8), 39u);
    EXPECT_EQ(r.tasks, 2);
}

TEST(St032Scene, PhaseTwoTalkAndExit) {
    scene_rig r(5, 2, 9);
    r.char1 = 1;
    r.frame();
    EXPECT_EQ(r.queued, (std::vector<uint32_t>{41}));
    EXPECT_EQ(r.tracks, (std::vector<uint32_t>{7}));
    EXPECT_EQ(r.cmd(9), 22u);
    r.frame();
    EXPECT_EQ(r.cmd(11), 23u);
    r.status[12] = 1;
    r.char1 = 0;
    r.frame();
    EXPECT_EQ(r.queued, (std::vector<uint32_t>{41, 18, 19}));
    EXPECT_EQ(r.cmd(9), 7u);
    EXPECT_EQ(r.step(), 12u);
    // Step 12 passes on 19 or 42 at the head, not on an empty queue.
    for (uint32_t h : {0u, 20u}) {
        r.head = h;
        r.frame();
        EXPECT_EQ(r.step(), 12u) << h;
    }
    r.head = 0x10000 | 42;
    r.frame();
    EXPECT_EQ(r.step(), 13u);
    EXPECT_EQ(r.cmd(12), 6u);
    r.head = 0;
    r.frame();
    EXPECT_EQ(r.operand(9), 16u);
    EXPECT_EQ(r.cmd(12), 28u);
    EXPECT_EQ(r.timer(), 64u);
    // Step 14: the camera and the countdown only while slot 10 is far enough right.
    r.place(10, CAM_X + 0x4FFFFF);
    r.frames(3);
    EXPECT_EQ(r.timer(), 64u);
    r.f.put32(r.actor(10) + act::X, CAM_X + 0x500000);
    r.frames(64);
    EXPECT_EQ(gt_hex(r.f.get32(REC + 56)), gt_hex(CAM_X));
    EXPECT_EQ(r.step(), 15u);
    EXPECT_EQ(r.cmd(10), 29u);
    EXPECT_EQ(r.operand(10), 32u);
    r.frame();
    EXPECT_EQ(r.step(), 17u) << "step 16 is skipped";
    // Step 17: past the edge + 64, the camera on slot 0.
    r.f.put32(r.actor(10) + act::X, EDGE + 63);
    r.frame();
    EXPECT_EQ(r.step(), 17u);
    r.f.put32(r.actor(10) + act::X, EDGE + 64);
    // Slot 0 stands at 512.0 and the expected target is 0x02300000, so the camera is sent 48.0 to
    // the right of it.
    r.place(0, 0x02000000);
    r.frame();
    EXPECT_EQ(gt_hex(r.f.get32(REC + 56)), "02300000");
    EXPECT_EQ(r.cmd(9), 31u);
    EXPECT_EQ(r.operand(10), 1u);
    EXPECT_EQ(r.timer(), 48u);
    r.frames(47);
    EXPECT_EQ(r.count(game::F_060625CC), 0);
    r.frame();
    EXPECT_EQ(r.phase(), 0u);
    EXPECT_EQ(r.step(), 19u);
    const auto ends = r.calls_to(game::F_060625CC);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(gt_hex(ends[0].r[4]), gt_hex(REC));
    // The wave counter becomes 0xFF, so section state 2, which looks for the value 2, does not
    // start phase 3 at once on an old count.
    EXPECT_EQ(r.f.get8(k0::STORY_WAVES), 0xFFu);
    EXPECT_EQ(gt_hex(r.f.get32(game::CAMERA + cam::LIMIT_L)), "04000000");
    EXPECT_EQ(gt_hex(r.f.get32(game::CAMERA + cam::LIMIT_R)), "0C000000");
}

TEST(St032Scene, PhaseFour) {
    scene_rig r(5, 4, 0, 112);
    r.place(7, 0x03000000);
    r.frames(112);
    EXPECT_EQ(r.levels.front(), 7u);
    EXPECT_EQ(r.levels.size(), 112u);
    EXPECT_EQ(r.tracks, (std::vector<uint32_t>{6}));
    EXPECT_EQ(r.cmd(0), 34u);
    EXPECT_EQ(gt_hex(r.f.get32(REC + 56)), "03000000");
    EXPECT_EQ(r.timer(), 128u);
    EXPECT_EQ(r.step(), 1u);
    // Step 1 counts only while the camera has arrived and the party is idle.
    r.frames(5);
    EXPECT_EQ(r.timer(), 128u);
    // +68 is compared with the target at +56. Setting it to the same X is what "arrived" means
    // here; until then the timer stays at 128 even though the party is idle.
    r.f.put32(REC + 68, 0x03000000);
    r.frames(128);
    EXPECT_EQ(r.step(), 2u);
    ASSERT_EQ(r.spawns.size(), 2u);
    EXPECT_EQ(r.spawns[0], (std::vector<uint32_t>{32, 8, EDGE + 0x800000, 0}));
    EXPECT_EQ(r.f.get16(r.actor(8) + act::DEPTH_BIAS), 2u);
    EXPECT_EQ(r.spawns[1], (std::vector<uint32_t>{10, 9, EDGE + 0x600000, 0}));
    EXPECT_EQ(r.queued, (std::vector<uint32_t>{24, 25, 26}));
    EXPECT_EQ(r.cmd(1), 2u);
    EXPECT_EQ(r.cmd(9), 35u);
    EXPECT_EQ(r.cmd(8), 36u);
    EXPECT_EQ(gt_hex(r.operand(2)), gt_hex(EDGE));
    EXPECT_EQ(gt_hex(r.f.get32(REC + 56)), gt_hex(EDGE));
    r.frame();
    EXPECT_EQ(r.cmd(7), 41u);
    // Step 3: the camera follows slot 9 only at 38; 39 moves on.
    r.f.put32(r.actor(9) + act::X, 0x02200000);
    r.status[9] = 37;
    r.frame();
    EXPECT_EQ(gt_hex(r.f.get32(REC + 56)), gt_hex(EDGE));
    r.status[9] = 38;
    r.frame();
    EXPECT_EQ(gt_hex(r.f.get32(REC + 56)), "02200000");
    r.status[9] = 39;
    r.frame();
    EXPECT_EQ(r.step(), 4u);
    EXPECT_EQ(gt_hex(r.operand(1)), "02200000");
    EXPECT_EQ(gt_hex(r.operand(2)), "02200000");
    EXPECT_EQ(r.cmd(1), 3u);
    EXPECT_EQ(r.cmd(2), 3u);
    EXPECT_EQ(r.timer(), 4u);
    r.status[9] = 40;
    r.frames(4);
    EXPECT_EQ(r.cmd(7), 42u);
    r.frames(24);
    EXPECT_EQ(r.cmd(9), 45u);
    EXPECT_EQ(r.step(), 6u);
    // Step 6 waits for slot 7 to be empty, step 8 for slot 0's command 1, step 7 counts.
    r.frames(10);
    // Ten frames pass without a tick because slot 7 still answers with its command. The 80 frames
    // start once it reports -1.
    EXPECT_EQ(r.timer(), 80u);
    r.f.put32(r.actor(8) + act::X, 0x02800000);
    r.status[7] = -1;
    r.frames(79);
    r.f.c.r[1] = 0x060E0000u;  // the record for slots 1 and 0 comes from the frame, not from R1
    r.frame();
    // The steps do not run in numerical order here: 6 leads to 8, 8 to 7 and 7 to 9. Renumbering
    // or incrementing the step would break the script.
    EXPECT_EQ(r.step(), 8u);
    EXPECT_EQ(r.cmd(0), 47u);
    EXPECT_EQ(r.cmd(1), 47u);
    // Slot 8's X less 128.0: 640.0 - 128.0 = 512.0.
    EXPECT_EQ(gt_hex(r.f.get32(REC + 56)), "02000000");
    EXPECT_EQ(r.f.get32(REC + 60), 0x10000u);
    r.status[0] = 1;
    r.frames(63);
    r.f.c.r[1] = 0x060E0000u;  // whatever the caller leaves in R1: the countdown's end finds the record
    r.frame();
    EXPECT_EQ(r.step(), 7u);
    EXPECT_EQ(r.cmd(1), 8u);
    EXPECT_EQ(r.cmd(2), 8u);
    EXPECT_EQ(r.timer(), 64u);
    r.frames(64);
    EXPECT_EQ(r.step(), 9u);
    EXPECT_EQ(r.cmd(1), 48u);
    r.frame();
    EXPECT_EQ(r.step(), 10u);
    EXPECT_EQ(r.count(game::F_06064BD6), 1);
    // The high half is set and the low half is 0, so the message window counts as closed and step
    // 10 goes on.
    r.message = 0x10000;
    r.frame();
    EXPECT_EQ(r.step(), 11u);
    EXPECT_EQ(r.cmd(2), 49u);
    r.frame();
    EXPECT_EQ(r.step(), 12u);
    r.f.put8(k0::DIFFICULTY, 2);
    r.frame();
    EXPECT_EQ(r.step(), 13u);
    EXPECT_EQ(r.f.get8(k0::STORY_END), 0xFFu);
    // The three flags are checked as one sum, 1 each. They start at 0 and belong to difficulty 2;
    // PhaseFourEndings shows them untouched at the lowest setting.
    EXPECT_EQ(r.f.get8(k0::DONE_F3) + r.f.get8(k0::DONE_F4) + r.f.get8(k0::DONE_DF), 3u);
    EXPECT_EQ(r.phase(), 4u) << "phase 4 never ends by itself";
}

TEST(St032Scene, PhaseFourEndings) {
    // Next stage 13 skips step 11; the lowest difficulty leaves the flags.
    scene_rig r(5, 4, 10);
    // Next stage 13 takes step 10 directly to 12, and slot 2 keeps command 0 where the usual route
    // gives it 49.
    r.f.put8(k0::STORY_NEXT, 13);
    r.frame();
    EXPECT_EQ(r.step(), 12u);
    EXPECT_EQ(r.cmd(2), 0u);
    r.frame();
    EXPECT_EQ(r.f.get8(k0::STORY_END), 0xFFu);
    EXPECT_EQ(r.f.get8(k0::DONE_F3), 0u);
    // The table decides: a step whose entry names the queue wait runs that body.
    scene_rig t(5, 4, 3);
    // Byte offset 6 is entry 3, which now points at the body of step 11. The step becomes 12 and
    // not 4, so that body stores a fixed next step and does not add one to the current one.
    t.f.put16(st032::P4_CASES + 6, 0x06099BE8 - st032::P4_BASE);
    t.frame();
    EXPECT_EQ(t.step(), 12u);
}

// Every wait on the message queue: a head with a non-zero low half holds the step and changes nothing
// (phase 4 step 10 waits on the message window the same way); a low half of 0 lets the step run.
TEST(St032Scene, QueueWaitsHoldTheStep) {
    struct row {
        const char *name;
        uint8_t phase, step;
        bool window;  // the wait is on the message window, not on the queue's head
        uint8_t next;
        uint32_t timer;  // the timer the step sets (0: none)
        slots commands;  // (slot, command) the step gives; every other slot keeps 0
    };
    // clang-format off
    const row rows[] = {
        {"phase 4 step 2", 4, 2, false, 3, 0, {{9, 37}, {7, 41}}},
        {"phase 4 step 9", 4, 9, false, 10, 0, {}},
        {"phase 4 step 10", 4, 10, true, 11, 0, {{2, 49}, {1, 49}}},
        {"phase 4 step 11", 4, 11, false, 12, 0, {}},
        {"phase 3 step 2", 3, 2, false, 3, 0, {{9, 50}}},
        {"phase 2 step 4", 2, 4, false, 5, 256, {{8, 15}, {2, 16}, {1, 16}, {0, 16}}},
        {"phase 2 step 7", 2, 7, false, 8, 0, {{8, 20}, {10, 21}}},
        {"phase 2 step 9", 2, 9, false, 10, 0, {{9, 22}}},
        {"phase 2 step 10", 2, 10, false, 11, 0, {{12, 23}, {11, 23}, {10, 23}}},
        {"phase 2 step 13", 2, 13, false, 14, 64, {{9, 26}, {10, 27}, {12, 28}, {11, 28}}},
        {"phase 2 step 15", 2, 15, false, 17, 32, {{10, 27}, {12, 32}, {11, 32}}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        scene_rig r(5, w.phase, w.step);
        // A reference to the one answer this row waits on. The other stays 0, so a step that
        // looked at the wrong source would pass the first two frames and fail.
        uint32_t &wait = w.window ? r.message : r.head;
        wait = 0x00010005u;
        r.frames(2);
        EXPECT_EQ(r.step(), w.step);
        // No command, timer, message or track may change while the step waits. A step that gave
        // its commands before testing the queue would repeat them in each waiting frame.
        for (uint32_t s = 0; s < 17; ++s) EXPECT_EQ(r.cmd(s), 0u) << s;
        EXPECT_EQ(r.timer(), 0u);
        EXPECT_EQ(r.queued.size() + r.tracks.size(), 0u);
        EXPECT_EQ(r.count(game::F_06064BD6), 0);
        wait = 0xFFFF0000u;  // only the low half counts
        r.frame();
        EXPECT_EQ(r.step(), w.next);
        std::map<uint32_t, uint32_t> want;
        for (const auto &[slot, command] : w.commands) want[slot] = command;
        // Looking up a missing slot in the map creates a 0, so slots not listed in the row are
        // checked for being untouched as well.
        for (uint32_t s = 0; s < 17; ++s) EXPECT_EQ(r.cmd(s), want[s]) << s;
        EXPECT_EQ(r.timer(), w.timer);
    }
}

}  // namespace
