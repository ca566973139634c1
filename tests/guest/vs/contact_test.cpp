// The collision pass of the versus mode and its clash, guard and hit tests: the lists, the pair
// filters, the effects on both objects and the calls of the hit rules.
#include <gtest/gtest.h>

#include <algorithm>

#include "guest/common/eng.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"

namespace {

// PA and PB are the blocks that the objects point to at +208. Their first word is the object's
// kind.
constexpr uint32_t A = 0x060C1000, B = 0x060C2000, PA = 0x060C4000, PB = 0x060C4100, TASK = 0x060457EC;
// Indexed from 0, as the test names count the lists: list 0 is BOXES_1. Strikers sit in list 0 and
// their targets in list 1 or 2.
const uint32_t LIST[5] = {vs::BOXES_1, vs::BOXES_2, vs::BOXES_3, vs::BOXES_4, vs::BOXES_5};

// Two objects of sides 0 and 1 (A at x 16.0 left of B at 32.0, fresh attacks), the kernel's run-time
// routines, and stubs for the hit rules with settable results.
struct rig {
    // The stubs below capture this, so a rig has to stay where it was built and must not be copied
    // or moved.
    guest_fixture f{&vs_module};
    // Read when a stub is called, so a test can change them after construction and before the run.
    uint32_t damage = 10, second = 5, points = 7, strength_a = 9, strength_b = 20;
    // guard_branch: the guard branch of the hit test runs instead of a stub.
    explicit rig(bool guard_branch = false) {
        f.stub(k0::F_0601BA04, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[0] >> (c.r[1] & 31)); });
        f.stub(k0::F_0601B944, [](sh2_ctx &c) { c.r[0] = c.r[0] << (c.r[1] & 31); });
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        // The divisor comes in R0 and the dividend in R1, the reverse of the usual reading order.
        // A zero divisor gives 0, and the quotient is left in both registers.
        f.stub(k0::F_0601B6A0, [](sh2_ctx &c) {
            c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0;
            c.r[1] = c.r[0];
        });
        f.stub(vs::F_06067AF8, [this](sh2_ctx &c) { c.r[0] = damage; });
        f.stub(vs::F_06067CD4, [this](sh2_ctx &c) { c.r[0] = second; });
        f.stub(vs::F_06067C08, [this](sh2_ctx &c) { c.r[0] = points; });
        // The strength of the object in R5.
        f.stub(vs::F_06067D8C, [this](sh2_ctx &c) { c.r[0] = c.r[5] == A ? strength_a : strength_b; });
        for (uint32_t a : {vs::F_06067E24, vs::F_06068028, vs::F_0606E5E0, vs::F_060799FC}) f.stub(a);
        // With the stub in place a test sees only that the branch was reached. A test of the
        // branch itself has to leave it out.
        if (!guard_branch) f.stub(vs::F_06066170);
        f.put32(A + 208, PA);
        f.put32(B + 208, PB);
        f.put32(PA, 1);
        f.put32(PB, 1);
        f.put32(PB + 28, 0x00600000);  // height 96.0: q = 16.0
        // A's side is not written and stays 0, so the two are opponents.
        f.put8(B + 261, 1);
        // +259 is an object's bit number in the masks at +228. A has bit 1 and B bit 3, so contact
        // with B clears 0x8 in A's mask and contact with A clears 0x2 in B's.
        f.put8(A + 259, 1);
        f.put8(B + 259, 3);
        // All bits set means a fresh attack that has touched nobody yet. The timers depend on this
        // as well as the pair filter.
        f.put32(A + 228, 0xFFFFFFFF);
        f.put32(B + 228, 0xFFFFFFFF);
        f.put32(A + 124, 0x00100000);
        f.put32(B + 124, 0x00200000);
        // Vitality 100 at +242, the gauge 50 at +250 and its maximum 60 at +252.
        f.put16(B + 242, 100);
        f.put16(B + 250, 50);
        f.put16(B + 252, 60);
        f.put8(A + 109, 11);
        f.put8(A + 110, 3);
        // The flash lengths 9 and 6 differ so that their sum, 15, can be told from either one
        // alone.
        f.put8(A + 111, 9);
        f.put8(B + 111, 6);
        f.put8(A + 86, 16);
        f.put8(B + 86, 16);
        f.put8(B + 187, 1);  // B faces A
    }
    // Writes one 20-byte entry: the owner at +0, the attribute at +4, the centre from +6 and three
    // half sizes from +12. Half sizes of 10 mean that two boxes overlap while their centres are
    // less than 20 apart on each axis.
    void box(int list, uint32_t i, uint32_t owner, int16_t x, uint8_t attr = 0) {
        const uint32_t e = LIST[list] + 20 * i;
        const int16_t v[] = {x, 50, 0, 10, 10, 10};
        f.put32(e, owner);
        f.put8(e + 4, attr);
        for (int k = 0; k < 6; ++k) f.put16(e + 6 + 2 * k, (uint16_t)v[k]);
        // The count only grows, so boxes may be written in any order. An index that is skipped
        // still counts as an entry, with whatever memory holds there.
        f.put8(vs::BOX_COUNTS + list, std::max<uint32_t>(f.get8(vs::BOX_COUNTS + list), i + 1));
    }
    void clash_boxes() {  // boxes 5 apart in list 1
        box(1, 0, A, 100);
        box(1, 1, B, 105);
    }
    void hit_boxes() {  // A's striking box over B's box in list 2
        box(0, 0, A, 100);
        box(2, 0, B, 105);
    }
    void run(uint32_t entry) {
        f.c.r[4] = TASK;
        f.run(entry);
    }
    // The pointers lead into the fixture's own call list, so take them after the run and do not
    // run again while using them.
    std::vector<const call_rec *> calls_to(uint32_t a) const {
        std::vector<const call_rec *> v;
        for (const call_rec &r : f.calls)
            if (r.addr == a) v.push_back(&r);
        return v;
    }
};

