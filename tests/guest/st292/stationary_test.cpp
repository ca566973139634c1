// The stationary actor (its reaction step, the defeat setter, the defeat and the damage effects) and the
// flash transformation.
#include <gtest/gtest.h>

#include <vector>

#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st292/st292.h"
#include "runtime.h"

namespace {

// Runs the stage's stationary actor and its transformation on memory laid out by hand: the actor
// at A, a linked part at PART and a created object at OBJ. Effects are checked by counting stubbed
// kernel and GAME.BIN calls and by reading back the shared request blocks DESC and REQ, which hold
// what the last request left in them. Random draws are scripted, so a test must supply them in the
// order the code consumes them. Frame, frame timer, end flag and motion mode choose the path
// through a step.
constexpr uint32_t A = 0x060C1000u, PART = 0x060C1400u, OBJ = 0x060C2000u;
constexpr uint32_t DESC = game::SPAWN_REQUEST, REQ = game::EFFECT_REQUEST;

struct still_rig {
    guest_fixture f{&st292_module};
    still_rig() {
        st292_runtime(f);
        // A working remainder instead of a fixed result, since the code under test depends on the
        // value: R1 modulo R0, and 0 for a divisor of 0, which keeps the host from dividing by
        // zero.
        f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] % c.r[0] : 0; });
        // Returns the absolute value of R4 in R0; the negation is done unsigned, so the lowest
        // value wraps to itself instead of overflowing.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        // These only spoil R4 and leave R0 as it was, so a caller must not expect the actor
        // address to survive them.
        for (uint32_t s :
             {k0::F_060082B4, game::F_060787A4, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A,
              game::F_0606CD5C, game::F_0606CDB8, game::F_0606F434, game::F_0606943C, game::F_0606F9C2,
              game::F_060780CA, game::F_0606C5F0, game::F_0606C612, game::F_06063760, game::F_06063796,
              k0::F_060093FA, game::F_06061C5E, k0::F_06005D28})
            f.stub(s, [](sh2_ctx &c) { c.r[4] = 0xDEAD0004; });
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = 3; });
        // Object creation succeeds by default and hands out OBJ. A test for the case without room
        // replaces this stub with one that returns 0.
        f.stub(k0::F_06009478, [](sh2_ctx &c) { c.r[0] = OBJ; });
        f.fill(A, A + 440, 0);
        f.fill(PART, PART + 440, 0);
        // A pattern rather than zeros, so that a field the creator forgets to set reads as 0xEE
        // bytes.
        f.fill(OBJ, OBJ + 384, 0xEE);
        f.put16(A + act::SCALE, 0x100);
    }
    void run(uint32_t entry) {
        f.c.r[4] = A;
        f.run(entry);
    }
    size_t count(uint32_t addr) const { return calls_to(f, addr).size(); }
};

