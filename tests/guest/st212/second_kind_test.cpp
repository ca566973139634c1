// The second kind's own routines: the slide (from its head and from where its facing branches join), the
// movement check past its jump test, and the charged shot of motion mode 29, with the kernel's arithmetic
// run as built and the allocations, the random numbers, the sine and the cosine scripted.
#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st212/module.h"
#include "guest/st212/st212.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = 0x060C1000u, OBJ = 0x060C2000u;
constexpr uint32_t Q = game::SPAWN_REQUEST, E = game::EFFECT_REQUEST;

std::vector<uint32_t> called(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &r : f.calls) v.push_back(r.addr);
    return v;
}

// Motion mode 27: X moves from frame 3, the speed slows past frame 10 and stops at 0; action 18 at the end.
// From the join the stored X is R5 + R6 with T, else R5 - R6.
TEST(St212SecondKind, Slide) {
    struct row {
        const char *name;
        bool join, t;
        uint8_t frame, end;
        uint32_t vx, ax, x_after, vx_after;
        bool to_18;
    } rows[] = {
        {"frame 2 stands", false, false, 2, 0, 0x000C0000u, 0xFFFFC000u, 0x01000000u, 0x000C0000u, false},
        {"frame 3 slides", false, false, 3, 0, 0x000C0000u, 0xFFFFC000u, 0x010C0000u, 0x000C0000u, false},
        {"frame 10 keeps the speed", false, false, 10, 0, 0x000C0000u, 0xFFFFC000u, 0x010C0000u, 0x000C0000u,
         false},
        {"frame 11 slows", false, false, 11, 0, 0x000C0000u, 0xFFFFC000u, 0x010C0000u, 0x000BC000u, false},
        {"never below 0", false, false, 11, 1, 0x00002000u, 0xFFFFC000u, 0x01002000u, 0, true},
        {"the join with T adds", true, true, 11, 0, 0x00010000u, 0xFFFFC000u, 0x00500300u, 0x0000C000u,
         false},
        {"the join without T subtracts", true, false, 3, 1, 0x00010000u, 0, 0x004FFD00u, 0x00010000u, true},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&st212_module);
        f.fill(A, A + 440, 0);
        f.stub(game::F_0606AA36);
        f.put8(A + act::FRAME, r.frame);
        f.put8(A + act::ANIM_END, r.end);
        f.put32(A + act::X, 0x01000000u);
        f.put32(A + act::VX, r.vx);
        f.put32(A + act::AX, r.ax);
        f.c.r[4] = A;
        if (r.join) {
            f.c.r[5] = 0x00500000u, f.c.r[6] = 0x300, f.c.t = r.t;
            f.run(0x0609C9FE);
        } else {
            f.run(0x0609C9E4);
        }
        EXPECT_EQ(gt_hex(f.get32(A + act::X)), gt_hex(r.x_after));
        EXPECT_EQ(gt_hex(f.get32(A + act::VX)), gt_hex(r.vx_after));
        EXPECT_EQ(called(f), r.to_18 ? std::vector<uint32_t>{game::F_0606AA36} : std::vector<uint32_t>{});
    }
}

