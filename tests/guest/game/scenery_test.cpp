// Placed scenery: the breakable kinds (box, charge, sound, debris programme and its random draws, the
// ending), the placed-object frame and its quad-model sibling, the debris pieces and their spawner, and
// the placed-object spawner.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/game/module.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_link.h"
#include "runtime/sh2_unit.h"

namespace {

// O is the object under test, A the actor that its +204 names as the hitter, P the placing task in
// its +8, and TABLE the entry table that P +8 points at.
constexpr uint32_t O = GT_SCRATCH, A = 0x060C1000, P = 0x060C2000, TABLE = 0x060C3000;
constexpr uint32_t DESC = 0x060978D0, BOX = 0x06097928, CAMERA = 0x060976FC, SHAKE = 0x060978B0;
constexpr uint32_t BOX3 = 0x0606E6B8, BOX4 = 0x0606E878, DEBRIS = 0x06070074, CLEAR = 0x06070058;
constexpr uint32_t SOUND = 0x060082B4, PLACE = 0x0606D2BC, DRAW = 0x0600FC9C, PERSPECTIVE = 0x06091C34;
constexpr uint32_t MOTION = 0x060755C0;

// 120 distinct random values for a whole burst.
#define RANDOM_VALUES                                                                                        \
    0x9E3779B9u, 0xBBB96F87u, 0xD7D05D7Fu, 0xF27C43A1u, 0x0BBD21EDu, 0x2392F863u, 0x39FDC703u, 0x4EFD8DCDu,  \
        0x62924CC1u, 0x74BC03DFu, 0x857AB327u, 0x94CE5A99u, 0xA2B6FA35u, 0xAF3491FBu, 0xBA4721EBu,           \
        0xC3EEAA05u, 0xCC2B2A49u, 0xD2FCA2B7u, 0xD863134Fu, 0xDC5E7C11u, 0xDEEEDCFDu, 0xE0143613u,           \
        0xDFCE8753u, 0xDE1DD0BDu, 0xDB021251u, 0xD67B4C0Fu, 0xD0897DF7u, 0xC92CA809u, 0xC064CA45u,           \
        0xB631E4ABu, 0xAA93F73Bu, 0x9D8B01F5u, 0x8F1704D9u, 0x7F37FFE7u, 0x6DEDF31Fu, 0x5B38DE81u,           \
        0x4718C20Du, 0x318D9DC3u, 0x1A9771A3u, 0x02363DADu, 0xE86A01E1u, 0xCD32BE3Fu, 0xB09072C7u,           \
        0x92831F79u, 0x730AC455u, 0x5227615Bu, 0x2FD8F68Bu, 0x0C1F83E5u, 0xE6FB0969u, 0xC06B8717u,           \
        0x9870FCEFu, 0x6F0B6AF1u, 0x443AD11Du, 0x17FF2F73u, 0xEA5885F3u, 0xBB46D49Du, 0x8ACA1B71u,           \
        0x58E25A6Fu, 0x258F9197u, 0xF0D1C0E9u, 0xBAA8E865u, 0x8315080Bu, 0x4A161FDBu, 0x0FAC2FD5u,           \
        0xD3D737F9u, 0x96973847u, 0x57EC30BFu, 0x17D62161u, 0xD6550A2Du, 0x9368EB23u, 0x4F11C443u,           \
        0x094F958Du, 0xC2225F01u, 0x798A209Fu, 0x2F86DA67u, 0xE4188C59u, 0x973F3675u, 0x48FAD8BBu,           \
        0xF94B732Bu, 0xA83105C5u, 0x55AB9089u, 0x01BB1377u, 0xAC5F8E8Fu, 0x559901D1u, 0xFD676D3Du,           \
        0xA3CAD0D3u, 0x48C32C93u, 0xEC50807Du, 0x8E72CC91u, 0x2F2A10CFu, 0xCE764D37u, 0x6C5781C9u,           \
        0x08CDAE85u, 0xA3D8D36Bu, 0x3D78F07Bu, 0xD5AE05B5u, 0x6C781319u, 0x01D718A7u, 0x95CB165Fu,           \
        0x28540C41u, 0xB971FA4Du, 0x4924E083u, 0xD76CBEE3u, 0x6449956Du, 0xEFBB6421u, 0x79C22AFFu,           \
        0x025DEA07u, 0x898EA139u, 0x0F545095u, 0x93AEF81Bu, 0x169E97CBu, 0x98232FA5u, 0x183CBFA9u,           \
        0x96EB47D7u, 0x142EC82Fu, 0x900740B1u, 0x0A74B15Du, 0x83771A33u, 0xFB0E7B33u, 0x713AD45Du

// The same list feeds the random script and this array, so a test can work out the expected speeds
// from the values the code drew. The longest burst in the kind table takes 112 of them.
constexpr uint32_t RANDOM[] = {RANDOM_VALUES};

// A piece as the debris spawner saw the description.
struct piece {
    // Positions and speeds are signed with 16 fraction bits, so 0x10000 is one pixel. Negative Y
    // is up.
    int32_t x, y, z, vx, vy, vz;
    uint8_t pattern, flip;
};

void clobber(sh2_ctx &c) {
    // R4 to R7 belong to the callee in the SH-2 calling convention. Overwriting them exposes a
    // routine that expects its arguments to survive a call.
    c.r[4] = c.r[5] = c.r[6] = c.r[7] = 0xDEAD0000u;
}

// A fixture with every callee of the scenery stubbed (the run-time arithmetic natively).
struct scenery {
    guest_fixture f{&game_module};
    std::vector<piece> pieces;
    std::vector<uint32_t> order;                       // callee addresses in call order
    std::vector<uint32_t> sounds;                      // the sound requests' R4
    std::vector<std::pair<uint16_t, uint16_t>> draws;  // draw-mode word and depth key at each draw
    int16_t sx = 100, sy = 100;                        // the screen position the placement writes
    scenery() {
        // The guest's division helpers take the divisor in R0 and the dividend in R1. The three
        // stubs are signed division, unsigned remainder and signed remainder; this one answers 0
        // for a zero divisor, which native division could not handle.
        f.stub(k0::F_0601B6A0,
               [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
        f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[1] % c.r[0]; });
        f.stub(k0::F_0601B7A4, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]); });
        // Every recorder checks its arguments against the object at O and then changes the argument
        // registers, as callees may.
        for (uint32_t a : {BOX3, BOX4, CLEAR, SOUND, k0::F_06005C82, k0::F_060093FA, MOTION})
            f.stub(a, [this, a](sh2_ctx &c) {
                order.push_back(a);
                if (a == BOX3 || a == BOX4) {
                    EXPECT_EQ(gt_hex(c.r[4]), gt_hex(O));
                    EXPECT_EQ(gt_hex(c.r[5]), gt_hex(BOX));
                }
                if (a == CLEAR || a == k0::F_060093FA || a == MOTION) {
                    EXPECT_EQ(gt_hex(c.r[4]), gt_hex(O));
                }
                if (a == k0::F_06005C82) {
                    EXPECT_EQ(gt_hex(c.r[4]), gt_hex(O + 16));
                }
                if (a == SOUND) sounds.push_back(c.r[4]);
                clobber(c);
            });
        f.stub(DEBRIS, [this](sh2_ctx &c) {
            order.push_back(DEBRIS);
            EXPECT_EQ(c.r[4], DESC);
            // The breakers reuse one description for all their pieces, so its fields are copied at
            // the call; reading them after the run would show only the last piece.
            pieces.push_back({(int32_t)f.get32(DESC + 4), (int32_t)f.get32(DESC + 8),
                              (int32_t)f.get32(DESC + 12), (int32_t)f.get32(DESC + 16),
                              (int32_t)f.get32(DESC + 20), (int32_t)f.get32(DESC + 24),
                              (uint8_t)f.get8(DESC + 52), (uint8_t)f.get8(DESC + 55)});
            // These fields are the same for each piece: only the +32 word, the downward
            // acceleration 0x3800, is nonzero among the motion extras, and the scale is the
            // object's own from +164.
            EXPECT_EQ(f.get32(DESC + 28), 0u);
            EXPECT_EQ(f.get32(DESC + 32), 0x3800u);
            EXPECT_EQ(f.get32(DESC + 36), 0u);
            EXPECT_EQ(f.get16(DESC + 42), f.get16(O + 164));
            EXPECT_EQ(f.get16(DESC + 46), 0u);
            EXPECT_EQ(f.get8(DESC + 54), 0u);
            EXPECT_EQ(f.get32(DESC), 0xEEEEEEEEu) << "+0 is never written";
            clobber(c);
            // Zero is also what the spawner returns when it has no room. The tests still expect
            // the full number of pieces, so a breaker must not stop at a failed spawn.
            c.r[0] = 0;
        });
        f.stub(PLACE, [this](sh2_ctx &c) {
            order.push_back(PLACE);
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(O + 16));
            EXPECT_EQ(gt_hex(c.r[5]), gt_hex(O + 120));
            EXPECT_EQ(gt_hex(c.r[6]), gt_hex(O + 76));
            // The placement leaves the screen position at +12 and +14 of the draw record, which
            // the on-screen test then reads. Setting sx and sy therefore decides whether the
            // object is drawn.
            f.put16(c.r[4] + 12, (uint16_t)sx);
            f.put16(c.r[4] + 14, (uint16_t)sy);
            clobber(c);
        });
        f.stub(DRAW, [this](sh2_ctx &c) {
            order.push_back(DRAW);
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(O + 16));
            draws.push_back({(uint16_t)f.get16(c.r[4] + 32), (uint16_t)f.get16(c.r[4] + 28)});
            clobber(c);
        });
        // The fill must come before a run so that the check on the description's +0 can tell an
        // untouched word from a written one.
        f.fill(DESC, DESC + 56, 0xEE);
        // An intact object 100 pixels in, facing 1, at scale 1.0, pattern 5, hit by actor A.
        f.put32(O + 124, 0x00640000);
        f.put32(O + 128, 0x00200000);
        f.put32(O + 132, 0x00100000);
        // The five scale words are all 1.0 in 8.8 form. Tests that look at scaling change only the
        // one they need.
        for (uint32_t off : {164u, 166u, 168u, 170u, 172u}) f.put16(O + off, 0x100);
        f.put8(O + 187, 1);
        f.put8(O + 108, 5);
        f.put32(O + 204, A);
        f.put16(A + 254, 100);
        f.put32(O + 8, P);
        f.put32(P + 8, TABLE);
        // The entry identifier doubles as the index into TABLE, whose entries are 16 bytes long.
        // Entry 2's kind is therefore at TABLE + 2 * 16 + 6.
        f.put16(O + 84, 2);
    }
    int count(uint32_t a) const {
        int n = 0;
        for (uint32_t x : order) n += x == a;
        return n;
    }
};

