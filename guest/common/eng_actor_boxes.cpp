// Collision boxes: the boxes of an owner's current animation frame into lists 1 to 4, and the routines
// that enter one box described by the caller into one list. Every list counts at most 65 entries; a
// box offered to a full list is written into slot 65, which nothing reads.
#include "guest/common/eng.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

// v (s16) times the scale (s16) as a 32-bit product, shifted right arithmetically by 8.
uint32_t scaled(uint32_t v, uint32_t scale) {
    return (uint32_t)(((int32_t)(int16_t)(uint16_t)v * (int32_t)(int16_t)(uint16_t)scale) >> 8);
}

void count_up(uint32_t count_at) {
    uint32_t n = rd8(count_at) + 1;
    if (n > 65) n = 65;
    wr8(count_at, n);
}

struct frame_box_state {
    uint32_t owner, pos, ox, oy, oz;
    bool mirror_x, mirror_y;
};

// One box record at p into the list of count byte count_at and 20-byte array array_at. kind < 0: +4 is
// not written. deep: a depth half-size of 8 counts as 16.
void enter_frame_box(const frame_box_state &s, uint32_t p, uint32_t count_at, uint32_t array_at, int kind,
                     bool deep) {
    const uint32_t e = array_at + 20 * rd8(count_at);
    const uint32_t xs = rd16(s.pos + 46), ys = rd16(s.pos + 48), zs = rd16(s.pos + 44);
    uint32_t depth = rd8(p + 3);
    if (deep && depth == 8) depth = 16;
    wr32(e, s.owner);
    if (kind >= 0) wr8(e + 4, (uint32_t)kind);
    wr16(e + 12, scaled(rd8(p + 1), xs));
    wr16(e + 14, scaled(rd8(p + 2), ys));
    wr16(e + 16, scaled(depth, zs));
    const uint32_t dx = scaled(rd16(p + 4), xs), dy = scaled(rd16(p + 6), ys);
    wr16(e + 6, s.mirror_x ? s.ox - dx : s.ox + dx);
    wr16(e + 8, s.mirror_y ? s.oy - dy : s.oy + dy);
    wr16(e + 10, s.oz + scaled(rd16(p + 8), zs));
    count_up(count_at);
}

// The guest routine's state inside its list C and D groups: R4 the owner, R5 its position block, R6
// the next descriptor, R7 / R13 the list's count byte and array, R8 the Y mirror, R9 / R11 / R12 the
// depth, X and height origins, and its 24-byte frame at R15: +0 the descriptor, +4 list D's boxes so
// far less one, +8 list C's boxes so far less one (word) or list D's first descriptor byte, +12 the X
// mirror, +16 the groups, +20 list C's last-box bit.
frame_box_state tail_state(sh2_ctx *c) {
    frame_box_state s{};
    s.owner = c->r[4];
    s.pos = c->r[5];
    s.ox = c->r[11];
    s.oy = c->r[12];
    s.oz = c->r[9];
    s.mirror_x = rd32(c->r[15] + 12) != 0;
    s.mirror_y = c->r[8] != 0;
    return s;
}

