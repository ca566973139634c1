// The type B character's inner entries of its held motion routines that only this stage names: the
// rear child of mode 28 from its depth, the gauge charge's effect request, and mode 35's child from its
// facing and from its +259.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st103/module.h"
#include "guest/st103/st103.h"
#include "harness/guest_fixture.h"

namespace {

// A is the acting character and P the object it makes. They lie 0x1000 apart, so the rig's fills
// of 440 and 320 bytes cannot overlap.
constexpr uint32_t A = 0x060C1000u, P = 0x060C2000u;
constexpr uint32_t DESC = game::SPAWN_REQUEST;

// The common ground of these tests: an actor with known fields, an object and a spawn request
// filled with patterns, and a stack holding the words an entry expects to pop. A test then changes
// the registers its entry needs and runs from there.
struct rig {
    guest_fixture f{&st103_module};
    uint32_t sp = 0;
    explicit rig(uint32_t pushed) {
        f.fill(A, A + 440, 0);
        // The patterns mark what an entry leaves alone: 0x66 bytes in the object and 0x44 in the
        // request differ from each other and from the actor's values. A later check for 0x66666666
        // or 0x6666 therefore means that the entry did not write that field.
        f.fill(P, P + 320, 0x66);
        f.fill(DESC, DESC + 64, 0x44);
        f.put32(A + act::X, 0x01000000u);
        f.put32(A + act::HEIGHT, 0x00800000u);
        f.put32(A + act::DEPTH, 0x00300000u);
        f.put16(A + act::SCALE, 0x0120);
        f.put16(A + act::COLOUR, 0x0010);
        f.put16(A + act::DEPTH_BIAS, 40);
        f.put8(A + act::FACING, 1);
        f.put8(A + act::BIT, 7);
        f.put8(A + act::SAVED_SIDE, 9);
        for (uint32_t a : {game::F_0606F434, k0::F_060082B4, 0x060A4BE4u}) f.stub(a);
        for (uint32_t k = 0; k < pushed; ++k) f.push_arg(0x06001000u + k);
        // The stack pointer as it must be once the pushed words are popped, 4 bytes for each. The
        // pushed count has to match the saves still on the stack at the entry, or the R15 checks
        // fail.
        sp = f.c.r[15] + 4 * pushed;
        // The usual roles are R13 for the actor and R14 for the object; tests whose entry holds
        // them otherwise set both or one again before the run.
        f.c.r[13] = A, f.c.r[14] = P;
    }
    // Keeps just the addresses of the recorded calls, in order, so that one comparison covers
    // which calls were made, how many and in what sequence.
    std::vector<uint32_t> callees() const {
        std::vector<uint32_t> v;
        for (const call_rec &r : f.calls) v.push_back(r.addr);
        return v;
    }
};

TEST(St103TypeBInner, RearChildFromItsDepth) {
    rig r(6);
    // The depth arrives ready in R3, here the actor's 0x00300000 plus 0x00040000. As the two
    // differ, the check on the object's depth shows that R3 was stored and the actor's own depth
    // was not copied again.
    r.f.c.r[3] = 0x00340000u;
    r.f.run_raw(0x060A0B34u);
    EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(r.sp));
    EXPECT_TRUE(r.f.calls.empty());
    EXPECT_EQ(gt_hex(r.f.get32(P + act::DEPTH)), gt_hex(0x00340000u));
    EXPECT_EQ(gt_hex(r.f.get32(P + act::VX)), gt_hex(0xFFFC0000u));
    for (uint32_t o : {act::VHEIGHT, act::VDEPTH, act::AX, act::AHEIGHT})
        EXPECT_EQ(r.f.get32(P + o), 0u) << o;
    EXPECT_EQ(r.f.get32(P + act::MOTION_WORD), 32u);
    EXPECT_EQ(r.f.get8(P + act::FACING), 1u);
    EXPECT_EQ(gt_hex(r.f.get16(P + act::SCALE)), gt_hex(0x0120u));
    EXPECT_EQ(gt_hex(r.f.get32(P + act::X)), gt_hex(0x66666666u)) << "written before the entry";
}

