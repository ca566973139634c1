// The cast cue step (resting codes, an empty slot, the codes' cases) and the opening scene's script
// steps, with the image's offset tables written as the stage file holds them.
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "hook_rig.h"

#include "guest/common/records.h"

namespace {

using namespace st011_test;

// Tests the cast cue step at 0x0609A3CA and the opening scene that hands out cues. The cue tests
// use cue_rig to run the step for one slot and look at the slot's code, its parameter and the
// recorded calls. The scene tests use scene1 to run a whole frame through the hook with the cast
// steps stubbed, so they see only what the scene itself writes. Both work on the record at REC,
// where slot s has its code byte at REC + 12 + s and its parameter word at REC + 80 + 4 * s.
constexpr uint32_t SLOT = 4;
// Twenty entries, as many as there are codes from 2 to 21, the span between the resting codes 1
// and 22. The rig must write them to guest RAM before the first step, which picks its case through
// them.
const uint16_t CUE_OFFSETS[20] = {0x36,  0x4A,  0x76,  0x80,  0xA8,  0x12C, 0x15A, 0x182, 0x18E, 0x1D0,
                                  0x1EA, 0x210, 0x22E, 0x248, 0x28A, 0x2BA, 0x306, 0x372, 0x3BC, 0x42A};
// One entry for each scene step from 0 to 13; step 14 lies past the end, and a row below expects
// it to stay where it is.
const uint16_t SCENE1_OFFSETS[14] = {0x3C,  0x72,  0xA2,  0xD2,  0x12C, 0x20A, 0x22C,
                                     0x260, 0x29C, 0x2BA, 0x33C, 0x378, 0x3E6, 0x432};

// The stubs for queue and walk capture this and read the members when called, so a test may set
// them after construction. For the same reason a rig must not be copied: the copy's stubs would
// still read the first object.
struct cue_rig {
    guest_fixture f{&st011_module};
    uint32_t queue = 0, walk = 1;
    const uint32_t a = actor(SLOT);
    cue_rig() {
        for (uint32_t k = 0; k < 20; ++k) f.put16(st011::CUE_CASES + 2 * k, CUE_OFFSETS[k]);
        for (uint32_t x :
             {game::F_06062810, game::F_0606C5F0, game::F_0606285C, game::F_06064B84, game::F_0606F364})
            f.stub(x);
        f.stub(game::F_06062876, [](sh2_ctx &c) { c.r[0] = 30; });
        f.stub(game::F_06064C34, [this](sh2_ctx &c) { c.r[0] = queue; });
        f.stub(game::F_06062970, [this](sh2_ctx &c) { c.r[0] = walk; });
        f.put32(k0::STORY_ACTORS + 4 * SLOT, a);
    }
    void cue(uint32_t code, uint32_t param = 0) {
        f.put8(REC + 12 + SLOT, code);
        f.put32(REC + 80 + 4 * SLOT, param);
    }
    // Clears the call log first, so that calls holds this step alone, then passes slot, record and
    // role in r4 to r6. The result is the guest's r0.
    uint32_t step(uint32_t role = 2) {
        f.calls.clear();
        f.c.r[4] = SLOT;
        f.c.r[5] = REC;
        f.c.r[6] = role;
        f.run(0x0609A3CA);
        return f.c.r[0];
    }
    uint32_t now() const { return f.get8(REC + 12 + SLOT); }
    uint32_t param() const { return f.get32(REC + 80 + 4 * SLOT); }
    // Collects the line numbers in the order they were requested, taken from r4 of each call.
    std::vector<uint32_t> lines() const {
        std::vector<uint32_t> v;
        for (const call_rec &c : f.calls)
            if (c.addr == game::F_06064B84) v.push_back(c.r[4]);
        return v;
    }
};

TEST(St011Cues, RestingCodesAndAnEmptySlot) {
    for (uint32_t code : {0u, 1u, 22u, 23u, 0x80u, 0xFFu}) {
        SCOPED_TRACE(testing::Message() << "code " << code);
        cue_rig r;
        r.cue(code, 5);
        // The code comes back as a sign-extended byte: 22 gives 00000016, but 0x80 gives FFFFFF80.
        EXPECT_EQ(gt_hex(r.step()), gt_hex((uint32_t)(int32_t)(int8_t)code));
        EXPECT_TRUE(r.f.calls.empty());
        r.f.expect_ram_only({});
    }
    cue_rig r;
    // With no actor in the slot the step returns -1 and keeps the pending cue 4. Code 0xFF gives
    // the same result, so a caller cannot tell the two apart by r0.
    r.f.put32(k0::STORY_ACTORS + 4 * SLOT, 0);
    r.cue(4);
    EXPECT_EQ(gt_hex(r.step()), "FFFFFFFF");
    EXPECT_EQ(r.now(), 4u);
    EXPECT_TRUE(r.f.calls.empty());
}

// Codes 2, 14 and 17 wait for a standing action, while 3 ends at once and only its calls depend on
// the action. Counters act on reaching 0: code 13 with parameter 2 stays and keeps 1, with
// parameter 1 it presses. The way out runs through several codes: 16 short of the edge becomes 15
// with its parameter cleared, a 15 with parameter 0 walks even for a player in play, a walk answer
// of 0 leads to 17, and the jump leads to 21 and then to rest at 22.
TEST(St011Cues, CodesByCase) {
    struct row {
        const char *name;
        uint32_t code, param, role;
        int8_t status;
        uint32_t action, x, queue, walk;
        uint32_t cue_after, param_after;
        std::vector<uint32_t> calls;
    } rows[] = {
        {"2 once standing", 2, 0x300, 2, 0, 16, 0, 0, 1, 1, 0x300, {game::F_06062810}},
        {"2 not standing waits", 2, 0x300, 2, 0, 3, 0, 0, 1, 2, 0x300, {}},
        {"3 standing: turned and reset",
         3,
         0x300,
         2,
         0,
         1,
         0,
         0,
         1,
         1,
         0x300,
         {game::F_06062810, game::F_0606C5F0}},
        {"3 otherwise rests", 3, 0x300, 2, 0, 4, 0, 0, 1, 1, 0x300, {}},
        {"7 with parameter 1", 7, 1, 2, 0, 0, 0, 0, 1, 1, 1, {game::F_0606C5F0}},
        {"13 counting", 13, 2, 2, 0, 0, 0, 0, 1, 13, 1, {}},
        {"13 presses at 0", 13, 1, 2, 0, 0, 0, 0, 1, 1, 0, {}},
        {"14 once standing", 14, 0, 2, 0, 16, 0, 0, 1, 1, 0, {}},
        {"8 counting", 8, 2, 1, 0, 0, 0, 0, 1, 8, 1, {}},
        {"8 jumps at 0", 8, 1, 1, 0, 0, 0, 0, 1, 9, 0, {game::F_06062876}},
        {"9 repeats", 9, 0, 1, 0, 0, 0, 0, 1, 9, 0, {game::F_0606285C}},
        {"15 with a player staying", 15, 1, 2, 0, 0, 0, 0, 1, 1, 1, {}},
        {"15 out of play walks out", 15, 1, 2, -1, 0, 0, 0, 0, 17, 1, {game::F_06062970}},
        {"15 with param 0 walks", 15, 0, 2, 0, 0, 0, 0, 1, 15, 0, {game::F_06062970}},
        {"16 at the edge", 16, 5, 2, 0, 0, 0x03D00000, 0, 1, 17, 5, {}},
        {"16 short of the edge", 16, 5, 2, 0, 0, 0x03CFFFFF, 0, 1, 15, 0, {}},
        {"17 jumps out", 17, 0, 2, 0, 16, 0x03D00000, 0, 1, 21, 50, {game::F_06062876}},
        {"17 not standing waits", 17, 0, 2, 0, 3, 0x03D00000, 0, 1, 17, 0, {}},
        {"21 leaves", 21, 1, 2, 0, 0, 0, 0, 1, 22, 0, {game::F_0606F364}},
        {"21 out of play: no status kept", 21, 1, 2, -1, 0, 0, 0, 1, 22, 0, {}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        cue_rig r;
        r.cue(w.code, w.param);
        r.queue = w.queue;
        r.walk = w.walk;
        r.f.put8(k0::STORY_PARTY + SLOT, (uint8_t)w.status);
        r.f.put8(r.a + act::ACTION, w.action);
        r.f.put32(r.a + act::X, w.x);
        r.f.put32(r.a + act::DEPTH, 0x00600000);
        // The step returns the code as it stands after the change, not the one it started with.
        EXPECT_EQ(r.step(w.role), w.cue_after);
        EXPECT_EQ(r.now(), w.cue_after);
        EXPECT_EQ(r.param(), w.param_after);
        std::vector<uint32_t> got;
        for (const call_rec &c : r.f.calls) got.push_back(c.addr);
        // Compares the addresses in order and in number, so an additional recorded call fails the
        // row as much as an absent one.
        EXPECT_EQ(got, w.calls);
        for (const call_rec &c : r.f.calls) {
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(r.a));
            if (c.addr == game::F_06062970) {
                // The walk goes to the edge at 0x03D00000 and keeps the actor's own depth, which
                // is why the setup gives DEPTH a value other than 0.
                EXPECT_EQ(gt_hex(c.r[5]), "03D00000");
                EXPECT_EQ(gt_hex(c.r[6]), "00600000");
            }
            if (c.addr == game::F_0606285C) {
                EXPECT_EQ(c.r[5], 12u);
            }
            if (c.addr == game::F_06062876 && w.code == 17) {
                // The jump aims 0x01000000 beyond the edge: 0x03D00000 + 0x01000000 = 0x04D00000.
                EXPECT_EQ(gt_hex(c.r[5]), "04D00000");
                EXPECT_EQ(c.r[7], 0u);
            }
        }
        if (w.code == 13 || w.code == 14) {
            EXPECT_EQ(r.f.get16(r.a + act::PRESSED), w.cue_after == 1 ? 4u : 0u);
        }
        if (w.code == 7) {
            EXPECT_EQ(r.f.get8(r.a + act::ACTION), 0x41u);
        }
        if (w.code == 17) {
            EXPECT_EQ(r.f.get8(r.a + 280), w.cue_after == 21 ? 1u : 0u);
        }
        if (w.code == 21) {
            EXPECT_EQ(r.f.get16(r.a + act::STATE), 2u);
        }
    }
}

// Each of these codes ends in 1, whether or not a line is spoken. Code 10 speaks even with a busy
// queue, while 18 then stays silent. Code 20 speaks only for a status of -1, and both role and
// queue matter: role 3 with a free queue gives 15, role 4 with a busy one gives 8.
TEST(St011Cues, LinesByRoleAndQueue) {
    struct row {
        const char *name;
        uint32_t code, role;
        int8_t status;
        uint32_t queue;
        std::vector<uint32_t> lines;
    } rows[] = {
        {"10 role 1", 10, 1, 0, 1, {14}},        {"10 role 5", 10, 5, 0, 0, {6}},
        {"10 out of play", 10, 2, -1, 0, {}},    {"10 the extra actor", 10, 0xFF, 0, 0, {}},
        {"18 role 3", 18, 3, 0, 0, {11}},        {"18 the queue busy", 18, 3, 0, 1, {}},
        {"19 role 4", 19, 4, 0, 0, {24}},        {"20 in play: none", 20, 2, 0, 0, {}},
        {"20 free, role 3", 20, 3, -1, 0, {15}}, {"20 busy, role 4", 20, 4, -1, 1, {8}},
        {"20 busy, role 5", 20, 5, -1, 1, {20}}, {"20 role 1: none", 20, 1, -1, 0, {}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        cue_rig r;
        r.cue(w.code);
        r.queue = w.queue;
        r.f.put8(k0::STORY_PARTY + SLOT, (uint8_t)w.status);
        EXPECT_EQ(r.step(w.role), 1u);
        EXPECT_EQ(r.lines(), w.lines);
        if (w.code == 20 && w.role == 5 && w.queue) {
            // pr holds the return address of a call, so this fixes the place in the guest code
            // from which the line was requested, not only its number.
            EXPECT_EQ(gt_hex(r.f.calls.back().pr), "0609A868");
        }
    }
}

// Code 6 places the actor by role. Facing starts at 7, a value the placement does not use, so the
// 7 expected for roles 1 and 0xFF shows that their facing is left alone.
TEST(St011Cues, PlacementByRole) {
    struct row {
        uint32_t role, x, z, facing, mark;
    } rows[] = {
        {1, 0x00C00000, 0x00600000, 7, 0xFF}, {2, 0x02C00000, 0, 0, 0}, {3, 0x02C00000, 0x00C00000, 0, 0},
        {4, 0x03400000, 0x00C00000, 1, 0},    {5, 0x03400000, 0, 1, 0}, {0xFF, 0x00C00000, 0x00600000, 7, 0}};
    for (const row &w : rows) {
        SCOPED_TRACE(testing::Message() << "role " << w.role);
        cue_rig r;
        const uint32_t six = actor(6);
        r.f.put32(k0::STORY_ACTORS + 24, six);
        r.cue(6);
        r.f.put8(r.a + act::FACING, 7);
        r.f.put8(r.a + 279, 9);
        EXPECT_EQ(r.step(w.role), 1u);
        EXPECT_EQ(gt_hex(r.f.get32(r.a + act::X)), gt_hex(w.x));
        EXPECT_EQ(gt_hex(r.f.get32(r.a + act::DEPTH)), gt_hex(w.z));
        EXPECT_EQ(r.f.get8(r.a + act::FACING), w.facing);
        EXPECT_EQ(r.f.get8(r.a + 116), w.mark);
        EXPECT_EQ(r.f.get8(r.a + 279), 0u);
        EXPECT_EQ(r.f.get8(r.a + act::ACTION), 1u);
        EXPECT_EQ(gt_hex(r.f.get32(six + act::X)), gt_hex(w.role == 3 ? w.x : 0)) << "slot 6 follows role 3";
    }
}

// The opening scene through the hook: state 5, scene byte 1, the cast steps stubbed.
struct scene1 : hook_rig {
    // The step byte picks the entry in the offset table. State 5 and event 1 must be in place
    // before frame(), or the hook would not reach the opening scene.
    scene1(uint32_t step) {
        for (uint32_t k = 0; k < 14; ++k) f.put16(st011::SCENE1_STEPS + 2 * k, SCENE1_OFFSETS[k]);
        f.put8(REC + 10, 5);
        f.put8(k0::STORY_EVENT, 1);
        f.put8(REC + 11, step);
    }
};

// Only players in play count, so the 100 of an absent player 1 has no effect. The average is
// 0x03000001 / 2 = 0x01800000, and -3 / 2 must give -1, where an arithmetic shift would give -2.
// The scene moves on to step 13 even without a player.
TEST(St011Cues, OpeningSceneCameraTarget) {
    struct row {
        const char *name;
        int8_t s1, s2;
        int32_t x1, x2, target;
    } rows[] = {
        {"no player", -1, -1, 100, 200, 0},
        {"player 2 only", -1, 0, 100, 0x02000000, 0x02000000},
        {"player 1 only", 0, -1, 0x01000000, 7, 0x01000000},
        {"both: the average", 0, 0, 0x01000000, 0x02000001, 0x01800000},
        {"a sum of -3 rounds toward zero", 0, 0, -1, -2, -1},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        scene1 h(12);
        h.place(1);
        h.place(2);
        h.f.put8(k0::STORY_PARTY + 1, (uint8_t)w.s1);
        h.f.put8(k0::STORY_PARTY + 2, (uint8_t)w.s2);
        h.f.put32(actor(1) + act::X, (uint32_t)w.x1);
        h.f.put32(actor(2) + act::X, (uint32_t)w.x2);
        // A filler value, so that the 0 expected without players has to come from a real write.
        h.f.put32(REC + 56, 0x55555555);
        h.frame();
        EXPECT_EQ(gt_hex(h.f.get32(REC + 56)), gt_hex((uint32_t)w.target));
        EXPECT_EQ(h.f.get8(REC + 11), 13u);
    }
}

TEST(St011Cues, OpeningSceneSteps) {
    // Role 1 in slot 0, role 2 in 3, roles 3-5 in 4, 5, 11 (hook_rig).
    struct row {
        const char *name;
        uint32_t step, answer1, action1, queue, timer, target, window;
        uint32_t step_after;
    } rows[] = {
        {"5 a line at 0", 5, 1, 0, 0, 1, 0, 0, 6},
        {"6 after the line", 6, 1, 0, 0, 0, 0, 0, 7},
        {"7 waits for role 1's rest", 7, 2, 0, 0, 0, 0, 0, 7},
        {"7 advances on 1", 7, 1, 0, 0, 0, 0, 0, 8},
        {"8 waits for role 1 standing", 8, 1, 3, 0, 0, 0, 0, 8},
        {"8 a line once standing", 8, 1, 16, 0, 0, 0, 0, 9},
        {"10 waits for the camera", 10, 1, 0, 0, 0, 5, 6, 10},
        {"10 camera there", 10, 1, 0, 0, 0, 5, 5, 11},
        {"2 counting", 2, 1, 0, 0, 2, 0, 0, 2},
        {"2 five lines", 2, 1, 0, 0, 1, 0, 0, 3},
        {"out of the table", 14, 1, 0, 0, 0, 0, 0, 14},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        scene1 h(w.step);
        // Role 1's cue step is stubbed, so its return value is chosen here. Step 7 takes 1 as
        // finished and waits on 2.
        h.cast_answer[1] = w.answer1;
        h.queue = w.queue;
        h.f.put8(actor(0) + act::ACTION, w.action1);
        h.f.put32(REC + 52, w.timer);
        h.f.put32(REC + 56, w.target);
        h.f.put32(REC + 68, w.window);
        h.frame();
        EXPECT_EQ(h.f.get8(REC + 11), w.step_after);
        // The cast is stepped on each of these frames, even when the scene waits or its step lies
        // outside the table.
        EXPECT_EQ(h.count(st011::F_0609A3CA), 6) << "roles 1 to 5 and the extra actor";
        if (w.step == 5) {
            EXPECT_EQ(h.f.get8(REC + 13), 10u);
            EXPECT_EQ(h.f.get8(REC + 14), 10u);
        }
        if (w.step == 6) {
            EXPECT_EQ(h.f.get32(REC + 80), 0x30u);
            // Slot 0 is role 1, which gets code 11 with parameter 0x30; REC + 19 is the code of
            // slot 7, where step 4 spawns the extra actor.
            EXPECT_EQ(h.f.get8(REC + 12), 11u);
            EXPECT_EQ(h.f.get8(REC + 19), 12u);
        }
        if (w.step == 7 && w.step_after == 8) {
            // Code 14 presses once its actor stands, and step 8 in turn waits until role 1 stands.
            EXPECT_EQ(h.f.get8(REC + 12 + 0), 14u);
        }
        if (w.step == 10 && w.step_after == 11) {
            for (uint32_t s : {0u, 3u, 4u, 5u, 11u}) EXPECT_EQ(h.f.get8(REC + 12 + s), 20u) << s;
        }
        if (w.step == 2 && w.step_after == 3) {
            std::vector<uint32_t> lines;
            for (auto *c : h.calls_to(game::F_06064B84)) lines.push_back(c->r[4]);
            EXPECT_EQ(lines, (std::vector<uint32_t>{0x1A, 0x1B, 0x1C, 0x1D, 0x1E}));
        }
    }
}

// Step 13 ends the scene once window and target agree. Codes, parameters and timer start out
// nonzero so that the clearing shows. Only a status of -1 for role 1 leads to the call with
// actor(0) and 2.
TEST(St011Cues, OpeningSceneEnds) {
    for (int8_t status : {0, -1}) {
        SCOPED_TRACE(status < 0 ? "role 1 out of play" : "role 1 in play");
        scene1 h(13);
        h.f.put8(k0::STORY_PARTY + 0, (uint8_t)status);
        h.f.put32(REC + 56, 0x100);
        h.f.put32(REC + 68, 0x100);
        for (uint32_t s = 0; s < 24; ++s) {
            h.f.put8(REC + 12 + s, 5);
            h.f.put32(REC + 80 + 4 * s, 9);
        }
        h.f.put32(REC + 52, 33);
        h.frame();
        for (uint32_t s = 0; s < 24; ++s) {
            EXPECT_EQ(h.f.get8(REC + 12 + s), 0u) << s;
            EXPECT_EQ(h.f.get32(REC + 80 + 4 * s), 0u) << s;
        }
        EXPECT_EQ(h.f.get32(REC + 48), 1u);
        EXPECT_EQ(h.f.get32(REC + 52), 0u);
        EXPECT_EQ(h.f.get8(k0::STORY_EVENT), 0u);
        EXPECT_EQ(h.f.get8(REC + 11), 0u);
        EXPECT_EQ(h.count(game::F_060625CC), 1);
        auto tasks = h.calls_to(game::F_06061C5E);
        // Must be an ASSERT, since tasks[0] is read next and would not exist after a wrong count.
        ASSERT_EQ(tasks.size(), status < 0 ? 1u : 0u);
        if (status < 0) {
            EXPECT_EQ(gt_hex(tasks[0]->r[4]), gt_hex(actor(0)));
            EXPECT_EQ(tasks[0]->r[5], 2u);
        }
    }
}

// A timer of 1 runs out on this frame and role 1 already stands, so the step does all its work at
// once. Roles 3 to 5 get the camera limit as their parameter.
TEST(St011Cues, OpeningSceneSpawnsTheExtraActor) {
    scene1 h(4);
    h.f.put32(REC + 52, 1);
    h.f.put8(actor(0) + act::ACTION, 16);
    h.f.put32(game::CAMERA_LIMIT, 0x04400000);
    h.frame();
    EXPECT_EQ(h.f.get8(REC + 11), 5u);
    for (uint32_t s : {4u, 5u, 11u}) {
        EXPECT_EQ(h.f.get8(REC + 12 + s), 5u) << "roles 3 to 5 turned, then cue 5";
        EXPECT_EQ(gt_hex(h.f.get32(REC + 80 + 4 * s)), "04400000");
    }
    EXPECT_EQ(h.f.get8(REC + 12 + 3), 4u);
    EXPECT_EQ(h.f.get32(REC + 80 + 12), 4u);
    EXPECT_EQ(h.f.get8(REC + 12 + 0), 1u);
    // Slot 7 starts with code 6, the placement cue, so the new actor gets its position from the
    // cue step rather than from the spawn call.
    EXPECT_EQ(h.f.get8(REC + 12 + 7), 6u);
    auto spawns = h.calls_to(game::F_060620F6);
    ASSERT_EQ(spawns.size(), 1u);
    EXPECT_EQ(spawns[0]->r[4], 0x0Fu);
    EXPECT_EQ(spawns[0]->r[5], 7u);
    auto counters = h.calls_to(game::F_06061CC6);
    ASSERT_EQ(counters.size(), 1u);
    EXPECT_EQ(gt_hex(counters[0]->r[4]), gt_hex(actor(7)));
    EXPECT_EQ(h.f.get16(actor(7) + 174), 0x10u);
    // Placement sets this mark for role 1 but expects 0 for role 0xFF, so the extra actor's 0xFF
    // has to come from this scene step.
    EXPECT_EQ(h.f.get8(actor(7) + 116), 0xFFu);
    EXPECT_EQ(h.f.get32(REC + 52), 0x20u);
}

// Step 1 holds while the ramp halfword is not 0 and gives no cue until then. Afterwards step 2
// counts the new timer down; as a timer of 1 advances on the next frame, 0x40 lasts 64 frames.
TEST(St011Cues, OpeningSceneAfterTheRamp) {
    for (uint32_t ramp : {3u, 0u}) {
        SCOPED_TRACE(ramp ? "ramp running" : "ramp done");
        scene1 h(1);
        h.f.put16(DISPLAY_EFFECT + 12, ramp);
        h.frame();
        EXPECT_EQ(h.f.get8(REC + 11), ramp ? 1u : 2u);
        EXPECT_EQ(h.f.get8(REC + 12 + 3), ramp ? 0u : 7u) << "role 2";
        EXPECT_EQ(h.f.get8(REC + 12 + 0), ramp ? 0u : 6u) << "role 1";
        EXPECT_EQ(h.f.get32(REC + 52), ramp ? 0u : 0x40u);
    }
}

}  // namespace