// The movement check past its jump test (R14 pushed, R5 = the held word, R14 = the action): no depth
// change, ground action or jump any more; the turns (the facing written first), the posture, the walk
// and its stop.
TEST(St212SecondKind, MovementPastTheJump) {
    struct row {
        const char *name;
        uint8_t action, facing, low;
        uint16_t held;
        uint32_t setter;
        uint8_t facing_after;
    } rows[] = {
        {"the depth bits are behind", 16, 0, 0, 0x0800, 0, 0},
        {"0x12 turns instead of action 42", 16, 0, 0, 0x0052, game::F_0606AAAC, 1},
        {"action 17 skips the upright turn", 17, 1, 0, 0x0080, 0, 1},
        {"the low turn", 16, 1, 1, 0x00A0, game::F_0606AAF4, 0},
        {"lowering", 16, 0, 0, 0x0020, game::F_0606AA5C, 0},
        {"raising from action 20", 20, 0, 1, 0, game::F_0606AA84, 0},
        {"the walk from action 1", 1, 1, 0, 0x0040, game::F_0606AB1C, 1},
        {"another bit stops the walk", 16, 0, 0, 0x0090, 0, 0},
        {"action 22 stops (0x02 is behind)", 22, 0, 0, 0x0002, game::F_0606AA00, 0},
        {"a facing of 2 turns nothing", 16, 2, 0, 0x00C0, 0, 2},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&st212_module);
        f.fill(A, A + 440, 0);
        for (uint32_t a : {game::F_0606AAAC, game::F_0606AAF4, game::F_0606AA5C, game::F_0606AA84,
                           game::F_0606AB1C, game::F_0606AA00})
            f.stub(a);
        f.put8(A + act::ACTION, 99);  // the action comes from R14, not the record
        f.put8(A + act::FACING, r.facing);
        f.put8(A + act::CROUCH, r.low);
        f.put16(A + act::HELD, 0xFFFF);  // nor the held word
        const uint32_t sp = f.c.r[15], pr = f.c.pr, r14 = f.c.r[14];
        f.push_arg(r14);
        f.c.r[4] = A, f.c.r[5] = r.held, f.c.r[14] = r.action;
        f.run_raw(0x0609D1E8);
        EXPECT_EQ(called(f), r.setter ? std::vector<uint32_t>{r.setter} : std::vector<uint32_t>{});
        if (r.setter) {
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
        }
        EXPECT_EQ(f.get8(A + act::FACING), r.facing_after);
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
        EXPECT_EQ(gt_hex(f.c.pr), gt_hex(pr));
        EXPECT_EQ(gt_hex(f.c.r[14]), gt_hex(r14));
    }
}

// An actor in mode 29 at X 256.0, height 128.0, depth 32.0, scale 1.0, depth bias 10, charge 64.
struct shot_rig {
    guest_fixture f{&st212_module};
    std::deque<uint32_t> randoms, blocks;
    shot_rig(uint8_t frame, uint16_t timer) {
        f.fill(A, A + 440, 0);
        f.fill(OBJ, OBJ + 320, 0xEE);
        f.fill(Q, Q + 56, 0xEE);
        f.fill(E, E + 28, 0xEE);
        f.put8(A + act::FRAME, frame);
        f.put16(A + act::FRAME_TIMER, timer);
        f.put32(A + act::X, 0x01000000);
        f.put32(A + act::HEIGHT, 0x00800000);
        f.put32(A + act::DEPTH, 0x00200000);
        f.put16(A + act::SCALE, 0x100);
        f.put16(A + act::DEPTH_BIAS, 10);
        f.put32(A + act::MOTION_WORD, 64);
        f.put16(A + act::GAUGE, 50);
        f.put8(A + act::BIT, 0x21);
        f.put8(A + act::SAVED_SIDE, 0x22);
        f.stub(k0::F_0601B6A0,
               [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.stub(k0::F_06012336, [this](sh2_ctx &c) {
            c.r[0] = randoms.empty() ? 1u : randoms.front();
            if (!randoms.empty()) randoms.pop_front();
        });
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = (c.r[4] + 127) / 128; });
        f.stub(k0::F_06009478, [this](sh2_ctx &c) {
            c.r[0] = blocks.empty() ? 0u : blocks.front();
            if (!blocks.empty()) blocks.pop_front();
        });
        f.stub(k0::F_06009764, [](sh2_ctx &c) { c.r[0] = 0x1000u + c.r[4]; });       // "sine"
        f.stub(k0::F_06009772, [](sh2_ctx &c) { c.r[0] = 0u - 0x2000u - c.r[4]; });  // "cosine"
        for (uint32_t a : {game::F_060780CA, game::F_0606F9C2, game::F_0606D428, game::F_0606CCFC,
                           game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8,
                           game::F_0606F434, k0::F_060082B4, game::F_0606AA00, game::F_0606C4EC})
            f.stub(a);
        f.c.r[4] = A;
    }
    void run() { f.run(0x0609CCD0); }
};

