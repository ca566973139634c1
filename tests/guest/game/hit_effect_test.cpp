// The hit-effect spawner.
#include <gtest/gtest.h>

#include "guest/game/module.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"

namespace {

// Runs the guest routine F_0606822C on prepared memory and checks the spawn requests, sounds and
// object fields that come out of it. The constructor of the fixture writes the jump table, the two
// contact points and the actor fields, run() passes A and B in R4 and R5, and stubs collect what
// the routine asks for. Tests override defaults between construction and run(). They cover the
// request record, the case picked by the kind byte, and the one case that allocates an object.
constexpr uint32_t A = 0x060C1000, B = 0x060C2000, PB = 0x060C4100, Q = game::SPAWN_REQUEST;
// Kind k selects entry k - 1, so kind 12 reaches 316 and kind 15 reaches 644. The 23 entries serve
// kinds 1 to 23; kinds 0 and 24 fall outside and must spawn nothing.
const int16_t CASES[23] = {94,  138, 142, 148, 156, 164, 172, 192, 214, 236, 284, 316,
                           484, 528, 644, 94,  94,  94,  94,  94,  94,  94,  94};

struct effect {
    guest_fixture f{&game_module};
    std::vector<std::pair<uint8_t, uint16_t>> spawned;  // action and graphic of each spawn
    std::vector<uint32_t> sounds;
    int aimed = 0;
    // The stubs below capture this, so an effect has to stay where it was built; a copy would go
    // on recording into the original.
    effect(uint8_t kind, int16_t power) {
        for (uint32_t k = 0; k < 23; ++k) f.put16(game::HIT_EFFECT_TABLE + 2 * k, (uint16_t)CASES[k]);
        f.put8(game::HIT_EFFECT_KIND, kind);
        f.put16(A + 104, (uint16_t)power);
        f.put16(A + 174, 6);
        f.put8(A + 187, 1);
        f.put32(B + 208, PB);
        f.put16(game::CONTACT + 0, 10);
        f.put16(game::CONTACT + 6, 0xFFFD);  // -3
        f.put16(game::CONTACT + 2, 0xFFF0);
        f.put16(game::CONTACT + 8, 0xFFE0);
        f.put16(game::CONTACT + 4, 7);
        f.put16(game::CONTACT + 10, 8);
        // The fields are read during the call, so a second spawn that reuses the record cannot
        // change the entry of the first.
        f.stub(game::F_06077FFC, [this](sh2_ctx &c) {
            spawned.push_back({(uint8_t)f.get8(c.r[4] + 52), (uint16_t)f.get16(c.r[4] + 50)});
        });
        f.stub(game::F_060783EC, [this](sh2_ctx &) { ++aimed; });
        f.stub(k0::F_060082B4, [this](sh2_ctx &c) { sounds.push_back(c.r[4]); });
    }
    void run() {
        f.c.r[4] = A;
        f.c.r[5] = B;
        f.run(game::F_0606822C);
    }
};
using spawns = std::vector<std::pair<uint8_t, uint16_t>>;

TEST(HitEffect, RequestRecord) {
    effect e(15, 3);  // case 644: nothing but the record
    // The pattern separates fields that are cleared from fields that are not written: offsets 16
    // to 36 must turn into zero while offset 0 keeps its 0xEE bytes.
    e.f.fill(Q, Q + 56, 0xEE);
    e.run();
    EXPECT_EQ(e.f.get32(Q + 4), 0x00030000u) << "(10 - 3) / 2 toward zero";
    // The contact heights -16 and -32 average to -24, which is 0xFFE8 in the upper half of the
    // 16.16 value.
    EXPECT_EQ(e.f.get32(Q + 8), 0xFFE80000u);
    EXPECT_EQ(e.f.get32(Q + 12), 0x00070000u);
    for (uint32_t o = 16; o <= 36; o += 4) EXPECT_EQ(e.f.get32(Q + o), 0u) << o;
    EXPECT_EQ(e.f.get16(Q + 42), 3u * 16 + 128);
    EXPECT_EQ(e.f.get16(Q + 46), 10u);
    EXPECT_EQ(e.f.get8(Q + 54), 1u);
    EXPECT_EQ(e.f.get8(Q + 55), 1u);
    EXPECT_EQ(e.f.get32(Q + 0), 0xEEEEEEEEu) << "kept";
    EXPECT_TRUE(e.f.calls.empty());
}

TEST(HitEffect, CasesAndSounds) {
    // Neighbouring rows straddle a limit: power 40 against 41 changes the sound of case 94, and
    // power 10 adds a second spawn to case 138.
    struct {
        const char *name;
        uint8_t kind;
        int16_t power;
        uint16_t affinity;
        uint32_t target_kind;
        spawns want;
        std::vector<uint32_t> sounds;
        int aimed;
    } rows[] = {
        {"case 94, power 41", 1, 41, 0, 1, {{1, 0x1840}}, {61}, 0},
        {"case 94, power 40", 1, 40, 0, 1, {{1, 0x1840}}, {9}, 0},
        {"case 138, power 10 + second effect", 2, 10, 0, 1, {{2, 0x1840}, {23, 0x0040}}, {10}, 0},
        {"case 138, power 11", 2, 11, 3, 1, {{2, 0x1840}}, {11}, 0},
        {"case 172, power 21, kind 85: no second", 7, 21, 0, 85, {{7, 0x1840}}, {12}, 0},
        {"case 192", 8, 0, 0, 1, {{16, 0x1870}}, {16}, 0},
        {"case 236: four aimed sparks", 10, 15, 0, 1, {{16, 0x1840}}, {20}, 4},
        {"case 284", 11, 0, 0, 1, {{16, 0x1860}}, {16}, 0},
        {"case 484", 13, 0, 0, 1, {{17, 0x1860}}, {13}, 0},
        {"case 528, resistant", 14, 0, 2, 1, {{1, 0x1840}}, {7}, 0},
        {"case 528, kind 88", 14, 0, 0, 88, {{1, 0x1840}}, {7}, 0},
        {"case 528, otherwise", 14, 0, 1, 1, {{23, 0x0040}}, {10}, 0},
        {"kind 0: nothing", 0, 50, 0, 1, {}, {}, 0},
        {"kind 24: nothing", 24, 50, 0, 1, {}, {}, 0},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        effect e(r.kind, r.power);
        e.f.put16(B + 256, r.affinity);
        e.f.put32(PB, r.target_kind);
        e.run();
        EXPECT_EQ(e.spawned, r.want);
        EXPECT_EQ(e.sounds, r.sounds);
        EXPECT_EQ(e.aimed, r.aimed);
    }
    effect e(13, 20);  // case 484: one and a half times the size word
    e.run();
    // Power 20 gives a plain size of 448, and one and a half times that is 672.
    EXPECT_EQ(e.f.get16(Q + 42), (20u * 16 + 128) * 3 / 2);
}

TEST(HitEffect, ObjectOfItsOwn) {
    for (bool room : {true, false}) {
        SCOPED_TRACE(room ? "allocated" : "no room");
        effect e(12, 5);
        const uint32_t O = k0::TASKS + 200 * 128;
        // The 3 returned here must come back as R6 of the allocation call, which is checked
        // further down.
        e.f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = 3; });
        e.f.stub_ret(k0::F_06009478, room ? O : 0);
        for (uint32_t a :
             {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8})
            e.f.stub(a);
        e.run();
        EXPECT_EQ(e.sounds, std::vector<uint32_t>{13}) << "the sound all the same";
        EXPECT_TRUE(e.spawned.empty());
        std::vector<uint32_t> clears;
        // Subtracting O turns the addresses into offsets within the object, and the address range
        // filters out the allocation and sound calls.
        for (const call_rec &c : e.f.calls)
            if (c.addr >= game::F_0606CCFC && c.addr <= game::F_0606CDB8) clears.push_back(c.r[4] - O);
        if (!room) {
            EXPECT_TRUE(clears.empty());
            continue;
        }
        EXPECT_EQ(clears, (std::vector<uint32_t>{0, 76, 100, 120, 196}));
        for (const call_rec &c : e.f.calls)
            if (c.addr == k0::F_06009478) {
                EXPECT_EQ(c.r[4], 176u);
                EXPECT_EQ(c.r[5], 528u);
                EXPECT_EQ(c.r[6], 3u);
                EXPECT_EQ(gt_hex(c.r[7]), gt_hex(game::F_0607C074));
            }
        EXPECT_EQ(e.f.get16(O + 182), 16u);
        EXPECT_EQ(e.f.get8(O + 263), 28u);
        EXPECT_EQ(e.f.get8(O + 108), 6u);
        EXPECT_EQ(e.f.get16(O + 160), 0x1850u);
        EXPECT_EQ(e.f.get32(O + 124), 0x00030000u);
        EXPECT_EQ(e.f.get32(O + 156), 16u);
        EXPECT_EQ(e.f.get8(O + 187), 1u);
        // This case halves the size word: (80 + 128) / 2 = 104.
        EXPECT_EQ(e.f.get16(O + 164), (5u * 16 + 128) / 2);
    }
}

}  // namespace
