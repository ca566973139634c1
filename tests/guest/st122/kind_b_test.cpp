// Kind B's own rows: its ground button check as a table of cases, and the points of its held setters and
// frame routines the stage is entered at, each under the frame the guest has there.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st122/module.h"
#include "guest/st122/st122.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = 0x060C1000u;
constexpr uint32_t SLOT2 = 298, SLOT3 = 302, SLOT4 = 306;

struct kind_b_rig {
    guest_fixture f{&st122_module};
    explicit kind_b_rig(const std::vector<uint32_t> &stubs) {
        for (uint32_t a : stubs) f.stub(a);
        f.fill(A, A + 440, 0);
    }
    std::vector<uint32_t> called() const {
        std::vector<uint32_t> v;
        for (const call_rec &c : f.calls) v.push_back(c.addr);
        return v;
    }
    // An inner entry under `frame` words pushed (the last on top), R14 = the actor.
    uint32_t run_inside(uint32_t entry, std::initializer_list<uint32_t> frame) {
        for (uint32_t v : frame) f.push_arg(v);
        if (f.c.r[14] == 0 || f.c.r[14] >= 0x06000000u) f.c.r[14] = A;
        return f.run_raw(entry);
    }
};

TEST(St122KindBGround, ButtonsSlotsAndGauge) {
    const uint32_t DASH = st122::F_0609F532, BACK = st122::F_0609F564, CHARGE = st122::F_0609F5F6,
                   A160 = st122::F_0609F716, A161 = st122::F_0609F746, A162 = st122::F_0609F79C,
                   A163 = st122::F_0609F7CC, A168 = st122::F_0609F7FC, A169 = st122::F_0609F82C,
                   BOX = game::F_0606E0E0;
    struct row {
        const char *name;
        uint8_t action;
        std::vector<uint32_t> slots;
        uint16_t held, pressed;
        int16_t gauge, gauge_max;
        uint32_t r0;
        std::vector<uint32_t> calls;
        int facing;
    };
    // clang-format off
    const row rows[] = {
        {"slot 2: the dash at facing 0", 16, {SLOT2, SLOT3}, 0, 0, 0, 0, 1, {DASH}, 0},
        {"slot 3: the dash at facing 1", 16, {SLOT3}, 0, 0, 0, 0, 1, {DASH}, 1},
        {"slot 4: the backward dash keeps the facing", 16, {SLOT4}, 0, 0, 0, 0, 1, {BACK}, -1},
        {"in action 23 slots 2 and 3 wait", 23, {SLOT2, SLOT3, SLOT4}, 0, 0, 0, 0, 1, {BACK}, -1},
        {"in action 24 slot 4 waits", 24, {SLOT4}, 0, 4, 0, 0, 1, {A160}, -1},
        {"no direction, 0x0001", 16, {}, 0, 5, 0, 0, 1, {A162}, -1},
        {"a side, 0x0001", 16, {}, 0x40, 1, 0, 0, 1, {A163}, -1},
        {"a side, 0x0004: 161 and its box", 16, {}, 0x80, 4, 0, 0, 1, {A161, BOX}, -1},
        {"down, 0x0001", 16, {}, 0x20, 1, 0, 0, 1, {A162}, -1},
        {"down, 0x0004", 16, {}, 0x20, 4, 0, 0, 1, {A168}, -1},
        {"down and left, 0x0004: 169", 16, {}, 0x60, 4, 0, 0, 1, {A169}, -1},
        {"down and right, 0x0001: 163", 16, {}, 0xA0, 1, 0, 0, 1, {A163}, -1},
        {"up: nothing", 16, {}, 0x10, 5, 0, 0, 0, {}, -1},
        {"the gauge charge below the maximum", 16, {}, 0x0004, 0, 10, 11, 1, {CHARGE}, -1},
        {"no charge at the maximum", 16, {}, 0x0004, 0, 11, 11, 0, {}, -1},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        kind_b_rig r({DASH, BACK, CHARGE, A160, A161, A162, A163, A168, A169, BOX});
        r.f.fill(game::BOX_REQUEST, game::BOX_REQUEST + 24, 0xEE);
        r.f.put8(A + act::ACTION, w.action);
        r.f.put8(A + act::FACING, 7);
        for (uint32_t s : w.slots) r.f.put8(A + s, 1);
        r.f.put16(A + act::HELD, w.held);
        r.f.put16(A + act::PRESSED, w.pressed);
        r.f.put16(A + act::GAUGE, (uint16_t)w.gauge);
        r.f.put16(A + act::GAUGE_MAX, (uint16_t)w.gauge_max);
        r.f.c.r[4] = A;
        r.f.run(st122::F_060A2F6A);
        EXPECT_EQ(r.f.c.r[0], w.r0);
        EXPECT_EQ(r.called(), w.calls);
        EXPECT_EQ(r.f.get8(A + act::FACING), w.facing < 0 ? 7 : w.facing);
        if (!w.calls.empty() && (w.calls[0] == DASH || w.calls[0] == BACK)) {
            const uint32_t used = w.calls[0] == BACK ? SLOT4 : w.facing == 0 ? SLOT2 : SLOT3;
            EXPECT_EQ(r.f.get8(A + used), 0u) << "the slot taken is cleared";
        }
        if (w.calls.size() == 2) {
            EXPECT_EQ(gt_hex(r.f.calls[1].r[5]), gt_hex(game::BOX_REQUEST));
            const uint16_t geometry[] = {8, 0xFFC4, 0, 32, 4, 8, 32, 0, 0};
            EXPECT_EQ(r.f.get8(game::BOX_REQUEST + 4), 184u);
            EXPECT_EQ(r.f.get8(game::BOX_REQUEST + 5), 26u);
            for (int i = 0; i < 9; ++i) EXPECT_EQ(r.f.get16(game::BOX_REQUEST + 6 + 2 * i), geometry[i]) << i;
        }
    }
}

