// Fighter kind B: its set-up and its action setters (the carry, the resets, the row's fields, the facing
// and the sounds), the teleports by the camera and the beam's points test, with the setters' second
// entries.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st252/module.h"
#include "guest/st252/st252.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = 0x060C1004u;  // the actor, over a background of 0xEE
constexpr uint32_t KEEP = 0xEEEEEEEEu;

struct rig {
    guest_fixture f{&st252_module};
    rig() {
        f.fill(A, A + 440, 0xEE);
        for (uint32_t a :
             {game::F_0606C5F0, game::F_0606C612, game::F_0606C62E, game::F_0606C66E, k0::F_060082B4})
            f.stub(a);
    }
    std::vector<uint32_t> called() const {
        std::vector<uint32_t> v;
        for (auto &k : f.calls) v.push_back(k.addr);
        return v;
    }
};

TEST(St252KindB, SetUp) {
    rig k;
    k.f.c.r[4] = A;
    k.f.run(0x0609BE14);
    EXPECT_TRUE(k.f.calls.empty());
    EXPECT_EQ(gt_hex(k.f.get32(A + act::PARAMS)), "06093F0C");
    EXPECT_EQ(k.f.get16(A + act::SCALE), 0x100u);
    k.f.expect_ram_only({{A + act::SCALE, A + act::SCALE + 2}, {A + act::PARAMS, A + act::PARAMS + 4}});
}

TEST(St252KindB, Setters) {
    enum tail { NONE, FACE, SOUND, FACE_SOUND };
    struct {
        uint32_t entry;
        bool carry;
        uint8_t action, mode;
        uint32_t vx, vh, ax, ah, carried;
        bool on_floor;
        tail end;
        uint32_t sound;
    } rows[] = {
        {0x0609BE22, false, 23, 19, 0x50000, KEEP, KEEP, KEEP, 0, false, NONE, 0},
        {0x0609BE54, false, 24, 19, 0xFFFB0000, KEEP, KEEP, KEEP, 0, false, NONE, 0},
        {0x0609BE86, false, 184, 2, KEEP, KEEP, KEEP, KEEP, 0, true, NONE, 0},
        {0x0609BEBA, false, 219, 28, 0x40000, 0x8000, KEEP, KEEP, 0, false, FACE_SOUND, 198},
        {0x0609BEFC, true, 163, 26, KEEP, KEEP, KEEP, KEEP, KEEP, false, FACE, 0},
        {0x0609BF68, true, 161, 27, 0x28000, 0xFFFE0000, KEEP, 0x1400, KEEP, false, FACE, 0},
        {0x0609BFAC, true, 216, 29, 0x50000, 0xFFFB0000, 0xFFFFC000, 0x4000, KEEP, false, NONE, 0},
        {0x0609BFF2, true, 217, 29, 0x80000, 0xFFF80000, 0xFFFFC000, 0x3800, KEEP, false, NONE, 0},
        {0x0609BFF4, true, 217, 29, 0x80000, 0xFFF80000, 0xFFFFC000, 0x3800, KEEP, false, NONE, 0},
        {0x0609C038, false, 218, 30, 0xA0000, 0xFFFB0000, 0xFFFFE000, 0x4000, 0, false, SOUND, 188},
        {0x0609C0C8, false, 218, 30, 0x60000, 0xFFF80000, 0xFFFFE000, 0x3800, 0, false, SOUND, 188},
        {0x0609C110, true, 224, 2, KEEP, KEEP, KEEP, KEEP, KEEP, false, NONE, 0},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(gt_hex(r.entry));
        rig k;
        k.f.put32(A + act::FLOOR, 0x00500000);
        k.f.c.r[4] = A;
        if (r.entry == 0x0609BFF4) {  // R14 pushed by the caller's half of the frame
            k.f.c.r[15] -= 4;
            k.f.put32(k.f.c.r[15], k.f.c.r[14]);
            k.f.may_change = 1u << 15;
        }
        const uint32_t sp = k.f.c.r[15];
        k.f.run(r.entry);
        if (r.entry == 0x0609BFF4) {
            EXPECT_EQ(gt_hex(k.f.c.r[15]), gt_hex(sp + 4));
        }
        std::vector<uint32_t> want;
        if (r.carry) want.push_back(game::F_0606C62E);
        want.push_back(game::F_0606C5F0);
        want.push_back(game::F_0606C612);
        if (r.end == FACE || r.end == FACE_SOUND) want.push_back(game::F_0606C66E);
        if (r.end == SOUND || r.end == FACE_SOUND) want.push_back(k0::F_060082B4);
        EXPECT_EQ(k.called(), want);
        for (size_t i = 0; i + (r.sound ? 1 : 0) < k.f.calls.size(); ++i)
            EXPECT_EQ(gt_hex(k.f.calls[i].r[4]), gt_hex(A));
        if (r.end != NONE) {
            EXPECT_EQ(gt_hex(k.f.calls.back().pr), gt_hex(k.f.entry.pr)) << "the last call is a tail jump";
        }
        if (r.end == FACE_SOUND) {
            EXPECT_NE(k.f.calls[2].pr, k.f.entry.pr) << "the facing is called first";
        }
        if (r.sound) {
            EXPECT_EQ(k.f.calls.back().r[4], r.sound);
        }
        EXPECT_EQ(k.f.get8(A + act::ACTION), r.action);
        EXPECT_EQ(k.f.get8(A + act::MOTION), r.mode);
        EXPECT_EQ(k.f.get8(A + act::CROUCH), 0u);
        EXPECT_EQ(gt_hex(k.f.get32(A + act::VX)), gt_hex(r.vx));
        EXPECT_EQ(gt_hex(k.f.get32(A + act::VHEIGHT)), gt_hex(r.vh));
        EXPECT_EQ(gt_hex(k.f.get32(A + act::AX)), gt_hex(r.ax));
        EXPECT_EQ(gt_hex(k.f.get32(A + act::AHEIGHT)), gt_hex(r.ah));
        EXPECT_EQ(gt_hex(k.f.get32(A + act::CARRY)), gt_hex(r.carried));
        EXPECT_EQ(gt_hex(k.f.get32(A + act::HEIGHT)), r.on_floor ? "00500000" : "EEEEEEEE");
        EXPECT_EQ(k.f.get32(A + act::VDEPTH), KEEP);
        EXPECT_EQ(k.f.get32(A + act::MOTION_WORD), KEEP);
    }
}