// ---- The pass

struct pass {
    guest_fixture f{&vs_module};
    uint16_t pressed[2] = {0, 0};
    // The state word at +2 of the task selects what the pass does. The collision tests are
    // stubbed, so only their order and arguments are seen here.
    explicit pass(uint16_t state) {
        f.put16(TASK + 2, state);
        for (uint32_t a : {vs::F_060663F0, vs::F_060669DA, vs::F_06066E4C, vs::F_0606763E, vs::F_06067820,
                           vs::F_06068408, vs::F_06068630, k0::F_060093FA})
            f.stub(a);
        // The routine takes a pointer from the top of the stack and stores the pressed buttons at
        // +4 of the buffer there. R4 is the pad number.
        f.stub(k0::F_06007D22, [this](sh2_ctx &c) { f.put16(f.get32(c.r[15]) + 4, pressed[c.r[4] & 1]); });
        // The remainder of R1 by R0, with the divisor in R0 as in the kernel's division.
        f.stub(k0::F_0601B7A4, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]); });
        // The counts are 3 to 7, different for each list, so a mixed-up argument or a list that
        // was not cleared can be recognised.
        for (uint32_t k = 0; k < 5; ++k) f.put8(vs::BOX_COUNTS + k, 3 + k);
    }
    void run() {
        f.c.r[4] = TASK;
        f.run(vs::F_06065FF8);
    }
    std::vector<uint32_t> order() const {
        std::vector<uint32_t> v;
        for (const call_rec &r : f.calls) v.push_back(r.addr);
        return v;
    }
};

// State 0 clears the lists and the overlay and moves on to 1 without testing anything in the same
// pass. States 2 and 3 leave the counts as they are.
TEST(VsCollisionPass, States) {
    {
        SCOPED_TRACE("0: set-up");
        pass p(0);
        p.f.put8(vs::BOX_OVERLAY, 2);
        p.run();
        for (uint32_t k = 0; k < 5; ++k) EXPECT_EQ(p.f.get8(vs::BOX_COUNTS + k), 0u) << k;
        EXPECT_EQ(p.f.get8(vs::BOX_OVERLAY), 0u);
        EXPECT_EQ(p.f.get16(TASK + 2), 1u);
        EXPECT_TRUE(p.f.calls.empty());
    }
    {
        SCOPED_TRACE("2: frees the task, the lists stay");
        pass p(2);
        p.run();
        EXPECT_EQ(p.order(), std::vector<uint32_t>{k0::F_060093FA});
        EXPECT_EQ(gt_hex(p.f.calls[0].r[4]), gt_hex(TASK));
        EXPECT_EQ(p.f.get8(vs::BOX_COUNTS), 3u);
    }
    {
        SCOPED_TRACE("3: nothing");
        pass p(3);
        p.run();
        EXPECT_TRUE(p.f.calls.empty());
        EXPECT_EQ(p.f.get8(vs::BOX_COUNTS + 4), 7u);
    }
}

// Drawing has to come before the tests and the clearing, since the boxes are gone once the pass
// ends. Only modes 1 and 2 draw; another value is accepted and skipped.
TEST(VsCollisionPass, OverlayThenTheFiveTests) {
    struct {
        const char *name;
        uint8_t mode;
        uint32_t draw;
    } rows[] = {{"off", 0, 0}, {"flat", 1, vs::F_06068408}, {"wire", 2, vs::F_06068630}, {"other", 3, 0}};
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        pass p(1);
        p.f.put8(vs::BOX_OVERLAY, r.mode);
        p.f.put8(vs::BOX_COUNTS + 2, 0x90);  // list 2's count is passed as a signed byte
        p.run();
        std::vector<uint32_t> want;
        // One drawing call for each of four lists; the fifth list has no overlay.
        if (r.draw) want.insert(want.end(), 4, r.draw);
        for (uint32_t a : {vs::F_060663F0, vs::F_060669DA, vs::F_06066E4C, vs::F_0606763E, vs::F_06067820})
            want.push_back(a);
        ASSERT_EQ(p.order(), want);
        if (r.draw) {
            // The lists are drawn from the fourth back to the first. The count 0x90 arrives as
            // 0xFFFFFF90 because the byte is sign-extended.
            const uint32_t lists[4][3] = {{vs::BOXES_4, 6, 152},
                                          {vs::BOXES_3, 0xFFFFFF90u, 88},
                                          {vs::BOXES_2, 4, 120},
                                          {vs::BOXES_1, 3, 72}};
            for (int k = 0; k < 4; ++k) {
                EXPECT_EQ(gt_hex(p.f.calls[k].r[4]), gt_hex(lists[k][0])) << k;
                EXPECT_EQ(gt_hex(p.f.calls[k].r[5]), gt_hex(lists[k][1])) << k;
                EXPECT_EQ(p.f.calls[k].r[6], lists[k][2]) << k;
            }
        }
        // The last five calls are the tests, whether or not drawing calls came before them.
        for (size_t k = want.size() - 5; k < want.size(); ++k)
            EXPECT_EQ(gt_hex(p.f.calls[k].r[4]), gt_hex(TASK));
        for (uint32_t k = 0; k < 5; ++k) EXPECT_EQ(p.f.get8(vs::BOX_COUNTS + k), 0u) << k;
    }
}

