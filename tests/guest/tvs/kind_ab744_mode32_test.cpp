// Fighter kind 060AB744's motion mode 32 (the charged release) at TVS.BIN's addresses, entered at
// 060AC3AC with R14 pushed and R14 = the fighter: the charge's pieces, gauge point, rate and ending
// press, the charge effect, the release's lines, child and camera point, the countdown and the two exits.
#include <gtest/gtest.h>

#include <vector>

#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_unit.h"

namespace {

// The tests address records by raw byte offset. The child lies 0x800 above the fighter, so the 320
// bytes filled at KID and the 0x200 bytes checked at F cannot overlap.
constexpr uint32_t F = GT_SCRATCH, KID = GT_SCRATCH + 0x800, ENTRY = 0x060AC3AC;
// REQUEST is 56 bytes long and ends exactly where LINES begins (0x060E2324 + 0x38 = 0x060E235C),
// so a fill from REQUEST up to LINES covers the whole request and leaves the line record alone.
constexpr uint32_t STAND = 0x0606BED0, EXHAUSTED = 0x0606D9BC, PIECE = 0x060794CC, GLOW = 0x0607959A,
                   LINE = 0x06070E92, PAY = 0x0606E8F8, REQUEST = 0x060E2324, LINES = 0x060E235C,
                   ATTR = 0x06070904, HANDLER = 0x0607F510, CAM = 0x060E2150, IDLE = 0x0601DD73;
// In the launch these take five parts of the child record, at offsets 0, 76, 100, 120 and 196. As
// stubs they write nothing there, so a child field holds its 0xEE fill unless mode 32 itself
// stores to it.
constexpr uint32_t RESETS[] = {0x0606E1CC, 0x0606E1D4, 0x0606E20A, 0x0606E22C, 0x0606E288};

// Installs the default stubs. The arithmetic ones really compute, with the dividend in R1, the
// divisor and the result in R0, and 0 for a zero divisor. The others only record the call, so a
// test that wants to look at a request or line record installs its own stub after this call.
void kernel(guest_fixture &f) {
    f.stub(k0::F_0601B6A0,
           [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
    f.stub(k0::F_0601B7A4,
           [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]) : 0; });
    f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] % c.r[0] : 0; });
    // Negation is done on the unsigned value, so 0x80000000 gives itself back instead of
    // overflowing a signed integer.
    f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    for (uint32_t a : {PIECE, GLOW, LINE, PAY, STAND, EXHAUSTED, ATTR, k0::F_060082B4}) f.stub(a);
    for (uint32_t a : RESETS) f.stub(a);
}
// Writes just the fields that the tests share. The countdown at +180, the held child at +12, the
// lead at +148 and the shrink step at +152 are left to the tests that need them. Positions are
// 16.16 fixed point, so x is 256.0, y is 128.0 and z is 5.0.
void fighter(guest_fixture &f, uint32_t frame, uint32_t timer, uint32_t facing, uint32_t charge) {
    f.put8(F + 87, frame);
    f.put16(F + 84, timer);
    f.put8(F + 187, facing);
    // Three separate scale words, where 0x0100 stands for 1.0. Different values in them show which
    // one a result was computed from.
    f.put16(F + 164, 0x0100);
    f.put16(F + 166, 0x0100);
    f.put16(F + 168, 0x0100);
    f.put32(F + 156, charge);
    f.put32(F + 124, 0x1000000);
    f.put32(F + 128, 0x800000);
    f.put32(F + 132, 0x50000);
    f.put16(F + 174, 0x0042);
    f.put16(F + 246, 100);
}
// The entry as 060AC3A8 leaves it: R14 pushed, R14 = the fighter. It pops R14 on every exit.
uint32_t run32(guest_fixture &f) {
    // The stack top is taken before the push, so finding R15 back at this value proves that the
    // exit popped the word pushed here. R14 must then hold that word, and R8 to R13 must still
    // hold their canaries.
    const uint32_t top = f.c.r[15];
    f.push_arg(0x14141414u);
    f.c.r[14] = F;
    const uint32_t next = f.run_raw(ENTRY);
    EXPECT_EQ(f.c.r[15], top);
    EXPECT_EQ(f.c.r[14], 0x14141414u);
    for (int r = 8; r <= 13; ++r) EXPECT_EQ(f.c.r[r], GT_CANARY + (uint32_t)r) << "R" << r;
    return next;
}
// Return points in call order. Comparing the list pins the call sites and their sequence, but not
// which routine each site called, so the tests check addresses and registers separately.
std::vector<uint32_t> rets(const guest_fixture &f) {
    std::vector<uint32_t> out;
    for (const call_rec &c : f.calls) out.push_back(c.pr);
    return out;
}
uint32_t count(const guest_fixture &f, uint32_t addr) {
    uint32_t n = 0;
    for (const call_rec &c : f.calls) n += c.addr == addr;
    return n;
}