// The far dive's setter entered at its crouch-flag store: the registers give the flag and the X speed,
// the action and the mode are not written again, and the sound ends it.
TEST(St252KindB, FarDiveFromItsCrouchStore) {
    rig k;
    k.f.c.r[14] = A;
    k.f.c.r[0] = 263, k.f.c.r[2] = 30, k.f.c.r[3] = 0xA0000, k.f.c.r[4] = 0;
    k.f.c.r[15] -= 8;
    k.f.put32(k.f.c.r[15], k.f.c.pr);
    k.f.put32(k.f.c.r[15] + 4, 0x12345678u);
    const uint32_t sp = k.f.c.r[15];
    k.f.c.r[14] = A;
    k.f.may_change = 1u << 14 | 1u << 15;
    k.f.run(0x0609C058);
    EXPECT_EQ(gt_hex(k.f.c.r[15]), gt_hex(sp + 8));
    EXPECT_EQ(gt_hex(k.f.c.r[14]), "12345678");
    EXPECT_EQ(k.called(), std::vector<uint32_t>{k0::F_060082B4});
    EXPECT_EQ(k.f.calls[0].r[4], 188u);
    EXPECT_EQ(k.f.get8(A + act::ACTION), 0xEEu);
    EXPECT_EQ(k.f.get8(A + act::MOTION), 0xEEu);
    EXPECT_EQ(k.f.get8(A + act::CROUCH), 0u);
    EXPECT_EQ(gt_hex(k.f.get32(A + act::VX)), "000A0000");
    EXPECT_EQ(gt_hex(k.f.get32(A + act::VHEIGHT)), "FFFB0000");
    EXPECT_EQ(gt_hex(k.f.get32(A + act::AX)), "FFFFE000");
    EXPECT_EQ(gt_hex(k.f.get32(A + act::AHEIGHT)), "00004000");
    EXPECT_EQ(k.f.get32(A + act::CARRY), 0u);
}

