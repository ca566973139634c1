// The per-slot step: its result, the dispatch, and the scripts of states 2 to 19 on a slot's actor.
#include <gtest/gtest.h>

#include <vector>

#include "actor_rig.h"
#include "guest/st052/st052.h"

namespace {

constexpr uint32_t REC = 0x060C4000u;
// A is the actor in the slot under test and A12 the one in slot 12. The rig clears the record of A
// but not those of A12 and A6, so a test sets the fields of these that it relies on.
constexpr uint32_t A = 0x060C1000u, A12 = 0x060C5000u, A6 = 0x060C5800u;
constexpr uint32_t OBJ = 0x060C6000u;  // the object a state makes
constexpr uint32_t CAM_X = 0x01000000u;
using calls = std::vector<std::pair<uint32_t, uint32_t>>;

// The bodies of states 2 to 19 as the stage's file lists them.
constexpr uint32_t BODIES[18] = {0x0609AD98, 0x0609ADC6, 0x0609ADDE, 0x0609ADF4, 0x0609AE1A, 0x0609AE56,
                                 0x0609AE8C, 0x0609AEF2, 0x0609AF74, 0x0609AFB8, 0x0609B070, 0x0609B124,
                                 0x0609B368, 0x0609B38E, 0x0609B3FC, 0x0609B458, 0x0609B4BE, 0x0609B546};

// Runs the slot step for one slot with its callees stubbed. The slot's state is a byte at record
// offset 12 + slot and its value a word at 80 + 4 * slot; the step reads both and the script moves
// them on, so repeated runs play successive frames.
struct slot_rig {
    guest_fixture f{&st052_module};
    uint32_t slot;
    uint32_t queue_head = 0;  // what the queue query answers
    std::vector<uint32_t> queued;
    slot_rig(uint32_t s, uint8_t state, uint32_t value = 0) : slot(s) {
        for (int i = 0; i < 18; ++i) f.put16(st052::SLOT_CASES + 2 * i, BODIES[i] - st052::SLOT_BASE);
        for (uint32_t a :
             {game::F_0606C5F0, game::F_060627F0, game::F_06062810, game::F_0606285C, game::F_06062876,
              game::F_06062AE8, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
              game::F_0606CDB8, game::F_0606C612, game::F_0606F434, game::F_06064BAA, k0::F_060093FA})
            f.stub(a);
        // Answer 0 of the walk routine means arrived, so a walking state finishes at once unless a
        // test gives another class.
        f.stub_ret(game::F_06062970, 0);
        f.stub_ret(game::F_06077FFC, OBJ);
        f.stub_ret(k0::F_060094F4, 3);
        // Allocation succeeds with OBJ by default; a test that wants no room replaces the answer
        // with 0.
        f.stub_ret(k0::F_06009478, OBJ);
        f.stub_ret(game::F_06062588, 0);
        // Returns the magnitude of r4. Negating as unsigned avoids signed overflow for 0x80000000,
        // which comes back unchanged.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.stub(game::F_06064C34, [this](sh2_ctx &c) { c.r[0] = queue_head; });
        // Messages are recorded but do not change queue_head, so a later queue query in the same
        // run still sees the answer the test chose.
        f.stub(game::F_06064B84, [this](sh2_ctx &c) { queued.push_back(c.r[4]); });
        f.fill(REC, REC + 240, 0);
        f.fill(A, A + 440, 0);
        f.fill(OBJ, OBJ + 440, 0);
        f.fill(k0::STORY_ACTORS, k0::STORY_ACTORS + 128, 0);
        // Written before slot 12's pointer, so for a rig built on slot 12 itself A12 would replace
        // A.
        f.put32(k0::STORY_ACTORS + 4 * slot, A);
        f.put32(k0::STORY_ACTORS + 4 * 12, A12);
        f.put32(game::CAMERA + cam::X, CAM_X);
        f.put8(REC + 12 + slot, state);
        f.put32(REC + 80 + 4 * slot, value);
        // Action 16 is the standing pose the scripts wait for; the tests use 22 for an actor that
        // is not standing.
        f.put8(A + act::ACTION, 16);
    }
    // Passes the slot in r4, the record in r5 and the caller's index in r6, and reads r0 as signed
    // so that -1 and -128 compare directly. Calls pile up over several runs unless the test clears
    // the log.
    int32_t run(uint32_t index = 255) {
        f.c.r[4] = slot, f.c.r[5] = REC, f.c.r[6] = index;
        f.run(st052::F_0609ACCC);
        return (int32_t)f.c.r[0];
    }
    uint8_t state() const { return f.get8(REC + 12 + slot); }
    uint32_t value() const { return f.get32(REC + 80 + 4 * slot); }
    // The calls as pairs of callee and return address, in order, which also tells apart two calls
    // of the same routine.
    calls order() const {
        calls v;
        for (const call_rec &c : f.calls) v.push_back({c.addr, c.pr});
        return v;
    }
};

TEST(St052Slots, ResultAndIdleStates) {
    struct row {
        const char *name;
        uint8_t state;
        int32_t result;
    };
    // The step returns the state byte sign-extended, so 0x80 gives -128 and 0xFF gives -1. The
    // last is the same number an empty slot returns, so the result alone does not tell the two
    // apart.
    const row rows[] = {{"state 0", 0, 0},          {"state 1", 1, 1},    {"state 20", 20, 20},
                        {"state 0x80", 0x80, -128}, {"state 21", 21, 21}, {"state 0xFF", 0xFF, -1}};
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        // The value of 77 is there so that an idle state that touched it would be noticed.
        slot_rig r(4, w.state, 77);
        EXPECT_EQ(r.run(), w.result);
        EXPECT_TRUE(r.f.calls.empty());
        r.f.expect_ram_only({});
    }
    // An empty slot: -1, nothing read past the actor table.
    slot_rig e(5, 3);
    // Removes the pointer the constructor stored. The state byte stays 3, so the script is held,
    // not reset, while the slot has no actor.
    e.f.put32(k0::STORY_ACTORS + 4 * 5, 0);
    EXPECT_EQ(e.run(), -1);
    EXPECT_EQ(e.state(), 3u);
    // The dispatch follows the table: state 2's entry naming state 7's body holds the pad word.
    slot_rig d(4, 2);
    // The first table entry serves state 2, and index 5 of BODIES is the body of state 7. The step
    // still returns 2 because that body leaves the state as it is.
    d.f.put16(st052::SLOT_CASES, BODIES[5] - st052::SLOT_BASE);
    EXPECT_EQ(d.run(), 2);
    EXPECT_EQ(d.f.get16(A + act::HELD), 2u);
}