TEST(St103TypeBInner, GaugeChargeRequest) {
    rig r(2);
    // Here R14 is the actor and R4 the request, with R0 already holding the offset of X for the
    // first copy. The request's first word lies before this point in the set-up, so it must still
    // show the 0x44 fill at the end.
    r.f.c.r[14] = A, r.f.c.r[4] = DESC, r.f.c.r[0] = act::X;
    r.f.run_raw(0x060A0C18u);
    EXPECT_EQ(r.callees(), (std::vector<uint32_t>{0x060A4BE4u}));
    EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(DESC));
    // R15 is already back at the caller's level when the spawner is called, so the call is the
    // routine's last act and the two saved words are popped before it.
    EXPECT_EQ(gt_hex(r.f.calls[0].r[15]), gt_hex(r.sp));
    EXPECT_EQ(gt_hex(r.f.get32(DESC + 4)), gt_hex(0x01000000u));
    EXPECT_EQ(gt_hex(r.f.get32(DESC + 8)), gt_hex(0x00800000u));
    EXPECT_EQ(gt_hex(r.f.get32(DESC + 12)), gt_hex(0x00300000u));
    for (uint32_t o = 16; o <= 36; o += 4) EXPECT_EQ(r.f.get32(DESC + o), 0u) << o;
    EXPECT_EQ(gt_hex(r.f.get16(DESC + 42)), gt_hex(0x0120u));
    EXPECT_EQ(r.f.get16(DESC + 44), 0u);
    // The actor's depth bias of 40 less 1; the strike's object further down gets 40 plus 1
    // instead.
    EXPECT_EQ(r.f.get16(DESC + 46), 39u);
    EXPECT_EQ(gt_hex(r.f.get16(DESC + 50)), gt_hex(0x1820u));
    EXPECT_EQ(r.f.get8(DESC + 52), 255u);
    EXPECT_EQ(r.f.get8(DESC + 55), 1u);
    EXPECT_EQ(gt_hex(r.f.get32(DESC + 0)), gt_hex(0x44444444u));
}

TEST(St103TypeBInner, EffectChildTail) {
    struct row {
        const char *name;
        uint32_t entry, r0, r2;
        bool facing_written;
        uint32_t bit;
    };
    // The first entry still copies the facing and the scale, then reads +259 from the actor,
    // giving 7. The second comes after those copies with the byte already in R2, so the object
    // must get 0x5A and not the actor's 7, and its facing and scale keep the fill.
    const row rows[] = {
        {"from its facing", 0x060A1424u, act::FACING, 0, true, 7},
        {"from its +259 (R2 the byte)", 0x060A1432u, act::BIT, 0x5A, false, 0x5A},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r(4);
        r.f.c.r[0] = w.r0, r.f.c.r[2] = w.r2;
        r.f.run_raw(w.entry);
        EXPECT_EQ(r.callees(), (std::vector<uint32_t>{game::F_0606F434, k0::F_060082B4}));
        EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(r.f.calls[0].r[5]), gt_hex(P));
        EXPECT_EQ(r.f.calls[1].r[4], 31u);
        EXPECT_EQ(gt_hex(r.f.calls[1].r[15]), gt_hex(r.sp));
        EXPECT_EQ(r.f.get8(P + act::FACING), w.facing_written ? 1u : 0x66u);
        EXPECT_EQ(gt_hex(r.f.get16(P + act::SCALE)), gt_hex(w.facing_written ? 0x0120u : 0x6666u));
        EXPECT_EQ(r.f.get8(P + act::BIT), w.bit);
        EXPECT_EQ(r.f.get8(P + act::SAVED_SIDE), 9u);
        EXPECT_EQ(gt_hex(r.f.get32(P + act::MOTION_WORD)), gt_hex(0x66666666u));
    }
}