// The three teleports: X 128.0 left of, at and right of the camera's X as read at the call, the actor's
// own height and depth in the next two longwords.
TEST(St252KindB, TeleportsByTheCamera) {
    struct {
        uint32_t entry, camera, x;
    } rows[] = {
        {0x0609C13E, 0x01000000, 0x00800000},
        {0x0609C186, 0x01000000, 0x01000000},
        {0x0609C1CA, 0x01000000, 0x01800000},
        {0x0609C13E, 0x00400000, 0xFFC00000},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(gt_hex(r.entry));
        rig k;
        k.f.put32(game::CAMERA + cam::X, r.camera);
        k.f.put32(A + act::HEIGHT, 0xFFF00000u);
        k.f.put32(A + act::DEPTH, 0x00300000u);
        k.f.c.r[4] = A;
        k.f.run(r.entry);
        EXPECT_EQ(k.called(), (std::vector<uint32_t>{game::F_0606C5F0, game::F_0606C612}));
        EXPECT_EQ(k.f.get8(A + act::ACTION), 220u);
        EXPECT_EQ(k.f.get8(A + act::MOTION), 31u);
        EXPECT_EQ(k.f.get8(A + act::CROUCH), 0u);
        EXPECT_EQ(gt_hex(k.f.get32(A + act::VX)), gt_hex(r.x));
        EXPECT_EQ(gt_hex(k.f.get32(A + act::VHEIGHT)), "FFF00000");
        EXPECT_EQ(gt_hex(k.f.get32(A + act::VDEPTH)), "00300000");
        EXPECT_EQ(k.f.get32(A + act::CARRY), 0u);
        EXPECT_EQ(k.f.get32(A + act::AX), KEEP);
    }
}

// The beam's setter: the points test first; too few points (the low byte of R0 non-zero) change
// nothing; paid, the action, the mode and the timer word, the crouch flag and the carried speed kept.
// Its second entry finds R14 pushed and R14 = the actor.
TEST(St252KindB, BeamSetterPaysOrChangesNothing) {
    for (uint32_t entry : {0x0609C248u, 0x0609C24Cu}) {
        for (uint32_t refused : {1u, 0x101u, 0x100u}) {
            SCOPED_TRACE(gt_hex(entry) + " " + gt_hex(refused));
            rig k;
            k.f.stub_ret(game::F_0606D428, refused);
            k.f.c.r[4] = A;
            if (entry == 0x0609C24C) {
                k.f.c.r[15] -= 4;
                k.f.put32(k.f.c.r[15], k.f.c.r[14]);
                k.f.c.r[14] = A;
                k.f.may_change = 1u << 14 | 1u << 15;
            }
            const uint32_t keep14 = entry == 0x0609C24C ? k.f.get32(k.f.c.r[15]) : k.f.c.r[14];
            k.f.run(entry);
            EXPECT_EQ(gt_hex(k.f.c.r[14]), gt_hex(keep14));
            const bool starts = (refused & 0xFF) == 0;
            ASSERT_GE(k.f.calls.size(), 1u);
            EXPECT_EQ(k.f.calls[0].addr, game::F_0606D428);
            EXPECT_EQ(gt_hex(k.f.calls[0].r[4]), gt_hex(A));
            EXPECT_EQ(k.f.calls[0].r[5], 64u);
            if (!starts) {
                EXPECT_EQ(k.f.calls.size(), 1u);
                k.f.expect_ram_only({});
                continue;
            }
            EXPECT_EQ(k.called(),
                      (std::vector<uint32_t>{game::F_0606D428, game::F_0606C5F0, game::F_0606C612}));
            EXPECT_EQ(k.f.get8(A + act::ACTION), 225u);
            EXPECT_EQ(k.f.get8(A + act::MOTION), 32u);
            EXPECT_EQ(gt_hex(k.f.get32(A + act::MOTION_WORD)), "00800000");
            EXPECT_EQ(k.f.get8(A + act::CROUCH), 0xEEu);
            EXPECT_EQ(k.f.get32(A + act::CARRY), KEEP);
        }
    }
}