// Rows give the slot, state, action, value and index, then the state returned and the exact calls.
// Result 1 means the script went idle; a result equal to the starting state means it waits for
// another frame. For the turning states the value is the X position to face, and 0 means none.
TEST(St052Slots, TurnsPlacesJumpsAndHolds) {
    struct row {
        const char *name;
        uint32_t slot;
        uint8_t state, action;
        uint32_t value, index;
        int32_t result;
        calls want;
    };
    // clang-format off
    const row rows[] = {
        {"2: not lying, only idle", 4, 2, 16, 0, 255, 1, {}},
        {"2: out of action 1", 4, 2, 1, 0, 255, 1, {{game::F_0606C5F0, 0x0609ADAE}, {game::F_060627F0, 0x0609ADB4}}},
        {"3: standing turns toward the value", 4, 3, 16, 0x500000, 255, 1, {{game::F_06062810, 0x0609ADDA}}},
        {"3: not standing keeps state 3", 4, 3, 22, 0x500000, 255, 3, {}},
        {"4: turn, then command slot 4", 4, 4, 22, 0x500000, 255, 1, {{game::F_06062810, 0x0609ADE8}, {game::F_0606285C, 0x0609ADF0}}},
        {"4: no value, no turn", 4, 4, 22, 0, 255, 1, {{game::F_0606285C, 0x0609ADF0}}},
        {"6: slot 0 jumps", 0, 6, 16, 0, 0, 1, {{game::F_06062876, 0x0609AE4C}}},
        {"6: slot 2 jumps", 2, 6, 16, 0, 0, 1, {{game::F_06062876, 0x0609AE4C}}},
        {"6: slot 5 only idles", 5, 6, 16, 0, 0, 1, {}},
        {"7: holds, stays 7", 4, 7, 22, 0, 255, 7, {}},
        {"10: action 65", 4, 10, 22, 0, 255, 1, {{game::F_0606C5F0, 0x0609AF7A}}},
        {"14: not standing waits", 4, 14, 22, 1, 255, 14, {}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        slot_rig r(w.slot, w.state, w.value);
        // Replaces the standing action the rig starts with.
        r.f.put8(A + act::ACTION, w.action);
        EXPECT_EQ(r.run(w.index), w.result);
        EXPECT_EQ(r.order(), w.want);
        for (const call_rec &c : r.f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A)) << gt_hex(c.addr);
        // Without calls there is nothing more to check, and the first element must not be touched.
        if (w.want.empty()) continue;
        // Looks at the first call alone. In state 4 with a value that is the turn, so the command
        // slot is checked by the row without a value, where the command comes first.
        const call_rec &c = r.f.calls[0];
        if (c.addr == game::F_06062810) {
            EXPECT_EQ(gt_hex(c.r[5]), gt_hex(w.value));
        }
        if (c.addr == game::F_0606285C) {
            EXPECT_EQ(c.r[5], 4u);
        }
        if (c.addr == game::F_06062876) {
            // With the camera at 0x1000000, slot 0 lands at X 0x600000 on depth 0 and slot 2 at
            // 0xB00000 on depth 0x600000.
            EXPECT_EQ(gt_hex(c.r[5]), gt_hex(w.slot == 0 ? CAM_X - 0xA00000 : CAM_X - 0x500000));
            EXPECT_EQ(gt_hex(c.r[6]), gt_hex(w.slot == 0 ? 0u : 0x600000u));
            EXPECT_EQ(c.r[7], 0u);
        }
    }
    slot_rig s(4, 2);
    s.f.put8(A + act::ACTION, 1);
    // Seeded so that the zero expected below must come from the state's body.
    s.f.put8(A + 285, 9);
    s.run();
    EXPECT_EQ(s.f.get8(A + act::ACTION), 3u);
    EXPECT_EQ(s.f.get8(A + 285), 0u);
    EXPECT_EQ(s.f.get8(A + act::MOTION), 2u);
    slot_rig t(4, 10);
    // Starts at 1 because state 10 is expected to turn the facing to 0.
    t.f.put8(A + act::FACING, 1);
    t.run();
    EXPECT_EQ(t.f.get8(A + act::ACTION), 65u);
    EXPECT_EQ(t.f.get8(A + act::MOTION), 1u);
    EXPECT_EQ(t.f.get8(A + act::FACING), 0u);
    // State 5 places the actor left of the camera; index 3 moves slot 6's actor too.
    for (uint32_t index : {3u, 2u}) {
        SCOPED_TRACE(index);
        slot_rig p(4, 5);
        p.f.put32(k0::STORY_ACTORS + 4 * 6, A6);
        // A recognisable X that must survive when the index is not 3.
        p.f.put32(A6 + act::X, 0x12345678);
        EXPECT_EQ(p.run(index), 1);
        // The camera's 0x1000000 less 0x2000000 wraps to 0xFF000000, which is -0x1000000 as a
        // signed position.
        EXPECT_EQ(gt_hex(p.f.get32(A + act::X)), gt_hex(CAM_X - 0x2000000));
        EXPECT_EQ(gt_hex(p.f.get32(A6 + act::X)), index == 3 ? gt_hex(CAM_X - 0x2000000) : "12345678");
    }
    // State 14: the pad words once standing.
    for (uint32_t value : {0u, 1u}) {
        slot_rig q(4, 14, value);
        EXPECT_EQ(q.run(), 1);
        // The value picks the held word, 0 or 64, while the pressed word is 1 either way.
        EXPECT_EQ(q.f.get16(A + act::HELD), value ? 64u : 0u);
        EXPECT_EQ(q.f.get16(A + act::PRESSED), 1u);
    }
}