void script_all(guest_fixture &f) {
    f.random_script({RANDOM_VALUES});
}

// The breakable kinds by their GAME.BIN entries.
struct kind_row {
    const char *name;
    uint32_t entry;
    int pieces, draws;
    uint32_t sound;  // 0: none
    // The charge is taken from the hitter's halfword at +254. A pinned kind copies its position
    // back from +212 and +216 at each call, and list4 marks the kinds that also enter their box
    // through BOX4.
    int charge;
    bool pinned, list4;
    int16_t box[6];
    uint8_t new_kind;  // 0: removed
};
// The draw counts follow from the layout: three speeds per piece, three more for a scattered
// offset and one more for a random flip. 0607014C has two fixed pieces at 3 and six scattered at
// 7, so 6 + 42 = 48; 060705C8 has 3 + 8 * 6 = 51, as its flips are not random.
const kind_row KINDS[] = {
    {"0607014C", 0x0607014C, 8, 48, 67, 0, false, true, {0, -32, 0, 16, 32, 16}, 0},
    {"060705C8", 0x060705C8, 9, 51, 0, 4, false, false, {0, -16, 0, 16, 16, 16}, 0},
    {"0607092C", 0x0607092C, 7, 45, 67, 0, false, false, {0, -16, 0, 16, 16, 16}, 0},
    {"06070D54", 0x06070D54, 8, 56, 67, 0, false, false, {0, -60, 0, 4, 60, 40}, 0},
    {"060710F8", 0x060710F8, 1, 3, 0, 0, false, false, {0, -16, 0, 16, 16, 16}, 0},
    {"060711B4", 0x060711B4, 10, 58, 67, 0, false, false, {0, -24, 0, 40, 24, 8}, 0},
    {"06071838", 0x06071838, 8, 48, 67, 0, true, true, {0, -24, 0, 56, 24, 16}, 0},
    {"06071DA4", 0x06071DA4, 8, 56, 67, 0, true, true, {0, -24, 0, 24, 24, 16}, 0},
    {"060721EC", 0x060721EC, 8, 52, 67, 4, false, true, {0, -16, 0, 16, 16, 16}, 0},
    {"06072828", 0x06072828, 6, 42, 67, 64, true, true, {8, -48, 0, 16, 48, 16}, 16},
    {"06072D38", 0x06072D38, 16, 112, 67, 64, true, true, {8, -32, 0, 16, 32, 16}, 0},
    {"0607310C", 0x0607310C, 7, 46, 68, 1, false, false, {0, -16, 0, 32, 16, 32}, 0},
    {"06073644", 0x06073644, 3, 12, 68, 8, false, false, {0, -8, 0, 24, 8, 16}, 0},
    {"06073834", 0x06073834, 4, 16, 68, 8, false, false, {0, -16, 0, 16, 16, 16}, 0},
    {"06073A98", 0x06073A98, 7, 28, 68, 8, false, false, {0, -8, 0, 32, 8, 16}, 0},
    {"06073DE0", 0x06073DE0, 4, 16, 68, 8, false, false, {0, -8, 0, 24, 8, 16}, 0},
    {"0607401C", 0x0607401C, 8, 48, 0, 4, false, false, {0, -16, 0, 16, 16, 16}, 0},
    {"0607462C", 0x0607462C, 8, 56, 67, 0, false, false, {0, -16, 0, 40, 16, 16}, 1},
};

TEST(Breakable, IntactObjectsOnlyEnterTheirBox) {
    for (const kind_row &k : KINDS) {
        SCOPED_TRACE(k.name);
        scenery s;
        s.f.random_script({});
        // The stored position differs from the current one on purpose, so a pinned kind visibly
        // jumps back to it while the others stay where they are.
        s.f.put32(O + 212, 0x00500000);
        s.f.put32(O + 216, 0x00300000);
        s.f.fill(BOX, BOX + 18, 0xEE);
        s.f.c.r[4] = O;
        s.f.run(k.entry);
        EXPECT_EQ(s.f.draws(), 0);
        EXPECT_EQ(s.count(BOX3), 1);
        EXPECT_EQ(s.count(BOX4), k.list4 ? 1 : 0);
        EXPECT_EQ(s.order.size(), k.list4 ? 2u : 1u);
        EXPECT_EQ(s.f.get8(BOX + 4), 0u);
        for (int b = 0; b < 6; ++b)
            EXPECT_EQ((int16_t)s.f.get16(BOX + 6 + 2 * b), k.box[b]) << "box word " << b;
        EXPECT_EQ(s.f.get32(O + 124), k.pinned ? 0x00500000u : 0x00640000u);
        EXPECT_EQ(s.f.get32(O + 128), k.pinned ? 0x00300000u : 0x00200000u);
        if (k.pinned)
            s.f.expect_ram_only({{BOX, BOX + 18}, {O + 124, O + 132}});
        else
            s.f.expect_ram_only({{BOX, BOX + 18}});
    }
}

TEST(Breakable, BreakDrawsChargesSoundsAndEnds) {
    for (const kind_row &k : KINDS) {
        SCOPED_TRACE(k.name);
        scenery s;
        script_all(s.f);
        // 0xFFFF is -1, and points below 0 are what makes the object break on this call.
        s.f.put16(O + 242, 0xFFFF);
        s.f.put16(O + 244, 12);
        s.f.put16(O + 2, 1);
        s.f.put16(TABLE + 2 * 16 + 6, 9);
        s.f.c.r[4] = O;
        s.f.run(k.entry);
        EXPECT_EQ(s.f.draws(), k.draws);
        EXPECT_EQ((int)s.pieces.size(), k.pieces);
        EXPECT_EQ(s.order[0], BOX3) << "the box first, also in the frame that breaks";
        EXPECT_EQ(s.sounds, k.sound ? std::vector<uint32_t>{k.sound} : std::vector<uint32_t>{});
        EXPECT_EQ((int16_t)s.f.get16(A + 254), 100 - k.charge);
        if (k.new_kind == 0) {
            EXPECT_EQ(s.count(CLEAR), 1);
            // The clearing call must be the last one, after the debris and the sound have been
            // issued, and the object is left in state 2 for its frame routine to finish.
            EXPECT_EQ(s.order.back(), CLEAR);
            EXPECT_EQ(s.f.get16(O + 2), 2u);
        } else {
            EXPECT_EQ(s.count(CLEAR), 0);
            EXPECT_EQ(s.f.get16(O + 2), 1u);
            EXPECT_EQ(s.f.get8(O + 263), k.new_kind);
            // A change of form moves the pattern on by 3, from 5 to 8. Pattern and kind also go
            // into the placing table, so that a later spawn from this entry gives the new form.
            EXPECT_EQ(s.f.get8(O + 108), 8u);
            EXPECT_EQ(s.f.get16(O + 24), 8u);
            EXPECT_EQ(s.f.get16(TABLE + 2 * 16 + 6), k.new_kind);
            EXPECT_EQ(s.f.get16(TABLE + 2 * 16 + 8), 8u);
        }
        for (const piece &p : s.pieces) {
            // The Y speed is -0x20000 minus an 18-bit draw, so -0x20000 is the slowest. The X
            // speed is the draw minus 0x20000, which spans -0x20000 to 0x1FFFF.
            EXPECT_LT(p.vy, -0x1FFFF) << "every piece flies upward";
            EXPECT_GE(p.vx, -0x20000);
            EXPECT_LT(p.vx, 0x20000);
        }
    }
}

TEST(Breakable, NobodyChargedWithoutAHitterAndTheChargeWraps) {
    scenery s;
    script_all(s.f);
    s.f.put16(O + 242, 0xFFFF);
    // 060705C8 normally charges 4. With no hitter recorded, the subtraction must be skipped and
    // the actor keeps 100.
    s.f.put32(O + 204, 0);
    s.f.c.r[4] = O;
    s.f.run(0x060705C8);
    EXPECT_EQ(s.f.get16(A + 254), 100u);
    scenery t;
    script_all(t.f);
    t.f.put16(O + 242, 0xFFFF);
    // The subtraction is a plain 16-bit one without a clamp: -32768 - 64 wraps to 32704.
    t.f.put16(A + 254, 0x8000);
    t.f.c.r[4] = O;
    t.f.run(0x06072828);
    EXPECT_EQ((int16_t)t.f.get16(A + 254), 32704);
}

TEST(Breakable, ChangeOfFormRestoresPointsAndNudgesX) {
    scenery s;
    script_all(s.f);
    s.f.put16(O + 242, 0xFFFF);
    s.f.put16(O + 244, 32);
    s.f.put32(O + 212, 0x00640000);
    s.f.put32(O + 216, 0x00200000);
    // The pattern wraps as a byte: the new form takes 0xFE + 3 = 1 and the debris 0xFE + 4 = 2.
    s.f.put8(O + 108, 0xFE);
    // With no placing task there is no table to update, and the object must still change its form.
    s.f.put32(O + 8, 0);
    s.f.c.r[4] = O;
    s.f.run(0x06072828);
    EXPECT_EQ(s.f.get32(O + 124), 0x00640010u) << "16 raw units, not 16 pixels";
    EXPECT_EQ(s.f.get16(O + 242), 32u);
    EXPECT_EQ(s.f.get8(O + 108), 1u);
    EXPECT_EQ(s.f.get16(O + 24), 1u);
    EXPECT_EQ(s.f.get8(O + 263), 16u);
    ASSERT_EQ(s.pieces.size(), 6u);
    EXPECT_EQ(s.pieces[0].pattern, 2u) << "pieces take the old pattern + 4 (0xFE + 4)";
}