TEST(St122KindBFrame, InnerEntries) {
    // 0609F5FC, the action 52 setter from its call of the reset in R3 (R4 = the actor, R14 and PR pushed):
    // R14 = the actor, the reset through R3, the speeds cleared, action 52 in mode 30.
    {
        kind_b_rig r({game::F_0606C5F0, game::F_0606C612});
        r.f.put8(A + act::ACTION, 9);
        r.f.c.r[3] = game::F_0606C5F0, r.f.c.r[4] = A, r.f.c.r[14] = 0x0BADu;
        EXPECT_EQ(gt_hex(r.run_inside(0x0609F5FCu, {0xA5A5000Eu, 0xA5A50010u})), "A5A50010");
        EXPECT_EQ(r.f.get8(A + act::ACTION), 52u);
        EXPECT_EQ(r.f.get8(A + act::MOTION), 30u);
        ASSERT_EQ(r.f.calls.size(), 2u);
        EXPECT_EQ(r.f.calls[0].addr, game::F_0606C5F0);
        EXPECT_EQ(gt_hex(r.f.calls[1].r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(r.f.c.r[14]), "A5A5000E");
    }
    // 060A0104, the double strike's first allocation after its record count (R0 = the count, R4 = 0xB0, R5 =
    // 0x210, R12 = 0, R14 = the actor, R14, R13, R12, PR and MACL pushed): the strike and its sound, or,
    // with no room, nothing more; no second count.
    for (uint32_t child : {0x060C2000u, 0u}) {
        SCOPED_TRACE(child ? "the strike" : "no room");
        kind_b_rig r({game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
                      game::F_0606CDB8, game::F_0606F434, k0::F_060082B4, k0::F_060094F4});
        r.f.stub(k0::F_06009478, [child](sh2_ctx &c) { c.r[0] = child; });
        if (child) r.f.fill(child, child + 320, 0);
        r.f.put8(A + act::FRAME, 2);
        r.f.put16(A + act::FRAME_TIMER, 0);
        r.f.c.r[0] = 3, r.f.c.r[4] = 0xB0, r.f.c.r[5] = 0x210, r.f.c.r[12] = 0;
        EXPECT_EQ(gt_hex(r.run_inside(0x060A0104u,
                                      {0xA5A5000Eu, 0xA5A5000Du, 0xA5A5000Cu, 0xA5A50010u, 0xA5A50011u})),
                  "A5A50010");
        EXPECT_EQ(gt_hex(r.f.c.r[13]), "A5A5000D");
        EXPECT_EQ(gt_hex(r.f.c.r[12]), "A5A5000C");
        ASSERT_FALSE(r.f.calls.empty());
        EXPECT_EQ(r.f.calls[0].addr, k0::F_06009478);
        EXPECT_EQ(r.f.calls[0].r[6], 3u);
        EXPECT_EQ(gt_hex(r.f.calls[0].r[7]), "0607D306");
        EXPECT_EQ(r.f.calls[0].r[4], 0xB0u);
        const auto called = r.called();
        EXPECT_EQ(std::count(called.begin(), called.end(), k0::F_060094F4), 0);
        EXPECT_EQ(std::count(called.begin(), called.end(), k0::F_060082B4), child ? 1 : 0);
        EXPECT_EQ(r.f.calls.size(), child ? 8u : 1u);
    }
    // 0609FAB8: after the payment, R0 = 0 starts action 226, R0 = 1 changes nothing.
    for (uint32_t r0 : {0u, 1u}) {
        SCOPED_TRACE("R0 " + std::to_string(r0));
        kind_b_rig r({game::F_0606C5F0, game::F_0606C612});
        r.f.put8(A + act::ACTION, 9);
        r.f.c.r[0] = r0;
        EXPECT_EQ(gt_hex(r.run_inside(0x0609FAB8u, {0xA5A5000Eu, 0xA5A50010u})), "A5A50010");
        EXPECT_EQ(r.f.get8(A + act::ACTION), r0 ? 9u : 226u);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::MOTION_WORD)), r0 ? "00000000" : "00300000");
        EXPECT_EQ(r.f.calls.size(), r0 ? 0u : 2u);
    }
    // 060A2F40: the walk check's facing-1 walk, the stand from a walk, or a return.
    struct walk {
        uint32_t held, facing, action, to;
    };
    for (const walk &w : {walk{0x40, 1, 16, game::F_0606AB1C}, walk{0x40, 0, 16, 0}, walk{0x50, 1, 1, 0},
                          walk{0x00, 1, 22, game::F_0606AA00}}) {
        SCOPED_TRACE("held " + gt_hex(w.held) + " action " + std::to_string(w.action));
        kind_b_rig r({game::F_0606AB1C, game::F_0606AA00});
        r.f.c.r[4] = A, r.f.c.r[5] = w.held, r.f.c.r[6] = w.facing, r.f.c.r[14] = w.action;
        r.run_inside(0x060A2F40u, {0xA5A5000Eu});
        EXPECT_EQ(gt_hex(r.f.c.r[14]), "A5A5000E") << "R14 popped";
        const std::vector<uint32_t> want = w.to ? std::vector<uint32_t>{w.to} : std::vector<uint32_t>{};
        EXPECT_EQ(r.called(), want);
    }
    // 060A3318: the check step from the ground button check (R0 = the flags).
    struct checks {
        uint32_t flags, ground_r0;
        std::vector<uint32_t> calls;
    };
    for (const checks &w :
         {checks{0x0A, 0, {st122::F_060A2F6A, st122::F_060A3138}}, checks{0x0A, 1, {st122::F_060A2F6A}},
          checks{0x08, 0, {st122::F_060A3138}}, checks{0x00, 0, {}}}) {
        SCOPED_TRACE("flags " + gt_hex(w.flags));
        kind_b_rig r({st122::F_060A3138});
        r.f.stub_ret(st122::F_060A2F6A, w.ground_r0);
        r.f.put8(A + act::CHECKS, w.flags);
        r.f.c.r[0] = w.flags;
        EXPECT_EQ(gt_hex(r.run_inside(0x060A3318u, {0xA5A5000Eu, 0xA5A50010u})), "A5A50010");
        EXPECT_EQ(r.called(), w.calls);
    }
    // 060A33CE: mode 31's case block, then the re-run of the check step.
    for (uint8_t rerun : {0, 1}) {
        SCOPED_TRACE("re-run " + std::to_string(rerun));
        kind_b_rig r({st122::F_0609FF7A, st122::F_060A32E8});
        r.f.put8(A + act::RERUN, rerun);
        EXPECT_EQ(gt_hex(r.run_inside(0x060A33CEu, {0xA5A5000Eu, 0xA5A50010u})), "A5A50010");
        const std::vector<uint32_t> one = {st122::F_0609FF7A}, both = {st122::F_0609FF7A, st122::F_060A32E8};
        EXPECT_EQ(r.called(), rerun ? both : one);
        EXPECT_EQ(r.f.get8(A + act::RERUN), 0u);
    }
    // 060A3F08: the spawner after its allocation: the object's blocks and the record's copy, R0 = the
    // object; none allocated (T = 1), R0 = 0 and no call.
    for (bool none : {false, true}) {
        SCOPED_TRACE(none ? "no object" : "an object");
        const uint32_t O = 0x060C6000u, D = game::SPAWN_REQUEST;
        kind_b_rig r({game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C});
        r.f.fill(O, O + 212, 0xEE);
        r.f.fill(D, D + 56, 0);
        r.f.put32(D + 0, 0x060C7000u), r.f.put32(D + 4, 0x111), r.f.put16(D + 50, 0x1850),
            r.f.put8(D + 55, 1);
        r.f.c.r[14] = none ? 0 : O, r.f.c.r[13] = D, r.f.c.t = none;
        for (uint32_t v : {0xA5A5000Eu, 0xA5A5000Du, 0xA5A50010u}) r.f.push_arg(v);
        EXPECT_EQ(gt_hex(r.f.run_raw(0x060A3F08u)), "A5A50010");
        EXPECT_EQ(gt_hex(r.f.c.r[0]), none ? "00000000" : gt_hex(O));
        EXPECT_EQ(r.f.calls.size(), none ? 0u : 4u);
        if (!none) {
            EXPECT_EQ(gt_hex(r.f.calls[1].r[4]), gt_hex(O + 76));
            EXPECT_EQ(gt_hex(r.f.get32(O + 8)), "060C7000");
            EXPECT_EQ(gt_hex(r.f.get32(O + 124)), "00000111");
            EXPECT_EQ(r.f.get16(O + 160), 0x1850u);
            EXPECT_EQ(r.f.get8(O + 187), 1u);
        }
    }
}

