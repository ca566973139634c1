/*
 * Runs guest routines of a stage module on one cleared actor record, with the routines they call
 * replaced by stubs, then compares the calls made and the actor's fields with a table of expected
 * results. Each row builds a new beam_starter_run, so nothing carries over between rows. Addresses
 * inside the module pass through k.at() to reach the holder's copy, while the game:: services are
 * used at their fixed addresses. The macro at the end turns the case functions into the tests of
 * one suite.
 */
#pragma once
// The beam kind's action starters and frame hooks (guest/common/stage_held_st042_beam.cpp), run at each
// holder's shift: reaction 184 back on the floor, the wave 161, the leap 176 keeping the speeds, the beam
// 216 paid with 64 points; the reaction step, the command recognisers, the motion step and the leap's
// motion mode 27.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "harness/guest_fixture.h"
#include "stage/held_at.h"

namespace beam_kind {

constexpr uint32_t B = 0x060C6000u;  // the beam fighter

// The constructor clears the 440 bytes of the actor after the module is in place, so a field that
// a case does not set is 0 when the routine starts.
struct beam_starter_run {
    guest_fixture f;
    explicit beam_starter_run(const stage_held_at &k) : f(k.m) { f.fill(B, B + 440, 0); }
    // Takes the final address, so callers apply k.at() themselves. The actor goes in R4, the first
    // argument register.
    void run(uint32_t addr) {
        f.c.r[4] = B;
        f.run(addr);
    }
    // Writes the recorded calls in the same form as names(), trailing space included, so one
    // string comparison checks the addresses, their order and any repeats.
    std::string called() const {
        std::string s;
        for (const call_rec &r : f.calls) s += gt_hex(r.addr) + " ";
        return s;
    }
};

inline std::string names(std::initializer_list<uint32_t> v) {
    std::string s;
    for (uint32_t a : v) s += gt_hex(a) + " ";
    return s;
}

inline void Starters(const stage_held_at &k) {
    struct row {
        const char *name;
        uint32_t addr;
        // Only the low byte counts: 0x101 has a low byte of 1 and refuses, so the beam starter
        // changes nothing, while 0x100 has a low byte of 0 and goes ahead.
        uint32_t spend;  // R0 of the point spend
        std::string calls;
        uint8_t action, mode, crouch;
        // Expected values after the run; charge is compared with MOTION_WORD. A field the starter
        // leaves alone keeps V, CA or M, and a height of 0x200000 means the actor was put on the
        // floor.
        uint32_t vx, carry, height, charge;
    };
    const uint32_t C5 = game::F_0606C5F0, C6 = game::F_0606C612, C2 = game::F_0606C62E, F = game::F_0606C66E,
                   P = game::F_0606D428;
    // Before the run: action 9, mode 9, posture 7, X speed V, carried speed CA, height 0x100000 above
    // the floor 0x200000, motion long M. The resets are stubs, so what they clear stays.
    const uint32_t V = 0x11111111, CA = 0x22222222, M = 0x33333333;
    const row rows[] = {
        {"onto the floor", 0x0609C66A, 0, names({C5, C6}), 184, 2, 0, V, 0, 0x200000, M},
        {"wave 161", 0x0609C69E, 0, names({C2, C5, C6, F}), 161, 26, 0, V, CA, 0x100000, M},
        {"leap 176 keeps the speeds", 0x0609C6D0, 0, names({C5}), 176, 27, 0, V, CA, 0x100000, M},
        {"beam 216", 0x0609C6F2, 0, names({P, C5, C6}), 216, 28, 1, V, 0, 0x100000, 0x00800000},
        {"beam 216, too few points", 0x0609C6F2, 0x101, names({P}), 9, 9, 7, V, CA, 0x100000, M},
        {"beam 216, low byte decides", 0x0609C6F2, 0x100, names({P, C5, C6}), 216, 28, 1, V, 0, 0x100000,
         0x00800000},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        beam_starter_run r(k);
        // The resets may leave anything in R4: every call still gets the actor.
        for (uint32_t a : {C5, C6, C2, F}) r.f.stub(a, [](sh2_ctx &c) { c.r[4] = 0xDEAD0000u; });
        r.f.stub_ret(P, w.spend);
        // These start values differ from what a successful starter writes, so the refused row can
        // prove that action, mode and posture were all left alone.
        r.f.put8(B + act::ACTION, 9);
        r.f.put8(B + act::MOTION, 9);
        r.f.put8(B + act::CROUCH, 7);
        r.f.put32(B + act::VX, V);
        r.f.put32(B + act::CARRY, CA);
        r.f.put32(B + act::HEIGHT, 0x100000);
        r.f.put32(B + act::FLOOR, 0x200000);
        r.f.put32(B + act::MOTION_WORD, M);
        r.run(k.at(w.addr));
        // The return points lie in the module's copy of the starter.
        for (const call_rec &c : r.f.calls) {
            // The services sit at the same addresses for each holder, so the return address is
            // what shows which copy of the starter ran. Both bounds are exclusive: for an entry at
            // 0x0609C66A it must lie from 0x0609C66B to 0x0609C6A9. F_0606C66E, the last call of
            // the wave row, is not held to this range.
            if (c.addr != game::F_0606C66E) {
                EXPECT_GT(c.pr, k.at(w.addr));
                EXPECT_LT(c.pr, k.at(w.addr) + 0x40u);
            }
        }
        EXPECT_EQ(r.called(), w.calls);
        for (const call_rec &c : r.f.calls) {
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(B));
            if (c.addr == P) {
                EXPECT_EQ(c.r[5], 64u);
            }
        }
        EXPECT_EQ(r.f.get8(B + act::ACTION), w.action);
        EXPECT_EQ(r.f.get8(B + act::MOTION), w.mode);
        EXPECT_EQ(r.f.get8(B + act::CROUCH), w.crouch);
        EXPECT_EQ(gt_hex(r.f.get32(B + act::VX)), gt_hex(w.vx));
        EXPECT_EQ(gt_hex(r.f.get32(B + act::CARRY)), gt_hex(w.carry));
        EXPECT_EQ(gt_hex(r.f.get32(B + act::HEIGHT)), gt_hex(w.height));
        EXPECT_EQ(gt_hex(r.f.get32(B + act::MOTION_WORD)), gt_hex(w.charge));
    }
}