// The checks in the order of bits 0, 2, 1, 3, none with a reaction pending (R0 = the reaction); a started
// action (the low byte of R0) of the command or the ground button check ends the step; bit 4 runs nothing.
TEST(St252KindB, CheckStep) {
    constexpr uint32_t MOVE = st252::F_0609D138, GROUND = st252::F_0609D2AE, AIR = st252::F_0609D45C,
                       COMMAND = st252::F_0609D4E2;
    struct {
        const char *name;
        uint8_t reaction, bits;
        uint32_t r0_command, r0_ground;
        std::vector<uint32_t> calls;
    } rows[] = {
        {"a pending reaction: none", 0x90, 0x1F, 0, 0, {}},
        {"all bits, nothing started", 0, 0x1F, 0x100, 0x200, {MOVE, COMMAND, GROUND, AIR}},
        {"the command check started one", 0, 0x1F, 1, 0, {MOVE, COMMAND}},
        {"the ground check started one", 0, 0x0F, 0, 0x101, {MOVE, COMMAND, GROUND}},
        {"bit 4 alone: nothing", 0, 0x10, 0, 0, {}},
        {"bits 3 and 1", 0, 0x0A, 0, 0, {GROUND, AIR}},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        rig k;
        k.f.put8(A + act::REACTION, r.reaction);
        k.f.put8(A + act::CHECKS, r.bits);
        k.f.stub(MOVE);
        k.f.stub(AIR);
        k.f.stub_ret(COMMAND, r.r0_command);
        k.f.stub_ret(GROUND, r.r0_ground);
        k.f.c.r[4] = A;
        k.f.run(0x0609D72C);
        EXPECT_EQ(k.called(), r.calls);
        for (auto &c : k.f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        if (r.reaction) {
            EXPECT_EQ(gt_hex(k.f.c.r[0]), "FFFFFF90") << "the reaction byte, sign-extended";
        }
    }
    // The flag byte is read afresh: the movement check clearing it ends the step.
    rig k;
    k.f.put8(A + act::REACTION, 0);
    k.f.put8(A + act::CHECKS, 0x0F);
    k.f.stub(MOVE, [&k](sh2_ctx &) { k.f.put8(A + act::CHECKS, 0); });
    k.f.c.r[4] = A;
    k.f.run(0x0609D72C);
    EXPECT_EQ(k.called(), std::vector<uint32_t>{MOVE});
}

// The motion step: the refill on every 64th tick below the maximum, the pose copy on every second tick,
// neither with negative life points; the routine of the mode (chain of tests); the checks again only for a
// re-run flag of 1 (then cleared).
TEST(St252KindB, MotionStep) {
    struct {
        const char *name;
        int16_t ticks, points, max;
        uint8_t mode, rerun;
        int16_t points_after;
        bool copy;
        uint32_t routine;
    } rows[] = {
        {"tick 128: refill and copy", 128, 5, 10, 2, 0, 6, true, game::F_0606943C},
        {"tick 130: the copy only", 130, 5, 10, 17, 0, 5, true, st252::F_0609C27E},
        {"tick 131: neither", 131, 5, 10, 26, 0, 5, false, st252::F_0609C618},
        {"tick 0 at the maximum: the copy only", 0, 10, 10, 27, 0, 10, true, st252::F_0609C7EC},
        {"negative points: neither", 64, -1, 10, 28, 1, -1, false, st252::F_0609C57C},
        {"mode 29", 1, 5, 10, 29, 2, 5, false, st252::F_0609C846},
        {"mode 30", 1, 5, 10, 30, 0, 5, false, st252::F_0609C93C},
        {"mode 31", 1, 5, 10, 31, 0, 5, false, st252::F_0609C9D4},
        {"mode 32", 1, 5, 10, 32, 1, 5, false, st252::F_0609CA78},
        {"mode 33: the common step", 1, 5, 10, 33, 0, 5, false, game::F_0606943C},
        {"mode 25: the common step", 1, 5, 10, 25, 0, 5, false, game::F_0606943C},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        rig k;
        const uint32_t Q = game::SPAWN_REQUEST;
        k.f.fill(Q, Q + 56, 0xEE);
        k.f.put16(A + act::TICKS, (uint16_t)r.ticks);
        k.f.put16(A + act::POINTS, (uint16_t)r.points);
        k.f.put16(A + act::POINTS_MAX, (uint16_t)r.max);
        k.f.put8(A + act::MOTION, r.mode);
        k.f.put8(A + act::RERUN, r.rerun);
        k.f.put8(A + act::ACTION, 40);
        k.f.put8(A + act::FRAME, 3);
        k.f.put8(A + act::FACING, 1);
        k.f.put16(A + act::COLOUR, 0x0123);
        k.f.put16(A + act::SCALE, 0x180);
        k.f.put16(A + act::DEPTH_BIAS, 7);
        k.f.put32(A + act::X, 0x01234000);
        k.f.put32(A + act::HEIGHT, 0x00560000);
        k.f.put32(A + act::DEPTH, 0x00078000);
        k.f.stub(k0::F_0601B7A4, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]); });
        for (uint32_t s : {game::F_060782CC, game::F_0606943C, st252::F_0609C27E, st252::F_0609C618,
                           st252::F_0609C7EC, st252::F_0609C57C, st252::F_0609C846, st252::F_0609C93C,
                           st252::F_0609C9D4, st252::F_0609CA78, st252::F_0609D72C})
            k.f.stub(s);
        k.f.c.r[4] = A;
        k.f.run(0x0609D78E);
        std::vector<uint32_t> want;
        if (r.points >= 0) want.insert(want.end(), {k0::F_0601B7A4, k0::F_0601B7A4});
        if (r.copy) want.push_back(game::F_060782CC);
        want.push_back(r.routine);
        if (r.rerun == 1) want.push_back(st252::F_0609D72C);
        EXPECT_EQ(k.called(), want);
        EXPECT_EQ((int16_t)k.f.get16(A + act::POINTS), r.points_after);
        EXPECT_EQ(k.f.get8(A + act::RERUN), r.rerun == 1 ? 0u : r.rerun);
        for (auto &c : k.f.calls) {
            if (c.addr == k0::F_0601B7A4) {
                EXPECT_EQ(c.r[1], (uint32_t)(int32_t)r.ticks);
            }
            if (c.addr == game::F_060782CC) {
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(Q));
            }
            if (c.addr == r.routine || c.addr == st252::F_0609D72C) {
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
            }
        }
        if (!r.copy) {
            EXPECT_EQ(k.f.get32(Q), KEEP);
            continue;
        }
        EXPECT_EQ(gt_hex(k.f.get32(Q + 0)), gt_hex(A));
        EXPECT_EQ(gt_hex(k.f.get32(Q + 4)), "01234000");
        EXPECT_EQ(gt_hex(k.f.get32(Q + 8)), "00560000");
        EXPECT_EQ(gt_hex(k.f.get32(Q + 12)), "00078000");
        for (uint32_t off = 16; off <= 36; off += 4) EXPECT_EQ(k.f.get32(Q + off), 0u) << off;
        EXPECT_EQ(k.f.get16(Q + 40), 0xEEEEu) << "not written";
        EXPECT_EQ(k.f.get16(Q + 42), 0x180u);
        EXPECT_EQ(k.f.get16(Q + 46), 6u);
        EXPECT_EQ(k.f.get16(Q + 48), 4u);
        EXPECT_EQ(k.f.get16(Q + 50), 0x1923u);
        EXPECT_EQ(k.f.get8(Q + 52), 40u);
        EXPECT_EQ(k.f.get8(Q + 53), 3u);
        EXPECT_EQ(k.f.get8(Q + 54), 59u);
        EXPECT_EQ(k.f.get8(Q + 55), 1u);
    }
}

