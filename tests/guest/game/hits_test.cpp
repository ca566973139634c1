// The hit pass of the collision task.
#include <gtest/gtest.h>

#include <algorithm>

#include "guest/game/module.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"

namespace {

// Runs the hit pass F_06067050 over one attack box list and one hurt box list and checks what a
// contact does to the attacker A and the victim B. The fixture sets up a pair that touches, with
// the victim facing the attacker, and stubs the routines that work out damage, stun, experience
// and knock-back so their results are plain fields. Tests change one condition, call run(), and
// read the records or the order of recorded calls. The parameter blocks PA and PB start with the
// kind of their actor.
constexpr uint32_t A = 0x060C1000, B = 0x060C2000, PA = 0x060C4000, PB = 0x060C4100, TASK = 0x06045B6C;

struct pass {
    guest_fixture f{&game_module};
    uint32_t damage = 10, stun = 5, exp = 7, knock = 20;
    pass() {
        // These four replace the arithmetic helpers, whose operands arrive in registers: shift
        // right with sign, shift left, absolute value and signed division. Shift counts use their
        // low five bits, which also keeps the C++ shift in range.
        f.stub(k0::F_0601BA04, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[0] >> (c.r[1] & 31)); });
        f.stub(k0::F_0601B944, [](sh2_ctx &c) { c.r[0] = c.r[0] << (c.r[1] & 31); });
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.stub(k0::F_0601B6A0, [](sh2_ctx &c) {
            // R0 is the divisor and R1 the dividend. A zero divisor yields 0 here, which keeps the
            // host from dividing by zero.
            c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0;
            c.r[1] = c.r[0];
        });
        // The stubs read the members when called, so a test may change damage or the others after
        // construction. They also capture this, so a pass must not be copied.
        f.stub(game::F_06067CFC, [this](sh2_ctx &c) { c.r[0] = damage; });
        f.stub(game::F_06067ED8, [this](sh2_ctx &c) { c.r[0] = stun; });
        f.stub(game::F_06067E0C, [this](sh2_ctx &c) { c.r[0] = exp; });
        f.stub(game::F_06067F90, [this](sh2_ctx &c) { c.r[0] = knock; });
        for (uint32_t a :
             {game::F_06066374, game::F_06068028, game::F_0606822C, game::F_0606D4E8, game::F_06078904})
            f.stub(a);
        f.put32(A + 208, PA);
        f.put32(B + 208, PB);
        f.put32(PA, 1);
        f.put32(PB, 1);
        f.put8(A + 261, 0);
        f.put8(B + 261, 1);
        f.put8(B + 259, 3);
        // The mask has one bit per victim number. B has number 3 at offset 259, so a hit clears
        // bit 3 and turns 0xFFFFFFFF into 0xFFFFFFF7.
        f.put32(A + 228, 0xFFFFFFFF);
        f.put16(B + 242, 100);
        f.put16(B + 244, 100);
        f.put16(B + 250, 50);
        f.put16(B + 252, 60);
        f.put32(A + 124, 0x00100000);
        f.put32(B + 124, 0x00200000);
        f.put8(A + 109, 1);
        f.put8(A + 110, 3);
        f.put8(A + 111, 9);
        f.put8(B + 86, 16);
        f.put8(B + 187, 1);  // facing the attacker
        box(game::ATTACK_BOXES, 0, A, 0, 100, 50, 0, 10, 10, 10);
        f.put8(game::ATTACK_COUNT, 1);
        hurt(1, 100, 50, 0);
    }
    // An entry takes 20 bytes: owner at 0, kind at 4, then six halfwords from offset 6 for the
    // centre and the half sizes.
    void box(uint32_t list, uint32_t i, uint32_t owner, uint8_t kind, int16_t x, int16_t y, int16_t z,
             int16_t w, int16_t h, int16_t d) {
        uint32_t e = list + 20 * i;
        f.put32(e, owner);
        f.put8(e + 4, kind);
        int16_t v[] = {x, y, z, w, h, d};
        for (int k = 0; k < 6; ++k) f.put16(e + 6 + 2 * k, (uint16_t)v[k]);
    }
    void hurt(uint8_t kind, int16_t x, int16_t y, int16_t z, uint32_t n = 1) {
        for (uint32_t i = 0; i < n; ++i) box(game::HURT_BOXES, i, B, kind, x, y, z, 10, 10, 10);
        // The count is a byte, so n has to stay below 256.
        f.put8(game::HURT_COUNT, n);
    }
    void run() {
        f.c.r[4] = TASK;
        f.run(game::F_06067050);
    }
    size_t count(uint32_t a) const {
        return std::count_if(f.calls.begin(), f.calls.end(), [a](const call_rec &r) { return r.addr == a; });
    }
};

