// The fixed object of ST032.BIN's fifth kind (its second type), which ST032.BIN holds at the model's
// addresses and ST112.BIN (its destructible actor) 0x4710 lower, one body for both: the per-frame hold,
// the motion step's bolts and sparks by the points left, and the defeat (debris, the shot, the removal).
// Each module's test names its module and shift and runs these cases.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/common/stage.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"
#include "stage/held_at.h"

namespace stage_destructible_cases {

// The kernel's arithmetic routines as stubs.
inline void math(guest_fixture &f) {
    f.stub(k0::F_0601B6A0, [](sh2_ctx &c) {
        c.r[0] = c.r[0] == 0 ? 0u : (uint32_t)((int64_t)(int32_t)c.r[1] / (int32_t)c.r[0]);
    });
    f.stub(k0::F_0601B7A4, [](sh2_ctx &c) {
        c.r[0] = c.r[0] == 0 ? 0u : (uint32_t)((int64_t)(int32_t)c.r[1] % (int32_t)c.r[0]);
    });
    f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[0] == 0 ? 0u : c.r[1] % c.r[0]; });
    f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
}

constexpr uint32_t A = 0x060C5000u, SHOT = 0x06033000u;
const uint32_t BOLT = game::F_0606F9C2, SPARK = game::F_060780CA, DEBRIS = game::F_060787A4;

struct scripted {
    std::vector<uint32_t> draws;
    size_t drawn = 0;
};

inline std::vector<uint32_t> order(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &c : f.calls)
        if (c.addr != 0x06012336u && c.addr != k0::F_0601B86C && c.addr != k0::F_0601BBBC &&
            c.addr != k0::F_0601B6A0 && c.addr != k0::F_0601B7A4)
            v.push_back(c.addr);
    return v;
}

inline void actor(guest_fixture &f, scripted &s, uint32_t points, uint32_t full, uint32_t mode) {
    f.fill(A, A + 440, 0);
    f.put32(A + act::X, 0x00500000u);
    f.put32(A + act::HEIGHT, 0x00300000u);
    f.put32(A + act::DEPTH, 0x00120000u);
    f.put16(A + act::SCALE_X, 2);
    f.put16(A + act::SCALE_Y, 3);
    f.put16(A + act::SCALE, 0x0120);
    f.put16(A + act::DEPTH_BIAS, 7);
    f.put8(A + act::FACING, 1);
    f.put8(A + act::BIT, 6);
    f.put16(A + act::POINTS, points);
    f.put16(A + act::POINTS_MAX, full);
    f.put8(A + act::MOTION, mode);
    f.fill(game::SPAWN_REQUEST, game::SPAWN_REQUEST + 56, 0xEE);
    f.fill(game::EFFECT_REQUEST, game::EFFECT_REQUEST + 28, 0xEE);
    math(f);
    f.stub(0x06012336u, [&s](sh2_ctx &x) {
        ASSERT_LT(s.drawn, s.draws.size()) << "a draw beyond the script";
        x.r[0] = s.draws[s.drawn++];
    });
    for (uint32_t a :
         {BOLT, SPARK, DEBRIS, k0::F_060082B4, game::F_0606943C, game::F_0606CCFC, game::F_0606CD04,
          game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8, game::F_0606F434})
        f.stub(a);
    f.stub_ret(k0::F_060094F4, 3);
    f.stub_ret(k0::F_06009478, SHOT);
    f.c.r[4] = A;
}

