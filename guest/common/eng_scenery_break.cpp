// Breakable scenery: the kind routines of placed objects that take hits and burst into debris. Every
// frame a routine (re)pins the object to its spawn X and height where the kind does, enters one box into
// box list 3 (and list 4 for some kinds); once the points are negative it charges the hitter, requests
// the breaking sound, throws its debris programme through the debris spawner and then either ends the
// object (its placement entry cleared) or turns it into its broken form. One generic routine; a row per
// kind gives the data.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

// An offset of a piece in pixels at scale 1.0: fixed (add + step * piece number), or from one random
// draw r: (r & n) + add, or (r % n) + add with the kernel's unsigned remainder.
enum offset_form : uint8_t { FIXED, AND, MOD };
// One axis of a piece's offset. `n` is the mask for AND and the divisor for MOD, `step` counts
// only for FIXED, and `add` applies to all three forms.
struct offset_rule {
    offset_form form;
    uint8_t n;
    int16_t add;
    int16_t step;
};
// The pattern byte of a piece: the object's pattern + k, the fixed pattern 10, + k + (i mod 4) with the
// kernel's signed remainder, or + k + i / 2.
enum pattern_form : uint8_t { STEP, TEN, CYCLE4, HALF };
// A run of pieces thrown by the same rules; the piece number restarts at 0 in each group, which
// matters to `step`, CYCLE4 and HALF.
struct group {
    uint8_t pieces;
    offset_rule dx, dy, dz;
    pattern_form pattern;
    int8_t k;
    bool random_flip;  // a fourth draw after the speeds: flip = r & 3; else the object's facing
};
enum ending : uint8_t { REMOVE, CHANGE };
// The whole description of one kind. `entry` is more than a label: the return points are computed
// from it, and the generic routine compares it to pick the stack layout. `groups` must match the
// filled part of `g`, since the remaining elements are zero.
struct breakable {
    uint32_t entry;  // canonical entry
    bool pinned;     // X and height back to the spawn values first
    bool list4;      // the box also into list 4
    int16_t box[6];  // offsets +6/+8/+10, sizes +12/+14/+16
    uint8_t charge;  // lowered from +254 of the hitter at +204
    uint8_t sound;   // 0: none
    ending end;
    uint8_t new_kind;  // CHANGE: the broken form's kind
    bool nudge;        // CHANGE: X += 16 raw units and the points back to +244
    uint8_t groups;
    group g[7];
};

// Without a step all pieces of the group share the offset; F(-32, 21) puts four pieces at -32,
// -11, 10 and 31.
constexpr offset_rule F(int16_t v, int16_t step = 0) {
    return {FIXED, 0, v, step};
}
// The mask should be a power of two less one to give an unbroken range: A(31, -16) yields -16 to
// 15.
constexpr offset_rule A(uint8_t mask, int16_t add) {
    return {AND, mask, add, 0};
}
// For ranges that are no power of two: M(80, -40) yields -40 to 39.
constexpr offset_rule M(uint8_t n, int16_t add) {
    return {MOD, n, add, 0};
}
// A single piece at a set place and at the object's own depth. It makes no draw for its offsets,
// only those for the speeds and, with `flip`, one more.
constexpr group fixed(int16_t dx, int16_t dy, int8_t k, bool flip) {
    return {1, F(dx), F(dy), F(0), STEP, k, flip};
}

// Eight pieces in all: two single ones with patterns +1 and +2, then six small ones with pattern
// +3 scattered over height offsets 48 to 79.
const breakable B_06071244{
    vs::F_06071244,
    false,
    true,
    {0, -32, 0, 16, 32, 16},
    0,
    67,
    REMOVE,
    0,
    false,
    3,
    {fixed(0, 0, 1, false), fixed(0, 24, 2, false), {6, A(31, -16), A(31, 48), A(31, -16), STEP, 3, true}}};
// No sound is requested, and the hitter pays 4. Since neither group draws a flip, all nine pieces
// face as the object does.
const breakable B_060716C0{vs::F_060716C0,
                           false,
                           false,
                           {0, -16, 0, 16, 16, 16},
                           4,
                           0,
                           REMOVE,
                           0,
                           false,
                           2,
                           {fixed(0, 48, 1, false), {8, A(31, -16), A(31, 0), A(31, -16), STEP, 2, false}}};
