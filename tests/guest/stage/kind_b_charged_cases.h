// ST091.BIN's kind B's charged moves at a holder's shift (ST091.BIN in place, ST092.BIN's fighter B
// 0x241C lower and its fighter C 0x38 higher): the beam (mode 32) and the shot (mode 33): the charge
// ticks, the particles and glows at the hands, the beam's firing frame with its camera point, the shot's
// projectile, the ends.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/camera_full.h"
#include "harness/guest_fixture.h"

namespace kind_b_charged_cases {

// A is the actor the routines receive in R4, and O is the object that the stubbed allocator hands
// out. Both are work areas the rig fills itself, 440 bytes for A and 320 for O, so a test may set
// or read fields within those sizes only.
constexpr uint32_t A = 0x060C1000u, O = 0x060C2000u;
constexpr uint32_t SPAWN = game::SPAWN_REQUEST, BOLT = game::EFFECT_REQUEST, CAM = game::CAMERA;
constexpr uint32_t BEAM_MODE = 0x0609EB18u, SHOT_MODE = 0x0609F1D6u;  // ST091.BIN's addresses

// Filters the fixture's call log by callee address and keeps the order of the calls, so index 0 is
// the first call. An empty result means the callee was not reached, so the tests check the size
// before indexing, or index where an earlier check implies a call.
inline std::vector<call_rec> charged_calls(const guest_fixture &f, uint32_t addr) {
    std::vector<call_rec> v;
    for (const call_rec &c : f.calls)
        if (c.addr == addr) v.push_back(c);
    return v;
}

// A copy of the description record's fields at one spawn call.
struct spawn_seen {
    // `x`, `h` and `z` are the point where the effect starts, `tx`, `ty` and `tz` the point it is
    // aimed at. `pr` is the return address at the call. Positions are 16.16 fixed point, and a
    // smaller height is further up.
    uint32_t pr, x, h, z, tx, ty, tz;
    uint16_t size, bias, pattern;
    uint8_t action, behaviour, facing;
    uint32_t owner;
};

// One prepared run of a charged move: the constructor lays out the memory and stubs the callees,
// the test then adjusts fields, and `run` or a raw entry executes the code. Several stubs capture
// `this`, so a rig must stay where it was constructed: copying or moving it would leave the stubs
// writing to the old one.
struct charged_rig {
    guest_fixture f;
    uint32_t shift;
    // The random values to hand out in call order. The stub reads them when it is called, so a
    // test can assign them after construction, as long as it does so before the run.
    std::vector<uint32_t> draws;
    size_t next = 0;
    std::vector<spawn_seen> particles, glows;
    std::vector<uint16_t> bolts;
    // `shift_` moves ST091.BIN's addresses to the tested holder's copy. `object` is what the
    // allocator returns: O by default, 0 to act out a full table. The frame and its timer choose
    // the part of the move that runs.
    charged_rig(const sh2_module *m, uint32_t shift_, uint8_t frame, int16_t timer, uint32_t object = O)
        : f(m), shift(shift_) {
        // The divisor arrives in R0 and the dividend in R1. This one is the signed quotient,
        // truncated toward zero; a divisor of 0 gives 0 here, so a run cannot bring the test
        // program down with a division by zero.
        f.stub(k0::F_0601B6A0,
               [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
        // The signed remainder takes the dividend's sign, so -1 % 2 is -1 and not 1. The charge
        // tick's parity test depends on this: a timer of -1 is non-zero after the remainder and so
        // counts as odd.
        f.stub(k0::F_0601B7A4,
               [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]) : 0; });
        f.fill(A, A + 440, 0);
        // The object starts as 0xEE bytes, not zeros, so a field the code must clear shows up if
        // the clear is missing, and a field left alone can be recognised by reading 0xEEEEEEEE
        // back.
        f.fill(O, O + 320, 0xEE);
        // A zeroed camera record means the list of points starts empty, so the first point added
        // lands in slot 0 unless a test sets the count.
        f.fill(CAM, CAM + 416, 0);
        f.fill(SPAWN, SPAWN + 56, 0xEE);  // what the record's previous user left
        f.put8(A + act::FRAME, frame);
        f.put16(A + act::FRAME_TIMER, (uint16_t)timer);
        // The actor stands at X 256.0, height 128.0 and depth 48.0 in 16.16. The expected
        // positions in the tests are offsets from these three numbers, so changing one here
        // changes nearly every table below.
        f.put32(A + act::X, 0x01000000);
        f.put32(A + act::HEIGHT, 0x00800000);
        f.put32(A + act::DEPTH, 0x00300000);
        // Scales are 8.8 fixed point, so 0x100 is 1.0 and offsets at the hands come through
        // unchanged. Tests that need to tell the scales apart overwrite one of them.
        for (uint32_t s : {act::SCALE, act::SCALE_X, act::SCALE_Y}) f.put16(A + s, 0x100);
        f.put16(A + act::DEPTH_BIAS, 0x20);
        f.put16(A + act::GAUGE, 100);
        // The charge, in 16.16: 128.0. Sizes, the countdown and the fade step of both moves are
        // derived from this word.
        f.put32(A + act::MOTION_WORD, 0x00800000);
        f.put8(A + act::BIT, 3);
        f.put8(A + act::SAVED_SIDE, 5);
        // The camera's edges lie at 128.0 and 512.0, with the actor at 256.0 well inside, so the
        // beam's camera point is neither clamped nor refused by default.
        f.put32(CAM + cam::EDGE_L, 0x00800000);
        f.put32(CAM + cam::EDGE_R, 0x02000000);
        f.put8(k0::STORY_EVENT, 0);
        // Once the list is used up the draw is 0, so a test that does not care about the scatter
        // can leave `draws` empty.
        f.stub(k0::F_06012336, [this](sh2_ctx &c) { c.r[0] = next < draws.size() ? draws[next++] : 0; });
        // The unsigned remainder that brings a draw into range: 0x01200000 % 0x00C00000 is
        // 0x00600000. Unlike the signed one above, a draw with its top bit set still gives a
        // non-negative result.
        f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] % c.r[0] : 0; });
        // The absolute value of R4. Negating as unsigned keeps the C++ defined even for
        // 0x80000000, which comes back as itself.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        // The 3 returned here matches the R6 that beam_firing expects at the allocation call.
        f.stub_ret(k0::F_060094F4, 3);
        f.stub_ret(k0::F_06009478, object);
        // The description record is copied at the moment of the call. A charge tick at timer 0
        // fills the same record twice, first for the particle and then for the glow, so reading it
        // after the run would show the glow's values alone.
        f.stub(game::F_06077FFC, [this](sh2_ctx &c) { particles.push_back(seen(c)); });
        f.stub(game::F_060780CA, [this](sh2_ctx &c) { glows.push_back(seen(c)); });
        // The three lightning calls of a firing tick share one request record, so the halfword at
        // +24 is collected per call. The other request fields that beam_firing reads after the run
        // belong to the last call.
        f.stub(game::F_0606F9C2, [this](sh2_ctx &) { bolts.push_back((uint16_t)f.get16(BOLT + 24)); });
        // These callees need no effect of their own; the tests look at whether they were called
        // and with which registers. As the block routines do nothing to memory here, O keeps its
        // 0xEE bytes outside the fields the move itself writes.
        for (uint32_t a :
             {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8,
              game::F_0606F434, game::F_0606AA00, game::F_0606C4EC, game::F_0606D428, k0::F_060082B4})
            f.stub(a);
    }
    // Reads the description record as it stands now, so it has to be called from inside a stub.
    // The offsets are those of the guest's record, and the halfwords and bytes are narrowed to
    // compare cleanly with the expected constants.
    spawn_seen seen(const sh2_ctx &c) const {
        return {c.pr,
                f.get32(SPAWN + 4),
                f.get32(SPAWN + 8),
                f.get32(SPAWN + 12),
                f.get32(SPAWN + 28),
                f.get32(SPAWN + 32),
                f.get32(SPAWN + 36),
                (uint16_t)f.get16(SPAWN + 42),
                (uint16_t)f.get16(SPAWN + 46),
                (uint16_t)f.get16(SPAWN + 50),
                (uint8_t)f.get8(SPAWN + 52),
                (uint8_t)f.get8(SPAWN + 54),
                (uint8_t)f.get8(SPAWN + 55),
                f.get32(SPAWN + 0)};
    }
    // Enters a move from its start with the actor in R4. `entry` is an ST091.BIN address; a holder
    // whose code lies lower has a shift that wraps, since the 32-bit sum then comes out as the
    // lower address.
    void run(uint32_t entry) {
        f.c.r[4] = A;
        f.run(entry + shift);
    }
    size_t count(uint32_t addr) const { return charged_calls(f, addr).size(); }
};

