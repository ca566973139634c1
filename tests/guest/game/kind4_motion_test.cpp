// The fourth character kind's motion routines of modes 26 to 31, run from GAME.BIN's table; the setters,
// the spawn services and the kernel stand in as stubs.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "guest/game/module.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = GT_SCRATCH;  // the actor
// The routines under test fill this one block before a spawn, so after a run it holds what the
// last spawn was given: +4 X, +8 height, +42 size, +46 a value taken from the actor's +174, +55
// facing.
constexpr uint32_t REQ = 0x060978D0;
constexpr uint32_t TIMED = 0x0606C4EC;
constexpr uint32_t AIR_JUMP = 0x0606ABD6, ACTION_179 = 0x0606B122, LANDING = 0x0606ACC0, DUST = 0x0607862C,
                   RESET = 0x0606C5F0;
constexpr uint32_t STAND = 0x0606AA00, STAND_LOW = 0x0606AA36, TRAIL = 0x06078568, FLASH = 0x06077FFC,
                   FLASH_1 = 0x060780CA, PARTICLE = 0x060783EC, SOUND = 0x060082B4, REM = 0x0601B7A4,
                   DIV = 0x0601B6A0;
// Indexed by the selector at +180, so the entries must not be sorted by address: selector 5 leads
// to the lowest of the six.
const uint32_t PAID[6] = {0x060861D4, 0x06086240, 0x060862FA, 0x06086280, 0x060862C0, 0x06086194};

// Clears the actor first, so the step +87, the timer +84, the end flag +88 and the speeds are 0
// unless a test sets them after this call. Stubs with a body must also come after it.
void actor(guest_fixture &f, uint8_t facing = 0) {
    f.fill(A, A + 440, 0);
    // Positions are 16.16 fixed point: X 256.0, height 64.0, depth 3.0. Height grows downwards, so
    // rising means a negative speed at +140 and the floor has the larger value.
    f.put32(A + 124, 0x01000000);
    f.put32(A + 128, 0x00400000);
    f.put32(A + 132, 0x00030000);
    f.put16(A + 164, 0x0100);
    f.put16(A + 174, 40);
    f.put8(A + 187, facing);
    for (uint32_t a : {STAND, STAND_LOW, TRAIL, FLASH, FLASH_1, PARTICLE, SOUND, AIR_JUMP, ACTION_179,
                       LANDING, DUST, RESET})
        f.stub(a);
    for (uint32_t a : PAID) f.stub(a);
    // The kernel's division takes the divisor in R0 and the dividend in R1, and answers in R0,
    // truncated towards zero as in C++. The test for zero keeps the host from trapping.
    f.stub(REM, [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]) : 0; });
    f.stub(DIV, [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
    f.c.r[4] = A;
}

// Lists the called addresses in order without the two division routines. f.calls still holds them,
// so a test that indexes it directly relies on no division coming first.
std::vector<uint32_t> targets(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (auto &k : f.calls)
        if (k.addr != REM && k.addr != DIV) v.push_back(k.addr);
    return v;
}

// The count at +156 drops on each run, and the move starts once the result is no longer positive:
// 3 becomes 2 and nothing is called, 1 becomes 0 and the actor stands, then goes to
// PAID[selector]. Selectors 6 and -1 end with the standing.
TEST(Kind4Motion, Mode26CountdownIntoAPaidMove) {
    struct {
        const char *name;
        uint32_t count;
        int16_t selector;
        std::vector<uint32_t> want;
    } rows[] = {
        {"counting", 3, 0, {}},
        {"from 1: stands, selector 0", 1, 0, {STAND, PAID[0]}},
        {"from 0", 0, 2, {STAND, PAID[2]}},
        {"selector 3", 1, 3, {STAND, PAID[3]}},
        {"selector 5", 1, 5, {STAND, PAID[5]}},
        {"selector 6: standing only", 1, 6, {STAND}},
        {"selector -1: standing only", 1, -1, {STAND}},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&game_module);
        actor(f);
        f.put32(A + 156, r.count);
        f.put16(A + 180, (uint16_t)r.selector);
        f.run(0x06086334);
        EXPECT_EQ(targets(f), r.want);
        EXPECT_EQ(f.get32(A + 156), r.count - 1);
        // Two targets mean a paid move was picked. PR still holding the run's own return address
        // shows a jump and not a call, so the move returns straight to the routine's caller.
        if (r.want.size() == 2) {
            EXPECT_EQ(f.calls.back().pr, SH2_SENTINEL_PR) << "a tail jump";
        }
    }
}

