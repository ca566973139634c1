// The object spawners over the kernel's real allocator: the fields they copy or derive from the shared
// spawn request, their random draws, the record bounds and the failures.
#include <gtest/gtest.h>

#include <vector>

#include "guest/game/module.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"

// Calls the object spawners on emulated guest memory and checks the task records they fill. The
// fixture writes one request at R, dirties the first free records with 0xEE and routes allocation
// to the kernel's own routine, so a record byte can be traced to the request, to a constant or to
// stale memory. Table-driven tests build a fresh fixture for each row, adjust the request, the
// used records or the random script before the run, then read the result. Several tests read the
// record at FIRST directly, because the spawners they call do not return its address.
void m_0krnl_06009478(sh2_ctx *);

namespace {

constexpr uint32_t R = game::EFFECT_REQUEST - 56;  // the shared spawn request 0x060978D0
constexpr uint32_t OWNER = 0x060C3000;
constexpr uint32_t REC = k0::TASK_SIZE;
constexpr uint32_t FIRST = k0::TASKS + 176 * REC;  // the first record the spawners may use

// A fixture with a request whose every field is distinct, and the task table free.
struct spawn {
    guest_fixture f{&game_module};
    spawn() {
        f.put32(R + 0, OWNER);
        // Word i holds i in its top byte and i * 0x1111 below, so a word copied from the wrong
        // offset shows up. Word 4, at R + 16, is 0x04004444.
        for (uint32_t i = 1; i < 10; ++i) f.put32(R + 4 * i, 0x01000000u * i + 0x1111u * i);
        f.put16(R + 40, 0x0140);
        f.put16(R + 42, 0x0120);
        f.put16(R + 44, 0x7777);
        f.put16(R + 46, 0x0010);
        f.put16(R + 48, 0x0030);
        f.put16(R + 50, 0x9C05);
        f.put8(R + 52, 0x0B);
        f.put8(R + 53, 0xFF);
        f.put8(R + 54, 0x2B);
        f.put8(R + 55, 0x01);
        // stale bytes in the first records that no reset touches
        f.fill(FIRST, FIRST + 8 * REC, 0xEE);
        // The halfword at +0 is the run length, and zero means free. The fill has just set it to
        // 0xEEEE, so it must be cleared afterwards or the first eight records would look used.
        for (uint32_t i = 0; i < 8; ++i) f.put16(FIRST + i * REC, 0);
        // the kernel's allocator itself; its size conversion and the run-time arithmetic as they compute
        f.stub(k0::F_06009478, [](sh2_ctx &c) { m_0krnl_06009478(&c); });
        // Bytes to records, rounded up: 128 gives 1, 129 gives 2, and a size of 0 still gives 1.
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = c.r[4] ? (c.r[4] + 127) / 128 : 1; });
        // The divisor arrives in r0 and the dividend in r1. The division is signed, and a zero
        // divisor gives 0 instead of faulting on the host.
        f.stub(k0::F_0601B6A0,
               [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
        // Same registers as the division, but unsigned: 0xFFFFFFFF modulo 128 is 127, where a
        // signed remainder would be -1.
        f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] % c.r[0] : 0; });
        // Absolute value. Negating as unsigned keeps 0x80000000 defined; it maps to itself.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    }
    // Returns whatever the spawner leaves in r0. That is the new record's address for some
    // spawners, but a leftover such as 174 or 200 for others.
    uint32_t run(uint32_t entry) {
        f.c.r[4] = R;
        f.run(entry);
        return f.c.r[0];
    }
    // Records 176 .. 176 + n - 1 used as single-record runs.
    void use(uint32_t from, uint32_t to) {
        // Both bounds are indices from the start of the task table, not from record 176, and `to`
        // is excluded: use(178, 528) marks 178 to 527.
        for (uint32_t i = from; i < to; ++i) f.put16(k0::TASKS + i * REC, 1);
    }
};

