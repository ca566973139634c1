// The leaping fighter's motion modes: the leap's arc and landing, the double throw (the kind's shared
// throw cases) and the charged shot's charge, release, recoil and end.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st193/module.h"
#include "guest/st193/st193.h"
#include "harness/guest_fixture.h"
#include "stage/leaper_cases.h"

namespace {

// Runs single ticks of the leap, the double throw and the charged shot and checks the actor, the
// records they fill and their calls. The leap is tested with its own table, the throw through
// cases shared with other code, and the shot through a rig that starts in the charging frame or
// the firing frame. In the shot the same actor words serve two phases: the charge in MOTION_WORD
// sets the recoil speed in VX while charging, and the firing frame spends that speed.
constexpr uint32_t A = 0x060C1000u;
constexpr uint32_t O = 0x060C2000u;

std::vector<uint32_t> called(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (auto &k : f.calls) v.push_back(k.addr);
    return v;
}

// The sign of the vertical speed picks the branch. While rising, AX of -0.25 runs the horizontal
// speed down, but not below 0. At 0 or falling, the horizontal speed is kept and the gravity is
// replaced by 0x3000 before it is added, so the very first falling tick moves 0x3000.
TEST(St193LeaperMotions, Leap) {
    struct row {
        const char *name;
        uint32_t entry;
        // The frame number is compared as a signed byte, so 200 counts as -56 and holds like frame
        // 1. A length of 255 marks a waiting frame, and only there does passing the floor count as
        // a landing.
        uint8_t landed, frame, len, end, facing;
        // Speeds change before the move: -5.0 + 0.25 is -4.75, which takes the height from
        // 0x400000 to 0x3B4000. The horizontal move is mirrored for facing 1, the stored speed is
        // not.
        uint32_t vx, vh, ah;
        uint32_t x, h, vx_after, vh_after, ah_after;
        bool lands;
        uint32_t tail;  // 0: returns
    };
    // F is an entry inside the leap, past the point where the speed has been loaded.
    const uint32_t L = 0x0609A460u, F = 0x0609A488u;
    // clang-format off
    const row rows[] = {
        {"frame 1 holds", L, 0, 1, 8, 0, 0, 0x40000, 0xFFFB0000, 0x4000,
         0x1000000, 0x400000, 0x40000, 0xFFFB0000, 0x4000, false, 0},
        {"frame 200 is negative: it holds", L, 0, 200, 8, 0, 0, 0x40000, 0xFFFB0000, 0x4000,
         0x1000000, 0x400000, 0x40000, 0xFFFB0000, 0x4000, false, 0},
        {"rising: the speed run down, X moved", L, 0, 2, 8, 0, 0, 0x40000, 0xFFFB0000, 0x4000,
         0x103C000, 0x3B4000, 0x3C000, 0xFFFB4000, 0x4000, false, 0},
        {"rising, facing 1", L, 0, 2, 8, 0, 1, 0x40000, 0xFFFB0000, 0x4000,
         0x0FC4000, 0x3B4000, 0x3C000, 0xFFFB4000, 0x4000, false, 0},
        {"rising from the forward step's entry", F, 0, 2, 8, 0, 0, 0x99, 0xFFFB0000, 0x4000,
         0x103C000, 0x3B4000, 0x3C000, 0xFFFB4000, 0x4000, false, 0},
        {"rising with speed 0: only vertical", L, 0, 3, 8, 0, 0, 0, 0xFFFB0000, 0x4000,
         0x1000000, 0x3B4000, 0, 0xFFFB4000, 0x4000, false, 0},
        {"rising backward: the speed 0", L, 0, 3, 8, 0, 0, 0xFFFF0000, 0xFFFB0000, 0x4000,
         0x1000000, 0x3B4000, 0, 0xFFFB4000, 0x4000, false, 0},
        {"falling: gravity 0.1875, X still moves", L, 0, 3, 8, 0, 0, 0x40000, 0, 0x3800,
         0x1040000, 0x403000, 0x40000, 0x3000, 0x3000, false, 0},
        {"below the floor, frame not waiting: no landing", L, 0, 3, 8, 1, 0, 0x40000, 0x100000, 0x4000,
         0x1040000, 0x503000, 0x40000, 0x103000, 0x3000, false, game::F_0606AA00},
        {"at the floor on a waiting frame: the landing, no end test", L, 0, 3, 255, 1, 1, 0x40000, 0x100000,
         0x4000, 0x0FC0000, 0x500000, 0x40000, 0x103000, 0x3000, true, game::F_0607862C},
        {"landed: only the end test", L, 1, 5, 255, 1, 0, 0x40000, 0x100000, 0x4000,
         0x1000000, 0x400000, 0x40000, 0x100000, 0x4000, false, game::F_0606AA00},
    };
    // clang-format on
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&st193_module);
        // Filled with 0xEE instead of 0, so that a result that depends on a field not set below is
        // likely to show.
        f.fill(A, A + 440, 0xEE);
        f.fill(game::SPAWN_REQUEST, game::SPAWN_REQUEST + 56, 0x77);
        f.stub(game::F_0607862C);
        f.stub(game::F_0606AA00);
        f.put8(A + act::PHASE, r.landed);
        f.put8(A + act::FRAME, r.frame);
        f.put8(A + act::FRAME_LEN, r.len);
        f.put8(A + act::ANIM_END, r.end);
        f.put8(A + act::FACING, r.facing);
        f.put16(A + act::FRAME_TIMER, 7);
        f.put32(A + act::FLOOR, 0x500000);
        f.put32(A + act::X, 0x1000000);
        f.put32(A + act::HEIGHT, 0x400000);
        f.put32(A + act::DEPTH, 0x20000);
        f.put32(A + act::VX, r.vx);
        f.put32(A + act::VHEIGHT, r.vh);
        f.put32(A + act::AX, 0xFFFFC000u);
        f.put32(A + act::AHEIGHT, r.ah);
        f.put16(A + act::SCALE, 0x120);
        f.put16(A + act::DEPTH_BIAS, 0x33);
        f.c.r[4] = A;
        // Registers as they stand at that entry, with the speed 4.0 in R6. The row puts 0x99 in
        // VX, so the expected 0x3C000 can only come from the register.
        if (r.entry == F) f.c.r[0] = act::AX, f.c.r[5] = 0, f.c.r[6] = 0x40000;
        f.run(r.entry);
        EXPECT_EQ(gt_hex(f.get32(A + act::X)), gt_hex(r.x));
        EXPECT_EQ(gt_hex(f.get32(A + act::HEIGHT)), gt_hex(r.h));
        EXPECT_EQ(gt_hex(f.get32(A + act::VX)), gt_hex(r.vx_after));
        EXPECT_EQ(gt_hex(f.get32(A + act::VHEIGHT)), gt_hex(r.vh_after));
        EXPECT_EQ(gt_hex(f.get32(A + act::AHEIGHT)), gt_hex(r.ah_after));
        EXPECT_EQ(called(f), r.tail ? std::vector<uint32_t>{r.tail} : std::vector<uint32_t>{});
        if (r.tail) {
            EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(SH2_SENTINEL_PR)) << "a tail jump";
        }
        // Landing steps the frame and the phase by one and restarts the timer. The phase is what
        // keeps later ticks from moving the actor again.
        EXPECT_EQ(f.get8(A + act::FRAME), r.frame + (r.lands ? 1u : 0u));
        EXPECT_EQ(f.get8(A + act::PHASE), r.landed + (r.lands ? 1u : 0u));
        EXPECT_EQ(f.get16(A + act::FRAME_TIMER), r.lands ? 0u : 7u);
        if (!r.lands) continue;
        const uint32_t q = game::SPAWN_REQUEST;
        EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(q));
        EXPECT_EQ(gt_hex(f.get32(q + 4)), "00FC0000");
        // The request gets the floor height, not the 0x503000 that the move had reached, because
        // the actor is pinned to the floor first.
        EXPECT_EQ(gt_hex(f.get32(q + 8)), "00500000");
        EXPECT_EQ(gt_hex(f.get32(q + 12)), "00020000");
        EXPECT_EQ(f.get16(q + 42), 0x120u);
        EXPECT_EQ(f.get16(q + 46), 0x33u);
        EXPECT_EQ(f.get8(q + 55), 1u);
        EXPECT_EQ(f.get32(q + 0), 0x77777777u) << "other fields kept";
    }
}

