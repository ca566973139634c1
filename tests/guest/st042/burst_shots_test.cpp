// The burst kind's projectile moves, motion modes 31 to 33: the triggers, the projectiles' place and
// fields by variant and facing, mode 32's random heights and effects, the sounds, and the endings.
#include <gtest/gtest.h>

#include <vector>

#include "burst_rig.h"

namespace {

constexpr uint32_t A = BURST_ACTOR;
constexpr uint32_t P = 0x060C8000u;
constexpr uint32_t Q = game::SPAWN_REQUEST;
// In 16.16 fixed point: X 512, height 128, depth 48.
constexpr uint32_t X0 = 0x02000000u, H0 = 0x00800000u, D0 = 0x00300000u;

// Like the rig of mode 30, but with stubs for the signed divisions and with the spawn request
// filled with a marker.
struct shots_run : burst_run {
    explicit shots_run(uint32_t alloc = P) {
        f.fill(P, P + 320, 0xEE);
        // 0x77 in every byte shows which request fields the effect writes: a kept field still
        // reads 0x77777777.
        f.fill(Q, Q + 56, 0x77);
        f.put32(A + act::X, X0);
        f.put32(A + act::HEIGHT, H0);
        f.put32(A + act::DEPTH, D0);
        f.put16(A + act::SCALE, 0x100);
        f.put16(A + act::SCALE_X, 0x100);
        f.put16(A + act::SCALE_Y, 0x100);
        f.put16(A + act::DEPTH_BIAS, 10);
        f.put8(A + act::BIT, 3);
        f.put8(A + act::SAVED_SIDE, 5);
        f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] % c.r[0] : 0; });
        // Signed quotient, with the divisor in R0 and the dividend in R1. The stub after it gives
        // the signed remainder with the same registers.
        f.stub(k0::F_0601B6A0,
               [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
        f.stub(k0::F_0601B7A4,
               [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]) : 0; });
        f.stub_ret(k0::F_060094F4, 3);
        f.stub_ret(k0::F_06009478, alloc);
        // This stub does write: it clears the longs at +8 and +12. A projectile without an owner
        // thus reads 0 at +8, and an owner has to be stored after this call or it would be wiped.
        f.stub(game::F_0606CCFC, [this](sh2_ctx &c) {
            f.put32(c.r[4] + 8, 0);
            f.put32(c.r[4] + 12, 0);
        });
        stub_all({k0::F_060082B4, game::F_0606AA00, game::F_0606AA36, game::F_0606CD04, game::F_0606CD3A,
                  game::F_0606CD5C, game::F_0606CDB8, game::F_0606F434, game::F_06077FFC});
    }
    void at(uint8_t frame, uint16_t timer) {
        set8(act::FRAME, frame);
        set16(act::FRAME_TIMER, timer);
    }
    // The handler address given to the allocation in R7, or 0 if none was asked for.
    uint32_t handler() const {
        for (const call_rec &c : f.calls)
            if (c.addr == k0::F_06009478) return c.r[7];
        return 0;
    }
    std::vector<uint32_t> sounds() const {
        std::vector<uint32_t> v;
        for (const call_rec &c : f.calls)
            if (c.addr == k0::F_060082B4) v.push_back(c.r[4]);
        return v;
    }
    // Hides the base's called(), which returns the text; that one has to be named as
    // burst_run::called().
    bool called(uint32_t a) const { return burst_run::called().find(gt_hex(a)) != std::string::npos; }
};