// Mode 31's ground strike from its colour (the side from the facing) or from its X (the side in R3).
TEST(St103TypeBInner, StrikeTail) {
    struct row {
        const char *name;
        uint32_t entry, r2, r3;
        uint32_t colour, x;
    };
    // X is the actor's X less side * scale * 0x3000. From the colour, facing 1 and scale 0x0120
    // take off 0x00360000, giving 0x00CA0000. From X, R2 is the scale 0x0100 and R3 the side -1,
    // so 0x00300000 is added, giving 0x01300000; the actor's own 0x0120 would have given
    // 0x01360000. The colour is R2's value in the first row and stays unwritten in the second.
    const row rows[] = {
        {"from its colour, facing 1", 0x060A0D06u, 0x1860, 0, 0x1860, 0x01000000u - 0x0120u * 0x3000u},
        {"from its X with the side -1 in R3", 0x060A0D16u, 0x0100, 0xFFFFFFFFu, 0x6666,
         0x01000000u + 0x00300000u},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r(4);
        r.f.put16(A + act::SCALE_X, 0x0120);
        r.f.c.r[2] = w.r2, r.f.c.r[3] = w.r3, r.f.c.r[4] = 0;
        r.f.run_raw(w.entry);
        EXPECT_EQ(r.callees(), (std::vector<uint32_t>{game::F_0606F434, k0::F_060082B4}));
        EXPECT_EQ(r.f.calls[1].r[4], 32u);
        EXPECT_EQ(gt_hex(r.f.calls[1].r[15]), gt_hex(r.sp));
        EXPECT_EQ(gt_hex(r.f.get16(P + act::COLOUR)), gt_hex(w.colour));
        EXPECT_EQ(gt_hex(r.f.get32(P + act::X)), gt_hex(w.x));
        EXPECT_EQ(r.f.get32(P + act::HEIGHT), 0u);
        EXPECT_EQ(gt_hex(r.f.get32(P + act::DEPTH)), gt_hex(0x00300000u));
        EXPECT_EQ(r.f.get8(P + act::FACING), 1u);
        EXPECT_EQ(r.f.get16(P + act::DEPTH_BIAS), 41u);
        EXPECT_EQ(r.f.get16(P + act::MODE_TIMER), 32u);
        EXPECT_EQ(r.f.get16(P + 176), 0u);
        EXPECT_EQ(r.f.get8(P + act::BIT), 7u);
        EXPECT_EQ(r.f.get8(P + act::SAVED_SIDE), 9u);
        EXPECT_EQ(gt_hex(r.f.get32(P + 8)), gt_hex(A));
    }
}

// Mode 33's shot at its last block service: that service on R14 + R4, then the shot's fields, its
// stats, sound 29 and the flash through GAME.BIN's spawn.
TEST(St103TypeBInner, ShotLastBlock) {
    rig r(5);
    // The rig does not stub these two, and the entry calls both: the block service first and the
    // spawn last.
    for (uint32_t a : {game::F_0606CDB8, game::F_06077FFC}) r.f.stub(a);
    r.f.c.r[4] = 196;
    r.f.run_raw(0x060A1056u);
    EXPECT_EQ(r.callees(),
              (std::vector<uint32_t>{game::F_0606CDB8, game::F_0606F434, k0::F_060082B4, game::F_06077FFC}));
    EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(P + 196));
    EXPECT_EQ(r.f.calls[2].r[4], 29u);
    EXPECT_EQ(gt_hex(r.f.calls[3].r[4]), gt_hex(DESC));
    EXPECT_EQ(gt_hex(r.f.calls[3].r[15]), gt_hex(r.sp));
    EXPECT_EQ(r.f.get8(P + act::KIND), 1u);
    EXPECT_EQ(r.f.get8(P + act::ACTION), 7u);
    EXPECT_EQ(r.f.get8(P + act::MOTION), 5u);
    EXPECT_EQ(gt_hex(r.f.get32(P + act::VX)), gt_hex(0xFFFC0000u));
    // The flash starts at the shot's X. The object's and the request's fills differ, so the two
    // words cannot agree by both being left untouched.
    EXPECT_EQ(gt_hex(r.f.get32(DESC + 4)), gt_hex(r.f.get32(P + act::X)));
}

