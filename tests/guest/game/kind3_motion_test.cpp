// The third character kind's motion routines, run from GAME.BIN's table; the spawn services, the
// standing setter and the kernel's services stand in as stubs.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "guest/game/module.h"
#include "harness/guest_fixture.h"

namespace {

// Runs the motion routines one frame at a time and checks how they move the actor, change its step
// and timer, and ask for effects, sounds and new objects. Each test calls actor() and services(),
// overrides the fields of its case, runs one routine and inspects the actor, the allocated objects
// and the recorded calls. Effect requests go through a single record at REQ that successive spawns
// overwrite, so after a run it shows just the last one. Stubs that change between cases have to be
// replaced after services().
constexpr uint32_t A = GT_SCRATCH;            // the actor
// The actor takes 0x1B8 bytes, so the first object at +0x400 is clear of it. The fields checked in
// an object lie below +0x180, so neighbours do not overlap.
constexpr uint32_t OBJ = GT_SCRATCH + 0x400;  // objects handed out by the allocator, 0x180 apart
// Two fixed records in the module's memory. The fields checked at REQ end at +55 and BOX begins
// 0x6C bytes after it, so they do not collide.
constexpr uint32_t REQ = 0x060978D0, BOX = 0x0609793C;
constexpr uint32_t STAND = 0x0606AA00, TIMED = 0x0606C4EC, DUST = 0x0607862C, BIG = 0x060782CC,
                   FLASH = 0x06077FFC, TRAIL = 0x060780CA, BURST = 0x060787A4, ONE_BOX = 0x0606E0E0,
                   STATS = 0x0606F434, SOUND = 0x060082B4, ALLOC = 0x06009478, RECORDS = 0x060094F4,
                   SINE = 0x06009764, COSINE = 0x06009772, REM = 0x0601B7A4, DIV = 0x0601B6A0,
                   RESET = 0x0606C5F0;

// An actor standing in the air above its floor, facing 0, with sizes for the spawn offsets.
void actor(guest_fixture &f) {
    f.fill(A, A + 440, 0);
    // Heights grow downward: the actor at 0x00400000 in +128 is above the floor at 0x00800000 in
    // +120. A fall adds to +128, and on landing it is set back to the value of +120.
    f.put32(A + 120, 0x00800000);
    f.put32(A + 124, 0x01000000);
    f.put32(A + 128, 0x00400000);
    f.put32(A + 132, 0x00030000);
    f.put16(A + 160, 0x0005);
    f.put16(A + 164, 0x0100);
    // The width 2 and the height 3 differ, so a spawn offset scaled by the wrong one gives a wrong
    // position. Offsets in X are multiples of 2 and offsets in Y multiples of 3.
    f.put16(A + 166, 2);
    f.put16(A + 168, 3);
    f.put16(A + 174, 40);
    // The companion of mode 30 must carry the 7 and the 9 at the same offsets. They differ so that
    // a swap shows.
    f.put8(A + 259, 7);
    f.put8(A + 261, 9);
    f.c.r[4] = A;
}

// Every callee of the routines, with the allocator handing out `free_runs` objects and then 0.
void services(guest_fixture &f, int free_runs = 100) {
    for (uint32_t a :
         {STAND, TIMED, DUST, BIG, FLASH, TRAIL, BURST, ONE_BOX, STATS, SOUND, RESET, 0x06084364u,
          0x060840EAu, 0x0606CCFCu, 0x0606CD04u, 0x0606CD3Au, 0x0606CD5Cu, 0x0606CDB8u})
        f.stub(a);
    // Rounds a byte size up to units of 128, using the low 16 bits of R4: 320 gives 2 whole units
    // and a remainder, so 3.
    f.stub(RECORDS, [](sh2_ctx &c) { c.r[0] = (c.r[4] & 0xFFFF) / 128 + ((c.r[4] & 127) != 0); });
    // Both counters are shared with the lambda because it runs after this function has returned.
    auto left = std::make_shared<int>(free_runs);
    auto next = std::make_shared<uint32_t>(OBJ);
    // Successive requests get OBJ, OBJ + 0x180 and so on, which lets a test address each new
    // object. When the supply is spent the result is 0 and the address stops moving.
    f.stub(ALLOC, [left, next](sh2_ctx &c) {
        if (*left <= 0) {
            c.r[0] = 0;
            return;
        }
        --*left;
        c.r[0] = *next;
        *next += 0x180;
    });
    // The divisor comes in R0 and the dividend in R1, both signed, and the result rounds toward
    // zero as in C++. A divisor of 0 returns 0 here, as dividing by it on the host would be
    // undefined.
    f.stub(REM, [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]) : 0; });
    f.stub(DIV, [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
    // Synthetic sine and cosine: distinct values that show which angle was asked.
    f.stub(SINE, [](sh2_ctx &c) { c.r[0] = (uint32_t)(int32_t)(int16_t)((c.r[4] & 1023) * 8 - 4000); });
    // Angles wrap at 1024 units to the turn. For 256 the sine stub gives 2048 - 4000 = -1952 and
    // this one 3000 - 1024 = 1976.
    f.stub(COSINE, [](sh2_ctx &c) { c.r[0] = (uint32_t)(int32_t)(int16_t)(3000 - (c.r[4] & 1023) * 4); });
}

// Nothing is filtered here, so a list compared with this one must name each service call in order,
// the allocator's included.
std::vector<uint32_t> targets(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (auto &k : f.calls) v.push_back(k.addr);
    return v;
}
int count(const guest_fixture &f, uint32_t a) {
    int n = 0;
    for (auto &k : f.calls) n += k.addr == a;
    return n;
}

// The speed changes before the position: 0x20000 - 0x8000 = 0x18000, and X moves by that 0x18000,
// added for facing 0 and subtracted for facing 1. A speed that is no longer positive becomes 0.
// Once +140 is not negative, X and the forward speed are left alone and +152 is replaced by
// 0x3000. Landing also needs +92 at 255; with 254 the actor passes the floor without a landing.
TEST(Kind3Motion, Mode26Jump) {
    struct {
        const char *name;
        uint8_t step, landed_before, facing, anim;
        uint32_t speed, rise, height;
        uint32_t want_x, want_speed, want_rise, want_accel;
        bool lands;
    } rows[] = {
        {"step 6 does nothing", 6, 0, 0, 255, 0x20000, 0xFFFF0000, 0x00400000, 0x01000000, 0x20000,
         0xFFFF0000, 0x100, false},
        {"rising forward, facing 0", 7, 0, 0, 255, 0x20000, 0xFFFE0000, 0x00400000, 0x01018000, 0x18000,
         0xFFFE0100, 0x100, false},
        {"rising forward, facing 1", 7, 0, 1, 255, 0x20000, 0xFFFE0000, 0x00400000, 0x00FE8000, 0x18000,
         0xFFFE0100, 0x100, false},
        {"rising with no forward speed", 7, 0, 0, 255, 0xFFFF0000, 0xFFFE0000, 0x00400000, 0x01000000, 0,
         0xFFFE0100, 0x100, false},
        {"the top: lighter gravity, X kept", 8, 0, 0, 255, 0x20000, 0, 0x00400000, 0x01000000, 0x20000,
         0x3000, 0x3000, false},
        {"lands with +92 at 255", 8, 0, 0, 255, 0, 0x10000, 0x007F8000, 0x01000000, 0, 0x13000, 0x3000, true},
        {"no landing while +92 is not 255", 8, 0, 0, 254, 0, 0x10000, 0x007F8000, 0x01000000, 0, 0x13000,
         0x3000, false},
        {"landed already: nothing moves", 9, 1, 0, 255, 0x20000, 0x10000, 0x007F8000, 0x01000000, 0x20000,
         0x10000, 0x100, false},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&game_module);
        actor(f);
        services(f);
        f.put8(A + 87, r.step);
        f.put8(A + 282, r.landed_before);
        f.put8(A + 187, r.facing);
        f.put8(A + 92, r.anim);
        f.put32(A + 136, r.speed);
        f.put32(A + 140, r.rise);
        // This is -0x8000, the braking added to the forward speed at +136. The next word, +152, is
        // what gets added to the vertical speed at +140.
        f.put32(A + 148, 0xFFFF8000);
        f.put32(A + 152, 0x100);
        f.put32(A + 128, r.height);
        // A non-zero timer makes the reset on landing visible, and in the other rows it shows that
        // the timer was not touched.
        f.put16(A + 84, 5);
        f.run(0x06084430);
        EXPECT_EQ(gt_hex(f.get32(A + 124)), gt_hex(r.want_x));
        EXPECT_EQ(gt_hex(f.get32(A + 136)), gt_hex(r.want_speed));
        EXPECT_EQ(gt_hex(f.get32(A + 140)), gt_hex(r.want_rise));
        EXPECT_EQ(gt_hex(f.get32(A + 152)), gt_hex(r.want_accel));
        if (r.lands) {
            ASSERT_EQ(targets(f), std::vector<uint32_t>{DUST});
            EXPECT_EQ(f.calls[0].r[4], REQ);
            EXPECT_EQ(f.calls[0].pr, SH2_SENTINEL_PR) << "a tail jump";
            EXPECT_EQ(gt_hex(f.get32(A + 128)), gt_hex(0x00800000));
            EXPECT_EQ(f.get8(A + 87), r.step + 1u);
            EXPECT_EQ(f.get16(A + 84), 0u);
            EXPECT_EQ(f.get8(A + 282), 1u);
            // The dust request holds the position after the landing: its height is the floor, not
            // the 0x00813000 reached by the fall that frame.
            EXPECT_EQ(gt_hex(f.get32(REQ + 4)), gt_hex(0x01000000));
            EXPECT_EQ(gt_hex(f.get32(REQ + 8)), gt_hex(0x00800000));
            EXPECT_EQ(gt_hex(f.get32(REQ + 12)), gt_hex(0x00030000));
            EXPECT_EQ(f.get16(REQ + 42), 0x100u);
            EXPECT_EQ(f.get16(REQ + 46), 40u);
        } else {
            EXPECT_TRUE(f.calls.empty());
            EXPECT_EQ(f.get16(A + 84), 5u);
        }
    }
}