TEST(Spawners, CopyingSpawners) {
    struct row {
        const char *name;
        uint32_t entry, handler;
        uint16_t records;
        uint8_t type;
        bool large;
    } rows[] = {
        {"set 86", game::F_06077FFC, game::F_06076BB8, 2, 0, false},
        {"set 87", game::F_060780CA, game::F_06076BB8, 2, 1, false},
        {"owner's sprite", game::F_060781D0, game::F_06076BB8, 2, 3, false},
        {"large copy", game::F_060782CC, game::F_0607B5EA, 3, 3, true},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        spawn s;
        const uint32_t o = s.run(r.entry);
        // Fatal on mismatch, because the reads below use the returned address.
        ASSERT_EQ(gt_hex(o), gt_hex(FIRST));
        EXPECT_EQ(s.f.get16(o + 0), r.records);
        EXPECT_EQ(s.f.get16(o + 2), 0u);
        EXPECT_EQ(gt_hex(s.f.get32(o + 4)), gt_hex(r.handler));
        EXPECT_EQ(gt_hex(s.f.get32(o + 8)), gt_hex(OWNER));
        EXPECT_EQ(s.f.get32(o + 12), 0u);
        EXPECT_EQ(s.f.get8(o + 86), 0x0Bu);
        // Record offsets 124 to 152 mirror request offsets 4 to 32, a constant difference of 120:
        // +136 comes from R + 16.
        for (uint32_t off = 124; off <= 152; off += 4)
            EXPECT_EQ(gt_hex(s.f.get32(o + off)), gt_hex(s.f.get32(R + off - 120))) << off;
        // The large copy puts the constant 0xFF here, while the others take the request's last
        // word, 0x09009999.
        EXPECT_EQ(gt_hex(s.f.get32(o + 156)), gt_hex(r.large ? 0xFFu : s.f.get32(R + 36)));
        EXPECT_EQ(s.f.get16(o + 160), 0x9C05u);
        EXPECT_EQ(s.f.get16(o + 164), 0x0120u);
        // No request field holds 0x100, so this value comes from the spawner.
        EXPECT_EQ(s.f.get16(o + 170), 0x100u);
        EXPECT_EQ(s.f.get16(o + 174), 0x0010u);
        EXPECT_EQ(s.f.get16(o + 180), 0x0030u);
        EXPECT_EQ(s.f.get16(o + 182), r.large ? 0u : 0x0140u);
        EXPECT_EQ(s.f.get8(o + 186), r.type);
        EXPECT_EQ(s.f.get8(o + 187), 1u);
        // The request byte at R + 54 lands at +263 in a large object and at +196 in a small one.
        if (r.large) {
            EXPECT_EQ(s.f.get8(o + 263), 0x2Bu);
            EXPECT_EQ(s.f.get8(o + 262), 0u) << "the state block is reset";
        } else {
            EXPECT_EQ(s.f.get8(o + 196), 0x2Bu);
            EXPECT_EQ(s.f.get8(o + 200), 0xEEu) << "bytes +190..+211 are not reset";
        }
        EXPECT_EQ(s.f.draws(), 0);
    }
}

TEST(Spawners, RequestNotConsumedAndStaleFieldsInherited) {
    spawn s;
    std::vector<uint8_t> before;
    for (uint32_t i = 0; i < 56; ++i) before.push_back((uint8_t)s.f.get8(R + i));
    const uint32_t a = s.run(game::F_06077FFC);
    const uint32_t b = s.run(game::F_06077FFC);
    ASSERT_EQ(gt_hex(a), gt_hex(FIRST));
    // The first object took a run of two records, so the second starts two records on.
    ASSERT_EQ(gt_hex(b), gt_hex(FIRST + 2 * REC));
    for (uint32_t i = 0; i < 56; ++i) EXPECT_EQ(s.f.get8(R + i), before[i]) << "request byte " << i;
    for (uint32_t off = 8; off < 190; ++off) EXPECT_EQ(s.f.get8(a + off), s.f.get8(b + off)) << off;
    // Word 4 of the request, 4 * 0x01000000 + 4 * 0x1111, which nothing rewrote between the two
    // spawns.
    EXPECT_EQ(gt_hex(s.f.get32(a + 136)), gt_hex(0x04004444u)) << "the stale velocity is copied";
}

TEST(Spawners, NoFreeRun) {
    struct row {
        const char *name;
        uint32_t entry;
    } rows[] = {
        {"copy", game::F_06077FFC},        {"large copy", game::F_060782CC}, {"scatter", game::F_060783EC},
        {"still piece", game::F_06078568}, {"pair", game::F_0607862C},       {"direction", game::F_060787A4},
        {"popup", game::F_06078904},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        spawn s;
        // single free records between used runs, and the last record 527 free: nothing fits
        for (uint32_t i = 176; i < 528; i += 2) s.use(i, i + 1);
        s.f.put32(game::CAMERA + 396, 0);
        EXPECT_EQ(s.run(r.entry), 0u);
        // A failed spawn must not advance the random sequence, or later draws would shift.
        EXPECT_EQ(s.f.draws(), 0);
        s.f.expect_ram_only({});
    }
}