// The reaction step: action 192 only from actions 96 to 98 with a negative X acceleration and pad bit
// 0x04 newly pressed; reaction 184 by the kind's setter, any other by GAME.BIN's dispatcher (tail jumps).
TEST(St252KindB, ReactionStep) {
    struct {
        const char *name;
        uint8_t action;
        uint32_t ax;
        uint16_t pressed;
        uint8_t reaction;
        std::vector<uint32_t> calls;
    } rows[] = {
        {"action 96, the switch, then the dispatcher",
         96,
         0xFFFF0000,
         4,
         0,
         {game::F_0606B144, game::F_06069540}},
        {"action 98, then reaction 184", 98, 0x80000000, 0x0C, 184, {game::F_0606B144, st252::F_0609BE86}},
        {"action 99: no switch", 99, 0xFFFF0000, 4, 0, {game::F_06069540}},
        {"action 96 with 0 acceleration: no switch", 96, 0, 4, 0, {game::F_06069540}},
        {"bit 0x04 not pressed: no switch", 97, 0xFFFF0000, 0x1001, 3, {game::F_06069540}},
        {"reaction 184", 16, 0, 0, 184, {st252::F_0609BE86}},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        rig k;
        k.f.put8(A + act::ACTION, r.action);
        k.f.put32(A + act::AX, r.ax);
        k.f.put16(A + act::PRESSED, r.pressed);
        k.f.put8(A + act::REACTION, r.reaction);
        for (uint32_t s : {game::F_0606B144, game::F_06069540, st252::F_0609BE86}) k.f.stub(s);
        k.f.c.r[4] = A;
        k.f.run(0x0609D8EC);
        EXPECT_EQ(k.called(), r.calls);
        for (auto &c : k.f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(k.f.calls.back().pr), gt_hex(k.f.entry.pr)) << "a tail jump";
    }
}