// The charge frame, the same in both moves.
inline void charge_ticks(const sh2_module *mod, uint32_t shift) {
    struct row {
        const char *name;
        // Both are signed: the timer has a row at -1, and the gauge's sign decides the release,
        // with 0 still going on and -5 ending the charge.
        int16_t timer, gauge;
        uint16_t pressed;
        uint8_t stat;
        bool sound, particle, released;
        // The charge grows on the release tick too. From 0x00800000, stat 0 adds 0x5555 (about a
        // third) to give 0x00805555, and stat 5 adds 0x00020000 (2.0) to give 0x00820000.
        uint32_t charge_after;
    };
    // The sound belongs to timer 0 and particles to even timers. A button counts at timers 2 and 3
    // but not at 1, where 0x1005 holds both releasing bits and is still ignored. A gauge below 0
    // needs no such wait and releases at timer 0.
    const row rows[] = {
        {"timer 0: sound, particle, glow", 0, 100, 0, 0, true, true, false, 0x00805555},
        {"timer 1: no particle; a button is ignored", 1, 100, 0x1005, 0, false, false, false, 0x00805555},
        {"timer -1 counts as odd", -1, 100, 0, 0, false, false, false, 0x00805555},
        {"timer 2 with button 0x1000 releases", 2, 100, 0x1000, 5, false, true, true, 0x00820000},
        {"timer 3 with button 4 releases", 3, 100, 4, 0, false, false, true, 0x00805555},
        {"timer 2 with another button goes on", 2, 100, 0x0002, 0, false, true, false, 0x00805555},
        {"a gauge of 0 goes on", 4, 0, 0, 0, false, true, false, 0x00805555},
        {"a gauge below 0 releases", 0, -5, 0, 0, true, true, true, 0x00805555},
    };
    // Both moves must agree on every row, so the same table runs against both entry points, with a
    // fresh rig per case to keep one run's memory from reaching the next.
    for (uint32_t mode : {BEAM_MODE, SHOT_MODE})
        for (const row &w : rows) {
            SCOPED_TRACE(std::string(w.name) + (mode == BEAM_MODE ? " (beam)" : " (shot)"));
            charged_rig r(mod, shift, 0, w.timer);
            r.f.put16(A + act::GAUGE, (uint16_t)w.gauge);
            r.f.put16(A + act::PRESSED, w.pressed);
            r.f.put8(A + act::STATS + 2, w.stat);
            r.run(mode);
            const auto sound = charged_calls(r.f, k0::F_060082B4);
            EXPECT_EQ(sound.size(), w.sound ? 1u : 0u);
            if (w.sound) {

                EXPECT_EQ(sound[0].r[4], 46u);
            }
            EXPECT_EQ(r.particles.size(), w.particle ? 1u : 0u);
            // The spending call comes once per charge tick, the release tick included. Its stub
            // leaves the gauge as the row set it, so the release depends on the row's value and
            // not on what the call would take off.
            const auto spend = charged_calls(r.f, game::F_0606D428);
            ASSERT_EQ(spend.size(), 1u);
            EXPECT_EQ(spend[0].r[4], A);
            EXPECT_EQ(spend[0].r[5], 1u);
            EXPECT_EQ(gt_hex(r.f.get32(A + act::MOTION_WORD)), gt_hex(w.charge_after));
            EXPECT_EQ(r.glows.size(), w.released ? 0u : 1u) << "the release tick draws no glow";
            EXPECT_EQ(r.f.get8(A + act::FRAME), w.released ? 1u : 0u);
            // A release moves to frame 1 and sets the timer to -1. The timer alone would not prove
            // it, because the row that starts at -1 keeps that value without releasing, so the
            // frame is checked beside it.
            EXPECT_EQ((int16_t)r.f.get16(A + act::FRAME_TIMER), w.released ? -1 : w.timer);
            EXPECT_EQ(r.bolts.size(), 0u);
        }
}

// The particle: three draws around the target point, the description record's fields; the frame-0 glow.
inline void particle_and_glow(const sh2_module *mod, uint32_t shift) {
    struct row {
        const char *name;
        uint32_t mode;
        uint8_t facing;
        // The target and the glow share one hand position in these rows. For the beam at facing 0,
        // X is 0x0100 - 8 = 0x00F8 and the height 0x0080 - 44 = 0x0054 in whole units; the shot
        // has 0x0100 + 68 = 0x0144 and 0x0080 - 66 = 0x003E.
        uint32_t tx, ty, gx, gy;
    };
    // Scale 1.0: the beam's hands 8.0 ahead (against the facing's sign) and 44.0 up; the shot's 68.0 and
    // 66.0.
    const row rows[] = {
        {"beam, facing 0", BEAM_MODE, 0, 0x00F80000, 0x00540000, 0x00F80000, 0x00540000},
        {"beam, facing 1", BEAM_MODE, 1, 0x01080000, 0x00540000, 0x01080000, 0x00540000},
        {"shot, facing 0", SHOT_MODE, 0, 0x01440000, 0x003E0000, 0x01440000, 0x003E0000},
        {"shot, facing 1", SHOT_MODE, 1, 0x00BC0000, 0x003E0000, 0x00BC0000, 0x003E0000},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        charged_rig r(mod, shift, 0, 0);
        r.f.put8(A + act::FACING, w.facing);
        // Halving this one scale separates the two heights: the particle's target must stay where
        // it was while the glow comes down to half its distance above the actor.
        r.f.put16(A + act::SCALE_Y,
                  0x80);  // the glow's height takes the effective scale, the target's the scale
        r.f.put16(A + act::SCALE, 0x100);
        // 0x00C00000 + 5: 5 - 96.0; 0x00600000: 0; 0x00BFFFFF: just under 96.0.
        // The height's draw 0x01200000 reduces to 0x00600000: 0 only after the remainder.
        r.draws = {0x00C00005u, 0x01200000u, 0x00BFFFFFu};
        r.run(w.mode);
        ASSERT_EQ(r.particles.size(), 1u);
        const spawn_seen &p = r.particles[0];
        // The X offset is the reduced draw less 96.0: 0x00C00005 leaves 5, so the particle starts
        // 5 units of the last place above the lower bound. The depth below uses the third draw in
        // the same way, 0x00BFFFFF - 0x00600000 = 0x005FFFFF, just under +96.0.
        EXPECT_EQ(gt_hex(p.x), gt_hex(w.tx - 0x00600000u + 5u));
        EXPECT_EQ(gt_hex(p.h), gt_hex(w.ty));
        EXPECT_EQ(gt_hex(p.z), gt_hex(0x00300000u + 0x005FFFFFu));
        EXPECT_EQ(gt_hex(p.tx), gt_hex(w.tx));
        EXPECT_EQ(gt_hex(p.ty), gt_hex(w.ty));
        EXPECT_EQ(p.tz, 0x00300000u);
        EXPECT_EQ(p.size, 0x40u);
        EXPECT_EQ(p.action, 17u);
        EXPECT_EQ(p.behaviour, 19u);
        EXPECT_EQ(p.pattern, 0x1840u);
        EXPECT_EQ(p.facing, w.facing);
        EXPECT_EQ(p.bias, 0x20u);
        EXPECT_EQ(p.owner, A);
        // These three words must be cleared by the code, as the record still holds 0xEE from the
        // rig. Leaving them would pass the previous user's values on to the spawned particle.
        for (uint32_t o : {16u, 20u, 24u}) EXPECT_EQ(r.f.get32(SPAWN + o), 0u);
        ASSERT_EQ(r.glows.size(), 1u);
        const spawn_seen &g = r.glows[0];
        // For the beam the hand is 0x002C0000 above the actor, half of that is 0x00160000, and the
        // glow's height becomes 0x006A0000. For the shot 0x00420000 halves to 0x00210000, giving
        // 0x005F0000.
        const uint32_t gy = 0x00800000u - (0x00800000u - w.gy) / 2;  // half the effective height scale
        EXPECT_EQ(gt_hex(g.x), gt_hex(w.gx));
        EXPECT_EQ(gt_hex(g.h), gt_hex(gy));
        EXPECT_EQ(g.z, 0x00300000u);
        EXPECT_EQ(g.size, 0x80u) << "the charge 128.0 x 1.0";
        EXPECT_EQ(g.action, 11u);
        EXPECT_EQ(g.behaviour, 0u);
        EXPECT_EQ(g.bias, 0x20u);
    }
}