// Zero points still count as alive: the actor is put back at its spawn point at 0 and at 10, and
// only below 0 is it released. The defeat then also needs a pending reaction, so -1 without one
// does neither.
TEST(St292Stationary, ReactionStep) {
    struct row {
        const char *name;
        int16_t points;
        uint8_t reaction;
        bool held, defeat;
    };
    const row rows[] = {
        {"points 0: held at the spawn point", 0, 5, true, false},
        {"points 10, a reaction: held", 10, 5, true, false},
        {"below 0, no reaction: neither", -1, 0, false, false},
        {"below 0 with a reaction: the defeat", -1, 5, false, true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        still_rig r;
        // Stubbed to count the hand-over alone; the setter itself is run for real at the end of
        // the test.
        r.f.stub(st292::F_0609BFB2);
        r.f.put16(A + act::POINTS, (uint16_t)w.points);
        r.f.put8(A + act::REACTION, w.reaction);
        r.f.put32(A + act::X, 0x00500000);
        r.f.put32(A + act::HEIGHT, 0x00600000);
        // The spawn point is read from +216 for X and +224 for the height. Both differ from the
        // current position, so being held is visible as a change.
        r.f.put32(A + 216, 0x01000000);
        r.f.put32(A + 224, 0x02000000);
        r.f.put8(A + act::SIDE, 3);
        r.run(st292::F_0609C4B4);
        EXPECT_EQ(r.f.get16(A + act::STUN), 9999u);
        EXPECT_EQ(r.f.get16(A + act::STUN_MAX), 9999u);
        EXPECT_EQ(r.f.get8(A + act::SAVED_SIDE), 3u);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), w.held ? "01000000" : "00500000");
        EXPECT_EQ(gt_hex(r.f.get32(A + act::HEIGHT)), w.held ? "02000000" : "00600000");
        EXPECT_EQ(r.count(st292::F_0609BFB2), w.defeat ? 1u : 0u);
    }
    still_rig s;
    s.f.put32(A + act::CARRY, 5);
    s.f.put8(A + act::CROUCH, 1);
    s.run(st292::F_0609BFB2);
    EXPECT_EQ(s.f.get8(A + act::ACTION), 114u);
    EXPECT_EQ(s.f.get8(A + act::MOTION), 17u);
    EXPECT_EQ(s.f.get8(A + act::CROUCH), 0u);
    EXPECT_EQ(s.f.get32(A + act::CARRY), 0u);
    EXPECT_EQ(s.count(game::F_0606C5F0) + s.count(game::F_0606C612), 2u);
}

// The defeat through the motion step in mode 17 (the actor at its maximum points: no damage effects).
TEST(St292Stationary, Defeat) {
    struct row {
        const char *name;
        // Frame 0 acts at tick 4, frame 1 at tick 0, and the end flag comes before both: with it
        // set, frame 1 at tick 0 creates no object and only moves the phase from 1 to 2.
        uint8_t frame, end;
        uint16_t timer;
        bool room;
        size_t pieces, sounds, objects;
        uint16_t phase;
    };
    const row rows[] = {
        {"frame 0 at tick 4: three pieces and sound 23", 0, 0, 4, true, 3, 1, 0, 1},
        {"frame 0 at tick 5: nothing", 0, 0, 5, true, 0, 0, 0, 1},
        {"frame 0 at 0xFFFF: nothing (a negative remainder)", 0, 0, 0xFFFF, true, 0, 0, 0, 1},
        {"frame 1, first tick: the attack object and sound 24", 1, 0, 0, true, 0, 1, 1, 1},
        {"frame 1 without room: no sound", 1, 0, 0, false, 0, 0, 0, 1},
        {"the end with frame 1 at tick 0: only the phase", 1, 1, 0, true, 0, 0, 0, 2},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        still_rig r;
        r.f.random_script({5 + 16, 10});
        // Replaces the rig's stub. A zero object must stop the step before it writes any field or
        // plays sound 24.
        if (!w.room) r.f.stub_ret(k0::F_06009478, 0);
        r.f.put8(A + act::MOTION, 17);
        r.f.put8(A + act::FRAME, w.frame);
        r.f.put8(A + act::ANIM_END, w.end);
        r.f.put16(A + act::FRAME_TIMER, w.timer);
        r.f.put16(A + act::STATE, 1);
        r.f.put16(A + act::SCALE_X, 40);
        r.f.put16(A + act::SCALE_Y, 20);
        r.f.put32(A + act::X, 0x01000000);
        r.f.put32(A + act::HEIGHT, 0x01000000);
        r.f.put16(A + act::DEPTH_BIAS, 6);
        r.run(st292::F_0609C290);
        EXPECT_EQ(r.count(game::F_060787A4), w.pieces);
        EXPECT_EQ(r.count(k0::F_060082B4), w.sounds);
        EXPECT_EQ(r.count(game::F_0606F434), w.objects);
        EXPECT_EQ(r.f.get16(A + act::STATE), w.phase);
        EXPECT_EQ(r.count(game::F_0606943C), 0u) << "mode 17 runs the defeat";
        if (w.pieces) {
            EXPECT_EQ(calls_to(r.f, k0::F_060082B4)[0].r[4], 23u);
            // d = 21 & 31 - 16 = 5 at facing 0: X + 5 x 40 x 256; k = 10: height - 20 x 58 x 256.
            EXPECT_EQ(gt_hex(r.f.get32(DESC + 4)), gt_hex(0x01000000u + 200 * 256));
            // 20 x 58 x 256 is 0x48800, so the height becomes 0x00FB7800; the X above is
            // 0x0100C800. Both come from the actor's own position and scales, so changing SCALE_X
            // or SCALE_Y in the set-up changes them.
            EXPECT_EQ(gt_hex(r.f.get32(DESC + 8)), gt_hex(0x01000000u - 20 * 58 * 256));
            EXPECT_EQ(r.f.get8(DESC + 52), 66u);
            EXPECT_EQ(r.f.get16(DESC + 50), 0x1840u);
            EXPECT_EQ(r.f.get32(DESC + 16), 0xC000u);
        }
        if (w.objects) {
            EXPECT_EQ(calls_to(r.f, k0::F_060082B4)[0].r[4], 24u);
            EXPECT_EQ(gt_hex(calls_to(r.f, k0::F_060082B4)[0].pr), gt_hex(SH2_SENTINEL_PR)) << "a tail call";
            EXPECT_EQ(r.f.get8(OBJ + act::ACTION), 11u);
            EXPECT_EQ(r.f.get8(OBJ + act::MOTION), 44u);
            // 20 x 0x4800 is 0x5A000, which puts the object at 0x00FA6000.
            EXPECT_EQ(gt_hex(r.f.get32(OBJ + act::HEIGHT)), gt_hex(0x01000000u - 20 * 0x4800));
            EXPECT_EQ(r.f.get32(OBJ + act::MOTION_WORD), 32u);
            EXPECT_EQ(r.f.get8(OBJ + act::SAVED_SIDE), 254u);
            // One more than the actor's 6.
            EXPECT_EQ(r.f.get16(OBJ + act::DEPTH_BIAS), 7u);
            EXPECT_EQ(gt_hex(r.f.get32(OBJ + 8)), gt_hex(A));
        }
    }
}