// X takes the speed at +136, negated for facing 1: 0x50000 leads to 0x00FB0000. Step 4 then takes
// an eighth off the speed, 0x50000 - 0xA000 = 0x46000; an eighth of 7 is 0, so 7 stays. Timers 0
// and -4 trail, 1 and -3 do not.
TEST(Kind4Motion, Mode27Slide) {
    struct {
        const char *name;
        uint8_t step, facing;
        int16_t timer;
        uint32_t speed, want_x, want_speed;
        bool trail;
    } rows[] = {
        {"step 3 only moves", 3, 0, 0, 0x50000, 0x01050000, 0x50000, false},
        {"step 4 brakes, timer 0 trails", 4, 0, 0, 0x50000, 0x01050000, 0x46000, true},
        {"timer -4 trails", 4, 1, -4, 0x50000, 0x00FB0000, 0x46000, true},
        {"timer -3 does not", 4, 0, -3, 0x50000, 0x01050000, 0x46000, false},
        {"negative speed rounds toward zero", 4, 1, 1, 0xFFFB0000, 0x01050000, 0xFFFBA000, false},
        {"below 8 units no change", 4, 0, 1, 7, 0x01000007, 7, false},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&game_module);
        actor(f, r.facing);
        f.put8(A + 87, r.step);
        f.put16(A + 84, (uint16_t)r.timer);
        f.put32(A + 136, r.speed);
        f.run(0x060863D0);
        EXPECT_EQ(gt_hex(f.get32(A + 124)), gt_hex(r.want_x));
        EXPECT_EQ(gt_hex(f.get32(A + 136)), gt_hex(r.want_speed));
        EXPECT_EQ(targets(f), r.trail ? std::vector<uint32_t>{TRAIL} : std::vector<uint32_t>{});
        if (r.trail) {
            // The request carries the X after the move, so the position has to be updated before
            // the trail is spawned.
            EXPECT_EQ(gt_hex(f.get32(REQ + 4)), gt_hex(r.want_x));
            EXPECT_EQ(f.get16(REQ + 46), 40u);
            EXPECT_EQ(f.get8(REQ + 55), r.facing);
        }
    }
}

// A nonzero byte at +88 sends modes 27 to 31 to a standing setter by a tail jump; of these, only
// mode 31 takes STAND_LOW.
TEST(Kind4Motion, EndFlag) {
    const std::pair<uint32_t, uint32_t> rows[] = {{0x060863D0, STAND},
                                                  {0x0608646A, STAND},
                                                  {0x06086556, STAND},
                                                  {0x06086646, STAND},
                                                  {0x060866DA, STAND_LOW}};
    for (auto &r : rows) {
        SCOPED_TRACE(gt_hex(r.first));
        guest_fixture f(&game_module);
        actor(f);
        f.put8(A + 88, 1);
        f.put8(A + 87, 2);  // also a release step: the end flag comes first
        f.run(r.first);
        ASSERT_EQ(targets(f), std::vector<uint32_t>{r.second});
        EXPECT_EQ(f.calls[0].r[4], A);
        EXPECT_EQ(f.calls[0].pr, SH2_SENTINEL_PR);
    }
}