// The tests are held only if both the freeze and the setting are on. Then START steps the overlay
// mode through 0, 1, 2 and back to 0. Both pads together make one step: two steps from 2 would end
// at 1, not 0.
TEST(VsCollisionPass, FrozenOverlayControl) {
    struct {
        const char *name;
        uint8_t freeze, setting;
        uint16_t pad0, pad1;
        uint8_t mode, after;
        bool tests;
    } rows[] = {{"frozen, setting off: the tests run", 1, 0, 0x0800, 0, 0, 0, true},
                {"setting on, not frozen: the tests run", 0, 1, 0x0800, 0, 1, 1, true},
                {"START on pad 0: 0 -> 1", 1, 1, 0x0800, 0, 0, 1, false},
                {"START on pad 1: 1 -> 2", 1, 1, 0, 0x0800, 1, 2, false},
                {"START on both pads counts once: 2 -> 0", 1, 1, 0x0800, 0x0800, 2, 0, false},
                {"other buttons: no change", 1, 1, 0x07FF, 0xF000, 1, 1, false}};
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        pass p(1);
        p.f.put8(k0::STORY_PAUSE, r.freeze);
        p.f.put8(k0::DEBUG_SWITCH, r.setting);
        p.f.put8(vs::BOX_OVERLAY, r.mode);
        p.pressed[0] = r.pad0;
        p.pressed[1] = r.pad1;
        p.run();
        EXPECT_EQ(p.f.get8(vs::BOX_OVERLAY), r.after);
        const auto o = p.order();
        // One of the five tests stands for all of them here; their full order is checked above.
        EXPECT_EQ(std::count(o.begin(), o.end(), vs::F_06066E4C), r.tests ? 1 : 0);
        EXPECT_EQ(p.f.get8(vs::BOX_COUNTS + 4), r.tests ? 0u : 7u) << "frozen lists keep their boxes";
        // Both pads are read, 0 first, even when pad 0 has already pressed START.
        if (!r.tests) {
            std::vector<uint32_t> pads;
            for (const call_rec &c : p.f.calls)
                if (c.addr == k0::F_06007D22) pads.push_back(c.r[4]);
            EXPECT_EQ(pads, (std::vector<uint32_t>{0, 1}));
        }
    }
}

// ---- The clash test of list 1

TEST(VsClash, KindsByTheTwoElements) {
    struct {
        const char *name;
        uint8_t ea, eb, kind;
    } rows[] = {{"both 0: 16", 0, 0, 16},  {"both 1: 18", 1, 1, 18},  {"both above 7: 19", 8, 200, 19},
                {"0 and 1: 17", 0, 1, 17}, {"7 and 8: 17", 7, 8, 17}, {"both 7: 17", 7, 7, 17}};
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        rig g;
        g.clash_boxes();
        g.f.put8(A + 114, r.ea);
        g.f.put8(B + 114, r.eb);
        g.run(vs::F_060663F0);
        EXPECT_EQ(g.f.get8(vs::CONTACT_KIND), r.kind);
    }
}

