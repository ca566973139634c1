// Large-object steps 8 (the bomb), 43 (the energy ball) and 44 (the fountain): their ends, the
// fountain the bomb leaves, the ring spark, the arcs and the camera focus point.
#include <gtest/gtest.h>

#include <vector>

#include "guest/game/module.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"

namespace {

// L is the object being stepped and CHILD the block handed out for the fountain. REQ and ARC are
// the request buffers for spawned objects and for arcs.
constexpr uint32_t L = 0x060C1000, CHILD = 0x060C2000, REQ = 0x060978D0, ARC = 0x06097908,
                   CAMERA = 0x060976FC;
// The view edges in 16.16, and the byte that holds back focus point updates.
constexpr uint32_t LEFT = CAMERA + 408, RIGHT = CAMERA + 412, HOLD = 0x0601DD73;
constexpr uint32_t BOMB = 0x060794E4, BALL = 0x0607A44E, FOUNTAIN = 0x0607A87E;
constexpr uint32_t SPARK = 0x060780CA, DEBRIS = 0x060787A4, ARCS = 0x0606F9C2, STATS = 0x0606F434;

// Gives the stubs a signed view of a register.
int32_t s(uint32_t v) {
    return (int32_t)v;
}

// Sets up one object that any of the three steps can run on, in the middle of the view, with stubs
// that copy each request as it is made. Tests adjust fields first and then call run() with the
// entry they want.
struct charged {
    guest_fixture f{&game_module};
    std::vector<uint32_t> spawned, sounds;  // spawners in call order; sound ids
    std::vector<std::vector<uint8_t>> requests, arcs;
    std::vector<uint32_t> sines;   // the angles the sine was asked for
    std::vector<uint32_t> setups;  // R4 of the fountain's block resets
    bool stats = false;
    // When false, the allocator stub returns 0 and the bomb gets no block for its fountain.
    bool room = true;
    charged() {
        f.fill(L, L + 320, 0);
        // Filler in the new block and both requests makes fields that a step does not write stand
        // out.
        f.fill(CHILD, CHILD + 320, 0xEE);
        f.fill(REQ, REQ + 56, 0xEE);
        f.fill(ARC, ARC + 28, 0xEE);
        f.fill(CAMERA, CAMERA + 416, 0);
        // Two focus points are already listed, so a registered one makes the count 3.
        f.put8(CAMERA, 2);
        // The edges are 256.0 and 512.0, which puts the object's X of 384.0 exactly midway.
        f.put32(LEFT, 0x01000000);
        f.put32(RIGHT, 0x02000000);
        f.put32(L + 124, 0x01800000);
        f.put32(L + 128, 0x00400000);
        f.put32(L + 132, 0x00300000);
        f.put32(L + 120, 0x00500000);
        f.put16(L + 164, 0x100);
        f.put16(L + 160, 0x0205);
        f.put16(L + 174, 7);
        // The lifetime. 40 is long enough that the scale does not fade yet.
        f.put16(L + 182, 40);
        f.stub(k0::F_0601B6A0, [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)(s(c.r[1]) / s(c.r[0])) : 0; });
        f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] % c.r[0] : 0; });
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = s(c.r[4]) < 0 ? 0u - c.r[4] : c.r[4]; });
        // Sine 2 x angle x 512; cosine -(angle x 512) below angle 512, 3 x 512 from there on (each
        // divided by 512 gives back the multiple).
        f.stub(k0::F_06009764, [this](sh2_ctx &c) {
            sines.push_back(c.r[4]);
            c.r[0] = (c.r[4] * 2 * 512) & 0xFFFF;
        });
        // Only 16 bits are returned, so the step has to sign-extend them: angle 1 gives 0xFE00,
        // which is -512, or -1 after dividing by 512.
        f.stub(k0::F_06009772,
               [](sh2_ctx &c) { c.r[0] = (c.r[4] >= 512 ? 3 * 512 : 0u - c.r[4] * 512) & 0xFFFF; });
        f.stub(k0::F_060082B4, [this](sh2_ctx &c) { sounds.push_back(c.r[4]); });
        // Both spawners read the same buffer, so each request is copied at the call and logged
        // under its spawner's address.
        for (uint32_t a : {SPARK, DEBRIS})
            f.stub(a, [this, a](sh2_ctx &c) {
                EXPECT_EQ(c.r[4], REQ);
                spawned.push_back(a);
                requests.push_back(f.get_bytes(REQ, 56));
            });
        f.stub(ARCS, [this](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], ARC);
            arcs.push_back(f.get_bytes(ARC, 28));
        });
        // This value must reach the allocator as R6, which the next stub checks.
        f.stub_ret(k0::F_060094F4, 3);
        f.stub(k0::F_06009478, [this](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], 0xB0u);
            EXPECT_EQ(c.r[5], 0x210u);
            EXPECT_EQ(c.r[6], 3u);
            EXPECT_EQ(c.r[7], 0x0607B5EAu);
            c.r[0] = room ? CHILD : 0;
        });
        for (uint32_t a : {0x0606CCFCu, 0x0606CD04u, 0x0606CD3Au, 0x0606CD5Cu, 0x0606CDB8u})
            f.stub(a, [this](sh2_ctx &c) { setups.push_back(c.r[4]); });
        f.stub(STATS, [this](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], L);
            EXPECT_EQ(c.r[5], CHILD);
            stats = true;
        });
        // The spark angle, then per arc its angle and its colour.
        f.random_script({1, 2, 7, 3, 8, 4, 9});
    }
    void run(uint32_t entry) {
        f.c.r[4] = L;
        f.run(entry);
    }
    // Rebuilds a big-endian word from a copied request; offsets are those within the request.
    static uint32_t g32(const std::vector<uint8_t> &b, uint32_t o) {
        return (uint32_t)b[o] << 24 | (uint32_t)b[o + 1] << 16 | (uint32_t)b[o + 2] << 8 | b[o + 3];
    }
    static uint32_t g16(const std::vector<uint8_t> &b, uint32_t o) { return (uint32_t)b[o] << 8 | b[o + 1]; }
    // Counts the requests that went to one spawner.
    size_t count(uint32_t spawner) const {
        size_t n = 0;
        for (uint32_t a : spawned) n += a == spawner;
        return n;
    }
};

