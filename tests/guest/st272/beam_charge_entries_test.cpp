// The charged beam's entries inside its one routine (motion mode 28 of the beam-charging fighter): each
// run with the routine's frame pushed (R14 to R8, PR, MACL and the increment local) and the registers the
// guest has at its address, from there to the frame's pops.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st272/module.h"
#include "harness/guest_fixture.h"

namespace {

// Enters the charged beam's routine at addresses in its middle and checks what the remainder of it
// does. The beam fixture supplies the fighter, the camera, the stubbed callees and a stack holding
// the frame the routine would have pushed. A table row then overrides the registers or fields that
// matter at its entry, the run goes on to the frame's pops, and the row checks call order, memory
// or both. Rows must apply their overrides after the fixture and the test's own defaults, since
// they replace some of those values.
constexpr uint32_t A = 0x060C1004u, OBJ = 0x060C3000u, OWN_PR = 0x06004440u;
constexpr uint32_t D = game::SPAWN_REQUEST, E = game::EFFECT_REQUEST, CAM = game::CAMERA;

// The fighter at X 0x01000000, height 0x00800000, depth 0x00330000, scales 1.0, facing 0, in its
// charge (animation frame 4, timer 1) with power 0x800000; the screen from 0x00800000 to 0x01800000.
struct beam {
    guest_fixture f{&st272_module};
    uint32_t local = 0, sp = 0;
    // Holds just the ten callees stubbed with the recording lambda. Calls to the arithmetic and
    // kernel helpers are found in the fixture's own call list instead.
    std::vector<uint32_t> order;
    std::vector<uint8_t> spark;  // the description as the spark's spawn found it
    // Guest memory is big-endian, so the first byte is the highest. If no spark was spawned the
    // copy is empty and at() throws, which fails the test rather than reading a stale value.
    uint32_t at_spark32(uint32_t o) const {
        return (uint32_t)spark.at(o) << 24 | (uint32_t)spark.at(o + 1) << 16 |
               (uint32_t)spark.at(o + 2) << 8 | spark.at(o + 3);
    }
    uint32_t at_spark16(uint32_t o) const { return (uint32_t)spark.at(o) << 8 | spark.at(o + 1); }
    beam() {
        f.fill(A, A + 440, 0);
        f.fill(OBJ, OBJ + 320, 0);
        f.put8(A + act::FRAME, 4);
        f.put16(A + act::FRAME_TIMER, 1);
        f.put32(A + act::MOTION_WORD, 0x800000);
        f.put32(A + act::X, 0x01000000);
        f.put32(A + act::HEIGHT, 0x00800000);
        f.put32(A + act::DEPTH, 0x00330000);
        f.put16(A + act::SCALE, 0x100);
        f.put16(A + act::SCALE_X, 0x100);
        f.put16(A + act::SCALE_Y, 0x100);
        f.put16(A + act::DEPTH_BIAS, 0x20);
        f.put16(A + act::GAUGE, 100);
        f.put8(CAM + cam::COUNT, 0);
        f.put32(CAM + cam::EDGE_L, 0x00800000);
        f.put32(CAM + cam::EDGE_R, 0x01800000);
        f.put8(k0::STORY_EVENT, 0);
        // Draws are scripted, so an entry that skips earlier draws gets 0x10 for whichever draw it
        // makes first.
        f.random_script({0x10, 0x20, 0x30});
        // The division helpers take the dividend in R1 and the divisor in R0, and return in R0.
        // This one truncates toward zero and gives 0 for a zero divisor.
        f.stub(k0::F_0601B6A0,
               [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
        f.stub(k0::F_0601B7A4, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]); });
        f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[1] % c.r[0]; });
        // The negation is done unsigned, so 0x80000000 maps to itself without signed overflow.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.stub_ret(k0::F_060094F4, 3);
        // By default no record is obtained. The row that needs one stubs this callee again to
        // return OBJ.
        f.stub_ret(k0::F_06009478, 0);
        // The lambda keeps a pointer to this object, so a beam must not be copied or moved after
        // construction; the tests build each one in place.
        for (uint32_t a :
             {game::F_06077FFC, game::F_060780CA, game::F_0606F9C2, game::F_0606D428, game::F_0606CCFC,
              game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8, game::F_0606F434})
            f.stub(a, [this, a](sh2_ctx &) {
                order.push_back(a);
                // The bytes are copied at the moment of the call because the glow later fills the
                // same request block.
                if (a == game::F_06077FFC) spark = f.get_bytes(D, 56);
            });
        // Rebuilds the frame in push order: R14 first at 0x0600E000, down to R8, then PR, MACL and
        // the local. That is ten words, hence the 40 bytes between local and sp.
        for (uint32_t i = 0; i < 7; ++i) f.push_arg(0x0600E000u - 4 * i);
        f.push_arg(OWN_PR);
        f.push_arg(0x0600F000u);
        // The charge added per tick: one step takes the power from 0x800000 to 0x805555.
        f.push_arg(0x5555);
        local = f.c.r[15], sp = local + 40;
        // Values the routine keeps in registers across its body. The same 0x1840 is expected later
        // in the record's COLOUR, and rows entering where R13 means something else replace it.
        f.c.r[9] = 0x100, f.c.r[11] = 0x1840, f.c.r[12] = 0, f.c.r[13] = D, f.c.r[14] = A;
    }
    int calls_to(uint32_t callee) const {
        int n = 0;
        for (const call_rec &k : f.calls) n += k.addr == callee;
        return n;
    }
    // Gives R4 of the first such call, or 0 if there was none, which cannot match the nonzero
    // block addresses compared with it.
    uint32_t r4_of(uint32_t callee) const {
        for (const call_rec &k : f.calls)
            if (k.addr == callee) return k.r[4];
        return 0;
    }
    // Returning to OWN_PR with the right stack pointer and R14 shows that the entry reached the
    // common exit and popped the whole frame, whatever path it took.
    void run(uint32_t entry) {
        EXPECT_EQ(gt_hex(f.run_raw(entry)), gt_hex(OWN_PR));
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp)) << "the frame and the local popped";
        EXPECT_EQ(gt_hex(f.c.r[14]), "0600E000");
    }
};

