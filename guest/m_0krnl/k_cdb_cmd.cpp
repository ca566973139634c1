// CD-block command layer: one routine per CD-block command 0x30-0x75 (a command record built from
// the kernel's template on the routine's stack, issued with the interrupt flags the command needs,
// the response's fields handed to the caller), the issue core that keeps the drive status, the
// unpack of a response and the copy of the kept status.
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

// 0601A3C0: the command record at R4 = the 8-byte command template (through the run-time block copy).
SH2_ENTRY void m_0krnl_0601A3C0(sh2_ctx *c) {
    c->r[0] = 8;
    c->r[1] = c->r[4];
    c->r[2] = k0::CDB_TEMPLATE;
    GJUMP(c, k0::F_0601BC88);
}

// 0601A3D2: issue keeping the response in the caller's record (R6); only its status byte is kept.
SH2_ENTRY void m_0krnl_0601A3D2(sh2_ctx *c) {
    c->r[7] = 0;
    GJUMP(c, k0::F_0601A3E8);
}

// 0601A3D6: issue with a response record of its own; the whole drive report is kept.
SH2_ENTRY void m_0krnl_0601A3D6(sh2_ctx *c) {
    push_saves(c, k0::SAVES_0601A3D6);
    c->r[7] = 1;
    c->r[15] -= 8;
    c->r[6] = c->r[15];
    GCALL(c, k0::F_0601A3E8, 0x0601A3E2u);
    c->r[15] += 8;
    pop_saves(c, k0::SAVES_0601A3D6);
    RTS(c);
}

// 0601A3E8: R4 needed flags, R5 command record, R6 response record, R7 keep-all flag: the issue at
// interrupt level 15, then (on success, at level 15 again) the kept status updated.
SH2_ENTRY void m_0krnl_0601A3E8(sh2_ctx *c) {
    push_saves(c, k0::SAVES_0601A3E8);
    c->r[15] -= 4;
    push(c, c->r[7]);
    c->r[14] = c->r[6];
    GCALL(c, k0::F_06014052, 0x0601A3F8u);
    c->r[13] = c->r[0];
    if (c->r[13] == 0) {
        wr32(c->r[15] + 4, c->i);
        c->i = 15;
        if (rd32(c->r[15]) != 0) {
            c->r[4] = c->r[14];
            c->r[5] = k0::CDB_STATUS;
            GCALL(c, k0::F_0601A49C, 0x0601A424u);
        } else {
            wr8(k0::CDB_STATUS, rd8(c->r[14]));
        }
        c->i = rd32(c->r[15] + 4) & 15;
    }
    c->r[0] = c->r[13];
    c->r[15] += 8;
    pop_saves(c, k0::SAVES_0601A3E8);
    RTS(c);
}

// 0601A49C: the response at R4 unpacked into the drive status record at R5 (+1 to +3 not written).
SH2_ENTRY void m_0krnl_0601A49C(sh2_ctx *c) {
    wr8(c->r[5], rd8(c->r[4]));
    for (uint32_t k = 1; k <= 4; ++k) wr8(c->r[5] + 3 + k, rd8(c->r[4] + k));
    wr32(c->r[5] + 8, rd32(c->r[4] + 4) & 0x00FFFFFFu);
    RTS(c);
}

// 0601A458: the 12-byte kept status copied to R4 at interrupt level 15.
SH2_ENTRY void m_0krnl_0601A458(sh2_ctx *c) {
    push_saves(c, k0::SAVES_0601A458);
    push(c, c->i);
    c->i = 15;
    c->r[0] = 12;
    c->r[1] = c->r[4];
    c->r[2] = k0::CDB_STATUS;
    GCALL(c, k0::F_0601BC88, 0x0601A47Au);
    c->i = pop(c) & 15;
    pop_saves(c, k0::SAVES_0601A458);
    RTS(c);
}

// 0601ACB8: guarded issue of a result query (R4 command, R5 response): R0 = -1 and nothing issued
// unless interrupt flag bit 6 is set.
SH2_ENTRY void m_0krnl_0601ACB8(sh2_ctx *c) {
    push_saves(c, k0::SAVES_0601ACB8);
    GCALL(c, k0::F_06013F82, 0x0601ACC2u);
    if (!(c->r[0] & 0x40)) {
        c->r[0] = 0xFFFFFFFFu;
    } else {
        c->r[4] = 0;
        c->r[5] = rd32(c->r[15] + 4);
        c->r[6] = rd32(c->r[15]);
        GCALL(c, k0::F_0601A3D2, 0x0601ACDAu);
    }
    pop_saves(c, k0::SAVES_0601ACB8);
    RTS(c);
}