// One clash changes both objects at once. Clearing each one's mask bit for the other also keeps
// the pair from being taken again when the loop meets it in reverse order.
TEST(VsClash, BothObjectsRecoilAndTheEffectTakesTheSecondFirst) {
    rig g;
    g.clash_boxes();
    g.f.put8(A + 92, 5);
    g.f.put8(B + 92, 8);
    g.f.put8(A + 112, 1);  // A's frame deals damage: its check flags stay
    // Both start at 0x55, so the unchanged value in A and the 24 in B show which object was
    // written.
    g.f.put8(B + 273, 0x55);
    g.f.put8(A + 273, 0x55);
    g.f.put32(B + 120, 0x00300000);  // B off the ground
    g.run(vs::F_060663F0);
    const auto effects = g.calls_to(vs::F_06068028);
    ASSERT_EQ(effects.size(), 1u) << "the mirrored pair fails the cleared masks";
    EXPECT_EQ(gt_hex(effects[0]->r[4]), gt_hex(B)) << "R4 = the second object, whatever the strengths";
    EXPECT_EQ(gt_hex(effects[0]->r[5]), gt_hex(A));
    EXPECT_EQ(g.f.get16(A + 238), 15u) << "both fresh: the sum of the flash lengths";
    EXPECT_EQ(g.f.get16(B + 238), 15u);
    EXPECT_EQ(g.f.get16(A + 240), 15u);
    EXPECT_EQ(g.f.get16(B + 240), 15u);
    // +84 receives the object's own value from +92, not the opponent's.
    EXPECT_EQ(g.f.get16(A + 84), 5u);
    EXPECT_EQ(g.f.get16(B + 84), 8u);
    // +284 collects the contact made: bit 0 for a clash, bit 1 for a guarded hit and bit 2 for a
    // full hit.
    EXPECT_EQ(g.f.get8(A + 284) & 1u, 1u);
    EXPECT_EQ(g.f.get8(B + 284) & 1u, 1u);
    EXPECT_EQ(g.f.get8(A + 273), 0x55u);
    EXPECT_EQ(g.f.get8(B + 273), 24u);
    // A loses bit 3, B's number, and B loses bit 1, A's number.
    EXPECT_EQ(gt_hex(g.f.get32(A + 228)), gt_hex(0xFFFFFFF7));
    EXPECT_EQ(gt_hex(g.f.get32(B + 228)), gt_hex(0xFFFFFFFD));
    // +276 keeps each object's own strength, as returned by the stub.
    EXPECT_EQ(g.f.get8(A + 276), 9u);
    EXPECT_EQ(g.f.get8(B + 276), 20u);
    EXPECT_EQ(g.f.get8(A + 277), 3u);
    EXPECT_EQ(g.f.get8(B + 277), 4u);
    EXPECT_EQ(gt_hex(g.f.get32(A + 220)), gt_hex(0xFFFD0000)) << "A, at the smaller x, pushed towards -x";
    EXPECT_EQ(gt_hex(g.f.get32(B + 220)), gt_hex(0x00060000));
    EXPECT_EQ(gt_hex(g.f.get32(A + 204)), gt_hex(B));
    EXPECT_EQ(gt_hex(g.f.get32(B + 204)), gt_hex(A));

    rig same;  // equal x: both negative; a later contact copies the other's timer
    same.clash_boxes();
    same.f.put32(B + 124, 0x00100000);
    // Bit 1, which stands for A, is still set, so the clash goes ahead. Other bits are clear, so
    // B's attack is no longer fresh and its timer of 3 is used instead of the sum 15.
    same.f.put32(B + 228, 0xFFFFFFF2);
    same.f.put16(B + 238, 3);
    same.f.put32(PA, 85);
    same.run(vs::F_060663F0);
    EXPECT_EQ(gt_hex(same.f.get32(A + 220)), gt_hex(0xFFFD0000));
    EXPECT_EQ(gt_hex(same.f.get32(B + 220)), gt_hex(0xFFFA0000));
    EXPECT_EQ(same.f.get16(A + 238), 3u);
    EXPECT_EQ(same.f.get16(B + 238), 3u);
    EXPECT_EQ(same.f.get32(B + 204), 0u) << "a kind-85 object is not recorded";
}

// Each row breaks one condition of the pair filter and leaves the others as in a valid clash. In
// the last row the centres are 20 apart, exactly the two half widths together, and that does not
// count as overlap.
TEST(VsClash, NoClash) {
    struct {
        const char *name;
        uint8_t action_a, action_b, side_b;
        uint32_t mask_b;
        int16_t xb;
    } rows[] = {{"first guards (60)", 60, 16, 1, 0xFFFFFFFF, 105},
                {"second guards (117)", 16, 117, 1, 0xFFFFFFFF, 105},
                {"second guards (45)", 16, 45, 1, 0xFFFFFFFF, 105},
                {"same side", 16, 16, 0, 0xFFFFFFFF, 105},
                {"second's bit for the first clear", 16, 16, 1, 0xFFFFFFFD, 105},
                {"only touching along x", 16, 16, 1, 0xFFFFFFFF, 120}};
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        rig g;
        g.box(1, 0, A, 100);
        g.box(1, 1, B, r.xb);
        g.f.put8(A + 86, r.action_a);
        g.f.put8(B + 86, r.action_b);
        g.f.put8(B + 261, r.side_b);
        g.f.put32(B + 228, r.mask_b);
        g.run(vs::F_060663F0);
        // Neither the effect nor the clash mark may appear, so the filter has to reject the pair
        // before it changes an object.
        EXPECT_TRUE(g.calls_to(vs::F_06068028).empty());
        EXPECT_EQ(g.f.get8(A + 284), 0u);
    }
}

// ---- Guarded hits

TEST(VsGuard, QuarterDamageNeverBelowZero) {
    struct {
        const char *name;
        uint8_t flag;
        uint32_t damage;
        int16_t vitality, after;
    } rows[] = {{"3: a quarter is 0", 1, 3, 50, 50},
                {"7 takes 1", 1, 7, 50, 49},
                {"40 on 1 gives 0", 1, 40, 1, 0},
                {"a negative vitality becomes 0", 1, 3, -5, 0},
                {"no damage flag: no damage", 0, 40, 50, 50}};
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        rig g(true);
        // The branch takes its pair and contact record from memory, where the hit test leaves
        // them, so a direct run has to fill them first.
        g.f.put32(vs::PAIR_FIRST, A);
        g.f.put32(vs::PAIR_SECOND, B);
        g.f.put8(A + 112, r.flag);
        g.damage = r.damage;
        g.f.put16(B + 242, (uint16_t)r.vitality);
        // This gives h = 40, between 2q = 32 and 5q = 80. The branch then goes on to its effect,
        // which the last check counts.
        g.f.put16(vs::CONTACT_RECORD + 2, (uint16_t)-40);
        g.run(vs::F_06066170);
        EXPECT_EQ((int16_t)g.f.get16(B + 242), r.after);
        // Without the damage flag the damage routine is not even asked.
        EXPECT_EQ(g.calls_to(vs::F_06067AF8).size(), r.flag ? 1u : 0u);
        EXPECT_EQ(g.f.get8(A + 284) & 2u, 2u) << "marked, pushed and played without damage too";
        EXPECT_EQ(g.calls_to(vs::F_06068028).size(), 1u);
    }
}