// Fixed layouts: every draw returns 0 (speeds -2.0, flips 0) so that only the offsets move pieces.
TEST(Breakable, FixedLayoutsMirrorWithTheFacing) {
    // Offsets are given in pixels as they appear on the map, with the facing already applied. The
    // two rows for 06073644 show the mirroring: 8, -8, -8 becomes -8, 8, 8. An empty list selects
    // the separate check for the row of four.
    struct {
        const char *name;
        uint32_t entry;
        uint8_t facing;
        std::vector<int32_t> dx;  // X of each piece relative to the object, pixels
        std::vector<int32_t> dy;
        std::vector<uint8_t> pattern;
    } rows[] = {
        {"060711B4 row, facing 0", 0x060711B4, 0, {}, {}, {}},
        {"06073644 facing 1", 0x06073644, 1, {8, -8, -8}, {0, 0, 0}, {18, 18, 19}},
        {"06073644 facing 0", 0x06073644, 0, {-8, 8, 8}, {0, 0, 0}, {18, 18, 19}},
        {"06073834 facing 1", 0x06073834, 1, {-8, 8, 16, -16}, {-8, 0, -8, 0}, {14, 15, 16, 16}},
        {"06073DE0 facing 1", 0x06073DE0, 1, {-16, 0, 16, -16}, {0, 0, 0, 0}, {12, 13, 14, 14}},
        {"06071838 halves, facing 1", 0x06071838, 1, {-32, 32}, {0, 0}, {6, 7}},
        {"0607092C first piece", 0x0607092C, 1, {0}, {-48}, {6}},
        {"060710F8", 0x060710F8, 0, {0}, {0}, {6}},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        scenery s;
        // Replacing the random routine itself lets a kind draw as often as it likes, so no script
        // length has to match the kind.
        s.f.stub(0x06012336, [](sh2_ctx &c) { c.r[0] = 0; });
        s.f.put16(O + 242, 0xFFFF);
        s.f.put8(O + 187, r.facing);
        s.f.put32(O + 212, 0x00640000);
        s.f.put32(O + 216, 0x00200000);
        s.f.c.r[4] = O;
        s.f.run(r.entry);
        // The six scattered pieces come first, so the row starts at index 6. Its X offsets are
        // -32, -11, 10 and 31 pixels.
        if (r.dx.empty()) {  // the row of four after six scattered pieces: -32 + 21 i toward the facing
            ASSERT_EQ(s.pieces.size(), 10u);
            for (int i = 0; i < 4; ++i) {
                EXPECT_EQ(s.pieces[6 + i].x, 0x00640000 + (-32 + 21 * i) * 0x10000);
                EXPECT_EQ(s.pieces[6 + i].pattern, 6u);
            }
            EXPECT_EQ(s.pieces[0].pattern, 10u) << "scattered pieces use the fixed pattern 10";
            continue;
        }
        ASSERT_GE(s.pieces.size(), r.dx.size());
        for (size_t i = 0; i < r.dx.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(s.pieces[i].x, 0x00640000 + r.dx[i] * 0x10000);
            EXPECT_EQ(s.pieces[i].y, 0x00200000 + r.dy[i] * 0x10000);
            EXPECT_EQ(s.pieces[i].z, 0x00100000);
            EXPECT_EQ(s.pieces[i].pattern, r.pattern[i]);
            EXPECT_EQ(s.pieces[i].vx, -0x20000);
            EXPECT_EQ(s.pieces[i].vy, -0x20000);
        }
    }
}