// Each entry with the registers the guest has there, and what the rest of the routine does from it.
TEST(St272BeamCharge, EntriesInsideTheCharge) {
    // The constructor's state is already that of the charge, frame 4 at timer 1, so rows change
    // only what their entry needs. An empty order means that none of the recorded callees may run.
    struct {
        const char *name;
        uint32_t entry;
        std::function<void(beam &)> set;
        std::vector<uint32_t> order;  // spawns, effects, point spends and clears in call order
        std::function<void(beam &)> check;
    } rows[] = {
        {"spark test at timer 1: no spark, a point, the glow",
         0x060A172Cu,
         [](beam &b) { b.f.c.r[1] = 1, b.f.c.r[3] = k0::F_0601B7A4; },
         {game::F_0606D428, game::F_060780CA},
         [](beam &b) { EXPECT_EQ(gt_hex(b.f.get32(A + act::MOTION_WORD)), "00805555"); }},
        {"spark test at timer 2: a spark",
         0x060A172Cu,
         [](beam &b) { b.f.c.r[1] = 2, b.f.c.r[3] = k0::F_0601B7A4; },
         {game::F_06077FFC, game::F_0606D428, game::F_060780CA},
         [](beam &b) {
             // One draw each for the spark's X, height and depth; entries further in make fewer.
             EXPECT_EQ(b.f.draws(), 3);
             EXPECT_EQ(b.calls_to(k0::F_0601BBBC), 3) << "each draw's remainder through the absolute value";
         }},
        {"spark X from R4, R2 and R3 (facing 1 at distance 40, scale 0x80)",
         0x060A175Cu,
         [](beam &b) {
             // Distance 40 at scale 0x80 is 40 x 0x80 = 0x1400, shifted left by 8 to 0x140000, or
             // 20.0. Facing 1 subtracts it, giving X 0x00EC0000.
             b.f.c.r[4] = 40, b.f.c.r[2] = 1, b.f.c.r[3] = 0x80, b.f.c.r[0] = act::X;
             b.f.c.r[9] = k0::F_0601BBBC, b.f.c.r[10] = k0::F_06012336;
         },
         {game::F_06077FFC, game::F_0606D428, game::F_060780CA},
         [](beam &b) {
             EXPECT_EQ(gt_hex(b.at_spark32(4)), gt_hex(0x01000000u - ((40u * 0x80u) << 8)));
             EXPECT_EQ(b.f.draws(), 2) << "the height and depth draws only";
             // The hand is 0x100 x 0x300 shifted left by 4, or 48.0, below the HEIGHT value at
             // full scale: 0x00800000 - 0x00300000.
             EXPECT_EQ(gt_hex(b.at_spark32(32)), "00500000") << "the target at the hand height";
         }},
        {"spark height from R8, R0 and R3",
         0x060A1796u,
         [](beam &b) {
             // R3 is -0x600000 (-96.0), the bias that centres the random offset in R0, so the sum
             // is 0x00023456.
             b.f.c.r[8] = 0x00500000, b.f.c.r[0] = 0x123456, b.f.c.r[3] = 0xFFA00000u;
             b.f.c.r[9] = k0::F_0601BBBC, b.f.c.r[10] = k0::F_06012336;
         },
         {game::F_06077FFC, game::F_0606D428, game::F_060780CA},
         [](beam &b) {
             EXPECT_EQ(gt_hex(b.at_spark32(8)), gt_hex(0x00500000u + 0x123456u - 0x600000u));
             // Only the depth draw is left at this entry, so it takes the first scripted value,
             // 0x10, and gets the same -96.0 bias.
             EXPECT_EQ(gt_hex(b.at_spark32(12)), gt_hex(0x00330000u + 0x10u - 0x600000u));
         }},
        {"spark target height from R3 = +164 x 0x300 (scale 0x80)",
         0x060A17ECu,
         [](beam &b) { b.f.c.r[0] = act::SCALE, b.f.c.r[3] = 0x80 * 0x300; },
         {game::F_06077FFC, game::F_0606D428, game::F_060780CA},
         [](beam &b) {
             // Half scale halves the hand offset: 0x80 x 0x300 = 0x18000, shifted left by 4 to
             // 0x180000, or 24.0.
             EXPECT_EQ(gt_hex(b.at_spark32(32)), gt_hex(0x00800000u - 0x180000u));
             EXPECT_EQ(gt_hex(b.at_spark32(36)), "00330000");
             EXPECT_EQ(b.spark.at(52), 0x11);
             EXPECT_EQ(gt_hex(b.at_spark32(0)), gt_hex(A));
         }},
        {"spark bytes: +52 from R3 at R0",
         0x060A180Au,
         [](beam &b) { b.f.c.r[0] = 52, b.f.c.r[3] = 0x77; },
         {game::F_06077FFC, game::F_0606D428, game::F_060780CA},
         [](beam &b) {
             EXPECT_EQ(b.spark.at(52), 0x77);
             EXPECT_EQ(b.spark.at(54), 0x13);
             EXPECT_EQ(b.at_spark16(46), 0x20);
         }},
        {"the charge stored from R2, a press at timer 2 releases",
         0x060A183Cu,
         [](beam &b) {
             // The new charge must be stored before the button is looked at, so the releasing tick
             // still counts. The release then moves to frame 5, with no point spent and no glow on
             // that tick.
             b.f.put16(A + act::FRAME_TIMER, 2), b.f.put16(A + act::PRESSED, 0x1000);
             b.f.c.r[0] = act::MOTION_WORD, b.f.c.r[2] = 0x00901234;
         },
         {},
         [](beam &b) {
             EXPECT_EQ(gt_hex(b.f.get32(A + act::MOTION_WORD)), "00901234");
             EXPECT_EQ(b.f.get8(A + act::FRAME), 5);
             EXPECT_EQ(b.f.get16(A + act::FRAME_TIMER), 0xFFFF);
         }},
        {"the release exit stores R3 at R0",
         0x060A18A2u,
         [](beam &b) { b.f.c.r[0] = act::FRAME_TIMER, b.f.c.r[3] = 0x4321; },
         {},
         [](beam &b) { EXPECT_EQ(b.f.get16(A + act::FRAME_TIMER), 0x4321); }},
        {"glow from R2 = X and R3 = the hand offset",
         0x060A18CEu,
         [](beam &b) { b.f.c.r[0] = act::X, b.f.c.r[2] = 0x00400000, b.f.c.r[3] = 0x2; },
         {game::F_060780CA},
         [](beam &b) {
             // The 0x2 in R3 ends up as 0x4000, a factor of 0x2000, and is taken from the X in R2
             // rather than from the fighter's own X.
             EXPECT_EQ(gt_hex(b.f.get32(D + 4)), gt_hex(0x00400000u - 0x4000u));
             EXPECT_EQ(gt_hex(b.f.get32(D + 8)), "00500000");
             EXPECT_EQ(gt_hex(b.f.get32(D + 12)), "00330000");
             EXPECT_EQ(b.f.get16(D + 42), 0x80) << "0x800000 / 0x100 / 0x100";
             // One below the 0x20 that the spark carries at the same offset, which is also the
             // fighter's DEPTH_BIAS here.
             EXPECT_EQ(b.f.get16(D + 46), 0x1F);
         }},
        {"glow scale from R1 = the charge at its first division",
         0x060A18FAu,
         [](beam &b) { b.f.c.r[0] = act::DEPTH, b.f.c.r[1] = 0x00200000; },
         {game::F_060780CA},
         [](beam &b) {
             EXPECT_EQ(gt_hex(b.f.get32(D + 12)), "00330000");
             // Both divisions by 0x100 are still ahead at this entry: 0x00200000 becomes 0x2000,
             // then 0x20. The next row enters between them, so 0x1200 is divided only once.
             EXPECT_EQ(b.f.get16(D + 42), 0x20);
         }},
        {"glow scale from R1 = the first quotient",
         0x060A1908u,
         [](beam &b) { b.f.c.r[1] = 0x1200; },
         {game::F_060780CA},
         [](beam &b) { EXPECT_EQ(b.f.get16(D + 42), 0x12); }},
        {"after the glow, step 4 in R0: the frame ends",
         0x060A193Eu,
         [](beam &b) { b.f.c.r[0] = 4; },
         {},
         {}},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        beam b;
        r.set(b);
        b.run(r.entry);
        EXPECT_EQ(b.order, r.order);
        // The last row has no check function; calling an empty std::function would throw.
        if (r.check) r.check(b);
    }
}