// The ends and the slide step: standing or action 9 by the points, at once even in the charge frame;
// frame 0 steps to frame 1 by hand; a frame past 2 only slides.
TEST(St212SecondKindChargedShot, EndsAndSlide) {
    struct row {
        const char *name;
        uint8_t frame, end;
        int16_t points;
        uint32_t vx, to;
        uint32_t vx_after, x_after;
        uint8_t frame_after;
    } rows[] = {
        {"the end: standing", 1, 1, 0, 0xFFFE0000u, game::F_0606AA00, 0xFFFE0000u, 0x01000000u, 1},
        {"the end below zero points: action 9", 3, 1, -1, 0, game::F_0606C4EC, 0, 0x01000000u, 3},
        {"frame 0 steps on at once", 0, 0, 5, 0, 0, 0x4000, 0x01000000u, 1},
        {"frame 3 slides back", 3, 0, 5, 0xFFFD0000u, 0, 0xFFFD4000u, 0x00FD0000u, 3},
        {"a speed reaching 1.0 steps no more", 5, 0, 5, 0xC000, 0, 0x10000, 0x0100C000u, 5},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        shot_rig k(r.frame, 3);
        k.f.put8(A + act::ANIM_END, r.end);
        k.f.put16(A + act::GAUGE, (uint16_t)r.points);
        k.f.put32(A + act::VX, r.vx);
        k.run();
        EXPECT_EQ(called(k.f), r.to ? std::vector<uint32_t>{r.to} : std::vector<uint32_t>{});
        if (r.to) {
            EXPECT_EQ(gt_hex(k.f.calls[0].r[4]), gt_hex(A));
        }
        EXPECT_EQ(gt_hex(k.f.get32(A + act::VX)), gt_hex(r.vx_after));
        EXPECT_EQ(gt_hex(k.f.get32(A + act::X)), gt_hex(r.x_after));
        EXPECT_EQ(k.f.get8(A + act::FRAME), r.frame_after);
        EXPECT_EQ(k.f.get16(A + act::FRAME_TIMER), r.frame_after != r.frame ? 0xFFFFu : 3u);
    }
}