TEST(Breakable, ScatteredOffsetsScalesAndPatternCycles) {
    // 06071DA4: dx = (r % 48) - 24, dy = r % 48, dz = (r & 31) - 16, patterns +1 + (i mod 4).
    scenery s;
    // Seven values make one piece here: three offsets, three speeds and the flip. The first seven
    // are chosen for the trace below, and the 49 ones serve the other seven pieces.
    s.f.random_script({50, 10, 40, 0, 0x3FFFF, 0x20000, 6,  // piece 0
                       1,  1,  1,  1, 1,       1,       1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
                       1,  1,  1,  1, 1,       1,       1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
                       1,  1,  1,  1, 1,       1,       1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
    s.f.put16(O + 242, 0xFFFF);
    s.f.put16(O + 166, 0x200);
    s.f.put16(O + 168, 0x200);
    // The pattern starts at 0x7F so that the sum passes 0x7F without being sign-limited: 0x80 to
    // 0x83, then from 0x80 again at the fifth piece.
    s.f.put8(O + 108, 0x7F);
    s.f.put32(O + 212, 0x00640000);
    s.f.put32(O + 216, 0x00200000);
    s.f.c.r[4] = O;
    s.f.run(0x06071DA4);
    ASSERT_EQ(s.pieces.size(), 8u);
    EXPECT_EQ(s.f.draws(), 56);
    // dx = 2 - 24 = -22 toward facing 1 at X scale 2: X + 44 pixels; dy = 10 at scale 2; dz = 8 - 16.
    EXPECT_EQ(s.pieces[0].x, 0x00640000 + 44 * 0x10000);
    EXPECT_EQ(s.pieces[0].y, 0x00200000 - 20 * 0x10000);
    EXPECT_EQ(s.pieces[0].z, 0x00100000 - 8 * 0x10000);
    // The speeds come from the next three draws: 0 - 0x20000 in X, -0x20000 - 0x3FFFF in Y, and
    // 0x20000 - 0x20000 = 0 in depth. The last draw, 6, keeps its low two bits and gives flip 2.
    EXPECT_EQ(s.pieces[0].vx, -0x20000);
    EXPECT_EQ(s.pieces[0].vy, -0x20000 - 0x3FFFF);
    EXPECT_EQ(s.pieces[0].vz, 0);
    EXPECT_EQ(s.pieces[0].flip, 2u);
    std::vector<uint8_t> patterns;
    for (const piece &p : s.pieces) patterns.push_back(p.pattern);
    EXPECT_EQ(patterns, (std::vector<uint8_t>{0x80, 0x81, 0x82, 0x83, 0x80, 0x81, 0x82, 0x83}));
}

// The first scattered piece of every kind with random offsets, once with every draw 0 and once with
// every draw 0xFFFFFFFF: the ends of its offset ranges (facing 1, scales 1.0), speeds and flip.
TEST(Breakable, OffsetRangesOfTheScatteredPieces) {
    // The index skips the fixed pieces that some kinds release first. The six offsets are in
    // pixels before mirroring, first for all-zero draws and then for all-ones draws.
    struct {
        const char *name;
        uint32_t entry;
        size_t index;
        int dx0, dy0, dz0, dx1, dy1, dz1;
        uint8_t pattern;
        bool random_flip;
    } rows[] = {
        {"0607014C bits", 0x0607014C, 2, -16, 48, -16, 15, 79, 15, 8, true},
        {"060705C8 bits", 0x060705C8, 1, -16, 0, -16, 15, 31, 15, 7, false},
        {"0607092C", 0x0607092C, 1, -8, 0, -8, 7, 15, 7, 7, true},
        {"06070D54", 0x06070D54, 0, -32, 0, -32, 31, 15, 31, 10, true},
        {"060711B4", 0x060711B4, 0, -40, 0, -8, -25, 15, 7, 10, true},
        {"06071838", 0x06071838, 2, -56, 0, -16, -25, 15, 15, 9, true},
        {"06071DA4", 0x06071DA4, 0, -24, 0, -16, -9, 15, 15, 6, true},
        {"060721EC first batch", 0x060721EC, 0, -16, 0, -16, 15, 31, 15, 6, false},
        {"060721EC second batch", 0x060721EC, 4, -16, 32, -16, 15, 63, 15, 7, true},
        {"06072828", 0x06072828, 0, -8, 64, -16, 23, 95, 15, 9, true},
        {"06072D38", 0x06072D38, 0, -8, 0, -16, 23, 63, 15, 6, true},
        {"0607310C", 0x0607310C, 1, -32, 0, -32, 31, 31, 31, 7, true},
        {"0607401C", 0x0607401C, 0, -16, 0, -16, 15, 31, 15, 6, false},
        {"0607401C second batch", 0x0607401C, 4, -16, 0, -16, 15, 31, 15, 7, false},
        {"0607462C", 0x0607462C, 0, -40, 0, -16, -25, 31, 15, 6, true},
    };
    for (auto &r : rows) {
        // All ones is the top end for a masked offset but not for a remainder. 0xFFFFFFFF % 48 is
        // 15, so 06071DA4 gives 15 - 24 = -9 and not 23.
        for (uint32_t draw : {0u, 0xFFFFFFFFu}) {
            SCOPED_TRACE(std::string(r.name) + (draw ? ", draws all ones" : ", draws all zeros"));
            scenery s;
            s.f.stub(0x06012336, [draw](sh2_ctx &c) { c.r[0] = draw; });
            s.f.put16(O + 242, 0xFFFF);
            s.f.put32(O + 212, 0x00640000);
            s.f.put32(O + 216, 0x00200000);
            s.f.c.r[4] = O;
            s.f.run(r.entry);
            ASSERT_GT(s.pieces.size(), r.index);
            const piece &p = s.pieces[r.index];
            const int dx = draw ? r.dx1 : r.dx0, dy = draw ? r.dy1 : r.dy0, dz = draw ? r.dz1 : r.dz0;
            // Facing 1 subtracts the X offset, Y offsets go upward and so are subtracted as well,
            // and depth is added unmirrored.
            EXPECT_EQ(p.x, 0x00640000 - dx * 0x10000);
            EXPECT_EQ(p.y, 0x00200000 - dy * 0x10000);
            EXPECT_EQ(p.z, 0x00100000 + dz * 0x10000);
            EXPECT_EQ(p.vx, draw ? 0x1FFFF : -0x20000);
            EXPECT_EQ(p.vy, draw ? -0x5FFFF : -0x20000);
            EXPECT_EQ(p.vz, draw ? 0x1FFFF : -0x20000);
            EXPECT_EQ(p.pattern, r.pattern);
            // A random flip is the draw's low two bits, so 0 or 3 here. The other kinds pass on
            // the object's facing, which is 1 in this fixture.
            EXPECT_EQ(p.flip, r.random_flip ? (draw ? 3u : 0u) : 1u);
        }
    }
}

TEST(Breakable, ScaleZeroAndFacingZero) {
    // Scale +164 of 0: every scattered piece at the object's depth, with scale 0; facing 0 mirrors X.
    scenery s;
    s.f.stub(0x06012336, [](sh2_ctx &c) { c.r[0] = 0; });
    s.f.put16(O + 242, 0xFFFF);
    // Only the word at +164 is cleared. It scales the depth offset, which collapses to 0, while
    // the X offset uses +166 and keeps its 16 pixels.
    s.f.put16(O + 164, 0);
    s.f.put8(O + 187, 0);
    s.f.c.r[4] = O;
    s.f.run(0x060721EC);
    ASSERT_EQ(s.pieces.size(), 8u);
    for (const piece &p : s.pieces) {
        EXPECT_EQ(p.z, 0x00100000);
        EXPECT_EQ(p.x, 0x00640000 - 16 * 0x10000) << "dx -16 toward facing 0 is 16 pixels to smaller X";
    }
    EXPECT_EQ(s.pieces[0].flip, 0u) << "the first batch takes the facing";
}

// --- The placed-object frame ---

struct frame : scenery {
    // The default state 1 skips the set-up. The camera edges at +408 and +412 are 0 and 320
    // pixels, which the removal tests measure from.
    frame(uint16_t state = 1) {
        f.put16(O + 2, state);
        f.put32(CAMERA + 408, 0);
        f.put32(CAMERA + 412, 0x01400000);
    }
    void run() { run_at(0x06074D50); }
    void run_at(uint32_t entry) {
        // The records are emptied before each run, so the order and draws a test compares belong
        // to that one frame.
        order.clear();
        draws.clear();
        f.c.r[4] = O;
        f.run(entry);
    }
};

TEST(PlacedFrame, SetUpRunsAndDrawsInTheFirstFrameWithoutHold) {
    frame s(0);
    // A nonzero byte here is the hold. State 0 must wait for it to clear, so neither the set-up
    // nor a draw happens.
    s.f.put8(0x0601DD6D, 1);
    s.run();
    EXPECT_EQ(s.f.get16(O + 2), 0u);
    EXPECT_TRUE(s.order.empty()) << "nothing while held";
    s.f.put8(0x0601DD6D, 0);
    s.f.put8(O + 188, 0x44);
    s.f.put8(O + 189, 0x44);
    s.f.put16(O + 164, 0x180);
    s.f.put16(O + 172, 0x200);
    s.f.put32(0x060958E4, 0x11112222);
    s.f.put32(0x060958E8, 0x33334444);
    s.f.put16(O + 160, 0x0005);
    s.run();
    EXPECT_EQ(s.f.get16(O + 2), 1u);
    EXPECT_EQ(s.f.get32(O + 56), 0x11112222u);
    EXPECT_EQ(s.f.get32(O + 52), 0x33334444u);
    EXPECT_EQ(s.f.get16(O + 50), 0x0305u);
    EXPECT_EQ(s.f.get16(O + 24), 5u);
    EXPECT_EQ(s.f.get16(O + 36), 0x10u);
    EXPECT_EQ(s.f.get8(O + 116), 0xFFu);
    EXPECT_EQ(s.f.get8(O + 261), 31u);
    EXPECT_EQ(s.f.get8(O + 188), 0u);
    EXPECT_EQ(s.f.get8(O + 189), 0u);
    // The two scales are +164 times a stretch in 8.8 form: 0x180 * 0x100 / 0x100 = 0x180, and
    // 0x180 * 0x200 / 0x100 = 0x300.
    EXPECT_EQ(s.f.get16(O + 166), 0x180u) << "scale x stretch 1.0";
    EXPECT_EQ(s.f.get16(O + 168), 0x300u) << "scale x stretch 2.0";
    EXPECT_EQ(s.order, (std::vector<uint32_t>{k0::F_06005C82, PLACE, DRAW}));
}

TEST(PlacedFrame, HitShakeAlternatesForEightFrames) {
    frame s;
    s.f.put8(O + 275, 1);
    // The shake counter at +277 starts with a stale 5. The hit still has to give the full eight
    // frames.
    s.f.put8(O + 277, 5);
    std::vector<int> offsets;
    for (int i = 0; i < 9; ++i) {
        // Refilling +188 before each frame shows whether that frame wrote it. The ninth keeps
        // 0x77, so the routine leaves the offset alone once the shake is over.
        s.f.put8(O + 188, 0x77);
        s.run();
        offsets.push_back((int8_t)s.f.get8(O + 188));
        if (i == 2) s.f.put8(O + 275, 1);  // a hit during the shake does not restart it
    }
    EXPECT_EQ(offsets, (std::vector<int>{3, -2, 3, -2, 3, -2, 3, -2, 0x77}));
    EXPECT_EQ(s.f.get8(O + 277), 0u);
    EXPECT_EQ(s.f.get8(O + 275), 0u);
    // Points below 0: the hit stays pending and starts nothing.
    frame t;
    t.f.put8(O + 275, 1);
    // Points of -1 belong to an object that is about to break. The hit byte stays set, and no
    // shake counter or timer is started for it.
    t.f.put16(O + 242, 0xFFFF);
    t.run();
    EXPECT_EQ(t.f.get8(O + 275), 1u);
    EXPECT_EQ(t.f.get16(O + 238), 0u);
}

TEST(PlacedFrame, KindDispatchThroughTheModulesTable) {
    struct {
        const char *name;
        uint8_t kind;
        int16_t value;
        bool called;
    } rows[] = {{"kind 4, value 52", 4, 52, true},
                {"kind 26, value 52", 26, 52, true},
                {"kind 5, value 214", 5, 214, false},
                {"kind 3", 3, 52, false},
                {"kind 27", 27, 52, false}};
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        frame s;
        s.f.stub(0x0607014C, [&s](sh2_ctx &c) {
            s.order.push_back(0x0607014C);
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(O));
            c.r[0] = 0xDEAD0000u;  // a kind routine leaves R0 as it likes
            clobber(c);
        });
        s.f.put8(O + 263, r.kind);
        // The table has one halfword for each kind from 4 to 26. The guard keeps rows outside that
        // range from writing beside the table, since those kinds must be refused before it is
        // read.
        if (r.kind >= 4 && r.kind <= 26) s.f.put16(0x06074F00 + 2 * (r.kind - 4), (uint16_t)r.value);
        s.run();
        EXPECT_EQ(s.count(0x0607014C), r.called ? 1 : 0);
        EXPECT_EQ(s.count(DRAW), 1);
    }
    // A value without a routine continues at the computed address.
    frame u;
    // Kind 6 reads the halfword at (6 - 4) * 2 = 4. The jump goes to 0x06074EFA plus that value,
    // so 40 leads to 0x06074F22, where no routine is known and the run reports a miss.
    u.f.put8(O + 263, 6);
    u.f.put16(0x06074F00 + 4, 40);
    u.f.allow_miss(0x06074EFA + 40);
    u.f.c.r[4] = O;
    u.f.run_raw(0x06074D50);
    ASSERT_FALSE(u.f.misses.empty());
    EXPECT_EQ(gt_hex(u.f.misses[0]), gt_hex(0x06074EFA + 40));
}

TEST(PlacedFrame, OffScreenRemovalAndRegistration) {
    // The margin is 272 pixels (0x01100000) beyond either camera edge, with the limit itself still
    // kept. The X values are one raw unit apart, so a wrong comparison sign shows up.
    struct {
        const char *name;
        uint32_t x;
        bool kept;
    } rows[] = {{"right edge + 272", 0x01400000 + 0x01100000, true},
                {"one unit more", 0x01400000 + 0x01100001, false},
                {"left edge - 272", 0xFEF00000, true},
                {"one unit less", 0xFEEFFFFF, false}};
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        frame s;
        s.f.put32(O + 124, r.x);
        // The count at P +36 is 2, so the new identifier must land in the third halfword, at P +
        // 38 + 4, and the count becomes 3.
        s.f.put8(P + 36, 2);
        s.f.put16(O + 84, 0x1234);
        s.run();
        EXPECT_EQ(s.f.get16(O + 2), r.kept ? 1u : 2u);
        EXPECT_EQ(s.count(DRAW), r.kept ? 1 : 0);
        EXPECT_EQ(s.f.get8(P + 36), r.kept ? 3u : 2u);
        EXPECT_EQ(s.f.get16(P + 38 + 4), r.kept ? 0x1234u : 0u);
    }
    // Held: placed and drawn, but not removed or registered.
    frame h;
    h.f.put8(0x0601DD6D, 1);
    h.f.put32(O + 124, 0x7F000000);
    h.run();
    EXPECT_EQ(h.f.get16(O + 2), 1u);
    EXPECT_EQ(h.count(DRAW), 1);
    EXPECT_EQ(h.f.get8(P + 36), 0u);
}

TEST(PlacedFrame, WidenedScreenBoundsAndTheNearDepthSecondDraw) {
    // Widening moves both X limits outward by the given amount: -63 - 53 = -116 and 383 + 53 =
    // 436. All limits are inclusive.
    struct {
        const char *name;
        int32_t wide;
        int16_t x, y;
        bool drawn;
    } rows[] = {
        {"53: X -116", 53, -116, 0, true}, {"53: X -117", 53, -117, 0, false},
        {"53: X 436", 53, 436, 0, true},   {"53: X 437", 53, 437, 0, false},
        {"53: Y -116", 53, 0, -116, true}, {"53: Y -117", 53, 0, -117, false},
        {"53: Y 479", 53, 0, 479, true},   {"53: Y 480", 53, 0, 480, false},
        {"0: X -63", 0, -63, 0, true},     {"0: X -64", 0, -64, 0, false},
        {"0: X 383", 0, 383, 0, true},     {"0: X 384", 0, 384, 0, false},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        frame s;
        sh2_wide_x = r.wide;
        s.sx = r.x;
        s.sy = r.y;
        s.run();
        // sh2_wide_x is a global outside the fixture, so it is put back to 0 before the checks; a
        // leftover value would change the bounds for later tests.
        sh2_wide_x = 0;
        EXPECT_EQ(s.count(DRAW), r.drawn ? 1 : 0);
        frame d;
        sh2_wide_x = r.wide;
        d.sx = r.x;
        d.sy = r.y;
        // This depth is one unit below -0x300000, which asks for a second draw. The screen test
        // guards both draws together, so the count is 2 or 0 and not 1.
        d.f.put32(O + 132, 0xFFCFFFFF);
        d.run();
        sh2_wide_x = 0;
        EXPECT_EQ(d.count(DRAW), r.drawn ? 2 : 0);
    }
    struct {
        const char *name;
        uint32_t z;
        std::vector<std::pair<uint16_t, uint16_t>> want;
    } depths[] = {
        {"-0x300000: once", 0xFFD00000, {{0x00A0, 0x0055}}},
        {"-0x300001: twice", 0xFFCFFFFF, {{0x01A0, 0x0055}, {0x00A0, 0x00C2}}},
    };
    for (auto &r : depths) {
        SCOPED_TRACE(r.name);
        frame s;
        s.f.put32(O + 132, r.z);
        s.f.put16(O + 48, 0x00A0);
        s.f.put16(O + 44, 0x0055);
        s.run();
        // For the near depth the first draw has 0x0100 added to the mode word, and the second uses
        // the plain word with depth key 0x00C2. The mode word must be restored, or the bit would
        // carry over into the next frame.
        EXPECT_EQ(s.draws, r.want);
        EXPECT_EQ(s.f.get16(O + 48), 0x00A0u);
    }
}

