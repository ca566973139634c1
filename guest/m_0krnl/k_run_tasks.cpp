// The per-frame task runner: every allocated run of the task table gets its handler called once, in
// address order, with the run's first record in R4.
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

// The walk's whole state: R8 = the record examined, R9 = the table's end, R10 = 128, R11 = the step
// to the next record (taken before the handler runs), PR = 0600D75C throughout. Handlers are entered
// with R0 = R11, R1 = their own address; they return to 0600D75C, where the walk goes on (`resumed`:
// entered there after a handler that came back through the resume path).
static void walk(sh2_ctx *c, bool resumed) {
    if (!resumed) {
        push_saves(c, k0::SAVES_0600D730);  // PR = 0600D75C for every handler: the GCALL sets it
        c->r[0] = k0::TASKS_END - k0::TASKS;
        c->r[8] = k0::TASKS;
        c->r[9] = c->r[8] + c->r[0];
        c->r[10] = k0::TASK_SIZE;
    }
    for (;;) {
        if (!resumed) {
            c->r[0] = rds16(c->r[8]);
            c->r[11] = c->r[10];
            if (c->r[0] != 0) {
                c->r[0] = (c->r[0] << 8) >> 1;
                c->r[1] = rd32(c->r[8] + 4);
                c->r[11] = c->r[0];
                if (c->r[1] != 0) {
                    c->r[4] = c->r[8];
                    GCALL(c, c->r[1], k0::F_0600D75C);
                }
            }
        }
        resumed = false;
        c->r[8] += c->r[11];
        if ((int32_t)c->r[8] >= (int32_t)c->r[9]) break;
    }
    pop_saves(c, k0::SAVES_0600D730);
    RTS(c);
}

// 0600D730: no arguments; pushes R8, R9, R10, R11, PR and walks the table from its first record.
SH2_ENTRY void m_0krnl_0600D730(sh2_ctx *c) {
    walk(c, false);
}
// 0600D75C: the return point of every handler: the next step of the walk, then the pops and rts.
SH2_ENTRY void m_0krnl_0600D75C(sh2_ctx *c) {
    walk(c, true);
}
