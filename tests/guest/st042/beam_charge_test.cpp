// The beam kind's charged beam: the charge step, the charge particles, the charge and its release,
// the mouth glow and effects, the beam object, its tracking, the camera's pull and the countdown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame_rig.h"
#include "guest/st042/st042.h"

namespace {

constexpr uint32_t B = 0x060C6000u;   // the beam fighter
constexpr uint32_t OB = 0x060C8000u;  // the beam object
constexpr uint32_t SD = game::SPAWN_REQUEST, EQ = game::EFFECT_REQUEST, CAM = game::CAMERA;
// 16.16 positions: X is 384, midway between the edges at 256 and 512, H is 64 and Z is 32.
constexpr uint32_t X = 0x01800000, H = 0x00400000, Z = 0x00200000;
constexpr uint32_t EDGE_L = 0x01000000, EDGE_R = 0x02000000;

struct charge_run {
    guest_fixture f{&st042_module};
    uint32_t object = OB;
    charge_run(uint8_t frame, int16_t timer) {
        f.fill(B, B + 440, 0);
        f.fill(OB, OB + 320, 0);
        // The two request blocks start out as 0xAA bytes, so a field that the code should clear
        // but leaves alone does not pass for 0.
        f.fill(SD, SD + 56, 0xAA);
        f.fill(EQ, EQ + 28, 0xAA);
        f.fill(CAM, CAM + 420, 0);
        f.put8(k0::STORY_EVENT, 0);
        f.put32(CAM + cam::EDGE_L, EDGE_L);
        f.put32(CAM + cam::EDGE_R, EDGE_R);
        f.put8(B + act::FRAME, frame);
        f.put16(B + act::FRAME_TIMER, (uint16_t)timer);
        f.put32(B + act::X, X);
        f.put32(B + act::HEIGHT, H);
        f.put32(B + act::DEPTH, Z);
        for (uint32_t off : {act::SCALE, act::SCALE_X, act::SCALE_Y}) f.put16(B + off, 0x100);
        f.put16(B + act::DEPTH_BIAS, 40);
        f.put16(B + act::GAUGE, 100);
        f.put16(B + act::MODE_TIMER, 100);
        // The charge, 128.0 in 16.16, is the starting value for the tests that do not set their
        // own.
        f.put32(B + act::MOTION_WORD, 0x00800000);
        st042_runtime(f);
        f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] % c.r[0] : 0; });
        // The absolute value, negated as unsigned so that the most negative number does not
        // overflow on the host.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        // Rounds a size up to units of 128: 320 bytes give (320 + 127) / 128 = 3, the number
        // expected in R6 of the allocation.
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = (c.r[4] + 127) / 128; });
        f.stub(k0::F_06009478, [this](sh2_ctx &c) { c.r[0] = object; });
        for (uint32_t a : {game::F_0606AA00, k0::F_060082B4, game::F_06077FFC, game::F_060780CA,
                           game::F_0606D428, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A,
                           game::F_0606CD5C, game::F_0606CDB8, game::F_0606F434})
            f.stub(a);
    }
    void run() {
        f.c.r[4] = B;
        f.run(0x0609D0E8);
    }
    int count(uint32_t addr) const {
        int n = 0;
        for (const call_rec &r : f.calls) n += r.addr == addr;
        return n;
    }
    std::vector<uint32_t> effect_kinds;
    // Must be called before the run. The kind is read while each effect is being requested,
    // because the next request reuses the same block.
    void log_effects() {
        f.stub(game::F_0606F9C2, [this](sh2_ctx &c) {
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(EQ));
            effect_kinds.push_back(f.get16(EQ + 24));
        });
    }
};

