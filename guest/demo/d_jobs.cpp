// The intro decoder's job runners: the pending slots of a strip's job record (loads, keys, vectors),
// the codebook copies between strips, the one-CPU and two-CPU frame runners, the slave's frame jobs
// and the slave restart. A slot runs when its first word is non-zero and is cleared after it.
#include "guest/demo/demo.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

namespace {

using namespace demo;

// The slave's handshake flag never clears when the slave is not there: the waits give up after this
// many reads instead of hanging.
constexpr uint32_t kWaitReads = 1u << 20;

uint32_t job(uint32_t s) {
    return JOB_LIST + JOB_SIZE * s;
}

// A slot runner's step: when the slot at R14 + off is pending, call its routine with the argument
// words after it in R4.. (n of them), then clear it. Returns from the enclosing function unless the
// routine came back.
#define RUN_SLOT(c, off, n, ret)                                                                             \
    do {                                                                                                     \
        if (rd32((c)->r[14] + (off)) != 0) {                                                                 \
            for (uint32_t k_ = 0; k_ < (n); ++k_) (c)->r[4 + k_] = rd32((c)->r[14] + (off) + 8 + 4 * k_);    \
            GCALL((c), rd32((c)->r[14] + (off) + 4), (ret));                                                 \
            wr32((c)->r[14] + (off), 0);                                                                     \
        }                                                                                                    \
    } while (0)

// A runner over the record at R4 (R14 through its calls).
#define RUNNER_OPEN(c)                                                                                       \
    push_saves((c), SAVES_06064F4E);                                                                         \
    (c)->r[14] = (c)->r[4]
#define RUNNER_CLOSE(c)                                                                                      \
    pop_saves((c), SAVES_06064F4E);                                                                          \
    RTS(c)

// Waits until the slave's busy word reads 0 through its cache-through image.
void wait_slave() {
    for (uint32_t k = 0; k < kWaitReads && rd32(SLAVE_BUSY | 0x20000000u) != 0; ++k) {}
}

// A tamo handshake: until status bit 0 is 0 (bounded as above).
void wait_tamo() {
    const uint32_t status = rd32(TAMO_STATUS_PTR);
    for (uint32_t k = 0; k < kWaitReads && (rd8(status) & 1) != 0; ++k) {}
}

// Posts the frame job f to the slave and triggers its input capture: the machine runs the job inside
// this write.
void post_slave(uint32_t f) {
    wr32(SLAVE_BUSY, 1);
    wr32(SLAVE_FRAME_JOB, f);
    wr32(SLAVE_JOB_ENTRY, F_060650DE);
    wr16(SLAVE_TRIGGER, 0xFFFF);
}

}  // namespace

// Copy runner: R4 = a copy entry {pending, destination, source, bytes}.
SH2_ENTRY void demo_06064F4E(sh2_ctx *c) {
    RUNNER_OPEN(c);
    if (rd32(c->r[14]) != 0) {
        c->r[4] = rd32(c->r[14] + 4);
        c->r[5] = rd32(c->r[14] + 8);
        c->r[6] = rd32(c->r[14] + 12) >> 2;
        GCALL(c, F_060645BC, 0x06064F72u);
        wr32(c->r[14], 0);
    }
    RUNNER_CLOSE(c);
}

// Load runner: codebook A's load, then codebook B's (R4 = the job record).
SH2_ENTRY void demo_06064F88(sh2_ctx *c) {
    RUNNER_OPEN(c);
    RUN_SLOT(c, 0, 3, 0x06064F9Cu);
    RUN_SLOT(c, 20, 3, 0x06064FB0u);
    RUNNER_CLOSE(c);
}

// Key runner: codebook A's key, then codebook B's.
SH2_ENTRY void demo_06064FBC(sh2_ctx *c) {
    RUNNER_OPEN(c);
    RUN_SLOT(c, 40, 4, 0x06064FD2u);
    RUN_SLOT(c, 64, 4, 0x06064FEAu);
    RUNNER_CLOSE(c);
}