// The lane shift (0609FAE6, and 0609FAF8 past its end test with R0 = the frame) and the stance chain
// (0609FB30).
TEST(St122KindBModes, LaneShiftAndStanceChain) {
    struct lane {
        uint32_t entry;
        uint8_t frame, end;
        uint16_t timer;
        bool moved, stands;
    };
    for (const lane &w : {lane{0x0609FAE6u, 3, 0, 0, true, false}, lane{0x0609FAE6u, 3, 0, 1, false, false},
                          lane{0x0609FAE6u, 3, 1, 0, false, true}, lane{0x0609FAF8u, 3, 0, 0, true, false},
                          lane{0x0609FAF8u, 2, 0, 0, false, false}}) {
        SCOPED_TRACE(gt_hex(w.entry) + " frame " + std::to_string(w.frame));
        kind_b_rig r({game::F_0606AA00});
        r.f.put8(A + act::FRAME, w.frame);
        r.f.put8(A + act::ANIM_END, w.end);
        r.f.put16(A + act::FRAME_TIMER, w.timer);
        r.f.put32(A + act::DEPTH, 0x00600000u);
        r.f.put32(A + act::MOTION_WORD, 0x00C00000u);
        r.f.c.r[4] = A, r.f.c.r[0] = 0x100u + w.frame;
        r.f.run(w.entry);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::DEPTH)), w.moved ? "00C00000" : "00600000");
        EXPECT_EQ(r.f.calls.size(), w.stands ? 1u : 0u);
    }
    for (uint8_t end : {0, 1}) {
        SCOPED_TRACE(end);
        kind_b_rig r({game::F_0606C5F0, game::F_0606C612});
        r.f.put8(A + act::ACTION, 9);
        r.f.put8(A + act::ANIM_END, end);
        r.f.c.r[4] = A;
        r.f.run(0x0609FB30u);
        EXPECT_EQ(r.f.get8(A + act::ACTION), end ? 114u : 9u);
        EXPECT_EQ(r.f.get8(A + act::MOTION), end ? 17u : 0u);
        EXPECT_EQ(r.f.calls.size(), end ? 2u : 0u);
    }
}