// Entered inside the routine: 0606EF8C after a list-C box was entered and counted (T = the count went
// over 65, R6 at that box); 0606F05C inside a list-D box after its X and height half-sizes, R0 = its
// depth half-size byte (8 already made 16); 0606F09C at the same box's mirrored centre X after its
// depth half-size, R0 = the X origin, R1 = the offset, R2 = the X scale. The rest of the groups and the
// routine's end follow.
void frame_box_tail(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    const frame_box_state s = tail_state(c);
    const uint32_t f = c->r[15];
    if (entry == vs::F_0606EF8C) {
        c->r[6] += 10;
        if (c->t) wr8(c->r[7], c->r[14]);
        for (;;) {
            if (rd8(f + 20) != 0) break;
            wr16(f + 8, rd16(f + 8) + 1);
            if ((int16_t)rd16(f + 8) >= 4) break;
            wr32(f, c->r[6]);
            wr8(f + 20, rd8(c->r[6]) & 0x80u);
            enter_frame_box(s, c->r[6], c->r[7], c->r[13], (int)(rd8(c->r[6]) & 0x7Fu), true);
            c->r[6] += 10;
        }
        if ((rd32(f + 16) & 0x08u) == 0) goto end;
        c->r[13] = bss(m, vs::BOXES_4);
        c->r[7] = bss(m, vs::BOX_COUNTS) + 3;
        wr16(f + 4, 0);
    } else {
        // The rest of the list-D box that was entered part-way, then its count.
        const uint32_t p = c->r[6], e = c->r[13] + 20 * rd8(c->r[7]);
        const uint32_t zs = rd16(s.pos + 44);
        if (entry == vs::F_0606F05C) {
            wr8(f + 16, c->r[0]);
            wr16(e + 16, scaled(c->r[0] & 0xFFu, zs));
            c->r[0] = s.ox;
            c->r[1] = rd16(p + 4);
            c->r[2] = rd16(s.pos + 46);
        }
        const uint32_t dx = scaled(c->r[1], c->r[2]);
        wr16(e + 6, s.mirror_x || entry == vs::F_0606F09C ? c->r[0] - dx : c->r[0] + dx);
        const uint32_t dy = scaled(rd16(p + 6), rd16(s.pos + 48));
        wr16(e + 8, s.mirror_y ? s.oy - dy : s.oy + dy);
        wr16(e + 10, s.oz + scaled(rd16(p + 8), zs));
        count_up(c->r[7]);
        c->r[6] += 10;
        goto next_d;
    }
    for (;;) {
        wr32(f, c->r[6]);
        wr8(f + 8, rd8(c->r[6]));
        enter_frame_box(s, c->r[6], c->r[7], c->r[13], -1, true);
        c->r[6] += 10;
    next_d:
        if (rd8(f + 8) != 0) break;
        wr16(f + 4, rd16(f + 4) + 1);
        if ((int16_t)rd16(f + 4) >= 4) break;
    }
end:
    c->r[15] += 24;
    pop_saves(c, vs::SAVES_0606E87A);
    RTS(c);
}

}  // namespace

// 0606E87A (canonical): the boxes of the current animation frame of owner R4 (R5 its position block,
// R6 its animation block, R7 its box-table block) into lists 1 to 4 by the frame's groups 0x40, 0x20,
// 0x10 and 0x08 that the owner's mask +116 lets through, up to four boxes each; group 0x40 first copies
// the attack header into the owner and enters boxes only while the owner's +109 is non-zero. The
// origin is the owner's whole position plus the scaled frame offsets; facing and frame flip bits
// together decide the mirroring.
// 0606EF8C, 0606F05C and 0606F09C (TVS.BIN's) lie inside the list C and D groups: see frame_box_tail.
SH2_BODY(eng_0606E87A, vs::F_0606E87A, vs::F_0606EF8C, vs::F_0606F05C, vs::F_0606F09C)
void eng_0606E87A(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry != vs::F_0606E87A) {
        frame_box_tail(c, m, entry);
        return;
    }
    push_saves(c, vs::SAVES_0606E87A);
    frame_box_state s{};
    s.owner = c->r[4];
    s.pos = c->r[5];
    const uint32_t anim = c->r[6], boxes = c->r[7];
    const uint32_t flip = rd8(s.pos + 67) ^ rd8(anim + 17);
    s.mirror_x = flip & 1u;
    s.mirror_y = flip & 2u;
    s.ox = rd16(s.pos + 4) + scaled(rd16(anim + 4), rd16(s.pos + 46));
    s.oy = rd16(s.pos + 8) + scaled(rd16(anim + 6), rd16(s.pos + 48));
    s.oz = rd16(s.pos + 12);
    const uint32_t table = rd32(boxes);
    const uint32_t rec = table + rd16(table + 2 * rd8(anim + 15));
    const uint32_t flags = rd8(rec) & rd8(s.owner + 116);
    wr8(boxes + 8, rd8(rec + 1));
    uint32_t p = rec + 2;
    const uint32_t counts = bss(m, vs::BOX_COUNTS);
    if (flags & 0x40u) {
        wr16(s.owner + 104, rd16(p + 0));
        wr16(s.owner + 106, rd16(p + 2));
        wr8(s.owner + 109, rd8(p + 4));
        wr8(s.owner + 110, rd8(p + 5));
        wr8(s.owner + 111, rd8(p + 6));
        wr8(s.owner + 113, rd8(p + 7));
        wr8(s.owner + 112, rd8(p + 8));
        wr8(s.owner + 114, rd8(p + 9));
        wr8(s.owner + 115, rd8(p + 10));
        p += 12;
        for (int k = 0; k < 4; ++k) {
            if (rd8(s.owner + 109) == 0) break;
            enter_frame_box(s, p, counts + 0, bss(m, vs::BOXES_1), -1, false);
            p += 10;
            if (rd8(p - 10) != 0) break;
        }
    }
    if (flags & 0x20u) {
        for (int k = 0; k < 4; ++k) {
            enter_frame_box(s, p, counts + 1, bss(m, vs::BOXES_2), -1, false);
            p += 10;
            if (rd8(p - 10) != 0) break;
        }
    }
    if (flags & 0x10u) {
        for (int k = 0; k < 4; ++k) {
            enter_frame_box(s, p, counts + 2, bss(m, vs::BOXES_3), (int)(rd8(p) & 0x7Fu), true);
            p += 10;
            if (rd8(p - 10) & 0x80u) break;
        }
    }
    if (flags & 0x08u) {
        for (int k = 0; k < 4; ++k) {
            enter_frame_box(s, p, counts + 3, bss(m, vs::BOXES_4), -1, true);
            p += 10;
            if (rd8(p - 10) != 0) break;
        }
    }
    pop_saves(c, vs::SAVES_0606E87A);
    RTS(c);
}