TEST(St272BeamCharge, EntriesInsideTheFiring) {
    struct {
        const char *name;
        uint32_t entry;
        std::function<void(beam &)> set;
        std::vector<uint32_t> order;
        std::function<void(beam &)> check;
    } rows[] = {
        {"effects' height from R1 and R2 = R3 = +168 (R13 = the request)",
         0x060A1974u,
         [](beam &b) {
             // R1 replaces the fighter's height and 0x80 the scale, so the effect sits 24.0 below
             // 0x00900000, at 0x00780000.
             b.f.c.r[13] = E, b.f.c.r[0] = act::HEIGHT, b.f.c.r[1] = 0x00900000,
             b.f.c.r[2] = b.f.c.r[3] = 0x80;
             b.f.put32(E + 0, 0x00F00000);
         },
         {game::F_0606F9C2, game::F_0606F9C2, game::F_0606F9C2},
         [](beam &b) {
             EXPECT_EQ(gt_hex(b.f.get32(E + 4)), gt_hex(0x00900000u - 0x180000u));
             EXPECT_EQ(gt_hex(b.f.get32(E + 12)), gt_hex(0x00F00000u - (32u << 16))) << "the reach ahead";
             EXPECT_EQ(b.f.get16(E + 24), 0x1846);
             // The countdown is the charge divided by 0x40000: 0x800000 gives 32, and the same
             // tick already takes one off.
             EXPECT_EQ(b.f.get16(A + act::MODE_TIMER), 31) << "no record: the countdown of 0x800000 only";
         }},
        {"second point from MACL, the effects through R10",
         0x060A19AAu,
         [](beam &b) {
             // MACL stands for the scaled reach: 0x300 shifted left by 8 is 0x30000, or 3.0, added
             // to the first point's X. Height is copied from the first point and depth from the
             // fighter.
             b.f.c.r[13] = E, b.f.c.r[0] = act::DEPTH, b.f.c.r[10] = game::F_0606F9C2, b.f.c.macl = 0x300;
             b.f.put32(E + 0, 0x00F00000), b.f.put32(E + 4, 0x00500000);
         },
         {game::F_0606F9C2, game::F_0606F9C2, game::F_0606F9C2},
         [](beam &b) {
             EXPECT_EQ(gt_hex(b.f.get32(E + 12)), gt_hex(0x00F00000u + 0x30000u));
             EXPECT_EQ(gt_hex(b.f.get32(E + 16)), "00500000");
             EXPECT_EQ(gt_hex(b.f.get32(E + 20)), "00330000");
             EXPECT_EQ(b.f.get16(E + 26), 6);
         }},
        {"a negative charge rounded toward 0 before the shift",
         0x060A19E6u,
         [](beam &b) { b.f.c.r[2] = 0xFFFBFFFFu, b.f.c.r[10] = 8; },
         {},
         [](beam &b) {
             // Rounding toward zero turns -0x40001 into -1, where a plain shift by 18 would give
             // -2 and leave 0xFFFD. A countdown below zero ends the step, so the frame moves on to
             // 6.
             EXPECT_EQ(b.f.get16(A + act::MODE_TIMER), 0xFFFE) << "(-0x40001 + 3) >> 18 = -1, less one";
             EXPECT_EQ(b.f.get8(A + act::FRAME), 6);
         }},
        {"the countdown from R2 at the release frame, capped at 0xFE",
         0x060A19EEu,
         [](beam &b) { b.f.c.r[0] = act::MODE_TIMER, b.f.c.r[2] = 0x04000000, b.f.c.r[10] = 8; },
         {},
         [](beam &b) {
             // 0x04000000 would give 256 ticks; the cap makes it 0xFE, and this tick's decrement
             // leaves 0xFD.
             EXPECT_EQ(b.f.get16(A + act::MODE_TIMER), 0xFD);
             // The fade step comes from the stored charge, 0x800000 / 8, and not from the larger
             // value planted in R2.
             EXPECT_EQ(gt_hex(b.f.get32(A + act::AHEIGHT)), "00100000") << "the fade step from +156 / 8";
             EXPECT_EQ(gt_hex(b.f.get32(A + 12)), "00000000");
         }},
        {"the release frame's record: its five blocks cleared in order, kept at the hand",
         0x060A19EEu,
         [](beam &b) {
             // Must come before the run: this result decides whether there is a record to clear,
             // fill in and remember at +12.
             b.f.stub_ret(k0::F_06009478, OBJ);
             b.f.c.r[0] = act::MODE_TIMER, b.f.c.r[2] = 0x800000, b.f.c.r[10] = 8;
         },
         {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8,
          game::F_0606F434},
         [](beam &b) {
             const uint32_t blocks[] = {OBJ, OBJ + 76, OBJ + 100, OBJ + 120, OBJ + 196};
             const uint32_t clears[] = {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A,
                                        game::F_0606CD5C, game::F_0606CDB8};
             for (int i = 0; i < 5; ++i) EXPECT_EQ(gt_hex(b.r4_of(clears[i])), gt_hex(blocks[i])) << i;
             EXPECT_EQ(gt_hex(b.f.get32(A + 12)), gt_hex(OBJ));
             // At facing 0 and full scale the hand is 32.0 ahead of the fighter: 0x01000000 +
             // 0x00200000.
             EXPECT_EQ(gt_hex(b.f.get32(OBJ + obj::X)), "01200000");
             EXPECT_EQ(gt_hex(b.f.get32(OBJ + obj::HEIGHT)), "00500000");
             EXPECT_EQ(gt_hex(b.f.get32(OBJ + obj::DEPTH)), "00330000");
         }},
        {"inside the clears: the box block on, then the fields",
         0x060A1A62u,
         [](beam &b) { b.f.c.r[13] = OBJ, b.f.c.r[10] = 8; },
         {game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8, game::F_0606F434},
         [](beam &b) {
             // This entry is past the record's allocation and first two clears, so R13 alone says
             // which record is being set up.
             EXPECT_EQ(gt_hex(b.r4_of(game::F_0606CD3A)), gt_hex(OBJ + 100));
             EXPECT_EQ(b.f.get16(OBJ + obj::COLOUR), 0x1840);
             EXPECT_EQ(b.f.get16(OBJ + obj::SCALE), 0x80);
             EXPECT_EQ(gt_hex(b.f.get32(OBJ + obj::PARENT)), gt_hex(A));
         }},
        {"the last clear, then the fields",
         0x060A1A74u,
         [](beam &b) { b.f.c.r[13] = OBJ, b.f.c.r[10] = 8; },
         {game::F_0606CDB8, game::F_0606F434},
         [](beam &b) { EXPECT_EQ(gt_hex(b.r4_of(game::F_0606CDB8)), gt_hex(OBJ + 196)); }},
        {"the record's scale from R0 = the first quotient",
         0x060A1AA4u,
         [](beam &b) { b.f.c.r[13] = OBJ, b.f.c.r[0] = 0x3400, b.f.c.r[10] = 8; },
         {game::F_0606F434},
         [](beam &b) {
             // Just one division by 0x100 remains here: 0x3400 becomes 0x34, whatever the
             // fighter's stored charge is.
             EXPECT_EQ(b.f.get16(OBJ + obj::SCALE), 0x34);
             EXPECT_EQ(b.f.get16(OBJ + obj::COUNTER), 0x100);
             EXPECT_EQ(b.f.get16(OBJ + obj::HEADING), 0xFF);
         }},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        beam b;
        // Moves the fixture from the charge to the first tick of the firing, frame 5 at timer 0.
        b.f.put8(A + act::FRAME, 5);
        b.f.put16(A + act::FRAME_TIMER, 0);
        r.set(b);
        b.run(r.entry);
        EXPECT_EQ(b.order, r.order);
        if (r.check) r.check(b);
    }
}

