// The movie player's public setting, buffer and error calls: the PCM level and the two further PCM
// parameters, the picture destination, the read unit, the error function and the last error, the
// direct access to the ring buffer (write area, commit) and the blocking read. Each checks the
// handle (0x504), then its value (0x503); nothing is stored after a failed check.
#include "guest/demo/demo.h"
#include "runtime/sh2_unit.h"

namespace {

void forward(sh2_ctx *c, uint32_t target) {
    if (c->r[4] == 0) {
        c->r[4] = 0x504;
        GJUMP(c, demo::F_06061600);
    }
    GJUMP(c, target);
}

// The level 0..7: R14 = the handle, R13 = the value.
void pcm_level(sh2_ctx *c) {
    push_saves(c, demo::SAVES_06060D04);
    c->r[14] = c->r[4];
    c->r[13] = c->r[5];
    if (c->r[14] == 0) {
        c->r[4] = 0x504;
        GCALL(c, demo::F_06061600, 0x06060D16u);
        goto out;
    }
    if ((int32_t)c->r[13] < 0 || (int32_t)c->r[13] > 7) {
        c->r[4] = 0x503;
        GCALL(c, demo::F_06061600, 0x06060D24u);
        goto out;
    }
    c->r[4] = c->r[14];
    GCALL(c, demo::F_06061CB4, 0x06060D2Cu);
    wr32(c->r[0] + 28, c->r[13]);
out:
    pop_saves(c, demo::SAVES_06060D04);
    RTS(c);
}

// The picture destination R5 and its line stride R6; 06060E5C is the error tail (R4 = the code).
void destination(sh2_ctx *c, bool error_tail) {
    if (error_tail) goto error;
    push_saves(c, demo::SAVES_06060E3A);
    if (c->r[4] == 0) {
        c->r[4] = 0x504;
        goto error;
    }
    if ((int32_t)c->r[6] <= 0) {
        c->r[4] = 0x503;
        goto error;
    }
    wr32(rd32(c->r[4]) + 16, c->r[5]);
    wr32(rd32(c->r[4]) + 20, c->r[6]);
    pop_saves(c, demo::SAVES_06060E3A);
    RTS(c);
error:
    pop_saves(c, demo::SAVES_06060E3A);
    GJUMP(c, demo::F_06061600);
}

// A checked tail call: the handle, then R5 against its lowest allowed value.
void checked(sh2_ctx *c, int32_t lowest, uint32_t target_off, uint32_t target) {
    if (c->r[4] == 0) {
        c->r[4] = 0x504;
        GJUMP(c, demo::F_06061600);
    }
    if ((int32_t)c->r[5] < lowest) {
        c->r[4] = 0x503;
        GJUMP(c, demo::F_06061600);
    }
    GJUMP(c, target_off != 0 ? rd32(rd32(c->r[4]) + target_off) : target);
}

// The ring's write area: R0 = the write address; [R5] = contiguous free bytes, [R6] = all free bytes.
void write_area(sh2_ctx *c) {
    push_saves(c, demo::SAVES_06061042);
    c->r[15] -= 4;
    if (c->r[4] == 0) {
        c->r[4] = 0x504;
        GCALL(c, demo::F_06061600, 0x06061056u);
        c->r[0] = 0;
        goto out;
    }
    c->r[7] = c->r[6];
    c->r[6] = c->r[5];
    c->r[5] = c->r[15];
    GCALL(c, demo::F_06061AC0, 0x0606106Cu);
    c->r[0] = rd32(c->r[15]);
out:
    c->r[15] += 4;
    pop_saves(c, demo::SAVES_06061042);
    RTS(c);
}

// Blocking read of R5 bytes: R14 = the handle.
enum { RD_START, RD_PR, RD_COUNT, RD_CALL };
void blocking_read(sh2_ctx *c, int at) {
    switch (at) {
    case RD_PR: goto pr;
    case RD_COUNT: goto count;
    case RD_CALL: goto call;
    default: break;
    }
    push(c, c->r[14]);
    c->r[14] = c->r[4];
pr:
    push_saves(c, demo::SAVES_060610AA, 1);
    if (c->r[14] == 0) {
        c->r[4] = 0x504;
        GCALL(c, demo::F_06061600, 0x060610C0u);
        goto fail;
    }
count:
    if ((int32_t)c->r[5] < 1) {
        c->r[4] = 0x503;
        GCALL(c, demo::F_06061600, 0x060610D4u);
        goto fail;
    }
call:
    c->r[4] = c->r[14];
    pop_saves(c, demo::SAVES_060610AA);
    GJUMP(c, rd32(rd32(c->r[4]) + 424));
fail:
    c->r[0] = 0;
    pop_saves(c, demo::SAVES_060610AA);
    RTS(c);
}

}  // namespace

// Literal-pool words of the calls before them, taken as code: they run into the level call.
SH2_ENTRY void demo_06060CF0(sh2_ctx *c) {
    GJUMP(c, demo::F_06060D04);
}
SH2_ENTRY void demo_06060CFE(sh2_ctx *c) {
    GJUMP(c, demo::F_06060D04);
}
SH2_ENTRY void demo_06060D04(sh2_ctx *c) {
    pcm_level(c);
}
SH2_ENTRY void demo_06060D3C(sh2_ctx *c) {
    forward(c, demo::F_060624D8);
}
SH2_ENTRY void demo_06060D54(sh2_ctx *c) {
    forward(c, demo::F_060624F4);
}
SH2_ENTRY void demo_06060E3A(sh2_ctx *c) {
    destination(c, false);
}
SH2_ENTRY void demo_06060E5C(sh2_ctx *c) {
    destination(c, true);
}
SH2_ENTRY void demo_06060E78(sh2_ctx *c) {
    checked(c, 1, 428, 0);
}
SH2_ENTRY void demo_06061030(sh2_ctx *c) {
    GJUMP(c, demo::F_06061670);
}
SH2_ENTRY void demo_06061036(sh2_ctx *c) {
    GJUMP(c, demo::F_06061676);
}
SH2_ENTRY void demo_06061042(sh2_ctx *c) {
    write_area(c);
}
SH2_ENTRY void demo_06061084(sh2_ctx *c) {
    checked(c, 0, 0, demo::F_06061B34);
}
SH2_ENTRY void demo_060610AA(sh2_ctx *c) {
    blocking_read(c, RD_START);
}
SH2_ENTRY void demo_060610AC(sh2_ctx *c) {
    blocking_read(c, RD_PR);
}
SH2_ENTRY void demo_060610C4(sh2_ctx *c) {
    blocking_read(c, RD_COUNT);
}
SH2_ENTRY void demo_060610D8(sh2_ctx *c) {
    blocking_read(c, RD_CALL);
}