// The beam's firing frame: the glow and lightning, the beam on the first tick, the countdown, the fade.
inline void beam_firing(const sh2_module *mod, uint32_t shift) {
    struct row {
        const char *name;
        int16_t timer, countdown;
        // `table` is what the allocator returns on the first tick, 0 standing for a full table. On
        // later ticks no allocation takes place and the beam is taken from the actor's word at
        // +12.
        uint32_t charge, table;
        uint16_t beam_state;
        // The countdown is signed because its last tick takes it from 0 to -1, and that is what
        // moves the actor on to frame 3.
        int16_t countdown_after;
        uint32_t charge_after, held_after;
        uint8_t frame_after;
    };
    // The first tick sets the countdown to a quarter of the charge's whole part, then takes one
    // off: 128 / 4 = 32 leaves 31, and 131 / 4 is still 32. 1024 / 4 = 256 is capped at 254 and
    // leaves 253. Below 8 the charge also loses the fade step, here 0x00100000, so 0x00800000
    // becomes 0x00700000.
    const row rows[] = {
        {"first tick: the beam, the countdown from 128.0", 0, 0, 0x00800000, O, 1, 31, 0x00800000, O, 2},
        {"first tick: just under 132.0 still gives 32", 0, 0, 0x0083FFFF, O, 1, 31, 0x0083FFFF, O, 2},
        {"first tick: the countdown capped at 254", 0, 0, 0x04000000, O, 1, 253, 0x04000000, O, 2},
        {"first tick, a full table: no beam", 0, 0, 0x00800000, 0, 1, 31, 0x00800000, 0, 2},
        {"a later tick: the beam driven", 5, 20, 0x00800000, O, 1, 19, 0x00800000, O, 2},
        {"a beam ending: let go", 5, 20, 0x00800000, O, 2, 19, 0x00800000, 0, 2},
        {"countdown 8: no fade yet", 5, 8, 0x00800000, O, 1, 7, 0x00800000, O, 2},
        {"countdown 7: the fade", 5, 7, 0x00800000, O, 1, 6, 0x00700000, O, 2},
        {"countdown 0: the last tick", 5, 0, 0x00800000, O, 1, -1, 0x00700000, O, 3},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        charged_rig r(mod, shift, 2, w.timer, w.table);
        r.f.put32(A + act::MOTION_WORD, w.charge);
        r.f.put16(A + act::MODE_TIMER, (uint16_t)w.countdown);
        r.f.put16(O + act::STATE, w.beam_state);
        // On a later tick the beam already exists, so the test supplies what the first tick would
        // have left: the held object at +12 and the fade step, 128.0 / 8 = 16.0. At timer 0 both
        // stay 0 for the code to fill.
        if (w.timer != 0) {
            r.f.put32(A + 12, O);
            r.f.put32(A + act::AHEIGHT, 0x00100000);
        }
        r.run(BEAM_MODE);
        ASSERT_EQ(r.glows.size(), 1u);
        EXPECT_EQ(gt_hex(r.glows[0].x), "013C0000") << "60.0 behind the facing's sign";
        EXPECT_EQ(gt_hex(r.glows[0].h), "00420000");
        EXPECT_EQ(r.glows[0].bias, 0x1Fu);
        EXPECT_EQ(r.bolts, (std::vector<uint16_t>{0x1842, 0x1844, 0x1846}));
        EXPECT_EQ(gt_hex(r.f.get32(BOLT + 0)), "013C0000");
        // The lightning's far end lies a quarter of the charge away, in whole units: 0x00800000 >>
        // 18 is 0x20, so X goes from 0x013C0000 to 0x011C0000. The cap of 254 does not apply here;
        // a charge of 0x04000000 reaches the full 0x100 units.
        EXPECT_EQ(gt_hex(r.f.get32(BOLT + 12)), gt_hex(0x013C0000u - ((w.charge >> 18) << 16)));
        EXPECT_EQ(r.f.get32(BOLT + 16), r.f.get32(BOLT + 4));
        EXPECT_EQ(r.f.get16(BOLT + 26), 6u);
        EXPECT_EQ((int16_t)r.f.get16(A + act::MODE_TIMER), w.countdown_after);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::MOTION_WORD)), gt_hex(w.charge_after));
        // The actor's hold on the beam ends when the beam's own state is 2, although that tick
        // still places the beam and adds the camera point. With a full table the word stays 0
        // while the countdown runs all the same.
        EXPECT_EQ(gt_hex(r.f.get32(A + 12)), gt_hex(w.held_after));
        EXPECT_EQ(r.f.get8(A + act::FRAME), w.frame_after);
        // The allocator is asked once at timer 0, even when it then refuses, and not again on
        // later ticks, so a refused beam is not tried again.
        EXPECT_EQ(r.count(k0::F_06009478), w.timer == 0 ? 1u : 0u);
        // A refused allocation on the first tick skips the placing of the beam and the camera
        // point together: the lead stays 0 and the camera's count does not move. In the other rows
        // the lead grows by 16.0 in the tick.
        const bool driven = w.timer != 0 || w.table != 0;
        EXPECT_EQ(gt_hex(r.f.get32(A + act::AX)), driven ? "00100000" : "00000000") << "the camera lead";
        EXPECT_EQ(r.f.get8(CAM + cam::COUNT), driven ? 1u : 0u);
        if (driven) {

            EXPECT_EQ(gt_hex(r.f.get32(O + act::X)), "013C0000");
            EXPECT_EQ(gt_hex(r.f.get32(O + act::HEIGHT)), "00420000");
            EXPECT_EQ(gt_hex(r.f.get32(O + act::DEPTH)), "00300000");
        }
        if (w.timer == 0 && w.table != 0) {
            // The fade step is fixed on the first tick from the charge at that time: 0x00800000 /
            // 8 = 0x00100000 and 0x0083FFFF / 8 = 0x00107FFF. The scale below takes the whole part
            // of the same charge, 0x80 and 0x83, at the actor's scale of 1.0.
            EXPECT_EQ(gt_hex(r.f.get32(A + act::AHEIGHT)), gt_hex(w.charge / 8));
            EXPECT_EQ(r.f.get16(O + act::SCALE), (w.charge >> 16) & 0xFFFFu);
            EXPECT_EQ(r.f.get16(O + act::MODE_TIMER), 0x100u);
            EXPECT_EQ(r.f.get16(O + 176), 255u);
            EXPECT_EQ(r.f.get16(O + act::COLOUR), 0x1840u);
            EXPECT_EQ(r.f.get16(O + act::DEPTH_BIAS), 0x24u);
            EXPECT_EQ(r.f.get8(O + act::BIT), 3u);
            EXPECT_EQ(r.f.get8(O + act::SAVED_SIDE), 5u);
            EXPECT_EQ(r.f.get32(O + 8), A);
            const auto alloc = charged_calls(r.f, k0::F_06009478);
            EXPECT_EQ(alloc[0].r[4], 0xB0u);
            EXPECT_EQ(alloc[0].r[5], 0x210u);
            EXPECT_EQ(alloc[0].r[6], 3u);
            EXPECT_EQ(alloc[0].r[7], game::F_0607E040);
            EXPECT_EQ(charged_calls(r.f, game::F_0606F434)[0].r[5], O);
            // The five block routines with the offset in O that each must be given. They are
            // stubbed, so what matters is that each is called once and on the right part of the
            // object.
            const uint32_t blocks[][2] = {{game::F_0606CCFC, 0},
                                          {game::F_0606CD04, act::ANIM},
                                          {game::F_0606CD3A, act::BOXES},
                                          {game::F_0606CD5C, act::POS},
                                          {game::F_0606CDB8, act::STATUS_OBJ}};
            for (const auto &b : blocks) {
                const auto at = charged_calls(r.f, b[0]);
                ASSERT_EQ(at.size(), 1u) << gt_hex(b[0]);
                EXPECT_EQ(gt_hex(at[0].r[4]), gt_hex(O + b[1]));
            }
        }
    }
    // The transition frame's glow: 12.0 behind the facing's sign, 56.0 up.
    charged_rig t(mod, shift, 1, 3);
    t.run(BEAM_MODE);
    ASSERT_EQ(t.glows.size(), 1u);
    EXPECT_EQ(gt_hex(t.glows[0].x), "010C0000");
    EXPECT_EQ(gt_hex(t.glows[0].h), "00480000");
    EXPECT_EQ(t.glows[0].bias, 0x20u);
    EXPECT_TRUE(t.bolts.empty());
    // The beam's halfword +180 follows the actor's countdown at 8.
    charged_rig e(mod, shift, 2, 5);
    e.f.put32(A + 12, O);
    // The beam's halfword starts at 0x100, its first-tick value. With the actor's countdown at 8
    // it has to become 8, the count before this tick takes one off.
    e.f.put16(O + act::MODE_TIMER, 0x100);
    e.f.put16(A + act::MODE_TIMER, 8);
    e.run(BEAM_MODE);
    EXPECT_EQ(e.f.get16(O + act::MODE_TIMER), 8u);
}

