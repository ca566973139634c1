// A fighter kind's motion mode 32 as the stages that hold it run it at their own addresses: the end by
// the points, the frame-1 placed and linked objects, the frame-4 placed object with its stat copy by a
// tail call, the growth, the return points of the calls, and the entries inside the routine.
#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "guest/common/records.h"
#include "guest/common/stage_fighter_spawns.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"

namespace fighter_spawns {

constexpr uint32_t A = 0x060C1000u, O1 = 0x060C4000u, O2 = 0x060C4200u;

inline std::vector<call_rec> calls_of(const guest_fixture &f, uint32_t addr) {
    std::vector<call_rec> v;
    for (const call_rec &r : f.calls)
        if (r.addr == addr) v.push_back(r);
    return v;
}

struct spawn_rig {
    guest_fixture f;
    std::vector<uint32_t> objects{O1, O2};
    explicit spawn_rig(const sh2_module *m) : f(m) {
        for (uint32_t s :
             {game::F_0606C4EC, game::F_0606AA00, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A,
              game::F_0606CD5C, game::F_0606CDB8, game::F_0606F434, k0::F_060082B4})
            f.stub(s);
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = 3; });
        f.stub(k0::F_06009478, [this](sh2_ctx &c) {
            c.r[0] = objects.empty() ? 0u : objects.front();
            if (!objects.empty()) objects.erase(objects.begin());
        });
        f.fill(A, A + 440, 0);
        f.fill(O1, O1 + 320, 0xEE);
        f.fill(O2, O2 + 320, 0xEE);
        f.put32(A + act::X, 0x01000000);
        f.put32(A + act::HEIGHT, 0x00800000);
        f.put16(A + act::SCALE, 0x100);
        f.put16(A + act::SCALE_X, 0x100);
        f.put16(A + act::SCALE_Y, 0x100);
        f.put16(A + act::DEPTH_BIAS, 7);
        f.put8(A + act::STATS + 2, 3);
        f.c.r[4] = A;
    }
    size_t count(uint32_t a) const { return calls_of(f, a).size(); }
    // The frame as the head leaves it (ten words, the growth 48 at the top) with R8 to R14 set.
    void inside() {
        for (int k = 0; k < 9; ++k) f.push_arg(0x0A000000u + k);
        f.push_arg(48u << 16);
        f.c.r[14] = A;
        f.c.r[8] = 0xB0;
        f.c.r[9] = k0::F_060094F4;
        f.c.r[10] = 0x140;
        f.c.r[11] = k0::F_06009478;
        f.c.r[12] = 0x210;
    }
};