// Modes 28 and 29: the flash pair, each object seen as the stub is called.
TEST(Kind4Motion, Modes28And29FlashPair) {
    // The offsets are the scale times a constant, with X mirrored by the facing. Mode 28 at scale
    // 0x100 goes 0x100 * 0x3800 = 0x380000 sideways and 0x100 * 0x2C00 = 0x2C0000 up; mode 29 goes
    // 0x400000 and 0x240000. Mode 28 halves the scale for the size, so 0x101 still gives 0x80.
    struct {
        const char *name;
        uint32_t entry;
        uint8_t step, facing;
        uint16_t scale;
        uint32_t x, h;
        uint16_t size;
    } rows[] = {
        {"mode 28, facing 0", 0x0608646A, 2, 0, 0x100, 0x01380000, 0x00140000, 0x80},
        {"mode 28, facing 1, odd scale", 0x0608646A, 2, 1, 0x101, 0x01000000 - 0x101 * 0x3800,
         0x00400000 - 0x101 * 0x2C00, 0x80},
        {"mode 29, facing 0", 0x06086556, 3, 0, 0x100, 0x01400000, 0x001C0000, 0x100},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&game_module);
        actor(f, r.facing);
        f.put16(A + 164, r.scale);
        f.put8(A + 87, r.step);
        // Dirties +16 to +36, so the zero seen at +16 must have been written by the routine.
        for (uint32_t k = 16; k <= 36; k += 4) f.put32(REQ + k, 0x5555);
        std::vector<std::vector<uint32_t>> seen;
        // Both spawns share one block and the second overwrites the first's values, so the fields
        // are copied out during each call.
        auto look = [&](sh2_ctx &) {
            seen.push_back({f.get32(REQ + 4), f.get32(REQ + 8), f.get16(REQ + 42), f.get8(REQ + 52),
                            f.get16(REQ + 46), f.get16(REQ + 50), f.get32(REQ + 16)});
        };
        f.stub(FLASH, look);
        f.stub(FLASH_1, look);
        f.run(r.entry);
        ASSERT_EQ(targets(f), (std::vector<uint32_t>{FLASH, FLASH_1}));
        EXPECT_EQ(f.calls[1].pr, SH2_SENTINEL_PR) << "the second is a tail jump";
        // In the order look() reads them: X, height, +42, +52, +46, +50, +16. At +46 the first
        // object gets the actor's 40 less one, the second the 40 itself.
        std::vector<uint32_t> first{r.x, r.h, r.size, 17, 39, 0x1850, 0},
            second{r.x, r.h, r.size, 5, 40, 0x1850, 0};
        EXPECT_EQ(seen[0], first);
        EXPECT_EQ(seen[1], second);
    }
}

// A spawn needs both the exact step and a timer of 0. Variant 0 keeps the step with timer 1,
// variant 1 keeps timer 0 with the next step; a routine that lost either condition would spawn in
// one of them.
TEST(Kind4Motion, ReleaseOnlyOnTheFirstFrameOfItsStep) {
    struct {
        uint32_t entry;
        uint8_t step;
    } rows[] = {{0x0608646A, 2}, {0x06086556, 3}, {0x06086646, 5}, {0x060866DA, 3}};
    for (auto &r : rows) {
        for (int variant = 0; variant < 2; ++variant) {
            SCOPED_TRACE(gt_hex(r.entry) + (variant ? " other step" : " timer 1"));
            guest_fixture f(&game_module);
            actor(f);
            f.put8(A + 87, variant ? r.step + 1 : r.step);
            f.put16(A + 84, variant ? 0 : 1);
            f.run(r.entry);
            EXPECT_TRUE(targets(f).empty());
        }
    }
}

// At scale 0x100 the X offset is 0x100 * 0x4C00 = 0x4C0000, subtracted for facing 1. The block is
// read after the run, so these are the values left after the fourth spawn.
TEST(Kind4Motion, Mode30FourParticles) {
    guest_fixture f(&game_module);
    actor(f, 1);
    f.put8(A + 87, 5);
    f.run(0x06086646);
    EXPECT_EQ(targets(f), (std::vector<uint32_t>{PARTICLE, PARTICLE, PARTICLE, PARTICLE}));
    for (auto &k : f.calls) EXPECT_EQ(k.r[4], REQ);
    EXPECT_EQ(gt_hex(f.get32(REQ + 4)), gt_hex(0x01000000 - 0x4C0000));
    EXPECT_EQ(f.get16(REQ + 50), 0x1840u);
    EXPECT_EQ(f.get16(REQ + 42), 0x100u);
    EXPECT_EQ(f.get16(REQ + 46), 40u);
}