TEST(HitPass, OneHitPerAttackAndVictim) {
    pass p;
    p.hurt(1, 100, 50, 0, 2);  // two hurt boxes of the same victim under the attack box
    p.run();
    EXPECT_EQ(p.count(game::F_06067CFC), 1u);
    // Clearing the bit is what stops the second hurt box from hitting again in the same pass, and
    // the damage routine is therefore called once.
    EXPECT_EQ(gt_hex(p.f.get32(A + 228)), gt_hex(0xFFFFFFF7)) << "A's bit for B cleared";
    EXPECT_EQ(p.f.get16(B + 242), 90u);
    EXPECT_EQ(p.f.get16(B + 250), 45u);
    EXPECT_EQ(p.f.get8(B + 275), 4u);
    EXPECT_EQ(gt_hex(p.f.get32(B + 204)), gt_hex(A));
    EXPECT_EQ(p.f.get16(A + 238), 9u) << "contact pause from the attack";
    EXPECT_EQ(p.f.get16(A + 240), 9u);
    EXPECT_EQ(p.f.get16(B + 238), 9u);
    EXPECT_EQ(p.f.get8(B + 276), 20u);
    EXPECT_EQ(p.f.get8(B + 277), 4u);
    EXPECT_EQ(p.f.get16(A + 174), 4u);
    EXPECT_EQ(p.f.get8(A + 284) & 4u, 4u);
    EXPECT_EQ(p.f.get8(game::HIT_EFFECT_KIND), 3u);
    EXPECT_EQ(gt_hex(p.f.get32(game::PAIR_FIRST)), gt_hex(A));
    EXPECT_EQ(p.f.get16(game::CONTACT + 0), 100u);
    // The order of the services.
    std::vector<uint32_t> order;
    for (const call_rec &c : p.f.calls)
        if (c.addr >= 0x06060000) order.push_back(c.addr);
    EXPECT_EQ(order,
              (std::vector<uint32_t>{game::F_06067CFC, game::F_06067ED8, game::F_06067F90, game::F_06068028,
                                     game::F_0606822C, game::F_06067E0C, game::F_0606D4E8}));
    // F_0606D4E8 is excepted because it takes an amount in R5 instead of the victim.
    for (const call_rec &c : p.f.calls)
        if (c.addr >= 0x06060000 && c.addr != game::F_0606D4E8) {
            SCOPED_TRACE(gt_hex(c.addr));
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(c.r[5]), gt_hex(B));
        }
    pass limit;  // the victim held at the left limit pushes the attacker right
    limit.f.put8(B + 279, 2);
    // The marker proves that the push is really written and is not left over from cleared memory.
    limit.f.put32(A + 220, 0xEEEEEEEE);
    limit.run();
    EXPECT_EQ(gt_hex(limit.f.get32(A + 220)), gt_hex(0x000A0000));
}

TEST(HitPass, NoContact) {
    // Each row breaks one condition of a contact. Half sizes of 10 and 10 add up to 20, and a
    // distance of exactly 20, from 100 to 120, already counts as apart.
    struct {
        const char *name;
        uint8_t b_side, a_side;
        uint32_t mask;
        int16_t hx, hz;
    } rows[] = {{"side 255", 255, 0, 0xFFFFFFFF, 100, 0},
                {"same side", 1, 1, 0xFFFFFFFF, 100, 0},
                {"mask bit clear", 1, 0, 0xFFFFFFF7, 100, 0},
                {"X apart exactly the half sizes", 1, 0, 0xFFFFFFFF, 120, 0},
                {"depth apart", 1, 0, 0xFFFFFFFF, 100, 25},
                {"height apart", 1, 0, 0xFFFFFFFF, 100, -100}};
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        pass p;
        p.f.put8(B + 261, r.b_side);
        p.f.put8(A + 261, r.a_side);
        p.f.put32(A + 228, r.mask);
        // The value -100 is a marker, not a depth: that row moves the hurt box in height instead,
        // from 50 to 70, again exactly 20 away.
        if (r.hz == -100)
            p.hurt(1, 100, 70, 0);
        else
            p.hurt(1, r.hx, 50, r.hz);
        p.run();
        EXPECT_EQ(p.count(game::F_06067CFC), 0u);
        EXPECT_EQ(p.f.get16(B + 242), 100u);
    }
}