const breakable B_06071A24{vs::F_06071A24,
                           false,
                           false,
                           {0, -16, 0, 16, 16, 16},
                           0,
                           67,
                           REMOVE,
                           0,
                           false,
                           2,
                           {fixed(0, 48, 1, false), {6, A(15, -8), A(15, 0), A(15, -8), STEP, 2, true}}};
// TEN makes the pieces use pattern 10 whatever the object's own pattern is, so the `k` of 0 is not
// read.
const breakable B_06071E4C{vs::F_06071E4C,
                           false,
                           false,
                           {0, -60, 0, 4, 60, 40},
                           0,
                           67,
                           REMOVE,
                           0,
                           false,
                           1,
                           {{8, A(63, -32), M(80, 0), A(63, -32), TEN, 0, true}}};
// This kind runs without the two stack words, so its groups must keep to FIXED offsets: a drawn X
// or height would be written over the saved registers.
const breakable B_060721F0{
    vs::F_060721F0,         false, false, {0, -16, 0, 16, 16, 16}, 0, 0, REMOVE, 0, false, 1,
    {fixed(0, 0, 1, false)}};
// The first group scatters six pieces of pattern 10; the second lays four pieces in a row 21
// apart, from -32 to 31.
const breakable B_060722AC{
    vs::F_060722AC,
    false,
    false,
    {0, -24, 0, 40, 24, 8},
    0,
    67,
    REMOVE,
    0,
    false,
    2,
    {{6, M(80, -40), M(40, 0), A(15, -8), TEN, 0, true}, {4, F(-32, 21), F(0), F(0), STEP, 1, true}}};
// Two single pieces go 32 to either side, then the six others take patterns +4, +5, +6, +7, +4,
// +5.
const breakable B_06072930{vs::F_06072930,
                           true,
                           true,
                           {0, -24, 0, 56, 24, 16},
                           0,
                           67,
                           REMOVE,
                           0,
                           false,
                           3,
                           {fixed(32, 0, 1, false),
                            fixed(-32, 0, 2, false),
                            {6, M(112, -56), M(48, 0), A(31, -16), CYCLE4, 4, true}}};
// Eight pieces run twice through the patterns +1 to +4.
const breakable B_06072E9C{vs::F_06072E9C,
                           true,
                           true,
                           {0, -24, 0, 24, 24, 16},
                           0,
                           67,
                           REMOVE,
                           0,
                           false,
                           1,
                           {{8, M(48, -24), M(48, 0), A(31, -16), CYCLE4, 1, true}}};
// The two groups are stacked: the first covers height offsets 0 to 31 with the object's facing,
// the second 32 to 63 with a random flip.
const breakable B_060732E4{vs::F_060732E4,
                           false,
                           true,
                           {0, -16, 0, 16, 16, 16},
                           4,
                           67,
                           REMOVE,
                           0,
                           false,
                           2,
                           {{4, A(31, -16), A(31, 0), A(31, -16), STEP, 1, false},
                            {4, A(31, -16), A(31, 32), A(31, -16), STEP, 2, true}}};
// The object stays and becomes kind 16 with its points refilled. The X offsets run from -8 to 23,
// around the box's own X offset of 8.
const breakable B_06073920{vs::F_06073920,
                           true,
                           true,
                           {8, -48, 0, 16, 48, 16},
                           64,
                           67,
                           CHANGE,
                           16,
                           true,
                           1,
                           {{6, A(31, -8), A(31, 64), A(31, -16), STEP, 4, true}}};
const breakable B_06073E30{vs::F_06073E30,
                           true,
                           true,
                           {8, -32, 0, 16, 32, 16},
                           64,
                           67,
                           REMOVE,
                           0,
                           false,
                           1,
                           {{16, A(31, -8), A(63, 0), A(31, -16), STEP, 1, true}}};