// The escape E needs three things together: an action from 96 to 98, a nonzero acceleration (the
// rows use negative ones) and bit 0x0004 in the pressed word. So 0x0007 escapes and 0x0003 does
// not. D still runs after an escape, but reaction 184 takes the kind's own path in its place.
inline void ReactionStep(const stage_held_at &k) {
    struct row {
        const char *name;
        uint8_t action;
        uint32_t ax;
        uint16_t pressed;
        uint8_t reaction;
        std::string calls;
    };
    const uint32_t E = game::F_0606B144, D = game::F_06069540, C5 = game::F_0606C5F0, C6 = game::F_0606C612;
    const row rows[] = {
        {"escape, then the pending reaction", 97, 0xFFFFFFFF, 0x0004, 5, names({E, D})},
        {"escape from 96", 96, 0x80000000, 0x0004, 0, names({E, D})},
        {"escape from 98", 98, 0xFFFFFFFF, 0x0007, 0, names({E, D})},
        {"action 99", 99, 0xFFFFFFFF, 0x0004, 0, names({D})},
        {"action 95", 95, 0xFFFFFFFF, 0x0004, 0, names({D})},
        {"acceleration 0", 97, 0, 0x0004, 0, names({D})},
        {"other button", 97, 0xFFFFFFFF, 0x0003, 0, names({D})},
        {"reaction 184 is the kind's own", 0, 0, 0, 184, names({C5, C6})},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        beam_starter_run r(k);
        // Each stub spoils R4, so a step that went on using it as the actor's address after a call
        // would miss the fields checked below.
        for (uint32_t a : {E, D, C5, C6}) r.f.stub(a, [](sh2_ctx &c) { c.r[4] = 0xDEAD0000u; });
        r.f.put8(B + act::ACTION, w.action);
        r.f.put32(B + act::AX, w.ax);
        r.f.put16(B + act::PRESSED, w.pressed);
        r.f.put8(B + act::REACTION, w.reaction);
        // Small values that the step must overwrite: every row expects 9999 in both words,
        // whichever path it takes.
        r.f.put16(B + act::STUN, 3);
        r.f.put16(B + act::STUN_MAX, 4);
        r.run(k.at(0x0609DBA6));
        EXPECT_EQ(r.called(), w.calls);
        EXPECT_EQ(r.f.get16(B + act::STUN), 9999);
        EXPECT_EQ(r.f.get16(B + act::STUN_MAX), 9999);
        // The action started at 0, so 184 here, together with the calls C5 and C6, matches the
        // floor starter's row in Starters.
        if (w.reaction == 184) {
            EXPECT_EQ(r.f.get8(B + act::ACTION), 184u);
        }
    }
}

inline void CommandRecognisers(const stage_held_at &k) {
    beam_starter_run r(k);
    r.f.stub(game::F_0606CE6E);
    r.f.stub(game::F_0606925C);
    r.run(k.at(0x0609D6EC));
    // Stops on a mismatch, because the checks below index the second and third calls.
    ASSERT_EQ(r.called(), names({game::F_0606CE6E, game::F_0606925C, game::F_0606925C}));
    for (const call_rec &c : r.f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(B));
    // The two R5 addresses do not go through k.at(), so they are expected to be the same for each
    // holder. R6 tells the two calls apart, 16 first and then 17.
    EXPECT_EQ(gt_hex(r.f.calls[1].r[5]), gt_hex(0x06092F4Au));
    EXPECT_EQ(r.f.calls[1].r[6], 16u);
    EXPECT_EQ(gt_hex(r.f.calls[2].r[5]), gt_hex(0x06092F68u));
    EXPECT_EQ(r.f.calls[2].r[6], 17u);
}