// Entered at the start of the routine at `at` of module m.
inline void fighter_spawns_cases(const sh2_module *m, uint32_t at) {
    for (int16_t points : {0, -1}) {
        SCOPED_TRACE(points);
        spawn_rig r(m);
        r.f.put8(A + act::ANIM_END, 1);
        r.f.put8(A + act::FRAME, 1);
        r.f.put16(A + act::GAUGE, (uint16_t)points);
        r.f.run(at);
        ASSERT_EQ(r.f.calls.size(), 1u) << "the end spawns nothing";
        EXPECT_EQ(gt_hex(r.f.calls[0].addr), gt_hex(points < 0 ? game::F_0606C4EC : game::F_0606AA00));
        EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A));
    }
    {
        // Frame 1, facing 0: the placed object 8.0 behind (smaller X) and 106.0 up, grown by 48; the
        // linked one; the calls' return points.
        spawn_rig r(m);
        r.f.put8(A + act::FRAME, 1);
        r.f.run(at);
        EXPECT_EQ(gt_hex(r.f.get32(O1 + obj::X)), "00F80000");
        EXPECT_EQ(gt_hex(r.f.get32(O1 + obj::HEIGHT)), "00160000");
        EXPECT_EQ(r.f.get16(O1 + obj::SCALE), 0x130u);
        EXPECT_EQ(r.f.get16(O1 + obj::DEPTH_BIAS), 8u);
        EXPECT_EQ(r.f.get16(O1 + act::MODE_TIMER), 16u);
        EXPECT_EQ(r.f.get16(O1 + obj::HEADING), 0u);
        EXPECT_EQ(r.f.get16(O1 + obj::COLOUR), 0x1850u);
        EXPECT_EQ(gt_hex(r.f.get32(O1 + obj::PARENT)), gt_hex(A));
        EXPECT_EQ(calls_of(r.f, k0::F_060082B4).at(0).r[4], 32u);
        EXPECT_EQ(r.f.get16(O2 + act::FRAME_TIMER), 54u);
        EXPECT_EQ(r.f.get16(O2 + obj::SCALE), 0x100u);
        EXPECT_EQ(r.f.get16(O2 + obj::DEPTH_BIAS), 7u);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::STATUS_OBJ)), gt_hex(O2));
        EXPECT_EQ(r.count(game::F_0606F434), 2u);
        const auto alloc = calls_of(r.f, k0::F_06009478);
        ASSERT_EQ(alloc.size(), 2u);
        EXPECT_EQ(gt_hex(alloc[0].r[7]), gt_hex(game::F_0607D306));
        EXPECT_EQ(gt_hex(alloc[1].r[7]), gt_hex(game::F_0607CBDA));
        EXPECT_EQ(alloc[0].r[4], 0xB0u);
        EXPECT_EQ(alloc[0].r[5], 0x210u);
        EXPECT_EQ(alloc[0].r[6], 3u);
        const uint32_t rets[] = {0xA6,  0xB0,  0xBC,  0xC4,  0xCC,  0xD4,  0xDC,  0x152, 0x158,
                                 0x15C, 0x166, 0x172, 0x17A, 0x182, 0x18A, 0x192, 0x1C4};
        ASSERT_EQ(r.f.calls.size(), std::size(rets));
        for (size_t k = 0; k < std::size(rets); ++k)
            EXPECT_EQ(gt_hex(r.f.calls[k].pr), gt_hex(at + rets[k])) << k;
        EXPECT_EQ(gt_hex(r.f.calls[2].r[4]), gt_hex(O1));
        EXPECT_EQ(gt_hex(r.f.calls[3].r[4]), gt_hex(O1 + 76));
        EXPECT_EQ(gt_hex(r.f.calls[6].r[4]), gt_hex(O1 + 196));
    }
    {
        // Frame 1 with no room for the placed one: no sound, the linked one still made.
        spawn_rig n(m);
        n.objects = {0, O2};
        n.f.put8(A + act::FRAME, 1);
        n.f.run(at);
        EXPECT_EQ(n.count(k0::F_060082B4), 0u);
        EXPECT_EQ(gt_hex(n.f.get32(A + act::STATUS_OBJ)), gt_hex(O2));
        // No room at all: the link kept.
        spawn_rig z(m);
        z.objects = {0, 0};
        z.f.put8(A + act::FRAME, 1);
        z.f.put32(A + act::STATUS_OBJ, 0x060C7000u);
        z.f.run(at);
        EXPECT_EQ(gt_hex(z.f.get32(A + act::STATUS_OBJ)), "060C7000");
        EXPECT_EQ(z.count(game::F_0606F434), 0u);
    }
    {
        // Frame 4, facing 1, growth 0xFF0: 32.0 toward smaller X, 76.0 up, the stat copy by a tail call.
        spawn_rig f4(m);
        f4.f.put8(A + act::FRAME, 4);
        f4.f.put8(A + act::FACING, 1);
        f4.f.put8(A + act::STATS + 2, 255);
        f4.f.run(at);
        EXPECT_EQ(gt_hex(f4.f.get32(O1 + obj::X)), "00E00000");
        EXPECT_EQ(gt_hex(f4.f.get32(O1 + obj::HEIGHT)), "00340000");
        EXPECT_EQ(f4.f.get16(O1 + obj::HEADING), 256u);
        EXPECT_EQ(f4.f.get16(O1 + act::MODE_TIMER), 32u);
        EXPECT_EQ(f4.f.get16(O1 + obj::SCALE), 0x10F0u);
        EXPECT_EQ(f4.f.get8(O1 + obj::FACING), 1u);
        EXPECT_EQ(gt_hex(f4.f.calls[0].pr), gt_hex(at + 0x1E2));
        EXPECT_EQ(gt_hex(f4.f.calls[1].pr), gt_hex(at + 0x230));
        EXPECT_EQ(gt_hex(f4.f.calls[6].pr), gt_hex(at + 0x25C));
        EXPECT_EQ(gt_hex(f4.f.calls.back().addr), gt_hex(game::F_0606F434));
        EXPECT_EQ(gt_hex(f4.f.calls.back().pr), gt_hex(f4.f.entry.pr));
        EXPECT_EQ(gt_hex(f4.f.calls.back().r[5]), gt_hex(O1));
    }
    // A later tick of frame 1, and frame 2: nothing.
    for (auto [frame, timer] : {std::pair{1, 1}, {2, 0}, {4, 3}}) {
        SCOPED_TRACE(frame);
        spawn_rig w(m);
        w.f.put8(A + act::FRAME, (uint8_t)frame);
        w.f.put16(A + act::FRAME_TIMER, (uint16_t)timer);
        w.f.run(at);
        EXPECT_TRUE(w.f.calls.empty());
    }
}

