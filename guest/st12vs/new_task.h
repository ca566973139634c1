// The stage's launch of a 320-byte object: a run of three task records from slots 176 to 527 of the
// kernel's task table with the handler `routine`, into R14, and its blocks cleared; with no free run the
// routine goes on at `none`. The return points follow from `at`. A macro, not a function: its calls stay
// in the routine (GCALL returns from the enclosing function).
#pragma once

#define ST12VS_NEW_TASK(c, routine, at, none)                                                                \
    do {                                                                                                     \
        (c)->r[4] = 320;                                                                                     \
        GCALL((c), k0::F_060094F4, (at));                                                                    \
        (c)->r[6] = (c)->r[0];                                                                               \
        (c)->r[4] = 0xB0, (c)->r[5] = 0x210;                                                                 \
        (c)->r[7] = (routine);                                                                               \
        GCALL((c), k0::F_06009478, (at) + 0x0Cu);                                                            \
        (c)->r[14] = (c)->r[0];                                                                              \
        if ((c)->r[14] == 0) goto none;                                                                      \
        (c)->r[4] = (c)->r[14];                                                                              \
        GCALL((c), game::F_0606CCFC, (at) + 0x14u);                                                          \
        (c)->r[4] = (c)->r[14] + 76;                                                                         \
        GCALL((c), game::F_0606CD04, (at) + 0x1Cu);                                                          \
        (c)->r[4] = (c)->r[14] + 100;                                                                        \
        GCALL((c), game::F_0606CD3A, (at) + 0x24u);                                                          \
        (c)->r[4] = (c)->r[14] + 120;                                                                        \
        GCALL((c), game::F_0606CD5C, (at) + 0x2Cu);                                                          \
        (c)->r[4] = (c)->r[14] + 196;                                                                        \
        GCALL((c), game::F_0606CDB8, (at) + 0x34u);                                                          \
    } while (0)
