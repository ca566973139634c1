// The mode manager: loads each mode module to 0x06060000, enters it and chooses the next mode from
// its result; the path of result -1 and the start-up's flag clear.
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

namespace {

// The cases in code order (the order of their module names in kernel data).
enum : uint32_t {
    CASE_MOVA,
    CASE_VNL,
    CASE_DEMO,
    CASE_TITLE,
    CASE_OPTION,
    CASE_ATTRACT,
    CASE_TEST,
    CASE_VERSUS,
    CASE_START,
    CASE_GAME,
    CASE_EXP,
    CASE_OVER,
    CASE_ENDING,
};

// The case that mode word n selects: the rank of its offset among the table's distinct offsets, which
// is the case's place in code order whatever the table holds. The table is read at every dispatch.
uint32_t case_of_mode(uint32_t n) {
    int32_t mine = (int32_t)rds16(k0::MODE_CASES + 2 * n);
    uint32_t rank = 0;
    for (uint32_t i = 0; i < k0::MODE_CASE_COUNT; ++i) {
        int32_t off = (int32_t)rds16(k0::MODE_CASES + 2 * i);
        bool seen = false;  // an offset twice counts once
        for (uint32_t j = 0; j < i; ++j) seen = seen || (int32_t)rds16(k0::MODE_CASES + 2 * j) == off;
        if (!seen && off < mine) rank += 1;
    }
    return rank;
}

// The kernel's copy of a module name: the NUL-terminated string that begins the name area or follows
// a NUL in it. 0 when the kernel holds no such name (the load then reports the missing file).
uint32_t module_name(const char *name) {
    for (uint32_t p = k0::NAME_KESP_CHK; p < k0::NAMES_END; ++p) {
        if (p != k0::NAME_KESP_CHK && rd8(p - 1) != 0) continue;
        uint32_t k = 0;
        while (name[k] != 0 && rd8(p + k) == (uint8_t)name[k]) ++k;
        if (name[k] == 0 && rd8(p + k) == 0) return p;
    }
    return 0;
}

void set_mode(uint32_t n) {
    wr16(k0::MODE_WORD, n);
}

// Mode 3 (the title) with its argument.
void to_title(uint32_t arg) {
    wr16(k0::TITLE_ARG, arg);
    set_mode(3);
}

}  // namespace

// Enters an entry of the loaded module and keeps the low 16 bits of its result, sign-extended.
#define MODE_ENTER(c, entry, ret)                                                                            \
    do {                                                                                                     \
        GCALL((c), (entry), (ret));                                                                          \
        (c)->r[0] = sx16((c)->r[0]);                                                                         \
    } while (0)

constexpr uint32_t MINUS_1 = 0xFFFFFFFFu;

