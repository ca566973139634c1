// The movie player's public control calls: library start and finish, serve, the vertical-blank step,
// start, stop, pause and resume, the time and time-scale queries, the switch to the queued next
// stream, the play-state, header and key-frame queries, and the picture-due and picture-taken calls
// (those two and serve apply to every registered player for a null handle). A null handle where
// none is allowed reports 0x504.
#include "guest/demo/demo.h"
#include "runtime/sh2_unit.h"

namespace {

uint32_t control_of(uint32_t handle) {
    return rd32(handle) + demo::CONTROL;
}

// A null handle fails with 0x504 (the report's return is the call's), otherwise the target
// continues with the arguments as given.
void forward(sh2_ctx *c, uint32_t target) {
    if (c->r[4] == 0) {
        c->r[4] = 0x504;
        GJUMP(c, demo::F_06061600);
    }
    GJUMP(c, target);
}

void library_start(sh2_ctx *c) {
    push_saves(c, demo::SAVES_06060A40);
    wr32(demo::LIB_CLEARED, 0);
    GCALL(c, demo::F_060616DA, 0x06060A4Cu);
    c->r[0] = 1;
    pop_saves(c, demo::SAVES_06060A40);
    RTS(c);
}

// The players of every slot in use, one call each: R14 = the slot, R13 = the handle given.
enum { EACH_SERVE, EACH_TAKEN };
void for_players(sh2_ctx *c, int what, const sh2_saves &saves) {
    push_saves(c, saves);
    c->r[13] = c->r[4];
    if (c->r[13] != 0) {
        if (what == EACH_SERVE)
            GCALL(c, rd32(rd32(c->r[4]) + 420), 0x06060BA6u);
        else
            GCALL(c, demo::F_0606287C, 0x06060FEAu);
        goto out;
    }
    c->r[14] = 0;
slot:
    c->r[4] = c->r[14];
    if (what == EACH_SERVE)
        GCALL(c, demo::F_06062794, 0x06060BBAu);
    else
        GCALL(c, demo::F_06062794, 0x06060FFEu);
    if (c->r[0] == 0) goto next;
    c->r[4] = c->r[0];
    if (what == EACH_SERVE)
        GCALL(c, rd32(rd32(c->r[4]) + 420), 0x06060BC8u);
    else
        GCALL(c, demo::F_0606287C, 0x0606100Cu);
next:
    c->r[14] += 1;
    if ((int32_t)c->r[14] < 32) goto slot;
out:
    pop_saves(c, saves);
    RTS(c);
}

// Pause and resume: 06060C4E is the tail after the handle check.
void pause_resume(sh2_ctx *c, bool tail) {
    if (tail) goto go;
    push_saves(c, demo::SAVES_06060C3A);
    if (c->r[4] == 0) {
        c->r[4] = 0x504;
        GCALL(c, demo::F_06061600, 0x06060C48u);
        c->r[0] = 0;
        pop_saves(c, demo::SAVES_06060C3A);
        RTS(c);
    }
go:
    pop_saves(c, demo::SAVES_06060C3A);
    GJUMP(c, demo::F_0606204C);
}

// Time query: R14 = the handle; the clock's two words a and b at R15 and R15 + 4.
enum { TQ_START, TQ_PR, TQ_CLOCK, TQ_PICTURES, TQ_SOUND, TQ_END };
void time_query(sh2_ctx *c, int at) {
    switch (at) {
    case TQ_PR: goto pr;
    case TQ_CLOCK: goto clock;
    case TQ_PICTURES: goto pictures;
    case TQ_SOUND: goto sound;
    case TQ_END: goto end;
    default: break;
    }
    push(c, c->r[14]);
    c->r[14] = c->r[4];
pr:
    push_saves(c, demo::SAVES_06060C6C, 1);
    c->r[15] -= 12;
    if (c->r[14] == 0) {
        c->r[4] = 0x504;
        GCALL(c, demo::F_06061600, 0x06060C88u);
        c->r[0] = 0;
        goto end;
    }
clock:
    c->r[4] = c->r[14];
    c->r[5] = c->r[15];
    c->r[6] = c->r[15] + 4;
    GCALL(c, demo::F_060636E8, 0x06060C98u);
    c->r[4] = c->r[14];
    GCALL(c, demo::F_06061CC0, 0x06060CA0u);
    if (rd32(c->r[0] + 24) == 0) goto sound;
pictures:
    c->r[4] = c->r[14];
    GCALL(c, demo::F_06061CBA, 0x06060CBAu);
    if ((int32_t)rd32(c->r[0] + 276) < (int32_t)rd32(c->r[15])) wr32(c->r[15], rd32(c->r[0] + 276));
    c->r[0] = rd32(c->r[15]);
    if ((int32_t)c->r[0] < 0) c->r[0] = 0;
    goto end;
sound:
    c->r[0] = rd32(c->r[15] + 4);
    if ((int32_t)c->r[0] < 0) c->r[0] = 0;
end:
    c->r[15] += 12;
    pop_saves(c, demo::SAVES_06060C6C);
    RTS(c);
}

// The switch to the queued stream: R13 = the queued handle, R14 = the slot, R12 = 32, R10 = the
// handle found. 06060DA8 is the return point of the slot query; 06060DFE the error tail (R4 = code).
enum { SW_BODY, SW_SLOT, SW_ERROR };
void switch_next(sh2_ctx *c, int pushed, int at) {
    if (at == SW_SLOT) goto slot_back;
    if (at == SW_ERROR) goto error;
    push_saves(c, demo::SAVES_06060D82, pushed);
    if (pushed <= 3) c->r[12] = 32;
    GCALL(c, demo::F_06062688, 0x06060D94u);
    c->r[13] = c->r[0];
    c->r[14] = 0;
slot:
    c->r[4] = c->r[14];
    GCALL(c, demo::F_06062794, 0x06060DA8u);
slot_back:
    c->r[10] = c->r[0];
    if (c->r[10] != 0 && c->r[10] != c->r[13]) goto found;
    c->r[14] += 1;
    if ((int32_t)c->r[14] < (int32_t)c->r[12]) goto slot;
found:
    GCALL(c, demo::F_06062698, 0x06060DBEu);
    if (c->r[0] == 0 || c->r[0] == 1) {
        c->r[4] = c->r[10];
        pop_saves(c, demo::SAVES_06060D82);
        GJUMP(c, demo::F_06062776);
    }
    if (c->r[0] == 2) {
        c->r[4] = 0x605;
        goto error;
    }
    if (c->r[0] == 3) {
        c->r[4] = 0x302;
        goto error;
    }
    pop_saves(c, demo::SAVES_06060D82);
    RTS(c);
error:
    pop_saves(c, demo::SAVES_06060D82);
    GJUMP(c, demo::F_06061600);
}

// Time scale: R14 = the handle, R13 = C.
void time_scale(sh2_ctx *c, int pushed) {
    push_saves(c, demo::SAVES_06060EB0, pushed);
    c->r[14] = c->r[4];
    if (c->r[14] == 0) {
        c->r[4] = 0x504;
        GCALL(c, demo::F_06061600, 0x06060EC6u);
        c->r[0] = 0;
        goto out;
    }
    c->r[13] = control_of(c->r[14]);
    if ((int32_t)rd32(c->r[13] + 4) < 3) {
        c->r[0] = 0;
        goto out;
    }
    c->r[0] = rd32(rd32(c->r[14]) + demo::HEADER_PTR);
    if (rd32(c->r[0] + 24) != 0)
        c->r[0] = rd32(c->r[0] + 56);
    else
        c->r[0] = rd32(c->r[13] + 140);
out:
    pop_saves(c, demo::SAVES_06060EB0);
    RTS(c);
}

// A query of one handle: a null handle reports 0x504 and gives `fail`.
enum { Q_STATE, Q_KEY };
void query(sh2_ctx *c, int what, const sh2_saves &saves, uint32_t fail, uint32_t ret) {
    push_saves(c, saves);
    if (c->r[4] == 0) {
        c->r[4] = 0x504;
        GCALL(c, demo::F_06061600, ret);
        c->r[0] = fail;
        goto out;
    }
    if (what == Q_STATE)
        c->r[0] = rd32(control_of(c->r[4]) + 4);
    else
        c->r[0] = rd32(control_of(c->r[4]) + 24) != 0 ? 1 : 0;
out:
    pop_saves(c, saves);
    RTS(c);
}

// Header query: 06060F44 is the tail after the handle check.
void header_query(sh2_ctx *c, bool tail) {
    if (tail) goto go;
    push_saves(c, demo::SAVES_06060F30);
    if (c->r[4] == 0) {
        c->r[4] = 0x504;
        GCALL(c, demo::F_06061600, 0x06060F3Eu);
        c->r[0] = 0;
        pop_saves(c, demo::SAVES_06060F30);
        RTS(c);
    }
go:
    pop_saves(c, demo::SAVES_06060F30);
    GJUMP(c, demo::F_06061CC0);
}

// Picture due: C+8 of the handle; for a null handle 1 when some player has a due picture.
void picture_due(sh2_ctx *c) {
    push_saves(c, demo::SAVES_06060F50);
    if (c->r[4] != 0) {
        c->r[0] = rd32(control_of(c->r[4]) + 8);
        goto out;
    }
    c->r[14] = 0;
slot:
    c->r[4] = c->r[14];
    GCALL(c, demo::F_06062794, 0x06060F6Cu);
    c->r[13] = c->r[0];
    if (c->r[13] != 0 && rd32(control_of(c->r[13]) + 8) == 1) {
        c->r[0] = 1;
        goto out;
    }
    c->r[14] += 1;
    if ((int32_t)c->r[14] < 32) goto slot;
    c->r[0] = 0;
out:
    pop_saves(c, demo::SAVES_06060F50);
    RTS(c);
}

}  // namespace