// The size is two thirds of the scale, truncated: 0x100 gives 512 / 3 = 170. The scale is signed:
// 0xFFFD is -3, which gives the size -2 (0xFFFE) and turns the X offset of 0x2800 per unit to the
// other side although the facing is 0.
TEST(Kind4Motion, Mode31Shot) {
    struct {
        uint16_t scale;
        uint8_t facing;
        uint32_t x;
        uint16_t size;
    } rows[] = {{0x100, 0, 0x01280000, 170},
                {0x180, 1, 0x01000000 - 0x180 * 0x2800, 256},
                {0xFFFD, 0, 0x01000000 - 3 * 0x2800, 0xFFFE}};
    for (auto &r : rows) {
        SCOPED_TRACE(gt_hex(r.scale));
        guest_fixture f(&game_module);
        actor(f, r.facing);
        f.put16(A + 164, r.scale);
        f.put8(A + 87, 3);
        f.run(0x060866DA);
        ASSERT_EQ(targets(f), (std::vector<uint32_t>{SOUND, FLASH}));
        EXPECT_EQ(f.calls[0].r[4], 23u);
        EXPECT_EQ(f.calls.back().pr, SH2_SENTINEL_PR);
        EXPECT_EQ(gt_hex(f.get32(REQ + 4)), gt_hex(r.x));
        EXPECT_EQ(f.get16(REQ + 42), r.size);
        EXPECT_EQ(f.get8(REQ + 52), 71u);
        EXPECT_EQ(f.get16(REQ + 46), 39u);
    }
}

// The acceleration at +152 is added first, 0xFFFB0000 + 0x4000 = 0xFFFB4000, and the new speed
// then takes the height to 0x003B4000. The position is the same in all rows, also in those that
// leave through a setter. The last row puts the floor at exactly that height, so equality must
// land.
TEST(Kind4Motion, Mode32Arc) {
    struct {
        const char *name;
        uint16_t pressed;
        uint8_t jumps, contact;
        uint32_t floor;
        std::vector<uint32_t> want;
    } rows[] = {
        {"flying", 0, 1, 0, 0x00800000, {}},
        {"a jump from the air wins", 0x10, 1, 1, 0x00400000, {AIR_JUMP}},
        {"no jump left", 0x10, 0, 0, 0x00800000, {}},
        {"contact: action 179", 0, 0, 0x04, 0x00400000, {ACTION_179}},
        {"contact bit 3 alone does not count", 0, 0, 0x08, 0x00800000, {}},
        {"exactly on the floor lands", 0, 0, 0, 0x003B4000, {LANDING}},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&game_module);
        actor(f);
        f.put32(A + 136, 0x20000);
        f.put32(A + 140, 0xFFFB0000);
        f.put32(A + 152, 0x4000);
        f.put32(A + 120, r.floor);
        f.put16(A + 420, r.pressed);
        f.put8(A + 278, r.jumps);
        f.put8(A + 284, r.contact);
        f.run(0x060867B6);
        EXPECT_EQ(targets(f), r.want);
        EXPECT_EQ(gt_hex(f.get32(A + 124)), gt_hex(0x01020000));
        EXPECT_EQ(gt_hex(f.get32(A + 140)), gt_hex(0xFFFB4000));
        EXPECT_EQ(gt_hex(f.get32(A + 128)), gt_hex(0x00400000 - 0x4C000)) << "the new speed moves the height";
    }
}