TEST(PlacedFrame, AFullIdentifierListTakesNoMore) {
    // The list holds 109 identifiers. With 108 present the last place is filled; with 109 the
    // count stays and the 0x1111 just past the end must survive.
    for (uint32_t n : {108u, 109u}) {
        SCOPED_TRACE(n);
        frame s;
        s.f.put8(P + 36, n);
        s.f.put16(O + 84, 0x4444);
        s.f.fill(P + 38 + 2 * n, P + 40 + 2 * n, 0x11);
        s.run();
        EXPECT_EQ(s.f.get8(P + 36), 109u);
        EXPECT_EQ(s.f.get16(P + 38 + 2 * n), n == 108 ? 0x4444u : 0x1111u);
    }
}

TEST(PlacedFrame, EndedByItsKindRoutineRegistersButIsNotDrawnThenFreed) {
    frame s;
    s.f.put8(O + 263, 4);
    s.f.put16(0x06074F00, 52);
    // The kind routine ends the object by writing state 2 in the middle of its frame. Registration
    // still follows, but placement and drawing are skipped, and two more calls lead through state
    // 3 to the freeing.
    s.f.stub(0x0607014C, [&s](sh2_ctx &c) { s.f.put16(c.r[4] + 2, 2); });
    s.f.put8(P + 36, 0);
    s.run();
    EXPECT_EQ(s.f.get8(P + 36), 1u);
    EXPECT_EQ(s.count(DRAW), 0);
    EXPECT_EQ(s.count(PLACE), 0);
    s.run();
    EXPECT_EQ(s.f.get16(O + 2), 3u);
    s.run();
    EXPECT_EQ(s.order, (std::vector<uint32_t>{k0::F_060093FA}));
}

// --- The quad-model frame ---

TEST(QuadFrame, ProjectsPointsAndDrawsFaces) {
    frame s;
    constexpr uint32_t PTS = 0x060C4000, FACES = 0x060C4100;
    s.f.put8(O + 108, 2);
    // The model table has eight bytes per pattern, a point list followed by a face list, so
    // pattern 2 finds its pair at +16 and +20.
    s.f.put32(0x06094688 + 16, PTS);
    s.f.put32(0x06094688 + 20, FACES);
    // Two points and an end mark; one face using them twice, then the end of the faces.
    const int16_t pts[] = {10, -4, 2, -6, 0, 6, 0x7FFF};
    // A point is three signed halfwords, X, Y and depth, and 0x7FFF in the X place ends the list.
    for (int i = 0; i < 7; ++i) s.f.put16(PTS + 2 * i, (uint16_t)pts[i]);
    // A face is six bytes: the pattern to draw, four point numbers and one more byte. 0xFF in the
    // pattern place ends the list.
    s.f.put_bytes(FACES, {7, 0, 1, 1, 0, 0, 0xFF});
    s.f.put32(SHAKE, 0x00030000);
    s.f.put32(CAMERA + 388, 0x00600000);
    s.f.put32(CAMERA + 392, 0);
    s.f.put32(CAMERA + 396, 0x00100000);
    std::vector<std::pair<int32_t, int32_t>> proj;
    s.f.stub(PERSPECTIVE, [&proj](sh2_ctx &c) {
        proj.push_back({(int32_t)c.r[4], (int32_t)c.r[5]});
        c.r[0] = (uint32_t)(((int32_t)c.r[4] >> 16) + (int32_t)c.r[5]);
        clobber(c);
    });
    s.f.c.r[4] = O;
    s.f.run(0x060750E8);
    // Two calls per point, one for X and one for Y, plus one per face for the sort depth: 2 * 2 +
    // 1 = 5.
    ASSERT_EQ(proj.size(), 5u);
    // Point 0: Xr = 4 pixels + 10, Yr = 32 - 3 - 4, Zr = 16 + 16 + 2 = 34.
    EXPECT_EQ(proj[0], (std::pair<int32_t, int32_t>{14 * 0x10000, 34}));
    EXPECT_EQ(proj[1], (std::pair<int32_t, int32_t>{25 * 0x10000, 34}));
    EXPECT_EQ(proj[3], (std::pair<int32_t, int32_t>{29 * 0x10000, 38}));
    // The face's four corners have depths 34, 38, 38 and 34, so the mean is 36. The projected
    // 0x200 + 436 becomes the depth key 948.
    EXPECT_EQ(proj[4], (std::pair<int32_t, int32_t>{0x02000000, 36 + 400})) << "the mean depth + 400";
    EXPECT_EQ(s.count(DRAW), 1);
    EXPECT_EQ(s.f.get16(O + 24), 7u);
    EXPECT_EQ((int16_t)s.f.get16(O + 60), 14 + 34 + 160);
    EXPECT_EQ((int16_t)s.f.get16(O + 62), 25 + 34 + 112);
    EXPECT_EQ((int16_t)s.f.get16(O + 64), -2 + 38 + 160);
    EXPECT_EQ((int16_t)s.f.get16(O + 44), 512 + 436);
    EXPECT_EQ(s.count(PLACE), 0) << "no sprite placement";
}

TEST(QuadFrame, SetUpGivesDrawJobThreeAndPatternZero) {
    frame s(0);
    s.f.put32(0x06094688, 0x060C4000);
    s.f.put32(0x0609468C, 0x060C4100);
    // Both lists hold only their end marks, so the frame after the set-up has nothing to project
    // or draw and the checks see the set-up alone.
    s.f.put16(0x060C4000, 0x7FFF);
    s.f.put8(0x060C4100, 0xFF);
    s.f.put8(O + 108, 0);
    s.f.put16(O + 24, 0x55);
    s.f.put16(O + 164, 0x180);
    s.f.put16(O + 172, 0x200);
    s.f.c.r[4] = O;
    s.f.run(0x060750E8);
    EXPECT_EQ(s.f.get16(O + 2), 1u);
    EXPECT_EQ(s.f.get16(O + 18), 3u);
    EXPECT_EQ(s.f.get16(O + 24), 0u);
    EXPECT_EQ(s.f.get16(O + 48), 0xA0u);
    EXPECT_EQ(s.f.get8(O + 116), 0xFFu);
    EXPECT_EQ(s.f.get16(O + 166), 0x180u);
    EXPECT_EQ(s.f.get16(O + 168), 0x300u);
    EXPECT_EQ(s.order, (std::vector<uint32_t>{k0::F_06005C82}));
}

TEST(QuadFrame, PointAndFaceLimits) {
    // 70 points without an end mark: 64 projected; 256 faces without an end mark, each naming points
    // 0 to 3: 256 draws; a face naming point 64 (never projected) is skipped.
    struct {
        const char *name;
        uint8_t corner;
        int draws;
    } rows[] = {{"defined points", 3, 256}, {"an undefined point", 64, 0}};
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        frame s;
        constexpr uint32_t PTS = 0x060C4000, FACES = 0x060C5000;
        s.f.put8(O + 108, 1);
        s.f.put32(0x06094688 + 8, PTS);
        s.f.put32(0x06094688 + 12, FACES);
        for (uint32_t i = 0; i < 70; ++i) s.f.put16(PTS + 6 * i, (uint16_t)i);
        // There is one face more than the limit, so a loop without the limit would make a 257th
        // draw.
        for (uint32_t k = 0; k < 257; ++k) s.f.put_bytes(FACES + 6 * k, {1, 0, 1, 2, r.corner, 0});
        int projections = 0;
        s.f.stub(PERSPECTIVE, [&projections](sh2_ctx &c) {
            ++projections;
            c.r[0] = 0;
            clobber(c);
        });
        s.f.c.r[4] = O;
        s.f.run(0x060750E8);
        EXPECT_EQ(s.count(DRAW), r.draws);
        // The 64 points cost 128 projections, and each face that is drawn costs one more for its
        // depth. A face naming an undefined point is dropped before that projection.
        EXPECT_EQ(projections, 128 + r.draws);
    }
}

TEST(QuadFrame, OnlyKindThreeRunsItsRoutine) {
    // This frame has no kind table as the sprite frame does: kind 3 goes to 0x06070D54, and kind
    // 4, which has a routine there, runs nothing here.
    for (uint8_t kind : {3, 4}) {
        SCOPED_TRACE(kind);
        frame s;
        s.f.put8(O + 263, kind);
        s.f.put32(0x06094688, 0x060C4000);
        s.f.put32(0x0609468C, 0x060C4100);
        s.f.put16(0x060C4000, 0x7FFF);
        s.f.put8(0x060C4100, 0xFF);
        s.f.stub(0x06070D54);
        s.f.put8(O + 108, 0);
        s.f.c.r[4] = O;
        s.f.run(0x060750E8);
        int n = 0;
        for (auto &c : s.f.calls) n += c.addr == 0x06070D54;
        EXPECT_EQ(n, kind == 3 ? 1 : 0);
        EXPECT_EQ(s.count(DRAW), 0) << "empty lists draw nothing";
    }
}