// With +88 set, each of these five routines hands the actor to the standing setter and makes no
// other call. Mode 33 is absent because its end can choose between two setters, which has a test
// of its own.
TEST(Kind3Motion, EndFlagStandsUp) {
    for (uint32_t entry : {0x06084430u, 0x0608451Au, 0x0608466Cu, 0x06084748u, 0x060843E4u}) {
        SCOPED_TRACE(gt_hex(entry));
        guest_fixture f(&game_module);
        actor(f);
        services(f);
        f.put8(A + 88, 1);
        f.put8(A + 87, 3);
        f.put16(A + 84, 1);
        f.run(entry);
        ASSERT_EQ(targets(f), std::vector<uint32_t>{STAND});
        EXPECT_EQ(f.calls[0].r[4], A);
        EXPECT_EQ(f.calls[0].pr, SH2_SENTINEL_PR);
    }
}

// The dash moves and hits only inside a window of steps: for action 218 the first step is 3 and
// the last is 8, while for 219 step 20 is in and 21 is out. An active frame subtracts 0x50000 from
// X at facing 1, giving 0x00FB0000, and submits the hit box again. The big effect is asked for
// just when the timer is 0, once a step.
TEST(Kind3Motion, Mode27DashWindow) {
    struct {
        const char *name;
        uint8_t action, step;
        uint16_t timer;
        bool active;
    } rows[] = {
        {"218 step 2", 218, 2, 1, false},   {"218 step 3", 218, 3, 1, true},
        {"218 step 8", 218, 8, 1, true},    {"218 step 9", 218, 9, 1, false},
        {"219 step 20", 219, 20, 1, true},  {"219 step 21", 219, 21, 1, false},
        {"other action", 217, 5, 0, false}, {"first frame of a step", 219, 4, 0, true},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&game_module);
        actor(f);
        services(f);
        f.put8(A + 86, r.action);
        f.put8(A + 87, r.step);
        f.put16(A + 84, r.timer);
        f.put8(A + 187, 1);
        f.put32(A + 136, 0x50000);
        f.run(0x0608451A);
        EXPECT_EQ(gt_hex(f.get32(A + 124)), gt_hex(r.active ? 0x00FB0000u : 0x01000000u));
        if (!r.active) {
            EXPECT_TRUE(f.calls.empty());
            continue;
        }
        // Fatal, because the next lines read the first call.
        ASSERT_GE(f.calls.size(), 1u);
        EXPECT_EQ(f.calls[0].addr, ONE_BOX);
        EXPECT_EQ(f.calls[0].r[4], A);
        EXPECT_EQ(f.calls[0].r[5], BOX);
        EXPECT_EQ(f.get8(BOX + 4), 220u);
        EXPECT_EQ(f.get8(BOX + 5), 26u);
        std::vector<uint32_t> halves;
        for (uint32_t k = 6; k <= 22; k += 2) halves.push_back(f.get16(BOX + k));
        // The 0xFFF0 is -16 read as an unsigned halfword.
        EXPECT_EQ(halves, (std::vector<uint32_t>{16, 0xFFF0, 0, 16, 16, 8, 32, 0, 0}));
        if (r.timer != 0) {
            EXPECT_EQ(f.calls.size(), 1u);
            continue;
        }
        ASSERT_EQ(targets(f), (std::vector<uint32_t>{ONE_BOX, BIG}));
        EXPECT_EQ(f.calls[1].pr, SH2_SENTINEL_PR);
        EXPECT_EQ(f.calls[1].r[4], REQ);
        EXPECT_EQ(f.get32(REQ + 0), A);
        // The request carries X as it is after this frame's move, so the order of moving and
        // spawning matters.
        EXPECT_EQ(gt_hex(f.get32(REQ + 4)), gt_hex(0x00FB0000));
        EXPECT_EQ(f.get16(REQ + 48), 8u);
        EXPECT_EQ(f.get8(REQ + 52), r.action);
        EXPECT_EQ(f.get8(REQ + 53), r.step);
        EXPECT_EQ(f.get8(REQ + 54), 59u);
        EXPECT_EQ(f.get16(REQ + 50), 0x1805u);
        EXPECT_EQ(f.get8(REQ + 55), 1u);
        // One less than the actor's 40 at +174.
        EXPECT_EQ(f.get16(REQ + 46), 39u);
    }
}