// The steps of a guarded hit come first and the reaction is chosen after them. The limits are
// strict: h = 81 gives 64 and h = 80 gives 65, while h = 32 matches neither neighbour and gives no
// reaction. An object in the air gets 67 before the height matters, as its row uses that same h =
// 32.
TEST(VsGuard, BranchReactionByHeight) {
    // q = 96.0 / 6 = 16.0; h = the striker's y (0) - the striking box's centre y.
    struct {
        const char *name;
        int16_t box_y;
        uint32_t b_y;
        int kind;  // -1: the branch ends after the guarded-hit steps
    } rows[] = {{"above 5q: 64", -81, 0, 64}, {"exactly 5q: 65", -80, 0, 65},
                {"between: 65", -33, 0, 65},  {"exactly 2q: nothing more", -32, 0, -1},
                {"below 2q: 66", -31, 0, 66}, {"in the air: 67", -32, 0xFFF00000, 67}};
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        rig g(true);
        g.f.put32(vs::PAIR_FIRST, A);
        g.f.put32(vs::PAIR_SECOND, B);
        g.f.put16(vs::CONTACT_RECORD + 2, (uint16_t)r.box_y);
        g.f.put32(B + 128, r.b_y);
        // Both start at 9. A reaction sets the striker's to 4 and the struck object's to 0, while
        // the row without a reaction keeps the 9.
        g.f.put16(A + 174, 9);
        g.f.put16(B + 174, 9);
        g.run(vs::F_06066170);
        EXPECT_EQ(g.f.get16(B + 238), 9u) << "the guarded-hit steps ran";
        EXPECT_EQ(gt_hex(g.f.get32(B + 204)), gt_hex(A));
        EXPECT_EQ(gt_hex(g.f.get32(A + 228)), gt_hex(0xFFFFFFF7));
        const auto effects = g.calls_to(vs::F_06068028);
        if (r.kind < 0) {
            EXPECT_TRUE(effects.empty());
            EXPECT_EQ(g.f.get8(B + 275), 0u);
            EXPECT_EQ(g.f.get16(A + 174), 9u);
            EXPECT_EQ(g.f.get8(vs::CONTACT_KIND), 0u);
            continue;
        }
        EXPECT_EQ(g.f.get8(B + 275), (uint32_t)r.kind);
        EXPECT_EQ(g.f.get16(A + 174), 4u);
        EXPECT_EQ(g.f.get16(B + 174), 0u);
        EXPECT_EQ(g.f.get8(vs::CONTACT_KIND), 20u);
        ASSERT_EQ(effects.size(), 1u);
        EXPECT_EQ(gt_hex(effects[0]->r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(effects[0]->r[5]), gt_hex(B));
        // The return address is still that of the test's own call, so the branch jumped to the
        // effect routine as its last step.
        EXPECT_EQ(gt_hex(effects[0]->pr), gt_hex(SH2_SENTINEL_PR)) << "continued into, not called";
    }
}

// Here the struck box is in list 1 and the guard action alone picks the reaction, without the
// height rule of the branch. 43 gives 64, 41 gives 65, 45 and 110 give 66, and 60 and 117 give 67.
TEST(VsGuard, TestOfListZeroAgainstGuardingBoxes) {
    struct {
        const char *name;
        uint8_t action, side;
        int kind;
    } rows[] = {{"41: 65", 41, 1, 65},      {"43: 64", 43, 1, 64},
                {"45: 66", 45, 1, 66},      {"110: 66", 110, 1, 66},
                {"117: 67", 117, 1, 67},    {"60: 67", 60, 1, 67},
                {"not a guard", 16, 1, -1}, {"on the striker's side", 41, 0, -1}};
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        rig g;
        g.box(0, 0, A, 100);
        g.box(1, 0, B, 105);
        g.f.put8(B + 86, r.action);
        g.f.put8(B + 261, r.side);
        // B's +279 is 2 and the striker is pushed towards +x. With 1 there, as in the full hit
        // further down, it goes towards -x.
        g.f.put8(B + 279, 2);
        g.f.put16(B + 174, 9);
        g.run(vs::F_060669DA);
        const auto effects = g.calls_to(vs::F_06068028);
        if (r.kind < 0) {
            EXPECT_TRUE(effects.empty());
            continue;
        }
        EXPECT_EQ(g.f.get8(B + 275), (uint32_t)r.kind);
        EXPECT_EQ(g.f.get16(A + 174), 4u);
        EXPECT_EQ(g.f.get16(B + 174), 0u);
        EXPECT_EQ(g.f.get8(B + 187), 1u) << "the striker at the smaller x";
        EXPECT_EQ(gt_hex(g.f.get32(A + 220)), gt_hex(0x000A0000)) << "strength 20: 10.0 towards +x";
        EXPECT_EQ(g.f.get8(vs::CONTACT_KIND), 20u);
        ASSERT_EQ(effects.size(), 1u);
        // The striker is passed first here, unlike in the clash, where the second object comes
        // first.
        EXPECT_EQ(gt_hex(effects[0]->r[4]), gt_hex(A));
    }
}

// ---- The hit test of list 0 against list 2