TEST(St042BeamCharge, ChargeStepAndEnd) {
    struct row {
        const char *name;
        uint8_t stat;
        // (stat + 1) * 0x10000 / 3, rounded down after the multiplication: 0x5555 for 0, 43690 for
        // 1 and 5592405 for 255. Dividing first would give 5592320 for the last one.
        uint32_t step;
    };
    const row rows[] = {{"stat 0", 0, 0x5555}, {"stat 1", 1, 43690}, {"stat 255", 255, 5592405}};
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        charge_run r(4, 1);  // an odd tick: no particle, the charge grows by the step
        r.f.put8(B + act::STATS + 2, w.stat);
        r.run();
        EXPECT_EQ(gt_hex(r.f.get32(B + act::MOTION_WORD)), gt_hex(0x00800000 + w.step));
        EXPECT_EQ(r.count(game::F_0606D428), 1);
        EXPECT_EQ(r.count(k0::F_060082B4), 0);
        EXPECT_EQ(r.count(game::F_06077FFC), 0);
        EXPECT_EQ(r.count(game::F_060780CA), 1) << "the glow of frame 4";
    }
    // The animation's end: the step is still computed, then only the standing action.
    charge_run r(4, 0);
    r.f.put8(B + act::ANIM_END, 1);
    r.run();
    ASSERT_EQ(r.f.calls.size(), 2u);
    EXPECT_EQ(gt_hex(r.f.calls[0].addr), gt_hex(k0::F_0601B6A0));
    EXPECT_EQ(gt_hex(r.f.calls[1].addr), gt_hex(game::F_0606AA00));
    EXPECT_EQ(gt_hex(r.f.calls[1].r[4]), gt_hex(B));
    // The step was computed but must not be added on this tick.
    EXPECT_EQ(r.f.get32(B + act::MOTION_WORD), 0x00800000u);
}

TEST(St042BeamCharge, ParticleOnTheEvenTicks) {
    struct row {
        const char *name;
        // Signed, so the -1 set when a frame is restarted counts as odd and gives no particle.
        int16_t timer;
        uint8_t facing;
        bool sound, particle;
    };
    const row rows[] = {
        {"tick 0: sound and particle", 0, 0, true, true},
        {"tick 2: particle", 2, 1, false, true},
        {"tick 3: neither", 3, 0, false, false},
        {"tick -1 is odd", -1, 0, false, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        charge_run r(4, w.timer);
        r.f.put8(B + act::FACING, w.facing);
        // One number each for the distance ahead, the height and the depth, used in this order.
        r.f.random_script({100, 0x00C00005, 7});
        uint32_t x = 0, h = 0, z = 0, tx = 0, th = 0, tz = 0, tail = 0;
        // The request has to be checked during the call, since the glow of the same tick fills the
        // same block afterwards.
        r.f.stub(game::F_06077FFC, [&](sh2_ctx &c) {
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(SD));
            x = r.f.get32(SD + 4), h = r.f.get32(SD + 8), z = r.f.get32(SD + 12);
            tx = r.f.get32(SD + 28), th = r.f.get32(SD + 32), tz = r.f.get32(SD + 36);
            // The three words combined with OR are 0 only if each of them was cleared over the
            // 0xAA fill.
            tail = r.f.get32(SD + 16) | r.f.get32(SD + 20) | r.f.get32(SD + 24);
            EXPECT_EQ(r.f.get16(SD + 42), 64u);
            EXPECT_EQ(r.f.get8(SD + 52), 17u);
            EXPECT_EQ(r.f.get8(SD + 54), 19u);
            EXPECT_EQ(r.f.get16(SD + 50), 0x1840u);
            EXPECT_EQ(r.f.get8(SD + 55), w.facing);
            EXPECT_EQ(r.f.get16(SD + 46), 40u);
            EXPECT_EQ(gt_hex(r.f.get32(SD + 0)), gt_hex(B));
        });
        r.run();
        EXPECT_EQ(r.count(k0::F_060082B4), w.sound ? 1 : 0);
        if (w.sound) {
            // Index 1, because the first call on each tick is the division for the charge step.
            EXPECT_EQ(r.f.calls[1].r[4], 46u);
        }
        EXPECT_EQ(r.count(game::F_06077FFC), w.particle ? 1 : 0);
        EXPECT_EQ(r.f.draws(), w.particle ? 3 : 0);
        if (w.particle) {
            // Facing 0 looks toward larger X. The -1 is built as unsigned so that the products
            // below wrap to a correct subtraction.
            const uint32_t ahead = w.facing ? 0u - 1u : 1u;  // +1 toward larger X
            // 100 % 96 + 32 = 36 ahead; 5 and 7 within the +-96 bands.
            EXPECT_EQ(gt_hex(x), gt_hex(X + ahead * 0x240000));
            // 0x00C00005 leaves 5 as its remainder by 0xC00000, a band 192 units high; taking off
            // 0x600000 centres the band on the mouth.
            EXPECT_EQ(gt_hex(h), gt_hex(H - 0x300000 + 5 - 0x600000));
            EXPECT_EQ(gt_hex(z), gt_hex(Z + 7 - 0x600000));
            EXPECT_EQ(gt_hex(tx), gt_hex(X + ahead * 0x200000));
            EXPECT_EQ(gt_hex(th), gt_hex(H - 0x300000));
            EXPECT_EQ(gt_hex(tz), gt_hex(Z));
            EXPECT_EQ(tail, 0u);
        }
        EXPECT_EQ(r.count(game::F_0606D428), 1) << "every tick of frame 4 spends a point";
    }
}