// Contact is tested before movement. With 0x04 in +284 the actor rebounds from where it is,
// although the same height would have landed: 0x007C0000 + 0x60000 is past the floor at
// 0x00800000. Only the low three bits count, so 0x08 lets the dive go on. Step 2 ignores contact
// and does not move.
TEST(Kind3Motion, Mode29DiveReboundAndLanding) {
    struct {
        const char *name;
        uint8_t step, contact;
        uint32_t height;
        bool lands, rebound;
    } rows[] = {
        {"flying, no gravity", 1, 0, 0x00400000, false, false},
        {"lands", 1, 0, 0x007C0000, true, false},
        {"contact wins over the landing", 1, 0x04, 0x007C0000, false, true},
        {"contact bits above 7 do not count", 1, 0x08, 0x00400000, false, false},
        {"step 2: nothing", 2, 0x01, 0x007C0000, false, false},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&game_module);
        actor(f);
        services(f);
        f.put8(A + 87, r.step);
        f.put8(A + 284, r.contact);
        // A non-zero start value, so that the rebound clearing this byte can be seen.
        f.put8(A + 278, 3);
        f.put32(A + 128, r.height);
        f.put32(A + 136, 0x30000);
        f.put32(A + 140, 0x60000);
        f.put32(A + 144, 0x1234);
        // A non-zero acceleration that the dive must ignore: +140 stays at 0x60000 while flying.
        // The rebound then replaces it with 0x4000.
        f.put32(A + 152, 0x999);
        f.put16(A + 84, 4);
        f.run(0x0608466C);
        // The landing row counts as moving, since X advances by 0x30000 in the frame that touches
        // down. Just its height is checked apart, as it is set to the floor.
        bool moves = r.step == 1 && !r.rebound && (r.contact & 7) == 0;
        if (r.rebound) {
            ASSERT_EQ(targets(f), std::vector<uint32_t>{RESET});
            EXPECT_EQ(f.get8(A + 86), 224u);
            EXPECT_EQ(f.get8(A + 263), 5u);
            EXPECT_EQ(f.get8(A + 278), 0u);
            EXPECT_EQ(gt_hex(f.get32(A + 136)), gt_hex(0x28000));
            // This is -0x40000, which is upward, so the rebound throws the actor back off what it
            // touched.
            EXPECT_EQ(gt_hex(f.get32(A + 140)), gt_hex(0xFFFC0000));
            EXPECT_EQ(gt_hex(f.get32(A + 152)), gt_hex(0x4000));
            EXPECT_EQ(f.get32(A + 144), 0x1234u) << "the speeds are not cleared";
            EXPECT_EQ(gt_hex(f.get32(A + 128)), gt_hex(r.height)) << "no movement with a contact";
        } else if (r.lands) {
            ASSERT_EQ(targets(f), std::vector<uint32_t>{DUST});
            EXPECT_NE(f.calls[0].pr, SH2_SENTINEL_PR) << "a call, not a tail jump";
            EXPECT_EQ(gt_hex(f.get32(A + 128)), gt_hex(0x00800000));
            EXPECT_EQ(f.get8(A + 87), 2u);
            EXPECT_EQ(f.get16(A + 84), 0u);
            EXPECT_EQ(gt_hex(f.get32(REQ + 8)), gt_hex(0x00800000));
        } else {
            EXPECT_TRUE(f.calls.empty());
            EXPECT_EQ(gt_hex(f.get32(A + 128)), gt_hex(moves ? r.height + 0x60000 : r.height));
            EXPECT_EQ(gt_hex(f.get32(A + 140)), gt_hex(0x60000)) << "no gravity";
        }
        EXPECT_EQ(gt_hex(f.get32(A + 124)), gt_hex(moves ? 0x01030000u : 0x01000000u));
    }
}