TEST(Spawners, StillPieceAndPair) {
    {
        SCOPED_TRACE("still piece");
        spawn s;
        EXPECT_EQ(s.run(game::F_06078568), 174u);
        const uint32_t o = FIRST;
        // The request names OWNER, but this spawner leaves the owner zero. The zeros expected at
        // +136 to +156, +187 and +196 likewise replace nonzero request values.
        EXPECT_EQ(s.f.get32(o + 8), 0u);
        EXPECT_EQ(s.f.get8(o + 86), 67u);
        EXPECT_EQ(s.f.get16(o + 160), 128u);
        for (uint32_t off = 136; off <= 156; off += 4) EXPECT_EQ(s.f.get32(o + off), 0u) << off;
        EXPECT_EQ(s.f.get8(o + 187), 0u);
        EXPECT_EQ(s.f.get8(o + 196), 0u);
        EXPECT_EQ(s.f.get16(o + 164), 0x120u);
        EXPECT_EQ(s.f.get16(o + 174), 0x10u);
    }
    struct row {
        const char *name;
        bool room;
        uint32_t r0;
    } rows[] = {{"two runs", true, 174}, {"one free run: only the left piece", false, 0}};
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        spawn s;
        // Leaves just records 176 and 177 free, enough for the left piece alone.
        if (!r.room) s.use(178, 528);
        // A result of 0 does not mean that nothing was spawned: with one free run the left piece
        // exists and is checked below.
        EXPECT_EQ(s.run(game::F_0607862C), r.r0);
        const uint32_t left = FIRST, right = FIRST + 2 * REC;
        // The pieces start 0x80000 either side of the requested X, 8.0 in 16.16 fixed point, and
        // move apart at 0x8000, or 0.5. From 0x01001111 the left one starts at 0x00F81111.
        EXPECT_EQ(gt_hex(s.f.get32(left + 124)), gt_hex(s.f.get32(R + 4) - 0x80000u));
        EXPECT_EQ(gt_hex(s.f.get32(left + 136)), gt_hex(0xFFFF8000u));
        // Four more than the request's 0x10, which the right piece keeps.
        EXPECT_EQ(s.f.get16(left + 174), 0x14u);
        EXPECT_EQ(s.f.get8(left + 196), 1u);
        EXPECT_EQ(s.f.get8(left + 86), 67u);
        if (r.room) {
            EXPECT_EQ(gt_hex(s.f.get32(right + 124)), gt_hex(s.f.get32(R + 4) + 0x80000u));
            EXPECT_EQ(gt_hex(s.f.get32(right + 136)), gt_hex(0x8000u));
            EXPECT_EQ(s.f.get16(right + 174), 0x10u);
            EXPECT_EQ(s.f.get8(right + 187), 0u);
        } else {
            EXPECT_EQ(s.f.get16(right), 1u) << "the used record is left alone";
        }
    }
}