// Y grows downwards, so 0x00500001 is just below the floor at 0x00500000. A lifetime of 0 takes
// precedence: that row also meets both burst conditions, yet spawns nothing and plays no sound.
TEST(EnergyBall, BurstOrCrackle) {
    struct row {
        const char *name;
        uint16_t life;
        uint32_t height;
        uint8_t contact, reaction;
        uint16_t state;
        size_t pieces, sparks, arcs;
    } rows[] = {
        {"below the floor bursts", 40, 0x00500001, 0, 0, 2, 6, 0, 0},
        {"reaction 255 bursts in the air", 40, 0x00400000, 0, 255, 2, 6, 0, 0},
        {"reaction 254 flies on", 40, 0x00400000, 0, 254, 0, 0, 1, 3},
        {"contact flags play no part", 40, 0x00400000, 6, 0, 0, 0, 1, 3},
        {"lifetime 0 ends silently", 0, 0x00500001, 0, 255, 2, 0, 0, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        charged t;
        t.f.put16(L + 182, r.life);
        t.f.put32(L + 128, r.height);
        t.f.put8(L + 284, r.contact);
        t.f.put8(L + 275, r.reaction);
        // A ball that ends draws no random numbers, so those rows get an empty script.
        if (!r.arcs) t.f.random_script({});
        t.run(BALL);
        EXPECT_EQ(t.f.get16(L + 2), r.state);
        EXPECT_EQ(t.count(DEBRIS), r.pieces);
        EXPECT_EQ(t.count(SPARK), r.sparks);
        EXPECT_EQ(t.arcs.size(), r.arcs);
        EXPECT_EQ(t.sounds, r.pieces ? std::vector<uint32_t>{23} : std::vector<uint32_t>{});
        // Only a ball that flies on registers a focus point.
        EXPECT_EQ(t.f.get8(CAMERA), r.arcs ? 3u : 2u);
        if (r.pieces) {
            const std::vector<uint8_t> &q = t.requests[0];
            EXPECT_EQ(charged::g16(q, 42), 0x200u);
            EXPECT_EQ(charged::g32(q, 16), 0xC000u);
            EXPECT_EQ(charged::g32(q, 24), 0xC000u);
            EXPECT_EQ(q[52], 66u);
            // The object's halfword 0x0205 with 0x1800 added.
            EXPECT_EQ(charged::g16(q, 50), 0x1A05u);
            EXPECT_EQ(charged::g16(q, 46), 7u);
        }
    }
}

// A bomb goes off on reaching the floor or on contact. With contact value 1 the byte at L + 113
// must also be no more than 3 above the one at L + 276: 10 passes against 7 but not against 6.
TEST(Bomb, DetonatesIntoAFountain) {
    struct row {
        const char *name;
        uint32_t height, floor;
        uint8_t contact, box, side;
        int16_t scale;
        bool room;
        bool detonates;
        uint8_t anim;
        // The height moves to the floor only once a block for the fountain has been obtained.
        // Without one the bomb still ends, but stays at 0x00500000. Growth is the signed scale /
        // 8: 0x100 gives 32 and -8 gives -1.
        uint32_t height_out, growth;
    } rows[] = {
        {"on the floor", 0x00500000, 0x004F0000, 0, 0, 0, 0x100, true, true, 12, 0x004F0000, 32},
        {"contact in the air", 0x00400000, 0x00500000, 2, 0, 0, 0x100, true, true, 11, 0x00400000, 32},
        {"contact 10 <= 7 + 3", 0x00400000, 0x00500000, 1, 10, 7, -8, true, true, 11, 0x00400000, 0xFFFFFFFF},
        {"contact 10 > 6 + 3", 0x00400000, 0x00500000, 1, 10, 6, 0x100, true, false, 0, 0x00400000, 0},
        {"no free run", 0x00500000, 0x004F0000, 0, 0, 0, 0x100, false, true, 0, 0x00500000, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        charged t;
        t.room = r.room;
        t.f.put32(L + 128, r.height);
        t.f.put32(L + 120, r.floor);
        t.f.put8(L + 284, r.contact);
        t.f.put8(L + 113, r.box);
        t.f.put8(L + 276, r.side);
        t.f.put16(L + 164, (uint16_t)r.scale);
        t.f.put8(L + 187, 1);
        t.f.put8(L + 259, 0x21);
        t.f.put8(L + 261, 0x31);
        t.f.put32(L + 136, 0x10000);
        t.run(BOMB);
        // With facing 1 the velocity is subtracted, and the move also happens in the frame that
        // detonates. The fountain therefore starts at the moved X.
        EXPECT_EQ(t.f.get32(L + 124), 0x01800000u - 0x10000);
        // The spark and the arcs come first, also in the frame it detonates.
        EXPECT_EQ(t.count(SPARK), 1u);
        EXPECT_EQ(t.arcs.size(), 3u);
        EXPECT_EQ(t.f.get16(L + 2), r.detonates ? 2u : 0u);
        EXPECT_EQ(gt_hex(t.f.get32(L + 128)), gt_hex(r.height_out));
        const bool fountain = r.detonates && r.room;
        EXPECT_EQ(t.sounds, fountain ? std::vector<uint32_t>{24} : std::vector<uint32_t>{});
        if (!fountain) {
            // Filler here shows that no fountain was written, either because the bomb flies on or
            // because no block was free.
            EXPECT_EQ(t.f.get8(CHILD + 263), 0xEEu);
            continue;
        }
        EXPECT_EQ(t.setups,
                  (std::vector<uint32_t>{CHILD, CHILD + 76, CHILD + 100, CHILD + 120, CHILD + 196}));
        EXPECT_TRUE(t.stats);
        EXPECT_EQ(t.f.get8(CHILD + 186), 1u);
        // 12 for a detonation on the floor, 11 for one in the air.
        EXPECT_EQ(t.f.get8(CHILD + 86), r.anim);
        EXPECT_EQ(t.f.get8(CHILD + 263), 44u);
        EXPECT_EQ(t.f.get16(CHILD + 160), 0x1A05u);
        EXPECT_EQ(t.f.get32(CHILD + 124), t.f.get32(L + 124));
        EXPECT_EQ(gt_hex(t.f.get32(CHILD + 128)), gt_hex(r.height_out));
        // The fountain stands still, so these five words are cleared. The word after them, at 156,
        // carries the growth per frame.
        for (uint32_t off : {136u, 140u, 144u, 148u, 152u}) EXPECT_EQ(t.f.get32(CHILD + off), 0u);
        EXPECT_EQ(gt_hex(t.f.get32(CHILD + 156)), gt_hex(r.growth));
        EXPECT_EQ(t.f.get16(CHILD + 182), 64u);
        EXPECT_EQ(t.f.get8(CHILD + 187), 1u);
        EXPECT_EQ(t.f.get16(CHILD + 174), 7u);
        EXPECT_EQ(t.f.get16(CHILD + 164), (uint16_t)r.scale);
        EXPECT_EQ(t.f.get8(CHILD + 259), 0x21u);
        EXPECT_EQ(t.f.get8(CHILD + 261), 0x31u);
        // The new object points back to the bomb that made it.
        EXPECT_EQ(t.f.get32(CHILD + 8), L);
        EXPECT_EQ(t.f.get16(CHILD + 2), 0xEEEEu);  // the allocator's state is left alone
    }
}

// The lifetime is lowered before it is tested. Thus 17 becomes 16 and still grows by 32 to 0x120,
// 16 becomes 15 and shrinks to 0xF0, and 0 becomes 0xFFFF and ends with the scale unchanged.
TEST(Fountain, GrowsThenShrinks) {
    struct row {
        const char *name;
        uint16_t life;
        uint16_t state, scale, life_out;
        size_t arcs;
    } rows[] = {
        {"fresh", 64, 0, 0x120, 63, 3},
        {"lifetime 17 still grows", 17, 0, 0x120, 16, 3},
        {"lifetime 16 shrinks", 16, 0, 0xF0, 15, 0},
        {"lifetime 0 ends", 0, 2, 0x100, 0xFFFF, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        charged t;
        t.f.put16(L + 182, r.life);
        // This is the low half of the growth word at 156, the one the bomb fills in.
        t.f.put16(L + 158, 32);
        t.f.put32(L + 136, 0x10000);  // never moves
        if (!r.arcs)
            t.f.random_script({});
        else
            t.f.random_script({2, 7, 3, 8, 0x3FF, 9});
        t.run(FOUNTAIN);
        EXPECT_EQ(t.f.get16(L + 2), r.state);
        EXPECT_EQ(t.f.get16(L + 164), r.scale);
        EXPECT_EQ(t.f.get16(L + 182), r.life_out);
        EXPECT_EQ(t.f.get32(L + 124), 0x01800000u);
        ASSERT_EQ(t.arcs.size(), r.arcs);
        EXPECT_TRUE(t.spawned.empty());
        EXPECT_EQ(t.f.get8(CAMERA), r.arcs ? 3u : 2u);
        if (!r.arcs) continue;
        // The angle is 768 plus the low nine bits of the draw, so 2 gives 770 and 0x3FF gives 768
        // + 0x1FF.
        EXPECT_EQ(t.sines, (std::vector<uint32_t>{770, 771, 768 + 0x1FF}));
        // Integer division: 0x120 / 64 is 4.5 and becomes 4. The enlarged scale is used, so growth
        // comes before the arcs.
        for (const std::vector<uint8_t> &a : t.arcs) EXPECT_EQ(charged::g16(a, 26), 0x120u / 64);
    }
}

// Positions are worked out from the object after its move, with X plus the scaled sine and Y or Z
// minus the scaled cosine. At scale 0x80 a factor of 1 is an offset of 0.5.
TEST(ChargedSteps, SparkAndArcGeometry) {
    charged t;
    t.f.put16(L + 164, 0x80);
    t.f.put8(L + 187, 2);  // the whole byte counts: X moves against the velocity
    t.f.put32(L + 136, 0x10000);
    t.run(BALL);
    const uint32_t x = 0x01800000 - 0x10000, y = 0x00400000, z = 0x00300000;
    EXPECT_EQ(t.f.get32(L + 124), x);
    ASSERT_EQ(t.requests.size(), 1u);
    // Spark angle 1: sine / 512 = 2, cosine / 512 = -1; offsets (scale x factor) << 8.
    const std::vector<uint8_t> &q = t.requests[0];
    EXPECT_EQ(gt_hex(charged::g32(q, 4)), gt_hex(x + (0x80 * 2 << 8)));
    // The cosine factor is -1 and is subtracted, so Y rises by 0x8000.
    EXPECT_EQ(gt_hex(charged::g32(q, 8)), gt_hex(y + (0x80 << 8)));
    EXPECT_EQ(charged::g32(q, 12), z);
    EXPECT_EQ(charged::g16(q, 42), 0x80u);
    EXPECT_EQ(q[52], 9u);
    EXPECT_EQ(q[55], 2u);
    // Filler remains because the spark leaves this word of the request alone, whereas the burst's
    // pieces set it.
    EXPECT_EQ(charged::g32(q, 16), 0xEEEEEEEEu);
    // Arcs at angles 2, 3 and 4; colours 0x205 + (7, 8, 9) % 6 + 1.
    const uint32_t angle[3] = {2, 3, 4}, colour[3] = {0x205 + 2, 0x205 + 3, 0x205 + 4};
    ASSERT_EQ(t.arcs.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const std::vector<uint8_t> &a = t.arcs[i];
        // For the first arc the sine factor is 2 x 2 = 4, so it starts 4 x 0.5 = 2.0 to the right
        // of the object.
        const uint32_t ax = x + (0x80 * 2 * angle[i] << 8);
        EXPECT_EQ(gt_hex(charged::g32(a, 0)), gt_hex(ax));
        EXPECT_EQ(charged::g32(a, 4), y);
        EXPECT_EQ(gt_hex(charged::g32(a, 8)), gt_hex(z + (0x80 * angle[i] << 8)));
        EXPECT_EQ(charged::g32(a, 12), ax);
        EXPECT_EQ(charged::g32(a, 16), y);
        // The far end keeps the X and Y of the start and differs only in Z. Its cosine is taken at
        // an angle of 512 or more, where the stub's factor is 3.
        EXPECT_EQ(gt_hex(charged::g32(a, 20)), gt_hex(z - (0x80 * 3 << 8)));
        EXPECT_EQ(charged::g16(a, 24), colour[i]);
        EXPECT_EQ(charged::g16(a, 26), 4u);
    }
    // One draw for the spark and two for each of the three arcs.
    EXPECT_EQ(t.f.draws(), 7);
}

TEST(ChargedSteps, FadeAndMotion) {
    charged t;
    t.f.put16(L + 182, 10);
    t.f.put32(L + 136, 0x10000);
    t.f.put32(L + 148, 0x8000);
    t.run(BALL);
    EXPECT_EQ(t.f.get16(L + 164), 0xF0u);
    EXPECT_EQ(t.f.get32(L + 124), 0x01800000u + 0x18000);
    ASSERT_EQ(t.requests.size(), 1u);
    EXPECT_EQ(charged::g16(t.requests[0], 42), 0xF0u);
}

// Both edges are exclusive. Inside them, the registered X is kept at least 16.0 from either edge:
// 256.5 enters as 272.0 and 511.0 as 496.0.
TEST(ChargedSteps, FocusPoint) {
    struct row {
        const char *name;
        uint32_t x;
        uint8_t hold, count;
        bool registered;
        uint32_t entered;
    } rows[] = {
        {"on the left edge", 0x01000000, 0, 2, false, 0},
        {"on the right edge", 0x02000000, 0, 2, false, 0},
        {"just inside the left edge", 0x01008000, 0, 2, true, 0x01100000},
        {"just inside the right edge", 0x01FF0000, 0, 2, true, 0x01F00000},
        {"well inside", 0x01800000, 0, 5, true, 0x01800000},
        {"updates held", 0x01800000, 1, 2, false, 0},
        {"the lists full", 0x01800000, 0, 32, false, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        charged t;
        t.f.put32(L + 124, r.x);
        t.f.put8(HOLD, r.hold);
        t.f.put8(CAMERA, r.count);
        t.run(BALL);
        EXPECT_EQ(t.f.get8(CAMERA), r.count + (r.registered ? 1u : 0u));
        if (r.registered) {
            // Three parallel lists of 32 words start at 4, 132 and 260. The old count is the index
            // of the new entry, so a count of 32 leaves no free slot.
            EXPECT_EQ(gt_hex(t.f.get32(CAMERA + 4 + 4 * r.count)), gt_hex(r.entered));
            EXPECT_EQ(t.f.get32(CAMERA + 132 + 4 * r.count), 0x00400000u);
            EXPECT_EQ(t.f.get32(CAMERA + 260 + 4 * r.count), 0x00300000u);
        }
        // Only the camera's copy of X is clamped; the object itself keeps its position.
        EXPECT_EQ(t.f.get32(L + 124), r.x);
        // The camera range ends at 388, right after the third list, so a write to the view edges
        // at 408 and 412 would fall outside it.
        t.f.expect_ram_only({{L, L + 320}, {REQ, REQ + 56}, {ARC, ARC + 28}, {CAMERA, CAMERA + 388}});
    }
}

}  // namespace