// Step 0 at timer 0 creates a companion object and stores its address at +196 of the actor. The
// companion points back through +8, so each can reach the other. If no object is free, the routine
// must stop after the allocator call.
TEST(Kind3Motion, Mode30Companion) {
    for (int free_runs : {1, 0}) {
        SCOPED_TRACE(free_runs ? "allocated" : "task table full");
        guest_fixture f(&game_module);
        actor(f);
        services(f, free_runs);
        f.put8(A + 187, 1);
        // A marker value: after a failed allocation it must still be there, which shows that the
        // pointer is not overwritten with 0.
        f.put32(A + 196, 0xABCD);
        f.run(0x06084748);
        EXPECT_EQ(f.calls[0].r[4], 320u);
        EXPECT_EQ(f.calls[1].addr, ALLOC);
        EXPECT_EQ(f.calls[1].r[4], 176u);
        EXPECT_EQ(f.calls[1].r[5], 528u);
        // The size 320 asked for in the first call becomes 3 records of 128 bytes, and that result
        // is passed on here.
        EXPECT_EQ(f.calls[1].r[6], 3u);
        EXPECT_EQ(gt_hex(f.calls[1].r[7]), gt_hex(0x0607C83A));
        if (!free_runs) {
            EXPECT_EQ(f.calls.size(), 2u);
            EXPECT_EQ(f.get32(A + 196), 0xABCDu);
            continue;
        }
        ASSERT_EQ(targets(f), (std::vector<uint32_t>{RECORDS, ALLOC, 0x0606CCFC, 0x0606CD04, 0x0606CD3A,
                                                     0x0606CD5C, 0x0606CDB8, STATS}));
        // The set-up services take parts of the new object, not its start, so each call is checked
        // against its own offset.
        const uint32_t offs[] = {0, 76, 100, 120, 196};
        for (int k = 0; k < 5; ++k) {
            EXPECT_EQ(f.calls[2 + k].r[4], OBJ + offs[k]);
        }
        EXPECT_EQ(f.calls[7].r[4], A);
        EXPECT_EQ(f.calls[7].r[5], OBJ);
        EXPECT_EQ(f.get32(OBJ + 8), A);
        EXPECT_EQ(f.get16(OBJ + 84), 88u);
        EXPECT_EQ(f.get8(OBJ + 259), 7u);
        EXPECT_EQ(f.get8(OBJ + 261), 9u);
        EXPECT_EQ(f.get16(OBJ + 164), 0x100u);
        EXPECT_EQ(f.get8(OBJ + 187), 1u);
        EXPECT_EQ(f.get16(OBJ + 174), 40u);
        EXPECT_EQ(f.get32(A + 196), OBJ);
    }
}