TEST(St042BeamCharge, Release) {
    struct row {
        const char *name;
        // The timers are all odd, which keeps sound and particles out. A button pressed at timer 1
        // is too early, at 3 it releases.
        int16_t timer;
        uint16_t pressed;
        // Below 0 forces the release without a button, even at timer 1; exactly 0 does not.
        int16_t points;
        bool released;
    };
    const row rows[] = {
        {"timer 1 with a button", 1, 0x0001, 100, false},
        {"timer 3 with a button", 3, 0x0001, 100, true},
        {"button 0x0004", 3, 0x0004, 100, true},
        {"button 0x1000", 5, 0x1000, 100, true},
        {"other button", 3, 0x0002, 100, false},
        {"points run out", 1, 0, -1, true},
        {"points at 0", 1, 0, 0, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        charge_run r(4, w.timer);
        r.f.put16(B + act::PRESSED, w.pressed);
        r.f.put16(B + act::GAUGE, (uint16_t)w.points);
        r.run();
        EXPECT_EQ(r.f.get8(B + act::FRAME), w.released ? 5u : 4u);
        // A release restarts the timer at -1 for frame 5, otherwise the timer is left as it was.
        EXPECT_EQ(r.f.get16(B + act::FRAME_TIMER), w.released ? 0xFFFFu : (uint16_t)w.timer);
        EXPECT_EQ(r.count(game::F_060780CA), w.released ? 0 : 1) << "the glow follows only without release";
    }
}

TEST(St042BeamCharge, GlowAndEffects) {
    charge_run r(5, 3);
    r.f.put8(B + act::FACING, 1);
    r.f.put32(B + act::MOTION_WORD, 0x01000000);
    // Halves only the depth scale, which doubles the glow: 0x01000000 / 0x80 = 0x20000, and / 256
    // = 0x200. The mouth's offsets stay at full size because they use the X and Y scales.
    r.f.put16(B + act::SCALE, 0x80);
    r.log_effects();
    uint32_t size = 0;
    r.f.stub(game::F_060780CA, [&](sh2_ctx &c) {
        EXPECT_EQ(gt_hex(c.r[4]), gt_hex(SD));
        size = r.f.get16(SD + 42);
        EXPECT_EQ(gt_hex(r.f.get32(SD + 4)), gt_hex(X - 0x200000));
        EXPECT_EQ(gt_hex(r.f.get32(SD + 8)), gt_hex(H - 0x300000));
        EXPECT_EQ(gt_hex(r.f.get32(SD + 12)), gt_hex(Z));
        EXPECT_EQ(r.f.get8(SD + 52), 11u);
        EXPECT_EQ(r.f.get8(SD + 54), 0u);
        // One less than the fighter's depth bias of 40.
        EXPECT_EQ(r.f.get16(SD + 46), 39u);
    });
    r.run();
    EXPECT_EQ(size, 0x200u) << "(charge / depth scale) / 256";
    EXPECT_EQ(r.effect_kinds, (std::vector<uint32_t>{0x1842, 0x1844, 0x1846}));
    // The block keeps the last effect's fields after the run, so the positions checked here are
    // those of the third request.
    EXPECT_EQ(gt_hex(r.f.get32(EQ + 0)), gt_hex(X - 0x200000));
    // The second point lies (charge >> 18) x size x 256 from the mouth, signed by 2 x facing - 1 (not by
    // the mouth's direction): 64 x 0x100 x 256 toward larger X for facing 1.
    EXPECT_EQ(gt_hex(r.f.get32(EQ + 12)), gt_hex(X - 0x200000 + 64u * 0x100 * 256));
    EXPECT_EQ(gt_hex(r.f.get32(EQ + 16)), gt_hex(H - 0x300000));
    EXPECT_EQ(gt_hex(r.f.get32(EQ + 20)), gt_hex(Z));
    EXPECT_EQ(r.f.get16(EQ + 26), 6u);
    EXPECT_EQ(r.count(k0::F_06009478), 0) << "the beam starts only on timer 0";
    EXPECT_EQ(r.f.get16(B + act::MODE_TIMER), 99u);
}

TEST(St042BeamCharge, BeamStart) {
    struct row {
        const char *name;
        uint32_t charge;
        // The charge shifted right by 18, at most 254, less the tick just spent. 8650748 is
        // 0x800000 + 12 * 0x5555 and gives 32, so 31 is left; one more charging tick gives 33 and
        // leaves 32. 0x03F80000 is the first charge to reach 254.
        uint16_t countdown;  // after the start frame's decrement
    };
    const row rows[] = {
        {"12 charging ticks", 8650748, 31},    {"13 charging ticks", 8672593, 32},
        {"254 at the limit", 0x03F80000, 253}, {"just under", 0x03F7FFFF, 252},
        {"far over", 0x7FFF0000, 253},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        charge_run r(5, 0);
        r.f.stub(game::F_0606F9C2);
        r.f.put32(B + act::MOTION_WORD, w.charge);
        r.f.put8(B + act::BIT, 0x12);
        r.f.put8(B + act::SAVED_SIDE, 0x34);
        r.run();
        EXPECT_EQ(r.f.get16(B + act::MODE_TIMER), w.countdown);
        // An eighth of the charge is set aside here as the amount taken off on each of the last
        // eight ticks, countdown 7 to 0, so the beam runs out as the firing ends.
        EXPECT_EQ(gt_hex(r.f.get32(B + act::AHEIGHT)), gt_hex((uint32_t)((int32_t)w.charge / 8)));
        EXPECT_EQ(gt_hex(r.f.get32(B + act::MOTION_WORD)), gt_hex(w.charge)) << "not reduced above 8";
        // The fighter holds the object at +12 and the object points back at +8. Tracking on later
        // ticks depends on the first link.
        EXPECT_EQ(gt_hex(r.f.get32(B + 12)), gt_hex(OB));
        const std::vector<uint32_t> clears = {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A,
                                              game::F_0606CD5C, game::F_0606CDB8};
        std::vector<uint32_t> at;
        // Collects the R4 of the clearing calls in call order, so the comparison below checks both
        // which parts of the object are cleared and in what order.
        for (const call_rec &c : r.f.calls) {
            for (size_t i = 0; i < clears.size(); i++)
                if (c.addr == clears[i]) at.push_back(c.r[4]);
            if (c.addr == k0::F_06009478) {
                EXPECT_EQ(c.r[4], 0xB0u);
                EXPECT_EQ(c.r[5], 0x210u);
                EXPECT_EQ(c.r[6], 3u);
                EXPECT_EQ(gt_hex(c.r[7]), gt_hex(game::F_0607E040));
            }
            if (c.addr == game::F_0606F434) {
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(B));
                EXPECT_EQ(gt_hex(c.r[5]), gt_hex(OB));
            }
        }
        EXPECT_EQ(at, (std::vector<uint32_t>{OB, OB + 76, OB + 100, OB + 120, OB + 196}));
        EXPECT_EQ(r.f.get16(OB + act::COLOUR), 0x1840u);
        EXPECT_EQ(r.f.get8(OB + act::FACING), 0u);
        // Four more than the fighter's depth bias.
        EXPECT_EQ(r.f.get16(OB + act::DEPTH_BIAS), 44u);
        // The same formula as the glow's size; 8650748 is 0x83FFFC, which gives 0x83.
        EXPECT_EQ(r.f.get16(OB + act::SCALE), (uint32_t)((int32_t)w.charge / 0x100 / 256) & 0xFFFF);
        EXPECT_EQ(r.f.get16(OB + act::MODE_TIMER), 256u);
        EXPECT_EQ(r.f.get16(OB + 176), 255u);
        EXPECT_EQ(r.f.get8(OB + act::BIT), 0x12u);
        EXPECT_EQ(r.f.get8(OB + act::SAVED_SIDE), 0x34u);
        EXPECT_EQ(gt_hex(r.f.get32(OB + 8)), gt_hex(B));
        EXPECT_EQ(gt_hex(r.f.get32(OB + act::X)), gt_hex(X + 0x200000));
        EXPECT_EQ(gt_hex(r.f.get32(OB + act::HEIGHT)), gt_hex(H - 0x300000));
        // The start frame already tracks once, so the reach has grown from 0 to its first step of
        // 16 units, and the camera's focus lies that far ahead of the fighter.
        EXPECT_EQ(gt_hex(r.f.get32(B + act::AX)), gt_hex(0x00100000));
        EXPECT_EQ(r.f.get8(CAM), 1u);
        EXPECT_EQ(gt_hex(r.f.get32(CAM + 4)), gt_hex(X + 0x00100000));
    }
    // No free records: nothing held, the countdown still runs.
    charge_run r(5, 0);
    r.object = 0;
    r.f.stub(game::F_0606F9C2);
    r.run();
    EXPECT_EQ(r.f.get32(B + 12), 0u);
    // The default charge of 0x00800000 gives 32, and the countdown is set and reduced even without
    // an object.
    EXPECT_EQ(r.f.get16(B + act::MODE_TIMER), 31u);
    EXPECT_EQ(r.count(game::F_0606CCFC), 0);
    EXPECT_EQ(r.f.get8(CAM), 0u);
}