// One charging update at charge 64: the two glow objects, four sparks, a point, the charge 68 and the
// push-back -2.0 slid at once (-2.0 + 0.25); the release needs the frame shown twice and a button of
// 0x1005, and then slides nothing.
TEST(St212SecondKindChargedShot, Charging) {
    struct row {
        const char *name;
        uint16_t timer, pressed;
        bool released;
    } rows[] = {
        {"no button", 5, 0x0002, false},
        {"too early", 1, 0x0001, false},
        {"released by 0x1000", 2, 0x1000, true},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        shot_rig k(1, r.timer);
        k.f.put16(A + act::PRESSED, r.pressed);
        k.randoms = {0xFFFFFD05u};  // angle 0x105
        std::vector<std::vector<uint16_t>> spawns, sparks;
        k.f.stub(game::F_060780CA, [&spawns](sh2_ctx &c) {
            std::vector<uint16_t> v;
            for (uint32_t o = 0; o < 56; o += 2) v.push_back((uint16_t)sh2_bus_rd16(c.r[4] + o));
            spawns.push_back(v);
        });
        k.f.stub(game::F_0606F9C2, [&sparks](sh2_ctx &c) {
            std::vector<uint16_t> v;
            for (uint32_t o = 0; o < 28; o += 2) v.push_back((uint16_t)sh2_bus_rd16(c.r[4] + o));
            sparks.push_back(v);
        });
        k.run();
        const std::vector<uint32_t> want = {
            k0::F_0601B6A0,   game::F_060780CA, k0::F_06012336,   k0::F_0601BBBC,   k0::F_06009764,
            k0::F_06009772,   k0::F_0601B6A0,   k0::F_0601B6A0,   k0::F_0601B6A0,   game::F_060780CA,
            game::F_0606F9C2, game::F_0606F9C2, game::F_0606F9C2, game::F_0606F9C2, game::F_0606D428};
        EXPECT_EQ(called(k.f), want);
        EXPECT_EQ(gt_hex(k.f.calls[1].pr), gt_hex(st212::F_0609CDD6));
        EXPECT_EQ(gt_hex(k.f.calls[9].pr), gt_hex(st212::F_0609CE74));
        EXPECT_EQ(k.f.calls[14].r[5], 1u) << "one point";
        ASSERT_EQ(spawns.size(), 2u);
        // The first at the charge point (60.0 ahead, 44.0 up), size 64, action 11, bias 9.
        EXPECT_EQ((uint32_t)spawns[0][2] << 16 | spawns[0][3], 0x013C0000u);
        EXPECT_EQ((uint32_t)spawns[0][4] << 16 | spawns[0][5], 0x00540000u);
        EXPECT_EQ(spawns[0][21], 64u);
        EXPECT_EQ(spawns[0][23], 9u);
        EXPECT_EQ(spawns[0][25], 0x1850u);
        EXPECT_EQ(spawns[0][26] >> 8, 11u);
        // The second on the circle: sine 0x1105 / 512 = 8, cosine -0x2105 / 512 = -16 (toward zero).
        EXPECT_EQ((uint32_t)spawns[1][2] << 16 | spawns[1][3], 0x013C0000u + 8u * 64u * 256u);
        EXPECT_EQ((uint32_t)spawns[1][4] << 16 | spawns[1][5], 0x00540000u + 16u * 64u * 256u);
        EXPECT_EQ(spawns[1][23], 10u);
        EXPECT_EQ(spawns[1][26] >> 8, 9u);
        ASSERT_EQ(sparks.size(), 4u);
        EXPECT_EQ(sparks[0][12], 0x1852u);
        EXPECT_EQ(sparks[1][12], 0x1854u);
        EXPECT_EQ((uint32_t)sparks[0][0] << 16 | sparks[0][1], 0x013C0000u + 0x40000u) << "k = 64 x 0x1000";
        EXPECT_EQ((uint32_t)sparks[2][2] << 16 | sparks[2][3], 0x00540000u - 0x40000u);
        EXPECT_EQ(sparks[3][13], 4u);
        EXPECT_EQ(k.f.get32(A + act::MOTION_WORD), 68u);
        if (r.released) {
            EXPECT_EQ(gt_hex(k.f.get32(A + act::VX)), "FFFE0000");
            EXPECT_EQ(k.f.get8(A + act::FRAME), 2u);
            EXPECT_EQ(k.f.get16(A + act::FRAME_TIMER), 0xFFFFu);
            EXPECT_EQ(gt_hex(k.f.get32(A + act::X)), "01000000");
        } else {
            EXPECT_EQ(gt_hex(k.f.get32(A + act::VX)), "FFFE4000");
            EXPECT_EQ(k.f.get8(A + act::FRAME), 1u);
            EXPECT_EQ(gt_hex(k.f.get32(A + act::X)), "00FE0000");
        }
    }
}