// The record kept at the hand, the reach and the camera tip, entered past the firing's effects (frame 5,
// timer 3, countdown 7); the tip's list entries and the count, bounded at 32 points.
TEST(St272BeamCharge, EntriesAtTheRecordAndTheTip) {
    // Whatever happens to the record and the tip, every row must still count down from 7 to 6 and
    // fade the charge once.
    struct {
        const char *name;
        uint32_t entry;
        std::function<void(beam &)> set;
        uint32_t tip;  // the X list entry 0 (0xEEEEEEEE: none), the count then 1
        uint32_t reach;
    } rows[] = {
        {"the record at the hand, the reach, the tip", 0x060A1AD4u,
         [](beam &b) { b.f.c.r[13] = OBJ, b.f.c.r[10] = 8; }, 0x01100000u, 0x00100000u},
        {"no record: the countdown only", 0x060A1AD4u, [](beam &b) { b.f.c.r[13] = 0, b.f.c.r[10] = 8; },
         0xEEEEEEEEu, 0},
        {"the record's position from R2 and R3", 0x060A1B04u,
         [](beam &b) {
             // The record's position is replaced, yet the reach and the tip stay as in the first
             // row, so neither is derived from the record's X.
             b.f.c.r[13] = OBJ, b.f.c.r[0] = act::X, b.f.c.r[2] = 0x00C00000, b.f.c.r[3] = 0x40000;
         },
         0x01100000u, 0x00100000u},
        {"the reach by R5, then the tip", 0x060A1B34u, [](beam &b) { b.f.c.r[5] = 0x00300000; }, 0x01300000u,
         0x00300000u},
        {"an event running: the reach, no tip", 0x060A1B34u,
         [](beam &b) {
             // The reach is stored before the event test, so it is updated even when the camera
             // gets no point.
             b.f.c.r[5] = 0x00100000;
             b.f.put8(k0::STORY_EVENT, 1);
         },
         0xEEEEEEEEu, 0x00100000u},
        {"the tip's X facing 1: X less the reach", 0x060A1B6Eu,
         [](beam &b) {
             b.f.put8(A + act::FACING, 1), b.f.put32(A + act::AX, 0x00200000);
             b.f.c.r[0] = act::FACING, b.f.c.r[4] = CAM, b.f.c.r[6] = 0;
         },
         0x00E00000u, 0x00200000u},
        {"the tip's clamp: R0 past R6 becomes R6", 0x060A1C08u,
         [](beam &b) {
             // R5 is the 16.0 margin and R6 the right limit, EDGE_R less that margin: 0x01800000 -
             // 0x00100000. The unclamped X is already in the list, so the clamp has to overwrite
             // it there.
             b.f.c.r[0] = 0x01900000, b.f.c.r[4] = CAM, b.f.c.r[5] = 0x100000, b.f.c.r[6] = 0x01700000;
             b.f.put32(CAM + cam::POINT_X, 0x01900000);
         },
         0x01700000u, 0},
        {"the tip's clamp: the left edge wins on a narrow screen", 0x060A1C08u,
         [](beam &b) {
             // Here the left limit, 0x00F80000 + 0x00100000 = 0x01080000, lies beyond the right
             // limit of 0x00F00000. The left clamp must have the last word, so swapping the two
             // clamps would change the result.
             b.f.put32(CAM + cam::EDGE_L, 0x00F80000);
             b.f.c.r[0] = 0x00500000, b.f.c.r[4] = CAM, b.f.c.r[5] = 0x100000, b.f.c.r[6] = 0x00F00000;
             b.f.put32(CAM + cam::POINT_X, 0x00500000);
         },
         0x01080000u, 0},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        beam b;
        b.f.put8(A + act::FRAME, 5);
        b.f.put16(A + act::FRAME_TIMER, 3);
        b.f.put16(A + act::MODE_TIMER, 7);
        b.f.put32(A + act::AHEIGHT, 0x1000);
        // Every row has a remembered record, but entries past its load go by R13: the row with R13
        // = 0 is treated as having none.
        b.f.put32(A + 12, OBJ);
        // The sentinel marks the list entry as unwritten. It is set before the row's own setup
        // because the clamp rows plant an X of their own there.
        b.f.put32(CAM + cam::POINT_X, 0xEEEEEEEEu);
        b.f.put16(OBJ + obj::STATE, 1);
        r.set(b);
        b.run(r.entry);
        EXPECT_EQ(gt_hex(b.f.get32(CAM + cam::POINT_X)), gt_hex(r.tip));
        EXPECT_EQ(b.f.get8(CAM + cam::COUNT), r.tip == 0xEEEEEEEEu ? 0 : 1);
        if (r.tip != 0xEEEEEEEEu) {
            // The tip uses the fighter's own height, not the hand height of 0x00500000.
            EXPECT_EQ(gt_hex(b.f.get32(CAM + cam::POINT_H)), "00800000");
            EXPECT_EQ(gt_hex(b.f.get32(CAM + cam::POINT_Z)), "00330000");
        }
        EXPECT_EQ(gt_hex(b.f.get32(A + act::AX)), gt_hex(r.reach));
        EXPECT_EQ(b.f.get16(A + act::MODE_TIMER), 6);
        // AHEIGHT holds the fade step during the firing: 0x800000 - 0x1000.
        EXPECT_EQ(gt_hex(b.f.get32(A + act::MOTION_WORD)), "007FF000") << "the fade below 8";
    }
}

