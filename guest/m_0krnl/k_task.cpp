// Task records: allocation of a run, free, byte size to record count, table clear.
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

// 06009478: R4 = first index, R5 = end index (exclusive), R6 = count, R7 = handler; all three numbers
// are their low 16 bits. First fit: a used record sends the search past its whole run; the run found
// must lie wholly below R5. Only the first record's 8-byte header is written; R0 = its address or 0.
SH2_ENTRY void m_0krnl_06009478(sh2_ctx *c) {
    push_saves(c, k0::SAVES_06009478);
    // The search keeps its registers in locals (no call or store inside it can see them); R9 to R12
    // and R14 come back from the frame, so only R0, R1, R2 (the last record read) and R4 are left.
    const uint32_t end = c->r[5] & 0xFFFFu, want = c->r[6] & 0xFFFFu;
    uint32_t start = c->r[4] & 0xFFFFu, r1 = c->r[1], r2 = c->r[2];
    // The search, given how a record's header is read: the records of each candidate run in turn, a
    // used one (a nonzero header) sending the next candidate past its whole run; true when a run of
    // `want` free records starts at `start`. Every record read lies below R5; when those all sit in
    // the high bank the headers come from its host bytes.
    // `ones(i, last)`: how many records from i on, none past `last`, hold a header of 1, each a used
    // run of one record that refuses the candidate it starts and sends the search to the next record
    // (a table of one-record tasks is the search's longest walk). The high bank counts them in a loop
    // of its own; over the bus it gives 0, so that every read is the guest's own, once and in order.
    auto search = [&](auto header, auto ones) {
        if (start >= end || start + want > end) return false;  // nothing fits below R5
        const uint32_t last = end - want;                      // the last candidate that fits
        for (uint32_t i = start; i != start + want;) {         // i: the record read next
            if (i == start) {
                if (const uint32_t n = ones(i, last)) {
                    r1 = i + n - 1;
                    r2 = 1;
                    start = i += n;
                    if (start > last) return false;
                }
            }
            r1 = i;
            r2 = header(i);
            if (r2 == 0) {
                ++i;
                continue;
            }
            start = i + r2;  // past the used run
            if (start > last) return false;
            i = start;
        }
        return true;
    };
    const bool fits = (k0::TASKS & 0xFFFFFu) + end * k0::TASK_SIZE <= 0x100000u
                          ? search([heads = sh2_hi_ptr(k0::TASKS)](
                                       uint32_t i) { return sh2_be16(heads + i * k0::TASK_SIZE); },
                                   [heads = sh2_hi_ptr(k0::TASKS)](uint32_t i, uint32_t last) {
                                       uint32_t j = i;
                                       for (const uint8_t *p = heads + i * k0::TASK_SIZE;
                                            j <= last && sh2_be16(p) == 1; p += k0::TASK_SIZE)
                                           ++j;
                                       return j - i;
                                   })
                          : search([](uint32_t i) { return rd16(k0::TASKS + i * k0::TASK_SIZE); },
                                   [](uint32_t, uint32_t) { return 0u; });
    const uint32_t run = k0::TASKS + start * k0::TASK_SIZE;  // the last candidate
    uint32_t found = 0;
    if (fits) {
        wr16(run, want);
        wr16(run + 2, 0);
        wr32(run + 4, c->r[7]);
        found = run;
    }
    c->r[0] = found;
    c->r[1] = r1;
    c->r[2] = r2;
    c->r[4] = run;
    pop_saves(c, k0::SAVES_06009478);
    RTS(c);
}

// 060093FA: R4 = a run's first record; the u16 +0 of each of its n records becomes 0 (n from +0).
// Leaf: a task handler that jumps here with its own record ends itself and returns to the runner.
// The length waits in one stack word below R15; only R2, R3 and R5 to R7 serve as scratch, so R0, R1
// and R4 keep their values.
SH2_ENTRY void m_0krnl_060093FA(sh2_ctx *c) {
    c->r[15] -= 4;
    c->r[7] = rd16(c->r[4]);
    wr32(c->r[15], c->r[7]);
    c->r[5] = c->r[4];
    c->r[3] = 0;
    for (c->r[6] = 0; c->r[6] < rd32(c->r[15]); ++c->r[6]) {
        wr16(c->r[5], c->r[3]);
        c->r[5] += k0::TASK_SIZE;
    }
    c->r[15] += 4;
    RTS(c);
}

// 060094F4: R4 = a byte size (low 16 bits); R0 = the records that hold it, at least 1.
// The remainder comes from the run-time routine, so the routine saves PR.
SH2_ENTRY void m_0krnl_060094F4(sh2_ctx *c) {
    push_saves(c, k0::SAVES_060094F4);
    c->r[5] = c->r[4] & 0xFFFFu;
    c->r[1] = c->r[5];
    c->r[0] = k0::TASK_SIZE;
    GCALL(c, k0::F_0601B7A4, 0x06009502u);
    c->r[3] = c->r[5] >> 7;
    if (c->r[0] != 0) c->r[3] += 1;
    if (c->r[5] == 0) c->r[3] = 1;
    c->r[0] = c->r[3];
    pop_saves(c, k0::SAVES_060094F4);
    RTS(c);
}

// 0600938C: every byte of the task table becomes 0 (its 20,480 longwords, headers included).
SH2_ENTRY void m_0krnl_0600938C(sh2_ctx *c) {
    c->r[1] = k0::TASKS;
    for (c->r[2] = 0; c->r[2] < (k0::TASKS_END - k0::TASKS) / 4; ++c->r[2]) {
        wr32(c->r[1], 0);
        c->r[1] += 4;
    }
    RTS(c);
}