// Vector runner: the decoder with its four stack arguments (+112 first, at R15).
SH2_ENTRY void demo_06065002(sh2_ctx *c) {
    RUNNER_OPEN(c);
    if (rd32(c->r[14] + 88) != 0) {
        push(c, rd32(c->r[14] + 124));
        push(c, rd32(c->r[14] + 120));
        push(c, rd32(c->r[14] + 116));
        push(c, rd32(c->r[14] + 112));
        for (uint32_t k = 0; k < 4; ++k) c->r[4 + k] = rd32(c->r[14] + 96 + 4 * k);
        GCALL(c, rd32(c->r[14] + 92), 0x06065034u);
        c->r[15] += 16;
        wr32(c->r[14] + 88, 0);
    }
    RUNNER_CLOSE(c);
}

// One-CPU frame runner: R4 = the strip count (1..3; any other runs nothing). Each strip's loads and
// keys, the copy for the next strip in between; all pictures last. R13 = n, R14 = the strip.
SH2_ENTRY void demo_0606504C(sh2_ctx *c) {
    push_saves(c, SAVES_0606504C);
    c->r[13] = c->r[4];
    if (c->r[13] == 0 || c->r[13] > JOB_RECORDS) goto out;
    c->r[14] = 0;
    for (;;) {
        c->r[4] = job(c->r[14]);
        GCALL(c, F_06064F88, 0x06065064u);
        c->r[4] = job(c->r[14]);
        GCALL(c, F_06064FBC, 0x0606506Eu);
        if (c->r[14] == c->r[13] - 1) break;
        c->r[4] = COPY_ENTRIES + 16 * (c->r[14] + 1);
        GCALL(c, F_06064F4E, 0x06065080u);
        c->r[14] += 1;
    }
    for (c->r[14] = 0; c->r[14] < c->r[13]; c->r[14] += 1) {
        c->r[4] = job(c->r[14]);
        GCALL(c, F_06065002, 0x060650A8u);
    }
out:
    pop_saves(c, SAVES_0606504C);
    RTS(c);
}

// Strip 0 alone.
SH2_ENTRY void demo_060650C8(sh2_ctx *c) {
    push_saves(c, SAVES_060650C8);
    c->r[4] = job(0);
    GCALL(c, F_06064F88, 0x060650D0u);
    c->r[4] = job(0);
    GCALL(c, F_06064FBC, 0x060650D6u);
    c->r[4] = job(0);
    GCALL(c, F_06065002, 0x060650DCu);
    pop_saves(c, SAVES_060650C8);
    RTS(c);
}

// The slave's wrapper job: the cache over the job list and the copy entries purged, the frame job
// posted in the slave frame-job word, then not busy.
SH2_ENTRY void demo_060650DE(sh2_ctx *c) {
    push_saves(c, SAVES_060650DE);
    c->r[4] = JOB_LIST;
    c->r[5] = JOB_RECORDS * JOB_SIZE;
    GCALL(c, k0::F_060163F8, 0x060650EAu);
    c->r[4] = COPY_ENTRIES + 16;
    c->r[5] = 32;
    GCALL(c, k0::F_060163F8, 0x060650F4u);
    GCALL(c, rd32(SLAVE_FRAME_JOB | 0x20000000u), 0x060650FCu);
    wr32(SLAVE_BUSY, 0);
    pop_saves(c, SAVES_060650DE);
    RTS(c);
}

SH2_ENTRY void demo_0606513C(sh2_ctx *c) {
    wait_slave();
    RTS(c);
}