TEST(St052Slots, AttachedObjects) {
    // State 8: the description record from the actor, the object kept at +12.
    slot_rig r(6, 8);
    r.f.put32(A + act::X, 0x111);
    r.f.put32(A + act::HEIGHT, 0x222);
    r.f.put32(A + act::DEPTH, 0x333);
    r.f.put16(A + act::SCALE, 0x90);
    // Every byte starts as 0xEE, so a field that reads otherwise was written by the state, and
    // offset 40 can be shown to be left alone.
    r.f.fill(game::SPAWN_REQUEST, game::SPAWN_REQUEST + 56, 0xEE);
    EXPECT_EQ(r.run(), 1);
    const uint32_t q = game::SPAWN_REQUEST;
    EXPECT_EQ(gt_hex(r.f.get32(q + 4)), "00000111");
    EXPECT_EQ(gt_hex(r.f.get32(q + 12)), "00000333");
    for (uint32_t o : {16u, 20u, 24u, 28u, 32u, 36u}) EXPECT_EQ(r.f.get32(q + o), 0u) << o;
    // This is -100 as a signed halfword.
    EXPECT_EQ(r.f.get16(q + 46), 0xFF9Cu);
    EXPECT_EQ(r.f.get8(q + 52), 65u);
    EXPECT_EQ(r.f.get16(q + 50), 64u);
    EXPECT_EQ(r.f.get8(q + 54), 33u);
    EXPECT_EQ(r.f.get8(q + 55), 0u);
    // Twice the actor's scale: 0x90 doubled is 0x120.
    EXPECT_EQ(r.f.get16(q + 42), 0x120u);
    EXPECT_EQ(gt_hex(r.f.get32(q + 0)), gt_hex(A));
    EXPECT_EQ(r.f.get8(q + 40), 0xEEu) << "the other fields as the last user left them";
    // The value becomes slot + 16, here 22. Being non-zero, it also keeps a second pass through
    // state 8 from making another object.
    EXPECT_EQ(r.value(), 6u + 16);
    EXPECT_EQ(gt_hex(r.f.get32(A + 12)), gt_hex(OBJ));
    EXPECT_EQ(r.order(), (calls{{game::F_06077FFC, 0x0609AEEE}}));
    slot_rig n(6, 8, 1);
    EXPECT_EQ(n.run(), 1);
    EXPECT_TRUE(n.f.calls.empty()) << "a value already set only idles";
    // State 9: the old block freed, a large object in its place; no room keeps state 9.
    slot_rig s(6, 9, 99);
    s.f.put32(A + 12, 0x060C7000);
    s.f.put32(A + act::X, 0x00500000);
    s.f.put16(A + act::DEPTH_BIAS, 10);
    s.f.put8(A + act::FACING, 1);
    // Goes on to state 4 with the value cleared, so state 4 makes no turn and goes straight to its
    // command.
    EXPECT_EQ(s.run(), 4);
    EXPECT_EQ(s.value(), 0u);
    // The new block is obtained before the old one is freed. In the other order a failed
    // allocation would leave the actor pointing at released memory.
    EXPECT_EQ(
        s.order(),
        (calls{{k0::F_060094F4, 0x0609AEFA}, {k0::F_06009478, 0x0609AF06}, {k0::F_060093FA, 0x0609AF16}}));
    EXPECT_EQ(s.f.calls[0].r[4], 320u);
    EXPECT_EQ(gt_hex(s.f.calls[1].r[7]), gt_hex(game::F_0607E040));
    EXPECT_EQ(gt_hex(s.f.calls[2].r[4]), "060C7000");
    EXPECT_EQ(gt_hex(s.f.get32(A + 12)), gt_hex(OBJ));
    EXPECT_EQ(gt_hex(s.f.get32(OBJ + act::X)), "00500000");
    // The object's height is fixed: 0xFE800000 is -0x1800000.
    EXPECT_EQ(gt_hex(s.f.get32(OBJ + act::HEIGHT)), "FE800000");
    EXPECT_EQ(s.f.get16(OBJ + act::COLOUR), 6256u);
    // Four less than the actor's bias of 10.
    EXPECT_EQ(s.f.get16(OBJ + act::DEPTH_BIAS), 6u);
    EXPECT_EQ(s.f.get8(OBJ + act::FACING), 1u);
    EXPECT_EQ(s.f.get16(OBJ + 176), 512u);
    EXPECT_EQ(s.f.get16(OBJ + act::MODE_TIMER), 30u);
    // The link runs both ways: the object names its actor at offset 8, and the actor names the
    // object at offset 12.
    EXPECT_EQ(gt_hex(s.f.get32(OBJ + 8)), gt_hex(A));
    slot_rig u(6, 9, 99);
    u.f.stub_ret(k0::F_06009478, 0);
    // With no block to be had, state and value both stay, so the same step is tried again on the
    // next frame.
    EXPECT_EQ(u.run(), 9);
    EXPECT_EQ(u.value(), 99u);
}