TEST(HitPass, ReactionCodes) {
    // On the ground code 1 becomes 2 for box kind 0, 4 for box kind 1 and 6 with the stance flag;
    // code 32 gives 34 and 36 in the same way. In the air both become 8. A hit from behind adds 1,
    // and a beaten victim gets 12 unless the code is 15.
    struct {
        const char *name;
        uint8_t code, box_kind, stance;
        uint32_t bx, height, floor;
        int16_t hp;
        uint8_t facing, want;
    } rows[] = {{"front, box kind 1", 1, 1, 0, 0x00200000, 0, 0, 100, 1, 4},
                {"behind, box kind 1", 1, 1, 0, 0x00200000, 0, 0, 100, 0, 5},
                {"equal X is never behind", 1, 1, 0, 0x00100000, 0, 0, 100, 0, 4},
                {"box kind 0", 1, 0, 0, 0x00200000, 0, 0, 100, 1, 2},
                {"stance flag", 1, 0, 1, 0x00200000, 0, 0, 100, 1, 6},
                {"in the air", 1, 1, 0, 0x00200000, 0xFFF00000, 0, 100, 1, 8},
                {"in the air from behind", 1, 1, 0, 0x00200000, 0xFFF00000, 0, 100, 0, 9},
                {"code 32, box kind 0", 32, 0, 0, 0x00200000, 0, 0, 100, 1, 34},
                {"code 32, box kind 1", 32, 1, 0, 0x00200000, 0, 0, 100, 1, 36},
                {"code 32 in the air", 32, 1, 0, 0x00200000, 0xFFF00000, 0, 100, 1, 8},
                {"beaten: 12", 40, 0, 0, 0x00200000, 0, 0, 5, 1, 12},
                {"beaten with code 15 keeps it", 15, 0, 0, 0x00200000, 0, 0, 5, 1, 15}};
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        pass p;
        p.f.put8(A + 109, r.code);
        p.hurt(r.box_kind, 100, 50, 0);
        p.f.put8(B + 272, r.stance);
        p.f.put32(B + 124, r.bx);
        // Height grows downward, so 0xFFF00000, or -16.0, is above a floor of 0 and counts as
        // airborne.
        p.f.put32(B + 128, r.height);
        p.f.put32(B + 120, r.floor);
        p.f.put16(B + 242, (uint16_t)r.hp);
        p.f.put8(B + 187, r.facing);
        p.run();
        EXPECT_EQ(p.f.get8(B + 275), r.want);
    }
    pass air;  // a forced-air-reaction action
    // Action 101 yields the air reaction although B stands at floor level.
    air.f.put8(B + 86, 101);
    air.run();
    EXPECT_EQ(air.f.get8(B + 275), 8u);
    pass side;  // code 14 from the front: B joins A's side
    side.f.put8(A + 109, 14);
    side.f.put8(B + 187, 1);
    side.run();
    EXPECT_EQ(side.f.get8(B + 275), 14u);
    EXPECT_EQ(side.f.get8(B + 261), 0u);
}