// What the three projectiles have in common: the depth, side and bit copied from the actor, and
// five longs from +140 on cleared of their 0xEE filler. The kind, action, motion mode and look
// differ by move and are passed in.
void expect_common(const shots_run &r, uint8_t kind, uint8_t action, uint8_t mode, uint32_t look) {
    EXPECT_EQ(r.f.get8(P + act::KIND), kind);
    EXPECT_EQ(r.f.get8(P + act::ACTION), action);
    EXPECT_EQ(r.f.get8(P + act::MOTION), mode);
    EXPECT_EQ(gt_hex(r.f.get16(P + 160)), gt_hex(look));
    EXPECT_EQ(gt_hex(r.f.get32(P + act::DEPTH)), gt_hex(D0));
    for (uint32_t off = 140; off <= 156; off += 4) EXPECT_EQ(r.f.get32(P + off), 0u) << off;
    EXPECT_EQ(r.f.get8(P + act::BIT), 3u);
    EXPECT_EQ(r.f.get8(P + act::SAVED_SIDE), 5u);
}

// Each move runs at a frame and timer where it would also fire. With the end flag set the setter
// is the only call, so the ending comes first and no projectile is made.
TEST(St042BurstShots, Endings) {
    const struct {
        uint32_t addr, to;
    } rows[] = {{st042::F_0609B81C, game::F_0606AA36},
                {st042::F_0609B9A2, game::F_0606AA00},
                {st042::F_0609BBEC, game::F_0606AA00}};
    for (const auto &w : rows) {
        SCOPED_TRACE(gt_hex(w.addr));
        shots_run r;
        // The volley fires in frame 4, the two other moves in frame 2.
        r.at(w.addr == st042::F_0609B9A2 ? 4 : 2, 0);
        r.set8(act::ANIM_END, 1);
        r.run(w.addr);
        EXPECT_EQ(r.burst_run::called(), burst_names({w.to}));
    }
}