TEST(St292Stationary, DamageEffects) {
    struct row {
        const char *name;
        int16_t points, max;
        // The script lengths follow the outcome: three draws for the tests, one more per spark and
        // three more per piece. That gives 3 + 1 = 4, 3 + 2 = 5 and 3 + 2 + 3 = 8, and none at all
        // at the maximum.
        std::vector<uint32_t> draws;
        size_t sparks, pieces;
    };
    const row rows[] = {
        {"at the maximum: no draw", 100, 100, {}, 0, 0},
        {"half: a spark on a multiple of 128", 50, 100, {256, 1, 3, 5}, 1, 0},
        {"none left: both tries, a piece one in 8", 0, 100, {7, 2, 9, 4, 16, 21, 10, 1}, 2, 1},
        {"maximum 0: the divisors at their minimum", -5, 0, {3, 1, 4, 2, 9}, 2, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        still_rig r;
        // The script is spelled out for each length, so a new row with another number of draws
        // needs its own case; otherwise it lands in the default with an empty script.
        switch (w.draws.size()) {
        case 4: r.f.random_script({w.draws[0], w.draws[1], w.draws[2], w.draws[3]}); break;
        case 5: r.f.random_script({w.draws[0], w.draws[1], w.draws[2], w.draws[3], w.draws[4]}); break;
        case 8:
            r.f.random_script({w.draws[0], w.draws[1], w.draws[2], w.draws[3], w.draws[4], w.draws[5],
                               w.draws[6], w.draws[7]});
            break;
        default: r.f.random_script({}); break;
        }
        r.f.put16(A + act::POINTS, (uint16_t)w.points);
        r.f.put16(A + act::POINTS_MAX, (uint16_t)w.max);
        r.f.put8(A + act::MOTION, 5);
        r.f.put16(A + act::SCALE_Y, 16);
        r.run(st292::F_0609C290);
        EXPECT_EQ(r.count(game::F_0606F9C2), w.sparks);
        EXPECT_EQ(r.count(game::F_060780CA), w.pieces);
        EXPECT_EQ(r.count(game::F_0606943C), 1u);
        // Every scripted draw has to be consumed and no further one made, which ties the row to
        // the exact path taken.
        EXPECT_EQ(calls_to(r.f, k0::F_06012336).size(), w.draws.size());
        if (w.sparks) {
            const uint16_t kind = (uint16_t)r.f.get16(REQ + 24);
            EXPECT_TRUE(kind >= 81 && kind <= 86) << kind;
            // The actor's height is 0 here, so the spark sits at -16 x 0x6000, or 0xFFFA0000.
            EXPECT_EQ(gt_hex(r.f.get32(REQ + 4)), gt_hex(0u - 16 * 0x6000));
        }
        if (w.pieces) {
            EXPECT_EQ(calls_to(r.f, k0::F_060082B4).at(0).r[4], 30u);
            EXPECT_EQ(r.f.get8(DESC + 52), 9u) << "an odd draw";
            EXPECT_EQ(r.f.get16(DESC + 46), 1u);
        }
    }
}

// Mode 26 does its work by frame: sparks early on, a flash on the first tick of frame 4, and the
// change of kind once the animation ends. Mode 25 shares the entry but only passes through to the
// common step.
TEST(St292Transform, SparksFlashAndTheEnd) {
    // Mode 25: GAME.BIN's step only.
    still_rig g;
    g.f.put8(A + act::MOTION, 25);
    g.run(st292::F_0609BF88);
    EXPECT_EQ(g.count(game::F_0606943C), 1u);

    // Frames 0 to 3: two tries of one in 16, each two sparks.
    still_rig s;
    s.f.put8(A + act::MOTION, 26);
    s.f.put8(A + act::FRAME, 2);
    s.f.put16(A + act::SCALE_Y, 8);
    // 16 is a multiple of 16 and passes a try, so one of the two tries succeeds and gives two
    // sparks instead of four.
    s.f.random_script({16, 5, 3});
    s.run(st292::F_0609BF88);
    EXPECT_EQ(s.count(game::F_0606F9C2), 2u);
    EXPECT_EQ(s.f.get16(REQ + 24), 86u);
    EXPECT_EQ(gt_hex(s.f.get32(REQ + 4)), gt_hex(0u - 8 * 0x5000));

    // Frame 4's first tick: the flash.
    still_rig f;
    f.f.put8(A + act::MOTION, 26);
    f.f.put8(A + act::FRAME, 4);
    f.f.put32(A + act::FLOOR, 0x00300000);
    f.f.put16(A + act::DEPTH_BIAS, 5);
    // Replaced to look at R7 at the moment of the call, where the creator passes the routine's
    // address for the new object.
    f.f.stub(k0::F_06009478, [](sh2_ctx &c) {
        EXPECT_EQ(gt_hex(c.r[7]), gt_hex(game::F_06077D06));
        c.r[0] = OBJ;
    });
    f.run(st292::F_0609BF88);
    EXPECT_EQ(calls_to(f.f, k0::F_060082B4).at(0).r[4], 38u);
    EXPECT_EQ(calls_to(f.f, game::F_06063760).at(0).r[6], 255u);
    EXPECT_EQ(calls_to(f.f, game::F_06063796).at(0).r[5], 120u);
    EXPECT_EQ(calls_to(f.f, k0::F_060094F4).at(0).r[4], 212u);
    EXPECT_EQ(f.f.get16(k0::ZFX2_OFFSET_ENABLE), 0x63u);
    // The flash stands on the actor's floor: HEIGHT is left at 0 in this rig, so using it instead
    // would fail.
    EXPECT_EQ(gt_hex(f.f.get32(OBJ + obj::HEIGHT)), "00300000");
    EXPECT_EQ(f.f.get16(OBJ + obj::SCALE), 0x400u);
    // One less than the actor's 5, the opposite way from the defeat's object.
    EXPECT_EQ(f.f.get16(OBJ + obj::DEPTH_BIAS), 4u);
    EXPECT_EQ(f.f.get16(OBJ + obj::COUNTER), 256u);
    EXPECT_EQ(f.count(game::F_0606CDB8), 0u);
    still_rig late;
    late.f.put8(A + act::MOTION, 26);
    late.f.put8(A + act::FRAME, 4);
    // Timer 1 is the smallest step past the flash. No call at all is expected, so the flash cannot
    // repeat while frame 4 lasts.
    late.f.put16(A + act::FRAME_TIMER, 1);
    late.run(st292::F_0609BF88);
    EXPECT_TRUE(late.f.calls.empty()) << "frame 4 past its first tick";

    // The end: the ramp back, sub-task 43 for the slot's, kinds 70 and 71, action 1 in mode 1, phase 0.
    struct end_row {
        const char *name;
        uint32_t subtask, part;
    };
    for (const end_row &w :
         {end_row{"with a sub-task and a part", 0x060C5000, PART}, end_row{"neither", 0, 0}}) {
        SCOPED_TRACE(w.name);
        still_rig e;
        e.f.put8(A + act::MOTION, 26);
        e.f.put8(A + act::ANIM_END, 1);
        e.f.put8(A + act::FRAME, 4);
        e.f.put8(A + act::SLOT, 6);
        e.f.put16(A + act::STATE, 1);
        // The part starts in phase 1, so its change to 0 is visible, and in the row without a link
        // it must still be 1.
        e.f.put16(PART + act::STATE, 1);
        e.f.put32(A + act::PART2, w.part);
        // The sub-task table holds one 32-bit pointer per slot, and slot 6 is at 6 x 4 = 24. A
        // zero entry means there is nothing to replace.
        e.f.put32(k0::STORY_SUBTASKS + 24, w.subtask);
        e.f.put16(game::TYPE70_CHARS, 0x1234);
        e.f.put16(game::TYPE71_CHARS, 0x4321);
        e.run(st292::F_0609BF88);
        EXPECT_EQ(e.count(k0::F_060093FA), w.subtask ? 1u : 0u);
        EXPECT_EQ(e.count(game::F_06061C5E), w.subtask ? 1u : 0u);
        if (w.subtask) {
            EXPECT_EQ(calls_to(e.f, game::F_06061C5E)[0].r[5], 43u);
        }
        const auto rel = calls_to(e.f, k0::F_06005D28);
        // The actor itself is always released, the part only through a nonzero link. The assertion
        // protects the indexing that follows.
        ASSERT_EQ(rel.size(), w.part ? 2u : 1u) << "no release through a zero link";
        EXPECT_EQ(gt_hex(rel[0].r[4]), gt_hex(A + 16));
        if (w.part) {
            EXPECT_EQ(gt_hex(rel[1].r[4]), gt_hex(PART + 16));
        }
        EXPECT_EQ(e.f.get8(A + act::KIND), 70u);
        // The two kinds' words were given different values, so an actor that took the part's word
        // would show 0x4321.
        EXPECT_EQ(e.f.get16(A + act::COLOUR), 0x1234u);
        EXPECT_EQ(e.f.get16(A + act::BASE_COLOUR), 0x1234u);
        EXPECT_EQ(e.f.get16(A + act::POINTS_MAX), 0xFFFFu);
        EXPECT_EQ(e.f.get16(A + act::GAUGE_MAX), 0xFFFFu);
        EXPECT_EQ(e.f.get16(A + act::STATE), 0u);
        EXPECT_EQ(e.f.get8(A + act::ACTION), 1u);
        EXPECT_EQ(e.f.get8(A + act::MOTION), 1u);
        EXPECT_EQ(e.f.get8(PART + act::KIND), w.part ? 71u : 0u);
        EXPECT_EQ(e.f.get16(PART + act::STATE), w.part ? 0u : 1u);
        EXPECT_EQ(calls_to(e.f, game::F_06063796).at(0).r[5], 120u);
        EXPECT_EQ(calls_to(e.f, game::F_06063760).at(0).r[4], 0u);
    }
}

}  // namespace
