// Collision boxes: the frame's boxes into lists 1 to 4 and the one-box routines of the five lists, run
// from GAME.BIN's table under GAME.BIN's map (the lists in GAME.BIN's variables).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/game/module.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t O = GT_SCRATCH;              // the owner
constexpr uint32_t TABLE = GT_SCRATCH + 0x400;  // its frame box table
constexpr uint32_t REC = TABLE + 0x10;          // the frame's box record (frame index 0)
constexpr uint32_t DESC = GT_SCRATCH + 0x800;   // a box description
constexpr uint32_t COUNTS = 0x06095BF8;
// Lists 1 to 4 start 0x528 bytes apart, which is 66 entries of 20 bytes. Slot 65 therefore still
// belongs to its list, and a write to slot 66 would land in the next one.
constexpr uint32_t ARRAYS[5] = {0x06095C00, 0x06096128, 0x06096650, 0x06096B78, 0x060970A0};
constexpr uint32_t FRAME_BOXES = 0x0606D782;

// A box takes 10 bytes in the frame record, and the groups follow one another without padding, so
// a reader that takes one box too many or too few shifts everything after it.
struct box {
    uint8_t mark, hx, hy, hz;
    int16_t x, y, z;
};

void put_box(guest_fixture &f, uint32_t at, const box &b) {
    f.put_bytes(at, {b.mark, b.hx, b.hy, b.hz});
    f.put16(at + 4, (uint16_t)b.x);
    f.put16(at + 6, (uint16_t)b.y);
    f.put16(at + 8, (uint16_t)b.z);
}