// A speed of 0x10000 takes the height from 0x007F0000 to exactly the floor at 0x00800000. Landing
// also needs 255 at +92; it then pins the height, sets +282 and moves the step from 5 to 6. Step 3
// leaves X alone although a speed is set.
TEST(Kind4Motion, Mode33Leap) {
    struct {
        const char *name;
        uint8_t step, landed, anim;
        uint32_t rise, height;
        std::vector<uint32_t> want;
    } rows[] = {
        {"step 3: nothing moves", 3, 0, 255, 0xFFFF0000, 0x00400000, {}},
        {"rising", 4, 0, 255, 0xFFFF0000, 0x00400000, {}},
        {"lands", 5, 0, 255, 0x10000, 0x007F0000, {DUST}},
        {"no landing while +92 is not 255", 5, 0, 3, 0x10000, 0x007F0000, {}},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&game_module);
        actor(f);
        f.put32(A + 120, 0x00800000);
        f.put8(A + 87, r.step);
        f.put8(A + 282, r.landed);
        f.put8(A + 92, r.anim);
        f.put32(A + 140, r.rise);
        f.put32(A + 128, r.height);
        f.put32(A + 136, 0x20000);
        f.run(0x0608684C);
        EXPECT_EQ(targets(f), r.want);
        if (r.step == 3) {
            EXPECT_EQ(f.get32(A + 124), 0x01000000u);
        }
        if (!r.want.empty()) {
            EXPECT_EQ(f.get32(A + 128), 0x00800000u);
            EXPECT_EQ(f.get8(A + 282), 1u);
            EXPECT_EQ(f.get8(A + 87), r.step + 1u);
        }
    }
}

TEST(Kind4Motion, Mode34SteeredJump) {
    struct {
        const char *name;
        uint16_t held, pressed;
        uint8_t facing;
        uint32_t speed, count;
        int16_t strikes;
        uint32_t want_speed;
        uint8_t action;  // 0: no strike
    } rows[] = {
        {"speeding up", 0x80, 0, 0, 0x30000, 0, 0, 0x38000, 0},
        {"at 4.0 no more", 0x80, 0, 0, 0x40000, 0, 0, 0x40000, 0},
        {"braking from -3.75 to -4.25", 0x40, 0, 0, 0xFFFC4000, 0, 0, 0xFFFBC000, 0},
        {"from -4.25 no further", 0x40, 0, 0, 0xFFFBC000, 0, 0, 0xFFFBC000, 0},
        {"both bits cancel", 0xC0, 0, 0, 0x10000, 0, 0, 0x10000, 0},
        {"facing 1 mirrors", 0x40, 0, 1, 0x10000, 0, 0, 0x18000, 0},
        {"strike 1", 0, 0x01, 0, 0x10000, 5, 0, 0x10000, 224},
        {"strike 3", 0, 0x04, 0, 0x10000, 5, 2, 0x10000, 226},
        {"too early", 0, 0x01, 0, 0x10000, 4, 0, 0x10000, 0},
        {"after three strikes", 0, 0x01, 0, 0x10000, 9, 3, 0x10000, 0},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&game_module);
        actor(f, r.facing);
        f.put32(A + 120, 0x00800000);
        f.put16(A + 418, r.held);
        f.put16(A + 420, r.pressed);
        f.put32(A + 136, r.speed);
        f.put32(A + 156, r.count);
        f.put16(A + 180, (uint16_t)r.strikes);
        f.put8(A + 86, 227);
        f.run(0x06086954);
        EXPECT_EQ(gt_hex(f.get32(A + 136)), gt_hex(r.want_speed));
        // The action is 224 plus the strikes already made, so 2 gives 226. A strike switches to
        // mode 35 and holds the count at +156 for this frame; without one the count goes up by
        // one.
        if (r.action) {
            EXPECT_EQ(targets(f), std::vector<uint32_t>{RESET});
            EXPECT_EQ(f.get8(A + 86), r.action);
            EXPECT_EQ(f.get8(A + 263), 35u);
            EXPECT_EQ((int16_t)f.get16(A + 180), r.strikes + 1);
            EXPECT_EQ(f.get32(A + 156), r.count);
        } else {
            EXPECT_TRUE(targets(f).empty());
            EXPECT_EQ(f.get32(A + 156), r.count + 1);
        }
    }
}

// The floor equals the height set by actor() and the speeds are 0, so this pins the boundary:
// equality lands.
TEST(Kind4Motion, Mode34Landing) {
    guest_fixture f(&game_module);
    actor(f);
    f.put32(A + 120, 0x00400000);
    f.run(0x06086954);
    ASSERT_EQ(targets(f), std::vector<uint32_t>{LANDING});
    EXPECT_EQ(f.calls[0].pr, SH2_SENTINEL_PR);
}