// The trail comes on frames whose timer divides by 3, four pieces at a time. The landing does not
// look at the timer: it adds six bursts and one sound on any frame, and a trail due on that frame
// still appears. A timer of 0xFFFD must be read as -3, with remainder 0; as 65533 it would leave 1
// and no trail. Reaching the floor exactly is a landing: 0x007F8000 + 0x8000 = 0x00800000.
TEST(Kind3Motion, Mode30DiveTrailAndLanding) {
    struct {
        const char *name;
        uint16_t timer;
        uint32_t height;
        int trails, bursts;
    } rows[] = {
        {"timer 0: trail", 0, 0x00400000, 4, 0},     {"timer 3: trail", 3, 0x00400000, 4, 0},
        {"timer 4: none", 4, 0x00400000, 0, 0},      {"timer -3 (signed): trail", 0xFFFD, 0x00400000, 4, 0},
        {"landing on timer 6", 6, 0x007F8000, 4, 6}, {"landing on timer 7", 7, 0x007F8000, 0, 6},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&game_module);
        actor(f);
        services(f);
        f.put8(A + 87, 2);
        f.put16(A + 84, r.timer);
        f.put32(A + 128, r.height);
        f.put32(A + 136, 0x80000);
        f.put32(A + 140, 0x8000);
        f.run(0x06084748);
        EXPECT_EQ(count(f, TRAIL), r.trails);
        EXPECT_EQ(count(f, BURST), r.bursts);
        EXPECT_EQ(count(f, SOUND), r.bursts ? 1 : 0);
        // Facing 0: m = -width = -2; X after the move 0x01080000.
        const uint32_t X = 0x01080000, H = r.bursts ? 0x00800000 : r.height + 0x8000;
        // On a landing the bursts overwrite the request record after the trail, so the last trail
        // piece can be read from it just in the flying rows.
        if (r.trails && !r.bursts) {
            // The record keeps the last trail piece.
            EXPECT_EQ(gt_hex(f.get32(REQ + 4)), gt_hex(X - 2 * 0x800));
            EXPECT_EQ(gt_hex(f.get32(REQ + 8)), gt_hex(H - 3 * 0x2800));
        }
        // All of these values belong to the last of the six bursts, whose X is 2 * 0x4000 to the
        // right of the actor.
        if (r.bursts) {
            EXPECT_EQ(f.get8(A + 87), 3u);
            EXPECT_EQ(f.get16(A + 84), 0u);
            EXPECT_EQ(f.get8(REQ + 52), 66u);
            EXPECT_EQ(f.get32(REQ + 16), 0xC000u);
            EXPECT_EQ(f.get32(REQ + 24), 0xC000u);
            EXPECT_EQ(f.get16(REQ + 42), 0x200u);
            EXPECT_EQ(f.get16(REQ + 46), 40u);
            EXPECT_EQ(f.get16(REQ + 50), 0x1840u);
            EXPECT_EQ(gt_hex(f.get32(REQ + 4)), gt_hex(X + 2 * 0x4000));
            EXPECT_EQ(gt_hex(f.get32(REQ + 8)), gt_hex(0x00800000));
            for (auto &call : f.calls) {
                if (call.addr == SOUND) {
                    EXPECT_EQ(call.r[4], 23u);
                }
            }
        }
    }
}

