// VS.BIN's fighter type AF978: the checks of bits 1, 2 and 4 of byte +273 (which slot and button start
// which move, the facing written first, the done byte cleared, R0), the companion object of the bit-2
// check and the box after the forward press of the bit-1 check.
#include "guest/vs/vs.h"
#include "kindaf978_rig.h"

namespace {

// One row of the slot and button table: the state put into the fighter before a check runs, and
// what the check must leave behind. A starter of 0 makes the row a negative case, where the check
// must call nothing and return 0 in R0.
struct check_case {
    const char *name;
    uint32_t entry;
    std::vector<uint8_t> slots;  // done slots
    // The bit-2 and bit-4 rows pick the button through changed, the bit-1 rows through pressed.
    // held carries the direction: it selects the bit-1 move, and in the bit-4 rows 0x0010 blocks
    // slots 12 and 13 while 0x0100 does not.
    uint16_t held, pressed, changed;
    uint8_t action;
    uint32_t starter;  // 0: none
    int facing;        // -1: not written
    // List here just slots that are also in slots, since the test loops over slots and would pass
    // over any other entry. A done slot left out of this list must still be done afterwards.
    std::vector<uint8_t> cleared;
};

// Address of a slot's done byte: the command records are 4 bytes apart and the byte sits at +2 in
// its record, so slot 11 is at COMMANDS + 46.
uint32_t flag(uint8_t n) {
    return A + act::COMMANDS + 2 + 4u * n;
}

// Runs one check per row and looks at four results: R0, the exact list of calls, the facing and
// the done bytes. The forward press of 0x0004 has no row here, because it makes two calls and this
// test accepts one at most.
TEST(VsKindAF978Checks, SlotsAndButtons) {
    const uint32_t B1 = vs::F_060B1A5E, B2 = vs::F_060B1C8E, B4 = vs::F_060B1FB4;
    // Many rows set up a conflict to pin the order of the tests. With slots 14 and 21 done and
    // button 4, slot 21 must win and 14 stay done; with changed = 0x1001 and slot 17, the tests
    // for button 1 find nothing and those for 0x1000 must still run. In the bit-1 rows a press of
    // 5 while still starts the same move as 1, so 1 goes before 4.
    const check_case rows[] = {
        // bit 2
        {"slot 1 first", B2, {1, 11}, 0, 0, 1, 0, vs::F_0606D656, -1, {1}},
        {"slot 11 second", B2, {11, 14}, 0, 0, 1, 0, vs::F_060AFB4C, -1, {11}},
        {"slot 14 with 1 and 4: 1 wins", B2, {14}, 0, 0, 5, 0, vs::F_060AFCFC, 0, {14}},
        {"slot 15 with 4", B2, {15}, 0, 0, 4, 0, vs::F_060AFD32, 1, {15}},
        {"slot 21 before 14 on 4", B2, {14, 21}, 0, 0, 4, 0, vs::F_060AFD90, 1, {21}},
        {"slot 8 on 1", B2, {8}, 0, 0, 1, 0, vs::F_060AFB7A, -1, {8}},
        {"1 finds nothing, 0x1000 slot 17", B2, {17}, 0, 0, 0x1001, 0, vs::F_060AFDD2, 1, {17}},
        {"slot 18 before 16", B2, {16, 18}, 0, 0, 0x1000, 0, vs::F_060AFEEC, 0, {18}},
        {"slot 10 on 0x1000", B2, {10}, 0, 0, 0x1000, 0, vs::F_060AFE86, -1, {10}},
        {"slot 8 on 0x1000", B2, {8}, 0, 0, 0x1000, 0, vs::F_060AFE12, -1, {8}},
        {"slot 8 without a button", B2, {8}, 0, 0, 0, 0, 0, -1, {}},
        // bit 4
        {"slot 8 on 1: the dive", B4, {8}, 0, 0, 1, 0, vs::F_060AFC3C, -1, {8}},
        {"slot 8 on 4: the rebounding dive", B4, {8}, 0, 0, 4, 0, vs::F_060AFC74, -1, {8}},
        {"slot 8 without a button goes on to 12", B4, {8, 12}, 0, 0, 0, 0, vs::F_060AFCDA, -1, {12}},
        {"slot 13 with no direction", B4, {13}, 0x0100, 0, 0, 0, vs::F_060AFCB8, -1, {13}},
        {"slots 12 and 13 with a direction", B4, {12, 13}, 0x0010, 0, 0, 0, 0, -1, {}},
        // bit 1
        {"slot 2 faces 0", B1, {2}, 0, 0, 0, 0, vs::F_060AF986, 0, {2}},
        {"slot 3 faces 1", B1, {3}, 0, 0, 0, 0, vs::F_060AF986, 1, {3}},
        {"action 23 skips 2, takes 4", B1, {2, 4}, 0, 0, 0, 23, vs::F_060AF9B8, -1, {4}},
        {"action 24 skips 4", B1, {4}, 0, 0, 0, 24, 0, -1, {}},
        {"still: 1", B1, {}, 0, 5, 0, 0, vs::F_0606C068, -1, {}},
        {"still: 4", B1, {}, 0, 4, 0, 0, vs::F_0606C004, -1, {}},
        {"forward: 1", B1, {}, 0x40, 1, 0, 0, vs::F_0606C09A, -1, {}},
        {"up: 1", B1, {}, 0x20, 1, 0, 0, vs::F_0606C150, -1, {}},
        {"up: 4", B1, {}, 0x20, 4, 0, 0, vs::F_0606C0CC, -1, {}},
        {"0xA0: 4", B1, {}, 0xA0, 4, 0, 0, vs::F_060AFA3A, -1, {}},
        {"0x60: 1", B1, {}, 0x60, 1, 0, 0, vs::F_0606C150, -1, {}},
        {"0xC0: nothing", B1, {}, 0xC0, 5, 0, 0, 0, -1, {}},
        {"0x10: nothing", B1, {}, 0x10, 5, 0, 0, 0, -1, {}},
    };
    for (const check_case &r : rows) {
        SCOPED_TRACE(r.name);
        // A new rig per row keeps done bytes and recorded calls from leaking into the next one.
        af_rig g;
        for (uint32_t s : {vs::F_0606D656, vs::F_060AFB4C, vs::F_060AFCFC, vs::F_060AFD32, vs::F_060AFD90,
                           vs::F_060AFB7A, vs::F_060AFDD2, vs::F_060AFEEC, vs::F_060AFE86, vs::F_060AFE12,
                           vs::F_060AFC3C, vs::F_060AFC74, vs::F_060AFCDA, vs::F_060AFCB8, vs::F_060AF986,
                           vs::F_060AF9B8, vs::F_0606C068, vs::F_0606C004, vs::F_0606C09A, vs::F_0606C150,
                           vs::F_0606C0CC, vs::F_060AFA3A, vs::F_060AFAE8, vs::F_060AFB1A, vs::F_060AFE4C})
            g.f.stub(s, [](sh2_ctx &c) {  // spends R0 and R4
                // 0x77 in R0 shows that the check sets its own result after the starter returns,
                // rather than passing on what the starter left. Zeroing R4 likewise catches a
                // check that counts on the register surviving the call.
                c.r[0] = 0x77;
                c.r[4] = 0;
            });
        // 9 is neither facing, so a check that leaves the byte alone can be told from one that
        // writes 0 or 1.
        g.f.put8(A + act::FACING, 9);
        for (uint8_t s : r.slots) g.f.put8(flag(s), 1);
        g.f.put16(A + act::HELD, r.held);
        g.f.put16(A + act::PRESSED, r.pressed);
        g.f.put16(A + act::CHANGED, r.changed);
        g.f.put8(A + act::ACTION, r.action);
        g.f.run(r.entry);
        EXPECT_EQ(g.f.c.r[0], r.starter ? 1u : 0u);
        // Comparing the whole list also fails when a second starter runs after the right one.
        EXPECT_EQ(addrs(g.f), r.starter ? std::vector<uint32_t>{r.starter} : std::vector<uint32_t>{});
        if (r.starter) {
            EXPECT_EQ(g.f.calls[0].r[4], A);
        }
        EXPECT_EQ(g.f.get8(A + act::FACING), r.facing < 0 ? 9u : (uint32_t)r.facing);
        // With slots 1 and 11 both done and slot 1 taken, flag 1 must read 0 and flag 11 still 1,
        // so the losing command stays available.
        for (uint8_t s : r.slots) {
            bool cl = false;
            for (uint8_t k : r.cleared) cl |= k == s;
            EXPECT_EQ(g.f.get8(flag(s)), cl ? 0u : 1u) << int(s);
        }
    }
}

// 0x1000 changed with no slot done: the companion object (212 bytes under 06078004) lifted by -64.0
// times the height scale, owned by the fighter, then action 52; without a record R0 = 0 and nothing.
TEST(VsKindAF978Checks, Companion) {
    // The count of free records doubles as the expected R0 and as the expected number of action
    // starts, which works because it is 1 or 0.
    for (int objects : {1, 0}) {
        SCOPED_TRACE(objects);
        af_rig g(objects);
        g.f.stub(vs::F_0606D67A);
        g.f.put16(A + act::CHANGED, 0x1000);
        // The two scales differ on purpose: 0x80 is one half and must affect the lift alone, while
        // 0x110 must arrive unchanged in the object's own scale.
        g.f.put16(A + act::SCALE_Y, 0x80);
        g.f.put16(A + act::SCALE, 0x110);
        g.f.run(vs::F_060B1C8E);
        EXPECT_EQ(g.f.c.r[0], (uint32_t)objects);
        // The object's size goes to the first call and the allocation follows as the second, so
        // both are made even when no record is free.
        EXPECT_EQ(g.f.calls[0].r[4], 212u);
        EXPECT_EQ(g.f.calls[1].r[4], 176u);
        EXPECT_EQ(g.f.calls[1].r[5], 528u);
        EXPECT_EQ(g.f.calls[1].r[7], vs::F_06078004);
        EXPECT_EQ(count(g.f, vs::F_0606D67A), objects);
        if (!objects) {
            // Nothing may follow the failed allocation: no block reset, no write through a null
            // record and no action.
            EXPECT_EQ(g.f.calls.size(), 2u);
            continue;
        }
        const uint32_t o = g.obj(0);
        EXPECT_EQ(count(g.f, vs::F_0606DEB0), 0);  // a 212-byte object: four block resets
        EXPECT_EQ(r4_of(g.f, vs::F_0606DDF4), std::vector<uint32_t>{o});
        EXPECT_EQ(r4_of(g.f, vs::F_0606DDFC), std::vector<uint32_t>{o + 76});
        EXPECT_EQ(r4_of(g.f, vs::F_0606DE32), std::vector<uint32_t>{o + 100});
        EXPECT_EQ(r4_of(g.f, vs::F_0606DE54), std::vector<uint32_t>{o + 120});
        // -64.0 x 0x80 / 0x100 = -32.0, which is 0xFFE00000 in 16.16 fixed point.
        EXPECT_EQ(gt_hex(g.f.get32(o + act::VHEIGHT)), gt_hex(0xFFE00000u));  // -32.0
        EXPECT_EQ(g.f.get16(o + act::SCALE), 0x110u);
        EXPECT_EQ(g.f.get16(o + act::DEPTH_BIAS), 40u);
        EXPECT_EQ(g.f.get32(o + 8), A);
        EXPECT_EQ(g.f.get32(o + 12), vs::AF978_COMPANION_TABLE);
        // The action start comes last, once the object is filled in, and gets the fighter in R4
        // rather than the new object.
        EXPECT_EQ(g.f.calls.back().r[4], A);
        std::vector<uint32_t> prs;
        for (const call_rec &c : g.f.calls) prs.push_back(c.pr);
        // Seven return points in call order: the size, the allocation, the four block resets and
        // the action start.
        EXPECT_EQ(prs, (std::vector<uint32_t>{0x060B1F40, 0x060B1F4C, 0x060B1F58, 0x060B1F60, 0x060B1F68,
                                              0x060B1F70, 0x060B1FA2}));
    }
}

// The forward press with 0x0004: the starter, then the box of the request record (184/26 and nine words).
TEST(VsKindAF978Checks, ForwardPressBox) {
    // Both callees are stubbed, so the request record can be read back just as the check filled
    // it.
    af_rig g;
    g.f.stub(vs::F_060AF9F2);
    g.f.stub(vs::F_0606F1D8);
    g.f.put16(A + act::HELD, 0x80);
    g.f.put16(A + act::PRESSED, 0x04);
    g.f.run(vs::F_060B1A5E);
    EXPECT_EQ(g.f.c.r[0], 1u);
    EXPECT_EQ(addrs(g.f), (std::vector<uint32_t>{vs::F_060AF9F2, vs::F_0606F1D8}));
    EXPECT_EQ(g.f.calls[1].r[4], A);
    EXPECT_EQ(g.f.calls[1].r[5], vs::BOX_REQUEST);
    EXPECT_EQ(g.f.calls[0].pr, 0x060B1B50u);
    EXPECT_EQ(g.f.calls[1].pr, 0x060B1B86u);
    EXPECT_EQ(g.f.get8(vs::BOX_REQUEST + 4), 184u);
    EXPECT_EQ(g.f.get8(vs::BOX_REQUEST + 5), 26u);
    // The words are signed and lie at +6 to +22; -60, for example, is stored at +8 as 0xFFC4,
    // hence the cast before comparing.
    const int16_t words[9] = {8, -60, 0, 32, 4, 8, 32, 0, 0};
    for (int i = 0; i < 9; ++i) EXPECT_EQ((int16_t)g.f.get16(vs::BOX_REQUEST + 6 + 2 * i), words[i]) << i;
}

}  // namespace

