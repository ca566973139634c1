// Fixed addresses of the stage overlay ST021.BIN (loaded at 0x06098000, above GAME.BIN): its image, its
// data by meaning, every code address its routines call, jump to or hand on (F_XXXXXXXX, named after
// the address), and the saves lists of its frame-building routines. GAME.BIN's addresses are in
// guest/game/game.h, the kernel's in guest/m_0krnl/m_0krnl.h.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

namespace st021 {
// Module image.
constexpr uint32_t IMAGE = 0x06098000u;
constexpr uint32_t IMAGE_END = 0x060A6B5Cu;  // 60,252 bytes

// The stage kinds A (reaction step, dispatcher, motion step, checks, computer control), B and C.
constexpr uint32_t PARAMS_KIND_B = 0x06093ECCu;  // GAME.BIN data: kind B's parameter block
constexpr uint32_t KIND_B_COLOUR = 0x060945D0u;  // GAME.BIN data: s16 colour words of kind B's type-64 change
constexpr uint32_t CMD_B_SLOT8 = 0x06092CBCu;    // GAME.BIN data: kind B's command tables, slot 8
constexpr uint32_t CMD_B_SLOT9 = 0x06092CD4u;    // slot 9
constexpr uint32_t CMD_SLOT10 = 0x06092CECu;     // slot 10 (kinds A and B)
constexpr uint32_t CMD_SLOT11 = 0x06092CFEu;     // slot 11 (kinds A and B)
constexpr uint32_t CMD_B_SLOT16 = 0x06092F4Au;   // slot 16
constexpr uint32_t CMD_B_SLOT17 = 0x06092F68u;   // slot 17
constexpr uint32_t CMD_C_SLOT8 = 0x06092E1Eu;    // GAME.BIN data: kind C's command tables, slot 8
constexpr uint32_t CMD_C_SLOT9 = 0x06092E42u;    // slot 9
constexpr uint32_t CMD_A_SLOT8 = 0x06092C50u;    // GAME.BIN data: kind A's command tables, slot 8
constexpr uint32_t CMD_A_SLOT12 = 0x06092D52u;   // slot 12
constexpr uint32_t CMD_A_SLOT13 = 0x06092D82u;   // slot 13 (GAME.BIN's slot-6 table)
constexpr uint32_t CMD_A_SLOT14 = 0x06092E96u;   // slot 14
constexpr uint32_t CMD_A_SLOT15 = 0x06092EAEu;   // slot 15
constexpr uint32_t F_0609C95E = 0x0609C95Eu;     // kind A setter: action 23 (the dash)
constexpr uint32_t F_0609C990 = 0x0609C990u;     // kind A setter: action 24
constexpr uint32_t F_0609C9CA = 0x0609C9CAu;     // kind A setter: action 161
constexpr uint32_t F_0609CA12 = 0x0609CA12u;     // kind A setter: reaction 184
constexpr uint32_t F_0609CA46 = 0x0609CA46u;     // kind A setter: action 216
constexpr uint32_t F_0609CAD8 = 0x0609CAD8u;     // kind A setter: action 217
constexpr uint32_t F_0609CB22 = 0x0609CB22u;     // kind A setter: action 218
constexpr uint32_t F_0609CB56 = 0x0609CB56u;     // kind A setter: action 219
constexpr uint32_t F_0609CB8A = 0x0609CB8Au;     // kind A setter: action 222 at 3.0
constexpr uint32_t F_0609CBB8 = 0x0609CBB8u;     // kind A setter: action 222 at 6.0
constexpr uint32_t F_0609CC1C = 0x0609CC1Cu;     // kind A setter: action 221
constexpr uint32_t F_0609CC58 = 0x0609CC58u;     // kind A motion mode 26
constexpr uint32_t F_0609CD70 = 0x0609CD70u;     // kind A motion mode 27
constexpr uint32_t F_0609CDD4 = 0x0609CDD4u;     // kind A motion mode 28
constexpr uint32_t F_0609D05C = 0x0609D05Cu;     // kind A motion mode 29
constexpr uint32_t F_0609D522 = 0x0609D522u;     // kind A movement check
constexpr uint32_t F_0609D6D2 = 0x0609D6D2u;     // kind A ground attack check
constexpr uint32_t F_0609D718 = 0x0609D718u;     // kind A ground attack check: the slot-3 branch
constexpr uint32_t F_0609D848 = 0x0609D848u;     // kind A second attack check
constexpr uint32_t F_0609D8F2 = 0x0609D8F2u;     // kind A command-move check
constexpr uint32_t F_0609DA54 = 0x0609DA54u;     // kind A dispatcher
constexpr uint32_t F_0609DAAE = 0x0609DAAEu;     // kind A motion step
constexpr uint32_t F_0609DAD0 = 0x0609DAD0u;     // kind A motion step: the re-run test
constexpr uint32_t F_0609DAF0 = 0x0609DAF0u;     // kind A motion step: the call of the routine in R3
constexpr uint32_t F_0609DC78 = 0x0609DC78u;     // kind A computer control: the attack choice
constexpr uint32_t F_0609E0E8 = 0x0609E0E8u;     // epilogue: pops PR and R14, jumps to R3
constexpr uint32_t F_0609E110 = 0x0609E110u;     // kind B motion mode 26
constexpr uint32_t F_0609E3AE = 0x0609E3AEu;     // kind B motion mode 26: the effect child's last fields
constexpr uint32_t F_0609E3DA = 0x0609E3DAu;     // kind B motion mode 27
constexpr uint32_t F_0609E5FE = 0x0609E5FEu;     // kind B movement check
constexpr uint32_t F_0609E6FA = 0x0609E6FAu;     // kind B ground attack check
constexpr uint32_t F_0609E7E6 = 0x0609E7E6u;     // kind B air attack check
constexpr uint32_t F_0609E858 = 0x0609E858u;     // kind B command check
constexpr uint32_t F_0609E8B0 = 0x0609E8B0u;     // kind B dispatcher
constexpr uint32_t F_0609E08A = 0x0609E08Au;     // kind B setter: action 24
constexpr uint32_t F_0609E0BC = 0x0609E0BCu;     // kind B setter: action 163
constexpr uint32_t F_0609EA88 = 0x0609EA88u;     // kind B computer control: the move choice
constexpr uint32_t F_0609EED2 = 0x0609EED2u;     // kind C setter: action 23
constexpr uint32_t F_0609EF08 = 0x0609EF08u;     // kind C setter: action 24
constexpr uint32_t F_0609EFBA = 0x0609EFBAu;     // kind C setter: closing stores (R0 = 263, R2 = mode)
constexpr uint32_t F_0609F02C = 0x0609F02Cu;     // kind C setter: action 168
constexpr uint32_t F_0609F064 = 0x0609F064u;     // kind C setter: action 171
constexpr uint32_t F_0609F09C = 0x0609F09Cu;     // kind C setter: action 169
constexpr uint32_t F_0609F27C = 0x0609F27Cu;     // kind C movement check
constexpr uint32_t F_0609F282 = 0x0609F282u;     // kind C movement check: from the held word
constexpr uint32_t F_0609F328 = 0x0609F328u;     // kind C movement check: the turn from facing 1
constexpr uint32_t F_0609F392 = 0x0609F392u;     // kind C movement check: its second half
constexpr uint32_t F_0609F5FC = 0x0609F5FCu;     // common exit: R0 = 0, drops a word, pops PR
constexpr sh2_saves SAVES_0609D4D4{14, 13, SH2_PR};
constexpr sh2_saves SAVES_0609D522{14};
constexpr sh2_saves SAVES_0609D6D2{14, 13, 12, 11, SH2_PR};  // then a word for the held directions
constexpr sh2_saves SAVES_0609D848{SH2_PR};                  // then a word for the held word
constexpr sh2_saves SAVES_0609D8F2{14, 13, 12, 11, SH2_PR};  // then a word for the changed word
constexpr sh2_saves SAVES_0609DA54{14, SH2_PR};  // kind A: its dispatcher, motion and reaction steps
constexpr sh2_saves SAVES_0609DB6C{14, 13, 12, SH2_PR};
constexpr sh2_saves SAVES_0609DC78{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // then the direction word
constexpr sh2_saves SAVES_0609E05E{14, SH2_PR};
constexpr sh2_saves SAVES_0609E110{14, 13, 12, 11, 10, 9, SH2_PR};
constexpr sh2_saves SAVES_0609E3DA{14, 13, 12, SH2_PR, SH2_MACL};
constexpr sh2_saves SAVES_0609E5B8{14, 13, SH2_PR};
constexpr sh2_saves SAVES_0609E5FE{14};
constexpr sh2_saves SAVES_0609E6FA{14, 13, 12, SH2_PR};  // then a word for the held word
constexpr sh2_saves SAVES_0609E7E6{SH2_PR};              // then a word for the held word
constexpr sh2_saves SAVES_0609E974{14, 13, 12, SH2_PR};
constexpr sh2_saves SAVES_0609EA88{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // then the direction word
constexpr sh2_saves SAVES_0609EED2{14, SH2_PR};
constexpr sh2_saves SAVES_0609F27C{14};
constexpr sh2_saves SAVES_0609F408{14, 13, 12, 11, SH2_PR};
constexpr sh2_saves SAVES_0609F594{SH2_PR};  // then a word for the held word

}  // namespace st021