// The request record as each trail stub sees it.
TEST(Kind3Motion, Mode30TrailPiecePositions) {
    // All four pieces use the same record, so reading it after the run would show one of them.
    // Here the positions are collected while the routine runs.
    guest_fixture f(&game_module);
    actor(f);
    services(f);
    std::vector<std::pair<uint32_t, uint32_t>> seen;
    // Replaces the empty trail stub, so it has to come after services(). It captures locals by
    // reference, which is sound because the run ends before they go out of scope.
    f.stub(TRAIL, [&](sh2_ctx &) { seen.push_back({f.get32(REQ + 4), f.get32(REQ + 8)}); });
    f.put8(A + 87, 2);
    f.put8(A + 187, 1);  // facing 1: m = +width = 2
    // Facing 1 subtracts this, so X becomes 0x00FF0000 before the pieces are placed. The vertical
    // speed is 0, which keeps the height at 0x00400000, and the timer 0 makes a trail due.
    f.put32(A + 136, 0x10000);
    f.run(0x06084748);
    const uint32_t X = 0x00FF0000, H = 0x00400000;
    // X offsets scale with the width and Y offsets with the height. The second piece lies at X - 2
    // * 0x1800 = 0x00FED000 and 3 * 0x4000 = 0xC000 above the actor, at 0x003F4000. The order is
    // part of what is checked.
    std::vector<std::pair<uint32_t, uint32_t>> want = {{X - 2 * 0x4800, H},
                                                       {X - 2 * 0x1800, H - 3 * 0x4000},
                                                       {X, H - 3 * 0x4000},
                                                       {X + 2 * 0x800, H - 3 * 0x2800}};
    EXPECT_EQ(seen, want);
    EXPECT_EQ(f.get8(REQ + 52), 8u);
    EXPECT_EQ(f.get16(REQ + 46), 41u);
    EXPECT_EQ(f.get16(REQ + 42), 0x200u);
}