// --- Debris pieces ---

TEST(Debris, SpawnerCopiesTheDescriptionOrWritesNothing) {
    struct {
        guest_fixture f{&game_module};
    } s;
    // The spawner first turns its 212 bytes into a record count and must pass the answer, 2, on to
    // the allocation in R6.
    s.f.stub(k0::F_060094F4, [](sh2_ctx &c) {
        EXPECT_EQ(c.r[4], 212u);
        c.r[0] = 2;
        clobber(c);
    });
    const uint32_t T = k0::TASKS + 300 * k0::TASK_SIZE;
    s.f.stub(k0::F_06009478, [T](sh2_ctx &c) {
        EXPECT_EQ(c.r[4], 176u);
        EXPECT_EQ(c.r[5], 528u);
        EXPECT_EQ(c.r[6], 2u);
        EXPECT_EQ(gt_hex(c.r[7]), gt_hex(0x060756CE));
        c.r[0] = T;
    });
    // Each word of the description gets a different value, so a field copied from the wrong offset
    // does not match by chance.
    for (uint32_t k = 0; k < 56; k += 4) s.f.put32(DESC + k, 0x01020304u * (k + 1));
    // Filling the new record with 0xAA separates the fields that are cleared from those that are
    // merely left alone.
    s.f.fill(T, T + 256, 0xAA);
    s.f.c.r[4] = DESC;
    s.f.run(0x06070074);
    EXPECT_EQ(s.f.c.r[0], T);
    EXPECT_EQ(s.f.get32(T + 8), s.f.get32(DESC)) << "+0 handed on as it stands";
    EXPECT_EQ(s.f.get32(T + 12), 0u);
    EXPECT_EQ(s.f.get32(T + 124), s.f.get32(DESC + 4));
    EXPECT_EQ(s.f.get32(T + 128), s.f.get32(DESC + 8));
    EXPECT_EQ(s.f.get32(T + 132), s.f.get32(DESC + 12));
    EXPECT_EQ(s.f.get32(T + 136), s.f.get32(DESC + 16));
    EXPECT_EQ(s.f.get32(T + 144), s.f.get32(DESC + 24));
    EXPECT_EQ(s.f.get32(T + 76), 0u) << "the animation block cleared";
    EXPECT_EQ(s.f.get8(T + 116), 0u) << "the 17-byte block cleared";
    EXPECT_EQ(s.f.get32(T + 156), s.f.get32(DESC + 36));
    EXPECT_EQ(s.f.get16(T + 164), s.f.get16(DESC + 42));
    EXPECT_EQ(s.f.get16(T + 174), s.f.get16(DESC + 46));
    EXPECT_EQ(s.f.get8(T + 108), s.f.get8(DESC + 52));
    EXPECT_EQ(s.f.get8(T + 196), s.f.get8(DESC + 54));
    EXPECT_EQ(s.f.get8(T + 187), s.f.get8(DESC + 55));
    EXPECT_EQ(s.f.get16(T + 170), 0x100u);
    // When the allocation returns 0, the spawner must return 0 and write nothing, since writing
    // through the null record would hit address 0 plus the field offsets.
    struct {
        guest_fixture f{&game_module};
    } full;
    full.f.stub_ret(k0::F_060094F4, 2);
    full.f.stub_ret(k0::F_06009478, 0);
    full.f.c.r[4] = DESC;
    full.f.run(0x06070074);
    EXPECT_EQ(full.f.c.r[0], 0u);
    full.f.expect_ram_only({});
}

// The motion step with only the run-time division stubbed.
struct mover {
    guest_fixture f{&game_module};
    mover() {
        f.stub(k0::F_0601B6A0, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]); });
    }
};

TEST(Debris, MotionBouncesOnceBlinksWhileFallingAndEndsOnTheSecondLanding) {
    mover s;
    constexpr uint32_t D = 0x060C5000;
    s.f.put8(D + 108, 9);
    s.f.put32(D + 128, 0xFFFF0000);
    s.f.put32(D + 136, 0x30000);
    // The acceleration is added first, which brings the Y speed to exactly 0x30000. The piece then
    // moves from -0x10000 to 0x20000, below the floor at 0, and bounces.
    s.f.put32(D + 140, 0x30000 - 0x3800);
    s.f.put32(D + 132, 0x00050000);
    s.f.put32(D + 144, 0xFFFF0000);
    s.f.put32(D + 152, 0x3800);
    s.f.put8(D + 187, 1);
    s.f.c.r[4] = D;
    s.f.run(0x060755C0);
    EXPECT_EQ(s.f.c.r[4], D);
    EXPECT_EQ(s.f.get32(D + 124), 0u - 0x30000u) << "flip bits reverse the X motion";
    EXPECT_EQ(s.f.get32(D + 132), 0x00040000u);
    // A landing keeps two thirds of the speed, with Y reversed: 0x30000 becomes 0x20000 and
    // -0x10000 becomes -0xAAAA, truncated. The X and depth moves of this frame still used the full
    // speeds.
    EXPECT_EQ(s.f.get32(D + 136), 0x20000u);
    EXPECT_EQ((int32_t)s.f.get32(D + 140), -0x20000);
    EXPECT_EQ((int32_t)s.f.get32(D + 144), -0xAAAA);
    // This word counts the landings and decides what the next one does: bounce at 0, end the piece
    // at 1.
    EXPECT_EQ(s.f.get32(D + 156), 1u);
    EXPECT_EQ(s.f.get16(D + 180), 1u);
    EXPECT_EQ(s.f.get16(D + 24), 0u) << "odd count: pattern 0";
    s.f.run(0x060755C0);
    EXPECT_EQ(s.f.get16(D + 24), 9u) << "after the bounce it keeps blinking";
    // Below the floor again, falling, bounced once: ended.
    s.f.put32(D + 140, 0x10000);
    s.f.put32(D + 128, 0x10000);
    s.f.run(0x060755C0);
    EXPECT_EQ(s.f.get16(D + 2), 2u);
    // Rising for the first time: no blink; exactly on the floor is no landing.
    mover r;
    r.f.put32(D + 140, 0xFFFF0000);
    r.f.c.r[4] = D;
    r.f.run(0x060755C0);
    EXPECT_EQ(r.f.get16(D + 180), 0u);
    // Height 0 with no speed or acceleration leaves the piece exactly at floor level. Only going
    // below the floor counts, so the landing count stays 0.
    r.f.put32(D + 128, 0);
    r.f.put32(D + 140, 0);
    r.f.run(0x060755C0);
    EXPECT_EQ(r.f.get32(D + 156), 0u);
}

TEST(Debris, HandlerDrawsOnTheWidenedScreenAndStandsStillOnRequest) {
    struct {
        const char *name;
        int32_t wide;
        int16_t x, y;
        bool drawn;
    } rows[] = {{"53: X -116", 53, -116, 10, true}, {"53: X -117", 53, -117, 10, false},
                {"53: X 436", 53, 436, 10, true},   {"53: Y -117", 53, 10, -117, false},
                {"53: Y 479", 53, 10, 479, true},   {"0: X 384", 0, 384, 10, false}};
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        frame s;
        // With +196 set, the handler skips the motion step but goes on to the screen test. The X
        // and Y limits are the same as for placed objects.
        s.f.put8(O + 196, 1);
        sh2_wide_x = r.wide;
        s.sx = r.x;
        s.sy = r.y;
        s.f.c.r[4] = O;
        s.f.run(0x060756CE);
        sh2_wide_x = 0;
        EXPECT_EQ(s.count(DRAW), r.drawn ? 1 : 0);
        EXPECT_EQ(s.count(MOTION), 0) << "a piece that stands still is not moved";
    }
}

TEST(Debris, HandlerLifecycle) {
    frame s(0);
    s.f.put8(0x0601DD6D, 1);
    s.run_at(0x060756CE);
    EXPECT_EQ(s.f.get16(O + 2), 0u);
    EXPECT_TRUE(s.order.empty());
    s.f.put8(0x0601DD6D, 0);
    // The old values of +116, +259 and +284 must survive. This set-up is shorter than the one for
    // placed objects, which writes these three as well.
    s.f.put8(O + 116, 0x77);
    s.f.put8(O + 259, 0x77);
    s.f.put8(O + 284, 0x77);
    s.f.put8(O + 88, 0x77);
    s.f.put32(O + 120, 0x77777777);
    s.f.put8(O + 108, 9);
    s.f.put8(O + 187, 3);
    s.f.put16(O + 164, 0x180);
    s.f.put16(O + 172, 0x200);
    s.run_at(0x060756CE);
    // The set-up frame carries on into the running part, so the piece moves once before it is
    // first placed and drawn.
    EXPECT_EQ(s.order, (std::vector<uint32_t>{k0::F_06005C82, MOTION, PLACE, DRAW}));
    EXPECT_EQ(s.f.get16(O + 2), 1u);
    EXPECT_EQ(s.f.get16(O + 24), 9u);
    EXPECT_EQ(s.f.get16(O + 36), 0x30u);
    EXPECT_EQ(s.f.get8(O + 88), 0u);
    EXPECT_EQ(s.f.get32(O + 120), 0u);
    EXPECT_EQ(s.f.get8(O + 116), 0x77u) << "nothing beyond +189 is set up";
    EXPECT_EQ(s.f.get8(O + 259), 0x77u);
    EXPECT_EQ(s.f.get8(O + 284), 0x77u);
    EXPECT_EQ(s.f.get16(O + 166), 0x180u);
    EXPECT_EQ(s.f.get16(O + 168), 0x300u);
    // Held: placed and drawn, neither moved nor removed.
    s.f.put8(0x0601DD6D, 1);
    // The X is far outside the camera range while the hold is on. The piece is still placed and
    // drawn, and the removal takes effect only when the hold ends.
    s.f.put32(O + 124, 0x7F000000);
    s.run_at(0x060756CE);
    EXPECT_EQ(s.order, (std::vector<uint32_t>{PLACE, DRAW}));
    // Off screen: state 2, not drawn; then 3; then freed.
    s.f.put8(0x0601DD6D, 0);
    s.run_at(0x060756CE);
    EXPECT_EQ(s.f.get16(O + 2), 2u);
    EXPECT_EQ(s.order, (std::vector<uint32_t>{MOTION}));
    s.run_at(0x060756CE);
    EXPECT_EQ(s.f.get16(O + 2), 3u);
    EXPECT_TRUE(s.order.empty());
    s.run_at(0x060756CE);
    EXPECT_EQ(s.order, (std::vector<uint32_t>{k0::F_060093FA}));
    // Ended by its motion step: not drawn.
    frame e;
    // A motion step that ends the piece must also stop the rest of the frame, so no placement
    // follows.
    e.f.stub(MOTION, [&e](sh2_ctx &c) { e.f.put16(c.r[4] + 2, 2); });
    e.run_at(0x060756CE);
    EXPECT_EQ(e.count(PLACE), 0);
}