TEST(St052Slots, WalksAroundTheSlot12Actor) {
    struct row {
        const char *name;
        uint32_t slot;
        uint8_t state;
        int32_t x12, z12;
        int32_t x, z;  // the walk's target
    };
    // State 11 adds a fixed X offset per slot and uses a fixed depth: slot 13 goes to 0x1000000 +
    // 0x500000. In state 12 slots 0 and 3 keep slot 12's depth, while slots 2 and 5 choose between
    // 0 and a depth of their own, taking 0 when slot 12 already stands on it.
    const row rows[] = {
        {"11: slot 13", 13, 11, 0x1000000, 0, 0x1500000, 0x600000},
        {"11: slot 14", 14, 11, 0x1000000, 0, 0xB00000, 0x600000},
        {"11: slot 16", 16, 11, 0x1000000, 0, 0x1300000, 0xC00000},
        {"11: slot 17", 17, 11, 0x1000000, 0, 0xD00000, 0},
        {"11: slot 18", 18, 11, 0x1000000, 0, 0xD00000, 0xC00000},
        {"11: slot 20", 20, 11, 0x1000000, 0, 0x600000, 0x600000},
        {"12: slot 0", 0, 12, 0x1000000, 0x300000, 0x600000, 0x300000},
        {"12: slot 2 beside depth 0x600000 goes to 0", 2, 12, 0x1000000, 0x600000, 0xA00000, 0},
        {"12: slot 2 elsewhere goes to 0x600000", 2, 12, 0x1000000, 0x300000, 0xA00000, 0x600000},
        {"12: slot 3", 3, 12, 0x1000000, 0x300000, 0x1800000, 0x300000},
        {"12: slot 5 beside depth 0xC00000 goes to 0", 5, 12, 0x1000000, 0xC00000, 0x1300000, 0},
        {"12: slot 5 elsewhere goes to 0xC00000", 5, 12, 0x1000000, 0x300000, 0x1300000, 0xC00000},
    };
    for (const row &w : rows) {
        // Each row runs twice, once with the walk reporting arrival and once with it still under
        // way.
        for (uint32_t cls : {0u, 2u}) {
            SCOPED_TRACE(std::string(w.name) + (cls ? ", still walking" : ", arrived"));
            // The value starts at 5, not 0, because state 12 treats 0 as not yet begun and first
            // waits for the actor to stand.
            slot_rig r(w.slot, w.state, 5);
            r.f.put32(A12 + act::X, (uint32_t)w.x12);
            r.f.put32(A12 + act::DEPTH, (uint32_t)w.z12);
            r.f.stub_ret(game::F_06062970, cls);
            const int32_t got = r.run();
            const auto walk = calls_to(r.f, game::F_06062970);
            ASSERT_EQ(walk.size(), 1u);
            EXPECT_EQ(gt_hex(walk[0].r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(walk[0].r[5]), gt_hex(w.x));
            EXPECT_EQ(gt_hex(walk[0].r[6]), gt_hex(w.z));
            // The two states reach the walk from different call sites, so the return address shows
            // which body ran.
            EXPECT_EQ(gt_hex(walk[0].pr), w.state == 11 ? "0609B02C" : "0609B0E6");
            // On arrival the script moves to state 3 and leaves slot 12's X as the value, which is
            // what state 3 turns toward. While walking, neither state nor value changes.
            EXPECT_EQ(got, cls ? w.state : 3);
            EXPECT_EQ(gt_hex(r.value()), cls ? "00000005" : gt_hex(w.x12)) << "arrived: turn toward slot 12";
        }
    }
    // State 12 with no value waits for the actor to stand, then marks the value.
    slot_rig s(1, 12, 0);
    s.f.put8(A + act::ACTION, 22);
    EXPECT_EQ(s.run(), 12);
    EXPECT_TRUE(s.f.calls.empty());
    s.f.put8(A + act::ACTION, 16);
    // Class 1, like class 2, is not an arrival, so the state remains 12 after the walk call.
    s.f.stub_ret(game::F_06062970, 1);
    EXPECT_EQ(s.run(), 12);
    EXPECT_EQ(s.value(), 1u);
}

TEST(St052Slots, GrowingEffectEndsTheActor) {
    // The value's growth from 0 over the frames, the sparks' count and the end at 1024.
    slot_rig r(14, 13, 0);
    r.f.put16(A + act::DEPTH_BIAS, 20);
    std::vector<uint32_t> values;
    int frames = 0;
    // The frame limit ends the loop if the script never leaves state 13; the checks below then
    // fail and the test does not hang.
    while (r.state() == 13 && frames < 400) {
        // Taken before the run because the number of sparks depends on the value before it grows.
        const uint32_t before = r.value();
        r.f.calls.clear();
        r.run();
        ++frames;
        values.push_back(r.value());
        const auto sparks = calls_to(r.f, game::F_06062AE8);
        ASSERT_EQ(sparks.size(), 1u);
        // One spark for each full 32 of the value, at most 3, and none from 384 on: 64 gives 2,
        // 200 gives 6 cut to 3, and 384 gives 0.
        const uint32_t n = before >= 384 ? 0 : before / 32 > 3 ? 3 : before / 32;
        ASSERT_EQ(sparks[0].r[6], n) << "from " << before;
        EXPECT_EQ(sparks[0].r[5], 32u);
        EXPECT_EQ(gt_hex(sparks[0].pr), "0609B202");
    }
    // Guards the fixed indices 31 and 159 to 161 used below.
    ASSERT_GE(values.size(), 160u);
    // Element i is the value after i + 1 frames. Growth is 4 a frame up to 128 and then 2 a frame
    // up to 384, which takes 32 and 128 frames.
    EXPECT_EQ(values[31], 128u) << "32 frames to 128";
    EXPECT_EQ(values[159], 384u) << "128 more to 384";
    // From 384 the growth is (value - 368) / 8 rounded down: 16 / 8 adds 2 to make 386, and 18 / 8
    // adds 2 again to make 388. The steps get longer as the value rises.
    EXPECT_EQ(values[160], 386u);
    EXPECT_EQ(values[161], 388u);
    // The last step can jump past 1024, so the end is tested as a lower bound and not as an exact
    // number.
    EXPECT_GE(values.back(), 1024u);
    // State 20 has no body, so later steps on this slot do nothing.
    EXPECT_EQ(r.state(), 20u);
    EXPECT_EQ(r.f.get16(A + act::STATE), 2u) << "the actor routine removes the actor";
    EXPECT_EQ(r.f.get8(A + act::ACTION), 0u) << "from 768 on";
    // The first frame: action 70 and the object of the effect.
    slot_rig f(14, 13, 0);
    f.f.put32(A + act::X, 0x00700000);
    f.f.put16(A + act::DEPTH_BIAS, 20);
    f.f.put8(A + act::FACING, 1);
    f.run();
    EXPECT_EQ(f.f.get8(A + act::ACTION), 70u);
    EXPECT_EQ(f.value(), 4u);
    // The order matters: the new action is set and the sparks are made before the object is
    // allocated, and the object is set up before the last two calls use it.
    calls want = {
        {game::F_0606C5F0, 0x0609B148}, {game::F_060627F0, 0x0609B14E}, {game::F_06062AE8, 0x0609B202},
        {k0::F_060094F4, 0x0609B20A},   {k0::F_06009478, 0x0609B216},   {game::F_0606CCFC, 0x0609B226},
        {game::F_0606CD04, 0x0609B22E}, {game::F_0606CD3A, 0x0609B236}, {game::F_0606CD5C, 0x0609B23E},
        {game::F_0606CDB8, 0x0609B246}, {game::F_0606C612, 0x0609B272}, {game::F_0606F434, 0x0609B28E}};
    EXPECT_EQ(f.order(), want);
    // The allocation call carries the new object's routine in r7.
    EXPECT_EQ(gt_hex(f.f.calls[4].r[7]), gt_hex(game::F_0607B5EA));
    EXPECT_EQ(gt_hex(f.f.calls[6].r[4]), gt_hex(OBJ + 76));
    EXPECT_EQ(gt_hex(f.f.calls[9].r[4]), gt_hex(OBJ + 196));
    EXPECT_EQ(gt_hex(f.f.calls[11].r[5]), gt_hex(OBJ));
    EXPECT_EQ(f.f.get8(OBJ + act::KIND), 1u);
    EXPECT_EQ(f.f.get8(OBJ + act::ACTION), 20u);
    EXPECT_EQ(f.f.get16(OBJ + act::COLOUR), 5232u);
    EXPECT_EQ(gt_hex(f.f.get32(OBJ + act::X)), "00700000");
    EXPECT_EQ(f.f.get8(OBJ + act::FACING), 1u);
    EXPECT_EQ(f.f.get16(OBJ + act::SCALE), 384u);
    EXPECT_EQ(f.f.get16(OBJ + act::DEPTH_BIAS), 22u) << "bit 0 of the kernel word clear: + 2";
    // Both sizes equal the grown value while it is at most 128, so the first frame gives 4 by 4.
    EXPECT_EQ(f.f.get16(OBJ + act::STRETCH_X), 4u);
    EXPECT_EQ(f.f.get16(OBJ + act::STRETCH_Y), 4u);
    // The size halfwords by the grown value, and the bias's other sign.
    struct row {
        uint32_t v;       // before the growth
        uint16_t sx, sy;  // from the grown value
    };
    // Width follows the value up to 384 while height stops at 128: 200 grows to 202 and gives 202
    // by 128. The last row passes 384 and is checked by formula below, so its two size members are
    // not used.
    const row rows[] = {{124, 128, 128}, {200, 202, 128}, {382, 384, 128}, {384, 384 + 2, 0}};
    for (const row &w : rows) {
        SCOPED_TRACE(w.v);
        slot_rig g(14, 13, w.v);
        // Action 70 is what the first frame sets, so these rows stand for a later frame of an
        // effect already under way.
        g.f.put8(A + act::ACTION, 70);
        // With bit 0 of this word set the object's bias is the actor's less 2, so 20 gives 18 and
        // not the 22 of the first frame above.
        g.f.put32(0x0601DD68, 1);
        g.f.put16(A + act::DEPTH_BIAS, 20);
        g.run();
        const uint32_t nv = g.value();
        if (w.v < 384) {
            EXPECT_EQ(g.f.get16(OBJ + act::STRETCH_X), w.sx);
            EXPECT_EQ(g.f.get16(OBJ + act::STRETCH_Y), w.sy);
        } else {
            EXPECT_EQ(nv, 386u);
            // Past 384 the width shrinks as the height grows: 386 gives 768 - 386 = 382 wide and 2
            // * 386 - 640 = 132 high.
            EXPECT_EQ(g.f.get16(OBJ + act::STRETCH_X), 768u - nv);
            EXPECT_EQ(g.f.get16(OBJ + act::STRETCH_Y), 2u * nv - 640);
        }
        EXPECT_EQ(g.f.get16(OBJ + act::DEPTH_BIAS), 18u);
    }
    // Already at 1024: still grows, ends in the same frame; no room for the object skips it.
    slot_rig e(14, 13, 1100);
    e.f.stub_ret(k0::F_06009478, 0);
    EXPECT_EQ(e.run(), 20);
    // 732 / 8 is 91 after rounding down, so the value ends at 1191. The failed allocation holds
    // back neither the growth nor the end.
    EXPECT_EQ(e.value(), 1100u + (1100 - 368) / 8);
    EXPECT_EQ(e.f.get16(A + act::STATE), 2u);
    // The set-up calls on the object's parts must be skipped when there is no object.
    EXPECT_TRUE(calls_to(e.f, game::F_0606CCFC).empty());
}

TEST(St052Slots, WalkLeftWithTheCamera) {
    struct row {
        const char *name;
        uint32_t value;
        int32_t x, target;
        uint32_t cls;
        uint8_t after;
    };
    // The walk's target is held to within 0x2800000 of the actor. From X 0x5000000 a value of
    // 0x100000 is 0x4F00000 away, so the target becomes 0x5000000 - 0x2800000. The limit itself
    // still counts as near. With no value the target is the left edge, 0x1A00000 - 0xC00000 =
    // 0xE00000.
    const row rows[] = {
        {"near: the value itself", 0x1000000, 0x1200000, 0x1000000, 0, 16},
        {"far left: 0x2800000 from the actor", 0x0100000, 0x5000000, 0x2800000, 2, 15},
        {"far right", 0x9000000, 0x1000000, 0x3800000, 1, 15},
        {"exactly 0x2800000 is near", 0x3800000, 0x1000000, 0x3800000, 0, 16},
        {"no value: the left edge less 0xC00000", 0, 0x1200000, 0x0E00000, 1, 15},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        slot_rig r(0, 15, w.value);
        r.f.put32(game::CAMERA + cam::EDGE_L, 0x1A00000);
        r.f.put32(A + act::X, (uint32_t)w.x);
        // Class 0 ends the walk and moves on to state 16; classes 1 and 2 keep state 15.
        r.f.stub_ret(game::F_06062970, w.cls);
        EXPECT_EQ(r.run(), w.after);
        const auto walk = calls_to(r.f, game::F_06062970);
        ASSERT_EQ(walk.size(), 1u);
        EXPECT_EQ(gt_hex(walk[0].r[5]), gt_hex(w.target));
        EXPECT_EQ(walk[0].r[6], 0u);
        EXPECT_EQ(gt_hex(walk[0].pr), "0609B3E6");
        EXPECT_EQ(gt_hex(r.f.get32(REC + 56)), gt_hex(w.x)) << "the camera follows the actor";
        // The computed target is stored as the value, so later frames walk to the same point even
        // if the camera's edge has moved.
        if (!w.value) {
            EXPECT_EQ(gt_hex(r.value()), "00E00000");
        }
    }
    // State 16: the camera on the actor; standing turns back toward a point just left of it.
    slot_rig s(0, 16);
    s.f.put32(A + act::X, 0x01000000);
    EXPECT_EQ(s.run(), 3);
    // The value is the actor's X less 0x100000, and state 3 takes it as the point to face.
    EXPECT_EQ(gt_hex(s.value()), "00F00000");
    EXPECT_EQ(gt_hex(s.f.get32(REC + 56)), "01000000");
    slot_rig t(0, 16);
    t.f.put8(A + act::ACTION, 22);
    // An actor that is not standing keeps state 16 for another frame.
    EXPECT_EQ(t.run(), 16);
}

TEST(St052Slots, MessagesByTheCallersIndex) {
    struct row {
        const char *name;
        uint32_t slot;
        uint8_t state;
        uint32_t index;
        std::vector<uint32_t> queued;
        bool reset;  // the queue replaced by message 0
    };
    // clang-format off
    const row rows[] = {
        {"17, index 1", 1, 17, 1, {6, 8, 9}, false},
        {"17, index 2", 1, 17, 2, {7, 8}, true},
        {"17, index 4", 1, 17, 4, {20, 8}, true},
        {"17, index 5", 1, 17, 5, {21, 8}, true},
        {"17, index 0", 1, 17, 0, {8}, true},
        {"17, index 255", 1, 17, 255, {8}, true},
        {"18, index 2", 1, 18, 2, {13, 14}, false},
        {"18, index 4", 1, 18, 4, {13, 23}, false},
        {"18, index 1, slot 1, the other player in", 1, 18, 1, {13}, true},
        {"18, index 1, slot 0", 0, 18, 1, {13}, false},
        {"18, index 0", 1, 18, 0, {13}, false},
        {"19, index 2", 1, 19, 2, {16, 17, 18}, false},
        {"19, index 3", 1, 19, 3, {25, 17, 28}, false},
        {"19, index 5", 1, 19, 5, {27, 17, 30}, false},
        {"19, index 1", 1, 19, 1, {}, false},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        slot_rig r(w.slot, w.state);
        // The query answers 1 for each row, yet the queue is reset in state 18 only for index 1
        // with slot 1, not with slot 0.
        r.f.stub_ret(game::F_06062588, 1);
        for (uint32_t s = 0; s < 3; ++s) r.f.put8(k0::STORY_PARTY + s, 0);
        // These states run once and go idle, even in the row that queues nothing.
        EXPECT_EQ(r.run(w.index), 1);
        EXPECT_EQ(r.queued, w.queued);
        EXPECT_EQ(calls_to(r.f, game::F_06064BAA).size(), w.reset ? 1u : 0u);
    }
    // A message waiting: the one-shot states only go idle.
    for (uint8_t state : {17, 18, 19}) {
        SCOPED_TRACE(state);
        slot_rig r(1, state);
        // The table above shows that index 2 queues messages in each of these states, so the empty
        // result here comes from the waiting message alone.
        r.queue_head = 0x10005;
        EXPECT_EQ(r.run(2), 1);
        EXPECT_TRUE(r.queued.empty());
    }
    // State 18 for a slot out of play, and the second queue test that adds message 15.
    slot_rig n(2, 18);
    // The top bit of the slot's party byte marks it out of play, and state 18 then queues not even
    // message 13.
    n.f.put8(k0::STORY_PARTY + 2, 0x80);
    n.run(2);
    EXPECT_TRUE(n.queued.empty());
    slot_rig m(2, 18);
    m.f.put8(k0::STORY_PARTY + 2, 0);
    int q = 0;
    // The first query finds the queue empty, which lets the state run, and later ones answer 7.
    // The rows above answer 0 each time and so get no message 15.
    m.f.stub(game::F_06064C34, [&](sh2_ctx &c) { c.r[0] = q++ ? 7 : 0; });
    m.run(3);
    EXPECT_EQ(m.queued, (std::vector<uint32_t>{13, 22, 15}));
    // The return points of state 19's calls, through the message routine in R12.
    slot_rig t(1, 19);
    t.run(4);
    calls got;
    // Keeps the message calls alone, since the state also makes queue queries whose order is not
    // the point here.
    for (const call_rec &c : t.f.calls)
        if (c.addr == game::F_06064B84) got.push_back({c.addr, c.pr});
    EXPECT_EQ(got, (calls{{game::F_06064B84, 0x0609B588},
                          {game::F_06064B84, 0x0609B58C},
                          {game::F_06064B84, 0x0609B59E}}));
}

}  // namespace