// Where each start's call returns in the three checks: every row has a call site of its own.
TEST(VsKindAF978Checks, CallReturnPoints) {
    const uint32_t B1 = vs::F_060B1A5E, B2 = vs::F_060B1C8E, B4 = vs::F_060B1FB4;
    const struct {
        uint32_t entry;
        std::vector<uint8_t> slots;
        uint16_t held, pressed, changed;
        uint8_t action;
        uint32_t pr;
    } rows[] = {
        {B2, {1}, 0, 0, 1, 0, 0x060B1CAA},       {B2, {11}, 0, 0, 1, 0, 0x060B1CC0},
        {B2, {14}, 0, 0, 1, 0, 0x060B1D40},      {B2, {15}, 0, 0, 1, 0, 0x060B1D58},
        {B2, {10}, 0, 0, 1, 0, 0x060B1D6C},      {B2, {8}, 0, 0, 1, 0, 0x060B1D80},
        {B2, {20}, 0, 0, 4, 0, 0x060B1DA0},      {B2, {21}, 0, 0, 4, 0, 0x060B1DBA},
        {B2, {14}, 0, 0, 4, 0, 0x060B1DD2},      {B2, {15}, 0, 0, 4, 0, 0x060B1E10},
        {B2, {10}, 0, 0, 4, 0, 0x060B1E24},      {B2, {8}, 0, 0, 4, 0, 0x060B1E38},
        {B2, {18}, 0, 0, 0x1000, 0, 0x060B1E5C}, {B2, {19}, 0, 0, 0x1000, 0, 0x060B1E76},
        {B2, {16}, 0, 0, 0x1000, 0, 0x060B1E90}, {B2, {17}, 0, 0, 0x1000, 0, 0x060B1EAA},
        {B2, {14}, 0, 0, 0x1000, 0, 0x060B1EC2}, {B2, {15}, 0, 0, 0x1000, 0, 0x060B1F08},
        {B2, {10}, 0, 0, 0x1000, 0, 0x060B1F1C}, {B2, {8}, 0, 0, 0x1000, 0, 0x060B1F30},
        {B4, {8}, 0, 0, 1, 0, 0x060B1FE0},       {B4, {8}, 0, 0, 4, 0, 0x060B1FF4},
        {B4, {12}, 0, 0, 0, 0, 0x060B205C},      {B4, {13}, 0, 0, 0, 0, 0x060B2078},
        {B1, {2}, 0, 0, 0, 0, 0x060B1A98},       {B1, {3}, 0, 0, 0, 0, 0x060B1AB2},
        {B1, {4}, 0, 0, 0, 0, 0x060B1ACE},       {B1, {}, 0, 1, 0, 0, 0x060B1B16},
        {B1, {}, 0, 4, 0, 0, 0x060B1B24},        {B1, {}, 0x40, 1, 0, 0, 0x060B1B42},
        {B1, {}, 0x80, 4, 0, 0, 0x060B1B50},     {B1, {}, 0x20, 1, 0, 0, 0x060B1B9A},
        {B1, {}, 0x20, 4, 0, 0, 0x060B1BA8},     {B1, {}, 0x60, 1, 0, 0, 0x060B1BBE},
        {B1, {}, 0xA0, 4, 0, 0, 0x060B1BCC},
    };
    for (const auto &r : rows) {
        // The rows have no names, so the entry and the expected return point, which is different
        // in every row, identify a failure.
        SCOPED_TRACE(testing::Message() << gt_hex(r.entry) << " expecting " << gt_hex(r.pr));
        af_rig g;
        // The list includes the forward press starter and the box routine called after it. That
        // second call does no harm here, as the test compares the first call alone.
        for (uint32_t s :
             {vs::F_0606D656, vs::F_060AFB4C, vs::F_060AFCFC, vs::F_060AFD32, vs::F_060AFD90, vs::F_060AFB7A,
              vs::F_060AFBC0, vs::F_060AFDD2, vs::F_060AFEEC, vs::F_060AFE86, vs::F_060AFE12, vs::F_060AFC3C,
              vs::F_060AFC74, vs::F_060AFCDA, vs::F_060AFCB8, vs::F_060AF986, vs::F_060AF9B8, vs::F_060AF9F2,
              vs::F_0606C068, vs::F_0606C004, vs::F_0606C09A, vs::F_0606C150, vs::F_0606C0CC, vs::F_060AFA3A,
              vs::F_060AFAE8, vs::F_060AFB1A, vs::F_060AFE4C, vs::F_0606F1D8})
            g.f.stub(s);
        for (uint8_t s : r.slots) g.f.put8(flag(s), 1);
        g.f.put16(A + act::HELD, r.held);
        g.f.put16(A + act::PRESSED, r.pressed);
        g.f.put16(A + act::CHANGED, r.changed);
        g.f.put8(A + act::ACTION, r.action);
        g.f.run(r.entry);
        // This has to stop the test, because calls[0] below would read past the end of an empty
        // list when a check starts nothing.
        ASSERT_FALSE(g.f.calls.empty());
        EXPECT_EQ(gt_hex(g.f.calls[0].pr), gt_hex(r.pr));
    }
}