// The shot starts 32 units ahead, times the actor's scale: 0x102 gives 0x204000. Its speed does
// not follow the scale, and it stays positive for facing 1 as well, the side being carried by the
// facing field.
TEST(St042BurstShots, LowShot) {
    struct row {
        const char *name;
        uint8_t facing;
        // Read from act::AX, where the attack input stores 0 or 1 for this move.
        uint32_t variant;
        uint16_t scale;
        uint32_t x, vx;
        uint8_t time;
        // The scale is quartered before it is multiplied by 3: 0x102 gives 0x40 and then 0xC0,
        // where 3 * 0x102 / 4 would give 0xC1.
        uint16_t life, scale_after;
    };
    const row rows[] = {
        {"slow ahead", 0, 0, 0x100, X0 + 0x00200000u, 0x00020000u, 6, 32, 0xC0},
        {"fast", 0, 1, 0x100, X0 + 0x00200000u, 0x00060000u, 3, 8, 0xC0},
        {"any non-zero variant is fast, facing 1", 1, 7, 0x100, X0 - 0x00200000u, 0x00060000u, 3, 8, 0xC0},
        {"scale 0x102: a quarter rounded down, times 3", 0, 0, 0x102, X0 + 0x00204000u, 0x00020000u, 6, 32,
         0xC0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        shots_run r;
        r.at(2, 0);
        r.set8(act::FACING, w.facing);
        r.set16(act::SCALE, w.scale);
        r.f.put32(A + act::AX, w.variant);
        r.run(st042::F_0609B81C);
        EXPECT_EQ(gt_hex(r.handler()), gt_hex(game::F_0607BA42));
        expect_common(r, 0, 66, 6, 0x1840);
        EXPECT_EQ(gt_hex(r.f.get32(P + act::X)), gt_hex(w.x));
        EXPECT_EQ(gt_hex(r.f.get32(P + act::HEIGHT)), gt_hex(H0));
        EXPECT_EQ(gt_hex(r.f.get32(P + act::VX)), gt_hex(w.vx));
        EXPECT_EQ(r.f.get8(P + 92), w.time);
        EXPECT_EQ(r.f.get16(P + 182), w.life);
        EXPECT_EQ(gt_hex(r.f.get16(P + act::SCALE)), gt_hex(w.scale_after));
        EXPECT_EQ(r.f.get16(P + act::DEPTH_BIAS), 10u);
        EXPECT_EQ(r.f.get8(P + act::FACING), w.facing);
        EXPECT_EQ(r.f.get32(P + 8), 0u) << "no owner";
        EXPECT_TRUE(r.sounds().empty());
        // The routine that the owned projectiles of mode 30 and the volley pass through is left
        // out here, in keeping with the zero at +8.
        EXPECT_FALSE(r.called(game::F_0606F434));
    }
}

TEST(St042BurstShots, VolleyTriggers) {
    // A shot needs frame 4, a timer that is a multiple of 4 and a timer below 32. The comparison
    // is signed: 0xFFFC counts as -4 and fires, while 0xFFFF is -1, no multiple of 4, and does
    // not.
    const struct {
        uint8_t frame;
        uint16_t timer;
        bool fires;
    } rows[] = {{4, 0, true},  {4, 4, true},  {4, 28, true},      {4, 32, false},
                {4, 2, false}, {3, 0, false}, {4, 0xFFFF, false}, {4, 0xFFFC, true}};
    for (const auto &w : rows) {
        SCOPED_TRACE(testing::Message() << int(w.frame) << " " << w.timer);
        shots_run r;
        r.at(w.frame, w.timer);
        r.f.random_script({0});
        r.run(st042::F_0609B9A2);
        EXPECT_EQ(r.called(k0::F_06009478), w.fires);
    }
}

// One shot of the volley at timer 8, with its owner, sound and launch effect.
TEST(St042BurstShots, Volley) {
    struct row {
        const char *name;
        uint8_t facing;
        uint32_t random;
        uint32_t h;
    };
    // The height is the actor's less 8 and less the draw modulo 48. Draw 240 leaves 0, so 8 is
    // taken off; draw 47 takes off 55, which is 0x37. The result thus lies 8 to 55 below the
    // actor's value.
    const row rows[] = {
        {"lowest", 0, 48 * 5, H0 - 0x00080000u},
        {"highest", 1, 47, H0 - 0x00370000u},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        shots_run r;
        r.at(4, 8);
        r.set8(act::FACING, w.facing);
        r.f.random_script({w.random});
        r.run(st042::F_0609B9A2);
        EXPECT_EQ(gt_hex(r.handler()), gt_hex(game::F_0607B5EA));
        expect_common(r, 1, 7, 4, 0x40);
        const uint32_t x = w.facing ? X0 - 0x00200000u : X0 + 0x00200000u;
        EXPECT_EQ(gt_hex(r.f.get32(P + act::X)), gt_hex(x));
        EXPECT_EQ(gt_hex(r.f.get32(P + act::HEIGHT)), gt_hex(w.h));
        EXPECT_EQ(gt_hex(r.f.get32(P + act::VX)), "00040000");
        // The low shot sets this byte, but the volley leaves the filler in it.
        EXPECT_EQ(r.f.get8(P + 92), 0xEEu) << "not written";
        EXPECT_EQ(r.f.get16(P + 182), 48u);
        EXPECT_EQ(r.f.get16(P + act::DEPTH_BIAS), 11u);
        EXPECT_EQ(gt_hex(r.f.get32(P + 8)), gt_hex(A));
        EXPECT_EQ(r.sounds(), std::vector<uint32_t>{29});
        // An ASSERT, so that calls is known not to be empty before back() is used.
        ASSERT_TRUE(r.called(game::F_0606F434));
        const call_rec &last = r.f.calls.back();
        EXPECT_EQ(gt_hex(last.addr), gt_hex(game::F_06077FFC));
        EXPECT_EQ(gt_hex(last.r[4]), gt_hex(Q));
        EXPECT_EQ(gt_hex(last.pr), gt_hex(SH2_SENTINEL_PR)) << "the effect a tail call";
        // The effect is put at the projectile's place, including the random height, and not at the
        // actor's.
        EXPECT_EQ(gt_hex(r.f.get32(Q + 4)), gt_hex(x));
        EXPECT_EQ(gt_hex(r.f.get32(Q + 8)), gt_hex(w.h));
        EXPECT_EQ(gt_hex(r.f.get32(Q + 12)), gt_hex(D0));
        // Six longs that held the marker are cleared, so nothing from an earlier request moves the
        // effect.
        for (uint32_t off = 16; off <= 36; off += 4) EXPECT_EQ(r.f.get32(Q + off), 0u) << off;
        EXPECT_EQ(r.f.get16(Q + 42), 0x100u);
        EXPECT_EQ(r.f.get16(Q + 46), 11u);
        EXPECT_EQ(gt_hex(r.f.get16(Q + 50)), "00001840");
        EXPECT_EQ(r.f.get8(Q + 52), 16u);
        EXPECT_EQ(r.f.get8(Q + 54), 0u);
        EXPECT_EQ(r.f.get8(Q + 55), w.facing);
        EXPECT_EQ(gt_hex(r.f.get32(Q + 0)), "77777777") << "the owner kept";
    }
}

// The variant in act::AX picks the distance: 64, 160 or 320 units, so variant 1 with facing 1 ends
// at 512 - 160 = 352. The distance has no other case: with variant 3 the X field is never written
// and keeps its filler, though the rest of the record is set up.
TEST(St042BurstShots, FarBlast) {
    struct row {
        const char *name;
        uint32_t variant;
        uint8_t facing;
        uint32_t x;
    };
    const row rows[] = {
        {"64 ahead", 0, 0, X0 + 0x00400000u},
        {"160 ahead, facing 1", 1, 1, X0 - 0x00A00000u},
        {"320 ahead, facing 1", 2, 1, X0 - 0x01400000u},
        {"320 ahead, facing 0", 2, 0, X0 + 0x01400000u},
        {"other variants leave X", 3, 0, 0xEEEEEEEEu},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        shots_run r;
        r.at(2, 0);
        r.set8(act::FACING, w.facing);
        r.f.put32(A + act::AX, w.variant);
        r.run(st042::F_0609BBEC);
        EXPECT_EQ(gt_hex(r.handler()), gt_hex(game::F_0607C524));
        expect_common(r, 0, 70, 20, 0x50);
        EXPECT_EQ(gt_hex(r.f.get32(P + act::X)), gt_hex(w.x));
        EXPECT_EQ(gt_hex(r.f.get32(P + act::HEIGHT)), gt_hex(H0));
        EXPECT_EQ(r.f.get32(P + act::VX), 0u) << "no speed";
        EXPECT_EQ(r.f.get8(P + 92), 2u);
        EXPECT_EQ(r.f.get16(P + 182), 0xEEEEu) << "not written";
        EXPECT_EQ(r.f.get16(P + act::DEPTH_BIAS), 10u);
        EXPECT_EQ(r.f.get8(P + act::FACING), w.facing) << "the fighter's facing copied";
        EXPECT_EQ(gt_hex(r.f.get16(P + act::SCALE)), gt_hex(0x100u)) << "the fighter's scale copied";
        EXPECT_EQ(r.f.get32(P + 8), 0u);
        EXPECT_EQ(r.sounds(), std::vector<uint32_t>{31});
        EXPECT_EQ(gt_hex(r.f.calls.back().pr), gt_hex(SH2_SENTINEL_PR)) << "the sound a tail call";
    }
}

// With allocation result 0 each move stops before the record is set up: no clearing call, no sound
// and, for the volley, no effect.
TEST(St042BurstShots, FullTableMakesNothing) {
    const struct {
        uint32_t addr;
        uint8_t frame;
    } rows[] = {{st042::F_0609B81C, 2}, {st042::F_0609B9A2, 4}, {st042::F_0609BBEC, 2}};
    for (const auto &w : rows) {
        SCOPED_TRACE(gt_hex(w.addr));
        shots_run r(0);
        r.at(w.frame, 0);
        r.run(w.addr);
        EXPECT_TRUE(r.sounds().empty());
        EXPECT_FALSE(r.called(game::F_0606CCFC));
        EXPECT_FALSE(r.called(game::F_06077FFC));
    }
}

}  // namespace