// The camera point ahead of the firing actor: its lead, the clamps, the edges, the event mode, a full list.
inline void beam_camera_point(const sh2_module *mod, uint32_t shift) {
    struct row {
        const char *name;
        uint8_t facing, story;
        // `lead` is the distance before the tick. The code adds 16.0 first and uses the sum, so
        // the expected point is X plus or minus `lead` + 0x00100000.
        uint32_t x, lead;
        uint8_t count;
        bool added;
        // Without an added point this is left at 0 and not compared.
        uint32_t px;
    };
    // Right clamp: 0x01F0 + 0x50 = 0x0240 is past the limit of 0x0200 - 0x10, so the point lands
    // at 0x01F0. Left clamp: 0x0090 - 0x50 = 0x0040 is raised to 0x0080 + 0x10 = 0x0090. An actor
    // exactly on an edge already counts as outside and adds nothing.
    const row rows[] = {
        {"facing 0: ahead", 0, 0, 0x01000000, 0x00100000, 0, true, 0x01200000},
        {"facing 1: behind", 1, 0, 0x01000000, 0x00100000, 2, true, 0x00E00000},
        {"clamped to 16.0 inside the right edge", 0, 0, 0x01F00000, 0x00400000, 0, true, 0x01F00000},
        {"clamped to 16.0 inside the left edge", 1, 0, 0x00900000, 0x00400000, 0, true, 0x00900000},
        {"the actor on the left edge", 0, 0, 0x00800000, 0, 0, false, 0},
        {"the actor on the right edge", 0, 0, 0x02000000, 0, 0, false, 0},
        {"a scripted scene", 0, 1, 0x01000000, 0, 0, false, 0},
        {"a full list takes no more", 0, 0, 0x01000000, 0, 32, false, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        charged_rig r(mod, shift, 2, 5);
        r.f.put32(A + 12, O);
        r.f.put16(A + act::MODE_TIMER, 20);
        r.f.put8(A + act::FACING, w.facing);
        r.f.put8(k0::STORY_EVENT, w.story);
        r.f.put32(A + act::X, w.x);
        r.f.put32(A + act::AX, w.lead);
        r.f.put8(CAM + cam::COUNT, w.count);
        // A full list gets known contents before the run, so that the check afterwards can tell
        // whether an existing entry was overwritten.
        if (w.count == CAMERA_FULL) camera_full_fill(r.f, CAM);
        r.run(BEAM_MODE);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::AX)), gt_hex(w.lead + 0x100000u)) << "the lead grows anyway";
        if (w.count != CAMERA_FULL) {

            EXPECT_EQ(r.f.get8(CAM + cam::COUNT), w.added ? w.count + 1u : w.count);
        }
        if (w.added) {
            // The points are kept as separate arrays for X, height and depth, four bytes per
            // entry, and the count before the call is the index of the new one. The row with count
            // 2 therefore looks in the third slot. Height and depth are the actor's own, with no
            // lead.
            EXPECT_EQ(gt_hex(r.f.get32(CAM + cam::POINT_X + 4u * w.count)), gt_hex(w.px));
            EXPECT_EQ(r.f.get32(CAM + cam::POINT_H + 4u * w.count), 0x00800000u);
            EXPECT_EQ(r.f.get32(CAM + cam::POINT_Z + 4u * w.count), 0x00300000u);
        } else if (w.count == CAMERA_FULL) {
            camera_full_expect_kept(r.f, CAM);
        } else {
            // When no point is added, the whole 416-byte camera record must be unwritten. Checking
            // the count alone would miss a coordinate stored beyond the end of the list.
            for (const ram_change &ch : r.f.changes())
                EXPECT_FALSE(ch.addr >= CAM && ch.addr < CAM + 416) << gt_hex(ch.addr);
        }
    }
}