// The number of projectiles fits stat / 8 + 1, held at 7: stat 7 gives 1, 8 gives 2 and 16 gives
// 3, while 56 would give 8 and stays at 7. They are 64 units apart and centred on 256, so the
// first angle is 256 - 32 * (n - 1), or 224 for two. A stat of 200 read as signed would be
// negative and miss the cap.
TEST(Kind3Motion, Mode33Fan) {
    struct {
        const char *name;
        uint8_t stat, facing;
        int free_runs;
        std::vector<uint32_t> angles;
    } rows[] = {
        {"stat 7: one at 256", 7, 0, 100, {256}},
        {"stat 8: two", 8, 0, 100, {224, 288}},
        {"stat 56: seven", 56, 0, 100, {64, 128, 192, 256, 320, 384, 448}},
        {"stat 200 is read unsigned and capped", 200, 0, 100, {64, 128, 192, 256, 320, 384, 448}},
        {"facing 1", 8, 1, 100, {224, 288}},
        {"a full table skips that projectile", 16, 0, 1, {192, 256, 320}},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&game_module);
        actor(f);
        services(f, r.free_runs);
        // Step 2 with the timer still at 0 from actor() is the frame that launches the fan.
        f.put8(A + 87, 2);
        f.put8(A + 268, r.stat);
        f.put8(A + 187, r.facing);
        f.run(0x06084A8C);
        std::vector<uint32_t> sines, cosines;
        for (auto &k : f.calls) {
            if (k.addr == SINE) sines.push_back(k.r[4]);
            if (k.addr == COSINE) cosines.push_back(k.r[4]);
        }
        EXPECT_EQ(sines, r.angles) << "the sine of the angle itself";
        // At facing 1 the cosine is asked for 1024 minus the angle, so 224 becomes 800. The sine
        // keeps the angle itself, hence the two separate lists.
        std::vector<uint32_t> mirrored = r.angles;
        if (r.facing)
            for (auto &a : mirrored) a = 1024 - a;
        EXPECT_EQ(cosines, mirrored) << "the cosine of the mirrored angle";
        // A failed allocation costs one projectile and its flash and sound but does not end the
        // loop: with one free object and three angles there are still three requests.
        int made = std::min<int>(r.free_runs, (int)r.angles.size());
        EXPECT_EQ(count(f, FLASH), made);
        EXPECT_EQ(count(f, SOUND), made);
        EXPECT_EQ(count(f, ALLOC), (int)r.angles.size());
    }
}

// Checks one projectile in full. A stat of 4 gives a single shot at angle 256, so the first object
// and the request record both describe it.
TEST(Kind3Motion, Mode33ProjectileFields) {
    guest_fixture f(&game_module);
    actor(f);
    services(f);
    f.put8(A + 87, 2);
    f.put8(A + 268, 4);
    f.run(0x06084A8C);
    // Angle 256, facing 0: sine 2048 - 4000 = -1952, cosine 3000 - 1024 = 1976; m = -2.
    const int32_t S = -1952, C = 1976;
    const uint32_t b = OBJ;
    EXPECT_EQ(f.get8(b + 186), 1u);
    EXPECT_EQ(f.get8(b + 86), 7u);
    EXPECT_EQ(f.get8(b + 263), 5u);
    // The actor has 5 in this field, so the 64 is the projectile's own value and not a copy.
    EXPECT_EQ(f.get16(b + 160), 64u);
    // The division comes before the multiplication and rounds toward zero: -1952 * 2 / 256 is -15,
    // and times 64 that is -960. Multiplying first would give -976.
    EXPECT_EQ(gt_hex(f.get32(b + 124)), gt_hex(0x01000000u + 2 * 0x4800 + (uint32_t)((S * 2) / 256 * 64)));
    EXPECT_EQ(gt_hex(f.get32(b + 128)), gt_hex(0x00400000u - 3 * 0x3800 - (uint32_t)((3 * C) / 256 * 64)));
    EXPECT_EQ(gt_hex(f.get32(b + 132)), gt_hex(0x00030000));
    EXPECT_EQ(gt_hex(f.get32(b + 136)), gt_hex((uint32_t)(S * 16)));
    EXPECT_EQ(gt_hex(f.get32(b + 140)), gt_hex((uint32_t)(-C * 16)));
    // Three equal words built from the stat: with 4 in +268 each is 0x4000 + 512 * 4 = 0x4800.
    for (uint32_t off : {148u, 152u, 156u}) {
        EXPECT_EQ(gt_hex(f.get32(b + off)), gt_hex(0x4000 + 512 * 4)) << off;
    }
    EXPECT_EQ(f.get16(b + 174), 41u);
    EXPECT_EQ(f.get16(b + 182), 128u);
    EXPECT_EQ(f.get32(b + 8), A);
    EXPECT_EQ(f.get8(b + 259), 7u);
    // The flash is requested at the projectile's starting point, not at the actor's position.
    EXPECT_EQ(gt_hex(f.get32(REQ + 4)), gt_hex(f.get32(b + 124)));
    EXPECT_EQ(f.get8(REQ + 52), 16u);
    EXPECT_EQ(f.get16(REQ + 50), 0x1840u);
    EXPECT_EQ(f.get16(REQ + 46), 41u);
    for (auto &k : f.calls) {
        if (k.addr == SOUND) {
            EXPECT_EQ(k.r[4], 29u);
        }
    }
}