// Frame 2: sound on timer 0, a piece on even timers, the gauge point and the rate; the ending press.
TEST(TvsKindAb744Mode32, Charge) {
    // The rate is (attribute + 1) * 0x80000 / 24, truncated: 0x80000 / 24 = 0x5555 for attribute 0
    // and 0x200000 / 24 = 0x15555 for attribute 3. The gauge word is signed, so 0xFFFF is -1 and
    // ends the charge without any press.
    struct {
        const char *name;
        uint32_t timer, pressed, gauge, attr;
        bool sound, piece, ends;
        uint32_t rate;
    } rows[] = {
        {"timer 0: sound, piece, rate 0x5555", 0, 0, 100, 0, true, true, false, 0x5555},
        {"timer 1: no piece, still pays", 1, 0, 100, 0, false, false, false, 0x5555},
        {"attribute 3: rate 0x15555", 2, 0, 100, 3, false, true, false, 0x15555},
        {"press 0x0001 at timer 1: kept", 1, 0x0001, 100, 0, false, false, false, 0x5555},
        {"press 0x0004 at timer 2: ends", 2, 0x0004, 100, 0, false, true, true, 0x5555},
        {"press 0x1000 at timer 3: ends", 3, 0x1000, 100, 0, false, false, true, 0x5555},
        {"press 0x0002 never ends", 4, 0x0002, 100, 0, false, true, false, 0x5555},
        {"gauge below 0 ends at timer 0", 0, 0, 0xFFFF, 0, true, true, true, 0x5555},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        kernel(f);
        // One piece draws three random numbers, so three values are enough for a single tick.
        f.random_script({0x1234, 0x2345, 0x3456});
        fighter(f, 2, r.timer, 0, 0x800000);
        f.put16(F + 420, r.pressed);
        // The routine at PAY is a stub and leaves this word as it is, so the ending row depends on
        // the value set here and not on a payment made during the tick.
        f.put16(F + 246, r.gauge);
        f.put8(F + 268, r.attr);
        EXPECT_EQ(run32(f), f.entry.pr);
        EXPECT_EQ(f.calls[0].addr, k0::F_0601B6A0);
        // The rate division is the first call of the tick, ahead of the sound and the piece.
        EXPECT_EQ(f.calls[0].r[1], (r.attr + 1) * 0x80000u);
        EXPECT_EQ(f.calls[0].r[0], 24u);
        EXPECT_EQ(count(f, k0::F_060082B4), r.sound ? 1u : 0u);
        EXPECT_EQ(count(f, PIECE), r.piece ? 1u : 0u);
        EXPECT_EQ(count(f, PAY), 1u);
        // The tick that ends the charge still pays its gauge point and still adds its rate.
        EXPECT_EQ(f.get32(F + 156), 0x800000u + r.rate);
        EXPECT_EQ(f.get8(F + 87), r.ends ? 3u : 2u);
        // The timer becomes -1 together with the new frame, so one increment brings it to 0, the
        // value on which frame 3 launches.
        EXPECT_EQ(f.get16(F + 84), r.ends ? 0xFFFFu : r.timer);
        // The step that ends the charge shows no charge effect.
        EXPECT_EQ(count(f, GLOW), r.ends ? 0u : 1u);
    }
}