// The entries inside the routine at `at` that module m has (offsets past its start), each from its own
// address with the frame and the registers the guest has there, frame 4 on its first tick.
inline void fighter_spawns_inner(const sh2_module *m, uint32_t at, std::initializer_list<uint32_t> from) {
    for (uint32_t e : from) {
        SCOPED_TRACE(e);
        spawn_rig x(m);
        x.inside();
        x.f.put8(A + act::FRAME, 4);
        x.f.c.r[0] = act::FRAME_TIMER;
        x.f.c.r[3] = game::F_0606CCFC;
        x.f.c.r[4] = x.f.c.r[5] = x.f.c.r[13] = O2;
        if (e == SPAWNS_FIRST_CLEARS || e == SPAWNS_LAST_FIELDS) x.f.put8(A + act::FRAME, 9);
        if (e == SPAWNS_LAST_FIELDS) x.f.c.r[4] = A;
        x.f.run_raw(at + e);
        EXPECT_EQ(x.count(game::F_0606F434), e == SPAWNS_EXIT ? 0u : e == SPAWNS_FIRST_CLEARS ? 2u : 1u);
        if (e == SPAWNS_FIRST_CLEARS) {
            // the first beam's clears, fields, stats and sound, then the aura (O1); no frame 4.
            EXPECT_EQ(gt_hex(x.f.calls[0].addr), gt_hex(game::F_0606CCFC));
            EXPECT_EQ(gt_hex(x.f.calls[0].pr), gt_hex(at + 0xBC));
            EXPECT_EQ(gt_hex(x.f.calls[0].r[4]), gt_hex(O2));
            EXPECT_EQ(gt_hex(x.f.get32(O2 + obj::X)), "00F80000");
            EXPECT_EQ(x.f.get16(O2 + obj::SCALE), 0x130u) << "the growth from the frame";
            EXPECT_EQ(x.count(k0::F_060082B4), 1u);
            EXPECT_EQ(gt_hex(x.f.get32(A + act::STATUS_OBJ)), gt_hex(O1));
            EXPECT_EQ(x.count(game::F_0606CCFC), 2u);
        } else if (e == SPAWNS_LAST_FIELDS) {
            // no clear, no allocation: the fields of R13 and the tail call.
            EXPECT_EQ(x.f.calls.size(), 1u);
            EXPECT_EQ(gt_hex(x.f.get32(O2 + obj::X)), "01200000");
            EXPECT_EQ(x.f.get16(O2 + obj::HEADING), 256u);
            EXPECT_EQ(gt_hex(x.f.calls[0].r[5]), gt_hex(O2));
            EXPECT_EQ(gt_hex(x.f.calls[0].r[4]), gt_hex(A));
        } else if (e == SPAWNS_TESTS) {
            EXPECT_EQ(gt_hex(calls_of(x.f, k0::F_06009478).at(0).r[5]), "00000210");
            EXPECT_EQ(gt_hex(x.f.calls[0].pr), gt_hex(at + 0x1E2)) << "frame 4 only";
        }
        EXPECT_EQ(gt_hex(x.f.c.r[14]), "0A000000");
        EXPECT_EQ(gt_hex(x.f.c.r[8]), "0A000006");
        EXPECT_EQ(gt_hex(x.f.c.r[15]), gt_hex(GT_STACK_TOP));
    }
}

}  // namespace fighter_spawns