TEST(VsHit, VitalityKnockOutBonusAndFloor) {
    struct {
        const char *name;
        int16_t vitality;
        uint32_t damage;
        int16_t after;
        int bonus;  // R5 of the knock-out bonus, -1: none
    } rows[] = {{"5 -> -20: 4 * level + 20", 5, 25, -20, 4 * 3 + 20},
                {"0 -> -1 counts as a knock-out", 0, 1, -1, 4 * 3 + 1},
                {"already below 0: no bonus", -5, 10, -15, -1},
                {"floor -1024", 100, 5000, -1024, 4 * 3 + 1024},
                {"still standing", 100, 10, 90, -1}};
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        rig g;
        g.hit_boxes();
        g.f.put16(B + 242, (uint16_t)r.vitality);
        g.f.put8(B + 265, 3);
        g.damage = r.damage;
        g.run(vs::F_06066E4C);
        EXPECT_EQ((int16_t)g.f.get16(B + 242), r.after);
        const auto exp = g.calls_to(vs::F_0606E5E0);
        ASSERT_EQ(exp.size(), r.bonus < 0 ? 1u : 2u) << "the bonus once, then the points of the hit";
        if (r.bonus >= 0) {
            EXPECT_EQ(exp[0]->r[5], (uint32_t)r.bonus);
        }
        EXPECT_EQ(exp.back()->r[5], g.points);
        for (auto *e : exp) EXPECT_EQ(gt_hex(e->r[4]), gt_hex(A));
    }
}

// The given kind is adjusted in steps. Vitality 5 less the default damage 10 is below 0, which
// turns 11 into 12; a hit from behind then adds one, giving 13. Kinds 1 and 32 instead depend on
// the attribute of the struck box.
TEST(VsHit, ReactionKinds) {
    struct {
        const char *name;
        uint8_t given, attr;
        int16_t vitality;
        uint32_t a_x;
        // From behind depends on both positions: facing 1 looks towards smaller x, so it is the
        // back when A stands at 0x00300000 and the front when A stands at 0x00100000.
        uint8_t facing;
        uint32_t kind;
        bool side_change;
    } rows[] = {{"11 as given", 11, 0, 100, 0x00100000, 1, 11, false},
                {"11 on an exhausted object: 12", 11, 0, 5, 0x00100000, 1, 12, false},
                {"11 exhausted, from behind: 13", 11, 0, 5, 0x00100000, 0, 13, false},
                {"13 exhausted stays 13", 13, 0, 5, 0x00100000, 1, 13, false},
                {"13 from behind: 14, changes side", 13, 0, 100, 0x00100000, 0, 14, true},
                {"from behind on the other side", 13, 0, 100, 0x00300000, 1, 14, true},
                {"equal x: never from behind", 13, 0, 100, 0x00200000, 0, 13, false},
                {"19 from behind: 20, no change", 19, 0, 100, 0x00100000, 0, 20, false},
                {"24 exhausted: 12", 24, 0, 5, 0x00100000, 1, 12, false},
                {"1, attribute 0: 2", 1, 0, 100, 0x00100000, 1, 2, false},
                {"1, attribute 1: 4", 1, 1, 100, 0x00100000, 1, 4, false},
                {"32, attribute 1: 36", 32, 1, 100, 0x00100000, 1, 36, false}};
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        rig g;
        g.box(0, 0, A, 100);
        // The attribute is put on the struck box only; the striking box keeps 0.
        g.box(2, 0, B, 105, r.attr);
        g.f.put8(A + 109, r.given);
        g.f.put16(B + 242, (uint16_t)r.vitality);
        g.f.put32(A + 124, r.a_x);
        g.f.put8(B + 187, r.facing);
        g.run(vs::F_06066E4C);
        EXPECT_EQ(g.f.get8(B + 275), r.kind);
        // After a change the struck object is on the striker's side, 0.
        EXPECT_EQ(g.f.get8(B + 261), r.side_change ? 0u : 1u);
    }
    // Being in the air outranks the stance flag, so kind 1 gives 8 even with the flag set. Actions
    // 101 and 112 count as in the air although the object is at ground height.
    struct {
        const char *name;
        uint8_t given, b272, action;
        uint32_t b_y;
        uint32_t kind;
    } air[] = {{"1, stance flag: 6", 1, 1, 16, 0, 6},   {"1 in the air: 8", 1, 1, 16, 0xFFF00000, 8},
               {"1 in action 112: 8", 1, 0, 112, 0, 8}, {"26 in the air: 8", 26, 0, 16, 0xFFF00000, 8},
               {"26 on the ground", 26, 0, 16, 0, 26},  {"32 in action 101: 8", 32, 0, 101, 0, 8}};
    for (auto &r : air) {
        SCOPED_TRACE(r.name);
        rig g;
        g.hit_boxes();
        g.f.put8(A + 109, r.given);
        g.f.put8(B + 272, r.b272);
        g.f.put8(B + 86, r.action);
        g.f.put32(B + 128, r.b_y);
        g.run(vs::F_06066E4C);
        EXPECT_EQ(g.f.get8(B + 275), r.kind);
    }
}

