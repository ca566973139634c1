// ST112.BIN's third kind, motion modes 42 (its end) and 47 (the charge ring and the release of six
// children) entered at the points inside them that only this stage names: each goes on from its own
// instruction with the registers it finds, so the steps before it (a sound, the ring's x, the counter's
// read, the allocation, mode 42's count) are not run again.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st112/module.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t ME = GT_SCRATCH, CHILD = GT_SCRATCH + 0x800;
constexpr uint32_t REQ = game::SPAWN_REQUEST;
constexpr uint32_t X = 0x01000000u, Y = 0x02000000u, Z = 0x00300000u;
constexpr uint32_t UNSET = 0xAAAAAAAAu;  // the request's fill: a field the entry did not write

struct piece {
    uint32_t x, y;
};

struct rig {
    guest_fixture f{&st112_module};
    std::vector<piece> ring, random;
    std::vector<uint32_t> sounds, children, sines;
    uint32_t next_child = GT_SCRATCH + 0x1000;

    rig(uint8_t frame, int16_t timer) {
        auto grab = [this](std::vector<piece> &to) {
            return [this, &to](sh2_ctx &) { to.push_back({f.get32(REQ + 4), f.get32(REQ + 8)}); };
        };
        // A synthetic sine (the angle) and cosine (1000 - the angle), the run-time arithmetic.
        f.stub(k0::F_06009764, [this](sh2_ctx &c) {
            sines.push_back(c.r[4]);
            c.r[0] = c.r[4];
        });
        f.stub(k0::F_06009772, [](sh2_ctx &c) { c.r[0] = 1000u - c.r[4]; });
        f.stub(k0::F_0601B6A0, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]); });
        f.stub(k0::F_0601B7A4, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]); });
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = (c.r[4] + 127u) / 128u; });
        f.stub(k0::F_06009478, [this](sh2_ctx &c) {
            c.r[0] = next_child;
            children.push_back(next_child);
            next_child += 0x180;
        });
        f.stub(game::F_060780CA, grab(ring));
        f.stub(game::F_06077FFC, grab(random));
        f.stub(k0::F_060082B4, [this](sh2_ctx &c) { sounds.push_back(c.r[4]); });
        for (uint32_t a : {game::F_0606D428, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A,
                           game::F_0606CD5C, game::F_0606CDB8, game::F_0606F434})
            f.stub(a);
        f.put8(ME + act::FRAME, frame);
        f.put16(ME + act::FRAME_TIMER, (uint16_t)timer);
        f.put32(ME + act::X, X);
        f.put32(ME + act::HEIGHT, Y);
        f.put32(ME + act::DEPTH, Z);
        f.put16(ME + act::SCALE, 0x100);
        f.put16(ME + act::SCALE_X, 0x100);
        f.put16(ME + act::SCALE_Y, 2);
        f.put32(ME + 156, 0x01000000u);
        f.fill(REQ, REQ + 56, 0xAA);
        f.fill(CHILD, CHILD + 320, 0);
    }
    // The routine's frame as its head pushes it, then the locals (angle, counter, -, sine, cosine).
    void frame(uint16_t angle, uint16_t counter, uint16_t sine, uint16_t cosine) {
        for (int reg = 14; reg >= 8; --reg) f.push_arg(f.c.r[reg]);
        f.push_arg(f.c.pr);
        f.push_arg(0);
        for (uint32_t v : {(uint32_t)cosine << 16, (uint32_t)sine << 16, 0u, (uint32_t)counter << 16,
                           (uint32_t)angle << 16})
            f.push_arg(v);
        f.c.r[13] = ME;
        f.c.r[8] = 11, f.c.r[9] = 170, f.c.r[10] = 64, f.c.r[11] = 256, f.c.r[12] = 0;
    }
};

// The ring point's height of a cosine c with word +168 = 2.
uint32_t ring_y(uint32_t centre, uint32_t c) {
    return centre - 384u * ((c * 2u) / 256u);
}

