// The rig of the tactic routines' tests (types 8360, 8760, 89E0, 8460, 8CE0, 8BE0): a control record, me
// and the target placed by the distances of a row, every draw scripted, the chance test and the facing
// correction stubbed; a row names the pad words and the done flag it expects, and whether the facing
// correction ran.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"

namespace p23f {

constexpr uint32_t CTL = GT_SCRATCH, ME = GT_SCRATCH + 0x200, OP = GT_SCRATCH + 0x600;
const uint32_t TURN = vs::F_0606FFF6, CHANCE = vs::F_06070050, ABS = k0::F_0601BBBC, RANDOM = k0::F_06012336;
constexpr uint32_t G = 0x04000000u;  // both floors
constexpr uint32_t F16 = 0x100000;   // 16.0
constexpr uint16_t PADS = 0x0F0F;    // the pad words before the run
constexpr uint16_t K = PADS;         // a pad word left as it was

struct place {
    int32_t dx;      // target.x - me.x
    uint32_t dz;     // target.z - me.z
    int32_t ay, oy;  // heights of me and the target above the floor G (positive = higher)
    uint8_t facing = 0, action = 30;
    int16_t gauge = 0;
};

struct outcome {
    const char *name;
    place at;
    std::vector<uint32_t> draws;
    uint16_t held, pressed, changed;  // K: unchanged
    uint32_t slot;                    // the done flag set, 0 for none
    bool turned;
    uint32_t chance = 1;  // R0 of the chance test
};

inline void put_pair(guest_fixture &f, const place &p) {
    f.stub(ABS, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    f.put32(CTL + ctl::ACTOR, ME);
    f.put32(CTL + ctl::OPPONENT, OP);
    f.put32(ME + act::FLOOR, G);
    f.put32(OP + act::FLOOR, G);
    f.put32(ME + act::HEIGHT, G - (uint32_t)p.ay);
    f.put32(OP + act::HEIGHT, G - (uint32_t)p.oy);
    f.put32(ME + act::X, 0x01000000);
    f.put32(OP + act::X, 0x01000000 + (uint32_t)p.dx);
    f.put32(ME + act::DEPTH, 0x00100000);
    f.put32(OP + act::DEPTH, 0x00100000 + p.dz);
    f.put8(ME + act::FACING, p.facing);
    f.put8(ME + act::ACTION, p.action);
    f.put16(ME + act::GAUGE, (uint16_t)p.gauge);
    for (uint32_t off : {act::HELD, act::PRESSED, act::CHANGED}) f.put16(ME + off, PADS);
    f.c.r[4] = CTL;
}

// Runs the rows on a tactic routine whose code spans [entry, end): only the pad words and the done flags
// may change, every call returns inside the routine, the chance test and the correction get me (and the
// target).
inline void run_tactic(uint32_t entry, uint32_t end, const outcome *rows, size_t n) {
    for (size_t i = 0; i < n; ++i) {
        const outcome &r = rows[i];
        SCOPED_TRACE(gt_hex(entry) + ": " + r.name);
        guest_fixture f(&vs_module);
        f.stub(TURN);
        f.stub_ret(CHANCE, r.chance);
        size_t next = 0;
        f.stub(RANDOM, [&](sh2_ctx &c) {
            c.r[0] = next < r.draws.size() ? r.draws[next] : 0xDEAD;
            ++next;
        });
        put_pair(f, r.at);
        f.run(entry);
        EXPECT_EQ(next, r.draws.size()) << "draws";
        EXPECT_EQ(gt_hex(f.get16(ME + act::HELD)), gt_hex(r.held));
        EXPECT_EQ(gt_hex(f.get16(ME + act::PRESSED)), gt_hex(r.pressed));
        EXPECT_EQ(gt_hex(f.get16(ME + act::CHANGED)), gt_hex(r.changed));
        for (uint32_t s = 0; s < 32; ++s)
            EXPECT_EQ(f.get8(ME + 290 + 4 * s), s == r.slot && r.slot != 0 ? 1u : 0u) << "slot " << s;
        bool turned = false;
        for (const call_rec &c : f.calls) {
            EXPECT_TRUE(c.pr >= entry && c.pr < end) << "return point " << gt_hex(c.pr);
            if (c.addr == CHANCE) {
                EXPECT_EQ(c.r[4], ME);
            }
            if (c.addr != TURN) continue;
            turned = true;
            EXPECT_EQ(c.r[4], ME);
            EXPECT_EQ(c.r[5], OP);
        }
        EXPECT_EQ(turned, r.turned);
        f.expect_ram_only(
            {{ME + act::COMMANDS, ME + act::COMMANDS + 128}, {ME + act::HELD, ME + act::CHANGED + 2}});
    }
}

}  // namespace p23f
