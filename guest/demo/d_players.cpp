// Movie player records: creation in a free slot of the library (the creation record copied, the
// control block's tags and start values, the ring and its spill area), destruction, the accessors,
// the argument-checking forwarders to the setters and the PCM transfer-mode setter.
#include "guest/demo/demo.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

namespace {

uint32_t slot_bits(uint32_t i) {
    return rd32(demo::SLOT_BITS + 4 * i);
}

// Creation: R4 = S, R5 = its size, R6 = the creation record. R14 = S, R13 = the record, R12 = the
// slot; R11 = C.
void create(sh2_ctx *c) {
    push_saves(c, demo::SAVES_06061878);
    c->r[14] = c->r[4];
    c->r[13] = c->r[6];
    if (rd32(demo::LIB_MAGIC) != demo::LIB_STARTED) {
        c->r[4] = 0x103;
        GCALL(c, demo::F_06061600, 0x06061898u);
        goto fail;
    }
    for (c->r[12] = 0; c->r[12] < 32; ++c->r[12])
        if ((rd32(demo::SLOT_MASK) & slot_bits(c->r[12])) == 0) break;
    if (c->r[12] >= 32) {
        c->r[4] = 0x101;
        GCALL(c, demo::F_06061600, 0x060618C4u);
        goto fail;
    }
    c->r[1] = c->r[14] + 4;
    c->r[2] = c->r[13];
    c->r[0] = 52;
    GCALL(c, k0::F_0601BC88, 0x060618D4u);
    c->r[11] = c->r[14] + demo::CONTROL;
    wr32(c->r[14] + demo::HEADER_PTR, rd32(c->r[13]));
    wr32(c->r[14], 0x574F524Bu);
    wr32(c->r[11], 0x53544154u);
    wr32(c->r[11] + 80, 0x52494E47u);
    wr32(c->r[11] + 120, 0x41554449u);
    wr32(c->r[11] + 176, 0x4E455854u);
    wr32(c->r[11] + 188, 0x43505043u);
    wr32(c->r[11] + 260, 0x54494D45u);
    wr32(c->r[11] + 280, 0x45525220u);
    wr32(c->r[11] + 4, 0);
    wr32(c->r[11] + 84, 0);
    wr32(c->r[11] + 88, 0);
    wr32(c->r[11] + 92, rd32(c->r[13]));
    wr32(c->r[11] + 96, rd32(c->r[13]));
    wr32(c->r[11] + 116, (rd32(c->r[13] + 4) & 0x7FFu) | 0xB000u);
    if (rd32(c->r[13] + 4) <= rd32(c->r[11] + 116) + 0x800u) {
        c->r[4] = 0x102;
        GCALL(c, demo::F_06061600, 0x0606194Au);
        goto fail;
    }
    wr32(c->r[11] + 112, rd32(c->r[13] + 4) - rd32(c->r[11] + 116));
    wr32(c->r[11] + 100, rd32(c->r[13]));
    wr32(c->r[11] + 104, rd32(c->r[11] + 100) + rd32(c->r[11] + 112));
    static constexpr uint32_t zero_a[] = {8, 12, 16, 24, 28, 32, 52, 56, 60, 64};
    static constexpr uint32_t zero_b[] = {144, 148, 152, 156, 160, 172, 180, 184};
    for (uint32_t off : zero_a) wr32(c->r[11] + off, 0);
    wr32(c->r[11] + 68, 21);
    wr32(c->r[11] + 72, 0);
    wr32(c->r[11] + 76, 8);
    wr32(c->r[11] + 136, rd32(c->r[13] + 32));
    for (uint32_t off : zero_b) wr32(c->r[11] + off, 0);
    wr32(c->r[11] + 192, 1);
    wr32(c->r[11] + 196, 0);
    wr32(c->r[11] + 276, 0);
    for (uint32_t off = 284; off <= 308; off += 4) wr32(c->r[11] + off, 0);
    wr32(demo::SLOT_MASK, rd32(demo::SLOT_MASK) | slot_bits(c->r[12]));
    wr32(demo::SLOT_TABLE + 4 * c->r[12], c->r[14]);
    c->r[0] = demo::SLOT_TABLE + 4 * c->r[12];
    pop_saves(c, demo::SAVES_06061878);
    RTS(c);
fail:
    c->r[0] = 0;
    pop_saves(c, demo::SAVES_06061878);
    RTS(c);
}

// Destruction: R4 = the handle. R14 = the handle, R13 = its slot.
void destroy(sh2_ctx *c) {
    push_saves(c, demo::SAVES_06061A3A);
    c->r[14] = c->r[4];
    if (rd32(demo::LIB_MAGIC) != demo::LIB_STARTED) {
        c->r[4] = 0x103;
        GCALL(c, demo::F_06061600, 0x06061A56u);
        goto out;
    }
    c->r[13] = (c->r[14] - demo::SLOT_TABLE) >> 2;
    if ((rd32(demo::SLOT_MASK) & slot_bits(c->r[13])) == 0) {
        c->r[4] = 0x201;
        GCALL(c, demo::F_06061600, 0x06061A7Eu);
        goto out;
    }
    c->r[4] = c->r[14];
    GCALL(c, demo::F_06061E2C, 0x06061A8Au);
    wr32(demo::SLOT_MASK, rd32(demo::SLOT_MASK) & ~slot_bits(c->r[13]));
    if (rd32(demo::SLOT_MASK) == 0) wr32(demo::FRAME_COUNT, 0);
    c->r[0] = rd32(demo::SLOT_MASK);
out:
    pop_saves(c, demo::SAVES_06061A3A);
    RTS(c);
}

// A forwarder: a null handle fails with 0x504 (the report's return is the forwarder's), otherwise
// the target continues with R4 and R5 as given.
void forward(sh2_ctx *c, uint32_t target) {
    if (c->r[4] == 0) {
        c->r[4] = 0x504;
        GJUMP(c, demo::F_06061600);
    }
    GJUMP(c, target);
}

// The transfer mode R5 of the handle R4; mode 2 is reported (0x801) and stored all the same.
void transfer_mode(sh2_ctx *c) {
    push_saves(c, demo::SAVES_060616AC);
    c->r[14] = c->r[4];
    c->r[13] = c->r[5];
    if (c->r[13] == 2) {
        c->r[4] = 0x801;
        GCALL(c, demo::F_06061600, 0x060616BCu);
    }
    wr32(rd32(c->r[14]) + demo::CONTROL + 192, c->r[13]);
    pop_saves(c, demo::SAVES_060616AC);
    RTS(c);
}

// Start operation: play state 2; R4 = C, R3 = 2 afterwards, R0 untouched.
void start_op(sh2_ctx *c) {
    c->r[4] = rd32(c->r[4]) + demo::CONTROL;
    c->r[3] = 2;
    wr32(c->r[4] + 4, c->r[3]);
    RTS(c);
}

}  // namespace