// HALF gives each pattern to two neighbouring pieces: the six take +2, +2, +3, +3, +4, +4.
const breakable B_06074204{vs::F_06074204,
                           false,
                           false,
                           {0, -16, 0, 32, 16, 32},
                           1,
                           68,
                           REMOVE,
                           0,
                           false,
                           2,
                           {fixed(0, 0, 1, true), {6, A(63, -32), A(31, 0), A(63, -32), HALF, 2, true}}};
const breakable B_0607473C{vs::F_0607473C,
                           false,
                           false,
                           {0, -8, 0, 24, 8, 16},
                           8,
                           68,
                           REMOVE,
                           0,
                           false,
                           3,
                           {fixed(-8, 0, 13, true), fixed(8, 0, 13, true), fixed(8, 0, 14, true)}};
const breakable B_0607492C{
    vs::F_0607492C,
    false,
    false,
    {0, -16, 0, 16, 16, 16},
    8,
    68,
    REMOVE,
    0,
    false,
    4,
    {fixed(8, 8, 9, true), fixed(-8, 0, 10, true), fixed(-16, 8, 11, true), fixed(16, 0, 11, true)}};
// Seven groups fill `g` completely; another group in this row needs a larger array.
const breakable B_06074B90{vs::F_06074B90,
                           false,
                           false,
                           {0, -8, 0, 32, 8, 16},
                           8,
                           68,
                           REMOVE,
                           0,
                           false,
                           7,
                           {fixed(16, 0, 8, true), fixed(0, 0, 9, true), fixed(0, 0, 10, true),
                            fixed(16, 0, 10, true), fixed(-16, 0, 11, true), fixed(-8, 0, 11, true),
                            fixed(-8, 0, 12, true)}};
const breakable B_06074ED8{
    vs::F_06074ED8,
    false,
    false,
    {0, -8, 0, 24, 8, 16},
    8,
    68,
    REMOVE,
    0,
    false,
    4,
    {fixed(16, 0, 7, true), fixed(0, 0, 8, true), fixed(-16, 0, 9, true), fixed(16, 0, 9, true)}};
// Both groups scatter over the same ranges and differ only in the pattern, +1 against +2.
const breakable B_06075114{vs::F_06075114,
                           false,
                           false,
                           {0, -16, 0, 16, 16, 16},
                           4,
                           0,
                           REMOVE,
                           0,
                           false,
                           2,
                           {{4, A(31, -16), A(31, 0), A(31, -16), STEP, 1, false},
                            {4, A(31, -16), A(31, 0), A(31, -16), STEP, 2, false}}};
// The object becomes kind 1 without the nudge, so X and the points stay as they are when it
// breaks.
const breakable B_06075724{vs::F_06075724,
                           false,
                           false,
                           {0, -16, 0, 40, 16, 16},
                           0,
                           67,
                           CHANGE,
                           1,
                           false,
                           2,
                           {{4, M(80, -40), A(31, 0), A(31, -16), STEP, 1, true},
                            {4, M(80, -40), A(31, 0), A(31, -16), STEP, 2, true}}};

// Tells whether an offset passed through a random draw, and so whether X or height has a copy in
// the stack words.
bool drawn(const offset_rule &r) {
    return r.form != FIXED;
}