// The fan is launched once, since timer 1 in the same step does nothing. When the end flag is set,
// the sign of the halfword at +246 picks the setter: 0xFFFF is -1 and goes to the timed action,
// while 0 stands up.
TEST(Kind3Motion, Mode33EndAndNotOnLaterFrames) {
    struct {
        const char *name;
        uint8_t step;
        uint16_t timer, points;
        uint8_t end;
        std::vector<uint32_t> want;
    } rows[] = {
        {"step 2 timer 1: nothing", 2, 1, 0, 0, {}},
        {"end, points 0: standing", 3, 0, 0, 1, {STAND}},
        {"end, points -1: timed action", 3, 0, 0xFFFF, 1, {TIMED}},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&game_module);
        actor(f);
        services(f);
        f.put8(A + 87, r.step);
        f.put16(A + 84, r.timer);
        f.put16(A + 246, r.points);
        f.put8(A + 88, r.end);
        f.run(0x06084A8C);
        EXPECT_EQ(targets(f), r.want);
        if (!r.want.empty()) {
            EXPECT_EQ(f.calls[0].pr, SH2_SENTINEL_PR);
        }
    }
}

// Mode 39 counts +156 down first and then tests it: 2 becomes 1 and waits, 1 becomes 0 and stands,
// and 0 becomes -1 and stands at once. After standing it jumps on to the paid action only if +180
// is 0. Mode 40 takes the press 0x04 in step 0 alone, and other bits do nothing.
TEST(Kind3Motion, Mode39CountdownAndMode40) {
    struct {
        const char *name;
        uint32_t entry, count;
        uint16_t timer180, pressed;
        uint8_t step;
        std::vector<uint32_t> want;
        bool tail;
    } rows[] = {
        {"39: still counting", 0x0608439A, 2, 0, 0, 0, {}, false},
        {"39: from 0 stands at once, then the paid action",
         0x0608439A,
         0,
         0,
         0,
         0,
         {STAND, 0x06084364},
         true},
        {"39: +180 set: standing only", 0x0608439A, 1, 1, 0, 0, {STAND}, false},
        {"40: press in step 0", 0x060843E4, 0, 0, 0x04, 0, {0x060840EA}, true},
        {"40: press in step 1", 0x060843E4, 0, 0, 0x04, 1, {}, false},
        {"40: other bits", 0x060843E4, 0, 0, 0x03, 0, {}, false},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&game_module);
        actor(f);
        services(f);
        f.put32(A + 156, r.count);
        f.put16(A + 180, r.timer180);
        f.put16(A + 420, r.pressed);
        f.put8(A + 87, r.step);
        f.run(r.entry);
        EXPECT_EQ(targets(f), r.want);
        if (r.entry == 0x0608439A) {
            // For a count of 0 both sides wrap to 0xFFFFFFFF, so the row shows that the counter is
            // stored even when it passes below 0.
            EXPECT_EQ(f.get32(A + 156), r.count - 1);
        }
        if (r.tail) {
            EXPECT_EQ(f.calls.back().pr, SH2_SENTINEL_PR);
        }
        // The actor must be back in R4 for the second call too, when standing is followed by the
        // paid action.
        for (auto &k : f.calls) {
            EXPECT_EQ(k.r[4], A);
        }
    }
}

}  // namespace