// The effect spawner from its copies of the animation on: R0 = the object.
TEST(St103TypeBInner, SpawnerLastCopies) {
    rig r(3);
    // Source and target offsets differ, so the request gets a distinct value in each field: a copy
    // sent to the wrong place then shows up. Its first word, the actor, must land at the object's
    // +8.
    r.f.put32(DESC + 0, A);
    r.f.put8(DESC + 52, 0x21);
    r.f.put8(DESC + 54, 0x02);
    r.f.put8(DESC + 55, 0x01);
    r.f.put16(DESC + 44, 0x0123);
    r.f.put16(DESC + 46, 0x0045);
    r.f.c.r[13] = DESC;
    r.f.run_raw(0x060A4C6Eu);
    EXPECT_TRUE(r.f.calls.empty());
    EXPECT_EQ(gt_hex(r.f.c.r[0]), gt_hex(P));
    EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(r.sp));
    EXPECT_EQ(r.f.get8(P + 86), 0x21u);
    EXPECT_EQ(r.f.get8(P + 196), 0x02u);
    EXPECT_EQ(r.f.get8(P + 187), 0x01u);
    EXPECT_EQ(gt_hex(r.f.get16(P + 176)), gt_hex(0x0123u));
    EXPECT_EQ(gt_hex(r.f.get16(P + 174)), gt_hex(0x0045u));
    EXPECT_EQ(gt_hex(r.f.get32(P + 8)), gt_hex(A));
    EXPECT_EQ(gt_hex(r.f.get32(P + 124)), gt_hex(0x66666666u));
}