// The generic kind routine. R14 = the object, R13 = the spawn description, R12 = the piece number in
// its group, R11 = the group number, R10 = the box request; the drawn X and height offsets wait in two
// stack words while the next offsets are drawn. Return points lie at fixed distances after the entry.
void breakable_kind(sh2_ctx *c, const sh2_reloc *m, const breakable &b) {
    const uint32_t E = b.entry;
    // The same flag governs the save list, the stack words and their release at `out`; the three
    // must agree or the caller's registers come back from the wrong places.
    const bool frame = b.entry != vs::F_060721F0;  // that kind keeps no stack words and saves less
    const sh2_saves &saves = frame ? vs::SAVES_06071244 : vs::SAVES_060721F0;
    push_saves(c, saves);
    if (frame) c->r[15] -= 8;
    c->r[14] = c->r[4];
    c->r[13] = bss(m, vs::SPAWN_REQUEST);
    c->r[10] = bss(m, vs::BOX_DESCRIPTION);
    // Pinning comes before the box is entered, so the box and any debris start from the spawn
    // position.
    if (b.pinned) {
        wr32(c->r[14] + obj::X, rd32(c->r[14] + 212));
        wr32(c->r[14] + obj::HEIGHT, rd32(c->r[14] + 216));
    }
    wr8(c->r[10] + 4, 0);
    // Six consecutive words from +6 to +16: three offsets, then three sizes.
    for (uint32_t k = 0; k < 6; ++k) wr16(c->r[10] + 6 + 2 * k, (uint16_t)b.box[k]);
    c->r[4] = c->r[14];
    c->r[5] = c->r[10];
    // The box is entered before the points are tested, so the object still has its box on the
    // frame in which it breaks.
    GCALL(c, img(m, vs::F_0606F7B0), img(m, E + 0x3C));
    if (b.list4) {
        c->r[4] = c->r[14];
        c->r[5] = c->r[10];
        GCALL(c, img(m, vs::F_0606F970), img(m, E + 0x46));
    }
    // Points of exactly 0 leave the object whole. This jump also passes over the rest of the body,
    // so a new initialised local at function level between here and `out` would not compile.
    if ((int32_t)rds16(c->r[14] + obj::POINTS) >= 0) goto out;
    if (b.charge != 0) {
        const uint32_t hitter = rd32(c->r[14] + 204);
        // A 16-bit subtraction without a floor: a score of 2 charged 4 becomes 0xFFFE.
        if (hitter != 0) wr16(hitter + act::SCORE, rd16(hitter + act::SCORE) - b.charge);
    }
    if (b.sound != 0) {
        c->r[4] = b.sound;
        GCALL(c, k0::F_060082B4, img(m, E + 0x5E));
    }
    // The counters live in R11 and R12, so the routines called inside have to preserve these
    // registers or the loops lose their place.
    for (c->r[11] = 0; c->r[11] < b.groups; ++c->r[11]) {
        for (c->r[12] = 0; c->r[12] < b.g[c->r[11]].pieces; ++c->r[12]) {
            const group &g = b.g[c->r[11]];
            const offset_rule *rule[3] = {&g.dx, &g.dy, &g.dz};
            int32_t off[3];
            // The draws are consumed in a fixed order: X, height and depth offsets, three speeds,
            // then the flip. A piece with three drawn offsets and a flip takes seven; reordering
            // them would give every later use of the generator different numbers.
            for (uint32_t a = 0; a < 3; ++a) {
                const offset_rule &r = *rule[a];
                if (!drawn(r)) {
                    // A fixed offset makes no call, so it leaves the random sequence untouched.
                    off[a] = r.add + r.step * (int32_t)c->r[12];
                    continue;
                }
                GCALL(c, k0::F_06012336, img(m, E + 0x70 + 8 * a));
                if (r.form == MOD) {
                    // The remainder routine takes the dividend in R1 and the divisor in R0. A draw
                    // of 200 under M(80, -40) leaves 40 and yields 0.
                    c->r[1] = c->r[0];
                    c->r[0] = r.n;
                    GCALL(c, k0::F_0601B86C, img(m, E + 0x74 + 8 * a));
                    c->r[0] += (uint32_t)(int32_t)r.add;
                } else {
                    // A draw of 200 under A(31, -16) leaves 8 and yields -8.
                    c->r[0] = (c->r[0] & r.n) + (uint32_t)(int32_t)r.add;
                }
                // Depth is drawn last and no further offset draw follows, so it needs no stack
                // word.
                if (a < 2) wr32(c->r[15] + 4 * a, c->r[0]);
                off[a] = (int32_t)c->r[0];
                // Earlier offsets are taken again from the stack after each draw, so the guest's
                // memory decides the value. Fixed ones were not stored there and must be skipped.
                for (uint32_t p = 0; p < a; ++p)
                    if (drawn(*rule[p])) off[p] = (int32_t)rd32(c->r[15] + 4 * p);
            }
            const uint32_t o = c->r[14], q = c->r[13];
            // Facing 0 gives -1 and facing 1 gives +1, in wrapping unsigned arithmetic. As the
            // product is subtracted, a positive X offset raises X at facing 0 and lowers it at
            // facing 1.
            const uint32_t dir = 2u * (uint32_t)rds8(o + obj::FACING) - 1u;
            wr32(q + 4, rd32(o + obj::X) - ((dir * (uint32_t)off[0] * rds16(o + obj::SCALE_X)) << 8));
            // Subtracted like X but not mirrored: a positive offset lowers the stored height. With
            // a scale of 256, an offset of 24 comes to 24 << 16.
            wr32(q + 8, rd32(o + obj::HEIGHT) - (((uint32_t)off[1] * rds16(o + obj::SCALE_Y)) << 8));
            // Depth is added, unmirrored, and uses SCALE where the other two axes have scales of
            // their own.
            wr32(q + 12, rd32(o + obj::DEPTH) + (((uint32_t)off[2] * rds16(o + obj::SCALE)) << 8));
            GCALL(c, k0::F_06012336, img(m, E + 0x90));
            // 18 random bits centred on zero: the speed lies between -0x20000 and 0x1FFFF.
            wr32(c->r[13] + 16, (c->r[0] & 0x3FFFFu) - 0x20000u);
            GCALL(c, k0::F_06012336, img(m, E + 0x98));
            // The height speed has one sign only, from -0x20000 down to -0x5FFFF, so no piece
            // starts at rest or in the opposite direction.
            wr32(c->r[13] + 20, 0u - 0x20000u - (c->r[0] & 0x3FFFFu));
            GCALL(c, k0::F_06012336, img(m, E + 0xA0));
            wr32(c->r[13] + 24, (c->r[0] & 0x3FFFFu) - 0x20000u);
            wr32(c->r[13] + 28, 0);
            wr32(c->r[13] + 32, 0x3800);
            wr32(c->r[13] + 36, 0);
            wr16(c->r[13] + 42, rd16(c->r[14] + obj::SCALE));
            wr16(c->r[13] + 46, 0);
            wr8(c->r[13] + 54, 0);
            {
                const group &h = b.g[c->r[11]];
                // The pattern byte is sign-extended before `k` is added, and the store keeps the
                // low eight bits of the sum.
                const uint32_t base = (uint32_t)rds8(c->r[14] + obj::BOX_PATTERN) + (uint32_t)(int32_t)h.k;
                switch (h.pattern) {
                case STEP: wr8(c->r[13] + 52, base); break;
                case TEN: wr8(c->r[13] + 52, 10); break;
                case HALF: wr8(c->r[13] + 52, base + c->r[12] / 2); break;
                case CYCLE4:
                    // Signed remainder of the piece number by 4, so piece 5 gets 1. The sum is
                    // built after the call from the object's current pattern byte and not from
                    // `base`.
                    c->r[1] = c->r[12];
                    c->r[0] = 4;
                    GCALL(c, k0::F_0601B7A4, img(m, E + 0xB0));
                    wr8(c->r[13] + 52, (uint32_t)rds8(c->r[14] + obj::BOX_PATTERN) +
                                           (uint32_t)(int32_t)b.g[c->r[11]].k + c->r[0]);
                    break;
                }
            }
            if (b.g[c->r[11]].random_flip) {
                GCALL(c, k0::F_06012336, img(m, E + 0xB8));
                // The two low bits give four flips, 0 to 3. Groups without the random flip skip
                // this draw as well as its value.
                wr8(c->r[13] + 55, c->r[0] & 3u);
            } else {
                wr8(c->r[13] + 55, rd8(c->r[14] + obj::FACING));
            }
            c->r[4] = c->r[13];
            // R13 points at one static description reused by all pieces, so it has to be complete
            // before this call and is filled anew for the next piece.
            GCALL(c, img(m, vs::F_0607116C), img(m, E + 0xC8));
        }
    }
    // Both endings come after the debris loop, because each piece reads the object's position,
    // scale, facing and pattern; changing the pattern sooner would shift the debris patterns too.
    if (b.end == REMOVE) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_06071150), img(m, E + 0xD6));
        // The state is set only after F_06071150 has run on the object.
        wr16(c->r[14] + obj::STATE, 2);
    } else {
        const uint32_t o = c->r[14];
        wr8(o + obj::STEP, b.new_kind);
        wr8(o + obj::BOX_PATTERN, (uint32_t)rds8(o + obj::BOX_PATTERN) + 3);
        // Takes the pattern after it was raised, so the order of these two stores matters: 5
        // becomes 8 in both places, here widened to an unsigned word.
        wr16(o + 24, rd8(o + obj::BOX_PATTERN));
        if (b.nudge) {
            wr32(o + obj::X, rd32(o + obj::X) + 16);
            wr16(o + obj::POINTS, rd16(o + 244));
        }
        const uint32_t p = rd32(o + obj::PARENT);
        // An object without a parent has no placement entry to update, and the change then stays
        // in the object alone.
        if (p != 0) {
            // FRAME_TIMER serves as the index of the placement entry here, with 16 bytes per
            // entry: index 3 lies 48 bytes into the table that the parent's +8 points to.
            const uint32_t e = rd32(p + 8) + ((uint32_t)rds16(o + obj::FRAME_TIMER) << 4);
            // Kind and pattern are copied back into the entry, so the placement data describes the
            // broken form as well.
            wr16(e + 6, rd8(o + obj::STEP));
            wr16(e + 8, rd8(o + obj::BOX_PATTERN));
        }
    }