// The even tick's piece and the charge effect: the request fields, the calls' registers and return points.
TEST(TvsKindAb744Mode32, PieceAndChargeEffect) {
    for (uint32_t facing : {0u, 1u}) {
        SCOPED_TRACE(facing ? "facing 1" : "facing 0");
        guest_fixture f(&tvs_module);
        kernel(f);
        f.random_script({100, 0xC00000 + 0x10000, 5});  // a = 4, b = 1.0, c = 5
        // With the request prefilled, the zeros expected at offsets 16 to 24 pass only if the code
        // stores them.
        f.fill(REQUEST, LINES, 0x66);
        fighter(f, 2, 0, facing, 0x800000);
        // Word 164 sets the piece's height and divides the effect's size, while word 168 sets the
        // effect's height. The horizontal offsets still follow 0x0100.
        f.put16(F + 164, 0x0200);  // scale 2.0: the heights and the effect's size
        f.put16(F + 168, 0x0080);
        std::vector<std::vector<uint32_t>> reqs;
        // The fields are copied at the moment of the call, because the charge effect fills REQUEST
        // later in the same tick.
        f.stub(PIECE, [&](sh2_ctx &c) {
            std::vector<uint32_t> v;
            for (uint32_t o = 0; o <= 36; o += 4) v.push_back(f.get32(c.r[4] + o));
            for (uint32_t o : {42u, 46u, 50u}) v.push_back(f.get16(c.r[4] + o));
            for (uint32_t o : {52u, 54u, 55u}) v.push_back(f.get8(c.r[4] + o));
            reqs.push_back(v);
        });
        std::vector<uint32_t> glow;
        f.stub(GLOW, [&](sh2_ctx &c) {
            glow = {f.get32(c.r[4] + 4),  f.get32(c.r[4] + 8), f.get32(c.r[4] + 12), f.get16(c.r[4] + 42),
                    f.get8(c.r[4] + 52),  f.get8(c.r[4] + 54), f.get16(c.r[4] + 50), f.get8(c.r[4] + 55),
                    f.get16(c.r[4] + 46), f.get32(c.r[4] + 0)};
        });
        run32(f);
        // Facing 1 puts things at lower x and facing 0 at higher x. The height base is 0x800000 -
        // 0x200 * 0x2E00 = 0x240000, or 36.0.
        const uint32_t s = facing ? 1u : 0xFFFFFFFFu, x = 0x1000000, y = 0x800000, z = 0x50000;
        const uint32_t base = y - 0x200 * 0x2E00u;
        ASSERT_EQ(reqs.size(), 1u);
        // The piece starts 14.0 from the fighter, 4.0 beyond the point 10.0 away held at offset
        // 28. Subtracting 0x600000, half of the divisor 0xC00000, centres the height and depth
        // remainders, so they spread from -96.0 to just under +96.0.
        EXPECT_EQ(reqs[0], (std::vector<uint32_t>{F, x - 14u * s * 0x100u * 256u, base + 0x10000u - 0x600000u,
                                                  z + 5u - 0x600000u, 0, 0, 0, x - s * 0x100u * 5u * 512u,
                                                  base, z, 64, 0x0042, 0x18A0, 17, 19, facing}));
        const uint32_t charge = 0x800000u + 0x5555u;
        // The size uses the charge after this tick's rate: 0x805555 / 0x200 = 16426, then / 256 =
        // 64, truncated each time. At scale 1.0 it would be 128. Word 46 is one less than the
        // fighter's word 174.
        EXPECT_EQ(glow, (std::vector<uint32_t>{x - s * 0x100u * 2560u, y - 0x80u * 0x2E00u, z,
                                               charge / 0x200u / 256u, 11, 0, 0x18A0, facing, 0x0041, F}));
        EXPECT_EQ(rets(f), (std::vector<uint32_t>{0x060AC3D2, 0x060AC45C, 0x060AC466, 0x060AC472, 0x060AC47A,
                                                  0x060AC47E, 0x060AC4B4, 0x060AC4BE, 0x060AC4C2, 0x060AC4CE,
                                                  0x060AC4D8, 0x060AC4DC, 0x060AC556, 0x060AC55E, 0x060AC62C,
                                                  0x060AC634, 0x060AC660}));
        EXPECT_EQ(f.calls[1].r[4], 46u);  // the charge's sound
        // The remainders: timer by 2, then 96 and 0xC00000; R9 and R8 hold the random and absolute value.
        EXPECT_EQ(f.calls[2].r[1], 0u);
        EXPECT_EQ(f.calls[2].r[0], 2u);
        EXPECT_EQ(f.calls[4].r[0], 96u);
        EXPECT_EQ(f.calls[7].r[0], 0xC00000u);
        EXPECT_EQ(f.calls[10].r[0], 0xC00000u);
        EXPECT_EQ(f.calls[5].r[9], k0::F_06012336);
        EXPECT_EQ(f.calls[5].r[8], k0::F_0601BBBC);
        // The height base is kept on the stack across the height's three calls.
        EXPECT_EQ(f.calls[6].r[15], f.calls[5].r[15] - 4);
        EXPECT_EQ(f.calls[9].r[15], f.calls[5].r[15]);
        EXPECT_EQ(f.calls[13].r[4], F);
        EXPECT_EQ(f.calls[13].r[5], 1u);
        EXPECT_EQ(f.calls[14].r[1], charge);
        EXPECT_EQ(f.calls[14].r[0], 0x200u);
        EXPECT_EQ(f.calls[15].r[0], 256u);
        EXPECT_EQ(f.calls[16].r[4], REQUEST);
        EXPECT_EQ(f.calls[16].r[9], 256u);
    }
}