// Frame 2's first update: the shot sized by the charge (96 x 0.75 = 72) at the charge point, its stats
// copied, sound 29, then the slide; none without a free run; a later update of frame 2 only slides.
TEST(St212SecondKindChargedShot, TheShot) {
    for (const bool free_run : {true, false}) {
        SCOPED_TRACE(free_run ? "a free run" : "no free run");
        shot_rig k(2, 0);
        k.f.put16(A + act::SCALE, 0xC0);
        k.f.put32(A + act::MOTION_WORD, 96);
        k.f.put8(A + act::FACING, 1);
        k.f.put32(A + act::VX, 0xFFFD0000u);
        if (free_run) k.blocks = {OBJ};
        k.run();
        std::vector<uint32_t> want = {k0::F_060094F4, k0::F_06009478};
        if (free_run)
            want.insert(want.end(), {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
                                     game::F_0606CDB8, k0::F_0601B6A0, game::F_0606F434, k0::F_060082B4});
        EXPECT_EQ(called(k.f), want);
        EXPECT_EQ(gt_hex(k.f.get32(A + act::VX)), "FFFD4000") << "the slide after the shot";
        EXPECT_EQ(gt_hex(k.f.get32(A + act::X)), "01030000") << "facing 1: back is +X";
        if (!free_run) {
            EXPECT_EQ(k.f.get32(OBJ + 8), 0xEEEEEEEEu);
            continue;
        }
        EXPECT_EQ(gt_hex(k.f.calls[7].pr), gt_hex(st212::F_0609D088));
        EXPECT_EQ(k.f.calls.back().r[4], 29u);
        EXPECT_EQ(k.f.get32(OBJ + 8), A);
        EXPECT_EQ(k.f.get8(OBJ + 86), 15u);
        EXPECT_EQ(k.f.get8(OBJ + 263), 43u);
        EXPECT_EQ(k.f.get8(OBJ + 186), 1u);
        EXPECT_EQ(k.f.get16(OBJ + 160), 0x1850u);
        EXPECT_EQ(k.f.get16(OBJ + 164), 72u);
        EXPECT_EQ(k.f.get16(OBJ + 182), 128u);
        EXPECT_EQ(k.f.get16(OBJ + 174), 11u);
        EXPECT_EQ(gt_hex(k.f.get32(OBJ + 124)), gt_hex(0x01000000u - 0xC0u * 0x3C00u))
            << "ahead for facing 1";
        EXPECT_EQ(gt_hex(k.f.get32(OBJ + 128)), gt_hex(0x00800000u - 0xC0u * 0x2C00u));
        EXPECT_EQ(gt_hex(k.f.get32(OBJ + 148)), "00001000");
        EXPECT_EQ(k.f.get32(OBJ + 136), 0u);
        EXPECT_EQ(k.f.get8(OBJ + 187), 1u);
        EXPECT_EQ(k.f.get8(OBJ + 259), 0x21u);
        EXPECT_EQ(k.f.get8(OBJ + 261), 0x22u);
    }
    {
        SCOPED_TRACE("frame 2's second update");
        shot_rig k(2, 1);
        k.run();
        EXPECT_TRUE(k.f.calls.empty());
        EXPECT_EQ(gt_hex(k.f.get32(A + act::VX)), "00004000");
    }
}

// The entries inside: past the first glow (the second glow and the rest of the charge), past the second
// (the sparks and the rest) and at the shot's size (the size from R0 at R1, then the rest).
TEST(St212SecondKindChargedShot, InnerEntries) {
    const auto inside = [](shot_rig &k) {
        k.f.push_arg(0);
        k.f.c.r[14] = A, k.f.c.r[13] = Q, k.f.c.r[11] = 0x01100000u, k.f.c.r[10] = 0x00700000u;
        k.f.c.r[9] = 256, k.f.c.r[8] = 0;
    };
    const sh2_saves S = st212::SAVES_0609CCD0;
    {
        SCOPED_TRACE("past the first glow");
        shot_rig k(1, 0);
        for (uint8_t i = 0; i < S.n; ++i) k.f.push_arg(0);
        inside(k);
        k.f.run_raw(st212::F_0609CDD6);
        EXPECT_EQ(k.f.calls.size(), 13u);
        EXPECT_EQ(k.f.calls[0].addr, k0::F_06012336);
        EXPECT_EQ(k.f.get32(A + act::MOTION_WORD), 68u);
    }
    {
        SCOPED_TRACE("past the second glow");
        shot_rig k(1, 0);
        for (uint8_t i = 0; i < S.n; ++i) k.f.push_arg(0);
        inside(k);
        k.f.put16(Q + 42, 2);
        k.f.c.r[0] = 42;
        std::vector<uint32_t> xs;
        k.f.stub(game::F_0606F9C2, [&xs](sh2_ctx &c) { xs.push_back(sh2_bus_rd32(c.r[4])); });
        k.f.run_raw(st212::F_0609CE74);
        EXPECT_EQ(called(k.f), (std::vector<uint32_t>{game::F_0606F9C2, game::F_0606F9C2, game::F_0606F9C2,
                                                      game::F_0606F9C2, game::F_0606D428}));
        EXPECT_EQ(xs, (std::vector<uint32_t>{0x01102000u, 0x01102000u, 0x01100000u, 0x01100000u}));
    }
    {
        SCOPED_TRACE("at the shot's size");
        shot_rig k(2, 0);
        for (uint8_t i = 0; i < S.n; ++i) k.f.push_arg(0);
        inside(k);
        k.f.c.r[13] = k.f.c.r[5] = OBJ, k.f.c.r[1] = OBJ + 164, k.f.c.r[0] = 0x55;
        k.f.run_raw(st212::F_0609D088);
        EXPECT_EQ(called(k.f), (std::vector<uint32_t>{game::F_0606F434, k0::F_060082B4}));
        EXPECT_EQ(k.f.get16(OBJ + 164), 0x55u);
        EXPECT_EQ(k.f.get16(OBJ + 182), 128u);
        EXPECT_EQ(k.f.get32(OBJ + 8), A);
    }
}

}  // namespace