// The divisors of the rolls follow the points: (points << 8) / full, at least 1 for the bolts and 8 for
// the sparks.
inline void crackle(const stage_held_at &K) {
    struct row {
        const char *name;
        uint32_t points, full;
        std::vector<uint32_t> draws;
        std::vector<uint32_t> divisors;  // of the three rolls
        std::vector<uint32_t> attrs;     // one per bolt
        bool spark;
    };
    const row rows[] = {
        {"one short of full: 255", 999, 1000, {255, 7, 1, 3}, {255, 6, 255, 255}, {82}, false},
        {"20 of 1000: 5 and 8", 20, 1000, {10, 11, 4, 16, 0x25, 50, 1}, {5, 6, 5, 8, 48}, {86}, true},
        {"beaten: every bolt, sparks 1 in 8",
         0xFFFB,
         1000,
         {0, 0, 7, 2, 1},
         {1, 6, 1, 6, 8},
         {81, 83},
         false},
        {"full value 0: the division gives 0", 0xFFFB, 0, {1, 0, 0, 1, 9}, {1, 6, 1, 6, 8}, {81, 82}, false},
        {"full: nothing", 1000, 1000, {}, {}, {}, false},
        {"above full: nothing", 1200, 1000, {}, {}, {}, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(K.m);
        scripted s{w.draws};
        actor(f, s, w.points, w.full, 2);
        std::vector<uint32_t> attrs, divisors;
        f.stub(BOLT, [&](sh2_ctx &x) {
            EXPECT_EQ(gt_hex(x.r[4]), gt_hex(game::EFFECT_REQUEST));
            attrs.push_back(f.get16(game::EFFECT_REQUEST + 24));
        });
        f.stub(k0::F_0601B86C, [&](sh2_ctx &x) {
            divisors.push_back(x.r[0]);
            x.r[0] = x.r[1] % x.r[0];
        });
        f.run(K.at(stg::F_060A4C4C));
        EXPECT_EQ(s.drawn, w.draws.size());
        EXPECT_EQ(attrs, w.attrs);
        EXPECT_EQ(divisors, w.divisors);
        std::vector<uint32_t> want(w.attrs.size(), BOLT);
        if (w.spark) want.insert(want.end(), {k0::F_060082B4, SPARK});
        want.push_back(game::F_0606943C);
        EXPECT_EQ(order(f), want);
        EXPECT_EQ(gt_hex(f.calls.back().pr), gt_hex(SH2_SENTINEL_PR));
        if (!w.draws.empty()) {
            EXPECT_EQ(gt_hex(f.get32(game::EFFECT_REQUEST + 4)), "002EE000");   // 3 x 0x6000 above
            EXPECT_EQ(gt_hex(f.get32(game::EFFECT_REQUEST + 16)), "002FA000");  // 3 x 0x2000 above
            EXPECT_EQ(f.get16(game::EFFECT_REQUEST + 26), 4u);
        }
        if (w.spark) {
            for (const call_rec &k : f.calls) {
                if (k.addr == k0::F_060082B4) {
                    EXPECT_EQ(k.r[4], 30u);
                }
            }
            EXPECT_EQ(gt_hex(f.get32(game::SPAWN_REQUEST + 4)), "00501600");  // L = -11, facing 1
            EXPECT_EQ(gt_hex(f.get32(game::SPAWN_REQUEST + 8)), "002F6A00");  // H = 50, 3 units each
            EXPECT_EQ(gt_hex(f.get32(game::SPAWN_REQUEST + 12)), "00120000");
            EXPECT_EQ(f.get16(game::SPAWN_REQUEST + 42), 0x120u);
            EXPECT_EQ(f.get8(game::SPAWN_REQUEST + 52), 9u);
            EXPECT_EQ(f.get8(game::SPAWN_REQUEST + 54), 0u);
            EXPECT_EQ(f.get16(game::SPAWN_REQUEST + 50), 0x1850u);
            EXPECT_EQ(f.get8(game::SPAWN_REQUEST + 55), 1u);
            EXPECT_EQ(f.get16(game::SPAWN_REQUEST + 46), 8u);
        } else {
            EXPECT_EQ(f.get16(game::SPAWN_REQUEST + 50), 0xEEEEu);
        }
    }
}

// The defeat (mode 17), at full points so that no roll runs first.
inline void defeat(const stage_held_at &K) {
    struct row {
        const char *name;
        uint32_t end, frame, timer;
        std::vector<uint32_t> draws;
        std::vector<uint32_t> calls;
    };
    const row rows[] = {
        {"the end: removed", 1, 1, 0, {}, {}},
        {"step 0, timer 0: debris", 0, 0, 0, {0x25, 50}, {k0::F_060082B4, DEBRIS, DEBRIS, DEBRIS}},
        {"step 0, timer 4: debris", 0, 0, 4, {0x25, 50}, {k0::F_060082B4, DEBRIS, DEBRIS, DEBRIS}},
        {"step 0, timer 2: none", 0, 0, 2, {}, {}},
        {"step 0, timer 3: none", 0, 0, 3, {}, {}},
        {"step 0, timer -1: none", 0, 0, 0xFFFF, {}, {}},
        {"step 1, timer 1: none", 0, 1, 1, {}, {}},
        {"step 2, timer 0: none", 0, 2, 0, {}, {}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(K.m);
        scripted s{w.draws};
        actor(f, s, 1000, 1000, 17);
        f.put8(A + act::ANIM_END, w.end);
        f.put8(A + act::FRAME, w.frame);
        f.put16(A + act::FRAME_TIMER, w.timer);
        f.put16(A + act::STATE, 1);
        f.run(K.at(stg::F_060A4C4C));
        EXPECT_EQ(s.drawn, w.draws.size());
        EXPECT_EQ(order(f), w.calls);
        EXPECT_EQ(f.get16(A + act::STATE), w.end ? 2u : 1u);
        if (!w.calls.empty()) {
            EXPECT_EQ(gt_hex(f.get32(game::SPAWN_REQUEST + 4)), "00501600");
            EXPECT_EQ(gt_hex(f.get32(game::SPAWN_REQUEST + 8)), "002F6A00");
            EXPECT_EQ(gt_hex(f.get32(game::SPAWN_REQUEST + 16)), "0000C000");
            EXPECT_EQ(gt_hex(f.get32(game::SPAWN_REQUEST + 20)), "0000C000");
            EXPECT_EQ(gt_hex(f.get32(game::SPAWN_REQUEST + 24)), "0000C000");
            EXPECT_EQ(f.get8(game::SPAWN_REQUEST + 52), 66u);
            EXPECT_EQ(f.get16(game::SPAWN_REQUEST + 50), 0x1840u);
            EXPECT_EQ(f.get16(game::SPAWN_REQUEST + 46), 7u);  // the bias as it is
            for (const call_rec &k : f.calls) {
                if (k.addr == k0::F_060082B4) {
                    EXPECT_EQ(k.r[4], 23u);
                }
            }
        }
    }
}

// Step 1's first frame: the shot, filled field by field, then sound 24 as the tail.
inline void defeat_shot(const stage_held_at &K) {
    for (const bool room : {true, false}) {
        SCOPED_TRACE(room ? "a free record" : "none free");
        guest_fixture f(K.m);
        scripted s{};
        actor(f, s, 1000, 1000, 17);
        if (!room) f.stub_ret(k0::F_06009478, 0);
        f.fill(SHOT, SHOT + 320, 0xEE);
        f.put8(A + act::FRAME, 1);
        f.put16(A + act::SCALE, 0xFFF9);  // -7: -224 / 256 truncates to 0
        f.put8(A + 266, 0x11);
        f.run(K.at(stg::F_060A4C4C));
        if (!room) {
            EXPECT_EQ(order(f), (std::vector<uint32_t>{k0::F_060094F4, k0::F_06009478}));
            continue;
        }
        const std::vector<uint32_t> want = {k0::F_060094F4,   k0::F_06009478,   game::F_0606CCFC,
                                            game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
                                            game::F_0606CDB8, game::F_0606F434, k0::F_060082B4};
        ASSERT_EQ(order(f), want);
        EXPECT_EQ(f.calls[0].r[4], 320u);
        EXPECT_EQ(gt_hex(f.calls[1].r[7]), gt_hex(game::F_0607B5EA));
        EXPECT_EQ(gt_hex(f.calls[6].r[4]), gt_hex(SHOT + 196));
        EXPECT_EQ(gt_hex(f.calls[7].r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(f.calls[7].r[5]), gt_hex(SHOT));
        EXPECT_EQ(f.calls[8].r[4], 24u);
        EXPECT_EQ(gt_hex(f.calls[8].pr), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(f.get8(SHOT + obj::KIND), 1u);
        EXPECT_EQ(f.get8(SHOT + obj::ANIMATION), 11u);
        EXPECT_EQ(f.get8(SHOT + obj::STEP), 44u);
        EXPECT_EQ(f.get16(SHOT + obj::COLOUR), 0x1840u);
        EXPECT_EQ(gt_hex(f.get32(SHOT + obj::X)), "00500000");
        EXPECT_EQ(gt_hex(f.get32(SHOT + obj::HEIGHT)), "002F2800");  // 3 x 0x4800 above
        EXPECT_EQ(gt_hex(f.get32(SHOT + obj::DEPTH)), "00120000");
        for (uint32_t o : {obj::VX, obj::VHEIGHT, obj::VDEPTH, obj::AX, obj::AHEIGHT})
            EXPECT_EQ(f.get32(SHOT + o), 0u);
        EXPECT_EQ(f.get32(SHOT + obj::ADEPTH), 0u);
        EXPECT_EQ(f.get16(SHOT + obj::LIFE), 0x40u);
        EXPECT_EQ(f.get8(SHOT + obj::FACING), 1u);
        EXPECT_EQ(f.get16(SHOT + obj::DEPTH_BIAS), 8u);
        EXPECT_EQ(f.get16(SHOT + obj::SCALE), 0xFFF9u);
        EXPECT_EQ(f.get8(SHOT + obj::BIT), 6u);
        EXPECT_EQ(f.get8(SHOT + obj::SAVED_SIDE), 0xFEu);
        EXPECT_EQ(gt_hex(f.get32(SHOT + obj::PARENT)), gt_hex(A));
    }
}

// The second type: stun words at 9999, the side copied, held at its start while not beaten, its
// defeat on a pending reaction once beaten.
inline void per_frame(const stage_held_at &K) {
    struct row {
        const char *name;
        uint32_t points, reaction;
        bool restored, defeat;
    };
    const row rows[] = {
        {"not beaten, a reaction: pulled back, no defeat", 0, 5, true, false},
        {"beaten, no reaction", 0xFFFF, 0, false, false},
        {"beaten, a reaction: the defeat", 0x8000, 1, false, true},
        {"full, nothing pending", 100, 0, true, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(K.m);
        f.fill(A, A + 440, 0xAA);
        f.c.r[4] = A;
        f.stub(K.at(stg::F_060A496E));
        f.put16(A + act::POINTS, w.points);
        f.put8(A + act::REACTION, w.reaction);
        f.put8(A + act::SIDE, 3);
        f.put32(A + 216, 0x00123456u);
        f.put32(A + 224, 0x00654321u);
        f.run(K.at(stg::F_060A4E70));
        EXPECT_EQ(f.get16(A + act::STUN), 9999u);
        EXPECT_EQ(f.get16(A + act::STUN_MAX), 9999u);
        EXPECT_EQ(f.get8(A + act::SAVED_SIDE), 3u);
        EXPECT_EQ(gt_hex(f.get32(A + act::X)), w.restored ? "00123456" : "AAAAAAAA");
        EXPECT_EQ(gt_hex(f.get32(A + act::HEIGHT)), w.restored ? "00654321" : "AAAAAAAA");
        ASSERT_EQ(f.calls.size(), w.defeat ? 1u : 0u);
        if (w.defeat) {
            EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(K.at(stg::F_060A496E)));
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(SH2_SENTINEL_PR));
        }
    }
}

}  // namespace stage_destructible_cases