// Frame 3: the lines every tick; on timer 0 the countdown, the shrink step and the child.
TEST(TvsKindAb744Mode32, Launch) {
    // The countdown starts at charge >> 18 and is held at 254: 0x240000 gives 9, 0x3F80000 gives
    // 254 and 0x4000000 would give 256. It is decremented in the same tick, so the stored value is
    // one lower.
    struct {
        const char *name;
        uint32_t charge, kid, timer_after;
    } rows[] = {
        {"charge 0x00240000: countdown 9, then 8", 0x240000, KID, 8},
        {"charge 0x03F80000: countdown 254", 0x3F80000, KID, 253},
        {"charge 0x04000000: held at 254", 0x4000000, KID, 253},
        {"no free records: no child, the countdown runs", 0x240000, 0, 8},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        kernel(f);
        f.stub_ret(k0::F_060094F4, 3);
        f.stub_ret(k0::F_06009478, r.kid);
        fighter(f, 3, 0, 1, r.charge);
        f.put8(F + 259, 0x21);
        f.put8(F + 261, 0x43);
        f.fill(KID, KID + 320, 0xEE);
        // The stubbed allocation sets up no record, so the state word is written by hand. State 1
        // keeps the child held, while state 2 makes the fighter let go of it.
        f.put16(KID + 2, 1);
        // These are the left and right edges for the camera point, set wide apart so that neither
        // bound moves it.
        f.put32(CAM + 408, 0);
        f.put32(CAM + 412, 0x7FFFFFFF);
        std::vector<std::vector<uint32_t>> lines;
        f.stub(LINE, [&](sh2_ctx &c) {
            std::vector<uint32_t> v;
            for (uint32_t o = 0; o <= 20; o += 4) v.push_back(f.get32(c.r[4] + o));
            v.push_back(f.get16(c.r[4] + 24));
            v.push_back(f.get16(c.r[4] + 26));
            lines.push_back(v);
        });
        run32(f);
        const uint32_t x0 = 0x1000000 - 0x100 * 0x2000, y0 = 0x800000 - 0x100 * 0x3000;
        // The line's length takes charge >> 18 without the limit of 254, so the third row draws
        // 256.0 although its countdown starts at 254.
        const uint32_t x1 = x0 + (r.charge >> 18) * 0x100u * 256u;
        for (uint32_t i = 0; i < 3; ++i)
            EXPECT_EQ(lines.at(i),
                      (std::vector<uint32_t>{x0, y0, 0x50000, x1, y0, 0x50000, 0x18A2 + 2 * i, 6}));
        EXPECT_EQ(f.get16(F + 180), r.timer_after);
        // The shrink step is an eighth of the charge at launch. It is applied while the countdown
        // goes from 7 to 0, eight ticks that together use up the whole charge.
        EXPECT_EQ(f.get32(F + 152), r.charge / 8);
        EXPECT_EQ(f.get32(F + 156), r.charge);  // no shrink while the countdown is 8 or more
        EXPECT_EQ(f.get32(F + 12), r.kid);
        std::vector<uint32_t> expect = {0x060AC3D2, 0x060AC62C, 0x060AC634, 0x060AC660, 0x060AC6EE,
                                        0x060AC6F6, 0x060AC6FE, 0x060AC738, 0x060AC770, 0x060AC77C};
        // Without a child the lead and the camera point are skipped along with its setup, but the
        // lines, the shrink step and the countdown are already done.
        if (r.kid == 0) {
            EXPECT_EQ(rets(f), expect);
            EXPECT_EQ(f.get8(CAM), 0u);
            EXPECT_EQ(f.get32(F + 148), 0u);
            continue;
        }
        for (uint32_t p :
             {0x060AC78A, 0x060AC792, 0x060AC79A, 0x060AC7A2, 0x060AC7AA, 0x060AC7CA, 0x060AC7D2, 0x060AC7F8})
            expect.push_back(p);
        EXPECT_EQ(rets(f), expect);
        EXPECT_EQ(f.calls[9].r[4], 176u);
        EXPECT_EQ(f.calls[9].r[5], 528u);
        // The 3 returned for a size of 320 is handed on in R6 to the allocation.
        EXPECT_EQ(f.calls[9].r[6], 3u);
        EXPECT_EQ(f.calls[9].r[7], HANDLER);
        EXPECT_EQ(f.calls[8].r[4], 320u);
        const uint32_t offs[] = {0, 76, 100, 120, 196};
        for (int i = 0; i < 5; ++i) EXPECT_EQ(f.calls[10 + i].r[4], KID + offs[i]);
        EXPECT_EQ(f.calls[17].r[4], F);
        EXPECT_EQ(f.calls[17].r[5], KID);
        EXPECT_EQ(f.get16(KID + 160), 0x18A0u);
        EXPECT_EQ(f.get8(KID + 187), 1u);
        EXPECT_EQ(f.get16(KID + 174), 0x0046u);
        // The size is charge >> 16 at scale 1.0, so 0x240000 gives 36.
        EXPECT_EQ(f.get16(KID + 164), r.charge / 0x100 / 256);
        EXPECT_EQ(f.get16(KID + 180), 256u);
        EXPECT_EQ(f.get16(KID + 176), 255u);
        EXPECT_EQ(f.get8(KID + 259), 0x21u);
        EXPECT_EQ(f.get8(KID + 261), 0x43u);
        EXPECT_EQ(f.get32(KID + 8), F);
        // Placed at the lines' start; the lead grows by 16.0 and goes to the camera behind facing 1.
        EXPECT_EQ(f.get32(KID + 124), x0);
        EXPECT_EQ(f.get32(KID + 128), y0);
        EXPECT_EQ(f.get32(KID + 132), 0x50000u);
        EXPECT_EQ(f.get32(F + 148), 0x100000u);
        EXPECT_EQ(f.get8(CAM), 1u);
        EXPECT_EQ(f.get32(CAM + 4), 0x1000000u - 0x100000u);
        EXPECT_EQ(f.get32(CAM + 132), 0x800000u);
        EXPECT_EQ(f.get32(CAM + 260), 0x50000u);
    }
}