struct owner {
    guest_fixture f{&game_module};
    owner(uint32_t x, uint32_t y, uint32_t z, uint8_t facing, uint8_t flip, uint16_t scale) {
        // Stands in for the signed divider, with the divisor in R0 and the dividend in R1. C++
        // division drops the fraction toward zero, and the rounding expected from the one-box
        // routines rests on that.
        f.stub(0x0601B6A0,
               [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
        f.put32(O + 124, x);
        f.put32(O + 128, y);
        f.put32(O + 132, z);
        f.put8(O + 187, facing);
        f.put8(O + 93, flip);
        // The scales are 8.8 fixed point, one for each axis: 0x100 is 1.0 and 0x180 is 1.5.
        for (uint32_t s : {164u, 166u, 168u}) f.put16(O + s, scale);
        f.put32(O + 100, TABLE);
        // The table holds offsets from its own start, so this 0x10 for frame 0 leads to REC.
        f.put16(TABLE, 0x10);
        // The mask is ANDed with the record's group flags; 0xFF lets every group through.
        f.put8(O + 116, 0xFF);
        // A zero here keeps group 0x40 from entering boxes. That group's header overwrites the
        // byte before its boxes are read.
        f.put8(O + 109, 1);
    }
    void frame(uint8_t flags, uint8_t byte1) { f.put_bytes(REC, {flags, byte1}); }
    void run_frame() {
        f.c.r[4] = O;
        f.c.r[5] = O + 120;
        f.c.r[6] = O + 76;
        f.c.r[7] = O + 100;
        f.run(FRAME_BOXES);
    }
    uint32_t count(int list) const { return f.get8(COUNTS + list - 1); }
    // Lists are numbered from 1, and an entry takes 24 bytes in list 5 but 20 in the others.
    // Offsets 6, 8 and 10 hold the position and 12, 14 and 16 the extents.
    uint32_t at(int list, uint32_t n, uint32_t off) const {
        return f.get16(ARRAYS[list - 1] + (list == 5 ? 24 : 20) * n + off);
    }
};

// Positions are 16.16 and only the whole part counts: 0x00640000 is 100, so an offset of 10 gives
// 110, or 90 when mirrored. At scale 0x180 the offset becomes 15 and X is 115. For X -1.5 the
// shift gives -2, and -2 - 3 is -5, where the one-box routines reach -4.
TEST(FrameBoxes, MirroringScaleAndTruncation) {
    struct {
        const char *name;
        uint32_t x;
        uint8_t facing, flip;
        uint16_t scale;
        int16_t bx, by;
        int16_t want_x, want_y;
    } rows[] = {
        {"plain", 0x00640000, 0, 0, 0x100, 10, -4, 110, 196},
        {"facing smaller X mirrors X", 0x00640000, 1, 0, 0x100, 10, -4, 90, 196},
        {"facing and flip bit 0 cancel", 0x00640000, 1, 1, 0x100, 10, -4, 110, 196},
        {"flip bit 1 mirrors the height only", 0x00640000, 0, 2, 0x100, 10, -4, 110, 204},
        {"scale 0x180", 0x00640000, 0, 0, 0x180, 10, -4, 115, 194},
        {"X -1.5 and offset -3: shifts toward minus infinity", 0xFFFE8000, 0, 0, 0x100, -3, 0, -5, 200},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        owner o(r.x, 0x00C80000, 0x00300000, r.facing, r.flip, r.scale);
        o.frame(0x20, 0x5A);
        put_box(o.f, REC + 2, {1, 6, 8, 2, r.bx, r.by, 3});
        // The 0xEE filling makes an untouched kind byte visible: the box's mark of 1 must end the
        // group without being stored.
        o.f.fill(ARRAYS[1], ARRAYS[1] + 20, 0xEE);
        o.run_frame();
        ASSERT_EQ(o.count(2), 1u);
        EXPECT_EQ(gt_hex(o.f.get32(ARRAYS[1])), gt_hex(O));
        EXPECT_EQ(o.f.get8(ARRAYS[1] + 4), 0xEEu) << "group 0x20 leaves the kind";
        EXPECT_EQ((int16_t)o.at(2, 0, 6), r.want_x);
        EXPECT_EQ((int16_t)o.at(2, 0, 8), r.want_y);
        EXPECT_EQ((int16_t)o.at(2, 0, 10), (int16_t)(48 + (3 * r.scale >> 8)));
        EXPECT_EQ(o.at(2, 0, 12), 6u * r.scale >> 8);
        EXPECT_EQ(o.at(2, 0, 14), 8u * r.scale >> 8);
        EXPECT_EQ(o.at(2, 0, 16), 2u * r.scale >> 8);
        EXPECT_EQ(o.f.get8(O + 108), 0x5Au);
        o.f.expect_ram_only({{COUNTS, COUNTS + 5}, {ARRAYS[1], ARRAYS[1] + 20}, {O + 108, O + 109}});
    }
}

TEST(FrameBoxes, GroupsInOrderAndTheirRules) {
    owner o(0, 0, 0, 0, 0, 0x100);
    // 0x78 is 0x40, 0x20, 0x10 and 0x08 together, feeding lists 1, 2, 3 and 4. The data must lie
    // in that order, with the 12-byte header ahead of the boxes of group 0x40.
    o.frame(0x78, 0x11);
    uint32_t p = REC + 2;
    o.f.put_bytes(p, {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A, 0x0B, 0x0C});  // header
    p += 12;
    put_box(o.f, p, {1, 1, 1, 8, 1, 0, 0}), p += 10;  // list 1, last
    // None of the four carries an end mark, so the count alone has to stop the group. A fifth read
    // would swallow the first box of list 3.
    for (int k = 0; k < 4; ++k)
        put_box(o.f, p, {0, 2, 2, 8, (int16_t)(10 + k), 0, 0}), p += 10;  // list 2: four, no end
    put_box(o.f, p, {0x05, 3, 3, 8, 30, 0, 0}), p += 10;                  // list 3: kind 5
    put_box(o.f, p, {0x86, 3, 3, 9, 31, 0, 0}), p += 10;                  // list 3: kind 6, last
    put_box(o.f, p, {1, 4, 4, 8, 40, 0, 0});                              // list 4, last
    o.run_frame();
    EXPECT_EQ(o.f.get16(O + 104), 0x0102u);
    EXPECT_EQ(o.f.get16(O + 106), 0x0304u);
    // The top byte 0x11 is the record's byte +1; the other three are header bytes 4 to 6.
    EXPECT_EQ(gt_hex(o.f.get32(O + 108)), gt_hex(0x11050607u));
    EXPECT_EQ(o.f.get8(O + 112), 0x09u) << "header bytes 7 and 8 exchanged";
    EXPECT_EQ(o.f.get8(O + 113), 0x08u);
    EXPECT_EQ(o.f.get16(O + 114), 0x0A0Bu);
    ASSERT_EQ(o.count(1), 1u);
    EXPECT_EQ(o.at(1, 0, 16), 8u) << "group 0x40 keeps a depth of 8";
    ASSERT_EQ(o.count(2), 4u) << "four boxes without an end mark";
    for (uint32_t k = 0; k < 4; ++k) EXPECT_EQ(o.at(2, k, 6), 10 + k);
    ASSERT_EQ(o.count(3), 2u);
    EXPECT_EQ(o.f.get8(ARRAYS[2] + 4), 5u);
    // In group 0x10 the mark serves twice: 0x86 is the end bit 0x80 with kind 6 below it.
    EXPECT_EQ(o.f.get8(ARRAYS[2] + 20 + 4), 6u);
    EXPECT_EQ(o.at(3, 0, 16), 16u) << "group 0x10 takes a depth of 8 as 16";
    EXPECT_EQ(o.at(3, 1, 16), 9u);
    ASSERT_EQ(o.count(4), 1u);
    EXPECT_EQ(o.at(4, 0, 6), 40u);
    EXPECT_EQ(o.at(4, 0, 16), 16u);
}

TEST(FrameBoxes, MaskEnableAndFullLists) {
    {
        SCOPED_TRACE("the mask clears every group: only byte +1 reaches the owner");
        owner o(0, 0, 0, 0, 0, 0x100);
        o.frame(0x78, 0x33);
        o.f.put8(O + 116, 0x80);
        o.run_frame();
        EXPECT_EQ(o.f.get8(O + 108), 0x33u);
        o.f.expect_ram_only({{O + 108, O + 109}});
    }
    {
        SCOPED_TRACE("a cleared group is not read: the next group starts at its place");
        owner o(0, 0, 0, 0, 0, 0x100);
        o.frame(0x28, 0);
        // 0x28 AND 0x08 leaves 0x08, so list 4 takes the box that directly follows the record's
        // two flag bytes.
        o.f.put8(O + 116, 0x08);
        put_box(o.f, REC + 2, {1, 4, 4, 4, 77, 0, 0});
        o.run_frame();
        EXPECT_EQ(o.count(2), 0u);
        ASSERT_EQ(o.count(4), 1u);
        EXPECT_EQ(o.at(4, 0, 6), 77u);
    }
    {
        SCOPED_TRACE("+109 zero: the header is copied, no box entered");
        owner o(0, 0, 0, 0, 0, 0x100);
        o.frame(0x60, 0);
        // The fifth header byte is 0 and replaces the 1 set by the owner's constructor, which
        // switches off the boxes of group 0x40 in this same call.
        o.f.put_bytes(REC + 2, {0, 0, 0, 0, 0x00, 0, 0, 0, 0, 0, 0, 0});
        put_box(o.f, REC + 14, {0, 1, 1, 1, 5, 0, 0});  // read by group 0x20 instead
        put_box(o.f, REC + 24, {1, 1, 1, 1, 6, 0, 0});
        o.run_frame();
        EXPECT_EQ(o.count(1), 0u);
        ASSERT_EQ(o.count(2), 2u);
        EXPECT_EQ(o.at(2, 0, 6), 5u);
    }
    {
        SCOPED_TRACE("a full list: slot 65 holds the last box, the count stays 65");
        owner o(0, 0, 0, 0, 0, 0x100);
        o.frame(0x20, 0);
        put_box(o.f, REC + 2, {0, 1, 1, 1, 1, 0, 0});
        put_box(o.f, REC + 12, {1, 1, 1, 1, 2, 0, 0});
        // From 64 the first box fills slot 64 and raises the count to 65; the second goes into
        // slot 65 and the count stays. In the second run both boxes go to slot 65, so the later
        // one remains.
        o.f.put8(COUNTS + 1, 64);
        o.run_frame();
        EXPECT_EQ(o.count(2), 65u);
        EXPECT_EQ(o.at(2, 64, 6), 1u);
        EXPECT_EQ(o.at(2, 65, 6), 2u);
        o.run_frame();
        EXPECT_EQ(o.count(2), 65u);
        EXPECT_EQ(o.at(2, 65, 6), 2u);
    }
}

// The one-box routines divide instead of shifting, so fractions fall toward zero: X -1.5 counts as
// -1, and -5 at scale 0x80 is -2.5 and becomes -2. At 0x180 an offset of 10 gives 100 + 15, or 100
// - 15 with facing 1.
TEST(OneBox, EveryListAndItsArithmetic) {
    struct {
        uint32_t entry;
        int list;
    } lists[] = {{0x0606E4F8, 1}, {0x0606E338, 2}, {0x0606E6B8, 3}, {0x0606E878, 4}, {0x0606E0E0, 5}};
    struct {
        const char *name;
        uint32_t x;
        uint8_t facing;
        uint16_t scale;
        int16_t dx;
        int16_t want_x;
    } rows[] = {
        {"x 100.5 facing 0, offset 10 at 0x180", 0x00648000, 0, 0x180, 10, 115},
        {"facing 1", 0x00648000, 1, 0x180, 10, 85},
        {"offset -3 facing 1", 0, 1, 0x100, -3, 3},
        {"x -1.5: toward zero", 0xFFFE8000, 0, 0x100, -3, -4},
        {"scale 0x80, odd product toward zero", 0, 0, 0x80, -5, -2},
    };
    for (auto &l : lists) {
        for (auto &r : rows) {
            SCOPED_TRACE(gt_hex(l.entry) + " list " + std::to_string(l.list) + ": " + r.name);
            // Both flip bits are set to show that they have no effect here: the height stays
            // unmirrored and X follows the facing alone.
            owner o(r.x, 0xFFFE8000, 0x00300000, r.facing, 3, r.scale);
            o.f.put_bytes(DESC + 4, {0x09, 0x0A});
            // The values after the first run from -4 to 3, all different, so an output field fed
            // from the wrong input is noticed at most scales.
            for (uint32_t k = 0; k < 9; ++k)
                o.f.put16(DESC + 6 + 2 * k, (uint16_t)(k == 0 ? r.dx : -5 + (int)k));
            // With two entries already counted, the new box must go into slot 2, at byte 40, or 48
            // in list 5.
            o.f.put8(COUNTS + l.list - 1, 2);
            o.f.c.r[4] = O;
            o.f.c.r[5] = DESC;
            o.f.run(l.entry);
            EXPECT_EQ(o.count(l.list), 3u);
            // The divider is called once per coordinate, each call's return point 8 after the last.
            std::vector<uint32_t> returns;
            for (const call_rec &k : o.f.calls)
                if (k.addr == 0x0601B6A0) returns.push_back(k.pr);
            // Nine calls match three position coordinates and six scaled values; list 5 scales
            // three values more.
            ASSERT_EQ(returns.size(), l.list == 5 ? 12u : 9u);
            for (size_t i = 1; i < returns.size(); ++i)
                EXPECT_EQ(gt_hex(returns[i]), gt_hex(returns[0] + 8 * (uint32_t)i)) << "divider call " << i;
            const uint32_t e = ARRAYS[l.list - 1] + (l.list == 5 ? 48 : 40);
            EXPECT_EQ(gt_hex(o.f.get32(e)), gt_hex(O));
            EXPECT_EQ(o.f.get8(e + 4), 9u);
            EXPECT_EQ((int16_t)o.at(l.list, 2, 6), r.want_x) << "the facing alone mirrors";
            auto sc = [&](int v) { return (int16_t)(v * (int)r.scale / 256); };
            EXPECT_EQ((int16_t)o.at(l.list, 2, 8), (int16_t)(-1 + sc(-4)))
                << "height toward zero, not mirrored";
            EXPECT_EQ((int16_t)o.at(l.list, 2, 10), (int16_t)(48 + sc(-3)));
            EXPECT_EQ((int16_t)o.at(l.list, 2, 12), sc(-2));
            EXPECT_EQ((int16_t)o.at(l.list, 2, 14), sc(-1));
            EXPECT_EQ((int16_t)o.at(l.list, 2, 16), sc(0));
            if (l.list == 5) {
                EXPECT_EQ(o.f.get8(e + 5), 0x0Au);
                EXPECT_EQ((int16_t)o.at(5, 2, 18), sc(1));
                EXPECT_EQ((int16_t)o.at(5, 2, 20), sc(2));
                EXPECT_EQ((int16_t)o.at(5, 2, 22), sc(3));
                o.f.expect_ram_only({{COUNTS, COUNTS + 5}, {e, e + 24}});
            } else {
                // Byte +5 and the last two bytes of the entry are outside the allowed ranges, so
                // lists 1 to 4 must leave them as they were.
                o.f.expect_ram_only({{COUNTS, COUNTS + 5}, {e, e + 4}, {e + 4, e + 5}, {e + 6, e + 18}});
            }
            EXPECT_EQ(o.f.c.r[4], 65u);
            EXPECT_EQ(gt_hex(o.f.c.r[6]), gt_hex(COUNTS + l.list - 1));
            EXPECT_EQ(gt_hex(o.f.c.r[7]), gt_hex(ARRAYS[l.list - 1]));
            EXPECT_EQ(gt_hex(o.f.c.r[5]), gt_hex(DESC));
        }
    }
}

TEST(OneBox, FullListKeepsSixtyFive) {
    owner o(0, 0, 0, 0, 0, 0x100);
    o.f.put8(COUNTS + 2, 65);
    // Both boxes meet a full list. Each is written to slot 65 without raising the count, so the
    // second replaces the first.
    for (int16_t x : {7, 8}) {
        o.f.put16(DESC + 6, (uint16_t)x);
        o.f.c.r[4] = O;
        o.f.c.r[5] = DESC;
        o.f.run(0x0606E6B8);
    }
    EXPECT_EQ(o.count(3), 65u);
    EXPECT_EQ(o.at(3, 65, 6), 8u);
}

}  // namespace