TEST(St042BeamCharge, TrackingAndCountdown) {
    struct row {
        const char *name;
        uint8_t facing, event;
        // The beam's reach before the tick; it grows by 0x100000 first, and the camera's focus is
        // taken from the new value.
        uint32_t x, reach;
        uint16_t obj_state, countdown;
        bool held;
        bool held_after;
        // How many entries the tick adds to the camera's list: none when the fighter stands on an
        // edge, in a scene or without an object.
        uint8_t focus;
        // A focus beyond the screen is held 16 units inside the edge. For facing 0, 0x01800000 +
        // 0x01100000 = 0x02900000 lies past the right edge and becomes 0x01F00000.
        uint32_t focus_x;
        // The fighter's countdown falls by 1 on each row, so 0 wraps to 0xFFFF, which goes with
        // the change to frame 6. The object is given its own countdown of 8 only when the
        // fighter's stands at 8.
        uint16_t countdown_after, obj_countdown;
        bool reduced;
        uint8_t frame_after;
    };
    const uint32_t M = 0x00800000;
    const row rows[] = {
        {"plain", 0, 0, X, 0x100000, 1, 20, true, true, 1, X + 0x200000, 19, 0, false, 5},
        {"object ending: let go, still placed", 0, 0, X, 0, 2, 20, true, false, 1, X + 0x100000, 19, 0, false,
         5},
        {"countdown 8: the object told, no reduction", 0, 0, X, 0, 1, 8, true, true, 1, X + 0x100000, 7, 8,
         false, 5},
        {"countdown 7: reduced", 0, 0, X, 0, 1, 7, true, true, 1, X + 0x100000, 6, 0, true, 5},
        {"countdown 0: the firing ends", 0, 0, X, 0, 1, 0, true, true, 1, X + 0x100000, 0xFFFF, 0, true, 6},
        {"at the left edge: no focus", 0, 0, EDGE_L, 0, 1, 20, true, true, 0, 0, 19, 0, false, 5},
        {"at the right edge: no focus", 0, 0, EDGE_R, 0, 1, 20, true, true, 0, 0, 19, 0, false, 5},
        {"in a scene: no focus", 0, 1, X, 0, 1, 20, true, true, 0, 0, 19, 0, false, 5},
        {"facing 1, far: held at the left edge", 1, 0, X, 0x01000000, 1, 20, true, true, 1, EDGE_L + 0x100000,
         19, 0, false, 5},
        {"facing 0, far: held at the right edge", 0, 0, X, 0x01000000, 1, 20, true, true, 1,
         EDGE_R - 0x100000, 19, 0, false, 5},
        {"no object: only the countdown", 0, 0, X, 0, 1, 20, false, false, 0, 0, 19, 0, false, 5},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        charge_run r(5, 3);
        r.f.stub(game::F_0606F9C2);
        r.f.put8(B + act::FACING, w.facing);
        r.f.put8(k0::STORY_EVENT, w.event);
        r.f.put32(B + act::X, w.x);
        r.f.put32(B + act::AX, w.reach);
        r.f.put32(B + act::MOTION_WORD, M);
        r.f.put32(B + act::AHEIGHT, 0x10000);
        r.f.put16(B + act::MODE_TIMER, w.countdown);
        r.f.put32(B + 12, w.held ? OB : 0);
        r.f.put16(OB + act::STATE, w.obj_state);
        // Three entries are already in the list, so the new one has index 3, which is 12 bytes
        // into each of the coordinate arrays.
        r.f.put8(CAM, 3);
        r.run();
        EXPECT_EQ(gt_hex(r.f.get32(B + 12)), gt_hex(w.held_after ? OB : 0));
        if (w.held) {
            // The mouth is 32 units ahead at full X scale: facing 0 adds 0x200000, facing 1
            // subtracts it, with the unsigned product wrapping as needed.
            const uint32_t mx = w.x - (2u * w.facing - 1u) * 0x100 * 0x2000;
            EXPECT_EQ(gt_hex(r.f.get32(OB + act::X)), gt_hex(mx));
            EXPECT_EQ(gt_hex(r.f.get32(OB + act::HEIGHT)), gt_hex(H - 0x300000));
            EXPECT_EQ(gt_hex(r.f.get32(OB + act::DEPTH)), gt_hex(Z));
            EXPECT_EQ(gt_hex(r.f.get32(B + act::AX)), gt_hex(w.reach + 0x100000));
        } else {
            // Without an object the reach must not grow.
            EXPECT_EQ(gt_hex(r.f.get32(B + act::AX)), gt_hex(w.reach));
        }
        EXPECT_EQ(r.f.get8(CAM), 3u + w.focus);
        if (w.focus) {
            EXPECT_EQ(gt_hex(r.f.get32(CAM + 4 + 12)), gt_hex(w.focus_x));
            // The focus takes the fighter's own height, not the mouth's, which lies 48 units off.
            EXPECT_EQ(gt_hex(r.f.get32(CAM + 132 + 12)), gt_hex(H));
            EXPECT_EQ(gt_hex(r.f.get32(CAM + 260 + 12)), gt_hex(Z));
        }
        EXPECT_EQ(r.f.get16(B + act::MODE_TIMER), w.countdown_after);
        EXPECT_EQ(r.f.get16(OB + act::MODE_TIMER), w.obj_countdown);
        EXPECT_EQ(gt_hex(r.f.get32(B + act::MOTION_WORD)), gt_hex(w.reduced ? M - 0x10000 : M));
        EXPECT_EQ(r.f.get8(B + act::FRAME), w.frame_after);
        // Entering frame 6 restarts the timer at -1; on the other rows the 3 from the set-up must
        // remain.
        EXPECT_EQ(r.f.get16(B + act::FRAME_TIMER), w.frame_after == 6 ? 0xFFFFu : 3u);
    }
    // A full focus list takes no more entries.
    charge_run r(5, 3);
    r.f.stub(game::F_0606F9C2);
    r.f.put32(B + 12, OB);
    r.f.put16(OB + act::STATE, 1);
    // The X, height and depth arrays begin at +4, +132 and +260 and are 128 bytes long each, so 32
    // entries fill them.
    r.f.put8(CAM, 32);
    // A depth written at index 32 would land at 260 + 4 * 32 = 388, so this pattern reveals a
    // write behind the list.
    r.f.fill(CAM + 388, CAM + 400, 0x77);
    r.run();
    EXPECT_EQ(r.f.get8(CAM), 32u);
    EXPECT_EQ(r.f.get32(CAM + 388), 0x77777777u);
}

}  // namespace
