// Shared set-up of the escort and effect object tests: an escort with its parent and an opponent, the
// kernel's arithmetic as the kernel computes it, and the spawns recorded.
#pragma once
#include <math.h>
#include <stdint.h>

#include <vector>

#include "guest/st043/st043.h"
#include "st043_rig.h"

namespace {

// Lays out one object, its parent and an opponent at fixed guest addresses and stubs routines that
// the code under test calls. The constructor leaves the object in state 1, undamaged, with its
// address in r4, so a test changes just the fields it is about and then runs the code through f.
// The spawner stubs copy each request at the moment of the call, and tests read those copies back
// afterwards. Tests that expect random draws supply the numbers themselves, and a draw too many
// fails the test.
constexpr uint32_t E = 0x060C6000u;       // the escort
constexpr uint32_t UP = 0x060C6200u;      // its parent
constexpr uint32_t OPP = 0x060C6400u;     // the nearest opponent
constexpr uint32_t PARAMS = 0x060C6600u;  // the parameter block of all three
constexpr uint32_t KID = 0x060C6800u;     // a child the allocator hands out

// One spawn request as the spawner saw it.
struct spawn_seen {
    uint32_t fn;
    uint32_t x, h, d;
    // These three are halfwords in the guest's request and the next three are bytes; all are
    // widened without sign.
    uint32_t scale, colour, order;
    uint32_t action, b54, facing;
};

// Several stubs capture this, so the rig has to stay where it was built: the stubs of a copy would
// still record into the first one.
struct escort_rig {
    guest_fixture f{&st043_module};
    std::vector<spawn_seen> spawns;
    std::vector<uint32_t> script_;
    size_t draws_ = 0;

    explicit escort_rig(uint8_t kind = 252) {
        f.fill(E, E + 384, 0);
        f.fill(UP, UP + 440, 0);
        f.fill(OPP, OPP + 440, 0);
        f.fill(PARAMS, PARAMS + 64, 0);
        // Filler other than zero exposes fields the code never writes: an untouched halfword reads
        // 0xEEEE in the child and 0x5A5A in the request.
        f.fill(KID, KID + 384, 0xEE);
        f.fill(game::SPAWN_REQUEST, game::SPAWN_REQUEST + 56, 0x5A);
        f.put16(E + obj::RUN, 3);
        f.put16(E + obj::STATE, 1);
        f.put32(E + obj::HANDLER, st043::F_0609F820);
        f.put32(E + obj::PARENT, UP);
        f.put32(E + obj::PARAMS, PARAMS);
        f.put8(E + act::ACTION, kind);
        f.put16(E + obj::SCALE, 0x100);
        f.put16(E + obj::STRETCH_X, 0x100);
        f.put16(E + obj::STRETCH_Y, 0x100);
        f.put16(E + act::DEPTH_BIAS, 7);
        // Points equal to their mirror mean there is no loss to pass to the parent.
        f.put16(E + act::POINTS, 9999);
        f.put16(E + act::POINTS_MAX, 9999);
        f.put32(UP + act::PARAMS, PARAMS);
        f.put32(OPP + act::PARAMS, PARAMS);
        f.put16(UP + act::GAUGE, 50);
        f.put32(PARAMS + 28, 0x00400000);  // the height: 64.0
        st043_runtime(f);
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        // Unsigned remainder of r1 by r0; a zero divisor gives 0 instead of dividing by zero on
        // the host.
        f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] % c.r[0] : 0; });
        // Length of a vector in 16.16 fixed point: 0x30000 and 0x40000 (3.0 and 4.0) give 0x50000
        // (5.0).
        f.stub(k0::F_060115A6, [](sh2_ctx &c) {
            const double a = (int32_t)c.r[4] / 65536.0, b = (int32_t)c.r[5] / 65536.0;
            c.r[0] = (uint32_t)(int32_t)(sqrt(a * a + b * b) * 65536.0);
        });
        // A full turn is 1024 units and 1.0 is 4096, so angle 256 gives 4096 and angle 128 gives
        // 2896, the fraction being cut off.
        f.stub(k0::F_06009764,
               [](sh2_ctx &c) { c.r[0] = (uint32_t)(int32_t)(4096 * sin(c.r[4] * M_PI / 512)); });
        f.stub(k0::F_06009772,
               [](sh2_ctx &c) { c.r[0] = (uint32_t)(int32_t)(4096 * cos(c.r[4] * M_PI / 512)); });
        f.stub(k0::F_060082B4);
        f.stub_ret(k0::F_060094F4, 3);
        f.stub_ret(k0::F_06009478, KID);
        for (uint32_t a : {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
                           game::F_0606CDB8, game::F_0606F434, game::F_0606E4F8, game::F_0606E338})
            f.stub(a);
        // Zeroes the words from VX up to and including MOTION_WORD in whichever object r4 points
        // at.
        f.stub(game::F_0606C612, [this](sh2_ctx &c) {
            for (uint32_t off = act::VX; off <= act::MOTION_WORD; off += 4) f.put32(c.r[4] + off, 0);
        });
        f.stub_ret(game::F_0606EA28, OPP);
        for (uint32_t fn : {game::F_060780CA, game::F_060783EC, game::F_06077FFC})
            f.stub(fn, [this, fn](sh2_ctx &c) {
                const uint32_t s = c.r[4];
                spawns.push_back({fn, f.get32(s + 4), f.get32(s + 8), f.get32(s + 12), f.get16(s + 42),
                                  f.get16(s + 50), f.get16(s + 46), f.get8(s + 52), f.get8(s + 54),
                                  f.get8(s + 55)});
                c.r[0] = 0;
            });
        f.c.r[4] = E;
    }
    // The random numbers drawn, in order.
    void script(const std::vector<uint32_t> &v) {
        // The draw counter is not reset here, so a second script set after some draws is entered
        // partway through.
        script_ = v;
        f.stub(k0::F_06012336, [this](sh2_ctx &c) {
            if (draws_ < script_.size())
                c.r[0] = script_[draws_];
            else
                ADD_FAILURE() << "random draw " << draws_ + 1 << " beyond the script";
            ++draws_;
        });
    }
    void place(uint32_t who, uint32_t x, uint32_t h, uint32_t d) {
        f.put32(who + act::X, x);
        f.put32(who + act::HEIGHT, h);
        f.put32(who + act::DEPTH, d);
    }
    size_t count(uint32_t fn) const { return calls_to(f, fn).size(); }
    // The spawns by one spawner.
    std::vector<spawn_seen> spawned(uint32_t fn) const {
        std::vector<spawn_seen> v;
        for (const spawn_seen &s : spawns)
            if (s.fn == fn) v.push_back(s);
        return v;
    }
    int32_t s32(uint32_t a) const { return (int32_t)f.get32(a); }
    // Sign-extends the halfword, so 0xFFFA reads as -6.
    int32_t s16(uint32_t a) const { return (int16_t)f.get16(a); }
};

}  // namespace
