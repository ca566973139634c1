// The attribute gauge of an experience-page row (32 segments: base, further addend, assigned points,
// then empty outlines up to 32) and the attribute cap that keeps every attribute of a character record
// at 32 or less by lowering its assigned-point byte.
#include "guest/exp/exp.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

namespace {

// R14 = the row task record, R13 = the segment's x, R12 = the segment counter (signed 16 bits), R11 =
// the group (0 base, 1 further addend, 2 assigned points), R10 = the outline count. The vertex array
// {x << 16 | y} x 4 lies at R15.
constexpr uint32_t GROUP_BYTE[3] = {16, 24, 20};  // record offsets of the byte addresses
constexpr uint32_t GROUP_COLOUR[3] = {0x31, 0x33, 0x32};

void set_xs(sh2_ctx *c) {
    wr16(c->r[15], c->r[13]);
    wr16(c->r[15] + 4, c->r[13] + 4);
    wr16(c->r[15] + 8, c->r[13] + 4);
    wr16(c->r[15] + 12, c->r[13]);
}

void gauge(sh2_ctx *c) {
    push_saves(c, xp::SAVES_0606129E);
    c->r[15] -= 16;
    c->r[14] = c->r[4];
    c->r[13] = rds16(c->r[14] + 8) + 88;
    wr16(c->r[15] + 2, rds16(c->r[14] + 10) + 2);
    wr16(c->r[15] + 6, rds16(c->r[14] + 10) + 2);
    wr16(c->r[15] + 10, rds16(c->r[14] + 10) + 14);
    wr16(c->r[15] + 14, rds16(c->r[14] + 10) + 14);
    c->r[11] = 0;
group:
    c->r[12] = 0;
filled:
    if ((int32_t)sx16(c->r[12]) >= (int32_t)rd8(rd32(c->r[14] + GROUP_BYTE[c->r[11]]))) goto next_group;
    set_xs(c);
    c->r[4] = 256;
    c->r[5] = 0x00C0;
    c->r[6] = GROUP_COLOUR[c->r[11]];
    c->r[7] = c->r[15];
    push(c, 0);
    GCALL(c, k0::F_0600AB18, 0x06061330u);
    c->r[15] += 4;
    c->r[13] += 6;
    c->r[12] = sx16(c->r[12] + 1);
    goto filled;
next_group:
    c->r[11] += 1;
    if (c->r[11] < 3) goto group;
    c->r[10] = sx16(32 - rd8(rd32(c->r[14] + 16)) - rd8(rd32(c->r[14] + 20)) - rd8(rd32(c->r[14] + 24)));
    c->r[12] = 0;
empty:
    if ((int32_t)sx16(c->r[12]) >= (int32_t)c->r[10]) goto out;
    set_xs(c);
    c->r[4] = 256;
    c->r[5] = 0x00C0;
    c->r[6] = 0x34;
    c->r[7] = c->r[15];
    push(c, 0);
    GCALL(c, k0::F_0600AA64, 0x060613FCu);
    c->r[15] += 4;
    c->r[13] += 6;
    c->r[12] = sx16(c->r[12] + 1);
    goto empty;
out:
    c->r[15] += 16;
    pop_saves(c, xp::SAVES_0606129E);
    RTS(c);
}

// The cap, a leaf: R7 = the attribute, R6 = the record + attribute; the three bytes are added signed.
void cap(sh2_ctx *c) {
    for (c->r[7] = 0; c->r[7] < 6; ++c->r[7]) {
        c->r[6] = c->r[4] + c->r[7];
        c->r[0] = rds8(c->r[6] + 27);
        c->r[2] = rds8(c->r[6] + 15);
        c->r[3] = rds8(c->r[6] + 21);
        c->r[5] = c->r[0] + c->r[2] + c->r[3];
        if ((c->r[5] & 0xFFu) > 32) wr8(c->r[6] + 21, c->r[3] - (c->r[5] + 224));
    }
    RTS(c);
}

}  // namespace

SH2_ENTRY void exp_0606129E(sh2_ctx *c) {
    gauge(c);
}
SH2_ENTRY void exp_06061424(sh2_ctx *c) {
    cap(c);
}