// Mode 36's emitter entered inside its set-up: each entry runs the rest of the set-up from its point.
TEST(St103TypeBInner, EmitterFromInside) {
    const uint32_t COUNT = k0::F_060094F4, TAKE = k0::F_06009478;
    const uint32_t C1 = game::F_0606CCFC, C2 = game::F_0606CD04, C3 = game::F_0606CD3A, C4 = game::F_0606CD5C,
                   C5 = game::F_0606CDB8;
    struct row {
        const char *name;
        uint32_t entry, pushed, frame, end;
        std::vector<uint32_t> callees;
        bool fields, scale_only;
    };
    // The later the entry, the less of the set-up remains: from the record count all seven calls
    // are made, from the cleared blocks two, and from X on none. At the first entry frame 1 does
    // nothing and frame 2 starts the set-up, but a set animation end wins over frame 2 and leaves
    // for the crouching setter.
    const row rows[] = {
        {"past the pushes, not its tick", 0x060A1464u, 3, 1, 0, {}, false, false},
        {"past the pushes, the end: crouching", 0x060A1464u, 3, 2, 1, {game::F_0606AA36}, false, false},
        {"past the pushes, its tick", 0x060A1464u, 3, 2, 0, {COUNT, TAKE, C1, C2, C3, C4, C5}, true, false},
        {"at the record count", 0x060A14CAu, 4, 0, 0, {COUNT, TAKE, C1, C2, C3, C4, C5}, true, false},
        {"three blocks cleared", 0x060A14F6u, 4, 0, 0, {C4, C5}, true, false},
        {"at its X", 0x060A1522u, 4, 0, 0, {}, true, false},
        {"at its scale", 0x060A1570u, 4, 0, 0, {}, false, true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r(w.pushed);
        for (uint32_t a : {C1, C2, C3, C4, C5, game::F_0606AA36}) r.f.stub(a);
        // The stubs report three free records and hand out P, so the set-up goes on to fill the
        // object that the checks read.
        r.f.stub_ret(COUNT, 3);
        r.f.stub_ret(TAKE, P);
        r.f.put16(A + act::SCALE, 0x0102);
        r.f.put8(A + act::FRAME, w.frame);
        r.f.put8(A + act::ANIM_END, w.end);
        r.f.c.r[0] = w.entry == 0x060A1570u ? act::SCALE : act::ANIM_END;
        r.f.c.r[2] = r.f.c.r[3] = 0x40;
        // At the record count the routine calls through R3 with the record size, 320, in R4, both
        // loaded before the entry; without them it would call a wrong address.
        r.f.c.r[3] = w.entry == 0x060A14CAu ? COUNT : r.f.c.r[3];
        r.f.c.r[4] = w.entry == 0x060A14CAu ? 320u : 0u;
        r.f.run_raw(w.entry);
        EXPECT_EQ(r.callees(), w.callees);
        // The crouching setter is reached by a jump after the frame is popped, so R15 is read as
        // it was at that call; otherwise the final R15 serves. The empty test comes first because
        // back() on an empty vector is undefined.
        const uint32_t sp =
            w.callees.empty() || w.callees.back() != game::F_0606AA36 ? r.f.c.r[15] : r.f.calls.back().r[15];
        EXPECT_EQ(gt_hex(sp), gt_hex(r.sp));
        if (!w.callees.empty() && w.callees[0] == COUNT) {
            EXPECT_EQ(r.f.calls[0].r[4], 320u);
            EXPECT_EQ(gt_hex(r.f.calls[1].r[7]), gt_hex(0x0607BA42u));
        }
        if (w.fields) {
            const bool from_x = w.entry == 0x060A1522u;  // its action and mode written before
            EXPECT_EQ(r.f.get8(P + act::ACTION), from_x ? 0x66u : 71u);
            EXPECT_EQ(r.f.get8(P + act::MOTION), from_x ? 0x66u : 6u);
            // Scale 0x0102 times 0x5000 is 0x0050A000, taken off because the facing is 1, which
            // leaves 0x00AF6000.
            EXPECT_EQ(gt_hex(r.f.get32(P + act::X)), gt_hex(0x01000000u - 0x0102u * 0x5000u));
            EXPECT_EQ(gt_hex(r.f.get32(P + act::VX)), gt_hex(0x00040000u));
            EXPECT_EQ(r.f.get8(P + act::FRAME_LEN), 6u);
            EXPECT_EQ(r.f.get16(P + 182), 256u);
        }
        if (w.fields || w.scale_only) {
            // 0xC0 matches a quarter of 0x0102 cut to 0x40 and taken three times; multiplying 258
            // by 3 before dividing by 4 would give 193, not 192. That is why the scale entry is
            // handed 0x40 in R2 and R3.
            EXPECT_EQ(gt_hex(r.f.get16(P + act::SCALE)), gt_hex(0xC0u));
            EXPECT_EQ(r.f.get32(P + act::VHEIGHT), 0u);
            EXPECT_EQ(r.f.get16(P + act::DEPTH_BIAS), 40u);
            EXPECT_EQ(r.f.get8(P + act::SAVED_SIDE), 9u);
        } else {
            EXPECT_EQ(r.f.get16(P + act::SCALE), 0x6666u);
        }
        if (w.scale_only) {
            EXPECT_EQ(r.f.get8(P + act::ACTION), 0x66u);
        }
    }
}

// Mode 37 entered inside it (R14 the actor, R13 the companion): the height, the companion's set-up,
// its hold in frame 2 with the release test, and the landing.
TEST(St103TypeBInner, JumpAttackFromInside) {
    const uint32_t COUNT = k0::F_060094F4, TAKE = k0::F_06009478, LAND = game::F_0606ACC0;
    const uint32_t C1 = game::F_0606CCFC, C2 = game::F_0606CD04, C3 = game::F_0606CD3A, C4 = game::F_0606CD5C,
                   C5 = game::F_0606CDB8, STATS = game::F_0606F434;
    constexpr uint32_t FLOOR = 0x00800000u;
    // The height is the one expected after the run. The linked value is the actor's +12 before it,
    // and link_after the same word after it. A child_state_after of 0x6666 means that the
    // companion's state must stay as child_state set it.
    struct row {
        const char *name;
        uint32_t entry, frame, tick, height, linked, child_state, r0;
        std::vector<uint32_t> callees;
        uint32_t link_after, child_state_after;
        bool placed;
    };
    // A larger height is lower down: 0x00700000 is still in the air, and the floor's own value
    // already counts as landed, as does one more. When the companion is ending (state 2) the link
    // is cleared; when the actor lands first, the companion's state is set to 2 and the link
    // stays.
    const row rows[] = {
        {"at the height: risen by R3, no tick, no companion, in the air",
         0x060A1616u,
         1,
         0,
         0x00700000u,
         0,
         0,
         0,
         {},
         0,
         0x6666,
         false},
        {"at the height on the tick: the companion made and held",
         0x060A1616u,
         2,
         0,
         0x00700000u,
         0,
         0,
         0,
         {COUNT, TAKE, C1, C2, C3, C4, C5, STATS},
         P,
         0x6666,
         true},
        {"at the allocation, none: the landing test",
         0x060A1646u,
         2,
         0,
         FLOOR,
         0,
         0,
         0,
         {LAND},
         0,
         0x6666,
         false},
        {"at the timer: the stats, then held",
         0x060A169Cu,
         2,
         0,
         0x00700000u,
         P,
         0,
         0,
         {STATS},
         P,
         0x6666,
         true},
        {"at the release test, the companion ending: released, placed",
         0x060A16CCu,
         2,
         0,
         0x00700000u,
         P,
         2,
         2,
         {},
         0,
         2,
         true},
        {"landing while held: the companion ended", 0x060A16CCu, 2, 0, FLOOR, P, 0, 0, {LAND}, P, 2, true},
        {"the landing test, still up", 0x060A172Cu, 3, 0, 0x00700000u, P, 0, 0, {}, P, 0, false},
        {"the landing test, down", 0x060A172Cu, 3, 0, FLOOR + 1, P, 0, 0, {LAND}, P, 0, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r(4);
        for (uint32_t a : {C1, C2, C3, C4, C5, LAND}) r.f.stub(a);
        r.f.stub_ret(COUNT, 3);
        r.f.stub_ret(TAKE, P);
        r.f.put8(A + act::FRAME, w.frame);
        r.f.put16(A + act::FRAME_TIMER, w.tick);
        r.f.put32(A + act::FLOOR, FLOOR);
        // The first entry adds R3, 0x10000, to the height, so it starts that much short and ends
        // on the row's value. The other entries leave the height as it was.
        r.f.put32(A + act::HEIGHT, w.height - (w.entry == 0x060A1616u ? 0x10000u : 0u));
        r.f.put32(A + 12, w.linked);
        r.f.put16(A + act::SCALE_X, 0x0100);
        r.f.put16(A + act::SCALE_Y, 0x0100);
        r.f.put16(P + tsk::STATE, w.child_state);
        r.f.c.r[14] = A, r.f.c.r[13] = P, r.f.c.r[4] = P;
        r.f.c.r[5] = w.entry == 0x060A16CCu ? 2u : P;  // the release test's end request in R5
        // A zero in R0 at the allocation means that no record was found, and the routine must skip
        // the companion and go straight to the landing test. At the release test R0 is the
        // companion's state, compared with the 2 in R5.
        r.f.c.r[0] = w.entry == 0x060A1646u ? 0u : w.r0;
        r.f.c.r[2] = 64;
        r.f.c.r[3] = w.entry == 0x060A1616u ? 0x10000u : w.entry == 0x060A169Cu ? 352u : 0x100u;
        r.f.run_raw(w.entry);
        EXPECT_EQ(r.callees(), w.callees);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::HEIGHT)), gt_hex(w.height));
        EXPECT_EQ(gt_hex(r.f.get32(A + 12)), gt_hex(w.link_after));
        EXPECT_EQ(gt_hex(r.f.get16(P + tsk::STATE)),
                  gt_hex(w.child_state_after == 0x6666 ? w.child_state : w.child_state_after));
        if (w.placed) {
            EXPECT_EQ(gt_hex(r.f.get32(P + act::X)), gt_hex(0x01000000u - 0x00400000u));  // facing 1: less X
            EXPECT_EQ(gt_hex(r.f.get32(P + act::DEPTH)), gt_hex(0x00300000u));
        } else {
            EXPECT_EQ(gt_hex(r.f.get32(P + act::X)), gt_hex(0x66666666u));
        }
        // More than two calls marks the row that makes the companion from the start. It shares the
        // timer and owner checks with the entry at the timer, which gets 64 and 352 in R2 and R3.
        if (w.entry == 0x060A169Cu || w.callees.size() > 2) {
            EXPECT_EQ(r.f.get16(P + act::MODE_TIMER), 64u);
            EXPECT_EQ(r.f.get16(P + 176), 352u);
            EXPECT_EQ(gt_hex(r.f.get32(P + 8)), gt_hex(A));
        }
        if (w.callees.size() > 2) {
            EXPECT_EQ(gt_hex(r.f.get16(P + act::COLOUR)), gt_hex(0x1870u));
            // The actor's bias of 40 less 4, and below it half of its scale: 0x0120 / 2 = 0x0090.
            // The entry at the timer comes after both, so they are checked on the full set-up
            // alone.
            EXPECT_EQ(r.f.get16(P + act::DEPTH_BIAS), 36u);
            EXPECT_EQ(gt_hex(r.f.get16(P + act::SCALE)), gt_hex(0x0090u));
        }
    }
}

}  // namespace