namespace {

// One box list of the one-box routines: its count byte, array, entry size and canonical entry (whose
// division calls return at ret + 8 x n).
struct box_list {
    uint32_t count, array, size, ret;
};
const box_list LIST_1{vs::BOX_COUNTS + 0, vs::BOXES_1, 20, 0x0606F60Cu};
const box_list LIST_2{vs::BOX_COUNTS + 1, vs::BOXES_2, 20, 0x0606F44Cu};
const box_list LIST_3{vs::BOX_COUNTS + 2, vs::BOXES_3, 20, 0x0606F7CCu};
const box_list LIST_4{vs::BOX_COUNTS + 3, vs::BOXES_4, 20, 0x0606F98Cu};
const box_list LIST_5{vs::BOX_COUNTS + 4, vs::BOXES_5, 24, 0x0606F1F4u};

// The entry the count byte R6 selects in the array R7, of the list's size.
uint32_t slot(sh2_ctx *c, uint32_t size) {
    return c->r[7] + size * rd8(c->r[6]);
}

// One box of the description R5 for owner R4 into list L. Divisions go through the kernel (R1 / R0,
// toward zero) with R13 = 0x10000 and R14 = 0x100; R8 holds the partial centre across them.
// Where an appender is entered: at its head (after `pushed` saves), inside its frame at the mirrored
// owner's centre X (R6, R7, R13, R14 set, the entry's +0 and +4 written; with R1 = the X dividend
// already loaded for list 4), or at the height half-size with its product in MACL.
enum append_from : uint8_t { AT_START, AT_MIRRORED_X, AT_MIRRORED_X_R1, AT_HALF_Y };

void append_box(sh2_ctx *c, const sh2_reloc *m, const box_list &L, int pushed = 0, int from = AT_START) {
    static const uint16_t SCALE[3] = {166, 168, 164};
    uint32_t ret = L.ret;
    const uint32_t words = L.size == 24 ? 6 : 3;
    uint32_t k = 0;
    const bool mirrored = from == AT_MIRRORED_X || from == AT_MIRRORED_X_R1;
    if (from == AT_MIRRORED_X_R1) goto centre_x_loaded;
    if (from == AT_MIRRORED_X) goto centre_x;
    if (from == AT_HALF_Y) {
        ret += 56;
        k = 1;
        goto half_y;
    }
    push_saves(c, vs::SAVES_0606F5F0, pushed);
    c->r[6] = bss(m, L.count);
    c->r[7] = bss(m, L.array);
    c->r[13] = 0x10000;
    c->r[14] = 0x100;
    c->r[3] = slot(c, L.size);
    wr32(c->r[3], c->r[4]);
    wr8(c->r[3] + 4, rd8(c->r[5] + 4));
    if (L.size == 24) wr8(c->r[3] + 5, rd8(c->r[5] + 5));
centre_x:
    // Centre X: the whole X, plus or minus the scaled offset by the facing.
    c->r[1] = rd32(c->r[4] + 124);
centre_x_loaded:
    c->r[0] = c->r[13];
    GCALL(c, k0::F_0601B6A0, img(m, ret));
    ret += 8;
    c->r[8] = c->r[0];
    sh2_muls_w(c, rd16(c->r[5] + 6), rd16(c->r[4] + 166));
    c->r[1] = c->macl;
    c->r[0] = c->r[14];
    GCALL(c, k0::F_0601B6A0, img(m, ret));
    ret += 8;
    if (!mirrored && rd8(c->r[4] + 187) == 0)
        c->r[8] += c->r[0];
    else
        c->r[8] -= c->r[0];
    wr16(slot(c, L.size) + 6, c->r[8]);
    // Centre height and depth, never mirrored.
    for (k = 0; k < 2; ++k) {
        c->r[1] = rd32(c->r[4] + 128 + 4 * k);
        c->r[0] = c->r[13];
        GCALL(c, k0::F_0601B6A0, img(m, ret));
        ret += 8;
        c->r[8] = c->r[0];
        sh2_muls_w(c, rd16(c->r[5] + 8 + 2 * k), rd16(c->r[4] + (k == 0 ? 168 : 164)));
        c->r[1] = c->macl;
        c->r[0] = c->r[14];
        GCALL(c, k0::F_0601B6A0, img(m, ret));
        ret += 8;
        c->r[8] += c->r[0];
        wr16(slot(c, L.size) + 8 + 2 * k, c->r[8]);
    }
    // Half-sizes (and the second vector of list 5): X, height, depth scales.
    for (k = 0; k < words; ++k) {
        sh2_muls_w(c, rd16(c->r[5] + 12 + 2 * k), rd16(c->r[4] + SCALE[k % 3]));
    half_y:
        c->r[1] = c->macl;
        c->r[0] = c->r[14];
        GCALL(c, k0::F_0601B6A0, img(m, ret));
        ret += 8;
        wr16(slot(c, L.size) + 12 + 2 * k, c->r[0]);
    }
    c->r[4] = rd8(c->r[6]) + 1;
    wr8(c->r[6], c->r[4]);
    c->r[4] = rd8(c->r[6]);
    c->r[0] = 65;
    if (c->r[4] > c->r[0]) wr8(c->r[6], c->r[0]);
    c->r[4] = 65;
    pop_saves(c, vs::SAVES_0606F5F0);
    RTS(c);
}

}  // namespace

