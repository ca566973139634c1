// The computer controls' distance keeping step, entered at its first entry (R0 = the X offset, then the
// push of R14 and the rest of the chain): the held bits of the three axes, then after a success roll the
// close-range press, the motion mode 40 press, the middle and far bands and the command slot marker.
#include <gtest/gtest.h>

#include <vector>

#include "own_rig.h"

namespace {

constexpr uint32_t A = OWN_ACTOR, O = OWN_OPPONENT, C = OWN_CONTROL;
constexpr int32_t U = 0x10000;
constexpr uint16_t KEEP = 0xEEEE;

struct keep_case {
    const char *name;
    int32_t ox, oy, oz;
    uint8_t mode;
    uint32_t roll;
    std::vector<uint32_t> randoms;
    uint16_t held, pressed, changed;
    uint8_t slot8, slot9;  // 0xEE: not written
    bool turns;
};

void run_keep(const keep_case &r) {
    SCOPED_TRACE(r.name);
    own_rig g;
    g.f.fill(O, O + 440, 0xEE);
    g.f.put32(C + 8, A);
    g.f.put32(C + 16, O);
    g.f.put16(A + 418, 0x0002);  // the bits are ORed in
    g.f.put8(A + 263, r.mode);
    g.f.put32(A + 124, 0x1000000);
    g.f.put32(A + 128, 0x500000);
    g.f.put32(A + 132, 0x200000);
    g.f.put32(O + 124, 0x1000000 + r.ox);
    g.f.put32(O + 128, 0x500000 + r.oy);
    g.f.put32(O + 132, 0x200000 + r.oz);
    g.f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    g.f.stub_ret(game::F_0606EF58, r.roll);
    g.f.stub(game::F_0606EEFE);
    if (r.randoms.size() == 1) g.f.random_script({r.randoms[0]});
    g.run(0x0609B4BE, C);
    EXPECT_EQ(g.f.draws(), (int)r.randoms.size());
    EXPECT_EQ(gt_hex(g.f.get16(A + 418)), gt_hex(r.held));
    EXPECT_EQ(gt_hex(g.f.get16(A + 420)), gt_hex(r.pressed));
    EXPECT_EQ(gt_hex(g.f.get16(A + 422)), gt_hex(r.changed));
    EXPECT_EQ(g.f.get8(A + 322), r.slot8);
    EXPECT_EQ(g.f.get8(A + 326), r.slot9);
    bool turned = false;
    for (auto &k : g.f.calls)
        if (k.addr == game::F_0606EEFE) {
            turned = true;
            EXPECT_EQ(gt_hex(k.r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(k.r[5]), gt_hex(O));
            EXPECT_EQ(gt_hex(k.pr), gt_hex(g.f.entry.pr));  // a tail jump
        }
    EXPECT_EQ(turned, r.turns);
    g.f.expect_ram_only({{A + 418, A + 424}, {A + 322, A + 323}, {A + 326, A + 327}});
}

TEST(St031Distance, HeldBitsOfTheThreeAxes) {
    const keep_case rows[] = {
        {"one place: away is smaller X and up", 0, 0, 0, 0, 0, {}, 0x0052, KEEP, KEEP, 0xEE, 0xEE, false},
        {"96.0 in X and height: no bit", 96 * U, -96 * U, 0, 0, 0, {}, 0x0002, KEEP, KEEP, 0xEE, 0xEE, false},
        {"close: away from the opponent", 20 * U, 20 * U, 0, 0, 0, {}, 0x0052, KEEP, KEEP, 0xEE, 0xEE, false},
        {"close the other side", -20 * U, -20 * U, 0, 0, 0, {}, 0x00A2, KEEP, KEEP, 0xEE, 0xEE, false},
        {"192.0 and 128.0: no bit", 192 * U, 128 * U, 0, 0, 0, {}, 0x0002, KEEP, KEEP, 0xEE, 0xEE, false},
        {"far: toward", 193 * U, 129 * U, 0, 0, 0, {}, 0x00A2, KEEP, KEEP, 0xEE, 0xEE, false},
        {"far the other side", -193 * U, -129 * U, 0, 0, 0, {}, 0x0052, KEEP, KEEP, 0xEE, 0xEE, false},
        {"16.0 in depth: no bit", 100 * U, 100 * U, 16 * U, 0, 0, {}, 0x0002, KEEP, KEEP, 0xEE, 0xEE, false},
        {"depth: toward larger",
         100 * U,
         100 * U,
         16 * U + 1,
         0,
         0,
         {},
         0x0802,
         KEEP,
         KEEP,
         0xEE,
         0xEE,
         false},
        {"depth: toward smaller", 100 * U, 100 * U, -17 * U, 0, 0, {}, 0x8002, KEEP, KEEP, 0xEE, 0xEE, false},
    };
    for (auto &r : rows) run_keep(r);
}

TEST(St031Distance, PressesAfterTheRoll) {
    const keep_case rows[] = {
        {"close range overwrites the bits",
         50 * U,
         100 * U,
         0,
         0,
         1,
         {1},
         0,
         0x0004,
         KEEP,
         0xEE,
         0xEE,
         false},
        {"mode 40 within 128.0", 50 * U, 100 * U, 0, 40, 1, {}, 0x0042, 0x1000, KEEP, 0xEE, 0xEE, false},
        {"mode 40 at 128.0: nothing", 128 * U, 100 * U, 0, 40, 1, {}, 0x0002, KEEP, KEEP, 0xEE, 0xEE, false},
        {"depth 32.0 goes to the bands",
         200 * U,
         100 * U,
         32 * U,
         40,
         1,
         {},
         0,
         0x0001,
         KEEP,
         0xEE,
         0xEE,
         true},
        {"depth 192.0: nothing", 200 * U, 100 * U, 192 * U, 0, 1, {}, 0x0882, KEEP, KEEP, 0xEE, 0xEE, false},
        {"middle band", 200 * U, 100 * U, 0, 0, 1, {1}, 0, 0x0001, KEEP, 0xEE, 0xEE, true},
        {"160.0: no band", 160 * U, 100 * U, 0, 0, 1, {1}, 0x0002, KEEP, KEEP, 0xEE, 0xEE, false},
        {"256.0: no band", 256 * U, 100 * U, 0, 0, 1, {1}, 0x0082, KEEP, KEEP, 0xEE, 0xEE, false},
        {"352.0: no band", 352 * U, 100 * U, 0, 0, 1, {1}, 0x0082, KEEP, KEEP, 0xEE, 0xEE, false},
        {"far band: the bit toward alone",
         -400 * U,
         100 * U,
         0,
         0,
         1,
         {1},
         0x0040,
         0x0001,
         KEEP,
         0xEE,
         0xEE,
         true},
        {"416.0: no band", 416 * U, 100 * U, 0, 0, 1, {1}, 0x0082, KEEP, KEEP, 0xEE, 0xEE, false},
        {"one in sixteen: slot 8 toward larger X",
         150 * U,
         100 * U,
         0,
         0,
         1,
         {0x10},
         0x0002,
         KEEP,
         0x1000,
         1,
         0xEE,
         false},
        {"one in sixteen: slot 9", -150 * U, 100 * U, 0, 0, 1, {0x20}, 0x0002, KEEP, 0x1000, 0xEE, 1, false},
        {"one in sixteen, too close: the close press",
         50 * U,
         100 * U,
         0,
         0,
         1,
         {0},
         0,
         0x0004,
         KEEP,
         0xEE,
         0xEE,
         false},
        {"one in sixteen, height 96.0: the band",
         200 * U,
         96 * U,
         0,
         0,
         1,
         {0},
         0,
         0x0001,
         KEEP,
         0xEE,
         0xEE,
         true},
    };
    for (auto &r : rows) run_keep(r);
}

}  // namespace