// The tip's lists from R2 = 4 x the count (R3 = the height list) and the fade from R0 and R3; a full list
// (32 points) takes no point at any of the tip's entries.
TEST(St272BeamCharge, TipListsFadeAndAFullList) {
    {
        beam b;
        b.f.put8(CAM + cam::COUNT, 3);
        b.f.put16(A + act::MODE_TIMER, 20);
        // R2 is a byte offset into lists of longwords, so a count of 3 means 12. The point goes to
        // the fourth slot and the count becomes 4.
        b.f.c.r[0] = act::HEIGHT, b.f.c.r[2] = 12, b.f.c.r[3] = CAM + cam::POINT_H, b.f.c.r[4] = CAM;
        b.run(0x060A1C4Cu);
        EXPECT_EQ(gt_hex(b.f.get32(CAM + cam::POINT_H + 12)), "00800000");
        EXPECT_EQ(gt_hex(b.f.get32(CAM + cam::POINT_Z + 12)), "00330000");
        EXPECT_EQ(b.f.get8(CAM + cam::COUNT), 4);
        EXPECT_EQ(b.f.get16(A + act::MODE_TIMER), 19);
        EXPECT_EQ(gt_hex(b.f.get32(A + act::MOTION_WORD)), "00800000") << "no fade at 20";
    }
    {
        SCOPED_TRACE("the fade by R3, the countdown past 0 ends the step");
        beam b;
        b.f.put8(A + act::FRAME, 5);
        b.f.put16(A + act::MODE_TIMER, 0);
        // The step is taken from R3, since AHEIGHT is 0 in this fixture: 0x800000 - 0x1234 =
        // 0x7FEDCC. The countdown then drops below 0 and the frame advances.
        b.f.c.r[0] = act::MOTION_WORD, b.f.c.r[3] = 0x1234;
        b.run(0x060A1C78u);
        EXPECT_EQ(gt_hex(b.f.get32(A + act::MOTION_WORD)), gt_hex(0x800000u - 0x1234u));
        EXPECT_EQ(b.f.get8(A + act::FRAME), 6);
        EXPECT_EQ(b.f.get16(A + act::FRAME_TIMER), 0xFFFF);
    }
    struct {
        const char *name;
        uint32_t entry;
        std::function<void(beam &)> set;
    } full[] = {
        {"at its X", 0x060A1B6Eu,
         [](beam &b) { b.f.c.r[0] = act::FACING, b.f.c.r[4] = CAM, b.f.c.r[6] = 32; }},
        {"at its X, a count read negative", 0x060A1B6Eu,
         [](beam &b) { b.f.c.r[0] = act::FACING, b.f.c.r[4] = CAM, b.f.c.r[6] = 0xFFFFFF80u; }},
        {"at its clamps", 0x060A1C08u,
         [](beam &b) {
             // This X is already within both limits, so a change here could only come from adding
             // the point itself.
             b.f.c.r[0] = 0x00A00000, b.f.c.r[4] = CAM, b.f.c.r[5] = 0x100000, b.f.c.r[6] = 0x01700000;
         }},
        {"at its lists", 0x060A1C4Cu,
         [](beam &b) {
             // Offset 4 x 32 is the first slot past a 32-entry list, where a missing bound check
             // would write over whatever follows.
             b.f.c.r[0] = act::HEIGHT, b.f.c.r[2] = 4 * 32, b.f.c.r[3] = CAM + cam::POINT_H, b.f.c.r[4] = CAM;
         }},
    };
    // The negative row passes the count byte 0x80 sign-extended in R6. A signed comparison would
    // see -128, find room and store before the list, so the bound has to be tested unsigned.
    for (auto &r : full) {
        SCOPED_TRACE(r.name);
        beam b;
        b.f.put8(CAM + cam::COUNT, 32);
        b.f.put16(A + act::MODE_TIMER, 20);
        r.set(b);
        b.run(r.entry);
        EXPECT_EQ(b.f.get8(CAM + cam::COUNT), 32);
        // An unchanged count would not reveal a stray store, so RAM changes are allowed only
        // within the fighter's 440 bytes, where the countdown still runs.
        b.f.expect_ram_only({{A, A + 440}});
    }
}

}  // namespace