TEST(HitPass, KillsGuardsAndKinds) {
    {
        SCOPED_TRACE("10 hit points hit for 1200");
        pass p;
        p.damage = 1200;
        p.f.put16(B + 242, 10);
        p.f.put8(B + 265, 3);
        p.run();
        // 10 - 1200 would be -1190; the result stops at -1024, which is 0xFC00.
        EXPECT_EQ(p.f.get16(B + 242), 0xFC00u) << "-1024";
        // find_if returns the earliest call, which must be the kill. The ordinary hit calls the
        // same routine second.
        auto kill = std::find_if(p.f.calls.begin(), p.f.calls.end(),
                                 [](const call_rec &c) { return c.addr == game::F_0606D4E8; });
        ASSERT_NE(kill, p.f.calls.end());
        // With 3 at offset 265 the amount is 12 + 1024 = 1036.
        EXPECT_EQ(kill->r[5], 4u * 3 + 1024);
        EXPECT_EQ(p.count(game::F_0606D4E8), 2u) << "the kill, then the hit";
        // The refill goes to the maximum of 60 at offset 252, so the usual 50 - 5 = 45 must not
        // remain.
        EXPECT_EQ(p.f.get16(B + 250), 60u) << "a beaten victim's stun points are refilled";
    }
    {
        SCOPED_TRACE("a guarding victim goes to the guard reaction");
        pass p;
        p.f.put8(B + 86, 42);
        p.run();
        ASSERT_EQ(p.count(game::F_06066374), 1u);
        EXPECT_EQ(p.count(game::F_06067CFC), 0u);
        for (const call_rec &c : p.f.calls)
            if (c.addr == game::F_06066374) {
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(TASK));
            }
    }
    {
        SCOPED_TRACE("a victim of kind 88");
        pass p;
        p.f.put32(PB, 88);
        // Action 96 is one that counts consecutive hits, which lets this row show that the count
        // survives while stun, F_06068028 and experience are skipped.
        p.f.put8(B + 86, 96);
        p.run();
        EXPECT_EQ(p.count(game::F_06067ED8), 0u);
        EXPECT_EQ(p.count(game::F_06068028), 0u);
        EXPECT_EQ(p.count(game::F_06067E0C), 0u);
        EXPECT_EQ(p.f.get8(B + 283), 1u) << "the count works as usual";
    }
    {
        SCOPED_TRACE("an attacker of kind 85");
        pass p;
        p.f.put32(PA, 85);
        p.run();
        // Offset 204 normally receives the attacker's address, so a zero means this attacker is
        // not recorded as the last toucher.
        EXPECT_EQ(p.f.get32(B + 204), 0u);
        EXPECT_EQ(p.count(game::F_06067E0C), 0u);
    }
}

TEST(HitPass, ConsecutiveHits) {
    struct {
        const char *name;
        uint8_t count_before;
        uint16_t gauge_max;
        uint8_t option;
        uint16_t gauge_after;
    } rows[] = {{"first counted hit: 256 / 4", 0, 640, 1, 10}, {"sixth: 256 / 7", 5, 720, 0, 20}};
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        pass p;
        p.f.put8(B + 86, 100);
        p.f.put8(B + 283, r.count_before);
        p.f.put16(A + 248, r.gauge_max);
        p.f.put16(A + 246, 0);
        p.f.put8(k0::OPT_HIT_COUNT, r.option);
        p.run();
        EXPECT_EQ(p.f.get8(B + 283), r.count_before + 1u);
        // Both divisions drop their remainder, so their order matters. 256 / 7 is 36 and 720 / 36
        // is 20, while 720 * 7 / 256 would give 19. The first row is exact: 256 / 4 = 64 and 640 /
        // 64 = 10.
        EXPECT_EQ(p.f.get16(A + 246), r.gauge_after);
        EXPECT_EQ(p.count(game::F_06078904), r.option ? 1u : 0u);
        if (r.option) {
            const uint32_t q = game::SPAWN_REQUEST;
            // The displayed number is the stored count plus one, as the hit that started the
            // reeling was not counted.
            EXPECT_EQ(p.f.get16(q + 40), 2u) << "shows 2 at the first counted hit";
            EXPECT_EQ(p.f.get16(q + 48), 32u);
            EXPECT_EQ(gt_hex(p.f.get32(q + 0)), gt_hex(B));
            EXPECT_EQ(gt_hex(p.f.get32(q + 4)), gt_hex(100u << 16));
            EXPECT_EQ(gt_hex(p.f.get32(q + 20)), gt_hex(0xFFFF0000));
            EXPECT_EQ(p.f.get16(q + 46), 8u);
            for (const call_rec &c : p.f.calls)
                if (c.addr == game::F_06078904) {
                    EXPECT_EQ(gt_hex(c.r[4]), gt_hex(q));
                }
        }
    }
    pass p;  // not reeling: the count drops
    // The default action 16 is not a reeling one, so the hit clears a count of 4 instead of
    // raising it to 5.
    p.f.put8(B + 283, 4);
    p.run();
    EXPECT_EQ(p.f.get8(B + 283), 0u);
}

}  // namespace