SH2_BODY(eng_0606F5F0, vs::F_0606F5F0)
void eng_0606F5F0(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    append_box(c, m, LIST_1);
}
// 0606F434: entered with R14 and R13 already pushed; 0606F474: the mirrored owner's centre X.
SH2_BODY(eng_0606F430, vs::F_0606F430, vs::F_0606F434, vs::F_0606F474)
void eng_0606F430(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_0606F474)
        append_box(c, m, LIST_2, 0, AT_MIRRORED_X);
    else
        append_box(c, m, LIST_2, entry == vs::F_0606F434 ? 2 : 0);
}
SH2_BODY(eng_0606F7B0, vs::F_0606F7B0)
void eng_0606F7B0(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    append_box(c, m, LIST_3);
}
// 0606F9C2: the mirrored owner's centre X, its dividend in R1; 0606F9C8 (TVS.BIN's) the same three
// instructions on, at the division with the entry's address in R3.
SH2_BODY(eng_0606F970, vs::F_0606F970, vs::F_0606F9C2, vs::F_0606F9C8)
void eng_0606F970(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    append_box(c, m, LIST_4, 0, entry == vs::F_0606F970 ? AT_START : AT_MIRRORED_X_R1);
}
// 0606F364: the height half-size from its product in MACL, then the rest.
SH2_BODY(eng_0606F1D8, vs::F_0606F1D8, vs::F_0606F364)
void eng_0606F1D8(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    append_box(c, m, LIST_5, 0, entry == vs::F_0606F364 ? AT_HALF_Y : AT_START);
}