// Step 0 drops 8.0 a frame; from 0x007C0000 the sum 0x00840000 passes the floor and is cut back to
// 0x00800000. Contact or the floor moves on to step 1, which holds the height until the end flag.
// The actor then stands if on the floor; in the air three strikes lead to AIR_JUMP and one leads
// back to mode 34.
TEST(Kind4Motion, Mode35Strike) {
    struct {
        const char *name;
        uint8_t end, step, contact;
        uint32_t height;
        int16_t strikes;
        std::vector<uint32_t> want;
        uint32_t want_height;
        uint8_t want_step;
    } rows[] = {
        {"dropping", 0, 0, 0, 0x00400000, 1, {}, 0x00480000, 0},
        {"contact shows the impact", 0, 0, 0x02, 0x00400000, 1, {}, 0x00480000, 1},
        {"the floor shows the impact", 0, 0, 0, 0x007C0000, 1, {}, 0x00800000, 1},
        {"impact step: no drop", 0, 1, 0, 0x00400000, 1, {}, 0x00400000, 1},
        {"end on the floor exactly: stands", 1, 1, 0, 0x00800000, 1, {STAND}, 0x00800000, 1},
        {"end in the air after three: leaps", 1, 1, 0, 0x00400000, 3, {AIR_JUMP}, 0x00400000, 1},
        {"end in the air: rises again", 1, 1, 0, 0x00400000, 1, {RESET}, 0x00400000, 1},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&game_module);
        actor(f);
        f.put32(A + 120, 0x00800000);
        f.put8(A + 88, r.end);
        f.put8(A + 87, r.step);
        f.put8(A + 284, r.contact);
        f.put32(A + 128, r.height);
        f.put16(A + 180, (uint16_t)r.strikes);
        f.run(0x06086ABA);
        EXPECT_EQ(targets(f), r.want);
        EXPECT_EQ(gt_hex(f.get32(A + 128)), gt_hex(r.want_height));
        EXPECT_EQ(f.get8(A + 87), r.want_step);
        if (r.want == std::vector<uint32_t>{RESET}) {
            EXPECT_EQ(f.get8(A + 86), 227u);
            EXPECT_EQ(f.get8(A + 263), 34u);
            EXPECT_EQ(gt_hex(f.get32(A + 140)), gt_hex(0xFFFA0000));
        }
        if (r.step == 0 && r.want_step == 1) {
            EXPECT_EQ(f.get16(A + 84), 0xFFFFu);
        }
    }
}

// Mode 37's fan, with synthetic sine and cosine that show the angle asked.
void fan_services(guest_fixture &f, int free_runs) {
    // The stub outlives this function, so the counter is held by a shared pointer. Each request
    // gets the same block until the runs are used up, then 0, so several projectiles overwrite one
    // another and their fields can only be checked with a single one.
    auto left = std::make_shared<int>(free_runs);
    f.stub(0x06009478, [left](sh2_ctx &c) { c.r[0] = (*left)-- > 0 ? GT_SCRATCH + 0x400 : 0; });
    f.stub(0x060094F4, [](sh2_ctx &c) { c.r[0] = 3; });
    // Each angle from 0 to 1023 gets a value of its own that fits 16 bits, so a wrong angle
    // changes the result. Angle 256 gives 2048 - 4000 = -1952 here and 3000 - 1024 = 1976 for the
    // cosine.
    f.stub(0x06009764, [](sh2_ctx &c) { c.r[0] = (uint32_t)(int32_t)(int16_t)((c.r[4] & 1023) * 8 - 4000); });
    f.stub(0x06009772, [](sh2_ctx &c) { c.r[0] = (uint32_t)(int32_t)(int16_t)(3000 - (c.r[4] & 1023) * 4); });
    for (uint32_t a : {0x0606CCFCu, 0x0606CD04u, 0x0606CD3Au, 0x0606CD5Cu, 0x0606CDB8u, 0x0606F434u, TIMED})
        f.stub(a);
}