// This split differs from the list 1 test: 41, 43 and 45 are guards there but take a full hit when
// a box of list 2 is struck. The guard branch replaces the damage step, so exactly one of the two
// runs.
TEST(VsHit, GuardActionsGoToTheGuardBranch) {
    struct {
        const char *name;
        uint8_t action;
        bool guarded;
    } rows[] = {{"40", 40, true},   {"44", 44, true},   {"60", 60, true},
                {"109", 109, true}, {"117", 117, true}, {"41: a full hit", 41, false},
                {"43", 43, false},  {"45", 45, false}};
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        rig g;
        g.hit_boxes();
        g.f.put8(B + 86, r.action);
        g.run(vs::F_06066E4C);
        const auto guard = g.calls_to(vs::F_06066170);
        ASSERT_EQ(guard.size(), r.guarded ? 1u : 0u);
        if (r.guarded) {
            EXPECT_EQ(gt_hex(guard[0]->r[4]), gt_hex(TASK));
        }
        EXPECT_EQ(g.calls_to(vs::F_06067AF8).size(), r.guarded ? 0u : 1u);
        EXPECT_EQ(gt_hex(g.f.get16(vs::CONTACT_RECORD + 6)), gt_hex(105)) << "the record filled either way";
    }
}

// Follows one hit through all its effects: vitality and gauge, timers, push, marks and the order
// of the rule calls. Later cases vary only the kinds of the objects.
TEST(VsHit, TheHitOnBothObjects) {
    rig g;
    g.hit_boxes();
    g.box(2, 1, B, 106);  // a second box of the same object is not hit again
    g.f.put8(B + 279, 1);
    g.f.put8(B + 98, 7);
    g.f.put8(B + 273, 7);
    g.f.put16(B + 174, 9);
    // The striking box is given a half width of 11 instead of 10, so the two widths in the record
    // cannot be confused.
    g.f.put16(vs::BOXES_1 + 12, 11);
    g.run(vs::F_06066E4C);
    EXPECT_EQ(g.f.get16(B + 174), 0u);
    EXPECT_EQ(g.f.get16(vs::CONTACT_RECORD + 12), 11u) << "the striking box's half width";
    EXPECT_EQ(g.f.get16(vs::CONTACT_RECORD + 18), 10u);
    EXPECT_EQ(g.calls_to(vs::F_06067AF8).size(), 1u);
    // The gauge of 50 less the 5 returned by the stub, with no refill.
    EXPECT_EQ(g.f.get16(B + 250), 45u);
    // A fresh hit takes the striker's flash length, 9, for both objects; the clash adds the two
    // lengths instead.
    EXPECT_EQ(g.f.get16(A + 238), 9u);
    EXPECT_EQ(g.f.get16(A + 240), 9u);
    EXPECT_EQ(g.f.get16(B + 238), 9u);
    EXPECT_EQ(g.f.get8(B + 276), 20u);
    EXPECT_EQ(g.f.get8(B + 277), 4u);
    EXPECT_EQ(gt_hex(g.f.get32(A + 220)), gt_hex(0xFFF60000)) << "held at a limit: the striker towards -x";
    EXPECT_EQ(g.f.get8(B + 98), 0u);
    EXPECT_EQ(g.f.get8(B + 273), 0u);
    EXPECT_EQ(g.f.get16(A + 174), 4u);
    EXPECT_EQ(g.f.get8(A + 284), 4u);
    EXPECT_EQ(g.f.get8(vs::CONTACT_KIND), 3u);
    EXPECT_EQ(gt_hex(g.f.get32(vs::PAIR_FIRST)), gt_hex(A));
    // The pair is stored before the filter, so the rejected second box still leaves its owner
    // here.
    EXPECT_EQ(gt_hex(g.f.get32(vs::PAIR_SECOND)), gt_hex(B)) << "the last pair tested";
    std::vector<uint32_t> order;
    // Leaves out the kernel's run-time routines, which lie below this address.
    for (const call_rec &c : g.f.calls)
        if (c.addr >= 0x06060000) order.push_back(c.addr);
    // Damage comes first and the points last, with the strength, the status object and the effect
    // between them.
    EXPECT_EQ(order, (std::vector<uint32_t>{vs::F_06067AF8, vs::F_06067CD4, vs::F_06067D8C, vs::F_06067E24,
                                            vs::F_06068028, vs::F_06067C08, vs::F_0606E5E0}));
    struct {
        const char *name;
        uint32_t kind_a, kind_b;
        bool second, status, points;
    } kinds[] = {{"struck kind 85: no gauge, no status object", 1, 85, false, false, true},
                 {"struck kind 88: no points either", 1, 88, false, false, false},
                 {"striker kind 85: no points", 85, 1, true, true, false}};
    for (auto &k : kinds) {
        SCOPED_TRACE(k.name);
        rig h;
        h.hit_boxes();
        h.f.put32(PA, k.kind_a);
        h.f.put32(PB, k.kind_b);
        h.run(vs::F_06066E4C);
        EXPECT_EQ(h.calls_to(vs::F_06067CD4).size(), k.second ? 1u : 0u);
        EXPECT_EQ(h.calls_to(vs::F_06067E24).size(), k.status ? 1u : 0u);
        EXPECT_EQ(h.calls_to(vs::F_06067C08).size(), k.points ? 1u : 0u);
        // A striker of kind 85 is not recorded as the opponent, the same rule as in the clash.
        EXPECT_EQ(h.f.get32(B + 204), k.kind_a == 85 ? 0u : A);
    }
}

