// Movie sources: a player created on a vrn file (streamed sector-wise into the ring by no-wait reads,
// with a blocking read besides) or on memory (the caller fills the ring), the source operations kept
// in the player record, and the destruction of either kind. R14 = the handle (S = M32[R14]).
#include "guest/common/idioms.h"
#include "guest/demo/demo.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

namespace {

uint32_t S(sh2_ctx *c) {
    return rd32(c->r[14]);
}
uint32_t sf(sh2_ctx *c, uint32_t off) {
    return rd32(S(c) + off);
}
void set_sf(sh2_ctx *c, uint32_t off, uint32_t v) {
    wr32(S(c) + off, v);
}

bool params_ok(uint32_t p) {
    if (p == 0) return false;
    for (uint32_t k = 0; k < 6; ++k)
        if (rd32(p + 4 * k) == 0) return false;
    return true;
}

// The creation record's builder call: R5..R7 and three stack words from the parameter block R14.
// Leaves R0 = the handle or 0.
#define BUILD_AND_CREATE(c, ret)                                                                             \
    do {                                                                                                     \
        (c)->r[5] = rd32((c)->r[14]);                                                                        \
        (c)->r[6] = rd32((c)->r[14] + 4);                                                                    \
        (c)->r[7] = rd32((c)->r[14] + 8);                                                                    \
        push((c), rd32((c)->r[14] + 20));                                                                    \
        push((c), rd32((c)->r[14] + 16));                                                                    \
        push((c), rd32((c)->r[14] + 12));                                                                    \
        GCALL((c), demo::F_060606DE, (ret));                                                                 \
        (c)->r[15] += 12;                                                                                    \
    } while (0)

// File creation: R4 = the parameter block, R5 = the file handle. R14 = the block, then the handle;
// R13 = the file handle. 06060606 goes on with the new handle in R0.
void file_create(sh2_ctx *c, bool at_fields) {
    if (at_fields) goto fields;
    push_saves(c, demo::SAVES_0606054C);
    c->r[14] = c->r[4];
    c->r[13] = c->r[5];
    if (c->r[13] == 0 || !params_ok(c->r[14])) {
        c->r[4] = 0x503;
        GCALL(c, demo::F_06061600, 0x06060570u);
        c->r[0] = 0;
        goto out;
    }
    BUILD_AND_CREATE(c, 0x060605FCu);
    if (c->r[0] == 0) goto out;
fields:
    c->r[14] = c->r[0];
    set_sf(c, demo::SRC_TAG, demo::TAG_VRN);
    set_sf(c, demo::SRC_OPS, demo::F_06060796);
    set_sf(c, demo::SRC_OPS + 4, demo::F_060607B4);
    set_sf(c, demo::SRC_OPS + 8, demo::F_06060936);
    set_sf(c, demo::SRC_OPS + 12, demo::F_06060738);
    set_sf(c, demo::SRC_OPS + 16, demo::F_060609DE);
    c->r[15] -= 12;
    c->r[4] = c->r[13];
    c->r[5] = c->r[15];
    c->r[6] = c->r[15] + 4;
    c->r[7] = c->r[15] + 8;
    GCALL(c, k0::F_060128E4, 0x0606063Eu);
    set_sf(c, demo::SRC_SECTORS, rd32(c->r[15] + 4));
    c->r[15] += 12;
    set_sf(c, demo::SRC_AHEAD, 0);
    set_sf(c, demo::SRC_BUSY, 0);
    set_sf(c, demo::SRC_READ, 0);
    set_sf(c, demo::SRC_FILE, c->r[13]);
    set_sf(c, demo::SRC_UNIT, 20);
    c->r[4] = c->r[13];
    c->r[5] = 20;
    GCALL(c, k0::F_06012FFE, 0x06060664u);
    set_sf(c, demo::SRC_MODE, 2);
    c->r[4] = c->r[13];
    c->r[5] = 2;
    GCALL(c, k0::F_06012F44, 0x06060670u);
    c->r[0] = c->r[14];
out:
    pop_saves(c, demo::SAVES_0606054C);
    RTS(c);
}

// The creation record: R5 = work area, R6 = work size, R7 = ring buffer; stack words ring size,
// sound-RAM area and size. The record is the 48 bytes at R15; the thirteenth word the creation
// copies is the saved PR above it.
void build_record(sh2_ctx *c, bool at_back) {
    if (at_back) goto back;
    push_saves(c, demo::SAVES_060606DE);
    c->r[15] -= 48;
    {
        const uint32_t args = c->r[15] + 52;
        const uint32_t rec[12] = {c->r[7],        rd32(args),     0, 0, 0, 1, 0, 0,
                                  rd32(args + 4), rd32(args + 8), 0, 7};
        for (uint32_t k = 0; k < 12; ++k) wr32(c->r[15] + 4 * k, rec[k]);
    }
    c->r[4] = c->r[5];
    c->r[5] = c->r[6];
    c->r[6] = c->r[15];
    GCALL(c, demo::F_06061878, 0x060606F4u);
back:
    c->r[15] += 48;
    pop_saves(c, demo::SAVES_060606DE);
    RTS(c);
}

// Destruction of either kind: R4 = the handle; the other kind's tag is reported and destroyed all
// the same. 06060B7A goes on at the destruction with R14 = the handle.
void destroy(sh2_ctx *c, uint32_t tag, bool at_destroy) {
    if (at_destroy) goto destroy;
    push_saves(c, demo::SAVES_06060678);
    c->r[14] = c->r[4];
    if (c->r[14] == 0) {
        c->r[4] = 0x504;
        GCALL(c, demo::F_06061600, tag == demo::TAG_VRN ? 0x0606068Au : 0x06060B4Eu);
        goto out;
    }
    if (sf(c, demo::SRC_TAG) != tag) {
        c->r[4] = 0x202;
        GCALL(c, demo::F_06061600, tag == demo::TAG_VRN ? 0x060606A6u : 0x06060B74u);
    }
destroy:
    c->r[4] = c->r[14];
    GCALL(c, demo::F_06061A3A, tag == demo::TAG_VRN ? 0x060606B0u : 0x06060B80u);
out:
    pop_saves(c, demo::SAVES_06060678);
    RTS(c);
}

// Serve: the read-ahead on the first call, one transfer step, then the player's own serve step.
void file_serve(sh2_ctx *c) {
    push_saves(c, demo::SAVES_060607B4);
    c->r[14] = c->r[4];
    if (sf(c, demo::SRC_AHEAD) == 0) {
        c->r[4] = c->r[14];
        GCALL(c, demo::F_0606075C, 0x060607C6u);
        set_sf(c, demo::SRC_AHEAD, 1);
    }
    c->r[4] = c->r[14];
    GCALL(c, demo::F_060607DE, 0x060607D2u);
    c->r[4] = c->r[14];
    pop_saves(c, demo::SAVES_060607B4);
    GJUMP(c, demo::F_06063210);
}

void read_ahead(sh2_ctx *c) {
    push_saves(c, demo::SAVES_0606075C);
    c->r[14] = c->r[4];
    c->r[5] = sf(c, demo::SRC_SECTORS) - sf(c, demo::SRC_READ);
    if ((int32_t)c->r[5] > 0) {
        c->r[4] = sf(c, demo::SRC_FILE);
        GCALL(c, k0::F_06012C86, 0x06060774u);
        if ((int32_t)c->r[0] < 0) {
            c->r[4] = 0x901;
            GCALL(c, demo::F_06061600, 0x0606078Au);
        }
    }
    pop_saves(c, demo::SAVES_0606075C);
    RTS(c);
}

// The write area's three results at R15, R15 + 4, R15 + 8.
#define WRITE_AREA(c, ret)                                                                                   \
    GCALL_ARGS((c), demo::F_06061AC0, (ret), (c)->r[14], (c)->r[15], (c)->r[15] + 4, (c)->r[15] + 8)

// One transfer step. R13 = the bytes asked, then the service step's result; locals: the write
// area's results, then the status words at R15, R15 + 4.
void transfer_step(sh2_ctx *c) {
    push_saves(c, demo::SAVES_060607DE);
    c->r[15] -= 16;
    c->r[14] = c->r[4];
    if ((int32_t)sf(c, demo::SRC_READ) >= (int32_t)sf(c, demo::SRC_SECTORS)) goto out;
    if (sf(c, demo::SRC_BUSY) == 0) {
        WRITE_AREA(c, 0x06060806u);
        if ((int32_t)rd32(c->r[15] + 4) < 2048) goto in_flight;
        c->r[1] = rd32(c->r[15] + 4);
        if ((int32_t)c->r[1] >= (int32_t)(sf(c, demo::SRC_UNIT) * 2048))
            c->r[1] = sf(c, demo::SRC_UNIT) * 2048;
        c->r[0] = 2048;
        GCALL(c, k0::F_0601B6A0, 0x06060830u);
        c->r[5] = c->r[0];
        c->r[13] = c->r[0] * 2048;
        c->r[7] = c->r[13];
        c->r[6] = rd32(c->r[15]);
        c->r[4] = sf(c, demo::SRC_FILE);
        GCALL(c, k0::F_06012B94, 0x06060844u);
        if ((int32_t)c->r[0] < 0) goto failed;
        set_sf(c, demo::SRC_ASKED, c->r[13]);
        set_sf(c, demo::SRC_BUSY, 1);
        set_sf(c, demo::SRC_PASSED, 0);
    }
in_flight:
    if (sf(c, demo::SRC_BUSY) != 1) goto out;
    c->r[4] = sf(c, demo::SRC_FILE);
    GCALL(c, k0::F_06012E02, 0x06060872u);
    if ((int32_t)c->r[0] < 0) goto failed;
    c->r[13] = c->r[0];
    c->r[4] = sf(c, demo::SRC_FILE);
    c->r[5] = c->r[15];
    c->r[6] = c->r[15] + 4;
    GCALL(c, k0::F_06012D70, 0x0606088Au);
    if ((int32_t)rd32(c->r[15] + 4) > 0) {
        c->r[5] = rd32(c->r[15] + 4) - sf(c, demo::SRC_PASSED);
        set_sf(c, demo::SRC_PASSED, rd32(c->r[15] + 4));
        if ((int32_t)c->r[5] > 0) {
            c->r[4] = c->r[14];
            GCALL(c, demo::F_06061B34, 0x060608B0u);
        }
    }
    if ((int32_t)rd32(c->r[15] + 4) >= (int32_t)sf(c, demo::SRC_ASKED) || c->r[13] == 0)
        set_sf(c, demo::SRC_BUSY, 0);
    goto out;
failed:
    c->r[4] = 0x901;
    GCALL(c, demo::F_06061600, 0x06060928u);
out:
    c->r[15] += 16;
    pop_saves(c, demo::SAVES_060607DE);
    RTS(c);
}

// Blocking read: R5 = the bytes wanted (kept at R15 + 12, the sectors then too). R13 = the result.
void blocking_read(sh2_ctx *c) {
    push_saves(c, demo::SAVES_06060936);
    c->r[15] -= 16;
    c->r[14] = c->r[4];
    wr32(c->r[15] + 12, c->r[5]);
    WRITE_AREA(c, 0x0606094Eu);
    c->r[13] = 0;
    if ((int32_t)rd32(c->r[15] + 4) < 2048) goto out;
    c->r[1] = rd32(c->r[15] + 12);
    if ((int32_t)rd32(c->r[15] + 4) < (int32_t)c->r[1]) c->r[1] = rd32(c->r[15] + 4);
    c->r[0] = 2048;
    GCALL(c, k0::F_0601B6A0, 0x06060970u);
    if ((int32_t)c->r[0] <= 0) goto out;
    wr32(c->r[15] + 12, c->r[0]);
    c->r[5] = c->r[0];
    c->r[7] = c->r[0] * 2048;
    c->r[6] = rd32(c->r[15]);
    c->r[4] = sf(c, demo::SRC_FILE);
    GCALL(c, k0::F_06012A64, 0x0606098Au);
    c->r[13] = c->r[0];
    if ((int32_t)c->r[13] < 0) {
        c->r[4] = 0x901;
        GCALL(c, demo::F_06061600, 0x0606099Au);
        goto out;
    }
    c->r[4] = c->r[14];
    c->r[5] = c->r[13];
    GCALL(c, demo::F_06061B34, 0x060609A8u);
    set_sf(c, demo::SRC_READ, sf(c, demo::SRC_READ) + rd32(c->r[15] + 12));
out:
    c->r[0] = c->r[13];
    c->r[15] += 16;
    pop_saves(c, demo::SAVES_06060936);
    RTS(c);
}

// The vrn transfer mode of a source mode: 0 -> 3, 1 -> 2, 2 -> 0, others -> 3. A tail call.
void transfer_mode(sh2_ctx *c, bool mode2) {
    uint32_t m = mode2 ? 0 : c->r[5] == 0 ? 3 : c->r[5] == 1 ? 2 : c->r[5] == 2 ? 0 : 3;
    wr32(rd32(c->r[4]) + demo::SRC_MODE, m);
    c->r[5] = m;
    c->r[4] = rd32(rd32(c->r[4]) + demo::SRC_FILE);
    GJUMP(c, k0::F_06012F44);
}

// Memory creation: R4 = the parameter block. R14 = the block, then the handle. 06060B1C writes the
// last three operations with R14 = the handle.
void memory_create(sh2_ctx *c, int pushed) {
    if (pushed < 0) goto last_ops;
    push_saves(c, demo::SAVES_06060A5A, pushed);
    c->r[14] = c->r[4];
    if (!params_ok(c->r[14])) {
        c->r[4] = 0x503;
        GCALL(c, demo::F_06061600, 0x06060A7Au);
        c->r[0] = 0;
        goto out;
    }
    BUILD_AND_CREATE(c, 0x06060AF8u);
    if (c->r[0] == 0) goto out;
    c->r[14] = c->r[0];
    set_sf(c, demo::SRC_TAG, demo::TAG_MEM);
    set_sf(c, demo::SRC_OPS, demo::F_06061CC8);
    set_sf(c, demo::SRC_OPS + 4, demo::F_06063210);
last_ops:
    set_sf(c, demo::SRC_OPS + 8, demo::F_060610FE);
    set_sf(c, demo::SRC_OPS + 12, demo::F_06061102);
    set_sf(c, demo::SRC_OPS + 16, demo::F_06061220);
    c->r[0] = c->r[14];
out:
    pop_saves(c, demo::SAVES_06060A5A);
    RTS(c);
}

}  // namespace