// Modes 17, 26, 27 and 28 each go to a routine in the module and the other modes tested go to the
// common step G. After G, a re-run flag of exactly 1 is cleared and IN is called once; a flag of 2
// is neither acted on nor cleared.
inline void MotionStep(const stage_held_at &k) {
    struct row {
        const char *name;
        uint8_t mode, rerun;
        std::string calls;
        uint8_t rerun_after;
    };
    const uint32_t G = game::F_0606943C, IN = k.at(0x0609DACCu);
    const row rows[] = {
        {"17 defeat", 17, 0, names({k.at(0x0609C734u)}), 0},
        {"26 wave", 26, 0, names({k.at(0x0609CA50u)}), 0},
        {"27 leap", 27, 0, names({k.at(0x0609CFDEu)}), 0},
        {"28 beam", 28, 0, names({k.at(0x0609D0E8u)}), 0},
        {"29 common", 29, 0, names({G}), 0},
        {"16 common", 16, 0, names({G}), 0},
        {"re-run", 2, 1, names({G, IN}), 0},
        {"re-run flag 2 kept", 2, 2, names({G}), 2},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        beam_starter_run r(k);
        // The module's own motion routines are stubbed too, so this checks the choice of routine
        // alone. The leap's real code runs in Leap.
        for (uint32_t a : {k.at(0x0609C734u), k.at(0x0609CA50u), k.at(0x0609CFDEu), k.at(0x0609D0E8u), G, IN})
            r.f.stub(a);
        r.f.put8(B + act::MOTION, w.mode);
        r.f.put8(B + act::RERUN, w.rerun);
        r.run(k.at(0x0609DB44));
        EXPECT_EQ(r.called(), w.calls);
        EXPECT_EQ(r.f.get8(B + act::RERUN), w.rerun_after);
        for (const call_rec &c : r.f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(B));
    }
}