// Actions 5 and 116 refill the gauge to its maximum of 60 at once. Otherwise three things are
// needed together: a suitable mode, a timer above 16 and a gauge below 0. 50 - 80 = -30 becomes 60
// with timer 17 but stays -30 with 16.
TEST(VsHit, GaugeRefill) {
    struct {
        const char *name;
        uint8_t action, mode;
        int16_t timer;
        uint32_t second;
        int16_t after;
    } rows[] = {{"action 5 refills", 5, 0, 0, 5, 60},
                {"action 116 refills", 116, 0, 0, 5, 60},
                {"reeling in mode 10, timer 17, gauge below 0", 16, 10, 17, 80, 60},
                {"timer 16: no refill", 16, 10, 16, 80, -30},
                {"mode 12: no refill", 16, 12, 17, 80, -30},
                {"gauge still positive", 16, 9, 40, 5, 45}};
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        rig g;
        g.hit_boxes();
        g.f.put8(B + 86, r.action);
        g.f.put8(B + 263, r.mode);
        g.f.put16(B + 180, (uint16_t)r.timer);
        g.second = r.second;
        g.run(vs::F_06066E4C);
        EXPECT_EQ((int16_t)g.f.get16(B + 250), r.after);
    }
}

// The action of the struck object decides whether a hit continues the count or resets it to 0. The
// display option affects only the spawn: the third hit is still counted with the option off.
TEST(VsHit, ComboCounterAndDisplay) {
    struct {
        const char *name;
        uint8_t action, hits, option;
        uint32_t after;
        bool display;
    } rows[] = {{"first counted hit, display on", 96, 0, 1, 1, true},
                {"third hit, display off", 113, 2, 0, 3, false},
                {"uncounted action resets", 101, 5, 1, 0, false},
                {"action 105 resets", 105, 5, 1, 0, false}};
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        rig g;
        g.box(0, 0, A, 100);
        // At 106 instead of 105 the middle between the boxes is the whole number 103.
        g.box(2, 0, B, 106);
        g.f.put8(B + 86, r.action);
        g.f.put8(B + 283, r.hits);
        g.f.put8(k0::OPT_HIT_COUNT, r.option);
        g.f.put16(B + 170, 40);
        g.f.put16(B + 174, 77);
        g.f.put16(A + 246, 635);
        g.f.put16(A + 248, 640);
        // The request is filled with 0xEE so that a field expected to be 0 proves it was written
        // and not merely left over.
        g.f.fill(vs::SPAWN_REQUEST, vs::SPAWN_REQUEST + 56, 0xEE);
        g.run(vs::F_06066E4C);
        EXPECT_EQ(g.f.get8(B + 283), r.after);
        const auto shown = g.calls_to(vs::F_060799FC);
        ASSERT_EQ(shown.size(), r.display ? 1u : 0u);
        // The gain on the first counted hit is 640 / 64 = 10, so 635 would become 645 without the
        // cap.
        if (r.after == 1) {
            EXPECT_EQ(g.f.get16(A + 246), 640u) << "635 + 640 / (256 / 4), capped at the maximum";
        }
        if (!r.display) continue;
        const uint32_t q = vs::SPAWN_REQUEST;
        EXPECT_EQ(gt_hex(shown[0]->r[4]), gt_hex(q));
        EXPECT_EQ(g.f.get16(q + 40), 2u);
        EXPECT_EQ(gt_hex(g.f.get16(q + 48)), gt_hex(0x2000));
        EXPECT_EQ(g.f.get16(q + 46), 48u) << "the struck object's +170 + 8";
        EXPECT_EQ(gt_hex(g.f.get32(q + 4)), gt_hex(103u << 16)) << "(100 + 106) / 2";
        EXPECT_EQ(gt_hex(g.f.get32(q + 8)), gt_hex(50u << 16));
        EXPECT_EQ(gt_hex(g.f.get32(q + 20)), gt_hex(0xFFFF0000));
        // +20 is skipped because it holds -1.0, checked just above; its neighbours must be
        // cleared.
        for (uint32_t o = 16; o <= 36; o += 4) {
            if (o != 20) {
                EXPECT_EQ(g.f.get32(q + o), 0u) << o;
            }
        }
        EXPECT_EQ(g.f.get16(q + 42), 0x100u);
        EXPECT_EQ(g.f.get16(q + 50), 80u);
        EXPECT_EQ(gt_hex(g.f.get32(q + 0)), gt_hex(B));
    }
    rig down;  // a counted action on an object knocked out: the counter resets
    down.hit_boxes();
    down.f.put8(B + 86, 96);
    down.f.put8(B + 283, 4);
    // 5 less the default damage of 10 knocks the object out, which outranks the counted action 96.
    down.f.put16(B + 242, 5);
    down.run(vs::F_06066E4C);
    EXPECT_EQ(down.f.get8(B + 283), 0u);
}

// Side 255 is treated differently by role: such an object may strike either side but is filtered
// out when it would be struck.
TEST(VsHit, ListsOfZeroAndSideOutside) {
    struct {
        const char *name;
        uint8_t side_a, side_b;
        bool hit;
    } rows[] = {{"an outsider strikes", 255, 1, true}, {"an outsider is never struck", 0, 255, false}};
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        rig g;
        g.hit_boxes();
        g.f.put8(A + 261, r.side_a);
        g.f.put8(B + 261, r.side_b);
        g.run(vs::F_06066E4C);
        EXPECT_EQ(g.calls_to(vs::F_06067AF8).size(), r.hit ? 1u : 0u);
    }
    // With a striker but no box in list 2, the test must end without calling anything, the
    // kernel's routines included.
    rig empty;
    empty.box(0, 0, A, 100);
    empty.run(vs::F_06066E4C);
    EXPECT_TRUE(empty.f.calls.empty());
}

}  // namespace