// The shot's glow along the throw and the projectile of frame 5.
inline void shot_throw(const sh2_module *mod, uint32_t shift) {
    struct row {
        const char *name;
        uint8_t frame;
        // The hand moves through the throw, as offsets from the actor at 256.0, 128.0: frame 1 is
        // 12.0 to the right and 34.0 up, frame 2 34.0 to the left and 34.0 up, frame 3 40.0 left
        // and 48.0 up, frame 4 26.0 left and 74.0 up.
        uint32_t gx, gy;
    };
    // Facing 0 (sign -1), scale 1.0.
    const row rows[] = {
        {"frame 1", 1, 0x010C0000, 0x005E0000},
        {"frame 2", 2, 0x00DE0000, 0x005E0000},
        {"frame 3", 3, 0x00D80000, 0x00500000},
        {"frame 4", 4, 0x00E60000, 0x00360000},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        charged_rig r(mod, shift, w.frame, 0);
        r.run(SHOT_MODE);
        ASSERT_EQ(r.glows.size(), 1u);
        EXPECT_EQ(gt_hex(r.glows[0].x), gt_hex(w.gx));
        EXPECT_EQ(gt_hex(r.glows[0].h), gt_hex(w.gy));
        EXPECT_EQ(r.glows[0].bias, 0x20u);
        EXPECT_EQ(r.glows[0].size, 0x80u);
        EXPECT_EQ(r.glows[0].facing, 0u);
        EXPECT_EQ(r.count(game::F_0606D428), 0u);
        EXPECT_EQ(r.count(k0::F_06009478), 0u);
    }
    struct throw_row {
        const char *name;
        uint8_t frame;
        int16_t timer;
        uint32_t table;
        bool thrown;
    };
    // The projectile needs frame 5, timer 0 and a free object together. The rows break one
    // condition at a time; with a full table the allocator is still asked, but no sound follows.
    const throw_row throws[] = {
        {"frame 5, timer 0: thrown", 5, 0, O, true},
        {"frame 5, a full table", 5, 0, 0, false},
        {"frame 5, timer 1", 5, 1, O, false},
        {"frame 6", 6, 0, O, false},
    };
    for (const throw_row &w : throws) {
        SCOPED_TRACE(w.name);
        charged_rig r(mod, shift, w.frame, w.timer, w.table);
        // A charge of 64.0, different from the rig's 128.0, so the projectile's scale of 0x40 can
        // be seen to come from the actor's charge.
        r.f.put32(A + act::MOTION_WORD, 0x00400000);
        r.run(SHOT_MODE);
        EXPECT_TRUE(r.glows.empty());
        EXPECT_EQ(r.count(k0::F_06009478), w.frame == 5 && w.timer == 0 ? 1u : 0u);
        const auto sound = charged_calls(r.f, k0::F_060082B4);
        ASSERT_EQ(sound.size(), w.thrown ? 1u : 0u);
        if (!w.thrown) continue;
        EXPECT_EQ(sound[0].r[4], 29u);
        // At this call PR already holds the caller's return address, so the routine has popped its
        // frame and the sound routine returns straight to the caller. Anything the projectile
        // needs must therefore be written before it.
        EXPECT_EQ(gt_hex(sound[0].pr), gt_hex(SH2_SENTINEL_PR)) << "by a jump";
        EXPECT_EQ(charged_calls(r.f, k0::F_06009478)[0].r[7], game::F_0607B5EA);
        EXPECT_EQ(charged_calls(r.f, game::F_0606CDB8)[0].r[4], O + act::STATUS_OBJ);
        EXPECT_EQ(r.f.get8(O + act::KIND), 1u);
        EXPECT_EQ(r.f.get8(O + act::ACTION), 11u);
        EXPECT_EQ(r.f.get8(O + act::MOTION), 8u);
        EXPECT_EQ(r.f.get16(O + act::COLOUR), 0x1840u);
        // The projectile starts 48.0 to the right of the actor and 80.0 up. It moves right at 4.0,
        // and up at 4.0 since heights decrease upward, while a height acceleration of 0x2000
        // (0.125) pulls it back down.
        EXPECT_EQ(gt_hex(r.f.get32(O + act::X)), "01300000");
        EXPECT_EQ(gt_hex(r.f.get32(O + act::HEIGHT)), "00300000");
        EXPECT_EQ(r.f.get32(O + act::DEPTH), 0x00300000u);
        EXPECT_EQ(gt_hex(r.f.get32(O + act::VX)), "00040000");
        EXPECT_EQ(gt_hex(r.f.get32(O + act::VHEIGHT)), "FFFC0000");
        EXPECT_EQ(gt_hex(r.f.get32(O + act::AHEIGHT)), "00002000");
        // These words read 0 because the move stores zeros in them; the block routines are stubbed
        // and the object began as 0xEE bytes.
        for (uint32_t z : {act::VDEPTH, act::AX, act::MOTION_WORD}) EXPECT_EQ(r.f.get32(O + z), 0u) << z;
        EXPECT_EQ(r.f.get16(O + act::DEPTH_BIAS), 0x21u);
        EXPECT_EQ(r.f.get16(O + act::SCALE), 0x40u) << "64.0 at scale 1.0";
        EXPECT_EQ(r.f.get16(O + 182), 0x3FFFu);
        EXPECT_EQ(r.f.get8(O + act::BIT), 3u);
        EXPECT_EQ(r.f.get8(O + act::SAVED_SIDE), 5u);
        EXPECT_EQ(r.f.get32(O + 8), A);
        EXPECT_EQ(charged_calls(r.f, game::F_0606F434)[0].r[5], O);
    }
}

// The end of both moves: standing, or the exhausted action with the gauge below 0 (the shot's through
// the shared epilogue), each by a jump.
inline void end_of_the_move(const sh2_module *mod, uint32_t shift) {
    for (uint32_t mode : {BEAM_MODE, SHOT_MODE})
        for (int16_t gauge : {0, -1}) {
            SCOPED_TRACE(std::to_string(mode) + " gauge " + std::to_string(gauge));
            charged_rig r(mod, shift, 3, 0);
            // The end flag is looked at before the frame's own work: the shot at frame 3 would
            // otherwise draw its glow, and the check below expects none.
            r.f.put8(A + act::ANIM_END, 1);
            r.f.put16(A + act::GAUGE, (uint16_t)gauge);
            r.run(mode);
            // The gauge's sign picks the ending, as it does during the charge: 0 still leads to
            // standing, -1 to the exhausted action.
            const auto end = charged_calls(r.f, gauge < 0 ? game::F_0606C4EC : game::F_0606AA00);
            ASSERT_EQ(end.size(), 1u);
            EXPECT_EQ(end[0].r[4], A);
            EXPECT_EQ(gt_hex(end[0].pr), gt_hex(SH2_SENTINEL_PR));
            EXPECT_EQ(r.count(game::F_0606D428), 0u);
            EXPECT_TRUE(r.glows.empty());
        }
}