// Motion mode 27, the leap: the move by the speeds and gravity, the trail's effect object at the first
// tick of the frames 1 to 4, the landing (after the spawn when both fall on one tick).
inline void Leap(const stage_held_at &k) {
    struct row {
        const char *name;
        uint8_t frame, facing;
        int16_t timer;
        uint32_t vx, vh, ah, height, floor;
        uint32_t x_after, h_after, vh_after;
        bool spawn, lands;
    };
    const uint32_t X = 0x01800000, H = 0x00400000, SD = game::SPAWN_REQUEST, SPAWN = k.at(0x0609E278u);
    const row rows[] = {
        {"frame 1, rising", 1, 0, 0, 0x20000, 0xFFFC0000, 0x4000, H, H + 0x100000, X + 0x20000, H - 0x3C000,
         0xFFFC4000, true, false},
        {"frame 3, facing 1", 3, 1, 0, 0x20000, 0, 0, H, H + 0x100000, X - 0x20000, H, 0, true, false},
        {"frame 4, the last", 4, 0, 0, 0, 0, 0, H, H + 0x100000, X, H, 0, true, false},
        {"frame 5: no spawn", 5, 0, 0, 0x20000, 0, 0, H, H + 0x100000, X + 0x20000, H, 0, false, false},
        {"frame 0: no spawn", 0, 0, 0, 0, 0, 0, H, H + 0x100000, X, H, 0, false, false},
        {"timer past 0", 2, 0, 1, 0, 0, 0, H, H + 0x100000, X, H, 0, false, false},
        {"on the ground: lands after the spawn", 2, 0, 0, 0, 0, 0, H, H, X, H, 0, true, true},
        {"falls through the floor", 0, 0, 0, 0, 0x20000, 0x10000, H, H + 0x10000, X, H + 0x30000, 0x30000,
         false, true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        beam_starter_run r(k);
        // A known pattern over the 56 bytes of the request, so a field that was never written can
        // be told from one written as 0.
        r.f.fill(SD, SD + 56, 0xAA);
        std::vector<uint32_t> spawns;  // x, height, angle of each
        // The stub copies the values during the call, so the checks see what the spawner was
        // given. Each spawn adds three entries, which is why one spawn means a size of 3.
        r.f.stub(SPAWN, [&](sh2_ctx &c) {
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(SD));
            for (uint32_t off : {4u, 8u}) spawns.push_back(r.f.get32(SD + off));
            spawns.push_back(r.f.get16(SD + 44));
        });
        r.f.stub(game::F_0606ACC0);
        r.f.put8(B + act::FRAME, w.frame);
        r.f.put16(B + act::FRAME_TIMER, (uint16_t)w.timer);
        r.f.put8(B + act::FACING, w.facing);
        r.f.put32(B + act::X, X);
        r.f.put32(B + act::DEPTH, 0x00200000);
        for (uint32_t off : {act::SCALE, act::SCALE_X, act::SCALE_Y}) r.f.put16(B + off, 0x100);
        // The two colours differ so that the result shows its source: the 0x12 in the expected
        // 0x1812 comes from COLOUR, where BASE_COLOUR would have brought 0x34.
        r.f.put16(B + act::COLOUR, 0x0012);
        r.f.put16(B + act::BASE_COLOUR, 0x0034);
        r.f.put32(B + act::VX, w.vx);
        r.f.put32(B + act::VHEIGHT, w.vh);
        r.f.put32(B + act::AHEIGHT, w.ah);
        r.f.put32(B + act::HEIGHT, w.height);
        r.f.put32(B + act::FLOOR, w.floor);
        r.run(k.at(0x0609CFDEu));
        EXPECT_EQ(gt_hex(r.f.get32(B + act::X)), gt_hex(w.x_after));
        EXPECT_EQ(gt_hex(r.f.get32(B + act::HEIGHT)), gt_hex(w.h_after));
        EXPECT_EQ(gt_hex(r.f.get32(B + act::VHEIGHT)), gt_hex(w.vh_after));
        // These hold in every row, including those without a spawn, so this part of the request is
        // filled whether or not the spawner is called.
        EXPECT_EQ(gt_hex(r.f.get32(SD + 12)), "00200000");
        EXPECT_EQ(r.f.get32(SD + 16), 0u);
        EXPECT_EQ(r.f.get8(SD + 52), 0xFFu);
        EXPECT_EQ(r.f.get32(SD + 0), 0xAAAAAAAAu) << "never written";
        ASSERT_EQ(spawns.size(), w.spawn ? 3u : 0u);
        if (w.spawn) {
            // Unsigned minus one wraps as intended: times 0x200000 it gives 0xFFE00000, which
            // moves the trail 32.0 to the left. In the facing 1 row the actor ends at 0x017E0000
            // and the trail appears at 0x015E0000. The position used is the one after the move.
            const uint32_t ahead = w.facing ? 0u - 1u : 1u;
            EXPECT_EQ(gt_hex(spawns[0]), gt_hex(w.x_after + ahead * 0x200000));
            // Heights shrink upward, so subtracting 0x200000 puts the trail 32.0 above the actor's
            // new height.
            EXPECT_EQ(gt_hex(spawns[1]), gt_hex(w.h_after - 0x200000));
            EXPECT_EQ(spawns[2], 0x140u);
            EXPECT_EQ(r.f.get16(SD + 50), 0x1812u) << "the trail's colour comes from +160";
            // The spawn must be the first recorded call, and its return address pins the exact
            // place in the module's copy that made it.
            EXPECT_EQ(gt_hex(r.f.calls[0].pr), gt_hex(k.at(0x0609D0B4u)));
        }
        const size_t lands = std::count_if(r.f.calls.begin(), r.f.calls.end(),
                                           [](const call_rec &c) { return c.addr == game::F_0606ACC0; });
        EXPECT_EQ(lands, w.lands ? 1u : 0u);
        if (w.lands) {
            // Being last in the list puts the landing after the spawn when both fall on one tick.
            // The return address is still the one the run started with, so the landing routine
            // returns straight to the leap's caller and nothing in the leap may run after it.
            EXPECT_EQ(gt_hex(r.f.calls.back().addr), gt_hex(game::F_0606ACC0));
            EXPECT_EQ(gt_hex(r.f.calls.back().pr), gt_hex(SH2_SENTINEL_PR)) << "a tail jump";
        }
    }
}

}  // namespace beam_kind

// The cases as a test of one suite for module k.
#define STAGE_BEAM_KIND_TESTS(suite, k)                                                                      \
    TEST(suite, Starters) {                                                                                  \
        beam_kind::Starters(k);                                                                              \
    }                                                                                                        \
    TEST(suite, ReactionStep) {                                                                              \
        beam_kind::ReactionStep(k);                                                                          \
    }                                                                                                        \
    TEST(suite, CommandRecognisers) {                                                                        \
        beam_kind::CommandRecognisers(k);                                                                    \
    }                                                                                                        \
    TEST(suite, MotionStep) {                                                                                \
        beam_kind::MotionStep(k);                                                                            \
    }                                                                                                        \
    TEST(suite, Leap) {                                                                                      \
        beam_kind::Leap(k);                                                                                  \
    }
