// Character kind C's set-up and the action setters of kinds C and D.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "b_rig.h"

namespace {

// Runs the set-up and the action setters and compares the record and the call log with a table.
// Each table entry runs twice, at the kind C address and at the kind D address that kind_d looks
// up, so both kinds must behave alike. setter_stubs imitates what the called routines write, which
// makes the order of calls visible: speeds stored before the clear would read back as 0. The last
// tests cover the refused spend and entries in the middle of setters, where the skipped register
// and stack set-up is done by hand.
constexpr uint32_t A = B_ACTOR;

// Kind D's starter of the same action as kind C's setter at `c_entry`.
uint32_t kind_d(uint32_t c_entry) {
    // In each pair the second address is 0x2454 above the first, as 0x0609BF62 and 0x0609E3B6
    // show. The lookup throws for an address that is not listed, so a new table entry needs its
    // pair here.
    static const std::map<uint32_t, uint32_t> D = {
        {0x0609BF62, 0x0609E3B6}, {0x0609BF94, 0x0609E3E8}, {0x0609BFCE, 0x0609E422},
        {0x0609C016, 0x0609E46A}, {0x0609C04E, 0x0609E4A2}, {0x0609C0C4, 0x0609E518},
        {0x0609C0FE, 0x0609E552}, {0x0609C144, 0x0609E598}, {0x0609C18A, 0x0609E5DE},
        {0x0609C1D2, 0x0609E626}, {0x0609C248, 0x0609E69C}, {0x0609C27C, 0x0609E6D0},
        {0x0609C2B6, 0x0609E70A}, {0x0609C2F0, 0x0609E744}, {0x0609C32C, 0x0609E780}};
    return D.at(c_entry);
}
constexpr uint32_t C5F0 = game::F_0606C5F0, C612 = game::F_0606C612, C62E = game::F_0606C62E,
                   C66E = game::F_0606C66E, D428 = game::F_0606D428;

// Stubs that do to the fields what GAME.BIN's do: the restart zeroes the frame, the clear zeroes +136
// to +156, the carry stores a marker in +212.
void setter_stubs(b_rig &g) {
    g.f.stub(C5F0, [&g](sh2_ctx &) {
        g.f.put8(A + 87, 0);
        g.f.put16(A + 84, 0xFFFF);
    });
    g.f.stub(C612, [&g](sh2_ctx &) {
        for (uint32_t o = 136; o <= 156; o += 4) g.f.put32(A + o, 0);
    });
    // The three possible ends of +212 stay apart: 0x12345 after the carry, 0 after a setter that
    // clears it, and the 0xEEEEEEEE background when it is left alone.
    g.f.stub(C62E, [&g](sh2_ctx &) { g.f.put32(A + 212, 0x00012345); });
    g.f.stub(C66E);
}

TEST(St061KindC, SetUp) {
    b_rig g;
    g.run(0x0609BF54);
    EXPECT_EQ(gt_hex(g.f.get32(A + 208)), gt_hex(0x060938CC));
    EXPECT_EQ(g.f.get16(A + 164), 0x100u);
    // Each pair is a start and an end address, the end not included: the first covers the halfword
    // at +164, the second the long at +208.
    g.f.expect_ram_only({{A + 164, A + 166}, {A + 208, A + 212}});
}

TEST(St061KindC, ActionSetters) {
    constexpr uint32_t KEEP = 0xEEEEEEEE, AIR = 0x00200000, FLOOR = 0x00500000;
    struct {
        const char *name;
        uint32_t entry;
        std::vector<uint32_t> calls;
        uint8_t action, mode;
        // An offset from 136 to 156 that is not listed must be 0, and a missing 128 means that the
        // height is still AIR. 212 has no default and must be in each entry, because it is read
        // with at().
        std::map<uint32_t, uint32_t> longs;  // +136..+156, +212 and +128 after the setter
        // 0xEEEE here and 0xEE in the next field are the background, which means that the setter
        // must leave them alone.
        uint16_t mode_timer;
        uint8_t air;
    } rows[] = {
        {"23 clears the carry",
         0x0609BF62,
         {C5F0, C612},
         0x17,
         0x13,
         {{136, 0x40000}, {212, 0}},
         0xEEEE,
         0xEE},
        {"24 keeps the carry",
         0x0609BF94,
         {C5F0, C612},
         0x18,
         0x15,
         {{136, 0xFFFC0000}, {140, 0xFFFC8000}, {152, 0x4000}, {212, KEEP}},
         0xEEEE,
         0xEE},
        {"161 carries and faces",
         0x0609BFCE,
         {C62E, C5F0, C612, C66E},
         0xA1,
         0x15,
         {{136, 0x30000}, {140, 0xFFFE0000}, {152, 0x1400}, {212, 0x12345}},
         0xEEEE,
         0},
        {"169",
         0x0609C016,
         {C62E, C5F0, C612, C66E},
         0xA9,
         0x14,
         {{136, 0x60000}, {212, 0x12345}},
         0xEEEE,
         0xEE},
        {"184 onto the floor", 0x0609C04E, {C5F0, C612}, 0xB8, 2, {{128, FLOOR}, {212, 0}}, 0xEEEE, 0xEE},
        {"186 onto the floor",
         0x0609C0C4,
         {C5F0, C612},
         0xBA,
         0x1A,
         {{128, FLOOR}, {136, 0xA0000}, {212, 0}},
         0xEEEE,
         0xEE},
        {"216",
         0x0609C0FE,
         {C62E, C5F0, C612},
         0xD8,
         0x1B,
         {{136, 0x40000}, {140, 0xFFFB0000}, {148, 0xFFFFC000}, {152, 0x4000}, {212, 0x12345}},
         0xEEEE,
         0xEE},
        {"217",
         0x0609C144,
         {C62E, C5F0, C612},
         0xD9,
         0x1B,
         {{136, 0x80000}, {140, 0xFFF80000}, {148, 0xFFFFC000}, {152, 0x3800}, {212, 0x12345}},
         0xEEEE,
         0xEE},
        {"218 clears the follow-up",
         0x0609C18A,
         {C5F0, C612},
         0xDA,
         0x1C,
         {{136, 0x40000}, {140, 0xFFFC0000}, {148, 0xFFFFF000}, {152, 0x4000}, {212, 0}},
         0,
         0xEE},
        {"226", 0x0609C1D2, {C62E, C5F0, C612}, 0xE2, 0x1D, {{136, 0xE0000}, {212, 0x12345}}, 0xEEEE, 0xEE},
        {"227", 0x0609C248, {C62E, C5F0, C612}, 0xE3, 0x1E, {{136, 0xA0000}, {212, 0x12345}}, 0xEEEE, 0xEE},
        {"222",
         0x0609C27C,
         {C5F0, C612},
         0xDE,
         0x1F,
         {{136, 0x60000}, {140, 0xFFFD0000}, {152, 0x3000}, {212, KEEP}},
         0xEEEE,
         0xEE},
        {"223",
         0x0609C2B6,
         {C5F0, C612},
         0xDF,
         0x1F,
         {{136, 0xC0000}, {140, 0xFFFD0000}, {152, 0x3000}, {212, KEEP}},
         0xEEEE,
         0xEE},
        {"224 with the points",
         0x0609C2F0,
         {D428, C5F0, C612},
         0xE0,
         0x20,
         {{156, 0x800000}, {212, KEEP}},
         0xEEEE,
         0xEE},
        {"225 with the points",
         0x0609C32C,
         {D428, C5F0, C612},
         0xE1,
         0x21,
         {{156, 0x400000}, {212, KEEP}},
         0xEEEE,
         0xEE},
    };
    for (auto &r : rows)
        for (uint32_t entry : {r.entry, kind_d(r.entry)}) {
            SCOPED_TRACE(std::string(r.name) + " at " + gt_hex(entry));
            b_rig g;
            setter_stubs(g);
            g.f.stub_ret(D428, 0xFFFFFF00u);  // spent: only the low byte counts
            // The height at +128 starts apart from the floor at +120, so the copy made by the
            // setters of 184 and 186 can be seen: 0x00200000 becomes 0x00500000.
            g.f.put32(A + 120, FLOOR);
            g.f.put32(A + 128, AIR);
            g.run(entry);
            EXPECT_EQ(g.called(), r.calls);
            for (auto &k : g.f.calls) EXPECT_EQ(gt_hex(k.r[4]), gt_hex(A));
            if (r.calls[0] == D428) {
                EXPECT_EQ(g.f.calls[0].r[5], 0x100u);
            }
            // Only a last call to C66E may see the caller's return address. After the others the
            // setter still has stores to make, so it must get control back.
            EXPECT_EQ(g.f.calls.back().pr == g.f.entry.pr,
                      r.calls.back() == C66E);  // the facing by a tail call
            EXPECT_EQ(g.f.get8(A + 86), r.action);
            EXPECT_EQ(g.f.get8(A + 263), r.mode);
            EXPECT_EQ(g.f.get8(A + 272), 0u);
            EXPECT_EQ(g.f.get16(A + 180), r.mode_timer);
            EXPECT_EQ(g.f.get8(A + 278), r.air);
            for (uint32_t o = 136; o <= 156; o += 4) {
                SCOPED_TRACE(o);
                auto it = r.longs.find(o);
                EXPECT_EQ(gt_hex(g.f.get32(A + o)), gt_hex(it == r.longs.end() ? 0u : it->second));
            }
            EXPECT_EQ(gt_hex(g.f.get32(A + 212)), gt_hex(r.longs.at(212)));
            auto h = r.longs.find(128);
            EXPECT_EQ(gt_hex(g.f.get32(A + 128)), gt_hex(h == r.longs.end() ? AIR : h->second));
            g.f.expect_ram_only({{A + 84, A + 88},
                                 {A + 120, A + 160},
                                 {A + 180, A + 182},
                                 {A + 212, A + 216},
                                 {A + 263, A + 264},
                                 {A + 272, A + 273},
                                 {A + 278, A + 279}});
        }
}

// Too few points: nothing but the spend attempt, and no other call.
TEST(St061KindC, GaugeSettersWithoutPoints) {
    for (uint32_t entry : {0x0609C2F0u, 0x0609C32Cu, 0x0609E744u, 0x0609E780u}) {
        SCOPED_TRACE(gt_hex(entry));
        b_rig g;
        setter_stubs(g);
        // A low byte of 1 is a refusal, whereas 0xFFFFFF00 in the test above, with its low byte of
        // 0, is a success.
        g.f.stub_ret(D428, 1);
        g.run(entry);
        EXPECT_EQ(g.called(), std::vector<uint32_t>{D428});
        g.f.expect_ram_only({});
    }
}

// The entries inside setters: the rising attack's stores from its registers, the floor setter past its
// restart, the long dash past its pushes.
TEST(St061KindC, SetterInnerEntries) {
    {
        b_rig g;
        g.f.stub(C66E);
        // The skipped entry code would have pushed R14 and then PR, so the same two words are
        // pushed in that order, and the return address ends up on top.
        g.f.push_arg(0x11111111);  // R14
        g.f.push_arg(0x22222222);  // PR
        g.f.c.r[14] = A;
        // R0 is the offset of the mode byte and R2 the value for +140; the code at this entry
        // expects both to be loaded already.
        g.f.c.r[0] = 263;
        g.f.c.r[2] = 0xFFFE0000u;
        g.f.c.r[4] = 0;
        g.f.run_raw(0x0609BFF4);
        EXPECT_EQ(g.f.get8(A + 263), 0x15u);
        EXPECT_EQ(gt_hex(g.f.get32(A + 140)), gt_hex(0xFFFE0000));
        EXPECT_EQ(gt_hex(g.f.get32(A + 136)), gt_hex(0x30000));
        EXPECT_EQ(gt_hex(g.f.get32(A + 152)), gt_hex(0x1400));
        EXPECT_EQ(g.f.get8(A + 278), 0u);
        ASSERT_EQ(g.called(), std::vector<uint32_t>{C66E});
        EXPECT_EQ(gt_hex(g.f.calls[0].r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(g.f.calls[0].pr), gt_hex(0x22222222));
        EXPECT_EQ(gt_hex(g.f.c.r[14]), gt_hex(0x11111111));
    }
    {
        b_rig g;
        setter_stubs(g);
        g.f.put32(A + 120, 0x500000);
        g.f.push_arg(0x11111111);
        g.f.push_arg(0x22222222);
        g.f.c.r[14] = A;
        // Past the restart, only the clear is still called. The record is already expected in R14
        // here.
        g.f.run_raw(0x0609C058);
        EXPECT_EQ(g.called(), std::vector<uint32_t>{C612});
        EXPECT_EQ(g.f.get8(A + 86), 0xB8u);
        EXPECT_EQ(gt_hex(g.f.get32(A + 128)), gt_hex(0x500000));
        EXPECT_EQ(gt_hex(g.f.c.pr), gt_hex(0x22222222));
    }
    {
        b_rig g;
        setter_stubs(g);
        g.f.push_arg(0x11111111);
        g.f.push_arg(0x22222222);
        // This entry lies 4 bytes in, just after the two pushes of 2 bytes each, so the record is
        // still expected in R4 and not in R14.
        g.f.c.r[4] = A;
        g.f.run_raw(0x0609C24C);
        EXPECT_EQ(g.called(), (std::vector<uint32_t>{C62E, C5F0, C612}));
        EXPECT_EQ(g.f.get8(A + 86), 0xE3u);
        EXPECT_EQ(gt_hex(g.f.c.pr), gt_hex(0x22222222));
    }
}

}  // namespace