namespace {

enum cdb_issue { D, K, G };
enum cdb_field : uint8_t { NONE, B8, W16, W24 };
// A parameter or output field: its kind, the byte offset in the record, the argument (0-3 = R4-R7).
struct cdb_field_def {
    cdb_field kind;
    uint8_t off, arg;
};
struct cdb_command {
    uint32_t code, needed;
    cdb_issue issue;
    cdb_field_def in[4], out[3];
    uint8_t special;  // 1: 0x42 record in, 2: 0x43 record out, 3: 0x54 record out, 4: 0x73, 5: 0x75
};

// The routine's frame: PR, then R7, R6, R5, R4 pushed (the arguments at R15 + 16 + 4 n), the
// command record at R15 and the response record at R15 + 8.
uint32_t arg(sh2_ctx *c, int n) {
    return rd32(c->r[15] + 16 + 4 * n);
}

void put_field(uint32_t rec, cdb_field kind, uint32_t off, uint32_t v) {
    if (kind == B8) wr8(rec + off, v);
    if (kind == W16) wr16(rec + off, v);
    if (kind == W24) {
        wr8(rec + off, v >> 16);
        wr8(rec + off + 1, v >> 8);
        wr8(rec + off + 2, v);
    }
}
uint32_t get_field(uint32_t rec, cdb_field kind, uint32_t off) {
    if (kind == B8) return rd8(rec + off);
    if (kind == W16) return rd16(rec + off);
    return rd8(rec + off) << 16 | rd8(rec + off + 1) << 8 | rd8(rec + off + 2);
}

void leave(sh2_ctx *c) {
    c->r[15] += 32;
    pop_saves(c, k0::SAVES_0601B29C);
    RTS(c);
}

void cdb_routine(sh2_ctx *c, const cdb_command &d, uint32_t entry) {
    push_saves(c, k0::SAVES_0601B29C);
    for (int r = 7; r >= 4; --r) push(c, c->r[r]);
    c->r[15] -= 16;
    c->r[4] = c->r[15];
    GCALL(c, k0::F_0601A3C0, entry + 0x10);
    {
        uint32_t cmd = c->r[15];
        wr8(cmd, d.code);
        for (const cdb_field_def &p : d.in)
            if (p.kind != NONE) put_field(cmd, p.kind, p.off, arg(c, p.arg));
        if (d.special == 1) {  // the six subheader conditions from the record at R5
            static const uint8_t to[6] = {5, 1, 2, 6, 3, 7};
            for (int k = 0; k < 6; ++k) wr8(cmd + to[k], rd8(arg(c, 1) + k));
        }
        if (d.special == 4) {  // the file number in bytes 5-7: one word, then byte 4 = 0
            wr32(cmd + 4, arg(c, 0));
            wr8(cmd + 4, 0);
        }
    }
    if (d.special == 5) {
        c->r[4] = 0x0200;
        GCALL(c, k0::F_06013FC2, entry + 0x1C);
    }
    if (d.issue == G) {
        c->r[4] = c->r[15];
        c->r[5] = c->r[15] + 8;
        GCALL(c, k0::F_0601ACB8, entry + 0x28);
    } else if (d.issue == D) {
        c->r[4] = d.needed;
        c->r[5] = c->r[15];
        c->r[6] = c->r[15] + 8;
        GCALL(c, k0::F_0601A3D2, entry + 0x28);
    } else {
        c->r[4] = d.needed;
        c->r[5] = c->r[15];
        GCALL(c, k0::F_0601A3D6, entry + 0x28);
    }
    if (d.special == 4) {
        if (c->r[0] != 0) {
            leave(c);
            return;
        }
        c->r[4] = rd32(c->r[15] + 8) & 0x00FFFFFFu;
        c->r[5] = arg(c, 1);
        GCALL(c, k0::F_06013FEC, entry + 0x40);
        leave(c);
        return;
    }
    {
        uint32_t resp = c->r[15] + 8;
        for (const cdb_field_def &o : d.out)
            if (o.kind != NONE) wr32(arg(c, o.arg), get_field(resp, o.kind, o.off));
        if (d.special == 2) {
            static const uint8_t from[6] = {5, 1, 2, 6, 3, 7};
            for (int k = 0; k < 6; ++k) wr8(arg(c, 1) + k, rd8(resp + from[k]));
        }
        if (d.special == 3) {
            wr32(arg(c, 2), get_field(resp, W24, 1));
            for (int k = 0; k < 4; ++k) wr8(arg(c, 2) + 4 + k, rd8(resp + 4 + k));
        }
    }
    leave(c);
}

constexpr cdb_field_def P(cdb_field k, int off, int a) {
    return {k, (uint8_t)off, (uint8_t)a};
}

const cdb_command C30{0x30, 0x40, K, {P(B8, 4, 0)}, {}, 0};
const cdb_command C31{0x31, 0, D, {}, {P(B8, 4, 0)}, 0};
const cdb_command C32{0x32, 0, D, {}, {P(B8, 4, 0)}, 0};
const cdb_command C40{0x40, 0x40, K, {P(B8, 4, 0), P(W24, 1, 1), P(W24, 5, 2)}, {}, 0};
const cdb_command C41{0x41, 0, D, {P(B8, 4, 0)}, {P(W24, 1, 1), P(W24, 5, 2)}, 0};
const cdb_command C42{0x42, 0x40, K, {P(B8, 4, 0)}, {}, 1};
const cdb_command C43{0x43, 0, D, {P(B8, 4, 0)}, {}, 2};
const cdb_command C44{0x44, 0x40, K, {P(B8, 4, 0), P(B8, 1, 1)}, {}, 0};
const cdb_command C45{0x45, 0, D, {P(B8, 4, 0)}, {P(B8, 1, 1)}, 0};
const cdb_command C46{0x46, 0x40, K, {P(B8, 4, 0), P(B8, 1, 1), P(B8, 2, 2), P(B8, 3, 3)}, {}, 0};
const cdb_command C47{0x47, 0, D, {P(B8, 4, 0)}, {P(B8, 2, 1), P(B8, 3, 2)}, 0};
const cdb_command C48{0x48, 0x40, K, {P(B8, 1, 0), P(B8, 4, 1)}, {}, 0};
const cdb_command C50{0x50, 0, D, {}, {P(W16, 6, 0), P(B8, 4, 1), P(W16, 2, 2)}, 0};
const cdb_command C51{0x51, 0, D, {P(B8, 4, 0)}, {P(W16, 6, 1)}, 0};
const cdb_command C52{0x52, 0x40, K, {P(B8, 4, 0), P(W16, 2, 1), P(W16, 6, 2)}, {}, 0};
const cdb_command C53{0x53, 0, G, {}, {P(W24, 1, 0)}, 0};
const cdb_command C54{0x54, 0, D, {P(B8, 4, 0), P(W16, 2, 1)}, {}, 3};
const cdb_command C55{0x55, 0x40, K, {P(B8, 4, 0), P(W16, 2, 1), P(W24, 5, 2)}, {}, 0};
const cdb_command C56{0x56, 0, G, {}, {P(B8, 4, 0), P(W16, 2, 1), P(W24, 5, 2)}, 0};
const cdb_command C60{0x60, 0x40, K, {P(B8, 1, 0), P(B8, 2, 1)}, {}, 0};
const cdb_command C61{0x61, 0x80, K, {P(B8, 4, 0), P(W16, 2, 1), P(W16, 6, 2)}, {}, 0};
const cdb_command C62{0x62, 0x80, K, {P(B8, 4, 0), P(W16, 2, 1), P(W16, 6, 2)}, {}, 0};
const cdb_command C63{0x63, 0x80, K, {P(B8, 4, 0), P(W16, 2, 1), P(W16, 6, 2)}, {}, 0};
const cdb_command C64{0x64, 0x80, K, {P(B8, 4, 0), P(W16, 6, 1)}, {}, 0};
const cdb_command C65{0x65, 0x100, K, {P(B8, 4, 0), P(W16, 2, 1), P(W16, 6, 2), P(B8, 1, 3)}, {}, 0};
const cdb_command C66{0x66, 0x100, K, {P(B8, 4, 0), P(W16, 2, 1), P(W16, 6, 2), P(B8, 1, 3)}, {}, 0};
const cdb_command C67{0x67, 0, D, {}, {P(B8, 1, 0)}, 0};
const cdb_command C70{0x70, 0x200, K, {P(B8, 4, 0), P(W24, 5, 1)}, {}, 0};
const cdb_command C71{0x71, 0x200, K, {P(B8, 4, 0), P(W24, 5, 1)}, {}, 0};
const cdb_command C72{0x72, 0, D, {}, {P(W24, 5, 0), P(W16, 2, 1), P(B8, 4, 2)}, 0};
const cdb_command C73{0x73, 0, D, {}, {}, 4};
const cdb_command C74{0x74, 0x200, K, {P(B8, 4, 0), P(W24, 5, 1), P(W24, 1, 2)}, {}, 0};
const cdb_command C75{0x75, 0x200, K, {}, {}, 5};

}  // namespace