SH2_ENTRY void demo_0606054C(sh2_ctx *c) {
    file_create(c, false);
}
SH2_ENTRY void demo_06060606(sh2_ctx *c) {
    file_create(c, true);
}
SH2_ENTRY void demo_06060678(sh2_ctx *c) {
    destroy(c, demo::TAG_VRN, false);
}
SH2_ENTRY void demo_060606DE(sh2_ctx *c) {
    build_record(c, false);
}
SH2_ENTRY void demo_060606F4(sh2_ctx *c) {
    build_record(c, true);
}
// Set read unit: S+380 = R5, then the vrn setting (a tail call).
SH2_ENTRY void demo_06060738(sh2_ctx *c) {
    wr32(rd32(c->r[4]) + demo::SRC_UNIT, c->r[5]);
    c->r[5] = rd32(rd32(c->r[4]) + demo::SRC_UNIT);
    c->r[4] = rd32(rd32(c->r[4]) + demo::SRC_FILE);
    GJUMP(c, k0::F_06012FFE);
}
SH2_ENTRY void demo_0606075C(sh2_ctx *c) {
    read_ahead(c);
}
SH2_ENTRY void demo_06060796(sh2_ctx *c) {
    GJUMP(c, demo::F_06061CC8);
}
SH2_ENTRY void demo_060607B4(sh2_ctx *c) {
    file_serve(c);
}
SH2_ENTRY void demo_060607DE(sh2_ctx *c) {
    transfer_step(c);
}
SH2_ENTRY void demo_06060936(sh2_ctx *c) {
    blocking_read(c);
}
SH2_ENTRY void demo_060609DE(sh2_ctx *c) {
    transfer_mode(c, false);
}
SH2_ENTRY void demo_060609EE(sh2_ctx *c) {
    transfer_mode(c, true);
}
SH2_ENTRY void demo_06060A5A(sh2_ctx *c) {
    memory_create(c, 0);
}
SH2_SAME(0x06060A58, demo_06060A5A)
SH2_ENTRY void demo_06060A5C(sh2_ctx *c) {
    memory_create(c, 1);
}
SH2_ENTRY void demo_06060B1C(sh2_ctx *c) {
    memory_create(c, -1);
}
SH2_ENTRY void demo_06060B3C(sh2_ctx *c) {
    destroy(c, demo::TAG_MEM, false);
}
SH2_ENTRY void demo_06060B7A(sh2_ctx *c) {
    destroy(c, demo::TAG_MEM, true);
}

// The memory source's last three operations, which its creation stores at S+424, S+428 and S+432 and
// the player reaches through those words: a blocking read that reads nothing (R0 = 0), and a set read
// unit and a set transfer mode that do nothing (every register as found).
SH2_ENTRY void demo_060610FE(sh2_ctx *c) {
    c->r[0] = 0;
    RTS(c);
}
SH2_ENTRY void demo_06061102(sh2_ctx *c) {
    RTS(c);
}
SH2_ENTRY void demo_06061220(sh2_ctx *c) {
    RTS(c);
}

#undef BUILD_AND_CREATE
#undef WRITE_AREA