// 0609FE90: the two-effect burst's last step: the second object's scale from the actor, the frame popped.
TEST(St122KindBModes, BurstLastStep) {
    const uint32_t O = 0x060C6000u;
    kind_b_rig r({});
    r.f.fill(O, O + 320, 0);
    r.f.put16(A + act::SCALE, 0x0140);
    for (uint32_t v : {14u, 13u, 12u, 11u, 0x10u, 0x11u}) r.f.push_arg(0xA5A50000u + v);
    r.f.c.r[0] = 187, r.f.c.r[13] = A, r.f.c.r[14] = O;
    EXPECT_EQ(gt_hex(r.f.run_raw(0x0609FE90u)), "A5A50010");
    EXPECT_EQ(r.f.get16(O + act::SCALE), 0x0140u);
    EXPECT_EQ(r.f.c.macl, 0xA5A50011u);
}

// 0609FED0: the refill from its step (R4 = 2, R0 = 246): capped at the maximum; at the end standing with
// the re-run and check flags; on frame 0's first tick the request and the spawner by a tail jump.
TEST(St122KindBModes, RefillFromItsStep) {
    struct row {
        const char *name;
        uint8_t end, frame;
        int16_t gauge, gauge_max, gauge_after;
        std::vector<uint32_t> calls;
    };
    const uint32_t COUNT = k0::F_060094F4, NEW = k0::F_06009478;
    for (const row &w :
         {row{"capped", 0, 1, 9, 10, 10, {}}, row{"the end", 1, 1, 4, 10, 6, {game::F_0606AA00}},
          row{"the spawn tick", 0, 0, 4, 10, 6, {COUNT, NEW}}}) {
        SCOPED_TRACE(w.name);
        kind_b_rig r({game::F_0606AA00, COUNT});
        r.f.stub_ret(NEW, 0);
        r.f.put8(A + act::ANIM_END, w.end);
        r.f.put8(A + act::FRAME, w.frame);
        r.f.put16(A + act::GAUGE, (uint16_t)w.gauge);
        r.f.put16(A + act::GAUGE_MAX, (uint16_t)w.gauge_max);
        r.f.put16(A + act::COLOUR, 0x0040);
        r.f.c.r[4] = 2, r.f.c.r[0] = act::GAUGE;
        EXPECT_EQ(gt_hex(r.run_inside(0x0609FED0u, {0xA5A5000Eu, 0xA5A50010u})), "A5A50010");
        EXPECT_EQ((int16_t)r.f.get16(A + act::GAUGE), w.gauge_after);
        EXPECT_EQ(r.called(), w.calls);
        EXPECT_EQ(r.f.get8(A + act::RERUN), w.end ? 1u : 0u);
        EXPECT_EQ(r.f.get8(A + act::CHECKS), w.end ? 7u : 0u);
        if (w.frame == 0) {
            EXPECT_EQ(r.f.get16(game::SPAWN_REQUEST + 50), 0x1850u) << "(colour + 16) | 0x1800";
            EXPECT_EQ(r.f.get8(game::SPAWN_REQUEST + 52), 255u);
        }
    }
}

// 060A075C: the attack wave's last instruction entered on its own: R14 popped, then the thrown part's
// move from its start (at the end of the animation on to action 18, else nothing off the spawn tick).
TEST(St122KindBModes, WaveLastInstructionIntoThrownPart) {
    for (uint8_t end : {0, 1}) {
        SCOPED_TRACE(end ? "the end" : "frame 0");
        kind_b_rig r({game::F_0606AA36});
        r.f.put8(A + act::ANIM_END, end);
        r.f.c.r[4] = A;
        r.f.push_arg(0xA5A5000Eu);
        const uint32_t sp = r.f.c.r[15];
        r.f.c.r[14] = 0x11110000u;
        r.f.run_raw(0x060A075Cu);
        EXPECT_EQ(gt_hex(r.f.c.r[14]), "A5A5000E");
        EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(sp + 4));
        EXPECT_EQ(r.called(), end ? std::vector<uint32_t>{game::F_0606AA36} : std::vector<uint32_t>{});
        if (end) {
            EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A));
        }
    }
}

}  // namespace