// The recognisers: GAME.BIN's standard ones, then the kind's eight slots in order with their tables.
TEST(St252KindB, Recognisers) {
    rig k;
    k.f.stub(game::F_0606CE6E);
    k.f.stub(game::F_0606925C);
    k.f.c.r[4] = A;
    k.f.run(0x0609D0A4);
    const std::pair<uint32_t, uint32_t> slots[] = {{0x06092CBC, 8},  {0x06092CD4, 9},  {0x06092CEC, 10},
                                                   {0x06092CFE, 11}, {0x06092E96, 14}, {0x06092EAE, 15},
                                                   {0x06092F4A, 16}, {0x06092F68, 17}};
    ASSERT_EQ(k.f.calls.size(), 9u);
    EXPECT_EQ(k.f.calls[0].addr, game::F_0606CE6E);
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        const auto &c = k.f.calls[1 + i];
        EXPECT_EQ(c.addr, game::F_0606925C);
        EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(c.r[5]), gt_hex(slots[i].first));
        EXPECT_EQ(c.r[6], slots[i].second);
    }
}

// The beam's shared tail: the frame byte and the timer stored, its local and the frame popped.
TEST(St252KindB, BeamTail) {
    rig k;
    const sh2_ctx before = k.f.c;
    for (int n : {14, 13, 12, 11, 10, 9, 8}) k.f.push_arg(k.f.c.r[n]);
    k.f.push_arg(k.f.c.pr);
    k.f.push_arg(0x33334444u);  // MACL
    k.f.push_arg(0x55556666u);  // the local
    k.f.c.r[14] = A, k.f.c.r[0] = act::FRAME, k.f.c.r[2] = 5, k.f.c.r[3] = 0xFFFFFFFFu;
    k.f.may_change = 0xFFu << 8;
    k.f.run(0x0609D088);
    EXPECT_EQ(k.f.get8(A + act::FRAME), 5u);
    EXPECT_EQ(k.f.get16(A + act::FRAME_TIMER), 0xFFFFu);
    EXPECT_EQ(gt_hex(k.f.c.macl), "33334444");
    EXPECT_EQ(gt_hex(k.f.c.r[15]), gt_hex(GT_STACK_TOP));
    for (int n = 8; n <= 14; ++n) EXPECT_EQ(gt_hex(k.f.c.r[n]), gt_hex(before.r[n])) << n;
}