SH2_ENTRY void demo_06061186(sh2_ctx *c) {
    forward(c, demo::F_060624D0);
}
SH2_ENTRY void demo_06061204(sh2_ctx *c) {
    if (c->r[4] == 0)
        forward(c, 0);
    else
        forward(c, rd32(rd32(c->r[4]) + demo::SOURCE_MODE_OP));
}
SH2_ENTRY void demo_06061234(sh2_ctx *c) {
    forward(c, demo::F_06062532);
}
SH2_ENTRY void demo_060616AC(sh2_ctx *c) {
    transfer_mode(c);
}
SH2_ENTRY void demo_06061878(sh2_ctx *c) {
    create(c);
}
SH2_ENTRY void demo_06061A3A(sh2_ctx *c) {
    destroy(c);
}

// R0 = S+4, the address of the parameter area (the creation record's copy).
SH2_ENTRY void demo_06061CB4(sh2_ctx *c) {
    c->r[0] = rd32(c->r[4]) + 4;
    RTS(c);
}
// R0 = C.
SH2_ENTRY void demo_06061CBA(sh2_ctx *c) {
    c->r[0] = rd32(c->r[4]) + demo::CONTROL;
    RTS(c);
}
// R4 = S, R0 = the movie header pointer.
SH2_ENTRY void demo_06061CC0(sh2_ctx *c) {
    c->r[4] = rd32(c->r[4]);
    c->r[0] = rd32(c->r[4] + demo::HEADER_PTR);
    RTS(c);
}
// The return's delay-slot load, then the start operation.
SH2_ENTRY void demo_06061CC6(sh2_ctx *c) {
    c->r[0] = rd32(c->r[4] + c->r[0]);
    start_op(c);
}
SH2_ENTRY void demo_06061CC8(sh2_ctx *c) {
    start_op(c);
}