// Frame 3 after the launch: the held child, its end, the camera point's conditions and bounds, the
// countdown's shrink and its end.
TEST(TvsKindAb744Mode32, Hold) {
    // The point lies at x plus or minus the new lead, 0x200000 + 0x100000, and is then held 16.0
    // inside the edge it faces. With the right edge at 0x1100000, 0x1300000 becomes 0x1000000. A
    // fighter standing exactly on an edge adds no point.
    struct {
        const char *name;
        uint32_t kid_state, idle, count, facing;
        int32_t left, right;
        uint32_t mode_timer;
        uint32_t kid_after, count_after;
        int32_t point;
        uint32_t kid_timer, charge_after, frame_after;
    } rows[] = {
        {"facing 0: the point ahead", 1, 0, 0, 0, 0, 0x7FFFFFFF, 20, KID, 1, 0x1000000 + 0x300000, 0xEEEE,
         0x800000, 3},
        {"point held below the right edge - 16.0", 1, 0, 0, 0, 0, 0x1100000, 20, KID, 1, 0x1100000 - 0x100000,
         0xEEEE, 0x800000, 3},
        {"facing 1, point held above the left edge + 16.0", 1, 0, 0, 1, 0xF00000, 0x7FFFFFFF, 20, KID, 1,
         0xF00000 + 0x100000, 0xEEEE, 0x800000, 3},
        {"x on the left edge: no point", 1, 0, 0, 0, 0x1000000, 0x7FFFFFFF, 20, KID, 0, 0, 0xEEEE, 0x800000,
         3},
        {"x on the right edge: no point", 1, 0, 0, 0, 0, 0x1000000, 20, KID, 0, 0, 0xEEEE, 0x800000, 3},
        {"idle byte set: no point", 1, 1, 0, 0, 0, 0x7FFFFFFF, 20, KID, 0, 0, 0xEEEE, 0x800000, 3},
        {"second point at n = 1", 1, 0, 1, 0, 0, 0x7FFFFFFF, 20, KID, 2, 0x1000000 + 0x300000, 0xEEEE,
         0x800000, 3},
        {"full lists take no point", 1, 0, 32, 0, 0, 0x7FFFFFFF, 20, KID, 32, 0, 0xEEEE, 0x800000, 3},
        {"child state 2: let go, still placed", 2, 0, 0, 0, 0, 0x7FFFFFFF, 20, 0, 1, 0x1000000 + 0x300000,
         0xEEEE, 0x800000, 3},
        {"countdown 8: the child's word 8 and the shrink from 7", 1, 0, 0, 0, 0, 0x7FFFFFFF, 8, KID, 1,
         0x1000000 + 0x300000, 8, 0x800000, 3},
        {"countdown 7 shrinks the charge", 1, 0, 0, 0, 0, 0x7FFFFFFF, 7, KID, 1, 0x1000000 + 0x300000, 0xEEEE,
         0x800000 - 0x100000, 3},
        {"countdown 0: frame 4", 1, 0, 0, 0, 0, 0x7FFFFFFF, 0, KID, 1, 0x1000000 + 0x300000, 0xEEEE,
         0x800000 - 0x100000, 4},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        kernel(f);
        // Any timer but 0 keeps the launch from running again, so the child and the lead set below
        // are the ones used.
        fighter(f, 3, 5, r.facing, 0x800000);
        f.fill(KID, KID + 320, 0xEE);
        f.put16(KID + 2, r.kid_state);
        f.put32(F + 12, KID);
        f.put32(F + 148, 0x200000);
        f.put32(F + 152, 0x100000);
        f.put16(F + 180, r.mode_timer);
        f.put8(IDLE, r.idle);
        // The camera block holds three lists of 32 longs at +4, +132 and +260, which end at +388.
        // The fill spares the count byte before them and the edges at +408 and +412.
        f.fill(CAM + 4, CAM + 388, 0x77);
        f.put8(CAM, r.count);
        f.put32(CAM + 408, (uint32_t)r.left);
        f.put32(CAM + 412, (uint32_t)r.right);
        run32(f);
        EXPECT_EQ(f.get32(F + 12), r.kid_after);
        EXPECT_EQ(f.get32(KID + 124), 0x1000000u - (r.facing ? 0x200000u : 0u) + (r.facing ? 0u : 0x200000u));
        // The countdown is copied to the child only on the tick where it reads 8, just before
        // shrinking begins. On the other ticks the 0xEEEE fill must survive.
        EXPECT_EQ(f.get16(KID + 180), r.kid_timer);
        EXPECT_EQ(f.get32(F + 148), 0x300000u);
        EXPECT_EQ(f.get8(CAM), r.count_after);
        if (r.count_after > r.count) {
            // A new point goes in at the old count, with the same index in all three lists, and
            // the count then grows by one.
            EXPECT_EQ((int32_t)f.get32(CAM + 4 + 4 * r.count), r.point);
            EXPECT_EQ(f.get32(CAM + 132 + 4 * r.count), 0x800000u);
            EXPECT_EQ(f.get32(CAM + 260 + 4 * r.count), 0x50000u);
        }
        f.expect_ram_only({{F, F + 0x200}, {KID, KID + 320}, {CAM, CAM + 0x200}, {REQUEST, LINES + 28}});
        // The shrink and the move to frame 4 go by the countdown before this decrement: 8 leaves
        // the charge alone, 7 shrinks it, and 0 shrinks it once more, changes the frame and wraps
        // to 0xFFFF.
        EXPECT_EQ(f.get16(F + 180), (r.mode_timer - 1) & 0xFFFFu);
        EXPECT_EQ(f.get32(F + 156), r.charge_after);
        EXPECT_EQ(f.get8(F + 87), r.frame_after);
        EXPECT_EQ(f.get16(F + 84), r.frame_after == 4 ? 0xFFFFu : 5u);
    }
}