// The charged beam entered inside: its frame-3 test reads the frame from R4 (not from the actor), and
// the new head's last state-block clear adds R4 = 196 to the head before the head's fields are set.
struct beam_rig : rig {
    sh2_ctx before{};
    explicit beam_rig(uint32_t r4) {
        f.fill(A, A + 440, 0);
        f.stub(0x0601B6A0,
               [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
        for (uint32_t a : {game::F_060780CA, game::F_0606F9C2, game::F_0606CDB8, game::F_0606F434}) f.stub(a);
        for (uint32_t o : {act::SCALE, act::SCALE_X, act::SCALE_Y}) f.put16(A + o, 0x100);
        f.put8(A + act::FRAME, 3);
        f.put16(A + act::FRAME_TIMER, 5);
        f.put16(A + act::MODE_TIMER, 100);
        f.put32(A + act::MOTION_WORD, 0x800000);
        f.put16(A + act::DEPTH_BIAS, 7);
        before = f.c;
        for (int n : {14, 13, 12, 11, 10, 9, 8}) f.push_arg(f.c.r[n]);
        f.push_arg(f.c.pr);
        f.push_arg(0x33334444u);  // MACL
        f.push_arg(0x5555);       // the charge rate
        f.c.r[14] = A, f.c.r[12] = 0, f.c.r[11] = 0x18A0, f.c.r[10] = 0x2E00, f.c.r[9] = 256;
        f.c.r[13] = game::SPAWN_REQUEST, f.c.r[4] = r4;
    }
    void restored() const {
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(GT_STACK_TOP));
        EXPECT_EQ(gt_hex(f.c.macl), "33334444");
        for (int n = 8; n <= 14; ++n) EXPECT_EQ(gt_hex(f.c.r[n]), gt_hex(before.r[n])) << n;
    }
};

TEST(St252KindB, BeamFrameThreeTest) {
    for (uint32_t frame : {2u, 3u, 4u}) {
        SCOPED_TRACE(frame);
        beam_rig k(frame);
        k.f.may_change = 0xFFFFu;
        k.f.run(0x0609CCB0);
        const std::vector<uint32_t> lines = {0x0601B6A0,       0x0601B6A0,       game::F_060780CA,
                                             game::F_0606F9C2, game::F_0606F9C2, game::F_0606F9C2};
        EXPECT_EQ(k.called(), frame == 3 ? lines : std::vector<uint32_t>{});
        k.restored();
        // The countdown runs only on frame-3 calls.
        EXPECT_EQ(k.f.get16(A + act::MODE_TIMER), frame == 3 ? 99u : 100u);
    }
}

TEST(St252KindB, BeamHeadSetUp) {
    constexpr uint32_t H = A + 0x400;
    beam_rig k(196);
    k.f.fill(H, H + 320, 0);
    k.f.put8(A + act::BIT, 3);
    k.f.put8(A + act::SAVED_SIDE, 5);
    k.f.c.r[13] = H, k.f.c.r[10] = 8;
    k.f.may_change = 0xFFFFu;
    k.f.run(0x0609CE74);
    ASSERT_EQ(k.called(),
              (std::vector<uint32_t>{game::F_0606CDB8, 0x0601B6A0, 0x0601B6A0, game::F_0606F434}));
    EXPECT_EQ(gt_hex(k.f.calls[0].r[4]), gt_hex(H + 196));
    EXPECT_EQ(gt_hex(k.f.calls[3].r[4]), gt_hex(A));
    EXPECT_EQ(gt_hex(k.f.calls[3].r[5]), gt_hex(H));
    EXPECT_EQ(k.f.get16(H + 160), 0x18A0u);
    EXPECT_EQ(k.f.get16(H + 174), 11u);
    EXPECT_EQ(k.f.get16(H + 164), 0x80u);  // 0x800000 / 0x100 / 0x100
    EXPECT_EQ(k.f.get16(H + 180), 0x100u);
    EXPECT_EQ(k.f.get16(H + 176), 0xFFu);
    EXPECT_EQ(gt_hex(k.f.get32(H + 8)), gt_hex(A));
    EXPECT_EQ(k.f.get8(H + 259), 3u);
    EXPECT_EQ(k.f.get8(H + 261), 5u);
    k.restored();
}

// The beam's first tick entered past its timer test (R10 = 8): no lines, the beam time and shrink step
// from the charge, the head's allocation, then the countdown; the frame tail once the time runs out.
TEST(St252KindB, BeamStart) {
    struct row {
        uint32_t charge;
        uint16_t time;
        uint32_t shrink;
    };
    for (const row &w :
         {row{0x800000, 31, 0x100000}, row{0x3FFFFFFF, 253, 0x07FFFFFF}, row{0x3FFFF, 0xFFFF, 0x7FFF}}) {
        SCOPED_TRACE(w.charge);
        beam_rig k(0);
        k.f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = 3; });
        k.f.stub(k0::F_06009478, [](sh2_ctx &c) { c.r[0] = 0; });
        k.f.put16(A + act::FRAME_TIMER, 0);
        k.f.put32(A + act::MOTION_WORD, w.charge);
        k.f.c.r[10] = 8;
        k.f.may_change = 0xFFFFu;
        k.f.run(0x0609CDD6);
        EXPECT_EQ(k.called(), (std::vector<uint32_t>{0x0601B6A0, k0::F_060094F4, k0::F_06009478}));
        EXPECT_EQ(k.f.calls[0].r[0], 8u);
        EXPECT_EQ(k.f.calls[1].r[4], 320u);
        EXPECT_EQ(gt_hex(k.f.calls[2].r[7]), gt_hex(game::F_0607E040));
        EXPECT_EQ(k.f.get16(A + act::MODE_TIMER), w.time);
        EXPECT_EQ(gt_hex(k.f.get32(A + act::AHEIGHT)), gt_hex(w.shrink));
        EXPECT_EQ(k.f.get32(A + 12), 0u);
        // A time of 0 runs out at once: the next frame with the timer restarted.
        EXPECT_EQ(k.f.get8(A + act::FRAME), w.time == 0xFFFF ? 4u : 3u);
        EXPECT_EQ(k.f.get16(A + act::FRAME_TIMER), w.time == 0xFFFF ? 0xFFFFu : 0u);
        k.restored();
    }
    // A run free: the head's blocks cleared in order, then its fields (as in BeamHeadSetUp).
    constexpr uint32_t H = A + 0x400;
    beam_rig k(0);
    k.f.fill(H, H + 320, 0);
    k.f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = 3; });
    k.f.stub(k0::F_06009478, [](sh2_ctx &c) { c.r[0] = H; });
    for (uint32_t a : {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C}) k.f.stub(a);
    k.f.put16(A + act::FRAME_TIMER, 0);
    k.f.c.r[10] = 8;
    k.f.may_change = 0xFFFFu;
    k.f.run(0x0609CDD6);
    EXPECT_EQ(k.called(),
              (std::vector<uint32_t>{0x0601B6A0, k0::F_060094F4, k0::F_06009478, game::F_0606CCFC,
                                     game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8,
                                     0x0601B6A0, 0x0601B6A0, game::F_0606F434}));
    const uint32_t blocks[] = {H, H + 76, H + 100, H + 120, H + 196};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(gt_hex(k.f.calls[3 + i].r[4]), gt_hex(blocks[i])) << i;
    EXPECT_EQ(gt_hex(k.f.get32(A + 12)), gt_hex(H));
    EXPECT_EQ(k.f.get16(H + 160), 0x18A0u);
    k.restored();
}