TEST(QuadFrame, Lifecycle) {
    frame s(0);
    s.f.put32(0x06094688, 0x060C4000);
    s.f.put32(0x0609468C, 0x060C4100);
    s.f.put16(0x060C4000, 0x7FFF);
    s.f.put8(0x060C4100, 0xFF);
    s.f.put8(O + 108, 0);
    s.f.put8(0x0601DD6D, 1);
    s.run_at(0x060750E8);
    EXPECT_EQ(s.f.get16(O + 2), 0u);
    EXPECT_TRUE(s.order.empty());
    s.f.put8(0x0601DD6D, 0);
    // The set-up overwrites the 4 in +262 with 31 before the running part copies +262 to +261. The
    // 4 written again later does reach +261, as no set-up runs then.
    s.f.put8(O + 262, 4);
    s.f.put8(O + 275, 1);
    s.f.put8(O + 277, 6);
    s.f.put8(P + 36, 1);
    s.f.put16(O + 84, 0x33);
    s.run_at(0x060750E8);
    EXPECT_EQ(s.f.get16(O + 2), 1u);
    EXPECT_EQ(s.f.get8(O + 261), 31u) << "the set-up's 31, copied from +262";
    EXPECT_EQ(s.f.get8(O + 188), 3u) << "the hit shake runs";
    EXPECT_EQ(s.f.get8(P + 36), 2u);
    EXPECT_EQ(s.f.get16(P + 40), 0x33u);
    s.f.put8(O + 262, 4);
    // Leaving the screen sets state 2 before the registration, so the identifier count stays at 2,
    // and the placing task can see that the entry is free.
    s.f.put32(O + 124, 0x7F000000);
    s.run_at(0x060750E8);
    EXPECT_EQ(s.f.get8(O + 261), 4u);
    EXPECT_EQ(s.f.get16(O + 2), 2u) << "off screen";
    EXPECT_EQ(s.f.get8(P + 36), 2u);
    s.run_at(0x060750E8);
    EXPECT_EQ(s.f.get16(O + 2), 3u);
    s.run_at(0x060750E8);
    EXPECT_EQ(s.order, (std::vector<uint32_t>{k0::F_060093FA}));
}

TEST(PlacedFrame, RunningFrameCopiesTheSide) {
    frame s;
    s.f.put8(O + 262, 2);
    // The 9 is stale: a running frame must replace +261 with the 2 from +262.
    s.f.put8(O + 261, 9);
    s.run();
    EXPECT_EQ(s.f.get8(O + 261), 2u);
    // Set-up clears the animation bytes and the floor level.
    frame u(0);
    for (uint32_t off : {87u, 88u, 92u, 95u, 284u}) u.f.put8(O + off, 0x77);
    u.f.put16(O + 80, 0x7777);
    u.f.put16(O + 82, 0x7777);
    u.f.put32(O + 120, 0x77777777);
    u.run();
    for (uint32_t off : {87u, 88u, 92u, 95u, 284u}) EXPECT_EQ(u.f.get8(O + off), 0u) << off;
    EXPECT_EQ(u.f.get16(O + 80), 0u);
    EXPECT_EQ(u.f.get16(O + 82), 0u);
    EXPECT_EQ(u.f.get32(O + 120), 0u);
    EXPECT_EQ(u.f.get8(O + 259), 31u);
    EXPECT_EQ(u.f.get8(O + 262), 31u);
}

// --- The placed-object spawner ---

struct spawn : scenery {
    uint32_t T = k0::TASKS + 300 * k0::TASK_SIZE;
    uint32_t room = T;  // what the allocation returns
    uint32_t handler = 0;
    spawn() {
        // The stub answers 3 records only for a request of 320 bytes. A wrong size gives 0, which
        // then makes the allocation stub fail too.
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = c.r[4] == 320 ? 3 : 0; });
        f.stub(k0::F_06009478, [this](sh2_ctx &c) {
            handler = c.r[7];
            c.r[0] = c.r[4] == 176 && c.r[5] == 528 && c.r[6] == 3 ? room : 0;
        });
        f.put16(P + 20, 5);
        // Only the low byte of this halfword reaches the object: +108 becomes 7.
        f.put16(P + 22, 0x0107);
        f.put16(P + 24, 200);
        f.put16(P + 26, 0xFFF0);
        f.put16(P + 28, 20);
        f.put16(P + 30, 0x180);
        f.put8(P + 33, 1);
        f.put16(P + 34, 3);
        // Two tables are consulted. The first is indexed by the kind and chooses the handler; the
        // second is indexed by the kind minus 3 and chooses the per-kind values, so kind 5 reads
        // its entry 2.
        f.put16(0x060758E4 + 2 * 5, 60);
        f.put16(0x06075AE4 + 2 * 2, 356);
    }
    void run(uint32_t id = 7) {
        f.c.r[4] = P;
        f.c.r[5] = id;
        f.run(0x06075878);
    }
};

TEST(Spawner, SixtyFourIdentifiersSpawnAndSixtyFiveDoNot) {
    // The identifiers start at 100 and cannot match the requested 7, so only the length of the
    // list decides. Up to 64 the entry is spawned, and at 65 it is refused.
    for (uint32_t n : {64u, 65u}) {
        SCOPED_TRACE(n);
        spawn s;
        s.f.put8(P + 36, n);
        for (uint32_t i = 0; i < n; ++i) s.f.put16(P + 38 + 2 * i, 100 + i);
        s.run();
        EXPECT_EQ(s.handler, n == 64 ? 0x06074D50u : 0u);
    }
    spawn alive;
    alive.f.put8(P + 36, 3);
    // Identifier 7 is third in a list of three: the search must reach the last counted entry to
    // find that the object still exists.
    alive.f.put16(P + 42, 7);
    alive.run();
    EXPECT_EQ(alive.handler, 0u) << "the entry's object is alive";
}

TEST(Spawner, KindsAndTheirSpawnValues) {
    struct {
        const char *name;
        int16_t kind, value;
        uint32_t handler;
    } rows[] = {{"value 60", 5, 60, 0x06074D50}, {"value 102", 5, 102, 0x060750E8},
                {"value 56", 5, 56, 0},          {"value 124", 5, 124, 0},
                {"kind 27", 27, 60, 0},          {"kind -1", -1, 60, 0}};
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        spawn s;
        s.f.put16(P + 20, (uint16_t)r.kind);
        // The value is written only for kinds 0 to 26. Kinds -1 and 27 have to be turned away
        // without reading the table.
        if (r.kind >= 0 && r.kind < 27) s.f.put16(0x060758E4 + 2 * r.kind, (uint16_t)r.value);
        s.run();
        EXPECT_EQ(gt_hex(s.handler), gt_hex(r.handler));
    }
}

TEST(Spawner, FillsTheObjectFromTheEntryAndItsKindRow) {
    spawn s;
    s.f.fill(s.T, s.T + 384, 0xAA);
    s.run(7);
    const uint32_t o = s.T;
    EXPECT_EQ(s.f.get32(o + 8), P);
    // The identifier in R5 is kept at +84; the object later registers itself with it, which stops
    // a second spawn of the same entry.
    EXPECT_EQ(s.f.get16(o + 84), 7u);
    EXPECT_EQ(s.f.get8(o + 108), 7u);
    EXPECT_EQ(s.f.get32(o + 124), 200u << 16);
    EXPECT_EQ(s.f.get32(o + 128), 0xFFF00000u);
    EXPECT_EQ(s.f.get32(o + 132), 20u << 16);
    EXPECT_EQ(s.f.get16(o + 164), 0x180u);
    EXPECT_EQ(s.f.get8(o + 263), 5u);
    EXPECT_EQ(s.f.get8(o + 187), 1u);
    EXPECT_EQ(s.f.get16(o + 160), 3u);
    EXPECT_EQ(s.f.get16(o + 174), 0u);
    EXPECT_EQ(s.f.get32(o + 208), 0x060942CCu);
    EXPECT_EQ(s.f.get32(o + 136), 0u);
    EXPECT_EQ(s.f.get32(o + 156), 0u);
    // A copy of the spawn position goes to +212 and +216, from which pinned kinds restore
    // themselves at each frame.
    EXPECT_EQ(s.f.get32(o + 212), 200u << 16) << "value 356 keeps the spawn position";
    EXPECT_EQ(s.f.get32(o + 216), 0xFFF00000u);
    // Points and their full value both start at 32. The second copy is what a change of form
    // restores the points from.
    EXPECT_EQ(s.f.get16(o + 242), 32u);
    EXPECT_EQ(s.f.get16(o + 244), 32u);
    EXPECT_EQ(s.f.get16(o + 256), 6u);
    EXPECT_EQ(s.f.get_bytes(o + 266, 6), (std::vector<uint8_t>{0, 5, 0, 5, 0, 5}));
    // The blocks are cleared by the five clearers.
    EXPECT_EQ(s.f.get32(o + 12), 0u);
    EXPECT_EQ(s.f.get32(o + 76), 0u);
    EXPECT_EQ(s.f.get8(o + 116), 0u);
    EXPECT_EQ(s.f.get32(o + 120), 0u);
    EXPECT_EQ(s.f.get16(o + 170), 0x100u);
    EXPECT_EQ(s.f.get32(o + 196), 0u);
    EXPECT_EQ(s.f.get8(o + 285), 0u);
    // No room: nothing is written.
    spawn full;
    full.room = 0;
    full.run();
    // The handler was recorded, so the spawner did ask for a record; the refusal alone kept it
    // from writing.
    EXPECT_EQ(full.handler, 0x06074D50u);
    full.f.expect_ram_only({});
    // Value 666 gives nothing; kinds 0 to 2 read no row.
    for (int16_t kind : {5, 2}) {
        SCOPED_TRACE(kind);
        spawn n;
        n.f.put16(P + 20, (uint16_t)kind);
        n.f.put16(0x060758E4 + 2 * kind, 60);
        n.f.put16(0x06075AE4 + 2 * 2, 666);
        n.run();
        EXPECT_EQ(n.f.get16(n.T + 242), 0u);
        EXPECT_EQ(n.f.get8(n.T + 267), 0u);
    }
}

