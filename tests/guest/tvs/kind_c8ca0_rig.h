// A kind 060C8CA0 fighter in test memory for its motion modes at TVS.BIN's addresses: the kernel's
// arithmetic, the allocator handing out a queue of objects (0 = no room), the object set-up sequence,
// the attribute copy and the sound cue as recorders.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "kernel_arith.h"
#include "runtime/sh2_unit.h"

namespace c8ca0_rig {

constexpr uint32_t F = GT_SCRATCH, O1 = GT_SCRATCH + 0x800, O2 = GT_SCRATCH + 0xA00;
constexpr uint32_t REQ = 0x060E2324, BOLT = 0x060E235C, CAMERA = 0x060E2150, COLOURS = 0x060E00E8;
constexpr uint32_t TABLE = 0x060B0000;  // the colour table that COLOURS + 12 names
constexpr uint32_t STAND = 0x0606BED0, FLY = 0x060C6916, JAGGED = 0x06070E92, STRAIGHT = 0x06071270,
                   EFFECT1 = 0x0607959A, ATTRS = 0x06070904, CYCLE = 0x060647FC, SPEND = 0x0606E8F8;
constexpr uint32_t RING = 0x0607CABA, BLAST = 0x0607D544, EMITTER = 0x0607E7D6, BEAM = 0x0607F510;
constexpr uint32_t SETUPS[5] = {0x0606E1CC, 0x0606E1D4, 0x0606E20A, 0x0606E22C, 0x0606E288};
constexpr uint32_t X = 0x00400000, Y = 0x00300000, Z = 0x00200000, GROUND = 0x00600000;
constexpr uint16_t C = 0x180;  // the kind's scale

struct rig {
    guest_fixture f{&tvs_module};
    std::deque<uint32_t> room;  // what the allocator returns, in turn (then 0)
    std::vector<uint32_t> handlers;

    explicit rig(uint8_t frame, uint16_t timer, uint8_t facing = 0) {
        tvs_stub_arith(f);
        f.stub_ret(k0::F_060094F4, 3);
        f.stub(k0::F_06009478, [this](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], 176u);
            EXPECT_EQ(c.r[5], 528u);
            EXPECT_EQ(c.r[6], 3u);
            handlers.push_back(c.r[7]);
            c.r[0] = room.empty() ? 0 : room.front();
            if (!room.empty()) room.pop_front();
        });
        for (uint32_t a : SETUPS) f.stub(a);
        for (uint32_t a : {ATTRS, k0::F_060082B4, JAGGED, STRAIGHT, EFFECT1, CYCLE, STAND, FLY}) f.stub(a);
        f.fill(O1, O2 + 0x140, 0x5A);
        for (uint32_t o : {O1, O2}) f.put16(o + 2, 1);  // running
        f.put32(F + 120, GROUND);
        f.put32(F + 124, X);
        f.put32(F + 128, Y);
        f.put32(F + 132, Z);
        f.put16(F + 160, 0x1C05);
        f.put16(F + 164, C);
        f.put16(F + 166, 0x100);
        f.put16(F + 168, 0x100);
        f.put16(F + 174, 40);
        f.put8(F + 187, facing);
        f.put8(F + 259, 3);
        f.put8(F + 261, 4);
        f.put32(COLOURS + 12, TABLE);
        at(frame, timer);
    }
    void at(uint8_t frame, uint16_t timer) {
        f.put8(F + 87, frame);
        f.put16(F + 84, timer);
        f.c.r[4] = F;
    }
    // M = D x word +166 with D = 2 x facing - 1.
    uint32_t m() const { return (2u * f.get8(F + 187) - 1u) * f.get16(F + 166); }
    std::vector<call_rec> to(uint32_t a) const {
        std::vector<call_rec> v;
        for (const call_rec &r : f.calls)
            if (r.addr == a) v.push_back(r);
        return v;
    }
    const call_rec &last() const { return f.calls.back(); }
    // Each object run through the set-up sequence in turn: the object, +76, +100, +120, +196.
    void expect_setups(const std::vector<uint32_t> &objs) const {
        const uint32_t offs[5] = {0, 76, 100, 120, 196};
        for (int i = 0; i < 5; ++i) {
            std::vector<uint32_t> want, got;
            for (uint32_t o : objs) want.push_back(o + offs[i]);
            for (const call_rec &r : to(SETUPS[i])) got.push_back(r.r[4]);
            EXPECT_EQ(got, want) << gt_hex(SETUPS[i]);
        }
    }
};

}  // namespace c8ca0_rig