// A frame-3 call past the first tick with a head linked: the head moved to the lines' start, the reach
// stretched and its tip handed to the camera (clamped 16.0 inside the right edge), the count byte up; an
// ending head is unlinked but still moved; an actor at an edge gives no point.
TEST(St252KindB, BeamFollowsTheHead) {
    constexpr uint32_t H = A + 0x400, CAM = game::CAMERA;
    struct row {
        const char *name;
        uint32_t x;
        uint16_t head_state;
        uint8_t facing;
        bool point;
        uint32_t tip;
    };
    const row rows[] = {
        {"inside, facing 0: the tip clamped", 0x01000000, 1, 0, true, 0x01F00000},
        {"inside, facing 1, the head ending", 0x01000000, 2, 1, true, 0x01000000 - 0x00500000},
        {"at the left edge: no point", 0x00800000, 1, 0, false, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        beam_rig k(3);
        k.f.fill(H, H + 320, 0);
        k.f.fill(CAM, CAM + 420, 0);
        k.f.put8(k0::STORY_EVENT, 0);
        k.f.put32(CAM + cam::EDGE_L, 0x00800000);
        k.f.put32(CAM + cam::EDGE_R, 0x02000000);
        k.f.put8(CAM + cam::COUNT, 2);
        k.f.put32(A + 12, H);
        k.f.put16(H + obj::STATE, w.head_state);
        k.f.put32(A + act::X, w.x);
        k.f.put32(A + act::HEIGHT, 0x00400000);
        k.f.put32(A + act::DEPTH, 0x00300000);
        k.f.put32(A + act::AX, w.facing ? 0x00400000 : 0x01000000);
        k.f.put8(A + act::FACING, w.facing);
        k.f.may_change = 0xFFFFu;
        k.f.run(0x0609CCB0);
        EXPECT_EQ(gt_hex(k.f.get32(A + 12)), gt_hex(w.head_state >= 2 ? 0 : H));
        const uint32_t hand = w.facing ? w.x - 0x00200000 : w.x + 0x00200000;
        EXPECT_EQ(gt_hex(k.f.get32(H + obj::X)), gt_hex(hand));
        EXPECT_EQ(gt_hex(k.f.get32(H + obj::HEIGHT)), gt_hex(0x00400000u - 0x00300000u));
        EXPECT_EQ(gt_hex(k.f.get32(H + obj::DEPTH)), "00300000");
        EXPECT_EQ(gt_hex(k.f.get32(A + act::AX)), gt_hex((w.facing ? 0x00400000u : 0x01000000u) + 0x100000u));
        EXPECT_EQ(k.f.get8(CAM + cam::COUNT), w.point ? 3u : 2u);
        if (w.point) {
            EXPECT_EQ(gt_hex(k.f.get32(CAM + cam::POINT_X + 8)), gt_hex(w.tip));
            EXPECT_EQ(gt_hex(k.f.get32(CAM + cam::POINT_H + 8)), "00400000");
            EXPECT_EQ(gt_hex(k.f.get32(CAM + cam::POINT_Z + 8)), "00300000");
        }
        k.restored();
    }
}

}  // namespace
