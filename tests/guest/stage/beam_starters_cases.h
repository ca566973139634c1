#pragma once
// The beam kind's action starters (guest/common/stage_held_st042_beam.cpp), run at each holder's shift:
// reaction 184 back on the floor, the wave 161, the leap 176 keeping the speeds, the beam 216 paid with 64
// points.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "harness/guest_fixture.h"
#include "stage/held_at.h"

namespace beam_starters {

constexpr uint32_t B = 0x060C6000u;  // the beam fighter

struct beam_starter_run {
    guest_fixture f;
    explicit beam_starter_run(const stage_held_at &k) : f(k.m) { f.fill(B, B + 440, 0); }
    void run(uint32_t addr) {
        f.c.r[4] = B;
        f.run(addr);
    }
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
        uint32_t spend;  // R0 of the point spend
        std::string calls;
        uint8_t action, mode, crouch;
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
        for (uint32_t a : {C5, C6, C2, F}) r.f.stub(a);
        r.f.stub_ret(P, w.spend);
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

}  // namespace beam_starters

// The cases as a test of one suite for module k.
#define STAGE_BEAM_STARTERS_TESTS(suite, k)                                                                  \
    TEST(suite, Starters) {                                                                                  \
        beam_starters::Starters(k);                                                                          \
    }
