// TVS.BIN's match task under its map (the cast slots, the pad reset and the framing step by phase,
// the match routine) and the slot command step (placing, facing, the fight start and its marker, the
// pose, the walks, the result line-up and the result pose with its statistics, the refills).
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "guest/tvs/tvs.h"
#include "harness/guest_fixture.h"

namespace {

// The task's record, passed in r4 to the match task and in r5 to the slot step. The tests use the
// state halfword at +2, a command byte per slot from +12, the winner count at +48, the view centre
// at +56 and one word per slot at +80 + 4 x slot.
constexpr uint32_t REC = GT_SCRATCH;
constexpr uint32_t F = GT_SCRATCH + 0x400;        // slot i's fighter at F + 0x200 i
constexpr uint32_t PARAMS = GT_SCRATCH + 0x1800;  // fighter_params
constexpr uint32_t ROUTINE = 0x06070000;          // a stand-in match routine
constexpr uint32_t CAST = 0x060E05BC;             // the five cast slots

// Counts the logged calls to address `a`. The log also holds calls to other routines, so its plain
// size would not do.
size_t count(const guest_fixture &f, uint32_t a) {
    size_t n = 0;
    for (const call_rec &r : f.calls) n += r.addr == a;
    return n;
}

// Each cast word belongs to one character and holds that character's place in the cast. The two
// slots' characters take the first numbers and the rest follow in ascending order: with 3 and 5
// chosen, characters 3 and 5 get 1 and 2, then 1, 2 and 4 get 3, 4 and 5. A character chosen twice
// uses up one number, and a slot byte outside 1..5 uses none.
TEST(TvsMatchTask, CastSlotsAndTheRoutine) {
    struct row {
        const char *name;
        // Signed, so that -1 reaches guest memory as 0xFF.
        int8_t slot1, slot2;
        uint32_t cast[5];
    };
    const row rows[] = {
        {"players hold characters 3 and 5", 3, 5, {3, 4, 1, 5, 2}},
        {"both slots hold character 2", 2, 2, {2, 1, 3, 4, 5}},
        {"slot bytes outside 1..5", -1, 9, {1, 2, 3, 4, 5}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        f.stub(ROUTINE);
        f.put32(tvs::MATCH_ROUTINE, ROUTINE);
        f.put8(k0::MATCH_ID + 1, r.slot1);
        f.put8(k0::MATCH_ID + 2, r.slot2);
        f.c.r[4] = REC;
        f.run(0x06061AAC);
        for (int k = 0; k < 5; ++k) EXPECT_EQ(f.get32(CAST + 4 * k), r.cast[k]) << "character " << k + 1;
        // The state moves to 1 and the routine is called within a single run, so the set-up does
        // not cost a frame.
        EXPECT_EQ(f.get16(REC + 2), 1u);
        EXPECT_EQ(count(f, ROUTINE), 1u) << "the routine runs in the first frame";
    }
}

// The phase byte is read as signed: 0x80 behaves like 0, and 1 turns on the pad and framing work.
// The state decides separately whether the match routine runs, which is why state 2 still clears
// the pads but skips the routine.
TEST(TvsMatchTask, PhaseAndState) {
    struct row {
        const char *name;
        uint8_t phase;
        uint16_t state;
        bool quiet, routine;
    };
    const row rows[] = {
        {"fight: the routine only", 0, 1, false, true},
        {"negative phase", 0x80, 1, false, true},
        {"opening: pads cleared, the framing steps", 1, 1, true, true},
        {"another state: pad and framing work only", 1, 2, true, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        f.stub(ROUTINE);
        f.put32(tvs::MATCH_ROUTINE, ROUTINE);
        f.put8(k0::STORY_EVENT, r.phase);
        f.put16(REC + 2, r.state);
        f.put32(k0::STORY_ACTORS + 8, F);
        // A non-zero filler, so that a cleared pad word can be told from one left alone.
        for (uint32_t o : {418u, 420u, 422u}) f.put16(F + o, 0x1234);
        f.put32(REC + 56, 0x40000);  // the framing target, 4.0 right, within a step of 8.0
        f.put32(REC + 60, 0x80000);
        // Stands in for the kernel's absolute value. The negation is unsigned, so 0x80000000 maps
        // to itself without signed overflow.
        f.stub(k0::F_0601BBBC,
               [](sh2_ctx &c) { c.r[0] = static_cast<int32_t>(c.r[4]) < 0 ? 0u - c.r[4] : c.r[4]; });
        f.c.r[4] = REC;
        f.run(0x06061AAC);
        EXPECT_EQ(f.get16(F + 418), r.quiet ? 0u : 0x1234u);
        EXPECT_EQ(f.get16(F + 422), r.quiet ? 0u : 0x1234u);
        // The distance of 4.0 is less than a full step of 8.0, so the step is the whole distance,
        // 0x40000, with no overshoot.
        EXPECT_EQ(f.get32(REC + 68), r.quiet ? 0x40000u : 0u) << "the framing step";
        EXPECT_EQ(count(f, ROUTINE), r.routine ? 1u : 0u);
    }
}

// The slot step on slot `slot`'s fighter, the view centred at X, the command and line-up tables as the
// module image holds them.
struct slot_rig {
    guest_fixture f{&tvs_module};
    static constexpr uint32_t X = 0x01000000;
    // What the stubbed walk and animation routines return in r0. The stubs read these through
    // `this` at call time, so a test can change them between steps; a copied rig would keep stubs
    // tied to the original object.
    uint32_t walk_result = 0, anim_done = 0;

    slot_rig() {
        // Ten entries for commands 2 to 11. The line-up table below has eleven, for places 0 to
        // 10.
        const uint16_t commands[10] = {48, 76, 102, 298, 416, 546, 652, 906, 1174, 1200};
        const uint16_t targets[11] = {24, 30, 36, 46, 52, 62, 66, 74, 82, 90, 98};
        for (int k = 0; k < 10; ++k) f.put16(0x060631F0 + 2 * k, commands[k]);
        for (int k = 0; k < 11; ++k) f.put16(0x060634C4 + 2 * k, targets[k]);
        for (uint32_t a :
             {tvs::F_06062084, tvs::F_06062064, tvs::F_0606DAC0, tvs::F_06061944, tvs::F_06065880,
              k0::F_060059CE, k0::F_060059EC, k0::F_06005A02, k0::F_06005A2E, k0::F_06009478})
            f.stub(a);
        f.stub_ret(k0::F_060094F4, 2);
        f.stub(tvs::F_060621E4, [this](sh2_ctx &c) { c.r[0] = walk_result; });
        f.stub(tvs::F_06070488, [this](sh2_ctx &c) { c.r[0] = anim_done; });
        f.put32(REC + 56, X);
    }
    // Links a fighter record into the slot's actor pointer. A slot for which this was not called
    // counts as empty. The fighters share one PARAMS block.
    uint32_t fighter(int slot) {
        const uint32_t a = F + 0x200 * slot;
        f.put32(k0::STORY_ACTORS + 4 * slot, a);
        f.put32(a + act::PARAMS, PARAMS);
        return a;
    }
    // Runs one step and returns its r0: the same command while it waits, 1 when it is finished, or
    // another command that follows on. The log is cleared first, so count checks and args() see
    // this step's calls alone.
    uint32_t step(int slot, uint8_t command) {
        f.put8(REC + 12 + slot, command);
        f.calls.clear();
        f.c.r[4] = slot;
        f.c.r[5] = REC;
        f.run(tvs::F_06063138);
        return f.c.r[0];
    }
    // One register's value at each call to `a`, in call order. Comparing with a one-element vector
    // therefore checks both the argument and that there was exactly one call.
    std::vector<uint32_t> args(uint32_t a, int reg) const {
        std::vector<uint32_t> v;
        for (const call_rec &r : f.calls)
            if (r.addr == a) v.push_back(r.r[reg]);
        return v;
    }
};

TEST(TvsSlotStep, EmptySlotAndUnknownCommands) {
    slot_rig k;
    // An empty slot returns -1 and leaves its command byte as it was.
    EXPECT_EQ(k.step(2, 6), 0xFFFFFFFFu);
    EXPECT_EQ(k.f.get8(REC + 14), 6u);
    k.fighter(0);
    // A command without an action comes back sign-extended, so 0x80 returns 0xFFFFFF80.
    for (uint8_t c : {0, 1, 12, 0x80}) EXPECT_EQ(k.step(0, c), static_cast<uint32_t>(static_cast<int8_t>(c)));
    EXPECT_TRUE(k.f.calls.empty());
}

TEST(TvsSlotStep, PlacesForTheFight) {
    struct row {
        int slot;
        int32_t dx;
        uint32_t z, facing;
    };
    const row rows[] = {{0, -0x800000, 0, 0},       {1, 0x800000, 0, 1},         {2, -0x600000, 0x600000, 0},
                        {3, 0x600000, 0x600000, 1}, {4, -0x400000, 0xC00000, 0}, {5, 0x400000, 0xC00000, 1}};
    for (const row &r : rows) {
        SCOPED_TRACE(r.slot);
        slot_rig k;
        const uint32_t a = k.fighter(r.slot);
        EXPECT_EQ(k.step(r.slot, 6), 1u);
        EXPECT_EQ(gt_hex(k.f.get32(a + act::X)), gt_hex(slot_rig::X + r.dx));
        EXPECT_EQ(k.f.get32(a + act::DEPTH), r.z);
        EXPECT_EQ(k.f.get8(a + act::FACING), r.facing);
        EXPECT_EQ(k.f.get8(a + act::CAMERA_MARK), 1u);
    }
}

TEST(TvsSlotStep, FacingWaitsForStanding) {
    for (uint8_t command : {2, 3}) {
        SCOPED_TRACE(command);
        slot_rig k;
        const uint32_t a = k.fighter(1);
        // Slot 1's word at +80 + 4 x 1. Command 2 takes the point to face from it, while command 3
        // uses the view centre.
        k.f.put32(REC + 84, 0x00300000);
        k.f.put8(a + act::ACTION, 22);
        // Action 22 is not standing, so the command is returned unchanged to be tried again and
        // nothing is called.
        EXPECT_EQ(k.step(1, command), command);
        EXPECT_TRUE(k.f.calls.empty());
        k.f.put8(a + act::ACTION, 16);
        EXPECT_EQ(k.step(1, command), 1u);
        EXPECT_EQ(k.args(tvs::F_06062084, 5),
                  (std::vector<uint32_t>{command == 2 ? 0x00300000u : slot_rig::X}));
    }
}

TEST(TvsSlotStep, FightStartAndMarker) {
    struct row {
        const char *name;
        uint8_t action, pad;
        bool started, marker;
    };
    const row rows[] = {
        {"not in action 1", 16, 0, false, false},
        {"computer-played: no marker", 1, 0xFF, true, false},
        {"a player's fighter: the marker rises", 1, 2, true, true},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        slot_rig k;
        const uint32_t a = k.fighter(3);
        const uint32_t o = GT_SCRATCH + 0x1C00;
        // Replaces the rig's plain stub, so that the new object's address comes back in r0 and the
        // marker's fields land in `o`.
        k.f.stub(k0::F_06009478, [&](sh2_ctx &c) { c.r[0] = o; });
        k.f.put8(a + act::ACTION, r.action);
        k.f.put8(a + act::PAD, r.pad);
        // The top bit is set on purpose: the copy in slot 3's word at +92 must be sign-extended to
        // 0xFFFFFF00.
        k.f.put16(a + act::POINTS_MAX, 0xFF00);
        k.f.put32(a + act::X, 0x500000);
        k.f.put32(a + act::HEIGHT, 0x100000);
        k.f.put32(a + act::DEPTH, 0x600000);
        k.f.put32(PARAMS + 28, 0xFFFFFFFDu);  // -3: halved toward zero
        // The result is 1 even when the fighter was not in action 1 and nothing started, so this
        // command does not wait.
        EXPECT_EQ(k.step(3, 4), 1u) << "finished at once";
        EXPECT_EQ(k.f.get8(a + act::ACTION), r.started ? 3u : r.action);
        EXPECT_EQ(k.f.get32(REC + 92), r.started ? 0xFFFFFF00u : 0u);
        EXPECT_EQ(k.args(k0::F_06009478, 7),
                  r.marker ? std::vector<uint32_t>{tvs::F_06078BC8} : std::vector<uint32_t>{});
        if (!r.marker) continue;
        EXPECT_EQ(k.args(k0::F_06009478, 4), (std::vector<uint32_t>{0xB0}));
        EXPECT_EQ(k.args(k0::F_06009478, 5), (std::vector<uint32_t>{0x210}));
        EXPECT_EQ(k.args(k0::F_06009478, 6), (std::vector<uint32_t>{2}));
        EXPECT_EQ(k.f.get8(o + act::FRAME_BOX), 173u);
        EXPECT_EQ(k.f.get8(o + act::KIND), 1u);
        EXPECT_EQ(k.f.get16(o + act::MODE_TIMER), 120u);
        EXPECT_EQ(k.f.get32(o + act::X), 0x500000u);
        // Half of -3 toward zero is -1, and 0x100000 - (-1) = 0x100001. An arithmetic shift would
        // round to -2 and give 0x100002.
        EXPECT_EQ(k.f.get32(o + act::HEIGHT), 0x100001u);
        EXPECT_EQ(k.f.get32(o + act::DEPTH), 0x580000u);
        // -0.5 in 16.16; a rising marker has a negative height speed.
        EXPECT_EQ(k.f.get32(o + act::VHEIGHT), 0xFFFF8000u);
        EXPECT_EQ(k.f.get16(o + act::SCALE), 0x100u);
        EXPECT_EQ(k.f.get16(o + act::DEPTH_BIAS), 4u);
    }
}

// The first step changes action 16 to 4, and later steps poll the animation until the low byte of
// its result is non-zero. Then action and motion both become 1 and the command finishes.
TEST(TvsSlotStep, PoseOnce) {
    slot_rig k;
    const uint32_t a = k.fighter(0);
    k.f.put8(a + act::ACTION, 16);
    EXPECT_EQ(k.step(0, 5), 5u);
    EXPECT_EQ(k.f.get8(a + act::ACTION), 4u);
    EXPECT_EQ(k.step(0, 5), 5u) << "the pose runs";
    k.anim_done = 0x100;  // only the low byte counts
    EXPECT_EQ(k.step(0, 5), 5u);
    k.anim_done = 1;
    EXPECT_EQ(k.step(0, 5), 1u);
    EXPECT_EQ(k.f.get8(a + act::ACTION), 1u);
    EXPECT_EQ(k.f.get8(a + act::MOTION), 1u);
}

TEST(TvsSlotStep, WalkToTheFormationPoint) {
    slot_rig k;
    k.fighter(4);
    k.walk_result = 2;
    EXPECT_EQ(k.step(4, 7), 7u);
    // The same point that command 6 gives slot 4, so walking and placing agree on the formation.
    EXPECT_EQ(k.args(tvs::F_060621E4, 5), (std::vector<uint32_t>{slot_rig::X - 0x400000}));
    EXPECT_EQ(k.args(tvs::F_060621E4, 6), (std::vector<uint32_t>{0xC00000}));
    k.walk_result = 0;
    // Arrival returns command 2, which faces the point in the slot's word; the walk has just
    // stored the view centre there.
    EXPECT_EQ(k.step(4, 7), 2u);
    EXPECT_EQ(k.f.get32(REC + 96), slot_rig::X) << "the point to face";
}

// The digit is 32 x rank. Places 0 to 5 rank as place + 1. From 6 on the rank is winners + (place
// - 6) + 1, so losers number on from the winners: place 6 after two winners is third, 96, and
// place 10 after one is sixth, 192. Place 11 shares place 10's target point.
TEST(TvsSlotStep, ResultLineUp) {
    struct row {
        const char *name;
        uint32_t place, winners;
        int32_t dx;
        uint32_t z, digit;
    };
    const row rows[] = {
        {"place 0", 0, 1, 0, 0, 32},           {"place 2", 2, 3, 0x400000, 0x100000, 96},
        {"place 5", 5, 6, 0, 0xC00000, 192},   {"place 6 after two winners", 6, 2, -0x300000, 0xC00000, 96},
        {"place 10", 10, 1, 0, 0x600000, 192}, {"a place outside the table", 11, 1, 0, 0x600000, 224},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        slot_rig k;
        k.fighter(1);
        k.f.put32(REC + 84, r.place);
        k.f.put32(REC + 48, r.winners);
        // Fillers here and in the frame counter show that just the arrival of place 0 resets both.
        k.f.put32(REC + 76, 0x55);
        k.f.put32(k0::FRAME_COUNT, 99);
        k.walk_result = 1;
        EXPECT_EQ(k.step(1, 8), 8u);
        // Rank and attribute are already set while the walk is still under way; the halfword at +2
        // is slot 1's.
        EXPECT_EQ(k.f.get16(tvs::PLACE_ATTR + 2), 56u);
        EXPECT_EQ(k.f.get16(tvs::PLACE_DIGIT + 2), r.digit);
        EXPECT_EQ(k.args(tvs::F_060621E4, 5), (std::vector<uint32_t>{slot_rig::X + r.dx}));
        EXPECT_EQ(k.args(tvs::F_060621E4, 6), (std::vector<uint32_t>{r.z}));
        k.walk_result = 0;
        EXPECT_EQ(k.step(1, 8), 1u);
        EXPECT_EQ(k.f.get8(REC + 21), r.place == 0 ? 3u : 0u) << "the winner's banner";
        EXPECT_EQ(k.f.get32(REC + 76), r.place == 0 ? 0u : 0x55u);
        EXPECT_EQ(k.f.get32(k0::FRAME_COUNT), r.place == 0 ? 0u : 99u);
    }
}

// Places below 6 are on the winning side: they take action 88 and finish with 1. A loser keeps its
// action and goes on to command 5, the pose. The message belongs to place 0 alone, and a
// computer-played loser still gets the general call but no profile call.
TEST(TvsSlotStep, ResultPoseAndStatistics) {
    struct row {
        const char *name;
        uint32_t place, winners, frames;
        uint8_t cpu;
        // A 0 in `message` or `profile` means that no such call is expected.
        uint32_t command, message, profile;
        bool both;
    };
    const row rows[] = {
        {"the winner of two, odd frame", 0, 2, 1, 0, 1, 12, k0::F_06005A02, true},
        {"the sole winner, even frame", 0, 1, 0, 0, 1, 9, k0::F_06005A02, true},
        {"a winner's partner", 3, 2, 0, 0, 1, 0, k0::F_06005A02, true},
        {"a loser", 6, 2, 0, 0, 5, 0, k0::F_06005A2E, false},
        {"a computer-played loser", 7, 2, 0, 1, 5, 0, 0, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        slot_rig k;
        const uint32_t a = k.fighter(2);
        k.f.put8(k0::MATCH_ID + 2, 2);
        k.f.put8(k0::MATCH_CPU + 2, r.cpu);
        k.f.put32(REC + 88, r.place);
        k.f.put32(REC + 48, r.winners);
        k.f.put32(k0::STORY_FRAMES, r.frames);
        EXPECT_EQ(k.step(2, 9), r.command);
        EXPECT_EQ(k.args(tvs::F_06062084, 5), (std::vector<uint32_t>{slot_rig::X}));
        EXPECT_EQ(k.args(tvs::F_06065880, 4),
                  r.message ? std::vector<uint32_t>{r.message} : std::vector<uint32_t>{});
        if (r.place == 0) {
            EXPECT_EQ(k.args(tvs::F_06061944, 4), (std::vector<uint32_t>{2}));
            EXPECT_EQ(k.args(tvs::F_06061944, 5), (std::vector<uint32_t>{416}));
            EXPECT_EQ(k.args(tvs::F_06061944, 7), (std::vector<uint32_t>{448}));
        }
        EXPECT_EQ(k.args(k0::F_060059CE, 4).size(), r.both ? 1u : 0u);
        EXPECT_EQ(k.args(k0::F_060059EC, 4).size(), r.both ? 0u : 1u);
        EXPECT_EQ(k.f.get8(a + act::ACTION), r.both ? 88u : 0u);
        // The sum rules out a call to the other profile routine; the check below then tells which
        // one ran.
        EXPECT_EQ(k.args(k0::F_06005A02, 4).size() + k.args(k0::F_06005A2E, 4).size(), r.profile ? 1u : 0u);
        if (r.profile) {
            EXPECT_EQ(k.args(r.profile, 4), (std::vector<uint32_t>{2}));
        }
    }
}

// The refill takes two commands. Command 10 restores the stun value, turns the bounds off and
// returns 7, the walk to the formation point. Command 11 restores points and gauge and turns the
// bounds back on, so leaving it out would leave the fighter without them.
TEST(TvsSlotStep, OvertimeRefills) {
    slot_rig k;
    const uint32_t a = k.fighter(0);
    k.f.put16(a + act::STUN_MAX, 30);
    k.f.put16(a + act::POINTS, 5);
    k.f.put16(a + act::POINTS_MAX, 200);
    k.f.put16(a + act::GAUGE_MAX, 64);
    EXPECT_EQ(k.step(0, 10), 7u);
    EXPECT_EQ(k.f.get16(a + act::STUN), 30u);
    EXPECT_EQ(k.f.get8(a + act::BOUNDS_OFF), 1u);
    // Set beforehand so that the clearing by command 11 can be seen.
    k.f.put8(a + act::LIMITS, 0xC0);
    EXPECT_EQ(k.step(0, 11), 1u);
    EXPECT_EQ(k.f.get16(a + act::POINTS), 200u);
    EXPECT_EQ(k.f.get16(a + act::GAUGE), 64u);
    EXPECT_EQ(k.f.get8(a + act::BOUNDS_OFF), 0u);
    EXPECT_EQ(k.f.get8(a + act::LIMITS), 0u);
    EXPECT_EQ(k.f.get8(a + act::CAMERA_MARK), 1u);
    // Slot 0's word receives the refilled points, as it does at the fight start.
    EXPECT_EQ(k.f.get32(REC + 80), 200u);
}

}  // namespace