// The points inside both moves, entered with their frame pushed (the charge rate below it, except the
// shot's point past its pushes) and the registers the routine has there: each does the rest of the move
// from that point, nothing before it, and pops the frame. `own` adds the points only one holder's code
// is entered at: FIGHTER_B's beam at its frame-2 glow and camera point, its shot's charge rate from the
// stat and frame-5 test; FIGHTER_C's frame test, third lightning, beam's blocks past the first, shot
// past its pushes, glow's size and projectile allocation.
enum holder_points { MODEL_POINTS, FIGHTER_B, FIGHTER_C };
// Builds by hand the stack and registers the routine would have at an inner address, then starts
// there. The checks come in pairs: effects that lie after the point must appear, and those before
// it must be absent, often shown by 0xEE bytes that survived.
inline void inner_points(const sh2_module *mod, uint32_t shift, holder_points own) {
    constexpr uint32_t STAT = 0x5555;  // the charge rate below the frame
    struct row {
        const char *name;
        uint32_t at;
        holder_points own;
        // True when the charge rate has already been stored below the frame. The entry just past
        // the shot's pushes is before that store, so its row has it false and the code works out
        // the rate itself.
        bool local;
        uint8_t frame;
        int16_t timer;
        // Runs after the stack is built and R14 holds the actor, so it need only set what differs
        // per entry. It must leave R15 alone, as the return path pops from there.
        void (*setup)(charged_rig &);
        void (*check)(charged_rig &);
    };
    const row rows[] = {
        {"beam: the frame test", 0x0609EBB8u, FIGHTER_C, true, 1, 3,
         [](charged_rig &r) {
             // R0 carries the offset of the field to be read, not its value. R10 is the hand's
             // height as 8.8, 0x2C00 = 44.0, and R11 gets a junk 0x77 because the code from here
             // on must not rely on it being 0.
             sh2_ctx &c = r.f.c;
             c.r[0] = act::FRAME, c.r[10] = 0x2C00, c.r[12] = 0x1840, c.r[13] = SPAWN, c.r[11] = 0x77;
             r.f.put8(A + act::ANIM_END, 1);  // the end test lies before
         },
         [](charged_rig &r) {
             EXPECT_EQ(r.count(game::F_0606AA00), 0u);
             ASSERT_EQ(r.glows.size(), 1u);
             EXPECT_EQ(gt_hex(r.glows[0].x), "010C0000") << "frame 1's hands";
             EXPECT_EQ(r.count(game::F_0606D428), 0u);
         }},
        {"beam: the frame test at the charge", 0x0609EBB8u, FIGHTER_C, true, 0, 0,
         [](charged_rig &r) {
             sh2_ctx &c = r.f.c;
             c.r[0] = act::FRAME, c.r[10] = 0x2C00, c.r[12] = 0x1840, c.r[13] = SPAWN, c.r[11] = 0x77;
         },
         [](charged_rig &r) {
             EXPECT_EQ(r.count(k0::F_060082B4), 1u);
             ASSERT_EQ(r.particles.size(), 1u);
             for (uint32_t o : {16u, 20u, 24u}) EXPECT_EQ(r.f.get32(SPAWN + o), 0u) << "R11 = 0 again";
         }},
        {"beam: the particle", 0x0609EBF0u, MODEL_POINTS, true, 0, 2,
         [](charged_rig &r) {
             sh2_ctx &c = r.f.c;
             // The particle code expects its helpers and constants in registers: R3 is the
             // facing's sign, -1, and R9 is -96.0, the shift applied to a reduced draw. Draws of
             // 0x00600000 cancel that shift exactly, so the particle starts on its target.
             c.r[0] = act::SCALE_X, c.r[1] = k0::F_06012336, c.r[3] = 0xFFFFFFFFu, c.r[8] = k0::F_0601BBBC;
             c.r[9] = 0xFFA00000u, c.r[10] = 0x2C00, c.r[11] = 0, c.r[12] = 0x1840, c.r[13] = SPAWN;
             r.draws = {0x00600000u, 0x00600000u, 0x00600000u};
         },
         [](charged_rig &r) {
             ASSERT_EQ(r.particles.size(), 1u);
             EXPECT_EQ(gt_hex(r.particles[0].x), "00F80000") << "8.0 against the facing's sign, no offset";
             EXPECT_EQ(r.count(k0::F_0601B7A4), 0u) << "the parity test lies before";
             EXPECT_EQ(gt_hex(r.f.get32(A + act::MOTION_WORD)), gt_hex(0x00800000u + STAT));
             EXPECT_EQ(r.glows.size(), 1u);
         }},
        {"beam: frame 2's glow from its word +46 on", 0x0609EE1Au, FIGHTER_B, true, 2, 1,
         [](charged_rig &r) {
             // R8 and R9 hold the firing hand as 8.8 offsets, 0x3C00 = 60.0 across and 0x3E00 =
             // 62.0 up. The lightning still needs them although the glow's own position was
             // written before this point.
             sh2_ctx &c = r.f.c;
             c.r[8] = 0x3C00, c.r[9] = 0x3E00, c.r[10] = 0x2C00, c.r[11] = 0, c.r[12] = 0x1840;
             c.r[13] = SPAWN;
         },
         [](charged_rig &r) {
             ASSERT_EQ(r.glows.size(), 1u);
             EXPECT_EQ(r.glows[0].x, 0xEEEEEEEEu) << "the hands lie before";
             EXPECT_EQ(r.glows[0].bias, 0x1Fu) << "the firing frame's +174 less one";
             EXPECT_EQ(r.glows[0].size, 0x80u);
             EXPECT_EQ(r.bolts, (std::vector<uint16_t>{0x1842, 0x1844, 0x1846}));
             EXPECT_EQ(r.count(k0::F_06009478), 0u) << "no beam past the first tick";
             // The rig left the countdown at 0, so this is the last firing tick and the move goes
             // on to frame 3.
             EXPECT_EQ(r.f.get8(A + act::FRAME), 3u) << "the countdown ran out";
             EXPECT_EQ(r.f.get16(A + act::FRAME_TIMER), 0xFFFFu) << "the routine advanced the frame";
         }},
        {"beam: the camera point inside the right edge", 0x0609F0CCu, FIGHTER_B, true, 2, 1,
         [](charged_rig &r) {
             sh2_ctx &c = r.f.c;
             c.r[8] = 0x3C00, c.r[9] = 0x3E00, c.r[10] = 8, c.r[11] = 0, c.r[12] = 0x1840, c.r[13] = O;
             // The comparison with the right edge lies just before this entry, so its result has
             // to be supplied in the T bit. Clear means inside the edge, and the point is added.
             c.t = false;
             r.f.put32(A + 12, O);
             r.f.put32(A + act::AX, 0x00200000);
             r.f.put16(A + act::MODE_TIMER, 20);
         },
         [](charged_rig &r) {
             EXPECT_TRUE(r.glows.empty());
             EXPECT_TRUE(r.bolts.empty());
             EXPECT_EQ(r.f.get32(O + act::X), 0xEEEEEEEEu) << "the beam's drive lies before";
             EXPECT_EQ(gt_hex(r.f.get32(A + act::AX)), "00200000") << "the lead grows before";
             ASSERT_EQ(r.f.get8(CAM + cam::COUNT), 1u);
             EXPECT_EQ(gt_hex(r.f.get32(CAM + cam::POINT_X)), "01200000") << "X + the lead";
             EXPECT_EQ((int16_t)r.f.get16(A + act::MODE_TIMER), 19);
         }},
        {"beam: the camera point at the right edge (T set)", 0x0609F0CCu, FIGHTER_B, true, 2, 1,
         [](charged_rig &r) {
             sh2_ctx &c = r.f.c;
             c.r[8] = 0x3C00, c.r[9] = 0x3E00, c.r[10] = 8, c.r[11] = 0, c.r[12] = 0x1840, c.r[13] = O;
             // The actor's X is still inside the edges in memory, so leaving out the camera point
             // can come only from the T bit. The countdown of 5 then also takes the fade step of
             // 1.0 from the charge, 0x00800000 to 0x007F0000.
             c.t = true;
             r.f.put32(A + 12, O);
             r.f.put16(A + act::MODE_TIMER, 5);
             r.f.put32(A + act::AHEIGHT, 0x00010000);
         },
         [](charged_rig &r) {
             EXPECT_EQ(r.f.get8(CAM + cam::COUNT), 0u);
             EXPECT_EQ((int16_t)r.f.get16(A + act::MODE_TIMER), 4);
             EXPECT_EQ(gt_hex(r.f.get32(A + act::MOTION_WORD)), "007F0000") << "the fade below 8";
         }},
        {"beam: the third lightning", 0x0609EF18u, FIGHTER_C, true, 2, 0,
         [](charged_rig &r) {
             sh2_ctx &c = r.f.c;
             // R10 holds the lightning routine's address here, where later entries have the number
             // 8 in the same register. R13 is the lightning's request record and not the
             // description record.
             c.r[8] = 0x3C00, c.r[9] = 0x3E00, c.r[10] = game::F_0606F9C2, c.r[11] = 0, c.r[12] = 0x1840;
             c.r[13] = BOLT;
             r.f.put16(O + act::STATE, 1);
         },
         [](charged_rig &r) {
             EXPECT_EQ(r.bolts, (std::vector<uint16_t>{0x1846}));
             EXPECT_TRUE(r.glows.empty());
             EXPECT_EQ((int16_t)r.f.get16(A + act::MODE_TIMER), 31) << "the countdown from 128.0, less one";
             EXPECT_EQ(r.f.get32(A + 12), O);
             EXPECT_EQ(gt_hex(r.f.get32(O + act::X)), "013C0000") << "driven at the firing hand (R8)";
         }},
        {"beam: the fade step and allocation", 0x0609EF50u, MODEL_POINTS, true, 2, 0,
         [](charged_rig &r) {
             sh2_ctx &c = r.f.c;
             c.r[8] = 0x3C00, c.r[9] = 0x3E00, c.r[10] = 8, c.r[11] = 0, c.r[12] = 0x1840;
             // The first tick's countdown is set before this entry, so the test provides one; 19
             // afterwards shows that it was not worked out again from the charge.
             r.f.put16(A + act::MODE_TIMER, 20);
         },
         [](charged_rig &r) {
             EXPECT_TRUE(r.bolts.empty());
             EXPECT_EQ(gt_hex(r.f.get32(A + act::AHEIGHT)), "00100000");
             EXPECT_EQ(r.count(k0::F_06009478), 1u);
             EXPECT_EQ((int16_t)r.f.get16(A + act::MODE_TIMER), 19) << "the countdown as it was, less one";
         }},
        {"beam: the blocks past the first", 0x0609EF82u, FIGHTER_C, true, 2, 0,
         [](charged_rig &r) {
             sh2_ctx &c = r.f.c;
             c.r[8] = 0x3C00, c.r[9] = 0x3E00, c.r[10] = 8, c.r[11] = 0, c.r[12] = 0x1840;
             // R2 holds the address of the second block routine, about to be called. The
             // allocation lies behind this point, which is why the object is given in R13 and at
             // +12 by the setup.
             c.r[13] = O, c.r[2] = game::F_0606CD04;
             r.f.put32(A + 12, O);
             r.f.put16(A + act::MODE_TIMER, 20);
         },
         [](charged_rig &r) {
             EXPECT_EQ(r.count(game::F_0606CCFC), 0u);
             ASSERT_EQ(r.count(game::F_0606CD04), 1u);
             EXPECT_EQ(charged_calls(r.f, game::F_0606CD04)[0].r[4], O + act::ANIM);
             EXPECT_EQ(r.count(game::F_0606CDB8), 1u);
             EXPECT_EQ(r.count(k0::F_06009478), 0u);
             EXPECT_EQ(r.f.get16(O + act::SCALE), 0x80u);
             EXPECT_EQ(r.f.get16(O + act::DEPTH_BIAS), 0x24u);
             EXPECT_EQ(r.f.get32(O + 8), A);
         }},
        {"beam: the fields", 0x0609EFBAu, MODEL_POINTS, true, 2, 0,
         [](charged_rig &r) {
             sh2_ctx &c = r.f.c;
             c.r[8] = 0x3C00, c.r[9] = 0x3E00, c.r[10] = 8, c.r[11] = 0, c.r[12] = 0x1840;
             // The two factors of the beam's scale are already loaded: 0x0040 whole units from R3
             // times 0x200, which is 2.0 in 8.8, gives 0x80.
             c.r[13] = O, c.r[2] = 0x200, c.r[3] = 0x00400000;
             r.f.put32(A + 12, O);
             r.f.put16(A + act::MODE_TIMER, 20);
         },
         [](charged_rig &r) {
             EXPECT_EQ(r.f.get16(O + act::SCALE), 0x80u) << "64.0 x 2.0 from R3 and R2";
             EXPECT_EQ(r.count(game::F_0606CDB8), 0u);
             EXPECT_EQ(r.count(game::F_0606F434), 1u);
         }},
        {"shot: past the pushes", 0x0609F1ECu, FIGHTER_C, false, 0, 2,
         [](charged_rig &r) {
             r.f.c.r[14] = A, r.f.c.r[0] = act::STATS + 2;
             r.f.put8(A + act::STATS + 2, 5);
         },
         [](charged_rig &r) {
             EXPECT_EQ(gt_hex(r.f.get32(A + act::MOTION_WORD)), "00820000") << "the rate from stat 5";
             EXPECT_EQ(r.particles.size(), 1u);
             EXPECT_EQ(r.glows.size(), 1u);
         }},
        {"shot: the rate from the stat", 0x0609F1F2u, FIGHTER_B, true, 0, 3,
         [](charged_rig &r) {
             r.f.c.r[1] = 0xFFFFFF05u;  // a signed byte read of stat 5 reads as 5 once widened
             r.f.c.r[11] = 0x1840, r.f.c.r[12] = 0, r.f.c.r[13] = SPAWN;
         },
         [](charged_rig &r) {
             EXPECT_EQ(gt_hex(r.f.get32(A + act::MOTION_WORD)), "00820000") << "the rate from R1's byte";
             EXPECT_EQ(r.glows.size(), 1u);
         }},
        {"shot: the charge frame", 0x0609F282u, MODEL_POINTS, true, 0, 3,
         [](charged_rig &r) {
             sh2_ctx &c = r.f.c;
             // R2 takes the place of the timer in the test for the sound, while the parity test
             // reads the timer from memory again. With 0 in R2 and 3 in memory the two tests give
             // different answers.
             c.r[11] = 0x1840, c.r[12] = 0, c.r[13] = SPAWN, c.r[2] = 0;
         },
         [](charged_rig &r) {
             EXPECT_EQ(r.count(k0::F_060082B4), 1u) << "the sound by R2, not the timer";
             EXPECT_TRUE(r.particles.empty()) << "timer 3 is odd";
             EXPECT_EQ(gt_hex(r.f.get32(A + act::MOTION_WORD)), gt_hex(0x00800000u + STAT));
         }},
        {"shot: the particle's depth", 0x0609F328u, MODEL_POINTS, true, 0, 3,
         [](charged_rig &r) {
             sh2_ctx &c = r.f.c;
             // R0 is the depth's draw after the remainder, 16.0. With R8 as -96.0 the depth
             // becomes 48.0 + 16.0 - 96.0 = -32.0, and no further draw is made.
             c.r[11] = 0x1840, c.r[12] = 0, c.r[13] = SPAWN, c.r[0] = 0x00100000u;
             c.r[8] = 0xFFA00000u, c.r[9] = 0x00C00000u, c.r[10] = k0::F_06012336;
         },
         [](charged_rig &r) {
             ASSERT_EQ(r.particles.size(), 1u);
             EXPECT_EQ(gt_hex(r.particles[0].z), gt_hex(0x00300000u + 0x00100000u - 0x00600000u));
             EXPECT_EQ(r.particles[0].x, 0xEEEEEEEEu) << "the X draw lies before";
             EXPECT_EQ(r.count(k0::F_06012336), 0u);
         }},
        {"shot: the particle's facing", 0x0609F392u, MODEL_POINTS, true, 0, 3,
         [](charged_rig &r) {
             sh2_ctx &c = r.f.c;
             c.r[11] = 0x1840, c.r[12] = 0, c.r[13] = SPAWN, c.r[0] = act::FACING;
             r.f.put8(A + act::FACING, 1);
         },
         [](charged_rig &r) {
             ASSERT_EQ(r.particles.size(), 1u);
             EXPECT_EQ(r.particles[0].facing, 1u);
             EXPECT_EQ(r.particles[0].owner, A);
             EXPECT_EQ(r.particles[0].tx, 0xEEEEEEEEu) << "the target lies before";
         }},
        {"shot: the glow's size", 0x0609F5C4u, FIGHTER_C, true, 1, 3,
         [](charged_rig &r) {
             sh2_ctx &c = r.f.c;
             c.r[11] = 0x1840, c.r[12] = 0, c.r[13] = SPAWN, c.r[2] = 0x40, c.r[3] = 0x200;
         },
         [](charged_rig &r) {
             ASSERT_EQ(r.glows.size(), 1u);
             EXPECT_EQ(r.glows[0].size, 0x80u) << "64 x 2.0 from R2 and R3";
             EXPECT_EQ(r.glows[0].x, 0xEEEEEEEEu) << "the hands lie before";
             EXPECT_EQ(r.glows[0].action, 11u);
         }},
        {"shot: the glow's facing", 0x0609F5FCu, MODEL_POINTS, true, 1, 3,
         [](charged_rig &r) {
             sh2_ctx &c = r.f.c;
             // R0 is the record's facing offset, 55, and R3 the value to store there. The size was
             // written earlier in the routine, so it still reads 0xEEEE.
             c.r[11] = 0x1840, c.r[12] = 0, c.r[13] = SPAWN, c.r[0] = 55, c.r[3] = 1;
         },
         [](charged_rig &r) {
             ASSERT_EQ(r.glows.size(), 1u);
             EXPECT_EQ(r.glows[0].facing, 1u);
             EXPECT_EQ(r.glows[0].size, 0xEEEEu);
         }},
        {"shot: the frame-5 test", 0x0609F604u, FIGHTER_B, true, 5, 0,
         [](charged_rig &r) { r.f.c.r[11] = 0x77, r.f.c.r[12] = 0x77, r.f.c.r[13] = SPAWN; },
         [](charged_rig &r) {
             EXPECT_TRUE(r.glows.empty());
             EXPECT_EQ(r.count(k0::F_06009478), 1u);
             EXPECT_EQ(r.f.get16(O + act::COLOUR), 0x1840u) << "R11 set again";
             EXPECT_EQ(r.f.get32(O + act::VDEPTH), 0u) << "R12 set again";
         }},
        {"shot: the allocation", 0x0609F622u, FIGHTER_C, true, 5, 0,
         [](charged_rig &r) {
             sh2_ctx &c = r.f.c;
             // The call is ready to go: R3 is its target and R4 its argument, 320, the same size
             // the rig gives the object.
             c.r[11] = 0x1840, c.r[12] = 0, c.r[13] = SPAWN, c.r[3] = k0::F_060094F4, c.r[4] = 320;
         },
         [](charged_rig &r) {
             ASSERT_EQ(r.count(k0::F_060094F4), 1u);
             EXPECT_EQ(charged_calls(r.f, k0::F_060094F4)[0].r[4], 320u);
             EXPECT_EQ(charged_calls(r.f, k0::F_06009478)[0].r[7], game::F_0607B5EA);
             EXPECT_EQ(r.f.get8(O + act::MOTION), 8u);
             EXPECT_EQ(charged_calls(r.f, k0::F_060082B4)[0].r[4], 29u);
         }},
        {"shot: the projectile's last block", 0x0609F65Au, MODEL_POINTS, true, 5, 0,
         [](charged_rig &r) {
             sh2_ctx &c = r.f.c;
             c.r[11] = 0x1840, c.r[12] = 0, c.r[13] = O;
         },
         [](charged_rig &r) {
             EXPECT_EQ(r.count(game::F_0606CD5C), 0u);
             EXPECT_EQ(r.count(game::F_0606CDB8), 1u);
             EXPECT_EQ(r.count(k0::F_06009478), 0u);
             EXPECT_EQ(r.f.get32(O + 8), A);
         }},
        {"shot: inside the even-tick test, past the sound", 0x0609F290u, FIGHTER_B, true, 0, 0,
         [](charged_rig &r) {
             sh2_ctx &c = r.f.c;
             // Junk in these three registers shows that the code reached from here loads its
             // pattern, its zero and its record address anew.
             c.r[11] = 0x77, c.r[12] = 0x77, c.r[13] = 0x77;  // the constants are set again
             r.draws = {0x00600000u, 0x00600000u, 0x00600000u};
         },
         [](charged_rig &r) {
             EXPECT_EQ(r.count(k0::F_060082B4), 0u) << "the sound lies before";
             EXPECT_EQ(r.count(k0::F_0601B7A4), 1u) << "the parity test";
             ASSERT_EQ(r.particles.size(), 1u);
             for (uint32_t o : {16u, 20u, 24u}) EXPECT_EQ(r.f.get32(SPAWN + o), 0u) << "R12 = 0";
             EXPECT_EQ(r.particles[0].pattern, 0x1840u);
             EXPECT_EQ(r.glows.size(), 1u);
         }},
        {"shot: frame 1's glow", 0x0609F4A4u, FIGHTER_B, true, 1, 3,
         [](charged_rig &r) {
             sh2_ctx &c = r.f.c;
             c.r[11] = 0x77, c.r[12] = 0x77, c.r[13] = 0x77;
         },
         [](charged_rig &r) {
             ASSERT_EQ(r.glows.size(), 1u);
             EXPECT_EQ(r.glows[0].pattern, 0x1840u);
             EXPECT_EQ(r.glows[0].action, 11u);
             EXPECT_EQ(r.count(k0::F_06009478), 0u);
         }},
        {"shot: inside the projectile's fields", 0x0609F668u, FIGHTER_B, true, 5, 0,
         [](charged_rig &r) {
             sh2_ctx &c = r.f.c;
             // R13 must be the real object, because the fields are written through it. The pattern
             // and the zero are loaded again, so their registers may hold junk.
             c.r[11] = 0x77, c.r[12] = 0x77, c.r[13] = O;
         },
         [](charged_rig &r) {
             EXPECT_EQ(r.count(game::F_0606CDB8), 0u) << "the clears lie before";
             EXPECT_EQ(r.f.get8(O + act::ACTION), 11u);
             EXPECT_EQ(r.f.get16(O + act::COLOUR), 0x1840u);
             EXPECT_EQ(r.f.get32(O + act::VDEPTH), 0u);
             EXPECT_EQ(r.f.get32(O + 8), A);
             EXPECT_EQ(r.count(game::F_0606F434), 1u);
         }},
    };
    for (const row &w : rows) {
        // A point that belongs to one holder is skipped for the others, since their code is not
        // entered there; the model's points run for all holders.
        if (w.own != MODEL_POINTS && w.own != own) continue;
        SCOPED_TRACE(w.name);
        charged_rig r(mod, shift, w.frame, w.timer);
        // The stack pointer before the frame, which the routine must have restored when it
        // returns.
        const uint32_t sp = r.f.c.r[15];
        // Nine pushed words make up the frame, 36 bytes, with MACL's at the bottom and PR's above
        // it. PR's slot has to hold the sentinel, or the routine would return to whatever the
        // stack contained.
        r.f.c.r[15] -= 9 * 4;
        r.f.put32(r.f.c.r[15] + 4, SH2_SENTINEL_PR);  // PR's slot above MACL's
        if (w.local) {
            r.f.c.r[15] -= 4;
            // The rate sits below the frame, so it is pushed last and is what R15 points at on
            // entry. 0x5555 is also what stat 0 gives, which is why the charge rows here expect
            // 0x00805555.
            r.f.put32(r.f.c.r[15], STAT);
        }
        r.f.c.r[14] = A;
        w.setup(r);
        // Starts at the inner address with the registers and stack as built above, and not through
        // the rig's own `run`, which begins a move from its entry with the actor in R4.
        r.f.run_raw(w.at + shift);
        w.check(r);
        // Checked for every point, after its own check: the code has to drop the charge rate and
        // all nine words whichever way it leaves, including the paths that end in a jump.
        EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(sp)) << "the frame popped";
        EXPECT_EQ(gt_hex(r.f.c.pr), gt_hex(SH2_SENTINEL_PR));
    }
}

}  // namespace kind_b_charged_cases