// The rows follow stat / 4 + 1 projectiles, at most 7: 3 gives one, 8 gives three, 255 seven. They
// lie 64 apart around 256, so a pair starts at 256 - 32 = 224. Facing 1 uses 1024 minus the angle,
// hence 800 and 736.
TEST(Kind4Motion, Mode37Fan) {
    struct {
        const char *name;
        uint8_t stat, facing;
        int free_runs;
        std::vector<uint32_t> angles;
    } rows[] = {
        {"stat 3: one at 256", 3, 0, 9, {256}},
        {"stat 4: two", 4, 0, 9, {224, 288}},
        {"stat 24: seven", 24, 0, 9, {64, 128, 192, 256, 320, 384, 448}},
        {"stat 255 capped", 255, 0, 9, {64, 128, 192, 256, 320, 384, 448}},
        {"facing 1 mirrors both", 4, 1, 9, {800, 736}},
        {"a full table skips", 8, 0, 1, {192, 256, 320}},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&game_module);
        actor(f, r.facing);
        fan_services(f, r.free_runs);
        f.put8(A + 87, 2);
        f.put8(A + 268, r.stat);
        f.run(0x060871AC);
        std::vector<uint32_t> sines, cosines;
        int flashes = 0, sounds = 0;
        for (auto &k : f.calls) {
            if (k.addr == 0x06009764) sines.push_back(k.r[4]);
            if (k.addr == 0x06009772) cosines.push_back(k.r[4]);
            flashes += k.addr == FLASH;
            sounds += k.addr == SOUND;
        }
        EXPECT_EQ(sines, r.angles);
        EXPECT_EQ(cosines, r.angles);
        // A full table does not end the loop: with one free run and three angles all three sines
        // are still asked for, but only one flash and one sound follow.
        int made = std::min<int>(r.free_runs, (int)r.angles.size());
        EXPECT_EQ(flashes, made);
        EXPECT_EQ(sounds, made);
    }
}

// The end flag is set on the release step itself, and unlike in modes 27 to 31 the release still
// runs before the exit. Stat 1 gives one projectile, at angle 256.
TEST(Kind4Motion, Mode37ProjectileAndEnd) {
    guest_fixture f(&game_module);
    actor(f);
    fan_services(f, 1);
    f.put16(A + 166, 2);
    f.put16(A + 168, 3);
    f.put8(A + 87, 2);
    f.put8(A + 268, 1);
    f.put8(A + 88, 1);
    f.put16(A + 246, 0xFFFF);
    f.run(0x060871AC);
    const uint32_t b = GT_SCRATCH + 0x400;
    const int32_t S = 256 * 8 - 4000, C = 3000 - 256 * 4;
    // The division comes before the multiplication and drops the fraction: 2 * -1952 = -3904, /
    // 256 = -15, * 64 = -960. With 2 << 13 added, X becomes 0x01003C40. The height uses 5928 / 256
    // = 23, * 64 = 1472.
    EXPECT_EQ(gt_hex(f.get32(b + 124)), gt_hex(0x01000000u + (2u << 13) + (uint32_t)((2 * S) / 256 * 64)));
    EXPECT_EQ(gt_hex(f.get32(b + 128)), gt_hex(0x00400000u - 3 * 0x3400 - (uint32_t)((3 * C) / 256 * 64)));
    EXPECT_EQ(gt_hex(f.get32(b + 136)), gt_hex((uint32_t)(S * 16)));
    EXPECT_EQ(gt_hex(f.get32(b + 140)), gt_hex((uint32_t)(-C * 16)));
    EXPECT_EQ(f.get32(b + 148), 0x4000u + 512);
    EXPECT_EQ(f.get16(b + 174), 41u);
    EXPECT_EQ(f.get16(REQ + 50), 0x1840u);
    EXPECT_EQ(f.calls.back().addr, TIMED) << "negative points: the timed action after the fan";
    EXPECT_EQ(f.calls.back().pr, SH2_SENTINEL_PR);
}

}  // namespace