// The setter tail 0609C624 (R14 and PR pushed): the stance from R3 at R14 + R0 and the three speeds, the
// two words popped. Mode 28's exit 0609CCB0 (its five words pushed, R0 the end byte): standing by a jump
// with R4 = the actor only when R0 is 1, the frame popped either way.
TEST(St212SecondKind, SharedTails) {
    {
        guest_fixture f(&st212_module);
        f.fill(A, A + 440, 0);
        f.put8(A + act::CROUCH, 1);
        const uint32_t sp = f.c.r[15], pr = f.c.pr, r14 = f.c.r[14];
        f.push_arg(r14);
        f.push_arg(pr);
        f.c.r[14] = A, f.c.r[0] = act::CROUCH, f.c.r[3] = 0;
        f.run_raw(0x0609C624);
        EXPECT_TRUE(f.calls.empty());
        EXPECT_EQ(f.get8(A + act::CROUCH), 0u);
        EXPECT_EQ(gt_hex(f.get32(A + act::VX)), gt_hex(0xFFFA0000u));
        EXPECT_EQ(gt_hex(f.get32(A + act::VHEIGHT)), gt_hex(0xFFFB8000u));
        EXPECT_EQ(gt_hex(f.get32(A + act::AHEIGHT)), gt_hex(0x00006000u));
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
        EXPECT_EQ(gt_hex(f.c.r[14]), gt_hex(r14));
    }
    for (uint32_t end : {0u, 1u, 2u}) {
        SCOPED_TRACE(end);
        guest_fixture f(&st212_module);
        f.stub(game::F_0606AA00);
        const uint32_t sp = f.c.r[15], r14 = f.c.r[14];
        for (uint32_t v : {r14, 0x1313u, 0x1212u, f.c.pr, 0x4C4Cu}) f.push_arg(v);
        f.c.r[14] = A, f.c.r[0] = end, f.c.r[4] = 0x44u;
        f.run_raw(0x0609CCB0);
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
        EXPECT_EQ(gt_hex(f.c.r[14]), gt_hex(r14));
        EXPECT_EQ(gt_hex(f.c.r[13]), gt_hex(0x1313u));
        EXPECT_EQ(gt_hex(f.c.macl), gt_hex(0x4C4Cu));
        if (end == 1) {
            ASSERT_EQ(called(f), std::vector<uint32_t>{game::F_0606AA00});
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
        } else {
            EXPECT_TRUE(f.calls.empty());
            EXPECT_EQ(gt_hex(f.c.r[4]), gt_hex(0x44u));
        }
    }
}