SH2_ENTRY void demo_06060A40(sh2_ctx *c) {
    library_start(c);
}
SH2_ENTRY void demo_06060A54(sh2_ctx *c) {
    GJUMP(c, demo::F_060617C0);
}
SH2_ENTRY void demo_06060B96(sh2_ctx *c) {
    for_players(c, EACH_SERVE, demo::SAVES_06060B96);
}
SH2_ENTRY void demo_06060BEA(sh2_ctx *c) {
    GJUMP(c, demo::F_06061802);
}
SH2_ENTRY void demo_06060C0C(sh2_ctx *c) {
    if (c->r[4] == 0)
        forward(c, 0);
    else
        forward(c, rd32(rd32(c->r[4]) + 416));
}
SH2_ENTRY void demo_06060C28(sh2_ctx *c) {
    forward(c, demo::F_06061E2C);
}
SH2_ENTRY void demo_06060C3A(sh2_ctx *c) {
    pause_resume(c, false);
}
SH2_ENTRY void demo_06060C4E(sh2_ctx *c) {
    pause_resume(c, true);
}
SH2_ENTRY void demo_06060C6C(sh2_ctx *c) {
    time_query(c, TQ_START);
}
SH2_ENTRY void demo_06060C70(sh2_ctx *c) {
    time_query(c, TQ_PR);
}
SH2_ENTRY void demo_06060C8A(sh2_ctx *c) {
    time_query(c, TQ_CLOCK);
}
SH2_ENTRY void demo_06060CB4(sh2_ctx *c) {
    time_query(c, TQ_PICTURES);
}
SH2_ENTRY void demo_06060CBE(sh2_ctx *c) {
    time_query(c, TQ_SOUND);
}
SH2_ENTRY void demo_06060CE6(sh2_ctx *c) {
    time_query(c, TQ_END);
}
SH2_ENTRY void demo_06060D82(sh2_ctx *c) {
    switch_next(c, 0, SW_BODY);
}
SH2_ENTRY void demo_06060D84(sh2_ctx *c) {
    switch_next(c, 1, SW_BODY);
}
SH2_ENTRY void demo_06060D86(sh2_ctx *c) {
    switch_next(c, 2, SW_BODY);
}
SH2_ENTRY void demo_06060D88(sh2_ctx *c) {
    switch_next(c, 3, SW_BODY);
}
SH2_ENTRY void demo_06060D8C(sh2_ctx *c) {
    switch_next(c, 4, SW_BODY);
}
SH2_ENTRY void demo_06060D8E(sh2_ctx *c) {
    switch_next(c, 5, SW_BODY);
}
SH2_ENTRY void demo_06060DA8(sh2_ctx *c) {
    switch_next(c, 6, SW_SLOT);
}
SH2_ENTRY void demo_06060DFE(sh2_ctx *c) {
    switch_next(c, 6, SW_ERROR);
}
SH2_ENTRY void demo_06060EB0(sh2_ctx *c) {
    time_scale(c, 0);
}
SH2_ENTRY void demo_06060EB4(sh2_ctx *c) {
    time_scale(c, 1);
}
SH2_ENTRY void demo_06060EB6(sh2_ctx *c) {
    time_scale(c, 2);
}
SH2_ENTRY void demo_06060EFA(sh2_ctx *c) {
    query(c, Q_STATE, demo::SAVES_06060EFA, 0xFFFFFFFFu, 0x06060F0Cu);
}
SH2_ENTRY void demo_06060F30(sh2_ctx *c) {
    header_query(c, false);
}
SH2_ENTRY void demo_06060F44(sh2_ctx *c) {
    header_query(c, true);
}
SH2_ENTRY void demo_06060F50(sh2_ctx *c) {
    picture_due(c);
}
SH2_ENTRY void demo_06060FB0(sh2_ctx *c) {
    query(c, Q_KEY, demo::SAVES_06060FB0, 0, 0x06060FC2u);
}
SH2_ENTRY void demo_06060FDE(sh2_ctx *c) {
    for_players(c, EACH_TAKEN, demo::SAVES_06060FDE);
}