TEST(St112ThirdKindModeEntries, ChargeAndRelease) {
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t frame;
        int16_t timer;
        std::function<void(rig &)> set;
        std::function<void(rig &)> check;
    };
    const row rows[] = {
        {"charge from the request: no sound at timer 0", 0x060A2F40, 2, 0,
         [](rig &g) {
             g.frame(0, 9, 0, 0);
             g.f.random_script({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
         },
         [](rig &g) {
             EXPECT_TRUE(g.sounds.empty());
             EXPECT_EQ(g.ring.size(), 6u);
             EXPECT_EQ(g.random.size(), 6u);
         }},
        {"ring 1 from the raised centre: its x not rewritten", 0x060A2FBA, 2, 3,
         [](rig &g) {
             g.frame(0, 0, 0, 0);
             g.f.c.r[14] = REQ, g.f.c.r[0] = 168, g.f.c.r[3] = 0x3000u * 2u, g.f.c.r[4] = 1000, g.f.c.r[5] = 2;
         },
         [](rig &g) {
             ASSERT_EQ(g.ring.size(), 6u);
             EXPECT_EQ(gt_hex(g.ring[0].x), gt_hex(UNSET));
             EXPECT_EQ(gt_hex(g.ring[0].y), gt_hex(ring_y(Y - 0x6000u, 1000)));
         }},
        {"ring 1's counter step from R0, not from the local", 0x060A30C8, 2, 3,
         [](rig &g) {
             g.frame(0, 7, 0, 0);
             g.f.c.r[14] = REQ, g.f.c.r[0] = 0;
         },
         [](rig &g) {
             ASSERT_EQ(g.ring.size(), 5u);
             EXPECT_EQ(gt_hex(g.ring[0].x), gt_hex(X + 384u * 170u));
         }},
        {"ring 2's random y: the centre pushed in the slot, R0 the draw", 0x060A3224, 2, 3,
         [](rig &g) {
             g.frame(170, 1, 0, 0);
             g.f.c.r[14] = REQ, g.f.c.r[1] = 0x00500000u, g.f.c.r[0] = 0x100;
         },
         [](rig &g) {
             ASSERT_EQ(g.random.size(), 1u);
             EXPECT_EQ(gt_hex(g.random[0].y), gt_hex(0x00500000u + 0x100u - 0x200000u));
             EXPECT_EQ(g.ring.size(), 4u);
         }},
        {"ring 3's y product from R1, R4, R5", 0x060A3318, 2, 3,
         [](rig &g) {
             g.frame(340, 2, 0, 0);
             g.f.c.r[14] = REQ, g.f.c.r[1] = 0x01800000u, g.f.c.r[4] = 660, g.f.c.r[5] = 2;
         },
         [](rig &g) {
             ASSERT_EQ(g.ring.size(), 4u);
             EXPECT_EQ(gt_hex(g.ring[0].x), gt_hex(UNSET));
             EXPECT_EQ(gt_hex(g.ring[0].y), gt_hex(ring_y(0x01800000u, 660)));
         }},
        {"ring 3's random y call", 0x060A33CE, 2, 3,
         [](rig &g) {
             g.frame(340, 2, 0, 0);
             g.f.random_script({0x300});
             g.f.c.r[14] = REQ, g.f.c.r[1] = 0x00600000u, g.f.c.r[3] = k0::F_06012336;
         },
         [](rig &g) {
             ASSERT_EQ(g.random.size(), 1u);
             EXPECT_EQ(gt_hex(g.random[0].y), gt_hex(0x00600000u + 0x300u - 0x200000u));
             EXPECT_EQ(g.f.draws(), 1);
         }},
        {"ring 5's height from R0 = 3 q", 0x060A3696, 2, 3,
         [](rig &g) {
             g.frame(680, 4, 0, 0);
             g.f.c.r[14] = REQ, g.f.c.r[0] = 15, g.f.c.r[1] = 156, g.f.c.r[2] = 0x01800000u;
         },
         [](rig &g) {
             ASSERT_EQ(g.ring.size(), 2u);
             EXPECT_EQ(gt_hex(g.ring[0].y), gt_hex(0x01800000u - 15u * 128u));
         }},
        {"release 1's y from R3 = 0xC00 * word +168", 0x060A3904, 3, 0,
         [](rig &g) {
             g.frame(0, 0, 0, 1000);
             g.f.c.r[14] = CHILD, g.f.c.r[0] = 168, g.f.c.r[3] = 0xC00u * 2u, g.f.c.r[4] = 2;
         },
         [](rig &g) {
             EXPECT_EQ(gt_hex(g.f.get32(CHILD + act::HEIGHT)), gt_hex(ring_y(Y - 0x6000u, 1000)));
             EXPECT_EQ(g.f.get32(CHILD + act::X), 0u);
             EXPECT_EQ(g.children.size(), 5u);
         }},
        {"release 2's x from R0 = R2 = q", 0x060A3A6E, 3, 0,
         [](rig &g) {
             g.frame(170, 1, 0, 1000);
             g.f.c.r[14] = CHILD, g.f.c.r[0] = 5, g.f.c.r[2] = 5, g.f.c.r[3] = X;
         },
         [](rig &g) {
             EXPECT_EQ(gt_hex(g.f.get32(CHILD + act::X)), gt_hex(X + 384u * 5u));
             EXPECT_EQ(g.children.size(), 4u);
         }},
        {"release 3's sine call of R3", 0x060A3B30, 3, 0,
         [](rig &g) {
             g.frame(340, 2, 0, 0);
             g.f.c.r[2] = k0::F_06009764, g.f.c.r[3] = 340, g.f.c.r[14] = 340;
         },
         [](rig &g) {
             ASSERT_FALSE(g.sines.empty());
             EXPECT_EQ(g.sines[0], 340u);
             EXPECT_EQ(g.children.size(), 4u);
         }},
        {"release 4's allocation slot: R0 the child, no allocation", 0x060A3CDC, 3, 0,
         [](rig &g) {
             g.frame(510, 3, 0, 0);
             g.f.c.r[0] = CHILD;
         },
         [](rig &g) {
             ASSERT_FALSE(g.f.calls.empty());
             EXPECT_EQ(g.f.calls[0].addr, game::F_0606CCFC);
             EXPECT_EQ(g.f.calls[0].r[4], CHILD);
             EXPECT_EQ(g.f.calls[0].r[6], CHILD);
             EXPECT_EQ(g.children.size(), 2u);
         }},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        rig g(r.frame, r.timer);
        r.set(g);
        g.f.run_raw(r.entry);
        EXPECT_EQ(g.f.c.r[15], GT_STACK_TOP);
        r.check(g);
    }
}

// Mode 42's end, entered on its branch with T = (the end flag is 1), R14 the fighter and R14, PR pushed:
// free flight (060A0C10) or the return, the count +156 left as it is.
TEST(St112ThirdKindModeEntries, RiseEndOnT) {
    for (bool ended : {false, true}) {
        SCOPED_TRACE(ended ? "ended: free flight" : "running: return");
        guest_fixture f{&st112_module};
        f.stub(0x060A0C10u);
        f.put8(ME + act::ANIM_END, ended);
        f.put32(ME + 156, 5);
        f.push_arg(f.c.r[14]);
        f.push_arg(f.c.pr);
        f.c.r[14] = ME;
        f.c.t = ended;
        f.run_raw(0x060A265Eu);
        EXPECT_EQ(f.c.r[15], GT_STACK_TOP);
        EXPECT_EQ(f.c.r[14], GT_CANARY + 14);
        EXPECT_EQ(f.get32(ME + 156), 5u);
        ASSERT_EQ(f.calls.size(), ended ? 1u : 0u);
        if (ended) {
            EXPECT_EQ(f.calls[0].r[4], ME);
        }
    }
}

}  // namespace
