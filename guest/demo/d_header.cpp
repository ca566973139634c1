// The movie file header parse: checks the header at the buffer start, takes over the stream's
// parameters, scans the chunk table for the largest chunk the spill area must hold, lays the buffer
// out (header sectors, ring, trimmed spill area), checks the sound area and enters play state 3.
// R0 = 0, or -1 when too little has arrived (no error) or the header was refused (an error reported).
// S is kept in the routine's local word; R13 = 0, then the largest chunk; R2 = 8 on entry.
#include "guest/demo/demo.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

namespace {

uint32_t player(sh2_ctx *c) {
    return rd32(c->r[15]);
}
uint32_t sfield(sh2_ctx *c, uint32_t off) {
    return rd32(player(c) + off);
}
uint32_t cfield(sh2_ctx *c, uint32_t off) {
    return rd32(player(c) + demo::CONTROL + off);
}
void set_c(sh2_ctx *c, uint32_t off, uint32_t v) {
    wr32(player(c) + demo::CONTROL + off, v);
}
uint32_t hdr(sh2_ctx *c) {
    return sfield(c, demo::HEADER_PTR);
}

void header_parse(sh2_ctx *c, bool chained) {
    if (!chained) {
        c->r[2] = 8;
        push(c, c->r[13]);
        c->r[13] = 0;
        push(c, c->pr);
    }
    push_saves(c, demo::SAVES_060620EE, 2);
    c->r[15] -= 4;
    wr32(c->r[15], rd32(c->r[4]));
    if (cfield(c, 84) < c->r[2]) goto fail;
    if (rd32(sfield(c, 4)) != demo::MAGIC_FILM) {
        c->r[4] = 0x303;
        GCALL(c, demo::F_06061600, 0x0606212Cu);
        goto fail;
    }
    set_c(c, 20, rd32(hdr(c) + 4));
    if (cfield(c, 20) > cfield(c, 112)) {
        c->r[4] = 0x302;
        GCALL(c, demo::F_06061600, 0x06062148u);
        goto fail;
    }
    if (cfield(c, 84) < cfield(c, 20)) goto fail;
    set_c(c, 108, (cfield(c, 20) + 0x7FFu) & 0xFFFFF800u);
    set_c(c, 124, rd32(hdr(c) + 40) != 0 ? sfield(c, 24) : 0);
    set_c(c, 44, rd32(hdr(c) + 24) == 0 ? 1 : 0);
    set_c(c, 48, cfield(c, 124) == 0 ? 1 : 0);
    set_c(c, 72, 0);
    c->r[13] = 0;
    for (uint32_t i = 1; (int32_t)i < (int32_t)rd32(hdr(c) + 60); ++i) {
        const uint32_t e = hdr(c) + 64 + 16 * i;
        const bool audio = rd32(e + 8) == 0xFFFFFFFFu;
        if (audio) set_c(c, 72, i);
        if ((audio || rd32(hdr(c) + 24) != demo::RAW_VIDEO) && (int32_t)rd32(e + 4) > (int32_t)c->r[13])
            c->r[13] = rd32(e + 4);
    }
    if (cfield(c, 48) != 0) set_c(c, 72, 0x7FFFFFFFu);
    if (cfield(c, 116) < c->r[13]) {
        c->r[4] = 0x301;
        GCALL(c, demo::F_06061600, 0x060621F2u);
        goto fail;
    }
    set_c(c, 116, cfield(c, 116) - ((cfield(c, 116) - c->r[13]) & 0xFFFFF800u));
    {
        const uint32_t first = rd32(hdr(c) + 64 + 4);
        const uint32_t big = (int32_t)c->r[13] >= (int32_t)first ? c->r[13] : first;
        if (sfield(c, 8) < cfield(c, 108) + cfield(c, 116) + big) {
            c->r[4] = 0x302;
            GCALL(c, demo::F_06061600, 0x0606222Au);
            goto fail;
        }
    }
    set_c(c, 112, sfield(c, 8) - cfield(c, 116) - cfield(c, 108));
    set_c(c, 100, sfield(c, 4) + cfield(c, 108));
    set_c(c, 104, cfield(c, 100) + cfield(c, 112));
    if (cfield(c, 52) == 0) set_c(c, 52, rds8(hdr(c) + 36));
    set_c(c, 140, rd32(hdr(c) + 40) >> 16);
    if (cfield(c, 124) != 0) {
        c->macl = cfield(c, 140) * 750u;
        c->r[1] = c->macl;
        c->r[0] = 1000;
        GCALL(c, k0::F_0601BBE0, 0x06062282u);
        if (sfield(c, 40) < c->r[0]) {
            c->r[4] = 0x304;
            GCALL(c, demo::F_06061600, 0x06062292u);
            goto fail;
        }
        if ((sfield(c, 40) & 0xFFFu) != 0 || (sfield(c, 40) >> 12) < 2 || sfield(c, 40) >= 0x11000u) {
            c->r[4] = 0x305;
            GCALL(c, demo::F_06061600, 0x060622B6u);
            goto fail;
        }
    }
    set_c(c, 128, rd8(hdr(c) + 38) == 8 ? sfield(c, 40) : 2 * sfield(c, 40));
    set_c(c, 132, (cfield(c, 128) & ~1u) + sfield(c, 36));
    set_c(c, 88, cfield(c, 88) + cfield(c, 20));
    set_c(c, 96, cfield(c, 96) + cfield(c, 20));
    set_c(c, 4, 3);
    c->r[0] = 0;
    goto out;
fail:
    c->r[0] = 0xFFFFFFFFu;
out:
    c->r[15] += 4;
    pop_saves(c, demo::SAVES_060620EE);
    RTS(c);
}

}  // namespace

SH2_ENTRY void demo_060620EE(sh2_ctx *c) {
    header_parse(c, false);
}
SH2_ENTRY void demo_060620F6(sh2_ctx *c) {
    header_parse(c, true);
}