SH2_ENTRY void m_0krnl_0601B29C(sh2_ctx *c) {
    cdb_routine(c, C30, 0x0601B29Cu);
}
SH2_ENTRY void m_0krnl_0601B2CE(sh2_ctx *c) {
    cdb_routine(c, C31, 0x0601B2CEu);
}
SH2_ENTRY void m_0krnl_0601B318(sh2_ctx *c) {
    cdb_routine(c, C32, 0x0601B318u);
}
SH2_ENTRY void m_0krnl_0601B35C(sh2_ctx *c) {
    cdb_routine(c, C40, 0x0601B35Cu);
}
SH2_ENTRY void m_0krnl_0601B3AC(sh2_ctx *c) {
    cdb_routine(c, C41, 0x0601B3ACu);
}
SH2_ENTRY void m_0krnl_0601B41C(sh2_ctx *c) {
    cdb_routine(c, C42, 0x0601B41Cu);
}
SH2_ENTRY void m_0krnl_0601B48C(sh2_ctx *c) {
    cdb_routine(c, C43, 0x0601B48Cu);
}
SH2_ENTRY void m_0krnl_0601B4FE(sh2_ctx *c) {
    cdb_routine(c, C44, 0x0601B4FEu);
}
SH2_ENTRY void m_0krnl_0601B54C(sh2_ctx *c) {
    cdb_routine(c, C45, 0x0601B54Cu);
}
SH2_ENTRY void m_0krnl_0601B59C(sh2_ctx *c) {
    cdb_routine(c, C46, 0x0601B59Cu);
}
SH2_ENTRY void m_0krnl_0601B5FC(sh2_ctx *c) {
    cdb_routine(c, C47, 0x0601B5FCu);
}
SH2_ENTRY void m_0krnl_0601B654(sh2_ctx *c) {
    cdb_routine(c, C48, 0x0601B654u);
}
SH2_ENTRY void m_0krnl_0601AB74(sh2_ctx *c) {
    cdb_routine(c, C50, 0x0601AB74u);
}
SH2_ENTRY void m_0krnl_0601ABD0(sh2_ctx *c) {
    cdb_routine(c, C51, 0x0601ABD0u);
}
SH2_ENTRY void m_0krnl_0601AC20(sh2_ctx *c) {
    cdb_routine(c, C52, 0x0601AC20u);
}
SH2_ENTRY void m_0krnl_0601AC6C(sh2_ctx *c) {
    cdb_routine(c, C53, 0x0601AC6Cu);
}
SH2_ENTRY void m_0krnl_0601ACF0(sh2_ctx *c) {
    cdb_routine(c, C54, 0x0601ACF0u);
}
SH2_ENTRY void m_0krnl_0601AD78(sh2_ctx *c) {
    cdb_routine(c, C55, 0x0601AD78u);
}
SH2_ENTRY void m_0krnl_0601ADCC(sh2_ctx *c) {
    cdb_routine(c, C56, 0x0601ADCCu);
}
SH2_ENTRY void m_0krnl_0601AE34(sh2_ctx *c) {
    cdb_routine(c, C60, 0x0601AE34u);
}
SH2_ENTRY void m_0krnl_0601AE74(sh2_ctx *c) {
    cdb_routine(c, C61, 0x0601AE74u);
}
SH2_ENTRY void m_0krnl_0601AECC(sh2_ctx *c) {
    cdb_routine(c, C62, 0x0601AECCu);
}
SH2_ENTRY void m_0krnl_0601AF18(sh2_ctx *c) {
    cdb_routine(c, C63, 0x0601AF18u);
}
SH2_ENTRY void m_0krnl_0601AF70(sh2_ctx *c) {
    cdb_routine(c, C64, 0x0601AF70u);
}
SH2_ENTRY void m_0krnl_0601AFB0(sh2_ctx *c) {
    cdb_routine(c, C65, 0x0601AFB0u);
}
SH2_ENTRY void m_0krnl_0601B014(sh2_ctx *c) {
    cdb_routine(c, C66, 0x0601B014u);
}
SH2_ENTRY void m_0krnl_0601B06C(sh2_ctx *c) {
    cdb_routine(c, C67, 0x0601B06Cu);
}
SH2_ENTRY void m_0krnl_0601B0B8(sh2_ctx *c) {
    cdb_routine(c, C70, 0x0601B0B8u);
}
SH2_ENTRY void m_0krnl_0601B0F4(sh2_ctx *c) {
    cdb_routine(c, C71, 0x0601B0F4u);
}
SH2_ENTRY void m_0krnl_0601B13C(sh2_ctx *c) {
    cdb_routine(c, C72, 0x0601B13Cu);
}
SH2_ENTRY void m_0krnl_0601B19E(sh2_ctx *c) {
    cdb_routine(c, C73, 0x0601B19Eu);
}
SH2_ENTRY void m_0krnl_0601B20C(sh2_ctx *c) {
    cdb_routine(c, C74, 0x0601B20Cu);
}
SH2_ENTRY void m_0krnl_0601B264(sh2_ctx *c) {
    cdb_routine(c, C75, 0x0601B264u);
}