out:
    if (frame) c->r[15] += 8;
    pop_saves(c, saves);
    RTS(c);
}

}  // namespace

// The entry points from here on only bind a registered address to its row. The address in SH2_BODY
// and the row's `entry` must be the same, since the return points are derived from the row and the
// entry argument is ignored.
SH2_BODY(eng_06071244, vs::F_06071244)
void eng_06071244(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    breakable_kind(c, m, B_06071244);
}
SH2_BODY(eng_060716C0, vs::F_060716C0)
void eng_060716C0(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    breakable_kind(c, m, B_060716C0);
}
SH2_BODY(eng_06071A24, vs::F_06071A24)
void eng_06071A24(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    breakable_kind(c, m, B_06071A24);
}
SH2_BODY(eng_06071E4C, vs::F_06071E4C)
void eng_06071E4C(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    breakable_kind(c, m, B_06071E4C);
}
// The one entry whose row selects the shorter save list and no stack words.
SH2_BODY(eng_060721F0, vs::F_060721F0)
void eng_060721F0(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    breakable_kind(c, m, B_060721F0);
}
SH2_BODY(eng_060722AC, vs::F_060722AC)
void eng_060722AC(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    breakable_kind(c, m, B_060722AC);
}
SH2_BODY(eng_06072930, vs::F_06072930)
void eng_06072930(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    breakable_kind(c, m, B_06072930);
}
SH2_BODY(eng_06072E9C, vs::F_06072E9C)
void eng_06072E9C(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    breakable_kind(c, m, B_06072E9C);
}
SH2_BODY(eng_060732E4, vs::F_060732E4)
void eng_060732E4(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    breakable_kind(c, m, B_060732E4);
}
SH2_BODY(eng_06073920, vs::F_06073920)
void eng_06073920(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    breakable_kind(c, m, B_06073920);
}
SH2_BODY(eng_06073E30, vs::F_06073E30)
void eng_06073E30(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    breakable_kind(c, m, B_06073E30);
}
SH2_BODY(eng_06074204, vs::F_06074204)
void eng_06074204(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    breakable_kind(c, m, B_06074204);
}
SH2_BODY(eng_0607473C, vs::F_0607473C)
void eng_0607473C(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    breakable_kind(c, m, B_0607473C);
}
SH2_BODY(eng_0607492C, vs::F_0607492C)
void eng_0607492C(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    breakable_kind(c, m, B_0607492C);
}
SH2_BODY(eng_06074B90, vs::F_06074B90)
void eng_06074B90(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    breakable_kind(c, m, B_06074B90);
}
SH2_BODY(eng_06074ED8, vs::F_06074ED8)
void eng_06074ED8(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    breakable_kind(c, m, B_06074ED8);
}
SH2_BODY(eng_06075114, vs::F_06075114)
void eng_06075114(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    breakable_kind(c, m, B_06075114);
}
SH2_BODY(eng_06075724, vs::F_06075724)
void eng_06075724(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    breakable_kind(c, m, B_06075724);
}