TEST(Spawner, DepthCodesAndTheDerivedScale) {
    struct {
        const char *name;
        uint16_t code;
        uint32_t want;
    } rows[] = {
        {"0x7FFF", 0x7FFF, 3u << 16}, {"0x7FFE", 0x7FFE, 0xFFFC0000u}, {"0x7FFD", 0x7FFD, 0xFFFF8000u}};
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        spawn s;
        // Codes 0x7FFF and 0x7FFE read a halfword of pixels from these two addresses: 3 becomes
        // 0x00030000 and 0xFFFC, which is -4, becomes 0xFFFC0000. Code 0x7FFD gives a fixed
        // -0x8000, half a pixel.
        s.f.put16(0x06095308, 3);
        s.f.put16(0x06095338, 0xFFFC);
        s.f.put16(P + 28, r.code);
        s.run();
        EXPECT_EQ(gt_hex(s.f.get32(s.T + 132)), gt_hex(r.want));
    }
    spawn z;
    // A scale of 0 in the entry asks for one derived from the depth. The helper receives 0x100 and
    // the depth in pixels, and the scale is 0x01000000 divided by its answer, cut to 16 bits.
    z.f.put16(P + 30, 0);
    z.f.put16(P + 28, 0xFFF0);
    z.f.stub(game::F_06091C72, [](sh2_ctx &c) {
        EXPECT_EQ(c.r[4], 0x100u);
        EXPECT_EQ((int32_t)c.r[5], -16);
        c.r[0] = 0x80;
    });
    z.run();
    EXPECT_EQ(z.f.get16(z.T + 164), 0u) << "0x01000000 / 0x80 = 0x20000, low 16 bits";
    spawn y;
    y.f.put16(P + 30, 0);
    // Here the quotient fits: 0x01000000 / 0x20000 = 0x80, so a scale of one half is stored.
    y.f.stub(game::F_06091C72, [](sh2_ctx &c) { c.r[0] = 0x20000; });
    y.run();
    EXPECT_EQ(y.f.get16(y.T + 164), 0x80u);
}

TEST(Spawner, UnknownPerKindValueContinuesAtTheComputedAddress) {
    spawn s;
    // 100 has no branch of its own. The jump goes to 0x06075A8E + 100 = 0x06075AF2, which is
    // allowed to be a miss so that the address can be checked.
    s.f.put16(0x06075AE4 + 2 * 2, 100);
    s.f.allow_miss(0x06075A8E + 100);
    s.f.c.r[4] = P;
    s.f.c.r[5] = 7;
    s.f.run_raw(0x06075878);
    ASSERT_FALSE(s.f.misses.empty());
    EXPECT_EQ(gt_hex(s.f.misses[0]), gt_hex(0x06075A8E + 100));
}

// --- The chain: spawned, hit, broken, its debris flying; every scenery routine native ---

TEST(SceneryChain, PlacedObjectBreaksAndItsDebrisFlies) {
    guest_fixture f{&game_module};
    f.stub(k0::F_0601B6A0, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]); });
    f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[1] % c.r[0]; });
    f.stub(k0::F_0601B7A4, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]); });
    f.stub(0x0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    f.stub(PERSPECTIVE, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[4] >> 16); });
    f.stub(0x06091BE8, [](sh2_ctx &c) { c.r[0] = c.r[4]; });
    // Sizes are rounded up to whole 128-byte records: the object's 320 bytes take 3, and a debris
    // piece's 212 take 2.
    f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = (c.r[4] + 127) / 128; });
    uint32_t next = k0::TASKS + 176 * k0::TASK_SIZE;
    f.stub(k0::F_06009478, [&f, &next](sh2_ctx &c) {  // first fit from slot 176, the header written
        const uint32_t t = next;
        // The allocator only moves forward and reuses nothing, so the distance between next and
        // the first object tells how many records were handed out.
        next += c.r[6] * k0::TASK_SIZE;
        f.put16(t, c.r[6]);
        f.put16(t + 2, 0);
        f.put32(t + 4, c.r[7]);
        c.r[0] = t;
    });
    std::vector<uint32_t> drawn, freed, sounds;
    // The draw routine receives the draw record at +16, so 16 is taken off to identify the owner.
    f.stub(DRAW, [&drawn](sh2_ctx &c) { drawn.push_back(c.r[4] - 16); });
    f.stub(k0::F_060093FA, [&freed](sh2_ctx &c) { freed.push_back(c.r[4]); });
    f.stub(SOUND, [&sounds](sh2_ctx &c) { sounds.push_back(c.r[4]); });
    f.stub(k0::F_06005C82);
    f.random_script({RANDOM_VALUES});
    // The placement task's current entry (index 3): kind 4, pattern 5, X 100, facing 1; GAME.BIN's
    // tables: kind 4 spawns an ordinary object, per-kind value 628 (4 points), frame value 52.
    f.put32(P + 8, TABLE);
    f.put16(TABLE + 3 * 16 + 6, 4);
    f.put16(P + 20, 4);
    f.put16(P + 22, 5);
    f.put16(P + 24, 100);
    f.put16(P + 30, 0x100);
    f.put8(P + 33, 1);
    f.put16(0x060758E4 + 2 * 4, 60);
    f.put16(0x06075AE4 + 2 * 1, 628);
    f.put16(0x06074F00, 52);
    f.put32(CAMERA + 412, 0x01400000);
    constexpr uint32_t COUNTS = 0x06095BF8, LIST3 = 0x06096650;

    f.c.r[4] = P;
    f.c.r[5] = 3;
    f.run(0x06075878);
    const uint32_t obj = k0::TASKS + 176 * k0::TASK_SIZE;
    ASSERT_EQ(next, obj + 3 * k0::TASK_SIZE);
    EXPECT_EQ(gt_hex(f.get32(obj + 4)), gt_hex(0x06074D50));
    EXPECT_EQ(f.get16(obj + 242), 4u);

    // First frame: set up, boxed into lists 3 and 4, registered, drawn.
    f.c.r[4] = obj;
    f.run(0x06074D50);
    EXPECT_EQ(f.get16(obj + 2), 1u);
    EXPECT_EQ(f.get8(COUNTS + 2), 1u);
    EXPECT_EQ(f.get8(COUNTS + 3), 1u);
    EXPECT_EQ(gt_hex(f.get32(LIST3)), gt_hex(obj));
    EXPECT_EQ((int16_t)f.get16(LIST3 + 6), 100);
    // The box entry holds map pixels: X 100 + 0 and Y 0 - 32, the object's position plus the
    // offset of its kind's box.
    EXPECT_EQ((int16_t)f.get16(LIST3 + 8), -32);
    EXPECT_EQ(f.get8(P + 36), 1u);
    EXPECT_EQ(f.get16(P + 38), 3u);
    EXPECT_EQ(drawn, (std::vector<uint32_t>{obj}));

    // A hit that took the points below 0: the object bursts in the next frame.
    f.put8(P + 36, 0);
    f.put16(obj + 242, 0xFFFF);
    drawn.clear();
    f.c.r[4] = obj;
    f.run(0x06074D50);
    EXPECT_EQ(f.draws(), 48);
    EXPECT_EQ(sounds, (std::vector<uint32_t>{67}));
    // Three records for the object and 8 * 2 for the debris make 19.
    EXPECT_EQ(next, obj + 19 * k0::TASK_SIZE) << "eight two-record pieces";
    EXPECT_EQ(f.get16(TABLE + 3 * 16 + 6), 0u) << "the entry is not placed again";
    EXPECT_EQ(f.get16(obj + 2), 2u);
    EXPECT_EQ(f.get8(P + 36), 1u) << "registered in the frame it ended";
    EXPECT_TRUE(drawn.empty());

    // The first piece: at the object, pattern 6, facing 1; its first frame moves it once and draws it.
    const uint32_t d = obj + 3 * k0::TASK_SIZE;
    EXPECT_EQ(gt_hex(f.get32(d + 4)), gt_hex(0x060756CE));
    EXPECT_EQ(f.get8(d + 108), 6u);
    EXPECT_EQ(f.get8(d + 187), 1u);
    // The first piece has a fixed offset, so the first two draws are its X and Y speeds. The low
    // 18 bits 0x379B9 and 0x16F87 give vx = 0x179B9 and vy = -0x36F87.
    const uint32_t vx = (RANDOM[0] & 0x3FFFF) - 0x20000, vy = 0u - 0x20000u - (RANDOM[1] & 0x3FFFF);
    f.c.r[4] = d;
    f.run(0x060756CE);
    EXPECT_EQ(f.get16(d + 2), 1u);
    // The acceleration 0x3800 is added before the move, and so appears in the stored speed and in
    // the height reached alike.
    EXPECT_EQ(gt_hex(f.get32(d + 140)), gt_hex(vy + 0x3800));
    // With flip 1 the X speed is subtracted: 0x00640000 - 0x179B9 = 0x00628647.
    EXPECT_EQ(gt_hex(f.get32(d + 124)), gt_hex(0x00640000 - vx)) << "flip bits reverse the X motion";
    EXPECT_EQ(gt_hex(f.get32(d + 128)), gt_hex(vy + 0x3800));
    EXPECT_EQ(drawn, (std::vector<uint32_t>{d}));

    // The object's last two frames: state 3, then freed.
    f.c.r[4] = obj;
    f.run(0x06074D50);
    f.c.r[4] = obj;
    f.run(0x06074D50);
    // Only the object has been given back. Its debris pieces have their own records and outlive
    // it.
    EXPECT_EQ(freed, (std::vector<uint32_t>{obj}));
}

}  // namespace