// The slave's frame job for two strips: the copy for strip 1, then all of strip 1.
SH2_ENTRY void demo_0606514C(sh2_ctx *c) {
    push_saves(c, SAVES_0606514C);
    c->r[4] = COPY_ENTRIES + 16;
    GCALL(c, F_06064F4E, 0x06065158u);
    c->r[4] = job(1);
    GCALL(c, F_06064F88, 0x06065160u);
    c->r[4] = job(1);
    GCALL(c, F_06064FBC, 0x06065168u);
    c->r[4] = job(1);
    GCALL(c, F_06065002, 0x06065170u);
    pop_saves(c, SAVES_0606514C);
    RTS(c);
}

// For three strips: the copies and codebooks of strips 1 and 2, and strip 2's picture.
SH2_ENTRY void demo_060651CC(sh2_ctx *c) {
    push_saves(c, SAVES_0606514C);
    c->r[4] = COPY_ENTRIES + 16;
    GCALL(c, F_06064F4E, 0x060651D8u);
    c->r[4] = job(1);
    GCALL(c, F_06064F88, 0x060651E0u);
    c->r[4] = job(1);
    GCALL(c, F_06064FBC, 0x060651E8u);
    c->r[4] = COPY_ENTRIES + 32;
    GCALL(c, F_06064F4E, 0x060651F0u);
    c->r[4] = job(2);
    GCALL(c, F_06064F88, 0x060651F8u);
    c->r[4] = job(2);
    GCALL(c, F_06064FBC, 0x06065200u);
    c->r[4] = job(2);
    GCALL(c, F_06065002, 0x06065208u);
    pop_saves(c, SAVES_0606514C);
    RTS(c);
}

// Two-CPU frame runner: R4 = the strip count; the slave takes the codebooks of strips 1 and 2 while
// the master draws. Counts other than 1..3 run nothing. R14 = n.
SH2_ENTRY void demo_0606527A(sh2_ctx *c) {
    push_saves(c, SAVES_0606527A);
    c->r[14] = c->r[4];
    if (c->r[14] == 0 || c->r[14] > JOB_RECORDS) goto out;
    c->r[4] = job(0);
    GCALL(c, F_06064F88, 0x06065290u);
    c->r[4] = job(0);
    GCALL(c, F_06064FBC, 0x06065298u);
    if (c->r[14] == 1) {
        c->r[4] = job(0);
        GCALL(c, F_06065002, 0x060652A2u);
        goto out;
    }
    post_slave(c->r[14] == 2 ? F_0606514C : F_060651CC);
    c->r[4] = job(0);
    GCALL(c, F_06065002, 0x060652B6u);
    if (c->r[14] == 3) {
        c->r[4] = job(1);
        GCALL(c, F_06065002, 0x060652C2u);
    }
    wait_slave();
out:
    pop_saves(c, SAVES_0606527A);
    RTS(c);
}

// Restarts the slave with the decoder's own job loop as its input-capture entry, between two tamo
// commands (the module's command bytes and register addresses).
SH2_ENTRY void demo_0606597C(sh2_ctx *c) {
    push_saves(c, SAVES_0606597C);
    c->r[15] -= 4;
    wr32(SLAVE_CLEARED, 0);
    wait_tamo();
    wr8(rd32(TAMO_STATUS_PTR), 1);
    wr8(rd32(TAMO_COMMAND_PTR), rd8(TAMO_FIRST_COMMAND));
    wait_tamo();
    wr16(c->r[15], 1000);  // the delay counter, counted up to 1000
    c->r[4] = 0x94;
    c->r[5] = F_06065A24;
    GCALL(c, rd32(k0::BIOS_SET_SH2_INT), 0x060659D2u);
    wr8(rd32(TAMO_STATUS_PTR), 1);
    wr8(rd32(TAMO_COMMAND_PTR), rd8(TAMO_SECOND_COMMAND));
    wait_tamo();
    c->r[15] += 4;
    pop_saves(c, SAVES_0606597C);
    RTS(c);
}

#undef RUN_SLOT
#undef RUNNER_OPEN
#undef RUNNER_CLOSE