TEST(Spawners, ScatterDraws) {
    // The wanted scale is the scale plus its half, cut toward zero: 0x101 + 0x80 = 0x181, and -3 -
    // 1 = -4. Each q is the draw's low 17 bits less 0x10000, divided by 256 toward zero, so it
    // lies in -256 to 255. Draw 0xFF gives -0xFF01 / 256 = -255, where a plain shift would give
    // -256.
    struct row {
        const char *name;
        int16_t scale, want_scale;
        uint32_t draws[3];
        int32_t q[3];
    } rows[] = {
        {"scale 0x101", 0x101, 0x181, {0x00000000, 0x0001FFFF, 0x12353000}, {-256, 255, 48}},
        {"scale 0x100", 0x100, 0x180, {0xFFFF0000, 0x00010080, 0x000000FF}, {0, 0, -255}},
        {"scale -3", -3, -4, {0x00018000, 0, 0}, {128, -256, -256}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        spawn s;
        s.f.put16(R + 42, (uint16_t)r.scale);
        s.f.random_script({r.draws[0], r.draws[1], r.draws[2]});
        EXPECT_EQ(s.run(game::F_060783EC), 174u);
        EXPECT_EQ(s.f.draws(), 3);
        const uint32_t o = FIRST;
        EXPECT_EQ(s.f.get16(o + 164), (uint16_t)r.want_scale);
        // One draw per axis, in the order +136, +140, +144. In the first row, 0x181 * -256 gives
        // 0xFFFE7F00.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(gt_hex(s.f.get32(o + 136 + 4 * i)), gt_hex((uint32_t)(r.want_scale * r.q[i]))) << i;
        EXPECT_EQ(s.f.get32(o + 8), 0u);
        EXPECT_EQ(s.f.get16(o + 180), 0u);
        EXPECT_EQ(s.f.get8(o + 86), 24u);
        EXPECT_EQ(gt_hex(s.f.get32(o + 124)), gt_hex(s.f.get32(R + 4)));
        EXPECT_EQ(gt_hex(s.f.get32(o + 132)), gt_hex(s.f.get32(R + 12)));
        EXPECT_EQ(s.f.get8(o + 196), 1u);
        EXPECT_EQ(s.f.get8(o + 187), 1u);
        EXPECT_EQ(s.f.get32(o + 148), 0u);
    }
}

TEST(Spawners, RandomDirection) {
    // The request's velocity words act as spreads here. 0xC000 / 256 = 192 is the half width, so a
    // draw is taken modulo 384 and 192 subtracted: 5 becomes -187, and 391 wraps to 7 and becomes
    // -185.
    struct row {
        const char *name;
        uint32_t vx, vy;
        uint32_t draws[2];
        int32_t want_x, want_y;  // the velocity over the scale
    } rows[] = {
        {"spread 0xC000", 0xC000, 0xC000, {5, 383}, 5 - 192, 383 - 192},
        {"spread wraps", 0xC000, 0x4000, {384 + 7, 0xFFFFFFFF}, 7 - 192, (int32_t)(0xFFFFFFFFu % 128u) - 64},
        {"spread 0 gives 0", 0x00FF, 0x0100, {1234, 1}, 0, 1 - 1},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        spawn s;
        s.f.put32(R + 16, r.vx);
        s.f.put32(R + 20, r.vy);
        s.f.random_script({r.draws[0], r.draws[1]});
        EXPECT_EQ(s.run(game::F_060787A4), 174u);
        EXPECT_EQ(s.f.draws(), 2);
        const uint32_t o = FIRST;
        // The offset is multiplied by the request's scale 0x120: 288 * -187 = -53856 for the first
        // row.
        EXPECT_EQ(gt_hex(s.f.get32(o + 136)), gt_hex((uint32_t)(0x120 * r.want_x)));
        EXPECT_EQ(gt_hex(s.f.get32(o + 140)), gt_hex((uint32_t)(0x120 * r.want_y)));
        EXPECT_EQ(s.f.get32(o + 144), 0u);
        // The request's 0x9C05 without the bits 0x8400; the low byte is kept.
        EXPECT_EQ(s.f.get16(o + 160), 0x1805u);
        EXPECT_EQ(s.f.get8(o + 86), 66u);
        EXPECT_EQ(s.f.get8(o + 196), 1u);
        EXPECT_EQ(s.f.get32(o + 8), 0u) << "the blocks are reset";
        EXPECT_EQ(s.f.get16(o + 182), 0u);
        EXPECT_EQ(s.f.get16(o + 170), 0x100u);
    }
}

TEST(Spawners, NumberPopup) {
    // The X shift grows with depth plus camera, in 16.16: -400 gives 0, 0 gives 4.0 and 400 gives
    // 8.0, which fits (sum + 400) / 100. The second row reaches 400 as 256 + 144, so leaving out
    // the camera would be noticed.
    struct row {
        const char *name;
        uint32_t depth, camera, shift;
    } rows[] = {
        {"depth 0", 0, 0, 0x40000},
        {"depth 400", 0x01000000, 0x00900000, 0x80000},
        {"depth -400", 0xFE700000, 0, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        spawn s;
        s.f.put32(R + 12, r.depth);
        s.f.put32(game::CAMERA + 396, r.camera);
        EXPECT_EQ(s.run(game::F_06078904), 200u);
        const uint32_t o = FIRST;
        EXPECT_EQ(gt_hex(s.f.get32(o + 4)), gt_hex(game::F_060773EE));
        EXPECT_EQ(gt_hex(s.f.get32(o + 124)), gt_hex(s.f.get32(R + 4) - r.shift));
        // Only X is shifted. The depth that sets the shift is itself copied unchanged to +132.
        for (uint32_t off = 128; off <= 156; off += 4)
            EXPECT_EQ(gt_hex(s.f.get32(o + off)), gt_hex(s.f.get32(R + off - 120))) << off;
        EXPECT_EQ(s.f.get16(o + 180), 0x30u);
        EXPECT_EQ(s.f.get16(o + 182), 0x140u);
        EXPECT_EQ(s.f.get8(o + 187), 0u);
        EXPECT_EQ(s.f.get8(o + 86), 0xEEu) << "the animation byte is not written";
        EXPECT_EQ(gt_hex(s.f.get32(o + 8)), gt_hex(OWNER));
        // The link runs both ways: the popup holds its owner at +8, and the owner's word at +200
        // receives the popup's address.
        EXPECT_EQ(gt_hex(s.f.get32(OWNER + 200)), gt_hex(o));
    }
}

}  // namespace