// 0600443C: never returns. KESP_CHK.BIN first (its result ignored), free_select_flag cleared, mode 2;
// then forever: the mode word u16 0x0601DFC8 picks a case, the case loads and enters its module and
// stores the next mode. A result a case does not handle leaves the mode word, so the case runs again.
// R14 holds the mode word and R13 the case during a case.
SH2_ENTRY void m_0krnl_0600443C(sh2_ctx *c) {
    push_saves(c, k0::SAVES_0600443C);
    GCALL_ARGS(c, k0::F_06009124, 0x0600444Cu, k0::NAME_KESP_CHK, k0::MODE_MODULE);
    GCALL(c, k0::F_06060000, 0x06004450u);
    GCALL(c, k0::F_06004A94, 0x06004454u);
    set_mode(2);
    for (;;) {
        c->r[14] = rd16(k0::MODE_WORD);
        if (c->r[14] >= k0::MODE_CASE_COUNT) {
            // No case: one frame goes by and the word is read again (a module may still change it).
            GCALL(c, k0::F_060043DC, 0x06004476u);
            continue;
        }
        c->r[13] = case_of_mode(c->r[14]);
        switch (c->r[13]) {
        case CASE_MOVA:
        case CASE_VNL:
            wr8(k0::TITLE_MENU_REACHED, 0);
            GCALL_ARGS(c, k0::F_06009124, 0x060044BAu,
                       module_name(c->r[13] == CASE_MOVA ? "MOVA.BIN" : "VNL.BIN"), k0::MODE_MODULE);
            MODE_ENTER(c, k0::F_06060000, 0x060044BEu);
            if (c->r[0] == 0) {
                set_mode(c->r[13] == CASE_MOVA ? 1 : 2);
            } else if (c->r[0] == 1) {
                if (rd8(k0::FAST_TITLE) != 0) {
                    wr16(k0::TITLE_CURSOR, 0);
                    to_title(2);
                } else {
                    to_title(1);
                }
            } else if (c->r[0] == MINUS_1) {
                GCALL(c, k0::F_06004A5A, 0x060044F8u);
            }
            break;
        case CASE_DEMO:
            wr8(k0::TITLE_MENU_REACHED, 0);
            GCALL_ARGS(c, k0::F_06009124, 0x06004506u, module_name("DEMO.BIN"), k0::MODE_MODULE);
            MODE_ENTER(c, k0::F_06060000, 0x0600450Au);
            if (c->r[0] == MINUS_1) {
                GCALL(c, k0::F_06004A5A, 0x06004514u);
            } else {
                to_title(0);
            }
            break;
        case CASE_TITLE:
            wr8(k0::TITLE_MENU_REACHED, rd16(k0::TITLE_ARG) == 2 ? 1 : 0);
            GCALL_ARGS(c, k0::F_06009124, 0x06004532u, module_name("TITLE.BIN"), k0::MODE_MODULE);
            c->r[4] = rd16(k0::TITLE_ARG);
            MODE_ENTER(c, k0::F_06060000, 0x06004538u);
            switch (c->r[0]) {
            case 0: set_mode(6); break;
            case 1: set_mode(8); break;
            case 2:
                GCALL(c, k0::F_06005154, 0x06004552u);
                GCALL(c, k0::F_060055E8, 0x06004556u);
                set_mode(10);
                break;
            case 3: set_mode(7); break;
            case 4: set_mode(4); break;
            case MINUS_1: GCALL(c, k0::F_06004A5A, 0x0600456Eu); break;
            default: break;
            }
            break;
        case CASE_OPTION:
            GCALL_ARGS(c, k0::F_06009124, 0x0600457Cu, module_name("OPTION.BIN"), k0::MODE_MODULE);
            MODE_ENTER(c, k0::F_06060000, 0x06004580u);
            if (c->r[0] == MINUS_1) {
                GCALL(c, k0::F_06004A5A, 0x0600458Au);
            } else {
                to_title(2);
            }
            break;
        case CASE_ATTRACT:
            GCALL_ARGS(c, k0::F_06009124, 0x060045A2u, k0::NAME_VSTART, k0::MODE_MODULE);
            GCALL(c, k0::F_06005154, 0x060045A6u);
            GCALL(c, k0::F_06060844, 0x060045AAu);
            wr8(k0::GAME_TYPE, 8);
            GCALL_ARGS(c, k0::F_06009124, 0x060045B8u, k0::NAME_VERSUS_1, k0::MODE_MODULE);
            MODE_ENTER(c, k0::F_06060000, 0x060045BCu);
            if (c->r[0] == MINUS_1) {
                GCALL(c, k0::F_06004A5A, 0x060045C6u);
            } else {
                to_title(0);
            }
            break;
        case CASE_TEST:
            GCALL_ARGS(c, k0::F_06009124, 0x060045DEu, module_name("TEST.BIN"), k0::MODE_MODULE);
            MODE_ENTER(c, k0::F_06060000, 0x060045E2u);
            if (c->r[0] == 0) {
                set_mode(4);
            } else if (c->r[0] == MINUS_1) {
                GCALL(c, k0::F_06004A5A, 0x060045F2u);
            } else {
                GCALL_ARGS(c, k0::F_06009124, 0x060045FEu, module_name("ENDING.BIN"), k0::MODE_MODULE);
                c->r[14] = 0;
                MODE_ENTER(c, k0::F_06060004, 0x06004604u);
                if (c->r[0] == MINUS_1) {
                    GCALL(c, k0::F_06004A5A, 0x0600460Eu);
                } else {
                    set_mode(5);
                }
            }
            break;
        case CASE_VERSUS:
            GCALL(c, k0::F_06005154, 0x06004626u);
            GCALL_ARGS(c, k0::F_06009124, 0x06004630u, k0::NAME_VSTART, k0::MODE_MODULE);
            MODE_ENTER(c, k0::F_06060000, 0x06004634u);
            if (c->r[0] == 1 || c->r[0] == 2) {
                wr8(k0::GAME_TYPE, c->r[0]);
                GCALL_ARGS(c, k0::F_06009124, 0x06004652u,
                           c->r[0] == 1 ? k0::NAME_VERSUS_1 : k0::NAME_VERSUS_2, k0::MODE_MODULE);
                c->r[4] = rds8(k0::STAGE_NUMBER);
                GCALL(c, k0::F_06005AA0, 0x0600465Au);
                MODE_ENTER(c, k0::F_06060000, 0x0600465Eu);
                if (c->r[0] == MINUS_1) GCALL(c, k0::F_06004A5A, 0x06004668u);
            } else if (c->r[0] == 0) {
                set_mode(2);
            } else if (c->r[0] == MINUS_1) {
                GCALL(c, k0::F_06004A5A, 0x0600467Eu);
            }
            break;
        case CASE_START:
            GCALL_ARGS(c, k0::F_06009124, 0x0600468Cu, module_name("START.BIN"), k0::MODE_MODULE);
            MODE_ENTER(c, k0::F_06060000, 0x06004690u);
            if (c->r[0] == MINUS_1) {
                GCALL(c, k0::F_06004A5A, 0x0600469Au);
                break;
            }
            MODE_ENTER(c, k0::F_06060A78, 0x060046A0u);
            if (c->r[0] == MINUS_1) {
                GCALL(c, k0::F_06004A5A, 0x060046AAu);
                break;
            }
            switch (rd8(k0::DIFFICULTY)) {
            case 0: wr8(k0::CONTINUES_LEFT, 99); break;
            case 1: wr8(k0::CONTINUES_LEFT, 9); break;
            case 2: wr8(k0::CONTINUES_LEFT, 3); break;
            default: break;
            }
            GCALL(c, k0::F_060057F8, 0x060046D0u);
            GCALL(c, k0::F_06009E40, 0x060046D4u);
            c->r[4] = rds8(k0::STAGE_NUMBER);
            GCALL(c, k0::F_06005AA0, 0x060046DCu);
            if (rd8(k0::FREE_SELECT) != 0) {
                for (uint32_t s = 0; s < 3; ++s)
                    if (rd8(k0::MATCH_ID + s) != 0xFF)
                        wr8(k0::CHAR_RECORDS + k0::CHAR_RECORD_SIZE * s + 14, 200);
                set_mode(10);
            } else {
                set_mode(9);
            }
            break;
        case CASE_GAME:
            GCALL_ARGS(c, k0::F_06009124, 0x0600472Au, module_name("GAME.BIN"), k0::MODE_MODULE);
            wr8(k0::GAME_TYPE, 0);
            MODE_ENTER(c, k0::F_06060000, 0x06004732u);
            switch (c->r[0]) {
            case 0: set_mode(11); break;
            case 1: set_mode(12); break;
            case 2: set_mode(10); break;
            case 3:
                GCALL(c, k0::F_060055E8, 0x06004754u);
                set_mode(10);
                break;
            case MINUS_1: GCALL(c, k0::F_06004A5A, 0x06004762u); break;
            default: break;
            }
            break;
        case CASE_EXP:
            GCALL_ARGS(c, k0::F_06009124, 0x06004770u, module_name("EXP.BIN"), k0::MODE_MODULE);
            MODE_ENTER(c, k0::F_06060000, 0x06004774u);
            if (c->r[0] == MINUS_1) {
                GCALL(c, k0::F_06004A5A, 0x0600477Eu);
            } else {
                set_mode(10);
            }
            break;
        case CASE_OVER:
            GCALL_ARGS(c, k0::F_06009124, 0x06004796u, module_name("OVER.BIN"), k0::MODE_MODULE);
            if (rd8(k0::CONTINUE_OFFER) != 0 && (int32_t)rds8(k0::CONTINUES_LEFT) <= 0)
                wr8(k0::CONTINUE_OFFER, 0);
            c->r[4] = rds8(k0::CONTINUE_OFFER);
            MODE_ENTER(c, k0::F_06060000, 0x060047B0u);
            if (c->r[0] == 1) {
                GCALL(c, k0::F_06005154, 0x060047BAu);
                c->r[0] = rds8(k0::CONTINUES_LEFT) - 1;
                if ((int32_t)c->r[0] < 0) c->r[0] = 0;
                wr8(k0::CONTINUES_LEFT, c->r[0]);
                GCALL(c, k0::F_060055E8, 0x060047CEu);
                set_mode(10);
            } else if (c->r[0] == 0) {
                GCALL(c, k0::F_06009E40, 0x060047DAu);
                set_mode(0);
            } else if (c->r[0] == MINUS_1) {
                GCALL(c, k0::F_06004A5A, 0x060047E8u);
            }
            break;
        case CASE_ENDING:
            GCALL_ARGS(c, k0::F_06009124, 0x060047F6u, module_name("ENDING.BIN"), k0::MODE_MODULE);
            c->r[14] = 0;
            MODE_ENTER(c, k0::F_06060004, 0x060047FCu);
            if (c->r[0] == MINUS_1) {
                GCALL(c, k0::F_06004A5A, 0x06004806u);
            } else {
                GCALL(c, k0::F_06009E40, 0x0600480Eu);
                set_mode(0);
            }
            break;
        default: break;
        }
    }
}

// 06004A5A: the path of result -1. The save write; then the title (argument 2 with fast_title_flag,
// else 1 once the title menu was reached); otherwise the BIOS return-to-system routine, and the mode
// word stays, so the case that led here runs again.
SH2_ENTRY void m_0krnl_06004A5A(sh2_ctx *c) {
    push_saves(c, k0::SAVES_06004A5A);
    GCALL(c, k0::F_06009E40, 0x06004A60u);
    if (rd8(k0::FAST_TITLE) != 0) {
        to_title(2);
    } else if (rd8(k0::TITLE_MENU_REACHED) != 0) {
        to_title(1);
    } else {
        GCALL(c, rd32(k0::BIOS_TO_BIOS), 0x06004A8Au);
    }
    pop_saves(c, k0::SAVES_06004A5A);
    RTS(c);
}

// 06004A94: free_select_flag = 0.
SH2_ENTRY void m_0krnl_06004A94(sh2_ctx *c) {
    wr8(k0::FREE_SELECT, 0);
    RTS(c);
}

// 0600440E: a plain return; no register and no memory change.
SH2_ENTRY void m_0krnl_0600440E(sh2_ctx *c) {
    RTS(c);
}

#undef MODE_ENTER