// The expectations are in the shared cases; K only supplies this module and its entry addresses.
TEST(St193LeaperMotions, DoubleThrow) {
    const stage_leaper K{&st193_module, {}, 0, st193::F_0609A460, st193::F_0609A5DC};
    stage_leaper_cases::stage_leaper_Throws(K);
}

// The charged shot over a facing-0 actor of scale 1.0 at (0x1000000, 0x500000, 0x30000), charge 64.
struct shot_rig {
    guest_fixture f{&st193_module};
    // The frame selects the phase: 1 charges and 2 fires and recoils. The routines called are
    // stubbed here, while the two that hand out a record are stubbed only by the test that fires.
    shot_rig(uint8_t frame, uint16_t timer, uint16_t pressed) {
        f.fill(A, A + 440, 0);
        for (uint32_t s : {game::F_060780CA, game::F_0606F9C2, game::F_0606D428, game::F_0606C4EC,
                           game::F_0606AA00, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A,
                           game::F_0606CD5C, game::F_0606CDB8, game::F_0606F434, k0::F_060082B4})
            f.stub(s);
        // The kernel's division and absolute value as it computes them; a sine and cosine that show the
        // angle.
        f.stub(k0::F_0601B6A0,
               [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.stub(k0::F_06009764, [](sh2_ctx &c) { c.r[0] = 0x1000u + c.r[4]; });
        // The cosine is negative on purpose, so that the division of a negative number and its
        // rounding toward zero are covered.
        f.stub(k0::F_06009772, [](sh2_ctx &c) { c.r[0] = 0xFFFFF000u - c.r[4]; });
        f.fill(game::SPAWN_REQUEST, game::SPAWN_REQUEST + 56, 0x77);
        f.put8(A + act::FRAME, frame);
        f.put16(A + act::FRAME_TIMER, timer);
        f.put16(A + act::PRESSED, pressed);
        f.put32(A + act::X, 0x1000000);
        f.put32(A + act::HEIGHT, 0x500000);
        f.put32(A + act::DEPTH, 0x30000);
        f.put32(A + act::VX, 0xFFFD0000u);
        f.put32(A + act::MOTION_WORD, 64);
        f.put16(A + act::SCALE, 0x100);
        f.put16(A + act::DEPTH_BIAS, 0x21);
        f.put16(A + act::GAUGE, 10);
        f.put8(A + act::BIT, 3);
        f.put8(A + act::SAVED_SIDE, 4);
        f.c.r[4] = A;
    }
    // Gives one register from each call to addr, in order, so that the size of the list also
    // checks the number of calls.
    std::vector<uint32_t> args(uint32_t addr, int reg) const {
        std::vector<uint32_t> v;
        for (auto &k : f.calls)
            if (k.addr == addr) v.push_back(k.r[reg]);
        return v;
    }
};

// One charging tick with a button at timer 2, so the charge effects, the growth of the charge and
// the release are seen together.
TEST(St193LeaperMotions, ChargeTick) {
    shot_rig k(1, 2, 0x1000);
    k.f.random_script({0x1403});
    std::vector<uint32_t> bias, anims;
    // The same request record is reused for both spawns, so its values are copied during each
    // call; after the run only the last one would be left.
    k.f.stub(game::F_060780CA, [&](sh2_ctx &) {
        bias.push_back(k.f.get16(game::SPAWN_REQUEST + 46));
        anims.push_back(k.f.get8(game::SPAWN_REQUEST + 52));
    });
    std::vector<uint32_t> kinds;
    // The effect request is reused in the same way, here four times with two kinds in turn.
    k.f.stub(game::F_0606F9C2, [&](sh2_ctx &) { kinds.push_back(k.f.get16(game::EFFECT_REQUEST + 24)); });
    k.f.run(0x0609A864u);
    EXPECT_EQ(k.f.draws(), 1);
    EXPECT_EQ(bias, (std::vector<uint32_t>{0x20, 0x21}));
    EXPECT_EQ(anims, (std::vector<uint32_t>{11, 9}));
    EXPECT_EQ(kinds, (std::vector<uint32_t>{0x1852, 0x1854, 0x1852, 0x1854}));
    EXPECT_EQ(k.args(game::F_060780CA, 4), std::vector<uint32_t>(2, game::SPAWN_REQUEST));
    EXPECT_EQ(k.args(game::F_0606F9C2, 4), std::vector<uint32_t>(4, game::EFFECT_REQUEST));
    EXPECT_EQ(k.args(game::F_0606D428, 5), std::vector<uint32_t>{1});
    EXPECT_EQ(k.args(k0::F_06009764, 4), std::vector<uint32_t>{3}) << "the angle 0x1403 & 0x3FF";
    const uint32_t q = game::SPAWN_REQUEST;
    // The particle: sine 0x1003 / 512 = 8, cosine -0x1003 / 512 = -8 (toward zero), radius 0x40.
    EXPECT_EQ(gt_hex(k.f.get32(q + 4)), gt_hex(0x13C0000u + 0x40u * 8u * 256u));
    EXPECT_EQ(gt_hex(k.f.get32(q + 8)), gt_hex(0x240000u + 0x40u * 8u * 256u));
    EXPECT_EQ(gt_hex(k.f.get32(q + 12)), "00030000");
    // Still the old charge of 64: the effects are made before the charge grows to 68.
    EXPECT_EQ(k.f.get16(q + 42), 0x40u);
    EXPECT_EQ(k.f.get16(q + 50), 0x1850u);
    EXPECT_EQ(k.f.get8(q + 54), 0u);
    EXPECT_EQ(k.f.get8(q + 55), 0u);
    // The vertical pair, written last: 0x40 << 12 above and below the anchor.
    const uint32_t e = game::EFFECT_REQUEST;
    EXPECT_EQ(gt_hex(k.f.get32(e + 0)), "013C0000");
    // 0x40 << 12 is 0x40000, so the ends lie 4.0 from the anchor.
    EXPECT_EQ(gt_hex(k.f.get32(e + 4)), gt_hex(0x240000u - 0x40000u));
    EXPECT_EQ(gt_hex(k.f.get32(e + 12)), "013C0000");
    EXPECT_EQ(gt_hex(k.f.get32(e + 16)), gt_hex(0x240000u + 0x40000u));
    EXPECT_EQ(gt_hex(k.f.get32(e + 20)), "00030000");
    EXPECT_EQ(k.f.get16(e + 26), 4u);
    EXPECT_EQ(k.f.get32(A + act::MOTION_WORD), 68u);
    EXPECT_EQ(gt_hex(k.f.get32(A + act::VX)), "FFFE0000") << "-(68 / 32) whole units";
    EXPECT_EQ(gt_hex(k.f.get32(A + act::X)), "01000000") << "no move while charging";
    EXPECT_EQ(k.f.get8(A + act::FRAME), 2u);
    // One step before 0, so that counting up by one wraps to the tick on which frame 2 fires.
    EXPECT_EQ(k.f.get16(A + act::FRAME_TIMER), 0xFFFFu);
}

// A release needs a timer of at least 2 as a signed number, so 0xFFFF is -1 and does not count,
// and one of the buttons 0x01, 0x04 or 0x1000, as 0x02 does nothing. The charge and the recoil
// speed are updated whether or not it releases.
TEST(St193LeaperMotions, ChargeRelease) {
    struct {
        uint16_t timer, pressed;
        // The division drops the fraction: 64 + 4 = 68 gives two whole units and -2.0, while 20 +
        // 4 = 24 is under 32 and leaves no recoil.
        uint32_t charge, vx;
        bool releases;
    } rows[] = {{1, 0x0001, 64, 0xFFFE0000u, false},      {2, 0x0004, 64, 0xFFFE0000u, true},
                {5, 0x0002, 64, 0xFFFE0000u, false},      {0, 0x1005, 64, 0xFFFE0000u, false},
                {0xFFFF, 0x0001, 64, 0xFFFE0000u, false}, {3, 0x0001, 20, 0, true}};
    for (auto &r : rows) {
        SCOPED_TRACE(testing::Message() << r.timer << " " << r.pressed << " " << r.charge);
        shot_rig k(1, r.timer, r.pressed);
        k.f.put32(A + act::MOTION_WORD, r.charge);
        k.f.random_script({0});
        k.f.run(0x0609A864u);
        EXPECT_EQ(gt_hex(k.f.get32(A + act::VX)), gt_hex(r.vx));
        EXPECT_EQ(k.f.get8(A + act::FRAME), r.releases ? 2u : 1u);
        EXPECT_EQ(k.f.get16(A + act::FRAME_TIMER), r.releases ? 0xFFFFu : r.timer);
    }
}

// In frame 2 the shot is made on timer 0 alone, but the recoil runs on each tick tried, with or
// without a free record.
TEST(St193LeaperMotions, ShotAndRecoil) {
    struct {
        const char *name;
        uint32_t entry;
        uint16_t timer;
        uint32_t alloc, speed;
        // The actor moves by the old speed, and 0.25 is added afterwards: -3.0 takes X to
        // 0x0FD0000 and leaves -2.75. The frame ends once the speed is no longer negative, so
        // -0.25 ends at 0, and a start at 0 ends at once with 0x4000 left in VX.
        uint32_t x_after, speed_after;
        uint8_t frame_after;
    } rows[] = {
        {"first tick: the shot, the recoil", 0x0609A864u, 0, O, 0xFFFD0000, 0x0FD0000, 0xFFFD4000, 2},
        {"no records: no shot, the recoil", 0x0609A864u, 0, 0, 0xFFFD0000, 0x0FD0000, 0xFFFD4000, 2},
        {"later tick, the speed spent", 0x0609A864u, 3, O, 0xFFFFC000, 0x0FFC000, 0, 3},
        {"no recoil speed: frame 2 ends at once", 0x0609A864u, 0, 0, 0, 0x1000000, 0x4000, 3},
        {"from the shot's depth bias", 0x0609AC00u, 0, O, 0xFFFD0000, 0x0FD0000, 0xFFFD4000, 2},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        shot_rig k(2, r.timer, 0);
        k.f.put32(A + act::VX, r.speed);
        k.f.put32(A + act::MOTION_WORD, 100);
        k.f.fill(O, O + 320, 0x55);
        k.f.stub_ret(k0::F_060094F4, 3);
        k.f.stub_ret(k0::F_06009478, r.alloc);
        if (r.entry == 0x0609AC00u) {
            // Builds the stack as it stands in the middle of the routine: seven words, the return
            // address, one more word and four bytes of room. The exit takes them off in reverse,
            // so a different layout would return to a wrong address.
            for (uint32_t i = 0; i < 7; i++) k.f.push_arg(0);
            k.f.push_arg(SH2_SENTINEL_PR);
            k.f.push_arg(0);
            k.f.c.r[15] -= 4;
            // The routine keeps the actor in R14 and the new record in R13 at this point, and R2
            // already holds the depth bias. That is why run_raw starts it without the usual call
            // setup.
            k.f.c.r[14] = A, k.f.c.r[13] = O, k.f.c.r[9] = 256, k.f.c.r[8] = 0;
            k.f.c.r[0] = act::DEPTH_BIAS, k.f.c.r[2] = 0x21;
            k.f.run_raw(r.entry);
        } else {
            k.f.run(r.entry);
        }
        EXPECT_EQ(gt_hex(k.f.get32(A + act::X)), gt_hex(r.x_after));
        EXPECT_EQ(gt_hex(k.f.get32(A + act::VX)), gt_hex(r.speed_after));
        EXPECT_EQ(k.f.get8(A + act::FRAME), r.frame_after);
        const bool fired = r.timer == 0 && r.alloc != 0;
        EXPECT_EQ(k.args(k0::F_060082B4, 4), fired ? std::vector<uint32_t>{29} : std::vector<uint32_t>{});
        if (!fired) continue;
        // These fields are written before the inner entry, so a run from there leaves them at 0x55
        // and only the full run can check them.
        if (r.entry == 0x0609A864u) {
            EXPECT_EQ(k.args(k0::F_06009478, 4), std::vector<uint32_t>{176});
            EXPECT_EQ(k.args(k0::F_06009478, 5), std::vector<uint32_t>{0x210});
            EXPECT_EQ(k.args(game::F_0606CD04, 4), std::vector<uint32_t>{O + 76});
            EXPECT_EQ(k.args(game::F_0606CDB8, 4), std::vector<uint32_t>{O + 196});
            EXPECT_EQ(k.f.get8(O + 86), 15u);
            EXPECT_EQ(k.f.get8(O + 186), 1u);
            EXPECT_EQ(k.f.get8(O + 263), 43u);
            EXPECT_EQ(k.f.get16(O + 160), 0x1850u);
            EXPECT_EQ(gt_hex(k.f.get32(O + 124)), "013C0000");
            EXPECT_EQ(gt_hex(k.f.get32(O + 128)), "00240000");
            EXPECT_EQ(gt_hex(k.f.get32(O + 132)), "00030000");
            // The shot starts with no speed: of the six words from +136 to +156, this one alone is
            // not zero.
            EXPECT_EQ(k.f.get32(O + 148), 0x1000u);
            for (uint32_t off : {136u, 140u, 144u, 152u, 156u}) EXPECT_EQ(k.f.get32(O + off), 0u) << off;
            EXPECT_EQ(k.f.get8(O + 187), 0u);
        }
        EXPECT_EQ(k.args(game::F_0606F434, 5), std::vector<uint32_t>{O});
        EXPECT_EQ(gt_hex(k.f.get32(O + 8)), gt_hex(A));
        // 0x100 * 100 / 256 is 100, so a longer charge gives a bigger shot.
        EXPECT_EQ(k.f.get16(O + 164), 100u) << "scale x charge / 256";
        EXPECT_EQ(k.f.get16(O + 174), 0x22u);
        EXPECT_EQ(k.f.get16(O + 182), 0x80u);
        EXPECT_EQ(k.f.get8(O + 259), 3u);
        EXPECT_EQ(k.f.get8(O + 261), 4u);
    }
}

// The end flag comes before the charge: on frame 1 nothing else is called. The choice is between
// zero and nonzero points, and 0xFFFF shows that a value negative as a signed number still takes
// the first way.
TEST(St193LeaperMotions, ShotEndByPoints) {
    for (uint16_t points : {0xFFFFu, 0u}) {
        SCOPED_TRACE(points);
        shot_rig k(1, 0, 0);
        k.f.put8(A + act::ANIM_END, 1);
        k.f.put16(A + act::GAUGE, points);
        k.f.run(0x0609A864u);
        EXPECT_EQ(called(k.f), std::vector<uint32_t>{points ? game::F_0606C4EC : game::F_0606AA00});
        EXPECT_EQ(gt_hex(k.f.calls[0].pr), gt_hex(k.f.entry.pr)) << "a tail jump";
        EXPECT_EQ(gt_hex(k.f.calls[0].r[4]), gt_hex(A));
    }
}

}  // namespace