// The animation end's two exits; frames 0, 1 and 4 only compute the rate; an old countdown of 0 on a
// frame-3 tick before the launch ends the release.
TEST(TvsKindAb744Mode32, EndsAndIdleFrames) {
    struct {
        const char *name;
        uint32_t frame, end, gauge, to;
    } rows[] = {
        {"end, gauge -1: exhausted", 4, 1, 0xFFFF, EXHAUSTED},
        {"end, gauge 0: standing", 2, 1, 0, STAND},
        {"frame 0", 0, 0, 0, 0},
        {"frame 1", 1, 0, 0, 0},
        {"frame 4", 4, 0, 0, 0},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        kernel(f);
        fighter(f, r.frame, 0, 0, 0x800000);
        f.put8(F + 88, r.end);
        f.put16(F + 246, r.gauge);
        run32(f);
        // The end flag is tested before the frame's own work: the second row is on frame 2 at
        // timer 0, yet has no sound, piece or payment, just the rate division and the exit.
        ASSERT_EQ(f.calls.size(), r.to ? 2u : 1u);
        EXPECT_EQ(f.calls[0].addr, k0::F_0601B6A0);
        if (r.to) {
            EXPECT_EQ(f.calls[1].addr, r.to);
            EXPECT_EQ(f.calls[1].r[4], F);
            // The exit is a jump, not a call: the next routine gets the caller's own return
            // address, so R14 must already be popped by then.
            EXPECT_EQ(f.calls[1].pr, f.entry.pr);
        }
        // The rate is computed on these frames too but is not added to the charge, so RAM stays
        // unchanged.
        f.expect_ram_only({});
    }
    guest_fixture f(&tvs_module);
    kernel(f);
    // Timer 4 skips the launch, and neither a countdown nor a child is set. The countdown reads 0,
    // so this tick goes straight to frame 4 and the word wraps to 0xFFFF.
    fighter(f, 3, 4, 0, 0x800000);
    run32(f);
    EXPECT_EQ(f.get8(F + 87), 4u);
    EXPECT_EQ(f.get16(F + 84), 0xFFFFu);
    EXPECT_EQ(f.get16(F + 180), 0xFFFFu);
}

}  // namespace
